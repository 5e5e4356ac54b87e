// The event order the page code relies on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/keyed_toolbar.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/tab_control.h"

namespace dravik::kelvane::ui {
namespace {

// Shows and activates a window so focus changes reach its controls.
void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  // Delivers the pending show and activation events before the test moves the focus.
  QApplication::processEvents();
}

// The second write passes an equal text in another argument type and must still count, so handlers
// cannot take Change as proof that the text differs.
TEST(TextBox, WritingATextRaisesChangeAlsoWhenEqual) {
  TextBox box;
  int changes = 0;
  QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
  box.SetText("30");
  box.SetText(std::string("30"));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.Text(), "30");
}

// A number box takes back the text it last showed or accepted, and says why,
// for every text its field cannot hold; other texts are accepted. Cases by
// field: "#0.000" in 11 characters holds at most 9999999.999.
TEST(TextBox, ANumberBoxRefusesWhatItsFieldCannotHoldAndKeepsThePreviousText) {
  struct Case {
    NumberField field;
    const char* typed;
    std::optional<std::string> refusal;
  };
  const NumberField length = RealField("#0.000");
  // A value is required between 1 and 32767, which is why the empty text, 0 and 32768 are refused
  // below while the empty length is accepted.
  const NumberField count = IntegerField("#0").NeedsValue().Within(1.0, 32767.0);
  const NumberField notNegative = RealField("#0.00").NotNegative("0以上の数値を入力して下さい");
  // The limit applies to the text as the field formats it: "-999999.999" just fits in 11
  // characters, while -1000000 would become "-1000000.000", which is 12. "1e3" is refused although
  // its value would fit, so the exponent form itself is not accepted.
  const Case cases[] = {
      {length, "abc", kBadNumberMessage},
      {length, "１０", kBadNumberMessage},  // full-width digits
      {length, "1e308", kBadNumberMessage},
      {length, "1e3", kBadNumberMessage},
      {length, "3,5", kBadNumberMessage},
      {length, "-", kBadNumberMessage},
      {length, "99999999999", kBadNumberMessage},
      {length, "10000000", kBadNumberMessage},  // "10000000.000" is 12 characters
      {length, "9999999.999", std::nullopt},
      {length, "-999999.999", std::nullopt},
      {length, "-1000000", kBadNumberMessage},
      {length, "7.25", std::nullopt},
      {length, " -1 ", std::nullopt},
      {length, "", std::nullopt},  // an empty length is 0
      {count, "", kBadNumberMessage},
      {count, "0", kBadNumberMessage},
      {count, "32768", kBadNumberMessage},
      {count, "25", std::nullopt},
      {notNegative, "-0.5", "0以上の数値を入力して下さい"},
      {notNegative, "0", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new interface and box for each case, so the message counts below belong to that case
    // alone.
    kelvane::testing::FakeUserInterface ui;
    TextBox box;
    box.DeclareNumber(c.field, &ui);
    // Gives the box a known earlier text, which a refusal must bring back.
    box.SetText("12.500");
    box.setText(QString::fromUtf8(c.typed));  // as typed: no Change from code
    EXPECT_EQ(box.RefuseTypedNumber(), c.refusal.has_value());
    if (c.refusal) {
      EXPECT_EQ(box.Text(), "12.500");
      // ASSERT rather than EXPECT, because the next lines read messages[0] and must not run on an
      // empty list.
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, *c.refusal);
      EXPECT_EQ(ui.messages[0].title, "入力値エラー");
    } else {
      EXPECT_EQ(box.Text(), c.typed);
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

// The last accepted text is what a later refusal restores; a text written
// from code is never refused, and a box without a field refuses nothing.
TEST(TextBox, ARefusalRestoresTheLastAcceptedTextAndRunsBeforeThePageHandler) {
  kelvane::testing::FakeUserInterface ui;
  TextBox box;
  box.DeclareNumber(RealField("#0.000"), &ui);
  std::vector<std::string> seenByPage;
  // Logs what a page would read on leaving the box, which shows whether the refusal has already
  // run by then.
  QObject::connect(&box, &TextBox::LostFocus, [&] { seenByPage.push_back(box.Text()); });
  box.SetText("1.000");
  box.setText("8");
  // Emitted by hand, so the test needs neither a window nor real focus. This first one accepts
  // "8", which becomes the text to restore.
  emit box.LostFocus();
  box.setText("x");
  emit box.LostFocus();
  EXPECT_EQ(box.Text(), "8");
  // The second entry is "8" and not "x": the old text was back before the page's handler ran.
  EXPECT_EQ(seenByPage, (std::vector<std::string>{"8", "8"}));
  EXPECT_EQ(ui.messages.size(), 1u);
  // The box now holds a text that is no number, yet the check lets it stand because SetText wrote
  // it.
  box.SetText("abc");  // from code
  EXPECT_FALSE(box.RefuseTypedNumber());
  TextBox free;
  free.setText("abc");
  EXPECT_FALSE(free.RefuseTypedNumber());
}

// The handler is connected before both fills, so a Click from either would be counted. The second
// fill replaces the entries of the first: the count is 2, not 5.
TEST(ComboBox, FillComboRunsNoHandler) {
  ComboBox combo;
  int clicks = 0;
  QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
  FillCombo(&combo, {"固定", "ピン", "水平ローラー"});
  FillCombo(&combo, {"固定", "ピン"});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(combo.ListCount(), 2);
}

// Unlike FillCombo, Selector must run the handler, and exactly once per call. A page can therefore
// rely on it to refresh what depends on the choice, even when the entry was already current.
TEST(ComboBox, SelectorRunsClickOnceAlsoForTheCurrentEntry) {
  ComboBox combo;
  FillCombo(&combo, {"固定", "ピン"});
  std::vector<std::string> seen;
  // Stores the text seen inside the handler, which proves the new entry is already current when
  // Click runs.
  QObject::connect(&combo, &ComboBox::Click, [&] { seen.push_back(combo.Text()); });
  Selector(&combo, "ピン");
  EXPECT_EQ(seen, (std::vector<std::string>{"ピン"}));
  Selector(&combo, "ピン");  // already current
  EXPECT_EQ(seen, (std::vector<std::string>{"ピン", "ピン"}));
  EXPECT_EQ(combo.ListIndex(), 1);
}

TEST(ListBox, ClickRunsWhenTheCurrentEntryChanges) {
  ListBox list;
  for (const char* name : {"トラック", "フォークリフト"}) list.AddItem(QString::fromUtf8(name));
  int clicks = 0;
  QObject::connect(&list, &ListBox::Click, [&] { ++clicks; });
  // The first call changes the current entry and clicks; the repeat changes nothing, so the count
  // stays at 1.
  list.SetListIndex(1);
  list.SetListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.List(1), "フォークリフト");
  // An index past the last entry reads as an empty text.
  EXPECT_EQ(list.List(5), "");
}

TEST(OptionGroup, OneSelectedAtATimeAndNoneIsLegal) {
  QWidget frame;
  OptionGroup group;
  ControlArray<OptionButton> options;
  for (int i = 0; i < 3; ++i) {
    // The frame is the parent and deletes the buttons. It is declared first, so it outlives the
    // group and the array that point to them.
    options.Add(i, new OptionButton(QString::number(i), &frame));
    group.Add(i, options[i]);
  }
  std::vector<int> clicks;
  options.On(&OptionButton::Click, [&](int index) { clicks.push_back(index); });

  EXPECT_EQ(group.Selected(), -1);
  group.Select(1);
  // Selecting 2 switches 1 off without a Click for 1, so the log reads 1, 2 and not 1, 1, 2.
  group.Select(2);
  EXPECT_EQ(group.Selected(), 2);
  EXPECT_FALSE(options[1]->Value());
  group.Select(2);  // no change of state, no Click
  EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
  // Clearing switches button 2 off, again without a Click, so the count stays at 2.
  group.Clear();
  EXPECT_EQ(group.Selected(), -1);
  EXPECT_EQ(clicks.size(), 2u);
}

// Values 1, 5 and 0 give off to on, no change, and on to off: two clicks for three writes. Any
// nonzero value here counts as checked.
TEST(CheckBox, ClickRunsWhenTheStateChanges) {
  CheckBox box;
  int clicks = 0;
  QObject::connect(&box, &CheckBox::Click, [&] { ++clicks; });
  box.SetValue(1);
  box.SetValue(5);  // still checked
  box.SetValue(0);
  EXPECT_EQ(clicks, 2);
}

TEST(ControlArray, HandlersGetTheIndexAlsoForControlsAddedLater) {
  ControlArray<TextBox> boxes;
  boxes.Add(0, new TextBox);
  std::vector<int> changed;
  // Registered while only index 0 exists; the box added at 65 afterwards must get the same
  // handler.
  boxes.On(&TextBox::Change, [&](int index) { changed.push_back(index); });
  boxes.Add(65, new TextBox);  // gaps are legal
  boxes[65]->SetText(std::string("1"));
  boxes[0]->SetText(std::string("2"));
  EXPECT_EQ(changed, (std::vector<int>{65, 0}));
  EXPECT_EQ(boxes.Indexes(), (std::vector<int>{0, 65}));
  // An index without a control gives a null pointer, so code that walks a range with gaps has to
  // check for it.
  EXPECT_EQ(boxes[3], nullptr);
  // These boxes have no parent widget to delete them, so the test does it.
  delete boxes[0];
  delete boxes[65];
}

TEST(FocusEvents, LostFocusComesAfterTheKeyPressHandlerThatMovedTheFocus) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  ControlArray<TextBox> boxes;
  for (int i = 0; i < 2; ++i) {
    boxes.Add(i, new TextBox);
    layout->addWidget(boxes[i]);
  }
  std::vector<std::string> log;
  boxes.On(&TextBox::KeyPress, [&](int index, int& key) {
    log.push_back("KeyPress " + std::to_string(index));
    if (key == 13) {
      // Moves the focus from inside the handler, the case under test. With two boxes, 1 - index is
      // the other one.
      boxes[1 - index]->setFocus(Qt::OtherFocusReason);
      // The key is passed by reference; setting it to 0 marks it as used up.
      key = 0;
    }
    log.push_back("KeyPress end");
  });
  boxes.On(&TextBox::LostFocus, [&](int index) { log.push_back("LostFocus " + std::to_string(index)); });
  boxes.On(&TextBox::GotFocus, [&](int index) { log.push_back("GotFocus " + std::to_string(index)); });
  Activate(window);
  boxes[0]->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // Drops the GotFocus of the setup, so the log starts with the key press.
  log.clear();

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  // sendEvent runs the key handler before it returns; the focus events are collected by the
  // processEvents that follows.
  QApplication::sendEvent(boxes[0], &enter);
  QApplication::processEvents();
  // If LostFocus were raised straight from setFocus, "LostFocus 0" would stand before "KeyPress
  // end". Page code can therefore finish its key handler before the checks on leaving the box run.
  EXPECT_EQ(log, (std::vector<std::string>{"KeyPress 0", "KeyPress end", "LostFocus 0", "GotFocus 1"}));
}

TEST(FocusEvents, NoLostFocusWhenTheWindowIsDeactivated) {
  // The rule by reason: moves by mouse or Tab raise the events, while a change of active window or
  // a popup does not.
  EXPECT_TRUE(RaisesFocusEvents(Qt::MouseFocusReason));
  EXPECT_TRUE(RaisesFocusEvents(Qt::TabFocusReason));
  EXPECT_FALSE(RaisesFocusEvents(Qt::ActiveWindowFocusReason));
  EXPECT_FALSE(RaisesFocusEvents(Qt::PopupFocusReason));

  QWidget window;
  auto* box = new TextBox(&window);
  int lost = 0;
  QObject::connect(box, &TextBox::LostFocus, [&] { ++lost; });
  Activate(window);
  box->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // A made-up event with the reason Qt gives when the window loses activation, so the test does
  // not depend on a window manager.
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(box, &out);
  // Gives a LostFocus that was only queued the chance to arrive; without this the zero below would
  // prove little.
  QApplication::processEvents();
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

TEST(TabControl, ClickCarriesThePreviousSubTab) {
  TabControl tabs;
  for (const char* caption : {"他外力１", "他外力２", "他外力３", "影響線"}) tabs.AddTab(QString::fromUtf8(caption));
  std::vector<std::pair<int, int>> clicks;  // previous, current
  // The signal carries only the tab that was left. Tab() already returns the new one inside the
  // handler, which is how both halves of the pair are obtained.
  QObject::connect(&tabs, &TabControl::Click, [&](int previous) { clicks.push_back({previous, tabs.Tab()}); });
  tabs.SetTab(2);
  tabs.SetTab(3);
  tabs.SetTab(3);  // no change, no Click
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 2}, {2, 3}}));
  tabs.SetTabCaption(0, "FRAMEで照査");
  // Disabling and hiding change only a tab's state: the count below stays 4, so the indexes of the
  // other tabs do not shift.
  tabs.SetTabEnabled(1, false);
  tabs.SetTabVisible(2, false);
  EXPECT_EQ(tabs.TabCaption(0).toStdString(), "FRAMEで照査");
  EXPECT_FALSE(tabs.TabEnabled(1));
  EXPECT_FALSE(tabs.TabVisible(2));
  EXPECT_EQ(tabs.Tabs(), 4);
}

TEST(KeyedToolBar, SeparatorsKeepTheirIndexAndPressRunsTheButton) {
  KeyedToolBar bar("Toolbar2", true);
  bar.AddButton("kihon", "基本条件", "");
  bar.AddSeparator();
  bar.AddButton("gai", "他外力", "");
  std::vector<int> clicked;
  QObject::connect(&bar, &KeyedToolBar::ButtonClick, [&](int index, const QString&) { clicked.push_back(index); });
  // Indexes start at 1 and the separator takes one: kihon is 1, the separator 2 and gai 3.
  EXPECT_EQ(bar.IndexOf("gai"), 3);
  EXPECT_TRUE(bar.IsSeparator(2));
  // A separator has an index but no button, so a caller going through the indexes must expect
  // null.
  EXPECT_EQ(bar.ButtonAt(2), nullptr);
  bar.Button("gai")->setEnabled(false);
  bar.Press("gai");  // from code, also while disabled
  EXPECT_EQ(clicked, std::vector<int>{3});
  EXPECT_EQ(bar.PressedKey(), "gai");
  // Triggers the button itself instead of calling Press; both ways end in the same ButtonClick and
  // move the pressed key.
  bar.Button("kihon")->trigger();
  EXPECT_EQ(bar.PressedKey(), "kihon");  // one pressed at a time
  EXPECT_EQ(clicked, (std::vector<int>{3, 1}));
}

}  // namespace
}  // namespace dravik::kelvane::ui

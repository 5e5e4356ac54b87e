// Every change the engineer makes to the input in a box, an option, a check
// box, a choice list or a use list of the five input pages marks the project
// changed: with the page left and shown again, 終了 asks the save question,
// and once the project is saved it asks nothing. The table is every such
// control each example shows usable, found on the real widgets of every
// sub-tab and edited with keys and clicks as the engineer does. The grids
// (土質条件 has nothing else) and the dialogs have their table beside their
// gestures (grid_gestures_test.cpp).
//
// Not in the table: the selectors that choose what a page shows and hold no
// input (the corrosion pile row, the pile rows of 杭寸法 and 土質条件, the load
// case, the load direction 法直/法平 and the section of the pile-head forces of
// 他外力), the influence-line view, and the cross-section page, which holds
// no input.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelvane/data/number_field.h"
#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/bound_section.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui::testing {
namespace {

constexpr const char* kSaveQuestion = "データは更新されています。保存しますか？";

// Controls that choose what a page shows; their changes are no input.
const std::set<std::string> kSelectors = {"Cmb_gm1",     "Cmb_gm30(0)", "Cmb_gm30(1)", "Cmb_gm40(0)",
                                          "Cmb_gm40(1)", "Cmb_gm50",    "Cmb_gm53",    "Op_gm5(0)",
                                          "Op_gm5(1)"};
constexpr int kInfluencePage = 5;
constexpr int kInfluenceSubTab = 3;

struct ControlCase {
  std::string project;
  int page = 0;
  int subTab = 0;
  QWidget* control = nullptr;
  std::string name;
};

// A value of the box's field other than the one it shows, as the engineer
// would type it; nothing when none is found.
std::optional<std::string> OtherText(const TextBox& box) {
  const std::string now = box.Text();
  const std::optional<NumberField>& field = box.Field();
  if (!field) {
    if (!IsNumericText(now) || now.empty()) return std::string("A");  // the job title, typed at its end
    return platform::FormatNumber(NumberBoxValue(now) + 1.0, "0.000");
  }
  const double value = NumberBoxValue(now);
  for (double step : {1.0, -1.0, 0.1, -0.1, 0.01, -0.01, 0.001, -0.001, 10.0, 0.0001, 1e-7}) {
    const std::string text =
        field->pattern.empty() ? platform::FormatNumber(value + step, "0.0######") : platform::FormatNumber(value + step, field->pattern);
    if (NumberRefusal(*field, text)) continue;
    if (NumberBoxValue(text) == value) continue;
    return text;
  }
  return std::nullopt;
}

struct SaveQuestion : ProgramWindowFixture {
  void Activate() {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  void Open(const fs::path& file) {
    messages.answers = {MessageAnswer::No};  // the save question, when asked
    dialogs.results = {file.string()};
    window->FileOpen();
    QApplication::processEvents();
    messages.answers.clear();
    messages.shown.clear();
    ASSERT_EQ(window->windowTitle().toStdString(), "Dravik - " + file.stem().string());
  }
  // Page `page` with sub-tab `subTab` current, as the engineer clicks them;
  // false when the sub-tab is not offered.
  bool Reveal(int page, int subTab) {
    window->PageSelector(page);
    QApplication::processEvents();
    TabControl* tabs = window->Container(page);
    if (subTab >= tabs->Tabs() || !tabs->TabEnabled(subTab) || !tabs->TabVisible(subTab)) return false;
    tabs->SetTab(subTab);
    QApplication::processEvents();
    return true;
  }
  void LeaveAndComeBack() {
    const int page = window->Binding().CurrentPage;
    window->PageSelector(page == 6 ? 1 : 6);
    QApplication::processEvents();
    window->PageSelector(page);
    QApplication::processEvents();
  }
  // The save questions 終了 asks, answered ｷｬﾝｾﾙ: the window stays.
  int SaveQuestionsAtClose() {
    messages.shown.clear();
    messages.answers = {MessageAnswer::Cancel};
    const bool closes = window->QueryUnload();
    int asked = 0;
    for (const auto& box : messages.Questions())
      if (box.text == kSaveQuestion) ++asked;
    EXPECT_EQ(closes, asked == 0);
    messages.answers.clear();
    messages.shown.clear();
    return asked;
  }

  // Every control the engineer can change on the sub-tabs of pages 1 to 5
  // with `project` open.
  std::vector<ControlCase> ControlsOf(const std::string& project) {
    std::vector<ControlCase> cases;
    Open(CopyExample(project));
    for (int page = 1; page <= 5; ++page) {
      for (int subTab = 0; subTab < window->Container(page)->Tabs(); ++subTab) {
        if (page == kInfluencePage && subTab == kInfluenceSubTab) continue;
        if (!Reveal(page, subTab)) continue;
        QWidget* frame = window->SubTabFrame(page, subTab);
        if (!frame) continue;
        for (QWidget* w : frame->findChildren<QWidget*>()) {
          const std::string name = w->objectName().toStdString();
          if (kSelectors.count(name) || !w->isVisible() || !w->isEnabled()) continue;
          auto* box = qobject_cast<TextBox*>(w);
          auto* option = qobject_cast<OptionButton*>(w);
          const bool control = (box && !box->isReadOnly()) || qobject_cast<CheckBox*>(w) || (option && !option->Value()) ||
                               (qobject_cast<ComboBox*>(w) && qobject_cast<ComboBox*>(w)->count() > 1) ||
                               (qobject_cast<ListBox*>(w) && qobject_cast<ListBox*>(w)->count() > 0);
          // An editable choice list's own line is the list.
          if (box && qobject_cast<ComboBox*>(w->parentWidget())) continue;
          if (control) cases.push_back({project, page, subTab, w, name});
        }
      }
    }
    return cases;
  }

  // Changes the control as the engineer does; false when it has no other
  // value to take.
  bool Edit(QWidget* w) {
    if (auto* box = qobject_cast<TextBox*>(w)) {
      const std::optional<std::string> text = OtherText(*box);
      if (!text) return false;
      QTest::mouseClick(box, Qt::LeftButton);
      if (box->Field() || IsNumericText(box->Text())) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
      } else {
        QTest::keyClick(box, Qt::Key_End);
      }
      QTest::keyClicks(box, QString::fromStdString(*text));
      QTest::keyClick(box, Qt::Key_Tab);
    } else if (auto* check = qobject_cast<CheckBox*>(w)) {
      QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    } else if (auto* option = qobject_cast<OptionButton*>(w)) {
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    } else if (auto* combo = qobject_cast<ComboBox*>(w)) {
      combo->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    } else {
      return false;
    }
    QApplication::processEvents();
    QApplication::processEvents();
    return true;
  }
};

TEST_F(SaveQuestion, AChangeOfEveryControlAsksTheSaveQuestionAtCloseUntilSaved) {
  Activate();
  std::vector<ControlCase> cases;
  for (const char* project : {"inclined_piles_crane.qdm", "two_vehicles_influence.qdm", "allowable_stress_parallel.qdm"}) {
    std::vector<ControlCase> more = ControlsOf(project);
    cases.insert(cases.end(), more.begin(), more.end());
  }
  // Every page with input has controls in the table but 土質条件, whose one
  // input is its grid.
  std::set<int> pages;
  for (const ControlCase& c : cases) pages.insert(c.page);
  EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 5}));
  int edited = 0;
  std::map<std::string, std::set<std::string>> covered;  // "page.sub-tab": controls
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.project + ": page " + std::to_string(c.page) + " sub-tab " + std::to_string(c.subTab) + " " + c.name);
    ASSERT_NO_FATAL_FAILURE(Open(CopyExample(c.project)));
    ASSERT_EQ(SaveQuestionsAtClose(), 0) << "a question before any edit";
    ASSERT_TRUE(Reveal(c.page, c.subTab));
    // A control another edit of the same project left unusable is no case.
    if (!c.control->isVisible() || !c.control->isEnabled()) continue;
    const InputData before = Data();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};  // a question the edit asks
    if (!Edit(c.control)) continue;
    messages.answers.clear();
    for (const auto& box : messages.shown)
      EXPECT_NE(box.title, "入力値エラー") << "the value typed was refused: " << box.text;
    messages.shown.clear();
    LeaveAndComeBack();
    if (Data() == before) {
      ADD_FAILURE() << "the edit changed no input";
      continue;
    }
    ++edited;
    covered[std::to_string(c.page) + "." + std::to_string(c.subTab)].insert(c.name);
    EXPECT_EQ(SaveQuestionsAtClose(), 1) << "the edit would be lost without the save question";
    window->FileSave();
    QApplication::processEvents();
    if (State().DataChanged != 0) continue;  // the input check refused the save; said in a box
    EXPECT_EQ(SaveQuestionsAtClose(), 0) << "a question after the save";
  }
  // Some 300 boxes, options and lists over the three examples.
  EXPECT_GE(edited, 200);
  std::printf("controls edited: %d of %zu\n", edited, cases.size());
  for (const auto& [tab, names] : covered) {
    std::printf("page %s:", tab.c_str());
    for (const std::string& name : names) std::printf(" %s", name.c_str());
    std::printf("\n");
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing

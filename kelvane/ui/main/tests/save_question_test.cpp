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
#include <QTableWidget>
#include <QTest>
#include <QTimer>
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
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/dialogs/moving_load_window.h"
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

// The controls under `root` the engineer can change now: boxes, check
// boxes, options not selected, choice lists and use lists with entries to
// choose; not the selectors, and not the in-cell editors of the grids.
std::vector<QWidget*> EditableControls(QWidget* root) {
  std::vector<QWidget*> found;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (kSelectors.count(w->objectName().toStdString()) || !w->isVisible() || !w->isEnabled()) continue;
    auto* box = qobject_cast<TextBox*>(w);
    auto* option = qobject_cast<OptionButton*>(w);
    const bool control = (box && !box->isReadOnly()) || qobject_cast<CheckBox*>(w) || (option && !option->Value()) ||
                         (qobject_cast<ComboBox*>(w) && qobject_cast<ComboBox*>(w)->count() > 1) ||
                         (qobject_cast<ListBox*>(w) && qobject_cast<ListBox*>(w)->count() > 0);
    // An editable choice list's own line is the list; a grid's editor is
    // the grid's.
    if (box && qobject_cast<ComboBox*>(w->parentWidget())) continue;
    bool inGrid = false;
    for (QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget())
      inGrid = inGrid || qobject_cast<QTableWidget*>(up);
    if (control && !inGrid) found.push_back(w);
  }
  return found;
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
        for (QWidget* w : EditableControls(frame)) cases.push_back({project, page, subTab, w, w->objectName().toStdString()});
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

// The definition window of a vehicle, opened with a double click on its row
// of the moving-load table: each of its boxes, lists and options changed and
// O.K. clicked asks the save question at 終了 until the project is saved.
TEST_F(SaveQuestion, AChangeInTheDefinitionWindowOfAVehicleAsksTheSaveQuestionAtClose) {
  Activate();
  const char* project = "two_vehicles_influence.qdm";
  int edited = 0;
  std::string names;
  for (int tab = 0; tab < 2; ++tab) {
    for (int k = 0;; ++k) {
      SCOPED_TRACE("tab " + std::to_string(tab) + " control " + std::to_string(k));
      ASSERT_NO_FATAL_FAILURE(Open(CopyExample(project)));
      const InputData before = Data();
      MovingLoadTable* table = pages->MovingLoads();
      ASSERT_TRUE(Reveal(5, 1));
      bool ran = false;
      bool more = false;
      std::string name;
      QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<MovingLoadWindow*>(QApplication::activeModalWidget());
        if (!w) return;
        ran = true;
        w->activateWindow();
        QApplication::setActiveWindow(w);
        w->Tab_gm->SetTab(tab);
        QApplication::processEvents();
        std::vector<QWidget*> controls;
        for (QWidget* c : EditableControls(w))
          // The controls outside the tabs go with the first.
          if (w->Tab_gm->Page(tab)->isAncestorOf(c) || (tab == 0 && !w->Tab_gm->isAncestorOf(c))) controls.push_back(c);
        more = k < static_cast<int>(controls.size());
        if (more) {
          name = controls[static_cast<std::size_t>(k)]->objectName().toStdString();
          messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
          more = Edit(controls[static_cast<std::size_t>(k)]);
          messages.answers.clear();
        }
        QTest::mouseClick(more ? w->C_Exit[static_cast<std::size_t>(tab)] : w->C_Cancel[static_cast<std::size_t>(tab)],
                          Qt::LeftButton);
        if (w->isVisible()) {
          ADD_FAILURE() << name << ": the definition window stayed open";
          w->reject();
        }
      });
      QTableWidget* list = table->GridofTKList;
      const QPoint at = list->visualItemRect(list->item(1, 0)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      QApplication::processEvents();
      Activate();
      ASSERT_TRUE(ran) << "the definition window did not open";
      if (!more) break;
      SCOPED_TRACE(name);
      for (const auto& box : messages.shown)
        EXPECT_NE(box.title, "入力値エラー") << "the value typed was refused: " << box.text;
      messages.shown.clear();
      LeaveAndComeBack();
      if (Data() == before) {
        ADD_FAILURE() << "the edit changed no input";
        continue;
      }
      ++edited;
      names += " " + name;
      EXPECT_EQ(SaveQuestionsAtClose(), 1) << "the edit would be lost without the save question";
      window->FileSave();
      QApplication::processEvents();
      if (State().DataChanged != 0) continue;
      EXPECT_EQ(SaveQuestionsAtClose(), 0) << "a question after the save";
    }
  }
  EXPECT_GE(edited, 8);
  std::printf("definition window controls edited: %d:%s\n", edited, names.c_str());
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing

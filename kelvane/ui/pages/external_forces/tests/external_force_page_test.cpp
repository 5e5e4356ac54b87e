// Page 5 in the main window with page 1 beside it: the case list, the
// concentrated-load grid with its editors, copy to all, the twin controls,
// the change check and store, the pile-head force grid, and the pictures of
// the sub-tabs.

#include <gtest/gtest.h>

#include <QScrollBar>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <chrono>
#include <fstream>

#include "kelvane/data/input_snapshot.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/header_band.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"
#include "kelvane/ui/views/influence_view.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;

struct ExternalForcePageTest : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true, .externalForces = true});
    ASSERT_TRUE(loaded);
    page1 = pages->Conditions();
    page = pages->ExternalForces();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page1, nullptr);
  }
  ExternalLoadData& Loads() { return Data().externalLoads; }
  // A project of the examples, or of this test's fixtures: the frame
  // method's concentrated and crane loads act in no calculation, so no
  // example carries them; crane_and_fixed_loads.qdm is a pier on raked piles
  // with crane loads at work and at rest and a bollard load.
  void Open(const std::string& name) {
    const std::filesystem::path fixture = std::filesystem::path(DRAVIK_FIXTURES) / name;
    std::filesystem::path path = std::filesystem::exists(fixture) ? CopyFixture(fixture) : CopyExample(name);
    window->PageSelector(1);
    (void)window->Files().OpenInputFile(true, path.string());
    window->Binding().CurrentPage = -1;
    window->PageSelector(1);
  }
  std::filesystem::path CopyFixture(const std::filesystem::path& fixture) {
    std::filesystem::create_directories(root / "jobs");
    const std::filesystem::path target = root / "jobs" / fixture.filename();
    std::filesystem::copy_file(fixture, target, std::filesystem::copy_options::overwrite_existing);
    return target;
  }
  // Picks an option of page 1 (page 1 shown), then shows page 5.
  void Page1Option(int index) {
    window->PageSelector(1);
    page1->Op_gm0[index]->SetValue(true);
  }
  void ShowPage5() { window->PageSelector(5); }
  void PickCase(const char* text) { Selector(page->Cmb_gm50, QString::fromUtf8(text)); }
  // The comparison and the store of a commit.
  bool Commit() {
    State().DataChanged = 0;
    State().CalcNeeded = 0;
    window->Binding().CommitCurrentPage();
    EXPECT_EQ(State().DataChanged, State().CalcNeeded);
    return State().DataChanged == -1;
  }
  std::string RowText(int r) {
    std::string text;
    for (int c = 0; c < kForceGridCols; ++c) text += (c ? " | " : "") + page->GridofGPow->TextMatrix(r, c);
    return text;
  }
  std::string Cell(int r, int c) { return page->GridofGPow->TextMatrix(r, c); }
  bool Enabled(QWidget* w) { return w && !w->testAttribute(Qt::WA_ForceDisabled); }
  // Opens the number editor on a cell, types, and presses Enter; the loss of
  // focus the grid's focus posts follows when `leave`.
  void Type(int row, int col, const std::string& text, bool enter = true) {
    page->GridofGPow->setCurrentCell(row, col);
    page->ForceGridDblClick();
    ASSERT_FALSE(page->Txt_gm500->isHidden()) << row << "," << col;
    page->Txt_gm500->SetText(text);
    if (enter) {
      int key = 13;
      page->NumberEditorKeyPress(key);
      EXPECT_EQ(key, 0);
    }
    page->NumberEditorLostFocus();
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : messages.shown) texts.push_back(m.text);
    messages.shown.clear();
    return texts;
  }
  ConditionsPage* page1 = nullptr;
  ExternalForcePage* page = nullptr;
};

// ---- Case list and grid -----------------------------------------------------------

TEST_F(ExternalForcePageTest, CaseListFollowsPage1) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  ASSERT_EQ(page->Cmb_gm50->count(), 6);
  EXPECT_EQ(page->SelectedLoadCase, 0);
  // Parallel: 常時 is case 6.
  Page1Option(2);
  ShowPage5();
  EXPECT_TRUE(page->Op_gm5[1]->Value());
  ASSERT_EQ(page->Cmb_gm50->count(), 4);
  EXPECT_EQ(page->Cmb_gm50->Text(), "常時");
  EXPECT_EQ(page->SelectedLoadCase, 6);
  PickCase("クレーン設置時＋地震時");
  EXPECT_EQ(page->SelectedLoadCase, 9);
  // Navigation stays within the list.
  page->Navigate(3);
  EXPECT_EQ(page->Cmb_gm50->Text(), "クレーン設置時＋地震時");
  page->Navigate(2);
  EXPECT_EQ(page->CaseListIndex, 3);
  page->Navigate(0);
  page->Navigate(1);
  EXPECT_EQ(page->CaseListIndex, 0);
  EXPECT_EQ(page->SelectedLoadCase, 6);
  page->Navigate(2);
  EXPECT_EQ(page->SelectedLoadCase, 7);
  // No situation checked: an empty list keeps the case.
  window->PageSelector(1);
  for (int b = 0; b < 6; ++b) page1->Chk_gm00[b]->SetValue(0);
  ShowPage5();
  EXPECT_EQ(page->Cmb_gm50->count(), 0);
  EXPECT_EQ(page->SelectedLoadCase, 7);
}

TEST_F(ExternalForcePageTest, CraneAndOtherCasesOfTheFrameMethod) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  EXPECT_TRUE(window->Container(5)->TabVisible(0));
  PickCase("クレーン設置時");
  EXPECT_EQ(page->SelectedLoadCase, 2);
  EXPECT_EQ(RowText(1), "1 | 1.500 | 700.000 | クレーン | 作業時 | 70.000 | 0.000");
  EXPECT_EQ(Cell(2, 1), "8.500");
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(page->GridofGPow->CellBackColor(1, c), QColor(255, 255, 255)) << c;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(page->Txt_gm6D[i]->isHidden()) << i;
  EXPECT_EQ(page->GridofGPow->Rows(), 9);
  EXPECT_EQ(page->ForceGridWidthTwips, 5500);

  PickCase("クレーン設置時＋地震時");
  EXPECT_EQ(Cell(1, 4), "休止時");
  EXPECT_EQ(Cell(1, 5), "90.000");

  PickCase("常時");
  EXPECT_EQ(RowText(1), "1 | 16.000 | 80.000 |  |  |  | ");
  const QColor fixed = page->GridofGPow->CellBackColor(0, 1);
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(page->GridofGPow->CellBackColor(1, c), fixed) << c;
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(page->Txt_gm6D[i]->isHidden()) << i;
    EXPECT_FALSE(Enabled(page->Txt_gm6D[i])) << i;
  }
  EXPECT_EQ(page->Txt_gm6D[3]->Text(), "M (kN･m)");
  // A double click on a grey cell opens nothing.
  page->GridofGPow->setCurrentCell(1, 4);
  page->ForceGridDblClick();
  EXPECT_TRUE(page->Txt_gm500->isHidden());
  EXPECT_TRUE(page->Cmb_gm500->isHidden());

  // Nine loads: ten rows and the scroll bar's room.
  Loads().ConcentratedLoadCount[0] = 9;
  for (int j = 1; j <= 9; ++j) {
    Loads().ConcentratedLoads[0].X[static_cast<std::size_t>(j)] = j;
    Loads().ConcentratedLoads[0].V[static_cast<std::size_t>(j)] = 1.0;
  }
  page->ForgetShownCase();
  page->ShowForceGrid();
  EXPECT_EQ(page->GridofGPow->Rows(), 10);
  EXPECT_EQ(page->ForceGridWidthTwips, 5770);
}

TEST_F(ExternalForcePageTest, EachCaseEnablesItsOwnInputs) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  Loads().UpliftConsidered[2] = 1.0;  // never shown outside cases 0 and 6
  for (int c = 0; c < 6; ++c) {
    PickCase(kLoadCaseTexts[static_cast<std::size_t>(c)]);
    ASSERT_EQ(page->SelectedLoadCase, c);
    const bool uplift = c == 0;
    for (QWidget* w : {static_cast<QWidget*>(page->Frm_gm5[6]), static_cast<QWidget*>(page->Op_gm5[5]),
                       static_cast<QWidget*>(page->Frm_gm5[16]), static_cast<QWidget*>(page->Txt_gm5[4]),
                       static_cast<QWidget*>(page->Txt_gm5[5])})
      EXPECT_EQ(Enabled(w), uplift) << c << " " << w->objectName().toStdString();
    if (!uplift) {
      EXPECT_TRUE(page->Op_gm5[4]->Value()) << c;
    }
    EXPECT_EQ(Enabled(page->Chk_gm50), c == 1 || c == 3) << c;
    EXPECT_EQ(Enabled(page->Txt_gm5[10]), c == 1 || c == 3) << c;
    EXPECT_EQ(Enabled(page->Txt_gm5[1]), c == 4) << c;
    EXPECT_EQ(Enabled(page->Txt_gm5[0]), c == 5) << c;
    EXPECT_EQ(Enabled(page->Frm_gm5[7]), c == 5) << c;
  }
  // The disabled options of a case without the choice were not edited.
  EXPECT_EQ(Loads().UpliftConsidered[2], 1.0);
}

// ---- Editors -------------------------------------------------------------------------

TEST_F(ExternalForcePageTest, NumberEditorChecksAndWrites) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  ASSERT_EQ(page1->Txt_gm01[1]->Text(), "17.000");
  // Not a number: the editor stays with its text.
  page->GridofGPow->setCurrentCell(2, 1);
  page->ForceGridDblClick();
  page->Txt_gm500->SetText("abc");
  int key = 13;
  page->NumberEditorKeyPress(key);
  EXPECT_EQ(Messages(), std::vector<std::string>{"適切な値を入力して下さい"});
  EXPECT_FALSE(page->Txt_gm500->isHidden());
  EXPECT_EQ(page->Txt_gm500->Text(), "abc");
  // The width of page 1 is the limit of x.
  page->Txt_gm500->SetText("17.001");
  key = 13;
  page->NumberEditorKeyPress(key);
  EXPECT_EQ(Messages(), std::vector<std::string>{"ブロック幅よりも大きい値は入力しないで下さい"});
  // Row 1's x in row 2 is refused on Enter...
  page->Txt_gm500->SetText("16");
  key = 13;
  page->NumberEditorKeyPress(key);
  EXPECT_EQ(Messages(), std::vector<std::string>{"荷重作用位置は重複させないで下さい"});
  // ...and accepted when the editor is left by a click.
  page->NumberEditorLostFocus();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(page->Txt_gm500->isHidden());
  EXPECT_EQ(Cell(2, 1), "16.000");
  Type(2, 1, "17.0");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell(2, 1), "17.000");
  EXPECT_EQ(page->ForceGridCursor.row, 2);
  EXPECT_EQ(page->ForceGridCursor.col, 2);
  Type(2, 2, "0");
  EXPECT_EQ(Cell(2, 0), "2");
  // Emptying x with V 0 removes the row; with V 5 it stays unnumbered.
  Type(3, 1, "3");
  Type(3, 2, "4");
  Type(2, 1, "");
  EXPECT_EQ(Cell(2, 1), "3.000");
  EXPECT_EQ(Cell(2, 0), "2");
  Type(2, 2, "5");
  Type(2, 1, "");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(2, 2), "5.000");
  EXPECT_EQ(Cell(2, 0), "");

  // The parallel direction checks the length, on Enter and on leaving.
  Page1Option(2);
  ShowPage5();
  Type(1, 1, "30.001", true);
  EXPECT_EQ(Messages(), (std::vector<std::string>(2, "ブロック長よりも大きい値は入力しないで下さい")));
  EXPECT_FALSE(page->Txt_gm500->isHidden());
}

TEST_F(ExternalForcePageTest, EnterOnTheLastColumnAddsRows) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  for (int r = 1; r <= 8; ++r) {
    Type(r, 1, std::to_string(r));
    Type(r, 2, "1");
  }
  EXPECT_EQ(page->GridofGPow->Rows(), 10);
  EXPECT_EQ(page->ForceGridWidthTwips, 5770);
  EXPECT_EQ(page->ForceGridCursor.row, 9);
  EXPECT_EQ(page->ForceGridCursor.col, 1);
  for (int r = 9; r <= 19; ++r) {
    Type(r, 1, std::to_string(r - 8) + ".5");
    Type(r, 2, "1");
  }
  EXPECT_EQ(page->GridofGPow->Rows(), 21);
  EXPECT_EQ(page->ForceGridCursor.row, 1);
  EXPECT_EQ(page->ForceGridCursor.col, 1);
}

TEST_F(ExternalForcePageTest, ChoiceEditorFillsTheCraneColumns) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("クレーン設置時");
  Type(3, 1, "5");
  Type(3, 2, "10");
  EXPECT_EQ(Cell(3, 3), "");
  // "クレーン" on a load stored without crane data.
  page->GridofGPow->setCurrentCell(3, 3);
  page->ForceGridDblClick();
  ASSERT_FALSE(page->Cmb_gm500->isHidden());
  EXPECT_EQ(page->Cmb_gm500->count(), 2);
  page->Cmb_gm500->setCurrentIndex(1);
  int key = 13;
  page->ChoiceEditorKeyPress(key);
  page->ChoiceEditorLostFocus();
  EXPECT_EQ(RowText(3), "3 | 5.000 | 10.000 | クレーン | 休止時 | 0.000 | 0.000");
  EXPECT_EQ(page->ForceGridCursor.col, 4);
  // "────" fills columns 4 to 6.
  page->GridofGPow->setCurrentCell(1, 3);
  page->ForceGridDblClick();
  page->Cmb_gm500->setCurrentIndex(0);
  page->ChoiceEditorLostFocus();
  EXPECT_EQ(RowText(1), "1 | 1.500 | 700.000 | ──── | ──── | ──── | ────");
  // A "────" row opens nothing in columns 4 to 6.
  page->GridofGPow->setCurrentCell(1, 5);
  page->ForceGridDblClick();
  EXPECT_TRUE(page->Txt_gm500->isHidden());
  page->StoreForceGrid();
  EXPECT_EQ(Loads().ConcentratedLoadCount[2], 3);
  EXPECT_EQ(Loads().ConcentratedLoads[2].IsCrane[1], 0);
  EXPECT_EQ(Loads().ConcentratedLoads[2].IsCrane[3], 1);
}

// The editors with real keys and focus: the loss of focus posted after
// Enter closes them.
TEST_F(ExternalForcePageTest, KeysAndFocusOfTheRealEditors) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->Container(5)->SetTab(0);
  QApplication::processEvents();
  FlexGrid* g = page->GridofGPow;
  auto key = [](QWidget* w, Qt::Key k, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::processEvents();
  };
  g->setFocus();
  g->setCurrentCell(2, 1);
  QApplication::processEvents();
  key(g, Qt::Key_3, "3");
  ASSERT_FALSE(page->Txt_gm500->isHidden());
  EXPECT_EQ(page->Txt_gm500->Text(), "3");
  key(page->Txt_gm500, Qt::Key_Period, ".");
  key(page->Txt_gm500, Qt::Key_5, "5");
  key(page->Txt_gm500, Qt::Key_Return, "\r");
  EXPECT_TRUE(page->Txt_gm500->isHidden());
  EXPECT_EQ(page->EditorClosedByEnter, 0);
  EXPECT_EQ(Cell(2, 1), "3.500");
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 2);

  PickCase("クレーン設置時");
  g->setFocus();
  g->setCurrentCell(1, 3);
  QApplication::processEvents();
  key(g, Qt::Key_Return, "\r");
  ASSERT_FALSE(page->Cmb_gm500->isHidden());
  EXPECT_EQ(page->Cmb_gm500->currentText().toStdString(), "クレーン");
  page->Cmb_gm500->setCurrentIndex(0);
  key(page->Cmb_gm500, Qt::Key_Return, "\r");
  EXPECT_TRUE(page->Cmb_gm500->isHidden());
  EXPECT_EQ(RowText(1), "1 | 1.500 | 700.000 | ──── | ──── | ──── | ────");
  EXPECT_EQ(g->Col(), 4);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ExternalForcePageTest, CopyToAllAsksFirst) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  const ExternalLoadData before = Loads();
  messages.answers.push_back(MessageAnswer::No);
  page->CopyToAll();
  ASSERT_EQ(messages.shown.size(), 1u);
  const testkit::ShownMessage& q = messages.shown[0];
  EXPECT_EQ(q.text, "全部の外力データを現在表示している外力データでコピーします\rよろしいですか？");
  EXPECT_EQ(q.title, "データのコピー");
  EXPECT_EQ(q.buttons, MessageButtons::YesNo);
  EXPECT_EQ(q.defaultButton, MessageAnswer::Yes);
  EXPECT_EQ(Loads(), before);
  Messages();
  // Rows 1 to 3, an empty row 4 (V 2 without x keeps it), row 5.
  Type(2, 1, "2");
  Type(2, 2, "20");
  Type(3, 1, "3");
  Type(3, 2, "30");
  Type(4, 2, "2");
  Type(5, 1, "5");
  Type(5, 2, "50");
  page->GridofGPow->SetTextMatrix(4, 2, "");
  messages.answers.push_back(MessageAnswer::Yes);
  page->CopyToAll();
  for (int c = 0; c <= 5; ++c) {
    const auto k = static_cast<std::size_t>(c);
    EXPECT_EQ(Loads().ConcentratedLoadCount[k], 5) << c;
    EXPECT_EQ(Loads().ConcentratedLoads[k].X[4], 0.0) << c;
    EXPECT_EQ(Loads().ConcentratedLoads[k].V[5], 50.0) << c;
  }
  EXPECT_EQ(Loads().ConcentratedLoads[2].IsCrane[1], 1);
  EXPECT_EQ(Loads().ConcentratedLoads[2].H[1], 70.0);
  EXPECT_EQ(Loads().ConcentratedLoadCount[6], before.ConcentratedLoadCount[6]);
  // The shown case shows what was copied and keeps it at the next switch.
  EXPECT_EQ(RowText(4), "4 | 0.000 | 0.000 |  |  |  | ");
  PickCase("接岸時");
  EXPECT_EQ(Loads().ConcentratedLoadCount[0], 5);
  EXPECT_EQ(Cell(5, 1), "5.000");
}

// ---- Mended: what sub-tab 0 holds reaches the input data ------------------------------------

TEST_F(ExternalForcePageTest, EntriesOfSubTab0AreStored) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  Type(2, 1, "4");
  Type(2, 2, "9");
  page->Navigate(2);
  EXPECT_EQ(page->SelectedLoadCase, 1);
  page->Navigate(1);
  EXPECT_EQ(Cell(2, 1), "4.000");
  EXPECT_EQ(Loads().ConcentratedLoadCount[0], 2);
  Type(3, 1, "6");
  Type(3, 2, "1");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Loads().ConcentratedLoadCount[0], 3);
  EXPECT_EQ(Loads().ConcentratedLoads[0].X[3], 6.0);
}

TEST_F(ExternalForcePageTest, AnotherProjectKeepsItsOwnCases) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  Type(2, 1, "4");
  Type(2, 2, "9");
  // Opened while the changed grid is shown: the old project is committed,
  // the new one's cases are not written over.
  dialogs.results.push_back(CopyExample("allowable_stress_parallel.qdm").string());
  messages.answers.push_back(MessageAnswer::No);  // keep the changes unsaved
  window->FileOpen();
  ASSERT_EQ(State().ProjectFileName, "allowable_stress_parallel.qdm");
  InputData read = Data();
  ShowPage5();
  window->PageSelector(1);
  EXPECT_EQ(Data().externalLoads.ConcentratedLoads, read.externalLoads.ConcentratedLoads);
  EXPECT_EQ(Data().externalLoads.ConcentratedLoadCount, read.externalLoads.ConcentratedLoadCount);
}

TEST_F(ExternalForcePageTest, AnOpenEditorWritesIntoItsOwnCase) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("常時");
  page->GridofGPow->setCurrentCell(1, 1);
  page->ForceGridDblClick();
  page->Txt_gm500->SetText("3.5");
  PickCase("常時＋地震時");
  EXPECT_TRUE(page->Txt_gm500->isHidden());
  page->NumberEditorLostFocus();  // the posted loss of focus finds it ended
  EXPECT_EQ(Loads().ConcentratedLoads[0].X[1], 3.5);
  EXPECT_NE(Loads().ConcentratedLoads[1].X[1], 3.5);
  EXPECT_NE(Cell(1, 1), "3.500");
}

TEST_F(ExternalForcePageTest, TwinControlsStayInStep) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  // Frame method: the formula chosen on sub-tab 1 is stored.
  const std::int16_t formula = Loads().InfluenceUpliftFormula;
  const int other = formula != 0 ? 10 : 11;
  window->Container(5)->SetTab(1);
  page->Op_gm5[other]->SetValue(true);
  EXPECT_TRUE(page->Op_gm5[other == 11 ? 14 : 15]->Value());
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Loads().InfluenceUpliftFormula, formula != 0 ? 0 : 1);
  ShowPage5();
  page->Txt_gm5[6]->SetText("12");
  page->TextLostFocus(6);
  EXPECT_EQ(page->Txt_gm5[4]->Text(), "12.0");
  page->Chk_gm51[1]->SetValue(1);
  EXPECT_EQ(page->Chk_gm51[0]->Value(), 1);
  page->Txt_gm5[11]->SetText("123");
  page->TextLostFocus(11);
  EXPECT_EQ(page->Txt_gm5[0]->Text(), "123.000");
  page->Op_gm5[12]->SetValue(true);
  EXPECT_TRUE(page->Op_gm5[6]->Value());
}

TEST_F(ExternalForcePageTest, InfluenceMethodStoresSubTab1EntriesThroughTheirTwins) {
  ShowPage5();  // the template: 影響線で照査
  window->Container(5)->SetTab(1);
  page->Txt_gm5[6]->SetText("10.3");
  page->TextLostFocus(6);
  window->Container(5)->SetTab(2);
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Loads().SeaWaterUnitWeight, 10.3);
}

// ---- The template -------------------------------------------------------------------------

// Records fill steps 11 and 12 in the order the show runs them; step 12 is
// the influence view's own step (without a view built it only decides
// whether the results on disk are current).
struct RecordedSteps {
  RecordedSteps(PageSet& pages, ExternalForcePage& page) {
    page.hooks.ShowMovingLoads = [this, before = page.hooks.ShowMovingLoads] {
      calls.push_back("moving loads");
      if (before) before();
    };
    page.hooks.ShowInfluenceView = [this, &pages] {
      calls.push_back("influence view");
      pages.ShowInfluenceView();
    };
  }
  std::vector<std::string> calls;
};

TEST_F(ExternalForcePageTest, TemplateIsShown) {
  RecordedSteps steps(*pages, *page);
  std::ofstream(program / "CEK_FLG") << "0\r\nother\r\n";
  State().InfluenceResultsLoaded = -1;
  ShowPage5();
  const std::pair<int, const char*> boxes[] = {{6, "10.1"},    {7, "1.000"},    {8, "10.000"}, {9, "5.000"},
                                               {11, "200.000"}, {12, "150.000"}, {14, "0.000"}};
  for (const auto& [i, text] : boxes) EXPECT_EQ(page->Txt_gm5[i]->Text(), text) << i;
  EXPECT_TRUE(page->Op_gm5[8]->Value());
  EXPECT_TRUE(page->Op_gm5[10]->Value());
  EXPECT_TRUE(page->Op_gm5[13]->Value());
  EXPECT_EQ(page->Chk_gm51[0]->Value(), 0);
  EXPECT_FALSE(Enabled(page->Bt_PYat[0]));
  EXPECT_EQ(steps.calls, (std::vector<std::string>{"moving loads", "influence view"}));
  EXPECT_EQ(State().InfluenceResultsLoaded, 0);
  EXPECT_EQ(window->Container(5)->Tab(), 1);
  EXPECT_FALSE(window->Container(5)->TabVisible(0));
  EXPECT_EQ(window->Container(5)->TabCaption(1).toStdString(), "他外力１");
  // 任意指定: the span counts from the study-position lists.
  page->Chk_gm51[0]->SetValue(1);
  EXPECT_EQ(Loads().SpanCount[0], 4);
  EXPECT_EQ(Loads().SpanCount[1], 3);
  EXPECT_EQ(Loads().CoefficientsPar.size(), 5u);
  EXPECT_TRUE(Enabled(page->Bt_PYat[0]));
  int opened = 0;
  page->hooks.OpenUpliftCoefficients = [&opened] { ++opened; };
  page->Bt_PYat[0]->click();
  EXPECT_EQ(opened, 1);
}

TEST_F(ExternalForcePageTest, CurrentResultsAreReadAndDrawn) {
  RecordedSteps steps(*pages, *page);
  Open("crane_and_fixed_loads.qdm");
  CalcFlagValues effect;
  effect.DataName = State().ProjectName;
  effect.Direction = Data().conditions.CheckDirection;
  effect.BeamLine = StudyPositionIndex(window->Runs().CalcFlagControlsShown().perpendicularList);
  Result<std::vector<std::string>> lines = CalcFlagLines(RunStatus::Calculation, effect);
  ASSERT_TRUE(lines);
  {
    std::ofstream out(program / "CEK_FLG", std::ios::binary);
    for (const std::string& line : *lines) out << line << "\r\n";
  }
  steps.calls.clear();
  ShowPage5();
  EXPECT_EQ(steps.calls, (std::vector<std::string>{"moving loads", "influence view"}));
  EXPECT_EQ(State().InfluenceResultsLoaded, -1);
}

TEST_F(ExternalForcePageTest, WindIsStoredWithTheInfluenceMethodOnly) {
  ShowPage5();
  page->Txt_gm5[14]->SetText("5");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Loads().WindLoad, 5.0);
  Page1Option(0);
  ShowPage5();
  EXPECT_FALSE(Commit());
  page->Txt_gm5[14]->SetText("7");
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Loads().WindLoad, 5.0);
}

TEST_F(ExternalForcePageTest, HelpAndNumberBoxes) {
  ShowPage5();
  page->TextGotFocus(6);
  EXPECT_EQ(window->Status()->Text(), "海水の単位体積重量を入力します");
  page->FrameMouseMove(11);
  EXPECT_EQ(window->Status()->Text(), "杭頭断面力を入力します");
  page->FrameMouseMove(1);  // no sentence: the panel keeps its text
  EXPECT_EQ(window->Status()->Text(), "杭頭断面力を入力します");
  page->Txt_gm5[4]->SetText("12");
  page->TextLostFocus(4);
  EXPECT_EQ(page->Txt_gm5[4]->Text(), "12.0");
  EXPECT_EQ(page->Txt_gm5[6]->Text(), "12.0");
  page->Txt_gm5[2]->SetText("abc");
  page->TextLostFocus(2);
  EXPECT_EQ(page->Txt_gm5[2]->Text(), "0.000");
  EXPECT_TRUE(messages.shown.empty());
}

// ---- Pile-head forces --------------------------------------------------------------------------

TEST_F(ExternalForcePageTest, PileHeadGridOfTheTemplate) {
  ShowPage5();
  EditGrid& g = *page->GridofDMN;
  ASSERT_EQ(Data().pier.SelectedCheckPositionPerp, 1);
  EXPECT_EQ(g.Cols(), 9);
  EXPECT_EQ(g.Rows(), 22);
  EXPECT_EQ(page->PileHeadGridWidthTwips, 7700);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(page->Txt_Dmy[i]->isHidden()) << i;
    EXPECT_EQ(page->Txt_Dmy[i]->Text(), kPileHeadCaptions[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(g.RowText(2).toStdString(), "1 + \t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000");
  EXPECT_EQ(g.TextMatrix(3, 0), "1 - ");
  EXPECT_EQ(g.TextMatrix(4, 0), "2 + ");
  EXPECT_EQ(g.TextMatrix(5, 0), "2 - ");
  for (int r = 6; r < 22; ++r) EXPECT_EQ(g.TextMatrix(r, 0), "") << r;
  EXPECT_EQ(g.TextMatrix(1, 1), "M (kN・m)");
  // Typed values: as typed, the leading number, or 0; 支間部 stores 支点部 first.
  g.SetTextMatrix(2, 1, "12.3456");
  g.SetTextMatrix(3, 2, "1.5kN");
  g.SetTextMatrix(4, 8, "abc");
  Selector(page->Cmb_gm53, "支間部");
  const auto& supports = Data().pileHeadForces.PileHeadForcesPerp[1].Sections[0];
  EXPECT_EQ(supports[1].Moment[0][0], 12.3456);
  EXPECT_EQ(supports[1].Shear[0][1], 1.5);
  EXPECT_EQ(supports[2].Shear[3][0], 0.0);
  EXPECT_EQ(g.TextMatrix(2, 0), "1 + ");
  EXPECT_EQ(g.TextMatrix(4, 0), "");
  Selector(page->Cmb_gm53, "支点部");
  EXPECT_EQ(g.TextMatrix(2, 1), "12.346");
  // One changed value sets both flags (the shown 12.346 is stored back
  // first, as the file would write it).
  Commit();
  State().snapshot.SnapshotPileHeadForces = Data().pileHeadForces;
  EXPECT_FALSE(Commit());
  g.SetTextMatrix(5, 3, "2");
  EXPECT_TRUE(Commit());
}

TEST_F(ExternalForcePageTest, PileHeadGridOfTheParallelDirection) {
  Open("allowable_stress_parallel.qdm");
  ShowPage5();
  EditGrid& g = *page->GridofDMN;
  EXPECT_EQ(g.Cols(), 5);
  EXPECT_EQ(page->PileHeadGridWidthTwips, 4100);
  EXPECT_FALSE(page->Txt_Dmy[1]->isHidden());
  EXPECT_TRUE(page->Txt_Dmy[2]->isHidden());
  EXPECT_EQ(g.TextMatrix(9, 0), "4 - ");
  EXPECT_EQ(g.TextMatrix(10, 0), "");
  const int line = Data().pier.SelectedCheckPositionPar;
  auto& supports = Data().pileHeadForces.PileHeadForcesPar[static_cast<std::size_t>(line)].Sections[0];
  supports[1].Moment[2][0] = 44.0;
  g.SetTextMatrix(2, 1, "3");
  Selector(page->Cmb_gm53, "支間部");
  EXPECT_EQ(g.TextMatrix(7, 0), "3 - ");
  EXPECT_EQ(g.TextMatrix(8, 0), "");
  EXPECT_EQ(supports[1].Moment[0][0], 3.0);
  EXPECT_EQ(supports[1].Moment[2][0], 44.0);
  // Twelve rows in the check direction.
  Data().pier.PileRowsPar = 12;
  page->SetupPileHeadForceGrid();
  EXPECT_EQ(g.Rows(), 26);
  // Up to nine supports the labels' column keeps its 400 twips; with twelve
  // the column widens until "12 + " and "12 - " read whole, and the grid
  // with it.
  EXPECT_EQ(g.columnWidth(0), ToPixels(400));
  Data().pier.CheckPositionCounts[0] = 12;
  page->SetupPileHeadForceGrid();
  const QFontMetrics metrics(g.font());
  for (const char* label : {"12 + ", "12 - "}) {
    EXPECT_GE(g.columnWidth(0), metrics.horizontalAdvance(label) + 6) << label;
  }
  EXPECT_GT(g.columnWidth(0), ToPixels(400));
  EXPECT_EQ(page->PileHeadGridWidthTwips, ToTwips(g.columnWidth(0)) + 4 * 900 + 100);
}

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(&widget, &release);
}

// Twenty supports in the check direction, scrolled to the last cell
// (Ctrl+End) and back up a row at a time: the header rows 常時/地震時 and
// M/S stay in sight over the data rows scrolled under them, no data row the
// engineer moves to stands under them, the captions lie over header row 0,
// and the columns never scroll sideways, so the row labels read whole.
TEST_F(ExternalForcePageTest, PileHeadGridOfTwentySupportsKeepsItsHeadersAndRowLabelsInSight) {
  ShowPage5();
  window->show();
  window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  window->Container(5)->SetTab(2);
  Data().pier.PileRowsPerp = 20;
  Data().pier.CheckPositionCounts[1] = 20;
  page->ShowPileHeadForceGrid(0);
  QApplication::processEvents();
  EditGrid& g = *page->GridofDMN;
  ASSERT_EQ(g.Rows(), 42);
  EXPECT_EQ(g.TextMatrix(20, 0), "10 + ");
  EXPECT_EQ(g.TextMatrix(41, 0), "20 - ");
  const HeaderBand& band = *g.Band();
  const int bandHeight = g.rowHeight(0) + g.rowHeight(1);
  EXPECT_EQ(band.BandHeight(), bandHeight);
  EXPECT_FALSE(band.Covering());  // at the top the grid shows its own header rows

  g.setFocus();
  g.setCurrentCell(2, 1);
  PressKey(g, Qt::Key_End, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(g.currentRow(), 41);
  EXPECT_EQ(g.currentColumn(), 8);
  EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(g.columnViewportPosition(0), 0);
  const QFontMetrics metrics(g.font());
  EXPECT_GE(g.columnWidth(0), metrics.horizontalAdvance("20 - "));
  ASSERT_TRUE(band.Covering());
  EXPECT_EQ(band.geometry(), QRect(g.viewport()->geometry().topLeft(), QSize(g.viewport()->width(), bandHeight)));
  EXPECT_EQ(band.rowViewportPosition(0), 0);
  EXPECT_EQ(band.rowViewportPosition(1), g.rowHeight(0));
  EXPECT_GE(g.rowViewportPosition(41), bandHeight);
  // Each caption lies over header row 0 of the band, over its own pair.
  for (int i = 0; i < 4; ++i) {
    const TextBox* caption = page->Txt_Dmy[i];
    const QPoint centre = band.viewport()->mapFrom(caption->parentWidget(), caption->geometry().center());
    const QModelIndex under = band.indexAt(centre);
    EXPECT_EQ(under.row(), 0) << i;
    EXPECT_EQ(under.column(), 1 + 2 * i) << i;
  }
  testkit::Figshot(window.get(), "external_forces_pile_head_20_supports_end");

  for (int row = 40; row >= 2; --row) {
    PressKey(g, Qt::Key_Up);
    ASSERT_EQ(g.currentRow(), row);
    EXPECT_GE(g.rowViewportPosition(row), band.Covering() ? bandHeight : 0) << row;
    EXPECT_EQ(g.columnViewportPosition(0), 0) << row;
  }
  EXPECT_FALSE(band.Covering());
}

// ---- Layout ------------------------------------------------------------------------------

// Controls laid over others on purpose: the header boxes over the grids, the
// raised unit digits over their labels.
bool OverlapsOnPurpose(const QString& a, const QString& b) {
  auto over = [](const QString& top, const QString& under) {
    return ((top.startsWith("Txt_gm6D") || top.startsWith("Txt_gm50")) && under == "GridofGPow") ||
           ((top.startsWith("Txt_Dmy")) && (under == "GridofDMN" || under.startsWith("Txt_Dmy"))) ||
           (top == "Superscript" && (under == "Label" || under.startsWith("Lbl_gm5")));
  };
  return over(a, b) || over(b, a);
}

void CheckLayout(QWidget* parent, const QString& where) {
  QList<QWidget*> children;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(parent) || w->objectName().startsWith("qt_")) continue;
    if (w->width() == 0 || w->height() == 0) continue;
    children << w;
  }
  const QRect inside = parent->rect();
  for (QWidget* w : children) {
    EXPECT_TRUE(inside.contains(w->geometry())) << where.toStdString() << ": " << w->objectName().toStdString()
                                                << " outside its frame";
    if (qobject_cast<Frame*>(w)) CheckLayout(w, where + "/" + w->objectName());
  }
  for (int i = 0; i < children.size(); ++i)
    for (int j = i + 1; j < children.size(); ++j) {
      const QString a = children[i]->objectName();
      const QString b = children[j]->objectName();
      if (OverlapsOnPurpose(a, b) || a.startsWith("Bt_Help") || b.startsWith("Bt_Help")) continue;
      EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
          << where.toStdString() << ": " << a.toStdString() << " overlaps " << b.toStdString();
    }
}

TEST_F(ExternalForcePageTest, NoVisibleControlsOverlapAndAllStayInTheirFrames) {
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  window->show();
  window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  for (int s = 0; s < 3; ++s) {
    window->Container(5)->SetTabVisible(s, true);
    window->Container(5)->SetTab(s);
    QApplication::processEvents();
    QWidget* frame = window->SubTabFrame(5, s);
    CheckLayout(frame, QString("Frm_gm05(%1) %2x%3").arg(s).arg(frame->width()).arg(frame->height()));
  }
}

// ---- Pictures and speed ------------------------------------------------------------------------

void Figshot(MainWindow& window, int subTab, const QString& name) {
  window.show();
  window.resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  window.Container(5)->SetTab(subTab);
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(&window, name).isEmpty());
}

TEST_F(ExternalForcePageTest, Figshots) {
  ShowPage5();
  Figshot(*window, 1, "external_forces_template_1");
  Figshot(*window, 2, "external_forces_template_2");
  Open("crane_and_fixed_loads.qdm");
  Page1Option(0);
  ShowPage5();
  PickCase("クレーン設置時");
  Figshot(*window, 0, "external_forces_inclined_piles_crane_0");
  PickCase("常時");
  Figshot(*window, 0, "external_forces_inclined_piles_crane_0_normal");
}

TEST_F(ExternalForcePageTest, ShowingTheLargestExampleIsQuick) {
  Open("allowable_stress_parallel.qdm");
  Page1Option(0);
  auto start = std::chrono::steady_clock::now();
  ShowPage5();
  auto shown = std::chrono::steady_clock::now();
  PickCase("常時＋地震時");
  auto switched = std::chrono::steady_clock::now();
  const double show = std::chrono::duration<double, std::milli>(shown - start).count();
  const double sw = std::chrono::duration<double, std::milli>(switched - shown).count();
  RecordProperty("show_page5_ms", std::to_string(show));
  RecordProperty("case_switch_ms", std::to_string(sw));
  std::printf("page 5 of allowable_stress_parallel.qdm: show (with commit of page 1) %.1f ms, case switch %.1f ms\n",
              show, sw);
}

}  // namespace
}  // namespace dravik::kelvane::ui

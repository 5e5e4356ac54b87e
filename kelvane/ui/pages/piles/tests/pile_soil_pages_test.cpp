// Pages 3 and 4 in the main window with pages 1 and 2 beside them: the shown
// pile, the field editors, the catalogue switch, row selection and the copy
// commands, the soil grid with its copies, and 地表面計算 reading pages 1 and 2.

#include <gtest/gtest.h>

#include <QApplication>

#include "kelvane/data/input_snapshot.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/piles/pile_dimension_page.h"
#include "kelvane/ui/pages/piles/soil_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;

// Starts a main window with pages 1 to 4 installed and keeps pointers to three of them; a page
// that is absent stops the test in SetUp.
struct PileSoilPagesTest : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true, .superstructure = true, .pilesAndSoil = true});
    ASSERT_TRUE(loaded);
    page1 = pages->Conditions();
    p3 = pages->PileDimensions();
    p4 = pages->Soil();
    ASSERT_TRUE(page1 && p3 && p4);
  }
  // Indices start at 1 as in the rules: the first entry of each dimension is a header record, not
  // a pile.
  PileRecord& Pile(int i, int j) {
    return Data().PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(j)];
  }
  // Works on a copy of the example, and goes to page 1 first so that the open does not start from
  // page 3 or 4.
  void Open(const std::string& name) {
    std::filesystem::path path = CopyExample(name);
    window->PageSelector(1);
    (void)window->Files().OpenInputFile(true, path.string());
    window->Binding().CurrentPage = -1;
    window->PageSelector(1);
  }
  // A reference into page 1's layout. Writing to it changes the counts pages 3 and 4 read at their
  // next call, while the pile records keep their size.
  std::array<std::int16_t, 2>& Counts() { return page1->Layout().PlanRowCounts; }
  // The click is emitted by hand, so picking the item that is already current also reaches the
  // page's handler.
  void Pick(ComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->Click();
  }
  std::string Text(int i) { return p3->Txt_gm2[i]->Text(); }
  // As the engineer types and leaves the box.
  void Type(int i, const char* text) {
    p3->Txt_gm2[i]->setText(QString::fromUtf8(text));
    emit p3->Txt_gm2[i]->LostFocus();
  }
  std::vector<std::string> Items(ComboBox* c) {
    std::vector<std::string> items;
    for (int i = 0; i < c->ListCount(); ++i) items.push_back(c->List(i));
    return items;
  }
  std::string Cell(int r, int c) { return p4->GridofDoso->TextMatrix(r, c); }
  // The fixed window size keeps pictures comparable, and the pending events are processed so that
  // the page is laid out before it is captured.
  void Shot(int page, const QString& name) {
    window->PageSelector(page);
    window->show();
    window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
    QApplication::processEvents();
    EXPECT_FALSE(testkit::Figshot(window.get(), name).isEmpty());
  }
  ConditionsPage* page1 = nullptr;
  PileDimensionPage* p3 = nullptr;
  SoilPage* p4 = nullptr;
};

// ---- Page 3 --------------------------------------------------------------------------------

TEST_F(PileSoilPagesTest, TemplateShowsPileOneOneFromTheCatalogue) {
  window->PageSelector(3);
  EXPECT_EQ(p3->SelectedRowPar, 1);
  EXPECT_EQ(p3->SelectedRowPerp, 1);
  const PileDimensionGroup& d = Pile(1, 1).dimensions;
  // The template's own values are asserted first: the lists checked below depend on a catalogue
  // pile of 800 mm.
  ASSERT_EQ(d.UseCatalogue, 1);
  ASSERT_EQ(d.Diameter, 800.0);
  // isVisibleTo asks about the frame, because the window itself is not shown in this test.
  EXPECT_TRUE(p3->Cmb_gm32[0]->isVisibleTo(p3->Frm_gm3[0]));
  EXPECT_FALSE(p3->Txt_gm2[3]->isVisibleTo(p3->Frm_gm3[0]));
  const std::vector<std::string> diameters = Items(p3->Cmb_gm32[0]);
  ASSERT_EQ(diameters.size(), 28u);
  EXPECT_EQ(diameters.front(), "318.5");
  EXPECT_EQ(diameters.back(), "2000.0");
  EXPECT_EQ(p3->Cmb_gm32[0]->Text(), "800.0");
  const std::vector<std::string> walls = {"9.0", "12.0", "14.0", "16.0"};
  EXPECT_EQ(Items(p3->Cmb_gm32[1]), walls);
  EXPECT_EQ(Items(p3->Cmb_gm32[2]), walls);
  EXPECT_EQ(p3->Cmb_gm32[1]->Text(), "14.0");
  EXPECT_EQ(p3->Cmb_gm32[2]->Text(), "12.0");
  // The lists lie where the boxes are.
  EXPECT_EQ(p3->Cmb_gm32[1]->pos(), p3->Txt_gm2[4]->pos());
  // Selector items and the hidden controls.
  ASSERT_EQ(p3->Cmb_gm30[0]->ListCount(), 2);
  // The prefix has eight characters, so the number fills characters 9 to 12 as "   2", the place
  // RowNumberTextOfItem reads.
  EXPECT_EQ(p3->Cmb_gm30[0]->List(1), "法線直角方向 杭   2 列目");
  // Boxes 7 and 8 do not exist at all, while 1 and 9 exist but are hidden.
  EXPECT_FALSE(p3->Txt_gm2.Has(7));
  EXPECT_FALSE(p3->Txt_gm2.Has(8));
  EXPECT_FALSE(p3->Txt_gm2[1]->isVisibleTo(p3->Frm_gm3[0]));
  EXPECT_FALSE(p3->Txt_gm2[9]->isVisibleTo(p3->Frm_gm3[0]));
  EXPECT_FALSE(p3->Lbl_gm2[64]->isVisibleTo(p3->Frm_gm3[0]));
}

TEST_F(PileSoilPagesTest, FieldEditorsAndGrades) {
  window->PageSelector(3);
  const struct {
    int box;
    const char* typed;
    const char* shown;
  } cases[] = {{0, "12.34567", "12.346"}, {3, "812.84", "812.8"}, {0, "12abc", "12.346"}, {0, "abc", "12.346"},
               {6, " 3.5", "3.500"},      {5, "", "0.0"}};  // letters are refused, the previous length kept
  // The cases depend on their order: "12abc" and "abc" must leave the 12.346 that the first case
  // put into box 0. A leading blank is accepted, and an empty box becomes zero.
  for (const auto& c : cases) {
    Type(c.box, c.typed);
    EXPECT_EQ(Text(c.box), c.shown) << c.typed;
  }
  // Grades: the text stores the code; an empty text stores 1.
  Selector(p3->Cmb_gm31[0], "SKK490");
  Selector(p3->Cmb_gm31[1], "SKK400");
  p3->StorePileRow();
  EXPECT_EQ(Pile(1, 1).dimensions.PileType[0], 1);
  EXPECT_EQ(Pile(1, 1).dimensions.PileType[1], 0);
  EXPECT_EQ(Pile(1, 1).dimensions.PileTypeName[0], "SKK490");
  // Index −1 leaves the grade text empty. Its characters 4 to 6 do not read 400, so the code
  // becomes 1.
  p3->Cmb_gm31[1]->setCurrentIndex(-1);
  p3->StorePileRow();
  EXPECT_EQ(Pile(1, 1).dimensions.PileType[1], 1);
  // Showing selects by the code, not by the stored text.
  Pile(1, 1).dimensions.PileTypeName[0] = "SKK400";
  // Text and code now contradict each other; the list must follow code 1, the second entry of
  // kSteelGrades.
  Pile(1, 1).dimensions.PileType[0] = 1;
  p3->ShowPileRow();
  EXPECT_EQ(p3->Cmb_gm31[0]->Text(), "SKK490");
  // The hidden fields pass through show and store unrounded: a value finer
  // than its box's pattern is not rewritten by being shown.
  Pile(1, 1).dimensions.EmbedmentLength = 1.23456;
  Pile(1, 1).dimensions.JointStressReduction = 12.345;
  Pile(1, 1).dimensions.PileLength = 25.4321;
  p3->ShowPileRow();
  EXPECT_EQ(p3->Txt_gm2[0]->Text(), "25.432");
  // Box 0 shows 25.432 for a stored 25.4321. Storing the unedited page must keep the fourth
  // decimal, or opening a page would already change the data.
  p3->StorePileRow();
  EXPECT_EQ(Pile(1, 1).dimensions.EmbedmentLength, 1.23456);
  EXPECT_EQ(Pile(1, 1).dimensions.JointStressReduction, 12.345);
  EXPECT_EQ(Pile(1, 1).dimensions.PileLength, 25.4321);
  // An edit stores what was typed.
  p3->Txt_gm2[0]->setText("25.5");
  p3->StorePileRow();
  EXPECT_EQ(Pile(1, 1).dimensions.PileLength, 25.5);
}

// A number followed by letters, within the range as a number (36 m, 2
// degrees), is no number: the box says so, with what the field takes, and
// keeps what it showed.
TEST_F(PileSoilPagesTest, LettersAfterANumberAreToldToBeNoNumber) {
  window->PageSelector(3);
  const struct {
    int box;
    const char* typed;
    const char* message;
  } cases[] = {
      {0, "36abc", "「36abc」は数値ではありません。杭長は 0.000 を超え 150.000 m 以下の範囲で入力して下さい"},
      {2, "2abc", "「2abc」は数値ではありません。傾斜角は -90.000 を超え 90.000 度 未満の範囲で入力して下さい"},
  };
  for (const auto& c : cases) {
    // The text before typing is kept for comparison, and the message list is emptied, so the count
    // of one below belongs to this case alone.
    const std::string shown = Text(c.box);
    messages.shown.clear();
    Type(c.box, c.typed);
    EXPECT_EQ(Text(c.box), shown) << c.typed;
    ASSERT_EQ(messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(messages.shown[0].title, "入力値エラー");
  }
}

TEST_F(PileSoilPagesTest, RealFocusFormatsTheBoxes) {
  window->PageSelector(3);
  // With the catalogue off, the diameter box is visible and can take the focus later in the test.
  p3->Chk_gm03->SetValue(0);
  window->show();
  window->activateWindow();
  // Qt gives keyboard focus to a widget only in the active window, so the window is shown and
  // activated before setFocus is used.
  QApplication::setActiveWindow(window.get());
  QApplication::processEvents();
  p3->Txt_gm2[0]->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(window->Status()->Text(), "杭頭位置を基準にした杭長を入力します");
  EXPECT_TRUE(p3->Txt_gm2[0]->hasSelectedText());
  p3->Txt_gm2[0]->setText("12.34567");
  // Moving the focus to box 3 makes box 0 lose it for real; the other tests emit that signal
  // themselves.
  p3->Txt_gm2[3]->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(Text(0), "12.346");
  EXPECT_EQ(window->Status()->Text(), "杭径を入力します");
  p3->Txt_gm2[3]->setText("812.84");
  p3->Txt_gm2[6]->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(Text(3), "812.8");
}

TEST_F(PileSoilPagesTest, CatalogueSwitchByHand) {
  window->PageSelector(3);
  // Cleared: the boxes keep what they showed; set again: the saved texts.
  Selector(p3->Cmb_gm32[1], "16.0");
  // Clearing the switch saves the list texts, here the 16.0 just chosen.
  p3->Chk_gm03->SetValue(0);
  EXPECT_EQ(p3->SavedCatalogTexts[1], "16.0");
  EXPECT_TRUE(p3->Txt_gm2[3]->isVisibleTo(p3->Frm_gm3[0]));
  EXPECT_FALSE(p3->Cmb_gm32[0]->isVisibleTo(p3->Frm_gm3[0]));
  // The box is emptied on purpose: 16.0 can then return only from the saved texts and not from the
  // box.
  p3->Txt_gm2[4]->SetText("");
  p3->Chk_gm03->SetValue(1);
  EXPECT_EQ(p3->Cmb_gm32[0]->Text(), "800.0");
  EXPECT_EQ(p3->Cmb_gm32[1]->Text(), "16.0");
  // Another diameter keeps the thickness lists of the one before.
  Selector(p3->Cmb_gm32[0], "812.8");
  EXPECT_EQ(Items(p3->Cmb_gm32[1]), (std::vector<std::string>{"9.0", "12.0", "14.0", "16.0"}));
  // The chosen diameter is stored together with a thickness from the old list.
  p3->StorePileRow();
  EXPECT_EQ(Pile(1, 1).dimensions.Diameter, 812.8);
  EXPECT_EQ(Pile(1, 1).dimensions.WallThickness[0], 16.0);
}

TEST_F(PileSoilPagesTest, ClearingTheSwitchAfterARowChangeKeepsTheSizes) {
  window->PageSelector(3);
  ASSERT_EQ(Pile(1, 2).dimensions.UseCatalogue, 1);
  // Item 1 is row 2, so pile (1, 2) is shown before the switch is cleared; the boxes must then
  // hold the sizes of this pile.
  Pick(p3->Cmb_gm30[0], 1);
  EXPECT_EQ(p3->SelectedRowPerp, 2);
  p3->Chk_gm03->SetValue(0);
  EXPECT_EQ(Text(3), "800.0");
  EXPECT_EQ(Text(4), "14.0");
  EXPECT_EQ(Text(5), "12.0");
  // The commit reads from the boxes now, so an unfilled box would show up here as a lost size.
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(Pile(1, 2).dimensions.Diameter, 800.0);
  EXPECT_EQ(Pile(1, 2).dimensions.WallThickness[0], 14.0);
  EXPECT_EQ(Pile(1, 2).dimensions.WallThickness[1], 12.0);
  EXPECT_EQ(Pile(1, 2).dimensions.UseCatalogue, 0);
}

TEST_F(PileSoilPagesTest, SizeMissingFromTheCatalogueIsKept) {
  window->PageSelector(3);
  // No catalogue group has the diameter 801.0, so neither the diameter nor a thickness list can
  // offer the stored sizes.
  Pile(1, 1).dimensions.Diameter = 801.0;
  Pile(1, 1).dimensions.WallThickness = {13.0, 12.0};
  p3->ShowPileRow();
  EXPECT_EQ(p3->Cmb_gm32[0]->ListIndex(), -1);
  EXPECT_EQ(p3->Cmb_gm32[0]->Text(), "");
  EXPECT_EQ(p3->Cmb_gm32[1]->ListCount(), 0);
  // Nothing is selected in the lists, and the store has to leave the three sizes alone rather than
  // write zeros.
  p3->StorePileRow();
  EXPECT_EQ(Pile(1, 1).dimensions.Diameter, 801.0);
  EXPECT_EQ(Pile(1, 1).dimensions.WallThickness[0], 13.0);
  EXPECT_EQ(Pile(1, 1).dimensions.WallThickness[1], 12.0);
}

TEST_F(PileSoilPagesTest, RowSelectionAndNavigation) {
  window->PageSelector(3);
  // Picking the shown item, "<<" on the first and ">>" on the last store nothing.
  const double length = Pile(1, 1).dimensions.PileLength;
  // An unsaved 555 serves as a marker: a store at one of the next four steps would put it into the
  // pile, and a reload would remove it from the box.
  p3->Txt_gm2[0]->SetText("555");
  Pick(p3->Cmb_gm30[0], 0);
  // Buttons 0 and 1 are "<<" and "<" of the first selector, and 4 is "<<" of the second; both
  // selectors stand on their first item.
  p3->Navigate(0);
  p3->Navigate(1);
  p3->Navigate(4);
  EXPECT_EQ(Pile(1, 1).dimensions.PileLength, length);
  EXPECT_EQ(Text(0), "555");
  // ">" stores the shown pile and shows the next.
  p3->Navigate(2);
  EXPECT_EQ(Pile(1, 1).dimensions.PileLength, 555.0);
  EXPECT_EQ(p3->SelectedRowPerp, 2);
  const int last = p3->Cmb_gm30[0]->ListCount() - 1;
  p3->Navigate(3);
  EXPECT_EQ(p3->SelectedRowPerp, last + 1);
  // The same marker at the other end: ">>" and ">" on the last row must neither store 666 nor
  // reload the box.
  p3->Txt_gm2[0]->SetText("666");
  p3->Navigate(3);
  p3->Navigate(2);
  EXPECT_EQ(Text(0), "666");
  EXPECT_NE(Pile(1, last + 1).dimensions.PileLength, 666.0);
}

TEST_F(PileSoilPagesTest, OpenStartsWithNoSelectionAndStoresNothing) {
  window->PageSelector(3);
  // Page 3 is left before the text is written, so the change of page cannot commit it.
  window->PageSelector(1);
  p3->Txt_gm2[0]->SetText("777");  // on a page not shown: never committed
  std::filesystem::path path = CopyExample("inclined_piles_crane.qdm");
  (void)window->Files().OpenInputFile(true, path.string());
  EXPECT_EQ(p3->SelectedRowPar, 0);
  EXPECT_EQ(p3->SelectedRowPerp, 0);
  EXPECT_EQ(p4->SelectedRowPar, 0);
  EXPECT_EQ(p4->SelectedRowPerp, 0);
  // The grid as read from the file. Going to page 1 selects pile (1, 1) on both pages, and that
  // must not store what their controls still show from the project before.
  const std::vector<PileGridRow> read = Data().PileGrid;
  window->PageSelector(1);
  EXPECT_EQ(Data().PileGrid, read);
  EXPECT_EQ(p3->SelectedRowPar, 1);
  EXPECT_EQ(p3->SelectedRowPerp, 1);
  EXPECT_EQ(p4->SelectedRowPar, 1);
  EXPECT_EQ(p4->SelectedRowPerp, 1);
  window->PageSelector(3);
  EXPECT_EQ(Text(0), platform::FormatNumber(Pile(1, 1).dimensions.PileLength, "#0.000"));
}

TEST_F(PileSoilPagesTest, NewShowsTheTemplatesFirstPile) {
  Open("inclined_piles_crane.qdm");
  window->PageSelector(3);
  // Button 6 is ">" of the second selector, which on page 3 chooses the parallel row. On page 4
  // the first selector does that, hence button 3, its ">>", below.
  p3->Navigate(6);
  ASSERT_EQ(p3->SelectedRowPar, 2);
  window->PageSelector(4);
  p4->Navigate(3);
  ASSERT_GT(p4->SelectedRowPar, 1);
  window->FileNew();
  // A new project counts as unchanged although both pages were reset and filled again.
  EXPECT_EQ(window->State().DataChanged, 0);
  window->PageSelector(3);
  EXPECT_EQ(p3->SelectedRowPar, 1);
  EXPECT_EQ(p3->SelectedRowPerp, 1);
  // Both pages must show the new project's pile (1, 1), not the rows selected in the opened
  // example.
  EXPECT_EQ(Text(2), platform::FormatNumber(Pile(1, 1).dimensions.InclinationAngle, "#0.000"));
  window->PageSelector(4);
  EXPECT_EQ(p4->SelectedRowPar, 1);
  EXPECT_EQ(p4->SelectedRowPerp, 1);
  EXPECT_EQ(Cell(1, 1), platform::FormatNumber(Pile(1, 1).soil.LayerTopElevation[1], "#0.000"));
}

TEST_F(PileSoilPagesTest, CopyToAllCommands) {
  window->PageSelector(3);
  const RowCounts counts{Counts()[0], Counts()[1]};
  // Both copies need at least two rows in their direction, and the checks below name piles of row
  // 2 and column 2.
  ASSERT_GE(counts[0], 2);
  ASSERT_GE(counts[1], 2);
  Pick(p3->Cmb_gm30[1], 1);  // parallel row 2
  // "keep" marks the grade texts: a copy that carried them over would overwrite the mark.
  for (int j = 1; j <= counts[1]; ++j) Pile(2, j).dimensions.PileTypeName[0] = "keep";
  // No: not even the shown pile is stored.
  Type(0, "31.5");
  // The answer is queued beforehand, because the question is asked inside the command.
  messages.answers.push_back(MessageAnswer::No);
  p3->CopyToAll(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  const testkit::ShownMessage& q = messages.shown[0];
  EXPECT_EQ(q.text, "法線直角方向の杭の寸法データを現在表示している寸法データでコピーします。\rよろしいですか？");
  EXPECT_EQ(q.title, "データのコピー");
  EXPECT_EQ(q.icon, MessageIcon::Question);
  EXPECT_EQ(q.buttons, MessageButtons::YesNo);
  EXPECT_EQ(q.defaultButton, MessageAnswer::Yes);
  EXPECT_NE(Pile(2, 1).dimensions.PileLength, 31.5);
  // Yes: every pile of parallel row 2 gets the fields, not the grade text.
  Selector(p3->Cmb_gm31[0], "SKK490");
  messages.answers.push_back(MessageAnswer::Yes);
  p3->CopyToAll(0);
  // The shown pile (2, 1) has the grade text because the page was stored into it. The others
  // receive the code 1 but keep their mark.
  for (int j = 1; j <= counts[1]; ++j) {
    EXPECT_EQ(Pile(2, j).dimensions.PileLength, 31.5) << j;
    EXPECT_EQ(Pile(2, j).dimensions.PileType[0], 1) << j;
    EXPECT_EQ(Pile(2, j).dimensions.PileTypeName[0], j == 1 ? "SKK490" : "keep") << j;
  }
  // The perpendicular copy stays within parallel row 2, so row 1 is untouched.
  EXPECT_NE(Pile(1, 2).dimensions.PileLength, 31.5);
  // Along the parallel direction: every row gets row 2 pile by pile.
  messages.answers.push_back(MessageAnswer::Yes);
  p3->CopyToAll(1);
  EXPECT_EQ(messages.shown.back().text,
            "法線平行方向の杭の列毎の寸法データを現在表示している杭の列毎の寸法データでコピーします。\rよろしいですか？");
  // Looks at the last perpendicular row, which has 31.5 in row 2 from the first copy and must now
  // have it in every parallel row.
  for (int i = 1; i <= counts[0]; ++i) EXPECT_EQ(Pile(i, counts[1]).dimensions.PileLength, 31.5) << i;
  // A single parallel row: the page is stored, nothing copied.
  Counts()[0] = 1;
  Pick(p3->Cmb_gm30[1], 0);
  Type(0, "40");
  messages.answers.push_back(MessageAnswer::Yes);
  p3->CopyToAll(1);
  // The 40 typed for pile (1, 1) is stored, while pile (2, 1) keeps 31.5 because the count
  // excludes it.
  EXPECT_EQ(Pile(1, 1).dimensions.PileLength, 40.0);
  EXPECT_EQ(Pile(2, 1).dimensions.PileLength, 31.5);
}

TEST_F(PileSoilPagesTest, OptionsAndTheChangeCheck) {
  window->PageSelector(3);
  p3->Op_gm3[1]->SetValue(true);
  p3->Op_gm3[4]->SetValue(true);
  // Cleared after the options are set, so the flag checked below comes from the commit. A change
  // is marked with −1.
  window->State().DataChanged = 0;
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(Data().pileOptions.TipCondition, 1);
  EXPECT_EQ(Data().pileOptions.HeadPosition, 1);
  EXPECT_EQ(window->State().DataChanged, -1);
  // A pile's dimension typed and committed is a change of the page.
  window->State().DataChanged = 0;
  // A fresh snapshot makes the present data the basis of comparison, so a commit without an edit
  // has to leave the flag at 0.
  SnapshotInputData(Data(), window->State().snapshot);
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(window->State().DataChanged, 0);
  Type(2, "5");
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(Pile(1, 1).dimensions.InclinationAngle, 5.0);
  EXPECT_EQ(window->State().DataChanged, -1);
}

TEST_F(PileSoilPagesTest, StatusHelp) {
  window->PageSelector(3);
  // Called directly, so the sentence can be checked without real focus.
  p3->TextGotFocus(0);
  EXPECT_EQ(window->Status()->Text(), "杭頭位置を基準にした杭長を入力します");
  emit p3->Chk_gm03->MouseMove();
  EXPECT_EQ(window->Status()->Text(), "杭径・杭厚さをカタログ値で指定します");
  emit p3->Frm_gm3[0]->MouseMove();  // no sentence: the panel keeps its text
  EXPECT_EQ(window->Status()->Text(), "杭径・杭厚さをカタログ値で指定します");
  emit p3->Cmb_gm32[1]->GotFocus();
  EXPECT_EQ(window->Status()->Text(), "杭厚さを指定します");
  window->PageSelector(4);
  emit p4->Bt_gm4[2]->MouseMove();
  EXPECT_EQ(window->Status()->Text(), "各杭の仮想地表面を自動的に計算します");
}

// ---- Page 4 --------------------------------------------------------------------------------

TEST_F(PileSoilPagesTest, SoilGridLayoutAndLocks) {
  window->PageSelector(4);
  EditGrid& g = *p4->GridofDoso;
  EXPECT_EQ(g.Rows(), 21);
  EXPECT_EQ(g.Cols(), 9);
  // One column of 400 twips, eight of 900 and 100 beyond them make 7700.
  EXPECT_EQ(p4->GridWidthTwips, 7700);
  EXPECT_EQ(g.TextMatrix(0, 1), "層上限の標高(m)");
  EXPECT_EQ(g.ColList(5), QStringList({"1", "2", "3", "4", "5", "6"}));
  g.SetTextMatrix(3, 1, "-30.000");  // a layer: its top level is entered first
  // Of the six methods, 1 opens column 7 and 5 opens column 8; the other four leave both closed.
  for (int m = 1; m <= 6; ++m) {
    g.SetTextMatrix(3, 5, std::to_string(m));
    EXPECT_EQ(g.IsEditable(3, 7), m == 1) << m;
    EXPECT_EQ(g.IsEditable(3, 8), m == 5) << m;
  }
  // The header row and the number column are fixed.
  EXPECT_FALSE(g.IsEditable(0, 1));
  EXPECT_FALSE(g.IsEditable(1, 0));
}

// Kh is used only with method 1 and E0 only with method 5: the other
// methods' cells are drawn as not editable (grey, the kept value dimmed),
// and a row without its top level takes nothing beside it.
TEST_F(PileSoilPagesTest, CellsTheMethodDoesNotUseAreShownNotEditable) {
  window->PageSelector(4);
  window->show();
  window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  EditGrid& g = *p4->GridofDoso;
  // Row 1 uses method 1 and row 2 method 2, so column 7 has an open cell directly above a locked
  // one.
  g.SetTextMatrix(1, 5, "1");
  g.SetTextMatrix(2, 1, "-12.000");
  g.SetTextMatrix(2, 5, "2");
  QApplication::processEvents();
  const QImage image = g.viewport()->grab().toImage();
  auto back = [&](int row, int col) {
    // Samples two pixels inside the cell's corner, to read the background and not the text or the
    // grid line.
    return image.pixelColor(g.visualRect(g.model()->index(row, col)).topLeft() + QPoint(2, 2));
  };
  EXPECT_EQ(back(1, 7), QColor(Qt::white));
  EXPECT_EQ(back(1, 8), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(back(2, 7), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(back(2, 6), QColor(Qt::white));
  EXPECT_TRUE(g.IsLocked(2, 7));
  EXPECT_FALSE(g.IsLocked(2, 6));
  // The row after the last layer: its top level first.
  const int next = Pile(1, 1).soil.SoilLayerCount + 1;
  ASSERT_LT(next, 20);
  for (int r = 3; r <= 20; ++r)
    for (int c = 0; c < 9; ++c) g.SetTextMatrix(r, c, "");
  // Rows 1 and 2 have their top levels, so row 3 is next in order and opens in column 1 only.
  EXPECT_TRUE(g.IsEditable(3, 1));
  for (int c = 2; c <= 8; ++c) EXPECT_FALSE(g.IsEditable(3, c)) << c;
  EXPECT_FALSE(g.IsLocked(3, 2));  // not a method's lock: not greyed
}

// A layer goes through the pop-up of its row (削除), after a question that
// defaults to No; the layers below move up.
TEST_F(PileSoilPagesTest, ALayerIsDeletedThroughThePopUpOfItsRow) {
  window->PageSelector(4);
  window->show();
  EditGrid& g = *p4->GridofDoso;
  PileSoilGroup& soil = Pile(1, 1).soil;
  soil.SoilLayerCount = 3;
  // Layers are counted from 1, so the first entry is a filler. The N values become 10, 20 and 30,
  // which tells the layers apart after the deletion.
  const double tops[] = {0.0, -10.0, -15.0, -22.0};
  for (int k = 1; k <= 3; ++k) {
    soil.LayerTopElevation[static_cast<std::size_t>(k)] = tops[k];
    soil.KhMethod[static_cast<std::size_t>(k)] = 2;
    soil.NValue[static_cast<std::size_t>(k)] = 10.0 * k;
  }
  p4->ShowSoilGrid();
  QApplication::processEvents();

  // No pop-up over an empty row.
  p4->LayerMenuAt(4, QPoint(0, 0));
  EXPECT_FALSE(p4->Menu_Doso->isVisible());
  p4->LayerMenuAt(2, g.viewport()->mapToGlobal(QPoint(5, 5)));
  EXPECT_TRUE(p4->Menu_Doso->isVisible());
  EXPECT_EQ(p4->Menu_Doso_Del->text(), QString::fromUtf8("削除"));
  p4->Menu_Doso->close();

  messages.answers.push_back(MessageAnswer::No);
  // The menu is already closed, but the page still remembers row 2 from its opening, so the action
  // can be triggered directly, and a second time below.
  p4->Menu_Doso_Del->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "2層目の土層データを削除します。\rよろしいですか？");
  EXPECT_EQ(messages.shown[0].title, "データの削除");
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(messages.shown[0].defaultButton, MessageAnswer::No);
  EXPECT_EQ(Cell(2, 1), "-15.000");

  messages.answers.push_back(MessageAnswer::Yes);
  p4->Menu_Doso_Del->trigger();
  // The numbers run on as 1 and 2 although the second layer was taken out.
  EXPECT_EQ(Cell(1, 0), "1");
  EXPECT_EQ(Cell(2, 0), "2");
  EXPECT_EQ(Cell(3, 0), "");
  // The third layer has moved up with its values, −22 and N 30.
  EXPECT_EQ(Cell(2, 1), "-22.000");
  EXPECT_EQ(Cell(2, 6), "30.0");
  for (int c = 0; c < 9; ++c) EXPECT_EQ(Cell(3, c), "") << c;
  // The deletion reached the grid alone; this store brings the layer count in the record from 3 to
  // 2.
  p4->StoreSoilGrid();
  EXPECT_EQ(soil.SoilLayerCount, 2);
  EXPECT_EQ(soil.LayerTopElevation[1], -10.0);
  EXPECT_EQ(soil.LayerTopElevation[2], -22.0);
  EXPECT_EQ(soil.NValue[2], 30.0);
}

TEST_F(PileSoilPagesTest, SoilGridStoreAndShow) {
  window->PageSelector(4);
  EditGrid& g = *p4->GridofDoso;
  // The grid is emptied by hand so that the layers stored below are exactly the typed ones.
  for (int r = 1; r <= 20; ++r)
    for (int c = 0; c < 9; ++c) g.SetTextMatrix(r, c, "");
  g.SetTextMatrix(1, 1, "-5");
  g.SetTextMatrix(2, 1, "-9");
  g.SetTextMatrix(2, 5, "3");
  g.SetTextMatrix(4, 1, "-20");
  p4->StoreSoilGrid();
  // Rows 1 and 2 are stored. Row 3 has no top level and ends the layers, so the −20 in row 4 is
  // dropped and its cell is empty after the reload.
  EXPECT_EQ(Pile(1, 1).soil.SoilLayerCount, 2);
  p4->ShowSoilGrid();
  EXPECT_EQ(Cell(1, 0), "1");
  EXPECT_EQ(Cell(2, 1), "-9.000");
  // Cells left blank in a stored layer come back as zeros in the format of their column, the
  // method as a plain 0.
  const char* zeros[] = {"-5.000", "0.000", "0.000", "0.000", "0", "0.0", "0.0", "0.0"};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(1, c), zeros[c - 1]) << c;
  EXPECT_EQ(Cell(4, 1), "");
  // No layers: twenty empty rows, No included.
  Pile(1, 1).soil.SoilLayerCount = 0;
  p4->ShowSoilGrid();
  for (int r = 1; r <= 20; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
}

TEST_F(PileSoilPagesTest, SoilCommitIsAChange) {
  window->PageSelector(4);
  SnapshotInputData(Data(), window->State().snapshot);
  window->State().DataChanged = 0;
  // Storing the grid as it was shown must give back the same values, or each visit to the page
  // would count as a change.
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(window->State().DataChanged, 0);
  p4->GridofDoso->SetTextMatrix(1, 3, "1.5");
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(Pile(1, 1).soil.CohesionGradient[1], 1.5);
  EXPECT_EQ(window->State().DataChanged, -1);
}

TEST_F(PileSoilPagesTest, SoilCopies) {
  window->PageSelector(4);
  const int perp = Counts()[1];
  ASSERT_GE(perp, 2);
  // The neighbour's own top of layer 1, which the perpendicular copy has to leave in place.
  const double top2 = Pile(1, 2).soil.LayerTopElevation[1];
  p4->GridofDoso->SetTextMatrix(1, 1, "-6.5");
  p4->GridofDoso->SetTextMatrix(1, 6, "17");
  messages.answers.push_back(MessageAnswer::Yes);
  p4->Command(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "法線直角方向の杭の土層データを現在表示している土層データでコピーします。\rよろしいですか？");
  EXPECT_EQ(messages.shown[0].title, "確認");
  EXPECT_EQ(messages.shown[0].defaultButton, MessageAnswer::Yes);
  // The typed −6.5 is in the record because the grid is stored before the copy starts.
  EXPECT_EQ(Pile(1, 1).soil.LayerTopElevation[1], -6.5);
  EXPECT_EQ(Pile(1, 2).soil.NValue[1], 17.0);
  EXPECT_EQ(Pile(1, 2).soil.LayerTopElevation[1], top2);
  // The command left bare row numbers: picking the shown item stores and shows again.
  EXPECT_EQ(p4->SoilSelectorTexts[0], "1");
  messages.answers.push_back(MessageAnswer::Yes);
  p4->Command(1);
  EXPECT_EQ(messages.shown.back().text,
            "法線平行方向の杭の列毎の土層データを現在表示している杭の列毎の土層データでコピーします。\rよろしいですか？");
  // The parallel copy carries the top of layer 1 along, unlike the perpendicular one, so −6.5
  // arrives in row 2.
  EXPECT_EQ(Pile(2, 1).soil.LayerTopElevation[1], -6.5);
  EXPECT_EQ(Pile(2, 2).soil.NValue[1], 17.0);
  // No: the grid edit stays unstored.
  p4->GridofDoso->SetTextMatrix(1, 6, "99");
  messages.answers.push_back(MessageAnswer::No);
  p4->Command(0);
  // The 99 stands in the grid only; the record still has the 17 stored by the first command.
  EXPECT_EQ(Pile(1, 1).soil.NValue[1], 17.0);
}

TEST_F(PileSoilPagesTest, LoweredCountsTouchNothingOutsideTheGrid) {
  Open("inclined_piles_crane.qdm");
  window->PageSelector(4);
  ASSERT_GE(Counts()[0], 3);
  ASSERT_GE(Counts()[1], 3);
  // List index 2 is row 3, so pile (3, 3) is shown and lies outside once the counts fall to 2 × 2.
  Pick(p4->Cmb_gm40[0], 2);
  Pick(p4->Cmb_gm40[1], 2);
  ASSERT_EQ(p4->SelectedRowPar, 3);
  ASSERT_EQ(p4->SelectedRowPerp, 3);
  // An unsaved 88 is the marker: stored into one of the piles, it would make the comparison of the
  // grids fail.
  p4->GridofDoso->SetTextMatrix(1, 6, "88");
  const std::vector<PileGridRow> before = Data().PileGrid;
  // Page 1 applies 2 × 2 (the records stay until it resizes them).
  Counts() = {2, 2};
  // Row 3 exceeds the count 2 in both selectors, so each drops to 1 without a store.
  p4->FillSoilPileLists();
  EXPECT_EQ(Data().PileGrid, before);
  EXPECT_EQ(p4->SelectedRowPar, 1);
  EXPECT_EQ(p4->SelectedRowPerp, 1);
  EXPECT_EQ(Cell(1, 1), platform::FormatNumber(Pile(1, 1).soil.LayerTopElevation[1], "#0.000"));
  EXPECT_EQ(p4->Cmb_gm40[0]->ListCount(), 2);
}

TEST_F(PileSoilPagesTest, GroundSurfaceFromPagesOneAndTwo) {
  window->PageSelector(1);
  // Pairs of box number and text. The depth is −10 up to the slope's start at 10 and the slope
  // ends at 22 with −4, a rise of 0.5 per metre.
  const char* boxes[][2] = {{"2", "3"}, {"3", "1"}, {"5", "-10"}, {"6", "-4"}, {"7", "10"}, {"8", "22"}};
  for (const auto& b : boxes) page1->Txt_gm01[std::atoi(b[0])]->SetText(b[1]);
  window->PageSelector(4);
  const int perp = Counts()[1];
  ASSERT_GE(perp, 2);
  ASSERT_GE(Counts()[0], 2);
  // The entries act as the positions of the rows, not as distances to be added up: row 1 lies at
  // 5, before the slope, and row 2 at 15, on it.
  std::vector<double>& x = Data().pier.PileSpacingPerp;
  x.assign(static_cast<std::size_t>(perp) + 2, 30.0);
  x[1] = 5.0;
  x[2] = 15.0;
  Pile(1, 2).dimensions.InclinationAngle = 10.0;
  Pile(2, 2).dimensions.InclinationAngle = 0.0;
  // A pile without layers, to see that the command gives it one.
  Pile(2, 1).soil.SoilLayerCount = 0;
  // Unsaved text in another cell, which the command must neither store nor overwrite.
  p4->GridofDoso->SetTextMatrix(2, 6, "edited");
  p4->Command(2);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_DOUBLE_EQ(Pile(1, 1).soil.LayerTopElevation[1], -10.0);
  // The inclined axis starts at level 2.0 at x 15 and meets the surface at x 16.8155: 10.2961 ×
  // tan 10° = 1.8155, and −10 + 6.8155 × 0.25 = −8.2961.
  EXPECT_NEAR(Pile(1, 2).soil.LayerTopElevation[1], -8.2961287, 1e-6);
  // The slope itself is at −10 + 5 × 0.5 = −7.5 at x 15; the level expected is halfway between
  // that and −10, thus −8.75.
  EXPECT_DOUBLE_EQ(Pile(2, 2).soil.LayerTopElevation[1], -8.75);
  EXPECT_EQ(Pile(2, 1).soil.SoilLayerCount, 1);
  EXPECT_EQ(Cell(1, 1), "-10.000");
  EXPECT_EQ(Cell(2, 6), "edited");  // no other cell is rewritten
  // An empty 法勾配開始位置: the message, nothing changes.
  window->PageSelector(1);
  page1->Txt_gm01[7]->SetText("");
  window->PageSelector(4);
  // A value the geometry would not give, so a calculation that ran in spite of the missing input
  // would be noticed.
  Pile(1, 1).soil.LayerTopElevation[1] = 1.0;
  p4->Command(2);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "次のデータが入力されておりません\r\r\t法勾配開始位置\r");
  EXPECT_EQ(messages.shown[0].title, "");
  EXPECT_EQ(Pile(1, 1).soil.LayerTopElevation[1], 1.0);
}

TEST_F(PileSoilPagesTest, GroundSurfaceWithOnePerpendicularRow) {
  window->PageSelector(1);
  const char* boxes[][2] = {{"2", "3"}, {"3", "1"}, {"5", "-10"}, {"6", "-4"}, {"7", "10"}, {"8", "22"}};
  for (const auto& b : boxes) page1->Txt_gm01[std::atoi(b[0])]->SetText(b[1]);
  window->PageSelector(4);
  // With a single perpendicular row the calculation sets no pile.
  Counts()[1] = 1;
  const std::vector<PileGridRow> before = Data().PileGrid;
  // The typed 123 is not stored, yet it disappears: the command rewrites this cell from the record
  // even when nothing was calculated.
  p4->GridofDoso->SetTextMatrix(1, 1, "123");
  p4->Command(2);
  EXPECT_EQ(Data().PileGrid, before);
  EXPECT_EQ(Cell(1, 1), platform::FormatNumber(Pile(1, 1).soil.LayerTopElevation[1], "##0.000"));
}

TEST_F(PileSoilPagesTest, ApronGradientOnlyWithTheInfluenceMethod) {
  window->PageSelector(1);
  const char* boxes[][2] = {{"2", "3"}, {"3", "1"}, {"5", "-10"}, {"6", "-4"}, {"7", "10"}, {"8", "22"}};
  for (const auto& b : boxes) page1->Txt_gm01[std::atoi(b[0])]->SetText(b[1]);
  // Chooses the influence-line method, without which the gradient typed on page 2 would be taken
  // as 0.
  page1->Op_gm0[1]->SetValue(true);
  window->PageSelector(2);
  pages->Superstructure()->Txt_gm11[0]->SetText("2");
  window->PageSelector(4);
  std::vector<double>& x = Data().pier.PileSpacingPerp;
  x.assign(static_cast<std::size_t>(Counts()[1]) + 2, 30.0);
  // Row 1 stands vertically at x 16, where the level is −10 + 6 × 0.25 = −8.5. The gradient raises
  // the pile head but does not move a vertical axis, so it has no effect here.
  x[1] = 16.0;
  x[2] = 15.0;
  Pile(1, 1).dimensions.InclinationAngle = 0.0;
  Pile(1, 2).dimensions.InclinationAngle = 10.0;
  // For row 2 the gradient of 2 percent over 15 m lifts the axis start from 2.0 to 2.3. The
  // inclined pile then meets the surface further out, at −8.2835 instead of −8.2961.
  p4->Command(2);
  EXPECT_DOUBLE_EQ(Pile(1, 1).soil.LayerTopElevation[1], -8.5);
  // Pile head 2.3 at x 15: the axis meets the slope at x 16.8661.
  EXPECT_NEAR(Pile(1, 2).soil.LayerTopElevation[1], -8.2834625, 1e-6);
}

// ---- Pictures --------------------------------------------------------------------------------

TEST_F(PileSoilPagesTest, Figshots) {
  // The template is pictured before the example is opened, because opening replaces the data both
  // pages show.
  Shot(3, "piles_template_page3");
  Shot(4, "piles_template_page4");
  Open("inclined_piles_crane.qdm");
  Shot(3, "piles_inclined_piles_crane_page3");
  Shot(4, "piles_inclined_piles_crane_page4");
}

}  // namespace
}  // namespace dravik::kelvane::ui

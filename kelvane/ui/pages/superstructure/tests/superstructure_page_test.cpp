// Page 2 in the main window with page 1 beside it: the fill, change check
// and store of its boxes, options and grids, the pictures that follow the
// focus, the pointer and the options, the help sentences, and the in-cell
// editors of its grids.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>

#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;

// Starts the main window with pages 1 and 2 and shows page 2 before each test. A test then writes
// to the data and shows the page again, or acts on the controls and commits. Focus, key and
// pointer handlers are called directly, so a test decides exactly which of them run and in which
// order.
struct SuperstructurePageTest : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true, .superstructure = true});
    ASSERT_TRUE(loaded);
    conditions = pages->Conditions();
    page = pages->Superstructure();
    ASSERT_NE(page, nullptr);
    ShowAgain();
  }
  SuperstructureData& Sup() { return Data().superstructure; }
  // Works on a copy, so the example file itself is not touched. Page 1 is shown before page 2 so
  // that its controls, which steer page 2, also hold the new file's values.
  void Open(const std::string& name) {
    std::filesystem::path path = CopyExample(name);
    (void)window->Files().OpenInputFile(true, path.string());
    window->Binding().CurrentPage = -1;
    window->PageSelector(1);
    ShowAgain();
  }
  // Shows page 2 afresh from the input data.
  void ShowAgain() {
    // With no current page there is nothing for the selector to store on the way, so values a test
    // has just written to the data are not overwritten by the old boxes.
    window->Binding().CurrentPage = -1;
    window->PageSelector(2);
  }
  // The comparison and the store of a commit.
  bool Commit() {
    // Both flags are cleared first so that the result speaks for this commit alone. The comparison
    // must come before the store: afterwards boxes and data would agree and no change could be
    // found. A raised flag is -1, not 1.
    State().DataChanged = 0;
    State().CalcNeeded = 0;
    window->Binding().CheckPageChanged(2);
    window->Binding().StorePage(2);
    // The two flags have to move together, a change of the data being also a reason to calculate
    // again.
    EXPECT_EQ(State().DataChanged, State().CalcNeeded);
    return State().DataChanged == -1;
  }
  // Page 1's study direction: 3 法線直角方向, 2 法線平行方向; page 2 shown again.
  void Direction(int option) {
    // Going to page 1 stores page 2 while the old direction still holds. Only then is the option
    // switched, and the return to page 2 fills it for the new direction.
    window->PageSelector(1);
    conditions->Op_gm0[option]->SetValue(true);
    window->PageSelector(2);
  }
  TextBox* Box(int i) { return page->Txt_gm11[i]; }
  // Setting the text alone leaves it as typed; the lost-focus handler is what rewrites it in the
  // box's pattern. Tests that need the unformatted text call SetText on the box instead.
  void Type(int i, const std::string& text) {
    Box(i)->SetText(text);
    page->Txt11LostFocus(i);
  }
  // Indexes of the visible pictures, in the order of the control array; the tests compare the list
  // as a whole, so an extra picture left visible also fails.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int p : page->Pic_bm2.Indexes())
      if (page->PictureShown(p)) shown.push_back(p);
    return shown;
  }
  // Reading empties the list, so each call returns just the messages since the previous one.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : messages.shown) texts.push_back(m.text);
    messages.shown.clear();
    return texts;
  }
  ConditionsPage* conditions = nullptr;
  SuperstructurePage* page = nullptr;
};

// ---- Boxes and binding ---------------------------------------------------------------------

TEST_F(SuperstructurePageTest, ATemplateCommitChangesNothing) {
  // A commit straight after the fill must see no difference, though the boxes hold formatted text
  // and the data numbers. The second commit shows that the first store did not alter a value
  // either.
  EXPECT_EQ(Box(8)->Text(), "24.5");
  EXPECT_FALSE(Commit());
  EXPECT_FALSE(Commit());
  for (const char* example : {"allowable_stress_parallel.qdm", "two_vehicles_influence.qdm", "inclined_piles_crane.qdm"}) {
    Open(example);
    EXPECT_FALSE(Commit()) << example;
  }
}

TEST_F(SuperstructurePageTest, BoxesAreRewrittenOnLeaving) {
  // Whole-number boxes send a tie to the even neighbour, 4.5 to 4 and 5.5 to 6, while the decimal
  // pattern sends 30.25 up to 30.3. Empty or unreadable text becomes zero in the box's own
  // pattern: "" gives 0.0 in box 8 and "abc" gives 0.000 in box 2.
  struct Case {
    int box;
    const char* typed;
    const char* shown;
  } cases[] = {{9, "12.3456", "12.346"}, {16, "12.3456", "12"}, {11, "12.3456", "12.346"}, {8, "", "0.0"},
               {34, "2.4", "2"},         {30, "4.5", "4"},       {30, "5.5", "6"},       {15, "3.4", "3"},
               {41, "30.25", "30.3"},    {39, "150.4", "150"},   {2, "abc", "0.000"},    {37, "1", "1.0"}};
  for (const Case& c : cases) {
    Type(c.box, c.typed);
    EXPECT_EQ(Box(c.box)->Text(), c.shown) << c.box << " " << c.typed;
  }
}

TEST_F(SuperstructurePageTest, StoredAsTheBoxesShow) {
  // Box 8 is left in the normal way, but the next three are only set, so the store has to do the
  // rounding itself: 2.4 becomes 2 and 4.5 becomes 4, as leaving the box would have shown.
  Type(8, "");
  Box(34)->SetText("2.4");
  Box(30)->SetText("4.5");
  Box(40)->SetText("2.4");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().SlabUnitWeight, 0.0);
  EXPECT_EQ(Sup().ShearBars[1].Sets, 2);
  EXPECT_EQ(Sup().ShearBars[0].Sets, 4);
  EXPECT_EQ(Sup().ShearBars[2].Sets, 2);
  Box(30)->SetText("5.5");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().ShearBars[0].Sets, 6);
  Box(30)->SetText("40000");  // kept to 16 bits, as the comparison sees it
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().ShearBars[0].Sets, 32767);
  EXPECT_TRUE(Commit());  // and differs from it, as every Integer box does
}

TEST_F(SuperstructurePageTest, AStoredValueThePatternRoundsIsKeptUntilEdited) {
  // The box has no decimals and shows 12.7 as 13. The comparison must not take that for an edit,
  // and the store must not write 13 back, or merely looking at the page would lose the fraction.
  Sup().SlabCover[0][1] = 12.7;
  ShowAgain();
  EXPECT_EQ(Box(16)->Text(), "13");
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Sup().SlabCover[0][1], 12.7);
  // A text that differs from the shown 13 is a real edit, so it replaces 12.7, and the commit
  // after it finds nothing more to do.
  Box(16)->SetText("14");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().SlabCover[0][1], 14.0);
  EXPECT_FALSE(Commit());
}

TEST_F(SuperstructurePageTest, SectionPatternAndOptions) {
  // Both patterns lie beyond their options. The page falls back to the last option, 2 for the
  // section and 1 for the beam shape, and the commit stores these in place of 5 and 3, which
  // counts as a change.
  Sup().SectionPattern = 5;
  Sup().BeamShapePattern = 3;
  Data().pier.SuperstructureThicknessMode = 1;
  ShowAgain();
  EXPECT_TRUE(page->Op_gm2[2]->Value());
  EXPECT_TRUE(page->Op_gm20[1]->Value());
  EXPECT_TRUE(page->Op_gm21[1]->Value());
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().SectionPattern, 2);
  EXPECT_EQ(Sup().BeamShapePattern, 1);
  EXPECT_EQ(Data().pier.SuperstructureThicknessMode, 1);
  page->Op_gm21[0]->SetValue(true);
  page->Chk_gm12->SetValue(1);
  // The size is stored as a code, not as a diameter: the entry D19 gives 4.
  Selector(page->Cmb_gm12, "D19");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Data().pier.SuperstructureThicknessMode, 0);
  EXPECT_EQ(Sup().MultipleBarCheck, 1);
  EXPECT_EQ(Sup().MinimumBarSize, 4);
}

TEST_F(SuperstructurePageTest, TheBeamControlsFollowTheStudyDirection) {
  // Each record gets a value of its own, so the text in a box tells which record it is bound to.
  // Spacing is 100 times the index for records 1 to 4.
  Sup().Beams[0].VerticalCover[0] = 70;
  Sup().Beams[1].VerticalCover[0] = 90;
  for (int k = 1; k <= 4; ++k) {
    Sup().ShearBars[static_cast<std::size_t>(k)].Spacing = 100.0 * k;
    Sup().ShearBars[static_cast<std::size_t>(k)].BarSize = static_cast<std::int16_t>(k);
  }
  // Record 0 belongs to neither direction: box 29 has to read 50 under both.
  Sup().ShearBars[0].Spacing = 50;
  ShowAgain();
  // Direction 3 binds the beam boxes to Beams[0] and to shear bar records 1 and 2, hence 70, 100
  // and 200.
  Direction(3);
  EXPECT_EQ(Box(24)->Text(), "70");
  EXPECT_EQ(Box(33)->Text(), "100");
  EXPECT_EQ(Box(39)->Text(), "200");
  EXPECT_EQ(page->Cmb_gm11[1]->Text(), "D 6");
  EXPECT_EQ(Box(29)->Text(), "50");
  Type(24, "75");
  Direction(2);  // leaving page 2 stores into the perpendicular beams
  EXPECT_EQ(Sup().Beams[0].VerticalCover[0], 75.0);
  // After the switch the same boxes read Beams[1] and records 3 and 4, hence 90, 300 and 400. The
  // 75 typed before must not show up here.
  EXPECT_EQ(Box(24)->Text(), "90");
  EXPECT_EQ(Box(33)->Text(), "300");
  EXPECT_EQ(Box(39)->Text(), "400");
  EXPECT_EQ(page->Cmb_gm11[2]->Text(), "D16");
  EXPECT_EQ(Box(29)->Text(), "50");
  // An edit under direction 2 reaches record 3 only; record 1, which shares the box under the
  // other direction, keeps its 100.
  Type(33, "333");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().ShearBars[3].Spacing, 333.0);
  EXPECT_EQ(Sup().ShearBars[1].Spacing, 100.0);
  EXPECT_EQ(Sup().Beams[1].VerticalCover[0], 90.0);
}

TEST_F(SuperstructurePageTest, WithoutAConnectingSlabItsBoxesAreDisabledButBound) {
  // A width of zero means that there is no connecting slab. Its four boxes and their frame are
  // then disabled, but the thickness in the data is still shown and must survive a commit.
  Data().pier.ConnectingSlabWidth = 0.0;
  Sup().ConnectingSlabThickness = 0.25;
  ShowAgain();
  for (int i = 11; i <= 14; ++i) EXPECT_FALSE(Box(i)->isEnabled()) << i;
  EXPECT_FALSE(page->Frm_gm2[4]->isEnabled());
  EXPECT_EQ(Box(11)->Text(), "0.250");
  // The text is set from code, which works on a disabled box. The commit has to store it, since
  // binding does not depend on the enabled state.
  Box(11)->SetText("0.3");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().ConnectingSlabThickness, 0.3);
  Data().pier.ConnectingSlabWidth = 5.0;
  ShowAgain();
  for (int i = 11; i <= 14; ++i) EXPECT_TRUE(Box(i)->isEnabled()) << i;
}

TEST_F(SuperstructurePageTest, TheInputChecksReadThePavementAsShown) {
  // The box is not left, so its text has not been rewritten to three decimals. The checks must
  // receive 0.08 as it stands, not 0.080 and not the stored thickness.
  Box(9)->SetText("0.08");
  EXPECT_EQ(window->InputBoxesToCheck().PavementThickness, "0.08");
  EXPECT_EQ(window->InputBoxesToCheck().PlanLength, conditions->Txt_gm01[0]->Text());
}

TEST_F(SuperstructurePageTest, ACommitWithoutChangesKeepsTheFlags) {
  // The comparison may raise the flags but not lower them, or an earlier change would be forgotten
  // as soon as an unchanged page was left. Commit clears them itself, which is why both are 0 at
  // the end.
  State().DataChanged = -1;
  State().CalcNeeded = -1;
  window->Binding().CheckPageChanged(2);
  EXPECT_EQ(State().DataChanged, -1);
  EXPECT_FALSE(Commit());
  EXPECT_EQ(State().CalcNeeded, 0);
}

// ---- Pictures and sentences ------------------------------------------------------------------

TEST_F(SuperstructurePageTest, TheFirstShowPutsTheParallelShapePictureOnTop) {
  // Two pictures are visible at once. The swaps in the next test exchange one of them and leave
  // the other in place.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 6}));
}

TEST_F(SuperstructurePageTest, PictureSwaps) {
  // The steps of this test build on each other: each starts from the options and pictures the
  // previous one left. With the second beam shape chosen, box 2 brings up picture 9 where picture
  // 0 had been.
  page->Op_gm20[1]->SetValue(true);
  page->Txt11GotFocus(2);
  EXPECT_TRUE(page->PictureShown(9));
  EXPECT_FALSE(page->PictureShown(0));

  // The section frame shows the picture of the chosen pattern, so option 2 gives picture 4 and
  // neither of its two neighbours.
  page->Op_gm2[2]->SetValue(true);
  page->FrameMouseMove(3);
  EXPECT_FALSE(page->PictureShown(2));
  EXPECT_FALSE(page->PictureShown(3));
  EXPECT_TRUE(page->PictureShown(4));

  // Pictures 1 and 10 show the same subject for the two beam shapes. Switching the option while
  // one of them is up must exchange it for the other at once, in both directions, without a
  // further pointer move.
  page->Op_gm20[0]->SetValue(true);
  page->FrameMouseMove(1);
  EXPECT_TRUE(page->PictureShown(1));
  page->Op_gm20[1]->SetValue(true);
  EXPECT_TRUE(page->PictureShown(10));
  EXPECT_FALSE(page->PictureShown(1));
  page->Op_gm20[0]->SetValue(true);
  EXPECT_TRUE(page->PictureShown(1));
  EXPECT_FALSE(page->PictureShown(10));

  // Picture 8 under the second shape gives way to picture 0 when the first shape is chosen again.
  page->Op_gm20[1]->SetValue(true);
  page->FrameMouseMove(2);
  EXPECT_TRUE(page->PictureShown(8));
  page->Op_gm20[0]->SetValue(true);
  EXPECT_TRUE(page->PictureShown(0));
  EXPECT_FALSE(page->PictureShown(8));
  page->BeamShapeClick();  // picture 0 already shown: nothing changes
  EXPECT_EQ(Shown(), (std::vector<int>{0, 6}));

  // Each of the boxes 24 to 28 puts picture 7 in the place of picture 6, and the two are not
  // visible together.
  for (int box = 24; box <= 28; ++box) {
    page->HaunchClick();
    page->Txt11GotFocus(box);
    EXPECT_TRUE(page->PictureShown(7)) << box;
    EXPECT_FALSE(page->PictureShown(6)) << box;
  }
  page->Txt11GotFocus(42);  // the span pitches show the deck slab figure
  EXPECT_TRUE(page->PictureShown(6));
  // The section pattern and the shape grid change only the first of the two visible pictures;
  // picture 6 stays from the step before.
  page->SectionPatternClick(1);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 6}));
  page->ShapeGridGotFocus(1);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 6}));
}

TEST_F(SuperstructurePageTest, HelpSentences) {
  // Entering a frame can do three things to the sentence: frames 0 and 16 set their own, frame 2
  // clears it, and frame 9 leaves it alone. The order of the calls matters, as each expectation
  // depends on what was there before.
  StatusLabel* status = window->Status();
  page->FrameMouseMove(0);
  EXPECT_EQ(status->Text(), "上部工形状－法線平行方向に関する諸元を入力します");
  page->FrameMouseMove(2);
  EXPECT_EQ(status->Text(), "");
  page->Txt11GotFocus(8);
  EXPECT_EQ(status->Text(), "床版自重を入力します");
  page->FrameMouseMove(9);  // the slab's shear bars keep the sentence
  EXPECT_EQ(status->Text(), "床版自重を入力します");
  page->FrameMouseMove(16);
  EXPECT_EQ(status->Text(), "床版の配筋ピッチを入力します");
  // Box 29 has the same sentence as frame 16 around the pitches, so the text does not change when
  // the focus follows the pointer.
  page->Txt11GotFocus(29);
  EXPECT_EQ(status->Text(), "床版の配筋ピッチを入力します");
}

// The slab's stirrup angle and the slab self-weight profile reach no
// calculation, and the status bar says why when the pointer enters them. The
// angle is shown with its value, disabled; the profile's grid is edited as
// any other wherever its frame shows (a design that takes the imported loads
// into account), its rows kept in the project.
TEST_F(SuperstructurePageTest, InputsNoCalculationReadsSayWhy) {
  StatusLabel* status = window->Status();
  window->PageSelector(1);
  // Option 11 takes the imported loads into account, which is what makes the frame of the
  // self-weight grid appear on page 2.
  conditions->Op_gm0[11]->SetValue(true);
  window->PageSelector(2);
  struct Case {
    QWidget* control;
    const char* sentence;
    bool usable;
  };
  for (const Case& c : {Case{Box(31), "せん断補強筋の角度は計算に用いません（90度として計算します）", false},
                        Case{page->GridofJijyu,
                             "RC床版自重の変化点は計算に用いません（床版自重は単位体積重量と版厚から計算します）",
                             true}}) {
    // Asking up to the window takes the parent frames into account, so a control inside a disabled
    // frame also counts as not usable.
    EXPECT_EQ(c.control->isEnabledTo(c.control->window()), c.usable) << c.sentence;
    // The label is emptied first, so that the sentence can only come from the event sent next and
    // not from the case before.
    status->SetText("");
    QEvent enter(QEvent::Enter);
    // The event is delivered at once and also to the disabled box 31, which has to explain itself
    // although it cannot be edited.
    QApplication::sendEvent(c.control, &enter);
    EXPECT_EQ(status->Text(), c.sentence);
  }
  EXPECT_TRUE(page->Frm_gm2[15]->isEnabledTo(page->Frm_gm2[15]->window()));
  // The angle is still shown and stored as the file holds it.
  EXPECT_EQ(Box(31)->Text(), "90.0");
  EXPECT_FALSE(Commit());
  // Without the imported loads the frame, and with it the grid, is hidden
  // and disabled.
  window->PageSelector(1);
  conditions->Op_gm0[10]->SetValue(true);
  window->PageSelector(2);
  EXPECT_FALSE(page->Frm_gm2[15]->isEnabledTo(page->Frm_gm2[15]->window()));
  EXPECT_TRUE(page->Frm_gm2[15]->isHidden());
}

TEST_F(SuperstructurePageTest, TheFiguresReadTheBoxes) {
  // The canvas records what the picture draws, so the figure can be checked by its shapes and
  // fills instead of by its pixels.
  RecordingCanvas log(1, 1);
  page->Pic_bm2[5]->SetRecorder(&log);
  // With a thickness of 0 in box 13 the figure must leave out its white box.
  Type(13, "0");
  page->Txt11GotFocus(13);
  int white = 0;
  for (const DrawRecord& r : log.Of(DrawRecord::Kind::Box))
    if (r.fill == QColor(255, 255, 255)) ++white;
  EXPECT_EQ(white, 0);
  // The box is neither left nor committed, so the white box can appear only if the figure reads
  // the text of the box and not the stored value.
  Box(13)->SetText("0.05");
  page->Txt11GotFocus(13);
  // The count goes on from the 0 checked above. Records kept from the first drawing hold no white
  // box, so they cannot add to it.
  for (const DrawRecord& r : log.Of(DrawRecord::Kind::Box))
    if (r.fill == QColor(255, 255, 255)) ++white;
  EXPECT_EQ(white, 1);
  // The canvas is local to this test while the picture lives on with the window, so it has to be
  // detached before it goes out of scope.
  page->Pic_bm2[5]->SetRecorder(nullptr);
}

// ---- Shape grids --------------------------------------------------------------------------------

TEST_F(SuperstructurePageTest, ShapeGridEditor) {
  FlexGrid* grid = page->GridofJbkSun[0];
  TextBox* editor = page->Txt_gm111[0];
  const int rows = grid->Rows();
  ASSERT_GE(rows, 2);
  // The second argument of the open call is the key that opened the editor. A digit replaces the
  // cell's value and puts the caret behind it, ready for the next digit, with nothing selected.
  grid->setCurrentCell(1, 1);
  page->ShapeGridOpen(0, '5');
  EXPECT_FALSE(editor->isHidden());
  EXPECT_EQ(editor->Text(), "5");
  EXPECT_EQ(editor->cursorPosition(), 1);
  EXPECT_FALSE(editor->hasSelectedText());
  int key = 13;
  // The key is passed by reference; the handler sets it to 0 to mark Enter as used up. The value
  // is written in the cell's pattern, 5 as 5.000, and the cursor moves one column to the right.
  page->ShapeEditorKeyPress(0, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(grid->TextMatrix(1, 1), "5.000");
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 2);
  // Enter only commits; it is the loss of focus after it that hides the editor. EnterCommitted
  // must be back at 0 once both have run, so that nothing carries over to the next edit.
  page->ShapeEditorLostFocus(0);
  EXPECT_TRUE(editor->isHidden());
  EXPECT_EQ(page->EnterCommitted, 0);

  // Enter in the last cell has nowhere further to go and returns to the first one, row 1, column
  // 1.
  grid->setCurrentCell(rows - 1, 2);
  page->ShapeGridOpen(0, 13);
  key = 13;
  page->ShapeEditorKeyPress(0, key);
  page->ShapeEditorLostFocus(0);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);

  // A refused text never stays in view: on Enter the editor shows the
  // cell's value again, on leaving it closes over the cell, which keeps
  // its value; an emptied cell is refused, as it would be stored as a depth
  // of 0. One message names the field and its range.
  for (const char* typed : {"-5", "1a", "50000", ""}) {
    SCOPED_TRACE(typed);
    const std::string refusal = std::string(typed) == "1a"
                                    ? "「1a」は数値ではありません。" + FieldRefusalText(fields::DimB.Shown("###0.000"))
                                    : FieldRefusalText(fields::DimB.Shown("###0.000"));
    grid->setCurrentCell(1, 2);
    const std::string before = grid->TextMatrix(1, 2);
    ASSERT_FALSE(before.empty());
    // Opened with key 0, the editor takes over the cell's value and selects it, so that typing
    // replaces it.
    page->ShapeGridOpen(0, 0);
    EXPECT_EQ(editor->hasSelectedText(), !before.empty());
    editor->SetText(typed);
    key = 13;
    page->ShapeEditorKeyPress(0, key);
    EXPECT_EQ(Messages(), (std::vector<std::string>{refusal}));
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(editor->Text(), before);
    EXPECT_EQ(grid->TextMatrix(1, 2), before);
    // The refused text is entered a second time, now to be met by the loss of focus. Here too
    // there is one message, but the editor closes instead of staying open.
    editor->SetText(typed);
    page->ShapeEditorLostFocus(0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{refusal}));
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(grid->TextMatrix(1, 2), before);
  }
  grid->setCurrentCell(1, 2);
  // A key that cannot begin a number opens the editor empty rather than passing the letter on.
  page->ShapeGridOpen(0, 'x');
  EXPECT_EQ(editor->Text(), "");
  // Leaving the editor commits without Enter. Grid row 1 is index 0 in the data, and the 5.0 in
  // DimA comes from the first edit of this test.
  editor->SetText("2.5");
  page->ShapeEditorLostFocus(0);
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().DimA[0], 5.0);
  EXPECT_EQ(Sup().DimB[0], 2.5);
}

TEST_F(SuperstructurePageTest, ShapeGridWidthAndRows) {
  // The grid has a row for each check position and one for the heading, so 6 positions give 7
  // rows. It is 270 twips wider with 6 positions than with 5.
  for (auto [count, width] : {std::pair{6, 3070}, std::pair{5, 2800}}) {
    Data().pier.CheckPositionCounts[1] = static_cast<std::int16_t>(count);
    ShowAgain();
    EXPECT_EQ(page->GridofJbkSun[1]->width(), ToPixels(width));  // in whole pixels
    EXPECT_EQ(page->GridofJbkSun[1]->Rows(), count + 1);
  }
  Data().pier.CheckPositionCounts[0] = 0;
  ShowAgain();
  page->ShapeGridOpen(0, '5');  // no beam line: nothing to edit
  EXPECT_TRUE(page->Txt_gm111[0]->isHidden());
  EXPECT_FALSE(Commit());
}

TEST_F(SuperstructurePageTest, ShowingThePageClosesAnOpenEditor) {
  page->GridofJbkSun[0]->setCurrentCell(1, 1);
  // The editor floats over a cell of the old content. If it stayed open when the page is filled
  // again, its text could be committed into a grid it was not typed for.
  page->ShapeGridOpen(0, '7');
  ShowAgain();
  EXPECT_TRUE(page->Txt_gm111[0]->isHidden());
}

// ---- Slab self-weight grid ----------------------------------------------------------------------

struct SlabWeightTest : SuperstructurePageTest {
  FlexGrid* grid() { return page->GridofJijyu; }
  // Types `text` into cell (row, col) and presses Enter; then the editor's
  // loss of focus follows.
  void Enter(int row, int col, const std::string& text) {
    // A text that Enter refuses is still in the editor when the loss of focus comes, so most
    // refusals in this grid give their message twice.
    grid()->setCurrentCell(row, col);
    page->SlabWeightGridOpen(0);
    page->Txt_gm100->SetText(text);
    int key = 13;
    page->SlabWeightEditorKeyPress(key);
    page->SlabWeightEditorLostFocus();
  }
  // Writes straight into the grid, past the editor's rules, with rising positions: row 1 is at
  // 0.25 and row 14 at 3.50.
  void Fill(int rows) {
    for (int r = 1; r <= rows; ++r) {
      grid()->SetTextMatrix(r, 1, QString::number(r * 0.25, 'f', 2));
      grid()->SetTextMatrix(r, 2, "10.00");
    }
  }
};

TEST_F(SlabWeightTest, TheRules) {
  Direction(3);  // bound: the block width of page 1, 10.000
  // Row 1 is still empty, so row 2 may not be filled. This refusal closes the editor at once, and
  // the loss of focus has nothing left to refuse.
  Enter(2, 1, "3");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"上から詰めて入力して下さい"}));  // shown once
  EXPECT_TRUE(page->Txt_gm100->isHidden());
  EXPECT_EQ(grid()->TextMatrix(2, 1), "");
  Enter(1, 1, "5");
  EXPECT_EQ(grid()->TextMatrix(1, 1), "5.00");
  // 4 lies below the 5 of row 1 and breaks the rising order, once on Enter and once on leaving.
  Enter(2, 1, "4");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"範囲上限が昇順になるようにデータを入力して下さい",
                                                  "範囲上限が昇順になるようにデータを入力して下さい"}));
  // The refused text is still in the editor. Emptying it before leaving ends the edit without
  // another message, so the next case starts clean.
  page->Txt_gm100->SetText("");
  page->SlabWeightEditorLostFocus();
  // The bound itself is excluded: 10 is above the 5 of row 1, so the order is kept, but it equals
  // the block width.
  Enter(2, 1, "10");
  EXPECT_EQ(Messages().front(), "ブロック幅以上の値は入力しないで下さい");
  page->Txt_gm100->SetText("");
  page->SlabWeightEditorLostFocus();
  Enter(1, 1, "10");  // row 1 is not bounded
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(grid()->TextMatrix(1, 1), "10.00");
  Enter(1, 2, "8");
  Enter(1, 2, "-1");
  EXPECT_EQ(Messages().front(), "自重は0．000以上の値を入力して下さい");
  EXPECT_EQ(grid()->TextMatrix(1, 2), "8.00");
  // After the refusal the cell still holds 8.00; giving the editor that value again lets it close.
  page->Txt_gm100->SetText("8");
  page->SlabWeightEditorLostFocus();

  Direction(2);  // bound: the block length, 15.000
  // Row 1 needs a value below 15 first. Without it the rule about gaps would answer, and not the
  // bound under test.
  Enter(1, 1, "1");
  Enter(2, 1, "15");
  EXPECT_EQ(Messages().front(), "ブロック延長以上の値は入力しないで下さい");
}

TEST_F(SlabWeightTest, GrowthAndTheLastRow) {
  // The rows above have to be filled before row 15 may be entered. Enter in its second column then
  // adds row 16, 17 rows with the heading, and the cursor goes to the start of the new row.
  Fill(14);
  Enter(15, 2, "5");
  EXPECT_EQ(grid()->Rows(), 17);
  EXPECT_EQ(grid()->width(), ToPixels(2576));
  EXPECT_EQ(grid()->Row(), 16);
  EXPECT_EQ(grid()->Col(), 1);
  // At 30 points and a heading the grid no longer grows; Enter in the last cell goes back to the
  // first one.
  grid()->SetRows(31);
  Fill(30);
  Enter(30, 2, "5");
  EXPECT_EQ(grid()->Rows(), 31);
  EXPECT_EQ(grid()->Row(), 1);
  EXPECT_EQ(grid()->Col(), 1);
}

TEST_F(SlabWeightTest, DeletingTheLastRowIsAChange) {
  Direction(3);
  // Direction 3 uses profile 1. Its points are counted from 1, in step with the grid rows.
  SlabWeightProfile& record = Data().SlabSelfWeight[1];
  record.PointCount = 1;
  record.Position[1] = 2.0;
  record.Load[1] = 12.0;
  ShowAgain();
  EXPECT_EQ(grid()->TextMatrix(1, 1), "2.00");
  grid()->setCurrentCell(1, 1);
  page->SlabWeightGridOpen(0);
  // Both cells are emptied by leaving the editor, without Enter. The record then has one point and
  // the grid none, a difference the comparison has to notice although no row is left to compare.
  page->Txt_gm100->SetText("");
  page->SlabWeightEditorLostFocus();
  grid()->setCurrentCell(1, 2);
  page->SlabWeightGridOpen(0);
  page->Txt_gm100->SetText("");
  page->SlabWeightEditorLostFocus();
  EXPECT_EQ(record.PointCount, 1);  // the figure drew without touching the data
  EXPECT_TRUE(Commit());
  EXPECT_EQ(record.PointCount, 0);
}

TEST_F(SlabWeightTest, AFiftyPointRecordRoundTrips) {
  Direction(3);
  SlabWeightProfile& record = Data().SlabSelfWeight[1];
  // Clearing the record first removes leftovers from the template, so that the comparison of whole
  // records at the end is exact.
  record = {};
  record.PointCount = 50;
  for (int k = 1; k <= 50; ++k) {
    record.Position[static_cast<std::size_t>(k)] = 0.25 * k;
    record.Load[static_cast<std::size_t>(k)] = 10.0 + k;
  }
  const SlabWeightProfile before = record;
  ShowAgain();
  // Adding rows with Enter ends at 30 points, but a record that already holds more must be shown
  // in full, here 50 rows and the heading. Otherwise the commit would cut it off.
  EXPECT_EQ(grid()->Rows(), 51);
  EXPECT_EQ(grid()->width(), ToPixels(2576));
  EXPECT_FALSE(Commit());
  EXPECT_EQ(record, before);
}

TEST_F(SlabWeightTest, StoreAndCompaction) {
  Direction(3);
  // Row 2 has no load and row 3 is empty, with a further point in row 4. The store ends at the
  // empty row, so it counts 2 points and takes the missing load as 0.
  grid()->SetTextMatrix(1, 1, "0.00");
  grid()->SetTextMatrix(1, 2, "12.00");
  grid()->SetTextMatrix(2, 1, "5.00");
  grid()->SetTextMatrix(4, 1, "9.00");
  grid()->SetTextMatrix(4, 2, "14.00");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Data().SlabSelfWeight[1].PointCount, 2);
  EXPECT_EQ(Data().SlabSelfWeight[1].Load[2], 0.0);
  // An edit through the editor closes the gap: row 2 stays because it still has a position, and
  // row 4 moves up to row 3.
  Enter(2, 2, "");
  EXPECT_EQ(grid()->TextMatrix(3, 1), "9.00");
  EXPECT_EQ(grid()->TextMatrix(3, 2), "14.00");
}

// ---- Bar-count grids ----------------------------------------------------------------------------

TEST_F(SuperstructurePageTest, BarCountEditor) {
  FlexGrid* grid = page->GridofTkNum[0];
  TextBox* editor = page->Txt_gm110[0];
  auto enter = [&](int row, const std::string& text) {
    grid->setCurrentCell(row, 1);
    page->RebarGridOpen(0, 0);
    editor->SetText(text);
    int key = 13;
    page->RebarEditorKeyPress(0, key);
    page->RebarEditorLostFocus(0);
  };
  // Refused on Enter: the editor shows the cell's value again, which the
  // loss of focus then keeps; one message names the field and its range.
  const std::string before = grid->TextMatrix(1, 1);
  // Zero is outside the range, whose lower end is excluded, and 201 is one above its upper end.
  // Four refused entries give four messages, since the loss of focus finds the old value back in
  // the editor and has no complaint.
  enter(1, "0");
  EXPECT_EQ(grid->TextMatrix(1, 1), before);
  enter(1, "-3");
  enter(1, "201");
  enter(1, "2.6");  // a layer holds whole bars
  EXPECT_EQ(grid->TextMatrix(1, 1), before);
  EXPECT_EQ(Messages(), (std::vector<std::string>(4, "主鉄筋の本数は 0 を超え 200 本 以下の範囲で入力して下さい")));
  enter(1, "3");
  EXPECT_EQ(grid->TextMatrix(1, 1), "3");
  // Rows 1 to 3 now hold 3, 5 and 4, so three layers are shown, and Enter in the third row has
  // taken the cursor back to the first.
  enter(2, "5");
  enter(3, "4");
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(page->ShownLayerCounts[0], 3);

  // An emptied count asks before the layer goes, No by default: a slip of
  // BackSpace (which opens the editor empty) and Enter keep the bars.
  grid->setCurrentCell(1, 1);
  page->RebarGridOpen(0, 8);
  EXPECT_EQ(editor->Text(), "");
  int enterKey = 13;
  // The answer is queued before the handler runs, because the question is asked and answered
  // inside that call.
  messages.answers.push_back(MessageAnswer::No);
  page->RebarEditorKeyPress(0, enterKey);
  EXPECT_EQ(editor->Text(), "3");
  // Leaving an emptied editor asks the same question again. With No the cell keeps its 3,
  // whichever way the editor was left.
  editor->SetText("");
  messages.answers.push_back(MessageAnswer::No);
  page->RebarEditorLostFocus(0);
  EXPECT_EQ(grid->TextMatrix(1, 1), "3");
  EXPECT_EQ(page->ShownLayerCounts[0], 3);
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const auto& asked : messages.shown) {
    EXPECT_EQ(asked.text, "上側 1段目の鉄筋（3本）を削除します。\rよろしいですか？");
    EXPECT_EQ(asked.title, "データの削除");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, MessageAnswer::No);
  }
  messages.shown.clear();

  RecordingCanvas log(1, 1);
  page->Pic_bm2[7]->SetRecorder(&log);
  page->ShownLayerCounts[1] = 1;
  messages.answers.push_back(MessageAnswer::Yes);
  // With Yes the first layer goes and the others move up: 3, 5, 4 becomes 5, 4. The labels in
  // column 0 are numbered anew, and that of the third row disappears.
  enter(1, "");
  page->Pic_bm2[7]->SetRecorder(nullptr);
  EXPECT_EQ(grid->TextMatrix(1, 0), "1");
  EXPECT_EQ(grid->TextMatrix(2, 0), "2");
  EXPECT_EQ(grid->TextMatrix(3, 0), "");
  EXPECT_EQ(grid->TextMatrix(1, 1), "5");
  EXPECT_EQ(grid->TextMatrix(2, 1), "4");
  EXPECT_EQ(page->ShownLayerCounts[0], 2);
  // Redrawn with two upper layers and the lower count.
  int upper = 0, lower = 0;
  // Bars above the middle of the picture, half of 2715, belong to the upper side. Two upper layers
  // against one lower give 22 ellipses against 11, that is 11 for each layer.
  for (const DrawRecord& r : log.Of(DrawRecord::Kind::Ellipse)) {
    const double y = r.a.y() - 2715.0 / 2;
    if (y < 0) ++upper;
    if (y > 0) ++lower;
  }
  EXPECT_EQ(upper, 22);
  EXPECT_EQ(lower, 11);

  // The store counts layers down to the first empty row. The 2 in row 3 lies behind a gap, so the
  // layer count is 1.
  grid->SetTextMatrix(1, 1, "3");
  grid->SetTextMatrix(2, 1, "");
  grid->SetTextMatrix(3, 1, "2");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Sup().Beams[static_cast<std::size_t>(page->CheckDirection())].LayerCount[0], 1);
}

// ---- Layout -------------------------------------------------------------------------------------

// Box 15 and the two stirrup angles lie below the visible part of their
// frames, with their labels.
bool BelowTheFrame(const QWidget* w, const QWidget* parent) {
  // The frame is known by its object name, which carries the index. The limits are twips from the
  // top of the frame; a control starting at or below them is left out of the layout check.
  const QString frame = parent->objectName();
  if (frame == "Frm_gm2(4)") return w->y() >= ToPixels(2400);
  if (frame == "Frm_gm2(13)" || frame == "Frm_gm2(14)") return w->y() >= ToPixels(1400);
  return false;
}

// Checks the visible direct children of one parent and then goes down into those that are frames.
// Hidden controls, windows of their own and Qt's internal helper widgets do not count.
void CheckLayout(QWidget* parent, const QString& where) {
  QList<QWidget*> children;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(parent) || BelowTheFrame(w, parent)) continue;
    if (w->objectName().startsWith("qt_")) continue;
    children << w;
  }
  for (QWidget* w : children) {
    // A child's geometry is in its parent's coordinates, so it can be held directly against the
    // parent's own rectangle.
    EXPECT_TRUE(parent->rect().contains(w->geometry()))
        << where.toStdString() << ": " << w->objectName().toStdString() << " outside its frame";
    if (qobject_cast<Frame*>(w)) CheckLayout(w, where + "/" + w->objectName());
  }
  // The inner loop starts behind the outer one, so each pair is compared once and no control with
  // itself.
  for (int i = 0; i < children.size(); ++i)
    for (int j = i + 1; j < children.size(); ++j) {
      const QString a = children[i]->objectName();
      const QString b = children[j]->objectName();
      if (a.startsWith("Pic_bm2") && b.startsWith("Pic_bm2")) continue;  // stacked in one place
      EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
          << where.toStdString() << ": " << a.toStdString() << " overlaps " << b.toStdString();
    }
}

TEST_F(SuperstructurePageTest, NoVisibleControlsOverlapAndAllStayInTheirFrames) {
  window->PageSelector(1);
  conditions->Op_gm0[11]->SetValue(true);  // the self-weight frame shown
  window->PageSelector(2);
  // Sizes are only final once the window is shown and the pending events have run; measured
  // earlier, the frames could still have their old geometry. The same holds after each change of
  // tab.
  window->show();
  window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  QApplication::processEvents();
  for (int s = 0; s < 2; ++s) {
    window->Container(2)->SetTab(s);
    QApplication::processEvents();
    QWidget* frame = window->SubTabFrame(2, s);
    CheckLayout(frame, QString("Frm_gm02(%1) %2x%3").arg(s).arg(frame->width()).arg(frame->height()));
  }
}

// ---- Pictures for the eye, and the time to show the page ----------------------------------------

void Figshots(MainWindow& window, const QString& prefix) {
  TabControl* tabs = window.Container(2);
  window.show();
  window.resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  QApplication::processEvents();
  for (int s = 0; s < 2; ++s) {
    tabs->SetTab(s);
    QApplication::processEvents();
    EXPECT_FALSE(testkit::Figshot(&window, QString("%1_%2").arg(prefix).arg(s + 1)).isEmpty());
  }
  // Back to the first tab, so that the next set of pictures starts from the same state.
  tabs->SetTab(0);
}

TEST_F(SuperstructurePageTest, Figshots) {
  Figshots(*window, "superstructure_template");
  Open("two_vehicles_influence.qdm");
  Figshots(*window, "superstructure_two_vehicles_influence");

  // The slab self-weight grid of an imported-load design, with its profile
  // over the section figure.
  window->PageSelector(1);
  // Option 11 brings up the self-weight frame and option 3 selects the direction whose profile is
  // record 1. Both are set while page 1 is current, so filling the record afterwards and then
  // showing page 2 puts the points into the grid.
  conditions->Op_gm0[11]->SetValue(true);
  conditions->Op_gm0[3]->SetValue(true);
  SlabWeightProfile& record = Data().SlabSelfWeight[1];
  record.PointCount = 3;
  const double points[3][2] = {{0.0, 12.0}, {4.0, 12.0}, {7.5, 18.0}};
  for (int k = 1; k <= 3; ++k) {
    // The record counts its points from 1, the local table from 0.
    record.Position[static_cast<std::size_t>(k)] = points[k - 1][0];
    record.Load[static_cast<std::size_t>(k)] = points[k - 1][1];
  }
  window->PageSelector(2);
  EXPECT_FALSE(page->Frm_gm2[15]->isHidden());
  page->FrameMouseMove(15);
  page->SlabWeightGridClick();
  Figshots(*window, "superstructure_slab_weight");
}

// Showing page 2 fills five grids and draws three figures; it should take
// well under the 100 ms an engineer would notice. The time is printed, not
// asserted: speed goals belong to the benchmark.
TEST_F(SuperstructurePageTest, ShowingThePageIsQuick) {
  const int rounds = 20;
  auto start = std::chrono::steady_clock::now();
  // Each round fills the page anew from the data, since ShowAgain first drops the current page.
  // The printed time is the mean of the 20 rounds.
  for (int i = 0; i < rounds; ++i) ShowAgain();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / rounds;
  std::printf("page 2 shown in %.2f ms\n", ms);
  SUCCEED();
}

}  // namespace
}  // namespace dravik::kelvane::ui

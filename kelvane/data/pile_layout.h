#pragma once
// The pile rows of the pile-layout sub-tab (条件その３) without a window: the
// counts in force, the uniform first layout, the texts of the two position
// grids, the pile records that follow the counts, the rows that share a
// position, and the checks of the in-cell position editor.
//
// How the page binds to it (kelvane/ui/pages/conditions):
// - The page owns one PileLayoutPage for the life of the main window; File
//   New calls ResetPileLayoutPage, Open and Import set PlanRowCounts to 0.
// - LostFocus of a count box Txt_gm02(i) passes both box texts and the block
//   size entered in Txt_gm01 to ApplyPileRowCount, writes boxes[i] back into
//   the box, and then acts on the outcome in this order: close the editor of
//   direction i (closeEditor); enable both grids (gridsEnabled); when laidOut
//   give GridofPile(i) gridRows.size() + 1 rows with gridRows as columns 0
//   and 1, and, when gridWidthAllowance is set, the width 2 × cell width +
//   the allowance; when listsRefilled call FillCorrosionPileList,
//   FillPileRowLists, FillSoilPileLists, FillStudyPositionLists and
//   FillPileHeadSectionList; DrawBlockPlan; RedrawPilePlan when
//   redrawPilePlan; enable sub-tab 条件その４ and the page buttons 2 to 6 as
//   the two flags say. The messages have already been shown through the
//   UserInterface, in their place in the procedure.
// - ShowPage(1) writes StoredCountText into both boxes and calls
//   ApplyLoadedPileLayout, which runs the count procedure for direction 0
//   and then 1 while ProgramState::PileLayoutLoaded is −1 and clears it.
// - The position grids: SetupPileGrids sizes them by PileGridSetupSize with
//   the headers kPileGridHeaders. Click sets the selected row; DblClick and
//   KeyPress open the editor only when CanOpenPileEditor (the text from
//   PileEditorKeyText for a key); GotFocus of the editor places Lbl_gm01 by
//   PileRowLabelPlace. Enter in the editor calls PileEditorEnter, its loss of
//   focus PileEditorLeave (delivered after the Enter handler); the page sets
//   the cells, the selected row, the focus and the drawings as their
//   outcome says.
//
// Direction i: 0 = rows counted along the block length (positions in
// PierDimensions::PileSpacingPar), 1 = across the block width
// (PileSpacingPerp). The position arrays hold cumulative positions from the
// block edge: element 0 is 0, 1..n the rows, n + 1 the block dimension.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/number_field.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane {

// The count box and the store take at most this many rows a direction.
inline constexpr int kMaxPileRows = 20;

inline constexpr const char* kPileCountTooLargeMessage = "杭の最大本数は２０本までです";
inline constexpr const char* kSamePositionMessage = "同じ位置に配置することはできません";
inline constexpr const char* kThreeRowsMessage = "３つ以上杭の配置を重複させることは出来ません";

// The page state of the layout; it lives as long as the main window.
struct PileLayoutPage {
  // Rows in force: [0] along the length, [1] across the width; 0 = none.
  std::array<std::int16_t, 2> PlanRowCounts{};
  // The block size (m) the layout was made for; the plan figures draw with it.
  double PlanBlockLength = 0.0;
  double PlanBlockWidth = 0.0;
  // Perpendicular rows whose header records have had their defaults.
  std::int16_t InitialisedPerpRows = 0;
  // [i] = 1 when two rows of direction i stand at one position.
  std::array<std::int16_t, 2> CoincidentRowFlags{};
  // Grid row (1..n) last clicked, opened or moved to.
  std::int16_t SelectedPileRowPar = 1;
  std::int16_t SelectedPileRowPerp = 1;
};

// File New: no rows, no block, the first rows selected.
void ResetPileLayoutPage(PileLayoutPage& page);

std::int16_t& SelectedPileRow(PileLayoutPage& page, int direction);

// The position array, the copy of it last written or read, and the stored
// count of a direction.
std::vector<double>& PilePositions(PierDimensions& pier, int direction);
const std::vector<double>& PilePositions(const PierDimensions& pier, int direction);
const std::vector<double>& SavedPilePositions(const PierDimensions& pier, int direction);
std::int16_t& StoredPileRows(PierDimensions& pier, int direction);

// "#0" of a stored count, as ShowPage writes it into a count box.
std::string StoredCountText(std::int16_t count);

// The field of count box `direction`: a whole number of rows, 1 to 20.
NumberField PileCountField(int direction);

// ---- Position grids -------------------------------------------------------

inline constexpr std::array<const char*, 2> kPileGridHeaders = {"杭列", "列間隔"};

struct PileGridSize {
  int width = 0;   // twips
  int height = 0;  // twips
};

// The start-up size: two columns and a border, seven rows with the header.
PileGridSize PileGridSetupSize(int cellWidth, int cellHeight);

// The width for n rows: from 7 rows on the vertical scroll bar takes 270
// twips more.
int PileGridWidthAllowance(int rowCount);

// Column 0 and 1 of one grid row.
struct PileGridRowText {
  std::string row;      // "3列目"
  std::string spacing;  // position less the previous one, "#0.000"
};

// "k列目".
std::string PileRowCaption(int row);

// Rows 1..n of a grid (element 0 is row 1). The spacing of row 1 is its
// distance from the block edge.
std::vector<PileGridRowText> PileGridTexts(const std::vector<double>& positions, int rowCount);

// ---- Count procedure ------------------------------------------------------

// What the window does after a count box was left; see the note at the top.
struct PileCountOutcome {
  bool applied = false;       // the count was taken (not refused, not 0)
  bool closeEditor = false;   // the in-cell editor of the direction closes, its text dropped
  bool gridsEnabled = false;  // both grids become usable
  bool laidOut = false;       // the grid of the direction is refilled from gridRows
  std::vector<PileGridRowText> gridRows;
  std::optional<int> gridWidthAllowance;  // width = 2 × cell width + this; nothing: unchanged
  bool listsRefilled = false;             // the pile-row lists of the pages are refilled
  bool drawBlockPlan = false;
  bool redrawPilePlan = false;
  bool enableConditionsTab4 = false;  // sub-tab 条件その４
  bool enablePageButtons = false;     // Toolbar2 buttons 2 to 6
};

// The block size in the boxes of Txt_gm01 as the engineer left them.
struct EnteredBlock {
  double length = 0.0;
  double width = 0.0;
};

// The LostFocus procedure of count box `direction`. `countBoxes` are the
// texts of both boxes; the one of `direction` is rewritten as the box must
// show it. A typed count PileCountField refuses is refused with its field's
// words (titled 入力値エラー): the box shows the count in force again and
// nothing else changes. While state.PileLayoutLoaded is −1 it is the loading
// pass: the count and the positions come from the input data (a stored
// count above 20 is laid out as 20, with its own message), and no pile
// record is touched.
PileCountOutcome ApplyPileRowCount(int direction, std::array<std::string, 2>& countBoxes,
                                   const EnteredBlock& entered, ProgramState& state, PileLayoutPage& page,
                                   UserInterface& ui);

// The loading pass of ShowPage(1): while state.PileLayoutLoaded is −1 the
// count procedure for direction 0, then 1, and the flag cleared. Nothing
// happens otherwise (both outcomes not applied).
std::array<PileCountOutcome, 2> ApplyLoadedPileLayout(std::array<std::string, 2>& countBoxes,
                                                      const EnteredBlock& entered, ProgramState& state,
                                                      PileLayoutPage& page, UserInterface& ui);

// Defaults of the perpendicular rows first + 1 .. first + count: their header
// records PileGrid[0][k] count one pile (the other settings of a new row are
// 0, as a new record already holds). Rows beyond the grid are left alone.
void InitNewPileRecords(std::vector<PileGridRow>& grid, int first, int count);

// Both flags from the positions in force: [i] = 1 when rows k and k + 1
// (1 ≤ k < n) of direction i stand at one position.
void RecomputeCoincidentRowFlags(const PierDimensions& pier, PileLayoutPage& page);

// ---- Position editor ------------------------------------------------------

// The editor opens only while its count box holds a text and its direction
// has rows, on a data row of the grid.
bool CanOpenPileEditor(const std::string& countBoxText, const PileLayoutPage& page, int direction, int gridRow);

// The editor's text when a key opens it: a digit or a full stop gives that
// character, Enter the spacing shown in the selected row, any other key "".
std::string PileEditorKeyText(int keyCode, const std::string& selectedSpacingText);

// The result of checking a spacing typed for one row.
struct PileSpacingCheck {
  bool accepted = false;
  // After a refusal: the text the editor shows; nothing leaves the typed text.
  std::optional<std::string> editorText;
  // After a commit: cell (r, 1) and, below the last row, cell (r + 1, 1).
  std::string cellText;
  std::optional<std::string> nextCellText;
};

// Checks spacing `value` for row `row` (1..n) of `direction` against the
// range and the rules on rows that share a position, and commits it: row
// `row` moves to its previous row's position + value, the other rows stay.
// A refusal shows its message and changes no position.
PileSpacingCheck CheckPileSpacing(int direction, int row, double value, PierDimensions& pier,
                                  PileLayoutPage& page, UserInterface& ui);

// What the window does after Enter or the loss of focus in the editor.
struct PileEditorOutcome {
  bool committed = false;
  PileSpacingCheck check;        // the cells to set after a commit
  bool selectAll = false;        // the editor's whole text is selected
  bool focusEditor = false;      // the focus goes back into the editor
  bool focusGrid = false;        // the grid takes the focus (at the selected row)
  bool closeEditor = false;      // hidden and disabled
  bool hideLabel = false;        // Lbl_gm01
  bool redraw = false;           // DrawBlockPlan, then RedrawPilePlanAfterEdit
  bool refillStudyLists = false; // FillStudyPositionLists
};

// Enter in the editor of `direction` with its text. A commit moves the
// selected row to the next row, or back to row 1 after the last, and sets
// `enterCommitted` to 10.
PileEditorOutcome PileEditorEnter(int direction, const std::string& text, PierDimensions& pier,
                                  PileLayoutPage& page, std::int16_t& enterCommitted, UserInterface& ui);

// The editor of `direction` loses the focus. After an Enter commit
// (`enterCommitted` 10) the value is not checked again. A refusal keeps the
// editor open: direction 0 takes the focus back, direction 1 leaves it where
// the engineer moved it.
PileEditorOutcome PileEditorLeave(int direction, const std::string& text, PierDimensions& pier,
                                  PileLayoutPage& page, std::int16_t& enterCommitted, UserInterface& ui);

// ---- Row label of the plan ------------------------------------------------

// The plan frame as the plan drawing last computed it: twips per metre and
// the picture position of the block corner.
struct PilePlanFrame {
  double scale = 0.0;
  double left = 0.0;
  double top = 0.0;
};

struct LabelPlace {
  double left = 0.0;
  double top = 0.0;
};

// The label's font size in points; its line height is 20 × this.
inline constexpr double kPileRowLabelFontSize = 9.0;

// Top-left corner of Lbl_gm01 naming row `row` of `direction` with
// `caption`: a direction-1 row is named centred below the plan's last
// parallel row, a direction-0 row to the left of the first perpendicular
// row. The width is estimated as the caption's characters × the line height.
LabelPlace PileRowLabelPlace(int direction, int row, const std::string& caption, const PilePlanFrame& frame,
                             const PierDimensions& pier, const PileLayoutPage& page);

}  // namespace dravik::kelvane

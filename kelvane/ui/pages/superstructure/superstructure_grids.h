#pragma once
// The five grids of page 2 as tables of cell texts: what they show and
// store, the compaction after each edit, and what their in-cell editors
// accept, write and where they move the cursor. Nothing here touches a
// widget: the page copies a grid into a table, runs these and writes the
// cells back.
//
// - The shape grids GridofJbkSun(0)/(1): a and b (g and h) of each beam line,
//   one row per counted beam line, at most 21.
// - The slab self-weight grid GridofJijyu: change points (position m,
//   weight kN/m²) of the record of the study direction; up to 30 rows by
//   typing, up to 50 from a file.
// - The bar-count grids GridofTkNum(0)/(1): the bars of up to 3 layers of the
//   upper and the lower face of the beams of the study direction.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/slab_self_weight.h"
#include "kelvane/data/superstructure.h"
#include "kelvane/data/input_fields.h"
#include "kelvane/data/numeric_text.h"

namespace dravik::kelvane::ui {

// Row 0 is the header row, column 0 the fixed column: the same index space
// as the grid's TextMatrix.
using CellTable = std::vector<std::vector<std::string>>;
CellTable EmptyTable(int rows, int cols);

struct GridCell {
  int row = 1;
  int col = 1;
  bool operator==(const GridCell&) const = default;
};

// ---- Shape grids --------------------------------------------------------------

inline constexpr int kShapeRows = 21;  // beam lines the shape arrays hold

// The data rows shown and stored for a beam-line count.
int ShapeRowCount(int beamLines);
// 3070 twips with more than 5 data rows (room for the scroll bar), else 2800.
int ShapeGridWidth(int beamLines);
// Rows 0..n with the line numbers and a, b formatted "#0.000".
CellTable ShowShapeRows(int beamLines, const std::array<double, 21>& first, const std::array<double, 21>& second,
                        const std::array<std::string, 2>& headers);
// The numeric value of each cell of rows 1..n (an empty cell is 0).
void StoreShapeRows(const CellTable& table, int beamLines, std::array<double, 21>& first,
                    std::array<double, 21>& second);
// True when a cell of rows 1..n differs from what the store would keep.
bool ShapeRowsDiffer(const CellTable& table, int beamLines, const std::array<double, 21>& first,
                     const std::array<double, 21>& second);
// The field of column `col` (1 width, 2 depth) of shape grid `grid` (0 the
// beams parallel to the face line, a and b; 1 the perpendicular, g and h).
const InputField& ShapeField(int grid, int col);
// The refusal of a typed text, the same on Enter and on leaving.
std::optional<std::string> ShapeEntryRefusal(const std::string& text, const InputField& field);
// What an accepted text writes: "###0.000", or empty.
std::string ShapeCellText(const std::string& text);
// The cell Enter moves to: a, b of each row, from the last b to row 1's a.
GridCell NextShapeCell(GridCell at, int rows);

// ---- Slab self-weight grid ------------------------------------------------------

inline constexpr int kSlabWeightStartRows = 16;   // header and 15 rows
inline constexpr int kSlabWeightTypedRows = 31;   // Enter adds rows up to this
inline constexpr int kSlabWeightMaxPoints = 50;   // the record's entries 1..50
inline constexpr int kSlabWeightNarrow = 2306;
inline constexpr int kSlabWeightWide = 2576;      // with the scroll bar
inline constexpr const char* kFillFromTopMessage = "上から詰めて入力して下さい";
inline constexpr const char* kAscendingMessage = "範囲上限が昇順になるようにデータを入力して下さい";
inline constexpr const char* kBlockWidthMessage = "ブロック幅以上の値は入力しないで下さい";
inline constexpr const char* kBlockLengthMessage = "ブロック延長以上の値は入力しないで下さい";
inline constexpr const char* kNegativeWeightMessage = "自重は0．000以上の値を入力して下さい";

struct SlabWeightShown {
  CellTable table;  // rows × 3
  int width = kSlabWeightNarrow;
};
// The grid for a record: 16 rows, or one per point and the header when the
// record has more than 15 points (wide). A count past the record's 50 shows 50.
SlabWeightShown ShowSlabWeightRows(const SlabWeightProfile& profile);
// The number of leading rows with a position.
int SlabWeightRowCount(const CellTable& table);
// The record as the store keeps it: the leading rows with a position (at
// most 50), an empty weight 0, and the closing point at the block's end
// carrying the last weight while the record has an entry for it.
SlabWeightProfile StoredSlabWeight(const CellTable& table, const SlabWeightProfile& before, double blockEnd);
// Closes the gaps: every row up to the last row with any text whose two
// cells are empty is removed, the rows below moving up.
void CommitSlabWeightCell(CellTable& table);

// What an edit of the self-weight editor does.
struct SlabWeightEdit {
  std::optional<std::string> message;  // a refusal; the cell keeps its text
  // The refusals of a rule leave the editor's whole text selected, ready to
  // be typed over; a text that is no number is left as it was typed.
  bool selectText = false;
  bool hideEditor = false;             // after "上から詰めて入力して下さい"
  bool write = false;
  std::string cellText;                // the text written into the cell
};
struct SlabWeightContext {
  int direction = 1;          // 1 法線直角方向 (bound: block width), 2 法線平行方向 (length)
  std::string boundText;      // Txt_gm01(1) or (0) of page 1 as shown
};
// Enter (`enter`) or the loss of focus in cell `at` of `table`. A weight below
// 0 is refused before anything is written.
SlabWeightEdit EditSlabWeight(const CellTable& table, GridCell at, const std::string& text,
                              const SlabWeightContext& context, bool enter);
// The cursor after an Enter commit in `at`; `rows` grows by one while the
// grid has fewer than 31 rows.
struct SlabWeightMove {
  GridCell cursor;
  bool addRow = false;
};
SlabWeightMove NextSlabWeightCell(GridCell at, int rows);

// ---- Bar-count grids ------------------------------------------------------------

inline constexpr int kBarLayers = 3;

// Column 1 of rows 1..3 for face `side` of `beam`; column 0 left empty.
CellTable ShowRebarCountRows(const BeamSpec& beam, int side);
// The leading filled rows of column 1.
int RebarLayerCount(const CellTable& table);
void StoreRebarCountRows(const CellTable& table, BeamSpec& beam, int side);
bool RebarCountRowsDiffer(const CellTable& table, const BeamSpec& beam, int side);
std::optional<std::string> RebarEntryRefusal(const std::string& text);
// The question an emptied count of a layer that holds bars asks before the
// layer is taken out, and its title: a slip of a key must not remove
// reinforcement unasked.
std::string RebarLayerRemovalQuestion(int side, int layer, const std::string& bars);
inline constexpr const char* kRebarLayerRemovalTitle = "データの削除";
// "#0" (a whole number), or empty.
std::string RebarCellText(const std::string& text);
// Row r + 1, from row 3 back to row 1.
int NextRebarRow(int row);
// Moves the filled layers up over the empty ones and numbers them in
// column 0.
void CompactRebarCountGrid(CellTable& table);

}  // namespace dravik::kelvane::ui

/*
 * Turns the shape, slab self-weight and bar-count records into tables of cell text and back, and
 * decides whether a typed entry may stand in its cell. Row 0 is the header and column 0 is kept
 * for row labels, so row i is entry i - 1 of the shape and bar arrays but entry i of the slab
 * profile. An editor asks for a refusal first, writes the formatted text, then takes the next
 * cursor position. The slab and bar row counts stop at the first empty cell, so gaps must be
 * compacted before a table is stored.
 */
#include "kelvane/ui/pages/superstructure/superstructure_grids.h"

#include <algorithm>

#include "kelvane/data/input_fields.h"
#include "kelvane/data/number_field.h"
#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/bound_section.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// A position outside the table reads as empty, which lets the loops below look one row past the
// end. The fallback string is static because the result is a reference.
const std::string& Cell(const CellTable& table, int row, int col) {
  static const std::string empty;
  if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return empty;
  const auto& cells = table[static_cast<std::size_t>(row)];
  if (col < 0 || static_cast<std::size_t>(col) >= cells.size()) return empty;
  return cells[static_cast<std::size_t>(col)];
}

// Unlike Cell this checks no range: the row and column must exist.
std::string& CellRef(CellTable& table, int row, int col) {
  return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

int Rows(const CellTable& table) { return static_cast<int>(table.size()); }

}  // namespace

CellTable EmptyTable(int rows, int cols) {
  return CellTable(static_cast<std::size_t>(std::max(rows, 0)), std::vector<std::string>(static_cast<std::size_t>(cols)));
}

// ---- Shape grids ----------------------------------------------------------------

int ShapeRowCount(int beamLines) { return std::clamp(beamLines, 0, kShapeRows); }

int ShapeGridWidth(int beamLines) { return beamLines > 5 ? 3070 : 2800; }

// Three beam lines give four rows, labelled 1 to 3 below the header. A count of 0 or less leaves
// the header alone, and ShapeGridOpen then opens no editor.
CellTable ShowShapeRows(int beamLines, const std::array<double, 21>& first, const std::array<double, 21>& second,
                        const std::array<std::string, 2>& headers) {
  const int n = ShapeRowCount(beamLines);
  CellTable table = EmptyTable(n + 1, 3);
  table[0] = {"", headers[0], headers[1]};
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    table[static_cast<std::size_t>(i)] = {std::to_string(i), platform::FormatNumber(first[k], "#0.000"),
                                          platform::FormatNumber(second[k], "#0.000")};
  }
  return table;
}

void StoreShapeRows(const CellTable& table, int beamLines, std::array<double, 21>& first,
                    std::array<double, 21>& second) {
  // The smaller count wins, so a table shorter than the beam lines is not read past its end;
  // entries beyond n keep their values.
  const int n = std::min(ShapeRowCount(beamLines), Rows(table) - 1);
  // A cell that still shows what ShowShapeRows wrote keeps the stored value.
  for (int i = 1; i <= n; ++i) {
    double& a = first[static_cast<std::size_t>(i - 1)];
    double& b = second[static_cast<std::size_t>(i - 1)];
    // The format has to match the one ShowShapeRows used: 1.23456 is shown as 1.235, and only
    // against that same text can an untouched cell be recognised and its further digits kept.
    a = EditedNumberValue(a, Cell(table, i, 1), "#0.000");
    b = EditedNumberValue(b, Cell(table, i, 2), "#0.000");
  }
}

// Stores into copies and compares those. Exact comparison of doubles works because an untouched
// cell gives back the stored value itself.
bool ShapeRowsDiffer(const CellTable& table, int beamLines, const std::array<double, 21>& first,
                     const std::array<double, 21>& second) {
  std::array<double, 21> a = first, b = second;
  StoreShapeRows(table, beamLines, a, b);
  return a != first || b != second;
}

const InputField& ShapeField(int grid, int col) {
  if (grid == 0) return col == 1 ? fields::DimA : fields::DimB;
  return col == 1 ? fields::DimG : fields::DimH;
}

// The shape editors pass over this refusal when both the text and the cell are empty.
std::optional<std::string> ShapeEntryRefusal(const std::string& text, const InputField& field) {
  // Every beam line has its width and depth: an emptied cell would be
  // stored as 0. "###0.000" in a field of 11 characters of the file.
  return NumberRefusal(field.Shown("###0.000"), text);
}

std::string ShapeCellText(const std::string& text) {
  if (text.empty()) return {};
  return platform::FormatNumber(NumberBoxValue(text), "###0.000");
}

// Moves across columns 1 and 2, then down. With rows = 4, header included, (1,2) leads to (2,1)
// and (3,2) wraps to (1,1). At least one data row must exist.
GridCell NextShapeCell(GridCell at, int rows) {
  GridCell next{at.row, at.col + 1};
  if (next.col >= 3) {
    next.col = 1;
    ++next.row;
  }
  if (next.row >= rows) next.row = 1;
  return next;
}

// ---- Slab self-weight grid --------------------------------------------------------

SlabWeightShown ShowSlabWeightRows(const SlabWeightProfile& profile) {
  const int n = std::clamp<int>(profile.PointCount, 0, kSlabWeightMaxPoints);
  SlabWeightShown shown;
  // Up to 15 points share the fixed starting height, so kSlabWeightStartRows must be at least 16
  // for row 15 to exist. From 16 points on the table has exactly n + 1 rows, with no spare row.
  const int rows = n > 15 ? n + 1 : kSlabWeightStartRows;
  shown.width = n > 15 ? kSlabWeightWide : kSlabWeightNarrow;
  shown.table = EmptyTable(rows, 3);
  shown.table[0] = {"", "(m)", "(kN/m2)"};
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    CellRef(shown.table, i, 1) = platform::FormatNumber(profile.Position[k], "#0.00");
    CellRef(shown.table, i, 2) = platform::FormatNumber(profile.Load[k], "#0.00");
  }
  return shown;
}

// Only the position column counts. A row that has a load but no position ends the count, and the
// rows below it are not stored.
int SlabWeightRowCount(const CellTable& table) {
  int n = 0;
  while (n + 1 < Rows(table) && !Cell(table, n + 1, 1).empty()) ++n;
  return n;
}

SlabWeightProfile StoredSlabWeight(const CellTable& table, const SlabWeightProfile& before, double blockEnd) {
  SlabWeightProfile profile = before;
  const int n = std::min(SlabWeightRowCount(table), kSlabWeightMaxPoints);
  profile.PointCount = static_cast<std::int16_t>(n);
  // A cell that still shows what ShowSlabWeightRows wrote keeps the stored
  // value.
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    profile.Position[k] = EditedNumberValue(profile.Position[k], Cell(table, i, 1), "#0.00");
    profile.Load[k] = EditedNumberValue(profile.Load[k], Cell(table, i, 2), "#0.00");
  }
  // A record of 50 points has no entry left for the closing point; the file
  // carries only the points.
  if (n + 1 <= kSlabWeightMaxPoints) {
    // The closing point repeats the last load at the block's end and is not part of PointCount:
    // three points put it in entry 4.
    const auto end = static_cast<std::size_t>(n + 1);
    profile.Position[end] = blockEnd;
    profile.Load[end] = profile.Load[static_cast<std::size_t>(n)];
  }
  return profile;
}

// A row is taken out only when both its cells are empty; a half-filled row stays where it is.
void CommitSlabWeightCell(CellTable& table) {
  auto empty = [&](int row) { return Cell(table, row, 1).empty() && Cell(table, row, 2).empty(); };
  int last = 0;
  for (int row = Rows(table) - 1; row >= 1; --row)
    if (!empty(row)) {
      last = row;
      break;
    }
  // Runs from the bottom up so that the rows below e are already free of gaps when they shift.
  // With A, empty, B, empty, C the gap at 4 closes first, giving A, empty, B, C, then the gap at
  // 2, giving A, B, C.
  for (int e = last; e >= 1; --e) {
    if (!empty(e)) continue;
    for (int k = e; k <= last; ++k)
      for (int col : {1, 2}) CellRef(table, k, col) = k + 1 < Rows(table) ? Cell(table, k + 1, col) : std::string();
  }
}

// The first failing check returns its message, and only an entry that passes them all gets write
// and cellText, so the caller must look at message before using the text.
SlabWeightEdit EditSlabWeight(const CellTable& table, GridCell at, const std::string& text,
                              const SlabWeightContext& context, bool enter) {
  SlabWeightEdit edit;
  const bool empty = text.empty();
  const double value = empty ? 0.0 : NumberBoxValue(text);
  const NumberField column = (at.col == 1 ? fields::SlabWeightPosition : fields::SlabWeightLoad).Shown("##0.000");
  // An emptied row takes the point out (the rows below move up). A text
  // that is no number, or a number above the column's range, is refused
  // naming the field; on Enter a value below it meets the rules below,
  // leaving the editor refuses it as not fitting.
  if (NumberRefusal(RealField("##0.000"), text) || (!empty && value > column.highest) ||
      (!enter && !empty && !column.InRange(value))) {
    edit.message = IsNotANumber(text) ? NotANumberText(column, text) : FieldRefusalText(column);
    return edit;
  }
  if (at.row > 1) {
    // No entry can be accepted here until the row above has a position, so the editor is to be
    // closed rather than left open for a correction.
    if (Cell(table, at.row - 1, 1).empty()) {
      edit.message = kFillFromTopMessage;
      edit.hideEditor = true;
      return edit;
    }
    // Equal positions pass: below 2.00, another 2.00 is accepted and 1.99 is refused.
    if (at.col == 1 && !empty && value < NumberBoxValue(Cell(table, at.row - 1, 1))) {
      edit.message = kAscendingMessage;
      return edit;
    }
    // The bound itself is refused too: with a bound of 10, 9.99 passes and 10 does not.
    if (at.col == 1 && NumberBoxValue(context.boundText) <= value) {
      edit.message = context.direction == 1 ? kBlockWidthMessage : kBlockLengthMessage;
      return edit;
    }
  }
  // A negative weight is refused before it reaches the cell.
  if (at.col == 2 && !empty && value < 0.0) {
    edit.message = kNegativeWeightMessage;
    return edit;
  }
  edit.write = true;
  // An emptied cell must stay empty instead of becoming 0.00, since CommitSlabWeightCell knows a
  // removed point by its empty cells.
  edit.cellText = empty ? std::string() : platform::FormatNumber(value, enter ? "0.00" : "#0.00");
  return edit;
}

SlabWeightMove NextSlabWeightCell(GridCell at, int rows) {
  SlabWeightMove move;
  if (at.col == 1) {
    move.cursor = {at.row, 2};
    return move;
  }
  move.cursor = {at.row + 1, 1};
  if (move.cursor.row >= rows) {
    if (rows < kSlabWeightTypedRows) {
      // The cursor already names the row after the last one, so the caller must append that row
      // before it uses the cursor.
      move.addRow = true;
    } else {
      move.cursor = {1, 1};
    }
  }
  return move;
}

// ---- Bar-count grids ----------------------------------------------------------------

CellTable ShowRebarCountRows(const BeamSpec& beam, int side) {
  CellTable table = EmptyTable(kBarLayers + 1, 2);
  table[0] = {"段", "本数"};
  const auto s = static_cast<std::size_t>(side);
  // The clamp keeps i within the kBarLayers rows made above, whatever count the record holds.
  const int layers = std::clamp<int>(beam.LayerCount[s], 0, kBarLayers);
  for (int i = 1; i <= layers; ++i)
    CellRef(table, i, 1) = platform::FormatNumber(beam.BarsPerLayer[s][static_cast<std::size_t>(i - 1)], "#0");
  return table;
}

// Cells of 4, empty, 2 count as one layer, so CompactRebarCountGrid has to run first for the third
// row to be included.
int RebarLayerCount(const CellTable& table) {
  int n = 0;
  while (n < kBarLayers && n + 1 < Rows(table) && !Cell(table, n + 1, 1).empty()) ++n;
  return n;
}

// Bar counts beyond the new layer count keep their old values, so RebarCountRowsDiffer sees no
// change from them.
void StoreRebarCountRows(const CellTable& table, BeamSpec& beam, int side) {
  const auto s = static_cast<std::size_t>(side);
  const int n = RebarLayerCount(table);
  beam.LayerCount[s] = static_cast<std::int16_t>(n);
  for (int j = 0; j < n; ++j) beam.BarsPerLayer[s][static_cast<std::size_t>(j)] = IntegerBoxValue(Cell(table, j + 1, 1));
}

bool RebarCountRowsDiffer(const CellTable& table, const BeamSpec& beam, int side) {
  BeamSpec stored = beam;
  StoreRebarCountRows(table, stored, side);
  return !(stored == beam);
}

std::optional<std::string> RebarEntryRefusal(const std::string& text) {
  // An emptied row takes the layer out; the rows below move up.
  if (text.empty()) return std::nullopt;
  // A bar count is a 16-bit integer of the file.
  return NumberRefusal(fields::BarCount.ShownInteger("#0"), text);
}

// The text of bars goes in as it stands; RebarLayerRemovalAgreed returns before asking when it is
// empty.
std::string RebarLayerRemovalQuestion(int side, int layer, const std::string& bars) {
  return std::string(side == 0 ? "上側" : "下側") + " " + std::to_string(layer) + "段目の鉄筋（" + bars +
         "本）を削除します。\rよろしいですか？";
}

// Empty stays empty because that is how CompactRebarCountGrid recognises a removed layer; a 0
// would count as one.
std::string RebarCellText(const std::string& text) {
  if (text.empty()) return {};
  return platform::FormatNumber(NumberBoxValue(text), "#0");
}

int NextRebarRow(int row) { return row + 1 >= kBarLayers + 1 ? 1 : row + 1; }

void CompactRebarCountGrid(CellTable& table) {
  const int bottom = Rows(table) - 1;
  int last = 0;
  for (int row = bottom; row >= 1; --row)
    if (!Cell(table, row, 1).empty()) {
      last = row;
      break;
    }
  // Same upward pass as in CommitSlabWeightCell, with the bar count alone deciding whether a row
  // is empty. An empty grid leaves last at 0 and skips it.
  for (int e = last; e >= 1; --e) {
    if (!Cell(table, e, 1).empty()) continue;
    for (int k = e; k <= last; ++k) CellRef(table, k, 1) = k + 1 <= bottom ? Cell(table, k + 1, 1) : std::string();
  }
  // Numbering comes after the shift, so the labels run without gaps and emptied rows lose theirs.
  for (int row = 1; row <= bottom; ++row)
    CellRef(table, row, 0) = Cell(table, row, 1).empty() ? std::string() : std::to_string(row);
}

}  // namespace dravik::kelvane::ui

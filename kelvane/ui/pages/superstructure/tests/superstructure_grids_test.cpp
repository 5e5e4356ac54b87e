// The grids of page 2 as tables of cell texts: what they show and store, the
// compaction after an edit, and what the in-cell editors accept and where
// Enter moves. No widget is made.

#include "kelvane/ui/pages/superstructure/superstructure_grids.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui {
namespace {

// Row 0 stays as the header and column 0 blank, so the first pair lands in row 1 with the position
// in column 1 and the weight in column 2. The total counts the header: pass at most total - 1
// pairs, because the loop writes by index and doesn't grow the table.
CellTable WeightTable(std::vector<std::pair<std::string, std::string>> rows, int total = kSlabWeightStartRows) {
  CellTable table = EmptyTable(total, 3);
  for (std::size_t r = 0; r < rows.size(); ++r) table[r + 1] = {"", rows[r].first, rows[r].second};
  return table;
}

// ---- Shape grids --------------------------------------------------------------------

// Each column names its own letter and range: a, b along the face line,
// g, h across it.
TEST(ShapeGrid, EntriesAndWhatTheyWrite) {
  // Every refusal for h ends in this same text. Input that doesn't parse gets a sentence quoting
  // it put in front, so the two kinds of failure stay distinguishable.
  const std::string kDepthRange = "上部工形状（法線直角方向）hは 0.000〜10.000 m の範囲で入力して下さい";
  // Addresses are compared, so ShapeField has to return a reference to the shared field object; an
  // equal copy would fail here. The first argument picks the grid, the second the 1-based column.
  EXPECT_EQ(&ShapeField(0, 1), &fields::DimA);
  EXPECT_EQ(&ShapeField(0, 2), &fields::DimB);
  EXPECT_EQ(&ShapeField(1, 1), &fields::DimG);
  // A blank is refused while 0 is accepted, so an empty cell can't pass for a zero depth. "1e3"
  // counts as no number although C++ parsing would read it as 1000. Accepted text is rounded to
  // three decimals, 9.3456 becoming 9.346.
  struct Case {
    const char* text;
    std::optional<std::string> refusal;
    const char* written;
  } cases[] = {{"5", std::nullopt, "5.000"},   {"", kDepthRange, ""},      {"0", std::nullopt, "0.000"},
               {"9.3456", std::nullopt, "9.346"}, {"-1", kDepthRange, ""},    {"1a", "「1a」は数値ではありません。" + kDepthRange, ""},
               {"abc", "「abc」は数値ではありません。" + kDepthRange, ""},
               {"1e3", "「1e3」は数値ではありません。" + kDepthRange, ""},   {"50000", kDepthRange, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShapeEntryRefusal(c.text, ShapeField(1, 2)), c.refusal) << c.text;
    if (!c.refusal) {
      EXPECT_EQ(ShapeCellText(c.text), c.written) << c.text;
    }
  }
}

TEST(ShapeGrid, EnterWalksABOfEachRowAndWraps) {
  // Three beam lines: rows 1..3 of a 4-row grid.
  EXPECT_EQ(NextShapeCell({1, 1}, 4), (GridCell{1, 2}));
  EXPECT_EQ(NextShapeCell({1, 2}, 4), (GridCell{2, 1}));
  // The row count includes the header, so in a 4-row grid row 3 is the last and its column 2 leads
  // back to row 1, column 1.
  EXPECT_EQ(NextShapeCell({3, 2}, 4), (GridCell{1, 1}));
  // The step between these two widths is 270, the same amount the slab self-weight grid gains for
  // its scroll bar (2306 to 2576).
  EXPECT_EQ(ShapeGridWidth(6), 3070);
  EXPECT_EQ(ShapeGridWidth(5), 2800);
}

TEST(ShapeGrid, ShowAndStoreTheCountedRows) {
  // The arrays count from 0 and the grid rows from 1: a[0] appears in row 1 and b[1] in row 2.
  std::array<double, 21> a{}, b{};
  a[0] = 0.5;
  b[1] = 1.25;
  CellTable table = ShowShapeRows(2, a, b, {"a (m)", "b (m)"});
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0], (std::vector<std::string>{"", "a (m)", "b (m)"}));
  EXPECT_EQ(table[1], (std::vector<std::string>{"1", "0.500", "0.000"}));
  EXPECT_EQ(table[2], (std::vector<std::string>{"2", "0.000", "1.250"}));
  table[2][1] = "";
  table[1][2] = "2.5";
  // Only b[0] makes the difference here, 0 in the array against 2.5 in the cell. The blanked cell
  // of row 2 reads as 0, which a[1] already holds.
  EXPECT_TRUE(ShapeRowsDiffer(table, 2, a, b));
  StoreShapeRows(table, 2, a, b);
  EXPECT_EQ(a[1], 0.0);
  EXPECT_EQ(b[0], 2.5);
  EXPECT_FALSE(ShapeRowsDiffer(table, 2, a, b));
  // Rows past the count are neither stored nor compared; no count shows
  // more than the 21 rows the arrays hold.
  table.push_back({"3", "9.000", "9.000"});
  EXPECT_FALSE(ShapeRowsDiffer(table, 2, a, b));
  EXPECT_EQ(ShowShapeRows(0, a, b, {"a", "b"}).size(), 1u);
  // 22 is the header plus the 21 array entries, although 30 rows were asked for; a count of 0
  // leaves just the header.
  EXPECT_EQ(ShowShapeRows(30, a, b, {"a", "b"}).size(), 22u);
  StoreShapeRows(EmptyTable(40, 3), 30, a, b);  // stays inside the arrays
}

// ---- Slab self-weight grid ------------------------------------------------------------

// Each rule of the editor with its message, on Enter and on leaving the
// editor. A rule's refusal selects the text to be typed over; a text that is
// no number is left as typed.
TEST(SlabWeightGrid, EditRules) {
  // Row 3 is the first free row here, directly below the position 8.00 that new entries in it are
  // held against.
  const CellTable filled = WeightTable({{"5.00", "10.00"}, {"8.00", "12.00"}});
  // Row 1 is wholly empty and row 2 has only a weight, so entries in row 2 or 3 have an empty row
  // above them.
  const CellTable gap = WeightTable({{"", ""}, {"", "3.00"}});
  // The number is the study direction and decides whether the width or the length message appears;
  // the limit comes as text. The limit itself is already refused: 15 fails against 15.000, 14.5
  // passes.
  const SlabWeightContext width{1, "15.000"};
  const SlabWeightContext length{2, "30.000"};
  const std::string fieldPosition = "床版自重の位置は 0.000〜1000.000 m の範囲で入力して下さい";
  const std::string fieldWeight = "床版自重は 0.000〜1000.000 kN/m2 の範囲で入力して下さい";
  // The table is held by reference, so filled and gap must outlive the cases. An empty message
  // means the edit is accepted, and only then is the written text checked. Where two rules apply,
  // the order matters: a weight of -1 on Enter gets the negative-weight message, not the general
  // range message, while 5000 gets the range one.
  struct Case {
    const char* name;
    const CellTable& table;
    GridCell at;
    const char* text;
    SlabWeightContext context;
    bool enter;
    std::optional<std::string> message;
    const char* written;
  } cases[] = {
      {"below an empty row", gap, {3, 1}, "3", width, true, kFillFromTopMessage, ""},
      {"below an empty row, weight", gap, {2, 2}, "3", width, true, kFillFromTopMessage, ""},
      {"below an empty row, leaving", gap, {3, 1}, "3", width, false, kFillFromTopMessage, ""},
      {"position below the one above", filled, {3, 1}, "7", width, true, kAscendingMessage, ""},
      {"position below the one above, leaving", filled, {3, 1}, "7.99", width, false, kAscendingMessage, ""},
      {"an equal position", filled, {3, 1}, "8", width, true, std::nullopt, "8.00"},
      {"the block width", filled, {3, 1}, "15", width, true, kBlockWidthMessage, ""},
      {"beyond the block width, leaving", filled, {3, 1}, "16", width, false, kBlockWidthMessage, ""},
      {"the block length", filled, {3, 1}, "30", length, true, kBlockLengthMessage, ""},
      {"inside the block", filled, {3, 1}, "29.5", length, true, std::nullopt, "29.50"},
      {"inside the block, leaving", filled, {3, 1}, "14.5", width, false, std::nullopt, "14.50"},
      {"row 1 takes the width", filled, {1, 1}, "15", width, true, std::nullopt, "15.00"},
      {"row 1 takes the length", filled, {1, 1}, "30", length, true, std::nullopt, "30.00"},
      {"row 1 takes a negative position on Enter", filled, {1, 1}, "-2", width, true, std::nullopt, "-2.00"},
      {"a negative weight", filled, {2, 2}, "-1", width, true, kNegativeWeightMessage, ""},
      {"not a number", filled, {1, 2}, "1a", width, true, kBadNumberMessage, ""},
      {"not a number, leaving", filled, {2, 1}, "x", width, false, kBadNumberMessage, ""},
      {"leaving with a negative position", filled, {1, 1}, "-2", width, false, kBadNumberMessage, ""},
      {"leaving with a negative weight", filled, {2, 2}, "-0.5", width, false, kBadNumberMessage, ""},
      {"a load of 5 000 kN/m2", filled, {1, 2}, "5000", width, true, fieldWeight, ""},
      {"a position of 1 500 m in row 1, leaving", filled, {1, 1}, "1500", width, false, fieldPosition, ""},
      {"leaving with a weight", filled, {2, 2}, "7", width, false, std::nullopt, "7.00"},
      {"a weight of 0", filled, {2, 2}, "0", width, true, std::nullopt, "0.00"},
      {"an empty weight", filled, {2, 2}, "", width, true, std::nullopt, ""},
      {"an empty position below the first", filled, {2, 1}, "", width, false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SlabWeightEdit edit = EditSlabWeight(c.table, c.at, c.text, c.context, c.enter);
    EXPECT_EQ(edit.message, c.message) << c.name;
    EXPECT_EQ(edit.write, !c.message) << c.name;
    // Filling from the top is the one refusal that closes the editor, since no other text would
    // make that cell valid. Accepted edits leave the flag false too, because an empty optional
    // doesn't equal the message.
    EXPECT_EQ(edit.hideEditor, c.message == std::optional<std::string>(kFillFromTopMessage)) << c.name;
    // The has_value test must come first: dereferencing the empty optional of an accepted case
    // would be undefined behaviour.
    EXPECT_EQ(edit.selectText, c.message.has_value() && *c.message != kBadNumberMessage) << c.name;
    if (!c.message) {
      EXPECT_EQ(edit.cellText, c.written) << c.name;
    }
  }
}

TEST(SlabWeightGrid, EnterMovesAndGrowsUpToThirtyOneRows) {
  // Rows include the header, so a 16-row grid ends at row 15. Enter there returns row 16, which
  // exists only once the caller has acted on addRow; add the row before moving the cursor. At 31
  // rows, row 30 wraps to row 1 instead.
  struct Case {
    GridCell at;
    int rows;
    GridCell next;
    bool grows;
  } cases[] = {{{3, 1}, 16, {3, 2}, false}, {{3, 2}, 16, {4, 1}, false}, {{15, 2}, 16, {16, 1}, true},
               {{29, 2}, 31, {30, 1}, false}, {{30, 2}, 31, {1, 1}, false}, {{30, 1}, 31, {30, 2}, false}};
  for (const Case& c : cases) {
    SlabWeightMove move = NextSlabWeightCell(c.at, c.rows);
    EXPECT_EQ(move.cursor, c.next) << c.at.row << "," << c.at.col;
    EXPECT_EQ(move.addRow, c.grows) << c.at.row << "," << c.at.col;
  }
}

TEST(SlabWeightGrid, StoreTakesTheLeadingRowsAndCompactionClosesGaps) {
  CellTable table = WeightTable({{"0.00", "12.00"}, {"5.00", ""}, {"", ""}, {"9.00", "14.00"}});
  // Row 2 counts with its position alone and its blank weight is stored as 0. The empty row 3 ends
  // the count, so 9.00 in row 4 is not stored. The closing point goes in at index 3, at 20.0 with
  // the last weight, 0.
  SlabWeightProfile stored = StoredSlabWeight(table, {}, 20.0);
  EXPECT_EQ(stored.PointCount, 2);
  EXPECT_EQ(stored.Position[1], 0.0);
  EXPECT_EQ(stored.Load[1], 12.0);
  EXPECT_EQ(stored.Position[2], 5.0);
  EXPECT_EQ(stored.Load[2], 0.0);
  EXPECT_EQ(stored.Position[3], 20.0);
  EXPECT_EQ(stored.Load[3], 0.0);
  // Compaction removes only rows with both cells blank: row 4 moves up to row 3, while the
  // half-filled row 2 keeps its place and its blank weight. The table keeps its length, so row 15
  // can still be read.
  CommitSlabWeightCell(table);
  EXPECT_EQ(table[2][1], "5.00");
  EXPECT_EQ(table[2][2], "");
  EXPECT_EQ(table[3][1], "9.00");
  EXPECT_EQ(table[3][2], "14.00");
  EXPECT_EQ(table[4][1], "");
  EXPECT_EQ(table[15][1], "");
}

TEST(SlabWeightGrid, TheClosingPointCarriesTheLastWeight) {
  SlabWeightProfile stored = StoredSlabWeight(WeightTable({{"2.00", "10.00"}, {"6.00", "12.00"}}), {}, 15.0);
  EXPECT_EQ(stored.PointCount, 2);
  EXPECT_EQ(stored.Position[3], 15.0);
  EXPECT_EQ(stored.Load[3], 12.0);
  SlabWeightProfile before;
  before.Load[0] = 0.0;
  SlabWeightProfile none = StoredSlabWeight(WeightTable({}), before, 15.0);
  EXPECT_EQ(none.PointCount, 0);
  // The closing point sits at PointCount + 1, which is index 1 when no rows are filled.
  EXPECT_EQ(none.Position[1], 15.0);
}

TEST(SlabWeightGrid, FiftyPointsRoundTripWithinTheRecord) {
  SlabWeightProfile full;
  full.PointCount = 50;
  // Quarter steps and whole loads survive the two-decimal cell texts exactly, so the records can
  // be compared for equality after the round trip.
  for (int k = 1; k <= 50; ++k) {
    full.Position[static_cast<std::size_t>(k)] = 0.25 * k;
    full.Load[static_cast<std::size_t>(k)] = 10.0 + k;
  }
  SlabWeightShown shown = ShowSlabWeightRows(full);
  // 51 rows are the header and 50 points.
  EXPECT_EQ(shown.table.size(), 51u);
  EXPECT_EQ(shown.width, kSlabWeightWide);
  SlabWeightProfile back = StoredSlabWeight(shown.table, full, 99.0);
  // A closing point would need index 51, so the block end of 99.0 must not show up anywhere in the
  // result.
  EXPECT_EQ(back, full);  // no entry left for the closing point
  // A grid with more rows than the record holds stores 50.
  CellTable longer = shown.table;
  longer.push_back({"", "13.00", "1.00"});
  EXPECT_EQ(StoredSlabWeight(longer, full, 99.0).PointCount, 50);
  // A count beyond the record shows its 50 points.
  full.PointCount = 60;
  EXPECT_EQ(ShowSlabWeightRows(full).table.size(), 51u);
  // Twenty points show in 21 rows, wide.
  full.PointCount = 20;
  EXPECT_EQ(ShowSlabWeightRows(full).table.size(), 21u);
  full.PointCount = 3;
  // Three points need only 4 rows, but the grid never starts with fewer than 16, and at that size
  // it stays narrow.
  EXPECT_EQ(ShowSlabWeightRows(full).table.size(), 16u);
  EXPECT_EQ(ShowSlabWeightRows(full).width, kSlabWeightNarrow);
}

// ---- Bar-count grids ---------------------------------------------------------------------

TEST(RebarCountGrid, EntriesAndEnter) {
  // Unlike the shape grids, a blank is accepted here, as it means no layer. Only whole counts
  // pass: 2.6 is refused with the plain range text, while 3.0 is accepted and written as 3.
  const std::string kCountRange = "主鉄筋の本数は 0 を超え 200 本 以下の範囲で入力して下さい";
  struct Case {
    const char* text;
    std::optional<std::string> refusal;
    const char* written;
  } cases[] = {{"0", kCountRange, ""},      {"-3", kCountRange, ""},    {"a", "「a」は数値ではありません。" + kCountRange, ""},
               {"2.6", kCountRange, ""},    {"12", std::nullopt, "12"}, {"", std::nullopt, ""},
               {"3.0", std::nullopt, "3"},
               {"201", kCountRange, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(RebarEntryRefusal(c.text), c.refusal) << c.text;
    if (!c.refusal) {
      EXPECT_EQ(RebarCellText(c.text), c.written) << c.text;
    }
  }
  EXPECT_EQ(NextRebarRow(1), 2);
  // The grid has three layer rows and one editable column, so Enter just steps down and wraps
  // after row 3.
  EXPECT_EQ(NextRebarRow(3), 1);
}

TEST(RebarCountGrid, CompactionNumbersTheLayers) {
  // Layer 1 is blank, so 6 and 4 move up one row. The numbers are rewritten by position rather
  // than moved with the counts, and the vacated row 3 loses its number too.
  CellTable table = {{"段", "本数"}, {"1", ""}, {"2", "6"}, {"3", "4"}};
  CompactRebarCountGrid(table);
  EXPECT_EQ(table[1], (std::vector<std::string>{"1", "6"}));
  EXPECT_EQ(table[2], (std::vector<std::string>{"2", "4"}));
  EXPECT_EQ(table[3], (std::vector<std::string>{"", ""}));
  EXPECT_EQ(RebarLayerCount(table), 2);

  CellTable gap = {{"段", "本数"}, {"", "3"}, {"", ""}, {"", "2"}};
  BeamSpec beam;
  // Storing stops at the first blank row, so the 2 in row 3 is left out and one layer is stored.
  // Compaction has to run before the store if a count below a gap is to be kept. Table row 1 goes
  // to layer index 0.
  StoreRebarCountRows(gap, beam, 1);
  EXPECT_EQ(beam.LayerCount[1], 1);
  EXPECT_EQ(beam.BarsPerLayer[1][0], 3);
  CompactRebarCountGrid(gap);
  EXPECT_EQ(gap[1], (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(gap[2], (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(gap[3], (std::vector<std::string>{"", ""}));
}

TEST(RebarCountGrid, ShowStoreAndCompare) {
  BeamSpec beam;
  beam.LayerCount = {2, 5};  // a count past the three rows shows three
  // The 9 lies past the first face's count of 2, so row 3 of that grid must stay blank even though
  // the array holds a value.
  beam.BarsPerLayer = {{{4, 3, 9}, {5, 6, 7}}};
  CellTable upper = ShowRebarCountRows(beam, 0);
  EXPECT_EQ(upper[1][1], "4");
  EXPECT_EQ(upper[2][1], "3");
  EXPECT_EQ(upper[3][1], "");
  EXPECT_FALSE(RebarCountRowsDiffer(upper, beam, 0));
  CellTable lower = ShowRebarCountRows(beam, 1);
  EXPECT_EQ(lower[3][1], "7");
  EXPECT_TRUE(RebarCountRowsDiffer(lower, beam, 1));  // stores 3 layers
  upper[2][1] = "";
  // With row 2 blank, the leading rows give one layer against the stored count of 2, so the grid
  // differs until it is stored again.
  EXPECT_TRUE(RebarCountRowsDiffer(upper, beam, 0));
  StoreRebarCountRows(upper, beam, 0);
  EXPECT_EQ(beam.LayerCount[0], 1);
}

}  // namespace
}  // namespace dravik::kelvane::ui

// The window-free rules of page 5: case lists, grid rows and back, removal of
// empty rows, copy to all cases, the number editor's checks and cursor, the
// pile-head rows and their comparison.

#include "kelvane/ui/pages/external_forces/external_force_rules.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui {
namespace {

using Texts = std::vector<std::string>;

// ---- Load cases --------------------------------------------------------------------

struct CaseListCase {
  Direction direction;
  SituationBoxes boxes;  // Chk_gm00(0..5)
  Texts expected;
};

// Without a direction the list is empty whatever the boxes say. Boxes 2 and 3 alone also leave a
// parallel list empty, since 牽引時 and 接岸時 are offered only in the perpendicular direction.
TEST(LoadCaseList, FollowsDirectionAndSituations) {
  const CaseListCase cases[] = {
      {Direction::Perpendicular,
       {1, 1, 1, 1, 1, 1},
       {"常時", "常時＋地震時", "クレーン設置時", "クレーン設置時＋地震時", "牽引時", "接岸時"}},
      {Direction::Parallel, {1, 1, 1, 1, 1, 1}, {"常時", "常時＋地震時", "クレーン設置時", "クレーン設置時＋地震時"}},
      // Box 4 (地震時) and box 2 (牽引時) unchecked: missing, order kept.
      {Direction::Perpendicular, {1, 1, 0, 1, 0, 1}, {"常時", "クレーン設置時", "クレーン設置時＋地震時", "接岸時"}},
      {Direction::Parallel, {0, 0, 1, 1, 0, 0}, {}},
      {Direction::None, {1, 1, 1, 1, 1, 1}, {}},
  };
  for (const CaseListCase& c : cases) EXPECT_EQ(LoadCaseListTexts(c.direction, c.boxes), c.expected);
}

// The same text stands for two case numbers: the perpendicular cases start at 0 and the parallel
// ones at 6, so クレーン設置時＋地震時 is 3 in one and 3 + 6 = 9 in the other. 牽引時 (4) and 接岸時 (5) have one
// number each and resolve under any direction, while 常時 needs one. 地震時 alone is no list text.
TEST(LoadCaseList, TextsNameCasesByDirection) {
  EXPECT_EQ(LoadCaseOf("常時", Direction::Perpendicular), 0);
  EXPECT_EQ(LoadCaseOf("常時", Direction::Parallel), 6);
  EXPECT_EQ(LoadCaseOf("クレーン設置時＋地震時", Direction::Parallel), 9);
  EXPECT_EQ(LoadCaseOf("牽引時", Direction::Parallel), 4);
  EXPECT_EQ(LoadCaseOf("接岸時", Direction::None), 5);
  EXPECT_EQ(LoadCaseOf("常時", Direction::None), std::nullopt);
  EXPECT_EQ(LoadCaseOf("地震時", Direction::Perpendicular), std::nullopt);
}

// ---- Concentrated-load grid --------------------------------------------------------------

ConcentratedLoadSet TwoLoads() {
  // Loads are counted from 1, so entry 0 stays unused here while grid row 0 shows load 1.
  ConcentratedLoadSet s;
  s.X[1] = 1.5;
  s.V[1] = 700.0;
  s.IsCrane[1] = 1;
  s.CraneOperating[1] = 1;
  s.H[1] = 70.0;
  s.X[2] = 8.5;
  s.V[2] = 700.0;
  s.H[2] = 12.0;  // not a crane load: H and M are not shown
  return s;
}

// The second argument is the load count and the third the load case. Case 2 is a crane case and
// fills the last four columns, with dashes for a load that is no crane load; case 0 leaves them
// blank. Rows beyond the count are wholly empty, without a number.
TEST(ForceRows, CraneAndOtherCasesShowTheirColumns) {
  ForceRows crane = ForceRowsOf(TwoLoads(), 2, 2);
  ASSERT_EQ(crane.size(), 8u);
  EXPECT_EQ(crane[0], (ForceRow{"1", "1.500", "700.000", "クレーン", "作業時", "70.000", "0.000"}));
  EXPECT_EQ(crane[1], (ForceRow{"2", "8.500", "700.000", "────", "────", "────", "────"}));
  EXPECT_EQ(crane[2], ForceRow{});
  ForceRows plain = ForceRowsOf(TwoLoads(), 2, 0);
  EXPECT_EQ(plain[0], (ForceRow{"1", "1.500", "700.000", "", "", "", ""}));
}

// The grid has at least 8 rows and at most 20. A count of 9 grows it by one row, 25 is cut to 20,
// and -3 still gives the 8 empty rows.
TEST(ForceRows, NineLoadsGiveNineRowsAndCountsStayInRange) {
  ConcentratedLoadSet s;
  for (int j = 1; j <= 20; ++j) s.X[static_cast<std::size_t>(j)] = j;
  EXPECT_EQ(ForceRowsOf(s, 9, 0).size(), 9u);
  EXPECT_EQ(ForceRowsOf(s, 25, 0).size(), 20u);
  EXPECT_EQ(ForceRowsOf(s, -3, 0).size(), 8u);
}

TEST(ForceRows, StoreIsTheInverseOfTheShowUpToTheFirstGap) {
  ForceRows rows = ForceRowsOf(TwoLoads(), 2, 3);
  rows[1][3] = "クレーン";  // the second load becomes a crane load at rest
  rows[1][4] = "休止時";
  rows[1][5] = "5";
  rows[1][6] = "-2.5";
  rows[3][1] = "4.000";  // after the empty row 3: not stored
  ConcentratedLoadSet back;
  // A stale value in the target shows that the store overwrites H and does not merely fill in
  // zeros.
  back.H[1] = 99.0;
  // The count is 2 because storing stops at the empty third row; the position typed in the fourth
  // row leaves X[4] at 0.
  EXPECT_EQ(StoreForceRows(rows, back), 2);
  EXPECT_EQ(back.X[1], 1.5);
  EXPECT_EQ(back.V[1], 700.0);
  EXPECT_EQ(back.IsCrane[1], 1);
  EXPECT_EQ(back.CraneOperating[1], 1);
  EXPECT_EQ(back.H[1], 70.0);
  EXPECT_EQ(back.IsCrane[2], 1);
  EXPECT_EQ(back.CraneOperating[2], 0);
  EXPECT_EQ(back.H[2], 5.0);
  EXPECT_EQ(back.M[2], -2.5);
  EXPECT_EQ(back.X[4], 0.0);
  // "────" and an empty crane column are no crane load: H and M cleared.
  rows[0][3] = "────";
  // The second store goes into the same set, where H[1] still holds 70 from the first, so the 0
  // below proves that it was cleared.
  EXPECT_EQ(StoreForceRows(rows, back), 2);
  EXPECT_EQ(back.IsCrane[1], 0);
  EXPECT_EQ(back.H[1], 0.0);
}

// Fills only the position and force columns and leaves the number column blank, so that numbers
// found later come from the code under test. The list must not be longer than total, as the index
// is not checked.
ForceRows Rows(std::vector<std::pair<std::string, std::string>> xv, std::size_t total = 8) {
  ForceRows rows(total);
  for (std::size_t i = 0; i < xv.size(); ++i) {
    rows[i][1] = xv[i].first;
    rows[i][2] = xv[i].second;
  }
  return rows;
}

// A row goes only when its position is empty and its force is empty or zero. A row is numbered
// only when it has both values, and the number is its place in the grid, not a running count:
// after an unnumbered row 2 the next row is still 3.
TEST(ForceRows, CompactRemovesRowsWithoutPositionOrForce) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> before;
    std::vector<std::array<std::string, 3>> after;  // number, x, V of the first rows
  };
  const Case cases[] = {
      // x emptied in row 2 with V 0: the rows below move up.
      {{{"1.000", "5.000"}, {"", "0.000"}, {"3.000", "6.000"}},
       {{"1", "1.000", "5.000"}, {"2", "3.000", "6.000"}, {"", "", ""}}},
      // V 5 without x stays, unnumbered.
      {{{"1.000", "5.000"}, {"", "5.000"}, {"3.000", "6.000"}},
       {{"1", "1.000", "5.000"}, {"", "", "5.000"}, {"3", "3.000", "6.000"}}},
      // A position without a force keeps its place without a number.
      {{{"1.000", ""}, {"2.000", "1.000"}}, {{"", "1.000", ""}, {"2", "2.000", "1.000"}}},
      {{}, {{"", "", ""}}},
  };
  for (const Case& c : cases) {
    ForceRows rows = Rows(c.before);
    CompactForceRows(rows);
    // Removed rows are made up for by empty ones at the end, so the grid keeps its size.
    EXPECT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(rows[i][0], c.after[i][0]) << i;
      EXPECT_EQ(rows[i][1], c.after[i][1]) << i;
      EXPECT_EQ(rows[i][2], c.after[i][2]) << i;
    }
  }
}

TEST(ForceRows, CompactEmptiesTheLastRowOfAFullGrid) {
  std::vector<std::pair<std::string, std::string>> xv;
  for (int i = 1; i <= 20; ++i) xv.emplace_back(std::to_string(i), "1");
  // Empties row 5 of 20. Rows 6 to 20 each move up one place, so "6" lands in index 4 and "20" in
  // index 18. Index 19 has no row below to take its content from and must be blanked, or the last
  // load would appear twice.
  xv[4] = {"", ""};
  ForceRows rows = Rows(xv, 20);
  CompactForceRows(rows);
  EXPECT_EQ(rows[4][1], "6");
  EXPECT_EQ(rows[18][1], "20");
  EXPECT_EQ(rows[19][1], "");
  EXPECT_EQ(rows[19][0], "");
}

// Unlike StoreForceRows, the copy does not stop at the first gap. The last filled row is the
// fifth, so the count is 5 and the empty fourth row is stored as a load with position 0. Only
// positions and forces are copied; each case keeps its own crane flags and H.
TEST(CopyToAll, CopiesRowsUpToTheLastFilledIntoEveryCaseOfTheDirection) {
  ExternalLoadData loads;
  // H differs from case to case and the count starts at 7, so both an overwritten crane value and
  // a write to a case of the other direction would show.
  for (int c = 0; c < kLoadCaseCount; ++c) {
    loads.ConcentratedLoads[static_cast<std::size_t>(c)].H[1] = 10.0 + c;
    loads.ConcentratedLoads[static_cast<std::size_t>(c)].IsCrane[2] = 1;
    loads.ConcentratedLoadCount[static_cast<std::size_t>(c)] = 7;
  }
  // After the rows come the berthing force 200, the traction force 150 and the surcharge 10.
  CopySource source{Rows({{"1.000", "10.000"}, {"2.000", "20.000"}, {"3.000", "30.000"}, {"", ""}, {"5.000", "50.000"}}),
                    200.0, 150.0, 10.0};
  CopyForcesToAll(source, Direction::Perpendicular, loads);
  for (int c = 0; c <= 5; ++c) {
    const auto k = static_cast<std::size_t>(c);
    EXPECT_EQ(loads.ConcentratedLoadCount[k], 5) << c;
    EXPECT_EQ(loads.ConcentratedLoads[k].X[4], 0.0) << c;
    EXPECT_EQ(loads.ConcentratedLoads[k].V[5], 50.0) << c;
    EXPECT_EQ(loads.ConcentratedLoads[k].H[1], 10.0 + c) << c;
    EXPECT_EQ(loads.ConcentratedLoads[k].IsCrane[2], 1) << c;
    EXPECT_EQ(loads.CaseSurcharge[k], 10.0) << c;
  }
  for (int c = 6; c <= 9; ++c) EXPECT_EQ(loads.ConcentratedLoadCount[static_cast<std::size_t>(c)], 7) << c;
  EXPECT_EQ(loads.BerthingForce, 200.0);
  EXPECT_EQ(loads.TractionForce, 150.0);

  // With no filled row the count becomes 0, but the surcharge is still written, up to the last
  // parallel case, 9.
  ExternalLoadData none;
  CopyForcesToAll(CopySource{Rows({}), 1.0, 1.0, 1.0}, Direction::Parallel, none);
  EXPECT_EQ(none.ConcentratedLoadCount[6], 0);
  EXPECT_EQ(none.CaseSurcharge[9], 1.0);
  ExternalLoadData untouched;
  // Without a direction nothing is written, not even the berthing and traction forces, which
  // belong to no single case.
  CopyForcesToAll(source, Direction::None, untouched);
  EXPECT_EQ(untouched, ExternalLoadData{});
}

TEST(NumberEditor, RefusesWhatTheMessagesName) {
  // Row 2 is the row being edited; row 1 holds the position that a new one may repeat.
  const ForceRows rows = Rows({{"1.000", "5.000"}, {"", ""}});
  // The position limit is 17 in the perpendicular direction and 30 in the parallel one. The last
  // member tells whether the edit ends with Enter.
  NumberCheck perp{Direction::Perpendicular, 17.0, 30.0, true};
  NumberCheck par{Direction::Parallel, 17.0, 30.0, true};
  NumberCheck leaving = perp;
  leaving.enter = false;
  struct Case {
    std::string text;
    int col, row;
    NumberCheck check;
    std::optional<std::string> refused;
  };
  // The limit itself is allowed: 17.0 passes and 17.001 does not. Duplicates are compared as
  // numbers, so "1" equals "1.000", but only on Enter and not against the edited row itself. The
  // limits concern column 1 alone, so 99 passes as a force. Exponent notation such as 1e3 is
  // refused as a bad number.
  const Case cases[] = {
      {"abc", 1, 2, perp, kBadNumberMessage},
      {"abc", 2, 2, perp, kBadNumberMessage},
      {"1e3", 5, 2, perp, kBadNumberMessage},
      {"17.0", 1, 2, perp, std::nullopt},
      {"17.001", 1, 2, perp, kBeyondWidthMessage},
      {"17.001", 1, 2, par, std::nullopt},
      {"30.5", 1, 2, par, kBeyondLengthMessage},
      {"-3", 1, 2, perp, std::nullopt},
      {"1", 1, 2, perp, kDuplicateMessage},
      {"1", 1, 2, leaving, std::nullopt},
      {"1", 1, 1, perp, std::nullopt},  // its own row
      {"", 1, 2, perp, std::nullopt},
      {"99", 2, 2, perp, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RefuseNumber(c.text, c.col, c.row, rows, c.check), c.refused) << c.text;
}

// The grid's row count includes the heading, so 9 means eight loads. Enter goes from column 1 to
// 2, then to the next row, or on through column 6 for a crane load. From the last row a new one is
// added and entered, except that adding row 20 sends the cursor back to row 1. A full grid of 21
// only wraps.
TEST(NumberEditor, EnterMovesTheCursorAndAddsRows) {
  struct Case {
    int row, col;
    bool crane;
    int gridRows;
    CursorStep step;
  };
  const Case cases[] = {
      {3, 1, false, 9, {3, 2, false}},
      {3, 2, false, 9, {4, 1, false}},
      {3, 2, true, 9, {3, 3, false}},
      {3, 6, true, 9, {4, 1, false}},
      {8, 2, false, 9, {9, 1, true}},
      {19, 2, false, 20, {1, 1, true}},
      {20, 6, true, 21, {1, 1, false}},
  };
  for (const Case& c : cases) {
    CursorStep s = NextForceCell(c.row, c.col, c.crane, c.gridRows);
    EXPECT_EQ(s.row, c.step.row) << c.row << "," << c.col;
    EXPECT_EQ(s.col, c.step.col) << c.row << "," << c.col;
    EXPECT_EQ(s.addRow, c.step.addRow) << c.row << "," << c.col;
  }
}

// ---- Pile-head forces ----------------------------------------------------------------

PierDimensions Pier(int rowsPar, int rowsPerp, int countPerp, int countPar, int selPerp, int selPar) {
  // The row counts are passed parallel first, but the position counts and the selections
  // perpendicular first.
  PierDimensions p;
  p.PileRowsPar = static_cast<std::int16_t>(rowsPar);
  p.PileRowsPerp = static_cast<std::int16_t>(rowsPerp);
  p.CheckPositionCounts = {static_cast<std::int16_t>(countPerp), static_cast<std::int16_t>(countPar)};
  p.SelectedCheckPositionPerp = static_cast<std::int16_t>(selPerp);
  p.SelectedCheckPositionPar = static_cast<std::int16_t>(selPar);
  return p;
}

// Direction 0 takes its four items from the perpendicular pile rows. The grid has two rows per
// item plus two heading rows: 2 + 2 * 12 = 26. The larger of rows and counts decides, so 14
// positions over 3 rows give 2 + 2 * 14 = 30.
TEST(PileHeadRows, CountsFollowTheOtherDirection) {
  const PierDimensions p = Pier(3, 4, 3, 4, 1, 0);
  EXPECT_EQ(PileHeadItemCount(p, 0, 0), 4);
  EXPECT_EQ(PileHeadItemCount(p, 0, 1), 3);
  EXPECT_EQ(PileHeadItemCount(p, 1, 0), 3);
  EXPECT_EQ(PileHeadItemCount(Pier(0, 0, 0, 0, 0, 0), 0, 1), 0);
  EXPECT_EQ(PileHeadGridRows(Pier(3, 10, 3, 10, 0, 0), 0), 22);
  EXPECT_EQ(PileHeadGridRows(Pier(3, 12, 3, 12, 0, 0), 0), 26);
  EXPECT_EQ(PileHeadGridRows(Pier(12, 3, 12, 3, 0, 0), 1), 26);
  // Counts beyond the rows (a damaged file) still get their rows.
  EXPECT_EQ(PileHeadGridRows(Pier(3, 3, 3, 14, 0, 0), 0), 30);
}

TEST(PileHeadRows, ShowAndStoreTheChosenLine) {
  PierDimensions p = Pier(3, 4, 3, 4, 1, 0);
  PileHeadForces f;
  PreparePileHeadForceLines(f, p);
  auto* records = PileHeadSectionOf(f, p, 0, 0);
  ASSERT_NE(records, nullptr);
  // Four items need five records, as entry 0 is unused.
  ASSERT_EQ(records->size(), 5u);
  (*records)[2].Moment[3][1] = -12.3456;
  (*records)[2].Shear[0][0] = 4.0;
  // Item i has its "+" line at index 2 * (i - 1) and its "-" line right after. Each load case
  // takes two columns, moment before shear, so Moment[3][1] of record 2 is the seventh number of
  // texts[3], rounded to three decimals.
  const Texts texts = PileHeadRowTexts(records, 4, 4);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "1 + \t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000");
  EXPECT_EQ(texts[2], "2 + \t0.000\t4.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000");
  EXPECT_EQ(texts[3], "2 - \t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t-12.346\t0.000");
  EXPECT_EQ(PileHeadRowTexts(records, 1, 2)[1], "1 - \t0.000\t0.000\t0.000\t0.000");

  // Keys are grid row and column; data starts at row 2 and column 1. Cell (3, 2) is thus the "-"
  // shear of item 1 in the first case. Text is read up to where the number ends, so "1.5kN" gives
  // 1.5 and "abc" gives 0.
  std::map<std::pair<int, int>, std::string> cells = {{{2, 1}, "12.3456"}, {{3, 2}, "1.5kN"}, {{4, 3}, "abc"},
                                                      {{5, 8}, "7"}};
  auto cell = [&](int r, int c) {
    auto it = cells.find({r, c});
    return it == cells.end() ? std::string() : it->second;
  };
  (*records)[1].Moment[2][0] = 55.0;
  StorePileHeadRows(*records, 4, 2, cell);  // parallel grid: 牽引時 and 接岸時 kept
  EXPECT_EQ((*records)[1].Moment[0][0], 12.3456);
  EXPECT_EQ((*records)[1].Shear[0][1], 1.5);
  EXPECT_EQ((*records)[1].Moment[2][0], 55.0);
  EXPECT_EQ((*records)[2].Moment[1][0], 0.0);
  // With four cases columns 5 to 8 are read as well: the 7 arrives, and the empty cell for 牽引時 now
  // overwrites the 55.
  StorePileHeadRows(*records, 4, 4, cell);
  EXPECT_EQ((*records)[2].Shear[3][1], 7.0);
  EXPECT_EQ((*records)[1].Moment[2][0], 0.0);
}

TEST(PileHeadRows, NothingOutsideTheLists) {
  PierDimensions p = Pier(3, 4, 3, 4, 5, 0);  // study position beyond its list
  PileHeadForces f;
  PreparePileHeadForceLines(f, p);
  EXPECT_EQ(PileHeadSectionOf(f, p, 0, 0), nullptr);
  EXPECT_EQ(PileHeadSectionOf(f, p, 1, 2), nullptr);
  PileHeadForces empty;
  // Forces that never went through PreparePileHeadForceLines give nullptr too, so callers have to
  // test the result.
  EXPECT_EQ(PileHeadSectionOf(empty, Pier(3, 4, 3, 4, 0, 0), 0, 0), nullptr);
  // A list shorter than the count shows empty rows for what it lacks.
  std::vector<PileHeadForceRecord> two(2);
  // Two records mean entry 0 and item 1. Items 2 and 3 get empty texts at indexes 2 to 5, which
  // keeps the row positions intact.
  const Texts texts = PileHeadRowTexts(&two, 3, 2);
  EXPECT_FALSE(texts[0].empty());
  EXPECT_TRUE(texts[2].empty());
  EXPECT_TRUE(texts[5].empty());
  std::vector<PileHeadForceRecord> stored(2);
  // Storing three items into two records writes item 1 only and does not grow the list.
  StorePileHeadRows(stored, 3, 2, [](int, int) { return std::string("9"); });
  EXPECT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Moment[0][0], 9.0);
}

TEST(PileHeadRows, ComparisonSeesWhatTheFileWrites) {
  PierDimensions p = Pier(3, 4, 3, 4, 1, 0);
  PileHeadForces before;
  PreparePileHeadForceLines(before, p);
  PileHeadForces now = before;
  EXPECT_FALSE(PileHeadForcesDiffer(now, before, p));
  // One shear value in one record of a line is enough to count as a difference.
  now.PileHeadForcesPerp[1].Sections[1][3].Shear[1][1] = 0.5;
  EXPECT_TRUE(PileHeadForcesDiffer(now, before, p));
  // A record missing on one side counts as zeros.
  PileHeadForces shorter;
  EXPECT_FALSE(PileHeadForcesDiffer(before, shorter, p));
  EXPECT_TRUE(PileHeadForcesDiffer(now, shorter, p));
  // Entry 0 and sections the file does not write take no part.
  PileHeadForces unused = before;
  unused.PileHeadForcesPar[0].Sections[0][0].Moment[0][0] = 3.0;
  EXPECT_FALSE(PileHeadForcesDiffer(unused, before, p));
}

}  // namespace
}  // namespace dravik::kelvane::ui

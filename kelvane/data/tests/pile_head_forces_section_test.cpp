// The pile-head force section: line counts of both layouts worked out from
// the counts, one record's lines spelt out by hand, the lists sized by the
// reader for the check positions, the older per-row layout moved into the
// selected beam lines, and counts that would read or write beyond a list.

#include <gtest/gtest.h>

#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::Line;
using testing::ReadSection;
using testing::WriteSection;
using testing::Written;

// 3 rows parallel to the face line, 2 perpendicular, check positions [3, 2].
InputData PileHeadPier(std::array<std::int16_t, 2> counts = {3, 2}) {
  InputData in;
  in.pier.PileRowsPar = 3;
  in.pier.PileRowsPerp = 2;
  in.pier.CheckPositionCounts = counts;
  PreparePileHeadForceLines(in.pileHeadForces, in.pier);
  return in;
}

// Every value of a record distinct and traceable: line i, section s, record j.
PileHeadForceRecord Numbered(int i, int s, int j) {
  PileHeadForceRecord r;
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = 0; b < 2; ++b) {
      double base = 1000.0 * i + 100.0 * s + 10.0 * j + 2.0 * static_cast<double>(a) + static_cast<double>(b);
      r.Moment[a][b] = base + 0.125;
      r.Shear[a][b] = -(base + 0.5);
    }
  return r;
}

void FillNumbered(std::vector<PileHeadForceLine>& table, int offset) {
  for (std::size_t i = 0; i + 1 < table.size(); ++i)
    for (std::size_t s = 0; s < 2; ++s)
      for (std::size_t j = 1; j < table[i].Sections[s].size(); ++j)
        table[i].Sections[s][j] = Numbered(offset + static_cast<int>(i), static_cast<int>(s), static_cast<int>(j));
}

Written WriteWithVersion(InputData& data, std::int16_t programVersion) {
  LineWriter out;
  FileContext context = testing::ContextOf(programVersion);
  context.ProgramVersion = programVersion;
  Status status = WritePileHeadForcesSection(out, data, context);
  return {status, out.lines()};
}

TEST(PileHeadForcesSection, CheckPositionsThreeByTwoGiveThirtyEightLinesOfEightyEightCharacters) {
  InputData data = PileHeadPier();
  auto written = WriteSection(WritePileHeadForcesSection, data);
  ASSERT_TRUE(written.status) << written.status.error();
  // Two parallel lines of 3 supports and 2 spans (10 lines each), three
  // perpendicular lines of 2 supports and 1 span (6 lines each).
  ASSERT_EQ(written.lines.size(), 1u + 38u);
  EXPECT_EQ(written.lines[0], "$杭頭断面力");
  for (std::size_t n = 1; n < written.lines.size(); ++n) EXPECT_EQ(written.lines[n].size(), 88u) << n;
}

TEST(PileHeadForcesSection, LineCountsFollowTheCheckPositions) {
  struct Case {
    std::array<std::int16_t, 2> counts;
    std::size_t lines;
  };
  // 8·n⊥·n∥ − 2·n⊥ − 2·n∥ when both are at least 1, else none.
  const Case cases[] = {{{0, 0}, 0}, {{0, 3}, 0}, {{2, 0}, 0}, {{1, 1}, 4}, {{3, 2}, 38}, {{4, 4}, 112}};
  for (const Case& c : cases) {
    InputData data = PileHeadPier(c.counts);
    auto written = WriteSection(WritePileHeadForcesSection, data);
    ASSERT_TRUE(written.status);
    EXPECT_EQ(written.lines.size(), 1 + c.lines) << c.counts[0] << "," << c.counts[1];
  }
}

TEST(PileHeadForcesSection, ARecordsLinesAreWorkedOutByHand) {
  InputData data = PileHeadPier({1, 1});
  PileHeadForceRecord& r = data.pileHeadForces.PileHeadForcesPar[0].Sections[0][1];
  r.Moment[0][0] = 12.5;
  r.Moment[0][1] = -3.25;
  r.Shear[3][1] = 2.0625;  // halves away from zero
  data.pileHeadForces.PileHeadForcesPerp[0].Sections[0][1].Moment[1][0] = -99999.0;
  auto written = WriteSection(WritePileHeadForcesSection, data);
  ASSERT_TRUE(written.status);
  const std::string zero = "0.000";
  std::vector<std::string> expected = {
      "$杭頭断面力",
      Line({"12.500", "-3.250", zero, zero, zero, zero, zero, zero}),
      Line({zero, zero, zero, zero, zero, zero, zero, "2.063"}),
      Line({zero, zero, "-99999.000", zero, zero, zero, zero, zero}),
      Line({zero, zero, zero, zero, zero, zero, zero, zero}),
  };
  EXPECT_EQ(written.lines, expected);
}

TEST(PileHeadForcesSection, ReadsBackEveryValueOfBothTablesInTheirOrder) {
  InputData data = PileHeadPier();
  FillNumbered(data.pileHeadForces.PileHeadForcesPar, 10);
  FillNumbered(data.pileHeadForces.PileHeadForcesPerp, 20);
  auto written = WriteSection(WritePileHeadForcesSection, data);
  ASSERT_TRUE(written.status);
  // Line 7 is the moment line of the first span of parallel line 0.
  EXPECT_EQ(written.lines[7].substr(0, 11), Line({"10110.125"}));

  InputData back = PileHeadPier();
  auto read = ReadSection(ReadPileHeadForcesSection, written.lines, back);
  ASSERT_TRUE(read.status) << read.status.error();
  EXPECT_EQ(read.linesLeft, 0);
  // Situations 2 and 3 of parallel lines, which no page edits, come back too.
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPar, data.pileHeadForces.PileHeadForcesPar);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPerp, data.pileHeadForces.PileHeadForcesPerp);
}

TEST(PileHeadForcesSection, TheReaderSizesTheListsForTheCheckPositionsKeepingRecords) {
  InputData back;
  back.pier.PileRowsPar = 2;
  back.pier.PileRowsPerp = 2;
  back.pier.CheckPositionCounts = {2, 2};
  PreparePileHeadForceLines(back.pileHeadForces, back.pier);
  back.pileHeadForces.PileHeadForcesPar[1].Sections[0][2].Moment[2][0] = 5.0;
  back.pileHeadForces.PileHeadForcesPerp[1].Sections[1][1].Shear[3][1] = 7.0;
  back.pier.CheckPositionCounts = {3, 2};
  // The version-31000 layout with no pile rows reads no line, so only the
  // sizing shows.
  back.pier.PileRowsPar = 3;
  back.pier.PileRowsPerp = 2;
  std::vector<std::string> lines(1 + 16, Line({"0.000", "0.000", "0.000", "0.000"}));
  lines[0] = "$杭頭断面力";
  back.pier.SelectedCheckPositionPar = 9;   // outside: nothing moved
  back.pier.SelectedCheckPositionPerp = 9;
  ASSERT_TRUE(ReadSection(ReadPileHeadForcesSection, lines, back, 31000).status);

  const PileHeadForces& f = back.pileHeadForces;
  ASSERT_EQ(f.PileHeadForcesPar.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(f.PileHeadForcesPar[i].Sections[0].size(), 4u);
    EXPECT_EQ(f.PileHeadForcesPar[i].Sections[1].size(), 3u);
  }
  ASSERT_EQ(f.PileHeadForcesPerp.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(f.PileHeadForcesPerp[i].Sections[0].size(), 3u);
    EXPECT_EQ(f.PileHeadForcesPerp[i].Sections[1].size(), 2u);
  }
  EXPECT_TRUE(f.PileHeadForcesPerp[3].Sections[0].empty());
  EXPECT_EQ(f.PileHeadForcesPar[1].Sections[0][2].Moment[2][0], 5.0);
  EXPECT_EQ(f.PileHeadForcesPerp[1].Sections[1][1].Shear[3][1], 7.0);
  EXPECT_EQ(f.PileHeadForcesPar[1].Sections[0][3], PileHeadForceRecord{});
}

TEST(PileHeadForcesSection, AWriterOfVersion31000WritesSixteenLinesPerPileRow) {
  InputData data = PileHeadPier();
  std::array<std::vector<PileHeadForceRecord>, 5>& rows = data.pileHeadForces.PileHeadRowForces;
  rows[0].resize(4);
  rows[0][1].Moment[0] = {12.5, -3.0};
  rows[0][1].Moment[1] = {0.0, 100.25};
  rows[0][1].Shear[1][1] = 8.0;
  rows[0][1].Moment[2][0] = 55.0;  // the older layout has no place for it
  rows[3].resize(2);
  rows[3][1].Shear[0][0] = -1.5;

  auto written = WriteWithVersion(data, 31000);
  ASSERT_TRUE(written.status);
  // Slot 0 entries 1..3, slot 1 entries 1..2, slot 2 entries 1..2, slot 3
  // entry 1: two lines each, 44 characters.
  ASSERT_EQ(written.lines.size(), 1u + 16u);
  EXPECT_EQ(written.lines[1], "     12.500     -3.000      0.000    100.250");
  EXPECT_EQ(written.lines[2], Line({"0.000", "0.000", "0.000", "8.000"}));
  EXPECT_EQ(written.lines[16], Line({"-1.500", "0.000", "0.000", "0.000"}));
  for (std::size_t n = 1; n < written.lines.size(); ++n) EXPECT_EQ(written.lines[n].size(), 44u);
  // The lists follow the pile rows, keeping their values.
  EXPECT_EQ(data.pileHeadForces.PileHeadRowForces[1].size(), 3u);
  EXPECT_EQ(data.pileHeadForces.PileHeadRowForces[2].size(), 3u);
  EXPECT_EQ(data.pileHeadForces.PileHeadRowForces[3].size(), 2u);
  EXPECT_EQ(data.pileHeadForces.PileHeadRowForces[0][1].Moment[2][0], 55.0);

  EXPECT_EQ(WriteWithVersion(data, 31001).lines.size(), 1u + 38u);
}

TEST(PileHeadForcesSection, OneRowEachWayGivesFourOlderLinesAndNoSpans) {
  InputData data = PileHeadPier({1, 1});
  data.pier.PileRowsPar = 1;
  data.pier.PileRowsPerp = 1;
  auto written = WriteWithVersion(data, 31000);
  ASSERT_TRUE(written.status);
  EXPECT_EQ(written.lines.size(), 1u + 4u);
  EXPECT_EQ(data.pileHeadForces.PileHeadRowForces[2].size(), 1u);
  EXPECT_EQ(data.pileHeadForces.PileHeadRowForces[3].size(), 1u);
}

// Per-row values of an older file land in the beam lines selected in the file;
// every other value stays.
TEST(PileHeadForcesSection, OlderRowsMoveIntoTheSelectedCheckPositions) {
  std::vector<std::string> lines = {"$杭頭断面力"};
  // Entry i of slot s: moment (s+1)·10 + i, shear the negative.
  const int entries[] = {3, 2, 2, 1};
  for (int s = 0; s < 4; ++s)
    for (int i = 1; i <= entries[s]; ++i) {
      std::string v = std::to_string(10 * (s + 1) + i) + ".000";
      lines.push_back(Line({v, v, v, v}));
      lines.push_back(Line({"-" + v, "-" + v, "-" + v, "-" + v}));
    }
  lines.push_back("$ＲＣ床版自重（法線直角方向）");

  InputData back = PileHeadPier();
  back.pier.SelectedCheckPositionPar = 1;
  back.pier.SelectedCheckPositionPerp = 0;
  back.pileHeadForces.PileHeadForcesPar[1].Sections[0][2].Moment[2][0] = 5.0;
  back.pileHeadForces.PileHeadForcesPar[0].Sections[0][1].Moment[0][0] = 6.0;
  back.pileHeadForces.PileHeadForcesPerp[1].Sections[0][1].Shear[0][1] = 7.0;
  const PileHeadForces before = back.pileHeadForces;
  auto read = ReadSection(ReadPileHeadForcesSection, lines, back, 31000);
  ASSERT_TRUE(read.status) << read.status.error();
  EXPECT_EQ(read.linesLeft, 1);

  PileHeadForces expected = before;
  auto put = [](PileHeadForceRecord& r, double v) {
    for (std::size_t s = 0; s < 2; ++s) {
      r.Moment[s] = {v, v};
      r.Shear[s] = {-v, -v};
    }
  };
  for (std::size_t i = 1; i <= 3; ++i) put(expected.PileHeadForcesPar[1].Sections[0][i], 10.0 + static_cast<double>(i));
  for (std::size_t i = 1; i <= 2; ++i) put(expected.PileHeadForcesPerp[0].Sections[0][i], 20.0 + static_cast<double>(i));
  for (std::size_t i = 1; i <= 2; ++i) put(expected.PileHeadForcesPar[1].Sections[1][i], 30.0 + static_cast<double>(i));
  put(expected.PileHeadForcesPerp[0].Sections[1][1], 41.0);
  expected.PileHeadRowForces = back.pileHeadForces.PileHeadRowForces;
  EXPECT_EQ(back.pileHeadForces, expected);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPar[1].Sections[0][2].Moment[2][0], 5.0);
  EXPECT_EQ(back.pileHeadForces.PileHeadRowForces[2][2].Shear[1][1], -32.0);

  // Written again by the current program, the moved values stand in the
  // current layout: parallel line 1 starts after the 10 lines of line 0.
  auto written = WriteSection(WritePileHeadForcesSection, back);
  ASSERT_TRUE(written.status);
  EXPECT_EQ(written.lines[11], Line({"11.000", "11.000", "11.000", "11.000", "0.000", "0.000", "0.000", "0.000"}));
}

TEST(PileHeadForcesSection, ASelectionOutsideItsListMovesNothingIntoThatDirection) {
  InputData data = PileHeadPier();
  data.pileHeadForces.PileHeadRowForces[0] = std::vector<PileHeadForceRecord>(4, Numbered(1, 0, 0));
  data.pileHeadForces.PileHeadRowForces[1] = std::vector<PileHeadForceRecord>(3, Numbered(2, 0, 0));
  auto written = WriteWithVersion(data, 31000);
  ASSERT_TRUE(written.status);

  InputData back = PileHeadPier();
  back.pier.SelectedCheckPositionPar = 2;  // CheckPositionCounts[1] is 2
  back.pier.SelectedCheckPositionPerp = 2;
  const PileHeadForces before = back.pileHeadForces;
  ASSERT_TRUE(ReadSection(ReadPileHeadForcesSection, written.lines, back, 31000).status);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPar, before.PileHeadForcesPar);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPerp[2].Sections[0][1].Moment[1], Numbered(2, 0, 0).Moment[1]);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPerp[2].Sections[0][1].Moment[2], (std::array<double, 2>{0, 0}));
}

// More pile rows than the other direction has check positions: the entries
// beyond a target list are not moved, the lines stay in step.
TEST(PileHeadForcesSection, RowsBeyondATargetListAreNotMoved) {
  InputData data = PileHeadPier();
  data.pier.PileRowsPar = 5;
  data.pileHeadForces.PileHeadRowForces[0] = std::vector<PileHeadForceRecord>(6, Numbered(3, 0, 0));
  auto written = WriteWithVersion(data, 31000);
  ASSERT_TRUE(written.status);
  written.lines.push_back("$next");

  InputData back = PileHeadPier();
  back.pier.PileRowsPar = 5;
  auto read = ReadSection(ReadPileHeadForcesSection, written.lines, back, 31000);
  ASSERT_TRUE(read.status);
  EXPECT_EQ(read.linesLeft, 1);
  const auto& supports = back.pileHeadForces.PileHeadForcesPar[0].Sections[0];
  ASSERT_EQ(supports.size(), 4u);
  EXPECT_EQ(supports[3].Moment[0], Numbered(3, 0, 0).Moment[0]);
}

// A line that lost its last fields holds no values for them: read as 0 they
// would be forces the engineer never entered, so the file is refused.
TEST(PileHeadForcesSection, MissingFieldsAreDamage) {
  InputData data = PileHeadPier({1, 1});
  data.pileHeadForces.PileHeadForcesPar[0].Sections[0][1] = Numbered(1, 0, 1);
  data.pileHeadForces.PileHeadForcesPerp[0].Sections[0][1] = Numbered(2, 0, 1);
  auto written = WriteSection(WritePileHeadForcesSection, data);
  ASSERT_TRUE(written.status);
  written.lines[1].resize(22);

  InputData back = PileHeadPier({1, 1});
  const auto read = ReadSection(ReadPileHeadForcesSection, written.lines, back);
  ASSERT_FALSE(read.status);
  EXPECT_NE(read.status.error().find("2 行目の 3 番目の値がありません"), std::string::npos) << read.status.error();
}

// Lists shorter than the counts (not yet sized by the page, or a span list
// of record 0 alone) are never written or read beyond: the writer writes the
// records they lack as records nothing has set, the reader consumes their
// lines and keeps nothing of them.
TEST(PileHeadForcesSection, RecordsTheListsLackAreWrittenAsZeroAndReadPast) {
  InputData empty;
  empty.pier = PileHeadPier().pier;
  auto written = WriteSection(WritePileHeadForcesSection, empty);
  ASSERT_TRUE(written.status);
  ASSERT_EQ(written.lines.size(), 1u + 38u);
  EXPECT_EQ(written.lines[1], Line({"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}));
  EXPECT_TRUE(empty.pileHeadForces.PileHeadForcesPar.empty());

  InputData data = PileHeadPier();
  FillNumbered(data.pileHeadForces.PileHeadForcesPar, 10);
  FillNumbered(data.pileHeadForces.PileHeadForcesPerp, 20);
  written = WriteSection(WritePileHeadForcesSection, data);
  written.lines.push_back("$next");
  InputData back = PileHeadPier();
  back.pier.PileRowsPar = 0;  // parallel span lists hold record 0 alone
  back.pileHeadForces = {};
  auto read = ReadSection(ReadPileHeadForcesSection, written.lines, back);
  ASSERT_TRUE(read.status);
  EXPECT_EQ(read.linesLeft, 1);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPar[1].Sections[1].size(), 1u);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPar[1].Sections[0], data.pileHeadForces.PileHeadForcesPar[1].Sections[0]);
  EXPECT_EQ(back.pileHeadForces.PileHeadForcesPerp, data.pileHeadForces.PileHeadForcesPerp);
}

TEST(PileHeadForcesSection, DamagedCountsAreRefusedBeforeAnyListIsSized) {
  InputData data = PileHeadPier();
  auto written = WriteSection(WritePileHeadForcesSection, data);
  ASSERT_TRUE(written.status);

  InputData back = PileHeadPier();
  back.pier.CheckPositionCounts = {-1, 2};
  const PileHeadForces before = back.pileHeadForces;
  auto read = ReadSection(ReadPileHeadForcesSection, written.lines, back);
  EXPECT_FALSE(read.status);
  EXPECT_NE(read.status.error().find("検討位置の数"), std::string::npos);
  EXPECT_EQ(back.pileHeadForces, before);

  back.pier.CheckPositionCounts = {3000, 3000};  // far more lines than the file has
  EXPECT_FALSE(ReadSection(ReadPileHeadForcesSection, written.lines, back).status);
  EXPECT_EQ(back.pileHeadForces, before);

  back.pier.CheckPositionCounts = {3, 2};
  back.pier.PileRowsPar = 3000;
  EXPECT_FALSE(ReadSection(ReadPileHeadForcesSection, written.lines, back, 31000).status);
}

TEST(PileHeadForcesSection, AValueBeyondItsFieldIsNotWritten) {
  InputData data = PileHeadPier({1, 1});
  data.pileHeadForces.PileHeadForcesPerp[0].Sections[0][1].Shear[2][0] = 10'000'000.0;
  EXPECT_FALSE(WriteSection(WritePileHeadForcesSection, data).status);
  data.pileHeadForces.PileHeadForcesPerp[0].Sections[0][1].Shear[2][0] = 999'999.999;
  EXPECT_TRUE(WriteSection(WritePileHeadForcesSection, data).status);
}

}  // namespace
}  // namespace dravik::kelvane

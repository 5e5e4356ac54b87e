// The load-combination section and the default tables: line counts and flag
// lines, flags taken as they are, the beam lines sized by the check positions,
// the defaults of files of version 31001 and older, the default tables as
// written in the combination rules, and the fill of tables not set yet.

#include <gtest/gtest.h>

#include "kelvane/data/default_load_combinations.h"
#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::ReadSection;
using testing::WriteSection;

InputData CombinationsPier(std::array<std::int16_t, 2> counts) {
  InputData in;
  in.pier.CheckPositionCounts = counts;
  in.loadCombinations.BeamCombinationsPerp.resize(static_cast<std::size_t>(counts[0]) + 1);
  in.loadCombinations.BeamCombinationsPar.resize(static_cast<std::size_t>(counts[1]) + 1);
  return in;
}

// A flag line of width-5 fields.
std::string Flags(std::initializer_list<int> flags) {
  std::string line;
  for (int f : flags) {
    std::string t = std::to_string(f);
    line += std::string(5 - t.size(), ' ') + t;
  }
  return line;
}

TEST(LoadCombinationsSection, TheSectionHasTenPlusElevenLinesPerBeamLine) {
  const std::array<std::int16_t, 2> cases[] = {{0, 0}, {0, 2}, {3, 0}, {3, 2}, {1, 1}};
  for (auto counts : cases) {
    InputData data = CombinationsPier(counts);
    auto written = WriteSection(WriteLoadCombinationsSection, data);
    ASSERT_TRUE(written.status);
    EXPECT_EQ(written.lines.size(), 10u + 11u * static_cast<std::size_t>(counts[0] + counts[1]));
  }
}

// The parallel beam lines come first, then the perpendicular ones.
TEST(LoadCombinationsSection, WritesTheFlagLinesInTheirOrder) {
  InputData data = CombinationsPier({1, 1});
  SetDefaultSlabCombination(data.loadCombinations, 0);
  data.loadCombinations.SlabServiceability[2] = {1, 0, 0, 2};
  data.loadCombinations.BeamCombinationsPar[1].Ultimate[0][14] = 1;
  data.loadCombinations.BeamCombinationsPerp[1].Serviceability[3][0] = 3;
  auto written = WriteSection(WriteLoadCombinationsSection, data);
  ASSERT_TRUE(written.status);
  ASSERT_EQ(written.lines.size(), 32u);
  EXPECT_EQ(written.lines[0], "$荷重の組み合わせ");
  EXPECT_EQ(written.lines[1], "$床版");
  EXPECT_EQ(written.lines[2], "    1    1    0    0    0");
  EXPECT_EQ(written.lines[5], Flags({1, 0, 0, 0, 1}));
  EXPECT_EQ(written.lines[6], Flags({0, 0, 0, 0}));
  EXPECT_EQ(written.lines[8], Flags({1, 0, 0, 2}));
  EXPECT_EQ(written.lines[9], "$梁");
  EXPECT_EQ(written.lines[10], Flags({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(written.lines[10].size(), 75u);
  EXPECT_EQ(written.lines[31], Flags({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LoadCombinationsSection, FlagsAreTakenAsTheFileHoldsThem) {
  InputData data = CombinationsPier({2, 1});
  data.loadCombinations.SlabUltimate[3][4] = 2;
  data.loadCombinations.BeamCombinationsPar[1].Ultimate[2][4] = 1;  // a cell the parallel page never shows
  data.loadCombinations.BeamCombinationsPerp[2].Serviceability[1][13] = -1;
  auto written = WriteSection(WriteLoadCombinationsSection, data);
  ASSERT_TRUE(written.status);

  InputData back = CombinationsPier({2, 1});
  back.loadCombinations.SlabUltimate[1] = {1, 1, 1, 1, 1};
  auto read = ReadSection(ReadLoadCombinationsSection, written.lines, back);
  ASSERT_TRUE(read.status);
  EXPECT_EQ(read.linesLeft, 0);
  EXPECT_EQ(back.loadCombinations, data.loadCombinations);
}

TEST(LoadCombinationsSection, BeamLinesFollowTheCheckPositionsKeepingThoseThatRemain) {
  InputData data = CombinationsPier({1, 1});
  data.loadCombinations.BeamCombinationsPar[1].Ultimate[0][0] = 1;
  auto written = WriteSection(WriteLoadCombinationsSection, data);

  InputData back = CombinationsPier({3, 3});
  back.loadCombinations.BeamCombinationsPerp[1].Ultimate[6][6] = 1;
  back.loadCombinations.BeamCombinationsPerp[3].Ultimate[6][6] = 1;
  back.pier.CheckPositionCounts = {1, 1};
  ASSERT_TRUE(ReadSection(ReadLoadCombinationsSection, written.lines, back).status);
  EXPECT_EQ(back.loadCombinations.BeamCombinationsPar.size(), 2u);
  EXPECT_EQ(back.loadCombinations.BeamCombinationsPerp.size(), 2u);
  EXPECT_EQ(back.loadCombinations.BeamCombinationsPar[1].Ultimate[0][0], 1);
  EXPECT_EQ(back.loadCombinations.BeamCombinationsPerp[1].Ultimate[6][6], 0);  // replaced by the file
}

// A beam line the tables do not hold yet is written as a table not set.
TEST(LoadCombinationsSection, BeamLinesTheTablesLackAreWrittenAsNotSet) {
  InputData data;
  data.pier.CheckPositionCounts = {2, 1};
  auto written = WriteSection(WriteLoadCombinationsSection, data);
  ASSERT_TRUE(written.status);
  ASSERT_EQ(written.lines.size(), 10u + 33u);
  for (std::size_t n = 10; n < written.lines.size(); ++n)
    EXPECT_EQ(written.lines[n], Flags({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp.size(), 1u);
}

TEST(LoadCombinationsSection, DamagedCountsAreRefusedBeforeTheTablesAreSized) {
  InputData data = CombinationsPier({1, 1});
  auto written = WriteSection(WriteLoadCombinationsSection, data);
  InputData back = CombinationsPier({1, 1});
  back.loadCombinations.SlabUltimate[0][0] = 7;
  const LoadCombinationFlags before = back.loadCombinations;
  back.pier.CheckPositionCounts = {1, -1};
  auto read = ReadSection(ReadLoadCombinationsSection, written.lines, back);
  EXPECT_FALSE(read.status);
  EXPECT_NE(read.status.error().find("検討位置の数"), std::string::npos);
  EXPECT_EQ(back.loadCombinations, before);
  back.pier.CheckPositionCounts = {30000, 1};
  EXPECT_FALSE(ReadSection(ReadLoadCombinationsSection, written.lines, back).status);
  EXPECT_EQ(back.loadCombinations, before);
}

// Files of version 31001 and older: every table at its default after the
// read, except load columns 12 to 14 of the parallel beam lines.
TEST(LoadCombinationsSection, OlderFilesGetTheDefaultTablesKeepingParallelColumnsTwelveToFourteen) {
  InputData data = CombinationsPier({2, 2});
  LoadCombinationFlags& f = data.loadCombinations;
  f.SlabUltimate[0] = {0, 0, 0, 0, 1};
  for (auto* set : {&f.BeamCombinationsPar[1], &f.BeamCombinationsPar[2], &f.BeamCombinationsPerp[1],
                    &f.BeamCombinationsPerp[2]}) {
    for (auto& row : set->Ultimate) row.fill(1);
    for (auto& row : set->Serviceability) row.fill(1);
  }
  f.BeamCombinationsPar[2].Ultimate[3][13] = 0;
  auto written = WriteSection(WriteLoadCombinationsSection, data);
  ASSERT_TRUE(written.status);

  InputData newer = CombinationsPier({2, 2});
  ASSERT_TRUE(ReadSection(ReadLoadCombinationsSection, written.lines, newer, 31002).status);
  EXPECT_EQ(newer.loadCombinations, data.loadCombinations);

  InputData older = CombinationsPier({2, 2});
  ASSERT_TRUE(ReadSection(ReadLoadCombinationsSection, written.lines, older, 31001).status);
  InputData expected = CombinationsPier({2, 2});
  SetDefaultLoadCombinations(expected);
  for (std::size_t p = 1; p <= 2; ++p) {
    for (std::size_t r = 0; r < 7; ++r)
      for (std::size_t k = 12; k < 15; ++k)
        expected.loadCombinations.BeamCombinationsPar[p].Ultimate[r][k] = f.BeamCombinationsPar[p].Ultimate[r][k];
    for (std::size_t r = 0; r < 4; ++r)
      for (std::size_t k = 12; k < 15; ++k)
        expected.loadCombinations.BeamCombinationsPar[p].Serviceability[r][k] =
            f.BeamCombinationsPar[p].Serviceability[r][k];
  }
  EXPECT_EQ(older.loadCombinations, expected.loadCombinations);
  EXPECT_EQ(older.loadCombinations.BeamCombinationsPar[2].Ultimate[3][13], 0);
  EXPECT_EQ(older.loadCombinations.BeamCombinationsPar[2].Ultimate[3][12], 1);
  EXPECT_EQ(older.loadCombinations.BeamCombinationsPar[2].Ultimate[0][1], 1);
  EXPECT_EQ(older.loadCombinations.BeamCombinationsPar[2].Ultimate[2][0], 0);
}

// The default tables, each cell as the combination rules give it.
TEST(DefaultLoadCombinations, TablesAsTheCombinationRulesGiveThem) {
  struct Row {
    const char* table;
    std::size_t row;
    std::vector<std::int16_t> flags;
  };
  const std::vector<Row> rows = {
      {"slab ultimate", 0, {1, 1, 0, 0, 0}},
      {"slab ultimate", 1, {1, 0, 1, 0, 0}},
      {"slab ultimate", 2, {1, 0, 0, 1, 0}},
      {"slab ultimate", 3, {1, 0, 0, 0, 1}},
      {"slab serviceability", 0, {1, 1, 0, 0}},
      {"slab serviceability", 1, {1, 0, 1, 0}},
      {"slab serviceability", 2, {1, 0, 0, 1}},
      //                            0  1  2  3  4  5  6  7  8  9 10 11 12 13 14
      {"perp ultimate", 0,         {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
      {"perp ultimate", 1,         {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
      {"perp ultimate", 2,         {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"perp ultimate", 3,         {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"perp ultimate", 4,         {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"perp ultimate", 5,         {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0}},
      {"perp ultimate", 6,         {1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0}},
      {"perp serviceability", 0,   {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
      {"perp serviceability", 1,   {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
      {"perp serviceability", 2,   {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"perp serviceability", 3,   {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      // Parallel: no traction or berthing rows; columns 12..14 untouched (9 here).
      {"par ultimate", 0,          {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 9, 9, 9}},
      {"par ultimate", 1,          {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 9, 9, 9}},
      {"par ultimate", 2,          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9}},
      {"par ultimate", 3,          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9}},
      {"par ultimate", 4,          {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 9, 9, 9}},
      {"par ultimate", 5,          {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 9, 9, 9}},
      {"par ultimate", 6,          {1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 9, 9, 9}},
      {"par serviceability", 0,    {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 9, 9, 9}},
      {"par serviceability", 1,    {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 9, 9, 9}},
      {"par serviceability", 2,    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9}},
      {"par serviceability", 3,    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9}},
  };
  InputData data = CombinationsPier({1, 1});
  LoadCombinationFlags& f = data.loadCombinations;
  // Every cell starts at 9, so a cell a setter leaves alone shows.
  for (auto& row : f.SlabUltimate) row.fill(9);
  for (auto& row : f.SlabServiceability) row.fill(9);
  for (auto* set : {&f.BeamCombinationsPar[1], &f.BeamCombinationsPerp[1]}) {
    for (auto& row : set->Ultimate) row.fill(9);
    for (auto& row : set->Serviceability) row.fill(9);
  }
  SetDefaultLoadCombinations(data);
  auto actual = [&](const std::string& table, std::size_t r) -> std::vector<std::int16_t> {
    if (table == "slab ultimate") return {f.SlabUltimate[r].begin(), f.SlabUltimate[r].end()};
    if (table == "slab serviceability") return {f.SlabServiceability[r].begin(), f.SlabServiceability[r].end()};
    const BeamCombinationSet& set = table.starts_with("perp") ? f.BeamCombinationsPerp[1] : f.BeamCombinationsPar[1];
    if (table.ends_with("ultimate")) return {set.Ultimate[r].begin(), set.Ultimate[r].end()};
    return {set.Serviceability[r].begin(), set.Serviceability[r].end()};
  };
  for (const Row& row : rows) EXPECT_EQ(actual(row.table, row.row), row.flags) << row.table << " row " << row.row;
}

TEST(DefaultLoadCombinations, SettersLeaveBeamLinesOutsideTheArraysAlone) {
  InputData data = CombinationsPier({1, 1});
  data.pier.CheckPositionCounts = {4, 4};  // more than the arrays hold
  SetDefaultLoadCombinations(data);
  SetDefaultBeamCombinationPar(data.loadCombinations, 0, 0);
  SetDefaultBeamCombinationPerp(data.loadCombinations, 7, 1);
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp.size(), 2u);
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPar[0], BeamCombinationSet{});
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp[1].Ultimate, kDefaultBeamCombinations);
}

TEST(DefaultLoadCombinations, ASingleSlabFlagKeepsBothSlabTables) {
  InputData data = CombinationsPier({0, 0});
  data.loadCombinations.SlabServiceability[1][2] = 1;
  const LoadCombinationFlags before = data.loadCombinations;
  InitEmptyLoadCombinations(data);
  EXPECT_EQ(data.loadCombinations, before);

  data.loadCombinations.SlabServiceability[1][2] = 0;
  InitEmptyLoadCombinations(data);
  EXPECT_EQ(data.loadCombinations.SlabUltimate[3], (std::array<std::int16_t, 5>{1, 0, 0, 0, 1}));
  EXPECT_EQ(data.loadCombinations.SlabServiceability[2], (std::array<std::int16_t, 4>{1, 0, 0, 1}));
}

TEST(DefaultLoadCombinations, ABeamLineWithWindFlagsOnlyCountsAsNotSet) {
  InputData data = CombinationsPier({2, 2});
  LoadCombinationFlags& f = data.loadCombinations;
  f.BeamCombinationsPerp[1].Ultimate[6][BeamWind] = 1;
  f.BeamCombinationsPar[1].Serviceability[3][BeamWind] = 1;
  f.BeamCombinationsPerp[2].Ultimate[0][BeamPileHeadBerthing] = 1;  // set: kept
  f.BeamCombinationsPar[2].Ultimate[1][0] = 1;
  f.BeamCombinationsPar[2].Ultimate[1][1] = -1;  // flags that add up to 0 still count as set
  const LoadCombinationFlags before = f;
  InitEmptyLoadCombinations(data);
  EXPECT_EQ(f.BeamCombinationsPerp[1].Ultimate, kDefaultBeamCombinations);  // its wind flag cleared
  EXPECT_EQ(f.BeamCombinationsPar[1].Serviceability[3][BeamWind], 1);       // parallel keeps column 14
  EXPECT_EQ(f.BeamCombinationsPar[1].Ultimate[0][BeamVehicle], 1);
  EXPECT_EQ(f.BeamCombinationsPerp[2], before.BeamCombinationsPerp[2]);
  EXPECT_EQ(f.BeamCombinationsPar[2], before.BeamCombinationsPar[2]);

  const LoadCombinationFlags once = f;
  InitEmptyLoadCombinations(data);
  EXPECT_EQ(f, once);
}

}  // namespace
}  // namespace dravik::kelvane

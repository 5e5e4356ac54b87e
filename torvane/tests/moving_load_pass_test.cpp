// The moving-load pass: combinations worked by hand on single check points,
// the fixed-load variant's arrangement of shear pairs, the combination index
// and the flags written back to the combination file, the fatigue spectrum
// of a forklift, and the DATA beam check file of a whole run on the
// moving_load_pass fixture (see its README), with the refusals that leave
// no file behind.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "torvane/passes/beam_check_file_data.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/passes/moving_load_pass.h"
#include "torvane/passes/placed_load_checks.h"
#include "torvane/tests/test_folder.h"
#include "torvane/torvane_run.h"

namespace dravik::torvane {
namespace {

namespace fs = std::filesystem;
using testing::FixtureLines;
using testing::TestFolder;

std::vector<std::string> ReadLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string FlagRow(std::initializer_list<int> columns) {
  std::string row;
  for (int c = 0; c < kFlagColumns; ++c) {
    bool on = false;
    for (int x : columns) on = on || x == c;
    row += std::string(c ? "," : "") + (on ? "1" : "0");
  }
  return row;
}

CDesignData DesignWithAllSituations() {
  CDesignData d;
  d.SituationChecked = {1, 1, 1, 1, 1, 1};
  for (int r = 0; r < 10; ++r) d.LoadFactor[r] = {1.0 + 0.01 * r, 1.1 + 0.01 * r, 1.2 + 0.01 * r, 1.3 + 0.01 * r};
  return d;
}

// One ultimate and one serviceability combination of the given columns; the
// other rows are empty.
MovingLoadState OneCombination(std::initializer_list<int> columns, const CDesignData& d) {
  MovingLoadState state;
  for (int c : columns) {
    state.Tables.Ultimate[0][c] = 1;
    state.Tables.Service[0][c] = 1;
  }
  EXPECT_TRUE(BuildCombinationIndex(state.Tables, d));
  return state;
}

TEST(MovingLoadCombination, WorstFactorsOfSelfWeightAndSurcharge) {
  const CDesignData d = DesignWithAllSituations();
  MovingLoadState state = OneCombination({0, 1}, d);
  CPlacedCheckPoint p;
  p.ItemMoment[0] = {100, -50};
  p.ItemMoment[1] = {40, -20};
  p.ItemShear[0] = {60, -30};
  state.Supports.push_back(p);
  CombineLoadItems(state, d, 0);
  const CPlacedCheckPoint& r = state.Supports[0];
  // Both second columns: 1.10·100 + 1.11·40 = 154.4 and −1.10·50 − 1.11·20 = −77.2.
  EXPECT_NEAR(r.UltMoment[0][0], 154.4, 1e-9);
  EXPECT_NEAR(r.UltMoment[0][1], -77.2, 1e-9);
  EXPECT_DOUBLE_EQ(r.UltMomentFactors[0][1][0], 1.11);
  EXPECT_DOUBLE_EQ(r.Md[1], 154.4);  // pair index 0 is the lower side
  EXPECT_DOUBLE_EQ(r.Md[0], 77.2);
  EXPECT_DOUBLE_EQ(r.Vd[1], 66.0);
  // Serviceability: 1.20·100 + 1.21·40, no search.
  EXPECT_DOUBLE_EQ(r.Ms[1], 168.4);
  EXPECT_DOUBLE_EQ(r.SvcMomentFactors[0][1][0], 1.21);
  // Fatigue loads of the lower side from pair index 0.
  EXPECT_DOUBLE_EQ(r.Fatigue[1].Mp, 100);
  EXPECT_DOUBLE_EQ(r.Fatigue[0].Vp, 30);
  // A combination without entries gives 0.
  EXPECT_DOUBLE_EQ(r.UltMoment[1][0], 0);
}

TEST(MovingLoadCombination, CodeOfTheGoverningCombination) {
  CDesignData d = DesignWithAllSituations();
  MovingLoadState state;
  state.Tables.Ultimate[0][0] = state.Tables.Ultimate[0][1] = state.Tables.Ultimate[0][5] = 1;  // berthing
  state.Tables.Ultimate[1][0] = state.Tables.Ultimate[1][2] = 1;                                // seismic surcharge
  ASSERT_TRUE(BuildCombinationIndex(state.Tables, d));
  CPlacedCheckPoint p;
  p.ItemMoment[5] = {50, -10};
  p.ItemMoment[2] = {20, -40};
  state.Spans.push_back(p);
  CombineLoadItems(state, d, 0);
  EXPECT_EQ(state.Spans[0].MomentCode[1], 2);  // lower side: berthing governs
  EXPECT_EQ(state.Spans[0].MomentCode[0], 5);  // upper side: the seismic surcharge
}

struct CrossCase {
  ForcePair item;
  ForcePair expected;
  const char* shows;
};

class FixedVariantShear : public ::testing::TestWithParam<CrossCase> {};

TEST_P(FixedVariantShear, SpanPointPairArrangedThenSigned) {
  CDesignData d = DesignWithAllSituations();
  d.LoadFactor[0] = {1, 1, 1, 1};
  MovingLoadState state = OneCombination({0}, d);
  CPlacedCheckPoint p;
  p.ItemShear[0] = GetParam().item;  // added crosswise: (item[1], item[0])
  state.Spans.push_back(p);
  CombineLoadItems(state, d, 1);
  EXPECT_EQ(state.Spans[0].UltShear[0], GetParam().expected) << GetParam().shows;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FixedVariantShear,
    ::testing::Values(CrossCase{{30, -20}, {30, -20}, "(-20, 30) turned to (30, -20)"},
                      CrossCase{{25, 10}, {25, 0}, "(10, 25): 25 on the lower side, the upper side 0"},
                      CrossCase{{-5, -15}, {0, -15}, "(-15, -5): no turn, the lower side 0"}));

TEST(MovingLoadCombination, FixedVariantAddsTheUpliftShearCrosswise) {
  CDesignData d = DesignWithAllSituations();
  for (auto& row : d.LoadFactor) row = {1, 1, 1, 1};
  MovingLoadState state = OneCombination({0, 3}, d);  // self weight and uplift
  CPlacedCheckPoint p;
  p.ItemShear[0] = {50, -10};
  p.ItemShear[3] = {6, -8};
  state.Supports.push_back(p);
  state.Supports.push_back(p);
  CombineLoadItems(state, d, 1);
  // At a support point the uplift entry, not the first, goes crosswise:
  // (50 − 8, −10 + 6).
  EXPECT_EQ(state.Supports[0].UltShear[0], (ForcePair{42, -4}));
  // Variant 0 adds both pairs as they are.
  CombineLoadItems(state, d, 0);
  EXPECT_EQ(state.Supports[1].UltShear[0], (ForcePair{56, -18}));
}

TEST(MovingLoadCombination, FixedVariantTakesOneSignedLoadOnBothSides) {
  CDesignData d = DesignWithAllSituations();
  d.LoadFactor[1] = {1, 1, 1, 1};
  MovingLoadState state = OneCombination({1}, d);
  CPlacedCheckPoint p;
  p.ItemMoment[1] = {0, -40};
  p.FixedMoment[1] = -40;
  state.Supports.push_back(p);
  CombineLoadItems(state, d, 1);
  // −40 on both indexes; index 0 keeps no negative value.
  EXPECT_EQ(state.Supports[0].UltMoment[0], (ForcePair{0, -40}));
}

TEST(MovingLoadCombination, IndexClearsLoadsThatDoNotApply) {
  CDesignData d = DesignWithAllSituations();
  d.SituationChecked[3] = 0;  // 牽引時 off
  d.FatigueSwitch = {0, 1};   // a crane of condition 地震時 only
  CombinationTables t;
  for (int c : {0, 4, 8, 9, 12}) t.Ultimate[0][c] = 1;
  for (int c : {0, 8, 9}) t.Service[0][c] = 1;
  ASSERT_TRUE(BuildCombinationIndex(t, d));
  EXPECT_EQ(t.Ultimate[0][4], 0);
  EXPECT_EQ(t.Ultimate[0][12], 0);
  EXPECT_EQ(t.Ultimate[0][8], 0);
  EXPECT_EQ(t.Ultimate[0][9], 1);
  ASSERT_EQ(t.UltimateEntries[0].size(), 2u);
  EXPECT_EQ(t.UltimateEntries[0][1].Item, 11);
  EXPECT_EQ(t.UltimateEntries[0][1].FactorRow, 5);
  // Column 9 takes no part in serviceability and keeps its flag.
  EXPECT_EQ(t.Service[0][8], 0);
  EXPECT_EQ(t.Service[0][9], 1);
  EXPECT_EQ(t.ServiceEntries[0].size(), 1u);
}

TEST(MovingLoadCombination, RefusesMoreLoadsThanACombinationHolds) {
  const CDesignData d = DesignWithAllSituations();
  CombinationTables t;
  for (int c : {0, 1, 2, 3, 5, 6, 7, 14}) t.Ultimate[3][c] = 1;  // eight loads
  const Status ok = BuildCombinationIndex(t, d);
  ASSERT_FALSE(ok);
  EXPECT_NE(ok.error().find("ultimate combination 4"), std::string::npos) << ok.error();

  CombinationTables s;
  for (int c : {0, 1, 4, 5, 7, 14}) s.Service[0][c] = 1;  // six loads
  EXPECT_FALSE(BuildCombinationIndex(s, d));
}

TEST(MovingLoadCombination, PlacedLoadsOfLargestMagnitude) {
  std::vector<CPlacedCheckPoint> points(1);
  points[0].Vehicles[0].Moment = {30, -45, 45};
  points[0].Cranes[1][1].Moment = {-12};
  TakeGoverningPlacedLoads(points);
  EXPECT_DOUBLE_EQ(points[0].ItemMoment[9][0], -45);  // the first of equal magnitudes
  EXPECT_DOUBLE_EQ(points[0].ItemMoment[11][1], -12);
  EXPECT_DOUBLE_EQ(points[0].ItemMoment[10][0], 0);
}

// --- Runs on the fixture ---

class MovingLoadRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.CopyFixture("moving_load_pass");
    fs::rename(folder_.path() / "PIER-A1.cmb", Data("PIER-A1.cmb"));
  }
  fs::path Data(const std::string& name) const { return folder_.path() / "DATA" / name; }
  void Replace(const std::string& file, int index, const std::string& line) {
    auto lines = FixtureLines("moving_load_pass", file);
    lines.at(index) = line;
    folder_.WriteLines(file, lines);
  }
  // The 165 flags of perpendicular record r of the combination file.
  std::vector<std::string> PerpendicularRecord(int r) {
    const auto lines = ReadLines(Data("PIER-A1.cmb"));
    return {lines.begin() + 9 + 11 * (1 + r), lines.begin() + 9 + 11 * (2 + r)};
  }

  TestFolder folder_;
};

TEST_F(MovingLoadRun, WritesOneBlockPerStudyPosition) {
  ASSERT_EQ(torvane::Run(folder_.path()), 0);
  const auto lines = ReadLines(Data("PIER-A1.HTg"));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[0], "12");
  EXPECT_EQ(lines[8], "1,1,1,0,1,1,0,1");  // the 地震時 crane switches on fatigue case 1
  EXPECT_EQ(lines[9], "3");
  // Positions 0 and 1 are empty: flag 0, two support points and one span
  // point of zeros. A point of zeros takes 183 lines of section, items and
  // combinations, 8 of ultimate, 5 of serviceability (with the chloride
  // line) and 2 × 14 of fatigue with no spectrum rows: 224 lines.
  constexpr std::size_t kEmptyBlock = 2 + 3 * 224;
  for (std::size_t at : {std::size_t{10}, 10 + kEmptyBlock}) {
    EXPECT_EQ(lines[at], "0,0") << at;
    EXPECT_EQ(lines[at + 1], "2,1,3") << at;
    for (std::size_t i = at + 2; i < at + kEmptyBlock; ++i) {
      EXPECT_EQ(lines[i].find_first_not_of("0.,"), std::string::npos) << i << ": " << lines[i];
    }
  }
  const std::size_t studied = 10 + 2 * kEmptyBlock;
  EXPECT_EQ(lines[studied], "1,0");
  EXPECT_EQ(lines[studied + 1], "2,1,3");
  // Spectrum rows make the studied block longer.
  EXPECT_GT(lines.size() - studied, kEmptyBlock);
}

// A mode beyond 2 takes the moving-load pass, and its file says the mode it
// was written in (mode + 10), as PNT_FLG does; the desktop program and the
// report read any value from 10 on as this layout.
TEST_F(MovingLoadRun, ModeBeyondTwoWritesItsOwnModeInTheFile) {
  auto analysis = FixtureLines("moving_load_pass", "WIN_QDM2.CAL");
  ASSERT_EQ(analysis.at(0), "1110,2");
  Replace("WIN_QDM2.CAL", 0, "1110,3");
  ASSERT_EQ(torvane::Run(folder_.path()), 0);
  EXPECT_EQ(ReadLines(folder_.path() / "PNT_FLG").at(0), "3");
  const auto lines = ReadLines(Data("PIER-A1.HTg"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "13");
}

TEST_F(MovingLoadRun, CombinationFileKeepsTheCraneOfItsCondition) {
  const auto before = ReadLines(Data("PIER-A1.cmb"));
  ASSERT_EQ(torvane::Run(folder_.path()), 0);
  const auto after = ReadLines(Data("PIER-A1.cmb"));
  ASSERT_EQ(after.size(), before.size());
  // Only the studied record changes.
  for (std::size_t i = 0; i < 9 + 11 * 3; ++i) EXPECT_EQ(after[i], before[i]) << i;
  const auto rec = PerpendicularRecord(2);
  EXPECT_EQ(rec[1], FlagRow({0, 1}));         // the 常時 crane: column 8 cleared
  EXPECT_EQ(rec[2], FlagRow({0, 2, 6, 9}));   // the 地震時 crane: column 9 kept
  EXPECT_EQ(rec[4], FlagRow({0, 1}));         // 牽引時 off: columns 4 and 12 cleared
  EXPECT_EQ(rec[8], FlagRow({0, 1}));         // serviceability row 1 without the crane
}

TEST_F(MovingLoadRun, WithoutCranesBothCraneColumnsAreCleared) {
  auto lines = FixtureLines("moving_load_pass", "jtp_data.csv");
  lines[0] = "1";
  lines.resize(1 + 1 + 4 * 3 + 4 * 2);  // the forklift only
  folder_.WriteLines("jtp_data.csv", lines);
  ASSERT_EQ(torvane::Run(folder_.path()), 0);
  const auto rec = PerpendicularRecord(2);
  EXPECT_EQ(rec[1], FlagRow({0, 1}));
  EXPECT_EQ(rec[2], FlagRow({0, 2, 6}));
  EXPECT_EQ(ReadLines(Data("PIER-A1.HTg"))[8], "1,1,1,0,1,1,0,0");
}

TEST_F(MovingLoadRun, ForkliftGivesFiveBendingLevels) {
  // The forklift alone: it governs the span point's lower side with 95 kN·m.
  auto lines = FixtureLines("moving_load_pass", "jtp_data.csv");
  lines[0] = "1";
  lines.resize(1 + 1 + 4 * 3 + 4 * 2);
  folder_.WriteLines("jtp_data.csv", lines);
  CFrameAnalysisDoc alone(folder_.path());
  ASSERT_TRUE(alone.RunFrameAnalysis());
  const PlacedFatigue& g = alone.MovingLoad->Spans[0].Fatigue[1];
  EXPECT_EQ(g.SeriesM, 1);
  EXPECT_DOUBLE_EQ(g.Mr, 95);
  EXPECT_DOUBLE_EQ(g.RatedM, 50);
  EXPECT_DOUBLE_EQ(g.TotalM, 80);
  ASSERT_EQ(g.LevelsM, 5);
  // V = 1000: R0(0.4·1000/50) = 8 cycles at 1, 0.9, 0.8, 0.7 and
  // R0(1.6·1000/50) = 32 at ρ = 50/80; the bar cycles are R0(f^(1/0.12)·n):
  // 8, 3.3 → 3, 1.2 → 1, 0.41 → 0, 0.64 → 1.
  EXPECT_DOUBLE_EQ(g.N0M, 8);
  const double ns[5] = {8, 3, 1, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(g.NsLevel[i], ns[i]) << i;
  EXPECT_DOUBLE_EQ(g.SumNs, 13);
}

TEST_F(MovingLoadRun, EveryCheckPointCarriesTheChosenBars) {
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.RunFrameAnalysis());
  const CLimitCheckResults& r = *doc.LimitResults;
  for (const auto* list : {&doc.MovingLoad->Supports, &doc.MovingLoad->Spans}) {
    for (const CPlacedCheckPoint& p : *list) {
      for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(p.SteelArea[s], r.SteelArea[s]);
        // ratioM = γi·Md / Mud with the point's own values.
        const double gi = doc.Design->StructureFactor[CodeStructureFactor(p.MomentCode[s])];
        EXPECT_NEAR(p.RatioM[s], gi * p.Md[s] / p.Mud[s], 6e-4);
      }
    }
  }
  // Pile-head item A of the first support point holds the "+" and "-"
  // values as entered (ktp_data.csv: 10 and −4, shears 5 and −2): the "-"
  // moment stays a hogging moment.
  const CPlacedCheckPoint& p = doc.MovingLoad->Supports[0];
  EXPECT_EQ(p.ItemMoment[7], (ForcePair{10, -4}));
  EXPECT_EQ(p.ItemShear[7], (ForcePair{5, -2}));
}

struct RefusalCase {
  const char* what;
  const char* file;
  int line;             // −1: remove the file
  const char* content;
  const char* message;
};

class MovingLoadRefusal : public MovingLoadRun, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MovingLoadRefusal, ExitsOneAndLeavesTheOldFile) {
  const RefusalCase& c = GetParam();
  {
    std::ofstream old(Data("PIER-A1.HTg"), std::ios::binary);
    old << "earlier\r\n";
  }
  const auto cmbBefore = ReadLines(Data("PIER-A1.cmb"));
  if (c.line < 0) {
    folder_.Remove(c.file);
  } else {
    Replace(c.file, c.line, c.content);
  }
  CFrameAnalysisDoc doc(folder_.path());
  const Status run = doc.RunFrameAnalysis();
  ASSERT_FALSE(run) << c.what;
  EXPECT_NE(run.error().find(c.message), std::string::npos) << run.error();
  EXPECT_EQ(ReadLines(Data("PIER-A1.HTg")), std::vector<std::string>{"earlier"});
  EXPECT_EQ(ReadLines(Data("PIER-A1.cmb")), cmbBefore);
  for (const auto& e : fs::directory_iterator(folder_.path() / "DATA")) {
    EXPECT_TRUE(e.path().filename() == "PIER-A1.HTg" || e.path().filename() == "PIER-A1.cmb") << e.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovingLoadRefusal,
    ::testing::Values(
        RefusalCase{"missing placements", "jtp_data.csv", -1, "", "jtp_data.csv cannot be opened"},
        RefusalCase{"missing check points", "jbp_data.csv", -1, "", "jbp_data.csv cannot be opened"},
        RefusalCase{"missing flag tables", "ktp_data.csv", -1, "", "ktp_data.csv cannot be opened"},
        RefusalCase{"short placements", "jtp_data.csv", 0, "3", "jtp_data.csv ends before"},
        RefusalCase{"eight loads in one combination", "ktp_data.csv", 6, "1,1,1,1,0,1,1,1,0,0,1,0,0,0,1",
                    "selects more than 7"},
        RefusalCase{"beam line beyond the study positions", "CAL_FLG", 4, "3", "the selected beam line 4"}));

// Every field of the pass's three input files is one number: a field that
// the C library would read as 0 ("abc", empty) or as its leading digits
// ("12x") stops the run with exit code 1, naming file, line and field, and so
// does a line that holds fewer values than its table takes.
struct FieldCase {
  const char* file;
  int line;  // from 0
  const char* content;
  const char* message;
};

class MovingLoadFieldRefusal : public MovingLoadRun, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(MovingLoadFieldRefusal, ExitsOneNamingFileLineAndField) {
  const FieldCase& c = GetParam();
  {
    std::ofstream old(Data("PIER-A1.HTg"), std::ios::binary);
    old << "earlier\r\n";
  }
  Replace(c.file, c.line, c.content);
  CFrameAnalysisDoc doc(folder_.path());
  const Status run = doc.RunFrameAnalysis();
  ASSERT_FALSE(run);
  EXPECT_EQ(run.error(), c.message);
  EXPECT_EQ(ReadLines(Data("PIER-A1.HTg")), std::vector<std::string>{"earlier"});
  EXPECT_EQ(torvane::Run(folder_.path()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovingLoadFieldRefusal,
    ::testing::Values(
        FieldCase{"ktp_data.csv", 0, "10.000,abc,6.000,-3.000,2.000,-1.000,1.500,-0.500",
                  "ktp_data.csv line 1 field 2: \"abc\" is not one number"},
        FieldCase{"ktp_data.csv", 0, "10.000,,6.000,-3.000,2.000,-1.000,1.500,-0.500",
                  "ktp_data.csv line 1 field 2: the field is empty where a number belongs"},
        FieldCase{"ktp_data.csv", 6, "1,1,0,0,0,0,0,12x,0,0,0,0,0,0,0",
                  "ktp_data.csv line 7 field 8: \"12x\" is not one number"},
        FieldCase{"jbp_data.csv", 1, "120.000,-80.000,abc,-300.000",
                  "jbp_data.csv line 2 field 3: \"abc\" is not one number"},
        FieldCase{"jbp_data.csv", 1, "120.000,-80.000,,-300.000",
                  "jbp_data.csv line 2 field 3: the field is empty where a number belongs"},
        FieldCase{"jbp_data.csv", 0, "2x", "jbp_data.csv line 1 field 1: \"2x\" is not one number"},
        FieldCase{"jtp_data.csv", 3, "abc,-40.000,-20.000,60.000",
                  "jtp_data.csv line 4 field 1: \"abc\" is not one number"},
        FieldCase{"jtp_data.csv", 3, "25.000,-40.000,-20.000,",
                  "jtp_data.csv line 4 field 4: the field is empty where a number belongs"},
        FieldCase{"jtp_data.csv", 3, "25.000,-40.000,-20.000,60.000x",
                  "jtp_data.csv line 4 field 4: \"60.000x\" is not one number"},
        FieldCase{"jtp_data.csv", 3, "25.000,-40.000,-20.000,1e308",
                  "jtp_data.csv line 4 field 4: \"1e308\" is not a finite number of the size these files hold"},
        FieldCase{"jtp_data.csv", 1, "1,0,80.000",
                  "jtp_data.csv line 2 holds 3 values where the header of vehicle 1 take 4"}));

TEST_F(MovingLoadRun, ACheckPointCountBeyondTheFileIsRefusedWhereTheFileEnds) {
  // One support point of eight load-item lines under a count of 100 000.
  std::vector<std::string> lines = {"100000"};
  for (int q = 0; q < 8; ++q) lines.push_back("1,2,3,4");
  folder_.WriteLines("jbp_data.csv", lines);
  MovingLoadState state;
  CDesignData design;
  const Status read = ReadMemberForceFile(folder_.path() / "jbp_data.csv", state, design);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "jbp_data.csv ends before the load items of its check points (line 10)");
  // Only the points the file began are held.
  ASSERT_EQ(state.Supports.size(), 2u);
  EXPECT_EQ(state.Supports[0].ItemMoment[14], (ForcePair{3, 4}));
  EXPECT_TRUE(state.Spans.empty());
}

// The fixture's beam line runs from one pile head to the next: two support
// points and the one span between them, which has its own check point and
// its own pile-head record. Each point takes the record of its own place,
// the supports first, and the flag rows after them are the combinations
// (worked by hand below with the fixture's load factors, 1.0 + 0.01·row in
// the first column, 1.1 + 0.01·row in the second, 1.2 + 0.01·row in the
// serviceability column).
TEST_F(MovingLoadRun, EachCheckPointTakesItsOwnPileHeadRecord) {
  auto lines = FixtureLines("moving_load_pass", "ktp_data.csv");
  lines[0] = "10.000,-4.000,6.000,-3.000,2.000,-1.000,1.500,-0.500";  // support 1
  lines[1] = "5.000,-2.000,3.000,-1.000,1.000,-0.500,0.800,-0.200";
  lines[2] = "20.000,-30.000,40.000,-50.000,60.000,-70.000,80.000,-90.000";  // support 2
  lines[3] = "21.000,-31.000,41.000,-51.000,61.000,-71.000,81.000,-91.000";
  lines[4] = "7.000,-3.000,0.000,0.000,0.000,0.000,0.000,0.000";  // the span
  lines[5] = "2.000,-1.000,0.000,0.000,0.000,0.000,0.000,0.000";
  folder_.WriteLines("ktp_data.csv", lines);
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.RunFrameAnalysis());
  const MovingLoadState& m = *doc.MovingLoad;
  ASSERT_EQ(m.Supports.size(), 2u);
  ASSERT_EQ(m.Spans.size(), 1u);

  // Items 7, 8, 12 and 13: values 1–2, 3–4, 5–6, 7–8 of each line.
  const CPlacedCheckPoint& second = m.Supports[1];
  EXPECT_EQ(second.ItemMoment[7], (ForcePair{20, -30}));
  EXPECT_EQ(second.ItemMoment[8], (ForcePair{40, -50}));
  EXPECT_EQ(second.ItemMoment[12], (ForcePair{60, -70}));
  EXPECT_EQ(second.ItemMoment[13], (ForcePair{80, -90}));
  EXPECT_EQ(second.ItemShear[13], (ForcePair{81, -91}));
  EXPECT_EQ(m.Supports[0].ItemMoment[7], (ForcePair{10, -4}));
  const CPlacedCheckPoint& span = m.Spans[0];
  EXPECT_EQ(span.ItemMoment[7], (ForcePair{7, -3}));
  EXPECT_EQ(span.ItemShear[7], (ForcePair{2, -1}));

  // Ultimate combination 6 (flag row 6: columns 0, 1, 5 and 10) at the span
  // point: self weight (row 0), ordinary surcharge (row 1), berthing (row 6)
  // and the ordinary pile-head forces (row 8), with the span's own items
  // from jbp_data.csv (moments 220 | 0, 80 | −5, 6 | −6; shears 30 | −25,
  // 15 | −10, 3 | −3) and its pile-head record (7 | −3, 2 | −1).
  //   lower side, every second factor:
  //     1.10·220 + 1.11·80 + 1.16·6 + 1.18·7 = 346.02
  //     1.10·30 + 1.11·15 + 1.16·3 + 1.18·2 = 55.49
  //   upper side: −(1.11·5 + 1.16·6 + 1.18·3) = −16.05, and
  //     −(1.10·25 + 1.11·10 + 1.16·3 + 1.18·1) = −43.26.
  const int r = 5;
  EXPECT_NEAR(span.UltMoment[r][0], 346.02, 1e-9);
  EXPECT_NEAR(span.UltMoment[r][1], -16.05, 1e-9);
  EXPECT_NEAR(span.UltShear[r][0], 55.49, 1e-9);
  EXPECT_NEAR(span.UltShear[r][1], -43.26, 1e-9);
  // The factors of the four entries in column order; on the upper side the
  // self weight is 0, so the first pattern that reaches −16.05 keeps its
  // first factor (patterns count up from all first factors).
  const double lowerFactors[4] = {1.10, 1.11, 1.16, 1.18};
  const double upperFactors[4] = {1.00, 1.11, 1.16, 1.18};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(span.UltMomentFactors[r][k][0], lowerFactors[k]) << k;
    EXPECT_DOUBLE_EQ(span.UltMomentFactors[r][k][1], upperFactors[k]) << k;
  }
  EXPECT_EQ(span.UltMomentItems[r][3], (ForcePair{7, -3}));
  // Serviceability combination 3 (columns 0, 1, 5, 10), third factor column:
  //   1.20·220 + 1.21·80 + 1.26·6 + 1.28·7 = 377.32.
  EXPECT_NEAR(span.SvcMoment[2][0], 377.32, 1e-9);
}

// Every table the pass reads is checked against the check points it holds:
// a record too many or too few, a count that disagrees or a line beyond the
// tables is refused with the reason, never read as a line of another table.
struct MismatchCase {
  const char* what;
  const char* file;
  std::function<void(std::vector<std::string>&)> edit;
  const char* message;
};

void PrintTo(const MismatchCase& c, std::ostream* out) { *out << c.what; }

class MovingLoadCountMismatch : public MovingLoadRun, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(MovingLoadCountMismatch, IsRefusedWithTheReason) {
  const MismatchCase& c = GetParam();
  {
    std::ofstream old(Data("PIER-A1.HTg"), std::ios::binary);
    old << "earlier\r\n";
  }
  auto lines = FixtureLines("moving_load_pass", c.file);
  c.edit(lines);
  folder_.WriteLines(c.file, lines);
  CFrameAnalysisDoc doc(folder_.path());
  const Status run = doc.RunFrameAnalysis();
  ASSERT_FALSE(run) << c.what;
  EXPECT_EQ(run.error(), c.message);
  EXPECT_EQ(ReadLines(Data("PIER-A1.HTg")), std::vector<std::string>{"earlier"});
  EXPECT_EQ(torvane::Run(folder_.path()), 1);
}

const char kSpanRecordLine[] = "1.000,-1.000,0.000,0.000,0.000,0.000,0.000,0.000";

INSTANTIATE_TEST_SUITE_P(
    Cases, MovingLoadCountMismatch,
    ::testing::Values(
        // The fault this guards against: a span record more than the line
        // has span points, whose two lines would become the first two
        // ultimate flag rows.
        MismatchCase{"a pile-head record too many", "ktp_data.csv",
                     [](std::vector<std::string>& l) { l.insert(l.begin() + 6, 2, kSpanRecordLine); },
                     "ktp_data.csv line 7 holds 8 values where the rows of the ultimate flag table take 15: the "
                     "pile-head records do not match the 2 support and 1 span points of jbp_data.csv"},
        MismatchCase{"the span record missing", "ktp_data.csv",
                     [](std::vector<std::string>& l) { l.erase(l.begin() + 4, l.begin() + 6); },
                     "ktp_data.csv line 5 holds 15 values where the pile-head load items take 8: the pile-head "
                     "records do not match the 2 support and 1 span points of jbp_data.csv"},
        MismatchCase{"a line after the flag tables", "ktp_data.csv",
                     [](std::vector<std::string>& l) { l.push_back(l.back()); },
                     "ktp_data.csv line 18 lies beyond the tables the moving-load pass reads: the pile-head records "
                     "do not match the 2 support and 1 span points of jbp_data.csv"},
        MismatchCase{"a span point fewer than the pile rows give", "jbp_data.csv",
                     [](std::vector<std::string>& l) { l.at(17) = "0"; },
                     "jbp_data.csv line 18: the number of span points 0 where the beam line has 1: the check points "
                     "of the influence-line pass do not match the pile rows of the beam line"},
        MismatchCase{"placements for a support point more", "jtp_data.csv",
                     [](std::vector<std::string>& l) {
                       l.at(2) = "3";
                       l.insert(l.begin() + 3, l.at(3));
                     },
                     "jtp_data.csv line 3: the number of support points 3 where the beam line has 2: the placements "
                     "of the moving-load program do not match the check points of jbp_data.csv"}),
    [](const ::testing::TestParamInfo<MismatchCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// Damaged records of the pass's four input files: a count or flag with a
// fraction, a code outside its list, a line cut, left out or repeated. Each
// is refused naming the file, the line and, for a value, the field; none is
// read as another value or another record.
struct RecordDamageCase {
  const char* what;
  const char* file;  // in the program folder
  std::function<void(std::vector<std::string>&)> edit;
  const char* message;
};

void PrintTo(const RecordDamageCase& c, std::ostream* out) { *out << c.what; }

class MovingLoadRecordDamage : public MovingLoadRun, public ::testing::WithParamInterface<RecordDamageCase> {};

TEST_P(MovingLoadRecordDamage, IsRefusedNamingFileLineAndField) {
  const RecordDamageCase& c = GetParam();
  {
    std::ofstream old(Data("PIER-A1.HTg"), std::ios::binary);
    old << "earlier\r\n";
  }
  auto lines = ReadLines(folder_.path() / c.file);
  c.edit(lines);
  folder_.WriteLines(c.file, lines);
  CFrameAnalysisDoc doc(folder_.path());
  const Status run = doc.RunFrameAnalysis();
  ASSERT_FALSE(run) << c.what;
  EXPECT_EQ(run.error(), c.message);
  EXPECT_EQ(ReadLines(Data("PIER-A1.HTg")), std::vector<std::string>{"earlier"});
  EXPECT_EQ(torvane::Run(folder_.path()), 1);
}

std::function<void(std::vector<std::string>&)> SetLine(std::size_t index, std::string text) {
  return [index, text](std::vector<std::string>& l) { l.at(index) = text; };
}

// The parallel record repeated, so that the parallel list holds two, and
// line 9 set to `control`.
std::function<void(std::vector<std::string>&)> WithTwoParallelRecords(std::string control) {
  return [control](std::vector<std::string>& l) {
    const std::vector<std::string> record(l.begin() + 9, l.begin() + 20);
    l.insert(l.begin() + 9, record.begin(), record.end());
    l.at(8) = control;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovingLoadRecordDamage,
    ::testing::Values(
        RecordDamageCase{"combination file empty", "DATA/PIER-A1.cmb", [](std::vector<std::string>& l) { l.clear(); },
                         "PIER-A1.cmb: ends before data line 1"},
        RecordDamageCase{"combination file cut in a record", "DATA/PIER-A1.cmb",
                         [](std::vector<std::string>& l) { l.resize(30); },
                         "PIER-A1.cmb: ends before data line 31"},
        RecordDamageCase{"combination flag 2.5", "DATA/PIER-A1.cmb", SetLine(2, "0,2.5,0,1,0"),
                         "PIER-A1.cmb line 3 field 2: \"2.5\" is not a whole number"},
        RecordDamageCase{"combination flag nan", "DATA/PIER-A1.cmb", SetLine(2, "0,nan,0,1,0"),
                         "PIER-A1.cmb line 3 field 2: \"nan\" is not one number"},
        RecordDamageCase{"combination flag 99", "DATA/PIER-A1.cmb", SetLine(2, "0,99,0,1,0"),
                         "PIER-A1.cmb line 3 field 2: the flag 99 is outside 0 to 1"},
        RecordDamageCase{"slab-designed flag -3", "DATA/PIER-A1.cmb", SetLine(0, "-3,1"),
                         "PIER-A1.cmb line 1 field 1: the flag -3 is outside 0 to 1"},
        RecordDamageCase{"check direction 7", "DATA/PIER-A1.cmb", SetLine(8, "7,0,2,1,3"),
                         "PIER-A1.cmb line 9 field 1: the check direction 7 is outside 0 to 1"},
        RecordDamageCase{"record count 2.5", "DATA/PIER-A1.cmb", SetLine(8, "0,0,2,1,2.5"),
                         "PIER-A1.cmb line 9 field 5: \"2.5\" is not a whole number"},
        RecordDamageCase{"a slab line missing", "DATA/PIER-A1.cmb",
                         [](std::vector<std::string>& l) { l.erase(l.begin() + 3); },
                         "PIER-A1.cmb line 5 field 5: the field is empty where a number belongs"},
        RecordDamageCase{"a record line repeated", "DATA/PIER-A1.cmb",
                         [](std::vector<std::string>& l) { l.insert(l.begin() + 20, l.at(20)); },
                         "PIER-A1.cmb line 54: \"1,1,0,0,0,0,0,0,0,0,0,0,0,0,1\" follows the last record the file's "
                         "counts hold"},
        RecordDamageCase{"selected record outside its list", "DATA/PIER-A1.cmb", SetLine(8, "0,0,3,1,3"),
                         "PIER-A1.cmb line 9 field 3: the selected combination 3 is not one of the 3 of its list"},
        RecordDamageCase{"selected record negative", "DATA/PIER-A1.cmb", SetLine(8, "0,0,-1,1,3"),
                         "PIER-A1.cmb line 9 field 3: the selected combination -1 is not one of the 3 of its list"},
        // The check direction is perpendicular: the parallel list, here of
        // two records, is not used by this run, and its index is held to it
        // all the same.
        RecordDamageCase{"unused direction's record 3 of 2", "DATA/PIER-A1.cmb", WithTwoParallelRecords("0,3,2,2,3"),
                         "PIER-A1.cmb line 9 field 2: the selected combination 3 is not one of the 2 of its list"},
        RecordDamageCase{"unused direction's record 99 of 2", "DATA/PIER-A1.cmb", WithTwoParallelRecords("0,99,2,2,3"),
                         "PIER-A1.cmb line 9 field 2: the selected combination 99 is not one of the 2 of its list"},
        RecordDamageCase{"unused direction's record -1 of 2", "DATA/PIER-A1.cmb", WithTwoParallelRecords("0,-1,2,2,3"),
                         "PIER-A1.cmb line 9 field 2: the selected combination -1 is not one of the 2 of its list"},
        RecordDamageCase{"a flag line cut short", "DATA/PIER-A1.cmb", SetLine(12, "1,1,1,1,1,1,1"),
                         "PIER-A1.cmb line 13 field 8: the field is empty where a number belongs"},
        RecordDamageCase{"ktp flag 2.5", "ktp_data.csv", SetLine(6, "2.5,1,0,0,0,0,0,1,0,0,0,0,0,0,0"),
                         "ktp_data.csv line 7 field 1: \"2.5\" is not a whole number"},
        RecordDamageCase{"ktp flag -3", "ktp_data.csv", SetLine(6, "-3,1,0,0,0,0,0,1,0,0,0,0,0,0,0"),
                         "ktp_data.csv line 7 field 1: the combination flag -3 is not 0 or 1"},
        RecordDamageCase{"ktp flag 99", "ktp_data.csv", SetLine(6, "1,1,0,0,0,0,0,99,0,0,0,0,0,0,0"),
                         "ktp_data.csv line 7 field 8: the combination flag 99 is not 0 or 1"},
        RecordDamageCase{"jbp count 2.5", "jbp_data.csv", SetLine(0, "2.5"),
                         "jbp_data.csv line 1 field 1: \"2.5\" is not a whole number"},
        RecordDamageCase{"jbp count line with a value more", "jbp_data.csv", SetLine(0, "2,0"),
                         "jbp_data.csv line 1 holds 2 values where the number of support points take 1: the check "
                         "points of the influence-line pass do not match the pile rows of the beam line"},
        RecordDamageCase{"jbp load-item line repeated", "jbp_data.csv",
                         [](std::vector<std::string>& l) { l.insert(l.begin() + 2, l.at(2)); },
                         "jbp_data.csv line 18 holds 4 values where the number of span points take 1: the check "
                         "points of the influence-line pass do not match the pile rows of the beam line"},
        RecordDamageCase{"jbp last line repeated", "jbp_data.csv",
                         [](std::vector<std::string>& l) { l.push_back(l.back()); },
                         "jbp_data.csv line 27 lies beyond the tables the moving-load pass reads: the check points "
                         "of the influence-line pass do not match the pile rows of the beam line"},
        RecordDamageCase{"vehicle series 2.5", "jtp_data.csv", SetLine(1, "2.5,0,80.000,50.000"),
                         "jtp_data.csv line 2 field 1: \"2.5\" is not a whole number"},
        RecordDamageCase{"vehicle series 7", "jtp_data.csv", SetLine(1, "7,0,80.000,50.000"),
                         "jtp_data.csv line 2 field 1: the vehicle series 7 is not 0 to 3"},
        RecordDamageCase{"vehicle condition -3", "jtp_data.csv", SetLine(1, "1,-3,80.000,50.000"),
                         "jtp_data.csv line 2 field 2: the vehicle condition -3 is not 0 or 1"},
        RecordDamageCase{"placement line repeated", "jtp_data.csv",
                         [](std::vector<std::string>& l) { l.push_back(l.back()); },
                         "jtp_data.csv line 44 lies beyond the tables the moving-load pass reads: the placements of "
                         "the moving-load program do not match the check points of jbp_data.csv"}),
    [](const ::testing::TestParamInfo<RecordDamageCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST_F(MovingLoadRun, MissingCombinationFileIsRefused) {
  fs::remove(Data("PIER-A1.cmb"));
  EXPECT_EQ(torvane::Run(folder_.path()), 1);
  EXPECT_FALSE(fs::exists(Data("PIER-A1.HTg")));
}

TEST_F(MovingLoadRun, AllowableStressDesignWritesHTk) {
  Replace("WIN_QDM2.CAL", 1, "0,2.0,0,0,1,2,3,2,3,0");
  ASSERT_EQ(torvane::Run(folder_.path()), 0);
  const auto lines = ReadLines(Data("PIER-A1.HTk"));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[0], "12");
  EXPECT_EQ(lines[9], "3");
  EXPECT_FALSE(fs::exists(Data("PIER-A1.HTg")));
}

}  // namespace
}  // namespace dravik::torvane

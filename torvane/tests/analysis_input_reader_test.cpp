#include <gtest/gtest.h>

#include <functional>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::TestFolder;

// Line numbers (1-based) of the small frame's WIN_QDM2.CAL.
constexpr int kFirstNodeLine = 43;    // node 0
constexpr int kFirstMemberLine = 58;  // member 0
constexpr int kFirstPileLine = 71;    // pile 0

class AnalysisInputTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_.CopyFixture("small_frame"); }

  TestFolder folder_;
};

TEST_F(AnalysisInputTest, FixtureLinesAreWhereTheTestsExpectThem) {
  const auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  EXPECT_EQ(lines[kFirstNodeLine - 2], "1011,7");
  EXPECT_EQ(lines[kFirstMemberLine - 2], "1111,6");
  EXPECT_EQ(lines[kFirstPileLine - 2], "1101,3");
  EXPECT_EQ(lines.back(), "9999,0");
}

TEST_F(AnalysisInputTest, ReadsModeAndDesignBlock) {
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  EXPECT_EQ(doc.Mode, 0);
  EXPECT_EQ(doc.LoadCaseCount, 32);
  EXPECT_EQ(doc.RoundingRule, 0);
  EXPECT_DOUBLE_EQ(doc.CohesiveDivisor, 2.0);
  EXPECT_EQ(doc.CheckDirection, 0);
  EXPECT_EQ(doc.SelfWeightFactor, 1);
  EXPECT_EQ(doc.MultiPileRow, 1);
  const CDesignData& d = *doc.Design;
  EXPECT_EQ(d.LimitStateDesign, 1);
  EXPECT_EQ(d.PileRowsPerp, 2);
  EXPECT_DOUBLE_EQ(d.ConcreteStrength, 24.0);
  EXPECT_DOUBLE_EQ(d.BeamDepth, 1500.0);
  EXPECT_DOUBLE_EQ(d.BeamWidth, 1000.0);
  EXPECT_DOUBLE_EQ(d.MaterialFactorConcrete[0], 1.3);
  EXPECT_DOUBLE_EQ(d.StructureFactor[5], 1.1);
  EXPECT_DOUBLE_EQ(d.LoadFactor[0][1], 1.1);
  EXPECT_DOUBLE_EQ(d.LoadFactor[9][3], 1.39);
  EXPECT_DOUBLE_EQ(d.MemberFactorShear[0], 1.3);
  EXPECT_EQ(d.BarLayers[0], 2);
  EXPECT_EQ(d.BarCount[0][1], 3);
  EXPECT_DOUBLE_EQ(d.ReinforcementDepth1, 150.0);
  EXPECT_DOUBLE_EQ(d.StirrupDiameter[1], 16.0);
  EXPECT_EQ(d.StirrupLegs[1], 2);
  EXPECT_EQ(d.SmallestBarIndex, 3);
  EXPECT_DOUBLE_EQ(d.ShrinkageStrain, 0.00015);
  EXPECT_DOUBLE_EQ(d.DiffusionCrack, 200.0);
  EXPECT_EQ(d.FatigueCheckOff, 1);
  // Situations 1, 1, 0, 0, 1, 1 expanded for the normal analysis.
  EXPECT_EQ(d.CombinationChecked, (std::array<int, 10>{1, 1, 1, 0, 0, 0, 0, 1, 1, 0}));
  EXPECT_EQ(d.FatigueSwitch, (std::array<int, 2>{0, 0}));
}

TEST_F(AnalysisInputTest, ReadsTheModel) {
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  EXPECT_EQ(doc.ConcentratedLoads.size(), 2u);
  EXPECT_EQ(doc.DistributedLoads.size(), 3u);
  EXPECT_EQ(doc.Sections.size(), 2u);
  EXPECT_EQ(doc.SoilLayers.size(), 2u);
  ASSERT_EQ(doc.Nodes.size(), 7u);
  ASSERT_EQ(doc.Members.size(), 6u);
  EXPECT_EQ(doc.InputMembers, doc.Members);
  ASSERT_EQ(doc.Piles.size(), 3u);
  EXPECT_EQ(doc.NodeCount, 7);
  EXPECT_EQ(doc.MemberCount, 6);
  EXPECT_EQ(doc.Counts.Piles, 3);

  // The pile section of the fixture is the D 0.6 × 12 mm pipe less 1 mm.
  EXPECT_DOUBLE_EQ(doc.Sections[0]->Area, 0.020285);
  EXPECT_DOUBLE_EQ(doc.Sections[0]->WeightPerLength, 1.562);

  const CFrameNode& loaded = *doc.Nodes[6];
  EXPECT_EQ(loaded.NodeIndex, 6);
  EXPECT_DOUBLE_EQ(loaded.X, 2.4);
  EXPECT_EQ(loaded.LoadCount, 32);
  EXPECT_DOUBLE_EQ(loaded.NodeLoads[0][1], 100.0);
  EXPECT_DOUBLE_EQ(loaded.NodeLoads[1][1], 0.0);
  EXPECT_EQ(doc.Nodes[0]->FreeByCase[0][0][0], 0.0);
  EXPECT_EQ(doc.Nodes[1]->FreeByCase[1][2][31], 1.0);

  const CFrameMember& beam = *doc.Members[4];
  EXPECT_EQ(beam.NodeI, doc.Nodes[2].get());
  EXPECT_EQ(beam.NodeJ, doc.Nodes[6].get());
  EXPECT_EQ(beam.Section, doc.Sections[1].get());
  EXPECT_EQ(beam.MemberKind, 1);
  EXPECT_DOUBLE_EQ(beam.Length, 2.4);
  EXPECT_DOUBLE_EQ(beam.MemberLoads[2][0], 25.0);
  EXPECT_DOUBLE_EQ(beam.MemberLoads[3][1], 34.0);
  EXPECT_DOUBLE_EQ(beam.SeismicByCase[1], 0.2);
  EXPECT_EQ(beam.PileIndex, 2);

  const CFramePile& pile = *doc.Piles[0];
  EXPECT_EQ(pile.UsesCharacteristicValue, 1);
  ASSERT_EQ(pile.Segments.size(), 2u);
  EXPECT_EQ(pile.Segments[0], doc.Members[0]);  // tip first
  EXPECT_DOUBLE_EQ(pile.TotalLength, 21.0);
  EXPECT_EQ(pile.EmbeddedSegments, 1);
  EXPECT_EQ(doc.Members[0]->PileIndex, 0);
  EXPECT_DOUBLE_EQ(doc.Members[0]->NValue, 10.0);
  EXPECT_EQ(doc.Piles[2]->UsesCharacteristicValue, 0);
  EXPECT_DOUBLE_EQ(doc.Piles[2]->TotalLength, 3.7);
}

TEST_F(AnalysisInputTest, AllowableStressDesignTakesLoadsAtFullValue) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[1] = "0,2.0,0,0,1,1,2,1,1,0";
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  for (const auto& row : doc.Design->LoadFactor) EXPECT_EQ(row, (std::array<double, 4>{1, 1, 1, 1}));
  EXPECT_DOUBLE_EQ(doc.Design->MemberFactorBending[0], 1.15);  // read after the load factors
}

TEST_F(AnalysisInputTest, MovingLoadPassReadsOnlyTheDesignBlock) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[0] = "1110,2";
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  EXPECT_EQ(doc.Mode, 2);
  EXPECT_TRUE(doc.Nodes.empty());
  EXPECT_TRUE(doc.Members.empty());
  EXPECT_EQ(doc.Design->CombinationChecked, (std::array<int, 10>{1, 1, 0, 0, 1, 1, 0, 1, 0, 0}));
}

// The influence-line pass: 12 load cases, and a twelfth value on each member
// line marking the inner members of the beam line.
TEST_F(AnalysisInputTest, InfluencePassReadsTwelveCases) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[0] = "1110,1";
  auto twelve = [](const std::string& line) {
    std::size_t at = 0;
    for (int i = 0; i < 12; ++i) at = line.find(',', at) + 1;
    return line.substr(0, at - 1);
  };
  for (int n = 0; n < 7; ++n) lines[kFirstNodeLine + 2 * n] = twelve(lines[kFirstNodeLine + 2 * n]);
  for (int m = 0; m < 6; ++m) {
    lines[kFirstMemberLine - 1 + 2 * m] += m == 4 ? ",1.0" : ",0.0";
    lines[kFirstMemberLine + 2 * m] = twelve(lines[kFirstMemberLine + 2 * m]);
  }
  lines[kFirstPileLine - 1] += ",2";  // the pile count of an influence-pass pile line
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  EXPECT_EQ(doc.Mode, 1);
  EXPECT_EQ(doc.LoadCaseCount, 12);
  EXPECT_EQ(doc.Nodes[6]->LoadCount, 12);
  EXPECT_DOUBLE_EQ(doc.Nodes[6]->NodeLoads[0][1], 100.0);
  EXPECT_EQ(doc.Members[4]->MemberLoadCount, 12);
  EXPECT_DOUBLE_EQ(doc.Members[4]->InfluenceCode, 1.0);
  EXPECT_DOUBLE_EQ(doc.Members[5]->InfluenceCode, 0.0);
  // The influence model puts the seismic coefficient in cases 8 and 9.
  EXPECT_DOUBLE_EQ(doc.Members[4]->SeismicByCase[8], 0.2);
  EXPECT_DOUBLE_EQ(doc.Members[4]->SeismicByCase[1], 0.0);
  EXPECT_EQ(doc.Piles[0]->Segments.size(), 2u);
  EXPECT_EQ(doc.Design->CombinationChecked, (std::array<int, 10>{1, 1, 0, 0, 1, 1, 0, 1, 0, 0}));
}

TEST_F(AnalysisInputTest, WidthFromLoadingWidthWhenNoWebWidth) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[2] = "24.000,345.000,490.000,28.000,200.000,1.500,0.000,3.000";
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  EXPECT_DOUBLE_EQ(doc.Design->BeamWidth, 3000.0);
}

// A comment line where a section header belongs is passed over; a line of
// values there is refused (DamagedInputTest: UnknownDataLineBetweenSections):
// it is a record the section before does not count.
TEST_F(AnalysisInputTest, CommentLinesBetweenSectionsArePassedOver) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines.insert(lines.begin() + 28, {"$ loads"});
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  EXPECT_EQ(doc.ConcentratedLoads.size(), 2u);
  EXPECT_EQ(doc.Piles.size(), 3u);
}

// A damaged file: the change made to the fixture and the words the refusal
// must hold.
struct DamageCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> damage;
  const char* message;
};

class DamagedInputTest : public AnalysisInputTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedInputTest, IsRefused) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  GetParam().damage(lines);
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  auto read = doc.ReadAnalysisInput();
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find(GetParam().message), std::string::npos) << read.error();
}

std::string Indexes(int first) {
  std::string text = std::to_string(first);
  for (int h = 1; h < 32; ++h) text += ",0";
  return text;
}

const DamageCase kDamageCases[] = {
    {"NodeNumber", [](auto& l) { l[kFirstMemberLine - 1] = "0,7,0,1,0.200,0,0,0.000,0,0,0"; },
     "line 58: node 7 is outside the 7 read"},
    {"NegativeNode", [](auto& l) { l[kFirstMemberLine - 1] = "-1,1,0,1,0.200,0,0,0.000,0,0,0"; },
     "node -1 is outside"},
    {"SectionNumber", [](auto& l) { l[kFirstMemberLine - 1] = "0,1,2,1,0.200,0,0,0.000,0,0,0"; },
     "section 2 is outside the 2 read"},
    {"SoilNumber", [](auto& l) { l[kFirstMemberLine - 1] = "0,1,0,5,0.200,0,0,0.000,0,0,0"; },
     "soil record 5 is outside"},
    {"NodeLoadIndex", [](auto& l) { l[kFirstNodeLine] = Indexes(2); }, "load record 2 is outside the 2 read"},
    {"MemberLoadIndex", [](auto& l) { l[kFirstMemberLine] = Indexes(3); }, "load record 3 is outside the 3 read"},
    {"ShortIndexLine", [](auto& l) { l[kFirstNodeLine] = "0,0,0"; }, "holds 3 load indexes, not 32"},
    {"PileMemberNumber", [](auto& l) { l[kFirstPileLine] = "0,6"; }, "member 6 is outside the 6 read"},
    {"PileMemberCount", [](auto& l) { l[kFirstPileLine - 1] = "0,3,1"; }, "holds 2 member numbers, not 3"},
    {"SupportCode", [](auto& l) { l[kFirstNodeLine - 1] = "0.0,-20.0,0.0,4,0,0,0"; },
     "support code 4 is outside 0 to 3"},
    {"SupportCode2", [](auto& l) { l[kFirstNodeLine - 1] = "0.0,-20.0,0.0,0,0,-1,0"; },
     "support code -1 is outside 0 to 3"},
    {"SupportVariant", [](auto& l) { l[kFirstNodeLine - 1] = "0.0,-20.0,0.0,2,3,0,0"; }, "variant 3"},
    {"ThirtyThreeValues", [](auto& l) { l[kFirstNodeLine] = Indexes(0) + ",0"; }, "more than 32 values"},
    {"NoEndLine", [](auto& l) { l.pop_back(); }, "ends before its end line"},
    {"EndsInsideASection", [](auto& l) { l.resize(kFirstMemberLine + 1); }, "ends before the members"},
    {"NoModeLine", [](auto& l) { l.erase(l.begin()); }, "does not begin with its mode line"},
    {"Empty", [](auto& l) { l.clear(); }, "ends before its mode line"},
    {"ShortDesignBlock", [](auto& l) { l.resize(10); }, "ends before line 10 of its GAIBU block"},
    {"BarLayers", [](auto& l) { l[19] = "4,5,3,0"; }, "bar layers 4 is outside 0 to 3"},
    {"SmallestBar", [](auto& l) { l[23] = "0.500,1.000,0,0.000,0.000,0.000,-1,0"; }, "smallest bar index -1"},
    // A count, a code or a position is a whole number: "2.5" is none the
    // analysis-data builder writes, and truncated it would be another one.
    {"FractionInTheMode", [](auto& l) { l[0] = "1110,0.5"; },
     "WIN_QDM2.CAL line 1: field 2: \"0.5\" is not a whole number"},
    {"FractionInAPileRowCount", [](auto& l) { l[1] = "0,2.0,0,1,1,1,2.5,1,1,0"; },
     "WIN_QDM2.CAL line 2: field 7: \"2.5\" is not a whole number"},
    {"FractionInABarLayerCount", [](auto& l) { l[19] = "2.5,5,3,0"; },
     "WIN_QDM2.CAL line 20: field 1: \"2.5\" is not a whole number"},
    {"FractionInABarCount", [](auto& l) { l[19] = "2,5,3.25,0"; },
     "WIN_QDM2.CAL line 20: field 3: \"3.25\" is not a whole number"},
    {"FractionInASituationFlag", [](auto& l) { l[27] = "1,1,0,0.5,1,1"; },
     "WIN_QDM2.CAL line 28: field 4: \"0.5\" is not a whole number"},
    {"FractionInASectionCount", [](auto& l) { l[kFirstNodeLine - 2] = "1011,7.5"; },
     "WIN_QDM2.CAL line 42: field 2: \"7.5\" is not a whole number"},
    {"NegativeSectionCount", [](auto& l) { l[kFirstNodeLine - 2] = "1011,-7"; },
     "WIN_QDM2.CAL line 42: the record count -7 is negative"},
    {"FractionInASupportCode", [](auto& l) { l[kFirstNodeLine - 1] = "0.0,-20.0,0.0,2.5,0,0,0"; },
     "WIN_QDM2.CAL line 43: field 4: \"2.5\" is not a whole number"},
    {"FractionInALoadIndex", [](auto& l) { l[kFirstNodeLine] = Indexes(0).replace(0, 1, "0.5"); },
     "WIN_QDM2.CAL line 44: field 1: \"0.5\" is not a whole number"},
    {"FractionInANodePosition", [](auto& l) { l[kFirstMemberLine - 1] = "0,1.5,0,1,0.200,0,0,0.000,0,0,0"; },
     "WIN_QDM2.CAL line 58: field 2: \"1.5\" is not a whole number"},
    {"FractionInAMemberRelease", [](auto& l) { l[kFirstMemberLine - 1] = "0,1,0,1,0.200,0,0,0.000,0.5,0,0"; },
     "WIN_QDM2.CAL line 58: field 9: \"0.5\" is not a whole number"},
    {"FractionInAPileMemberCount", [](auto& l) { l[kFirstPileLine - 1] = "0,2.5,1"; },
     "WIN_QDM2.CAL line 71: field 2: \"2.5\" is not a whole number"},
    {"NegativePileMemberCount", [](auto& l) { l[kFirstPileLine - 1] = "0,-2,1"; },
     "WIN_QDM2.CAL line 71: the member count -2 is negative"},
    {"FractionInAPileMember", [](auto& l) { l[kFirstPileLine] = "0,0.5"; },
     "WIN_QDM2.CAL line 72: field 2: \"0.5\" is not a whole number"},
    {"FractionInASectionType", [](auto& l) { l[36] = l[36].replace(0, 1, "0.5"); },
     "WIN_QDM2.CAL line 37: field 1: \"0.5\" is not a whole number"},
    {"FractionInASoilType", [](auto& l) { l[39] = "0.000,0.000,0.000,1.5,0.000,0.000,0.000,0,0"; },
     "WIN_QDM2.CAL line 40: field 4: \"1.5\" is not a whole number"},
    {"HugeCount", [](auto& l) { l[kFirstNodeLine - 2] = "1011,3e9"; },
     "WIN_QDM2.CAL line 42: field 2: \"3e+09\" is not a whole number"},
    // Records as many as their headers count, each in its place: a record
    // repeated or left out would give later nodes and members the loads of
    // a neighbour, and a record too many would be passed over unread.
    {"ConcentratedLoadRepeated", [](auto& l) { l.insert(l.begin() + 30, l[29]); },
     "WIN_QDM2.CAL line 31: field 7: record 0 stands where record 1 of its SYUTYU section belongs"},
    {"DistributedLoadLeftOut", [](auto& l) { l.erase(l.begin() + 33); },
     "WIN_QDM2.CAL line 34: field 7: record 2 stands where record 1 of its TOBUNP section belongs"},
    {"LastDistributedLoadRepeated", [](auto& l) { l.insert(l.begin() + 35, l[34]); },
     "WIN_QDM2.CAL line 36: a line of 7 values where a section header belongs: the section before holds more "
     "records than its header counts"},
    {"LoadRecordWithoutItsNumber", [](auto& l) { l[30] = "0.000,100.000,0.000,0.000,0.000,0.000"; },
     "WIN_QDM2.CAL line 31: the line holds 6 values where a SYUTYU record has 7"},
    {"UnknownDataLineBetweenSections", [](auto& l) { l.insert(l.begin() + 28, "1,2,3"); },
     "WIN_QDM2.CAL line 29: a line of 3 values where a section header belongs"},
};

// A whole number written with decimals ("7.000") is the same count.
TEST_F(AnalysisInputTest, CountsAndCodesWrittenWithZeroDecimalsRead) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[kFirstNodeLine - 2] = "1011,7.000";
  lines[kFirstNodeLine - 1] = "0.000000,-20.000000,0.000000,0.0,0,0.000,0";
  lines[19] = "2.0,5,3,0";
  folder_.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder_.path());
  const Status read = doc.ReadAnalysisInput();
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(doc.Nodes.size(), 7u);
  EXPECT_EQ(doc.Design->BarLayers[0], 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedInputTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::torvane

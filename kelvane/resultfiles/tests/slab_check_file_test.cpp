#include "kelvane/resultfiles/slab_check_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "kelvane/resultfiles/list_items.h"
#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;

// A program folder with a DATA folder, removed after the test.
class SlabCheckFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("slab_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "DATA");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Copies a fixture into DATA under the given file name.
  void Install(const std::string& fixture, const std::string& name) {
    fs::copy_file(fs::path(DRAVIK_FIXTURES) / fixture, folder_ / "DATA" / name,
                  fs::copy_options::overwrite_existing);
  }

  SlabCheckData ReadFixture(const std::string& fixture, std::int16_t calFlagDesignMethod) {
    const std::string ext = calFlagDesignMethod == 0 ? ".sbk" : ".sbg";
    Install(fixture, "JOB" + ext);
    SlabCheckData data;
    const auto status = ReadSlabCheckFile(folder_, "JOB", calFlagDesignMethod, false, data);
    EXPECT_TRUE(status) << status.error();
    return data;
  }

  fs::path folder_;
};

std::vector<std::string> FixtureLines(const std::string& fixture) {
  auto lines = platform::ReadTextLinesUtf8(fs::path(DRAVIK_FIXTURES) / fixture);
  EXPECT_TRUE(lines) << lines.error();
  return lines ? *lines : std::vector<std::string>{};
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Line for line, item for item: the same numbers (in whatever form) and the
// same texts (quoted or bare).
void ExpectSameItems(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n) {
    const auto a = SplitListItems(expected[n]);
    const auto b = SplitListItems(actual[n]);
    ASSERT_TRUE(a && b) << "line " << n + 1;
    ASSERT_EQ(a->size(), b->size()) << "line " << n + 1 << ": " << actual[n];
    for (std::size_t i = 0; i < a->size(); ++i) {
      const auto x = ParseListReal((*a)[i].text);
      const auto y = ParseListReal((*b)[i].text);
      if (x) {
        ASSERT_TRUE(y) << "line " << n + 1 << ": " << actual[n];
        EXPECT_EQ(*x, *y) << "line " << n + 1 << " item " << i + 1;
      } else {
        EXPECT_EQ((*a)[i].text, (*b)[i].text) << "line " << n + 1;
      }
    }
  }
}

// ---------------------------------------------------------------- names

TEST(SlabFileName, FollowsTheRunControlDesignMethod) {
  EXPECT_EQ(SlabFileNameFor("桟橋A", 0), "桟橋A.sbk");
  EXPECT_EQ(SlabFileNameFor("桟橋A", 1), "桟橋A.sbg");
}

TEST_F(SlabCheckFileTest, ReadBuildsBothNamesEvenWhenTheFileIsMissing) {
  SlabCheckData data;
  EXPECT_FALSE(ReadSlabCheckFile(folder_, "JOB", 1, false, data));
  EXPECT_EQ(data.SlabFileName, "JOB.sbg");
  EXPECT_EQ(data.SavedSlabFileName, "JOB.sbgB");
}

// ---------------------------------------------------------------- allowable stress

TEST_F(SlabCheckFileTest, AllowableStressFileFillsTheHeaderInFileOrder) {
  const SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  const SlabCheckHeader& h = data.Header;
  // A value of the fixture is line × 10 + item.
  EXPECT_EQ(h.MaterialFactor[0][0], 11);
  EXPECT_EQ(h.MaterialFactor[1][2], 23);
  EXPECT_EQ(h.LoadFactor[0][0], 31);
  EXPECT_EQ(h.LoadFactor[9][3], 124);
  EXPECT_EQ(h.StructureFactor[5], 136);
  EXPECT_EQ(h.MemberFactor[1][3], 154);
  EXPECT_EQ(h.PanelLayoutSwitch, 3);
  EXPECT_EQ(h.DesignMethod, 0);
  EXPECT_EQ(h.SlabShearBarsUsed, 1);
  EXPECT_EQ(h.SlabShearBarLegs, 0);
  EXPECT_EQ(h.ShearBarAreaSwitch, 2);
  EXPECT_EQ(h.ChlorideSafetyFactor, 166);
  EXPECT_EQ(h.PileGridCount[0], 3);
  EXPECT_EQ(h.PileGridCount[1], 2);
  EXPECT_EQ(h.PileGridParallel, (std::vector<double>{181, 191, 201}));
  EXPECT_EQ(h.PileGridPerpendicular, (std::vector<double>{211, 221}));
  // E = 17 + 3 + 2 = 22.
  EXPECT_EQ(h.ConditionValue, 231);
  EXPECT_EQ(h.UseInputCover, 1);
  EXPECT_EQ(h.ChlorideCheckOn, 0);
  EXPECT_EQ(h.ConditionSwitch3, -1);
  EXPECT_EQ(h.ConditionSwitch4, 7);
  EXPECT_EQ(h.FatigueBarChoice, 1);
  EXPECT_EQ(h.CrackWidthCoefficient[1], 242);
  EXPECT_EQ(h.StirrupStressLimit, 245);
  EXPECT_EQ(h.DesignServiceLife, 255);
  EXPECT_EQ(h.ScaledConditionValue, 261);
  EXPECT_EQ(h.EffectiveCover[0][1], 272);  // side 0, direction 1
  EXPECT_EQ(h.EffectiveCover[1][0], 273);  // side 1, direction 0
  EXPECT_EQ(h.CarriedTable[0][1][1], 284);
  EXPECT_EQ(h.CarriedTable[1][0][0], 291);
  EXPECT_EQ(h.ModularRatio, 303);
  EXPECT_EQ(h.CarriedPair[1], 312);
  EXPECT_EQ(h.CarriedSwitch, 5);
  EXPECT_EQ(h.FatigueCheckOff, 0);
  EXPECT_EQ(h.PierKindValues.Kind, 2);
  EXPECT_EQ(h.PierKindValues.Values[1], 323);
  EXPECT_EQ(h.CarriedTriple[2], 333);
  EXPECT_EQ(h.SlabShearBarValues[0], 341);
  EXPECT_EQ(h.AllowableSteelStress, 362);
  EXPECT_EQ(h.BeamAllowableShearStress[1], 365);
  EXPECT_EQ(h.CarriedStrength[0], 376);
  EXPECT_EQ(h.SteelDesignYieldStrength[1], 382);
  EXPECT_EQ(h.ShearDesignStrength[2], 395);
  EXPECT_EQ(h.StirrupDesignYieldStrength, 401);
  EXPECT_EQ(h.SlabCheckPointCount, 2);
}

TEST_F(SlabCheckFileTest, AllowableStressBlocksFillTheNamedCells) {
  const SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  ASSERT_EQ(data.SlabAllowablePoints.size(), 2u);
  const auto& p0 = data.SlabAllowablePoints[0];
  const auto& p1 = data.SlabAllowablePoints[1];
  // Position 0 starts at line 42; side 1 fourteen lines later; position 1 at
  // line 70. Items of a four-value line: (i, j) = (0,0), (0,1), (1,0), (1,1).
  EXPECT_EQ(p0.EffectiveDepth[0][0][0], 421);
  EXPECT_EQ(p0.DesignMoment[0][1][0], 432);
  EXPECT_EQ(p0.BarSize1[1][0][1], 593);
  EXPECT_EQ(p0.BarSize2[1][1][1], 604);
  EXPECT_EQ(p0.BarSpacing[0][1][1], 612);
  EXPECT_EQ(p0.SteelRatio[1][0][0], 493);
  EXPECT_EQ(p0.LeverArmRatio[1][1][1], 654);
  EXPECT_EQ(p0.ShearForce[0][0], 541);  // [i][k]
  EXPECT_EQ(p0.ShearStress[1][0], 552);
  EXPECT_EQ(p1.SteelStress[0][1][0], 812);
  EXPECT_EQ(p1.ShearForce[1][1], 962);
  EXPECT_EQ(p1.ShearStress[0][1], 971);
}

TEST_F(SlabCheckFileTest, AllowableStressFileIsRewrittenLineForLine) {
  const SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  const auto lines = SlabCheckFileLines(data, false);
  ASSERT_TRUE(lines) << lines.error();
  EXPECT_EQ(lines->size(), 36u + 3 + 2 + 2 * 28);
  ExpectSameItems(FixtureLines("slab_allowable.sbk"), *lines);
  // Whole values without a point; integers as written by the builder.
  EXPECT_EQ((*lines)[0], "11,12,13");
  EXPECT_EQ((*lines)[15], "3,0,1,0,2,166");
  EXPECT_EQ((*lines)[22], "231,1,0,-1,7,1");

  ASSERT_TRUE(WriteSlabCheckFile(folder_, false, data));
  SlabCheckData again;
  ASSERT_TRUE(ReadSlabCheckFile(folder_, "JOB", 0, false, again));
  EXPECT_EQ(again, data);
}

TEST_F(SlabCheckFileTest, AnEmptyGridListHasNoLines) {
  auto lines = FixtureLines("slab_allowable.sbk");
  lines[16] = "3,0";  // no perpendicular list: its two lines go
  lines.erase(lines.begin() + 20, lines.begin() + 22);
  SlabCheckData data;
  data.Header.PileGridPerpendicular = {1, 2, 3};
  ASSERT_TRUE(ReadSlabCheckLines(lines, false, data));
  EXPECT_EQ(data.Header.PileGridParallel, (std::vector<double>{181, 191, 201}));
  EXPECT_TRUE(data.Header.PileGridPerpendicular.empty());
  EXPECT_EQ(data.Header.ConditionValue, 231);  // E+1 follows the first list
  const auto written = SlabCheckFileLines(data, false);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->size(), 36u + 3 + 0 + 2 * 28);
  ExpectSameItems(lines, *written);
}

// ---------------------------------------------------------------- limit state

TEST_F(SlabCheckFileTest, LimitStateBlocksFillTheNamedFields) {
  SlabCheckData data;
  data.SlabLimitPoints.resize(1);
  data.SlabLimitPoints[0].FatigueSteelRatio[1][1] = 99;  // not in the file
  Install("slab_limit.sbg", "JOB.sbg");
  ASSERT_TRUE(ReadSlabCheckFile(folder_, "JOB", 1, false, data));
  EXPECT_EQ(data.Header.DesignMethod, 1);
  EXPECT_EQ(data.Header.ChlorideCheckOn, 1);
  ASSERT_EQ(data.SlabLimitPoints.size(), 2u);
  EXPECT_TRUE(data.SlabAllowablePoints.empty());
  const auto& p = data.SlabLimitPoints[0];

  // Header 36 + 2 + 4 lines; position 0 from line 43.
  EXPECT_EQ(p.EffectiveDepth[0][0][0], 431);
  EXPECT_EQ(p.BendingRatio[1][1][1], 624);
  EXPECT_EQ(p.PunchSteelRatio, 635);
  EXPECT_EQ(p.PunchShearForce[0], 643);
  EXPECT_EQ(p.PunchPerimeterP, 645);
  EXPECT_EQ(p.PunchCapacity, 651);
  EXPECT_EQ(p.PunchShearForce[1], 652);
  EXPECT_EQ(p.CrackMoment[1][0], 673);
  EXPECT_EQ(p.CrackWidthLimit[1][1], 764);

  // Tension side: upper face at the supports, lower face in the spans.
  EXPECT_EQ(p.BarSize1[0][0][0], 461);
  EXPECT_EQ(p.BarSize1[0][1][1], 562);
  EXPECT_EQ(p.BarSpacing[1][1][1], 584);
  EXPECT_EQ(p.BarSize1[0][0][1], 561);
  EXPECT_EQ(p.BarSize1[0][1][0], 462);

  // Shear: direction 0 has its stirrup-stress line, direction 1 (ratio 0.7) none.
  EXPECT_EQ(p.ShearBetaD[0], 771);
  EXPECT_EQ(p.ShearRatio[0], 0.85);
  EXPECT_EQ(p.SlabStirrupBar[0], 13);
  EXPECT_EQ(p.StirrupStress[0], 791);
  EXPECT_EQ(p.ShearSteelArea[1], 806);
  EXPECT_EQ(p.ShearRatio[1], 0.7);
  EXPECT_EQ(p.StirrupStress[1], 0);

  EXPECT_EQ(p.NetCover[1][0], 823);
  EXPECT_EQ(p.DiffusionCoefficient[0][1], 842);
  EXPECT_EQ(p.ChlorideRatio[1][1], 864);
  EXPECT_EQ(p.FatigueSideValue[0][1], 882);
  EXPECT_EQ(p.FatigueNeutralAxisRatio[1][1], 934);
  EXPECT_EQ(p.FatigueMoment[1][1][1], 954);  // [i][j][l]
  EXPECT_EQ(p.FatigueConcreteStress[0][0][0], 981);
  EXPECT_EQ(p.FatigueVehicleKind, 2);
  EXPECT_EQ(p.FatigueVehicleName, "Ｔ－２５トラック");
  EXPECT_EQ(p.FatigueVehicleLoad, 1003);
  EXPECT_EQ(p.MaxWheelLoad, 1005);
  EXPECT_EQ(p.FatigueLoadCount, 3);
  EXPECT_EQ(p.FatigueLoads[2], 1041);
  EXPECT_EQ(p.FatigueStateCount[0][1], 0);
  EXPECT_EQ(p.FatigueStateCount[1][0], 3);
  EXPECT_EQ(p.SteelEquivalentCycles[1][0], 1092);
  EXPECT_EQ(p.ConcreteEquivalentCycles[1][0], 1093);
  EXPECT_EQ(p.ConcreteFatigueCoefficient[1][0], 1094);
  EXPECT_EQ(p.StateCycles[1][0][2], 1121);
  EXPECT_EQ(p.ConcreteMinerTerm[1][0][2], 1125);
  EXPECT_EQ(p.StateSteelStress[1][1][0], 1142);
  EXPECT_EQ(p.PunchFatigueRatio[1][1], 1224);
  EXPECT_EQ(p.FatigueSteelRatio[1][1], 99);

  const auto& q = data.SlabLimitPoints[1];  // from line 123
  EXPECT_EQ(q.ShearRatio[0], 0.9);
  EXPECT_EQ(q.SlabStirrupBar[0], 0);
  EXPECT_EQ(q.StirrupStress[0], 0);
  EXPECT_EQ(q.StirrupStress[1], 1611);
  EXPECT_EQ(q.FatigueLoadCount, 0);
  EXPECT_EQ(q.FatigueStateCount[0][1], 12);
  EXPECT_EQ(q.StateSteelStress[0][1][11], 1952);
  EXPECT_EQ(q.PunchFatigueRatio[1][1], 2064);
}

TEST_F(SlabCheckFileTest, TheFatigueGroupsTensionSideLinesWin) {
  auto lines = FixtureLines("slab_limit.sbg");
  lines[67] = "5,6,7,8";  // serviceability group, first bar size
  lines[88] = "1,2,3,4";  // fatigue group, first bar size
  SlabCheckData data;
  ASSERT_TRUE(ReadSlabCheckLines(lines, false, data));
  const auto& p = data.SlabLimitPoints[0];
  EXPECT_EQ(p.BarSize1[0][0][0], 1);
  EXPECT_EQ(p.BarSize1[0][1][1], 2);
  EXPECT_EQ(p.BarSize1[1][0][0], 3);
  EXPECT_EQ(p.BarSize1[1][1][1], 4);
  EXPECT_EQ(p.BarSize1[0][0][1], 561);  // not a tension-side cell

  // Written back, all three places agree.
  const auto written = SlabCheckFileLines(data, false);
  ASSERT_TRUE(written);
  EXPECT_EQ((*written)[45], "1,462,3,464");
  EXPECT_EQ((*written)[55], "561,2,563,4");
  EXPECT_EQ((*written)[67], "1,2,3,4");
  EXPECT_EQ((*written)[88], "1,2,3,4");
}

TEST_F(SlabCheckFileTest, LimitStateFileKeepsEveryLineThroughARewrite) {
  const SlabCheckData data = ReadFixture("slab_limit.sbg", 1);
  const auto lines = SlabCheckFileLines(data, false);
  ASSERT_TRUE(lines) << lines.error();
  // 36 + N1 + N2, then per position 65 + loads + states + 5 (chloride) + lines C.
  EXPECT_EQ(lines->size(), (36u + 2 + 4) + (65 + 3 + 6 + 5 + 1) + (65 + 0 + 13 + 5 + 1));
  ExpectSameItems(FixtureLines("slab_limit.sbg"), *lines);
  // The stirrup designation and the stirrup-stress line come through.
  EXPECT_EQ((*lines)[77], "781,782,.85,13");
  EXPECT_EQ((*lines)[78], "791");
  // The vehicle name is quoted now.
  EXPECT_EQ((*lines)[99], "2,\"Ｔ－２５トラック\",1003,1004,1005");

  ASSERT_TRUE(WriteSlabCheckFile(folder_, false, data));
  SlabCheckData again;
  ASSERT_TRUE(ReadSlabCheckFile(folder_, "JOB", 1, false, again));
  EXPECT_EQ(again, data);
}

TEST_F(SlabCheckFileTest, WithoutTheChlorideCheckTheChlorideFieldsKeepTheirValues) {
  SlabCheckData data;
  data.SlabLimitPoints.resize(1);
  data.SlabLimitPoints[0].NetCover[1][1] = 7;
  Install("slab_limit_no_chloride.sbg", "JOB.sbg");
  ASSERT_TRUE(ReadSlabCheckFile(folder_, "JOB", 1, false, data));
  const auto& p = data.SlabLimitPoints[0];
  EXPECT_EQ(p.NetCover[1][1], 7);
  // Fatigue follows shear directly: line 40 + 20 + 3 + 11 + 4 + 1.
  EXPECT_EQ(p.CompressionSteelDepth[0][0], 791);

  const auto lines = SlabCheckFileLines(data, false);
  ASSERT_TRUE(lines) << lines.error();
  EXPECT_EQ(lines->size(), 40u + 65 + 1 + 4);
  ExpectSameItems(FixtureLines("slab_limit_no_chloride.sbg"), *lines);
}

TEST_F(SlabCheckFileTest, TheWriterDecidesTheStirrupStressLineOnTheValueItPrints) {
  SlabCheckData data = ReadFixture("slab_limit.sbg", 1);
  const std::size_t before = SlabCheckFileLines(data, false)->size();
  auto& p = data.SlabLimitPoints[0];

  // Above 0.7 by one unit in the last place: printed "0.7", so no line.
  p.ShearRatio[1] = std::nextafter(0.7, 1.0);
  EXPECT_EQ(SlabCheckFileLines(data, false)->size(), before);

  // A recomputed ratio that now exceeds 0.7: the line appears with the stress
  // carried so far, and the file reads back in step.
  p.ShearRatio[1] = 0.7001;
  p.StirrupStress[1] = 12.5;
  auto lines = SlabCheckFileLines(data, false);
  ASSERT_EQ(lines->size(), before + 1);
  SlabCheckData again = data;
  ASSERT_TRUE(ReadSlabCheckLines(*lines, false, again));
  EXPECT_EQ(again, data);

  // A ratio that falls to 0.7 or below drops the line; the carried value stays
  // in memory.
  p.ShearRatio[0] = 0.5;
  lines = SlabCheckFileLines(data, false);
  ASSERT_EQ(lines->size(), before);
  again = data;
  ASSERT_TRUE(ReadSlabCheckLines(*lines, false, again));
  EXPECT_EQ(again, data);
}

TEST_F(SlabCheckFileTest, TheLaterDesignMethodIsInForceAndBothCopiesAreWritten) {
  auto fixture = FixtureLines("slab_limit.sbg");
  fixture[15] = "3,0,1,0,2,166.000";  // line 16 says allowable stress
  SlabCheckData data;
  ASSERT_TRUE(ReadSlabCheckLines(fixture, false, data));
  EXPECT_EQ(data.Header.DesignMethod, 1);
  EXPECT_EQ(data.SlabLimitPoints.size(), 2u);
  const auto lines = SlabCheckFileLines(data, false);
  EXPECT_EQ((*lines)[15], "3,1,1,0,2,166");
  EXPECT_EQ((*lines)[36 + 2 + 4 - 7], "1");  // line E+13
}

// ---------------------------------------------------------------- saved copy

TEST_F(SlabCheckFileTest, SavedCopyHoldsOnlyTheReinforcement) {
  for (const auto& [fixture, method] :
       {std::pair<std::string, std::int16_t>{"slab_allowable.sbk", 0}, {"slab_limit.sbg", 1}}) {
    SCOPED_TRACE(fixture);
    const SlabCheckData read = ReadFixture(fixture, method);

    // The engineer's edits, and results recomputed from them.
    SlabCheckData edited = read;
    if (method == 0) {
      edited.SlabAllowablePoints[1].BarSize1[1][0][1] = 19;
      edited.SlabAllowablePoints[0].BarSpacing[0][1][0] = 125;
      edited.SlabAllowablePoints[0].SteelStress[0][0][0] = 111;
    } else {
      edited.SlabLimitPoints[1].BarSize2[1][0][1] = 16;
      edited.SlabLimitPoints[0].BarSpacing[0][1][0] = 125;
      edited.SlabLimitPoints[0].BendingRatio[0][0][0] = 0.5;
    }
    ASSERT_TRUE(WriteSlabCheckFile(folder_, true, edited));
    const auto saved = platform::ReadTextLinesUtf8(folder_ / "DATA" / edited.SavedSlabFileName);
    ASSERT_TRUE(saved);
    const std::size_t header = 36 + edited.Header.PileGridParallel.size() +
                               edited.Header.PileGridPerpendicular.size();
    EXPECT_EQ(saved->size(), header + 2 * 6);

    // Read over the records as first read: bars and spacings come back, the
    // results stay as they were.
    SlabCheckData restored = read;
    ASSERT_TRUE(ReadSlabCheckFile(folder_, "JOB", method, true, restored));
    SlabCheckData expected = edited;
    if (method == 0) {
      expected.SlabAllowablePoints[0].SteelStress = read.SlabAllowablePoints[0].SteelStress;
    } else {
      expected.SlabLimitPoints[0].BendingRatio = read.SlabLimitPoints[0].BendingRatio;
    }
    EXPECT_EQ(restored, expected);
  }
}

TEST_F(SlabCheckFileTest, SavedCopyOfTheOtherMethodSizesItsOwnArray) {
  const SlabCheckData allowable = ReadFixture("slab_allowable.sbk", 0);
  ASSERT_TRUE(WriteSlabCheckFile(folder_, true, allowable));
  fs::rename(folder_ / "DATA" / "JOB.sbkB", folder_ / "DATA" / "JOB.sbgB");

  SlabCheckData data = ReadFixture("slab_limit.sbg", 1);
  const auto limitPoints = data.SlabLimitPoints;
  ASSERT_TRUE(ReadSlabCheckFile(folder_, "JOB", 1, true, data));
  EXPECT_EQ(data.Header.DesignMethod, 0);
  ASSERT_EQ(data.SlabAllowablePoints.size(), 2u);
  EXPECT_EQ(data.SlabAllowablePoints[0].BarSize1, allowable.SlabAllowablePoints[0].BarSize1);
  EXPECT_EQ(data.SlabAllowablePoints[0].SteelStress[0][0][0], 0);  // not in a saved copy
  EXPECT_EQ(data.SlabLimitPoints, limitPoints);
}

// ---------------------------------------------------------------- failures

TEST_F(SlabCheckFileTest, MissingFileIsAFailureAndChangesNoValue) {
  SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  const SlabCheckData before = data;
  const auto status = ReadSlabCheckFile(folder_, "OTHER", 0, false, data);
  EXPECT_FALSE(status);
  EXPECT_NE(status.error().find("を開けません"), std::string::npos);
  EXPECT_EQ(data.Header, before.Header);
  EXPECT_EQ(data.SlabAllowablePoints, before.SlabAllowablePoints);
  EXPECT_EQ(data.SlabLimitPoints, before.SlabLimitPoints);
}

TEST_F(SlabCheckFileTest, ShortFileReadsToItsEndAndKeepsTheRest) {
  SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  for (auto& point : data.SlabAllowablePoints) point.SteelStress[1][1][1] = -7;
  auto lines = FixtureLines("slab_allowable.sbk");
  lines.resize(60);  // position 0 up to its side 1 bar sizes
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(),
            "line 61: the file ends here, further lines are missing");
  EXPECT_EQ(data.SlabAllowablePoints[0].BarSize2[1][1][1], 604);  // read
  EXPECT_EQ(data.SlabAllowablePoints[0].SteelStress[1][1][1], -7);  // kept
  EXPECT_EQ(data.SlabAllowablePoints[1].SteelStress[1][1][1], -7);
}

// A damaged count in the header is checked against the lines that follow
// before anything is sized from it: the largest 16-bit count neither makes the
// lists that large nor runs the reader on past the end of the file.
TEST_F(SlabCheckFileTest, APositionCountBeyondTheFileIsNamedAndSizesNothing) {
  auto lines = FixtureLines("slab_allowable.sbk");
  lines[40] = "32767";  // the position count; the file holds 2 positions
  SlabCheckData data;
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "line 98: the header counts 32767 slab check positions but the file ends after 2");
  EXPECT_EQ(data.SlabAllowablePoints.size(), 2u);
  EXPECT_EQ(data.SlabAllowablePoints[1].BarSize1[0][0][0], 731);
}

TEST_F(SlabCheckFileTest, AGridCountBeyondTheFileIsNamedAndSizesNothing) {
  SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  const SlabCheckData before = data;
  auto lines = FixtureLines("slab_allowable.sbk");
  lines[16] = "32767,2";  // the parallel grid count; 97 lines in all
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "line 18: the header counts 32769 pile grid values but only 80 lines follow");
  EXPECT_EQ(data.Header.PileGridParallel, before.Header.PileGridParallel);
  EXPECT_EQ(data.SlabAllowablePoints, before.SlabAllowablePoints);
}

TEST_F(SlabCheckFileTest, ADamagedLineKeepsItsValuesAndTheRestIsRead) {
  SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  for (auto& point : data.SlabAllowablePoints) point.BarSize1[0][0][0] = -1;
  auto lines = FixtureLines("slab_allowable.sbk");
  lines[44] = "451.000,452.000,x,454.000";  // BarSize1, side 0, position 0
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "line 45: item 3 \"x\" cannot be read as a number");
  EXPECT_EQ(data.SlabAllowablePoints[0].BarSize1[0][0][0], -1);
  EXPECT_EQ(data.SlabAllowablePoints[0].BarSpacing[0][0][0], 471);
  EXPECT_EQ(data.SlabAllowablePoints[1].BarSize1[0][0][0], 731);
}

TEST_F(SlabCheckFileTest, LinesLeftOverAreReportedAsLostStep) {
  auto lines = FixtureLines("slab_allowable.sbk");
  lines.push_back("1,2,3,4");
  SlabCheckData data;
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "line 98: lines after the last slab check position");
}

TEST_F(SlabCheckFileTest, MoreThanTwelveStatesAreAFailureThatStaysInStep) {
  auto lines = FixtureLines("slab_limit.sbg");
  // Position 1, pair (1, 1) head at line 197 announces one state line; make it
  // 13 and add the twelve lines, so that only the record's room is exceeded.
  lines[196] = "13,1972,1973,1974.000";
  lines.insert(lines.begin() + 198, 12, "1,2,3,4,5");
  SlabCheckData data;
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "line 210: more than 12 fatigue load states");
  const auto& q = data.SlabLimitPoints[1];
  EXPECT_EQ(q.StateCycles[1][1][11], 1);
  EXPECT_EQ(q.PunchFatigueRatio[1][1], 2064);  // still in step after the extra line

  // Such a record cannot be written back.
  const auto written = SlabCheckFileLines(data, false);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("more than 12 fatigue load states"), std::string::npos);
}

// The state count is a count of lines: the report program refuses 2.5 and
// -3, and so does this reader (it took 2.5 as 2, halves to even).
TEST_F(SlabCheckFileTest, AStateCountThatIsNoCountOfLinesIsRefused) {
  for (const char* count : {"2.5", "-3", "0.5"}) {
    SCOPED_TRACE(count);
    auto lines = FixtureLines("slab_limit.sbg");
    lines[196] = std::string(count) + ",1972,1973,1974.000";
    SlabCheckData data;
    const auto status = ReadSlabCheckLines(lines, false, data);
    ASSERT_FALSE(status);
    const std::string expected =
        std::string("line 197: item 1: the load state count ") + count + " is not a whole number of 0 or more";
    EXPECT_EQ(status.error().substr(0, expected.size()), expected);
  }
}

TEST_F(SlabCheckFileTest, MoreThanTwelveListedLoadsAreAFailureThatStaysInStep) {
  auto lines = FixtureLines("slab_limit.sbg");
  // Position 0 lists 3 loads from line 102; make it 13.
  lines[100] = "13";
  lines.insert(lines.begin() + 104, 10, "7");
  SlabCheckData data;
  const auto status = ReadSlabCheckLines(lines, false, data);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "line 114: more than 12 listed wheel loads");
  EXPECT_EQ(data.SlabLimitPoints[0].FatigueLoads[11], 7);
  EXPECT_EQ(data.SlabLimitPoints[0].PunchFatigueRatio[1][1], 1224);
  EXPECT_EQ(data.SlabLimitPoints[1].PunchFatigueRatio[1][1], 2064);
  EXPECT_FALSE(SlabCheckFileLines(data, false));
}

TEST_F(SlabCheckFileTest, AFailedWriteLeavesThePreviousFileAsItWas) {
  SlabCheckData data = ReadFixture("slab_limit.sbg", 1);
  const fs::path target = folder_ / "DATA" / "JOB.sbg";
  const std::string original = FileBytes(target);

  data.SlabLimitPoints[1].CrackWidth[0][0] = NAN;  // a check gone wrong
  const auto status = WriteSlabCheckFile(folder_, false, data);
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().find("not a number"), std::string::npos);
  EXPECT_EQ(FileBytes(target), original);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "DATA"), fs::directory_iterator{}), 1);
}

TEST_F(SlabCheckFileTest, WriteWithoutTheDataFolderIsAFailure) {
  SlabCheckData data = ReadFixture("slab_allowable.sbk", 0);
  fs::remove_all(folder_ / "DATA");
  EXPECT_FALSE(WriteSlabCheckFile(folder_, false, data));
}

TEST_F(SlabCheckFileTest, WriteBeforeAnyReadIsAFailure) {
  SlabCheckData data;
  const auto status = WriteSlabCheckFile(folder_, false, data);
  EXPECT_FALSE(status);
}

TEST_F(SlabCheckFileTest, WrittenFileIsCp932WithCrLf) {
  const SlabCheckData data = ReadFixture("slab_limit.sbg", 1);
  ASSERT_TRUE(WriteSlabCheckFile(folder_, false, data));
  const std::string bytes = FileBytes(folder_ / "DATA" / "JOB.sbg");
  EXPECT_EQ(bytes.substr(0, 10), "11,12,13\r\n");
  // "Ｔ" is 0x82 0x73 in CP932.
  EXPECT_NE(bytes.find("2,\"\x82\x73"), std::string::npos);
}

}  // namespace
}  // namespace dravik::kelvane

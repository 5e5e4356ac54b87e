// The beam check chapters on records filled in the test: the verdicts at
// and just beyond their limits, the factors chosen by the governing load
// case, the bar and stirrup rows, the shear-crack and chloride rules, the
// fatigue rows and the values the fatigue chapter computes (worked by hand
// below), the allowable stresses raised for the seismic cases, and the
// three result layouts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "common/cp932_text.h"
#include "mirolet/chapters/beam_fatigue_rows.h"
#include "mirolet/report_text.h"
#include "fatigue_side_cases.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using testing::ChapterTest;
using testing::FieldOf;
using testing::Sj;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A report with a reported frame of two support and one span check points
// (check-point layout) and design conditions worth reading.
class BeamChapterTest : public ChapterTest {
 protected:
  BeamChapterTest() {
    report.ReportedFrame = &frame;
    frame.FrameHasResults = 1;
    report.PrintFlag = 1;
    ReportConditions& k = report.Conditions;
    k.LimitStateDesign = 1;
    k.BeamWidth = 800;
    k.BeamSection[7] = 1000;  // d upper
    k.BeamSection[8] = 950;   // d lower
    k.BeamSection[9] = 80;    // d' upper
    k.BeamSection[10] = 90;
    k.BeamSection[5] = 0.06;  // k2
    k.StructureFactor = {1.0, 1.1, 1.2, 1.3, 1.0, 1.05};
    k.MemberFactor = {1.1, 1.0, 0, 1.3, 1.3, 1.2, 1.3, 1.25};
    k.DesignStrength[0][0] = 24.0;
    k.DesignStrength[1][0] = 345.0;
    k.RebarModulus = 200.0;  // the bending capacity formula holds up to pw 0.023765
    k.DesignStrength[4][0] = 0.5;
    k.StrengthLineValue = 345;
    k.ShearCrackParams[4] = 100.0;
    k.ChlorideValues = {1.2, 9.0, 1.5, 200};
    k.BarLayerCount = {1, 1};
    k.BarsPerLayer[0] = {4, 0, 0};
    k.BarsPerLayer[1] = {5, 0, 0};
    frame.FrameValues[2] = 25;
    frame.FrameValues[5] = 29;
    k.ShearBar[0] = {13, 250, 90, 253.4};
    k.ShearBar[1] = {13, 300, 90, 253.4};
    k.AllowableConcreteStress = 9.0;
    k.AllowableSteelStress = 180.0;
    k.BeamAllowableShearStress = {0.39, 0.9};
    for (int p = 0; p < 2; ++p) {
      members[p].resize(p == 0 ? 2 : 1);
      // A positive bending capacity on both sides.
      for (BeamMemberResult& m : members[p]) m.MemberValues[kMemberBendCapacity] = m.MemberValues[kMemberBendCapacity + 1] = 1000.0;
    }
    Link();
  }
  void Link() {
    for (int p = 0; p < 2; ++p) {
      report.PositionMembers[p].clear();
      for (BeamMemberResult& m : members[p]) report.PositionMembers[p].push_back(&m);
    }
  }
  std::vector<std::string> Chapter(const std::string& name) {
    ExpectSound(name);
    ExpectNoNonNumbers();
    return File(name);
  }

  BeamFrameResult frame;
  std::array<std::vector<BeamMemberResult>, 2> members;
};

// ---------------------------------------------------------------- ultimate

TEST_F(BeamChapterTest, UltimateRatioVerdictsFollowTheStoredValue) {
  BeamMemberResult& m = members[0][0];
  m.MemberValues[kMemberBendCheckRatio] = 1.0;
  m.MemberValues[kMemberBendCheckRatio + 1] = 1.0004;
  m.MemberValues[kMemberShearCheckRatio] = kNaN;
  m.MemberValues[kMemberWebCheckRatio + 1] = 0.9996;
  ASSERT_TRUE(report.WriteBeamUltimateChapter());
  const auto lines = Chapter("WDX_081GK.PDT");
  const auto bend = FieldsAfter(lines, "$0  WDX_HGK04.PFM", 0);
  EXPECT_EQ(FieldOf(bend, 15), "15   1.000");
  EXPECT_EQ(FieldOf(bend, 16), "16  O.K.");
  // 1.0004 prints with the decimal that shows it above 1.0.
  EXPECT_EQ(FieldOf(bend, 35), "35  1.0004");
  EXPECT_EQ(FieldOf(bend, 36), "36  N.G.");
  const auto shear = FieldsAfter(lines, "$0  WDX_HGK07.PFM", 0);
  EXPECT_EQ(FieldOf(shear, 12), "12  ******");
  EXPECT_EQ(FieldOf(shear, 13), "13  N.G.");
  EXPECT_EQ(FieldOf(shear, 35), "35   1.000");
  EXPECT_EQ(FieldOf(shear, 36), "36  O.K.");
  // Head, one new page per check point, labels counted per kind.
  EXPECT_EQ(lines[2], Sj("$M0 梁の検討"));
  EXPECT_EQ(lines[3], "$1  WDX_HGK99.PFM");
  EXPECT_EQ(lines[5], "$0  WDX_HGK00.PFM   WDX_HGK00.PZK");
  EXPECT_EQ(Count(lines, "$1  WDX_HGK02.PFM"), 3);
  EXPECT_EQ(FieldsAfter(lines, "$1  WDX_HGK02.PFM", 2)[0], Sj("00  支間部 1"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK05.PFM", 1)[0], Sj("00  支点部 2"));
}

// A side whose moment is beyond what any bars give its section has no
// required area: the field shows asterisks in its width (8), never a figure,
// and the ratio above 1 gives the N.G.
TEST_F(BeamChapterTest, RequiredAreaWithoutARootPrintsAsterisksBesideTheNG) {
  BeamMemberResult& m = members[0][1];
  m.MemberValues[kMemberDesignMoment + 1] = 18291.033;
  m.MemberValues[kMemberSteelRequired] = 1234.5;
  m.MemberValues[kMemberSteelRequired + 1] = kNaN;
  m.MemberValues[kMemberBendCapacity + 1] = 8557.058;
  m.MemberValues[kMemberBendCheckRatio + 1] = 2.138;
  ASSERT_TRUE(report.WriteBeamUltimateChapter());
  const auto lines = Chapter("WDX_081GK.PDT");
  const auto head = FieldsAfter(lines, "$1  WDX_HGK02.PFM", 1);
  EXPECT_EQ(FieldOf(head, 13), "13    1234.5");
  EXPECT_EQ(FieldOf(head, 32), "32  18291.033");
  EXPECT_EQ(FieldOf(head, 33), "33  ********");
  const auto bend = FieldsAfter(lines, "$0  WDX_HGK04.PFM", 1);
  EXPECT_EQ(FieldOf(bend, 34), "34   8557.058");
  EXPECT_EQ(FieldOf(bend, 35), "35   2.138");
  EXPECT_EQ(FieldOf(bend, 36), "36  N.G.");
}

// A side whose steel ratio lies beyond the range of the capacity formula
// (pw ≦ 0.75·pb = 0.023765 for f'cd 24, fyd 345, Es 200) is N.G. whatever its
// ratio, and the reason stands below the table.
TEST_F(BeamChapterTest, UltimateBendingBeyondTheFormulasRangeIsNGWithItsReason) {
  frame.FrameValues[19] = 0.025;  // pw of the lower side
  BeamMemberResult& m = members[0][0];
  m.MemberValues[kMemberBendCheckRatio] = 0.5;
  m.MemberValues[kMemberBendCheckRatio + 1] = 0.5;
  ASSERT_TRUE(report.WriteBeamUltimateChapter());
  const auto lines = Chapter("WDX_081GK.PDT");
  const auto bend = FieldsAfter(lines, "$0  WDX_HGK04.PFM", 0);
  EXPECT_EQ(FieldOf(bend, 11), "11  0.0000");
  EXPECT_EQ(FieldOf(bend, 31), "31  0.0250");
  EXPECT_EQ(FieldOf(bend, 16), "16  O.K.");
  EXPECT_EQ(FieldOf(bend, 36), "36  N.G.");
  // The three check points share the frame's section: a note below each.
  EXPECT_EQ(Count(lines, "$0  WDX_HGK08.PFM"), 3);
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK08.PFM", 0),
            (std::vector<std::string>{Sj("00  鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0238）を超えています")}));
}

struct FactorCase {
  int code;
  const char* gammaB;  // field 14
  const char* gammaI;  // field 15, or "<none>"
};

class UltimateFactorTest : public BeamChapterTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(UltimateFactorTest, GoverningCodeChoosesTheFactors) {
  members[0][0].CaseCode = {GetParam().code, 0};
  members[0][0].ShearCaseCode = {GetParam().code, 0};
  ASSERT_TRUE(report.WriteBeamUltimateChapter());
  const auto lines = Chapter("WDX_081GK.PDT");
  const auto bend = FieldsAfter(lines, "$1  WDX_HGK02.PFM", 0);
  EXPECT_EQ(FieldOf(bend, 14), GetParam().gammaB);
  EXPECT_EQ(FieldOf(bend, 15), GetParam().gammaI);
  EXPECT_EQ(FieldOf(bend, 35), "35  1.00");  // code 0 on the lower side
  const auto shear = FieldsAfter(lines, "$0  WDX_HGK05.PFM", 0);
  const std::string gi = GetParam().gammaI;
  EXPECT_EQ(FieldOf(shear, 21), gi == "<none>" ? gi : "21" + gi.substr(2));
}

INSTANTIATE_TEST_SUITE_P(Codes, UltimateFactorTest,
                         ::testing::Values(FactorCase{7, "14  1.00", "<none>"}, FactorCase{-1, "14  1.10", "<none>"},
                                           FactorCase{3, "14  1.10", "15  1.20"}, FactorCase{4, "14  1.10", "15  1.30"},
                                           FactorCase{2, "14  1.10", "15  1.00"}, FactorCase{5, "14  1.00", "15  1.10"},
                                           FactorCase{6, "14  1.00", "15  1.10"}));

TEST_F(BeamChapterTest, BarRowsAndStirrupRows) {
  report.Conditions.BarLayerCount = {1, 3};
  report.Conditions.BarsPerLayer[1] = {5, 3, 2};
  frame.FrameValues[5] = 29;
  frame.FrameValues[6] = 25;
  frame.FrameValues[7] = 22;
  report.Conditions.ShearBar[1][0] = 0;  // no stirrups in the spans
  ASSERT_TRUE(report.WriteBeamUltimateChapter());
  const auto lines = Chapter("WDX_081GK.PDT");
  const auto r1 = FieldsAfter(lines, "$0  WDX_HGK03.PFM", 0);
  EXPECT_EQ(r1, (std::vector<std::string>{Sj("00  配筋 1        (鉄筋径と本数)"), Sj("10  D25      4 本 "),
                                          Sj("30  D29      5 本 ")}));
  const auto r3 = FieldsAfter(lines, "$0  WDX_HGK03.PFM", 2);
  EXPECT_EQ(r3, (std::vector<std::string>{Sj("00  配筋 3        (鉄筋径と本数)"), Sj("10  ───────"),
                                          Sj("30  D22      2 本 ")}));
  EXPECT_EQ(Count(lines, "$0  WDX_HGK03.PFM"), 9);
  // Two support check points with stirrups, the span without.
  EXPECT_EQ(Count(lines, "$0  WDX_HGK06.PFM"), 2);
  const auto st = FieldsAfter(lines, "$0  WDX_HGK06.PFM", 0);
  EXPECT_EQ(FieldOf(st, 10), "10  D13    250 mm ");
  EXPECT_EQ(FieldOf(st, 13), "13     253.4");
  EXPECT_EQ(FieldOf(st, 14), "14  90.0");
}

TEST_F(BeamChapterTest, ExtendedLayoutTakesEachCheckPointsOwnSection) {
  for (int p = 0; p < 2; ++p)
    for (std::size_t i = 0; i < members[p].size(); ++i) {
      BeamMemberResult& m = members[p][i];
      m.SectionInts = {1, 1};
      m.BarInts[0] = {3 + static_cast<int>(i) + 2 * p, 0, 0};
      m.BarInts[1] = {2, 0, 0};
      m.MemberValues[1] = 19 + 3 * p;
      m.MemberValues[4] = 16;
      m.MemberValues[21] = 1000 + 100 * i + 500 * p;  // As upper
      m.MemberValues[23] = 0.001 * (1 + i + 2 * p);    // pw upper
      m.MemberValues[25] = 1.1;                         // βd upper
      m.MemberValues[13] = p == 0 ? 16 : 0;             // stirrups of the point
      m.MemberValues[14] = 397.2;
    }
  ASSERT_TRUE(report.WriteBeamUltimateChapterExt());
  const auto lines = Chapter("WDX_081GK.PDT");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK04.PFM", 1), 10), "10    1100.0");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK04.PFM", 2), 10), "10    1500.0");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK05.PFM", 2), 14), "14  0.0030");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK03.PFM", 1), 10), Sj("10  D19      4 本 "));
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK03.PFM", 2), 10), Sj("10  D22      5 本 "));
  // Stirrups: the point's designation and area, the spacing of its kind.
  EXPECT_EQ(Count(lines, "$0  WDX_HGK06.PFM"), 2);
  const auto st = FieldsAfter(lines, "$0  WDX_HGK06.PFM", 1);
  EXPECT_EQ(FieldOf(st, 10), "10  D16    250 mm ");
  EXPECT_EQ(FieldOf(st, 13), "13     397.2");
}

TEST_F(BeamChapterTest, LoadCaseLayoutWithoutCasesHasTheExplanationPagesOnly) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  report.Conditions.FatigueCheckOff = 1;
  ASSERT_TRUE(report.WriteBeamLimitStateChapters());
  const auto lines = Chapter("WDX_081GK.PDT");
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], Sj("梁－終局限界状態設計法"));
  EXPECT_EQ(lines[2], "$1  WDX_HGK00.PFM   WDX_HGK00.PZK");
  EXPECT_EQ(lines[3], "$0  WDX_HGK01.PFM");
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_082GK.PDT"));
  // The fatigue check is off: no fatigue chapter in any layout.
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_083GK.PDT"));
}

TEST_F(BeamChapterTest, LoadCaseLayoutPrintsEachPresentCase) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  b.CasePresent = {1, 1, 0, 0, 0, 0};
  for (int o = 0; o < 12; ++o) b.CaseValues[kCaseBendCapacity + o] = 1000.0;
  b.CaseValues[956 + 2] = 123.4567;  // Md of 地震時, upper
  b.CaseValues[kCaseBendCheckRatio + 2] = 1.0;
  b.CaseValues[kCaseBendCheckRatio + 3] = 1.0004;
  frame.FrameValues[30] = 88.5;  // Vsd upper
  ASSERT_TRUE(report.WriteBeamUltimateChapterByCase());
  const auto lines = Chapter("WDX_081GK.PDT");
  EXPECT_EQ(Count(lines, "$1  WDX_HGK02.PFM"), 2);
  const auto seismic = FieldsAfter(lines, "$1  WDX_HGK02.PFM", 1);
  EXPECT_EQ(seismic[0], Sj("00  地震時"));
  EXPECT_EQ(seismic[1], "01  1.00");  // seismic γb
  EXPECT_EQ(seismic[2], "02  1.10");  // seismic γi
  EXPECT_EQ(FieldOf(seismic, 12), "12    123.457");
  const auto bend = FieldsAfter(lines, "$0  WDX_HGK04.PFM", 1);
  EXPECT_EQ(FieldOf(bend, 16), "16  O.K.");
  EXPECT_EQ(FieldOf(bend, 36), "36  N.G.");
  const auto bars = FieldsAfter(lines, "$0  WDX_HGK03.PFM", 0);
  EXPECT_EQ(bars, (std::vector<std::string>{"00    1", "10  D25   ", "11     4", Sj("12   本 "), "30  D29   ", "31     5",
                                            Sj("32   本 ")}));
  const auto st = FieldsAfter(lines, "$0  WDX_HGK06.PFM", 0);
  EXPECT_EQ(FieldOf(st, 16), "16     88.500");
  EXPECT_EQ(Count(lines, "$1  WDX_HGK05.PFM"), 2);
}

// ---------------------------------------------------------------- serviceability

struct ShearCrackCase {
  const char* what;
  double vd, vcd, sigmaWd;
  bool stirrups;
  std::array<const char*, 3> checkPoint, byCase;
};

class ShearCrackTest : public BeamChapterTest, public ::testing::WithParamInterface<ShearCrackCase> {};

TEST_P(ShearCrackTest, RuleOfTheCheckPointAndTheCaseLayout) {
  const ShearCrackCase& c = GetParam();
  if (!c.stirrups) report.Conditions.ShearBar[0][0] = 0;
  BeamMemberResult& m = members[0][0];
  m.MemberValues[kMemberSvcShearForce] = c.vd;
  m.MemberValues[kMemberSvcShearCapacity] = c.vcd;
  m.MemberValues[kMemberShearBarStress] = c.sigmaWd;
  ASSERT_TRUE(report.WriteBeamServiceabilityChapter());
  const auto cp = FieldsAfter(Chapter("WDX_082GK.PDT"), "$0  WDX_HGK38.PFM", 0);
  EXPECT_EQ(FieldOf(cp, 12), std::string("12  ") + Sj(c.checkPoint[0])) << c.what;
  EXPECT_EQ(FieldOf(cp, 13), std::string("13  ") + Sj(c.checkPoint[1])) << c.what;
  EXPECT_EQ(FieldOf(cp, 14), std::string("14  ") + Sj(c.checkPoint[2])) << c.what;

  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  b.CasePresent[0] = 1;
  b.CaseValues[kCaseSvcShearForce] = c.vd;
  b.CaseValues[kCaseSvcShearCapacity] = c.vcd;
  b.CaseValues[kCaseShearBarStress] = c.sigmaWd;
  ASSERT_TRUE(report.WriteBeamServiceabilityChapterByCase());
  const auto bc = FieldsAfter(Chapter("WDX_082GK.PDT"), "$0  WDX_HGK38.PFM", 0);
  EXPECT_EQ(FieldOf(bc, 12), std::string("12  ") + Sj(c.byCase[0])) << c.what;
  EXPECT_EQ(FieldOf(bc, 13), std::string("13  ") + Sj(c.byCase[1])) << c.what;
  EXPECT_EQ(FieldOf(bc, 14), std::string("14  ") + Sj(c.byCase[2])) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ShearCrackTest,
    ::testing::Values(
        ShearCrackCase{"Vd = 0.7 Vcd: omitted", 70, 100, 0, true, {"────", "────", "────"}, {"────", "────", "O.K."}},
        ShearCrackCase{"Vd above, no stirrups", 70.001, 100, 0, false, {"────", "────", "N.G."},
                       {"────", "────", "N.G."}},
        ShearCrackCase{"σwd at the limit", 80, 100, 100, true, {" 100.000", " 100.000", "O.K."},
                       {" 100.000", " 100.000", "O.K."}},
        ShearCrackCase{"σwd above the limit", 80, 100, 100.0001, true, {"100.0001", " 100.000", "N.G."},
                       {"100.0001", " 100.000", "N.G."}},
        ShearCrackCase{"Vcd not a number", 80, kNaN, 50, true, {"  50.000", " 100.000", "O.K."},
                       {"  50.000", " 100.000", "O.K."}}));

TEST_F(BeamChapterTest, ServiceabilityCrackPermanentShearAndChloride) {
  report.Conditions.ChlorideCheck = 1;
  frame.FrameValues[40] = 0.35;  // wlim upper
  frame.FrameValues[41] = 0.35;
  BeamMemberResult& m = members[0][0];
  m.MemberValues[kMemberCrackWidth] = 0.35;
  m.MemberValues[kMemberCrackWidth + 1] = 0.3501;
  m.MemberValues[97] = 12.5;    // permanent-load shear, entry 0
  m.MemberValues[98] = -30.0;   // entry 1
  m.MemberValues[837] = 70;     // cover, lower side
  m.MemberValues[839] = 0.0021;
  m.MemberValues[841] = 1.234;
  m.MemberValues[843] = 1.0;
  m.MemberValues[kMemberChlorideRatio] = 1.0;
  ASSERT_TRUE(report.WriteBeamServiceabilityChapter());
  const auto lines = Chapter("WDX_082GK.PDT");
  const auto crack = FieldsAfter(lines, "$0  WDX_HGK35.PFM", 0);
  EXPECT_EQ(FieldOf(crack, 16), "16  O.K.");
  EXPECT_EQ(FieldOf(crack, 36), "36  N.G.");
  const auto shear = FieldsAfter(lines, "$0  WDX_HGK38.PFM", 0);
  EXPECT_EQ(FieldOf(shear, 15), "15    30.000");
  EXPECT_EQ(FieldOf(shear, 35), "35    12.500");
  EXPECT_EQ(FieldOf(shear, 16), "16     0.060");
  const auto cl = FieldsAfter(lines, "$0  WDX_HGK39.PFM", 0);
  for (int n = 10; n <= 20; ++n) EXPECT_EQ(FieldOf(cl, n), std::to_string(n) + "  " + Sj("─────"));
  EXPECT_EQ(FieldOf(cl, 30), "30       70   ");
  EXPECT_EQ(FieldOf(cl, 32), "32   0.002100 ");
  EXPECT_EQ(FieldOf(cl, 33), "33     200.0  ");
  EXPECT_EQ(FieldOf(cl, 38), "38     1.200  ");
  EXPECT_EQ(FieldOf(cl, 40), "40     O.K.   ");
  EXPECT_TRUE(Has(lines, "$0  WDX_HGK32.PFM   WDX_HGK32.PZK"));
  EXPECT_TRUE(Has(lines, "$0  WDX_HGK53.PFM   WDX_HGK53.PZK"));
}

TEST_F(BeamChapterTest, ChlorideOffLeavesOutItsPagesAndTheLoadCaseTemplate) {
  report.Conditions.ChlorideCheck = 0;
  ASSERT_TRUE(report.WriteBeamServiceabilityChapter());
  const auto lines = Chapter("WDX_082GK.PDT");
  for (const char* t : {"WDX_HGK32.PFM", "WDX_HGK52.PFM", "WDX_HGK53.PFM", "WDX_HGK39.PFM"})
    for (const std::string& l : lines) EXPECT_EQ(l.find(t), std::string::npos) << t;
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  report.BzhData->CasePresent[0] = 1;
  std::filesystem::remove(folder / "WDX_HGK32.PFM");
  ASSERT_TRUE(report.WriteBeamServiceabilityChapterByCase());
  const auto byCase = Chapter("WDX_082GK.PDT");
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_HGK32.PFM"));
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_HGK32.PZK"));
  for (const std::string& l : byCase) EXPECT_EQ(l.find("WDX_HGK39"), std::string::npos);
}

// ---------------------------------------------------------------- fatigue

TEST(BeamFatigueValues, LoadRowsOfEachVehicleKind) {
  auto values = [](const std::vector<FatigueRow>& rows) {
    std::vector<std::pair<double, double>> out;
    for (const FatigueRow& r : rows) out.emplace_back(r.Value, r.Cycles);
    return out;
  };
  using V = std::vector<std::pair<double, double>>;
  EXPECT_EQ(values(FatigueLoadRows(1, 5, 50.0, 1000, 0.4, 1.0)),
            (V{{50, 1000}, {45, 1000}, {40, 1000}, {35, 1000}, {20, 4000}}));
  EXPECT_EQ(values(FatigueLoadRows(0, 2, 50.0, 1000, 2.0, 8.0)), (V{{50, 1000}, {12.5, 1000}}));
  EXPECT_EQ(values(FatigueLoadRows(3, 2, 50.0, 7, 1, 2)), (V{{50, 7}, {50, 7}}));
  EXPECT_EQ(values(FatigueLoadRows(2, 1, 50.0, 7, 1, 2)), (V{{50, 7}}));
  EXPECT_TRUE(FatigueLoadRows(4, 2, 50.0, 7, 1, 2).empty());
}

TEST(BeamFatigueValues, StirrupStressAndExponentWorkedByHand) {
  // z = 1000/1.15 = 869.565; (50 + 40 - 0.06·150)·250 = 20250;
  // 20250 / (1·253.4·869.565) = 0.0919004; × 200/240 × 1000 = 76.5835.
  EXPECT_EQ(Real("%8.3f", StirrupRowStress(50, 40, 0.06, 150, 250, 90, 253.4, 1000)), "  76.583");
  EXPECT_FALSE(std::isfinite(StirrupRowStress(50, 40, 0.06, 150, 250, 90, 0.0, 1000)));
  // 11·(1 - 40/(150 - 50)) = 6.6.
  EXPECT_EQ(Real("%8.4f", ShearRowExponent(40, 150, 50)), "  6.6000");
  EXPECT_FALSE(std::isfinite(ShearRowExponent(40, 50, 50)));
}

// A value that rounds to zero prints without its sign.
TEST(RealTest, AValueThatRoundsToZeroPrintsWithoutItsSign) {
  EXPECT_EQ(Real("%8.3f", -0.0004), "   0.000");
  EXPECT_EQ(Real("%8.3f", -0.0), "   0.000");
  EXPECT_EQ(Real("%6.3f", -0.002), "-0.002");
  EXPECT_EQ(Real("(%.1f)", -0.04), "(0.0)");
}

// Appended to a text, a real reads as the C library prints it, a value that
// rounds to zero without its sign, whether the format is one the program's
// own formatter writes or one it leaves to the C library; a value that is
// not finite as asterisks in the conversion's width.
TEST(RealTest, AppendedAsTheCLibraryPrintsIt) {
  auto library = [](const char* format, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    char zero[128];
    std::snprintf(zero, sizeof zero, format, -0.0);
    if (std::signbit(value) && std::string(text) == zero) std::snprintf(text, sizeof text, format, 0.0);
    return std::string(text);
  };
  const char* formats[] = {"%8.6f", "%7.3f", "%8.3f", "%10.3f", "%5.3f", "%.0f", "%-8.2f", "x %.1f%%", "%+.3f", "%10.3e"};
  const double values[] = {0.0, -0.0, 0.0625, -0.0625, 0.0005, -0.0004, 2.5, -122.5, 0.642857142857, 999999999.5,
                           1.0e12, -3.0e-9};
  for (const char* format : formats)
    for (double value : values) {
      std::string text = "ab";
      AppendReal(text, format, value);
      EXPECT_EQ(text, "ab" + library(format, value)) << format << " of " << value;
      EXPECT_EQ(Real(format, value), library(format, value)) << format << " of " << value;
    }
  std::string text = "=";
  AppendReal(text, "%8.3f", std::nan(""));
  AppendReal(text, " x %.2f%%", -std::numeric_limits<double>::infinity());
  EXPECT_EQ(text, "=******** x *%");
}

class FatigueChapterTest : public BeamChapterTest {
 protected:
  FatigueChapterTest() {
    members[0].resize(1);
    members[1].clear();
    Link();
    BeamMemberResult& m = members[0][0];
    for (int s = 0; s < 2; ++s) {
      m.StateCounts[s] = 1;       // forklift bending
      m.StateCounts[4 + s] = 5;
      m.StateCounts[2 + s] = 3;   // gantry crane shear
      m.StateCounts[6 + s] = 2;
      m.MemberValues[884 + s] = 50.0;  // σsrd
      m.MemberValues[878 + s] = 4.0;   // σcrd
      m.MemberValues[850 + s] = 1000;  // n
      m.MemberValues[856 + s] = 0.4;   // Pe
      m.MemberValues[860 + s] = 1.0;   // Pm
      m.MemberValues[852 + s] = 500;
      m.MemberValues[940 + s] = 50;    // Vpd
      m.MemberValues[942 + s] = 40;    // Vrd
      m.MemberValues[944 + s] = 150;   // Vcd
      m.MemberValues[864 + s] = 120;   // Mrd
      m.MemberValues[928 + s] = 2.0e6;  // Ns, Nc
      m.MemberValues[930 + s] = 2.0e6;
      m.MemberValues[972 + s] = 1.0e6;  // Ns of the stirrups
    }
    m.MemberValues[kMemberFatigueSteelRatio] = 1.0;
    m.MemberValues[kMemberFatigueSteelRatio + 1] = 1.0001;
    m.MemberValues[kMemberFatigueShearBarRatio] = 0.5;
  }
};

TEST_F(FatigueChapterTest, RowsStirrupStressesAndVerdicts) {
  ASSERT_TRUE(report.WriteBeamFatigueChapter());
  const auto lines = Chapter("WDX_083GK.PDT");
  std::vector<std::string> steel, cycles;
  for (int i = 0; i < 5; ++i) {
    const auto row = FieldsAfter(lines, "$0  WDX_HGK75.PFM", i);
    cycles.push_back(FieldOf(row, 0));
    steel.push_back(FieldOf(row, 1));
  }
  EXPECT_EQ(steel, (std::vector<std::string>{"01    50.000", "01    45.000", "01    40.000", "01    35.000",
                                             "01    20.000"}));
  EXPECT_EQ(cycles, (std::vector<std::string>{"00      1000", "00      1000", "00      1000", "00      1000",
                                              "00      4000"}));
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK75.PFM", 4), 3), "03     1.600");
  EXPECT_EQ(Count(lines, "$H  WDX_HGK74.PFM"), 2);
  EXPECT_EQ(Count(lines, "$H  "), 4);
  const auto upper = FieldsAfter(lines, "$0  WDX_HGK79.PFM", 0);
  EXPECT_EQ(FieldOf(upper, 5), "05  " + Sj(" ≦"));
  EXPECT_EQ(FieldOf(upper, 6), "06  O.K.");
  const auto lower = FieldsAfter(lines, "$0  WDX_HGK79.PFM", 1);
  EXPECT_EQ(FieldOf(lower, 5), "05   >");
  EXPECT_EQ(FieldOf(lower, 6), "06  N.G.");
  // Gantry crane: two equal shear rows, σwri worked by hand above.
  const auto r0 = FieldsAfter(lines, "$0  WDX_HGK84.PFM", 0);
  const auto r1 = FieldsAfter(lines, "$0  WDX_HGK84.PFM", 1);
  EXPECT_EQ(FieldOf(r0, 1), "01     40.000");
  EXPECT_EQ(FieldOf(r0, 2), "02    76.583");
  EXPECT_EQ(r0, r1);
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK88.PFM", 0), 6), "06  O.K.");
  EXPECT_TRUE(Has(lines, "$0  WDX_HGK64.PFM   WDX_HGK64.PZK"));
}

// A side without a variable load stores its fatigue stress, strength and
// ratio as 0: its check lines show that no check ran instead of
// 0.000/(0.000/1.00) = 0.000 and a verdict, keep their "≦", and the values
// the check would compute (σsrd, σcrd, B, Ns, Nc, fsrd, fcrd and the rows'
// stresses and cycles) read the same way. Stirrups without cycles had no
// check either.
TEST_F(FatigueChapterTest, ASideWithoutVariableStressShowsNoCheck) {
  BeamMemberResult& m = members[0][0];
  for (int f : {864, 856, 860, 884, 878, 928, 930}) m.MemberValues[f + 1] = 0.0;  // Mrd, Pe, Pm, σ, N of the lower side
  m.MemberValues[kMemberFatigueSteelRatio + 1] = 0.0;
  m.MemberValues[kMemberFatigueConcreteRatio + 1] = 0.0;
  m.MemberValues[972] = 0.0;  // no stirrup cycles on the upper side
  m.MemberValues[kMemberFatigueShearBarRatio] = 0.0;
  ASSERT_TRUE(report.WriteBeamFatigueChapter());
  const auto lines = Chapter("WDX_083GK.PDT");
  const auto upper = FieldsAfter(lines, "$0  WDX_HGK79.PFM", 0);
  EXPECT_EQ(FieldOf(upper, 6), "06  O.K.");
  const auto lower = FieldsAfter(lines, "$0  WDX_HGK79.PFM", 1);
  for (int f : {1, 2, 4, 6, 11, 12, 14, 16}) EXPECT_EQ(FieldOf(lower, f), printdata::Format("%02d  ", f) + Sj("───")) << f;
  EXPECT_EQ(FieldOf(lower, 5), "05  " + Sj(" ≦"));
  EXPECT_EQ(FieldOf(lower, 15), "15  " + Sj(" ≦"));
  EXPECT_EQ(FieldOf(lower, 0), "00  " + Real("%4.2f", report.Conditions.StructureFactor[5]));
  const std::string dash = Sj("───");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK73.PFM", 1), (std::vector<std::string>{"00  " + dash, "01  " + dash, "02  " + dash}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK73.PFM", 0)[0], "00    50.000");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK76.PFM", 1), (std::vector<std::string>{"00  " + dash, "01  " + dash}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK78.PFM", 1), (std::vector<std::string>{"00  " + dash, "01  " + dash}));
  // The lower side's five load rows keep their cycles, every other value dashed.
  const auto row = FieldsAfter(lines, "$0  WDX_HGK75.PFM", 5);
  EXPECT_EQ(row, (std::vector<std::string>{"00      1000", "01  " + dash, "02  " + dash, "03  " + dash, "04  " + dash}));
  const auto stirrups = FieldsAfter(lines, "$0  WDX_HGK88.PFM", 0);
  EXPECT_EQ(FieldOf(stirrups, 4), "04  " + Sj("───"));
  EXPECT_EQ(FieldOf(stirrups, 6), "06  " + Sj("───"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HGK87.PFM", 0), (std::vector<std::string>{"00  " + dash}));
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK88.PFM", 1), 6), "06  O.K.");
}

// The lower side of the check point as each case of the table has it: the
// strengths fsrd and fcrd, the ratios and the verdicts are shown only for a
// check that ran; a side with a stress but no cycles keeps its stress and
// its Ns of 0, which say why. The upper side, checked, is untouched.
class FatigueSideTest : public FatigueChapterTest, public ::testing::WithParamInterface<testing::FatigueSideCase> {};

TEST_P(FatigueSideTest, StrengthRatioAndVerdictOnlyForACheckThatRan) {
  const testing::FatigueSideCase& c = GetParam();
  testing::FillFatigueSide(members[0][0], 1, c);
  ASSERT_TRUE(report.WriteBeamFatigueChapter());
  const auto lines = Chapter("WDX_083GK.PDT");
  const std::string dash = Sj("───");
  const auto strengths = FieldsAfter(lines, "$0  WDX_HGK78.PFM", 1);
  const auto check = FieldsAfter(lines, "$0  WDX_HGK79.PFM", 1);
  if (c.checked) {
    EXPECT_EQ(strengths, (std::vector<std::string>{"00   150.000", "01    15.000"})) << c.what;
    for (int f : {4, 14}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + c.ratioText) << c.what;
    for (int f : {6, 16}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + c.verdictText) << c.what;
  } else {
    EXPECT_EQ(strengths, (std::vector<std::string>{"00  " + dash, "01  " + dash})) << c.what;
    for (int f : {1, 2, 4, 6, 11, 12, 14, 16}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + dash) << c.what;
    for (int f : {5, 15}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + Sj(" ≦")) << c.what;
  }
  // A stress is shown whenever there is one, and with it its cycles.
  const auto stress = FieldsAfter(lines, "$0  WDX_HGK73.PFM", 1);
  const auto cycles = FieldsAfter(lines, "$0  WDX_HGK76.PFM", 1);
  if (c.sigmaSrd != 0.0) {
    EXPECT_EQ(FieldOf(stress, 0), "00    50.000") << c.what;
    EXPECT_EQ(FieldOf(cycles, 0), c.checked ? "00   2000000" : "00         0") << c.what;
  } else if (!c.checked) {
    EXPECT_EQ(FieldOf(stress, 0), "00  " + dash) << c.what;
    EXPECT_EQ(FieldOf(cycles, 0), "00  " + dash) << c.what;
  }
  // The upper side keeps its check.
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK79.PFM", 0), 6), "06  O.K.") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sides, FatigueSideTest, ::testing::ValuesIn(testing::kFatigueSideCases));

TEST_F(FatigueChapterTest, StirrupAreaZeroPrintsAsterisksAndFails) {
  report.Conditions.ShearBar[0][3] = 0.0;
  ASSERT_TRUE(report.WriteBeamFatigueChapter());
  const auto lines = Chapter("WDX_083GK.PDT");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK84.PFM", 0), 2), "02  ********");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK88.PFM", 0), 6), "06  N.G.");
}

TEST_F(FatigueChapterTest, SingleRowsGiveTheTotalsOnly) {
  for (int s = 0; s < 2; ++s) {
    members[0][0].StateCounts[4 + s] = 1;
    members[0][0].StateCounts[6 + s] = 1;
  }
  ASSERT_TRUE(report.WriteBeamFatigueChapter());
  const auto lines = Chapter("WDX_083GK.PDT");
  EXPECT_EQ(Count(lines, "$0  WDX_HGK77.PFM"), 2);
  EXPECT_EQ(Count(lines, "$0  WDX_HGK86.PFM"), 2);
  EXPECT_EQ(Count(lines, "$0  WDX_HGK74.PFM"), 0);
  EXPECT_EQ(Count(lines, "$0  WDX_HGK83.PFM"), 0);
}

TEST_F(FatigueChapterTest, WithoutStirrupsTheExponentTableHasTwoRows) {
  report.Conditions.ShearBar[0][0] = 0.0;
  for (int s = 0; s < 2; ++s) {
    members[0][0].StateCounts[2 + s] = 1;  // forklift shear: five rows
    members[0][0].StateCounts[6 + s] = 5;
  }
  ASSERT_TRUE(report.WriteBeamFatigueChapter());
  const auto lines = Chapter("WDX_083GK.PDT");
  const auto alpha = FieldsAfter(lines, "$0  WDX_HGK70.PFM", 0);
  EXPECT_EQ(FieldOf(alpha, 11), "11     40.000");
  EXPECT_EQ(FieldOf(alpha, 12), "12    6.6000");
  EXPECT_EQ(FieldOf(alpha, 22), "22    7.0400");  // 0.9·40 = 36: 11·(1 - 36/100)
  EXPECT_EQ(FieldOf(alpha, 31), "<none>");
  EXPECT_TRUE(Has(lines, "$0  WDX_HGK63.PFM"));
}

TEST_F(BeamChapterTest, FatigueLoadCaseLayoutPrintsTheRecordsRows) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  report.Conditions.SideChecked = {0, 1};  // クレーン + 地震時 only
  report.Conditions.ShearBar[0][0] = 0;    // no stirrups: the exponent table
  frame.FrameValues[48] = 2500;            // n
  frame.FrameFlag = 1;                     // row table
  // Case p = 1, side s: t = 2 + s; row u at base + 2t + u, side values at base + t.
  b.CaseValues[1251 + 2 * 2 + 0] = 31.25;  // σsri, upper, row 0
  b.CaseValues[1251 + 2 * 2 + 1] = 12.5;
  b.CaseValues[1291 + 2] = 31.25;          // σsrd upper: the steel check applies
  b.CaseValues[1355 + 2 * 2 + 1] = 40.0;   // Vrdi, upper, row 1
  b.CaseValues[1363 + 2] = 50.0;           // Vpd upper
  b.CaseValues[1371 + 2] = 150.0;          // Vcd upper
  b.CaseValues[kCaseFatigueShearRatio + 2] = 1.0001;
  ASSERT_TRUE(report.WriteBeamFatigueChapterByCase());
  const auto lines = Chapter("WDX_083GK.PDT");
  EXPECT_EQ(Count(lines, "$1  WDX_HGK66.PFM"), 1);
  EXPECT_EQ(FieldsAfter(lines, "$1  WDX_HGK66.PFM", 0)[0], Sj("00  クレーン + 地震時"));
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK75.PFM", 0), 0), "00      2500");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK75.PFM", 0), 1), "01    31.250");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HGK75.PFM", 1), 1), "01    12.500");
  const auto row1 = FieldsAfter(lines, "$0  WDX_HGK90.PFM", 1);
  EXPECT_EQ(FieldOf(row1, 11), "11     40.000");
  EXPECT_EQ(FieldOf(row1, 12), "12    6.6000");
  const auto check = FieldsAfter(lines, "$0  WDX_HGK93.PFM", 0);
  EXPECT_EQ(FieldOf(check, 4), "04   >");
  EXPECT_EQ(FieldOf(check, 5), "05  N.G.");
  EXPECT_TRUE(Has(lines, "$0  WDX_HGK63.PFM"));

  frame.FrameFlag = 0;  // no row table: the totals
  ASSERT_TRUE(report.WriteBeamFatigueChapterByCase());
  const auto totals = Chapter("WDX_083GK.PDT");
  EXPECT_EQ(Count(totals, "$0  WDX_HGK77.PFM"), 2);
  EXPECT_EQ(Count(totals, "$0  WDX_HGK74.PFM"), 0);
}

// ---------------------------------------------------------------- allowable stress

class AllowableTest : public BeamChapterTest {
 protected:
  AllowableTest() { report.Conditions.LimitStateDesign = 0; }
};

TEST_F(AllowableTest, SeismicCodeRaisesTheAllowableStressesOfItsSide) {
  BeamMemberResult& m = members[0][0];
  m.CaseCode = {5, 1};
  m.MemberValues[kMemberConcreteStress] = 13.5;      // = 1.5·σca
  m.MemberValues[kMemberConcreteStress + 1] = 9.0001;
  m.MemberValues[kMemberShearStressTau] = 0.9;
  m.MemberValues[kMemberShearBarRequired] = 300.0;
  ASSERT_TRUE(report.WriteBeamAllowableChapter());
  const auto lines = Chapter("WDX_080HK.PDT");
  const auto bend = FieldsAfter(lines, "$0  WDX_HKY03.PFM", 0);
  EXPECT_EQ(FieldOf(bend, 14), "14   13.50");
  EXPECT_EQ(FieldOf(bend, 34), "34    9.00");
  EXPECT_EQ(FieldOf(bend, 15), "15   O.K. ");
  EXPECT_EQ(FieldOf(bend, 35), "35   N.G. ");
  EXPECT_EQ(FieldOf(bend, 17), "17  270.00");
  const auto shear = FieldsAfter(lines, "$0  WDX_HKY04.PFM", 0);
  EXPECT_EQ(FieldOf(shear, 17), "17    0.90");  // τa with stirrups, never raised
  EXPECT_EQ(FieldOf(shear, 18), "18  O.K.");
  const auto st = FieldsAfter(lines, "$0  WDX_HKY06.PFM", 0);
  EXPECT_EQ(FieldOf(st, 16), "16     253.4");
  EXPECT_EQ(FieldOf(st, 18), "18  N.G.");
  EXPECT_EQ(lines[2], Sj("$M0 梁の検討"));
  EXPECT_EQ(lines[5], "$0  WDX_HKY00.PFM");
  EXPECT_EQ(lines[6], "$0  WDX_HKY01.PFM");  // the first support point shares the page
}

TEST_F(AllowableTest, SpansWithoutStirrupsAndAnEmptySupportList) {
  report.Conditions.ShearBar[1][0] = 0;
  members[0].clear();
  Link();
  ASSERT_TRUE(report.WriteBeamAllowableChapter());
  const auto lines = Chapter("WDX_080HK.PDT");
  EXPECT_EQ(lines[6], "$1  WDX_HKY01.PFM");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY04.PFM", 0), 17), "17    0.39");
  EXPECT_FALSE(Has(lines, "$0  WDX_HKY06.PFM"));
}

TEST_F(AllowableTest, ExtendedLayoutTakesTheCheckPointsSection) {
  BeamMemberResult& m = members[1][0];
  m.SectionInts = {1, 0};
  m.BarInts[0] = {6, 0, 0};
  m.MemberValues[1] = 32;
  m.MemberValues[21] = 4765.4;  // As
  m.MemberValues[31] = 0.2345;  // k
  m.MemberValues[33] = 0.9218;  // j
  m.MemberValues[13] = 0;       // no stirrups at this point
  ASSERT_TRUE(report.WriteBeamAllowableChapterExt());
  const auto lines = Chapter("WDX_080HK.PDT");
  const auto bend = FieldsAfter(lines, "$0  WDX_HKY03.PFM", 2);
  EXPECT_EQ(FieldOf(bend, 10), "10    4765.4");
  EXPECT_EQ(FieldOf(bend, 12), "12  0.2345");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY04.PFM", 2), 15), "15  0.9218");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY04.PFM", 2), 17), "17    0.39");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY02.PFM", 0), 30), Sj("30  ───────"));
  EXPECT_EQ(Count(lines, "$0  WDX_HKY02.PFM"), 1);
  EXPECT_EQ(Count(lines, "$0  WDX_HKY06.PFM"), 0);  // the support points have no stirrups of their own
}

TEST_F(AllowableTest, LoadCaseLayoutRaisesTheSeismicCase) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  b.CasePresent = {1, 1, 0, 0, 0, 0};
  b.CaseValues[kCaseShearStressTau] = 0.95;
  ASSERT_TRUE(report.WriteBeamAllowableChapter());
  const auto lines = Chapter("WDX_080HK.PDT");
  EXPECT_EQ(lines[0], Sj("梁－許容応力度法"));
  EXPECT_EQ(Count(lines, "$1  WDX_HKY01.PFM"), 2);
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY03.PFM", 0), 14), "14     9.0");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY03.PFM", 1), 14), "14    13.5");
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_HKY03.PFM", 1), 17), "17   270.0");
  const auto shear = FieldsAfter(lines, "$1  WDX_HKY04.PFM", 0);
  EXPECT_EQ(FieldOf(shear, 17), "17     0.9");
  EXPECT_EQ(FieldOf(shear, 18), "18   N.G. ");
  EXPECT_EQ(FieldOf(shear, 38), "38   O.K. ");
  EXPECT_EQ(Count(lines, "$0  WDX_HKY05.PFM"), 2);
}

}  // namespace
}  // namespace dravik::mirolet

namespace dravik::mirolet {
namespace {

// The middle line of each formula that a figure completes with brackets, a
// root and fraction bars, and the figure's arc drawn about its middle: the
// arc's centre lies on the template line that holds the formula.
struct FormulaFigure {
  const char* templateName;
  const char* figureName;
  const char* formulaText;  // CP932
  int arcX;                 // the x where the formula's first arc starts
};

int CentreLineOfArc(const std::vector<std::string>& figure, int arcX) {
  for (const std::string& line : figure) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(line.c_str(), "P %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == arcX) return y2 / 100;
  }
  return -1;
}

int LineHolding(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t k = 2; k < lines.size(); ++k)
    if (lines[k].find(text) != std::string::npos) return static_cast<int>(k) - 2;  // after the name and count lines
  return -2;
}

class BeamFormulaFigureTest : public testing::ChapterTest {};

TEST_F(BeamFormulaFigureTest, BracketsStandOnTheirFormulaLines) {
  // The check-point set: the chloride page in two templates, each with its
  // figure.
  ASSERT_TRUE(report.WriteBeamServiceabilityTemplates());
  const FormulaFigure split[] = {
      {"WDX_HGK32.PFM", "WDX_HGK32.PZK", "erf", 1425},
      {"WDX_HGK53.PFM", "WDX_HGK53.PZK", "=  3", 820},
      {"WDX_HGK53.PFM", "WDX_HGK53.PZK", "D$Sd$Z = ", 1040},
  };
  // The load-case set with the chloride check: one template, one figure.
  const FormulaFigure whole[] = {
      {"WDX_HGK32.PFM", "WDX_HGK32.PZK", "erf", 1425},
      {"WDX_HGK32.PFM", "WDX_HGK32.PZK", "=  3", 820},
      {"WDX_HGK32.PFM", "WDX_HGK32.PZK", "D$Sd$Z = ", 1040},
  };
  auto check = [this](const FormulaFigure& c) {
    const auto lines = File(c.templateName);
    const int line = LineHolding(lines, batch::Sj(c.formulaText));
    ASSERT_GE(line, 0) << c.formulaText;
    EXPECT_EQ(CentreLineOfArc(File(c.figureName), c.arcX), line) << c.templateName << " " << c.formulaText;
  };
  for (const FormulaFigure& c : split) check(c);
  report.Conditions.ChlorideCheck = 1;
  ASSERT_TRUE(report.WriteBeamServiceabilityTemplatesByCase());
  for (const FormulaFigure& c : whole) check(c);
}

}  // namespace
}  // namespace dravik::mirolet

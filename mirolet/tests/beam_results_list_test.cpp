// The beam results list WDX_91RLT.PDT on records filled in the test: the
// rows by check point (base and extended layout) and by case, in both design
// methods, with the raised allowable stresses, the shear-reinforcement
// switch, the chloride cells and the verdicts of values that are not
// numbers. Every list written passes the print-data checker.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/report_text.h"
#include "fatigue_side_cases.h"
#include "printed_relations.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using batch::Sj;
using testing::ChapterTest;

constexpr double kListNaN = std::numeric_limits<double>::quiet_NaN();

class BeamResultsListTest : public ChapterTest {
 protected:
  BeamResultsListTest() {
    report.Conditions.BeamCheckOn = 1;
    report.Conditions.FatigueCheckOff = 1;
    report.Conditions.AllowableConcreteStress = 9.0;
    report.Conditions.AllowableSteelStress = 180.0;
    report.Conditions.BeamAllowableShearStress = {0.39, 1.6};
    report.Conditions.ShearCrackParams[4] = 120.0;
    frame.FrameHasResults = 1;
    frame.FrameValues[40] = 0.2;
    frame.FrameValues[41] = 0.3;
    report.ReportedFrame = &frame;
    report.PrintFlag = 1;
  }
  BeamMemberResult& Member(int position) {
    members[position].push_back(std::make_unique<BeamMemberResult>());
    report.PositionMembers[position].push_back(members[position].back().get());
    // A positive bending capacity on both sides.
    BeamMemberResult& m = *members[position].back();
    m.MemberValues[kMemberBendCapacity] = m.MemberValues[kMemberBendCapacity + 1] = 1000.0;
    return m;
  }
  std::vector<std::string> List() {
    // The results summary writes the page template the list places.
    EXPECT_TRUE(WriteTextTemplateUtf8(folder.path(), "WDX_KEK00.PFM", {""}));
    EXPECT_TRUE(report.WriteBeamResultsListChapter());
    ExpectSound("WDX_91RLT.PDT");
    ExpectNoNonNumbers();
    return File("WDX_91RLT.PDT");
  }
  static std::string F(const std::string& utf8) { return Sj(utf8); }

  BeamFrameResult frame;
  std::vector<std::unique_ptr<BeamMemberResult>> members[2];
};

// ---------------------------------------------------------------- allowable stress

TEST_F(BeamResultsListTest, AllowableByCheckPointRaisesConcreteAndSteelForSeismicCodes) {
  BeamMemberResult& m = Member(0);
  m.CaseCode = {5, 1};
  for (int s = 0; s < 2; ++s) {
    m.MemberValues[kMemberConcreteStress + s] = 5.2;
    m.MemberValues[kMemberSteelStress + s] = 200.0;
    m.MemberValues[kMemberShearStressTau + s] = 0.4;
  }
  Member(1).CaseCode = {6, 6};
  Member(1);
  report.Conditions.ShearBar[1][0] = 13;  // the span sections have stirrups
  report.Conditions.ShearBar[1][3] = 844.0;
  const auto lines = List();
  EXPECT_EQ(lines[0], F("梁 - 検討結果一覧"));
  EXPECT_EQ(lines[2], F("$M0 計算結果一覧"));
  EXPECT_EQ(lines[3], "$1  WDX_KEK00.PFM");
  EXPECT_EQ(lines[4], F("$M1 梁 - 検討結果一覧"));
  EXPECT_EQ(lines[5], "$0  WDX_KEK00.PFM");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM"),
            (std::vector<std::string>{F("00  支点部 1"), F("10  σ$Sc$Z =   5.20 ≦ 13.50"),
                                      F("13  σ$Ss$Z = 200.00 ≦270.00"), F("16  τ =   0.40 >   0.39"),
                                      F("50  σ$Sc$Z =   5.20 ≦  9.00"), F("53  σ$Ss$Z = 200.00 > 180.00"),
                                      F("56  τ =   0.40 >   0.39")}));
  // Stirrups: HBR02, τa with reinforcement, the required area against 844.
  const auto span = FieldsAfter(lines, "$0  WDX_HBR02.PFM", 1);
  ASSERT_EQ(span.size(), 9u);
  EXPECT_EQ(span[0], F("00  支間部 2"));  // numbering restarts in the span list
  EXPECT_EQ(span[3], F("16  τ =   0.00 ≦  1.60"));
  EXPECT_EQ(span[4], F("19       0.0 ≦   844.0"));
  EXPECT_EQ(Count(lines, "$0  WDX_HBR00.PFM"), 3);
  EXPECT_EQ(report.CurrentMember, report.PositionMembers[1].back());
}

TEST_F(BeamResultsListTest, ExtendedLayoutTakesTheStirrupsOfTheMember) {
  report.BeamResultLayout = 12;
  BeamMemberResult& m = Member(0);
  m.MemberValues[13] = 16;
  m.MemberValues[14] = 500;
  m.MemberValues[kMemberShearBarRequired + 1] = 600;
  Member(0);
  const auto lines = List();
  const auto first = FieldsAfter(lines, "$0  WDX_HBR02.PFM");
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first[8], F("59     600.0 >    500.0"));
  EXPECT_EQ(Count(lines, "$0  WDX_HBR01.PFM"), 1);
}

TEST_F(BeamResultsListTest, AllowableByCaseRaisesTheSeismicCasesOnly) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  b.CasePresent = {1, 1, 1, 1, 0, 1};
  for (int c = 0; c < 6; ++c)
    for (int s = 0; s < 2; ++s) {
      b.CaseValues[kCaseConcreteStress + 2 * c + s] = 10.0;
      b.CaseValues[kCaseSteelStress + 2 * c + s] = 200.0;
      b.CaseValues[kCaseShearStressTau + 2 * c + s] = 0.5;
    }
  const auto lines = List();
  EXPECT_EQ(Count(lines, "$0  WDX_HBR01.PFM"), 5);
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 0)[1], F("10  10.000 >  9.000"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 1)[0], F("00  地震時"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 1)[1], F("10  10.000 ≦13.500"));
  // σsa 180 raised to 270; τa never raised.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 1)[2], F("13  200.000 ≦270.000"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 1)[3], F("16   0.500 >  0.390"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 2)[2], F("13  200.000 > 180.000"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 2)[1], F("10  10.000 >  9.000"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 3)[0], F("00  クレーン + 地震時"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 3)[1], F("10  10.000 ≦13.500"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM", 4)[0], F("00  接岸時"));
}

TEST_F(BeamResultsListTest, SlabListBeforeItNoHeadingAndNoPageBreak) {
  report.Conditions.SlabCheckOn = 1;
  Member(0);
  const auto lines = List();
  EXPECT_EQ(Count(lines, F("$M0 計算結果一覧")), 0);
  EXPECT_EQ(Count(lines, "$1  WDX_KEK00.PFM"), 0);
  EXPECT_EQ(lines[2], F("$M1 梁 - 検討結果一覧"));
}

// ---------------------------------------------------------------- limit state

class BeamLimitListTest : public BeamResultsListTest {
 protected:
  BeamLimitListTest() {
    report.Conditions.LimitStateDesign = 1;
    report.Conditions.ChlorideCheck = 1;
    report.Conditions.FatigueCheckOff = 0;
  }
};

TEST_F(BeamLimitListTest, ByCheckPointRatiosCracksShearAndChloride) {
  BeamMemberResult& m = Member(0);
  m.MemberValues[kMemberBendCheckRatio] = 0.95;
  m.MemberValues[kMemberBendCheckRatio + 1] = 1.0;       // exactly 1 holds
  m.MemberValues[kMemberShearCheckRatio] = kListNaN;         // not a number fails
  m.MemberValues[kMemberWebCheckRatio + 1] = 1.0000001;  // above 1 fails
  m.MemberValues[kMemberCrackWidth] = 0.25;              // above 0.2
  m.MemberValues[kMemberCrackWidth + 1] = 0.3;           // equal to 0.3
  m.MemberValues[kMemberSvcShearForce] = 70.0;
  m.MemberValues[kMemberSvcShearCapacity] = 100.0;  // 70 <= 0.7 x 100
  m.MemberValues[kMemberSvcShearForce + 1] = 71.0;
  m.MemberValues[kMemberSvcShearCapacity + 1] = 100.0;
  m.MemberValues[kMemberChlorideApplies] = 1;  // the lower side
  m.MemberValues[kMemberChlorideRatio] = 0.5;
  m.MemberValues[kMemberFatigueShearRatio] = 0.4;
  m.MemberValues[kMemberFatigueShearBarRatio] = 9.0;  // not shown: no stirrups
  const auto lines = List();
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR01.PFM"),
            (std::vector<std::string>{F("00  支点部 1"), F("10   0.950 ≦1.00"), F("13  ****** > 1.00"),
                                      F("16   0.000 ≦1.00"), F("50   1.000 ≦1.00"), F("53   0.000 ≦1.00"),
                                      F("56  1.0000001 > 1.00")}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR02.PFM"),
            (std::vector<std::string>{F("10   0.250 >  0.200"), F("13    70.0 ≦  70.0"), F("50   0.300 ≦ 0.300"),
                                      F("53    71.0 >   70.0")}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR03.PFM"),
            (std::vector<std::string>{F("10  ────── "), F("50   0.500 ≦1.00")}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR04.PFM")[2], F("16   0.400 ≦1.00"));
  EXPECT_EQ(Count(lines, "$0  WDX_HBR99.PFM"), 1);
}

// Pier 5 of the population printed "120.0 > 120.0" for a σwd of 120.046
// over its limit of 120.0, beside its N.G.: a relation false as printed.
// Where the two sides of a relation print alike against the verdict, the
// side its number does not show exactly takes the decimals that tell them
// apart; a limit printed exactly (120.0, 1.00) keeps its own.
TEST_F(BeamLimitListTest, ASideThatPrintsAsItsLimitShowsTheDecimalsThatTellThemApart) {
  report.Conditions.ShearBar[0][0] = 13;  // σwd against its limit of 120.0
  BeamMemberResult& m = Member(0);
  struct Cell {
    int field;        // the upper side's field; the lower side's is 40 on
    int item;         // the check value of the upper side; the lower's is the next
    double upper, lower;
    const char* upperText;
    const char* lowerText;
  };
  const Cell cells[] = {
      {13, kMemberShearBarStress, 120.046, 119.96, "13  120.05 >  120.0", "53   120.0 ≦ 120.0"},
      // Crack widths against 0.2 and 0.3.
      {10, kMemberCrackWidth, 0.20004, 0.3, "10  0.20004 >  0.200", "50   0.300 ≦ 0.300"},
      {13, kMemberShearCheckRatio, 1.0004, 0.9996, "13  1.0004 > 1.00", "53   1.000 ≦1.00"},
  };
  for (const Cell& c : cells) {
    m.MemberValues[c.item] = c.upper;
    m.MemberValues[c.item + 1] = c.lower;
  }
  const auto lines = List();
  const auto limitRows = FieldsAfter(lines, "$0  WDX_HBR01.PFM");
  const auto serviceRows = FieldsAfter(lines, "$0  WDX_HBR02.PFM");
  auto has = [](const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  };
  for (const Cell& c : cells) {
    const auto& rows = c.item == kMemberShearCheckRatio ? limitRows : serviceRows;
    EXPECT_TRUE(has(rows, F(c.upperText))) << c.upperText;
    EXPECT_TRUE(has(rows, F(c.lowerText))) << c.lowerText;
  }
  int read = 0;
  for (const testing::PrintedRelation& r : testing::PrintedRelations(folder / "WDX_91RLT.PDT")) {
    EXPECT_TRUE(r.holds) << r.relation << ": " << r.cell;
    ++read;
  }
  EXPECT_GE(read, 10);
}

// A fatigue check that did not run (no variable load, or no cycles) shows
// the dash rule in the list, as on the fatigue page and in the results
// window, not "0.000 ≦1.00"; one that ran shows its ratio, 0 included. The
// lower side of the check point as each case of the table has it; the upper
// side's checks ran.
class BeamFatigueListTest : public BeamLimitListTest,
                            public ::testing::WithParamInterface<testing::FatigueSideCase> {};

TEST_P(BeamFatigueListTest, ByCheckPointRatioOnlyForACheckThatRan) {
  const testing::FatigueSideCase& c = GetParam();
  BeamMemberResult& m = Member(0);
  testing::FillFatigueSide(m, 0, testing::kFatigueSideCases[3]);
  testing::FillFatigueSide(m, 1, c);
  m.MemberValues[kMemberFatigueShearRatio] = 0.2;
  m.MemberValues[kMemberFatigueShearRatio + 1] = 0.3;
  const auto fatigue = FieldsAfter(List(), "$0  WDX_HBR04.PFM");
  const std::string lower = c.checked ? c.ratioText + Sj(c.ratio <= 1.0 ? " ≦1.00" : " > 1.00") : F("────── ");
  EXPECT_EQ(fatigue, (std::vector<std::string>{F("10   0.400 ≦1.00"), F("13   0.400 ≦1.00"), F("16   0.200 ≦1.00"),
                                               "50  " + lower, "53  " + lower, F("56   0.300 ≦1.00")}))
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sides, BeamFatigueListTest, ::testing::ValuesIn(testing::kFatigueSideCases));

// By case the cycles decide: a crane case's side without them had no check
// whatever stress it shows (here σsrd 12 with Ns 0); a side with them shows
// its ratio.
TEST_F(BeamLimitListTest, ByCaseFatigueWithoutCyclesIsShownAsNotChecked) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  b.CasePresent = {0, 0, 1, 0, 0, 0};
  b.CaseValues[1291 + 2 * 0 + 0] = 12.0;  // σsrd, crane case, upper side; Ns 0
  b.CaseValues[kCaseFatigueSteelRatio + 2 * 0 + 0] = 0.2;
  b.CaseValues[1291 + 2 * 0 + 1] = 12.0;  // σsrd, crane case, lower side
  b.CaseValues[1307 + 2 * 0 + 1] = 2.0e6;  // Ns
  b.CaseValues[kCaseFatigueSteelRatio + 2 * 0 + 1] = 0.1;
  EXPECT_EQ(FieldsAfter(List(), "$0  WDX_HBR04.PFM"),
            (std::vector<std::string>{F("10  ────── "), F("13  ────── "), F("16  ────── "), F("50   0.100 ≦1.00"),
                                      F("53  ────── "), F("56  ────── ")}));
}

TEST_F(BeamLimitListTest, StirrupsSwitchToTheBarStressAndTheBarFatigue) {
  report.Conditions.ShearBar[0][0] = 13;
  BeamMemberResult& m = Member(0);
  m.MemberValues[kMemberShearBarStress] = 121.0;
  m.MemberValues[kMemberShearBarStress + 1] = 120.0;
  m.MemberValues[kMemberFatigueShearBarRatio] = 0.7;
  m.MemberValues[972] = 1.0e6;  // Ns of the stirrups: their check ran
  m.MemberValues[kMemberChlorideApplies] = 1;
  m.MemberValues[kMemberChlorideRatio] = kListNaN;
  const auto lines = List();
  const auto svc = FieldsAfter(lines, "$0  WDX_HBR02.PFM");
  EXPECT_EQ(svc[1], F("13   121.0 >  120.0"));
  EXPECT_EQ(svc[3], F("53   120.0 ≦ 120.0"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR03.PFM")[1], F("50  ****** > 1.00"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR04.PFM")[2], F("16   0.700 ≦1.00"));
}

TEST_F(BeamLimitListTest, EveryMemberButTheFirstSupportOnANewPage) {
  Member(0);
  Member(0);
  Member(1);
  auto lines = List();
  EXPECT_EQ(Count(lines, "$0  WDX_HBR01.PFM"), 1);
  EXPECT_EQ(Count(lines, "$1  WDX_HBR01.PFM"), 2);
  // No support members: the first span member starts a page too.
  report.PositionMembers[0].clear();
  lines = List();
  EXPECT_EQ(Count(lines, "$0  WDX_HBR01.PFM"), 0);
  EXPECT_EQ(Count(lines, "$1  WDX_HBR01.PFM"), 1);
  EXPECT_EQ(FieldsAfter(lines, "$1  WDX_HBR01.PFM")[0], F("00  支間部 1"));
  // Fatigue off: no fatigue table.
  report.Conditions.FatigueCheckOff = 1;
  lines = List();
  EXPECT_EQ(Count(lines, "$0  WDX_HBR04.PFM"), 0);
}

TEST_F(BeamLimitListTest, ExtendedLayoutTakesTheCrackLimitOfTheMember) {
  report.BeamResultLayout = 12;
  BeamMemberResult& m = Member(0);
  m.MemberValues[37] = 0.25;
  m.MemberValues[38] = 0.1;
  m.MemberValues[kMemberCrackWidth] = 0.25;
  m.MemberValues[kMemberCrackWidth + 1] = 0.25;
  const auto svc = FieldsAfter(List(), "$0  WDX_HBR02.PFM");
  EXPECT_EQ(svc[0], F("10   0.250 ≦ 0.250"));
  EXPECT_EQ(svc[2], F("50   0.250 >  0.100"));
}

// A side beyond the range of the bending capacity formula (pw above 0.018319
// for f'cd 18.5, fyd 345, Es 200) does not hold, whatever its ratio: the
// cell shows pw against 0.75·pb, the relation that decides, and the note
// below the table why; every relation of the list holds for its numbers.
TEST_F(BeamLimitListTest, BendingBeyondTheFormulasRangeDoesNotHold) {
  frame.FrameValues[19] = 0.0184;  // pw of the lower side
  BeamMemberResult& m = Member(0);
  m.MemberValues[kMemberBendCheckRatio] = 0.5;
  m.MemberValues[kMemberBendCheckRatio + 1] = 0.5;
  const auto lines = List();
  const auto row = FieldsAfter(lines, "$0  WDX_HBR01.PFM");
  EXPECT_EQ(row[1], F("10   0.500 ≦1.00"));
  EXPECT_EQ(row[4], F("50  pw 0.0184 > 0.0183"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR08.PFM"),
            std::vector<std::string>{F("00  鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています")});
  for (const testing::PrintedRelation& r : testing::PrintedRelations(folder / "WDX_91RLT.PDT"))
    EXPECT_TRUE(r.holds) << r.relation << ": " << r.cell;
}

TEST_F(BeamLimitListTest, ByCaseEveryCaseOnANewPageFatigueForTheCraneCases) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  b.CasePresent = {1, 1, 1, 1, 1, 1};
  for (int o = 0; o < 12; ++o) b.CaseValues[kCaseBendCapacity + o] = 1000.0;
  b.CaseValues[kCaseBendCheckRatio + 2 * 1 + 0] = 0.95;
  b.CaseValues[kCaseCrackWidth + 2 * 2 + 1] = 0.31;
  b.CaseValues[kCaseSvcShearForce + 2 * 2 + 0] = 80.0;
  b.CaseValues[kCaseSvcShearCapacity + 2 * 2 + 0] = 100.0;
  b.CaseValues[kCaseFatigueSteelRatio + 2 * 1 + 1] = 1.2;  // crane + seismic, lower
  b.CaseValues[1307 + 2 * 1 + 1] = 2.0e6;                   // with its cycles Ns
  b.CaseValues[kCaseChlorideApplies] = 1;
  b.CaseValues[kCaseChlorideRatio + 2 * 5 + 1] = 1.01;
  const auto lines = List();
  EXPECT_EQ(Count(lines, "$1  WDX_HBR01.PFM"), 6);
  EXPECT_EQ(Count(lines, "$0  WDX_HBR01.PFM"), 0);
  EXPECT_EQ(Count(lines, "$0  WDX_HBR04.PFM"), 2);
  EXPECT_EQ(FieldsAfter(lines, "$1  WDX_HBR01.PFM", 1)[1], F("10   0.950 ≦1.00"));
  const auto crane = FieldsAfter(lines, "$0  WDX_HBR02.PFM", 2);
  EXPECT_EQ(crane[0], F("10   0.000 ≦ 0.200"));
  EXPECT_EQ(crane[1], F("13    80.0 >   70.0"));
  EXPECT_EQ(crane[2], F("50   0.310 >  0.300"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR04.PFM", 1)[3], F("50   1.200 > 1.00"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HBR03.PFM", 5),
            (std::vector<std::string>{F("10  ────── "), F("50   1.010 > 1.00")}));
}

TEST_F(BeamLimitListTest, NoMembersGivesTheHeadingsOnly) {
  const auto lines = List();
  EXPECT_EQ(lines.size(), 6u);
}

}  // namespace
}  // namespace dravik::mirolet

// The slab member-force chapter, the allowable-stress chapter and the slab
// results list on records filled in the test: combination names, verdicts at
// and just beyond their limits, and values that are not numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "mirolet/report_text.h"
#include "printed_relations.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using testing::ChapterTest;
using testing::FieldOf;
using testing::Sj;

constexpr double kSummaryNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- member forces

class MemberForcesTest : public ChapterTest {
 protected:
  std::vector<std::string> Write() {
    EXPECT_TRUE(report.WriteSlabMemberForcesChapter());
    ExpectSound("WDX_03FBD.PDT");
    return File("WDX_03FBD.PDT");
  }
  void Ultimate(int q, std::vector<int> cases) {
    report.UltimateCases[q].Count = static_cast<int>(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) report.UltimateCases[q].Cases[k] = cases[k];
  }
};

TEST_F(MemberForcesTest, TwoPanelsAPage) {
  for (int k = 0; k < 3; ++k) AddPanel(6, 4);
  const auto lines = Write();
  EXPECT_EQ(Count(lines, "$0  WDX_SGP00.PFM"), 2);
  EXPECT_EQ(Count(lines, "$1  WDX_SGP00.PFM"), 1);
  EXPECT_EQ(FieldsAfter(lines, "$1  WDX_SGP00.PFM"), std::vector<std::string>{Sj("00  S$S3$Z床版の設計部材力")});
}

TEST_F(MemberForcesTest, AllowableStressNames) {
  SlabPanelRecord& p = AddPanel(6, 4);
  Ultimate(0, {0});
  Ultimate(1, {0, 1});
  Ultimate(2, {0, 1, 2});
  p.CombMx[1][0] = -12.345;
  const auto lines = Write();
  // Four load-case rows, then the allowable-stress heading and three rows.
  EXPECT_EQ(Count(lines, "$0  WDX_SGP01.PFM"), 7);
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP04.PFM"), std::vector<std::string>{Sj("00    許容応力度法  ")});
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 4)[0], "00          (D)");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 5)[0], "00      (D) + (S)");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 5)[1], "01   -12.35");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 6)[0], "00  (D) + (S) + (M$S1$Z)");
}

TEST_F(MemberForcesTest, LimitStateNamesUpliftAndFatigueRows) {
  SlabPanelRecord& p = AddPanel(6, 4);
  report.Conditions.LimitStateDesign = 1;
  report.Conditions.UpliftIncluded = 1;
  Ultimate(0, {0, 2});
  p.CombFactors[0] = {1.1, 1.0, 1.2, 1.0, 1.0};
  report.ServiceCases[0].Count = 1;
  p.SvcFactors[0][0] = 1.0;
  p.FatFactors = {{{1.0, 1.0}, {1.0, 1.0}}};
  p.FatMx[1][0] = 123.456;
  p.CaseMx[3][0] = 7.0;  // uplift, printed last
  const auto lines = Write();
  // Five load-case rows, one ultimate, one serviceability, two fatigue.
  EXPECT_EQ(Count(lines, "$0  WDX_SGP01.PFM"), 9);
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 4)[0], Sj("00    揚   圧   力(W$Su$Z)"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 4)[1], "01     7.00");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 5)[0], "00      1.1(D)+1.2(M$S1$Z)");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 6)[0], "00          1.0(D)");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 7)[0], "00      1.0(D) + 1.0(M$S1$Z)");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGP01.PFM", 8),
            (std::vector<std::string>{"00      1.0(D) + 1.0(M$S2$Z)", "01    123.46", "02      0.00", "03      0.00",
                                      "04      0.00", "05      0.00", "06      0.00"}));
}

TEST_F(MemberForcesTest, ValuesThatAreNotNumbersPrintAsAsterisks) {
  SlabPanelRecord& p = AddPanel(6, 4);
  p.CaseSy[0] = kSummaryNaN;
  EXPECT_EQ(FieldsAfter(Write(), "$0  WDX_SGP01.PFM", 0)[6], "06  *******");
  ExpectNoNonNumbers();
}

// ---------------------------------------------------------------- allowable stress

class AllowableTest : public ChapterTest {
 protected:
  AllowableTest() {
    report.Conditions.AllowableConcreteStress = 9.0;
    report.Conditions.AllowableSteelStress = 176.0;
    report.Conditions.AllowableShearStress = 0.9;
  }
  std::vector<std::string> Write() {
    EXPECT_TRUE(report.WriteSlabAllowableChapter());
    ExpectSound("WDX_04KYK.PDT");
    return File("WDX_04KYK.PDT");
  }
  // The field line `number` of the table placed by `placement`.
  static std::string FieldOf(const std::vector<std::string>& block, int number) {
    const std::string head = (number < 10 ? "0" : "") + std::to_string(number) + "  ";
    for (const std::string& l : block)
      if (l.rfind(head, 0) == 0) return l;
    return "";
  }
};

TEST_F(AllowableTest, VerdictsAtTheAllowableStressAndBarTexts) {
  SlabPanelRecord& p = AddPanel(6, 4);
  p.ConcreteStress[0][0][0] = 9.0;      // equal: O.K.
  p.ConcreteStress[0][1][0] = 9.0001;   // above: N.G.
  p.SteelStress[1][0][0] = kSummaryNaN;        // not a number: N.G.
  p.ShearStressTau[0][0] = 0.9;
  p.ShearStressTau[1][0] = 0.91;
  p.BendBarDia1[0][0][0] = 16;
  p.BendBarPitch[0][0][0] = 125;
  p.BendBarDia1[0][1][0] = 16;
  p.BendBarDia2[0][1][0] = 19;
  p.BendBarPitch[0][1][0] = 125;
  const auto lines = Write();
  const auto bend = FieldsAfter(lines, "$0  WDX_KYF02.PFM", 0);
  EXPECT_EQ(bend[0], Sj("00  S$S1$Z床版 - 上側"));
  EXPECT_EQ(FieldOf(bend, 14), "14    D16   125 mm");
  EXPECT_EQ(FieldOf(bend, 34), "34  D16,D19 125 mm");
  EXPECT_EQ(FieldOf(bend, 21), "21   O.K. ");
  EXPECT_EQ(FieldOf(bend, 41), "41   N.G. ");
  EXPECT_EQ(FieldOf(bend, 62), "62  ******");
  EXPECT_EQ(FieldOf(bend, 64), "64   N.G. ");
  EXPECT_EQ(FieldOf(bend, 10), "10  1000");
  const auto shear = FieldsAfter(lines, "$0  WDX_KYF04.PFM", 0);
  EXPECT_EQ(FieldOf(shear, 18), "18   O.K. ");
  EXPECT_EQ(FieldOf(shear, 38), "38   N.G. ");
  ExpectNoNonNumbers();
}

TEST_F(AllowableTest, EveryLaterPanelStartsAPage) {
  AddPanel(6, 4);
  AddPanel(6, 4);
  const auto lines = Write();
  EXPECT_EQ(Count(lines, "$0  WDX_KYF02.PFM"), 3);
  EXPECT_EQ(Count(lines, "$1  WDX_KYF02.PFM"), 1);
  EXPECT_EQ(Count(lines, "$0  WDX_KYF04.PFM"), 3);
  EXPECT_EQ(Count(lines, "$1  WDX_KYF04.PFM"), 1);
}

// ---------------------------------------------------------------- results summary

class SummaryTest : public ChapterTest {
 protected:
  SummaryTest() {
    report.Conditions.SlabCheckOn = 1;
    report.Conditions.AllowableConcreteStress = 9.0;
    report.Conditions.AllowableSteelStress = 176.0;
    report.Conditions.AllowableShearStress = 0.9;
  }
  std::vector<std::string> Write() {
    EXPECT_TRUE(report.WriteResultsSummaryLists());
    ExpectSound("WDX_90RLT.PDT");
    return File("WDX_90RLT.PDT");
  }
};

TEST_F(SummaryTest, AllowableFormVerdictsAndGaps) {
  SlabPanelRecord& p = AddPanel(6, 4);
  p.ConcreteStress[1][0][0] = 8.5;
  p.SteelStress[0][0][1] = 176.01;
  p.ShearStressTau[0][0] = kSummaryNaN;
  AddPanel(6, 4);
  const auto lines = Write();
  const auto rows = FieldsAfter(lines, "$0  WDX_FBR01.PFM", 0);
  EXPECT_EQ(FieldOf(rows, 0), Sj("00  S$S1$Z 床版"));
  EXPECT_EQ(FieldOf(rows, 50), Sj("50  σ$Sc$Z =   8.50"));
  EXPECT_EQ(FieldOf(rows, 51), Sj("51   ≦  9.00"));
  EXPECT_EQ(FieldOf(rows, 24), "24    >176.00");
  EXPECT_EQ(FieldOf(rows, 16), Sj("16  τ = ******"));
  EXPECT_EQ(FieldOf(rows, 17), "17    >  0.90");
  EXPECT_EQ(rows.size(), 41u);
  EXPECT_EQ(Count(lines, "$0  WDX_FBR00.PFM"), 2);
  EXPECT_EQ(Count(lines, "$1  WDX_FBR01.PFM"), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_KEK00.PFM"));
  ExpectNoNonNumbers();
}

TEST_F(SummaryTest, LimitStateFormRatiosAndSigns) {
  report.Conditions.LimitStateDesign = 1;
  report.Conditions.ChlorideCheck = 1;
  SlabPanelRecord& p = AddPanel(6, 4);
  p.BendCheckRatio[0][0][0] = 1.0004;
  p.BendCheckRatio[0][1][0] = 1.0;
  p.BendCheckRatio[1][0][0] = kSummaryNaN;
  p.PunchCapacity = 200.0;
  p.PunchShear = 200.0;
  p.CrackWidth[0][0] = 0.2;
  p.CrackWidthLimit[0][0] = 0.2;
  // The shear-cracking ratio stands against 0.70: 0.7 holds, 0.9 does not
  // without shear reinforcement.
  p.ShearRatio = {0.9, 0.7};
  p.ChlorideRatio[0][1] = 0.5;
  AddPanel(6, 4).PunchShear = 1.0;  // capacity 0 below it
  const auto lines = Write();
  const auto first = FieldsAfter(lines, "$0  WDX_FBR01.PFM", 0);
  EXPECT_EQ(FieldOf(first, 10), "10  1.0004");
  EXPECT_EQ(FieldOf(first, 11), "11    > 1.00");
  EXPECT_EQ(FieldOf(first, 31), Sj("31   ≦ 1.00"));
  EXPECT_EQ(FieldOf(first, 50), "50  ******");
  EXPECT_EQ(FieldOf(first, 51), "51    > 1.00");
  EXPECT_EQ(FieldOf(first, 1), "01  V$Spcd$Z =    200.0");
  EXPECT_EQ(FieldOf(first, 2), Sj("02           ≧    200.0"));
  const auto second = FieldsAfter(lines, "$1  WDX_FBR01.PFM", 0);
  EXPECT_EQ(FieldOf(second, 2), "02            <      1.0");
  const auto crack = FieldsAfter(lines, "$0  WDX_FBR02.PFM", 0);
  EXPECT_EQ(FieldOf(crack, 11), Sj("11   ≦  0.200"));
  EXPECT_EQ(FieldOf(crack, 13), "13   0.900");
  EXPECT_EQ(FieldOf(crack, 14), "14    > 0.70");
  EXPECT_EQ(FieldOf(crack, 54), Sj("54   ≦ 0.70"));
  const auto chloride = FieldsAfter(lines, "$0  WDX_FBR03.PFM", 0);
  EXPECT_EQ(chloride, (std::vector<std::string>{"10  __________", "30   0.500", Sj("31   ≦ 1.00"), "50  __________",
                                                "70   0.000", Sj("71   ≦ 1.00")}));
  EXPECT_EQ(Count(lines, "$0  WDX_FBR05.PFM"), 2);
  EXPECT_EQ(Count(lines, "$0  WDX_FBR07.PFM"), 2);
  ExpectNoNonNumbers();
}

// Where another quantity than the printed ratio decides, the list prints
// that quantity against its limit: above 0.70 with shear reinforcement the
// stirrups' stress σwd against 120 N/mm², beyond the capacity formula's
// range pw against 0.75·pb (0.0183 for f'cd 18.5, fyd 345, Es 200). The
// notes below the table give the reason and the ratio that handed the
// check on, and every relation the list prints holds for its own numbers.
TEST_F(SummaryTest, LimitStateFormPrintsTheQuantityThatDecides) {
  report.Conditions.LimitStateDesign = 1;
  report.Conditions.ShearCrackParams[4] = 120.0;
  SlabPanelRecord& p = AddPanel(6, 4);
  // As 10 000 mm² at d 400 mm: pw 0.0250.
  p.BendCheckRatio[0][0][0] = 0.020;
  p.BendSteelRatio[0][0][0] = 0.0250;
  p.BendSteel[0][0][0] = 10000.0;
  p.BendCheckRatio[1][1][1] = 1.5;  // the ratio fails too: it stands
  p.BendSteelRatio[1][1][1] = 0.0250;
  p.BendSteel[1][1][1] = 10000.0;
  p.ShearRatio = {0.744, 2.139};
  p.ShearFileValue = {13.0, 13.0};  // D13 stirrups
  p.ShearExtra = {62.429, 130.0};
  AddPanel(6, 4).ShearRatio = {0.65, 0.721};  // no stirrups
  const auto lines = Write();
  const auto first = FieldsAfter(lines, "$0  WDX_FBR01.PFM", 0);
  EXPECT_EQ(FieldOf(first, 10), "10  pw 0.0250");
  EXPECT_EQ(FieldOf(first, 11), "11    > 0.0183");
  EXPECT_EQ(FieldOf(first, 72), "72   1.500");
  EXPECT_EQ(FieldOf(first, 73), "73    > 1.00");
  const auto shear = FieldsAfter(lines, "$0  WDX_FBR02.PFM", 0);
  EXPECT_EQ(FieldOf(shear, 13), Sj("13  σ$Swd$Z  62.429"));
  EXPECT_EQ(FieldOf(shear, 14), Sj("14   ≦ 120.0"));
  EXPECT_EQ(FieldOf(shear, 53), Sj("53  σ$Swd$Z 130.000"));
  EXPECT_EQ(FieldOf(shear, 54), "54    > 120.0");
  const auto second = FieldsAfter(lines, "$0  WDX_FBR02.PFM", 1);
  EXPECT_EQ(FieldOf(second, 13), "13   0.650");
  EXPECT_EQ(FieldOf(second, 14), Sj("14   ≦ 0.70"));
  EXPECT_EQ(FieldOf(second, 53), "53   0.721");
  EXPECT_EQ(FieldOf(second, 54), "54    > 0.70");

  // A note wider than the page goes on below its first line, broken after
  // its clause: "    ※ " and 85 columns, each line within the 92 of the
  // page (ExpectSound checks the widths as filled).
  EXPECT_EQ(Count(lines, "$0  WDX_FBR08.PFM"), 4);
  const std::vector<std::string> notes = {
      "00  鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています",
      "00  法線平行方向：V$Sd$Z/V$Scd$Z = 0.744 > 0.70、",
      "00  法線直角方向：V$Sd$Z/V$Scd$Z = 2.139 > 0.70、",
      "00  法線直角方向：V$Sd$Z/V$Scd$Z = 0.721 > 0.70、せん断補強鉄筋がありません"};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBR08.PFM", k), std::vector<std::string>{Sj(notes[k])}) << k;
  EXPECT_EQ(Count(lines, "$0  WDX_FBR09.PFM"), 2);
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBR09.PFM", 0),
            std::vector<std::string>{Sj("00  せん断補強鉄筋の増加応力度 σ$Swd$Z = 62.429 ≦ 120.0 (N/mm$U2$Z)")});
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBR09.PFM", 1),
            std::vector<std::string>{Sj("00  せん断補強鉄筋の増加応力度 σ$Swd$Z = 130.000 > 120.0 (N/mm$U2$Z)")});

  std::vector<std::string> read;
  for (const testing::PrintedRelation& r : testing::PrintedRelations(folder / "WDX_90RLT.PDT")) {
    EXPECT_TRUE(r.holds) << r.relation << " in " << r.pfm << " field " << r.field << ": " << r.cell;
    read.push_back(r.relation);
  }
  for (const char* shown : {"0.0250 > 0.0183", "62.429 ≦ 120.0", "130.000 > 120.0", "0.744 > 0.70", "1.500 > 1.00",
                            "0.721 > 0.70", "0.650 ≦ 0.70"})
    EXPECT_NE(std::find(read.begin(), read.end(), shown), read.end()) << shown;
  ExpectNoNonNumbers();
}

// The range of the capacity formula is judged on pw of the As and d the
// check file holds, not on its four-decimal pw, and a pw beyond it prints
// with the digits that show it beyond. For f'cd 24, fyd 345, Es 200:
//   pb = 0.68 · 24 / 345 · 0.0035 / (0.0035 + 345 / 200 000) = 0.0316871,
//   0.75 · pb = 0.0237653.
// As 9504 mm² at d 400 mm: pw = 0.023760 within it, though the file's pw
// reads 0.0238; As 9508: pw = 0.023770 beyond it, printed 0.023770 >
// 0.023765 (with four decimals both read 0.0238, with five 0.02377).
TEST_F(SummaryTest, TheRangeIsJudgedOnTheFilesAsAndDepthAndPrintedApart) {
  report.Conditions.LimitStateDesign = 1;
  report.Conditions.DesignStrength[0][0] = 24.0;
  for (double as : {9504.0, 9508.0}) {
    SlabPanelRecord& p = AddPanel(6, 4);
    p.BendSteel[0][0][0] = as;
    p.BendSteelRatio[0][0][0] = 0.0238;
    p.BendCheckRatio[0][0][0] = 0.500;
  }
  const auto lines = Write();
  const auto within = FieldsAfter(lines, "$0  WDX_FBR01.PFM", 0);
  EXPECT_EQ(FieldOf(within, 10), "10   0.500");
  EXPECT_EQ(FieldOf(within, 11), Sj("11   ≦ 1.00"));
  const auto beyond = FieldsAfter(lines, "$1  WDX_FBR01.PFM", 0);
  EXPECT_EQ(FieldOf(beyond, 10), "10  pw 0.023770");
  EXPECT_EQ(FieldOf(beyond, 11), "11    > 0.023765");
  EXPECT_EQ(Count(lines, "$0  WDX_FBR08.PFM"), 1);
  for (const testing::PrintedRelation& r : testing::PrintedRelations(folder / "WDX_90RLT.PDT"))
    EXPECT_TRUE(r.holds) << r.relation << " in " << r.pfm << " field " << r.field << ": " << r.cell;
}

// The scanner judges a relation on its numbers as the page prints them:
// "0.700 > 0.70" of a stored 0.7004 is false, and so is "120.0 > 120.0".
TEST(PrintedRelationsTest, ARelationIsJudgedOnItsNumbersAsPrinted) {
  struct Case {
    const char* a;
    const char* sign;
    const char* b;
    bool holds;
  };
  const Case cases[] = {{"0.744", "≦", "0.70", false},   {"0.700", ">", "0.70", false},  {"0.7004", ">", "0.70", true},
                        {"120.0", ">", "120.0", false},  {"120.05", ">", "120.0", true}, {"0.020", ">", "1.00", false},
                        {"1.000", "≦", "1.00", true},    {"120.0", "≧", "120.04", false}, {"119.8", "≧", "120.0", false},
                        {"-0.357", "<", "0", true},      {"2.139", "≦", "0.70", false}, {"498.169", "≧", "498.191", false},
                        {"0.000", "≦", "-0.001", false}, {"-1.25", "≦", "-1.2", true}};
  for (const Case& c : cases)
    EXPECT_EQ(testing::HoldsAsPrinted(c.a, c.sign, c.b), c.holds) << c.a << " " << c.sign << " " << c.b;
}

// Every sign a page prints beside two numbers comes with the numbers from
// the one rule, so it is the sign of the relation they were printed for: a
// ratio of 1.0004 prints "> 1.00" in every list and line, 1.000 "≦ 1.00", in
// the columns each list gives its sign; the capacity and the note forms
// likewise.
TEST(PrintedRelationsTest, TheSignPrintedIsTheOneOfTheRelation) {
  const RelationTexts above = RatioTexts("%6.3f", 1.0004), within = RatioTexts("%6.3f", 1.0);
  EXPECT_EQ(above.Value + ListSign(above) + " " + above.Limit, "1.0004  > 1.00");
  EXPECT_EQ(within.Value + ListSign(within) + " " + within.Limit, Sj(" 1.000 ≦ 1.00"));
  EXPECT_EQ(above.Value + ListSign(above, true) + above.Limit, "1.0004 > 1.00");
  EXPECT_EQ(within.Value + ListSign(within, true) + within.Limit, Sj(" 1.000 ≦1.00"));
  EXPECT_EQ(BlankAndSign(above), " >");
  EXPECT_EQ(BlankAndSign(within), " ≦");
  EXPECT_EQ(RelationLine(above), "1.0004 > 1.00");
  EXPECT_EQ(RelationLine(within), " 1.000 ≦ 1.00");
  // A capacity of 100.04 short of a demand of 100.041, and one that reaches.
  const RelationTexts shortOf = CapacityTexts("%.1f", 100.04, "%.1f", 100.041);
  const RelationTexts reaches = CapacityTexts("%.1f", 100.06, "%.1f", 100.04);
  EXPECT_EQ(shortOf.Value + " " + LineSign(shortOf) + shortOf.Limit, "100.040 < 100.041");
  EXPECT_EQ(reaches.Value + " " + LineSign(reaches) + reaches.Limit, Sj("100.1 ≧100.0"));
  EXPECT_EQ(ListSign(shortOf), "  <");
  EXPECT_EQ(ListSign(reaches), Sj(" ≧"));
  for (const RelationTexts* t : {&above, &within, &shortOf, &reaches}) {
    const std::string line = RelationLine(*t);
    EXPECT_TRUE(testing::HoldsAsPrinted(t->Value, std::string(section::RelationSign(t->Stated)), t->Limit)) << line;
  }
}

TEST_F(SummaryTest, SwitchesLeaveOutChlorideAndFatigue) {
  report.Conditions.LimitStateDesign = 1;
  report.Conditions.FatigueCheckOff = 1;
  AddPanel(6, 4);
  const auto lines = Write();
  for (const char* t : {"$0  WDX_FBR03.PFM", "$0  WDX_FBR05.PFM", "$0  WDX_FBR06.PFM", "$0  WDX_FBR07.PFM"})
    EXPECT_FALSE(Has(lines, t)) << t;
  EXPECT_TRUE(Has(lines, "$0  WDX_FBR99.PFM"));
}

TEST_F(SummaryTest, NoSlabCheckWritesTheSpacerOnly) {
  report.Conditions.SlabCheckOn = 0;
  AddPanel(6, 4);
  ASSERT_TRUE(report.WriteResultsSummaryLists());
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_KEK00.PFM"));
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_90RLT.PDT"));
}

TEST_F(SummaryTest, TheBeamListIsCalledForAReportedFrameWithResults) {
  int calls = 0;
  report.Chapters.BeamResultsList = [&calls](ReportGenerator&) -> Status {
    ++calls;
    return {};
  };
  BeamFrameResult frame;
  report.Conditions.BeamCheckOn = 1;
  report.ReportedFrame = &frame;
  ASSERT_TRUE(report.WriteResultsSummaryLists());
  EXPECT_EQ(calls, 0);
  frame.FrameHasResults = 1;
  ASSERT_TRUE(report.WriteResultsSummaryLists());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace dravik::mirolet

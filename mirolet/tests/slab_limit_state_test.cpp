// The three limit-state slab chapters on records filled in the test: the
// verdicts at and just beyond their limits, the punching-shear page, the
// chloride and fatigue switches, the handling counts and the page that
// carries the punching-shear fatigue check.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "mirolet/chapters/slab_tables.h"
#include "printed_relations.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using testing::ChapterTest;
using testing::FieldOf;
using testing::Sj;

// Stands in for a value that could not be computed. The cases below expect it to end as N.G. with
// a failing sign, so each verdict must ask whether the value passes: a comparison with NaN is
// false, and a test written as "ratio > 1 fails" would let it through.
constexpr double kLimitNaN = std::numeric_limits<double>::quiet_NaN();

// Shared base of the suites below. googletest builds a new fixture for each test, so the switch
// set in the constructor and whatever a test changes in report.Conditions do not carry over to the
// next one.
class LimitStateTest : public ChapterTest {
 protected:
  LimitStateTest() { report.Conditions.LimitStateDesign = 1; }
  // Runs ExpectSound on the file before reading it, so a test that fetches a chapter this way gets
  // the shared checks as well, while a plain File call skips them. The chapter must have been
  // written first.
  std::vector<std::string> Chapter(const std::string& name) {
    ExpectSound(name);
    return File(name);
  }
};

// ---------------------------------------------------------------- ultimate

TEST_F(LimitStateTest, UltimateBendingVerdictsAtTheLimit) {
  // The first two indices choose a block of 20 fields, the last one the side. The ratio stands in
  // field 21 + 20 x (2i + j) and its verdict in the next: [0][1] gives 41 and 42, [1][0] gives 61
  // and 62. Index 0 at the end is the upper side, the first table placed.
  SlabPanelRecord& p = AddPanel(6, 4);
  p.BendCheckRatio[0][0][0] = 1.0;
  p.BendCheckRatio[0][1][0] = 1.0001;
  p.BendCheckRatio[1][0][0] = kLimitNaN;
  p.BendBarDia1[0][0][0] = 16;
  p.BendBarPitch[0][0][0] = 125;
  // The second panel is there for the page count further down. It is added after p is filled, so
  // the test does not depend on the reference outliving another insertion.
  AddPanel(6, 4);
  ASSERT_TRUE(report.WriteSlabUltimateChapter());
  const auto lines = Chapter("WDX_041GK.PDT");
  const auto upper = FieldsAfter(lines, "$0  WDX_GKE02.PFM", 0);
  EXPECT_EQ(upper[0], Sj("00  S$S1$Z床版 - 上側"));
  EXPECT_EQ(FieldOf(upper, 21), "21   1.000");
  EXPECT_EQ(FieldOf(upper, 22), "22  O.K.");
  // A fourth decimal appears because three would print 1.0001 as 1.000, which would look like a
  // pass beside N.G. The exact 1.0 above keeps three decimals and passes, as the limit itself is
  // allowed.
  EXPECT_EQ(FieldOf(upper, 41), "41  1.0001");
  EXPECT_EQ(FieldOf(upper, 42), "42  N.G.");
  // NaN fills the ratio field with six asterisks, the width of " 1.000", and the verdict beside it
  // is still written.
  EXPECT_EQ(FieldOf(upper, 61), "61  ******");
  EXPECT_EQ(FieldOf(upper, 62), "62  N.G.");
  EXPECT_EQ(FieldOf(upper, 14), "14    D16   125 mm");
  EXPECT_EQ(FieldOf(upper, 15), "<none>");
  // Panel 1 shares the page of the structure factor; panel 2 opens a page.
  EXPECT_EQ(Count(lines, "$0  WDX_GKE02.PFM"), 3);
  // Two panels with an upper and a lower table make four placements: three by $0 on a page already
  // open and one by $1, where panel 2 begins its own page.
  EXPECT_EQ(Count(lines, "$1  WDX_GKE02.PFM"), 1);
  EXPECT_TRUE(Has(lines, "$0  WDX_GKE00.PFM   WDX_GKE00.PZK"));
  ExpectNoNonNumbers();
}

// Sections beyond the range of the capacity formula (pw ≦ 0.75·pb = 0.018319
// for f'cd 18.5, fyd 345, Es 200) or without a positive capacity are N.G.
// whatever their ratio, and each reason stands once below the table.
TEST_F(LimitStateTest, UltimateBendingBeyondTheFormulasRangeIsNGWithItsReason) {
  SlabPanelRecord& p = AddPanel(6, 4);
  // The four ratios in this test are all 0.5, far inside the limit of 1, so an N.G. can come only
  // from the steel ratio or the capacity.
  p.BendCheckRatio[0][0][0] = 0.5;
  // As 7360 and 7600 mm² at d 400 mm: pw 0.0184 and 0.0190.
  p.BendSteelRatio[0][0][0] = 0.0184;
  // Area and ratio are kept consistent for a strip 1000 mm wide: 7360 / (1000 x 400) = 0.0184,
  // just above the 0.018319 allowed. A change to one needs the matching change to the other.
  p.BendSteel[0][0][0] = 7360.0;
  p.BendCheckRatio[0][1][0] = 0.5;
  p.BendSteelRatio[0][1][0] = 0.0190;
  p.BendSteel[0][1][0] = 7600.0;
  p.BendCheckRatio[1][0][0] = 0.5;
  p.BendCapacity[1][0][0] = -5.0;
  // The control: this block gets a ratio and neither of the disqualifying values, so field 82 must
  // read O.K. and show that the other three fail for their own reasons.
  p.BendCheckRatio[1][1][0] = 0.5;
  ASSERT_TRUE(report.WriteSlabUltimateChapter());
  const auto lines = Chapter("WDX_041GK.PDT");
  const auto upper = FieldsAfter(lines, "$0  WDX_GKE02.PFM", 0);
  EXPECT_EQ(FieldOf(upper, 22), "22  N.G.");
  EXPECT_EQ(FieldOf(upper, 42), "42  N.G.");
  EXPECT_EQ(FieldOf(upper, 62), "62  N.G.");
  EXPECT_EQ(FieldOf(upper, 82), "82  O.K.");
  // Three blocks fail but two notes are expected, because the two steel ratios beyond the range
  // share one. The count covers the whole chapter, so a note under the lower table would break it
  // too.
  EXPECT_EQ(Count(lines, "$0  WDX_GKE05.PFM"), 2);  // the lower side holds
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_GKE05.PFM", 0),
            (std::vector<std::string>{Sj("00  鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています")}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_GKE05.PFM", 1),
            (std::vector<std::string>{Sj("00  曲げ耐力が正の値になりません")}));
  ExpectNoNonNumbers();
}

// One capacity and shear pair with the fields expected from it. The text in what becomes part of
// the googletest name, so it must be unique and hold only letters, digits and underscores.
struct PunchCase {
  const char* what;
  double capacity, shear;
  const char* relation;
  const char* verdict;
};

// WithParamInterface adds the parameter without a second test base; TestWithParam would bring in
// testing::Test again beside the one inherited through LimitStateTest.
class PunchingTest : public LimitStateTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchingTest, RelationAndVerdict) {
  SlabPanelRecord& p = AddPanel(6, 4);
  p.PunchCapacity = GetParam().capacity;
  p.PunchShear = GetParam().shear;
  p.GoverningLoad = {100.0, 0.5, 0.4};
  // The offset comes off both ends of each side: 0.5 - 2 x 0.1 = 0.3 m, printed as 300 mm, and 0.4
  // - 2 x 0.1 = 0.2 m, printed as 200 mm.
  p.PunchingOffset = 0.1;
  ASSERT_TRUE(report.WriteSlabUltimateChapter());
  const auto page = FieldsAfter(Chapter("WDX_041GK.PDT"), "$0  WDX_GKE04.PFM");
  // The capacity stands to the left of the sign, so passing reads ≧ and failing reads <. Sign and
  // verdict must agree, for a NaN capacity as well, which prints < with N.G.
  EXPECT_EQ(FieldOf(page, 27), Sj(GetParam().relation));
  EXPECT_EQ(FieldOf(page, 29), GetParam().verdict);
  // Loaded area (0.5 - 0.2, 0.4 - 0.2) and design section (0.5, 0.4) in mm.
  EXPECT_EQ(FieldOf(page, 14), "14   300");
  EXPECT_EQ(FieldOf(page, 15), "15   200");
  EXPECT_EQ(FieldOf(page, 16), "16   500");
  EXPECT_EQ(FieldOf(page, 17), "17   400");
  // The total catches a field added to or dropped from the page even when the ones compared above
  // are right.
  EXPECT_EQ(page.size(), 22u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PunchingTest,
                         ::testing::Values(PunchCase{"Equal", 200, 200, "27  ≧", "29  O.K."},
                                           PunchCase{"Smaller", 199.9, 200, "27  < ", "29  N.G."},
                                           PunchCase{"NaNCapacity", kLimitNaN, 200, "27  < ", "29  N.G."}),
                         [](const ::testing::TestParamInfo<PunchCase>& info) { return std::string(info.param.what); });

// The switched-off run has to come first: both runs write to the same folder, and a fatigue
// chapter left by an earlier run would still be there when its absence is tested.
TEST_F(LimitStateTest, FatigueOffWritesNoFatigueFile) {
  AddPanel(6, 4);
  report.Conditions.FatigueCheckOff = 1;
  ASSERT_TRUE(report.WriteSlabLimitStateChapters());
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_041GK.PDT"));
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_042GK.PDT"));
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_043GK.PDT"));
  // rfind with position 0 can match only at the start of the name, so npos means the file does not
  // begin with WDX_GKH. This covers the fatigue templates as well as the chapter file.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().rfind("WDX_GKH", 0), std::string::npos) << entry.path();
  // The same record with the switch back at 0 must produce the chapter, which shows that the
  // switch and not the panel's data kept it away.
  report.Conditions.FatigueCheckOff = 0;
  ASSERT_TRUE(report.WriteSlabLimitStateChapters());
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_043GK.PDT"));
}

// ---------------------------------------------------------------- serviceability

TEST_F(LimitStateTest, ServiceabilityVerdictsAndChlorideDashes) {
  SlabPanelRecord& p = AddPanel(6, 4);
  report.Conditions.ChlorideCheck = 1;
  // The crack width is judged against its own stored limit, not a ratio of 1: 0.2 against 0.2
  // passes in field 20, and 0.2001 against 0.2 fails in field 40, one block of 20 fields further
  // on.
  p.CrackWidth[0][0] = 0.2;
  p.CrackWidthLimit[0][0] = 0.2;
  p.CrackWidth[0][1] = 0.2001;
  p.CrackWidthLimit[0][1] = 0.2;
  // Shear cracking without shear reinforcement: up to 0.7 the concrete
  // carries the shear; 0.7001 is above it, though within 1.0.
  p.ShearRatio = {0.7, 0.7001};
  // Only the [..][1] entries are filled, the ones that are judged. Verdicts stand in field 19 + 20
  // x (2d + q): [0][1] gives 39 and [1][1] gives 79.
  p.ChlorideRatio[0][1] = 1.0;
  p.ChlorideRatio[1][1] = kLimitNaN;
  ASSERT_TRUE(report.WriteSlabServiceabilityChapter());
  const auto lines = Chapter("WDX_042GK.PDT");
  const auto crack = FieldsAfter(lines, "$0  WDX_GKS04.PFM");
  EXPECT_EQ(FieldOf(crack, 20), "20  O.K.");
  EXPECT_EQ(FieldOf(crack, 40), "40  N.G.");
  const auto shear = FieldsAfter(lines, "$0  WDX_GKS06.PFM");
  EXPECT_EQ(FieldOf(shear, 21), "21  O.K.");
  EXPECT_EQ(FieldOf(shear, 41), "41  N.G.");
  const auto chloride = FieldsAfter(lines, "$0  WDX_GKS08.PFM");
  // Skips the first entry and takes the next ten, fields 10 to 19, which form the support block.
  // It shows dashes throughout although the chloride check is switched on.
  const std::vector<std::string> support(chloride.begin() + 1, chloride.begin() + 11);
  EXPECT_EQ(support, (std::vector<std::string>{Sj("10  ──"), Sj("11    ──  "), Sj("12  ──"), Sj("13  ──"),
                                                Sj("14   ── "), Sj("15   ── "), Sj("16   ── "), Sj("17   ── "),
                                                Sj("18  ──"), Sj("19  ──")}));
  EXPECT_EQ(FieldOf(chloride, 39), "39  O.K.");
  EXPECT_EQ(FieldOf(chloride, 78), "78  *****");
  EXPECT_EQ(FieldOf(chloride, 79), "79  N.G.");
  EXPECT_TRUE(Has(lines, "$1  WDX_GKS02.PFM   WDX_GKS02.PZK"));
  ExpectNoNonNumbers();
}

// Above 0.7 with shear reinforcement its stress σwd decides, against the
// limit of the conditions (120 N/mm² here); without reinforcement the check
// fails however far below 1.0 the ratio stays. Below the table a note says
// what decided a direction above 0.7: σwd with its limit and the relation,
// or the missing reinforcement.
TEST_F(LimitStateTest, ShearCrackingAboveSevenTenthsNeedsItsReinforcement) {
  // Each case varies the first direction and holds the second at 0.5, so field 41 must stay O.K.
  // and no second note may appear. A stirrupBar of 0 means no shear reinforcement. Here what
  // appears only in failure messages and may hold spaces.
  struct Case {
    const char* what;
    double ratio;
    double stirrupBar;
    double stirrupStress;
    const char* verdict;
    const char* note;       // "" for none
    const char* continued;  // the note's second line, "" for none
  };
  // A note wider than the page (σwd's, 94 columns after "    ※ ") goes on
  // below its first line, broken after the ratio's clause.
  const Case cases[] = {
      {"no reinforcement, 0.721", 0.721, 0.0, 0.0, "N.G.",
       "法線平行方向：V$Sd$Z/V$Scd$Z = 0.721 > 0.70、せん断補強鉄筋がありません", ""},
      {"no reinforcement, 0.7", 0.7, 0.0, 0.0, "O.K.", "", ""},
      {"D13, σwd at its limit", 0.95, 13.0, 120.0, "O.K.", "法線平行方向：V$Sd$Z/V$Scd$Z = 0.950 > 0.70、",
       "せん断補強鉄筋の増加応力度 σ$Swd$Z = 120.000 ≦ 120.0 (N/mm$U2$Z)"},
      {"D13, σwd above its limit", 0.95, 13.0, 120.5, "N.G.", "法線平行方向：V$Sd$Z/V$Scd$Z = 0.950 > 0.70、",
       "せん断補強鉄筋の増加応力度 σ$Swd$Z = 120.500 > 120.0 (N/mm$U2$Z)"},
      {"σwd of six digits", 0.858, 16.0, 567.696, "N.G.", "法線平行方向：V$Sd$Z/V$Scd$Z = 0.858 > 0.70、",
       "せん断補強鉄筋の増加応力度 σ$Swd$Z = 567.696 > 120.0 (N/mm$U2$Z)"},
      {"no number", kLimitNaN, 0.0, 0.0, "N.G.",
       "法線平行方向：V$Sd$Z/V$Scd$Z が数値になりません（せん断耐力 V$Scd$Z がありません）", ""}};
  for (const Case& c : cases) {
    // The report lives through the whole loop, so the panel of the previous case must go;
    // otherwise its table would come first in the chapter and be the one read.
    report.SlabPanels.clear();
    SlabPanelRecord& p = AddPanel(6, 4);
    report.Conditions.ShearCrackParams[4] = 120.0;
    p.ShearRatio = {c.ratio, 0.5};
    p.ShearFileValue = {c.stirrupBar, c.stirrupBar};
    p.ShearExtra = {c.stirrupStress, 0.0};
    ASSERT_TRUE(report.WriteSlabServiceabilityChapter());
    const auto lines = Chapter("WDX_042GK.PDT");
    const auto shear = FieldsAfter(lines, "$0  WDX_GKS06.PFM");
    EXPECT_EQ(FieldOf(shear, 21), std::string("21  ") + c.verdict) << c.what;
    EXPECT_EQ(FieldOf(shear, 41), "41  O.K.") << c.what;
    if (*c.note == 0) {
      EXPECT_EQ(Count(lines, "$0  WDX_GKS09.PFM"), 0) << c.what;
    } else {
      EXPECT_EQ(Count(lines, "$0  WDX_GKS09.PFM"), 1) << c.what;
      // The note must be the template's single field 00, so the comparison is with a whole list
      // and would also fail on an extra field.
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_GKS09.PFM"), std::vector<std::string>{Sj(std::string("00  ") + c.note)})
          << c.what;
    }
    if (*c.continued == 0) {
      EXPECT_EQ(Count(lines, "$0  WDX_GKS10.PFM"), 0) << c.what;
    } else {
      EXPECT_EQ(Count(lines, "$0  WDX_GKS10.PFM"), 1) << c.what;
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_GKS10.PFM"),
                std::vector<std::string>{Sj(std::string("00  ") + c.continued)})
          << c.what;
    }
    // Every line within the page as filled, the table and its notes kept on
    // one page.
    ExpectSound("WDX_042GK.PDT");
    // Locates the table so that its surroundings can be checked. The assertion that it is not the
    // first line must come before table - 1 is read.
    const auto table = std::find(lines.begin(), lines.end(), "$0  WDX_GKS06.PFM");
    ASSERT_NE(table, lines.begin()) << c.what;
    EXPECT_EQ((table - 1)->rfind("$T", 0), 0u) << c.what;
    // The lines from the table to the next $L are taken as the rest of its page. A note counted in
    // the whole chapter but missing from this stretch would have slipped onto another page.
    const auto end =
        std::find_if(table, lines.end(), [](const std::string& line) { return line.rfind("$L", 0) == 0; });
    ASSERT_NE(end, lines.end()) << c.what;
    EXPECT_EQ(std::count(table, end, "$0  WDX_GKS09.PFM"), *c.note == 0 ? 0 : 1) << c.what;
    // Judges the relations from the printed page instead of the record, so the digits shown must
    // bear out their sign, as in 120.500 > 120.0. A value rounded onto its limit beside a > would
    // contradict itself.
    for (const testing::PrintedRelation& r : testing::PrintedRelations(folder / "WDX_042GK.PDT"))
      EXPECT_TRUE(r.holds) << c.what << ": " << r.relation;
  }
}

// The legends and tables name what the formulas use: Vcd = βd·βp·βn·fvcd
// ·bw·d/γb defines fvcd (not the punching fpcd) and labels its third
// factor βn; the crack-width legends name the concrete's drying shrinkage.
TEST_F(LimitStateTest, ServiceabilityLegendsNameTheFormulasSymbols) {
  AddPanel(6, 4);
  ASSERT_TRUE(report.WriteSlabServiceabilityChapter());
  const auto shear = File("WDX_GKS01.PFM");
  EXPECT_TRUE(Has(shear, Sj("    f$Svcd$Z : 0.20(f'$Scd$Z)$U1/3$Z")));
  const auto table = File("WDX_GKS06.PFM");
  EXPECT_TRUE(Has(table, Sj("β$Sn$Z,$15,@,$35,@")));
  // Looks for three wrong forms in the templates themselves: 乾燥吸収 (absorption) where 乾燥収縮
  // (shrinkage) is meant, fpcd in place of fvcd, and βr in place of βn.
  for (const char* name : {"WDX_GKS00.PFM", "WDX_GKS01.PFM", "WDX_GKS06.PFM", "WDX_GKS52.PFM"}) {
    for (const std::string& line : File(name)) {
      EXPECT_EQ(line.find(Sj("乾燥吸収")), std::string::npos) << name;
      EXPECT_EQ(line.find(Sj("f$Spcd$Z")), std::string::npos) << name;
      EXPECT_EQ(line.find(Sj("β$Sr$Z")), std::string::npos) << name;
    }
  }
  const std::string shrinkage = "  ε'$Scsd$Z : コンクリートの乾燥収縮及びクリープによるひび割れを考慮するための数値";
  EXPECT_EQ(Count(File("WDX_GKS00.PFM"), Sj(shrinkage)), 1);
}

TEST_F(LimitStateTest, ChlorideOffLeavesOutItsPagesButWritesEveryFile) {
  AddPanel(6, 4);
  ASSERT_TRUE(report.WriteSlabServiceabilityChapter());
  const auto lines = Chapter("WDX_042GK.PDT");
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("WDX_GKS02"), std::string::npos) << l;
    EXPECT_EQ(l.find("WDX_GKS51"), std::string::npos) << l;
    EXPECT_EQ(l.find("WDX_GKS52"), std::string::npos) << l;
    EXPECT_EQ(l.find("WDX_GKS08"), std::string::npos) << l;
  }
  EXPECT_FALSE(Has(lines, Sj("$M2 《使用限界状態》　塩化物イオン濃度に対する検討")));
  // With the check off, the chapter places none of the chloride templates, yet their files are
  // still written with the rest. The fatigue switch behaves differently: it leaves its files out
  // altogether.
  for (const char* name : {"WDX_GKS00.PFM", "WDX_GKS50.PFM", "WDX_GKS01.PFM", "WDX_GKS02.PFM", "WDX_GKS51.PFM",
                           "WDX_GKS52.PFM", "WDX_GKS02.PZK", "WDX_GKS52.PZK", "WDX_GKS04.PFM", "WDX_GKS05.PFM",
                           "WDX_GKS06.PFM", "WDX_GKS07.PFM", "WDX_GKS08.PFM", "WDX_GKS99.PFM"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  // The static figures as drawn, the first one line by line.
  const auto figure = File("WDX_GKS02.PZK");
  // A fatal assertion, because the next line reads index 8 and must not run on a shorter file.
  ASSERT_EQ(figure.size(), 20u);
  EXPECT_EQ(figure[8], "P 989 1890 989 1920 959 1920 3");
  std::vector<std::string> problems;
  printdata::testing::CheckFigure(folder / "WDX_GKS02.PZK", problems);
  printdata::testing::CheckFigure(folder / "WDX_GKS52.PZK", problems);
  // Problems from both figures gather in one list. Comparing it with an empty vector makes a
  // failure print the texts, which a test of empty() would not do.
  EXPECT_EQ(problems, std::vector<std::string>{});
}

// ---------------------------------------------------------------- fatigue

class FatigueTest : public LimitStateTest {
 protected:
  // Uses EXPECT_TRUE because googletest's fatal assertions work only in functions returning void;
  // after a failed write the test goes on and reads whatever is there.
  std::vector<std::string> Write() {
    EXPECT_TRUE(report.WriteSlabFatigueChapter());
    return Chapter("WDX_043GK.PDT");
  }
  // The check page (d, p) of panel i: the lines from its GKH12 placement to
  // the next one.
  static std::vector<std::string> CheckPage(const std::vector<std::string>& lines, int page) {
    std::vector<std::string> out;
    // Starts at -1 so that lines before the first check page belong to none. A panel has four such
    // pages, numbered 4 x panel + 2d + q from 0; the last one runs to the end of the chapter, and
    // a number beyond it returns an empty list.
    int seen = -1;
    for (const std::string& l : lines) {
      if (l == "$1  WDX_GKH12.PFM") ++seen;
      if (seen == page) out.push_back(l);
      if (seen > page) break;
    }
    return out;
  }
};

TEST_F(FatigueTest, EqualConcreteLivesPutThePunchingCheckOnTheParallelSpanPage) {
  // The direction with the longer concrete life in the span carries the punching check, and a tie
  // goes to d = 0. The first panel ties at 5e5, giving page 0 + 0 + 1 = 1; the second has 5e5
  // against 4e5 for d = 1, giving page 4 + 2 + 1 = 7.
  SlabPanelRecord& p = AddPanel(6, 4);
  p.FatigueLifeConcrete[0][1] = 5e5;
  p.FatigueLifeConcrete[1][1] = 5e5;
  SlabPanelRecord& q = AddPanel(6, 4);
  q.FatigueLifeConcrete[0][1] = 4e5;
  q.FatigueLifeConcrete[1][1] = 5e5;
  const auto lines = Write();
  for (int page = 0; page < 8; ++page) {
    // Panel 1: parallel span (page 1); panel 2: perpendicular span (page 7).
    const bool expected = page == 1 || page == 7;
    EXPECT_EQ(Has(CheckPage(lines, page), "$0  WDX_GKH21.PFM"), expected) << page;
  }
  EXPECT_EQ(Count(lines, "$0  WDX_GKH23.PFM"), 2);
}

TEST_F(FatigueTest, RatioVerdictsAndSigns) {
  SlabPanelRecord& p = AddPanel(6, 4);
  p.FatigueSteelRatio[0][0] = 1.0;
  p.FatigueConcreteRatio[0][0] = 1.001;
  // Goes to the second placement of the table, (d, q) = (0, 1). The ratio stands to the left of
  // the sign here, so NaN must print > with N.G., where the punching page with its capacity on the
  // left prints <.
  p.FatigueSteelRatio[0][1] = kLimitNaN;
  p.FatiguePunchRatio[0][1] = 1.0;
  p.PunchWheelLoad = 100.0;
  report.Conditions.CheckHeadB[1][3] = 1.2;
  const auto lines = Write();
  const auto first = FieldsAfter(lines, "$0  WDX_GKH19.PFM", 0);
  EXPECT_EQ(FieldOf(first, 5), Sj("05   ≦"));
  EXPECT_EQ(FieldOf(first, 6), "06  O.K.");
  EXPECT_EQ(FieldOf(first, 15), "15   > ");
  EXPECT_EQ(FieldOf(first, 16), "16  N.G.");
  const auto second = FieldsAfter(lines, "$0  WDX_GKH19.PFM", 1);
  EXPECT_EQ(FieldOf(second, 4), "04  ******");
  EXPECT_EQ(FieldOf(second, 5), "05   > ");
  EXPECT_EQ(FieldOf(second, 6), "06  N.G.");
  // Vrd = 100 x 1.2 on both punching templates.
  EXPECT_EQ(FieldOf(FieldsAfter(lines, "$0  WDX_GKH22.PFM"), 5), "05   120.000");
  const auto punch = FieldsAfter(lines, "$0  WDX_GKH23.PFM");
  EXPECT_EQ(FieldOf(punch, 1), "01   120.000");
  EXPECT_EQ(FieldOf(punch, 4), Sj("04   ≦"));
  EXPECT_EQ(FieldOf(punch, 5), "05  O.K.");
  ExpectNoNonNumbers();
}

// A column's fatigue check ran unless it had no cycles and stored a
// strength and a ratio of 0: the check page and the results list then show
// no strength, ratio or verdict, as the results window does; a column with
// cycles is judged, a ratio of 0 included. Steel and concrete alike.
struct SlabFatigueColumn {
  const char* what;
  double cycles, strength, ratio;
  bool checked;
  // Number fields are six characters wide: " 0.400" needs its leading blank, while "1.0001" fills
  // the width with its fourth decimal.
  const char* ratioText;
  const char* verdictText;
};

// Entry c fills column d = c / 2, q = c % 2. The first and third both have a ratio of 0 and differ
// in cycles and strength, which separates a check that never ran from one that ran and gave 0.
constexpr SlabFatigueColumn kSlabFatigueColumns[4] = {
    {"no cycles: strength and ratio 0", 0, 0, 0, false, "", ""},
    {"an ordinary column", 2.0e6, 150, 0.4, true, " 0.400", "O.K."},
    {"cycles and a ratio of 0", 1000, 150, 0, true, " 0.000", "O.K."},
    {"cycles, just beyond the limit", 2.0e6, 150, 1.0001, true, "1.0001", "N.G."},
};

TEST_F(FatigueTest, AColumnWithoutCyclesShowsNoCheckOnItsPageAndInTheList) {
  SlabPanelRecord& p = AddPanel(6, 4);
  for (int c = 0; c < 4; ++c) {
    const SlabFatigueColumn& k = kSlabFatigueColumns[c];
    const int d = c / 2, q = c % 2;
    p.FatigueSteelStress[d][q][1] = 50.0;  // every column is stressed
    p.FatigueConcreteStress[d][q][1] = 5.0;
    p.FatigueLifeSteel[d][q] = p.FatigueLifeConcrete[d][q] = k.cycles;
    p.FatigueSteelStrength[d][q] = k.strength;
    // A tenth of the steel value, so that 150.000 and 15.000 on the page show at once if the two
    // strengths are swapped.
    p.FatigueConcreteStrength[d][q] = k.strength / 10.0;
    p.FatigueSteelRatio[d][q] = p.FatigueConcreteRatio[d][q] = k.ratio;
  }
  const auto lines = Write();
  // The results list is written from the same record as the chapter, so both outputs can be
  // compared column by column below.
  report.Conditions.SlabCheckOn = 1;
  ASSERT_TRUE(report.WriteResultsSummaryLists());
  ExpectSound("WDX_90RLT.PDT");
  const auto list = File("WDX_90RLT.PDT");
  const std::string dash = Sj("───");
  for (int c = 0; c < 4; ++c) {
    const SlabFatigueColumn& k = kSlabFatigueColumns[c];
    const auto strengths = FieldsAfter(lines, "$0  WDX_GKH18.PFM", c);
    const auto check = FieldsAfter(lines, "$0  WDX_GKH19.PFM", c);
    if (k.checked) {
      EXPECT_EQ(strengths, (std::vector<std::string>{"00  150.000", "01   15.000"})) << k.what;
      for (int f : {4, 14}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + k.ratioText) << k.what;
      for (int f : {6, 16}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + k.verdictText) << k.what;
    } else {
      EXPECT_EQ(strengths, (std::vector<std::string>{"00  " + dash, "01  " + dash})) << k.what;
      for (int f : {1, 2, 4, 6, 11, 12, 14, 16}) EXPECT_EQ(FieldOf(check, f), printdata::Format("%02d  ", f) + dash) << k.what;
      // The sign keeps its ≦ between the dashes; it is not blanked when the check did not run.
      for (int f : {5, 15}) EXPECT_EQ(FieldOf(check, f), Sj(printdata::Format("%02d   ≦", f))) << k.what;
    }
    for (const char* table : {"$0  WDX_FBR05.PFM", "$0  WDX_FBR06.PFM"}) {
      const auto cells = FieldsAfter(list, table);
      // The field number of this column's ratio in the list; what goes with the ratio follows in
      // the next field.
      const int field = SlabColumn(c / 2, c % 2);
      if (k.checked) {
        EXPECT_EQ(FieldOf(cells, field), printdata::Format("%02d  ", field) + k.ratioText) << k.what;
        EXPECT_NE(FieldOf(cells, field + 1), "<none>") << k.what;
      } else {
        EXPECT_EQ(FieldOf(cells, field), printdata::Format("%02d  ", field) + dash) << k.what;
        // The list differs from the check page here: the page puts a dash in the verdict field,
        // while the list does not place the field after the ratio at all.
        EXPECT_EQ(FieldOf(cells, field + 1), "<none>") << k.what;  // no relation, no verdict
      }
    }
  }
}

// The numbers in fields serve twice, as the template fields expected and as the load states they
// show: field i must print the cycles of state i.
struct CountCase {
  const char* what;
  int kind, states, gantryTable;
  const char* countTemplate;  // nullptr: none placed
  std::vector<int> fields;
  const char* name;
};

class HandlingCountTest : public FatigueTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(HandlingCountTest, CountTemplateAndItsFields) {
  const CountCase& c = GetParam();
  report.Conditions.GantryCraneTable = c.gantryTable;
  for (int k = 0; k < 2; ++k) {
    SlabPanelRecord& p = AddPanel(6, 4);
    p.FatigueLoadKind = c.kind;
    p.FatigueStateCount[0][0] = c.states;
    // Every slot gets its own number, those beyond the state count included, so a field fed from
    // the wrong state or a surplus state printed shows up in the comparison.
    for (int i = 0; i < kMaxLoadStates; ++i) p.FatigueCycles[0][0][i] = 100 + i;
  }
  const auto lines = Write();
  const auto head = FieldsAfter(lines, "$0  WDX_GKH05.PFM");
  EXPECT_EQ(FieldOf(head, 1), Sj(std::string("01  ") + c.name));
  if (c.countTemplate == nullptr) {
    for (const std::string& l : lines) EXPECT_EQ(l.find("WDX_GKHP"), std::string::npos) << l;
    return;
  }
  // Two panels were added, so the count template must be placed once for each.
  EXPECT_EQ(Count(lines, std::string("$0  ") + c.countTemplate), 2);
  std::vector<std::string> expected;
  // Builds the eight-character count column: five blanks and three digits, so state 1 reads "01
  // 101". The leading "0" suits field numbers up to 9, and the padding suits counts of three
  // digits.
  for (int i : c.fields) expected.push_back("0" + std::to_string(i) + "  " + std::string(5, ' ') + std::to_string(100 + i));
  EXPECT_EQ(FieldsAfter(lines, std::string("$0  ") + c.countTemplate), expected);
}

// The edge cases: 11 states still fill just the five forklift fields, 0 states place the template
// with no field, and the truck crane shows two counts whatever its state count. The gantry table
// setting overrides the template chosen by kind, but the printed name still follows the kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlingCountTest,
    ::testing::Values(CountCase{"TruckTwoStates", 0, 2, 0, "WDX_GKHP0.PFM", {0, 1}, "トラック・トレーラー"},
                      CountCase{"ForkliftFiveStates", 1, 5, 0, "WDX_GKHP1.PFM", {0, 1, 2, 3, 4}, "フォークリフト"},
                      CountCase{"ForkliftMoreStatesThanFields", 1, 11, 0, "WDX_GKHP1.PFM", {0, 1, 2, 3, 4},
                                "フォークリフト"},
                      CountCase{"NoStates", 1, 0, 0, "WDX_GKHP1.PFM", {}, "フォークリフト"},
                      CountCase{"TruckCrane", 2, 0, 0, "WDX_GKHP2.PFM", {0, 1}, "トラッククレーン(アウトリガー)"},
                      CountCase{"GantryTraverse", 3, 1, 0, "WDX_GKHP3.PFM", {0}, "ガントリークレーン(横行)"},
                      CountCase{"GantryTravel", 4, 1, 0, "WDX_GKHP4.PFM", {0}, "ガントリークレーン(走行)"},
                      CountCase{"UnknownKind", 9, 2, 0, nullptr, {}, ""},
                      CountCase{"GantryTable", 0, 2, 1, "WDX_GKHP5.PFM", {0}, "トラック・トレーラー"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.what); });

TEST_F(FatigueTest, AStateCountOfZeroGivesTheHeadAndTotalsOnly) {
  SlabPanelRecord& p = AddPanel(6, 4);
  // Column (0, 0) has no states and (0, 1) has three. The three rows found on page 1 show that
  // page 0 lacks them because of its own count, while its head and its total of 123456 remain.
  p.FatigueStateCount = {{{0, 3}, {0, 0}}};
  p.FatigueLifeSteel[0][0] = 123456;
  const auto lines = Write();
  const auto page0 = CheckPage(lines, 0);
  EXPECT_TRUE(Has(page0, "$0  WDX_GKH14.PFM"));
  EXPECT_TRUE(Has(page0, "$H  WDX_GKH14.PFM"));
  EXPECT_FALSE(Has(page0, "$0  WDX_GKH15.PFM"));
  EXPECT_EQ(FieldOf(FieldsAfter(page0, "$0  WDX_GKH17.PFM"), 0), "00    123456");
  EXPECT_EQ(Count(CheckPage(lines, 1), "$0  WDX_GKH15.PFM"), 3);
}

}  // namespace
}  // namespace dravik::mirolet

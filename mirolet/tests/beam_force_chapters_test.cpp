// The beam chapters of conditions, model and forces on records filled in the
// test. Expected values are worked by hand from the load-sharing formulas
// and from the numbers put into the records.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/print_data.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using testing::ChapterTest;
using testing::Sj;

class BeamChapterTest : public ChapterTest {
 protected:
  BeamChapterTest() {
    report.MovingLoadResultsCurrent = 1;
    report.PrintFlag = 1;
  }

  // A chapter body written by `body` into a file of its own.
  template <class F>
  std::vector<std::string> Body(F body) {
    {
      printdata::ChapterFile c(folder / "BODY.PDT");
      c.Title("T");
      body(c);
      EXPECT_TRUE(c.Commit());
    }
    return File("BODY.PDT");
  }
};

// ---------------------------------------------------------------- design conditions

struct ConditionsCase {
  const char* what;
  int uplift, factorFour, perSpan;
  std::vector<std::string> present, absent;
};

class BeamConditionsTest : public BeamChapterTest, public ::testing::WithParamInterface<ConditionsCase> {
 protected:
  void Fill() {
    ShgnHeader& h = report.ShgnHead;
    h.SegmentCount = 1;
    h.SegmentLength[0] = 6.0;
    h.SlabSpan = {3.5, 6.0};
    h.SlabDeadLoad = 10.0;
    h.BeamSelfWeight = 30.0;
    h.SurchargeNormal = 10.0;
    h.SurchargeSeismic = 5.0;
    h.SideValues[0] = {1.0, 2.0};
    h.SideValues[1] = {3.0, 4.0};
    report.Conditions.UpliftValues = {10.1, 1.0, 0.0};
  }
};

TEST_P(BeamConditionsTest, SharingWidthsAndLoadsWorkedByHand) {
  const ConditionsCase& c = GetParam();
  Fill();
  report.Conditions.UpliftIncluded = c.uplift;
  report.Conditions.UpliftFactorFour = c.factorFour;
  report.Conditions.UpliftFactorOne = c.perSpan;
  ASSERT_TRUE(WriteBeamConditionsChapter(report));
  const auto lines = File("WDX_05JBK.PDT");
  // Side 0: b 6.0 > a 3.5, a trapezoid: 1.75 (1 - (3.5/6)^2 / 3) = 1.5515;
  // side 1: b = a, a triangle: 6/3 = 2. P = 3.552.
  const auto row = FieldsAfter(lines, "$0  WDX_JGN07.PFM");
  for (const char* line : {"00    1", "11   1.552", "21   2.000", "01    65.520", "02    35.520", "03    17.760"})
    EXPECT_TRUE(Has(row, line)) << line;
  EXPECT_TRUE(Has(row, Sj("10   台  形 ")));
  EXPECT_TRUE(Has(row, Sj("20  三 角 形")));
  for (const std::string& line : c.present) EXPECT_TRUE(Has(lines, line) || Has(row, line)) << line;
  for (const std::string& line : c.absent) EXPECT_FALSE(Has(lines, line) || Has(row, line)) << line;
  const auto head = File("WDX_JGN06.PFM");
  ASSERT_GE(head.size(), 2u);
  EXPECT_EQ(head[1], c.uplift ? "2,8,2,0" : "2,7,2,0");
  EXPECT_EQ(File("WDX_JGN16.PFM")[1], c.uplift ? "2,7,1,0" : "2,6,1,0");
  EXPECT_EQ(File("WDX_JGN18.PFM")[1], c.uplift ? "1,7,1,0" : "1,6,1,0");
  ExpectSound("WDX_05JBK.PDT", c.uplift ? std::vector<std::string>{}
                                         : std::vector<std::string>{"WDX_JGN06.PFM", "WDX_JGN07.PFM", "WDX_JGN16.PFM",
                                                                    "WDX_JGN18.PFM"});
  ExpectNoNonNumbers();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamConditionsTest,
    ::testing::Values(
        // u = 4 x 10.1 x 1.0 = 40.4; 3.552 x 40.4 = 143.5008; reaction rows
        // 40.4 x 1.0 and 40.4 x 3.0.
        ConditionsCase{"FactorFour", 1, 1, 0, {"04   143.501", "06    40.400", "06   121.200"}, {}},
        // The per-span coefficient wins: u = 10.1; 3.552 x 10.1 = 35.8752.
        ConditionsCase{"PerSpanWins", 1, 1, 1, {"04    35.875", "06    10.100"}, {}},
        // u = 2 x 10.1 = 20.2; 3.552 x 20.2 = 71.7504.
        ConditionsCase{"FactorTwo", 1, 0, 0, {"04    71.750"}, {}},
        ConditionsCase{"NoUplift", 0, 1, 0, {}, {"04   143.501", "06    40.400"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct BeamLineCase {
  const char* what;
  int pattern, line, last;
  const char* beamTemplate;
};

class BeamLineTemplateTest : public BeamChapterTest, public ::testing::WithParamInterface<BeamLineCase> {};

TEST_P(BeamLineTemplateTest, PatternBHalvesTheHaunchOfTheOuterLinesOnly) {
  const BeamLineCase& c = GetParam();
  report.ShgnHead.VariantFlag = c.pattern;
  report.ShgnHead.BeamFormCode = {c.line, c.last};
  ASSERT_TRUE(WriteBeamConditionsChapter(report));
  const auto lines = File("WDX_05JBK.PDT");
  EXPECT_TRUE(Has(lines, std::string("$0  ") + c.beamTemplate));
  EXPECT_EQ(Count(lines, "$0  WDX_JGN02.PFM") + Count(lines, "$0  WDX_JGN22.PFM"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamLineTemplateTest,
                         ::testing::Values(BeamLineCase{"BFirst", 1, 0, 2, "WDX_JGN22.PFM"},
                                           BeamLineCase{"BMiddle", 1, 1, 2, "WDX_JGN02.PFM"},
                                           BeamLineCase{"BLast", 1, 2, 2, "WDX_JGN22.PFM"},
                                           BeamLineCase{"AFirst", 0, 0, 2, "WDX_JGN02.PFM"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BeamChapterTest, SecondaryBeamsEndWordsAndABeamWithoutPanels) {
  ShgnHeader& h = report.ShgnHead;
  h.SmallBeamLoad = {0.0, 12.5};
  h.SmallBeamWidth = {0.4, 0.5};
  h.SlabSpan = {6.0, 6.0};
  h.SegmentCount = 0;  // no panel: both ends take a panel of length 0
  for (int direction : {0, 1}) {
    report.Conditions.LeftRightLabels = direction;
    ASSERT_TRUE(WriteBeamConditionsChapter(report));
    const auto lines = File("WDX_05JBK.PDT");
    EXPECT_EQ(Count(lines, "$0  WDX_JGN03.PFM"), 1);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN03.PFM")[0], "10  2");
    EXPECT_EQ(Count(lines, "$0  WDX_JGN07.PFM"), 0);
    const std::string first = Sj(direction == 0 ? "00  海側" : "00  左側");
    const std::string last = Sj(direction == 0 ? "00  陸側" : "00  右側");
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN18.PFM", 0)[0], first);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN18.PFM", 1)[0], last);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN14.PFM", 1)[0], last);
    // b = 0 ≤ a: the triangle branch, S = 0.
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN11.PFM")[3], "03   0.000");
  }
  ExpectNoNonNumbers();
}

TEST_F(BeamChapterTest, ConditionsNotCurrentWriteTemplatesAndFiguresOnly) {
  report.MovingLoadResultsCurrent = 0;
  ASSERT_TRUE(WriteBeamConditionsChapter(report));
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_05JBK.PDT"));
  for (const char* name : {"WDX_JGN95.PZK", "WDX_JGN00.PZK", "ZM_HKB.PZK", "WDX_JGN19.PFM"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  const auto sketch = File("WDX_JGN95.PZK");
  EXPECT_EQ(sketch[1], "46 46");
  int letters = 0;
  for (std::size_t k = 0; k + 1 < sketch.size(); ++k) {
    if (sketch[k].rfind("K ", 0) != 0) continue;
    EXPECT_EQ(sketch[k].substr(sketch[k].size() - 7), "   90 2") << sketch[k];
    ++letters;
    // Inside the blank lines after the two headings of WDX_JGN95.PFM.
    const int y = std::stoi(sketch[k].substr(7, 4));
    EXPECT_TRUE((y > 1500 && y < 2600) || (y > 2700 && y < 3400)) << sketch[k];
  }
  EXPECT_EQ(letters, 6);
}

// ---------------------------------------------------------------- specifications

struct ExponentCase {
  double x;
  int n;
};

class DecimalExponentTest : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(DecimalExponentTest, PowerOfTenOfTheMantissa) { EXPECT_EQ(DecimalExponent(GetParam().x), GetParam().n); }

INSTANTIATE_TEST_SUITE_P(Cases, DecimalExponentTest,
                         ::testing::Values(ExponentCase{0.0123, -2}, ExponentCase{12345, 4}, ExponentCase{10, 1},
                                           ExponentCase{1, 0}, ExponentCase{0, -20}, ExponentCase{-5, -20}));

TEST_F(BeamChapterTest, ConstantsAndPileTables) {
  ShgnHeader& h = report.ShgnHead;
  h.SuperstructureA = 3.2;
  h.ExponentA = DecimalExponent(3.2);
  h.SuperstructureI = 12345;
  h.ExponentI = DecimalExponent(12345);
  h.SuperstructureE = 2.8e7;
  h.ExponentE = DecimalExponent(2.8e7);
  report.Conditions.SpecValue = 200;
  report.Conditions.RowCount2 = 1;
  for (int rows : {0, 1}) {
    report.Conditions.LastFrameIndex = rows;
    report.ShgnMembers.assign(rows + 1, ShgnMember{});
    for (ShgnMember& pile : report.ShgnMembers) {
      pile.LayerCount = 4;
      pile.Layers[0][0] = 2.5;
      pile.Layers[1][0] = -10.0;
    }
    const auto lines = Body([&](printdata::ChapterFile& c) { WriteSpecificationConstants(report, c); });
    const auto constants = FieldsAfter(lines, "$0  WDX_SGN01.PFM");
    EXPECT_EQ(constants[0], "00  $S$Z     3.200");
    EXPECT_EQ(constants[1], Sj("01  1.234×10$U4$Z"));
    EXPECT_EQ(constants[2], Sj("02  2.800×10$U7$Z"));
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN02.PFM"), (std::vector<std::string>{"00  2.000", "01  $U8$Z"}));
    EXPECT_EQ(Count(lines, "$R  8"), rows + 1);
    if (rows == 0) {
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN03.PFM")[0], Sj("00        杭   1列目"));
    } else {
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN03.PFM", 0)[0], Sj("00  前列  杭   1列目"));
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN03.PFM", 1)[0], Sj("00  後列  杭   1列目"));
    }
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN04.PFM")[0], Sj("00   1層( +2.500～-10.000)"));
  }
  // Pile records the file did not hold end the tables.
  report.Conditions.LastFrameIndex = 1;
  report.ShgnMembers.resize(1);
  const auto lines = Body([&](printdata::ChapterFile& c) { WriteSpecificationConstants(report, c); });
  EXPECT_EQ(Count(lines, "$0  WDX_SGN03.PFM"), 1);
}

class ModelTest : public BeamChapterTest {
 protected:
  ModelTest() {
    report.Model = std::make_unique<DatalistModel>();
    DatalistModel& m = *report.Model;
    for (int n = 0; n < 3; ++n) {
      DatalistNode& node = m.Nodes.emplace_back();
      node.Number = n;
      node.Coordinate = {1.0 * n, -2.0 * n, 7.5};
      node.Fixity = {n == 0 ? 0 : (n == 1 ? 3 : 2), n == 2 ? 1 : 0, 0};
    }
    DatalistMember& pile = m.Members.emplace_back();
    pile.NodeI = 0;
    pile.NodeJ = 1;
    pile.ElasticModulus = 2.0e8;
    pile.Area = 3.2;
    pile.Inertia = 0.002006;
    pile.SpringKh = pile.SpringIn = 6000;
    pile.SpringOut = 9000;
    pile.Beta = {0.25, 0.3};
    pile.KhMethod = 1;
    pile.ExponentE = DecimalExponent(pile.ElasticModulus);
    pile.ExponentI = DecimalExponent(pile.Inertia);
    pile.ExponentKh = pile.ExponentIn = pile.ExponentOut = 3;
    DatalistMember& beam = m.Members.emplace_back();
    beam.NodeI = 1;
    beam.NodeJ = 2;
    beam.KhMethod = 7;
    beam.LoadI[2] = beam.LoadJ[2] = 10.0;
    beam.HorizontalLoadI[2] = 1.5;
    m.Nodes[2].HorizontalLoad[2] = 4.0;
    report.ModelCaseCounts[0][2] = 1;
    report.ModelCaseCounts[1][2] = 1;
    report.Labels[kBeamCaseLabelSlot + 2] = Sj("積載荷重　地震時");
  }
};

TEST_F(ModelTest, NodeAndMemberLists) {
  const auto lines = Body([&](printdata::ChapterFile& c) {
    WriteNodeList(report, c);
    WriteMemberList(report, c);
  });
  // Three nodes: the second row holds one node.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN07.PFM", 1),
            (std::vector<std::string>{"00    3", "01     2.000", "02    -4.000", "03     7.500"}));
  EXPECT_EQ(Count(lines, "$0  WDX_SGN11.PFM"), 2);  // the free node 2 is not listed
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN11.PFM", 1)[0], "00    3");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN11.PFM", 1)[1], Sj("01  鉛 直 ロ ー ラ ー"));
  const auto pile = FieldsAfter(lines, "$0  WDX_SGN14.PFM", 0);
  EXPECT_EQ(pile[3], Sj("04  2.0×10$U8$Z"));
  EXPECT_EQ(pile[4], "05         3.200");
  EXPECT_EQ(pile[5], Sj("06  2.006×10$U-3$Z"));
  EXPECT_EQ(Count(lines, "$0  WDX_SGN17.PFM"), 1);  // the beam has no spring
  const auto spring = FieldsAfter(lines, "$0  WDX_SGN17.PFM");
  EXPECT_TRUE(Has(spring, Sj("10  Kh = 1500・N")));
  EXPECT_TRUE(Has(spring, Sj("03  6.000×10$U3$Z")));
  EXPECT_TRUE(Has(spring, Sj("04  ─────")));
  EXPECT_TRUE(Has(spring, Sj("05  ─────")));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN20.PFM")[1], "01  0.250000 / 0.300000");
}

TEST_F(ModelTest, UnknownKhMethodPrintsNoWord) {
  report.Model->Members[1].SpringKh = 100;
  const auto lines = Body([&](printdata::ChapterFile& c) { WriteMemberList(report, c); });
  EXPECT_TRUE(Has(FieldsAfter(lines, "$0  WDX_SGN17.PFM", 1), "10  "));
}

TEST_F(ModelTest, LoadListsOfACaseWithLoadsAndOfOneWithout) {
  report.FigureIndex = 0;
  const auto lines = Body([&](printdata::ChapterFile& c) {
    WriteLoadList(report, c, 2, true);
    report.FigureIndex = 1;
    WriteLoadList(report, c, 5, true);
  });
  EXPECT_TRUE(Has(lines, Sj("$M2 積載荷重　地震時")));
  EXPECT_EQ(Count(lines, "$0  QNB_GLT01.PFM"), 1);
  EXPECT_EQ(Count(lines, "$1  QNB_GLT01.PFM"), 1);
  // A node with only a horizontal load lists vertical 0.
  EXPECT_EQ(FieldsAfter(lines, "$0  QNB_GLT04.PFM"),
            (std::vector<std::string>{"00    3", "01      0.000", "02      4.000"}));
  // A member with vertical and horizontal loads: two rows of one number.
  EXPECT_EQ(Count(lines, "$0  QNB_GLT07.PFM"), 2);
  EXPECT_EQ(FieldsAfter(lines, "$0  QNB_GLT07.PFM", 1)[1], Sj("01   水平方向 "));
  // The figure line of the loaded case only.
  EXPECT_EQ(Count(lines, "$1                  ZM_FLD3.PZK"), 1);
  EXPECT_EQ(Count(lines, "$1                  ZM_FLD6.PZK"), 0);
  EXPECT_EQ(Count(lines, "$0  QNB_GLT02.PFM"), 2);
  // A normal run draws no load figure, and names none.
  const auto normal = Body([&](printdata::ChapterFile& c) { WriteLoadList(report, c, 2, false); });
  for (const std::string& l : normal) EXPECT_EQ(l.find("ZM_FLD"), std::string::npos) << l;
}

// ---------------------------------------------------------------- section forces

class SectionForceTest : public BeamChapterTest {
 protected:
  void AddMember(int c, std::vector<double> x) {
    JbkForceRecord& r = report.CaseForces[c].emplace_back();
    r.Position = x;
    r.Displacement.assign(x.size(), 1.0);
    r.Moment.assign(x.size(), -2.0);
    r.Shear.assign(x.size(), 3.0);
  }
};

TEST_F(SectionForceTest, NormalRunFilesOfThePresentCases) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  for (int c : {0, 3, 7}) {
    report.BzhData->CaseCount[c] = 1;
    report.Labels[kBeamCaseLabelSlot + c] = Sj("常時");
    AddMember(c, {0.0, 1.5});
    AddMember(c, {0.0, 2.0});
  }
  AddMember(3, {0.25});
  ASSERT_TRUE(WriteSectionForceChapters(report));
  for (int c = 0; c < 9; ++c)
    EXPECT_EQ(std::filesystem::exists(folder / ("WDX_06JB" + std::to_string(c) + ".PDT")), c == 0 || c == 3 || c == 7);
  EXPECT_TRUE(Has(File("WDX_06JB0.PDT"), Sj("$M0 上部工  断面力")));
  EXPECT_FALSE(Has(File("WDX_06JB3.PDT"), Sj("$M0 上部工  断面力")));
  const auto lines = File("WDX_06JB3.PDT");
  // The label padded to 20 bytes.
  EXPECT_EQ(lines[0], Sj("上部工  断面力  常時                "));
  EXPECT_TRUE(Has(lines, Sj("$M1 上部工　断面力  常時                ")));
  // Ranges accumulate: 0-1.5, 1.5-3.5, then the one-point member at 3.75.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JBK06.PFM", 1), (std::vector<std::string>{"00    1.500", "01    3.500"}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JBK06.PFM", 2), (std::vector<std::string>{"00    3.750", "01    3.750"}));
  EXPECT_TRUE(Has(lines, "$R   6"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JBK13.PFM"),
            (std::vector<std::string>{"01    0.000", "02      1.000", "03     -2.000", "04      3.000"}));
  EXPECT_EQ(lines.back(), "$1                  ZM_JB3.PZK");
  ExpectSound("WDX_06JB3.PDT");
}

TEST_F(SectionForceTest, MovingLoadPassNamesTheCaseWithTwoDigits) {
  for (int c : {9, 10}) {
    report.Conditions.CasePresent[c] = 1;
    AddMember(c, {0.0, 1.0});
  }
  ASSERT_TRUE(WriteSectionForceChapters(report));
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_06JB09.PDT"));
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_06JB10.PDT"));
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_06JB9.PDT"));
  EXPECT_TRUE(Has(File("WDX_06JB09.PDT"), Sj("$M0 上部工  断面力")));
}

// ---------------------------------------------------------------- moving-load forces

TEST_F(BeamChapterTest, MovingLoadTablesAndFigures) {
  report.FrameResultCounts = {1, 1, 1};
  for (int v = 0; v < 2; ++v) {
    MovingLoadEffectRecord& e = report.EffectRecords.emplace_back();
    e.Label = "CAR" + std::to_string(v);
    for (int d = 0; d < 2; ++d)
      for (int g = 0; g < 2; ++g) {
        // Support values 2i (left), 2i+1 (right); the span value at 2.
        const double base = 100.0 * (d + 1) + 10.0 * g;
        e.MomentGroupValues[d][g] = {base + 1, base + 2, base + 3};
        e.ShearGroupValues[d][g] = {base + 4, base + 5, base + 6};
        e.MomentGroups[d][g].resize(3);
        e.ShearGroups[d][g].resize(3);
      }
    // One placement at section 1 of direction 0, positive moment only.
    e.MomentGroups[0][0][1].emplace_back().PointCount = 1;
  }
  ASSERT_TRUE(WriteMovingLoadForceChapters(report));
  const auto m = File("WDX_06TKM.PDT");
  EXPECT_TRUE(Has(m, "$M1 CAR0" + Sj(" - 曲げモーメント")));
  EXPECT_TRUE(Has(File("WDX_06TKS.PDT"), "$M1 CAR1" + Sj(" -せん断力")));
  EXPECT_EQ(Count(m, "$0  WDX_ETK99.PFM") + Count(m, "$1  WDX_ETK99.PFM"), 1 + 2 * 3);
  EXPECT_EQ(Count(m, "$1  WDX_ETK99.PFM"), 2);  // the chapter's and the second vehicle's
  EXPECT_EQ(FieldsAfter(m, "$0  WDX_ETK01.PFM"),
            (std::vector<std::string>{Sj("00  支点部 1"), "10     101.000", "30     102.000", "20     111.000",
                                      "40     112.000", "11     201.000", "31     202.000", "21     211.000",
                                      "41     212.000"}));
  EXPECT_EQ(FieldsAfter(m, "$0  WDX_ETK02.PFM"),
            (std::vector<std::string>{Sj("00  支間部 1"), "10     103.000", "20     113.000", "11     203.000",
                                      "21     213.000"}));
  // Only the section with a placement has its figure, once per vehicle.
  EXPECT_EQ(Count(m, "$1                  ZM_EK0010.PZK"), 1);
  EXPECT_EQ(Count(m, "$1                  ZM_EK0011.PZK"), 1);
  int figures = 0;
  for (const std::string& l : m) figures += l.rfind("$1                  ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(figures, 2);
  for (const std::string& l : File("WDX_06TKS.PDT")) EXPECT_EQ(l.find("ZS_EK"), std::string::npos) << l;
  ExpectSound("WDX_06TKM.PDT");
  ExpectSound("WDX_06TKS.PDT");
}

}  // namespace
}  // namespace dravik::mirolet

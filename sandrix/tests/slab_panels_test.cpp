// Slab panels from the pile grid, the coefficients they take from the
// tables (synthetic tables whose values tell which entry they came from),
// the bars per metre of a pitch, and the slab steps of a whole run.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/slab/slab_panels.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;

// A grid from the pile-row coordinates followed by the far edge (m).
PanelGrid Grid(int division, const std::vector<double>& par, const std::vector<double>& perp) {
  PanelGrid g;
  g.Division = division;
  g.RowsPar = static_cast<int>(par.size()) - 1;
  g.RowsPerp = static_cast<int>(perp.size()) - 1;
  g.Par = {0.0};
  g.Par.insert(g.Par.end(), par.begin(), par.end());
  g.Perp = {0.0};
  g.Perp.insert(g.Perp.end(), perp.begin(), perp.end());
  g.InnerThickness = 0.40;
  g.EdgeThickness = 0.45;
  g.PavementThickness = 0.10;
  return g;
}

TEST(SlabPanels, SpanPairsWithinATenthOfAMillimetreAreOnePanel) {
  // Division 1 keeps the interior bays: bays 6.0 × 5.0 and 6.00005 × 5.0.
  const auto panels = MakeSlabPanels(Grid(1, {1.0, 7.0, 13.00005, 14.0}, {1.0, 6.0, 7.0}));
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_DOUBLE_EQ(panels[0].SpanX, 6.0);
  EXPECT_DOUBLE_EQ(panels[0].SpanY, 5.0);
  EXPECT_DOUBLE_EQ(panels[0].SpanRatio, 1.2);
  EXPECT_EQ(panels[0].FreeEdges, 0);
  EXPECT_DOUBLE_EQ(panels[0].Thickness, 0.30);  // 0.40 − 0.10
}

TEST(SlabPanels, ExchangedSpansAreTwoPanels) {
  // Interior bays 6 × 5 (a = 2, b = 2) and 5 × 6 (a = 3, b = 3), with the
  // mixed pairs 6 × 6 and 5 × 5: the exchanged pair stays two panels.
  const auto panels = MakeSlabPanels(Grid(1, {1.0, 7.0, 12.0, 13.0}, {1.0, 6.0, 12.0, 13.0}));
  ASSERT_EQ(panels.size(), 4u);
  const double expected[4][2] = {{6.0, 5.0}, {6.0, 6.0}, {5.0, 5.0}, {5.0, 6.0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(panels[k].SpanX, expected[k][0]) << k;
    EXPECT_DOUBLE_EQ(panels[k].SpanY, expected[k][1]) << k;
  }
}

TEST(SlabPanels, DivisionTwoOnThreeByThreeBaysCountsFreeEdges) {
  // Two pile rows each way: bays 1 and 3 are overhangs. Nine distinct pairs.
  const auto panels = MakeSlabPanels(Grid(2, {1.0, 4.0, 5.5}, {1.2, 5.2, 6.9}));
  ASSERT_EQ(panels.size(), 9u);
  int corners = 0, edges = 0, interior = 0;
  for (std::size_t k = 0; k < panels.size(); ++k) {
    const int a = static_cast<int>(k) / 3 + 1;
    const int b = static_cast<int>(k) % 3 + 1;
    const int expectedFree = (a != 2 ? 1 : 0) + (b != 2 ? 1 : 0);
    EXPECT_EQ(panels[k].FreeEdges, expectedFree) << "bay " << a << "," << b;
    EXPECT_EQ(panels[k].IsCantilever, expectedFree == 2 ? 1 : 0);
    EXPECT_DOUBLE_EQ(panels[k].Thickness, expectedFree > 0 ? 0.35 : 0.30);
    corners += expectedFree == 2;
    edges += expectedFree == 1;
    interior += expectedFree == 0;
  }
  EXPECT_EQ(corners, 4);
  EXPECT_EQ(edges, 4);
  EXPECT_EQ(interior, 1);
  EXPECT_DOUBLE_EQ(panels[4].SpanX, 3.0);
  EXPECT_DOUBLE_EQ(panels[4].SpanY, 4.0);
}

TEST(SlabPanels, DivisionZeroMakesEveryBayWithOverhangsAsEdgePanels) {
  const auto panels = MakeSlabPanels(Grid(0, {1.0, 4.0, 5.5}, {1.2, 5.2, 6.9}));
  ASSERT_EQ(panels.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(panels[k].FreeEdges, k == 4 ? 0 : 1) << k;
    EXPECT_EQ(panels[k].IsCantilever, 0);
  }
}

TEST(SlabPanels, DivisionOneWithOnePileRowHasNoPanel) {
  EXPECT_TRUE(MakeSlabPanels(Grid(1, {2.0, 4.0}, {1.0, 6.0, 12.0, 13.0})).empty());
  EXPECT_TRUE(MakeSlabPanels(Grid(1, {1.0, 7.0, 12.0, 13.0}, {2.0, 4.0})).empty());
}

TEST(SlabPanels, ZeroOverhangSkipsItsRowOfBays) {
  // P[1] = P[0]: row a = 1 has dx = 0; Q[1] = Q[0] likewise for b = 1.
  const auto panels = MakeSlabPanels(Grid(0, {0.0, 4.0, 5.0}, {0.0, 6.0, 7.0}));
  // Left: 4 × 6 between the rows, then the far overhangs 4 × 1, 1 × 6, 1 × 1.
  ASSERT_EQ(panels.size(), 4u);
  const double spans[4][2] = {{4.0, 6.0}, {4.0, 1.0}, {1.0, 6.0}, {1.0, 1.0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(panels[k].SpanX, spans[k][0]) << k;
    EXPECT_DOUBLE_EQ(panels[k].SpanY, spans[k][1]) << k;
    EXPECT_EQ(panels[k].FreeEdges, k == 0 ? 0 : 1) << k;
  }
}

// Synthetic tables: every value of an entry is key + r/100 + c/1000, so
// MomentCoefX[0] (row 2, column 2) − 0.022 is the key of the entry taken.
MomentCoefficientEntry Entry(double key) {
  MomentCoefficientEntry e;
  e.Key = key;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 7; ++c) e.Values[r][c] = key + r / 100.0 + c / 1000.0;
  }
  return e;
}

SlabCoefficientTables SyntheticTables() {
  SlabCoefficientTables t;
  for (double k : {0.3, 0.5, 1.0, 2.0, 3.0}) t.MomentTables[0].push_back(Entry(k));
  for (double k : {0.5, 1.0, 2.0}) t.MomentTables[1].push_back(Entry(k));  // short of 0.3 .. 5.0
  t.ShearTables[0] = {{1.0, 0.40, 0.30}, {2.0, 0.50, 0.20}};
  t.ShearTables[1] = {{1.0, 0.60, 0.10}, {1.5, 0.70, 0.15}};
  return t;
}

struct MomentCase {
  int freeEdges;
  double ratio;
  double key;  // key of the entry taken; −1 for none
};

TEST(SlabPanels, MomentCoefficientsFromTheNearestKey) {
  const SlabCoefficientTables t = SyntheticTables();
  const MomentCase cases[] = {
      {0, 0.5, 0.5},    // exactly a key
      {0, 1.0, 1.0},    // the key that closes one interval and opens the next
      {0, 0.75, 1.0},   // midway: the upper key
      {0, 0.7, 0.5},    // nearer the lower key
      {0, 0.76, 1.0},   // nearer the upper key
      {0, 3.2, 3.0},    // above the family's range: the last entry
      {0, 0.25, 0.3},   // below it: the first
      {1, 5.5, 2.0},    // family 1 above 5.0
      {1, 0.2, 0.5},    // family 1 below 0.3
      {1, 3.0, -1.0},   // inside the range but beyond the keys: no coefficients
      {1, 0.4, -1.0},
  };
  for (const MomentCase& c : cases) {
    CSlabPanel p;
    p.FreeEdges = c.freeEdges;
    p.SpanRatio = c.ratio;
    LookupPanelMomentCoefficients(p, t);
    if (c.key < 0) {
      EXPECT_EQ(p.MomentCoefX, (std::array<double, 3>{})) << c.ratio;
      EXPECT_EQ(p.MomentCoefY, (std::array<double, 3>{})) << c.ratio;
      continue;
    }
    // X: rows 2, 0, 0 and columns 2, 2, 4; Y: rows 5, 3, 3.
    EXPECT_NEAR(p.MomentCoefX[0], c.key + 0.022, 1e-12) << c.freeEdges << " " << c.ratio;
    EXPECT_NEAR(p.MomentCoefX[1], c.key + 0.002, 1e-12);
    EXPECT_NEAR(p.MomentCoefX[2], c.key + 0.004, 1e-12);
    EXPECT_NEAR(p.MomentCoefY[0], c.key + 0.052, 1e-12);
    EXPECT_NEAR(p.MomentCoefY[1], c.key + 0.032, 1e-12);
    EXPECT_NEAR(p.MomentCoefY[2], c.key + 0.034, 1e-12);
  }
}

TEST(SlabPanels, ShearCoefficientsByLongerOverShorterSpan) {
  const SlabCoefficientTables t = SyntheticTables();
  struct Case {
    int freeEdges;
    double spanX, spanY, x, y;
  };
  const Case cases[] = {
      {0, 4.0, 6.0, 0.50, 0.20},  // s = 1.5 midway: record 2.0, not exchanged
      {0, 6.0, 4.0, 0.20, 0.50},  // s = 1.5 exchanged: X takes the long-span value
      {0, 5.0, 5.0, 0.40, 0.30},  // square: record 1.0
      {1, 4.0, 5.0, 0.70, 0.15},  // s = 1.25 midway in group 1: record 1.5
      {1, 8.0, 4.0, 0.15, 0.70},  // s = 2.0 beyond the group: its last record, exchanged
  };
  for (const Case& c : cases) {
    CSlabPanel p;
    p.FreeEdges = c.freeEdges;
    p.SpanX = c.spanX;
    p.SpanY = c.spanY;
    LookupPanelShearCoefficients(p, t);
    EXPECT_DOUBLE_EQ(p.ShearCoefX, c.x) << c.spanX << " × " << c.spanY;
    EXPECT_DOUBLE_EQ(p.ShearCoefY, c.y) << c.spanX << " × " << c.spanY;
  }
}

TEST(SlabPanels, CantileverTakesNoTableCoefficients) {
  SlabCoefficientTables t = SyntheticTables();
  t.ShearTables[2] = {{1.0, 0.9, 0.9}};
  CSlabPanel p;
  p.FreeEdges = 2;
  p.IsCantilever = 1;
  p.SpanX = p.SpanY = 2.0;
  p.SpanRatio = 1.0;
  LookupPanelMomentCoefficients(p, t);
  LookupPanelShearCoefficients(p, t);
  EXPECT_EQ(p.MomentCoefX, (std::array<double, 3>{}));
  EXPECT_EQ(p.ShearCoefX, 0.0);
  EXPECT_EQ(p.ShearCoefY, 0.0);
}

TEST(SlabPanels, BarsPerMetreOfAPitch) {
  EXPECT_EQ(BarsPerMetre(125.0), 8);
  EXPECT_EQ(BarsPerMetre(150.0), 6);  // 6.67 cut toward zero
  EXPECT_EQ(BarsPerMetre(0.0), 0);    // no pitch lays no bar
  EXPECT_EQ(BarsPerMetre(-100.0), 0);
  EXPECT_EQ(BarsPerMetre(std::nan("")), 0);
}

// The slab steps inside a whole run on the fixture folder.
class SlabRunTest : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
  testing::FixtureFolder folder_;
};

TEST_F(SlabRunTest, RunDesignsTheInteriorPanelWithTheShippedTables) {
  folder_.CopyFixture("control_2x3");
  fs::create_directories(folder_.path() / "DATA");  // as in every program folder
  CDataBuilderDoc doc(folder_.path());
  const Status run = doc.RunDataBuilder();
  ASSERT_TRUE(run) << run.error();
  // Division 1 (interior bays) on parallel rows 5, 25 and perpendicular rows
  // 2, 10, 18: one bay pair 20 × 8 (twice), slab 0.40 less pavement 0.10.
  ASSERT_EQ(doc.SlabPanels.size(), 1u);
  const CSlabPanel& p = doc.SlabPanels[0];
  EXPECT_DOUBLE_EQ(p.SpanX, 20.0);
  EXPECT_DOUBLE_EQ(p.SpanY, 8.0);
  EXPECT_DOUBLE_EQ(p.Thickness, 0.3);
  // Pavement 22.5 × 0.1 + slab 24.5 × 0.3 = 9.6 kN/m².
  EXPECT_DOUBLE_EQ(p.LoadIntensity[0], 9.6);
  const MomentCoefficientEntry* e = FindMomentEntry(doc.SlabTables.MomentTables[0], 2.5, 0.3, 3.0);
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->Key, 2.5);
  EXPECT_EQ(p.MomentCoefX, MomentCoefficientsOf(*e).X);
  EXPECT_LT(p.MomentCoefY[0], 0.0) << "support moments hog";
  // Permanent load, Y direction (the short span L = 8): coefficient · w · L².
  EXPECT_NEAR(p.MomentY[0][1], batch::RoundTo(p.MomentCoefY[1] * 9.6 * 64.0, 3), 1e-12);
}

TEST_F(SlabRunTest, MissingTableAfterTheControlFileEndsTheRun) {
  folder_.CopyFixture("control_2x3");
  fs::remove(folder_.path() / "QxyData.lst");
  ::testing::internal::CaptureStderr();
  const int code = sandrix::Run(folder_.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("QxyData.lst"), std::string::npos) << err;
}

TEST_F(SlabRunTest, MissingControlFileIsReportedBeforeMissingTables) {
  ::testing::internal::CaptureStderr();
  const int code = sandrix::Run(folder_.path());
  EXPECT_EQ(code, 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "QDM_WIN.CALファイルが見つかりません\n");
}

}  // namespace
}  // namespace dravik::sandrix

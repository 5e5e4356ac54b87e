// The slab limit-state pages on records built here: layouts, header boxes,
// the selectors and every grid's texts, verdicts and current cell. The
// expected texts are written out by hand from the record values.
//
// Record cells follow value = base + 100 i + 10 j + k (direction i, part j,
// side k), so a cell read from the wrong direction, part or side shows.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/slab_limit_views.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using results_test::FakeHost;

// Compares false with every limit, so a verdict written as "fails when greater" would let it pass.
// The tests expect it to read as asterisks and N.G.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Works on any nested 2 x 2 x 2 container. With base 300, cell [1][0][1] becomes 300 + 100 + 0 + 1
// = 401, which is the third column of the effective depth row on the lower side.
template <class Cells>
void Spread(Cells& cells, double base) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) cells[i][j][k] = base + 100 * i + 10 * j + k;
}

// The same pattern for cells that have no side: from base 290, cell [1][1] becomes 290 + 100 + 10
// = 400.
void SpreadQuad(SlabQuad& cells, double base) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) cells[i][j] = base + 100 * i + 10 * j;
}

// Values shared by all panels. The grids repeat them in each checked column, so they carry no
// position pattern; what matters is which element of a list is read.
SlabCheckHeader Header(int panels) {
  SlabCheckHeader h;
  h.DesignMethod = 1;
  h.SlabCheckPointCount = static_cast<std::int16_t>(panels);
  // Per limit state: only the ultimate element may show on page 0, only the
  // serviceability element of f'vcd on page 1.
  h.ConcreteDesignStrength = {18.46, 23.1, 24.2};
  h.SteelDesignYieldStrength = {313.04, 345.0, 346.0};
  // The bending capacity formula holds up to pw = 0.75·0.68·18.46/313.04·
  // 0.0035/(0.0035 + 313.04/200 000) = 0.75·0.0400996·0.690990 = 0.020781.
  h.SteelYoungModulus = 200.0;
  h.PunchingShearDesignStrength = {1.15, 1.0, 0.9};
  // The middle element is the one the shear grid shows, as 0.457. Its neighbours differ clearly,
  // so reading another limit state would show.
  h.ShearDesignStrength = {0.5, 0.4567, 0.3};
  // The variable punching force is this factor times PunchShearForce[0]: 1.2 x 50 = 60. The
  // swapped element [3][1] holds 9, so mixing up the two indices would give 450 instead.
  h.LoadFactor[1][3] = 1.2;
  h.LoadFactor[3][1] = 9.0;
  h.DiffusionCoefficientD0 = 200.0;
  h.DiffusionCoefficientDk = 0.5;
  h.SurfaceChloride = 9.0;
  h.ChlorideLimit = 1.2;
  return h;
}

// One record that mixes passing, failing, borderline and non-numeric values, so a single panel
// exercises the branches of the grids. Many expected texts below are worked out from these
// numbers, so changing one here means recalculating the tests that show it.
SlabCheckPointLimit Panel() {
  SlabCheckPointLimit p;
  // Bending.
  Spread(p.EffectiveDepth, 300);
  Spread(p.DesignMoment, 0.25);
  p.DesignMoment[0][0][0] = -12.345;
  Spread(p.RequiredSteelArea, 1000.04);
  Spread(p.BarSize1, 10);
  // Second bars are 13 except for three zeros: both sides at [0][0] and the lower side at [1][1].
  // A zero shows as an empty cell, which gives one blank on the upper side and two on the lower.
  for (auto& part : p.BarSize2)
    for (auto& side : part) side = {13, 13};
  p.BarSize2[0][0] = {0, 0};
  p.BarSize2[1][1][1] = 0;
  Spread(p.BarSpacing, 125);
  Spread(p.SteelArea, 2026.74);
  // The side adds 0.002, more than the direction and part can add together, so the two sides never
  // overlap: 0.00512 to 0.00622 above, 0.00712 to 0.00822 below. All stay under the 0.020781 range
  // limit worked out in Header.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) p.SteelRatio[i][j][k] = 0.00512 + 0.001 * i + 0.0001 * j + 0.002 * k;
  Spread(p.MomentCapacity, 500);
  p.MomentCapacity[0][0][0] = 1234.5678;
  p.EffectiveDepth[1][1][1] = 1250;
  // Ratios by (i, j) on side 0 and side 1.
  p.BendingRatio[0][0] = {1.0, 0.25};
  // On side 0, 1.0004 rounds to 1.000 on screen but is still above 1. It fails only if the verdict
  // is taken from the stored value and not from the displayed text.
  p.BendingRatio[0][1] = {1.0004, 1.5};
  p.BendingRatio[1][0] = {0.5, 0.999};
  // A negative ratio is a number below the limit and passes, unlike the NaN beside it.
  p.BendingRatio[1][1] = {kNaN, -0.2};
  // Punching shear.
  p.PunchBetaD = 1.1234;
  p.PunchBetaP = 0.9876;
  p.PunchBetaR = 1.05;
  p.PunchPerimeter = 1600;
  p.PunchPerimeterP = 3456.7;
  p.PunchDepth = 289.96;
  p.PunchSteelRatio = 0.01234;
  // Element 0 enters the punching fatigue check and element 1 is the Vd of the static check.
  // Element 1 equals the capacity on the next line, so the fixture sits exactly on the passing
  // limit.
  p.PunchShearForce = {50, 412.34};
  p.PunchCapacity = 412.34;
  // Crack width.
  SpreadQuad(p.CrackDepth, 290);
  SpreadQuad(p.CrackMoment, 40.125);
  SpreadQuad(p.CrackSteelArea, 1013.42);
  p.CrackSteelRatio = {{{0.00341, 0.00351}, {0.00441, 0.00451}}};
  p.NeutralAxisRatio = {{{0.2, 0.21}, {0.3, 0.31}}};
  SpreadQuad(p.SteelStressSe, 98.761);
  p.CrackWidth = {{{0.2, 0.2004}, {0.1, kNaN}}};
  p.CrackWidthLimit = {{{0.2, 0.2}, {0.2, 0.2}}};
  // Serviceability shear.
  p.ShearDepth = {290, 390};
  p.ShearForce = {123.4567, 98.1};
  p.ShearBetaD = {1.1, 1.2};
  p.ShearBetaP = {0.9, 0.95};
  p.ShearBetaN = {1.0, 1.0};
  p.ShearSteelArea = {1013.4, 1113.4};
  p.ShearSteelRatio = {0.0035, 0.0029};
  p.ShearCapacity = {176.367, 200};
  // Borderline pair for the limit 0.7: both show as 0.700, the first passes and the second fails.
  p.ShearRatio = {0.7, 0.7004};
  // Chloride: no check in column 2, a negative cover in column 3.
  p.NetCover = {{{50, 0}, {-5, 70}}};
  p.ChlorideWL = {{{0.000123, 0.0}, {0.000223, 0.000323}}};
  p.DiffusionCoefficient = {{{0.875, 0.0}, {1.875, 1.875}}};
  p.ChlorideConcentration = {{{1.1, 0.0}, {1.2, 1.3}}};
  p.ChlorideRatio = {{{1.0, 0.0}, {1.0004, kNaN}}};
  // Fatigue.
  SpreadQuad(p.FatigueSteelArea, 900.06);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int l = 0; l < 2; ++l) {
        // Here the last index is the kind of load, 0 permanent and 1 variable, not the side. For
        // [1][1][1] the base is 1.5 + 1000 + 100 + 10 = 1111.5; the steel stress adds 0.25 and the
        // concrete stress 0.125, so the three rows cannot be confused.
        const double base = 1.5 + 1000 * l + 100 * i + 10 * j;
        p.FatigueMoment[i][j][l] = base;
        p.FatigueSteelStress[i][j][l] = base + 0.25;
        p.FatigueConcreteStress[i][j][l] = base + 0.125;
      }
  // The fractions test rounding to whole cycles: 1234567.6 shows as 1234568 and 12.4 as 12.
  p.SteelEquivalentCycles = {{{1234567.6, 2000000}, {0, 12.4}}};
  p.ConcreteEquivalentCycles = {{{7654321.4, 0}, {1, 99.5}}};
  SpreadQuad(p.SteelFatigueStrength, 150.1234);
  p.SteelFatigueRatio = {{{0.5, 1.0004}, {kNaN, 1.0}}};
  SpreadQuad(p.ConcreteFatigueStrength, 10.5);
  p.ConcreteFatigueRatio = {{{0.5, 0.3}, {0.9, 1.1}}};
  // Punching fatigue: only cell [0][0] is shown; the others would fail.
  for (SlabQuad* q : {&p.PermanentPunchForce, &p.FatiguePunchCapacity, &p.PunchFatigueStrength,
                      &p.PunchFatigueRatio})
    *q = {{{0, 5.0}, {5.0, 5.0}}};
  p.PermanentPunchForce[0][0] = 20;
  p.FatiguePunchCapacity[0][0] = 300;
  p.PunchFatigueStrength[0][0] = 150.5;
  p.PunchFatigueRatio[0][0] = 1.0;
  return p;
}

// Gives the header count and the number of records the same value, with identical records in each
// place. Tests that need panels to differ, or the count to disagree with the records, change the
// result afterwards. Zero panels gives an empty list.
ResultsData Results(int panels) {
  ResultsData r;
  InitBarTable(r.bars);
  r.combinations = {1, 1};
  r.slab.Header = Header(panels);
  r.slab.SlabLimitPoints.assign(static_cast<std::size_t>(panels), Panel());
  return r;
}

// The view is built on references to the members declared before it, so it must stay last. Because
// it reads this struct's own results, a test can change a record after construction and see the
// change at the next fill.
struct LimitView {
  explicit LimitView(ResultsData data) : results(std::move(data)), view(results, state, host, limitState) {}
  ResultsData results;
  ResultWindowState state;
  FakeHost host;
  LimitStateViews limitState;
  ResultsView view;
  ResultGrid& grid(int slot) { return view.GridofGenk[static_cast<std::size_t>(slot)]; }
};

// Starts at column 1, leaving out the caption column, so position n in the returned list is grid
// column n + 1. Column below keeps all rows, captions included.
std::vector<std::string> Row(const ResultGrid& g, int row) {
  std::vector<std::string> texts;
  for (int c = 1; c < g.Cols(); ++c) texts.push_back(g.Text(row, c));
  return texts;
}

std::vector<std::string> Column(const ResultGrid& g, int col) {
  std::vector<std::string> texts;
  for (int r = 0; r < g.Rows(); ++r) texts.push_back(g.Text(r, col));
  return texts;
}

using Texts = std::vector<std::string>;

// Compares the texts first and then the colour of each cell. Any text other than O.K. is expected
// in the failing colour, so rows holding dashes, which have no colour, must be checked another
// way. The ASSERT leaves only this helper; the calling test goes on.
void ExpectVerdicts(const ResultGrid& g, int row, const Texts& expected) {
  ASSERT_EQ(Row(g, row), expected) << "row " << row;
  for (int c = 1; c <= static_cast<int>(expected.size()); ++c)
    EXPECT_EQ(g.ForeColorAt(row, c), expected[static_cast<std::size_t>(c - 1)] == "O.K." ? kOkColor : kNgColor)
        << row << "," << c;
}

// ---------------------------------------------------------------- layouts

struct LayoutCase {
  int slot;
  int width, height;
  int cols, rows, fixedRows;
  int left, top;
};

// In each entry the height is 300 per row plus 100: slot 0 has 16 rows, 16 x 300 + 100 = 4900, and
// slot 8 has 6 rows, 1900. A row added to a grid must change both numbers. Slot 6 is absent
// because no grid is laid out for it.
const LayoutCase kLayouts[] = {
    {0, 5500, 4900, 5, 16, 2, 240, 1200}, {3, 3100, 3400, 2, 11, 0, 6780, 1200},
    {1, 5500, 4300, 5, 14, 2, 240, 1200}, {4, 4300, 4000, 3, 13, 1, 6780, 1200},
    {7, 5500, 4000, 5, 13, 2, 240, 1200}, {2, 5500, 4900, 5, 16, 2, 240, 1200},
    {5, 5500, 2500, 5, 8, 2, 5850, 1200}, {8, 2800, 1900, 2, 6, 0, 5850, 4110},
};

TEST(SlabLimitLayout, SizesWhateverTheFormGave) {
  LimitView v(Results(1));
  for (const LayoutCase& c : kLayouts) {
    ResultGrid& g = v.grid(c.slot);
    // Spoils the size and row count first, so the expected layout can come only from the setup and
    // not from what the grid already had.
    g.SetSize(1234, 567);
    g.SetRows(3);
    SetupSlabLimitGrid(v.view, c.slot);
    EXPECT_EQ(g.Width(), c.width) << c.slot;
    EXPECT_EQ(g.Height(), c.height) << c.slot;
    EXPECT_EQ(g.Cols(), c.cols) << c.slot;
    EXPECT_EQ(g.Rows(), c.rows) << c.slot;
    EXPECT_EQ(g.FixedRows(), c.fixedRows) << c.slot;
    EXPECT_EQ(g.FixedCols(), 1) << c.slot;
    EXPECT_EQ(g.Left(), c.left) << c.slot;
    EXPECT_EQ(g.Top(), c.top) << c.slot;
    EXPECT_TRUE(g.Centred()) << c.slot;
    for (int r = 0; r < g.Rows(); ++r) EXPECT_EQ(g.RowHeight(r), 300) << c.slot;
    EXPECT_EQ(g.ColWidth(0), 1800) << c.slot;
  }
}

// Inclusive range of rows that are marked as editable across all value columns: the two bar sizes
// and the spacing.
struct EditableCase {
  int slot;
  int firstRow, lastRow;
};

TEST(SlabLimitLayout, EditableCellsAndCurrentCell) {
  LimitView v(Results(1));
  for (EditableCase c : {EditableCase{0, 6, 8}, EditableCase{1, 5, 7}, EditableCase{2, 4, 6}}) {
    SetupSlabLimitGrid(v.view, c.slot);
    const ResultGrid& g = v.grid(c.slot);
    for (int r = 0; r < g.Rows(); ++r)
      for (int col = 0; col < g.Cols(); ++col) {
        const bool editable = col >= 1 && r >= c.firstRow && r <= c.lastRow;
        EXPECT_EQ(g.BackColorAt(r, col), editable ? std::optional<Rgb>(Rgb{128, 255, 255}) : std::nullopt)
            << c.slot << ": " << r << "," << col;
      }
    // The setup leaves the current cell on the last editable row in the last column. A later fill
    // with verdicts moves it to the verdict row, so this holds only before results are shown.
    EXPECT_EQ(g.Row(), c.lastRow) << c.slot;
    EXPECT_EQ(g.Col(), 4) << c.slot;
  }
  for (int slot : {3, 4, 5, 7, 8}) {
    SetupSlabLimitGrid(v.view, slot);
    const ResultGrid& g = v.grid(slot);
    for (int r = 0; r < g.Rows(); ++r)
      for (int col = 0; col < g.Cols(); ++col) EXPECT_EQ(g.BackColorAt(r, col), std::nullopt) << slot;
  }
}

TEST(SlabLimitLayout, Captions) {
  LimitView v(Results(1));
  for (int slot : {0, 1, 2, 3, 4, 5, 7, 8}) SetupSlabLimitGrid(v.view, slot);
  EXPECT_EQ(Column(v.grid(0), 0),
            (Texts{"", "", "部材幅   b(mm)", "有効高さ d(mm)", "設計用値 Md(kN･m)", "必要鉄筋量 Asn", "鉄筋径１ (mm)",
                   "鉄筋径２ (mm)", "配筋間隔 (mm)", "使用鉄筋量 As", "鉄筋比 Pw", "f'cd", "fyd",
                   "曲げ耐力 Mu(kN･m)", "γi･Md/Mu", "検討結果の照査"}));
  EXPECT_EQ(Column(v.grid(3), 0), (Texts{"Bd", "Bp", "Br", "u", "up", "有効高さ d(mm)", "鉄筋比 Pw", "fpcd",
                                         "押抜きせん断 Vd", "設計用値 Vpcd", "検討結果の照査"}));
  EXPECT_EQ(Column(v.grid(1), 0),
            (Texts{"", "", "有効高さ d(mm)", "設計用値 Md(kN･m)", "使用鉄筋量 As", "鉄筋径１(mm)", "鉄筋径２(mm)",
                   "配筋間隔 (mm)", "鉄筋比 Pw", "中立軸比 k", "σse", "ひび割れ幅 W", "許容ひび割れ幅 Wlim",
                   "検査結果の照査"}));
  EXPECT_EQ(Column(v.grid(4), 0),
            (Texts{"", "部材幅   b(mm)", "有効高さ d(mm)", "設計せん断力 Vd", "βd", "βp", "βn", "使用鉄筋量 As",
                   "鉄筋比 Pw", "fvcd", "せん断耐力 Vcd", "Vd/Vcd", "検討結果の照査"}));
  // Grid 4 writes the direction names into its own first row. The five grids checked further down
  // leave row 0 empty, because header boxes laid over the grid carry those names.
  EXPECT_EQ(Row(v.grid(4), 0), (Texts{"法線平行方向", "法線直角方向"}));
  EXPECT_EQ(Column(v.grid(7), 0), (Texts{"", "", "純かぶり", "σse", "w/L", "D0", "Dk", "Dd", "C0", "Cd", "Clim",
                                         "γi･Cd/Clim", "検討結果の照査"}));
  EXPECT_EQ(Column(v.grid(2), 0),
            (Texts{"", "", "部材幅   b(mm)", "有効高さ d(mm)", "鉄筋径１(mm)", "鉄筋径２(mm)", "配筋間隔 (mm)",
                   "使用鉄筋量 As", "(永久荷重) Md", "(永久荷重) σps", "(永久荷重) σpc", "(変動荷重) Md",
                   "(変動荷重) σps", "(変動荷重) σpc", "Ns (回)", "Nc (回)"}));
  EXPECT_EQ(Column(v.grid(5), 0), (Texts{"", "", "設計疲労強度 fsrd", "γi･σrd/(fsrd/γb)", "検討結果の照査",
                                         "設計疲労強度 fcrd", "γi･σrd/(fcrd/γb)", "検討結果の照査"}));
  EXPECT_EQ(Column(v.grid(8), 0), (Texts{"Vpd", "Vpcd", "Vrd", "Vrpd", "γi･Vrd/Vrpd", "検討結果の照査"}));
  for (int slot : {0, 1, 2, 5, 7}) {
    EXPECT_EQ(Row(v.grid(slot), 1), (Texts{"支 点 部", "支 間 部", "支 点 部", "支 間 部"})) << slot;
    EXPECT_EQ(Row(v.grid(slot), 0), (Texts{"", "", "", ""})) << slot;
  }
  // Nothing but captions: every value cell is empty after the layout.
  const ResultGrid& g = v.grid(0);
  for (int r = 2; r < g.Rows(); ++r) EXPECT_EQ(Row(g, r), (Texts{"", "", "", ""})) << r;
}

// Each of these grids owns three consecutive caption boxes and two consecutive fillers, so the
// starting indices step by 3 and by 2. The last group ends at caption 14 and filler 9.
struct BoxCase {
  int slot;
  int corner, filler;  // first Txt_Lbl, first Txt_Dmy
};

TEST(SlabLimitLayout, HeaderBoxes) {
  LimitView v(Results(1));
  for (BoxCase c : {BoxCase{0, 0, 0}, BoxCase{1, 3, 2}, BoxCase{7, 6, 4}, BoxCase{2, 9, 6}, BoxCase{5, 12, 8}}) {
    SetupSlabLimitGrid(v.view, c.slot);
    // Expected places are offsets from the grid's own corner, since the boxes sit on top of its
    // fixed rows and the grids stand at different places.
    const int gl = v.grid(c.slot).Left();
    const int gt = v.grid(c.slot).Top();
    const auto expect = [&](const HeaderBox& box, const std::string& text, int left, int top, int height, int width) {
      EXPECT_EQ(box.Text, text) << c.slot;
      EXPECT_EQ(box.Left, left) << c.slot << " " << text;
      EXPECT_EQ(box.Top, top) << c.slot << " " << text;
      EXPECT_EQ(box.Height, height) << c.slot << " " << text;
      EXPECT_EQ(box.Width, width) << c.slot << " " << text;
      EXPECT_EQ(box.BackColor, (Rgb{192, 192, 192})) << c.slot;
    };
    const auto lbl = [&](int n) { return v.view.Txt_Lbl[static_cast<std::size_t>(c.corner + n)]; };
    const auto dmy = [&](int n) { return v.view.Txt_Dmy[static_cast<std::size_t>(c.filler + n)]; };
    // h = (300 − 225) / 2 = 37.5 → 38: captions 88 below the grid top, 242 high.
    expect(lbl(0), "", gl + 50, gt + 50, 590, 1790);
    // The filler has the same left edge and width as the caption after it but is taller. It covers
    // 50 to 340 below the grid top, and the caption, from 88 to 330, lies inside it.
    expect(dmy(0), "", gl + 1850, gt + 50, 290, 1790);
    expect(lbl(1), "法線平行方向", gl + 1850, gt + 88, 242, 1790);
    expect(dmy(1), "", gl + 3650, gt + 50, 290, 1790);
    expect(lbl(2), "法線直角方向", gl + 3650, gt + 88, 242, 1790);
  }
  // Captions 15 to 17 and fillers 10 and 11 come after the five groups above. Grid 8 uses no
  // header boxes, so these must be hidden and disabled.
  SetupSlabLimitGrid(v.view, 8);
  for (int b = 15; b <= 17; ++b) {
    EXPECT_FALSE(v.view.Txt_Lbl[static_cast<std::size_t>(b)].Visible) << b;
    EXPECT_FALSE(v.view.Txt_Lbl[static_cast<std::size_t>(b)].Enabled) << b;
  }
  for (int b = 10; b <= 11; ++b) {
    EXPECT_FALSE(v.view.Txt_Dmy[static_cast<std::size_t>(b)].Visible) << b;
    EXPECT_FALSE(v.view.Txt_Dmy[static_cast<std::size_t>(b)].Enabled) << b;
  }
}

// Everything a slot number could touch, to compare before and after.
std::string Snapshot(const ResultsView& v) {
  std::string s;
  const auto colour = [](std::optional<Rgb> c) {
    // An unset colour is written as a dash, which keeps it distinct from black, written as 0.0.0.
    return c ? std::to_string(c->r) + "." + std::to_string(c->g) + "." + std::to_string(c->b) : std::string("-");
  };
  for (const ResultGrid& g : v.GridofGenk) {
    // The current cell is part of the snapshot, so a call that only moves the cursor counts as a
    // change too.
    s += std::to_string(g.Rows()) + "x" + std::to_string(g.Cols()) + " " + std::to_string(g.Width()) + "x" +
         std::to_string(g.Height()) + " @" + std::to_string(g.Row()) + "," + std::to_string(g.Col()) + "|";
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c)
        s += g.Text(r, c) + "/" + colour(g.ForeColorAt(r, c)) + "/" + colour(g.BackColorAt(r, c)) + ";";
  }
  for (const HeaderBox& b : v.Txt_Lbl)
    s += b.Text + std::to_string(b.Left + b.Top + b.Width + b.Height) + (b.Visible ? "v" : "h");
  for (const HeaderBox& b : v.Txt_Dmy)
    s += b.Text + std::to_string(b.Left + b.Top + b.Width + b.Height) + (b.Visible ? "v" : "h");
  return s;
}

TEST(SlabLimitLayout, SlotsWithoutAGridLeaveEverythingAsItWas) {
  LimitView v(Results(2));
  v.view.Load();
  // Loading leaves the cursor of grid 0 on row 15, column 4. Moving it elsewhere makes a stray
  // refill visible, which would otherwise put it back unnoticed.
  v.grid(0).SetRow(3);
  v.grid(0).SetCol(2);
  const std::string before = Snapshot(v.view);
  // 6 lies within the slot numbers but has no grid; 9, -1 and 100 lie outside them. All four must
  // return without touching a grid or a box.
  for (int slot : {6, 9, -1, 100}) {
    SetupSlabLimitGrid(v.view, slot);
    PlaceSlabLimitHeaderBoxes(v.view, slot);
    ShowSlabLimitResults(v.view, slot, 0, 0);
    EXPECT_EQ(Snapshot(v.view), before) << slot;
  }
  // Slots 3 and 4 have no header boxes.
  for (int slot : {3, 4}) {
    PlaceSlabLimitHeaderBoxes(v.view, slot);
    EXPECT_EQ(Snapshot(v.view), before) << slot;
  }
}

// ---------------------------------------------------------------- selectors

TEST(SlabLimitLists, PanelAndSideLists) {
  LimitView v(Results(5));
  v.view.Load();
  const Texts panels{"S1 床版", "S2 床版", "S3 床版", "S4 床版", "S5 床版"};
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(v.view.Cmb_Genk0[static_cast<std::size_t>(p)].Items(), panels) << p;
    EXPECT_EQ(v.view.Cmb_Genk0[static_cast<std::size_t>(p)].Text(), "S1 床版") << p;
  }
  // Switches to the lower side first, so that the return to side 0 after the second initialisation
  // is a real reset. The lists must still have five entries then, not ten: they are rebuilt, not
  // added to.
  v.view.SideButtonClick(SideButtons::Bt_Pmg, 1);
  EXPECT_EQ(v.state.ResultSide, 1);
  // 計算結果読込 runs the initialisation again.
  v.view.InitResultWindow();
  for (int p = 0; p < 3; ++p) EXPECT_EQ(v.view.Cmb_Genk0[static_cast<std::size_t>(p)].ListCount(), 5) << p;
  EXPECT_EQ(v.view.Cmb_GnP.Items(), (Texts{"上側", "下側"}));
  EXPECT_EQ(v.view.Cmb_GnP.Text(), "上側");
  EXPECT_EQ(v.state.ResultSide, 0);
  // The grids got their first values through the selections.
  EXPECT_EQ(v.grid(0).Text(3, 1), "300");
  EXPECT_EQ(v.grid(5).Text(4, 1), "O.K.");
}

TEST(SlabLimitLists, NoPanelsSelectsNothingAndFillsNothing) {
  LimitView v(Results(0));
  v.view.Load();
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(v.view.Cmb_Genk0[static_cast<std::size_t>(p)].ListCount(), 0);
    // An index of -1 means that nothing is selected. No record is read then, and the value cells
    // keep the empty texts of the layout.
    EXPECT_EQ(v.view.Cmb_Genk0[static_cast<std::size_t>(p)].ListIndex(), -1);
  }
  EXPECT_EQ(v.grid(0).Text(3, 1), "");
  EXPECT_EQ(v.grid(3).Text(0, 1), "");
}

TEST(SlabLimitLists, CountBeyondTheRecordsListsOnlyTheRecords) {
  ResultsData data = Results(3);
  // The header claims seven panels while three records exist. The list follows the smaller number,
  // so no entry can point past the records.
  data.slab.Header.SlabCheckPointCount = 7;
  LimitView v(std::move(data));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Genk0[0].ListCount(), 3);
}

TEST(SlabLimitLists, PanelOrSideOutsideTheRecordsChangesNothing) {
  LimitView v(Results(2));
  v.view.Load();
  const std::string before = Snapshot(v.view);
  for (int slot : {0, 1, 2, 3, 4, 5, 7, 8}) {
    // With two records the valid panels are 0 and 1, so 2 is the first index past the end and -1
    // the first before the start. The sides below are tested at the same two edges.
    ShowSlabLimitResults(v.view, slot, 2, 0);
    ShowSlabLimitResults(v.view, slot, -1, 0);
  }
  ShowSlabLimitResults(v.view, 0, 0, 2);
  ShowSlabLimitResults(v.view, 0, 0, -1);
  EXPECT_EQ(Snapshot(v.view), before);
}

// ---------------------------------------------------------------- grid 0 and 3

TEST(SlabLimitUltimate, BendingUpperSide) {
  LimitView v(Results(1));
  v.view.Load();
  const ResultGrid& g = v.grid(0);
  EXPECT_EQ(Row(g, 2), (Texts{"1000", "1000", "1000", "1000"}));
  // The four value columns run through direction first and part second: [0][0], [0][1], [1][0],
  // [1][1]. On the upper side that gives 300, 310, 400 and 410, and the rows below follow the same
  // order.
  EXPECT_EQ(Row(g, 3), (Texts{"300", "310", "400", "410"}));
  EXPECT_EQ(Row(g, 4), (Texts{"-12.345", "10.250", "100.250", "110.250"}));
  EXPECT_EQ(Row(g, 5), (Texts{"1000.0", "1010.0", "1100.0", "1110.0"}));
  EXPECT_EQ(Row(g, 6), (Texts{"10", "20", "110", "120"}));
  EXPECT_EQ(Row(g, 7), (Texts{"", "13", "13", "13"}));
  EXPECT_EQ(Row(g, 8), (Texts{"125", "135", "225", "235"}));
  EXPECT_EQ(Row(g, 9), (Texts{"2026.7", "2036.7", "2126.7", "2136.7"}));
  EXPECT_EQ(Row(g, 10), (Texts{"0.0051", "0.0052", "0.0061", "0.0062"}));
  // A header value, so all columns repeat it: element 0 of the strengths, 18.46, shown with one
  // decimal.
  EXPECT_EQ(Row(g, 11), (Texts{"18.5", "18.5", "18.5", "18.5"}));
  EXPECT_EQ(Row(g, 12), (Texts{"313.0", "313.0", "313.0", "313.0"}));
  EXPECT_EQ(Row(g, 13), (Texts{"1234.568", "510.000", "600.000", "610.000"}));
  // 1.0 passes; 1.0004 shows 1.000 and fails; NaN fails and shows no figure.
  EXPECT_EQ(Row(g, 14), (Texts{"1.000", "1.000", "0.500", "*****"}));
  ExpectVerdicts(g, 15, {"O.K.", "N.G.", "O.K.", "N.G."});
  EXPECT_EQ(g.Row(), 15);
  EXPECT_EQ(g.Col(), 4);
  // The editable marks stay.
  EXPECT_EQ(g.BackColorAt(7, 1), kEditorBackColor);
}

TEST(SlabLimitUltimate, LowerSideChangesOnlyTheSideRows) {
  LimitView v(Results(1));
  v.view.Load();
  const ResultGrid& g = v.grid(0);
  // Keeps the whole upper-side page, so the rows that do not depend on the side can be compared
  // after the switch.
  std::vector<Texts> upper;
  for (int r = 0; r < g.Rows(); ++r) upper.push_back(Row(g, r));
  ResultGrid& punching = v.grid(3);
  // Moves the cursor off the verdict row. If the side button refilled this grid, the cursor would
  // jump back and the revision would rise.
  punching.SetRow(4);
  punching.SetCol(1);
  const std::uint64_t punchingRevision = punching.Revision();

  v.view.SideButtonClick(SideButtons::Bt_Pmg, 1);
  // Side 1 of the same cells, each one higher than on the upper side, except the last, which Panel
  // sets to 1250 to show a four-digit depth without a separator.
  EXPECT_EQ(Row(g, 3), (Texts{"301", "311", "401", "1250"}));
  EXPECT_EQ(Row(g, 4), (Texts{"1.250", "11.250", "101.250", "111.250"}));
  EXPECT_EQ(Row(g, 5), (Texts{"1001.0", "1011.0", "1101.0", "1111.0"}));
  EXPECT_EQ(Row(g, 6), (Texts{"11", "21", "111", "121"}));
  EXPECT_EQ(Row(g, 7), (Texts{"", "13", "13", ""}));
  EXPECT_EQ(Row(g, 8), (Texts{"126", "136", "226", "236"}));
  EXPECT_EQ(Row(g, 9), (Texts{"2027.7", "2037.7", "2127.7", "2137.7"}));
  EXPECT_EQ(Row(g, 10), (Texts{"0.0071", "0.0072", "0.0081", "0.0082"}));
  EXPECT_EQ(Row(g, 13), (Texts{"501.000", "511.000", "601.000", "611.000"}));
  EXPECT_EQ(Row(g, 14), (Texts{"0.250", "1.500", "0.999", "-0.200"}));
  ExpectVerdicts(g, 15, {"O.K.", "N.G.", "O.K.", "O.K."});
  // Captions, member width and the two design strengths belong to neither side and must read as
  // before.
  for (int r : {0, 1, 2, 11, 12}) EXPECT_EQ(Row(g, r), upper[static_cast<std::size_t>(r)]) << r;
  EXPECT_EQ(g.Row(), 15);
  EXPECT_EQ(g.Col(), 4);
  // Grid 3 does not depend on the side and is not refilled.
  EXPECT_EQ(punching.Revision(), punchingRevision);
  EXPECT_EQ(punching.Row(), 4);
  EXPECT_EQ(punching.Col(), 1);
}

TEST(SlabLimitUltimate, Punching) {
  LimitView v(Results(2));
  // Vd is 412.34, so 412.33 falls short by 0.01, too little to show at one decimal. The huge value
  // in element 0 on the next line checks that Vd is taken from element 1.
  v.results.slab.SlabLimitPoints[1].PunchCapacity = 412.33;
  v.results.slab.SlabLimitPoints[1].PunchShearForce[0] = 9999;
  v.view.Load();
  const ResultGrid& g = v.grid(3);
  // Vpcd equal to Vd passes.
  EXPECT_EQ(Column(g, 1), (Texts{"1.123", "0.988", "1.050", "1600.000", "3456.700", "290.0", "0.0123", "1.150",
                                 "412.3", "412.3", "O.K."}));
  EXPECT_EQ(g.ForeColorAt(10, 1), kOkColor);
  EXPECT_EQ(g.Row(), 10);
  EXPECT_EQ(g.Col(), 1);
  // Vpcd just below Vd: both show 412.3, the verdict fails.
  v.view.Cmb_Genk0[0].Select(1);
  EXPECT_EQ(g.Text(9, 1), "412.3");
  EXPECT_EQ(g.Text(10, 1), "N.G.");
  EXPECT_EQ(g.ForeColorAt(10, 1), kNgColor);
}

// ---------------------------------------------------------------- page 1

TEST(SlabLimitServiceability, CrackWidth) {
  LimitView v(Results(1));
  v.view.Load();
  for (int side : {0, 1}) {
    v.view.SideButtonClick(SideButtons::Bt_Pmg, side);
    // The side button refills page 0 only, so the panel is selected again to fill this page while
    // the other side is active. The expected texts are the same in both rounds.
    v.view.Cmb_Genk0[1].Select(0);
    const ResultGrid& g = v.grid(1);
    EXPECT_EQ(Row(g, 2), (Texts{"290", "300", "390", "400"}));
    EXPECT_EQ(Row(g, 3), (Texts{"40.125", "50.125", "140.125", "150.125"}));
    EXPECT_EQ(Row(g, 4), (Texts{"1013.4", "1023.4", "1113.4", "1123.4"}));
    // Bars of the tension side: upper at the support (columns 1, 3), lower
    // in the span (columns 2, 4), whatever side page 0 shows.
    EXPECT_EQ(Row(g, 5), (Texts{"10", "21", "110", "121"}));
    EXPECT_EQ(Row(g, 6), (Texts{"", "13", "13", ""}));
    EXPECT_EQ(Row(g, 7), (Texts{"125", "136", "225", "236"}));
    EXPECT_EQ(Row(g, 8), (Texts{"0.0034", "0.0035", "0.0044", "0.0045"}));
    EXPECT_EQ(Row(g, 9), (Texts{"0.200", "0.210", "0.300", "0.310"}));
    EXPECT_EQ(Row(g, 10), (Texts{"98.76", "108.76", "198.76", "208.76"}));
    // W = Wlim passes; 0.2004 against 0.2 shows 0.200 twice and fails.
    EXPECT_EQ(Row(g, 11), (Texts{"0.200", "0.200", "0.100", "*****"}));
    EXPECT_EQ(Row(g, 12), (Texts{"0.200", "0.200", "0.200", "0.200"}));
    ExpectVerdicts(g, 13, {"O.K.", "N.G.", "O.K.", "N.G."});
    EXPECT_EQ(g.Row(), 13);
    EXPECT_EQ(g.Col(), 4);
  }
}

TEST(SlabLimitServiceability, Shear) {
  LimitView v(Results(1));
  v.view.Load();
  const ResultGrid& g = v.grid(4);
  // The strength row shows 0.457 in both directions, from the middle element 0.4567. The width of
  // 1000 is not read from the panel, which has no such field set here.
  EXPECT_EQ(Column(g, 1), (Texts{"法線平行方向", "1000", "290", "123.457", "1.100", "0.900", "1.000", "1013.4",
                                 "0.0035", "0.457", "176.367", "0.700", "O.K."}));
  EXPECT_EQ(Column(g, 2), (Texts{"法線直角方向", "1000", "390", "98.100", "1.200", "0.950", "1.000", "1113.4",
                                 "0.0029", "0.457", "200.000", "0.700", "N.G."}));
  ExpectVerdicts(g, 12, {"O.K.", "N.G."});
  EXPECT_EQ(g.Row(), 12);
  EXPECT_EQ(g.Col(), 2);
  // Below the grid: the direction, its ratio, the limit 0.7 and why the
  // second direction is N.G.
  EXPECT_EQ(v.view.SlabNotes[4],
            "法線直角方向（Vd/Vcd = 0.700）：せん断補強鉄筋がなく、Vd/Vcd が 0.7 を超えています（Vd ≦ 0.7Vcd "
            "のときに限りせん断ひび割れの検討を省略できます）");
}

// Above 0.7 the shear reinforcement's stress σwd, as the analysis-data
// builder gave it, decides against the limit of the file's head; within 0.7
// the reinforcement plays no part. Both directions hold: no note.
TEST(SlabLimitServiceability, ShearWithReinforcementJudgedByItsStress) {
  struct Case {
    // Stress of the second direction, the only one above 0.7. At exactly 120.0 it meets the limit
    // and passes without a note; at 120.5 it fails.
    double stress;
    const char* verdict;
    const char* note;
  };
  const Case cases[] = {
      {120.0, "O.K.", ""},
      {120.5, "N.G.",
       "法線直角方向（Vd/Vcd = 0.950、σwd = 120.5）：Vd/Vcd が 0.7 を超え、せん断補強鉄筋の応力度 σwd "
       "が制限値（σwd ≦ 120.0 N/mm²）を超えています"}};
  for (const Case& c : cases) {
    ResultsData data = Results(1);
    data.slab.Header.StirrupStressLimit = 120.0;
    SlabCheckPointLimit& p = data.slab.SlabLimitPoints[0];
    p.ShearRatio = {0.5, 0.95};
    // Panel leaves these bars unset, and the test above then reports that there is no shear
    // reinforcement. Setting them makes the stress decide instead.
    p.SlabStirrupBar = {13.0, 13.0};
    // The first direction has a stress far over the limit but a ratio of 0.5. It must still read
    // O.K., which shows that the stress is ignored up to 0.7.
    p.StirrupStress = {999.0, c.stress};
    LimitView v(std::move(data));
    v.view.Load();
    ExpectVerdicts(v.grid(4), 12, {"O.K.", c.verdict});
    EXPECT_EQ(v.view.SlabNotes[4], c.note) << c.stress;
  }
}

TEST(SlabLimitServiceability, Chloride) {
  LimitView v(Results(1));
  v.view.Load();
  const ResultGrid& g = v.grid(7);
  const std::string dash = "────";
  // A cover of 0 marks a column without a check, and each of its rows shows the dash. A negative
  // cover is still checked: column 3 shows -5 and fails because its ratio is 1.0004.
  EXPECT_EQ(Row(g, 2), (Texts{"50", dash, "-5", "70"}));
  // The same steel stresses as in the crack width grid, rounded here to whole numbers: 98.761
  // shows as 99 and 198.761 as 199.
  EXPECT_EQ(Row(g, 3), (Texts{"99", dash, "199", "209"}));
  EXPECT_EQ(Row(g, 4), (Texts{"0.000123", dash, "0.000223", "0.000323"}));
  EXPECT_EQ(Row(g, 5), (Texts{"200.0", dash, "200.0", "200.0"}));
  EXPECT_EQ(Row(g, 6), (Texts{"0.5", dash, "0.5", "0.5"}));
  EXPECT_EQ(Row(g, 7), (Texts{"0.875", dash, "1.875", "1.875"}));
  EXPECT_EQ(Row(g, 8), (Texts{"9.000", dash, "9.000", "9.000"}));
  EXPECT_EQ(Row(g, 9), (Texts{"1.100", dash, "1.200", "1.300"}));
  EXPECT_EQ(Row(g, 10), (Texts{"1.200", dash, "1.200", "1.200"}));
  EXPECT_EQ(Row(g, 11), (Texts{"1.000", dash, "1.000", "*****"}));
  EXPECT_EQ(Row(g, 12), (Texts{"O.K.", dash, "N.G.", "N.G."}));
  EXPECT_EQ(g.ForeColorAt(12, 1), kOkColor);
  EXPECT_EQ(g.ForeColorAt(12, 2), std::nullopt);
  EXPECT_EQ(g.ForeColorAt(12, 3), kNgColor);
  EXPECT_EQ(g.ForeColorAt(12, 4), kNgColor);
  EXPECT_EQ(g.Row(), 12);
  EXPECT_EQ(g.Col(), 4);
}

TEST(SlabLimitServiceability, ChlorideColumnWithoutCheckAfterAFailedPanel) {
  ResultsData data = Results(2);
  SlabCheckPointLimit& failed = data.slab.SlabLimitPoints[0];
  failed.NetCover = {{{50, 50}, {50, 50}}};
  failed.ChlorideRatio = {{{2, 2}, {2, 2}}};
  SlabCheckPointLimit& none = data.slab.SlabLimitPoints[1];
  // Only the covers are set to 0. The ratios keep Panel's values, one of them passing, so the
  // dashes can come only from the cover. The first panel fails in all four columns, which leaves
  // colours that the second must clear.
  none.NetCover = {{{0, 0}, {0, 0}}};
  LimitView v(std::move(data));
  v.view.Load();
  ResultGrid& g = v.grid(7);
  EXPECT_EQ(Row(g, 12), (Texts{"N.G.", "N.G.", "N.G.", "N.G."}));
  g.SetRow(5);
  g.SetCol(2);
  v.view.Cmb_Genk0[1].Select(1);
  for (int r = 2; r <= 12; ++r) EXPECT_EQ(Row(g, r), (Texts{"────", "────", "────", "────"})) << r;
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.ForeColorAt(12, c), std::nullopt) << c;
  // All four covers 0: the current cell stays where it was.
  EXPECT_EQ(g.Row(), 5);
  EXPECT_EQ(g.Col(), 2);
}

// ---------------------------------------------------------------- page 2

TEST(SlabLimitFatigue, Stresses) {
  ResultsData data = Results(1);
  // A first bar size of 0 is printed as 0, while a second bar size of 0 is left blank. Column 4 of
  // the two rows below shows the difference.
  data.slab.SlabLimitPoints[0].BarSize1[1][1][1] = 0;
  LimitView v(std::move(data));
  v.view.Load();
  ResultGrid& g = v.grid(2);
  g.SetRow(3);
  g.SetCol(2);
  v.view.Cmb_Genk0[2].Select(0);
  EXPECT_EQ(Row(g, 2), (Texts{"1000", "1000", "1000", "1000"}));
  EXPECT_EQ(Row(g, 3), (Texts{"290", "300", "390", "400"}));
  // As on the crack width page, the side follows the part: upper at supports, lower in spans. The
  // cells are therefore [0][0][0], [0][1][1], [1][0][0] and [1][1][1].
  EXPECT_EQ(Row(g, 4), (Texts{"10", "21", "110", "0"}));
  EXPECT_EQ(Row(g, 5), (Texts{"", "13", "13", ""}));
  EXPECT_EQ(Row(g, 6), (Texts{"125", "136", "225", "236"}));
  EXPECT_EQ(Row(g, 7), (Texts{"900.1", "910.1", "1000.1", "1010.1"}));
  // Rows 8 to 10 are the permanent load and rows 11 to 13 the variable load, 1000 higher in each
  // cell.
  EXPECT_EQ(Row(g, 8), (Texts{"1.500", "11.500", "101.500", "111.500"}));
  EXPECT_EQ(Row(g, 9), (Texts{"1.750", "11.750", "101.750", "111.750"}));
  EXPECT_EQ(Row(g, 10), (Texts{"1.625", "11.625", "101.625", "111.625"}));
  EXPECT_EQ(Row(g, 11), (Texts{"1001.500", "1011.500", "1101.500", "1111.500"}));
  EXPECT_EQ(Row(g, 12), (Texts{"1001.750", "1011.750", "1101.750", "1111.750"}));
  EXPECT_EQ(Row(g, 13), (Texts{"1001.625", "1011.625", "1101.625", "1111.625"}));
  EXPECT_EQ(Row(g, 14), (Texts{"1234568", "2000000", "0", "12"}));
  EXPECT_EQ(Row(g, 15), (Texts{"7654321", "0", "1", "100"}));
  // No verdict: the current cell and the colours stay.
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  for (int r = 2; r < g.Rows(); ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.ForeColorAt(r, c), std::nullopt);
}

TEST(SlabLimitFatigue, BendingFatigue) {
  LimitView v(Results(1));
  v.view.Load();
  const ResultGrid& g = v.grid(5);
  EXPECT_EQ(Row(g, 2), (Texts{"150.123", "160.123", "250.123", "260.123"}));
  // The third ratio is NaN and shows as asterisks, although the strength above it is a normal
  // figure. The second, 1.0004, shows as 1.000 and fails, while the fourth, exactly 1.0, passes.
  EXPECT_EQ(Row(g, 3), (Texts{"0.500", "1.000", "*****", "1.000"}));
  ExpectVerdicts(g, 4, {"O.K.", "N.G.", "N.G.", "O.K."});
  EXPECT_EQ(Row(g, 5), (Texts{"10.500", "20.500", "110.500", "120.500"}));
  EXPECT_EQ(Row(g, 6), (Texts{"0.500", "0.300", "0.900", "1.100"}));
  // Column 2 fails for the reinforcement and passes for the concrete.
  ExpectVerdicts(g, 7, {"O.K.", "O.K.", "O.K.", "N.G."});
  EXPECT_EQ(g.Row(), 7);
  EXPECT_EQ(g.Col(), 4);
}

// A column without cycles had no fatigue check: the strength and ratio of
// 0 the check stores read "────", not a zero strength that passes; a
// column with cycles keeps its figures and verdict.
TEST(SlabLimitFatigue, AColumnWithoutCyclesReadsNotChecked) {
  ResultsData data = Results(1);
  SlabCheckPointLimit& r = data.slab.SlabLimitPoints[0];
  r.SteelEquivalentCycles[1][0] = 0.0;  // column 3: perpendicular, support
  // Panel already has no steel cycles in this cell, and BendingFatigue still shows its figures
  // there. The dashes therefore need the strength and ratio cleared as well, as is done here and
  // for the concrete below.
  r.SteelFatigueStrength[1][0] = 0.0;
  r.SteelFatigueRatio[1][0] = 0.0;
  r.ConcreteEquivalentCycles[0][1] = 0.0;  // column 2: parallel, span
  r.ConcreteFatigueStrength[0][1] = 0.0;
  r.ConcreteFatigueRatio[0][1] = 0.0;
  LimitView v(std::move(data));
  v.view.Load();
  const ResultGrid& g = v.grid(5);
  EXPECT_EQ(Row(g, 2), (Texts{"150.123", "160.123", "────", "260.123"}));
  EXPECT_EQ(Row(g, 3), (Texts{"0.500", "1.000", "────", "1.000"}));
  EXPECT_EQ(Row(g, 4)[2], "────");
  // A cell that was not checked has neither the passing nor the failing colour.
  EXPECT_EQ(g.ForeColorAt(4, 3), std::nullopt);
  EXPECT_EQ(Row(g, 5), (Texts{"10.500", "────", "110.500", "120.500"}));
  EXPECT_EQ(Row(g, 6), (Texts{"0.500", "────", "0.900", "1.100"}));
  EXPECT_EQ(Row(g, 7)[1], "────");
}

// Every N.G. of the slab grids says below its page which column fails, by
// how much and against what; what passes says nothing. The fixture's crack
// widths 0.2004 against 0.2 (and one that is no number), the steel fatigue
// ratios 1.0004 (and one that is no number) and the concrete's 1.1.
TEST(SlabLimitFatigue, EveryNotOkSaysWhy) {
  LimitView v(Results(1));
  v.view.Load();
  // The failing width is written with four decimals, because 0.2004 at three would read 0.200 and
  // look equal to the limit beside it. Notes for several columns are joined in column order, and a
  // value that is no number gets its own wording.
  EXPECT_EQ(v.view.SlabNotes[1],
            "法線平行方向 支間部：W = 0.2004 > 許容ひび割れ幅 = 0.200　法線直角方向 支間部：W が数値になりません");
  EXPECT_EQ(v.view.SlabNotes[5],
            "法線平行方向 支間部：γi・σrd/(fsrd/γb) = 1.0004 > 1.00　法線直角方向 支点部：γi・σrd/(fsrd/γb) "
            "が数値になりません　法線直角方向 支間部：γi・σrd/(fcrd/γb) = 1.100 > 1.00");
  // Punching: Vd equal to Vpcd holds.
  EXPECT_EQ(v.view.SlabNotes[3], "");
}

TEST(SlabLimitFatigue, PunchingFatigue) {
  ResultsData data = Results(2);
  // Only the second panel is spoiled, so the first still shows the borderline ratio 1.0 passing
  // before the selection changes.
  data.slab.SlabLimitPoints[1].PunchFatigueRatio[0][0] = kNaN;
  LimitView v(std::move(data));
  v.view.Load();
  const ResultGrid& g = v.grid(8);
  // Vrd = 1.2 × 50.
  EXPECT_EQ(Column(g, 1), (Texts{"20.000", "300.000", "60.000", "150.500", "1.000", "O.K."}));
  EXPECT_EQ(g.ForeColorAt(5, 1), kOkColor);
  EXPECT_EQ(g.Row(), 5);
  EXPECT_EQ(g.Col(), 1);
  v.view.Cmb_Genk0[2].Select(1);
  EXPECT_EQ(g.Text(4, 1), "*****");
  EXPECT_EQ(g.Text(5, 1), "N.G.");
  EXPECT_EQ(g.ForeColorAt(5, 1), kNgColor);
}

TEST(SlabLimitFatigue, SideChangeLeavesThePageAlone) {
  LimitView v(Results(1));
  v.view.Load();
  // Indexed by slot so that the numbers match; element 0 stays unused because grid 0 is the one
  // that depends on the side.
  std::array<std::uint64_t, 9> revisions{};
  for (int s = 1; s <= 8; ++s) revisions[static_cast<std::size_t>(s)] = v.grid(s).Revision();
  v.view.SideButtonClick(SideButtons::Bt_Pmg, 1);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(v.grid(s).Revision(), revisions[static_cast<std::size_t>(s)]) << s;
}

// ---------------------------------------------------------------- non-finite values

// A column whose steel ratio lies beyond the range of the capacity formula
// is N.G. whatever its ratio, and the page says why below the grid.
TEST(SlabLimitUltimate, BeyondTheFormulasRangeIsNotOkAndSaysWhy) {
  ResultsData data = Results(1);
  SlabCheckPointLimit& p = data.slab.SlabLimitPoints[0];
  // Column 3, upper side: pw 0.0208 of its As and d, above 0.020781.
  p.SteelRatio[1][0][0] = 0.0208;
  // Keeps the steel area consistent with the ratio: the depth in this cell is 300 + 100 = 400, so
  // the area is 0.0208 x 1000 x 400 = 8320.
  p.SteelArea[1][0][0] = 0.0208 * 1000.0 * p.EffectiveDepth[1][0][0];
  // A ratio of 0.5 would pass by itself, so the N.G. in column 3 can come only from the steel
  // ratio being out of range.
  p.BendingRatio[1][0][0] = 0.5;
  LimitView v(std::move(data));
  v.view.Load();
  ExpectVerdicts(v.grid(0), 15, {"O.K.", "N.G.", "N.G.", "N.G."});
  // The range's reason, then each column whose ratio fails with its ratio
  // against 1.00 (1.0004 shows as 1.000, as its grid cell does).
  EXPECT_EQ(v.view.SlabNotes[0],
            "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0208）を超えています"
            "　法線平行方向 支間部：γi・Md/Mud = 1.0004 > 1.00"
            "　法線直角方向 支間部：γi・Md/Mud が数値になりません");
  // The lower side lies within the range throughout: only its failing
  // ratio to give.
  v.view.SideButtonClick(SideButtons::Bt_Pmg, 1);
  // The spoiled cell belongs to the upper side, so the range message must disappear with the
  // switch. Of the lower-side ratios 0.25, 1.5, 0.999 and -0.2, only 1.5 fails.
  EXPECT_EQ(v.view.SlabNotes[0], "法線平行方向 支間部：γi・Md/Mud = 1.500 > 1.00");
}

// One check and where its result appears in column 1: the grid slot, the page whose panel list
// selects the record, and the rows of the verdict and the value. The function pointer writes the
// bad value into the cell behind that column.
struct NonFiniteCase {
  const char* name;
  void (*set)(SlabCheckPointLimit&, double);
  int slot, page;
  int verdictRow, valueRow;
};

const NonFiniteCase kNonFinite[] = {
    {"bending ratio", [](SlabCheckPointLimit& p, double v) { p.BendingRatio[0][0][0] = v; }, 0, 0, 15, 14},
    {"punching capacity", [](SlabCheckPointLimit& p, double v) { p.PunchCapacity = v; }, 3, 0, 10, 9},
    {"crack width", [](SlabCheckPointLimit& p, double v) { p.CrackWidth[0][0] = v; }, 1, 1, 13, 11},
    {"shear ratio", [](SlabCheckPointLimit& p, double v) { p.ShearRatio[0] = v; }, 4, 1, 12, 11},
    {"chloride ratio", [](SlabCheckPointLimit& p, double v) { p.ChlorideRatio[0][0] = v; }, 7, 1, 12, 11},
    {"steel fatigue ratio", [](SlabCheckPointLimit& p, double v) { p.SteelFatigueRatio[0][0] = v; }, 5, 2, 4, 3},
    {"concrete fatigue ratio", [](SlabCheckPointLimit& p, double v) { p.ConcreteFatigueRatio[0][0] = v; }, 5, 2, 7,
     6},
    {"punching fatigue ratio", [](SlabCheckPointLimit& p, double v) { p.PunchFatigueRatio[0][0] = v; }, 8, 2, 5, 4},
};

TEST(SlabLimitVerdicts, ValuesThatAreNotFiniteAreNeverOk) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const NonFiniteCase& c : kNonFinite) {
    // The three values need separate trials. Minus infinity lies below any limit on a ratio, and
    // plus infinity as a punching capacity lies above any force, so a plain comparison would pass
    // both.
    for (double value : {kNaN, kInf, -kInf}) {
      ResultsData data = Results(2);
      // Spoils the second panel only. The first is shown after loading with O.K. in each of these
      // cells, so the N.G. must come from the fill after the selection.
      c.set(data.slab.SlabLimitPoints[1], value);
      LimitView v(std::move(data));
      v.view.Load();
      v.view.Cmb_Genk0[static_cast<std::size_t>(c.page)].Select(1);
      const ResultGrid& g = v.grid(c.slot);
      EXPECT_EQ(g.Text(c.valueRow, 1), "*****") << c.name << " " << value;
      EXPECT_EQ(g.Text(c.verdictRow, 1), "N.G.") << c.name << " " << value;
      EXPECT_EQ(g.ForeColorAt(c.verdictRow, 1), kNgColor) << c.name << " " << value;
    }
  }
}

// ---------------------------------------------------------------- refresh

TEST(SlabLimitRefresh, EveryPageShowsItsOwnPanel) {
  LimitView v(Results(3));
  // Marks a different panel for each page: 777 in the second, on the lower side, 888 in the third
  // and 999 in the first. A refresh using one page's panel for another would lose a mark.
  v.results.slab.SlabLimitPoints[1].EffectiveDepth[0][0][1] = 777;
  v.results.slab.SlabLimitPoints[2].CrackDepth[0][0] = 888;
  v.results.slab.SlabLimitPoints[0].SteelEquivalentCycles[0][0] = 999;
  v.view.Load();
  v.view.Cmb_Genk0[0].Select(1);
  v.view.Cmb_GnP.Select(1);
  v.view.Cmb_Genk0[1].Select(2);
  // An edit changes the records; the refresh shows them on every page.
  for (SlabCheckPointLimit& p : v.results.slab.SlabLimitPoints) p.BarSpacing[0][0] = {150, 150};
  // The records were changed directly, without telling the view, so the grids still hold the old
  // spacings until this call. It must keep the panel chosen on each page and the lower side on
  // page 0.
  RefreshSlabLimitPages(v.view);
  EXPECT_EQ(v.grid(0).Text(3, 1), "777");
  EXPECT_EQ(v.grid(0).Text(8, 1), "150");
  EXPECT_EQ(v.grid(1).Text(2, 1), "888");
  EXPECT_EQ(v.grid(1).Text(7, 1), "150");
  // The panel list of page 2 was never touched, so that page stays on the first panel while the
  // other two have moved on.
  EXPECT_EQ(v.grid(2).Text(14, 1), "999");
  EXPECT_EQ(v.grid(2).Text(6, 1), "150");
}

}  // namespace
}  // namespace dravik::kelvane::ui

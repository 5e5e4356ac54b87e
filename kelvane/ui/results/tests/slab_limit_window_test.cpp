// The slab limit-state pages on the results of the whole chain: the template
// (NEWFILE.QDM) and the crane example run in a fresh copy of the built
// program folder, and the results window opens on them with the limit-state
// views. Every panel of every page fills without a figure that is not a
// number, and every verdict follows its rule applied to the record. The three
// pages, and the chloride grid once, are written to figshots/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/results_window.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;
using results_test::FakeHost;

struct Project {
  std::string name;  // for the test and picture names
  std::optional<fs::path> path;
};

void PrintTo(const Project& project, std::ostream* out) { *out << project.name; }

struct Window {
  Window(ResultsData& results, const fs::path& programFolder)
      : window(results, state, host, limitState, ResultFileContext{programFolder, {}}, messages) {}
  ResultWindowState state;
  FakeHost host;
  LimitStateViews limitState;
  testkit::FakeMessages messages;
  ResultsWindow window;
};

// The verdict rules, restated: a ratio passes up to its limit, a capacity
// when it is not below its force; nothing that is not finite passes.
bool Passes(double ratio, double limit = 1.0) { return std::isfinite(ratio) && ratio <= limit; }
bool Covers(double capacity, double force) {
  return std::isfinite(capacity) && std::isfinite(force) && capacity >= force;
}
std::string Verdict(bool ok) { return ok ? "O.K." : "N.G."; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// No cell reads as a number that is not one.
void ExpectNoNonNumbers(const ResultGrid& g, const std::string& where) {
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      const std::string text = Lower(g.Text(r, c));
      EXPECT_EQ(text.find("nan"), std::string::npos) << where << " " << r << "," << c << ": " << text;
      EXPECT_EQ(text.find("inf"), std::string::npos) << where << " " << r << "," << c << ": " << text;
    }
}

void ExpectVerdict(const ResultGrid& g, int row, int col, bool ok, const std::string& where) {
  EXPECT_EQ(g.Text(row, col), Verdict(ok)) << where << " " << row << "," << col;
  EXPECT_EQ(g.ForeColorAt(row, col), ok ? kOkColor : kNgColor) << where << " " << row << "," << col;
}

class SlabLimitChain : public ::testing::TestWithParam<Project> {};

TEST_P(SlabLimitChain, EveryPanelOfEveryPage) {
  const Project& project = GetParam();
  const fs::path folder = fs::temp_directory_path() / ("kelvane_slab_limit_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project.path, progress, testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  ResultsData results = run->results;
  ASSERT_NE(results.slab.Header.DesignMethod, 0) << "a limit-state project";
  const SlabCheckHeader& h = results.slab.Header;
  const int panels = h.SlabCheckPointCount;
  ASSERT_GT(panels, 0);
  ASSERT_EQ(static_cast<int>(results.slab.SlabLimitPoints.size()), panels);

  Window w(results, run->programFolder);
  w.window.Load();
  w.window.show();
  QApplication::processEvents();
  ResultsView& view = w.window.view();
  const auto grid = [&view](int slot) -> const ResultGrid& { return view.GridofGenk[static_cast<std::size_t>(slot)]; };

  int chloridePanels = 0;
  for (int p = 0; p < panels; ++p) {
    const SlabCheckPointLimit& r = results.slab.SlabLimitPoints[static_cast<std::size_t>(p)];
    const std::string where = project.name + " S" + std::to_string(p + 1);
    for (int page = 0; page < 3; ++page) view.Cmb_Genk0[static_cast<std::size_t>(page)].Select(p);
    for (int side = 0; side < 2; ++side) {
      view.Cmb_GnP.Select(side);
      for (int c = 1; c <= 4; ++c)
        ExpectVerdict(grid(0), 15, c, Passes(r.BendingRatio[(c - 1) / 2][(c - 1) % 2][side]),
                      where + " side " + std::to_string(side));
      ExpectNoNonNumbers(grid(0), where + " grid 0");
    }
    ExpectVerdict(grid(3), 10, 1, Covers(r.PunchCapacity, r.PunchShearForce[1]), where);
    bool chloride = false;
    for (int c = 1; c <= 4; ++c) {
      const int i = (c - 1) / 2;
      const int j = (c - 1) % 2;
      ExpectVerdict(grid(1), 13, c, Covers(r.CrackWidthLimit[i][j], r.CrackWidth[i][j]), where);
      if (r.NetCover[i][j] == 0.0) {
        EXPECT_EQ(grid(7).Text(12, c), "────") << where << " column " << c;
      } else {
        chloride = true;
        ExpectVerdict(grid(7), 12, c, Passes(r.ChlorideRatio[i][j]), where);
      }
      ExpectVerdict(grid(5), 4, c, Passes(r.SteelFatigueRatio[i][j]), where);
      ExpectVerdict(grid(5), 7, c, Passes(r.ConcreteFatigueRatio[i][j]), where);
    }
    if (chloride) ++chloridePanels;
    for (int c = 1; c <= 2; ++c) ExpectVerdict(grid(4), 12, c, Passes(r.ShearRatio[c - 1], 0.7), where);
    ExpectVerdict(grid(8), 5, 1, Passes(r.PunchFatigueRatio[0][0]), where);
    for (int slot : {1, 2, 3, 4, 5, 7, 8}) ExpectNoNonNumbers(grid(slot), where + " grid " + std::to_string(slot));
  }
  std::cout << project.name << ": " << panels << " panels, " << chloridePanels << " with a chloride check\n";

  // The pictures, on the first panel and the upper side.
  for (int page = 0; page < 3; ++page) view.Cmb_Genk0[static_cast<std::size_t>(page)].Select(0);
  view.Cmb_GnP.Select(0);
  w.window.Sync();
  TabControl* slab = w.window.Tab_gm[0];
  const QString base = QString::fromStdString("results-limit-slab-" + project.name);
  const char* const names[] = {"-ultimate", "-serviceability", "-fatigue"};
  for (int page = 0; page < 3; ++page) {
    slab->SetTab(page);
    QApplication::processEvents();
    testkit::Figshot(&w.window, base + names[page]);
  }
  slab->SetTab(1);
  w.window.Bt_Change[0]->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.window.GridofGenk[7]->isVisible());
  EXPECT_FALSE(w.window.GridofGenk[1]->isVisible());
  testkit::Figshot(&w.window, base + "-chloride");
  w.window.close();
  fs::remove_all(folder);
}

// A panel whose upper support bars of direction 0 lie beyond the range of
// the bending capacity formula: N.G. whatever its ratio, and the reason in
// red below the bending grid (figshots/results-limit-slab-beyond-range).
TEST(SlabLimitWindow, BeyondTheFormulasRangeSaysWhyBelowTheGrid) {
  const fs::path folder = fs::temp_directory_path() / ("kelvane_slab_range_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, std::nullopt, progress, testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  ResultsData results = run->results;
  // The template's f'cd 18.462, fyd 345, Es 200: pw ≦ 0.75·pb = 0.018281.
  // D51 at 125 on d = 370: pw = 8·2026.83 / 370 000 = 0.0438 (the ratio as
  // the recheck finds it, or as the record holds it).
  SlabCheckPointLimit& panel = results.slab.SlabLimitPoints[0];
  panel.BarSize1[0][0][0] = 51.0;
  panel.BarSize2[0][0][0] = 0.0;
  panel.BarSpacing[0][0][0] = 125.0;
  panel.SteelRatio[0][0][0] = 0.0438;
  panel.SteelArea[0][0][0] = 8 * 2026.83;
  panel.EffectiveDepth[0][0][0] = 370.0;
  Window w(results, run->programFolder);
  w.window.Load();
  w.window.show();
  QApplication::processEvents();
  const ResultsView& view = w.window.view();
  EXPECT_EQ(view.GridofGenk[0].Text(15, 1), "N.G.");
  EXPECT_TRUE(w.window.Lbl_SlabNote[0]->isVisible());
  EXPECT_EQ(w.window.Lbl_SlabNote[0]->text().toStdString(),
            "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています");
  testkit::Figshot(&w.window, "results-limit-slab-beyond-range");
  // The lower side holds: no reason, no line.
  w.window.view().Cmb_GnP.Select(1);
  w.window.Sync();
  EXPECT_FALSE(w.window.Lbl_SlabNote[0]->isVisible());
  w.window.close();
  fs::remove_all(folder);
}

// A panel whose shear at its supports needs more than 70 % of the concrete's
// capacity, in a slab without shear reinforcement: N.G. on the
// serviceability page, the limit and the reason in red below the shear grid
// (figshots/results-limit-slab-shear-cracking).
TEST(SlabLimitWindow, ShearCrackingAboveTheLimitSaysWhyBelowTheGrid) {
  const fs::path folder = fs::temp_directory_path() / ("kelvane_slab_shear_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, std::nullopt, progress, testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  ResultsData results = run->results;
  SlabCheckPointLimit& panel = results.slab.SlabLimitPoints[0];
  panel.ShearRatio = {0.721, 0.5};
  panel.SlabStirrupBar = {0.0, 0.0};
  Window w(results, run->programFolder);
  w.window.Load();
  w.window.show();
  w.window.Tab_gm[0]->SetTab(1);
  QApplication::processEvents();
  const ResultsView& view = w.window.view();
  EXPECT_EQ(view.GridofGenk[4].Text(12, 1), "N.G.");
  EXPECT_EQ(view.GridofGenk[4].Text(12, 2), "O.K.");
  EXPECT_TRUE(w.window.Lbl_SlabNote[1]->isVisible());
  EXPECT_EQ(w.window.Lbl_SlabNote[1]->text().toStdString(),
            "法線平行方向（Vd/Vcd = 0.721）：せん断補強鉄筋がなく、Vd/Vcd が 0.7 を超えています（Vd ≦ 0.7Vcd "
            "のときに限りせん断ひび割れの検討を省略できます）");
  testkit::Figshot(&w.window, "results-limit-slab-shear-cracking");
  w.window.close();
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Projects, SlabLimitChain,
                         ::testing::Values(Project{"NEWFILE", std::nullopt},
                                           Project{"inclined_piles_crane", fs::path(DRAVIK_SOURCE_DIR) / "examples" /
                                                                               "inclined_piles_crane.qdm"}),
                         [](const ::testing::TestParamInfo<Project>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane::ui

// section_view_bench [--project <file.qdm>] [runs]
//
// Opens page 6's view offscreen on a project (the largest pier the input
// allows unless one is named) and on the template widened to 20 piles across
// the face line, each with a change of section, and prints the mean and
// longest time of `runs` (50 unless given) repaints (the section already
// built) and zoom steps (band, zoom, repaint), and of a fifth as many zoom
// steps to a window not shown before. Goal: each under 15 ms.

#include <QApplication>
#include <QFrame>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench/support/bench_project_argument.h"
#include "bench/support/bench_projects.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/pile_grid.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/views/section_view.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;
using dravik::bench::Ms;

namespace {

bool Read(ProgramState& state, const fs::path& path) {
  testing::FakeUserInterface ui;
  state.ProgramVersion = 31200;
  state.ProjectFileName = path.filename().string();
  return static_cast<bool>(ReadInputFile(state, ui, path));
}

void Measure(const char* name, ProgramState& state, int runs) {
  std::array<std::int16_t, 2> counts = {state.data.pier.PileRowsPar, state.data.pier.PileRowsPerp};
  StudyRowTables rows;
  FillStudyPositionLists(state.data, counts, rows);
  QFrame frame;
  std::int16_t sw = -1, mode = -1;
  SectionView::Host host;
  host.frame = &frame;
  host.input = [&state] { return SectionInput{&state.data, state.SectionPointPercent, state.QnbPileGroupForm}; };
  host.bandState = &sw;
  host.zoomMode = &mode;
  auto* view = new SectionView(host);
  view->Op_gm61[0]->SetValue(true);
  view->RefillRowList(counts, rows.Perp, rows.Par);
  view->BeforeShow();

  double longest = 0.0, sum = 0.0;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    view->Repaint();
    const double t = Ms(Clock::now() - start);
    longest = std::max(longest, t);
    sum += t;
  }
  double zoomLongest = 0.0, zoomSum = 0.0;
  view->Op_gm6[0]->SetValue(true);
  for (int i = 0; i < runs; ++i) {
    view->Navigator().FitButton();
    view->Op_gm6[0]->SetValue(true);
    const auto start = Clock::now();
    emit view->Pic_bm6->MouseDown(1, 100, 80);
    emit view->Pic_bm6->MouseMove(1, 300, 250);
    emit view->Pic_bm6->MouseDown(1, 300, 250);
    const double t = Ms(Clock::now() - start);
    zoomLongest = std::max(zoomLongest, t);
    zoomSum += t;
  }
  // Zoom steps to windows not shown before, each band a pixel further: the
  // texts are placed anew every time.
  const int fresh = std::max(1, runs / 5);
  double freshLongest = 0.0, freshSum = 0.0;
  for (int i = 0; i < fresh; ++i) {
    view->Navigator().FitButton();
    view->Op_gm6[0]->SetValue(true);
    const auto start = Clock::now();
    emit view->Pic_bm6->MouseDown(1, 101 + i, 80);
    emit view->Pic_bm6->MouseMove(1, 301 + i, 250);
    emit view->Pic_bm6->MouseDown(1, 301 + i, 250);
    const double t = Ms(Clock::now() - start);
    freshLongest = std::max(freshLongest, t);
    freshSum += t;
  }
  std::cout << name << ": " << view->Geometry().PileTipPoint.size() << " piles, "
            << view->Geometry().SectionPoints.Count << " points; repaint mean " << sum / runs << " ms, longest "
            << longest << " ms; zoom step mean " << zoomSum / runs << " ms, longest " << zoomLongest
            << " ms (" << runs << " each; goal < 15 ms); zoom step to a new window mean " << freshSum / fresh
            << " ms, longest " << freshLongest << " ms (" << fresh << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  SetUpApplication();
  const fs::path folder = dravik::bench::BenchRunFolder("section_view_bench");
  const std::optional<fs::path> named = dravik::bench::ProjectArgument(argc, argv, folder);
  if (!named) return 1;
  const fs::path project = *named;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

  ProgramState example;
  if (!Read(example, project)) {
    std::cerr << "cannot read " << project << "\n";
    return 1;
  }
  Measure(project.filename().string().c_str(), example, runs);
  fs::remove_all(folder);

  // The template with 20 perpendicular rows 2 m apart, every pile a copy of
  // the first.
  ProgramState wide;
  if (!Read(wide, fs::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM")) return 1;
  PierDimensions& pier = wide.data.pier;
  pier.PileRowsPerp = 20;
  pier.PlanWidth = 40.0;
  pier.ConnectingSlabWidth = 2.0;
  pier.PileSpacingPerp.assign(22, 0.0);
  for (int i = 1; i <= 20; ++i) pier.PileSpacingPerp[static_cast<std::size_t>(i)] = 2.0 * i - 1.0;
  pier.PileSpacingPerp[21] = 40.0;
  const PileRecord pile = wide.data.PileGrid[1].Piles[1];
  ResizePileGrid(wide.data.PileGrid, pier.PileRowsPar, 20, true);
  for (auto& row : wide.data.PileGrid)
    for (std::size_t k = 1; k < row.Piles.size(); ++k) row.Piles[k] = pile;
  Measure("template with 20 piles", wide, runs);
  return 0;
}

// moving_load_preview_bench [runs]
//
// Opens the moving-load definition window offscreen on a vehicle with 12
// contact patches and 20 points on each load line, moves the current cell
// of each grid through its rows and columns, and prints the mean and
// longest time of the redraw with its highlight. Both should stay well
// under 20 ms.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "kelvane/ui/dialogs/moving_load_window.h"

using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  InputData data;
  MovingLoad v;
  v.Name = "bench";
  v.RatedLoad = 500;
  v.TotalWidth = 3;
  v.TotalLength = 12;
  v.PatchCount = 12;
  for (int i = 1; i <= 12; ++i) {
    v.PatchX[static_cast<std::size_t>(i)] = i;
    v.PatchY[static_cast<std::size_t>(i)] = i % 2 ? 1 : -1;
    v.PatchWidthX[static_cast<std::size_t>(i)] = 0.5;
    v.PatchWidthY[static_cast<std::size_t>(i)] = 0.2;
    v.PatchLoad[static_cast<std::size_t>(i)] = 40;
  }
  for (auto& line : v.Lines) {
    line.Count = 20;
    for (int i = 1; i <= 20; ++i) line.Position[static_cast<std::size_t>(i)] = 0.1 * i;
  }
  data.MovingLoads.push_back(v);
  data.MovingLoadCount = 1;
  MovingLoadSession session;
  session.EditIndex = 1;
  MovingLoadFileBuffer buffer;
  MovingLoadWindowContext context;
  context.data = &data;
  context.session = &session;
  context.buffer = &buffer;
  MovingLoadWindow window(context);
  window.Load();
  for (int kind = 0; kind < 2; ++kind) {
    double total = 0, longest = 0;
    const int rows = kind == 0 ? 12 : 20;
    const int cols = kind == 0 ? 6 : 3;
    for (int i = 0; i < runs; ++i) {
      const auto start = Clock::now();
      window.GridCellChange(kind, 1 + i % rows, i % cols);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      total += ms;
      longest = std::max(longest, ms);
    }
    std::cout << (kind == 0 ? "patch plan" : "load line") << ": mean " << total / runs << " ms, longest " << longest
              << " ms over " << runs << " redraws\n";
  }
  window.Cancel();
  return 0;
}

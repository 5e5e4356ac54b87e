// kelvane_startup_bench [switches]
//
// Starts the main window offscreen on a temporary copy of the program folder
// (the shipped support files) and times the start-up from the window's
// construction to the idle, shown main window with the template; then times
// `switches` page switches (default 600) round the six pages. Goals: start-up
// under 2 s, a page switch under 100 ms.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/support/offscreen_main_window.h"
#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/main/main_window.h"

using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;

namespace {

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  int switches = argc > 1 ? std::atoi(argv[1]) : 600;
  dravik::bench::OffscreenProgramFolder folder;

  auto start = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  SetUpApplication();
  // Nothing is asked in the run; a box would be a fault of the set-up.
  dravik::bench::SilentMessages messages(MessageAnswer::Cancel);
  dravik::bench::NoDialogs dialogs;
  MainWindow window(folder.Options(messages, dialogs));
  if (!window.Load()) return 1;
  window.show();
  QApplication::processEvents();
  double startUp = Seconds(start);
  std::printf("start-up to the idle main window: %.3f s (goal < 2 s)\n", startUp);

  for (int page = 2; page <= 6; ++page) window.SetPageButtonEnabled(page, true);
  auto switching = std::chrono::steady_clock::now();
  for (int i = 0; i < switches; ++i) {
    window.Toolbar2()->Press(kPageKeys[static_cast<std::size_t>(i % 6)]);
    QApplication::processEvents();
  }
  double perSwitch = switches > 0 ? Seconds(switching) / switches : 0.0;
  std::printf("page switch: %.2f ms each over %d (goal < 100 ms)\n", perSwitch * 1000.0, switches);
  return startUp < 2.0 && perSwitch < 0.1 ? 0 : 1;
}

// superstructure_page_bench [--project <file.qdm>] [rounds]
//
// Starts the main window offscreen with pages 1 and 2 on a temporary copy of
// the program folder, opens a project (the largest pier the input allows
// unless one is named) and shows page 2
// `rounds` times (default 200) from the input data: the five grids are
// filled and the section, cover and deck slab figures drawn each time.
// Goal: well under 100 ms a show.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/support/bench_project_argument.h"
#include "bench/support/offscreen_main_window.h"
#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/main/page_set.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;

int main(int argc, char** argv) {
  dravik::bench::OffscreenProgramFolder folder;
  const std::optional<fs::path> project = dravik::bench::ProjectArgument(argc, argv, folder.root / "pier");
  if (!project) return 1;
  const fs::path example = *project;
  int rounds = argc > 1 ? std::atoi(argv[1]) : 200;

  QApplication app(argc, argv);
  SetUpApplication();
  dravik::bench::SilentMessages messages(MessageAnswer::No);
  dravik::bench::NoDialogs dialogs;
  MainWindowOptions options = folder.Options(messages, dialogs);
  MainWindow window(std::move(options));
  new PageSet(window, {.conditions = true, .superstructure = true});
  if (!window.Load()) return 1;
  window.show();
  (void)window.Files().OpenInputFile(true, example.string());
  window.Binding().CurrentPage = -1;
  window.PageSelector(1);
  QApplication::processEvents();

  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    window.Binding().CurrentPage = -1;
    window.PageSelector(2);
    QApplication::processEvents();
  }
  double each = rounds > 0 ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds : 0;
  std::printf("page 2 shown on %s: %.2f ms each over %d (goal < 100 ms)\n", example.filename().string().c_str(),
              each * 1000.0, rounds);
  return each < 0.1 ? 0 : 1;
}

// kelvane_startup_bench [switches]
//
// Starts the main window offscreen on a temporary copy of the program folder
// (the shipped support files) and times the start-up from the window's
// construction to the idle, shown main window with the template; then times
// `switches` page switches (default 600) round the six pages. Goals: start-up
// under 2 s, a page switch under 100 ms.

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/main/main_window.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;

namespace {

// Nothing is asked in the run; a box would be a fault of the set-up.
class SilentMessages : public MessageService {
 public:
  void Show(const std::string& text, const std::string&, MessageIcon) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  MessageAnswer Ask(const std::string& text, const std::string&, MessageIcon, MessageButtons, MessageAnswer) override {
    std::fprintf(stderr, "question: %s\n", text.c_str());
    return MessageAnswer::Cancel;
  }
  void SetBusy(bool) override {}
};

class NoDialogs : public FileDialogs {
 public:
  std::optional<std::string> Open(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> Save(const FileDialogRequest&) override { return std::nullopt; }
};

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  int switches = argc > 1 ? std::atoi(argv[1]) : 600;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir temp;
  fs::path root = temp.path().toStdString();
  setenv("XDG_RUNTIME_DIR", temp.path().toUtf8().constData(), 1);
  fs::path program = root / "program";
  fs::create_directories(program / "DATA");
  for (const char* name : {"SYSVER.DAT", "ZPr_Hoko", "Kt_s_jpn.kui", "NEWFILE.QDM"})
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / name, program / name);

  auto start = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  SetUpApplication();
  SilentMessages messages;
  NoDialogs dialogs;
  MainWindowOptions options;
  options.programFolder = program;
  options.settingsFolder = root / "settings";
  options.messages = &messages;
  options.dialogs = &dialogs;
  MainWindow window(std::move(options));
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

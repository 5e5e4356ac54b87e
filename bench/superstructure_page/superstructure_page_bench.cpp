// superstructure_page_bench [rounds]
//
// Starts the main window offscreen with pages 1 and 2 on a temporary copy of
// the program folder, opens the example with two vehicles and shows page 2
// `rounds` times (default 200) from the input data: the five grids are
// filled and the section, cover and deck slab figures drawn each time.
// Goal: well under 100 ms a show.

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/pages/conditions/conditions_install.h"
#include "kelvane/ui/pages/superstructure/superstructure_install.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;

namespace {

class SilentMessages : public MessageService {
 public:
  void Show(const std::string& text, const std::string&, MessageIcon) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  MessageAnswer Ask(const std::string& text, const std::string&, MessageIcon, MessageButtons, MessageAnswer) override {
    std::fprintf(stderr, "question: %s\n", text.c_str());
    return MessageAnswer::No;
  }
  void SetBusy(bool) override {}
};

class NoDialogs : public FileDialogs {
 public:
  std::optional<std::string> Open(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> Save(const FileDialogRequest&) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir temp;
  fs::path root = temp.path().toStdString();
  setenv("XDG_RUNTIME_DIR", temp.path().toUtf8().constData(), 1);
  fs::path program = root / "program";
  fs::create_directories(program / "DATA");
  for (const char* name : {"SYSVER.DAT", "ZPr_Hoko", "Kt_s_jpn.kui", "NEWFILE.QDM"})
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / name, program / name);
  fs::path example = root / "two_vehicles_influence.qdm";
  fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "examples" / "two_vehicles_influence.qdm", example);

  QApplication app(argc, argv);
  SetUpApplication();
  SilentMessages messages;
  NoDialogs dialogs;
  MainWindowOptions options;
  options.programFolder = program;
  options.settingsFolder = root / "settings";
  options.messages = &messages;
  options.dialogs = &dialogs;
  options.pages = {InstallConditionsPage, InstallSuperstructurePage};
  MainWindow window(std::move(options));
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
  std::printf("page 2 shown: %.2f ms each over %d (goal well under 100 ms)\n", each * 1000.0, rounds);
  return each < 0.1 ? 0 : 1;
}

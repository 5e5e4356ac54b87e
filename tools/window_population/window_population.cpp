// window_population <program folder> <pier.qdm> [seconds a step may take]
//
// One pier through the main window of a build, offscreen, as an engineer
// would walk it (window_visit.h): ファイル-開く, every page and sub-tab, the
// pile plan, the 模式図, 計算 - 実行, the results windows and the influence
// view. The program folder (a build's program/, with its batch programs) is
// copied to a temporary folder first, so that the calculation writes
// nothing into the build. scripts/window_population.sh runs it on hundreds
// of piers against the previous release.
//
// It prints one line per event, tab-separated, as it happens:
//   step <name>          a step starts
//   shown <name> <ms>    a page, sub-tab or window shown, and its time
//   box <title> <text>   a message box shown or a question asked (answered No)
//   opened | refused | computed | not computed | done
// A step that lasts longer than its limit (default 120 s) ends the program
// with exit code 3 and "HANG: <step>" on standard error.

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/file_dialogs.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/testkit/watchdog.h"
#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/main/page_set.h"
#include "tools/window_population/window_visit.h"

namespace {

namespace fs = std::filesystem;
using namespace dravik::kelvane;

// One line, its fields without tabs or line ends.
void Line(std::initializer_list<std::string> fields) {
  std::string line;
  for (std::string field : fields) {
    for (char& c : field)
      if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    if (!line.empty()) line += '\t';
    line += field;
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Every box is printed and counted; a question is answered No, which
// cancels what would ask more.
class PrintedMessages : public ui::MessageService {
 public:
  void Show(const std::string& text, const std::string& title, MessageIcon) override {
    ++shown;
    Line({"box", title, text});
  }
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon, MessageButtons,
                    MessageAnswer) override {
    ++shown;
    Line({"box", title, text});
    return MessageAnswer::No;
  }
  void SetBusy(bool) override {}
  int shown = 0;
};

// ファイル-開く answers with the pier; no other file is chosen.
class PierDialog : public ui::FileDialogs {
 public:
  explicit PierDialog(fs::path pier) : pier_(std::move(pier)) {}
  std::optional<std::string> Open(const FileDialogRequest&) override { return pier_.string(); }
  std::optional<std::string> Save(const FileDialogRequest&) override { return std::nullopt; }

 private:
  fs::path pier_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_population <program folder> <pier.qdm> [seconds a step may take]\n");
    return 2;
  }
  const fs::path programs = fs::absolute(argv[1]);
  const fs::path pier = fs::absolute(argv[2]);
  const int limit = argc > 3 ? std::max(1, std::atoi(argv[3])) : 120;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  QTemporaryDir temp;
  if (!temp.isValid()) return 1;
  setenv("XDG_RUNTIME_DIR", temp.path().toUtf8().constData(), 1);
  const fs::path root = temp.path().toStdString();
  std::error_code error;
  fs::copy(programs, root / "program", fs::copy_options::recursive, error);
  if (error) {
    std::fprintf(stderr, "cannot copy %s: %s\n", programs.string().c_str(), error.message().c_str());
    return 1;
  }

  QApplication app(argc, argv);
  ui::SetUpApplication();
  PrintedMessages messages;
  PierDialog dialogs(pier);
  ui::MainWindowOptions options;
  options.programFolder = root / "program";
  options.settingsFolder = root / "settings";
  options.messages = &messages;
  options.dialogs = &dialogs;
  ui::MainWindow window(options);
  auto* pages = new ui::PageSet(window);
  if (!window.Load()) return 1;
  window.show();
  QApplication::processEvents();

  dravik::kelvane::ui::testkit::Watchdog dog{std::chrono::seconds(limit)};
  dravik::tools::WindowVisit visit{window, *pages};
  visit.step = [&](const std::string& step) {
    dog.Step(step);
    Line({"step", step});
  };
  visit.shown = [](const std::string& what, double ms) { Line({"shown", what, std::to_string(ms)}); };

  visit.Open();
  if (messages.shown > 0) {
    Line({"refused"});
    return 0;
  }
  Line({"opened"});
  visit.EveryPage();
  visit.PilePlan();
  visit.CrossSection();
  const int before = messages.shown;
  visit.Calculate();
  if (ui::ResultsWindow* results = dravik::tools::WindowVisit::OpenResults(); results && messages.shown == before) {
    Line({"computed"});
    visit.Results(*results);
  } else {
    Line({"not computed"});
    if (results) visit.Results(*results);
  }
  visit.Influence();
  Line({"done"});
  return 0;
}

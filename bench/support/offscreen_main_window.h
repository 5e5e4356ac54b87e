#pragma once
// The main window of the desktop program for the benchmarks: offscreen, on
// a temporary copy of the program folder with the shipped support files,
// with no box or dialog that could wait for an answer.

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "kelvane/ui/common/file_dialogs.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/main/main_window.h"

namespace dravik::bench {

// Nothing is asked in a run; a box shown is a fault of the set-up and is
// printed, a question answered with `answer`.
class SilentMessages : public kelvane::ui::MessageService {
 public:
  explicit SilentMessages(kelvane::MessageAnswer answer) : answer_(answer) {}
  void Show(const std::string& text, const std::string&, kelvane::MessageIcon) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  kelvane::MessageAnswer Ask(const std::string& text, const std::string&, kelvane::MessageIcon,
                                 kelvane::MessageButtons, kelvane::MessageAnswer) override {
    std::fprintf(stderr, "question: %s\n", text.c_str());
    return answer_;
  }
  void SetBusy(bool) override {}

 private:
  kelvane::MessageAnswer answer_;
};

class NoDialogs : public kelvane::ui::FileDialogs {
 public:
  std::optional<std::string> Open(const kelvane::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> Save(const kelvane::FileDialogRequest&) override { return std::nullopt; }
};

// A temporary folder holding `program` (the shipped support files and an
// empty DATA folder) and the settings; the offscreen platform unless one is
// set. Made before the QApplication.
class OffscreenProgramFolder {
 public:
  OffscreenProgramFolder() {
    namespace fs = std::filesystem;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    root = temp_.path().toStdString();
    setenv("XDG_RUNTIME_DIR", temp_.path().toUtf8().constData(), 1);
    program = root / "program";
    fs::create_directories(program / "DATA");
    for (const char* name : {"SYSVER.DAT", "ZPr_Hoko", "Kt_s_jpn.kui", "NEWFILE.QDM"})
      fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / name, program / name);
  }

  // The options of a main window on this folder with these services.
  kelvane::ui::MainWindowOptions Options(SilentMessages& messages, NoDialogs& dialogs) const {
    kelvane::ui::MainWindowOptions options;
    options.programFolder = program;
    options.settingsFolder = root / "settings";
    options.messages = &messages;
    options.dialogs = &dialogs;
    return options;
  }

  std::filesystem::path root;
  std::filesystem::path program;

 private:
  QTemporaryDir temp_;
};

}  // namespace dravik::bench

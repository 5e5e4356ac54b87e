#pragma once
// A main window on a temporary program folder (the shipped support files),
// with private settings, fake messages, dialogs and help, and no page
// installed unless a test adds one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui::testing {

namespace fs = std::filesystem;

inline const char* const kSupportFiles[] = {"SYSVER.DAT", "ZPr_Hoko", "Kt_s_jpn.kui", "NEWFILE.QDM"};

// Makes a program folder with the support files, DATA and TKDATA.
inline fs::path MakeProgramFolder(const fs::path& root) {
  fs::path program = root / "program";
  fs::create_directories(program / "DATA");
  fs::create_directories(program / "TKDATA");
  for (const char* name : kSupportFiles)
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / name, program / name, fs::copy_options::overwrite_existing);
  return program;
}

inline fs::path Example(const std::string& name) { return fs::path(DRAVIK_SOURCE_DIR) / "examples" / name; }

struct MainWindowFixture : ::testing::Test {
  MainWindowFixture() {
    root = fs::path(temp.path().toStdString());
    program = MakeProgramFolder(root);
    settings = root / "settings";
    fs::create_directories(settings);
  }

  MainWindowOptions Options() {
    MainWindowOptions options;
    options.programFolder = program;
    options.settingsFolder = settings;
    options.messages = &messages;
    options.dialogs = &dialogs;
    options.helpOpener = help.Opener();
    options.linkOpener = [this](const QUrl& url) { links.push_back(url); };
    return options;
  }

  // Builds the window (with `install` as its only page installer) and starts it.
  MainWindow& Start(PageInstaller install = nullptr) {
    MainWindowOptions options = Options();
    if (install) options.pages.push_back(install);
    window = std::make_unique<MainWindow>(std::move(options));
    loaded = window->Load();
    QApplication::processEvents();
    return *window;
  }

  // The window with the pages of `installs`, in turn, started.
  MainWindow& Start(std::initializer_list<PageInstaller> installs) {
    return Start([pages = std::vector<PageInstaller>(installs)](MainWindow& w) {
      for (const PageInstaller& install : pages) install(w);
    });
  }

  ProgramState& State() { return window->State(); }
  InputData& Data() { return window->State().data; }

  // A project file of the examples copied into `folder` of the temporary root.
  fs::path CopyExample(const std::string& name, const std::string& folder = "jobs") {
    fs::create_directories(root / folder);
    fs::path target = root / folder / name;
    fs::copy_file(Example(name), target, fs::copy_options::overwrite_existing);
    return target;
  }

  QTemporaryDir temp;
  fs::path root;
  fs::path program;
  fs::path settings;
  testkit::FakeMessages messages;
  testkit::FakeFileDialogs dialogs;
  testkit::FakeHelpOpener help;
  std::vector<QUrl> links;
  std::unique_ptr<MainWindow> window;
  bool loaded = false;
};

// A page section that counts its calls and can be told to differ.
struct CountingSection : PageSection {
  bool Check(PageBinding&) override {
    ++checks;
    return differs;
  }
  void Store(PageBinding&) override { ++stores; }
  void Show(PageBinding&) override { ++shows; }
  int checks = 0;
  int stores = 0;
  int shows = 0;
  bool differs = false;
};

}  // namespace dravik::kelvane::ui::testing

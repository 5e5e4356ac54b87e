#pragma once
// A main window on a temporary program folder (the shipped support files),
// with private settings, fake messages, dialogs and help, and no page
// built unless a test asks for some.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/main/page_set.h"

namespace dravik::kelvane::ui::testing {

namespace fs = std::filesystem;

inline const char* const kSupportFiles[] = {"SYSVER.DAT", "ZPr_Hoko",    "Kt_s_jpn.kui",
                                            "NEWFILE.QDM", "CofData.lst", "QxyData.lst"};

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

  // Builds the window with the pages of `parts`, runs `prepare` on it, and
  // starts it.
  MainWindow& Start(PageParts parts = {}, const std::function<void(MainWindow&)>& prepare = nullptr) {
    window = std::make_unique<MainWindow>(Options());
    pages = new PageSet(*window, parts);
    if (prepare) prepare(*window);
    loaded = window->Load();
    QApplication::processEvents();
    return *window;
  }
  MainWindow& Start(const std::function<void(MainWindow&)>& prepare) { return Start(PageParts{}, prepare); }

  // The window as the program builds it, started and shown at its start-up
  // size.
  void StartProgramWindow() {
    window = std::make_unique<MainWindow>(Options());
    pages = new PageSet(*window);
    loaded = window->Load();
    ASSERT_TRUE(loaded);
    window->show();
    window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
    QApplication::processEvents();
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
  PageSet* pages = nullptr;  // the window's child
  bool loaded = false;
};

// The window as the program builds it, with every page, shown.
struct ProgramWindowFixture : MainWindowFixture {
  void SetUp() override { StartProgramWindow(); }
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

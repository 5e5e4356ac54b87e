// dravik-viewer [/NotEdit] [/PDTOPEN] [--pdf <file>] [folder]
//
// Shows the print data of the folder (the current folder when none is
// given): every chapter file WDX_*.PDT laid out page by page. "/PDTOPEN"
// opens them, as the desktop program's print command asks; the viewer always
// does, and never edits, so "/NotEdit" changes nothing. With --pdf the pages
// are written to the file and no window opens.
//
// Exit code: 0 shown or written without a warning, 2 written with warnings
// (each "file:line: text" on standard error), 1 nothing could be shown.

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/qt/japanese_qt_texts.h"
#include "viewer/qt/page_renderer.h"
#include "viewer/qt/viewer_window.h"
#include "viewer/report_layout.h"

#if defined(DRAVIK_SANITIZED)
// fontconfig, under Qt's fonts, keeps what it allocates until the process
// ends; the leak checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

constexpr const char* kNothingToShow = "表示する帳票がありません";

struct Options {
  std::filesystem::path folder = ".";
  std::string pdf;
  bool withPdf = false;
};

bool ReadOptions(int argc, char* argv[], Options& options) {
  bool folderGiven = false;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    std::string upper = arg;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "/NOTEDIT" || upper == "/PDTOPEN") continue;
    if (arg == "--pdf" && k + 1 < argc) {
      options.pdf = argv[++k];
      options.withPdf = true;
      continue;
    }
    if (!arg.empty() && arg[0] != '-' && !folderGiven) {
      options.folder = arg;
      folderGiven = true;
      continue;
    }
    std::cerr << "dravik-viewer: unknown argument: " << arg << "\n"
              << "usage: dravik-viewer [/NotEdit] [/PDTOPEN] [--pdf <file>] [folder]\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  Options options;
  if (!ReadOptions(argc, argv, options)) return 1;
  // Writing the PDF needs no display.
  if (options.withPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  dravik::platform::InstallJapaneseQtTexts();

  std::error_code error;
  if (!std::filesystem::is_directory(options.folder, error)) {
    std::cerr << "dravik-viewer: " << options.folder.string() << ": not a folder\n";
    return 1;
  }
  dravik::viewer::Report report = dravik::viewer::LayOutFolder(options.folder);

  if (options.withPdf) {
    if (report.PageCount() == 0) {
      for (const auto& warning : report.warnings) std::cerr << dravik::viewer::FormatWarning(warning) << "\n";
      std::cerr << "dravik-viewer: " << kNothingToShow << "\n";
      return 1;
    }
    const auto written = dravik::viewer::WritePdf(report, QString::fromStdString(options.pdf));
    // Those of reading and laying out, then those of drawing each page.
    for (const auto& warning : report.warnings) std::cerr << dravik::viewer::FormatWarning(warning) << "\n";
    if (!written) {
      std::cerr << "dravik-viewer: " << written.error() << "\n";
      return 1;
    }
    return report.warnings.empty() ? 0 : 2;
  }

  for (const auto& warning : report.warnings) std::cerr << dravik::viewer::FormatWarning(warning) << "\n";
  const bool nothing = report.PageCount() == 0;
  dravik::viewer::ViewerWindow window(std::move(report));
  window.show();
  app.exec();
  return nothing ? 1 : 0;
}

// The window and the PDF of a hand-written report that uses every line kind,
// offscreen: the window's controls, its picture and the PDF's pages as PNG
// in figshots/, and the program's exit codes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "sample_report.h"
#include "platform/qt/japanese_qt_texts.h"
#include "viewer/qt/page_renderer.h"
#include "viewer/qt/viewer_window.h"
#include "viewer_test_kit.h"

#if defined(DRAVIK_SANITIZED)
// fontconfig, under Qt's fonts, keeps what it allocates until the process
// ends; the leak checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace dravik::viewer {
namespace {

namespace fs = std::filesystem;
using testing::PrintDataFolder;
using testing::WarningsText;

const fs::path kFigshots = DRAVIK_FIGSHOTS_DIR;
const fs::path kViewer = fs::path(DRAVIK_PROGRAM_DIR) / "dravik-viewer";

QApplication& App() {
  static int argc = 1;
  static char name[] = "viewer_window_tests";
  static char* argv[] = {name, nullptr};
  // The tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command; its exit code.
int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Qt wants a private runtime folder; the program's standard error must hold
// only its own warnings.
std::string RuntimeFolder(const PrintDataFolder& f) {
  const fs::path runtime = f.path() / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  return "XDG_RUNTIME_DIR='" + runtime.string() + "' ";
}

int PdfPages(const fs::path& pdf) {
  const fs::path info = pdf.string() + ".info";
  if (Shell("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'") != 0) return -1;
  std::istringstream in(ReadText(info));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  return -1;
}

TEST(ViewerWindow, ShowsTheFirstPageAndTurnsPagesByChapterAndKey) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const int pages = report.PageCount();
  const int second = report.chapters.at(1).firstPage;
  ViewerWindow window(std::move(report));
  window.resize(900, 1000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.counterText(), QStringLiteral("1 / %1").arg(pages));
  EXPECT_EQ(window.emptyText(), QString());

  fs::create_directories(kFigshots);
  EXPECT_TRUE(window.grab().save(QString::fromStdString((kFigshots / "viewer_window.png").string())));

  auto* chapters = window.findChild<QListWidget*>();
  ASSERT_NE(chapters, nullptr);
  ASSERT_EQ(chapters->count(), 3);
  EXPECT_EQ(chapters->item(0)->text(), QStringLiteral("床版の設計条件"));
  chapters->setCurrentRow(1);
  EXPECT_EQ(window.page(), second);
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_EQ(window.page(), second + 1);
  QTest::keyClick(&window, Qt::Key_PageUp);
  QTest::keyClick(&window, Qt::Key_PageUp);
  EXPECT_EQ(window.page(), second - 1);
  EXPECT_EQ(chapters->currentRow(), 0);
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("次のページ")) button->click();
  }
  EXPECT_EQ(window.page(), second);
  // Clicking the chapter of the page shown goes back to its first page.
  QTest::keyClick(&window, Qt::Key_PageDown);
  ASSERT_EQ(chapters->currentRow(), 1);
  const QRect item = chapters->visualItemRect(chapters->item(1));
  QTest::mouseClick(chapters->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(window.page(), second);
  window.ShowPage(pages + 5);
  EXPECT_EQ(window.counterText(), QStringLiteral("%1 / %1").arg(pages));
  window.ShowPage(pages - 1);
  window.grab().save(QString::fromStdString((kFigshots / "viewer_window_last_page.png").string()));
}

TEST(ViewerWindow, AFolderWithoutChapterFilesSaysSo) {
  App();
  PrintDataFolder f;
  ViewerWindow window(LayOutFolder(f.path()));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.emptyText(), QStringLiteral("表示する帳票がありません"));
  EXPECT_EQ(window.counterText(), QStringLiteral("0 / 0"));
  fs::create_directories(kFigshots);
  window.grab().save(QString::fromStdString((kFigshots / "viewer_window_empty.png").string()));
}

TEST(ViewerWindow, PdfSaveWritesTheChosenFileOrShowsWhyNot) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  ViewerWindow window(LayOutFolder(f.path()));
  const fs::path pdf = f.path() / "saved";  // ".pdf" is added
  window.askPdfFile = [&] { return QString::fromStdString(pdf.string()); };
  QString error;
  window.showError = [&](const QString& text) { error = text; };
  window.SavePdf();
  EXPECT_TRUE(fs::exists(f.path() / "saved.pdf"));
  EXPECT_EQ(error, QString());
  // The status line names the file written.
  EXPECT_EQ(window.statusText(), QStringLiteral("PDFを保存しました: %1 (%2 ページ)")
                                     .arg(QString::fromStdString((f.path() / "saved.pdf").string()))
                                     .arg(window.pageCount()));
  window.askPdfFile = [&] { return QString::fromStdString((f.path() / "no" / "such" / "x.pdf").string()); };
  window.SavePdf();
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(window.statusText(), QString());
  window.askPdfFile = [] { return QString(); };  // cancelled
  error.clear();
  window.SavePdf();
  EXPECT_EQ(error, QString());
}

// ---------------------------------------------------------------- PDF text

bool HasPdfToText() { return Shell("command -v pdftotext > /dev/null 2>&1") == 0; }

// The characters of a UTF-8 text that are radicals or compatibility
// ideographs: forms that share a glyph with a common kanji.
std::string Radicals(const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  std::string found;
  for (const char32_t c : text.toUcs4()) {
    if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF)) found += QString::fromUcs4(&c, 1).toStdString();
  }
  return found;
}

// The text a PDF reader extracts holds exactly the characters printed: kanji
// whose glyph the font also gives to a radical or a compatibility ideograph
// come back as themselves.
TEST(ViewerPdf, TextLayerHoldsTheCharactersPrinted) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  App();
  PrintDataFolder f;
  // Lines without blanks: a reader's layout analysis may take a blank for a
  // column gap.
  const std::vector<std::string> printed = {"支点部の長さ一力金門高見言長", "杭頭曲げモーメント12.345kN・m"};
  f.Write("T.PFM", {"T.PFM", "2", printed[0], printed[1]});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM"});
  Report report = LayOutFolder(f.path());
  const fs::path pdf = f.path() / "text.pdf";
  ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string())));
  ASSERT_EQ(Shell("pdftotext -layout -f 1 -l 1 '" + pdf.string() + "' '" + (f.path() / "text.txt").string() + "'"),
            0);
  const std::string text = ReadText(f.path() / "text.txt");
  for (const std::string& line : printed) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(Radicals(text), "");
}

bool HasPdfToHtml() { return Shell("command -v pdftohtml > /dev/null 2>&1") == 0; }

// The outline is the report's table of contents: the numbered headings as
// printed, nested by their level, each opening the page it is printed on;
// a chapter file without a numbered heading (the check list) is listed by
// its title.
TEST(ViewerPdf, TheNumberedHeadingsBecomeTheOutline) {
  if (!HasPdfToHtml()) GTEST_SKIP() << "pdftohtml is not installed";
  App();
  PrintDataFolder f;
  f.Lines("T.PFM", 40);
  f.Chapter("WDX_00A.PDT", {"$0  T.PFM"}, "入力データ　 ");
  f.Chapter("WDX_01A.PDT", {"$M0 床版の検討", "$M1 床版－終局限界状態設計法  ", "$0  T.PFM", "$N1 図", "$0  T.PFM",
                            "$M2 曲げ", "$0  T.PFM"},
            "床版－限界状態設計法");
  f.Chapter("WDX_02A.PDT", {"$M1 床版－使用限界状態設計法", "$0  T.PFM"}, "床版－使用");
  f.Chapter("WDX_03B.PDT", {"$M0 梁の検討", "$M2 支点部", "$0  T.PFM"}, "梁の検討");
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  ASSERT_EQ(report.PageCount(), 6);
  const fs::path pdf = f.path() / "outline.pdf";
  ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string())));
  EXPECT_EQ(testing::PdfOutline(pdf), (std::vector<std::string>{"0 1 入力データ", "0 2 1. 床版の検討",
                                                       "1 2 1-1. 床版－終局限界状態設計法", "2 4 1-1-1. 曲げ",
                                                       "1 5 1-2. 床版－使用限界状態設計法", "0 6 2. 梁の検討",
                                                       "1 6 2-0-1. 支点部"}));
}

// The sample's pages through the program, as PNG for the eye: the slab table
// run over two pages under its head, the plan figure, the formula brackets in
// the blanks of their lines, the load tables kept case by case.
TEST(ViewerProgram, WritesEveryPageOfTheSampleAsPdf) {
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  Report report = LayOutFolder(f.path());
  const fs::path pdf = f.path() / "sample.pdf";
  const std::string run = "cd '" + f.path().string() + "' && " + RuntimeFolder(f) + "'" + kViewer.string() +
                          "' /NotEdit /PDTOPEN --pdf sample.pdf 2> err.txt";
  EXPECT_EQ(Shell(run), 0);
  EXPECT_EQ(ReadText(f.path() / "err.txt"), "");
  EXPECT_EQ(PdfPages(pdf), report.PageCount());
  fs::create_directories(kFigshots);
  EXPECT_EQ(Shell("pdftoppm -r 80 -png '" + pdf.string() + "' '" + (kFigshots / "viewer_sample").string() + "'"), 0);
}

TEST(ViewerProgram, ExitCodesTellNothingToShowAndWarnings) {
  PrintDataFolder empty;
  const std::string env = RuntimeFolder(empty);
  EXPECT_EQ(Shell(env + "'" + kViewer.string() + "' --pdf '" + (empty.path() / "x.pdf").string() + "' '" +
                  empty.path().string() + "' 2> '" + (empty.path() / "err.txt").string() + "'"),
            1);
  EXPECT_FALSE(fs::exists(empty.path() / "x.pdf"));
  EXPECT_NE(ReadText(empty.path() / "err.txt").find("表示する帳票がありません"), std::string::npos);

  PrintDataFolder f;
  f.Write("T.PFM", {"T.PFM", "1", "$00^^"});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM", "00  v", "$Q", "$0  NONE.PFM"});
  EXPECT_EQ(Shell(env + "'" + kViewer.string() + "' --pdf '" + (f.path() / "x.pdf").string() + "' '" +
                  f.path().string() + "' 2> '" + (f.path() / "err.txt").string() + "'"),
            2);
  EXPECT_TRUE(fs::exists(f.path() / "x.pdf"));
  EXPECT_EQ(ReadText(f.path() / "err.txt"),
            "WDX_01A.PDT:5: unknown command: $Q\nWDX_01A.PDT:6: missing template NONE.PFM\n");
}

// Qt's standard buttons (the PDF save dialog's, the message boxes') read in
// Japanese once the program has set up its texts.
TEST(ViewerWindow, QtStandardButtonsAreJapanese) {
  App();
  ASSERT_TRUE(platform::InstallJapaneseQtTexts());
  QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_TRUE(buttons.button(QDialogButtonBox::Save)->text().startsWith(QStringLiteral("保存")))
      << buttons.button(QDialogButtonBox::Save)->text().toStdString();
  EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")))
      << buttons.button(QDialogButtonBox::Cancel)->text().toStdString();
}

}  // namespace
}  // namespace dravik::viewer

// The window and the PDF of a hand-written report that uses every line kind,
// offscreen: the window's controls, its picture and the PDF's pages as PNG
// in figshots/, and the program's exit codes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// Where a widget stands in its window.
QRect InWindow(const QWidget* widget, const QWidget* window) {
  return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// The sheet's rectangle in the viewport of the area it scrolls in.
QRectF SheetInViewport(const PageView* view) { return view->Sheet().translated(QPointF(view->pos())); }

// A window made small keeps its buttons in their bar above the page, never
// over it: those the bar has no room for wait behind its extension button,
// and the page scrolls in the room left, down to its foot.
TEST(ViewerWindow, ASmallWindowKeepsItsButtonsOffThePageWhichScrolls) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  ViewerWindow window(LayOutFolder(f.path()));
  window.resize(360, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_LE(window.width(), 360);
  EXPECT_LE(window.height(), 300);
  auto* area = window.findChild<QScrollArea*>();
  // The page view is the area's widget (a class without a meta-object of
  // its own: findChild would take any widget for it).
  auto* view = area ? static_cast<PageView*>(area->widget()) : nullptr;
  ASSERT_NE(area, nullptr);
  ASSERT_NE(view, nullptr);
  const QRect page = InWindow(area->viewport(), &window);
  EXPECT_GE(page.width(), 100);
  EXPECT_GE(page.height(), 100);
  int shown = 0;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || (!qobject_cast<const QAbstractButton*>(control) &&
                                           !qobject_cast<const QLabel*>(control))) {
      continue;
    }
    if (area->isAncestorOf(control)) continue;
    const QRect at = InWindow(control, &window);
    EXPECT_FALSE(at.intersects(page)) << qPrintable(control->objectName()) << " "
                                      << qPrintable(control->property("text").toString());
    EXPECT_TRUE(window.rect().contains(at)) << qPrintable(control->property("text").toString());
    ++shown;
  }
  EXPECT_GE(shown, 3);
  auto* more = window.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->isVisibleTo(&window));
  // Fitted to the width of the room left; zoomed in, it scrolls to its
  // lower right corner.
  EXPECT_EQ(window.fit(), ViewerWindow::Fit::Width);
  EXPECT_NEAR(SheetInViewport(view).width(), area->viewport()->width() - 2 * PageView::kMargin, 1.5);
  fs::create_directories(kFigshots);
  EXPECT_TRUE(window.grab().save(QString::fromStdString((kFigshots / "viewer_window_small.png").string())));
  window.ZoomIn();
  window.ZoomIn();
  QApplication::processEvents();
  ASSERT_GT(SheetInViewport(view).width(), area->viewport()->width());
  ASSERT_GT(SheetInViewport(view).height(), area->viewport()->height());
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  EXPECT_NEAR(SheetInViewport(view).right() + PageView::kMargin, area->viewport()->width(), 1.5);
  EXPECT_NEAR(SheetInViewport(view).bottom() + PageView::kMargin, area->viewport()->height(), 1.5);
  EXPECT_TRUE(window.grab().save(QString::fromStdString((kFigshots / "viewer_window_small_zoomed.png").string())));
}

// The page opens fitted to its area's width and zooms as a document reader
// does: Ctrl++ and Ctrl+- (and the buttons 拡大 and 縮小) step through the
// zoom steps, Ctrl with the wheel too, keeping the point under the pointer
// where it is; Ctrl+0 fits the width again and ページ全体 the whole sheet,
// each fitted again when the window changes size; a zoom step is kept.
TEST(ViewerWindow, ZoomsByKeysWheelAndButtonsAndFitsTheWidthOrThePage) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  ViewerWindow window(LayOutFolder(f.path()));
  window.resize(900, 1000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* area = window.findChild<QScrollArea*>();
  // The page view is the area's widget (a class without a meta-object of
  // its own: findChild would take any widget for it).
  auto* view = area ? static_cast<PageView*>(area->widget()) : nullptr;
  ASSERT_NE(area, nullptr);
  ASSERT_NE(view, nullptr);
  auto button = [&](const QString& text) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
      if (b->text() == text) return b;
    }
    ADD_FAILURE() << text.toStdString();
    return static_cast<QPushButton*>(nullptr);
  };
  // Each check once the scroll bars the zoom asks for are laid out.
  auto fitsWidth = [&] {
    QApplication::processEvents();
    return std::abs(SheetInViewport(view).width() - (area->viewport()->width() - 2 * PageView::kMargin)) < 1.5;
  };
  // 100 % is the sheet as large as on paper at 96 pixels an inch.
  auto percentOfPaper = [&] { return SheetInViewport(view).width() / (210.0 / 25.4 * 96) * 100; };

  EXPECT_EQ(window.fit(), ViewerWindow::Fit::Width);
  EXPECT_TRUE(fitsWidth());
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
  const double fitted = window.zoomPercent();
  EXPECT_NEAR(percentOfPaper(), fitted, 0.3);
  EXPECT_EQ(window.zoomText(), QStringLiteral("%1%").arg(std::lround(fitted)));

  // The steps above and below the fitted zoom (some 86 %).
  ASSERT_GT(fitted, 75);
  ASSERT_LT(fitted, 90);
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_NEAR(window.zoomPercent(), 90, 1e-9);
  EXPECT_EQ(window.fit(), ViewerWindow::Fit::None);
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_NEAR(window.zoomPercent(), 100, 1e-9);
  EXPECT_NEAR(percentOfPaper(), 100, 0.3);
  EXPECT_EQ(window.zoomText(), QStringLiteral("100%"));
  button(QStringLiteral("拡大"))->click();
  EXPECT_NEAR(window.zoomPercent(), 110, 1e-9);
  QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_NEAR(window.zoomPercent(), 90, 1e-9);
  button(QStringLiteral("縮小"))->click();
  EXPECT_NEAR(window.zoomPercent(), 75, 1e-9);
  QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(window.fit(), ViewerWindow::Fit::Width);
  EXPECT_TRUE(fitsWidth());

  // Ctrl with the wheel: two steps in, the point of the sheet under the
  // pointer staying under it; the wheel alone scrolls.
  const QPointF pointer(area->viewport()->width() * 0.3, area->viewport()->height() * 0.6);
  auto sheetPoint = [&] {
    const QRectF sheet = SheetInViewport(view);
    return QPointF((pointer.x() - sheet.left()) / sheet.width(), (pointer.y() - sheet.top()) / sheet.height());
  };
  const QPointF before = sheetPoint();
  auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(pointer, area->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &event);
  };
  wheel(240, Qt::ControlModifier);
  EXPECT_NEAR(window.zoomPercent(), 100, 1e-9);
  const QPointF after = sheetPoint();
  const QRectF sheet = SheetInViewport(view);
  EXPECT_NEAR((after.x() - before.x()) * sheet.width(), 0, 1.0);
  EXPECT_NEAR((after.y() - before.y()) * sheet.height(), 0, 1.0);
  fs::create_directories(kFigshots);
  EXPECT_TRUE(window.grab().save(QString::fromStdString((kFigshots / "viewer_window_zoomed.png").string())));
  const int scrolled = area->verticalScrollBar()->value();
  wheel(-120, Qt::NoModifier);
  EXPECT_GT(area->verticalScrollBar()->value(), scrolled);
  EXPECT_NEAR(window.zoomPercent(), 100, 1e-9);

  // A zoom step stays as the window changes size; a fit is made again.
  window.resize(700, 800);
  QApplication::processEvents();
  EXPECT_NEAR(window.zoomPercent(), 100, 1e-9);
  button(QStringLiteral("ページ全体"))->click();
  EXPECT_EQ(window.fit(), ViewerWindow::Fit::Page);
  auto wholeSheetShown = [&] {
    QApplication::processEvents();
    return QRectF(area->viewport()->rect()).contains(SheetInViewport(view)) &&
           area->verticalScrollBar()->maximum() == 0 && area->horizontalScrollBar()->maximum() == 0;
  };
  EXPECT_TRUE(wholeSheetShown());
  window.resize(1000, 700);
  QApplication::processEvents();
  EXPECT_TRUE(wholeSheetShown());
  button(QStringLiteral("幅に合わせる"))->click();
  EXPECT_TRUE(fitsWidth());
  window.resize(800, 900);
  QApplication::processEvents();
  EXPECT_TRUE(fitsWidth());
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
}

// The window opens 1280 × 1000 where the screen has the room, its page
// fitted to the width: a figure's texts, 70 units high (2.8 mm on paper),
// stand 12 pixels high or more, and the page's body text 18.
TEST(ViewerWindow, AtItsOpeningSizeAFiguresTextsAreLegible) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  ViewerWindow window(LayOutFolder(f.path()));
  window.resize(1280, 1000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  auto* area = window.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  const auto* view = static_cast<const PageView*>(area->widget());
  EXPECT_EQ(window.fit(), ViewerWindow::Fit::Width);
  EXPECT_GE(view->scale() * 70, 12.0);
  EXPECT_GE(view->scale() * kLineHeight, 18.0);
  fs::create_directories(kFigshots);
  EXPECT_TRUE(window.grab().save(QString::fromStdString((kFigshots / "viewer_window_opening_size.png").string())));
}

// Another page is shown from its top, at the zoom of the page before.
TEST(ViewerWindow, AnotherPageShowsFromItsTopAtTheSameZoom) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  ViewerWindow window(LayOutFolder(f.path()));
  window.resize(900, 700);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* area = window.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  window.ZoomIn();
  const double zoom = window.zoomPercent();
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
  ASSERT_GT(area->verticalScrollBar()->value(), 0);
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_EQ(window.page(), 1);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  EXPECT_NEAR(window.zoomPercent(), zoom, 1e-9);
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

// A table of contents its temporary file does not take (a full temporary
// folder, /dev/full standing in for it) writes no PDF: PDF保存 says why, the
// file chosen is not made, and an earlier PDF of that name stays as it was.
std::FILE* FullTemporaryFile() { return std::fopen("/dev/full", "w+b"); }

TEST(ViewerWindow, PdfSaveSaysSoWhenTheTableOfContentsIsNotKeptWhole) {
  App();
  PrintDataFolder f;
  testing::WriteSampleReport(f);
  const fs::path earlier = f.path() / "earlier.pdf";
  std::ofstream(earlier) << "an earlier PDF";
  const ContentsFile::Opener before = ContentsFile::SetOpener(FullTemporaryFile);
  ViewerWindow window(LayOutFolder(f.path()));
  ContentsFile::SetOpener(before);
  QString error;
  window.showError = [&](const QString& text) { error = text; };
  for (const fs::path& pdf : {f.path() / "saved.pdf", earlier}) {
    error.clear();
    window.askPdfFile = [&] { return QString::fromStdString(pdf.string()); };
    window.SavePdf();
    EXPECT_TRUE(error.contains(QStringLiteral("the table of contents"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
    EXPECT_EQ(window.statusText(), QString());
  }
  EXPECT_FALSE(fs::exists(f.path() / "saved.pdf"));
  std::ifstream in(earlier);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier PDF");
  // No temporary file is left beside the target.
  for (const auto& entry : fs::directory_iterator(f.path()))
    EXPECT_EQ(entry.path().filename().string().find(".dravik-tmp."), std::string::npos) << entry.path();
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

// Sub- and superscripts read as part of their word and line in the text a
// reader extracts: with its layout analysis each printed line is one line
// of the text, a raised "3" of "(kg/m3)" on the line of its unit and not on
// one of its own (lines of the check list, where a reader took the "3" of
// the second unit for a line between the two); without it, the words are
// the words printed ("Clim", not "Cl i m").
TEST(ViewerPdf, ScriptsReadInTheirWordAndLine) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  App();
  PrintDataFolder f;
  struct Case {
    std::string markup, read;  // as printed, and its words as read
  };
  const std::vector<Case> cases = {
      {"         上側     0.0035              下側     0.0035", "上側 0.0035 下側 0.0035"},
      {"    ◇ コンクリートの乾燥収縮及びクリープによるひび割れを考慮するための係数",
       "◇ コンクリートの乾燥収縮及びクリープによるひび割れを考慮するための係数"},
      {"         床版  0.0001500              梁     0.0001500", "床版 0.0001500 梁 0.0001500"},
      {"    ◇ 塩化物イオン濃度の検討          しない", "◇ 塩化物イオン濃度の検討 しない"},
      {"          C$Slim$Z     1.200 (kg/m$U3$Z)      D$Sk$Z          0.1 (cm$U2$Z/年)",
       "Clim 1.200 (kg/m3) Dk 0.1 (cm2/年)"},
      {"          C$S0$Z      13.000 (kg/m$U3$Z)      D$S0$Z        200.0 (cm$U2$Z/年)",
       "C0 13.000 (kg/m3) D0 200.0 (cm2/年)"},
      {"f'$Sck$Z=24.0(N/mm$U2$Z)E$Sc$Z=25.0(kN/mm$U2$Z)", "f'ck=24.0(N/mm2)Ec=25.0(kN/mm2)"},
      {"  fpcd : 0.20(f'$Scd$Z)$U1/2$Z", "fpcd : 0.20(f'cd)1/2"},
  };
  std::vector<std::string> lines = {"T.PFM", std::to_string(cases.size())};
  for (const Case& c : cases) lines.push_back(c.markup);
  f.Write("T.PFM", lines);
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const fs::path pdf = f.path() / "scripts.pdf";
  ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string())));
  auto extract = [&](const std::string& options) {
    const fs::path txt = f.path() / "scripts.txt";
    EXPECT_EQ(Shell("pdftotext " + options + " -f 1 -l 1 '" + pdf.string() + "' '" + txt.string() + "'"), 0);
    return ReadText(txt);
  };
  auto words = [](const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string word; in >> word;) found.push_back(word);
    return found;
  };

  // The lines, blanks aside: the run header, the cases in order, the page
  // number.
  const std::string layout = extract("-layout");
  std::vector<std::string> read;
  std::istringstream in(layout);
  for (std::string line; std::getline(in, line);) {
    std::string squeezed;
    for (const std::string& w : words(line)) squeezed += w;
    if (!squeezed.empty()) read.push_back(squeezed);
  }
  std::vector<std::string> expected = {"TESTJOB26/12/1320:25"};
  for (const Case& c : cases) {
    std::string squeezed;
    for (const std::string& w : words(c.read)) squeezed += w;
    expected.push_back(squeezed);
  }
  expected.push_back("-1-");
  EXPECT_EQ(read, expected) << layout;

  // The words, in any order.
  const std::string plain = extract("");
  std::vector<std::string> got = words(plain), printed = words("TESTJOB 26/12/13 20:25 - 1 -");
  for (const Case& c : cases)
    for (const std::string& w : words(c.read)) printed.push_back(w);
  std::sort(got.begin(), got.end());
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(got, printed) << plain;
}

// A Greek letter (double-byte, two columns, where the font's glyph is half
// an em wide) reads in one word with its subscript and what follows it, in
// the text a reader extracts with and without its layout analysis: "σse",
// not "σ se" (a glyph centred in its slot by moving the pen left a gap a
// reader took for a blank). The blanks printed stay blanks.
TEST(ViewerPdf, GreekLettersReadInTheirWord) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  App();
  PrintDataFolder f;
  struct Case {
    std::string markup, read;  // as printed, and its words as read
  };
  const std::vector<Case> cases = {
      {"  σ$Sse$Z=120.5(N/mm$U2$Z)  γ$Scl$Z=1.10  β$Sd$Z=0.941", "σse=120.5(N/mm2) γcl=1.10 βd=0.941"},
      {"  σ$Sc$Z/σ$Sca$Z  γ$Si$Z・M$Sd$Z/M$Sud$Z  τ$Sa$Z", "σc/σca γi・Md/Mud τa"},
      {"  4γ$Sb$Zγ$Si$ZMd  ε'$Scu$Z  2×3  φ13", "4γbγiMd ε'cu 2×3 φ13"},
      {"  σ    γ  β", "σ γ β"},
  };
  std::vector<std::string> lines = {"T.PFM", std::to_string(cases.size())};
  for (const Case& c : cases) lines.push_back(c.markup);
  f.Write("T.PFM", lines);
  f.Write("U.PFM", {"U.PFM", "1,3,0,0", "12,12,12", "2,2,2", "σ$Sse$Z,γ$Scl$Z=1.0,β$Sd$Z", "1111,1111,1111"});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM", "$0  U.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const fs::path pdf = f.path() / "greek.pdf";
  ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string())));
  auto words = [&](const std::string& options) {
    const fs::path txt = f.path() / "greek.txt";
    EXPECT_EQ(Shell("pdftotext " + options + " -f 1 -l 1 '" + pdf.string() + "' '" + txt.string() + "'"), 0);
    std::vector<std::string> found;
    std::istringstream in(ReadText(txt));
    for (std::string word; in >> word;) found.push_back(word);
    std::sort(found.begin(), found.end());
    return found;
  };
  std::vector<std::string> printed;
  std::istringstream in("TESTJOB 26/12/13 20:25 - 1 - σse γcl=1.0 βd");
  for (std::string word; in >> word;) printed.push_back(word);
  for (const Case& c : cases) {
    std::istringstream read(c.read);
    for (std::string word; read >> word;) printed.push_back(word);
  }
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(words("-layout"), printed);
  EXPECT_EQ(words(""), printed);
}

// The ink of a rendered page inside a box of pixels: how much (in pixels
// of full black) and its centre, in pixels from the sheet's top-left corner.
struct PdfInk {
  double mass = 0, x = 0, y = 0;
};
PdfInk PdfInkIn(const QImage& image, int left, int top, int right, int bottom) {
  PdfInk ink;
  for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
    for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x) {
      const double dark = (255 - qGray(image.pixel(x, y))) / 255.0;
      ink.mass += dark;
      ink.x += dark * (x + 0.5);
      ink.y += dark * (y + 0.5);
    }
  if (ink.mass > 0) ink.x /= ink.mass, ink.y /= ink.mass;
  return ink;
}

// The PDF prints a sub- or superscript as the screen draws it: the glyph of
// the normal character at 0.6 of its size, centred in its column, its
// baseline 0.022 of the run's height above the foot of the run (lowered) or
// 0.492 above it (raised) where a normal glyph's stands at 0.12 (the em box
// reaches 0.12 below the baseline; a raised em box's top stands 0.02 of the
// height above the run, a lowered one's foot 0.05 below). So each scripted
// "3" is the normal "3" before it scaled by 0.6 about their baselines and
// slots: its ink 0.36 as much, its centre where the scaling takes the
// normal one's; in a text line and in a table cell 0.84 high.
TEST(ViewerPdf, ScriptsArePrintedSmallerAndRaisedOrLowered) {
  if (Shell("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  App();
  PrintDataFolder f;
  f.Write("U.PFM", {"U.PFM", "1,2,0,0", "4,4", "2,2", "3$U3$Z,3$S3$Z", "0000,0000"});
  f.Write("T.PFM", {"T.PFM", "3", "", "3$U3$Z 3$S3$Z", ""});
  f.Chapter("WDX_01A.PDT", {"$0  U.PFM", "$0  T.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const fs::path pdf = f.path() / "scripts.pdf";
  ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string())));
  constexpr int kDpi = 600;
  // The top of the sheet, down to below the table.
  ASSERT_EQ(Shell("pdftoppm -r " + std::to_string(kDpi) + " -gray -singlefile -f 1 -l 1 -x 0 -y 0 -W 5000 -H 1500 '" +
                  pdf.string() + "' '" + (f.path() / "scripts").string() + "'"),
            0);
  const QImage page((f.path() / "scripts.pgm").string().c_str());
  ASSERT_FALSE(page.isNull());
  const double pixels = kMillimetresPerUnit / 25.4 * kDpi;  // per figure unit
  auto px = [&](double x) { return (kBodyLeft + x) * pixels; };
  auto py = [&](double y) { return (kBodyTop + y) * pixels; };

  // Each glyph "3" drawn: its slot and its run.
  struct Slot {
    double left = 0, width = 0;
    PageText run;
  };
  std::vector<Slot> normal, scripted;
  for (const PageText& t : testing::Record(report, 0).texts) {
    double x = t.x;
    for (const Glyph& g : t.glyphs) {
      const double width = g.columns * t.charWidth / 2;
      if (g.utf8 == "3") (t.script == Script::Normal ? normal : scripted).push_back({x, width, t});
      x += width;
    }
  }
  ASSERT_EQ(scripted.size(), 4u);
  auto baseline = [](const PageText& t) {
    if (t.script == Script::Super) return t.y - 0.492 * t.charHeight;
    if (t.script == Script::Sub) return t.y - 0.022 * t.charHeight;
    return t.y - 0.12 * t.charHeight;
  };
  // The ink of a glyph: its slot, from above its line to below it.
  auto inkOf = [&](const Slot& s) {
    return PdfInkIn(page, static_cast<int>(px(s.left)), static_cast<int>(py(s.run.y - 1.1 * s.run.charHeight)),
                    static_cast<int>(std::ceil(px(s.left + s.width))),
                    static_cast<int>(std::ceil(py(s.run.y + 0.1 * s.run.charHeight))));
  };
  for (const Slot& s : scripted) {
    // The normal "3" just before it.
    const auto ref = std::find_if(normal.begin(), normal.end(), [&](const Slot& n) {
      return n.run.y == s.run.y && n.run.charHeight == s.run.charHeight && n.left + n.width == s.left;
    });
    ASSERT_NE(ref, normal.end());
    const PdfInk n = inkOf(*ref), got = inkOf(s);
    ASSERT_GT(n.mass, 0);
    const std::string what = std::string(s.run.script == Script::Super ? "raised" : "lowered") + " in a run " +
                             std::to_string(s.run.charHeight) + " high";
    EXPECT_NEAR(got.mass / n.mass, 0.36, 0.03) << what;
    // Within a pixel and a half at 600 dpi (0.06 mm; a glyph's place is
    // rounded to the pixel as it is drawn); a script left on the line's
    // baseline would stand 9 pixels off lowered and 35 raised.
    EXPECT_NEAR(got.x, px(s.left + 0.2 * s.width + 0.6 * (n.x / pixels - kBodyLeft - ref->left)), 1.5) << what;
    EXPECT_NEAR(got.y, py(baseline(s.run) + 0.6 * (n.y / pixels - kBodyTop - baseline(ref->run))), 1.5) << what;
  }
  fs::create_directories(kFigshots);
  EXPECT_EQ(Shell("pdftoppm -r 300 -png -singlefile -f 1 -l 1 -x 0 -y 0 -W 1300 -H 900 '" + pdf.string() + "' '" +
                  (kFigshots / "viewer_pdf_scripts").string() + "'"),
            0);
}

// The PDF's body is the laid-out body on paper, 0.04 mm a unit: two rules
// across the body's full width and height stand 184 mm and 260 mm apart
// (a scale of 0.113 points a unit put them 0.6 mm and 0.9 mm closer).
TEST(ViewerPdf, TheBodyIsFourHundredthsOfAMillimetreAUnit) {
  if (Shell("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  App();
  PrintDataFolder f;
  f.Write("FIG.PZK", {"FIG.PZK", "46 65", "L    0 3000    0 3500 0 3", "L 4600 3000 4600 3500 0 3",
                      "L 2000    0 2500    0 0 3", "L 2000 6500 2500 6500 0 3"});
  f.Chapter("WDX_01A.PDT", {"$1                  FIG.PZK"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const fs::path pdf = f.path() / "body.pdf";
  ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string())));
  constexpr int kDpi = 300;
  ASSERT_EQ(Shell("pdftoppm -r " + std::to_string(kDpi) + " -gray -singlefile -f 1 -l 1 '" + pdf.string() + "' '" +
                  (f.path() / "body").string() + "'"),
            0);
  const QImage page((f.path() / "body.pgm").string().c_str());
  ASSERT_FALSE(page.isNull());
  const double mm = kDpi / 25.4;  // pixels a millimetre
  // Each rule's ink: 40 pixels either side of where it belongs.
  auto at = [&](double xmm, double ymm) {
    const int x = static_cast<int>(xmm * mm), y = static_cast<int>(ymm * mm);
    return PdfInkIn(page, x - 40, y - 40, x + 40, y + 40);
  };
  const double left = kBodyLeft * kMillimetresPerUnit, top = kBodyTop * kMillimetresPerUnit;
  const PdfInk l = at(left, top + 130), r = at(left + 184, top + 130);
  const PdfInk t = at(left + 90, top), b = at(left + 90, top + 260);
  ASSERT_GT(l.mass * r.mass * t.mass * b.mass, 0);
  EXPECT_NEAR((r.x - l.x) / mm, 184.0, 0.1);
  EXPECT_NEAR((b.y - t.y) / mm, 260.0, 0.1);
}

bool HasPdfToHtml() { return Shell("command -v pdftohtml > /dev/null 2>&1") == 0; }

// The outline is the report's table of contents: the numbered headings as
// printed, nested by their level, each opening the page it is printed on;
// a figure page's heading beside them, at the level of the one after it
// where that is deeper than the one before; a chapter file without a
// numbered heading (the check list) is listed by its title.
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
                                                       "1 2 1-1. 床版－終局限界状態設計法", "2 3 図",
                                                       "2 4 1-1-1. 曲げ",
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

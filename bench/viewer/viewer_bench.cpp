// viewer_bench [pages]   (default 200)
// viewer_bench --folders <print-data folder> ...
//
// Writes a report of about `pages` pages into a temporary folder (table runs
// under a running head, text pages with markup and fields, and a full-page
// figure every ten pages), then times its layout, the PDF of every page, and
// the painting of each page into an image of a screen-sized page view: the
// page switch of the window.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "viewer/qt/page_renderer.h"
#include "viewer/qt/viewer_window.h"
#include "viewer/report_layout.h"

namespace fs = std::filesystem;
using namespace dravik;

namespace {

// Text that has no CP932 form becomes a single "?" for the whole string, so a list of lines keeps
// its length.
std::string Sj(const std::string& utf8) { return platform::Utf8ToCp932(utf8).value_or("?"); }

// A failed write is only reported on stderr; the run goes on with whatever files exist.
void Write(const fs::path& path, const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(Sj(line));
  if (!platform::WriteTextLinesBytes(path, lines)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// Processor time: the wall clock says more about the other programs of a
// busy machine than about the viewer.
struct Clock {
  // Taken at construction, so assigning a new Clock() restarts the measurement.
  std::clock_t start = std::clock();
};
double Seconds(const Clock& since) { return static_cast<double>(std::clock() - since.start) / CLOCKS_PER_SEC; }

// The forms and the figure are written first; the chapter written last refers to them by file
// name, so a renamed file must be renamed in its lines too.
void WriteReport(const fs::path& folder, int pages) {
  Write(folder / "HEAD.PFM", {"HEAD.PFM", "2,5,1,0", "12,14,14,14,20", "3,3,3,3,3", "床 版 名,l$Sx$Z,l$Sy$Z,λ,版  形  状",
                              "0013,1013,1013,1013,1003", "3,3,3,3,3", ",(m),(m),,", "0310,1310,1310,1310,1300"});
  Write(folder / "ROW.PFM", {"ROW.PFM", "1,5,1,0", "12,14,14,14,20", "3,1,1,1,3", "$00,$10   ,$11   ,$12   ,$13",
                             "0111,1111,1111,1111,1101", "0311,1311,1311,1311,1301"});
  std::vector<std::string> text = {"TXT.PFM", "20"};
  // The loop adds as many lines as the "20" in the header says; the two change together.
  for (int k = 0; k < 20; ++k) {
    text.push_back("　　β$Sd$Z = $10^^  , β$Sp$Z = $11^^  , f$Spcd$Z = $13^^(N/mm$U2$Z) ──┼── 検討結果 $29^");
  }
  Write(folder / "TXT.PFM", text);
  // The four L lines close a rectangle from (100, 300) to (4000, 6200). A K line is followed by
  // the text that belongs to it.
  std::vector<std::string> figure = {"FIG.PZK   図", "46 65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                                     "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
                                     "K  260 6100  120  120   90 2", "〔断面力図〕"};
  // A connected zigzag inside that rectangle: each segment ends where the next begins. Segment 0
  // runs from (500, 3000) to (510, 3037) and segment 1 starts there; the last ends at x = 3500,
  // and y stays within 3000 to 3899.
  for (int k = 0; k < 300; ++k) {
    char line[80];
    std::snprintf(line, sizeof line, "L %4d %4d %4d %4d 0 2", 500 + 10 * k, 3000 + (k * 37) % 900, 510 + 10 * k,
                  3000 + ((k + 1) * 37) % 900);
    figure.push_back(line);
    // Every 20th segment also gets a label, 15 in all, at y = 2900, outside the range of the
    // zigzag.
    if (k % 20 == 0) {
      std::snprintf(line, sizeof line, "K %4d %4d   70   70   90 2", 500 + 10 * k, 2900);
      figure.push_back(line);
      figure.push_back("123.456");
    }
  }
  Write(folder / "FIG.PZK", figure);

  std::vector<std::string> chapter = {"断面力", "  24   4   3   9   5   7        BENCH"};
  // One block per ten pages, rounded up: 200 pages give 20 blocks, 201 give 21, and 0 or less
  // gives none.
  for (int block = 0; block * 10 < pages; ++block) {
    chapter.push_back("$M0 ブロック " + std::to_string(block + 1));
    chapter.push_back("$0  HEAD.PFM");
    chapter.push_back("$H  HEAD.PFM");
    for (int r = 0; r < 5 * 63; ++r) {
      // The number that leads each value line matches a $ field of ROW.PFM: 00 for $00, 10 for $10
      // and so on.
      chapter.insert(chapter.end(), {"$0  ROW.PFM", "00  S$S" + std::to_string(r + 1) + "$Z", "10   5.000", "11   7.500",
                                     "12   0.667", "13  三辺固定一辺自由版"});
    }
    chapter.push_back("$H  ");
    for (int t = 0; t < 12; ++t) {
      chapter.insert(chapter.end(), {"$0  TXT.PFM", "10  1.118", "11  0.941", "13  0.980", "29  O.K."});
    }
    chapter.push_back("$N1 図");
    chapter.push_back("$1                  FIG.PZK");
  }
  Write(folder / "WDX_01BNC.PDT", chapter);
}

// One run of the program writing a folder's PDF: wall-clock seconds, the
// processor seconds of the process (which a busy machine changes less) and
// its peak resident memory.
struct ProgramRun {
  bool ok = false;
  double seconds = 0;
  double cpuSeconds = 0;
  double peakMb = 0;
};

// Starts the program as a child process, so that its time and memory are counted apart from those
// of the bench.
ProgramRun WritePdfWithProgram(const fs::path& viewer, const fs::path& folder, const fs::path& pdf) {
  ProgramRun run;
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  // The child reaches _exit only when execl fails. _exit skips the exit handlers inherited from
  // the bench, and 127 is a status that counts as failed below.
  if (child == 0) {
    ::execl(viewer.c_str(), viewer.c_str(), "--pdf", pdf.c_str(), folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  // wait4 gives the usage of this one child, so the peak memory of an earlier folder does not
  // carry over. Without a child, or when the wait fails, the result keeps its zeros and ok stays
  // false.
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  // Exit status 2 counts as a finished run like 0; any other status, or an end by a signal, does
  // not.
  run.ok = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2);
  return run;
}

// From the window's construction to its first page painted: wall-clock
// and processor seconds.
double FirstPageSeconds(const fs::path& folder, int* pages, double* cpuSeconds) {
  const Clock cpu;
  const auto begin = std::chrono::steady_clock::now();
  // The layout of the folder runs as the constructor's argument, so both times include it.
  viewer::ViewerWindow window(viewer::LayOutFolder(folder));
  window.show();
  // grab() paints the window at once, without an event loop, so the painting is done before the
  // times are read.
  window.grab();
  *pages = window.pageCount();
  *cpuSeconds = Seconds(cpu);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

int BenchFolders(const fs::path& viewerProgram, const std::vector<fs::path>& folders) {
  std::printf("%-28s %6s %8s %8s %10s %9s %7s %12s %10s\n", "print data", "pages", "PDF s", "pages/s",
              "PDF cpu s", "peak MB", "ratio", "1st page s", "cpu s");
  // The rate that the ratio column is measured against: that of the first folder with a rate above
  // 0. With 50 pages/s there, a later folder at 25 shows 0.50.
  double firstRate = 0;
  int failures = 0;
  for (const fs::path& folder : folders) {
    int pages = 0;
    double firstPageCpu = 0;
    const double firstPage = FirstPageSeconds(folder, &pages, &firstPageCpu);
    // The process id keeps benches running side by side apart. Every folder uses the same name, so
    // the file is removed after each run.
    const fs::path pdf = fs::temp_directory_path() / ("dravik_viewer_bench_" + std::to_string(::getpid()) + ".pdf");
    const ProgramRun run = WritePdfWithProgram(viewerProgram, folder, pdf);
    fs::remove(pdf);
    // A failed folder still gets its row and the rest still run; only the exit code tells of it at
    // the end.
    if (!run.ok) ++failures;
    const double rate = run.seconds > 0 ? pages / run.seconds : 0;
    if (firstRate == 0) firstRate = rate;
    std::printf("%-28s %6d %8.2f %8.1f %10.2f %9.1f %7.2f %12.3f %10.3f%s\n", folder.filename().string().c_str(),
                pages, run.seconds, rate, run.cpuSeconds, run.peakMb, firstRate > 0 ? rate / firstRate : 0.0,
                firstPage, firstPageCpu, run.ok ? "" : "  (the program failed)");
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Must be set before the QApplication is built, which picks its platform then; offscreen needs
  // no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "--folders") {
    std::vector<fs::path> folders(argv + 2, argv + argc);
    // Found from the bench's own location, not the working directory: /b/bench/viewer/viewer_bench
    // leads to /b/program/dravik-viewer.
    const fs::path program = fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() /
                             "program" / "dravik-viewer";
    return BenchFolders(program, folders);
  }
  const int pages = argc > 1 ? std::atoi(argv[1]) : 200;
  const fs::path folder = fs::temp_directory_path() / ("dravik_viewer_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  WriteReport(folder, pages);

  Clock start;
  viewer::Report report = viewer::LayOutFolder(folder);
  const double layout = Seconds(start);
  // Restarted so that the PDF time leaves out the layout.
  start = Clock();
  const Status pdf = viewer::WritePdf(report, QString::fromStdString((folder / "bench.pdf").string()));
  const double writing = Seconds(start);

  // 640 × 905 has the proportions of an A4 sheet (640 · √2 ≈ 905). One image serves all pages, so
  // its allocation is not timed.
  QImage image(640, 905, QImage::Format_ARGB32_Premultiplied);
  double slowest = 0, total = 0;
  for (int k = 0; k < report.PageCount(); ++k) {
    start = Clock();
    QPainter painter(&image);
    viewer::RenderPage(painter, QRectF(0, 0, image.width(), image.height()), report.DrawPage(k));
    // Ended before the clock is read, so that the painter's finishing work counts for this page.
    painter.end();
    const double s = Seconds(start);
    slowest = std::max(slowest, s);
    total += s;
  }
  std::printf("pages %d, warnings %zu\n", report.PageCount(), report.warnings.size());
  std::printf("processor time: layout %.3f s, PDF %.3f s%s\n", layout, writing, pdf ? "" : " (failed)");
  std::printf("one page on screen (drawn and painted): %.1f ms on average, %.1f ms at most\n",
              1000 * total / report.PageCount(), 1000 * slowest);
  // Takes the generated report and bench.pdf with it; the exit code then depends on the PDF alone.
  fs::remove_all(folder);
  return pdf ? 0 : 1;
}

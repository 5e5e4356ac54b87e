// The print data the calculation chain leaves, through the viewer: for the
// template as a new project and every example project, the whole chain runs
// in a fresh copy of the program folder, then the report program, then
// `dravik-viewer --pdf`. Every chapter file present is laid out (the input
// check list of the builder among them) with exit code 0 and no warning, the
// PDF holds every page, no text touches a table rule, and the pages of the
// first two projects go to figshots/ as PNG.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/project_chain_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"
#include "viewer/report_layout.h"
#include "viewer_test_kit.h"

namespace dravik::viewer {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::FixedClock;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;
const fs::path kFigshots = DRAVIK_FIGSHOTS_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PrintChain : public ::testing::TestWithParam<ShippedProject> {
 protected:
  PrintChain() {
    folder_ = fs::temp_directory_path() / ("dravik_viewer_chain_" + GetParam().name + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "runtime");
    fs::permissions(folder_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  }
  ~PrintChain() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_P(PrintChain, ViewerRendersEveryChapterWithoutAWarning) {
  std::ostringstream progress;
  const auto run = kelvane::RunCalculationHeadless(kProgramFolder, folder_ / "program", GetParam().path, progress,
                                                   FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  const fs::path program = run->programFolder;
  const std::string env = "XDG_RUNTIME_DIR='" + (folder_ / "runtime").string() + "' ";

  // The report program, as the print run starts it; while its chapters are
  // being built it may end with its own failure report, and the viewer
  // shows what there is.
  const int report = Shell("cd '" + program.string() + "' && ./mirolet > mirolet.out 2> mirolet.err");
  EXPECT_TRUE(report == 0 || report == 1) << report;
  if (report != 0) std::cout << "mirolet: " << ReadText(program / "mirolet.err");

  std::vector<std::string> chapters;
  for (const auto& entry : fs::directory_iterator(program)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WDX_", 0) == 0 && name.size() > 8 && name.substr(name.size() - 4) == ".PDT") chapters.push_back(name);
  }
  std::sort(chapters.begin(), chapters.end());
  ASSERT_FALSE(chapters.empty());
  EXPECT_NE(std::find(chapters.begin(), chapters.end(), "WDX_00CHK.PDT"), chapters.end());

  const int viewer = Shell("cd '" + program.string() + "' && " + env + "'" + (program / "dravik-viewer").string() +
                           "' /NotEdit /PDTOPEN --pdf report.pdf 2> viewer.err");
  EXPECT_EQ(viewer, 0);
  EXPECT_EQ(ReadText(program / "viewer.err"), "");

  // Every chapter present has its pages, and the PDF holds them all.
  Report layout = LayOutFolder(program);
  ASSERT_EQ(layout.chapters.size(), chapters.size());
  for (std::size_t k = 0; k < chapters.size(); ++k) {
    EXPECT_EQ(layout.chapters[k].fileName, chapters[k]);
    const int end = k + 1 < chapters.size() ? layout.chapters[k + 1].firstPage : layout.PageCount();
    EXPECT_GT(end, layout.chapters[k].firstPage) << chapters[k];
  }
  // No text on any page touches a table rule.
  for (int page = 0; page < layout.PageCount(); ++page) {
    EXPECT_EQ(testing::TextsOnRules(testing::Record(layout, page)), std::vector<std::string>{}) << "page " << page + 1;
  }
  ASSERT_EQ(Shell("pdfinfo '" + (program / "report.pdf").string() + "' > '" + (program / "pdfinfo.txt").string() + "'"), 0);
  std::istringstream info(ReadText(program / "pdfinfo.txt"));
  int pages = -1;
  for (std::string line; std::getline(info, line);) {
    if (line.rfind("Pages:", 0) == 0) pages = std::stoi(line.substr(6));
  }
  EXPECT_EQ(pages, layout.PageCount());

  // The outline is the report's table of contents: every numbered heading
  // as printed, nested, at its page; the check list by its title.
  const std::vector<std::string> outline = testing::PdfOutline(program / "report.pdf");
  EXPECT_EQ(outline, testing::ContentsLines(layout));
  ASSERT_FALSE(outline.empty());
  EXPECT_EQ(outline.front(), "0 1 入力データチェックリスト");
  // Every heading of the print data is its entry, at the page its item
  // starts on.
  testing::ExpectOutlineFollowsHeadings(program, layout);

  // The text layer of the check list reads line by line as it is printed,
  // page by page: each printed line, blanks aside, is one line of
  // pdftotext's layout, in order (glyph boxes of the printed size keep
  // neighbouring lines apart; sub- and superscripts are set on their line's
  // baseline, so that a raised "3" of "(kg/m3)" is not a line of its own).
  auto squeezed = [](const std::string& line) {
    std::string out;
    for (char c : line)
      if (c != ' ' && c != '\f' && c != '\r') out += c;
    // The double-byte blank.
    for (std::size_t at; (at = out.find("\u3000")) != std::string::npos;) out.erase(at, 3);
    return out;
  };
  const auto checkList = std::find_if(layout.chapters.begin(), layout.chapters.end(),
                                      [](const auto& c) { return c.fileName == "WDX_00CHK.PDT"; });
  ASSERT_NE(checkList, layout.chapters.end());
  const int checkListEnd =
      checkList + 1 != layout.chapters.end() ? (checkList + 1)->firstPage : layout.PageCount();
  for (int page = checkList->firstPage; page < checkListEnd; ++page) {
    const std::string number = std::to_string(page + 1);
    const fs::path text = program / ("page" + number + ".txt");
    ASSERT_EQ(Shell("pdftotext -layout -f " + number + " -l " + number + " '" + (program / "report.pdf").string() +
                    "' '" + text.string() + "'"),
              0);
    std::vector<std::string> read;
    std::istringstream in(ReadText(text));
    for (std::string line; std::getline(in, line);)
      if (!squeezed(line).empty()) read.push_back(squeezed(line));
    const testing::RecordingPainter drawn = testing::Record(layout, page);
    std::vector<std::string> printed;
    for (int line = 0; line < kBodyLines; ++line)
      if (!squeezed(drawn.LineText(line)).empty()) printed.push_back(squeezed(drawn.LineText(line)));
    ASSERT_GE(read.size(), printed.size() + 2) << "page " << number;  // the run header above, the page number below
    EXPECT_EQ(std::vector<std::string>(read.begin() + 1, read.begin() + 1 + static_cast<long>(printed.size())), printed)
        << "page " << number;
  }

  const std::vector<ShippedProject> projects = ShippedProjects();
  if (GetParam().name == projects.at(0).name || (projects.size() > 1 && GetParam().name == projects[1].name)) {
    fs::create_directories(kFigshots);
    EXPECT_EQ(Shell("pdftoppm -r 80 -png '" + (program / "report.pdf").string() + "' '" +
                    (kFigshots / ("viewer_report_" + GetParam().name)).string() + "'"),
              0);
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, PrintChain, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// The pages of the chapter files whose names begin with `prefix`.
std::vector<int> ChapterPages(const Report& layout, const std::string& prefix) {
  std::vector<int> pages;
  for (std::size_t k = 0; k < layout.chapters.size(); ++k) {
    if (layout.chapters[k].fileName.rfind(prefix, 0) != 0) continue;
    const int end = k + 1 < layout.chapters.size() ? layout.chapters[k + 1].firstPage : layout.PageCount();
    for (int page = layout.chapters[k].firstPage; page < end; ++page) pages.push_back(page);
  }
  return pages;
}

// A moving-load list named as continued ("（続き）" after its title, in the
// head above the page) runs on to that page from the one before: the page
// does not hold the list's own heading, where it begins.
void ExpectContinuedListsOnlyWhereTheyRunOn(Report& layout) {
  const std::string continued = "（続き）";
  int named = 0;
  for (const char* chapter : {"WDX_06TKM", "WDX_06TKS"}) {
    for (int page : ChapterPages(layout, chapter)) {
      const testing::RecordingPainter drawn = testing::Record(layout, page);
      std::string title;
      for (int line = 0; line < kBodyLines && title.empty(); ++line) {
        const std::string text = drawn.LineText(line);
        const std::size_t at = text.find(continued);
        if (at == std::string::npos) continue;
        const std::size_t begin = text.find_first_not_of(' ');
        title = text.substr(begin, at - begin);
      }
      if (title.empty()) continue;
      ++named;
      for (int line = 0; line < kBodyLines; ++line) {
        const std::string text = drawn.LineText(line);
        if (text.find(continued) != std::string::npos) continue;
        EXPECT_EQ(text.find(title), std::string::npos)
            << "page " << page + 1 << " names " << title << " as continued and begins it: " << text;
      }
    }
  }
  EXPECT_GT(named, 0) << "no list runs on to a second page";
}

// The slab check chapter and the results list: every note below a table
// ("※ …") stands on the page of its table, never at the top of a page.
void ExpectNotesBesideTheirTables(Report& layout) {
  int notes = 0;
  for (const char* chapter : {"WDX_04", "WDX_90RLT"}) {
    for (int page : ChapterPages(layout, chapter)) {
      const testing::RecordingPainter drawn = testing::Record(layout, page);
      bool first = true;
      for (int line = 0; line < kBodyLines; ++line) {
        const std::string text = drawn.LineText(line);
        if (text.empty()) continue;
        const bool note = text.find_first_not_of(' ') == text.find("※");
        notes += note ? 1 : 0;
        EXPECT_FALSE(first && note) << "page " << page + 1 << " begins with a note: " << text;
        first = false;
      }
    }
  }
  EXPECT_GT(notes, 0);
}

// The template with its forklift and D16 stirrups at 100 mm in the slab:
// Vd/Vcd above 0.70 in every panel, so that σwd decides and the tables
// carry notes of the ratio and σwd, wider than the page on one line; one of
// them fell to the top of a page, away from its table. The report prints
// without a warning of the viewer, every note within the page and on the
// page of its table.
TEST(PrintChainSlabStirrups, NotesFitThePageAndStayWithTheirTables) {
  const fs::path folder = fs::temp_directory_path() / ("dravik_viewer_stirrups_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "runtime");
  fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  kelvane::InputData pier = tools::NewFileTemplate();
  pier.MovingLoadCount = 2;
  pier.MovingLoads.push_back(tools::Forklift());
  pier.superstructure.ShearBars[0] = {4, 100.0, 90.0, 1};  // D16 at 100 mm
  tools::Complete(pier);
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(kelvane::testing::RunChainOnData(pier, folder / "stirrups.qdm", folder / "run", run));
  const fs::path program = run.programFolder;
  EXPECT_EQ(Shell("cd '" + program.string() + "' && ./mirolet > mirolet.out 2> mirolet.err"), 0)
      << ReadText(program / "mirolet.err");
  const std::string env = "XDG_RUNTIME_DIR='" + (folder / "runtime").string() + "' ";
  EXPECT_EQ(Shell("cd '" + program.string() + "' && " + env + "'" + (program / "dravik-viewer").string() +
                  "' --pdf report.pdf . 2> viewer.err"),
            0);
  EXPECT_EQ(ReadText(program / "viewer.err"), "");
  // The print-data check judges the widths apart from the viewer.
  EXPECT_EQ(Shell("'" + std::string(DRAVIK_PDTLINT) + "' '" + program.string() + "' > '" +
                  (program / "pdtlint.out").string() + "'"),
            0)
      << ReadText(program / "pdtlint.out");
  Report layout = LayOutFolder(program);
  ExpectNotesBesideTheirTables(layout);
  fs::create_directories(kFigshots);
  for (int page : ChapterPages(layout, "WDX_042GK")) {
    const testing::RecordingPainter drawn = testing::Record(layout, page);
    bool notes = false;
    for (int line = 0; line < kBodyLines && !notes; ++line) notes = drawn.LineText(line).find("※") != std::string::npos;
    if (!notes) continue;
    const std::string number = std::to_string(page + 1);
    EXPECT_EQ(Shell("pdftoppm -r 80 -png -f " + number + " -l " + number + " '" + (program / "report.pdf").string() +
                    "' '" + (kFigshots / "viewer_slab_stirrup_notes").string() + "'"),
              0);
    break;
  }
  fs::remove_all(folder);
}

// A generated 10 × 10 pier with twenty vehicles: thousands of pages, lists
// and figures by the hundred, each heading of the print data an entry of
// the outline at the page where what it heads starts.
TEST(PrintChainLargePier, EveryHeadingIsAnOutlineEntryAtItsItemsPage) {
  if (kelvane::testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  const fs::path folder = fs::temp_directory_path() / ("dravik_viewer_pier_10_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(
      kelvane::testing::RunChainOnData(tools::LargePier(10, 20), folder / "pier_10.qdm", folder / "run", run));
  const fs::path program = run.programFolder;
  EXPECT_EQ(Shell("cd '" + program.string() + "' && ./mirolet > mirolet.out 2> mirolet.err"), 0)
      << ReadText(program / "mirolet.err");
  Report layout = LayOutFolder(program);
  EXPECT_GT(layout.PageCount(), 1000);
  testing::ExpectOutlineFollowsHeadings(program, layout);
  ExpectContinuedListsOnlyWhereTheyRunOn(layout);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace dravik::viewer

// The run without a window over a program folder of stand-in batch programs
// and the shipped start-up files: it works in a fresh copy, names the project
// after its file (or UNTITLED for the template) and lists what the run left.

#include "kelvane/runcontrol/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "run_test_folder.h"
#include "stand_in_programs.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::BeamResults;
using testing::RunTestFolder;
using testing::SlabVerdict;
using testing::WriteStandIn;

const fs::path kSource = DRAVIK_SOURCE_DIR;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A built program folder: the shipped files and stand-ins that succeed and
// leave allowable-stress results under `dataName`.
fs::path ProgramFolder(const RunTestFolder& folder, const std::string& dataName) {
  const fs::path program = folder / "built";
  fs::create_directories(program / "DATA");
  for (const char* name : {"SYSVER.DAT", "Kt_s_jpn.kui", "NEWFILE.QDM", "CofData.lst", "QxyData.lst"})
    fs::copy_file(kSource / "support" / name, program / name);
  WriteStandIn(program, "sandrix", {}, {SlabVerdict(0, dataName)});
  WriteStandIn(program, "torvane", {}, {BeamResults()});
  WriteStandIn(program, "fennick", {}, {});
  return program;
}

RunServices FixedClock() {
  RunServices services;
  services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
  return services;
}

TEST(HeadlessRun, RunsAProjectInAFreshCopyAndListsItsResults) {
  RunTestFolder folder;
  const fs::path built = ProgramFolder(folder, "allowable_stress_parallel");
  std::ostringstream progress;
  auto run = RunCalculationHeadless(built, folder / "run", kSource / "examples" / "allowable_stress_parallel.qdm",
                                    progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  EXPECT_TRUE(run->resultsRead);
  EXPECT_TRUE(run->messages.empty()) << run->messages.front();
  EXPECT_EQ(run->programFolder, folder / "run");
  EXPECT_EQ(progress.str(), "計　算　中\n影 響 線 計 算 中\n計　算　中\n");
  // Allowable-stress design of the beams parallel to the face line.
  EXPECT_EQ(ReadBytes(folder / "run" / "CAL_FLG").substr(0, 13 + 27 + 24),
            "          0\r\nallowable_stress_parallel\r\n          1          0\r\n");
  EXPECT_EQ(ReadBytes(folder / "run" / "TIMEDATE"), "24/04/03\r\n09:05:07\r\n");
  EXPECT_FALSE(fs::exists(built / "run.log"));  // the built folder is left as it was
  const auto files = ResultFilesOf(run->programFolder);
  for (const char* name : {"DATA/allowable_stress_parallel.sbk", "hbz_data.csv", "PNT_FLG", "B_RSLT", "CAL_FLG",
                           "QDM_WIN.CAL"})
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
  EXPECT_EQ(std::find(files.begin(), files.end(), "run.log"), files.end());
}

TEST(HeadlessRun, TheTemplateIsAnUntitledProject) {
  RunTestFolder folder;
  const fs::path built = ProgramFolder(folder, "UNTITLED");
  std::ostringstream progress;
  auto run = RunCalculationHeadless(built, folder / "run", std::nullopt, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  // Its report is headed 無題 (CP932 96 B3 91 E8), as its window calls it;
  // its files keep the data name UNTITLED.
  EXPECT_EQ(ReadBytes(folder / "run" / "CAL_DATA"), "\x96\xb3\x91\xe8\r\n");
  EXPECT_EQ(ReadBytes(folder / "run" / "run.log"),
            "sandrix 1\ntorvane 1\nfennick 1\nsandrix 0\ntorvane 0\n");
}

TEST(HeadlessRun, NeedsAFolderThatDoesNotExistYet) {
  RunTestFolder folder;
  const fs::path built = ProgramFolder(folder, "UNTITLED");
  fs::create_directories(folder / "run");
  std::ostringstream progress;
  EXPECT_FALSE(RunCalculationHeadless(built, folder / "run", std::nullopt, progress, FixedClock()));
  EXPECT_TRUE(fs::is_empty(folder / "run"));
}

// Runs started at once into the same new folder: exactly one makes it and
// runs; every other is refused as for a folder that exists, none stops
// half-way through copying the program folder.
TEST(HeadlessRun, OfRunsIntoTheSameNewFolderAtOnceExactlyOneRuns) {
  constexpr int kRuns = 4;
  for (int trial = 0; trial < 3; ++trial) {
    RunTestFolder folder;
    const fs::path built = ProgramFolder(folder, "UNTITLED");
    const fs::path runFolder = folder / "run";
    std::vector<std::string> outcomes(kRuns);
    std::atomic<int> ready{0};
    std::vector<std::thread> runs;
    for (int k = 0; k < kRuns; ++k) {
      runs.emplace_back([&, k] {
        ++ready;
        while (ready.load() < kRuns) std::this_thread::yield();
        std::ostringstream progress;
        auto run = RunCalculationHeadless(built, runFolder, std::nullopt, progress, FixedClock());
        // The template's results are not of the stand-ins' design method:
        // the chain runs whole and reads none.
        outcomes[static_cast<std::size_t>(k)] = run ? "ran" : run.error();
      });
    }
    for (std::thread& run : runs) run.join();
    const std::string refused = runFolder.string() + " exists already: a run needs a fresh folder";
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "ran"), 1) << trial;
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), refused), kRuns - 1) << trial;
    EXPECT_EQ(ReadBytes(runFolder / "run.log"), "sandrix 1\ntorvane 1\nfennick 1\nsandrix 0\ntorvane 0\n");
  }
}

// A missing folder is named for what it is: the program folder, or the
// folder that was to hold the run.
TEST(HeadlessRun, NamesTheFolderThatIsMissing) {
  RunTestFolder folder;
  const fs::path built = ProgramFolder(folder, "UNTITLED");
  std::ostringstream progress;
  auto noParent = RunCalculationHeadless(built, folder / "absent" / "run", std::nullopt, progress, FixedClock());
  ASSERT_FALSE(noParent);
  EXPECT_EQ(noParent.error(), "the folder " + fs::absolute(folder / "absent").string() +
                                  " that is to hold the run folder does not exist");
  EXPECT_TRUE(fs::exists(built / "SYSVER.DAT"));
  auto noProgram = RunCalculationHeadless(folder / "nowhere", folder / "run", std::nullopt, progress, FixedClock());
  ASSERT_FALSE(noProgram);
  EXPECT_EQ(noProgram.error(), "the program folder " + (folder / "nowhere").string() + " does not exist");
  EXPECT_FALSE(fs::exists(folder / "run"));
}

// A project that is not CP932 text is refused in one line that names its
// path once and the line that could not be read.
TEST(HeadlessRun, AProjectThatIsNotTextIsRefusedInOneLine) {
  RunTestFolder folder;
  const fs::path built = ProgramFolder(folder, "pier");
  const fs::path project = fs::absolute(folder / "pier.qdm");
  {
    std::ofstream out(project, std::ios::binary);
    out << " 31200\r\n\x81\x7f\r\n";  // 0x81 0x7F is no CP932 character
  }
  std::ostringstream progress;
  auto run = RunCalculationHeadless(built, folder / "run", project, progress, FixedClock());
  ASSERT_FALSE(run);
  EXPECT_EQ(run.error(), project.string() +
                             ": 開こうとしているファイルの 2 行目は文字として読めません（Shift-JIS "
                             "のテキストではありません）。 読み込みを中止しました");
}

// A failure is printed as the window shows it, its title in brackets and
// its lines as lines: the program folder blamed for a missing table or
// program, a program that ends abnormally named as such.
TEST(HeadlessRun, AFailureIsPrintedAsTheWindowShowsIt) {
  const std::string reinstall = "プログラムフォルダーが不完全です。Dravik をインストールし直して下さい。";
  const struct {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::string printed;
  } cases[] = {
      {"no CofData.lst",
       [](const fs::path& built) {
         fs::remove(built / "CofData.lst");
         WriteStandIn(built, "sandrix", {"echo 'sandrix: CofData.lst cannot be opened' >&2", "exit 1"}, {});
       },
       "[計算エラー] 解析データの作成（床版の設計）に必要なファイル CofData.lst がプログラムフォルダーにないため、"
       "計算を中止しました。\n" +
           reinstall + "\n\n詳細（sandrix）：\nsandrix: CofData.lst cannot be opened\n"},
      {"sandrix exits with 3",
       [](const fs::path& built) { WriteStandIn(built, "sandrix", {"", "exit 3"}, {}); },
       "[計算エラー] 解析データの作成（床版の設計）のプログラム sandrix が異常終了したため（終了コード 3）、"
       "計算を中止しました。\nもう一度実行して下さい。繰り返し異常終了するときは、データファイルを添えて "
       "Dravik の提供元に連絡して下さい。\n"},
      {"no fennick", [](const fs::path& built) { fs::remove(built / "fennick"); },
       "[計算エラー] 移動荷重の載荷計算に必要なファイル fennick がプログラムフォルダーにないため、計算を中止しました。\n" +
           reinstall + "\n"},
  };
  for (const auto& c : cases) {
    RunTestFolder folder;
    const fs::path built = ProgramFolder(folder, "UNTITLED");
    c.damage(built);
    std::ostringstream progress;
    ::testing::internal::CaptureStderr();
    auto run = RunCalculationHeadless(built, folder / "run", std::nullopt, progress, FixedClock());
    const std::string printed = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(run) << run.error();
    EXPECT_FALSE(run->resultsRead) << c.what;
    ASSERT_EQ(run->messages.size(), 1u) << c.what;
    // The box's line breaks are the terminal's.
    std::string shown = run->messages[0];
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    EXPECT_EQ("[計算エラー] " + shown + "\n", c.printed) << c.what;
    EXPECT_NE(printed.find(c.printed), std::string::npos) << c.what << "\n" << printed;
  }
}

// The last line says what the run left: a run stopped at the input checks
// wrote nothing and has no results, partial or not.
TEST(HeadlessRun, ItsLastLineSaysWhetherAnyResultWasWritten) {
  RunTestFolder folder;
  const fs::path built = ProgramFolder(folder, "UNTITLED");
  WriteStandIn(built, "sandrix", {"", "exit 1"}, {});
  std::ostringstream progress;
  auto stopped = RunCalculationHeadless(built, folder / "run", std::nullopt, progress, FixedClock());
  ASSERT_TRUE(stopped) << stopped.error();
  ASSERT_FALSE(stopped->resultsRead);
  const auto left = ResultFilesOf(stopped->programFolder);
  ASSERT_FALSE(left.empty());  // the control files the request wrote
  EXPECT_EQ(HeadlessRunEnding(*stopped, left), "The calculation did not complete; the results above are partial.");
  EXPECT_EQ(HeadlessRunEnding(*stopped, {}),
            "The calculation stopped before it wrote any result file; there are no results.");
  HeadlessRun read = std::move(*stopped);
  read.resultsRead = true;
  EXPECT_EQ(HeadlessRunEnding(read, left), "The calculation completed and its slab and beam check files read back.");
}

}  // namespace
}  // namespace dravik::kelvane

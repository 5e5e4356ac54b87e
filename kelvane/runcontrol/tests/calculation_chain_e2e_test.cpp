// The whole calculation chain with the real batch programs of this build, on
// the template as a new project and on every example project, each in a
// fresh copy of the built program folder: the chain ends with its results
// read back, leaves the files every run writes, no check file holds a number
// that is not finite, and a second run gives the same files byte for byte.
//
// While the batch programs are being completed, a program that ends the
// chain with its own failure report (exit code 1, its reason on standard
// error) skips the test and names the reason. Anything else that stops the
// chain fails it: a crash or another exit code, a missing slab verdict, check
// files that do not read back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::RunTestFolder;

using testing::ShippedProject;
using testing::ShippedProjects;
using testing::FixedClock;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Standard error of the programs the run starts goes to a file while it runs.
class CapturedErrors {
 public:
  explicit CapturedErrors(const fs::path& path) : path_(path) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 2);
      ::close(fd);
    }
  }
  ~CapturedErrors() { Restore(); }
  std::string Text() {
    Restore();
    return ReadBytes(path_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  fs::path path_;
  int saved_ = -1;
};

class CalculationChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(CalculationChainTest, RunsToItsResultsTheSameEachTime) {
  RunTestFolder folder;
  const ShippedProject& project = GetParam();
  std::vector<std::vector<std::string>> fileLists;
  std::vector<fs::path> runs;
  bool influenceLines = false;
  for (const char* runName : {"run1", "run2"}) {
    std::ostringstream progress;
    CapturedErrors errors(folder / (std::string(runName) + ".stderr"));
    auto run = RunCalculationHeadless(kProgramFolder, folder / runName, project.path, progress, FixedClock());
    std::string programErrors = errors.Text();
    ASSERT_TRUE(run) << run.error();
    ASSERT_TRUE(run->resultsRead) << programErrors;
    EXPECT_TRUE(run->messages.empty()) << run->messages.front();
    runs.push_back(run->programFolder);
    influenceLines = run->influenceLines;
    fileLists.push_back(ResultFilesOf(run->programFolder));
  }

  const std::string data = project.path ? project.path->stem().string() : "UNTITLED";
  const std::vector<std::string>& files = fileLists[0];
  auto has = [&](const std::string& name) { return std::find(files.begin(), files.end(), name) != files.end(); };
  for (const std::string& name : {std::string("QDM_WIN.CAL"), std::string("CAL_FLG"), std::string("CAL_DATA"),
                                  std::string("TIMEDATE"), std::string("B_RSLT"), std::string("WIN_QDM2.CAL"),
                                  std::string("ktp_data.csv"), std::string("PNT_FLG"), "DATA/" + data + ".cmb"})
    EXPECT_TRUE(has(name)) << name;
  EXPECT_TRUE(has("DATA/" + data + ".sbk") || has("DATA/" + data + ".sbg"));
  // On influence lines the moving-load pass must have had its effects.
  if (influenceLines) {
    for (const char* name : {"CEK_FLG", "cj_m_ek.csv", "cj_s_ek.csv", "jtp_data.csv", "jbp_data.csv"})
      EXPECT_TRUE(has(name)) << name;
  }

  // No check file or table holds a number that is not finite.
  const std::regex notFinite("(^|[ ,])[-+]?(nan|inf)", std::regex::icase);
  for (const std::string& name : files) {
    const std::string text = ReadBytes(runs[0] / name);
    EXPECT_FALSE(std::regex_search(text, notFinite)) << name;
  }

  // Two runs of one project at one clock write the same files.
  EXPECT_EQ(fileLists[0], fileLists[1]);
  for (const std::string& name : files) EXPECT_EQ(ReadBytes(runs[0] / name), ReadBytes(runs[1] / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Projects, CalculationChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// The real slab program in a program folder without its moment table: the
// folder is blamed, not the input, and the program's own words stay below.
TEST(CalculationChain, AProgramFolderWithoutCofDataIsToldToBeReinstalled) {
  RunTestFolder folder;
  const fs::path built = folder / "built";
  fs::copy(kProgramFolder, built, fs::copy_options::recursive);
  fs::remove(built / "CofData.lst");
  std::ostringstream progress;
  CapturedErrors errors(folder / "run.stderr");
  auto run = RunCalculationHeadless(built, folder / "run", std::nullopt, progress, FixedClock());
  const std::string printed = errors.Text();
  ASSERT_TRUE(run) << run.error();
  EXPECT_FALSE(run->resultsRead);
  ASSERT_EQ(run->messages.size(), 1u);
  const std::string head =
      "解析データの作成（床版の設計）に必要なファイル CofData.lst がプログラムフォルダーにないため、計算を中止しました。\r"
      "プログラムフォルダーが不完全です。Dravik をインストールし直して下さい。\r\r詳細（sandrix）：\r";
  EXPECT_EQ(run->messages[0].substr(0, head.size()), head) << run->messages[0];
  EXPECT_NE(run->messages[0].find("CofData.lst", head.size()), std::string::npos) << run->messages[0];
  EXPECT_NE(printed.find("[計算エラー] 解析データの作成（床版の設計）に必要なファイル CofData.lst"), std::string::npos)
      << printed;
}

}  // namespace
}  // namespace dravik::kelvane

// A calculation with the batch programs of this build cut short while the
// frame program works (the desktop side and its program killed together, as
// a crash or a power cut ends them), then the engineer's own work in that
// program folder, then the next run on it: what the cut run changed is put
// back first, the engineer's projects and note survive with their bytes,
// and the next run's results are those of a run on a clean folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::RunTestFolder;

const fs::path kExamples = fs::path(DRAVIK_SOURCE_DIR) / "examples";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// As the desktop program saves: a new file renamed over the old one.
void Save(const fs::path& path, const std::string& bytes) {
  std::ofstream(fs::path(path).concat(".new"), std::ios::binary) << bytes;
  fs::rename(fs::path(path).concat(".new"), path);
}

std::map<std::string, std::string> ResultsOf(const fs::path& programFolder) {
  std::map<std::string, std::string> results;
  for (const std::string& name : ResultFilesOf(programFolder)) results[name] = ReadBytes(programFolder / name);
  return results;
}

TEST(RunCutShort, TheNextRunPutsItBackFirstAndTheEngineersFilesSurvive) {
  RunTestFolder folder;
  // The program folder as installed, with the engineer's project P1 in DATA.
  const fs::path installed = folder / "installed";
  fs::copy(DRAVIK_PROGRAM_DIR, installed, fs::copy_options::recursive);
  fs::copy_file(kExamples / "two_vehicles_influence.qdm", installed / "DATA" / "P1.qdm");

  // The run cut short: its fifth program is the frame analysis of the
  // calculation pass; a moment after it starts, the run's whole process
  // group is killed.
  const fs::path cut = folder / "cut";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setpgid(0, 0);
    RunServices services = FixedClock();
    int starts = 0;
    services.startProgram = [&](const fs::path& program, const std::vector<std::string>& arguments,
                                const fs::path& workingFolder, const std::function<void()>&,
                                std::chrono::milliseconds pause, const std::function<bool()>& stop) {
      const bool killHere = starts++ == 4;
      auto poll = [&] {
        if (killHere) ::kill(0, SIGKILL);
      };
      auto ended = platform::RunProgramAndWait(program, arguments, workingFolder, poll, pause, stop);
      // A frame analysis quicker than the first poll is cut as it ends,
      // before the run has read what it wrote.
      if (killHere) ::kill(0, SIGKILL);
      return ended;
    };
    std::ostringstream progress;
    (void)RunCalculationHeadless(installed, cut, installed / "DATA" / "P1.qdm", progress, services);
    ::_exit(3);  // not killed: the test fails below
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  ASSERT_TRUE(fs::is_directory(cut / kRunBackupFolderName));

  // The engineer, before the next run: the project saved over with another
  // pier, two projects copied in, a note.
  const std::map<std::string, std::string> engineers = {
      {"DATA/P1.qdm", ReadBytes(kExamples / "inclined_piles_crane.qdm")},
      {"DATA/P2.qdm", ReadBytes(kExamples / "allowable_stress_parallel.qdm")},
      {"DATA/P3.qdm", ReadBytes(kExamples / "two_vehicles_influence.qdm")},
      {"memo.txt", "P1 to be checked again\r\n"}};
  for (const auto& [name, bytes] : engineers) Save(cut / name, bytes);

  std::ostringstream progress;
  auto next = RunCalculationHeadless(cut, folder / "next", cut / "DATA" / "P1.qdm", progress, FixedClock());
  ASSERT_TRUE(next) << next.error();
  ASSERT_TRUE(next->resultsRead) << progress.str();
  ASSERT_FALSE(next->messages.empty());
  const std::string& box = next->messages.front();
  EXPECT_EQ(box.rfind("前回の計算が途中で終わっていたため、計算を始める前のファイルに戻しました。", 0), 0u) << box;
  for (const auto& [name, bytes] : engineers) {
    EXPECT_EQ(ReadBytes(next->programFolder / name), bytes) << name;
    EXPECT_EQ(box.find(name), std::string::npos) << box;
  }
  EXPECT_FALSE(fs::exists(next->programFolder / kRunBackupFolderName));

  // The same project run on a clean copy of the installed folder.
  const fs::path clean = folder / "clean";
  fs::copy(DRAVIK_PROGRAM_DIR, clean, fs::copy_options::recursive);
  fs::copy_file(cut / "DATA" / "P1.qdm", clean / "DATA" / "P1.qdm");
  auto fresh = RunCalculationHeadless(clean, folder / "fresh", clean / "DATA" / "P1.qdm", progress, FixedClock());
  ASSERT_TRUE(fresh) << fresh.error();
  ASSERT_TRUE(fresh->resultsRead);
  // The run lists every file of DATA: the two projects copied in are the
  // engineer's, not results.
  auto results = ResultsOf(next->programFolder);
  results.erase("DATA/P2.qdm");
  results.erase("DATA/P3.qdm");
  const auto expected = ResultsOf(fresh->programFolder);
  ASSERT_EQ(results.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    auto found = results.find(name);
    ASSERT_NE(found, results.end()) << name;
    EXPECT_TRUE(found->second == bytes) << name << " differs from a clean run's";
  }
}

}  // namespace
}  // namespace dravik::kelvane

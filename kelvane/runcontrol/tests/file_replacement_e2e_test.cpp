// The cancel of a run, and the recovery after a crash, keep the files a run
// writes or deletes as hard links and rely on every program replacing a file
// it writes by a new file renamed over it: a file written in place would
// change the kept copy with it, and the undo would put back the new
// content. Each program of this build is run here a second time at once,
// the files its first run made holding other bytes by then (as an earlier
// calculation's would), and every file it leaves under the same inode must
// hold the bytes it held before.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "platform/process.h"
#include "platform/sanitized_build.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::RunTestFolder;
using testing::ShippedProject;
using testing::ShippedProjects;

// A file's bytes are held as their count and a 64-bit digest: the folders
// hold the programs themselves, tens of megabytes, and a snapshot is taken
// several times per program run. Two different contents give the same
// digest with a chance of one in 2^64.
struct FileState {
  ino_t inode = 0;
  std::uintmax_t size = 0;
  std::size_t digest = 0;

  bool SameBytes(const FileState& other) const { return size == other.size && digest == other.digest; }
};

// The digest of a file's bytes, read a block at a time into `block`.
std::size_t Digest(const fs::path& path, std::vector<char>& block) {
  std::ifstream in(path, std::ios::binary);
  std::size_t digest = 0;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::string_view read(block.data(), static_cast<std::size_t>(in.gcount()));
    digest = digest * 1099511628211u ^ std::hash<std::string_view>{}(read);
  }
  return digest;
}

// The regular files of the folders a run writes, by path from the program
// folder.
std::map<std::string, FileState> Snapshot(const fs::path& programFolder) {
  std::map<std::string, FileState> files;
  std::vector<char> block(1 << 20);
  for (const fs::path& sub : RunWrittenFolders()) {
    for (const auto& entry : fs::directory_iterator(programFolder / sub)) {
      if (!entry.is_regular_file()) continue;
      struct stat st {};
      if (::stat(entry.path().c_str(), &st) != 0) continue;
      files[(sub / entry.path().filename()).generic_string()] = {
          st.st_ino, static_cast<std::uintmax_t>(st.st_size), Digest(entry.path(), block)};
    }
  }
  return files;
}

// The files that `after` holds and `before` does not get other bytes, each
// through a new file renamed over it, so that a program writing them again
// must write.
void MakeStale(const std::map<std::string, FileState>& before, const std::map<std::string, FileState>& after,
               const fs::path& programFolder) {
  for (const auto& [name, state] : after) {
    if (before.count(name)) continue;
    const fs::path path = programFolder / name;
    std::ofstream(fs::path(path) += ".stale", std::ios::binary) << "stale\r\n";
    fs::rename(fs::path(path) += ".stale", path);
  }
}

// Holds a link to each file of a snapshot while a program runs, so that an
// inode the program frees (a file it deletes, or one it renames a new file
// over) cannot be given to a file it makes next: a file under its old inode
// is then one the program never replaced.
class KeptInodes {
 public:
  KeptInodes(const std::map<std::string, FileState>& files, const fs::path& programFolder)
      : folder_(fs::path(programFolder).concat(".kept-inodes")) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    int n = 0;
    for (const auto& entry : files) fs::create_hard_link(programFolder / entry.first, folder_ / std::to_string(n++));
  }
  ~KeptInodes() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  KeptInodes(const KeptInodes&) = delete;
  KeptInodes& operator=(const KeptInodes&) = delete;

 private:
  fs::path folder_;
};

// The files of `before` still under their inode hold their bytes; returns
// how many files the program replaced.
int ExpectNoneWrittenInPlace(const std::map<std::string, FileState>& before, const fs::path& programFolder,
                             const std::string& what) {
  int replaced = 0;
  for (const auto& [name, state] : Snapshot(programFolder)) {
    auto was = before.find(name);
    if (was == before.end()) continue;
    if (state.inode != was->second.inode) {
      ++replaced;
      continue;
    }
    EXPECT_TRUE(state.SameBytes(was->second)) << what << " wrote " << name << " in place";
  }
  return replaced;
}

// The data name of the run, line 2 of CAL_FLG.
std::string DataNameOf(const fs::path& programFolder) {
  std::ifstream flag(programFolder / "CAL_FLG", std::ios::binary);
  std::string line;
  std::getline(flag, line);
  std::getline(flag, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Every file the program made, replaced or changed is one a cancel or a
// recovery takes back, and every file it removed one it puts back: the
// lists of a run's files hold what the programs write.
void ExpectOnlyRunFilesChanged(const std::map<std::string, FileState>& before,
                               const std::map<std::string, FileState>& after, const std::string& dataName,
                               const std::string& what) {
  for (const auto& [name, state] : after) {
    auto was = before.find(name);
    if (was != before.end() && was->second.inode == state.inode && was->second.SameBytes(state)) continue;
    EXPECT_TRUE(IsWrittenByARun(name, dataName)) << what << " wrote " << name << ", which no cancel takes back";
  }
  for (const auto& [name, state] : before) {
    if (!after.count(name)) {
      EXPECT_TRUE(IsTouchedByARun(name, dataName)) << what << " removed " << name << ", which no cancel puts back";
    }
  }
}

// Under the sanitizers every program run takes many times longer, and this
// test runs each program twice and the report and its PDF twice more: there
// the template stands for the shipped projects. The chain test still runs
// every shipped project once under the sanitizers, and the builds without
// them check the replacing of every project's files.
using platform::kSanitizedBuild;

class FileReplacementTest : public ::testing::TestWithParam<ShippedProject> {
 protected:
  void SetUp() override {
    if (kSanitizedBuild && GetParam().name != "NEWFILE") GTEST_SKIP() << "left to the builds without sanitizers";
  }
};

TEST_P(FileReplacementTest, EveryProgramReplacesTheFilesItWritesByRenaming) {
  RunTestFolder folder;
  // Each program is run a second time at once, on what its first run left.
  std::map<std::string, int> replacedBy;
  RunServices services = FixedClock();
  services.startProgram = [&](const fs::path& program, const std::vector<std::string>& arguments,
                              const fs::path& workingFolder, const std::function<void()>& pump,
                              std::chrono::milliseconds pause, const std::function<bool()>& stop) {
    const auto untouched = Snapshot(workingFolder);
    auto first = platform::RunProgramAndWait(program, arguments, workingFolder, pump, pause, stop);
    if (!first || !first->Succeeded()) return first;
    const auto afterFirst = Snapshot(workingFolder);
    ExpectOnlyRunFilesChanged(untouched, afterFirst, DataNameOf(workingFolder), program.filename().string());
    MakeStale(untouched, afterFirst, workingFolder);
    const auto before = Snapshot(workingFolder);
    const KeptInodes kept(before, workingFolder);
    auto again = platform::RunProgramAndWait(program, arguments, workingFolder, pump, pause, stop);
    const std::string name = program.filename().string();
    replacedBy[name] += ExpectNoneWrittenInPlace(before, workingFolder, name);
    return again;
  };
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder / "run", GetParam().path, progress, services);
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  for (const char* program : {kSlabProgram, kFrameProgram, kEffectProgram})
    EXPECT_GT(replacedBy[program], 0) << program << " replaced none of the files it wrote again";

  // The report program twice, then the viewer's PDF twice, as the print run
  // and a user make them.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  struct Step {
    std::string program;
    std::vector<std::string> arguments;
  };
  std::vector<Step> steps = {{kReportProgram, {}}};
  if (fs::exists(run->programFolder / kViewerProgram)) steps.push_back({kViewerProgram, {"--pdf", "report.pdf", "."}});
  for (const Step& step : steps) {
    std::map<std::string, FileState> untouched = Snapshot(run->programFolder);
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) MakeStale(untouched, Snapshot(run->programFolder), run->programFolder);
      const auto before = Snapshot(run->programFolder);
      const KeptInodes kept(before, run->programFolder);
      auto outcome = platform::RunProgramAndWait(run->programFolder / step.program, step.arguments,
                                                 run->programFolder, {}, std::chrono::milliseconds(10), {});
      ASSERT_TRUE(outcome) << outcome.error();
      // The viewer's 2 is a warning with the PDF written.
      ASSERT_TRUE(outcome->exited && (outcome->exitCode == 0 || (step.program == kViewerProgram && outcome->exitCode == 2)))
          << step.program << ": " << outcome->errorOutput;
      const int replaced = ExpectNoneWrittenInPlace(before, run->programFolder, step.program);
      if (pass == 1) {
        EXPECT_GT(replaced, 0) << step.program << " replaced none of the files it wrote again";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, FileReplacementTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane

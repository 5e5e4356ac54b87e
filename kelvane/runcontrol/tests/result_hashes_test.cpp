// Every file the calculation request writes, for the template as a new
// project, every example project and the largest pier the input allows, is
// byte for byte what the programs wrote before they were made faster: the
// test compares a hash of each file with the committed list
// fixtures/result_hashes.txt, made with the programs of that time.
//
// To make the list again from another program folder (only ever from the
// programs whose results are to be kept):
//   DRAVIK_RESULT_HASHES_PROGRAMS=<program folder>
//   DRAVIK_RESULT_HASHES_OUT=<file> kelvane_result_hashes_tests
// writes the hashes of that folder's runs to <file> instead of comparing.
//
// The largest pier takes a while in an unoptimised build and much longer
// under the sanitizers; it is left to the ordinary builds there.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "project_chain_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::RunTestFolder;
using testing::ShippedProject;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// 64-bit FNV-1a: a changed byte anywhere changes it; nothing here needs more.
std::string Fingerprint(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%016llx %zu", static_cast<unsigned long long>(h), bytes.size());
  return text;
}

fs::path ProgramFolder() {
  const char* other = std::getenv("DRAVIK_RESULT_HASHES_PROGRAMS");
  return other && *other ? fs::path(other) : fs::path(DRAVIK_PROGRAM_DIR);
}

// Every file of the run folder that the run wrote or changed, with its
// hash: what the built program folder holds unchanged is left out.
std::map<std::string, std::string> WrittenFiles(const fs::path& programs, const fs::path& run) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(run)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), run).generic_string();
    const std::string bytes = ReadBytes(entry.path());
    const fs::path shipped = programs / relative;
    if (fs::is_regular_file(shipped) && ReadBytes(shipped) == bytes) continue;
    files[relative] = Fingerprint(bytes);
  }
  return files;
}

// fixtures/result_hashes.txt: "<project> <file> <hash> <size>" a line.
using HashList = std::map<std::string, std::map<std::string, std::string>>;

HashList CommittedHashes() {
  HashList list;
  std::ifstream in(fs::path(DRAVIK_FIXTURES) / "result_hashes.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string project, file, hash, size;
    if (fields >> project >> file >> hash >> size) list[project][file] = hash + " " + size;
  }
  return list;
}

void Record(const std::string& project, const std::map<std::string, std::string>& files) {
  const char* out = std::getenv("DRAVIK_RESULT_HASHES_OUT");
  std::ofstream list(out, std::ios::app | std::ios::binary);
  for (const auto& [file, hash] : files) list << project << " " << file << " " << hash << "\n";
}

void CheckRun(const RunTestFolder& folder, const std::string& name, const std::optional<fs::path>& project) {
  const fs::path programs = ProgramFolder();
  std::ostringstream progress;
  auto run = RunCalculationHeadless(programs, folder / "run", project, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  const auto files = WrittenFiles(programs, run->programFolder);
  if (std::getenv("DRAVIK_RESULT_HASHES_OUT")) {
    Record(name, files);
    return;
  }
  const HashList committed = CommittedHashes();
  const auto expected = committed.find(name);
  ASSERT_NE(expected, committed.end()) << "no hashes committed for " << name;
  for (const auto& [file, hash] : expected->second) {
    const auto actual = files.find(file);
    if (actual == files.end()) {
      ADD_FAILURE() << file << " was not written";
    } else {
      EXPECT_EQ(actual->second, hash) << file;
    }
  }
  for (const auto& [file, hash] : files) EXPECT_TRUE(expected->second.count(file)) << file << " is new";
}

class ResultHashesTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(ResultHashesTest, EveryWrittenFileAsBefore) {
  RunTestFolder folder;
  CheckRun(folder, GetParam().name, GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Projects, ResultHashesTest, ::testing::ValuesIn(testing::ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// The largest pier, written by the generator of the shipped projects.
TEST(ResultHashesLargestPier, EveryWrittenFileAsBefore) {
  if (testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  RunTestFolder folder;
  const fs::path project = folder / "largest_pier.qdm";
  ASSERT_NO_FATAL_FAILURE(testing::WriteTestProject(tools::LargestPier(), project));
  CheckRun(folder, "largest_pier", project);
}

}  // namespace
}  // namespace dravik::kelvane

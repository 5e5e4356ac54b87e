// Projects that once went wrong in the chain, run through the whole chain in
// a fresh copy of the built program folder: sound piers end with their
// results read and no number that is not finite in any result file; the pier
// whose corrosion eats a pile wall is refused by the input checks before any
// batch program runs, naming the pile and the zone.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "kelvane/runcontrol/headless_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;
const fs::path kCases = fs::path(DRAVIK_FIXTURES) / "reliability";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReliabilityChain, SoundPiersEndWithFiniteResults) {
  for (const char* name : {"support-at-last-load-point.qdm", "fatigue-punching-zero.qdm"}) {
    SCOPED_TRACE(name);
    testing::RunTestFolder folder;
    std::ostringstream progress;
    auto run = RunCalculationHeadless(kProgramFolder, folder / "run", kCases / name, progress, FixedClock());
    ASSERT_TRUE(run) << run.error();
    EXPECT_TRUE(run->resultsRead) << progress.str();
    EXPECT_TRUE(run->messages.empty()) << run->messages.front();
    const std::regex notFinite("(^|[ ,])[-+]?(nan|inf)", std::regex::icase);
    for (const std::string& file : ResultFilesOf(run->programFolder))
      EXPECT_FALSE(std::regex_search(ReadBytes(run->programFolder / file), notFinite)) << file;
  }
}

TEST(ReliabilityChain, CorrosionThroughAPileWallIsRefusedBeforeAnyProgramRuns) {
  testing::RunTestFolder folder;
  std::ostringstream progress;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", kCases / "zero-section-pile-member.qdm",
                                    progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  EXPECT_FALSE(run->resultsRead);
  ASSERT_EQ(run->messages.size(), 1u);
  EXPECT_EQ(run->messages[0],
            "杭（法線平行方向 1 列目・法線直角方向 3 列目）の腐食区間 1 で腐食量 9.000mm が肉厚 9.000mm 以上になります");
  // No batch program ran: nothing it writes is there.
  for (const char* file : {"QDM_WIN.CAL", "WIN_QDM2.CAL", "datalist.csv", "CHKLIST.TMP"})
    EXPECT_FALSE(fs::exists(run->programFolder / file)) << file;
}

}  // namespace
}  // namespace dravik::kelvane

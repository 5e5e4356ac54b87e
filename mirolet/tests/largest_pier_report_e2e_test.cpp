// The report of the largest pier the input accepts (20 × 20 pile rows, 20
// vehicles, written by the generator of the shipped projects) after the
// whole calculation chain of this build: the report program ends without
// complaint and writes every chapter of a limit-state report with moving
// loads, each with a body.
//
// The chain and the report take a while in an unoptimised build and much
// longer under the sanitizers; the test is left to the ordinary builds there.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "chain_report_harness.h"
#include "kelvane/runcontrol/tests/project_chain_run.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;

// Every chapter of a report with the slab and the beam checked by the
// limit-state design and the beams on influence lines.
const std::set<std::string> kEveryChapter = {
    "WDX_00CHK.PDT",  "WDX_01FBK.PDT",  "WDX_02FBP.PDT",  "WDX_03FBD.PDT",  "WDX_041GK.PDT", "WDX_042GK.PDT",
    "WDX_043GK.PDT",  "WDX_05JBK.PDT",  "WDX_05SGN.PDT",  "WDX_06JB00.PDT", "WDX_06JB01.PDT", "WDX_06JB02.PDT",
    "WDX_06JB03.PDT", "WDX_06JB04.PDT", "WDX_06JB05.PDT", "WDX_06JB06.PDT", "WDX_06JB07.PDT", "WDX_06JB08.PDT",
    "WDX_06JB09.PDT", "WDX_06TKM.PDT",  "WDX_06TKS.PDT",  "WDX_07HRD.PDT",  "WDX_081GK.PDT", "WDX_082GK.PDT",
    "WDX_083GK.PDT",  "WDX_90RLT.PDT",  "WDX_91RLT.PDT"};

TEST(LargestPierReportTest, PrintsEveryChapter) {
  if (kelvane::testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  kelvane::testing::RunTestFolder folder;
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(
      kelvane::testing::RunChainOnData(tools::LargestPier(), folder / "largest_pier.qdm", folder / "run", run));
  const fs::path runFolder = run.programFolder;

  std::string errors;
  EXPECT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
  EXPECT_EQ(errors, "");

  std::set<std::string> chapters;
  for (const auto& entry : fs::directory_iterator(runFolder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WDX_", 0) == 0 && entry.path().extension() == ".PDT") chapters.insert(name);
  }
  EXPECT_EQ(chapters, kEveryChapter);
  // Each chapter holds its title, the run header and a body.
  for (const std::string& name : chapters) EXPECT_GT(testing::Lines(runFolder / name).size(), 2u) << name;
}

}  // namespace
}  // namespace dravik::mirolet

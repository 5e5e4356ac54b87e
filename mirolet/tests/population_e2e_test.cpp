// A sample of the generated population of piers (one to twenty pile rows
// each way, raked piles, layered soil, slab stirrups, long cantilevers, both
// design methods and directions, trucks, forklifts, truck cranes and gantry
// cranes) through the whole chain of this build, the report program and the
// viewer. Every pier of the population is one an engineer could enter: it
// computes, with no number that is not finite in any result file (but for
// the required area of a beam side beyond its section, which has none), and
// its report prints whole, without a warning of the viewer, every relation
// it prints true of the numbers printed (pier 5's σwd of 120.046 against
// 120.0 once printed "120.0 > 120.0"). A pier refused instead fails here
// with the message it was given.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "printed_relations.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/project_chain_run.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "tools/project_files/project_files.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first piers of the population; fewer under the sanitizers, where a
// chain run takes many times longer. And pier 1144, a beam side of which
// has a design moment beyond what any bars give its section.
std::vector<int> Sample() {
  const int count = kelvane::testing::kSanitizedBuild ? 8 : 40;
  std::vector<int> sample;
  for (int index = 1; index <= count; ++index) sample.push_back(index);
  sample.push_back(1144);
  return sample;
}

// The text of a result file without its lines of a beam side whose required
// area has no root ("Md,nan,Mud,ratio"), each of whose bending ratios must
// give the N.G.: the one place a result file may say nan.
std::string WithoutSidesBeyondTheirSection(const std::string& text, const std::string& file) {
  static const std::regex side(
      "(^|\n)[-+]?[0-9]+\\.[0-9]{3},nan,[-+]?[0-9]+\\.[0-9]{3},([-+]?[0-9]+\\.[0-9]{3})\r?(?=\n|$)");
  std::string rest;
  auto from = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), side), end; it != end; ++it) {
    EXPECT_GT(std::stod((*it)[2].str()), 1.0) << file << ": " << it->str();
    rest.append(from, (*it)[0].first);
    from = (*it)[0].second;
  }
  rest.append(from, text.cend());
  return rest;
}

class PopulationPier : public ::testing::TestWithParam<int> {};

TEST_P(PopulationPier, ComputesAndItsReportPrintsWhole) {
  const int index = GetParam();
  RunTestFolder folder;
  const fs::path project = folder / "pier.qdm";
  ASSERT_NO_FATAL_FAILURE(kelvane::testing::WriteTestProject(tools::PopulationPier(index), project));
  std::ostringstream progress;
  auto run = kelvane::RunCalculationHeadless(testing::kChainProgramFolder, folder / "run", project, progress,
                                             kelvane::testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << "pier " << index << ": "
                                << (run->messages.empty() ? progress.str() : run->messages.front());
  EXPECT_TRUE(run->messages.empty()) << run->messages.front();
  const std::regex notFinite("(^|[ ,])[-+]?(nan|inf)", std::regex::icase);
  for (const std::string& file : kelvane::ResultFilesOf(run->programFolder)) {
    const std::string text = WithoutSidesBeyondTheirSection(FileBytes(run->programFolder / file), file);
    EXPECT_FALSE(std::regex_search(text, notFinite)) << file;
  }

  std::string errors;
  ASSERT_EQ(testing::RunReportProgram(run->programFolder, errors), 0) << errors;
  for (const testing::PrintedRelation& r : testing::PrintedRelationsOfFolder(run->programFolder))
    EXPECT_TRUE(r.holds) << "pier " << index << ", " << r.file << ", " << r.pfm << " field " << r.field << ": "
                         << r.relation << " in \"" << r.cell << "\"";
  testing::RenderPages(run->programFolder, folder / "report.pdf");
}

INSTANTIATE_TEST_SUITE_P(Sample, PopulationPier, ::testing::ValuesIn(Sample()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Pier" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace dravik::mirolet

// One verdict for each check wherever it is shown. Every shipped project and
// generated piers of both design methods run through the whole chain; the
// report program writes its print data; then, for every check of every slab
// panel and beam check point, the verdict is read from the report's results
// lists and serviceability tables, from the results window's grids and from
// the result list window's marks, each from its own output, and the places
// must agree, check by check.
//
// The piers include one whose slab shear-cracking ratio lies between 0.7 and
// 1.0 without shear reinforcement: the report once judged it against 1.0
// ("O.K.") while the window and the list judged it against 0.7.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "shown_verdicts.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::InputData;
using kelvane::testing::RunTestFolder;
using testing::Describe;
using testing::Verdicts;

struct VerdictPier {
  std::string name;
  std::optional<fs::path> shipped;            // a shipped project (none: the template, or generated)
  std::function<InputData()> generated;       // a generated pier, written to a project file first
  // The slab's shear-cracking check fails somewhere: the case the places
  // once judged differently.
  bool shearCrackingFails = false;
};

void PrintTo(const VerdictPier& pier, std::ostream* out) { *out << pier.name; }

// The template with the two-vehicle example's forklift on its 0.50 m slab:
// the interior panel's shear at its supports, Vd/Vcd 0.721 and 0.779, needs
// more than the concrete's 70 %, and the slab has no shear reinforcement.
InputData ForkliftOnTheTemplate() {
  InputData in = tools::NewFileTemplate();
  in.MovingLoadCount = 2;
  in.MovingLoads.push_back(tools::Forklift());
  tools::Complete(in);
  return in;
}

// The small pier with the chloride check on, so that its column is compared
// too.
InputData SmallPierWithChlorides() {
  InputData in = tools::SmallPier(false);
  in.conditions.ChlorideCheck = 1;
  return in;
}

std::vector<VerdictPier> Piers() {
  std::vector<VerdictPier> piers;
  for (const kelvane::testing::ShippedProject& p : kelvane::testing::ShippedProjects())
    piers.push_back({p.name, p.path, nullptr});
  piers.push_back({"SmallPierLimitState", std::nullopt, [] { return tools::SmallPier(false); }});
  piers.push_back({"SmallPierLimitStateChlorides", std::nullopt, SmallPierWithChlorides});
  piers.push_back({"SmallPierAllowableStress", std::nullopt, [] { return tools::SmallPier(true); }});
  piers.push_back({"ForkliftOnTheTemplate", std::nullopt, ForkliftOnTheTemplate, true});
  return piers;
}

// `other` shows the same verdict as `reference` for every check it shows,
// and shows every check `reference` shows when `complete`.
void ExpectAgree(const char* referenceName, const Verdicts& reference, const char* otherName, const Verdicts& other,
                 bool complete) {
  for (const auto& [key, holds] : other) {
    const auto at = reference.find(key);
    if (at == reference.end()) {
      ADD_FAILURE() << otherName << " shows " << Describe(key) << ", " << referenceName << " does not";
      continue;
    }
    EXPECT_EQ(holds, at->second) << Describe(key) << ": " << otherName << (holds ? " O.K." : " N.G.") << ", "
                                 << referenceName << (at->second ? " O.K." : " N.G.");
  }
  if (!complete) return;
  for (const auto& [key, holds] : reference)
    EXPECT_TRUE(other.count(key)) << referenceName << " shows " << Describe(key) << ", " << otherName << " does not";
}

class VerdictAgreement : public ::testing::TestWithParam<VerdictPier> {};

TEST_P(VerdictAgreement, ReportWindowAndListShowOneVerdictForEachCheck) {
  const VerdictPier& pier = GetParam();
  RunTestFolder folder;
  std::optional<fs::path> project = pier.shipped;
  if (pier.generated) {
    auto catalogue = kelvane::ReadPileCatalogue(testing::kChainProgramFolder / "Kt_s_jpn.kui");
    ASSERT_TRUE(catalogue) << catalogue.error();
    project = folder / "pier.qdm";
    ASSERT_TRUE(tools::WriteProjectFile(pier.generated(), *catalogue, *project));
  }
  fs::path runFolder;
  kelvane::ResultsData results;
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, project, runFolder, &results));
  std::string errors;
  ASSERT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;

  const Verdicts list = testing::ListVerdicts(results);
  const Verdicts window = testing::WindowVerdicts(results);
  const Verdicts report = testing::ReportListVerdicts(runFolder, results);
  const Verdicts tables = testing::ReportServiceabilityVerdicts(runFolder, results);
  ASSERT_FALSE(list.empty());
  // Every check of every entry in each place; the serviceability tables show
  // the slab's crack, shear-cracking and chloride checks only.
  ExpectAgree("result list", list, "results window", window, true);
  ExpectAgree("result list", list, "report list", report, true);
  ExpectAgree("result list", list, "report tables", tables, false);
  if (results.slab.Header.DesignMethod != 0) {
    EXPECT_FALSE(tables.empty());
  }

  // The slab's shear-cracking check is column 4 of the limit-state list.
  bool shearCrackingFails = false;
  if (results.slab.Header.DesignMethod != 0)
    for (const auto& [key, holds] : list)
      shearCrackingFails = shearCrackingFails || (key.member == 0 && key.column == 4 && !holds);
  EXPECT_EQ(shearCrackingFails, pier.shearCrackingFails);
}

INSTANTIATE_TEST_SUITE_P(Piers, VerdictAgreement, ::testing::ValuesIn(Piers()),
                         [](const ::testing::TestParamInfo<VerdictPier>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::mirolet

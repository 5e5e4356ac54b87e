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

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "platform/cp932.h"
#include "printed_relations.h"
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

// The same with D16 stirrups at 100 mm in the slab: above 0.7 the
// stirrups' stress σwd decides the shear-cracking check, against its limit
// of 120 N/mm², and holds (at 150 mm it would reach 120.7 and 134.2).
InputData ForkliftOnTheTemplateWithSlabStirrups() {
  InputData in = ForkliftOnTheTemplate();
  in.superstructure.ShearBars[0] = {4, 100.0, 90.0, 2};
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
  piers.push_back({"ForkliftOnTheTemplateWithSlabStirrups", std::nullopt, ForkliftOnTheTemplateWithSlabStirrups});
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

// In the shear-cracking tables every direction whose printed Vd/Vcd stands
// above 0.70 has its note below the table: σwd against its limit, or no
// shear reinforcement, with the verdict the table shows.
void ExpectShearCrackingDecisionsPrinted(const fs::path& pdt) {
  const std::string directions[2] = {platform::Utf8ToCp932("法線平行方向").value(),
                                     platform::Utf8ToCp932("法線直角方向").value()};
  const std::string holds = platform::Utf8ToCp932("≦").value();
  const std::vector<testing::Placement> placements = testing::PlacementsOf(pdt);
  int tables = 0;
  for (std::size_t k = 0; k < placements.size(); ++k) {
    if (placements[k].pfm != "WDX_GKS06") continue;
    ++tables;
    std::map<int, std::string> notes;
    // A note longer than the page is wide goes on in WDX_GKS10.
    int last = -1;
    for (std::size_t n = k + 1;
         n < placements.size() && (placements[n].pfm == "WDX_GKS09" || placements[n].pfm == "WDX_GKS10"); ++n) {
      const std::string& text = placements[n].fields.at(0);
      if (placements[n].pfm == "WDX_GKS10") {
        EXPECT_GE(last, 0) << "a note's further line without its first";
        if (last >= 0) notes[last] += text;
        continue;
      }
      for (int d = 0; d < 2; ++d)
        if (text.find(directions[d]) != std::string::npos) notes[last = d] = text;
    }
    for (int d = 0; d < 2; ++d) {
      const auto& fields = placements[k].fields;
      const int b = 10 + 20 * d;
      const double ratio = std::atof(fields.at(b + 10).c_str());
      const bool ok = fields.at(b + 11).find("O.K.") != std::string::npos;
      if (!(ratio > 0.7)) {
        EXPECT_FALSE(notes.count(d)) << "table " << tables << ", direction " << d;
        continue;
      }
      ASSERT_TRUE(notes.count(d)) << "table " << tables << ", direction " << d << ": Vd/Vcd " << fields.at(b + 10)
                                  << " without its note";
      // The note's last relation is what decided: ≦ for O.K.
      const std::size_t sign = notes[d].rfind(holds);
      EXPECT_EQ(ok, sign != std::string::npos && notes[d].find('>', sign) == std::string::npos)
          << "table " << tables << ", direction " << d << ": " << platform::Cp932ToUtf8(notes[d]).value_or("");
    }
  }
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

  // Every relation the report prints, in the lists, the check tables and
  // the check lines, holds of the numbers printed, and where the
  // shear-cracking ratio stands above 0.70 the tables print what decided
  // instead.
  for (const testing::PrintedRelation& r : testing::PrintedRelationsOfFolder(runFolder))
    EXPECT_TRUE(r.holds) << r.file << ", " << r.pfm << " field " << r.field << ": " << r.relation << " in \""
                         << r.cell << "\"";
  if (fs::exists(runFolder / "WDX_042GK.PDT")) ExpectShearCrackingDecisionsPrinted(runFolder / "WDX_042GK.PDT");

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

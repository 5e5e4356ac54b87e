// Valid piers that once went wrong late in the chain, each made from the
// new-project template by the change that shows it, run through the whole
// chain in a fresh copy of the built program folder: each either computes,
// with no number that is not finite in any result file, or is refused by the
// input checks before any batch program runs, with a message that names what
// to change.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PierVariant {
  std::string name;
  std::function<void(InputData&)> change;
  std::string refusal;  // empty: the pier computes
  // The refusal comes from the input checks, before any batch program runs;
  // otherwise it is an outcome of the slab design that the engineer is shown.
  bool upFront = true;
};

void PrintTo(const PierVariant& v, std::ostream* out) { *out << v.name; }

InputData Variant(const PierVariant& v) {
  InputData in = tools::NewFileTemplate();
  v.change(in);
  return in;
}

class ValidPierVariant : public ::testing::TestWithParam<PierVariant> {};

TEST_P(ValidPierVariant, ComputesOrIsRefusedBeforeAnyProgramRuns) {
  const PierVariant& v = GetParam();
  testing::RunTestFolder folder;
  auto catalogue = ReadPileCatalogue(kProgramFolder / "Kt_s_jpn.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  const fs::path project = folder / "pier.qdm";
  ASSERT_TRUE(tools::WriteProjectFile(Variant(v), *catalogue, project));
  std::ostringstream progress;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", project, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  if (v.refusal.empty()) {
    EXPECT_TRUE(run->resultsRead) << progress.str();
    EXPECT_TRUE(run->messages.empty()) << run->messages.front();
    const std::regex notFinite("(^|[ ,])[-+]?(nan|inf)", std::regex::icase);
    for (const std::string& file : ResultFilesOf(run->programFolder))
      EXPECT_FALSE(std::regex_search(ReadBytes(run->programFolder / file), notFinite)) << file;
    return;
  }
  EXPECT_FALSE(run->resultsRead);
  ASSERT_EQ(run->messages.size(), 1u) << progress.str();
  EXPECT_EQ(run->messages[0], v.refusal);
  if (!v.upFront) {
    EXPECT_EQ(ReadBytes(run->programFolder / "B_RSLT"), "1\r\n");  // CR LF text
    return;
  }
  for (const char* file : {"QDM_WIN.CAL", "WIN_QDM2.CAL", "CHKLIST.TMP"})
    EXPECT_FALSE(fs::exists(run->programFolder / file)) << file;
}

// Every pile of the pier changed by `change`.
void EveryPile(InputData& in, const std::function<void(PileDimensionGroup&, PileSoilGroup&)>& change) {
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k)
      change(in.PileGrid[i].Piles[k].dimensions, in.PileGrid[i].Piles[k].soil);
}

std::vector<PierVariant> Variants() {
  return {
      // φ406.4 with a wall of 6.0 mm above the joint and 9.0 mm below it;
      // the splash zone, from the underside of the superstructure down to
      // −1.0 m and so wholly above the joint at 3.25 − 15.0 = −11.75 m,
      // loses 50 × 0.12 = 6.0 mm unprotected: the whole wall there.
      {"CorrosionEqualToTheWallAboveTheJoint",
       [](InputData& in) {
         EveryPile(in, [](PileDimensionGroup& p, PileSoilGroup&) {
           p.Diameter = 406.4;
           p.WallThickness = {6.0, 9.0};
           p.UseCatalogue = 0;
         });
         for (std::size_t k = 1; k < in.PileGrid[0].Piles.size(); ++k) {
           PileCorrosionGroup& c = in.PileGrid[0].Piles[k].corrosion;
           c.CorrosionProtection[1] = 0;
           c.CorrosionRate[1] = 0.12;
         }
       },
       "杭（法線平行方向 1 列目・法線直角方向 1 列目）の腐食区間 1 で腐食量 6.000mm が肉厚 6.000mm 以上になります"},
      // Seven loads in the first ultimate combination of the beam line
      // checked (the middle one of the perpendicular direction).
      {"SevenLoadsInABeamCombination",
       [](InputData& in) {
         auto& row = in.loadCombinations.BeamCombinationsPerp[2].Ultimate[0];
         for (int c : {0, 1, 3, 7, 8, 10, 14}) row[static_cast<std::size_t>(c)] = 1;
       },
       "梁－荷重のCase-1の組み合わせ数が７以上です"},
      // Raked piles: the joint 15 m along the axis below the head lies at
      // 3.25 − 15·cos 10° = −11.522 m, not exactly the soil boundary given
      // to the millimetre there; the two are one point.
      {"SoilBoundaryAtTheJointOfARakedPile",
       [](InputData& in) {
         in.conditions.HasInclinedPiles = 1;
         const double joint = 3.25 - 15.0 * std::cos(10.0 * std::acos(-1.0) / 180.0);
         EveryPile(in, [&](PileDimensionGroup& p, PileSoilGroup& soil) {
           p.InclinationAngle = 10.0;
           soil.LayerTopElevation[2] = std::round(joint * 1000.0) / 1000.0;
           soil.CohesionBaseElevation[2] = soil.LayerTopElevation[2];
         });
       },
       ""},
      // The beam line of the parallel direction on the heads of the one
      // parallel pile row: a single support, which the piles hold in the
      // frame and which holds the line on rigid supports as a clamp.
      {"ParallelBeamLineOnOnePileRow",
       [](InputData& in) {
         in.conditions.CheckDirection = 1;
         tools::SetPileLayout(in, {0.0, 1.5, 3.0}, {0.0, 1.5, 8.5, 10.0});
         in.pier.SelectedCheckPositionPerp = 0;
         in.pier.SelectedCheckPositionPar = 0;
         tools::Complete(in);
       },
       ""},
      // Two coincident perpendicular rows, one raked each way: their heads
      // are one node, the only support of the perpendicular beam line, whose
      // sea-side end is rigidly joined (held by nothing of its own).
      {"PerpendicularBeamLineOnTwoCoincidentRows",
       [](InputData& in) {
         in.conditions.HasInclinedPiles = 1;
         tools::SetPileLayout(in, {0.0, 1.5, 7.5, 13.5, 15.0}, {0.0, 4.0, 4.0, 10.0});
         for (std::size_t i = 1; i < in.PileGrid.size(); ++i) {
           in.PileGrid[i].Piles[1].dimensions.InclinationAngle = 10.0;
           in.PileGrid[i].Piles[2].dimensions.InclinationAngle = -10.0;
         }
         in.pier.JointCondition[0] = 3;
         tools::Complete(in);
       },
       ""},
      // A slab of 0.22 m (0.17 m of concrete under the pavement) whose upper
      // and lower covers of the perpendicular bars, 160 mm each, cross: the
      // input alone says so, before any program runs.
      {"SlabTooThinForItsCovers", [](InputData& in) { in.pier.SlabThickness = {0.22, 0.22}; },
       "［上部工－床版・梁］有効かぶり（法線平行方向鉄筋 上側＋下側）が床版厚（内部）から舗装厚を除いた厚さ以上です"},
      // A slab of 0.13 m under limit-state design (0.08 m of concrete) with
      // covers of 25 and 35 mm that fit in it: too thin for the required
      // reinforcement, which the slab design reports as such.
      {"SlabTooThinForTheUltimateMoment",
       [](InputData& in) {
         in.pier.SlabThickness = {0.13, 0.13};
         in.superstructure.SlabCover = {{{25.0, 35.0}, {25.0, 35.0}}};
       },
       "床版厚の不足により必要鉄筋量が計算できません", false},
  };
}

INSTANTIATE_TEST_SUITE_P(Piers, ValidPierVariant, ::testing::ValuesIn(Variants()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane

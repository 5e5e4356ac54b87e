// The moving-load effects of a pier and of its mirror image: the governing
// values of jtp_data.csv, per support and per span, must be the mirror image
// of each other, and on a symmetric pier the twin supports must carry equal
// effects. Whichever way the beam line runs, the vehicles find the same
// worst placements.
//
// Mirroring the beam line turns the first side of support m into the second
// side of support S − 1 − m and span point j into span point P − 1 − j; the
// moment keeps its sign, the shear changes it, so the positive shear of one
// is the negative shear of the other with its sign changed. The vehicles run
// both ways ("パターン２" of 移動荷重の設置方法) so that the mirror image of
// every placement is a placement too; the end rules of "パターン１" and
// "パターン２" of 影響線の使用方法 are the same at both ends.
//
// The frame analysis writes the influence ordinates with 3 decimals, and
// those of a symmetric frame differ in that last digit now and then at
// mirrored points (−0.098 against −0.097 beside a support): the effects
// built on them are compared within 0.1 % and one unit of the last printed
// digit. The search itself is checked against the mirror image exactly in
// the effect program's own tests, on mirrored influence lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "moving_load_effects.h"
#include "platform/text_file.h"
#include "project_chain_run.h"
#include "run_test_folder.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::ExpectMirrored;
using testing::ReadEffects;
using testing::RunChainOnData;
using testing::VehicleEffects;
using testing::RunTestFolder;

std::vector<VehicleEffects> RunPier(const InputData& data, const fs::path& folder) {
  HeadlessRun run;
  fs::create_directories(folder / "project");
  RunChainOnData(data, folder / "project" / "pier.qdm", folder / "run", run);
  if (::testing::Test::HasFatalFailure()) return {};
  EXPECT_TRUE(run.influenceLines);
  return ReadEffects(run.programFolder / "jtp_data.csv");
}

// The allowable-stress example along the face line with its piles placed
// symmetrically on the 25 m line, the vehicles running both ways: with the
// longer cantilevers the first support once carried 367.5 kN against 245.0
// at the last (4 m), 612.5 against 490.0 (5 m).
InputData SymmetricExample(const std::vector<double>& along) {
  InputData in;
  for (tools::ProjectFile& example : tools::ExampleProjects())
    if (example.fileName == "allowable_stress_parallel.qdm") in = example.data;
  tools::SetPileLayout(in, along, in.pier.PileSpacingPerp);
  in.PileGrid[2].Piles[0].PileCount = 2;
  in.PileGrid[3].Piles[0].PileCount = 2;
  in.conditions.MovingLoadPattern = 1;
  tools::Complete(in);
  return in;
}

// The shear at the root of a cantilever of c metres, on its cantilever side,
// is −1 times every load on the cantilever (statically determinate; a
// wheel on the support itself counts with the jump's smaller value). The
// template's truck across its width: 2.5 m with wheels of 122.5 kN at 0.375
// and 2.125. Its first wheel may stand at the line start (start −0.375), the
// next truck 2.5 further on: wheels at 0, 1.75 | 2.5, 4.25 | 5.0, 6.75. On
// 4 m three wheels (−367.5 kN), on 5 m five (−612.5 kN, the last on the
// support).
TEST(MovingLoadMirror, SymmetricExampleGivesEqualEffectsAtBothEnds) {
  struct Case {
    std::vector<double> along;
    double rootShear;
  };
  for (const Case& c : {Case{{0.0, 4.0, 9.0, 16.0, 21.0, 25.0}, -3 * 122.5},
                        Case{{0.0, 5.0, 10.0, 15.0, 20.0, 25.0}, -5 * 122.5}}) {
    SCOPED_TRACE("cantilever " + std::to_string(c.along[1]));
    RunTestFolder folder;
    const InputData in = SymmetricExample(c.along);
    ASSERT_EQ(in.conditions.CheckDirection, 1);
    ASSERT_EQ(in.conditions.InfluenceLinePattern, 0);
    const auto effects = RunPier(in, folder / "run");
    ASSERT_FALSE(effects.empty());
    // A symmetric pier is its own mirror image.
    ExpectMirrored(effects, effects, "symmetric pier");
    // Across the width (k = 0), as printed: the first support's cantilever
    // side (its first side) with the negative sign, the last support's
    // (its second side) with the positive sign.
    EXPECT_EQ(effects[0].supports[1].front()[0], c.rootShear);
    EXPECT_EQ(effects[0].supports[0].back()[2], -c.rootShear);
  }
}

// Piers made from the template across the face line, with the land-side end
// left free like the sea-side one: two to four piles at random, cantilevers
// of 1 to 4 m, each pier against its mirror image, under both end rules that
// are the same at both ends.
TEST(MovingLoadMirror, PierAndItsMirrorImageGiveMirroredEffects) {
  std::mt19937 rng(82);
  auto half = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.5; };
  for (int pier = 0; pier < 3; ++pier) {
    std::vector<double> across = {0.0, half(2, 8)};
    const int piles = std::uniform_int_distribution<int>(2, 4)(rng);
    for (int p = 1; p < piles; ++p) across.push_back(across.back() + half(8, 16));
    across.push_back(across.back() + half(2, 8));
    std::vector<double> mirrored;
    for (auto it = across.rbegin(); it != across.rend(); ++it) mirrored.push_back(across.back() - *it);
    for (int pattern : {0, 1}) {
      std::ostringstream what;
      what << "pier " << pier << " (";
      for (double x : across) what << " " << x;
      what << " ) pattern " << pattern;
      std::vector<VehicleEffects> results[2];
      for (int side = 0; side < 2; ++side) {
        InputData in = tools::NewFileTemplate();
        ASSERT_EQ(in.conditions.CheckDirection, 0);
        in.pier.JointCondition[0] = 3;
        tools::SetPileLayout(in, in.pier.PileSpacingPar, side == 0 ? across : mirrored);
        in.conditions.InfluenceLinePattern = static_cast<std::int16_t>(pattern);
        in.conditions.MovingLoadPattern = 1;
        tools::Complete(in);
        RunTestFolder folder;
        results[side] = RunPier(in, folder / "run");
        ASSERT_FALSE(HasFatalFailure()) << what.str();
      }
      ExpectMirrored(results[0], results[1], what.str());
    }
  }
}

}  // namespace
}  // namespace dravik::kelvane

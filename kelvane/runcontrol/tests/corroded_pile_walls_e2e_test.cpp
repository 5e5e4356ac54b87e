// Pipe walls in tenths of a millimetre, corroded almost through, run through
// the whole chain in a fresh copy of the built program folder: the frame is
// given the wall as entered and keeps the little that is left, and a loss
// that takes the whole wall is refused up front, naming the pile and the
// zone.
//
// The pier is the new-project template with every pile φ406.4, computed
// (not from the catalogue), its joint 15 m below the head at
// 3.25 − 15.0 = −11.75 m. Zone 1, from the underside of the superstructure
// to −1.0 m, lies wholly above the joint; zone 2 reaches from −1.0 m to
// −12.0 m, over the joint; zone 3 from −12.0 m down lies wholly below it.
// Zones 1 and 3 lose 0.12 and 0.18 mm a year unprotected over the 50 years
// of service: 6.0 and 9.0 mm.
//
// The frame takes the diameter as the analysis data give it, 0.406 m, and
// computes a pipe from d1 = D − 2 × loss and d2 = D − 2 × wall:
//   wall 6.4 mm, loss 6.0 mm: d1 = 0.394, d2 = 0.3932,
//     A = π/4 × (d1 − d2)(d1 + d2) = π/4 × 0.0008 × 0.7872 = 4.946 × 10⁻⁴ m²;
//   wall 9.5 mm, loss 9.0 mm: d1 = 0.388, d2 = 0.387,
//     A = π/4 × 0.001 × 0.775 = 6.087 × 10⁻⁴ m².
// Walls rounded to the millimetre (6 and 9 mm) would leave d1 = d2 and no
// area at all.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "result_file_lines.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using testing::FixedClock;
using testing::Lines;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

// The template with φ406.4 piles of the given walls (mm, above and below the
// joint) and the unprotected corrosion rates (mm a year) of zones 1 and 3.
InputData CorrodedPier(double wallAbove, double wallBelow, double rate1, double rate3) {
  InputData in = tools::NewFileTemplate();
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k) {
      PileDimensionGroup& p = in.PileGrid[i].Piles[k].dimensions;
      p.Diameter = 406.4;
      p.WallThickness = {wallAbove, wallBelow};
      p.UseCatalogue = 0;
    }
  for (std::size_t k = 1; k < in.PileGrid[0].Piles.size(); ++k) {
    PileCorrosionGroup& c = in.PileGrid[0].Piles[k].corrosion;
    c.CorrosionProtection[1] = 0;
    c.CorrosionRate[1] = rate1;
    c.CorrosionUpperLimitMethod[3] = 0;
    c.CorrosionUpperLimit[3] = -12.0;
    c.CorrosionProtection[3] = 0;
    c.CorrosionRate[3] = rate3;
  }
  return in;
}

Result<HeadlessRun> RunPier(const InputData& in, const testing::RunTestFolder& folder, std::string& progress) {
  auto catalogue = ReadPileCatalogue(kProgramFolder / "Kt_s_jpn.kui");
  if (!catalogue) return Error{catalogue.error()};
  const fs::path project = folder / "pier.qdm";
  if (auto written = tools::WriteProjectFile(in, *catalogue, project); !written) return Error{"project not written"};
  std::ostringstream out;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", project, out, FixedClock());
  progress = out.str();
  return run;
}

TEST(CorrodedPileWalls, WallsOfTenthsOfAMillimetreReachTheFrameAsEntered) {
  testing::RunTestFolder folder;
  std::string progress;
  auto run = RunPier(CorrodedPier(6.4, 9.5, 0.12, 0.18), folder, progress);
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress << (run->messages.empty() ? "" : run->messages.front());

  // The pile sections of the analysis data: wall (value 2) and loss (value
  // 10) in metres, to the micrometre.
  const auto input = Lines(run->programFolder / "WIN_QDM2.CAL");
  std::vector<std::pair<std::string, std::string>> walls;
  for (std::size_t n = 0; n < input.size(); ++n) {
    if (!input[n].starts_with("1000,")) continue;
    const int count = std::stoi(Fields(input[n])[1]);
    for (int s = 1; s <= count && n + s < input.size(); ++s) {
      const auto f = Fields(input[n + s]);
      ASSERT_GE(f.size(), 11u);
      walls.emplace_back(f[2], f[10]);
    }
    break;
  }
  auto holds = [&](const char* wall, const char* loss) {
    for (const auto& [w, l] : walls)
      if (w == wall && l == loss) return true;
    return false;
  };
  EXPECT_TRUE(holds("0.006400", "0.006000")) << "zone 1 above the joint";
  EXPECT_TRUE(holds("0.009500", "0.009000")) << "zone 3 below the joint";

  // The member areas the frame computed (datalist.csv: node count, member
  // count, cases; a line per node; two lines per member, its area fourth).
  const auto list = Lines(run->programFolder / "datalist.csv");
  ASSERT_FALSE(list.empty());
  const auto counts = Fields(list[0]);
  const std::size_t nodes = std::stoul(counts[0]), members = std::stoul(counts[1]);
  ASSERT_GE(list.size(), 1 + nodes + 2 * members);
  std::vector<double> areas;
  for (std::size_t m = 0; m < members; ++m) areas.push_back(std::stod(Fields(list[1 + nodes + 2 * m])[3]));
  auto hasArea = [&](double a) {
    for (double x : areas)
      if (std::fabs(x - a) < 1e-6) return true;
    return false;
  };
  const double pi = std::acos(-1.0);
  EXPECT_TRUE(hasArea(pi / 4 * 0.0008 * 0.7872)) << "0.4 mm left of 6.4 mm";
  EXPECT_TRUE(hasArea(pi / 4 * 0.001 * 0.775)) << "0.5 mm left of 9.5 mm";
  for (double a : areas) EXPECT_GT(a, 0.0);
}

// A loss equal to a wall given in tenths of a millimetre, or short of it by
// less than the micrometre the analysis data carry, takes the whole wall:
// refused before any batch program runs, naming the pile and the zone.
TEST(CorrodedPileWalls, LossOfTheWholeWallIsRefusedUpFront) {
  struct Case {
    const char* name;
    double wallAbove, wallBelow, rate1, rate3;
    const char* refusal;
  };
  const Case cases[] = {
      {"6.4 mm above the joint", 6.4, 9.5, 0.128, 0.18,
       "杭（法線平行方向 1 列目・法線直角方向 1 列目）の腐食区間 1 で腐食量 6.400mm が肉厚 6.400mm 以上になります"},
      {"9.5 mm below the joint", 6.4, 9.5, 0.12, 0.19,
       "杭（法線平行方向 1 列目・法線直角方向 1 列目）の腐食区間 3 で腐食量 9.500mm が肉厚 9.500mm 以上になります"},
      // 50 × 0.127992 = 6.3996 mm leaves 0.4 µm, which the analysis data,
      // in metres to six decimals, cannot carry: the frame would get none.
      {"less than a micrometre left", 6.4, 9.5, 0.127992, 0.18,
       "杭（法線平行方向 1 列目・法線直角方向 1 列目）の腐食区間 1 で腐食量 6.400mm が肉厚 6.400mm 以上になります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RunTestFolder folder;
    std::string progress;
    auto run = RunPier(CorrodedPier(c.wallAbove, c.wallBelow, c.rate1, c.rate3), folder, progress);
    ASSERT_TRUE(run) << run.error();
    EXPECT_FALSE(run->resultsRead);
    ASSERT_EQ(run->messages.size(), 1u) << progress;
    EXPECT_EQ(run->messages[0], c.refusal);
    EXPECT_FALSE(fs::exists(run->programFolder / "WIN_QDM2.CAL"));
  }
}

}  // namespace
}  // namespace dravik::kelvane

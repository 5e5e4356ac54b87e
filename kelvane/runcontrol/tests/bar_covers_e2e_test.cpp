// The bars the design chose for the template and every example, read back
// from the slab and beam check files of a whole chain run with the covers
// and stirrups those files carry: 70 mm of concrete over every bar, the
// crossing layers of each slab face clear of each other, and the layers of
// each beam side able to lie around the centroid the check takes without
// coming within 70 mm of a face.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/tests/bar_clearances.h"

namespace dravik::kelvane {
namespace {

using testing::ShippedProject;
using testing::ShippedProjects;
using tools::testing::BarLayer;
using tools::testing::NominalDiameter;

constexpr double kConcrete = 70.0;  // mm over every bar, stirrups included

// The larger of a cell's one or two bar sizes, as a diameter.
double LargerBar(double size1, double size2) { return std::max(NominalDiameter(size1), NominalDiameter(size2)); }

// Each face of each panel: the outer layer is the direction with the smaller
// cover, and a direction's layer is as thick as the largest bar it takes in
// either part of the panel.
template <class Point>
void ExpectSlabBarsHold(const SlabCheckHeader& header, const std::vector<Point>& points, int& bars) {
  for (std::size_t n = 0; n < points.size(); ++n) {
    const Point& p = points[n];
    for (std::size_t k = 0; k < 2; ++k) {
      double diameter[2] = {0.0, 0.0};
      for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
          const double d = LargerBar(p.BarSize1[i][j][k], p.BarSize2[i][j][k]);
          if (p.BarSize1[i][j][k] != 0.0) {
            EXPECT_GT(d, 0.0) << "panel " << n << ": bar D" << p.BarSize1[i][j][k] << " not in the table";
            ++bars;
          }
          diameter[i] = std::max(diameter[i], d);
        }
      const auto& cover = header.EffectiveCover[k];
      const std::size_t outer = cover[0] <= cover[1] ? 0 : 1;
      const tools::testing::SlabFace face{cover[outer], cover[1 - outer], diameter[outer], diameter[1 - outer]};
      EXPECT_GE(tools::testing::ClearCover(face), kConcrete) << "panel " << n << " side " << k;
      EXPECT_GE(tools::testing::LayerGap(face), 0.0) << "panel " << n << " side " << k;
    }
  }
}

void ExpectBeamBarsHold(const BeamCheckConditions& c, const BeamLineRecord& line, const std::string& where,
                        int& bars) {
  const int points = std::min<int>(line.CheckPointCount, static_cast<int>(line.CheckPoints.size()));
  for (int n = 0; n < points; ++n) {
    const BeamCheckPoint& p = line.CheckPoints[static_cast<std::size_t>(n)];
    const StirrupGroup& stirrups = c.StirrupGroups[n < line.SupportPointCount ? 0 : 1];
    const double stirrup = NominalDiameter(stirrups.Size);
    for (std::size_t s = 0; s < 2; ++s) {
      std::vector<BarLayer> layers;
      const std::int16_t counts[] = {p.BarCount1[s], p.BarCount2[s], p.BarCount3[s]};
      const double sizes[] = {p.BarSize1[s], p.BarSize2[s], p.BarSize3[s]};
      for (std::size_t m = 0; m < 3; ++m)
        if (counts[m] > 0 && sizes[m] != 0.0) layers.push_back({counts[m], NominalDiameter(sizes[m])});
      if (layers.empty()) continue;
      bars += static_cast<int>(layers.size());
      double widest = 0.0;
      for (const BarLayer& layer : layers) {
        EXPECT_GT(layer.diameter, 0.0) << where << " point " << n << " side " << s;
        widest = std::max(widest, layer.diameter);
      }
      EXPECT_GE(tools::testing::BeamClearCover(c.FaceCover[s], layers, stirrup), kConcrete)
          << where << " point " << n << " side " << s;
      EXPECT_GE(c.SideCover[s] - widest / 2.0 - stirrup, kConcrete) << where << " point " << n << " side " << s;
    }
  }
}

class BarCoversTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(BarCoversTest, EveryChosenBarHasItsConcreteAndRoom) {
  testing::RunTestFolder folder;
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder / "run", GetParam().path, progress,
                                    testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();

  const SlabCheckData& slab = run->results.slab;
  int slabBars = 0;
  if (slab.Header.DesignMethod == 0) {
    ExpectSlabBarsHold(slab.Header, slab.SlabAllowablePoints, slabBars);
  } else {
    ExpectSlabBarsHold(slab.Header, slab.SlabLimitPoints, slabBars);
  }
  EXPECT_GT(slabBars, 0) << "the slab check chose bars";

  const BeamCheckData& beam = run->results.beam;
  int beamBars = 0;
  for (std::size_t l = 0; l < beam.BeamLines.size(); ++l)
    ExpectBeamBarsHold(beam.Conditions, beam.BeamLines[l], "line " + std::to_string(l), beamBars);
  EXPECT_GT(beamBars, 0) << "the beam check chose bars";
}

INSTANTIATE_TEST_SUITE_P(Projects, BarCoversTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane

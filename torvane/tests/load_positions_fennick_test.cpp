// jtp_data.csv as the moving-load effect program writes it, read by the
// moving-load pass: each support line of a check point lands in the lists of
// its pair index in block order, the span values once per block, the
// vehicle of a crane in the crane lists of its condition.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/effect_result_files.h"
#include "torvane/passes/moving_load_pass.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

// Distinct values per direction k, side s and checking point i.
double Moment(int vehicle, int k, int s, int i) { return -(1000.0 * vehicle + 100.0 * k + 10.0 * s + i) - 0.5; }
double Shear(int vehicle, int k, int s, int i) { return 1000.0 * vehicle + 100.0 * k + 10.0 * s + i + 0.25; }

fennick::CEffectDoc TwoVehicles() {
  fennick::CEffectDoc doc;
  doc.SupportLineCount = 4;  // two supports, each with a line on either side
  doc.SpanLineCount = 1;
  doc.CheckingPointCount = 5;
  for (int n = 0; n < 2; ++n) {
    fennick::CEffectVehicle v;
    v.Series = n == 0 ? 1 : kGantryCraneSeries;
    v.Condition = n;  // the forklift 常時, the crane 地震時
    v.ExtraValue = n == 0 ? 80 : 300;
    v.RatedLoad = n == 0 ? 50 : 200;
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 5; ++i) {
          v.AddPlacementList(k, s, fennick::ForceKind::Moment, {}, Moment(n, k, s, i));
          v.AddPlacementList(k, s, fennick::ForceKind::Shear, {}, Shear(n, k, s, i));
        }
      }
    }
    doc.Vehicles.push_back(v);
  }
  return doc;
}

TEST(LoadPositionsAcross, FilesOfTheEffectProgramFillThePlacedLoads) {
  testing::TestFolder folder;
  ASSERT_TRUE(fennick::WriteEffectFiles(folder.path(), TwoVehicles()));
  MovingLoadState state;
  state.Supports.resize(2);
  state.Spans.resize(1);
  CDesignData design;
  const Status read = ReadLoadPositions(folder.path() / fennick::kLoadPositionFile, state, design);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(design.FatigueSwitch, (std::array<int, 2>{0, 1}));

  for (int m = 0; m < 2; ++m) {
    for (int p = 0; p < 2; ++p) {
      const PlacedVehicleList& forklift = state.Supports[m].Vehicles[p];
      const PlacedVehicleList& crane = state.Supports[m].Cranes[1][p];
      const std::vector<double> expected{Moment(0, 0, p, 2 * m), Moment(0, 0, p, 2 * m + 1), Moment(0, 1, p, 2 * m),
                                         Moment(0, 1, p, 2 * m + 1)};
      EXPECT_EQ(forklift.Moment, expected) << m << p;
      EXPECT_EQ(forklift.Shear[3], Shear(0, 1, p, 2 * m + 1)) << m << p;
      EXPECT_EQ(forklift.Series, (std::vector<int>(4, 1)));
      EXPECT_EQ(forklift.Rated, (std::vector<double>(4, 50)));
      EXPECT_EQ(crane.Moment[1], Moment(1, 0, p, 2 * m + 1)) << m << p;
      EXPECT_EQ(crane.Total, (std::vector<double>(4, 300)));
      EXPECT_TRUE(state.Supports[m].Cranes[0][p].Moment.empty());
    }
  }
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(state.Spans[0].Vehicles[p].Moment, (std::vector<double>{Moment(0, 0, p, 4), Moment(0, 1, p, 4)}));
    EXPECT_EQ(state.Spans[0].Cranes[1][p].Shear, (std::vector<double>{Shear(1, 0, p, 4), Shear(1, 1, p, 4)}));
  }

  // The governing placement of the forklift at the first support, pair
  // index 1: the value of the largest magnitude, direction 1, right line.
  TakeGoverningPlacedLoads(state.Supports);
  EXPECT_DOUBLE_EQ(state.Supports[0].ItemMoment[9][1], Moment(0, 1, 1, 1));
  EXPECT_DOUBLE_EQ(state.Supports[0].ItemMoment[11][1], Moment(1, 1, 1, 1));
  EXPECT_DOUBLE_EQ(state.Supports[0].ItemShear[11][1], 0);
}

}  // namespace
}  // namespace dravik::torvane

// The grid steps of the pile and soil pages: the handshake that stores the
// pile row once per commit, and the comparison against the copy of the last
// file write or read.

#include "kelvane/ui/common/pile_soil_sections.h"

#include <gtest/gtest.h>

#include "kelvane/data/input_snapshot.h"

namespace dravik::kelvane::ui {
namespace {

struct PileSoilSections : ::testing::Test {
  PileSoilSections() : binding(state) {
    state.data.pier.PileRowsPar = 2;
    state.data.pier.PileRowsPerp = 2;
    ResizePileGrid(state.data.PileGrid, 2, 2, false);
    SnapshotInputData(state.data, state.snapshot);
    pile.AddStep(PileRowStep(state, [this] { ++pileStores; }, [this] { ++pileShows; }));
    soil.AddStep(SoilGridStep(state, [this] { ++soilStores; }, [this] { ++soilShows; }));
    binding.Register(3, &pile);
    binding.Register(4, &soil);
  }
  bool Commit(int page) {
    state.DataChanged = 0;
    state.CalcNeeded = 0;
    binding.CurrentPage = static_cast<std::int16_t>(page);
    binding.CommitCurrentPage();
    return state.DataChanged == -1 && state.CalcNeeded == -1;
  }
  ProgramState state;
  PageBinding binding;
  BoundSection pile, soil;
  int pileStores = 0, pileShows = 0, soilStores = 0, soilShows = 0;
};

TEST_F(PileSoilSections, APileChangedOnPage3IsReported) {
  EXPECT_FALSE(Commit(3));
  EXPECT_EQ(pileStores, 1);  // stored by the check, not again by the store
  state.data.PileGrid[2].Piles[1].dimensions.EmbedmentLength = 1.5;
  EXPECT_TRUE(Commit(3));
  EXPECT_EQ(pileStores, 2);
  EXPECT_FALSE(binding.GridStoredByCheck());
  binding.StorePage(3);  // a store without a check stores the row
  EXPECT_EQ(pileStores, 3);
  binding.ShowPage(3);
  EXPECT_EQ(pileShows, 1);
}

TEST_F(PileSoilSections, ASoilLayerChangedOnPage4IsReported) {
  EXPECT_FALSE(Commit(4));
  EXPECT_EQ(soilStores, 2);  // by the check and by the store
  state.data.PileGrid[1].Piles[2].soil.SoilLayerCount = 1;
  EXPECT_TRUE(Commit(4));
}

TEST_F(PileSoilSections, CountsThatDifferFromTheCopyReportNothing) {
  state.data.pier.PileRowsPar = 1;
  state.data.PileGrid[1].Piles[1].dimensions.PileLength = 9;
  state.data.PileGrid[1].Piles[1].soil.SoilLayerCount = 2;
  // As the page fill left them: the sections alone are asked.
  SettleInput(state.data, state.snapshot);
  EXPECT_FALSE(Commit(3));
  EXPECT_FALSE(Commit(4));
}

}  // namespace
}  // namespace dravik::kelvane::ui

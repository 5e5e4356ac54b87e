// The page set of the program: every part is built, every set-up procedure
// of the start-up and every hook the main window calls is set; a window
// built without pages keeps its own fallbacks (empty hooks).

#include <QApplication>
#include <functional>
#include <string>
#include <utility>

#include "kelvane/data/input_validation.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"

namespace dravik::kelvane::ui::testing {
namespace {

using PageSetTest = MainWindowFixture;

// The main window's hooks other than the set-up procedures, by name: whether
// each is set.
std::vector<std::pair<std::string, bool>> HooksSet(const PageHooks& hooks) {
  return {
      {"afterShow[1]", static_cast<bool>(hooks.afterShow[1])},
      {"afterShow[2]", static_cast<bool>(hooks.afterShow[2])},
      {"beforeShow[5]", static_cast<bool>(hooks.beforeShow[5])},
      {"afterShow[5]", static_cast<bool>(hooks.afterShow[5])},
      {"afterSubTab[5]", static_cast<bool>(hooks.afterSubTab[5])},
      {"beforeShow[6]", static_cast<bool>(hooks.beforeShow[6])},
      {"afterShow[6]", static_cast<bool>(hooks.afterShow[6])},
      {"resetForNewProject", static_cast<bool>(hooks.resetForNewProject)},
      {"cutPileGrids", static_cast<bool>(hooks.cutPileGrids)},
      {"restorePileGrids", static_cast<bool>(hooks.restorePileGrids)},
      {"clearSelectedMovingLoad", static_cast<bool>(hooks.clearSelectedMovingLoad)},
      {"resetPageSelections", static_cast<bool>(hooks.resetPageSelections)},
      {"inputBoxesToCheck", static_cast<bool>(hooks.inputBoxesToCheck)},
      {"calcFlagControlsShown", static_cast<bool>(hooks.calcFlagControlsShown)},
      {"showCraneInfluenceFrame", static_cast<bool>(hooks.showCraneInfluenceFrame)},
      {"closeLoadPositionWindow", static_cast<bool>(hooks.closeLoadPositionWindow)},
      {"openResultsWindow", static_cast<bool>(hooks.openResultsWindow)},
  };
}

constexpr SetUpProcedure kFirstProcedure = SetUpProcedure::ClearMovingLoadCopy;
constexpr SetUpProcedure kLastProcedure = SetUpProcedure::SelectPage6Direction;

bool SetUpSet(const PageHooks& hooks, int procedure) {
  auto it = hooks.setUp.find(static_cast<SetUpProcedure>(procedure));
  return it != hooks.setUp.end() && it->second;
}

TEST_F(PageSetTest, TheProgramsSetBuildsEveryPartAndSetsEveryHook) {
  MainWindow& w = Start(PageParts::Program());
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(pages->Conditions() && pages->Superstructure() && pages->PileDimensions() && pages->Soil() &&
              pages->ExternalForces() && pages->MovingLoads() && pages->Influence() && pages->CrossSection());
  for (int p = static_cast<int>(kFirstProcedure); p <= static_cast<int>(kLastProcedure); ++p)
    EXPECT_TRUE(SetUpSet(w.Hooks(), p)) << "set-up procedure " << p;
  for (const auto& [name, set] : HooksSet(w.Hooks())) EXPECT_TRUE(set) << name;
}

TEST_F(PageSetTest, AWindowWithoutPagesKeepsItsOwnFallbacks) {
  MainWindow& w = Start();
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(pages->Conditions() || pages->Superstructure() || pages->PileDimensions() || pages->Soil() ||
               pages->ExternalForces() || pages->MovingLoads() || pages->Influence() || pages->CrossSection());
  for (int p = static_cast<int>(kFirstProcedure); p <= static_cast<int>(kLastProcedure); ++p)
    EXPECT_FALSE(SetUpSet(w.Hooks(), p)) << "set-up procedure " << p;
  for (const auto& [name, set] : HooksSet(w.Hooks())) EXPECT_FALSE(set) << name;
  // The input checks read the boxes from the input data.
  EXPECT_EQ(w.InputBoxesToCheck().PavementThickness, InputBoxTextsOf(w.State().data).PavementThickness);
}

// Page 5 without the moving-load table and the influence view still decides
// whether the results on disk are current: the template has none.
TEST_F(PageSetTest, PageFiveAloneFindsNoCurrentInfluenceResults) {
  MainWindow& w = Start({.externalForces = true});
  ASSERT_TRUE(loaded);
  w.State().InfluenceResultsLoaded = -1;
  pages->ShowInfluenceView();
  EXPECT_EQ(w.State().InfluenceResultsLoaded, 0);
  EXPECT_FALSE(pages->MovingLoadsChanged());
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing

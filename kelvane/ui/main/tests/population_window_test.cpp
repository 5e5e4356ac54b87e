// A sample of the generated population of piers opened in the main window
// and walked through as an engineer would (tools/window_population): every
// page and sub-tab, the pile plan with each row of both grids selected, the
// 模式図 of both directions fitted and zoomed, 計算 - 実行 with the real batch
// programs of this build, 計算結果 and 結果一覧, and the influence view.
// Pier 5 (1 × 14 piles on a 4.0 × 100.5 m deck) froze the window at
// ファイル-開く in its pile plan's dimension chain. A watchdog ends the test
// program on a step that does not end, naming the pier and the step.
//
// The developer's larger run of the same walk over hundreds of piers, against
// the previous release, is scripts/window_population.sh.

#include <QScreen>
#include <chrono>
#include <string>
#include <vector>

#include "kelvane/runcontrol/tests/project_chain_run.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/testkit/watchdog.h"
#include "kelvane/ui/main/tests/run_test_kit.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "tools/project_files/project_files.h"
#include "tools/window_population/window_visit.h"

namespace dravik::kelvane::ui::testing {
namespace {

// Pier 5 (limit-state design, the beams on influence lines); pier 4 on
// 4 × 4 rows with raked piles; pier 6, allowable-stress design on influence
// lines with raked piles; pier 11, whose sea bed the 模式図 names. Under the
// sanitizers, where the chain takes many times longer, pier 5 alone.
std::vector<int> Sample() {
  if (kelvane::testing::kSanitizedBuild) return {5};
  return {4, 5, 6, 11};
}

// The main window on a copy of this build's program folder, its batch
// programs included.
struct PopulationWindow : RunWindowFixture, ::testing::WithParamInterface<int> {
  PopulationWindow() {
    for (const auto& entry : fs::directory_iterator(DRAVIK_PROGRAM_DIR)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name == "kelvane" || name == "dravik-viewer") continue;
      fs::copy_file(entry.path(), program / name, fs::copy_options::overwrite_existing);
    }
  }
};

TEST_P(PopulationWindow, OpensAndEveryPageAndWindowShows) {
  const int index = GetParam();
  const std::string pier = "pier " + std::to_string(index);
  testkit::Watchdog dog(std::chrono::seconds(kelvane::testing::kSanitizedBuild ? 300 : 60));
  dog.Step(pier + ": writing it");
  const fs::path project = root / "jobs" / ("pier-" + std::to_string(index) + ".qdm");
  fs::create_directories(project.parent_path());
  ASSERT_NO_FATAL_FAILURE(kelvane::testing::WriteTestProject(tools::PopulationPier(index), project));
  dog.Step(pier + ": the start-up");
  MainWindow& w = StartRecording(PageParts::Program());
  ASSERT_TRUE(loaded);

  tools::WindowVisit visit{w, *pages};
  visit.step = [&](const std::string& step) { dog.Step(pier + ": " + step); };
  dialogs.results = {project.string()};
  visit.Open();
  for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
  ASSERT_EQ(w.State().ProjectName, project.stem().string());
  testkit::Figshot(pages->Conditions()->Pic_bm1[2], QString("population-pier-%1-pile-plan").arg(index));

  visit.EveryPage();
  visit.PilePlan();
  visit.CrossSection();
  testkit::Figshot(&w, QString("population-pier-%1-cross-section").arg(index));
  visit.Calculate();
  for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
  ResultsWindow* results = tools::WindowVisit::OpenResults();
  ASSERT_NE(results, nullptr);
  // Over the main window and whole on the screen.
  const QRect room = w.screen()->availableGeometry();
  EXPECT_TRUE(room.contains(results->frameGeometry()));
  EXPECT_TRUE(results->frameGeometry().intersects(w.frameGeometry()));
  testkit::Figshot(results, QString("population-pier-%1-results").arg(index));
  visit.Results(*results);
  EXPECT_EQ(tools::WindowVisit::OpenResults(), nullptr);
  EXPECT_TRUE(w.isEnabled());
  visit.Influence();
  testkit::Figshot(&w, QString("population-pier-%1-last").arg(index));
  for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
}

INSTANTIATE_TEST_SUITE_P(Sample, PopulationWindow, ::testing::ValuesIn(Sample()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Pier" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace dravik::kelvane::ui::testing

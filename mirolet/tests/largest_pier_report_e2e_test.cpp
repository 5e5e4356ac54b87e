// The report of the largest pier the input accepts (20 × 20 pile rows, 20
// vehicles, written by the generator of the shipped projects) after the
// whole calculation chain of this build: the report program ends without
// complaint and writes every chapter of a limit-state report with moving
// loads, each with a body.
//
// The chain and the report take a while in an unoptimised build and much
// longer under the sanitizers; the test is left to the ordinary builds there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>
#include <string>

#include "beam_figure_run.h"
#include "chain_report_harness.h"
#include "mirolet/report_generator.h"
#include "model_figure_checks.h"
#include "kelvane/runcontrol/tests/project_chain_run.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;

// Every chapter of a report with the slab and the beam checked by the
// limit-state design and the beams on influence lines.
const std::set<std::string> kEveryChapter = {
    "WDX_00CHK.PDT",  "WDX_01FBK.PDT",  "WDX_02FBP.PDT",  "WDX_03FBD.PDT",  "WDX_041GK.PDT", "WDX_042GK.PDT",
    "WDX_043GK.PDT",  "WDX_05JBK.PDT",  "WDX_05SGN.PDT",  "WDX_06JB00.PDT", "WDX_06JB01.PDT", "WDX_06JB02.PDT",
    "WDX_06JB03.PDT", "WDX_06JB04.PDT", "WDX_06JB05.PDT", "WDX_06JB06.PDT", "WDX_06JB07.PDT", "WDX_06JB08.PDT",
    "WDX_06JB09.PDT", "WDX_06TKM.PDT",  "WDX_06TKS.PDT",  "WDX_07HRD.PDT",  "WDX_081GK.PDT", "WDX_082GK.PDT",
    "WDX_083GK.PDT",  "WDX_90RLT.PDT",  "WDX_91RLT.PDT"};

TEST(LargestPierReportTest, PrintsEveryChapter) {
  if (kelvane::testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  kelvane::testing::RunTestFolder folder;
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(
      kelvane::testing::RunChainOnData(tools::LargestPier(), folder / "largest_pier.qdm", folder / "run", run));
  const fs::path runFolder = run.programFolder;

  std::string errors;
  EXPECT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
  EXPECT_EQ(errors, "");

  std::set<std::string> chapters;
  for (const auto& entry : fs::directory_iterator(runFolder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WDX_", 0) == 0 && entry.path().extension() == ".PDT") chapters.insert(name);
  }
  EXPECT_EQ(chapters, kEveryChapter);
  // Each chapter holds its title, the run header and a body.
  for (const std::string& name : chapters) EXPECT_GT(testing::Lines(runFolder / name).size(), 2u) << name;
}

// A 10 × 10 pier (20 soil layers, 25 nodes a pile, 20 vehicles): the frame
// model and load figures hold numbers of piles whose nodes stand closer
// than a number is high, and each printed number must still name its own
// node or member and stand clear of every other text, line and arrow; the
// nodes' circles are made smaller so that none runs into another.
TEST(LargePierFiguresTest, FrameModelAndLoadFiguresCanBeRead) {
  if (kelvane::testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  kelvane::testing::RunTestFolder folder;
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(
      kelvane::testing::RunChainOnData(tools::LargePier(10, 20), folder / "pier_10.qdm", folder / "run", run));
  ReportGenerator report(run.programFolder);
  ASSERT_TRUE(report.ReadReportInputs());
  ASSERT_TRUE(report.WriteBeamChapters());
  ASSERT_TRUE(report.WriteFrameModelFigure());
  const auto frame = testing::ExpectModelFigureLegible(report, testing::Lines(run.programFolder / "ZM_FRM.PZK"),
                                                       "ZM_FRM.PZK");
  // The piles crowd: some numbers are left out and the figure says so, but
  // every node where three or more members meet (the pile heads on the
  // beam) keeps its number. (A pile's first node stands 5 units from its
  // third here, too close for any number to be nearer the one than the
  // other: it is left to the node list.)
  EXPECT_TRUE(frame.note);
  std::vector<int> members(static_cast<std::size_t>(report.ModelNodeCount), 0);
  for (int m = 0; m < report.ModelMemberCount; ++m) {
    ++members[report.ModelMemberStart[m]];
    ++members[report.ModelMemberEnd[m]];
  }
  const auto frameLines = testing::Lines(run.programFolder / "ZM_FRM.PZK");
  int ends = 0;
  for (int i = 0; i < report.ModelNodeCount; ++i) {
    if (members[i] < 3) continue;
    ++ends;
    EXPECT_EQ(std::count(frameLines.begin(), frameLines.end(), std::to_string(i + 1)), 1) << "node " << i + 1;
  }
  EXPECT_GE(ends, 10);  // ten piles
  // The frame, under half its box high at the common scale, is fitted to
  // the box's height too: the free nodes of the piles, which at the common
  // scale stood closer than the full circles (38 units between centres
  // with pen 2) and had smaller ones, now stand far enough apart for full
  // circles, all of one size, no two touching (checked above with every
  // node marked).
  EXPECT_GT(report.FigModelScaleY, 2 * report.FigScale);
  const auto circles = testing::CirclesOf(frameLines);
  ASSERT_FALSE(circles.empty());
  for (const testing::FigureCircle& c : circles) EXPECT_EQ(c.r, 15);
  std::vector<std::string> figures = {"ZM_FRM.PZK"};
  for (int c = 0; c < printdata::kSavedResultCases; ++c) {
    if (report.ModelCaseCounts[0][c] + report.ModelCaseCounts[1][c] == 0) continue;
    ASSERT_TRUE(report.WriteLoadFigure(c));
    const std::string name = printdata::LoadFigureName(c);
    testing::ExpectModelFigureLegible(report, testing::Lines(run.programFolder / name), name);
    figures.push_back(name);
  }
  EXPECT_GT(figures.size(), 1u);

  // The pages, rendered into figshots/.
  testing::WriteFigureChapter(run.programFolder, figures);
  const fs::path pages = folder / "pages";
  testing::GatherFiles(run.programFolder, pages, [&figures](const std::string& name) {
    return name == "WDX_99FIG.PDT" || std::find(figures.begin(), figures.end(), name) != figures.end();
  });
  testing::RenderPages(pages, folder / "pier_10.pdf", fs::path(DRAVIK_FIGSHOT_DIR) / "mirolet_pier_10_model");
}

}  // namespace
}  // namespace dravik::mirolet

// The beam results list and the beam figures after the whole calculation
// chain, on the template as a new project and on every example, and after a
// normal run (the frame program alone) of the template and of the
// allowable-stress example. The report program writes WDX_91RLT.PDT; the
// figure writers, called here as the beam chapters will call them, write the
// load-sharing plan, the frame model, the load figure of every case with
// loads, the section-force figure of every case and the moving-load figures
// of every vehicle, direction and section with placements. The print data
// pass the checker, hold no "nan" or "inf", and the viewer renders them (the
// pages of the template and of the first example go to figshots/).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "beam_figure_run.h"
#include "chain_report_harness.h"
#include "model_figure_checks.h"
#include "common/cp932_text.h"
#include "common/print_data.h"
#include "common/print_file_names.h"
#include "common/print_data_checker.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"
#include "normal_run_harness.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using batch::Sj;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;
using testing::ExpectNoNonNumbers;
using testing::Lines;
using testing::Quoted;
using testing::RunIn;

const fs::path kFigshots = DRAVIK_FIGSHOT_DIR;

// The beam list and the figures in a folder of their own, rendered by the
// viewer without a warning; PNG pages into figshots/ under `shots`.
void RenderBeamPages(const fs::path& run, const fs::path& scratch, const std::vector<std::string>& figures,
                     const std::string& shots) {
  const fs::path pages = scratch / "beam_pages";
  testing::GatherFiles(run, pages, [&figures](const std::string& name) {
    return name == "WDX_91RLT.PDT" || name == "WDX_99FIG.PDT" || name == "WDX_KEK00.PFM" ||
           name.rfind("WDX_HBR", 0) == 0 || std::find(figures.begin(), figures.end(), name) != figures.end();
  });
  testing::RenderPages(pages, scratch / (shots + ".pdf"), shots.empty() ? fs::path() : kFigshots / shots);
}

// The checker finds no problem in the list, the figures and their chapter.
void ExpectPrintDataSound(const fs::path& run, const std::vector<std::string>& figures) {
  for (const char* chapter : {"WDX_91RLT.PDT", "WDX_99FIG.PDT"}) {
    const auto findings = printdata::testing::InspectChapterFile(run / chapter);
    EXPECT_EQ(findings.Problems, std::vector<std::string>{}) << chapter;
    EXPECT_EQ(findings.Deviations, std::vector<std::string>{}) << chapter;
    EXPECT_EQ(printdata::testing::CheckTextBytes(run / chapter), std::vector<std::string>{}) << chapter;
    ExpectNoNonNumbers(run / chapter);
  }
  for (const std::string& f : figures) ExpectNoNonNumbers(run / f);
}

class BeamReportChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(BeamReportChainTest, WritesTheBeamListAndEveryBeamFigure) {
  RunTestFolder folder;
  fs::path runFolder;
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, GetParam().path, runFolder));

  std::string errors;
  EXPECT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
  ASSERT_TRUE(fs::exists(runFolder / "WDX_91RLT.PDT"));

  ReportGenerator report(runFolder);
  ASSERT_TRUE(report.ReadReportInputs());
  ASSERT_NE(report.PrintFlag, 0);
  ASSERT_TRUE(report.WriteBeamChapters());  // names the cases, the reported frame and its members

  const auto start = std::chrono::steady_clock::now();
  const testing::BeamFigures written = testing::WriteBeamFigures(report);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(written.failures, std::vector<std::string>{});
  const std::vector<std::string>& figures = written.names;
  std::cout << "beam figures of " << GetParam().name << ": " << figures.size() << " in " << ms << " ms\n";

  // The figures the run calls for.
  EXPECT_EQ(figures[0], "ZM_HKB.PZK");
  EXPECT_EQ(figures[1], "ZM_FRM.PZK");
  for (int c = 0; c < printdata::kSavedResultCases; ++c) {
    const bool loaded = report.ModelCaseCounts[0][c] + report.ModelCaseCounts[1][c] > 0;
    EXPECT_EQ(fs::exists(runFolder / printdata::LoadFigureName(c)), loaded) << c;
    EXPECT_EQ(fs::exists(runFolder / printdata::SectionForceFigureName(c)), !report.CaseForces[c].empty()) << c;
  }
  if (report.MovingLoadResultsCurrent != 0 && !report.EffectRecords.empty()) {
    EXPECT_GT(figures.size(), 2u + 12u);
  }
  // The frame model and every load figure can be read: each number beside
  // its own node or member, none on another or on a line, symbol or arrow.
  for (const std::string& name : figures)
    if (name == "ZM_FRM.PZK" || name.rfind("ZM_FLD", 0) == 0)
      testing::ExpectModelFigureLegible(report, Lines(runFolder / name), GetParam().name + " " + name);

  // The template's plan, worked by hand: 15 x 10 m at 250 units a metre,
  // the beam line along figure x at 7.5 m (y = 5000 - 1875 = 3125), spans
  // 1.5, 7 and 1.5 m, 6 m to the neighbouring beams on both sides. The first
  // span is a triangle with its apex at fx(0.75) = 1187, fy(6.75) = 3313;
  // the second a trapezoid from x 1375 through 2125 and 2375 (fy(4.5) =
  // 3875) to 3125, its outer lines from fy(1.5) = 4625.
  if (!GetParam().path) {
    const auto hkb = Lines(runFolder / "ZM_HKB.PZK");
    for (const char* line : {"L 1000 3125 1187 3313 0 2", "L 1187 3313 1375 3125 0 2", "L 1375 3125 2125 3875 0 2",
                             "L 2125 3875 2375 3875 0 2", "L 2375 3875 3125 3125 0 2", "L 1375 4625 2125 3875 0 2"})
      EXPECT_NE(std::find(hkb.begin(), hkb.end(), line), hkb.end()) << line;
  }

  // The list: one table per check point of the reported frame, the first
  // ultimate ratio as the check record holds it.
  const auto list = Lines(runFolder / "WDX_91RLT.PDT");
  EXPECT_EQ(list[0], Sj("梁 - 検討結果一覧"));
  const std::size_t members = report.PositionMembers[0].size() + report.PositionMembers[1].size();
  ASSERT_GT(members, 0u);
  if (report.Conditions.LimitStateDesign != 0) {
    EXPECT_EQ(std::count(list.begin(), list.end(), "$0  WDX_HBR99.PFM"), static_cast<long>(members));
    const BeamMemberResult& first = *report.PositionMembers[0].front();
    const std::string expected = "10  " + Real("%6.3f", first.Value(kMemberBendCheckRatio, 0));
    auto it = std::find(list.begin(), list.end(), "$0  WDX_HBR01.PFM");
    ASSERT_NE(it, list.end());
    EXPECT_EQ((it + 2)->substr(0, expected.size()), expected);
  } else {
    EXPECT_EQ(std::count(list.begin(), list.end(), "$0  WDX_HBR00.PFM"), static_cast<long>(members));
  }

  testing::WriteFigureChapter(runFolder, figures);
  ExpectPrintDataSound(runFolder, figures);
  EXPECT_EQ(RunIn(runFolder, Quoted(DRAVIK_PDTLINT) + " .", errors), 0) << errors;

  const bool shots = testing::PagesShotFor(GetParam());
  RenderBeamPages(runFolder, folder.path(), figures, shots ? "mirolet_beam_" + GetParam().name : "");
}

INSTANTIATE_TEST_SUITE_P(Projects, BeamReportChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// After a normal run the list is by load case.
class BeamReportNormalRunTest : public ::testing::TestWithParam<testing::NormalRunCase> {};

TEST_P(BeamReportNormalRunTest, WritesTheListByCaseAndTheFigures) {
  const testing::NormalRunCase& c = GetParam();
  RunTestFolder folder;
  const fs::path run = folder / "run";
  testing::RunNormalAnalysis(folder.path(), run, c);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(platform::WriteTextLinesUtf8(run / "CAL_DATA", {"JOB"}));
  ASSERT_TRUE(platform::WriteTextLinesUtf8(run / "TIMEDATE", {"24/04/03", "09:05:07"}));

  ReportGenerator report(run);
  const Status status = report.RunReport();
  ASSERT_TRUE(status) << status.error();
  ASSERT_EQ(report.PrintFlag, 0);
  ASSERT_TRUE(report.BzhData);
  const auto list = Lines(run / "WDX_91RLT.PDT");
  int cases = 0;
  for (int k = 0; k < 6; ++k) cases += report.BzhData->CasePresent[k] != 0 ? 1 : 0;
  ASSERT_GT(cases, 0);
  const bool stirrups = report.Conditions.ShearBar[0][0] != 0;
  if (c.limitState) {
    EXPECT_EQ(std::count(list.begin(), list.end(), "$1  WDX_HBR01.PFM"), cases);
    int crane = 0;
    for (int k : {2, 3}) crane += report.BzhData->CasePresent[k] != 0 ? 1 : 0;
    EXPECT_EQ(std::count(list.begin(), list.end(), "$0  WDX_HBR04.PFM"),
              report.Conditions.FatigueCheckOff == 0 ? crane : 0);
  } else {
    EXPECT_EQ(std::count(list.begin(), list.end(), stirrups ? "$0  WDX_HBR02.PFM" : "$0  WDX_HBR01.PFM"), cases);
  }

  const testing::BeamFigures written = testing::WriteBeamFigures(report);
  EXPECT_EQ(written.failures, std::vector<std::string>{});
  const std::vector<std::string>& figures = written.names;
  for (int k = 0; k < printdata::kNormalRunCases; ++k)
    EXPECT_TRUE(fs::exists(run / printdata::SectionForceFigureName(k))) << k;
  testing::WriteFigureChapter(run, figures);
  ExpectPrintDataSound(run, figures);
  std::string errors;
  EXPECT_EQ(RunIn(run, Quoted(DRAVIK_PDTLINT) + " .", errors), 0) << errors;
  RenderBeamPages(run, folder.path(), figures, c.supportStirrups ? "mirolet_beam_normal_" + std::string(c.name) : "");
}

INSTANTIATE_TEST_SUITE_P(
    Projects, BeamReportNormalRunTest,
    ::testing::Values(testing::NormalRunCase{"Template", "support/NEWFILE.QDM", "UNTITLED", "0,1", true, true},
                      testing::NormalRunCase{"AllowableStress", "examples/allowable_stress_parallel.qdm", "ASP", "1,0",
                                             false, true},
                      testing::NormalRunCase{"AllowableStressNoSupportStirrups",
                                             "examples/allowable_stress_parallel.qdm", "ASP", "1,0", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::mirolet

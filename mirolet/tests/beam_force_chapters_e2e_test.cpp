// The beam chapters of conditions, model and forces after the whole
// calculation chain, on the template as a new project and on every example,
// and after a normal run of the template: the report program writes them
// with every figure they name, the checker finds nothing but the deviations
// the templates are meant to have, no file holds "nan" or "inf", and the
// viewer renders them without a warning (pages of the template and of the
// first example go to figshots/). With moving-load results of another frame
// the chapter files are left out while the templates and figures are
// written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "common/print_file_names.h"
#include "common/print_data_checker.h"
#include "mirolet/report_generator.h"
#include "normal_run_harness.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;
using testing::Lines;
using testing::Quoted;
using testing::RunIn;

const fs::path kFigshots = DRAVIK_FIGSHOT_DIR;

// The chapter files of this group that a run with `report`'s records writes.
std::vector<std::string> ExpectedChapters(const ReportGenerator& report) {
  std::vector<std::string> names = {"WDX_05JBK.PDT", "WDX_05SGN.PDT"};
  const bool saved = report.PrintFlag != 0;
  for (int c = 0; c < (saved ? printdata::kSavedResultCases : printdata::kNormalRunCases); ++c) {
    const int present = saved ? report.Conditions.CasePresent[c] : report.BzhData->CaseCount[c];
    if (present != 0) names.push_back(printdata::SectionForceChapterName(c, saved));
  }
  if (saved) {
    names.push_back("WDX_06TKM.PDT");
    names.push_back("WDX_06TKS.PDT");
  }
  names.push_back("WDX_07HRD.PDT");
  return names;
}

// Every template and figure a chapter places, and the chapter's soundness.
std::vector<std::string> CheckChapter(const fs::path& run, const std::string& chapter) {
  std::vector<std::string> placed;
  testing::ExpectNoNonNumbers(run / chapter);
  const auto lines = Lines(run / chapter);
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.size() < 5 || l[0] != '$' || (l[1] != '0' && l[1] != '1')) continue;
    std::istringstream words(l.substr(2));
    for (std::string w; words >> w;) {
      placed.push_back(w);
      EXPECT_TRUE(fs::exists(run / w)) << chapter << " names " << w;
    }
  }
  const auto findings = printdata::testing::InspectChapterFile(run / chapter);
  EXPECT_EQ(findings.Problems, std::vector<std::string>{}) << chapter;
  // The uplift column is declared away without uplift; the concentrated-load
  // tables declare three columns ahead of four cells.
  for (const std::string& d : findings.Deviations) {
    const bool allowed = d.find("WDX_JGN06") != std::string::npos || d.find("WDX_JGN07") != std::string::npos ||
                         d.find("WDX_JGN16") != std::string::npos || d.find("WDX_JGN18") != std::string::npos ||
                         d.find("QNB_GLT03") != std::string::npos || d.find("QNB_GLT04") != std::string::npos;
    EXPECT_TRUE(allowed) << chapter << ": " << d;
  }
  EXPECT_EQ(printdata::testing::CheckTextBytes(run / chapter), std::vector<std::string>{}) << chapter;
  return placed;
}

// The chapters of this group with their templates and figures in a folder of
// their own, rendered by the viewer without a warning.
void RenderPages(const fs::path& run, const fs::path& scratch, const std::vector<std::string>& chapters,
                 const std::string& shots) {
  const fs::path pages = scratch / "force_pages";
  testing::GatherFiles(run, pages, [&chapters](const std::string& name) {
    const bool chapter = std::find(chapters.begin(), chapters.end(), name) != chapters.end();
    const bool support = name.size() > 4 && (name.substr(name.size() - 4) == ".PFM" || name.substr(name.size() - 4) == ".PZK");
    return chapter || support;
  });
  const fs::path pdf = scratch / (shots.empty() ? std::string("force.pdf") : shots + ".pdf");
  testing::RenderPages(pages, pdf, shots.empty() ? fs::path() : kFigshots / shots);
}

void CheckRun(const fs::path& runFolder, const fs::path& scratch, const std::string& shots) {
  ReportGenerator report(runFolder);
  ASSERT_TRUE(report.ReadReportInputs());
  ASSERT_NE(report.Conditions.BeamCheckOn, 0);
  ASSERT_EQ(report.MovingLoadResultsCurrent, 1);
  const std::vector<std::string> chapters = ExpectedChapters(report);
  for (const std::string& chapter : chapters) {
    ASSERT_TRUE(fs::exists(runFolder / chapter)) << chapter;
    CheckChapter(runFolder, chapter);
  }
  std::string errors;
  EXPECT_EQ(RunIn(runFolder, Quoted(DRAVIK_PDTLINT) + " .", errors), 0) << errors;
  RenderPages(runFolder, scratch, chapters, shots);
}

class BeamForceChaptersChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(BeamForceChaptersChainTest, WritesTheChaptersWithEveryFigureTheyName) {
  RunTestFolder folder;
  fs::path runFolder;
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, GetParam().path, runFolder));
  std::string errors;
  ASSERT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
  const bool shots = testing::PagesShotFor(GetParam());
  CheckRun(runFolder, folder.path(), shots ? "mirolet_beam_forces_" + GetParam().name : "");
  if (HasFatalFailure() || GetParam().path) return;

  // Moving-load results of another frame: no chapter file of this group,
  // every template and figure all the same.
  ReportGenerator before(runFolder);
  ASSERT_TRUE(before.ReadReportInputs());
  const std::vector<std::string> chapters = ExpectedChapters(before);
  for (const std::string& chapter : chapters) fs::remove(runFolder / chapter);
  for (const char* name : {"WDX_HRP00.PFM", "WDX_HRP33.PFM"}) fs::remove(runFolder / name);
  for (const char* figure : {"ZM_HKB.PZK", "ZM_FRM.PZK", "WDX_JGN00.PZK", "WDX_JGN95.PZK", "WDX_JGN07.PFM",
                             "WDX_SGN14.PFM", "QNB_GLT07.PFM", "WDX_JBK13.PFM", "WDX_ETK01.PFM"})
    fs::remove(runFolder / figure);
  auto cek = Lines(runFolder / "CEK_FLG");
  ASSERT_GE(cek.size(), 4u);
  cek[3] = std::to_string(before.EffectFrame + 1);
  testing::WriteLines(runFolder / "CEK_FLG", cek);
  ASSERT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
  for (const std::string& chapter : chapters) EXPECT_FALSE(fs::exists(runFolder / chapter)) << chapter;
  // The member-force chapter writes not even its templates.
  for (const char* name : {"WDX_HRP00.PFM", "WDX_HRP33.PFM"}) EXPECT_FALSE(fs::exists(runFolder / name)) << name;
  for (const char* figure : {"ZM_HKB.PZK", "ZM_FRM.PZK", "WDX_JGN00.PZK", "WDX_JGN95.PZK", "WDX_JGN07.PFM",
                             "WDX_SGN14.PFM", "QNB_GLT07.PFM", "WDX_JBK13.PFM", "WDX_ETK01.PFM"})
    EXPECT_TRUE(fs::exists(runFolder / figure)) << figure;
}

INSTANTIATE_TEST_SUITE_P(Projects, BeamForceChaptersChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// After a normal run: one section-force file per present case with one digit,
// load lists without figure lines, no moving-load chapters.
TEST(BeamForceChaptersNormalRunTest, WritesTheChaptersOfTheTemplate) {
  const testing::NormalRunCase c{"Template", "support/NEWFILE.QDM", "UNTITLED", "0,1", true, true};
  RunTestFolder folder;
  const fs::path run = folder / "run";
  testing::RunNormalAnalysis(folder.path(), run, c);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(platform::WriteTextLinesUtf8(run / "CAL_DATA", {"JOB"}));
  ASSERT_TRUE(platform::WriteTextLinesUtf8(run / "TIMEDATE", {"24/04/03", "09:05:07"}));
  // The moving-load results of the same job, frame and direction: the
  // chapters are current.
  fs::copy_file(run / "CAL_FLG", run / "CEK_FLG");
  ReportGenerator report(run);
  const Status status = report.RunReport();
  ASSERT_TRUE(status) << status.error();
  ASSERT_EQ(report.PrintFlag, 0);
  CheckRun(run, folder.path(), "mirolet_beam_forces_normal");
  EXPECT_FALSE(fs::exists(run / "WDX_06TKM.PDT"));
  for (const std::string& l : Lines(run / "WDX_05SGN.PDT")) EXPECT_EQ(l.find("ZM_FLD"), std::string::npos) << l;
}

}  // namespace
}  // namespace dravik::mirolet

// The slab half of the report after the whole calculation chain, on the
// template as a new project and on every example: the report program writes
// every slab chapter and the slab results list, the print data pass the
// checker, the printed ultimate check ratios are the check file's, a few
// cells match values worked by hand from the template's data, and the
// viewer renders the pages (written as PNGs into figshots/).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/print_data_checker.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"
#include "report_test_support.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::FixedClock;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;
using testing::Lines;
using testing::ReadBytesOf;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;
const fs::path kFigshots = DRAVIK_FIGSHOT_DIR;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A command in `folder`; its exit code, standard error in `errors`.
int RunIn(const fs::path& folder, const std::string& command, std::string& errors) {
  const fs::path err = folder.parent_path() / (folder.filename().string() + ".stderr");
  const int status = std::system(("cd " + Quoted(folder) + " && " + command + " > /dev/null 2> " + Quoted(err)).c_str());
  errors = ReadBytesOf(err);
  fs::remove(err);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines after occurrence `k` of `placement` up to the next command.
std::vector<std::string> FieldsAfter(const std::vector<std::string>& lines, const std::string& placement, int k) {
  std::vector<std::string> out;
  int seen = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != placement || ++seen != k) continue;
    for (std::size_t j = i + 1; j < lines.size() && (lines[j].empty() || lines[j][0] != '$'); ++j) out.push_back(lines[j]);
    break;
  }
  return out;
}

std::string FieldOf(const std::vector<std::string>& block, int number) {
  const std::string head = (number < 10 ? "0" : "") + std::to_string(number) + "  ";
  for (const std::string& l : block)
    if (l.rfind(head, 0) == 0) return l;
  return "<none>";
}

class SlabReportChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(SlabReportChainTest, WritesTheSlabChaptersAndTheSummary) {
  RunTestFolder folder;
  std::ostringstream progress;
  auto run = kelvane::RunCalculationHeadless(kProgramFolder, folder / "run", GetParam().path, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  const fs::path runFolder = run->programFolder;

  std::string errors;
  EXPECT_EQ(RunIn(runFolder, Quoted(kProgramFolder / "mirolet"), errors), 0) << errors;
  EXPECT_EQ(errors, "");

  // What the report read, to know which chapters to expect.
  ReportGenerator report(runFolder);
  ASSERT_TRUE(report.ReadReportInputs());
  const ReportConditions& k = report.Conditions;
  ASSERT_NE(k.SlabCheckOn, 0);
  std::vector<std::string> chapters = {"WDX_01FBK.PDT", "WDX_02FBP.PDT", "WDX_03FBD.PDT", "WDX_90RLT.PDT"};
  if (k.LimitStateDesign != 0) {
    chapters.insert(chapters.end(), {"WDX_041GK.PDT", "WDX_042GK.PDT"});
    if (k.FatigueCheckOff == 0) chapters.push_back("WDX_043GK.PDT");
    EXPECT_FALSE(fs::exists(runFolder / "WDX_04KYK.PDT"));
  } else {
    chapters.push_back("WDX_04KYK.PDT");
    EXPECT_FALSE(fs::exists(runFolder / "WDX_041GK.PDT"));
  }
  if (GetParam().name == "allowable_stress_parallel") {
    EXPECT_EQ(k.LimitStateDesign, 0);
  }
  for (const std::string& c : chapters) EXPECT_TRUE(fs::exists(runFolder / c)) << c;

  // The checker: no problem; deviations only those of the check list and,
  // without uplift, of the loads tables that keep the uplift column.
  const auto findings = printdata::testing::InspectPrintDataFolder(runFolder);
  std::vector<std::string> problems;
  for (const std::string& p : findings.Problems) {
    const bool upliftWidths = k.UpliftIncluded == 0 && (p.rfind("WDX_FBP01", 0) == 0 || p.rfind("WDX_FBP02", 0) == 0 ||
                                                        p.rfind("WDX_FBP06", 0) == 0 || p.rfind("WDX_FBP08", 0) == 0);
    if (!upliftWidths) problems.push_back(p);
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
  for (const std::string& d : findings.Deviations) {
    // The check list's combination tables, the beam load lists without a
    // moment column and, without uplift, the tables that declare the uplift
    // column away.
    bool known = d.rfind("KJULIST", 0) == 0 || d.rfind("QNB_GLT03", 0) == 0 || d.rfind("QNB_GLT04", 0) == 0;
    if (k.UpliftIncluded == 0)
      for (const char* name : {"WDX_FBP01", "WDX_FBP02", "WDX_FBP06", "WDX_FBP08", "WDX_JGN06", "WDX_JGN07",
                               "WDX_JGN16", "WDX_JGN18"})
        known = known || d.rfind(name, 0) == 0;
    EXPECT_TRUE(known) << d;
  }
  if (k.UpliftIncluded != 0) {
    EXPECT_EQ(RunIn(runFolder, Quoted(DRAVIK_PDTLINT) + " .", errors), 0) << errors;
  }

  // No chapter prints a number that is not one.
  for (const auto& entry : fs::directory_iterator(runFolder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WDX_", 0) != 0) continue;
    const auto lines = Lines(entry.path());
    for (std::size_t i = 2; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].find("nan"), std::string::npos) << name << ": " << lines[i];
      EXPECT_EQ(lines[i].find("inf"), std::string::npos) << name << ": " << lines[i];
    }
  }

  // Every ultimate check ratio as the check file holds it, to the printed
  // decimals, in its panel, side, direction and part.
  if (k.LimitStateDesign != 0) {
    const auto gk = Lines(runFolder / "WDX_041GK.PDT");
    for (std::size_t i = 0; i < report.SlabPanels.size(); ++i) {
      for (int s = 0; s < 2; ++s) {
        const std::string placement = (s == 0 && i != 0) ? "$1  WDX_GKE02.PFM" : "$0  WDX_GKE02.PFM";
        const int occurrence = s == 0 ? (i == 0 ? 0 : static_cast<int>(i) - 1) : static_cast<int>(i) + 1;
        const auto table = FieldsAfter(gk, placement, occurrence);
        ASSERT_FALSE(table.empty()) << i << " " << s;
        EXPECT_EQ(table[0].substr(0, 4 + SlabLabel(static_cast<int>(i) + 1).size()),
                  "00  " + SlabLabel(static_cast<int>(i) + 1));
        for (int d = 0; d < 2; ++d) {
          for (int q = 0; q < 2; ++q) {
            const int b = 10 + 40 * d + 20 * q;
            EXPECT_EQ(FieldOf(table, b + 11),
                      std::to_string(b + 11) + "  " + Real("%6.3f", report.SlabPanels[i].BendCheckRatio[d][q][s]));
          }
        }
      }
    }
  }

  // Cells worked by hand from the template's data: a 0.40 m slab with a
  // 0.05 m layer, unit weights 24.5 and 22.5 give 0.35 x 24.5 + 0.05 x 22.5
  // = 9.700 kN/m2; the 98 kN wheel of a 2.5 m lane on the 1.5 x 1.5 m panel
  // S1 gives 98 / (2.5 x (0.25 x 1.5 + 0.5 x 1.5)) = 34.844, printed 34.8.
  if (!GetParam().path) {
    const auto loads = Lines(runFolder / "WDX_02FBP.PDT");
    EXPECT_EQ(FieldsAfter(loads, "$0  WDX_FBP14.PFM", 0),
              (std::vector<std::string>{"00   0.350", "01  24.5", "02   0.050", "03  22.5", "04   9.700"}));
    const auto s1 = FieldsAfter(loads, "$0  WDX_FBP16.PFM", 0);
    ASSERT_EQ(s1.size(), 6u);
    EXPECT_EQ(s1[1], "00    98.000");
    EXPECT_EQ(s1[2], "01   2.500");
    EXPECT_EQ(s1[3], "02   1.500");
    EXPECT_EQ(s1[4], "03   1.500");
    EXPECT_EQ(s1[5], "04  34.800");
  }

  // The slab chapters alone, timed once in-process for the record.
  {
    // Wall time includes the flush to disk of every file replaced.
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    ASSERT_TRUE(report.WriteSlabChapters());
    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::cout << "slab chapters of " << GetParam().name << ": " << ms << " ms wall, " << cpu << " ms processor, "
              << report.SlabPanels.size() << " panels\n";
  }

  // The viewer renders the whole print without a warning; the pages of the
  // template and of the first example go to figshots/.
  const fs::path viewer = kProgramFolder / "dravik-viewer";
  // A build without Qt has no viewer; everything above still holds.
  if (!fs::exists(viewer)) {
    std::cout << "no viewer in this build: pages not rendered\n";
    return;
  }
  const fs::path pdf = folder / (GetParam().name + ".pdf");
  EXPECT_EQ(RunIn(runFolder, "QT_QPA_PLATFORM=offscreen " + Quoted(viewer) + " --pdf " + Quoted(pdf) + " .", errors), 0)
      << errors;
  std::istringstream warnings(errors);
  for (std::string line; std::getline(warnings, line);) {
    if (line.find("XDG_RUNTIME_DIR") != std::string::npos) continue;  // the offscreen platform's own notice
    ADD_FAILURE() << "viewer: " << line;
  }
  ASSERT_TRUE(fs::exists(pdf));
  if (GetParam().name == "NEWFILE" || GetParam().name == ShippedProjects()[1].name) {
    fs::create_directories(kFigshots);
    const fs::path prefix = kFigshots / ("mirolet_slab_" + GetParam().name);
    EXPECT_EQ(RunIn(folder.path(), "pdftoppm -r 60 -png " + Quoted(pdf) + " " + Quoted(prefix), errors), 0) << errors;
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, SlabReportChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::mirolet

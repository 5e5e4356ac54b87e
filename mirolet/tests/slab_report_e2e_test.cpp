// The slab half of the report after the whole calculation chain, on the
// template as a new project and on every example: the report program writes
// every slab chapter and the slab results list, the print data pass the
// checker, the printed ultimate check ratios are the check file's, a few
// cells match values worked by hand from the template's data, and the
// viewer renders the pages (written as PNGs into figshots/).

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "common/print_data_checker.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;
using testing::FieldOf;
using testing::FieldsAfter;
using testing::Lines;
using testing::Quoted;
using testing::RunIn;

const fs::path kFigshots = DRAVIK_FIGSHOT_DIR;

class SlabReportChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(SlabReportChainTest, WritesTheSlabChaptersAndTheSummary) {
  RunTestFolder folder;
  fs::path runFolder;
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, GetParam().path, runFolder));

  std::string errors;
  EXPECT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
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
  for (const auto& entry : fs::directory_iterator(runFolder))
    if (entry.path().filename().string().rfind("WDX_", 0) == 0) testing::ExpectNoNonNumbers(entry.path());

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

  // Cells worked by hand from the template's data: a 0.50 m slab with a
  // 0.05 m layer, unit weights 24.5 and 22.5 give 0.45 x 24.5 + 0.05 x 22.5
  // = 12.150 kN/m2; the 98 kN wheel of a 2.5 m lane on the 1.5 x 1.5 m panel
  // S1 gives 98 / (2.5 x (0.25 x 1.5 + 0.5 x 1.5)) = 34.844, printed 34.8.
  if (!GetParam().path) {
    const auto loads = Lines(runFolder / "WDX_02FBP.PDT");
    EXPECT_EQ(FieldsAfter(loads, "$0  WDX_FBP14.PFM", 0),
              (std::vector<std::string>{"00   0.450", "01  24.5", "02   0.050", "03  22.5", "04  12.150"}));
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
  // template and of the first example go to figshots/. A build without Qt
  // has no viewer; everything above still holds.
  const bool shots = testing::PagesShotFor(GetParam());
  testing::RenderPages(runFolder, folder / (GetParam().name + ".pdf"),
                       shots ? kFigshots / ("mirolet_slab_" + GetParam().name) : fs::path());
}

INSTANTIATE_TEST_SUITE_P(Projects, SlabReportChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::mirolet

// The beam check chapters after the whole calculation chain, on the template
// as a new project and on every example (check results by check point, the
// extended layout the frame program writes), and after a normal analysis of
// the template and of the allowable-stress example (results by load case):
// the report program writes the chapters of the design method, the print
// data pass the checker, every ratio and stress printed is the check file's
// to its decimals with the verdict of the stored value, and the viewer
// renders the pages (PNGs into figshots/).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "common/cp932_text.h"
#include "common/fatigue_check_rule.h"
#include "common/print_data_checker.h"
#include "mirolet/beam_chapter_driver.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"
#include "normal_run_harness.h"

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

// Builds the whole expected line of a print field: the number padded to two digits, two blanks,
// then the value. Line(6, "O.K.") gives "06  O.K.", and Line(35, " 0.512") gives "35   0.512"
// because the blank from the number format is kept. The comparisons are exact, so padding inside
// the value counts.
std::string Line(int field, const std::string& value) {
  return (field < 10 ? "0" : "") + std::to_string(field) + "  " + value;
}

// A name counts only when the prefix stands at its very start: rfind with position 0 tries no
// later place, so "X_WDX_08" is refused.
bool IsBeamCheckFile(const std::string& name) {
  for (const char* prefix : {"WDX_08", "WDX_HGK", "WDX_HKY"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// The beam check chapters alone in a folder of their own, for pdtlint; no
// chapter or file of the folder holds "nan" or "inf".
void LintBeamChapters(const fs::path& runFolder, const fs::path& lintFolder) {
  testing::GatherFiles(runFolder, lintFolder, IsBeamCheckFile);
  for (const auto& entry : fs::directory_iterator(lintFolder)) testing::ExpectNoNonNumbers(entry.path());
  std::string errors;
  EXPECT_EQ(RunIn(lintFolder, Quoted(DRAVIK_PDTLINT) + " .", errors), 0) << errors;
  // Comparing with an empty list instead of asking for emptiness makes a failing run print the
  // findings themselves.
  const auto findings = printdata::testing::InspectPrintDataFolder(lintFolder);
  EXPECT_EQ(findings.Problems, std::vector<std::string>{});
  EXPECT_EQ(findings.Deviations, std::vector<std::string>{});
}

// The viewer renders the print without a warning; `pages`: PNGs of the
// beam check pages into figshots/ under that prefix.
void Render(const fs::path& folder, const fs::path& printFolder, const std::string& pages) {
  // An empty prefix becomes an empty path instead of the bare figure folder, so the print is still
  // rendered but no PNG destination is named.
  testing::RenderPages(printFolder, folder / "beam.pdf", pages.empty() ? fs::path() : kFigshots / pages);
}

// The check-point chapters against the records: every ratio and stress as
// the check file holds it, the verdicts of the stored values.
void ExpectCheckPointValues(const fs::path& runFolder, ReportGenerator& report) {
  const ReportConditions& k = report.Conditions;
  std::vector<const BeamMemberResult*> points;
  for (int p = 0; p < 2; ++p) {
    ASSERT_TRUE(SelectBeamMemberList(report, p, report.CalFrame));
    // The pointers refer into the report's own lists, so those lists must not be rebuilt before
    // the last comparison below.
    for (const BeamMemberResult& m : *report.FrameMemberLists[p]) points.push_back(&m);
  }
  // Without a point, the loops below would compare nothing and the test would pass.
  ASSERT_FALSE(points.empty());
  if (k.LimitStateDesign != 0) {
    const auto gk = Lines(runFolder / "WDX_081GK.PDT");
    const auto svc = Lines(runFolder / "WDX_082GK.PDT");
    for (std::size_t i = 0; i < points.size(); ++i) {
      const BeamMemberResult& m = *points[i];
      const int n = static_cast<int>(i);
      const auto bend = FieldsAfter(gk, "$0  WDX_HGK04.PFM", n);
      const auto shear = FieldsAfter(gk, "$0  WDX_HGK07.PFM", n);
      const auto crack = FieldsAfter(svc, "$0  WDX_HGK35.PFM", n);
      for (int s = 0; s < 2; ++s) {
        // Both sides of a point share one block, the second side's fields lying 20 after the
        // first's: the bending ratio is field 15 for side 0 and field 35 for side 1.
        const int f = 20 * s;
        const double rb = m.Value(kMemberBendCheckRatio, s), rv = m.Value(kMemberShearCheckRatio, s),
                     rw = m.Value(kMemberWebCheckRatio, s);
        EXPECT_EQ(FieldOf(bend, 15 + f), Line(15 + f, Real("%6.3f", rb))) << i;
        EXPECT_EQ(FieldOf(bend, 16 + f), Line(16 + f, RatioPasses(rb) ? "O.K." : "N.G.")) << i;
        EXPECT_EQ(FieldOf(shear, 12 + f), Line(12 + f, Real("%6.3f", rv))) << i;
        EXPECT_EQ(FieldOf(shear, 13 + f), Line(13 + f, RatioPasses(rv) ? "O.K." : "N.G.")) << i;
        EXPECT_EQ(FieldOf(shear, 15 + f), Line(15 + f, Real("%6.3f", rw))) << i;
        EXPECT_EQ(FieldOf(shear, 16 + f), Line(16 + f, RatioPasses(rw) ? "O.K." : "N.G.")) << i;
        EXPECT_EQ(FieldOf(crack, 14 + f), Line(14 + f, Real("%6.3f", m.Value(kMemberCrackWidth, s)))) << i;
      }
    }
    if (k.FatigueCheckOff == 0) {
      const auto fat = Lines(runFolder / "WDX_083GK.PDT");
      for (std::size_t i = 0; i < points.size(); ++i) {
        for (int s = 0; s < 2; ++s) {
          // The fatigue form has a block for each side instead of a shifted field range, so two
          // blocks belong to a point: point 3, side 1 is block 2 x 3 + 1 = 7, and the field
          // numbers stay the same for both sides.
          const auto check = FieldsAfter(fat, "$0  WDX_HGK79.PFM", static_cast<int>(2 * i) + s);
          const double rs = points[i]->Value(kMemberFatigueSteelRatio, s);
          const double rc = points[i]->Value(kMemberFatigueConcreteRatio, s);
          const auto& v = points[i]->MemberValues;
          // A side without a variable load (Mrd, Pe, Pm) or without cycles
          // (Ns, Nc) shows that no check ran.
          const bool steel = section::BeamBendingFatigueChecked(v[864 + s], v[856 + s], v[860 + s], v[928 + s]);
          // Steel and concrete share the three load values and differ only in the cycles: for side
          // 1 steel reads entry 929 and concrete entry 931. One of the two checks can therefore
          // run while the other shows dashes.
          const bool concrete = section::BeamBendingFatigueChecked(v[864 + s], v[856 + s], v[860 + s], v[930 + s]);
          const std::string none = batch::Sj("───");
          EXPECT_EQ(FieldOf(check, 4), Line(4, steel ? Real("%6.3f", rs) : none)) << i;
          // The dashes take precedence over the verdict: when no check ran, the stored ratio is
          // not judged at all.
          EXPECT_EQ(FieldOf(check, 6), Line(6, !steel ? none : RatioPasses(rs) ? "O.K." : "N.G.")) << i;
          EXPECT_EQ(FieldOf(check, 14), Line(14, concrete ? Real("%6.3f", rc) : none)) << i;
          EXPECT_EQ(FieldOf(check, 16), Line(16, !concrete ? none : RatioPasses(rc) ? "O.K." : "N.G.")) << i;
        }
      }
    }
  } else {
    const auto hk = Lines(runFolder / "WDX_080HK.PDT");
    for (std::size_t i = 0; i < points.size(); ++i) {
      const BeamMemberResult& m = *points[i];
      const auto bend = FieldsAfter(hk, "$0  WDX_HKY03.PFM", static_cast<int>(i));
      const auto shear = FieldsAfter(hk, "$0  WDX_HKY04.PFM", static_cast<int>(i));
      for (int s = 0; s < 2; ++s) {
        const int f = 20 * s;
        const double sc = m.Value(kMemberConcreteStress, s);
        // The limit is raised by half for case codes 5 and 6. The code is held for each side, so
        // the two sides of one point can have different limits: with an allowable stress of 8.0,
        // one side may be judged against 12.0 and the other against 8.0.
        const double ca = (m.CaseCode[s] == 5 || m.CaseCode[s] == 6 ? 1.5 : 1.0) * k.AllowableConcreteStress;
        EXPECT_EQ(FieldOf(bend, 13 + f), Line(13 + f, Real("%6.2f", sc))) << i;
        // In this chapter the verdict is padded to six characters, unlike the bare "O.K." of the
        // limit state chapters.
        EXPECT_EQ(FieldOf(bend, 15 + f), Line(15 + f, WithinLimit(sc, ca) ? " O.K. " : " N.G. ")) << i;
        EXPECT_EQ(FieldOf(bend, 16 + f), Line(16 + f, Real("%6.2f", m.Value(kMemberSteelStress, s)))) << i;
        EXPECT_EQ(FieldOf(shear, 16 + f), Line(16 + f, Real("%6.2f", m.Value(kMemberShearStressTau, s)))) << i;
      }
    }
  }
}

class BeamReportChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(BeamReportChainTest, WritesTheBeamCheckChapters) {
  RunTestFolder folder;
  fs::path runFolder;
  // A fatal failure inside the helper returns only from the helper; the wrapper stops the test
  // here, before an incomplete run folder is read.
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, GetParam().path, runFolder));
  std::string errors;
  // The whole report, slab and beam chapters with their figures, timed once
  // for the record (wall time of the process, files flushed).
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(testing::RunReportProgram(runFolder, errors), 0) << errors;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "whole report of " << GetParam().name << ": " << ms << " ms\n";
  EXPECT_EQ(errors, "");

  ReportGenerator report(runFolder);
  ASSERT_TRUE(report.ReadReportInputs());
  const ReportConditions& k = report.Conditions;
  ASSERT_NE(k.BeamCheckOn, 0);
  EXPECT_NE(report.PrintFlag, 0);
  EXPECT_EQ(report.BeamResultLayout, 12);
  if (k.LimitStateDesign != 0) {
    EXPECT_TRUE(fs::exists(runFolder / "WDX_081GK.PDT"));
    EXPECT_TRUE(fs::exists(runFolder / "WDX_082GK.PDT"));
    // Comparing the two conditions catches a missing fatigue chapter as well as one written
    // although the check is switched off.
    EXPECT_EQ(fs::exists(runFolder / "WDX_083GK.PDT"), k.FatigueCheckOff == 0);
    EXPECT_FALSE(fs::exists(runFolder / "WDX_080HK.PDT"));
  } else {
    EXPECT_TRUE(fs::exists(runFolder / "WDX_080HK.PDT"));
    EXPECT_FALSE(fs::exists(runFolder / "WDX_081GK.PDT"));
  }
  // Pins the design method of this example; if it changed, the allowable stress comparisons could
  // drop out of the suite unnoticed.
  if (GetParam().name == "allowable_stress_parallel") {
    EXPECT_EQ(k.LimitStateDesign, 0);
  }
  // Has to come before the chapters are written again in-process below, so that the values
  // compared are those the report program printed.
  ExpectCheckPointValues(runFolder, report);
  {
    const auto t0 = std::chrono::steady_clock::now();
    const Status slab = report.WriteSlabChapters();
    const auto t1 = std::chrono::steady_clock::now();
    const Status beam = report.WriteBeamChapters();
    const auto t2 = std::chrono::steady_clock::now();
    EXPECT_TRUE(slab);
    EXPECT_TRUE(beam);
    std::cout << "in-process: slab chapters " << std::chrono::duration<double, std::milli>(t1 - t0).count()
              << " ms, beam chapters " << std::chrono::duration<double, std::milli>(t2 - t1).count() << " ms\n";
  }
  LintBeamChapters(runFolder, folder / "lint");
  // The other projects are rendered too, only without PNGs.
  const bool pages = GetParam().name == "NEWFILE" || GetParam().name == "allowable_stress_parallel";
  Render(folder.path(), folder / "lint", pages ? "mirolet_beamcheck_" + GetParam().name : "");
}

// The project name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Projects, BeamReportChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// ---------------------------------------------------------------- normal run

class BeamReportNormalRunTest : public ::testing::TestWithParam<testing::NormalRunCase> {};

TEST_P(BeamReportNormalRunTest, WritesTheLoadCaseLayout) {
  const testing::NormalRunCase& c = GetParam();
  RunTestFolder folder;
  const fs::path run = folder / "run";
  testing::RunNormalAnalysis(folder.path(), run, c);
  // The helper is called without a wrapping macro, so its fatal failure has to be asked for here
  // before the run folder is used.
  if (HasFatalFailure()) return;
  // The run identity the desktop program writes before a run.
  testing::WriteLines(run / "CAL_DATA", {"NORMAL RUN"});
  testing::WriteLines(run / "TIMEDATE", {"26/12/14", "01:02:03"});
  ReportGenerator report(run);
  const Status read = report.ReadReportInputs();
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(report.PrintFlag, 0);
  // The record is dereferenced below, so its absence must end the test.
  ASSERT_TRUE(report.BzhData);
  Status written = c.limitState ? report.WriteBeamLimitStateChapters() : report.WriteBeamAllowableChapter();
  ASSERT_TRUE(written) << written.error();
  const BzhDataRecord& b = *report.BzhData;
  const ReportConditions& k = report.Conditions;
  if (c.limitState) {
    const auto gk = Lines(run / "WDX_081GK.PDT");
    int page = 0;
    for (int cs = 0; cs < 6; ++cs) {
      if (b.CasePresent[cs] == 0) continue;
      const auto bend = FieldsAfter(gk, "$0  WDX_HGK04.PFM", page);
      const auto shear = FieldsAfter(gk, "$0  WDX_HGK07.PFM", page);
      // Only cases that are present have a block, so the block number runs separately from the
      // case number: with cases 0 and 2 present, case 2 is compared with block 1.
      ++page;
      for (int s = 0; s < 2; ++s) {
        const int f = 20 * s;
        const double rb = b.Value(kCaseBendCheckRatio, cs, s), rv = b.Value(kCaseShearCheckRatio, cs, s);
        EXPECT_EQ(FieldOf(bend, 15 + f), Line(15 + f, Real("%6.3f", rb))) << cs;
        EXPECT_EQ(FieldOf(bend, 16 + f), Line(16 + f, RatioPasses(rb) ? "O.K." : "N.G.")) << cs;
        EXPECT_EQ(FieldOf(shear, 12 + f), Line(12 + f, Real("%6.3f", rv))) << cs;
      }
    }
    // Fails when no case was present and the loop therefore compared nothing.
    EXPECT_GT(page, 0);
    EXPECT_TRUE(fs::exists(run / "WDX_082GK.PDT"));
    EXPECT_EQ(fs::exists(run / "WDX_083GK.PDT"), k.FatigueCheckOff == 0);
  } else {
    const auto hk = Lines(run / "WDX_080HK.PDT");
    int page = 0;
    for (int cs = 0; cs < 6; ++cs) {
      if (b.CasePresent[cs] == 0) continue;
      // Here the raised limit goes by the zero-based case index, 1 and 3, not by a case code, and
      // holds for both sides. The factor enters both the printed limit and the verdict.
      const double f15 = cs == 1 || cs == 3 ? 1.5 : 1.0;
      const auto bend = FieldsAfter(hk, "$0  WDX_HKY03.PFM", page++);
      for (int s = 0; s < 2; ++s) {
        const double sc = b.Value(kCaseConcreteStress, cs, s);
        // The load case layout prints stresses to one decimal where the check point layout has
        // two: 7.46 appears as 7.5, while the verdict below still uses 7.46.
        EXPECT_EQ(FieldOf(bend, 13 + 20 * s), Line(13 + 20 * s, Real("%6.1f", sc))) << cs;
        EXPECT_EQ(FieldOf(bend, 14 + 20 * s), Line(14 + 20 * s, Real("%6.1f", f15 * k.AllowableConcreteStress))) << cs;
        EXPECT_EQ(FieldOf(bend, 15 + 20 * s),
                  Line(15 + 20 * s, WithinLimit(sc, f15 * k.AllowableConcreteStress) ? " O.K. " : " N.G. "))
            << cs;
      }
    }
    EXPECT_GT(page, 0);
  }
  LintBeamChapters(run, folder / "lint");
  Render(folder.path(), folder / "lint", std::string("mirolet_beamcheck_case_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, BeamReportNormalRunTest,
    ::testing::Values(testing::NormalRunCase{"Template", "support/NEWFILE.QDM", "UNTITLED", "0,1", true, true},
                      testing::NormalRunCase{"AllowableParallel", "examples/allowable_stress_parallel.qdm",
                                             "ASP", "1,0", false, true}),
    [](const ::testing::TestParamInfo<testing::NormalRunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::mirolet

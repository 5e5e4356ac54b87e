// The report's readers on the files the whole chain writes for the template
// and each example project: every reader ends exactly at its file's last
// line, and what it holds equals what the desktop program's readers take
// from the same files.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>

#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "mirolet/mirolet_run.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_readers.h"
#include "platform/text_file.h"
#include "finite_records.h"
#include "report_test_support.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::FixedClock;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using testing::RunKeysOf;

// The path comes from the DRAVIK_PROGRAM_DIR macro of the build. Both headless runs take it as
// their first argument and do their work in a temporary folder.
const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

// An empty FileEnds passes here without a check, so the chain helper also asserts how many files
// were read. The file name in the message tells which reader stopped early.
void ExpectEveryFileReadToItsEnd(const ReportRecords& r) {
  for (const FileEnd& end : r.FileEnds) EXPECT_EQ(end.unreadLines, 0) << end.name;
}

// The first NaN or infinity ends this helper, as ASSERT returns from the function it stands in;
// the caller goes on with its own checks. Position p is 0 for support points and 1 for span
// points, and each position needs a member list for every frame.
void ExpectTablesFinite(const ReportRecords& r) {
  for (std::size_t f = 0; f < r.FrameResults.size(); ++f) {
    for (double v : r.FrameResults[f].FrameValues) ASSERT_TRUE(std::isfinite(v)) << "FrameValues of frame " << f;
    for (int p = 0; p < 2; ++p)
      for (const BeamMemberResult& m : r.FrameMembersByPosition[p][f])
        for (std::size_t k = 0; k < m.MemberValues.size(); ++k)
          ASSERT_TRUE(std::isfinite(m.MemberValues[k])) << "MemberValues[" << k << "] of frame " << f;
  }
}

// Every panel's slab check values against the desktop program's records.
void ExpectSlabValuesAsDesktop(const ReportRecords& r, const kelvane::SlabCheckData& slab) {
  // Each design method has its own list of desktop points with different fields, so the branch
  // picks the list to compare with. The return below keeps an allowable stress run away from the
  // limit state points.
  if (r.Conditions.LimitStateDesign == 0) {
    // Both lists are indexed by the same k below, so a different count has to stop the comparison
    // here.
    ASSERT_EQ(r.SlabPanels.size(), slab.SlabAllowablePoints.size());
    for (std::size_t k = 0; k < r.SlabPanels.size(); ++k) {
      const SlabPanelRecord& p = r.SlabPanels[k];
      const kelvane::SlabCheckPointAllowable& q = slab.SlabAllowablePoints[k];
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          for (int s = 0; s < 2; ++s) {
            // Equality is exact, with no tolerance: both readers take the number from the same
            // files, so a difference means a wrong field or index and not rounding.
            EXPECT_EQ(p.ConcreteStress[i][j][s], q.ConcreteStress[i][j][s]) << "panel " << k;
            EXPECT_EQ(p.SteelStress[i][j][s], q.SteelStress[i][j][s]) << "panel " << k;
            EXPECT_EQ(p.BendSteel[i][j][s], q.SteelArea[i][j][s]) << "panel " << k;
          }
      // Shear stress has no j index. A loop of its own compares each value once, where the loops
      // above would repeat it for every j.
      for (int i = 0; i < 2; ++i)
        for (int s = 0; s < 2; ++s) EXPECT_EQ(p.ShearStressTau[i][s], q.ShearStress[i][s]) << "panel " << k;
    }
    return;
  }
  ASSERT_EQ(r.SlabPanels.size(), slab.SlabLimitPoints.size());
  for (std::size_t k = 0; k < r.SlabPanels.size(); ++k) {
    const SlabPanelRecord& p = r.SlabPanels[k];
    const kelvane::SlabCheckPointLimit& q = slab.SlabLimitPoints[k];
    // The limit state values differ in depth: punching capacity is one per panel, the shear ratio
    // depends on i, crack width, chloride and fatigue on i and j, and only the bending ratio also
    // on s. Each is compared at the loop level that matches its indexes.
    EXPECT_EQ(p.PunchCapacity, q.PunchCapacity) << "panel " << k;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(p.ShearRatio[i], q.ShearRatio[i]) << "panel " << k;
      for (int j = 0; j < 2; ++j) {
        for (int s = 0; s < 2; ++s)
          EXPECT_EQ(p.BendCheckRatio[i][j][s], q.BendingRatio[i][j][s]) << "panel " << k << " " << i << j << s;
        EXPECT_EQ(p.CrackWidth[i][j], q.CrackWidth[i][j]) << "panel " << k;
        EXPECT_EQ(p.ChlorideRatio[i][j], q.ChlorideRatio[i][j]) << "panel " << k;
        EXPECT_EQ(p.FatigueSteelRatio[i][j], q.SteelFatigueRatio[i][j]) << "panel " << k;
        EXPECT_EQ(p.FatigueConcreteRatio[i][j], q.ConcreteFatigueRatio[i][j]) << "panel " << k;
        EXPECT_EQ(p.FatiguePunchRatio[i][j], q.PunchFatigueRatio[i][j]) << "panel " << k;
      }
    }
  }
}

// Every frame and check point of the DATA beam check file.
void ExpectBeamValuesAsDesktop(const ReportRecords& r, const kelvane::BeamCheckData& beam) {
  ASSERT_EQ(static_cast<int>(r.FrameResults.size()), beam.BeamLineCount);
  const bool limit = r.Conditions.LimitStateDesign != 0;
  for (std::size_t f = 0; f < r.FrameResults.size(); ++f) {
    const kelvane::BeamLineRecord& line = beam.BeamLines[f];
    EXPECT_EQ(r.FrameResults[f].FrameHasResults, line.LineFlag) << "frame " << f;
    // These two counts also protect the walk below, which runs through the desktop's CheckPoints
    // with a single index. A count that is off by one would compare every later point with its
    // neighbour.
    ASSERT_EQ(static_cast<int>(r.FrameMembersByPosition[0][f].size()), line.SupportPointCount);
    ASSERT_EQ(static_cast<int>(r.FrameMembersByPosition[1][f].size()), line.SpanPointCount);
    // The desktop keeps support and span points in one list, supports first, so this index is not
    // reset between positions. With 3 support and 2 span points, the first span member is compared
    // with CheckPoints[3].
    std::size_t point = 0;
    for (int p = 0; p < 2; ++p)
      for (const BeamMemberResult& m : r.FrameMembersByPosition[p][f]) {
        const kelvane::BeamCheckPoint& q = line.CheckPoints[point];
        const std::string where = "frame " + std::to_string(f) + " point " + std::to_string(point);
        ++point;
        for (int s = 0; s < 2; ++s) {
          // The side step of 3 gives MemberValues[1] for side 0 and MemberValues[4] for side 1.
          // The record holds the whole part only, so a desktop size of 12.7 has to match 12.
          EXPECT_EQ(m.MemberValues[1 + 3 * s], std::trunc(q.BarSize1[s])) << where;
          if (limit) {
            EXPECT_EQ(m.Value(kMemberBendCheckRatio, s), q.BendingRatio[s]) << where;
            EXPECT_EQ(m.Value(kMemberShearCheckRatio, s), q.ShearRatio[s]) << where;
            EXPECT_EQ(m.Value(kMemberWebCheckRatio, s), q.WebCrushingRatio[s]) << where;
            EXPECT_EQ(m.Value(kMemberFatigueSteelRatio, s), q.SteelFatigueRatio[s]) << where;
            EXPECT_EQ(m.Value(kMemberFatigueConcreteRatio, s), q.ConcreteFatigueRatio[s]) << where;
            EXPECT_EQ(m.Value(kMemberFatigueShearRatio, s), q.ShearFatigueRatio[s]) << where;
            EXPECT_EQ(m.Value(kMemberFatigueShearBarRatio, s), q.StirrupFatigueRatio[s]) << where;
          } else {
            EXPECT_EQ(m.Value(kMemberConcreteStress, s), q.ConcreteStress[s]) << where;
            EXPECT_EQ(m.Value(kMemberSteelStress, s), q.SteelStress[s]) << where;
            EXPECT_EQ(m.Value(kMemberShearStressTau, s), q.ShearStress[s]) << where;
          }
        }
        // The member record has a single chloride ratio, read without a side, and it corresponds
        // to the desktop's second side, index 1. It is compared only when the chloride check is
        // switched on.
        if (limit && r.Conditions.ChlorideCheck != 0) {
          EXPECT_EQ(m.Value(kMemberChlorideRatio), q.ChlorideRatio[1]) << where;
        }
      }
  }
}

// Runs `project` (the template when none) through the chain and checks the
// report's readers on the run folder.
void ExpectChainFilesReadAsDesktop(const RunTestFolder& folder, const std::optional<fs::path>& project,
                                   const std::string& name) {
  std::ostringstream progress;
  auto run = kelvane::RunCalculationHeadless(kProgramFolder, folder / "run", project, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  // A run can return a value without its results having been read. The comparisons below use
  // run->results as their reference, so this has to hold first.
  ASSERT_TRUE(run->resultsRead) << progress.str();
  const fs::path programFolder = run->programFolder;
  const ReportRunKeys keys = RunKeysOf(programFolder);
  // A PrintFlag of 0 selects the report by load case, while the beam comparison below works on the
  // members by check point.
  ASSERT_NE(keys.PrintFlag, 0);

  ReportRecords r;
  // The time is only printed for information; no limit is asserted, so a slow machine cannot fail
  // the test.
  const auto start = std::chrono::steady_clock::now();
  const Status read = ReadDesignAndResults(programFolder, keys, r);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(read) << read.error();
  std::cout << name << ": every input read in "
            << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << " us\n";

  ExpectEveryFileReadToItsEnd(r);
  // Slab data and check file, rc_shgn.csv, the beam file, the combinations,
  // the model, the section forces and the six moving-load files.
  EXPECT_EQ(r.FileEnds.size(), 13u);
  ExpectTablesFinite(r);
  EXPECT_EQ(testing::FirstNotFinite(r), std::nullopt);
  EXPECT_EQ(r.Conditions.LeftRightLabels, keys.CalDirection);
  EXPECT_GE(r.BeamResultLayout, 10);
  ExpectSlabValuesAsDesktop(r, run->results.slab);
  ExpectBeamValuesAsDesktop(r, run->results.beam);

  // The reported frame carries results, so the comparisons above met values.
  ASSERT_LT(keys.CalFrame, static_cast<int>(r.FrameResults.size()));
  EXPECT_NE(r.FrameResults[keys.CalFrame].FrameHasResults, 0);
  const BeamMemberResult& first = r.FrameMembersByPosition[0][keys.CalFrame].front();
  // The sum of both sides is tested because one side alone may be 0: ratios of 0 and 0.4 pass, 0
  // and 0 do not. Without it, two sets of zeros would count as agreement.
  EXPECT_GT(first.Value(r.Conditions.LimitStateDesign != 0 ? kMemberBendCheckRatio : kMemberSteelStress, 0) +
                first.Value(r.Conditions.LimitStateDesign != 0 ? kMemberBendCheckRatio : kMemberSteelStress, 1),
            0.0);
  EXPECT_FALSE(r.EffectRecords.empty());
  EXPECT_FALSE(r.InfluenceTables[0].empty());
  ASSERT_TRUE(r.Model);
  EXPECT_FALSE(r.Model->Members.empty());

  // The report object reads the same and its beam chapter driver takes the
  // check positions of the reported line.
  ReportGenerator report(programFolder, ChapterWriters{});
  const Status inputs = report.ReadReportInputs();
  ASSERT_TRUE(inputs) << inputs.error();
  // This call has to come after the inputs are read and before the checks below, since it selects
  // the reported frame and fills PositionMembers from it.
  ASSERT_TRUE(report.WriteBeamChapters());
  const kelvane::BeamLineRecord& line = run->results.beam.BeamLines[keys.CalFrame];
  EXPECT_EQ(static_cast<int>(report.FrameResults.size()), run->results.beam.BeamLineCount);
  EXPECT_EQ(static_cast<int>(report.PositionMembers[0].size()), line.SupportPointCount);
  EXPECT_EQ(static_cast<int>(report.PositionMembers[1].size()), line.SpanPointCount);
  // This compares addresses, not contents: ReportedFrame points into the report's own
  // FrameResults, so it is valid only while that vector is not resized.
  EXPECT_EQ(report.ReportedFrame, &report.FrameResults[keys.CalFrame]);
  EXPECT_EQ(report.Conditions.LeftRightLabels, report.CalDirection);
  EXPECT_EQ(report.FileEnds.size(), r.FileEnds.size());
}

class ChainReadersTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(ChainReadersTest, ReadsEveryFileToItsEndAsTheDesktopProgramDoes) {
  RunTestFolder folder;
  ExpectChainFilesReadAsDesktop(folder, GetParam().path, GetParam().name);
}

// The template without span stirrups: the frame program still writes the
// stirrup fatigue lines of every check position in the extended layout.
TEST(ChainReadersWithoutSpanStirrupsTest, ReadsTheStirrupFatigueLinesOfEveryCheckPosition) {
  RunTestFolder folder;
  auto lines = platform::ReadTextLinesUtf8(fs::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM");
  ASSERT_TRUE(lines);
  int edited = 0;
  // Written as k + 8 < size so that a file shorter than 8 lines does not wrap the unsigned
  // subtraction. It also keeps the write to line k + 8 in range: with 10 lines, k stops at 1.
  for (std::size_t k = 0; k + 8 < lines->size(); ++k)
    if ((*lines)[k] == "$梁（法線直角方向）" || (*lines)[k] == "$梁（法線平行方向）") {
      (*lines)[k + 8] = "        0.0    250.000       90.0          2     $せん断補強筋";
      ++edited;
    }
  // One edit is expected for each of the two beam directions. If a heading were not found, the
  // test would run on a template that still has its stirrups and prove nothing.
  ASSERT_EQ(edited, 2);
  const fs::path project = folder / "no_span_stirrups.qdm";
  ASSERT_TRUE(platform::WriteTextLinesUtf8(project, *lines));
  ExpectChainFilesReadAsDesktop(folder, project, "NoSpanStirrups");
}

// The template with the slab or the beams not designed: every file is still
// there and read, and the report ends well.
TEST(ChainReadersWithOneCheckOffTest, ReadsEveryFileAndTheReportEndsWell) {
  // Each switch is 11 columns wide and right-aligned, so the slab digit is at index 10 and the
  // beam digit at index 21. The checks further down read the expected values from these same
  // positions.
  for (const char* designs : {"          1          0", "          0          1"}) {
    RunTestFolder folder;
    auto lines = platform::ReadTextLinesUtf8(fs::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM");
    ASSERT_TRUE(lines && lines->size() > 5);
    (*lines)[4] = std::string(designs) + "          0          0          0          0";
    const fs::path project = folder / "one_check.qdm";
    ASSERT_TRUE(platform::WriteTextLinesUtf8(project, *lines));
    std::ostringstream progress;
    auto run = kelvane::RunCalculationHeadless(kProgramFolder, folder / "run", project, progress, FixedClock());
    ASSERT_TRUE(run && run->resultsRead) << progress.str();
    ReportRecords r;
    const Status read = ReadDesignAndResults(run->programFolder, RunKeysOf(run->programFolder), r);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(r.Conditions.SlabCheckOn, designs[10] == '1' ? 1 : 0);
    EXPECT_EQ(r.Conditions.BeamCheckOn, designs[21] == '1' ? 1 : 0);
    for (const FileEnd& end : r.FileEnds) EXPECT_EQ(end.unreadLines, 0) << end.name;
    ::testing::internal::CaptureStderr();
    const int exit = mirolet::Run(run->programFolder, StandardChapterWriters());
    // The capture has to end before the next pass of the loop, as GoogleTest allows only one
    // stderr capture at a time. The text is then tested along with the exit code, so a message
    // fails the test even when the code is 0.
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, 0) << errors;
    EXPECT_EQ(errors, "");
  }
}

// The project name becomes part of the test name, so it has to be unique and made of letters,
// digits and underscores only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(ShippedProjects, ChainReadersTest,
                         ::testing::ValuesIn(kelvane::testing::ShippedProjects()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::mirolet

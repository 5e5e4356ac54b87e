// The report's readers after a normal analysis: the builder and the frame
// program alone, the frame analysed without influence lines (the control
// file's design-method line), on the template (limit-state design) and the
// allowable-stress example. hbz_data.csv holds the check results by load
// case; the report reads it, bzhdata.csv and the rest to their ends, and its
// case values equal the desktop program's.

#include <gtest/gtest.h>

#include <cmath>

#include "common/batch_helpers.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "mirolet/report_readers.h"
#include "platform/text_file.h"
#include "finite_records.h"
#include "normal_run_harness.h"
#include "report_test_support.h"
#include "sandrix/sandrix_run.h"
#include "torvane/torvane_run.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;
using testing::RunKeysOf;


using testing::NormalRunCase;
using testing::RunNormalAnalysis;

// Takes the design method and chloride flag from records the report's readers have already filled,
// so call it only after ReadDesignAndResults has succeeded on the same run folder. Both readers
// then interpret the files under the same settings.
kelvane::BeamFileContext ContextOf(const fs::path& run, const ReportRecords& r) {
  kelvane::BeamFileContext context;
  context.ProgramFolder = run;
  context.DesignMethod = static_cast<std::int16_t>(r.Conditions.LimitStateDesign);
  context.ChlorideCheckOn = static_cast<std::int16_t>(r.Conditions.ChlorideCheck);
  return context;
}

// Holds no shared state: each test body makes its own folder and runs the programs again, so a
// test that rewrites result files cannot disturb another.
class NormalRunReadersTest : public ::testing::TestWithParam<NormalRunCase> {};

// Reads one run folder twice, through the report's readers and through ReadBeamCheckFile, and
// compares the two with exact equality, no tolerance.
TEST_P(NormalRunReadersTest, ReadsTheCaseResultsAsTheDesktopProgramDoes) {
  const NormalRunCase& c = GetParam();
  RunTestFolder folder;
  const fs::path run = folder / "run";
  RunNormalAnalysis(folder.path(), run, c);
  // An ASSERT inside RunNormalAnalysis returns only from that function, so the test has to stop
  // itself here or it would read a folder without results.
  if (HasFatalFailure()) return;
  const ReportRunKeys keys = RunKeysOf(run);
  ASSERT_EQ(keys.PrintFlag, 0);

  ReportRecords r;
  const Status read = ReadDesignAndResults(run, keys, r);
  ASSERT_TRUE(read) << read.error();
  for (const FileEnd& end : r.FileEnds) EXPECT_EQ(end.unreadLines, 0) << end.name;
  // The loop above passes for a file that has no entry at all, so the two files of a normal run
  // are also looked up by name.
  std::vector<std::string> names;
  for (const FileEnd& end : r.FileEnds) names.push_back(end.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "bzhdata.csv"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "hbz_data.csv"), names.end());
  EXPECT_EQ(r.Conditions.LimitStateDesign != 0, c.limitState);
  EXPECT_EQ(r.BeamResultLayout, 0);
  EXPECT_EQ(testing::FirstNotFinite(r), std::nullopt);
  // The edit that removes the support stirrups puts 0.0 first on its line, so a nonzero value here
  // must go with the cases that keep them.
  EXPECT_EQ(r.Conditions.ShearBar[0][0] != 0.0, c.supportStirrups);
  // Both are dereferenced below, hence ASSERT rather than EXPECT.
  ASSERT_TRUE(r.BzhData);
  ASSERT_NE(r.ReportedFrame, nullptr);
  EXPECT_EQ(r.ReportedFrame->FrameHasResults, 1);
  // The defaults of a missing combination file, direction of CAL_FLG.
  EXPECT_EQ(r.BeamCombinationCases[0].Count, 4);

  kelvane::BeamCheckData beam;
  const Status oracle = kelvane::ReadBeamCheckFile(beam, ContextOf(run, r), false);
  ASSERT_TRUE(oracle) << oracle.error();
  const kelvane::BeamCaseResults& q = beam.CaseResults;
  const BzhDataRecord& b = *r.BzhData;
  // A failure prints the two indexes side by side: "31" means k = 3, s = 1.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(b.CasePresent[k], q.CaseChecked[k]) << "case " << k;
    for (int s = 0; s < 2; ++s) {
      if (c.limitState) {
        EXPECT_EQ(b.Value(kCaseBendCheckRatio, k, s), q.UltMomentRatio[k][s]) << k << s;
        EXPECT_EQ(b.Value(kCaseShearCheckRatio, k, s), q.UltShearRatio[k][s]) << k << s;
        EXPECT_EQ(b.Value(kCaseWebCheckRatio, k, s), q.UltWebRatio[k][s]) << k << s;
        EXPECT_EQ(b.Value(kCaseCrackWidth, k, s), q.SvcCrackWidth[k][s]) << k << s;
      } else {
        EXPECT_EQ(b.Value(kCaseConcreteStress, k, s), q.CaseConcreteStress[k][s]) << k << s;
        EXPECT_EQ(b.Value(kCaseSteelStress, k, s), q.CaseSteelStress[k][s]) << k << s;
        EXPECT_EQ(b.Value(kCaseShearStressTau, k, s), q.CaseShearStress[k][s]) << k << s;
      }
    }
    // The index runs in steps of two, from 1199 for k = 0 to 1209 for k = 5, and only the second
    // value of each pair in the beam check data is compared.
    if (c.limitState && r.Conditions.ChlorideCheck != 0) {
      EXPECT_EQ(b.CaseValues[1199 + 2 * k], q.CaseChlorideRatio[k][1]) << k;
    }
  }
  // Picks FrameValues[2] for s = 0 and FrameValues[5] for s = 1; the rewrite test below relies on
  // the latter.
  for (int s = 0; s < 2; ++s) EXPECT_EQ(r.ReportedFrame->FrameValues[2 + 3 * s], q.CaseBarSize1[s]);
  // The comparisons above would also hold if both readers gave nothing but zeros, so some value
  // must be nonzero. Absolute values keep opposite signs from cancelling, and the finite check
  // comes first because an infinite sum would pass too.
  double sum = 0.0;
  for (double v : b.CaseValues) {
    ASSERT_TRUE(std::isfinite(v));
    sum += std::fabs(v);
  }
  EXPECT_GT(sum, 0.0);
}

// Changes one bar size through the beam check file's own reader and writer, then reads the
// report's records again: that value must follow and the others compared must stay as they were.
TEST_P(NormalRunReadersTest, ReadsTheNewBarAfterTheDesktopProgramRewritesTheFile) {
  const NormalRunCase& c = GetParam();
  RunTestFolder folder;
  const fs::path run = folder / "run";
  RunNormalAnalysis(folder.path(), run, c);
  if (HasFatalFailure()) return;
  const ReportRunKeys keys = RunKeysOf(run);
  ReportRecords before;
  // This read must come before the rewrite: it supplies the context flags and the values to
  // compare with.
  ASSERT_TRUE(ReadDesignAndResults(run, keys, before));

  kelvane::BeamCheckData beam;
  const kelvane::BeamFileContext context = ContextOf(run, before);
  ASSERT_TRUE(kelvane::ReadBeamCheckFile(beam, context, false));
  const double bar = beam.CaseResults.CaseBarSize1[1];
  beam.CaseResults.CaseBarSize1[1] = bar + 3.0;
  const Status written = kelvane::WriteBeamCheckFile(beam, context, false);
  ASSERT_TRUE(written) << written.error();

  ReportRecords after;
  const Status read = ReadDesignAndResults(run, keys, after);
  ASSERT_TRUE(read) << read.error();
  for (const FileEnd& end : after.FileEnds) EXPECT_EQ(end.unreadLines, 0) << end.name;
  EXPECT_EQ(after.BeamResultLayout, 0);
  EXPECT_EQ(after.ReportedFrame->FrameValues[5], bar + 3.0);
  // A copy with just the one field changed lets a single comparison cover the new bar and every
  // other frame value.
  BeamFrameResult expected = *before.ReportedFrame;
  expected.FrameValues[5] = bar + 3.0;
  EXPECT_EQ(after.ReportedFrame->FrameValues, expected.FrameValues);
  EXPECT_EQ(after.BzhData->CaseValues, before.BzhData->CaseValues);
  EXPECT_EQ(after.BzhData->CasePresent, before.BzhData->CasePresent);
  EXPECT_EQ(after.Conditions.ShearBar, before.Conditions.ShearBar);
  EXPECT_EQ(after.Conditions.BeamSection, before.Conditions.BeamSection);
}

// hbz_data.csv and bzhdata.csv damaged: cut before the last line, missing, or
// with 1e999 in a value.
TEST(NormalRunBadInputTest, NamesTheFileAndLine) {
  RunTestFolder folder;
  const fs::path run = folder / "run";
  // One run serves all six damage cases, two files by three damages, because each case starts
  // again from the good lines.
  RunNormalAnalysis(folder.path(), run, {"Template", "support/NEWFILE.QDM", "UNTITLED", "0,1", true, true});
  if (HasFatalFailure()) return;
  const ReportRunKeys keys = RunKeysOf(run);
  for (const char* name : {"hbz_data.csv", "bzhdata.csv"}) {
    const fs::path file = run / name;
    const std::vector<std::string> good = testing::Lines(file);
    const struct {
      const char* damage;
      int line;  // replaced by 1e999 in its first item, or -1
      bool cut;
      bool remove;
      // Matched as a part of the message; the cut case leaves the line number open.
      std::string expected;
    } cases[] = {{"cut", -1, true, false, std::string(name) + " line "},
                 {"missing", -1, false, true, std::string(name) + ": cannot be opened"},
                 {"1e999", 3, false, false, std::string(name) + " line 4: item 1: \"1e999\" is not a finite number"}};
    for (const auto& c : cases) {
      std::vector<std::string> lines = good;
      if (c.cut) lines.pop_back();
      // Swaps the text before the first comma, so "12.5,3" becomes "1e999,3", a number beyond the
      // range of a double. The line must contain a comma, or substr would throw.
      if (c.line >= 0) lines[c.line] = "1e999" + lines[c.line].substr(lines[c.line].find(','));
      testing::WriteLines(file, lines);
      if (c.remove) fs::remove(file);
      ReportRecords r;
      const Status read = ReadDesignAndResults(run, keys, r);
      ASSERT_FALSE(read) << name << " " << c.damage;
      EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
    }
    // Puts the file back before the next one is damaged; otherwise the error for bzhdata.csv could
    // come from hbz_data.csv.
    testing::WriteLines(file, good);
  }
}

// Each project runs with and without support stirrups. The names become part of the test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Projects, NormalRunReadersTest,
    ::testing::Values(NormalRunCase{"Template", "support/NEWFILE.QDM", "UNTITLED", "0,1", true, true},
                      NormalRunCase{"TemplateNoSupportStirrups", "support/NEWFILE.QDM", "UNTITLED", "0,1", true, false},
                      NormalRunCase{"AllowableStress", "examples/allowable_stress_parallel.qdm", "ASP", "1,0", false,
                                    true},
                      NormalRunCase{"AllowableStressNoSupportStirrups", "examples/allowable_stress_parallel.qdm", "ASP",
                                    "1,0", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::mirolet

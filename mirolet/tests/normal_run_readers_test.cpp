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
#include "report_test_support.h"
#include "sandrix/sandrix_run.h"
#include "torvane/torvane_run.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;
using testing::RunKeysOf;

const fs::path kSource = DRAVIK_SOURCE_DIR;

struct ProjectEdit {
  const char* anchor;  // the line that ends with this label
  std::size_t offset;  // the line this many lines after it
  const char* text;
};

// The project with each edit applied, as UTF-8 lines.
void EditProject(const fs::path& from, const fs::path& to, const std::vector<ProjectEdit>& edits) {
  auto lines = platform::ReadTextLinesUtf8(from);
  ASSERT_TRUE(lines) << lines.error();
  for (const ProjectEdit& edit : edits) {
    const std::string anchor = edit.anchor;
    bool found = false;
    for (std::size_t k = 0; k < lines->size() && !found; ++k) {
      const std::string& line = (*lines)[k];
      if (line.size() < anchor.size() || line.compare(line.size() - anchor.size(), anchor.size(), anchor) != 0)
        continue;
      ASSERT_LT(k + edit.offset, lines->size());
      (*lines)[k + edit.offset] = edit.text;
      found = true;
    }
    ASSERT_TRUE(found) << anchor;
  }
  ASSERT_TRUE(platform::WriteTextLinesUtf8(to, *lines));
}

// The design-method line: the design method and 0 for no influence lines.
const ProjectEdit kFrameAlone[2] = {
    {"$桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋", 3, "          0          0          0"},
    {"$桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋", 3, "          1          0          0"}};
// The support stirrups of the beams of both directions.
const ProjectEdit kNoSupportStirrups[2] = {
    {"$梁（法線直角方向）", 7, "        0.0    150.000       90.0          2     $せん断補強筋"},
    {"$梁（法線平行方向）", 7, "        0.0    150.000       90.0          2     $せん断補強筋"}};

struct NormalRunCase {
  const char* name;
  const char* project;  // in the source tree
  const char* dataName;
  const char* direction;  // CAL_FLG line 3
  bool limitState;
  bool supportStirrups;
};
void PrintTo(const NormalRunCase& c, std::ostream* out) { *out << c.name; }

// Runs the builder and the frame program in `run` on the edited project.
void RunNormalAnalysis(const fs::path& scratch, const fs::path& run, const NormalRunCase& c) {
  fs::create_directories(run / "DATA");
  std::vector<ProjectEdit> edits{kFrameAlone[c.limitState ? 1 : 0]};
  if (!c.supportStirrups) edits.insert(edits.end(), std::begin(kNoSupportStirrups), std::end(kNoSupportStirrups));
  EditProject(kSource / c.project, run / "QDM_WIN.CAL", edits);
  if (::testing::Test::HasFatalFailure()) return;
  for (const char* table : {"CofData.lst", "QxyData.lst", "Kt_s_jpn.kui"})
    fs::copy_file(kSource / "support" / table, run / table);
  ASSERT_TRUE(platform::WriteTextLinesBytes(run / "CAL_FLG", {"0", c.dataName, c.direction, "0"}));
  (void)scratch;
  ::testing::internal::CaptureStderr();
  const int built = sandrix::Run(run);
  const int analysed = built == 0 ? torvane::Run(run) : -1;
  const std::string errors = ::testing::internal::GetCapturedStderr();
  batch::SetRoundingSwitch(0);
  ASSERT_EQ(built, 0) << errors;
  ASSERT_EQ(analysed, 0) << errors;
  // No combination file: the report's defaults apply.
  fs::remove(run / "DATA" / (std::string(c.dataName) + ".cmb"));
}

kelvane::BeamFileContext ContextOf(const fs::path& run, const ReportRecords& r) {
  kelvane::BeamFileContext context;
  context.ProgramFolder = run;
  context.DesignMethod = static_cast<std::int16_t>(r.Conditions.LimitStateDesign);
  context.ChlorideCheckOn = static_cast<std::int16_t>(r.Conditions.ChlorideCheck);
  return context;
}

class NormalRunReadersTest : public ::testing::TestWithParam<NormalRunCase> {};

TEST_P(NormalRunReadersTest, ReadsTheCaseResultsAsTheDesktopProgramDoes) {
  const NormalRunCase& c = GetParam();
  RunTestFolder folder;
  const fs::path run = folder / "run";
  RunNormalAnalysis(folder.path(), run, c);
  if (HasFatalFailure()) return;
  const ReportRunKeys keys = RunKeysOf(run);
  ASSERT_EQ(keys.PrintFlag, 0);

  ReportRecords r;
  const Status read = ReadDesignAndResults(run, keys, r);
  ASSERT_TRUE(read) << read.error();
  for (const FileEnd& end : r.FileEnds) EXPECT_EQ(end.unreadLines, 0) << end.name;
  std::vector<std::string> names;
  for (const FileEnd& end : r.FileEnds) names.push_back(end.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "bzhdata.csv"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "hbz_data.csv"), names.end());
  EXPECT_EQ(r.Conditions.LimitStateDesign != 0, c.limitState);
  EXPECT_EQ(r.BeamResultLayout, 0);
  EXPECT_EQ(testing::FirstNotFinite(r), std::nullopt);
  EXPECT_EQ(r.Conditions.ShearBar[0][0] != 0.0, c.supportStirrups);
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
    if (c.limitState && r.Conditions.ChlorideCheck != 0) {
      EXPECT_EQ(b.CaseValues[1199 + 2 * k], q.CaseChlorideRatio[k][1]) << k;
    }
  }
  for (int s = 0; s < 2; ++s) EXPECT_EQ(r.ReportedFrame->FrameValues[2 + 3 * s], q.CaseBarSize1[s]);
  double sum = 0.0;
  for (double v : b.CaseValues) {
    ASSERT_TRUE(std::isfinite(v));
    sum += std::fabs(v);
  }
  EXPECT_GT(sum, 0.0);
}

TEST_P(NormalRunReadersTest, ReadsTheNewBarAfterTheDesktopProgramRewritesTheFile) {
  const NormalRunCase& c = GetParam();
  RunTestFolder folder;
  const fs::path run = folder / "run";
  RunNormalAnalysis(folder.path(), run, c);
  if (HasFatalFailure()) return;
  const ReportRunKeys keys = RunKeysOf(run);
  ReportRecords before;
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
      std::string expected;
    } cases[] = {{"cut", -1, true, false, std::string(name) + " line "},
                 {"missing", -1, false, true, std::string(name) + ": cannot be opened"},
                 {"1e999", 3, false, false, std::string(name) + " line 4: item 1 is not a finite number"}};
    for (const auto& c : cases) {
      std::vector<std::string> lines = good;
      if (c.cut) lines.pop_back();
      if (c.line >= 0) lines[c.line] = "1e999" + lines[c.line].substr(lines[c.line].find(','));
      testing::WriteLines(file, lines);
      if (c.remove) fs::remove(file);
      ReportRecords r;
      const Status read = ReadDesignAndResults(run, keys, r);
      ASSERT_FALSE(read) << name << " " << c.damage;
      EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
    }
    testing::WriteLines(file, good);
  }
}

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

// The report object's run identity and the order in which it writes: the
// label texts, the title and run time of every chapter header, and which
// chapter writers run for which checks and design method.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/print_data.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "mirolet/report_generator.h"
#include "report_test_folder.h"

namespace dravik::mirolet {
namespace {

using testing::ReadBytes;
using testing::ReportTestFolder;
using testing::Sj;

// ---------------------------------------------------------------- labels

TEST(Labels, HoldTheFixedTextsWithTheirBlanks) {
  // The labels are filled without reading a run folder, so a path that does not exist will do.
  ReportGenerator report("/nonexistent");
  report.FillLabels();
  // The position in this list is the slot number. Slots 4 to 8 hold the five loads by name and
  // slots 9 to 13 the symbols of the same loads in the same order, so the symbol of a load stands
  // five slots after its name. The outer blanks are part of the texts.
  const std::vector<std::string> expected = {
      "  " + Sj("終局限界状態") + "  ",
      "  " + Sj("使用限界状態") + "  ",
      "  " + Sj("疲労限界状態") + "  ",
      "  " + Sj("許容応力度法") + "  ",
      "  " + Sj("固") + " " + Sj("定") + " " + Sj("荷") + " " + Sj("重") + "  (D)",
      "  " + Sj("上") + " " + Sj("載") + " " + Sj("荷") + " " + Sj("重") + "  (S)",
      "  " + Sj("車両分布荷重") + "(M$S1$Z)",
      "  " + Sj("集") + " " + Sj("中") + " " + Sj("荷") + " " + Sj("重") + " (M$S2$Z)",
      "  " + Sj("揚") + "   " + Sj("圧") + "   " + Sj("力") + "(W$Su$Z)",
      "(D)",
      "(S)",
      "(M$S1$Z)",
      "(M$S2$Z)",
      "(W$Su$Z)"};
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report.Labels[k], expected[k]) << "slot " << k;
  for (std::size_t k = expected.size(); k < report.Labels.size(); ++k) EXPECT_EQ(report.Labels[k], "") << k;
  // The limit counts CP932 bytes, not characters: slot 0 has six double-byte characters and four
  // blanks, which makes 16 bytes.
  for (const std::string& label : report.Labels) EXPECT_LE(label.size(), kLabelBytes);
  EXPECT_EQ(report.PositionLabels[0], Sj("支点部"));
  EXPECT_EQ(report.PositionLabels[1], Sj("支間部"));
  EXPECT_EQ(report.DirectionLabels[0], Sj("全幅方向"));
  EXPECT_EQ(report.DirectionLabels[1], Sj("全長方向"));
  // Four blanks are as wide as the two double-byte characters of the other row labels.
  EXPECT_EQ(report.RowLabels[0], "    ");
  EXPECT_EQ(report.RowLabels[1], Sj("前列"));
  EXPECT_EQ(report.RowLabels[2], Sj("後列"));
}

// ---------------------------------------------------------------- header

// A results summary that writes one chapter file, as a chapter writer does.
ChapterWriters SummaryWriting(const std::string& file) {
  // The other writers stay unset, and WriteReport passes over them, so the summary is the one file
  // written.
  ChapterWriters writers;
  // The name is captured by value: the writer runs after this function has returned, when a
  // temporary string passed as the argument is already gone.
  writers.ResultsSummary = [file](ReportGenerator& r) {
    return r.WriteChapterFile(file, Sj("床版 - 検討結果一覧"), [](printdata::ChapterFile& chapter) -> Status {
      chapter.Heading("M0", "x");
      return {};
    });
  };
  return writers;
}

TEST(PrintHeader, CarriesTheRunTimeAndTitleOfTheCalculation) {
  ReportTestFolder folder;
  ASSERT_TRUE(kelvane::WriteCalcData(folder.path(), "ABC"));
  // TIMEDATE carries a two-digit year, so 2007 comes back as 7 in the header below. There each of
  // the six numbers is right-aligned in four columns, with the title after them.
  ASSERT_TRUE(kelvane::WriteTimeDate(folder.path(), {2007, 4, 24, 15, 30, 5}));
  ReportGenerator report(folder.path(), SummaryWriting("WDX_90RLT.PDT"));
  // The title and time must be read before WriteReport, because the chapter header is built from
  // the values stored in the report.
  ASSERT_TRUE(report.ReadTitleAndDate());
  ASSERT_TRUE(report.WriteReport());
  EXPECT_EQ(ReadBytes(folder / "WDX_90RLT.PDT"),
            Sj("床版 - 検討結果一覧") + "\r\n   7   4  24  15  30   5        ABC\r\n$M0 x\r\n");
}

TEST(PrintHeader, AChapterWhoseBodyFailsLeavesTheFileItReplaces) {
  ReportTestFolder folder;
  folder.Bytes("WDX_90RLT.PDT", "old\r\n");
  ReportGenerator report(folder.path());
  // The body fails after the chapter has been started. Its error must come back unchanged, and the
  // old bytes must still be there.
  const Status status =
      report.WriteChapterFile("WDX_90RLT.PDT", "x", [](printdata::ChapterFile&) -> Status { return Fail("body"); });
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "body");
  EXPECT_EQ(ReadBytes(folder / "WDX_90RLT.PDT"), "old\r\n");
  // A third entry would be a partly written file left beside the old chapter.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // DATA and the chapter
}

// The date and time are the two lines of TIMEDATE as they stand in the file.
struct TimeCase {
  const char* what;
  const char* date;
  const char* time;
  std::array<int, 6> numbers;  // year, month, day, hour, minute, second
};

class RunTimeTest : public ::testing::TestWithParam<TimeCase> {};

// Each field is two characters wide with one separator between: in "07/04/24" columns 0-1, 3-4 and
// 6-7 give 7, 4 and 24. A leading zero does not change the number, and "00" is a valid 0.
TEST_P(RunTimeTest, NumbersStandAtColumns0To3To6) {
  ReportTestFolder folder;
  folder.Lines("CAL_DATA", {"ABC"});
  folder.Lines("TIMEDATE", {GetParam().date, GetParam().time});
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadTitleAndDate());
  EXPECT_EQ((std::array<int, 6>{report.RunYear, report.RunMonth, report.RunDay, report.RunHour, report.RunMinute,
                                report.RunSecond}),
            GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunTimeTest,
    ::testing::Values(TimeCase{"TwoDigitsEach", "07/04/24", "15:30:05", {7, 4, 24, 15, 30, 5}},
                      TimeCase{"Midnight", "26/01/01", "00:00:00", {26, 1, 1, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.what); });

// A date or time laid out otherwise is refused, not cut: "2026/12/13" would
// print as year 202, month 6, day 2.
TEST(RunTime, ADateOrTimeLaidOutOtherwiseIsRefused) {
  // The fields are cut at fixed columns and checked before the separators. "7/4/24" therefore
  // fails on its first two characters, "7/", and "26" has nothing left at column 3. In
  // "2026/12/13" the first field "20" passes and columns 3-4 give "6/". "23-59-59" has three good
  // numbers, so the separators alone give it away and the message names no field.
  const struct {
    const char* date;
    const char* time;
    const char* message;
  } cases[] = {
      {"7/4/24", "09:05:07", "TIMEDATE line 1 field 1: \"7/\" is not one number"},
      {"26", "09:05:07", "TIMEDATE line 1 field 2: the field is empty where a number belongs"},
      {"2026/12/13", "23:59:59", "TIMEDATE line 1 field 2: \"6/\" is not one number"},
      {"26/12/13", "23:59:5x", "TIMEDATE line 2 field 3: \"5x\" is not one number"},
      {"26/12/13", "23-59-59", "TIMEDATE line 2: \"23-59-59\" is not laid out as hh:nn:ss"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    ReportTestFolder folder;
    // CAL_DATA is read first; without it the refusal would name that file instead of TIMEDATE.
    folder.Lines("CAL_DATA", {"ABC"});
    folder.Lines("TIMEDATE", {c.date, c.time});
    ReportGenerator report(folder.path());
    const Status read = report.ReadTitleAndDate();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

// Line and title are CP932 bytes, so their lengths are the byte counts that the limit applies to.
struct TitleCase {
  const char* what;
  std::string line;
  std::string title;
};

class JobTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(JobTitleTest, KeepsAtMost63BytesOfWholeCharacters) {
  ReportTestFolder folder;
  folder.Lines("CAL_DATA", {GetParam().line});
  folder.Lines("TIMEDATE", {"07/04/24", "15:30:05"});
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadTitleAndDate());
  EXPECT_EQ(report.JobTitle, GetParam().title);
}

// A double-byte character is never split at the limit. After 62 single bytes the next character
// would end at byte 64 and is dropped whole, leaving 62; after 61 it ends exactly at 63 and stays,
// and the one after it goes. A leading dollar sign, which starts a command line in a chapter, is
// kept in the title.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobTitleTest,
    ::testing::Values(TitleCase{"Short", "ABC", "ABC"},
                      TitleCase{"SeventyCharacters", std::string(70, 'x'), std::string(63, 'x')},
                      TitleCase{"DoubleByteAt63", std::string(62, 'x') + Sj("桟橋"), std::string(62, 'x')},
                      TitleCase{"DoubleByteEndingAt63", std::string(61, 'x') + Sj("桟橋"),
                                std::string(61, 'x') + Sj("桟")},
                      TitleCase{"BeginningWithADollar", "$ABC", "$ABC"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.what); });

// The folder is completed step by step, and each call must name the first input that is still
// wanting.
TEST(PrintHeader, MissingTitleOrTimeFilesAreNamed) {
  ReportTestFolder folder;
  ReportGenerator report(folder.path());
  Status status = report.ReadTitleAndDate();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "CAL_DATA: cannot be opened");
  folder.Lines("CAL_DATA", {"ABC"});
  status = report.ReadTitleAndDate();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "TIMEDATE: cannot be opened");
  folder.Lines("TIMEDATE", {"07/04/24"});
  status = report.ReadTitleAndDate();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().substr(0, 28), "TIMEDATE: has no line 2 (the");
  // An empty file gives another message than a missing one. TIMEDATE still lacks its second line
  // here, so the error also shows that CAL_DATA is checked first.
  folder.Bytes("CAL_DATA", "");
  status = report.ReadTitleAndDate();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().substr(0, 28), "CAL_DATA: has no line 1 (the");
}

// ---------------------------------------------------------------- dispatch

// Writers that record their names in the order they run.
ChapterWriters Recording(std::vector<std::string>& log) {
  ChapterWriters w;
  // Builds a writer that appends its name and succeeds. The log is held by reference, so the
  // caller's vector must outlive the writers.
  auto record = [&log](const char* name) {
    return [&log, name](ReportGenerator&) -> Status {
      log.push_back(name);
      return {};
    };
  };
  w.SlabConditions = record("01FBK");
  w.SlabLoads = record("02FBP");
  w.SlabMemberForces = record("03FBD");
  w.SlabAllowable = record("04KYK");
  w.SlabLimitState = record("041GK");
  w.BeamChapters = record("beams");
  w.BeamCheckOff = record("no beams");
  w.ResultsSummary = record("summary");
  return w;
}

// The three numbers are copied into the report's conditions, where any value but 0 counts as on;
// one case uses 2 for the limit state.
struct DispatchCase {
  const char* what;
  int slab, beam, limitState;
  std::vector<std::string> writers;
};

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTest, ChecksAndDesignMethodChooseTheWriters) {
  std::vector<std::string> log, steps;
  // The recording writers touch no file, so no folder is needed, and the conditions are set by
  // hand instead of being read.
  ReportGenerator report("/nonexistent", Recording(log));
  report.StepTrace = [&steps](std::string_view step) { steps.emplace_back(step); };
  report.Conditions.SlabCheckOn = GetParam().slab;
  report.Conditions.BeamCheckOn = GetParam().beam;
  report.Conditions.LimitStateDesign = GetParam().limitState;
  ASSERT_TRUE(report.WriteReport());
  EXPECT_EQ(log, GetParam().writers);
  // The slab step is traced once however many slab writers run. With the beam check off, its
  // writer still runs but no step is traced for it; the summary step comes last in every case.
  std::vector<std::string> expectedSteps;
  if (GetParam().slab) expectedSteps.push_back("WriteSlabChapters");
  if (GetParam().beam) expectedSteps.push_back("WriteBeamChapters");
  expectedSteps.push_back("WriteResultsSummary");
  EXPECT_EQ(steps, expectedSteps);
}

// The fourth slab writer depends on the design method: 041GK under limit-state design, 04KYK under
// allowable stress, never both. Exactly one of the two beam writers runs in each case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTest,
    ::testing::Values(
        DispatchCase{"BeamsOnly", 0, 1, 1, {"beams", "summary"}},
        DispatchCase{"NeitherCheck", 0, 0, 1, {"no beams", "summary"}},
        DispatchCase{"SlabLimitState", 1, 0, 1, {"01FBK", "02FBP", "03FBD", "041GK", "no beams", "summary"}},
        DispatchCase{"SlabAllowableStress", 1, 0, 0, {"01FBK", "02FBP", "03FBD", "04KYK", "no beams", "summary"}},
        DispatchCase{"BothLimitState", 1, 1, 2, {"01FBK", "02FBP", "03FBD", "041GK", "beams", "summary"}},
        DispatchCase{"BothAllowableStress", 1, 1, 0, {"01FBK", "02FBP", "03FBD", "04KYK", "beams", "summary"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.what); });

TEST(Dispatch, WithTheBeamCheckOffTheReportSaysWhyItHasNoBeamChapters) {
  ReportTestFolder folder;
  ReportGenerator report(folder.path());
  report.Conditions.BeamCheckOn = 0;
  ASSERT_TRUE(StandardChapterWriters().BeamCheckOff(report));
  // Splits at CR LF and drops whatever follows the last one, so a final line without its line end
  // would be missing from the count.
  auto split = [](const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(bytes.substr(at, end - at));
    return lines;
  };
  const auto lines = split(ReadBytes(folder / "WDX_05JBK.PDT"));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], Sj("梁の設計条件"));
  EXPECT_EQ(lines[2], "$M0 " + Sj("梁の設計条件"));
  EXPECT_EQ(lines[3], "$1  WDX_JGN98.PFM");
  const auto note = split(ReadBytes(folder / "WDX_JGN98.PFM"));
  ASSERT_EQ(note.size(), 6u);
  EXPECT_EQ(note[3], Sj("　梁の検討は、計算条件の設定（梁の検討を行わない）により行わない。"));
}

TEST(Dispatch, AFailingWriterEndsTheReport) {
  std::vector<std::string> log;
  ChapterWriters writers = Recording(log);
  // This writer replaces the recording one and logs nothing itself. The log must then end at the
  // slab writer before it: no later slab writer, beam writer or summary may run after a failure.
  writers.SlabLoads = [](ReportGenerator&) -> Status { return Fail("WDX_02FBP.PDT: cannot be written"); };
  ReportGenerator report("/nonexistent", writers);
  report.Conditions.SlabCheckOn = 1;
  report.Conditions.BeamCheckOn = 1;
  const Status status = report.WriteReport();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "WDX_02FBP.PDT: cannot be written");
  EXPECT_EQ(log, std::vector<std::string>{"01FBK"});
}

TEST(Dispatch, WritersNotYetGivenWriteNothing) {
  ReportTestFolder folder;
  ReportGenerator report(folder.path(), ChapterWriters{});
  // Both checks are on so that the slab and beam branches are entered with their writers unset; an
  // unset writer counts as success.
  report.Conditions.SlabCheckOn = report.Conditions.BeamCheckOn = 1;
  ASSERT_TRUE(report.WriteReport());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // DATA
}

// ---------------------------------------------------------------- files of the job

TEST(DataFile, LiesInTheDataFolderUnderTheUtf8Name) {
  ReportGenerator report("/prog");
  // The data name is held in CP932 while the path is UTF-8, so DataFile has to convert it. The
  // extension is passed without its dot.
  report.DataName = Sj("桟橋 A");
  auto path = report.DataFile("sgp");
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(*path, std::filesystem::path("/prog/DATA/桟橋 A.sgp"));
  // Joined as it stands, this name would lead to /prog/x.sgp, one level above DATA, so DataFile
  // returns an error in place of a path.
  report.DataName = "../x";
  EXPECT_FALSE(report.DataFile("sgp"));
}

}  // namespace
}  // namespace dravik::mirolet

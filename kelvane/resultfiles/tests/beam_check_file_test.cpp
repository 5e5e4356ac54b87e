#include "kelvane/resultfiles/beam_check_file.h"

#include <gtest/gtest.h>

#include "beam_test_support.h"
#include "kelvane/resultfiles/beam_check_items.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using beam_test::Context;
using beam_test::FileBytes;
using beam_test::FixtureLines;
using beam_test::ProgramFolder;
using beam_test::ReadLines;
using beam_test::Switches;

TEST(BeamCheckFile, ExtensionFollowsDirectionAndDesignMethod) {
  EXPECT_EQ(BeamFileExtension(0, 0), "HTk");
  EXPECT_EQ(BeamFileExtension(0, 1), "HTg");
  EXPECT_EQ(BeamFileExtension(1, 0), "HHk");
  EXPECT_EQ(BeamFileExtension(2, 5), "HHg");
}

TEST(BeamCheckFile, SaveRaisesFormatsBelowTenExceptZero) {
  const std::pair<std::int16_t, std::int16_t> cases[] = {
      {-3, 7}, {7, 17}, {-12, -2}, {-2, 8}, {3, 13}, {9, 19},
      {12, 12}, {10, 10}, {0, 0}, {-10, 0}, {-32768, -32758}, {32767, 32767},
  };
  for (const auto& [format, raised] : cases) EXPECT_EQ(RaisedBeamFileFormat(format), raised) << format;
}

TEST(BeamCheckFile, DataFileMustMatchLetterForLetter) {
  ProgramFolder folder;
  folder.Install("JOB.HTk", "DATA/job.HTk");
  EXPECT_TRUE(DataFileMissing(folder.path(), "JOB.HTk"));
  EXPECT_FALSE(DataFileMissing(folder.path(), "job.HTk"));
  EXPECT_TRUE(DataFileMissing(folder.path(), "job.htk"));

  folder.WriteRunMode("2");
  BeamCheckData data;
  data.BeamFileFormat = 44;
  EXPECT_FALSE(ReadBeamCheckFile(data, Context(folder, 0, 0, 0, 1), false));
  EXPECT_EQ(data.BeamFileFormat, 44);
  EXPECT_TRUE(data.BeamFileName.empty());
}

TEST(BeamCheckFile, MovingLoadRunReadsTheDataFileOfTheRunFlags) {
  ProgramFolder folder;
  folder.Install("JOB.HTk", "DATA/JOB.HTk");
  folder.Install("hbz_allowable.csv", "hbz_data.csv");  // not the file of this run
  folder.WriteRunMode("2");
  BeamCheckData data;
  const auto status = ReadBeamCheckFile(data, Context(folder, 0, 0, 0, 1), false);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(data.BeamFileName, "JOB.HTk");
  EXPECT_EQ(data.SavedBeamFileName, "JOB.HTkB");
  EXPECT_EQ(data.BeamFileFormat, 5);
  EXPECT_EQ(data.CurrentBeamLine.LineFlag, 1);
  EXPECT_EQ(data.CaseResults, BeamCaseResults{});
}

TEST(BeamCheckFile, SavedCopyAloneIsNotEnough) {
  ProgramFolder folder;
  folder.Install("JOB.HTkB", "DATA/JOB.HTkB");
  folder.WriteRunMode("2");
  BeamCheckData data;
  EXPECT_FALSE(ReadBeamCheckFile(data, Context(folder, 0, 0, 0, 1), true));
  EXPECT_EQ(data, BeamCheckData{});
}

TEST(BeamCheckFile, MissingRunModeFileFails) {
  ProgramFolder folder;
  folder.Install("hbz_allowable.csv", "hbz_data.csv");
  BeamCheckData data;
  EXPECT_FALSE(ReadBeamCheckFile(data, Context(folder, 0, 0, 0, 0), false));
  folder.WriteLines("PNT_FLG", {});
  EXPECT_FALSE(ReadBeamCheckFile(data, Context(folder, 0, 0, 0, 0), false));
  EXPECT_EQ(data, BeamCheckData{});
}

TEST(BeamCheckFile, RunModeZeroReadsTheNormalRunFile) {
  ProgramFolder folder;
  folder.Install("hbz_limit.csv", "hbz_data.csv");
  folder.Install("JOB.HHg", "DATA/JOB.HHg");
  for (const char* mode : {"0", " 0", "0.000"}) {
    SCOPED_TRACE(mode);
    folder.WriteRunMode(mode);
    BeamCheckData data;
    data.BeamFileFormat = 12;
    const auto status = ReadBeamCheckFile(data, Context(folder, 1, 1, 1, 0), false);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(data.BeamFileFormat, 0);
    EXPECT_EQ(data.CaseResults.MemberWidth, 31.123);
    EXPECT_TRUE(data.BeamFileName.empty());
  }
}

// The run mode is one whole number: "x" is no mode 0, "0.4" none rounded to
// 0, and nothing follows it on its line.
TEST(BeamCheckFile, ARunModeThatIsNotOneWholeNumberIsRefused) {
  ProgramFolder folder;
  folder.Install("hbz_limit.csv", "hbz_data.csv");
  const struct {
    const char* mode;
    const char* why;
  } cases[] = {
      {"x", "PNT_FLG line 1 field 1: \"x\" is not one number"},
      {"0.4", "PNT_FLG line 1 field 1: \"0.4\" is not a whole number"},
      {"", "PNT_FLG line 1 field 1: the field is empty where a number belongs"},
      {"0,1", "PNT_FLG line 1 field 2: \"1\" follows the last field of the line"},
      // The frame analysis writes 0 (normal run) or 2 (moving-load pass).
      {"7", "PNT_FLG line 1 field 1: the run mode 7 is not 0 or 2"},
      {"-3", "PNT_FLG line 1 field 1: the run mode -3 is not 0 or 2"},
      {"1", "PNT_FLG line 1 field 1: the run mode 1 is not 0 or 2"},
      // One line: a second is no part of the file the frame analysis wrote.
      {"0\n0", "PNT_FLG line 2: \"0\" follows the last record the file's counts hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    folder.WriteRunMode(c.mode);
    BeamCheckData data;
    data.BeamFileFormat = 12;
    const auto status = ReadBeamCheckFile(data, Context(folder, 1, 1, 1, 0), false);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(c.why), std::string::npos) << status.error();
    EXPECT_EQ(data.BeamFileFormat, 12);
  }
}

// A set by load case is written back to hbz_data.csv in its own layout with
// format 0, so that the report reads it again; its saved copy goes beside it.
TEST(BeamCheckFile, SetByLoadCaseKeepsFormatZeroAndItsFile) {
  for (const auto& [fixture, method, chloride] :
       {std::tuple{"hbz_allowable.csv", 0, 0}, std::tuple{"hbz_limit.csv", 1, 1},
        std::tuple{"hbz_limit_no_stirrups.csv", 1, 0}}) {
    SCOPED_TRACE(fixture);
    ProgramFolder folder;
    folder.Install(fixture, "hbz_data.csv");
    folder.WriteRunMode("0");
    const auto context = Context(folder, 0, static_cast<std::int16_t>(method),
                                 static_cast<std::int16_t>(chloride), 0);
    BeamCheckData data;
    ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
    const BeamCheckData read = data;

    ASSERT_TRUE(WriteBeamCheckFile(data, context, false));
    EXPECT_EQ(data.BeamFileFormat, 0);
    const auto written = ReadLines(folder.path() / "hbz_data.csv");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), "0");
    EXPECT_EQ(FileBytes(folder.path() / "hbz_data.csv").substr(0, 3), "0\r\n");
    beam_test::ExpectSameItems(FixtureLines(fixture), written);

    BeamCheckData again;
    ASSERT_TRUE(ReadBeamCheckFile(again, context, false));
    EXPECT_EQ(again, read);

    // The saved copy leaves the working file as it is.
    const std::string working = FileBytes(folder.path() / "hbz_data.csv");
    again.CaseResults.CaseBarSize1[0] = 29.0;
    ASSERT_TRUE(WriteBeamCheckFile(again, context, true));
    EXPECT_EQ(FileBytes(folder.path() / "hbz_data.csv"), working);
    BeamCheckData saved;
    ASSERT_TRUE(ReadBeamCheckFile(saved, context, true));
    EXPECT_EQ(saved.CaseResults.CaseBarSize1[0], 29.0);
  }
}

TEST(BeamCheckFile, NegativeFormatIsWrittenInTheOlderLayoutRaised) {
  ProgramFolder folder;
  folder.Install("JOB.HHg", "DATA/JOB.HHg");
  folder.WriteRunMode("2");
  const auto context = Context(folder, 1, 1, 1, 0);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  EXPECT_EQ(data.BeamFileFormat, -3);

  ASSERT_TRUE(WriteBeamCheckFile(data, context, false));
  EXPECT_EQ(data.BeamFileFormat, 7);
  auto expected = FixtureLines("JOB.HHg");
  expected.front() = "7";
  const auto written = ReadLines(folder.path() / "DATA" / "JOB.HHg");
  EXPECT_EQ(written.front(), "7");
  beam_test::ExpectSameItems(expected, written);

  BeamCheckData again;
  ASSERT_TRUE(ReadBeamCheckFile(again, context, false));
  EXPECT_EQ(again.BeamFileFormat, 7);
  // The table's studied line took the completed current line before the
  // write; the completed fields are not in this layout.
  EXPECT_EQ(again.BeamLines[1], data.BeamLines[1]);
  EXPECT_EQ(again.CurrentBeamLine, data.CurrentBeamLine);
}

TEST(BeamCheckFile, MinusTwelveGoesToMinusTwoThenEight) {
  ProgramFolder folder;
  auto lines = FixtureLines("JOB.HTk");
  lines.front() = "-12";
  folder.WriteLines("DATA/JOB.HTk", lines);
  folder.WriteRunMode("2");
  const auto context = Context(folder, 0, 0, 0, 1);
  for (const char* expected : {"-2", "8"}) {
    BeamCheckData data;
    ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
    ASSERT_TRUE(WriteBeamCheckFile(data, context, false));
    const auto written = ReadLines(folder.path() / "DATA" / "JOB.HTk");
    ASSERT_EQ(written.size(), lines.size());
    EXPECT_EQ(written.front(), expected);
    EXPECT_EQ(data.BeamFileFormat, std::stoi(expected));
  }
}

TEST(BeamCheckFile, MinusTenIsNotWrittenAsASetByLoadCase) {
  ProgramFolder folder;
  auto lines = FixtureLines("JOB.HTk");
  lines.front() = "-10";
  folder.WriteLines("DATA/JOB.HTk", lines);
  folder.WriteRunMode("2");
  const auto context = Context(folder, 0, 0, 0, 1);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  const std::string before = FileBytes(folder.path() / "DATA" / "JOB.HTk");
  EXPECT_FALSE(WriteBeamCheckFile(data, context, false));
  EXPECT_EQ(data.BeamFileFormat, -10);
  EXPECT_EQ(FileBytes(folder.path() / "DATA" / "JOB.HTk"), before);
}

TEST(BeamCheckFile, SavedCopyOfAnOlderLayoutGoesToTheNameWithB) {
  ProgramFolder folder;
  folder.Install("JOB.HHg", "DATA/JOB.HHg");
  folder.WriteRunMode("2");
  const auto context = Context(folder, 1, 1, 1, 0);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  const std::string working = FileBytes(folder.path() / "DATA" / "JOB.HHg");
  ASSERT_TRUE(WriteBeamCheckFile(data, context, true));
  EXPECT_EQ(FileBytes(folder.path() / "DATA" / "JOB.HHg"), working);
  const auto saved = ReadLines(folder.path() / "DATA" / "JOB.HHgB");
  // Format line, nine head lines, three lines per beam line.
  ASSERT_EQ(saved.size(), 1u + 9u + 2u * 3u);
  EXPECT_EQ(saved.front(), "7");

  BeamCheckData reread = data;
  ASSERT_TRUE(ReadBeamCheckFile(reread, context, true));
  EXPECT_EQ(reread.BeamFileFormat, 7);
  EXPECT_EQ(reread.CurrentBeamLine, data.CurrentBeamLine);
}

TEST(BeamCheckFile, FailedWriteLeavesFileAndMemoryAsTheyWere) {
  ProgramFolder folder;
  folder.Install("JOB.HHg", "DATA/JOB.HHg");
  folder.WriteRunMode("2");
  auto context = Context(folder, 1, 1, 1, 0);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  const BeamCheckData before = data;
  const std::string bytes = FileBytes(folder.path() / "DATA" / "JOB.HHg");

  // The studied line is not in the table: nothing is written.
  context.SelectedBeamLine = 5;
  const auto status = WriteBeamCheckFile(data, context, false);
  EXPECT_FALSE(status);
  EXPECT_EQ(data, before);
  EXPECT_EQ(FileBytes(folder.path() / "DATA" / "JOB.HHg"), bytes);

  // The folder cannot take the file.
  context.SelectedBeamLine = 0;
  fs::remove_all(folder.path() / "DATA");
  EXPECT_FALSE(WriteBeamCheckFile(data, context, false));
  EXPECT_EQ(data, before);
  EXPECT_FALSE(fs::exists(folder.path() / "DATA"));
}

TEST(BeamCheckFile, DataFileWrittenBeforeAnyReadFails) {
  ProgramFolder folder;
  BeamCheckData data;
  data.BeamFileFormat = -3;
  EXPECT_FALSE(WriteBeamCheckFile(data, Context(folder, 0, 0, 0, 0), false));
  EXPECT_EQ(data.BeamFileFormat, -3);
}

TEST(BeamCheckFile, IntegerAbove16BitsLeavesEverythingAsItWas) {
  ProgramFolder folder;
  folder.Install("JOB.HTk", "DATA/JOB.HTk");
  folder.WriteRunMode("2");
  const auto context = Context(folder, 0, 0, 0, 1);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  const BeamCheckData before = data;

  auto lines = FixtureLines("JOB.HTk");
  lines.front() = "4";
  lines[2] = "1.5,2.5,3.5,4.5,5.5";  // H2, read before the failure
  lines[4] = "51,40000,53,54";       // H4
  folder.WriteLines("DATA/JOB.HTk", lines);
  EXPECT_FALSE(ReadBeamCheckFile(data, context, false));
  EXPECT_EQ(data, before);
}

// A value that is not one number the run files may hold is refused naming
// the line and the item, and the records read before keep their values.
TEST(BeamCheckFile, AValueThatIsNotOneNumberLeavesEverythingAsItWas) {
  const struct {
    const char* line;  // in place of line 3
    const char* error;
  } cases[] = {
      {"31.123,abc,33.123,34.123,35.123", "line 3: item 2 \"abc\" cannot be read as a number"},
      {"31.123,,33.123,34.123,35.123", "line 3: item 2 \"\" cannot be read as a number"},
      {"31.123,12x,33.123,34.123,35.123", "line 3: item 2 \"12x\" cannot be read as a number"},
      {"31.123,1e308,33.123,34.123,35.123", "line 3: item 2 \"1e308\" cannot be read as a number"},
      {"31.123,-1E+15,33.123,34.123,35.123", "line 3: item 2 \"-1E+15\" cannot be read as a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProgramFolder folder;
    folder.Install("JOB.HTk", "DATA/JOB.HTk");
    folder.WriteRunMode("2");
    const auto context = Context(folder, 0, 0, 0, 1);
    BeamCheckData data;
    ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
    const BeamCheckData before = data;
    auto lines = FixtureLines("JOB.HTk");
    lines[2] = c.line;
    folder.WriteLines("DATA/JOB.HTk", lines);
    const Status read = ReadBeamCheckFile(data, context, false);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    EXPECT_EQ(data, before);
  }
}

// The head holds the number of bar layers of each face: a section has at
// most three, so another count is refused in the set by load case, the older
// layouts and the layout of the moving-load pass alike, and 0 and 3 read.
TEST(BeamCheckFile, ABarLayerCountOutsideZeroToThreeIsRefusedInEveryLayout) {
  const struct {
    const char* fixture;
    const char* file;
    const char* runMode;
    std::int16_t direction, designMethod, chloride, line;
    std::size_t index;  // of the bar line in the file
    const char* text;
    const char* error;  // empty: the file reads
  } cases[] = {
      {"hbz_limit.csv", "hbz_data.csv", "0", 1, 1, 1, 0, 5, "4,72,73,74",
       "line 6: the number of bar layers 4 is outside 0 to 3"},
      {"hbz_limit.csv", "hbz_data.csv", "0", 1, 1, 1, 0, 5, "3,72,73,74", ""},
      {"JOB.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 1, 4, "-1,52,53,54",
       "line 5: the number of bar layers -1 is outside 0 to 3"},
      {"JOB.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 1, 4, "0,52,53,54", ""},
      {"F12.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 0, 5, "61,62,63,64",
       "line 6: the number of bar layers 61 is outside 0 to 3"},
      {"F12.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 0, 4, "2.5,52,53,54", "line 5: item 1 \"2.5\""},
      {"F12.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 0, 4, "3,52,53,54", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.text);
    ProgramFolder folder;
    auto lines = FixtureLines(c.fixture);
    lines[c.index] = c.text;
    folder.WriteLines(c.file, lines);
    folder.WriteRunMode(c.runMode);
    BeamCheckData data;
    const Status read =
        ReadBeamCheckFile(data, Context(folder, c.direction, c.designMethod, c.chloride, c.line), false);
    if (*c.error == '\0') {
      EXPECT_TRUE(read) << read.error();
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
}

TEST(BeamCheckFile, ShortDataFileLeavesEverythingAsItWas) {
  ProgramFolder folder;
  folder.Install("JOB.HHg", "DATA/JOB.HHg");
  folder.WriteRunMode("2");
  const auto context = Context(folder, 1, 1, 1, 0);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  const BeamCheckData before = data;
  auto lines = FixtureLines("JOB.HHg");
  lines.resize(lines.size() - 1);
  folder.WriteLines("DATA/JOB.HHg", lines);
  EXPECT_FALSE(ReadBeamCheckFile(data, context, false));
  EXPECT_EQ(data, before);
}

// The file read whole and taken line by line gives, field for field, what
// the same lines read from a list give, the fields the layout does not hold
// zero, for every layout and switch the fixtures cover; read over the
// results of an earlier read, it leaves nothing of them in the lines it
// replaces.
TEST(BeamCheckFile, FileReadWholeGivesTheRecordsOfItsLines) {
  struct Case {
    const char* fixture;
    const char* installed;
    const char* runMode;
    std::int16_t direction, designMethod, chloride, line;
  };
  const Case cases[] = {
      {"F12.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 0},  {"F12.HTg", "DATA/JOB.HTg", "2", 0, 1, 0, 0},
      {"F12C.HTg", "DATA/JOB.HTg", "2", 0, 1, 1, 0}, {"F12.HHg", "DATA/JOB.HHg", "2", 1, 1, 1, 1},
      {"JOB.HTk", "DATA/JOB.HTk", "2", 0, 0, 0, 1},  {"JOB.HHg", "DATA/JOB.HHg", "2", 1, 1, 1, 0},
      {"hbz_allowable.csv", "hbz_data.csv", "0", 0, 0, 0, 0},
      {"hbz_limit.csv", "hbz_data.csv", "0", 0, 1, 1, 0},
  };
  // Results of an earlier read, every check point of them far from zero.
  BeamCheckData earlier;
  {
    ProgramFolder folder;
    folder.Install("F12.HHg", "DATA/JOB.HHg");
    folder.WriteRunMode("2");
    ASSERT_TRUE(ReadBeamCheckFile(earlier, Context(folder, 1, 1, 1, 1), false));
    for (BeamLineRecord& line : earlier.BeamLines) line.CheckPoints.assign(60, earlier.CurrentBeamLine.CheckPoints[1]);
    earlier.CurrentBeamLine = earlier.BeamLines[1];
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    for (const BeamCheckData& start : {BeamCheckData{}, earlier}) {
      ProgramFolder folder;
      folder.Install(c.fixture, c.installed);
      folder.WriteRunMode(c.runMode);
      const BeamFileContext context = Context(folder, c.direction, c.designMethod, c.chloride, c.line);
      BeamCheckData whole = start;
      const auto status = ReadBeamCheckFile(whole, context, false);
      ASSERT_TRUE(status) << status.error();

      BeamCheckData listed = start;
      const auto lines = FixtureLines(c.fixture);
      BeamItemReader in(lines);
      ReadBeamItems(in, listed, Switches(c.designMethod, c.chloride, c.line), false);
      ASSERT_FALSE(in.Failed()) << in.Error();
      listed.BeamFileName = whole.BeamFileName;
      listed.SavedBeamFileName = whole.SavedBeamFileName;
      EXPECT_TRUE(whole == listed);
      if (listed.BeamFileFormat != 0) {
        // The spare check point after the last holds nothing.
        for (const BeamLineRecord& line : whole.BeamLines) {
          if (line.CheckPoints.empty()) continue;
          EXPECT_TRUE(line.CheckPoints.back() == BeamCheckPoint{});
        }
      }
    }
  }
}

}  // namespace
}  // namespace dravik::kelvane

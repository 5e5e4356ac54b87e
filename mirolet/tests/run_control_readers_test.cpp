// The run-control readers of the report on files as the desktop program and
// the moving-load program write them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mirolet/report_generator.h"
#include "report_test_folder.h"

namespace dravik::mirolet {
namespace {

using kelvane::CalcFlagValues;
using testing::ReportTestFolder;
using testing::Sj;

// ---------------------------------------------------------------- currency

struct CurrencyCase {
  // Becomes the last part of the test's name, so it has to be unique in the list and made of
  // letters and digits, without blanks.
  const char* what;
  CalcFlagValues cal;
  std::optional<CalcFlagValues> effect;  // nothing: no CEK_FLG
  // The expected MovingLoadResultsCurrent: 1 when the moving-load results belong to the job in
  // CAL_FLG, otherwise 0.
  int current;
};

class CurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

// Both flag files have to be read before the comparison, which works on the values they left in
// the report. The design method is read and kept but does not take part in the comparison.
TEST_P(CurrencyTest, MovingLoadResultsAreCurrentOnlyForTheSameNameDirectionAndFrame) {
  ReportTestFolder folder;
  folder.RunFlags("CAL_FLG", GetParam().cal);
  if (GetParam().effect) folder.RunFlags("CEK_FLG", *GetParam().effect);
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadRunFlags());
  // Succeeds without a CEK_FLG as well; the absence shows later as results that are not current.
  ASSERT_TRUE(report.ReadEffectRunFlags());
  report.CheckEffectResultsCurrent();
  EXPECT_EQ(report.MovingLoadResultsCurrent, GetParam().current);
  // The expected name is cut by plain bytes. That is correct for these cases because the names
  // beyond the limit consist of single-byte characters; a double-byte name at the limit needs the
  // rule tested further down.
  EXPECT_EQ(report.DataName, Sj(GetParam().cal.DataName).substr(0, kDataNameBytes));
  EXPECT_EQ(report.CalDirection, GetParam().cal.Direction);
  EXPECT_EQ(report.CalDesignMethod, GetParam().cal.DesignMethod);
  EXPECT_EQ(report.CalFrame, GetParam().cal.BeamLine);
  if (GetParam().effect) {
    EXPECT_EQ(report.EffectDirection, GetParam().effect->Direction);
    EXPECT_EQ(report.EffectDesignMethod, GetParam().effect->DesignMethod);
    EXPECT_EQ(report.EffectFrame, GetParam().effect->BeamLine);
  }
}

// Holds 143 characters, exactly the length that is kept. The cases append seven more to reach 150,
// so a difference in those seven is cut away, while the "x" put in place of the first character
// remains.
const std::string k150 = std::string(143, 'n');

// Names are compared byte for byte: a trailing blank or a change between small and capital letters
// makes another job. A different design method alone leaves the results current.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyTest,
    ::testing::Values(
        CurrencyCase{"SameJob", {"桟橋A", 1, 1, 2}, CalcFlagValues{"桟橋A", 1, 1, 2}, 1},
        CurrencyCase{"OtherDesignMethod", {"桟橋A", 1, 0, 2}, CalcFlagValues{"桟橋A", 1, 1, 2}, 1},
        CurrencyCase{"OtherFrame", {"桟橋A", 1, 1, 2}, CalcFlagValues{"桟橋A", 1, 1, 3}, 0},
        CurrencyCase{"OtherDirection", {"桟橋A", 0, 1, 2}, CalcFlagValues{"桟橋A", 1, 1, 2}, 0},
        CurrencyCase{"NameWithATrailingBlank", {"桟橋A", 1, 1, 2}, CalcFlagValues{"桟橋A ", 1, 1, 2}, 0},
        CurrencyCase{"OtherCase", {"pier", 1, 1, 2}, CalcFlagValues{"PIER", 1, 1, 2}, 0},
        CurrencyCase{"NoMovingLoadRun", {"桟橋A", 1, 1, 2}, std::nullopt, 0},
        // Names compare as cut to 143 bytes.
        CurrencyCase{"NamesOf150BytesAlikeIn143", {k150 + "1234567", 0, 0, 0}, CalcFlagValues{k150 + "abcdefg", 0, 0, 0},
                     1},
        CurrencyCase{"NamesOf150BytesOtherIn143", {"x" + k150.substr(1) + "1234567", 0, 0, 0},
                     CalcFlagValues{k150 + "1234567", 0, 0, 0}, 0}),
    [](const ::testing::TestParamInfo<CurrencyCase>& info) { return std::string(info.param.what); });

TEST(RunFlags, ACutNeverSplitsADoubleByteCharacter) {
  ReportTestFolder folder;
  // 142 single bytes, then a character whose second byte would be the 144th.
  folder.RunFlags("CAL_FLG", {std::string(142, 'a') + "桟橋", 0, 0, 0});
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadRunFlags());
  // The first double-byte character takes bytes 143 and 144. A cut at 143 would keep half of it,
  // so the whole character goes and the name ends one byte short of the limit.
  EXPECT_EQ(report.DataName, std::string(142, 'a'));
}

TEST(RunFlags, ANameLongerThanALineReadKeepsTheFollowingLinesInStep) {
  ReportTestFolder folder;
  // The part of the name beyond 143 bytes has to be consumed with its own line. If it were left
  // for the next read, it would be taken for the direction and design-method line.
  folder.RunFlags("CAL_FLG", {std::string(300, 'a'), 1, 1, 4});
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadRunFlags());
  EXPECT_EQ(report.DataName, std::string(143, 'a'));
  EXPECT_EQ(report.CalDirection, 1);
  EXPECT_EQ(report.CalDesignMethod, 1);
  EXPECT_EQ(report.CalFrame, 4);
}

// A CEK_FLG that is there but damaged is refused naming its line and field:
// taken for "no moving-load results" it would drop the moving-load chapters
// from the report without a word. A missing one still means no results
// (CurrencyTest).
TEST(RunFlags, ADamagedMovingLoadFlagIsRefused) {
  // Four lines make the file: run status, data name, direction with design method, and beam line.
  // Each fixture spoils one of them or the number of lines, and an empty list gives a file with no
  // lines, which is not the same as no file.
  const struct {
    std::vector<std::string> lines;
    const char* message;
  } cases[] = {
      {{"          0", "abc", "          1          1"}, "CEK_FLG: ends before data line 4"},
      {{}, "CEK_FLG: ends before data line 1"},
      {{"          0", "abc", "          1        1.5", "          2"},
       "CEK_FLG line 3 field 2: \"1.5\" is not a whole number"},
      {{"          0", "abc", "          7          1", "          2"},
       "CEK_FLG line 3 field 1: the direction flag 7 is outside 0 to 1"},
      {{"          0", "abc", "          1         -3", "          2"},
       "CEK_FLG line 3 field 2: the design-method flag -3 is outside 0 to 1"},
      {{"          0", "abc", "          1          1", "         -1"},
       "CEK_FLG line 4 field 1: the selected beam line -1 is outside 0 to 32767"},
      {{"          9", "abc", "          1          1", "          2"},
       "CEK_FLG line 1 field 1: the run status 9 is outside 0 to 1"},
      {{"          0", "abc", "          1          1", "          2", "          2"},
       "CEK_FLG line 5: \"          2\" follows the last record the file's counts hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ReportTestFolder folder;
    // CAL_FLG is valid in each case and has to be read successfully, so the refusal can only come
    // from CEK_FLG.
    folder.RunFlags("CAL_FLG", {"abc", 1, 1, 2});
    folder.Lines("CEK_FLG", c.lines);
    ReportGenerator report(folder.path());
    ASSERT_TRUE(report.ReadRunFlags());
    const Status read = report.ReadEffectRunFlags();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

// ---------------------------------------------------------------- refusals

struct RefusedCase {
  const char* what;
  std::vector<std::string> lines;  // CAL_FLG; empty: no file
  const char* message;
};

class RefusedRunFlagsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRunFlagsTest, NameTheFileAndTheReason) {
  ReportTestFolder folder;
  // An empty list stands for a missing file here, unlike in the CEK_FLG test above, where it
  // writes an empty one.
  if (!GetParam().lines.empty()) folder.Lines("CAL_FLG", GetParam().lines);
  ReportGenerator report(folder.path());
  const Status status = report.ReadRunFlags();
  ASSERT_FALSE(status);
  // Compares the start of the message only, so further detail may follow the expected text. A
  // message that is too short still fails, because substr then returns it whole and it differs.
  EXPECT_EQ(status.error().substr(0, std::string(GetParam().message).size()), GetParam().message);
}

// The data name becomes part of a path such as DATA/X.cmb, so a separator, "..", an empty name or
// bytes that are not CP932 are refused; 0x81 opens a double-byte character and nothing follows it.
// The status 2147483647 still fits a 32-bit integer, so it is refused by its range and not as
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRunFlagsTest,
    ::testing::Values(
        RefusedCase{"Missing", {}, "CAL_FLG: cannot be opened"},
        RefusedCase{"WithoutTheFrameLine", {"          0", "abc", "          1          1"},
                    "CAL_FLG: ends before data line 4"},
        RefusedCase{"WithoutTheFlagLine", {"          0", "abc"}, "CAL_FLG: ends before data line 3"},
        RefusedCase{"NameOutOfTheFolder", {"          0", "../x", "          1          1", "          0"},
                    "CAL_FLG: the data name cannot be a file name"},
        RefusedCase{"NameWithASlash", {"          0", "a/b", "          1          1", "          0"},
                    "CAL_FLG: the data name cannot be a file name"},
        RefusedCase{"NameDotDot", {"          0", "..", "          1          1", "          0"},
                    "CAL_FLG: the data name cannot be a file name"},
        RefusedCase{"EmptyName", {"          0", "", "          1          1", "          0"},
                    "CAL_FLG: the data name cannot be a file name"},
        RefusedCase{"NameNotCp932", {"          0", "a\x81", "          1          1", "          0"},
                    "CAL_FLG: the data name cannot be a file name"},
        // Codes outside their lists.
        RefusedCase{"RunStatusHuge", {"2147483647", "abc", "          1          1", "          0"},
                    "CAL_FLG line 1 field 1: the run status 2147483647 is outside 0 to 1"},
        RefusedCase{"DirectionMinusThree", {"          0", "abc", "         -3          1", "          0"},
                    "CAL_FLG line 3 field 1: the direction flag -3 is outside 0 to 1"},
        RefusedCase{"DesignMethodSeven", {"          0", "abc", "          1          7", "          0"},
                    "CAL_FLG line 3 field 2: the design-method flag 7 is outside 0 to 1"},
        RefusedCase{"NegativeFrame", {"          0", "abc", "          1          1", "         -2"},
                    "CAL_FLG line 4 field 1: the selected beam line -2 is outside 0 to 32767"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- PNT_FLG, ZPr_Hoko

TEST(PrintFlag, TakesTheFirstNumber) {
  ReportTestFolder folder;
  folder.Lines("PNT_FLG", {"2"});
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadPrintFlag());
  EXPECT_EQ(report.PrintFlag, 2);
}

// The frame analysis writes 0 after its normal run and 2 after the
// moving-load pass: another mode would read one pass's results as the
// other's.
TEST(PrintFlag, AModeOutsideItsListIsRefused) {
  // The mode 1 lies between the two permitted values and is refused as well, so the check has to
  // be against the pair 0 and 2, not against a range.
  for (const char* mode : {"7", "-3", "1", "2147483647"}) {
    SCOPED_TRACE(mode);
    ReportTestFolder folder;
    folder.Lines("PNT_FLG", {mode});
    ReportGenerator report(folder.path());
    const Status read = report.ReadPrintFlag();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), std::string("PNT_FLG line 1 field 1: the run mode ") + mode + " is not 0 or 2");
  }
  ReportTestFolder folder;
  folder.Lines("PNT_FLG", {"0"});
  ReportGenerator report(folder.path());
  ASSERT_TRUE(report.ReadPrintFlag());
  EXPECT_EQ(report.PrintFlag, 0);
}

TEST(PrintFlag, AMissingOrEmptyFileIsNamed) {
  ReportTestFolder folder;
  ReportGenerator report(folder.path());
  const Status missing = report.ReadPrintFlag();
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "PNT_FLG: cannot be opened");
  // The same report object reads again after the file has appeared. The message has to change from
  // "cannot be opened" to a missing first line, so the outcome of the first read may not be kept.
  folder.Bytes("PNT_FLG", "");
  const Status empty = report.ReadPrintFlag();
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), "PNT_FLG: ends before data line 1");
}

struct DirectionCase {
  const char* what;
  std::optional<std::vector<std::string>> lines;  // nothing: no file
  int seaSide, leftRight;
};

class DirectionFlagsTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionFlagsTest, ReadTheFirstNumberOfEachLine) {
  ReportTestFolder folder;
  if (GetParam().lines) folder.Lines("ZPr_Hoko", *GetParam().lines);
  ReportGenerator report(folder.path());
  // Both flags start at 7, a value no case expects. Without that, the missing file's expected
  // zeros could not show that the reader really sets them.
  report.SeaSideFlag = report.LeftRightFlag = 7;
  ASSERT_TRUE(report.ReadDirectionFlags());
  EXPECT_EQ(report.SeaSideFlag, GetParam().seaSide);
  EXPECT_EQ(report.LeftRightFlag, GetParam().leftRight);
}

// A missing file counts as 0 for both flags. A "$" opens a comment: the lines "$ sea" and "$ lr"
// are passed over, and "0 $ left" is read as 0, which gives 1 and 0.
INSTANTIATE_TEST_SUITE_P(Cases, DirectionFlagsTest,
                         ::testing::Values(DirectionCase{"Missing", std::nullopt, 0, 0},
                                           DirectionCase{"BothSet", std::vector<std::string>{"1", "1"}, 1, 1},
                                           DirectionCase{"Shipped", std::vector<std::string>{"0", "0"}, 0, 0},
                                           DirectionCase{"WithComments",
                                                         std::vector<std::string>{"$ sea", "1", "$ lr", "0 $ left"},
                                                         1, 0}),
                         [](const ::testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.what); });

// A flag is one whole number and nothing follows it: "1, x" is no flag 1.
TEST(DirectionFlags, TextAfterAFlagOrAFractionIsNamed) {
  const struct {
    std::vector<std::string> lines;
    const char* message;
  } cases[] = {
      {{"1, x", "0"}, "ZPr_Hoko line 1 field 2: \"x\" follows the last field of the line"},
      {{"1", "0 y"}, "ZPr_Hoko line 2 field 2: \"y\" follows the last field of the line"},
      {{"0.5", "0"}, "ZPr_Hoko line 1 field 1: \"0.5\" is not a whole number"},
  };
  for (const auto& c : cases) {
    ReportTestFolder folder;
    folder.Lines("ZPr_Hoko", c.lines);
    ReportGenerator report(folder.path());
    report.SeaSideFlag = report.LeftRightFlag = 7;
    const Status status = report.ReadDirectionFlags();
    ASSERT_FALSE(status) << c.message;
    EXPECT_EQ(status.error(), c.message);
  }
}

TEST(DirectionFlags, AFileWithoutItsSecondLineIsNamed) {
  ReportTestFolder folder;
  // A file that exists must hold both flags. Only a missing file falls back to zeros; one with a
  // single line is refused, not filled up with a default.
  folder.Lines("ZPr_Hoko", {"1"});
  ReportGenerator report(folder.path());
  const Status status = report.ReadDirectionFlags();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "ZPr_Hoko: ends before data line 2");
}

}  // namespace
}  // namespace dravik::mirolet

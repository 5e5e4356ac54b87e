/*
 * Drives the program on a folder of input files and checks the exit code, the text on standard
 * error and the values read. Tests copy the control_2x3 fixture or write single files, damage or
 * remove what they need, then either run everything through RunIn or read one file at a time with
 * CDataBuilderDoc. The rounding switch is shared by the whole process, so both fixtures set it to
 * 0 before and after each test. The damaged control files are a table: one parameterized test
 * applies one change per row and expects the run to stop with a message naming the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::Cp932;
using testing::FixtureFolder;

struct RunOutcome {
  int exitCode;
  std::string standardError;
};

// Run has to finish before the captured text is fetched, because fetching also ends the capture.
// GoogleTest allows one capture of standard error at a time, so callers that loop, such as the run
// status test, depend on each call closing its own.
RunOutcome RunIn(const fs::path& folder) {
  ::testing::internal::CaptureStderr();
  const int code = Run(folder);
  return {code, ::testing::internal::GetCapturedStderr()};
}

class RunDriverTest : public ::testing::Test {
 protected:
  // A run can change the switch, and it outlives the test object. Resetting on both sides keeps a
  // test independent of what ran before it and leaves 0 behind even when an assertion fails.
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
  FixtureFolder folder_;
};

TEST_F(RunDriverTest, EmptyFolderEndsWithTheMissingFileMessage) {
  const RunOutcome out = RunIn(folder_.path());
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.standardError, "QDM_WIN.CALファイルが見つかりません\n");
  EXPECT_TRUE(fs::is_empty(folder_.path())) << "no file of the run is written";
}

// The CAL_FLG of the fixture holds run status 0, so this is the calculation, not the
// influence-line pass. A successful run must also leave standard error empty.
TEST_F(RunDriverTest, ControlFileAndRunFlagsGiveSuccess) {
  folder_.CopyFixture("control_2x3");
  const RunOutcome out = RunIn(folder_.path());
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.standardError, "");
}

TEST_F(RunDriverTest, InfluenceLinePassInAFreshFolderWithoutCalDataAndTimeDate) {
  folder_.CopyFixture("control_2x3");
  fs::remove(folder_.path() / "CAL_DATA");
  fs::remove(folder_.path() / "TIMEDATE");
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "CAL_FLG",
                                            {"1", Cp932("読込確認データ"), "0,0", "1"}));
  EXPECT_EQ(RunIn(folder_.path()).exitCode, 0);

  CDataBuilderDoc doc(folder_.path());
  // With both files absent the read still succeeds and yields an empty title and six zeros. An
  // absent file is therefore not an error, unlike a TIMEDATE with a malformed date.
  ASSERT_TRUE(doc.ReadCheckListHeader());
  EXPECT_EQ(doc.CheckListTitle, "");
  EXPECT_EQ(doc.CheckListDate, (std::array<int, 6>{}));
  ASSERT_TRUE(doc.ReadBuilderCalcFlags());
  EXPECT_EQ(doc.RunFlag, 1);
}

TEST_F(RunDriverTest, MissingRunFlagFileEndsTheRun) {
  folder_.CopyFixture("control_2x3");
  fs::remove(folder_.path() / "CAL_FLG");
  const RunOutcome out = RunIn(folder_.path());
  EXPECT_EQ(out.exitCode, 1);
  // Only the file name is looked for, so the rest of the message may be reworded without touching
  // this test.
  EXPECT_NE(out.standardError.find("CAL_FLG"), std::string::npos) << out.standardError;
}

// The run status is 0 (the calculation) or 1 (the influence-line pass):
// another would run one of them under a status it does not have.
TEST_F(RunDriverTest, ARunStatusOutsideItsListEndsTheRun) {
  folder_.CopyFixture("control_2x3");
  // The largest 32-bit int still parses as a number, so it must be turned away by the range check;
  // -3 lies below the range and 2 is the first value above it. The message has to repeat the
  // status as written.
  for (const char* status : {"2147483647", "-3", "2"}) {
    SCOPED_TRACE(status);
    ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "CAL_FLG",
                                              {status, Cp932("読込確認データ"), "0,0", "1"}));
    const RunOutcome out = RunIn(folder_.path());
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.standardError.find(std::string("CAL_FLG line 1 field 1: the run status ") + status +
                                     " is outside 0 to 1"),
              std::string::npos)
        << out.standardError;
  }
}

TEST_F(RunDriverTest, CheckListHeaderFromCalDataAndTimeDate) {
  folder_.CopyFixture("control_2x3");
  CDataBuilderDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadCheckListHeader());
  EXPECT_EQ(doc.CheckListTitle, Cp932("読込確認データ"));
  EXPECT_EQ(doc.CheckListDate, (std::array<int, 6>{26, 12, 13, 14, 5, 9}));
}

// A date cut short is refused naming its line and field, not printed with
// zeros the engineer never saw; a TIMEDATE without its lines prints none.
TEST_F(RunDriverTest, ShortTimeDateLinesAreRefused) {
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "TIMEDATE", {"26/1", ""}));
  CDataBuilderDoc doc(folder_.path());
  const Status read = doc.ReadCheckListHeader();
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "TIMEDATE line 1 field 2: \"1\" is not two digits");
  // The same document reads again after the refusal, so the zeros expected below also show that
  // nothing of the refused date is kept.
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "TIMEDATE", {}));
  ASSERT_TRUE(doc.ReadCheckListHeader());
  EXPECT_EQ(doc.CheckListDate, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST_F(RunDriverTest, DataNameKeepsItsBytesUntilAPathIsBuilt) {
  folder_.CopyFixture("control_2x3");
  CDataBuilderDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadBuilderCalcFlags());
  EXPECT_EQ(doc.RunFlag, 0);
  EXPECT_EQ(doc.DataName, Cp932("読込確認データ"));
  // DataName still holds CP932 bytes at this point. The expected path is written with the
  // characters themselves, so the conversion has to happen inside DataFilePath, which also adds
  // the DATA folder and the extension.
  auto path = doc.DataFilePath("sbk");
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(*path, folder_.path() / "DATA" / "読込確認データ.sbk");
}

TEST_F(RunDriverTest, DataNameIsCutToItsLimitOnACharacterBoundary) {
  const std::string ascii(200, 'a');
  std::string wide;
  for (int k = 0; k < 100; ++k) wide += Cp932("ソ");  // trail byte 0x5C
  struct Case {
    std::string name;
    std::size_t bytes;
  };
  // Both names are 200 bytes long and the limit is 127. The ASCII name keeps all 127, while the
  // wide one keeps 63 characters, 126 bytes, because byte 127 would be the lead byte of a
  // character cut in half.
  for (const Case& c : {Case{ascii, 127}, Case{wide, 126}}) {
    ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "CAL_FLG", {"0", c.name, "0,0", "1"}));
    CDataBuilderDoc doc(folder_.path());
    ASSERT_TRUE(doc.ReadBuilderCalcFlags());
    EXPECT_EQ(doc.DataName, c.name.substr(0, c.bytes));
  }
}

TEST_F(RunDriverTest, DataNameThatCannotNameAFileFailsWhenThePathIsBuilt) {
  // The name holds both kinds of path separator and a step to the parent folder. Reading the flags
  // accepts it as plain bytes; the refusal comes from DataFilePath, so a caller must check that
  // result before using the path.
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "CAL_FLG", {"0", "..\\a/b", "0,0", "1"}));
  CDataBuilderDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadBuilderCalcFlags());
  EXPECT_FALSE(doc.DataFilePath("sbk"));
}

TEST_F(RunDriverTest, BarAreasFollowRuleZeroWhateverTheInputRounding) {
  folder_.CopyFixture("control_2x3");  // rounding method 1
  // D13 has a nominal diameter of 12.7 mm: π 12.7² / 4 = 126.67687, which gives 126.677 at three
  // decimals. The table must come out the same under either switch setting.
  for (int sw : {0, 1}) {
    batch::SetRoundingSwitch(sw);
    const BarTables bars = InitConstantTables();
    EXPECT_EQ(bars.BarArea[2], 126.677) << "D13, switch " << sw;
  }
  batch::SetRoundingSwitch(1);  // left over from an earlier run in this process
  CDataBuilderDoc doc(folder_.path());
  ASSERT_TRUE(doc.RunDataBuilder());
  // Rule 0 applies to the bar tables alone: once the builder returns, the switch stands at 1, the
  // rounding method of the fixture.
  EXPECT_EQ(batch::RoundingSwitch(), 1);
  EXPECT_EQ(doc.Bars.BarDesignation[2], 13);
  EXPECT_EQ(doc.Bars.BarArea[2], 126.677);
  EXPECT_EQ(doc.Bars.BarArea[0], 31.669);     // π 6.35² / 4 = 31.66922
  EXPECT_EQ(doc.Bars.BarArea[12], 2026.83);   // π 50.8² / 4 = 2026.82992
}

// Damaged control files: the run stops with exit code 1 and says why.
struct DamagedCase {
  // Becomes part of the test name, so it must be unique and made of letters and digits.
  const char* name;
  const char* anchor;
  int offset;
  const char* line;  // nullptr: the last three lines are dropped
  // A part of the expected text, enough to tell this failure from the others.
  const char* message;
};

class DamagedControlFileTest : public ::testing::TestWithParam<DamagedCase> {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
};

TEST_P(DamagedControlFileTest, StopsWithAMessage) {
  const DamagedCase& c = GetParam();
  // Every case starts from a fresh copy of the fixture, so one damaged line never meets another.
  FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  if (c.line != nullptr) {
    folder.EditControlLine(c.anchor, c.offset, c.line);
  } else {
    folder.TruncateControlFile(3);
  }
  const RunOutcome out = RunIn(folder.path());
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_NE(out.standardError.find(c.message), std::string::npos) << out.standardError;
  // A find limited to position 0 tests for a prefix: the message must open with the name of the
  // control file.
  EXPECT_EQ(out.standardError.rfind("QDM_WIN.CAL", 0), 0u) << out.standardError;
}

// A row swaps one line for another, so the line count stays as in the fixture and the line numbers
// in the messages hold. Inserting or removing lines in the fixture shifts them, and those rows
// must then follow. Most anchors are labels, but some are data, such as "120.0          1" for the
// smallest bar.
const DamagedCase kDamagedCases[] = {
    {"NoParallelPileRow", "法線平行方向の杭の列数", 0, "          0", "parallel pile rows is 0"},
    {"TooManyPerpendicularRows", "法線直角方向の杭の列数", 0, "         99",
     "perpendicular pile rows is 99"},
    {"TooManyStudyPositions", "法線平行方向の検討位置", 0, "  0  1  0 22",
     "study positions of the parallel direction is 22"},
    {"TooManyCorrosionZones", "杭の腐食設定数", 0, "          9", "corrosion zone count"},
    // 0.3 mm a year for 50 years: 15 mm, more than the wall of 12 mm.
    {"CorrosionEatsThroughTheWall", "杭の腐食設定数", 1, "      2.000      0.300          0          0",
     "corrosion zone 1 leaves no wall: a loss of 15.000 mm over the service life on a wall of "
     "12.000 mm"},
    {"SlabStirrupBarCode", "せん断補強筋", 0, "         14    250.000       45.0          2",
     "bar code 14"},
    {"NegativeBeamStirrupBarCode", "$梁（法線平行方向）", 7, "       -1.0      0.000  90.0  0",
     "bar code -1"},
    {"TooManyBarLayers", "$梁（法線直角方向）", 1, "          4          3         20",
     "bar layer count of the upper side is 4"},
    {"SmallestBarOutsideTheTable", "120.0          1", 0, "  0.06  120.0  1  13  0",
     "smallest bar size"},
    {"PileSteelGrade", "杭種類（接合より下）", 0, "          2", "steel grade below the joint"},
    {"TooManySoilLayers", "$土質条件", 2, "         30", "soil layer count of pile (1, 1) is 30"},
    {"KhMethodZero", "Kh値の計算方法", 0, "          0", "Kh method"},
    {"KhMethodSeven", "Kh値の計算方法", 0, "          7", "Kh method"},
    {"TooManyConcentratedLoads", "$集中荷重", 1, "         33", "concentrated load count"},
    {"VehicleSeries", "トラック２５ｔ", 2, "  4  250.000  0", "series of vehicle 1"},
    {"TooManyPatches", "トラック２５ｔ", 5, "         13", "contact patch count of vehicle 1"},
    {"TooManyAxles", "トラック２５ｔ", 10, "         21", "axle count of load line 0"},
    {"NegativeVehicleCount", "$他外力（影響線）", 3, "         -1", "vehicle count"},
    {"TooManySelfWeightPoints", "等分布荷重変化点", 0, "        199", "slab self weight"},
    {"TooManyUpliftCoefficients", "$揚圧力の係数の設定", 1, "         23",
     "uplift coefficient count"},
    {"StudyRowOutsideThePier", "法線直角方向の検討位置", 0, "  1  2  0  2",
     "pile row of the study position of the perpendicular direction is 2"},
    {"SelectedStudyPositionOutsideTheList", "法線直角方向の検討位置", 0, "  2  1  0  2",
     "selected study position of the perpendicular direction is 2"},
    {"FileEndsEarly", "", 0, nullptr, "ends before its last line"},
    // Numbers that are not finite, or beyond what the files hold, are named
    // by line and field; a field the builder does not use counts too.
    {"TensileStrengthInfinite", "上部工鉄筋の引張強度", 0, "        inf     $上部工鉄筋の引張強度",
     "line 12 field 1: \"inf\" is not one number"},
    {"EmbedmentLengthNotANumber", "埋め込み長,全塑性", 0, "        nan       1.00",
     "line 142 field 1: \"nan\""},
    {"SubgradeReactionHuge", "地盤反力係数", 0, "          1e308     $地盤反力係数", "field 1: \"1e308\""},
    {"UnusedYieldStressHuge", "傾斜角,降伏応力度", 0, "        0.0     -1e308     $傾斜角,降伏応力度",
     "line 143 field 2: \"-1e308\""},
    // A row with a value missing, a "$" among its values or a value with
    // letters would read those values as 0 or as their leading digits.
    {"ShortSlabCombinationRow", "$荷重の組み合わせ", 2, "    0    1    0    1",
     "line 495 field 5: the field is empty where a number belongs"},
    {"StrayDollarInABeamCombinationRow", "$荷重の組み合わせ", 10,
     "    1    0    1    0    0    $    1    1    0    0    0    1    0    0    0",
     "line 503 field 6: \"$\" is not one number"},
    {"LettersInASlabCombinationRow", "$荷重の組み合わせ", 3, "    1  abc    1    0    1",
     "line 496 field 2: \"abc\" is not one number"},
    {"NumberWithATailInABeamCombinationRow", "$荷重の組み合わせ", 11,
     "    0    0    1    0    0    1    0    0    1    0    0    1   0x    0    1",
     "line 504 field 13: \"0x\" is not one number"},
    // A count is whole; a crane code of -3 or 7 would compute as another
    // crane state.
    {"CountWithAFraction", "$集中荷重", 1, "        2.5", "field 1: \"2.5\" is not a whole number"},
    {"CraneStateSeven", "$集中荷重", 2, "      5.000    100.000     10.000      5.000          1          7",
     "the crane state of a concentrated load of load case 0 is 7, outside 0 to 1"},
    {"CraneFlagMinusThree", "$集中荷重", 2, "      5.000    100.000     10.000      5.000         -3          0",
     "the crane flag of a concentrated load of load case 0 is -3, outside 0 to 1"},
    // A combination flag is 1 (the load takes part) or 0: 99 would be taken
    // as taking part by some programs of the run and refused by others.
    {"SlabDesignSwitchTwo", "上部工コンクリートの設計基準強度", -3,
     "          2          1          0          0          0          0",
     "line 5 field 1: the slab design switch 2 is outside 0 to 1"},
    {"BeamDesignSwitchMinusThree", "上部工コンクリートの設計基準強度", -3,
     "          1         -3          0          0          0          0",
     "line 5 field 2: the beam design switch -3 is outside 0 to 1"},
    {"SlabCombinationFlagMinusThree", "$荷重の組み合わせ", 2, "    1   -3    0    0    0",
     "line 495 field 2: the combination flag -3 is outside 0 to 1"},
    {"BeamCombinationFlagNinetyNine", "$荷重の組み合わせ", 10,
     "   99    0    1    0    0    0    0    1    0    0    0    1    0    0    0",
     "line 503 field 1: the combination flag 99 is outside 0 to 1"},
    // After the last field the writer puts on a line, values the builder
    // does not use included, only blanks or the label may follow: text there
    // or a value too many is a line of another layout.
    {"TextAfterTheVersion", " 31300", 0, " 31300 x", "line 1 field 2: \"x\" follows the last field of the line"},
    {"TextAfterTheLastField", "上部工鉄筋の引張強度", 0, "      490.0   abc     $上部工鉄筋の引張強度（N/mm2）",
     "line 12 field 2: \"abc\" follows the last field of the line"},
    {"AValueTooMany", "上部工鉄筋の引張強度", 0, "      490.0      500.0",
     "line 12 field 2: \"500.0\" follows the last field of the line"},
    {"AValueTooManyAfterTheUnusedOnes", "杭全長,鋼管杭の非線形モデル", 0,
     "     40.000          0          7     $杭全長,鋼管杭の非線形モデル",
     "line 141 field 3: \"7\" follows the last field of the line"},
    {"AValueTooManyAfterTheMoments", "肉厚（接合より上）", 0, "     12.000       0.00       0.00       0.00       0.00",
     "line 145 field 5: \"0.00\" follows the last field of the line"},
    {"AValueTooManyOnTheHeadCutLine", "杭頭部水平カット", 0, "          0          0          1",
     "line 134 field 3: \"1\" follows the last field of the line"},
    {"AValueTooManyOnASoilLine", "粘着力勾配", 0, "      0.000       30.0        5.0",
     "line 255 field 3: \"5.0\" follows the last field of the line"},
    {"LettersInAnUnusedValue", "杭頭部水平カット", 0, "          0        abc     $杭頭部水平カット",
     "line 134 field 2: \"abc\" is not one number"},
    {"TextAfterTheLastLine", "$杭本数の設定", 3, "          1   x",
     "line 561 field 2: \"x\" follows the last field of the line"},
};

// Names each case after its row, so a failure reads StopsWithAMessage/KhMethodZero instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedControlFileTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::sandrix

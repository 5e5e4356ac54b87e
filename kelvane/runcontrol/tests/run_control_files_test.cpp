// The run control files byte for byte, the study-position index, the
// staleness test of the moving-load results and the slab verdict file, with
// CEK_FLG as the moving-load program really writes it.

#include "kelvane/runcontrol/run_control_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fennick/effect_control_files.h"
#include "fennick/effect_records.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "run_test_folder.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::RunTestFolder;

// Binary mode keeps each CR LF as two bytes on a platform whose text mode would fold them into
// one. A file that cannot be opened reads as an empty string, so a comparison with non-empty text
// fails instead of stopping the test.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next line reads it. An existing file is replaced, which lets a test write the same name
// several times.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Entries are numbered from 1 in their text but `shown` counts from 0: List(4, 2) shows "杭 3 列目".
// A `shown` outside the list gives the text for 99, which matches no entry of the short lists used
// here.
StudyPositionList List(int count, int shown) {
  StudyPositionList list;
  for (int i = 1; i <= count; ++i) list.entries.push_back("杭 " + std::to_string(i) + " 列目");
  list.shownText = shown >= 0 && shown < count ? list.entries[shown] : "杭 99 列目";
  return list;
}

// Parallel direction, limit state, the third entry of the parallel list; the
// perpendicular list shows its first entry, which must not be taken.
CalcFlagControls ParallelLimitState() {
  CalcFlagControls c;
  c.perpendicularSelected = false;
  c.allowableStressSelected = false;
  c.parallelList = List(4, 2);
  c.perpendicularList = List(3, 0);
  return c;
}

TEST(CalcFlag, InfluenceRunOfAParallelLimitStateStudyIsWrittenByColumns) {
  RunTestFolder folder;
  RunFlagState flags;
  ASSERT_TRUE(WriteCalcFlag(folder.path(), RunStatus::InfluenceLines, "abc", ParallelLimitState(), flags));
  // Line by line: the run status, the data name, the direction and design-method flags, the
  // study-position index. Each number is right-aligned in 11 columns, so the two flags share a
  // line of 22. Parallel and limit state are both 1; perpendicular and allowable stress are both
  // 0.
  EXPECT_EQ(ReadBytes(folder / "CAL_FLG"), "          1\r\nabc\r\n          1          1\r\n          2\r\n");
  // The kept values are the name, direction, design method and index in that order; the run status
  // goes to the file but is not among them.
  EXPECT_EQ(flags.calFlag, (CalcFlagValues{"abc", 1, 1, 2}));
}

TEST(CalcFlag, PerpendicularAllowableStressTakesThePerpendicularList) {
  RunTestFolder folder;
  RunFlagState flags;
  // Nothing selects a direction or design method here: a default CalcFlagControls stands for
  // perpendicular and allowable stress, which gives the two zeros expected below. The lists show
  // index 3 and index 1, so taking the parallel one would write 3.
  CalcFlagControls c;
  c.parallelList = List(4, 3);
  c.perpendicularList = List(3, 1);
  ASSERT_TRUE(WriteCalcFlag(folder.path(), RunStatus::Calculation, "桟橋 A", c, flags));
  // "桟橋 A" in CP932: 8E 56 8B B4 20 41.
  EXPECT_EQ(ReadBytes(folder / "CAL_FLG"),
            "          0\r\n\x8E\x56\x8B\xB4 A\r\n          0          0\r\n          1\r\n");
}

struct IndexCase {
  int count;
  int shown;  // outside the list: a text that is none of the entries
  // Expected result, counted from 0. A text that is not found gives the count, one past the last
  // entry: 4 for four entries. For an empty list that is 0, the same number as a match on the
  // first entry.
  int index;
};

class StudyPositionIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(StudyPositionIndexTest, IsTheFirstEqualEntryOrTheCount) {
  EXPECT_EQ(StudyPositionIndex(List(GetParam().count, GetParam().shown)), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, StudyPositionIndexTest,
                         ::testing::Values(IndexCase{4, 0, 0}, IndexCase{4, 3, 3}, IndexCase{4, -1, 4},
                                           IndexCase{0, -1, 0}));

TEST(CalcFlag, EqualEntriesGiveTheFirst) {
  StudyPositionList list{{"杭 1 列目", "杭 2 列目", "杭 2 列目"}, "杭 2 列目"};
  // The search goes by text and stops at the first match, so a user who picked the third entry
  // still gets 1, not 2.
  EXPECT_EQ(StudyPositionIndex(list), 1);
}

TEST(CalcFlag, ATwoDigitIndexIsRightAlignedAndReadBack) {
  RunTestFolder folder;
  RunFlagState flags;
  CalcFlagControls c;
  c.perpendicularList = List(14, 12);
  ASSERT_TRUE(WriteCalcFlag(folder.path(), RunStatus::Calculation, "abc", c, flags));
  EXPECT_EQ(ReadBytes(folder / "CAL_FLG"), "          0\r\nabc\r\n          0          0\r\n         12\r\n");
  // A fresh state, so the values compared can only have come from the file and not from the write
  // above.
  RunFlagState read;
  ASSERT_TRUE(ReadCalcFlag(folder.path(), read));
  EXPECT_EQ(read.calFlag, (CalcFlagValues{"abc", 0, 0, 12}));
}

TEST(CalcFlag, AFailedWriteKeepsTheLastValues) {
  RunTestFolder folder;
  RunFlagState flags;
  // These differ from the {"abc", 1, 1, 2} a successful write of the same controls would leave, so
  // an update made before the write has succeeded would show.
  flags.calFlag = {"old", 1, 0, 5};
  EXPECT_FALSE(WriteCalcFlag(folder / "missing", RunStatus::Calculation, "abc", ParallelLimitState(), flags));
  // A name the file's code page cannot hold is no data name either.
  EXPECT_FALSE(WriteCalcFlag(folder.path(), RunStatus::Calculation, "caf\xC3\xA9\xF0\x9F\x98\x80",
                             ParallelLimitState(), flags));
  EXPECT_EQ(flags.calFlag, (CalcFlagValues{"old", 1, 0, 5}));
}

TEST(CalcFlag, ReadingTakesTheNumbersAndRefusesAShortFile) {
  RunTestFolder folder;
  RunFlagState flags;
  // The index stands in 3 columns instead of 11 and is still read as 3: the reader does not depend
  // on the writer's column widths. The blank inside "x y" belongs to the name.
  WriteBytes(folder / "CAL_FLG", "          0\r\nx y\r\n          1          1\r\n  3\r\n");
  ASSERT_TRUE(ReadCalcFlag(folder.path(), flags));
  EXPECT_EQ(flags.calFlag, (CalcFlagValues{"x y", 1, 1, 3}));
  // The name line is there but the index line is missing. The name must still be "x y" afterwards,
  // so a reader may not store fields as it goes and then fail.
  WriteBytes(folder / "CAL_FLG", "          0\r\nx\r\n          1          0\r\n");
  EXPECT_FALSE(ReadCalcFlag(folder.path(), flags));
  EXPECT_EQ(flags.calFlag.DataName, "x y");
}

TEST(CalcData, HoldsTheProjectName) {
  RunTestFolder folder;
  ASSERT_TRUE(WriteCalcData(folder.path(), "abc"));
  EXPECT_EQ(ReadBytes(folder / "CAL_DATA"), "abc\r\n");
}

TEST(TimeDate, IsTwoDigitFieldsOfDateAndTime) {
  RunTestFolder folder;
  ASSERT_TRUE(WriteTimeDate(folder.path(), CalendarTime{2024, 4, 3, 9, 5, 7}));
  EXPECT_EQ(ReadBytes(folder / "TIMEDATE"), "24/04/03\r\n09:05:07\r\n");
  // The year 2000 and the second 0 must both come out as "00": fields are padded with a zero, and
  // the year is cut to its last two digits.
  ASSERT_TRUE(WriteTimeDate(folder.path(), CalendarTime{2000, 12, 31, 23, 59, 0}));
  EXPECT_EQ(ReadBytes(folder / "TIMEDATE"), "00/12/31\r\n23:59:00\r\n");
}

// CEK_FLG as the moving-load program writes it after a run that read
// `calFlag`.
void WriteEffectFlagAsFennick(const std::filesystem::path& folder, const std::string& calFlag) {
  // This replaces the folder's CAL_FLG, and the CEK_FLG then comes from the moving-load program's
  // own reader and writer, so a change of format there reaches these tests. A failed ASSERT below
  // leaves only this helper; the calling test runs on, already marked as failed.
  WriteBytes(folder / "CAL_FLG", calFlag);
  fennick::CEffectDoc doc;
  ASSERT_TRUE(fennick::ReadEffectCalcFlags(folder, doc));
  ASSERT_TRUE(fennick::WriteEffectFlag(folder, doc));
}

struct StaleCase {
  const char* what;
  const char* projectName;
  std::int16_t checkDirection;
  int shownEntry;  // of the perpendicular list (the last CAL_FLG's direction is 0)
  bool stale;
};

class EffectStaleTest : public ::testing::TestWithParam<StaleCase> {};

TEST_P(EffectStaleTest, ComparesNameDirectionAndStudyPosition) {
  const StaleCase& c = GetParam();
  RunTestFolder folder;
  // The last moving-load run: data abc, perpendicular, limit state, line 1.
  WriteEffectFlagAsFennick(folder.path(), "          1\r\nabc\r\n          0          1\r\n          1\r\n");
  RunFlagState flags;
  flags.calFlag = {"abc", 0, 0, 1};  // now allowable stress: not compared
  CalcFlagControls controls;
  controls.perpendicularList = List(3, c.shownEntry);
  // The parallel list also shows index 1, so in the case of the other direction the position
  // agrees whichever list is taken, and the direction alone must make the results stale.
  controls.parallelList = List(3, 1);
  EXPECT_EQ(EffectResultsAreStale(folder.path(), flags, c.projectName, c.checkDirection, controls), c.stale)
      << c.what;
  // The check also loads effectFlag from CEK_FLG, whether its answer is stale or current. Design
  // method 1 here against 0 in calFlag shows that the two did differ.
  EXPECT_EQ(flags.effectFlag, (CalcFlagValues{"abc", 0, 1, 1}));
}

// The first row matches in name, direction and position; each later row changes one of them, so a
// comparison that is dropped fails its own row.
INSTANTIATE_TEST_SUITE_P(Cases, EffectStaleTest,
                         ::testing::Values(StaleCase{"same input, other design method", "abc", 0, 1, false},
                                           StaleCase{"another project", "abd", 0, 1, true},
                                           StaleCase{"the other direction", "abc", 1, 1, true},
                                           StaleCase{"another study position", "abc", 0, 2, true}));

TEST(EffectFlag, MissingOrShortMeansStale) {
  RunTestFolder folder;
  RunFlagState flags;
  CalcFlagControls controls;
  controls.perpendicularList = List(3, 0);
  // The return code is 1 for failure and 0 for success, the reverse of the Status that
  // ReadCalcFlag returns.
  EXPECT_EQ(ReadEffectFlag(folder.path(), flags), 1);
  EXPECT_TRUE(EffectResultsAreStale(folder.path(), flags, "abc", 0, controls));
  // What is there agrees with the name and direction asked for; only the index line is missing.
  // Adding it below turns the answer to current, so the stale answer here comes from the short
  // file alone.
  WriteBytes(folder / "CEK_FLG", "          0\r\nabc\r\n          0          0\r\n");
  EXPECT_EQ(ReadEffectFlag(folder.path(), flags), 1);
  EXPECT_TRUE(EffectResultsAreStale(folder.path(), flags, "abc", 0, controls));
  WriteBytes(folder / "CEK_FLG", "          0\r\nabc\r\n          0          0\r\n          0\r\n");
  EXPECT_EQ(ReadEffectFlag(folder.path(), flags), 0);
  EXPECT_FALSE(EffectResultsAreStale(folder.path(), flags, "abc", 0, controls));
}

// For the print run a CEK_FLG that is there but damaged is refused naming
// the file, the line and the field, not taken for "no moving-load results":
// the report would then leave the moving-load results out without a word. A
// missing one still means stale results.
TEST(EffectFlag, DamagedIsRefusedForThePrintRunAndMissingIsStale) {
  RunTestFolder folder;
  RunFlagState flags;
  flags.calFlag = {"abc", 0, 0, 0};
  CalcFlagControls controls;
  controls.perpendicularList = List(3, 0);
  auto missing = CheckEffectResultsStale(folder.path(), flags, "abc", 0, controls);
  // Two questions are kept apart: whether the check could be made at all, and, through the
  // dereference, whether the results are stale. A missing file is an answer, a damaged one an
  // error.
  ASSERT_TRUE(missing) << missing.error();
  EXPECT_TRUE(*missing);
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"          0\r\nabc\r\n          0          0\r\n", ": ends before data line 4"},
      {"", ": ends before data line 1"},
      {"          0\r\nabc\r\n        2.5          0\r\n          0\r\n",
       " line 3 field 1: \"2.5\" is not a whole number"},
      {"          0\r\nabc\r\n          7          0\r\n          0\r\n",
       " line 3 field 1: the direction flag 7 is outside 0 to 1"},
      {"          0\r\nabc\r\n          0         -3\r\n          0\r\n",
       " line 3 field 2: the design-method flag -3 is outside 0 to 1"},
      {"          0\r\nabc\r\n          0          0\r\n         -1\r\n",
       " line 4 field 1: the selected beam line -1 is outside 0 to 32767"},
      {"          0\r\nabc\r\n          0          0\r\n          0\r\n          0\r\n",
       " line 5: \"          0\" follows the last record the file's counts hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WriteBytes(folder / "CEK_FLG", c.bytes);
    auto stale = CheckEffectResultsStale(folder.path(), flags, "abc", 0, controls);
    ASSERT_FALSE(stale);
    EXPECT_EQ(stale.error(), (folder / "CEK_FLG").string() + c.message);
  }
  // The same flags object has been through every refused file above, and an intact file is still
  // judged current.
  WriteBytes(folder / "CEK_FLG", "          0\r\nabc\r\n          0          0\r\n          0\r\n");
  auto current = CheckEffectResultsStale(folder.path(), flags, "abc", 0, controls);
  ASSERT_TRUE(current) << current.error();
  EXPECT_FALSE(*current);
}

// The direction and the design method of CAL_FLG name the result files
// read: another value is refused naming the line and the field.
TEST(CalcFlag, CodesOutsideTheirListsAreRefused) {
  RunTestFolder folder;
  RunFlagState flags;
  // Each file has one bad value and is otherwise complete, so the message can only be about that
  // field.
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"          0\r\nx\r\n          2          0\r\n          0\r\n",
       " line 3 field 1: the direction flag 2 is outside 0 to 1"},
      {"          0\r\nx\r\n          0          7\r\n          0\r\n",
       " line 3 field 2: the design-method flag 7 is outside 0 to 1"},
      {"          0\r\nx\r\n          0          0\r\n         -4\r\n",
       " line 4 field 1: the selected beam line -4 is outside 0 to 32767"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WriteBytes(folder / "CAL_FLG", c.bytes);
    const Status read = ReadCalcFlag(folder.path(), flags);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), (folder / "CAL_FLG").string() + c.message);
  }
}

TEST(SlabResult, ZeroShowsNothingAndNonzeroTheSlabMessage) {
  RunTestFolder folder;
  FakeUserInterface ui;
  WriteBytes(folder / "B_RSLT", "0\r\n");
  auto value = Read_Chk_B(folder.path(), ui);
  // This asks whether the file could be read; the verdict is `*value`. A verdict of 0 is a
  // successful read, so the two must not be mixed up.
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, 0);
  EXPECT_TRUE(ui.messages.empty());

  WriteBytes(folder / "B_RSLT", "       1\r\n");
  value = Read_Chk_B(folder.path(), ui);
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, 1);
  // The user interface is shared with the read of 0 above, which added nothing, so the single
  // message belongs to this read.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "床版厚の不足により必要鉄筋量が計算できません");
  EXPECT_EQ(ui.messages[0].title, "入力値エラー");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
}

TEST(SlabResult, MissingOrEmptyIsAFailureWithoutTheSlabMessage) {
  RunTestFolder folder;
  FakeUserInterface ui;
  EXPECT_FALSE(Read_Chk_B(folder.path(), ui));
  // An existing file of zero bytes, unlike the missing one before it; both fail, and the caller
  // learns it from the result alone, as no message is shown.
  WriteBytes(folder / "B_RSLT", "");
  EXPECT_FALSE(Read_Chk_B(folder.path(), ui));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace dravik::kelvane

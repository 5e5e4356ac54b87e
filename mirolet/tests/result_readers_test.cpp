// The combination defaults and active lists, the moving-load readers, the
// section forces and the beam chapter driver on small fixtures.

#include <gtest/gtest.h>

#include <functional>

#include "common/cp932_text.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "mirolet/beam_chapter_driver.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_readers.h"
#include "report_test_support.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;

// Copies the first Count entries and leaves out the rest of the fixed array, so a test compares
// the number of cases and their order without depending on what stands behind them.
template <int N>
std::vector<int> CasesOf(const ActiveCases<N>& list) {
  return std::vector<int>(list.Cases.begin(), list.Cases.begin() + list.Count);
}

// No X.cmb is written, only the DATA folder, and the read must still succeed with default flags.
// In the rows checked here the ultimate and service lists hold case 0 and then the row index plus
// one, so row 3 gives 0 and 4.
TEST(CombinationsTest, DefaultsWithoutACombinationFile) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  ReportRecords r;
  ReportRunKeys keys;
  keys.DataName = "X";
  ASSERT_TRUE(ReadCombinations(folder.path(), keys, r));
  BuildActiveLoadCaseLists(r);
  EXPECT_EQ(CasesOf(r.UltimateCases[0]), (std::vector<int>{0, 1}));
  EXPECT_EQ(CasesOf(r.UltimateCases[3]), (std::vector<int>{0, 4}));
  EXPECT_EQ(CasesOf(r.ServiceCases[2]), (std::vector<int>{0, 3}));
  // The comparison is sensitive to order: case 9 stands before case 7, so the lists are not sorted
  // by case number, and sorting them would break this test.
  EXPECT_EQ(CasesOf(r.BeamCombinationCases[0]), (std::vector<int>{0, 1, 9, 7}));
  EXPECT_EQ(CasesOf(r.BeamCombinationCases[5]), (std::vector<int>{0, 2, 6, 9, 8}));
  EXPECT_EQ(CasesOf(r.BeamCombinationCases2[2]), (std::vector<int>{0, 1, 4, 12}));

  // The same record is read again for the other direction without being cleared. Rows 5, 6, 9 and
  // 10 must therefore lose the cases of the first pass, which holds only if the builder sets their
  // Count back to 0.
  keys.CalDirection = 1;
  ASSERT_TRUE(ReadCombinations(folder.path(), keys, r));
  BuildActiveLoadCaseLists(r);
  for (int row : {5, 6}) EXPECT_EQ(r.BeamCombinationCases[row].Count, 0) << row;
  // The second array continues the row numbering where the first ends at row 6: its index 2 is row
  // 9 and its index 3 is row 10, hence the 7 added in the failure message.
  for (int row : {2, 3}) EXPECT_EQ(r.BeamCombinationCases2[row].Count, 0) << row + 7;
  // Row 3 now gives the cases row 5 gave for the first direction, so a row index means nothing
  // without the direction it was read for.
  EXPECT_EQ(CasesOf(r.BeamCombinationCases[3]), (std::vector<int>{0, 2, 6, 9, 8}));
}

// Fills the flags directly and calls the builder alone, so the checks made while reading a file
// play no part. Row 8 lands in the second array at 8 - 7 = 1.
TEST(CombinationsTest, RowsSevenToTenSkipTheirUnmappedColumns) {
  ReportRecords r;
  r.CurrentCombination.Flags[8] = {1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  BuildActiveLoadCaseLists(r);
  // Columns 0, 2, 4 and 14 are marked, yet three cases come out. A marked column without a load
  // case leaves neither an entry nor a gap in the list.
  EXPECT_EQ(CasesOf(r.BeamCombinationCases2[1]), (std::vector<int>{0, 4, 14}));
}

// Selections count from 0, so in a list of one record the selection 1 is already outside. The
// second fixture selects record 0 of each list and fails on the number of columns marked instead.
TEST(CombinationsTest, RefusesASelectionOutsideItsListAndARowOfEightColumns) {
  const struct {
    const char* name;
    const char* control;
    const char* row;
    const char* expected;
  } cases[] = {
      {"selected 1 of 1", "0,0,1,1,1", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
       "DATA/X.cmb line 9 field 3: the selected combination 1 is not one of the 1 of its list"},
      // The perpendicular record is the second: lines 21 to 31.
      {"eight columns", "0,0,0,1,1", "1,1,1,1,1,1,1,1,0,0,0,0,0,0,0",
       "DATA/X.cmb line 21: the selected combination's row 1 marks 8 load columns, more than 7"},
  };
  for (const auto& c : cases) {
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    std::vector<std::string> lines{"1,1", "1,1,0,0,0", "1,0,1,0,0", "1,0,0,1,0", "1,0,0,0,1",
                                   "1,1,0,0",   "1,0,1,0",   "1,0,0,1",   c.control};
    for (int list = 0; list < 2; ++list)
      for (int row = 0; row < 11; ++row) lines.push_back(c.row);
    testing::WriteLines(folder / "DATA" / "X.cmb", lines);
    ReportRecords r;
    ReportRunKeys keys;
    keys.DataName = "X";
    const Status read = ReadCombinations(folder.path(), keys, r);
    ASSERT_FALSE(read) << c.name;
    EXPECT_EQ(read.error(), c.expected);
  }
}

// Line 9 holds the selected record of both directions; the one of the
// direction not checked is held to its list (here of two) as the other is,
// whichever direction the report's run takes.
TEST(CombinationsTest, RefusesTheOtherDirectionsSelectionOutsideItsList) {
  const struct {
    const char* control;
    int runDirection;
    const char* expected;  // empty: the file reads
  } cases[] = {
      {"0,3,1,2,2", 0, "DATA/X.cmb line 9 field 2: the selected combination 3 is not one of the 2 of its list"},
      {"0,99,1,2,2", 0, "DATA/X.cmb line 9 field 2: the selected combination 99 is not one of the 2 of its list"},
      {"0,-1,1,2,2", 0, "DATA/X.cmb line 9 field 2: the selected combination -1 is not one of the 2 of its list"},
      {"1,1,3,2,2", 1, "DATA/X.cmb line 9 field 3: the selected combination 3 is not one of the 2 of its list"},
      {"1,1,-1,2,2", 0, "DATA/X.cmb line 9 field 3: the selected combination -1 is not one of the 2 of its list"},
      {"0,1,1,2,2", 0, ""},
      {"1,1,1,2,2", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    std::vector<std::string> lines{"1,1", "1,1,0,0,0", "1,0,1,0,0", "1,0,0,1,0", "1,0,0,0,1",
                                   "1,1,0,0",   "1,0,1,0",   "1,0,0,1",   c.control};
    for (int record = 0; record < 4; ++record)
      for (int row = 0; row < 11; ++row) lines.push_back("1,0,0,0,0,0,0,1,0,0,1,0,0,0,0");
    testing::WriteLines(folder / "DATA" / "X.cmb", lines);
    ReportRecords r;
    ReportRunKeys keys;
    keys.DataName = "X";
    keys.CalDirection = c.runDirection;
    const Status read = ReadCombinations(folder.path(), keys, r);
    // An empty expected text marks a file that must read. The loop then goes on to the next
    // fixture, since a successful read has no message to compare.
    if (*c.expected == '\0') {
      EXPECT_TRUE(read) << read.error();
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.expected);
  }
}

// The combination file as its writers give it: every line holds the numbers
// of its layout, every flag 0 or 1, and the file holds the records line 9
// counts and no more. A damaged file (cut, a line left out or repeated, a
// flag of 2.5 or 99) is refused naming the file, the line and the item.
TEST(CombinationsTest, RefusesADamagedCombinationFile) {
  // Nine head lines and 22 rows make 31 lines: flag lines of two, five and four numbers, the
  // control line, and one record for each of the two lists. The messages expected below rest on
  // these positions.
  std::vector<std::string> valid{"1,1",     "1,1,0,0,0", "1,0,1,0,0", "1,0,0,1,0", "1,0,0,0,1",
                                 "1,1,0,0", "1,0,1,0",   "1,0,0,1",   "0,0,0,1,1"};
  for (int row = 0; row < 22; ++row) valid.push_back("1,0,0,0,0,0,0,1,0,0,1,0,0,0,0");
  using Edit = std::function<void(std::vector<std::string>&)>;
  auto set = [](std::size_t index, std::string text) -> Edit {
    return [index, text](std::vector<std::string>& l) { l.at(index) = text; };
  };
  const struct {
    const char* name;
    Edit edit;
    const char* expected;
  } cases[] = {
      {"empty", [](std::vector<std::string>& l) { l.clear(); },
       "DATA/X.cmb: ends before data line 1"},
      {"cut in a record", [](std::vector<std::string>& l) { l.resize(15); },
       "DATA/X.cmb: ends before data line 16"},
      {"designed flag 2.5", set(0, "1,2.5"), "DATA/X.cmb line 1 field 2: \"2.5\" is not a whole number"},
      {"designed flag 99", set(0, "1,99"), "DATA/X.cmb line 1 field 2: the flag 99 is outside 0 to 1"},
      {"slab flag nan", set(2, "1,0,nan,0,0"), "DATA/X.cmb line 3 field 3: \"nan\" is not one number"},
      {"slab flag -3", set(6, "1,-3,1,0"), "DATA/X.cmb line 7 field 2: the flag -3 is outside 0 to 1"},
      {"check direction 7", set(8, "7,0,0,1,1"), "DATA/X.cmb line 9 field 1: the check direction 7 is outside 0 to 1"},
      {"record flag 99", set(9, "99,0,0,0,0,0,0,1,0,0,1,0,0,0,0"),
       "DATA/X.cmb line 10 field 1: the flag 99 is outside 0 to 1"},
      {"record count 2.5", set(8, "0,0,0,1,2.5"), "DATA/X.cmb line 9 field 5: \"2.5\" is not a whole number"},
      {"a slab line left out", [](std::vector<std::string>& l) { l.erase(l.begin() + 2); },
       "DATA/X.cmb line 5 field 5: the field is empty where a number belongs"},
      {"a record line repeated", [](std::vector<std::string>& l) { l.push_back(l.back()); },
       "DATA/X.cmb line 32: \"1,0,0,0,0,0,0,1,0,0,1,0,0,0,0\" follows the last record the file's counts hold"},
      {"a value too many", set(20, "1,0,0,0,0,0,0,1,0,0,1,0,0,0,0,0"),
       "DATA/X.cmb line 21 field 16: \"0\" follows the last field of the line"},
  };
  // Each edit works on its own copy of the valid lines, so a fixture holds exactly one kind of
  // damage and cannot inherit that of the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    std::vector<std::string> lines = valid;
    c.edit(lines);
    testing::WriteLines(folder / "DATA" / "X.cmb", lines);
    ReportRecords r;
    ReportRunKeys keys;
    keys.DataName = "X";
    const Status read = ReadCombinations(folder.path(), keys, r);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.expected);
  }
  // The file as written reads.
  RunTestFolder folder;
  // The counterpart to the refusals: the unedited lines must read, otherwise the cases above could
  // fail for a fault they have in common and not for their edit.
  fs::create_directories(folder / "DATA");
  testing::WriteLines(folder / "DATA" / "X.cmb", valid);
  ReportRecords r;
  ReportRunKeys keys;
  keys.DataName = "X";
  const Status read = ReadCombinations(folder.path(), keys, r);
  ASSERT_TRUE(read) << read.error();
  BuildActiveLoadCaseLists(r);
  // The first row marks columns 0, 7 and 10 and comes out as cases 0, 9 and 7. The lists hold
  // load-case numbers, not column indexes, and the two must not be mixed.
  EXPECT_EQ(CasesOf(r.BeamCombinationCases[0]), (std::vector<int>{0, 9, 7}));
}

TEST(MovingLoadTest, ReversesTheAxlesOfAnArrangement) {
  MovingLoadEffectRecord e;
  e.AxleLength = {5.0, 0.0};
  e.Axles[0].PointCount = 3;
  e.Axles[0].SecondValues = {0.0, 2.0, 5.0};
  e.Axles[0].FirstValues = {10.0, 20.0, 30.0};
  // Arrangement 0 is turned end for end into the entry two places on, Axles[2]. Each position
  // becomes the length minus itself and the order is reversed as well, so the positions ascend
  // again: 0, 2 and 5 of length 5 become 0, 3 and 5, and the values 10, 20, 30 become 30, 20, 10.
  e.ReverseAxles(0);
  const LoadPositionRecord& reversed = e.Axles[2];
  ASSERT_EQ(reversed.PointCount, 3);
  EXPECT_EQ(std::vector<double>(reversed.SecondValues.begin(), reversed.SecondValues.begin() + 3),
            (std::vector<double>{0.0, 3.0, 5.0}));
  EXPECT_EQ(std::vector<double>(reversed.FirstValues.begin(), reversed.FirstValues.begin() + 3),
            (std::vector<double>{30.0, 20.0, 10.0}));
}

// The six files of one section and one vehicle with one placement group.
void WriteMovingLoadFiles(const RunTestFolder& folder, int axles = 1) {
  for (const char* name : {"cj_mmm.csv", "fb_mmm.csv"})
    testing::WriteLines(folder / name, {"2", "1.500,3,1", "0.000,-1.500", "1.500,0.000", "3.000,0.000", "1.500,3,1",
                                        "0.000,0.000", "1.500,0.000", "3.000,-1.500", "0"});
  // Left of the support the jump from -1 to 0, right of it from 0 to 1.
  for (const char* name : {"cj_sss.csv", "fb_sss.csv"})
    testing::WriteLines(folder / name, {"2", "1.500,4,1", "0.000,-1.000", "1.500,-1.000", "1.500,0.000", "3.000,0.000",
                                        "1.500,4,1", "0.000,0.000", "1.500,0.000", "1.500,1.000", "3.000,1.000", "0"});
  // The vehicle label contains a comma, and the read test expects it whole, so it has to be taken
  // as the rest of the line after the third number and not as one more comma field.
  std::vector<std::string> moment{"1,0,0", batch::Sj("5.000,5.000,2,トラック 20t, 前輪"), "1", "0.5,20.0"};
  moment.push_back("1,label");
  moment.push_back(batch::Sj("3,荷重作用数,12.5"));
  for (int k = 0; k < 3; ++k) {
    moment.push_back(std::to_string(axles) + ",0.5,0");
    for (int a = 0; a < axles; ++a) moment.push_back("0.5,0.2,4.0");
  }
  for (const char* line : {"0,label", "0", "0,label", "0,label"}) moment.push_back(line);
  testing::WriteLines(folder / "cj_m_ek.csv", moment);
  testing::WriteLines(folder / "cj_s_ek.csv", {"1", "1,label", "1,x,7.25", "1,1.5,1", "1.5,1.0,20.0", "0,label",
                                                 "0,label", "0,label"});
}

TEST(MovingLoadTest, ReadsTheGroupsAndTheSectionRowOfTheJump) {
  RunTestFolder folder;
  WriteMovingLoadFiles(folder);
  ReportRecords r;
  const Status read = ReadMovingLoadResults(folder.path(), r);
  ASSERT_TRUE(read) << read.error();
  // One entry for each of the six files written. The loop below then expects no line left over,
  // which shows that the counts in the fixture and the reader's idea of the layout agree to the
  // end of each file.
  ASSERT_EQ(r.FileEnds.size(), 6u);
  for (const FileEnd& end : r.FileEnds) EXPECT_EQ(end.unreadLines, 0) << end.name;
  ASSERT_EQ(r.InfluenceTables[0].size(), 2u);
  EXPECT_EQ(r.InfluenceTables[0][0].SectionRow, 2);  // the second of the two rows at 1.5
  EXPECT_EQ(r.InfluenceTables[0][1].SectionRow, 2);
  // Row 2 is the value behind the jump in both tables: 0 after -1 in the first table, 1 after 0 in
  // the second. Taking the first row at 1.5 would give -1 and 0 instead.
  EXPECT_EQ(r.InfluenceTables[1][0].ShearValue[2], 0.0);
  EXPECT_EQ(r.InfluenceTables[1][1].ShearValue[2], 1.0);
  // Shear and moment keep separate position lists because their rows differ in number: 1.5 stands
  // twice in the shear list and once in the moment list. SectionRow 2 counts shear rows; index 2
  // of the moment list is already 3.0.
  EXPECT_EQ(r.InfluenceTables[1][1].ShearPosition, (std::vector<double>{0.0, 1.5, 1.5, 3.0}));
  EXPECT_EQ(r.InfluenceTables[1][1].MomentPosition, (std::vector<double>{0.0, 1.5, 3.0}));
  ASSERT_EQ(r.EffectRecords.size(), 1u);
  MovingLoadEffectRecord& e = r.EffectRecords[0];
  EXPECT_EQ(e.Label, batch::Sj("トラック 20t, 前輪"));
  EXPECT_EQ(e.Kind, 2);
  EXPECT_EQ(e.MomentGroupValues[0][0], (std::vector<double>{12.5}));
  ASSERT_EQ(e.MomentGroups[0][0].size(), 1u);
  // The group holds its three arrangements, matching the leading 3 of its line; the 12.5 at the
  // end of that line is the group value checked above.
  EXPECT_EQ(e.MomentGroups[0][0][0].size(), 3u);
  EXPECT_EQ(e.ShearGroupValues[0][0], (std::vector<double>{7.25}));
  // The third argument 1 picks the shear groups here: 20.0 is the last number of the axle line in
  // the shear file, where the moment file has 4.0.
  e.SelectLoadGroup(0, 0, 1, 0);
  ASSERT_NE(e.CurrentGroup, nullptr);
  EXPECT_EQ((*e.CurrentGroup)[0].FirstValues[0], 20.0);
  // The axle at 0.5 on a length of 5.000 is found at 5.0 - 0.5 = 4.5 in the reversed entry,
  // although the test itself does not call ReverseAxles.
  EXPECT_EQ(e.Axles[2].SecondValues[0], 4.5);
}

// A line repeated in an influence table or in the moving-load effect tables
// is left over after the records the counts name, and refused.
TEST(MovingLoadTest, ALineAfterTheCountedRecordsIsRefused) {
  // Two influence files and the two effect files stand for the set. The others stay intact, so the
  // message must name the file that was changed.
  for (const char* name : {"cj_mmm.csv", "fb_sss.csv", "cj_m_ek.csv", "cj_s_ek.csv"}) {
    SCOPED_TRACE(name);
    RunTestFolder folder;
    WriteMovingLoadFiles(folder);
    auto read0 = platform::ReadTextLinesBytes(folder / name);
    ASSERT_TRUE(read0);
    std::vector<std::string> lines = *read0;
    const int count = static_cast<int>(lines.size());
    lines.push_back(lines.back());
    testing::WriteLines(folder / name, lines);
    ReportRecords r;
    const Status read = ReadMovingLoadResults(folder.path(), r);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), std::string(name) + " line " + std::to_string(count + 1) + ": \"" + lines.back() +
                                "\" follows the last record the file's counts hold");
  }
}


// The 21 axle lines are really there after each count, so the file is complete and fails on the
// limit alone. The limit itself, 20, is still inside the range. The text is looked for within the
// message, which leaves room for more around it.
TEST(MovingLoadTest, RefusesMoreThanTwentyAxles) {
  RunTestFolder folder;
  WriteMovingLoadFiles(folder, 21);
  ReportRecords r;
  const Status read = ReadMovingLoadResults(folder.path(), r);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("cj_m_ek.csv line 7: the axle count 21 is outside 0 to 20"), std::string::npos)
      << read.error();
}

// The four numbers of a row differ from one another, so a swap of two columns in the reader cannot
// pass unnoticed: 30.0 has to arrive as shear and -45.0 as moment.
TEST(SectionForcesTest, TheThirdValueIsTheShearAndTheFourthTheMoment) {
  RunTestFolder folder;
  std::vector<std::string> lines{"1", "1"};
  // One row for each of the nine load cases that default keys ask for. The same nine rows are
  // refused further down, once the print flag asks for twelve.
  for (int c = 0; c < 9; ++c) lines.push_back("0.5,1.2,30.0,-45.0");
  testing::WriteLines(folder / "jbkdata.csv", lines);
  ReportRecords r;
  ReportRunKeys keys;
  ASSERT_TRUE(ReadSectionForces(folder.path(), keys, r));
  EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0);
  for (int c = 0; c < 9; ++c) {
    ASSERT_EQ(r.CaseForces[c].size(), 1u);
    const JbkForceRecord& f = r.CaseForces[c][0];
    EXPECT_EQ(f.Position, (std::vector<double>{0.5}));
    EXPECT_EQ(f.Displacement, (std::vector<double>{1.2}));
    EXPECT_EQ(f.Shear, (std::vector<double>{30.0}));
    EXPECT_EQ(f.Moment, (std::vector<double>{-45.0}));
  }
  // The tenth case has a place in the array, since a moving-load pass needs it, but a read for
  // nine cases must leave it empty.
  EXPECT_TRUE(r.CaseForces[9].empty());
  // A moving-load pass lists twelve cases: these lines are too few.
  keys.PrintFlag = 2;
  EXPECT_FALSE(ReadSectionForces(folder.path(), keys, r));
}

// Two nodes, two members and two load cases are enough to tell the counts apart. The loads are
// listed member by member, and within a member case by case, so the last line is the pile's second
// case.
TEST(AnalysisModelTest, CountsLoadedNodesAndMembersAndDropsPileMemberHorizontalLoads) {
  RunTestFolder folder;
  std::vector<std::string> lines{"2,2,2", "0,0,0,0,0,0,0", "1,1,0,0,3,0,0",
                                 // a beam member, then a pile member (Kh > 0)
                                 "0,1,2.5e7,3.06,1.658,0,-1,0,0,-1,-1,0", "0,0",
                                 "0,1,2e8,0.02,0.002,4,6000,6000,6000,0.2,0.3,0", "0,1",
                                 // node loads: case 0 node 0, case 1 none
                                 "10,0", "0,0", "0,0", "0,0",
                                 // member loads: beam case 0 vertical, case 1 horizontal factor; pile case 1
                                 "5,5,0", "2,2,1", "0,0,0", "3,3,1"};
  testing::WriteLines(folder / "datalist.csv", lines);
  ReportRecords r;
  ReportRunKeys keys;
  const Status read = ReadAnalysisModel(folder.path(), keys, r);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0);
  // The first index is 0 for nodes and 1 for members, the second is the load case. Node 0 carries
  // 10 in case 0, which gives one loaded node there and none in case 1.
  EXPECT_EQ(r.ModelCaseCounts[0][0], 1);
  EXPECT_EQ(r.ModelCaseCounts[0][1], 0);
  EXPECT_EQ(r.ModelCaseCounts[1][0], 1);
  EXPECT_EQ(r.ModelCaseCounts[1][1], 1);  // the beam's horizontal load; the pile keeps none
  const DatalistMember& beam = r.Model->Members[0];
  // The beam's line "2,2,1" carries the factor 1, so its load of 2 goes to the horizontal value
  // and the vertical one stays 0. The pile's "3,3,1" has the same factor but ends as 0 in both,
  // and is not counted as loaded.
  EXPECT_EQ(beam.HorizontalLoadI[1], 2.0);
  EXPECT_EQ(beam.LoadI[1], 0.0);
  const DatalistMember& pile = r.Model->Members[1];
  EXPECT_EQ(pile.HorizontalLoadI[1], 0.0);
  EXPECT_EQ(pile.LoadI[1], 0.0);
  // The exponent is the power of ten of the value in scientific form: 6000 is 6.0e3 and gives 3,
  // and 2.5e7 gives 7.
  EXPECT_EQ(pile.ExponentKh, 3);
  EXPECT_EQ(beam.ExponentE, 7);
  EXPECT_EQ(r.Model->Nodes[1].Fixity[0], 3);
}

// ---------------------------------------------------------------- the beam chapter driver

TEST(BeamCaseLabelsTest, NamesTheLoadCasesByResultsPlanAndOrientation) {
  using batch::Sj;
  auto normal = BeamCaseLabels(0, 1, 0, 0);
  EXPECT_EQ(normal[0], Sj("常時"));
  EXPECT_EQ(normal[1], Sj("地震時　(海 → 陸)"));
  EXPECT_EQ(normal[2], Sj("地震時　(陸 → 海)"));
  EXPECT_EQ(normal[5], Sj("クレーン + 地震時　(海 → 陸)"));
  EXPECT_EQ(normal[7], Sj("牽引時"));
  EXPECT_EQ(normal[8], Sj("接岸時"));
  auto swapped = BeamCaseLabels(0, 1, 1, 1);
  EXPECT_EQ(swapped[3], Sj("クレーン時　(右 → 左)"));
  auto moving = BeamCaseLabels(2, 1, 1, 1);
  EXPECT_EQ(moving[0], Sj("永久荷重"));
  EXPECT_EQ(moving[2], Sj("積載荷重　地震時(右 → 左)"));
  EXPECT_EQ(moving[3], Sj("積載荷重　地震時(左 → 右)"));
  // The full-width blanks are part of the label. Three characters and five blanks fill the same
  // eight places as the text before the bracket in the label above, so the brackets line up in
  // print.
  EXPECT_EQ(moving[4], Sj("揚圧力　　　　　(右 → 左)"));
  EXPECT_EQ(moving[11], Sj("風荷重　　　　　(左 → 右)"));
  EXPECT_EQ(BeamCaseLabels(2, 0, 1, 1)[0], Sj("自重"));
  // The limit is in bytes, not characters: a full-width character or blank takes two in CP932, so
  // a longer label reaches the limit twice as fast as its length on screen suggests.
  for (const std::string& label : moving) EXPECT_LE(label.size(), kLabelBytes);
}

// The report object of a moving-load pass with `frames` frames of two
// support and one span position, and hooks that record their names.
struct DriverFixture {
  // The hooks keep the address of this fixture, so it must stay where it was built and not be
  // copied or moved. `calls` is declared before `report` so that it exists before the report that
  // holds the hooks and is destroyed after it.
  explicit DriverFixture(const fs::path& folder) : report(folder, Recording()) {
    report.PrintFlag = 2;
    report.Conditions.LimitStateDesign = 1;
    report.FrameResults.resize(2);
    // Indexed by position, then frame, then member. For each of the two frames position 0 gets 2 -
    // 0 = 2 members and position 1 gets 2 - 1 = 1, so the two positions can be told apart by size.
    for (int p = 0; p < 2; ++p) report.FrameMembersByPosition[p].assign(2, std::vector<BeamMemberResult>(2 - p));
  }
  ChapterWriters Recording() {
    ChapterWriters w;
    // Makes a chapter writer that notes its name and reports success, so the driver goes on to the
    // next chapter and `calls` ends up in the order of the run.
    auto hook = [this](const char* name) {
      return [this, name](ReportGenerator&) -> Status {
        calls.push_back(name);
        return {};
      };
    };
    w.BeamConditions = hook("BeamConditions");
    w.Specifications = hook("Specifications");
    w.SectionForces = hook("SectionForces");
    w.MovingLoadForces = hook("MovingLoadForces");
    w.BeamMemberForces = hook("BeamMemberForces");
    w.BeamAllowable = hook("BeamAllowable");
    w.BeamLimitState = hook("BeamLimitState");
    w.BeamAllowableExt = hook("BeamAllowableExt");
    w.BeamLimitStateExt = hook("BeamLimitStateExt");
    return w;
  }
  std::vector<std::string> calls;
  ReportGenerator report;
};

TEST(BeamChapterDriverTest, CallsTheChaptersOfTheReportedFrameByLayoutAndMethod) {
  RunTestFolder folder;
  // Layouts 10 and 12 lead to the Ext chapters, 9 and 0 to the plain ones, and the limit-state
  // flag picks the design method. The last row is a normal run, with print flag 0.
  const struct {
    int layout, limitState, printFlag;
    const char* checks;
  } cases[] = {{9, 1, 2, "BeamLimitState"}, {10, 1, 2, "BeamLimitStateExt"}, {9, 0, 2, "BeamAllowable"},
               {12, 0, 2, "BeamAllowableExt"}, {0, 1, 0, "BeamLimitState"}};
  for (const auto& c : cases) {
    DriverFixture d(folder.path());
    d.report.BeamResultLayout = c.layout;
    d.report.Conditions.LimitStateDesign = c.limitState;
    d.report.PrintFlag = c.printFlag;
    // Frames count from 0, so this is the second one. Only that frame is marked as having results;
    // a driver that looked at the first would call no chapter.
    d.report.CalFrame = 1;
    d.report.FrameResults[1].FrameHasResults = 1;
    BeamFrameResult normalRun;
    normalRun.FrameHasResults = 1;
    // In a normal run the caller supplies the frame, and it has to live until the chapters are
    // written. In a moving-load pass the pointer is left alone here, and the driver is expected to
    // point it at the selected entry of FrameResults.
    if (c.printFlag == 0) d.report.ReportedFrame = &normalRun;
    ASSERT_TRUE(d.report.WriteBeamChapters());
    std::vector<std::string> expected{"BeamConditions", "Specifications", "SectionForces"};
    if (c.printFlag != 0) expected.push_back("MovingLoadForces");
    expected.push_back("BeamMemberForces");
    expected.push_back(c.checks);
    EXPECT_EQ(d.calls, expected) << c.layout << " " << c.limitState;
    if (c.printFlag != 0) {
      EXPECT_EQ(d.report.ReportedFrame, &d.report.FrameResults[1]);
      EXPECT_EQ(d.report.PositionMembers[0].size(), 2u);
      EXPECT_EQ(d.report.PositionMembers[1].size(), 1u);
      // PositionMembers holds pointers into the member lists of the reported frame, not copies.
      // Resizing those lists afterwards would leave the pointers dangling.
      EXPECT_EQ(d.report.PositionMembers[1][0], &d.report.FrameMembersByPosition[1][1][0]);
      EXPECT_EQ(d.report.Labels[kBeamCaseLabelSlot], batch::Sj(c.limitState ? "永久荷重" : "自重"));
    } else {
      EXPECT_TRUE(d.report.PositionMembers[0].empty());
      EXPECT_EQ(d.report.Labels[kBeamCaseLabelSlot + 8], batch::Sj("接岸時"));
    }
  }
}

TEST(BeamChapterDriverTest, AFrameWithoutResultsRunsNoChapterAndAFrameOutsideTheResultsIsRefused) {
  RunTestFolder folder;
  {
    DriverFixture d(folder.path());
    // The frame exists but is not marked as having results. That is a success without chapters,
    // not an error, and the case labels are filled in all the same.
    d.report.CalFrame = 0;
    ASSERT_TRUE(d.report.WriteBeamChapters());
    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(d.report.Labels[kBeamCaseLabelSlot + 1], batch::Sj("積載荷重　常時"));
  }
  {
    DriverFixture d(folder.path());
    // Index 2 is one past the last of two frames. The message counts from 1 and so speaks of frame
    // 3; no chapter may have run by then.
    d.report.CalFrame = 2;
    const Status written = d.report.WriteBeamChapters();
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("the reported frame 3 is not one of the 2 frames"), std::string::npos);
    EXPECT_TRUE(d.calls.empty());
  }
}

}  // namespace
}  // namespace dravik::mirolet

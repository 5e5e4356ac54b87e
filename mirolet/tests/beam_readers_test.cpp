// The beam readers on small fixtures: rc_shgn.csv's case switches, member
// blocks and exponents, the frame and member records of a moving-load pass,
// the area of the shear reinforcement per metre, and the extended layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "mirolet/report_readers.h"
#include "report_test_support.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;

std::vector<std::string> RepeatLine(int n, const std::string& line) { return std::vector<std::string>(n, line); }
void AppendLines(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// rc_shgn.csv of one segment and `items` item records (no rows), `frames`
// frames of `members` member blocks (2 layers, 1 point, 1 row).
std::vector<std::string> ShgnLines(int extraCases, int rowCount1, int rowCount2, int lastFrame) {
  std::vector<std::string> l{"1.2,2.55,0.5,0.5,0.6,0.1,0.3", "1,2,0.4,0.5,0.4,0.5",
                             "0.4,24.5,0.05,22.5,0.4,0.45,0,0," + std::to_string(extraCases), "34.5,33.4,33.4",
                             "36.6,10.0,5.0", "1,6.000,6.000", "7.000,4.530", "1.5,1.0", "3.9,5.2", "0",
                             "15.0,10.0,4.0,2.5"};
  l.push_back(std::to_string(rowCount1) + "," + std::to_string(rowCount2) + ",200.0,2,3");
  for (int k = 0; k < rowCount2; ++k) l.push_back("0,3.25,-31.75");
  l.push_back("0");
  l.push_back(std::to_string(lastFrame));
  return l;
}

void AppendMembers(std::vector<std::string>& l, int blocks) {
  for (int b = 0; b < blocks; ++b) {
    l.push_back("2,1");
    l.push_back("800,35,13.25,0.1,0,1.5,-10");
    l.push_back("15.0," + std::to_string(b) + ".5,7.5");
    l.push_back("14,345.7,267050,0");
    l.push_back("1");
    l.push_back("-10,10,0,0,0,0,0");
    AppendLines(l, RepeatLine(2, "3.25,2.5,0.75,800,14,345.7,267050"));
  }
}

void AppendShgnTail(std::vector<std::string>& l, const std::string& sections) {
  AppendLines(l, {"1,1.2,2.55,0,0,0", sections, "0,0,0,0,0,0,0", "0,1", "0,0,0", "1,1"});
}

struct ShgnCase {
  const char* name;
  int extraCases;
  int leftRight;
  int rowCount1, rowCount2, lastFrame;
  int blocks;
  int expectedCasePresent;
};

TEST(ShgnFileTest, ReadsTheCaseSwitchesAndOneMemberBlockPerPileOfEachFrame) {
  const ShgnCase cases[] = {
      {"extra cases 5", 5, 0, 1, 1, 0, 1, 1},
      {"extra cases 0", 0, 0, 1, 1, 0, 1, 0},
      {"left/right labels, rows 2 and 3, frames 0 and 1", 0, 1, 2, 3, 1, 4, 0},
      {"sea/land labels, rows 2 and 3, frames 0 and 1", 0, 0, 2, 3, 1, 6, 0},
  };
  for (const ShgnCase& c : cases) {
    RunTestFolder folder;
    auto lines = ShgnLines(c.extraCases, c.rowCount1, c.rowCount2, c.lastFrame);
    AppendMembers(lines, c.blocks);
    AppendShgnTail(lines, "2.5e7,3.2,0.05");
    testing::WriteLines(folder / "rc_shgn.csv", lines);
    ReportRecords r;
    r.Conditions.LeftRightLabels = c.leftRight;
    const Status read = ReadShgnFile(folder.path(), r);
    ASSERT_TRUE(read) << c.name << ": " << read.error();
    EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0) << c.name;
    EXPECT_EQ(r.Conditions.CasePresent[10], c.expectedCasePresent) << c.name;
    EXPECT_EQ(r.Conditions.CasePresent[11], c.expectedCasePresent) << c.name;
    EXPECT_EQ(static_cast<int>(r.ShgnMembers.size()), c.blocks) << c.name;
    EXPECT_EQ(r.ShgnMembers.back().PlanPosition[0], (c.blocks - 1) + 0.5) << c.name;
    EXPECT_EQ(r.ShgnMembers.back().Layers[6][1], 267050.0) << c.name;
    EXPECT_EQ(r.ShgnHead.ExponentE, 7) << c.name;
    EXPECT_EQ(r.ShgnHead.ExponentA, 0) << c.name;
    EXPECT_EQ(r.ShgnHead.ExponentI, -2) << c.name;
    EXPECT_EQ(r.ShgnHead.BeamFormCode[0], 1);  // the reported line's index
    EXPECT_EQ(r.ShgnHead.BeamFormCode[1], 2);  // the last line's index
    EXPECT_EQ(r.Conditions.SlabCheckOn, 1);
    EXPECT_EQ(r.Conditions.BeamCheckOn, 1);
  }
}

// The counts of the largest pier the input accepts: 142 beam members, 20
// corrosion items of 8 zones, two frames of 20 piles, each pile of 30
// segments all in the soil.
TEST(ShgnFileTest, ReadsTheCountsOfTheLargestPier) {
  RunTestFolder folder;
  std::vector<std::string> l = ShgnLines(0, 20, 20, 1);
  l[5] = "142,6.000,6.000";
  l.insert(l.begin() + 7, 141, "1.000,4.530");
  // The items: the row count and two reals, then eight zone lines.
  const auto item = std::find(l.begin(), l.end(), "0,3.25,-31.75");
  ASSERT_NE(item, l.end());
  std::vector<std::string> items;
  for (int k = 0; k < 20; ++k) {
    items.push_back("8,3.25,-31.75");
    AppendLines(items, RepeatLine(8, "1.0,0.1,0,0.2"));
  }
  const auto firstItem = item - l.begin();
  l.erase(l.begin() + firstItem, l.begin() + firstItem + 20);
  l.insert(l.begin() + firstItem, items.begin(), items.end());
  for (int pile = 0; pile < 40; ++pile) {
    l.push_back("30,2");
    l.push_back("800,35,13.25,0.1,0,1.5,-10");
    l.push_back("15.0," + std::to_string(pile) + ".5,7.5");
    AppendLines(l, RepeatLine(2, "14,345.7,267050,0"));
    l.push_back("30");
    AppendLines(l, RepeatLine(30, "-10,10,0,0,0,0,0"));
    AppendLines(l, RepeatLine(30, "3.25,2.5,0.75,800,14,345.7,267050"));
  }
  AppendShgnTail(l, "2.5e7,3.2,0.05");
  testing::WriteLines(folder / "rc_shgn.csv", l);
  ReportRecords r;
  const Status read = ReadShgnFile(folder.path(), r);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0);
  EXPECT_EQ(r.ShgnHead.SegmentCount, 142);
  EXPECT_EQ(r.ShgnHead.SegmentLength[141], 1.0);
  ASSERT_EQ(r.ShgnMembers.size(), 40u);
  EXPECT_EQ(r.ShgnMembers.back().LayerCount, 30);
  EXPECT_EQ(r.ShgnMembers.back().PlanPosition[0], 39.5);
  EXPECT_EQ(r.ShgnMembers.back().Layers[6][29], 267050.0);
  EXPECT_EQ(r.Conditions.BeamCheckOn, 1);
}

TEST(ShgnFileTest, RefusesCountsBeyondTheTables) {
  const struct {
    const char* name;
    int line;  // from the end of the member block's head; -1 the segment line
    const char* text;
    const char* expected;
  } cases[] = {
      // The largest line: 20 pile rows, 6 situations of 20 concentrated
      // loads, the connecting slab: 21 + 120 + 1 members.
      {"143 segments", -1, "143,6.000,6.000", "the segment count 143 is outside 0 to 142"},
      // The largest pile: 8 corrosion limits, the joint, 20 soil layers and
      // the head: 30 segments.
      {"31 layers", 0, "31,1", "the layer count 31 is outside 0 to 30"},
      {"3 points", 0, "2,3", "the point count 3 is outside 0 to 2"},
      {"31 rows", 4, "31", "the row count 31 is outside 0 to 30"},
  };
  for (const auto& c : cases) {
    RunTestFolder folder;
    auto lines = ShgnLines(0, 1, 1, 0);
    const std::size_t block = lines.size();
    AppendMembers(lines, 1);
    AppendShgnTail(lines, "2.5e7,3.2,0.05");
    lines[c.line < 0 ? 5 : block + c.line] = c.text;
    testing::WriteLines(folder / "rc_shgn.csv", lines);
    ReportRecords r;
    const Status read = ReadShgnFile(folder.path(), r);
    ASSERT_FALSE(read) << c.name;
    EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
    EXPECT_NE(read.error().find("rc_shgn.csv line "), std::string::npos) << read.error();
  }
}

// The frame count is the last frame's index plus one: the largest index an
// int holds gives a count beyond the table, not a wrapped negative one.
TEST(ShgnFileTest, RefusesTheLargestLastFrameIndex) {
  RunTestFolder folder;
  auto lines = ShgnLines(0, 1, 1, std::numeric_limits<int>::max());
  AppendMembers(lines, 1);
  AppendShgnTail(lines, "2.5e7,3.2,0.05");
  testing::WriteLines(folder / "rc_shgn.csv", lines);
  ReportRecords r;
  const Status read = ReadShgnFile(folder.path(), r);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("the frame count 2147483648 is outside 0 to "), std::string::npos) << read.error();
  EXPECT_TRUE(r.ShgnMembers.empty());
}

TEST(DecimalExponentTest, CountsTheStepsIntoOneToTen) {
  const struct {
    double x;
    int n;
  } cases[] = {{2.5e7, 7}, {3.2, 0}, {1.0, 0}, {9.999, 0}, {10.0, 1}, {0.05, -2},
               {1e19, 19}, {1e25, 20}, {1e-25, -20}, {0.0, -20}, {-5.0, -20}};
  for (const auto& c : cases) EXPECT_EQ(DecimalExponent(c.x), c.n) << c.x;
}

TEST(BzhDataTest, IsNotReadAfterAMovingLoadPass) {
  RunTestFolder folder;
  testing::WriteLines(folder / "bzhdata.csv", {"0", "damaged"});
  ReportRecords r;
  ReportRunKeys keys;
  keys.PrintFlag = 2;
  ASSERT_TRUE(ReadBzhData(folder.path(), keys, r));
  EXPECT_FALSE(r.BzhData);
  keys.PrintFlag = 0;
  EXPECT_FALSE(ReadBzhData(folder.path(), keys, r));
}

TEST(BeamResultRecordsTest, OneFrameEachGridLineOfTheOtherDirection) {
  ReportRecords r;
  r.Conditions.GridLineCountA = 4;
  r.Conditions.GridLineCountB = 6;
  ReportRunKeys keys;
  keys.CalDirection = 1;
  CreateBeamResultRecords(keys, r);
  ASSERT_EQ(r.FrameResults.size(), 4u);
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(r.FrameMembersByPosition[0][f].size(), 6u);
    EXPECT_EQ(r.FrameMembersByPosition[1][f].size(), 5u);
  }
  keys.CalDirection = 0;
  CreateBeamResultRecords(keys, r);
  EXPECT_EQ(r.FrameResults.size(), 6u);
  EXPECT_EQ(r.FrameMembersByPosition[0][5].size(), 4u);
}

TEST(AreaPerMetreTest, CountsTheWholeBarsOfAMetre) {
  EXPECT_EQ(AreaPerMetre(250.0, 127.0), 508.0);
  EXPECT_EQ(AreaPerMetre(300.0, 127.0), 381.0);
  EXPECT_EQ(AreaPerMetre(200.0, 127.0), 635.0);
  EXPECT_EQ(AreaPerMetre(0.0, 127.0), 0.0);
  EXPECT_EQ(AreaPerMetre(-100.0, 127.0), 0.0);
}

// An extended-layout file of one frame with one support position (no
// span): the head, then the member's section block, stirrup line, load
// columns and combinations, then the passes of the design method.
std::vector<std::string> ExtendedFile(bool limitState, const std::string& diameters, const std::string& thirdPass,
                                      const std::string& beamLines = "1") {
  std::vector<std::string> l{"12", "300,800,0.06,1,1", "100,100,100,100,0", "700,700,100,100", "2,4,0,0", "2,4,0,0",
                             "13,13,127,127,200,200,90,90,2,2", "1,1,1,1,1,1,0,0,0,0", "1,1,1,1,1,1,0,0", beamLines,
                             "1,0", "1,0,1"};
  for (int s = 0; s < 2; ++s) {
    AppendLines(l, {"2", "4,0,0", diameters});
    if (limitState) AppendLines(l, {"0,0,0", "0,0,0", "0,0,0", "0,0,0,0", "0,0,0", "0,0,0,0,0"});
    else AppendLines(l, {"700,1548,0.007", "0.3,0.9"});
  }
  l.push_back("13,127");
  AppendLines(l, RepeatLine(15 + 7 * 15 + 4 * 11, "0,0,0,0"));
  if (!limitState) {
    for (int s = 0; s < 2; ++s) AppendLines(l, {"0,0", "100,200,5.5,150.5", "50,0.3,0"});
    return l;
  }
  for (int s = 0; s < 2; ++s) AppendLines(l, {"0,0", "1,2,3,0.45", "1,2,3,4,0.55", "1,0.65"});
  for (int s = 0; s < 2; ++s) AppendLines(l, {"1,2,0.1", thirdPass});
  for (int s = 0; s < 2; ++s) {
    AppendLines(l, RepeatLine(3, "1,2,3,4"));
    AppendLines(l, {"1,2,3", "0,1", "5,6", "1,2,3", "1,2,0.25,0.35", "1,2,3", "1,2,3", "0,0", "1,2", "1,0.45", "1,2",
               "1,0.15"});
  }
  return l;
}

Status ReadExtended(const fs::path& folder, bool limitState, ReportRecords& r) {
  ReportRunKeys keys;
  r.Conditions.LimitStateDesign = limitState ? 1 : 0;
  r.Conditions.GridLineCountA = 1;
  r.Conditions.GridLineCountB = 1;
  keys.DataName = "X";
  keys.PrintFlag = 2;
  keys.CalDesignMethod = limitState ? 1 : 0;
  return ReadBeamCheckResults(folder, keys, r);
}

TEST(ExtendedLayoutTest, AllowableStressTakesWholeBarSizesAndTheAreaPerMetre) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  testing::WriteLines(folder / "DATA" / "X.HTk", ExtendedFile(false, "22.5,19,0", ""));
  ReportRecords r;
  const Status read = ReadExtended(folder.path(), false, r);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0);
  EXPECT_EQ(r.BeamResultLayout, 12);
  const BeamMemberResult& m = r.FrameMembersByPosition[0][0][0];
  EXPECT_EQ(m.MemberValues[1], 22.0);
  EXPECT_EQ(m.MemberValues[4], 22.0);
  EXPECT_EQ(m.MemberValues[2], 19.0);
  EXPECT_EQ(m.MemberValues[14], 635.0);  // 5 bars of 127 mm² a metre
  EXPECT_EQ(m.MemberValues[21], 1548.0);
  EXPECT_EQ(m.Value(kMemberConcreteStress, 1), 5.5);
  EXPECT_EQ(m.Value(kMemberSteelStress, 0), 150.5);
  // The head's area stays as written.
  EXPECT_EQ(r.Conditions.ShearBar[0][3], 127.0);
  EXPECT_EQ(r.FrameResults[0].FrameHasResults, 1);
}

TEST(ExtendedLayoutTest, LimitStateStoresTheThirdPassShearInTheFirstLoadColumn) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  testing::WriteLines(folder / "DATA" / "X.HTg", ExtendedFile(true, "22.5,19,0", "10,7.5,20,30"));
  ReportRecords r;
  const Status read = ReadExtended(folder.path(), true, r);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0);
  const BeamMemberResult& m = r.FrameMembersByPosition[0][0][0];
  EXPECT_EQ(m.MemberValues[1], 22.5);
  EXPECT_EQ(m.MemberValues[14], 127.0);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(m.MemberValues[97 + s], 7.5);
    EXPECT_EQ(m.MemberValues[632 + s], 0.0);
    EXPECT_EQ(m.Value(kMemberBendCheckRatio, s), 0.45);
    EXPECT_EQ(m.Value(kMemberShearCheckRatio, s), 0.55);
    EXPECT_EQ(m.Value(kMemberWebCheckRatio, s), 0.65);
    EXPECT_EQ(m.Value(kMemberFatigueConcreteRatio, s), 0.35);
    EXPECT_EQ(m.Value(kMemberFatigueShearRatio, s), 0.45);
    EXPECT_EQ(m.Value(kMemberFatigueShearBarRatio, s), 0.15);
  }
  EXPECT_EQ(m.StateCounts[4], 1);
  EXPECT_EQ(m.MemberValues[908], 5.0);
}

// The required area of a side whose moment is beyond what the section can
// take has no root, and the file says "nan" there: it reads as no number
// (the chapter prints asterisks beside the ratio's N.G.). In any other item
// "nan" is refused as any text that is not a number.
TEST(ExtendedLayoutTest, ARequiredAreaWithoutARootReadsAsNoNumber) {
  const struct {
    const char* line;  // Md, Asreq, Mud, ratioM of the upper side
    const char* message;
  } cases[] = {
      {"18291.033,nan,8557.058,2.138", ""},
      {"18291.033, nan ,8557.058,2.138", ""},
      {"18291.033,nan,nan,2.138", "DATA/X.HTg line 197: item 3: \"nan\" is not one number"},
      {"nan,1,8557.058,2.138", "DATA/X.HTg line 197: item 1: \"nan\" is not one number"},
      {"18291.033,-nan,8557.058,2.138", "DATA/X.HTg line 197: item 2: \"-nan\" is not one number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = ExtendedFile(true, "22,19,0", "10,7.5,20,30");
    const auto at = std::find(lines.begin(), lines.end(), "1,2,3,0.45");
    ASSERT_NE(at, lines.end());
    ASSERT_EQ(at - lines.begin(), 196);
    *at = c.line;
    testing::WriteLines(folder / "DATA" / "X.HTg", lines);
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), true, r);
    if (*c.message != '\0') {
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error(), c.message);
      continue;
    }
    ASSERT_TRUE(read) << read.error();
    const BeamMemberResult& m = r.FrameMembersByPosition[0][0][0];
    EXPECT_TRUE(std::isnan(m.Value(kMemberSteelRequired, 0)));
    EXPECT_EQ(m.Value(kMemberBendCheckRatio, 0), 2.138);
    EXPECT_EQ(m.Value(kMemberSteelRequired, 1), 2.0);  // the lower side as written
  }
}

// A value of the beam check file that is not one number is refused naming
// the file, the line and the item, where atof would print it as 0.000 or as
// its leading digits. Line 7 holds the bar sizes, areas and spacings.
TEST(ExtendedLayoutTest, RefusesAnItemThatIsNotOneNumber) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"13,13,127,127,abc,200,90,90,2,2", "DATA/X.HTk line 7: item 5: \"abc\" is not one number"},
      {"13,13,127,127,,200,90,90,2,2", "DATA/X.HTk line 7: item 5: the field is empty where a number belongs"},
      {"13,13,127,127,12x,200,90,90,2,2", "DATA/X.HTk line 7: item 5: \"12x\" is not one number"},
      {"13,13,127,127,1e308,200,90,90,2,2",
       "DATA/X.HTk line 7: item 5: \"1e308\" is not a finite number of the size these files hold"},
      {"13,13,127,127,200,200,90,90,2", "DATA/X.HTk line 7: item 10: the field is empty where a number belongs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = ExtendedFile(false, "22,19,0", "");
    lines[6] = c.line;
    testing::WriteLines(folder / "DATA" / "X.HTk", lines);
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), false, r);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

// After the last item the layout gives a line, only blanks, commas or a
// comment may follow: text or an item too many is a line of another layout,
// refused naming the file, the line and the item. The width line carries two
// items the report does not print, and takes no third.
TEST(ExtendedLayoutTest, RefusesTextAfterTheLastItemOfALine) {
  const struct {
    std::size_t index;
    const char* line;
    const char* message;  // empty: the file reads
  } cases[] = {
      {6, "13,13,127,127,200,200,90,90,2,2,abc", "DATA/X.HTk line 7: item 11: \"abc\" follows the last item of the line"},
      {6, "13,13,127,127,200,200,90,90,2,2   7", "DATA/X.HTk line 7: item 11: \"7\" follows the last item of the line"},
      {4, "2,4,0,0,1", "DATA/X.HTk line 5: item 5: \"1\" follows the last item of the line"},
      {1, "300,800,0.06,1,1,9", "DATA/X.HTk line 2: item 6: \"9\" follows the last item of the line"},
      {6, "13,13,127,127,200,200,90,90,2,2   $ sizes and spacings", ""},
      {6, "13,13,127,127,200,200,90,90,2,2 , ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = ExtendedFile(false, "22,19,0", "");
    lines[c.index] = c.line;
    testing::WriteLines(folder / "DATA" / "X.HTk", lines);
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), false, r);
    if (*c.message == '\0') {
      EXPECT_TRUE(read) << read.error();
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

// The bar-layer count of either face (lines 5 and 6) is 0 to 3: the bar
// tables have three layer rows, and a count of -3 or 2147483647 would print
// another table than the frame analysis checked.
TEST(ExtendedLayoutTest, RefusesABarLayerCountOutsideZeroToThree) {
  const struct {
    std::size_t index;
    const char* line;
    const char* message;
  } cases[] = {
      {4, "-3,4,0,0", "DATA/X.HTk line 5: the number of bar layers -3 is outside 0 to 3"},
      {5, "4,4,0,0", "DATA/X.HTk line 6: the number of bar layers 4 is outside 0 to 3"},
      {4, "2147483647,4,0,0", "DATA/X.HTk line 5: the number of bar layers 2147483647 is outside 0 to 3"},
      {4, "2.5,4,0,0", "DATA/X.HTk line 5: item 1: \"2.5\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = ExtendedFile(false, "22,19,0", "");
    lines[c.index] = c.line;
    testing::WriteLines(folder / "DATA" / "X.HTk", lines);
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), false, r);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

TEST(ExtendedLayoutTest, RefusesABeamLineCountOtherThanTheGridsAnOverflowAndALayoutAboveNineAfterANormalRun) {
  {
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    testing::WriteLines(folder / "DATA" / "X.HTk", ExtendedFile(false, "22,19,0", "", "2"));
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), false, r);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("DATA/X.HTk line 10: the file holds 2 beam lines"), std::string::npos) << read.error();
  }
  {
    // A spacing so small that the bars of a metre overflow.
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = ExtendedFile(false, "22,19,0", "");
    lines[6] = "13,13,127,127,1e-300,200,90,90,2,2";
    *std::find(lines.begin(), lines.end(), "13,127") = "13,1e10";
    testing::WriteLines(folder / "DATA" / "X.HTk", lines);
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), false, r);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("the stirrup area per metre computed from this line is not a finite number"),
              std::string::npos)
        << read.error();
  }
  {
    RunTestFolder folder;
    testing::WriteLines(folder / "hbz_data.csv", ExtendedFile(false, "22,19,0", ""));
    ReportRecords r;
    ReportRunKeys keys;
    const Status read = ReadBeamCheckResults(folder.path(), keys, r);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("hbz_data.csv line 1: layout 12"), std::string::npos) << read.error();
  }
}

// A base-layout DATA file (number 9) of one frame with one support
// position; `stirrups` is the support stirrup diameter of the head.
std::vector<std::string> BaseFile(bool limitState, const std::string& stirrups, int fatigueRows = 1) {
  std::vector<std::string> l{"9", "300,800,0.06", "100,100,100,100,0", "700,700,100,100", "2,4,0,0", "2,4,0,0",
                             stirrups + ",13,127,127,250,300,90,90,2,2", "1,1,1,1,1,1,0,0,0,0", "1,1,1,1,1,1,0,0", "1",
                             "1"};
  for (int s = 0; s < 2; ++s) {
    if (limitState) {
      AppendLines(l, {"22,19,0", "1,2,3", "700,1548,0.007", "0.1,0.2,0.3", "150,151", "0.3,0.9,50,0.2", "1,2,3",
                 "1,2,3,4,5"});
    } else {
      AppendLines(l, {"22,19,0", "700,1548,0.007", "0.3,0.9"});
    }
  }
  l.push_back("1,0,1");
  AppendLines(l, RepeatLine(164, "1,1,1,1"));
  if (!limitState) {
    for (int s = 0; s < 2; ++s) AppendLines(l, {"0,0", "100,200,5.5,150.5", "50,0.3,0"});
    return l;
  }
  for (int s = 0; s < 2; ++s) AppendLines(l, {"0,0", "1,2,3,0.45", "1,2,3,4,0.55", "1,0.65"});
  for (int s = 0; s < 2; ++s) AppendLines(l, {"1,2,0.1", "10,7.5,20,30"});
  for (int s = 0; s < 2; ++s) {
    AppendLines(l, RepeatLine(3, "1,2,3,4"));
    AppendLines(l, {"1,2,3", "0," + std::to_string(fatigueRows)});
    AppendLines(l, RepeatLine(fatigueRows, "5,6"));
    AppendLines(l, {"1,2,3", "1,2,0.25,0.35", "1,2,3", "1,2,3", "0,0", "1,2", "1,0.45"});
    if (stirrups != "0") AppendLines(l, {"1,2", "1,0.15"});
  }
  return l;
}

TEST(BaseLayoutTest, ReadsTheFrameSectionDataAndTheStirrupLinesOnlyWithStirrups) {
  for (const char* stirrups : {"13", "0"}) {
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    testing::WriteLines(folder / "DATA" / "X.HTg", BaseFile(true, stirrups));
    ReportRecords r;
    const Status read = ReadExtended(folder.path(), true, r);
    ASSERT_TRUE(read) << stirrups << ": " << read.error();
    EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0) << stirrups;
    EXPECT_EQ(r.BeamResultLayout, 9);
    const BeamFrameResult& frame = r.FrameResults[0];
    EXPECT_EQ(frame.FrameValues[2], 22.0);
    EXPECT_EQ(frame.FrameValues[17], 1548.0);  // As of the lower side
    EXPECT_EQ(frame.FrameValues[32], 150.0);   // Vsd of the lower side
    EXPECT_EQ(frame.FrameValues[41], 0.2);     // Wlim of the lower side
    EXPECT_EQ(frame.FrameValues[61], 5.0);
    const BeamMemberResult& m = r.FrameMembersByPosition[0][0][0];
    EXPECT_EQ(m.MemberValues[632], 7.5);  // the base layout keeps its own index
    EXPECT_EQ(m.Value(kMemberBendCheckRatio, 1), 0.45);
    EXPECT_EQ(m.Value(kMemberFatigueShearRatio, 1), 0.45);
    EXPECT_EQ(m.Value(kMemberFatigueShearBarRatio, 1), std::string(stirrups) == "0" ? 0.0 : 0.15);
    EXPECT_EQ(r.Conditions.ShearBar[0][3], 127.0);  // limit state: the area as written
  }
}

TEST(BaseLayoutTest, AllowableStressTakesTheStirrupAreaPerMetre) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  testing::WriteLines(folder / "DATA" / "X.HTk", BaseFile(false, "13"));
  ReportRecords r;
  const Status read = ReadExtended(folder.path(), false, r);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(r.FileEnds.at(0).unreadLines, 0);
  EXPECT_EQ(r.Conditions.ShearBar[0][3], 508.0);  // spacing 250
  EXPECT_EQ(r.Conditions.ShearBar[1][3], 381.0);  // spacing 300
  EXPECT_EQ(r.FrameResults[0].FrameValues[22], 0.9);
  EXPECT_EQ(r.FrameMembersByPosition[0][0][0].Value(kMemberSteelStress, 1), 150.5);
}

// The codes of the load cases that govern bending and shear are 0 to 6: a
// code of -3 selects no factors, and the lines that print them would be
// left out of the report.
TEST(BaseLayoutTest, RefusesALoadCaseCodeOutsideItsList) {
  for (const bool limitState : {false, true}) {
    for (const auto& [codes, message] :
         {std::pair{"-3,0", "item 1: the load-case code -3 is outside 0 to 6"},
          std::pair{"0,7", "item 2: the load-case code 7 is outside 0 to 6"}}) {
      SCOPED_TRACE(codes);
      RunTestFolder folder;
      fs::create_directories(folder / "DATA");
      auto lines = BaseFile(limitState, "13");
      const auto head = std::find(lines.begin(), lines.end(), "1,0,1");
      const auto first = std::find(head, lines.end(), "0,0");
      ASSERT_NE(first, lines.end());
      *first = codes;
      const std::string name = limitState ? "X.HTg" : "X.HTk";
      testing::WriteLines(folder / "DATA" / name, lines);
      ReportRecords r;
      const Status read = ReadExtended(folder.path(), limitState, r);
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error(), "DATA/" + name + " line " + std::to_string(first - lines.begin() + 1) + ": " + message);
    }
  }
}

TEST(BaseLayoutTest, RefusesASixthFatigueRow) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  testing::WriteLines(folder / "DATA" / "X.HTg", BaseFile(true, "13", 6));
  ReportRecords r;
  const Status read = ReadExtended(folder.path(), true, r);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("the fatigue row count 6 is outside 0 to 5"), std::string::npos) << read.error();
}

}  // namespace
}  // namespace dravik::mirolet

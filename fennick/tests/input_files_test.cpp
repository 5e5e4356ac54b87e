// Reading of CAL_FLG, the four influence tables and TK_data.csv.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fennick/effect_control_files.h"
#include "fennick/influence_ordinates.h"
#include "fennick/influence_tables.h"
#include "fennick/vehicle_file.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

using testing::CopyFixture;
using testing::TempFolder;
using testing::ReadBytes;
using testing::WriteBytes;

TEST(CalcFlags, ReadsNameAndFlagsAndSkipsCommentLines) {
  TempFolder dir;
  WriteBytes(dir.path() / "CAL_FLG",
             "          1\r\n$ comment\r\nMY DATA 1\r\n          1          0\r\n         12\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadEffectCalcFlags(dir.path(), doc));
  EXPECT_EQ(doc.DataName, "MY DATA 1");  // no CR, blanks kept
  EXPECT_EQ(doc.CalFlagDirection, 1);
  EXPECT_EQ(doc.CalFlagDesignMethod, 0);
  EXPECT_EQ(doc.SelectedBeamLine, 12);
}

TEST(CalcFlags, DataNameCarriesNoCarriageReturn) {
  TempFolder dir;
  WriteBytes(dir.path() / "CAL_FLG", "          1\r\nNAME\r\r\n 0 0\r\n 1\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadEffectCalcFlags(dir.path(), doc));
  EXPECT_EQ(doc.DataName, "NAME");
}

// The data name is text: words that read like numbers the files cannot hold
// are part of it, not damage.
TEST(CalcFlags, DataNameMayLookLikeNumbers) {
  TempFolder dir;
  WriteBytes(dir.path() / "CAL_FLG", "          1\r\ninf nan 1e308\r\n 0 0\r\n 1\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadEffectCalcFlags(dir.path(), doc));
  EXPECT_EQ(doc.DataName, "inf nan 1e308");
  WriteBytes(dir.path() / "CAL_FLG", "          1\r\nNAME\r\n 0 inf\r\n 1\r\n");
  const Status damaged = ReadEffectCalcFlags(dir.path(), doc);
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error(), "CAL_FLG line 3 field 2: \"inf\" is not one number");
}

TEST(CalcFlags, CutsLongDataNameTo143Bytes) {
  TempFolder dir;
  const std::string name(200, 'N');
  WriteBytes(dir.path() / "CAL_FLG", "          1\r\n" + name + "\r\n 0 0\r\n 1\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadEffectCalcFlags(dir.path(), doc));
  EXPECT_EQ(doc.DataName, std::string(143, 'N'));
}

TEST(CalcFlags, ShortOrMissingFileFails) {
  TempFolder dir;
  CEffectDoc doc;
  EXPECT_FALSE(ReadEffectCalcFlags(dir.path(), doc));
  WriteBytes(dir.path() / "CAL_FLG", "          1\r\nNAME\r\n          0          1\r\n");
  EXPECT_FALSE(ReadEffectCalcFlags(dir.path(), doc));
}

// Each code of CAL_FLG within its list, the message naming file, line and
// field: a direction of -3 would name another beam check file.
TEST(CalcFlags, CodesOutsideTheirListsAreRefused) {
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"          7\r\nJOB\r\n          0          0\r\n          0\r\n",
       "CAL_FLG line 1 field 1: the run status 7 is outside 0 to 1"},
      {"2147483647\r\nJOB\r\n          0          0\r\n          0\r\n",
       "CAL_FLG line 1 field 1: the run status 2147483647 is outside 0 to 1"},
      {"          0\r\nJOB\r\n         -3          0\r\n          0\r\n",
       "CAL_FLG line 3 field 1: the direction flag -3 is outside 0 to 1"},
      {"          0\r\nJOB\r\n          0          2\r\n          0\r\n",
       "CAL_FLG line 3 field 2: the design-method flag 2 is outside 0 to 1"},
      {"          0\r\nJOB\r\n          0          0\r\n         -1\r\n",
       "CAL_FLG line 4 field 1: the selected beam line -1 is outside 0 to 32767"},
      {"          0\r\nJOB\r\n          0        0.5\r\n          0\r\n",
       "CAL_FLG line 3 field 2: \"0.5\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder dir;
    WriteBytes(dir.path() / "CAL_FLG", c.bytes);
    CEffectDoc doc;
    const Status read = ReadEffectCalcFlags(dir.path(), doc);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

// A line repeated in an influence table moves the lines after it: the last
// one is then left over after the blocks the counts name.
TEST(InfluenceTables, ALineAfterTheCountedBlocksIsRefused) {
  for (const char* name : {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv"}) {
    SCOPED_TRACE(name);
    TempFolder dir;
    CopyFixture("single_axle", dir.path());
    const std::string table = ReadBytes(dir.path() / name);
    const std::size_t lastLine = table.rfind("\r\n", table.size() - 3) + 2;
    const std::string last = table.substr(lastLine);
    WriteBytes(dir.path() / name, table + last);
    const int lines = static_cast<int>(std::count(table.begin(), table.end(), '\n')) + 1;
    CEffectDoc doc;
    const Status read = ReadInfluenceLines(dir.path(), doc);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), std::string(name) + " line " + std::to_string(lines) + ": \"" +
                                last.substr(0, last.size() - 2) + "\" follows the last record the file's counts hold");
  }
}

TEST(InfluenceTables, ReadsPointsJumpsAndPairs) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  CEffectDoc doc;
  ASSERT_TRUE(ReadInfluenceLines(dir.path(), doc));
  EXPECT_EQ(doc.SupportLineCount, 2);
  EXPECT_EQ(doc.SpanLineCount, 1);
  EXPECT_EQ(doc.CheckingPointCount, 3);
  ASSERT_EQ(doc.Points.size(), 3u);
  ASSERT_EQ(doc.Segments.size(), 2u);
  EXPECT_EQ(doc.WholeLine.Start, 0.0);
  EXPECT_EQ(doc.WholeLine.End, 10.0);
  EXPECT_EQ(doc.Points[1].MomentCJ[1], 0.5);
  EXPECT_EQ(doc.Points[1].MomentFB[1], 0.25);
  EXPECT_EQ(doc.Points[2].MomentCJ[2], -1.0);
  // Line 0 jumps at point 1: first value in ShearCJ, second in ShearJumpCJ,
  // marked with line index + 1.
  EXPECT_EQ(doc.Points[1].ShearCJ[0], -0.5);
  EXPECT_EQ(doc.Points[1].ShearJumpCJ[0], 0.5);
  EXPECT_EQ(doc.Points[1].JumpMarkCJ[0], 1);
  EXPECT_EQ(doc.Points[1].JumpMarkFB[0], 1);
  EXPECT_EQ(doc.Points[0].JumpMarkCJ[0], 0);
  // Line 1 jumps at its point too, by 0: marked with 2.
  EXPECT_EQ(doc.Points[1].JumpMarkCJ[1], 2);
  EXPECT_EQ(doc.Points[0].JumpMarkCJ[1], 0);
  EXPECT_EQ(doc.Points[2].JumpMarkCJ[1], 0);
  EXPECT_EQ(doc.Points[2].ShearCJ[0], 0.0);
}

TEST(InfluenceTables, JumpValueFollowsTheSign) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  CEffectDoc doc;
  ASSERT_TRUE(ReadInfluenceLines(dir.path(), doc));
  const InfluenceLine positive(doc, true, ForceKind::Shear, 0, 0, false);
  const InfluenceLine negative(doc, true, ForceKind::Shear, 0, 1, false);
  // On the jump itself the value of the sign searched for.
  EXPECT_EQ(positive.At(5.0), 0.5);
  EXPECT_EQ(negative.At(5.0), -0.5);
  // Beside it the line of its own side, whatever the sign: 0 to −0.5
  // before the jump, +0.5 to 0 after it.
  for (const InfluenceLine* line : {&positive, &negative}) {
    EXPECT_EQ(line->At(2.5), -0.25);
    EXPECT_EQ(line->At(7.5), 0.25);
    EXPECT_DOUBLE_EQ(line->At(4.999), -0.4999);
  }
  // A position on the shared point belongs to the earlier segment.
  EXPECT_EQ(positive.SegmentAt(5.0), 0);
  EXPECT_EQ(positive.SegmentAt(10.0), 1);
  EXPECT_EQ(positive.SegmentAt(10.001), -1);
  EXPECT_EQ(positive.SegmentAt(-0.001), -1);
}

// A support at the last load point: torvane writes the second value of the
// jump after that point, so the line that closes the block belongs to it and
// the next block starts one line later.
TEST(InfluenceTables, JumpAtTheLastLoadPointClosesTheBlock) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  for (const char* name : {"cj_mmm.csv", "fb_mmm.csv"}) {
    std::string moments = ReadBytes(dir.path() / name);
    for (int k = 0; k < 2; ++k) moments.replace(moments.find("5.000,3,1"), 9, "10.000,3,1");
    WriteBytes(dir.path() / name, moments);
  }
  const char* shear =
      "2\r\n10.000,4,1\r\n0.000,0.000\r\n5.000,0.000\r\n10.000,-1.000\r\n10.000,0.000\r\n"
      "10.000,4,1\r\n0.000,0.100\r\n5.000,0.200\r\n10.000,0.300\r\n10.000,1.300\r\n"
      "1\r\n5.000,4,0\r\n0.000,0.000\r\n5.000,-0.500\r\n5.000,0.500\r\n10.000,0.250\r\n";
  WriteBytes(dir.path() / "cj_sss.csv", shear);
  WriteBytes(dir.path() / "fb_sss.csv", shear);
  CEffectDoc doc;
  ASSERT_TRUE(ReadInfluenceLines(dir.path(), doc));
  for (const CInfluencePoint& p : doc.Points) ASSERT_EQ(p.ShearCJ.size(), 3u);
  // Left of the support: −1 up to the support, 0 after the load has passed it.
  EXPECT_EQ(doc.Points[2].ShearCJ[0], -1.0);
  EXPECT_EQ(doc.Points[2].ShearJumpCJ[0], 0.0);
  EXPECT_EQ(doc.Points[2].JumpMarkCJ[0], 1);
  // Right of it: the jump of +1 at the last point.
  EXPECT_EQ(doc.Points[1].ShearCJ[1], 0.2);
  EXPECT_EQ(doc.Points[2].ShearCJ[1], 0.3);
  EXPECT_EQ(doc.Points[2].ShearJumpFB[1], 1.3);
  EXPECT_EQ(doc.Points[2].JumpMarkFB[1], 2);
  // The span line after them is read from its own lines.
  EXPECT_EQ(doc.Points[1].ShearCJ[2], -0.5);
  EXPECT_EQ(doc.Points[1].ShearJumpCJ[2], 0.5);
  EXPECT_EQ(doc.Points[1].JumpMarkCJ[2], 3);
  EXPECT_EQ(doc.Points[2].ShearCJ[2], 0.25);
  EXPECT_EQ(doc.Points[2].JumpMarkCJ[2], 0);
}

TEST(InfluenceTables, OffTheLineZeroOrLastSegmentExtended) {
  CEffectDoc doc = testing::MakeDoc({0.0, 5.0, 10.0}, 1);
  testing::SetMoment(doc, 0, {0.0, 1.0, 0.5});
  const InfluenceLine extended(doc, false, ForceKind::Moment, 0, 0, false);
  const InfluenceLine zero(doc, false, ForceKind::Moment, 0, 0, true);
  EXPECT_DOUBLE_EQ(extended.At(12.0), 0.3);  // 1 − 0.5·7/5
  EXPECT_EQ(extended.At(-5.0), 2.0);  // the last segment also serves before the start
  EXPECT_EQ(zero.At(12.0), 0.0);
}

TEST(InfluenceTables, TablePairRule) {
  CEffectDoc doc;
  CEffectVehicle crane;
  crane.Series = 3;
  CEffectVehicle truck;
  doc.InfluenceSettlement = 0;
  doc.CraneInfluenceOption = 0;
  EXPECT_TRUE(UsesSettlementTables(doc, crane));
  EXPECT_FALSE(UsesSettlementTables(doc, truck));
  doc.CraneInfluenceOption = 1;
  EXPECT_FALSE(UsesSettlementTables(doc, crane));
  doc.InfluenceSettlement = 2;
  EXPECT_TRUE(UsesSettlementTables(doc, crane));
  EXPECT_TRUE(UsesSettlementTables(doc, truck));
}

// Each damaged copy of a table is refused naming the file, the line and the
// field, instead of reading another line's rows or another position's
// ordinate: the tables of the single-axle pier with one line added, left
// out, repeated or changed.
struct DamagedTable {
  const char* name;
  const char* file;
  std::function<void(std::vector<std::string>&)> edit;
  const char* message;
};

std::function<void(std::vector<std::string>&)> SetLine(std::size_t line, std::string text) {
  return [line, text](std::vector<std::string>& l) { l.at(line - 1) = text; };
}
std::function<void(std::vector<std::string>&)> InsertLine(std::size_t line, std::string text) {
  return [line, text](std::vector<std::string>& l) { l.insert(l.begin() + static_cast<long>(line) - 1, text); };
}

std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::string BytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class DamagedInfluenceTable : public ::testing::TestWithParam<DamagedTable> {};

TEST_P(DamagedInfluenceTable, IsRefusedNamingLineAndField) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  std::vector<std::string> lines = LinesOf(ReadBytes(dir.path() / GetParam().file));
  GetParam().edit(lines);
  WriteBytes(dir.path() / GetParam().file, BytesOf(lines));
  CEffectDoc doc;
  const Status read = ReadInfluenceLines(dir.path(), doc);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), GetParam().message);
  EXPECT_TRUE(doc.Points.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInfluenceTable,
    ::testing::Values(
        // A row added after the jump, its count left: read by the jump
        // alone it gave another ordinate at 10 m.
        DamagedTable{"ARowAddedAfterTheJump", "cj_sss.csv", InsertLine(6, "5.000,9.999"),
                     "cj_sss.csv line 6 field 1: the load position 5 where load point 3 lies at 10"},
        DamagedTable{"ARowRepeated", "fb_sss.csv", InsertLine(4, "0.000,0.000"),
                     "fb_sss.csv line 4 field 1: the load position 0 where load point 2 lies at 5"},
        DamagedTable{"APositionMoved", "cj_sss.csv", SetLine(9, "5.300,0.000"),
                     "cj_sss.csv line 9 field 1: the load position 5.3 where load point 2 lies at 5"},
        DamagedTable{"TheJumpLeftOut", "cj_sss.csv", [](std::vector<std::string>& l) { l.erase(l.begin() + 4); },
                     "cj_sss.csv line 5 field 1: the load position 10 where the jump at load point 2 repeats 5"},
        DamagedTable{"AShearCountWithoutTheJump", "cj_sss.csv", SetLine(2, "5.000,3,1"),
                     "cj_sss.csv line 2 field 2: the row count 3 where the 3 load points and the jump take 4"},
        DamagedTable{"AShearLineAtAnotherPoint", "fb_sss.csv", SetLine(13, "0.000,4,0"),
                     "fb_sss.csv line 13 field 1: the point 0 of the line where cj_mmm.csv has its line at 5"},
        DamagedTable{"AMomentLineAtNoLoadPoint", "cj_mmm.csv", SetLine(6, "7.000,3,1"),
                     "cj_mmm.csv line 6 field 1: the point 7 of the line is none of the load points"},
        DamagedTable{"AMomentPositionMoved", "fb_mmm.csv", SetLine(4, "4.000,1.000"),
                     "fb_mmm.csv line 4 field 1: the load position 4 where load point 2 lies at 5"},
        DamagedTable{"ARowOfALoadPointMore", "cj_mmm.csv", InsertLine(9, "12.000,0.500"),
                     "cj_mmm.csv line 9 field 1: the load position 12 where load point 3 lies at 10"},
        // Read a row a load point, its last row would head the next line.
        DamagedTable{"ALineWithALoadPointMore", "cj_mmm.csv",
                     [](std::vector<std::string>& l) {
                       l.at(5) = "5.000,4,1";
                       l.insert(l.begin() + 9, "12.000,0.500");
                     },
                     "cj_mmm.csv line 6 field 2: the row count 4 where the 3 load points take 3"},
        DamagedTable{"ALineCountedWithALoadPointMore", "cj_mmm.csv", SetLine(6, "5.000,4,1"),
                     "cj_mmm.csv line 6 field 2: the row count 4 where the 3 load points take 3"},
        DamagedTable{"OtherSpanCount", "fb_sss.csv", SetLine(12, "2"),
                     "fb_sss.csv line 12 field 1: the number of span lines 2 where cj_mmm.csv has 1"},
        DamagedTable{"OddSupportCount", "cj_mmm.csv", SetLine(1, "3"),
                     "cj_mmm.csv line 1 field 1: the number of support-side lines 3 is not two for each support"},
        DamagedTable{"NoSupportLine", "cj_mmm.csv", SetLine(1, "0"),
                     "cj_mmm.csv line 1 field 1: the number of support-side lines 0 is not two for each support"},
        DamagedTable{"OneLoadPoint", "cj_mmm.csv",
                     [](std::vector<std::string>& l) {
                       l = {"2", "0.000,1,1", "0.000,1.000", "0.000,1,1", "0.000,1.000", "0"};
                     },
                     "cj_mmm.csv line 2 field 2: the row count 1 where a line has at least 2 load points"},
        DamagedTable{"ALoadPointBeyondAnyBeamLine", "cj_mmm.csv", SetLine(5, "2e6,1.000"),
                     "cj_mmm.csv line 5 field 1: the load position 2e+06 is beyond any beam line"},
        DamagedTable{"PileHeadMarkTwo", "cj_sss.csv", SetLine(7, "5.000,4,2"),
                     "cj_sss.csv line 7 field 3: the pile-head mark 2 is outside 0 to 1"},
        DamagedTable{"CutShort", "cj_mmm.csv", [](std::vector<std::string>& l) { l.resize(4); },
                     "cj_mmm.csv: ends before data line 5"},
        DamagedTable{"PositionNotANumber", "cj_mmm.csv", SetLine(4, "inf,1"),
                     "cj_mmm.csv line 4 field 1: \"inf\" is not one number"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(InfluenceTables, MissingTableFails) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  std::filesystem::remove(dir.path() / "fb_sss.csv");
  CEffectDoc doc;
  EXPECT_FALSE(ReadInfluenceLines(dir.path(), doc));
}

TEST(VehicleFile, ReadsOptionsVehiclesAndReversedLines) {
  TempFolder dir;
  WriteBytes(dir.path() / "TK_data.csv",
             "2,1,0,1,0\r\n"
             "3,1,'GANTRY CRANE'\r\n5.000,8.000,150.000,100.000\r\n2\r\n0.500,50.000\r\n4.000,100.000\r\n0\r\n"
             "0,0,TRUCK A,B\r\n2.500,12.000,0.000,250.000\r\n1\r\n0.000,10.000\r\n3\r\n0.000,30.000\r\n4.000,"
             "110.000\r\n8.000,110.000\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadVehicleFile(dir.path(), doc));
  EXPECT_EQ(doc.InfluenceLinePattern, 1);
  EXPECT_EQ(doc.InfluenceSettlement, 0);
  EXPECT_EQ(doc.MovingLoadPattern, 1);
  EXPECT_EQ(doc.CraneInfluenceOption, 0);
  ASSERT_EQ(doc.Vehicles.size(), 2u);
  const CEffectVehicle& crane = doc.Vehicles[0];
  EXPECT_EQ(crane.Series, 3);
  EXPECT_EQ(crane.Condition, 1);
  EXPECT_EQ(crane.Name, "'GANTRY CRANE'");  // quoted: keeps quotes and blank
  EXPECT_EQ(crane.WidthExtent, 5.0);
  EXPECT_EQ(crane.ExtraValue, 150.0);
  EXPECT_EQ(crane.RatedLoad, 100.0);
  // Extent 5 with 0.5/50 and 4.0/100 reversed: 1.0/100 and 4.5/50.
  const CLoadPlacement& reversed = crane.LoadLines[2];
  ASSERT_EQ(reversed.AxleCount, 2);
  EXPECT_EQ(reversed.Ordinates[0], 1.0);
  EXPECT_EQ(reversed.Products[0], 100.0);
  EXPECT_EQ(reversed.Ordinates[1], 4.5);
  EXPECT_EQ(reversed.Products[1], 50.0);
  EXPECT_EQ(crane.LoadLines[1].AxleCount, 0);
  EXPECT_EQ(crane.LoadLines[3].AxleCount, 0);
  const CEffectVehicle& truck = doc.Vehicles[1];
  EXPECT_EQ(truck.Name, "TRUCK");  // cut at the blank
  EXPECT_EQ(truck.LoadLines[3].Ordinates[0], 4.0);
  EXPECT_EQ(truck.LoadLines[3].Products[2], 30.0);
}

TEST(VehicleFile, CutsLongNameTo127Bytes) {
  TempFolder dir;
  WriteBytes(dir.path() / "TK_data.csv",
             "1,0,0,0,0\r\n0,0," + std::string(200, 'X') + "\r\n1,1,0,0\r\n0\r\n0\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadVehicleFile(dir.path(), doc));
  EXPECT_EQ(doc.Vehicles[0].Name.size(), 127u);
}

TEST(VehicleFile, NoVehicles) {
  TempFolder dir;
  WriteBytes(dir.path() / "TK_data.csv", "0,2,1,0,1\r\n");
  CEffectDoc doc;
  ASSERT_TRUE(ReadVehicleFile(dir.path(), doc));
  EXPECT_TRUE(doc.Vehicles.empty());
  EXPECT_EQ(doc.InfluenceLinePattern, 2);
}

TEST(VehicleFile, DamagedFileFails) {
  TempFolder dir;
  CEffectDoc doc;
  WriteBytes(dir.path() / "TK_data.csv", "1,0,0,0,0\r\n0,0,V\r\n1,1,0,0\r\n21\r\n");
  EXPECT_FALSE(ReadVehicleFile(dir.path(), doc));
  WriteBytes(dir.path() / "TK_data.csv", "1,0,0,0,0\r\n0,0,V\r\n1,1,0,0\r\n2\r\n0.000,10.000\r\n");
  EXPECT_FALSE(ReadVehicleFile(dir.path(), doc));
  // An extent no vehicle has: damage, not a length to search along.
  WriteBytes(dir.path() / "TK_data.csv", "1,0,0,0,0\r\n0,0,V\r\n2e9,1,0,0\r\n0\r\n0\r\n");
  EXPECT_FALSE(ReadVehicleFile(dir.path(), doc));
}

// Every field of TK_data.csv is one number inside its list, and nothing
// follows a line's last field: an axle load of "12x" is not 12, "abc" not 0,
// a series of 7 is no crane. The reader names file, line and field.
TEST(VehicleFile, RefusesWhatTheBuilderNeverWrites) {
  const std::string head = "1,0,0,0,1\r\n";
  const std::string vehicle = "0,0,SINGLE\r\n2.000,2.000,10.000,10.000\r\n";
  const std::string lines = "1\r\n0.000,10.000\r\n1\r\n0.000,10.000\r\n";
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"letters", head + vehicle + "1\r\n0.000,abc\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 5 field 2: \"abc\" is not one number"},
      {"trailing letter", head + vehicle + "1\r\n0.000,12x\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 5 field 2: \"12x\" is not one number"},
      {"empty", head + vehicle + "1\r\n0.000,\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 5 field 2: the field is empty where a number belongs"},
      {"text after the last field", head + vehicle + "1\r\n0.000,10.000   abc\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 5 field 3: \"abc\" follows the last field of the line"},
      {"a value too many", head + "0,0,SINGLE\r\n2.000,2.000,10.000,10.000,5.000\r\n" + lines,
       "TK_data.csv line 3 field 5: \"5.000\" follows the last field of the line"},
      {"text after the last line", head + vehicle + "1\r\n0.000,10.000\r\n1\r\n0.000,10.000 x\r\n",
       "TK_data.csv line 7 field 3: \"x\" follows the last field of the line"},
      {"count with a fraction", head + vehicle + "1.5\r\n0.000,10.000\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 4 field 1: \"1.5\" is not a whole number"},
      {"axle count above 20", head + vehicle + "21\r\n", "axle count outside 0 to 20"},
      {"negative axle count", head + vehicle + "-3\r\n", "axle count outside 0 to 20"},
      {"negative vehicle count", "-3,0,0,0,1\r\n", "number of vehicles outside 0 to 32767"},
      {"pattern code", "1,3,0,0,1\r\n" + vehicle + lines, "influence-line pattern outside 0 to 2"},
      {"settlement switch", "1,0,-3,0,1\r\n" + vehicle + lines, "settlement switch outside 0 to 1"},
      {"moving-load pattern", "1,0,0,7,1\r\n" + vehicle + lines, "moving-load pattern outside 0 to 1"},
      {"crane option", "1,0,0,0,2\r\n" + vehicle + lines, "crane influence option outside 0 to 1"},
      {"series", head + "7,0,SINGLE\r\n2.000,2.000,10.000,10.000\r\n" + lines, "vehicle series outside 0 to 3"},
      {"condition", head + "0,-3,SINGLE\r\n2.000,2.000,10.000,10.000\r\n" + lines,
       "vehicle condition outside 0 to 1"},
      // The next line's count "1" is read as the second axle, without its load.
      {"fewer axle lines than counted", head + vehicle + "2\r\n0.000,10.000\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 6 field 2: the field is empty where a number belongs"},
      // An axle line repeated: the counts then leave the vehicle's last axle
      // unread, or read an axle line as the next count.
      {"last axle line repeated",
       head + vehicle + "1\r\n0.000,10.000\r\n2\r\n0.000,10.000\r\n0.000,10.000\r\n4.000,196.000\r\n",
       "TK_data.csv line 9: \"4.000,196.000\" follows the last record the file's counts hold"},
      {"first axle line repeated",
       head + vehicle + "2\r\n0.000,10.000\r\n0.000,10.000\r\n4.000,196.000\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 7 field 2: \"196.000\" follows the last field of the line"},
      {"vehicle lines repeated", head + vehicle + lines + vehicle + lines,
       "TK_data.csv line 8: \"0,0,SINGLE\" follows the last record the file's counts hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    WriteBytes(dir.path() / "TK_data.csv", c.bytes);
    CEffectDoc doc;
    const Status read = ReadVehicleFile(dir.path(), doc);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.message), std::string::npos) << read.error();
  }
  // The same lines as the builder writes them read.
  TempFolder dir;
  WriteBytes(dir.path() / "TK_data.csv", head + vehicle + lines);
  CEffectDoc doc;
  ASSERT_TRUE(ReadVehicleFile(dir.path(), doc));
  EXPECT_EQ(doc.Vehicles.at(0).LoadLines[0].Products[0], 10.0);
}

// The builder writes a load line's axles in ascending position; a line
// whose axles go back (TWO_SHORT: 0.006 then 0.001) would be searched as a
// vehicle that does not exist, so it is refused at the axle that goes back,
// in either load line. Axles that share a position are in order.
TEST(VehicleFile, RefusesAxlesOutOfAscendingPosition) {
  const std::string head = "1,0,0,0,1\r\n0,0,TWO_SHORT\r\n0.010,0.010,8.000,8.000\r\n";
  const struct {
    const char* what;
    std::string lines;
    const char* message;  // empty: the file reads
  } cases[] = {
      {"line 0 goes back", "2\r\n0.006,3.0\r\n0.001,5.0\r\n0\r\n",
       "TK_data.csv line 6 field 1: the axle position 0.001 lies before the 0.006 of the axle above it: the "
       "axles of a load line stand in ascending position"},
      {"line 1 goes back at its third axle", "0\r\n3\r\n0.000,1.0\r\n0.008,2.0\r\n0.007,5.0\r\n",
       "TK_data.csv line 8 field 1: the axle position 0.007 lies before the 0.008 of the axle above it"},
      {"a position with more digits", "2\r\n0.0065,3.0\r\n0.0064,5.0\r\n0\r\n",
       "TK_data.csv line 6 field 1: the axle position 0.0064000000000000003 lies before the "
       "0.0064999999999999997 of the axle above it"},
      {"ascending", "2\r\n0.001,5.0\r\n0.006,3.0\r\n0\r\n", ""},
      {"two axles at one position", "0\r\n2\r\n0.004,5.0\r\n0.004,3.0\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    WriteBytes(dir.path() / "TK_data.csv", head + c.lines);
    CEffectDoc doc;
    const Status read = ReadVehicleFile(dir.path(), doc);
    if (*c.message == '\0') {
      EXPECT_TRUE(read) << read.error();
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().rfind(c.message, 0), 0u) << read.error();
  }
}

// The header of a block holds the position, the count and the pile-head
// mark; the reader takes all three, so a fourth value is damage.
TEST(InfluenceTables, TextAfterTheLastFieldIsNamed) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  const std::string table = ReadBytes(dir.path() / "cj_mmm.csv");
  const std::size_t header = table.find("\r\n") + 2;
  const std::size_t headerEnd = table.find("\r\n", header);
  WriteBytes(dir.path() / "cj_mmm.csv", table.substr(0, headerEnd) + ",9" + table.substr(headerEnd));
  CEffectDoc doc;
  const Status read = ReadInfluenceLines(dir.path(), doc);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "cj_mmm.csv line 2 field 4: \"9\" follows the last field of the line");
}

}  // namespace
}  // namespace dravik::fennick

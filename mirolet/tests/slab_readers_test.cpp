// The slab readers on small fixtures: the governing arrangement, the factor
// groups and the names of DATA/<name>.sgp, and the conditional lines of the
// slab check file's limit-state blocks.

#include <gtest/gtest.h>

#include <algorithm>

#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "mirolet/report_readers.h"
#include "finite_records.h"
#include "report_test_support.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;

// A count of 0 gives an empty vector, which LimitPanel relies on: a load state count of 0 must be
// followed by no state lines. The count must not be negative, because it is converted to the
// vector's unsigned size.
std::vector<std::string> Repeat(int n, const std::string& line) { return std::vector<std::string>(n, line); }
// Copies the lines onto the end. `lines` must not be `to` itself, since a vector may not insert a
// range of its own elements.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The data name X is what makes the readers look for DATA/X.sgp and DATA/X.sbg, so the fixtures
// have to be written under those names.
ReportRunKeys Keys(int designMethod) {
  ReportRunKeys keys;
  keys.DataName = "X";
  keys.CalDesignMethod = designMethod;
  return keys;
}

// A .sgp of one panel without vehicle entries; `name` is the vehicle name of
// part 1, `serviceLine` the first serviceability line, `points` the point
// count of part 3's one vehicle.
std::vector<std::string> SgpLines(const std::string& name, const std::string& serviceLine, int vehicles = 1,
                                  int points = 1) {
  // The count comes first and the loop below writes exactly that many names, so a refused count
  // such as 21 still heads a file with all its name lines.
  std::vector<std::string> l{std::to_string(vehicles)};
  for (int v = 0; v < vehicles; ++v) l.push_back(name);
  l.push_back("1");                  // panels
  l.push_back("0");                  // vehicle lines
  l.push_back("1.0,2.0,3.0,4.0");    // uniform loads
  Append(l, Repeat(3, "0.1,0.2"));
  Append(l, Repeat(12, "0.01,0.02"));
  l.push_back("0.5,0.6");
  Append(l, Repeat(4, "0,0"));
  Append(l, Repeat(3, "0"));         // arrangements without entries
  l.push_back("100.0,0.5,0.2");      // governing P, u, v
  Append(l, Repeat(3, "0,0"));
  l.push_back("0,0");
  // With one vehicle this line has index 33, counted from 0. RefusesTextAfterTheLastItemOfALine
  // addresses it by that index, so a line added or removed above moves its target.
  l.push_back("1");                  // part 2
  l.push_back("7.0,10.0,0.7,0,0,0,0.1");
  Append(l, Repeat(5, "1,2,3,4,5,6"));
  std::string combination;
  for (int g = 0; g < 6; ++g) combination += std::string(g ? "," : "") + "10,1.2,1.0,1.0,1.0,1.0";
  Append(l, Repeat(4, combination));
  std::string service;
  for (int g = 0; g < 6; ++g) service += std::string(g ? "," : "") + "5,1.0,1.0,1.0,1.0";
  l.push_back(serviceLine.empty() ? service : serviceLine);
  Append(l, Repeat(2, service));
  std::string fatigue;
  for (int g = 0; g < 6; ++g) fatigue += std::string(g ? "," : "") + "3,1.0,1.0";
  Append(l, Repeat(2, fatigue));
  l.push_back("1");                  // part 3
  l.push_back("0,0,Truck");
  l.push_back("2.5,7.0");
  l.push_back(std::to_string(points));
  // The point lines match the count written just before and end the file, so dropping the last
  // line of the fixture leaves a count that promises one line too many.
  Append(l, Repeat(points, "0.375,1.500,0.500,0.200,24.500"));
  return l;
}

TEST(GoverningArrangementTest, TheLastArrangementHoldingThePositionWins) {
  SlabPanelRecord p;
  p.GoverningLoad = {100.0, 0.5, 0.2};
  for (int a = 0; a < 3; ++a)
    for (int row = 0; row < 2; ++row) {
      // Every position already agrees in u and v and misses only in P, 50 against the governing
      // 100, so changing one P is enough to make an arrangement match.
      p.VehicleP[a][row] = {50.0};
      p.VehicleU[a][row] = {0.5};
      p.VehicleV[a][row] = {0.2};
    }
  // No arrangement holds the position yet, so 0 is also the result without a match. The same 0
  // after the next change therefore comes from a real match in arrangement 0.
  EXPECT_EQ(GoverningArrangement(p, 1), 0);
  p.VehicleP[0][1] = {100.0};
  EXPECT_EQ(GoverningArrangement(p, 1), 0);
  // Arrangements 0 and 2 now both match, and the later one is taken although its match is in row 0
  // and the other's in row 1.
  p.VehicleP[2][0] = {100.0};
  EXPECT_EQ(GoverningArrangement(p, 1), 2);
  p.VehicleV[2][0] = {0.25};  // all three must agree
  EXPECT_EQ(GoverningArrangement(p, 1), 0);
}

TEST(SlabDesignFileTest, KeepsTheSixthFactorGroupAndCutsALongName) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  std::string service;
  // The groups differ in their first two items, so a value read back tells which group it came
  // from: the fourth begins 4,1.3 and the sixth 6,1.5. Only the first serviceability line is built
  // this way.
  for (int g = 0; g < 6; ++g)
    service += std::string(g ? "," : "") + std::to_string(g + 1) + ",1." + std::to_string(g) + ",2,3,4";
  testing::WriteLines(folder / "DATA" / "X.sgp", SgpLines(std::string(200, 'A'), service));
  ReportRecords r;
  const Status read = ReadSlabDesignFile(folder.path(), Keys(1), r);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(r.FileEnds.size(), 1u);
  // Nothing left over at the end shows that the reader consumed exactly the lines of the layout.
  // One line too few would otherwise go unnoticed, since the values before it would still be
  // right.
  EXPECT_EQ(r.FileEnds[0].unreadLines, 0);
  EXPECT_EQ(r.Conditions.VehicleNames[0], std::string(127, 'A'));
  ASSERT_EQ(r.SlabPanels.size(), 1u);
  const SlabPanelRecord& p = r.SlabPanels[0];
  // 1.5 is the factor of the sixth group, whose first item 6 arrives in SvcSy below. A reader that
  // stopped after five groups would leave neither value here.
  EXPECT_EQ(p.SvcFactors[0][0], 1.5);
  EXPECT_EQ(p.SvcMy[0][1], 4.0);  // the fourth group's value
  EXPECT_EQ(p.SvcSy[0], 6.0);
  EXPECT_EQ(p.SpanRatio, 0.7);
  EXPECT_EQ(p.CombFactors[0][0], 1.2);
  ASSERT_EQ(r.SgpExtras.size(), 1u);
  EXPECT_EQ(r.SgpExtras[0].Name, "Truck");  // without its line end
  // The fifth item of the point line is found at [4][0]: the first index is the item, the second
  // the point.
  EXPECT_EQ(r.SgpExtras[0].Points[4][0], 24.5);
}

TEST(SlabDesignFileTest, NeverSplitsACharacterWhenItCutsAName) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  // 126 ASCII bytes, then a double-byte character over bytes 127 and 128.
  const std::string name = std::string(126, 'A') + "\x83\x67" + "B";
  testing::WriteLines(folder / "DATA" / "X.sgp", SgpLines(name, ""));
  ReportRecords r;
  ASSERT_TRUE(ReadSlabDesignFile(folder.path(), Keys(1), r));
  // A plain cut at 127 bytes would keep the lead byte \x83 without its second byte, so the name
  // ends one byte earlier, at 126.
  EXPECT_EQ(r.Conditions.VehicleNames[0], std::string(126, 'A'));
  // The whole line is the name, leading blanks and commas too.
  testing::WriteLines(folder / "DATA" / "X.sgp", SgpLines(" T-20, 2", ""));
  ReportRecords again;
  ASSERT_TRUE(ReadSlabDesignFile(folder.path(), Keys(1), again));
  EXPECT_EQ(again.Conditions.VehicleNames[0], " T-20, 2");
}

// After the last item the layout gives a line, only blanks, commas or a
// comment may follow; the panel count of part 2 carries the beam-effect
// value, which the report passes over.
TEST(SlabDesignFileTest, RefusesTextAfterTheLastItemOfALine) {
  const struct {
    std::size_t index;
    const char* line;
    const char* message;  // empty: the file reads
  } cases[] = {
      {33, "1,1.000", ""},
      {33, "1,1.000,7", "DATA/X.sgp line 34: item 3: \"7\" follows the last item of the line"},
      {4, "1.0,2.0,3.0,4.0 x", "DATA/X.sgp line 5: item 5: \"x\" follows the last item of the line"},
      {4, "1.0,2.0,3.0,4.0   $ uniform loads", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = SgpLines("Truck", "");
    // Guards the indexes in the table: if SgpLines changes its layout, this stops the test before
    // a case overwrites some other line.
    ASSERT_EQ(lines[33], "1");
    lines[c.index] = c.line;
    testing::WriteLines(folder / "DATA" / "X.sgp", lines);
    ReportRecords r;
    const Status read = ReadSlabDesignFile(folder.path(), Keys(1), r);
    if (*c.message == '\0') {
      EXPECT_TRUE(read) << read.error();
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
  }
}

// A vehicle name of part 3 is the rest of its line: one that holds blanks
// is taken whole, not cut at its first blank nor refused as text after the
// last item.
TEST(SlabDesignFileTest, TakesAVehicleNameWithBlanksWhole) {
  RunTestFolder folder;
  fs::create_directories(folder / "DATA");
  auto lines = SgpLines("Truck", "");
  // Searches for the line by its text rather than by index, and the assertion after it keeps the
  // iterator from being dereferenced at the end if the fixture's text changes.
  const auto name = std::find(lines.begin(), lines.end(), "0,0,Truck");
  ASSERT_NE(name, lines.end());
  *name = "0,0,Truck 25 t";
  testing::WriteLines(folder / "DATA" / "X.sgp", lines);
  ReportRecords r;
  const Status read = ReadSlabDesignFile(folder.path(), Keys(1), r);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(r.SgpExtras.size(), 1u);
  EXPECT_EQ(r.SgpExtras[0].Name, "Truck 25 t");
}

// One way to spoil the fixture: a count beyond its table, or the last line removed. `expected` is
// a part of the error text, so it may leave out the file and line in front.
struct SgpDamage {
  const char* name;
  int vehicles;
  int points;
  bool cut;
  const char* expected;
};

TEST(SlabDesignFileTest, RefusesCountsBeyondItsTablesAndAFileEndingEarly) {
  const SgpDamage cases[] = {
      {"21 vehicles", 21, 1, false, "DATA/X.sgp line 1: the vehicle count 21 is outside 0 to 20"},
      {"13 points", 1, 13, false, "the point count 13 is outside 0 to 12"},
      {"cut", 1, 1, true, "the file ends before a line its layout calls for"},
  };
  for (const SgpDamage& c : cases) {
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    auto lines = SgpLines("Truck", "", c.vehicles, c.points);
    // Removes the only point line while the count above it still says 1, so the reader runs out of
    // lines inside part 3.
    if (c.cut) lines.pop_back();
    testing::WriteLines(folder / "DATA" / "X.sgp", lines);
    ReportRecords r;
    const Status read = ReadSlabDesignFile(folder.path(), Keys(1), r);
    ASSERT_FALSE(read) << c.name;
    EXPECT_NE(read.error().find(c.expected), std::string::npos) << c.name << ": " << read.error();
  }
}

// The head of a slab check file: design method, chloride check.
std::vector<std::string> SlabCheckHead(int limitState, int chloride) {
  std::vector<std::string> l;
  Append(l, Repeat(2, "1.3,1.0,1.0"));
  Append(l, Repeat(10, "1.0,1.0,1.0,1.0"));
  l.push_back("1.0,1.1,1.2,1.3,1.4,1.5");
  Append(l, Repeat(2, "1.1,1.2,1.3,1.4"));
  l.push_back("0," + std::to_string(limitState) + ",0,0,0,0");
  l.push_back("1,1");
  l.push_back("0.0");
  l.push_back("10.0");
  l.push_back("0.0,0," + std::to_string(chloride));
  l.push_back("1,2,3,4,100");
  l.push_back("1.2,13,0.5,200,0");
  Append(l, Repeat(4, "0,0,0,0"));
  l.push_back("0,0,0");    // moduli
  l.push_back("0,0,0,0");  // D6: fatigue on
  l.push_back("0,30.0,40.0");
  l.push_back("0.2,24.5,22.5");
  l.push_back("1,2,3");
  l.push_back(std::to_string(limitState));
  l.push_back("8,180,0.39,0.39,0.4");
  Append(l, Repeat(3, "24,345,490,0,0.4"));
  l.push_back("1.0");
  l.push_back("1");  // panel count
  return l;
}

// One limit-state panel block; `shearLine` is the second shear line of both
// directions, `extra` whether the line after it is there.
std::vector<std::string> LimitPanel(const std::string& shearLine, bool extra, int chloride, int states = 0) {
  std::vector<std::string> l = Repeat(20, "1,2,3,4");
  Append(l, {"1,1,1,200,0.01", "0,0,100,1000,2000", "500,300"});
  Append(l, Repeat(11, "0.1,0.2,0.3,0.4"));
  // Both directions get the same shear line and the same extra line, so the value of direction 1
  // comes out right only if the reader also handled the extra line of direction 0.
  for (int dir = 0; dir < 2; ++dir) {
    l.push_back("1,1,1,200,0.01,1000");
    l.push_back(shearLine);
    if (extra) l.push_back("9.5");
  }
  if (chloride) Append(l, Repeat(5, "0.5,0.6,0.7,0.8"));
  Append(l, Repeat(7, "1,1,1,1"));
  Append(l, Repeat(6, "2,2,2,2"));
  l.push_back("0,0");
  l.push_back("0");
  for (int k = 0; k < 4; ++k) {
    // Four groups follow one another, each with its count in front of its own state lines. With 0
    // states a group is this single line, with 13 it is 14 lines.
    l.push_back(std::to_string(states) + ",1e6,1e7,0.5");
    Append(l, Repeat(states, "1,2,3,4,5"));
  }
  // The four items differ so that a wrong index shows. They fill a 2 x 2 table row by row: 0.35 is
  // item 2 and goes to [0][1], 0.45 is item 3 and goes to [1][0].
  Append(l, Repeat(8, "0.25,0.35,0.45,0.55"));
  return l;
}

// `extraLine` both puts the 9.5 line into the fixture and decides the expected ShearExtra, so the
// file and the expectation cannot drift apart.
struct ShearLineCase {
  const char* name;
  const char* shearLine;
  bool extraLine;
};

TEST(SlabCheckFileTest, ReadsTheExtraShearLineOnlyAboveSevenTenthsWithAStirrup) {
  const ShearLineCase cases[] = {
      {"exactly 0.7", "100,200,0.7,13", false},
      {"above, item 4 zero", "100,130,0.75,0", false},
      {"above with a stirrup", "100,130,0.75,13", true},
  };
  // The chloride lines come right after the shear lines, so each shear case runs with and without
  // them. A shear line misjudged by one would move everything that follows.
  for (int chloride = 0; chloride < 2; ++chloride)
    for (const ShearLineCase& c : cases) {
      RunTestFolder folder;
      fs::create_directories(folder / "DATA");
      auto lines = SlabCheckHead(1, chloride);
      Append(lines, LimitPanel(c.shearLine, c.extraLine, chloride));
      testing::WriteLines(folder / "DATA" / "X.sbg", lines);
      ReportRecords r;
      // The check file reader fills panels that already exist, so the test makes the one panel
      // that the head's count of 1 calls for.
      r.SlabPanels.resize(1);
      const Status read = ReadSlabCheckResults(folder.path(), Keys(1), r);
      ASSERT_TRUE(read) << c.name << ": " << read.error();
      ASSERT_EQ(r.FileEnds.size(), 1u);
      EXPECT_EQ(r.FileEnds[0].unreadLines, 0) << c.name;
      const SlabPanelRecord& p = r.SlabPanels[0];
      EXPECT_EQ(p.ShearExtra[1], c.extraLine ? 9.5 : 0.0) << c.name;
      EXPECT_EQ(p.ChlorideRatio[1][1], chloride ? 0.8 : 0.0) << c.name;
      EXPECT_EQ(p.FatigueConcreteRatio[1][0], 0.45) << c.name;
      EXPECT_EQ(p.FatiguePunchRatio[0][1], 0.35) << c.name;
      EXPECT_EQ(r.Conditions.ChlorideCheck, chloride);
      EXPECT_EQ(r.Conditions.PlanExtentY, 40.0);
      EXPECT_EQ(r.Conditions.BeamAllowableShearStress[1], 0.4);
      EXPECT_EQ(r.Conditions.DesignStrength[4][2], 0.4);
    }
}

TEST(SlabCheckFileTest, RefusesAHeadOfTheOtherMethodAndMoreThanTwelveLoadStates) {
  struct Case {
    const char* name;
    int headMethod;
    int states;
    const char* expected;
  } cases[] = {
      {"allowable-stress head in a .sbg", 0, 0, "the head names allowable-stress design"},
      {"13 load states", 1, 13, "the load state count 13 is outside 0 to 12"},
  };
  for (const Case& c : cases) {
    RunTestFolder folder;
    fs::create_directories(folder / "DATA");
    // Only the head changes method; the panel block stays a limit-state one. The ratio of 0.5
    // needs no extra shear line, so in each case the spoiled value is the only thing to refuse.
    auto lines = SlabCheckHead(c.headMethod, 0);
    Append(lines, LimitPanel("100,200,0.5,0", false, 0, c.states));
    testing::WriteLines(folder / "DATA" / "X.sbg", lines);
    ReportRecords r;
    r.SlabPanels.resize(1);
    const Status read = ReadSlabCheckResults(folder.path(), Keys(1), r);
    ASSERT_FALSE(read) << c.name;
    EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
    // Pins the file and the form of the message but not the line number, which differs between the
    // two cases: one fails in the head, the other in the panel block.
    EXPECT_NE(read.error().find("DATA/X.sbg line "), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace dravik::mirolet

namespace dravik::mirolet {
namespace {

TEST(FiniteRecordsTest, NamesTheFirstValueThatIsNotFinite) {
  ReportRecords r;
  // Two panels let the second carry the bad value, so the index in the reported path is tested as
  // well. The first expectation also requires that freshly made records hold finite values
  // throughout.
  r.SlabPanels.resize(2);
  EXPECT_EQ(testing::FirstNotFinite(r), std::nullopt);
  r.SlabPanels[1].CrackWidth[1][0] = std::nan("");
  EXPECT_EQ(testing::FirstNotFinite(r), "SlabPanels[1].CrackWidth[1][0]");
}

}  // namespace
}  // namespace dravik::mirolet

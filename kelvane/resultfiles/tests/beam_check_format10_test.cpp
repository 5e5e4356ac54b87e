#include "kelvane/resultfiles/beam_check_format10.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam_test_support.h"
#include "kelvane/resultfiles/beam_check_layouts_1_9.h"

namespace dravik::kelvane {
namespace {

using beam_test::FixtureLines;
using beam_test::Switches;

const BeamLayoutSwitches kAllowable = Switches(0, 0, 0);      // F12.HTk
const BeamLayoutSwitches kLimit = Switches(1, 0, 0);          // F12.HTg
const BeamLayoutSwitches kLimitChloride = Switches(1, 1, 0);  // F12C.HTg
const BeamLayoutSwitches kTwoLines = Switches(1, 1, 1);       // F12.HHg, line 1 studied

// Reads lines (format line first) into data; true when the pass took every
// line without failing.
bool ReadFormat10Lines(const std::vector<std::string>& lines, BeamCheckData& data,
               const BeamLayoutSwitches& switches, bool saved = false,
               std::string* error = nullptr) {
  BeamItemReader in(lines);
  in.Line(data.BeamFileFormat);
  ReadBeamFormat10(in, data, switches, saved);
  if (error) *error = in.Error();
  if (in.Failed()) return false;
  EXPECT_EQ(in.LinesRead(), lines.size());
  return true;
}

BeamCheckData ReadFormat10Fixture(const std::string& fixture, const BeamLayoutSwitches& switches) {
  BeamCheckData data;
  std::string error;
  EXPECT_TRUE(ReadFormat10Lines(FixtureLines(fixture), data, switches, false, &error)) << error;
  return data;
}

std::vector<std::string> WriteLines(BeamCheckData& data, const BeamLayoutSwitches& switches,
                                    bool saved = false, std::string* error = nullptr) {
  BeamItemWriter out;
  out.Line(data.BeamFileFormat);
  WriteBeamFormat10(out, data, switches, saved);
  if (error) *error = out.Error();
  if (out.Failed()) return {};
  return out.Lines();
}

// A value of the fixtures: line × 10 + item, plus the fraction its format
// prints.
constexpr double V(int line, int item, double fraction = 0.123) {
  return line * 10 + item + fraction;
}
constexpr double kOne = 0.1;            // "%.1f"
constexpr double kSix = 0.123456;       // "%.6f"
constexpr double kEight = 0.12345678;   // "%.8f"

struct FieldCase {
  const char* name;
  std::function<double(const BeamCheckData&)> field;
  double expected;
};

void ExpectFields(const BeamCheckData& data, const std::vector<FieldCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.field(data), c.expected) << c.name;
}

const BeamCheckPoint& Point(const BeamCheckData& d, int line, int point) {
  return d.BeamLines.at(line).CheckPoints.at(point);
}

// ---------------------------------------------------------------- header

TEST(BeamFormat10, HeaderLinesLandInTheirFields) {
  const auto d = ReadFormat10Fixture("F12.HTk", kAllowable);
  const auto& h = d.Conditions;
  EXPECT_EQ(d.BeamFileFormat, 12);
  ExpectFields(d, {
      {"width", [](auto& d) { return d.Conditions.SectionWidth; }, V(2, 1)},
      {"Vcd factor", [](auto& d) { return d.Conditions.ServiceShearReduction; }, V(2, 3)},
      {"face cover 1", [](auto& d) { return d.Conditions.FaceCover[1]; }, V(3, 4)},
      {"fatigue d' 0", [](auto& d) { return d.Conditions.FatigueCompressionSteelDepth[0]; },
       V(4, 3)},
      {"stirrup spacing 1", [](auto& d) { return d.Conditions.StirrupGroups[1].Spacing; },
       V(7, 6, kOne)},
      {"stirrup angle 0", [](auto& d) { return d.Conditions.StirrupGroups[0].Angle; },
       V(7, 7, kOne)},
  });
  EXPECT_EQ(h.CarriedInts[0], 24);
  EXPECT_EQ(h.CarriedInts[1], 25);
  EXPECT_EQ(h.CarriedReals[1], V(3, 5));
  EXPECT_EQ(h.LineBarInts[1][3], 64);
  // "71.0" in an Integer item.
  EXPECT_EQ(h.StirrupGroups[0].Size, 71);
  EXPECT_EQ(h.StirrupGroups[1].Size, 72);
  EXPECT_EQ(h.StirrupGroups[0].Legs, 79);
  EXPECT_EQ(h.StirrupGroups[1].Legs, 80);
  EXPECT_EQ(h.CarriedInts[2], 81);
  EXPECT_EQ(h.CarriedInts[11], 90);
  EXPECT_EQ(h.CarriedInts[12], 91);
  EXPECT_EQ(h.CarriedInts[19], 98);
  EXPECT_EQ(d.BeamLineCount, 1);
  // One element more than the file fills.
  ASSERT_EQ(d.BeamLines.size(), 2u);
  EXPECT_EQ(d.BeamLines[1], BeamLineRecord{});
}

// ---------------------------------------------------------------- allowable stress

// F12.HTk: one beam line of one support and one span point. Lines H1 to H10,
// B1 (11), B2 (12), pass 1 of point j from 13 + 175 j, pass 2 of point j
// from 363 + 6 j: 10 + 2 + 2 × 175 + 2 × 6 = 374.
TEST(BeamFormat10, AllowableStressFileOfOnePointPerPartIs374Lines) {
  const auto lines = FixtureLines("F12.HTk");
  ASSERT_EQ(lines.size(), 374u);
  const auto d = ReadFormat10Fixture("F12.HTk", kAllowable);
  const auto& line = d.BeamLines[0];
  EXPECT_EQ(line.LineFlag, 1);
  EXPECT_EQ(line.EditMethod, 0);
  EXPECT_EQ(line.SupportPointCount, 1);
  EXPECT_EQ(line.SpanPointCount, 1);
  EXPECT_EQ(line.CheckPointCount, 2);
  ASSERT_EQ(line.CheckPoints.size(), 3u);
  EXPECT_EQ(line.CheckPoints[2], BeamCheckPoint{});

  const int p1 = 13 + 175;  // pass 1 of point 1
  const auto& q = Point(d, 0, 1);
  // Side 1 of point 1: A1 to A5 at p1 + 5 to p1 + 9.
  EXPECT_EQ(q.BarLayerCode[1], (p1 + 5) * 10 + 1);
  EXPECT_EQ(q.BarCount3[1], (p1 + 6) * 10 + 3);
  EXPECT_EQ(q.BarSize2[1], V(p1 + 7, 2, kOne));
  EXPECT_EQ(q.SteelRatio[1], V(p1 + 8, 3, kEight));
  EXPECT_EQ(q.LeverArmRatio[1], V(p1 + 9, 2, kSix));
  EXPECT_EQ(q.StirrupSize, (p1 + 10) * 10 + 1);
  EXPECT_EQ(q.StirrupSetArea, V(p1 + 10, 2));
  EXPECT_EQ(q.LoadColumnValues[3][14], V(p1 + 11 + 14, 4));
  // Ultimate combination 6: its line, then entry 6's two lines.
  const int u6 = p1 + 26 + 15 * 6;
  EXPECT_EQ(q.CombinationValues7[2][6], V(u6, 3));
  EXPECT_EQ(q.CombinationDetail7[1][6][6], V(u6 + 13, 2));
  EXPECT_EQ(q.CombinationDetail7[7][6][6], V(u6 + 14, 4));
  // Serviceability combination 3, entry 4.
  const int s3 = p1 + 131 + 11 * 3;
  EXPECT_EQ(q.CombinationValues4[0][3], V(s3, 1));
  EXPECT_EQ(q.CombinationDetail4[3][3][4], V(s3 + 9, 4));
  EXPECT_EQ(q.CombinationDetail4[4][3][4], V(s3 + 10, 1));
  EXPECT_EQ(s3 + 10, 13 + 2 * 175 - 1);  // the last line of pass 1

  // Side 0 of point 0.
  const auto& p = Point(d, 0, 0);
  EXPECT_EQ(p.BarLayerCode[0], 131);
  EXPECT_EQ(p.BarSize1[0], V(15, 1, kOne));
  EXPECT_EQ(p.EffectiveDepth[0], V(16, 1));
  EXPECT_EQ(p.NeutralAxisRatio[0], V(17, 1, kSix));
  EXPECT_EQ(p.LoadColumnValues[0][0], V(24, 1));

  // Pass 2: C1 to C3 of point 1, side 1.
  const int c = 363 + 6 + 3;
  EXPECT_EQ(q.GoverningCaseCode[1], c * 10 + 1);
  EXPECT_EQ(q.ShearCaseCode[1], c * 10 + 2);
  EXPECT_EQ(q.DesignMoment[1], V(c + 1, 1));
  EXPECT_EQ(q.RequiredSteelArea[1], V(c + 1, 2));
  EXPECT_EQ(q.ConcreteStress[1], V(c + 1, 3));
  EXPECT_EQ(q.SteelStress[1], V(c + 1, 4));
  EXPECT_EQ(q.DesignShear[1], V(c + 2, 1));
  EXPECT_EQ(q.ShearStress[1], V(c + 2, 2));
  EXPECT_EQ(q.RequiredStirrupArea[1], V(374, 3));
  EXPECT_EQ(p.GoverningCaseCode[0], 3631);

  EXPECT_EQ(d.CurrentBeamLine, line);
}

// ---------------------------------------------------------------- limit state

// F12.HTg: the same beam line in the limit-state layout, chloride check off,
// no load states: pass 1 from 13 + 183 j, pass 2 from 379 + 8 j, pass 3 from
// 395 + 4 j, pass 4 from 403 + 28 j: 10 + 2 + 2 × (183 + 8 + 4 + 28) = 458.
TEST(BeamFormat10, LimitStateFileWithoutChlorideOrStatesIs458Lines) {
  ASSERT_EQ(FixtureLines("F12.HTg").size(), 458u);
  const auto d = ReadFormat10Fixture("F12.HTg", kLimit);
  const auto& q = Point(d, 0, 1);
  const int p1 = 13 + 183 + 9;  // side 1 of point 1 in pass 1
  EXPECT_EQ(q.BarLayerCode[1], p1 * 10 + 1);
  EXPECT_EQ(q.BarSize3[1], V(p1 + 2, 3, kOne));
  EXPECT_EQ(q.SmallestBarSpacing[1], V(p1 + 3, 3, kOne));
  EXPECT_EQ(q.SteelArea[1], V(p1 + 4, 2));
  EXPECT_EQ(q.ShearBetaN[1], V(p1 + 5, 3, kSix));
  EXPECT_EQ(q.ServiceLeverArmRatio[1], V(p1 + 6, 2, kSix));
  EXPECT_EQ(q.NetCover[1], V(p1 + 6, 3));
  EXPECT_EQ(q.CrackWidthLimit[1], V(p1 + 6, 4));
  EXPECT_EQ(q.CrackFactorK2[1], V(p1 + 7, 2, kSix));
  // Tension (the lower face's bars for side 1) first, compression second.
  EXPECT_EQ(q.FatigueLowerSteelRatio[1], V(p1 + 8, 1, kSix));
  EXPECT_EQ(q.FatigueUpperSteelRatio[1], V(p1 + 8, 2, kSix));
  EXPECT_EQ(Point(d, 0, 0).FatigueUpperSteelRatio[0], V(21, 1, kSix));  // side 0: upper face
  EXPECT_EQ(Point(d, 0, 0).FatigueLowerSteelRatio[0], V(21, 2, kSix));
  EXPECT_EQ(q.FatigueSectionFactor[1], V(p1 + 8, 5, kSix));
  EXPECT_EQ(q.StirrupSize, (p1 + 9) * 10 + 1);
  EXPECT_EQ(q.CombinationDetail4[7][3][4], V(13 + 2 * 183 - 1, 4));

  const int c = 379 + 8 + 4;  // pass 2, point 1, side 1
  EXPECT_EQ(q.GoverningCaseCode[1], c * 10 + 1);
  EXPECT_EQ(q.BendingRatio[1], V(c + 1, 4));
  EXPECT_EQ(q.ConcreteShearCapacity[1], V(c + 2, 2));
  EXPECT_EQ(q.StirrupShearCapacity[1], V(c + 2, 3));
  EXPECT_EQ(q.TotalShearCapacity[1], V(c + 2, 4));
  EXPECT_EQ(q.ShearRatio[1], V(c + 2, 5));
  EXPECT_EQ(q.WebCrushingRatio[1], V(c + 3, 2));

  const int s = 395 + 4 + 2;  // pass 3, point 1, side 1
  EXPECT_EQ(q.CrackWidth[1], V(s, 3));
  EXPECT_EQ(q.ServiceShearOther[1], V(s + 1, 2));
  EXPECT_EQ(q.StirrupStress[1], V(s + 1, 4));
  EXPECT_EQ(q.ChlorideRatio[1], 0.0);

  const int f = 403 + 28 + 14;  // pass 4, point 1, side 1: E1 to E5, E7 to E11, E13 to E16
  EXPECT_EQ(q.FatigueMoment[1][1], V(f, 2));
  EXPECT_EQ(q.FatigueMomentCarried[1][1], V(f, 4));
  EXPECT_EQ(q.FatigueTensionSteelStress[0][1], V(f + 1, 2));
  EXPECT_EQ(q.FatigueSteelStress[1][1], V(f + 2, 4));
  EXPECT_EQ(q.MaxWheelLoad[1], V(f + 3, 1));
  EXPECT_EQ(q.UnladenWheelLoad[1], V(f + 3, 2));
  EXPECT_EQ(q.BendingStateCycles[1], V(f + 3, 3));
  EXPECT_EQ(q.FatigueVehicleKind[1], (f + 4) * 10 + 1);  // "%d" in a Double item
  EXPECT_EQ(q.FatigueStateCount[1], 0);
  EXPECT_EQ(q.ConcreteEquivalentCycles[1], V(f + 5, 3));
  EXPECT_EQ(q.ConcreteFatigueRatio[1], V(f + 6, 4));
  EXPECT_EQ(q.ShearMaxWheelLoad[1], V(f + 7, 1));
  EXPECT_EQ(q.ShearUnladenWheelLoad[1], V(f + 7, 2));
  EXPECT_EQ(q.ShearStateCycles[1], V(f + 7, 3));
  EXPECT_EQ(q.FatigueShearCapacity[1], V(f + 8, 3));
  EXPECT_EQ(q.ShearVehicleKind[1], (f + 9) * 10 + 1);
  EXPECT_EQ(q.ShearStateCount[1], 0.0);
  EXPECT_EQ(q.ShearLifeSum[1], V(f + 10, 2));
  EXPECT_EQ(q.ShearFatigueRatio[1], V(f + 11, 2));
  EXPECT_EQ(q.StirrupVariableStress[1], V(f + 12, 2));
  EXPECT_EQ(q.StirrupFatigueRatio[1], V(458, 2));
  EXPECT_EQ(Point(d, 0, 0).FatigueMoment[0][0], V(403, 1));
}

TEST(BeamFormat10, ChlorideCheckAddsOneLinePerCheckPoint) {
  const auto lines = FixtureLines("F12C.HTg");
  ASSERT_EQ(lines.size(), 458u + 2u);
  const auto d = ReadFormat10Fixture("F12C.HTg", kLimitChloride);
  // D3 follows D2 of side 1: lines 395 + 5 j + 4.
  const auto& q = Point(d, 0, 1);
  EXPECT_EQ(q.ChlorideNetCover[1], V(404, 1));
  EXPECT_EQ(q.CrackWidthRatio[1], V(404, 2, kSix));
  EXPECT_EQ(q.ChlorideRatio[1], V(404, 5));
  EXPECT_EQ(q.ChlorideRatio[0], 0.0);
  EXPECT_EQ(Point(d, 0, 0).ChlorideNetCover[1], V(399, 1));

  // A file written without the check is misread with it and refused.
  BeamCheckData data;
  EXPECT_FALSE(ReadFormat10Lines(FixtureLines("F12.HTg"), data, kLimitChloride));
  EXPECT_FALSE(ReadFormat10Lines(lines, data, kLimit));
}

// ---------------------------------------------------------------- load states

// F12.HHg, line 1 (studied): bending state counts 2, 0 / 5, 1 / 3, 0 and shear
// state counts 2.0, 3.5 / 5.5, 1 / 0, 2.5 by point and side.
TEST(BeamFormat10, StateCountsGovernTheirRows) {
  const auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  ASSERT_EQ(d.BeamLines[1].CheckPointCount, 3);
  const int bending[3][2] = {{2, 0}, {5, 1}, {3, 0}};
  const double shear[3][2] = {{2.0, 3.5}, {5.5, 1.0}, {0.0, 2.5}};
  const int shearRows[3][2] = {{2, 3}, {5, 1}, {0, 3}};
  for (int j = 0; j < 3; ++j) {
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE("point " + std::to_string(j) + " side " + std::to_string(s));
      const auto& p = Point(d, 1, j);
      EXPECT_EQ(p.FatigueStateCount[s], bending[j][s]);
      EXPECT_EQ(p.ShearStateCount[s], shear[j][s]);
      for (int t = 0; t < kBeamLoadStates; ++t) {
        EXPECT_EQ(p.SteelMinerTerm[t][s] != 0.0, t < bending[j][s]) << t;
        EXPECT_EQ(p.ShearStateLife[t][s] != 0.0, t < shearRows[j][s]) << t;
      }
      // The line after the last row is E13.
      EXPECT_NE(p.StirrupEquivalentCycles[s], 0.0);
    }
  }
  EXPECT_EQ(d.CurrentBeamLine, d.BeamLines[1]);
  EXPECT_EQ(d.CurrentBeamLine.LineFlag, 1);
  EXPECT_EQ(d.BeamLines[0].LineFlag, 0);
}

// The line index of an E5 line of F12.HHg with the given bending count.
std::size_t BendingCountLine(const std::vector<std::string>& lines, int count) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == std::to_string((i + 1) * 10 + 1) + "," + std::to_string(count)) return i;
  ADD_FAILURE() << "no E5 line with count " << count;
  return 0;
}

TEST(BeamFormat10, SixBendingStatesFail) {
  auto lines = FixtureLines("F12.HHg");
  const std::size_t e5 = BendingCountLine(lines, 5);
  lines[e5] = "1,6";
  lines.insert(lines.begin() + static_cast<long>(e5) + 1, "1.5,2.5");
  BeamCheckData data;
  std::string error;
  EXPECT_FALSE(ReadFormat10Lines(lines, data, kTwoLines, false, &error));
  EXPECT_NE(error.find("load states"), std::string::npos) << error;
  // Writing refuses it too.
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  d.CurrentBeamLine.CheckPoints[1].FatigueStateCount[0] = 6;
  EXPECT_TRUE(WriteLines(d, kTwoLines, false, &error).empty());
  EXPECT_NE(error.find("load states"), std::string::npos) << error;
}

TEST(BeamFormat10, ShearCountOfARealWritesItsRoundedRows) {
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  auto& p = d.CurrentBeamLine.CheckPoints[0];
  // Counts less one rounded with halves to even: 2 → 2 rows, 3.5 → 3,
  // 5.5 → 5, 2.5 → 3; a count that prints as 2 gives 2 rows.
  const std::pair<double, int> cases[] = {
      {2.0, 2}, {3.5, 3}, {5.5, 5}, {2.5, 3}, {0.0, 0}, {-4.0, 0}, {2.0000000000000004, 2}};
  const auto base = WriteLines(d, kTwoLines);
  const double was = p.ShearStateCount[0];
  for (const auto& [count, rows] : cases) {
    SCOPED_TRACE(count);
    p.ShearStateCount[0] = count;
    const auto written = WriteLines(d, kTwoLines);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(static_cast<int>(written.size()) - static_cast<int>(base.size()), rows - 2);
    BeamCheckData back;
    ASSERT_TRUE(ReadFormat10Lines(written, back, kTwoLines));
  }
  EXPECT_EQ(was, 2.0);
}

// ---------------------------------------------------------------- writing

TEST(BeamFormat10, ReadThenWriteGivesTheSameItemsInTheSameLines) {
  const std::pair<const char*, BeamLayoutSwitches> cases[] = {
      {"F12.HTk", kAllowable}, {"F12.HTg", kLimit}, {"F12C.HTg", kLimitChloride},
      {"F12.HHg", kTwoLines}};
  for (const auto& [fixture, switches] : cases) {
    SCOPED_TRACE(fixture);
    auto data = ReadFormat10Fixture(fixture, switches);
    const auto written = WriteLines(data, switches);
    beam_test::ExpectSameItems(FixtureLines(fixture), written);
    BeamCheckData again;
    ASSERT_TRUE(ReadFormat10Lines(written, again, switches));
    EXPECT_EQ(again, data);
  }
}

TEST(BeamFormat10, WriterUsesTheShortestNumberForm) {
  auto d = ReadFormat10Fixture("F12.HTk", kAllowable);
  const auto written = WriteLines(d, kAllowable);
  ASSERT_EQ(written.size(), 374u);
  // Stirrup sizes printed "71.0" are Integer items: written as integers.
  EXPECT_EQ(written[6], "71,72,73.1,74.1,75.1,76.1,77.1,78.1,79,80");
  EXPECT_EQ(written[22], "231,232.123");
  EXPECT_EQ(written[15], "161.123,162.123,163.12345678");

  auto& p = d.CurrentBeamLine.CheckPoints[0];
  p.BarSize1[0] = 22.0;
  p.BarSize2[0] = 0.1 + 0.2;  // 0.30000000000000004
  p.BarSize3[0] = 0.00001;
  p.SteelArea[0] = -0.25;
  p.SteelRatio[0] = 1.5e-20;
  const auto edited = WriteLines(d, kAllowable);
  ASSERT_EQ(edited.size(), 374u);
  EXPECT_EQ(edited[14], "22,.3,1E-05");
  EXPECT_EQ(edited[15], "161.123,-.25,1.5E-20");

  // 1.5E+20 is no number a run file holds, which the reader would refuse:
  // it is not written either.
  p.SteelRatio[0] = 1.5e20;
  std::string error;
  EXPECT_TRUE(WriteLines(d, kAllowable, false, &error).empty());
  EXPECT_EQ(error, "line 16: a value that is not a number the check files hold (finite, below 1E+15) cannot be written");
}

TEST(BeamFormat10, ReaderTakesEveryNumberForm) {
  auto lines = FixtureLines("F12.HTk");
  lines[14] = ".5,1E-05,-.25";           // A3 of point 0, side 0
  lines[13] = "13.0,14.000,16";          // A2: Integer items, whole numbers in any form
  lines[22] = " 13.000 , 2.5E+2";        // A6
  lines[12] = "0.0";                     // A1 of side 0: an Integer item
  lines[17] = "2E0";                     // A1 of side 1
  lines[362] = "0E-05,2.0";              // C1 of point 0, side 0: Integer items
  BeamCheckData d;
  std::string error;
  ASSERT_TRUE(ReadFormat10Lines(lines, d, kAllowable, false, &error)) << error;
  const auto& p = Point(d, 0, 0);
  EXPECT_EQ(p.BarSize1[0], 0.5);
  EXPECT_EQ(p.BarSize2[0], 0.00001);
  EXPECT_EQ(p.BarSize3[0], -0.25);
  EXPECT_EQ(p.BarCount1[0], 13);
  EXPECT_EQ(p.BarCount2[0], 14);
  EXPECT_EQ(p.BarCount3[0], 16);
  EXPECT_EQ(p.StirrupSize, 13);
  EXPECT_EQ(p.StirrupSetArea, 250.0);
  EXPECT_EQ(p.BarLayerCode[0], 0);
  EXPECT_EQ(p.BarLayerCode[1], 2);
  EXPECT_EQ(p.GoverningCaseCode[0], 0);
  EXPECT_EQ(p.ShearCaseCode[0], 2);
}

TEST(BeamFormat10, IntegerItemOutside16BitsFails) {
  // A count or code with a fraction is none rounded: ".5", "1.5", "14.5".
  for (const char* text : {"32768", "-32769", "32767.5", "1E+05", "x", ".5", "1.5", "14.5"}) {
    SCOPED_TRACE(text);
    auto lines = FixtureLines("F12.HTk");
    lines[12] = text;  // A1 of point 0, side 0
    BeamCheckData d;
    EXPECT_FALSE(ReadFormat10Lines(lines, d, kAllowable));
  }
  auto lines = FixtureLines("F12.HTk");
  lines[12] = "-32768";
  BeamCheckData d;
  ASSERT_TRUE(ReadFormat10Lines(lines, d, kAllowable));
  EXPECT_EQ(Point(d, 0, 0).BarLayerCode[0], -32768);
}

TEST(BeamFormat10, WriterStoresTheCurrentLineFirst) {
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  d.CurrentBeamLine.EditMethod = 2;
  d.CurrentBeamLine.CheckPoints[2].BarSize1[1] = 29.0;
  const auto written = WriteLines(d, kTwoLines);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(d.BeamLines[1], d.CurrentBeamLine);
  BeamCheckData back;
  ASSERT_TRUE(ReadFormat10Lines(written, back, kTwoLines));
  EXPECT_EQ(back.CurrentBeamLine.EditMethod, 2);
  EXPECT_EQ(back.CurrentBeamLine.CheckPoints[2].BarSize1[1], 29.0);
  EXPECT_EQ(back.BeamLines[0], d.BeamLines[0]);
}

TEST(BeamFormat10, ZeroCheckPointsGiveNoPointLines) {
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  d.BeamLines[0].CheckPointCount = 0;
  const auto written = WriteLines(d, kTwoLines);
  // Line 0's B2 (line 12) is followed by line 1's B1.
  ASSERT_GE(written.size(), 13u);
  EXPECT_EQ(written[11], "1,1,0");
  EXPECT_EQ(written[12], "1,0");
  BeamCheckData back;
  ASSERT_TRUE(ReadFormat10Lines(written, back, kTwoLines));
  EXPECT_EQ(back.BeamLines[0].CheckPoints.size(), 1u);
  EXPECT_EQ(back.CurrentBeamLine, d.CurrentBeamLine);
}

TEST(BeamFormat10, NoBeamLinesGiveTheEmptyCurrentLine) {
  auto lines = FixtureLines("F12.HTk");
  lines.resize(10);
  lines[9] = "0";
  BeamCheckData d;
  d.CurrentBeamLine.LineFlag = 1;
  ASSERT_TRUE(ReadFormat10Lines(lines, d, kAllowable));
  EXPECT_EQ(d.BeamLines.size(), 1u);
  EXPECT_EQ(d.CurrentBeamLine, BeamLineRecord{});
  beam_test::ExpectSameItems(lines, WriteLines(d, kAllowable));
}

TEST(BeamFormat10, StudiedLineOutsideTheFileFails) {
  BeamCheckData d;
  EXPECT_FALSE(ReadFormat10Lines(FixtureLines("F12.HTk"), d, Switches(0, 0, 2)));
  EXPECT_FALSE(ReadFormat10Lines(FixtureLines("F12.HTk"), d, Switches(0, 0, -1)));
  // The spare element is inside the table.
  ASSERT_TRUE(ReadFormat10Lines(FixtureLines("F12.HTk"), d, Switches(0, 0, 1)));
  EXPECT_EQ(d.CurrentBeamLine, BeamLineRecord{});
  std::string error;
  EXPECT_TRUE(WriteLines(d, Switches(0, 0, 2), false, &error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(BeamFormat10, CountBeyondTheFileFailsBeforeMakingRoom) {
  auto lines = FixtureLines("F12.HTk");
  lines[11] = "1,1,30000";
  BeamCheckData d;
  std::string error;
  EXPECT_FALSE(ReadFormat10Lines(lines, d, kAllowable, false, &error));
  EXPECT_NE(error.find("announces"), std::string::npos) << error;
  lines = FixtureLines("F12.HTk");
  lines[9] = "32000";
  EXPECT_FALSE(ReadFormat10Lines(lines, d, kAllowable));
  lines[9] = "-1";
  EXPECT_FALSE(ReadFormat10Lines(lines, d, kAllowable));
}

TEST(BeamFormat10, FileEndingInsideACheckPointFails) {
  auto lines = FixtureLines("F12.HHg");
  lines.resize(600);
  BeamCheckData d;
  EXPECT_FALSE(ReadFormat10Lines(lines, d, kTwoLines));
}

// ---------------------------------------------------------------- saved copy

// F12.HHgB: H1 to H10 (H7 with eight items), S11 = 2, then per beam line B1
// and six lines per check point: 11 + 2 × (1 + 2 × 6) = 37 lines.
TEST(BeamFormat10, SavedCopyLayout) {
  const auto lines = FixtureLines("F12.HHgB");
  ASSERT_EQ(lines.size(), 37u);
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  const auto written = WriteLines(d, kTwoLines, true);
  EXPECT_EQ(d.Conditions.SavedCheckPointCount, 2);  // the count of line 0
  ASSERT_EQ(written.size(), 37u);
  EXPECT_EQ(written[6], "71,72,73.1,74.1,75.1,76.1,77.1,78.1");
  EXPECT_EQ(written[9], "2");
  EXPECT_EQ(written[10], "2");
  EXPECT_EQ(written[11], "0,0");  // B1 of line 0
  EXPECT_EQ(written[24], "1,0");  // B1 of line 1
  // Point 1 of line 1, side 1: A1, A2, A3.
  const auto& p = d.BeamLines[1].CheckPoints[1];
  EXPECT_EQ(written[34], std::to_string(p.BarLayerCode[1]));
  beam_test::ExpectSameItems(
      {std::to_string(p.BarCount1[1]) + "," + std::to_string(p.BarCount2[1]) + "," +
       std::to_string(p.BarCount3[1])},
      {written[35]});
  EXPECT_EQ(written[36], *ListRealText(p.BarSize1[1]) + "," + *ListRealText(p.BarSize2[1]) +
                             "," + *ListRealText(p.BarSize3[1]));
}

TEST(BeamFormat10, SavedCopyRestoresBarsAndHeaderAndLeavesTheRest) {
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  d.CurrentBeamLine.CheckPoints[2].DesignMoment[0] = 777.0;  // an edit the copy does not hold
  const BeamCheckData before = d;
  ASSERT_TRUE(ReadFormat10Lines(FixtureLines("F12.HHgB"), d, kTwoLines, true));
  EXPECT_EQ(d.BeamFileFormat, 12);
  EXPECT_EQ(d.Conditions.SectionWidth, V(2, 1));
  EXPECT_EQ(d.Conditions.StirrupGroups[0].Size, 71);
  EXPECT_EQ(d.Conditions.StirrupGroups[1].Angle, V(7, 8));
  EXPECT_EQ(d.Conditions.SavedCheckPointCount, 2);
  // The legs are not in the saved copy.
  EXPECT_EQ(d.Conditions.StirrupGroups[0].Legs, before.Conditions.StirrupGroups[0].Legs);
  EXPECT_EQ(d.Conditions.StirrupGroups[1].Legs, before.Conditions.StirrupGroups[1].Legs);

  // Line 1 (B1 at line 25): points 0 and 1 from lines 26 to 37.
  const auto& current = d.CurrentBeamLine;
  EXPECT_EQ(current.LineFlag, 1);
  EXPECT_EQ(current.EditMethod, 252);
  EXPECT_EQ(current.CheckPoints[0].BarLayerCode[0], 261);
  EXPECT_EQ(current.CheckPoints[0].BarCount2[0], 272);
  EXPECT_EQ(current.CheckPoints[1].BarSize3[1], V(37, 3));
  // Point 2 is beyond the saved count; every result stays as it was.
  EXPECT_EQ(current.CheckPoints[2], before.CurrentBeamLine.CheckPoints[2]);
  EXPECT_EQ(current.CheckPoints[2].DesignMoment[0], 777.0);
  EXPECT_EQ(current.CheckPoints[0].DesignMoment, before.CurrentBeamLine.CheckPoints[0].DesignMoment);
  EXPECT_EQ(current.CheckPointCount, 3);
  EXPECT_EQ(d.BeamLines[1], current);
  EXPECT_EQ(d.BeamLines[0].CheckPoints[1].BarSize1[0], V(21, 1));
  EXPECT_EQ(d.BeamLines[0].CheckPoints[1].SteelArea,
            before.BeamLines[0].CheckPoints[1].SteelArea);
  EXPECT_EQ(d.BeamLines.size(), before.BeamLines.size());

  // Written again, the saved copy gives the same items.
  beam_test::ExpectSameItems(FixtureLines("F12.HHgB"), WriteLines(d, kTwoLines, true));
}

TEST(BeamFormat10, SavedCopyBeyondTheTableFails) {
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  // Three beam lines where the table holds two and a spare: the spare takes
  // the third.
  auto lines = FixtureLines("F12.HHgB");
  lines[9] = "3";
  for (int i = 0; i < 13; ++i) lines.push_back(i == 0 ? "0,0" : (i % 3 == 1 ? "1" : "1,2,3"));
  BeamCheckData copy = d;
  EXPECT_FALSE(ReadFormat10Lines(lines, copy, kTwoLines, true));  // the spare holds no points

  // More saved points than line 0 holds with its spare.
  lines = FixtureLines("F12.HHgB");
  lines[10] = "4";
  EXPECT_FALSE(ReadFormat10Lines(lines, copy, kTwoLines, true));
  lines[10] = "-1";
  EXPECT_FALSE(ReadFormat10Lines(lines, copy, kTwoLines, true));

  // Without a working read there is no table to read into.
  BeamCheckData empty;
  EXPECT_FALSE(ReadFormat10Lines(FixtureLines("F12.HHgB"), empty, kTwoLines, true));
}

TEST(BeamFormat10, SavedCopyWithFewerPointsInALineIsNotWritten) {
  auto d = ReadFormat10Fixture("F12.HHg", kTwoLines);
  // Line 0 with three points and the studied line with one: line 1 cannot
  // give three points.
  d.BeamLines[0].CheckPointCount = 3;
  d.BeamLines[0].CheckPoints.resize(4);
  d.CurrentBeamLine.CheckPointCount = 1;
  d.CurrentBeamLine.CheckPoints.resize(2);
  std::string error;
  EXPECT_TRUE(WriteLines(d, kTwoLines, true, &error).empty());
  EXPECT_NE(error.find("no room"), std::string::npos) << error;
  // One more than the line holds is its spare element, as the reader takes it.
  d.CurrentBeamLine.CheckPoints.resize(3);
  d.CurrentBeamLine.CheckPointCount = 2;
  const auto written = WriteLines(d, kTwoLines, true);
  ASSERT_FALSE(written.empty());
  BeamCheckData back = d;
  ASSERT_TRUE(ReadFormat10Lines(written, back, kTwoLines, true));
}

// ---------------------------------------------------------------- older layouts

// JOB.HTk: format 5 (allowable stress, two lines of three points, line 1
// studied) read and written back: format 15, B1 with two items, no line
// values, A1 to A6 for every check point: 10 + 2 × (2 + 3 × 181) lines.
TEST(BeamFormat10, OlderLayoutIsWrittenInThisLayout) {
  BeamCheckData d;
  {
    const auto lines = FixtureLines("JOB.HTk");
    BeamItemReader in(lines);
    in.Line(d.BeamFileFormat);
    ReadBeamLayout1to9(in, d, Switches(0, 0, 1), false);
    ASSERT_FALSE(in.Failed()) << in.Error();
  }
  const BeamLineRecord current = d.CurrentBeamLine;
  d.BeamFileFormat = 15;
  const auto written = WriteLines(d, Switches(0, 0, 1));
  ASSERT_EQ(written.size(), 10u + 2u * (2u + 3u * 181u));
  EXPECT_EQ(written[0], "15");
  EXPECT_EQ(written[10], "0,0");

  BeamCheckData back;
  ASSERT_TRUE(ReadFormat10Lines(written, back, Switches(0, 0, 1)));
  // The check points of the studied line carry what the completion gave
  // them; the line values are not in this layout.
  const auto& p = back.CurrentBeamLine.CheckPoints[2];
  EXPECT_EQ(p.BarSize1[0], current.CheckPoints[2].BarSize1[0]);
  EXPECT_EQ(p.StirrupSize, 13);
  EXPECT_EQ(p.EffectiveDepth[1], current.CheckPoints[2].EffectiveDepth[1]);
  EXPECT_EQ(back.CurrentBeamLine.CheckPoints, current.CheckPoints);
  EXPECT_EQ(back.CurrentBeamLine.LineValues, decltype(current.LineValues){});
  // The other line's check points had no section values to carry.
  EXPECT_EQ(back.BeamLines[0].CheckPoints[0].BarSize1[0], 0.0);
}

}  // namespace
}  // namespace dravik::kelvane

// The design section forces of the normal analysis: the parts and load-factor
// rows of each slot, the governing combination of the 2⁵ choices, the load
// situations, and a run of the fixture frames with the zero-shear moment,
// the superposition of the parts and the slot without forces.

#include "torvane/passes/normal_run_results.h"

#include "torvane/output/beam_check_file_layout0.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::TestFolder;

// Load case of each part, slot by slot (−1: the slot has no such part). The
// ordinary situation takes its permanent load from its own solve, without
// the sense of cases 9 and 10.
TEST(SlotPartsTest, LoadCasesAndFactorRows) {
  const int cases[9][5] = {{kOrdinaryPermanentCase, 11, -1, -1, 30}, {9, 12, 20, -1, -1}, {10, 13, 21, -1, -1},
                           {9, 14, -1, 24, -1}, {10, 15, -1, 25, -1}, {9, 16, 22, 26, -1},
                           {10, 17, 23, 27, -1}, {10, 18, -1, 28, -1}, {9, 19, -1, 29, -1}};
  const int rows[9][5] = {{0, 1, 3, 4, 7}, {0, 2, 3, 5, 7}, {0, 2, 3, 5, 7}, {0, 1, 3, 4, 7}, {0, 1, 3, 4, 7},
                          {0, 2, 3, 5, 7}, {0, 2, 3, 5, 7}, {0, 1, 3, 6, 7}, {0, 1, 3, 6, 7}};
  for (int s = 0; s < 9; ++s) {
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(SlotPartCase(s, p), cases[s][p]) << s << "," << p;
      EXPECT_EQ(SlotPartFactorRow(s, p), rows[s][p]) << s << "," << p;
    }
  }
}

CDesignData FactorDesign() {
  CDesignData d;
  for (auto& row : d.LoadFactor) row = {1.0, 1.2, 0.8, 0.5};
  d.LoadValues.fill(1.0);
  return d;
}

// Parts (100, −50, 30, 0, 0) of slot 1: the largest magnitude takes 1.2 on
// the positive parts and 1.0 on the negative one: 120 − 50 + 36 = 106, first
// met as choice 0b00101 (parts 3 and 4 are 0, so later equal choices lose).
TEST(SlotCombinationTest, GoverningUltimateCombination) {
  const CDesignData d = FactorDesign();
  const SlotCombination c = UltimateCombination(d, 1, {100, -50, 30, 0, 0});
  EXPECT_DOUBLE_EQ(c.Value, 106.0);
  const std::array<double, 5> factors{1.2, 1.0, 1.2, 1.0, 1.0};
  EXPECT_EQ(c.Factors, factors);
  // Negative parts: −(1.2·100 + 1.2·50) = −180 beats +(100 + 50)·1.0.
  EXPECT_DOUBLE_EQ(UltimateCombination(d, 1, {-100, -50, 0, 0, 0}).Value, -180.0);
  // Serviceability and fatigue take one column: 0.8·(100 − 50 + 30) = 64.
  EXPECT_DOUBLE_EQ(ColumnCombination(d, 1, {100, -50, 30, 0, 0}, 2).Value, 64.0);
  EXPECT_DOUBLE_EQ(ColumnCombination(d, 1, {100, -50, 30, 0, 0}, 3).Value, 40.0);
}

// The uplift part enters times LoadValues of the slot.
TEST(SlotCombinationTest, UpliftTimesItsSlotFlag) {
  CDesignData d = FactorDesign();
  d.LoadValues[0] = 0;
  EXPECT_DOUBLE_EQ(UltimateCombination(d, 0, {0, 0, 0, 0, -40}).Value, 0.0);
  d.LoadValues[0] = 1;
  EXPECT_DOUBLE_EQ(UltimateCombination(d, 0, {0, 0, 0, 0, -40}).Value, -48.0);
}

// With every factor 1.0 (allowable-stress design) combination 0 is kept.
TEST(SlotCombinationTest, EqualFactorsKeepTheFirstCombination) {
  CDesignData d;
  for (auto& row : d.LoadFactor) row = {1.0, 1.0, 1.0, 1.0};
  const SlotCombination c = UltimateCombination(d, 3, {10, 20, 0, 5, 0});
  EXPECT_DOUBLE_EQ(c.Value, 35.0);
  for (double f : c.Factors) EXPECT_DOUBLE_EQ(f, 1.0);
}

// ---------------------------------------------------------------- runs

std::string ReplaceField(const std::string& line, int index, const std::string& value) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const auto comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  fields.at(index) = value;
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

// Allowable stresses for allowable-stress design (the fixtures are made for
// limit-state design and leave them 0): σca 9, σsa 180, τa1 0.45, τa2 1.0.
void GiveAllowableStresses(std::vector<std::string>& lines) {
  lines[23] = ReplaceField(ReplaceField(lines[23], 3, "9.0"), 4, "180.0");
  lines[24] = ReplaceField(ReplaceField(lines[24], 4, "0.45"), 5, "1.0");
}

// The line after the one that starts with `head` (a record's load-index line).
std::string& IndexLineAfter(std::vector<std::string>& lines, const std::string& head) {
  auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
  EXPECT_NE(it, lines.end()) << head;
  return *(it + 1);
}

// The symmetric frame changed so that its parts can be checked by
// superposition: allowable-stress design (every factor 1.0), piles without
// weight, the pile-head loads of case 0 given as the permanent case 9 and
// the beam load of case 0 as case 11 (case 0 = case 9 + case 11, all solved
// in stiffness state 0), and a beam load in case 14 while the total of slot 3
// (case 3) carries nothing.
class NormalRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.CopyFixture("symmetric_frame");
    auto lines = FixtureLines("symmetric_frame", "WIN_QDM2.CAL");
    lines[1] = ReplaceField(lines[1], 3, "0");
    GiveAllowableStresses(lines);
    for (auto& l : lines) {
      if (l.rfind("0,0.600,", 0) == 0) l = ReplaceField(l, 7, "0.000");
    }
    for (const char* node : {"0.000000,1.000000,0.000000,3,0,3,2", "6.000000,1.000000,0.000000,3,0,3,5"}) {
      std::string& index = IndexLineAfter(lines, node);
      index = ReplaceField(index, 9, "1");
      index = ReplaceField(index, 0, "1");
    }
    for (const char* member : {"2,6,1,0,", "6,5,1,0,"}) {
      std::string& index = IndexLineAfter(lines, member);
      index = ReplaceField(index, 11, "1");
      index = ReplaceField(index, 14, "1");
    }
    folder_.WriteLines("WIN_QDM2.CAL", lines);
    const Status run = doc_.RunFrameAnalysis();
    ASSERT_TRUE(run) << run.error();
  }

  CFramePile& Group() {
    for (auto& p : doc_.Piles) {
      if (p->UsesCharacteristicValue == 0) return *p;
    }
    ADD_FAILURE();
    return *doc_.Piles.front();
  }

  TestFolder folder_;
  CFrameAnalysisDoc doc_{folder_.path()};
};

// The zero-shear moment is the largest moment along the beam: no point of a
// fine sampling of every member exceeds it, and the shear vanishes there.
TEST_F(NormalRunTest, ZeroShearMomentIsTheSpanMaximum) {
  CFramePile& group = Group();
  const auto& r = group.Slots;
  CFrameMember& at = *group.ModelSegments[r.SlotMomentSegment[0][0]];
  doc_.SectionForcesAt(at, r.SlotMomentX[0][0], 0);
  EXPECT_NEAR(at.SectionForces[0][1], 0.0, 1e-3);
  double largest = -1e300;
  for (CFrameMember* m : group.ModelSegments) {
    for (int i = 0; i <= 50; ++i) {
      doc_.SectionForcesAt(*m, m->Length * i / 50, 0);
      largest = std::max(largest, m->SectionForces[0][5]);
    }
  }
  EXPECT_GT(r.SlotMoments[0][0], 0.0);
  EXPECT_GE(r.SlotMoments[0][0], largest - 1e-6);
  EXPECT_LE(r.SlotMoments[0][0], largest + 1e-3);
  // The frame is symmetric about X = 3 m, the middle of the 6 m beam.
  double x = r.SlotMomentX[0][0];
  for (int j = 0; j < r.SlotMomentSegment[0][0]; ++j) x += group.ModelSegments[j]->LengthExact;
  EXPECT_NEAR(x, 3.0, 1e-3);
}

// Case 0 = case 9 + case 11 and every factor is 1.0: the combined design
// value of slot 0 equals the extreme of case 0 itself, at both positions.
TEST_F(NormalRunTest, PartsAddUpToTheSlotTotal) {
  const DesignForceBlock& f = doc_.Design->Forces;
  for (int k = 0; k < 2; ++k) {
    EXPECT_NE(f.ExtremeMomentGroup[0][k], -1) << k;
    EXPECT_NEAR(f.SlotUltimateM[0][k], f.ExtremeMoment[0][k], 1e-6 * std::fabs(f.ExtremeMoment[0][k]) + 1e-9) << k;
    EXPECT_NEAR(f.SlotUltimateV[0][k], f.ExtremeShear[0][k], 1e-6 * std::fabs(f.ExtremeShear[0][k]) + 1e-9) << k;
    EXPECT_NE(f.MomentParts[0][k][0], 0.0);
    EXPECT_NE(f.MomentParts[0][k][1], 0.0);
    EXPECT_DOUBLE_EQ(f.DesignUltimateM[0][k], f.SlotUltimateM[0][k]);
  }
  // Symmetry: the end shears are equal and opposite.
  EXPECT_NEAR(f.ExtremeShear[0][0], -f.ExtremeShear[0][1], 1e-6 * std::fabs(f.ExtremeShear[0][0]));
}

// Slot 3 has no force anywhere (case 3 carries nothing): its extremes stay 0
// without a position, and its parts and design values are 0 although case 14
// (its part 1) loads the beam.
TEST_F(NormalRunTest, SlotWithoutForcesHasZeroPartsAndValues) {
  const DesignForceBlock& f = doc_.Design->Forces;
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(f.ExtremeMoment[3][k], 0.0);
    EXPECT_EQ(f.ExtremeMomentGroup[3][k], -1);
    EXPECT_EQ(f.ExtremeShearGroup[3][k], -1);
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(f.MomentParts[3][k][p], 0.0);
      EXPECT_EQ(f.ShearParts[3][k][p], 0.0);
    }
    EXPECT_EQ(f.SlotUltimateM[3][k], 0.0);
    EXPECT_EQ(f.SlotServiceV[3][k], 0.0);
  }
  // Case 14 does load the beam.
  CFrameMember& m = *Group().ModelSegments.front();
  EXPECT_NE(m.EndForces[14][5], 0.0);
}

// ---------------------------------------------------------------- files

std::vector<std::string> FileLines(const std::filesystem::path& p) {
  auto lines = platform::ReadTextLinesBytes(p);
  EXPECT_TRUE(lines) << p;
  return lines ? *lines : std::vector<std::string>{};
}

struct FileCase {
  const char* fixture;
  const char* method;     // t3 of control line 1: 1 limit state, 0 allowable stress
  const char* stirrup;    // diameter of stirrup group 0
  const char* chloride;   // chloride check switch
  const char* fatigue;    // crane situation switches S2, S3
  std::size_t hbzLines;
};

class BeamFilesTest : public ::testing::TestWithParam<FileCase> {};

// Limit-state body: 7 header lines; per side 7 lines, 8 with stirrups; the
// fatigue-cycle line; 12 × 3 ultimate lines; 12 × 2 serviceability lines and
// 6 chloride lines; 2 fatigue-section lines; 4 fatigue blocks of 19 lines,
// 22 with stirrups. With stirrups and chloride: 7 + 16 + 1 + 36 + 30 + 2 + 88
// = 180; without stirrups 166; without chloride 174; without both 160.
// Allowable-stress body: 7 + 2 × 3 + 1 + 12 × 2 = 38.
TEST_P(BeamFilesTest, LineCountsFollowTheSwitches) {
  const FileCase& c = GetParam();
  TestFolder folder;
  folder.CopyFixture(c.fixture);
  auto lines = FixtureLines(c.fixture, "WIN_QDM2.CAL");
  lines[1] = ReplaceField(lines[1], 3, c.method);
  GiveAllowableStresses(lines);
  lines[22] = ReplaceField(lines[22], 1, c.stirrup);
  lines[25] = ReplaceField(lines[25], 0, c.chloride);
  lines[26] = ReplaceField(lines[26], 2, "100000");  // containers: fatigue cycles
  lines[27] = ReplaceField(ReplaceField(lines[27], 2, c.fatigue), 3, c.fatigue);
  folder.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder.path());
  const Status run = doc.RunFrameAnalysis();
  ASSERT_TRUE(run) << run.error();

  const auto bzh = FileLines(folder.path() / "bzhdata.csv");
  ASSERT_EQ(bzh.size(), 466u);  // 1 + 9 × (1 + 2 × 23) + 6 × (1 + 2 × 3)
  EXPECT_EQ(bzh[0], "0");
  // Slot 0: its check flag, then the ultimate design values at position 0.
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.3f,%.3f", doc.Design->Forces.SlotUltimateM[0][0],
                doc.Design->Forces.SlotUltimateV[0][0]);
  EXPECT_EQ(bzh[1], std::to_string(doc.Design->CombinationChecked[0]));
  EXPECT_EQ(bzh[2], expected);
  // Situation 0 after the nine slot blocks.
  EXPECT_EQ(bzh[1 + 9 * 47], std::to_string(doc.Design->SituationChecked[0]));

  const auto hbz = FileLines(folder.path() / "hbz_data.csv");
  EXPECT_EQ(hbz.size(), c.hbzLines);
  EXPECT_EQ(hbz[0], "0");
  EXPECT_EQ(hbz[2], "1000.000,1500.000,0.500");
}

INSTANTIATE_TEST_SUITE_P(Switches, BeamFilesTest,
                         ::testing::Values(FileCase{"small_frame", "1", "13", "1", "0", 180},
                                           FileCase{"small_frame", "1", "0", "1", "0", 166},
                                           FileCase{"small_frame", "1", "13", "0", "1", 174},
                                           FileCase{"symmetric_frame", "1", "0", "0", "1", 160},
                                           FileCase{"symmetric_frame", "1", "13", "1", "1", 180},
                                           FileCase{"small_frame", "0", "13", "1", "0", 38},
                                           FileCase{"symmetric_frame", "0", "0", "0", "0", 38}));

// Neither reader could take "nan" or "inf": the file is not written, and the
// message says why. A required area is the one exception: where the moment
// is beyond what the section can take it has no root, and the file says so
// with "nan"; an infinite one is still refused.
TEST(BeamCheckFileTest, ValuesThatAreNotNumbersAreNotWritten) {
  TestFolder folder;
  CDesignData d;
  d.LimitStateDesign = 1;
  CLimitCheckResults r;
  const auto file = folder.path() / "hbz_data.csv";
  ASSERT_TRUE(WriteBeamCheckLayout0(file, d, &r, nullptr));
  EXPECT_EQ(FileLines(file).size(), 160u);  // no stirrups, no chloride
  std::filesystem::remove(file);

  // frds of the last fatigue block (lines 142 to 160): its 12th line, 153.
  r.Frds[1][1] = std::numeric_limits<double>::infinity();
  Status written = WriteBeamCheckLayout0(file, d, &r, nullptr);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("line 153 "), std::string::npos) << written.error();
  EXPECT_FALSE(std::filesystem::exists(file));
  r.Frds[1][1] = 0;

  // A moment beyond the section: its required area has no root. Lines 1 to
  // 22 are the head, the two sides and the fatigue line; situation 2, lower
  // side, begins at line 23 + 3·(2·2 + 1) = 38.
  r.RequiredArea[2][1] = std::numeric_limits<double>::quiet_NaN();
  r.Md[2][1] = 9000;
  written = WriteBeamCheckLayout0(file, d, &r, nullptr);
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(FileLines(file).at(37), "9000.000,nan,0.000,0.000");
  std::filesystem::remove(file);

  r.RequiredArea[2][1] = std::numeric_limits<double>::infinity();
  written = WriteBeamCheckLayout0(file, d, &r, nullptr);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("line 38 "), std::string::npos) << written.error();
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace dravik::torvane

// hbz_data.csv as the frame analysis writes it, read back by the desktop
// program's reader of layout 0: every line lands in the field it is meant
// for, and every ratio agrees with the forces and capacities written beside
// it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kelvane/resultfiles/beam_check_file.h"
#include "torvane/checks/beam_section_checks.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::TestFolder;

// Splits on commas, swaps one field and joins the rest back as they were, empty fields included.
// Indices count from 0, so index 1 of "0,2.0,5" is 2.0. An index past the last field makes at()
// throw, so an input line shorter than expected stops the test instead of running with an
// unchanged value.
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

double Round3(double x) { return std::floor(std::fabs(x) * 1000 + 0.501) / 1000 * (x < 0 ? -1 : 1); }

// The switches of one run. They are written into the fixture's input before the analysis and also
// decide which comparisons the test body makes.
struct RunCase {
  const char* fixture;
  int method;  // 1 limit state, 0 allowable stress
  int stirrups;
  int chloride;
  int fatigue;
};

class BeamFileAcrossTest : public ::testing::TestWithParam<RunCase> {
 protected:
  // Edits single fields of the fixture's input, runs the analysis and reads its result file into
  // data_. A failed ASSERT leaves only this function, so a caller has to check HasFatalFailure
  // before it touches the results.
  void Run() {
    const RunCase& c = GetParam();
    folder_.CopyFixture(c.fixture);
    auto lines = FixtureLines(c.fixture, "WIN_QDM2.CAL");
    lines[1] = ReplaceField(lines[1], 3, std::to_string(c.method));
    // Field 1 is the stirrup diameter of group 0; a diameter of 0 is how a run without stirrups is
    // asked for.
    lines[22] = ReplaceField(lines[22], 1, c.stirrups ? "13" : "0");
    lines[23] = ReplaceField(ReplaceField(lines[23], 3, "9.0"), 4, "180.0");
    lines[24] = ReplaceField(ReplaceField(lines[24], 4, "0.45"), 5, "1.0");
    lines[25] = ReplaceField(lines[25], 0, std::to_string(c.chloride));
    lines[26] = ReplaceField(lines[26], 2, "100000");
    // Both crane situations get the same switch, so the fatigue checks are on or off for the two
    // together.
    lines[27] = ReplaceField(ReplaceField(lines[27], 2, std::to_string(c.fatigue)), 3, std::to_string(c.fatigue));
    folder_.WriteLines("WIN_QDM2.CAL", lines);
    const Status run = doc_.RunFrameAnalysis();
    ASSERT_TRUE(run) << run.error();

    // Repeats the method and the chloride switch just written to the input, since the reader gets
    // them from its caller. Data name and beam line stay at their defaults, and the test expects
    // format 0 from that.
    kelvane::BeamFileContext context;
    context.ProgramFolder = folder_.path();
    context.DesignMethod = static_cast<std::int16_t>(c.method);
    context.ChlorideCheckOn = static_cast<std::int16_t>(c.chloride);
    const Status read = kelvane::ReadBeamCheckFile(data_, context, false);
    ASSERT_TRUE(read) << read.error();
  }

  // The order matters: doc_ is built from folder_.path(), and members are initialised in the order
  // of their declaration.
  TestFolder folder_;
  CFrameAnalysisDoc doc_{folder_.path()};
  kelvane::BeamCheckData data_;
};

TEST_P(BeamFileAcrossTest, ReadBackByTheDesktopProgram) {
  Run();
  if (HasFatalFailure()) return;
  const kelvane::BeamCaseResults& k = data_.CaseResults;
  const CDesignData& d = *doc_.Design;
  EXPECT_EQ(data_.BeamFileFormat, 0);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(k.CaseChecked[j], d.SituationChecked[j]);
  EXPECT_DOUBLE_EQ(k.MemberWidth, 1000.0);
  EXPECT_EQ(k.CaseBarCounts[0][1], d.BarCount[0][0]);

  // The allowable-stress branch returns at its end, so LimitResults is dereferenced only after a
  // limit state run.
  if (GetParam().method == 0) {
    const CAllowableCheckResults& r = *doc_.AllowableResults;
    EXPECT_EQ(k.CaseStirrupSize, static_cast<std::int16_t>(d.StirrupDiameter[0]));
    EXPECT_DOUBLE_EQ(k.CaseStirrupArea, std::round(d.StirrupArea[0] * 10) / 10);
    for (int s = 0; s < 2; ++s) {
      EXPECT_DOUBLE_EQ(k.CaseSteelArea[s], Round3(r.SteelArea[s]));
      // Width, depth, lever arm ratio and steel ratio are taken from the file, not from the run,
      // so the formulas below test whether the written values agree among themselves.
      const double b = k.MemberWidth, dd = k.CaseEffectiveDepth[s], j = k.CaseLeverArmRatio[s];
      const double p = k.CaseSteelRatio[s];
      for (int c = 0; c < 6; ++c) {
        // σs = M·10⁶/(b·d²·j·p) and τ = S·1000/(b·d·j) from the values beside them.
        const double m = k.CaseMoment[c][s];
        // The printed j and p are rounded, and their error in the stress grows with the moment;
        // hence a tolerance with a part proportional to m. At m = 1000 it is 0.002 + 0.01 = 0.012.
        EXPECT_NEAR(k.CaseSteelStress[c][s], m * 1e6 / (b * dd * dd * j * p), 0.002 + 1e-5 * m) << c << s;
        EXPECT_NEAR(k.CaseShearStress[c][s], k.CaseShear[c][s] * 1000 / (b * dd * j), 0.0006) << c << s;
      }
    }
    return;
  }

  const CLimitCheckResults& r = *doc_.LimitResults;
  EXPECT_EQ(k.CaseStirrupSize, GetParam().stirrups ? 13 : 0);
  if (GetParam().stirrups) {
    EXPECT_DOUBLE_EQ(k.CaseStirrupSpacing, d.StirrupSpacing[0]);
    EXPECT_DOUBLE_EQ(k.CaseStirrupShear[1], r.Vsd[1][0]);
  }
  EXPECT_EQ(k.CraneFatigueUsed[0], GetParam().fatigue);
  for (int s = 0; s < 2; ++s) {
    EXPECT_DOUBLE_EQ(k.CaseSteelArea[s], r.SteelArea[s]);
    EXPECT_DOUBLE_EQ(k.CaseCrackWidthLimit[s], Round3(r.AllowableCrackWidth[s]));
    for (int c = 0; c < 6; ++c) {
      // The factors are not stored by situation, so the case number has to be mapped to an index
      // first.
      const double gi = d.StructureFactor[SituationStructureFactor(c)];
      // Each ratio is γi times the force over the capacity written beside it.
      EXPECT_DOUBLE_EQ(k.UltMomentRatio[c][s], Round3(gi * k.UltMoment[c][s] / k.UltMomentCapacity[c][s])) << c << s;
      // The shear ratio may differ by one step in the third decimal, whereas the moment and web
      // ratios have to match after rounding. With γi = 1.1, a force of 500 and a capacity of 400,
      // the expected ratio is 1.375.
      EXPECT_NEAR(k.UltShearRatio[c][s], Round3(gi * k.UltShear[c][s] / k.UltShearCapacity[c][s]), 0.0011)
          << c << s;
      EXPECT_DOUBLE_EQ(k.UltWebRatio[c][s], Round3(gi * k.UltShear[c][s] / k.UltWebCrushing[c][s])) << c << s;
      EXPECT_DOUBLE_EQ(k.SvcCrackWidth[c][s], Round3(r.CrackWidth[c][s]));
      // Only the lower side (s = 1) is compared, as the chloride check gives the upper side no
      // ratio. Its γi is the fixed element 4, not the gi of the situation.
      if (GetParam().chloride && s == 1) {
        EXPECT_DOUBLE_EQ(k.CaseChlorideRatio[c][1],
                         Round3(d.StructureFactor[4] * k.CaseChlorideConcentration[c][1] / d.ChlorideLimit));
      }
    }
  }
  // The last lines of the file: the fatigue results of the lower side in the
  // second crane case (the stirrup ratio with stirrups, else the shear
  // ratio of the concrete).
  EXPECT_DOUBLE_EQ(k.FatigueTables[48][1][1], Round3(r.RatioVf[1][1]));
  // The last two indices are crane case and side, as in the run's own arrays. This row and the one
  // above are compared even when the fatigue switch is off.
  EXPECT_DOUBLE_EQ(k.FatigueTables[47][1][1], Round3(r.Vrcd[1][1]));
  if (GetParam().stirrups) {
    EXPECT_DOUBLE_EQ(k.FatigueTables[57][1][1], Round3(r.RatioWf[1][1]));
  }
  // Without the crane switches the bar strength frds stays 0, and the quotient below would divide
  // by it.
  if (GetParam().fatigue) {
    const double frds = k.FatigueTables[33][0][1];
    // ratioS = γi·σsr/(frds/γb) with the values written in the same block.
    EXPECT_NEAR(k.FatigueTables[35][0][1], d.StructureFactor[5] * r.SigmaSr[0][1] / (frds / d.MemberFactorBending[3]),
                0.0006);
  }
}

// The four limit state runs cover each pairing of stirrups and fatigue on or off; the chloride
// check is on for small_frame and off for symmetric_frame. The last two runs take the
// allowable-stress branch.
INSTANTIATE_TEST_SUITE_P(Runs, BeamFileAcrossTest,
                         ::testing::Values(RunCase{"small_frame", 1, 1, 1, 0}, RunCase{"small_frame", 1, 0, 1, 1},
                                           RunCase{"symmetric_frame", 1, 1, 0, 1},
                                           RunCase{"symmetric_frame", 1, 0, 0, 0}, RunCase{"small_frame", 0, 1, 0, 0},
                                           RunCase{"symmetric_frame", 0, 0, 1, 0}));

}  // namespace
}  // namespace dravik::torvane

// The DATA beam check file of the moving-load pass (format 12), written by a
// run on the moving_load_pass fixture and read back by the desktop
// program's reader: every study position is a beam line, the studied one
// carries the run's check points field by field, and the others are empty.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "kelvane/resultfiles/beam_check_file.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/passes/moving_load_pass.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

namespace fs = std::filesystem;
using testing::FixtureLines;
using testing::TestFolder;

// The value as printed with "%.3f" and read back.
double Printed3(double x) { return std::stod(std::to_string(std::round(x * 1000) / 1000)); }

// What the desktop program knows when it reads the check file of beam line 2
// of a run: its program folder, data name, direction and design method.
kelvane::BeamFileContext BeamLine2Context(const fs::path& programFolder, const char* dataName, int direction,
                                          int method, int chlorideCheck) {
  kelvane::BeamFileContext context;
  context.ProgramFolder = programFolder;
  context.CalFlagDataName = dataName;
  context.CalFlagDirection = static_cast<std::int16_t>(direction);
  context.CalFlagDesignMethod = static_cast<std::int16_t>(method);
  context.SelectedBeamLine = 2;
  context.DesignMethod = static_cast<std::int16_t>(method);
  context.ChlorideCheckOn = static_cast<std::int16_t>(chlorideCheck);
  return context;
}

class DataBeamFileAcross : public ::testing::TestWithParam<int> {
 protected:
  void Run() {
    folder_.CopyFixture("moving_load_pass");
    fs::rename(folder_.path() / "PIER-A1.cmb", folder_.path() / "DATA" / "PIER-A1.cmb");
    const int method = GetParam();
    auto lines = FixtureLines("moving_load_pass", "WIN_QDM2.CAL");
    lines[1] = "0,2.0,0," + std::to_string(method) + ",1,2,3,2,3,0";
    folder_.WriteLines("WIN_QDM2.CAL", lines);
    const Status run = doc_.RunFrameAnalysis();
    ASSERT_TRUE(run) << run.error();

    const kelvane::BeamFileContext context =
        BeamLine2Context(folder_.path(), "PIER-A1", 0, method, doc_.Design->ChlorideCheck);
    const Status read = kelvane::ReadBeamCheckFile(data_, context, false);
    ASSERT_TRUE(read) << read.error();
  }

  TestFolder folder_;
  CFrameAnalysisDoc doc_{folder_.path()};
  kelvane::BeamCheckData data_;
};

TEST_P(DataBeamFileAcross, StudiedLineCarriesThePointsOfTheRun) {
  Run();
  if (HasFatalFailure()) return;
  EXPECT_EQ(data_.BeamFileFormat, 12);
  EXPECT_EQ(data_.BeamFileName, std::string("PIER-A1.") + (GetParam() ? "HTg" : "HTk"));
  ASSERT_GE(data_.BeamLines.size(), 3u);
  for (int line = 0; line < 2; ++line) {
    const kelvane::BeamLineRecord& empty = data_.BeamLines[line];
    EXPECT_EQ(empty.LineFlag, 0) << line;
    EXPECT_EQ(empty.SupportPointCount, 2) << line;
    EXPECT_EQ(empty.SpanPointCount, 1) << line;
    EXPECT_DOUBLE_EQ(empty.CheckPoints.at(0).SteelArea[0], 0) << line;
  }
  const kelvane::BeamLineRecord& line = data_.CurrentBeamLine;
  EXPECT_EQ(line.LineFlag, 1);
  ASSERT_EQ(line.CheckPointCount, 3);
  const MovingLoadState& state = *doc_.MovingLoad;
  for (int k = 0; k < 3; ++k) {
    const CPlacedCheckPoint& p = k < 2 ? state.Supports[k] : state.Spans[0];
    const kelvane::BeamCheckPoint& q = line.CheckPoints.at(k);
    EXPECT_EQ(q.StirrupSize, static_cast<std::int16_t>(p.StirrupDiameter)) << k;
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(q.BarCount1[s], p.BarCount[s][0]) << k << s;
      EXPECT_DOUBLE_EQ(q.SteelArea[s], Printed3(p.SteelArea[s])) << k << s;
      EXPECT_EQ(q.GoverningCaseCode[s], p.MomentCode[s]) << k << s;
      EXPECT_EQ(q.ShearCaseCode[s], p.ShearCode[s]) << k << s;
      EXPECT_DOUBLE_EQ(q.DesignMoment[s], Printed3(p.Md[s])) << k << s;
      EXPECT_DOUBLE_EQ(q.DesignShear[s], Printed3(p.Vd[s])) << k << s;
      if (GetParam() == 0) {
        EXPECT_DOUBLE_EQ(q.SteelStress[s], Printed3(p.SigmaS[s])) << k << s;
        EXPECT_DOUBLE_EQ(q.ShearStress[s], Printed3(p.Tau[s])) << k << s;
        continue;
      }
      EXPECT_DOUBLE_EQ(q.BendingRatio[s], Printed3(p.RatioM[s])) << k << s;
      EXPECT_DOUBLE_EQ(q.WebCrushingRatio[s], Printed3(p.RatioW[s])) << k << s;
      EXPECT_DOUBLE_EQ(q.CrackWidth[s], Printed3(p.CrackWidth[s])) << k << s;
      // The fatigue section's tension ratio is that of face s, its
      // compression ratio that of the other face.
      const double upper = s == 0 ? p.TensionRatio[s] : p.CompressionRatio[s];
      const double lower = s == 0 ? p.CompressionRatio[s] : p.TensionRatio[s];
      EXPECT_NEAR(q.FatigueUpperSteelRatio[s], upper, 5e-7) << k << s;
      EXPECT_NEAR(q.FatigueLowerSteelRatio[s], lower, 5e-7) << k << s;
      EXPECT_NE(upper, lower) << k << s;
      // The last fields of a side: the fatigue spectra and the stirrup ratio.
      EXPECT_EQ(q.FatigueStateCount[s], p.Fatigue[s].LevelsM) << k << s;
      EXPECT_DOUBLE_EQ(q.ShearFatigueRatio[s], Printed3(p.Fatigue[s].RatioVf)) << k << s;
      EXPECT_DOUBLE_EQ(q.StirrupFatigueRatio[s], Printed3(p.Fatigue[s].RatioWf)) << k << s;
    }
    if (GetParam() != 0 && doc_.Design->ChlorideCheck != 0) {
      EXPECT_DOUBLE_EQ(q.ChlorideRatio[1], Printed3(p.RatioCl)) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, DataBeamFileAcross, ::testing::Values(1, 0));

// Population pier 1144 (fixture pier_1144_moving_load, see its README): the
// lower side of one support point carries a moment beyond what any bars can
// give its section. The run completes; that side alone has a required area
// without a root, which the desktop program reads as no number beside the
// ratio 18 291.033/8557.058 = 2.138, and writes back as it read it.
TEST(DataBeamFileAcrossPier1144, AMomentBeyondTheSectionLeavesTheAreaWithoutARoot) {
  TestFolder folder;
  folder.CopyFixture("pier_1144_moving_load");
  fs::rename(folder.path() / "pier-1144.cmb", folder.path() / "DATA" / "pier-1144.cmb");
  CFrameAnalysisDoc doc{folder.path()};
  const Status run = doc.RunFrameAnalysis();
  ASSERT_TRUE(run) << run.error();

  const kelvane::BeamFileContext context =
      BeamLine2Context(folder.path(), "pier-1144", 1, 1, doc.Design->ChlorideCheck);
  kelvane::BeamCheckData data;
  Status read = kelvane::ReadBeamCheckFile(data, context, false);
  ASSERT_TRUE(read) << read.error();

  const CDesignData& d = *doc.Design;
  const kelvane::BeamLineRecord& line = data.CurrentBeamLine;
  ASSERT_GT(line.SupportPointCount, 1);
  int withoutRoot = 0;
  for (int k = 0; k < line.CheckPointCount; ++k) {
    for (int s = 0; s < 2; ++s) {
      if (std::isnan(line.CheckPoints.at(k).RequiredSteelArea[s])) ++withoutRoot;
    }
  }
  EXPECT_EQ(withoutRoot, 1);
  const kelvane::BeamCheckPoint& p = line.CheckPoints.at(1);
  ASSERT_TRUE(std::isnan(p.RequiredSteelArea[1]));
  EXPECT_EQ(p.DesignMoment[1], 18291.033);
  EXPECT_EQ(p.MomentCapacity[1], 8557.058);
  EXPECT_EQ(p.BendingRatio[1], 2.138);
  // A seismic combination governs (code 5 or 6): γi of 地震時 and the seismic
  // γb. The largest moment any bars give the section, C·d²/4/(γi·γb) with
  // C = 1.7·f'cd·b: 1.7·23.077·1200·1300²/4/(1.0·1.1) = 18 081.9 kN·m.
  EXPECT_TRUE(p.GoverningCaseCode[1] == 5 || p.GoverningCaseCode[1] == 6) << p.GoverningCaseCode[1];
  EXPECT_EQ(d.BeamWidth, 1200);
  EXPECT_EQ(p.EffectiveDepth[1], 1300);
  EXPECT_DOUBLE_EQ(d.DesignCompressive[0], 23.077);
  EXPECT_DOUBLE_EQ(d.StructureFactor[1], 1.0);
  EXPECT_DOUBLE_EQ(d.MemberFactorBending[1], 1.1);
  EXPECT_GT(p.DesignMoment[1], 18081.9);

  // Written back by the desktop program and read again: still no number.
  const Status written = kelvane::WriteBeamCheckFile(data, context, false);
  ASSERT_TRUE(written) << written.error();
  kelvane::BeamCheckData again;
  read = kelvane::ReadBeamCheckFile(again, context, false);
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(std::isnan(again.CurrentBeamLine.CheckPoints.at(1).RequiredSteelArea[1]));
  EXPECT_EQ(again.CurrentBeamLine.CheckPoints.at(1).BendingRatio[1], 2.138);
}

}  // namespace
}  // namespace dravik::torvane

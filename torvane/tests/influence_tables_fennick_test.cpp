// Across the boundary: the influence tables that the frame analysis writes
// are read by the moving-load effect program's reader into one set of load
// points carrying both families, with the jump of each shear line at its own
// point.

#include <gtest/gtest.h>

#include <cmath>

#include "fennick/influence_tables.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/beam_line_input.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::TestFolder;

// The printed ordinate: three decimals.
double Printed(double v) { return std::round(v * 1000) / 1000; }

TEST(InfluenceTablesAcrossProgramsTest, MovingLoadReaderTakesBothFamilies) {
  // Three spans of 8 m with cantilevers of 1.5 m: the line starts at 0.
  testing::BeamLineLayout layout;
  layout.PileAt = {1.5, 9.5, 17.5, 25.5};
  layout.Start = 0;
  layout.End = 27;
  TestFolder folder;
  folder.WriteLines("CAL_FLG", testing::RunFlagLines());
  folder.WriteLines("WIN_QDM2.CAL", testing::BeamLineInput(layout));
  CFrameAnalysisDoc doc(folder.path());
  auto run = doc.RunFrameAnalysis();
  ASSERT_TRUE(run) << run.error();

  fennick::CEffectDoc effects;
  auto read = fennick::ReadInfluenceLines(folder.path(), effects);
  ASSERT_TRUE(read) << read.error();

  const InfluenceFamily& cj = doc.FrameInfluence;
  const InfluenceFamily& fb = doc.BeamInfluence;
  // 0 and 1.5, ten steps of 0.8 in each span, 27.
  ASSERT_EQ(cj.LoadPositions.size(), 1u + 1u + 3u * 10u + 1u);
  ASSERT_EQ(effects.Points.size(), cj.LoadPositions.size());
  EXPECT_EQ(effects.SupportLineCount, 8);
  EXPECT_EQ(effects.SpanLineCount, 3);
  EXPECT_EQ(effects.CheckingPointCount, 11);
  EXPECT_EQ(effects.Segments.size(), effects.Points.size() - 1);
  EXPECT_DOUBLE_EQ(effects.WholeLine.End, 27.0);

  // Line 2 is just left of the second support (9.5), line 3 just right of
  // it; line 8 is the first span point.
  for (std::size_t p = 0; p < effects.Points.size(); ++p) {
    const fennick::CInfluencePoint& point = effects.Points[p];
    SCOPED_TRACE(point.X);
    EXPECT_NEAR(point.X, Printed(cj.LoadPositions[p]), 1e-9);
    EXPECT_NEAR(point.MomentCJ[2], Printed(cj.Supports[1].MomentJ[p]), 1e-9);
    EXPECT_NEAR(point.MomentFB[3], Printed(fb.Supports[1].MomentI[p]), 1e-9);
    EXPECT_NEAR(point.MomentFB[8], Printed(fb.Spans[0].MomentJ[p]), 1e-9);
    const bool atSupport = std::fabs(cj.LoadPositions[p] - 9.5) < 1e-9;
    if (atSupport) {
      // Left of the support: entry − 1, then the entry; right: the entry,
      // then entry + 1. The reader keeps the first and the second value.
      EXPECT_EQ(point.JumpMarkCJ[2], 3);
      EXPECT_NEAR(point.ShearCJ[2], Printed(cj.Supports[1].ShearJ[p] - 1.0), 1e-9);
      EXPECT_NEAR(point.ShearJumpCJ[2], Printed(cj.Supports[1].ShearJ[p]), 1e-9);
      EXPECT_EQ(point.JumpMarkFB[3], 4);
      EXPECT_NEAR(point.ShearFB[3], 0.0, 1e-9);
      EXPECT_NEAR(point.ShearJumpFB[3], 1.0, 1e-9);
    } else {
      EXPECT_EQ(point.JumpMarkCJ[2], 0);
      EXPECT_EQ(point.JumpMarkFB[3], 0);
      EXPECT_NEAR(point.ShearFB[3], Printed(fb.Supports[1].ShearI[p]), 1e-9);
    }
  }
}

}  // namespace
}  // namespace dravik::torvane

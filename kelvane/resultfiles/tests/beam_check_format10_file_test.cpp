// The beam check file of format 10 and above through the file-level reader
// and writer: which file, the format value, the saved copy, and the older
// layouts written back in this one.
#include "kelvane/resultfiles/beam_check_file.h"

#include <gtest/gtest.h>

#include "beam_test_support.h"
#include "kelvane/resultfiles/beam_check_format10.h"
#include "kelvane/resultfiles/list_items.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using beam_test::Context;
using beam_test::FileBytes;
using beam_test::FixtureLines;
using beam_test::ProgramFolder;
using beam_test::ReadLines;

// The moving-load run's file of JOB, perpendicular direction, limit state,
// chloride check on, line 1 studied.
struct MovingLoadRun {
  ProgramFolder folder;
  BeamFileContext context = Context(folder, 1, 1, 1, 1);
  fs::path working = folder.path() / "DATA" / "JOB.HHg";
  fs::path saved = folder.path() / "DATA" / "JOB.HHgB";

  MovingLoadRun() {
    folder.Install("F12.HHg", "DATA/JOB.HHg");
    folder.WriteRunMode("2");
  }
};

TEST(BeamFormat10File, OkWritesTheFileBackWithItsFormat) {
  MovingLoadRun run;
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, false));
  EXPECT_EQ(data.BeamFileFormat, 12);
  EXPECT_EQ(data.CurrentBeamLine, data.BeamLines[1]);
  const BeamCheckData read = data;

  data.CurrentBeamLine.CheckPoints[0].BarCount1[0] = 6;
  const auto status = WriteBeamCheckFile(data, run.context, false);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(data.BeamFileFormat, 12);
  EXPECT_EQ(data.BeamLines[1], data.CurrentBeamLine);
  const auto written = ReadLines(run.working);
  EXPECT_EQ(written.front(), "12");
  EXPECT_EQ(FileBytes(run.working).substr(0, 4), "12\r\n");
  auto expected = FixtureLines("F12.HHg");
  ASSERT_EQ(written.size(), expected.size());

  BeamCheckData again;
  ASSERT_TRUE(ReadBeamCheckFile(again, run.context, false));
  EXPECT_EQ(again.CurrentBeamLine.CheckPoints[0].BarCount1[0], 6);
  again.CurrentBeamLine.CheckPoints[0].BarCount1[0] =
      read.CurrentBeamLine.CheckPoints[0].BarCount1[0];
  again.BeamLines[1] = again.CurrentBeamLine;
  EXPECT_EQ(again, read);
}

TEST(BeamFormat10File, SavedCopyGoesBesideTheWorkingFile) {
  MovingLoadRun run;
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, false));
  const std::string working = FileBytes(run.working);
  data.CurrentBeamLine.CheckPoints[1].BarSize2[1] = 25.0;
  ASSERT_TRUE(WriteBeamCheckFile(data, run.context, true));
  EXPECT_EQ(FileBytes(run.working), working);
  const auto saved = ReadLines(run.saved);
  ASSERT_EQ(saved.size(), 37u);  // 11 head lines, 2 × (1 + 2 points × 6)
  EXPECT_EQ(saved.front(), "12");

  // 計算結果読込: read back after further edits.
  data.CurrentBeamLine.CheckPoints[1].BarSize2[1] = 32.0;
  data.CurrentBeamLine.CheckPoints[1].DesignShear[0] = 5.5;
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, true));
  EXPECT_EQ(data.CurrentBeamLine.CheckPoints[1].BarSize2[1], 25.0);
  EXPECT_EQ(data.CurrentBeamLine.CheckPoints[1].DesignShear[0], 5.5);
}

TEST(BeamFormat10File, FailedReadLeavesEverythingAsItWas) {
  MovingLoadRun run;
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, false));
  data.CurrentBeamLine.CheckPoints[0].BarCount1[0] = 6;  // an edit
  const BeamCheckData before = data;

  // A saved copy that is not there.
  EXPECT_FALSE(ReadBeamCheckFile(data, run.context, true));
  EXPECT_EQ(data, before);

  // A working file that ends inside the second beam line.
  auto lines = FixtureLines("F12.HHg");
  lines.resize(700);
  run.folder.WriteLines("DATA/JOB.HHg", lines);
  EXPECT_FALSE(ReadBeamCheckFile(data, run.context, false));
  EXPECT_EQ(data, before);

  // An integer item beyond 16 bits.
  lines = FixtureLines("F12.HHg");
  lines[12] = "70000";
  run.folder.WriteLines("DATA/JOB.HHg", lines);
  EXPECT_FALSE(ReadBeamCheckFile(data, run.context, false));
  EXPECT_EQ(data, before);
}

TEST(BeamFormat10File, FailedWriteLeavesTheFileAsItWas) {
  MovingLoadRun run;
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, false));
  const std::string bytes = FileBytes(run.working);
  data.CurrentBeamLine.CheckPoints[0].FatigueStateCount[1] = 6;
  const BeamCheckData before = data;
  EXPECT_FALSE(WriteBeamCheckFile(data, run.context, false));
  EXPECT_EQ(FileBytes(run.working), bytes);
  EXPECT_EQ(data, before);
}

// The older saved copy (format 3, 16 lines for two beam lines) read after a
// working read of format 12: the header defaults and the line's bar sizes go
// into the check points of the current line only, the legs keep the values
// of the working file, and the format value is the saved copy's own.
TEST(BeamFormat10File, OlderSavedCopyAfterAFormat12Read) {
  MovingLoadRun run;
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, false));
  const BeamCheckData working = data;
  const auto older = FixtureLines("JOB.HTkB");
  ASSERT_EQ(older.size(), 16u);
  run.folder.WriteLines("DATA/JOB.HHgB", older);
  ASSERT_TRUE(ReadBeamCheckFile(data, run.context, true));
  EXPECT_EQ(data.BeamFileFormat, 3);
  EXPECT_EQ(data.Conditions.StirrupGroups[0].Legs, working.Conditions.StirrupGroups[0].Legs);
  EXPECT_EQ(data.Conditions.StirrupGroups[1].Legs, working.Conditions.StirrupGroups[1].Legs);
  const auto& h = data.Conditions;
  const auto& current = data.CurrentBeamLine;
  ASSERT_EQ(current.CheckPointCount, 3);
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    const auto& p = current.CheckPoints[j];
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(p.BarLayerCode[s], h.LineBarInts[s][0]);
      EXPECT_EQ(p.BarCount1[s], h.LineBarInts[s][1]);
      EXPECT_EQ(p.BarCount3[s], h.LineBarInts[s][3]);
      EXPECT_EQ(p.BarSize1[s], current.LineValues[0][s]);
      EXPECT_EQ(p.BarSize3[s], current.LineValues[2][s]);
    }
    const auto& stirrup = h.StirrupGroups[j < current.SupportPointCount ? 0 : 1];
    EXPECT_EQ(p.StirrupSize, stirrup.Size);
    EXPECT_EQ(p.StirrupSetArea, stirrup.Area);
    // The results stay as the working file gave them.
    EXPECT_EQ(p.DesignMoment, working.CurrentBeamLine.CheckPoints[j].DesignMoment);
  }
  EXPECT_EQ(current.LineValues[0][0], 151.123);  // line 15 of the copy: line 1, side 0
  // The check points of line 0 in the table are untouched.
  EXPECT_EQ(data.BeamLines[0].CheckPoints, working.BeamLines[0].CheckPoints);

  // 計算結果保存 then writes the saved copy of this layout with 13.
  ASSERT_TRUE(WriteBeamCheckFile(data, run.context, true));
  EXPECT_EQ(data.BeamFileFormat, 13);
  const auto saved = ReadLines(run.saved);
  ASSERT_EQ(saved.size(), 37u);
  EXPECT_EQ(saved.front(), "13");
  EXPECT_EQ(saved[6], "10,13," + *ListRealText(h.StirrupGroups[0].Area) + "," +
                          *ListRealText(h.StirrupGroups[1].Area) + "," +
                          *ListRealText(h.StirrupGroups[0].Spacing) + "," +
                          *ListRealText(h.StirrupGroups[1].Spacing) + "," +
                          *ListRealText(h.StirrupGroups[0].Angle) + "," +
                          *ListRealText(h.StirrupGroups[1].Angle));
}

// An older working file (format 5, limit state) rewritten by O.K.: format
// 15, B1 with two items, no line values, A1 to A6 for every check point, and
// E15 and E16 for every point, also in a part without stirrups.
TEST(BeamFormat10File, OlderLimitStateFileOfFormat5IsRewrittenAs15) {
  ProgramFolder folder;
  auto lines = FixtureLines("JOB.HHg");
  lines.front() = "5";
  folder.WriteLines("DATA/JOB.HHg", lines);
  folder.WriteRunMode("2");
  const auto context = Context(folder, 1, 1, 1, 0);
  BeamCheckData data;
  ASSERT_TRUE(ReadBeamCheckFile(data, context, false));
  EXPECT_EQ(data.BeamFileFormat, 5);
  const BeamLineRecord current = data.CurrentBeamLine;

  ASSERT_TRUE(WriteBeamCheckFile(data, context, false));
  EXPECT_EQ(data.BeamFileFormat, 15);
  const auto written = ReadLines(folder.path() / "DATA" / "JOB.HHg");
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), "15");
  // JOB.HHg: line 0 with two points, line 1 with one; chloride on; bending
  // states 2, 0, 5, 1 / 1, 3; shear rows 3, 5, 0, 1 / 2, 3.
  const std::size_t states = (2 + 0 + 5 + 1 + 1 + 3) + (3 + 5 + 0 + 1 + 2 + 3);
  EXPECT_EQ(written.size(), 10u + 2u * 2u + 3u * (kLimitStatePointLines + 1u) + states);
  EXPECT_EQ(written[10], "1,0");  // B1: the flag and the edit method

  BeamCheckData back;
  ASSERT_TRUE(ReadBeamCheckFile(back, context, false));
  EXPECT_EQ(back.BeamFileFormat, 15);
  EXPECT_EQ(back.CurrentBeamLine.CheckPoints, current.CheckPoints);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(back.CurrentBeamLine.CheckPoints[0].BarSize1[s], current.LineValues[0][s]);
    EXPECT_EQ(back.CurrentBeamLine.CheckPoints[1].NetCover[s], current.LineValues[18][s]);
  }
}

}  // namespace
}  // namespace dravik::kelvane

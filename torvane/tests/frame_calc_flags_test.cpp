/*
 * Checks how the analysis document reads the CAL_FLG file and builds data file paths from the name
 * it holds. Each test uses a folder of its own, and failures are returned as values carrying an
 * error text.
 */
#include <gtest/gtest.h>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::TestFolder;

TEST(FrameCalcFlagsTest, ReadsNameAndBeamLinePastComments) {
  TestFolder folder;
  folder.WriteLines("CAL_FLG", {"$ flags", "$", "1", "PIER, A 1", "0,1", "3"});
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(doc.ReadFrameCalcFlags());
  EXPECT_EQ(doc.DataName, "PIER, A 1");
  EXPECT_EQ(doc.BeamLineIndex, 3);
}

// An overlong name is shortened, not refused.
TEST(FrameCalcFlagsTest, LongNameCutTo143Bytes) {
  TestFolder folder;
  const std::string name(200, 'N');
  folder.WriteLines("CAL_FLG", {"0", name, "0,0", "0"});
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(doc.ReadFrameCalcFlags());
  EXPECT_EQ(doc.DataName, std::string(143, 'N'));
}

TEST(FrameCalcFlagsTest, MissingFileIsRefused) {
  TestFolder folder;
  CFrameAnalysisDoc doc(folder.path());
  auto read = doc.ReadFrameCalcFlags();
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("CAL_FLG"), std::string::npos);
}

TEST(FrameCalcFlagsTest, ShortFileIsRefused) {
  TestFolder folder;
  // The comment does not count, leaving only three data lines.
  folder.WriteLines("CAL_FLG", {"0", "NAME", "0,0", "$ no beam line"});
  CFrameAnalysisDoc doc(folder.path());
  auto read = doc.ReadFrameCalcFlags();
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "CAL_FLG: ends before data line 4");
}

// The name becomes a UTF-8 file name only when a path is built: "桟橋"
// in CP932 is 8E 56 8B B4.
TEST(FrameCalcFlagsTest, DataFilePathFromTheCp932Name) {
  TestFolder folder;
  CFrameAnalysisDoc doc(folder.path());
  doc.DataName = "\x8E\x56\x8B\xB4-1";
  auto path = doc.DataFilePath("HHg");
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(*path, folder.path() / "DATA" / "桟橋-1.HHg");
  // A name that would climb out of DATA gives no path, nor does an empty one.
  doc.DataName = "../x";
  EXPECT_FALSE(doc.DataFilePath("HHg"));
  doc.DataName = "";
  EXPECT_FALSE(doc.DataFilePath("HHg"));
}

}  // namespace
}  // namespace dravik::torvane

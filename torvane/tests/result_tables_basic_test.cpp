// PNT_FLG, datalist.csv and jbkdata.csv as a normal run of the small frame
// leaves them.

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/torvane_run.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::TestFolder;

class ResultTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.CopyFixture("small_frame");
    EXPECT_EQ(torvane::Run(folder_.path()), 0);
  }
  std::vector<std::string> Lines(const char* name) {
    auto lines = platform::ReadTextLinesBytes(folder_.path() / name);
    EXPECT_TRUE(lines) << name;
    return lines ? *lines : std::vector<std::string>{};
  }

  TestFolder folder_;
};

TEST_F(ResultTablesTest, PointFlagHoldsTheMode) { EXPECT_EQ(Lines("PNT_FLG"), std::vector<std::string>{"0"}); }

// 7 nodes and 6 members as read, 9 load rows each.
TEST_F(ResultTablesTest, ModelListAsRead) {
  const auto lines = Lines("datalist.csv");
  ASSERT_EQ(lines.size(), 1u + 7u + 2u * 6u + 9u * 7u + 9u * 6u);
  EXPECT_EQ(lines[0], "7,6,9");
  EXPECT_EQ(lines[1], "0,0.000,-20.000,0.000000,0,0,0");
  EXPECT_EQ(lines[7], "6,2.400,1.000,0.000000,3,0,3");
  // The beam member 2 → 6: E, A, I (b h³/12 = 0.28125 rounded to four
  // digits), no soil, no springs, no weight.
  EXPECT_EQ(lines[16],
            "2,6,28000000.000,1.500000,0.281300,-1.000000,-1.000000,0.000000,0.000000,-1.000000,-1.000000,"
            "0.000000");
  EXPECT_EQ(lines[17], "0.000000,0");
  // Node 6 carries 100 kN down in case 0.
  EXPECT_EQ(lines[20 + 6 * 9], "100.000000,0.000000");
  // Member 4 carries 25 kN/m in case 0 and 10 to 34 kN/m in case 1.
  const std::size_t member4 = 20 + 7 * 9 + 4 * 9;
  EXPECT_EQ(lines[member4], "25.000000,25.000000,0.000000");
  EXPECT_EQ(lines[member4 + 1], "10.000000,34.000000,0.200000");
}

// One member group of five pieces: six points per case, nine cases; the
// distance runs 0, 0.7, 1.7, 2.4, 2.7, 3.7.
TEST_F(ResultTablesTest, GroupForceTable) {
  const auto lines = Lines("jbkdata.csv");
  ASSERT_EQ(lines.size(), 2u + 9u * 6u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "6");
  const char* distances[] = {"0.000000", "0.700000", "1.700000", "2.400000", "2.700000", "3.700000"};
  for (int c = 0; c < 9; ++c) {
    for (int i = 0; i < 6; ++i) {
      const std::string& line = lines[2 + c * 6 + i];
      EXPECT_EQ(line.substr(0, line.find(',')), distances[i]) << c << ":" << i;
    }
  }
}

TEST(ResultTablesEmptyTest, NoMemberGroupGivesACountOfZero) {
  TestFolder folder;
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(doc.WriteCaseForceTable());
  auto lines = platform::ReadTextLinesBytes(folder.path() / "jbkdata.csv");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace dravik::torvane

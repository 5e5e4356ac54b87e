#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/files/section_table_file.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::FixtureFolder;

std::vector<std::string> ReadTableLines(const fs::path& path) {
  auto lines = platform::ReadTextLinesBytes(path);
  EXPECT_TRUE(lines) << path;
  return lines ? *lines : std::vector<std::string>{};
}

class SectionSpecFileTest : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
  std::vector<std::string> RunFixture() {
    fs::create_directories(folder_.path() / "DATA");
    EXPECT_EQ(sandrix::Run(folder_.path()), 0);
    return ReadTableLines(folder_.path() / "rc_shgn.csv");
  }
  FixtureFolder folder_;
};

// Pile (2, 1) of the fixture, the first of the study line, made a pipe of
// 500 mm with a wall of 10 mm and no catalogue values:
//   A = π (0.5² − 0.48²) / 4 = 0.0153938 m² → 153.9 cm²;
//   I = π (0.5⁴ − 0.48⁴) / 64 = 0.000462199 m⁴ → 46219.9 cm⁴.
TEST_F(SectionSpecFileTest, PipeSectionInSquareCentimetresAndCentimetresToTheFourth) {
  folder_.CopyFixture("control_2x3");
  folder_.EditControlLine("$杭径", 0, "    500.000     $杭径");
  folder_.EditControlLine("$肉厚（接合より上）", 0,
                          "     10.000       0.00       0.00       0.00     $肉厚（接合より上）,各モーメント");
  const std::vector<std::string> lines = RunFixture();
  // The first pile block follows the corrosion block (3 piles with 2, 1 and 0
  // zones) and the two lines after it, at line 12 + 6 + 2 + 1.
  const auto first = std::find(lines.begin(), lines.end(), "0");
  ASSERT_NE(first, lines.end()) << "the count of further study rows";
  const std::size_t block = static_cast<std::size_t>(first - lines.begin()) + 1;
  ASSERT_LT(block + 3, lines.size());
  EXPECT_EQ(lines[block + 1].substr(0, 8), "500.000,");
  EXPECT_EQ(lines[block + 3], "10.000,153.900,46219.900,0");
  // Its segments top first: the top one lies above every corrosion zone.
  const int segments = std::stoi(lines[block]);
  const int embedded = std::stoi(lines[block + 4]);
  const std::string top = lines[block + 5 + embedded];
  const std::string section = ",500.000,10.000,153.9,46219.9";
  ASSERT_GT(top.size(), section.size());
  EXPECT_EQ(top.substr(top.size() - section.size()), section) << top;
  EXPECT_EQ(segments, 3);
}

TEST_F(SectionSpecFileTest, LayoutOfTheFixture) {
  folder_.CopyFixture("control_2x3");
  const std::vector<std::string> lines = RunFixture();
  ASSERT_GT(lines.size(), 30u);
  // Beam 1 of the perpendicular direction (1.2 × 0.9) with i, j, k, l and f.
  EXPECT_EQ(lines[0], "1.200,0.900,0.310,0.410,0.510,0.610,0.600");
  // Study position 1 of 2; the first and the last of the three parallel beams.
  EXPECT_EQ(lines[1], "1,1,1.100,0.700,1.400,0.850");
  // Superstructure 1.5 m less 0.1 m of pavement.
  EXPECT_EQ(lines[2], "1.400,24.500,0.100,22.500,0.400,0.450,1,1,1");
  // Panels of 20 and 5 m on either side of the line at 25 m.
  EXPECT_EQ(lines[5].substr(lines[5].find(',')), ",20.000,5.000");
  const int members = std::stoi(lines[5]);
  ASSERT_EQ(members, 9);
  const std::size_t plan = 6 + members + 2;
  EXPECT_EQ(lines[plan], "30.000,20.000,3.000,1.500,5.000,0,1,4");
  EXPECT_EQ(lines[plan + 1], "-12.000,-8.000,0.000,10.000");
  EXPECT_EQ(lines[plan + 2], "2,3,200.000000,3,2");
  // Corrosion of row 2: pile 1 with a zone up to 2.000 m losing 0.1 mm a year
  // for 50 years (5 mm) and one from the ground (−14.000, its first layer)
  // under cathodic protection: (30 × 0.1 + 20) × 0.02 = 0.46 mm. Head at
  // (3.0 + 1.5) / 2 = 2.25, tip 40 m below.
  EXPECT_EQ(lines[plan + 3], "2,2.250,-37.750");
  EXPECT_EQ(lines[plan + 4], "2.000,0.100000,0,5.000000");
  EXPECT_EQ(lines[plan + 5], "-14.000,0.020000,1,0.460000");
  EXPECT_EQ(lines[plan + 6].substr(0, 2), "1,");
  EXPECT_EQ(lines[plan + 8].substr(0, 2), "0,") << "pile 3 without corrosion";
  EXPECT_EQ(lines[plan + 9], "1") << "hinged pile tips";
  EXPECT_EQ(lines[plan + 10], "0") << "one row in the study line";
  // The beam: a rectangle 1.2 × 2.3 m, E = 25 kN/mm², 27600 cm², 2.3³ 1.2 / 12
  // = 1.2167 m⁴; the connecting slab of 5 m taken as a member:
  // (24.5 × 0.3 + 22.5 × 0.05) × √(1 + 0.02²) × 15 × 5 = 635.752 kN.
  const std::size_t n = lines.size();
  EXPECT_EQ(lines[n - 6], "1,1.200,2.300,0.000,0.000,0.000");
  EXPECT_EQ(lines[n - 5], "25000000.000,27600.000000,121670000.000000");
  EXPECT_EQ(lines[n - 4], "5.000,0.300,24.500,0.050,22.500,2.000,635.752");
  EXPECT_EQ(lines[n - 1], "1,1");
}

TEST(TopEmbeddedMemberTest, HighestSegmentInALayerWithNOrCohesion) {
  CPileCell cell;
  cell.SoilLayers.resize(4);
  cell.SoilLayers[1].Cohesion = 30.0;          // clay
  cell.SoilLayers[2].CohesionBaseLevel = -5.0;  // neither N nor cohesion
  cell.SoilLayers[3].NValue = 10.0;
  std::vector<CBuilderMember> members(4);
  struct Case {
    std::vector<int> layers;  // tip segment first
    int top;
  } const cases[] = {
      {{3, 1, 0, 0}, 1},
      {{3, 2, 0, 0}, 0},
      {{0, 0, 0, 0}, 0},
      {{2, 2, 3, 0}, 2},
  };
  for (const Case& c : cases) {
    cell.MemberChain.clear();
    for (std::size_t k = 0; k < c.layers.size(); ++k) {
      members[k].SoilCursor = c.layers[k];
      cell.MemberChain.push_back(&members[k]);
    }
    EXPECT_EQ(TopEmbeddedMember(cell), c.top);
  }
}

}  // namespace
}  // namespace dravik::sandrix

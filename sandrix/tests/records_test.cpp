/*
 * Fills single records in memory and checks what their methods leave behind: the order and sum of
 * vehicle loads, the corrosion loss of a pile, the length of a member and the cutting of CP932
 * text. No test here reads a control file or starts a run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sandrix/records/frame_records.h"
#include "sandrix/records/input_vehicle.h"
#include "sandrix/records/pile_cell.h"
#include "sandrix/input/text_fields.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

TEST(InputVehicleTest, EqualPositionsKeepTheirInputOrder) {
  CInputVehicle v;
  // The last value is the load and doubles as a tag. Patches rise by their first value, and the
  // four at 1.0 must keep their input order, giving 3, 1, 2, 4, 5.
  v.Patches = {{1.0, 0.0, 0, 0, 1}, {1.0, 0.5, 0, 0, 2}, {0.5, 1.0, 0, 0, 3},
               {1.0, -1.0, 0, 0, 4}, {1.0, -0.5, 0, 0, 5}};
  v.Axles[1] = {{2.0, 1}, {1.0, 2}, {2.0, 3}};
  v.SortVehiclePatches();
  v.SumVehicleLoad();
  ASSERT_EQ(v.PatchCount(), 5);
  const double loads[] = {3, 1, 2, 4, 5};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(v.Patches[p].Load, loads[p]) << p;
  EXPECT_EQ(v.GroupPatchCount(0), 3);
  EXPECT_EQ(v.GroupPatchCount(1), 2);
  EXPECT_EQ(v.Axles[1][0].Load, 2);
  EXPECT_EQ(v.Axles[1][1].Load, 1);
  EXPECT_EQ(v.Axles[1][2].Load, 3);
  // The patch loads alone count, 1 + 2 + 3 + 4 + 5; the axle loads stay out.
  EXPECT_EQ(v.TotalLoad, 15.0);
}

TEST(PileCellTest, CorrosionLossByProtectionMethod) {
  CPileCell cell;
  auto zone = [](double limit, double rate, int method) {
    auto z = std::make_shared<CCorrosionZone>();
    z->UpperLimit = limit;
    z->Rate = rate;
    z->Method = method;
    return z;
  };
  cell.Corrosion = {zone(0, 0, 0), zone(2.0, 0.0003, 0), zone(kGroundSurfaceLimit, 0.0002, 1),
                    zone(1.0, 0.0001, 2)};
  cell.SoilLayers.resize(2);
  cell.SoilLayers[1].TopElevation = -12.5;
  // 50 years, 30 of them protected at 90 %: 30 × 0.1 + 20 = 23 unprotected years.
  cell.ApplyCorrosion(50.0, 30.0, 0.9);
  // Method 0 wears over all 50 years, 50 × 0.0003; method 2 below loses nothing.
  EXPECT_DOUBLE_EQ(cell.Corrosion[1]->Loss, 0.015);
  EXPECT_DOUBLE_EQ(cell.Corrosion[2]->Loss, 23.0 * 0.0002);
  EXPECT_EQ(cell.Corrosion[2]->UpperLimit, -12.5);
  EXPECT_EQ(cell.Corrosion[3]->Loss, 0.0);
}

TEST(FrameRecordsTest, MemberLengthFromItsEndNodes) {
  CBuilderNode a, b;
  b.X = 3.0;
  b.Y = 4.0;
  b.Z = 12.0;
  CBuilderMember m;
  m.NodeA = &a;
  m.NodeB = &b;
  EXPECT_DOUBLE_EQ(m.MemberLength(), 13.0);
  EXPECT_DOUBLE_EQ(m.Length, 13.0);
  EXPECT_EQ(m.Number, -1);
  EXPECT_EQ(a.SupportCode, 3);
  EXPECT_EQ(a.SupportCode2, 3);
}

TEST(TextFieldsTest, CutsAtLineEndsAndCharacterBoundaries) {
  struct Case {
    std::string in;
    std::size_t max;
    std::string out;
  };
  // Two bytes in CP932, so a limit that falls between them drops the whole character.
  const std::string so = testing::Cp932("ソ");
  const Case cases[] = {
      {"abc\r\n", 10, "abc"},
      {"abcdef", 3, "abc"},
      {"a" + so + so, 2, "a"},
      {"a" + so + so, 3, "a" + so},
      {so + "\nrest", 10, so},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    CutCp932(text, c.max);
    EXPECT_EQ(text, c.out);
  }
}

}  // namespace
}  // namespace dravik::sandrix

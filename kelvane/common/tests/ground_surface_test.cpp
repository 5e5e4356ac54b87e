#include "kelvane/common/ground_surface.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

// Front −10, back −4, slope from 10 to 22 m, superstructure 3 / 1 (pile head
// 2.0): n = 12 / 6 = 2, the ground rises 0.25 m per metre on the slope.
GroundSurfaceInputs Pier() {
  GroundSurfaceInputs in;
  in.top = 3.0;
  in.bottom = 1.0;
  in.front = -10.0;
  in.back = -4.0;
  in.start = 10.0;
  in.end = 22.0;
  in.apron = 0.0;
  return in;
}

struct LevelCase {
  const char* what;
  double x;
  double inclination;
  double apron;
  double level;  // worked by hand (inclined: the crossing of the axis with y = 0.25x − 12.5)
};

TEST(GroundLevelAt, VerticalAndInclinedPilesAgainstHandValues) {
  const LevelCase cases[] = {
      {"vertical in front of the slope", 5.0, 0.0, 0.0, -10.0},
      {"vertical on the slope: −10 + 6 / 2 / 2", 16.0, 0.0, 0.0, -8.5},
      {"vertical at the slope end", 22.0, 0.0, 0.0, -7.0},
      {"vertical behind the slope", 30.0, 0.0, 0.0, -7.0},
      {"vertical at the slope start", 10.0, 0.0, 0.0, -10.0},
      // Axis y = −5.6713x + 87.069 meets the ground at x = 16.8155.
      {"10° at 15", 15.0, 10.0, 0.0, -8.2961287},
      // Axis y = 5.6713x − 83.069 meets it at x = 13.0171.
      {"−10° at 15", 15.0, -10.0, 0.0, -9.2457315},
      // The axis reaches −10 at x = 7.116, before the slope.
      {"10° at 5: in front", 5.0, 10.0, 0.0, -10.0},
      // xb = 31.59 lies behind the slope end 22.
      {"10° at 30: behind", 30.0, 10.0, 0.0, -7.0},
      // Apron 2 %: head 2.3 at x = 15, crossing at x = 16.8661.
      {"10° at 15, apron 2 %", 15.0, 10.0, 2.0, -8.2834625},
      {"vertical at 16, apron 2 % changes nothing", 16.0, 0.0, 2.0, -8.5},
  };
  for (const LevelCase& c : cases) {
    GroundSurfaceInputs in = Pier();
    in.apron = c.apron;
    std::optional<double> level = GroundLevelAt(in, c.x, c.inclination);
    ASSERT_TRUE(level) << c.what;
    EXPECT_NEAR(*level, c.level, 5e-6) << c.what;
  }
}

TEST(GroundLevelAt, SlopeWithoutLength) {
  GroundSurfaceInputs in = Pier();
  in.end = in.start;
  EXPECT_EQ(GroundLevelAt(in, 10.0, 0.0), -10.0);
  EXPECT_EQ(GroundLevelAt(in, 5.0, 0.0), -10.0);
  EXPECT_EQ(GroundLevelAt(in, 10.5, 0.0), -7.0);
}

TEST(MissingGroundInputs, ListsTheEmptyBoxesInOrder) {
  GroundSurfaceInputs in = Pier();
  EXPECT_TRUE(MissingGroundInputs(in).empty());
  in.start = kEmptyGroundInput;
  const std::vector<std::string> one = MissingGroundInputs(in);
  ASSERT_EQ(one, std::vector<std::string>{"法勾配開始位置"});
  EXPECT_EQ(MissingGroundInputsMessage(one), "次のデータが入力されておりません\r\r\t法勾配開始位置\r");
  in.top = kEmptyGroundInput;
  in.apron = kEmptyGroundInput;
  EXPECT_EQ(MissingGroundInputs(in), (std::vector<std::string>{"上部工天端高", "法勾配開始位置", "エプロン勾配"}));
}

}  // namespace
}  // namespace dravik::kelvane

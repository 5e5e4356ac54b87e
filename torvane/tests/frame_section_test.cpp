/*
 * Builds sections of each type and checks what the constructor derives from the raw dimensions and
 * given values. The type decides the path: 0 computes a pipe, 1 a rectangle, 2 keeps given pipe
 * values unless there is corrosion, and 3 looks up a catalogue row. Other types pass the values
 * through. Rounding happens during construction, so the fixture sets the rounding switch before a
 * test body creates its section.
 */
#include "torvane/frame/frame_section.h"

#include <gtest/gtest.h>

#include "common/batch_helpers.h"

namespace dravik::torvane {
namespace {

class FrameSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
};

// Section values worked by hand: d1 = 0.598, d2 = 0.576,
// A = π/4 (d1² − d2²) = 0.0202853, I = π/64 (d1⁴ − d2⁴) = 0.000874016,
// J = 2 I, Z = I / 0.299 = 0.00292313, r = √(I/A) = 0.207572.
TEST_F(FrameSectionTest, ComputedPipeRoundsToThePrintedDigits) {
  // Corrosion is taken off the outside: 0.6 − 2 × 0.001 = 0.598, while the inner diameter stays
  // 0.6 − 2 × 0.012 = 0.576.
  CFrameSection s(0, 0.6, 0.012, 0, 0, 0, 0, 77.0, 2.0e8, 7.7e7, 0.001, 1, 0, 0, 0);
  EXPECT_DOUBLE_EQ(s.Area, 0.020285);
  EXPECT_DOUBLE_EQ(s.Inertia, 0.000874);
  EXPECT_DOUBLE_EQ(s.InertiaOther, 0.000874);
  EXPECT_DOUBLE_EQ(s.SectionModulus, 0.00292);
  EXPECT_DOUBLE_EQ(s.RadiusOfGyration, 0.208);
  EXPECT_DOUBLE_EQ(s.TorsionConstant, 0.001748);
  EXPECT_DOUBLE_EQ(s.TorsionalRigidity, 7.7e7 * 0.001748);
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 1.562);  // 77 × 0.0202853
  EXPECT_NEAR(s.Perimeter, 3.14159265 * 0.598, 1e-8);
}

TEST_F(FrameSectionTest, CatalogueRowGivesItsValuesInMetres) {
  // The repeated 0.5 is a marker: any value left at 0.5 was not replaced by the row found for
  // diameter 1.0 and thickness 0.
  CFrameSection s(3, 1.0, 0, 0.5, 0.5, 0.5, 0.5, 77.0, 2.0e8, 7.7e7, 0, 1, 0.5, 0, 0);
  EXPECT_DOUBLE_EQ(s.Area, 0.03725);
  EXPECT_DOUBLE_EQ(s.Inertia, 0.00454);
  EXPECT_DOUBLE_EQ(s.SectionModulus, 0.00909);
  EXPECT_DOUBLE_EQ(s.RadiusOfGyration, 0.349);
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 77.0 * 0.03725);
}

TEST_F(FrameSectionTest, CatalogueMissKeepsTheGivenValues) {
  // The same diameter with thickness 0.012 finds no row, so the given values stand and the weight
  // uses the given area.
  CFrameSection s(3, 1.0, 0.012, 0.037, 0.0045, 0.009, 0.35, 77.0, 2.0e8, 7.7e7, 0, 1, 0.0045, 0, 0);
  EXPECT_DOUBLE_EQ(s.Area, 0.037);
  EXPECT_DOUBLE_EQ(s.Inertia, 0.0045);
  EXPECT_DOUBLE_EQ(s.SectionModulus, 0.009);
  EXPECT_DOUBLE_EQ(s.RadiusOfGyration, 0.35);
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 77.0 * 0.037);
  EXPECT_FALSE(FindCataloguePipe(0.356, 0.0079));  // keys compare exactly
  ASSERT_TRUE(FindCataloguePipe(0.3556, 0.0079));
}

// b = 1.0, h = 1.5: A = 1.5, I = b h³/12 = 0.28125, I' = b³ h/12 = 0.125,
// Z = I / 0.75 = 0.375, r = √0.1875 = 0.4330.
TEST_F(FrameSectionTest, RectangleUsesDepthInTheFramePlane) {
  CFrameSection s(1, 1.0, 1.5, 0, 0, 0, 0, 24.5, 2.8e7, 1.2e7, 0, -1, 0, 0, 0);
  EXPECT_DOUBLE_EQ(s.Area, 1.5);
  // 0.28125 is exact in binary and thus a true tie; it goes up, where rounding half to even would
  // give 0.2812.
  EXPECT_DOUBLE_EQ(s.Inertia, 0.2813);
  EXPECT_DOUBLE_EQ(s.InertiaOther, 0.125);
  EXPECT_DOUBLE_EQ(s.SectionModulus, 0.375);
  EXPECT_DOUBLE_EQ(s.RadiusOfGyration, 0.433);
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 24.5 * 1.5);
  EXPECT_DOUBLE_EQ(s.Perimeter, 0.0);
  EXPECT_GT(s.TorsionConstant, 0.0);
}

TEST_F(FrameSectionTest, GivenPipeWithoutCorrosionKeepsItsValues) {
  CFrameSection s(2, 0.6, 0.012, 0.02, 0.0009, 0.003, 0.21, 77.0, 2.0e8, 7.7e7, 0, 1, 0.0008, 0, 4);
  EXPECT_DOUBLE_EQ(s.Area, 0.02);
  EXPECT_DOUBLE_EQ(s.Inertia, 0.0009);
  EXPECT_DOUBLE_EQ(s.InertiaOther, 0.0008);
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 77.0 * 0.02);
  // No torsion constant given: the pipe's own, π/32 (0.6⁴ − 0.576⁴).
  EXPECT_DOUBLE_EQ(s.TorsionConstant, 0.001917);  // 0.00191683
  // The count is just stored here; the area above is still that of one pile.
  EXPECT_EQ(s.BundleCount, 4);
}

TEST_F(FrameSectionTest, GivenPipeWithCorrosionIsRecomputed) {
  CFrameSection s(2, 0.6, 0.012, 0.02, 0.0009, 0.003, 0.21, 77.0, 2.0e8, 7.7e7, 0.001, 1, 0.0008, 0.5, 0);
  EXPECT_DOUBLE_EQ(s.Area, 0.020285);
  EXPECT_DOUBLE_EQ(s.Inertia, 0.000874);
  // A torsion constant that is given survives the recomputation.
  EXPECT_DOUBLE_EQ(s.TorsionConstant, 0.5);
  // The weight uses the area already rounded, unlike type 0, which starts from the unrounded one.
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 77.0 * 0.020285);
}

TEST_F(FrameSectionTest, UnknownTypeKeepsEverything) {
  CFrameSection s(7, 0.6, 0.012, 0.02, 0.0009, 0.003, 0.21, 77.0, 2.0e8, 7.7e7, 0.001, 1, 0.0008, 0.5, 0);
  EXPECT_DOUBLE_EQ(s.Area, 0.02);
  // The unit weight is passed on without being multiplied by the area, and the rigidity stays 0
  // although a torsion constant is given.
  EXPECT_DOUBLE_EQ(s.WeightPerLength, 77.0);
  EXPECT_DOUBLE_EQ(s.TorsionalRigidity, 0.0);
}

}  // namespace
}  // namespace dravik::torvane

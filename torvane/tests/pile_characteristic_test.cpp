// The characteristic value of a pile by fixed-point iteration, against the
// closed form of a pile deeper than 1/β in one layer of type 3:
// β = (9333.33 N D (√(D/β)/0.3)^(−3/4) / 4EI)^(1/4), that is
// β = [9333.33 N D (√D/0.3)^(−0.75) / 4EI]^(8/29).

#include <gtest/gtest.h>

#include <cmath>

#include "torvane/analysis/pile_characteristic.h"
#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane {
namespace {

using testing::FrameModelBuilder;

double ClosedFormBeta(double N, double D, double E, double I) {
  const double x = 9333.333333333334 * N * D * std::pow(std::sqrt(D) / 0.3, -0.75) / (4 * E * I);
  return std::pow(x, 8.0 / 29.0);
}

// A pile of 1 m segments, `embedded` of them in `soil` (tip first), the rest
// above ground; the steel pipe D = 1.0 of the catalogue (I = 0.00454 m⁴).
CFramePile* Pile(FrameModelBuilder& model, CSoilLayer* soil, int embedded, int free) {
  model.doc.Sections.push_back(
      std::make_unique<CFrameSection>(3, 1.0, 0, 0, 0, 0, 0, 77, 2.0e8, 8.1e7, 0, 0, 0, 0, 0));
  CFrameSection* section = model.doc.Sections.back().get();
  CSoilLayer* air = model.Soil();
  CFramePile* pile = model.Pile(1);
  CFrameNode* below = model.Node(0, -embedded, 0, 0);
  for (int k = 0; k < embedded + free; ++k) {
    CFrameNode* above = model.Node(0, -embedded + k + 1, 3, 3);
    model.AddToPile(pile, model.Member(below, above, section, k < embedded ? soil : air));
    below = above;
  }
  return pile;
}

TEST(PileCharacteristicTest, DeepLayerOfTypeThreeReachesTheClosedForm) {
  FrameModelBuilder model;
  CFramePile* pile = Pile(model, model.Soil(10, 3), 20, 5);
  ASSERT_DOUBLE_EQ(model.doc.Sections[0]->Inertia, 0.00454);
  CalcPileCharacteristic(*pile);
  EXPECT_NEAR(pile->Beta, ClosedFormBeta(10, 1.0, 2.0e8, 0.00454), 1e-6);
  EXPECT_NEAR(pile->Beta, 0.283901, 1e-6);
}

// Embedded only 2 m (less than 1/β ≈ 3.5 m): less soil, smaller β.
TEST(PileCharacteristicTest, ShortEmbedmentGivesSmallerBeta) {
  FrameModelBuilder model;
  CFramePile* pile = Pile(model, model.Soil(10, 3), 2, 5);
  CalcPileCharacteristic(*pile);
  EXPECT_GT(pile->Beta, 0.0);
  EXPECT_LT(pile->Beta, 0.283901 - 0.01);
}

TEST(PileCharacteristicTest, PileWithoutSoilHasNoCharacteristicValue) {
  FrameModelBuilder model;
  CFramePile* pile = Pile(model, model.Soil(), 0, 5);
  CalcPileCharacteristic(*pile);
  EXPECT_EQ(pile->Beta, 0.0);
}

// A cohesive layer of type 3 (no N given): N = 2c × divisor / 1000 must be
// in place before the iteration, which otherwise would take the fourth root
// of a negative modulus. c = 50 kN/m², divisor 50: N = 5.
TEST(PileCharacteristicTest, CohesiveLayerTakesItsNValueFromTheCohesion) {
  FrameModelBuilder model;
  model.doc.CohesiveDivisor = 50;
  CFramePile* pile = Pile(model, model.Soil(0, 3, 50), 20, 5);
  ASSERT_TRUE(model.doc.CalcAllPileCharacteristics());
  EXPECT_NEAR(pile->Segments[0]->NValue, 5.0, 1e-12);
  EXPECT_NEAR(pile->Beta, ClosedFormBeta(5, 1.0, 2.0e8, 0.00454), 1e-6);
  for (const CFrameMember* m : pile->Segments) EXPECT_EQ(m->Beta, pile->Beta);
}

// Layers of type 4 take their own deformation modulus: E0 = 28000 gives the
// same kH as a type 3 layer of N = 10.
TEST(PileCharacteristicTest, LayerOfTypeFourUsesItsDeformationModulus) {
  FrameModelBuilder model;
  model.doc.SoilLayers.push_back(std::make_unique<CSoilLayer>(0, 28000, 0, 4, 0, 0, 0, 0));
  CSoilLayer* layer = model.doc.SoilLayers.back().get();
  layer->NValue = 1;  // counts as soil for the embedment
  CFramePile* pile = Pile(model, layer, 20, 5);
  CalcPileCharacteristic(*pile);
  EXPECT_NEAR(pile->Beta, 0.283901, 1e-6);
}

}  // namespace
}  // namespace dravik::torvane

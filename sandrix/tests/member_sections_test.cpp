#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/input/material_values.h"
#include "sandrix/records/member_sections.h"
#include "sandrix/tests/model_doc.h"

namespace dravik::sandrix {
namespace {

const double kPi = std::acos(-1.0);

TEST(SectionPropertiesTest, ByKind) {
  batch::SetRoundingSwitch(0);
  struct Case {
    const char* what;
    CBuilderSection s;
    double area, inertia, other, torsion;
  };
  auto make = [](int kind, double w, double d, double loss) {
    CBuilderSection s;
    s.Kind = kind;
    s.Width = w;
    s.Depth = d;
    s.CorrosionLoss = loss;
    return s;
  };
  // Pipe 0.5 × 0.01: A = π (0.5² − 0.48²) / 4 = π 0.0196 / 4,
  // I = π (0.5⁴ − 0.48⁴) / 64 = π 0.00941584 / 64, J = 2 I.
  const double A = kPi * 0.0196 / 4.0;
  const double I = kPi * 0.00941584 / 64.0;
  // The same pipe with 2 mm lost on the outer face: 0.496 and 0.48.
  const double Ac = kPi * (0.496 * 0.496 - 0.48 * 0.48) / 4.0;
  const double Ic = kPi * (std::pow(0.496, 4) - std::pow(0.48, 4)) / 64.0;
  CBuilderSection catalogue = make(2, 0.5, 0.01, 0.0);
  catalogue.Area = 0.0150;
  catalogue.Inertia = 0.00045;
  catalogue.InertiaOther = 0.00044;
  catalogue.TorsionConstant = 0.0009;
  CBuilderSection catalogueCorroded = catalogue;
  catalogueCorroded.CorrosionLoss = 0.002;
  catalogueCorroded.TorsionConstant = 0.0;
  const Case cases[] = {
      {"pipe", make(0, 0.5, 0.01, 0.0), A, I, I, 2 * I},
      {"corroded pipe", make(0, 0.5, 0.01, 0.002), Ac, Ic, Ic, 2 * Ic},
      // 1.2 wide, 2.3 deep: 2.76 m², 2.3³ 1.2 / 12 = 1.2167, 1.2³ 2.3 / 12 = 0.3312.
      {"rectangle", make(1, 1.2, 2.3, 0.0), 2.76, 1.2167, 0.3312, 0.0},
      {"catalogue values", catalogue, 0.0150, 0.00045, 0.00044, 0.0009},
      {"corroded catalogue pipe", catalogueCorroded, Ac, Ic, Ic, 2 * Ic},
  };
  for (Case c : cases) {
    CalcSectionProperties(c.s);
    EXPECT_NEAR(c.s.CalcArea, c.area, 1e-12) << c.what;
    EXPECT_NEAR(c.s.CalcInertia, c.inertia, 1e-12) << c.what;
    EXPECT_NEAR(c.s.CalcInertiaOther, c.other, 1e-12) << c.what;
    EXPECT_NEAR(c.s.CalcTorsion, c.torsion, 1e-12) << c.what;
  }
  EXPECT_NEAR(A * 10000.0, 153.938, 0.0005);
  EXPECT_NEAR(I * 100000000.0, 46219.897, 0.0005);
}

// A T-beam: web 0.8 × 1.0, haunches 0.3, flange 4.0 × 0.4, by hand in cm:
//   part      area    centroid  first moment  second moment  own inertia
//   web       8000    90        720000        64800000       6666666.7
//   haunch     450    50         22500         1125000         22500
//   haunch     450    50         22500         1125000         22500
//   slab     16000    20        320000         6400000       2133333.3
//   ΣA = 24900 cm² = 2.49 m²; ȳ = 1.085 / 2.49 = 0.4357 → 0.436 m;
//   I = 0.7345 + 0.08845 − 0.436² 2.49 (0.47333904) = 0.3496 → 0.350 m⁴.
// About the vertical axis (web and slab, centroids at B / 2 = 200 cm):
//   ΣA = 2.4 m², x̄ = 2.0, I = 9.6 + 2.176 − 2.0² 2.4 = 2.176 m⁴.
TEST(TBeamPartTableTest, HorizontalAxisByHand) {
  batch::SetRoundingSwitch(0);
  const std::vector<SectionPart> parts = TBeamPartsHorizontal(0.8, 1.0, 0.3, 4.0, 0.4);
  struct Row {
    double area, centroid, own;
  } const expected[] = {
      {0.8, 0.9, 0.8 / 12.0},
      {0.045, 0.5, 0.0081 / 36.0},
      {0.045, 0.5, 0.0081 / 36.0},
      {1.6, 0.2, 0.064 * 4.0 / 12.0},
  };
  ASSERT_EQ(parts.size(), 4u);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    EXPECT_NEAR(parts[k].Area, expected[k].area, 1e-12) << k;
    EXPECT_NEAR(parts[k].Centroid, expected[k].centroid, 1e-12) << k;
    EXPECT_NEAR(parts[k].OwnInertia, expected[k].own, 1e-12) << k;
  }
  const PartTableResult r = SumSectionParts(parts);
  EXPECT_NEAR(r.Area, 2.49, 1e-12);
  EXPECT_DOUBLE_EQ(r.Centroid, 0.436);
  EXPECT_DOUBLE_EQ(r.Inertia, 0.35);
}

TEST(TBeamPartTableTest, VerticalAxisByHand) {
  batch::SetRoundingSwitch(0);
  const PartTableResult r = SumSectionParts(TBeamPartsVertical(0.8, 1.0, 4.0, 0.4));
  EXPECT_NEAR(r.Area, 2.4, 1e-12);
  EXPECT_DOUBLE_EQ(r.Centroid, 2.0);
  EXPECT_DOUBLE_EQ(r.Inertia, 2.176);
}

TEST(TBeamPartTableTest, PartValuesAreRoundedInCentimetresBeforeTheSum) {
  batch::SetRoundingSwitch(0);
  // 0.123456 m² is 1234.56 cm², taken as 1234.6; at 0.0123456 m (1.23456 cm,
  // taken as 1.2) its first moment is 1481.52 → 1481.5 cm³.
  const PartTableResult r = SumSectionParts({{0.123456, 0.0123456, 0.0}});
  EXPECT_DOUBLE_EQ(r.Area, 1234.6 * 0.0001);
  EXPECT_DOUBLE_EQ(r.Centroid, batch::RoundTo(1481.5 * 0.000001 / (1234.6 * 0.0001), 3));
}

TEST(TBeamPartTableTest, NoPartsGiveNoSection) {
  const PartTableResult r = SumSectionParts(TBeamPartsHorizontal(0.0, 0.0, 0.0, 0.0, 0.0));
  EXPECT_EQ(r.Area, 0.0);
  EXPECT_EQ(r.Centroid, 0.0);
  EXPECT_EQ(r.Inertia, 0.0);
}

TEST(TBeamPartTableTest, TorsionOfTheTwoRectangles) {
  batch::SetRoundingSwitch(0);
  // β a b³ with β = 1/3 − 64 b / (π⁵ a) Σ tanh(n π a / 2b) / n⁵ (n = 1, 3, 5),
  // in cm⁴ rounded to whole numbers: 8794558 for the web 0.8 × 1.0 and
  // 7995568 for the slab 4.0 × 0.4.
  EXPECT_NEAR(TBeamTorsion(0.8, 1.0, 4.0, 0.4), (8794558.0 + 7995568.0) * 1e-8, 1e-15);
  // A web of no width adds nothing rather than an undefined value.
  EXPECT_NEAR(TBeamTorsion(0.0, 1.0, 4.0, 0.4), 7995568.0 * 1e-8, 1e-15);
}

// The beam line of 20 m on three vertical piles of 40 m (0.8 × 0.012 m) at 2,
// 10 and 18 m, between slab panels of 4 m: each pile one segment from tip to
// head, the beam cut into members of 2, 8, 8 and 2 m.
class MemberSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    doc_ = testing::MakeGridDoc({4, 8, 12}, {2, 10, 18, 20});
    CSuperstructure& s = *doc_->Superstructure;
    s.NetDepth = 0.3;
    s.SlabWeight = 24.0;
    s.ShapeA = {0.8};
    s.ShapeB = {0.5};
    s.ShapeF = 0.2;
    doc_->Control->ConcreteModulus = 28.0;
    for (CPileCell& cell : doc_->PileCells) {
      cell.Pile->Diameter = 0.8;
      cell.Pile->ThicknessAbove = 0.012;
      cell.Pile->ThicknessBelow = 0.012;
      cell.PileCount = 1;
    }
  }
  Status Build() {
    for (CPileCell& cell : doc_->PileCells) PipeSectionConstants(*cell.Pile);
    for (auto step : {&CDataBuilderDoc::SortPositionLists, &CDataBuilderDoc::GenerateNodes,
                      &CDataBuilderDoc::GeneratePiles, &CDataBuilderDoc::GenerateLoadItems,
                      &CDataBuilderDoc::CalcMemberSections}) {
      if (Status s = ((*doc_).*step)(); !s) return s;
    }
    return {};
  }
  std::unique_ptr<CDataBuilderDoc> doc_;
};

TEST_F(MemberSectionsTest, NumbersPilesTipFirstThenTheBeamLine) {
  ASSERT_TRUE(Build());
  const CDataBuilderDoc& d = *doc_;
  // Three piles of tip and head, then the two ends of the beam line.
  ASSERT_EQ(d.Nodes.size(), 8u);
  ASSERT_EQ(d.Members.size(), 7u);
  for (int j = 0; j < 3; ++j) {
    const CPileCell& cell = d.Cell(0, j);
    EXPECT_EQ(cell.NodeChain.front()->Number, 2 * j) << "tip of pile " << j;
    EXPECT_EQ(cell.HeadNode->Number, 2 * j + 1);
    EXPECT_EQ(cell.MemberChain.front()->Number, j);
  }
  EXPECT_EQ(d.BeamNodes.front()->Number, 6);
  EXPECT_EQ(d.BeamNodes.back()->Number, 7);
  for (std::size_t k = 0; k < d.Nodes.size(); ++k) EXPECT_EQ(d.Nodes[k]->Number, static_cast<int>(k));
  for (std::size_t k = 0; k < d.Members.size(); ++k) {
    const CBuilderMember& m = *d.Members[k];
    EXPECT_EQ(m.Number, static_cast<int>(k));
    EXPECT_EQ(m.NodeANumber, m.NodeA->Number);
    EXPECT_EQ(m.NodeBNumber, m.NodeB->Number);
  }
  EXPECT_EQ(d.BeamMembers[1]->NodeANumber, 1) << "the beam starts its second member at the first head";
}

TEST_F(MemberSectionsTest, EqualPilesShareSectionAndSoilRecordZero) {
  ASSERT_TRUE(Build());
  const CDataBuilderDoc& d = *doc_;
  ASSERT_EQ(d.Sections.size(), 2u) << "one pile section and the beam";
  ASSERT_EQ(d.SoilRecords.size(), 1u);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(d.Cell(0, j).MemberChain.front()->SectionIndex, 0);
    EXPECT_EQ(d.Cell(0, j).MemberChain.front()->SoilIndex, 0);
  }
  const CBuilderSection& pile = *d.Sections[0];
  EXPECT_EQ(pile.Kind, 0);
  EXPECT_EQ(pile.UnitWeight, 77.0);
  EXPECT_EQ(pile.YoungsModulus, 200000000.0);
  EXPECT_EQ(pile.ShearModulus, 77000000.0);
  EXPECT_EQ(pile.BundleCount, 0) << "one pile per position: PileCount × MultiPileRow = 0";
  // π (0.8² − 0.776²) / 4 = 0.0297070 m² = 297.1 cm².
  EXPECT_DOUBLE_EQ(pile.CalcArea, 297.1);
  EXPECT_EQ(d.BeamSection, d.Sections[1].get());
  for (const CBuilderMember* m : d.BeamMembers) EXPECT_EQ(m->SectionIndex, 1);
}

TEST_F(MemberSectionsTest, JointCorrosionAndSoilAddRecords) {
  CPileCell& middle = doc_->Cell(0, 1);
  auto pile = std::make_shared<CInputPile>();
  pile->Length = 40.0;
  pile->Diameter = 0.8;
  pile->ThicknessAbove = 0.012;
  pile->SectionChange = 10.0;
  pile->ThicknessBelow = 0.010;
  pile->TypeBelow = 1;
  middle.Pile = pile;
  middle.SectionCount = 2;
  // A zone up to −5.0 losing 0.1 mm a year over 50 years: 5 mm.
  auto zone = std::make_shared<CCorrosionZone>();
  zone->UpperLimit = -5.0;
  zone->Rate = 0.0001;
  doc_->Cell(0, 2).Corrosion.push_back(zone);
  doc_->Control->ServiceLife = 50.0;
  CInputSoilLayer sand;
  sand.TopElevation = -10.0;
  sand.NValue = 20.0;
  doc_->Cell(0, 0).SoilLayers.push_back(sand);
  doc_->Cell(0, 2).SoilLayers.push_back(sand);
  ASSERT_TRUE(Build());
  const CDataBuilderDoc& d = *doc_;

  std::set<int> middleSections;
  for (const CBuilderMember* m : middle.MemberChain) middleSections.insert(m->SectionIndex);
  ASSERT_EQ(middleSections.size(), 2u) << "above and below the joint";
  const CBuilderSection& below = *d.Sections[middle.MemberChain.front()->SectionIndex];
  EXPECT_EQ(below.Depth, 0.010);
  EXPECT_EQ(below.PileTypeCode, 1);
  EXPECT_EQ(middle.MemberChain.back()->SectionIndex, 0);

  const CPileCell& corroded = d.Cell(0, 2);
  const CBuilderSection& lost = *d.Sections[corroded.MemberChain.front()->SectionIndex];
  EXPECT_NEAR(lost.CorrosionLoss, 0.005, 1e-15);
  EXPECT_EQ(corroded.MemberChain.back()->SectionIndex, 0) << "above the zone the wall is whole";
  // The sand layer is one soil record shared by both piles that reach it.
  ASSERT_EQ(d.SoilRecords.size(), 2u);
  EXPECT_EQ(d.Cell(0, 0).MemberChain.front()->SoilIndex, 1);
  EXPECT_EQ(corroded.MemberChain.front()->SoilIndex, 1);
  EXPECT_EQ(d.SoilRecords[1].NValue, 20.0);
}

TEST_F(MemberSectionsTest, RectangleWithoutWebIsAsWideAsTheLoadingWidth) {
  doc_->Superstructure->ShapeA = {0.0};
  ASSERT_TRUE(Build());
  const CBuilderSection& beam = *doc_->BeamSection;
  // Parallel rows at 4 and 8 m, deck edges at 0 and 12 m: the first line
  // carries the whole edge panel of 4 m and half of the next one.
  EXPECT_EQ(doc_->TributaryWidthPerp, 6.0);
  EXPECT_EQ(beam.Kind, 1);
  EXPECT_EQ(beam.Width, 6.0);
  EXPECT_EQ(beam.Depth, 0.8);
  EXPECT_DOUBLE_EQ(beam.Area, 4.8);
  EXPECT_DOUBLE_EQ(beam.CalcArea, 48000.0);
  // 0.8³ 6 / 12 = 0.256 m⁴.
  EXPECT_DOUBLE_EQ(beam.CalcInertia, 25600000.0);
  EXPECT_EQ(beam.UnitWeight, 0.0);
  EXPECT_EQ(beam.YoungsModulus, 28000000.0);
  EXPECT_DOUBLE_EQ(beam.ShearModulus, 11666666.67);
  EXPECT_EQ(beam.PileTypeCode, -1);
}

TEST_F(MemberSectionsTest, HaunchedBeamIsATBeamOfItsHaunchedFlange) {
  doc_->Superstructure->SectionPattern = 1;
  ASSERT_TRUE(Build());
  const CBuilderSection& beam = *doc_->BeamSection;
  EXPECT_EQ(beam.Kind, 2);
  // Flange 2 × 0.2 + 0.8 = 1.2: web 4000, haunches 200 each, slab 3600 cm².
  const std::array<double, 5> dims{0.8, 0.5, 0.2, 1.2, 0.3};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(beam.BeamDims[k], dims[k], 1e-12) << k;
  EXPECT_NEAR(beam.Area, 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(beam.CalcArea, 8000.0);
}

TEST_F(MemberSectionsTest, BeamWithoutSectionIsRefused) {
  doc_->Superstructure->ShapeB = {0.0};
  doc_->Superstructure->NetDepth = 0.0;
  const Status s = Build();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("no section"), std::string::npos) << s.error();
}

TEST_F(MemberSectionsTest, LoadTablesListEachSetOfValuesOnce) {
  doc_->ExternalLoads->Cases[0].Surcharge = 10.0;
  ASSERT_TRUE(Build());
  ASSERT_TRUE(doc_->BuildConcentratedLoadTable());
  ASSERT_TRUE(doc_->BuildDistributedLoadTable());
  const CDataBuilderDoc& d = *doc_;
  for (const auto* table : {&d.ConcentratedLoads, &d.DistributedLoads}) {
    ASSERT_FALSE(table->empty());
    EXPECT_EQ((*table)[0].Values, (std::array<double, 6>{})) << "record 0 is all zeros";
    for (std::size_t a = 0; a < table->size(); ++a) {
      for (std::size_t b = a + 1; b < table->size(); ++b) {
        EXPECT_NE((*table)[a].Values, (*table)[b].Values) << a << " " << b;
      }
    }
  }
  // Every reference gives back the node's or member's own six values.
  for (const CBuilderNode* n : d.BeamNodes) {
    for (int k = 0; k < kBasicLoadCases; ++k) {
      const auto& r = d.ConcentratedLoads[n->CaseLoadIndex[k]].Values;
      for (int c = 0; c < 6; ++c) EXPECT_EQ(r[c], n->CaseLoads[c][k]) << k;
    }
  }
  for (const CBuilderMember* m : d.BeamMembers) {
    for (int k = 0; k < kBasicLoadCases; ++k) {
      const auto& r = d.DistributedLoads[m->CaseLoadIndex[k]].Values;
      for (int c = 0; c < 6; ++c) EXPECT_EQ(r[c], m->CaseLoads[c][k]) << k;
    }
  }
  // The two inner members of equal width carry equal loads: one record.
  EXPECT_EQ(d.BeamMembers[1]->CaseLoadIndex, d.BeamMembers[2]->CaseLoadIndex);
  EXPECT_NE(d.BeamMembers[1]->CaseLoadIndex[0], 0);
  // Pile-head nodes between the ends carry no load in any case.
  for (std::size_t k = 1; k + 1 < d.BeamNodes.size(); ++k) {
    EXPECT_EQ(d.BeamNodes[k]->CaseLoadIndex, (std::array<int, kBasicLoadCases>{})) << k;
  }
}

TEST(LoadTableTest, NegativeZeroIsStoredAsZero) {
  std::vector<CLoadRecord> table(1);
  EXPECT_EQ(FindOrAppendLoad(table, {-0.0, 0, 0, 0, 0, 0}), 0);
  EXPECT_EQ(FindOrAppendLoad(table, {1.0, -0.0, 0, 0, 0, 0}), 1);
  EXPECT_FALSE(std::signbit(table[1].Values[1]));
  EXPECT_EQ(FindOrAppendLoad(table, {1.0, 0.0, 0, 0, 0, 0}), 1);
}

}  // namespace
}  // namespace dravik::sandrix

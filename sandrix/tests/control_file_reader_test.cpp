#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/input/material_values.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

using testing::Cp932;
using testing::FixtureFolder;

class ControlFileReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    folder_.CopyFixture("control_2x3");
  }
  void TearDown() override { batch::SetRoundingSwitch(0); }

  // Reads the folder's control file into a fresh document.
  std::unique_ptr<CDataBuilderDoc> Read() {
    auto doc = std::make_unique<CDataBuilderDoc>(folder_.path());
    doc->InitConstantTables();
    Status status = doc->ReadCalcControlFile();
    EXPECT_TRUE(status) << status.error();
    return doc;
  }

  FixtureFolder folder_;
};

TEST_F(ControlFileReaderTest, PileCellsRowByRowWithRowZeroSharedAndSoilPerCell) {
  auto doc = Read();
  ASSERT_EQ(doc->PileCells.size(), 6u);
  EXPECT_EQ(doc->CellIndex(1, 2), 5);
  // The first soil layer tells the cells apart: (0,0) (0,1) (0,2) (1,0) (1,1) (1,2).
  const std::vector<int> layerCounts = {3, 2, 1, 2, 4, 2};
  const std::vector<double> firstTops = {-12.0, -11.0, 0.0, -14.0, -13.0, -15.0};
  for (int k = 0; k < 6; ++k) {
    const CPileCell& cell = doc->PileCells[k];
    EXPECT_EQ(cell.SoilLayerCount(), layerCounts[k]) << "cell " << k;
    if (cell.SoilLayerCount() > 1) {
      EXPECT_DOUBLE_EQ(cell.SoilLayers[1].TopElevation, firstTops[k]) << "cell " << k;
    }
    EXPECT_EQ(cell.FullColumn, 1);
  }
  for (int j = 0; j < 3; ++j) {
    const CPileCell& first = doc->Cell(0, j);
    const CPileCell& second = doc->Cell(1, j);
    ASSERT_TRUE(second.Pile);
    EXPECT_EQ(second.Pile, first.Pile) << "pile of row 1 is the pile of row 0, column " << j;
    EXPECT_EQ(second.SectionCount, first.SectionCount);
    ASSERT_EQ(second.Corrosion.size(), first.Corrosion.size());
    for (std::size_t z = 0; z < first.Corrosion.size(); ++z) {
      EXPECT_EQ(second.Corrosion[z], first.Corrosion[z]) << "zones are shared, column " << j;
    }
  }
  // The 1200 mm piles of row 1 in the file are not used (but for their
  // rakes, EachPileKeepsItsOwnRake).
  EXPECT_DOUBLE_EQ(doc->Cell(1, 0).Pile->Diameter, 0.8);
  EXPECT_EQ(doc->Cell(1, 1).SectionCount, 2);
  // Soil values of a layer, Kh method 0-based.
  const CInputSoilLayer& layer = doc->Cell(0, 0).SoilLayers[2];
  EXPECT_DOUBLE_EQ(layer.Cohesion, 50.0);
  EXPECT_DOUBLE_EQ(layer.CohesionBaseLevel, -20.0);
  EXPECT_EQ(layer.KhMethod, 5);
  EXPECT_DOUBLE_EQ(layer.NValue, 25.0);
  EXPECT_DOUBLE_EQ(layer.SubgradeCoef, 15000.0);
  EXPECT_DOUBLE_EQ(layer.DeformationModulus, 70000.0);
  EXPECT_EQ(doc->Cell(0, 0).SkinFrictionCheck, 1);
  EXPECT_EQ(doc->Cell(1, 0).SkinFrictionCheck, 0);
}

// Every pile keeps its own rake, while its other data are those of row 1;
// the plane the raked piles lean in is read, 0 or 1 and nothing else.
TEST_F(ControlFileReaderTest, EachPileKeepsItsOwnRake) {
  // The rake of pile (2, 1), the first pile of the file with 1200 mm.
  folder_.EditControlLine("1200.000     $杭径", -1, "        7.0     235.00     $傾斜角,降伏応力度");
  folder_.EditControlLine("$傾斜方向", 0, "          1        200     $傾斜方向　　0:法線直角方向　1:法線方向");
  auto doc = Read();
  EXPECT_EQ(doc->Control->InclinationDirection, 1);
  const double rakes[2][3] = {{0.0, 5.0, 0.0}, {7.0, 5.0, 0.0}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(doc->Cell(i, j).Inclination, rakes[i][j]) << i << ", " << j;
  EXPECT_DOUBLE_EQ(doc->Cell(1, 0).Pile->Diameter, 0.8);

  folder_.EditControlLine("$傾斜方向", 0, "          2        200     $傾斜方向　　0:法線直角方向　1:法線方向");
  CDataBuilderDoc refused(folder_.path());
  refused.InitConstantTables();
  const Status status = refused.ReadCalcControlFile();
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().find("inclination direction"), std::string::npos) << status.error();
}

TEST_F(ControlFileReaderTest, LoadFactorsAreOneUnderAllowableStressDesign) {
  auto doc = Read();
  for (const auto& row : doc->Control->LoadFactor) {
    for (double v : row) EXPECT_EQ(v, 1.0);
  }
}

TEST_F(ControlFileReaderTest, LoadFactorsAsReadUnderLimitStateDesign) {
  folder_.EditControlLine("24.0     $", -2, "          1          0          0");
  auto doc = Read();
  EXPECT_EQ(doc->Control->LimitStateDesign, 1);
  EXPECT_DOUBLE_EQ(doc->Control->LoadFactor[0][0], 1.1);
  EXPECT_DOUBLE_EQ(doc->Control->LoadFactor[0][1], 1.2);
  EXPECT_DOUBLE_EQ(doc->Control->LoadFactor[7][0], 1.1);
}

TEST_F(ControlFileReaderTest, CorrosionZonesWithTheGroundSurfaceZone) {
  auto doc = Read();
  const CPileCell& row1 = doc->Cell(0, 0);
  ASSERT_EQ(row1.CorrosionCount(), 3);  // the empty entry 0 and two zones
  EXPECT_EQ(row1.Corrosion[0]->UpperLimit, 0.0);
  EXPECT_DOUBLE_EQ(row1.Corrosion[1]->UpperLimit, 2.0);
  EXPECT_DOUBLE_EQ(row1.Corrosion[1]->Rate, 0.0001);  // 0.1 mm per year
  EXPECT_EQ(row1.Corrosion[2]->UpperLimit, 99909.0);
  EXPECT_EQ(row1.Corrosion[2]->Method, 1);
  EXPECT_EQ(row1.Corrosion[2]->AtGroundSurface, 1);
  EXPECT_EQ(doc->Cell(0, 2).CorrosionCount(), 1);
}

// The flag of a zone line: 1 from the ground surface, 2 up to the underside
// of the superstructure (1.5 in the fixture), 0 the elevation of the line.
TEST_F(ControlFileReaderTest, CorrosionZoneUpperLimitByItsFlag) {
  struct Case {
    int flag;
    double upperLimit;
  } const cases[] = {{0, 1.0}, {1, 99909.0}, {2, 1.5}};
  for (const Case& c : cases) {
    folder_.EditControlLine("杭の腐食設定数", 5,
                            "      1.000      0.100          0          " + std::to_string(c.flag));
    auto doc = Read();
    const CCorrosionZone& zone = *doc->Cell(0, 1).Corrosion.at(1);
    EXPECT_EQ(zone.UpperLimit, c.upperLimit) << c.flag;
    EXPECT_EQ(zone.AtGroundSurface, c.flag);
    EXPECT_EQ(zone.FromGroundSurface(), c.flag == 1) << c.flag;
  }
}

TEST_F(ControlFileReaderTest, SeismicCoefficientFromTheThreeFactors) {
  auto doc = Read();
  EXPECT_EQ(doc->Control->SeismicByFactors, 1);
  EXPECT_DOUBLE_EQ(doc->Control->SeismicCoefficient, 0.18);  // 1.2 × 1.0 × 0.15
  // No design-coefficient line was taken: the next section reads in place.
  EXPECT_DOUBLE_EQ(doc->Superstructure->SlabWeight, 24.5);
}

TEST_F(ControlFileReaderTest, SeismicCoefficientGivenDirectly) {
  folder_.EditControlLine("地震における係数の算定方法", 0, "          0     $地震における係数の算定方法");
  folder_.EditControlLine("地震における係数の算定方法", 1, "      0.200     $設計震度");
  folder_.EditControlLine("地震における係数の算定方法", 2, "$地盤種別係数 (a comment line)");
  folder_.EditControlLine("地震における係数の算定方法", 3, "$重要度係数 (a comment line)");
  auto doc = Read();
  EXPECT_DOUBLE_EQ(doc->Control->SeismicCoefficient, 0.2);
  EXPECT_DOUBLE_EQ(doc->Superstructure->SlabWeight, 24.5);
}

TEST_F(ControlFileReaderTest, UpliftPressureFromWaveHeightAndSeaWater) {
  auto doc = Read();
  const CExternalLoads& e = *doc->ExternalLoads;
  EXPECT_DOUBLE_EQ(e.SeaWaterWeight, 10.1);
  EXPECT_DOUBLE_EQ(e.WaveHeight, 2.0);
  EXPECT_DOUBLE_EQ(e.UpliftPressure, 80.8);  // 4 γw H
  EXPECT_DOUBLE_EQ(e.UpliftUnit, 20.2);      // γw H, with coefficients per span
  EXPECT_EQ(e.UpliftCoef[0], (std::vector<double>{1.0, 1.2}));
  EXPECT_EQ(e.UpliftCoef[1], (std::vector<double>{0.8, 1.5}));
}

TEST_F(ControlFileReaderTest, UpliftPressureVariants) {
  struct Case {
    const char* line;  // uplift considered, formula, pressure, per span
    double pressure;
    double unit;
    double coefficient;
  };
  const Case cases[] = {
      {"          0          1         13          1", 0.0, 20.2, 1.2},
      {"          1          0         13          1", 40.4, 20.2, 1.2},
      {"          1          1         13          0", 80.8, 80.8, 1.0},
      {"          1          0          0          0", 40.4, 40.4, 1.0},
  };
  for (const Case& c : cases) {
    folder_.EditControlLine("$他外力（影響線）", 2, c.line);
    auto doc = Read();
    const CExternalLoads& e = *doc->ExternalLoads;
    EXPECT_DOUBLE_EQ(e.UpliftPressure, c.pressure) << c.line;
    EXPECT_DOUBLE_EQ(e.UpliftUnit, c.unit) << c.line;
    EXPECT_EQ(e.UpliftCoef[0][1], c.coefficient) << c.line;
  }
}

TEST(MaterialValuesTest, AllowableStressesInterpolatedInTheConcreteStrength) {
  struct Case {
    double f, a, b, c0, c1;
  };
  const Case cases[] = {
      {24.0, 9.0, 0.9, 0.45, 2.0},    {27.0, 10.0, 0.95, 0.475, 2.1},
      {18.0, 7.0, 0.8, 0.4, 1.8},     {21.0, 8.0, 0.85, 0.42, 1.9},
      {15.0, 6.0, 0.75, 0.38, 1.7},   {35.0, 12.5, 1.05, 0.525, 2.3},
      {40.0, 14.0, 1.1, 0.55, 2.4},   {45.0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    CControlHeader h;
    h.ConcreteStrength = c.f;
    h.MaterialFactor = {{{1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}}};
    h.ConcreteModulus = 1.0;
    DeriveMaterialValues(h);
    EXPECT_NEAR(h.AllowableStressA, c.a, 1e-12) << c.f;
    EXPECT_NEAR(h.AllowableStressB, c.b, 1e-12) << c.f;
    EXPECT_NEAR(h.AllowableStressC[0], c.c0, 1e-12) << c.f;
    EXPECT_NEAR(h.AllowableStressC[1], c.c1, 1e-12) << c.f;
  }
}

TEST_F(ControlFileReaderTest, DesignStrengthsOfTheFixture) {
  auto doc = Read();
  const CControlHeader& c = *doc->Control;
  EXPECT_DOUBLE_EQ(c.ConcreteDesign[0], 18.462);  // 24 / 1.3
  EXPECT_DOUBLE_EQ(c.ConcreteDesign[1], 24.0);
  EXPECT_DOUBLE_EQ(c.RebarYieldDesign[2], 328.571);  // 345 / 1.05
  EXPECT_DOUBLE_EQ(c.RebarTensileDesign[0], 490.0);
  EXPECT_DOUBLE_EQ(c.ConcreteTerm1[0], 0.859);  // 0.2 √18.462
  EXPECT_DOUBLE_EQ(c.ConcreteTerm2[0], 0.529);  // 0.2 ∛18.462
  EXPECT_DOUBLE_EQ(c.ConcreteTerm3[0], 5.371);  // 1.25 √18.462
  EXPECT_DOUBLE_EQ(c.RebarShearYield, 199.186);  // 345 / √3
  EXPECT_DOUBLE_EQ(c.ModularRatio, 8.0);
  EXPECT_DOUBLE_EQ(c.AllowableStressA, 9.0);
}

TEST_F(ControlFileReaderTest, VehiclePatchesAndAxlesInTheirSortOrder) {
  auto doc = Read();
  ASSERT_EQ(doc->Vehicles.size(), 2u);
  const CInputVehicle& truck = doc->Vehicles[0];
  EXPECT_EQ(truck.Name, Cp932("トラック２５ｔ"));
  EXPECT_EQ(truck.SlabUse, 1);
  EXPECT_EQ(truck.BeamUse, 1);
  EXPECT_DOUBLE_EQ(truck.RatedLoad, 250.0);
  ASSERT_EQ(truck.PatchCount(), 4);
  const double xs[] = {2.0, 3.0, -1.0, 1.0};
  const double ys[] = {1.5, 0.0, -2.0, -0.5};
  const double loads[] = {50.0, 30.0, 20.0, 40.0};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(truck.Patches[p].X, xs[p]) << p;
    EXPECT_EQ(truck.Patches[p].Y, ys[p]) << p;
    EXPECT_EQ(truck.Patches[p].Load, loads[p]) << p;
  }
  EXPECT_EQ(truck.GroupPatchCount(0), 2);
  EXPECT_EQ(truck.GroupPatchCount(1), 2);
  EXPECT_EQ(truck.PatchGroups[1][0].X, -1.0);
  EXPECT_DOUBLE_EQ(truck.TotalLoad, 140.0);
  ASSERT_EQ(truck.AxleCount(0), 3);
  EXPECT_EQ(truck.Axles[0][0].Position, 1.0);
  EXPECT_EQ(truck.Axles[0][0].Load, 50.0);
  EXPECT_EQ(truck.Axles[0][1].Position, 2.5);
  EXPECT_EQ(truck.Axles[0][2].Position, 4.0);
  EXPECT_EQ(truck.Axles[0][2].Load, 100.0);
  EXPECT_EQ(truck.AxleCount(1), 0);

  // A name that begins with "$" is a name, not a comment line.
  const CInputVehicle& crane = doc->Vehicles[1];
  EXPECT_EQ(crane.Name, Cp932("$ガントリークレーン"));
  EXPECT_EQ(crane.Series, 3);
  EXPECT_EQ(crane.Condition, 1);
  EXPECT_EQ(crane.PatchCount(), 0);
  ASSERT_EQ(crane.AxleCount(1), 2);
  EXPECT_EQ(crane.Axles[1][0].Position, 0.0);
  EXPECT_EQ(crane.Axles[1][1].Position, 16.0);
}

TEST_F(ControlFileReaderTest, CraneLoadsAtRestCarryNoHorizontalForceOrMoment) {
  auto doc = Read();
  struct Expect {
    int loadCase, index;
    double x, h, m;
  };
  const Expect expects[] = {
      {0, 0, 5.0, 0.0, 0.0},   // crane at rest
      {0, 1, 8.0, 3.0, 2.0},   // not a crane load
      {2, 0, 6.0, 20.0, 8.0},  // crane at work
      {2, 1, 4.0, 0.0, 0.0},   {3, 0, 6.0, 0.0, 0.0},
      {6, 0, 3.0, 0.0, 0.0},   {8, 0, 2.0, 0.0, 0.0},
      {8, 1, 7.0, 11.0, 4.0},
  };
  const auto& cases = doc->ExternalLoads->Cases;
  for (const Expect& e : expects) {
    ASSERT_LT(e.index, cases[e.loadCase].LoadCount()) << e.loadCase;
    const ConcentratedLoadInput& load = cases[e.loadCase].Loads[e.index];
    EXPECT_EQ(load.X, e.x) << e.loadCase << "/" << e.index;
    EXPECT_EQ(load.H, e.h) << e.loadCase << "/" << e.index;
    EXPECT_EQ(load.M, e.m) << e.loadCase << "/" << e.index;
  }
  EXPECT_EQ(cases[1].LoadCount(), 0);
  EXPECT_DOUBLE_EQ(cases[1].Surcharge, 11.0);
  EXPECT_EQ(cases[1].MomentFlag, 1);
  EXPECT_DOUBLE_EQ(cases[1].ActionHeight, 1.5);
  EXPECT_EQ(cases[0].UpliftFlag, 1);
  EXPECT_EQ(cases[9].UpliftFlag, 0);
}

TEST_F(ControlFileReaderTest, ValuesReplacedWhileReading) {
  auto doc = Read();
  EXPECT_EQ(doc->Control->ImportLoads, 0);
  const CSuperstructure& s = *doc->Superstructure;
  EXPECT_EQ(s.SlabStirrup.Angle, 90.0);
  for (const auto& block : s.Stirrup) {
    for (const StirrupSet& set : block) EXPECT_EQ(set.Angle, 90.0);
  }
  const CExternalLoads& e = *doc->ExternalLoads;
  EXPECT_EQ(e.Traction[0], -150.0);
  EXPECT_EQ(e.WindLoad, 20.0);
  EXPECT_EQ(e.HasWindLoad, 1);
  // Crane horizontal loads are read and not used.
  EXPECT_EQ(e.CraneH[0], 0.0);
  EXPECT_EQ(e.CraneSeismicH[0], 0.0);
  EXPECT_EQ(e.CraneH[1], 0.0);
  EXPECT_EQ(e.CraneState[0], 1);
  EXPECT_DOUBLE_EQ(e.CraneHPos[0], 5.0);
}

TEST_F(ControlFileReaderTest, TractionIsNegativeWhateverItsSign) {
  folder_.EditControlLine("$牽引力", 0, "   -150.000     20.000     $牽引力");
  EXPECT_EQ(Read()->ExternalLoads->Traction[0], -150.0);
}

TEST_F(ControlFileReaderTest, HeadPierAndSuperstructure) {
  auto doc = Read();
  const CControlHeader& c = *doc->Control;
  EXPECT_EQ(doc->JobTitle, Cp932("読込確認用　２×３杭配置の桟橋"));
  EXPECT_EQ(c.PierType, 1);
  EXPECT_EQ(c.SlabDesign, 1);
  EXPECT_EQ(c.CheckDirection, 0);
  EXPECT_DOUBLE_EQ(c.RebarAllowable, 176.0);
  EXPECT_DOUBLE_EQ(c.CargoVolume, 12345.0);
  EXPECT_DOUBLE_EQ(c.ContainerCount, 100.0);
  EXPECT_EQ(doc->SituationCase, (std::array<int, 6>{0, 1, 2, -1, 4, 5}));
  EXPECT_EQ(doc->SituationCasePar, (std::array<int, 4>{6, 7, 8, -1}));
  EXPECT_DOUBLE_EQ(c.WaterDepthFront, -12.0);
  EXPECT_EQ(c.SlabDivision, 1);
  EXPECT_DOUBLE_EQ(c.EdgeSlabThickness, 0.45);
  EXPECT_DOUBLE_EQ(c.SuperstructureDepth, 1.5);  // top 3.0 − bottom 1.5
  EXPECT_EQ(doc->PositionsPar, (std::vector<double>{0.0, 5.0, 25.0, 30.0}));
  EXPECT_EQ(doc->PositionsPerp, (std::vector<double>{0.0, 2.0, 10.0, 18.0, 20.0}));
  EXPECT_EQ(c.RoundingMethod, 1);
  EXPECT_EQ(batch::RoundingSwitch(), 1);
  EXPECT_EQ(doc->StudyPar, (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(doc->StudyPerp, (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ(c.StudyCountPar, 3);
  EXPECT_EQ(c.StudyCountPerp, 2);
  EXPECT_EQ(doc->StudyNamePar, Cp932("杭２列目"));
  EXPECT_DOUBLE_EQ(c.ServiceLife, 50.0);
  EXPECT_DOUBLE_EQ(c.CohesiveDivisor, 10.0);

  const CSuperstructure& s = *doc->Superstructure;
  EXPECT_DOUBLE_EQ(c.PileHeadLevel, 0.8);  // 0.1 + (1.5 − 0.1) / 2
  EXPECT_DOUBLE_EQ(s.NetDepth, 1.4);
  EXPECT_EQ(s.ShapeB, (std::vector<double>{0.8, 0.9}));
  EXPECT_EQ(s.ShapeG, (std::vector<double>{1.1, 1.3, 1.4}));
  EXPECT_DOUBLE_EQ(s.ShapeL, 0.61);
  EXPECT_DOUBLE_EQ(s.SlabCover[1][0], 55.0);
  EXPECT_DOUBLE_EQ(s.SlabPitch[1][1][0], 260.0);  // lower side, span, bars parallel
  EXPECT_DOUBLE_EQ(s.CorrectionEta, 0.9);
  EXPECT_EQ(s.SlabStirrup.Bar, 13);  // code 3
  EXPECT_EQ(s.Layers[0], (std::array<int, 2>{2, 3}));
  EXPECT_EQ(s.BarsPerLayer[0][1], (std::array<int, 3>{10, 8, 4}));
  EXPECT_EQ(s.BarsPerLayer[1][1][0], 7);
  EXPECT_DOUBLE_EQ(s.CoverVertical[1][1], 140.0);
  EXPECT_EQ(s.Stirrup[0][1].Bar, 16);  // code 4
  EXPECT_EQ(s.Stirrup[1][1].Bar, 0);   // no bar
  EXPECT_EQ(s.SmallestBarIndex, 2);
  EXPECT_DOUBLE_EQ(c.JointSlabApron, 2.0);

  ASSERT_TRUE(doc->JointSlabNode);
  EXPECT_DOUBLE_EQ(doc->JointSlabNode->X, 25.0);  // connecting slab 5 + deck 20
  EXPECT_EQ(doc->JointSlabNode->SupportCode, 2);
  EXPECT_EQ(doc->JointSlabNode->SupportVariant, 1);
  ASSERT_TRUE(doc->JointSlabMember);
  EXPECT_EQ(doc->JointSlabMember->NodeB, doc->JointSlabNode.get());
  EXPECT_EQ(c.PileTipCondition, 1);
  EXPECT_EQ(c.PileSelfWeight, 1);
}

TEST_F(ControlFileReaderTest, PileSectionsFromThePipeOrTheCatalogue) {
  auto doc = Read();
  const double pi = std::acos(-1.0);
  const CInputPile& plain = *doc->Cell(0, 0).Pile;
  EXPECT_DOUBLE_EQ(plain.Diameter, 0.8);
  EXPECT_DOUBLE_EQ(plain.ThicknessAbove, 0.012);
  // A pipe of diameter D and wall t: A = π t (D − t), I = π (D⁴ − (D − 2t)⁴) / 64.
  EXPECT_NEAR(plain.Area[0], pi * 0.012 * 0.788, 1e-15);
  EXPECT_NEAR(plain.Inertia[0], pi * (0.4096 - 0.362615934976) / 64.0, 1e-15);
  EXPECT_EQ(plain.Area[1], 0.0);  // no joint
  EXPECT_EQ(plain.CatalogueFlag, 0);
  EXPECT_DOUBLE_EQ(plain.JointReduction, 0.8);
  EXPECT_DOUBLE_EQ(plain.EdgeDistancePerp[1], 0.9);

  const CInputPile& jointed = *doc->Cell(0, 1).Pile;
  EXPECT_EQ(jointed.TypeAbove, 1);
  EXPECT_DOUBLE_EQ(jointed.SectionChange, 10.0);
  EXPECT_NEAR(jointed.Area[1], pi * 0.012 * 0.888, 1e-15);

  const CInputPile& catalogue = *doc->Cell(0, 2).Pile;
  EXPECT_EQ(catalogue.CatalogueFlag, 2);
  EXPECT_DOUBLE_EQ(catalogue.Area[0], 494.6e-4);
  EXPECT_DOUBLE_EQ(catalogue.Inertia[1], 532000.0e-8);
  EXPECT_DOUBLE_EQ(catalogue.Modulus[0], 12100.0e-6);
  EXPECT_DOUBLE_EQ(catalogue.Catalogue4[1], 0.351);
}

TEST_F(ControlFileReaderTest, PileHeadForcesPerStudyPosition) {
  auto doc = Read();
  const auto& lists = doc->LoadLineLists;
  // Parallel study lines: 3, each with 2 supports and 1 span.
  ASSERT_EQ(lists[0][0].size(), 3u);
  ASSERT_EQ(lists[0][1].size(), 3u);
  EXPECT_EQ(lists[0][0][2].size(), 2u);
  EXPECT_EQ(lists[0][1][2].size(), 1u);
  // Perpendicular study lines: 2, each with 3 supports and 2 spans.
  ASSERT_EQ(lists[1][0].size(), 2u);
  ASSERT_EQ(lists[1][1].size(), 2u);
  EXPECT_EQ(lists[1][0][1].size(), 3u);
  EXPECT_EQ(lists[1][1][1].size(), 2u);
  EXPECT_DOUBLE_EQ(lists[0][0][2][1].Values[0], 1211.0);
  EXPECT_DOUBLE_EQ(lists[1][0][1][2].Values[3], 2121.003);
  EXPECT_DOUBLE_EQ(lists[1][0][1][2].Values[11], -2121.003);
  EXPECT_DOUBLE_EQ(lists[1][1][1][1].Values[7], 2112.007);

  EXPECT_TRUE(doc->SelectLoadLineList(1, 1, 1));
  ASSERT_NE(doc->CurrentLoadLine, nullptr);
  EXPECT_DOUBLE_EQ((*doc->CurrentLoadLine)[0].Values[0], 2102.0);
  EXPECT_FALSE(doc->SelectLoadLineList(1, 1, 2));
  EXPECT_EQ(doc->CurrentLoadLine, nullptr);
}

TEST_F(ControlFileReaderTest, SlabSelfWeightPointsWithTheirClosingPoint) {
  auto doc = Read();
  EXPECT_EQ(doc->SelfWeightCountPerp, 2);
  ASSERT_EQ(doc->SelfWeightPointsPerp.size(), 4u);
  const double xs[] = {0.0, 5.0, 15.0, 20.0};
  const double weights[] = {0.0, 10.0, 12.0, 12.0};
  for (int k = 0; k < 4; ++k) {
    const CBuilderNode& p = *doc->SelfWeightPointsPerp[k];
    EXPECT_EQ(p.X, xs[k]) << k;
    EXPECT_EQ(p.Z, 25.0) << k;  // the coordinate of parallel row StudyPerp[1] = 1
    EXPECT_EQ(p.SelfWeight, weights[k]) << k;
  }
  EXPECT_EQ(doc->SelfWeightCountPar, 1);
  ASSERT_EQ(doc->SelfWeightPointsPar.size(), 3u);
  EXPECT_EQ(doc->SelfWeightPointsPar[1]->Z, 10.0);
  EXPECT_EQ(doc->SelfWeightPointsPar[2]->Z, 30.0);  // the plan length
  EXPECT_EQ(doc->SelfWeightPointsPar[2]->X, 10.0);  // perpendicular row StudyPar[1] = 1
  EXPECT_EQ(doc->SelfWeightPointsPar[2]->SelfWeight, 11.0);
}

TEST_F(ControlFileReaderTest, CombinationsPileCountsAndFrameSituations) {
  auto doc = Read();
  // The fixture's flags: slab row r column k is (r + k) % 2 for rows 0..3
  // and (r + k + 1) % 2 for rows 4..6; beam record p line r column k is 1
  // when (p + r + k) % 3 = 0, p running over the parallel records first.
  EXPECT_EQ(doc->SlabCombination[1], (std::array<int, 5>{1, 0, 1, 0, 1}));
  EXPECT_EQ(doc->SlabCombination[4], (std::array<int, 5>{1, 0, 1, 0, 0}));
  ASSERT_EQ(doc->BeamCombinationsPar.size(), 3u);
  ASSERT_EQ(doc->BeamCombinationsPerp.size(), 2u);
  auto flag = [](int p, int r, int k) { return (p + r + k) % 3 == 0 ? 1 : 0; };
  for (int r = 0; r < 11; ++r) {
    for (int k = 0; k < 15; ++k) {
      EXPECT_EQ(doc->BeamCombinationsPar[2][15 * r + k], flag(2, r, k));
      EXPECT_EQ(doc->BeamCombinationsPerp[1][15 * r + k], flag(4, r, k));
    }
  }
  // Perpendicular check direction, study position 1.
  EXPECT_EQ(doc->CurrentCombination, &doc->BeamCombinationsPerp[1]);

  EXPECT_EQ(doc->Cell(1, 0).PileCount, 1);
  EXPECT_EQ(doc->Cell(1, 1).PileCount, 2);
  EXPECT_EQ(doc->Cell(1, 2).PileCount, 1);
  EXPECT_EQ(doc->Cell(0, 1).PileCount, 0);
  EXPECT_EQ(doc->MultiPileRow, 1);

  EXPECT_EQ(doc->Control->FrameSituation, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

TEST_F(ControlFileReaderTest, ParallelCheckDirectionTakesTheParallelStudyLine) {
  folder_.EditControlLine("24.0     $", -1, "          1");
  // One count per parallel pile row: the file then has two lines, not three.
  folder_.TruncateControlFile(1);
  auto doc = Read();
  EXPECT_EQ(doc->CurrentCombination, &doc->BeamCombinationsPar[0]);
  EXPECT_EQ(doc->Cell(0, 1).PileCount, 1);  // column StudyPar[1] = 1
  EXPECT_EQ(doc->Cell(1, 1).PileCount, 2);
  EXPECT_EQ(doc->Control->FrameSituation, (std::array<int, 6>{1, 1, 1, 0, 0, 1}));
}

}  // namespace
}  // namespace dravik::sandrix

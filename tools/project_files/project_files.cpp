#include "tools/project_files/project_files.h"

#include <cstdio>
#include <utility>

#include "kelvane/data/default_load_combinations.h"
#include "kelvane/data/input_file.h"
#include "tools/project_files/template_parts.h"

namespace dravik::tools {

using namespace kelvane;

namespace {


std::string RowCaption(std::string_view direction, int row) {
  std::string number = std::to_string(row);
  return std::string(direction) + std::string(8 - number.size(), ' ') + number + "  列目";
}

void Conditions(DesignConditions& d) {
  d.JobTitle = "新規作成データ";
  d.SlabDesign = 1;
  d.BeamDesign = 1;
  d.BeamCalcMethod = 1;  // the reader sets it to 1 whatever the file holds
  d.PierType = 1;        // RC pier
  d.LimitStateDesign = 1;
  d.CheckDirection = 0;
  d.SituationChecked = {1, 1, 1, 1, 1, 1};
  d.RoundingMethod = 0;
  // A truck can back onto either overhang: the beams' moving-load search
  // also turns every vehicle end for end (移動荷重の設置方法 パターン２). A
  // vehicle symmetric along its load lines, as the gantry crane, gives the
  // same effects either way.
  d.MovingLoadPattern = 1;

  d.ClayQuDivisor = 80.0;  // qu = N / 80 N/mm², that is 12.5 N kN/m²
  d.SeismicCoefficientMethod = 0;
  d.SeismicCoefficients = {0.15, 0.0, 0.0, 0.0};

  // Concrete f'ck 24 N/mm², Ec 25 kN/mm²; reinforcement SD345.
  d.ConcreteStrength = 24.0;
  d.ConcreteModulus = 25.0;
  d.RebarModulus = 200.0;
  d.RebarYieldStrength = 345.0;
  d.RebarTensileStrength = 490.0;
  d.RebarAllowable = 176.0;
  d.PileValue200 = 200.0;
  // Rows: self weight, surcharge ordinary / seismic, seismic force, crane
  // ordinary / seismic, berthing and traction, uplift, pile head ordinary /
  // seismic. Columns: the two ultimate factors (larger, smaller),
  // serviceability, fatigue.
  d.LoadFactors = {{{1.1, 0.9, 1.0, 1.0},
                    {1.2, 1.0, 1.0, 1.0},
                    {1.0, 1.0, 1.0, 1.0},
                    {1.0, 1.0, 1.0, 1.0},
                    {1.2, 1.0, 1.0, 1.0},
                    {1.0, 1.0, 1.0, 1.0},
                    {1.2, 1.0, 1.0, 1.0},
                    {1.2, 1.0, 1.0, 1.0},
                    {1.0, 1.0, 1.0, 1.0},
                    {1.0, 1.0, 1.0, 1.0}}};
  // γc and γs for the ultimate, serviceability and fatigue limit states.
  d.MaterialFactors = {{{1.3, 1.0, 1.3}, {1.0, 1.0, 1.05}}};
  // γi: ordinary, seismic, traction, berthing, serviceability, fatigue.
  d.StructureFactors = {1.1, 1.0, 1.1, 1.1, 1.0, 1.1};
  // γb: bending and axial capacity, then shear, per situation.
  d.MemberFactors = {{{1.1, 1.1, 1.0, 1.0}, {1.3, 1.3, 1.0, 1.0}}};
  d.ChlorideSafetyFactor = 1.3;
  d.CoverOption = 1;
  d.CrackWidthFactors = {0.0035, 0.0035};        // allowable crack width 0.0035 c
  d.ShrinkageCreepFactors = {150e-6, 150e-6};    // ε'csd
  // Durability rests on the 70 mm cover, slag cement at W/C 45 % and the
  // crack width limit above, as port decks are ordinarily designed; the
  // chloride diffusion check stays off. Its values below are those of this
  // concrete in the splash zone; switched on, they fail the cracked sections
  // of the interior panel.
  d.ChlorideCheck = 0;
  d.CorrosionThresholdChloride = 1.2;  // kg/m³
  d.SurfaceChloride = 13.0;            // kg/m³, splash zone
  // Deck concrete in the splash zone: blast-furnace slag cement (type B) at
  // a water-cement ratio of 45 %, log10 Dk = 3.2 · 0.45 − 2.4 (0.11, kept
  // to the one decimal the file holds).
  d.ChlorideDiffusion = 0.1;           // cm²/year
  d.CrackChlorideEffect = 200.0;       // cm²/year
  d.CargoVolume = 10'000'000.0;        // kN per year
  d.ContainerCount = 100'000.0;
  d.CraneTravel = 1;
}

void Pier(PierDimensions& p) {
  p.TopElevation = 4.0;
  p.BottomElevation = 2.5;
  p.ConnectingSlabWidth = 0.0;
  // An open-type pier stands on its piles: with no connecting slab the deck
  // end has no restraint of its own (剛結 leaves the node free), and a
  // connecting slab entered later rests on the land on a horizontal roller,
  // so that it never takes the horizontal loads off the piles.
  p.JointCondition = {3, 2};
  p.DesignDepthFront = -10.0;
  p.DesignDepthBack = -10.0;
  p.SlopePosition = {0.0, 0.0};
  p.SeaLevel = 2.0;
  p.SlabCheckPattern = 0;
  p.SlabThickness = {0.5, 0.5};
  // The beams hang below the slab: the slab and the beam chapters carry a
  // 0.50 m slab (pavement included), not the 1.5 m from top to underside.
  // 0.45 m of concrete leaves the bars of the interior panel, 160 mm in from
  // either face, a moderate steel ratio under the truck.
  p.SuperstructureThicknessMode = 1;
  p.SelectedCheckPositionPar = 0;
  p.SelectedCheckPositionPerp = 1;  // the middle beam line
  p.ProtectionRate = 0.9;
  p.ServiceLife = 50.0;
  p.ProtectionYears = 30.0;
}

void Superstructure(SuperstructureData& s) {
  s.SlabUnitWeight = 24.5;
  s.PavementThickness = 0.05;
  s.PavementUnitWeight = 22.5;
  // Beams 1.2 m wide and 1.0 m deep below the slab, haunches of 0.3 m.
  s.DimA.fill(1.2);
  s.DimB.fill(1.0);
  s.DimG.fill(1.2);
  s.DimH.fill(1.0);
  s.DimC = 1.2, s.DimD = 1.2, s.DimE = 1.0, s.DimF = 0.3;
  s.DimI = 1.2, s.DimJ = 1.2, s.DimK = 1.0, s.DimL = 0.3;
  // To the bar centres, 70 mm of concrete on both faces over any bar the
  // slab design may choose (up to D51, 50.8 mm): the bars parallel to the
  // face line (the shorter span) outside, at 70 + 25.4 ≈ 100 mm, the
  // perpendicular ones crossing on them, at 100 + 50.8 ≈ 160 mm. Whole
  // 10 mm keep the crack-width limit 0.0035 c, c the cover less the bar
  // rounded up to 10 mm, to three decimals.
  s.SlabCover = {{{100.0, 160.0}, {100.0, 160.0}}};
  // [zone][side][bar direction]: 125 mm at the supports, 250 mm in the
  // upper layer of the spans.
  for (auto& zone : s.SlabBarPitch)
    for (auto& side : zone) side = {125.0, 125.0};
  s.SlabBarPitch[1][0] = {250.0, 250.0};
  s.SlabCorrectionFactor = 1.0;
  s.SlabBeamFactor = 1.0;
  s.HaunchThird = 1;
  for (BeamSpec& b : s.Beams) {
    b.LayerCount = {1, 2};
    b.BarsPerLayer = {{{8, 0, 0}, {8, 4, 0}}};
    // 70 mm of concrete outside the D16 stirrups (15.9 mm) over any bar
    // the beam check may choose (up to D51, 50.8 mm): one layer above and
    // the outer bars at the sides at 70 + 15.9 + 25.4 ≈ 120 mm. Below, the
    // centroid of 8 + 4 bars stacked one bar apart lies a third of a bar
    // inside the outer layer; at 150 mm it leaves 150 − 50.8 / 3 − 25.4 −
    // 15.9 ≈ 92 mm of concrete, and the crack-width check, which centres
    // the steel between the two layers, finds 90 mm over the bars. Whole
    // 10 mm, as in the slab, keep 0.0035 c to three decimals.
    b.HorizontalCover = {120.0, 120.0};
    b.VerticalCover = {120.0, 150.0};
  }
  s.ShearBars[0] = {0, 0.0, 90.0, 0};
  for (std::size_t k : {1u, 3u}) s.ShearBars[k] = {4, 150.0, 90.0, 2};  // D16 at supports
  for (std::size_t k : {2u, 4u}) s.ShearBars[k] = {3, 250.0, 90.0, 2};  // D13 in spans
  s.FatigueFrequencyFactor = 0.06;
  s.StressIncreaseLimit = 120.0;
  s.MinimumBarSize = 2;  // D13
}

// Steel pipe pile φ800, t 14 mm above and 12 mm below the joint 15 m below
// the head, SKK400, from the shipped catalogue.
}  // namespace

PileDimensionGroup Pile() {
  PileDimensionGroup p;
  p.PileType = {0, 0};
  p.PileLength = 35.0;
  p.EmbedmentLength = 0.1;
  p.Diameter = 800.0;
  p.WallThickness = {14.0, 12.0};
  p.UseCatalogue = 1;
  p.SectionChangePosition = 15.0;
  p.PunchingThickness = 1.3;
  p.PullOutThickness = 1.3;
  p.PushRebarRatio = 0.005;
  p.PullRebarRatio = 0.005;
  p.EdgeDistancePar = {0.6, 0.6};
  p.EdgeDistancePerp = {0.6, 0.6};
  p.YieldStress = 235.0;
  p.PlasticMomentCorrection = 1.0;
  return p;
}

// Sand (N 10) from the sea bed at −10.0 m over clay with cohesion rising
// with depth from −18.0 m.
PileSoilGroup Soil() {
  PileSoilGroup s;
  s.SoilLayerCount = 2;
  s.LayerTopElevation[1] = -10.0;
  s.KhMethod[1] = 2;  // Kh = 1500·N
  s.NValue[1] = 10.0;
  s.SoilUnitWeight[1] = 10.0;  // submerged, kN/m³
  s.InternalFrictionAngle[1] = 30.0;
  s.WallFrictionAngle[1] = 15.0;
  s.LayerTopElevation[2] = -18.0;
  s.Cohesion[2] = 40.0;
  s.CohesionGradient[2] = 2.0;
  s.CohesionBaseElevation[2] = -18.0;
  s.KhMethod[2] = 6;  // clay qu → N → Kh
  s.NValue[2] = 4.0;
  s.SoilUnitWeight[2] = 7.0;
  s.InternalFrictionAngle[2] = 0.0;
  s.WallFrictionAngle[2] = 0.0;
  return s;
}

// Splash and tidal zone from the underside of the superstructure down to
// −1.0 m, then the sea water down to the sea bed, both under cathodic
// protection (90 % for the first 30 of the 50 years), then the sea bed
// unprotected. Over the service life: (30 × 0.1 + 20) × 0.3 = 6.9 mm,
// 23 × 0.1 = 2.3 mm and 50 × 0.03 = 1.5 mm, each well inside the walls of
// 14 and 12 mm.
PileCorrosionGroup Corrosion() {
  PileCorrosionGroup c;
  c.CorrosionSegmentCount = 3;
  c.CorrosionUpperLimitMethod[1] = 2;
  c.CorrosionRate[1] = 0.3;
  c.CorrosionProtection[1] = 1;
  c.CorrosionUpperLimit[2] = -1.0;
  c.CorrosionRate[2] = 0.1;
  c.CorrosionProtection[2] = 1;
  c.CorrosionUpperLimitMethod[3] = 1;
  c.CorrosionRate[3] = 0.03;
  return c;
}

void SetPileLayout(InputData& in, const std::vector<double>& along, const std::vector<double>& across) {
  PierDimensions& p = in.pier;
  p.PileSpacingPar = along;
  p.PileSpacingPerp = across;
  p.PileRowsPar = static_cast<std::int16_t>(along.size() - 2);
  p.PileRowsPerp = static_cast<std::int16_t>(across.size() - 2);
  p.PlanLength = along.back();
  p.PlanWidth = across.back();
  // Spans between the beam lines, and an end span beyond each outer row that
  // stands back from the edge; every coefficient 1.
  ExternalLoadData& e = in.externalLoads;
  auto spans = [](const std::vector<double>& rows) {
    std::size_t n = rows.size() - 3;
    if (rows[0] != rows[1]) ++n;
    if (rows[rows.size() - 2] != rows.back()) ++n;
    return n;
  };
  e.SpanCount = {static_cast<std::int16_t>(spans(along)), static_cast<std::int16_t>(spans(across))};
  e.CoefficientsPar.assign(spans(along) + 1, 1.0);
  e.CoefficientsPar[0] = 0.0;
  e.CoefficientsPerp.assign(spans(across) + 1, 1.0);
  e.CoefficientsPerp[0] = 0.0;
  Piles(in);
}

void Piles(InputData& in) {
  ResizePileGrid(in.PileGrid, in.pier.PileRowsPar, in.pier.PileRowsPerp, false);
  for (std::size_t k = 1; k < in.PileGrid[0].Piles.size(); ++k) {
    in.PileGrid[0].Piles[k].PileCount = 1;
    in.PileGrid[0].Piles[k].corrosion = Corrosion();
  }
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i) {
    in.PileGrid[i].Piles[0].PileCount = 1;
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k) {
      in.PileGrid[i].Piles[k].dimensions = Pile();
      in.PileGrid[i].Piles[k].soil = Soil();
    }
  }
}

// A two-axle truck of 245 kN: front wheels 24.5 kN, rear wheels 98 kN,
// axles 4.0 m apart, track 1.75 m; payload 98 kN. A patch is placed as the
// slab design and the drawings read it: x along the length from the
// vehicle's start (0 .. 7.0), y across from its centre line (±1.25), x width
// along the length, y width across; the wheels of each side form a group.
MovingLoad Truck() {
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 1;
  m.ListSelected = {1, 1};
  m.Name = "トラック　２４５ｋＮ";
  m.Series = 0;
  m.RatedLoad = 98.0;
  m.TotalWidth = 2.5;
  m.TotalLength = 7.0;
  m.PatchCount = 4;
  const double x[] = {1.5, 1.5, 5.5, 5.5};
  const double y[] = {0.875, -0.875, 0.875, -0.875};
  const double load[] = {24.5, 24.5, 98.0, 98.0};
  for (std::size_t i = 1; i <= 4; ++i) {
    m.PatchX[i] = x[i - 1];
    m.PatchY[i] = y[i - 1];
    m.PatchWidthX[i] = 0.2;
    m.PatchWidthY[i] = 0.5;
    m.PatchLoad[i] = load[i - 1];
  }
  // The load lines count from one edge: across the width the two wheel
  // tracks at 1.25 ∓ 0.875 m, along the length the two axles.
  m.Lines[0].Count = 2;
  m.Lines[0].Position = {0.0, 0.375, 2.125};
  m.Lines[0].Load = {0.0, 122.5, 122.5};
  m.Lines[1].Count = 2;
  m.Lines[1].Position = {0.0, 1.5, 5.5};
  m.Lines[1].Load = {0.0, 49.0, 196.0};
  return m;
}

namespace {

void Loads(InputData& in) {
  ExternalLoadData& e = in.externalLoads;
  for (int c : {PerpOrdinary, PerpCrane, PerpTraction, PerpBerthing, ParOrdinary, ParCrane})
    e.CaseSurcharge[static_cast<std::size_t>(c)] = 10.0;
  for (int c : {PerpSeismic, PerpCraneSeismic, ParSeismic, ParCraneSeismic})
    e.CaseSurcharge[static_cast<std::size_t>(c)] = 5.0;
  e.UpliftConsidered[PerpOrdinary] = 1.0;
  e.UpliftConsidered[ParOrdinary] = 1.0;
  e.TractionForce = 150.0;  // kN per pile row
  e.BerthingForce = 200.0;  // kN per pile row
  e.SeaWaterUnitWeight = 10.1;
  e.WaveHeight = 1.0;
  // Uplift 2·γw·H, 20 kN/m² as the influence-line calculation takes it.
  e.InfluenceUpliftPressure = 20.0;
  e.InfluenceSurcharge = {10.0, 5.0};
  e.InfluenceUpliftConsidered = 1;

  in.MovingLoadCount = 1;
  in.MovingLoads = {MovingLoad{}, Truck()};
}

}  // namespace

void Complete(InputData& in) {
  FillCheckPositionLists(in);
  PreparePileHeadForceLines(in.pileHeadForces, in.pier);
  InitEmptyLoadCombinations(in);
}

namespace {

class QuietInterface final : public UserInterface {
 public:
  void ShowMessage(const std::string& text, const std::string&, MessageIcon) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  void SetCaption(const std::string&) override {}
  void SetBusy(bool) override {}
  MessageAnswer Ask(const std::string&, const std::string&, MessageIcon, MessageButtons,
                    MessageAnswer) override {
    return MessageAnswer::Cancel;
  }
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest&) override { return std::nullopt; }
  void ShowRecentFileMenu(const std::vector<std::string>&) override {}
  void ResetPageSelections() override {}
  InputBoxTexts InputBoxesToCheck() override { return {}; }
};

}  // namespace

void FillCheckPositionLists(InputData& data) {
  PierDimensions& p = data.pier;
  p.CheckPositionCounts = {p.PileRowsPar, p.PileRowsPerp};
  p.CheckPositionRowsPar.assign(1, CheckPositionEntry{});
  for (std::int16_t k = 1; k <= p.PileRowsPerp; ++k) p.CheckPositionRowsPar.push_back({k, 0});
  p.CheckPositionRowsPerp.assign(1, CheckPositionEntry{});
  for (std::int16_t i = 1; i <= p.PileRowsPar; ++i) p.CheckPositionRowsPerp.push_back({i, 0});
  p.SelectedCheckPositionTextPar = RowCaption("法線直角方向　杭", p.SelectedCheckPositionPar + 1);
  p.SelectedCheckPositionTextPerp = RowCaption("法線平行方向　杭", p.SelectedCheckPositionPerp + 1);
  data.loadCombinations.BeamCombinationsPerp.resize(static_cast<std::size_t>(p.CheckPositionCounts[0]) + 1);
  data.loadCombinations.BeamCombinationsPar.resize(static_cast<std::size_t>(p.CheckPositionCounts[1]) + 1);
}

InputData NewFileTemplate() {
  InputData in;
  Conditions(in.conditions);
  Pier(in.pier);
  Superstructure(in.superstructure);
  in.pileOptions.PileSelfWeight = 1;
  // 3 pile rows 6.0 m apart along the face line and 2 rows 7.0 m apart
  // across it, the plan edges 1.5 m beyond the outer rows: 15.0 × 10.0 m.
  SetPileLayout(in, {0.0, 1.5, 7.5, 13.5, 15.0}, {0.0, 1.5, 8.5, 10.0});
  Loads(in);
  Complete(in);
  return in;
}

Status WriteProjectFile(const InputData& data, const PileCatalogue& catalogue, const std::filesystem::path& path) {
  ProgramState state;
  state.ProgramVersion = kShippedVersion;
  state.pileCatalogue = catalogue;
  state.data = data;
  QuietInterface ui;
  return WriteInputFile(state, ui, path, InputFileMode::Project);
}

}  // namespace dravik::tools

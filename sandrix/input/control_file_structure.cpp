// The superstructure, pile and soil sections of the control file.

#include <string>

#include "common/batch_helpers.h"
#include "sandrix/input/control_file_limits.h"
#include "sandrix/input/control_file_sections.h"
#include "sandrix/input/material_values.h"

namespace dravik::sandrix::control_file {
namespace {

// Bar code, spacing, angle and sets. The angle of the file is not used: shear
// reinforcement is taken as vertical.
void ReadStirrup(ControlFileCursor& cur, const BarTables& bars, StirrupSet& set,
                 const std::string& what) {
  cur.NextLine();
  set.BarCode = cur.Int();
  set.Spacing = cur.Real();
  cur.Skip();
  set.Angle = 90.0;
  set.Sets = cur.Int();
  Result<int> bar = BarDesignationOfCode(bars, set.BarCode, what.c_str());
  if (!bar) {
    cur.Damaged(bar.error());
    return;
  }
  set.Bar = *bar;
}

std::string CellName(int i, int j) {
  return "(" + std::to_string(i + 1) + ", " + std::to_string(j + 1) + ")";
}

}  // namespace

void ReadSuperstructure(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CControlHeader& c = *doc.Control;
  CSuperstructure& s = *doc.Superstructure;
  cur.Section("ＲＣ上部工");
  s.SlabWeight = cur.RealLine();
  cur.NextLine();
  s.PavementThickness = cur.Real();
  s.PavementWeight = cur.Real();
  cur.NextLine();
  s.SectionPattern = cur.Int();
  s.BeamShape = cur.Int();
  s.ShapeA.assign(c.StudyCountPerp, 0.0);
  s.ShapeB.assign(c.StudyCountPerp, 0.0);
  for (int k = 0; k < c.StudyCountPerp; ++k) {
    cur.NextLine();
    s.ShapeA[k] = cur.Real();
    s.ShapeB[k] = cur.Real();
  }
  cur.NextLine();
  s.ShapeC = cur.Real();
  s.ShapeD = cur.Real();
  s.ShapeE = cur.Real();
  s.ShapeF = cur.Real();
  s.ShapeG.assign(c.StudyCountPar, 0.0);
  s.ShapeH.assign(c.StudyCountPar, 0.0);
  for (int k = 0; k < c.StudyCountPar; ++k) {
    cur.NextLine();
    s.ShapeG[k] = cur.Real();
    s.ShapeH[k] = cur.Real();
  }
  cur.NextLine();
  s.ShapeI = cur.Real();
  s.ShapeJ = cur.Real();
  s.ShapeK = cur.Real();
  s.ShapeL = cur.Real();

  // The pile head lies halfway down the concrete below the pavement.
  c.PileHeadLevel = batch::RoundTo(
      s.PavementThickness + (c.SuperstructureDepth - s.PavementThickness) * 0.5, 3);
  s.NetDepth = c.SuperstructureDepth - s.PavementThickness;

  cur.Section("床版");
  for (auto& side : s.SlabCover) {
    cur.NextLine();
    side[0] = cur.Real();
    side[1] = cur.Real();
  }
  for (auto& side : s.SlabPitch) {
    cur.NextLine();
    side[0][0] = cur.Real();
    side[0][1] = cur.Real();
    side[1][0] = cur.Real();
    side[1][1] = cur.Real();
  }
  cur.NextLine();
  s.HaunchThird = cur.Int();
  s.BeamEffect = cur.Real();
  s.CorrectionEta = cur.Real();
  ReadStirrup(cur, doc.Bars, s.SlabStirrup, "the slab shear reinforcement");
  if (cur.failed()) return;

  for (int d = 0; d < 2; ++d) {
    cur.Section(d == 0 ? "梁（法線直角方向）" : "梁（法線平行方向）");
    cur.NextLine();
    s.Layers[d][0] = cur.Int();
    s.Layers[d][1] = cur.Int();
    s.CoverReduction[d] = cur.Real();
    for (int side = 0; side < 2; ++side) {
      if (!cur.Within(s.Layers[d][side], 0, kMaxBarLayers,
                      side == 0 ? "the bar layer count of the upper side"
                                : "the bar layer count of the lower side")) {
        return;
      }
    }
    for (int side = 0; side < 2; ++side) {
      for (int layer = 0; layer < s.Layers[d][side]; ++layer) {
        s.BarsPerLayer[d][side][layer] = cur.IntLine();
      }
    }
    cur.NextLine();
    s.CoverHorizontal[d][0] = cur.Real();
    s.CoverHorizontal[d][1] = cur.Real();
    cur.NextLine();
    s.CoverVertical[d][0] = cur.Real();
    s.CoverVertical[d][1] = cur.Real();
    ReadStirrup(cur, doc.Bars, s.Stirrup[d][0], "the beam shear reinforcement at the supports");
    ReadStirrup(cur, doc.Bars, s.Stirrup[d][1], "the beam shear reinforcement in the spans");
    if (cur.failed()) return;
  }

  cur.NextLine();
  s.FatigueK2 = cur.Real();
  s.StressIncreaseLimit = cur.Real();
  s.TwoBarTypes = cur.Int();
  s.SmallestBarIndex = cur.Int();
  s.BarSizeChoice = cur.Int();
  if (!cur.Within(s.SmallestBarIndex, 0, kBarSizeCount - 1,
                  "the smallest bar size (bar table index)")) {
    return;
  }

  cur.Section("連接版");
  c.JointSlabThickness = cur.RealLine();
  c.JointSlabWeight = cur.RealLine();
  c.JointPavementThickness = cur.RealLine();
  c.JointPavementWeight = cur.RealLine();
  c.JointSlabApron = cur.RealLine();
  if (c.JointSlabWidth != 0.0) {
    doc.JointSlabNode = std::make_unique<CBuilderNode>();
    doc.JointSlabNode->X = c.JointSlabWidth + c.PlanWidth;
    if (c.JointSlabLandSide > 3) {
      doc.JointSlabNode->SupportCode = 2;
      doc.JointSlabNode->SupportVariant = 1;
    } else {
      doc.JointSlabNode->SupportCode = c.JointSlabLandSide;
    }
    doc.JointSlabMember = std::make_unique<CBuilderMember>();
    doc.JointSlabMember->NodeB = doc.JointSlabNode.get();
  }

  cur.Section("杭寸法");
  cur.NextLine();
  c.PileTipCondition = cur.Int();
  c.PileLengthSetting = cur.Int();
  // Head cut, buckling length and stress check: two values each, read by
  // the desktop program.
  for (int k = 0; k < 2; ++k) {
    cur.NextLine();
    cur.SkipIfPresent(2);
  }
  c.InclinationDirection = cur.IntLine();
  cur.SkipIfPresent();  // a value of the desktop program
  if (!cur.Within(c.InclinationDirection, 0, 1, "the inclination direction of raked piles")) return;
  c.PileSelfWeight = cur.IntLine();
  cur.SkipIfPresent();  // the rigid-zone setting, which no calculation uses
}

void ReadPiles(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  cur.Section("杭寸法");
  for (int i = 0; i < c.PileRowsPar; ++i) {
    for (int j = 0; j < c.PileRowsPerp; ++j) {
      CPileCell& cell = doc.Cell(i, j);
      auto pile = std::make_shared<CInputPile>();
      CInputPile& p = *pile;
      p.TypeAbove = cur.IntLine();
      p.TypeBelow = cur.IntLine();
      if (!cur.Within(p.TypeAbove, 0, kPileMaterialCount - 1,
                      "the steel grade above the joint of pile " + CellName(i, j)) ||
          !cur.Within(p.TypeBelow, 0, kPileMaterialCount - 1,
                      "the steel grade below the joint of pile " + CellName(i, j))) {
        return;
      }
      // Each of the first three lines carries a value of the nonlinear pile
      // model, and each wall thickness its three moments or curvatures: the
      // desktop program's, which the linear frame does not use.
      p.Length = cur.RealLine();
      cur.SkipIfPresent();
      p.Embedment = cur.RealLine();
      cur.SkipIfPresent();
      cell.Inclination = cur.RealLine();
      cur.SkipIfPresent();
      p.Diameter = cur.RealLine() * 0.001;
      p.ThicknessAbove = cur.RealLine() * 0.001;
      cur.SkipIfPresent(3);
      p.ThicknessBelow = cur.RealLine() * 0.001;
      cur.SkipIfPresent(3);
      p.PunchingThickness = cur.RealLine();
      p.PullOutThickness = cur.RealLine();
      p.SectionChange = cur.RealLine();
      cell.SectionCount = p.SectionChange > 0.0 ? 2 : 1;
      p.JointReduction = cur.RealLine() * 0.01;
      p.RebarRatioPush = cur.RealLine();
      p.RebarRatioPull = cur.RealLine();
      cur.NextLine();
      p.EdgeDistancePar[0] = cur.Real();
      p.EdgeDistancePar[1] = cur.Real();
      cur.NextLine();
      p.EdgeDistancePerp[0] = cur.Real();
      p.EdgeDistancePerp[1] = cur.Real();
      p.CatalogueFlag = cur.IntLine();
      if (p.CatalogueFlag >= 1) {
        // Catalogue values in cm², cm⁴, cm³, above and then below the joint.
        for (int s = 0; s < 2; ++s) {
          cur.NextLine();
          p.Area[s] = cur.Real() * 1e-4;
          p.Inertia[s] = cur.Real() * 1e-8;
          p.Modulus[s] = cur.Real() * 1e-6;
          p.Catalogue4[s] = cur.Real() * 0.01;
        }
        p.CatalogueFlag = 2;
      } else {
        PipeSectionConstants(p);
      }
      cell.Pile = std::move(pile);
    }
  }
}

void ReadSoil(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  cur.Section("土質条件");
  for (int i = 0; i < c.PileRowsPar; ++i) {
    for (int j = 0; j < c.PileRowsPerp; ++j) {
      CPileCell& cell = doc.Cell(i, j);
      const int n = cur.IntLine();
      if (!cur.Within(n, 0, kMaxSoilLayers, "the soil layer count of pile " + CellName(i, j))) {
        return;
      }
      cell.SoilLayers.reserve(static_cast<std::size_t>(n) + 1);
      cell.SoilLayers.assign(1, CInputSoilLayer{});
      cell.SkinFrictionCheck = cur.IntLine();
      for (int layer = 1; layer <= n; ++layer) {
        CInputSoilLayer l;
        l.TopElevation = cur.RealLine();
        // The second values of these lines (unit weight, friction angle,
        // wall friction angle) are the desktop program's.
        l.Cohesion = cur.RealLine();
        cur.SkipIfPresent();
        l.CohesionGradient = cur.RealLine();
        cur.SkipIfPresent();
        l.CohesionBaseLevel = cur.RealLine();
        cur.SkipIfPresent();
        const int khMethod = cur.IntLine();  // 1-based in the file
        if (!cur.Within(khMethod, 1, kKhMethodCount,
                        "the Kh method of soil layer " + std::to_string(layer) + " of pile " +
                            CellName(i, j))) {
          return;
        }
        l.KhMethod = khMethod - 1;
        l.NValue = cur.RealLine();
        l.SubgradeCoef = cur.RealLine();
        l.DeformationModulus = cur.RealLine();
        cell.SoilLayers.push_back(l);
      }
    }
  }

  // Every parallel row shares the corrosion zones and uses the pile of row
  // 0; the soil and the rake (Inclination, read per pile) stay per cell.
  for (int i = 1; i < c.PileRowsPar; ++i) {
    for (int j = 0; j < c.PileRowsPerp; ++j) {
      CPileCell& cell = doc.Cell(i, j);
      const CPileCell& first = doc.Cell(0, j);
      cell.Corrosion = first.Corrosion;
      cell.Pile = first.Pile;
      cell.SectionCount = first.SectionCount;
    }
  }
}

}  // namespace dravik::sandrix::control_file

// The calculation control file QDM_WIN.CAL: kelvane's input data file, read
// line by line in the writer's order. Lines beginning with "$" (section
// titles and row headers) are skipped; each line gives its first values.

#include <string>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/input/control_file_cursor.h"
#include "sandrix/input/control_file_limits.h"
#include "sandrix/input/control_file_sections.h"
#include "sandrix/input/material_values.h"

namespace dravik::sandrix {

Status CDataBuilderDoc::ReadCalcControlFile() {
  platform::TextInFile in(FolderFile("QDM_WIN.CAL"));
  if (!in.IsOpen()) return Fail("QDM_WIN.CALファイルが見つかりません");

  Control = std::make_unique<CControlHeader>();
  Superstructure = std::make_unique<CSuperstructure>();
  ExternalLoads = std::make_unique<CExternalLoads>();

  ControlFileCursor cur(in);
  using Section = void (*)(ControlFileCursor&, CDataBuilderDoc&);
  for (Section read :
       {control_file::ReadHead, control_file::ReadPierDimensions,
        control_file::ReadStudySettings, control_file::ReadCorrosion, control_file::ReadSeismic,
        control_file::ReadSuperstructure, control_file::ReadPiles, control_file::ReadSoil,
        control_file::ReadExternalLoads, control_file::ReadInfluenceLoads,
        control_file::ReadPileHeadForces, control_file::ReadSlabSelfWeight,
        control_file::ReadUpliftCoefficients, control_file::ReadLoadCombinations,
        control_file::ReadPileCounts}) {
    read(cur, *this);
    if (cur.failed()) return cur.status();
  }
  cur.Finish();
  if (cur.failed()) return cur.status();
  in.Close();
  control_file::FinishControlFile(cur, *this);
  return cur.status();
}

namespace control_file {

void ReadHead(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CControlHeader& c = *doc.Control;
  cur.Section("head");
  cur.NextLine();
  cur.SkipIfPresent();  // the writer's version
  cur.NextTextLine(doc.JobTitle, 127);
  c.PierType = cur.IntLine();
  cur.NextLine();
  c.HasInclinedPiles = cur.Int();
  c.ImportLoads = cur.Int();
  // Imported loads and superstructure are not taken into the calculation.
  c.ImportLoads = 0;
  cur.NextLine();
  // The two design switches are check boxes, 1 or 0; the combination file
  // carries them on to the frame analysis and the report, which take no
  // other value.
  c.SlabDesign = cur.Int();
  cur.WithinField(c.SlabDesign, 0, 1, 1, "the slab design switch");
  c.BeamDesign = cur.Int();
  cur.WithinField(c.BeamDesign, 0, 1, 2, "the beam design switch");
  c.InfluenceLinePattern = cur.Int();
  c.InfluenceSettlement = cur.Int();
  c.MovingLoadPattern = cur.Int();
  c.CraneInfluenceOption = cur.Int();
  cur.NextLine();
  c.LimitStateDesign = cur.Int();
  c.BeamCalcMethod = cur.Int();
  c.BeamForceMethod = cur.Int();
  c.CheckDirection = cur.IntLine();
  c.ConcreteStrength = cur.RealLine();
  c.ConcreteModulus = cur.RealLine();
  cur.NextLine();
  c.RebarModulus = cur.Real();
  c.RebarAllowable = cur.Real();
  c.RebarYield = cur.RealLine();
  c.RebarTensile = cur.RealLine();

  for (auto& row : c.MaterialFactor) {
    cur.NextLine();
    for (double& v : row) v = cur.Real();
  }
  // Allowable-stress design has no load factors: every one is 1.0.
  for (auto& row : c.LoadFactor) {
    cur.NextLine();
    for (double& v : row) {
      v = cur.Real();
      if (c.LimitStateDesign == 0) v = 1.0;
    }
  }
  for (int line = 0; line < 2; ++line) {
    cur.NextLine();
    for (int k = 0; k < 3; ++k) c.StructureFactor[3 * line + k] = cur.Real();
  }
  for (auto& row : c.MemberFactor) {
    cur.NextLine();
    for (double& v : row) v = cur.Real();
  }
  c.ChlorideSafetyFactor = cur.RealLine();
  cur.NextLine();
  c.CoverFromInput = cur.Int();
  c.CrackWidthCoef[0] = cur.Real();
  c.CrackWidthCoef[1] = cur.Real();
  cur.NextLine();
  c.ShrinkageCoef[0] = cur.Real();
  c.ShrinkageCoef[1] = cur.Real();
  cur.NextLine();
  c.ChlorideCheck = cur.Int();
  for (double& v : c.ChlorideValues) v = cur.Real();
  cur.NextLine();
  c.CraneTravel = cur.Int();
  c.CargoVolume = cur.Real();
  c.ContainerCount = cur.Real();
  c.FatigueFlag2 = cur.Int();
  c.FatigueCheckOff = cur.Int();

  cur.Section("検討条件");
  for (int& v : c.SituationChecked) v = cur.IntLine();
  // The six situations are LoadCase 0..5; the parallel direction has the
  // first four as cases 6..9.
  for (int k = 0; k < 6; ++k) doc.SituationCase[k] = c.SituationChecked[k] < 1 ? -1 : k;
  for (int k = 0; k < 4; ++k) doc.SituationCasePar[k] = doc.SituationCase[k] < 0 ? -1 : k + 6;
}

void ReadPierDimensions(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CControlHeader& c = *doc.Control;
  cur.Section("桟橋諸元");
  c.PlanLength = cur.RealLine();
  c.PlanWidth = cur.RealLine();
  c.TopElevation = cur.RealLine();
  c.BottomElevation = cur.RealLine();
  c.JointSlabWidth = cur.RealLine();
  c.JointSlabMethod = cur.IntLine();
  c.JointSlabSeaSide = cur.IntLine();
  c.JointSlabLandSide = cur.IntLine();
  c.WaterDepthFront = cur.RealLine();
  c.WaterDepthBack = cur.RealLine();
  c.SlopeStart = cur.RealLine();
  c.SlopeEnd = cur.RealLine();
  cur.NextLine();
  cur.Skip();  // sea level
  c.SlabDivision = cur.Int();
  c.InnerSlabThickness = cur.Real();
  c.EdgeSlabThickness = cur.Real();
  c.SlabThicknessMode = cur.Int();
  c.PileRowsPar = cur.IntLine();
  c.PileRowsPerp = cur.IntLine();
  // A pier has at least one pile row in each direction.
  if (!cur.Within(c.PileRowsPar, 1, kMaxPileRowsPar, "the count of parallel pile rows")) return;
  if (!cur.Within(c.PileRowsPerp, 1, kMaxPileRowsPerp, "the count of perpendicular pile rows")) {
    return;
  }

  c.SuperstructureDepth = c.SlabThicknessMode != 0 ? c.InnerSlabThickness
                                                   : c.TopElevation - c.BottomElevation;
  // Parallel row i outer, perpendicular row j inner: the position of a cell
  // is CellIndex(i, j).
  doc.PileCells.assign(static_cast<std::size_t>(c.PileRowsPar) * c.PileRowsPerp, CPileCell{});
}

void ReadStudySettings(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CControlHeader& c = *doc.Control;
  cur.Section("杭間隔");
  doc.PositionsPar.assign(c.PileRowsPar + 2, 0.0);
  for (int k = 1; k <= c.PileRowsPar + 1; ++k) doc.PositionsPar[k] = cur.RealLine();
  doc.PositionsPerp.assign(c.PileRowsPerp + 2, 0.0);
  for (int k = 1; k <= c.PileRowsPerp + 1; ++k) doc.PositionsPerp[k] = cur.RealLine();

  cur.Section("桁丸めの方法");
  cur.NextLine();
  c.RoundingMethod = cur.Int();
  // From here on RoundTo follows the rounding method of the input.
  batch::SetRoundingSwitch(c.RoundingMethod);
  doc.UseInputLoadingWidth = cur.Int();
  doc.LoadingWidth = cur.Real();

  cur.Section("検討位置");
  cur.NextLine();
  for (int& v : doc.StudyPar) v = cur.Int();
  c.StudyCountPar = cur.Int();
  cur.NextTextLine(doc.StudyNamePar, 63);
  cur.NextLine();
  for (int& v : doc.StudyPerp) v = cur.Int();
  c.StudyCountPerp = cur.Int();
  cur.NextTextLine(doc.StudyNamePerp, 63);
  if (!cur.Within(c.StudyCountPar, 0, kMaxStudyPositions,
                  "the count of study positions of the parallel direction") ||
      !cur.Within(c.StudyCountPerp, 0, kMaxStudyPositions,
                  "the count of study positions of the perpendicular direction")) {
    return;
  }

  c.CathodicRate = cur.RealLine();
  c.ServiceLife = cur.RealLine();
  c.CathodicYears = cur.RealLine();
  DeriveMaterialValues(c);
}

void ReadCorrosion(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  cur.Section("腐食");
  for (int j = 0; j < doc.Control->PileRowsPerp; ++j) {
    const int n = cur.IntLine();
    if (!cur.Within(n, 0, kMaxCorrosionZones,
                    "the corrosion zone count of pile row " + std::to_string(j + 1))) {
      return;
    }
    CPileCell& cell = doc.Cell(0, j);
    cell.Corrosion.clear();
    cell.Corrosion.push_back(std::make_shared<CCorrosionZone>());
    for (int z = 1; z <= n; ++z) {
      auto zone = std::make_shared<CCorrosionZone>();
      cur.NextLine();
      zone->UpperLimit = cur.Real();
      zone->Rate = cur.Real() * 0.001;  // mm to m per year
      zone->Method = cur.Int();
      zone->AtGroundSurface = cur.Int();
      // A zone measured from the ground surface may carry one more value,
      // which is not used; the desktop writes none.
      if (zone->AtGroundSurface != 0) cur.SkipIfPresent();
      // A zone "up to the underside of the superstructure" reaches the
      // elevation read with the pier dimensions, not the ground surface.
      if (zone->AtGroundSurface == kFromSuperstructureUnderside) {
        zone->UpperLimit = doc.Control->BottomElevation;
      } else if (zone->FromGroundSurface()) {
        zone->UpperLimit = kGroundSurfaceLimit;
      }
      cell.Corrosion.push_back(std::move(zone));
    }
  }
}

void ReadSeismic(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CControlHeader& c = *doc.Control;
  cur.Section("地震");
  c.CohesiveDivisor = cur.RealLine();
  c.SeismicByFactors = cur.IntLine();
  if (c.SeismicByFactors != 0) {
    c.RegionalFactor = cur.RealLine();
    c.GroundFactor = cur.RealLine();
    c.ImportanceFactor = cur.RealLine();
    c.SeismicCoefficient =
        batch::RoundTo(c.ImportanceFactor * c.GroundFactor * c.RegionalFactor, 2);
  } else {
    c.SeismicCoefficient = cur.RealLine();
  }
}

}  // namespace control_file
}  // namespace dravik::sandrix

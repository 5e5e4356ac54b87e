// The load sections of the control file: external loads of the ten load
// cases, influence-line loads and vehicles, pile-head forces, slab self
// weight, uplift coefficients, load combinations and pile counts.

#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "sandrix/input/control_file_limits.h"
#include "sandrix/input/control_file_sections.h"

namespace dravik::sandrix::control_file {
namespace {

void ReadCraneLines(ControlFileCursor& cur, CExternalLoads& e, int d) {
  e.CraneState[d] = cur.IntLine();
  cur.NextLine();
  e.CraneHPosCode[d] = cur.Int();
  e.CraneHPos[d] = cur.Real();
  e.CraneH[d] = cur.RealLine();
  e.CraneSeismicState[d] = cur.IntLine();
  cur.NextLine();
  e.CraneSeismicPosCode[d] = cur.Int();
  e.CraneSeismicPos[d] = cur.Real();
  e.CraneSeismicH[d] = cur.RealLine();
}

void ReadLoadCase(ControlFileCursor& cur, CLoadCaseLoads& lc, int caseIndex) {
  cur.NextLine();
  lc.Surcharge = cur.Real();
  lc.MomentFlag = cur.Int();
  lc.ActionHeight = cur.Real();
  lc.UpliftFlag = cur.IntLine();
  const int n = cur.IntLine();
  if (!cur.Within(n, 0, kMaxConcentratedLoads,
                  "the concentrated load count of load case " + std::to_string(caseIndex))) {
    return;
  }
  lc.Loads.assign(n, ConcentratedLoadInput{});
  for (ConcentratedLoadInput& load : lc.Loads) {
    cur.NextLine();
    load.X = cur.Real();
    load.V = cur.Real();
    load.H = cur.Real();
    load.M = cur.Real();
    load.CraneFlag = cur.Int();
    load.CraneState = cur.Int();
    // A code the desktop program never writes would compute as another
    // crane state.
    if (!cur.Within(load.CraneFlag, 0, 1, "the crane flag of a concentrated load of load case " + std::to_string(caseIndex)) ||
        !cur.Within(load.CraneState, 0, 1, "the crane state of a concentrated load of load case " + std::to_string(caseIndex))) {
      return;
    }
    // A crane at rest passes no horizontal force and no moment.
    if (load.CraneFlag != 0 && load.CraneState == 0) {
      load.H = 0.0;
      load.M = 0.0;
    }
  }
}

void ReadVehicle(ControlFileCursor& cur, CInputVehicle& v, int number) {
  const std::string what = " of vehicle " + std::to_string(number);
  cur.NextTextLine(v.Name, 127);
  cur.NextLine();
  v.SlabUse = cur.Int();
  v.BeamUse = cur.Int();
  cur.NextLine();
  v.Series = cur.Int();
  v.RatedLoad = cur.Real();
  v.Condition = cur.Int();
  if (!cur.Within(v.Series, 0, kVehicleSeriesCount - 1, "the series" + what)) return;
  cur.NextLine();
  v.ListFlag1 = cur.Int();
  v.ListFlag2 = cur.Int();
  cur.NextLine();
  v.TotalWidth = cur.Real();
  v.TotalLength = cur.Real();
  const int patches = cur.IntLine();
  if (!cur.Within(patches, 0, kMaxPatches, "the contact patch count" + what)) return;
  v.Patches.assign(patches, ContactPatch{});
  for (ContactPatch& p : v.Patches) {
    cur.NextLine();
    p.X = cur.Real();
    p.Y = cur.Real();
    p.WidthX = cur.Real();
    p.WidthY = cur.Real();
    p.Load = cur.Real();
  }
  for (int line = 0; line < 2; ++line) {
    const int axles = cur.IntLine();
    if (!cur.Within(axles, 0, kMaxAxles,
                    "the axle count of load line " + std::to_string(line) + what)) {
      return;
    }
    v.Axles[line].assign(axles, Axle{});
    for (Axle& a : v.Axles[line]) {
      cur.NextLine();
      a.Position = cur.Real();
      a.Load = cur.Real();
    }
  }
  v.SortVehiclePatches();
  v.SumVehicleLoad();
}

std::vector<PileHeadForceRecord> ReadPileHeadRecords(ControlFileCursor& cur, int count) {
  std::vector<PileHeadForceRecord> records(count > 0 ? count : 0);
  for (PileHeadForceRecord& r : records) {
    cur.NextLine();
    for (int k = 0; k < 8; ++k) r.Values[k] = cur.Real();
    cur.NextLine();
    for (int k = 8; k < 16; ++k) r.Values[k] = cur.Real();
  }
  return records;
}

// Change points of the slab self weight along one direction; `across` is the
// fixed coordinate of the study line, `farEdge` the coordinate of the closing
// point.
void ReadSelfWeightPoints(ControlFileCursor& cur, std::vector<std::unique_ptr<CBuilderNode>>& points,
                          int& count, bool alongX, double across, double farEdge,
                          const std::string& what) {
  count = cur.IntLine();
  if (!cur.Within(count, 0, kMaxSelfWeightPoints, what)) return;
  auto point = [&](double along, double weight) {
    auto node = std::make_unique<CBuilderNode>();
    (alongX ? node->X : node->Z) = along;
    (alongX ? node->Z : node->X) = across;
    node->SelfWeight = weight;
    points.push_back(std::move(node));
  };
  points.clear();
  point(0.0, 0.0);
  for (int k = 1; k <= count; ++k) {
    cur.NextLine();
    const double along = cur.Real();
    point(along, cur.Real());
  }
  point(farEdge, points.back()->SelfWeight);
}

}  // namespace

void ReadExternalLoads(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CExternalLoads& e = *doc.ExternalLoads;
  cur.Section("他外力");
  cur.NextLine();
  cur.SkipIfPresent();  // the direction shown on the external-force page
  e.SeaWaterWeight = cur.RealLine();
  e.WaveHeight = cur.RealLine();
  cur.SkipIfPresent();  // the uplift formula, read on the uplift line

  cur.Section("他外力 法線直角方向");
  cur.NextLine();
  // Traction pulls towards the sea: always negative.
  e.Traction[0] = -std::fabs(cur.Real());
  e.WindLoad = cur.Real();
  e.HasWindLoad = e.WindLoad != 0.0 ? 1 : 0;
  cur.NextLine();
  e.Berthing = cur.Real();
  e.BerthingMode = cur.Int();
  ReadCraneLines(cur, e, 0);
  for (int c = 0; c <= 5 && !cur.failed(); ++c) ReadLoadCase(cur, e.Cases[c], c);
  if (cur.failed()) return;

  cur.Section("他外力 法線平行方向");
  ReadCraneLines(cur, e, 1);
  for (int c = 6; c <= 9 && !cur.failed(); ++c) ReadLoadCase(cur, e.Cases[c], c);
}

void ReadInfluenceLoads(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CExternalLoads& e = *doc.ExternalLoads;
  cur.Section("他外力（影響線）");
  cur.NextLine();
  e.InfluenceSurcharge[0] = cur.Real();
  e.InfluenceSurcharge[1] = cur.Real();
  cur.NextLine();
  e.InfluenceUplift = cur.Int();
  e.UpliftFormula = cur.Int();
  cur.Skip();  // the pressure of the file is recomputed
  e.UpliftPerSpan = cur.Int();
  // Uplift pressure P = k γw H with k = 2 or 4.
  const double k = e.UpliftFormula != 0 ? 4.0 : 2.0;
  e.UpliftPressure = batch::RoundTo(e.WaveHeight * e.SeaWaterWeight * k, 3);
  if (e.InfluenceUplift == 0) e.UpliftPressure = 0.0;
  e.UpliftUnit = e.UpliftPerSpan != 0 ? batch::RoundTo(e.WaveHeight * e.SeaWaterWeight, 3)
                                      : batch::RoundTo(k * e.WaveHeight * e.SeaWaterWeight, 3);

  cur.Section("他外力（影響線） 移動荷重");
  const int n = cur.IntLine();
  if (!cur.Within(n, 0, 0x7FFF, "the vehicle count")) return;
  doc.Vehicles.clear();
  for (int v = 0; v < n && !cur.failed(); ++v) {
    doc.Vehicles.emplace_back();
    ReadVehicle(cur, doc.Vehicles.back(), v + 1);
  }
}

void ReadPileHeadForces(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  cur.Section("杭頭断面力");
  for (auto& direction : doc.LoadLineLists) {
    for (auto& lines : direction) lines.clear();
  }
  // Along a beam line of one direction lie as many supports as the other
  // direction has study positions, and one span fewer.
  for (int s = 0; s < c.StudyCountPar; ++s) {
    doc.AddLoadLineList(0, 0, ReadPileHeadRecords(cur, c.StudyCountPerp));
    doc.AddLoadLineList(1, 0, ReadPileHeadRecords(cur, c.StudyCountPerp - 1));
  }
  for (int s = 0; s < c.StudyCountPerp; ++s) {
    doc.AddLoadLineList(0, 1, ReadPileHeadRecords(cur, c.StudyCountPar));
    doc.AddLoadLineList(1, 1, ReadPileHeadRecords(cur, c.StudyCountPar - 1));
  }
}

void ReadSlabSelfWeight(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  cur.Section("ＲＣ床版自重");
  // The perpendicular study line lies on parallel pile row StudyPerp[1], the
  // parallel one on perpendicular row StudyPar[1].
  if (!cur.Within(doc.StudyPerp[1], 0, c.PileRowsPar - 1,
                  "the pile row of the study position of the perpendicular direction") ||
      !cur.Within(doc.StudyPar[1], 0, c.PileRowsPerp - 1,
                  "the pile row of the study position of the parallel direction")) {
    return;
  }
  ReadSelfWeightPoints(cur, doc.SelfWeightPointsPerp, doc.SelfWeightCountPerp, true,
                       doc.PositionsPar[doc.StudyPerp[1] + 1], c.PlanWidth,
                       "the change point count of the slab self weight (perpendicular)");
  if (cur.failed()) return;
  ReadSelfWeightPoints(cur, doc.SelfWeightPointsPar, doc.SelfWeightCountPar, false,
                       doc.PositionsPerp[doc.StudyPar[1] + 1], c.PlanLength,
                       "the change point count of the slab self weight (parallel)");
}

void ReadUpliftCoefficients(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CExternalLoads& e = *doc.ExternalLoads;
  cur.Section("揚圧力の係数の設定");
  for (int d = 0; d < 2; ++d) {
    const int n = cur.IntLine();
    if (!cur.Within(n, 0, kMaxUpliftCoefs, "the uplift coefficient count")) return;
    e.UpliftCoef[d].assign(n, 0.0);
    for (double& k : e.UpliftCoef[d]) {
      k = cur.RealLine();
      // Without coefficients per span every span takes k = 1.
      if (e.UpliftPerSpan == 0) k = 1.0;
    }
  }
}

void ReadLoadCombinations(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  cur.Section("荷重の組み合わせ");
  for (int row = 0; row < 7; ++row) {
    cur.NextLine();
    const int flags = row < 4 ? 5 : 4;
    for (int k = 0; k < flags; ++k) {
      doc.SlabCombination[row][k] = cur.Int();
      cur.WithinField(doc.SlabCombination[row][k], 0, 1, k + 1, "the combination flag");
    }
  }
  auto readBeam = [&](std::vector<CombinationRecord>& records, int count) {
    records.assign(count, CombinationRecord{});
    for (CombinationRecord& r : records) {
      for (int line = 0; line < 11; ++line) {
        cur.NextLine();
        for (int k = 0; k < 15; ++k) {
          r[15 * line + k] = cur.Int();
          // 1 takes the load into the combination, 0 leaves it out.
          cur.WithinField(r[15 * line + k], 0, 1, k + 1, "the combination flag");
        }
      }
    }
  };
  readBeam(doc.BeamCombinationsPar, c.StudyCountPar);
  readBeam(doc.BeamCombinationsPerp, c.StudyCountPerp);
}

void ReadPileCounts(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  cur.Section("杭本数の設定");
  doc.MultiPileRow = 0;
  auto take = [&](CPileCell& cell) {
    cell.PileCount = cur.IntLine();
    if (cell.PileCount > 1) doc.MultiPileRow = 1;
  };
  // One count per pile row of the check direction, along the study line.
  if (c.CheckDirection != 0) {
    if (!cur.Within(doc.StudyPar[1], 0, c.PileRowsPerp - 1,
                    "the pile row of the study position of the parallel direction")) {
      return;
    }
    for (int i = 0; i < c.PileRowsPar; ++i) take(doc.Cell(i, doc.StudyPar[1]));
  } else {
    if (!cur.Within(doc.StudyPerp[1], 0, c.PileRowsPar - 1,
                    "the pile row of the study position of the perpendicular direction")) {
      return;
    }
    for (int j = 0; j < c.PileRowsPerp; ++j) take(doc.Cell(doc.StudyPerp[1], j));
  }
}

void FinishControlFile(ControlFileCursor& cur, CDataBuilderDoc& doc) {
  CControlHeader& c = *doc.Control;
  CExternalLoads& e = *doc.ExternalLoads;
  // The builder does not use the crane horizontal loads.
  e.CraneH = {0.0, 0.0};
  e.CraneSeismicH = {0.0, 0.0};

  c.FrameSituation = {};
  c.FrameSituation[0] = 1;
  c.FrameSituation[1] = c.SituationChecked[0];
  c.FrameSituation[2] = c.SituationChecked[1];
  if (c.CheckDirection == 0) {
    c.FrameSituation[3] = c.SituationChecked[4];
    c.FrameSituation[4] = c.SituationChecked[5];
  }
  c.FrameSituation[5] = e.InfluenceUplift;

  cur.Section("検討位置");
  if (c.CheckDirection != 0) {
    if (!cur.Within(doc.StudyPar[0], 0, c.StudyCountPar - 1,
                    "the selected study position of the parallel direction")) {
      return;
    }
    doc.CurrentCombination = &doc.BeamCombinationsPar[doc.StudyPar[0]];
  } else {
    if (!cur.Within(doc.StudyPerp[0], 0, c.StudyCountPerp - 1,
                    "the selected study position of the perpendicular direction")) {
      return;
    }
    doc.CurrentCombination = &doc.BeamCombinationsPerp[doc.StudyPerp[0]];
  }
}

}  // namespace dravik::sandrix::control_file

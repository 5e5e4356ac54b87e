#pragma once
// A builder document made in memory for the frame-model tests: a pile grid
// with the given row coordinates, one vertical pile per cell without
// corrosion, joint or soil layer, and the deck between elevations 3.0 and
// 1.5 (pile heads at 2.25).

#include <memory>
#include <vector>

#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix::testing {

// `par` and `perp`: the coordinates of the pile rows followed by the far
// edge of the deck (m), as the control file lists them.
inline std::unique_ptr<CDataBuilderDoc> MakeGridDoc(const std::vector<double>& par,
                                                    const std::vector<double>& perp) {
  auto doc = std::make_unique<CDataBuilderDoc>("unused");
  doc->Control = std::make_unique<CControlHeader>();
  doc->Superstructure = std::make_unique<CSuperstructure>();
  doc->ExternalLoads = std::make_unique<CExternalLoads>();
  CControlHeader& c = *doc->Control;
  c.PileRowsPar = static_cast<int>(par.size()) - 1;
  c.PileRowsPerp = static_cast<int>(perp.size()) - 1;
  c.PlanLength = par.back();
  c.PlanWidth = perp.back();
  c.TopElevation = 3.0;
  c.BottomElevation = 1.5;
  c.StudyCountPar = 1;
  c.StudyCountPerp = 1;
  doc->PositionsPar = {0.0};
  doc->PositionsPar.insert(doc->PositionsPar.end(), par.begin(), par.end());
  doc->PositionsPerp = {0.0};
  doc->PositionsPerp.insert(doc->PositionsPerp.end(), perp.begin(), perp.end());
  doc->SituationCase = {0, -1, -1, -1, -1, -1};
  doc->SituationCasePar = {6, -1, -1, -1};
  CSuperstructure& s = *doc->Superstructure;
  s.ShapeA = s.ShapeB = s.ShapeG = s.ShapeH = {0.0};
  doc->PileCells.assign(static_cast<std::size_t>(c.PileRowsPar) * c.PileRowsPerp, CPileCell{});
  for (CPileCell& cell : doc->PileCells) {
    cell.Pile = std::make_shared<CInputPile>();
    cell.Pile->Length = 40.0;
    cell.Corrosion = {std::make_shared<CCorrosionZone>()};
    cell.SoilLayers = {CInputSoilLayer{}};
  }
  return doc;
}

}  // namespace dravik::sandrix::testing

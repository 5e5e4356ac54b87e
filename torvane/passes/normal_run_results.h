#pragma once
// The normal analysis turned into the design section forces of the studied
// beam line: per member group the moment at the point of zero shear and the
// end values of each situation slot, the extremes over all groups with their
// positions, the parts of the basic load cases there, their combinations with
// the load factors (the governing ultimate one of the 2⁵ choices, the
// serviceability and the fatigue one) and the values per load situation.

#include "platform/result.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

// Basic load case of part p of slot s; −1 where the slot has no such part.
int SlotPartCase(int slot, int part);
// Row of LoadFactor of part p of slot s.
int SlotPartFactorRow(int slot, int part);

// Span and end values of one member group (UsesCharacteristicValue 0).
void CalcGroupMaxMoment(CFrameAnalysisDoc& doc, CFramePile& group);
// CalcGroupMaxMoment for every member group.
void FindGroupMaxMoments(CFrameAnalysisDoc& doc);
// The extremes over all groups per slot and their positions.
void CollectGroupExtremes(CFrameAnalysisDoc& doc);
// The parts at the extreme positions, their combinations and the values per
// load situation.
void CollectCheckPointForces(CFrameAnalysisDoc& doc);

// Combination of five parts of slot s with the factors of the given row
// columns: Σ γb Pb, part 4 also times LoadValues[s].
struct SlotCombination {
  double Value = 0;
  std::array<double, kSlotParts> Factors{};
};
// The governing ultimate combination: of the 32 choices of column 0 or 1 per
// part, the first with the largest magnitude.
SlotCombination UltimateCombination(const CDesignData& design, int slot,
                                    const std::array<double, kSlotParts>& parts);
// The combination with one column for every part (2 serviceability, 3 fatigue).
SlotCombination ColumnCombination(const CDesignData& design, int slot,
                                  const std::array<double, kSlotParts>& parts, int column);

// The checks of the design method: make its result record and choose the
// bars. A side without any candidate arrangement stops the run: no result is
// written for a beam whose bars could not be checked.
Status CheckBeamLimitStates(CFrameAnalysisDoc& doc);
Status CheckBeamAllowable(CFrameAnalysisDoc& doc);

// The whole step: forces, then the checks of the design method.
Status CollectNormalResults(CFrameAnalysisDoc& doc);

}  // namespace dravik::torvane

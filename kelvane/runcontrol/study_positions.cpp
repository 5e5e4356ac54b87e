#include "kelvane/runcontrol/study_positions.h"


namespace dravik::kelvane {

namespace {

// One direction: the rows 1..rowCount at `positions` (indexes 0..count+1).
// Rows b and b + 1 at one position make one entry.
void FillList(std::int16_t rowCount, const std::vector<double>& positions, const char* prefix,
              std::vector<CheckPositionEntry>& rows, std::int16_t& count, std::int16_t& selected,
              std::string& selectedText, std::vector<BeamCombinationSet>& combinations, StudyPositionList& list) {
  if (rowCount <= 0) return;
  rows.assign(1, CheckPositionEntry{});
  list.entries.clear();
  auto at = [&](int row) { return static_cast<std::size_t>(row) < positions.size() ? positions[row] : 0.0; };
  for (int b = 1; b <= rowCount;) {
    const bool single = b == rowCount || at(b) != at(b + 1);
    rows.push_back({static_cast<std::int16_t>(b), static_cast<std::int16_t>(single ? 0 : 1)});
    std::string number = single ? std::to_string(b) : std::to_string(b) + "," + std::to_string(b + 1);
    if (number.size() < 8) number.insert(0, 8 - number.size(), ' ');
    list.entries.push_back(std::string(prefix) + number + "  列目");
    b += single ? 1 : 2;
  }
  count = static_cast<std::int16_t>(list.entries.size());
  if (selected < 0 || selected >= count) selected = 0;
  list.shownText = list.entries[static_cast<std::size_t>(selected)];
  selectedText = list.shownText;
  combinations.resize(static_cast<std::size_t>(count) + 1);
}

}  // namespace

CalcFlagControls StudyPositionControls(InputData& data) {
  CalcFlagControls controls;
  controls.perpendicularSelected = data.conditions.CheckDirection == 0;
  controls.allowableStressSelected = data.conditions.LimitStateDesign == 0;
  PierDimensions& pier = data.pier;
  FillList(pier.PileRowsPerp, pier.PileSpacingPerp, "法線直角方向　杭", pier.CheckPositionRowsPar,
           pier.CheckPositionCounts[1], pier.SelectedCheckPositionPar, pier.SelectedCheckPositionTextPar,
           data.loadCombinations.BeamCombinationsPar, controls.parallelList);
  FillList(pier.PileRowsPar, pier.PileSpacingPar, "法線平行方向　杭", pier.CheckPositionRowsPerp,
           pier.CheckPositionCounts[0], pier.SelectedCheckPositionPerp, pier.SelectedCheckPositionTextPerp,
           data.loadCombinations.BeamCombinationsPerp, controls.perpendicularList);
  return controls;
}

}  // namespace dravik::kelvane

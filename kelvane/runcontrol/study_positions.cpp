#include "kelvane/runcontrol/study_positions.h"

#include "kelvane/data/default_load_combinations.h"

namespace dravik::kelvane {

std::vector<CheckPositionEntry> BeamLinesOf(int rowCount, const std::vector<double>& positions) {
  std::vector<CheckPositionEntry> lines(1);
  auto at = [&](int row) { return static_cast<std::size_t>(row) < positions.size() ? positions[row] : 0.0; };
  for (int b = 1; b <= rowCount;) {
    const bool single = b == rowCount || at(b) != at(b + 1);
    lines.push_back({static_cast<std::int16_t>(b), static_cast<std::int16_t>(single ? 0 : 1)});
    b += single ? 1 : 2;
  }
  return lines;
}

std::array<int, 2> StudyPositionCountsOf(const InputData& data) {
  const PierDimensions& pier = data.pier;
  // A direction without rows has no list; one with rows a line per entry.
  auto count = [](int rowCount, const std::vector<double>& positions) {
    return rowCount > 0 ? static_cast<int>(BeamLinesOf(rowCount, positions).size()) - 1 : 0;
  };
  return {count(pier.PileRowsPerp, pier.PileSpacingPerp), count(pier.PileRowsPar, pier.PileSpacingPar)};
}

namespace {

// One direction: the rows 1..rowCount at `positions` (indexes 0..count+1);
// rows b and b + 1 at one position make one item. A last row at the block end
// (the entry after it) stays single.
StudyPositionItems FillList(std::int16_t rowCount, const std::vector<double>& positions, const char* prefix,
                            std::int16_t storedIndex, std::vector<CheckPositionEntry>& rows, std::int16_t& count,
                            std::vector<BeamCombinationSet>& combinations, std::vector<std::int16_t>& rowTable) {
  StudyPositionItems list;
  rows = BeamLinesOf(rowCount, positions);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const int b = rows[k].FirstRow;
    std::string number = rows[k].Paired == 0 ? std::to_string(b) : std::to_string(b) + "," + std::to_string(b + 1);
    if (number.size() < 8) number.insert(0, 8 - number.size(), ' ');
    list.items.push_back(std::string(prefix) + number + "  列目");
  }
  rowTable.assign(static_cast<std::size_t>(rowCount) + 1, 0);
  for (int c = 1; c <= rowCount; ++c) rowTable[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(c);
  count = static_cast<std::int16_t>(list.items.size());
  list.current = storedIndex >= 0 && storedIndex < count ? storedIndex : 0;
  combinations.resize(static_cast<std::size_t>(count) + 1);
  return list;
}

StudyPositionList ControlList(const StudyPositionItems& items) {
  return {items.items, items.items[static_cast<std::size_t>(items.current)]};
}

}  // namespace

StudyPositionLists FillStudyPositionLists(InputData& data, const std::array<std::int16_t, 2>& rowCounts,
                                          StudyRowTables& rowTables) {
  StudyPositionLists lists;
  PierDimensions& pier = data.pier;
  // The beam lines of the parallel direction stand on the perpendicular rows.
  if (rowCounts[1] > 0) {
    lists.parallel = FillList(rowCounts[1], pier.PileSpacingPerp, "法線直角方向　杭", pier.SelectedCheckPositionPar,
                              pier.CheckPositionRowsPar, pier.CheckPositionCounts[1],
                              data.loadCombinations.BeamCombinationsPar, rowTables.Par);
  }
  if (rowCounts[0] > 0) {
    lists.perpendicular =
        FillList(rowCounts[0], pier.PileSpacingPar, "法線平行方向　杭", pier.SelectedCheckPositionPerp,
                 pier.CheckPositionRowsPerp, pier.CheckPositionCounts[0],
                 data.loadCombinations.BeamCombinationsPerp, rowTables.Perp);
  }
  // A beam line the lists have just added starts from the default
  // combinations, as a show of the first page gives it: a project saved
  // before a calculation then holds the same tables as one saved after.
  if (rowCounts[0] > 0 && rowCounts[1] > 0) InitEmptyLoadCombinations(data);
  return lists;
}

CalcFlagControls StudyPositionControls(InputData& data) {
  CalcFlagControls controls;
  controls.perpendicularSelected = data.conditions.CheckDirection == 0;
  controls.allowableStressSelected = data.conditions.LimitStateDesign == 0;
  PierDimensions& pier = data.pier;
  StudyRowTables rowTables;
  const StudyPositionLists lists = FillStudyPositionLists(data, {pier.PileRowsPar, pier.PileRowsPerp}, rowTables);
  if (lists.parallel) {
    controls.parallelList = ControlList(*lists.parallel);
    pier.SelectedCheckPositionPar = lists.parallel->current;
    pier.SelectedCheckPositionTextPar = controls.parallelList.shownText;
  }
  if (lists.perpendicular) {
    controls.perpendicularList = ControlList(*lists.perpendicular);
    pier.SelectedCheckPositionPerp = lists.perpendicular->current;
    pier.SelectedCheckPositionTextPerp = controls.perpendicularList.shownText;
  }
  return controls;
}

}  // namespace dravik::kelvane

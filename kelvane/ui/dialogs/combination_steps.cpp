/*
 * Moves the marks of the four grids between the stored flags and the window's cells, and lays out
 * that window. StoredCells and StoreCells both go through MappedFlag, which finds the flag by the
 * layout's maps and, for a beam grid, by the record of the chosen check position.
 * CombinationGridInUse decides for checking, storing and layout alike whether a grid counts.
 * StoreCells does not count marks, so a caller that wants the limits kept must ask
 * CombinationGridError first.
 */
#include "kelvane/ui/dialogs/combination_steps.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace dravik::kelvane::ui {

namespace {

template <class Data, class Set>
Set* RecordOf(Data& data, const CombinationChoices& choices) {
  const bool perp = choices.direction == CombinationDirection::Perpendicular;
  auto& records = perp ? data.loadCombinations.BeamCombinationsPerp : data.loadCombinations.BeamCombinationsPar;
  const int count = data.pier.CheckPositionCounts[perp ? 0 : 1];
  const int p = choices.Position();
  // Positions count from 1. Both limits are needed, as the pier's count and the table's length are
  // kept apart; null tells the callers that there is no record to read or write.
  if (p < 1 || p > count || static_cast<std::size_t>(p) >= records.size()) return nullptr;
  return &records[static_cast<std::size_t>(p)];
}

// The stored flag under case row k and data column c (1..) of the grid.
template <class Data>
auto* MappedFlag(Data& data, int grid, const CombinationChoices& choices, int k, int c) {
  // In the parallel ultimate grid k = 2 and c = 9 give rowMap[2] = 4 and columnMap[8] = 14, so the
  // flag is Ultimate[4][14].
  const CombinationGridLayout& layout = CombinationGrid(grid, choices.direction);
  const auto caseIndex = static_cast<std::size_t>(layout.rowMap[static_cast<std::size_t>(k)]);
  const auto load = static_cast<std::size_t>(layout.columnMap[static_cast<std::size_t>(c - 1)]);
  using Flag = std::remove_reference_t<decltype(data.loadCombinations.SlabUltimate[0][0])>;
  // Stays null only for a beam grid whose position has no record. The flag is const when `data`
  // is, so one template serves reading and writing.
  Flag* flag = nullptr;
  if (grid == 0) {
    flag = &data.loadCombinations.SlabUltimate[caseIndex][load];
  } else if (grid == 1) {
    flag = &data.loadCombinations.SlabServiceability[caseIndex][load];
  } else if (auto* record = ShownBeamRecord(data, choices)) {
    flag = grid == 2 ? &record->Ultimate[caseIndex][load] : &record->Serviceability[caseIndex][load];
  }
  return flag;
}

CombinationCells EmptyCells(const CombinationGridLayout& layout, const std::string& blank) {
  return CombinationCells(static_cast<std::size_t>(layout.CaseRows()),
                          std::vector<std::string>(static_cast<std::size_t>(layout.DataCols()), blank));
}

}  // namespace

const BeamCombinationSet* ShownBeamRecord(const InputData& data, const CombinationChoices& choices) {
  return RecordOf<const InputData, const BeamCombinationSet>(data, choices);
}

BeamCombinationSet* ShownBeamRecord(InputData& data, const CombinationChoices& choices) {
  return RecordOf<InputData, BeamCombinationSet>(data, choices);
}

bool CombinationGridInUse(int grid, const CombinationChoices& choices) {
  return !(IsServiceabilityGrid(grid) && choices.allowableStress);
}

CombinationCells StoredCells(const InputData& data, int grid, const CombinationChoices& choices) {
  const CombinationGridLayout& layout = CombinationGrid(grid, choices.direction);
  // Either blank is stored as 0, since StoreCells looks for the mark alone.
  const std::string blank = IsBeamGrid(grid) ? "" : " ";
  CombinationCells cells = EmptyCells(layout, blank);
  for (int k = 0; k < layout.CaseRows(); ++k)
    for (int c = 1; c <= layout.DataCols(); ++c)
      if (const auto* flag = MappedFlag(data, grid, choices, k, c); flag && *flag != 0)
        cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(c - 1)] = kCombinationMark;
  return cells;
}

CombinationCells DefaultCells(int grid, CombinationDirection direction) {
  const CombinationGridLayout& layout = CombinationGrid(grid, direction);
  CombinationCells cells = EmptyCells(layout, " ");
  std::vector<std::vector<int>> marked = DefaultMarkedColumns(grid, direction);
  for (std::size_t k = 0; k < marked.size(); ++k)
    for (int c : marked[k]) cells[k][static_cast<std::size_t>(c - 1)] = kCombinationMark;
  return cells;
}

std::string CaseRowText(int caseRow, const std::vector<std::string>& cells) {
  std::string text = CaseLabel(caseRow);
  for (const std::string& cell : cells) text += "\t" + cell;
  return text;
}

std::optional<std::string> CombinationGridError(int grid, const CombinationCells& cells,
                                                const CombinationChoices& choices) {
  // The slab serviceability grid needs no count: two of its four loads exclude each other, so with
  // the locks kept three marks are the most.
  if (grid == 1 || !CombinationGridInUse(grid, choices)) return std::nullopt;
  // A slab combination holds at most three loads; a beam combination as
  // many as the calculation has room for.
  const int most = grid == 0 ? 3 : grid == 2 ? kMostBeamUltimateLoads : kMostBeamServiceabilityLoads;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const auto marks = std::count(cells[k].begin(), cells[k].end(), std::string(kCombinationMark));
    if (marks <= most) continue;
    // The number counts the grid's rows, as CaseLabel does, not the stored cases; only the first
    // row over the limit is reported.
    const int n = static_cast<int>(k) + 1;
    if (grid == 0) return "床版－荷重のCase-" + std::to_string(n) + "の組み合わせ数が４以上です";
    return BeamCombinationCountMessage(n, most);
  }
  return std::nullopt;
}

// Loads and cases that the layout leaves out keep their flags, such as loads 4 and 5 of the
// parallel ultimate table, and so do those of a grid not in use or beyond the cells given.
void StoreCells(InputData& data, int grid, const CombinationChoices& choices, const CombinationCells& cells) {
  if (!CombinationGridInUse(grid, choices)) return;
  const CombinationGridLayout& layout = CombinationGrid(grid, choices.direction);
  for (int k = 0; k < layout.CaseRows() && static_cast<std::size_t>(k) < cells.size(); ++k) {
    const auto& row = cells[static_cast<std::size_t>(k)];
    for (int c = 1; c <= layout.DataCols() && static_cast<std::size_t>(c - 1) < row.size(); ++c) {
      std::int16_t* flag = MappedFlag(data, grid, choices, k, c);
      if (!flag) return;  // no beam record to write
      *flag = row[static_cast<std::size_t>(c - 1)] == kCombinationMark ? 1 : 0;
    }
  }
}

CombinationWindowLayout LayoutCombinationDialog(const CombinationChoices& choices) {
  CombinationWindowLayout w;
  // Allowable-stress design shows the ultimate grids only, in a window
  // shortened by the serviceability grids' band.
  const int d = choices.allowableStress ? 1920 : 0;
  // The widths come first, as both frames are sized by the widest grid. Under allowable stress in
  // the parallel direction the hidden beam serviceability grid counts with 11715, more than the
  // 10324 of the ultimate one, so the window is 11715 + 670 = 12385 wide.
  int wmax = 0;
  for (int g = 0; g < kCombinationGridCount; ++g) {
    w.gridShown[static_cast<std::size_t>(g)] = CombinationGridInUse(g, choices);
    const CombinationGridLayout& layout = CombinationGrid(g, choices.direction);
    const int width =
        w.gridShown[static_cast<std::size_t>(g)] ? layout.Width() : kCombinationCreatedWidths[static_cast<std::size_t>(g)];
    wmax = std::max(wmax, width);  // a hidden grid counts with the width it kept
    w.grids[static_cast<std::size_t>(g)] = {0, 0, static_cast<double>(width), static_cast<double>(layout.Height())};
  }
  w.width = wmax + 670;
  w.height = 6000 - d;
  w.tab = {30, 0, static_cast<double>(wmax + 485), static_cast<double>(5565 - d)};
  for (int t = 0; t < 2; ++t) {
    TwipsBox frame{90, 330, static_cast<double>(wmax + 305), static_cast<double>(5145 - d)};
    w.frames[static_cast<std::size_t>(t)] = frame;
    // The buttons are placed from the frame's lower right corner, 1290 apart, and so follow its
    // size.
    const double top = frame.height - 525;
    const double lefts[] = {frame.width - 4125, frame.width - 2835, frame.width - 1545};
    for (std::size_t b = 0; b < 3; ++b)
      w.buttons[static_cast<std::size_t>(t)][b] = {lefts[b], top, kCombinationButtonWidth, kCombinationButtonHeight};
  }
  w.labelsShown = !choices.allowableStress;
  for (int g = 0; g < kCombinationGridCount; ++g) {
    TwipsBox& grid = w.grids[static_cast<std::size_t>(g)];
    // Grids 0 and 1 lie in the first frame, 2 and 3 in the second. A slab grid 9820 wide in a
    // frame of 14085 gets left = 2132.5.
    const double frameWidth = w.frames[static_cast<std::size_t>(g / 2)].width;
    grid.top = IsServiceabilityGrid(g) ? 3000 : 450;
    grid.left = (frameWidth - grid.width) / 2;  // centred in its frame
    w.labels[static_cast<std::size_t>(g)] = {grid.left + 30, IsServiceabilityGrid(g) ? 2760.0 : 210.0,
                                             kCombinationLabelWidth, kCombinationLabelHeight};
  }
  // Must run after the grids are centred, since the boxes are placed from their corners. Grid 3
  // starts at slot 11; a layout with fewer than eleven boxes leaves its last slots untouched.
  for (int g = 2; g <= 3; ++g) {
    if (!w.gridShown[static_cast<std::size_t>(g)]) continue;
    const TwipsBox& grid = w.grids[static_cast<std::size_t>(g)];
    std::vector<HeaderBoxPlace> places = HeaderBoxPlaces(g, choices.direction, grid.left, grid.top);
    for (std::size_t n = 0; n < places.size(); ++n)
      w.boxes[static_cast<std::size_t>(kHeaderBoxesPerGrid * (g - 2)) + n] = places[n];
  }
  return w;
}

}  // namespace dravik::kelvane::ui

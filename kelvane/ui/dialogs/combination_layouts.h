#pragma once
// The four grids of the load-combination window as tables: per grid and
// check direction the size, the header texts, the group header boxes over
// the beam grids, the lock rules that keep loads apart, and the maps between
// grid rows and columns and the cases and load columns of the stored tables.
// Grid 0 is the slab ultimate table, 1 the slab serviceability table, 2 and
// 3 the ultimate and serviceability tables of one beam line. All lengths are
// twips.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/data/load_combinations.h"

namespace dravik::kelvane::ui {

// The check direction the beam grids are laid out for; the flag the header
// layout takes is 0 for perpendicular and 1 for parallel.
enum class CombinationDirection { Perpendicular = 0, Parallel = 1 };

inline constexpr int kCombinationGridCount = 4;
inline constexpr int kCombinationRowLabelWidth = 720;  // column 0 of every grid
inline constexpr int kCombinationRowHeight = 240;      // the grids' default row height
// The widths the grids are created with. Only the serviceability grids can
// be left hidden by their set-up, and then keep it and still count for the
// window's width; the ultimate grids are always set up.
inline constexpr std::array<int, kCombinationGridCount> kCombinationCreatedWidths = {9820, 5475, 13780, 11715};
// Boxes per beam grid: Txt_Dmy(11 × (grid − 2) + n), n = 0..10.
inline constexpr int kHeaderBoxesPerGrid = 11;

// A group caption laid over the header rows of a beam grid: its start in
// data-column widths counted from grid column 1 (box 0 covers column 0), the
// header rows it covers (1: row 0 only, 2: both) and the columns it spans.
struct GroupHeaderBox {
  std::string caption;
  int start = 0;
  int rowSpan = 1;
  int colSpan = 1;
};

// Column `target` of a row cannot take "○" while column `source` holds it.
struct CombinationLock {
  int target = 0;
  int source = 0;
  bool operator==(const CombinationLock&) const = default;
};

struct CombinationGridLayout {
  int rows = 0;  // in all, header rows included
  int cols = 0;  // in all, column 0 included
  int fixedRows = 1;
  int fixedCols = 1;
  int dataColWidth = 0;
  // The header row that carries the column captions (0 in the slab grids,
  // 1 in the beam grids) and its texts by grid column.
  int captionRow = 0;
  std::vector<std::string> captions;
  // Grid column c (1..) stands for load column columnMap[c − 1]; case row k
  // (0.., the grid row fixedRows + k) for case rowMap[k].
  std::vector<int> columnMap;
  std::vector<int> rowMap;
  std::vector<GroupHeaderBox> boxes;  // beam grids only
  std::vector<CombinationLock> locks;

  int CaseRows() const { return static_cast<int>(rowMap.size()); }
  int DataCols() const { return static_cast<int>(columnMap.size()); }
  int ColWidth(int col) const { return col == 0 ? kCombinationRowLabelWidth : dataColWidth; }
  int Width() const { return 100 + kCombinationRowLabelWidth + dataColWidth * DataCols(); }
  int Height() const { return 100 + kCombinationRowHeight * rows; }
};

bool IsBeamGrid(int grid);
bool IsServiceabilityGrid(int grid);
const CombinationGridLayout& CombinationGrid(int grid, CombinationDirection direction);

// The caption of case row k (0..): "Case-1", "Case-2", …
std::string CaseLabel(int caseRow);

// The default combinations of the grid's table as grid marks: for every case
// row the grid columns (1..) that show "○".
std::vector<std::vector<int>> DefaultMarkedColumns(int grid, CombinationDirection direction);

// A box laid over a beam grid, relative to the grid's container.
struct TwipsBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const TwipsBox&) const = default;
};

struct HeaderBoxPlace {
  TwipsBox background;  // Txt_Dmy2
  TwipsBox caption;     // Txt_Dmy
};

// The places of the boxes 0.. of a beam grid whose top-left corner lies at
// (gridLeft, gridTop).
std::vector<HeaderBoxPlace> HeaderBoxPlaces(int grid, CombinationDirection direction, double gridLeft,
                                            double gridTop);

}  // namespace dravik::kelvane::ui

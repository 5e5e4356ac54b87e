/*
 * Builds six grid layouts, one for each slab table and one per direction for each beam table.
 * CombinationGrid makes them once and hands out references; the default marks and the header box
 * places are worked out from them. Captions and locks name grid columns, which count from 1 after
 * the label column, while the maps count from 0 and give stored indices, so the parts of a layout
 * must be changed together.
 */
#include "kelvane/ui/dialogs/combination_layouts.h"

#include <cstddef>

#include "kelvane/data/default_load_combinations.h"

namespace dravik::kelvane::ui {

namespace {

// Every ordered pair of the columns: any one of them excludes all others.
std::vector<CombinationLock> Exclusive(std::initializer_list<int> columns) {
  // Four columns give 4 × 3 = 12 locks, both directions of each pair.
  std::vector<CombinationLock> locks;
  for (int target : columns)
    for (int source : columns)
      if (target != source) locks.push_back({target, source});
  return locks;
}

std::vector<CombinationLock> Join(std::vector<CombinationLock> a, const std::vector<CombinationLock>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Column captions of the beam grids' second header row, by grid column.
std::vector<std::string> SubCaptions(int cols, std::initializer_list<std::pair<int, const char*>> texts) {
  std::vector<std::string> captions(static_cast<std::size_t>(cols));
  for (const auto& [col, text] : texts) captions[static_cast<std::size_t>(col)] = text;
  return captions;
}

const char* const kSlabCaptions[] = {"", "永 久 荷 重", "上 載 荷 重", "車両分布荷重", "車両集中荷重", "揚  圧  力"};

CombinationGridLayout SlabUltimate() {
  CombinationGridLayout g;
  g.rows = 5;
  g.cols = 6;
  g.dataColWidth = 1800;
  g.captions.assign(std::begin(kSlabCaptions), std::end(kSlabCaptions));
  g.columnMap = {0, 1, 2, 3, 4};
  g.rowMap = {0, 1, 2, 3};
  // Vehicle distributed and vehicle concentrated load exclude each other.
  g.locks = {{4, 3}, {3, 4}};
  return g;
}

CombinationGridLayout SlabServiceability() {
  CombinationGridLayout g;
  g.rows = 4;
  g.cols = 5;
  g.dataColWidth = 2250;
  g.captions.assign(std::begin(kSlabCaptions), std::begin(kSlabCaptions) + 5);
  g.columnMap = {0, 1, 2, 3};
  g.rowMap = {0, 1, 2};
  g.locks = {{3, 4}, {4, 3}};
  return g;
}

// `rows` and `cols` count the two header rows and the label column too, so the maps a caller fills
// in must hold rows − 2 cases and cols − 1 loads: 9 and 16 need 7 and 15.
CombinationGridLayout Beam(int rows, int cols, int width) {
  CombinationGridLayout g;
  g.rows = rows;
  g.cols = cols;
  g.fixedRows = 2;
  g.dataColWidth = width;
  g.captionRow = 1;
  return g;
}

CombinationGridLayout BeamUltimatePerp() {
  CombinationGridLayout g = Beam(9, 16, 864);
  g.captions = SubCaptions(16, {{2, "常時"}, {3, "地震時"}, {9, "常時"}, {10, "地震時"}, {12, "常時"},
                                {13, "地震時"}, {14, "牽引時"}, {15, "接岸時"}});
  // Wind (load column 14) is shown ahead of the pile-head forces.
  g.columnMap = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 13};
  g.rowMap = {0, 1, 2, 3, 4, 5, 6};
  // A box stands over the grid column one above its `start`: wind, at 10, stands over column 11,
  // whose map entry is load 14. The empty box must come first, as HeaderBoxPlaces puts box 0 over
  // the label column.
  g.boxes = {{"", 0, 2, 1},        {"永久荷重", 0, 2, 1}, {"上載荷重", 1, 1, 2},   {"揚圧力", 3, 2, 1},
             {"牽引力", 4, 2, 1},  {"接岸力", 5, 2, 1},   {"地震力", 6, 2, 1},     {"車両荷重", 7, 2, 1},
             {"クレーン荷重", 8, 1, 2}, {"杭頭断面力", 11, 1, 4}, {"風荷重", 10, 2, 1}};
  // Surcharge normal and seismic exclude each other, the seismic force is
  // locked by the normal surcharge (one way), traction and berthing exclude
  // each other, and one pile-head state at a time.
  g.locks = Join({{3, 2}, {2, 3}, {7, 2}, {6, 5}, {5, 6}}, Exclusive({12, 13, 14, 15}));
  return g;
}

CombinationGridLayout BeamUltimatePar() {
  CombinationGridLayout g = Beam(7, 12, 864);
  g.captions = SubCaptions(12, {{2, "常時"}, {3, "地震時"}, {7, "常時"}, {8, "地震時"}, {10, "常時"}, {11, "地震時"}});
  // No traction or berthing across the face line.
  g.columnMap = {0, 1, 2, 3, 6, 7, 8, 9, 14, 10, 11};
  // Cases 2 and 3 are left out, so a grid row is not the stored case: the third row stands for
  // case 4.
  g.rowMap = {0, 1, 4, 5, 6};
  g.boxes = {{"", 0, 2, 1},      {"永久荷重", 0, 2, 1},     {"上載荷重", 1, 1, 2},
             {"揚圧力", 3, 2, 1}, {"地震力", 4, 2, 1},       {"車両荷重", 5, 2, 1},
             {"クレーン荷重", 6, 1, 2}, {"杭頭断面力", 9, 1, 2}, {"風荷重", 8, 2, 1}};
  // The numbers are this grid's own columns: the seismic force is column 5 here and 7 in the
  // perpendicular grid, so its one-way lock reads {5, 2}.
  g.locks = {{3, 2}, {2, 3}, {5, 2}, {10, 11}, {11, 10}};
  return g;
}

CombinationGridLayout BeamServiceabilityPerp() {
  CombinationGridLayout g = Beam(6, 11, 1296);
  g.captions = SubCaptions(11, {{2, "常時"}, {6, "常時"}, {8, "常時"}, {9, "牽引時"}, {10, "接岸時"}});
  // Loads 2, 3, 6, 9 and 11 are left out: the seismic states, the uplift and the seismic force.
  g.columnMap = {0, 1, 4, 5, 7, 8, 14, 10, 12, 13};
  g.rowMap = {0, 1, 2, 3};
  g.boxes = {{"", 0, 2, 1},       {"永久荷重", 0, 2, 1},     {"上載荷重", 1, 1, 1},
             {"牽引力", 2, 2, 1}, {"接岸力", 3, 2, 1},       {"車両荷重", 4, 2, 1},
             {"クレーン荷重", 5, 1, 1}, {"杭頭断面力", 7, 1, 3}, {"風荷重", 6, 2, 1}};
  g.locks = Join({{4, 3}, {3, 4}}, Exclusive({8, 9, 10}));
  return g;
}

CombinationGridLayout BeamServiceabilityPar() {
  CombinationGridLayout g = Beam(4, 7, 1584);
  g.captions = SubCaptions(7, {{2, "常時"}, {4, "常時"}, {6, "常時"}});
  // With one state left of surcharge, crane and pile-head forces, no two columns exclude each
  // other, so this layout has no locks.
  g.columnMap = {0, 1, 7, 8, 14, 10};
  g.rowMap = {0, 1};
  g.boxes = {{"", 0, 2, 1},       {"永久荷重", 0, 2, 1},     {"上載荷重", 1, 1, 1},   {"車両荷重", 2, 2, 1},
             {"クレーン荷重", 3, 1, 1}, {"杭頭断面力", 5, 1, 1}, {"風荷重", 4, 2, 1}};
  return g;
}

}  // namespace

bool IsBeamGrid(int grid) { return grid == 2 || grid == 3; }
bool IsServiceabilityGrid(int grid) { return grid == 1 || grid == 3; }

// The layouts are built at the first call and kept to the end of the program, so the references
// stay valid. The slab grids ignore the direction, and a number other than 0 to 2 gets a beam
// serviceability grid.
const CombinationGridLayout& CombinationGrid(int grid, CombinationDirection direction) {
  static const CombinationGridLayout slabUltimate = SlabUltimate();
  static const CombinationGridLayout slabServiceability = SlabServiceability();
  static const CombinationGridLayout beamUltimatePerp = BeamUltimatePerp();
  static const CombinationGridLayout beamUltimatePar = BeamUltimatePar();
  static const CombinationGridLayout beamServiceabilityPerp = BeamServiceabilityPerp();
  static const CombinationGridLayout beamServiceabilityPar = BeamServiceabilityPar();
  const bool perp = direction == CombinationDirection::Perpendicular;
  switch (grid) {
    case 0: return slabUltimate;
    case 1: return slabServiceability;
    case 2: return perp ? beamUltimatePerp : beamUltimatePar;
    default: return perp ? beamServiceabilityPerp : beamServiceabilityPar;
  }
}

std::string CaseLabel(int caseRow) { return "Case-" + std::to_string(caseRow + 1); }

std::vector<std::vector<int>> DefaultMarkedColumns(int grid, CombinationDirection direction) {
  // The stored defaults of a scratch table, read through the grid's maps.
  LoadCombinationFlags defaults;
  defaults.BeamCombinationsPerp.resize(2);
  defaults.BeamCombinationsPar.resize(2);
  SetDefaultSlabCombination(defaults, 0);
  SetDefaultSlabCombination(defaults, 1);
  for (int which : {0, 1}) {
    SetDefaultBeamCombinationPerp(defaults, 1, which);
    SetDefaultBeamCombinationPar(defaults, 1, which);
  }
  const BeamCombinationSet& beam =
      direction == CombinationDirection::Perpendicular ? defaults.BeamCombinationsPerp[1] : defaults.BeamCombinationsPar[1];
  auto flag = [&](int caseIndex, int load) -> std::int16_t {
    const auto c = static_cast<std::size_t>(caseIndex);
    const auto k = static_cast<std::size_t>(load);
    switch (grid) {
      case 0: return defaults.SlabUltimate[c][k];
      case 1: return defaults.SlabServiceability[c][k];
      case 2: return beam.Ultimate[c][k];
      default: return beam.Serviceability[c][k];
    }
  };
  const CombinationGridLayout& layout = CombinationGrid(grid, direction);
  std::vector<std::vector<int>> marked;
  // A case without marks still gets its empty list, so the result has one entry per case row, in
  // grid order.
  for (int caseIndex : layout.rowMap) {
    std::vector<int> columns;
    for (int c = 1; c <= layout.DataCols(); ++c)
      if (flag(caseIndex, layout.columnMap[static_cast<std::size_t>(c - 1)]) != 0) columns.push_back(c);
    marked.push_back(columns);
  }
  return marked;
}

std::vector<HeaderBoxPlace> HeaderBoxPlaces(int grid, CombinationDirection direction, double gridLeft,
                                            double gridTop) {
  const CombinationGridLayout& layout = CombinationGrid(grid, direction);
  const double w0 = layout.ColWidth(0);
  const double w1 = layout.ColWidth(1);
  const double h0 = kCombinationRowHeight;
  // The narrower boxes of the perpendicular serviceability grid leave its
  // column lines visible between the wider columns.
  const double trim = grid == 3 && direction == CombinationDirection::Perpendicular ? 30 : 10;
  std::vector<HeaderBoxPlace> places;
  for (std::size_t n = 0; n < layout.boxes.size(); ++n) {
    const GroupHeaderBox& box = layout.boxes[n];
    // Box 0 starts at the grid's left side; the others are shifted by the label column. In the
    // perpendicular ultimate grid the box with start 3 lies 720 + 864 × 3 + 50 = 3362 from that
    // side and is 864 − 10 = 854 wide.
    const double e = n == 0 ? 0 : w0;
    const double wn = layout.ColWidth(static_cast<int>(n));
    const double left = gridLeft + e + w1 * box.start + 50;
    const double width = wn * box.colSpan - trim;
    HeaderBoxPlace place;
    place.background = {left, gridTop + 50, width, h0 * box.rowSpan - 10};
    // The half row added for a second row keeps the caption centred: the background then runs from
    // 50 to 520 below the grid's top and the caption from 180 to 390, both centred on 285.
    place.caption = {left, gridTop + 60 + (h0 / 2) * (box.rowSpan - 1), width, h0 - 30};
    places.push_back(place);
  }
  return places;
}

}  // namespace dravik::kelvane::ui

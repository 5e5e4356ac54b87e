#pragma once
// What the influence view shows, and the rules by which its selectors,
// placement grid, diagram and load-position window address the results: the
// selection state of the view (written by the selectors only), the entries
// of the point and direction lists, the texts of the placement grid and of
// the load-position window. No Qt: the widgets put these texts into their
// controls.
//
// Addressing: the object is moving load InfluenceSelectorIndex[2]; the point
// of the effect results is InfluencePointOrder[InfluenceSelectorIndex[1]];
// direction SelectedDirection, sign SelectedSign, force
// InfluenceSelectorIndex[0]; placement SelectedPlacementRow − 1. Whatever
// the results do not hold reads as nothing: no row, no arrow, no text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/ui/views/influence_tables.h"
#include "kelvane/ui/views/moving_load_effects.h"

namespace dravik::kelvane::ui {

struct InfluenceSelection {
  // List index of the item each selector shows: 0 section force, 1 point,
  // 2 moving load, 3 sign, 4 direction; the item count when its text is no item.
  std::array<std::int16_t, 5> InfluenceSelectorIndex{};
  std::int16_t SelectedSectionForce = 0;  // 0 モーメント, 1 せん断力
  std::int16_t SelectedPointKind = 0;     // 0 支点部, 1 支間部
  std::int16_t SelectedPointNumber = 0;   // support n: 2(n − 1) 左, 2(n − 1) + 1 右; span n: n − 1
  std::int16_t SelectedLoadSeries = 0;    // 3 ガントリークレーン
  std::int16_t SelectedDirection = 0;     // 0 全幅, 1 全長
  std::int16_t SelectedSign = 0;          // 0 正, 1 負
  std::int16_t SelectedPlacementRow = 0;  // grid row; −1 or 0: none
};

// What the view reads: both table families, the point order and the moving
// loads, as the last read left them.
struct InfluenceResults {
  InfluenceTables tables;
  MovingLoadEffects effects;
};

// ---- selectors ----
inline constexpr const char* kSectionForceItems[] = {"モーメント", "せん断力"};
inline constexpr const char* kSignItems[] = {"正", "負"};

// "支点部 n　左", "支点部 n　右" and, between supports, "支間部 n", from the
// support-side point count of the cj table of the section force.
std::vector<std::string> InfluencePointEntries(const InfluenceTables& tables, int sectionForce);
// Point kind and number of a point entry.
void SelectPointEntry(InfluenceSelection& selection, const std::string& entry);
// "全幅" when load line 0 has loads, "全長" when load line 1 has.
std::vector<std::string> LoadLineDirectionEntries(const MovingLoadResult& load);

// The effect-result address of the selection.
struct PlacementAddress {
  const MovingLoadResult* object = nullptr;
  int direction = 0, sign = 0, point = 0, force = 0;
  bool pointKnown = false;  // the point list's entry has a point number
};
PlacementAddress AddressOf(const InfluenceSelection& selection, const InfluenceResults& results);

// ---- placement grid (GridofTKPos) ----
inline constexpr int kPlacementGridVisibleRows = 11;
struct PlacementGridContent {
  int rows = kPlacementGridVisibleRows;  // with the header row
  int widthTwips = 1990;
  // Rows 1.. : placement number and start "##0.000"; blank past the placements.
  std::vector<std::array<std::string, 2>> cells;
  std::string governing;  // Txt_gm5(13): "##0.000", empty for a point the results lack
  std::string unit;       // Lbl_gm51
};
PlacementGridContent PlacementGrid(const InfluenceSelection& selection, const InfluenceResults& results);

// ---- load-position window (GridofETK) ----
inline constexpr int kLoadPositionRows = 20;
struct LoadPositionContent {
  // No "{}": clang 14 crashes on that initializer of strings; they start
  // empty all the same.
  std::array<std::array<std::string, 5>, kLoadPositionRows> rows;  // rows 1..20
  std::string sum;                                                   // row 21, column 4
};
// The chosen placement load by load: number, position, E, P (from the load
// line the placement uses), E × P, and the sum of the stored E × P.
LoadPositionContent LoadPositions(const InfluenceSelection& selection, const InfluenceResults& results);

// ---- the table family the diagram draws ----
// cj when the run considered settlement, or for a gantry crane (series 3)
// whose influence lines consider it; fb otherwise.
bool DrawsCJFamily(int influenceSettlement, int craneInfluenceOption, int series);

}  // namespace dravik::kelvane::ui

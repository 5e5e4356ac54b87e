#pragma once
// The rules of the pile-dimension page (3) and the soil page (4) that need
// no window: the row selector items, the steel grade codes, the catalogue
// lists, which piles a selection may name, the two copy commands of each
// page, the soil grid's rows and the ground-surface command over the piles.
//
// Row counts are given as [0] parallel rows (first index of PileGrid) and
// [1] perpendicular rows (second index). A pile (p, k) is reachable only when
// 1 ≤ p ≤ counts[0], 1 ≤ k ≤ counts[1] and PileGrid holds it: the pages never
// read or write a row-header record or a record outside the grid.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/common/ground_surface.h"
#include "kelvane/data/input_data.h"
#include "kelvane/data/pile_catalogue.h"

namespace dravik::kelvane::ui {

using RowCounts = std::array<int, 2>;

inline constexpr const char* kPerpRowPrefix = "法線直角方向 杭";
inline constexpr const char* kParRowPrefix = "法線平行方向 杭";

// prefix + n right-aligned in four characters + " 列目".
std::string RowSelectorItem(const char* prefix, int n);
// Characters 9 to 12 of an item, blanks trimmed: the row number as text.
std::string RowNumberTextOfItem(const std::string& item);
// That row number; 0 for a text without one.
int RowNumberOfItem(const std::string& item);

// 0 when characters 4 to 6 of the grade text read 400 ("SKK400"), else 1.
std::int16_t SteelGradeCodeOf(const std::string& gradeText);
inline constexpr std::array<const char*, 2> kSteelGrades = {"SKK400", "SKK490"};

// The pile (p, k), or nothing where the selection names no pile.
PileRecord* ReachablePile(InputData& data, const RowCounts& counts, int p, int k);

// The fields the copy-to-all commands of page 3 copy (not the grade texts).
void CopyPileDimensions(const PileDimensionGroup& from, PileDimensionGroup& to);
// 法線直角方向一括コピー: every other pile of parallel row p gets pile (p, k).
void CopyDimensionsAlongPerp(InputData& data, const RowCounts& counts, int p, int k);
// 法線平行方向一括コピー: pile (q, j) of every other row q gets pile (p, j);
// nothing with fewer than two rows in either direction.
void CopyDimensionsAlongPar(InputData& data, const RowCounts& counts, int p);

// The catalogue's diameters formatted "###0.0", in group order.
std::vector<std::string> CatalogueDiameterTexts(const PileCatalogue& catalogue);
// The first-column thicknesses ("#0.0") of the first group whose diameter
// equals the number of `diameterText` exactly; empty for an empty or
// non-numeric text or a diameter of no group.
std::vector<std::string> CatalogueThicknessTexts(const PileCatalogue& catalogue, const std::string& diameterText);
// The position of the first item whose number equals `value`; −1 for none.
int FirstItemOfValue(const std::vector<std::string>& items, double value);
// The position of the first item equal to `text`; −1 for none.
int FirstItemOfText(const std::vector<std::string>& items, const std::string& text);

// The soil grid: 20 rows of nine tab-joined cells (No, then the eight layer
// columns), empty past the layer count.
inline constexpr int kSoilGridRows = 20;
inline constexpr int kSoilGridCols = 9;
using SoilCells = std::array<std::string, kSoilGridCols>;
std::vector<std::string> SoilRowTexts(const PileSoilGroup& soil);
// Stores rows 1..n while column 1 is filled (the first empty one ends the
// layers); entries past n keep their values. `rows` holds grid rows 1..20.
// A cell that still shows the text SoilRowTexts wrote keeps the stored value.
void StoreSoilRows(const std::vector<SoilCells>& rows, PileSoilGroup& soil);
// 法線直角方向一括コピー of page 4: every other pile of parallel row p gets the
// layers of pile (p, k), each keeping its own layer-1 top; nothing when that
// pile has no layer or there is a single perpendicular row.
void CopySoilAlongPerp(InputData& data, const RowCounts& counts, int p, int k);
// 法線平行方向一括コピー of page 4: pile (q, j) of every other row q gets the
// layers of pile (p, j), layer-1 top included; nothing with a single parallel
// row.
void CopySoilAlongPar(InputData& data, const RowCounts& counts, int p);

// 地表面計算 over the piles, after the inputs were found complete: with more
// than one perpendicular and more than one parallel row every pile gets its
// ground level (at its row's position, with its own inclination) as the top
// of layer 1, and a pile without layers gets one. A pile whose level the
// geometry leaves open keeps its layer 1. Returns the number of piles set.
int ApplyGroundSurface(InputData& data, const RowCounts& counts, const GroundSurfaceInputs& in);

}  // namespace dravik::kelvane::ui

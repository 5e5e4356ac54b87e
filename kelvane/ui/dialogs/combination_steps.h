#pragma once
// What the load-combination window does with its grids, without the grids:
// the cells it shows for the stored flags or for the defaults, the check of
// a grid before O.K., the store of the cells, and the places of its controls.
// Cells are held by case row and data column ("○" marks a load that enters
// the combination; any other text is an unmarked cell).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/ui/dialogs/combination_layouts.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kCombinationMark = "○";

// The choices of page 1 the window is filled for. The window takes them when
// it fills and keeps them until it closes: a change on page 1 meanwhile
// neither moves its cells to another check position nor reads them through
// the other direction's map.
struct CombinationChoices {
  bool allowableStress = false;
  CombinationDirection direction = CombinationDirection::Perpendicular;
  // The 1-based entry of the check-position list of each direction equal to
  // the list's text (Cmb_gm010(1) perpendicular, Cmb_gm010(0) parallel); 0
  // when the text is no entry or the list is empty.
  int positionPerp = 0;
  int positionPar = 0;

  int Position() const { return direction == CombinationDirection::Perpendicular ? positionPerp : positionPar; }
  bool operator==(const CombinationChoices&) const = default;
};

// [case row 0..][data column 1.. at index 0..]
using CombinationCells = std::vector<std::vector<std::string>>;

// The beam record the beam grids stand for: nullptr when the direction has
// no record at the position (no check position, a text that is no entry, or
// a record the tables no longer hold).
const BeamCombinationSet* ShownBeamRecord(const InputData& data, const CombinationChoices& choices);
BeamCombinationSet* ShownBeamRecord(InputData& data, const CombinationChoices& choices);

// Whether a grid is in use: the serviceability grids are not under
// allowable-stress design.
bool CombinationGridInUse(int grid, const CombinationChoices& choices);

// The cells of the stored flags: "○" for a non-zero flag, otherwise a blank
// " " in the slab grids and "" in the beam grids; a beam grid without a
// record has only unmarked cells.
CombinationCells StoredCells(const InputData& data, int grid, const CombinationChoices& choices);
// The default combinations as cells ("○" or " ").
CombinationCells DefaultCells(int grid, CombinationDirection direction);
// The grid's row texts as the grid takes them: "Case-n", then the cells,
// separated by tabs.
std::string CaseRowText(int caseRow, const std::vector<std::string>& cells);

// The message of the first case row holding too many loads (four in the
// slab ultimate grid, seven in a beam grid), or nothing; the slab
// serviceability grid takes any number.
std::optional<std::string> CombinationGridError(int grid, const CombinationCells& cells,
                                                const CombinationChoices& choices);
// Writes the mapped flags of the grid: 1 for "○", 0 otherwise. Nothing for a
// grid not in use or a beam grid without a record; flags the grid does not
// map keep their values.
void StoreCells(InputData& data, int grid, const CombinationChoices& choices, const CombinationCells& cells);

// The places of the window's controls for the choices: the window and the
// tabbed container; per tab its frame and its buttons 初期設定, O.K.,
// ｷｬﾝｾﾙ (frame coordinates); per grid its place and its label's (frame
// coordinates) and whether they are shown; the header boxes 0..21 (frame
// coordinates of tab 梁), nothing for a box not shown.
struct CombinationWindowLayout {
  int width = 0;
  int height = 0;
  TwipsBox tab;
  std::array<TwipsBox, 2> frames{};
  std::array<std::array<TwipsBox, 3>, 2> buttons{};
  std::array<TwipsBox, kCombinationGridCount> grids{};
  std::array<bool, kCombinationGridCount> gridShown{};
  std::array<TwipsBox, kCombinationGridCount> labels{};
  bool labelsShown = false;
  std::array<std::optional<HeaderBoxPlace>, 2 * kHeaderBoxesPerGrid> boxes{};
};
CombinationWindowLayout LayoutCombinationDialog(const CombinationChoices& choices);

inline constexpr int kCombinationButtonWidth = 1215;
inline constexpr int kCombinationButtonHeight = 375;
inline constexpr int kCombinationLabelWidth = 1500;
inline constexpr int kCombinationLabelHeight = 240;

}  // namespace dravik::kelvane::ui

#pragma once
// What the limit-state beam fills share between the two result variants:
// the bar rows, whole rows of one value or of "────", and the captions that
// follow the shear reinforcement of what is shown.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/check_constants.h"
#include "kelvane/ui/results/result_grid.h"

namespace dravik::kelvane::ui {

// Z = d / 1.15, the lever arm of the shear grids.
inline constexpr double kLeverArmDivisor = 1.15;

// The bars of one side: size (designation, 0 = no such group) and count of
// groups 1 to 3.
struct BeamSideBars {
  std::array<double, 3> size{};
  std::array<double, 3> count{};
};

// The six bar rows from `firstRow` down (group g: size row firstRow + 2g, count
// row below it), both sides, with the size cells of the groups present
// marked editable. A group 2 or 3 that a side lacks is blanked and unmarked:
// it never shows the bar of a point shown before, nor opens an editor.
void WriteBeamBarRows(ResultGrid& grid, int firstRow, const std::array<BeamSideBars, 2>& sides);

// The fatigue tables shown, each by the hbz_data.csv line that carries it.
enum FatigueTableIndex : int {
  kPermanentMoment1 = 0,          // L23, first item: Md under permanent load, candidate 1
  kPermanentMoment2 = 1,          // L26, first item: candidate 2
  kVariableMoment1 = 2,           // L23, second item: Md under variable load, candidate 1
  kVariableMoment2 = 3,           // L26, second item: candidate 2
  kPermanentConcreteStress = 18,  // L29: σpc under permanent load
  kPermanentSteelStress = 19,     // L29: σps under permanent load
  kVariableConcreteStress = 21,   // L30: σpc under variable load
  kVariableSteelStress = 22,      // L30: σps under variable load
  kBendingLifeNs = 27,            // L31: Ns in bending
  kBendingLifeNc = 30,            // L33: Nc in bending
  kSteelFatigueStrength = 33,     // L34: fsrd
  kConcreteFatigueStrength = 34,  // L34: fcrd
  kSteelFatigueRatio = 35,        // L35: γi･σrd/(fsrd/γb)
  kConcreteFatigueRatio = 36,     // L35: γi･σrd/(fcrd/γb)
  kShearVrdSeaToLand = 39,        // L37: Vrd(海→陸)
  kShearVrdLandToSea = 40,        // L37: Vrd(陸→海)
  kShearVpd = 41,                 // L38: Vpd
  kShearVrd = 42,                 // L38: Vrd
  kShearVcd = 43,                 // L39: Vcd
  kShearLifeNc = 44,              // L39: Nc in shear, without stirrups
  kShearFatigueCapacity = 47,     // L41: Vrcd
  kShearFatigueRatio = 48,        // L41: Vrd/Vrcd
  kStirrupPermanentStress = 49,   // L42: σwpd (with stirrups only, as L43, L44)
  kStirrupVariableStress = 50,    // L42: σwrd
  kShearLifeNs = 53,              // L42: Ns in shear, of the stirrups
  kStirrupFatigueStrength = 56,   // L44: f'srd
  kStirrupFatigueRatio = 57,      // L44: γi･σwrd/(f'srd/γb)
};

// A fatigue ratio: no cycles do no damage (the check stores a strength and a
// ratio of 0); otherwise the ratio against a positive strength.
inline bool FatigueHolds(double cycles, double ratio, double strength) {
  return cycles == 0.0 || BeamRatioHolds(ratio, strength);
}

// Side 0 "上側", side 1 "下側", as the notes name them.
const char* SideName(int side);

// Why the serviceability shear of a side is N.G.: Vd beyond 0.7 Vcd, and
// then the stirrup stress beyond its limit or no stirrups to carry it.
// Empty while the concrete carries the shear or the stirrups do.
std::string ServiceShearNote(int side, double shear, double concreteShear, bool stirrups, double stirrupStress,
                             double stirrupStressLimit);

// The rows of a fatigue check that did not run on one side (no cycles, no
// variable load): "────", in the normal colours, where a strength of 0 and
// a ratio of 0 would read as a check that passed.
void WriteNotCheckedSide(ResultGrid& grid, int side, std::initializer_list<int> rows);

// One value in both columns.
void WriteBothColumns(ResultGrid& grid, int row, double value, std::string_view pattern);
// Side 0 in column 1, side 1 in column 2.
void WriteSideColumns(ResultGrid& grid, int row, const BySide& values, std::string_view pattern);
// "────" in both columns, in the normal colours: a stirrup cell that shows
// it is no longer editable.
void WriteNotApplicableRow(ResultGrid& grid, int row);

// Captions that depend on the shear reinforcement: slot 2 row 17 and slot 8
// rows 4 to 7 (rows 4 and 5 without stirrups differ by variant).
void WriteFatigueLifeCaption(ResultGrid& slot2, bool stirrups);
void WriteShearFatigueCaptions(ResultGrid& slot8, bool stirrups, bool byCase);

}  // namespace dravik::kelvane::ui

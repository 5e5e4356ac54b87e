#pragma once
// The serviceability check of a slab section against diagonal shear cracks,
// the one rule of the slab design of the analysis-data builder, the results
// window, the result list and the report.
//
// Where the design shear stays within 70 % of the concrete's shear capacity,
// Vd ≦ 0.7·Vcd, the concrete alone keeps the section free of diagonal
// cracks and the check may be left out: the section is O.K. Above it the
// shear reinforcement has to hold the cracks: without it the section is
// N.G., with it the increase of its stress σwd (N/mm²) must stay within its
// limit. The ratio is compared as stored, not as printed: 0.7004 prints as
// 0.700 and is above the limit. A ratio that is not a finite number, or a
// stress that is not a number, never holds.

#include <string>

namespace dravik::section {

// The share of Vcd up to which the concrete alone carries the shear.
inline constexpr double kShearCrackingConcreteShare = 0.7;

enum class ShearCracking {
  ConcreteCarries,       // Vd/Vcd ≦ 0.7: O.K., the check left out
  StirrupsCarry,         // above 0.7, σwd within its limit: O.K.
  NoStirrups,            // above 0.7 with no shear reinforcement: N.G.
  StirrupsOverstressed,  // above 0.7, σwd above its limit: N.G.
  NoRatio,               // Vd/Vcd not a finite number (no capacity): N.G.
};

// The state of a section of ratio Vd/Vcd. `stirrupBar` is the designation of
// the shear reinforcement (0: none); `stirrupStress` σwd and its limit are
// read only when the ratio is above 0.7 and there is reinforcement.
ShearCracking SlabShearCracking(double ratio, double stirrupBar, double stirrupStress, double stirrupStressLimit);

inline bool ShearCrackingHolds(ShearCracking state) {
  return state == ShearCracking::ConcreteCarries || state == ShearCracking::StirrupsCarry;
}

// The limit the ratio is printed against in the result lists ("0.70").
inline constexpr const char* kShearCrackingLimitText = "0.70";

// What an engineer reads beside an N.G. (UTF-8): the limit and why it
// applies; empty for a state that holds. The limit of σwd is given in N/mm²
// with one decimal, as the pages show it.
std::string ShearCrackingReason(ShearCracking state, double stirrupStressLimit);

}  // namespace dravik::section

#pragma once
// Where the design bending capacity of a singly reinforced rectangular
// section holds, the one rule of the slab and beam checks of the batch
// programs and of the desktop program's recheck.
//
// The checks take the capacity of bending_capacity.h,
//   Mud = As·fyd·d·(1 − pw·fyd / (1.7·f'cd)) / γb,
// the moment of a compression block of 0.85·f'cd over a depth 0.8·x against
// tension steel that yields. The steel yields only while the neutral axis
// stays above the balanced one, where the concrete reaches its ultimate
// strain ε'cu just as the steel reaches fyd / Es:
//   xb = d·ε'cu / (ε'cu + fyd / Es),
//   0.85·f'cd·0.8·xb·b = pb·b·d·fyd,
//   pb = 0.68·(f'cd / fyd)·ε'cu / (ε'cu + fyd / Es)
// (f'cd and fyd in N/mm², Es in kN/mm² as the input and the check files
// carry it, so fyd / Es is fyd / (1000·Es); ε'cu = 0.0035, the strain of the
// ordinary-strength concrete the 0.85 of the block stands for). Beyond the
// balanced ratio the formula overstates the capacity, and far beyond it
// (pw > 1.7·f'cd / fyd) it turns negative. A section is designed with
// pw ≤ 0.75·pb; above that, and against a capacity that is not positive,
// the bending check is N.G., whatever γi·Md / Mud says.

#include <string>

namespace dravik::section {

// ε'cu: the compressive strain of the concrete at the section's capacity.
inline constexpr double kUltimateConcreteStrain = 0.0035;
// k1·β of the block: 0.85·f'cd over 0.8 of the neutral axis depth.
inline constexpr double kCompressionBlockShare = 0.68;
// The share of the balanced ratio a section may hold.
inline constexpr double kUsableShareOfBalanced = 0.75;

// pb (dimensionless) of f'cd and fyd in N/mm² and Es in kN/mm².
double BalancedSteelRatio(double fcd, double fyd, double rebarModulus);
// 0.75·pb, the largest tension reinforcement ratio the capacity formula
// holds for.
double LargestSteelRatio(double fcd, double fyd, double rebarModulus);

// pw of a slab's strip 1000 mm wide: tension steel As (mm²) over 1000·d
// (d in mm). The range of a slab section is judged on this ratio of the As
// and d its check file holds, by every program that judges it, never on a
// ratio rounded for print: pw 0.02806 against 0.75·pb 0.02807 holds
// although both read 0.0281.
double SlabSteelRatio(double steelArea, double depth);

// The design strengths the range follows from.
struct BendingStrengths {
  double Fcd = 0;           // f'cd, N/mm²
  double Fyd = 0;           // fyd, N/mm²
  double RebarModulus = 0;  // Es, kN/mm²
};

enum class BendingRange {
  Holds,           // the capacity may be compared with the moment
  OverReinforced,  // pw above 0.75·pb: the tension steel would not yield
  NoCapacity,      // Mud not positive (no bars, no strength)
};

// The range of a section of tension reinforcement ratio pw and capacity
// Mud (any unit). A ratio equal to the limit holds; a value that is not a
// number never does.
BendingRange BendingCapacityRange(double steelRatio, double capacity, const BendingStrengths& strengths);

// γi·Md / Mud judged only on a positive capacity: against none, no moment
// gives 0 and any moment kBendingRatioWithoutCapacity (N.G. to every
// reader), never a negative ratio that reads as O.K.
inline constexpr double kBendingRatioWithoutCapacity = 99999.0;
double BendingCheckRatio(double demand, double capacity);

// The reason an engineer reads beside an N.G. that the ratio alone does not
// explain (UTF-8); empty for a range that holds. The over-reinforced reason
// names the limit, "pw ≦ 0.75pb = 0.0183".
std::string BendingRangeReason(BendingRange range, double largestSteelRatio);

}  // namespace dravik::section

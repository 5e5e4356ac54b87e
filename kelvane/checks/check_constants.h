#pragma once
// Constants shared by the section checks.

namespace dravik::kelvane {

// π to fifteen significant digits, not the full double: bar areas, stirrup
// areas, angles and the error function are computed with this value, and the
// areas the engineer compares with the report depend on it in the last digit.
inline constexpr double kCheckPi = 3.14159265358979;

// The share of the concrete's shear capacity Vcd up to which the concrete
// carries the serviceability shear of a beam without a stirrup stress check.
inline constexpr double kServiceConcreteShare = 0.7;

}  // namespace dravik::kelvane

#pragma once
// A value printed against its limit, "σwd = 120.05 > 120.0": the one rule
// by which the report, its results lists and the desktop program's results
// window print a relation. The sign states the verdict, which is decided on
// the stored values; the numbers are printed so that the relation holds of
// them as printed, read as the decimals they are. Where two sides print
// alike at their usual decimals (120.046 against 120.0 at one decimal
// reads "120.0 > 120.0"), each side whose number does not show its value
// exactly is printed with more decimals, both alike, until the printed
// numbers stand in the relation the sign states: "120.05 > 120.0".
// A side printed exactly (a limit of 1.0, 120.0, 0.70) keeps its decimals.

#include <string>
#include <string_view>

namespace dravik::section {

// What the printed sign states of the value against its limit.
enum class Relation {
  AtMost,   // ≦: the value does not exceed its limit
  Above,    // >: it exceeds it
  AtLeast,  // ≧: a capacity reaches its demand
  Below,    // <: it falls short of it
};

// The sign of a relation as printed (UTF-8), without blanks.
std::string_view RelationSign(Relation relation);
// The sign in the two columns a table gives it: ≦ and ≧ fill both, > and <
// take one, with the blank before or after it.
enum class SignBlank { Before, After };
std::string ColumnSign(Relation relation, SignBlank blank);
// The relation a verdict prints: ≦ when the value holds against its limit,
// > when it does not; for a capacity against its demand ≧ and <.
inline Relation LimitRelation(bool holds) { return holds ? Relation::AtMost : Relation::Above; }
inline Relation CapacityRelation(bool holds) { return holds ? Relation::AtLeast : Relation::Below; }

// The width and the least decimals of a side's number, as a printf "%W.Df"
// conversion has them (width 0: no padding).
struct NumberFormat {
  int Width = 0;
  int Decimals = 0;
};

// A relation as printed: the two numbers, each padded with blanks on the
// left to its width, a value that rounds to zero without its sign, and a
// value that is not finite as asterisks in its width (at least one); the
// decimals each was given; and the relation they were printed for, whose
// sign is the one to print between them.
struct RelationNumbers {
  std::string Value, Limit;
  int ValueDecimals = 0, LimitDecimals = 0;
  Relation Stated = Relation::AtMost;

  std::string_view Sign() const { return RelationSign(Stated); }
  // "value sign limit", a blank either side of the sign (UTF-8).
  std::string Text() const { return Value + " " + std::string(Sign()) + " " + Limit; }
};

// The largest count of decimals a side is given: two values closer than
// that print alike (a relation of values that close is left as it prints).
inline constexpr int kMostRelationDecimals = 12;

// `value` against `limit` stated as `relation`: with their formats' decimals
// where the printed numbers already stand in that relation, otherwise with
// as few more as make them. Where the stored values do not stand in the
// relation (a caller stating a verdict the values do not bear out) or are
// not finite, the formats' decimals.
RelationNumbers PrintRelation(double value, NumberFormat valueFormat, Relation relation, double limit,
                              NumberFormat limitFormat);

// True when the decimal numbers `a` and `b` as printed (blanks around, an
// optional minus, digits, an optional point and decimals) stand in
// `relation`, compared as the exact decimals they are; false where either is
// no number.
bool RelationHoldsAsPrinted(std::string_view a, Relation relation, std::string_view b);

}  // namespace dravik::section

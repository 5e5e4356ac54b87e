#include "common/printed_relation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace dravik::section {

namespace {

// A printed decimal number: its sign and its digits, the integer part
// without leading and the decimals without trailing zeros, so that equal
// numbers read alike ("-0.000" is zero, "1.50" is "1.5").
struct Decimal {
  bool Negative = false;
  std::string Whole, Fraction;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
  std::size_t at = 0, end = text.size();
  while (at < end && text[at] == ' ') ++at;
  while (end > at && text[end - 1] == ' ') --end;
  Decimal d;
  if (at < end && text[at] == '-') {
    d.Negative = true;
    ++at;
  }
  bool digits = false;
  std::size_t wholeBegin = at;
  while (at < end && text[at] >= '0' && text[at] <= '9') ++at, digits = true;
  d.Whole = std::string(text.substr(wholeBegin, at - wholeBegin));
  if (at < end && text[at] == '.') {
    const std::size_t fractionBegin = ++at;
    while (at < end && text[at] >= '0' && text[at] <= '9') ++at, digits = true;
    d.Fraction = std::string(text.substr(fractionBegin, at - fractionBegin));
  }
  if (!digits || at != end) return std::nullopt;
  d.Whole.erase(0, std::min(d.Whole.find_first_not_of('0'), d.Whole.size()));
  d.Fraction.erase(d.Fraction.find_last_not_of('0') + 1);
  if (d.Whole.empty() && d.Fraction.empty()) d.Negative = false;
  return d;
}

// −1, 0 or 1 as the magnitude of a is below, equal to or above that of b.
int CompareMagnitude(const Decimal& a, const Decimal& b) {
  if (a.Whole.size() != b.Whole.size()) return a.Whole.size() < b.Whole.size() ? -1 : 1;
  if (const int c = a.Whole.compare(b.Whole); c != 0) return c < 0 ? -1 : 1;
  if (const int c = a.Fraction.compare(b.Fraction); c != 0) return c < 0 ? -1 : 1;
  return 0;
}

int Compare(const Decimal& a, const Decimal& b) {
  if (a.Negative != b.Negative) return a.Negative ? -1 : 1;
  const int magnitude = CompareMagnitude(a, b);
  return a.Negative ? -magnitude : magnitude;
}

bool Stands(int comparison, Relation relation) {
  switch (relation) {
    case Relation::AtMost: return comparison <= 0;
    case Relation::Above: return comparison > 0;
    case Relation::AtLeast: return comparison >= 0;
    case Relation::Below: return comparison < 0;
  }
  return false;
}

bool ValuesStand(double value, Relation relation, double limit) {
  switch (relation) {
    case Relation::AtMost: return value <= limit;
    case Relation::Above: return value > limit;
    case Relation::AtLeast: return value >= limit;
    case Relation::Below: return value < limit;
  }
  return false;
}

// printf's "%W.Df" of a finite value, a value that rounds to zero without
// its sign.
std::string Printed(double value, int width, int decimals) {
  char text[400];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  if (std::signbit(value)) {
    const std::optional<Decimal> d = ReadDecimal(text);
    if (d && !d->Negative) std::snprintf(text, sizeof text, "%*.*f", width, decimals, 0.0);
  }
  return text;
}

std::string Side(double value, NumberFormat format, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(std::max(format.Width, 1)), '*');
  return Printed(value, format.Width, decimals);
}

// True when `text` reads back as exactly `value`.
bool ShowsExactly(const std::string& text, double value) { return std::strtod(text.c_str(), nullptr) == value; }

}  // namespace

std::string_view RelationSign(Relation relation) {
  switch (relation) {
    case Relation::AtMost: return "≦";
    case Relation::Above: return ">";
    case Relation::AtLeast: return "≧";
    case Relation::Below: return "<";
  }
  return "";
}

std::string ColumnSign(Relation relation, SignBlank blank) {
  const std::string sign(RelationSign(relation));
  // ≦ and ≧ are full-width: two columns on the page, as the blank and >.
  if (relation == Relation::AtMost || relation == Relation::AtLeast) return sign;
  return blank == SignBlank::Before ? " " + sign : sign + " ";
}

bool RelationHoldsAsPrinted(std::string_view a, Relation relation, std::string_view b) {
  const std::optional<Decimal> x = ReadDecimal(a), y = ReadDecimal(b);
  return x && y && Stands(Compare(*x, *y), relation);
}

RelationNumbers PrintRelation(double value, NumberFormat valueFormat, Relation relation, double limit,
                              NumberFormat limitFormat) {
  int valueDecimals = valueFormat.Decimals, limitDecimals = limitFormat.Decimals;
  RelationNumbers printed{Side(value, valueFormat, valueDecimals), Side(limit, limitFormat, limitDecimals),
                          valueDecimals, limitDecimals, relation};
  if (!std::isfinite(value) || !std::isfinite(limit) || !ValuesStand(value, relation, limit) ||
      RelationHoldsAsPrinted(printed.Value, relation, printed.Limit))
    return printed;
  // A side printed exactly already says all it has to: the other is given
  // the decimals that tell them apart. Two sides printed inexactly get the
  // same decimals, with which printf's rounding keeps their order.
  const bool valueExact = ShowsExactly(printed.Value, value), limitExact = ShowsExactly(printed.Limit, limit);
  for (int n = std::max(valueDecimals, limitDecimals); n <= kMostRelationDecimals; ++n) {
    if (!valueExact) valueDecimals = std::max(valueDecimals, n);
    if (!limitExact) limitDecimals = std::max(limitDecimals, n);
    printed = {Printed(value, valueFormat.Width, valueDecimals), Printed(limit, limitFormat.Width, limitDecimals),
               valueDecimals, limitDecimals, relation};
    if (RelationHoldsAsPrinted(printed.Value, relation, printed.Limit)) return printed;
  }
  return printed;
}

}  // namespace dravik::section

#include "platform/basic_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace dravik::platform {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Characters of a text one after another, with blanks, tabs and line feeds
// left out wherever they stand.
class NumberChars {
 public:
  explicit NumberChars(std::string_view text) : text_(text) { SkipBlanks(); }

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void Next() {
    ++pos_;
    SkipBlanks();
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

int RadixDigit(char c, int radix) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
  return d < radix ? d : -1;
}

// &H and &O numbers are integers of the run time: 16-bit when the digits fit
// a 16-bit word, 32-bit otherwise, in both cases two's complement
// (&HFFFF is -1, &HFFFFFFFF is -1, &H10000 is 65536).
double ReadRadixNumber(NumberChars& in, int radix, int shortDigits) {
  std::uint64_t value = 0;
  int digits = 0;
  for (int d; (d = RadixDigit(in.Peek(), radix)) >= 0; in.Next()) {
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    ++digits;
    if (value > 0xFFFFFFFFull) return 0.0;  // more than 32 bits: not a number of the run time
  }
  if (digits == 0) return 0.0;
  if (digits <= shortDigits && value <= 0xFFFFu)
    return value >= 0x8000u ? static_cast<double>(value) - 65536.0 : static_cast<double>(value);
  return value >= 0x80000000ull ? static_cast<double>(value) - 4294967296.0
                                : static_cast<double>(value);
}

// Decimal digits of a value rounded to 15 significant digits: the value is
// 0.d0 d1 ... d14 times 10^(exponent + 1). Zero gives fifteen zeros and
// exponent 0.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};

SignificantDigits FifteenDigits(double magnitude) {
  char buffer[64];
  // printf's "%.14e" text, without its general formatter.
  *std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14).ptr = '\0';
  // "d.dddddddddddddde±xx": the C locale is never changed in these programs,
  // but the point is taken by position, so a different radix character would
  // not matter either.
  SignificantDigits out;
  out.digits.push_back(buffer[0]);
  out.digits.append(buffer + 2, 14);
  out.exponent = std::atoi(buffer + 17);
  return out;
}

// Adds one unit in the last place of a string of decimal digits; a carry out
// of the first digit puts a "1" in front.
void IncrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

template <class Int>
Result<Int> RoundToInteger(double value, const char* typeName) {
  if (!std::isfinite(value))
    return Fail(std::string("cannot convert a value that is not a finite number to ") + typeName);
  double whole = std::floor(value);
  const double fraction = value - whole;  // exact for every finite double
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<Int>::max())) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return Fail(std::string("overflow: ") + text + " does not fit " + typeName);
  }
  return static_cast<Int>(whole);
}

}  // namespace

double Val(std::string_view text) {
  NumberChars in(text);
  if (in.Peek() == '&') {
    in.Next();
    const char kind = in.Peek();
    if (kind == 'H' || kind == 'h') {
      in.Next();
      return ReadRadixNumber(in, 16, 4);
    }
    if (kind == 'O' || kind == 'o') {
      in.Next();
      return ReadRadixNumber(in, 8, 6);
    }
    return 0.0;
  }

  // The number is gathered in the one form std::from_chars reads (which never
  // looks at the locale): [-]digits[.digits][e[-]digits].
  std::string number;
  if (in.Peek() == '-' || in.Peek() == '+') {
    if (in.Peek() == '-') number.push_back('-');
    in.Next();
  }
  bool mantissaDigits = false;
  for (; IsDecimalDigit(in.Peek()); in.Next()) {
    number.push_back(in.Peek());
    mantissaDigits = true;
  }
  if (in.Peek() == '.') {
    number.push_back('.');
    in.Next();
    for (; IsDecimalDigit(in.Peek()); in.Next()) {
      number.push_back(in.Peek());
      mantissaDigits = true;
    }
  }
  if (!mantissaDigits) return 0.0;
  const char e = in.Peek();
  if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    in.Next();
    std::string exponent = "e";
    if (in.Peek() == '-' || in.Peek() == '+') {
      if (in.Peek() == '-') exponent.push_back('-');
      in.Next();
    }
    bool exponentDigits = false;
    for (; IsDecimalDigit(in.Peek()); in.Next()) {
      exponent.push_back(in.Peek());
      exponentDigits = true;
    }
    if (exponentDigits) number += exponent;
  }

  double value = 0.0;
  const char* first = number.data();
  const char* last = first + number.size();
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: an exponent that large in magnitude is
    // either an overflow (infinity, so that no caller takes it for a real
    // figure) or an underflow (zero).
    const auto ePos = number.find('e');
    const bool negativeExponent = ePos != std::string::npos && number[ePos + 1] == '-';
    if (negativeExponent) return 0.0;
    return number[0] == '-' ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
  }
  if (ec != std::errc() || end != last) return 0.0;
  return value == 0.0 ? 0.0 : value;  // no negative zero
}

Result<std::int16_t> CInt(double value) { return RoundToInteger<std::int16_t>(value, "a 16-bit integer"); }

Result<std::int32_t> CLng(double value) { return RoundToInteger<std::int32_t>(value, "a 32-bit integer"); }

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

std::string FormatNumber(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (pattern.empty()) return GeneralNumberText(value);

  // Split the pattern at its first point into the integer and the decimal
  // section; count the digit placeholders of each.
  const std::size_t point = pattern.find('.');
  const std::string_view intPart = pattern.substr(0, point);
  const std::string_view fracPart =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
  int intPlaceholders = 0;
  int minIntDigits = 0;  // places from the leftmost "0" to the point
  for (char c : intPart) {
    if (!isPlaceholder(c)) continue;
    ++intPlaceholders;
    if (c == '0' && minIntDigits == 0) minIntDigits = 1;
    else if (minIntDigits > 0) ++minIntDigits;
  }
  std::size_t decimals = 0;
  for (char c : fracPart)
    if (isPlaceholder(c)) ++decimals;

  // The value at 15 significant digits, split into integer and fraction
  // digits, then rounded in decimal to the pattern's places, halves away from
  // zero.
  const SignificantDigits sig = FifteenDigits(std::fabs(value));
  std::string intDigits;
  std::string fracDigits;
  if (sig.exponent >= 0) {
    const std::size_t intCount = static_cast<std::size_t>(sig.exponent) + 1;
    if (intCount >= sig.digits.size()) {
      intDigits = sig.digits + std::string(intCount - sig.digits.size(), '0');
    } else {
      intDigits = sig.digits.substr(0, intCount);
      fracDigits = sig.digits.substr(intCount);
    }
  } else {
    fracDigits = std::string(static_cast<std::size_t>(-sig.exponent - 1), '0') + sig.digits;
  }
  const bool roundUp = fracDigits.size() > decimals && fracDigits[decimals] >= '5';
  fracDigits.resize(decimals, '0');
  if (roundUp) {
    std::string all = intDigits + fracDigits;
    IncrementDigits(all);
    intDigits = all.substr(0, all.size() - decimals);
    fracDigits = all.substr(all.size() - decimals);
  }
  const std::size_t firstNonZero = intDigits.find_first_not_of('0');
  intDigits = firstNonZero == std::string::npos ? std::string() : intDigits.substr(firstNonZero);
  const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
  if (intDigits.size() < static_cast<std::size_t>(minIntDigits))
    intDigits.insert(0, static_cast<std::size_t>(minIntDigits) - intDigits.size(), '0');

  std::string out;
  if (value < 0 && !isZero) out.push_back('-');

  // Integer digits fill the placeholders from the right; digits beyond the
  // placeholders all go where the leftmost placeholder stands.
  const int digitCount = static_cast<int>(intDigits.size());
  int placeholder = 0;
  for (char c : intPart) {
    if (!isPlaceholder(c)) {
      out.push_back(c);
      continue;
    }
    const int index = digitCount - intPlaceholders + placeholder;
    if (placeholder == 0 && index > 0) out.append(intDigits, 0, static_cast<std::size_t>(index));
    if (index >= 0) out.push_back(intDigits[static_cast<std::size_t>(index)]);
    ++placeholder;
  }
  if (intPlaceholders == 0) out += intDigits;

  if (point != std::string_view::npos) {
    // A "#" after the point drops a trailing zero; a "0" keeps it.
    std::size_t keep = 0;  // decimal places printed
    std::size_t index = 0;
    for (char c : fracPart) {
      if (!isPlaceholder(c)) continue;
      if (c == '0' || fracDigits[index] != '0') keep = index + 1;
      ++index;
    }
    const bool hasZeroAfterPoint = fracPart.find('0') != std::string_view::npos;
    if (keep > 0 || hasZeroAfterPoint || decimals == 0) out.push_back('.');
    index = 0;
    for (char c : fracPart) {
      if (!isPlaceholder(c)) {
        out.push_back(c);
        continue;
      }
      if (index < keep) out.push_back(fracDigits[index]);
      ++index;
    }
  }
  return out;
}

std::string GeneralNumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0.0) return "0";

  SignificantDigits sig = FifteenDigits(std::fabs(value));
  sig.digits.erase(sig.digits.find_last_not_of('0') + 1);  // the first digit is never 0

  std::string out = value < 0 ? "-" : "";
  if (sig.exponent < -4 || sig.exponent >= 15) {
    out.push_back(sig.digits[0]);
    if (sig.digits.size() > 1) {
      out.push_back('.');
      out.append(sig.digits, 1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", sig.exponent < 0 ? '-' : '+',
                  std::abs(sig.exponent));
    return out + exponent;
  }
  if (sig.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-sig.exponent - 1), '0');
    return out + sig.digits;
  }
  const std::size_t intCount = static_cast<std::size_t>(sig.exponent) + 1;
  if (sig.digits.size() <= intCount) return out + sig.digits + std::string(intCount - sig.digits.size(), '0');
  return out + sig.digits.substr(0, intCount) + "." + sig.digits.substr(intCount);
}

}  // namespace dravik::platform

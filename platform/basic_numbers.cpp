#include "platform/basic_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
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

}  // namespace dravik::platform

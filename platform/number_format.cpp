#include "platform/basic_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace dravik::platform {
namespace {

// Decimal digits of a value rounded to 15 significant digits: the value is
// 0.d0 d1 ... d14 times 10^(exponent + 1). Zero gives fifteen zeros and
// exponent 0. A fixed array rather than a text: a single view formats
// numbers by the hundred.
struct SignificantDigits {
  static constexpr int kCount = 15;
  std::array<char, kCount> digits{};
  int exponent = 0;

  std::string_view Digits() const { return std::string_view(digits.data(), digits.size()); }
};

SignificantDigits FifteenDigits(double magnitude) {
  SignificantDigits out;
  if (magnitude == 0.0) {  // the commonest value (the sum of an empty row), without a conversion
    out.digits.fill('0');
    return out;
  }
  char buffer[64];
  // printf's "%.14e" text, without its general formatter.
  *std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14).ptr = '\0';
  // "d.dddddddddddddde±xx": the C locale is never changed in these programs,
  // but the point is taken by position, so a different radix character would
  // not matter either.
  out.digits[0] = buffer[0];
  std::copy(buffer + 2, buffer + 16, out.digits.begin() + 1);
  out.exponent = std::atoi(buffer + 17);
  return out;
}

}  // namespace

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
  int decimals = 0;
  for (char c : fracPart)
    if (isPlaceholder(c)) ++decimals;

  // The value at 15 significant digits, rounded in decimal to the pattern's
  // places, halves away from zero. The digits stay in a small array, behind
  // a spare "0" that takes a carry out of the first (9.9996 to "10.000"); no
  // text of them is built.
  const SignificantDigits sig = FifteenDigits(std::fabs(value));
  char digits[1 + SignificantDigits::kCount];
  digits[0] = '0';
  std::copy(sig.digits.begin(), sig.digits.end(), digits + 1);
  // The first digit of the fifteen the pattern's places leave out; digits
  // [0, kept] stay.
  const int dropped = sig.exponent + decimals + 1;
  const int kept = std::clamp(dropped, 0, SignificantDigits::kCount);
  if (dropped >= 0 && dropped < SignificantDigits::kCount && digits[1 + dropped] >= '5') {
    int i = dropped;  // the last digit kept
    while (digits[i] == '9') digits[i--] = '0';
    ++digits[i];
  }
  // The digit of the place 10^place, "0" outside those kept.
  const int top = sig.exponent + 1;  // the spare's place
  const auto digitAt = [&digits, top, kept](int place) {
    const int i = top - place;  // index into digits
    return i >= 0 && i <= kept ? digits[i] : '0';
  };
  // Integer digits without leading zeros, then as many zeros in front as the
  // pattern's least integer digits ask for.
  int intCount = std::max(top, 0) + 1;
  while (intCount > 0 && digitAt(intCount - 1) == '0') --intCount;
  bool isZero = intCount == 0;
  for (int place = -1; isZero && place >= -decimals; --place) isZero = digitAt(place) == '0';
  const int digitCount = std::max(intCount, minIntDigits);

  // The text is put together in place (on the heap only for a number or a
  // pattern far longer than any the programs use) and copied out once.
  char buffer[64];
  std::string heap;
  const std::size_t room = 2 + pattern.size() + static_cast<std::size_t>(digitCount);
  char* const start = room <= sizeof buffer ? buffer : (heap.resize(room), heap.data());
  char* out = start;
  if (value < 0 && !isZero) *out++ = '-';

  // Integer digits fill the placeholders from the right; digits beyond the
  // placeholders all go where the leftmost placeholder stands.
  int placeholder = 0;
  for (char c : intPart) {
    if (!isPlaceholder(c)) {
      *out++ = c;
      continue;
    }
    const int index = digitCount - intPlaceholders + placeholder;
    if (placeholder == 0)
      for (int i = 0; i < index; ++i) *out++ = digitAt(digitCount - 1 - i);
    if (index >= 0) *out++ = digitAt(digitCount - 1 - index);
    ++placeholder;
  }
  if (intPlaceholders == 0)
    for (int i = 0; i < digitCount; ++i) *out++ = digitAt(digitCount - 1 - i);

  if (point != std::string_view::npos) {
    // A "#" after the point drops a trailing zero; a "0" keeps it.
    int keep = 0;  // decimal places printed
    int index = 0;
    for (char c : fracPart) {
      if (!isPlaceholder(c)) continue;
      if (c == '0' || digitAt(-1 - index) != '0') keep = index + 1;
      ++index;
    }
    const bool hasZeroAfterPoint = fracPart.find('0') != std::string_view::npos;
    if (keep > 0 || hasZeroAfterPoint || decimals == 0) *out++ = '.';
    index = 0;
    for (char c : fracPart) {
      if (!isPlaceholder(c)) {
        *out++ = c;
        continue;
      }
      if (index < keep) *out++ = digitAt(-1 - index);
      ++index;
    }
  }
  return std::string(start, out);
}

std::string GeneralNumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0.0) return "0";

  const SignificantDigits sig = FifteenDigits(std::fabs(value));
  std::string_view digits = sig.Digits();
  digits = digits.substr(0, digits.find_last_not_of('0') + 1);  // the first digit is never 0

  std::string out = value < 0 ? "-" : "";
  if (sig.exponent < -4 || sig.exponent >= 15) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", sig.exponent < 0 ? '-' : '+',
                  std::abs(sig.exponent));
    return out + exponent;
  }
  if (sig.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-sig.exponent - 1), '0');
    return out.append(digits);
  }
  const std::size_t intCount = static_cast<std::size_t>(sig.exponent) + 1;
  if (digits.size() <= intCount) return out.append(digits).append(intCount - digits.size(), '0');
  return out.append(digits.substr(0, intCount)).append(".").append(digits.substr(intCount));
}

}  // namespace dravik::platform

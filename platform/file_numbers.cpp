#include "platform/file_numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace dravik::platform {

bool IsFileNumber(double value) { return std::isfinite(value) && std::fabs(value) < kLargestFileNumber; }

std::optional<double> FirstUnwritableNumber(const char* format, va_list args) {
  auto digits = [](const char*& p) {
    while (*p >= '0' && *p <= '9') ++p;
  };
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
    if (*p == '*') {
      (void)va_arg(args, int);
      ++p;
    } else {
      digits(p);
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        (void)va_arg(args, int);
        ++p;
      } else {
        digits(p);
      }
    }
    int longs = 0;
    bool longDouble = false;
    bool sizeType = false;
    for (;; ++p) {
      if (*p == 'l') {
        ++longs;
      } else if (*p == 'h') {
        // short and char arguments arrive as int
      } else if (*p == 'L') {
        longDouble = true;
      } else if (*p == 'z' || *p == 'j' || *p == 't') {
        sizeType = true;
      } else {
        break;
      }
    }
    switch (*p) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
        if (sizeType) {
          (void)va_arg(args, std::size_t);
        } else if (longs >= 2) {
          (void)va_arg(args, long long);
        } else if (longs == 1) {
          (void)va_arg(args, long);
        } else {
          (void)va_arg(args, int);
        }
        break;
      case 's': case 'p':
        (void)va_arg(args, const void*);
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
        const double v = longDouble ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
        if (!IsFileNumber(v)) return v;
        break;
      }
      default:
        return std::nullopt;  // nothing further can be told apart
    }
  }
  return std::nullopt;
}

std::string UnwritableNumberText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

namespace {

bool IsFieldBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsFieldDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimmedField(std::string_view text) {
  while (!text.empty() && IsFieldBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsFieldBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Sign, digits with at most one point, optional exponent, and nothing after.
bool IsOneDecimalNumber(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && IsFieldDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsFieldDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponent = 0;
    while (at < text.size() && IsFieldDigit(text[at])) ++at, ++exponent;
    if (exponent == 0) return false;
  }
  return at == text.size();
}

// The value of a text IsOneDecimalNumber takes; nothing when it is beyond
// the range of a double. from_chars never looks at the locale.
std::optional<double> DecimalValue(std::string_view text) {
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too small for a double is 0 written at length; too large is no file number.
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-') return 0.0;
    return std::nullopt;
  }
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "-0.000" keeps its sign, as the C library reads it: the check files
  // carry it through to their copies unchanged.
  return negative ? -value : value;
}

}  // namespace

std::optional<double> ReadFileNumber(std::string_view text) {
  const std::string_view number = TrimmedField(text);
  if (!IsOneDecimalNumber(number)) return std::nullopt;
  const std::optional<double> value = DecimalValue(number);
  if (!value || !IsFileNumber(*value)) return std::nullopt;
  return value;
}

bool IsNoRootItem(std::string_view text) { return TrimmedField(text) == kNoRootItem; }

bool HasOneNumberForm(std::string_view text) { return IsOneDecimalNumber(TrimmedField(text)); }

std::optional<int> ReadFileInteger(std::string_view text) {
  const std::optional<double> value = ReadFileNumber(text);
  if (!value || *value != std::trunc(*value) || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

std::string WhyNotFileNumber(std::string_view text, bool integer) {
  const std::string_view number = TrimmedField(text);
  const std::string shown = "\"" + std::string(number) + "\"";
  if (number.empty()) return "the field is empty where a number belongs";
  if (!IsOneDecimalNumber(number)) return shown + " is not one number";
  if (!ReadFileNumber(number)) return shown + " is not a finite number of the size these files hold";
  if (integer && !ReadFileInteger(number)) return shown + " is not a whole number";
  return shown + " is a number";
}

}  // namespace dravik::platform

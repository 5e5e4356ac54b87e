#include "platform/file_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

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

}  // namespace dravik::platform

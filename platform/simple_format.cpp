#include "platform/simple_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/file_numbers.h"

namespace dravik::platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of a width or precision; false beyond what the buffer below takes.
bool ReadCount(const char*& p, int& count) {
  count = 0;
  while (IsDigit(*p)) {
    count = count * 10 + (*p++ - '0');
    if (count > 60) return false;
  }
  return true;
}

// printf's "%<width>.<precision>f" ("%-..." with `left`) of `value` written
// at `at`, returning its end, for the values a report holds (below 1e9, at
// most nine decimals), or nullptr for any other, which std::to_chars then
// writes; with `unsignedZero` a value that rounds to zero has no sign. The
// report writes tens of millions of such numbers and to_chars' general
// method cost most of their time. The text is exact as printf's is: with
// the double as m * 2^e, m * 10^precision fits in 128 bits, and its quotient
// by 2^-e rounded by the exact remainder, a remainder of exactly half to the
// even quotient.
char* SmallFixed(char* at, double value, int precision, int width, bool left, bool unsignedZero) {
  constexpr std::uint64_t kPowers[] = {1,         10,         100,         1000,         10000,
                                       100000,    1000000,    10000000,    100000000,    1000000000};
  if (precision < 0 || precision > 9 || !(std::fabs(value) < 1e9)) return nullptr;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  const std::uint64_t power = kPowers[precision];
  std::uint64_t q = 0;  // value * 10^precision rounded, below 1e18
  if (e >= 0) {
    q = (m << e) * power;  // an integer below 1e9
  } else if (e > -120) {
    __extension__ typedef unsigned __int128 Wide;
    const Wide n = static_cast<Wide>(m) * power;  // below 2^83
    const int shift = -e;
    const Wide quotient = n >> shift, remainder = n - (quotient << shift), half = static_cast<Wide>(1) << (shift - 1);
    q = static_cast<std::uint64_t>(quotient);
    // Without a branch: the remainder of a value of the report is above or
    // below the half at random.
    q += static_cast<std::uint64_t>((remainder > half) | ((remainder == half) & ((q & 1) != 0)));
  }  // else below 2^-67: zero at any precision
  // The text written from its last digit back, its length known first:
  // copies of a few bytes through the C library cost more than the digits.
  constexpr std::uint64_t kTens[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};
  // The digits of q (0 has one): floor(log10 q) + 1, where the bit width
  // times log10 2 gives the logarithm or one more.
  const int log = static_cast<int>((std::bit_width(q) * 1233) >> 12);
  const int digits = q == 0 ? 1 : log - (q < kTens[log] ? 1 : 0) + 1;
  const int whole = std::max(digits - precision, 1);
  const bool negative = std::signbit(value) && !(unsignedZero && q == 0);
  const int length = (negative ? 1 : 0) + whole + (precision > 0 ? precision + 1 : 0);
  const int pad = std::max(width - length, 0);
  if (!left)
    for (int k = 0; k < pad; ++k) *at++ = ' ';
  char* p = at + length;
  char* const end = p;
  // `count` digits of q, from the last back, two at a time where it can:
  // half the divisions, each of which waits for the one before.
  auto digitsBack = [&](int count) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (; count >= 2; count -= 2) {
      const std::uint64_t pair = q % 100;
      q /= 100;
      p -= 2;
      std::memcpy(p, kPairs + 2 * pair, 2);
    }
    if (count == 1) {
      *--p = static_cast<char>('0' + q % 10);
      q /= 10;
    }
  };
  digitsBack(precision);
  if (precision > 0) *--p = '.';
  digitsBack(whole);
  if (negative) *--p = '-';
  at = end;
  if (left)
    for (int k = 0; k < pad; ++k) *at++ = ' ';
  return at;
}

}  // namespace

namespace {

// Room for a number and its padding: a double as wide as 1e308 with 60
// decimals, and a width of up to 60.
constexpr std::size_t kNumberRoom = 400 + 60;

// The text of one format, gathered in a buffer of the thread's own and
// appended to the string in one step (or when the buffer fills); numbers are
// written into it in place. A line of a table is some twenty pieces, and
// appending each to the string cost more than formatting them. (On the stack,
// the buffer would cost the sanitizer build a poisoning of its shadow at
// every call; nothing formats while a format is being gathered.)
class GatheredText {
 public:
  GatheredText(std::string& out, std::size_t* crlfLineEnds) : out_(out), lineEnds_(crlfLineEnds) {}
  GatheredText(const GatheredText&) = delete;
  GatheredText& operator=(const GatheredText&) = delete;
  ~GatheredText() { Flush(); }

  void Put(const char* text, std::size_t n) {
    if (lineEnds_) {
      // Byte by byte, a line end taking two.
      for (std::size_t i = 0; i < n; ++i) {
        if (kSize - used_ < 2) Flush();
        if (text[i] == '\n') {
          buffer_[used_++] = '\r';
          ++*lineEnds_;
        }
        buffer_[used_++] = text[i];
      }
      return;
    }
    if (n > kSize - used_) {
      Flush();
      if (n > kSize) {
        out_.append(text, n);
        return;
      }
    }
    // The pieces between conversions are a comma or a line end: copied
    // here rather than through a call.
    for (std::size_t i = 0; i < n; ++i) buffer_[used_ + i] = text[i];
    used_ += n;
  }
  void Pad(std::size_t n) {
    while (n > 0) {
      if (used_ == kSize) Flush();
      const std::size_t k = std::min(n, kSize - used_);
      std::memset(buffer_ + used_, ' ', k);
      used_ += k;
      n -= k;
    }
  }
  // kNumberRoom bytes at the end of the text, for Took to keep a part of.
  char* Room() {
    if (kNumberRoom > kSize - used_) Flush();
    return buffer_ + used_;
  }
  void Took(std::size_t n) { used_ += n; }

 private:
  void Flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }

  static constexpr std::size_t kSize = 1024;
  std::string& out_;
  std::size_t* const lineEnds_;
  char* const buffer_ = [] {
    thread_local char buffer[kSize];
    return buffer;
  }();
  std::size_t used_ = 0;
};

}  // namespace

bool AppendSimpleFormat(std::string& out, const char* format, va_list args, const RealRules& rules,
                        std::size_t* crlfLineEnds) {
  GatheredText gathered(out, crlfLineEnds);
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      // The text up to the next conversion, taken at once.
      const char* next = p + 1;
      while (*next != '\0' && *next != '%') ++next;
      gathered.Put(p, static_cast<std::size_t>(next - p));
      p = next - 1;
      continue;
    }
    ++p;
    if (*p == '%') {
      gathered.Put("%", 1);
      continue;
    }
    const bool left = *p == '-';
    if (left) ++p;
    // Other flags ('0', '+', ' ', '#', a second '-') and '*' are left to
    // the C library.
    if (*p == '0' || *p == '+' || *p == ' ' || *p == '#' || *p == '-' || *p == '*') return false;
    int width = 0;
    if (!ReadCount(p, width)) return false;
    int precision = -1;
    if (*p == '.') {
      ++p;
      if (!ReadCount(p, precision)) return false;
    }
    if (*p == 's') {
      if (precision >= 0) return false;
      const char* text = va_arg(args, const char*);
      if (text == nullptr) return false;
      const std::size_t length = std::char_traits<char>::length(text);
      const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
      if (!left) gathered.Pad(pad);
      gathered.Put(text, length);
      if (left) gathered.Pad(pad);
      continue;
    }
    char* const at = gathered.Room();
    char* const room = at + kNumberRoom - 60;
    std::size_t length = 0;
    switch (*p) {
      case 'd': {
        if (precision >= 0) return false;
        length = static_cast<std::size_t>(std::to_chars(at, room, va_arg(args, int)).ptr - at);
        break;
      }
      case 'f': {
        const double value = va_arg(args, double);
        if (rules.firstUnwritable && !*rules.firstUnwritable && !IsFileNumber(value)) *rules.firstUnwritable = value;
        const int decimals = precision < 0 ? 6 : precision;
        if (char* end = SmallFixed(at, value, decimals, width, left, rules.unsignedZeros)) {
          gathered.Took(static_cast<std::size_t>(end - at));
          continue;
        }
        const auto result = std::to_chars(at, room, value, std::chars_format::fixed, decimals);
        if (result.ec != std::errc()) return false;
        length = static_cast<std::size_t>(result.ptr - at);
        if (rules.unsignedZeros && at[0] == '-' &&
            std::string_view(at + 1, length - 1).find_first_not_of("0.") == std::string_view::npos) {
          --length;
          std::memmove(at, at + 1, length);
        }
        break;
      }
      default:
        return false;
    }
    const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (pad > 0) {
      if (left) {
        std::memset(at + length, ' ', pad);
      } else {
        std::memmove(at + pad, at, length);
        std::memset(at, ' ', pad);
      }
    }
    gathered.Took(length + pad);
  }
  return true;
}

char* WriteFileNumber(char* at, double value, int decimals) {
  if (!IsFileNumber(value) || decimals < 0 || decimals > 9) return nullptr;
  if (char* end = SmallFixed(at, value, decimals, 0, false, false)) return end;
  return std::to_chars(at, at + kFileNumberRoom, value, std::chars_format::fixed, decimals).ptr;
}

bool AppendFormat(std::string& out, const char* format, va_list args) {
  const std::size_t start = out.size();
  va_list simple;
  va_copy(simple, args);
  const bool done = AppendSimpleFormat(out, format, simple);
  va_end(simple);
  if (done) return true;
  out.resize(start);
  char small[512];
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, again);
  va_end(again);
  if (n < 0) return false;
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
    return true;
  }
  out.resize(start + static_cast<std::size_t>(n) + 1);
  va_copy(again, args);
  std::vsnprintf(out.data() + start, static_cast<std::size_t>(n) + 1, format, again);
  va_end(again);
  out.resize(start + static_cast<std::size_t>(n));
  return true;
}

}  // namespace dravik::platform

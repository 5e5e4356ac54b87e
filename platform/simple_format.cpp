#include "platform/simple_format.h"

#include <algorithm>
#include <charconv>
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
        const auto result = std::to_chars(at, room, value, std::chars_format::fixed, precision < 0 ? 6 : precision);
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

#include "kelvane/common/str_tool.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/basic_numbers.h"

namespace dravik::kelvane {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0u) != 0x80u) ++count;
  return count;
}

}  // namespace

Result<std::string> FormatRight(double value, std::string_view pattern, int width) {
  if (!std::isfinite(value))
    return Fail("a value that is not a finite number cannot be written in a number field");
  std::string text = platform::FormatNumber(value, pattern);
  const std::size_t length = CharacterCount(text);
  if (width < 0 || length > static_cast<std::size_t>(width)) {
    char message[160];
    std::snprintf(message, sizeof message, "\"%s\" is wider than its field of %d characters",
                  text.c_str(), width);
    return Fail(message);
  }
  return std::string(static_cast<std::size_t>(width) - length, ' ') + text;
}

}  // namespace dravik::kelvane

/*
 * Converts UTF-8 literals to CP932 and shortens CP932 text on whole characters, walking from the
 * start because a trail byte can look like a single-byte character.
 */
#include "common/cp932_text.h"

#include "platform/cp932.h"

namespace dravik::batch {

std::string Sj(std::string_view utf8) { return platform::Utf8ToCp932(utf8).value_or(std::string()); }

void CutCp932(std::string& text, std::size_t maxBytes) {
  const std::size_t lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos) text.resize(lineEnd);
  if (text.size() <= maxBytes) return;
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = platform::IsCp932LeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    // Widths 2, 1, 2 with a limit of 4 stop at 3, leaving the last character out whole.
    if (end + width > maxBytes) break;
    end += width;
  }
  text.resize(end);
}

}  // namespace dravik::batch

/*
 * Reads lines of CP932 text into fields limited in bytes, cutting between characters so that a
 * double-byte one is not split.
 */
#include "sandrix/text_fields.h"

#include "platform/cp932.h"

namespace dravik::sandrix {

void CutCp932(std::string& text, std::size_t maxBytes) {
  const std::size_t lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos) text.resize(lineEnd);
  if (text.size() <= maxBytes) return;
  std::size_t end = 0;
  // With a limit of 5, three double-byte characters keep 4 bytes, as the third would end at 6.
  while (end < text.size()) {
    const std::size_t width =
        platform::IsCp932LeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > maxBytes) break;
    end += width;
  }
  text.resize(end);
}

bool ReadTextLine(platform::TextInFile& in, std::string& text, std::size_t maxBytes) {
  text.clear();
  if (!in.ReadLine(text)) {
    text.clear();
    return false;
  }
  CutCp932(text, maxBytes);
  return true;
}

}  // namespace dravik::sandrix

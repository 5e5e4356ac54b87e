#include "sandrix/input/text_fields.h"

#include "platform/cp932.h"

namespace dravik::sandrix {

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

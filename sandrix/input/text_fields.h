#pragma once
// Texts that the builder keeps as CP932 bytes (titles, captions, names) and
// the reading of a text line of its input files.

#include <cstddef>
#include <string>

#include "common/cp932_text.h"
#include "platform/text_file.h"

namespace dravik::sandrix {

using batch::CutCp932;

// The next line of the file as it stands, whatever its first character (a
// title or a vehicle name may begin with "$"), cut by CutCp932. Returns false
// at the end of the file and leaves `text` empty.
bool ReadTextLine(platform::TextInFile& in, std::string& text, std::size_t maxBytes);

}  // namespace dravik::sandrix

#pragma once
// Texts of the batch programs, which keep CP932 bytes: the program's own
// literals (UTF-8 in the source) as CP932, and cuts of texts to a byte
// length that never split a double-byte character.

#include <cstddef>
#include <string>
#include <string_view>

namespace dravik::batch {

// CP932 bytes of a literal of the program (UTF-8 in the source). Widths of
// printf conversions count these bytes: "しない" is 6 bytes. Every literal
// is CP932 text, so the conversion never fails for one; anything else gives
// the empty text.
std::string Sj(std::string_view utf8);

// Cuts `text` at its first line end and to at most `maxBytes` bytes, never
// between the two bytes of a double-byte character.
void CutCp932(std::string& text, std::size_t maxBytes);

}  // namespace dravik::batch

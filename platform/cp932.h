#pragma once
// Conversion between the system's file encoding (Windows code page 932) and
// the UTF-8 that the desktop program holds in memory.

#include <optional>
#include <string>
#include <string_view>

namespace dravik::platform {

// Windows' own mapping: "～" is 0x8160, "－" 0x817C, "―" 0x815C, and so on.
// Returns nothing when the bytes are not valid CP932.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

// Returns nothing when the text holds a character CP932 cannot represent or
// is not valid UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The same conversions appended to `out`, for whole files built or split in
// one buffer. False, with `out` as it was, where the above return nothing.
bool AppendCp932AsUtf8(std::string& out, std::string_view cp932);
bool AppendUtf8AsCp932(std::string& out, std::string_view utf8);

// True when the bytes are valid UTF-8 (text another program wrote may be
// either encoding).
bool IsUtf8(std::string_view bytes);

// Number of characters of a CP932 byte string (a lead byte and its trail
// byte are one character).
std::size_t Cp932CharCount(std::string_view cp932);

// True when the byte at `index` is the lead byte of a double-byte character.
bool IsCp932LeadByte(unsigned char byte);

}  // namespace dravik::platform

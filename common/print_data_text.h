#pragma once
// The text of print data: CP932 bytes in which a byte is one column of the
// page and a double-byte character two, with the inline markup "$S"
// (smaller, lowered), "$U" (smaller, raised) and "$Z" (back to normal) that
// takes no column, and the numbered fields "$nn^^^" of the templates.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dravik::printdata {

enum class Script { Normal, Sub, Super };

// One character as it is drawn: its UTF-8 text and its width in columns
// (1 for a single-byte character, 2 for a double-byte one).
struct Glyph {
  std::string utf8;
  int columns = 1;
  Script script = Script::Normal;
};

// The values of one placement's fields by number; a field written twice
// keeps the value written last.
using FieldValues = std::map<int, std::string>;

// Columns a text takes on the page: its bytes without the markup markers.
int VisibleColumns(std::string_view cp932);

// The same without the trailing blanks, which draw nothing.
int InkColumns(std::string_view cp932);

// Replaces every field "$nn" and the carets "^" that follow it by its value,
// left-aligned and padded with blanks to the field's width; a longer value
// pushes the rest of the line to the right. A field without a value is
// blank.
std::string FillFields(std::string_view cp932, const FieldValues& values);

// The numbers of the fields of a template text, in their order.
std::vector<int> FieldNumbers(std::string_view cp932);

// The glyphs of a text with its markup applied. Bytes that are not CP932
// become "?" of their width and set `valid` false.
std::vector<Glyph> Glyphs(std::string_view cp932, bool* valid = nullptr);

// True when the bytes are CP932 text.
bool IsCp932Text(std::string_view bytes);

// A CP932 text as UTF-8, with "?" for bytes that are not CP932.
std::string ToUtf8(std::string_view cp932);

}  // namespace dravik::printdata

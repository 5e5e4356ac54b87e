/*
 * Walks CP932 print text from left to right to measure it, fill its template fields and split it
 * into drawable glyphs. The loops advance by marker, by field or by whole character, so a
 * double-byte character stays in one piece. Widths are counted on the CP932 bytes, so fields have
 * to be filled before the text goes to Glyphs or ToUtf8, which give UTF-8.
 */
#include "common/print_data_text.h"

#include "platform/cp932.h"

namespace dravik::printdata {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsMarker(std::string_view text, std::size_t k) {
  return text[k] == '$' && k + 1 < text.size() &&
         (text[k + 1] == 'S' || text[k + 1] == 'U' || text[k + 1] == 'Z');
}

// Bytes of the character that starts at `k`: 2 for a lead byte with a trail
// byte after it, else 1.
std::size_t CharBytes(std::string_view text, std::size_t k) {
  return platform::IsCp932LeadByte(static_cast<unsigned char>(text[k])) && k + 1 < text.size() ? 2 : 1;
}

// Both digits must be there: "$07" is a field, while "$7^" is copied and counted as plain text.
bool IsField(std::string_view text, std::size_t k) {
  return text[k] == '$' && k + 2 < text.size() && IsDigit(text[k + 1]) && IsDigit(text[k + 2]);
}

// The UTF-8 characters of a text, one per code point.
std::vector<std::string> CodePoints(const std::string& utf8) {
  std::vector<std::string> points;
  for (std::size_t k = 0; k < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[k]);
    // The first byte alone gives the length, 0xE3 for instance 3, so the input has to be
    // well-formed UTF-8.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    points.push_back(utf8.substr(k, n));
    k += n;
  }
  return points;
}

}  // namespace

int VisibleColumns(std::string_view text) {
  int columns = 0;
  for (std::size_t k = 0; k < text.size();) {
    if (IsMarker(text, k)) {
      k += 2;
      continue;
    }
    const std::size_t n = CharBytes(text, k);
    columns += static_cast<int>(n);
    k += n;
  }
  return columns;
}

int InkColumns(std::string_view text) {
  // Dropping single bytes cannot split a valid double-byte character, as a CP932 trail byte is
  // never 0x20.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return VisibleColumns(text.substr(0, end));
}

std::string FillFields(std::string_view text, const FieldValues& values) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t k = 0; k < text.size();) {
    if (IsField(text, k)) {
      const int number = (text[k + 1] - '0') * 10 + (text[k + 2] - '0');
      std::size_t end = k + 3;
      while (end < text.size() && text[end] == '^') ++end;
      const int width = static_cast<int>(end - k);
      const auto value = values.find(number);
      int used = 0;
      if (value != values.end()) {
        out += value->second;
        // Markup in the value takes no width: in "$07^^", 5 columns wide, the value "a$S1" uses 2
        // and gets 3 blanks.
        used = VisibleColumns(value->second);
      }
      // Without the test a value wider than its field would give a negative count, which turns
      // into a huge unsigned one.
      if (used < width) out.append(static_cast<std::size_t>(width - used), ' ');
      k = end;
      continue;
    }
    const std::size_t n = CharBytes(text, k);
    out.append(text.substr(k, n));
    k += n;
  }
  return out;
}

std::vector<int> FieldNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (std::size_t k = 0; k < text.size();) {
    if (IsField(text, k)) {
      numbers.push_back((text[k + 1] - '0') * 10 + (text[k + 2] - '0'));
      // The carets need no skipping here, since they pass as ordinary characters.
      k += 3;
      continue;
    }
    k += CharBytes(text, k);
  }
  return numbers;
}

std::vector<Glyph> Glyphs(std::string_view text, bool* valid) {
  // The characters with their script, still in CP932.
  std::vector<Glyph> glyphs;
  std::string plain;
  Script script = Script::Normal;
  for (std::size_t k = 0; k < text.size();) {
    if (IsMarker(text, k)) {
      script = text[k + 1] == 'S' ? Script::Sub : text[k + 1] == 'U' ? Script::Super : Script::Normal;
      k += 2;
      continue;
    }
    const std::size_t n = CharBytes(text, k);
    glyphs.push_back({std::string(text.substr(k, n)), static_cast<int>(n), script});
    plain.append(text.substr(k, n));
    k += n;
  }
  if (valid) *valid = true;
  // One conversion for the whole text; CP932 maps character for character.
  if (const auto utf8 = platform::Cp932ToUtf8(plain)) {
    std::vector<std::string> points = CodePoints(*utf8);
    // Glyphs and code points are paired by index, so unequal counts would put characters on the
    // wrong columns and script; the loop below then converts one by one.
    if (points.size() == glyphs.size()) {
      for (std::size_t k = 0; k < glyphs.size(); ++k) glyphs[k].utf8 = std::move(points[k]);
      return glyphs;
    }
  }
  for (Glyph& glyph : glyphs) {
    const auto utf8 = platform::Cp932ToUtf8(glyph.utf8);
    if (utf8 && CodePoints(*utf8).size() == 1) {
      glyph.utf8 = *utf8;
    } else {
      glyph.utf8 = std::string(static_cast<std::size_t>(glyph.columns), '?');
      if (valid) *valid = false;
    }
  }
  return glyphs;
}

bool IsCp932Text(std::string_view bytes) { return platform::Cp932ToUtf8(bytes).has_value(); }

std::string ToUtf8(std::string_view cp932) {
  std::string out;
  for (const Glyph& glyph : Glyphs(cp932)) out += glyph.utf8;
  return out;
}

}  // namespace dravik::printdata

#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dravik::platform {
namespace {

// One conversion descriptor per direction and thread, opened on first use
// and kept: opening one costs far more than converting a line.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return cd_; }

 private:
  iconv_t cd_;
};

// Appends the conversion of `in` to `out`; false (and `out` as it was) when
// the text cannot be converted.
bool AppendConverted(const Converter& converter, std::string& out, std::string_view in) {
  if (!converter.Usable()) return false;
  iconv_t cd = converter.Handle();
  // Back to the initial state, whatever a failed conversion before left.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  const std::size_t start = out.size();
  out.resize(start + in.size() * 4 + 16);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data() + start;
  std::size_t outLeft = out.size() - start;
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) {
        std::size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        outPtr = out.data() + used;
        outLeft = out.size() - used;
        continue;
      }
      ok = false;
      break;
    }
  }
  if (ok && iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) ok = false;
  out.resize(ok ? out.size() - outLeft : start);
  return ok;
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// One character of a text: where it ends and the number it is kept under.
struct Unit {
  std::size_t length = 0;  // 0: not one the table keeps
  std::uint32_t key = 0;
};

// A well-formed UTF-8 character of the Basic Multilingual Plane, not ASCII,
// under its code point. Anything else (broken, overlong, a surrogate, beyond
// the plane, which CP932 has none of) is left to iconv on the whole text.
Unit Utf8UnitAt(std::string_view text, std::size_t i) {
  auto continuation = [&](std::size_t k) {
    return k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80;
  };
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead >= 0xC2 && lead <= 0xDF && continuation(i + 1))
    return {2, ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu)};
  if (lead >= 0xE0 && lead <= 0xEF && continuation(i + 1) && continuation(i + 2)) {
    const std::uint32_t code = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                               (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
    if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) return {3, code};
  }
  return {};
}

// A CP932 character that is not ASCII: a lead byte with a byte that can
// follow it, under the two bytes as one number, or any other single byte
// under itself. A lead byte at the end of the text is left to iconv.
Unit Cp932UnitAt(std::string_view text, std::size_t i) {
  const unsigned char first = static_cast<unsigned char>(text[i]);
  if (!IsCp932LeadByte(first)) return {1, first};
  if (i + 1 >= text.size()) return {};
  const unsigned char second = static_cast<unsigned char>(text[i + 1]);
  if ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC))
    return {2, (static_cast<std::uint32_t>(first) << 8) | second};
  return {};
}

// Length of the run of ASCII bytes at the start of `text`, taken eight bytes
// at a time: the files are mostly digits and blanks.
std::size_t AsciiRunLength(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + i, 8);
    if (eight & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

// The desktop program converts every line of the files it writes and reads,
// tens of thousands of lines a calculation, nearly all of them with the same
// few dozen characters. Each character's other form is asked of iconv once
// per thread and kept; a text with anything the table does not keep goes
// through iconv whole. Neither encoding carries state from one character to
// the next, so a character that iconv converts on its own is converted the
// same within any text: the result is iconv's, byte for byte.
//
// A character's other form has at most kBytesPerByte bytes for each of its
// own (CP932 is never longer than UTF-8; UTF-8 is at most three times
// CP932), so the room for a text is known before it is converted.
template <Unit (*UnitAt)(std::string_view, std::size_t), std::size_t kBytesPerByte>
class CharacterTable {
 public:
  CharacterTable(const char* to, const char* from) : converter_(to, from), forms_(0x10000) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
    std::string converted;
    asciiKept_ = AppendConverted(converter_, converted, ascii) && converted == ascii;
  }

  bool Append(std::string& out, std::string_view in) {
    std::size_t i = AsciiRunLength(in);
    out.append(in.data(), i);
    if (i == in.size()) return true;
    const std::size_t start = out.size() - i;
    if (asciiKept_) {
      // Room for the longest result, taken but not filled: a whole file's
      // text is only ever written once, where the characters go.
      out.reserve(out.size() + (in.size() - i) * kBytesPerByte);
      // From a character that is not ASCII to the end of its line, once
      // converted, is kept whole: the lines of a file that hold such
      // characters mostly end in one of a few dozen labels ("$粘着力基準高 ,
      // 壁面摩擦角"), tens of thousands of times in the control file of a
      // large pier. A line end is a single byte in both encodings and never
      // part of another character.
      bool whole = true;
      while (i < in.size() && whole) {
        const std::size_t lineEnd = std::min(in.find('\n', i), in.size());
        const std::string_view rest = in.substr(i, lineEnd - i);
        const bool keep = rest.size() <= kLongestKeptRest;
        if (const auto kept = keep ? rests_.find(rest) : rests_.end(); kept != rests_.end()) {
          out += kept->second;
          i = lineEnd;
        } else {
          const std::size_t from = out.size();
          while (i < lineEnd) {
            const Unit unit = UnitAt(in, i);
            const Form* form = unit.length == 0 ? nullptr : FormOf(unit.key, {in.data() + i, unit.length});
            if (!form) break;
            out.append(form->bytes, form->length);
            i += unit.length;
            const std::size_t run = AsciiRunLength({in.data() + i, lineEnd - i});
            out.append(in.data() + i, run);
            i += run;
          }
          whole = i == lineEnd;
          if (whole && keep && rests_.size() < kMostKeptRests) rests_.emplace(rest, out.substr(from));
        }
        const std::size_t run = AsciiRunLength({in.data() + i, in.size() - i});
        out.append(in.data() + i, run);
        i += run;
      }
      if (i == in.size()) return true;
      // What the table converted ends at a character boundary, and neither
      // encoding carries state across one: iconv takes the text from there.
      if (AppendConverted(converter_, out, in.substr(i))) return true;
      out.resize(start);
      return false;
    }
    out.resize(start);
    return AppendConverted(converter_, out, in);
  }

 private:
  static constexpr std::size_t kLongestForm = 3;

  // One character's other form; length 0 while not asked yet, or when it
  // has none the table keeps (`none`).
  struct Form {
    std::uint8_t length = 0;
    bool none = false;
    char bytes[kLongestForm] = {};
  };

  // Nothing when iconv gives no form, or one longer than the room allows;
  // that too is kept, so that a damaged text asks iconv once per character.
  const Form* FormOf(std::uint32_t key, std::string_view unit) {
    Form& form = forms_[key];
    if (form.length != 0) return &form;
    if (form.none) return nullptr;
    std::string converted;
    if (!AppendConverted(converter_, converted, unit) || converted.empty() ||
        converted.size() > std::min(kLongestForm, unit.size() * kBytesPerByte)) {
      form.none = true;
      return nullptr;
    }
    form.length = static_cast<std::uint8_t>(converted.size());
    std::memcpy(form.bytes, converted.data(), converted.size());
    return &form;
  }

  // A line's rest longer than this, or past this many, is converted
  // character by character each time.
  static constexpr std::size_t kLongestKeptRest = 256;
  static constexpr std::size_t kMostKeptRests = 1024;

  struct RestHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  Converter converter_;
  std::vector<Form> forms_;  // by key
  // A line's rest from its first character that is not ASCII, and its other form.
  std::unordered_map<std::string, std::string, RestHash, std::equal_to<>> rests_;
  bool asciiKept_ = false;
};

using ToUtf8Table = CharacterTable<Cp932UnitAt, 3>;
using ToCp932Table = CharacterTable<Utf8UnitAt, 1>;

ToUtf8Table& Cp932ToUtf8Table() {
  thread_local ToUtf8Table table("UTF-8", "CP932");
  return table;
}

ToCp932Table& Utf8ToCp932Table() {
  thread_local ToCp932Table table("CP932", "UTF-8");
  return table;
}

}  // namespace

bool AppendCp932AsUtf8(std::string& out, std::string_view cp932) { return Cp932ToUtf8Table().Append(out, cp932); }

bool AppendUtf8AsCp932(std::string& out, std::string_view utf8) { return Utf8ToCp932Table().Append(out, utf8); }

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  if (!AppendCp932AsUtf8(out, cp932)) return std::nullopt;
  return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  std::string out;
  if (!AppendUtf8AsCp932(out, utf8)) return std::nullopt;
  return out;
}

bool IsUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return true;
  thread_local const Converter check("UTF-8", "UTF-8");
  std::string ignored;
  return AppendConverted(check, ignored, bytes);
}

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t Cp932CharCount(std::string_view cp932) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < cp932.size(); ++i, ++count) {
    if (IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size()) ++i;
  }
  return count;
}

}  // namespace dravik::platform

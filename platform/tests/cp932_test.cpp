#include "platform/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dravik::platform {
namespace {

struct Cp932Case {
  const char* utf8;
  const char* bytes;  // the Windows code page 932 bytes
};

// Characters whose mapping differs between CP932 and plain Shift-JIS, and the
// texts the programs show and write.
const Cp932Case kCases[] = {
    {"～", "\x81\x60"},           {"－", "\x81\x7C"},
    {"‐", "\x81\x5D"},            {"─", "\x84\x9F"},
    {"│", "\x84\xA0"},            {"○", "\x81\x9B"},
    {"◎", "\x81\x9D"},            {"　", "\x81\x40"},
    {"ﾊﾞｰｼﾞｮﾝ", "\xCA\xDE\xB0\xBC\xDE\xAE\xDD"},
    {"ソ表能", "\x83\x5C\x95\x5C\x94\x5C"},
    {"計　算　中", "\x8C\x76\x81\x40\x8E\x5A\x81\x40\x92\x86"},
    {"abc 1.5", "abc 1.5"},
};

TEST(Cp932, MapsAsWindowsDoes) {
  for (const auto& c : kCases) {
    auto bytes = Utf8ToCp932(c.utf8);
    ASSERT_TRUE(bytes) << c.utf8;
    EXPECT_EQ(*bytes, c.bytes) << c.utf8;
    auto back = Cp932ToUtf8(c.bytes);
    ASSERT_TRUE(back) << c.utf8;
    EXPECT_EQ(*back, c.utf8);
  }
}

TEST(Cp932, RefusesWhatItCannotRepresent) {
  EXPECT_FALSE(Utf8ToCp932("\xF0\x9F\x98\x80"));  // an emoji
  EXPECT_FALSE(Utf8ToCp932("\xC3"));               // broken UTF-8
  EXPECT_FALSE(Cp932ToUtf8("\x81"));               // a lead byte alone
}

TEST(Cp932, TellsUtf8FromOtherBytes) {
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_TRUE(IsUtf8("QDM_WIN.CALファイルが見つかりません"));
  EXPECT_FALSE(IsUtf8("\x83\x74\x83\x40\x83\x43\x83\x8B"));  // ファイル in CP932
  EXPECT_FALSE(IsUtf8("abc\xC3"));                              // cut off
}

// A refused text leaves nothing behind for the next one: each conversion
// starts afresh, also on the threads of a program.
TEST(Cp932, ARefusedTextDoesNotSpoilTheNext) {
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(Utf8ToCp932("計\xC3"));
    EXPECT_EQ(Utf8ToCp932("計　算　中"), "\x8C\x76\x81\x40\x8E\x5A\x81\x40\x92\x86");
    EXPECT_FALSE(Cp932ToUtf8("\x8C\x76\x81"));
    EXPECT_EQ(Cp932ToUtf8("\x8C\x76\x81\x40"), "計　");
  }
}

// iconv on the whole text, as the reference for the conversions' own table
// of characters.
std::optional<std::string> IconvWhole(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 4 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::string Utf8Of(std::uint32_t code) {
  std::string s;
  if (code < 0x80) {
    s += static_cast<char>(code);
  } else if (code < 0x800) {
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (code >> 12));
    s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (code & 0x3F));
  }
  return s;
}

// Every byte pair a CP932 text can hold and every character of the Basic
// Multilingual Plane, each between ASCII, twice (the second time from the
// kept form), give what iconv gives for the whole text; so do all of them in
// one text, and texts broken in the middle of a character.
TEST(Cp932, EveryCharacterConvertsAsIconvDoes) {
  std::vector<std::string> cp932Units;
  for (int first = 0x80; first <= 0xFF; ++first) {
    cp932Units.push_back(std::string(1, static_cast<char>(first)));
    if (!IsCp932LeadByte(static_cast<unsigned char>(first))) continue;
    for (int second = 0x00; second <= 0xFF; ++second)
      cp932Units.push_back(std::string{static_cast<char>(first), static_cast<char>(second)});
  }
  std::vector<std::string> utf8Units;
  for (std::uint32_t code = 0x80; code <= 0xFFFF; ++code)
    if (code < 0xD800 || code > 0xDFFF) utf8Units.push_back(Utf8Of(code));
  utf8Units.push_back("\xC0\x81");          // overlong
  utf8Units.push_back("\xED\xA0\x80");      // a surrogate
  utf8Units.push_back("\xF0\x9F\x98\x80");  // beyond the plane
  utf8Units.push_back("\xE3\x81");          // cut off

  for (int round = 0; round < 2; ++round) {
    for (const std::string& unit : cp932Units) {
      const std::string text = "a" + unit + "\\~" + unit;
      ASSERT_EQ(Cp932ToUtf8(text), IconvWhole("UTF-8", "CP932", text)) << testing::PrintToString(unit);
    }
    for (const std::string& unit : utf8Units) {
      const std::string text = "a" + unit + "\\~" + unit;
      ASSERT_EQ(Utf8ToCp932(text), IconvWhole("CP932", "UTF-8", text)) << testing::PrintToString(unit);
    }
  }

  std::string allCp932;
  for (const std::string& unit : cp932Units)
    if (IconvWhole("UTF-8", "CP932", unit)) allCp932 += unit;
  const auto allUtf8 = IconvWhole("UTF-8", "CP932", allCp932);
  ASSERT_TRUE(allUtf8);
  EXPECT_EQ(Cp932ToUtf8(allCp932), allUtf8);
  EXPECT_EQ(Utf8ToCp932(*allUtf8), IconvWhole("CP932", "UTF-8", *allUtf8));
}

// A text of labels between runs of ASCII, as the control file holds, each
// label on many lines, converts as iconv converts it whole, in both
// directions, line by line as well as in one piece; so does the same text
// with a line whose label ends in a character the table leaves to iconv,
// and one that neither converts.
TEST(Cp932, RepeatedLabelsConvertAsIconvDoes) {
  const char* const labels[] = {"$粘着力基準高 , 壁面摩擦角", "$Ｎ値", "$粘着力（切片）, 単位体積重量ｱｲ", "計"};
  std::string text;
  std::vector<std::string> lines;
  for (int k = 0; k < 900; ++k) {
    lines.push_back(std::string(static_cast<std::size_t>(k % 13), ' ') + std::to_string(k * 0.125) + "     " +
                    labels[k % 4] + (k % 7 == 0 ? " x" : ""));
    text += lines.back() + (k % 5 == 0 ? "\r\n" : "\n");
  }
  const auto cp932 = Utf8ToCp932(text);
  ASSERT_TRUE(cp932);
  EXPECT_EQ(cp932, IconvWhole("CP932", "UTF-8", text));
  EXPECT_EQ(Cp932ToUtf8(*cp932), text);
  EXPECT_EQ(Cp932ToUtf8(*cp932), IconvWhole("UTF-8", "CP932", *cp932));
  for (const std::string& line : lines) ASSERT_EQ(Utf8ToCp932(line), IconvWhole("CP932", "UTF-8", line)) << line;
  for (const char* odd : {"\xC2\xA5", "\xF0\x9F\x98\x80", "\xE3\x81"}) {
    const std::string spoilt = text + "   $粘着力基準高 , 壁面摩擦角" + odd + "\n" + text;
    EXPECT_EQ(Utf8ToCp932(spoilt), IconvWhole("CP932", "UTF-8", spoilt)) << testing::PrintToString(odd);
  }
  const std::string brokenCp932 = *cp932 + "  \x8C\x76\x81\n" + *cp932;  // a lead byte before the line end
  EXPECT_EQ(Cp932ToUtf8(brokenCp932), IconvWhole("UTF-8", "CP932", brokenCp932));
}

TEST(Cp932, AppendsAfterWhatIsThereAndLeavesItWhenRefused) {
  std::string out = "kept ";
  EXPECT_TRUE(AppendUtf8AsCp932(out, "計算"));
  EXPECT_EQ(out, "kept \x8C\x76\x8E\x5A");
  EXPECT_FALSE(AppendUtf8AsCp932(out, "計\xF0\x9F\x98\x80"));
  EXPECT_EQ(out, "kept \x8C\x76\x8E\x5A");
  EXPECT_TRUE(AppendCp932AsUtf8(out, "\x81\x40"));
  EXPECT_EQ(out, "kept \x8C\x76\x8E\x5A　");
  EXPECT_FALSE(AppendCp932AsUtf8(out, "\x8C\x76\x81"));
  EXPECT_EQ(out, "kept \x8C\x76\x8E\x5A　");
}

TEST(Cp932, CountsCharactersNotBytes) {
  EXPECT_EQ(Cp932CharCount("\x8C\x76\x81\x40\x8E\x5A"), 3u);
  EXPECT_EQ(Cp932CharCount("\xCA\xDE" "ab"), 4u);  // half-width katakana are one byte
}

}  // namespace
}  // namespace dravik::platform

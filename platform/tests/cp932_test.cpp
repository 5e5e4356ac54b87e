#include "platform/cp932.h"

#include <gtest/gtest.h>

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

TEST(Cp932, CountsCharactersNotBytes) {
  EXPECT_EQ(Cp932CharCount("\x8C\x76\x81\x40\x8E\x5A"), 3u);
  EXPECT_EQ(Cp932CharCount("\xCA\xDE" "ab"), 4u);  // half-width katakana are one byte
}

}  // namespace
}  // namespace dravik::platform

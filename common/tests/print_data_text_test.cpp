// Fields, markup and columns of print-data text, as CP932 bytes.

#include "common/print_data_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"

namespace dravik::printdata {
namespace {

// Checks how print-data text is filled, measured and split into glyphs. Expected texts are written
// as UTF-8 and pass through ToSj, so a double-byte character counts as two in the widths and
// blanks. A literal that cannot be converted becomes a lone "?".
std::string ToSj(const std::string& utf8) { return platform::Utf8ToCp932(utf8).value_or("?"); }

struct FillCase {
  const char* text;
  FieldValues values;
  const char* filled;
};

class FillFieldsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillFieldsTest, ReplacesEachFieldByItsValuePaddedToItsWidth) {
  FieldValues values;
  for (const auto& [number, value] : GetParam().values) values[number] = ToSj(value);
  EXPECT_EQ(FillFields(ToSj(GetParam().text), values), ToSj(GetParam().filled));
}

// A field is as wide as its own text: "$00^^^" is six bytes, so "12.5" gets two blanks. "$02^^^^^"
// is eight; "S$S1$Z" shows only two columns, so six blanks follow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillFieldsTest,
    ::testing::Values(FillCase{"$00^^^|", {{0, "12.5"}}, "12.5  |"},
                      FillCase{"$00^^^|", {}, "      |"},                        // no value: blank
                      FillCase{"$00|", {{0, "1234567"}}, "1234567|"},            // a longer value pushes
                      FillCase{"$27V", {{27, "≧"}}, "≧ V"},                     // a double-byte value is 2
                      FillCase{"$02^^^^^床版", {{2, "S$S1$Z"}}, "S$S1$Z      床版"},  // markers take none
                      FillCase{"M$Sd$Z $10^", {{10, "x"}}, "M$Sd$Z x   "},        // markup is not a field
                      FillCase{"表$00", {{0, "v"}}, "表v  "},                     // after a double-byte character
                      FillCase{"$0", {{0, "v"}}, "$0"}));                        // one digit: no field

TEST(PrintText, ColumnsCountBytesWithoutMarkersAndInkDropsTrailingBlanks) {
  // The markers $S, $U and $Z drop out, leaving "Asn(mm2)", eight bytes.
  EXPECT_EQ(VisibleColumns(ToSj("A$Ssn$Z(mm$U2$Z)")), 8);
  EXPECT_EQ(VisibleColumns(ToSj("γ$Si$Z")), 3);
  EXPECT_EQ(InkColumns(ToSj("列目    ")), 4);
  // The second CP932 byte of ソ is 0x5C, the ASCII backslash; $99 right after it must still be
  // found.
  EXPECT_EQ(FieldNumbers(ToSj("$10^^ x $11^^ ソ$99")), (std::vector<int>{10, 11, 99}));
}

TEST(PrintText, GlyphsCarryTheirScriptAndBytesThatAreNotCp932BecomeQuestionMarks) {
  const std::vector<Glyph> glyphs = Glyphs(ToSj("l$Sx$Z1$Uｱ$Z床"));
  // An assertion, because the indexing below would run past a shorter vector.
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[0].script, Script::Normal);
  EXPECT_EQ(glyphs[1].script, Script::Sub);
  EXPECT_EQ(glyphs[2].script, Script::Normal);
  EXPECT_EQ(glyphs[3].script, Script::Super);
  EXPECT_EQ(glyphs[3].columns, 1);  // half-width katakana: one byte, one column
  EXPECT_EQ(glyphs[3].utf8, "ｱ");
  EXPECT_EQ(glyphs[4].columns, 2);
  EXPECT_EQ(glyphs[4].utf8, "床");

  bool valid = true;
  // Raw bytes, without ToSj. The literal is split because "b" would otherwise extend the hex
  // escape. 0x7F cannot follow the lead byte 0x81, so each gives its own question mark.
  const std::vector<Glyph> broken = Glyphs("a\x81\x7f" "b\xff", &valid);
  EXPECT_FALSE(valid);
  std::string text;
  for (const Glyph& g : broken) text += g.utf8;
  EXPECT_EQ(text, "a??b?");
}

}  // namespace
}  // namespace dravik::viewer

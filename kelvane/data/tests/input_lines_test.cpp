// The line description walked in both directions: how fields are written,
// checked and taken back by column.

#include "kelvane/data/input_lines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "kelvane/common/str_tool.h"
#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

TEST(CharSlice, CountsCharactersNotBytes) {
  EXPECT_EQ(CharSlice("ab", 0, 11), "ab");
  EXPECT_EQ(CharSlice("abcdef", 2, 3), "cde");
  EXPECT_EQ(CharSlice("abc", 5, 3), "");
  EXPECT_EQ(CharSlice("桟橋abc", 1, 2), "橋a");
}

TEST(LineWriter, WritesFieldsSideBySideThenTheLabel) {
  LineWriter out;
  std::int16_t flag = 1;
  double length = -99999.0;
  double half = 0.5;
  out.Fields({Int(flag, "0"), Real(length, "##0.000"), Real(half, "0.00")}, "     $ラベル");
  ASSERT_TRUE(out.ok()) << out.status().error();
  ASSERT_EQ(out.lines().size(), 1u);
  EXPECT_EQ(out.lines()[0], "          1 -99999.000       0.50     $ラベル");
}

TEST(LineWriter, WritesFieldsOfOtherWidthsOneAfterAnother) {
  LineWriter out;
  std::int16_t a = 1;
  double cargo = 12345678.9;
  double containers = 250000;
  out.Fields({Int(a, "0", 11), Real(cargo, "####0.0", 20), Real(containers, "####0", 20)});
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.lines()[0], "          1" + std::string(10, ' ') + "12345678.9" + std::string(14, ' ') + "250000");
}

// One value written again in other patterns and widths, and other values in
// the same pattern, each line as its own fields give it, whatever was written
// before.
TEST(LineWriter, EachFieldAsItsOwnPatternAndWidthGiveIt) {
  LineWriter out;
  double value = 1.5;
  double other = 2.25;
  double zero = 0.0;
  double negativeZero = -0.0;
  for (int round = 0; round < 2; ++round) {
    out.Fields({Real(value, "##0.000")});
    out.Fields({Real(value, "#0.0")});
    out.Fields({Real(value, "##0.000", 15)});
    out.Fields({Real(other, "##0.000"), Real(value, "##0.000")});
    out.Fields({Real(zero, "0.00"), Real(negativeZero, "0.00")});
  }
  ASSERT_TRUE(out.ok()) << out.status().error();
  const std::vector<std::string> once = {"      1.500", "        1.5", "          1.500",
                                         "      2.250      1.500", "       0.00       0.00"};
  ASSERT_EQ(out.lines().size(), 2 * once.size());
  for (std::size_t i = 0; i < out.lines().size(); ++i) EXPECT_EQ(out.lines()[i], once[i % once.size()]) << i;
  // A value that fits one width is still refused in a narrower one.
  double wide = 123456.0;
  out.Fields({Real(wide, "0", 11)});
  out.Fields({Real(value, "0"), Real(wide, "0", 6)});
  EXPECT_FALSE(out.ok());
  EXPECT_NE(out.status().error().find("12 行目"), std::string::npos) << out.status().error();
}

// Thousands of values, each in patterns that share their beginning and in
// two widths, written twice over: every field as the formatter gives it on
// its own, however many texts the writer already keeps.
TEST(LineWriter, ManyKeptFieldTextsEachAsFormattedAlone) {
  LineWriter out;
  const std::string_view patterns[] = {"0.0", "0.00", "0.000", "##0.000"};
  std::vector<std::string> expected;
  for (int round = 0; round < 2; ++round) {
    for (int i = -6000; i <= 6000; ++i) {
      double value = i * 0.125;
      for (const std::string_view pattern : patterns) {
        for (const int width : {11, 15}) {
          out.Fields({Real(value, pattern, width)});
          auto alone = FormatRight(value, pattern, width);
          ASSERT_TRUE(alone) << alone.error();
          expected.push_back(*alone);
        }
      }
    }
  }
  ASSERT_TRUE(out.ok()) << out.status().error();
  EXPECT_EQ(out.lines(), expected);
}

struct RefusedValue {
  const char* what;
  double first;
  double second;
  const char* pattern;
  int width;
};

void PrintTo(const RefusedValue& c, std::ostream* os) { *os << c.what; }

class LineWriterRefuses : public ::testing::TestWithParam<RefusedValue> {};

// A value too wide for its field, a value that fills a field after another
// one (it would run into it for the token reader), and a value that is no
// number are refused before anything is written.
TEST_P(LineWriterRefuses, TheLineAndEveryLaterCall) {
  const RefusedValue& c = GetParam();
  LineWriter out;
  double first = c.first;
  double second = c.second;
  out.Fields({Real(first, "0"), Real(second, c.pattern, c.width)});
  EXPECT_FALSE(out.ok()) << c.what;
  EXPECT_NE(out.status().error().find("1 行目"), std::string::npos) << out.status().error();
  out.Keyword("$次");
  EXPECT_TRUE(out.lines().empty());
  EXPECT_TRUE(out.text().empty());  // not even the field before the refused one
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineWriterRefuses,
    ::testing::Values(RefusedValue{"too wide", 1, 10000000.0, "##0.000", 11},
                      RefusedValue{"negative too wide", 1, -1000000.0, "##0.000", 11},
                      RefusedValue{"fills the field", 1, 12345678901.0, "0", 11},
                      RefusedValue{"fills a flag field", 1, 12345, "0", 5},
                      RefusedValue{"not a number", 1, std::numeric_limits<double>::quiet_NaN(), "0.0", 11},
                      RefusedValue{"infinite", 1, std::numeric_limits<double>::infinity(), "0.0", 11}));

TEST(LineWriter, TakesAFirstFieldThatFillsItsWidth) {
  // Nothing stands before the first field, so it cannot run into anything.
  LineWriter out;
  double big = 12345678901.0;
  out.Fields({Real(big, "0")});
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.lines()[0], "12345678901");
}

TEST(LineWriter, RefusesATextWithALineBreak) {
  LineWriter out;
  std::string title = "上段\n下段";
  out.Text(title);
  EXPECT_FALSE(out.ok());
  std::string caption = "a\rb";
  LineWriter out2;
  out2.TextNotRead(caption);
  EXPECT_FALSE(out2.ok());
}

// A file of many blocks' worth of lines, handed on to the file as they are
// made, is the file of the same lines held whole; the writer then holds only
// what has not gone on yet.
TEST(LineWriter, LinesHandedOnAsTheyAreMadeMakeTheFileOfTheWholeText) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("dravik_line_writer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [](SectionIo& out) {
    out.Keyword("$土質条件");
    for (std::int16_t i = 0; i < 12000; ++i) {
      double value = i * 0.25;
      out.Fields({Int(i, "#0"), Real(value, "##0.000")}, "     $層上限の標高");
    }
  };
  LineWriter whole;
  write(whole);
  ASSERT_TRUE(whole.ok());
  ASSERT_TRUE(platform::WriteTextLinesUtf8(folder / "whole.txt", whole.lines()));
  {
    platform::Utf8LinesOutFile file(folder / "through.txt");
    LineWriter out;
    out.WriteThrough(file);
    write(out);
    ASSERT_TRUE(out.ok());
    EXPECT_LT(out.text().size(), 64u * 1024u);
    EXPECT_EQ(out.NextLineNumber(), 12002);
    file.Write(out.text());
    ASSERT_TRUE(file.Commit());
  }
  auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_GT(bytes(folder / "whole.txt").size(), 4u * 64u * 1024u);
  EXPECT_EQ(bytes(folder / "through.txt"), bytes(folder / "whole.txt"));
  std::filesystem::remove_all(folder);
}

TEST(LineReader, TakesFieldsFromTheirColumns) {
  LineReader in({"      2.500      3.000    -1.5E+2     $ラベル 12345"});
  double a = 0;
  std::int16_t b = 0;
  double c = 0;
  in.Fields({Real(a, "0.000"), Int(b, "0.000"), Real(c, "0.000")});
  ASSERT_TRUE(in.ok()) << in.status().error();
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, -150.0);
}

// A 16-bit field holds −32768..32767 and no writer puts anything else there:
// a count of 40000 or 99999999 is damage, never a count of 0. A field without
// a number reads 0, as it always has.
TEST(LineReader, IntegerBeyondSixteenBitsIsDamage) {
  struct Case {
    const char* field;
    bool ok;
    std::int16_t value;
  } const cases[] = {
      {"      32767", true, 32767},   {"     -32768", true, -32768}, {"        abc", false, 7},
      {"           ", false, 7},      {"      40000", false, 7},     {"   99999999", false, 7},
      {"     -32769", false, 7},      {"     1E+300", false, 7},
  };
  for (const Case& c : cases) {
    LineReader in({std::string("      1.000") + c.field, "next"});
    double first = 0;
    std::int16_t count = 7;
    in.Fields({Real(first, "0.000"), Int(count, "#0")});
    EXPECT_EQ(in.ok(), c.ok) << c.field;
    if (c.ok) {
      EXPECT_EQ(count, c.value) << c.field;
    } else {
      EXPECT_NE(in.status().error().find("ファイルは壊れています（1 行目の"), std::string::npos) << in.status().error();
    }
  }
}

// No writer puts a fraction into a 16-bit field: a count of 2.5 is damage,
// not a count of 2 (halves to even) the engineer never entered.
TEST(LineReader, AFractionInAnIntegerFieldIsDamage) {
  for (const char* field : {"        2.5", "        3.5", "       -2.5", "      0.001"}) {
    LineReader in({std::string("          1") + field});
    std::int16_t a = 0, b = 7;
    in.Fields({Int(a, "0"), Int(b, "0")});
    ASSERT_FALSE(in.ok()) << field;
    EXPECT_NE(in.status().error().find("は整数の欄に収まりません"), std::string::npos) << in.status().error();
    EXPECT_EQ(b, 7);
  }
  LineReader whole({"          2      3.000"});
  std::int16_t a = 0, b = 0;
  whole.Fields({Int(a, "0"), Int(b, "0")});
  EXPECT_TRUE(whole.ok());
  EXPECT_EQ(b, 3);
}

// A field of blanks, one cut short by the end of the line and one where a
// "$" stands (a label begun too early, or a "$" among a row's values) hold
// no value: read as 0 they would give the row another meaning, so the file
// is damaged. A label after the last field is not read.
TEST(LineReader, AFieldWithoutItsValueIsDamageNamingItsLineAndField) {
  const std::string damaged = "開こうとしているファイルは壊れています（1 行目の";
  const std::string end = "）。\r読み込みを中止しました";
  struct Case {
    const char* line;
    std::string message;  // empty: read
  } const cases[] = {
      {"           $abc       x", damaged + " 1 番目の値がありません" + end},
      {"       12.5     $label 7", damaged + " 2 番目の値「$label」が数値ではありません" + end},
      {"       12.5", damaged + " 2 番目の値がありません" + end},
      {"       12.5       ", damaged + " 2 番目の値がありません" + end},
      {"       12.5          $", damaged + " 2 番目の値「$」が数値ではありません" + end},
      {"       12.5        1.0     $label", ""},
      {"       12.5        1.0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LineReader in({c.line});
    double a = 9, b = 9;
    in.Fields({Real(a, "0.0"), Real(b, "0.0")});
    if (c.message.empty()) {
      ASSERT_TRUE(in.ok()) << in.status().error();
      EXPECT_EQ(a, 12.5);
      EXPECT_EQ(b, 1.0);
    } else {
      EXPECT_FALSE(in.ok());
      EXPECT_EQ(in.status().error(), c.message);
    }
  }
}

// A field an older layout does not have reads 0 when the line's data ends
// before it, its label or nothing after; present, it is read as any field.
TEST(LineReader, AFieldOfANewerLayoutMayBeAbsentFromAnOlderLine) {
  struct Case {
    const char* line;
    bool older;
    bool ok;
    double b;
  } const cases[] = {
      {"       12.5     $label", true, true, 0.0},
      {"       12.5", true, true, 0.0},
      {"       12.5        1.0     $label", true, true, 1.0},
      {"       12.5        1.0", false, true, 1.0},
      {"       12.5     $label", false, false, 9.0},
      {"       12.5        abc", true, false, 9.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LineReader in({c.line});
    double a = 9, b = 9;
    in.Fields({Real(a, "0.0"), Real(b, "0.0").AbsentWhen(c.older)});
    EXPECT_EQ(in.ok(), c.ok) << in.status().error();
    if (c.ok) {
      EXPECT_EQ(a, 12.5);
    }
    EXPECT_EQ(b, c.b);
  }
}

// A section line stands where the layout puts it (blanks after it aside);
// any other line there means a line was lost or repeated before it.
TEST(LineReader, ASectionLineOutOfPlaceIsDamageNamingItsLine) {
  struct Case {
    const char* line;
    const char* message;  // nullptr: read
  } const cases[] = {
      {"$梁", nullptr},
      {"$梁   ", nullptr},
      {"$梁（法線直角方向）",
       "開こうとしているファイルは壊れています（1 行目は「$梁」のはずですが「$梁（法線直角方向）」です）。"
       "\r読み込みを中止しました"},
      {"    1    0    1    0    0",
       "開こうとしているファイルは壊れています（1 行目は「$梁」のはずですが「1    0    1    0    0」です）。"
       "\r読み込みを中止しました"},
      {"", "開こうとしているファイルは壊れています（1 行目は「$梁」のはずですが「」です）。\r読み込みを中止しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LineReader in({c.line});
    in.Keyword("$梁");
    if (c.message) {
      EXPECT_EQ(in.status().error(), c.message);
    } else {
      EXPECT_TRUE(in.ok()) << in.status().error();
    }
  }
}

// After the last section only blank lines may follow.
TEST(LineReader, ALineAfterTheEndIsDamage) {
  LineReader blanks({"x", "", "   "});
  blanks.PassOver();
  blanks.End();
  EXPECT_TRUE(blanks.ok());
  LineReader more({"x", "", "          2"});
  more.PassOver();
  more.End();
  EXPECT_EQ(more.status().error(),
            "開こうとしているファイルは壊れています（3 行目から後ろに、最後の項目の後の行があります）。"
            "\r読み込みを中止しました");
}

// A field that holds anything but one number is damage: read by the
// leading-number rule "2x.000" would be 2 and "*****" 0. The message names
// the line, the field's place on it and, where the line's label names it,
// the field.
TEST(LineReader, AFieldThatIsNoNumberIsDamageNamingItsLineAndField) {
  struct Case {
    const char* line;
    const char* label;
    const char* message;  // nullptr: read
  } const cases[] = {
      {"     2x.000", "     $ヤング係数",
       "開こうとしているファイルは壊れています（1 行目の「ヤング係数」の 1 番目の値「2x.000」が数値ではありません）。"
       "\r読み込みを中止しました"},
      {"      1.000      *****", "",
       "開こうとしているファイルは壊れています（1 行目の 2 番目の値「*****」が数値ではありません）。"
       "\r読み込みを中止しました"},
      {"      12.5m", "", "開こうとしているファイルは壊れています（1 行目の 1 番目の値「12.5m」が数値ではありません）。"
                          "\r読み込みを中止しました"},
      {"        1 2", "", "開こうとしているファイルは壊れています（1 行目の 1 番目の値「1 2」が数値ではありません）。"
                          "\r読み込みを中止しました"},
      {"      1.5E+", "", "開こうとしているファイルは壊れています（1 行目の 1 番目の値「1.5E+」が数値ではありません）。"
                          "\r読み込みを中止しました"},
      {"          .", "", "開こうとしているファイルは壊れています（1 行目の 1 番目の値「.」が数値ではありません）。"
                          "\r読み込みを中止しました"},
      {"    -12.500      1E-05", "", nullptr},
      {"        3.5     +2.5E2", "", nullptr},
      // The forms run time's D exponent and radix numbers are no writer's.
      {"        3.5     +2.5D2", "", "開こうとしているファイルは壊れています（1 行目の 2 番目の値「+2.5D2」が数値ではありません）。"
                                   "\r読み込みを中止しました"},
      {"         5.      &H1F", "", "開こうとしているファイルは壊れています（1 行目の 2 番目の値「&H1F」が数値ではありません）。"
                                   "\r読み込みを中止しました"},
  };
  for (const Case& c : cases) {
    LineReader in({c.line, "next"});
    double a = 9, b = 9;
    in.Fields({Real(a, "0.000"), Real(b, "0.000")}, c.label);
    if (c.message) {
      EXPECT_FALSE(in.ok()) << c.line;
      EXPECT_EQ(in.status().error(), c.message);
    } else {
      EXPECT_TRUE(in.ok()) << c.line << in.status().error();
    }
  }
}

// A number wider than its field runs on into the next field's columns or
// the label: "-1e308" over 13 columns would read as -1e3 in the first 11.
// After the last field only blanks or the label may stand. Each is refused
// naming the line, the field and the label's name.
TEST(LineReader, OverwideNumbersAndTextAfterTheLastFieldAreRefused) {
  const std::string damaged = "開こうとしているファイルは壊れています（1 行目の「設計水深」の ";
  const std::string end = "）。\r読み込みを中止しました";
  const struct {
    const char* line;
    std::string message;  // empty: read
  } cases[] = {
      {"      1.000     -9.000     $設計水深", ""},
      {"      1.000     -9.000", ""},
      {"      1.000     -9.000   \t ", ""},
      {"      1.000     -9.000$設計水深", ""},
      {"      1.000       -1e308     $設計水深", damaged + "2 番目の値「-1e308」は欄に収まる数ではありません" + end},
      {"        -1e308      2.000     $設計水深", damaged + "1 番目の値「-1e308」は欄に収まる数ではありません" + end},
      {"  1000000.00000     -9.000     $設計水深", damaged + "1 番目の値「1000000.00000」は欄に収まる数ではありません" + end},
      {"      1.000     -9.000x     $設計水深", damaged + "2 番目の値「-9.000x」は欄に収まる数ではありません" + end},
      {"      1.000     -9.000   abc     $設計水深",
       "開こうとしているファイルは壊れています（1 行目の「設計水深」の最後の値の後ろに「abc     $設計水深」があります）。"
       "\r読み込みを中止しました"},
      {"      1.000     -9.000      3.000     $設計水深",
       "開こうとしているファイルは壊れています（1 行目の「設計水深」の最後の値の後ろに「3.000     $設計水深」があります）。"
       "\r読み込みを中止しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LineReader in({c.line});
    double a = 7, b = 7;
    in.Fields({Real(a, "0.000"), Real(b, "0.000")}, "     $設計水深");
    if (c.message.empty()) {
      EXPECT_TRUE(in.ok()) << in.status().error();
      EXPECT_EQ(b, -9.0);
    } else {
      ASSERT_FALSE(in.ok());
      EXPECT_EQ(in.status().error(), c.message);
    }
  }
}

TEST(LineReader, PassesOverFieldsThatAreNotRead) {
  LineReader in({"          1          5          6          2"});
  std::int16_t selected = 0, count = 0;
  double unused = 42;
  in.Fields({Int(selected, "#0"), Real(unused, "#0").NotRead(), Real(unused, "#0").NotRead(), Int(count, "#0")});
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(unused, 42);
  EXPECT_EQ(count, 2);
}

TEST(LineReader, AFileThatEndsEarlyFailsAndStoresNothingMore) {
  LineReader in({"$見出し", "          3"});
  std::int16_t a = 0, b = 5;
  in.Keyword("$見出し");
  in.Fields({Int(a, "0")});
  in.Fields({Int(b, "0")});
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  EXPECT_NE(in.status().error().find("3 行目がありません"), std::string::npos) << in.status().error();
}

TEST(LineReader, TakesATextLineWhole) {
  LineReader in({"  名前 と 空白  ", ""});
  std::string a, b = "x";
  in.Text(a);
  in.Text(b);
  EXPECT_EQ(a, "  名前 と 空白  ");
  EXPECT_EQ(b, "");
}

}  // namespace
}  // namespace dravik::kelvane

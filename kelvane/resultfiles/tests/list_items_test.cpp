#include "kelvane/resultfiles/list_items.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

TEST(ListRealText, IsTheGeneralFormWithoutZeroBeforeThePoint) {
  const std::pair<double, const char*> cases[] = {
      {0.5, ".5"},      {-0.25, "-.25"},  {13.0, "13"},      {-14.0, "-14"},
      {0.0, "0"},       {12.345, "12.345"}, {0.00001, "1E-05"}, {1520.121, "1520.121"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ListRealText(value).value_or("?"), text) << value;
  }
  EXPECT_FALSE(ListRealText(NAN));
  EXPECT_FALSE(ListRealText(INFINITY));
}

TEST(ListRealText, ReadsBackToTheSameValue) {
  for (double value : {0.1, 0.7, 2.0 / 3.0, 1e-7, 123456.789, -0.0123, 99999.0}) {
    const auto text = ListRealText(value);
    ASSERT_TRUE(text);
    const auto back = ParseListReal(*text);
    ASSERT_TRUE(back) << *text;
    // 15 significant digits.
    EXPECT_NEAR(*back, value, std::fabs(value) * 1e-14) << *text;
  }
}

TEST(ListRealAsPrinted, IsTheValueTheReaderGetsBack) {
  const double justAbove = std::nextafter(0.7, 1.0);
  EXPECT_GT(justAbove, 0.7);
  EXPECT_EQ(ListRealAsPrinted(justAbove), 0.7);
  EXPECT_EQ(ListRealAsPrinted(0.701), 0.701);
}

TEST(ListQuotedText, QuotesAndRefusesWhatCannotComeBack) {
  EXPECT_EQ(ListQuotedText("Ｔ－２５").value_or("?"), "\"Ｔ－２５\"");
  EXPECT_EQ(ListQuotedText("").value_or("?"), "\"\"");
  EXPECT_FALSE(ListQuotedText("a\"b"));
  EXPECT_FALSE(ListQuotedText("a\nb"));
}

TEST(SplitListItems, SeparatesAtCommasAndTakesQuotedTextWhole) {
  auto items = SplitListItems(" 1 , 2.5,\"a, b\" ,Ｔ－２５,");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 5u);
  EXPECT_EQ((*items)[0].text, "1");
  EXPECT_EQ((*items)[1].text, "2.5");
  EXPECT_EQ((*items)[2].text, "a, b");
  EXPECT_TRUE((*items)[2].quoted);
  EXPECT_EQ((*items)[3].text, "Ｔ－２５");
  EXPECT_FALSE((*items)[3].quoted);
  EXPECT_EQ((*items)[4].text, "");

  EXPECT_EQ(SplitListItems("")->size(), 1u);
  EXPECT_FALSE(SplitListItems("\"open"));
  EXPECT_FALSE(SplitListItems("\"a\"b,1"));
}

// The split into pieces of the line: the same items, and nothing of the
// line split before.
TEST(SplitListItems, IntoPiecesOfTheLineReplacingTheLastSplit) {
  std::vector<ListItemView> items;
  ASSERT_TRUE(SplitListItems("9,8,7,6,5,4", items));
  const std::string line = " 1 , 2.5,\"a, b\" ,Ｔ－２５,";
  ASSERT_TRUE(SplitListItems(line, items));
  ASSERT_EQ(items.size(), 5u);
  const std::pair<const char*, bool> expected[] = {{"1", false}, {"2.5", false}, {"a, b", true},
                                                   {"Ｔ－２５", false}, {"", false}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, expected[i].first) << i;
    EXPECT_EQ(items[i].quoted, expected[i].second) << i;
    EXPECT_TRUE(items[i].text.data() >= line.data() && items[i].text.data() <= line.data() + line.size()) << i;
  }
  EXPECT_FALSE(SplitListItems("\"open", items));
  EXPECT_FALSE(SplitListItems("\"a\"b,1", items));
}

TEST(ParseListReal, TakesPlainAndExponentFormsOnly) {
  const std::pair<const char*, double> good[] = {
      {"13.000", 13.0}, {".5", 0.5}, {"-.25", -0.25}, {"1E-05", 0.00001},
      {"+3", 3.0},      {" 7 ", 7.0}, {"0.500", 0.5}, {"-14", -14.0}, {"5.", 5.0},
      {"999999999999999", 999999999999999.0}, {"-9.99E+14", -9.99e14},
  };
  for (const auto& [text, value] : good) {
    const auto parsed = ParseListReal(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
  // 1e308 and 1E+15 are numbers, but none that a run file holds.
  for (const char* bad : {"", "abc", "1.5x", "nan", "inf", "-", "1e400", "1,5", "0x10", ".", "-.", "1..2", "1.2.3", "--5",
                          "1e308", "-1E+15", "1000000000000000"}) {
    EXPECT_FALSE(ParseListReal(bad)) << bad;
  }
}

// Every number is the correctly rounded value of its text, to the bit, as
// the standard library reads it: the fixed decimals the batch programs
// print (a quick path reads those), with and without sign or leading zero,
// up to and past 15 digits, and the forms that only the library reads.
TEST(ParseListReal, GivesTheLibrarysValueToTheBit) {
  std::vector<std::string> texts = {
      "0",   "-0",  "0.000", "-0.000", ".5",     "-.25",   "7.",    "13.0",    "760.000",
      "0.1", "0.3", "2.675", "1.005",  "-44.988", "84000.0", "123456789012345", "1234567890123456",
      "0.123456789012345", "9.99999999999999", "99999999999999.9", "999999999999999.9",
      "1E-05", "1.5e3", "0.0000000000000001", "00000000000000000001.5"};
  std::mt19937_64 random(74);
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(random() % 10);
    const std::uint64_t digits = random() % 10000000000000000ull;  // up to 16 digits
    std::string text = std::to_string(digits);
    if (decimals > 0) {
      if (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, decimals + 1 - text.size(), '0');
      text.insert(text.size() - decimals, ".");
    }
    if (random() % 2) text.insert(0, "-");
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    double expected = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    const auto value = ParseListReal(text);
    // From 1E+15 on a value is no number of the run files, and refused.
    if (std::abs(expected) >= 1e15) {
      EXPECT_FALSE(value) << text;
      continue;
    }
    ASSERT_TRUE(value) << text;
    std::uint64_t a, b;
    std::memcpy(&a, &expected, sizeof a);
    std::memcpy(&b, &*value, sizeof b);
    EXPECT_EQ(a, b) << text;
  }
}

// A count or code is a whole number: 2.5 is none, not 2 rounded to even.
TEST(ParseListInt16, TakesWholeNumbersWithinSixteenBits) {
  EXPECT_EQ(ParseListInt16("12").value_or(-1), 12);
  EXPECT_EQ(ParseListInt16("-3").value_or(0), -3);
  EXPECT_EQ(ParseListInt16("13.000").value_or(-1), 13);
  EXPECT_FALSE(ParseListInt16("2.5"));
  EXPECT_FALSE(ParseListInt16("3.5"));
  EXPECT_FALSE(ParseListInt16("1e3x"));
  EXPECT_EQ(ParseListInt16("32767").value_or(-1), 32767);
  EXPECT_FALSE(ParseListInt16("40000"));
  EXPECT_FALSE(ParseListInt16("x"));
}

TEST(ListLineReader, TakesALineWholeOrNotAtAll) {
  const std::vector<std::string> lines = {"1,2,x", "4,5", "7,8,9", "\"Ｔ－２５\",3", "Ｔ,4.0"};
  ListLineReader in(lines);
  double a = -1, b = -1, c = -1;
  EXPECT_FALSE(in.Line(a, b, c));  // a bad third item
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  EXPECT_FALSE(in.Line(a, b, c));  // two items for three
  EXPECT_EQ(a, -1);
  EXPECT_TRUE(in.Line(a, b, c));
  EXPECT_EQ(c, 9);
  std::string name;
  std::int16_t n = 0;
  EXPECT_TRUE(in.Line(name, n));
  EXPECT_EQ(name, "Ｔ－２５");
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(in.Line(name, n));
  EXPECT_EQ(name, "Ｔ");
  EXPECT_EQ(n, 4);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.Line(a));  // past the end
  EXPECT_FALSE(in.Line(a));
  ASSERT_EQ(in.Errors().size(), 3u);  // the end is noted once
  EXPECT_EQ(in.Errors()[0], "line 1: item 3 \"x\" cannot be read as a number");
  EXPECT_EQ(in.Errors()[1], "line 2: 2 items where 3 are expected");
  EXPECT_EQ(in.Errors()[2], "line 6: the file ends here, further lines are missing");
  EXPECT_EQ(in.ErrorSummary(), "line 1: item 3 \"x\" cannot be read as a number (and 2 more errors)");
}

// Over a whole text the reader takes the lines the text holds (CR LF or LF
// ends, the last line with or without one) exactly as over the same lines
// listed: the same values, the same errors, the same end.
TEST(ListLineReader, ReadsAWholeTextAsItsLines) {
  const std::vector<std::string> lines = {"1,2,x", "4,5", "", "7,8,9", "\"Ｔ－２５\",3", "Ｔ,3.5"};
  for (const std::string& text : {std::string("1,2,x\r\n4,5\n\r\n7,8,9\r\n\"Ｔ－２５\",3\r\nＴ,3.5\r\n"),
                                  std::string("1,2,x\n4,5\n\n7,8,9\n\"Ｔ－２５\",3\nＴ,3.5")}) {
    ListLineReader listed(lines);
    ListLineReader whole(text, lines.size());
    for (int step = 0; step < 9; ++step) {
      double a = -1, b = -1, c = -1;
      double x = -1, y = -1, z = -1;
      std::string name, other;
      std::int16_t n = -1, m = -1;
      bool took = false, tookToo = false;
      if (step == 4 || step == 5) {
        took = listed.Line(name, n);
        tookToo = whole.Line(other, m);
      } else {
        took = listed.Line(a, b, c);
        tookToo = whole.Line(x, y, z);
      }
      EXPECT_EQ(took, tookToo) << step;
      EXPECT_EQ(std::vector<double>({a, b, c}), std::vector<double>({x, y, z})) << step;
      EXPECT_EQ(name, other) << step;
      EXPECT_EQ(n, m) << step;
      EXPECT_EQ(listed.LinesRead(), whole.LinesRead()) << step;
      EXPECT_EQ(listed.AtEnd(), whole.AtEnd()) << step;
    }
    EXPECT_EQ(listed.Errors(), whole.Errors());
    EXPECT_EQ(whole.Errors().back(), "line 7: the file ends here, further lines are missing");
  }
}

// Whatever a line holds, the reader takes from it what its items give one
// by one (SplitListItems, then ParseListReal or ParseListInt16), to the bit,
// or, when any item cannot be taken, nothing: lines of plain decimals, with
// blanks, signs, leading zeros and too many digits, and lines that only the
// item-by-item reading takes or refuses.
TEST(ListLineReader, TakesEachLineAsItsItemsGive) {
  const char* const pieces[] = {"12.5", "-3", ".25", "-.5", "7.", "0", "-0.000", " 4 ", "\t8\t", "+2", "1E-05",
                                "", "-", ".", "1.2.3", "5-", "1 2", "\"9\"", "123456789012345",
                                "1234567890123456", "40000", "32767.4", "-32768.5", "2.5", "3.5", "x", "1,", " "};
  std::mt19937 random(3);
  std::vector<std::string> lines;
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    const int items = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < items; ++k) {
      if (k > 0) line += ',';
      line += pieces[random() % std::size(pieces)];
    }
    lines.push_back(line);
  }
  ListLineReader in(lines);
  for (const std::string& line : lines) {
    std::vector<ListItemView> items;
    const bool split = SplitListItems(line, items);
    std::optional<double> a, c;
    std::optional<std::int16_t> b;
    if (split && items.size() == 3) {
      if (!items[0].quoted) a = ParseListReal(items[0].text);
      if (!items[1].quoted) b = ParseListInt16(items[1].text);
      if (!items[2].quoted) c = ParseListReal(items[2].text);
    }
    const bool expected = a && b && c;
    double x = -99.0, z = -99.0;
    std::int16_t y = -99;
    ASSERT_EQ(in.Line(x, y, z), expected) << line;
    if (!expected) {
      EXPECT_EQ(x, -99.0) << line;
      EXPECT_EQ(y, -99) << line;
      continue;
    }
    EXPECT_EQ(std::signbit(x), std::signbit(*a)) << line;
    EXPECT_EQ(x, *a) << line;
    EXPECT_EQ(y, *b) << line;
    EXPECT_EQ(z, *c) << line;
  }
}

TEST(ListLineWriter, WritesIntegersRealsAndQuotedTexts) {
  ListLineWriter out;
  out.Line(0.5, std::int16_t{-3}, std::string("Ｔ－２５"), 13.0);
  out.Line(2.0);
  ASSERT_EQ(out.Lines().size(), 2u);
  EXPECT_EQ(out.Lines()[0], ".5,-3,\"Ｔ－２５\",13");
  EXPECT_EQ(out.Lines()[1], "2");
  EXPECT_TRUE(out.Errors().empty());

  out.Line(1.0, NAN);
  out.Line(std::string("a\"b"));
  ASSERT_EQ(out.Errors().size(), 2u);
  EXPECT_EQ(out.Errors()[0], "line 3: a value that is not a number the check files hold (finite, below 1E+15) cannot be written");
}

// A required area has no root where the moment is beyond what the section
// can take: its item alone may then say "nan", read as no number and written
// back as it was read. Any other real refuses "nan", and an infinite area is
// refused as ever.
TEST(RequiredAreaItem, TakesNanWhereItsAreaHasNoRoot) {
  const std::vector<std::string> lines = {"18291.033,nan,8557.058", "1,\"nan\",2", "nan,1,2", "1,-nan,2",
                                          "1, 56649.282 ,2"};
  ListLineReader in(lines);
  double md = -1, mud = -1;
  RequiredAreaItem required{-1};
  EXPECT_TRUE(in.Line(md, required, mud));
  EXPECT_TRUE(std::isnan(required.value));
  EXPECT_EQ(md, 18291.033);
  EXPECT_EQ(mud, 8557.058);
  required.value = -1;
  EXPECT_FALSE(in.Line(md, required, mud));  // a text, not the item
  EXPECT_FALSE(in.Line(md, required, mud));  // "nan" where Md stands
  EXPECT_FALSE(in.Line(md, required, mud));
  EXPECT_EQ(required.value, -1);
  EXPECT_TRUE(in.Line(md, required, mud));
  EXPECT_EQ(required.value, 56649.282);
  ASSERT_EQ(in.Errors().size(), 3u);
  EXPECT_EQ(in.Errors()[1], "line 3: item 1 \"nan\" cannot be read as a number");
  EXPECT_EQ(in.Errors()[2], "line 4: item 2 \"-nan\" cannot be read as a number or nan");

  ListLineWriter out;
  out.Line(18291.033, RequiredAreaItem{NAN}, 8557.058);
  out.Line(1.0, RequiredAreaItem{0.5});
  EXPECT_TRUE(out.Errors().empty());
  ASSERT_EQ(out.Lines().size(), 2u);
  EXPECT_EQ(out.Lines()[0], "18291.033,nan,8557.058");
  EXPECT_EQ(out.Lines()[1], "1,.5");
  out.Line(1.0, RequiredAreaItem{INFINITY});
  EXPECT_EQ(out.Errors().size(), 1u);
}

}  // namespace
}  // namespace dravik::kelvane

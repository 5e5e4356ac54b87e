#include "common/print_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "common/print_data_checker.h"
#include "platform/cp932.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::printdata {
namespace {

namespace fs = std::filesystem;

std::string Sj(const std::string& utf8) { return platform::Utf8ToCp932(utf8).value_or("?"); }

class PrintDataTest : public ::testing::Test {
 protected:
  PrintDataTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("dravik_print_data_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~PrintDataTest() override { fs::remove_all(folder_); }

  std::string Bytes(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
};

TEST_F(PrintDataTest, HeaderLineRightAlignsSixNumbersBeforeTheJobTitle) {
  ChapterFile pdt(folder_ / "WDX_TEST.PDT");
  pdt.Title(Sj("入力データチェックリスト"));
  pdt.Header({7, 4, 24, 15, 30, 5}, "ABC");
  ASSERT_TRUE(pdt.Commit());
  EXPECT_EQ(Bytes("WDX_TEST.PDT"),
            Sj("入力データチェックリスト") + "\r\n   7   4  24  15  30   5        ABC\r\n");
}

TEST_F(PrintDataTest, CommandLinesHaveTheirFixedColumns) {
  ChapterFile pdt(folder_ / "WDX_TEST.PDT");
  pdt.Heading("N0", "T");
  pdt.Place("A.PFM");
  pdt.PlaceOnNewPage("B.PFM");
  pdt.PlaceWithFigure(true, "WDX_HGK62.PFM", "WDX_HGK62.PZK");
  pdt.PlaceFigure(true, "ZM_FRM.PZK");
  pdt.PlaceFigure(false, "ZM_TKS10.PZK");
  pdt.PageHeader("C.PFM");
  pdt.PageHeader("");
  pdt.BlockSize(7);
  pdt.BlockSize(7, false);
  pdt.GroupBegin();
  pdt.GroupEnd();
  pdt.Field(3, "  1.500");
  pdt.Field(42, "x");
  ASSERT_TRUE(pdt.Commit());
  auto lines = platform::ReadTextLinesBytes(folder_ / "WDX_TEST.PDT");
  ASSERT_TRUE(lines);
  const std::vector<std::string> expected = {
      "$N0 T",
      "$0  A.PFM",
      "$1  B.PFM",
      "$1  WDX_HGK62.PFM   WDX_HGK62.PZK",
      "$1                  ZM_FRM.PZK",
      "$0                  ZM_TKS10.PZK",
      "$H  C.PFM",
      "$H  ",
      "$R   7",
      "$R  7",
      "$T  ",
      "$L  ",
      "03    1.500",
      "42  x"};
  EXPECT_EQ(*lines, expected);
  // The figure name stands at column 21 whether or not a template precedes it.
  EXPECT_EQ((*lines)[4].find("ZM_FRM.PZK"), 20u);
  EXPECT_EQ((*lines)[3].find("WDX_HGK62.PZK"), 20u);
}

TEST_F(PrintDataTest, TextsArePrintedAsTheyStandNeverAsFormats) {
  const std::string text = Sj("70%より%s%d%n");
  ASSERT_TRUE(WriteTextTemplate(folder_, "T.PFM", {text, "$00^^^^"}));
  ChapterFile pdt(folder_ / "WDX_TEST.PDT");
  pdt.Title(text);
  pdt.Header({}, text);
  pdt.Place("T.PFM");
  pdt.Field(0, text);
  ASSERT_TRUE(pdt.Commit());
  EXPECT_EQ(Bytes("T.PFM"), "T.PFM\r\n2\r\n" + text + "\r\n$00^^^^\r\n");
  EXPECT_EQ(Bytes("WDX_TEST.PDT"), text + "\r\n   0   0   0   0   0   0        " + text +
                                       "\r\n$0  T.PFM\r\n00  " + text + "\r\n");
}

TEST_F(PrintDataTest, SpacerTemplateIsThreeLines) {
  ASSERT_TRUE(WriteTextTemplate(folder_, "WDX_SGP99.PFM", {""}));
  EXPECT_EQ(Bytes("WDX_SGP99.PFM"), "WDX_SGP99.PFM\r\n1\r\n\r\n");
}

TEST_F(PrintDataTest, TableOfTwoRowsWritesSixLinesAfterShapeAndWidths) {
  TableTemplate t;
  t.Name = "WDX_TKL08.PFM";
  t.Rows = 2;
  t.Columns = 3;
  t.Layout = 6;
  t.Widths = {4, 14, 14};
  t.Lines = {{"3,3,3", "$00,$01,$02", "0010,1010,1000"}, {"3,@,3", "a,@,b", "0010,@,1000"}};
  ASSERT_TRUE(t.Write(folder_));
  auto lines = platform::ReadTextLinesBytes(folder_ / "WDX_TKL08.PFM");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 3u + 6u);
  EXPECT_EQ((*lines)[1], "2,3,6,0");
  EXPECT_EQ((*lines)[2], "4,14,14");

  t.WithoutFlag = true;
  ASSERT_TRUE(t.Write(folder_));
  lines = platform::ReadTextLinesBytes(folder_ / "WDX_TKL08.PFM");
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[1], "2,3,6");
  t.WithoutFlag = false;

  t.ClosingBorders = "0210,1211,1201";
  ASSERT_TRUE(t.Write(folder_));
  lines = platform::ReadTextLinesBytes(folder_ / "WDX_TKL08.PFM");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 3u + 7u);
  EXPECT_EQ(lines->back(), "0210,1211,1201");
}

TEST_F(PrintDataTest, FigureCommandsUseFourColumnNumbers) {
  FigureFile f(folder_ / "ZM_TKS10.PZK");
  f.NameLine("ZM_TKS10.PZK   " + Sj("移動荷重"));
  f.SizeLine("46  20");
  f.Line(100, 1400, 3900, 1400, 0, 2);
  f.Text(260, 6100, 120, 120, 90, 2, "12.000");
  f.Text(5, 60, 70, 70, 0, 2, "x");
  f.Triangle(1, 2, 3, 4, 5, 6, 3);
  f.Circle(10, 20, 15, 2);
  f.Comment("    x");
  ASSERT_TRUE(f.Commit());
  EXPECT_EQ(Bytes("ZM_TKS10.PZK"), "ZM_TKS10.PZK   " + Sj("移動荷重") +
                                       "\r\n46  20\r\n"
                                       "L  100 1400 3900 1400 0 2\r\n"
                                       "K  260 6100  120  120   90 2\r\n12.000\r\n"
                                       "K    5   60   70   70    0 2\r\nx\r\n"
                                       "P    1    2    3    4    5    6 3\r\n"
                                       "A   10   20 15 2\r\n"
                                       "#    x\r\n");
}

// Numbers off the page or wider than their columns stand as printf's " %4d"
// and " %d" write them, and a text's own line ends become CR LF as every
// other line end does, in figures and in chapters alike.
TEST_F(PrintDataTest, FigureAndChapterLinesAsPrintfWritesThem) {
  FigureFile f(folder_ / "F.PZK");
  f.Line(-5, 12345, 0, 9999, 10, -1);
  f.Text(-1, 10000, 7, 70, 270, 12, "a\nb");
  f.Triangle(-100, 0, 99999, 1, 2, 3, -3);
  f.Circle(4100, -6300, 0, 10);
  ASSERT_TRUE(f.Commit());
  auto printed = [](const char* format, auto... values) {
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return std::string(text) + "\r\n";
  };
  EXPECT_EQ(Bytes("F.PZK"), printed("L %4d %4d %4d %4d %d %d", -5, 12345, 0, 9999, 10, -1) +
                                printed("K %4d %4d %4d %4d %4d %d", -1, 10000, 7, 70, 270, 12) + "a\r\nb\r\n" +
                                printed("P %4d %4d %4d %4d %4d %4d %d", -100, 0, 99999, 1, 2, 3, -3) +
                                printed("A %4d %4d %d %d", 4100, -6300, 0, 10));
  ChapterFile c(folder_ / "C.PDT");
  c.Field(7, "x\ny");
  c.Place("T.PFM");
  ASSERT_TRUE(c.Commit());
  EXPECT_EQ(Bytes("C.PDT"), "07  x\r\ny\r\n$0  T.PFM\r\n");
}

// A number formatted for print data that may not stand in a file refuses the
// next print-data file, whichever kind, naming the value; the file is not
// written, and the files after it are written again.
TEST_F(PrintDataTest, ANumberThatIsNotFiniteRefusesTheNextPrintFile) {
  struct Case {
    const char* what;
    double value;
    Status (*write)(const fs::path& folder, const std::string& text);
  };
  const Case cases[] = {
      {"chapter", std::numeric_limits<double>::quiet_NaN(),
       [](const fs::path& folder, const std::string& text) {
         ChapterFile c(folder / "P.PDT");
         c.Field(1, text);
         return c.Commit();
       }},
      {"figure", std::numeric_limits<double>::infinity(),
       [](const fs::path& folder, const std::string& text) {
         FigureFile f(folder / "P.PDT");
         f.NameLine(text);
         return f.Commit();
       }},
      {"text template", -std::numeric_limits<double>::infinity(),
       [](const fs::path& folder, const std::string& text) { return WriteTextTemplate(folder, "P.PDT", {text}); }},
      {"table template", 2e15,
       [](const fs::path& folder, const std::string& text) {
         TableTemplate t;
         t.Name = "P.PDT";
         t.Lines = {{"L", text, "0"}};
         return t.Write(folder);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Format("%8.3f", c.value);
    const Status refused = c.write(folder_, text);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("P.PDT would hold " + platform::UnwritableNumberText(c.value)), std::string::npos)
        << refused.error();
    EXPECT_FALSE(fs::exists(folder_ / "P.PDT"));
    // Only that one file.
    EXPECT_TRUE(c.write(folder_, Format("%8.3f", 1.5)));
    EXPECT_TRUE(fs::exists(folder_ / "P.PDT"));
    fs::remove(folder_ / "P.PDT");
  }
}

// The formats the C library writes are held to the same rule.
TEST_F(PrintDataTest, ANumberThatIsNotFiniteInAnyFormatRefusesTheNextPrintFile) {
  // Each text is made just before its file: only the first unwritable
  // number waiting for a commit is kept.
  const std::function<std::string()> texts[] = {
      [] { return Format("%+.2e", std::numeric_limits<double>::infinity()); },
      [] { return Format("%02d %*.*f", 1, 8, 3, std::numeric_limits<double>::quiet_NaN()); },
      [] { return Format("%s %g", "x", -3e15); },
  };
  for (const auto& make : texts) {
    const std::string text = make();
    SCOPED_TRACE(text);
    ChapterFile refused(folder_ / "P.PDT");
    refused.Field(1, text);
    ASSERT_FALSE(refused.Commit());
    EXPECT_FALSE(fs::exists(folder_ / "P.PDT"));
    ChapterFile next(folder_ / "P.PDT");
    next.Field(1, Format("%02d %e", 1, 1.5));
    EXPECT_TRUE(next.Commit());
    fs::remove(folder_ / "P.PDT");
  }
}

// ---------------------------------------------------------------- checker

TEST_F(PrintDataTest, CheckerAcceptsSoundPrintData) {
  ASSERT_TRUE(WriteTextTemplate(folder_, "A.PFM", {"  $00^^^ (m)", "$01"}));
  TableTemplate t{"B.PFM", 1, 2, 6, 0, {4, 14}, {{"3,3", "$00,$05", "0010,1000"}}, {}};
  ASSERT_TRUE(t.Write(folder_));
  FigureFile f(folder_ / "F.PZK");
  f.NameLine("F.PZK   x");
  f.SizeLine("46  20");
  f.Text(1, 2, 70, 70, 0, 2, "1.000");
  ASSERT_TRUE(f.Commit());
  ChapterFile pdt(folder_ / "WDX_00X.PDT");
  pdt.Title("x");
  pdt.Header({26, 1, 2, 3, 4, 5}, "job");
  pdt.Place("A.PFM");
  pdt.Field(0, "1");
  pdt.Field(1, "2");
  pdt.Place("B.PFM");
  pdt.PageHeader("B.PFM");
  pdt.Field(5, "x");
  pdt.PageHeader("");
  pdt.PlaceFigure(false, "F.PZK");
  ASSERT_TRUE(pdt.Commit());
  EXPECT_EQ(testing::CheckPrintDataFolder(folder_), std::vector<std::string>{});
}

TEST_F(PrintDataTest, CheckerReportsMissingFilesAndStrayFields) {
  ASSERT_TRUE(WriteTextTemplate(folder_, "A.PFM", {"$00^^^"}));
  ChapterFile pdt(folder_ / "WDX_00X.PDT");
  pdt.Title("x");
  pdt.Header({}, "");
  pdt.Field(0, "before any template");
  pdt.Place("A.PFM");
  pdt.Field(1, "no such field");
  pdt.Place("MISSING.PFM");
  pdt.PlaceFigure(false, "MISSING.PZK");
  ASSERT_TRUE(pdt.Commit());
  const std::vector<std::string> problems = testing::CheckChapterFile(folder_ / "WDX_00X.PDT");
  ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("no template"), std::string::npos);
  EXPECT_NE(problems[1].find("no field 01"), std::string::npos);
  EXPECT_NE(problems[2].find("MISSING.PFM"), std::string::npos);
  EXPECT_NE(problems[3].find("MISSING.PZK"), std::string::npos);
}

TEST_F(PrintDataTest, CheckerReportsAShortTemplateAndBareLineEnds) {
  {
    std::ofstream out(folder_ / "A.PFM", std::ios::binary);
    out << "A.PFM\r\n3\r\none\ntwo\r\n";
  }
  std::vector<std::string> problems;
  testing::ReadTemplate(folder_ / "A.PFM", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("holds 2 text lines"), std::string::npos);
  const std::vector<std::string> bytes = testing::CheckTextBytes(folder_ / "A.PFM");
  ASSERT_EQ(bytes.size(), 1u);
  EXPECT_NE(bytes[0].find("line 3: an LF without CR"), std::string::npos);
}

}  // namespace
}  // namespace dravik::printdata

namespace dravik::printdata {
namespace {

// A value that rounds to zero at the printed precision prints as zero,
// without a sign, in the width it asked for; every other value as printf
// prints it.
TEST(FormatTest, AValueThatRoundsToZeroPrintsWithoutItsSign) {
  const struct {
    std::string printed, expected;
  } cases[] = {
      {Format("%.3f", -0.0001), "0.000"},
      {Format("%8.3f", -0.0004), "   0.000"},
      {Format("%-8.3f|", -0.0004), "0.000   |"},
      {Format("%6.3f", -0.0), " 0.000"},
      {Format("%+.2f", -0.001), "+0.00"},
      {Format("%.0f", -0.4), "0"},
      {Format("%8.3f", -0.0006), "  -0.001"},  // rounds away from zero: a value
      {Format("%8.3f", -12.5), " -12.500"},
      {Format("%.3f ≦ %.2f", -0.0002, -0.5), "0.000 ≦ -0.50"},
      {Format("%s = %*.*f (%d)", "M", 7, 2, -0.001, -3), "M =    0.00 (-3)"},
      {Format("%ld-%lld %s %.1f", -0L, -0LL, "-0.0", -0.01), "0-0 -0.0 0.0"},
      {Format("%c%5.1e", 'x', -1e-9), "x-1.0e-09"},
      {Format("%e", -0.0), "0.000000e+00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

}  // namespace
}  // namespace dravik::printdata

// The print-data checker against a sound chapter with its templates and
// figures, and against copies of it that differ from it in one line each.

#include "common/print_data_checker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/cp932.h"

namespace dravik::printdata::testing {
namespace {

namespace fs = std::filesystem;

std::string Sj(const std::string& utf8) { return platform::Utf8ToCp932(utf8).value_or("?"); }

using Files = std::map<std::string, std::vector<std::string>>;

// A chapter that uses every line kind, a text and a table template, a
// figure placed with its template and a figure on a page of its own.
Files SoundPrintData() {
  return {
      {"WDX_01TST.PDT",
       {Sj("床版の設計条件"),                    // 0
        "   7   4  24  15  30   5        ABC",    // 1
        "$M0 " + Sj("床版 S$S1$Z"),               // 2
        "$R   8",                                 // 3
        "$T  ",                                   // 4
        "$0  WDX_TST01.PFM",                      // 5
        "00  1.000",                              // 6
        "01  l$Sx$Z",                             // 7
        "$1  WDX_TST02.PFM   WDX_TST02.PZK",      // 8
        "05  x",                                  // 9
        "$H  WDX_TST01.PFM",                      // 10
        "00  h",                                  // 11
        "$H  ",                                   // 12
        "$F  WDX_TST01.PFM",                      // 13
        "$F  ",                                   // 14
        "$L  ",                                   // 15
        "$N1 " + Sj("床版形状図"),                // 16
        "$1                  ZK_FSGN.PZK"}},      // 17
      {"WDX_TST01.PFM", {"WDX_TST01.PFM", "2", "  $00^^^ (m)", "  $01 10$U" + Sj("α") + "$Z"}},
      {"WDX_TST02.PFM",
       {"WDX_TST02.PFM", "2,3,6,0", "4,14,14",  // 0-2
        "3,1,@", "$05,a$S1$Z,@", "0010,1000,@",   // 3-5
        "2,2,2", "x,y,z", "0210,1210,1201",       // 6-8
        "0211,1211,1201"}},                       // 9
      {"WDX_TST02.PZK", {"WDX_TST02.PZK", "46 18", "L  100  300 4000  300 0 3"}},
      {"ZK_FSGN.PZK", {"ZK_FSGN.PZK   " + Sj("床版図"), "46 65", "A  100  200   15 2"}},
  };
}

class CheckerTest : public ::testing::Test {
 protected:
  CheckerTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("dravik_checker_") + std::to_string(::getpid()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = fs::temp_directory_path() / name;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~CheckerTest() override { fs::remove_all(folder_); }

  void Write(const Files& files) {
    for (const auto& [name, lines] : files) {
      std::ofstream out(folder_ / name, std::ios::binary);
      for (const std::string& line : lines) out << line << "\r\n";
    }
  }

  fs::path folder_;
};

TEST_F(CheckerTest, SoundPrintDataHasNoFindings) {
  Write(SoundPrintData());
  const Findings findings = InspectPrintDataFolder(folder_);
  EXPECT_EQ(findings.Problems, std::vector<std::string>{});
  EXPECT_EQ(findings.Deviations, std::vector<std::string>{});
}

struct BrokenLine {
  const char* what;
  const char* file;
  std::size_t line;
  std::string text;
  const char* problem;  // a problem holds this text
};

class BrokenPrintDataTest : public CheckerTest, public ::testing::WithParamInterface<BrokenLine> {};

TEST_P(BrokenPrintDataTest, IsReportedWithItsProblem) {
  Files files = SoundPrintData();
  files[GetParam().file][GetParam().line] = GetParam().text;
  Write(files);
  const Findings findings = InspectPrintDataFolder(folder_);
  bool named = false;
  for (const std::string& p : findings.Problems) named = named || p.find(GetParam().problem) != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(findings.Problems);
  EXPECT_EQ(findings.Deviations, std::vector<std::string>{});
}

const std::string kLongTitle(64, 'T');

INSTANTIATE_TEST_SUITE_P(
    OneLineChanged, BrokenPrintDataTest,
    ::testing::Values(
        BrokenLine{"HeaderWithSevenBlanks", "WDX_01TST.PDT", 1, "   7   4  24  15  30   5       ABC",
                   "not a run header line"},
        BrokenLine{"HeaderWithLeadingZeros", "WDX_01TST.PDT", 1, "0007   4  24  15  30   5        ABC",
                   "not a run header line"},
        BrokenLine{"HeaderNumberLeftAligned", "WDX_01TST.PDT", 1, "   7   424    15  30   5        ABC",
                   "not a run header line"},
        BrokenLine{"JobTitleOf64Bytes", "WDX_01TST.PDT", 1, "   7   4  24  15  30   5        " + kLongTitle,
                   "more than 63"},
        BrokenLine{"FigureNameAtColumn20", "WDX_01TST.PDT", 17, "$1                 ZK_FSGN.PZK",
                   "figure name at column 20, not 21"},
        BrokenLine{"FigureHeadingBeforeATemplate", "WDX_01TST.PDT", 17, "$1  WDX_TST01.PFM",
                   "\"$N1\" not followed by a figure-only placement"},
        BrokenLine{"TwoBlanksBeforeTheFigure", "WDX_01TST.PDT", 8, "$1  WDX_TST02.PFM  WDX_TST02.PZK",
                   "2 blanks between template and figure, not 3"},
        BrokenLine{"GroupOpenedTwice", "WDX_01TST.PDT", 15, "$T  ", "\"$T\" inside an open group"},
        BrokenLine{"GroupEndWithoutBegin", "WDX_01TST.PDT", 4, "$L  ", "\"$L\" without \"$T\""},
        BrokenLine{"GroupNeverClosed", "WDX_01TST.PDT", 15, "$R  2", "\"$T\" not closed by \"$L\""},
        BrokenLine{"HeadingSubscriptOpen", "WDX_01TST.PDT", 2, "$M0 S$S1", "not closed by \"$Z\""},
        BrokenLine{"FieldValueSubscriptOpen", "WDX_01TST.PDT", 7, "01  l$Sx", "not closed by \"$Z\""},
        BrokenLine{"FieldValueEndWithoutBegin", "WDX_01TST.PDT", 7, "01  lx$Z", "\"$Z\" without"},
        BrokenLine{"TemplateTextSuperscriptOpen", "WDX_TST01.PFM", 3, "  $01 10$U", "not closed by \"$Z\""},
        BrokenLine{"TemplateTextNested", "WDX_TST01.PFM", 3, "  $01 10$U2$S3$Z", "inside an open"},
        BrokenLine{"TableCellSubscriptOpen", "WDX_TST02.PFM", 4, "$05,a$S1,@$Z", "not closed by \"$Z\""},
        BrokenLine{"TwoWidthsForThreeColumns", "WDX_TST02.PFM", 2, "4,14",
                   "2 column widths for 3 declared columns"},
        BrokenLine{"AlignmentCode4", "WDX_TST02.PFM", 3, "3,4,@", "\"4\" is not an alignment code"},
        BrokenLine{"AlignmentCode0", "WDX_TST02.PFM", 6, "2,0,2", "\"0\" is not an alignment code"},
        BrokenLine{"BorderDigit4", "WDX_TST02.PFM", 5, "0010,1004,@", "\"1004\" is not a border code"},
        BrokenLine{"BorderOfThreeDigits", "WDX_TST02.PFM", 8, "0210,121,1201", "\"121\" is not a border code"},
        BrokenLine{"ClosingBorderLetter", "WDX_TST02.PFM", 9, "0211,1211,12x1", "\"12x1\" is not a border code"},
        BrokenLine{"FigureLineShort", "WDX_TST02.PZK", 2, "L  100  300 4000 0 3", "wrong numbers"},
        BrokenLine{"FigureSizeLine", "ZK_FSGN.PZK", 1, "46", "not a size line"},
        BrokenLine{"FieldNotInTemplate", "WDX_01TST.PDT", 9, "06  x", "WDX_TST02.PFM has no field 06"},
        BrokenLine{"TemplateMissing", "WDX_01TST.PDT", 5, "$0  WDX_TST09.PFM", "WDX_TST09.PFM does not exist"}),
    [](const ::testing::TestParamInfo<BrokenLine>& info) { return std::string(info.param.what); });

// A text line as filled stays within the 92 columns of the page body, as
// the viewer counts them: a double-byte character two columns, the markup
// none. "  $00^^^ (m)" with a value of n columns is 2 + n + 4 wide.
TEST_F(CheckerTest, ATextLineFilledWiderThanThePageIsAProblem) {
  struct Case {
    std::string value;
    int width;  // 0: within the page
  };
  std::string doubleBytes;  // 43 double-byte characters, 86 columns
  for (int k = 0; k < 43; ++k) doubleBytes += Sj("あ");
  const Case cases[] = {{std::string(86, 'a'), 0},
                        {std::string(87, 'a'), 93},
                        {doubleBytes, 0},
                        {Sj("あ") + std::string(85, 'a'), 93},
                        {"$S" + std::string(86, 'a') + "$Z", 0},
                        {std::string(79, 'a') + "$U2$Z" + std::string(6, 'a'), 0}};
  for (const Case& c : cases) {
    Files files = SoundPrintData();
    files["WDX_01TST.PDT"][6] = "00  " + c.value;
    Write(files);
    const Findings findings = InspectPrintDataFolder(folder_);
    const std::vector<std::string> expected =
        c.width == 0 ? std::vector<std::string>{}
                     : std::vector<std::string>{"WDX_01TST.PDT line 6: WDX_TST01.PFM line 3 filled is " +
                                                std::to_string(c.width) + " columns wide, wider than 92"};
    EXPECT_EQ(findings.Problems, expected) << c.value;
  }
}

TEST_F(CheckerTest, ARowOfOtherCellCountIsADeviationNamingItsLines) {
  Files files = SoundPrintData();
  files["WDX_TST02.PFM"][6] = "2,2";
  files["WDX_TST02.PFM"][7] = "x,y,z,w";
  Write(files);
  const Findings findings = InspectPrintDataFolder(folder_);
  EXPECT_EQ(findings.Problems, std::vector<std::string>{});
  EXPECT_EQ(findings.Deviations,
            std::vector<std::string>{"WDX_TST02.PFM: the cell count differs from the 3 declared columns on lines "
                                     "7 (2), 8 (4)"});
}

// A table that declares an optional last column away keeps its width and
// cells: a deviation, not a problem (the viewer uses the first widths).
TEST_F(CheckerTest, AColumnDeclaredAwayIsADeviation) {
  Files files = SoundPrintData();
  files["WDX_TST02.PFM"][1] = "2,2,6,0";
  Write(files);
  const Findings findings = InspectPrintDataFolder(folder_);
  EXPECT_EQ(findings.Problems, std::vector<std::string>{});
  ASSERT_EQ(findings.Deviations.size(), 2u);
  EXPECT_EQ(findings.Deviations[0], "WDX_TST02.PFM: line 3 gives 3 column widths for 2 declared columns");
}

}  // namespace
}  // namespace dravik::printdata::testing

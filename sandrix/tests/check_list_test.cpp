// The input-data check list: its page files, the chapter file that strings
// them together, the fixed tables, and the safe handling of codes and texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/print_data_checker.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/check_list_text.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::Cp932;
using testing::FixtureFolder;

// Line 6 of the control file holds LimitStateDesign, BeamCalcMethod and
// BeamForceMethod; line 7 CheckDirection. Both follow the pier-type line.
constexpr const char* kPierTypeLine = "$桟橋の種類";

std::vector<std::string> Lines(const fs::path& file) {
  auto lines = platform::ReadTextLinesBytes(file);
  EXPECT_TRUE(lines) << file;
  return lines ? *lines : std::vector<std::string>{};
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

class CheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    folder_.CopyFixture("control_2x3");
  }
  void TearDown() override { batch::SetRoundingSwitch(0); }

  // Reads the control and run files of the folder into a new document.
  std::unique_ptr<CDataBuilderDoc> ReadDoc() {
    auto doc = std::make_unique<CDataBuilderDoc>(folder_.path());
    doc->InitConstantTables();
    EXPECT_TRUE(doc->ReadCalcControlFile());
    EXPECT_TRUE(doc->ReadCheckListHeader());
    return doc;
  }
  static Status WriteCheckList(CDataBuilderDoc& doc) {
    if (Status s = doc.WriteCheckListText(); !s) return s;
    if (Status s = doc.CountCheckListPages(); !s) return s;
    return doc.WriteCheckListPrintData();
  }
  std::vector<std::string> Pdt() { return Lines(folder_.path() / "WDX_00CHK.PDT"); }
  fs::path File(const std::string& name) const { return folder_.path() / name; }

  FixtureFolder folder_;
};

TEST_F(CheckListTest, ChapterFileDecodesAndOpensWithTitleHeaderAndHeading) {
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  auto utf8 = platform::ReadTextLinesUtf8(File("WDX_00CHK.PDT"));
  ASSERT_TRUE(utf8) << utf8.error();
  ASSERT_GE(utf8->size(), 3u);
  EXPECT_EQ((*utf8)[0], "入力データチェックリスト");
  EXPECT_EQ((*utf8)[1], "  26  12  13  14   5   9        読込確認データ");
  EXPECT_EQ((*utf8)[2], "$N0 入力データチェックリスト");
  // The chapter ends with the moving-load list.
  EXPECT_TRUE(Contains(Pdt(), "$1  WDX_TKL00.PFM"));
}

TEST_F(CheckListTest, EveryWrittenFileIsCp932WithCrLf) {
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".PDT" && ext != ".PFM" && ext != ".PZK" && ext != ".TMP") continue;
    ++files;
    EXPECT_EQ(printdata::testing::CheckTextBytes(entry.path()), std::vector<std::string>{});
  }
  EXPECT_GT(files, 40);
}

// Lines of the fixture's list worked out from its control file by hand.
TEST_F(CheckListTest, TextLinesShowTheInputValues) {
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  const std::vector<std::string> text = Lines(File("CHKLIST.TMP"));
  const char* const expected[] = {
      // Rounding method 1.
      " ◎ 丸め方法　　　　　　　　　　　五捨五入(JIS Z8401 規則A)",
      "　　◇ 延長　　　　　　　　　　　　 30.000　(m)",
      // The sea side is connected by a pin, the land side by a vertical roller.
      "　　◇ 上部工の結合条件            ピン",
      "　　◇ 連接版の結合条件              鉛直ローラー",
      // Parallel rows at 5 and 25: spacings 5 and 20.
      "             5.000  (m)",
      "            20.000  (m)",
      // Row 1: a zone up to 2.000 at 0.100 mm a year unprotected, a zone from
      // the ground surface at 0.020 under cathodic protection.
      "                          2.000           0.100      　　なし　　    ",
      "　　　　　　　　　　　仮想地表面　　　　  0.020      　電気防食　    ",
      "　　◇ 杭 3列目　　　　腐食なし",
      "　　◇ 地域別震度　　　　　　　　　   0.150",
      // Beams perpendicular to the face line: 8 and 6 bars above, 10, 8, 4 below.
      "         上側    1段目  8      2段目  6      ",
      "         下側    1段目  10      2段目  8      3段目  4      ",
      // Stirrup code 3 is D13.
      "          鉄筋径   D13              組数      2 (組)",
      "    杭径       (mm)       800.0       900.0      1000.0",
      "    カタログ値         使用せず    使用せず    使用する",
      // The Kh method is printed as in the input (1 to 6).
      " 2   -20.000   50.000    0.000 -20.000     6     25.0   15000.0   70000.0",
      "　　◇ 揚圧力の考慮　　　　　　　　する    ",
      // A working crane keeps H and M, a resting one has none.
      "　　　　 1       6.000      200.000   クレーン     作業時      20.000        8.000",
      "　　　　 2       4.000      150.000   クレーン     休止時       0.000        0.000",
      "　　◇ 牽引力　　　　　　　　　　　-150.000　(kN)",
      "        $ガントリークレーン"};
  for (const char* line : expected) {
    EXPECT_TRUE(Contains(text, Cp932(line))) << line;
  }
  // The situation 4 (crane and seismic) is not checked in the fixture.
  EXPECT_FALSE(Contains(text, Cp932(" ◎ クレーン設置時＋地震時")));
}

// The situations checked besides the ordinary four stand in the value
// column of the lines around them (column 34, as 垂直方向 and 設計法 do): the
// first on the heading's line, the next right under it; with none, or along
// the face line (which has neither), the heading stands alone. Every ◎
// heading has its blank after the mark.
TEST_F(CheckListTest, CheckedSituationsStandInTheValueColumn) {
  struct Case {
    const char* what;
    const char* traction;
    const char* berthing;
    const char* direction;
    std::vector<std::string> lines;  // the heading's line and the line after it
  };
  const std::string heading = " ◎ 検討条件　　　　　　　　　　　", under = "　　　　　　　　　　　　　　　　　";
  const std::string next = " ◎ 影響線の計算方法　　　　　　　沈下を考慮しない";
  const Case cases[] = {
      {"both", "          1", "          1", "          0", {heading + "牽引時", under + "接岸時"}},
      {"traction", "          1", "          0", "          0", {heading + "牽引時", next}},
      {"berthing", "          0", "          1", "          0", {heading + "接岸時", next}},
      {"neither", "          0", "          0", "          0", {heading, next}},
      {"along the face line", "          1", "          1", "          1", {heading, next}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.EditControlLine("$検討条件", 5, c.traction);
    folder_.EditControlLine("$検討条件", 6, c.berthing);
    folder_.EditControlLine(kPierTypeLine, 4, c.direction);
    auto doc = ReadDoc();
    ASSERT_TRUE(WriteCheckList(*doc));
    const std::vector<std::string> text = Lines(File("CHKLIST.TMP"));
    const auto at = std::find_if(text.begin(), text.end(),
                                 [&](const std::string& l) { return l.rfind(Cp932(" ◎ 検討条件"), 0) == 0; });
    ASSERT_NE(at, text.end());
    ASSERT_NE(at + 1, text.end());
    EXPECT_EQ(*at, Cp932(c.lines[0].c_str()));
    EXPECT_EQ(*(at + 1), Cp932(c.lines[1].c_str()));
    // The value column of the line before it.
    EXPECT_EQ((at - 1)->find(Cp932("パターン")), Cp932(heading).size());
    for (const std::string& line : text) {
      const std::string mark = Cp932("◎");
      const std::size_t m = line.find(mark);
      if (m != std::string::npos) {
        EXPECT_EQ(line.substr(m + mark.size(), 1), " ") << line;
      }
    }
    EXPECT_TRUE(Contains(text, Cp932(" ◎ 連接版形状")));
  }
}

// A zone up to the underside of the superstructure lists that elevation
// (1.500 in the fixture) like a zone given by its elevation, not as one
// from the ground surface.
TEST_F(CheckListTest, ZoneUpToTheSuperstructureShowsItsElevation) {
  auto listFor = [&](int flag) {
    folder_.EditControlLine("杭の腐食設定数", 5,
                            "      1.000      0.100          0          " + std::to_string(flag));
    auto doc = ReadDoc();
    EXPECT_TRUE(WriteCheckList(*doc));
    return Lines(File("CHKLIST.TMP"));
  };
  auto groundZones = [](const std::vector<std::string>& text) {
    return std::count_if(text.begin(), text.end(), [](const std::string& line) {
      return line.find(Cp932("仮想地表面")) != std::string::npos;
    });
  };
  const std::vector<std::string> direct = listFor(0);
  const std::vector<std::string> underside = listFor(2);
  EXPECT_TRUE(Contains(direct, Cp932("                          1.000           0.100      　　なし　　    ")));
  EXPECT_TRUE(Contains(underside, Cp932("                          1.500           0.100      　　なし　　    ")));
  EXPECT_EQ(groundZones(underside), groundZones(direct));
}

TEST_F(CheckListTest, RunLeavesPrintDataThatFitsTogether) {
  ::testing::internal::CaptureStderr();
  const int code = sandrix::Run(folder_.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(code, 0) << err;
  EXPECT_TRUE(fs::exists(File("WDX_00CHK.PDT")));
  EXPECT_EQ(printdata::testing::CheckPrintDataFolder(folder_.path()), std::vector<std::string>{});
}

TEST_F(CheckListTest, PageTemplatesHoldTheLinesCountedForThem) {
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  const std::vector<std::string> counts = Lines(File("CHKCNT.TMP"));
  const std::vector<std::string> text = Lines(File("CHKLIST.TMP"));
  ASSERT_FALSE(counts.empty());
  // Split the text at its marks independently of the writer.
  std::vector<std::vector<std::string>> pages;
  for (const std::string& line : text) {
    if (!line.empty() && line[0] == '@') {
      pages.emplace_back();
    } else {
      ASSERT_FALSE(pages.empty()) << "text before the first mark";
      pages.back().push_back(line);
    }
  }
  ASSERT_EQ(pages.size(), counts.size());
  for (std::size_t n = 0; n < counts.size(); ++n) {
    const std::string name = "CHKLIST" + std::to_string(n) + ".PFM";
    const std::vector<std::string> pfm = Lines(File(name));
    ASSERT_GE(pfm.size(), 2u) << name;
    EXPECT_EQ(pfm[0], name);
    EXPECT_EQ(pfm[1], counts[n]) << name;
    EXPECT_EQ(std::to_string(pages[n].size()), counts[n]) << name;
    EXPECT_EQ(std::vector<std::string>(pfm.begin() + 2, pfm.end()), pages[n]) << name;
  }
  EXPECT_FALSE(fs::exists(File("CHKLIST" + std::to_string(counts.size()) + ".PFM")));
}

// The fixture as it stands and with the switches that change what is
// printed: every placed template and figure exists, every field line fills a
// field of its template.
struct Variant {
  const char* name;
  const char* designLine;     // LimitStateDesign, BeamCalcMethod, BeamForceMethod
  const char* directionLine;  // CheckDirection
};

class CheckListVariantTest : public CheckListTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(CheckListVariantTest, PrintDataFitsTogether) {
  folder_.EditControlLine(kPierTypeLine, 3, GetParam().designLine);
  folder_.EditControlLine(kPierTypeLine, 4, GetParam().directionLine);
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  EXPECT_EQ(printdata::testing::CheckPrintDataFolder(folder_.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Switches, CheckListVariantTest,
    ::testing::Values(Variant{"AllowableFramePerpendicular", "          0          0          0",
                              "          0"},
                      Variant{"LimitStateFramePerpendicular", "          1          0          0",
                              "          0"},
                      Variant{"AllowableInfluencePerpendicular",
                              "          0          1          0", "          0"},
                      Variant{"LimitStateInfluenceParallel", "          1          1          0",
                              "          1"},
                      Variant{"AllowableFrameParallel", "          0          0          0",
                              "          1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckListTest, SlabUltimateTableHoldsTheFlagMarks) {
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  // Slab rows of the fixture: 0 1 0 1 0 / 1 0 1 0 1 / 0 1 0 1 0 / 1 0 1 0 1.
  const std::string o = "○";
  const std::string b = "  ";
  const std::string row1 = b + "," + o + "," + b + "," + o + "," + b;
  const std::string row2 = o + "," + b + "," + o + "," + b + "," + o;
  const std::string expected =
      "KJULIST00.PFM\n"
      "6,6,4,0\n"
      "8,14,14,14,14,14\n"
      "2,@,@,@,@,@\n"
      ",@,@,@,@,@\n"
      "0200,@,@,@,@,@\n"
      "3,3,3,3,3,3\n"
      ",永久荷重,上載荷重,車両分布荷重,車両集中荷重,揚 圧 力\n"
      "0212,1212,1212,1212,1212,1202\n"
      "3,3,3,3,3,3\n"
      "case-1," + row1 + "\n"
      "0111,1111,1111,1111,1111,1101\n"
      "3,3,3,3,3,3\n"
      "case-2," + row2 + "\n"
      "0111,1111,1111,1111,1111,1101\n"
      "3,3,3,3,3,3\n"
      "case-3," + row1 + "\n"
      "0111,1111,1111,1111,1111,1101\n"
      "3,3,3,3,3,3\n"
      "case-4," + row2 + "\n"
      "0111,1111,1111,1111,1111,1101\n"
      "0211,1211,1211,1211,1211,1201\n";
  std::string crlf;
  for (char c : Cp932(expected)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(Bytes(File("KJULIST00.PFM")), crlf);
}

TEST_F(CheckListTest, AllowableStressDesignHasNoServiceabilityTablesAndNoFactorSection) {
  auto doc = ReadDoc();
  ASSERT_EQ(doc->Control->LimitStateDesign, 0);
  ASSERT_TRUE(WriteCheckList(*doc));
  EXPECT_FALSE(fs::exists(File("KJULIST01.PFM")));
  EXPECT_FALSE(fs::exists(File("KJULIST03.PFM")));
  const std::vector<std::string> pdt = Pdt();
  EXPECT_FALSE(Contains(pdt, "$0  KJULIST01.PFM"));
  EXPECT_FALSE(Contains(pdt, "$0  KJULIST03.PFM"));
  EXPECT_EQ(Bytes(File("CHKLIST.TMP")).find(Cp932("基本条件5")), std::string::npos);
  // The first row of both ultimate tables has an empty title cell.
  EXPECT_EQ(Lines(File("KJULIST00.PFM"))[4], ",@,@,@,@,@");
  EXPECT_EQ(Lines(File("KJULIST02.PFM"))[4], ",@,@,@,@,@,@,@,@,@,@,@,@,@,@,@");
}

TEST_F(CheckListTest, LimitStateDesignAddsServiceabilityTablesAndFactorSection) {
  folder_.EditControlLine(kPierTypeLine, 3, "          1          0          0");
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  EXPECT_TRUE(fs::exists(File("KJULIST01.PFM")));
  EXPECT_TRUE(fs::exists(File("KJULIST03.PFM")));
  const std::vector<std::string> pdt = Pdt();
  // Slab tables after the first insertion page, beam tables after the second.
  std::vector<std::string> tables;
  for (const std::string& line : pdt) {
    if (line.find("KJULIST") != std::string::npos) tables.push_back(line);
  }
  EXPECT_EQ(tables, (std::vector<std::string>{
                        "$1  KJULIST21.PFM", "$0  KJULIST00.PFM", "$0  KJULIST99.PFM",
                        "$0  KJULIST01.PFM", "$0  KJULIST99.PFM", "$0  KJULIST22.PFM",
                        "$0  KJULIST02.PFM", "$0  KJULIST99.PFM", "$0  KJULIST03.PFM",
                        "$0  KJULIST99.PFM"}));
  EXPECT_NE(Bytes(File("CHKLIST.TMP")).find(Cp932("【基本条件5】")), std::string::npos);
  EXPECT_EQ(Lines(File("KJULIST00.PFM"))[4], Cp932("   終局限界状態,@,@,@,@,@"));
}

TEST_F(CheckListTest, PagesOfTheTitleTableStartNewPrintedPagesInOrder) {
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  // Which pages begin a printed page, read from the page files themselves.
  std::vector<std::string> newPages;
  for (const std::string& line : Pdt()) {
    if (line.rfind("$1  CHKLIST", 0) == 0) {
      const std::vector<std::string> page = Lines(File(line.substr(4)));
      ASSERT_GE(page.size(), 5u);
      newPages.push_back(page[4]);
    }
  }
  EXPECT_EQ(newPages, (std::vector<std::string>{Cp932("【基本条件4】"), Cp932("【杭寸法】"),
                                                Cp932("【土質条件】")}));
}

TEST_F(CheckListTest, ShortPagesNeverMatchAndTitlesMatchOnlyInOrder) {
  auto doc = ReadDoc();
  // Pages: a title in the wrong order, a title as the second and last line
  // of a two-line page, then the titles where they belong.
  const std::vector<std::string> text = {
      "@-5", "", "", Cp932("【杭寸法】"),          // 0: not yet: 【基本条件4】 first
      "@-1", "", Cp932("【基本条件4】"),           // 1: two lines only
      "@-1", "", "", Cp932("【基本条件4】"), "",   // 2: matches
      "@-3", "",                                   // 3: one line
      "@-5", "", "", Cp932("【杭寸法】"),          // 4: matches
      "@-8", "", "", Cp932("【土質条件】"),        // 5: matches
      "@-8", "", "", Cp932("【土質条件】")};       // 6: the table has moved on
  ASSERT_TRUE(platform::WriteTextLinesBytes(File("CHKLIST.TMP"), text));
  ASSERT_TRUE(doc->CountCheckListPages());
  EXPECT_EQ(doc->InsertPages, std::vector<int>{3});
  EXPECT_EQ(doc->PileHeadPage, -1);
  ASSERT_TRUE(doc->WriteCheckListPrintData());
  std::vector<std::string> pages;
  for (const std::string& line : Pdt()) {
    if (line.find("CHKLIST") != std::string::npos) pages.push_back(line);
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"$0  CHKLIST0.PFM", "$0  CHKLIST1.PFM",
                                             "$1  CHKLIST2.PFM", "$0  CHKLIST3.PFM",
                                             "$1  CHKLIST4.PFM", "$1  CHKLIST5.PFM",
                                             "$0  CHKLIST6.PFM"}));
  EXPECT_EQ(Lines(File("CHKCNT.TMP")), (std::vector<std::string>{"3", "2", "4", "1", "3", "3", "3"}));
}

TEST_F(CheckListTest, FrameRunHasNoPileHeadTables) {
  auto doc = ReadDoc();
  ASSERT_EQ(doc->Control->BeamCalcMethod, 0);
  ASSERT_TRUE(WriteCheckList(*doc));
  EXPECT_EQ(doc->PileHeadPage, -1);
  EXPECT_FALSE(fs::exists(File("KJULIST10.PFM")));
  EXPECT_FALSE(fs::exists(File("KJULIST11.PFM")));
  for (const std::string& line : Pdt()) EXPECT_EQ(line.find("KJULIST1"), std::string::npos);
}

TEST_F(CheckListTest, PileHeadTablesHoldTheForcesOfTheStudyLine) {
  folder_.EditControlLine(kPierTypeLine, 3, "          0          1          0");
  auto doc = ReadDoc();
  ASSERT_TRUE(WriteCheckList(*doc));
  ASSERT_GT(doc->PileHeadPage, 0);
  const std::vector<std::string> pdt = Pdt();
  const std::string page = "$0  CHKLIST" + std::to_string(doc->PileHeadPage) + ".PFM";
  std::size_t at = 0;
  while (at < pdt.size() && pdt[at] != page) ++at;
  ASSERT_LT(at + 4, pdt.size());
  EXPECT_EQ(std::vector<std::string>(pdt.begin() + at + 1, pdt.begin() + at + 5),
            (std::vector<std::string>{"$0  KJULIST10.PFM", "$0  KJULIST99.PFM",
                                      "$0  KJULIST11.PFM", "$0  KJULIST99.PFM"}));

  // Perpendicular study position 2 (from 1) of three parallel positions; the
  // fixture codes each value as 2000 + 100 · position + 10 · record + 1 for a
  // support or 2 for a span, plus 0.001 · value index, the second line
  // negative.
  const std::vector<std::string> supports = Lines(File("KJULIST10.PFM"));
  ASSERT_EQ(supports.size(), 6u + 3u * 6u + 1u);
  EXPECT_EQ(supports[1], "7,10,4,0");
  EXPECT_EQ(supports[4], Cp932("支点部,@,常時 M,常時 S,地震時 M,地震時 S,牽引時 M,牽引時 S,接岸時 M,接岸時 S"));
  EXPECT_EQ(supports[7], " 1,+,2101.000,-2101.000,2101.002,-2101.002,2101.004,-2101.004,2101.006,-2101.006");
  EXPECT_EQ(supports[10], ",-,2101.001,-2101.001,2101.003,-2101.003,2101.005,-2101.005,2101.007,-2101.007");
  EXPECT_EQ(supports[19], " 3,+,2121.000,-2121.000,2121.002,-2121.002,2121.004,-2121.004,2121.006,-2121.006");
  EXPECT_EQ(supports.back(), "0210,1211,1211,1211,1211,1211,1211,1211,1211,1201");
  const std::vector<std::string> spans = Lines(File("KJULIST11.PFM"));
  ASSERT_EQ(spans.size(), 6u + 2u * 6u + 1u);
  EXPECT_EQ(spans[1], "5,10,4,0");
  EXPECT_EQ(spans[4].substr(0, 6), Cp932("支間部"));
  EXPECT_EQ(spans[13], " 2,+,2112.000,-2112.000,2112.002,-2112.002,2112.004,-2112.004,2112.006,-2112.006");
}

TEST_F(CheckListTest, BeamTableLeavesOutRowsWithoutFlagsButKeepsItsRowCount) {
  auto doc = ReadDoc();
  // The selected perpendicular study position is the second.
  CombinationRecord& r = doc->BeamCombinationsPerp[1];
  ASSERT_EQ(doc->CurrentCombination, &r);
  for (int f = 0; f < 15; ++f) r[f] = 0;  // row 0 empty
  // No pile-head flag (10 to 13) in any ultimate row: the narrow layout.
  for (int row = 0; row < 7; ++row) {
    for (int f = 10; f <= 13; ++f) r[15 * row + f] = 0;
  }
  ASSERT_TRUE(WriteCheckList(*doc));
  const std::vector<std::string> lines = Lines(File("KJULIST02.PFM"));
  EXPECT_EQ(lines[1], "13,12,4,0");
  // Six header rows, then the six rows that have a flag: row 1 of the
  // fixture (0 1 0 0 1 0 0 1 0 0 | 14: 0) is case 1.
  ASSERT_EQ(lines.size(), 3u + 3u * (6u + 6u) + 1u);
  const std::string o = Cp932("○");
  EXPECT_EQ(lines[22], "case-1,  ," + o + ",  ,  ," + o + ",  ,  ," + o +
                           ",  ,  ,  ,  ,  ,  ,  ");
  EXPECT_EQ(lines[37].substr(0, 7), "case-6,");
}

TEST_F(CheckListTest, TextsOfTheInputAreNeverReadAsFormats) {
  auto doc = ReadDoc();
  doc->JobTitle = Cp932("70%より%s%n");
  doc->CheckListTitle = Cp932("荷重70%%d");
  doc->Vehicles[0].Name = "T%s%n";
  ASSERT_TRUE(WriteCheckList(*doc));
  const std::string page0 = Bytes(File("CHKLIST0.PFM"));
  EXPECT_NE(page0.find(Cp932("［70%より%s%n")), std::string::npos);
  const std::vector<std::string> pdt = Pdt();
  EXPECT_EQ(pdt[1], "  26  12  13  14   5   9        " + Cp932("荷重70%%d"));
  EXPECT_TRUE(Contains(pdt, "00  T%s%n"));
}

// A code outside the names it selects from stops the run with a message.
struct DamagedCode {
  const char* name;
  void (*damage)(CDataBuilderDoc&);
  const char* message;
};

class CheckListDamagedCodeTest : public CheckListTest,
                                 public ::testing::WithParamInterface<DamagedCode> {};

TEST_P(CheckListDamagedCodeTest, StopsTheRun) {
  auto doc = ReadDoc();
  GetParam().damage(*doc);
  const Status s = WriteCheckList(*doc);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find(GetParam().message), std::string::npos) << s.error();
  EXPECT_FALSE(fs::exists(File("WDX_00CHK.PDT")));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CheckListDamagedCodeTest,
    ::testing::Values(
        DamagedCode{"VehicleSeries", [](CDataBuilderDoc& d) { d.Vehicles[1].Series = 4; },
                    "the series of vehicle 2 is 4"},
        DamagedCode{"PileMaterial", [](CDataBuilderDoc& d) { d.Cell(0, 2).Pile->TypeBelow = 2; },
                    "the steel grade of pile (1, 3) is 2"},
        DamagedCode{"KhMethod",
                    [](CDataBuilderDoc& d) { d.Cell(1, 1).SoilLayers[2].KhMethod = 6; },
                    "the Kh method of soil layer 2 of pile (2, 2) is 7"},
        DamagedCode{"SlabCombinationMark",
                    [](CDataBuilderDoc& d) { d.SlabCombination[2][1] = 2; },
                    "a load-combination flag of the slab is 2"},
        DamagedCode{"BeamCombinationMark",
                    [](CDataBuilderDoc& d) { d.BeamCombinationsPerp[1][15 * 3 + 14] = -1; },
                    "a load-combination flag of the beams is -1"},
        DamagedCode{"CorrosionProtection",
                    [](CDataBuilderDoc& d) { d.Cell(0, 0).Corrosion[1]->Method = 3; },
                    "the protection method of corrosion zone 1 of pile row 1 is 3"},
        DamagedCode{"GantryCraneCondition", [](CDataBuilderDoc& d) { d.Vehicles[1].Condition = 2; },
                    "the condition of vehicle 2 is 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckListTest, CombinationFlagOutsideTheMarksEndsTheRunWithExitCode1) {
  folder_.EditControlLine("$荷重の組み合わせ", 2, "    0    2    0    1    0");
  ::testing::internal::CaptureStderr();
  const int code = sandrix::Run(folder_.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  // Refused where the control file is read, naming its line and field.
  EXPECT_NE(err.find("QDM_WIN.CAL line 495 field 2: the combination flag 2 is outside 0 to 1"), std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(File("WDX_00CHK.PDT")));
}

TEST_F(CheckListTest, SevenPilesInARowAreListedFiveAndTwo) {
  auto doc = ReadDoc();
  // Seven perpendicular piles in one parallel row, each with row 0's first pile.
  CControlHeader& c = *doc->Control;
  const auto pile = doc->Cell(0, 0).Pile;
  c.PileRowsPar = 1;
  c.PileRowsPerp = 7;
  doc->PileCells.assign(7, CPileCell{});
  for (CPileCell& cell : doc->PileCells) cell.Pile = pile;
  CheckListText t;
  ASSERT_TRUE(check_list::WritePileDimensions(*doc, t));
  std::vector<std::string> lines;
  std::string line;
  for (char ch : t.Bytes()) {
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  std::vector<std::string> heads;
  std::vector<std::size_t> marks;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].rfind("                   ", 0) == 0) heads.push_back(lines[k]);
    if (lines[k] == "@-6") marks.push_back(k);
  }
  const std::string pileHead = Cp932("    杭 1列目    杭 2列目    杭 3列目    杭 4列目    杭 5列目");
  EXPECT_EQ(heads, (std::vector<std::string>{std::string(19, ' ') + pileHead,
                                             std::string(19, ' ') +
                                                 Cp932("    杭 6列目    杭 7列目")}));
  // One mark opens the row, one the second block.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(lines[marks[1] + 1], heads[1]);
  // Nine rows per block: the first block's length row has five fields.
  EXPECT_EQ(lines[marks[1] - 9],
            Cp932("    杭長        (m)") + "      40.000      40.000      40.000      40.000      40.000");
}

// Beside the angle of each pile the plane it leans in, as the pier's
// 傾斜方向 gives it: a rake across the face line and one along it no longer
// read alike. A vertical pile leans in no plane; a pier without raked piles
// has no such row.
TEST_F(CheckListTest, RakedPilesShowThePlaneTheyLeanIn) {
  struct Case {
    const char* name;
    double angle;   // of the second pile; the first stays vertical
    int direction;  // 0 across the face line, 1 along it
    const char* lean;  // the second pile's field, empty: no row
  } const cases[] = {
      {"Across", -10.0, 0, "法線直角"},
      {"Along", 10.0, 1, "法線方向"},
      {"NoRakedPile", 0.0, 1, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto doc = ReadDoc();
    CControlHeader& c = *doc->Control;
    const auto pile = doc->Cell(0, 0).Pile;
    c.PileRowsPar = 1;
    c.PileRowsPerp = 2;
    c.InclinationDirection = k.direction;
    doc->PileCells.assign(2, CPileCell{});
    for (CPileCell& cell : doc->PileCells) cell.Pile = pile;
    doc->PileCells[1].Inclination = k.angle;
    CheckListText t;
    ASSERT_TRUE(check_list::WritePileDimensions(*doc, t));
    const std::string text = t.Bytes();
    const std::string angleRow = Cp932("    傾斜角     (度)");
    const std::size_t at = text.find(angleRow);
    ASSERT_NE(at, std::string::npos);
    const std::size_t next = text.find('\n', at) + 1;
    const std::string below = text.substr(next, text.find('\n', next) - next);
    if (*k.lean == '\0') {
      EXPECT_EQ(below.rfind(Cp932("    杭径"), 0), 0u) << below;
    } else {
      // The label as wide as the others, a blank field for the vertical
      // pile, the direction in the field of the raked one.
      EXPECT_EQ(below, Cp932("    傾斜方向       ") + std::string(12, ' ') + "    " + Cp932(k.lean));
    }
  }
}

}  // namespace
}  // namespace dravik::sandrix

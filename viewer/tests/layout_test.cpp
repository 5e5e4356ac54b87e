// The layout of small print-data folders written here, checked on a
// recording painter in figure units against positions worked by hand from
// the grid (a column 50 wide, a line 100 high, the body 92 × 65).

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "viewer/report_layout.h"
#include "viewer_test_kit.h"

namespace dravik::viewer {
namespace {

using testing::PrintDataFolder;
using testing::Record;
using testing::RecordingPainter;
using testing::WarningsText;

const std::string kSpacer = "$0  SP.PFM";

void WriteSpacer(const PrintDataFolder& f) { f.Write("SP.PFM", {"SP.PFM", "1", ""}); }

// ---------------------------------------------------------------- table of contents

// Stand-ins for the temporary file the table of contents waits in: one on
// a full file system (/dev/full takes nothing), and an ordinary one kept so
// that the test can cut it short before it is read back.
std::FILE* FullTemporaryFile() { return std::fopen("/dev/full", "w+b"); }
std::FILE* keptFile = nullptr;
std::FILE* KeptTemporaryFile() { return keptFile = std::tmpfile(); }
std::FILE* NoTemporaryFile() { return nullptr; }

// A table of contents its temporary file does not keep whole (a full
// temporary folder, a file that gives back less than was written) is an
// error that names what happened, never an outline quietly cut short;
// without a temporary file it is kept in memory.
TEST(ContentsFileTest, AFullOrShortTemporaryFileIsAnErrorNeverACutOutline) {
  struct Case {
    const char* what;
    ContentsFile::Opener opener;
    int entries;
    long cutTo;    // bytes the kept file is cut to before it is read (-1: not cut)
    bool zeroed;   // the kept file's bytes turned to zeros before it is read
    const char* said;  // the error, empty for none
  };
  // Each entry is a head of 16 bytes and its title, "4-1. 見出し" and its
  // number (14 bytes of UTF-8 and the digits).
  const Case cases[] = {
      {"an ordinary temporary file", KeptTemporaryFile, 5, -1, false, ""},
      {"no temporary file: kept in memory", NoTemporaryFile, 5, -1, false, ""},
      {"a full file system, the entries still in the buffer", FullTemporaryFile, 3, -1, false,
       "the table of contents: its temporary file cannot be written: No space left on device"},
      {"a full file system, the buffer written as it fills", FullTemporaryFile, 2000, -1, false,
       "cannot be written to its temporary file: No space left on device"},
      {"cut inside the third entry's head", KeptTemporaryFile, 5, 2 * (16 + 15) + 5, false,
       "the table of contents: its temporary file gave back 2 of its 5 entries"},
      {"cut inside the last entry's title", KeptTemporaryFile, 5, 5 * (16 + 15) - 3, false,
       "the table of contents: its temporary file gave back 4 of its 5 entries"},
      {"as long as written, but zeros", KeptTemporaryFile, 5, -1, true,
       "the table of contents: its temporary file gave back 80 bytes of the 155 written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ContentsFile::Opener before = ContentsFile::SetOpener(c.opener);
    {
      keptFile = nullptr;
      ContentsFile contents;
      for (int k = 0; k < c.entries; ++k) contents.Add({1, "4-1. 見出し" + std::to_string(k % 10), k / 3, true});
      if (c.cutTo >= 0 || c.zeroed) {
        ASSERT_NE(keptFile, nullptr);
        ASSERT_EQ(std::fflush(keptFile), 0);
        const long size = std::ftell(keptFile);
        ASSERT_EQ(::ftruncate(::fileno(keptFile), c.zeroed ? 0 : c.cutTo), 0);
        if (c.zeroed) {
          ASSERT_EQ(::ftruncate(::fileno(keptFile), size), 0);
        }
      }
      std::vector<HeadingInfo> read;
      const Status status = contents.ForEach([&read](const HeadingInfo& h) { read.push_back(h); });
      // Read again, the same: a failure is never forgotten.
      EXPECT_EQ(bool(contents.ForEach([](const HeadingInfo&) {})), bool(status));
      if (std::string(c.said).empty()) {
        EXPECT_TRUE(status) << status.error();
        ASSERT_EQ(read.size(), static_cast<std::size_t>(c.entries));
        EXPECT_EQ(read.back().title, "4-1. 見出し" + std::to_string((c.entries - 1) % 10));
        EXPECT_EQ(read.back().page, (c.entries - 1) / 3);
      } else {
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find(c.said), std::string::npos) << status.error();
      }
    }
    ContentsFile::SetOpener(before);
  }
}

// ---------------------------------------------------------------- figures

// The frame-and-title strip of the full-page figures and the formula
// brackets, on a figure-only page.
TEST(FigureLayout, ArcsAndTextsLandWhereTheCommandsSay) {
  PrintDataFolder f;
  f.Write("FIG.PZK", {"FIG.PZK", "46 65", "P 1175 1100 1475 1250 1175 1400 3", "P  950 2050  950 2040  960 2040 3",
                      "K  260 6100  120  120   90 2", "〔床版形状図〕", "K 1515  336   70   70    0 2", "l ",
                      "A  500  600   15 2", "L  100  300 4000  300 1 3", "#    せん断力  S"});
  f.Chapter("WDX_01A.PDT", {"$1                  FIG.PZK"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  ASSERT_EQ(report.PageCount(), 1);
  const RecordingPainter p = Record(report, 0);

  ASSERT_EQ(p.arcs.size(), 2u);
  // Centre (1475, 1250), radius √(300² + 150²) = 335.41, from 153.43° to
  // 206.57° as seen: 53.13° through 180°, so the middle is at x 1475 − 335.41.
  EXPECT_DOUBLE_EQ(p.arcs[0].cx, 1475);
  EXPECT_DOUBLE_EQ(p.arcs[0].cy, 1250);
  EXPECT_NEAR(p.arcs[0].radius, 335.41, 0.01);
  EXPECT_NEAR(p.arcs[0].sweep, 53.13, 0.01);
  EXPECT_NEAR(p.arcs[0].Middle().x, 1139.59, 0.01);
  EXPECT_NEAR(p.arcs[0].Middle().y, 1250, 1e-9);
  EXPECT_EQ(p.arcs[0].pen, 3);
  // Centre (950, 2040), radius 10, from straight down (270°) to the right
  // (360°): a quarter, its middle at 315°, (950 + 7.07, 2040 + 7.07).
  EXPECT_DOUBLE_EQ(p.arcs[1].radius, 10);
  EXPECT_NEAR(p.arcs[1].sweep, 90, 1e-9);
  EXPECT_NEAR(p.arcs[1].Middle().x, 957.07, 0.01);
  EXPECT_NEAR(p.arcs[1].Middle().y, 2047.07, 0.01);

  // Seven double-byte characters of 120 turned 90°: 840 up from y 6100,
  // standing 120 to the left of x 260.
  const PageText* title = nullptr;
  const PageText* label = nullptr;
  for (const PageText& t : p.texts) {
    if (t.Utf8() == "〔床版形状図〕") title = &t;
    if (t.Utf8() == "l ") label = &t;
  }
  ASSERT_TRUE(title && label);
  EXPECT_EQ(title->Bounds().left, 140);
  EXPECT_EQ(title->Bounds().right, 260);
  EXPECT_EQ(title->Bounds().top, 5260);
  EXPECT_EQ(title->Bounds().bottom, 6100);
  // Two single-byte characters of 70 / 2 each, standing on y 336.
  EXPECT_EQ(label->Bounds().left, 1515);
  EXPECT_EQ(label->Bounds().right, 1585);
  EXPECT_EQ(label->Bounds().top, 266);
  EXPECT_EQ(label->Bounds().bottom, 336);

  ASSERT_EQ(p.circles.size(), 1u);
  EXPECT_EQ(p.circles[0].radius, 15);
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_TRUE(p.lines[0].dashed);
  EXPECT_EQ(p.lines[0].pen, 3);
}

// A figure placed with a template starts at the template's top-left corner;
// a figure-only "$0" at the current line.
TEST(FigureLayout, OriginIsTheTemplateOrTheCurrentLine) {
  PrintDataFolder f;
  f.Lines("T5.PFM", 5);
  f.Lines("T2.PFM", 2);
  f.Write("F.PZK", {"F.PZK   図", "46  3", "L    0    0  100  100 0 2"});
  f.Chapter("WDX_01A.PDT", {"$0  T5.PFM", "$0  T2.PFM   F.PZK", "$0                  F.PZK", "$0  T2.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(p.lines[0].y1, 500);  // after the five lines of T5
  // T2 with its figure takes the figure's 3 lines: the figure alone then
  // starts at line 8, and the last T2 after its 3 lines.
  EXPECT_EQ(p.lines[1].y1, 800);
  EXPECT_EQ(p.LineText(11), "line 1");
}

// ---------------------------------------------------------------- tables

// The column heads of the slab summary table after a one-line heading: k 1
// indents by two columns (x 100), widths 12, 14, 14, 14, 20.
TEST(TableLayout, ColumnEdgesAndBorderCodesOfTheSummaryHead) {
  PrintDataFolder f;
  f.Write("WDX_FBK01.PFM", {"WDX_FBK01.PFM", "3,5,1,0", "12,14,14,14,20", "3,3,3,3,3",
                            ",法線平行方向,法線直角方向,,", "0013,1013,1013,1013,1003", "3,3,3,3,3",
                            "床 版 名,スパン長,スパン長,辺 長 比,版  形  状", "0010,1010,1010,1010,1000",
                            "3,3,3,3,3", ",l$Sx$Z,l$Sy$Z,λ = l$Sx$Z/l$Sy$Z,", "0310,1310,1310,1310,1300"});
  f.Chapter("WDX_01FBK.PDT", {"$M0 床版の設計条件", "$0  WDX_FBK01.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  EXPECT_EQ(p.LineText(0), "1. 床版の設計条件");

  const double x[] = {100, 700, 1400, 2100, 2800, 3800};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(p.BorderCode(x[c], 100, x[c + 1], 100), 3) << "top of column " << c;
  // Cell 1 of row 1: heavy top, thin right edge, no left edge.
  EXPECT_EQ(p.BorderCode(100, 100, 700, 100), 3);
  EXPECT_EQ(p.BorderCode(700, 100, 700, 200), 1);
  EXPECT_EQ(p.BorderCode(100, 100, 100, 200), 0);
  EXPECT_EQ(p.BorderCode(3800, 100, 3800, 200), 0);
  // Under the third row a heavy rule.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(p.BorderCode(x[c], 400, x[c + 1], 400), 3);
  // Centred texts: "スパン長" (8 columns) in 14 columns starts 3 columns in.
  EXPECT_EQ(p.LineText(2), "    床 版 名     スパン長      スパン長      辺 長 比        版  形  状");
  // "lx" centred in column 2 (from column 14): l at 20, its x lowered at 21.
  EXPECT_EQ(p.ScriptAt(3, 20), Script::Normal);
  EXPECT_EQ(p.ScriptAt(3, 21), Script::Sub);
}

// Cell texts stand 84 high in their 100-high rows, 8 clear of each rule:
// row 2 of a table placed under a heading line (line 2, y 200 to 300) holds
// its texts from y 208 to 292, so that even the heavy rules (0.6 mm, 7.5
// units either side of their line) leave them free, subscripts included.
TEST(TableLayout, CellTextsKeepClearOfTheirRules) {
  PrintDataFolder f;
  f.Write("T.PFM", {"T.PFM", "3,3,0,0", "10,10,10", "3,1,2", "（杭　長）,$01,$02", "3333,3333,3333", "3,1,2",
                    "x(m),M$Sx$Z,[kN]", "3333,3333,3333", "3,3,3", "gjy_|,δ(mm),ＳＳ", "3333,3333,3333"});
  f.Chapter("WDX_01A.PDT", {"$M0 表", "$0  T.PFM", "01  -213.772", "02  (kN・m)"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  int cells = 0;
  for (const PageText& t : p.texts) {
    // The cells (the heading over the table is a text line along its rule).
    if (t.charHeight != kCellTextHeight || t.Bounds().top < 100) continue;
    ++cells;
    const int row = static_cast<int>(t.Bounds().top) / 100;
    EXPECT_EQ(t.Bounds().top, row * 100 + 8) << t.Utf8();
    EXPECT_EQ(t.Bounds().bottom, row * 100 + 92) << t.Utf8();
  }
  EXPECT_GE(cells, 9);
  // A number that fills its cell keeps a margin from the rules: the
  // right-aligned "-213.772" ends kCellTextMargin before the rule at column
  // 20, the left-aligned "(kN・m)" starts that far after it.
  for (const PageText& t : p.texts) {
    if (t.Utf8() == "-213.772") {
      EXPECT_EQ(t.Bounds().right, 1000 - kCellTextMargin);
    }
    if (t.Utf8() == "(kN・m)") {
      EXPECT_EQ(t.Bounds().left, 1000 + kCellTextMargin);
    }
  }
  // Right-aligned "-213.772" ends at column 20, "x(m)" is centred 3 in.
  EXPECT_EQ(p.LineText(1), "（杭　長）  -213.772(kN・m)");
  EXPECT_EQ(p.LineText(2), "   x(m)           Mx[kN]");
  EXPECT_EQ(p.ScriptAt(2, 19), Script::Sub);
  EXPECT_EQ(testing::TextsOnRules(p), std::vector<std::string>{});
}

// A caption row of a table (no rules of its own, the head's rule under it)
// stands against the top of its row, its subscripts clear of the rule; a
// row under a rule only above it stands against its foot.
TEST(TableLayout, ACaptionRowStandsAwayFromTheRuleUnderIt) {
  PrintDataFolder f;
  f.Write("T.PFM", {"T.PFM", "3,2,0,0", "10,10", "2,2", "σ$Ssrd$Z = 1.0,", "0000,0000", "3,3", "n$Si$Z,x",
                    "3333,3333", "3,3", "note,", "0000,0000"});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  std::map<std::string, Rect> boxes;
  for (const PageText& t : p.texts) boxes[t.Utf8()] = t.Bounds();
  EXPECT_EQ(boxes["σ"].top, 0);
  EXPECT_EQ(boxes["σ"].bottom, 84);
  EXPECT_EQ(boxes["srd"].bottom, 84);
  EXPECT_EQ(boxes["n"].top, 108);
  EXPECT_EQ(boxes["n"].bottom, 192);
  EXPECT_EQ(boxes["note"].top, 216);
  EXPECT_EQ(boxes["note"].bottom, 300);
  EXPECT_EQ(p.LineText(0), "σsrd = 1.0");
  EXPECT_EQ(testing::TextsOnRules(p), std::vector<std::string>{});
}

// A caption on the line above a table and a note under it are set as the
// cells are (84 high) and moved away from the rule they run along: the
// caption against the top of its line (16 clear of the rule under it, room
// for its subscripts), the note against the foot of its line (16 clear of
// the table's bottom rule); a line between two rules stands in its middle.
// A table drawn with box-drawing characters rules the line over it alike.
// A line further away, and a line of box-drawing characters under the
// table, keep the full line.
TEST(TableLayout, TextLinesAlongARuleKeepClearOfIt) {
  PrintDataFolder f;
  f.Write("C.PFM", {"C.PFM", "3", "far away", "", "  ( 0.000 m ～ 1.500 m )"});
  f.Write("T.PFM", {"T.PFM", "1,2,0,0", "10,10", "3,3", "杭　長,x(m)", "1111,1111"});
  f.Write("N.PFM", {"N.PFM", "1", "  note (m)"});
  f.Write("B.PFM", {"B.PFM", "1", "──┴──"});
  f.Write("M.PFM", {"M.PFM", "1", "  鉛直力↓ +"});
  // A caption over a table drawn with box-drawing characters.
  f.Write("G.PFM", {"G.PFM", "3", "  σ$Ssrd$Z = 1.0", "━━┯━━", "  n  │ x"});
  f.Chapter("WDX_01A.PDT", {"$0  C.PFM", "$0  T.PFM", "$0  N.PFM", "$0  T.PFM", "$0  B.PFM"});
  f.Chapter("WDX_02B.PDT", {"$0  T.PFM", "$0  M.PFM", "$0  G.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  // The note under a table alone.
  const RecordingPainter p2 = Record(report, 1);
  bool note = false;
  for (const PageText& t : p2.texts) {
    if (t.Utf8() != "  鉛直力↓ +") continue;
    note = true;
    EXPECT_EQ(t.Bounds().top, 116);
    EXPECT_EQ(t.Bounds().bottom, 200);
  }
  EXPECT_TRUE(note);
  // The caption over the drawn table, lines 2 to 4 of page 2: to the top of
  // its line; the table's own lines keep theirs.
  for (const PageText& t : p2.texts) {
    if (t.Utf8() == "σ" || t.Utf8() == "srd") {
      EXPECT_EQ(t.Bounds().top, 200) << t.Utf8();
      EXPECT_EQ(t.Bounds().bottom, 284) << t.Utf8();
    }
    if (t.Utf8() == "━━┯━━") {
      EXPECT_EQ(t.Bounds().bottom, 400);
    }
  }
  struct Expected {
    std::string text;
    double top, bottom;
  };
  // Lines 0 to 2 the caption template, 3 the table, 4 the note, 5 the
  // table again, 6 the box-drawing line.
  const Expected expected[] = {{"far away", 0, 100},
                               {"  ( 0.000 m ～ 1.500 m )", 200, 284},
                               {"  note (m)", 408, 492},
                               {"──┴──", 600, 700}};
  for (const Expected& e : expected) {
    bool found = false;
    for (const PageText& t : p.texts) {
      if (t.Utf8() != e.text) continue;
      found = true;
      EXPECT_EQ(t.Bounds().top, e.top) << e.text;
      EXPECT_EQ(t.Bounds().bottom, e.bottom) << e.text;
    }
    EXPECT_TRUE(found) << e.text;
  }
  EXPECT_EQ(p.LineText(2), "  ( 0.000 m ～ 1.500 m )");
  EXPECT_EQ(testing::TextsOnRules(p), std::vector<std::string>{});
}

// Declared shapes win: 9 of 11 columns without uplift; the fourth head
// number unused; "@" joins a cell to its left neighbour.
TEST(TableLayout, DeclaredColumnsWinOverTheWidthsAndCells) {
  PrintDataFolder f;
  f.Write("WDX_FBP06.PFM",
          {"WDX_FBP06.PFM", "2,9,1,0", "3,8,8,8,8,8,8,8,8,8,8", "3,@,3,@,@,3,@,@,@,3,3",
           "$99,@,$98,@,@,$95,@,@,@,,", "0200,@,0200,@,@,0200,@,@,@,0200,0200", "3,3,@,3,@,3,@,3,@,3,@",
           "点,係    数,@,固定荷重,@,上載荷重,@,車両荷重,@,揚 圧 力,@", "1112,1112,@,1112,@,1112,@,1112,@,1112,@"});
  f.Chapter("WDX_02FBP.PDT", {"$0  WDX_FBP06.PFM", "99  S$S1$Z床版", "98  λ= 1.500"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  // Row 2's top edges: one per column, 9 columns from x 100 to
  // 100 + (3 + 8 × 8) × 50 = 3450.
  int columns = 0;
  double right = 0;
  for (const PageBorder& b : p.borders) {
    if (b.y1 == 100 && b.y2 == 100) {
      ++columns;
      right = std::max(right, b.x2);
    }
  }
  EXPECT_EQ(columns, 9);
  EXPECT_EQ(right, 3450);
  // Row 2's vertical edges: none inside a joined cell ("係    数" spans
  // columns 2 and 3, x 250 to 1050).
  EXPECT_EQ(p.BorderCode(250, 100, 250, 200), 1);
  EXPECT_EQ(p.BorderCode(650, 100, 650, 200), 0);
  EXPECT_EQ(p.BorderCode(1050, 100, 1050, 200), 1);
  // The medium rule under row 1 is kept where row 2's top is thin.
  EXPECT_EQ(p.BorderCode(100, 100, 250, 100), 2);
  // The joined head cells centre their field values: "S1床版" (6 columns)
  // in 11 columns from column 2, "λ= 1.500" (9) in 24 from column 13.
  EXPECT_EQ(p.LineText(0), "    S1床版          λ= 1.500");
}

// A head text wider than its cell ("節点番号", 8 columns, in a cell of 6 at
// k 6, x 600 to 900) is set narrower to stay inside the cell, its margin
// from the rules kept: 276 units for 8 columns.
TEST(TableLayout, ATextWiderThanItsCellIsSetNarrowerToFit) {
  PrintDataFolder f;
  f.Write("H.PFM", {"H.PFM", "1,3,6,0", "6,12,12,12", "3,3,3,3", "$01,$02,$03,$04", "1111,1111,1111,1111"});
  f.Chapter("WDX_01A.PDT", {"$0  H.PFM", "01  節点番号", "02  鉛  直  力", "04  モーメント"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  bool found = false;
  for (const PageText& t : p.texts) {
    if (t.Utf8() != "節点番号") continue;
    found = true;
    EXPECT_DOUBLE_EQ(t.charWidth, 69);
    EXPECT_EQ(t.Bounds().left, 600 + kCellTextMargin);
    EXPECT_EQ(t.Bounds().right, 900 - kCellTextMargin);
  }
  EXPECT_TRUE(found);
  // Its neighbour keeps its place (10 columns centred in 12 from column 18),
  // and the fourth cell is not drawn: the table declares three columns.
  ASSERT_EQ(p.texts.size(), 5u);  // two cells, the job title, the date, the page number
  EXPECT_EQ(p.texts[1].Utf8(), "鉛  直  力");
  EXPECT_EQ(p.texts[1].x, 19 * kColumnWidth);
}

// A run of one-row placements under a running head: the closing codes come
// under the last row of the run on every page, the head repeats on top of
// the next page.
TEST(TableLayout, ARunAcrossAPageBreakRepeatsItsHeadAndClosesOnBothPages) {
  PrintDataFolder f;
  f.Write("HEAD.PFM", {"HEAD.PFM", "1,2,0,0", "10,10", "3,3", "名,値", "0012,1012"});
  f.Write("ROW.PFM", {"ROW.PFM", "1,2,0,0", "10,10", "3,1", "$00,$01", "0111,1111", "0311,1311"});
  std::vector<std::string> body = {"$0  HEAD.PFM", "$H  HEAD.PFM"};
  for (int k = 1; k <= 70; ++k) {
    body.push_back("$0  ROW.PFM");
    body.push_back("00  S" + std::to_string(k));
    body.push_back("01  " + std::to_string(k * 10));
  }
  body.push_back("$H  ");
  body.push_back(kSpacer);
  WriteSpacer(f);
  f.Chapter("WDX_01A.PDT", body);
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  ASSERT_EQ(report.PageCount(), 2);
  const RecordingPainter p1 = Record(report, 0), p2 = Record(report, 1);
  // Page 1: the head and rows 1 to 64; only the last has the heavy rule.
  EXPECT_EQ(p1.LineText(64), "   S64           640");
  EXPECT_EQ(p1.BorderCode(0, 6500, 500, 6500), 3);
  EXPECT_EQ(p1.BorderCode(0, 6400, 500, 6400), 1);
  // Page 2: the head again, rows 65 to 70, the heavy rule under row 70.
  EXPECT_EQ(p2.LineText(0), "    名        値");
  EXPECT_EQ(p2.BorderCode(0, 0, 500, 0), 2);
  EXPECT_EQ(p2.BorderCode(0, 100, 500, 100), 1);
  EXPECT_EQ(p2.LineText(1), "   S65           650");
  EXPECT_EQ(p2.LineText(6), "   S70           700");
  EXPECT_EQ(p2.BorderCode(0, 700, 500, 700), 3);
  EXPECT_EQ(p2.BorderCode(0, 600, 500, 600), 1);
}

// ---------------------------------------------------------------- fields and markup

TEST(TextLayout, FieldsAreFilledLeftAlignedAndMarkupTakesNoColumn) {
  PrintDataFolder f;
  f.Write("T.PFM", {"T.PFM", "4", "$00^^^|", "   V$Spcd$Z $27V$Sd$Z|", "$01|", "$02^^^^^床版"});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM", "00  12.5", "27  ≧", "01  1234567", "02  S$S1$Z", "02  S$S12$Z"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  const RecordingPainter p = Record(report, 0);
  EXPECT_EQ(p.LineText(0), "12.5  |");
  // "$27" is three columns: "≧" and one blank, then V at column 11.
  EXPECT_EQ(p.LineText(1), "   Vpcd ≧ Vd|");
  EXPECT_EQ(p.ScriptAt(1, 4), Script::Sub);
  EXPECT_EQ(p.ScriptAt(1, 11), Script::Normal);
  EXPECT_EQ(p.ScriptAt(1, 12), Script::Sub);
  // A longer value pushes the rest of the line right.
  EXPECT_EQ(p.LineText(2), "1234567|");
  // The value written last wins; its markers take no column.
  EXPECT_EQ(p.LineText(3), "S12     床版");
  EXPECT_EQ(p.ScriptAt(3, 1), Script::Sub);
}

// ---------------------------------------------------------------- pages

struct BreakCase {
  const char* name;
  std::vector<std::string> body;
  int pages;
  int pageOfLast;  // where the last placement starts
  int lineOfLast;
};

class PageBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(PageBreaks, PlaceTheLastBlock) {
  PrintDataFolder f;
  f.Lines("L20.PFM", 20);
  f.Lines("L25.PFM", 25);
  f.Lines("L45.PFM", 45);
  f.Lines("L48.PFM", 48);
  f.Lines("L120.PFM", 120);
  f.Lines("L1.PFM", 1);
  f.Lines("L10.PFM", 10);
  f.Write("LAST.PFM", {"LAST.PFM", "1", "LAST"});
  f.Write("BLANK2.PFM", {"BLANK2.PFM", "2", "", "   "});
  std::vector<std::string> body = GetParam().body;
  body.push_back("$0  LAST.PFM");
  f.Chapter("WDX_01A.PDT", body);
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  ASSERT_EQ(report.PageCount(), GetParam().pages);
  EXPECT_EQ(Record(report, GetParam().pageOfLast).LineText(GetParam().lineOfLast), "LAST");
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PageBreaks,
    ::testing::Values(
        // 20 + 48 > 65: the 48 lines go to page 2, LAST after them.
        BreakCase{"TemplateThatFitsAnEmptyPageMoves", {"$0  L20.PFM", "$0  L48.PFM"}, 2, 1, 48},
        // 120 lines: 65 on page 1, 55 on page 2.
        BreakCase{"LongTemplateSplitsAtLineEnds", {"$0  L120.PFM"}, 2, 1, 55},
        // 20 lines used leave 45 for the 30 kept: no break.
        BreakCase{"KeptBlockThatFitsStays", {"$0  L25.PFM", "$R  30", "$0  L20.PFM", "$0  L10.PFM"}, 1, 0, 55},
        // 45 lines used leave 20 for the 30 kept: a break first.
        BreakCase{"KeptBlockThatDoesNotFitBreaksFirst", {"$0  L45.PFM", "$R  30", "$0  L20.PFM", "$0  L10.PFM"}, 2,
                  1, 30},
        // A group of 40 lines after 45: to the next page.
        BreakCase{"GroupMovesWhole", {"$0  L45.PFM", "$T  ", "$0  L20.PFM", "$0  L20.PFM", "$L  "}, 2, 1, 40},
        // "$1" on a page holding nothing yet starts no page.
        BreakCase{"NewPageAfterAHeadingOnAFreshPage", {"$M0 A", "$1  L10.PFM"}, 1, 0, 11},
        BreakCase{"NewPageAfterContent", {"$0  L1.PFM", "$1  L10.PFM"}, 2, 1, 10},
        // Blank lines a full page pushes over are dropped: no page of blank
        // lines alone, and the "$1" after them starts no further page.
        BreakCase{"BlankLinesCarriedOverAreDropped", {"$0  L45.PFM", "$0  L20.PFM", "$0  BLANK2.PFM", "$1  L10.PFM"},
                  2, 1, 10},
        BreakCase{"BlankLinesCarriedOverBeforeContentAreDropped", {"$0  L45.PFM", "$0  L20.PFM", "$0  BLANK2.PFM"}, 2,
                  1, 0},
        // Blank lines where the page still has room, or at a chapter's start,
        // stay.
        BreakCase{"BlankLinesWithRoomStay", {"$0  BLANK2.PFM", "$0  L10.PFM"}, 1, 0, 12}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// A chapter that ends with spacer lines falling over a full page leaves no
// page of its own: the next chapter starts on the page after the last one
// that holds something, and the report ends on its last printed page.
TEST(PageLayout, SpacerLinesAtAChaptersEndLeaveNoBlankPage) {
  PrintDataFolder f;
  f.Lines("L45.PFM", 45);
  f.Lines("L20.PFM", 20);
  f.Lines("L10.PFM", 10);
  f.Write("BLANK1.PFM", {"BLANK1.PFM", "1", ""});
  f.Chapter("WDX_01A.PDT", {"$0  L45.PFM", "$0  L20.PFM", "$0  BLANK1.PFM", "$0  BLANK1.PFM"});
  f.Lines("L54.PFM", 54);
  f.Chapter("WDX_02B.PDT", {"$M0 B", "$0  L10.PFM", "$0  L54.PFM", "$0  BLANK1.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  // 45 + 20 lines fill page 1, 1 + 10 + 54 page 2.
  ASSERT_EQ(report.PageCount(), 2);
  ASSERT_EQ(report.chapters.size(), 2u);
  EXPECT_EQ(report.chapters[1].firstPage, 1);
  EXPECT_EQ(report.PageChapter(1), 1);
  const RecordingPainter p2 = Record(report, 1);
  EXPECT_EQ(p2.LineText(0), "1. B");
  EXPECT_EQ(p2.LineText(64), "line 54");
}

TEST(PageLayout, HeadingsAreNumberedAcrossTheReportAndStandWhereTheirBlockLands) {
  PrintDataFolder f;
  WriteSpacer(f);
  f.Lines("L60.PFM", 60);
  f.Chapter("WDX_01A.PDT", {"$M0 A", kSpacer, "$M1 B", kSpacer, "$M1 C", kSpacer, "$M2 D", kSpacer});
  f.Chapter("WDX_02B.PDT", {"$M0 E", kSpacer, "$N0 F", kSpacer, "$0  L60.PFM", "$M0 x", "$1  L60.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  // Two chapter files start two pages; "x" stands on top of the new page.
  ASSERT_EQ(report.PageCount(), 3);
  ASSERT_EQ(report.chapters.size(), 2u);
  EXPECT_EQ(report.chapters[1].firstPage, 1);
  const RecordingPainter p1 = Record(report, 0), p2 = Record(report, 1), p3 = Record(report, 2);
  EXPECT_EQ(p1.LineText(0), "1. A");
  EXPECT_EQ(p1.LineText(2), "1-1. B");
  EXPECT_EQ(p1.LineText(4), "1-2. C");
  EXPECT_EQ(p1.LineText(6), "1-2-1. D");
  EXPECT_EQ(p2.LineText(0), "2. E");
  EXPECT_EQ(p2.LineText(2), "F");
  EXPECT_EQ(p3.LineText(0), "3. x");
  EXPECT_EQ(p3.LineText(1), "line 1");
}

// A running header takes the field lines after "$H"; a running footer takes
// its lines at the foot of every page that breaks while it is active, and
// both end with "$H  " / "$F  ".
TEST(PageLayout, RunningHeaderAndFooterFillTheirFieldsAndReserveTheirLines) {
  PrintDataFolder f;
  f.Write("HD.PFM", {"HD.PFM", "2", "head $00^^^^", "----"});
  f.Write("FT.PFM", {"FT.PFM", "1", "foot $00^^"});
  f.Lines("L1.PFM", 1);
  std::vector<std::string> body = {"$H  HD.PFM", "00  kept", "$F  FT.PFM", "00  ok"};
  for (int k = 0; k < 100; ++k) body.push_back("$0  L1.PFM");
  body.insert(body.end(), {"$H  ", "$F  ", "$1  L1.PFM"});
  f.Chapter("WDX_01A.PDT", body);
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  // Page 1: 64 lines and the footer in line 65; page 2: the head, 36 lines,
  // no footer (the page does not break while the footer is active); page 3:
  // neither.
  ASSERT_EQ(report.PageCount(), 3);
  const RecordingPainter p1 = Record(report, 0), p2 = Record(report, 1), p3 = Record(report, 2);
  EXPECT_EQ(p1.LineText(0), "line 1");
  EXPECT_EQ(p1.LineText(63), "line 1");
  EXPECT_EQ(p1.LineText(64), "foot ok");
  EXPECT_EQ(p2.LineText(0), "head kept");
  EXPECT_EQ(p2.LineText(1), "----");
  EXPECT_EQ(p2.LineText(37), "line 1");
  EXPECT_EQ(p2.LineText(38), "");
  EXPECT_EQ(p2.LineText(64), "");
  EXPECT_EQ(p3.LineText(0), "line 1");
}

TEST(PageLayout, AFigureOnlyPageHasItsHeadingInLineOneAboveTheFrame) {
  PrintDataFolder f;
  f.Lines("L10.PFM", 10);
  f.Write("ZK_FSGN.PZK", {"ZK_FSGN.PZK   床版図", "46 65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                          "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3"});
  f.Chapter("WDX_01A.PDT", {"$0  L10.PFM", "$N1 床版形状図", "$1                  ZK_FSGN.PZK"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  ASSERT_EQ(report.PageCount(), 2);
  const RecordingPainter p = Record(report, 1);
  EXPECT_EQ(p.LineText(0), "床版形状図");
  ASSERT_EQ(p.lines.size(), 4u);
  EXPECT_EQ(p.lines[0].y1, 300);
  EXPECT_EQ(p.lines[2].y1, 6200);
}

// The heading of a figure page is listed in the contents beside the
// numbered headings around it: at the level of the one before, or of the
// one after where that is deeper; in a chapter without a numbered heading,
// under the chapter's title.
TEST(PageLayout, AFigurePageHeadingIsListedBesideTheNumberedHeadingsAroundIt) {
  PrintDataFolder f;
  f.Lines("L10.PFM", 10);
  f.Write("F.PZK", {"F.PZK   図", "46 65", "L  100  300 4000  300 0 3"});
  const std::string figure = "$1                  F.PZK";
  f.Chapter("WDX_00A.PDT", {"$0  L10.PFM", "$N1 図0", figure}, "一覧");
  f.Chapter("WDX_01A.PDT", {"$M0 A", "$M1 B", "$0  L10.PFM", "$N1 図1", figure, "$M0 C", "$0  L10.PFM"});
  f.Chapter("WDX_02A.PDT", {"$M1 D", "$0  L10.PFM", "$N1 図2", figure, "$M2 E", "$0  L10.PFM", "$N1 図3", figure});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report), "");
  std::vector<std::string> listed;
  for (const HeadingInfo& h : Contents(report))
    listed.push_back(std::to_string(h.level) + " " + std::to_string(h.page + 1) + " " + h.title);
  EXPECT_EQ(listed, (std::vector<std::string>{"0 1 一覧", "1 2 図0", "0 3 1. A", "1 3 1-1. B", "1 4 図1", "0 5 2. C",
                                              "1 6 2-1. D", "2 7 図2", "2 8 2-1-1. E", "2 9 図3"}));
}

TEST(PageLayout, MarginsHoldTheJobTitleTheRunDateAndThePageNumber) {
  PrintDataFolder f;
  f.Lines("L10.PFM", 10);
  f.Chapter("WDX_01A.PDT", {"$0  L10.PFM"});
  Report report = LayOutFolder(f.path());
  const RecordingPainter p = Record(report, 0);
  std::vector<std::string> margins;
  for (const PageText& t : p.texts) {
    if (t.y < 0 || t.y > kBodyHeight) margins.push_back(t.Utf8());
  }
  EXPECT_EQ(margins, (std::vector<std::string>{"TESTJOB", "26/12/13 20:25", "- 1 -"}));
  EXPECT_EQ(report.chapters[0].title, "章");
}

// ---------------------------------------------------------------- warnings

TEST(Warnings, EachFaultIsNamedByFileAndLineAndNothingCrashes) {
  PrintDataFolder f;
  f.Write("T.PFM", {"T.PFM", "2", "$00^^", std::string(93, 'x')});
  f.Write("W.PFM", {"W.PFM", "1,2,1,0", "50,41", "2,2", "a,b", "1111,1111"});
  f.Write("BAD.PZK", {"BAD.PZK", "46 10", "L 1 2 3", "Q 1 2", "K 1 2 3 4 0"});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM", "00  v", "05  x", "$X  what", "$0  NONE.PFM", "00  ignored",
                            "$0                  NOFIG.PZK", "$0  W.PFM", "$0                  BAD.PZK"});
  f.Chapter("WDX_02B.PDT", {"01  no template"});
  // Bytes that are not CP932 in a chapter file.
  ASSERT_TRUE(platform::WriteTextLinesBytes(f.path() / "WDX_03C.PDT",
                                            {"T", "  26  12  13  20  25  29        J", "$N0 \x81\x7f\xff"}));
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report),
            "WDX_01A.PDT:5: T.PFM has no field 05\n"
            "WDX_01A.PDT:6: unknown command: $X  what\n"
            "WDX_01A.PDT:7: missing template NONE.PFM\n"
            "WDX_01A.PDT:9: missing figure NOFIG.PZK\n"
            "WDX_02B.PDT:3: a field line with no template to fill\n"
            "WDX_03C.PDT:3: bytes that are not CP932\n"
            // A figure's commands are read when its page is drawn.
            "BAD.PZK:3: malformed figure command: L 1 2 3\n"
            "BAD.PZK:4: malformed figure command: Q 1 2\n"
            "BAD.PZK:5: malformed figure command: a text command without its text\n"
            "WDX_01A.PDT:3: T.PFM line 4 is 93 columns wide, wider than 92\n"
            "WDX_01A.PDT:10: W.PFM is 93 columns wide, wider than 92\n");
  // The missing template and figure stand as frames with their names.
  ASSERT_EQ(report.PageCount(), 3);
  const RecordingPainter p = Record(report, 0);
  EXPECT_EQ(p.LineText(3), "  NONE.PFM");
  EXPECT_EQ(p.LineText(6), "  NOFIG.PZK");
  EXPECT_EQ(p.lines.size(), 8u);
}

}  // namespace
}  // namespace dravik::viewer

namespace dravik::viewer {
namespace {

// Counts and sizes no writer gives are warned about and not followed: the
// lines present are drawn, the damaged width and size are dropped.
TEST(Warnings, DamagedCountsAndSizesAreNotFollowed) {
  PrintDataFolder f;
  f.Write("T.PFM", {"T.PFM", "999999999", "only line"});
  f.Write("W.PFM", {"W.PFM", "1,2,0,0", "999999999,10", "3,3", "a,b", "1111,1111"});
  f.Write("F.PZK", {"F.PZK", "46 999999999", "L 0 0 100 100 0 2"});
  f.Chapter("WDX_01A.PDT", {"$0  T.PFM", "$0  W.PFM", "$0                  F.PZK", "$0  T.PFM"});
  Report report = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(report),
            "T.PFM:2: the count says 999999999 lines, the template holds 1\n"
            "W.PFM:3: not a column width: \"999999999\"\n"
            "F.PZK:2: malformed figure size line: 46 999999999\n");
  ASSERT_EQ(report.PageCount(), 1);
  const RecordingPainter p = Record(report, 0);
  EXPECT_EQ(p.LineText(0), "only line");
  EXPECT_EQ(p.LineText(1), "a   b");  // the first column 0 wide
  EXPECT_EQ(p.LineText(2), "only line");  // the figure takes no lines
  EXPECT_EQ(p.lines.size(), 1u);
}

}  // namespace
}  // namespace dravik::viewer

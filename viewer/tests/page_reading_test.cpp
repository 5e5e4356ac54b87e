// A page's commands are read from its chapter file when the page is drawn:
// the report keeps where each page's layout starts, never the commands, so
// its memory stays flat however many pages the report has.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "viewer/tests/viewer_test_kit.h"

namespace dravik::viewer {
namespace {

using testing::PrintDataFolder;
using testing::Record;
using testing::RecordingPainter;
using testing::WarningsText;

// A chapter of `rows` one-line placements, each filled with its own value,
// a heading every 50 rows, and a field line that reaches its placement past
// a heading.
// Numbers of one width, so that every row's texts are as long.
std::string Padded(int k) {
  std::string digits = std::to_string(k);
  return std::string(5 - digits.size(), '0') + digits;
}

std::vector<std::string> RowsChapter(int rows) {
  std::vector<std::string> body = {"$H  HEAD.PFM", "00  running", "$F  FOOT.PFM", "00  foot"};
  for (int k = 0; k < rows; ++k) {
    if (k % 50 == 0) body.push_back("$M1 rows from " + Padded(k));
    body.push_back("$0  ROW.PFM");
    if (k % 7 == 3) body.push_back("$R  3");
    body.push_back("01  value " + Padded(k) + std::string(40, '.'));
  }
  body.insert(body.end(), {"$0  ROW.PFM", "$N0 between", "01  late"});
  return body;
}

void WriteTemplates(const PrintDataFolder& f) {
  f.Write("ROW.PFM", {"ROW.PFM", "1", "  $01^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
  f.Write("HEAD.PFM", {"HEAD.PFM", "2", "head $00^^^^^^", "----"});
  f.Write("FOOT.PFM", {"FOOT.PFM", "1", "foot $00^^"});
}

// The most the reader holds at once while reading a chapter through.
std::size_t MostHeldReading(const PrintDataFolder& f, const std::string& name, int* commands) {
  printdata::PrintFolder folder(f.path());
  printdata::ChapterReader reader(folder, name);
  std::size_t most = reader.HeldBytes();
  *commands = 0;
  while (auto command = reader.Next()) {
    ++*commands;
    most = std::max(most, reader.HeldBytes());
  }
  return most;
}

TEST(ChapterReading, HeldBytesStayTheSameAsPagesAreAdded) {
  PrintDataFolder f;
  WriteTemplates(f);
  // Both hold every neighbourhood of rows, headings and "$R" (they repeat
  // every 350 rows); the larger twenty times as many.
  f.Chapter("WDX_01A.PDT", RowsChapter(700));
  f.Chapter("WDX_02B.PDT", RowsChapter(14000));
  int small = 0, large = 0;
  const std::size_t heldSmall = MostHeldReading(f, "WDX_01A.PDT", &small);
  const std::size_t heldLarge = MostHeldReading(f, "WDX_02B.PDT", &large);
  // Every command handed out: 2 running, the rows, their headings and "$R",
  // the last placement and its heading.
  EXPECT_EQ(small, 2 + 700 + 14 + 100 + 2);
  EXPECT_EQ(large, 2 + 14000 + 280 + 2000 + 2);
  // Twenty times the rows, the same bytes held: a placement with its fields
  // and what stands between it and the next one, a few hundred bytes.
  EXPECT_EQ(heldLarge, heldSmall);
  EXPECT_LT(heldLarge, 4096u);
}

TEST(ChapterReading, FieldLinesFillTheTemplatePlacedLast) {
  PrintDataFolder f;
  WriteTemplates(f);
  f.Chapter("WDX_01A.PDT", RowsChapter(3));
  printdata::PrintFolder folder(f.path());
  printdata::ChapterReader reader(folder, "WDX_01A.PDT");
  std::vector<std::string> filled;
  while (auto c = reader.Next()) {
    if (c->kind == printdata::ChapterCommand::Kind::Place) filled.push_back(c->fields.at(1).substr(0, 11));
  }
  EXPECT_EQ(filled, (std::vector<std::string>{"value 00000", "value 00001", "value 00002", "late"}));
  EXPECT_TRUE(folder.warnings().empty());
}

// Each page is laid out again from where it starts when it is drawn: drawn
// backwards, by a report that drew nothing before, every page reads as it
// does drawn in order.
TEST(PageReading, APageReadsTheSameWhateverWasDrawnBefore) {
  PrintDataFolder f;
  WriteTemplates(f);
  f.Lines("L30.PFM", 30);
  f.Lines("L80.PFM", 80);
  std::vector<std::string> body = RowsChapter(300);
  body.insert(body.end(), {"$T", "$0  L30.PFM", "$M0 kept", "$0  L30.PFM", "$L", "$0  L80.PFM"});
  f.Chapter("WDX_01A.PDT", {"$M0 first", "$0  L30.PFM"});
  f.Chapter("WDX_02B.PDT", body);
  Report inOrder = LayOutFolder(f.path());
  Report backwards = LayOutFolder(f.path());
  EXPECT_EQ(WarningsText(inOrder), "");
  ASSERT_GT(inOrder.PageCount(), 8);
  std::vector<RecordingPainter> pages;
  for (int k = 0; k < inOrder.PageCount(); ++k) pages.push_back(Record(inOrder, k));
  for (int k = backwards.PageCount() - 1; k >= 0; --k) {
    const RecordingPainter p = Record(backwards, k);
    for (int line = 0; line < kBodyLines; ++line) {
      ASSERT_EQ(p.LineText(line), pages[static_cast<std::size_t>(k)].LineText(line)) << "page " << k << " line " << line;
    }
  }
  // The running header and footer and the values of the last rows.
  const RecordingPainter& second = pages[2];
  EXPECT_EQ(second.LineText(0), "head running");
  EXPECT_EQ(second.LineText(64), "foot foot");
  bool late = false;
  for (const RecordingPainter& p : pages) {
    for (int line = 0; line < kBodyLines; ++line) late = late || p.LineText(line) == "  late";
  }
  EXPECT_TRUE(late);
}

}  // namespace
}  // namespace dravik::viewer

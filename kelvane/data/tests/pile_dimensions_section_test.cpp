// The pile option and dimension lines, the catalogue block and the row blocks
// of older files, on the section handlers themselves.

#include <gtest/gtest.h>

#include "kelvane/data/input_sections.h"
#include "pile_sample.h"

namespace dravik::kelvane {
namespace {

using testing::PileSampleInput;
using testing::SampleCatalogue;
using testing::SamplePileLines;

// The context keeps a bare pointer to the catalogue and does not own it, so a test has to keep its
// catalogue alive for as long as the context is used. Null stands for having no catalogue.
FileContext Context(std::int16_t fileVersion, const PileCatalogue* catalogue = nullptr) {
  FileContext context;
  context.ProgramVersion = 31200;
  context.FileVersion = fileVersion;
  context.pileCatalogue = catalogue;
  return context;
}

// Checks with EXPECT because ASSERT macros cannot be used in a function that returns a value. A
// catalogue miss does not fail the returned status: the write still succeeds and the miss is left
// in `context.failedAfterWriting`, which callers must look at themselves.
std::vector<std::string> WritePileDimensions(InputData& data, FileContext& context) {
  LineWriter out;
  Status status = WritePileDimensionsSection(out, data, context);
  EXPECT_TRUE(status) << (status ? "" : status.error());
  return out.lines();
}

// "$杭" and a row number in three characters.
bool IsHeader(const std::string& line) {
  // The length is needed because "$杭寸法" and "$杭諸元 - カタログ値" begin with the same characters. `rfind`
  // with position 0 tests the start of the line only.
  return line.rfind("$杭", 0) == 0 && line.size() == std::string("$杭").size() + 3;
}

// Four fields of 11 columns, the form a catalogue line takes when no row matched.
const std::string kZeros = "        0.0        0.0        0.0        0.0";

TEST(PileDimensionsSection, WritesOptionLinesAndOneBlockPerPileUnderItsParallelRow) {
  InputData data = PileSampleInput();
  FileContext context = Context(31200);
  const std::vector<std::string> lines = WritePileDimensions(data, context);
  // One heading, five option lines and six piles of 18 lines each, a header and 17 values: 114
  // lines. The offsets in the tests below rest on this: the first pile header is at index 6.
  ASSERT_EQ(lines.size(), 1u + 5u + 6u * 18u);
  EXPECT_EQ(lines[0], "$杭寸法");
  EXPECT_EQ(lines[1], "          1          1     $杭先端条件　　0:自由　1:ヒンジ　　　　　杭長の設定　　"
                      "0:埋込長を考慮する　1:埋込長を考慮しない");
  EXPECT_EQ(lines[2], "          1          4     $杭頭部水平カット　　0:カットしない　1:カットする");
  EXPECT_EQ(lines[3], "          1          3     $座屈長計算方法　　0:座屈長　1:座屈長＋1/β     応力照査方法");
  EXPECT_EQ(lines[4], "          1        200     $傾斜方向　　0:法線直角方向　1:法線方向");
  EXPECT_EQ(lines[5], "          1          1     $杭自重の考慮　　0:考慮しない  1:考慮する     "
                      "剛域の考慮　　0:考慮しない  1:考慮する");

  std::vector<std::string> headers;
  for (const std::string& line : lines)
    if (IsHeader(line)) headers.push_back(line);
  // A header carries the parallel row alone, so the three piles of a row have equal headers. Which
  // of them a block belongs to follows from its place in the file, which is why losing a line
  // matters so much.
  EXPECT_EQ(headers, (std::vector<std::string>{"$杭  1", "$杭  1", "$杭  1", "$杭  2", "$杭  2", "$杭  2"}));

  // Index 6 is the header of pile (1, 1); its 17 lines are 7 to 23, and the end iterator is one
  // past them.
  const std::vector<std::string> first(lines.begin() + 7, lines.begin() + 24);
  EXPECT_EQ(first, SamplePileLines());
  // Pile (2, 3) is the sixth block: its length 30 + 2 + 0.75 and change position 15.
  EXPECT_EQ(lines[6 + 5 * 18 + 3], "     32.750          2     $杭全長,鋼管杭の非線形モデル");
  // The sixth block starts at 6 + 5 × 18 = 96, and offset 11 counts from its header.
  EXPECT_EQ(lines[6 + 5 * 18 + 11], "     15.000     $断面変化位置");
}

TEST(PileDimensionsSection, ReadsEveryFieldBackAndStopsBeforeTheSoilSection) {
  InputData data = PileSampleInput();
  // These two values have more decimals than their fields keep, so they come back rounded: 150.6
  // as 151 and 12.34 as 12.3. The expectations below allow for that.
  data.conditions.PileValue200 = 150.6;
  data.PileGrid[2].Piles[1].dimensions.InclinationAngle = 12.34;
  FileContext context = Context(31200);
  std::vector<std::string> lines = WritePileDimensions(data, context);
  // Stands for the next section, which the reader has to leave untouched.
  lines.push_back("$土質条件");

  // The sample supplies the row counts, which the reader needs and this section does not contain.
  // The grid is then sized anew and the options are reset.
  InputData back = PileSampleInput();
  ResizePileGrid(back.PileGrid, 2, 3, false);
  back.pileOptions = {};
  LineReader in(lines);
  ASSERT_TRUE(ReadPileDimensionsSection(in, back, context));
  EXPECT_EQ(in.NextLineNumber(), static_cast<int>(lines.size()));
  EXPECT_EQ(back.pileOptions, data.pileOptions);
  EXPECT_EQ(back.conditions.PileValue200, 151.0);  // "##0"
  data.PileGrid[2].Piles[1].dimensions.InclinationAngle = 12.3;  // "#0.0"
  for (std::size_t i = 1; i <= 2; ++i)
    for (std::size_t k = 1; k <= 3; ++k)
      EXPECT_EQ(back.PileGrid[i].Piles[k].dimensions, data.PileGrid[i].Piles[k].dimensions) << i << "," << k;
}

TEST(PileDimensionsSection, RowCountZeroGoesStraightToTheSoilSection) {
  InputData data = PileSampleInput();
  data.pier.PileRowsPerp = 0;
  FileContext context = Context(31200);
  std::vector<std::string> lines = WritePileDimensions(data, context);
  // With no perpendicular row there is no pile, even though two parallel rows remain: just the
  // heading and the five option lines are written.
  EXPECT_EQ(lines.size(), 6u);
  lines.push_back("$土質条件");
  LineReader in(lines);
  ASSERT_TRUE(ReadPileDimensionsSection(in, data, context));
  EXPECT_EQ(in.NextLineNumber(), 7);
}

// Catalogue group 318.5 lists the rows 6.0, 6.9 and 7.9: the pile's thickness
// above the joint (6.9) gives the block's second line, the one below (6.0)
// its third, each value with one decimal.
TEST(PileDimensionsSection, CatalogueBlockFollowsTheFlagLineWithTheRowsOfBothThicknesses) {
  InputData data = PileSampleInput();
  data.PileGrid[1].Piles[2].dimensions.UseCatalogue = 1;
  const PileCatalogue catalogue = SampleCatalogue();
  FileContext context = Context(31200, &catalogue);
  const std::vector<std::string> lines = WritePileDimensions(data, context);
  ASSERT_EQ(lines.size(), 1u + 5u + 6u * 18u + 3u);
  // Pile (1, 1) takes indices 6 to 23 and pile (1, 2) takes 24 to 41. The flag is the last line of
  // a pile's block, so it is at 41.
  const std::size_t flag = 6 + 18 + 18 - 1;  // pile (1, 2)
  EXPECT_EQ(lines[flag], "          1");
  EXPECT_EQ(lines[flag + 1], "$杭諸元 - カタログ値");
  EXPECT_EQ(lines[flag + 2], "       67.6     8202.0      515.0       11.0");
  EXPECT_EQ(lines[flag + 3], "       58.9     7190.0      451.0       11.1");
  // The header of pile (1, 3) follows at once: a catalogue block is exactly three lines, a title
  // and two rows of values.
  EXPECT_EQ(lines[flag + 4], "$杭  1");
  EXPECT_TRUE(context.failedAfterWriting.empty());
}

TEST(PileDimensionsSection, EqualThicknessesGiveTwoEqualLines) {
  InputData data = PileSampleInput();
  // Pile (2, 3) is the last one written, so its catalogue block is the end of the output and can
  // be counted from the back.
  data.PileGrid[2].Piles[3].dimensions.UseCatalogue = 1;
  data.PileGrid[2].Piles[3].dimensions.WallThickness = {7.9, 7.9};
  const PileCatalogue catalogue = SampleCatalogue();
  FileContext context = Context(31200, &catalogue);
  const std::vector<std::string> lines = WritePileDimensions(data, context);
  ASSERT_EQ(lines.size(), 1u + 5u + 6u * 18u + 3u);
  EXPECT_EQ(lines[lines.size() - 3], "$杭諸元 - カタログ値");
  EXPECT_EQ(lines[lines.size() - 2], "       77.1     9300.0      584.0       11.0");
  // The row is repeated, not merged into one line, because the reader skips a fixed three lines
  // after a positive flag.
  EXPECT_EQ(lines[lines.size() - 1], lines[lines.size() - 2]);
}

// Whatever the catalogue lacks, the block keeps its three lines (zeros where
// no row matched) so every reader stays in step, and the write is marked as
// failed once, naming the first pile.
struct MissingCase {
  const char* what;
  double diameter;
  // Element 0 is the thickness above the joint and decides `line2`; element 1 is the one below and
  // decides `line3`.
  std::array<double, 2> thickness;
  bool withCatalogue;
  std::string line2, line3;
  std::string named;  // part of the one message
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.what; }

class CatalogueMisses : public ::testing::TestWithParam<MissingCase> {};

TEST_P(CatalogueMisses, WriteZerosKeepTheBlockAndMarkTheWriteFailed) {
  const MissingCase& c = GetParam();
  InputData data = PileSampleInput();
  // Two piles in a row miss, so the message has a first pile to name, and the second shows whether
  // reading is still in step after a block of zeros.
  for (std::size_t k : {2u, 3u}) {
    PileDimensionGroup& p = data.PileGrid[1].Piles[k].dimensions;
    p.UseCatalogue = 1;
    p.Diameter = c.diameter;
    p.WallThickness = c.thickness;
  }
  const PileCatalogue catalogue = SampleCatalogue();
  // The catalogue is built in every case but handed over only where the case asks for it;
  // otherwise the writer sees a null pointer.
  FileContext context = Context(31200, c.withCatalogue ? &catalogue : nullptr);
  std::vector<std::string> lines = WritePileDimensions(data, context);
  // Both blocks are there, 2 × 3 = 6 lines more, whether or not anything was found.
  ASSERT_EQ(lines.size(), 1u + 5u + 6u * 18u + 6u) << c.what;
  const std::size_t flag = 6 + 18 + 18 - 1;
  EXPECT_EQ(lines[flag + 1], "$杭諸元 - カタログ値");
  EXPECT_EQ(lines[flag + 2], c.line2);
  EXPECT_EQ(lines[flag + 3], c.line3);
  // The first pile that misses is (1, 2), given in the message as parallel row 1 and perpendicular
  // row 2.
  EXPECT_NE(context.failedAfterWriting.find("法線平行方向 1 列目、法線直角方向 2 列目"), std::string::npos)
      << context.failedAfterWriting;
  EXPECT_NE(context.failedAfterWriting.find(c.named), std::string::npos) << context.failedAfterWriting;

  // The reader passes over both blocks and ends on the soil section.
  lines.push_back("$土質条件");
  InputData back = PileSampleInput();
  LineReader in(lines);
  ASSERT_TRUE(ReadPileDimensionsSection(in, back, context));
  EXPECT_EQ(in.NextLineNumber(), static_cast<int>(lines.size()));
  // Pile (1, 3) comes after the block of (1, 2). Had the reader skipped one line too few or too
  // many there, these fields would be shifted or the header refused.
  EXPECT_EQ(back.PileGrid[1].Piles[3].dimensions, data.PileGrid[1].Piles[3].dimensions);
}

// The two thicknesses are looked up separately: with 6.9 listed and 6.5 not, the second line has
// values and the third zeros, and the other way round in the next case. An unknown diameter leaves
// both lines zero, and the message then names the diameter instead of a thickness.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueMisses,
    ::testing::Values(
        MissingCase{"thickness below the joint not listed", 318.5, {6.9, 6.5}, true,
                    "       67.6     8202.0      515.0       11.0", kZeros, "肉厚 6.5 mm"},
        MissingCase{"thickness above the joint not listed", 318.5, {6.5, 6.0}, true, kZeros,
                    "       58.9     7190.0      451.0       11.1", "肉厚 6.5 mm"},
        MissingCase{"diameter not listed", 320.0, {6.9, 6.0}, true, kZeros, kZeros, "杭径 320 mm"},
        MissingCase{"no catalogue", 318.5, {6.9, 6.0}, false, kZeros, kZeros, "杭径 318.5 mm"}));

// The catalogue is searched over its first 30 groups only, and a diameter
// listed twice takes the first group.
TEST(PileDimensionsSection, CatalogueSearchCoversThirtyGroupsAndTakesTheFirstMatch) {
  PileCatalogue catalogue;
  // LastGroup is the index of the last group, so there are 32 groups here, two more than the
  // search covers.
  catalogue.LastGroup = 31;
  for (std::size_t g = 0; g <= 31; ++g) {
    PileCatalogueGroup& group = catalogue.Groups[g];
    group.Diameter = 1000.0 + static_cast<double>(g);
    group.RowCount = 1;
    group.Thickness = {12.0, 0.0};
    // The first value is the group's own index, so a written line tells which group was found.
    group.Prop1 = {static_cast<double>(g), 0.0};
    group.Prop2 = group.Prop3 = group.Prop4 = {1.0, 0.0};
  }
  // Group 5 had 1005 and now repeats the diameter of group 3.
  catalogue.Groups[5].Diameter = 1003.0;  // a second group of 1003
  InputData data = PileSampleInput();
  // 1003 is in groups 3 and 5, 1029 is in group 29, the last one searched, and 1030 is in group
  // 30, the first one left out.
  const double diameters[] = {1003.0, 1029.0, 1030.0};
  for (std::size_t k = 1; k <= 3; ++k) {
    PileDimensionGroup& p = data.PileGrid[1].Piles[k].dimensions;
    p.UseCatalogue = 1;
    p.Diameter = diameters[k - 1];
    p.WallThickness = {12.0, 12.0};
  }
  FileContext context = Context(31200, &catalogue);
  const std::vector<std::string> lines = WritePileDimensions(data, context);
  ASSERT_EQ(lines.size(), 1u + 5u + 6u * 18u + 9u);
  // Pile (1, 1) ends at index 23 and its catalogue title is at 24, so 25 holds the first values.
  // The 3.0 shows that group 3 was taken, not group 5.
  EXPECT_EQ(lines[6 + 18 + 1], "        3.0        1.0        1.0        1.0");
  // The earlier piles' catalogue lines push the later blocks down: by 3 for this pile and by 6 for
  // the next one.
  EXPECT_EQ(lines[6 + 2 * 18 + 3 + 1], "       29.0        1.0        1.0        1.0");
  // Group 30 does hold this diameter, but lies past the search limit, so the pile is treated as
  // not listed.
  EXPECT_EQ(lines[6 + 3 * 18 + 6 + 1], kZeros);
  EXPECT_NE(context.failedAfterWriting.find("杭径 1030 mm"), std::string::npos);
}

// A flag of 2 (or any positive value) acts as 1; 0 and negative values get no
// block. The reader skips exactly three lines after a positive flag.
TEST(PileDimensionsSection, AnyPositiveFlagCarriesABlockAndTheReaderStaysInStep) {
  InputData data = PileSampleInput();
  data.PileGrid[1].Piles[3].dimensions.UseCatalogue = 2;
  data.PileGrid[2].Piles[1].dimensions.UseCatalogue = -1;
  data.PileGrid[2].Piles[2].dimensions.UseCatalogue = 1;
  const PileCatalogue catalogue = SampleCatalogue();
  FileContext context = Context(31200, &catalogue);
  std::vector<std::string> lines = WritePileDimensions(data, context);
  // The flags 2 and 1 bring three lines each; the flag -1 brings none.
  ASSERT_EQ(lines.size(), 1u + 5u + 6u * 18u + 6u);
  lines.push_back("$土質条件");

  // Reading with another catalogue changes nothing: the block is not read.
  InputData back = PileSampleInput();
  // No catalogue at all is given for reading, which would matter only if the reader looked
  // anything up.
  FileContext other = Context(31200);
  LineReader in(lines);
  ASSERT_TRUE(ReadPileDimensionsSection(in, back, other));
  EXPECT_EQ(in.NextLineNumber(), static_cast<int>(lines.size()));
  for (std::size_t i = 1; i <= 2; ++i)
    for (std::size_t k = 1; k <= 3; ++k)
      EXPECT_EQ(back.PileGrid[i].Piles[k].dimensions, data.PileGrid[i].Piles[k].dimensions) << i << "," << k;
}

// A file of version 31199 or older: one block per perpendicular row.
std::vector<std::string> RowBlockLines() {
  // These are the heading and the five option lines; the row blocks are added in the loop.
  std::vector<std::string> lines = {"$杭寸法",
                                    "          0          1",
                                    "          0          0",
                                    "          0          0",
                                    "          0          0",
                                    "          1          0"};
  for (int k = 1; k <= 3; ++k) {
    // The number is that of the perpendicular row, whereas in newer files the header has the
    // parallel row.
    lines.push_back("$杭" + std::string(2, ' ') + std::to_string(k));
    std::vector<std::string> block = SamplePileLines();
    // Gives the rows lengths of 31, 32 and 33, so a block that went to the wrong row is noticed.
    block[2] = "     3" + std::to_string(k) + ".000          2     $杭全長,鋼管杭の非線形モデル";
    if (k == 2) block[16] = "          1";
    lines.insert(lines.end(), block.begin(), block.end());
    // Row 2 has its flag set and so needs its three extra lines. The two value lines hold no
    // numbers, so a reader that tried to parse them instead of skipping them would fail.
    if (k == 2) lines.insert(lines.end(), {"$杭諸元 - カタログ値", "ignored", "ignored"});
  }
  lines.push_back("$土質条件");
  return lines;
}

TEST(PileDimensionsSection, OlderRowBlocksGoWholeToEveryPileOfTheRow) {
  const std::vector<std::string> lines = RowBlockLines();
  InputData data = PileSampleInput();
  ResizePileGrid(data.PileGrid, 2, 3, false);
  // 31199 is the last version with one block per perpendicular row.
  FileContext context = Context(31199);
  LineReader in(lines);
  ASSERT_TRUE(ReadPileDimensionsSection(in, data, context));
  EXPECT_EQ(in.NextLineNumber(), static_cast<int>(lines.size()));

  for (std::size_t k = 1; k <= 3; ++k) {
    PileDimensionGroup expected = testing::SamplePile(1, 1);
    expected.PileLength = 30.0 + static_cast<double>(k);
    expected.SectionChangePosition = 13.0;
    expected.UseCatalogue = k == 2 ? 1 : 0;
    // Both parallel rows must hold the same values, since one row block stands for all piles of
    // its perpendicular row.
    for (std::size_t i = 1; i <= 2; ++i) {
      const PileDimensionGroup& got = data.PileGrid[i].Piles[k].dimensions;
      EXPECT_EQ(got, expected) << i << "," << k;
      // Named once more: the values no page shows and the calculation takes.
      EXPECT_EQ(got.PushRebarRatio, 0.0123457);
      EXPECT_EQ(got.PullRebarRatio, 0.0098765);
      EXPECT_EQ(got.Moments[2], -300.75);
      EXPECT_EQ(got.YieldStress, 235.5);
    }
  }

  // Written again: one block per pile, each the block of its row, every value kept.
  const PileCatalogue catalogue = SampleCatalogue();
  FileContext writing = Context(31200, &catalogue);
  const std::vector<std::string> again = WritePileDimensions(data, writing);
  // The flag of perpendicular row 2 was copied to piles (1, 2) and (2, 2), so the single catalogue
  // block of the old file becomes two.
  ASSERT_EQ(again.size(), 1u + 5u + 6u * 18u + 2u * 3u);
  std::size_t next = 6;
  for (int i = 1; i <= 2; ++i) {
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(again[next], "$杭  " + std::to_string(i));
      std::vector<std::string> block = SamplePileLines();
      block[2] = "     3" + std::to_string(k) + ".000          2     $杭全長,鋼管杭の非線形モデル";
      if (k == 2) block[16] = "          1";
      EXPECT_EQ(std::vector<std::string>(again.begin() + static_cast<long>(next + 1),
                                         again.begin() + static_cast<long>(next + 18)),
                block)
          << i << "," << k;
      // Moves to the next header: 18 lines for the pile, and three more where a catalogue block
      // follows the flag.
      next += 18 + (k == 2 ? 3 : 0);
    }
  }
}

TEST(PileDimensionsSection, VersionAbove31199ReadsOneBlockPerPile) {
  // The row-block file read as 31200 would take its three blocks for piles
  // (1, 1) to (1, 3) and the following lines as pile (2, 1): no longer in
  // step.
  const std::vector<std::string> lines = RowBlockLines();
  InputData data = PileSampleInput();
  ResizePileGrid(data.PileGrid, 2, 3, false);
  FileContext context = Context(31200);
  LineReader in(lines);
  Status read = ReadPileDimensionsSection(in, data, context);
  // The second block is headed for perpendicular row 2 where pile (1, 2)
  // reads row 1's header: out of step, refused there.
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(),
            "開こうとしているファイルは壊れています（25 行目は「$杭  1」のはずですが「$杭  2」です）。"
            "\r読み込みを中止しました");
  // Row 0 of the grid is filled only from row blocks, so it is still at its defaults here.
  EXPECT_EQ(data.PileGrid[0].Piles[1].dimensions, PileDimensionGroup{});
}

TEST(PileDimensionsSection, OlderFileWithoutParallelRowsFillsOnlyTheRowHeaders) {
  const std::vector<std::string> lines = RowBlockLines();
  InputData data;
  // There is no pile to copy the blocks to, yet they are in the file and must be read to reach the
  // soil section.
  data.pier.PileRowsPar = 0;
  data.pier.PileRowsPerp = 3;
  ResizePileGrid(data.PileGrid, 0, 3, false);
  FileContext context = Context(31100);
  LineReader in(lines);
  ASSERT_TRUE(ReadPileDimensionsSection(in, data, context));
  EXPECT_EQ(in.NextLineNumber(), static_cast<int>(lines.size()));
  // Row 0 of the grid keeps each row block under its perpendicular row number, so the flag of row
  // 2 is found in element 2.
  EXPECT_EQ(data.PileGrid[0].Piles[2].dimensions.UseCatalogue, 1);
}

TEST(PileDimensionsSection, GridSmallerThanTheRowsIsRefused) {
  InputData data = PileSampleInput();
  // Three elements cover the indices 0 to 2, so pile (2, 3) has no record although the row counts
  // ask for it.
  data.PileGrid[2].Piles.resize(3);
  FileContext context = Context(31200);
  LineWriter out;
  EXPECT_FALSE(WritePileDimensionsSection(out, data, context));
  // The grid is checked before the heading goes out. A check made pile by pile would leave five
  // complete blocks behind.
  EXPECT_TRUE(out.lines().empty());
}

}  // namespace
}  // namespace dravik::kelvane

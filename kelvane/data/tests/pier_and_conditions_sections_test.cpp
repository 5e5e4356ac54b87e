// The edge cases of the design-condition and pier-dimension sections, on the
// section handlers themselves.

#include <gtest/gtest.h>

#include "kelvane/data/input_sections.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::SampleInput;
using testing::SampleLines;

// Lines from..from+count−1 of the sample file, followed by as many blank
// lines as the rest of a file holds at least for its 3 × 2 piles.
std::vector<std::string> Lines(std::size_t from, std::size_t count) {
  // `from` counts lines from 1 as the file does, hence the `from - 1` below: Lines(41, 16) copies
  // elements 40 to 55. The range is not checked against the sample's length, so a larger range
  // would run past the end of `all`.
  std::vector<std::string> all = SampleLines();
  std::vector<std::string> lines(all.begin() + static_cast<long>(from - 1),
                                 all.begin() + static_cast<long>(from - 1 + count));
  // The resize appends 18 empty strings, so Lines(41, 16) returns 34 entries. The pier reader
  // refuses a grid that the lines left could not hold, so a section cut out of the file needs
  // something behind it to be accepted.
  lines.resize(lines.size() + 18);
  return lines;
}

// The edge cases of the two sections that matter, as one table: a case
// either writes a section of a prepared input or reads given lines.
struct EdgeCase {
  const char* what;
  // The type of the filled pointer selects the direction. A case must set exactly one of `write`
  // and `read`: with both set the reader would not run, and with neither the test would call a
  // null reader.
  SectionWriter write;                  // a write case when set
  SectionReader read;                   // else a read case of `lines`
  std::vector<std::string> lines;
  // May be null, in which case the sample input goes to the handler unchanged.
  void (*prepare)(InputData&);
  // Receives the data as the handler left it, so a check can also see what a writer changed in its
  // input. `written` is empty for a read case.
  void (*check)(const Status& status, const InputData& data, const std::vector<std::string>& written);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's sentence
// beside a failing test instead of the raw bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }

class SectionEdgeCase : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SectionEdgeCase, Holds) {
  const EdgeCase& c = GetParam();
  // A read case also starts from the filled sample. A field whose reading is to be proved must
  // therefore first be set to another value in `prepare`, or the sample's own value could pass for
  // the one read.
  InputData data = SampleInput();
  if (c.prepare) c.prepare(data);
  FileContext context;
  // Both versions are the same here, so these cases do not exercise the reading of older files.
  context.ProgramVersion = 31200;
  context.FileVersion = 31200;
  if (c.write) {
    LineWriter out;
    Status status = c.write(out, data, context);
    c.check(status, data, out.lines());
  } else {
    LineReader in(c.lines);
    Status status = c.read(in, data, context);
    c.check(status, data, {});
  }
}

std::vector<std::string> Lines1To16(const char* line15) {
  std::vector<std::string> lines = Lines(41, 16);
  // Element 14 is the fifteenth line of the pier section, which holds a row count. The other
  // fifteen lines stay as in the sample, so a refusal can be put down to this one value.
  lines[14] = line15;
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionEdgeCase,
    ::testing::Values(
        EdgeCase{"allowable stress 0 is written as 176.0 in columns 12-22 and kept", WriteDesignConditionsHead,
                 nullptr, {}, [](InputData& d) { d.conditions.RebarAllowable = 0.0; },
                 [](const Status& s, const InputData& d, const std::vector<std::string>& w) {
                   ASSERT_TRUE(s);
                   // The size is asserted before `w[7]` is touched. ASSERT_EQ leaves just this
                   // lambda, which is enough because the test body does nothing after the check.
                   ASSERT_EQ(w.size(), 31u);
                   // CharSlice counts from 0: start 11 and length 11 are columns 12 to 22. Six
                   // blanks and the five characters of "176.0" fill the field.
                   EXPECT_EQ(CharSlice(w[7], 11, 11), "      176.0");
                   // The replacement goes back into the input itself, so after saving, the data in
                   // memory and the file hold the same stress.
                   EXPECT_EQ(d.conditions.RebarAllowable, 176.0);
                 }},
        EdgeCase{"another allowable stress is written as it stands", WriteDesignConditionsHead, nullptr, {},
                 [](InputData& d) { d.conditions.RebarAllowable = 180.0; },
                 [](const Status& s, const InputData& d, const std::vector<std::string>& w) {
                   ASSERT_TRUE(s);
                   EXPECT_EQ(CharSlice(w[7], 11, 11), "      180.0");
                   EXPECT_EQ(d.conditions.RebarAllowable, 180.0);
                 }},
        EdgeCase{"line 6 with 0 in column 12 reads as checked on influence lines", nullptr,
                 ReadDesignConditionsHead,
                 [] {
                   std::vector<std::string> head = Lines(3, 31);
                   // Lines() returned 31 lines and 18 blank ones; the cut leaves the 31 lines that
                   // WriteDesignConditionsHead also produces.
                   head.resize(31);
                   head[3] = "          1          0          0";
                   return head;
                 }(),
                 [](InputData& d) { d.conditions.BeamCalcMethod = 0; },
                 [](const Status& s, const InputData& d, const std::vector<std::string>&) {
                   ASSERT_TRUE(s);
                   EXPECT_EQ(d.conditions.LimitStateDesign, 1);
                   // `prepare` had set this to 0 and the line holds 0 as well, so the 1 can come
                   // only from the reader's own rule.
                   EXPECT_EQ(d.conditions.BeamCalcMethod, 1);
                 }},
        EdgeCase{"lines 35 and 36 with 0 read as checked, 37 to 40 as they stand", nullptr, ReadSituationsChecked,
                 {"$検討条件", "          0", "          0", "          1", "          0", "          1", "          0"},
                 nullptr,
                 [](const Status& s, const InputData& d, const std::vector<std::string>&) {
                   ASSERT_TRUE(s);
                   // The six values read are 0, 0, 1, 0, 1, 0. The first two turn from 0 to 1,
                   // while the zeros in the fourth and sixth places stay.
                   EXPECT_EQ(d.conditions.SituationChecked, (std::array<std::int16_t, 6>{1, 1, 1, 0, 1, 0}));
                 }},
        EdgeCase{"an empty input (-99999.0) takes ten of the eleven columns", WritePierDimensions, nullptr, {},
                 nullptr,
                 [](const Status& s, const InputData&, const std::vector<std::string>& w) {
                   ASSERT_TRUE(s);
                   // "-99999.000" is ten characters long, so one leading blank fills the field.
                   // The five blanks after it separate the number from its label.
                   EXPECT_EQ(w[10], " -99999.000     $設計水深　背面");
                 }},
        EdgeCase{"three parallel rows give four position lines", WritePileRowPositionsPar, nullptr, {}, nullptr,
                 [](const Status& s, const InputData& d, const std::vector<std::string>& w) {
                   ASSERT_TRUE(s);
                   // The heading is followed by rows + 1 = 4 lines, for positions 1 to 4. Position
                   // 0 has no line of its own, which is why the reader has to supply it.
                   EXPECT_EQ(w, (std::vector<std::string>{"$法線平行方向の杭間隔", "      5.000", "     10.000",
                                                           "     15.000", "     20.000"}));
                   EXPECT_EQ(d.pier.SavedPileSpacingPar, d.pier.PileSpacingPar);
                 }},
        EdgeCase{"a row count of 0 reads no position line", nullptr, ReadPileRowPositionsPerp,
                 {"$法線直角方向の杭間隔", "          1          1     12.750"},
                 [](InputData& d) {
                   d.pier.PileRowsPerp = 0;
                   // Two elements are prepared so that a reader which took the 12.750 line as
                   // position 1 would be caught by the comparison below.
                   d.pier.PileSpacingPerp = {0.0, 0.0};
                   d.pier.SavedPileSpacingPerp = {0.0, 0.0};
                 },
                 [](const Status& s, const InputData& d, const std::vector<std::string>&) {
                   ASSERT_TRUE(s);
                   EXPECT_EQ(d.pier.PileSpacingPerp, (std::vector<double>{0.0, 0.0}));
                 }},
        EdgeCase{"a row count of 0 is not written: its position line would not be read", WritePileRowPositionsPar,
                 nullptr, {}, [](InputData& d) { d.pier.PileRowsPar = 0; },
                 [](const Status& s, const InputData&, const std::vector<std::string>& w) {
                   EXPECT_FALSE(s);
                   // The refusal comes before the heading is written, so no half section is left
                   // in the output.
                   EXPECT_TRUE(w.empty());
                 }},
        EdgeCase{"a negative row count is refused", nullptr, ReadPierDimensions, Lines1To16("         -1"), nullptr,
                 [](const Status& s, const InputData&, const std::vector<std::string>&) { EXPECT_FALSE(s); }}));

TEST(DesignConditionsSection, CargoVolumeTravelsWholeInItsTwentyColumns) {
  InputData data = SampleInput();
  FileContext context;
  LineWriter out;
  ASSERT_TRUE(WriteDesignConditionsHead(out, data, context));
  // The cargo line is the last of the 31 that this section writes.
  const std::string cargo = out.lines()[30];
  // The field starts at column 12 and is 20 columns wide: ten blanks, then ten characters. Read
  // with the usual width of 11 it would end after the first digit and give 1 instead of
  // 12345678.9.
  EXPECT_EQ(CharSlice(cargo, 11, 20), "          12345678.9");
  // Starts from a default input, not the sample, so the cargo volume and container count below
  // must come from the lines.
  InputData back;
  LineReader in(out.lines());
  ASSERT_TRUE(ReadDesignConditionsHead(in, back, context));
  EXPECT_EQ(back.conditions.CargoVolume, 12345678.9);
  EXPECT_EQ(back.conditions.ContainerCount, 250000.0);
  EXPECT_EQ(back.conditions.SkipFatigueCheck, 0);
}

TEST(PierDimensionsSection, ThreeRowsGiveFourPositionLinesAndPositionZeroIsZero) {
  InputData data;
  data.pier.PileSpacingPar = {7.0, 1.0};  // element 0 of an earlier input
  FileContext context;
  // The 25 lines are 16 of dimensions, then a heading and four positions for the 3 parallel rows,
  // then a heading and three positions for the 2 perpendicular rows: 16 + 5 + 4.
  LineReader in(Lines(41, 25));  // "$桟橋諸元" to the last perpendicular position
  // The dimensions must be read first: they set the row counts that tell the two position readers
  // how many lines to take.
  ASSERT_TRUE(ReadPierDimensions(in, data, context));
  ASSERT_TRUE(ReadPileRowPositionsPar(in, data, context));
  ASSERT_TRUE(ReadPileRowPositionsPerp(in, data, context));
  EXPECT_TRUE(in.ok());
  // Line numbers count from 1, so 26 means that exactly 25 lines were taken and the blank ones
  // behind them were left alone.
  EXPECT_EQ(in.NextLineNumber(), 26);
  // The earlier {7.0, 1.0} has to vanish completely: the vector grows to rows + 2 = 5 elements and
  // element 0 becomes 0, not the old 7.0.
  EXPECT_EQ(data.pier.PileSpacingPar, (std::vector<double>{0, 5, 10, 15, 20}));
  EXPECT_TRUE(context.pileLayoutLoaded);
}

TEST(PierDimensionsSection, ReadingReplacesThePileGridEvenWhenItsSizeStays) {
  InputData data = SampleInput();
  // One mark goes on a pile proper and one on an element of row 0, which lies outside the 3 × 2
  // piles, so that both parts of the grid are shown to be renewed.
  data.PileGrid[1].Piles[1].soil.SoilLayerCount = 4;
  data.PileGrid[0].Piles[2].corrosion.CorrosionSegmentCount = 3;
  FileContext context;
  LineReader in(Lines(41, 16));
  ASSERT_TRUE(ReadPierDimensions(in, data, context));
  // Indices run from 1, with element 0 kept besides: 3 parallel rows need 4 entries, and 2
  // perpendicular rows need 3.
  ASSERT_EQ(data.PileGrid.size(), 4u);
  ASSERT_EQ(data.PileGrid[3].Piles.size(), 3u);
  EXPECT_EQ(data.PileGrid[1].Piles[1], PileRecord{});
  EXPECT_EQ(data.PileGrid[0].Piles[2], PileRecord{});
}

TEST(PierDimensionsSection, GridLargerThanTheRestOfTheFileIsRefusedBeforeSizing) {
  std::vector<std::string> lines = Lines(41, 16);
  // 30000 still fits a 16-bit count, so the value is readable as a number. It is the product, 900
  // million piles, that the 18 lines left cannot hold.
  lines[14] = "      30000";
  lines[15] = "      30000";
  InputData data;
  FileContext context;
  LineReader in(lines);
  Status read = ReadPierDimensions(in, data, context);
  EXPECT_FALSE(read);
  EXPECT_NE(read.error().find("途中で終わっています"), std::string::npos);
  // The grid keeps its single entry; had it been sized before the check, it would have 30001.
  EXPECT_EQ(data.PileGrid.size(), 1u);
}

TEST(PierDimensionsSection, CheckPositionLinesCarryRowFromZeroAndPairing) {
  InputData data = SampleInput();
  FileContext context;
  LineWriter out;
  ASSERT_TRUE(WriteCheckPositions(out, data, context));
  ASSERT_EQ(out.lines().size(), 4u);
  EXPECT_EQ(out.lines()[0], "          1          1          1          2     $法線平行方向の検討位置");
  EXPECT_EQ(out.lines()[1], "2列目～3列目");

  // The reader keeps the selection and the count, not the rows and captions.
  InputData back;
  // An old caption is put in first, because with an empty one a reader that leaves the field alone
  // and one that clears it would look the same.
  back.pier.SelectedCheckPositionTextPar = "前の見出し";
  LineReader in(out.lines());
  ASSERT_TRUE(ReadCheckPositions(in, back, context));
  EXPECT_EQ(back.pier.SelectedCheckPositionPar, 1);
  EXPECT_EQ(back.pier.CheckPositionCounts, (std::array<std::int16_t, 2>{2, 2}));
  EXPECT_TRUE(back.pier.CheckPositionRowsPar.empty());
  EXPECT_EQ(back.pier.SelectedCheckPositionTextPar, "前の見出し");
}

struct PileCountCase {
  const char* what;
  std::int16_t fileVersion;
  // 1 takes the counts by parallel row, 0 by perpendicular row.
  std::int16_t checkDirection;
  std::vector<std::string> lines;
  std::vector<std::int16_t> parCounts;   // rows 1..3 after reading
  std::vector<std::int16_t> perpCounts;  // rows 1..5 after reading
  // Includes the heading and any blank lines the reader passes over at the end of the file.
  int linesRead;
};

void PrintTo(const PileCountCase& c, std::ostream* os) { *os << c.what; }

class PileCountSection : public ::testing::TestWithParam<PileCountCase> {};

TEST_P(PileCountSection, ReadsByVersionAndDirection) {
  const PileCountCase& c = GetParam();
  InputData data;
  data.conditions.CheckDirection = c.checkDirection;
  // The pile counts carry no row count of their own. The direction, both row counts and the sized
  // grid come from earlier sections of a real file, so they are set by hand here.
  data.pier.PileRowsPar = 3;
  data.pier.PileRowsPerp = 5;
  ResizePileGrid(data.PileGrid, 3, 5, false);
  FileContext context;
  context.FileVersion = c.fileVersion;
  LineReader in(c.lines);
  ASSERT_TRUE(ReadPileCounts(in, data, context)) << c.what;
  // NextLineNumber is the line still to be read, counted from 1, hence the minus one.
  EXPECT_EQ(in.NextLineNumber() - 1, c.linesRead) << c.what;
  // Counts by parallel row are stored in element 0 of each row, those by perpendicular row in row
  // 0 of the grid. Both are compared in every case, so a count stored under the wrong direction
  // shows up.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(data.PileGrid[i + 1].Piles[0].PileCount, c.parCounts[i]) << c.what;
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(data.PileGrid[0].Piles[k + 1].PileCount, c.perpCounts[k]) << c.what;
}

// 31003 and 31004 stand on either side of the version limit. In the second case 2, 0, 7 become 2,
// 1, 7 over 4 lines, heading included; in the third, five perpendicular rows make 6 lines. The
// first case reads no counts but still passes over its two blank lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, PileCountSection,
    ::testing::Values(
        PileCountCase{"31003 ends before the pile counts", 31003, 1, {"", " "}, {0, 0, 0}, {0, 0, 0, 0, 0}, 2},
        PileCountCase{"31004 reads them, 0 reads as 1", 31004, 1,
                      {"$杭本数の設定", "          2", "          0", "          7"},
                      {2, 1, 7}, {0, 0, 0, 0, 0}, 4},
        PileCountCase{"perpendicular direction", 31200, 0,
                      {"$杭本数の設定", "          1", "          0", "          3", "          4", "          5"},
                      {0, 0, 0}, {1, 1, 3, 4, 5}, 6}));

// The pile counts end the file, and older files end before them: a line
// after that is one repeated or out of place further up.
TEST(PileCountSection, ALineAfterTheEndOfTheFileIsDamage) {
  for (std::int16_t version : {std::int16_t{31003}, std::int16_t{31200}}) {
    SCOPED_TRACE(version);
    InputData data;
    data.conditions.CheckDirection = 1;
    // With one row the current version takes two lines, the heading and one count, which leaves
    // the third line over.
    data.pier.PileRowsPar = 1;
    data.pier.PileRowsPerp = 1;
    ResizePileGrid(data.PileGrid, 1, 1, false);
    FileContext context;
    context.FileVersion = version;
    LineReader in({"$杭本数の設定", "          2", "          2"});
    EXPECT_FALSE(ReadPileCounts(in, data, context));
    const int beyond = version > 31003 ? 3 : 1;
    EXPECT_EQ(in.status().error(), "開こうとしているファイルは壊れています（" + std::to_string(beyond) +
                                       " 行目から後ろに、最後の項目の後の行があります）。\r読み込みを中止しました");
  }
}

TEST(PileCountSection, WritesTheRowsOfTheCheckDirectionOnly) {
  InputData data;
  data.conditions.CheckDirection = 1;
  data.pier.PileRowsPar = 3;
  data.pier.PileRowsPerp = 5;
  ResizePileGrid(data.PileGrid, 3, 5, false);
  // Each row gets its own number as its count, so the lines below prove the order as well as the
  // values.
  for (int i = 1; i <= 3; ++i) data.PileGrid[static_cast<std::size_t>(i)].Piles[0].PileCount = static_cast<std::int16_t>(i);
  FileContext context;
  LineWriter out;
  ASSERT_TRUE(WritePileCounts(out, data, context));
  // Three counts follow the heading; the five perpendicular rows add nothing, although the grid
  // has elements for them.
  EXPECT_EQ(out.lines(), (std::vector<std::string>{"$杭本数の設定", "          1", "          2", "          3"}));
}

TEST(VersionLine, WritesABlankAndTheDigits) {
  InputData data;
  FileContext context;
  context.ProgramVersion = 31200;
  LineWriter out;
  ASSERT_TRUE(WriteVersionLine(out, data, context));
  // The digits come from ProgramVersion; FileVersion is left unset here and plays no part in what
  // is written.
  EXPECT_EQ(out.lines()[0], " 31200");
}

TEST(TitleLine, EmptyTitleIsAnEmptyLine) {
  InputData data;
  FileContext context;
  LineWriter out;
  ASSERT_TRUE(WriteTitleLine(out, data, context));
  // The empty title still takes up a line. Without it the lines that follow would move up by one
  // and be read as the wrong fields.
  EXPECT_EQ(out.lines()[0], "");
}

TEST(SectionTable, HoldsTheTwentyEntriesInFileOrder) {
  for (std::size_t i = 0; i < kInputFileSections.size(); ++i) {
    // `entry` counts from 1 and the array from 0. An entry inserted or moved without renumbering
    // the others fails here.
    EXPECT_EQ(kInputFileSections[i].entry, static_cast<int>(i) + 1);
    EXPECT_NE(kInputFileSections[i].write, nullptr);
    EXPECT_NE(kInputFileSections[i].read, nullptr);
  }
}

}  // namespace
}  // namespace dravik::kelvane

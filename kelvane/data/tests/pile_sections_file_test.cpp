// The pile sections inside the frame of the input data file: a byte-identical
// round trip, a damaged file refused whole, a pile missing from the catalogue
// written in step but reported, and the shipped pile catalogue.

#include <algorithm>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/input_file.h"
#include "platform/text_file.h"
#include "pile_sample.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::PileSampleInput;
using testing::ReadBytes;
using testing::SampleCatalogue;
using testing::TempFolder;

const std::filesystem::path kShippedCatalogue = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui";

// The sections up to the soil layers that do not depend on the other pages,
// and the pile counts at the end.
std::vector<SectionHandler> PileSections() {
  std::vector<SectionHandler> sections;
  for (const SectionHandler& s : kInputFileSections)
    if (s.entry <= 11 || s.entry == 13 || s.entry == 14 || s.entry == 20) sections.push_back(s);
  return sections;
}

ProgramState PileState() {
  ProgramState state;
  state.data = PileSampleInput();
  state.data.PileGrid[1].Piles[2].dimensions.UseCatalogue = 1;
  state.data.PileGrid[2].Piles[3].dimensions.UseCatalogue = 1;
  state.pileCatalogue = SampleCatalogue();
  state.ProgramVersion = 31200;
  state.DataChanged = -1;
  state.ProjectFileName = "OLD.qdm";
  state.ProjectName = "OLD";
  return state;
}

TEST(PileSectionsFile, RoundTripIsByteIdenticalAndKeepsEveryPileValue) {
  TempFolder folder;
  ProgramState first = PileState();
  FakeUserInterface ui;
  ASSERT_TRUE(WriteInputSections(first, ui, folder / "A.qdm", InputFileMode::Project, PileSections()));

  ProgramState second;
  second.ProgramVersion = 31200;
  second.ProjectFileName = "A.qdm";
  second.data.pier.CheckPositionRowsPar = first.data.pier.CheckPositionRowsPar;
  second.data.pier.CheckPositionRowsPerp = first.data.pier.CheckPositionRowsPerp;
  second.data.pier.SelectedCheckPositionTextPar = first.data.pier.SelectedCheckPositionTextPar;
  second.data.pier.SelectedCheckPositionTextPerp = first.data.pier.SelectedCheckPositionTextPerp;
  second.pileCatalogue = SampleCatalogue();
  ASSERT_TRUE(ReadInputSections(second, ui, folder / "A.qdm", PileSections()));
  ASSERT_TRUE(WriteInputSections(second, ui, folder / "B.qdm", InputFileMode::Project, PileSections()));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadBytes(folder / "B.qdm"), ReadBytes(folder / "A.qdm"));

  EXPECT_EQ(second.data.PileGrid, first.data.PileGrid);
  EXPECT_EQ(second.data.pileOptions, first.data.pileOptions);
  EXPECT_EQ(second.data.conditions, first.data.conditions);
}

// A count the records cannot hold makes the file damaged: one message, and
// the project is left exactly as it was.
struct DamagedCase {
  const char* what;
  const char* countLine;   // the line as written
  const char* damaged;     // the same line announcing too many
  const char* filler;      // the lines the announced extra item would take
  int fillerLines;
  const char* message;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class PileSectionsDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PileSectionsDamaged, FileIsRefusedAndTheProjectStays) {
  const DamagedCase& c = GetParam();
  TempFolder folder;
  ProgramState written = PileState();
  written.data.PileGrid[0].Piles[2].corrosion.CorrosionSegmentCount = 8;
  written.data.PileGrid[1].Piles[1].soil.SoilLayerCount = 20;
  FakeUserInterface ui;
  ASSERT_TRUE(WriteInputSections(written, ui, folder / "A.qdm", InputFileMode::Project, PileSections()));

  auto lines = platform::ReadTextLinesUtf8(folder / "A.qdm");
  ASSERT_TRUE(lines);
  auto at = std::find(lines->begin(), lines->end(), std::string(c.countLine));
  ASSERT_NE(at, lines->end()) << c.what;
  *at = c.damaged;
  lines->insert(at + 1, static_cast<std::size_t>(c.fillerLines), c.filler);
  ASSERT_TRUE(platform::WriteTextLinesUtf8(folder / "A.qdm", *lines));

  ProgramState state = PileState();
  state.ProjectFileName = "A.qdm";
  state.FileVersion = 31100;
  const ProgramState before = state;
  FakeUserInterface readUi;
  Status read = ReadInputSections(state, readUi, folder / "A.qdm", PileSections());
  EXPECT_FALSE(read);
  ASSERT_EQ(readUi.messages.size(), 1u);
  EXPECT_EQ(readUi.messages[0].title, "ファイルエラー");
  EXPECT_NE(readUi.messages[0].text.find(c.message), std::string::npos) << readUi.messages[0].text;
  EXPECT_EQ(readUi.caption, "(untouched)");
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.FileVersion, 31100);
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.ProjectName, "OLD");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PileSectionsDamaged,
    ::testing::Values(DamagedCase{"21 soil layers", "         20     $土層数", "         21     $土層数",
                                  "          0", 8, "土層数 21 は 20 までです"},
                      DamagedCase{"9 corrosion segments", "          8     $杭の腐食設定数",
                                  "          9     $杭の腐食設定数",
                                  "      0.000      0.000          0          0", 1,
                                  "杭の腐食設定数 9 は 8 までです"}));

// The file is complete and reads in step, but the zeros must not reach a
// calculation unnoticed: the write reports one failure and the project still
// counts as unsaved under its old name.
TEST(PileSectionsFile, PileMissingFromTheCatalogueIsWrittenInStepAndReported) {
  TempFolder folder;
  ProgramState state = PileState();
  state.data.PileGrid[1].Piles[2].dimensions.WallThickness = {6.9, 6.5};
  state.data.PileGrid[2].Piles[3].dimensions.Diameter = 400.0;
  FakeUserInterface ui;
  Status write = WriteInputSections(state, ui, folder / "A.qdm", InputFileMode::Project, PileSections());
  EXPECT_FALSE(write);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_NE(ui.messages[0].text.find("杭径 318.5 mm の肉厚 6.5 mm"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.ProjectName, "OLD");

  auto lines = platform::ReadTextLinesUtf8(folder / "A.qdm");
  ASSERT_TRUE(lines);
  auto block = std::find(lines->begin(), lines->end(), std::string("$杭諸元 - カタログ値"));
  ASSERT_NE(block, lines->end());
  EXPECT_EQ(*(block + 1), "       67.6     8202.0      515.0       11.0");
  EXPECT_EQ(*(block + 2), "        0.0        0.0        0.0        0.0");

  ProgramState back = PileState();
  back.ProjectFileName = "A.qdm";
  FakeUserInterface readUi;
  ASSERT_TRUE(ReadInputSections(back, readUi, folder / "A.qdm", PileSections()));
  EXPECT_EQ(back.data.PileGrid, state.data.PileGrid);
  EXPECT_EQ(back.data.PileGrid[0].Piles[3].PileCount, 3);  // the last section, still in step
}

// 318.5 × 6.9: d = 304.7 mm; A = π/4·(31.85² − 30.47²) = π/4·86.0016 = 67.55 cm²,
// I = π/64·(31.85⁴ − 30.47⁴) = π/64·167087.64 = 8202 cm⁴, Z = 2I/D = 515.0 cm³,
// r = √(I/A) = 11.02 cm.
TEST(ShippedPileCatalogue, ReadsWholeAndHoldsTheHandValues) {
  auto catalogue = ReadPileCatalogue(kShippedCatalogue);
  ASSERT_TRUE(catalogue) << catalogue.error();
  ASSERT_GE(catalogue->LastGroup, 0);
  EXPECT_LT(catalogue->LastGroup, 30);
  const PileCatalogueGroup& g = catalogue->Groups[0];
  EXPECT_EQ(g.Diameter, 318.5);
  auto row = std::find(g.Thickness.begin(), g.Thickness.end(), 6.9) - g.Thickness.begin();
  ASSERT_LT(row, g.RowCount);
  EXPECT_EQ(g.Prop1[static_cast<std::size_t>(row)], 67.55);
  EXPECT_EQ(g.Prop2[static_cast<std::size_t>(row)], 8202.0);
  EXPECT_EQ(g.Prop3[static_cast<std::size_t>(row)], 515.0);
  EXPECT_EQ(g.Prop4[static_cast<std::size_t>(row)], 11.02);
  for (int n = 0; n <= catalogue->LastGroup; ++n) {
    const PileCatalogueGroup& group = catalogue->Groups[static_cast<std::size_t>(n)];
    EXPECT_GT(group.RowCount, 0) << group.Diameter;
    EXPECT_EQ(group.Thickness.back(), 0.0) << "spare element";
  }
  EXPECT_EQ(catalogue->Groups[static_cast<std::size_t>(catalogue->LastGroup)].Diameter, 2000.0);
}

TEST(ShippedPileCatalogue, GivesTheBlockOfAStandardPile) {
  auto catalogue = ReadPileCatalogue(kShippedCatalogue);
  ASSERT_TRUE(catalogue) << catalogue.error();
  InputData data = PileSampleInput();
  data.PileGrid[1].Piles[1].dimensions.UseCatalogue = 1;
  data.PileGrid[1].Piles[1].dimensions.WallThickness = {6.9, 10.3};
  FileContext context;
  context.ProgramVersion = context.FileVersion = 31200;
  context.pileCatalogue = &*catalogue;
  LineWriter out;
  ASSERT_TRUE(WritePileDimensionsSection(out, data, context));
  EXPECT_TRUE(context.failedAfterWriting.empty()) << context.failedAfterWriting;
  EXPECT_EQ(out.lines()[6 + 18], "$杭諸元 - カタログ値");
  EXPECT_EQ(out.lines()[6 + 18 + 1], "       67.6     8202.0      515.0       11.0");
  // 318.5 × 10.3: d = 29.79 cm; A = π/4·(1014.4225 − 887.4441) = 99.73 cm²,
  // I = π/64·(1029053.01 − 787557.03) = 11854 cm⁴, Z = 744.4 cm³, r = 10.90 cm.
  EXPECT_EQ(out.lines()[6 + 18 + 2], "       99.7    11854.0      744.4       10.9");
}

}  // namespace
}  // namespace dravik::kelvane

// The whole input data file, every section in its order, on the shipped
// template: it reads without a message into the tables its check positions
// size; check-position counts that are damaged or ask for more lines than
// the file holds are refused with one message and change nothing.

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/default_load_combinations.h"
#include "kelvane/data/input_file.h"
#include "platform/text_file.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::TempFolder;

const std::filesystem::path kTemplate = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM";

ProgramState NewSession() {
  ProgramState state;
  state.ProgramVersion = 31200;
  state.ProjectFileName = "NEWFILE.QDM";
  return state;
}

TEST(InputFileWhole, TheTemplateReadsWithItsTablesSizedByTheCheckPositions) {
  FakeUserInterface ui;
  ProgramState state = NewSession();
  ASSERT_TRUE(ReadInputFile(state, ui, kTemplate));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(state.FileVersion, 31200);
  const InputData& in = state.data;
  ASSERT_EQ(in.pier.CheckPositionCounts, (std::array<std::int16_t, 2>{3, 2}));
  ASSERT_EQ(in.pileHeadForces.PileHeadForcesPar.size(), 3u);
  ASSERT_EQ(in.pileHeadForces.PileHeadForcesPerp.size(), 4u);
  EXPECT_EQ(in.pileHeadForces.PileHeadForcesPar[1].Sections[0].size(), 4u);
  EXPECT_EQ(in.pileHeadForces.PileHeadForcesPerp[2].Sections[1].size(), 2u);
  ASSERT_EQ(in.loadCombinations.BeamCombinationsPar.size(), 3u);
  ASSERT_EQ(in.loadCombinations.BeamCombinationsPerp.size(), 4u);
  // The template holds the default tables: filling empty tables changes nothing.
  InputData filled = in;
  InitEmptyLoadCombinations(filled);
  EXPECT_EQ(filled.loadCombinations, in.loadCombinations);
  EXPECT_EQ(in.loadCombinations.BeamCombinationsPerp[3].Ultimate, kDefaultBeamCombinations);
}

// The template with the count field (columns 34–44) of one check-position
// line replaced.
std::filesystem::path TemplateWithCount(const TempFolder& folder, std::string_view label, std::string_view count) {
  auto lines = platform::ReadTextLinesUtf8(kTemplate);
  EXPECT_TRUE(lines);
  for (std::string& line : *lines)
    if (line.find(label) != std::string::npos) line.replace(33, 11, std::string(11 - count.size(), ' ') + std::string(count));
  std::filesystem::path path = folder / "damaged.qdm";
  EXPECT_TRUE(platform::WriteTextLinesUtf8(path, *lines));
  return path;
}

TEST(InputFileWhole, DamagedCheckPositionCountsChangeNothing) {
  struct Case {
    std::string_view label;
    std::string_view count;
    std::string_view message;
  };
  const Case cases[] = {
      // Sections before the pile-head forces already read rows by these
      // counts: a wrong one puts the file out of step, which shows as a
      // file that ends early or as a count later on that is out of range.
      {"$法線平行方向の検討位置", "-1", "開こうとしているファイルは"},
      {"$法線直角方向の検討位置", "-2", "開こうとしているファイルは"},
      {"$法線直角方向の検討位置", "3000", "開こうとしているファイルは"},
      {"$法線平行方向の検討位置", "40", "開こうとしているファイルは"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    FakeUserInterface ui;
    ProgramState state = NewSession();
    ASSERT_TRUE(ReadInputFile(state, ui, kTemplate));
    state.data.conditions.JobTitle = "before";
    state.DataChanged = -1;
    const ProgramState before = state;
    EXPECT_FALSE(ReadInputFile(state, ui, TemplateWithCount(folder, c.label, c.count))) << c.count;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ファイルエラー");
    EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(state.data, before.data);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(state.snapshot, before.snapshot);
  }
}

// The template with line `number` (from 1) replaced, or cut after it when
// `text` is null.
std::filesystem::path TemplateWithLine(const TempFolder& folder, int number, const char* text) {
  auto lines = platform::ReadTextLinesUtf8(kTemplate);
  EXPECT_TRUE(lines);
  if (text) (*lines)[static_cast<std::size_t>(number - 1)] = text;
  else lines->resize(static_cast<std::size_t>(number));
  std::filesystem::path path = folder / "damaged.qdm";
  EXPECT_TRUE(platform::WriteTextLinesUtf8(path, *lines));
  return path;
}

// Damage is refused where the reader finds it, naming that line (and the
// field, where the line's label names it); the project that was open stays
// as it was. Lines of the template: 1 the version, 9 the concrete's Young's
// modulus, 13 the first material factors, 55 the parallel pile rows, 76 the
// corrosion ranges of perpendicular row 1, 467 "$杭頭断面力" with the
// section's 40 lines after it.
TEST(InputFileWhole, DamageIsRefusedAtTheLineAndFieldWhereItIsFound) {
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const std::string end = "）。\r読み込みを中止しました";
  struct Case {
    int line;
    const char* text;  // nullptr: the file ends after the line
    std::string message;
  };
  const Case cases[] = {
      {9, "     2x.000     $上部工コンクリートのヤング係数（kN/mm2）",
       damaged + "9 行目の「上部工コンクリートのヤング係数（kN/mm2）」の 1 番目の値「2x.000」が数値ではありません" + end},
      {13, "       1.30      *****       1.30     $材料係数",
       damaged + "13 行目の「材料係数」の 2 番目の値「*****」が数値ではありません" + end},
      {76, "         -3     $杭の腐食設定数", damaged + "76 行目の杭の腐食設定数 -3 は 0 から 8 までです" + end},
      {55, "          0     $法線平行方向の杭の列数",
       damaged + "55 行目の法線平行方向の杭の列数が 0 です。1 以上でなければなりません" + end},
      {56, "         -2     $法線直角方向の杭の列数",
       damaged + "56 行目の法線直角方向の杭の列数が -2 です。1 以上でなければなりません" + end},
      {1, "abcde",
       "開こうとしているファイルは\r1行目にこのシステムのバージョン番号がありません。\r入力データファイルではないか、"
       "ファイルが壊れています"},
      {480, nullptr,
       "開こうとしているファイルは途中で終わっています（481 行目がありません）。\r読み込みを中止しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempFolder folder;
    FakeUserInterface ui;
    ProgramState state = NewSession();
    ASSERT_TRUE(ReadInputFile(state, ui, kTemplate));
    state.data.conditions.JobTitle = "before";
    state.DataChanged = -1;
    const ProgramState before = state;
    EXPECT_FALSE(ReadInputFile(state, ui, TemplateWithLine(folder, c.line, c.text)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].title, "ファイルエラー");
    EXPECT_EQ(state.data, before.data);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(state.FileVersion, before.FileVersion);
    EXPECT_EQ(state.snapshot, before.snapshot);
  }
}

}  // namespace
}  // namespace dravik::kelvane

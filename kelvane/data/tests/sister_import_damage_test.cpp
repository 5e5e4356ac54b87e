// A sister data file written by hand, line by line after the layout of the
// sister program's file (one pile, no ranges, points, layers or loads), and
// the damage the import must refuse: a count or a block dimension that is
// not a number, and a count that no 16-bit value can hold. Each would be
// read as another number and every later line as another value; the file is
// refused naming the line, and the open project stays as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_user_interface.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/sister_import.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::TempFolder;
using testing::WriteBytes;

// Right-aligned in its 11 columns, as the sister program writes a number.
std::string F(const std::string& text) { return std::string(text.size() < 11 ? 11 - text.size() : 0, ' ') + text; }

// Line numbers of the values the cases change.
constexpr int kPlanLengthLine = 32;
constexpr int kPlanWidthLine = 33;
constexpr int kParRowsLine = 45;
constexpr int kPerpRowsLine = 46;
constexpr int kCorrosionCountLine = 64;
constexpr int kSoilLayerCountLine = 116;
constexpr int kFirstLoadCountLine = 135;
constexpr int kFirstCoefficientCountLine = 191;

std::vector<std::string> HandWrittenFile() {
  std::vector<std::string> l;
  auto add = [&](const std::string& text) { l.push_back(text); };
  auto addMany = [&](int count, const std::string& text) {
    for (int n = 0; n < count; ++n) add(text);
  };
  // Head block, lines 1 to 7: version, title, RC pier, no inclined piles,
  // (unused), allowable-stress design, perpendicular check direction.
  add("11303");
  add("hand-written pier");
  add(F("1"));
  add(F("0"));
  add("-");
  add(F("0"));
  add(F("0"));
  // Materials and factors, lines 8 to 24; load situations, lines 25 to 31.
  add(F("24.0"));
  add(F("25.0"));
  addMany(15, F("1.0") + F("1.0") + F("1.0") + F("1.0"));
  addMany(6, F("1"));
  add("-");
  // Pier dimensions, lines 32 to 46.
  add(F("12.5"));   // 32 plan length
  add(F("10.0"));   // 33 plan width
  add(F("3.0"));    // 34 top elevation
  add(F("1.0"));    // 35 bottom elevation
  add(F("0.0"));    // 36 connecting slab width
  addMany(3, F("0"));
  add(F("-10.0"));  // 40, 41 design depths
  add(F("-10.0"));
  add(F("0.0"));    // 42, 43 slope positions
  add(F("0.0"));
  add(F("1.5"));    // 44 slab division, value 1
  add(F("1"));      // 45 parallel rows
  add(F("1"));      // 46 perpendicular rows
  // Pile positions: heading, 2 parallel lines, heading, 2 perpendicular lines.
  add("-");
  add(F("6.0"));
  add(F("12.0"));
  add("-");
  add(F("5.0"));
  add(F("10.0"));
  // Rounding and study positions: 10 lines.
  add(F("0"));
  add(F("0") + F("0") + F("0.0"));
  add(F("1"));
  add("-");
  add(F("1"));
  add("-");
  add(F("0.0"));
  add(F("50.0"));
  add(F("0.0"));
  add("-");
  // Corrosion of perpendicular row 1: heading, 0 ranges (line 64).
  add("-");
  add(F("0"));
  // Seismic: divisor, method 0, design coefficient.
  add(F("1.0"));
  add(F("0"));
  add(F("0.15"));
  // Slab self weight, both directions: heading and 0 points each.
  add("-");
  add(F("0"));
  add("-");
  add(F("0"));
  // Superstructure: 9 lines.
  add(F("100.0"));
  add("-");
  addMany(6, F("0.0"));
  add("-");
  // Pile options: 5 lines.
  add(F("0"));
  add(F("0") + F("0"));
  add(F("0") + F("0"));
  add(F("0") + F("200.0"));
  add(F("0") + F("0"));
  // Pile (1, 1): 18 lines, no catalogue lines.
  add("-");
  add(F("1"));
  add(F("1"));
  add(F("30.0") + F("0"));
  add(F("1.0") + F("0.0"));
  add(F("0.0") + F("235.0"));
  add(F("800.0"));
  add(F("12.0") + F("0.0") + F("0.0") + F("0.0"));
  add(F("12.0") + F("0.0") + F("0.0") + F("0.0"));
  addMany(6, F("0.0"));
  add(F("0.0") + F("0.0"));
  add(F("0.0") + F("0.0"));
  add(F("0"));
  // The six-line group after the pile dimensions; form 7 (line 4): every
  // per-pile group is one line.
  add("-");
  add("-");
  add("-");
  add(F("7"));
  add("-");
  add("-");
  // One per-pile group, then the four closing lines.
  add("-");
  add("-");
  add(F("0") + F("0.0") + F("0") + F("0"));
  add(F("0.0") + F("0.0"));
  add(F("0.0") + F("0.0"));
  // Soil of pile (1, 1): heading, 0 layers (line 116), skin friction.
  add("-");
  add(F("0"));
  add(F("0"));
  // External forces: section line, direction, sea water, wave, heading,
  // traction, berthing.
  add("-");
  add(F("0"));
  add(F("10.1"));
  add(F("2.0") + F("0"));
  add("-");
  add(F("0.0"));
  add(F("0.0") + F("0"));
  auto crane = [&] {
    add(F("0"));
    add(F("0") + F("0.0"));
    add(F("0.0"));
    add(F("0"));
    add(F("0") + F("0.0"));
    add(F("0.0"));
  };
  auto loadCase = [&] {
    add("-");
    add(F("10.0") + F("0") + F("0.0"));
    add(F("0"));
    add("-");
    add(F("0"));
  };
  crane();
  for (int c = 0; c < 6; ++c) loadCase();  // the first count is line 135
  add("-");
  crane();
  for (int c = 0; c < 4; ++c) loadCase();
  // Pile counts of the check direction (perpendicular): one row.
  add("-");
  add(F("3"));
  // Uplift coefficients: section line, two empty lists.
  add("-");
  add(F("0"));
  add(F("0"));
  return l;
}

std::string Bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

struct DamagedImport {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState state;

  DamagedImport() {
    state.ProgramVersion = 31200;
    state.data = testing::SampleInput();
    state.ProjectFileName = "pier.qnb";
  }
  bool Run(const std::vector<std::string>& lines) {
    const auto path = folder / "pier.qnb";
    WriteBytes(path, Bytes(lines));
    return static_cast<bool>(ReadQnbFile(state, ui, path.string()));
  }
};

TEST(SisterImportDamage, TheHandWrittenFileIsTakenWhole) {
  DamagedImport i;
  ASSERT_TRUE(i.Run(HandWrittenFile())) << (i.ui.messages.empty() ? "" : i.ui.messages[0].text);
  EXPECT_TRUE(i.ui.messages.empty());
  const PierDimensions& p = i.state.data.pier;
  EXPECT_EQ(p.PlanLength, 12.5);
  EXPECT_EQ(p.PlanWidth, 10.0);
  EXPECT_EQ(p.PileRowsPar, 1);
  EXPECT_EQ(p.PileRowsPerp, 1);
  EXPECT_EQ(p.PileSpacingPar, (std::vector<double>{0.0, 6.0, 12.0}));
  EXPECT_EQ(p.PileSpacingPerp, (std::vector<double>{0.0, 5.0, 10.0}));
  EXPECT_EQ(i.state.data.PileGrid[1].Piles[1].dimensions.Diameter, 800.0);
  EXPECT_EQ(i.state.data.PileGrid[0].Piles[1].PileCount, 3);
  EXPECT_EQ(i.state.data.externalLoads.SeaWaterUnitWeight, 10.1);
}

TEST(SisterImportDamage, ACountOrDimensionThatIsNoNumberIsRefusedNamingItsLine) {
  struct Case {
    int line;
    std::string text;
    std::string message;
  };
  const std::string end = "）。\r読み込みを中止しました";
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const Case cases[] = {
      {kPerpRowsLine, F("abc"), damaged + "46 行目の法線直角方向の杭の列数が数値ではありません" + end},
      {kParRowsLine, "x", damaged + "45 行目の法線平行方向の杭の列数が数値ではありません" + end},
      {kPlanLengthLine, F("xyz"), damaged + "32 行目の平面形状の延長が数値ではありません" + end},
      {kPlanWidthLine, F("-"), damaged + "33 行目の平面形状の幅が数値ではありません" + end},
      {kCorrosionCountLine, F("two"), damaged + "64 行目の杭の腐食設定数が数値ではありません" + end},
      {kSoilLayerCountLine, F("?"), damaged + "116 行目の土層数が数値ではありません" + end},
      {kFirstLoadCountLine, F("n"), damaged + "135 行目の集中荷重の数が数値ではありません" + end},
      {kFirstCoefficientCountLine, F("k"), damaged + "191 行目の揚圧力の係数の数が数値ではありません" + end},
      {kPerpRowsLine, F("40000"), damaged + "46 行目の法線直角方向の杭の列数 40000 は扱える範囲を超えています" + end},
      {kSoilLayerCountLine, F("-32769"), damaged + "116 行目の土層数 -32769 は扱える範囲を超えています" + end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    DamagedImport i;
    const ProgramState before = i.state;
    std::vector<std::string> lines = HandWrittenFile();
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    EXPECT_FALSE(i.Run(lines));
    EXPECT_EQ(i.state.data, before.data);
    EXPECT_EQ(i.state.PileLayoutLoaded, before.PileLayoutLoaded);
    EXPECT_EQ(i.state.DataChanged, before.DataChanged);
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(i.ui.messages[0].text, c.message);
    EXPECT_EQ(i.ui.messages[0].title, "データエラー");
  }
}

// A field left empty would import as 0, and 1E+308 fits the columns but is
// no number the sister program writes there: either refuses the file naming
// the line, and the open project stays as it was.
TEST(SisterImportDamage, AnEmptyFieldOrAnOverwideNumberIsRefusedNamingItsLine) {
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const std::string end = "）。\r読み込みを中止しました";
  const struct {
    int line;
    std::string text;
    std::string message;
  } cases[] = {
      {kCorrosionCountLine, "", damaged + "64 行目の杭の腐食設定数が数値ではありません" + end},
      {34, "", damaged + "34 行目の 1 番目の値がありません" + end},
      {34, F("1E+308"), damaged + "34 行目の 1 番目の値「1E+308」は欄に収まる数ではありません" + end},
      {11, F("1.1"), damaged + "11 行目の 2 番目の値がありません" + end},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    DamagedImport i;
    const ProgramState before = i.state;
    std::vector<std::string> lines = HandWrittenFile();
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    EXPECT_FALSE(i.Run(lines));
    EXPECT_EQ(i.state.data, before.data);
    EXPECT_EQ(i.state.DataChanged, before.DataChanged);
    EXPECT_EQ(i.state.ProjectName, before.ProjectName);
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(i.ui.messages[0].text, c.message);
    EXPECT_EQ(i.ui.messages[0].title, "データエラー");
  }
}

// A number with text behind it, or with a letter inside, is no number: the
// file is refused naming the line (and the field, where it has a name),
// and the open project stays as it was.
TEST(SisterImportDamage, AMalformedNumberIsRefusedNamingItsLine) {
  struct Case {
    int line;
    std::string text;
    std::string message;
  };
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const std::string end = "）。\r読み込みを中止しました";
  const Case cases[] = {
      {kPlanLengthLine, F("12.5m"), damaged + "32 行目の平面形状の延長が数値ではありません" + end},
      {34, F("2x.5"), damaged + "34 行目の 1 番目の値「2x.5」が数値ではありません" + end},
      {8, F("2x.5"), damaged + "8 行目の 1 番目の値「2x.5」が数値ではありません" + end},
      {10, F("*****") + F("1.0") + F("1.0") + F("1.0"), damaged + "10 行目の 1 番目の値「*****」が数値ではありません" + end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    DamagedImport i;
    const ProgramState before = i.state;
    std::vector<std::string> lines = HandWrittenFile();
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    EXPECT_FALSE(i.Run(lines));
    EXPECT_EQ(i.state.data, before.data);
    EXPECT_EQ(i.state.DataChanged, before.DataChanged);
    EXPECT_EQ(i.state.ProjectName, before.ProjectName);
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(i.ui.messages[0].text, c.message);
    EXPECT_EQ(i.ui.messages[0].title, "データエラー");
  }
}

// After the last field the import takes of a line, the sister layout may
// carry further numbers and a label; text that is no number ("abc", "12x",
// "/ 2") is refused naming the line, on the last line of the file too.
TEST(SisterImportDamage, TextAfterTheLastFieldIsRefusedNamingItsLine) {
  struct Case {
    int line;  // 0: the last line of the file
    std::string tail;
    std::string message;  // empty: the file is taken
  };
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const std::string end = "があります）。\r読み込みを中止しました";
  const Case cases[] = {
      {8, "   abc", damaged + "8 行目の最後の値の後ろに「abc」" + end},
      {10, "  x1", damaged + "10 行目の最後の値の後ろに「x1」" + end},
      {kPlanLengthLine, " 12x", damaged + "32 行目の最後の値の後ろに「12x」" + end},
      {45, "  / 2", damaged + "45 行目の最後の値の後ろに「/ 2」" + end},
      {0, "   abc", "" /* filled below */},
      {8, "     $concrete strength", ""},
      {8, F("1.5") + F("2"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + c.tail);
    DamagedImport i;
    const ProgramState before = i.state;
    std::vector<std::string> lines = HandWrittenFile();
    const std::size_t at = c.line == 0 ? lines.size() - 1 : static_cast<std::size_t>(c.line - 1);
    lines[at] += c.tail;
    const std::string message =
        c.line == 0 ? damaged + std::to_string(lines.size()) + " 行目の最後の値の後ろに「abc」" + end : c.message;
    if (message.empty()) {
      EXPECT_TRUE(i.Run(lines)) << (i.ui.messages.empty() ? "" : i.ui.messages[0].text);
      EXPECT_EQ(i.state.data.conditions.ConcreteStrength, 24.0);
      continue;
    }
    EXPECT_FALSE(i.Run(lines));
    EXPECT_EQ(i.state.data, before.data);
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(i.ui.messages[0].text, message);
    EXPECT_EQ(i.ui.messages[0].title, "データエラー");
  }
}

// The import, the writer and the reader take the pile counts of one set of
// rows: the parallel rows for any check direction other than 0.
TEST(SisterImportDamage, PileCountsOfAnyNonZeroCheckDirectionAreSavedAndReadBack) {
  for (const char* direction : {"1", "2", "-1"}) {
    SCOPED_TRACE(direction);
    DamagedImport i;
    std::vector<std::string> lines = HandWrittenFile();
    lines[6] = F(direction);
    ASSERT_TRUE(i.Run(lines));
    EXPECT_EQ(i.state.data.PileGrid[1].Piles[0].PileCount, 3);
    EXPECT_EQ(i.state.data.PileGrid[0].Piles[1].PileCount, 0);
    const auto saved = i.folder / "pier.qdm";
    ASSERT_TRUE(WriteInputFile(i.state, i.ui, saved, InputFileMode::Project));
    i.state.data.PileGrid[1].Piles[0].PileCount = 0;
    ASSERT_TRUE(ReadInputFile(i.state, i.ui, saved));
    EXPECT_EQ(i.state.data.PileGrid[1].Piles[0].PileCount, 3);
  }
}

}  // namespace
}  // namespace dravik::kelvane

// Damage near the end of a project file, where only the line order tells a
// value's meaning: a line repeated, a value lost from a row or a "$" among a
// row's values would move every later value into another field or read as 0.
// Each is refused naming the line where the reader meets it, and the project
// that was open stays as it was. The shipped examples are the files damaged.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_user_interface.h"
#include "kelvane/data/input_file.h"
#include "platform/text_file.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::TempFolder;

const std::filesystem::path kExamples = std::filesystem::path(DRAVIK_SOURCE_DIR) / "examples";

ProgramState Session(const std::string& fileName) {
  ProgramState state;
  state.ProgramVersion = 31200;
  state.ProjectFileName = fileName;
  return state;
}

std::vector<std::string> ExampleLines(const std::string& name) {
  auto lines = platform::ReadTextLinesUtf8(kExamples / name);
  EXPECT_TRUE(lines) << name;
  return lines ? *lines : std::vector<std::string>{};
}

// Line number (from 1) of the first line that is `text`.
int LineOf(const std::vector<std::string>& lines, std::string_view text) {
  for (std::size_t n = 0; n < lines.size(); ++n)
    if (lines[n] == text) return static_cast<int>(n) + 1;
  ADD_FAILURE() << "no line " << text;
  return 0;
}

enum class Edit { Replace, Repeat, Append };

struct Case {
  const char* example;
  const char* what;
  // Where the edit goes: `offset` lines after the section line `anchor`.
  const char* anchor;
  int offset;
  Edit edit;
  const char* text;  // Replace and Append: the new line
  // Where the reader meets the damage, from the same anchor in the file as
  // damaged, and what it says there.
  int messageOffset;
  std::string message;
};

const std::string kDamaged = "開こうとしているファイルは壊れています（";
const std::string kEnd = "）。\r読み込みを中止しました";

TEST(InputFileDamage, RepeatedLinesLostValuesAndStrayCommentsAreRefusedNamingTheLine) {
  // two_vehicles_influence: "$荷重の組み合わせ", "$床版", 4 + 3 slab rows,
  // "$梁", then 11 rows per beam line of 15 flags in 5 columns each; before
  // it the uplift coefficients: "$揚圧力の係数の設定", 4, four lines, 3,
  // three lines. inclined_piles_crane: the same with 4 and 4 coefficients.
  const Case cases[] = {
      {"two_vehicles_influence.qdm", "a stray $ in a beam row", "$荷重の組み合わせ", 11, Edit::Replace,
       "    1    0    1    0    0    $    1    1    0    0    0    1    0    0    0", 11,
       kDamaged + "{11} 行目の 6 番目の値「$」が数値ではありません" + kEnd},
      {"two_vehicles_influence.qdm", "the tokens of a row with a stray $", "$荷重の組み合わせ", 11, Edit::Replace,
       "1 0 1 0 0 $ 1 1 0 0 0 1 0 0 0", 11, kDamaged + "{11} 行目の 1 番目の値「1 0 1」が数値ではありません" + kEnd},
      {"two_vehicles_influence.qdm", "a beam row one value short", "$荷重の組み合わせ", 11, Edit::Replace,
       "    1    1    0    0    0    0    0    0    1    0    1    0    0    0", 11,
       kDamaged + "{11} 行目の 15 番目の値がありません" + kEnd},
      {"two_vehicles_influence.qdm", "a slab row with an empty field", "$荷重の組み合わせ", 2, Edit::Replace,
       "    1         0    0    0", 2, kDamaged + "{2} 行目の 2 番目の値がありません" + kEnd},
      // The four-value row repeated stands where a three-value row belongs:
      // its fourth value follows the last field.
      {"two_vehicles_influence.qdm", "a slab row repeated", "$荷重の組み合わせ", 2, Edit::Repeat, nullptr, 6,
       kDamaged + "{6} 行目の最後の値の後ろに「1」があります" + kEnd},
      {"two_vehicles_influence.qdm", "a beam row repeated", "$荷重の組み合わせ", 11, Edit::Repeat, nullptr, 0,
       kDamaged + "{杭本数} 行目は「$杭本数の設定」のはずですが「1    1    0    0    0    1    0    0    …」です" + kEnd},
      {"two_vehicles_influence.qdm", "the combination section line repeated", "$荷重の組み合わせ", 0, Edit::Repeat,
       nullptr, 1, kDamaged + "{1} 行目は「$床版」のはずですが「$荷重の組み合わせ」です" + kEnd},
      // The last coefficient moves into the next count's line: a count of 0.5.
      {"two_vehicles_influence.qdm", "an uplift coefficient repeated", "$揚圧力の係数の設定", 4, Edit::Repeat, nullptr,
       6, kDamaged + "{6} 行目の 0.5 は整数の欄に収まりません" + kEnd},
      {"two_vehicles_influence.qdm", "an uplift coefficient of 1E+308", "$揚圧力の係数の設定", 2, Edit::Replace,
       "     1E+308", 2, kDamaged + "{2} 行目の 1 番目の値「1E+308」は欄に収まる数ではありません" + kEnd},
      {"two_vehicles_influence.qdm", "a line after the last section", "$杭本数の設定", 0, Edit::Append, "          2",
       0, kDamaged + "{last} 行目から後ろに、最後の項目の後の行があります" + kEnd},
      {"inclined_piles_crane.qdm", "an uplift coefficient repeated", "$揚圧力の係数の設定", 2, Edit::Repeat, nullptr,
       8, kDamaged + "{8} 行目は「$荷重の組み合わせ」のはずですが「1.0」です" + kEnd},
      {"inclined_piles_crane.qdm", "a beam row repeated", "$荷重の組み合わせ", 20, Edit::Repeat, nullptr, 0,
       kDamaged + "{杭本数} 行目は「$杭本数の設定」のはずですが「1    1    0    0    0    1    0    0    …」です" + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + ": " + c.what);
    std::vector<std::string> lines = ExampleLines(c.example);
    const int anchor = LineOf(lines, c.anchor);
    const auto at = static_cast<std::size_t>(anchor - 1 + c.offset);
    ASSERT_LT(at, lines.size());
    if (c.edit == Edit::Replace) lines[at] = c.text;
    if (c.edit == Edit::Repeat) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
    if (c.edit == Edit::Append) lines.push_back(c.text);
    // The line the message names, put into the expected text.
    std::string message = c.message;
    auto put = [&message](const std::string& key, int number) {
      const std::size_t found = message.find(key);
      if (found != std::string::npos) message.replace(found, key.size(), std::to_string(number));
    };
    put("{" + std::to_string(c.messageOffset) + "}", anchor + c.messageOffset);
    put("{杭本数}", LineOf(ExampleLines(c.example), "$杭本数の設定"));
    put("{last}", static_cast<int>(lines.size()));

    TempFolder folder;
    const std::filesystem::path damaged = folder / "damaged.qdm";
    ASSERT_TRUE(platform::WriteTextLinesUtf8(damaged, lines));
    FakeUserInterface ui;
    ProgramState state = Session(c.example);
    ASSERT_TRUE(ReadInputFile(state, ui, kExamples / c.example));
    ASSERT_TRUE(ui.messages.empty());
    state.DataChanged = -1;
    const ProgramState before = state;
    EXPECT_FALSE(ReadInputFile(state, ui, damaged));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_EQ(ui.messages[0].title, "ファイルエラー");
    EXPECT_EQ(state.data, before.data);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(state.snapshot, before.snapshot);
  }
}

// The same examples undamaged, and with blanks after a section line or at
// the end of the file, read without a message.
TEST(InputFileDamage, TheExamplesAndHarmlessBlanksRead) {
  for (const char* example : {"two_vehicles_influence.qdm", "inclined_piles_crane.qdm", "allowable_stress_parallel.qdm"}) {
    SCOPED_TRACE(example);
    FakeUserInterface ui;
    ProgramState plain = Session(example);
    ASSERT_TRUE(ReadInputFile(plain, ui, kExamples / example));
    EXPECT_TRUE(ui.messages.empty());

    std::vector<std::string> lines = ExampleLines(example);
    lines[static_cast<std::size_t>(LineOf(lines, "$梁") - 1)] += "   ";
    lines.push_back("");
    lines.push_back("  ");
    TempFolder folder;
    ASSERT_TRUE(platform::WriteTextLinesUtf8(folder / "blanks.qdm", lines));
    ProgramState blanks = Session(example);
    ASSERT_TRUE(ReadInputFile(blanks, ui, folder / "blanks.qdm"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(blanks.data, plain.data);
  }
}

}  // namespace
}  // namespace dravik::kelvane

// Piers no calculation can stand on, made from the shipped template: each
// class of impossible value refused by the input check before any program
// runs, with a message that names the page, the field and, for a pile, its
// two rows; values an engineer may well enter pass.

#include "kelvane/data/calculation_input_checks.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;

// The template: 3 × 2 piles of 30 m in two soil layers (the first with
// Kh = 1500·N from N = 10), one truck 2.5 m wide and 7 m long on patches of
// 0.2 × 0.5 m, uplift coefficient 1 on every span.
InputData Template() { return tools::NewFileTemplate(); }

PileRecord& PileAt(InputData& data, int i, int k) {
  return data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
}

InputCheck Check(const InputData& data, FakeUserInterface& ui) {
  ui.boxes = InputBoxTextsOf(data);
  return CheckInputBeforeCalculation(data, ui);
}

TEST(PierValueChecks, TheTemplatePasses) {
  FakeUserInterface ui;
  const InputData data = Template();
  ASSERT_EQ(data.pier.PileRowsPar, 3);
  ASSERT_EQ(data.pier.PileRowsPerp, 2);
  EXPECT_EQ(Check(data, ui), InputCheck::Passed);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
}

TEST(PierValueChecks, EachImpossibleValueIsRefusedNamingPageFieldAndPile) {
  const std::string pile21 = "杭（法線平行方向 2 列目・法線直角方向 1 列目）";
  const std::string pile32 = "杭（法線平行方向 3 列目・法線直角方向 2 列目）";
  const std::string truck = "［他外力－移動荷重データ］移動荷重［" + tools::NewFileTemplate().MovingLoads[1].Name + "］の";
  const std::string kPileLengthRange = "杭長は 0 を超え 150 m 以下の範囲で入力して下さい";
  const std::string kPatchWidthRange = "作用幅は 0 を超え 10 m 以下の範囲で入力して下さい";
  struct Case {
    const char* label;
    std::function<void(InputData&)> change;
    std::string message;  // empty: passes
  };
  const Case cases[] = {
      {"pile length -5 on every pile",
       [](InputData& d) {
         for (int i = 1; i <= 3; ++i)
           for (int k = 1; k <= 2; ++k) PileAt(d, i, k).dimensions.PileLength = -5.0;
       },
       "［杭寸法］杭（法線平行方向 1 列目・法線直角方向 1 列目）の杭長が正しくありません（0 以下です）：" + kPileLengthRange},
      {"pile length 0 on one pile", [](InputData& d) { PileAt(d, 3, 2).dimensions.PileLength = 0.0; },
       "［杭寸法］" + pile32 + "の杭長が正しくありません（0 以下です）：" + kPileLengthRange},
      {"vehicle width -1", [](InputData& d) { d.MovingLoads[1].TotalWidth = -1.0; },
       truck + "全幅が正しくありません（0 以下です）：全幅は 0 を超え 50 m 以下の範囲で入力して下さい"},
      {"vehicle length 0", [](InputData& d) { d.MovingLoads[1].TotalLength = 0.0; },
       truck + "全長が正しくありません（0 以下です）：全長は 0 を超え 100 m 以下の範囲で入力して下さい"},
      {"patch 2 of no width across", [](InputData& d) { d.MovingLoads[1].PatchWidthX[2] = 0.0; },
       truck + "No.2 のx方向の作用幅が正しくありません（0 以下です）：" + kPatchWidthRange},
      {"patch 1 of a negative width along", [](InputData& d) { d.MovingLoads[1].PatchWidthY[1] = -0.5; },
       truck + "No.1 のy方向の作用幅が正しくありません（0 以下です）：" + kPatchWidthRange},
      {"negative N value", [](InputData& d) { PileAt(d, 2, 1).soil.NValue[2] = -3.0; },
       "［土質条件］" + pile21 + "の第 2 層のN値が正しくありません（0 未満です）：N値は 0〜300 回 の範囲で入力して下さい"},
      // A stored 0 cannot be told from an N of 0 measured in a soft clay,
      // which the engineer enters as such.
      {"N value 0 under Kh = 1500·N", [](InputData& d) { PileAt(d, 2, 1).soil.NValue[1] = 0.0; }, ""},
      {"no N value where Kh is entered directly",
       [](InputData& d) {
         PileAt(d, 2, 1).soil.KhMethod[1] = 1;
         PileAt(d, 2, 1).soil.SubgradeReactionCoefficient[1] = 15000.0;
         PileAt(d, 2, 1).soil.NValue[1] = 0.0;
       },
       ""},
      {"a pile without soil layers", [](InputData& d) { PileAt(d, 3, 2).soil.SoilLayerCount = 0; },
       "［土質条件］" + pile32 + "の土層が入力されていません"},
      {"negative uplift coefficient k", [](InputData& d) { d.externalLoads.CoefficientsPerp[1] = -1.0; },
       "［他外力－揚圧力係数kの設定］法線直角方向のスパン 1 の係数 kが正しくありません（0 未満です）："
       "係数 kは 0〜10 の範囲で入力して下さい"},
      {"uplift coefficient 0", [](InputData& d) { d.externalLoads.CoefficientsPar[2] = 0.0; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    InputData data = Template();
    c.change(data);
    const InputData before = data;
    FakeUserInterface ui;
    EXPECT_EQ(Check(data, ui), c.message.empty() ? InputCheck::Passed : InputCheck::Failed);
    EXPECT_EQ(data, before);
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].title, "入力値エラー");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
  }
}

}  // namespace
}  // namespace dravik::kelvane

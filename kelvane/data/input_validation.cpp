#include "kelvane/data/input_validation.h"

#include <cstddef>
#include <string>

#include "kelvane/data/input_fields.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane {
namespace {

constexpr const char* kSettingError = "設定エラー";

// Differences that arise only from binary fractions (3.3 − 2.2 − 1.1 is
// −4.4e-16, not 0) must not decide a check: the inputs are typed with a few
// decimals, so anything below these margins is equality. Metres and kN use
// the first, millimetres the second.
constexpr double kMargin = 1e-9;
constexpr double kMarginMm = 1e-6;

constexpr double kEmptyInput = -99999.0;

InputCheck Refuse(UserInterface& ui, const std::string& text, const char* title) {
  ui.ShowMessage(text, title, MessageIcon::Critical);
  return InputCheck::Failed;
}

InputCheck RefusePlain(UserInterface& ui, const std::string& text) {
  ui.ShowMessage(text, "", MessageIcon::None);
  return InputCheck::Failed;
}

double BoxValue(const std::string& text) { return platform::Val(text); }

const MovingLoad* Record(const InputData& data, int index) {
  if (index < 1 || static_cast<std::size_t>(index) >= data.MovingLoads.size()) return nullptr;
  return &data.MovingLoads[static_cast<std::size_t>(index)];
}

// Check 9: the moving loads must be set for the slab and for the beams, also
// when only one of them is designed.
InputCheck CheckMovingLoadUse(const InputData& data, UserInterface& ui) {
  int slab = 0;
  int beam = 0;
  for (int i = 1; i <= data.MovingLoadCount; ++i) {
    const MovingLoad* m = Record(data, i);
    if (!m) break;
    if (m->SlabUse != 0) ++slab;
    if (m->BeamUse != 0) ++beam;
  }
  if (slab == 0 && beam == 0) return Refuse(ui, "移動荷重が床版・梁で設定されていません", kInputErrorTitle);
  if (beam == 0) return Refuse(ui, "移動荷重が梁で設定されていません", kInputErrorTitle);
  if (slab == 0) return Refuse(ui, "移動荷重が床版で設定されていません", kInputErrorTitle);
  return InputCheck::Passed;
}

// Check 10: both slab thicknesses less the pavement, in mm, must exceed each
// of the four effective covers; equality fails.
// The message names the thickness and the cover that clash, with their
// pages, so that the engineer knows which of the two to change.
InputCheck CheckSlabAgainstCover(const InputData& data, UserInterface& ui) {
  const double pavement = data.superstructure.PavementThickness;
  const char* zones[] = {"内部", "端部"};
  const char* sides[] = {"上側", "下側"};
  const char* bars[] = {"法線平行方向鉄筋", "法線直角方向鉄筋"};
  for (std::size_t zone = 0; zone < 2; ++zone) {
    const double t = data.pier.SlabThickness[zone];
    for (std::size_t side = 0; side < 2; ++side) {
      for (std::size_t bar = 0; bar < 2; ++bar) {
        const double cover = data.superstructure.SlabCover[side][bar];
        if ((t - pavement) * 1000 > cover + kMarginMm) continue;
        return Refuse(ui,
                      std::string("床版厚が有効かぶりよりも下回っています（") + fields::kPileRowPage + "床版厚　" +
                          zones[zone] + " " + platform::FormatNumber(t, "#0.000") + " m − " + fields::kShapePage +
                          "舗装厚 " + platform::FormatNumber(pavement, "#0.000") + " m ≦ " + fields::kSlabBeamPage +
                          "有効かぶり（" + bars[bar] + " " + sides[side] + "） " +
                          platform::FormatNumber(cover, "##0") + " mm）",
                      kInputErrorTitle);
      }
    }
  }
  return InputCheck::Passed;
}


std::string BoxText(double value) {
  if (value == kEmptyInput) return "";
  return platform::GeneralNumberText(value);
}

}  // namespace


InputCheck CheckInputData(const InputData& data, UserInterface& ui) {
  const InputBoxTexts boxes = ui.InputBoxesToCheck();
  if (!boxes.SlabDesignTicked && !boxes.BeamDesignTicked)
    return Refuse(ui, "｢床版の設計｣｢梁の設計｣がどちらも選択されていません", kSettingError);
  if (BoxValue(boxes.PlanLength) == 0 || BoxValue(boxes.PlanWidth) == 0)
    return Refuse(ui, "横桟橋の上部工の寸法が入力されていません", kInputErrorTitle);
  if (BoxValue(boxes.SlabThickness[0]) == 0 || BoxValue(boxes.SlabThickness[1]) == 0)
    return Refuse(ui, "横桟橋の床版厚の寸法が入力されていません", kInputErrorTitle);
  const double top = BoxValue(boxes.TopElevation);
  const double bottom = BoxValue(boxes.BottomElevation);
  if (bottom >= top) return Refuse(ui, "横桟橋の上部工天端高・上部工下端高の入力が正しくありません", kInputErrorTitle);
  if (BoxValue(boxes.PileRowCounts[0]) == 0 || BoxValue(boxes.PileRowCounts[1]) == 0)
    return Refuse(ui, "杭の本数が入力されていません", kInputErrorTitle);
  if (top - bottom - BoxValue(boxes.PavementThickness) < -kMargin)
    return Refuse(ui, "上部工厚が負の値になります", kInputErrorTitle);

  if (CheckMovingLoadUse(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckSlabAgainstCover(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckMovingLoadSelection(data, ui) == InputCheck::Failed) return InputCheck::Failed;

  if (data.conditions.LimitStateDesign == 0) return InputCheck::Passed;
  if (data.conditions.CargoVolume == 0) return Refuse(ui, "取扱総貨物量が入力されていません", kInputErrorTitle);
  if (data.conditions.ContainerCount == 0) return Refuse(ui, "総取扱コンテナ数が入力されていません", kInputErrorTitle);
  for (int i = 1; i <= data.MovingLoadCount; ++i)
    if (CheckRatedLoad(data, i, ui) == InputCheck::Failed) return InputCheck::Failed;
  return InputCheck::Passed;
}

InputCheck CheckMovingLoadSelection(const InputData& data, UserInterface& ui) {
  bool slabListed = false;
  bool beamListed = false;
  for (int i = 1; i <= data.MovingLoadCount; ++i) {
    const MovingLoad* m = Record(data, i);
    if (!m) break;
    if (m->ListSelected[0] != 0) slabListed = true;
    if (m->ListSelected[1] != 0) beamListed = true;
  }
  if (!slabListed || !beamListed) return RefusePlain(ui, "移動荷重が選択されていません");

  slabListed = false;
  beamListed = false;
  for (int i = 1; i <= data.MovingLoadCount; ++i) {
    const MovingLoad* m = Record(data, i);
    if (!m) break;
    if (m->ListSelected[0] != 0 && m->SlabUse != 0) slabListed = true;
    if (m->ListSelected[1] != 0 && m->BeamUse != 0) beamListed = true;
  }
  if (!slabListed) return RefusePlain(ui, "床版に作用する移動荷重が設定されていません");
  if (!beamListed) return RefusePlain(ui, "梁に作用する移動荷重が設定されていません");
  return InputCheck::Passed;
}

InputCheck CheckRatedLoad(const InputData& data, int index, UserInterface& ui) {
  const MovingLoad* m = Record(data, index);
  if (!m) return InputCheck::Passed;
  // Only trucks and trailers (0) and forklifts (1) rest on their patches alone.
  if (m->Series != 0 && m->Series != 1) return InputCheck::Passed;
  double sum = 0.0;
  for (int j = 1; j <= m->PatchCount && static_cast<std::size_t>(j) < m->PatchLoad.size(); ++j)
    sum += m->PatchLoad[static_cast<std::size_t>(j)];
  if (m->RatedLoad < sum - kMargin) return InputCheck::Passed;
  // The refusal begins with the vehicle's name and the words the engineer
  // knows from every version; behind them, where the value is found and
  // both loads it stands against.
  return Refuse(ui,
                m->Name + "の定格荷重に床版での作用荷重の合計値以上の値が設定されています（" +
                    fields::kVehicleWindow + "定格荷重 " + platform::FormatNumber(m->RatedLoad, "#0.000") +
                    " kN ≧ 床版での作用荷重の合計値 " + platform::FormatNumber(sum, "#0.000") +
                    " kN。定格荷重は作用荷重の合計値未満で入力して下さい）",
                kInputErrorTitle);
}

InputBoxTexts InputBoxTextsOf(const InputData& data) {
  InputBoxTexts boxes;
  boxes.SlabDesignTicked = data.conditions.SlabDesign != 0;
  boxes.BeamDesignTicked = data.conditions.BeamDesign != 0;
  boxes.PlanLength = BoxText(data.pier.PlanLength);
  boxes.PlanWidth = BoxText(data.pier.PlanWidth);
  boxes.TopElevation = BoxText(data.pier.TopElevation);
  boxes.BottomElevation = BoxText(data.pier.BottomElevation);
  boxes.SlabThickness = {BoxText(data.pier.SlabThickness[0]), BoxText(data.pier.SlabThickness[1])};
  boxes.PileRowCounts = {BoxText(data.pier.PileRowsPar), BoxText(data.pier.PileRowsPerp)};
  boxes.PavementThickness = BoxText(data.superstructure.PavementThickness);
  return boxes;
}

}  // namespace dravik::kelvane

// The slab limit-state pages. Columns of the five-column grids (0, 1, 2, 5,
// 7): column c (1 to 4) shows direction i = (c − 1) div 2 and part
// j = (c − 1) mod 2. The bending grid shows the side chosen in Cmb_GnP; the
// serviceability and fatigue grids show the bars of the tension side of each
// part, side k = j (upper at the support, lower in the span), which is also
// the cell their editors write.
//
// A verdict on a value that is not finite is "N.G.": the comparisons of the
// checks would let a NaN ratio pass as "O.K.".

#include "kelvane/ui/results/slab_limit_views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kelvane/checks/bending_range.h"
#include "kelvane/checks/check_verdict.h"
#include "kelvane/checks/shear_cracking.h"
#include "kelvane/checks/slab_fatigue_check.h"
#include "kelvane/resultfiles/slab_check_records.h"
#include "kelvane/ui/results/result_cells.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace {

using Record = SlabCheckPointLimit;

// The names the result pages give the record's values, and the fields of the
// slab check record that hold them. Cells: SlabCells [i][j][k], SlabQuad
// [i][j], SlabByDirection [i].
namespace field {
// Ultimate bending, [i][j][k].
constexpr auto BarDiameter1 = &Record::BarSize1;
constexpr auto BarDiameter2 = &Record::BarSize2;
constexpr auto EffectiveDepth = &Record::EffectiveDepth;
constexpr auto DesignMoment = &Record::DesignMoment;
constexpr auto RequiredSteelArea = &Record::RequiredSteelArea;
constexpr auto BarSpacing = &Record::BarSpacing;
constexpr auto SteelArea = &Record::SteelArea;
constexpr auto SteelRatio = &Record::SteelRatio;
constexpr auto BendingCapacity = &Record::MomentCapacity;
constexpr auto BendingCheckRatio = &Record::BendingRatio;
// Punching shear, one value per panel.
constexpr auto PunchingFactorBd = &Record::PunchBetaD;
constexpr auto PunchingFactorBp = &Record::PunchBetaP;
constexpr auto PunchingFactorBr = &Record::PunchBetaR;
constexpr auto PunchingEffectiveDepth = &Record::PunchDepth;
constexpr auto PunchingSteelRatio = &Record::PunchSteelRatio;
constexpr int PunchingVariableShear = 0;  // index into PunchShearForce
constexpr int PunchingShearForce = 1;
constexpr auto PunchingLoadPerimeter = &Record::PunchPerimeter;
constexpr auto PunchingCriticalPerimeter = &Record::PunchPerimeterP;
constexpr auto PunchingShearCapacity = &Record::PunchCapacity;
// Crack width, [i][j].
constexpr auto ServiceEffectiveDepth = &Record::CrackDepth;
constexpr auto CrackDesignMoment = &Record::CrackMoment;
constexpr auto CrackCheckSteelRatio = &Record::CrackSteelRatio;
constexpr auto CrackCheckSteelArea = &Record::CrackSteelArea;
constexpr auto NeutralAxisRatio = &Record::NeutralAxisRatio;
constexpr auto SteelStressIncrease = &Record::SteelStressSe;
constexpr auto CrackWidth = &Record::CrackWidth;
constexpr auto AllowableCrackWidth = &Record::CrackWidthLimit;
// Serviceability shear, [i].
constexpr auto ShearFactorBd = &Record::ShearBetaD;
constexpr auto ShearFactorBp = &Record::ShearBetaP;
constexpr auto ShearFactorBn = &Record::ShearBetaN;
constexpr auto ShearCheckEffectiveDepth = &Record::ShearDepth;
constexpr auto ShearCheckSteelRatio = &Record::ShearSteelRatio;
constexpr auto ShearCheckSteelArea = &Record::ShearSteelArea;
constexpr auto ServiceDesignShear = &Record::ShearForce;
constexpr auto ServiceConcreteShearCapacity = &Record::ShearCapacity;
constexpr auto ServiceShearRatio = &Record::ShearRatio;
// Chloride ions, [i][j].
constexpr auto ClearCover = &Record::NetCover;
constexpr auto CrackWidthSpacingRatio = &Record::ChlorideWL;
constexpr auto DesignDiffusionCoefficient = &Record::DiffusionCoefficient;
constexpr auto DesignChlorideConcentration = &Record::ChlorideConcentration;
constexpr auto ChlorideCheckRatio = &Record::ChlorideRatio;
// Fatigue, [i][j]; the moments and stresses [i][j][l], l 0 permanent, 1 variable.
constexpr auto FatigueSteelArea = &Record::FatigueSteelArea;
constexpr auto FatigueMoment = &Record::FatigueMoment;
constexpr auto FatigueSteelStress = &Record::FatigueSteelStress;
constexpr auto FatigueConcreteStress = &Record::FatigueConcreteStress;
constexpr int Permanent = 0;
constexpr int Variable = 1;
constexpr auto BendingFatigueLifeNs = &Record::SteelEquivalentCycles;
constexpr auto BendingFatigueLifeNc = &Record::ConcreteEquivalentCycles;
constexpr auto SteelFatigueStrength = &Record::SteelFatigueStrength;
constexpr auto SteelFatigueRatio = &Record::SteelFatigueRatio;
constexpr auto ConcreteFatigueStrength = &Record::ConcreteFatigueStrength;
constexpr auto ConcreteFatigueRatio = &Record::ConcreteFatigueRatio;
constexpr auto FatiguePunchingShearCapacity = &Record::FatiguePunchCapacity;
constexpr auto FatiguePermanentPunchingShear = &Record::PermanentPunchForce;
constexpr auto PunchingShearFatigueCapacity = &Record::PunchFatigueStrength;
constexpr auto PunchingShearFatigueRatio = &Record::PunchFatigueRatio;
}  // namespace field

// Design values of the head of the slab check file. The ultimate page shows
// the ultimate element of the strengths held per limit state.
double ConcreteDesignStrength(const SlabCheckHeader& h) { return h.ConcreteDesignStrength[0]; }
double SteelDesignYieldStrength(const SlabCheckHeader& h) { return h.SteelDesignYieldStrength[0]; }
double PunchingShearStrength(const SlabCheckHeader& h) { return h.PunchingShearDesignStrength[0]; }
double ServiceShearStrength(const SlabCheckHeader& h) { return h.ShearDesignStrength[1]; }
// The fourth factor of the second line of the load-factor table.
double PunchingFatigueShearFactor(const SlabCheckHeader& h) { return h.LoadFactor[1][3]; }

// Ratios are judged by RatioHolds, the one rule of every page and of the batch
// programs. A value against its limit likewise refuses what is not a finite
// number, unlike the bare comparison of WithinLimit.
bool FiniteNotAbove(double value, double limit) {
  return std::isfinite(value) && std::isfinite(limit) && value <= limit;
}

const char* const kPartCaptions[] = {"支 点 部", "支 間 部", "支 点 部", "支 間 部"};
constexpr const char* kParallelCaption = "法線平行方向";
constexpr const char* kPerpendicularCaption = "法線直角方向";
constexpr const char* kStripWidth = "1000";

struct SlotLayout {
  int left = 0;
  int top = 0;
  int rows = 0;
  int fixedRows = 0;
  std::vector<int> widths;
  int firstCaptionRow = 0;  // of column 0
  std::vector<const char*> captions;
  std::vector<int> editableRows;
  int firstLbl = -1;  // corner, caption 1-2, caption 3-4
  int firstDmy = -1;  // filler 1-2, filler 3-4
};

const std::vector<int> kFiveColumns{1800, 900, 900, 900, 900};

// By slot; slot 6 has no grid.
const std::array<SlotLayout, 9>& Layouts() {
  static const std::array<SlotLayout, 9> layouts = {
      SlotLayout{240, 1200, 16, 2, kFiveColumns, 2,
                 {"部材幅   b(mm)", "有効高さ d(mm)", "設計用値 Md(kN･m)", "必要鉄筋量 Asn", "鉄筋径１ (mm)",
                  "鉄筋径２ (mm)", "配筋間隔 (mm)", "使用鉄筋量 As", "鉄筋比 Pw", "f'cd", "fyd",
                  "曲げ耐力 Mu(kN･m)", "γi･Md/Mu", "検討結果の照査"},
                 {6, 7, 8}, 0, 0},
      SlotLayout{240, 1200, 14, 2, kFiveColumns, 2,
                 {"有効高さ d(mm)", "設計用値 Md(kN･m)", "使用鉄筋量 As", "鉄筋径１(mm)", "鉄筋径２(mm)",
                  "配筋間隔 (mm)", "鉄筋比 Pw", "中立軸比 k", "σse", "ひび割れ幅 W", "許容ひび割れ幅 Wlim",
                  "検査結果の照査"},
                 {5, 6, 7}, 3, 2},
      SlotLayout{240, 1200, 16, 2, kFiveColumns, 2,
                 {"部材幅   b(mm)", "有効高さ d(mm)", "鉄筋径１(mm)", "鉄筋径２(mm)", "配筋間隔 (mm)",
                  "使用鉄筋量 As", "(永久荷重) Md", "(永久荷重) σps", "(永久荷重) σpc", "(変動荷重) Md",
                  "(変動荷重) σps", "(変動荷重) σpc", "Ns (回)", "Nc (回)"},
                 {4, 5, 6}, 9, 6},
      SlotLayout{6780, 1200, 11, 0, {1800, 1200}, 0,
                 {"Bd", "Bp", "Br", "u", "up", "有効高さ d(mm)", "鉄筋比 Pw", "fpcd", "押抜きせん断 Vd",
                  "設計用値 Vpcd", "検討結果の照査"},
                 {}, -1, -1},
      SlotLayout{6780, 1200, 13, 1, {1800, 1200, 1200}, 1,
                 {"部材幅   b(mm)", "有効高さ d(mm)", "設計せん断力 Vd", "βd", "βp", "βn", "使用鉄筋量 As",
                  "鉄筋比 Pw", "fvcd", "せん断耐力 Vcd", "Vd/Vcd", "検討結果の照査"},
                 {}, -1, -1},
      SlotLayout{5850, 1200, 8, 2, kFiveColumns, 2,
                 {"設計疲労強度 fsrd", "γi･σrd/(fsrd/γb)", "検討結果の照査", "設計疲労強度 fcrd",
                  "γi･σrd/(fcrd/γb)", "検討結果の照査"},
                 {}, 12, 8},
      SlotLayout{},
      SlotLayout{240, 1200, 13, 2, kFiveColumns, 2,
                 {"純かぶり", "σse", "w/L", "D0", "Dk", "Dd", "C0", "Cd", "Clim", "γi･Cd/Clim", "検討結果の照査"},
                 {}, 6, 4},
      SlotLayout{5850, 4110, 6, 0, {1800, 900}, 0,
                 {"Vpd", "Vpcd", "Vrd", "Vrpd", "γi･Vrd/Vrpd", "検討結果の照査"},
                 {}, 15, 10},
  };
  return layouts;
}

bool IsSlot(int slot) { return slot >= 0 && slot <= 8 && slot != 6; }

// Panels that have a record: never more than the records held.
int PanelCount(ResultsView& view) {
  const SlabCheckData& slab = view.results().slab;
  return std::clamp<int>(slab.Header.SlabCheckPointCount, 0, static_cast<int>(slab.SlabLimitPoints.size()));
}

int DirectionOf(int col) { return (col - 1) / 2; }
int PartOf(int col) { return (col - 1) % 2; }

// Column c as the notes name it: "法線平行方向 支点部".
std::string PlaceOf(int c) {
  return std::string(DirectionOf(c) == 0 ? "法線平行方向" : "法線直角方向") + (PartOf(c) == 0 ? " 支点部" : " 支間部");
}
constexpr const char* kPunchingPlace = "押抜きせん断";

// A second bar size of 0 is no second bar: an empty cell.
void WriteSecondBar(ResultGrid& g, int row, int col, double size) {
  if (size == 0.0)
    g.SetText(row, col, "");
  else
    WriteValue(g, row, col, size, "##0");
}

// Grid 0: bending on side k.
void ShowBending(ResultGrid& g, const Record& r, const SlabCheckHeader& h, int k) {
  const auto at = [&r, k](auto member, int c) { return (r.*member)[DirectionOf(c)][PartOf(c)][k]; };
  for (int c = 1; c <= 4; ++c) g.SetText(2, c, kStripWidth);
  for (int c = 1; c <= 4; ++c) WriteValue(g, 3, c, at(field::EffectiveDepth, c), "##0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 4, c, at(field::DesignMoment, c), "##0.000");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 5, c, at(field::RequiredSteelArea, c), "##0.0");
  for (int c = 1; c <= 4; ++c) {
    WriteValue(g, 6, c, at(field::BarDiameter1, c), "##0");
    WriteSecondBar(g, 7, c, at(field::BarDiameter2, c));
  }
  for (int c = 1; c <= 4; ++c) WriteValue(g, 8, c, at(field::BarSpacing, c), "##0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 9, c, at(field::SteelArea, c), "##0.0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 10, c, at(field::SteelRatio, c), "##0.0000");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 11, c, ConcreteDesignStrength(h), "##0.0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 12, c, SteelDesignYieldStrength(h), "##0.0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 13, c, at(field::BendingCapacity, c), "##0.000");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 14, c, at(field::BendingCheckRatio, c), "##0.000");
  // Within the range of the capacity formula only (bending_range.h).
  for (int c = 1; c <= 4; ++c) WriteVerdict(g, 15, c, SlabBendingHolds(r, h, DirectionOf(c), PartOf(c), k));
}

// Grid 3: punching shear, one value per panel.
std::string ShowPunching(ResultGrid& g, const Record& r, const SlabCheckHeader& h) {
  const double force = r.PunchShearForce[field::PunchingShearForce];
  const double capacity = r.*field::PunchingShearCapacity;
  WriteValue(g, 0, 1, r.*field::PunchingFactorBd, "0.000");
  WriteValue(g, 1, 1, r.*field::PunchingFactorBp, "0.000");
  WriteValue(g, 2, 1, r.*field::PunchingFactorBr, "0.000");
  WriteValue(g, 3, 1, r.*field::PunchingLoadPerimeter, "0.000");
  WriteValue(g, 4, 1, r.*field::PunchingCriticalPerimeter, "0.000");
  WriteValue(g, 5, 1, r.*field::PunchingEffectiveDepth, "##0.0");
  WriteValue(g, 6, 1, r.*field::PunchingSteelRatio, "0.0000");
  WriteValue(g, 7, 1, PunchingShearStrength(h), "0.000");
  WriteValue(g, 8, 1, force, "##0.0");
  WriteValue(g, 9, 1, capacity, "##0.0");
  // Vpcd ≥ Vd: the force may equal the capacity.
  WriteVerdict(g, 10, 1, FiniteNotAbove(force, capacity));
  return FiniteNotAbove(force, capacity) ? std::string() : LimitNote(kPunchingPlace, "Vd", force, "Vpcd", capacity, "##0.0");
}

// Grid 1: crack width; bars of the tension side k = j.
std::string ShowCrackWidth(ResultGrid& g, const Record& r) {
  for (int c = 1; c <= 4; ++c) {
    const int i = DirectionOf(c);
    const int j = PartOf(c);
    const int k = j;
    WriteValue(g, 2, c, (r.*field::ServiceEffectiveDepth)[i][j], "##0");
    WriteValue(g, 3, c, (r.*field::CrackDesignMoment)[i][j], "##0.000");
    WriteValue(g, 4, c, (r.*field::CrackCheckSteelArea)[i][j], "##0.0");
    WriteValue(g, 5, c, (r.*field::BarDiameter1)[i][j][k], "##0");
    WriteSecondBar(g, 6, c, (r.*field::BarDiameter2)[i][j][k]);
    WriteValue(g, 7, c, (r.*field::BarSpacing)[i][j][k], "##0");
    WriteValue(g, 8, c, (r.*field::CrackCheckSteelRatio)[i][j], "0.0000");
    WriteValue(g, 9, c, (r.*field::NeutralAxisRatio)[i][j], "0.000");
    WriteValue(g, 10, c, (r.*field::SteelStressIncrease)[i][j], "##0.00");
    WriteValue(g, 11, c, (r.*field::CrackWidth)[i][j], "##0.000");
    WriteValue(g, 12, c, (r.*field::AllowableCrackWidth)[i][j], "##0.000");
  }
  std::string note;
  for (int c = 1; c <= 4; ++c) {
    const int i = DirectionOf(c);
    const int j = PartOf(c);
    const double width = (r.*field::CrackWidth)[i][j];
    const double limit = (r.*field::AllowableCrackWidth)[i][j];
    WriteVerdict(g, 13, c, FiniteNotAbove(width, limit));
    if (!FiniteNotAbove(width, limit)) AddNote(note, LimitNote(PlaceOf(c), "W", width, "許容ひび割れ幅", limit, "##0.000"));
  }
  return note;
}

// Grid 4: serviceability shear, column i + 1.
// Returns why a column is N.G. (the limit 0.7 and the reason), empty when
// both hold.
std::string ShowServiceShear(ResultGrid& g, const Record& r, const SlabCheckHeader& h) {
  for (int i = 0; i < 2; ++i) {
    const int c = i + 1;
    g.SetText(1, c, kStripWidth);
    WriteValue(g, 2, c, (r.*field::ShearCheckEffectiveDepth)[i], "##0");
    WriteValue(g, 3, c, (r.*field::ServiceDesignShear)[i], "##0.000");
    WriteValue(g, 4, c, (r.*field::ShearFactorBd)[i], "0.000");
    WriteValue(g, 5, c, (r.*field::ShearFactorBp)[i], "0.000");
    WriteValue(g, 6, c, (r.*field::ShearFactorBn)[i], "0.000");
    WriteValue(g, 7, c, (r.*field::ShearCheckSteelArea)[i], "##0.0");
    WriteValue(g, 8, c, (r.*field::ShearCheckSteelRatio)[i], "0.0000");
    WriteValue(g, 9, c, ServiceShearStrength(h), "0.000");
    WriteValue(g, 10, c, (r.*field::ServiceConcreteShearCapacity)[i], "##0.000");
    WriteValue(g, 11, c, (r.*field::ServiceShearRatio)[i], "0.000");
  }
  std::string note;
  for (int i = 0; i < 2; ++i) {
    const section::ShearCracking state = SlabShearCrackingOf(r, h, i);
    WriteVerdict(g, 12, i + 1, section::ShearCrackingHolds(state));
    const std::string reason = section::ShearCrackingReason(state, h.StirrupStressLimit);
    if (reason.empty()) continue;
    // The direction and its ratio (and the stress that fails), then why.
    std::string values = "Vd/Vcd = " + ValueText((r.*field::ServiceShearRatio)[i], "0.000");
    if (state == section::ShearCracking::StirrupsOverstressed)
      values += "、σwd = " + ValueText(r.StirrupStress[static_cast<std::size_t>(i)], "##0.0");
    AddNote(note, std::string(i == 0 ? kParallelCaption : kPerpendicularCaption) + "（" + values + "）：" + reason);
  }
  return note;
}

// Grid 7: chloride ions; a cell without a cover had no check.
std::string ShowChloride(ResultGrid& g, const Record& r, const SlabCheckHeader& h) {
  std::string note;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const int c = 2 * i + j + 1;
      const double cover = (r.*field::ClearCover)[i][j];
      if (cover == 0.0) {
        for (int row = 2; row <= 12; ++row) WriteNotApplicable(g, row, c);
        continue;
      }
      const double ratio = (r.*field::ChlorideCheckRatio)[i][j];
      WriteValue(g, 2, c, cover, "##0");
      WriteValue(g, 3, c, (r.*field::SteelStressIncrease)[i][j], "##0");
      WriteValue(g, 4, c, (r.*field::CrackWidthSpacingRatio)[i][j], "0.000000");
      WriteValue(g, 5, c, h.DiffusionCoefficientD0, "##0.0");
      WriteValue(g, 6, c, h.DiffusionCoefficientDk, "##0.0");
      WriteValue(g, 7, c, (r.*field::DesignDiffusionCoefficient)[i][j], "##0.000");
      WriteValue(g, 8, c, h.SurfaceChloride, "##0.000");
      WriteValue(g, 9, c, (r.*field::DesignChlorideConcentration)[i][j], "##0.000");
      WriteValue(g, 10, c, h.ChlorideLimit, "##0.000");
      WriteValue(g, 11, c, ratio, "0.000");
      WriteVerdict(g, 12, c, RatioHolds(ratio));
      if (!RatioHolds(ratio)) AddNote(note, RatioNote(PlaceOf(c), "γi・Cd/Clim", ratio, false));
    }
  }
  return note;
}

// Grid 2: fatigue stresses and lives; bars of the tension side k = j. No
// verdict: the current cell stays where it was.
void ShowFatigueStresses(ResultGrid& g, const Record& r) {
  const auto quad = [&r](auto member, int c) { return (r.*member)[DirectionOf(c)][PartOf(c)]; };
  const auto bar = [&r](auto member, int c) { return (r.*member)[DirectionOf(c)][PartOf(c)][PartOf(c)]; };
  for (int c = 1; c <= 4; ++c) g.SetText(2, c, kStripWidth);
  for (int c = 1; c <= 4; ++c) WriteValue(g, 3, c, quad(field::ServiceEffectiveDepth, c), "##0");
  for (int c = 1; c <= 4; ++c) {
    WriteValue(g, 4, c, bar(field::BarDiameter1, c), "##0");
    WriteSecondBar(g, 5, c, bar(field::BarDiameter2, c));
  }
  for (int c = 1; c <= 4; ++c) WriteValue(g, 6, c, bar(field::BarSpacing, c), "##0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 7, c, quad(field::FatigueSteelArea, c), "##0.0");
  int row = 8;
  for (int load : {field::Permanent, field::Variable}) {
    for (auto member : {field::FatigueMoment, field::FatigueSteelStress, field::FatigueConcreteStress}) {
      for (int c = 1; c <= 4; ++c) WriteValue(g, row, c, (r.*member)[DirectionOf(c)][PartOf(c)][load], "##0.000");
      ++row;
    }
  }
  for (int c = 1; c <= 4; ++c) WriteValue(g, 14, c, quad(field::BendingFatigueLifeNs, c), "#####0");
  for (int c = 1; c <= 4; ++c) WriteValue(g, 15, c, quad(field::BendingFatigueLifeNc, c), "#####0");
}

// A fatigue check of a column without cycles: the check stores its
// strength and its ratio as 0, which would read as a zero strength that
// passes; it had no check at all.
bool NotChecked(double cycles, double strength, double ratio) {
  return NoFatigueCycles(cycles) && strength == 0.0 && ratio == 0.0;
}

// Grid 5: fatigue of the reinforcement (row 4) and of the concrete (row 7).
// A column without cycles had no check and reads "────".
std::string ShowBendingFatigue(ResultGrid& g, const Record& r) {
  const auto quad = [&r](auto member, int c) { return (r.*member)[DirectionOf(c)][PartOf(c)]; };
  std::string note;
  for (int c = 1; c <= 4; ++c) {
    if (NotChecked(quad(field::BendingFatigueLifeNs, c), quad(field::SteelFatigueStrength, c),
                   quad(field::SteelFatigueRatio, c))) {
      for (int row : {2, 3, 4}) WriteNotApplicable(g, row, c);
    } else {
      const double ratio = quad(field::SteelFatigueRatio, c);
      WriteValue(g, 2, c, quad(field::SteelFatigueStrength, c), "##0.000");
      WriteValue(g, 3, c, ratio, "##0.000");
      WriteVerdict(g, 4, c, RatioHolds(ratio));
      if (!RatioHolds(ratio)) AddNote(note, RatioNote(PlaceOf(c), "γi・σrd/(fsrd/γb)", ratio, false));
    }
    if (NotChecked(quad(field::BendingFatigueLifeNc, c), quad(field::ConcreteFatigueStrength, c),
                   quad(field::ConcreteFatigueRatio, c))) {
      for (int row : {5, 6, 7}) WriteNotApplicable(g, row, c);
    } else {
      const double ratio = quad(field::ConcreteFatigueRatio, c);
      WriteValue(g, 5, c, quad(field::ConcreteFatigueStrength, c), "##0.000");
      WriteValue(g, 6, c, ratio, "##0.000");
      WriteVerdict(g, 7, c, RatioHolds(ratio));
      if (!RatioHolds(ratio)) AddNote(note, RatioNote(PlaceOf(c), "γi・σrd/(fcrd/γb)", ratio, false));
    }
  }
  return note;
}

// Grid 8: punching fatigue, the cell of the support part parallel to the
// face line; Vrd is computed for display only.
std::string ShowPunchingFatigue(ResultGrid& g, const Record& r, const SlabCheckHeader& h) {
  const double variableShear = PunchingFatigueShearFactor(h) * r.PunchShearForce[field::PunchingVariableShear];
  const double ratio = (r.*field::PunchingShearFatigueRatio)[0][0];
  WriteValue(g, 0, 1, (r.*field::FatiguePermanentPunchingShear)[0][0], "##0.000");
  WriteValue(g, 1, 1, (r.*field::FatiguePunchingShearCapacity)[0][0], "##0.000");
  WriteValue(g, 2, 1, variableShear, "##0.000");
  WriteValue(g, 3, 1, (r.*field::PunchingShearFatigueCapacity)[0][0], "##0.000");
  WriteValue(g, 4, 1, ratio, "##0.000");
  WriteVerdict(g, 5, 1, RatioHolds(ratio));
  return RatioHolds(ratio) ? std::string() : RatioNote(kPunchingPlace, "γi・Vrd/Vrpd", ratio, false);
}

}  // namespace

void SetupSlabLimitGrid(ResultsView& view, int slot) {
  if (!IsSlot(slot)) return;
  const SlotLayout& layout = Layouts()[static_cast<std::size_t>(slot)];
  ResultGrid& g = view.GridofGenk[static_cast<std::size_t>(slot)];
  g.SetPlace(layout.left, layout.top);
  LayOutResultGrid(g, layout.rows, layout.fixedRows, layout.widths);
  // The editable cells take the back colour of the page's bar-size editor,
  // column by column; the current cell ends on the last of them.
  for (int c = 1; c <= 4 && !layout.editableRows.empty(); ++c)
    for (int row : layout.editableRows) MarkEditable(g, row, c);
  if (layout.widths.size() == 5)
    for (int c = 1; c <= 4; ++c) g.SetText(1, c, kPartCaptions[c - 1]);
  if (slot == 4) {
    g.SetText(0, 1, kParallelCaption);
    g.SetText(0, 2, kPerpendicularCaption);
  }
  for (std::size_t n = 0; n < layout.captions.size(); ++n)
    g.SetText(layout.firstCaptionRow + static_cast<int>(n), 0, layout.captions[n]);
  PlaceSlabLimitHeaderBoxes(view, slot);
}

void PlaceSlabLimitHeaderBoxes(ResultsView& view, int slot) {
  if (!IsSlot(slot)) return;
  const SlotLayout& layout = Layouts()[static_cast<std::size_t>(slot)];
  if (layout.firstLbl < 0) return;
  HeaderBox& corner = view.Txt_Lbl[static_cast<std::size_t>(layout.firstLbl)];
  HeaderBox& caption12 = view.Txt_Lbl[static_cast<std::size_t>(layout.firstLbl + 1)];
  HeaderBox& caption34 = view.Txt_Lbl[static_cast<std::size_t>(layout.firstLbl + 2)];
  HeaderBox& filler12 = view.Txt_Dmy[static_cast<std::size_t>(layout.firstDmy)];
  HeaderBox& filler34 = view.Txt_Dmy[static_cast<std::size_t>(layout.firstDmy + 1)];
  if (slot == 8) {
    // The punching-fatigue grid has no direction heading.
    for (HeaderBox* box : {&corner, &caption12, &caption34, &filler12, &filler34}) {
      box->Visible = false;
      box->Enabled = false;
    }
    return;
  }
  const ResultGrid& g = view.GridofGenk[static_cast<std::size_t>(slot)];
  const int gl = g.Left();
  const int gt = g.Top();
  const int rh = g.RowHeight(0);
  const int h = HeaderCaptionDrop(rh);
  const int left12 = gl + g.ColWidth(0) + 50;
  const int left34 = left12 + g.ColWidth(1) + g.ColWidth(2);
  const int width12 = g.ColWidth(1) + g.ColWidth(2) - 10;
  const int width34 = g.ColWidth(3) + g.ColWidth(4) - 10;
  const auto place = [&g](HeaderBox& box, const char* text, int left, int top, int height, int width) {
    box.Text = text;
    box.BackColor = g.BackColorFixed();
    box.Left = left;
    box.Top = top;
    box.Height = height;
    box.Width = width;
  };
  place(corner, "", gl + 50, gt + 50, 2 * rh - 10, g.ColWidth(0) - 10);
  place(filler12, "", left12, gt + 50, rh - 10, width12);
  place(caption12, kParallelCaption, left12, gt + 50 + h, rh - h - 20, width12);
  place(filler34, "", left34, gt + 50, rh - 10, width34);
  place(caption34, kPerpendicularCaption, left34, gt + 50 + h, rh - h - 20, width34);
}

void FillSlabLimitMemberList(ResultsView& view, int page) {
  if (page < 0 || page > 2) return;
  ResultList& list = view.Cmb_Genk0[static_cast<std::size_t>(page)];
  list.Clear();
  const int count = PanelCount(view);
  for (int n = 1; n <= count; ++n) {
    std::string item = "S";
    item += std::to_string(n);
    item += " 床版";
    list.AddItem(item);
  }
  list.Select(0);
}

void FillSlabLimitSideList(ResultsView& view) {
  view.state().ResultSide = 0;
  view.Cmb_GnP.Clear();
  view.Cmb_GnP.AddItem(kUpperSide);
  view.Cmb_GnP.AddItem(kLowerSide);
  view.Cmb_GnP.Select(0);
}

void ShowSlabLimitResults(ResultsView& view, int slot, int panel, int side) {
  if (!IsSlot(slot)) return;
  if (panel < 0 || panel >= PanelCount(view)) return;
  if (slot == 0 && side != 0 && side != 1) return;
  const SlabCheckData& slab = view.results().slab;
  const Record& r = slab.SlabLimitPoints[static_cast<std::size_t>(panel)];
  const SlabCheckHeader& h = slab.Header;
  ResultGrid& g = view.GridofGenk[static_cast<std::size_t>(slot)];
  std::string& note = view.SlabNotes[static_cast<std::size_t>(slot)];
  switch (slot) {
    case 0: {
      ShowBending(g, r, h, side);
      BendingNotes notes(h);
      for (int c = 1; c <= 4; ++c) {
        notes.Add(SlabJudgedSteelRatio(r, DirectionOf(c), PartOf(c), side),
                  r.MomentCapacity[DirectionOf(c)][PartOf(c)][side]);
      }
      note = notes.Text();
      // A column the ratio fails says by how much, against what.
      for (int c = 1; c <= 4; ++c)
        AddNote(note, BendingRatioNote(PlaceOf(c), r.BendingRatio[DirectionOf(c)][PartOf(c)][side]));
      break;
    }
    case 3: note = ShowPunching(g, r, h); break;
    case 1: note = ShowCrackWidth(g, r); break;
    case 4: note = ShowServiceShear(g, r, h); break;
    case 7: note = ShowChloride(g, r, h); break;
    case 2: ShowFatigueStresses(g, r); break;
    case 5: note = ShowBendingFatigue(g, r); break;
    case 8: note = ShowPunchingFatigue(g, r, h); break;
    default: break;
  }
}

void RefreshSlabLimitPages(ResultsView& view) {
  const ResultWindowState& state = view.state();
  for (int slot = 0; slot <= 8; ++slot) {
    const auto page = static_cast<std::size_t>(slot % 3);
    if (view.Cmb_Genk0[page].ListCount() == 0) continue;
    ShowSlabLimitResults(view, slot, state.SlabPageMember[page], state.ResultSide);
  }
}

}  // namespace dravik::kelvane::ui

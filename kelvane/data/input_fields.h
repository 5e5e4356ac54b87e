#pragma once
// The number fields the engineer enters on the pages, grids and dialogs,
// each declared once: the page and the caption the engineer finds it by,
// the unit and the range its quantity has. A box or a grid column takes the
// range from here (with the pattern it shows the value in) and refuses what
// lies outside with a message that names the field, its range and its unit;
// the input check holds every stored value against the same range, so a
// file opened from disk cannot carry what the box would refuse.
//
// Each range is what an engineer would accept for an open-type pier: both
// ends are set, wide enough for any pier the program can compute (a pier
// of 200 m and more, a pile of 100 m, a crane of 1 000 kN) and narrow enough
// that a slip of the keyboard (a slab of 50 km, a cover of 50 m) is refused.
// Lengths, thicknesses, covers, pitches and widths that a section or a plan
// is built from are above 0; those that may be absent (a connecting slab, a
// haunch, a pavement) may be 0. Factors that divide or multiply a
// resistance (material and member factors) and the unit weight of sea water
// are above 0. Every field needs a value: a box or a cell that held one
// refuses an emptied text.

#include <string>
#include <vector>

#include "kelvane/data/number_field.h"

namespace dravik::kelvane {

struct InputField {
  std::string page;   // "［上部工－床版・梁］"
  std::string label;  // the caption beside the box or above the column
  std::string unit;   // "m", "kN/m2"; empty for a ratio or a count
  // Range, unit, the name the refusal gives and whether a value is needed;
  // no pattern.
  NumberField range;

  // The declaration of a box or column that shows the value in `pattern`.
  NumberField Shown(std::string pattern, int width = 11) const {
    return RealField(std::move(pattern), width).RangeOf(range);
  }
  NumberField ShownInteger(std::string pattern, int width = 11) const {
    return IntegerField(std::move(pattern), width).RangeOf(range);
  }
};

namespace fields {

// Pages and windows as the engineer finds them.
inline constexpr const char* kOutlinePage = "［基本条件－条件その２］";
inline constexpr const char* kPileRowPage = "［基本条件－条件その３］";
inline constexpr const char* kMaterialPage = "［基本条件－条件その４］";
inline constexpr const char* kFactorPage = "［基本条件－条件その５］";
inline constexpr const char* kShapePage = "［上部工－上部工形状］";
inline constexpr const char* kSlabBeamPage = "［上部工－床版・梁］";
inline constexpr const char* kPilePage = "［杭寸法］";
inline constexpr const char* kSoilPage = "［土質条件］";
inline constexpr const char* kLoadPage = "［他外力］";
inline constexpr const char* kVehicleWindow = "［他外力－移動荷重データ］";

namespace detail {
inline InputField Make(const char* page, std::string label, std::string unit, NumberField range) {
  range.NeedsValue();
  range.name = label;
  range.unit = unit;
  return {page, std::move(label), std::move(unit), std::move(range)};
}
}  // namespace detail

// low..high, both ends included.
inline InputField Within(const char* page, std::string label, std::string unit, double low, double high) {
  return detail::Make(page, std::move(label), std::move(unit), NumberField().Within(low, high));
}
// Above 0, up to `high`.
inline InputField AboveZero(const char* page, std::string label, std::string unit, double high) {
  InputField field = Within(page, std::move(label), std::move(unit), 0.0, high);
  field.range.lowestExcluded = true;
  return field;
}
// A count: a whole number, a fraction refused.
inline InputField Whole(InputField field) {
  field.range.whole = true;
  return field;
}
// An angle from the vertical or the horizontal, short of a right angle
// either way.
inline InputField Inclination(const char* page, std::string label) {
  InputField field = Within(page, std::move(label), "度", -90.0, 90.0);
  field.range.lowestExcluded = true;
  field.range.highestExcluded = true;
  return field;
}

// Elevations of the site, m: the deepest sea bed and pile tip of a pier
// lie well above -200 m, its deck well below +200 m.
inline constexpr double kLowestElevation = -200.0;
inline constexpr double kHighestElevation = 200.0;
// A force on the pier as a whole, kN.
inline constexpr double kLargestForce = 50000.0;

// ---- 基本条件 ---------------------------------------------------------------
inline const InputField PlanLength = AboveZero(kOutlinePage, "延長", "m", 1000.0);
inline const InputField PlanWidth = AboveZero(kOutlinePage, "幅", "m", 200.0);
inline const InputField TopElevation = Within(kOutlinePage, "上部工天端高", "m", kLowestElevation, kHighestElevation);
inline const InputField BottomElevation =
    Within(kOutlinePage, "上部工下端高", "m", kLowestElevation, kHighestElevation);
// 0: the pier has no connecting slab.
inline const InputField ConnectingSlabWidth = Within(kOutlinePage, "連接版幅", "m", 0.0, 50.0);
inline const InputField DesignDepthFront =
    Within(kOutlinePage, "設計水深　前面", "m", kLowestElevation, kHighestElevation);
inline const InputField DesignDepthBack =
    Within(kOutlinePage, "設計水深　背面", "m", kLowestElevation, kHighestElevation);
// Positions across the pier, from its front face line.
inline const InputField SlopeStart = Within(kOutlinePage, "法勾配開始位置", "m", -500.0, 500.0);
inline const InputField SlopeEnd = Within(kOutlinePage, "法勾配終点位置", "m", 0.0, 500.0);
inline const InputField SeaLevel = Within(kOutlinePage, "海面高度", "m", kLowestElevation, kHighestElevation);
// Used only while 入力値を用いる is ticked; 0 otherwise.
inline const InputField LoadingWidth = Within(kPileRowPage, "上部工幅", "m", 0.0, 200.0);
inline const InputField SlabThicknessInner = Within(kPileRowPage, "床版厚　内部", "m", 0.1, 3.0);
inline const InputField SlabThicknessEdge = Within(kPileRowPage, "床版厚　端部", "m", 0.1, 3.0);

// Moduli in kN/mm², strengths in N/mm².
inline const InputField ConcreteStrength = AboveZero(kMaterialPage, "設計基準強度", "N/mm2", 150.0);
inline const InputField ConcreteModulus = AboveZero(kMaterialPage, "ヤング係数（コンクリート）", "kN/mm2", 100.0);
inline const InputField RebarModulus = AboveZero(kMaterialPage, "ヤング係数（鉄筋）", "kN/mm2", 300.0);
inline const InputField RebarYieldStrength = AboveZero(kMaterialPage, "引張降伏強度", "N/mm2", 2000.0);
inline const InputField RebarTensileStrength = AboveZero(kMaterialPage, "引張強度", "N/mm2", 2500.0);
// 0 stands for the standard 176 N/mm², which the file writer puts in.
inline const InputField RebarAllowable = Within(kMaterialPage, "許容応力度", "N/mm2", 0.0, 1000.0);
inline const InputField DesignSeismicCoefficient = Within(kMaterialPage, "設計震度", "", 0.0, 1.0);
inline const InputField RegionalSeismicCoefficient = Within(kMaterialPage, "地域別震度", "", 0.0, 1.0);
inline const InputField SoilTypeFactor = Within(kMaterialPage, "地盤種別係数", "", 0.0, 3.0);
inline const InputField ImportanceFactor = Within(kMaterialPage, "重要度係数", "", 0.0, 3.0);
inline const InputField ProtectionRate = Within(kMaterialPage, "電気防食効率", "", 0.0, 1.0);
inline const InputField ProtectionYears = Within(kMaterialPage, "電気防食有効年数", "年", 0.0, 200.0);
inline const InputField ServiceLife = Within(kMaterialPage, "耐用年数", "年", 0.0, 200.0);
// The divisor X of qu = N / X.
inline const InputField ClayQuDivisor =
    AboveZero(kMaterialPage, "粘性土Ｃ→Ｎ値計算時の分母の値（X）", "", 1000.0);
inline const InputField CorrosionUpperLimit =
    Within(kMaterialPage, "範囲上限", "m", kLowestElevation, kHighestElevation);
inline const InputField CorrosionRate = Within(kMaterialPage, "腐食速度", "mm/年", 0.0, 10.0);

// Factors: a structure, material or member factor of 0 would make any
// section pass or none; a load factor of 0 leaves a load out.
inline const InputField StructureFactor = AboveZero(kFactorPage, "構造物係数 γi", "", 3.0);
inline const InputField MaterialFactor = AboveZero(kFactorPage, "材料係数", "", 3.0);
inline const InputField LoadFactor = Within(kFactorPage, "荷重係数", "", 0.0, 3.0);
inline const InputField MemberFactor = AboveZero(kFactorPage, "部材係数", "", 3.0);
inline const InputField ChlorideSafetyFactor = Within(kFactorPage, "γcl", "", 0.0, 3.0);
// The allowable crack width as a share of the cover: 0.0035 c, 0.005 c.
inline const InputField CrackWidthFactorUpper = Within(kFactorPage, "許容ひび割れ幅の係数　上側", "", 0.0, 0.1);
inline const InputField CrackWidthFactorLower = Within(kFactorPage, "許容ひび割れ幅の係数　下側", "", 0.0, 0.1);
// Strains ε'csd, 150 × 10⁻⁶ as a rule.
inline const InputField ShrinkageSlab = Within(kFactorPage, "乾燥収縮及びクリープ　床版", "", 0.0, 0.005);
inline const InputField ShrinkageBeam = Within(kFactorPage, "乾燥収縮及びクリープ　梁", "", 0.0, 0.005);
inline const InputField ChlorideLimit = Within(kFactorPage, "Clim", "kg/m3", 0.0, 30.0);
inline const InputField SurfaceChloride = Within(kFactorPage, "C0", "kg/m3", 0.0, 50.0);
inline const InputField ChlorideDiffusion = Within(kFactorPage, "Dk", "cm2/年", 0.0, 100.0);
inline const InputField CrackChlorideEffect = Within(kFactorPage, "D0", "cm2/年", 0.0, 1000.0);
inline const InputField CargoVolume = Within(kFactorPage, "取扱総貨物量", "kN", 0.0, 1.0e8);
inline const InputField ContainerCount = Whole(Within(kFactorPage, "総取扱コンテナ数", "", 0.0, 1.0e8));
inline const InputField FatigueFrequencyFactor =
    Within(kFactorPage, "変動荷重の頻度の影響を考慮する係数", "", 0.0, 1.0);
inline const InputField StressIncreaseLimit = Within(kFactorPage, "鉄筋応力度増加量の制限値", "N/mm2", 0.0, 1000.0);

// ---- 上部工 -----------------------------------------------------------------
// Beam widths and depths, edge beams and haunches, m; an edge beam or a
// haunch may be absent: 0.
inline const InputField DimC = Within(kShapePage, "上部工形状（法線平行方向）c", "m", 0.0, 10.0);
inline const InputField DimD = Within(kShapePage, "上部工形状（法線平行方向）d", "m", 0.0, 10.0);
inline const InputField DimE = Within(kShapePage, "上部工形状（法線平行方向）e", "m", 0.0, 10.0);
inline const InputField DimF = Within(kShapePage, "上部工形状（法線平行方向）f", "m", 0.0, 10.0);
inline const InputField DimI = Within(kShapePage, "上部工形状（法線直角方向）i", "m", 0.0, 10.0);
inline const InputField DimJ = Within(kShapePage, "上部工形状（法線直角方向）j", "m", 0.0, 10.0);
inline const InputField DimK = Within(kShapePage, "上部工形状（法線直角方向）k", "m", 0.0, 10.0);
inline const InputField DimL = Within(kShapePage, "上部工形状（法線直角方向）l", "m", 0.0, 10.0);
inline const InputField DimA = Within(kShapePage, "上部工形状（法線平行方向）a", "m", 0.0, 10.0);
inline const InputField DimB = Within(kShapePage, "上部工形状（法線平行方向）b", "m", 0.0, 10.0);
inline const InputField DimG = Within(kShapePage, "上部工形状（法線直角方向）g", "m", 0.0, 10.0);
inline const InputField DimH = Within(kShapePage, "上部工形状（法線直角方向）h", "m", 0.0, 10.0);
inline const InputField SlabUnitWeight = AboveZero(kShapePage, "床版自重", "kN/m3", 50.0);
inline const InputField PavementThickness = Within(kShapePage, "舗装厚", "m", 0.0, 1.0);
inline const InputField PavementUnitWeight = Within(kShapePage, "舗装自重", "kN/m3", 0.0, 50.0);
inline const InputField ConnectingSlabThickness = Within(kShapePage, "連接版厚さ", "m", 0.0, 3.0);
inline const InputField ConnectingSlabUnitWeight = Within(kShapePage, "連接版自重", "kN/m3", 0.0, 50.0);
inline const InputField ConnectingSlabPavementThickness = Within(kShapePage, "連接版舗装厚", "m", 0.0, 1.0);
inline const InputField ConnectingSlabPavementUnitWeight =
    Within(kShapePage, "連接版の舗装自重", "kN/m3", 0.0, 50.0);
inline const InputField ConnectingSlabGradient = Within(kShapePage, "連接版勾配", "%", -100.0, 100.0);
inline const InputField SlabWeightPosition = Within(kShapePage, "床版自重の位置", "m", 0.0, 1000.0);
inline const InputField SlabWeightLoad = Within(kShapePage, "床版自重", "kN/m2", 0.0, 1000.0);
// A layer of the beam holds at least one bar.
inline const InputField BarCount = Whole(AboveZero(kSlabBeamPage, "主鉄筋の本数", "本", 200.0));

// Covers, pitches and spacings in mm.
inline const InputField SlabCover = AboveZero(kSlabBeamPage, "有効かぶり", "mm", 500.0);
inline const InputField SlabBarPitch = AboveZero(kSlabBeamPage, "配筋ピッチ", "mm", 1000.0);
inline const InputField BeamCover = AboveZero(kSlabBeamPage, "梁の有効かぶり", "mm", 500.0);
inline const InputField CoverReduction = Within(kSlabBeamPage, "有効かぶりの低減厚", "mm", 0.0, 100.0);
// Held only where a shear bar is chosen (0 stands in the file otherwise).
inline const InputField ShearBarSpacing = AboveZero(kSlabBeamPage, "せん断補強筋の間隔", "mm", 1000.0);
inline const InputField ShearBarSets = Whole(AboveZero(kSlabBeamPage, "せん断補強筋の組数", "組", 100.0));
inline const InputField ShearBarAngle = Within(kSlabBeamPage, "せん断補強筋の角度", "度", 0.0, 180.0);
inline const InputField SlabBeamFactor = Within(kSlabBeamPage, "梁の考慮", "", 0.0, 10.0);
inline const InputField SlabCorrectionFactor = Within(kSlabBeamPage, "補正係数η", "", 0.0, 10.0);

// ---- 杭寸法, 土質条件 --------------------------------------------------------
inline const InputField PileLength = AboveZero(kPilePage, "杭長", "m", 150.0);
inline const InputField InclinationAngle = Inclination(kPilePage, "傾斜角");
inline const InputField PileDiameter = AboveZero(kPilePage, "杭径", "mm", 5000.0);
inline const InputField WallThicknessUpper = AboveZero(kPilePage, "杭厚さ１", "mm", 200.0);
// Used only below a joint.
inline const InputField WallThicknessLower = Within(kPilePage, "杭厚さ２", "mm", 0.0, 200.0);
// 0: the pile has no joint.
inline const InputField SectionChangePosition = Within(kPilePage, "断面変化位置", "m", 0.0, 150.0);
inline const InputField EmbedmentLength = Within(kPilePage, "埋込長", "m", 0.0, 10.0);
inline const InputField JointStressReduction = Within(kPilePage, "継手位置許容応力度低減率", "%", 0.0, 100.0);

inline const InputField LayerTopElevation =
    Within(kSoilPage, "層上限の標高", "m", kLowestElevation, kHighestElevation);
inline const InputField Cohesion = Within(kSoilPage, "粘着力Co", "kN/m2", 0.0, 10000.0);
inline const InputField CohesionGradient = Within(kSoilPage, "粘着勾配K", "kN/m3", -1000.0, 1000.0);
inline const InputField CohesionBaseElevation =
    Within(kSoilPage, "粘着力基準高", "m", kLowestElevation, kHighestElevation);
// 1 to 5 as the grid offers them; 6 (Kh from N drawn from the clay's qu)
// comes with files and is carried.
inline const InputField KhMethod = Within(kSoilPage, "Kh値の計算方法", "", 1.0, 6.0);
// N = 0 is a measured value (a soft clay).
inline const InputField NValue = Within(kSoilPage, "N値", "回", 0.0, 300.0);
// Used only by its method (Kh by 1, E0 by 5), where it must be above 0.
inline const InputField SubgradeReaction = Within(kSoilPage, "地盤反力係数 Kh", "kN/m3", 0.0, 1.0e7);
inline const InputField DeformationModulus = Within(kSoilPage, "変形係数 E0", "kN/m2", 0.0, 1.0e7);

// ---- 他外力 ------------------------------------------------------------------
inline const InputField CaseSurcharge = Within(kLoadPage, "上載荷重", "kN/m2", 0.0, 1000.0);
inline const InputField MomentHeight = Within(kLoadPage, "作用高さ", "m", -100.0, 100.0);
inline const InputField CraneHorizontalLoad =
    Within(kLoadPage, "クレーン水平荷重", "kN", -kLargestForce, kLargestForce);
inline const InputField BerthingForce = Within(kLoadPage, "接岸力", "kN", 0.0, kLargestForce);
inline const InputField TractionForce = Within(kLoadPage, "牽引力", "kN", 0.0, kLargestForce);
inline const InputField WindLoad = Within(kLoadPage, "風荷重", "kN", 0.0, kLargestForce);
// Sea water and fresh water: about 10 kN/m³.
inline const InputField SeaWaterUnitWeight = Within(kLoadPage, "γw", "kN/m3", 9.0, 12.0);
inline const InputField WaveHeight = Within(kLoadPage, "入射波高", "m", 0.0, 30.0);
inline const InputField InfluenceSurchargeNormal = Within(kLoadPage, "上載荷重　常時", "kN/m2", 0.0, 1000.0);
inline const InputField InfluenceSurchargeSeismic = Within(kLoadPage, "上載荷重　地震時", "kN/m2", 0.0, 1000.0);
inline const InputField UpliftCoefficient = Within("［他外力－揚圧力係数kの設定］", "係数 k", "", 0.0, 10.0);
// The page cuts a count above 20 to 20 with its own message.
inline const InputField PileCount = Whole(Within(kPileRowPage, "杭本数", "本", 0.0, 100.0));
// The pile rows of each direction, as their boxes are captioned, and the
// distance of a row from the one before it (from the block edge for the
// first), whose upper end is the room up to the next row.
inline const InputField PileRowsParCount = Whole(Within(kPileRowPage, "法線平行方向の杭の本数", "本", 1.0, 20.0));
inline const InputField PileRowsPerpCount = Whole(Within(kPileRowPage, "法線直角方向の杭の本数", "本", 1.0, 20.0));
inline const InputField PileRowSpacing = Within(kPileRowPage, "列間隔", "m", 0.0, 1000.0);

// ---- 移動荷重データ ----------------------------------------------------------
inline const InputField VehicleWidth = AboveZero(kVehicleWindow, "全幅", "m", 50.0);
inline const InputField VehicleLength = AboveZero(kVehicleWindow, "全長", "m", 100.0);
inline const InputField RatedLoad = Within(kVehicleWindow, "定格荷重", "kN", 0.0, 10000.0);
// Positions of a contact patch or a point of a load line on the vehicle.
inline const InputField PatchPosition = Within(kVehicleWindow, "作用位置", "m", -100.0, 100.0);
inline const InputField PatchWidth = AboveZero(kVehicleWindow, "作用幅", "m", 10.0);
inline const InputField PatchLoad = Within(kVehicleWindow, "作用荷重", "kN", 0.0, 10000.0);

// A force on a pile head, either sign.
inline const InputField PileHeadForce = Within(kLoadPage, "杭頭荷重", "kN", -kLargestForce, kLargestForce);

// Every field declared above, for the checks that go through them all.
inline const std::vector<const InputField*>& Declared() {
  static const std::vector<const InputField*> all = {
      &PlanLength,
      &PlanWidth,
      &TopElevation,
      &BottomElevation,
      &ConnectingSlabWidth,
      &DesignDepthFront,
      &DesignDepthBack,
      &SlopeStart,
      &SlopeEnd,
      &SeaLevel,
      &LoadingWidth,
      &SlabThicknessInner,
      &SlabThicknessEdge,
      &ConcreteStrength,
      &ConcreteModulus,
      &RebarModulus,
      &RebarYieldStrength,
      &RebarTensileStrength,
      &RebarAllowable,
      &DesignSeismicCoefficient,
      &RegionalSeismicCoefficient,
      &SoilTypeFactor,
      &ImportanceFactor,
      &ProtectionRate,
      &ProtectionYears,
      &ServiceLife,
      &ClayQuDivisor,
      &CorrosionUpperLimit,
      &CorrosionRate,
      &StructureFactor,
      &MaterialFactor,
      &LoadFactor,
      &MemberFactor,
      &ChlorideSafetyFactor,
      &CrackWidthFactorUpper,
      &CrackWidthFactorLower,
      &ShrinkageSlab,
      &ShrinkageBeam,
      &ChlorideLimit,
      &SurfaceChloride,
      &ChlorideDiffusion,
      &CrackChlorideEffect,
      &CargoVolume,
      &ContainerCount,
      &FatigueFrequencyFactor,
      &StressIncreaseLimit,
      &DimC,
      &DimD,
      &DimE,
      &DimF,
      &DimI,
      &DimJ,
      &DimK,
      &DimL,
      &DimA,
      &DimB,
      &DimG,
      &DimH,
      &SlabUnitWeight,
      &PavementThickness,
      &PavementUnitWeight,
      &ConnectingSlabThickness,
      &ConnectingSlabUnitWeight,
      &ConnectingSlabPavementThickness,
      &ConnectingSlabPavementUnitWeight,
      &ConnectingSlabGradient,
      &SlabWeightPosition,
      &SlabWeightLoad,
      &BarCount,
      &SlabCover,
      &SlabBarPitch,
      &BeamCover,
      &CoverReduction,
      &ShearBarSpacing,
      &ShearBarSets,
      &ShearBarAngle,
      &SlabBeamFactor,
      &SlabCorrectionFactor,
      &PileLength,
      &InclinationAngle,
      &PileDiameter,
      &WallThicknessUpper,
      &WallThicknessLower,
      &SectionChangePosition,
      &EmbedmentLength,
      &JointStressReduction,
      &LayerTopElevation,
      &Cohesion,
      &CohesionGradient,
      &CohesionBaseElevation,
      &KhMethod,
      &NValue,
      &SubgradeReaction,
      &DeformationModulus,
      &CaseSurcharge,
      &MomentHeight,
      &CraneHorizontalLoad,
      &BerthingForce,
      &TractionForce,
      &WindLoad,
      &SeaWaterUnitWeight,
      &WaveHeight,
      &InfluenceSurchargeNormal,
      &InfluenceSurchargeSeismic,
      &UpliftCoefficient,
      &PileCount,
      &VehicleWidth,
      &VehicleLength,
      &RatedLoad,
      &PatchPosition,
      &PatchWidth,
      &PatchLoad,
      &PileHeadForce,
  };
  return all;
}

}  // namespace fields

}  // namespace dravik::kelvane

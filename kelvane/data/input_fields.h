#pragma once
// The number fields the engineer enters on the pages, grids and dialogs,
// each declared once: the page and the caption the engineer finds it by,
// and the range its quantity has. A box or a grid column takes the range
// from here (with the pattern it shows the value in), and the input check
// holds every stored value against the same range, so a file opened from
// disk cannot carry what the box would refuse.
//
// Lengths, thicknesses, covers, pitches and widths that a section or a plan
// is built from are above 0; those that may be absent (a connecting slab, a
// haunch, a pavement) are not negative. Moduli, strengths and unit weights
// of materials that are there are above 0; cohesion, N values, forces given
// as magnitudes and factors are not negative; angles and shares keep to
// their range. Elevations, positions along an axis and signed forces take
// any value. Every field needs a value unless its declaration says what an
// empty text means.

#include <string>

#include "kelvane/data/number_field.h"

namespace dravik::kelvane {

struct InputField {
  std::string page;   // "［上部工－床版・梁］"
  std::string label;  // the caption beside the box or above the column
  NumberField range;  // range and whether a value is needed; no pattern
  // What an empty text stands for where the field takes one (the field then
  // needs no value); empty where an emptied box is refused.
  std::string emptyMeans;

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
inline InputField Make(const char* page, std::string label, NumberField range) {
  range.NeedsValue();
  return {page, std::move(label), std::move(range), {}};
}
}  // namespace detail

// `field` whose empty text stands for `meaning` instead of being refused.
inline InputField EmptyMeans(InputField field, std::string meaning) {
  field.range.needsValue = false;
  field.emptyMeans = std::move(meaning);
  return field;
}

inline InputField Positive(const char* page, std::string label) {
  return detail::Make(page, std::move(label), NumberField().Positive());
}
inline InputField NotNegative(const char* page, std::string label) {
  return detail::Make(page, std::move(label), NumberField().NotNegative());
}
inline InputField AnyValue(const char* page, std::string label) {
  return detail::Make(page, std::move(label), NumberField());
}
inline InputField Within(const char* page, std::string label, double low, double high) {
  return detail::Make(page, std::move(label), NumberField().Within(low, high));
}
// An angle from the vertical or the horizontal, short of a right angle
// either way.
inline InputField Inclination(const char* page, std::string label) {
  InputField field = Within(page, std::move(label), -90.0, 90.0);
  field.range.lowestExcluded = true;
  field.range.highestExcluded = true;
  return field;
}

// ---- 基本条件 ---------------------------------------------------------------
inline const InputField PlanLength = Positive(kOutlinePage, "延長");
inline const InputField PlanWidth = Positive(kOutlinePage, "幅");
inline const InputField TopElevation = AnyValue(kOutlinePage, "上部工天端高");
inline const InputField BottomElevation = AnyValue(kOutlinePage, "上部工下端高");
// 0: the pier has no connecting slab.
inline const InputField ConnectingSlabWidth = NotNegative(kOutlinePage, "連接版幅");
inline const InputField DesignDepthFront = AnyValue(kOutlinePage, "設計水深　前面");
inline const InputField DesignDepthBack = AnyValue(kOutlinePage, "設計水深　背面");
inline const InputField SlopeStart = AnyValue(kOutlinePage, "法勾配開始位置");
inline const InputField SlopeEnd = NotNegative(kOutlinePage, "法勾配終点位置");
inline const InputField SeaLevel = AnyValue(kOutlinePage, "海面高度");
// Used only while 入力値を用いる is ticked; 0 otherwise.
inline const InputField LoadingWidth = NotNegative(kPileRowPage, "上部工幅");
inline const InputField SlabThicknessInner = Positive(kPileRowPage, "床版厚　内部");
inline const InputField SlabThicknessEdge = Positive(kPileRowPage, "床版厚　端部");

inline const InputField ConcreteStrength = Positive(kMaterialPage, "設計基準強度");
inline const InputField ConcreteModulus = Positive(kMaterialPage, "ヤング係数（コンクリート）");
inline const InputField RebarModulus = Positive(kMaterialPage, "ヤング係数（鉄筋）");
inline const InputField RebarYieldStrength = Positive(kMaterialPage, "引張降伏強度");
inline const InputField RebarTensileStrength = Positive(kMaterialPage, "引張強度");
// 0 stands for the standard 176 N/mm², which the file writer puts in.
inline const InputField RebarAllowable = NotNegative(kMaterialPage, "許容応力度");
inline const InputField DesignSeismicCoefficient = NotNegative(kMaterialPage, "設計震度");
inline const InputField RegionalSeismicCoefficient = NotNegative(kMaterialPage, "地域別震度");
inline const InputField SoilTypeFactor = NotNegative(kMaterialPage, "地盤種別係数");
inline const InputField ImportanceFactor = NotNegative(kMaterialPage, "重要度係数");
inline const InputField ProtectionRate = Within(kMaterialPage, "電気防食効率", 0.0, 1.0);
inline const InputField ProtectionYears = NotNegative(kMaterialPage, "電気防食有効年数");
inline const InputField ServiceLife = NotNegative(kMaterialPage, "耐用年数");
// The divisor X of qu = N / X.
inline const InputField ClayQuDivisor = Positive(kMaterialPage, "粘性土Ｃ→Ｎ値計算時の分母の値（X）");
// An empty cell of the corrosion grid ends the zones of the pile row.
inline const InputField CorrosionUpperLimit =
    EmptyMeans(AnyValue(kMaterialPage, "範囲上限"), "the zones of the pile row end above this one");
inline const InputField CorrosionRate =
    EmptyMeans(NotNegative(kMaterialPage, "腐食速度"), "the zones of the pile row end above this one");

inline const InputField StructureFactor = NotNegative(kFactorPage, "構造物係数 γi");
inline const InputField MaterialFactor = NotNegative(kFactorPage, "材料係数");
inline const InputField LoadFactor = NotNegative(kFactorPage, "荷重係数");
inline const InputField MemberFactor = NotNegative(kFactorPage, "部材係数");
inline const InputField ChlorideSafetyFactor = NotNegative(kFactorPage, "γcl");
inline const InputField CrackWidthFactorUpper = NotNegative(kFactorPage, "許容ひび割れ幅の係数　上側");
inline const InputField CrackWidthFactorLower = NotNegative(kFactorPage, "許容ひび割れ幅の係数　下側");
inline const InputField ShrinkageSlab = NotNegative(kFactorPage, "乾燥収縮及びクリープ　床版");
inline const InputField ShrinkageBeam = NotNegative(kFactorPage, "乾燥収縮及びクリープ　梁");
inline const InputField ChlorideLimit = NotNegative(kFactorPage, "Clim");
inline const InputField SurfaceChloride = NotNegative(kFactorPage, "C0");
inline const InputField ChlorideDiffusion = NotNegative(kFactorPage, "Dk");
inline const InputField CrackChlorideEffect = NotNegative(kFactorPage, "D0");
inline const InputField CargoVolume = NotNegative(kFactorPage, "取扱総貨物量");
inline const InputField ContainerCount = NotNegative(kFactorPage, "総取扱コンテナ数");
inline const InputField FatigueFrequencyFactor = NotNegative(kFactorPage, "変動荷重の頻度の影響を考慮する係数");
inline const InputField StressIncreaseLimit = NotNegative(kFactorPage, "鉄筋応力度増加量の制限値");

// ---- 上部工 -----------------------------------------------------------------
// Edge beams and haunches may be absent: 0.
inline const InputField DimC = NotNegative(kShapePage, "上部工形状（法線平行方向）c");
inline const InputField DimD = NotNegative(kShapePage, "上部工形状（法線平行方向）d");
inline const InputField DimE = NotNegative(kShapePage, "上部工形状（法線平行方向）e");
inline const InputField DimF = NotNegative(kShapePage, "上部工形状（法線平行方向）f");
inline const InputField DimI = NotNegative(kShapePage, "上部工形状（法線直角方向）i");
inline const InputField DimJ = NotNegative(kShapePage, "上部工形状（法線直角方向）j");
inline const InputField DimK = NotNegative(kShapePage, "上部工形状（法線直角方向）k");
inline const InputField DimL = NotNegative(kShapePage, "上部工形状（法線直角方向）l");
inline const InputField DimA = NotNegative(kShapePage, "上部工形状（法線平行方向）a");
inline const InputField DimB = NotNegative(kShapePage, "上部工形状（法線平行方向）b");
inline const InputField DimG = NotNegative(kShapePage, "上部工形状（法線直角方向）g");
inline const InputField DimH = NotNegative(kShapePage, "上部工形状（法線直角方向）h");
inline const InputField SlabUnitWeight = Positive(kShapePage, "床版自重");
inline const InputField PavementThickness = NotNegative(kShapePage, "舗装厚");
inline const InputField PavementUnitWeight = NotNegative(kShapePage, "舗装自重");
inline const InputField ConnectingSlabThickness = NotNegative(kShapePage, "連接版厚さ");
inline const InputField ConnectingSlabUnitWeight = NotNegative(kShapePage, "連接版自重");
inline const InputField ConnectingSlabPavementThickness = NotNegative(kShapePage, "連接版舗装厚");
inline const InputField ConnectingSlabPavementUnitWeight = NotNegative(kShapePage, "連接版の舗装自重");
inline const InputField ConnectingSlabGradient = AnyValue(kShapePage, "連接版勾配");
inline const InputField SlabWeightPosition = NotNegative(kShapePage, "床版自重の位置");
inline const InputField SlabWeightLoad = NotNegative(kShapePage, "床版自重");
inline const InputField BarCount = NotNegative(kSlabBeamPage, "主鉄筋の本数");

inline const InputField SlabCover = Positive(kSlabBeamPage, "有効かぶり");
inline const InputField SlabBarPitch = Positive(kSlabBeamPage, "配筋ピッチ");
inline const InputField BeamCover = Positive(kSlabBeamPage, "梁の有効かぶり");
inline const InputField CoverReduction = NotNegative(kSlabBeamPage, "有効かぶりの低減厚");
// 0 where no shear bar is chosen.
inline const InputField ShearBarSpacing = NotNegative(kSlabBeamPage, "せん断補強筋の間隔");
inline const InputField ShearBarSets = NotNegative(kSlabBeamPage, "せん断補強筋の組数");
inline const InputField ShearBarAngle = Within(kSlabBeamPage, "せん断補強筋の角度", 0.0, 180.0);
inline const InputField SlabBeamFactor = NotNegative(kSlabBeamPage, "梁の考慮");
inline const InputField SlabCorrectionFactor = NotNegative(kSlabBeamPage, "補正係数η");

// ---- 杭寸法, 土質条件 --------------------------------------------------------
inline const InputField PileLength = Positive(kPilePage, "杭長");
inline const InputField InclinationAngle = Inclination(kPilePage, "傾斜角");
inline const InputField PileDiameter = Positive(kPilePage, "杭径");
inline const InputField WallThicknessUpper = Positive(kPilePage, "杭厚さ１");
// Used only below a joint.
inline const InputField WallThicknessLower = NotNegative(kPilePage, "杭厚さ２");
// 0: the pile has no joint.
inline const InputField SectionChangePosition = NotNegative(kPilePage, "断面変化位置");
inline const InputField EmbedmentLength = NotNegative(kPilePage, "埋込長");
inline const InputField JointStressReduction = Within(kPilePage, "継手位置許容応力度低減率", 0.0, 100.0);

// An empty 層上限 ends the layers of the pile: the rows below it are no layers.
inline const InputField LayerTopElevation =
    EmptyMeans(AnyValue(kSoilPage, "層上限の標高"), "the layers of the pile end above this row");
inline const InputField Cohesion = NotNegative(kSoilPage, "粘着力Co");
inline const InputField CohesionGradient = AnyValue(kSoilPage, "粘着勾配K");
inline const InputField CohesionBaseElevation = AnyValue(kSoilPage, "粘着力基準高");
// 1 to 5 as the grid offers them; 6 (Kh from N drawn from the clay's qu)
// comes with files and is carried.
inline const InputField KhMethod = Within(kSoilPage, "Kh値の計算方法", 1.0, 6.0);
inline const InputField NValue = NotNegative(kSoilPage, "N値");
// Used only by its method (Kh by 1, E0 by 5), where it must be above 0.
inline const InputField SubgradeReaction = NotNegative(kSoilPage, "地盤反力係数 Kh");
inline const InputField DeformationModulus = NotNegative(kSoilPage, "変形係数 E0");

// ---- 他外力 ------------------------------------------------------------------
inline const InputField CaseSurcharge = NotNegative(kLoadPage, "上載荷重");
inline const InputField MomentHeight = AnyValue(kLoadPage, "作用高さ");
inline const InputField CraneHorizontalLoad = AnyValue(kLoadPage, "クレーン水平荷重");
inline const InputField BerthingForce = NotNegative(kLoadPage, "接岸力");
inline const InputField TractionForce = NotNegative(kLoadPage, "牽引力");
inline const InputField WindLoad = NotNegative(kLoadPage, "風荷重");
inline const InputField SeaWaterUnitWeight = NotNegative(kLoadPage, "γw");
inline const InputField WaveHeight = NotNegative(kLoadPage, "入射波高");
inline const InputField InfluenceSurchargeNormal = NotNegative(kLoadPage, "上載荷重　常時");
inline const InputField InfluenceSurchargeSeismic = NotNegative(kLoadPage, "上載荷重　地震時");
inline const InputField UpliftCoefficient = NotNegative("［他外力－揚圧力係数kの設定］", "係数 k");
inline const InputField PileCount = NotNegative(kPileRowPage, "杭本数");

// ---- 移動荷重データ ----------------------------------------------------------
inline const InputField VehicleWidth = Positive(kVehicleWindow, "全幅");
inline const InputField VehicleLength = Positive(kVehicleWindow, "全長");
inline const InputField RatedLoad = NotNegative(kVehicleWindow, "定格荷重");
// An empty position ends the contact patches or the points of a load line.
inline const InputField PatchPosition =
    EmptyMeans(AnyValue(kVehicleWindow, "作用位置"), "the patches or points of the vehicle end above this row");
inline const InputField PatchWidth = Positive(kVehicleWindow, "作用幅");
inline const InputField PatchLoad = NotNegative(kVehicleWindow, "作用荷重");

// A force on a pile head, either sign.
inline const InputField PileHeadForce = AnyValue(kLoadPage, "杭頭荷重");

}  // namespace fields

}  // namespace dravik::kelvane

#pragma once
// The beam records of the report: the beam design conditions and piles of
// rc_shgn.csv, the member forces by load case of bzhdata.csv, and the beam
// check results of hbz_data.csv or the DATA beam check file.
//
// Side s: 0 upper, 1 lower. Position p: 0 support sections, 1 span sections.
// The check values are kept in positional tables at the indexes the chapters
// print them from; the quantities the chapters name have named indexes
// (MemberValue, CaseValue) so that a reader and a chapter cannot disagree.

#include <array>
#include <vector>

#include "mirolet/slab_records.h"

namespace dravik::mirolet {

// rc_shgn.csv of the largest pier (pier_limits.h): the members of the beam
// line; per corrosion item of a perpendicular row its zones; per pile its
// one or two sections, its segments (the row count) and the segments in
// the soil (the layer count, at most all of them).
inline constexpr int kMaxSegments = kBeamLineMembers;
inline constexpr int kMaxItemRows = kInputCorrosionZones;
inline constexpr int kMaxPilePoints = 2;
inline constexpr int kMaxLayers = kPileSegments;
// The beam check results: the levels of the stress spectrum.
inline constexpr int kMaxFatigueRows = kBeamSpectrumLevels;

struct ShgnHeader {
  double BeamWidth = 0.0, BeamDepth = 0.0;
  std::array<double, 2> SmallBeamWidth{};
  double SmallBeamDepth = 0.0, SmallBeamHaunch = 0.0, BeamHaunch = 0.0;
  // The reported beam line's index and the last line's index (from 0), as
  // the builder writes them.
  std::array<int, 2> BeamFormCode{};
  std::array<double, 2> AltSmallBeamWidth{}, AltSmallBeamDepth{};
  double SlabLayerThickness = 0.0, ConcreteUnitWeight = 0.0, PavementThickness = 0.0, PavementUnitWeight = 0.0;
  int VariantFlag = 0;
  double BeamSelfWeight = 0.0;
  std::array<double, 2> SmallBeamLoad{};
  double SlabDeadLoad = 0.0, SurchargeNormal = 0.0, SurchargeSeismic = 0.0;
  int SegmentCount = 0;
  std::array<double, 2> SlabSpan{};
  std::array<double, kMaxSegments> SegmentLength{};
  Table2<double, 2, 2> SideValues{};
  double SuperstructureE = 0.0, SuperstructureA = 0.0, SuperstructureI = 0.0;
  int ExponentE = 0, ExponentA = 0, ExponentI = 0;
};

struct ShgnMember {
  int LayerCount = 0;
  Table2<double, 7, kMaxLayers> Layers{};  // [column][layer]
  std::array<double, 2> PlanPosition{};
};

// Named indexes of BeamMemberResult::MemberValues (add s for side s).
enum MemberValue : int {
  kMemberConcreteStress = 192,  // σc, allowable stress
  kMemberSteelStress = 194,     // σs
  kMemberShearStressTau = 196,  // τ
  kMemberShearBarRequired = 198,
  kMemberDesignMoment = 202,
  kMemberDesignShear = 204,
  kMemberSvcMoment = 628,
  kMemberSvcShearForce = 630,
  kMemberSteelRequired = 810,
  kMemberBendCapacity = 812,
  kMemberBendCheckRatio = 814,
  kMemberConcreteShearCapacity = 816,
  kMemberShearBarCapacity = 818,  // Vsd, the stirrups' share alone
  kMemberShearCapacity = 820,
  kMemberShearCheckRatio = 822,
  kMemberWebCrushingCapacity = 824,
  kMemberWebCheckRatio = 826,
  kMemberSteelStressIncrease = 828,
  kMemberCrackWidth = 830,
  kMemberSvcShearCapacity = 832,
  kMemberShearBarStress = 834,
  kMemberChlorideApplies = 837,  // lower side only, no s
  kMemberChlorideRatio = 845,    // lower side only, no s
  kMemberFatigueSteelRatio = 936,
  kMemberFatigueConcreteRatio = 938,
  kMemberFatigueShearRatio = 948,
  kMemberFatigueShearBarRatio = 980,
};

// Named indexes of BzhDataRecord::CaseValues (add 2c + s for case c, side s).
enum CaseValue : int {
  kCaseConcreteStress = 908,  // σc, allowable stress
  kCaseSteelStress = 920,     // σs
  kCaseShearStressTau = 932,  // τ
  kCaseShearBarRequired = 944,
  kCaseDesignMoment = 956,  // M, Md
  kCaseSteelRequired = 968,
  kCaseBendCapacity = 980,  // Mud
  kCaseBendCheckRatio = 992,
  kCaseDesignShear = 1004,  // S, Vd
  kCaseConcreteShearCapacity = 1016,
  kCaseShearCapacity = 1028,  // Vyd = Vcd + Vsd, the whole shear capacity
  kCaseShearCheckRatio = 1040,
  kCaseWebCrushingCapacity = 1052,
  kCaseWebCheckRatio = 1064,
  kCaseSvcMoment = 1076,
  kCaseSteelStressIncrease = 1088,  // σse
  kCaseCrackWidth = 1100,
  kCaseSvcShearForce = 1112,
  kCaseSvcShearCapacity = 1136,
  kCaseShearBarStress = 1148,
  kCaseChlorideApplies = 1161,  // lower side only, no c or s
  kCaseChlorideRatio = 1198,
  kCaseFatigueSteelRatio = 1339,  // add 2k + s for crane case k
  kCaseFatigueConcreteRatio = 1343,
  kCaseFatigueShearRatio = 1391,
  kCaseFatigueShearBarRatio = 1427,
};

inline constexpr int kFrameValueSlots = 62;     // indexes 2..61
inline constexpr int kMemberValueSlots = 982;   // indexes 1..981
inline constexpr int kCaseValueSlots = 1431;    // indexes 908..1430

struct BeamFrameResult {
  int FrameHasResults = 0;
  int FrameCode = 0;
  std::array<double, kFrameValueSlots> FrameValues{};
  int FrameFlag = 0;
};

struct BeamMemberResult {
  std::array<double, kMemberValueSlots> MemberValues{};
  std::array<int, 2> SectionInts{};
  Table2<int, 2, 3> BarInts{};
  std::array<int, 2> CaseCode{};
  std::array<int, 2> ShearCaseCode{};
  std::array<int, 8> StateCounts{};

  double Value(MemberValue index, int side = 0) const { return MemberValues[index + side]; }
};

struct BzhDataRecord {
  // bzhdata.csv: nine load cases c, sides s, points p.
  std::array<int, 9> CaseCount{};
  Table3<double, 3, 9, 2> EndForce1{}, EndForce2{};
  using ByPoint = Table3<double, 9, 2, 5>;
  ByPoint PointForce1{}, PointForce2{}, PointForce3{}, PointForce4{}, PointForce5{}, PointForce6{}, PointForce7{},
      PointForce8{};
  Table3<double, 3, 6, 2> CombForce1{}, CombForce2{};

  // hbz_data.csv: six check cases.
  std::array<int, 6> CasePresent{};
  std::array<double, kCaseValueSlots> CaseValues{};

  double Value(CaseValue index, int c = 0, int side = 0) const { return CaseValues[index + 2 * c + side]; }
};

}  // namespace dravik::mirolet

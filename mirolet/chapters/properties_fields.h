#pragma once
// The field numbers the templates of the chapter of constants, model lists
// and load lists share with the fills that write them.

namespace dravik::mirolet::properties {

// WDX_SGN01, the RC beam's constants: A, I and E.
inline constexpr int kBeamArea = 0;
inline constexpr int kBeamInertia = 1;
inline constexpr int kBeamModulus = 2;
// WDX_SGN02, the piles' Young's modulus Es: its mantissa and its power of ten.
inline constexpr int kPileModulus = 0;
inline constexpr int kPileModulusPower = 1;
// WDX_SGN03: the pile above its layers.
inline constexpr int kPileHead = 0;
// WDX_SGN04, a layer: its name and depths, L, D, t, A and I.
inline constexpr int kLayerName = 0;
inline constexpr int kLayerThickness = 1;
inline constexpr int kPileDiameter = 2;
inline constexpr int kWallThickness = 3;
inline constexpr int kPileArea = 4;
inline constexpr int kPileInertia = 5;

// WDX_SGN07, two nodes a row: node k's (0, 1) number kNodeStep · k further
// on than kNodeNumber, its x, y and z from kNodeCoordinate on.
inline constexpr int kNodeNumber = 0;
inline constexpr int kNodeCoordinate = 1;
inline constexpr int kNodeStep = 4;
// WDX_SGN11, a support: its node and its joint.
inline constexpr int kJointNode = 0;
inline constexpr int kJoint = 1;
// WDX_SGN14, a member: its number, nodes i and j, E, A and I.
inline constexpr int kMemberNumber = 1;
inline constexpr int kMemberNodeI = 2;
inline constexpr int kMemberNodeJ = 3;
inline constexpr int kMemberModulus = 4;
inline constexpr int kMemberArea = 5;
inline constexpr int kMemberInertia = 6;
// WDX_SGN17, a pile member's horizontal subgrade spring: its number, the Kh
// method, N, E0, Kh, in batter and out batter.
inline constexpr int kSpringMember = 1;
inline constexpr int kKhMethod = 10;
inline constexpr int kNValue = 2;
inline constexpr int kE0Value = 6;
inline constexpr int kKh = 3;
inline constexpr int kKhInBatter = 4;
inline constexpr int kKhOutBatter = 5;
// WDX_SGN20 and WDX_SGN21, a pile member's characteristic value β: its
// number and β (SGN21: the two values of a member whose β differs).
inline constexpr int kBetaMember = 0;
inline constexpr int kBeta = 1;
inline constexpr int kBetaSecond = 2;

// QNB_GLT02: a load table's title.
inline constexpr int kLoadTableTitle = 0;
// QNB_GLT03 and QNB_GLT06, the head of a load table: column j's upper text
// at kHeadUpper + j, its lower text at kHeadLower + j.
inline constexpr int kHeadUpper = 1;
inline constexpr int kHeadLower = 5;
// QNB_GLT04, a node's concentrated loads: the node, the vertical and the
// horizontal force and the moment (never filled).
inline constexpr int kLoadNode = 0;
inline constexpr int kVerticalLoad = 1;
inline constexpr int kHorizontalLoad = 2;
inline constexpr int kNodeMoment = 3;
// QNB_GLT07, a member's distributed load: the member, its kind and its
// values at ends i and j.
inline constexpr int kLoadMember = 0;
inline constexpr int kLoadKind = 1;
inline constexpr int kLoadAtI = 2;
inline constexpr int kLoadAtJ = 3;

}  // namespace dravik::mirolet::properties

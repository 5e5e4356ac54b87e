#pragma once
// One member of the frame (a BUZAI line with its load-index line, or a piece
// made by the model build): its ends, section and soil, the geometry derived
// from them, its distributed loads per load case, and its soil springs in the
// four stiffness states.

#include <array>
#include <optional>
#include <vector>

#include "torvane/frame/frame_load.h"
#include "torvane/frame/frame_node.h"
#include "torvane/frame/frame_section.h"
#include "torvane/frame/influence_records.h"
#include "torvane/frame/member_stiffness.h"
#include "torvane/frame/soil_layer.h"

namespace dravik::torvane {

// Correction of kH for a battered pile inclined by h degrees; nothing from
// 30 degrees on either side, where the correction is not defined.
std::optional<double> BatterPileFactor(double h);

// Per load case, 12 end values: end I 0 to 5, end J 6 to 11. One row for
// each solve of the member's model: 33 in the normal analysis (its 32 load
// cases and the ordinary situation's permanent load), 12 in the
// influence-line model, whose members would otherwise carry twenty rows of
// zeros each.
using CaseEndValues = std::vector<std::array<double, 12>>;

class CFrameMember {
 public:
  // `seismicCoefficient` is kh, placed in the seismic load cases of `mode`,
  // which also sets the load cases of the CaseEndValues; `checkDirection` 1
  // swaps the inertias of a member of kind 2.
  CFrameMember(CFrameNode* nodeI, CFrameNode* nodeJ, CFrameSection* section, CSoilLayer* soil,
               double seismicCoefficient, int kind, int int6, double inclination, int releaseI, int releaseJ,
               int mode, int checkDirection);

  // Copies value k of the load into MemberLoads[k][MemberLoadCount].
  void AddMemberLoad(const CFrameLoad& load);
  // Cohesion at the member's mid depth; an N value from it when none is given.
  void CalcSegmentCohesion(double cohesiveDivisor);
  // kH and β of the stiffness states.
  void CalcSegmentSprings(int checkDirection, double cohesiveDivisor);
  // True when the member's own plane (X-Y, or Y-Z when it runs along Z: the
  // plane of its axis and the vertical, in which a battered pile leans) is
  // the plane of the frame of the check direction: it then bends in the
  // frame plane in its v-θz plane, else in its w-θy plane.
  bool InFramePlane(int checkDirection) const { return (PlaneYZ != 0) == (checkDirection != 0); }
  // The angle of the member from the vertical in the Y-Z plane, degrees, in
  // the sense of AngleXY − 90 in the X-Y plane.
  double AngleInYZ() const;

  double SpringModulus = -1.0;
  // v-θz plane (the plane the member leans in) and w-θy plane, per state.
  std::array<double, kStiffnessStates> SpringByState{};
  std::array<double, kStiffnessStates> SpringByState2{};
  double AngleXY = 0;
  double Inclination = 0;
  double AngleYZ = 0;
  std::array<double, kStiffnessStates> BetaByState{-1.0, -1.0, -1.0, -1.0, -1.0};
  std::array<double, kStiffnessStates> BetaByState2{-1.0, -1.0, -1.0, -1.0, -1.0};
  CFrameSection* Section = nullptr;
  CSoilLayer* Soil = nullptr;
  CFrameNode* NodeI = nullptr;
  CFrameNode* NodeJ = nullptr;
  double LengthExact = 0;
  double Length = 0;  // rounded to mm
  double LengthXY = 0;
  double LengthYZ = 0;
  double E = 0;
  double A = 0;
  double I = 0;
  double IOther = 0;
  double GJ = 0;
  double Weight = 0;  // kN/m
  // Horizontal seismic coefficient applied to the own weight in each case.
  std::array<double, kSolvedCases> SeismicByCase{};
  int MemberLoadCount = 0;
  // [value k][load case]: axial, transverse and lateral intensity at ends I, J.
  std::array<std::array<double, kSolvedCases>, 6> MemberLoads{};
  double DirectionA = 0;
  double DirectionB = 0;
  double PlaneYZ = 0;
  double PlaneXY = 0;
  double PileSin = 0;
  double PileCos = 0;
  CaseEndValues GlobalEquivalentLoads{};
  CaseEndValues LocalEquivalentLoads{};
  CaseEndValues SectionForces{};
  CaseEndValues EndForces{};
  CaseEndValues LocalEndDisplacements{};
  std::array<double, 12> DofNumbers{};
  double NValue = -1.0;
  double CohesionTop = 0;
  double CohesionRate = 0;
  double Cohesion = 0;
  double UnconfinedStrength = 0;
  double Beta = 0;  // characteristic value of the member's pile, 1/m
  int SoilInt7 = 0;
  int PileIndex = -1;  // position in the document's pile list, −1 for none
  double InfluenceCode = 0;
  int MemberInt6 = 0;
  int MemberKind = 0;  // 1 beam member, 0 pile segment
  int ReleaseI = 0;    // not 0: the bending moment is released at end I
  int ReleaseJ = 0;
  double InclinationAngle = 0;  // degrees

  // Member loads of each load case (equivalent loads): the seismic weight
  // (kN/m), the seismic load terms at ends I and J (axial, transverse v,
  // lateral w) and the uniform seismic-weight terms (axial, v, w).
  std::array<double, kSolvedCases> SeismicWeight{};
  std::array<std::array<double, 6>, kSolvedCases> SeismicLoadTerms{};
  std::array<std::array<double, 3>, kSolvedCases> SeismicWeightTerms{};

  // StiffnessSet: global stiffness per state (ResultMatrix). EndForceSet:
  // k_s T per state (LocalMatrix).
  MemberStiffnessSet StiffnessSet;
  MemberEndForceSet EndForceSet;

 private:
  void ComputeAngles();
};

}  // namespace dravik::torvane

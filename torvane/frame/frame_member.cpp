#include "torvane/frame/frame_member.h"

#include <cmath>

#include "common/batch_helpers.h"
#include "torvane/frame/load_case_states.h"

namespace dravik::torvane {

namespace {

const double kPi = std::acos(-1.0);

}  // namespace

std::optional<double> BatterPileFactor(double h) {
  if (h > -30 && h <= -20) return 0.71 - 0.051 * h;
  if (h > -20 && h <= -10) return 0.95 - 0.039 * h;
  if (h > -10 && h < 0) return 1 - 0.034 * h;
  if (h == 0) return 1.0;
  if (h > 0 && h < 10) return 1 - 0.026 * h;
  if (h >= 10 && h < 20) return 0.98 - 0.024 * h;
  if (h >= 20 && h < 30) return 0.84 - 0.017 * h;
  return std::nullopt;
}

CFrameMember::CFrameMember(CFrameNode* nodeI, CFrameNode* nodeJ, CFrameSection* section, CSoilLayer* soil,
                           double seismicCoefficient, int kind, int int6, double inclination, int releaseI,
                           int releaseJ, int mode, int checkDirection)
    : Section(section),
      Soil(soil),
      NodeI(nodeI),
      NodeJ(nodeJ),
      SoilInt7(soil->SoilInt7),
      MemberInt6(int6),
      MemberKind(kind),
      ReleaseI(releaseI),
      ReleaseJ(releaseJ),
      InclinationAngle(inclination) {
  const std::size_t cases = mode == 0 ? kSolvedCases : kInfluenceCases;
  for (CaseEndValues* values :
       {&GlobalEquivalentLoads, &LocalEquivalentLoads, &SectionForces, &EndForces, &LocalEndDisplacements}) {
    values->assign(cases, {});
  }

  // The seismic load cases differ between the normal analysis and the
  // influence-line model.
  if (mode == 0) {
    for (int h : {1, 5, 20, 22}) SeismicByCase[h] = seismicCoefficient;
    for (int h : {2, 6, 21, 23}) SeismicByCase[h] = -seismicCoefficient;
  } else {
    SeismicByCase[8] = seismicCoefficient;
    SeismicByCase[9] = -seismicCoefficient;
  }

  // One member may stand for the several equal piles of a row.
  const double bundle = section->BundleCount != 0 ? section->BundleCount : 1;
  E = section->YoungsModulus;
  A = section->Area * bundle;
  I = section->Inertia * bundle;
  IOther = section->InertiaOther * bundle;

  if (soil->NValue > 0) {
    NValue = soil->NValue;
  } else if (soil->DeformationModulus > 0) {
    NValue = soil->DeformationModulus * 0.00035714285714285714;  // E0 = 2800 N
  }
  if (soil->CohesionTop > 0) CohesionTop = soil->CohesionTop;
  if (soil->CohesionRate > 0) CohesionRate = soil->CohesionRate;

  const double dX = nodeJ->X - nodeI->X;
  const double dY = nodeJ->Y - nodeI->Y;
  const double dZ = nodeJ->Z - nodeI->Z;
  LengthExact = std::sqrt(dY * dY + dZ * dZ + dX * dX);
  LengthXY = std::sqrt(dY * dY + dX * dX);
  LengthYZ = std::sqrt(dY * dY + dZ * dZ);

  if (checkDirection == 1 && MemberKind == 2) {
    I = section->InertiaOther;
    IOther = section->Inertia;
  }

  Weight = section->WeightPerLength;
  GJ = section->TorsionalRigidity;

  if (dZ == 0) {
    DirectionA = dX / LengthXY;
    DirectionB = -dY / LengthXY;
    PlaneYZ = 0;
    PlaneXY = 1;
  } else {
    DirectionA = dZ / LengthYZ;
    DirectionB = -dY / LengthYZ;
    PlaneYZ = 1;
    PlaneXY = 0;
  }

  const double radians = InclinationAngle * kPi / 180.0;
  PileSin = std::sin(-radians);
  PileCos = -std::cos(radians);

  Length = batch::RoundTo(LengthExact, 3);
  ComputeAngles();
}

void CFrameMember::ComputeAngles() {
  const double dX = NodeJ->X - NodeI->X;
  const double dY = NodeJ->Y - NodeI->Y;
  AngleXY = std::acos(dX / LengthXY) * 180.0 / kPi;
  AngleYZ = std::acos(dY / LengthYZ) * 180.0 / kPi;
  Inclination = AngleXY - 90.0;
}

void CFrameMember::AddMemberLoad(const CFrameLoad& load) {
  if (MemberLoadCount >= kMaxLoadCases) return;
  for (int k = 0; k < 6; ++k) MemberLoads[k][MemberLoadCount] = load.Values[k];
  ++MemberLoadCount;
}

void CFrameMember::CalcSegmentCohesion(double cohesiveDivisor) {
  const double depth = (std::fabs(NodeJ->Y) + std::fabs(NodeI->Y)) / 2.0;
  const double c = (depth + Soil->CohesionDepthOffset) * CohesionRate + CohesionTop;
  Cohesion = c;
  UnconfinedStrength = 2.0 * c;
  if (!(NValue > 0)) NValue = batch::RoundTo(2.0 * c * cohesiveDivisor * 0.001, 3);
}

void CFrameMember::CalcSegmentSprings(int checkDirection, double cohesiveDivisor) {
  if (Soil->CohesionTop > 0) CalcSegmentCohesion(cohesiveDivisor);
  const double D = Section->OuterDiameter - 2.0 * Section->CorrosionAllowance;
  Soil->CalcLayerSpringModulus(D, I, E, NValue, Beta);
  SpringModulus = Soil->SpringModulus;
  ComputeAngles();

  // β = (D kH / 4 E I)^(1/4) with the section's own values (one pile).
  const double stiffness = 4.0 * Section->YoungsModulus * Section->Inertia;
  auto beta = [&](double spring) { return std::pow(Section->OuterDiameter * spring / stiffness, 0.25); };
  // The batter correction belongs to the plane the pile leans in, its v-θz
  // plane. Leaning in the frame plane, the pile is pushed by the horizontal
  // loads of the frame towards its batter or away from it: the states of
  // the → sense (SenseOfState) count the angle one way, those of ← the
  // other, and a pier and its mirror image (angle and load both turned)
  // meet the same correction. The loads without a horizontal sense (the
  // neutral state) take kH as for a vertical pile, so that they too give a
  // pier and its mirror image alike. The seismic states take the second
  // modulus. Leaning
  // across the frame plane, the pile meets no load of the frame in its lean
  // plane: every state takes its angle in that plane as it stands.
  const bool inFramePlane = InFramePlane(checkDirection);
  const double leanAcross = PlaneYZ != 0 ? AngleInYZ() : AngleXY - 90.0;
  // The w-θy plane is square to the lean: a member in the Y-Z plane leans in
  // none of it; one in the X-Y plane by AngleYZ, 0 for a pile rising from
  // its tip.
  const double square = PlaneYZ != 0 ? 0.0 : AngleYZ;
  for (int state = 0; state < kStiffnessStates; ++state) {
    const StateSense of = SenseOfState(state);
    const double kH = of.Modulus == SoilModulus::Seismic ? Soil->SpringModulus2 : Soil->SpringModulus;
    double h = leanAcross;
    if (inFramePlane) {
      h = of.Sense == LoadSense::None      ? 0.0
          : of.Sense == LoadSense::Forward ? InclinationAngle
                                           : -InclinationAngle;
    }
    if (auto f = BatterPileFactor(h)) SpringByState[state] = (h == 0) ? kH : kH * *f;
    BetaByState[state] = beta(SpringByState[state]);
    if (auto f = BatterPileFactor(square)) SpringByState2[state] = (square == 0) ? kH : kH * *f;
    BetaByState2[state] = beta(SpringByState2[state]);
  }
}

double CFrameMember::AngleInYZ() const {
  // As AngleXY − 90 in the X-Y plane: positive when the member's start (a
  // pile's tip) lies at the larger Z.
  const double dZ = NodeJ->Z - NodeI->Z;
  return std::acos(dZ / LengthYZ) * 180.0 / kPi - 90.0;
}

}  // namespace dravik::torvane

#pragma once
// The section checks of the studied beam and the choice of its main bars.
// For each side the candidate arrangements (ascending steel area) are tried
// in order and the first that passes every check is kept; when none passes
// the last one stays. Limit-state design checks the ultimate limit state
// (bending, shear, web crushing), the serviceability limit state (crack
// width, stirrup stress, chloride ion penetration of the lower side) and,
// after both sides are chosen, the fatigue limit state; allowable-stress
// design checks the concrete, bar and shear stresses.
//
// Side s takes the design forces at position 1 − s: the lower side the
// largest, the upper side the smallest value. Every check returns the sum of
// its situations' (fatigue cases') failure codes, 0 when all pass. A value
// equal to its limit passes; a ratio or checked value that is not a number
// fails. A side without candidates fails with kNoBarCandidateCode in every
// situation, and no candidate is looked up.

#include "common/batch_helpers.h"
#include "common/bending_capacity_range.h"
#include "platform/result.h"
#include "torvane/checks/beam_check_results.h"
#include "torvane/checks/design_data.h"

namespace dravik::torvane {

// Index of the structure factor of load situation j (常時, 地震時, 常時,
// 地震時, 牽引時, 接岸時); 4 is the serviceability, 5 the fatigue factor.
int SituationStructureFactor(int j);
bool SeismicSituation(int j);

// Limit-state design. CheckServiceability reads the section values and β
// that CheckUltimate stored for the same side and candidate. A candidate
// beyond the range of the bending capacity formula fails CheckUltimate with
// kBendingOutOfRangeCode; when no candidate passes, the largest one within
// the range stays chosen (LastCandidateInBendingRange), not the last.
int CheckUltimate(const CDesignData& design, CLimitCheckResults& r, int side, int candidate);
int CheckServiceability(const CDesignData& design, CLimitCheckResults& r, int side, int candidate);
int CheckFatigue(const CDesignData& design, CLimitCheckResults& r, int side, int chosen0, int chosen1);
// The choice of both sides, the fatigue cycles N and the fatigue checks.
void SelectLimitStateBars(const CDesignData& design, CLimitCheckResults& r);
// f'cd, fyd and Es of the ultimate limit state.
section::BendingStrengths BeamBendingStrengths(const CDesignData& design);
// The last candidate of the side whose steel ratio R8(As / (b·d)) the
// capacity formula holds for; 0 when not even the first is.
int LastCandidateInBendingRange(const CDesignData& design, int side);

// Allowable-stress design.
int CheckAllowableStress(const CDesignData& design, CAllowableCheckResults& r, int side, int candidate);
void SelectAllowableBars(const CDesignData& design, CAllowableCheckResults& r);

namespace beam_checks_detail {
// The chosen sides of a selection: the reason when one has no candidate.
Status BothSidesChosen(const std::array<int, 2>& chosen);
// Value of a check exceeds its limit: greater, or not a number.
inline bool Exceeds(double value, double limit) { return !(value <= limit); }
// Section values of candidate c of side s: layer bars, largest and smallest
// non-zero bar, smallest non-zero spacing (99999 where none).
struct CandidateBars {
  std::array<double, 3> Bar{};
  double MaxBar = 0;
  double MinBar = 99999;
  double MinSpacing = 99999;
  double Area = 0;
};
CandidateBars CandidateOf(const CDesignData& design, int side, int candidate);
bool HasCandidate(const CDesignData& design, int side, int candidate);
double EffectiveDepth(const CDesignData& design, int side);
double CompressionDepth(const CDesignData& design, int side);

// Shear fatigue of the concrete. The concrete's share left for the variable
// shear is Vcdf − Vpd; where the permanent shear takes all of it (or more)
// the concrete has no fatigue capacity: every state's life is 0, Vrcd is 0
// and the ratio is kNoCapacityRatio, never a division by zero.
inline constexpr double kNoCapacityRatio = batch::kRatioWithoutCapacity;
bool ConcreteShareExhausted(double vcdf, double vpd);
// 10^(11·(1 − v / (Vcdf − Vpd))), the life of a state of variable shear v.
double ConcreteShearLife(double v, double vcdf, double vpd);
// The summed lives as log10 takes them: a sum below 0.0001 (lives rounded
// or underflowed to 0, a variable shear far beyond the share) counts as 1,
// so that the capacity is the share itself, not an infinite one.
double GuardedLifeSum(double lifeSum);
// Vrcd = R3(Vcdf·(1 − log10(ΣN)/11)·(1 − Vpd/Vcdf)) with the guarded sum.
double ReducedConcreteShear(double vcdf, double vpd, double lifeSum);
// R3(load / capacity); kNoCapacityRatio against a capacity of 0.
double FatigueCapacityRatio(double load, double capacity);

// γi·Cd / Clim of the chloride check. A limit of 0 allows no chloride at the
// bars: no chloride gives 0 and any chloride kNoCapacityRatio (N.G.), in
// place of 0/0 and of an infinite ratio; the concentration is kept as
// computed. The slab checks apply the same rule.
double ChlorideRatio(double structureFactor, double concentration, double limit);

// The chloride at the bars of the lower side over the service life: the
// design diffusion coefficient Dd (cm²/year) and the concentration Cd
// (kg/m³), each rounded as the check file prints them.
struct BeamChlorideAtBar {
  double Diffusion = 0;
  double Concentration = 0;
};
BeamChlorideAtBar BeamChloride(const CDesignData& design, double cover, double crackWidth, double allowableWidth,
                               double crackStrain);
}  // namespace beam_checks_detail

}  // namespace dravik::torvane

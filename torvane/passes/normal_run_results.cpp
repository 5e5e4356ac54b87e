/*
 * Turns the section forces of the divided beam members into design moments and shears, then has
 * the bars chosen for them. Data goes from the slot results of each member group to the extremes
 * over the groups in the design's force block, from there to the load parts at those positions,
 * and on to factored combinations and values per situation. The steps talk to each other only
 * through the groups' Slots and the Forces block, so they must run in the order
 * CollectNormalResults gives them. An extreme is carried as a value with group, segment and
 * distance, and a group of −1 means that there is no position to evaluate.
 */
#include "torvane/passes/normal_run_results.h"

#include <cmath>
#include <memory>

#include "torvane/checks/beam_section_checks.h"

namespace dravik::torvane {

// For slots 0 to 8 the case numbers of parts 1 to 4 run from 11 to 30 without overlap: 11 to 19
// for part 1, 20 to 23 for part 2, 24 to 29 for part 3 and 30 for part 4. Slot 5, for example, has
// case 16 for part 1, 22 for part 2 and 26 for part 3. Callers must test for −1 before using the
// number as an index.
int SlotPartCase(int slot, int part) {
  switch (part) {
    case 0:  // permanent load, on the springs of the slot's sense
      if (slot == 0) return kOrdinaryPermanentCase;
      return (slot == 2 || slot == 4 || slot == 6 || slot == 7) ? 10 : 9;
    case 1:
      return 11 + slot;
    case 2:  // seismic horizontal forces
      if (slot == 1 || slot == 2) return 19 + slot;
      if (slot == 5 || slot == 6) return 17 + slot;
      return -1;
    case 3:  // crane loads, traction or berthing force
      return slot >= 3 ? 21 + slot : -1;
    case 4:  // uplift
      return slot == 0 ? 30 : -1;
    default:
      return -1;
  }
}

// Gives a row even where SlotPartCase gives −1; such a part stays 0 in CollectCheckPointForces, so
// its factor does not change the sum.
int SlotPartFactorRow(int slot, int part) {
  const bool seismic = slot == 1 || slot == 2 || slot == 5 || slot == 6;
  switch (part) {
    case 0:
      return 0;  // 自重
    case 1:
      return seismic ? 2 : 1;  // 地震時 積載 or 常時 積載
    case 2:
      return 3;  // 地震力
    case 3:
      if (seismic) return 5;  // 地震時 クレーン
      return slot >= 7 ? 6 : 4;  // 接岸力・牽引力 or 常時 クレーン
    default:
      return 7;  // 揚圧力
  }
}

void CalcGroupMaxMoment(CFrameAnalysisDoc& doc, CFramePile& group) {
  GroupSlotResults& out = group.Slots;
  // Cleared before the test for members, so a group without pieces ends with zeros and not with
  // the values of an earlier run.
  out = GroupSlotResults{};
  const auto& members = group.ModelSegments;
  if (members.empty()) return;
  const int last = static_cast<int>(members.size()) - 1;
  for (int c = 0; c < kSituationSlots; ++c) {
    // The span moment at the point of zero shear of the first member in which
    // the shear changes sign or vanishes.
    for (int j = 0; j <= last; ++j) {
      CFrameMember& m = *members[j];
      // Equal signs at both ends mean no change of sign within the piece. With 10 at the near end
      // and −6 at the far end the product is −60 and the piece is searched.
      if (m.EndForces[c][1] * m.EndForces[c][7] > 0) continue;
      double lower = 0;
      double upper = m.Length;
      // r keeps the sign of the far end throughout the halving. With r = −6 and a shear of 2 at
      // the middle, r · −v is 12, so the zero lies in the far half: lower moves up and r becomes
      // −2.
      double r = m.EndForces[c][7];
      double x = 0;
      // Twenty halvings narrow the interval to about a millionth of the member length, which
      // bounds the work when the shear never falls below the tolerance.
      for (int round = 0; round < 20; ++round) {
        x = (lower + upper) / 2;
        doc.SectionForcesAt(m, x, c);
        const double v = m.SectionForces[c][1];
        if (std::fabs(v) < 0.000001) break;
        if (r * -v > 0) {
          r = -v;
          lower = x;
        } else {
          upper = x;
        }
      }
      // SectionForces still holds the values of the last x evaluated, so moment and position
      // belong together. If no piece qualifies, the entry keeps the 0 of the reset.
      out.SlotMoments[c][0] = m.SectionForces[c][5];
      out.SlotMomentX[c][0] = x;
      out.SlotMomentSegment[c][0] = j;
      break;
    }
    const CFrameMember& first = *members.front();
    const CFrameMember& end = *members.back();
    out.SlotMoments[c][1] = first.EndForces[c][5];
    out.SlotMomentX[c][1] = 0;
    out.SlotMomentSegment[c][1] = 0;
    out.SlotMoments[c][2] = end.EndForces[c][11];
    out.SlotMomentX[c][2] = end.LengthExact;
    out.SlotMomentSegment[c][2] = last;
    out.SlotShears[c][0] = first.EndForces[c][1];
    // A distance of 0 marks the near end. CollectCheckPointForces relies on it to tell which end
    // force to read again.
    out.SlotShearX[c][0] = 0;
    out.SlotShearSegment[c][0] = 0;
    out.SlotShears[c][1] = end.EndForces[c][7];
    out.SlotShearX[c][1] = end.LengthExact;
    out.SlotShearSegment[c][1] = last;
  }
}

void FindGroupMaxMoments(CFrameAnalysisDoc& doc) {
  for (auto& pile : doc.Piles) {
    if (pile->UsesCharacteristicValue == 0) CalcGroupMaxMoment(doc, *pile);
  }
}

namespace {

// Running largest (k = 0) and smallest (k = 1) of one slot: only a strictly
// greater (smaller) value than the one held replaces it, starting from 0, so
// the first of equal values wins. A position stays −1 while no value of its
// sign has been met.
struct Extremes {
  std::array<double, 2> value{};
  std::array<double, 2> x{};
  std::array<int, 2> group{-1, -1};
  std::array<int, 2> segment{};

  // Offering 12, −5 and 12 again leaves the first 12 as largest and −5 as smallest. A value of 0
  // never takes a place.
  void Offer(double v, double at, int g, int seg) {
    if (v > value[0]) Take(0, v, at, g, seg);
    if (v < value[1]) Take(1, v, at, g, seg);
  }
  void Take(int k, double v, double at, int g, int seg) {
    value[k] = v;
    x[k] = at;
    group[k] = g;
    segment[k] = seg;
  }
};

}  // namespace

void CollectGroupExtremes(CFrameAnalysisDoc& doc) {
  DesignForceBlock& f = doc.Design->Forces;
  for (int s = 0; s < kSituationSlots; ++s) {
    // Positions start afresh in every slot: an extreme that stays 0 has no
    // position, rather than the one of another slot.
    Extremes moment;
    Extremes shear;
    for (int g = 0; g < static_cast<int>(doc.Piles.size()); ++g) {
      const CFramePile& pile = *doc.Piles[g];
      if (pile.UsesCharacteristicValue != 0 || pile.ModelSegments.empty()) continue;
      const GroupSlotResults& r = pile.Slots;
      // The span moment is offered before the two end moments and the groups come in ascending
      // order, which settles who wins between equal values.
      for (int i = 0; i < 3; ++i) moment.Offer(r.SlotMoments[s][i], r.SlotMomentX[s][i], g, r.SlotMomentSegment[s][i]);
      for (int i = 0; i < 2; ++i) shear.Offer(r.SlotShears[s][i], r.SlotShearX[s][i], g, r.SlotShearSegment[s][i]);
    }
    for (int k = 0; k < 2; ++k) {
      f.ExtremeMoment[s][k] = moment.value[k];
      f.ExtremeMomentX[s][k] = moment.x[k];
      f.ExtremeMomentGroup[s][k] = moment.group[k];
      f.ExtremeMomentSegment[s][k] = moment.segment[k];
      f.ExtremeShear[s][k] = shear.value[k];
      f.ExtremeShearX[s][k] = shear.x[k];
      f.ExtremeShearGroup[s][k] = shear.group[k];
      f.ExtremeShearSegment[s][k] = shear.segment[k];
    }
  }
}

namespace {

double PartSum(const CDesignData& design, int slot, const std::array<double, kSlotParts>& parts,
               const std::array<double, kSlotParts>& factors) {
  double sum = 0;
  for (int b = 0; b < 4; ++b) sum += factors[b] * parts[b];
  // Part 4 is a unit effect scaled by the slot's load value: a part of 10 with factor 1 and load
  // value 2 adds 20.
  return sum + factors[4] * parts[4] * design.LoadValues[slot];
}

}  // namespace

SlotCombination UltimateCombination(const CDesignData& design, int slot,
                                    const std::array<double, kSlotParts>& parts) {
  SlotCombination best;
  for (int i = 0; i < 32; ++i) {
    SlotCombination c;
    for (int b = 0; b < kSlotParts; ++b) {
      // Bit b of i picks the column for part b: i = 5 is binary 00101, so parts 0 and 2 take
      // column 1 and the others column 0.
      c.Factors[b] = design.LoadFactor[SlotPartFactorRow(slot, b)][(i >> b) & 1];
    }
    c.Value = PartSum(design, slot, parts, c.Factors);
    // The first choice is taken unconditionally so that the factors are filled even when every sum
    // is 0. The magnitude decides but the signed value is kept.
    if (i == 0 || std::fabs(c.Value) > std::fabs(best.Value)) best = c;
  }
  return best;
}

SlotCombination ColumnCombination(const CDesignData& design, int slot,
                                  const std::array<double, kSlotParts>& parts, int column) {
  SlotCombination c;
  for (int b = 0; b < kSlotParts; ++b) c.Factors[b] = design.LoadFactor[SlotPartFactorRow(slot, b)][column];
  c.Value = PartSum(design, slot, parts, c.Factors);
  return c;
}

namespace {

// Situation g from the slot of the pair with the larger magnitude (the second
// on a tie).
void ReduceToSituations(const BySlotPosition<double>& slots, BySituation& out) {
  for (int k = 0; k < 2; ++k) {
    // Values of 80 and −95 give −95: the sign survives. The choice is made for each k by itself,
    // so the two entries of a situation may come from different slots.
    auto pick = [&](int a, int b) {
      return std::fabs(slots[a][k]) > std::fabs(slots[b][k]) ? slots[a][k] : slots[b][k];
    };
    out[0][k] = slots[0][k];
    out[1][k] = pick(1, 2);
    out[2][k] = pick(3, 4);
    out[3][k] = pick(5, 6);
    out[4][k] = slots[7][k];
    out[5][k] = slots[8][k];
  }
}

}  // namespace

void CollectCheckPointForces(CFrameAnalysisDoc& doc) {
  CDesignData& design = *doc.Design;
  DesignForceBlock& f = design.Forces;
  for (int s = 0; s < kSituationSlots; ++s) {
    for (int k = 0; k < 2; ++k) {
      f.MomentParts[s][k] = {};
      f.ShearParts[s][k] = {};
      // An extreme that stayed 0 has no position: its parts stay 0.
      if (const int g = f.ExtremeMomentGroup[s][k]; g >= 0) {
        // Not const, because SectionForcesAt writes its result into the member; the moment is read
        // straight after the call for case h.
        CFrameMember& m = *doc.Piles[g]->ModelSegments[f.ExtremeMomentSegment[s][k]];
        for (int p = 0; p < kSlotParts; ++p) {
          const int h = SlotPartCase(s, p);
          if (h < 0) continue;
          doc.SectionForcesAt(m, f.ExtremeMomentX[s][k], h);
          f.MomentParts[s][k][p] = m.SectionForces[h][5];
        }
      }
      if (const int g = f.ExtremeShearGroup[s][k]; g >= 0) {
        const CFrameMember& m = *doc.Piles[g]->ModelSegments[f.ExtremeShearSegment[s][k]];
        // Shears were taken at member ends only, so the stored end forces serve here without a new
        // evaluation: component 7 at the far end, 1 at the near end.
        const int component = f.ExtremeShearX[s][k] != 0 ? 7 : 1;
        for (int p = 0; p < kSlotParts; ++p) {
          const int h = SlotPartCase(s, p);
          if (h >= 0) f.ShearParts[s][k][p] = m.EndForces[h][component];
        }
      }

      // Moment and shear are combined separately, so their governing factors may differ. An
      // extreme without position has parts of 0 and gives 0 in all combinations.
      const SlotCombination um = UltimateCombination(design, s, f.MomentParts[s][k]);
      const SlotCombination uv = UltimateCombination(design, s, f.ShearParts[s][k]);
      f.SlotUltimateM[s][k] = um.Value;
      f.UltimateFactorsM[s][k] = um.Factors;
      f.SlotUltimateV[s][k] = uv.Value;
      f.UltimateFactorsV[s][k] = uv.Factors;
      const SlotCombination sm = ColumnCombination(design, s, f.MomentParts[s][k], 2);
      const SlotCombination sv = ColumnCombination(design, s, f.ShearParts[s][k], 2);
      f.SlotServiceM[s][k] = sm.Value;
      f.ServiceFactorsM[s][k] = sm.Factors;
      f.SlotServiceV[s][k] = sv.Value;
      f.ServiceFactorsV[s][k] = sv.Factors;
      const SlotCombination fm = ColumnCombination(design, s, f.MomentParts[s][k], 3);
      const SlotCombination fv = ColumnCombination(design, s, f.ShearParts[s][k], 3);
      f.SlotFatigueM[s][k] = fm.Value;
      f.FatigueFactorsM[s][k] = fm.Factors;
      f.SlotFatigueV[s][k] = fv.Value;
      f.FatigueFactorsV[s][k] = fv.Factors;
    }
  }
  // Done after the slot loop because a situation may compare two slots, and both must have their
  // combinations by then.
  ReduceToSituations(f.SlotUltimateM, f.DesignUltimateM);
  ReduceToSituations(f.SlotUltimateV, f.DesignUltimateV);
  ReduceToSituations(f.SlotServiceM, f.DesignServiceM);
  ReduceToSituations(f.SlotServiceV, f.DesignServiceV);
  ReduceToSituations(f.SlotFatigueM, f.DesignFatigueM);
  ReduceToSituations(f.SlotFatigueV, f.DesignFatigueV);
}

Status CheckBeamLimitStates(CFrameAnalysisDoc& doc) {
  doc.LimitResults = std::make_unique<CLimitCheckResults>();
  doc.LimitResults->Computed = 1;
  SelectLimitStateBars(*doc.Design, *doc.LimitResults);
  return beam_checks_detail::BothSidesChosen(doc.LimitResults->Chosen);
}

Status CheckBeamAllowable(CFrameAnalysisDoc& doc) {
  doc.AllowableResults = std::make_unique<CAllowableCheckResults>();
  doc.AllowableResults->Computed = 1;
  SelectAllowableBars(*doc.Design, *doc.AllowableResults);
  return beam_checks_detail::BothSidesChosen(doc.AllowableResults->Chosen);
}

// Each step reads what the one before stored, and the checks come last because they start from the
// finished design forces.
Status CollectNormalResults(CFrameAnalysisDoc& doc) {
  FindGroupMaxMoments(doc);
  CollectGroupExtremes(doc);
  CollectCheckPointForces(doc);
  if (doc.Design->LimitStateDesign != 0) return CheckBeamLimitStates(doc);
  return CheckBeamAllowable(doc);
}

Status CFrameAnalysisDoc::WriteNormalRunResults() { return CollectNormalResults(*this); }

}  // namespace dravik::torvane

/*
 * Walks the report's records field by field and hands each value, with a dotted and indexed name,
 * to one checker that remembers the first value found not finite. FirstNotFinite drives the walk:
 * it creates the checker, visits the conditions, then the slab panels, the beam, frame and
 * moving-load records, and last the model and its case forces. The checker is shared by the whole
 * walk, so the order of the visits decides which name is returned when several values are bad. The
 * fields are listed by hand through a macro, and a field takes part only once it is listed.
 */
#pragma once
// A visitor over every real of the report's records, for the tests that
// check that what the readers hold is finite: it names the first field that
// is not.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "mirolet/report_readers.h"

namespace dravik::mirolet::testing {

// Overload resolution picks the action by the field's type: reals are tested, whole numbers and
// texts are let through, arrays and vectors are taken apart element by element. A field of a
// struct type matches no overload and does not compile, so the callers below spell out the fields
// of such parts themselves.
class FiniteCheck {
 public:
  // NaN and both infinities are refused; zero, negative and very large finite values pass. Once a
  // name is stored the later ones are ignored: with NaN in SpanX of panels 0 and 1, the name kept
  // is "SlabPanels[0].SpanX".
  void operator()(const std::string& name, double v) {
    if (!bad_ && !std::isfinite(v)) bad_ = name;
  }
  // Lets whole-number fields and containers of them stand in the same field lists as the reals. An
  // int is always finite, so there is nothing to test.
  void operator()(const std::string&, int) {}
  // Texts are accepted for the same reason: a record's field can be listed without regard to its
  // type.
  void operator()(const std::string&, const std::string&) {}
  template <class T, std::size_t N>
  void operator()(const std::string& name, const std::array<T, N>& values) {
    // The call goes back through the overloads, so nested containers unwind one level at a time
    // and each level adds its index: the element [1][2] of a field F is reported as "F[1][2]".
    // Indices count from 0.
    for (std::size_t k = 0; k < N; ++k) (*this)(name + "[" + std::to_string(k) + "]", values[k]);
  }
  template <class T>
  void operator()(const std::string& name, const std::vector<T>& values) {
    // An empty vector makes no call at all and therefore counts as finite.
    for (std::size_t k = 0; k < values.size(); ++k) (*this)(name + "[" + std::to_string(k) + "]", values[k]);
  }
  // Empty as long as no bad value has been met. The reference points into the checker and must not
  // outlive it.
  const std::optional<std::string>& bad() const { return bad_; }

 private:
  std::optional<std::string> bad_;
};

// Needs a checker named v and a string named prefix in scope where it is used, which is why each
// block below declares its own prefix. The field's name is turned into text, so with the prefix
// "SlabPanels[2]." the field SpanX is reported as "SlabPanels[2].SpanX". The record is pasted in
// without parentheses: a name or an indexed expression works, but a dereference such as *p would
// bind wrongly and has to go through a reference first.
#define DRAVIK_VISIT(record, field) v(prefix + #field, record.field)

// A real added to ReportConditions is tested only after it is added to this list; leaving it out
// gives no compile error.
inline void Visit(FiniteCheck& v, const std::string& prefix, const ReportConditions& c) {
  DRAVIK_VISIT(c, CheckHeadA); DRAVIK_VISIT(c, CheckHeadB); DRAVIK_VISIT(c, StructureFactor);
  DRAVIK_VISIT(c, MemberFactor); DRAVIK_VISIT(c, GridCoordX); DRAVIK_VISIT(c, GridCoordY);
  DRAVIK_VISIT(c, ChlorideHeadValue); DRAVIK_VISIT(c, ShearCrackParams); DRAVIK_VISIT(c, ChlorideValues);
  DRAVIK_VISIT(c, ChlorideValue5); DRAVIK_VISIT(c, PlanExtentX); DRAVIK_VISIT(c, PlanExtentY);
  DRAVIK_VISIT(c, SelfWeightLayer); DRAVIK_VISIT(c, UnitWeightSlab); DRAVIK_VISIT(c, UnitWeightLayer);
  DRAVIK_VISIT(c, UpliftValues); DRAVIK_VISIT(c, AllowableConcreteStress); DRAVIK_VISIT(c, AllowableSteelStress);
  DRAVIK_VISIT(c, AllowableShearStress); DRAVIK_VISIT(c, BeamAllowableShearStress); DRAVIK_VISIT(c, DesignStrength);
  DRAVIK_VISIT(c, StrengthLineValue); DRAVIK_VISIT(c, SlabThickness); DRAVIK_VISIT(c, EndSlabThickness);
  DRAVIK_VISIT(c, GridCount1); DRAVIK_VISIT(c, GridCount2); DRAVIK_VISIT(c, FrameGeometry);
  DRAVIK_VISIT(c, SpecValue); DRAVIK_VISIT(c, ShgnReals); DRAVIK_VISIT(c, BeamWidth); DRAVIK_VISIT(c, BeamSection);
  DRAVIK_VISIT(c, ShearBar);
}

// The caller puts the panel's index into the prefix, since the record alone does not tell which
// panel it is. As with the conditions, a new field has to be listed here by hand.
inline void Visit(FiniteCheck& v, const std::string& prefix, const SlabPanelRecord& p) {
  DRAVIK_VISIT(p, SpanX); DRAVIK_VISIT(p, SpanY); DRAVIK_VISIT(p, SpanRatio); DRAVIK_VISIT(p, PanelValue);
  DRAVIK_VISIT(p, PunchingOffset); DRAVIK_VISIT(p, VehicleWheelLoad); DRAVIK_VISIT(p, VehicleEquivalentLoad);
  DRAVIK_VISIT(p, VehicleLaneWidth); DRAVIK_VISIT(p, UniformLoads); DRAVIK_VISIT(p, CoefX); DRAVIK_VISIT(p, CoefY);
  DRAVIK_VISIT(p, CoefMx); DRAVIK_VISIT(p, CoefMy); DRAVIK_VISIT(p, CoefQ); DRAVIK_VISIT(p, ExtraCoefA);
  DRAVIK_VISIT(p, ExtraCoefB); DRAVIK_VISIT(p, VehicleMx); DRAVIK_VISIT(p, VehicleMy); DRAVIK_VISIT(p, VehicleSx);
  DRAVIK_VISIT(p, VehicleSy); DRAVIK_VISIT(p, VehicleU); DRAVIK_VISIT(p, VehicleV); DRAVIK_VISIT(p, VehicleP);
  DRAVIK_VISIT(p, GoverningLoad); DRAVIK_VISIT(p, ExtraPairA); DRAVIK_VISIT(p, ExtraPairB);
  DRAVIK_VISIT(p, ExtraPair); DRAVIK_VISIT(p, CaseMx); DRAVIK_VISIT(p, CaseMy); DRAVIK_VISIT(p, CaseSx);
  DRAVIK_VISIT(p, CaseSy); DRAVIK_VISIT(p, CombMx); DRAVIK_VISIT(p, CombMy); DRAVIK_VISIT(p, CombSx);
  DRAVIK_VISIT(p, CombSy); DRAVIK_VISIT(p, CombFactors); DRAVIK_VISIT(p, CombFactorsKept); DRAVIK_VISIT(p, SvcMx);
  DRAVIK_VISIT(p, SvcMy); DRAVIK_VISIT(p, SvcSx); DRAVIK_VISIT(p, SvcSy); DRAVIK_VISIT(p, SvcFactors);
  DRAVIK_VISIT(p, FatMx); DRAVIK_VISIT(p, FatMy); DRAVIK_VISIT(p, FatSx); DRAVIK_VISIT(p, FatSy);
  DRAVIK_VISIT(p, FatFactors); DRAVIK_VISIT(p, BendDepth); DRAVIK_VISIT(p, BendMoment);
  DRAVIK_VISIT(p, BendSteelRequired); DRAVIK_VISIT(p, BendBarDia1); DRAVIK_VISIT(p, BendBarDia2);
  DRAVIK_VISIT(p, BendBarPitch); DRAVIK_VISIT(p, BendSteel); DRAVIK_VISIT(p, BendSteelRatio);
  DRAVIK_VISIT(p, NeutralAxisRatio); DRAVIK_VISIT(p, LeverArmRatio); DRAVIK_VISIT(p, ConcreteStress);
  DRAVIK_VISIT(p, SteelStress); DRAVIK_VISIT(p, ShearForceS); DRAVIK_VISIT(p, ShearStressTau);
  DRAVIK_VISIT(p, BendCapacity); DRAVIK_VISIT(p, BendCheckRatio); DRAVIK_VISIT(p, PunchBetaD);
  DRAVIK_VISIT(p, PunchBetaP); DRAVIK_VISIT(p, PunchBetaR); DRAVIK_VISIT(p, PunchDepth);
  DRAVIK_VISIT(p, PunchSteelRatio); DRAVIK_VISIT(p, PunchValueA); DRAVIK_VISIT(p, PunchValueB);
  DRAVIK_VISIT(p, PunchWheelLoad); DRAVIK_VISIT(p, PunchShear); DRAVIK_VISIT(p, PunchLoadPerimeter);
  DRAVIK_VISIT(p, PunchSectionPerimeter); DRAVIK_VISIT(p, PunchCapacity); DRAVIK_VISIT(p, SvcDepth);
  DRAVIK_VISIT(p, CrackMoment); DRAVIK_VISIT(p, CrackBarDia1); DRAVIK_VISIT(p, CrackBarDia2);
  DRAVIK_VISIT(p, CrackBarPitch); DRAVIK_VISIT(p, CrackSteel); DRAVIK_VISIT(p, CrackSteelRatio);
  DRAVIK_VISIT(p, CrackNeutralAxisRatio); DRAVIK_VISIT(p, CrackSteelStress); DRAVIK_VISIT(p, CrackWidth);
  DRAVIK_VISIT(p, CrackWidthLimit); DRAVIK_VISIT(p, ShearBetaD); DRAVIK_VISIT(p, ShearBetaP);
  DRAVIK_VISIT(p, ShearBetaN); DRAVIK_VISIT(p, ShearDepth); DRAVIK_VISIT(p, ShearSteelRatio);
  DRAVIK_VISIT(p, ShearSteel); DRAVIK_VISIT(p, ShearForce); DRAVIK_VISIT(p, ShearCapacity);
  DRAVIK_VISIT(p, ShearRatio); DRAVIK_VISIT(p, ShearFileValue); DRAVIK_VISIT(p, ShearExtra);
  DRAVIK_VISIT(p, ChlorideCover); DRAVIK_VISIT(p, ChlorideCrackRatio); DRAVIK_VISIT(p, ChlorideDiffusion);
  DRAVIK_VISIT(p, ChlorideConcentration); DRAVIK_VISIT(p, ChlorideRatio); DRAVIK_VISIT(p, FatigueExtraA);
  DRAVIK_VISIT(p, FatigueExtraB); DRAVIK_VISIT(p, FatigueBarDia1); DRAVIK_VISIT(p, FatigueBarDia2);
  DRAVIK_VISIT(p, FatigueBarPitch); DRAVIK_VISIT(p, FatigueSteel); DRAVIK_VISIT(p, FatigueExtraC);
  DRAVIK_VISIT(p, FatigueMoment); DRAVIK_VISIT(p, FatigueSteelStress); DRAVIK_VISIT(p, FatigueConcreteStress);
  DRAVIK_VISIT(p, FatigueLifeSteel); DRAVIK_VISIT(p, FatigueLifeConcrete); DRAVIK_VISIT(p, FatigueB);
  DRAVIK_VISIT(p, FatigueCycles); DRAVIK_VISIT(p, FatigueSteelStressRange);
  DRAVIK_VISIT(p, FatigueConcreteStressRange); DRAVIK_VISIT(p, FatigueSteelCycles);
  DRAVIK_VISIT(p, FatigueConcreteCycles); DRAVIK_VISIT(p, FatigueSteelStrength); DRAVIK_VISIT(p, FatigueSteelRatio);
  DRAVIK_VISIT(p, FatigueConcreteStrength); DRAVIK_VISIT(p, FatigueConcreteRatio);
  DRAVIK_VISIT(p, FatiguePunchCapacity); DRAVIK_VISIT(p, FatiguePermanentShear);
  DRAVIK_VISIT(p, FatiguePunchStrength); DRAVIK_VISIT(p, FatiguePunchRatio);
}

// The first real of the records that is not finite, by its name; nothing
// when all are.
inline std::optional<std::string> FirstNotFinite(const ReportRecords& r) {
  // One checker for all records; a fresh one for each part would lose the name found earlier.
  FiniteCheck v;
  Visit(v, "Conditions.", r.Conditions);
  for (std::size_t k = 0; k < r.SlabPanels.size(); ++k)
    Visit(v, "SlabPanels[" + std::to_string(k) + "].", r.SlabPanels[k]);
  for (std::size_t k = 0; k < r.SgpExtras.size(); ++k) {
    const std::string prefix = "SgpExtras[" + std::to_string(k) + "].";
    const SgpExtraRecord& e = r.SgpExtras[k];
    DRAVIK_VISIT(e, Value1); DRAVIK_VISIT(e, Value2); DRAVIK_VISIT(e, Points);
  }
  {
    // The braces keep this prefix and the header's short name out of the blocks that follow, which
    // declare their own.
    const std::string prefix = "ShgnHead.";
    const ShgnHeader& h = r.ShgnHead;
    DRAVIK_VISIT(h, BeamWidth); DRAVIK_VISIT(h, BeamDepth); DRAVIK_VISIT(h, SmallBeamWidth);
    DRAVIK_VISIT(h, SmallBeamDepth); DRAVIK_VISIT(h, SmallBeamHaunch); DRAVIK_VISIT(h, BeamHaunch);
    DRAVIK_VISIT(h, AltSmallBeamWidth); DRAVIK_VISIT(h, AltSmallBeamDepth); DRAVIK_VISIT(h, SlabLayerThickness);
    DRAVIK_VISIT(h, ConcreteUnitWeight); DRAVIK_VISIT(h, PavementThickness); DRAVIK_VISIT(h, PavementUnitWeight);
    DRAVIK_VISIT(h, BeamSelfWeight); DRAVIK_VISIT(h, SmallBeamLoad); DRAVIK_VISIT(h, SlabDeadLoad);
    DRAVIK_VISIT(h, SurchargeNormal); DRAVIK_VISIT(h, SurchargeSeismic); DRAVIK_VISIT(h, SlabSpan);
    DRAVIK_VISIT(h, SegmentLength); DRAVIK_VISIT(h, SideValues); DRAVIK_VISIT(h, SuperstructureE);
    DRAVIK_VISIT(h, SuperstructureA); DRAVIK_VISIT(h, SuperstructureI);
  }
  for (std::size_t k = 0; k < r.ShgnMembers.size(); ++k) {
    const std::string prefix = "ShgnMembers[" + std::to_string(k) + "].";
    DRAVIK_VISIT(r.ShgnMembers[k], Layers); DRAVIK_VISIT(r.ShgnMembers[k], PlanPosition);
  }
  // This record may be absent, and then it is skipped and counts as finite. The reference taken
  // inside is what lets the macro reach its fields.
  if (r.BzhData) {
    const std::string prefix = "BzhData.";
    const BzhDataRecord& b = *r.BzhData;
    DRAVIK_VISIT(b, EndForce1); DRAVIK_VISIT(b, EndForce2); DRAVIK_VISIT(b, PointForce1); DRAVIK_VISIT(b, PointForce2);
    DRAVIK_VISIT(b, PointForce3); DRAVIK_VISIT(b, PointForce4); DRAVIK_VISIT(b, PointForce5);
    DRAVIK_VISIT(b, PointForce6); DRAVIK_VISIT(b, PointForce7); DRAVIK_VISIT(b, PointForce8);
    DRAVIK_VISIT(b, CombForce1); DRAVIK_VISIT(b, CombForce2); DRAVIK_VISIT(b, CaseValues);
  }
  if (r.ReportedFrame) v("ReportedFrame.FrameValues", r.ReportedFrame->FrameValues);
  for (std::size_t f = 0; f < r.FrameResults.size(); ++f) {
    const std::string frame = "FrameResults[" + std::to_string(f) + "]";
    v(frame + ".FrameValues", r.FrameResults[f].FrameValues);
    // The members are looked up with the same f as the frame, so both positions must hold an entry
    // for every frame in FrameResults. The name is built from the frame: member 3 of frame 1 at
    // position 0 gives "FrameResults[1] position 0 member 3.MemberValues".
    for (int p = 0; p < 2; ++p)
      for (std::size_t m = 0; m < r.FrameMembersByPosition[p][f].size(); ++m)
        v(frame + " position " + std::to_string(p) + " member " + std::to_string(m) + ".MemberValues",
          r.FrameMembersByPosition[p][f][m].MemberValues);
  }
  for (int f = 0; f < 2; ++f)
    for (std::size_t k = 0; k < r.InfluenceTables[f].size(); ++k) {
      const std::string prefix = "InfluenceTables[" + std::to_string(f) + "][" + std::to_string(k) + "].";
      const InfluenceTable& t = r.InfluenceTables[f][k];
      DRAVIK_VISIT(t, MomentPosition); DRAVIK_VISIT(t, MomentValue); DRAVIK_VISIT(t, ShearPosition);
      DRAVIK_VISIT(t, ShearValue);
    }
  for (std::size_t k = 0; k < r.EffectRecords.size(); ++k) {
    const std::string prefix = "EffectRecords[" + std::to_string(k) + "].";
    const MovingLoadEffectRecord& e = r.EffectRecords[k];
    DRAVIK_VISIT(e, AxleLength); DRAVIK_VISIT(e, MomentGroupValues); DRAVIK_VISIT(e, ShearGroupValues);
    // The axles are structs, which the checker cannot take apart, so their two value fields are
    // passed one by one. The loop expects at least four axles in the record.
    for (int a = 0; a < 4; ++a) {
      v(prefix + "Axles[" + std::to_string(a) + "].FirstValues", e.Axles[a].FirstValues);
      v(prefix + "Axles[" + std::to_string(a) + "].SecondValues", e.Axles[a].SecondValues);
    }
    // Walks both values of d and s, and for each pair the moment groups and then the shear groups,
    // through pointers so that one loop body serves both without copying them.
    for (int d = 0; d < 2; ++d)
      for (int s = 0; s < 2; ++s)
        for (const auto* groups : {&e.MomentGroups[d][s], &e.ShearGroups[d][s]})
          for (const LoadGroup& group : *groups)
            for (const LoadPositionRecord& place : group) {
              // The name carries the effect record's index but not d, s, the group or the place: a
              // hit reads "EffectRecords[4].placement.Position", and the place itself must be
              // looked up in that record.
              v(prefix + "placement.Position", place.Position);
              v(prefix + "placement.FirstValues", place.FirstValues);
              v(prefix + "placement.SecondValues", place.SecondValues);
              v(prefix + "placement.ThirdValues", place.ThirdValues);
            }
  }
  // Without a model both its nodes and its members are skipped; the case forces below are visited
  // all the same.
  if (r.Model) {
    for (std::size_t k = 0; k < r.Model->Nodes.size(); ++k) {
      const std::string prefix = "Model.Nodes[" + std::to_string(k) + "].";
      const DatalistNode& n = r.Model->Nodes[k];
      DRAVIK_VISIT(n, Coordinate); DRAVIK_VISIT(n, HorizontalLoad); DRAVIK_VISIT(n, VerticalLoad);
    }
    for (std::size_t k = 0; k < r.Model->Members.size(); ++k) {
      const std::string prefix = "Model.Members[" + std::to_string(k) + "].";
      const DatalistMember& m = r.Model->Members[k];
      DRAVIK_VISIT(m, ElasticModulus); DRAVIK_VISIT(m, Area); DRAVIK_VISIT(m, Inertia); DRAVIK_VISIT(m, NValue);
      DRAVIK_VISIT(m, SpringKh); DRAVIK_VISIT(m, SpringIn); DRAVIK_VISIT(m, SpringOut); DRAVIK_VISIT(m, Beta);
      DRAVIK_VISIT(m, AxialLoad); DRAVIK_VISIT(m, E0Value); DRAVIK_VISIT(m, LoadI); DRAVIK_VISIT(m, LoadJ);
      DRAVIK_VISIT(m, LoadFactor); DRAVIK_VISIT(m, HorizontalLoadI); DRAVIK_VISIT(m, HorizontalLoadJ);
    }
  }
  // Visits every case slot up to kMaxModelCases; a slot without force records adds nothing.
  for (int c = 0; c < kMaxModelCases; ++c)
    for (std::size_t k = 0; k < r.CaseForces[c].size(); ++k) {
      const std::string prefix = "CaseForces[" + std::to_string(c) + "][" + std::to_string(k) + "].";
      const JbkForceRecord& f = r.CaseForces[c][k];
      DRAVIK_VISIT(f, Position); DRAVIK_VISIT(f, Displacement); DRAVIK_VISIT(f, Moment); DRAVIK_VISIT(f, Shear);
    }
  // Returned by value, as the checker ends with this function. Records whose lists are empty also
  // give nothing here, so the result does not show that anything was read.
  return v.bad();
}

#undef DRAVIK_VISIT

}  // namespace dravik::mirolet::testing

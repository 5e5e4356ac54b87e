#pragma once
// Loads along a member and the forces inside it. The distributed loads, the
// own weight and the seismic inertia of both become work-equivalent nodal
// loads (through the cubic shape functions, corrected for end releases); after
// the solution the section forces at any point follow from the end
// displacements, the equivalent loads and the loads before the point.
//
// Sign convention of the section forces (components 0, 1 and 5 of
// SectionForces; 0, 1, 5 at end I and 6, 7, 11 at end J of EndForces): with
// F the end forces acting on the member in local axes, the axial and shear
// forces are −F at end I and +F at end J, the moment F at end I and −F at
// end J. The moment is positive where the member sags under a load in +v (for
// a beam along +X, v points down, as the vertical loads do); a cantilever
// fixed at I with P in +v at J has shear +P and moment −P L at I. EndForces
// also hold the w shear (2, 8), the twist (3, 9) and the moment about local
// y (4, 10) in the same convention: a pile bends in its w-θy plane in the
// parallel check direction, whose frame lies in the Y-Z plane.

#include "torvane/frame/frame_member.h"
#include "torvane/frame/load_case_states.h"

namespace dravik::torvane {

// The run-wide values the member loads depend on.
struct MemberLoadSettings {
  int Mode = 0;  // 0 the normal analysis (32 cases); otherwise the influence-line model (12)
  int SelfWeightFactor = 0;
  int CheckDirection = 0;
};

// Factors of the given distributed loads and of the own weight in load case h.
struct SpanFactors {
  double Given = 0;
  double OwnWeight = 0;
};
SpanFactors CaseSpanFactors(int mode, int h);

// A member in soil has no seismic weight and no transverse own weight.
bool InSoil(const CFrameMember& member);

// Turns the given X and Y components of load case h (values 0 to 3 of a beam
// member, kind 1) into axial and transverse components, for good.
void TurnLoadsToLocal(CFrameMember& member, int h);

// LocalEquivalentLoads and GlobalEquivalentLoads of cases 0 to 31 (mode 0) or
// 0 to 11 (influence-line model); needs the member's matrices.
void CalcEquivalentLoads(CFrameMember& member, const MemberLoadSettings& settings);
void CalcInfluenceEquivalentLoads(CFrameMember& member, const MemberLoadSettings& settings);

// SectionForces[h] at x (m from end I) from the displacements of case h held
// in the end nodes' FreeByCase entries; at x = 0 also LocalEndDisplacements[h].
void SectionForcesAt(CFrameMember& member, double x, int h, const MemberLoadSettings& settings);

// The nodes' InfluenceFree entries hold the displacements of one unit-load
// position: clears a unit load left on a supported node's vertical entry and,
// when `flag` is 0, appends the end moments and shear forces to the
// influence lists of the end nodes.
void RecordInfluenceEndForces(CFrameMember& member, int flag);

}  // namespace dravik::torvane

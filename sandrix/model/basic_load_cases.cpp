// Assembly of the 32 basic load cases from the situation loads of the beam
// line (see basic_load_cases.h for the meaning of every case).

#include "sandrix/model/basic_load_cases.h"

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {
namespace {

// σ × v for the − direction of a slot; a zero stays +0 so that no "-0.000"
// reaches the analysis input.
double Signed(double sigma, double v) { return v == 0.0 ? 0.0 : sigma * v; }

template <class Table>
void CopyEntry(Table& table, int from, int to) {
  for (auto& component : table) component[to] = component[from];
}

void CopyCodes(CBuilderNode& n, int from, int to) {
  n.BaseKind[to] = n.BaseKind[from];
  n.BaseCraneState[to] = n.BaseCraneState[from];
  n.BaseCraneFlag[to] = n.BaseCraneFlag[from];
}

// Rounds every case value to 3 decimals, zeros as +0.
void RoundCases(LoadTable<kBasicLoadCases>& cases) {
  for (auto& component : cases) {
    for (double& v : component) {
      v = batch::RoundTo(v, 3);
      if (v == 0.0) v = 0.0;
    }
  }
}

bool IsCraneKind(int k) { return k == 2 || k == 3 || k == 8 || k == 9; }

}  // namespace

void AssembleNodeCases(CBuilderNode& n, const SlotSeismicValues& seismic) {
  auto& base = n.BaseLoads;
  auto& cases = n.CaseLoads;

  // Slots 7 and 8: traction and berthing. Entries 4 and 5 are slots 3 and 4
  // from here on: their kind codes are taken over by the crane slots below.
  for (int k = 0; k < 2; ++k) {
    CopyEntry(base, 4 + k, 7 + k);
    n.BaseKind[7 + k] = n.BaseKind[4 + k];
    n.BaseKind[4 + k] = 0;
  }

  // Slots 5 and 6: crane with earthquake, the seismic force in both
  // directions. A crane at rest moves with the deck (kh × V, and the moment
  // of that force at its height); a working crane brings its own H and M,
  // reversed in the − direction.
  const double V3 = base[kV][3];
  const double H3 = base[kH][3];
  const double M3 = base[kM][3];
  for (int j = 5; j <= 6; ++j) {
    const double sigma = j == 5 ? 1.0 : -1.0;
    for (int comp = 1; comp < kLoadComponents; ++comp) base[comp][j] = base[comp][3];
    CopyCodes(n, 3, j);
    if (n.BaseCraneFlag[3] == 0) {
      base[kH][j] = sigma * seismic.kh * V3 + H3;
    } else if (n.BaseCraneState[3] == 0) {
      base[kH][j] = sigma * seismic.kh * V3 + H3;
      base[kM][j] = M3 + seismic.MomentFlag3 * base[kH][j] * seismic.ActionHeight3;
    } else {
      base[kH][j] = Signed(sigma, H3);
      base[kM][j] = Signed(sigma, M3);
    }
  }

  // Slots 3 and 4: crane, the − direction with H and M reversed.
  for (int j = 3; j <= 4; ++j) {
    CopyEntry(base, 2, j);
    CopyCodes(n, 2, j);
  }
  base[kH][4] = Signed(-1.0, base[kH][4]);
  base[kM][4] = Signed(-1.0, base[kM][4]);

  // Slots 1 and 2: ordinary with earthquake, with the moment of the
  // horizontal force at its height.
  CopyEntry(base, 1, 2);
  CopyCodes(n, 1, 2);
  for (int j = 1; j <= 2; ++j) {
    base[kM][j] += seismic.MomentFlag1 * base[kH][j] * seismic.ActionHeight1;
  }

  // Routing of each slot's load to the partial cases by its kind.
  for (int c = 0; c <= 8; ++c) {
    const int k = n.BaseKind[c];
    const int t = n.BaseCraneState[c];
    if (k == 0) {
      cases[kV][11 + c] = base[kV][c];
      if (c == 1 || c == 2) {
        cases[kH][19 + c] = base[kH][c];
        cases[kM][19 + c] = base[kM][c];
      }
    } else if (IsCraneKind(k)) {
      for (int comp = 1; comp <= 4; ++comp) cases[comp][21 + c] = base[comp][c];
      if (t != 0) {
        cases[kH][21 + c] = base[kH][c];
        cases[kM][21 + c] = base[kM][c];
      }
    } else if (k == 4 || k == 5) {
      cases[kH][21 + c] = base[kH][c];
      for (int comp = 1; comp < kLoadComponents; ++comp) cases[comp][11 + c] = base[comp][c];
    }
    if (k > 0 && (c == 5 || c == 6) && t == 0) {
      cases[kH][17 + c] = base[kH][c];
      cases[kM][17 + c] = base[kM][c];
    }
  }

  // The partial cases 11 to 19 without the permanent load of case 9.
  for (auto& component : cases) {
    for (int c = 11; c <= 19; ++c) component[c] -= component[9];
  }
  for (int comp = 0; comp < kLoadComponents; ++comp) {
    for (int c = 0; c <= 8; ++c) cases[comp][c] = base[comp][c];
  }
  RoundCases(cases);
}

void AssembleMemberCases(CBuilderMember& member, const std::array<int, 9>& slotUplift) {
  auto& cases = member.CaseLoads;
  // Each slot from its situation entry before that entry is overwritten.
  CopyEntry(cases, 4, 7);
  CopyEntry(cases, 5, 8);
  CopyEntry(cases, 3, 5);
  CopyEntry(cases, 3, 6);
  CopyEntry(cases, 2, 3);
  CopyEntry(cases, 2, 4);
  CopyEntry(cases, 1, 2);

  for (int c = 0; c <= 8; ++c) {
    for (auto& component : cases) component[11 + c] = component[c] - component[9];
    // The uplift of case 30 is negative: taking it off adds it back, so that
    // the partial case holds the uplift of the slot.
    if (slotUplift[c] != 0) {
      cases[kPair2Start][11 + c] -= cases[kPair2Start][30];
      cases[kPair2End][11 + c] -= cases[kPair2End][30];
    }
  }
  for (auto& component : cases) {
    component[20] = component[1];
    component[21] = component[2];
    component[22] = component[5];
    component[23] = component[6];
  }
  RoundCases(cases);
}

void CDataBuilderDoc::AssembleNodeLoadCases(int m, int end) {
  const CBuilderMember& member = *BeamMembers[m];
  CBuilderNode& node = end == 0 ? *member.NodeA : *member.NodeB;
  // The moment switch and height of situations 1 and 3 of the check direction.
  const int first = Control->CheckDirection == 0 ? 0 : 6;
  const CLoadCaseLoads& s1 = ExternalLoads->Cases[first + 1];
  const CLoadCaseLoads& s3 = ExternalLoads->Cases[first + 3];
  SlotSeismicValues seismic;
  seismic.kh = Control->SeismicCoefficient;
  seismic.MomentFlag1 = s1.MomentFlag;
  seismic.ActionHeight1 = s1.ActionHeight;
  seismic.MomentFlag3 = s3.MomentFlag;
  seismic.ActionHeight3 = s3.ActionHeight;
  AssembleNodeCases(node, seismic);
}

void CDataBuilderDoc::AssembleMemberLoadCases(int m) {
  AssembleMemberCases(*BeamMembers[m], ExternalLoads->SlotUpliftFlag);
}

}  // namespace dravik::sandrix

// Positions along the study lines: SortPositionLists, which completes and
// orders the concentrated loads of the ten load cases, and the loading width
// of a study line.

#include "sandrix/model/frame_positions.h"

#include <utility>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {

StudyLineWidth WalkStudyLine(const std::vector<double>& P, int n, int s) {
  StudyLineWidth w;
  if (n < 1 || static_cast<int>(P.size()) < n + 2) return w;
  int line = -1;
  for (int i = 1; i <= n; ++i) {
    bool pair = false;
    // Rows i − 1 and i (from 0) at the same position form one line.
    if (i != n && P[i] == P[i + 1]) {
      pair = true;
      w.PairMet = true;
      ++i;
    }
    ++line;
    if (line != s) continue;
    const double a = P[i];
    const double b = P[i + 1];
    const double c = P[i - 1];
    w.Found = true;
    if (!pair) {
      if (i == 1) {
        w.Tributary = (a + b) / 2.0;
        w.Neighbour = {a, b - a};
      } else if (i < n) {
        w.Tributary = (b - c) / 2.0;
        w.Neighbour = {a - c, b - a};
      } else {
        w.Tributary = b - (a + c) / 2.0;
        w.Neighbour = {a - c, b - a};
      }
    } else {
      const double d = P[i - 2];
      if (i == 2) {
        w.Tributary = (a + b) / 2.0;
        w.Neighbour = {a, b - a};
      } else if (i < n) {
        w.Tributary = (b - d) / 2.0;
        w.Neighbour = {c - d, b - c};
      } else {
        w.Tributary = b - (a + d) / 2.0;
        w.Neighbour = {a - d, b - a};
      }
    }
  }
  return w;
}

namespace {

// A force that acts at the start of the line (traction, berthing): the
// first load at position 0 carries it, or a load made for it in front.
void PlaceStartForce(CLoadCaseLoads& lc, double force, int kind) {
  for (ConcentratedLoadInput& load : lc.Loads) {
    if (load.X == 0.0) {
      load.H = force;
      load.LoadKind = kind;
      load.CraneState = 1;
      return;
    }
  }
  ConcentratedLoadInput load;
  load.H = force;
  load.LoadKind = kind;
  load.CraneState = 1;
  lc.Loads.insert(lc.Loads.begin(), load);
}

}  // namespace

Status CDataBuilderDoc::SortPositionLists() {
  CExternalLoads& e = *ExternalLoads;
  const int craneCases[4][2] = {{2, SituationCase[2]},
                                {3, SituationCase[3]},
                                {8, SituationCasePar[2]},
                                {9, SituationCasePar[3]}};
  for (const auto& [caseIndex, checked] : craneCases) {
    if (checked < 0) continue;
    for (ConcentratedLoadInput& load : e.Cases[caseIndex].Loads) {
      if (load.CraneFlag != 0) load.LoadKind = caseIndex;
    }
  }

  // Traction and berthing act at the start of the line, as working loads
  // (crane state 1) so that their horizontal force is applied.
  PlaceStartForce(e.Cases[4], e.Traction[0], 4);
  PlaceStartForce(e.Cases[5], e.Berthing, 5);

  // Ascending position. Each load is compared with every later one and
  // exchanged when it lies further out, so loads at equal positions may
  // change their order.
  for (CLoadCaseLoads& lc : e.Cases) {
    std::vector<ConcentratedLoadInput>& loads = lc.Loads;
    for (std::size_t i = 0; i + 1 < loads.size(); ++i) {
      for (std::size_t k = i + 1; k < loads.size(); ++k) {
        if (loads[i].X > loads[k].X) std::swap(loads[i], loads[k]);
      }
    }
  }

  // Vertical sums and, in the seismic cases, the seismic force of the
  // loads that bring no horizontal force of their own.
  const double kh = Control->SeismicCoefficient;
  auto sum = [&](int caseIndex) {
    if (caseIndex < 0) return;
    CLoadCaseLoads& lc = e.Cases[caseIndex];
    const bool seismic = caseIndex == 1 || caseIndex == 3 || caseIndex == 7 || caseIndex == 9;
    for (const ConcentratedLoadInput& load : lc.Loads) {
      lc.VerticalSum += load.V;
      if (seismic && load.H == 0.0) lc.SeismicSum += batch::RoundTo(load.V * kh, 3);
    }
  };
  if (Control->CheckDirection == 0) {
    for (int c : SituationCase) sum(c);
  } else {
    for (int c : SituationCasePar) sum(c);
  }
  return {};
}

}  // namespace dravik::sandrix

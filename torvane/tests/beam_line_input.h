#pragma once
// Writes the analysis input of a beam line on piles, as the analysis-data
// builder lays it out: vertical piles (a 15 m segment in a layer of N = 10
// under a 5 m free segment, fixed at the tip) whose heads are nodes of a
// straight beam line at elevation 0; the beam members break at every pile
// head into member groups. Used by the tests and the benchmark.

#include <string>
#include <vector>

namespace dravik::torvane::testing {

struct BeamLineLayout {
  int Mode = 1;            // 1 influence-line pass (12 load cases), 0 normal analysis (32)
  int CheckDirection = 0;  // 0 the line runs along X, 1 along Z
  std::vector<double> PileAt;        // pile positions along the line (m)
  // Inclination of every pile (degrees, the value the analysis input gives):
  // the tip lies tan(angle) × depth further along the line than the head.
  double PileAngle = 0;
  double Start = 0;                  // ends of the beam line; a cantilever
  double End = 0;                    // where it reaches past a pile
  std::vector<double> ExtraNodes;    // further beam nodes inside the spans
  // sandrix marks the first and the last beam member as end members, which
  // the influence-line pass does not divide; true marks them inner.
  bool EndMembersInner = false;
  struct NodeLoad {
    double At;
    int Case;
    double V;  // kN, downward positive
  };
  std::vector<NodeLoad> NodeLoads;
  // Horizontal node loads along the line, in the component of the line as
  // the analysis-data builder writes it (set B 1 when the line runs along Z).
  struct HorizontalLoad {
    double At;
    int Case;
    double H;  // kN
  };
  std::vector<HorizontalLoad> HorizontalLoads;
  struct BeamLoad {
    int Case;
    double Q;  // kN/m, downward positive, on every beam member
  };
  std::vector<BeamLoad> BeamLoads;
};

// The lines of WIN_QDM2.CAL, without line ends.
std::vector<std::string> BeamLineInput(const BeamLineLayout& layout);

// CAL_FLG of a test run.
std::vector<std::string> RunFlagLines();

}  // namespace dravik::torvane::testing

#pragma once
// One table of beam fatigue sides for the fatigue page and the results
// list, which judge them by the rule the results window follows: a side
// without a variable load (no Mrd, no pair of wheel loads) or without cycles
// had no check and shows no strength, ratio or verdict, whatever stress it
// carries; a side that was checked shows them, a ratio of 0 included.

#include "mirolet/beam_records.h"

namespace dravik::mirolet::testing {

struct FatigueSideCase {
  const char* what;
  double mrd, pe, pm;  // the variable load: Mrd (kN·m), wheel loads Pe, Pm (kN)
  double sigmaSrd;     // σsrd under it (N/mm²); σcrd is a tenth of it
  double cycles;       // Ns and Nc
  double fsrd;         // as the check stored it; fcrd is a tenth of it
  double ratio;        // both ratios
  bool checked;
  const char* ratioText;    // the ratio as printed: "%6.3f", more decimals above 1.0 where it prints alike
  const char* verdictText;  // the page's verdict
};

inline constexpr FatigueSideCase kFatigueSideCases[] = {
    {"no variable moment and no wheel loads", 0, 0, 0, 0, 0, 0, 0, false, "", ""},
    {"no cycles under a stress of 50", 120, 0.4, 1.0, 50, 0, 0, 0, false, "", ""},
    {"no cycles, no variable moment, a stress left", 0, 0, 0, 50, 0, 0, 0, false, "", ""},
    {"an ordinary checked side", 120, 0.4, 1.0, 50, 2.0e6, 150, 0.4, true, " 0.400", "O.K."},
    {"wheel loads alone, a ratio of 0", 0, 0.4, 1.0, 0, 1000, 150, 0, true, " 0.000", "O.K."},
    {"a checked side just beyond its limit", 120, 0.4, 1.0, 50, 2.0e6, 150, 1.0001, true, "1.0001", "N.G."},
};

// Side s of check point m as the case has it, steel and concrete alike.
inline void FillFatigueSide(BeamMemberResult& m, int s, const FatigueSideCase& c) {
  auto& v = m.MemberValues;
  v[864 + s] = c.mrd;
  v[856 + s] = c.pe;
  v[860 + s] = c.pm;
  v[884 + s] = c.sigmaSrd;
  v[878 + s] = c.sigmaSrd / 10.0;
  v[928 + s] = c.cycles;
  v[930 + s] = c.cycles;
  v[932 + s] = c.fsrd;
  v[934 + s] = c.fsrd / 10.0;
  v[kMemberFatigueSteelRatio + s] = c.ratio;
  v[kMemberFatigueConcreteRatio + s] = c.ratio;
}

}  // namespace dravik::mirolet::testing

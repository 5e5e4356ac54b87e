#include "kelvane/resultfiles/beam_check_layout0.h"

namespace dravik::kelvane {

namespace {

// A1 to A6 and L1 to L6.
template <class Io>
void HeadLines(Io& io, BeamCaseResults& r) {
  auto& on = r.CaseChecked;
  io.Line(on[0], on[1], on[2], on[3], on[4], on[5]);
  io.Line(r.MemberWidth, r.HeadCarried1[0], r.HeadCarried1[1]);
  io.Line(r.HeadCarried2[0], r.HeadCarried2[1], r.HeadCarried2[2], r.HeadCarried2[3],
          r.HeadCarried2[4]);
  io.Line(r.HeadCarried3[0], r.HeadCarried3[1], r.HeadCarried3[2], r.HeadCarried3[3]);
  for (int s = 0; s < 2; ++s) {
    auto& n = r.CaseBarCounts[s];
    BarLayerLine(io, n[0], n[1], n[2], n[3]);
  }
}

// One value of each case table named, for case c and side s.
template <class Io, class... Tables>
void CaseLine(Io& io, int c, int s, Tables&... tables) {
  io.Line(tables[c][s]...);
}

// One value of each fatigue table t named, for fatigue case a and side s.
template <class Io, class... T>
void FatigueLine(Io& io, BeamCaseResults& r, int a, int s, T... t) {
  io.Line(r.FatigueTables[t][a][s]...);
}

template <class Io>
void AllowableBody(Io& io, BeamCaseResults& r) {
  HeadLines(io, r);
  for (int s = 0; s < 2; ++s) {
    io.Line(r.CaseBarSize1[s], r.CaseBarSize2[s], r.CaseBarSize3[s]);
    io.Line(r.CaseEffectiveDepth[s], r.CaseSteelArea[s], r.CaseSteelRatio[s]);
    io.Line(r.CaseNeutralAxisRatio[s], r.CaseLeverArmRatio[s]);
  }
  // The area stands before the spacing.
  io.Line(r.CaseStirrupSize, r.CaseStirrupArea, r.CaseStirrupSpacing);
  for (int c = 0; c < 6; ++c) {
    for (int s = 0; s < 2; ++s) {
      CaseLine(io, c, s, r.CaseMoment, r.CaseBendingCarried, r.CaseConcreteStress,
               r.CaseSteelStress);
      CaseLine(io, c, s, r.CaseShear, r.CaseShearStress, r.CaseRequiredStirrupArea);
    }
  }
}

template <class Io>
void LimitBody(Io& io, BeamCaseResults& r, bool chlorideCheckOn) {
  HeadLines(io, r);
  for (int s = 0; s < 2; ++s) {
    io.Line(r.CaseBarSize1[s], r.CaseBarSize2[s], r.CaseBarSize3[s]);
    io.Line(r.CaseLimitBarValues[0][s], r.CaseLimitBarValues[1][s], r.CaseLimitBarValues[2][s]);
    io.Line(r.CaseEffectiveDepth[s], r.CaseSteelArea[s], r.CaseSteelRatio[s]);
    io.Line(r.CaseBetaD[s], r.CaseBetaP[s], r.CaseBetaN[s]);
    // The stirrup size stands once per side; the line after it is there only
    // for a beam with stirrups, decided on the size just read (written).
    io.Line(r.CaseStirrupSize);
    if (r.CaseStirrupSize != 0)
      io.Line(r.CaseStirrupCarried, r.CaseStirrupSpacing, r.CaseStirrupArea,
              r.CaseStirrupShear[s]);
    io.Line(r.CaseCrackK[s], r.CaseCrackJ[s], r.CaseCrackCarried[s], r.CaseCrackWidthLimit[s]);
    io.Line(r.CaseLimitCarried[0][s], r.CaseLimitCarried[1][s], r.CaseLimitCarried[2][s]);
  }
  io.Line(r.CaseTailCarried, r.CaseTailInt, r.CraneFatigueUsed[0], r.CraneFatigueUsed[1]);

  for (int c = 0; c < 6; ++c) {
    for (int s = 0; s < 2; ++s) {
      // The required area alone may hold no number (no root: RequiredAreaItem).
      RequiredAreaItem required{r.UltRequiredSteel[c][s]};
      io.Line(r.UltMoment[c][s], required, r.UltMomentCapacity[c][s], r.UltMomentRatio[c][s]);
      r.UltRequiredSteel[c][s] = required.value;
      CaseLine(io, c, s, r.UltShear, r.UltConcreteShear, r.UltShearCapacity, r.UltShearRatio);
      CaseLine(io, c, s, r.UltWebCrushing, r.UltWebRatio);
    }
  }
  for (int c = 0; c < 6; ++c) {
    for (int s = 0; s < 2; ++s) {
      CaseLine(io, c, s, r.SvcMoment, r.SvcSteelStressIncrease, r.SvcCrackWidth);
      CaseLine(io, c, s, r.SvcShear, r.SvcCarried, r.SvcConcreteShear, r.SvcStirrupStress);
      // The net cover stands once per case; the last one read stays.
      if (s == 1 && chlorideCheckOn)
        io.Line(r.CaseNetCover, r.CaseChlorideWL[c][1], r.CaseDiffusionCoefficient[c][1],
                r.CaseChlorideConcentration[c][1], r.CaseChlorideRatio[c][1]);
    }
  }
  for (int s = 0; s < 2; ++s) {
    auto& h = r.FatigueHeadCarried;
    io.Line(h[0][s], h[1][s], h[2][s], h[3][s], h[4][s], h[5][s]);
  }

  // Fatigue of the two crane cases. The line order differs in places from the
  // table numbers (tables 54 and 55 stand before 51 and 52).
  for (int a = 0; a < 2; ++a) {
    for (int s = 0; s < 2; ++s) {
      FatigueLine(io, r, a, s, 0, 2);
      FatigueLine(io, r, a, s, 4, 8, 12);
      FatigueLine(io, r, a, s, 6, 10, 14);
      FatigueLine(io, r, a, s, 1, 3);
      FatigueLine(io, r, a, s, 5, 9, 13);
      FatigueLine(io, r, a, s, 7, 11, 15);
      FatigueLine(io, r, a, s, 18, 19, 20);
      FatigueLine(io, r, a, s, 21, 22, 23);
      FatigueLine(io, r, a, s, 25, 26, 27);
      FatigueLine(io, r, a, s, 31, 32);
      FatigueLine(io, r, a, s, 28, 29, 30);
      for (int t = 33; t < 49; t += 2) FatigueLine(io, r, a, s, t, t + 1);
      if (r.CaseStirrupSize != 0) {
        FatigueLine(io, r, a, s, 49, 50, 53);
        FatigueLine(io, r, a, s, 54, 55, 51, 52);
        FatigueLine(io, r, a, s, 56, 57);
      }
    }
  }
}

template <class Io>
void Body(Io& io, BeamCaseResults& r, const BeamLayoutSwitches& switches) {
  if (switches.DesignMethod == 0) {
    AllowableBody(io, r);
  } else {
    LimitBody(io, r, switches.ChlorideCheckOn != 0);
  }
}

}  // namespace

void ReadBeamLayout0(BeamItemReader& in, BeamCaseResults& results,
                     const BeamLayoutSwitches& switches) {
  Body(in, results, switches);
}

void WriteBeamLayout0(BeamItemWriter& out, const BeamCaseResults& results,
                      const BeamLayoutSwitches& switches) {
  BeamCaseResults written = results;
  Body(out, written, switches);
}

}  // namespace dravik::kelvane

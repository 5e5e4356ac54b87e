#include "kelvane/checks/slab_ultimate_check.h"

#include <cmath>
#include <gtest/gtest.h>

#include "kelvane/checks/bending_range.h"
#include "kelvane/checks/check_verdict.h"
#include "slab_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace slab_test;

// f'cd 24, fyd 345, γb 1.1, γi 1.0, d 200 mm, Md 50 kN·m, D16 at 125:
//   c = 1.7 · 24 · 1000 = 40 800
//   d² − γb·4·γi·M·10⁶ / c = 40 000 − 220·10⁶ / 40 800 = 40 000 − 5392.157 = 34 607.843
//   √ = 186.031834; Asn = (200 − 186.031834) · 40 800 / 2 / 345
//     = 13.968166 · 59.130435 = 825.943748 → 825.944
//   As = 8 · 198.557 = 1588.456; pw = 0.00794228
//   Mud = (1 − 0.00794228 / 1.7 · 345 / 24) · 345 · 1588.456 · 200 / 1.1 / 10⁶
//       = (1 − 0.0671597) · 99.639513 = 92.947824 kN·m
//   ratio = 1.0 · 50 / 92.947824 = 0.537936
TEST(SlabUltimateCheck, WorkedCaseD16At125) {
  SlabCheckPointLimit p = LimitPoint();
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_DOUBLE_EQ(p.RequiredSteelArea[0][1][1], 825.944);
  EXPECT_NEAR(p.SteelArea[0][1][1], 1588.456, 1e-9);
  EXPECT_NEAR(p.SteelRatio[0][1][1], 0.00794228, 1e-14);
  EXPECT_NEAR(p.MomentCapacity[0][1][1], 92.9478241573, 1e-8);
  EXPECT_NEAR(p.BendingRatio[0][1][1], 0.5379362073, 1e-9);
}

TEST(SlabUltimateCheck, ZeroMomentNeedsNoSteelAndNegativeActsByMagnitude) {
  SlabCheckPointLimit p = LimitPoint();
  p.DesignMoment[1][0][0] = 0.0;
  p.DesignMoment[1][0][1] = -50.0;
  SlabUltimateCheck(p, LimitHeader(), Rules(), 1, 0, 0);
  SlabUltimateCheck(p, LimitHeader(), Rules(), 1, 0, 1);
  EXPECT_EQ(p.RequiredSteelArea[1][0][0], 0.0);
  EXPECT_EQ(p.BendingRatio[1][0][0], 0.0);
  EXPECT_DOUBLE_EQ(p.RequiredSteelArea[1][0][1], 825.944);
  EXPECT_NEAR(p.BendingRatio[1][0][1], 0.5379362073, 1e-9);
}

// Punching from the lower span bars of both directions, D16 at 125, d 200:
//   pw = 1588.456 / 200 000 = 0.00794228 → 0.007942 (6 decimals), mean 0.00794
//   (5 decimals); βp = 0.794^(1/3) = 0.925991 → 0.926
//   Vpcd = 0.926 · 1.5 · 1.2 · 1.2 (f'pcd) · 2000 · 200 / 1.3 / 1000
//        = 615.433846 → 615.434 kN
TEST(SlabUltimateCheck, RecomputesThePunchingCapacityOfThePanel) {
  SlabCheckPointLimit p = LimitPoint();
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);  // any cell
  EXPECT_DOUBLE_EQ(p.PunchDepth, 200.0);
  EXPECT_DOUBLE_EQ(p.PunchSteelRatio, 0.00794);
  EXPECT_DOUBLE_EQ(p.PunchBetaP, 0.926);
  EXPECT_DOUBLE_EQ(p.PunchCapacity, 615.434);
  EXPECT_EQ(p.PunchBetaD, 1.5);  // taken as it stands
  EXPECT_EQ(p.PunchBetaR, 1.2);
}

struct PunchRatioCase {
  double depth;  // mm, both directions, D16 at 125 (1588.456 mm²)
  double meanRatio;
  double betaP;
};

// d = 1588.456 / 4 = 397.114 mm gives pw 0.004: βp = 0.4^(1/3) = 0.73681 → 0.737.
// d = 39.7114 mm gives pw 0.04: βp = 4^(1/3) = 1.5874, capped to 1.5.
const PunchRatioCase kPunchCases[] = {{397.114, 0.004, 0.737}, {39.7114, 0.04, 1.5}};

TEST(SlabUltimateCheck, PunchingBetaPIsCappedAtOneAndAHalf) {
  for (const PunchRatioCase& c : kPunchCases) {
    SlabCheckPointLimit p = LimitPoint();
    p.EffectiveDepth[0][1][1] = c.depth;
    p.EffectiveDepth[1][1][1] = c.depth;
    SlabUltimateCheck(p, LimitHeader(), Rules(), 1, 1, 1);
    EXPECT_DOUBLE_EQ(p.PunchSteelRatio, c.meanRatio);
    EXPECT_DOUBLE_EQ(p.PunchBetaP, c.betaP);
  }
}

TEST(SlabUltimateCheck, PunchingFollowsOnlyTheLowerSpanBars) {
  SlabCheckPointLimit p = LimitPoint();
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);
  const double before = p.PunchCapacity;
  p.BarSize1[0][0][1] = 29;  // lower face at the support
  p.BarSize1[1][1][0] = 29;  // upper face in the span
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);
  EXPECT_EQ(p.PunchCapacity, before);
  p.BarSize1[1][1][1] = 13;  // lower face in the span, direction 1
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);
  EXPECT_LT(p.PunchCapacity, before);
}

TEST(SlabUltimateCheck, ZeroCapacityIsNeverOk) {
  // No bars and no moment: Mud = 0; no moment against no capacity is a
  // ratio of 0, and the section is still N.G.
  SlabCheckPointLimit p = LimitPoint();
  p.BarSize1[0][0][0] = 0.0;
  p.DesignMoment[0][0][0] = 0.0;
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);
  EXPECT_EQ(p.MomentCapacity[0][0][0], 0.0);
  EXPECT_EQ(p.BendingRatio[0][0][0], 0.0);
  EXPECT_FALSE(SlabBendingHolds(p, LimitHeader(), 0, 0, 0));

  // Zero effective depth.
  p = LimitPoint();
  p.EffectiveDepth[0][0][0] = 0.0;
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);
  EXPECT_FALSE(RatioHolds(p.BendingRatio[0][0][0]));
  EXPECT_FALSE(SlabBendingHolds(p, LimitHeader(), 0, 0, 0));
}

// The range of the capacity formula for f'cd 24, fyd 345, Es 200 kN/mm²:
//   pb = 0.68 · 24 / 345 · 0.0035 / (0.0035 + 345 / 200 000)
//      = 0.0473043 · 0.669856 = 0.031687; pw ≦ 0.75 · pb = 0.023765.
// D29 at 125 on d = 200: As = 8 · 642.424 = 5139.392, pw = 0.02569696;
//   Mud = (1 − 0.02569696 / 1.7 · 345 / 24) · 345 · 5139.392 · 200 / 1.1 / 10⁶
//       = 0.782710 · 322.380 = 252.330 kN·m; ratio 50 / 252.330 = 0.198,
//   O.K. by the ratio, but the steel would not yield.
// D51 at 125 on d = 100: As = 8 · 2026.83 = 16 214.64, pw = 0.16214640;
//   Mud = (1 − 0.1621464 / 1.7 · 345 / 24) · 345 · 16 214.64 · 100 / 1.1 / 10⁶
//       = −0.371091 · 508.55 = −188.718 kN·m; 50 / −188.718 = −0.265 would pass.
struct RangeCellCase {
  const char* what;
  double bar;
  double depth;
  double capacity;
  double ratio;
};
const RangeCellCase kRangeCells[] = {
    {"over-reinforced", 29.0, 200.0, 252.330, 0.198},
    {"negative capacity", 51.0, 100.0, -188.718, section::kBendingRatioWithoutCapacity},
};

TEST(SlabUltimateCheck, BeyondTheFormulasRangeIsNeverOk) {
  for (const RangeCellCase& c : kRangeCells) {
    SCOPED_TRACE(c.what);
    SlabCheckPointLimit p = LimitPoint();
    p.BarSize1[0][1][1] = c.bar;
    p.EffectiveDepth[0][1][1] = c.depth;
    SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 1, 1);
    EXPECT_NEAR(p.MomentCapacity[0][1][1], c.capacity, 0.0005);
    EXPECT_NEAR(p.BendingRatio[0][1][1], c.ratio, 0.0005);
    EXPECT_EQ(BendingRangeOf(p.SteelRatio[0][1][1], p.MomentCapacity[0][1][1], LimitHeader()),
              section::BendingRange::OverReinforced);
    EXPECT_FALSE(SlabBendingHolds(p, LimitHeader(), 0, 1, 1));
  }
  // D25 at 125 on d = 200: pw = 8 · 506.707 / 200 000 = 0.02026828, within.
  SlabCheckPointLimit p = LimitPoint();
  p.BarSize1[0][1][1] = 25.0;
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_TRUE(SlabBendingHolds(p, LimitHeader(), 0, 1, 1));
}

// A point as read from the check file: the range is judged on pw of its As
// and d, as the batch program judged it, not on the file's four-decimal pw,
// which reads 0.0238 for each of these against 0.75·pb = 0.0237653:
//   As 9504 mm² at d 400 mm: pw = 0.023760, within;
//   As 9506: pw = 0.023765, within (0.0237653);
//   As 9508: pw = 0.023770, beyond.
TEST(SlabBendingHolds, JudgesTheRangeOnAsAndDepthNotTheFilesRoundedRatio) {
  struct Case {
    double steelArea;
    bool holds;
  };
  for (const Case& c : {Case{9504.0, true}, Case{9506.0, true}, Case{9508.0, false}}) {
    SlabCheckPointLimit p = LimitPoint();
    p.SteelArea[0][1][1] = c.steelArea;
    p.EffectiveDepth[0][1][1] = 400.0;
    p.SteelRatio[0][1][1] = 0.0238;
    p.MomentCapacity[0][1][1] = 500.0;
    p.BendingRatio[0][1][1] = 0.5;
    EXPECT_EQ(SlabBendingHolds(p, LimitHeader(), 0, 1, 1), c.holds) << c.steelArea;
    const SlabCheckHeader header = LimitHeader();  // the notes keep a reference to it
    BendingNotes notes(header);
    notes.Add(SlabJudgedSteelRatio(p, 0, 1, 1), p.MomentCapacity[0][1][1]);
    EXPECT_EQ(notes.Text().empty(), c.holds) << c.steelArea;
  }
}

TEST(BendingRangeNote, NamesTheLimitOfTheHeadsStrengths) {
  EXPECT_EQ(BendingRangeNote(section::BendingRange::OverReinforced, LimitHeader()),
            "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0238）を超えています");
  EXPECT_EQ(BendingRangeNote(section::BendingRange::Holds, LimitHeader()), "");
}

TEST(SlabUltimateCheck, SectionTooThinForTheMomentFails) {
  // d = 100: 10 000 − 220·10⁶ / 40 800 = 4607.8 — still a root; d = 60:
  // 3600 − 5392.2 < 0, no required area, and Mud ≤ c·d² / (4·γb) =
  // 40 800 · 3600 / 4.4 / 10⁶ = 33.4 kN·m < 50 kN·m.
  SlabCheckPointLimit p = LimitPoint();
  p.EffectiveDepth[0][0][0] = 60.0;
  SlabUltimateCheck(p, LimitHeader(), Rules(), 0, 0, 0);
  EXPECT_TRUE(std::isnan(p.RequiredSteelArea[0][0][0]));
  EXPECT_FALSE(RatioHolds(p.BendingRatio[0][0][0]));
}

}  // namespace
}  // namespace dravik::kelvane

// Whether a fatigue check ran: a beam side needs a variable load (a moment
// of it, or both wheel loads) and cycles; a slab column without cycles whose
// strength and ratio are 0 had none. A check that did not run is never
// judged; one that ran is judged even with a ratio of 0.

#include "common/fatigue_check_rule.h"

#include <gtest/gtest.h>

#include <limits>

namespace dravik::section {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

struct BeamSide {
  const char* what;
  double moment, unladen, full, cycles;
  bool loaded, checked;
};

class BeamFatigueSides : public testing::TestWithParam<BeamSide> {};

TEST_P(BeamFatigueSides, RanOnlyLoadedAndWithCycles) {
  const BeamSide& c = GetParam();
  EXPECT_EQ(BeamBendingFatigueLoaded(c.moment, c.unladen, c.full), c.loaded) << c.what;
  EXPECT_EQ(BeamBendingFatigueChecked(c.moment, c.unladen, c.full, c.cycles), c.checked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BeamFatigueSides,
    testing::Values(BeamSide{"no variable moment, no wheel loads", 0, 0, 0, 0, false, false},
                    BeamSide{"no load, cycles left over", 0, 0, 0, 1000, false, false},
                    BeamSide{"a variable moment without cycles", 120, 0, 0, 0, true, false},
                    BeamSide{"an ordinary side", 120, 40, 100, 2.0e6, true, true},
                    BeamSide{"a negative variable moment", -120, 0, 0, 2.0e6, true, true},
                    BeamSide{"the wheel loads alone", 0, 40, 100, 1000, true, true},
                    BeamSide{"the unladen wheel load alone", 0, 40, 0, 1000, false, false},
                    BeamSide{"the full wheel load alone", 0, 0, 100, 1000, false, false},
                    BeamSide{"cycles that are no number: judged", 120, 0, 0, kNotANumber, true, true}));

struct SlabColumn {
  const char* what;
  double cycles, strength, ratio;
  bool checked;
};

class SlabFatigueColumns : public testing::TestWithParam<SlabColumn> {};

TEST_P(SlabFatigueColumns, RanUnlessNoCyclesLeftAZeroResult) {
  const SlabColumn& c = GetParam();
  EXPECT_EQ(SlabFatigueChecked(c.cycles, c.strength, c.ratio), c.checked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Columns, SlabFatigueColumns,
                         testing::Values(SlabColumn{"no cycles: strength and ratio 0", 0, 0, 0, false},
                                         SlabColumn{"an ordinary column", 2.0e6, 150, 0.4, true},
                                         SlabColumn{"cycles, a ratio of 0", 2.0e6, 150, 0, true},
                                         SlabColumn{"no cycles yet a ratio stored", 0, 0, 0.3, true},
                                         SlabColumn{"cycles that are no number", kNotANumber, 0, 0, true}));

}  // namespace
}  // namespace dravik::section

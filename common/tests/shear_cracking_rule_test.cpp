// The slab's shear-cracking rule: the concrete alone carries Vd up to
// 0.7·Vcd; above it the shear reinforcement's stress decides, and without
// reinforcement the section fails.

#include "common/shear_cracking_rule.h"

#include <gtest/gtest.h>

#include <limits>

namespace dravik::section {
namespace {

constexpr double kNaNRatio = std::numeric_limits<double>::quiet_NaN();

struct CrackingCase {
  const char* what;
  double ratio;
  double bar;
  double stress;
  double limit;
  ShearCracking expected;
};

class ShearCrackingCases : public testing::TestWithParam<CrackingCase> {};

TEST_P(ShearCrackingCases, JudgesTheSection) {
  const CrackingCase& c = GetParam();
  const ShearCracking state = SlabShearCracking(c.ratio, c.bar, c.stress, c.limit);
  EXPECT_EQ(state, c.expected) << c.what;
  EXPECT_EQ(ShearCrackingHolds(state),
            c.expected == ShearCracking::ConcreteCarries || c.expected == ShearCracking::StirrupsCarry)
      << c.what;
  EXPECT_EQ(ShearCrackingReason(state, c.limit).empty(), ShearCrackingHolds(state)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ShearCrackingCases,
    testing::Values(
        // Vd 70 kN against Vcd 100 kN: exactly the limit, the check left out.
        CrackingCase{"at 0.7", 0.7, 0, 0, 0, ShearCracking::ConcreteCarries},
        CrackingCase{"well within", 0.45, 0, 0, 0, ShearCracking::ConcreteCarries},
        // Prints as 0.700, yet above the limit: the stored value decides.
        CrackingCase{"0.7004 without stirrups", 0.7004, 0, 0, 120, ShearCracking::NoStirrups},
        // The panel S4 of the two-vehicle example as it was: 0.721 and 0.780,
        // within 1.0, yet above 0.7 without reinforcement.
        CrackingCase{"0.721 without stirrups", 0.721, 0, 0, 120, ShearCracking::NoStirrups},
        CrackingCase{"0.780 without stirrups", 0.780, 0, 0, 120, ShearCracking::NoStirrups},
        CrackingCase{"above 1 without stirrups", 1.2, 0, 0, 120, ShearCracking::NoStirrups},
        // D13 stirrups: the stress decides, its limit included.
        CrackingCase{"stirrups at their limit", 0.9, 13, 120.0, 120.0, ShearCracking::StirrupsCarry},
        CrackingCase{"stirrups within", 1.4, 13, 80.0, 120.0, ShearCracking::StirrupsCarry},
        CrackingCase{"stirrups above", 0.75, 13, 120.1, 120.0, ShearCracking::StirrupsOverstressed},
        CrackingCase{"stirrup stress no number", 0.75, 13, kNaNRatio, 120.0, ShearCracking::StirrupsOverstressed},
        // Stirrups below 0.7 play no part.
        CrackingCase{"stirrups unused", 0.5, 13, 999.0, 120.0, ShearCracking::ConcreteCarries},
        // No capacity: never O.K., with or without stirrups.
        CrackingCase{"ratio no number", kNaNRatio, 0, 0, 120, ShearCracking::NoRatio},
        CrackingCase{"ratio no number with stirrups", kNaNRatio, 13, 0, 120, ShearCracking::NoRatio},
        CrackingCase{"ratio infinite", std::numeric_limits<double>::infinity(), 0, 0, 120, ShearCracking::NoRatio},
        CrackingCase{"ratio minus infinite", -std::numeric_limits<double>::infinity(), 13, 0, 120,
                     ShearCracking::NoRatio}));

TEST(ShearCrackingReason, NamesTheLimitAndWhy) {
  EXPECT_EQ(ShearCrackingReason(ShearCracking::NoStirrups, 120.0),
            "せん断補強鉄筋がなく、Vd/Vcd が 0.7 を超えています（Vd ≦ 0.7Vcd のときに限りせん断ひび割れの検討を省略できます）");
  EXPECT_EQ(ShearCrackingReason(ShearCracking::StirrupsOverstressed, 120.0),
            "Vd/Vcd が 0.7 を超え、せん断補強鉄筋の応力度 σwd が制限値（σwd ≦ 120.0 N/mm²）を超えています");
  EXPECT_EQ(ShearCrackingReason(ShearCracking::ConcreteCarries, 120.0), "");
  EXPECT_EQ(ShearCrackingReason(ShearCracking::StirrupsCarry, 120.0), "");
}

}  // namespace
}  // namespace dravik::section

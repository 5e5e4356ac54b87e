// The slab check file across the program boundary: written by the builder
// from the fixture, the new-project template and the example projects under
// both design methods, then read by the desktop program's reader, rewritten
// and read again with every value kept, and rechecked by the desktop
// program's slab checks to the results the builder recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/slab_check_dispatch.h"
#include "kelvane/checks/tests/slab_recheck_comparison.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "sandrix/builder_doc.h"
#include "slab_run_folder.h"

namespace dravik::sandrix::testing {
namespace {

using kelvane::SlabCheckData;
namespace slab_test = kelvane::slab_test;

struct Project {
  const char* Tag;
  const char* Path;
};

const Project kProjects[] = {
    {"fixture", "sandrix/tests/fixtures/control_2x3"},
    {"newfile", "support/NEWFILE.QDM"},
    {"allowable_parallel", "examples/allowable_stress_parallel.qdm"},
    {"inclined_crane", "examples/inclined_piles_crane.qdm"},
    {"two_vehicles", "examples/two_vehicles_influence.qdm"},
};

const kelvane::BarTable& KelvaneBars() {
  static const kelvane::BarTable table = [] {
    kelvane::BarTable t;
    kelvane::InitBarTable(t);
    return t;
  }();
  return table;
}

// The rounding method of the project, as the desktop program's option holds it.
bool RoundsHalfUp(const fs::path& folder) {
  CDataBuilderDoc doc(folder);
  doc.InitConstantTables();
  const Status read = doc.ReadCalcControlFile();
  EXPECT_TRUE(read) << (read ? "" : read.error());
  const bool halfUp = !read || doc.Control->RoundingMethod == 0;
  batch::SetRoundingSwitch(0);
  return halfUp;
}

// Results that the two programs form differently by design, each allowed
// only where, and only as far as, the record's own values explain it:
//  - allowable-stress design: the builder rounds σc, σs and τ to 2 decimals
//    (its verdicts compare the rounded stresses), the desktop program keeps
//    them whole: up to half a unit of the second decimal, and a little more
//    under rounding rule 0, which takes fractions from .499 up as a half;
//  - limit-state design, fatigue punching: the file holds the equivalent
//    cycles of the concrete to whole cycles ("%.0f"), and the desktop
//    program's reduced capacity takes them as read, while the builder used
//    them to 3 decimals: up to the change of (Vpcd − Vpd)·(1 − log10 N / 14)
//    over half a cycle, plus the last printed digit;
//  - limit-state design, support shear: the desktop program takes the shear
//    steel of a support from its upper bars, the builder from the bars of the
//    crack-width side, the lower face under a sagging service moment.
bool DeliberateDifference(const SlabCheckData& data, const slab_test::FieldDifference& d) {
  const double gap = std::fabs(d.Rechecked - d.Recorded);
  if (data.Header.DesignMethod == 0) {
    const bool rounded = d.Field == "ConcreteStress" || d.Field == "SteelStress" || d.Field == "ShearStress";
    return rounded && gap <= 0.00501 + 1e-9;
  }
  const kelvane::SlabCheckPointLimit& p = data.SlabLimitPoints[d.Position];
  if (d.Field == "PunchFatigueStrength") {
    const double n = std::max(p.ConcreteEquivalentCycles[0][1], p.ConcreteEquivalentCycles[1][1]);
    const std::size_t i = d.Element / 2;
    const std::size_t j = d.Element % 2;
    const double span = p.FatiguePunchCapacity[i][j] - p.PermanentPunchForce[i][j];
    const double slope = span * 0.5 / (n * std::log(10.0) * 14.0);
    return n > 0.0 && gap <= slope + 0.0005 + 1e-9;
  }
  const bool shearField = d.Field == "ShearSteelArea" || d.Field == "ShearSteelRatio" ||
                          d.Field == "ShearBetaP" || d.Field == "ShearCapacity" ||
                          d.Field == "ShearRatio";
  if (shearField) {
    const std::size_t i = d.Element;
    return i < 2 && p.CrackMoment[i][0] > 0.0;
  }
  return false;
}

class SlabCheckBoundaryTest : public ::testing::TestWithParam<std::tuple<Project, int>> {
 protected:
  void SetUp() override {
    const auto [project, limitState] = GetParam();
    folder_ = std::make_unique<SlabRunFolder>(
        std::string("boundary_") + project.Tag + "_" + std::to_string(limitState),
        fs::path(DRAVIK_SOURCE_DIR) / project.Path);
    folder_->SetDesignMethod(limitState);
    std::string error;
    ASSERT_EQ(folder_->Run(&error), 0) << error;
    const Status read = kelvane::ReadSlabCheckFile(folder_->path(), "SLAB",
                                                   static_cast<std::int16_t>(limitState), false, data_);
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(data_.Header.DesignMethod, limitState);
    halfUp_ = RoundsHalfUp(folder_->path());
  }

  std::unique_ptr<SlabRunFolder> folder_;
  SlabCheckData data_;
  bool halfUp_ = true;
};

TEST_P(SlabCheckBoundaryTest, RewrittenByTheDesktopProgramEveryValueIsKept) {
  const auto lines = kelvane::SlabCheckFileLines(data_, false);
  ASSERT_TRUE(lines) << lines.error();
  SlabCheckData again;
  const Status read = kelvane::ReadSlabCheckLines(*lines, false, again);
  ASSERT_TRUE(read) << read.error();
  again.SlabFileName = data_.SlabFileName;
  again.SavedSlabFileName = data_.SavedSlabFileName;
  // The rewritten file drops the stirrup bar and its stress line.
  for (auto& p : data_.SlabLimitPoints) p.SlabStirrupBar = {0.0, 0.0};
  for (auto& p : again.SlabLimitPoints) p.SlabStirrupBar = {0.0, 0.0};
  EXPECT_TRUE(again.Header == data_.Header);
  EXPECT_TRUE(again.SlabAllowablePoints == data_.SlabAllowablePoints);
  EXPECT_TRUE(again.SlabLimitPoints == data_.SlabLimitPoints);
  EXPECT_FALSE(data_.SlabAllowablePoints.empty() && data_.SlabLimitPoints.empty());
}

TEST_P(SlabCheckBoundaryTest, RecheckedByTheDesktopProgramGivesTheRecordedResults) {
  SlabCheckData rechecked = data_;
  kelvane::RecheckAllSlabSections(rechecked, kelvane::SectionCheckRules{KelvaneBars(), halfUp_});
  auto differences =
      data_.Header.DesignMethod == 0
          ? slab_test::CompareAllowableResults(data_, rechecked, slab_test::FilePrecision::AsBuilderPrints)
          : slab_test::CompareLimitResults(data_, rechecked, slab_test::FilePrecision::AsBuilderPrints);
  differences.erase(std::remove_if(differences.begin(), differences.end(),
                                   [&](const auto& d) { return DeliberateDifference(data_, d); }),
                    differences.end());
  EXPECT_TRUE(differences.empty()) << slab_test::Describe(differences);
}

INSTANTIATE_TEST_SUITE_P(Projects, SlabCheckBoundaryTest,
                         ::testing::Combine(::testing::ValuesIn(kProjects), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Tag) +
                                  (std::get<1>(info.param) != 0 ? "_limit" : "_allowable");
                         });

}  // namespace
}  // namespace dravik::sandrix::testing

// The slab check file across the program boundary: written by the builder
// from the fixture, the new-project template and the example projects under
// both design methods, then read by the desktop program's reader, rewritten
// and read again with every value kept, and rechecked by the desktop
// program's slab checks to the results the builder recorded. The crane
// example also runs with inputs whose checks have no finite textbook value:
// no fatigue cycles, and a chloride limit of 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/check_verdict.h"
#include "kelvane/checks/slab_check_dispatch.h"
#include "kelvane/checks/tests/slab_recheck_comparison.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/slab/slab_bar_candidates.h"
#include "sandrix/slab/slab_result_files.h"
#include "slab_run_folder.h"

namespace dravik::sandrix::testing {
namespace {

using kelvane::SlabCheckData;
namespace slab_test = kelvane::slab_test;

struct Project {
  const char* Tag;
  const char* Path;
  void (*Edit)(SlabRunFolder&) = nullptr;  // changes made to the project's control file
};

// Edits of the crane example (limit-state design, the gantry crane as the
// fatigue vehicle of every panel, chloride check on with Clim 1.2 and C0 13
// kg/m³). The fatigue line follows the chloride line: crane travel flag,
// total cargo, number of containers, the one-level switch and the
// fatigue-check-off flag.
constexpr const char* kChlorideLine = "$塩化物イオン濃度";

// The crane does not travel and no container is handled: one stress level of
// 0 cycles, no fatigue loading.
void NoFatigueCycles(SlabRunFolder& folder) {
  folder.ReplaceControlLine(kChlorideLine, 1,
                            "          0          10000000.0                   0          0          0");
}
// A chloride limit of 0 with chloride at the surface.
void ChlorideLimitZero(SlabRunFolder& folder) {
  folder.ReplaceControlLine(kChlorideLine, 0,
                            "          1      0.000     13.000        0.5      200.0     $塩化物イオン濃度");
}
// A chloride limit of 0 with no chloride at the surface either.
void NoChlorideAndLimitZero(SlabRunFolder& folder) {
  folder.ReplaceControlLine(kChlorideLine, 0,
                            "          1      0.000      0.000        0.5      200.0     $塩化物イオン濃度");
}

// The truck no longer loads the slab, and the gantry crane, the fatigue
// vehicle, stands on it with wheel loads of 0.1 N: it still forms its wheel
// group (a crane of no load at all forms none and leaves the punching checks
// without a perimeter), while its moments come to 0 kN·m at every position;
// the permanent load still bends the slab. The vehicle lines are the name,
// the slab and beam switches, then series, rated load and condition, two list
// flags, the overall size, the contact patches (x, y, widths, load) and the
// two axle lines (position, load).
void CraneWithoutMoment(SlabRunFolder& folder) {
  folder.ReplaceControlLine("トラック　２４５ｋＮ", 1, "          0          1");
  const char* patches[] = {"      0.000      0.000      0.300      0.300     0.0001",
                           "      7.000      0.000      0.300      0.300     0.0001",
                           "      0.000     10.000      0.300      0.300     0.0001",
                           "      7.000     10.000      0.300      0.300     0.0001"};
  for (std::size_t k = 0; k < 4; ++k) folder.ReplaceControlLine("ガントリークレーン", 6 + k, patches[k]);
  folder.ReplaceControlLine("ガントリークレーン", 11, "      0.000     0.0002");
  folder.ReplaceControlLine("ガントリークレーン", 12, "      7.000     0.0002");
  folder.ReplaceControlLine("ガントリークレーン", 14, "      0.000     0.0002");
  folder.ReplaceControlLine("ガントリークレーン", 15, "     10.000     0.0002");
}

const Project kProjects[] = {
    {"fixture", "sandrix/tests/fixtures/control_2x3"},
    {"newfile", "support/NEWFILE.QDM"},
    {"allowable_parallel", "examples/allowable_stress_parallel.qdm"},
    {"inclined_crane", "examples/inclined_piles_crane.qdm"},
    {"two_vehicles", "examples/two_vehicles_influence.qdm"},
    {"crane_no_fatigue_cycles", "examples/inclined_piles_crane.qdm", NoFatigueCycles},
    {"crane_chloride_limit_0", "examples/inclined_piles_crane.qdm", ChlorideLimitZero},
    {"crane_no_chloride_limit_0", "examples/inclined_piles_crane.qdm", NoChlorideAndLimitZero},
    {"crane_without_moment", "examples/inclined_piles_crane.qdm", CraneWithoutMoment},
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
//    over one cycle (half a cycle of printing, and up to half a cycle more
//    between the two programs' cycles, which the file's three-decimal
//    moments leave; the two-vehicle example's f'ck 30 deck shows it), plus
//    the last printed digit;
//  - limit-state design, support shear: the desktop program takes the shear
//    steel of a support from its upper bars, the builder from the bars of the
//    crack-width side, the lower face under a sagging service moment;
//  - limit-state design, concrete fatigue where the vehicle puts no moment on
//    the section and the permanent moment sags: the desktop program's k1
//    follows the permanent moment (0.85), the builder's is 1.0 for every
//    vehicle moment that is not positive, so the desktop program's slope B is
//    1/0.85 times and its f'rd 0.85 times the builder's (the ratio is 0 in
//    both), to the last printed digit.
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
    const double slope = span * 1.0 / (n * std::log(10.0) * 14.0);
    return n > 0.0 && gap <= slope + 0.0005 + 1e-9;
  }
  if (d.Field == "ConcreteFatigueCoefficient" || d.Field == "ConcreteFatigueStrength") {
    const std::size_t i = d.Element / 2;
    const std::size_t j = d.Element % 2;
    if (i >= 2 || p.FatigueMoment[i][j][1] != 0.0 || !(p.FatigueMoment[i][j][0] > 0.0)) return false;
    const double builder = d.Field == "ConcreteFatigueCoefficient" ? d.Rechecked * 0.85 : d.Rechecked / 0.85;
    return std::fabs(builder - d.Recorded) <= 0.0005 + 1e-9;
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
    if (project.Edit != nullptr) project.Edit(*folder_);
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

// Runs the builder on the crane example with an edit and reads its slab
// check file as the desktop program does.
SlabCheckData CraneRun(const std::string& tag, void (*edit)(SlabRunFolder&)) {
  SlabRunFolder folder(tag, fs::path(DRAVIK_SOURCE_DIR) / "examples/inclined_piles_crane.qdm");
  folder.SetDesignMethod(1);
  edit(folder);
  std::string error;
  EXPECT_EQ(folder.Run(&error), 0) << error;
  // Only numbers reach the file: "inf" and "nan" are nothing to its readers.
  const std::string text = folder.FileBytes(folder.Data("sbg"));
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  SlabCheckData data;
  const Status read = kelvane::ReadSlabCheckFile(folder.path(), "SLAB", 1, false, data);
  EXPECT_TRUE(read) << read.error();
  EXPECT_FALSE(data.SlabLimitPoints.empty());
  return data;
}

// No fatigue cycles mean no fatigue damage: in every panel the equivalent
// cycles are 0 and the fatigue strengths and ratios of steel, concrete and
// punching are 0, which the verdicts pass; the desktop program's recheck
// (above, with the other projects) agrees.
TEST(SlabCheckFileZeroInputs, NoFatigueCyclesPassTheFatigueChecks) {
  const SlabCheckData data = CraneRun("no_fatigue_cycles", NoFatigueCycles);
  for (const kelvane::SlabCheckPointLimit& p : data.SlabLimitPoints) {
    EXPECT_EQ(p.FatigueVehicleKind, 3);  // the gantry crane
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        ASSERT_EQ(p.FatigueStateCount[i][j], 1.0);
        EXPECT_EQ(p.StateCycles[i][j][0], 0.0);
        EXPECT_GT(p.FatigueSteelStress[i][j][1], 0.0);  // the crane still stresses the bars
        EXPECT_EQ(p.SteelEquivalentCycles[i][j], 0.0);
        EXPECT_EQ(p.ConcreteEquivalentCycles[i][j], 0.0);
        EXPECT_EQ(p.SteelFatigueStrength[i][j], 0.0);
        EXPECT_EQ(p.ConcreteFatigueStrength[i][j], 0.0);
        EXPECT_EQ(p.PunchFatigueStrength[i][j], 0.0);
        EXPECT_TRUE(kelvane::RatioHolds(p.SteelFatigueRatio[i][j]));
        EXPECT_TRUE(kelvane::RatioHolds(p.ConcreteFatigueRatio[i][j]));
        EXPECT_TRUE(kelvane::RatioHolds(p.PunchFatigueRatio[i][j]));
        EXPECT_EQ(p.SteelFatigueRatio[i][j] + p.ConcreteFatigueRatio[i][j] + p.PunchFatigueRatio[i][j], 0.0);
      }
    }
  }
}

// A vehicle that puts no moment on the slab does no fatigue damage. The
// builder records the crane's moment as 0 at every position, its two stress
// levels of 600 · 50 = 30 000 cycles each (a travelling crane over a service
// life of 50 years) and ratios of 0. The desktop program's recheck of that
// file gives the same: no stress, Ns = Nc = 2 · 30 000 = 60 000 (each level
// weighed by its factor 1 in place of its stress over the vehicle's, 0/0),
// strengths from 60 000 cycles and ratios of 0, all finite, and the rechecked
// file is saved. Checked by hand at each position:
//   fsrd = 190 · 10^(0.81 − 0.003·φ) / 60 000^0.12 · (1 − σsp/fud) / γs
//   f'rd = k1 · f'cd · (1 − 0.75·σcp/f'cd) · (1 − log10(60 000)/17)
// with k1 = 1.0 under a hogging and 0.85 under a sagging permanent moment.
TEST(SlabCheckFileZeroInputs, AVehicleWithoutMomentDoesNoFatigueDamage) {
  const SlabCheckData data = CraneRun("crane_without_moment", CraneWithoutMoment);
  SlabCheckData rechecked = data;
  kelvane::RecheckAllSlabSections(rechecked, kelvane::SectionCheckRules{KelvaneBars(), true});
  const kelvane::SlabCheckHeader& h = data.Header;
  const double fcd = h.ConcreteDesignStrength[2];
  const double cyclesTerm = 1.0 - std::log10(60000.0) / 17.0;
  for (std::size_t k = 0; k < data.SlabLimitPoints.size(); ++k) {
    const kelvane::SlabCheckPointLimit& file = data.SlabLimitPoints[k];
    const kelvane::SlabCheckPointLimit& p = rechecked.SlabLimitPoints[k];
    EXPECT_EQ(file.FatigueVehicleKind, 3);
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        ASSERT_EQ(file.FatigueMoment[i][j][1], 0.0) << k << i << j;
        ASSERT_NE(file.FatigueMoment[i][j][0], 0.0) << k << i << j;
        for (const kelvane::SlabCheckPointLimit* q : {&file, &p}) {
          EXPECT_EQ(q->SteelEquivalentCycles[i][j], 60000.0) << k << i << j;
          EXPECT_EQ(q->ConcreteEquivalentCycles[i][j], 60000.0) << k << i << j;
          EXPECT_EQ(q->SteelFatigueRatio[i][j], 0.0) << k << i << j;
          EXPECT_EQ(q->ConcreteFatigueRatio[i][j], 0.0) << k << i << j;
        }
        const int side = p.FatigueSideValue[i][j] > 0.0 ? 1 : 0;
        const double b1 = p.BarSize1[i][j][side];
        const double b2 = p.BarSize2[i][j][side];
        const double phi = b2 == 0.0 ? b1 : (h.FatigueBarChoice == 0 ? std::max(b1, b2) : std::min(b1, b2));
        const double fsrd = 190.0 * std::pow(10.0, 0.81 - 0.003 * phi) / std::pow(60000.0, 0.12) *
                            (1.0 - p.FatigueSteelStress[i][j][0] / h.SteelDesignTensileStrength[2]) /
                            h.MaterialFactor[1][2];
        EXPECT_NEAR(p.SteelFatigueStrength[i][j], fsrd, 1e-9 * fsrd) << k << i << j;
        EXPECT_NEAR(file.SteelFatigueStrength[i][j], fsrd, 0.0005 + 1e-9) << k << i << j;
        const double k1 = file.FatigueMoment[i][j][0] > 0.0 ? 0.85 : 1.0;
        const double frd = k1 * fcd * (1.0 - 0.75 * p.FatigueConcreteStress[i][j][0] / fcd) * cyclesTerm;
        EXPECT_NEAR(p.ConcreteFatigueStrength[i][j], frd, 1e-9 * frd) << k << i << j;
        EXPECT_TRUE(std::isfinite(p.PunchFatigueRatio[i][j])) << k << i << j;
      }
    }
  }
  const auto lines = kelvane::SlabCheckFileLines(rechecked, false);
  EXPECT_TRUE(lines) << (lines ? "" : lines.error());
}

// A chloride limit of 0 allows no chloride: where chloride reaches the bars
// (the lower face) the ratio is 99999 and N.G., elsewhere 0; with no
// chloride at the surface nothing reaches the bars and every ratio is 0.
TEST(SlabCheckFileZeroInputs, AChlorideLimitOfZeroFailsAnyChloride) {
  const SlabCheckData data = CraneRun("chloride_limit_0", ChlorideLimitZero);
  ASSERT_EQ(data.Header.ChlorideLimit, 0.0);
  ASSERT_NE(data.Header.ChlorideCheckOn, 0);
  int failed = 0;
  for (const kelvane::SlabCheckPointLimit& p : data.SlabLimitPoints) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        if (p.ChlorideConcentration[i][j] > 0.0) {
          EXPECT_EQ(p.ChlorideRatio[i][j], 99999.0);
          EXPECT_FALSE(kelvane::RatioHolds(p.ChlorideRatio[i][j]));
          ++failed;
        } else {
          EXPECT_EQ(p.ChlorideRatio[i][j], 0.0);
        }
      }
    }
  }
  EXPECT_GT(failed, 0);

  const SlabCheckData none = CraneRun("no_chloride_limit_0", NoChlorideAndLimitZero);
  for (const kelvane::SlabCheckPointLimit& p : none.SlabLimitPoints) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(p.ChlorideConcentration[i][j], 0.0);
        EXPECT_EQ(p.ChlorideRatio[i][j], 0.0);
        EXPECT_TRUE(kelvane::RatioHolds(p.ChlorideRatio[i][j]));
      }
    }
  }
}

// A value that cannot be computed never reaches the file: a negative number
// of containers gives the crane's fatigue a negative number of cycles, whose
// fatigue strength is no number; the run fails with the line named, and the
// file of the earlier run is left as it was.
TEST(SlabCheckFileZeroInputs, AValueThatIsNotANumberFailsTheRun) {
  SlabRunFolder folder("negative_cycles", fs::path(DRAVIK_SOURCE_DIR) / "examples/inclined_piles_crane.qdm");
  folder.SetDesignMethod(1);
  folder.ReplaceControlLine(kChlorideLine, 1,
                            "          0          10000000.0                 -10          0          0");
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder.Data("sbg"), {"earlier run"}));
  std::string error;
  EXPECT_EQ(folder.Run(&error), 1);
  EXPECT_NE(error.find("slab check file line "), std::string::npos) << error;
  EXPECT_NE(error.find("not a finite number"), std::string::npos) << error;
  EXPECT_EQ(folder.FileBytes(folder.Data("sbg")), "earlier run\n");
}

// Area (mm²) of one deformed bar of a designation, from its nominal diameter.
double OneBarArea(double designation) {
  static const double kSizes[13][2] = {{6, 6.35},   {10, 9.53},  {13, 12.7}, {16, 15.9}, {19, 19.1},
                                       {22, 22.2},  {25, 25.4},  {29, 28.6}, {32, 31.8}, {35, 34.9},
                                       {38, 38.1},  {41, 41.3},  {51, 50.8}};
  for (const auto& size : kSizes) {
    if (size[0] == designation) return std::round(std::acos(-1.0) * size[1] * size[1] / 4.0 * 1000.0) / 1000.0;
  }
  return designation == 0.0 ? 0.0 : std::nan("");
}
double DiameterOf(double designation) {
  static const double kSizes[13][2] = {{6, 6.35},   {10, 9.53},  {13, 12.7}, {16, 15.9}, {19, 19.1},
                                       {22, 22.2},  {25, 25.4},  {29, 28.6}, {32, 31.8}, {35, 34.9},
                                       {38, 38.1},  {41, 41.3},  {51, 50.8}};
  for (const auto& size : kSizes) {
    if (size[0] == designation) return size[1];
  }
  return std::nan("");
}
double AreaPerMetre(double bar1, double bar2, double pitch) {
  return std::floor(1000.0 / pitch) * (OneBarArea(bar1) + OneBarArea(bar2));
}

// Every bending capacity, steel stress and crack width of the template's
// limit-state check file follows from the forces, bars and depths written
// beside it, recomputed here from the textbook formulas: Mud of the
// rectangular stress block, σs of the cracked elastic section and the crack
// width of the design code.
TEST(SlabCheckFileConsistency, ResultsFollowFromTheValuesBesideThem) {
  SlabRunFolder folder("consistency", fs::path(DRAVIK_SOURCE_DIR) / "support/NEWFILE.QDM");
  folder.SetDesignMethod(1);
  std::string error;
  ASSERT_EQ(folder.Run(&error), 0) << error;
  SlabCheckData data;
  ASSERT_TRUE(kelvane::ReadSlabCheckFile(folder.path(), "SLAB", 1, false, data));
  const kelvane::SlabCheckHeader& h = data.Header;
  const double fcd = h.ConcreteDesignStrength[0];
  const double fyd = h.SteelDesignYieldStrength[0];
  ASSERT_FALSE(data.SlabLimitPoints.empty());
  int checked = 0;
  for (const kelvane::SlabCheckPointLimit& p : data.SlabLimitPoints) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        // Ultimate bending at the tension side of the position (the cells
        // whose bars the file holds last).
        const int k = j;  // upper face at the support, lower in the span
        const double d = p.EffectiveDepth[i][j][k];
        const double as = AreaPerMetre(p.BarSize1[i][j][k], p.BarSize2[i][j][k], p.BarSpacing[i][j][k]);
        const double ratio = as / (1000.0 * d);
        const double mud = as * fyd * (1.0 - ratio * fyd / (1.7 * fcd)) * d / h.MemberFactor[0][0] * 1e-6;
        EXPECT_NEAR(p.MomentCapacity[i][j][k], mud, 0.0006) << "Mud " << i << j;

        // Steel stress under the service moment (kN·m printed to 3 decimals).
        const double ms = std::fabs(p.CrackMoment[i][j]);
        const double dc = p.CrackDepth[i][j];
        const double n = h.ModularRatio;
        const double np = n * as / (1000.0 * dc);
        const double kx = std::sqrt(np * np + 2.0 * np) - np;
        const double sigma = ms * 1e6 / (as * (1.0 - kx / 3.0) * dc);  // N/mm²
        const double slack = ms > 0.0 ? 0.0005 / ms : 0.0;
        EXPECT_NEAR(p.SteelStressSe[i][j], sigma, sigma * slack + 0.0006) << "σs " << i << j;

        // Crack width with the cover of the side less the bar to 10 mm.
        const int side = p.CrackMoment[i][j] > 0.0 ? 1 : 0;
        const double b1 = p.BarSize1[i][j][k];
        const double b2 = p.BarSize2[i][j][k];
        const double larger = std::max(b1, b2);
        const double cover = h.UseInputCover == 0 ? (side == 0 ? 50.0 : 70.0)
                                                  : h.EffectiveCover[side][i] -
                                                        (std::floor(0.05 * larger) + 1.0) * 10.0;
        const double phi = DiameterOf(b2 == 0.0 ? b1 : std::min(b1, b2));
        const double cs = b2 == 0.0 ? p.BarSpacing[i][j][k] : p.BarSpacing[i][j][k] / 2.0;
        const double k2 = 15.0 / (h.ConcreteDesignStrength[1] + 20.0) + 0.7;
        const double w = 1.1 * k2 * (4.0 * cover + 0.7 * (cs - phi)) *
                         (sigma / 1000.0 / h.SteelYoungModulus + h.SlabShrinkageStrain);
        EXPECT_NEAR(p.CrackWidth[i][j], w, w * slack + 0.0006) << "w " << i << j;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// The stirrup-stress line follows the second shear line only when the ratio
// as printed is above 0.7 and a stirrup bar is set: a ratio of 0.7004 prints
// as 0.700 and takes no line, so the reader stays in step.
TEST(SlabCheckFileStirrupLine, ReaderStaysInStepWithTheRatioAsPrinted) {
  SlabRunFolder folder("stirrup_line", fs::path(DRAVIK_SOURCE_DIR) / "sandrix/tests/fixtures/control_2x3");
  CDataBuilderDoc doc(folder.path());
  doc.InitConstantTables();
  ASSERT_TRUE(doc.ReadCalcControlFile());
  batch::SetRoundingSwitch(0);
  doc.Control->LimitStateDesign = 1;
  doc.Control->ChlorideCheck = 1;
  doc.Superstructure->SlabStirrup.Bar = 13;
  CInputVehicle vehicle;
  vehicle.SlabUse = 1;
  vehicle.Name = "TRUCK";
  doc.Vehicles = {vehicle};
  CSlabPanel panel;
  for (auto& part : panel.BarPitch)
    for (auto& side : part) side = {125.0, 125.0};
  doc.SlabPanels = {panel, panel};
  std::vector<SlabPanelChecks> checks(2);
  for (SlabPanelChecks& c : checks) {
    c.Candidates = *BuildBarCandidates(panel.BarPitch, doc.Bars, 0, 0);
    c.FatigueVehiclePosition = 0;
  }
  checks[0].ShearCapacityRatio = {0.7004, 1.25};
  checks[0].StirrupStress = {55.5, 66.6};
  checks[1].ShearCapacityRatio = {0.7006, 0.5};
  checks[1].StirrupStress = {77.7, 88.8};
  const Result<std::string> text = SlabCheckFileText(doc, checks);
  ASSERT_TRUE(text) << text.error();
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text->size();) {
    const std::size_t end = text->find('\n', start);
    lines.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  SlabCheckData data;
  const Status read = kelvane::ReadSlabCheckLines(lines, false, data);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(data.SlabLimitPoints.size(), 2u);
  EXPECT_EQ(data.SlabLimitPoints[0].StirrupStress[0], 0.0);  // 0.700: no line
  EXPECT_EQ(data.SlabLimitPoints[0].StirrupStress[1], 66.6);
  EXPECT_EQ(data.SlabLimitPoints[1].StirrupStress[0], 77.7);  // 0.701
  EXPECT_EQ(data.SlabLimitPoints[1].StirrupStress[1], 0.0);
}

}  // namespace
}  // namespace dravik::sandrix::testing

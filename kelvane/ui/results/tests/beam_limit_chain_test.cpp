// The limit-state beam pages on real results: the template project and the
// crane example through the whole chain (results by check point, every
// studied beam line), and the crane example's normal analysis (results by
// load case). Every member of every page fills without a number that is not
// finite, and every verdict shown is the one its rule gives on the record.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>

#include "kelvane/ui/results/beam_limit_views.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_cells.h"
#include "beam_limit_runs.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

// Members are initialised in declaration order, not in the order of the initialiser list. view is
// handed the other four, so it has to stay the last member.
struct LimitView {
  explicit LimitView(ResultsData data) : results(std::move(data)), view(results, state, host, views) {}
  ResultsData results;
  ResultWindowState state;
  FakeHost host;
  LimitStateViews views;
  ResultsView view;
};

// A verdict cell and the verdict its rule gives for (member, side); nothing
// where the cell must read "────".
struct VerdictRule {
  int grid;
  int row;
  std::function<std::optional<bool>(int member, int side)> ok;
};

// The row is the page and the entries index GridofGnk_h; -1 pads the short first row. Slot 6
// belongs to no page. Each slot listed equals its page modulo 3 (7 % 3 = 1), which is how
// CheckEveryMember assigns a rule to a page.
const int kPageGrids[3][3] = {{0, 3, -1}, {1, 4, 7}, {2, 5, 8}};

// A value equal to its limit passes. A NaN on either side compares false, so it counts as N.G. and
// not as a pass.
bool NotAbove(double value, double limit) { return value <= limit; }

// The side of the point carries no fatigue load: no moment of the variable
// load and no pair of wheel loads.
bool NoFatigueLoad(const BeamCheckPoint& p, int s) {
  // The wheel loads count only as a pair: one of the two at 0 already means there is none. The
  // comparison with 0.0 is exact, so a tiny moment still counts as a load.
  return p.FatigueMoment[1][s] == 0.0 && (p.UnladenWheelLoad[s] == 0.0 || p.MaxWheelLoad[s] == 0.0);
}

// Fills every entry of every page and checks every value cell and verdict.
// Returns the number of fills.
int CheckEveryMember(LimitView& v, const std::vector<VerdictRule>& rules,
                     const std::function<int(int page, int position)>& memberOf) {
  int fills = 0;
  for (int page = 0; page < 3; ++page) {
    ResultList& list = v.view.Cmb_Genk1[static_cast<std::size_t>(page)];
    for (int i = 0; i < list.ListCount(); ++i) {
      // Selecting an entry refills the grids of its page, so it has to come before any cell is
      // read.
      list.Select(i);
      // The list position is not the index in the record: unused cases are left out of the list,
      // so the rules need the mapped index.
      const int member = memberOf(page, i);
      SCOPED_TRACE("page " + std::to_string(page) + " " + list.List(i));
      for (int grid : kPageGrids[page]) {
        if (grid < 0) continue;
        const ResultGrid& g = v.view.GridofGnk_h[static_cast<std::size_t>(grid)];
        // Row 0 holds the headings and column 0 the captions, so the value cells start at (1, 1);
        // columns 1 and 2 are sides 0 and 1.
        for (int r = 1; r < g.Rows(); ++r)
          for (int c = 1; c <= 2; ++c) {
            const std::string& text = g.Text(r, c);
            EXPECT_EQ(text.find("nan"), std::string::npos) << grid << " (" << r << ", " << c << ")";
            EXPECT_EQ(text.find("inf"), std::string::npos) << grid << " (" << r << ", " << c << ")";
            EXPECT_NE(text, kNoValueText) << grid << " (" << r << ", " << c << ")";
          }
        // Counts one per grid and entry. A line with 5 check points gives 5 × (2 + 3 + 3) = 40.
        ++fills;
      }
      for (const VerdictRule& rule : rules) {
        if (rule.grid % 3 != page) continue;
        const ResultGrid& g = v.view.GridofGnk_h[static_cast<std::size_t>(rule.grid)];
        for (int s = 0; s < 2; ++s) {
          const std::optional<bool> ok = rule.ok(member, s);
          // Three outcomes: an empty optional expects the "────" text, otherwise true expects OK
          // and false N.G. The empty case has to be tested before the value is read.
          const std::string expected = !ok ? kNotApplicableText : *ok ? kOkText : kNgText;
          EXPECT_EQ(g.Text(rule.row, s + 1), expected) << "grid " << rule.grid << " row " << rule.row;
        }
      }
    }
  }
  return fills;
}

std::vector<VerdictRule> CheckPointRules(const ResultsData& results) {
  // The lambdas returned below keep references to this line and header, so results must outlive
  // the rules. Callers pass the view's own results, not a temporary.
  const BeamLineRecord& line = results.beam.CurrentBeamLine;
  const SlabCheckHeader& h = results.slab.Header;
  auto at = [&line](int k) -> const BeamCheckPoint& { return line.CheckPoints[static_cast<std::size_t>(k)]; };
  return {
      {0, 17, [at](int k, int s) { return NotAbove(at(k).BendingRatio[s], 1.0); }},
      {3, 14, [at](int k, int s) { return NotAbove(at(k).ShearRatio[s], 1.0); }},
      {3, 17, [at](int k, int s) { return NotAbove(at(k).WebCrushingRatio[s], 1.0); }},
      {1, 17, [at](int k, int s) { return NotAbove(at(k).CrackWidth[s], at(k).CrackWidthLimit[s]); }},
      {4, 14,
       [at, &h](int k, int s) {
         const BeamCheckPoint& p = at(k);
         // Concrete alone may carry 70 % of its capacity: with Vcd = 200 a shear of 140 passes.
         // Above that, the side passes only if there are stirrups and their stress keeps to the
         // limit.
         return NotAbove(p.ServiceShear[s], 0.7 * p.ServiceConcreteShear[s]) ||
                (p.StirrupSize != 0 && NotAbove(p.StirrupStress[s], h.StirrupStressLimit));
       }},
      {7, 11,
       [at](int k, int s) -> std::optional<bool> {
         if (at(k).ChlorideNetCover[s] == 0.0) return std::nullopt;
         return NotAbove(at(k).ChlorideRatio[s], 1.0);
       }},
      // A side with no fatigue load (no variable moment, no pair of wheel
      // loads) or no cycles had no check: "────".
      {5, 3,
       [at](int k, int s) -> std::optional<bool> {
         if (NoFatigueLoad(at(k), s) || at(k).SteelEquivalentCycles[s] == 0.0) return std::nullopt;
         return NotAbove(at(k).SteelFatigueRatio[s], 1.0);
       }},
      {5, 6,
       [at](int k, int s) -> std::optional<bool> {
         if (NoFatigueLoad(at(k), s) || at(k).ConcreteEquivalentCycles[s] == 0.0) return std::nullopt;
         return NotAbove(at(k).ConcreteFatigueRatio[s], 1.0);
       }},
      {8, 8,
       [at](int k, int s) -> std::optional<bool> {
         const BeamCheckPoint& p = at(k);
         // Only the stirrup check can be absent for want of cycles. A point without stirrups is
         // judged on its concrete shear ratio whatever the stirrup cycles say.
         if (p.StirrupSize != 0 && p.StirrupEquivalentCycles[s] == 0.0) return std::nullopt;
         return NotAbove(p.StirrupSize != 0 ? p.StirrupFatigueRatio[s] : p.ShearFatigueRatio[s], 1.0);
       }},
  };
}

std::vector<VerdictRule> LoadCaseRules(const ResultsData& results) {
  const BeamCaseResults& r = results.beam.CaseResults;
  const SlabCheckHeader& h = results.slab.Header;
  const bool stirrups = r.CaseStirrupSize != 0;
  // Indexes are table, entry, side. The lambda is copied into the rules but still refers to r, so
  // the same lifetime rule holds as for the check-point rules.
  auto table = [&r](int t, int e, int s) {
    return r.FatigueTables[static_cast<std::size_t>(t)][static_cast<std::size_t>(e)][static_cast<std::size_t>(s)];
  };
  return {
      {0, 17, [&r](int c, int s) { return NotAbove(r.UltMomentRatio[c][s], 1.0); }},
      {3, 14, [&r](int c, int s) { return NotAbove(r.UltShearRatio[c][s], 1.0); }},
      {3, 17, [&r](int c, int s) { return NotAbove(r.UltWebRatio[c][s], 1.0); }},
      {1, 17, [&r](int c, int s) { return NotAbove(r.SvcCrackWidth[c][s], r.CaseCrackWidthLimit[s]); }},
      {4, 14,
       [&r, &h, stirrups](int c, int s) {
         return NotAbove(r.SvcShear[c][s], 0.7 * r.SvcConcreteShear[c][s]) ||
                (stirrups && NotAbove(r.SvcStirrupStress[c][s], h.StirrupStressLimit));
       }},
      {7, 11,
       [&r](int c, int s) -> std::optional<bool> {
         // By load case side 0 has no chloride verdict, even though the single net cover applies
         // to the whole case record.
         if (s == 0 || r.CaseNetCover == 0.0) return std::nullopt;
         return NotAbove(r.CaseChlorideRatio[c][s], 1.0);
       }},
      // An entry without cycles on a side (Ns 27, Nc 30, Ns of the
      // stirrups 53) had no check: "────".
      {5, 3,
       [table](int e, int s) -> std::optional<bool> {
         if (table(27, e, s) == 0.0) return std::nullopt;
         return NotAbove(table(35, e, s), 1.0);
       }},
      {5, 6,
       [table](int e, int s) -> std::optional<bool> {
         if (table(30, e, s) == 0.0) return std::nullopt;
         return NotAbove(table(36, e, s), 1.0);
       }},
      {8, 8,
       [table, stirrups](int e, int s) -> std::optional<bool> {
         if (stirrups && table(53, e, s) == 0.0) return std::nullopt;
         // The table follows the stirrups: 57 with them, 48 without. Reading the wrong one would
         // judge a ratio the page does not show.
         return NotAbove(table(stirrups ? 57 : 48, e, s), 1.0);
       }},
  };
}

class ByCheckPoint : public ::testing::TestWithParam<testing::ShippedProject> {};

TEST_P(ByCheckPoint, EveryPointOfEveryStudiedLineFillsEveryPage) {
  const ResultsData chain = ChainResults(GetParam().path, "kelvane_beam_limit_" + GetParam().name);
  // These two are assertions, since the limit-state rules below mean nothing on results without a
  // design method or with the load-case format 0.
  ASSERT_NE(chain.slab.Header.DesignMethod, 0);
  ASSERT_NE(chain.beam.BeamFileFormat, 0);
  EXPECT_EQ(chain.beam.BeamFileFormat, 12);
  int lines = 0;
  int fills = 0;
  for (const BeamLineRecord& line : chain.beam.BeamLines) {
    if (line.LineFlag == 0 || line.CheckPointCount == 0) continue;
    SCOPED_TRACE("line " + std::to_string(lines));
    ++lines;
    // The chain runs once per project; each line works on its own copy, because the pages read
    // only CurrentBeamLine. The copy is then moved into the view, so from there on the rules and
    // the map must come from v.results.
    ResultsData data = chain;
    data.beam.CurrentBeamLine = line;
    LimitView v(std::move(data));
    v.view.Load();
    EXPECT_EQ(v.view.Cmb_Genk1[0].ListCount(), line.CheckPointCount);
    const auto& map = v.results.beam.CurrentBeamLine.CheckPointOfListPos;
    fills += CheckEveryMember(v, CheckPointRules(v.results),
                              [&map](int, int position) { return map[static_cast<std::size_t>(position)]; });
  }
  // Guards against an empty success: if every line were skipped, the loop would check nothing and
  // still pass.
  EXPECT_GT(lines, 0);
  std::cout << lines << " beam lines, " << fills << " grid fills\n";
}

INSTANTIATE_TEST_SUITE_P(Projects, ByCheckPoint,
                         ::testing::Values(testing::ShippedProject{"NEWFILE", std::nullopt},
                                           testing::ShippedProject{
                                               "inclined_piles_crane",
                                               std::filesystem::path(DRAVIK_SOURCE_DIR) / "examples" /
                                                   "inclined_piles_crane.qdm"}),
                         [](const ::testing::TestParamInfo<testing::ShippedProject>& info) {
                           // The name becomes part of the test's name, so it may hold only
                           // letters, digits and underscores and must differ between projects.
                           return info.param.name;
                         });

TEST(ByLoadCase, TheNormalAnalysisFillsEveryCaseAndEntry) {
  LimitView v(NormalAnalysisResults("kelvane_beam_limit_normal"));
  ASSERT_NE(v.results.slab.Header.DesignMethod, 0);
  v.view.Load();
  ASSERT_TRUE(v.view.BeamByCase());
  // An empty list would let CheckEveryMember pass without looking at a single cell, so both kinds
  // of list must have entries first.
  EXPECT_GT(v.view.Cmb_Genk1[0].ListCount(), 0);
  EXPECT_GT(v.view.Cmb_Genk1[2].ListCount(), 0);
  const ResultWindowState& state = v.state;
  const int fills = CheckEveryMember(v, LoadCaseRules(v.results), [&state](int page, int position) {
    // Pages 0 and 1 share the load-case map; page 2 lists fatigue entries and has its own. Using
    // the wrong map would compare a cell with another case's record.
    const auto& map = page == 2 ? state.FatigueCaseOfListPos : state.CaseOfListPos;
    return map[static_cast<std::size_t>(position)];
  });
  std::cout << fills << " grid fills\n";
}

}  // namespace
}  // namespace dravik::kelvane::ui

// Checks the rules of every figure on the 模式図 of many piers, in every view
// an engineer reaches (section_figure_views.h), and on their pile plans
// (pile_plan_views.h), and prints how many times each rule is broken, with
// the first cases of each. --plan-only leaves the 模式図 out, --no-plan the
// pile plan.
//
//   figure_rules [--population <first> <count>] [--large <pile rows>]... [--cases <n>] [--plan-only | --no-plan]
//                [pier.qdm]...
//
// With --report first it checks the report's figures instead
// (report_figure_views.h).

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvane/ui/common/application_setup.h"
#include "tools/figure_rules/pile_plan_views.h"
#include "tools/figure_rules/report_figure_views.h"
#include "tools/figure_rules/section_figure_views.h"
#include "tools/project_files/project_files.h"

int main(int argc, char** argv) {
  using namespace dravik;
  if (argc > 1 && std::strcmp(argv[1], "--report") == 0) return tools::ReportFigureRulesMain(argc - 1, argv + 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  kelvane::ui::SetUpApplication();
  tools::FigureRuleCounts counts;
  std::size_t kept = 5;
  std::string shots;
  int piers = 0;
  // The pile plan's counts, beside the 模式図's.
  tools::FigureRuleCounts planCounts;
  bool sections = true, plans = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--plan-only") == 0) sections = false;
    if (std::strcmp(argv[i], "--no-plan") == 0) plans = false;
  }
  auto checkPlan = [&](const kelvane::InputData& data, const std::string& name) {
    if (plans) tools::CheckPilePlanViews(data, name, planCounts, kept, shots);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--population" && i + 2 < argc) {
      const int first = std::atoi(argv[i + 1]), count = std::atoi(argv[i + 2]);
      i += 2;
      for (int index = first; index < first + count; ++index, ++piers) {
        const kelvane::InputData data = tools::PopulationPier(index);
        if (sections) tools::CheckSectionViews(data, "population pier " + std::to_string(index), counts, kept, shots);
        checkPlan(data, "population pier " + std::to_string(index));
      }
    } else if (a == "--large" && i + 1 < argc) {
      const int rows = std::atoi(argv[++i]);
      const kelvane::InputData data = tools::LargePier(rows, tools::kMaxVehicles);
      const std::string name = "generated " + std::to_string(rows) + " x " + std::to_string(rows);
      if (sections) tools::CheckSectionViews(data, name, counts, kept, shots);
      checkPlan(data, name);
      ++piers;
    } else if (a == "--shots" && i + 1 < argc) {
      shots = argv[++i];
    } else if (a == "--cases" && i + 1 < argc) {
      kept = static_cast<std::size_t>(std::atoi(argv[++i]));
    } else if (a == "--plan-only" || a == "--no-plan") {
      continue;
    } else if (!a.empty() && a[0] != '-') {
      kelvane::InputData data;
      if (!tools::ReadPier(a, data)) {
        std::fprintf(stderr, "cannot read %s\n", a.c_str());
        return 1;
      }
      if (sections) tools::CheckSectionViews(data, a, counts, kept, shots);
      checkPlan(data, a);
      ++piers;
    } else {
      std::fprintf(stderr,
                   "usage: figure_rules [--population <first> <count>] [--large <pile rows>]... [--cases <n>] "
                   "[--shots <folder>] [--plan-only | --no-plan] [pier.qdm]...\n");
      return 1;
    }
  }
  std::printf("%d piers, %ld views of the 模式図\n", piers, counts.views);
  for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r) {
    const auto rule = static_cast<kelvane::ui::FigureRule>(r);
    std::printf("  %-34s %ld\n", kelvane::ui::FigureRuleName(rule), counts.broken[static_cast<std::size_t>(r)]);
  }
  std::printf("  %-34s %ld\n", "broken in all", counts.Total());
  for (const auto& [view, n] : counts.unnamedByView) std::printf("    unnamed, %-30s %ld\n", view.c_str(), n);
  for (const auto& [view, n] : counts.namedOneStepOutByView)
    std::printf("    named one step out, %-20s %ld\n", view.c_str(), n);
  std::printf("  %-34s %ld\n", "left out, named on zooming in", counts.leftOutNamedOnZoom);
  for (const auto& [view, n] : counts.leftOutByView) std::printf("    in a view %-29s %ld\n", view.c_str(), n);
  for (const auto& [steps, n] : counts.leftOutBySteps)
    std::printf("    named after %2d zoom steps %21s %ld\n", steps, "", n);
  // Of the levels counted unnamed above, those the note leaves for a zoom
  // that zooming in on names in no view up to the maximum zoom.
  std::printf("  %-34s %ld\n", "unnamed at the maximum zoom", counts.unnamedAtMaximumZoom);
  for (int c = 0; c < kelvane::ui::kUnnamedReasonCount; ++c)
    if (const long n = counts.maximumZoomReasons[static_cast<std::size_t>(c)])
      std::printf("    %-50s %ld\n", kelvane::ui::UnnamedReasonName(static_cast<kelvane::ui::UnnamedReason>(c)), n);
  // Why the levels counted above stay unnamed, each in the first reason
  // that holds.
  std::printf("  unnamed levels by reason (unnamed / named one step out):\n");
  for (int c = 0; c < kelvane::ui::kUnnamedReasonCount; ++c) {
    const auto k = static_cast<std::size_t>(c);
    std::printf("    %-50s %ld / %ld\n", kelvane::ui::UnnamedReasonName(static_cast<kelvane::ui::UnnamedReason>(c)),
                counts.unnamedReasons[0][k], counts.unnamedReasons[1][k]);
  }
  // The tied texts across another level's line by why their band held
  // them nowhere.
  std::printf("  tied texts across another level's line, by reason:\n");
  for (int c = 0; c < kelvane::ui::kUnnamedReasonCount; ++c)
    if (const long n = counts.tiedAcrossReasons[static_cast<std::size_t>(c)])
      std::printf("    %-50s %ld\n", kelvane::ui::UnnamedReasonName(static_cast<kelvane::ui::UnnamedReason>(c)), n);
  // The levels named one step out by what the engineer meets there.
  std::printf("  named one step out, by outcome:\n");
  for (const auto& [outcome, n] : counts.oneStepOutByOutcome) std::printf("    %-64s %ld\n", outcome.c_str(), n);
  for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
    for (const std::string& c : counts.cases[static_cast<std::size_t>(r)])
      std::printf("%s: %s\n", kelvane::ui::FigureRuleName(static_cast<kelvane::ui::FigureRule>(r)), c.c_str());
  for (const std::string& c : counts.leftOutCases) std::printf("left out, named on zooming in: %s\n", c.c_str());
  for (const std::string& c : counts.maximumZoomCases) std::printf("unnamed at the maximum zoom: %s\n", c.c_str());
  for (const std::string& c : counts.oneStepOutCases) std::printf("named one step out, told: %s\n", c.c_str());
  for (int c = 0; c < kelvane::ui::kUnnamedReasonCount; ++c)
    for (const std::string& text : counts.reasonCases[static_cast<std::size_t>(c)])
      std::printf("unnamed, %s: %s\n", kelvane::ui::UnnamedReasonName(static_cast<kelvane::ui::UnnamedReason>(c)),
                  text.c_str());
  if (plans) {
    std::printf("%d piers, %ld views of the pile plan\n", piers, planCounts.views);
    for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r) {
      const auto rule = static_cast<kelvane::ui::FigureRule>(r);
      std::printf("  %-34s %ld\n", kelvane::ui::FigureRuleName(rule), planCounts.broken[static_cast<std::size_t>(r)]);
    }
    std::printf("  %-34s %ld\n", "broken in all", planCounts.Total());
    std::printf("  %-34s %ld\n", "row captions left out, no room", planCounts.captionsLeftOut);
    for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
      for (const std::string& c : planCounts.cases[static_cast<std::size_t>(r)])
        std::printf("%s: %s\n", kelvane::ui::FigureRuleName(static_cast<kelvane::ui::FigureRule>(r)), c.c_str());
  }
  return 0;
}

// Checks the rules of every figure on the 模式図 of many piers, in every view
// an engineer reaches (section_figure_views.h), and prints how many times
// each rule is broken, with the first cases of each.
//
//   figure_rules [--population <first> <count>] [--large <pile rows>]... [--cases <n>] [pier.qdm]...
//
// With --report first it checks the report's figures instead
// (report_figure_views.h).

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvane/ui/common/application_setup.h"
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
  int piers = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--population" && i + 2 < argc) {
      const int first = std::atoi(argv[i + 1]), count = std::atoi(argv[i + 2]);
      i += 2;
      for (int index = first; index < first + count; ++index, ++piers)
        tools::CheckSectionViews(tools::PopulationPier(index), "population pier " + std::to_string(index), counts,
                                 kept);
    } else if (a == "--large" && i + 1 < argc) {
      const int rows = std::atoi(argv[++i]);
      tools::CheckSectionViews(tools::LargePier(rows, tools::kMaxVehicles),
                               "generated " + std::to_string(rows) + " x " + std::to_string(rows), counts, kept);
      ++piers;
    } else if (a == "--cases" && i + 1 < argc) {
      kept = static_cast<std::size_t>(std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] != '-') {
      kelvane::InputData data;
      if (!tools::ReadPier(a, data)) {
        std::fprintf(stderr, "cannot read %s\n", a.c_str());
        return 1;
      }
      tools::CheckSectionViews(data, a, counts, kept);
      ++piers;
    } else {
      std::fprintf(stderr,
                   "usage: figure_rules [--population <first> <count>] [--large <pile rows>]... [--cases <n>] "
                   "[pier.qdm]...\n");
      return 1;
    }
  }
  std::printf("%d piers, %ld views of the 模式図\n", piers, counts.views);
  for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r) {
    const auto rule = static_cast<kelvane::ui::FigureRule>(r);
    std::printf("  %-34s %ld\n", kelvane::ui::FigureRuleName(rule), counts.broken[static_cast<std::size_t>(r)]);
  }
  std::printf("  %-34s %ld\n", "broken in all", counts.Total());
  for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
    for (const std::string& c : counts.cases[static_cast<std::size_t>(r)])
      std::printf("%s: %s\n", kelvane::ui::FigureRuleName(static_cast<kelvane::ui::FigureRule>(r)), c.c_str());
  return 0;
}

#pragma once
// The verdicts of one run as each place shows them, read from its own output:
// the report's results lists and serviceability tables (its print data), the
// results window's grids, and the result list window's marks. Each is keyed
// by member (0 slab, 1 beam), entry (slab panel, beam check point, from 0)
// and check, the column of the result list (from 1), so that the three can
// be compared check by check.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "kelvane/runcontrol/calculation_runs.h"
#include "printed_relations.h"

namespace dravik::mirolet::testing {

struct VerdictKey {
  int member = 0;  // 0 slab, 1 beam
  int entry = 0;   // slab panel or beam check point, from 0
  int column = 0;  // the check's column of the result list, from 1
  auto operator<=>(const VerdictKey&) const = default;
};

// true: the check holds at every cell the place shows for the entry.
using Verdicts = std::map<VerdictKey, bool>;

std::string Describe(const VerdictKey& key);

// The relation signs of the report's slab and beam results lists
// (WDX_90RLT.PDT, WDX_91RLT.PDT).
Verdicts ReportListVerdicts(const std::filesystem::path& runFolder, const kelvane::ResultsData& results);

// The "O.K." and "N.G." of the slab serviceability chapter's tables, one
// table a panel: crack width, shear cracking and chloride ions.
Verdicts ReportServiceabilityVerdicts(const std::filesystem::path& runFolder, const kelvane::ResultsData& results);

// The "O.K." and "N.G." cells of the results window's grids, every entry
// shown on every page with both sides.
Verdicts WindowVerdicts(const kelvane::ResultsData& results);

// The "○" and "×" of the result list window ("─" and "───" are no verdict).
Verdicts ListVerdicts(const kelvane::ResultsData& results);

}  // namespace dravik::mirolet::testing

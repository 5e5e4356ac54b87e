/*
 * Reduces the pass and fail signs that one run shows in several places to maps with one shared
 * key, so that they can be compared. SlabColumns and BeamColumns fix the column numbers, and Add
 * folds every cell found into its key. The report readers walk the print data in file order and
 * count opening tables to know which entry a cell belongs to. The window reader drives a
 * ResultsView page by page and scans the grid just shown, while the list reader translates
 * finished marks. A key exists only where a verdict was found, so a missing key means nothing was
 * shown, not a failure.
 */
#include "shown_verdicts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/ui/results/beam_limit_views.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_list_marks.h"
#include "kelvane/ui/results/results_view.h"
#include "kelvane/ui/results/results_window_host.h"
#include "kelvane/ui/results/slab_limit_views.h"
#include "platform/cp932.h"

namespace dravik::mirolet::testing {

namespace fs = std::filesystem;
using kelvane::ResultsData;

namespace {

// Read from the slab header for beams as well: BeamColumns and the beam loops rely on this same
// switch.
bool LimitState(const ResultsData& r) { return r.slab.Header.DesignMethod != 0; }
bool Chloride(const ResultsData& r) { return r.slab.Header.ChlorideCheckOn != 0; }

// The list's columns of each member and design method.
struct Columns {
  // Bending and shear keep columns 1 and 2 under both methods. A member left at 0 has no column,
  // which the report reader uses to detect a relation it cannot place.
  int bending = 1;
  int shear = 2;  // allowable stress: shear; slab limit state: punching
  // Limit state only.
  int web = 0, crack = 0, serviceShear = 0, chloride = 0, fatigueBending = 0, fatigueShear = 0;
};

// Chloride shifts what follows it: with the check on, chloride is 5 and fatigue 6 and 7; with it
// off, fatigue moves up to 5 and 6. The fatigue columns are numbered even when the fatigue check
// is switched off.
Columns SlabColumns(const ResultsData& r) {
  Columns c;
  if (!LimitState(r)) return c;
  c.crack = 3;
  c.serviceShear = 4;
  int next = 5;
  if (Chloride(r)) c.chloride = next++;
  c.fatigueBending = next++;
  c.fatigueShear = next;
  return c;
}

// The web check takes column 3, so everything after it lies one further than for slabs: chloride 6
// and fatigue 7 and 8, or fatigue 6 and 7 without chloride.
Columns BeamColumns(const ResultsData& r) {
  Columns c;
  if (!LimitState(r)) return c;
  c.web = 3;
  c.crack = 4;
  c.serviceShear = 5;
  int next = 6;
  if (Chloride(r)) c.chloride = next++;
  c.fatigueBending = next++;
  c.fatigueShear = next;
  return c;
}

// A verdict joins what is known of its key: one failing cell fails it.
void Add(Verdicts& verdicts, const VerdictKey& key, bool holds) {
  // emplace leaves an existing entry alone and returns it, so the AND applies from the second cell
  // on. Cell order does not matter, and a false never turns true again.
  auto [at, added] = verdicts.emplace(key, holds);
  if (!added) at->second = at->second && holds;
}

}  // namespace

namespace {

const std::string& Sign(const char* utf8) {
  static std::map<std::string, std::string> signs;
  // The conversion runs only on a sign's first use. The returned reference stays valid because map
  // nodes do not move when others are added.
  auto [at, added] = signs.emplace(utf8, "");
  if (added) at->second = platform::Utf8ToCp932(utf8).value();
  return at->second;
}

// The relation a results-list field shows: 1 holds (≦, ≧), 0 fails (>, <),
// −1 no relation in the field. A cell that shows a quantity with no
// relation to compare (a capacity that is not positive) says "N.G.".
int Relation(const std::string& text) {
  if (text.find("N.G.") != std::string::npos) return 0;
  if (text.find(Sign("≦")) != std::string::npos || text.find(Sign("≧")) != std::string::npos) return 1;
  // A plain byte search is enough here: the second byte of a CP932 character is 0x40 or higher, so
  // it cannot be mistaken for '<' or '>'.
  if (text.find('>') != std::string::npos || text.find('<') != std::string::npos) return 0;
  return -1;
}

// The notes below a list's table (a long one on further lines) repeat what
// its cells decided.
bool ListNote(const Placement& p) { return p.pfm == "WDX_FBR08" || p.pfm == "WDX_FBR09" || p.pfm == "WDX_HBR08"; }

}  // namespace

std::string Describe(const VerdictKey& key) {
  return std::string(key.member == 0 ? "slab panel " : "beam point ") + std::to_string(key.entry + 1) + ", column " +
         std::to_string(key.column);
}

Verdicts ReportListVerdicts(const fs::path& runFolder, const ResultsData& results) {
  Verdicts verdicts;
  const bool limit = LimitState(results);
  if (results.slab.Header.SlabCheckPointCount > 0) {
    const Columns c = SlabColumns(results);
    int entry = -1;
    for (const Placement& p : PlacementsOf(runFolder / "WDX_90RLT.PDT")) {
      if (p.pfm == "WDX_FBR01") ++entry;
      // The count advances before this test, so an opening table belongs to its own entry. Without
      // the skip, a slab note such as "0.744 > 0.70" would match no template below and trip the
      // expectation.
      if (entry < 0 || ListNote(p)) continue;
      for (const auto& [field, text] : p.fields) {
        const int relation = Relation(text);
        if (relation < 0) continue;
        int column = 0;
        if (!limit) {
          // Fields 17, 27, 37 and so on are shear: (17 - 10) % 10 is 7. Field 24 gives 4 and
          // counts as bending.
          if (p.pfm == "WDX_FBR01") column = (field - 10) % 10 == 7 ? c.shear : c.bending;
        } else if (p.pfm == "WDX_FBR01") {
          // Field 2, the punching relation, is below 10; the bending relations stand in fields
          // such as 11, 31 and 51.
          column = field < 10 ? c.shear : c.bending;
        } else if (p.pfm == "WDX_FBR02") {
          // Fields 14, 34 and 54 leave 4 and are shear cracking; field 11 leaves 1 and is crack
          // width.
          column = (field - 10) % 20 == 4 ? c.serviceShear : c.crack;
        } else if (p.pfm == "WDX_FBR03") {
          column = c.chloride;
        } else if (p.pfm == "WDX_FBR05" || p.pfm == "WDX_FBR06") {
          column = c.fatigueBending;
        } else if (p.pfm == "WDX_FBR07") {
          column = c.fatigueShear;
        }
        // Trips on a relation in an unlisted template or in a table whose check has no column,
        // such as WDX_FBR03 with chloride off. Reading goes on, and the next test keeps column 0
        // out of the map.
        EXPECT_NE(column, 0) << p.pfm << " field " << field;
        if (column != 0) Add(verdicts, {0, entry, column}, relation == 1);
      }
    }
  }
  if (results.beam.CurrentBeamLine.CheckPointCount > 0) {
    const Columns c = BeamColumns(results);
    int entry = -1;
    for (const Placement& p : PlacementsOf(runFolder / "WDX_91RLT.PDT")) {
      // An allowable-stress entry opens with the table with or without its
      // stirrup rows; a limit-state entry with the ultimate table.
      if (p.pfm == "WDX_HBR01" || (!limit && p.pfm == "WDX_HBR02")) ++entry;
      if (entry < 0 || ListNote(p)) continue;
      for (const auto& [field, text] : p.fields) {
        const int relation = Relation(text);
        if (relation < 0) continue;
        // The layout repeats every 40 fields, so fields 13 and 53 are both row 13.
        const int row = field % 40;
        int column = 0;
        if (!limit) {
          column = row == 16 || row == 19 ? c.shear : c.bending;
        } else if (p.pfm == "WDX_HBR01") {
          column = row == 10 ? c.bending : row == 13 ? c.shear : c.web;
        } else if (p.pfm == "WDX_HBR02") {
          column = row == 10 ? c.crack : c.serviceShear;
        } else if (p.pfm == "WDX_HBR03") {
          column = c.chloride;
        } else if (p.pfm == "WDX_HBR04") {
          column = row == 16 ? c.fatigueShear : c.fatigueBending;
        }
        EXPECT_NE(column, 0) << p.pfm << " field " << field;
        if (column != 0) Add(verdicts, {1, entry, column}, relation == 1);
      }
    }
  }
  return verdicts;
}

Verdicts ReportServiceabilityVerdicts(const fs::path& runFolder, const ResultsData& results) {
  Verdicts verdicts;
  if (!LimitState(results) || results.slab.Header.SlabCheckPointCount <= 0) return verdicts;
  const Columns c = SlabColumns(results);
  const std::map<std::string, int> columns = {
      {"WDX_GKS04", c.crack}, {"WDX_GKS06", c.serviceShear}, {"WDX_GKS08", c.chloride}};
  std::map<std::string, int> entries;
  for (const Placement& p : PlacementsOf(runFolder / "WDX_042GK.PDT")) {
    const auto column = columns.find(p.pfm);
    if (column == columns.end()) continue;
    // Each template has its own counter: the third WDX_GKS06 is panel index 2 however the tables
    // interleave. A table without a verdict still counts, which keeps later panels aligned.
    const int entry = entries[p.pfm]++;
    for (const auto& [field, text] : p.fields) {
      if (text.find("O.K.") != std::string::npos) Add(verdicts, {0, entry, column->second}, true);
      if (text.find("N.G.") != std::string::npos) Add(verdicts, {0, entry, column->second}, false);
    }
  }
  return verdicts;
}

namespace {

class QuietHost : public kelvane::ui::ResultsWindowHost {
 public:
  void SetDialogOpenFlag(int, bool) override {}
  bool RoundHalfUp() const override { return true; }
};

// The "O.K." (true) and "N.G." (false) cells of rows `rows` of a grid, or of
// every row when none is named.
void GridVerdicts(const kelvane::ui::ResultGrid& g, const std::vector<int>& rows, Verdicts& verdicts,
                  const VerdictKey& key) {
  for (int r = 0; r < g.Rows(); ++r) {
    if (!rows.empty() && std::find(rows.begin(), rows.end(), r) == rows.end()) continue;
    for (int col = 0; col < g.Cols(); ++col) {
      if (g.Text(r, col) == "O.K.") Add(verdicts, key, true);
      if (g.Text(r, col) == "N.G.") Add(verdicts, key, false);
    }
  }
}

}  // namespace

Verdicts WindowVerdicts(const ResultsData& shown) {
  using namespace kelvane::ui;
  Verdicts verdicts;
  ResultsData results = shown;
  ResultWindowState state;
  QuietHost host;
  LimitStateViews limitViews;
  // The state, host and limit views are declared before the view they are passed to, so they are
  // destroyed after it.
  ResultsView view(results, state, host, limitViews);
  view.Load();
  const int panels = view.SlabPositionCount();
  const int points = view.BeamCheckPointCount();
  EXPECT_NE(results.beam.BeamFileFormat, 0) << "the beams on influence lines are held by check point";
  if (!LimitState(results)) {
    const Columns c = SlabColumns(results);
    for (int p = 0; p < panels; ++p) {
      // Both sides go into the same key, so a failure on either side fails the panel.
      for (int side = 0; side < 2; ++side) {
        view.ShowSlabAllowResults(0, p, side);
        GridVerdicts(view.GridofKyok[0], {}, verdicts, {0, p, c.bending});
        view.ShowSlabAllowResults(1, p, side);
        GridVerdicts(view.GridofKyok[1], {}, verdicts, {0, p, c.shear});
      }
    }
    for (int p = 0; p < points; ++p) {
      view.ShowBeamAllowResultsByCheckPoint(0, p);
      GridVerdicts(view.GridofKyk_h[0], {}, verdicts, {1, p, c.bending});
      view.ShowBeamAllowResultsByCheckPoint(1, p);
      GridVerdicts(view.GridofKyk_h[1], {}, verdicts, {1, p, c.shear});
    }
    return verdicts;
  }
  // Limit state: the grid (slot) and rows of each check.
  struct Page {
    // Serves both as the page number to show and as the index of the grid to read afterwards.
    int slot;
    std::vector<int> rows;
    int column;
  };
  const Columns s = SlabColumns(results);
  std::vector<Page> slabPages = {{0, {}, s.bending}, {3, {}, s.shear}, {1, {}, s.crack}, {4, {}, s.serviceShear},
                                 {5, {}, s.fatigueBending}, {8, {}, s.fatigueShear}};
  if (Chloride(results)) slabPages.push_back({7, {}, s.chloride});
  // The flag is inverted, zero meaning that fatigue is checked, and it governs the beam pages too.
  const bool fatigue = results.slab.Header.FatigueCheckOff == 0;
  for (int p = 0; p < panels; ++p) {
    for (const Page& page : slabPages) {
      if (!fatigue && (page.column == s.fatigueBending || page.column == s.fatigueShear)) continue;
      // Only the bending page, slot 0, is read for two sides; the others are read once, with side
      // 0.
      for (int side = 0; side < (page.slot == 0 ? 2 : 1); ++side) {
        ShowSlabLimitResults(view, page.slot, p, side);
        GridVerdicts(view.GridofGenk[static_cast<std::size_t>(page.slot)], page.rows, verdicts,
                     {0, p, page.column});
      }
    }
  }
  const Columns b = BeamColumns(results);
  // Rows are named because one grid can hold several checks: in slot 3, row 14 is shear and row 17
  // is web. Reading the whole grid would let a web failure fail shear.
  std::vector<Page> beamPages = {{0, {17}, b.bending},      {3, {14}, b.shear},          {3, {17}, b.web},
                                 {1, {17}, b.crack},        {4, {14}, b.serviceShear},   {5, {3, 6}, b.fatigueBending},
                                 {8, {8}, b.fatigueShear}};
  if (Chloride(results)) beamPages.push_back({7, {11}, b.chloride});
  for (int p = 0; p < points; ++p) {
    for (const Page& page : beamPages) {
      if (!fatigue && (page.column == b.fatigueBending || page.column == b.fatigueShear)) continue;
      ShowBeamLimitResultsByCheckPoint(view, page.slot, p);
      GridVerdicts(view.GridofGnk_h[static_cast<std::size_t>(page.slot)], page.rows, verdicts, {1, p, page.column});
    }
  }
  return verdicts;
}

Verdicts ListVerdicts(const ResultsData& results) {
  using namespace kelvane::ui;
  Verdicts verdicts;
  for (int member = 0; member < 2; ++member) {
    const ListMarks marks = LimitState(results) ? LimitListMarks(member, results.slab, results.beam)
                                                : AllowableListMarks(member, results.slab, results.beam);
    for (std::size_t entry = 0; entry < marks.size(); ++entry) {
      for (std::size_t k = 0; k < marks[entry].size(); ++k) {
        const std::string& mark = marks[entry][k];
        if (mark != kPassMark && mark != kFailMark) continue;
        // Marks count from 0 and columns from 1, so the mark at index 2 is column 3. This matches
        // the report only while the marks follow the order of SlabColumns and BeamColumns.
        Add(verdicts, {member, static_cast<int>(entry), static_cast<int>(k) + 1}, mark == kPassMark);
      }
    }
  }
  return verdicts;
}

}  // namespace dravik::mirolet::testing

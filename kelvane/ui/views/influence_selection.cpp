/*
 * Turns the view's selection into list entries, result addresses and formatted texts.
 * InfluencePointEntries writes the point list and SelectPointEntry reads a chosen entry back into
 * kind and number, so the two must agree on the wording. PlacementGrid and LoadPositions both go
 * through AddressOf, which keeps them on the same placements as the diagram.
 */
#include "kelvane/ui/views/influence_selection.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

const std::string kSupportPrefix = "支点部";
const std::string kIdeographicSpace = "\u3000";
const std::string kLeft = "左";

std::string Fmt(double v) { return platform::FormatNumber(v, "##0.000"); }

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a shorter string.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The whole number after the blank that follows the three-character prefix,
// up to the full-width space or the end.
int EntryNumber(const std::string& entry) {
  const std::size_t blank = entry.find(' ');
  if (blank == std::string::npos) return 0;
  std::size_t end = entry.find(kIdeographicSpace, blank + 1);
  if (end == std::string::npos) end = entry.size();
  return static_cast<int>(platform::Val(entry.substr(blank + 1, end - blank - 1)));
}

}  // namespace

std::vector<std::string> InfluencePointEntries(const InfluenceTables& tables, int sectionForce) {
  std::vector<std::string> entries;
  if (sectionForce < 0 || sectionForce > 1) return entries;
  const int c = tables.LinesCJ[static_cast<std::size_t>(sectionForce)].SupportCount;
  // Halves round to even, as in BuildInfluencePointOrder, whose loop this one must match so that a
  // list index finds its point. A count of 4 gives left 1, right 1, span 1, left 2, right 2; the
  // order table then holds 0, 1, 4, 2, 3.
  const int s = static_cast<int>(std::nearbyint(c / 2.0));
  for (int n = 1; n <= s; ++n) {
    const std::string number = std::to_string(n);
    entries.push_back(kSupportPrefix + " " + number + kIdeographicSpace + "左");
    entries.push_back(kSupportPrefix + " " + number + kIdeographicSpace + "右");
    if (c / 2.0 > n) entries.push_back("支間部 " + number);
  }
  return entries;
}

void SelectPointEntry(InfluenceSelection& selection, const std::string& entry) {
  const int n = EntryNumber(entry);
  if (entry.compare(0, kSupportPrefix.size(), kSupportPrefix) == 0) {
    selection.SelectedPointKind = 0;
    selection.SelectedPointNumber = static_cast<std::int16_t>(2 * (n - 1) + (EndsWith(entry, kLeft) ? 0 : 1));
  } else {
    selection.SelectedPointKind = 1;
    selection.SelectedPointNumber = static_cast<std::int16_t>(n - 1);
  }
}

std::vector<std::string> LoadLineDirectionEntries(const MovingLoadResult& load) {
  std::vector<std::string> entries;
  if (load.thNs(0).value_or(0) >= 1) entries.push_back("全幅");
  if (load.thNs(1).value_or(0) >= 1) entries.push_back("全長");
  return entries;
}

PlacementAddress AddressOf(const InfluenceSelection& selection, const InfluenceResults& results) {
  PlacementAddress a;
  // The address points into the results and must not outlive them.
  a.object = &results.effects.At(selection.InfluenceSelectorIndex[2]);
  a.direction = selection.SelectedDirection;
  a.sign = selection.SelectedSign;
  a.force = selection.InfluenceSelectorIndex[0];
  std::optional<std::int16_t> point = results.tables.PointOfEntry(selection.InfluenceSelectorIndex[1]);
  a.pointKnown = point.has_value();
  // An unknown point becomes −1, not 0, which would be a real point.
  a.point = point.value_or(-1);
  return a;
}

PlacementGridContent PlacementGrid(const InfluenceSelection& selection, const InfluenceResults& results) {
  PlacementGridContent g;
  const PlacementAddress a = AddressOf(selection, results);
  const MovingLoadResult& o = *a.object;
  const int n = o.tkpNp(a.direction, a.sign, a.point, a.force).value_or(0);
  // Ten placements fit the 11 rows with the header; eleven make 12 rows and the wider grid.
  g.rows = n > kPlacementGridVisibleRows - 1 ? n + 1 : kPlacementGridVisibleRows;
  g.widthTwips = g.rows <= kPlacementGridVisibleRows ? 1990 : 2260;
  g.cells.resize(static_cast<std::size_t>(g.rows - 1));
  for (int p = 0; p < n; ++p) {
    std::optional<double> start = o.TkpQp(a.direction, a.sign, a.point, p, a.force);
    // The row stays blank, and later placements keep their numbers.
    if (!start) continue;
    g.cells[static_cast<std::size_t>(p)] = {std::to_string(p + 1), Fmt(*start)};
  }
  if (std::optional<double> value = o.tkpSp(a.direction, a.sign, a.point, a.force)) g.governing = Fmt(*value);
  g.unit = selection.InfluenceSelectorIndex[0] == 0 ? "(kN･m)" : "(kN)";
  return g;
}

LoadPositionContent LoadPositions(const InfluenceSelection& selection, const InfluenceResults& results) {
  LoadPositionContent c;
  const PlacementAddress a = AddressOf(selection, results);
  const MovingLoadResult& o = *a.object;
  // The placement is looked up once: every load of it is then in range.
  const LoadPlacement* placement =
      o.Placement(a.direction, a.sign, a.point, selection.SelectedPlacementRow - 1, a.force);
  // Zero loads without a placement keeps the loop from touching the null pointer.
  const int loads = placement ? placement->LoadCount : 0;
  const int reversed = placement && placement->Reversed == 1 ? 1 : 0;
  double sum = 0.0;
  for (int p = 0; p < loads && p < kLoadPositionRows; ++p) {
    std::optional<double> load = o.thDpp(a.direction + 2 * reversed, p + 1);
    if (!load) continue;
    const auto i = static_cast<std::size_t>(p);
    // Adds unrounded values, so the total may differ from the sum of the displayed ones.
    sum += placement->LoadEP[i];
    c.rows[i] = {std::to_string(p + 1), Fmt(placement->LoadPos[i]),
                 platform::FormatNumber(placement->LoadE[i], "##0.000000"), Fmt(*load), Fmt(placement->LoadEP[i])};
  }
  c.sum = Fmt(sum);
  return c;
}

bool DrawsCJFamily(int influenceSettlement, int craneInfluenceOption, int series) {
  // Option 0 matters for series 3 alone; any nonzero settlement value selects cj for every series.
  return influenceSettlement != 0 || (series == 3 && craneInfluenceOption == 0);
}

}  // namespace dravik::kelvane::ui

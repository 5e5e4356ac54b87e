/*
 * Turns the grid of pile rows into a list of distinct slab panels and gives them moment and shear
 * coefficients from tables read from files. Spans, free edges and net thickness come from the grid
 * alone, while the coefficients depend on the spans and the free-edge count. The document's
 * SlabTables and SlabPanels are the shared state: both must be filled before the two coefficient
 * lookups, which can run in either order.
 */
#include "sandrix/slab/slab_panels.h"

#include <cmath>
#include <cstddef>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {
namespace {

// Spans closer than this (m) are the same span.
constexpr double kSameSpan = 0.0001;

// Spans are compared in order, so a 5 by 4 panel and a 4 by 5 panel both stay in the list.
bool HasSpans(const std::vector<CSlabPanel>& panels, double dx, double dy) {
  for (const CSlabPanel& p : panels) {
    if (std::fabs(p.SpanX - dx) < kSameSpan && std::fabs(p.SpanY - dy) < kSameSpan) return true;
  }
  return false;
}

}  // namespace

// The negated test also catches a pitch that is not a number. A pitch of 150 gives 6.67, cut to 6.
int BarsPerMetre(double pitch) {
  if (!(pitch > 0.0)) return 0;
  return batch::TruncToInt(1000.0 / pitch);
}

std::vector<CSlabPanel> MakeSlabPanels(const PanelGrid& grid) {
  std::vector<CSlabPanel> panels;
  const int n1 = grid.RowsPar;
  const int n2 = grid.RowsPerp;
  const bool interiorOnly = grid.Division == 1;
  const bool countFreeEdges = grid.Division != 0 && grid.Division != 1;
  // Interior bays lie between two pile rows: bay a runs from coordinate
  // a − 1 to a, so bays 1 and rows + 1 are the overhangs.
  const int aFirst = interiorOnly ? 2 : 1;
  const int aLast = interiorOnly ? n1 : n1 + 1;
  const int bFirst = interiorOnly ? 2 : 1;
  const int bLast = interiorOnly ? n2 : n2 + 1;
  const int aMax = static_cast<int>(grid.Par.size()) - 1;
  const int bMax = static_cast<int>(grid.Perp.size()) - 1;
  // At most one panel per bay; the records are large, so they are placed once.
  if (aLast >= aFirst && bLast >= bFirst) {
    panels.reserve(static_cast<std::size_t>(aLast - aFirst + 1) * static_cast<std::size_t>(bLast - bFirst + 1));
  }
  // The bound aMax keeps Par[a] inside the array when there are fewer coordinates than the rows
  // call for; with no coordinates it is −1 and nothing is built.
  for (int a = aFirst; a <= aLast && a <= aMax; ++a) {
    const double dx = grid.Par[a] - grid.Par[a - 1];
    if (dx <= 0.0) continue;
    for (int b = bFirst; b <= bLast && b <= bMax; ++b) {
      const double dy = grid.Perp[b] - grid.Perp[b - 1];
      // Skips bays without width, such as an absent overhang, and keeps dy from being 0 in the
      // span ratio.
      if (dy <= 0.0) continue;
      if (HasSpans(panels, dx, dy)) continue;
      CSlabPanel p;
      p.SpanX = dx;
      p.SpanY = dy;
      p.SpanRatio = dx / dy;
      const bool edgeA = a == 1 || a == n1 + 1;
      const bool edgeB = b == 1 || b == n2 + 1;
      // A corner bay counts 2 here and becomes a cantilever; under division 0 it counts 1 and does
      // not.
      if (countFreeEdges) {
        p.FreeEdges = (edgeA ? 1 : 0) + (edgeB ? 1 : 0);
        p.IsCantilever = p.FreeEdges > 1 ? 1 : 0;
      } else if (!interiorOnly) {
        p.FreeEdges = edgeA || edgeB ? 1 : 0;
      }
      p.Thickness = (p.FreeEdges >= 1 ? grid.EdgeThickness : grid.InnerThickness) - grid.PavementThickness;
      panels.push_back(std::move(p));
    }
  }
  return panels;
}

// The free-edge count picks the table. A cantilever, a count beyond the tables or a ratio without
// an entry leaves the coefficients as they were.
void LookupPanelMomentCoefficients(CSlabPanel& panel, const SlabCoefficientTables& tables) {
  if (panel.IsCantilever != 0) return;
  const auto f = static_cast<std::size_t>(panel.FreeEdges);
  if (f >= tables.MomentTables.size()) return;
  const MomentCoefficientEntry* e =
      FindMomentEntry(tables.MomentTables[f], panel.SpanRatio, kMomentRatioLower[f], kMomentRatioUpper[f]);
  if (e == nullptr) return;
  const MomentCoefficients c = MomentCoefficientsOf(*e);
  panel.MomentCoefX = c.X;
  panel.MomentCoefY = c.Y;
}

void LookupPanelShearCoefficients(CSlabPanel& panel, const SlabCoefficientTables& tables) {
  if (panel.IsCantilever != 0) return;
  const auto g = static_cast<std::size_t>(panel.FreeEdges);
  if (g >= tables.ShearTables.size()) return;
  const auto c = LookupShearCoefficients(tables.ShearTables[g], panel.SpanX, panel.SpanY);
  if (!c) return;
  panel.ShearCoefX = c->X;
  panel.ShearCoefY = c->Y;
}

// SlabTables is replaced only after a successful read.
Status CDataBuilderDoc::ReadSlabCoefficientTables() {
  auto t = ReadSlabCoefficientFiles(Folder());
  if (!t) return Fail(t.error());
  SlabTables = std::move(*t);
  return {};
}

// Replaces the whole list, so coefficients looked up earlier are lost.
Status CDataBuilderDoc::BuildSlabPanels() {
  PanelGrid grid;
  grid.Division = Control->SlabDivision;
  grid.RowsPar = Control->PileRowsPar;
  grid.RowsPerp = Control->PileRowsPerp;
  grid.Par = PositionsPar;
  grid.Perp = PositionsPerp;
  grid.InnerThickness = Control->InnerSlabThickness;
  grid.EdgeThickness = Control->EdgeSlabThickness;
  grid.PavementThickness = Superstructure->PavementThickness;
  SlabPanels = MakeSlabPanels(grid);
  return {};
}

void CDataBuilderDoc::LookupMomentCoefficients() {
  for (CSlabPanel& p : SlabPanels) LookupPanelMomentCoefficients(p, SlabTables);
}

void CDataBuilderDoc::LookupShearCoefficients() {
  for (CSlabPanel& p : SlabPanels) LookupPanelShearCoefficients(p, SlabTables);
}

}  // namespace dravik::sandrix

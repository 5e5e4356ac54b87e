#include "tools/slab_coefficients/coefficient_files.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace dravik::slabtables {
namespace {

std::vector<int> Keys(int from, int to) {
  std::vector<int> keys;
  for (int k = from; k <= to; k += 5) keys.push_back(k);
  return keys;
}

// The plate ratio ρ = longer / shorter span of a key in hundredths.
double PlateRatio(int hundredths) {
  return hundredths >= 100 ? hundredths / 100.0 : 100.0 / hundredths;
}

// Six decimals; a value that prints as zero prints without a sign.
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", std::fabs(v) < 5e-7 ? 0.0 : v);
  return buf;
}

void PutDirection(MomentBlock& b, int row, const DirectionCoefficients& d) {
  b.values[static_cast<std::size_t>(row)] = {d.centre, d.midFirst, d.span, d.midSecond, d.second, 0.0, 0.0};
  b.values[static_cast<std::size_t>(row + 1)] = d.line;
  b.values[static_cast<std::size_t>(row + 2)] = {0.0, 0.0, d.first, 0.0, 0.0, 0.0, 0.0};
}

std::string GridText(int cells) {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "$ grids of %d and %d intervals across the shorter span (about square cells),\n"
                "$ combined by Richardson extrapolation (error proportional to the square of the spacing);\n",
                cells, 2 * cells);
  return buf;
}

}  // namespace

std::vector<int> MomentKeysHundredths(int family) {
  if (family == 0) return Keys(30, 300);
  if (family == 1) return Keys(30, 500);
  return {};
}

std::vector<int> ShearKeysHundredths(int group) {
  if (group == 0) return Keys(100, 350);
  if (group == 1) return Keys(100, 500);
  return {};
}

MomentBlock MomentBlockFor(double r, const PlateCoefficients& plate) {
  MomentBlock b;
  b.key = r;
  // r ≤ 1: X is the short span (ξ); otherwise X is the long span (η).
  const bool xShort = r <= 1.0;
  const DirectionCoefficients& x = xShort ? plate.shortSpan : plate.longSpan;
  const DirectionCoefficients& y = xShort ? plate.longSpan : plate.shortSpan;
  PutDirection(b, 0, x);
  PutDirection(b, 3, y);
  b.values[6] = {x.reactionFirst, x.reactionSecond, y.reactionFirst, y.reactionSecond, 0.0, 0.0, 0.0};
  b.values[7] = {plate.deflectionCentre, plate.deflectionMax, 0.0, 0.0, 0.0, 0.0, 0.0};
  return b;
}

ShearLine ShearLineFor(double ratio, const PlateCoefficients& plate) {
  ShearLine s;
  s.ratio = ratio;
  s.shortSpan = std::max(plate.shortSpan.reactionFirst, plate.shortSpan.reactionSecond);
  s.longSpan = std::max(plate.longSpan.reactionFirst, plate.longSpan.reactionSecond);
  return s;
}

Result<CoefficientTables> ComputeTables(int cells) {
  // Each plate (family, ρ) is solved once; a key r and its inverse share it.
  std::map<std::pair<int, int>, PlateCoefficients> plates;
  auto plate = [&](int family, int hundredths) -> Result<PlateCoefficients> {
    const int rhoKey = hundredths >= 100 ? hundredths : -hundredths;
    auto it = plates.find({family, rhoKey});
    if (it != plates.end()) return it->second;
    auto c = PlateCoefficientsExtrapolated(family, PlateRatio(hundredths), cells);
    if (!c) return c;
    plates.emplace(std::make_pair(family, rhoKey), *c);
    return c;
  };
  CoefficientTables t;
  for (int f = 0; f < 2; ++f) {
    for (int k : MomentKeysHundredths(f)) {
      auto c = plate(f, k);
      if (!c) return Fail(c.error());
      t.moments[static_cast<std::size_t>(f)].push_back(MomentBlockFor(k / 100.0, *c));
    }
  }
  for (int g = 0; g < 3; ++g) {
    for (int k : ShearKeysHundredths(g)) {
      auto c = plate(g, k);
      if (!c) return Fail(c.error());
      t.shears[static_cast<std::size_t>(g)].push_back(ShearLineFor(k / 100.0, *c));
    }
  }
  return t;
}

std::string CofDataText(const CoefficientTables& t, int cells) {
  std::string s;
  s += "$ CofData.lst: bending-moment coefficients of deck slab panels under a uniform load q.\n";
  s += "$ Made by the slab_coefficients tool from Kirchhoff plate theory, D*(biharmonic of w) = q,\n";
  s += "$ solved by finite differences (13-point stencil, clamped and free edges by ghost points) on\n";
  s += GridText(cells);
  s += "$ Poisson's ratio 0.2 (concrete).\n";
  s += "$ Family 0 (interior panels): all four edges clamped (continuous over the beams).\n";
  s += "$ Family 1 (edge panels): three edges clamped, one of the two longer edges free: the shorter\n";
  s += "$   span runs from a clamped edge out to the free slab edge, which is its second support.\n";
  s += "$ Key r = SpanX/SpanY. Moment = coefficient * q * L^2 with L the shorter span (SpanX when r <= 1).\n";
  s += "$ Sign: positive = sagging (lower face in tension), negative = hogging (upper face).\n";
  s += "$ First support = the edge at x = 0 (y = 0); second support = the edge at x = SpanX (y = SpanY).\n";
  s += "$ Each entry is 12 lines: entry number, key, row, then seven values.\n";
  s += "$ Rows 0-2 the X direction (moment of the strips along SpanX), rows 3-5 the Y direction:\n";
  s += "$  row 0/3: centre; middle of first support edge; largest sagging in the panel (SPAN, used);\n";
  s += "$           middle of second support edge; most hogging along the second support edge\n";
  s += "$           (SECOND SUPPORT, used); 0; 0\n";
  s += "$  row 1/4: moment along the centre line at 0, 1/6, 2/6 ... 6/6 of the span\n";
  s += "$  row 2/5: 0; 0; most hogging along the first support edge (FIRST SUPPORT, used); 0; 0; 0; 0\n";
  s += "$  row 6: largest edge reaction, coefficient of q*L: first and second X support, first and\n";
  s += "$         second Y support; 0; 0; 0\n";
  s += "$  row 7: deflection * D/(q*L^4) at the centre; largest deflection; 0 ...\n";
  s += "$  rows 8-11: 0\n";
  s += "$ Corner points are left out (all moments vanish there). Reactions nearer than L/6 to a corner\n";
  s += "$ where a clamped edge meets the free edge are left out (thin-plate corner singularity).\n";
  for (std::size_t f = 0; f < t.moments.size(); ++f) {
    s += f == 0 ? "$ Family 0: four edges clamped\n" : "$ Family 1: three edges clamped, one longer edge free\n";
    s += std::to_string(t.moments[f].size()) + "\n";
    int entry = 0;
    for (const MomentBlock& b : t.moments[f]) {
      ++entry;
      char head[48];
      for (int r = 0; r < 12; ++r) {
        std::snprintf(head, sizeof head, "%d,%.2f,%d", entry, b.key, r);
        s += head;
        for (double v : b.values[static_cast<std::size_t>(r)]) {
          s += ',';
          s += Number(v);
        }
        s += "\n";
      }
    }
  }
  return s;
}

std::string QxyDataText(const CoefficientTables& t, int cells) {
  std::string s;
  s += "$ QxyData.lst: support shear (edge reaction) coefficients of deck slab panels under a uniform\n";
  s += "$ load q, per unit width of the support. Same plates and method as CofData.lst:\n";
  s += "$ Kirchhoff plate theory by finite differences (13-point stencil) on\n";
  s += GridText(cells);
  s += "$ Poisson's ratio 0.2. Group 0: four edges clamped. Group 1: three edges clamped, one longer edge\n";
  s += "$ free. Group 2 (corner panels, designed as cantilevers) has no records.\n";
  s += "$ Each line: X = longer span / shorter span; Y = coefficient of the short-span direction (the\n";
  s += "$ reaction on the longer edges); Value = coefficient of the long-span direction (the reaction on\n";
  s += "$ the shorter edges). Shear = coefficient * q * L with L the shorter span; the coefficient is the\n";
  s += "$ largest reaction along the clamped edge, positive when it holds the load up. Reactions nearer\n";
  s += "$ than L/6 to a corner where a clamped edge meets the free edge are left out.\n";
  for (std::size_t g = 0; g < t.shears.size(); ++g) {
    s += "$ Group " + std::to_string(g) + "\n";
    s += std::to_string(t.shears[g].size()) + "\n";
    for (const ShearLine& l : t.shears[g]) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%.2f,%s,%s\n", l.ratio, Number(l.shortSpan).c_str(), Number(l.longSpan).c_str());
      s += buf;
    }
  }
  return s;
}

}  // namespace dravik::slabtables

#include "fennick/reference_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/batch_helpers.h"

namespace dravik::fennick::reference {
namespace {

double R3(double v) { return batch::RoundTo(v, 3); }

struct Setup {
  const CEffectDoc* doc;
  const CEffectVehicle* vehicle;
  int i;
  int sign;
  ForceKind kind;
  bool cj;
  int pattern;  // 0, 1, 2
};

// A point's ordinate as the end of a segment: where the shear line jumps,
// the value before the jump (`after` false) or after it (`after` true).
double PointValue(const Setup& st, const CInfluencePoint& p, bool after) {
  if (st.kind == ForceKind::Moment) return st.cj ? p.MomentCJ[st.i] : p.MomentFB[st.i];
  const double y = st.cj ? p.ShearCJ[st.i] : p.ShearFB[st.i];
  const int mark = st.cj ? p.JumpMarkCJ[st.i] : p.JumpMarkFB[st.i];
  const double second = st.cj ? p.ShearJumpCJ[st.i] : p.ShearJumpFB[st.i];
  return mark == st.i + 1 && after ? second : y;
}

double Interpolate(const Setup& st, const CInfluenceSegment& seg, double x) {
  const CInfluencePoint& a = st.doc->Points[seg.StartPoint];
  const CInfluencePoint& b = st.doc->Points[seg.EndPoint];
  double yA = PointValue(st, a, true);
  double yB = PointValue(st, b, false);
  return yA + (yB - yA) * (x - a.X) / (b.X - a.X);
}

double Ordinate(const Setup& st, double xa) {
  // A load on the jump takes the value of the sign searched for.
  if (st.kind == ForceKind::Shear) {
    for (const CInfluencePoint& p : st.doc->Points) {
      const int mark = st.cj ? p.JumpMarkCJ[st.i] : p.JumpMarkFB[st.i];
      if (mark != st.i + 1 || p.X != xa) continue;
      const double before = PointValue(st, p, false), after = PointValue(st, p, true);
      return (st.sign == 0 ? after > before : after < before) ? after : before;
    }
  }
  for (const CInfluenceSegment& seg : st.doc->Segments) {
    if (st.doc->Points[seg.StartPoint].X <= xa && xa <= st.doc->Points[seg.EndPoint].X) {
      return Interpolate(st, seg, xa);
    }
  }
  if (st.pattern == 0) return Interpolate(st, st.doc->Segments.back(), xa);
  return 0.0;
}

Setup MakeSetup(const CEffectDoc& doc, int checkingPoint, int vehicleIndex, int sign, ForceKind kind) {
  const CEffectVehicle& vehicle = doc.Vehicles[vehicleIndex];
  Setup st;
  st.doc = &doc;
  st.vehicle = &vehicle;
  st.i = checkingPoint;
  st.sign = sign;
  st.kind = kind;
  st.cj = doc.InfluenceSettlement != 0 || (vehicle.Series == 3 && doc.CraneInfluenceOption == 0);
  st.pattern = doc.InfluenceLinePattern == 0 ? 0 : (doc.InfluenceLinePattern == 1 ? 1 : 2);
  return st;
}

double EffectOf(const Setup& st, const CLoadPlacement& line, double x0) {
  double sum = 0.0;
  for (int j = 0; j < line.AxleCount; ++j) sum = sum + Ordinate(st, R3(x0 + line.Ordinates[j])) * line.Products[j];
  return sum;
}

bool Better(double a, double b, int sign) { return sign == 0 ? a > b : a < b; }

// The copies recorded as placements, their value the sum of all products
// in order from 0.0.
SearchOutcome Place(const Setup& st, const CEffectVehicle& vehicle, int k,
                   const std::vector<std::pair<double, int>>& recorded) {
  SearchOutcome out;
  const int n = vehicle.LoadLines[k].AxleCount;
  for (const auto& [P, R] : recorded) {
    const CLoadPlacement& line = vehicle.LoadLines[R ? k + 2 : k];
    CLoadPlacement pl;
    pl.AxleCount = n;
    pl.StartPosition = P;
    pl.Reversed = R;
    for (int j = 0; j < n; ++j) {
      const double xa = R3(P + line.Ordinates[j]);
      const double ord = Ordinate(st, xa);
      pl.Positions[j] = P + line.Ordinates[j];
      pl.Ordinates[j] = ord;
      pl.Products[j] = ord * line.Products[j];
    }
    out.Placements.push_back(pl);
  }
  double sum = 0.0;
  for (const CLoadPlacement& pl : out.Placements) {
    for (int j = 0; j < pl.AxleCount; ++j) sum = sum + pl.Products[j];
  }
  out.Value = sum;
  return out;
}


}  // namespace

StartRules Rules(const CEffectDoc& doc, int vehicleIndex, int k) {
  const CEffectVehicle& vehicle = doc.Vehicles[vehicleIndex];
  const int pattern = doc.InfluenceLinePattern == 0 ? 0 : (doc.InfluenceLinePattern == 1 ? 1 : 2);
  const bool both = doc.MovingLoadPattern != 0;
  StartRules rules;
  rules.Lines = both ? 2 : 1;
  const double E = vehicle.Extent(k);
  rules.Gap = E > 0.0 ? std::max(1.0, std::ceil(E * 1000.0 - 1e-6)) : 1.0;
  const int n = vehicle.LoadLines[k].AxleCount;
  double last = vehicle.LoadLines[k].Ordinates[n - 1];
  if (both && vehicle.LoadLines[k + 2].Ordinates[n - 1] > last) last = vehicle.LoadLines[k + 2].Ordinates[n - 1];
  for (int c = 0; c < rules.Lines; ++c) {
    const CLoadPlacement& line = vehicle.LoadLines[k + 2 * c];
    // The first trial: the first axle at the line start, or under
    // "パターン２" the last axle of the farther line there.
    const double first = pattern == 1 ? R3(0.0 - last) : R3(0.0 - line.Ordinates[0]);
    rules.Lo[c] = std::llround(first * 1000.0);
    const double tested = pattern == 0 ? line.Ordinates[n - 1] : line.Ordinates[0];
    long long m = rules.Lo[c] - 1;
    while ((m + 1) / 1000.0 + tested <= doc.WholeLine.End + 1e-9) ++m;
    rules.Hi[c] = m;
  }
  return rules;
}

double StartEffect(const CEffectDoc& doc, int checkingPoint, int vehicleIndex, int loadLine, int sign,
                   ForceKind kind, double x0) {
  const Setup st = MakeSetup(doc, checkingPoint, vehicleIndex, sign, kind);
  return EffectOf(st, doc.Vehicles[vehicleIndex].LoadLines[loadLine], x0);
}

SearchOutcome Search(const CEffectDoc& doc, int checkingPoint, int vehicleIndex, int k, int sign,
                         ForceKind kind) {
  SearchOutcome out;
  const CEffectVehicle& vehicle = doc.Vehicles[vehicleIndex];
  const CLoadPlacement& lineK = vehicle.LoadLines[k];
  if (lineK.AxleCount == 0 || doc.Points.size() < 2) return out;
  const Setup st = MakeSetup(doc, checkingPoint, vehicleIndex, sign, kind);
  const StartRules rules = Rules(doc, vehicleIndex, k);
  const std::size_t step = static_cast<std::size_t>(rules.Gap);
  long long first = rules.Lo[0], last = rules.Hi[0];
  for (int c = 1; c < rules.Lines; ++c) {
    first = std::min(first, rules.Lo[c]);
    last = std::max(last, rules.Hi[c]);
  }

  // gain[c][t]: what a copy of line c at start first + t adds to the effect
  // (its negation for sign 1), 0 where it adds nothing or may not stand.
  const std::size_t size = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
  std::vector<double> gain[2] = {std::vector<double>(size, 0.0), std::vector<double>(size, 0.0)};
  for (std::size_t t = 0; t < size; ++t) {
    const long long m = first + static_cast<long long>(t);
    for (int c = 0; c < rules.Lines; ++c) {
      if (m < rules.Lo[c] || m > rules.Hi[c]) continue;
      const double e = EffectOf(st, vehicle.LoadLines[k + 2 * c], m / 1000.0);
      if (Better(e, 0.0, sign)) gain[c][t] = sign == 0 ? e : -e;
    }
  }
  // from[t]: the best total of copies starting at first + t or later.
  std::vector<double> from(size + 1, 0.0);
  auto fromAt = [&](std::size_t t) { return from[std::min(t, size)]; };
  for (std::size_t t = size; t-- > 0;) {
    const double g = std::max(gain[0][t], gain[1][t]);
    from[t] = from[t + 1];
    if (g > 0.0 && g + fromAt(t + step) > from[t]) from[t] = g + fromAt(t + step);
  }
  // level[c][t]: the best total of at most c copies from first + t on.
  std::vector<std::vector<double>> level{std::vector<double>(size + 1, 0.0)};
  auto levelAt = [&](std::size_t c, std::size_t t) {
    while (level.size() <= c) {
      const std::vector<double>& fewer = level.back();
      std::vector<double> more(size + 1, 0.0);
      for (std::size_t u = size; u-- > 0;) {
        const double g = std::max(gain[0][u], gain[1][u]);
        more[u] = more[u + 1];
        if (g > 0.0 && g + fewer[std::min(u + step, size)] > more[u]) more[u] = g + fewer[std::min(u + step, size)];
      }
      level.push_back(std::move(more));
    }
    return level[c][std::min(t, size)];
  };
  // The rule, read plainly: of all sets of copies that gain, those whose
  // sum, as the result file sums and prints it, prints highest; of them the
  // fewest copies; of them the first read copy by copy from the line start
  // (the smaller start first, at one start the line as read first). The
  // sets are enumerated in that order, fewest copies first and each number
  // of copies from the line start on, and each is summed and printed as the
  // file does; the best totals above only pass over the sets that cannot
  // come near the digit asked for.
  //
  // How far the totals above (each copy summed, then the copies) may lie
  // from the file's sums of the same products: two orders of summing m
  // terms differ by no more than 2·γ(m)·Σ|terms|, γ(m) = m·u / (1 − m·u),
  // u the unit roundoff.
  std::size_t mostCopies = size == 0 ? 0 : (size - 1) / step + 1;
  double largestCopy = 0.0;
  for (std::size_t t = 0; t < size; ++t) {
    for (int c = 0; c < rules.Lines; ++c) {
      if (!(gain[c][t] > 0.0)) continue;
      const CLoadPlacement& line = vehicle.LoadLines[k + 2 * c];
      double magnitude = 0.0;
      for (int j = 0; j < line.AxleCount; ++j)
        magnitude += std::fabs(Ordinate(st, R3((first + static_cast<long long>(t)) / 1000.0 + line.Ordinates[j])) *
                               line.Products[j]);
      largestCopy = std::max(largestCopy, magnitude);
    }
  }
  const double terms = static_cast<double>(mostCopies) * lineK.AxleCount + 1.0;
  const double u = std::ldexp(1.0, -53);
  const double margin = 2.0 * (terms * u / (1.0 - terms * u)) * (static_cast<double>(mostCopies) * largestCopy * 1.01) +
                        1e-300;
  auto asPrinted = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return std::strtod(text, nullptr);
  };
  std::vector<std::pair<double, int>> recorded;
  auto printedGain = [&] {
    const SearchOutcome o = Place(st, vehicle, k, recorded);
    return asPrinted(sign == 0 ? o.Value : -o.Value);
  };
  // Sets of `rest` more copies from start t on, after those recorded, whose
  // totals reach `asked`: the first, in order, that prints as `digit` or
  // above, left recorded.
  auto extend = [&](auto& self, std::size_t t0, std::size_t rest, double taken, double asked, double digit) -> bool {
    if (rest == 0) return taken >= asked && printedGain() >= digit;
    for (std::size_t t = t0; t < size; ++t) {
      if (taken + levelAt(rest, t) < asked) return false;
      for (int c = 0; c < rules.Lines; ++c) {
        const double g = gain[c][t];
        if (!(g > 0.0) || taken + g + levelAt(rest - 1, t + step) < asked) continue;
        recorded.push_back({(first + static_cast<long long>(t)) / 1000.0, c});
        if (self(self, t + step, rest - 1, taken + g, asked, digit)) return true;
        recorded.pop_back();
      }
    }
    return false;
  };
  // The digits a set may print: from that of the best total and the margin
  // above down to that of the best total less it (the best set prints no
  // lower); the highest that some set prints.
  const double best = from[0];
  for (double digit = asPrinted(best + margin); digit >= asPrinted(best - margin) - 0.0001; digit -= 0.001) {
    digit = asPrinted(digit);
    // A set printing as `digit` sums to its half at least; its total lies
    // within the margin of its sum (and the half within a rounding of the
    // decimal).
    const double asked = digit - 0.0005 - 3.0 * margin - 1e-15 * (1.0 + std::fabs(digit));
    for (std::size_t copies = 0; copies <= mostCopies; ++copies) {
      recorded.clear();
      if (extend(extend, 0, copies, 0.0, asked, digit)) return Place(st, vehicle, k, recorded);
      // Best totals of more copies equal to those of fewer everywhere stay
      // so for every number of copies more: none reaches what is asked.
      if (copies > 0 && levelAt(copies, 0) < asked && level[copies] == level[copies - 1]) break;
    }
  }
  recorded.clear();
  return Place(st, vehicle, k, recorded);
}

SearchOutcome PlaceCopies(const CEffectDoc& doc, int checkingPoint, int vehicle, int k, int sign, ForceKind kind,
                         const std::vector<std::pair<double, int>>& copies) {
  return Place(MakeSetup(doc, checkingPoint, vehicle, sign, kind), doc.Vehicles[vehicle], k, copies);
}

void Dispatch(CEffectDoc& doc) {
  for (int i = 0; i < doc.CheckingPointCount; ++i) {
    for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
      for (int k = 0; k < 2; ++k) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int s = 0; s < 2; ++s) {
            SearchOutcome o = Search(doc, i, static_cast<int>(v), k, s, kind);
            doc.Vehicles[v].AddPlacementList(k, s, kind, std::move(o.Placements), o.Value);
          }
        }
      }
    }
  }
}

}  // namespace dravik::fennick::reference

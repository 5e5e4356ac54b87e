#include "fennick/reference_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/batch_helpers.h"
#include "fennick/effect_precision.h"
#include "fennick/printing_sets.h"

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
  std::vector<std::pair<double, int>> recorded;
  auto printed = [&] {
    const SearchOutcome o = Place(st, vehicle, k, recorded);
    return PrintedTotal(sign == 0 ? o.Value : -o.Value);
  };
  // Every start, as the enumeration of the sets that print alike reads
  // them.
  struct Starts {
    std::size_t size;
    std::size_t step;
    int lines;
    const std::vector<double> (&gain)[2];
    decltype(levelAt)& levelOf;
    decltype(printed)& printedOf;
    std::vector<std::pair<double, int>>& recorded;
    long long first;
    double digit;
    std::size_t Count() const { return size; }
    std::size_t Next(std::size_t n) const { return n + step; }
    int Lines() const { return lines; }
    double Gain(std::size_t n, int c) const { return gain[c][n]; }
    double Level(std::size_t r, std::size_t n) { return levelOf(r, n); }
    double Reach(std::size_t r) { return levelOf(r, 0); }
    void Take(std::size_t n, int c) { recorded.push_back({(first + static_cast<long long>(n)) / 1000.0, c}); }
    void Drop() { recorded.pop_back(); }
    bool Prints() { return printedOf() >= digit; }
  };
  // Of the sets whose totals reach `asked`, the first that prints as
  // `digit` or above summed as the file sums it.
  auto firstPrinting = [&](double asked, double digit) {
    recorded.clear();
    Starts starts{size, step, rules.Lines, gain, levelAt, printed, recorded, first, digit};
    return FirstSetPrinting(starts, 0, asked);
  };
  // The first set of the best total itself.
  auto ownSet = [&] {
    recorded.clear();
    for (std::size_t pos = 0; fromAt(pos) > 0.0;) {
      bool found = false;
      for (std::size_t t = pos; t < size && !found; ++t) {
        for (int c = 0; c < rules.Lines && !found; ++c) {
          const double g = gain[c][t];
          if (g <= 0.0 || g != std::max(gain[0][t], gain[1][t]) || g + fromAt(t + step) != fromAt(pos)) continue;
          found = true;
          recorded.push_back({(first + static_cast<long long>(t)) / 1000.0, c});
          pos = t + step;
        }
      }
      if (!found) break;
    }
  };
  // The best as the file prints it (three decimals), which a best total
  // within the rounding of a sum of the half of a digit may print either
  // way; of the sets that print so, summed as the file sums them, the
  // fewest copies, then the earliest: those tried reach the half less the
  // rounding of a sum, and the file's sum decides which of them print so;
  // where those are too many to try, those that reach the half (for the
  // digit above, none more); failing all, the best total's own set.
  const double best = from[0];
  const double noise = 1e-9 * (1.0 + best);
  std::vector<double> levels;
  const bool above = PrintedTotal(best + noise) > PrintedTotal(best);
  if (above) levels.push_back(PrintedTotal(best + noise));
  levels.push_back(PrintedTotal(best));
  if (PrintedTotal(best - noise) < PrintedTotal(best)) levels.push_back(PrintedTotal(best - noise));
  for (std::size_t n = 0; n < levels.size(); ++n) {
    const double half = levels[n] - kHalfDigit;
    Printing found = firstPrinting(half - kSumRounding * (1.0 + best), levels[n]);
    if (found == Printing::GaveUp && !(above && n == 0)) found = firstPrinting(half, levels[n]);
    if (found == Printing::Found) return Place(st, vehicle, k, recorded);
    if (n + 1 < levels.size()) {
      ownSet();
      if (printed() >= levels[n]) return Place(st, vehicle, k, recorded);
    }
  }
  ownSet();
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

#include "plain_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/batch_helpers.h"

namespace dravik::fennick::plain {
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

PlainOutcome PlainSearch(const CEffectDoc& doc, int checkingPoint, int vehicleIndex, int k, int sign,
                         ForceKind kind) {
  PlainOutcome out;
  const CEffectVehicle& vehicle = doc.Vehicles[vehicleIndex];
  const CLoadPlacement& lineK = vehicle.LoadLines[k];
  if (lineK.AxleCount == 0 || doc.Points.size() < 2) return out;
  const Setup st = MakeSetup(doc, checkingPoint, vehicleIndex, sign, kind);
  const StartRules rules = Rules(doc, vehicleIndex, k);
  const long long gap = static_cast<long long>(rules.Gap);
  long long first = rules.Lo[0], last = rules.Hi[0];
  for (int c = 1; c < rules.Lines; ++c) {
    first = std::min(first, rules.Lo[c]);
    last = std::max(last, rules.Hi[c]);
  }

  // best[t]: the best total of copies starting at or before first + t.
  const std::size_t size = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
  std::vector<double> best(size, 0.0);
  std::vector<int> taken(size, -1);  // the load line of the copy placed there
  for (std::size_t t = 0; t < size; ++t) {
    const long long m = first + static_cast<long long>(t);
    const double without = t > 0 ? best[t - 1] : 0.0;
    best[t] = without;
    int line = -1;
    double effect = 0.0;
    for (int c = 0; c < rules.Lines; ++c) {
      if (m < rules.Lo[c] || m > rules.Hi[c]) continue;
      const double e = EffectOf(st, vehicle.LoadLines[k + 2 * c], m / 1000.0);
      if (Better(e, line < 0 ? 0.0 : effect, sign)) {
        line = c;
        effect = e;
      }
    }
    if (line < 0) continue;
    const double with = (m - gap >= first ? best[static_cast<std::size_t>(m - gap - first)] : 0.0) + effect;
    if (Better(with, without, sign)) {
      best[t] = with;
      taken[t] = line;
    }
  }
  std::vector<std::pair<double, int>> recorded;
  for (long long m = last; m >= first;) {
    const int line = taken[static_cast<std::size_t>(m - first)];
    if (line < 0) {
      --m;
      continue;
    }
    recorded.insert(recorded.begin(), {m / 1000.0, line});
    m -= gap;
  }

  const int n = lineK.AxleCount;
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

void PlainDispatch(CEffectDoc& doc) {
  for (int i = 0; i < doc.CheckingPointCount; ++i) {
    for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
      for (int k = 0; k < 2; ++k) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int s = 0; s < 2; ++s) {
            PlainOutcome o = PlainSearch(doc, i, static_cast<int>(v), k, s, kind);
            doc.Vehicles[v].AddPlacementList(k, s, kind, std::move(o.Placements), o.Value);
          }
        }
      }
    }
  }
}

}  // namespace dravik::fennick::plain

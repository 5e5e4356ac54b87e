#include "plain_search.h"

#include <vector>

#include "common/batch_helpers.h"

namespace dravik::fennick::plain {
namespace {

double R3(double v) { return batch::RoundTo(v, 3); }

struct Interval {
  int Closed = 0;
  double Start = 0.0;
  double End = 0.0;
  int FitsWhole = 0;  // a vehicle stands at its end
};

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

}  // namespace

PlainOutcome PlainSearch(const CEffectDoc& doc, int checkingPoint, int vehicleIndex, int k, int sign,
                         ForceKind kind) {
  PlainOutcome out;
  const CEffectVehicle& vehicle = doc.Vehicles[vehicleIndex];
  const CLoadPlacement& lineK = vehicle.LoadLines[k];
  if (lineK.AxleCount == 0 || doc.Points.size() < 2) return out;

  Setup st;
  st.doc = &doc;
  st.vehicle = &vehicle;
  st.i = checkingPoint;
  st.sign = sign;
  st.kind = kind;
  st.cj = doc.InfluenceSettlement != 0 || (vehicle.Series == 3 && doc.CraneInfluenceOption == 0);
  st.pattern = doc.InfluenceLinePattern == 0 ? 0 : (doc.InfluenceLinePattern == 1 ? 1 : 2);
  const bool both = doc.MovingLoadPattern != 0;
  const bool shiftVariant = st.pattern != 1;
  const bool lastAxleFit = st.pattern == 0;

  std::vector<int> lines = {k};
  if (both) lines.push_back(k + 2);
  const int n = lineK.AxleCount;
  const double E = vehicle.Extent(k);
  const double lineEnd = doc.WholeLine.End;

  std::vector<Interval> intervals;
  Interval first;
  if (st.pattern == 1) {
    double last = lineK.Ordinates[n - 1];
    if (both && vehicle.LoadLines[k + 2].Ordinates[n - 1] > last) last = vehicle.LoadLines[k + 2].Ordinates[n - 1];
    first.Start = 0.0 - last;
  } else {
    first.Start = 0.0;
  }
  first.End = lineEnd;
  intervals.push_back(first);

  double T = 0.0;
  double B = 0.0;
  std::vector<std::pair<double, int>> recorded;

  for (;;) {
    for (std::size_t idx = 0; idx < intervals.size(); ++idx) {
      if (intervals[idx].Closed) continue;
      double P = -999.0;
      int R = 0;
      const double oldStart = intervals[idx].Start;
      const double oldEnd = intervals[idx].End;
      if (intervals[idx].Start == intervals[idx].End) {
        intervals[idx].Closed = 1;
      } else if (intervals[idx].Start > intervals[idx].End) {
        // no trial
      } else {
        const Interval I = intervals[idx];
        const bool beginsAtStart = R3(I.Start) == R3(0.0);
        const bool endsAtEnd = !I.FitsWhole && R3(I.End) == R3(lineEnd);
        double x = I.Start;
        bool trialsEnd = false;
        while (!trialsEnd) {
          for (int L : lines) {
            const CLoadPlacement& line = vehicle.LoadLines[L];
            double x0 = R3(x);
            double vehicleEnd = x0 + E;
            if (shiftVariant && beginsAtStart) {
              x0 = R3(x - line.Ordinates[0]);
              vehicleEnd = x0 + E;
            }
            double tested;
            if (endsAtEnd) {
              tested = lastAxleFit ? x0 + line.Ordinates[n - 1] : x0 + line.Ordinates[0];
            } else {
              tested = vehicleEnd;
            }
            const bool fits = !(tested > I.End);
            if (!fits) {
              if (!both) trialsEnd = true;
              break;
            }
            double S = 0.0;
            CLoadPlacement work;
            for (int j = 0; j < n; ++j) {
              const double xa = R3(x0 + line.Ordinates[j]);
              work.Ordinates[j] = Ordinate(st, xa);
              work.Products[j] = work.Ordinates[j] * line.Products[j];
            }
            for (int j = 0; j < n; ++j) S = S + work.Products[j];
            if (sign == 0 ? S > B : S < B) {
              B = S;
              P = x0;
              R = L >= 2 ? 1 : 0;
            }
          }
          if (trialsEnd) break;
          x = R3(x + 0.001);
          if (x > I.End) trialsEnd = true;
        }
      }
      bool split = false;
      if (B == 0.0 || P == -999.0) {
        intervals[idx].Closed = 1;
      } else {
        Interval added;
        added.Start = P + E;
        added.End = intervals[idx].End;
        intervals.push_back(added);
        intervals[idx].End = P;
        split = true;
      }
      if (P != -999.0 && (sign == 0 ? T + B > T : T + B < T)) {
        T = T + B;
        recorded.push_back({P, R});
        B = 0.0;
        // Progress: a vehicle at the interval's end makes further vehicles
        // fit whole (the second time: closed); a part after it that still
        // spans the whole interval is closed.
        if (split && intervals[idx].End >= oldEnd) {
          if (intervals[idx].FitsWhole) {
            intervals[idx].Closed = 1;
          } else {
            intervals[idx].FitsWhole = 1;
          }
        }
        if (split && intervals.back().Start <= oldStart) intervals.back().Closed = 1;
        break;
      }
    }
    bool allClosed = true;
    for (const Interval& I : intervals) allClosed = allClosed && I.Closed != 0;
    if (allClosed) break;
  }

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

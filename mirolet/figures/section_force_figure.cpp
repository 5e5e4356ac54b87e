// ZM_JB<n>.PZK: the shear-force and bending-moment diagrams of one load case
// along the whole beam line. The members of the case lie end to end along
// the page's long side (figure y decreases along the beam); the force runs
// across the page on a value axis of its own for each kind (0 shear, dashed;
// 1 moment, solid), all texts turned by 90 degrees.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "common/segment_clip.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;
using printdata::Format;

namespace {

struct Point {
  int x = 0, y = 0;
};

// The figure point of value v of kind k at beam position p, or nothing when
// either is not a finite number: no coordinate is made from such a value.
std::optional<Point> Map(const ReportGenerator& r, int kind, double v, double p) {
  const double x = (v - r.FigValueMin[kind]) * r.FigValueScale[kind];
  const double y = p * r.FigLengthScale;
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return Point{r.FigOriginX + TruncToInt(x), r.FigOriginY - TruncToInt(y)};
}

// The curves' commands, kept until the length labels beside the zero line
// have found their side off them: a comment line, or a segment.
struct CurveCommand {
  std::string comment;
  Point a, b;
  int kind = 0, pen = 0;
};

// One segment of a curve; a segment with an end left out is not drawn.
void Segment(std::vector<CurveCommand>& curves, const std::optional<Point>& a, const std::optional<Point>& b, int kind,
             int pen) {
  if (a && b) curves.push_back({"", *a, *b, kind, pen});
}

// A legend box of the vertical text: the kind's name and unit in two
// columns from `top` down, a rule 380 below `top` and under it a sample of
// the curve's line (kind and pen).
void Legend(printdata::FigureFile& f, int top, const char* name, const char* unit, int kind, int pen) {
  f.Text(390, top - 20, 70, 70, 90, 2, Sj(name));
  f.Text(460, top - 20, 70, 70, 90, 2, Sj(unit));
  f.Line(320, top, 320, top - 600, 0, 2);
  f.Line(460, top, 460, top - 600, 0, 2);
  f.Line(320, top, 460, top, 0, 2);
  f.Line(320, top - 600, 460, top - 600, 0, 2);
  f.Line(320, top - 380, 460, top - 380, 0, 2);
  f.Line(390, top - 420, 390, top - 560, kind, pen);
}

void WriteFrameAndLegends(printdata::FigureFile& f, const std::string& caseLabel) {
  DrawFrameWithTitleColumn(f, Sj("〔上部工〕") + caseLabel);
  f.Line(500, 5050, 3900, 5050, 0, 3);
  f.Line(500, 5700, 3900, 5700, 0, 3);
  // The zero line, broken where the moment axis prints its values: it would
  // run through the "0.00" of that scale. (The labels stand from their
  // baseline 280 below the axis upwards, less than 280 long.)
  f.Line(2200, 5700, 2200, 5350, 1, 3);
  f.Line(2200, 5050, 2200, 550, 1, 3);
  // Moment legend, solid line sample; shear legend, dashed line sample.
  Legend(f, 5520, "モーメント", " M (kN・m)", 0, 6);
  Legend(f, 6170, " せん断力 ", "  S ( kN )", 1, 2);
}

}  // namespace

Status ReportGenerator::WriteSectionForceFigure(int n) {
  FigureFileName() = printdata::SectionForceFigureName(n);
  printdata::FigureFile f(ProgramFile(FigureFileName()));
  f.NameLine(FigureFileName() + Sj("   モーメント図"));
  f.SizeLine("46  65");
  WriteFrameAndLegends(f, Labels[kBeamCaseLabelSlot + n]);

  std::vector<JbkForceRecord>& records = CaseForces[n];
  // 3. Scales: the value axes of both kinds, the beam length rounded up to
  // the next whole metre.
  {
    std::vector<double> shear, moment;
    double length = 0.0;
    for (JbkForceRecord& r : records) {
      CurrentCaseForce = &r;
      shear.insert(shear.end(), r.Shear.begin(), r.Shear.end());
      moment.insert(moment.end(), r.Moment.begin(), r.Moment.end());
      if (!r.Position.empty() && std::isfinite(r.Position.back())) length += r.Position.back();
    }
    SetValueAxisScale(0, shear);
    SetValueAxisScale(1, moment);
    FigYMax = std::trunc(length) + 1.0;
    FigLengthScale = 4700.0 / FigYMax;
  }

  // 4. Ticks of both axes.
  FigOriginX = 500;
  FigOriginY = 5700;
  WriteValueAxisTicks(f, 0);
  FigOriginY = 5050;
  WriteValueAxisTicks(f, 1);

  // 6. Curves (written after the length labels): all shear curves, then all moment curves, member after member
  // with the member's positions offset by the length of those before it.
  std::vector<CurveCommand> curves;
  int k = 0;  // the interval of the last step, kept from record to record
  for (int kind = 0; kind < 2; ++kind) {
    const int pen = kind == 0 ? 2 : 6;
    double offset = 0.0;
    std::optional<Point> previousEnd = Point{0, 0};
    for (JbkForceRecord& r : records) {
      CurrentCaseForce = &r;
      const std::vector<double>& s = r.Position;
      const std::vector<double>& values = kind == 0 ? r.Shear : r.Moment;
      curves.push_back({Sj(kind == 0 ? "    せん断力  S" : "   モーメント M"), {}, {}, 0, 0});
      const int count = static_cast<int>(std::min(s.size(), values.size()));
      if (count == 0) continue;
      const int m = count - 1;
      const double h = kind == 0 ? 10.0 / FigLengthScale : 0.05;
      const int steps = TruncToInt(batch::RoundTo(s[m] / h, 1));

      std::optional<Point> P = Map(*this, kind, values[0], offset + s[0]);
      const bool joinable = previousEnd && P && previousEnd->x != 0 && previousEnd->y != 0 && P->x != 0 && P->y != 0;
      if (joinable) curves.push_back({"", *previousEnd, *P, kind == 0 ? 1 : 0, pen});

      // The shear curve is dashed: every second segment is left out.
      bool skip = false;
      auto step = [&](const std::optional<Point>& Q) {
        if (kind == 1) {
          Segment(curves, P, Q, 0, pen);
        } else if (!skip) {
          Segment(curves, P, Q, 0, pen);
          skip = true;
        } else {
          skip = false;
        }
        P = Q;
      };
      const int c = m >= 3 ? 4 : m == 2 ? 3 : m == 1 ? 2 : 0;
      for (int i = 1; i < steps; ++i) {
        const double p = s[0] + i * h;
        for (int j = 0; j < m; ++j) {
          if (s[j] <= p && p <= s[j + 1]) {
            k = j;
            break;
          }
        }
        double value = 0.0;
        if (c > 0) {
          // The interval kept from a longer record is taken inside this one.
          const int kk = std::min(k, m - 1);
          int j0 = kk == 0 ? 0 : kk == m - 1 ? kk - 2 : kk - 1;
          j0 = std::max(0, std::min(j0, count - c));
          value = LagrangeInterpolate(c, &s[j0], &values[j0], p);
        }
        step(Map(*this, kind, value, offset + p));
      }
      step(Map(*this, kind, values[m], offset + s[m]));
      previousEnd = P;
      offset += s[m];
    }
  }

  // 5. Length labels every 10 m beside the zero line, each read at its
  // own station: centred on it, on the zero line's right, else its left,
  // where no curve runs through the label. Where curves run through both,
  // the label stands off the station's centre, tied to it by a tick: a thin
  // line along its station from the zero line to the label's near edge,
  // the label starting at the tick (right, then left) or ending there. A
  // label off centre without its tick would read as naming a place a label
  // length from its station, its end read as its start. Where curves run
  // through all of these (a long beam of many short spans, whose curves
  // cross the zero line at almost every station), the label moves away
  // from the line at its station, a quarter of its height at a time and
  // nearer side first, to the first place clear of every curve, the tick
  // drawn out to it. It moves only so far that its near edge stays within
  // four heights (280, 11 mm) of the zero line, short of the first value
  // of the densest axis (5 divisions, 340 out): so it still reads as a
  // length on the zero line and never as a value at a curve's tip. And its
  // tick may not run mostly under a curve's stroke, where it is not seen
  // (beside the zero line the tick is a quarter of a height short: a
  // stroke along it runs along the station up to the label itself, and
  // marks it as the tick would). Where one label finds no clear place
  // there, the curves leave the zero line no room for the scale: the
  // figure's whole length scale stands in the margin beyond the value
  // axes' ends instead (below).
  const int T = FigTextSize;
  struct Label {
    std::string text;
    int at = 0, left = 0, foot = 0;
    bool tied = false;
  };
  std::vector<Label> labels;
  bool roomOnTheZeroLine = true;
  for (int v = 0; v <= FigYMax; v += 10) {
    const std::string t = Format("%1.0f", static_cast<double>(v));
    const int at = 5050 - TruncToInt(v * FigLengthScale);
    const int length = static_cast<int>(t.size()) * T / 2;
    // The glyphs keep a tenth of the text height clear inside their box
    // across the line of text and a twentieth of it at its ends: a thin
    // line along its edge (a join of two members' curves at the label's
    // foot) touches none of them. A thick pen's stroke reaches further:
    // half its width (a tenth of a millimetre, 2.5 units, a pen number)
    // beyond a thin line's.
    const int across = T / 10, along = T / 20;
    // The segments that can reach a place at this station: a label stands
    // within its length above or below it.
    std::vector<const CurveCommand*> near;
    for (const CurveCommand& c : curves)
      if (c.comment.empty() && std::max(c.a.y, c.b.y) >= at - length - 8 && std::min(c.a.y, c.b.y) <= at + length + 8)
        near.push_back(&c);
    // The lines through a place: the curves' segments, the moment axis'
    // base line (5050), which a label at the beam's start centred on its
    // station would reach over, and the frame's top line (300), which the
    // last label of a beam whose length is near a multiple of 10 m would.
    auto crossings = [&](int left, int foot) {
      const double top = foot - length + along, bottom = foot - along;
      int n = top <= 300 ? 1 : 0;
      if (bottom + 1.25 * (3 - 1) >= 5050) ++n;  // the axis line's pen 3 reaches 2.5 beyond a thin line
      for (const CurveCommand* c : near) {
        const double reach = 1.25 * (std::max(c->pen, 1) - 1);
        if (geometry::SegmentMeetsBox(c->a.x, c->a.y, c->b.x, c->b.y,
                                      {left + across - reach, top - reach, left + T - across + reach, bottom + reach}))
          ++n;
      }
      return n;
    };
    const int right = 2200 + T / 4, left = 2200 - T / 4 - T;
    struct Place {
      int left, foot;
    };
    const int centred = at + length / 2;
    std::vector<Place> places = {{right, centred}, {left, centred}, {right, at},
                                 {left, at},       {right, at + length}, {left, at + length}};
    const int untied = 2, beside = static_cast<int>(places.size());
    // Further out, its near edge within four heights of the zero line; a
    // label does not end below the moment axis, where its scale prints.
    const int step = std::max(T / 4, 1);  // a text size below 4 still moves on
    for (int shift = step; T / 4 + shift <= 4 * T; shift += step) {
      for (int foot : {at, at + length}) {
        if (foot > 5050) continue;
        places.push_back({right + shift, foot});
        places.push_back({left - shift, foot});
      }
    }
    // The near edge of a label off centre, where its tick ends.
    auto nearEdge = [&](const Place& p) { return p.left > 2200 ? p.left : p.left + T; };
    // Whether the tick of a place runs more than half its length under a
    // curve's stroke (half a pen's width, 1.25 a pen number, either side
    // of the segment): counted at each unit along it.
    auto tieHidden = [&](const Place& p) {
      const int from = std::min(2200, nearEdge(p)), to = std::max(2200, nearEdge(p));
      int covered = 0;
      for (int x = from; x <= to; ++x) {
        for (const CurveCommand* c : near) {
          const double half = 1.25 * c->pen;
          const double dx = c->b.x - c->a.x, dy = c->b.y - c->a.y, d2 = dx * dx + dy * dy;
          double u = d2 > 0 ? ((x - c->a.x) * dx + (at - c->a.y) * dy) / d2 : 0.0;
          u = std::clamp(u, 0.0, 1.0);
          const double ex = c->a.x + u * dx - x, ey = c->a.y + u * dy - at;
          if (ex * ex + ey * ey <= half * half) {
            ++covered;
            break;
          }
        }
      }
      return 2 * covered > to - from + 1;
    };
    int chosen = -1, fewestAt = 0, fewest = -1;
    for (int i = 0; i < beside && chosen < 0; ++i) {
      const int n = crossings(places[i].left, places[i].foot);
      if (n == 0) chosen = i;
      if (fewest < 0 || n < fewest) {
        fewestAt = i;
        fewest = n;
      }
    }
    for (int i = beside; i < static_cast<int>(places.size()) && chosen < 0; ++i)
      if (crossings(places[i].left, places[i].foot) == 0 && !tieHidden(places[i])) chosen = i;
    if (chosen < 0) {
      chosen = fewestAt;
      roomOnTheZeroLine = false;
    }
    const Place& place = places[chosen];
    labels.push_back({t, at, place.left, place.foot, chosen >= untied});
  }
  if (roomOnTheZeroLine) {
    for (const Label& l : labels) {
      f.Text(l.left + T, l.foot, T, T, 90, 2, l.text);
      // Off its station's centre: the tick at its station from the zero
      // line to the label's near edge.
      if (l.tied) f.Line(2200, l.at, l.left > 2200 ? l.left : l.left + T, l.at, 0, 1);
    }
  } else {
    // The margin between the value axes' ends (3900) and the frame (4000),
    // beyond every value the axes hold: a length axis along the values'
    // end from the beam's start (the moment axis) to the top of the
    // diagram, a tick out from it at each station, as the value axes mark
    // theirs, and the label beyond the tick centred on it; the last one
    // ends a little below the frame's top line where, centred, it would
    // reach over it.
    f.Line(3900, 5050, 3900, 350, 0, 2);
    for (const Label& l : labels) {
      const int length = static_cast<int>(l.text.size()) * T / 2;
      f.Line(3900, l.at, 3912, l.at, 0, 2);
      f.Text(3915 + T, std::max(l.at + length / 2, 310 + length), T, T, 90, 2, l.text);
    }
  }
  for (const CurveCommand& c : curves) {
    if (c.comment.empty()) {
      f.Line(c.a.x, c.a.y, c.b.x, c.b.y, c.kind, c.pen);
    } else {
      f.Comment(c.comment);
    }
  }
  return f.Commit();
}

}  // namespace dravik::mirolet

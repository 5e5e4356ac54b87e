#include "kelvane/ui/views/section_painting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"
#include "kelvane/ui/views/soil_boundaries.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGreen(0, 255, 0);
const QColor kLightRed(255, 0, 0);
// The sea bed and the deck-top mark keep this far from the picture's edges.
constexpr int kEdge = 8;
// Twips kept between a label and a pile's outline (two pixels).
constexpr double kPileLabelClearance = 30.0;
// Twips either side of a level line (the sea bed, a soil boundary) that no
// text may cover: one pixel, the line itself.
constexpr double kLevelLineClearance = 15.0;
// Pixels between a level's line and the foot of its elevation text.
constexpr double kLevelTextLift = 2.0;
// Places tried above and below the middle of a layer for its soil values, a
// third of a line apart.
constexpr int kSoilTextSteps = 6;
// Twips every text keeps clear of every other (two pixels): two elevations
// whose cells touch, on levels a text's height apart, read as one block of
// figures, or as one level's value standing over the other's line.
constexpr double kTextGap = 30.0;

int LayerCount(const PileSoilGroup& soil) { return std::clamp<int>(soil.SoilLayerCount, 0, 20); }

// Two labels that say the same at the same height of the picture.
bool SameLevel(double y1, const QString& text1, double y2, const QString& text2) {
  return std::fabs(y1 - y2) < 0.5 && text1 == text2;
}

QString QText(const std::string& s) { return QString::fromStdString(s); }

double DistanceToPoint(const QRectF& box, QPointF p) {
  const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
  const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
  return std::hypot(dx, dy);
}

double PointToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = d.x() * d.x() + d.y() * d.y();
  double t = length2 > 0.0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF q = a + d * t;
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The distance between a text's box and a line of the figure (a pile's
// axis), in the picture's units; 0 where the line runs through the box.
double DistanceToSegment(const QRectF& box, QPointF a, QPointF b) {
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  if (ClipSegmentToRect(x1, y1, x2, y2, box.left(), box.top(), box.right(), box.bottom()) == 0) return 0.0;
  double d = std::min(DistanceToPoint(box, a), DistanceToPoint(box, b));
  for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
    d = std::min(d, PointToSegment(corner, a, b));
  return d;
}

}  // namespace

void DrawSoilBoundaries(Canvas& canvas, const SectionPaint& paint) {
  canvas.SetForeColor(kLightRed);
  canvas.SetDrawStyle(kDotted);
  for (const PictureLine& l : SoilBoundaryLines(*paint.input.data, *paint.geometry, *paint.window))
    canvas.Line(l.from.x, l.from.y, l.to.x, l.to.y);
}

void PaintSectionView(Canvas& canvas, const SectionPaint& paint, int mode) {
  const SectionGeometry& g = *paint.geometry;
  const ViewWindow& w = *paint.window;
  const InputData& data = *paint.input.data;
  const PointList& pts = g.SectionPoints;
  const SegmentList& lines = g.SectionLines;
  if (lines.Count < 1) return;
  const double half = paint.labelOffset / 2.0;
  const double offset = paint.labelOffset;
  canvas.SetDrawWidth(1);
  canvas.KeepTextsApart(kTextGap);
  auto px = [&](double x) { return PictureX(w, x); };
  auto py = [&](double y) { return PictureY(w, y); };

  // A text with the places it may take, best first: the first where it
  // stands clear, or else (a soil value) the first inside the picture, moved
  // clear by the canvas. Where every place is cut by the picture's edge (its
  // pile stands at the edge of a zoomed window) it is not printed: a number
  // cut short reads as another. A level is printed only at one of its
  // places, never moved along its line by the canvas: moved off, it comes to
  // stand beside another pile, whose level it is then read as.
  struct Print {
    std::vector<QPointF> at;
    QString text;
    // A level's own height in the picture: its text stands at no other
    // level's height (NaN for a soil value).
    double own = std::numeric_limits<double>::quiet_NaN();
    // The pile each place of a level stands beside.
    std::vector<int> piles;
  };
  // The heights the figure names beside its piles (every layer top, tip and
  // change of section), by height: a level's text that spans another height
  // of the pile it stands beside, or of a pile under or over it, reads as
  // that other level's ("-32.800" level with the tip at -31.750 beside it,
  // "-11.200" on the sea bed at -10.000).
  struct LevelMark {
    double y, x;
    int pile;
  };
  std::vector<LevelMark> levelMarks;
  auto ownHeight = [&](QPointF at, const QString& text, double own, double height, int pile) {
    const double top = at.y() - 1.0, bottom = at.y() + height + 1.0;
    const double left = at.x(), right = at.x() + canvas.TextWidth(text);
    auto first = std::lower_bound(levelMarks.begin(), levelMarks.end(), top,
                                  [](const LevelMark& m, double y) { return m.y < y; });
    for (auto m = first; m != levelMarks.end() && m->y <= bottom; ++m)
      if (std::fabs(m->y - own) > 0.5 && (m->pile == pile || (m->x >= left && m->x <= right))) return false;
    return true;
  };
  // First a place a blank apart from every text (three pixels: more than the
  // two the canvas keeps a moved text from the one it moved off), so that no two values
  // touch and read as one; a level, on its line, only sideways and above.
  auto apart = [&](QPointF p, const QString& text, bool onItsLine) {
    constexpr double kApart = 3.0;
    for (QPointF d : {QPointF(0, 0), QPointF(-kApart, 0), QPointF(kApart, 0), QPointF(0, -kApart), QPointF(0, kApart)}) {
      // A soil value's layer bounds it above and below: up or down it is
      // kept off the boundaries, not a blank from them.
      if ((onItsLine && d.y() > 0) || (!onItsLine && d.y() != 0)) continue;
      if (!canvas.TextFitsAt(p.x() + d.x(), p.y() + d.y(), text)) return false;
    }
    return true;
  };
  auto print = [&](const Print& t, bool soil) {
    auto atItsHeight = [&](const QPointF& p) {
      if (std::isnan(t.own)) return true;
      const auto i = static_cast<std::size_t>(&p - t.at.data());
      return ownHeight(p, t.text, t.own, canvas.TextHeight(t.text), i < t.piles.size() ? t.piles[i] : 0);
    };
    auto fits = std::find_if(t.at.begin(), t.at.end(),
                             [&](const QPointF& p) { return atItsHeight(p) && apart(p, t.text, !soil); });
    if (fits == t.at.end())
      fits = std::find_if(t.at.begin(), t.at.end(), [&](const QPointF& p) {
        return atItsHeight(p) && canvas.TextFitsAt(p.x(), p.y(), t.text);
      });
    if (fits == t.at.end() && soil)
      fits = std::find_if(t.at.begin(), t.at.end(), [&](QPointF p) { return canvas.TextInsideAt(p.x(), p.y(), t.text); });
    if (fits != t.at.end()) canvas.PrintAt(fits->x(), fits->y(), t.text);
  };

  // A text's left end moved as far as it must to stand inside the picture:
  // a level beside a pile at the picture's edge still stands beside it, as
  // near as the pile's clearance allows.
  auto intoPicture = [&](double left, double width) { return std::clamp(left, 0.0, std::max(0.0, w.PicWidth - width)); };

  // Section lines, clipped to the window. The levels of the joints are
  // printed once every line is drawn, so that each keeps off all piles, not
  // only those drawn before it.
  struct JointLevel {
    double x, y, left;
    QString text;
    double model = 0.0;  // its elevation
    int pile = 0;
  };
  std::vector<JointLevel> jointLevels;
  const int n = static_cast<int>(g.PileTipPoint.size());
  for (int i = 0; i < lines.Count && i < lines.Room(); ++i) {
    const auto s = static_cast<std::size_t>(i);
    const int kind = lines.Kind[s];
    if ((kind == kPileToDesignDepthKind && mode == 0) || (kind == kPileToTipKind && mode == 1)) continue;
    const int from = lines.From[s], to = lines.To[s];
    if (!pts.Has(from) || !pts.Has(to)) continue;
    double x1 = pts.XAt(from), y1 = pts.YAt(from), x2 = pts.XAt(to), y2 = pts.YAt(to);
    if (ClipSegmentToRect(x1, y1, x2, y2, w.Xmin, w.Ymin, w.Xmax, w.Ymax) == 1) continue;
    canvas.SetDrawStyle(lines.Style[s]);
    canvas.SetForeColor(kWhite);
    canvas.Line(px(x1), py(y1), px(x2), py(y2));
    // The labels of the levels and soils are printed clear of the piles.
    if (kind != kDeckKind) canvas.KeepTextsOffLine(px(x1), py(y1), px(x2), py(y2), kPileLabelClearance);
    if (kind == kSectionChangeKind && pts.Has(from - 1)) {
      jointLevels.push_back({px(x2) + half, py(y2) - half, static_cast<double>(px(x1)),
                             QText(platform::FormatNumber(pts.YAt(from - 1), "0.000")), pts.YAt(from - 1)});
    }
  }
  // Sea bed, unclipped.
  const PierDimensions& pier = data.pier;
  const int right = w.PicWidth - kEdge;
  auto keepTextsOff = [&](double x1, double y1, double x2, double y2) {
    canvas.KeepTextsOffLine(x1, y1, x2, y2, kLevelLineClearance);
  };
  if (g.perpendicular) {
    const int front = py(pier.DesignDepthFront);
    const int mean = py((pier.DesignDepthFront + pier.DesignDepthBack) / 2.0);
    canvas.Line(kEdge, front, px(pier.SlopePosition[0]), front);
    canvas.LineTo(px(pier.SlopePosition[1]), mean);
    canvas.LineTo(right, mean);
    keepTextsOff(kEdge, front, px(pier.SlopePosition[0]), front);
    keepTextsOff(px(pier.SlopePosition[0]), front, px(pier.SlopePosition[1]), mean);
    keepTextsOff(px(pier.SlopePosition[1]), mean, right, mean);
  } else if (n >= 1) {
    const PileRecord* first = SectionPile(data, g, 1);
    const int bed = py(first ? first->soil.LayerTopElevation[1] : 0.0);
    canvas.Line(kEdge, bed, right, bed);
    keepTextsOff(kEdge, bed, right, bed);
  }

  if (n >= 1) {
    DrawSoilBoundaries(canvas, paint);
    // The soil values stand inside their layer, the levels on their line:
    // neither may be read across a boundary.
    for (const PictureLine& l : SoilBoundaryLines(data, g, w)) keepTextsOff(l.from.x, l.from.y, l.to.x, l.to.y);
  }

  for (int i = 1; i <= n; ++i) {
    const int t = g.PileTipPoint[static_cast<std::size_t>(i - 1)];
    if (pts.Has(t)) levelMarks.push_back({static_cast<double>(py(pts.YAt(t))), static_cast<double>(px(pts.XAt(t))), i});
    const PileRecord* pile = SectionPile(data, g, i);
    if (!pile || !pts.Has(t - 1) || !pts.Has(t)) continue;
    for (int k = 1; k <= LayerCount(pile->soil); ++k) {
      const double top = pile->soil.LayerTopElevation[static_cast<std::size_t>(k)];
      levelMarks.push_back({static_cast<double>(py(top)), static_cast<double>(px(AxisX(g, i, top, !g.perpendicular))), i});
    }
  }
  for (JointLevel& joint : jointLevels) {
    // The pile whose axis passes nearest the mark's start is the mark's.
    double best = std::numeric_limits<double>::max();
    for (int i = 1; i <= n; ++i) {
      const int t = g.PileTipPoint[static_cast<std::size_t>(i - 1)];
      if (!pts.Has(t - 1) || !pts.Has(t)) continue;
      const double d = std::fabs(px(AxisX(g, i, joint.model, true)) - joint.left);
      if (d < best) {
        best = d;
        joint.pile = i;
      }
    }
    levelMarks.push_back({joint.y + half, joint.left, joint.pile});
  }
  std::sort(levelMarks.begin(), levelMarks.end(), [](const LevelMark& a, const LevelMark& b) { return a.y < b.y; });

  canvas.SetForeColor(kWhite);
  canvas.SetDrawStyle(kSolid);
  // Every level stands on its line and every soil value in its layer: moved
  // clear of another text only along it.
  canvas.KeepTextsOnTheirLine(true);
  // Piles of one height show the same level at the same place: the last of
  // them carries it, once, or the one before where it finds no room there.
  for (std::size_t j = 0; j < jointLevels.size(); ++j) {
    const JointLevel& level = jointLevels[j];
    if (j + 1 < jointLevels.size() && SameLevel(jointLevels[j + 1].y, jointLevels[j + 1].text, level.y, level.text))
      continue;
    const double width = canvas.TextWidth(level.text);
    Print named{{}, level.text, level.y + half, {}};
    for (std::size_t c = j + 1; c-- > 0;) {
      const JointLevel& carrier = jointLevels[c];
      if (!SameLevel(carrier.y, carrier.text, level.y, level.text)) break;
      const double leftOfPile = carrier.left - half - width;
      // A little farther off where a raked pile's outline, wide when zoomed,
      // runs across the place beside the mark's end.
      for (double left : {carrier.x, leftOfPile, carrier.x + half, leftOfPile - half, carrier.x + offset,
                          leftOfPile - offset, intoPicture(carrier.x, width), intoPicture(leftOfPile, width)}) {
        named.at.emplace_back(left, carrier.y);
        named.piles.push_back(carrier.pile);
      }
    }
    print(named, false);
  }

  // Pile tips; piles ending at the same level name it once, at the last
  // of them that has room. A tip's level stands right of the tip, or left
  // of it where the next pile stands too near, and only where it stands
  // nearer its own tip than any other pile: beside another pile it would
  // be read as that pile's (a zoom in brings it back). It keeps a blank
  // clear of the other tips' levels, so that two never read as one number.
  // Like every other level it keeps off the soil boundaries, drawn before
  // it: a boundary through it would make it read as that boundary's level.
  const double blank = canvas.TextWidth(QStringLiteral(" "));
  std::vector<QRectF> tipLevels;
  auto axisOf = [&](int j) -> std::optional<std::pair<QPointF, QPointF>> {
    const int t = g.PileTipPoint[static_cast<std::size_t>(j - 1)];
    if (!pts.Has(t - 1) || !pts.Has(t)) return std::nullopt;
    return std::make_pair(QPointF(px(pts.XAt(t - 1)), py(pts.YAt(t - 1))), QPointF(px(pts.XAt(t)), py(pts.YAt(t))));
  };
  // Piles first..last end at the level named: beside any of them it is
  // read as theirs, rightly.
  int groupFirst = 0, groupLast = 0;
  auto besideAnotherPile = [&](const QRectF& box, int own) {
    const QPointF tip = axisOf(own)->second;
    const double ownDistance = std::max<double>(offset, DistanceToSegment(box, tip, tip));
    for (int j = 1; j <= n; ++j) {
      if (j == own || (j >= groupFirst && j <= groupLast)) continue;
      if (const auto axis = axisOf(j); axis && DistanceToSegment(box, axis->first, axis->second) <= ownDistance)
        return true;
    }
    return false;
  };
  auto tipText = [&](int l) {
    return QText(platform::FormatNumber(pts.YAt(g.PileTipPoint[static_cast<std::size_t>(l - 1)]), "0.000"));
  };
  auto tipY = [&](int l) { return py(pts.YAt(g.PileTipPoint[static_cast<std::size_t>(l - 1)])); };
  // Beside the tip, right or left of it; `below`: under it, where no pile
  // stands (a fitted view of many piles leaves no room beside a tip).
  auto nameTip = [&](int l, bool below) {
    const int tip = g.PileTipPoint[static_cast<std::size_t>(l - 1)];
    const QString text = tipText(l);
    const double width = canvas.TextWidth(text);
    const double height = canvas.TextHeight(text);
    const int y = tipY(l);
    if (!axisOf(l)) return false;
    // A tip beyond the window is not named: its level would stand beside
    // the edge, or beside a pile that is shown, and be read as that one's.
    if (!InViewWindow(w, pts.XAt(tip), pts.YAt(tip))) return false;
    // Beside the tip's outline too where a zoom has made the pile wide.
    double right = px(pts.XAt(tip)) + offset, left = px(pts.XAt(tip)) - offset;
    for (int corner : {tip + 4, tip + 5}) {
      if (!pts.Has(corner)) continue;
      right = std::max(right, px(pts.XAt(corner)) + half);
      left = std::min(left, px(pts.XAt(corner)) - half);
    }
    std::vector<QPointF> places{QPointF(right, y - half), QPointF(left - width, y - half)};
    if (below) places = {QPointF(px(pts.XAt(tip)) - width / 2.0, y + half)};
    for (QPointF at : places) {
      const QRectF box(at, QSizeF(width, height));
      if (besideAnotherPile(box, l)) continue;
      // Under the tip no other level may lie between the tip and its text.
      if (!ownHeight(below ? QPointF(at.x(), y) : at, text, y, below ? at.y() + height - y : height, l)) continue;
      const QRectF apart = box.adjusted(-blank, 0.0, blank, 0.0);
      if (std::any_of(tipLevels.begin(), tipLevels.end(), [&](const QRectF& r) { return apart.intersects(r); })) continue;
      if (!canvas.TextFitsAt(at.x(), at.y(), text)) continue;
      canvas.PrintAt(at.x(), at.y(), text);
      tipLevels.push_back(box);
      return true;
    }
    return false;
  };
  canvas.SetForeColor(kWhite);
  for (int first = 1; first <= n;) {
    int last = first;
    while (last < n && SameLevel(tipY(last + 1), tipText(last + 1), tipY(last), tipText(last))) ++last;
    groupFirst = first;
    groupLast = last;
    bool named = false;
    for (int l = last; l >= first && !named; --l) named = nameTip(l, false);
    for (int l = last; l >= first && !named; --l) named = nameTip(l, true);
    first = last + 1;
  }

  // Per pile and layer: the elevation of the layer top standing on its level
  // right of the pile, the soil values in the layer midway to the next pile
  // (beyond the last, midway to the margin). Where the next pile has the same
  // layer at the same level, that pile carries the texts, so that a level
  // and a soil running across several piles are named once.
  const double textHeight = canvas.TextHeight(QString());
  struct SoilLabel {
    int y = 0;
    QString level;
    int bottom = 0;
    QString soil;
  };
  auto labelOf = [&](const PileRecord* pile, int k) {
    SoilLabel label;
    const PileSoilGroup& soil = pile->soil;
    const auto kk = static_cast<std::size_t>(k);
    label.y = py(soil.LayerTopElevation[kk]);
    label.level = QText(ElevationText(soil.LayerTopElevation[kk]));
    label.bottom = k < LayerCount(soil) ? py(soil.LayerTopElevation[kk + 1]) : label.y;
    label.soil = QText(SoilText(soil, k, paint.input.pileDataMode));
    return label;
  };
  // Every pile's labels, made once: a level looks through the other piles'
  // levels, and formatting them anew for each would cost more than the
  // whole of the rest of the picture.
  std::vector<std::vector<SoilLabel>> labels(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const PileRecord* pile = SectionPile(data, g, i);
    if (!pile) continue;
    std::vector<SoilLabel>& its = labels[static_cast<std::size_t>(i)];
    its.resize(static_cast<std::size_t>(LayerCount(pile->soil)) + 1);
    for (int k = 1; k <= LayerCount(pile->soil); ++k) its[static_cast<std::size_t>(k)] = labelOf(pile, k);
  }
  auto labelAt = [&](int i, int k) -> const SoilLabel& {
    return labels[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  };
  // Pile i is shown where it meets the level y: its axis there, or for a
  // level beyond its ends the end nearer it (a layer top below the tips is
  // named beside the tip above it), lies in the window. A level is named
  // beside a pile the engineer sees, never beside the edge of a window
  // that has cut its pile away.
  auto shownAt = [&](int i, double y) {
    const int t = g.PileTipPoint[static_cast<std::size_t>(i - 1)];
    if (!pts.Has(t - 1) || !pts.Has(t)) return false;
    const double yc = std::clamp(y, std::min(pts.YAt(t), pts.YAt(t - 1)), std::max(pts.YAt(t), pts.YAt(t - 1)));
    return InViewWindow(w, AxisX(g, i, yc, true), yc);
  };
  // The places of a layer top's level y beside pile j: right of the pile;
  // left of it where a neighbour or a boundary leaves no room on the right;
  // then a little farther off, half a label offset at a time, and moved
  // into the picture at its edge, while it stands nearer pile j than any
  // other pile that reaches the level without having it.
  auto levelPlaces = [&](int j, double y, const SoilLabel& label, std::vector<QPointF>& at, std::vector<int>& piles) {
    const double foot = label.y - textHeight - kLevelTextLift;
    const double width = canvas.TextWidth(label.level);
    const double axis = px(AxisX(g, j, y, !g.perpendicular));
    std::vector<double> others;
    for (int o = 1; o <= n; ++o) {
      const PileRecord* other = SectionPile(data, g, o);
      const int t = g.PileTipPoint[static_cast<std::size_t>(o - 1)];
      if (o == j || !other || !pts.Has(t - 1) || !pts.Has(t)) continue;
      if (y < std::min(pts.YAt(t), pts.YAt(t - 1)) || y > std::max(pts.YAt(t), pts.YAt(t - 1))) continue;
      bool hasIt = false;
      for (int m = 1; m <= LayerCount(other->soil) && !hasIt; ++m) {
        const SoilLabel& its = labelAt(o, m);
        hasIt = its.y == label.y && SameLevel(its.y, its.level, label.y, label.level);
      }
      if (!hasIt) others.push_back(px(AxisX(g, o, y, true)));
    }
    auto nearestOwn = [&](double left) {
      const double own = std::max({left - axis, 0.0, axis - left - width});
      return std::none_of(others.begin(), others.end(),
                          [&](double x) { return std::max({left - x, 0.0, x - left - width}) <= own; });
    };
    // Off the pile's outline too where a zoom has made the pile wide.
    double off = offset;
    const int t = g.PileTipPoint[static_cast<std::size_t>(j - 1)];
    for (int corner : {t + 4, t + 5})
      if (pts.Has(corner) && pts.Has(t)) off = std::max<double>(off, std::abs(px(pts.XAt(corner)) - px(pts.XAt(t))) + half);
    for (int step = 0; step <= 2; ++step)
      for (double left : {axis + off + step * half, axis - off - width - step * half})
        if (step == 0 || nearestOwn(left)) {
          at.emplace_back(left, foot);
          piles.push_back(j);
        }
    for (double left : {axis + off, axis - off - width})
      if (intoPicture(left, width) != left && nearestOwn(intoPicture(left, width))) {
        at.emplace_back(intoPicture(left, width), foot);
        piles.push_back(j);
      }
  };
  // Pile j + 1 has layer k of pile j alike: the same top, bottom and soil.
  auto sameSoil = [&](int j, int next, int k) {
    if (j < 1 || next > n) return false;
    const PileRecord* a = SectionPile(data, g, j);
    const PileRecord* b = SectionPile(data, g, next);
    if (!a || !b || k > LayerCount(a->soil) || k > LayerCount(b->soil)) return false;
    const SoilLabel& la = labelAt(j, k);
    const SoilLabel& lb = labelAt(next, k);
    return SameLevel(lb.y, lb.level, la.y, la.level) && lb.bottom == la.bottom && lb.soil == la.soil;
  };
  // The places of the values of layer k beside pile i: midway to the next
  // pile (beyond the last, midway to the margin), in the layer.
  auto soilPlaces = [&](int i, int k, std::vector<QPointF>& at) {
    const PileRecord* pile = SectionPile(data, g, i);
    if (!pile) return;
    const PileSoilGroup& soil = pile->soil;
    const int layers = LayerCount(soil);
    const PileRecord* next = i < n ? SectionPile(data, g, i + 1) : nullptr;
    const auto kk = static_cast<std::size_t>(k);
    const double yk = soil.LayerTopElevation[kk];
    const double x1 = AxisX(g, i, yk, !g.perpendicular);
    double x2 = 0.0;
    if (next) x2 = AxisX(g, i + 1, next->soil.LayerTopElevation[kk], true);
    const SoilLabel& label = labelAt(i, k);
    // A layer thinner than a line of text has no room for its values
    // between its boundaries: a zoom gives it.
    if (k < layers && label.bottom - label.y < textHeight + 2.0 * kLevelTextLift) return;
    double ym = 0.0;
    if (k < layers) {
      ym = std::nearbyint(py(yk) / 2.0 + py(soil.LayerTopElevation[kk + 1]) / 2.0);
    } else {
      ym = py(yk) + 10;
    }
    // Midway to the next pile or the margin, moved left as far as the
    // text needs to end before that pile or the margin, never onto its
    // own pile.
    double x = 0.0;
    double end = right;
    if (next) {
      x = px((x1 + x2) / 2.0);
      end = px(x2) - offset / 2.0;
    } else {
      const int tip = g.PileTipPoint[static_cast<std::size_t>(n - 1)];
      x = (std::floor((pts.XAt(tip) - w.Xmin) * w.Scale) + right) / 2.0;
    }
    const double width = canvas.TextWidth(label.soil);
    if (x + width > end) x = std::max(end - width, static_cast<double>(px(x1)) + offset / 2.0);
    std::vector<double> xs{x};
    // The first pile has the open water side to its left as well.
    // Not past the margin; a first pile beyond a zoomed window's left
    // edge keeps its values there too, not at the edge beside another.
    if (i == 1) {
      const double open = px(x1) - offset / 2.0 - width - (px(x1) - kEdge) / 4.0;
      xs.push_back(px(x1) >= kEdge ? std::max<double>(kEdge, open) : open);
    }
    // The last layer reaches down without end: below the tips, where no
    // pile stands, its values may stand under the pile too, down to two
    // lines below their place.
    if (k == layers) xs.push_back(px(x1) - width / 2.0);
    // Where a sloping boundary crosses the middle of the layer, higher or
    // lower in it, never beyond its top or its bottom.
    const double top = label.y + kLevelTextLift;
    const double bottom = k < layers ? label.bottom - kLevelTextLift - textHeight : ym - half + 2.0 * textHeight;
    for (int step = 0; step <= 2 * kSoilTextSteps; ++step) {
      const double dy = (step % 2 == 0 ? 1.0 : -1.0) * ((step + 1) / 2) * textHeight / 3.0;
      const double y = ym - half + dy;
      if (step > 0 && (y < top || y > bottom)) continue;
      for (double xx : xs) at.emplace_back(xx, y);
    }
  };
  std::vector<Print> levelTexts, soilTexts;
  for (int i = 1; i <= n; ++i) {
    const PileRecord* pile = SectionPile(data, g, i);
    if (!pile) continue;
    const PileSoilGroup& soil = pile->soil;
    const int layers = LayerCount(soil);
    const PileRecord* next = i < n ? SectionPile(data, g, i + 1) : nullptr;
    for (int k = 1; k <= layers; ++k) {
      const auto kk = static_cast<std::size_t>(k);
      const SoilLabel& label = labelAt(i, k);
      const bool nextHasLayer = next && k <= LayerCount(next->soil);
      const SoilLabel nextLabel = nextHasLayer ? labelAt(i + 1, k) : SoilLabel{};
      // Piles first..i in turn have this level: the last of them the window
      // shows names it, or the one before where it finds no room there.
      if (!nextHasLayer || !SameLevel(nextLabel.y, nextLabel.level, label.y, label.level)) {
        Print level{{}, label.level, static_cast<double>(label.y), {}};
        for (int j = i; j >= 1; --j) {
          const PileRecord* carrier = SectionPile(data, g, j);
          if (!carrier || k > LayerCount(carrier->soil)) break;
          const SoilLabel& carried = labelAt(j, k);
          if (!SameLevel(carried.y, carried.level, label.y, label.level)) break;
          const double y = carrier->soil.LayerTopElevation[kk];
          if (shownAt(j, y)) levelPlaces(j, y, label, level.at, level.piles);
        }
        if (!level.at.empty()) levelTexts.push_back(std::move(level));
      }
      if (sameSoil(i, i + 1, k)) continue;
      // Piles first..i have this layer alike: its values stand beside the
      // last of them, or where the window shows that place no more (a zoom
      // on the first piles), beside one shown before it.
      Print soilText{{}, label.soil, std::numeric_limits<double>::quiet_NaN(), {}};
      soilPlaces(i, k, soilText.at);
      for (int j = i - 1; j >= 1 && sameSoil(j, j + 1, k); --j) soilPlaces(j, k, soilText.at);
      if (!soilText.at.empty()) soilTexts.push_back(std::move(soilText));
    }
  }
  canvas.SetForeColor(kWhite);
  for (const Print& t : levelTexts) print(t, false);

  // Deck top.
  canvas.SetDrawStyle(kSolid);
  canvas.SetForeColor(kWhite);
  const int deckTop = py(pier.TopElevation);
  canvas.Line(kEdge, deckTop, kEdge + 9 * offset / 2.0, deckTop);
  // Not where the picture's edge cuts it: a zoom on the deck's underside
  // would show the sign or the figures alone.
  const QString deckLevel = QText(ElevationText(pier.TopElevation));
  if (canvas.TextInsideAt(kEdge + half, deckTop - offset, deckLevel))
    canvas.PrintAt(kEdge + half, deckTop - offset, deckLevel);

  // The soil values last: a value that finds no room between two piles is
  // the one to move, not a level.
  canvas.SetForeColor(kLightGreen);
  for (const Print& t : soilTexts) print(t, true);
  canvas.SetForeColor(kWhite);
  canvas.KeepTextsOnTheirLine(false);
  canvas.KeepTextsApart(0.0);
}

}  // namespace dravik::kelvane::ui

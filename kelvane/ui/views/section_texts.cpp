#include "kelvane/ui/views/section_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <QRectF>
#include <QString>

#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
// The sea bed and the deck-top mark keep this far from the picture's edges.
constexpr int kEdge = 8;
// Pixels between a level's line and the foot of its elevation text.
constexpr double kLevelTextLift = 1.5;
// Pixels every text keeps inside the picture across: a text measured to end
// at the edge is drawn from a whole pixel and may lose its last column.
constexpr double kInsideAcross = 2.0;
// Pixels under a level's text in which no other named height may lie: a
// text with its foot just over a line reads as that line's level.
constexpr double kReadBelow = 5.0;
// A line that lies within this many pixels of a level under the whole
// width of its text is that level's line.
constexpr double kOnItsLevel = 1.5;
// Places tried above and below the middle of a layer for its soil values, a
// third of a line apart.
constexpr int kSoilTextSteps = 6;
// Pixels of blank first asked around a text, so that no two values touch
// and read as one.
constexpr double kApart = 3.0;
// Twips either side of a leader that later texts keep off (a pixel).
constexpr double kLeaderClearance = 15.0;
// A tip's or a joint's level across its height tries places this many
// pixels apart up and down, so many each way: between two boundaries that
// pass a text's height apart only one place is clear.
constexpr double kShiftStep = 1.5;
constexpr int kAcrossShifts = 4;
// Pixels either side of a line that a text keeps clear: the line's own
// half pixel and the pixel every text keeps.
constexpr double kLineTaken = 1.5;
// The boundaries are looked up by columns of the picture this wide (pixels).
constexpr double kColumn = 16.0;
// Places tied by a leader over or under a tip's height, this far apart.
constexpr double kTiedStep = 3.0;
constexpr int kTiedSteps = 10;
// The carriers of a level (the piles of a run with the same level) that
// also offer places tied by a leader: the last two shown.
constexpr int kLeaderCarriers = 2;

// What gives way to what: a text spans or stands on no named height of its
// own priority or above, and may span those below it, which then find a
// place of their own or are left out.
enum Priority : int { kDeckTop = 0, kSeaBed = 1, kTip = 1, kJoint = 2, kLayerTop = 3, kSoilValues = 4 };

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

// True when the segment passes through the inside of `box` (its edges a
// hair in): a leader ending on its text's edge does not.
bool Through(QPointF a, QPointF b, const QRectF& box) {
  if (std::max(a.x(), b.x()) <= box.left() || std::min(a.x(), b.x()) >= box.right() ||
      std::max(a.y(), b.y()) <= box.top() || std::min(a.y(), b.y()) >= box.bottom())
    return false;
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  const QRectF inside = box.adjusted(0.1, 0.1, -0.1, -0.1);
  return ClipSegmentToRect(x1, y1, x2, y2, inside.left(), inside.top(), inside.right(), inside.bottom()) == 0;
}

bool Cross(QPointF a, QPointF b, QPointF c, QPointF d) {
  double x = 0.0, y = 0.0;
  return IntersectSegments(a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), d.x(), d.y(), x, y) == 0;
}

// The segments a–b and c–d cross each other, neither only touching the
// other at an end.
bool CrossInside(QPointF a, QPointF b, QPointF c, QPointF d) {
  auto side = [](QPointF p, QPointF q, QPointF r) {
    return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The y of the line a–b at x, for x within its extent across.
double LineYAt(QPointF a, QPointF b, double x) {
  if (a.x() == b.x()) return a.y();
  return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

// The part of [left, right] the line a–b spans across; empty when lo > hi.
std::pair<double, double> Overlap(QPointF a, QPointF b, double left, double right) {
  return {std::max(left, std::min(a.x(), b.x())), std::min(right, std::max(a.x(), b.x()))};
}

// A place a text may take: its top-left corner, the pile it is named
// beside, and for a place off its line the point of the pile a leader ties
// it to.
struct Place {
  QPointF at;
  int pile = 0;
  bool leader = false;
  QPointF anchor;
  // Named heights are looked for from here down, not only across the text:
  // a tip's level under the tip, with nothing named between.
  double ownFrom = std::numeric_limits<double>::quiet_NaN();
  // Soil values: the layer they must stand in, looked at only when the
  // place is tried (most values take their first place).
  struct Layer {
    int top = 0;
    double bottom = 0.0;
    double axis = 0.0;
  };
  std::optional<Layer> layer;
  // Moved up or down as far as this (pixels) into the nearest band
  // between the boundaries (BetweenLines), worked out only when the place
  // is tried; 0: not moved.
  double between = 0.0;
};

Place Beside(QPointF at, int pile) {
  Place p;
  p.at = at;
  p.pile = pile;
  return p;
}
Place Tied(QPointF at, int pile, QPointF anchor) {
  Place p = Beside(at, pile);
  p.leader = true;
  p.anchor = anchor;
  return p;
}

struct Label {
  QString text;
  QColor color = kWhite;
  // A level's own height in the picture (NaN for soil values).
  double own = std::numeric_limits<double>::quiet_NaN();
  int priority = kSoilValues;
  bool tip = false;
  bool seaBed = false;  // the top of a first layer
  // It has a place in the picture: left out, the figure says so.
  bool inView = false;
  std::vector<Place> places;
  // Its width, and that of its leading blanks, which take no room.
  double width = 0.0, leading = 0.0;
};

// A height the figure names beside a pile: a layer top, a tip, a change of
// section, or the sea bed where it passes the pile's axis.
struct NamedHeight {
  double y, x;
  int pile;
  int priority;
  // The sea bed as drawn, which the top of a pile's first layer names
  // where the two differ by a little.
  bool seaBedLine = false;
};

class SectionTextLayout {
 public:
  SectionTextLayout(Canvas& canvas, const SectionPaint& paint, const SectionLinesDrawn& drawn)
      : canvas_(canvas),
        paint_(paint),
        g_(*paint.geometry),
        w_(*paint.window),
        data_(*paint.input.data),
        pts_(g_.SectionPoints),
        drawn_(drawn),
        n_(static_cast<int>(g_.PileTipPoint.size())),
        offset_(paint.labelOffset),
        half_(paint.labelOffset / 2.0),
        height_(canvas.TextHeight(QString())),
        right_(w_.PicWidth - kEdge) {
    const QString note = QString::fromUtf8(kLeftOutNote);
    noteAt_ = QPointF(kInsideAcross + 1.0, w_.PicHeight - 2.0 - height_);
    // The note's place, with the blank every text keeps from another.
    noteArea_ = QRectF(noteAt_, QSizeF(canvas.TextWidth(note), height_)).adjusted(-3.0, -3.0, 3.0, 3.0);
    pilesOfLines_.resize(static_cast<std::size_t>(n_) + 1);
    for (std::size_t i = 0; i < drawn.boundaries.size(); ++i) {
      const BoundaryLine& b = drawn.boundaries[i];
      if (b.fromPile >= 1 && b.fromPile <= n_) pilesOfLines_[static_cast<std::size_t>(b.fromPile)].push_back({i, true});
      if (b.toPile >= 1 && b.toPile <= n_) pilesOfLines_[static_cast<std::size_t>(b.toPile)].push_back({i, false});
    }
    // The boundaries by the columns of the picture they run over.
    columns_.resize(static_cast<std::size_t>(Column(w_.PicWidth)) + 1);
    seen_.assign(drawn.boundaries.size(), 0);
    for (std::size_t i = 0; i < drawn.boundaries.size(); ++i) {
      const PictureLine& l = drawn.boundaries[i].line;
      for (int c = Column(std::min(l.from.x, l.to.x)); c <= Column(std::max(l.from.x, l.to.x)); ++c)
        columns_[static_cast<std::size_t>(c)].push_back(i);
    }
    labels_.resize(static_cast<std::size_t>(n_) + 1);
    for (int i = 1; i <= n_; ++i) {
      const PileRecord* pile = SectionPile(data_, g_, i);
      if (!pile) continue;
      std::vector<SoilLabel>& its = labels_[static_cast<std::size_t>(i)];
      its.resize(static_cast<std::size_t>(LayerCount(pile->soil)) + 1);
      for (int k = 1; k <= LayerCount(pile->soil); ++k) its[static_cast<std::size_t>(k)] = LabelOf(pile, k);
    }
    NameHeights();
  }

  int Print() {
    canvas_.SetDrawStyle(kSolid);
    // Every level stands on its line and every soil value in its layer:
    // moved clear of another text only along it.
    canvas_.KeepTextsOnTheirLine(true);
    Label deck = DeckTop();
    Name(deck);
    for (Label& l : Levels(true)) Name(l);
    for (Label& l : Tips()) Name(l);
    for (Label& l : Joints()) Name(l);
    for (Label& l : Levels(false)) Name(l);
    // The soil values last: a value that finds no room between two piles
    // is the one to give way, not a level.
    for (Label& l : SoilValues()) Name(l);
    canvas_.KeepTextsOnTheirLine(false);
    if (leftOut_ > 0) {
      canvas_.SetForeColor(kYellow);
      canvas_.PrintNote(noteAt_.x(), noteAt_.y(), QString::fromUtf8(kLeftOutNote), kBlack);
    }
    canvas_.SetForeColor(kWhite);
    return leftOut_;
  }

 private:
  struct SoilLabel {
    int y = 0;
    QString level;
    int bottom = 0;
    QString soil;
  };

  // The column of the picture (kColumn pixels wide) x lies in, those
  // beyond its edges counted to the first or the last.
  int Column(double x) const {
    return static_cast<int>(std::clamp(x, 0.0, static_cast<double>(std::max(0, w_.PicWidth))) / kColumn);
  }
  int px(double x) const { return PictureX(w_, x); }
  int py(double y) const { return PictureY(w_, y); }
  int TipOf(int i) const { return g_.PileTipPoint[static_cast<std::size_t>(i - 1)]; }
  bool HasAxis(int i) const { return pts_.Has(TipOf(i) - 1) && pts_.Has(TipOf(i)); }
  std::optional<std::pair<QPointF, QPointF>> AxisOf(int j) const {
    const int t = TipOf(j);
    if (!HasAxis(j)) return std::nullopt;
    return std::make_pair(QPointF(px(pts_.XAt(t - 1)), py(pts_.YAt(t - 1))), QPointF(px(pts_.XAt(t)), py(pts_.YAt(t))));
  }
  const SoilLabel& LabelAt(int i, int k) const {
    return labels_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  }
  SoilLabel LabelOf(const PileRecord* pile, int k) const {
    SoilLabel label;
    const PileSoilGroup& soil = pile->soil;
    const auto kk = static_cast<std::size_t>(k);
    label.y = py(soil.LayerTopElevation[kk]);
    label.level = QText(ElevationText(soil.LayerTopElevation[kk]));
    label.bottom = k < LayerCount(soil) ? py(soil.LayerTopElevation[kk + 1]) : label.y;
    label.soil = QText(SoilText(soil, k, paint_.input.pileDataMode));
    return label;
  }
  QRectF Box(QPointF at, const QString& text) const { return {at, QSizeF(canvas_.TextWidth(text), height_)}; }
  // The glyphs of a text: leading blanks take no room.
  QRectF Ink(QPointF at, const QString& text) const {
    const qsizetype lead = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); }) - text.cbegin();
    const double skip = lead > 0 ? canvas_.TextWidth(text.left(lead)) : 0.0;
    return {QPointF(at.x() + skip, at.y()), QSizeF(canvas_.TextWidth(text) - skip, height_)};
  }
  bool InPicture(QPointF p) const { return p.x() >= 0 && p.x() <= w_.PicWidth && p.y() >= 0 && p.y() <= w_.PicHeight; }
  // Wholly inside the picture, off the note's place.
  bool Inside(const QRectF& box) const {
    return box.left() >= kInsideAcross && box.right() <= w_.PicWidth - kInsideAcross && box.top() >= 0.0 &&
           box.bottom() <= w_.PicHeight && !box.intersects(noteArea_);
  }
  // A text moved as far as it must to stand inside the picture across.
  double IntoPicture(double left, double width) const {
    return std::clamp(left, kInsideAcross, std::max(kInsideAcross, w_.PicWidth - kInsideAcross - width));
  }
  // Pile i is shown where it meets the level y: its axis there, or for a
  // level beyond its ends the end nearer it, lies in the window. A level is
  // named beside a pile the engineer sees, never beside the edge of a
  // window that has cut its pile away.
  bool ShownAt(int i, double y) const {
    const int t = TipOf(i);
    if (!HasAxis(i)) return false;
    const double yc = std::clamp(y, std::min(pts_.YAt(t), pts_.YAt(t - 1)), std::max(pts_.YAt(t), pts_.YAt(t - 1)));
    return InViewWindow(w_, AxisX(g_, i, yc, true), yc);
  }
  // Half the width of pile j's outline where a zoom has made it wide, and a
  // pixel more: where a leader from its side starts.
  double OutlineHalf(int j) const {
    const int t = TipOf(j);
    double h = 1.0;
    for (int corner : {t + 4, t + 5})
      if (pts_.Has(corner) && pts_.Has(t)) h = std::max<double>(h, std::abs(px(pts_.XAt(corner)) - px(pts_.XAt(t))) + 1.0);
    return h;
  }

  // The heights the figure names beside its piles, by height, and where the
  // sea bed passes each pile.
  void NameHeights() {
    for (int i = 1; i <= n_; ++i) {
      if (!HasAxis(i)) continue;
      const int t = TipOf(i);
      heights_.push_back({static_cast<double>(py(pts_.YAt(t))), static_cast<double>(px(pts_.XAt(t))), i, kTip});
      const PileRecord* pile = SectionPile(data_, g_, i);
      if (pile) {
        for (int k = 1; k <= LayerCount(pile->soil); ++k) {
          const double top = pile->soil.LayerTopElevation[static_cast<std::size_t>(k)];
          heights_.push_back({static_cast<double>(py(top)), static_cast<double>(px(AxisX(g_, i, top, !g_.perpendicular))), i,
                              k == 1 ? kSeaBed : kLayerTop});
        }
      }
      const double x = px(AxisX(g_, i, data_.pier.DesignDepthFront, true));
      for (std::size_t s = 0; s + 1 < drawn_.seaBed.size(); ++s) {
        const QPointF a = drawn_.seaBed[s], b = drawn_.seaBed[s + 1];
        if (x >= std::min(a.x(), b.x()) && x <= std::max(a.x(), b.x())) {
          heights_.push_back({std::round(LineYAt(a, b, x)), x, i, kSeaBed, true});
          break;
        }
      }
    }
    for (const SectionLinesDrawn::Joint& joint : drawn_.joints)
      heights_.push_back({joint.to.y(), joint.from.x(), JointPile(joint), kJoint});
    std::sort(heights_.begin(), heights_.end(), [](const NamedHeight& a, const NamedHeight& b) { return a.y < b.y; });
  }

  // The pile whose axis passes nearest the mark's start is the mark's.
  int JointPile(const SectionLinesDrawn::Joint& joint) const {
    double best = std::numeric_limits<double>::max();
    int pile = 0;
    for (int i = 1; i <= n_; ++i) {
      if (!HasAxis(i)) continue;
      const double d = std::fabs(px(AxisX(g_, i, joint.elevation, true)) - joint.from.x());
      if (d < best) {
        best = d;
        pile = i;
      }
    }
    return pile;
  }

  // A level's text at `box` spans, or stands with its foot on, no other
  // height named beside the pile it names, nor beside a pile under or over
  // it or a label offset off its ends ("-32.800" level with the tip at
  // -31.750 beside it, "-11.750" just over the sea bed at -13.000), of its
  // priority or above.
  bool OwnHeight(const QRectF& box, double own, int priority, int pile, double from, bool seaBed) const {
    const double top = std::min(box.top(), std::isnan(from) ? box.top() : from) - 1.0;
    const double bottom = box.bottom() + kReadBelow;
    // Between a tip and its level under it nothing named at all may lie.
    if (!std::isnan(from)) priority = kSoilValues;
    auto first = std::lower_bound(heights_.begin(), heights_.end(), top,
                                  [](const NamedHeight& m, double y) { return m.y < y; });
    for (auto m = first; m != heights_.end() && m->y <= bottom; ++m) {
      if (std::fabs(m->y - own) < 0.5 || m->priority > priority || (m->seaBedLine && seaBed)) continue;
      if (m->pile == pile || (m->x >= box.left() - offset_ && m->x <= box.right() + offset_)) return false;
    }
    return true;
  }

  // A line of the level `ay` of pile j runs under the text at `box`, level
  // under the whole of it where it spans it: the text stands on the line it
  // names. The sea bed is the line of the first layer's top.
  bool OnItsLine(const QRectF& box, int j, int ay, bool seaBed) const {
    auto under = [&](QPointF a, QPointF b) {
      const auto [lo, hi] = Overlap(a, b, box.left(), box.right());
      if (lo > hi) return false;
      return std::fabs(LineYAt(a, b, lo) - ay) <= kOnItsLevel && std::fabs(LineYAt(a, b, hi) - ay) <= kOnItsLevel;
    };
    if (seaBed) {
      for (std::size_t s = 0; s + 1 < drawn_.seaBed.size(); ++s)
        if (under(drawn_.seaBed[s], drawn_.seaBed[s + 1])) return true;
      return false;
    }
    for (const auto& [index, fromEnd] : pilesOfLines_[static_cast<std::size_t>(j)]) {
      const PictureLine& l = drawn_.boundaries[index].line;
      const PicturePoint at = fromEnd ? l.from : l.to;
      if (at.y != ay) continue;
      if (under(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y))) return true;
    }
    return false;
  }

  // The soil values at `box` stand in layer [yt, yb] of pile i: every
  // boundary that leaves the pile at or above the layer's top passes over
  // them, every one that leaves it at or below its bottom passes under
  // them, where it spans them. Between fanning boundaries a value standing
  // midway to the next pile may lie in another layer's wedge.
  bool InLayer(const QRectF& box, int i, int yt, double yb, double axis) const {
    // And from the pile's axis the value is seen across no boundary that
    // leaves the pile inside the layer (those ending below a tip).
    const QPointF eye(axis, box.center().y()), seen(std::clamp(axis, box.left(), box.right()), box.center().y());
    for (const auto& [index, fromEnd] : pilesOfLines_[static_cast<std::size_t>(i)]) {
      const PictureLine& l = drawn_.boundaries[index].line;
      const int ay = fromEnd ? l.from.y : l.to.y;
      const QPointF a(l.from.x, l.from.y), b(l.to.x, l.to.y);
      if (ay > yt && ay < yb) {
        if (CrossInside(eye, seen, a, b)) return false;
        continue;
      }
      const auto [lo, hi] = Overlap(a, b, box.left(), box.right());
      if (lo > hi) continue;
      const double y1 = LineYAt(a, b, lo), y2 = LineYAt(a, b, hi);
      if (ay <= yt ? std::max(y1, y2) > box.top() : std::min(y1, y2) < box.bottom()) return false;
    }
    return true;
  }

  // The top nearest `want`, no farther than `reach` up or down, at which a
  // text spanning [left, right] across passes between the soil boundaries
  // and the sea bed that run over that stretch, a pixel clear of each; NaN
  // where there is none. Between boundaries a text's height apart only one
  // place is clear, which a search by steps would miss.
  double BetweenLines(double left, double right, double want, double reach) const {
    std::vector<std::pair<double, double>> taken;
    auto take = [&](QPointF a, QPointF b) {
      const auto [lo, hi] = Overlap(a, b, left, right);
      if (lo > hi) return;
      const double y1 = LineYAt(a, b, lo), y2 = LineYAt(a, b, hi);
      if (std::max(y1, y2) < want - reach - kLineTaken || std::min(y1, y2) > want + height_ + reach + kLineTaken) return;
      taken.emplace_back(std::min(y1, y2) - kLineTaken, std::max(y1, y2) + kLineTaken);
    };
    ++stamp_;
    for (int c = Column(left); c <= Column(right); ++c)
      for (std::size_t index : columns_[static_cast<std::size_t>(c)]) {
        if (seen_[index] == stamp_) continue;
        seen_[index] = stamp_;
        const PictureLine& l = drawn_.boundaries[index].line;
        take(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y));
      }
    for (std::size_t s = 0; s + 1 < drawn_.seaBed.size(); ++s) take(drawn_.seaBed[s], drawn_.seaBed[s + 1]);
    auto clear = [&](double top) {
      return std::none_of(taken.begin(), taken.end(),
                          [&](const auto& t) { return top < t.second && top + height_ > t.first; });
    };
    double best = std::numeric_limits<double>::quiet_NaN();
    auto consider = [&](double top) {
      if (std::fabs(top - want) <= reach && clear(top) && (std::isnan(best) || std::fabs(top - want) < std::fabs(best - want)))
        best = top;
    };
    consider(want);
    for (const auto& [from, to] : taken) {
      consider(to);
      consider(from - height_);
    }
    return best;
  }

  // A leader from `a` to `b` crosses no text, no other leader, and no
  // other pile than its own.
  bool LeaderClear(QPointF a, QPointF b, int pile) const {
    if (Through(a, b, noteArea_)) return false;
    for (const QRectF& box : placed_)
      if (Through(a, b, box)) return false;
    for (const auto& [c, d] : leaders_)
      if (Cross(a, b, c, d)) return false;
    for (int j = 1; j <= n_; ++j) {
      if (j == pile) continue;
      if (const auto axis = AxisOf(j); axis && Cross(a, b, axis->first, axis->second)) return false;
    }
    return true;
  }

  // A blank apart from every text, and a level on its line only sideways
  // and above: no two values touch and read as one.
  bool Apart(QPointF p, const QString& text, bool level) {
    for (QPointF d : {QPointF(0, 0), QPointF(-kApart, 0), QPointF(kApart, 0), QPointF(0, -kApart), QPointF(0, kApart)}) {
      // A soil value's layer bounds it above and below: up or down it is
      // kept off the boundaries, not a blank from them.
      if ((level && d.y() > 0) || (!level && d.y() != 0)) continue;
      if (!canvas_.TextFitsAt(p.x() + d.x(), p.y() + d.y(), text)) return false;
    }
    return true;
  }

  // Prints the label at its first place with room: first a blank apart
  // from every text, then touching, on its line; then tied by a leader.
  // Where none has room it is left out.
  void Name(Label& label) {
    label.width = canvas_.TextWidth(label.text);
    label.leading = label.width - Ink(QPointF(), label.text).width();
    const bool level = !std::isnan(label.own);
    const double blank = canvas_.TextWidth(QStringLiteral(" "));
    // What a place's lines decide, worked out once for both passes that
    // try it: 0 not yet, 1 the place stands, -1 it does not.
    std::vector<signed char> standing(label.places.size(), 0);
    for (int pass = 0; pass < 3; ++pass) {
      for (std::size_t i = 0; i < label.places.size(); ++i) {
        Place& p = label.places[i];
        if ((pass < 2) == p.leader || standing[i] < 0) continue;
        if (standing[i] == 0 && p.between > 0.0) {
          const double top = BetweenLines(p.at.x(), p.at.x() + label.width, p.at.y(), p.between);
          if (std::isnan(top) || (top == p.at.y() && !p.leader)) {
            standing[i] = -1;
            continue;
          }
          p.at.setY(top);
        }
        const QRectF box(p.at, QSizeF(label.width, height_));
        if (!Inside(box)) continue;
        if (level && !OwnHeight(box, label.own, label.priority, p.pile, p.ownFrom, label.seaBed)) continue;
        if (label.tip) {
          // Two tips' levels a blank apart at least, so that they never
          // read as one number.
          const QRectF apart = box.adjusted(-blank, 0.0, blank, 0.0);
          if (std::any_of(tipBoxes_.begin(), tipBoxes_.end(), [&](const QRectF& r) { return apart.intersects(r); }))
            continue;
        }
        if (pass == 0 ? !Apart(p.at, label.text, level) : !canvas_.TextFitsAt(p.at.x(), p.at.y(), label.text)) continue;
        if (standing[i] == 0 && p.layer && !InLayer(box, p.pile, p.layer->top, p.layer->bottom, p.layer->axis)) {
          standing[i] = -1;
          continue;
        }
        standing[i] = 1;
        const QRectF ink = box.adjusted(label.leading, 0.0, 0.0, 0.0);
        const QPointF end(std::clamp(p.anchor.x(), ink.left(), ink.right()),
                          std::clamp(p.anchor.y(), ink.top(), ink.bottom()));
        if (p.leader && !LeaderClear(p.anchor, end, p.pile)) continue;
        canvas_.SetForeColor(label.color);
        canvas_.PrintAt(p.at.x(), p.at.y(), label.text);
        placed_.push_back(ink);
        if (label.tip) tipBoxes_.push_back(box);
        if (p.leader) {
          canvas_.SetForeColor(kWhite);
          canvas_.Line(p.anchor.x(), p.anchor.y(), end.x(), end.y());
          canvas_.KeepTextsOffLine(p.anchor.x(), p.anchor.y(), end.x(), end.y(), kLeaderClearance);
          leaders_.emplace_back(p.anchor, end);
        }
        return;
      }
    }
    if (label.inView) ++leftOut_;
  }

  // The deck top on its mark at the left edge, or under it where a zoom
  // has put the mark at the picture's top.
  Label DeckTop() const {
    Label deck;
    const int y = py(data_.pier.TopElevation);
    deck.text = QText(ElevationText(data_.pier.TopElevation));
    deck.own = y;
    deck.priority = kDeckTop;
    deck.inView = y >= 0 && y <= w_.PicHeight;
    deck.places = {Beside(QPointF(kEdge + half_, y - offset_), 0), Beside(QPointF(kEdge + half_, y + kLevelTextLift), 0)};
    return deck;
  }

  // The places of a layer top's level beside pile j: right of the pile;
  // left of it where a neighbour or a boundary leaves no room on the
  // right; then a little farther off, half a label offset at a time, and
  // moved into the picture at its edge, while it stands nearer pile j than
  // any other pile that reaches the level without having it. Where its line
  // does not run under it there, a leader ties it to the pile; `displaced`
  // adds places a line over or under its own, tied the same way.
  void LevelPlaces(int j, double y, const SoilLabel& label, bool seaBed, bool displaced, std::vector<Place>& at) const {
    const double top = label.y - height_ - kLevelTextLift;
    const double width = canvas_.TextWidth(label.level);
    const double axis = px(AxisX(g_, j, y, !g_.perpendicular));
    std::vector<double> others;
    for (int o = 1; o <= n_; ++o) {
      const PileRecord* other = SectionPile(data_, g_, o);
      const int t = TipOf(o);
      if (o == j || !other || !HasAxis(o)) continue;
      if (y < std::min(pts_.YAt(t), pts_.YAt(t - 1)) || y > std::max(pts_.YAt(t), pts_.YAt(t - 1))) continue;
      bool hasIt = false;
      for (int m = 1; m <= LayerCount(other->soil) && !hasIt; ++m) {
        const SoilLabel& its = LabelAt(o, m);
        hasIt = SameLevel(its.y, its.level, label.y, label.level);
      }
      if (!hasIt) others.push_back(px(AxisX(g_, o, y, true)));
    }
    auto nearestOwn = [&](double left) {
      const double own = std::max({left - axis, 0.0, axis - left - width});
      return std::none_of(others.begin(), others.end(),
                          [&](double x) { return std::max({left - x, 0.0, x - left - width}) <= own; });
    };
    const double outline = OutlineHalf(j);
    const double off = std::max<double>(offset_, outline - 1.0 + half_);
    auto add = [&](double left, double textTop) {
      const QRectF box(QPointF(left, textTop), QSizeF(width, height_));
      const double side = left >= axis ? 1.0 : -1.0;
      const bool onLine = textTop == top && OnItsLine(box, j, label.y, seaBed);
      at.push_back(onLine ? Beside(QPointF(left, textTop), j) : Tied(QPointF(left, textTop), j, QPointF(axis + side * outline, label.y)));
    };
    for (int step = 0; step <= 2; ++step)
      for (double left : {axis + off + step * half_, axis - off - width - step * half_})
        if (step == 0 || nearestOwn(left)) add(left, top);
    for (double left : {axis + off, axis - off - width})
      if (IntoPicture(left, width) != left && nearestOwn(IntoPicture(left, width))) add(IntoPicture(left, width), top);
    // Over or under its place, tied to the pile by a leader, which says
    // whose level it is wherever it stands.
    if (!displaced) return;
    for (double textTop : {top - height_ - 2.0, label.y + kLevelTextLift + 1.0})
      for (double left : {axis + off, axis - off - width, axis + off + offset_, axis - off - width - offset_})
        add(left, textTop);
  }

  // The layer tops: the first layer's (the sea bed at each pile) or the
  // lower ones'. Piles first..i in turn have a level: the last of them the
  // window shows names it, or the one before where it finds no room there.
  std::vector<Label> Levels(bool seaBed) const {
    std::vector<Label> levels;
    for (int i = 1; i <= n_; ++i) {
      const PileRecord* pile = SectionPile(data_, g_, i);
      if (!pile) continue;
      const PileRecord* next = i < n_ ? SectionPile(data_, g_, i + 1) : nullptr;
      for (int k = seaBed ? 1 : 2; k <= (seaBed ? std::min(1, LayerCount(pile->soil)) : LayerCount(pile->soil)); ++k) {
        const SoilLabel& label = LabelAt(i, k);
        if (next && k <= LayerCount(next->soil)) {
          const SoilLabel& nextLabel = LabelAt(i + 1, k);
          if (SameLevel(nextLabel.y, nextLabel.level, label.y, label.level)) continue;
        }
        Label level;
        level.text = label.level;
        level.own = label.y;
        level.priority = seaBed ? kSeaBed : kLayerTop;
        level.seaBed = seaBed;
        int carriers = 0;
        for (int j = i; j >= 1; --j) {
          const PileRecord* carrier = SectionPile(data_, g_, j);
          if (!carrier || k > LayerCount(carrier->soil)) break;
          const SoilLabel& carried = LabelAt(j, k);
          if (!SameLevel(carried.y, carried.level, label.y, label.level)) break;
          const double y = carrier->soil.LayerTopElevation[static_cast<std::size_t>(k)];
          if (!ShownAt(j, y)) continue;
          LevelPlaces(j, y, label, seaBed, carriers < kLeaderCarriers, level.places);
          ++carriers;
          if (InPicture(QPointF(px(AxisX(g_, j, y, !g_.perpendicular)), label.y))) level.inView = true;
        }
        // The places on the line first, of every carrier; then those tied
        // by a leader.
        std::stable_partition(level.places.begin(), level.places.end(), [](const Place& p) { return !p.leader; });
        if (!level.places.empty()) levels.push_back(std::move(level));
      }
    }
    return levels;
  }

  // Pile tips; piles ending at the same level name it once, at the last of
  // them that has room. A tip's level stands right of the tip, or left of
  // it where the next pile stands too near, and only where it stands nearer
  // its own tip than any other pile: beside another pile it would be read
  // as that pile's. Under the tip where no room is beside it (a fitted
  // view of many piles), with nothing named between; else tied to the tip
  // by a leader, over or under its place.
  std::vector<Label> Tips() const {
    std::vector<Label> tips;
    auto tipText = [&](int l) { return QText(platform::FormatNumber(pts_.YAt(TipOf(l)), "0.000")); };
    auto tipY = [&](int l) { return py(pts_.YAt(TipOf(l))); };
    for (int first = 1; first <= n_;) {
      int last = first;
      while (last < n_ && SameLevel(tipY(last + 1), tipText(last + 1), tipY(last), tipText(last))) ++last;
      Label tip;
      tip.text = tipText(last);
      tip.own = tipY(last);
      tip.priority = kTip;
      tip.tip = true;
      const double width = canvas_.TextWidth(tip.text);
      auto besideAnotherPile = [&](const QRectF& box, int own) {
        const QPointF at = AxisOf(own)->second;
        const double ownDistance = std::max<double>(offset_, DistanceToSegment(box, at, at));
        for (int j = 1; j <= n_; ++j) {
          if (j >= first && j <= last) continue;
          if (const auto axis = AxisOf(j); axis && DistanceToSegment(box, axis->first, axis->second) <= ownDistance)
            return true;
        }
        return false;
      };
      std::vector<Place> below, tied;
      int carriers = 0;
      for (int l = last; l >= first; --l) {
        const int t = TipOf(l);
        // A tip beyond the window is not named: its level would stand
        // beside the edge, or beside a pile that is shown, and be read as
        // that one's.
        if (!AxisOf(l) || !InViewWindow(w_, pts_.XAt(t), pts_.YAt(t))) continue;
        const QPointF at = AxisOf(l)->second;
        if (InPicture(at)) tip.inView = true;
        const double y = at.y();
        // Beside the tip's outline too where a zoom has made the pile wide.
        double right = at.x() + offset_, left = at.x() - offset_;
        for (int corner : {t + 4, t + 5}) {
          if (!pts_.Has(corner)) continue;
          right = std::max(right, px(pts_.XAt(corner)) + half_);
          left = std::min(left, px(pts_.XAt(corner)) - half_);
        }
        // Across the tip's height: centred on it, then a little higher or
        // lower, into the band between two boundaries that pass by.
        for (double x : {right, left - width}) {
          if (besideAnotherPile(QRectF(QPointF(x, y - half_), QSizeF(width, height_)), l)) continue;
          tip.places.push_back(Beside(QPointF(x, y - half_), l));
          tip.places.push_back(Beside(QPointF(x, y - half_), l));
          tip.places.back().between = half_;
          for (int k = 1; k <= 2 * kAcrossShifts; ++k)
            tip.places.push_back(
                Beside(QPointF(x, y - half_ + (k % 2 == 0 ? 1.0 : -1.0) * ((k + 1) / 2) * kShiftStep), l));
        }
        const QPointF under(at.x() - width / 2.0, y + half_);
        if (!besideAnotherPile(QRectF(under, QSizeF(width, height_)), l)) {
          below.push_back(Beside(under, l));
          below.back().ownFrom = y;
        }
        if (carriers++ >= kLeaderCarriers) continue;
        // Over or under the tip's height, nearest first, tied to the tip.
        for (double x : {right, left - width})
          for (double want : {y - height_ - 1.0, y + 1.0}) {
            tied.push_back(Tied(QPointF(x, want), l, at));
            tied.back().between = kTiedSteps * kTiedStep;
          }
        for (int step = 1; step <= kTiedSteps; ++step) {
          const double d = step * kTiedStep;
          for (double x : {right, left - width, right + offset_, left - width - offset_})
            for (double top : {y - height_ - d, y + d}) tied.push_back(Tied(QPointF(x, top), l, at));
        }
        for (int step = 1; step <= 3; ++step)
          tied.push_back(Tied(QPointF(under.x(), under.y() + step * (height_ + 2.0)), l, at));
      }
      tip.places.insert(tip.places.end(), below.begin(), below.end());
      tip.places.insert(tip.places.end(), tied.begin(), tied.end());
      if (!tip.places.empty()) tips.push_back(std::move(tip));
      first = last + 1;
    }
    return tips;
  }

  // The levels of the changes of section, off the right end of the mark
  // across its height, or off its left end; then standing on the mark;
  // then tied to its end by a leader. Piles of one height show the same
  // level at the same place: the last of them carries it, once, or the
  // one before where it finds no room there.
  std::vector<Label> Joints() const {
    std::vector<Label> joints;
    const auto& all = drawn_.joints;
    auto text = [](const SectionLinesDrawn::Joint& j) { return QText(platform::FormatNumber(j.elevation, "0.000")); };
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (j + 1 < all.size() && SameLevel(all[j + 1].to.y(), text(all[j + 1]), all[j].to.y(), text(all[j]))) continue;
      Label joint;
      joint.text = text(all[j]);
      joint.own = all[j].to.y();
      joint.priority = kJoint;
      const double width = canvas_.TextWidth(joint.text);
      std::vector<Place> standing, tied;
      int carriers = 0;
      for (std::size_t c = j + 1; c-- > 0;) {
        const SectionLinesDrawn::Joint& carrier = all[c];
        if (!SameLevel(carrier.to.y(), text(carrier), joint.own, joint.text)) break;
        const int pile = JointPile(carrier);
        // A raked pile's mark runs aslant: each end has its own height.
        const double y = carrier.to.y(), yl = carrier.from.y();
        if (InPicture(carrier.to) || InPicture(carrier.from)) joint.inView = true;
        const double right = carrier.to.x() + half_, leftOfPile = carrier.from.x() - half_ - width;
        auto heightAt = [&](double left) { return left < carrier.from.x() ? yl : y; };
        // A little farther off where a raked pile's outline, wide when
        // zoomed, runs across the place beside the mark's end.
        for (double left : {right, leftOfPile, right + half_, leftOfPile - half_, right + half_ + half_,
                            leftOfPile - offset_, IntoPicture(right, width), IntoPicture(leftOfPile, width)})
          joint.places.push_back(Beside(QPointF(left, heightAt(left) - half_), pile));
        for (double left : {right, leftOfPile}) {
          const double at = heightAt(left);
          standing.push_back(Beside(QPointF(left, at - half_), pile));
          standing.back().between = half_;
          for (int k = 1; k <= 2 * kAcrossShifts; ++k)
            standing.push_back(
                Beside(QPointF(left, at - half_ + (k % 2 == 0 ? 1.0 : -1.0) * ((k + 1) / 2) * kShiftStep), pile));
        }
        for (double left : {right, leftOfPile}) standing.push_back(Beside(QPointF(left, heightAt(left) - height_ - 1.0), pile));
        if (carriers++ >= kLeaderCarriers) continue;
        for (double left : {right, leftOfPile}) {
          const QPointF end = left == right ? carrier.to : carrier.from;
          for (double want : {end.y() - height_ - 1.0, end.y() + 1.0}) {
            tied.push_back(Tied(QPointF(left, want), pile, end));
            tied.back().between = kTiedSteps * kTiedStep;
          }
          for (int step = 1; step <= kTiedSteps; ++step) {
            const double d = step * kTiedStep;
            for (double textTop : {end.y() - height_ - 1.0 - d, end.y() + 1.0 + d}) tied.push_back(Tied(QPointF(left, textTop), pile, end));
          }
        }
      }
      joint.places.insert(joint.places.end(), standing.begin(), standing.end());
      joint.places.insert(joint.places.end(), tied.begin(), tied.end());
      if (!joint.places.empty()) joints.push_back(std::move(joint));
    }
    return joints;
  }

  // Pile j + 1 has layer k of pile j alike: the same top, bottom and soil.
  bool SameSoil(int j, int next, int k) const {
    if (j < 1 || next > n_) return false;
    const PileRecord* a = SectionPile(data_, g_, j);
    const PileRecord* b = SectionPile(data_, g_, next);
    if (!a || !b || k > LayerCount(a->soil) || k > LayerCount(b->soil)) return false;
    const SoilLabel& la = LabelAt(j, k);
    const SoilLabel& lb = LabelAt(next, k);
    return SameLevel(lb.y, lb.level, la.y, la.level) && lb.bottom == la.bottom && lb.soil == la.soil;
  }

  // The places of the values of layer k beside pile i: midway to the next
  // pile (beyond the last, midway to the margin), in the layer; then beside
  // the pile, where its boundaries leave it.
  void SoilPlaces(int i, int k, Label& soilText) const {
    const PileRecord* pile = SectionPile(data_, g_, i);
    if (!pile || !HasAxis(i)) return;
    const PileSoilGroup& soil = pile->soil;
    const int layers = LayerCount(soil);
    const PileRecord* next = i < n_ ? SectionPile(data_, g_, i + 1) : nullptr;
    const auto kk = static_cast<std::size_t>(k);
    const double yk = soil.LayerTopElevation[kk];
    const double x1 = AxisX(g_, i, yk, !g_.perpendicular);
    double x2 = 0.0;
    if (next && i < n_ && HasAxis(i + 1)) x2 = AxisX(g_, i + 1, next->soil.LayerTopElevation[kk], true);
    const SoilLabel& label = LabelAt(i, k);
    const double yb = k < layers ? label.bottom : std::numeric_limits<double>::infinity();
    // A layer thinner than a line of text has no room for its values
    // between its boundaries: a zoom gives it.
    if (k < layers && label.bottom - label.y < height_ + 2.0 * kLevelTextLift) {
      if (InPicture(QPointF(px(x1), (label.y + label.bottom) / 2.0)) && ShownAt(i, yk)) soilText.inView = true;
      return;
    }
    double ym = 0.0;
    if (k < layers) {
      ym = std::nearbyint(py(yk) / 2.0 + py(soil.LayerTopElevation[kk + 1]) / 2.0);
    } else {
      ym = py(yk) + 10;
    }
    // Midway to the next pile or the margin, moved left as far as the text
    // needs to end before that pile or the margin, never onto its own pile.
    double x = 0.0;
    double end = right_;
    if (next && HasAxis(i + 1)) {
      x = px((x1 + x2) / 2.0);
      end = px(x2) - offset_ / 2.0;
    } else {
      x = (std::floor((pts_.XAt(TipOf(n_)) - w_.Xmin) * w_.Scale) + right_) / 2.0;
    }
    const double width = canvas_.TextWidth(label.soil);
    if (x + width > end) x = std::max(end - width, static_cast<double>(px(x1)) + offset_ / 2.0);
    std::vector<double> xs{x};
    // The first pile has the open water side to its left as well. Not
    // past the margin; a first pile beyond a zoomed window's left edge
    // keeps its values there too, not at the edge beside another.
    if (i == 1) {
      const double open = px(x1) - offset_ / 2.0 - width - (px(x1) - kEdge) / 4.0;
      xs.push_back(px(x1) >= kEdge ? std::max<double>(kEdge, open) : open);
    }
    // The last layer reaches down without end: below the tips, where no
    // pile stands, its values may stand under the pile too, down to two
    // lines below their place.
    if (k == layers) xs.push_back(px(x1) - width / 2.0);
    // Beside the pile, where the boundaries of the layer leave it: between
    // fanning boundaries only there is the layer sure to be its own.
    const double off = std::max<double>(offset_, OutlineHalf(i) - 1.0 + half_);
    xs.push_back(px(x1) + off);
    xs.push_back(px(x1) - off - width);
    // Where a sloping boundary crosses the middle of the layer, higher or
    // lower in it, never beyond its top or its bottom.
    const double top = label.y + kLevelTextLift;
    const double bottom = k < layers ? label.bottom - kLevelTextLift - height_ : ym - half_ + 2.0 * height_;
    std::vector<double> ys{ym - half_};
    // The very middle too, where rounding left a layer just a line of text
    // high a half pixel short on one side.
    if (k < layers && (label.y + label.bottom) / 2.0 != ym) ys.push_back((label.y + label.bottom) / 2.0 - half_);
    for (int step = 1; step <= 2 * kSoilTextSteps; ++step) {
      const double dy = (step % 2 == 0 ? 1.0 : -1.0) * ((step + 1) / 2) * height_ / 3.0;
      const double y = ym - half_ + dy;
      if (y >= top && y <= bottom) ys.push_back(y);
    }
    for (double y : ys) {
      for (double xx : xs) {
        const QRectF box(QPointF(xx, y), QSizeF(width, height_));
        if (Inside(box)) soilText.inView = true;
        soilText.places.push_back(Beside(QPointF(xx, y), i));
        soilText.places.back().layer = Place::Layer{label.y, yb, static_cast<double>(px(x1))};
      }
    }
  }

  std::vector<Label> SoilValues() const {
    std::vector<Label> soils;
    for (int i = 1; i <= n_; ++i) {
      const PileRecord* pile = SectionPile(data_, g_, i);
      if (!pile) continue;
      for (int k = 1; k <= LayerCount(pile->soil); ++k) {
        if (SameSoil(i, i + 1, k)) continue;
        // Piles first..i have this layer alike: its values stand beside
        // the last of them, or where the window shows that place no more
        // (a zoom on the first piles), beside one shown before it.
        Label soil;
        soil.text = LabelAt(i, k).soil;
        soil.color = kLightGreen;
        SoilPlaces(i, k, soil);
        for (int j = i - 1; j >= 1 && SameSoil(j, j + 1, k); --j) SoilPlaces(j, k, soil);
        if (!soil.places.empty() || soil.inView) soils.push_back(std::move(soil));
      }
    }
    return soils;
  }

  Canvas& canvas_;
  const SectionPaint& paint_;
  const SectionGeometry& g_;
  const ViewWindow& w_;
  const InputData& data_;
  const PointList& pts_;
  const SectionLinesDrawn& drawn_;
  const int n_;
  const double offset_, half_, height_, right_;
  QPointF noteAt_;
  QRectF noteArea_;
  // Per pile, the boundaries with an end on its axis, and whether it is
  // their `from` end.
  std::vector<std::vector<std::pair<std::size_t, bool>>> pilesOfLines_;
  // Every pile's labels, made once: a level looks through the other piles'
  // levels, and formatting them anew for each would cost more than the
  // whole of the rest of the picture.
  std::vector<std::vector<SoilLabel>> labels_;
  std::vector<NamedHeight> heights_;
  std::vector<std::vector<std::size_t>> columns_;
  // Which boundaries a search has looked at already.
  mutable std::vector<unsigned> seen_;
  mutable unsigned stamp_ = 0;
  std::vector<QRectF> placed_;
  std::vector<QRectF> tipBoxes_;
  std::vector<std::pair<QPointF, QPointF>> leaders_;
  int leftOut_ = 0;
};

}  // namespace

int PrintSectionTexts(Canvas& canvas, const SectionPaint& paint, const SectionLinesDrawn& drawn) {
  return SectionTextLayout(canvas, paint, drawn).Print();
}

}  // namespace dravik::kelvane::ui

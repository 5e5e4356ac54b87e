#pragma once
// The placing of the section's texts (section_texts.h), in two parts: the
// rules a place must keep and the order in which a text tries its places
// (section_texts.cpp), and the places each kind of text may take
// (section_text_places.cpp). For the painting of the section only.

#include <QColor>
#include <QPointF>
#include <QSet>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/common/figure_rules.h"
#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"
#include "kelvane/ui/views/section_texts.h"

namespace dravik::kelvane::ui::section_text {

inline const QColor kWhite(255, 255, 255);
inline const QColor kLightGreen(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlack(0, 0, 0);
// The sea bed and the deck-top mark keep this far from the picture's edges.
inline constexpr int kEdge = 8;
// Pixels between a level's line and the foot of its elevation text.
inline constexpr double kLevelTextLift = 1.5;
// Pixels every text keeps inside the picture across: a text measured to end
// at the edge is drawn from a whole pixel and may lose its last column.
inline constexpr double kInsideAcross = 2.0;
// Pixels under a level's text in which no other named height may lie: a
// text with its foot just over a line reads as that line's level.
inline constexpr double kReadBelow = 5.0;
// A line that lies within this many pixels of a level under the whole
// width of its text is that level's line.
inline constexpr double kOnItsLevel = 1.5;
// Places tried above and below the middle of a layer for its soil values, a
// third of a line apart.
inline constexpr int kSoilTextSteps = 6;
// Pixels of blank first asked around a text, so that no two values touch
// and read as one.
inline constexpr double kApart = 3.0;
// Twips either side of a leader that later texts keep off (a pixel).
inline constexpr double kLeaderClearance = 15.0;
// A tip's or a joint's level across its height tries places this many
// pixels apart up and down, so many each way: between two boundaries that
// pass a text's height apart only one place is clear.
inline constexpr double kShiftStep = 1.5;
inline constexpr int kAcrossShifts = 4;
// Pixels either side of a line that a text keeps clear: the line's own
// half pixel and the pixel every text keeps.
inline constexpr double kLineTaken = 1.5;
// The boundaries are looked up by columns of the picture this wide (pixels).
inline constexpr double kColumn = 16.0;
// Places tied by a leader over or under a tip's height, this far apart.
inline constexpr double kTiedStep = 3.0;
inline constexpr int kTiedSteps = 10;
// Pixels between the places a level tries along its line.
inline constexpr double kAlongStep = 2.0;
// How many of those steps the deck top and the sea bed may go off their
// line to find room, as a last resort: a third of the picture's height.
inline constexpr int kFarSteps = 40;
// The last resort of a level in view left unnamed: places tied by a leader
// from points of its line this many pixels apart along it, over and under
// it kFarSteps steps of kTiedStep; tried for so many places in all in one
// picture, which bounds what a crowded fitted view (hundreds of levels with
// no room, named on zooming in) costs.
inline constexpr double kFarAlong = 24.0;
inline constexpr int kFarPoints = 12;
inline constexpr int kFarAside = 10;
inline constexpr int kFarPerLevel = 1500;
inline constexpr long kFarTries = 2500;
// The carriers of a level (the piles of a run with the same level) that
// also offer places tied by a leader: the last two shown.
inline constexpr int kLeaderCarriers = 2;
// The places of a level's last resort whose leader may cross piles, tried
// after all the others: the nearest so many, up to twenty label offsets
// aside and kFarSteps steps up or down; and how many such places one
// picture tries in all.
inline constexpr int kCrossingPerLevel = 1800;
inline constexpr long kCrossingTries = 2500;
// Those places are made around the level's points nearest the picture's
// middle only, so many: spread over a dozen marks of one level, the nearest
// places would all lie in the band it cannot leave without a leader.
inline constexpr std::size_t kCrossingPoints = 4;
// A leader crossing lines farther than this many pixels from its level's
// point (past the outline of the level's own pile) ends in a dot of this
// radius there.
inline constexpr double kDotZone = 8.0;
// The column of last resort: the points of a level it ties to (the nearest
// the picture's middle), its places beside each half a label offset apart
// up to so many either way, over the deck so many steps of kTiedStep, and
// how many of them one picture tries in all.
inline constexpr int kColumnPoints = 12;
inline constexpr int kColumnAside = 4;
inline constexpr int kColumnSteps = 12;
// Text heights from the picture's top or foot within which a level's marks
// all lie for it to be named in the column.
inline constexpr double kColumnEdge = 3.0;
inline constexpr long kColumnTries = 1200;
inline constexpr double kDotRadius = 2.0;
// A leader through piles within 20 degrees of a pile's axis (the cosine)
// and within a text's height of it over half its length, measured at so
// many points, runs along the pile.
inline constexpr double kAlongAPile = 0.9397;
inline constexpr int kAlongSamples = 20;
// Pixels under a tip in which the top of a text spanning it reads as the
// tip's level.
inline constexpr double kUnderTip = 8.0;

// What gives way to what: a text spans or stands on no named height of its
// own priority or above, and may span those below it, which then find a
// place of their own or are left out.
enum Priority : int { kDeckTop = 0, kSeaBed = 1, kTip = 1, kJoint = 2, kLayerTop = 3, kSoilValues = 4 };

inline int LayerCount(const PileSoilGroup& soil) { return std::clamp<int>(soil.SoilLayerCount, 0, 20); }

// Two labels that say the same at the same height of the picture.
inline bool SameLevel(double y1, const QString& text1, double y2, const QString& text2) {
  return std::fabs(y1 - y2) < 0.5 && text1 == text2;
}

inline QString QText(const std::string& s) { return QString::fromStdString(s); }

inline double DistanceToPoint(const QRectF& box, QPointF p) {
  const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
  const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
  return std::hypot(dx, dy);
}

inline double PointToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = d.x() * d.x() + d.y() * d.y();
  double t = length2 > 0.0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF q = a + d * t;
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The distance between a text's box and a line of the figure (a pile's
// axis), in the picture's units; 0 where the line runs through the box.
inline double DistanceToSegment(const QRectF& box, QPointF a, QPointF b) {
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  if (ClipSegmentToRect(x1, y1, x2, y2, box.left(), box.top(), box.right(), box.bottom()) == 0) return 0.0;
  double d = std::min(DistanceToPoint(box, a), DistanceToPoint(box, b));
  for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
    d = std::min(d, PointToSegment(corner, a, b));
  return d;
}

// True when the segment passes through the inside of `box` (its edges a
// hair in): a leader ending on its text's edge does not.
inline bool Through(QPointF a, QPointF b, const QRectF& box) {
  if (std::max(a.x(), b.x()) <= box.left() || std::min(a.x(), b.x()) >= box.right() ||
      std::max(a.y(), b.y()) <= box.top() || std::min(a.y(), b.y()) >= box.bottom())
    return false;
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  const QRectF inside = box.adjusted(0.1, 0.1, -0.1, -0.1);
  return ClipSegmentToRect(x1, y1, x2, y2, inside.left(), inside.top(), inside.right(), inside.bottom()) == 0;
}

inline bool Cross(QPointF a, QPointF b, QPointF c, QPointF d) {
  double x = 0.0, y = 0.0;
  return IntersectSegments(a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), d.x(), d.y(), x, y) == 0;
}

// The segments a–b and c–d cross each other, neither only touching the
// other at an end.
inline bool CrossInside(QPointF a, QPointF b, QPointF c, QPointF d) {
  auto side = [](QPointF p, QPointF q, QPointF r) {
    return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The y of the line a–b at x, for x within its extent across.
inline double LineYAt(QPointF a, QPointF b, double x) {
  if (a.x() == b.x()) return a.y();
  return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

// The part of [left, right] the line a–b spans across; empty when lo > hi.
inline std::pair<double, double> Overlap(QPointF a, QPointF b, double left, double right) {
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
  // The aslant line of the level it names (a raked pile's mark at its
  // change of section), whose height under the text orders it among the
  // other levels' texts; none: the label's own height.
  std::optional<std::pair<QPointF, QPointF>> line;
  // A last resort of a level left with no place near its line: tied by a
  // leader that may cross no line of another level (`throughDeck`: the sea
  // bed's, which may pass through the deck where nothing else is free).
  bool far = false;
  bool throughDeck = false;
  // The very last resort: a leader that may cross piles (never a text,
  // another leader, the deck, or another level's line before its own),
  // ending in a dot on its level so that it reads as pointing there.
  bool crossing = false;
  // Moved up or down as far as this (pixels) into the nearest band
  // between the boundaries (BetweenLines), worked out only when the place
  // is tried; 0: not moved.
  double between = 0.0;
  // A place of the column of last resort (NameInColumn): its leader may
  // pass the soil's boundaries, and ends in a dot at its level's point.
  bool column = false;
};

inline Place Beside(QPointF at, int pile) {
  Place p;
  p.at = at;
  p.pile = pile;
  return p;
}
inline Place Tied(QPointF at, int pile, QPointF anchor) {
  Place p = Beside(at, pile);
  p.leader = true;
  p.anchor = anchor;
  return p;
}

struct LevelLine;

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
  // Soil values: the points of its layer (a pile's axis at the layer's
  // middle) that put it in view.
  std::vector<QPointF> anchors;
  // Its width, and that of its leading blanks, which take no room.
  double width = 0.0, leading = 0.0;
  // A level's lines in view, whose points offer the last places
  // (FarPlaces), worked out only when it is named.
  std::vector<const LevelLine*> lines;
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

// A level the figure names, where its line (or its point, a = b) lies in
// the picture: the text it is named by, as printed.
struct LevelLine {
  QString text;
  QPointF a, b;
  int priority;
  bool seaBed;
  int pile = 0;  // the pile whose point it is; 0 for a line
};

class SectionTextLayout {
 public:
  SectionTextLayout(Canvas& canvas, const SectionPaint& paint, const SectionLinesDrawn& drawn);
  // Prints every text, and the note where some are left out; returns how
  // many are left out.
  int Print();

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
  SoilLabel LabelOf(const PileRecord* pile, int k) const;
  QRectF Box(QPointF at, const QString& text) const { return {at, QSizeF(canvas_.TextWidth(text), height_)}; }
  // The glyphs of a text: leading blanks take no room.
  QRectF Ink(QPointF at, const QString& text) const {
    const qsizetype lead =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); }) - text.cbegin();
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
      if (pts_.Has(corner) && pts_.Has(t))
        h = std::max<double>(h, std::abs(px(pts_.XAt(corner)) - px(pts_.XAt(t))) + 1.0);
    return h;
  }

  // The heights the figure names beside its piles, by height, and where the
  // sea bed passes each pile.
  void NameHeights();

  // The pile whose axis passes nearest the mark's start is the mark's.
  int JointPile(const SectionLinesDrawn::Joint& joint) const;

  // A level's text at `box` spans, or stands with its foot on, no other
  // height named beside the pile it names, nor beside a pile under or over
  // it or a label offset off its ends ("-32.800" level with the tip at
  // -31.750 beside it, "-11.750" just over the sea bed at -13.000), of its
  // priority or above.
  // `crossing`: the text is tied through piles, and keeps from under a
  // tip as well.
  bool OwnHeight(const QRectF& box, double own, int priority, int pile, double from, bool seaBed,
                 bool crossing = false) const;

  // A soil boundary or the sea bed runs under the text at `box` (its foot on
  // the line or within kReadBelow over it) or a pixel over its top, away
  // from the level `own`: a text on a leader standing there reads as that
  // line's level, as a layer's top is printed over its line.
  bool OnAnotherLevelsLine(const QRectF& box, double own) const;

  // A line of the level `ay` of pile j runs under the text at `box`, level
  // under the whole of it where it spans it: the text stands on the line it
  // names. The sea bed is the line of the first layer's top.
  bool OnItsLine(const QRectF& box, int j, int ay, bool seaBed) const;

  // The soil values at `box` stand in layer [yt, yb] of pile i: every
  // boundary that leaves the pile at or above the layer's top passes over
  // them, every one that leaves it at or below its bottom passes under
  // them, where it spans them. Between fanning boundaries a value standing
  // midway to the next pile may lie in another layer's wedge.
  bool InLayer(const QRectF& box, int i, int yt, double yb, double axis) const;

  // The top nearest `want`, no farther than `reach` up or down, at which a
  // text spanning [left, right] across passes between the soil boundaries
  // and the sea bed that run over that stretch, a pixel clear of each; NaN
  // where there is none. Between boundaries a text's height apart only one
  // place is clear, which a search by steps would miss.
  double BetweenLines(double left, double right, double want, double reach) const;

  // A leader from `a` to `b` crosses no text, no other leader, and no
  // other pile than its own.
  bool LeaderClear(QPointF a, QPointF b, int pile, bool throughDeck = false, bool crossing = false) const;

  // A leader from its level's point `at` to `end` crosses a line of the
  // figure (a pile, the deck, the sea bed, a boundary) farther than
  // kDotZone from `at`: it ends in a dot at `at`.
  bool LeaderCrossesLines(QPointF at, QPointF end) const;

  // A leader from `a` to `b` runs a blank clear of the outline of every
  // pile: one beside a pile reads as the pile's edge.
  bool LeaderOffThePiles(QPointF a, QPointF b) const;

  // A leader through piles from its level's point `at` to its text at
  // `end` runs inside a pile's outline at its middle or its text's end, or
  // nearly along a pile beside it: it would read as the pile's axis or
  // edge, not as a line across it.
  bool RunsAlongAPile(QPointF at, QPointF end) const;

  // A leader from `a` to the level `ownY` at `b` crosses no soil boundary,
  // nor the sea bed, away from its own level: it ends on the first line it
  // meets, which is its own.
  bool LeaderMeetsItsLineFirst(QPointF a, QPointF b, double ownY, bool seaBed) const;
  // The left of a text `width` wide at `top` moved to the middle of the gap
  // between the outlines of the piles either side of it, where that gap
  // holds it; else `left` unchanged.
  struct Upright {
    QPointF head, tip;  // a pile's axis in the picture
    double half;        // OutlineHalf
  };
  double MiddleOfTheGap(const std::vector<Upright>& piles, double left, double top, double width) const;

  // A point of a level in view that a leader may start from: `side` is
  // how far from a pile's axis it leaves (a layer top's leader leaves from
  // the outline's side facing its text).
  struct LevelPoint {
    QPointF at;
    int pile;
    double side = 0.0;
  };
  // The points of `label`'s lines in view (a mark at its point, a layer top
  // at its pile, a few along a line across the picture), the `most`
  // nearest the picture's middle, where the engineer looks, first.
  std::vector<LevelPoint> PointsNearTheMiddle(const Label& label, int most) const;

  // The last resort of a level in view: places tied to its points by a
  // leader, nearest first.
  void FarPlaces(Label& label) const;

  // The levels in view still unnamed after every other place, highest
  // first, each stood in the nearest room clear of the soil's boundaries
  // and tied to its point by a leader ending in a dot.
  void NameInColumn();
  void ColumnPlaces(Label& label) const;
  bool ReadsAsOther(const QRectF& box, const QString& text) const;
  bool RunsDownAPile(QPointF a, QPointF b) const;

  // A blank apart from every text, and a level on its line only sideways
  // and above: no two values touch and read as one.
  bool Apart(QPointF p, const QString& text, bool level);

  // Prints the label at its first place with room: first a blank apart
  // from every text, then touching, on its line; then tied by a leader.
  // Where none has room it is left out.
  void Name(Label& label);

  // The levels the figure names (levelLines_), and told to the canvas.
  void FindLevelLines();
  void TagLevels() const;
  std::optional<std::pair<QPointF, QPointF>> Seen(QPointF a, QPointF b) const;
  // The levels in view that found no place beside a pile (only the deck
  // top and the sea bed with `deckAndSeaBed`), with places on their line
  // wherever it runs in view.
  std::vector<Label> Unnamed(bool deckAndSeaBed) const;
  // A line of the deck or a pile inside it runs through the box.
  bool AcrossTheDeck(const QRectF& box) const;
  // The levels and values in view that no text names or shows.
  int LeftOut() const;
  // A level's text at `ink` for the level `own` (its height in the
  // picture) of the value `value` stands in the order of the levels' texts
  // printed so far: over those of lower levels it spans, and under those of
  // higher ones. Levels are told apart by their values, whatever their
  // heights: two a pixel apart or less still read top to bottom in the
  // order of their values.
  bool InOrder(const QRectF& ink, double own, double value) const;

  // The deck top on its mark at the left edge, or under it where a zoom
  // has put the mark at the picture's top.
  Label DeckTop() const;

  // The places of a layer top's level beside pile j: right of the pile;
  // left of it where a neighbour or a boundary leaves no room on the
  // right; then a little farther off, half a label offset at a time, and
  // moved into the picture at its edge, while it stands nearer pile j than
  // any other pile that reaches the level without having it. Where its line
  // does not run under it there, a leader ties it to the pile; `displaced`
  // adds places a line over or under its own, tied the same way.
  void LevelPlaces(int j, double y, const SoilLabel& label, bool seaBed, bool displaced, std::vector<Place>& at) const;

  // The layer tops: the first layer's (the sea bed at each pile) or the
  // lower ones'. Piles first..i in turn have a level: the last of them the
  // window shows names it, or the one before where it finds no room there.
  std::vector<Label> Levels(bool seaBed) const;

  // Pile tips; piles ending at the same level name it once, at the last of
  // them that has room. A tip's level stands right of the tip, or left of
  // it where the next pile stands too near, and only where it stands nearer
  // its own tip than any other pile: beside another pile it would be read
  // as that pile's. Under the tip where no room is beside it (a fitted
  // view of many piles), with nothing named between; else tied to the tip
  // by a leader, over or under its place.
  std::vector<Label> Tips() const;

  // The levels of the changes of section, off the right end of the mark
  // across its height, or off its left end; then standing on the mark;
  // then tied to its end by a leader. Piles of one height show the same
  // level at the same place: the last of them carries it, once, or the
  // one before where it finds no room there.
  bool UnderTheNote(const QRectF& area) const;
  std::vector<Label> Joints() const;

  // Pile j + 1 has layer k of pile j alike: the same top, bottom and soil.
  bool SameSoil(int j, int next, int k) const;

  // The places of the values of layer k beside pile i: midway to the next
  // pile (beyond the last, midway to the margin), in the layer; then beside
  // the pile, where its boundaries leave it.
  void SoilPlaces(int i, int k, Label& soilText) const;

  std::vector<Label> SoilValues() const;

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
  // The dots at the level's end of the leaders that cross lines.
  std::vector<QPointF> dots_;
  std::vector<LevelLine> levelLines_;
  // Every text printed with its glyphs; the levels named, by their text
  // trimmed, and the glyphs of each with its level's height.
  std::vector<std::pair<QString, QRectF>> printed_;
  QSet<QString> named_;
  struct PlacedLevel {
    QRectF ink;
    double y;      // its level's height where it is read
    double value;  // its level, as it prints (NaN where it reads no number)
  };
  std::vector<PlacedLevel> placedLevels_;
  // The placed levels by the columns of the picture their texts span.
  std::vector<std::vector<std::size_t>> levelColumns_;
  std::vector<FigureTag> valueTags_;
  // Where the deck's lines run, a pixel wider.
  QRectF deckBounds_;
  int leftOut_ = 0;
  long farTries_ = kFarTries;
  long crossingTries_ = kCrossingTries;
  long columnTries_ = kColumnTries;
};

}  // namespace dravik::kelvane::ui::section_text

// The texts of the cross-section read as what they name, fitted and at each
// zoom step, on a table of piers: every text inside the picture, none
// touching another or crossed by a line; every level beside its own line or
// tied to it by a leader, standing on no other named height; the deck top,
// the sea bed and the tips named wherever they are seen; and where a level
// is left out for want of room, the note that says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"
#include "kelvane/ui/views/section_texts.h"
#include "kelvane/ui/views/tests/section_pictures.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

using namespace testing;

constexpr double kPx = 15.0;  // twips a pixel
const QColor kYellowNote(255, 255, 0);

// True when the segment from a to b passes through the inside of `box`
// (its edges a hair in): clipped to the box, something of it remains.
bool SegmentThrough(QPointF a, QPointF b, const QRectF& box) {
  const QRectF inside = box.adjusted(1.5, 1.5, -1.5, -1.5);
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - inside.left(), inside.right() - a.x(), a.y() - inside.top(), inside.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] <= 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  return t0 < t1;
}

bool SegmentsCross(QPointF a, QPointF b, QPointF c, QPointF d) {
  auto side = [](QPointF p, QPointF q, QPointF r) {
    return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// How far p lies from the segment a-b.
double PointToSegmentDistance(QPointF p, QPointF a, QPointF b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y(), ll = dx * dx + dy * dy;
  const double t = ll > 0.0 ? std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / ll, 0.0, 1.0) : 0.0;
  return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// The heights a section names beside its piles, in m: every layer top (the
// first being the sea bed at that pile), tip and change of section, each
// with the pile it belongs to.
struct NamedHeight {
  enum Kind { kSeaBed, kLayerTop, kTip, kJoint };
  double y;
  int pile;
  QString text;  // as the figure writes it
  Kind kind;
  // Who gives way to whom: the deck top, the sea bed and the tips before a
  // change of section, that before the other layer tops.
  int Rank() const { return kind == kSeaBed || kind == kTip ? 1 : (kind == kJoint ? 2 : 3); }
};

std::vector<NamedHeight> NamedHeights(const SectionGeometry& g, const InputData& data) {
  std::vector<NamedHeight> heights;
  const PointList& pts = g.SectionPoints;
  auto number = [](double v) { return QString::fromStdString(platform::FormatNumber(v, "0.000")); };
  const int n = static_cast<int>(g.PileTipPoint.size());
  for (int l = 1; l <= n; ++l) {
    const int tip = g.PileTipPoint[static_cast<std::size_t>(l - 1)];
    heights.push_back({pts.YAt(tip), l, number(pts.YAt(tip)), NamedHeight::kTip});
    if (const PileRecord* pile = SectionPile(data, g, l))
      for (int k = 1; k <= pile->soil.SoilLayerCount; ++k) {
        const double top = pile->soil.LayerTopElevation[static_cast<std::size_t>(k)];
        heights.push_back({top, l, QString::fromStdString(ElevationText(top)),
                           k == 1 ? NamedHeight::kSeaBed : NamedHeight::kLayerTop});
      }
  }
  for (int s = 0; s < g.SectionLines.Count; ++s) {
    const auto k = static_cast<std::size_t>(s);
    if (g.SectionLines.Kind[k] != kSectionChangeKind) continue;
    const int from = g.SectionLines.From[k];
    // The pile whose axis passes nearest the mark.
    int nearest = 1;
    double best = 1e18;
    for (int l = 1; l <= n; ++l) {
      const double d = std::fabs(AxisX(g, l, pts.YAt(from - 1), true) - pts.XAt(from - 1));
      if (d < best) {
        best = d;
        nearest = l;
      }
    }
    heights.push_back({pts.YAt(from - 1), nearest, number(pts.YAt(from - 1)), NamedHeight::kJoint});
  }
  return heights;
}

// One picture of a pier painted in a window, and what its texts name.
class Reading {
 public:
  Reading(const LoadedProject& p, const SectionGeometry& g, const ViewWindow& w,
          const std::vector<NamedHeight>& heights)
      : p_(p), g_(g), w_(w), heights_(heights) {
    Picture painted;
    PaintSectionView(painted.canvas, {p.Input(), &g, &w, 12}, 0);
    for (const DrawRecord& r : painted.canvas.Records()) {
      if (r.kind == DrawRecord::Kind::Text) texts_.push_back(r);
      if (r.kind == DrawRecord::Kind::Line) lines_.push_back(r);
      if (r.kind == DrawRecord::Kind::Box) boxes_.push_back(r);
    }
    for (const DrawRecord& r : texts_) note_ = note_ || r.text == QString::fromUtf8(kLeftOutNote);
  }

  const std::vector<DrawRecord>& Texts() const { return texts_; }
  bool Note() const { return note_; }
  bool Names(const QString& text) const {
    return std::any_of(texts_.begin(), texts_.end(), [&](const DrawRecord& r) { return r.text == text; });
  }

  // In twips of the picture.
  QPointF At(double x, double y) const { return {PictureX(w_, x) * kPx, PictureY(w_, y) * kPx}; }
  // The point of pile l where the level y is named: its axis there, as the
  // boundaries are drawn (off the pile's ends, where it meets the deck's
  // underside), or its tip.
  QPointF Anchor(const NamedHeight& h) const {
    if (h.kind == NamedHeight::kTip) {
      const int t = g_.PileTipPoint[static_cast<std::size_t>(h.pile - 1)];
      return At(g_.SectionPoints.XAt(t), g_.SectionPoints.YAt(t));
    }
    return At(AxisX(g_, h.pile, h.y, !g_.perpendicular), h.y);
  }
  // Half the width of pile l's outline in the picture.
  double HalfWidth(int l) const {
    const int t = g_.PileTipPoint[static_cast<std::size_t>(l - 1)];
    return std::fabs(PictureX(w_, g_.SectionPoints.XAt(t + 4)) - PictureX(w_, g_.SectionPoints.XAt(t))) * kPx;
  }
  // Pile l is seen at the level y: its axis there, or the end nearer a
  // level beyond it, lies in the window.
  bool Shown(const NamedHeight& h) const {
    const int t = g_.PileTipPoint[static_cast<std::size_t>(h.pile - 1)];
    const PointList& pts = g_.SectionPoints;
    const double yc = std::clamp(h.y, std::min(pts.YAt(t), pts.YAt(t - 1)), std::max(pts.YAt(t), pts.YAt(t - 1)));
    return InViewWindow(w_, AxisX(g_, h.pile, yc, true), yc);
  }
  // The named height has its place in the picture: its point on the pile
  // lies inside, and the pile is seen there.
  bool InPicture(const NamedHeight& h) const {
    const QPointF a = Anchor(h);
    return Shown(h) && a.x() >= 0 && a.x() <= 473 * kPx && a.y() >= 0 && a.y() <= 385 * kPx;
  }
  // The marks of the changes of section drawn, as their two ends.
  std::vector<std::pair<QPointF, QPointF>> Marks(const NamedHeight& h) const {
    std::vector<std::pair<QPointF, QPointF>> marks;
    const PointList& pts = g_.SectionPoints;
    for (int s = 0; s < g_.SectionLines.Count; ++s) {
      const auto k = static_cast<std::size_t>(s);
      if (g_.SectionLines.Kind[k] != kSectionChangeKind) continue;
      const int from = g_.SectionLines.From[k], to = g_.SectionLines.To[k];
      if (std::fabs(pts.YAt(from - 1) - h.y) > 1e-9) continue;
      double x1 = pts.XAt(from), y1 = pts.YAt(from), x2 = pts.XAt(to), y2 = pts.YAt(to);
      if (ClipSegmentToRect(x1, y1, x2, y2, w_.Xmin, w_.Ymin, w_.Xmax, w_.Ymax) == 1) continue;
      marks.emplace_back(At(x1, y1), At(x2, y2));
    }
    return marks;
  }

  // A white solid line with one end on the text's edge and the other at
  // `anchor` (within `reach` twips across, a pixel up or down).
  bool Leader(const QRectF& ink, QPointF anchor, double reach) const {
    const QRectF grown = ink.adjusted(-kPx, -kPx, kPx, kPx);
    const QRectF shrunk = ink.adjusted(kPx, kPx, -kPx, -kPx);
    for (const DrawRecord& l : lines_) {
      if (l.color != kWhite || l.style != 0) continue;
      for (const auto& [onText, atPile] : {std::pair(l.a, l.b), std::pair(l.b, l.a)}) {
        if (!grown.contains(onText) || shrunk.contains(onText)) continue;
        if (std::fabs(atPile.x() - anchor.x()) <= reach && std::fabs(atPile.y() - anchor.y()) <= kPx + 0.5) return true;
      }
    }
    return false;
  }

  // How the text at `ink` stands by the named height h: beside it on its
  // line, or tied to its point by a leader (0 when neither).
  enum Tie { kNone, kBeside, kTied };
  Tie TieTo(const QRectF& ink, const NamedHeight& h) const {
    const double reach = HalfWidth(h.pile) + 2 * kPx;
    constexpr double kNear = 30 * kPx;
    if (h.kind == NamedHeight::kJoint) {
      for (const auto& [a, b] : Marks(h)) {
        // Off either end, across the height of that end (a raked pile's
        // mark runs aslant), or standing on it.
        for (QPointF end : {a, b}) {
          const double y = end.y();
          const double across = std::max({ink.left() - end.x(), 0.0, end.x() - ink.right()});
          const bool level =
              (ink.top() <= y + kPx && ink.bottom() >= y - kPx) || (ink.bottom() <= y && ink.bottom() >= y - 2 * kPx);
          if (level && across <= kNear) return kBeside;
        }
        if (Leader(ink, a, 2 * kPx) || Leader(ink, b, 2 * kPx)) return kTied;
      }
      return kNone;
    }
    const QPointF at = Anchor(h);
    if (!Shown(h)) return kNone;
    if (h.kind == NamedHeight::kTip) {
      const double across = std::max({ink.left() - at.x(), 0.0, at.x() - ink.right()});
      if (ink.top() <= at.y() && ink.bottom() >= at.y() && across <= kNear + reach) return kBeside;
      // Right under the tip.
      if (ink.top() >= at.y() && ink.top() <= at.y() + 8 * kPx && at.x() >= ink.left() && at.x() <= ink.right())
        return kBeside;
      return Leader(ink, at, 2 * kPx) ? kTied : kNone;
    }
    // A layer top: its foot 0 to 4 pixels over its level, near its pile,
    // and a line of the figure running level under it there.
    const double across = std::max({ink.left() - at.x(), 0.0, at.x() - ink.right()});
    if (ink.bottom() <= at.y() && ink.bottom() >= at.y() - 4 * kPx && across <= kNear + reach) {
      for (const DrawRecord& l : lines_) {
        const double lo = std::max(ink.left(), std::min(l.a.x(), l.b.x()));
        const double hi = std::min(ink.right(), std::max(l.a.x(), l.b.x()));
        if (lo > hi || l.a.x() == l.b.x()) continue;
        auto y = [&](double x) { return l.a.y() + (l.b.y() - l.a.y()) * (x - l.a.x()) / (l.b.x() - l.a.x()); };
        if (std::fabs(y(lo) - at.y()) <= 1.5 * kPx && std::fabs(y(hi) - at.y()) <= 1.5 * kPx) return kBeside;
      }
    }
    return Leader(ink, QPointF(at.x() + (ink.center().x() > at.x() ? 1 : -1) * (reach - 2 * kPx), at.y()), 2 * kPx)
               ? kTied
               : kNone;
  }

  // The text at `ink` stands on a line of the sea bed or a layer top of
  // its value where the line runs in the picture, away from the piles: its
  // foot 0 to 4 pixels over the line, or its top as far under it, and the
  // line running level over the whole of its width; or a leader ties it to
  // such a line. The rank of that level; 0 when it stands on none.
  int AlongItsLevel(const QRectF& ink, const QString& text) const {
    int rank = 0;
    // The levels named beside the piles, and the sea bed's level pieces as
    // drawn across the face line: at the front depth and at the mean of
    // the two depths.
    std::vector<NamedHeight> levels = heights_;
    if (g_.perpendicular) {
      const PierDimensions& pier = p_.Input().data->pier;
      for (double y : {pier.DesignDepthFront, (pier.DesignDepthFront + pier.DesignDepthBack) / 2.0})
        levels.push_back({y, 0, QString::fromStdString(ElevationText(y)), NamedHeight::kSeaBed});
    }
    for (const NamedHeight& h : levels) {
      if (h.text != text || (h.kind != NamedHeight::kSeaBed && h.kind != NamedHeight::kLayerTop)) continue;
      const double y = PictureY(w_, h.y) * kPx;
      const bool over = ink.bottom() <= y && ink.bottom() >= y - 4 * kPx;
      const bool under = ink.top() >= y && ink.top() <= y + 4 * kPx;
      // Or tied to its line by a leader from the text's edge.
      const QRectF grown = ink.adjusted(-kPx, -kPx, kPx, kPx);
      const QRectF shrunk = ink.adjusted(kPx, kPx, -kPx, -kPx);
      for (const DrawRecord& l : lines_) {
        if (l.color != kWhite || l.style != 0) continue;
        for (const auto& [onText, onLine] : {std::pair(l.a, l.b), std::pair(l.b, l.a)})
          if (grown.contains(onText) && !shrunk.contains(onText) && std::fabs(onLine.y() - y) <= 0.5 &&
              std::any_of(lines_.begin(), lines_.end(), [&, x = onLine.x()](const DrawRecord& m) {
                return std::fabs(m.a.y() - y) <= 0.5 && std::fabs(m.b.y() - y) <= 0.5 &&
                       x >= std::min(m.a.x(), m.b.x()) && x <= std::max(m.a.x(), m.b.x());
              }) &&
              (rank == 0 || h.Rank() < rank))
            rank = h.Rank();
      }
      if (!over && !under) continue;
      for (const DrawRecord& l : lines_) {
        if (std::min(l.a.x(), l.b.x()) > ink.left() || std::max(l.a.x(), l.b.x()) < ink.right()) continue;
        if (std::fabs(l.a.y() - y) > 1.5 * kPx || std::fabs(l.b.y() - y) > 1.5 * kPx) continue;
        if (rank == 0 || h.Rank() < rank) rank = h.Rank();
      }
    }
    return rank;
  }

  // The rules every picture keeps.
  void CheckTexts(bool strictPriority) const {
    const InputData& data = *p_.Input().data;
    const QString deckTop = QString::fromStdString(ElevationText(data.pier.TopElevation));
    const QRectF picture(0, 0, 473 * kPx, 385 * kPx);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      const DrawRecord& r = texts_[i];
      const QRectF ink = InkOf(r);
      // Inside the picture, a pixel off its sides, where no glyph is cut.
      EXPECT_TRUE(picture.adjusted(kPx, 0, -kPx, 0).contains(ink)) << r.ToString() << " is cut at the edge";
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(TextsCover(ink.adjusted(-28, -28, 28, 28), InkOf(texts_[j])))
            << r.ToString() << " touches " << texts_[j].ToString();
      if (r.text == QString::fromUtf8(kLeftOutNote)) {
        // On a box of the background that hides the lines under it.
        EXPECT_EQ(r.color, kYellowNote);
        EXPECT_TRUE(std::any_of(boxes_.begin(), boxes_.end(), [&](const DrawRecord& b) {
          return b.fill == QColor(0, 0, 0) && QRectF(b.a, b.b).normalized().contains(ink);
        })) << "the note stands on no box of the background";
        continue;
      }
      for (const DrawRecord& line : lines_)
        EXPECT_FALSE(SegmentThrough(line.a, line.b, ink)) << line.ToString() << " runs through " << r.ToString();
      if (r.color == kGreen) {
        EXPECT_TRUE(InItsLayer(ink, r.text)) << r.ToString() << " stands in none of its layers";
        continue;
      }
      if (r.text == deckTop && ink.left() < 20 * kPx) continue;

      // Tied to one of its heights; spanning, or standing on, no other of
      // the piles it names, or of a pile under or over it or half a label
      // offset off its ends, of its rank or above.
      std::vector<const NamedHeight*> own;
      for (const NamedHeight& h : heights_)
        if (h.text == r.text && TieTo(ink, h) != kNone) own.push_back(&h);
      // Or on its level's line where no pile of it is near.
      const int along = own.empty() ? AlongItsLevel(ink, r.text) : 0;
      EXPECT_FALSE(own.empty() && along == 0)
          << r.ToString() << " stands beside none of its heights, on none of its lines and is tied to none";
      for (const NamedHeight& h : heights_) {
        if (h.text == r.text || (own.empty() && along == 0)) continue;
        const int rank =
            own.empty() ? along
                        : (*std::min_element(own.begin(), own.end(), [](auto a, auto b) { return a->Rank() < b->Rank(); }))
                              ->Rank();
        if (h.Rank() > rank) continue;
        const double y = PictureY(w_, h.y) * kPx;
        if (y < ink.top() || y > ink.bottom() + 4 * kPx) continue;
        const double axis = PictureX(w_, AxisX(g_, h.pile, h.y, true)) * kPx;
        const bool ownPile =
            std::any_of(own.begin(), own.end(), [&](const NamedHeight* o) { return o->pile == h.pile; });
        EXPECT_FALSE(ownPile || (axis >= ink.left() - 6 * kPx && axis <= ink.right() + 6 * kPx))
            << r.ToString() << " reads as " << h.text.toStdString() << " of pile " << h.pile;
      }
    }
    // The deck top, the sea bed and the tips are named wherever they are
    // seen; a level that has its place in the picture and is not named
    // makes the note.
    const int deckY = PictureY(w_, data.pier.TopElevation);
    if (deckY >= 0 && deckY <= 385) {
      EXPECT_TRUE(Names(deckTop) || (!strictPriority && note_)) << "the deck top";
    }
    for (const NamedHeight& h : heights_) {
      if (!InPicture(h) || Names(h.text)) continue;
      if (strictPriority && h.Rank() == 1)
        ADD_FAILURE() << h.text.toStdString() << " of pile " << h.pile << " is not named";
      EXPECT_TRUE(note_) << h.text.toStdString() << " of pile " << h.pile
                         << " is left out and the figure does not say so";
    }
  }

  // A soil value stands in a layer that has it: beside a pile whose layer
  // it is, at a height within the layer there, seeing the pile's axis
  // across no soil boundary.
  bool InItsLayer(const QRectF& ink, const QString& text) const {
    const InputData& data = *p_.Input().data;
    const int n = static_cast<int>(g_.PileTipPoint.size());
    const double yc = ink.center().y();
    for (int l = 1; l <= n; ++l) {
      const PileRecord* pile = SectionPile(data, g_, l);
      if (!pile) continue;
      const PileSoilGroup& soil = pile->soil;
      for (int k = 1; k <= soil.SoilLayerCount; ++k) {
        if (QString::fromStdString(SoilText(soil, k, p_.Input().pileDataMode)) != text) continue;
        const double top = PictureY(w_, soil.LayerTopElevation[static_cast<std::size_t>(k)]) * kPx;
        const double bottom =
            k < soil.SoilLayerCount ? PictureY(w_, soil.LayerTopElevation[static_cast<std::size_t>(k) + 1]) * kPx : 1e9;
        if (yc < top || yc > bottom) continue;
        const double model = w_.Ymax - yc / kPx / w_.Scale;
        const QPointF axis(PictureX(w_, AxisX(g_, l, model, !g_.perpendicular)) * kPx, yc);
        const QPointF near(std::clamp(axis.x(), ink.left(), ink.right()), yc);
        if (std::none_of(lines_.begin(), lines_.end(),
                         [&](const DrawRecord& b) { return b.color == kRed && SegmentsCross(axis, near, b.a, b.b); }))
          return true;
      }
    }
    return false;
  }

 private:
  const LoadedProject& p_;
  const SectionGeometry& g_;
  const ViewWindow& w_;
  const std::vector<NamedHeight>& heights_;
  std::vector<DrawRecord> texts_, lines_, boxes_;
  bool note_ = false;
};

class SectionLevels : public ::testing::TestWithParam<ZoomedPier> {};

// The section fitted, zoomed in twice on each band of the table, and
// zoomed on the middle and moved until the first or the last pile stands
// just beyond the picture's edge: every picture keeps the rules of
// Reading::CheckTexts. The deck top, the sea bed and the tips are named
// wherever they are seen (the shared largest pier, whose twenty piles each
// have their own sea bed and tip among fanning boundaries, names them or
// says that it left some out). A zoom shows more, never less: every text
// of the fitted picture that lies wholly inside a zoomed window, and every
// level the fitted picture leaves out, zoomed on (a window 6 m square about
// its point), is printed.
TEST_P(SectionLevels, EachTextReadsAsWhatItNamesAtEveryZoom) {
  const ZoomedPier& c = GetParam();
  LoadedProject project = c.load();
  ASSERT_GT(project.rowCounts[0], 0);
  Painted fit(std::move(project), c.perpendicular, 0);
  const SectionGeometry& g = fit.g;
  const PointList& pts = g.SectionPoints;
  const int n = static_cast<int>(g.PileTipPoint.size());
  ASSERT_GE(n, 1);
  const std::vector<NamedHeight> heights = NamedHeights(g, *fit.p.Input().data);
  const bool shared = std::string(c.name).rfind("SharedLargest", 0) == 0;

  std::vector<std::pair<std::string, ViewWindow>> windows{{"fitted", fit.w}};
  for (std::size_t b = 0; b < kBands.size(); ++b) {
    ViewWindow w = fit.w;
    for (int step = 1; step <= 2; ++step) {
      ASSERT_EQ(ZoomViewIn(w, kBands[b][0], kBands[b][1], kBands[b][2], kBands[b][3]), ZoomOutcome::Zoomed);
      windows.emplace_back("band " + std::to_string(b) + " step " + std::to_string(step), w);
    }
  }
  for (const int edge : {1, n}) {
    ViewWindow w = fit.w;
    ASSERT_EQ(ZoomViewIn(w, kBands[0][0], kBands[0][1], kBands[0][2], kBands[0][3]), ZoomOutcome::Zoomed);
    const int head = g.PileTipPoint[static_cast<std::size_t>(edge - 1)] - 1;
    const double beyond = edge == 1 ? -8.0 : w.PicWidth + 8.0;
    const double shift = (PictureX(w, pts.XAt(head)) - beyond) / w.Scale;
    w.Xmin += shift;
    w.Xmax += shift;
    windows.emplace_back(edge == 1 ? "first pile beyond the left edge" : "last pile beyond the right edge", w);
  }

  const Reading fitted(fit.p, g, fit.w, heights);
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    const ViewWindow& w = window;
    const Reading zoomed(fit.p, g, w, heights);
    zoomed.CheckTexts(c.roomForKeyLevels);
    if (shared || name == "fitted") continue;
    for (const DrawRecord& r : fitted.Texts()) {
      if (r.text == QString::fromUtf8(kLeftOutNote)) continue;
      const QRectF ink = InkOf(r);
      const ModelPoint a = PixelToModel(fit.w, static_cast<int>(std::floor(ink.left() / kPx)),
                                        static_cast<int>(std::floor(ink.top() / kPx)));
      const ModelPoint b = PixelToModel(fit.w, static_cast<int>(std::ceil(ink.right() / kPx)),
                                        static_cast<int>(std::ceil(ink.bottom() / kPx)));
      if (!InViewWindow(w, a.x, a.y) || !InViewWindow(w, b.x, b.y)) continue;
      // A level is named beside a pile seen: one of the piles it names
      // stands in the window at its height (at its end nearer a level
      // beyond it: a boundary below the tips is named only with a tip seen).
      if (r.color == kWhite && std::none_of(heights.begin(), heights.end(), [&](const NamedHeight& h) {
            return h.text == r.text && zoomed.Shown(h);
          }))
        continue;
      EXPECT_TRUE(zoomed.Names(r.text)) << r.ToString() << " of the fitted picture is missing from the zoomed one";
    }
  }
  std::vector<QString> tried;
  for (const NamedHeight& h : heights) {
    if (!c.roomForKeyLevels || fitted.Names(h.text)) continue;
    if (std::find(tried.begin(), tried.end(), h.text) != tried.end()) continue;
    tried.push_back(h.text);
    ViewWindow near = fit.w;
    const int tip = g.PileTipPoint[static_cast<std::size_t>(h.pile - 1)];
    const double yc =
        std::clamp(h.y, std::min(pts.YAt(tip), pts.YAt(tip - 1)), std::max(pts.YAt(tip), pts.YAt(tip - 1)));
    const double x = AxisX(g, h.pile, yc, true);
    near.Xmin = x - 3.0;
    near.Xmax = x + 3.0;
    near.Ymin = std::min(h.y, yc) - 3.0;
    near.Ymax = std::max(h.y, yc) + 3.0;
    SetViewScale(near);
    EXPECT_TRUE(Reading(fit.p, g, near, heights).Names(h.text))
        << h.text.toStdString() << " of pile " << h.pile << " is left out zoomed in on it";
  }
  Figshot({fit.p.Input(), &g, &fit.w, 12}, (std::string("page6_levels_fitted_") + c.name).c_str());
  Figshot({fit.p.Input(), &g, &windows[1].second, 12}, (std::string("page6_levels_zoomed_") + c.name).c_str());
}

LoadedProject Population(int index) { return GeneratedProject(tools::PopulationPier(index)); }

// Population pier 11: its sea bed, the front design depth and the top of
// every pile's first layer, lies at -13.000; its piles change section
// 1.25 m higher, at -11.750, 9 pixels over the sea bed when fitted. Fitted
// and zoomed once on the middle, across and along the face line, the sea
// bed is named -13.000 standing on its line (the text's foot 0 to 4 pixels
// over it) beside a pile, and no other text stands with its foot within 5
// pixels over the sea bed: -11.750 read there is the sea bed named 1.25 m
// too high.
TEST(SectionLevels, TheSeaBedOfPier11IsNamedOnItsLineAndNothingElseIs) {
  for (bool perpendicular : {true, false}) {
    SCOPED_TRACE(perpendicular ? "across" : "along");
    Painted fit(Population(11), perpendicular, 0);
    const InputData& data = *fit.p.Input().data;
    ASSERT_DOUBLE_EQ(data.pier.DesignDepthFront, -13.0);
    ASSERT_DOUBLE_EQ(SectionPile(data, fit.g, 1)->soil.LayerTopElevation[1], -13.0);
    ViewWindow zoomed = fit.w;
    ASSERT_EQ(ZoomViewIn(zoomed, kBands[0][0], kBands[0][1], kBands[0][2], kBands[0][3]), ZoomOutcome::Zoomed);
    for (const ViewWindow* w : {&fit.w, &zoomed}) {
      Picture painted;
      PaintSectionView(painted.canvas, {fit.p.Input(), &fit.g, w, 12}, 0);
      const double bed = PictureY(*w, -13.0) * kPx;
      int named = 0;
      for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Text)) {
        const QRectF ink = InkOf(r);
        const bool onTheBed = ink.bottom() <= bed && ink.bottom() >= bed - 5 * kPx;
        if (r.text == "-13.000") {
          EXPECT_TRUE(ink.bottom() <= bed && ink.bottom() >= bed - 4 * kPx) << r.ToString();
          ++named;
        } else {
          EXPECT_FALSE(onTheBed) << r.ToString() << " stands on the sea bed";
        }
      }
      EXPECT_EQ(named, 1);
    }
  }
}

// Population pier 7 across row 1, zoomed once (the band from (100, 80) to
// (300, 250)): its raked piles change section 15 m down the axis from the
// head at +3.250 (mid-depth of the deck, +4.000 to +2.500), pile 5 (-10
// degrees) at 3.250 - 15 cos 10 = -11.522, pile 6 (-20 degrees) at
// 3.250 - 15 cos 20 = -10.845. A leader that ends in a dot, crossing piles
// on its way, may cross no other level's mark on the way to its own, nor
// pass a dot's width from another pile's tip: -11.522 tied to pile 5's
// mark through pile 6's mark would be read as naming pile 6's change of
// section. Where it finds no other place it is left out under the note.
TEST(SectionLevels, ALeaderWithADotPassesNoOtherLevelsMarkOrTip) {
  Painted fit(Population(7), true, 0);
  const SectionGeometry& g = fit.g;
  const PointList& pts = g.SectionPoints;
  const InputData& data = *fit.p.Input().data;
  ASSERT_DOUBLE_EQ(data.pier.TopElevation, 4.0);
  ViewWindow w = fit.w;
  ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
  Picture painted;
  PaintSectionView(painted.canvas, {fit.p.Input(), &g, &w, 12}, 0);
  // Marks as drawn, with the level of each (m), by hand for piles 5 and 6.
  struct Mark {
    QPointF a, b;
    double level;
  };
  std::vector<Mark> marks;
  for (int s = 0; s < g.SectionLines.Count; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (g.SectionLines.Kind[i] != 3) continue;
    const int from = g.SectionLines.From[i], to = g.SectionLines.To[i];
    marks.push_back({QPointF(PictureX(w, pts.XAt(from)), PictureY(w, pts.YAt(from))) * kPx,
                     QPointF(PictureX(w, pts.XAt(to)), PictureY(w, pts.YAt(to))) * kPx, pts.YAt(from - 1)});
  }
  ASSERT_EQ(marks.size(), 10u);
  EXPECT_NEAR(marks[4].level, 3.25 - 15.0 * std::cos(10.0 * M_PI / 180.0), 1e-9);
  EXPECT_NEAR(marks[5].level, 3.25 - 15.0 * std::cos(20.0 * M_PI / 180.0), 1e-9);
  std::vector<QPointF> tips;
  for (int tip : g.PileTipPoint) tips.emplace_back(PictureX(w, pts.XAt(tip)) * kPx, PictureY(w, pts.YAt(tip)) * kPx);
  std::vector<QPointF> dots;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Ellipse))
    if (r.fill.isValid()) dots.push_back(r.a);
  const std::vector<DrawRecord>& records = painted.canvas.Records();
  const auto firstText = std::find_if(records.begin(), records.end(),
                                      [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Text; });
  int withDot = 0;
  for (auto r = firstText; r != records.end(); ++r) {
    if (r->kind != DrawRecord::Kind::Line) continue;
    const auto dot = std::find_if(dots.begin(), dots.end(), [&](QPointF d) {
      return std::hypot(d.x() - r->a.x(), d.y() - r->a.y()) < 0.5 * kPx || std::hypot(d.x() - r->b.x(), d.y() - r->b.y()) < 0.5 * kPx;
    });
    if (dot == dots.end()) continue;
    ++withDot;
    const QPointF at = *dot;
    const QPointF end = std::hypot(at.x() - r->a.x(), at.y() - r->a.y()) < 0.5 * kPx ? r->b : r->a;
    // The leader's own mark meets it at its dot.
    auto away = [&](QPointF p) { return std::hypot(p.x() - at.x(), p.y() - at.y()) > 8.0 * kPx; };
    auto fromLeader = [&](QPointF t) {
      const double dx = end.x() - at.x(), dy = end.y() - at.y();
      const double u = std::clamp(((t.x() - at.x()) * dx + (t.y() - at.y()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      return std::hypot(at.x() + u * dx - t.x(), at.y() + u * dy - t.y());
    };
    for (const Mark& m : marks) {
      const QPointF mid = (m.a + m.b) / 2.0;
      if (!away(mid)) continue;
      EXPECT_FALSE(SegmentsCross(at, end, m.a, m.b))
          << r->ToString() << " crosses the mark of the change of section at " << m.level;
      EXPECT_GT(std::min(fromLeader(m.a), fromLeader(m.b)), 1.5 * kPx)
          << r->ToString() << " touches the mark of the change of section at " << m.level;
    }
    for (QPointF t : tips) {
      if (!away(t)) continue;
      EXPECT_GT(fromLeader(t), 2.0 * kPx) << r->ToString() << " passes a tip at (" << t.x() / kPx << ", " << t.y() / kPx << ")";
    }
  }
  // With no such place -11.522 is left out, and the note says so.
  const bool named = !painted.canvas.TextsEqual("-11.522").empty();
  const bool note = !painted.canvas.TextsEqual(QString::fromUtf8(kLeftOutNote)).empty();
  EXPECT_TRUE(named || note) << withDot << " leaders with a dot";
  Figshot({fit.p.Input(), &g, &w, 12}, "page6_pier7_across_zoomed_once");
}

// Population pier 66 along row 1, zoomed once (the band from (100, 80) to
// (300, 250)): vertical piles whose head lies at mid-depth of the deck,
// (4.000 + 2.500) / 2 = +3.250, change section 15 m down, at -11.750. The
// marks lie between the boundaries at -8.000 and -13.500, 36 pixels apart,
// and the piles stand 42 pixels apart inside their outlines: the 7
// characters of the level and the 2 pixels kept clear of each outline do
// not fit. It is named through the piles on a leader ending in a dot on one
// of its marks, never standing just under a tip (there it would read as
// the tip's level), and the leader crosses the piles rather than running
// inside one.
TEST(SectionLevels, AChangeOfSectionBoxedByPilesAndBoundariesIsNamedOnADottedLeader) {
  Painted fit(Population(66), false, 0);
  const SectionGeometry& g = fit.g;
  const PointList& pts = g.SectionPoints;
  const InputData& data = *fit.p.Input().data;
  ASSERT_DOUBLE_EQ(data.pier.TopElevation, 4.0);
  ASSERT_DOUBLE_EQ(data.pier.BottomElevation, 2.5);
  const PileDimensionGroup& dims = SectionPile(data, g, 1)->dimensions;
  ASSERT_DOUBLE_EQ(dims.InclinationAngle, 0.0);
  ASSERT_DOUBLE_EQ(dims.SectionChangePosition, 15.0);
  ASSERT_EQ(data.pileOptions.HeadPosition, 0);
  const double joint = (4.0 + 2.5) / 2.0 - 15.0;
  ASSERT_DOUBLE_EQ(joint, -11.75);
  ViewWindow w = fit.w;
  ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
  Picture painted;
  PaintSectionView(painted.canvas, {fit.p.Input(), &g, &w, 12}, 0);
  const double y = PictureY(w, joint) * kPx;
  // The marks of the changes of section, all at -11.750.
  std::vector<std::pair<QPointF, QPointF>> marks;
  for (int s = 0; s < g.SectionLines.Count; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (g.SectionLines.Kind[i] != 3) continue;
    const int from = g.SectionLines.From[i], to = g.SectionLines.To[i];
    EXPECT_DOUBLE_EQ(pts.YAt(from - 1), joint);
    marks.emplace_back(QPointF(PictureX(w, pts.XAt(from)), PictureY(w, pts.YAt(from))) * kPx,
                       QPointF(PictureX(w, pts.XAt(to)), PictureY(w, pts.YAt(to))) * kPx);
  }
  ASSERT_FALSE(marks.empty());
  std::vector<QPointF> tips;
  std::vector<std::pair<QPointF, QPointF>> axes;
  for (int tip : g.PileTipPoint) {
    tips.emplace_back(PictureX(w, pts.XAt(tip)) * kPx, PictureY(w, pts.YAt(tip)) * kPx);
    axes.emplace_back(QPointF(PictureX(w, pts.XAt(tip - 1)), PictureY(w, pts.YAt(tip - 1))) * kPx, tips.back());
  }
  const auto texts = painted.canvas.TextsEqual("-11.750");
  ASSERT_EQ(texts.size(), 1u) << "the change of section is named once";
  const QRectF ink = InkOf(texts[0]);
  // Not beside a mark: there is no room between the piles.
  EXPECT_FALSE(ink.top() <= y && ink.bottom() >= y);
  // No tip within 8 pixels over the text's top under its width.
  for (QPointF t : tips)
    EXPECT_FALSE(t.x() >= ink.left() && t.x() <= ink.right() && t.y() <= ink.top() && t.y() >= ink.top() - 8 * kPx)
        << "stands under the tip at (" << t.x() / kPx << ", " << t.y() / kPx << ")";
  // Its leader: from a dot on a mark to the text's edge.
  std::vector<QPointF> dots;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Ellipse))
    if (r.fill.isValid()) dots.push_back(r.a);
  auto onAMark = [&](QPointF p) {
    return std::any_of(marks.begin(), marks.end(), [&](const auto& m) {
      return std::fabs(p.y() - y) <= 1.0 * kPx && p.x() >= std::min(m.first.x(), m.second.x()) - kPx &&
             p.x() <= std::max(m.first.x(), m.second.x()) + kPx;
    });
  };
  auto onTheText = [&](QPointF p) { return ink.adjusted(-2 * kPx, -2 * kPx, 2 * kPx, 2 * kPx).contains(p); };
  int leaders = 0;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Line)) {
    for (const auto& ends : {std::pair(r.a, r.b), std::pair(r.b, r.a)}) {
      const QPointF at = ends.first, end = ends.second;
      if (!onAMark(at) || !onTheText(end)) continue;
      ++leaders;
      EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](QPointF d) {
        return std::hypot(d.x() - at.x(), d.y() - at.y()) < 0.5 * kPx;
      })) << r.ToString() << " ends in no dot on the mark";
      // Its middle lies inside no pile's outline (3 pixels either side of
      // the axis at this zoom, as drawn).
      const QPointF middle = (at + end) / 2.0;
      for (const auto& [top, tip] : axes) {
        const double dx = tip.x() - top.x(), dy = tip.y() - top.y();
        const double u = std::clamp(((middle.x() - top.x()) * dx + (middle.y() - top.y()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        EXPECT_GT(std::hypot(top.x() + u * dx - middle.x(), top.y() + u * dy - middle.y()), 2.0 * kPx)
            << r.ToString() << " runs along a pile";
      }
    }
  }
  EXPECT_EQ(leaders, 1);
  Figshot({fit.p.Input(), &g, &w, 12}, "page6_pier66_along_zoomed_once");
}

// Population pier 251 across row 1, zoomed once (the band from (100, 80) to
// (300, 250)): the marks of the changes of section at (4.000 + 2.500) / 2
// - 15 = -11.750 lie 5 pixels under the boundary at -11.000, and the piles
// stand 43 to 52 pixels apart, their outlines 6 pixels wide: a text of the
// level with 2 pixels clear of each outline fits only in the middle of the
// wider gaps. Tied through a pile to a dot on its mark, it stands there,
// as far from the outline on its left as from the one on its right.
TEST(SectionLevels, AChangeOfSectionTiedThroughPilesStandsInTheMiddleOfAGap) {
  Painted fit(Population(251), true, 0);
  const SectionGeometry& g = fit.g;
  const PointList& pts = g.SectionPoints;
  const InputData& data = *fit.p.Input().data;
  ASSERT_DOUBLE_EQ(data.pier.TopElevation, 4.0);
  ASSERT_DOUBLE_EQ(data.pier.BottomElevation, 2.5);
  const PileDimensionGroup& dims = SectionPile(data, g, 1)->dimensions;
  ASSERT_DOUBLE_EQ(dims.InclinationAngle, 0.0);
  ASSERT_DOUBLE_EQ(dims.SectionChangePosition, 15.0);
  ViewWindow w = fit.w;
  ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
  Picture painted;
  PaintSectionView(painted.canvas, {fit.p.Input(), &g, &w, 12}, 0);
  const auto texts = painted.canvas.TextsEqual("-11.750");
  ASSERT_EQ(texts.size(), 1u);
  const QRectF ink = InkOf(texts[0]);
  const double middle = ink.center().y() / kPx;
  // The outlines of the piles either side of the text at its middle: the
  // nearest upright lines left and right of it.
  double left = -1e9, right = 1e9;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Line)) {
    if (r.a.x() != r.b.x() || std::min(r.a.y(), r.b.y()) > ink.top() || std::max(r.a.y(), r.b.y()) < ink.bottom())
      continue;
    if (r.a.x() <= ink.left()) left = std::max(left, r.a.x());
    if (r.a.x() >= ink.right()) right = std::min(right, r.a.x());
  }
  ASSERT_GT(left, -1e9);
  ASSERT_LT(right, 1e9);
  // Two piles' outlines: between them, the piles' axes at their middles.
  int axesBetween = 0;
  for (int tip : g.PileTipPoint) {
    const double x = PictureX(w, pts.XAt(tip)) * kPx;
    if (x > left && x < right) ++axesBetween;
  }
  EXPECT_EQ(axesBetween, 0) << "no pile between the text and the outlines either side of it";
  EXPECT_GE(ink.left() - left, 2.0 * kPx);
  EXPECT_GE(right - ink.right(), 2.0 * kPx);
  EXPECT_LE(std::fabs((ink.left() - left) - (right - ink.right())), 1.0 * kPx) << "at " << middle;
  // Its leader ends in a dot on the level of the marks.
  const double y = PictureY(w, (4.0 + 2.5) / 2.0 - 15.0) * kPx;
  bool dotOnTheLevel = false;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Ellipse))
    dotOnTheLevel = dotOnTheLevel || (r.fill.isValid() && std::fabs(r.a.y() - y) < 0.5 * kPx);
  EXPECT_TRUE(dotOnTheLevel);
  Figshot({fit.p.Input(), &g, &w, 12}, "page6_pier251_across_zoomed_once");
}

// Zoomed once (the band from (100, 80) to (300, 250)), population pier 436
// across row 1: raked piles cross in pairs, their changes of section
// (-11.239 to -11.750) between the sea bed at -8.000 and the top of a
// layer at -14.500 that runs across the whole picture; pier 406 along row
// 1: vertical piles change section at -11.239 to -11.750, a few pixels
// over boundaries at -13.500 and -14.500. Levels tied to a dot on their
// marks, through the piles or beside them, stand in the open, but none
// with its foot on, or within 5 pixels over, a boundary or the sea bed, nor
// a pixel under one: there it reads as that line's level (a layer's top is
// printed just so, over its line), whatever its leader says.
TEST(SectionLevels, ALevelTiedToADotStandsOnNoOtherLevelsLine) {
  struct Case {
    int pier;
    bool perpendicular;
  };
  for (const Case c : {Case{436, true}, Case{406, false}}) {
    SCOPED_TRACE("pier " + std::to_string(c.pier));
    Painted fit(Population(c.pier), c.perpendicular, 0);
    const SectionGeometry& g = fit.g;
    const InputData& data = *fit.p.Input().data;
    const PileSoilGroup& soil = SectionPile(data, g, 1)->soil;
    bool layerAt14_5 = false;
    for (int k = 2; k <= soil.SoilLayerCount; ++k)
      layerAt14_5 = layerAt14_5 || soil.LayerTopElevation[static_cast<std::size_t>(k)] == -14.5;
    ASSERT_TRUE(layerAt14_5);
    ViewWindow w = fit.w;
    ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
    Picture painted;
    PaintSectionView(painted.canvas, {fit.p.Input(), &g, &w, 12}, 0);
    // The lines of levels: the soil's boundaries as drawn (light red), and
    // the sea bed worked from the input: across, the front depth out to the
    // slope's start, the slope, the mean of the two depths beyond its end;
    // along, level with the first layer's top.
    std::vector<std::pair<QPointF, QPointF>> levelLines;
    for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Line))
      if (r.color == QColor(255, 0, 0)) levelLines.emplace_back(r.a / kPx, r.b / kPx);
    ASSERT_FALSE(levelLines.empty());
    if (c.perpendicular) {
      const double front = PictureY(w, data.pier.DesignDepthFront);
      const double mean = PictureY(w, (data.pier.DesignDepthFront + data.pier.DesignDepthBack) / 2.0);
      const QPointF bed[] = {{8.0, front},
                             {double(PictureX(w, data.pier.SlopePosition[0])), front},
                             {double(PictureX(w, data.pier.SlopePosition[1])), mean},
                             {473.0 - 8.0, mean}};
      for (int s = 0; s < 3; ++s) levelLines.emplace_back(bed[s], bed[s + 1]);
    } else {
      const double bed = PictureY(w, soil.LayerTopElevation[1]);
      levelLines.emplace_back(QPointF(8.0, bed), QPointF(473.0 - 8.0, bed));
    }
    std::vector<QPointF> dots;
    for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Ellipse))
      if (r.fill.isValid()) dots.push_back(r.a / kPx);
    int tied = 0;
    for (const DrawRecord& text : painted.canvas.Of(DrawRecord::Kind::Text)) {
      if (text.color != kWhite) continue;
      bool number = false;
      const double value = text.text.trimmed().toDouble(&number);
      if (!number) continue;
      const QRectF ink(InkOf(text).topLeft() / kPx, InkOf(text).size() / kPx);
      // Tied: a leader from a dot to the text's edge.
      bool fromADot = false;
      for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Line))
        for (const auto& ends : {std::pair(r.a / kPx, r.b / kPx), std::pair(r.b / kPx, r.a / kPx)}) {
          const QPointF at = ends.first, end = ends.second;
          fromADot = fromADot || (ink.adjusted(-2, -2, 2, 2).contains(end) &&
                                  std::any_of(dots.begin(), dots.end(), [&](QPointF d) {
                                    return std::hypot(d.x() - at.x(), d.y() - at.y()) < 0.5;
                                  }));
        }
      if (!fromADot) continue;
      ++tied;
      const double own = PictureY(w, value);
      for (const auto& line : levelLines) {
        const QPointF a = line.first, b = line.second;
        const double lo = std::max(ink.left(), std::min(a.x(), b.x()));
        const double hi = std::min(ink.right(), std::max(a.x(), b.x()));
        if (lo > hi || a.x() == b.x()) continue;
        auto yAt = [&](double x) { return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()); };
        const double y1 = yAt(lo), y2 = yAt(hi);
        if (std::fabs(y1 - own) < 0.5 && std::fabs(y2 - own) < 0.5) continue;
        EXPECT_FALSE(std::max(y1, y2) >= ink.top() - 1.0 && std::min(y1, y2) <= ink.bottom() + 5.0)
            << text.ToString() << " stands on the line from (" << a.x() << ", " << a.y() << ") to (" << b.x()
            << ", " << b.y() << ")";
      }
    }
    EXPECT_GE(tied, 1) << "a level tied to a dot";
    Figshot({fit.p.Input(), &g, &w, 12}, ("page6_pier" + std::to_string(c.pier) + "_zoomed_once").c_str());
  }
}

// Population pier 7 across row 1, zoomed once (the band from (100, 80) to
// (300, 250)) and panned to the left end: raked piles cross in pairs under
// the sea bed at -7.000. A leader from a dot on a change of section's mark
// through the piles runs across them, never nearly along one of them
// (within 20 degrees) and within a text's height (12 pixels) of its axis
// for half its length or more: beside the pile it reads as the pile's
// edge, and its text as a level up the pile, not as the dot's.
TEST(SectionLevels, ADottedLeaderRunsAlongNoPile) {
  Painted fit(Population(7), true, 0);
  const SectionGeometry& g = fit.g;
  const PointList& pts = g.SectionPoints;
  ViewWindow w = fit.w;
  ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
  const double shift = fit.w.Xmin - w.Xmin;
  w.Xmin += shift;
  w.Xmax += shift;
  Picture painted;
  PaintSectionView(painted.canvas, {fit.p.Input(), &g, &w, 12}, 0);
  std::vector<std::pair<QPointF, QPointF>> axes;
  for (int tip : g.PileTipPoint)
    axes.emplace_back(QPointF(PictureX(w, pts.XAt(tip - 1)), PictureY(w, pts.YAt(tip - 1))),
                      QPointF(PictureX(w, pts.XAt(tip)), PictureY(w, pts.YAt(tip))));
  std::vector<QPointF> dots;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Ellipse))
    if (r.fill.isValid()) dots.push_back(r.a / kPx);
  ASSERT_FALSE(dots.empty());
  int leaders = 0;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Line)) {
    for (const auto& ends : {std::pair(r.a / kPx, r.b / kPx), std::pair(r.b / kPx, r.a / kPx)}) {
      const QPointF at = ends.first, end = ends.second;
      if (std::none_of(dots.begin(), dots.end(),
                       [&](QPointF d) { return std::hypot(d.x() - at.x(), d.y() - at.y()) < 0.5; }))
        continue;
      const double length = std::hypot(end.x() - at.x(), end.y() - at.y());
      if (length < 12.0) continue;  // the mark's end to the dot
      ++leaders;
      for (const auto& [top, tip] : axes) {
        const double dx = tip.x() - top.x(), dy = tip.y() - top.y();
        const double cosine =
            std::fabs(dx * (end.x() - at.x()) + dy * (end.y() - at.y())) / (std::hypot(dx, dy) * length);
        if (cosine < std::cos(20.0 * M_PI / 180.0)) continue;
        int beside = 0;
        for (int k = 1; k <= 20; ++k) {
          const QPointF q = at + (end - at) * (k / 20.0);
          const double u =
              std::clamp(((q.x() - top.x()) * dx + (q.y() - top.y()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
          if (std::hypot(top.x() + u * dx - q.x(), top.y() + u * dy - q.y()) < 12.0) ++beside;
        }
        EXPECT_LT(beside, 10) << r.ToString() << " runs along the pile from (" << top.x() << ", " << top.y()
                              << ") to (" << tip.x() << ", " << tip.y() << ")";
      }
    }
  }
  EXPECT_GE(leaders, 1);
  Figshot({fit.p.Input(), &g, &w, 12}, "page6_pier7_across_zoomed_once_panned_left");
}

// Population pier 423 along row 1, zoomed once (the band from (100, 80) to
// (300, 250)): the top of the last layer, -30.500, is continued from the
// outer piles to both edges of the picture and runs across its foot, under
// the note's place at the bottom left and at the bottom right alike. The
// note yields to the top left, 3 pixels in and 2 down, over the deck where
// no level runs; the level is named over its line.
TEST(SectionLevels, TheNoteYieldsToTheTopWhereALevelRunsUnderBothBottomCorners) {
  Painted fit(Population(423), false, 0);
  const InputData& data = *fit.p.Input().data;
  const PileSoilGroup& soil = SectionPile(data, fit.g, 1)->soil;
  ASSERT_GE(soil.SoilLayerCount, 2);
  const double last = soil.LayerTopElevation[static_cast<std::size_t>(soil.SoilLayerCount)];
  ASSERT_DOUBLE_EQ(last, -30.5);
  ViewWindow w = fit.w;
  ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
  Picture painted;
  PaintSectionView(painted.canvas, {fit.p.Input(), &fit.g, &w, 12}, 0);
  const auto notes = painted.canvas.TextsEqual(QString::fromUtf8(kLeftOutNote));
  ASSERT_EQ(notes.size(), 1u);
  const QRectF note = InkOf(notes[0]);
  // The line at the foot: within the note's height over the picture's
  // bottom edge, 2 pixels clear of it, where the note stood.
  const double y = PictureY(w, last);
  EXPECT_GE(y, 385.0 - 2.0 - note.height() / kPx);
  EXPECT_LE(y, 385.0 - 2.0);
  // Its boundary runs on to both edges of the picture, under both bottom
  // corners.
  bool left = false, right = false;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Line)) {
    if (std::fabs(r.a.y() - y * kPx) >= 0.5 * kPx || std::fabs(r.b.y() - y * kPx) >= 0.5 * kPx) continue;
    left = left || std::min(r.a.x(), r.b.x()) <= 0.0;
    right = right || std::max(r.a.x(), r.b.x()) >= 473.0 * kPx;
  }
  EXPECT_TRUE(left && right);
  EXPECT_DOUBLE_EQ(notes[0].a.x(), 3.0 * kPx);
  EXPECT_DOUBLE_EQ(notes[0].a.y(), 2.0 * kPx);
  // Named over its line, on it or tied to it.
  const auto texts = painted.canvas.TextsEqual("-30.500");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_LE(InkOf(texts[0]).bottom(), y * kPx);
  Figshot({fit.p.Input(), &fit.g, &w, 12}, "page6_pier423_along_zoomed_once");
}

// The generated 20 x 20 across row 1, zoomed once (the band from (100, 80)
// to (300, 250)): the tips at -31.750 and the deepest layer's top at
// -32.800 lie at the picture's foot, rows 368 and 375 of 385
// (floor((Ymax - y) * Scale)), with the soil's boundaries a few pixels
// apart over them and the piles closer than a level's text is wide. Each is
// named over the deck, tied by a leader to its own point, which a dot marks:
// for -31.750 a pile's tip, for -32.800 a point of its boundary; the leader
// passes no other pile's axis, and of two texts one over the other the
// higher names the higher level. A tip's leader from over the deck could
// only run down its own pile's axis, where it reads as the pile and ties
// the text to nothing: there -31.750 is left out under the note, named one
// zoom step further in, and no leader of the picture runs along any pile's
// axis.
TEST(SectionLevels, LevelsAtTheFootOfACrowdedZoomStandOverTheDeckTiedToTheirPoints) {
  Painted fit(GeneratedProject(tools::LargePier(20, 1)), true, 0);
  const SectionGeometry& g = fit.g;
  const PointList& pts = g.SectionPoints;
  ViewWindow w = fit.w;
  ASSERT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
  const int n = static_cast<int>(g.PileTipPoint.size());
  ASSERT_EQ(n, 20);
  ASSERT_DOUBLE_EQ(pts.YAt(g.PileTipPoint[0]), -31.75);
  const PileRecord* first = SectionPile(*fit.p.Input().data, g, 1);
  ASSERT_NE(first, nullptr);
  const int layers = first->soil.SoilLayerCount;
  ASSERT_DOUBLE_EQ(first->soil.LayerTopElevation[static_cast<std::size_t>(layers)], -32.8);
  const int tipRow = static_cast<int>(std::floor((w.Ymax + 31.75) * w.Scale));
  const int layerRow = static_cast<int>(std::floor((w.Ymax + 32.8) * w.Scale));
  ASSERT_EQ(tipRow, 368);
  ASSERT_EQ(layerRow, 375);
  const double deckRow = std::floor((w.Ymax - fit.p.Input().data->pier.TopElevation) * w.Scale) * kPx;
  Picture painted;
  PaintSectionView(painted.canvas, {fit.p.Input(), &g, &w, 12}, 0);

  std::vector<std::pair<QPointF, QPointF>> axes;
  std::vector<QPointF> tips;
  for (int tip : g.PileTipPoint) {
    const QPointF head(std::floor((pts.XAt(tip - 1) - w.Xmin) * w.Scale), std::floor((w.Ymax - pts.YAt(tip - 1)) * w.Scale));
    const QPointF foot(std::floor((pts.XAt(tip) - w.Xmin) * w.Scale), std::floor((w.Ymax - pts.YAt(tip)) * w.Scale));
    axes.emplace_back(head * kPx, foot * kPx);
    tips.push_back(foot * kPx);
  }
  std::vector<QPointF> dots;
  for (const DrawRecord& r : painted.canvas.Of(DrawRecord::Kind::Ellipse))
    if (r.fill.isValid()) dots.push_back(r.a);
  auto near = [](QPointF p, QPointF q, double d) { return std::hypot(p.x() - q.x(), p.y() - q.y()) <= d; };
  struct Named {
    QRectF ink;
    double level;
  };
  std::vector<Named> named;
  for (const auto& [text, level, row] : {std::tuple("-31.750", -31.75, tipRow), std::tuple("-32.800", -32.8, layerRow)}) {
    SCOPED_TRACE(text);
    const std::vector<DrawRecord> found = painted.canvas.TextsEqual(QString::fromUtf8(text));
    if (level == -31.75 && found.empty()) continue;
    ASSERT_EQ(found.size(), 1u);
    const QRectF ink = InkOf(found[0]);
    // Over the deck's top, clear of it.
    EXPECT_LE(ink.bottom(), deckRow - kPx) << found[0].ToString();
    named.push_back({ink, level});
    const QRectF grown = ink.adjusted(-kPx, -kPx, kPx, kPx);
    int tied = 0;
    for (const DrawRecord& l : painted.canvas.Of(DrawRecord::Kind::Line)) {
      if (l.color != kWhite || l.style != 0) continue;
      for (const auto& ends : {std::pair(l.a, l.b), std::pair(l.b, l.a)}) {
        const QPointF onText = ends.first, at = ends.second;
        if (!grown.contains(onText) || std::fabs(at.y() - row * kPx) > 0.5 * kPx) continue;
        // Its point is marked by a dot; a tip's is the tip itself.
        if (std::none_of(dots.begin(), dots.end(), [&](QPointF d) { return near(d, at, 0.5 * kPx); })) continue;
        if (level == -31.75) {
          EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [&](QPointF t) { return near(t, at, 5 * kPx); }))
              << l.ToString() << " ends at no tip";
        }
        for (const auto& [head, foot] : axes) {
          if (near(foot, at, 5 * kPx)) continue;  // its own pile
          EXPECT_FALSE(SegmentsCross(at, onText, head, foot)) << l.ToString() << " crosses the pile at x "
                                                               << foot.x() / kPx;
        }
        ++tied;
      }
    }
    EXPECT_EQ(tied, 1);
  }
  ASSERT_FALSE(named.empty());
  EXPECT_EQ(named.back().level, -32.8);
  if (named.size() == 2u &&
      std::min(named[0].ink.right(), named[1].ink.right()) - std::max(named[0].ink.left(), named[1].ink.left()) > kPx) {
    EXPECT_LT(named[0].ink.center().y(), named[1].ink.center().y()) << "-31.750 under -32.800";
  }
  // Every leader (a white solid line ending in a dot) is seen apart from
  // the piles: no more of it than a dot's zone lies within two pixels of a
  // pile's axis.
  for (const DrawRecord& l : painted.canvas.Of(DrawRecord::Kind::Line)) {
    if (l.color != kWhite || l.style != 0) continue;
    const bool leader = std::any_of(dots.begin(), dots.end(), [&](QPointF d) {
      return near(d, l.a, 0.5 * kPx) || near(d, l.b, 0.5 * kPx);
    });
    if (!leader) continue;
    const double length = std::hypot(l.b.x() - l.a.x(), l.b.y() - l.a.y());
    for (const auto& [head, foot] : axes) {
      double along = 0.0;
      for (double s = 0.0; s <= length; s += kPx) {
        const QPointF on = l.a + (l.b - l.a) * (length > 0.0 ? s / length : 0.0);
        if (PointToSegmentDistance(on, head, foot) <= 2 * kPx) along += kPx;
      }
      EXPECT_LE(along, 8 * kPx) << l.ToString() << " runs down the pile at x " << foot.x() / kPx;
    }
  }
  EXPECT_FALSE(painted.canvas.TextsEqual(QString::fromUtf8(kLeftOutNote)).empty());
  Figshot({fit.p.Input(), &g, &w, 12}, "page6_generated20_across_zoomed_once");
}

INSTANTIATE_TEST_SUITE_P(
    PiersAndZooms, SectionLevels,
    ::testing::Values(
        ZoomedPier{"TemplateAcross", [] { return LoadProject("support/NEWFILE.QDM"); }, true},
        ZoomedPier{"TemplateAlong", [] { return LoadProject("support/NEWFILE.QDM"); }, false},
        ZoomedPier{"RakedPilesAcross", [] { return LoadProject("examples/inclined_piles_crane.qdm"); }, true},
        ZoomedPier{"RakedPilesAlong", [] { return LoadProject("examples/inclined_piles_crane.qdm"); }, false},
        ZoomedPier{"TwoVehiclesAcross", [] { return LoadProject("examples/two_vehicles_influence.qdm"); }, true},
        ZoomedPier{"ParallelAlong", [] { return LoadProject("examples/allowable_stress_parallel.qdm"); }, false},
        ZoomedPier{"LayeredSoilAcross",
                   [] {
                     auto p = LoadProject("support/NEWFILE.QDM");
                     LayeredSoil(p);
                     return p;
                   },
                   true},
        ZoomedPier{"Pier11Across", [] { return Population(11); }, true},
        ZoomedPier{"Pier11Along", [] { return Population(11); }, false},
        ZoomedPier{"Pier3Along", [] { return Population(3); }, false},
        ZoomedPier{"Pier5Across", [] { return Population(5); }, true},
        ZoomedPier{"Pier7Across", [] { return Population(7); }, true, false},
        ZoomedPier{"Pier26Across", [] { return Population(26); }, true},
        ZoomedPier{"Pier37Along", [] { return Population(37); }, false, false},
        ZoomedPier{"Generated10Across", [] { return GeneratedProject(tools::LargePier(10, 1)); }, true},
        ZoomedPier{"Generated10Along", [] { return GeneratedProject(tools::LargePier(10, 1)); }, false},
        ZoomedPier{"Generated20Across", [] { return GeneratedProject(tools::LargePier(20, 1)); }, true, false},
        ZoomedPier{"SharedLargestAcross", SharedLargestPierProject, true, false},
        ZoomedPier{"SharedLargestAlong", SharedLargestPierProject, false, false}),
    [](const ::testing::TestParamInfo<ZoomedPier>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::kelvane::ui

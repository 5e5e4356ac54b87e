#include "kelvane/ui/views/section_text_layout.h"

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace section_text {

SectionTextLayout::SectionTextLayout(Canvas& canvas, const SectionPaint& paint, const SectionLinesDrawn& drawn)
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
  levelColumns_.resize(columns_.size());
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
  FindLevelLines();
  // A level whose mark the note would hide at the picture's foot (a change
  // of section zoomed to the bottom left) could be named nowhere near its
  // point: the note yields to the bottom right where no level runs there.
  // Where a level runs under both bottom corners (a zoom on the piles'
  // feet), it yields to a top corner with none there, the left first.
  if (UnderTheNote(noteArea_)) {
    const double rightX = w_.PicWidth - kInsideAcross - 1.0 - canvas.TextWidth(note);
    // Nor may a level stand so near that place that its text beside its
    // point would want it: on the side towards the picture, and a text's
    // height under the place (a text stands over its line).
    const double reach = canvas.TextWidth(QStringLiteral("-00.000")) + offset_;
    const double top = 2.0;
    struct Corner {
      QPointF at;
      double left, up, right, down;
    };
    const Corner corners[] = {{QPointF(rightX, noteAt_.y()), -reach, -height_, 0.0, 0.0},
                              {QPointF(noteAt_.x(), top), 0.0, 0.0, reach, height_},
                              {QPointF(rightX, top), -reach, 0.0, 0.0, height_}};
    for (const Corner& c : corners) {
      const QRectF area = noteArea_.translated(c.at - noteAt_);
      if (rightX <= noteArea_.right() || UnderTheNote(area.adjusted(c.left, c.up, c.right, c.down))) continue;
      noteAt_ = c.at;
      noteArea_ = area;
      break;
    }
  }
  for (const auto& [a, b] : drawn.deck) deckBounds_ |= QRectF(a, b).normalized().adjusted(-1.0, -1.0, 1.0, 1.0);
}

// A level line in view, or the point of one, runs through `area`.
bool SectionTextLayout::UnderTheNote(const QRectF& area) const {
  return std::any_of(levelLines_.begin(), levelLines_.end(), [&](const LevelLine& l) {
    if (l.a == l.b) return area.contains(l.a);
    return Through(l.a, l.b, area);
  });
}

int SectionTextLayout::Print() {
  canvas_.SetDrawStyle(kSolid);
  // Every level stands on its line and every soil value in its layer:
  // moved clear of another text only along it.
  canvas_.KeepTextsOnTheirLine(true);
  TagLevels();
  Label deck = DeckTop();
  Name(deck);
  for (Label& l : Levels(true)) Name(l);
  // A level in view with no room beside its piles, or none of them in
  // view, on its line wherever it runs: the deck top and the sea bed
  // before the others.
  for (Label& l : Unnamed(true)) {
    FarPlaces(l);
    Name(l);
  }
  for (Label& l : Tips()) Name(l);
  for (Label& l : Joints()) Name(l);
  for (Label& l : Levels(false)) Name(l);
  for (Label& l : Unnamed(false)) {
    FarPlaces(l);
    Name(l);
  }
  NameInColumn();
  // The soil values last: a value that finds no room between two piles
  // is the one to give way, not a level.
  for (Label& l : SoilValues()) {
    Name(l);
    QRectF area;
    for (const Place& p : l.places) area |= QRectF(p.at, QSizeF(l.width, height_));
    for (QPointF anchor : l.anchors) {
      canvas_.TagValue(l.text, anchor.x(), anchor.y(), area);
      FigureTag tag;
      tag.kind = FigureTag::Kind::Value;
      tag.text = l.text.trimmed().toStdString();
      tag.a = {anchor.x(), anchor.y()};
      tag.area = {area.left(), area.top(), area.right(), area.bottom()};
      valueTags_.push_back(std::move(tag));
    }
  }
  canvas_.TagNote(QString::fromUtf8(kLeftOutNote));
  canvas_.KeepTextsOnTheirLine(false);
  leftOut_ = LeftOut();
  if (leftOut_ > 0) {
    canvas_.SetForeColor(kYellow);
    canvas_.PrintNote(noteAt_.x(), noteAt_.y(), QString::fromUtf8(kLeftOutNote), kBlack);
  }
  canvas_.SetForeColor(kWhite);
  return leftOut_;
}

SectionTextLayout::SoilLabel SectionTextLayout::LabelOf(const PileRecord* pile, int k) const {
  SoilLabel label;
  const PileSoilGroup& soil = pile->soil;
  const auto kk = static_cast<std::size_t>(k);
  label.y = py(soil.LayerTopElevation[kk]);
  label.level = QText(ElevationText(soil.LayerTopElevation[kk]));
  label.bottom = k < LayerCount(soil) ? py(soil.LayerTopElevation[kk + 1]) : label.y;
  label.soil = QText(SoilText(soil, k, paint_.input.pileDataMode));
  return label;
}

// The heights the figure names beside its piles, by height, and where the
// sea bed passes each pile.
void SectionTextLayout::NameHeights() {
  for (int i = 1; i <= n_; ++i) {
    if (!HasAxis(i)) continue;
    const int t = TipOf(i);
    heights_.push_back({static_cast<double>(py(pts_.YAt(t))), static_cast<double>(px(pts_.XAt(t))), i, kTip});
    const PileRecord* pile = SectionPile(data_, g_, i);
    if (pile) {
      for (int k = 1; k <= LayerCount(pile->soil); ++k) {
        const double top = pile->soil.LayerTopElevation[static_cast<std::size_t>(k)];
        heights_.push_back({static_cast<double>(py(top)), static_cast<double>(px(AxisX(g_, i, top, !g_.perpendicular))),
                            i, k == 1 ? kSeaBed : kLayerTop});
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
int SectionTextLayout::JointPile(const SectionLinesDrawn::Joint& joint) const {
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
bool SectionTextLayout::OwnHeight(const QRectF& box, double own, int priority, int pile, double from,
                                  bool seaBed, bool crossing) const {
  const double top = std::min(box.top(), std::isnan(from) ? box.top() : from) - 1.0;
  const double bottom = box.bottom() + kReadBelow;
  // Between a tip and its level under it nothing named at all may lie;
  // nor may a text tied through lines stand on or span any named height:
  // away from its point it would read as that one's.
  if (!std::isnan(from) || crossing) priority = kSoilValues;
  auto first =
      std::lower_bound(heights_.begin(), heights_.end(), top, [](const NamedHeight& m, double y) { return m.y < y; });
  // A text on its level's line away from its piles (pile 0) reads as the
  // pile's it stands near, up to a few labels' offset off.
  const double near = pile == 0 ? 4.0 * offset_ : offset_;
  // A text tied through piles stands not just under a tip it spans:
  // there it reads as the tip's level whatever its leader says.
  if (crossing) {
    const auto under = std::lower_bound(heights_.begin(), heights_.end(), box.top() - kUnderTip,
                                        [](const NamedHeight& m, double y) { return m.y < y; });
    for (auto m = under; m != heights_.end() && m->y <= box.top(); ++m)
      if (m->priority == kTip && std::fabs(m->y - own) >= 0.5 && m->x >= box.left() && m->x <= box.right())
        return false;
  }
  for (auto m = first; m != heights_.end() && m->y <= bottom; ++m) {
    if (std::fabs(m->y - own) < 0.5 || m->priority > priority || (m->seaBedLine && seaBed)) continue;
    if (m->pile == pile || (m->x >= box.left() - near && m->x <= box.right() + near)) return false;
  }
  return true;
}

bool SectionTextLayout::OnAnotherLevelsLine(const QRectF& box, double own) const {
  const double top = box.top() - 1.0, bottom = box.bottom() + kReadBelow;
  auto near = [&](QPointF a, QPointF b) {
    const auto [lo, hi] = Overlap(a, b, box.left(), box.right());
    if (lo > hi) return false;
    const double y1 = LineYAt(a, b, lo), y2 = LineYAt(a, b, hi);
    if (std::fabs(y1 - own) < 0.5 && std::fabs(y2 - own) < 0.5) return false;
    return std::max(y1, y2) >= top && std::min(y1, y2) <= bottom;
  };
  for (std::size_t s = 0; s + 1 < drawn_.seaBed.size(); ++s)
    if (near(drawn_.seaBed[s], drawn_.seaBed[s + 1])) return true;
  ++stamp_;
  for (int c = Column(box.left()); c <= Column(box.right()); ++c)
    for (std::size_t index : columns_[static_cast<std::size_t>(c)]) {
      if (seen_[index] == stamp_) continue;
      seen_[index] = stamp_;
      const PictureLine& l = drawn_.boundaries[index].line;
      if (near(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y))) return true;
    }
  return false;
}

// A line of the level `ay` of pile j runs under the text at `box`, level
// under the whole of it where it spans it: the text stands on the line it
// names. The sea bed is the line of the first layer's top.
bool SectionTextLayout::OnItsLine(const QRectF& box, int j, int ay, bool seaBed) const {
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
bool SectionTextLayout::InLayer(const QRectF& box, int i, int yt, double yb, double axis) const {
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
double SectionTextLayout::BetweenLines(double left, double right, double want, double reach) const {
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
    if (std::fabs(top - want) <= reach && clear(top) &&
        (std::isnan(best) || std::fabs(top - want) < std::fabs(best - want)))
      best = top;
  };
  consider(want);
  for (const auto& [from, to] : taken) {
    consider(to);
    consider(from - height_);
  }
  return best;
}

// A leader from `a` to `b` crosses no text, no other leader, no other
// pile than its own (unless `crossing`), and no line of the deck.
bool SectionTextLayout::LeaderClear(QPointF a, QPointF b, int pile, bool throughDeck, bool crossing) const {
  if (Through(a, b, noteArea_)) return false;
  for (const QRectF& box : placed_)
    if (Through(a, b, box)) return false;
  for (const auto& [c, d] : leaders_)
    if (Cross(a, b, c, d)) return false;
  // Nor the deck: a level of the soil tied to a text over the deck reads
  // as one of the deck's.
  for (const auto& [c, d] : drawn_.deck)
    if (!throughDeck && Cross(a, b, c, d)) return false;
  // Through piles it crosses or touches no other level's mark at a change
  // of section, and passes no other pile's tip a dot's width near, on its
  // way to its own point `a`: read from its text, the first level it meets
  // is the one it names.
  if (crossing) {
    auto away = [&](QPointF p) { return std::hypot(p.x() - a.x(), p.y() - a.y()) > kDotZone; };
    for (const SectionLinesDrawn::Joint& joint : drawn_.joints) {
      const QPointF c = joint.from, d = joint.to;
      // Where the leader comes nearest the mark, and how near.
      QPointF nearest = a;
      double apart = std::numeric_limits<double>::infinity();
      if (Cross(a, b, c, d)) {
        double x = 0.0, y = 0.0;
        IntersectSegments(a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), d.x(), d.y(), x, y);
        nearest = QPointF(x, y);
        apart = 0.0;
      } else {
        for (QPointF p : {c, d}) {
          const double dx = b.x() - a.x(), dy = b.y() - a.y(), ll = dx * dx + dy * dy;
          const double t = ll > 0.0 ? std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / ll, 0.0, 1.0) : 0.0;
          const QPointF on(a.x() + t * dx, a.y() + t * dy);
          if (const double gap = std::hypot(p.x() - on.x(), p.y() - on.y()); gap < apart) {
            apart = gap;
            nearest = on;
          }
        }
        for (QPointF p : {a, b})
          if (const double gap = PointToSegment(p, c, d); gap < apart) {
            apart = gap;
            nearest = p;
          }
      }
      if (apart <= kLineTaken && away(nearest)) return false;
    }
    for (int j = 1; j <= n_; ++j) {
      const auto axis = AxisOf(j);
      if (axis && away(axis->second) && PointToSegment(axis->second, a, b) < 2.0 * kDotRadius + 1.0) return false;
    }
    // Nor any other leader's end: it would read as tied to that level's
    // point.
    return std::none_of(leaders_.begin(), leaders_.end(), [&](const auto& other) {
      return PointToSegment(other.first, a, b) < 2.0 * kDotRadius + 1.0;
    });
  }
  for (int j = 1; j <= n_; ++j) {
    if (j == pile) continue;
    if (const auto axis = AxisOf(j); axis && Cross(a, b, axis->first, axis->second)) return false;
  }
  return true;
}

bool SectionTextLayout::LeaderCrossesLines(QPointF at, QPointF end) const {
  auto crosses = [&](QPointF c, QPointF d) {
    if (!CrossInside(at, end, c, d)) return false;
    double x = 0.0, y = 0.0;
    IntersectSegments(at.x(), at.y(), end.x(), end.y(), c.x(), c.y(), d.x(), d.y(), x, y);
    return std::hypot(x - at.x(), y - at.y()) > kDotZone;
  };
  for (const auto& [c, d] : drawn_.piles)
    if (crosses(c, d)) return true;
  for (const auto& [c, d] : drawn_.deck)
    if (crosses(c, d)) return true;
  for (std::size_t s = 0; s + 1 < drawn_.seaBed.size(); ++s)
    if (crosses(drawn_.seaBed[s], drawn_.seaBed[s + 1])) return true;
  ++stamp_;
  for (int c = Column(std::min(at.x(), end.x())); c <= Column(std::max(at.x(), end.x())); ++c)
    for (std::size_t index : columns_[static_cast<std::size_t>(c)]) {
      if (seen_[index] == stamp_) continue;
      seen_[index] = stamp_;
      const PictureLine& l = drawn_.boundaries[index].line;
      if (crosses(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y))) return true;
    }
  return false;
}

bool SectionTextLayout::LeaderOffThePiles(QPointF a, QPointF b) const {
  for (int j = 1; j <= n_; ++j) {
    const auto axis = AxisOf(j);
    if (!axis) continue;
    const auto& [c, d] = *axis;
    const double apart = std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b),
                                   PointToSegment(d, a, b)});
    if (apart < OutlineHalf(j) + kApart) return false;
  }
  return true;
}

bool SectionTextLayout::RunsAlongAPile(QPointF at, QPointF end) const {
  const QPointF middle = (at + end) / 2.0;
  const QPointF d = end - at;
  const double length = std::hypot(d.x(), d.y());
  for (int j = 1; j <= n_; ++j) {
    const auto axis = AxisOf(j);
    if (!axis) continue;
    const double inside = OutlineHalf(j);
    if (PointToSegment(middle, axis->first, axis->second) < inside ||
        PointToSegment(end, axis->first, axis->second) < inside)
      return true;
    // Nearly along the pile and beside it for half its length or more, it
    // reads as the pile's edge, and its text as a level up the pile.
    const QPointF a = axis->second - axis->first;
    const double along = std::hypot(a.x(), a.y());
    if (length <= 0.0 || along <= 0.0 ||
        std::fabs(a.x() * d.x() + a.y() * d.y()) < kAlongAPile * along * length)
      continue;
    int beside = 0;
    for (int k = 1; k <= kAlongSamples; ++k)
      if (PointToSegment(at + d * (static_cast<double>(k) / kAlongSamples), axis->first, axis->second) < height_)
        ++beside;
    if (2 * beside >= kAlongSamples) return true;
  }
  return false;
}

bool SectionTextLayout::LeaderMeetsItsLineFirst(QPointF a, QPointF b, double ownY, bool seaBed) const {
  auto meets = [&](QPointF c, QPointF d, bool itsOwn) {
    double x = 0.0, y = 0.0;
    if (IntersectSegments(a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), d.x(), d.y(), x, y) != 0) return false;
    return !(itsOwn || std::fabs(y - ownY) <= kOnItsLevel);
  };
  for (std::size_t s = 0; s + 1 < drawn_.seaBed.size(); ++s)
    if (meets(drawn_.seaBed[s], drawn_.seaBed[s + 1], seaBed)) return false;
  ++stamp_;
  for (int c = Column(std::min(a.x(), b.x())); c <= Column(std::max(a.x(), b.x())); ++c)
    for (std::size_t index : columns_[static_cast<std::size_t>(c)]) {
      if (seen_[index] == stamp_) continue;
      seen_[index] = stamp_;
      const PictureLine& l = drawn_.boundaries[index].line;
      if (meets(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y), false)) return false;
    }
  return true;
}

// A blank apart from every text, and a level on its line only sideways
// and above: no two values touch and read as one.
bool SectionTextLayout::Apart(QPointF p, const QString& text, bool level) {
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
void SectionTextLayout::Name(Label& label) {
  label.width = canvas_.TextWidth(label.text);
  label.leading = label.width - Ink(QPointF(), label.text).width();
  const bool level = !std::isnan(label.own);
  bool isNumber = false;
  const double read = label.text.trimmed().toDouble(&isNumber);
  const double value = isNumber ? read : std::numeric_limits<double>::quiet_NaN();
  const double blank = canvas_.TextWidth(QStringLiteral(" "));
  // What a place's lines decide, worked out once for both passes that
  // try it: 0 not yet, 1 the place stands, -1 it does not.
  std::vector<signed char> standing(label.places.size(), 0);
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i < label.places.size(); ++i) {
      Place& p = label.places[i];
      if ((pass < 2) == p.leader || standing[i] < 0) continue;
      if (p.crossing ? crossingTries_-- <= 0 : p.far && farTries_-- <= 0) continue;
      if (p.column && columnTries_-- <= 0) continue;
      if (standing[i] == 0 && p.between > 0.0) {
        const double top = BetweenLines(p.at.x(), p.at.x() + label.width, p.at.y(), p.between);
        if (std::isnan(top) || (top == p.at.y() && !p.leader)) {
          standing[i] = -1;
          continue;
        }
        p.at.setY(top);
        p.between = 0.0;
      }
      const QRectF box(p.at, QSizeF(label.width, height_));
      if (!Inside(box) || AcrossTheDeck(box)) continue;
      // The height of the level where the text stands, as it is read.
      double orderY = label.own;
      if (p.line) {
        const auto& [a, b] = *p.line;
        const double x = std::clamp(box.center().x(), std::min(a.x(), b.x()), std::max(a.x(), b.x()));
        orderY = LineYAt(a, b, x);
      }
      if (level && !InOrder(box.adjusted(label.leading, 0.0, 0.0, 0.0), orderY, value)) continue;
      // A text on a leader with a dot says whose level it is by the dot:
      // it is only kept from reading as a height beside the piles it stands
      // near.
      if (level &&
          !OwnHeight(box, label.own, label.priority, p.crossing ? 0 : p.pile, p.ownFrom, label.seaBed, p.crossing))
        continue;
      // Nor does a text tied through piles, or a change of section's on a
      // leader, stand on another level's line between the piles, where no
      // height is named beside a pile to keep it off.
      if (level && (p.crossing || (p.leader && label.priority == kJoint)) && OnAnotherLevelsLine(box, label.own))
        continue;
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
      if (p.column && ReadsAsOther(ink, label.text)) continue;
      if (p.leader && !LeaderClear(p.anchor, end, p.pile, p.throughDeck, p.crossing)) continue;
      // A change of section's leader that ends in a dot may cross the
      // soil's boundaries on its way: the dot on the mark says which level
      // it names, and a mark lies between two boundaries as often as not.
      // A layer top keeps to its band: tied across the others it would
      // stand among them and read as one of theirs.
      const bool dotted = p.crossing && label.priority == kJoint;
      if (p.far && !dotted && !LeaderMeetsItsLineFirst(end, p.anchor, p.anchor.y(), label.seaBed)) continue;
      if (p.crossing && RunsAlongAPile(p.anchor, end)) continue;
      // A leader to a point of a line, not of a pile, keeps off the piles
      // it passes; one to a pile's own point (a tip beside another pile's)
      // starts where that point is.
      if (p.far && !p.crossing && p.pile == 0 && !LeaderOffThePiles(end, p.anchor)) continue;
      // Asked last, of a place that stands in every other way: a leader
      // that would run down a pile is no place at all, and spends none of
      // the picture's tries on the column.
      if (p.column && RunsDownAPile(p.anchor, end)) {
        ++columnTries_;
        continue;
      }
      canvas_.SetForeColor(label.color);
      // Named only where the canvas has printed it: a level it leaves out
      // is still in want of a place, the last resort's included.
      if (!canvas_.PrintAt(p.at.x(), p.at.y(), label.text)) continue;
      placed_.push_back(ink);
      printed_.emplace_back(label.text, ink);
      if (level) {
        named_.insert(label.text.trimmed());
        for (int c = Column(ink.left()); c <= Column(ink.right()); ++c)
          levelColumns_[static_cast<std::size_t>(c)].push_back(placedLevels_.size());
        placedLevels_.push_back({ink, orderY, value});
      }
      if (label.tip) tipBoxes_.push_back(box);
      if (p.leader) {
        canvas_.SetForeColor(kWhite);
        canvas_.Line(p.anchor.x(), p.anchor.y(), end.x(), end.y());
        canvas_.KeepTextsOffLine(p.anchor.x(), p.anchor.y(), end.x(), end.y(), kLeaderClearance);
        leaders_.emplace_back(p.anchor, end);
        if (LeaderCrossesLines(p.anchor, end)) {
          // Through piles or the deck its end could be read as pointing at
          // any of them: a dot says which point of its level it names.
          const FillStyle fill = canvas_.Fill();
          const QColor fillColor = canvas_.FillColor();
          canvas_.SetFillStyle(FillStyle::Solid);
          canvas_.SetFillColor(kWhite);
          canvas_.Circle(p.anchor.x(), p.anchor.y(), kDotRadius);
          canvas_.SetFillStyle(fill);
          canvas_.SetFillColor(fillColor);
          canvas_.KeepTextsOffLine(p.anchor.x() - kDotRadius, p.anchor.y(), p.anchor.x() + kDotRadius, p.anchor.y(),
                                   kDotRadius * 15.0);
          dots_.push_back(p.anchor);
        }
      }
      return;
    }
  }
}

bool SectionTextLayout::AcrossTheDeck(const QRectF& box) const {
  // Most texts stand under the deck: passed over by its bounds alone.
  if (!box.intersects(deckBounds_)) return false;
  return std::any_of(drawn_.deck.begin(), drawn_.deck.end(),
                     [&](const auto& line) { return Through(line.first, line.second, box); });
}

bool SectionTextLayout::InOrder(const QRectF& ink, double own, double value) const {
  const double middle = ink.center().y();
  // Only the texts over the same columns of the picture can stand one
  // over the other; each is filed under every column it spans.
  for (int c = Column(ink.left()); c <= Column(ink.right()); ++c)
    for (std::size_t index : levelColumns_[static_cast<std::size_t>(c)]) {
      const PlacedLevel& other = placedLevels_[index];
      if (std::min(ink.right(), other.ink.right()) - std::max(ink.left(), other.ink.left()) <= 1.0) continue;
      // Higher up or lower down by value; by the height in the picture
      // only where a text reads no number. Two levels on one pixel row
      // are thus still ordered, as the engineer reads them.
      bool higher = false, lower = false;
      if (!std::isnan(value) && !std::isnan(other.value)) {
        higher = value > other.value;
        lower = value < other.value;
      } else {
        higher = own < other.y - 0.5;
        lower = own > other.y + 0.5;
      }
      if (higher && middle > other.ink.center().y()) return false;
      if (lower && middle < other.ink.center().y()) return false;
    }
  return true;
}

}  // namespace section_text

int PrintSectionTexts(Canvas& canvas, const SectionPaint& paint, const SectionLinesDrawn& drawn) {
  return section_text::SectionTextLayout(canvas, paint, drawn).Print();
}

}  // namespace dravik::kelvane::ui

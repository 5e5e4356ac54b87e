#include "kelvane/ui/views/section_text_layout.h"

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui::section_text {

// The deck top on its mark at the left edge, or under it where a zoom
// has put the mark at the picture's top.
Label SectionTextLayout::DeckTop() const {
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
void SectionTextLayout::LevelPlaces(int j, double y, const SoilLabel& label, bool seaBed, bool displaced,
                                    std::vector<Place>& at) const {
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
    return std::none_of(others.begin(), others.end(), [&](double x) {
      return std::max({left - x, 0.0, x - left - width}) <= own;
    });
  };
  const double outline = OutlineHalf(j);
  const double off = std::max<double>(offset_, outline - 1.0 + half_);
  auto add = [&](double left, double textTop) {
    const QRectF box(QPointF(left, textTop), QSizeF(width, height_));
    const double side = left >= axis ? 1.0 : -1.0;
    const bool onLine = textTop == top && OnItsLine(box, j, label.y, seaBed);
    at.push_back(onLine ? Beside(QPointF(left, textTop), j)
                        : Tied(QPointF(left, textTop), j, QPointF(axis + side * outline, label.y)));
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
std::vector<Label> SectionTextLayout::Levels(bool seaBed) const {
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
std::vector<Label> SectionTextLayout::Tips() const {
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
std::vector<Label> SectionTextLayout::Joints() const {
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
      const std::size_t firstPlace = joint.places.size(), firstStanding = standing.size(), firstTied = tied.size();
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
      for (double left : {right, leftOfPile})
        standing.push_back(Beside(QPointF(left, heightAt(left) - height_ - 1.0), pile));
      // The texts of the aslant mark stand in order with the others by its
      // height where they stand.
      auto onTheMark = [&](std::vector<Place>& places, std::size_t from) {
        for (std::size_t k = from; k < places.size(); ++k) places[k].line = std::make_pair(carrier.from, carrier.to);
      };
      onTheMark(joint.places, firstPlace);
      onTheMark(standing, firstStanding);
      if (carriers++ >= kLeaderCarriers) continue;
      for (double left : {right, leftOfPile}) {
        const QPointF end = left == right ? carrier.to : carrier.from;
        for (double want : {end.y() - height_ - 1.0, end.y() + 1.0}) {
          tied.push_back(Tied(QPointF(left, want), pile, end));
          tied.back().between = kTiedSteps * kTiedStep;
        }
        for (int step = 1; step <= kTiedSteps; ++step) {
          const double d = step * kTiedStep;
          for (double textTop : {end.y() - height_ - 1.0 - d, end.y() + 1.0 + d})
            tied.push_back(Tied(QPointF(left, textTop), pile, end));
        }
      }
      onTheMark(tied, firstTied);
    }
    joint.places.insert(joint.places.end(), standing.begin(), standing.end());
    joint.places.insert(joint.places.end(), tied.begin(), tied.end());
    if (!joint.places.empty()) joints.push_back(std::move(joint));
  }
  return joints;
}

// Pile j + 1 has layer k of pile j alike: the same top, bottom and soil.
bool SectionTextLayout::SameSoil(int j, int next, int k) const {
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
void SectionTextLayout::SoilPlaces(int i, int k, Label& soilText) const {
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
  if (ShownAt(i, yk)) soilText.anchors.emplace_back(px(x1), k < layers ? (label.y + label.bottom) / 2.0 : label.y + 10.0);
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

std::vector<Label> SectionTextLayout::SoilValues() const {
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

}  // namespace dravik::kelvane::ui::section_text

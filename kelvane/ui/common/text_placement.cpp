#include "kelvane/ui/common/text_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace dravik::kelvane::ui {
namespace {
// Less than a tenth of a pixel in common is a touch, not a cover.
constexpr double kHair = 1.5;

// The grid's cells, about two lines of text of the usual size each way.
constexpr double kCell = 360.0;
// A box over more cells than this is looked at on every search rather
// than filed in each of its cells.
constexpr std::int64_t kMostCellsOfABox = 64;

// The cell of a coordinate; far coordinates (a zoomed picture) share the
// outermost cells.
std::int64_t CellOf(double v) {
  constexpr double kFar = 1u << 30;
  return static_cast<std::int64_t>(std::floor(std::clamp(v / kCell, -kFar, kFar)));
}

std::int64_t CellKey(std::int64_t cx, std::int64_t cy) { return (cx << 32) ^ (cy & 0xffffffff); }

struct CellSpan {
  std::int64_t x0, x1, y0, y1;
  std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The cells `r` meets; none for a rectangle that is not a number.
std::optional<CellSpan> CellsOf(const QRectF& r) {
  const QRectF n = r.normalized();
  if (!std::isfinite(n.left()) || !std::isfinite(n.right()) || !std::isfinite(n.top()) || !std::isfinite(n.bottom()))
    return std::nullopt;
  return CellSpan{CellOf(n.left()), CellOf(n.right()), CellOf(n.top()), CellOf(n.bottom())};
}

// The four places beside a box, in the order they are preferred when two
// are equally near: below it, above it, right of it, left of it. The move
// of a text with glyphs `ink` to the place beside a box whose side lies at
// `side`.
enum Beside { kBelow, kAbove, kRightOf, kLeftOf };

QPointF MoveBeside(Beside beside, double side, const QRectF& ink) {
  switch (beside) {
    case kBelow: return {0.0, side + TextPlacement::kGap - ink.top()};
    case kAbove: return {0.0, side - TextPlacement::kGap - ink.bottom()};
    case kRightOf: return {side + TextPlacement::kGap - ink.left(), 0.0};
    case kLeftOf: return {side - TextPlacement::kGap - ink.right(), 0.0};
  }
  return {};
}

// The places beside one side of every box (the bottoms, say), walked from
// the text outwards in one direction: each move is at least as long as the
// one before. A walk stops where its moves would take the text out of a
// band (the picture), and it can jump over a stretch of moves that are known
// to be covered: a text that covers one place covers its neighbours too.
// A side and the boxes that have it, earliest first.
using SideSet = SortedSides;

struct Candidate {
  QPointF move;
  double distance = 0.0;
  std::uint32_t id = 0;
  Beside beside = kBelow;
  std::size_t walk = 0;
  bool Before(const Candidate& o) const { return id != o.id ? id < o.id : beside < o.beside; }
};

class Walk {
 public:
  Walk(Beside beside, const SideSet& sides, const QRectF& ink, bool forward, double lowest, double highest)
      : beside_(beside), sides_(&sides), ink_(ink), forward_(forward), lowest_(lowest), highest_(highest) {
    // The move is the side less the place of the text's own side, gap
    // included: `still` is the side of no move. The few sides next to it are
    // looked at to settle the rounding of the move.
    still_ = beside == kBelow     ? ink.top() - TextPlacement::kGap
             : beside == kAbove   ? ink.bottom() + TextPlacement::kGap
             : beside == kRightOf ? ink.left() - TextPlacement::kGap
                                  : ink.right() + TextPlacement::kGap;
    next_ = sides.lower_bound(still_);
    while (next_ != sides.begin() && Along(std::prev(next_)->first) >= 0.0) --next_;
    while (next_ != sides.end() && Along(next_->first) < 0.0) ++next_;
    // A text outside the band starts where its moves reach the band (the
    // band's ends hold a twip to spare for the rounding).
    if (forward && lowest > 0.0) next_ = sides.lower_bound(lowest + still_);
    if (!forward && highest < 0.0) next_ = sides.lower_bound(highest + still_);
  }

  bool Vertical() const { return beside_ == kBelow || beside_ == kAbove; }
  bool Done() const { return done_; }
  // The next place: valid while not done.
  const Candidate& Next() const { return next_place_; }
  void Step() {
    if (forward_)
      ++next_;
    else
      --next_;
    Settle();
  }
  // Passes over the places whose move along the walk lies between `from`
  // and `to`, when the next one does.
  void JumpOver(double from, double to) {
    if (done_) return;
    const double along = Vertical() ? next_place_.move.y() : next_place_.move.x();
    if (forward_) {
      const double past = to + still_;
      if (along >= from && Head().first < past) next_ = sides_->lower_bound(past);
    } else {
      const double past = from + still_;
      if (along <= to && Head().first >= past) next_ = sides_->lower_bound(past);
    }
    Settle();
  }
  // Takes the walk's number for the places it offers.
  void Number(std::size_t walk) {
    walk_ = walk;
    Settle();
  }

 private:
  void Settle() {
    done_ = End();
    if (done_) return;
    const auto& [side, boxes] = Head();
    const QPointF move = MoveBeside(beside_, side, ink_);
    const double along = Vertical() ? move.y() : move.x();
    done_ = along > highest_ || along < lowest_;
    next_place_ = {move, std::fabs(along), boxes.first, beside_, walk_};
  }
  bool End() const { return forward_ ? next_ == sides_->end() : next_ == sides_->begin(); }
  const SideSet::value_type& Head() const { return forward_ ? *next_ : *std::prev(next_); }
  double Along(double side) const {
    const QPointF move = MoveBeside(beside_, side, ink_);
    return Vertical() ? move.y() : move.x();
  }

  Beside beside_;
  const SideSet* sides_;
  QRectF ink_;
  bool forward_;
  double lowest_, highest_;
  double still_ = 0.0;
  SideSet::const_iterator next_;
  std::size_t walk_ = 0;
  bool done_ = true;
  Candidate next_place_;
};

// The places of the walks nearest the text, all equally near, each walk
// moved on past them; none when every walk is done.
void NearestPlaces(std::vector<Walk>& walks, std::vector<Candidate>& places) {
  places.clear();
  double nearest = std::numeric_limits<double>::infinity();
  for (const Walk& w : walks)
    if (!w.Done()) nearest = std::min(nearest, w.Next().distance);
  if (nearest == std::numeric_limits<double>::infinity()) return;
  for (Walk& w : walks)
    for (; !w.Done() && w.Next().distance == nearest; w.Step()) places.push_back(w.Next());
  // Boxes in a row or a column (the pieces of a line) offer the same place
  // many times: each place once, as offered by the earliest box.
  std::sort(places.begin(), places.end(), [](const Candidate& a, const Candidate& b) {
    if (a.move.x() != b.move.x()) return a.move.x() < b.move.x();
    if (a.move.y() != b.move.y()) return a.move.y() < b.move.y();
    return a.Before(b);
  });
  places.erase(std::unique(places.begin(), places.end(),
                           [](const Candidate& a, const Candidate& b) { return a.move == b.move; }),
               places.end());
}

// The moves along a walk of text `ink` that leave it on `box` by more than a
// hair, given that one of them does: a twip less at each end, for the
// rounding of the moves.
std::pair<double, double> CoveredMoves(bool vertical, const QRectF& ink, const QRectF& box) {
  if (vertical) return {box.top() - ink.bottom() + kHair + 1.0, box.bottom() - ink.top() - kHair - 1.0};
  return {box.left() - ink.right() + kHair + 1.0, box.right() - ink.left() - kHair - 1.0};
}

// Adds the stretch from `from` to `to` to the disjoint stretches `known`,
// joined with those it meets; the stretch it is now part of.
std::pair<double, double> Learn(std::map<double, double>& known, double from, double to) {
  auto at = known.upper_bound(from);
  if (at != known.begin() && std::prev(at)->second >= from) --at;
  // Known already: the stretches never meet, so no other meets it.
  if (at != known.end() && at->first <= from && to <= at->second) return {at->first, at->second};
  while (at != known.end() && at->first <= to) {
    from = std::min(from, at->first);
    to = std::max(to, at->second);
    at = known.erase(at);
  }
  known.emplace_hint(at, from, to);
  return {from, to};
}

// The stretches known covered on one line while a search looks: those known
// before it (`before`, none when none are) and those it finds, kept apart so
// that the search changes nothing it did not find. A stretch stands for the
// whole run of both lists it is part of, as if all were kept in one.
class PlacementStretchesOfLine {
 public:
  using Stretches = std::map<double, double>;
  explicit PlacementStretchesOfLine(const Stretches* before) : before_(before) {}
  // The run that holds `at`; none when no stretch does.
  std::optional<std::pair<double, double>> Holding(double at) const {
    for (const Stretches* known : std::array<const Stretches*, 2>{before_, &found_}) {
      if (!known) continue;
      auto stretch = known->upper_bound(at);
      if (stretch == known->begin() || (--stretch)->second < at) continue;
      return Run(stretch->first, stretch->second);
    }
    return std::nullopt;
  }
  // Adds the stretch from `from` to `to` as found; the run it is part of.
  std::pair<double, double> Add(double from, double to) {
    const auto [foundFrom, foundTo] = Learn(found_, from, to);
    return Run(foundFrom, foundTo);
  }
  // The stretches found, apart from each other.
  const Stretches& Found() const { return found_; }

 private:
  // Widens the stretch from `from` to `to` by those of `known` it meets;
  // true when it grew.
  static bool Widen(const Stretches& known, double& from, double& to) {
    auto at = known.upper_bound(from);
    if (at != known.begin() && std::prev(at)->second >= from) --at;
    bool grew = false;
    for (; at != known.end() && at->first <= to; ++at) {
      grew = grew || at->first < from || at->second > to;
      from = std::min(from, at->first);
      to = std::max(to, at->second);
    }
    return grew;
  }
  // The run of both lists' stretches that meets the one from `from` to
  // `to`: the stretches of one list never meet each other, so it is whole
  // once neither list widens it.
  std::pair<double, double> Run(double from, double to) const {
    for (bool grew = true; grew;) {
      grew = before_ && Widen(*before_, from, to);
      grew = Widen(found_, from, to) || grew;
    }
    return {from, to};
  }

  const Stretches* before_;
  Stretches found_;
};

}  // namespace

QRectF TextInk(QPointF topLeft, const QString& text, double cellHeight, double fullWidth, double leadingWidth,
               double trailingWidth) {
  if (text.trimmed().isEmpty()) return {};
  const double width = fullWidth - leadingWidth - trailingWidth;
  if (!(width > 0.0) || !(cellHeight > 0.0)) return {};
  return {topLeft.x() + leadingWidth, topLeft.y(), width, cellHeight};
}

bool TextsCover(const QRectF& a, const QRectF& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  // What a.intersected(b) gives two rectangles of positive size, worked out
  // here: this runs for every place tried, and the call into the library
  // cost as much as the search around it.
  const double l1 = a.x(), r1 = a.x() + a.width(), l2 = b.x(), r2 = b.x() + b.width();
  if (l1 == r1 || l2 == r2 || l1 >= r2 || l2 >= r1) return false;
  const double t1 = a.y(), b1 = a.y() + a.height(), t2 = b.y(), b2 = b.y() + b.height();
  if (t1 == b1 || t2 == b2 || t1 >= b2 || t2 >= b1) return false;
  const double left = l1 < l2 ? l2 : l1, top = t1 < t2 ? t2 : t1;
  const double right = r1 < r2 ? r1 : r2, bottom = b1 < b2 ? b1 : b2;
  return right - left > kHair && bottom - top > kHair;
}

bool TextPlacement::Call::Asks(const Call& o) const {
  auto same = [](const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
  };
  return kind == o.kind && same(rect, o.rect) &&
         (kind != kText || (same(area, o.area) && text == o.text && onItsLine == o.onItsLine));
}

const TextPlacement::Call& TextPlacement::Make(Call&& asked) {
  const Record* from = nullptr;
  const Call* before = nullptr;
  const std::size_t at = picture_.calls.size();
  for (std::size_t k = 0; k < earlier_.size(); ++k) {
    if (!following_[k]) continue;
    if (at < earlier_[k].calls.size() && earlier_[k].calls[at].Asks(asked)) {
      if (!before) {
        from = &earlier_[k];
        before = &earlier_[k].calls[at];
      }
    } else {
      following_[k] = false;
    }
  }
  Call& call = picture_.calls.emplace_back(std::move(asked));
  call.learntFrom = static_cast<std::uint32_t>(picture_.learnt.size());
  if (before) {
    call.move = before->move;
    call.added = before->added;
    call.hidden = before->hidden;
    if (before->learntTo > before->learntFrom)
      picture_.learnt.insert(picture_.learnt.end(), from->learnt.begin() + before->learntFrom,
                             from->learnt.begin() + before->learntTo);
  } else {
    Answer(call, picture_.learnt);
  }
  call.learntTo = static_cast<std::uint32_t>(picture_.learnt.size());
  Apply(call);
  return call;
}

void TextPlacement::Answer(Call& call, std::vector<Learnt>& learnt) const {
  switch (call.kind) {
    case Call::kErase:
    case Call::kObstacle: return;
    case Call::kFits:
      Index();
      call.added = Clear(call.rect);
      return;
    case Call::kText: {
      const std::optional<QPointF> move =
          PlaceAnew(call.rect, call.text, call.area, call.onItsLine, call.added, learnt);
      call.hidden = !move;
      call.move = move.value_or(QPointF());
      return;
    }
  }
}

void TextPlacement::Apply(const Call& call) {
  switch (call.kind) {
    case Call::kErase: {
      Index();
      const QRectF grown = call.rect.adjusted(-kHair, -kHair, kHair, kHair);
      std::vector<Id> inside;
      AnyNear(grown, [&](Id id, const QRectF& box) {
        if (grown.contains(box)) inside.push_back(id);
        return false;
      });
      for (Id id : inside)
        if (!gone_[id]) Remove(id);
      // What was covered may be clear now: the stretches found so far no
      // longer count.
      if (!inside.empty()) {
        coveredUpTo_ = picture_.learnt.size();
        covered_.clear();
      }
      break;
    }
    case Call::kObstacle: Add(call.rect, QString()); break;
    case Call::kText:
      if (call.added) Add(call.rect.translated(call.move), call.text);
      break;
    case Call::kFits: break;
  }
}

void TextPlacement::KnowCovered() const {
  for (; coveredUpTo_ < picture_.learnt.size(); ++coveredUpTo_) {
    const Learnt& stretch = picture_.learnt[coveredUpTo_];
    Learn(covered_[stretch.line], stretch.from, stretch.to);
  }
}

void TextPlacement::Reset() {
  // The picture just finished becomes the latest drawn before, once.
  std::size_t drawnAgain = earlier_.size();
  for (std::size_t k = 0; k < earlier_.size(); ++k)
    if (following_[k] && picture_.calls.size() == earlier_[k].calls.size()) drawnAgain = k;
  if (drawnAgain < earlier_.size()) {
    std::rotate(earlier_.begin(), earlier_.begin() + static_cast<std::ptrdiff_t>(drawnAgain),
                earlier_.begin() + static_cast<std::ptrdiff_t>(drawnAgain) + 1);
  } else if (!picture_.calls.empty()) {
    std::rotate(earlier_.rbegin(), earlier_.rbegin() + 1, earlier_.rend());
    // The oldest picture's calls are dropped: their room takes the next.
    std::swap(earlier_.front(), picture_);
  }
  picture_.calls.clear();
  picture_.learnt.clear();
  picture_.calls.reserve(std::max(earlier_[0].calls.size(), earlier_[1].calls.size()));
  for (std::size_t k = 0; k < earlier_.size(); ++k) following_[k] = !earlier_[k].calls.empty();
  boxes_.clear();
  gone_.clear();
  cells_.Clear();
  wide_.clear();
  indexed_ = 0;
  bottoms_.clear();
  tops_.clear();
  rights_.clear();
  lefts_.clear();
  sided_ = 0;
  coveredUpTo_ = 0;
  covered_.clear();
  visible_.clear();
  visibleStale_ = false;
}

const std::vector<TextPlacement::Placed>& TextPlacement::Visible() const {
  if (visibleStale_) {
    visible_.clear();
    for (std::size_t id = 0; id < boxes_.size(); ++id)
      if (!gone_[id]) visible_.push_back(boxes_[id]);
    visibleStale_ = false;
  }
  return visible_;
}

void TextPlacement::Add(const QRectF& ink, const QString& text) {
  boxes_.push_back({ink, text});
  gone_.push_back(false);
  visibleStale_ = true;
}

void TextPlacement::Index() const {
  for (; indexed_ < boxes_.size(); ++indexed_) {
    const Id id = static_cast<Id>(indexed_);
    if (gone_[id]) continue;
    const std::optional<CellSpan> span = CellsOf(boxes_[id].ink);
    if (!span || span->Count() > kMostCellsOfABox) {
      wide_.push_back(id);
    } else {
      for (std::int64_t cx = span->x0; cx <= span->x1; ++cx)
        for (std::int64_t cy = span->y0; cy <= span->y1; ++cy) cells_.Add(CellKey(cx, cy), id, boxes_[id].ink);
    }
  }
}

void TextPlacement::IndexSides() const {
  for (; sided_ < boxes_.size(); ++sided_) {
    const Id id = static_cast<Id>(sided_);
    if (gone_[id]) continue;
    for (auto [sides, sideOf] : SideLists()) sides->Add((boxes_[id].ink.*sideOf)(), id);
  }
}

std::array<std::pair<TextPlacement::Sides*, double (QRectF::*)() const>, 4> TextPlacement::SideLists() const {
  return {{{&bottoms_, &QRectF::bottom}, {&tops_, &QRectF::top}, {&rights_, &QRectF::right}, {&lefts_, &QRectF::left}}};
}

void TextPlacement::Remove(Id id) {
  gone_[id] = true;
  visibleStale_ = true;
  if (id >= sided_) return;
  const QRectF& ink = boxes_[id].ink;
  for (auto [sides, sideOf] : SideLists()) {
    const double side = (ink.*sideOf)();
    sides->Remove(side, id, [&, sideOf = sideOf] {
      // Rare: a box painted over that shares a side with another exactly.
      Id next = id + 1;
      while (gone_[next] || (boxes_[next].ink.*sideOf)() != side) ++next;
      return next;
    });
  }
}

template <typename Visit>
bool TextPlacement::AnyNear(const QRectF& area, Visit&& visit) const {
  for (Id id : wide_)
    if (!gone_[id] && visit(id, boxes_[id].ink)) return true;
  const std::optional<CellSpan> span = CellsOf(area);
  // An area over more cells than there are boxes: each box once is cheaper.
  if (!span || span->Count() > 4 * static_cast<std::int64_t>(boxes_.size() + 16)) {
    for (std::size_t id = 0; id < boxes_.size(); ++id)
      if (!gone_[id] && visit(static_cast<Id>(id), boxes_[id].ink)) return true;
    return false;
  }
  for (std::int64_t cx = span->x0; cx <= span->x1; ++cx)
    for (std::int64_t cy = span->y0; cy <= span->y1; ++cy)
      if (cells_.Any(CellKey(cx, cy), [&](Id id, const QRectF& box) { return !gone_[id] && visit(id, box); }))
        return true;
  return false;
}

void TextPlacement::Erase(const QRectF& area) {
  Call erase;
  erase.kind = Call::kErase;
  erase.rect = area;
  Make(std::move(erase));
}

void TextPlacement::AddObstacle(const QRectF& area) {
  if (area.isEmpty()) return;
  Call obstacle;
  obstacle.kind = Call::kObstacle;
  obstacle.rect = area;
  Make(std::move(obstacle));
}

std::optional<TextPlacement::Id> TextPlacement::FirstCovered(const QRectF& ink) const {
  std::optional<Id> covered;
  AnyNear(ink, [&](Id id, const QRectF& box) {
    if (TextsCover(box, ink)) covered = id;
    return covered.has_value();
  });
  return covered;
}

bool TextPlacement::Clear(const QRectF& ink) const { return !FirstCovered(ink); }

bool TextPlacement::Fits(const QRectF& ink) {
  Call fits;
  fits.kind = Call::kFits;
  fits.rect = ink;
  return Make(std::move(fits)).added;
}

namespace {

// Whether a text moved up or down (left or right) can lie inside `area` at
// all, as QRectF::contains decides it.
bool FitsAcross(const QRectF& ink, const QRectF& area) {
  return area.contains(QRectF(ink.x(), area.y(), ink.width(), area.height()));
}
bool FitsDown(const QRectF& ink, const QRectF& area) {
  return area.contains(QRectF(area.x(), ink.y(), area.width(), ink.height()));
}

// How far a text with glyphs `ink` may move up or down, and across.
double ReachDown(const QRectF& ink) { return TextPlacement::kReachLines * ink.height(); }
double ReachAcross(const QRectF& ink) { return ink.width() + TextPlacement::kReachLines * ink.height(); }

// The walks through the places beside the boxes whose bottoms, tops, right
// and left sides are `sides`, outwards both ways from a text with glyphs
// `ink` as far as its reach, and no farther than the text stays inside
// `band` (unless empty).
std::vector<Walk> WalksBeside(const std::array<const SideSet*, 4>& sides, const QRectF& ink, const QRectF& band,
                              bool onItsLine) {
  // A text kept on its line has no move up or down.
  double downHigh = onItsLine ? -1.0 : ReachDown(ink), downLow = onItsLine ? 0.0 : -downHigh;
  double acrossHigh = ReachAcross(ink), acrossLow = -acrossHigh;
  if (!band.isEmpty()) {
    // The moves that keep the text inside `band`, a twip either way for
    // the rounding of the moves; the picture itself decides.
    downLow = std::max(downLow, band.top() - ink.top() - 1.0);
    downHigh = FitsAcross(ink, band) ? std::min(downHigh, band.bottom() - ink.bottom() + 1.0) : downLow - 1.0;
    acrossLow = std::max(acrossLow, band.left() - ink.left() - 1.0);
    acrossHigh = FitsDown(ink, band) ? std::min(acrossHigh, band.right() - ink.right() + 1.0) : acrossLow - 1.0;
  }
  std::vector<Walk> walks;
  walks.reserve(8);
  for (bool forward : {true, false}) {
    walks.emplace_back(kBelow, *sides[kBelow], ink, forward, downLow, downHigh);
    walks.emplace_back(kAbove, *sides[kAbove], ink, forward, downLow, downHigh);
    walks.emplace_back(kRightOf, *sides[kRightOf], ink, forward, acrossLow, acrossHigh);
    walks.emplace_back(kLeftOf, *sides[kLeftOf], ink, forward, acrossLow, acrossHigh);
  }
  for (std::size_t k = 0; k < walks.size(); ++k) walks[k].Number(k);
  return walks;
}

}  // namespace

std::size_t TextPlacement::LineHash::operator()(const Line& line) const {
  const std::hash<double> h;
  std::size_t hash = line.down ? 1u : 2u;
  for (double v : {line.x, line.y, line.width, line.height}) hash = hash * 0x100000001b3ull ^ h(v);
  return hash;
}

std::optional<QPointF> TextPlacement::MoveClear(const QRectF& ink, const QRectF& area, bool onItsLine,
                                                std::vector<Learnt>& learnt) const {
  // The places beside each visible text inside the picture, tried nearest
  // first; of equally near places the one beside the earlier text (below,
  // above, right, left).
  const std::array<const SideSet*, 4> sides = {&bottoms_, &tops_, &rights_, &lefts_};
  int tries = 0;
  // The stretches known covered on the text's column and row, by the place
  // of its top or left side; those found go to the call.
  KnowCovered();
  const Line column{true, ink.x(), 0.0, ink.width(), ink.height()};
  const Line row{false, 0.0, ink.y(), ink.width(), ink.height()};
  auto knownBefore = [this](const Line& line) {
    const auto known = covered_.find(line);
    return known == covered_.end() ? nullptr : &known->second;
  };
  PlacementStretchesOfLine coveredDown(knownBefore(column)), coveredAcross(knownBefore(row));
  // Every walk the same way passes over a stretch of moves covered (a
  // walk in the other direction moving down or across as well).
  auto passOver = [](std::vector<Walk>& walks, bool vertical, double from, double to) {
    for (Walk& w : walks)
      if (w.Vertical() == vertical) w.JumpOver(from, to);
  };
  // Whether the place of `c` lies in a stretch known covered; the walks
  // then pass over it.
  auto knownCovered = [&](std::vector<Walk>& walks, const Candidate& c) {
    const bool vertical = walks[c.walk].Vertical();
    const double base = vertical ? ink.y() : ink.x();
    const double at = base + (vertical ? c.move.y() : c.move.x());
    const std::optional<std::pair<double, double>> stretch = (vertical ? coveredDown : coveredAcross).Holding(at);
    if (!stretch) return false;
    passOver(walks, vertical, stretch->first - base, stretch->second - base);
    return true;
  };
  // Whether the text moved by `c` is clear; when it is not, the walks pass
  // over the places the same text covers.
  auto clearAt = [&](std::vector<Walk>& walks, const Candidate& c, const QRectF& moved) {
    // Every box it covers covers a stretch of moves that holds this one:
    // together one stretch, passed over at once.
    const bool vertical = walks[c.walk].Vertical();
    const double along = vertical ? c.move.y() : c.move.x();
    double from = std::numeric_limits<double>::infinity(), to = -from;
    bool covers = false;
    AnyNear(moved, [&](Id, const QRectF& box) {
      if (!TextsCover(box, moved)) return false;
      covers = true;
      const auto [boxFrom, boxTo] = CoveredMoves(vertical, ink, box);
      if (boxFrom <= along && along <= boxTo) {
        from = std::min(from, boxFrom);
        to = std::max(to, boxTo);
      }
      return false;
    });
    if (from <= to) {
      const double base = vertical ? ink.y() : ink.x();
      const auto [knownFrom, knownTo] = (vertical ? coveredDown : coveredAcross).Add(base + from, base + to);
      passOver(walks, vertical, knownFrom - base, knownTo - base);
    }
    return !covers;
  };

  auto nearestClear = [&]() -> std::optional<QPointF> {
    std::vector<Walk> inside = WalksBeside(sides, ink, area, onItsLine);
    std::vector<Candidate> places;
    for (NearestPlaces(inside, places); !places.empty(); NearestPlaces(inside, places)) {
      std::optional<Candidate> best;
      for (const Candidate& c : places) {
        const QRectF moved = ink.translated(c.move);
        if (!area.isEmpty() && !area.contains(moved)) continue;
        if (best && best->Before(c)) continue;
        if (knownCovered(inside, c)) continue;
        if (++tries > kMostTries) return std::nullopt;
        if (clearAt(inside, c, moved)) best = c;
      }
      if (best) return best->move;
    }
    // Nowhere clear within reach inside the picture: a text moved partly
    // out of it would read cut (an elevation without its sign).
    return std::nullopt;
  };
  const std::optional<QPointF> move = nearestClear();
  for (const auto& [from, to] : coveredDown.Found()) learnt.push_back({column, from, to});
  for (const auto& [from, to] : coveredAcross.Found()) learnt.push_back({row, from, to});
  return move;
}

std::optional<QPointF> TextPlacement::Place(const QRectF& ink, const QString& text, const QRectF& area,
                                            bool onItsLine) {
  if (ink.isEmpty()) return QPointF();
  Call place;
  place.rect = ink;
  place.area = area;
  place.text = text;
  place.onItsLine = onItsLine;
  const Call& placed = Make(std::move(place));
  if (placed.hidden) return std::nullopt;
  return placed.move;
}

std::optional<QPointF> TextPlacement::PlaceAnew(const QRectF& ink, const QString& text, const QRectF& area,
                                                bool onItsLine, bool& added, std::vector<Learnt>& learnt) const {
  added = false;
  Index();
  if (!text.isEmpty()) {
    const QRectF corner(ink.left() - kHair, ink.top() - kHair, 2.0 * kHair, 2.0 * kHair);
    const bool drawnAlready = AnyNear(corner, [&](Id id, const QRectF&) {
      const Placed& p = boxes_[id];
      return p.text == text && std::fabs(p.ink.left() - ink.left()) < kHair &&
             std::fabs(p.ink.top() - ink.top()) < kHair;
    });
    if (drawnAlready) return QPointF();
  }
  QPointF best;
  if (!Clear(ink)) {
    // Outside the picture it cannot be seen, and moved into it it would
    // stand beside another item: left out without a search.
    if (!area.isEmpty() && !area.intersects(ink)) return std::nullopt;
    IndexSides();
    const std::optional<QPointF> move = MoveClear(ink, area, onItsLine, learnt);
    if (!move) return std::nullopt;
    best = *move;
  }
  added = true;
  return best;
}

}  // namespace dravik::kelvane::ui

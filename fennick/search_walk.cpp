// The walk back of the governing-position search: the best total of the
// copies that start at first + t or later, from the last start back to the
// first. With g(t) the gain of the better load line at start t (0 where no
// line gains) and `gap` the grid distance two copies keep, a copy at t
// either is left out or comes before the best total a gap later:
//
//   best(t) = max(best(t + 1), g(t) + best(t + gap))      (g(t) > 0)
//   best(t) = best(t + 1)                                 (g(t) = 0)
//   best(t) = 0                                           (t past the last start)
//
// Beside it goes the same walk over the gains less a toll each (kFewerToll,
// each gain first raised by what it may be off by, `off`):
//
//   tolled(t) = max(tolled(t + 1), g(t) + off − toll + tolled(t + gap))
//                                                         (g(t) + off > toll)
//
// A set of c copies totals no more than tolled(0) + c·toll, whatever the
// copies: the tolled walk bounds the sets of fewer copies, so that the
// choice can tell when none of them prints as the best.
//
// The walk goes chunk by chunk. A chunk in which no load line can gain
// enough is not summed, and the best totals after it hold throughout it
// (its carry). As the walk goes, the best totals after a chunk stand in for
// the bounds after it, and the sampled copies before a chunk walked, with
// the best total from it on, are a set there is: what a set must reach only
// grows.

#include <algorithm>
#include <cmath>
#include <limits>

#include "fennick/effect_precision.h"
#include "fennick/search_pass.h"

namespace dravik::fennick {

SearchPass::SearchPass(SearchStore& store, const SearchRun& run, const SearchLayout& layout,
                       const PieceLine& pieceLine, int vehicle, int k, PassOptions options)
    : store_(store), run_(run), sign_(run.Sign()), handEveryDecision_(options.handEveryDecision),
      manyCandidates_(options.manyCandidates) {
  for (int c = 0; c < run.LineCount(); ++c) {
    // Starts off the indexed grid lie beyond any beam line.
    if (!run.Starts(c, lo_[c], hi_[c])) {
      placeable_ = false;
      return;
    }
    if (hi_[c] < lo_[c]) continue;
    first_ = last_ < first_ ? lo_[c] : std::min(first_, lo_[c]);
    last_ = last_ < first_ ? hi_[c] : std::max(last_, hi_[c]);
  }
  const std::size_t v = static_cast<std::size_t>(vehicle);
  sweepable_ = pieceLine.Usable && !options.sumsOnly;
  for (int c = 0; c < run.LineCount() && sweepable_; ++c) {
    if (hi_[c] < lo_[c]) continue;
    const int L = run.LoadLine(c);
    sweepable_ = store.sweeps[c].Begin(layout.plans[v][L], layout.doc.Vehicles[v].LoadLines[L], layout.pieces,
                                       layout.Crossings(v, L), pieceLine, lo_[c], hi_[c]);
    swept_[c] = sweepable_;
  }
  // The turned load line's axles stand where the line's do: the two are
  // swept in one walk.
  alongside_ = swept_[0] && swept_[1] && lo_[0] == lo_[1] && hi_[0] == hi_[1] && layout.turnedAlongside[v][k];
  gap_ = run.Gap();
  size_ = last_ >= first_ ? last_ - first_ + 1 : 0;
  // With the effects of the straight pieces: how far a best total up to
  // `total` may lie from the one the sums give, over the copies a set can
  // have, each off by the sweep's margin and by the rounding of its sum.
  copies_ = static_cast<double>(size_ / gap_ + 2);
  fromPieces_ = sweepable_;
  chunks_ = static_cast<std::size_t>((size_ + kChunk - 1) / kChunk);
  leaveOut_ = gap_ >= kChunk;
  needed_ = -std::numeric_limits<double>::infinity();
  walked_ = chunks_;
}

// What any effect worked out so far may be off by.
double SearchPass::Delta() const {
  double most = 0.0;
  for (int c = 0; c < 2; ++c) most = swept_[c] ? std::max(most, store_.sweeps[c].Margin()) : most;
  return most;
}

std::int64_t SearchPass::PriorChunk(std::size_t x) const {
  const std::int64_t t = static_cast<std::int64_t>(x) * kChunk + kChunk - 1 - gap_;
  return t < 0 ? std::int64_t{-1} : t / kChunk;
}

// No more than the best total of bounds after chunk x.
double SearchPass::AfterBound(std::size_t x) const {
  const std::size_t z = LaterChunk(x);
  return z < chunks_ ? store_.boundAfter[z] : 0.0;
}

// A set through chunk x gaining `gain` there, with the best total of bounds
// before it and `later` after it (no more than AfterBound(x)).
double SearchPass::Through(std::size_t x, double gain, double later) const {
  const std::int64_t y = PriorChunk(x);
  const double total = (y < 0 ? 0.0 : store_.boundBefore[static_cast<std::size_t>(y)]) + gain + later;
  return total + kSumMargin * total;
}

void SearchPass::BoundChunks() {
  std::vector<double>& bound = store_.chunkBound;
  std::vector<double>& sample = store_.chunkSample;
  std::vector<double>& before = store_.boundBefore;
  std::vector<double>& after = store_.boundAfter;
  std::vector<std::uint8_t>& keep = store_.chunkKept;
  bound.assign(chunks_, 0.0);
  sample.assign(chunks_, 0.0);
  store_.chunkSlot.assign(chunks_, -1);
  keep.assign(chunks_, 0);
  store_.chunkCarry.resize(chunks_);
  for (std::size_t x = 0; x < chunks_; ++x) {
    const std::int64_t a0 = ChunkFirst(x), b0 = ChunkLast(x);
    double most = 0.0;
    for (int c = 0; c < run_.LineCount(); ++c) {
      const std::int64_t a = std::max(a0, lo_[c]), b = std::min(b0, hi_[c]);
      if (a > b) continue;
      most = std::max(most, run_.GainBound(c, a, b));
      if (a == a0) sample[x] = std::max(sample[x], run_.GainFloor(c, a));
    }
    bound[x] = most;
  }
  if (leaveOut_) {
    // The first starts of the chunks, a whole number of chunks apart.
    double sampled = 0.0;
    std::vector<double>& sampleTotal = store_.sampleTotal;
    sampleTotal.resize(chunks_);
    for (std::size_t x = 0; x < chunks_; ++x) {
      const std::int64_t t = static_cast<std::int64_t>(x) * kChunk - gap_;
      const double prior = t < 0 ? 0.0 : sampleTotal[static_cast<std::size_t>(t / kChunk)];
      const double carried = x > 0 ? sampleTotal[x - 1] : 0.0;
      const double with = sample[x] > 0.0 ? sample[x] + prior : 0.0;
      sampleTotal[x] = with > carried ? with : carried;
      sampled = sampleTotal[x];
    }
    before.resize(chunks_);
    after.resize(chunks_);
    for (std::size_t x = 0; x < chunks_; ++x) {
      const std::int64_t y = PriorChunk(x);
      const double with = bound[x] + (y < 0 ? 0.0 : before[static_cast<std::size_t>(y)]);
      before[x] = std::max(x > 0 ? before[x - 1] : 0.0, with);
    }
    for (std::size_t x = chunks_; x-- > 0;) {
      const std::size_t z = LaterChunk(x);
      const double with = bound[x] + (z < chunks_ ? after[z] : 0.0);
      after[x] = std::max(x + 1 < chunks_ ? after[x + 1] : 0.0, with);
    }
    // Totals that print as the best lie within a digit of it, less the
    // rounding of its sum, which the best bound total bounds.
    needed_ = sampled - kPrintedWindow - kSumMargin * (2.0 + sampled + (chunks_ > 0 ? after[0] : 0.0));
    for (std::size_t x = 0; x < chunks_; ++x) {
      keep[x] = bound[x] > 0.0 && Through(x, bound[x], AfterBound(x)) >= needed_ ? 1 : 0;
    }
  } else {
    for (std::size_t x = 0; x < chunks_; ++x) keep[x] = bound[x] > 0.0 ? 1 : 0;
  }
  keptChunks_ = static_cast<std::size_t>(std::count(keep.begin(), keep.end(), std::uint8_t{1}));
  keptBelow_ = keptChunks_;
  MakeRoom();
}

void SearchPass::MakeRoom() {
  // Only the chunks the bounds keep can be summed: each has its place, in
  // chunk order, the first kept chunk at 0, so that the totals a gap after
  // a chunk stand one after another wherever the chunks that hold them were
  // both summed, and a chunk walked again writes where it wrote before.
  // Places by chunk index would spread a thread's searches over every
  // chunk's pages, all of which then stay resident.
  const std::size_t room = keptChunks_ * static_cast<std::size_t>(kChunk);
  // Grown only, by doubling (on a short line made at once for every chunk
  // of it): each time the storage is made again, the pages written before
  // are handed back and new ones touched, which grown to each search's room
  // alone costs a fault per page again and again. The places fill the room
  // from its start, so pages past the most kept chunks of a search are
  // never touched. Never copied: no search reads the totals of another.
  if (store_.bestRoom < room) {
    store_.bestFrom.reset();
    store_.lookTop.reset();
    store_.fewerAt.reset();
    const std::size_t whole = size_ <= kShortLineStarts ? chunks_ * static_cast<std::size_t>(kChunk) : 0;
    store_.bestRoom = std::max({room, 2 * store_.bestRoom, whole});
    store_.bestFrom = std::make_unique_for_overwrite<double[]>(store_.bestRoom);
    store_.lookTop = std::make_unique_for_overwrite<double[]>(store_.bestRoom / kLook);
    store_.fewerAt = std::make_unique_for_overwrite<double[]>(store_.bestRoom);
  }
  store_.chunkTop.resize(chunks_);
  store_.chunkLines.resize(chunks_);
  store_.fewerCarry.resize(chunks_);
}

// The gains of either load line over the starts a0 … b0 of one chunk or
// look (no more than the rows hold, from a0), of the lines of `lines` (bit c
// for line c); 0 for every other start of the rows, and for every other
// line unless `othersUntouched`. Summed axle by axle (the same every time
// they are asked: the tables keep what they have summed), or else from the
// straight pieces, chunk by chunk from the last back.
template <std::int64_t Starts>
void SearchPass::GainsOver(std::int64_t a0, std::int64_t b0, std::uint8_t lines, GainsRow<Starts>& g0,
                           GainsRow<Starts>& g1, bool summedAxleByAxle, bool othersUntouched) {
  // Both lines in one walk where their axles stand alike.
  const bool together = !summedAxleByAxle && alongside_ && lines == 3;
  for (int c = 0; c < 2; ++c) {
    GainsRow<Starts>& row = c == 0 ? g0 : g1;
    double* g = row.At;
    const std::int64_t a = std::max(a0, lo_[c]), b = std::min(b0, hi_[c]);
    if (!(lines & (1u << c)) || a > b) {
      if (!othersUntouched) std::fill_n(g, Starts, 0.0);
      continue;
    }
    std::fill(g, g + (a - a0), 0.0);
    if (summedAxleByAxle) {
      run_.Effects(c, a, b, g + (a - a0), byTrial_);
      ToGains(g + (a - a0), static_cast<int>(b - a + 1), sign_);
    } else if (!together) {
      store_.sweeps[c].Gains(a, b, sign_, row, a0);
    } else if (c == 0) {
      store_.sweeps[0].GainsAlongside(store_.sweeps[1], a, b, sign_, g0, g1, a0);
    }
    std::fill(g + (b - a0 + 1), g + Starts, 0.0);
  }
}

template void SearchPass::GainsOver<kLook>(std::int64_t, std::int64_t, std::uint8_t, GainsRow<kLook>&,
                                           GainsRow<kLook>&, bool, bool);

// The best total from start first + t on.
double SearchPass::From(std::int64_t t) const {
  if (t >= size_) return 0.0;
  const std::size_t x = static_cast<std::size_t>(t / kChunk);
  const std::int32_t slot = store_.chunkSlot[x];
  if (slot < 0) return store_.chunkCarry[x];
  return store_.bestFrom[static_cast<std::size_t>(slot) * kChunk + static_cast<std::size_t>(t % kChunk)];
}

// The best total of the gains less kFewerToll each (as the walk back took
// them, raised by what they may be off by) from start first + t on.
double SearchPass::FewerFrom(std::int64_t t) const {
  if (t >= size_) return 0.0;
  const std::size_t x = static_cast<std::size_t>(t / kChunk);
  const std::int32_t slot = store_.chunkSlot[x];
  if (slot < 0) return store_.fewerCarry[x];
  return store_.fewerAt[static_cast<std::size_t>(slot) * kChunk + static_cast<std::size_t>(t % kChunk)];
}

// The best totals from first + t … first + t + n − 1 on (n ≤ kChunk), a run
// of a chunk or a carried total at a time, of the totals kept as the best
// totals are: per chunk not summed in `carried` and per start of the chunks
// summed in `stored`.
void SearchPass::RunOf(std::int64_t t, int n, double* out, const std::vector<double>& carried,
                       const double* stored) const {
  for (int i = 0; i < n;) {
    const std::int64_t at = t + i;
    if (at >= size_) {
      std::fill(out + i, out + n, 0.0);
      return;
    }
    const std::size_t x = static_cast<std::size_t>(at / kChunk);
    const int offset = static_cast<int>(at % kChunk);
    const int count = static_cast<int>(std::min<std::int64_t>({n - i, kChunk - offset, size_ - at}));
    if (store_.chunkSlot[x] < 0) {
      std::fill(out + i, out + i + count, carried[x]);
    } else {
      const double* run = stored + static_cast<std::size_t>(store_.chunkSlot[x]) * kChunk + offset;
      std::copy(run, run + count, out + i);
    }
    i += count;
  }
}

// The walk back over the chunks from the last not yet walked down to chunk
// `stop`.
void SearchPass::WalkDown(std::size_t stop) {
  for (std::size_t x = walked_; x-- > stop;) WalkChunk(x);
  walked_ = stop;
}

void SearchPass::WalkChunk(std::size_t x) {
  std::vector<std::int32_t>& slot = store_.chunkSlot;
  const std::int64_t t0 = ChunkFirst(x) - first_;
  const int n = static_cast<int>(ChunkLast(x) - ChunkFirst(x) + 1);
  if (store_.chunkKept[x]) --keptBelow_;
  if (!store_.chunkKept[x]) {
    slot[x] = -1;
    store_.chunkCarry[x] = From(t0 + kChunk);
    store_.fewerCarry[x] = FewerFrom(t0 + kChunk);
    return;
  }
  if (leaveOut_) {
    // A set there is, which a best set reaches: the sampled copies up to a
    // gap before the chunks walked, then the best total from them on (which
    // the sums make no less than that, less its slack).
    const std::int64_t t = t0 + n - gap_;
    const double prior = t < 0 ? 0.0 : store_.sampleTotal[static_cast<std::size_t>(t / kChunk)];
    const double onward = From(t0 + n);
    const double total = prior + onward - Slack(onward);
    needed_ = std::max(needed_, total - kPrintedWindow - kSumMargin * (2.0 + total + store_.boundAfter[0]));
  }
  // The gains of the chunk, summed where they may count. With a gap no
  // shorter than the chunk, a copy at t ends in a set that prints as the
  // best only if its gain comes within the printed precision of the best
  // total from t + 1 less that from t + gap; from every t of the chunk that
  // asks no less than the totals at its ends ask.
  double asked = 0.0;
  if (gap_ >= kChunk) {
    const double onward = From(t0 + n);
    const double beyond = From(t0 + gap_);
    asked = onward - beyond - kPrintedWindow - kSumMargin * (1.0 + onward + beyond) - 2.0 * Slack(onward);
  }
  // A set through the chunk has after it no more than the best total from
  // chunk LaterChunk(x) on, as walked (off by its slack at most).
  double later = 0.0;
  if (leaveOut_ && LaterChunk(x) < chunks_) {
    const double walkedLater = From(static_cast<std::int64_t>(LaterChunk(x)) * kChunk);
    later = std::min(AfterBound(x), walkedLater + Slack(walkedLater));
  }
  const std::int64_t a0 = ChunkFirst(x), b0 = ChunkLast(x);
  bool summed[2] = {false, false};
  for (int c = 0; c < run_.LineCount(); ++c) {
    const std::int64_t a = std::max(a0, lo_[c]);
    const std::int64_t b = std::min(b0, hi_[c]);
    // Starts the line cannot take gain nothing, nor those whose bound shows
    // that none gains enough.
    if (a > b) continue;
    const double lineBound = run_.GainBound(c, a, b);
    summed[c] = lineBound > 0.0 && lineBound > asked && !(leaveOut_ && Through(x, lineBound, later) < needed_);
  }
  if (!summed[0] && !summed[1]) {
    // No copy here: the best total after the chunk holds throughout.
    slot[x] = -1;
    store_.chunkCarry[x] = From(t0 + n);
    store_.fewerCarry[x] = FewerFrom(t0 + n);
    return;
  }
  slot[x] = static_cast<std::int32_t>(keptBelow_);
  const std::size_t base = static_cast<std::size_t>(slot[x]) * kChunk;
  // The gains of either line over the whole chunk (0 where the line takes
  // no start or is not summed).
  store_.chunkLines[x] = static_cast<std::uint8_t>((summed[0] ? 1 : 0) | (summed[1] ? 2 : 0));
  if (gap_ >= kChunk) {
    WalkWideChunk(x, t0, n, base);
    return;
  }
  GainsRow<kChunk> g0;
  GainsRow<kChunk> g1;
  GainsOver(a0, b0, store_.chunkLines[x], g0, g1, !fromPieces_, false);
  double* bestFrom = store_.bestFrom.get();
  double top = 0.0;
  for (std::int64_t t = ChunkLast(x) - first_; t >= t0; --t) {
    const std::size_t m = base + static_cast<std::size_t>(t - t0);
    const double g = std::max(g0.At[t - t0], g1.At[t - t0]);
    const double without = From(t + 1);
    const double withCopy = g > 0.0 ? g + From(t + gap_) : without;
    bestFrom[m] = withCopy > without ? withCopy : without;
    if (g > 0.0) top = std::max(top, withCopy);
  }
  store_.chunkTop[x] = top;
}

// Chunk x (its first start first + t0, n starts, its totals from `base`)
// where the gap is no shorter than a chunk: with a copy at t, its gain and
// the best total a gap later, which lies in chunks already done (0 where
// the copy gains nothing: never better than leaving it out).
void SearchPass::WalkWideChunk(std::size_t x, std::int64_t t0, int n, std::size_t base) {
  // Whole chunks of loops that the compiler can run several lanes wide;
  // past the last start of a short chunk the gains are 0, and so are the
  // totals with a copy, which leave every best as it is. A line summed alone
  // stands for both: gains are 0 or more, and the larger of a gain and
  // itself is the gain, as of the gain and 0.
  GainsRow<kChunk> g0;
  GainsRow<kChunk> g1;
  const std::uint8_t lines = store_.chunkLines[x];
  GainsOver(ChunkFirst(x), ChunkLast(x), lines, g0, g1, !fromPieces_, true);
  const double* gainsA = lines & 1 ? g0.At : g1.At;
  const double* gainsB = lines & 2 ? g1.At : g0.At;
  const std::vector<std::int32_t>& slot = store_.chunkSlot;
  double* bestFrom = store_.bestFrom.get();
  double* fewerAt = store_.fewerAt.get();
  // The totals a gap later: where they stand, when a whole chunk of them
  // was summed; else gathered, and past the chunk's last start none (0, and
  // −∞ for the tolled ones).
  const std::int64_t later = t0 + gap_;
  double withRun[kChunk];
  double tolledRun[kChunk];
  const double* with = withRun;
  const double* tolledWith = tolledRun;
  // Where no copy was summed a gap later, the best totals there are those
  // carried over the chunks, or 0 past the last start: mostly one value
  // throughout, which the walk then spreads over its lanes instead of
  // reading a gathered run (a twentieth of a run's instructions on the
  // largest piers).
  bool level = n == kChunk;
  bool valued = false;
  auto levelWith = [&](double total, double tolledTotal) {
    if (valued) return total == withRun[0] && tolledTotal == tolledRun[0];
    withRun[0] = total;
    tolledRun[0] = tolledTotal;
    valued = true;
    return true;
  };
  for (std::int64_t at = later; level && at < later + kChunk; at = (at / kChunk + 1) * kChunk) {
    if (at >= size_) {
      level = levelWith(0.0, 0.0);
      break;
    }
    const std::size_t y = static_cast<std::size_t>(at / kChunk);
    level = slot[y] < 0 && levelWith(store_.chunkCarry[y], store_.fewerCarry[y]);
  }
  if (level) {
    // withRun[0] and tolledRun[0] hold the one value.
  } else if (n == kChunk && later + kChunk <= size_ && slot[static_cast<std::size_t>(later / kChunk)] >= 0 &&
             slot[static_cast<std::size_t>((later + kChunk - 1) / kChunk)] >= 0) {
    // Two kept chunks side by side have their places side by side.
    const std::size_t at = static_cast<std::size_t>(slot[static_cast<std::size_t>(later / kChunk)]) * kChunk +
                           static_cast<std::size_t>(later % kChunk);
    with = bestFrom + at;
    tolledWith = fewerAt + at;
  } else {
    RunOf(later, n, withRun, store_.chunkCarry, bestFrom);
    std::fill(withRun + n, withRun + kChunk, 0.0);
    RunOf(later, n, tolledRun, store_.fewerCarry, fewerAt);
    std::fill(tolledRun + n, tolledRun + kChunk, -std::numeric_limits<double>::infinity());
  }
  using Run = std::span<const double, kChunk>;
  store_.chunkTop[x] = BestFromChunk({.gains0 = Run(gainsA, kChunk),
                                      .gains1 = Run(gainsB, kChunk),
                                      .later = Run(with, kChunk),
                                      .onward = From(t0 + n),
                                      .tolledLater = Run(tolledWith, kChunk),
                                      .tolledOnward = FewerFrom(t0 + n),
                                      .off = WalkOff(),
                                      .level = level,
                                      .best = std::span<double, kChunk>(bestFrom + base, kChunk),
                                      .tolled = std::span<double, kChunk>(fewerAt + base, kChunk),
                                      .look = std::span<double, kChunk / kLook>(store_.lookTop.get() + base / kLook,
                                                                                 kChunk / kLook)});
}

// The walk back made again with the sums from the last chunk on.
void SearchPass::ToSums() {
  fromPieces_ = false;
  walked_ = chunks_;
  keptBelow_ = keptChunks_;
}

void SearchPass::SettleTheBest() {
  // A best total whose printed value its margin could turn is the sums'.
  if (fromPieces_) {
    const double rough = From(0);
    const double unsure = Slack(rough);
    if (PrintedTotal(rough - unsure) != PrintedTotal(rough + unsure)) {
      ToSums();
      WalkDown(0);
    }
  }
  best_ = From(0);
  // Totals print as the result files print them (PrintedTotal; gains print
  // as the effects negated for sign 1). Sums of the same products in
  // another order differ by no more than this.
  noise_ = kSumMargin * (1.0 + best_);
  printedBest_ = PrintedTotal(best_);
  unsure_ = Slack(best_);
}

}  // namespace dravik::fennick

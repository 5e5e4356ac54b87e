#pragma once
// The effects of a load line worked out from the straight pieces of an
// influence line, without summing every start axle by axle. Between two load
// points an influence line is straight in the grid index, so the effect of a
// vehicle start is straight in the start as long as no axle steps onto
// another piece: from such a step to the next, the effect is its value at
// the step plus the sum of the axles' loads times their pieces' rises, times
// the distance. The cost grows with the starts and the steps, not with the
// starts times the axles.
//
// The effects found this way differ from the sums the search forms axle by
// axle only by roundings, which Margin() bounds: a search may choose with
// them where what it decides is farther from a tie than its margin.

#include <cstdint>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/influence_ordinates.h"
#include "fennick/start_effects.h"

namespace dravik::fennick {

// Where the ordinates of every influence line of a run are straight: one
// piece per run of grid indexes on one segment. Piece i spans Starts[i] …
// Starts[i + 1] − 1; the last piece ends at Hi.
struct GridPieces {
  std::vector<std::int64_t> Starts;
  std::vector<int> Segment;
  std::int64_t Hi = -1;
};

GridPieces PiecesOfRuns(const std::vector<SegmentRun>& runs);

// The starts at which an axle of a load line steps onto the next piece, in
// order (by start, then axle): axle Axle() stands on piece Piece() from start
// Base + After on (Base: the plan's first start). Before[i] counts the
// crossings before start Base + i·kCrossingStep, so that the crossings up to
// a start are found among a few.
//
// Eight bytes a crossing: on a long pier the lists run to a hundred thousand
// crossings and more, read by every thread. A plan's starts past 2^32 after
// its first, or pieces past 2^24, do not fit (CrossingsFit): such a line is
// not tabulated.
inline constexpr int kCrossingPieceBits = 24;
inline constexpr std::uint64_t kCrossingPieces = std::uint64_t{1} << kCrossingPieceBits;
inline constexpr std::uint64_t kCrossingStarts = std::uint64_t{1} << 32;
static_assert(kMaxAxles <= (1 << (32 - kCrossingPieceBits)), "an axle's index fits beside its piece");
struct Crossing {
  std::uint32_t After;
  // Axle · 2^24 + Piece: ordered as the axles are among crossings at one
  // start, where no axle crosses twice.
  std::uint32_t AxleAndPiece;
  std::uint32_t Piece() const { return AxleAndPiece & static_cast<std::uint32_t>(kCrossingPieces - 1); }
  int Axle() const { return static_cast<int>(AxleAndPiece >> kCrossingPieceBits); }
  bool operator==(const Crossing&) const = default;
};
static_assert(sizeof(Crossing) == 8);
inline constexpr std::int64_t kCrossingStep = 256;
struct CrossingList {
  std::vector<Crossing> Steps;
  std::int64_t Base = 0;
  std::vector<std::size_t> Before;
};

// Whether the crossings of `plan` over `pieceCount` pieces fit a Crossing:
// its starts fewer than 2^32 after its first, no more than 2^24 pieces.
bool CrossingsFit(const LoadLinePlan& plan, std::size_t pieceCount);

// The crossings of the axles of `plan` over `pieces`, for the starts the
// plan tabulates (empty when it tabulates none, or when they do not fit).
CrossingList CrossingsOf(const LoadLinePlan& plan, const GridPieces& pieces);

// One influence line on the pieces: each piece's first ordinate and its rise
// per grid step, and from the second piece on its first ordinate less the
// straight line of the piece before carried on to it (Enter) and its rise
// less that piece's (Turn); the grid indexes where a load takes the value of a jump and
// how far that lies from the piece's straight line, and what bounds the
// roundings: the largest magnitude of an ordinate or of a segment end value
// the ordinates are worked out from, and the largest slope (per metre) times
// the distance from the origin, by which the rounding of a position moves an
// ordinate (`reach`: the largest distance of a load point from the origin),
// and the largest rise of a piece. `Usable` is false when a value is not
// finite.
struct PieceLine {
  std::vector<double> First;
  std::vector<double> Rise;
  std::vector<double> Enter;
  std::vector<double> Turn;
  struct Jump {
    std::int64_t Index;
    double Step;
  };
  std::vector<Jump> Jumps;
  double Largest = 0.0;
  double Slip = 0.0;
  double Steepest = 0.0;
  bool Usable = false;
};

void SetPieceLine(const InfluenceLine& line, const GridPieces& pieces, double reach, PieceLine& out);

// How many values past the last start a sweep writes gains over: it
// writes them eight at a time.
inline constexpr int kGainsOverrun = 7;

// Room for the gains of a row of up to `Starts` starts, from the row's
// first start on, and past its last start for the kGainsOverrun values a
// sweep writes over. The sweeps write gains into rows of this type only, so
// that no caller can leave too little room.
template <std::int64_t Starts>
struct GainsRow {
  static constexpr std::int64_t kStarts = Starts;
  double At[Starts + kGainsOverrun];
};

// The effects of one load line on one influence line, chunk by chunk from
// the last chunk of starts to the first.
class EffectSweep {
 public:
  // False when the effects cannot be had this way (a load or an ordinate
  // not finite, a load line the tables do not cover, or starts outside
  // the pieces); the search then sums them axle by axle.
  bool Begin(const LoadLinePlan& plan, const CLoadPlacement& loadLine, const GridPieces& pieces,
             const CrossingList& crossings, const PieceLine& line, std::int64_t lo, std::int64_t hi);
  // The effects of the starts a … b (within lo … hi of Begin) into out[0 …
  // b − a], fewer than 2^31 of them. Each call's starts lie below those of
  // the call before.
  void Effects(std::int64_t a, std::int64_t b, double* out);
  // The gains of the starts a … b as Effects gives them: the effect (sign
  // 0) or its negation (sign 1) where that is above 0, and 0 elsewhere,
  // into row.At[a − first …]. The starts lie in the row: first ≤ a and
  // b < first + Starts.
  template <std::int64_t Starts>
  void Gains(std::int64_t a, std::int64_t b, int sign, GainsRow<Starts>& row, std::int64_t first) {
    GainsInto(a, b, sign, row.At + (a - first));
  }
  // The gains of this load line and of `other` in one walk over the
  // crossings, each as its own Gains gives them; both then stand at a.
  // `other` began on the same pieces and line with a load line whose axles
  // stand where this one's do (the same plan offsets and crossings; the
  // loads may differ).
  template <std::int64_t Starts>
  void GainsAlongside(EffectSweep& other, std::int64_t a, std::int64_t b, int sign, GainsRow<Starts>& row,
                      GainsRow<Starts>& otherRow, std::int64_t first) {
    GainsAlongsideInto(other, a, b, sign, row.At + (a - first), otherRow.At + (a - first));
  }
  // No effect given differs from the sum axle by axle, in axle order from
  // 0.0, of the ordinates the search works out, by more than this: for
  // every effect given so far since Begin.
  double Margin() const { return margin_; }

 private:
  // Gains and GainsAlongside into out[0 …], which has room for kGainsOverrun
  // values past out[b − a].
  void GainsInto(std::int64_t a, std::int64_t b, int sign, double* out);
  void GainsAlongsideInto(EffectSweep& other, std::int64_t a, std::int64_t b, int sign, double* out,
                          double* otherOut);
  // Goes from start a to b stretch by stretch between crossings, handing
  // each stretch s … s + n − 1 to `stretch` as (s, n, value, slope) for
  // each load line l of `sweeps` (this one first, the others with its
  // axles): its effect at s + i is value[l] + slope[l]·i. worst[l] is what
  // those effects may be off by (without the fixed margin); the state of
  // every one stays at a.
  template <int N, class Stretch>
  void Walk(std::int64_t a, std::int64_t b, EffectSweep* const (&sweeps)[N], double (&worst)[N], Stretch&& stretch);
  template <int N>
  static void GainsOf(EffectSweep* const (&sweeps)[N], std::int64_t a, std::int64_t b, int sign,
                      double* const (&out)[N]);
  const LoadLinePlan* plan_ = nullptr;
  const CLoadPlacement* loadLine_ = nullptr;
  const GridPieces* pieces_ = nullptr;
  const CrossingList* crossings_ = nullptr;
  const PieceLine* line_ = nullptr;
  // The piece each axle stands on at the first start of the last call (at
  // first the last start), how many crossings lie at or before it, and that
  // start.
  std::uint32_t piece_[kMaxAxles] = {};
  std::size_t passed_ = 0;
  std::int64_t at_ = 0;
  // The starts at which an axle stands on a jump, in order, and what that
  // adds to the effect on the straight pieces.
  struct Point {
    std::int64_t At;
    double Add;
  };
  std::vector<Point> points_;
  // What every effect may be off by whatever the walk: the ordinates against
  // the straight lines, the search's own sum, the jumps' values.
  double fixedMargin_ = 0.0;
  double margin_ = 0.0;
  // What the magnitudes of the products of a start and of their rises sum
  // to at most: the loads' magnitudes times three largest ordinates (a
  // piece's first ordinate and twice one on its line), and times the
  // steepest rise.
  double size_ = 0.0;
  double sizeSlope_ = 0.0;
  // What a crossing adds at most to the error of the effect and of its
  // rise.
  double crossing_ = 0.0;
  double crossingSlope_ = 0.0;
};

}  // namespace dravik::fennick

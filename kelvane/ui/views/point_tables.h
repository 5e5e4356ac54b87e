#pragma once
// What the two drawings of the main window draw, as a table of points in
// model units and a table of line segments between them: the cross-section
// of page 6 and the influence diagram of page 5. Each table has a fixed room
// given when it is made; nothing is ever written beyond it.

#include <cstdint>
#include <vector>

namespace dravik::kelvane::ui {

// An influence line holds at most this many ordinates and segments.
inline constexpr int kPointTableRoom = 256;
// A section: 4 deck and 3 connecting-slab points, then 15 points for each
// of 20 piles that all have a change of section.
inline constexpr int kSectionPointRoom = 4 + 3 + 20 * 15;  // 307
// 8 deck and slab segments, then 11 for each of 20 piles.
inline constexpr int kSectionSegmentRoom = 8 + 20 * 11;  // 228

struct PointList {
  explicit PointList(int room = kPointTableRoom) : X(static_cast<std::size_t>(room)), Y(X.size()) {}

  std::int16_t Count = 0;  // entries 0..Count − 1 are in use
  std::vector<double> X;
  std::vector<double> Y;

  int Room() const { return static_cast<int>(X.size()); }
  // Entry i is in use.
  bool Has(int i) const { return i >= 0 && i < Count; }
  // Writes entry i; false (nothing written) when it lies outside the room.
  bool Set(int i, double x, double y) {
    if (i < 0 || i >= Room()) return false;
    X[static_cast<std::size_t>(i)] = x;
    Y[static_cast<std::size_t>(i)] = y;
    return true;
  }
  double XAt(int i) const { return X[static_cast<std::size_t>(i)]; }
  double YAt(int i) const { return Y[static_cast<std::size_t>(i)]; }
};

// Pen styles of a segment, as the picture boxes draw them.
inline constexpr std::int16_t kSolid = 0;
inline constexpr std::int16_t kDotted = 2;
inline constexpr std::int16_t kDashDot = 3;

struct SegmentList {
  explicit SegmentList(int room = kPointTableRoom)
      : Style(static_cast<std::size_t>(room)), Kind(Style.size()), From(Style.size()), To(Style.size()) {}

  std::int16_t Count = 0;
  std::vector<std::int16_t> Style;  // kSolid, kDotted, kDashDot
  std::vector<std::int16_t> Kind;   // what the segment is in the cross-section; 0 in an influence line
  std::vector<std::int16_t> From;   // indexes into the point table that goes with it
  std::vector<std::int16_t> To;

  int Room() const { return static_cast<int>(Style.size()); }
  // Appends a segment; false (nothing written) when the room is full.
  bool Add(int style, int kind, int from, int to) {
    if (Count < 0 || Count >= Room()) return false;
    const auto i = static_cast<std::size_t>(Count);
    Style[i] = static_cast<std::int16_t>(style);
    Kind[i] = static_cast<std::int16_t>(kind);
    From[i] = static_cast<std::int16_t>(from);
    To[i] = static_cast<std::int16_t>(to);
    ++Count;
    return true;
  }
};

}  // namespace dravik::kelvane::ui

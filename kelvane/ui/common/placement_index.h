#pragma once
// The indexes TextPlacement finds the boxes of a picture through: the cells
// of a grid the boxes meet, and the sides of the boxes in order. Both are
// filled as the boxes come and emptied for the next picture, keeping their
// room.

#include <QRectF>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace dravik::kelvane::ui {

// A box by the order it was placed in since the picture was cleared.
using BoxId = std::uint32_t;

// The boxes by the cells of a grid: each cell's boxes one after the other,
// with their rectangles, so that a search reads a cell without going to the
// list of all boxes.
class PlacementCells {
 public:
  void Clear();
  void Add(std::int64_t cell, BoxId id, const QRectF& box);
  // Calls `visit` with each box filed in `cell` (its id and rectangle);
  // stops when it returns true and says so.
  template <typename Visit>
  bool Any(std::int64_t cell, Visit&& visit) const;

 private:
  struct Slot {
    std::int64_t cell = 0;
    std::uint32_t list = kNone;  // kNone: an empty slot
  };
  struct Entry {
    QRectF box;
    BoxId id;
  };
  static constexpr std::uint32_t kNone = 0xffffffffu;
  std::size_t SlotOf(std::int64_t cell) const;
  void Grow();
  std::vector<Slot> slots_;
  // The boxes of each cell in use, the first `used_`; the lists of a
  // picture before keep their room.
  std::vector<std::vector<Entry>> lists_;
  std::size_t used_ = 0;
};

// A side of the boxes with the earliest box placed that has it and how
// many have it.
struct BoxSide {
  BoxId first;
  std::uint32_t count;
};

// The sides of the boxes in order: the places beside the boxes by their
// distance from a text. Kept in blocks of at most 128, so that a side
// added moves a hundred others at most and a walk through them
// reads along memory; a zoomed section adds some forty thousand a picture.
class SortedSides {
 public:
  using value_type = std::pair<double, BoxSide>;
  class const_iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = SortedSides::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;
    const_iterator() = default;
    reference operator*() const { return list_->blocks_[block_][at_]; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() {
      if (++at_ == list_->blocks_[block_].size()) {
        ++block_;
        at_ = 0;
      }
      return *this;
    }
    const_iterator& operator--() {
      if (at_ == 0) at_ = list_->blocks_[--block_].size();
      --at_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return block_ == o.block_ && at_ == o.at_; }

   private:
    friend class SortedSides;
    const_iterator(const SortedSides* list, std::size_t block, std::size_t at) : list_(list), block_(block), at_(at) {}
    const SortedSides* list_ = nullptr;
    std::size_t block_ = 0, at_ = 0;
  };
  const_iterator begin() const { return {this, 0, 0}; }
  const_iterator end() const { return {this, blocks_.size(), 0}; }
  // The first side not below `side`.
  const_iterator lower_bound(double side) const;
  void clear() { blocks_.clear(); }
  // Box `id`, placed after every box added before, has `side`.
  void Add(double side, BoxId id);
  // Box `id` no longer has `side`; `later()` gives the earliest box after
  // it that has, asked only where `id` was the earliest.
  template <typename Later>
  void Remove(double side, BoxId id, Later&& later);

 private:
  // The block and the place in it of the first side not below `side`; the
  // end when there is none.
  std::pair<std::size_t, std::size_t> Locate(double side) const;
  std::vector<std::vector<value_type>> blocks_;
};

template <typename Visit>
bool PlacementCells::Any(std::int64_t cell, Visit&& visit) const {
  if (used_ == 0) return false;
  const std::uint32_t list = slots_[SlotOf(cell)].list;
  if (list == kNone) return false;
  for (const Entry& e : lists_[list])
    if (visit(e.id, e.box)) return true;
  return false;
}

template <typename Later>
void SortedSides::Remove(double side, BoxId id, Later&& later) {
  const auto [b, a] = Locate(side);
  std::vector<value_type>& block = blocks_[b];
  BoxSide& boxes = block[a].second;
  if (--boxes.count == 0) {
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(a));
    if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
  } else if (boxes.first == id) {
    boxes.first = later();
  }
}

}  // namespace dravik::kelvane::ui

#include "kelvane/ui/common/placement_index.h"

namespace dravik::kelvane::ui {

void PlacementCells::Clear() {
  // A table grown for a crowded zoom is given back when pictures are small
  // again, so that clearing it stays cheap.
  if (slots_.size() > 4096 && 8 * used_ < slots_.size()) {
    slots_ = std::vector<Slot>(slots_.size() / 2);
  } else if (used_ > 0) {
    std::fill(slots_.begin(), slots_.end(), Slot{});
  }
  // The lists keep their room for the next picture, as many as the table
  // holds cells.
  for (std::size_t k = 0; k < used_; ++k) lists_[k].clear();
  if (lists_.size() > slots_.size() / 2) lists_.resize(slots_.size() / 2);
  used_ = 0;
}

std::size_t PlacementCells::SlotOf(std::int64_t cell) const {
  // Open addressing over a power of two of slots, probed one by one; every
  // bit of both coordinates mixed into the slot, so that neighbouring cells
  // spread.
  const std::size_t mask = slots_.size() - 1;
  std::uint64_t mixed = static_cast<std::uint64_t>(cell);
  mixed = (mixed ^ (mixed >> 33)) * 0xff51afd7ed558ccdull;
  mixed = (mixed ^ (mixed >> 33)) * 0xc4ceb9fe1a85ec53ull;
  std::size_t at = static_cast<std::size_t>(mixed ^ (mixed >> 33)) & mask;
  while (slots_[at].list != kNone && slots_[at].cell != cell) at = (at + 1) & mask;
  return at;
}

void PlacementCells::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(std::max<std::size_t>(1024, 2 * old.size()), Slot{});
  for (const Slot& slot : old)
    if (slot.list != kNone) slots_[SlotOf(slot.cell)] = slot;
}

void PlacementCells::Add(std::int64_t cell, BoxId id, const QRectF& box) {
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(cell)];
  if (slot.list == kNone) {
    slot.cell = cell;
    slot.list = static_cast<std::uint32_t>(used_++);
    if (lists_.size() < used_) lists_.emplace_back();
  }
  lists_[slot.list].push_back({box, id});
}

namespace {

// Blocks of sides split in two when they reach this many.
constexpr std::size_t kMostSidesInABlock = 128;

template <typename Blocks>
auto BlockNotBelow(Blocks& blocks, double side) {
  return std::lower_bound(blocks.begin(), blocks.end(), side,
                          [](const auto& block, double s) { return block.back().first < s; });
}

template <typename Block>
auto SideNotBelow(Block& block, double side) {
  return std::lower_bound(block.begin(), block.end(), side,
                          [](const SortedSides::value_type& e, double s) { return e.first < s; });
}

}  // namespace

std::pair<std::size_t, std::size_t> SortedSides::Locate(double side) const {
  const auto block = BlockNotBelow(blocks_, side);
  if (block == blocks_.end()) return {blocks_.size(), 0};
  return {static_cast<std::size_t>(block - blocks_.begin()),
          static_cast<std::size_t>(SideNotBelow(*block, side) - block->begin())};
}

SortedSides::const_iterator SortedSides::lower_bound(double side) const {
  const auto [block, at] = Locate(side);
  return {this, block, at};
}

void SortedSides::Add(double side, BoxId id) {
  // No block is ever empty, so the search below may ask each for its last
  // side: the first side starts the first block.
  if (blocks_.empty()) {
    std::vector<value_type>& first = blocks_.emplace_back();
    first.reserve(kMostSidesInABlock);
    first.push_back({side, BoxSide{id, 1}});
    return;
  }
  auto block = BlockNotBelow(blocks_, side);
  if (block == blocks_.end()) --block;
  const auto at = SideNotBelow(*block, side);
  // Boxes come in the order placed: the first to have a side stays its
  // earliest.
  if (at != block->end() && at->first == side) {
    ++at->second.count;
    return;
  }
  block->insert(at, {side, BoxSide{id, 1}});
  if (block->size() >= kMostSidesInABlock) {
    const auto half = block->begin() + static_cast<std::ptrdiff_t>(block->size() / 2);
    std::vector<value_type> upper;
    upper.reserve(kMostSidesInABlock);
    upper.assign(half, block->end());
    block->erase(half, block->end());
    blocks_.insert(block + 1, std::move(upper));
  }
}

}  // namespace dravik::kelvane::ui

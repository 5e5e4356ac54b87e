// The free places for the texts of a figure: the node and member numbers of
// the frame model and load figures, which the model's own geometry puts
// close together wherever members are short or meet at a node.

#include <algorithm>
#include <cstdlib>

#include "mirolet/figures/beam_figure_helpers.h"

namespace dravik::mirolet {
namespace {

// How far a text may move from where it was asked for, in steps of half its
// height, and the order of the tries: nearest first, then by the angle so
// that equal distances are tried in a fixed order.
constexpr int kReach = 8;

struct Step {
  int dx, dy;
};

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = [] {
    std::vector<Step> s;
    for (int dy = -kReach; dy <= kReach; ++dy)
      for (int dx = -kReach; dx <= kReach; ++dx) s.push_back({dx, dy});
    std::stable_sort(s.begin(), s.end(), [](const Step& a, const Step& b) {
      const int da = a.dx * a.dx + a.dy * a.dy, db = b.dx * b.dx + b.dy * b.dy;
      if (da != db) return da < db;
      // Right before left, below before above: a number beside its node.
      if (a.dy != b.dy) return std::abs(a.dy) < std::abs(b.dy) || (std::abs(a.dy) == std::abs(b.dy) && a.dy > b.dy);
      return a.dx > b.dx;
    });
    return s;
  }();
  return steps;
}

long long CellKey(int cx, int cy) { return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned int>(cy); }

int CellOf(int v, int cell) { return v >= 0 ? v / cell : -((-v + cell - 1) / cell); }

}  // namespace

FigureTextRoom::FigureTextRoom(int left, int top, int right, int bottom) : bounds_{left, top, right, bottom} {}

FigureTextRoom::Box FigureTextRoom::TextBox(int x, int y, int size, int columns) {
  return Box{x, y - size, x + columns * (size / 2), y};
}

bool FigureTextRoom::Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool FigureTextRoom::Free(const Box& box) const {
  if (box.left < bounds_.left || box.right > bounds_.right || box.top < bounds_.top || box.bottom > bounds_.bottom)
    return false;
  for (int cx = CellOf(box.left, kCell); cx <= CellOf(box.right, kCell); ++cx)
    for (int cy = CellOf(box.top, kCell); cy <= CellOf(box.bottom, kCell); ++cy) {
      const auto found = cells_.find(CellKey(cx, cy));
      if (found == cells_.end()) continue;
      for (int k : found->second)
        if (Overlap(box, boxes_[static_cast<std::size_t>(k)])) return false;
    }
  return true;
}

void FigureTextRoom::Take(const Box& box) {
  const int k = static_cast<int>(boxes_.size());
  boxes_.push_back(box);
  for (int cx = CellOf(box.left, kCell); cx <= CellOf(box.right, kCell); ++cx)
    for (int cy = CellOf(box.top, kCell); cy <= CellOf(box.bottom, kCell); ++cy) cells_[CellKey(cx, cy)].push_back(k);
}

bool FigureTextRoom::TryTake(const Box& box) {
  if (!Free(box)) return false;
  Take(box);
  return true;
}

void FigureTextRoom::Block(const Box& box) { Take(box); }

void FigureTextRoom::BlockLine(int x1, int y1, int x2, int y2, int margin) {
  auto piece = [this, margin](int ax, int ay, int bx, int by) {
    Take(Box{std::min(ax, bx) - margin, std::min(ay, by) - margin, std::max(ax, bx) + margin,
             std::max(ay, by) + margin});
  };
  if (x1 == x2 || y1 == y2) {
    piece(x1, y1, x2, y2);
    return;
  }
  // Pieces no longer than kInkPiece along either axis, so that a text may
  // stand close beside a slanting line without its box being taken for the
  // line's whole extent.
  constexpr int kInkPiece = 16;
  const int pieces = (std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + kInkPiece - 1) / kInkPiece;
  int px = x1, py = y1;
  for (int k = 1; k <= pieces; ++k) {
    const int qx = x1 + static_cast<int>(static_cast<long long>(x2 - x1) * k / pieces);
    const int qy = y1 + static_cast<int>(static_cast<long long>(y2 - y1) * k / pieces);
    piece(px, py, qx, qy);
    px = qx;
    py = qy;
  }
}

std::optional<FigureTextRoom::Spot> FigureTextRoom::Place(int x, int y, int size, int columns) {
  const int step = std::max(size / 2, 1);
  for (const Step& s : Steps()) {
    const Spot spot{x + s.dx * step, y + s.dy * step};
    const Box box = TextBox(spot.x, spot.y, size, columns);
    if (!Free(box)) continue;
    Take(box);
    return spot;
  }
  return std::nullopt;
}

}  // namespace dravik::mirolet

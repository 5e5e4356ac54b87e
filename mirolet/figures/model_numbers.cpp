// The node and member numbers of the frame-model and load figures, placed as
// a drafter places them: each beside its own node or member, on none of the
// drawing's lines, symbols or arrows and on no other number. Where the
// nodes of a pile stand closer than a number is high, only every k-th is
// numbered (the ends of every straight run always), and a note line says
// that some numbers are left out; the node and member lists of the chapter
// give them all.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

namespace {

using Box = FigureTextRoom::Box;

struct ItemPoint {
  int x = 0, y = 0;
  bool operator==(const ItemPoint&) const = default;
};

long long Distance2(const Box& b, ItemPoint a) {
  const long long dx = std::max({b.left - a.x, 0, a.x - b.right});
  const long long dy = std::max({b.top - a.y, 0, a.y - b.bottom});
  return dx * dx + dy * dy;
}

// The items of one kind (the nodes, or the members' middles) in a grid of
// cells, to tell whether a text box is nearer its own item than any other:
// a number nearer another node than its own would name the wrong one.
// Items at the very same point cannot be told apart and do not compete.
class AnchorGrid {
 public:
  // Only the items drawn compete.
  AnchorGrid(std::vector<ItemPoint> anchors, const std::vector<bool>& drawn) : anchors_(std::move(anchors)) {
    for (std::size_t k = 0; k < anchors_.size(); ++k)
      if (drawn[k]) cells_[Key(Cell(anchors_[k].x), Cell(anchors_[k].y))].push_back(static_cast<int>(k));
  }
  const ItemPoint& operator[](std::size_t k) const { return anchors_[k]; }

  bool NearestIs(std::size_t own, const Box& box) const {
    const ItemPoint a = anchors_[own];
    const long long d = Distance2(box, a);
    const int r = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(d)))) + 1;
    for (int cx = Cell(box.left - r); cx <= Cell(box.right + r); ++cx)
      for (int cy = Cell(box.top - r); cy <= Cell(box.bottom + r); ++cy) {
        const auto found = cells_.find(Key(cx, cy));
        if (found == cells_.end()) continue;
        for (int k : found->second) {
          const ItemPoint& other = anchors_[static_cast<std::size_t>(k)];
          if (other == a) continue;
          if (Distance2(box, other) <= d) return false;
        }
      }
    return true;
  }

 private:
  static constexpr int kCell = 100;
  static int Cell(int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
  static long long Key(int cx, int cy) { return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned int>(cy); }
  std::vector<ItemPoint> anchors_;
  std::unordered_map<long long, std::vector<int>> cells_;
};

// The sides of an item a number may stand on, in the order they are tried:
// right of a node, left of a pile member and below a beam member first, so
// that the numbers of a pile's nodes and of its members stand on opposite
// sides of it.
struct Side {
  int dx, dy;
};
constexpr Side kNodeSides[] = {{1, -1}, {1, 0}, {1, 1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}};
constexpr Side kSteepSides[] = {{-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};
constexpr Side kFlatSides[] = {{0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}};

// The clear distance between an item and its number: first past the
// support symbol (a free end's circle reaches 15 from its node), then in
// steps of a quarter of the text height, at most kSteps of them.
constexpr int kFirstGap = 20;
constexpr int kSteps = 5;
// Above or below the level of its item a number beside it keeps this much
// off the level, where a beam's line runs.
constexpr int kLevelGap = 6;

// The box of a text `width` × `height` on `side` of (a.x, a.y) with `gap`
// between the two.
Box BesideBox(ItemPoint a, Side side, int gap, int width, int height) {
  const int left = side.dx > 0 ? a.x + gap : side.dx < 0 ? a.x - gap - width : a.x - width / 2;
  int top;
  if (side.dx != 0 && side.dy != 0)
    top = side.dy < 0 ? a.y - kLevelGap - height : a.y + kLevelGap;
  else
    top = side.dy > 0 ? a.y + gap : side.dy < 0 ? a.y - gap - height : a.y - height / 2;
  return Box{left, top, left + width, top + height};
}

struct Label {
  bool node = true;
  int item = 0;  // the node or member index
  std::string text;
  const Side* sides = kNodeSides;
};

}  // namespace

void ReportGenerator::BlockModelMember(FigureTextRoom& room, int m) const {
  const int i = ModelMemberStart[m], j = ModelMemberEnd[m];
  const int x1 = ModelFigureX(ModelNodeX[i]), y1 = ModelFigureY(ModelNodeY[i]);
  const int x2 = ModelFigureX(ModelNodeX[j]), y2 = ModelFigureY(ModelNodeY[j]);
  room.BlockLine(x1, y1, x2, y2);
  if (ModelNodeFree(i))
    BlockFreeNode(room, i);
  else
    room.Block(SupportSymbolBox(x1, y1, ModelNodeSupport[i][0], ModelNodeSupport[i][1], 0));
  if (ModelNodeFree(j))
    BlockFreeNode(room, j);
  else
    room.Block(SupportSymbolBox(x2, y2, ModelNodeSupport[j][0], ModelNodeSupport[j][1], 1));
}

FigureTextRoom::Box SupportSymbolBox(int x, int y, int code, int rollerDirection, int endFlag) {
  if (code == 3) return {x - 15, y - 15, x + 15, y + 15};
  if (code == 2 && rollerDirection == 0) return {x - 20, y, x + 20, y + 47};
  if (code == 2) return {x, y - 20, x + 47, y + 20};
  if (code == 1) return {x - 20, y, x + 20, y + 35};
  if (endFlag == 0) return {x - 25, y, x + 20, y + 26};
  return {x, y - 25, x + 26, y + 20};
}

void ReportGenerator::WriteModelNumbers(printdata::FigureFile& f, FigureTextRoom& room) const {
  const int T = FigTextSize;
  const int nodes = ModelNodeCount;
  std::vector<ItemPoint> nodeAt(static_cast<std::size_t>(std::max(nodes, 0)));
  for (int i = 0; i < nodes; ++i) nodeAt[i] = {ModelFigureX(ModelNodeX[i]), ModelFigureY(ModelNodeY[i])};

  // The drawn members at every node.
  struct End {
    int node, member;
  };
  std::vector<std::vector<End>> at(nodeAt.size());
  std::vector<ItemPoint> middle(static_cast<std::size_t>(std::max(ModelMemberCount, 0)));
  std::vector<bool> drawn(middle.size(), false);
  for (int m = 0; m < ModelMemberCount; ++m) {
    const int i = ModelMemberStart[m], j = ModelMemberEnd[m];
    if (i < 0 || i >= nodes || j < 0 || j >= nodes) continue;
    drawn[m] = true;
    middle[m] = {(nodeAt[i].x + nodeAt[j].x) / 2, (nodeAt[i].y + nodeAt[j].y) / 2};
    at[i].push_back({j, m});
    if (j != i) at[j].push_back({i, m});
  }

  // A node ends a straight run of members unless exactly two members meet
  // there in one line at a free node.
  std::vector<bool> runEnd(nodeAt.size(), false);
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (at[i].empty()) continue;
    if (at[i].size() != 2 || !ModelNodeFree(static_cast<int>(i)) || at[i][0].member == at[i][1].member) {
      runEnd[i] = true;
      continue;
    }
    const ItemPoint o = nodeAt[i], a = nodeAt[static_cast<std::size_t>(at[i][0].node)],
                 b = nodeAt[static_cast<std::size_t>(at[i][1].node)];
    const double ux = a.x - o.x, uy = a.y - o.y, vx = b.x - o.x, vy = b.y - o.y;
    const double cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
    runEnd[i] = dot >= 0 || std::fabs(cross) > 0.02 * std::hypot(ux, uy) * std::hypot(vx, vy);
  }

  // The ends of every run first (its end nodes, then its end members), so
  // that the numbers in between take the places these leave.
  std::vector<Label> labels, runEndMembers, between;
  auto nodeLabel = [&](int i) { between.push_back({true, i, Format("%d", i + 1), kNodeSides}); };
  auto memberLabel = [&](int m, bool atRunEnd) {
    const int i = ModelMemberStart[m], j = ModelMemberEnd[m];
    // Steep when the member rises more than it runs: its number beside its
    // middle, any other's below it.
    const bool steep = std::fabs(ModelNodeY[j] - ModelNodeY[i]) > std::fabs(ModelNodeX[j] - ModelNodeX[i]);
    (atRunEnd ? runEndMembers : between).push_back({false, m, Format("(%d)", m + 1), steep ? kSteepSides : kFlatSides});
  };
  for (int i = 0; i < nodes; ++i)
    if (runEnd[i]) labels.push_back({true, i, Format("%d", i + 1), kNodeSides});

  // Each straight run between two run ends, numbered at a pitch that keeps
  // its numbers a text apart: along a pile one above the other, along a
  // beam side by side.
  int thinned = 0;
  std::vector<bool> walked(middle.size(), false);
  std::vector<int> runNodes, runMembers;
  auto numberRun = [&]() {
    const int last = static_cast<int>(runNodes.size()) - 1;
    // Positions along the run (the larger of the two projections of each
    // member, so that along a pile they are the heights) of its nodes and
    // of its members' middles.
    std::vector<long long> nodePos(runNodes.size(), 0), middlePos(runMembers.size(), 0);
    int widestNode = 0, widestMember = 0;
    for (int k = 0; k < last; ++k) {
      const ItemPoint a = nodeAt[runNodes[k]], b = nodeAt[runNodes[k + 1]];
      const int step = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
      nodePos[k + 1] = nodePos[k] + step;
      middlePos[k] = nodePos[k] + step / 2;
    }
    for (int n : runNodes) widestNode = std::max(widestNode, static_cast<int>(Format("%d", n + 1).size()));
    for (int m : runMembers) widestMember = std::max(widestMember, static_cast<int>(Format("(%d)", m + 1).size()));
    const ItemPoint first = nodeAt[runNodes.front()], end = nodeAt[runNodes.back()];
    const bool alongY = std::abs(end.y - first.y) >= std::abs(end.x - first.x);
    // A number is given to an item at least `need` along the run from the
    // last one numbered and from the run's far end (numbered always): where
    // the items stand evenly, every k-th.
    const long long nodeNeed = alongY ? T + 10 : widestNode * (T / 2) + 10;
    const long long memberNeed = alongY ? T + 10 : widestMember * (T / 2) + 10;
    long long numbered = 0;
    for (int k = 1; k < last; ++k) {
      if (nodePos[k] - numbered >= nodeNeed && nodePos[last] - nodePos[k] >= nodeNeed) {
        nodeLabel(runNodes[k]);
        numbered = nodePos[k];
      } else {
        ++thinned;
      }
    }
    const int lastMember = last - 1;
    numbered = middlePos[0];
    memberLabel(runMembers[0], true);
    for (int k = 1; k <= lastMember; ++k) {
      const long long fromLast = middlePos[k] - numbered;
      if (k == lastMember && fromLast >= memberNeed) {
        memberLabel(runMembers[k], true);
      } else if (k < lastMember && fromLast >= memberNeed && middlePos[lastMember] - middlePos[k] >= memberNeed) {
        memberLabel(runMembers[k], false);
        numbered = middlePos[k];
      } else {
        ++thinned;
      }
    }
  };
  auto walk = [&](int start, End first) {
    runNodes.assign(1, start);
    runMembers.clear();
    End step = first;
    while (true) {
      walked[step.member] = true;
      runNodes.push_back(step.node);
      runMembers.push_back(step.member);
      if (runEnd[step.node]) break;
      const auto& ends = at[step.node];
      step = ends[0].member == step.member ? ends[1] : ends[0];
    }
    numberRun();
  };
  for (int i = 0; i < nodes; ++i)
    if (runEnd[i])
      for (const End& e : at[i])
        if (!walked[e.member]) walk(i, e);
  // A closed ring of runs without an end starts at its first node.
  for (int m = 0; m < ModelMemberCount; ++m) {
    if (!drawn[m] || walked[m]) continue;
    const int i = ModelMemberStart[m];
    runEnd[i] = true;
    labels.push_back({true, i, Format("%d", i + 1), kNodeSides});
    walk(i, at[i][0].member == m ? at[i][0] : at[i][1]);
  }

  // The note goes under the model, its room kept whether or not it is
  // printed, so that the numbers stand in the same places either way.
  const std::string note = Sj("※ 混み合う所の節点番号・部材番号は一部を省略（節点・部材の一覧表による）");
  const int noteX = 150, noteY = 6180;
  room.Block(FigureTextRoom::TextBox(noteX, noteY, T, static_cast<int>(note.size())));

  labels.insert(labels.end(), runEndMembers.begin(), runEndMembers.end());
  labels.insert(labels.end(), between.begin(), between.end());

  std::vector<bool> nodeDrawn(at.size());
  for (std::size_t i = 0; i < at.size(); ++i) nodeDrawn[i] = !at[i].empty();
  const AnchorGrid nodeGrid(nodeAt, nodeDrawn), memberGrid(middle, drawn);
  // The node numbers placed so far, each widened by a blank on either side:
  // two node numbers on one line keep at least that much paper between them,
  // so that "14" beside node 14 and "16" left of node 16 never run together
  // as one "14 16". A member's number stands apart by its parentheses.
  FigureTextRoom spacing(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                         std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
  int unplaced = 0;
  for (const Label& label : labels) {
    const AnchorGrid& grid = label.node ? nodeGrid : memberGrid;
    const ItemPoint a = grid[static_cast<std::size_t>(label.item)];
    const int width = static_cast<int>(label.text.size()) * (T / 2);
    bool placed = false;
    for (int s = 0; s <= kSteps && !placed; ++s) {
      const int gap = kFirstGap + s * (T / 4);
      for (int k = 0; k < 8 && !placed; ++k) {
        const Box box = BesideBox(a, label.sides[k], gap, width, T);
        if (!grid.NearestIs(static_cast<std::size_t>(label.item), box) || (label.node && !spacing.Free(box)) ||
            !room.TryTake(box))
          continue;
        f.Text(box.left, box.bottom, T, T, 0, 2, label.text);
        if (label.node) spacing.Block({box.left - T / 2, box.top, box.right + T / 2, box.bottom});
        placed = true;
      }
    }
    if (!placed) ++unplaced;
  }
  if (thinned + unplaced > 0) f.Text(noteX, noteY, T, T, 0, 2, note);
}

}  // namespace dravik::mirolet

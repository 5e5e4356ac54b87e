// ZM_FRM.PZK: the analysis model of the reported frame, every member a line
// with the support symbol of both ends, the node numbers and the member
// numbers in parentheses beside them. On the way the model is copied into the drawing
// tables and the load-arrow scale is fixed, which the load figures of the
// same chapter draw with.

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;
using printdata::Format;

namespace {

// A member is drawn only when both its end indexes name a node of the
// tables: the tables are indexed by them.
bool Drawable(const ReportGenerator& r, int m) {
  const int i = r.ModelMemberStart[m], j = r.ModelMemberEnd[m];
  const int nodes = r.ModelNodeCount;
  return i >= 0 && i < nodes && j >= 0 && j < nodes;
}

}  // namespace

namespace {
// The box the common scale rule fits the model to is 2500 wide and 4500
// high. A frame whose common fit, set by its width, leaves it less than half
// that high (a long, shallow pier: its pile nodes, a metre or less apart,
// fall closer than their numbers are high; the 10 × 10 pier took 30 % of
// the height) is fitted to the box both ways: its height is stretched to
// the box's, and the figure says by how much.
constexpr double kStripHeight = 2250.0, kStretchedHeight = 4500.0, kFrameBoxHeight = 4500.0;
// The middle of the frame below its title band (y 500 to 6200).
constexpr int kDrawingMiddle = 3350;
// What the load arrows of a stretched model give up at their top for the
// note of the stretch: the note's height.
constexpr int kStretchNoteClearance = 60;
}  // namespace

void ReportGenerator::FitModelHeight(double bottom) {
  const double dy = FigYMax - bottom;
  FigModelScaleY = FigScale;
  if (!std::isfinite(dy) || dy <= 0.0 || !(dy * FigScale < kStripHeight)) return;
  FigModelScaleY = kStretchedHeight / dy;
  // Centred in the box's height, as the common rule centres it.
  FigYMin = bottom - (kFrameBoxHeight - kStretchedHeight) / 2.0 / FigModelScaleY;
}

int ReportGenerator::ModelFigureX(double x) const {
  return 1900 - TruncToInt((FigXMax - FigXMin) / 2 * FigScale) + TruncToInt((x - FigXMin) * FigScale);
}

int ReportGenerator::ModelFigureY(double y) const {
  return 6000 - TruncToInt((y - FigYMin) * FigModelScaleY) + FigModelShiftY;
}

void DrawSupportSymbol(printdata::FigureFile& f, int x, int y, int code, int rollerDirection, int endFlag) {
  auto line = [&f](int x1, int y1, int x2, int y2) { f.Line(x1, y1, x2, y2, 0, 2); };
  if (code == 3) {
    f.Circle(x, y, 15, 2);
  } else if (code == 2 && rollerDirection == 0) {
    line(x, y, x - 20, y + 35);
    line(x, y, x + 20, y + 35);
    line(x - 20, y + 35, x + 20, y + 35);
    line(x - 20, y + 47, x + 20, y + 47);
  } else if (code == 2) {
    line(x, y, x + 35, y - 20);
    line(x, y, x + 35, y + 20);
    line(x + 35, y - 20, x + 35, y + 20);
    line(x + 47, y - 20, x + 47, y + 20);
  } else if (code == 1) {
    line(x, y, x - 20, y + 35);
    line(x, y, x + 20, y + 35);
    line(x - 20, y + 35, x + 20, y + 35);
  } else if (endFlag == 0) {
    line(x - 20, y, x + 20, y);
    line(x - 15, y, x - 25, y + 26);
    line(x - 5, y, x - 15, y + 26);
    line(x + 5, y, x - 5, y + 26);
    line(x + 15, y, x + 5, y + 26);
  } else {
    line(x, y - 20, x, y + 20);
    line(x, y - 15, x + 26, y - 25);
    line(x, y - 5, x + 26, y - 15);
    line(x, y + 5, x + 26, y - 5);
    line(x, y + 15, x + 26, y + 5);
  }
}

void ReportGenerator::DrawModelMember(printdata::FigureFile& f, int m) const {
  const int i = ModelMemberStart[m], j = ModelMemberEnd[m];
  const int x1 = ModelFigureX(ModelNodeX[i]), y1 = ModelFigureY(ModelNodeY[i]);
  const int x2 = ModelFigureX(ModelNodeX[j]), y2 = ModelFigureY(ModelNodeY[j]);
  f.Line(x1, y1, x2, y2, 0, 2);
  if (ModelNodeFree(i))
    DrawFreeNode(f, i, x2, y2);
  else
    DrawSupportSymbol(f, x1, y1, ModelNodeSupport[i][0], ModelNodeSupport[i][1], 0);
  if (ModelNodeFree(j))
    DrawFreeNode(f, j, x1, y1);
  else
    DrawSupportSymbol(f, x2, y2, ModelNodeSupport[j][0], ModelNodeSupport[j][1], 1);
}

namespace {
// Free-node marks in figure units (0.04 mm): a pen's stroke is 2.5 units
// wide a pen number (0.1 mm), and two marks keep kMarkClearance of paper
// between their strokes. The full circle is 15 with pen 2; a smaller one is
// drawn with pen 1 so that its inside stays white, down to kSmallestCircle.
// A node closer than that to another is marked by a bar across its member,
// kBarHalf long each side.
constexpr int kFullCircle = 15, kSmallestCircle = 5, kBarHalf = 8;
constexpr double kStrokePerPen = 2.5, kMarkClearance = 3.0;

// The distance two circles of radius r drawn with `pen` need between their
// centres.
double CircleSpacing(int r, int pen) { return 2.0 * r + pen * kStrokePerPen + kMarkClearance; }

// The figure points of the drawn free nodes in cells of the largest spacing
// that matters (that of the full circles): a node's nearest neighbour
// closer than it lies in its own cell or one of the eight around.
class FreeNodeCells {
 public:
  static constexpr int kCell = 40;
  static_assert(kCell >= 2 * kFullCircle + 2 * kStrokePerPen + kMarkClearance);
  void Add(int node, int x, int y) {
    points_.push_back({node, x, y});
    cells_[Key(Cell(x), Cell(y))].push_back(points_.size() - 1);
  }
  // The distance from node k's point to the nearest other point (one at the
  // very same point excepted: their marks coincide), or kCell when none is
  // nearer.
  double Nearest(std::size_t k) const {
    const Point& p = points_[k];
    double best = kCell;
    for (int cx = Cell(p.x) - 1; cx <= Cell(p.x) + 1; ++cx)
      for (int cy = Cell(p.y) - 1; cy <= Cell(p.y) + 1; ++cy) {
        const auto found = cells_.find(Key(cx, cy));
        if (found == cells_.end()) continue;
        for (std::size_t o : found->second) {
          const Point& q = points_[o];
          if (q.x == p.x && q.y == p.y) continue;
          best = std::min(best, std::hypot(double(q.x - p.x), double(q.y - p.y)));
        }
      }
    return best;
  }
  std::size_t Size() const { return points_.size(); }
  int Node(std::size_t k) const { return points_[k].node; }

 private:
  struct Point {
    int node, x, y;
  };
  static int Cell(int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
  static long long Key(int cx, int cy) { return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned int>(cy); }
  std::vector<Point> points_;
  std::unordered_map<long long, std::vector<std::size_t>> cells_;
};
}  // namespace

void ReportGenerator::SizeModelNodeMarks() {
  ModelNodeBarred.assign(static_cast<std::size_t>(std::max(ModelNodeCount, 0)), false);
  FreeNodeCells cells;
  std::vector<bool> taken(ModelNodeBarred.size(), false);
  for (int m = 0; m < ModelMemberCount; ++m) {
    if (!Drawable(*this, m)) continue;
    for (int i : {ModelMemberStart[m], ModelMemberEnd[m]}) {
      if (!ModelNodeFree(i) || taken[i]) continue;
      taken[i] = true;
      cells.Add(i, ModelFigureX(ModelNodeX[i]), ModelFigureY(ModelNodeY[i]));
    }
  }
  std::vector<double> nearest(cells.Size());
  double closest = FreeNodeCells::kCell;
  for (std::size_t k = 0; k < cells.Size(); ++k) closest = std::min(closest, nearest[k] = cells.Nearest(k));
  // One size for every circle of the figure, the largest the closest two
  // free nodes leave room for.
  FigNodeRadius = kFullCircle;
  if (closest >= CircleSpacing(kFullCircle, 2)) return;
  FigNodeRadius = std::clamp(static_cast<int>((closest - kStrokePerPen - kMarkClearance) / 2), kSmallestCircle,
                             kFullCircle);
  for (std::size_t k = 0; k < cells.Size(); ++k)
    if (nearest[k] < CircleSpacing(FigNodeRadius, 1)) ModelNodeBarred[cells.Node(k)] = true;
}

bool ReportGenerator::ModelNodeFree(int node) const { return ModelNodeSupport[node][0] == 3; }

bool ReportGenerator::ModelNodeMarkedByBar(int node) const {
  // A node beyond the bar table (tables filled without sizing the marks)
  // has no bar.
  return static_cast<std::size_t>(node) < ModelNodeBarred.size() && ModelNodeBarred[node];
}

void ReportGenerator::DrawFreeNode(printdata::FigureFile& f, int node, int towardX, int towardY) const {
  const int x = ModelFigureX(ModelNodeX[node]), y = ModelFigureY(ModelNodeY[node]);
  if (ModelNodeMarkedByBar(node)) {
    // Across the member: along its normal, or flat for a member of no
    // length.
    const double dx = towardX - x, dy = towardY - y, length = std::hypot(dx, dy);
    double nx = length > 0 ? -dy / length : 1.0, ny = length > 0 ? dx / length : 0.0;
    // Drawn from left to right (upwards when upright), whichever end of the
    // member the node is.
    if (nx < 0 || (nx == 0 && ny > 0)) nx = -nx, ny = -ny;
    const int bx = static_cast<int>(std::lround(nx * kBarHalf)), by = static_cast<int>(std::lround(ny * kBarHalf));
    f.Line(x - bx, y - by, x + bx, y + by, 0, 2);
  } else if (FigNodeRadius >= kFullCircle) {
    f.Circle(x, y, kFullCircle, 2);
  } else {
    f.Circle(x, y, FigNodeRadius, 1);
  }
}

void ReportGenerator::BlockFreeNode(FigureTextRoom& room, int node) const {
  const int x = ModelFigureX(ModelNodeX[node]), y = ModelFigureY(ModelNodeY[node]);
  const int r = ModelNodeMarkedByBar(node) ? kBarHalf : std::min(FigNodeRadius, kFullCircle);
  room.Block({x - r, y - r, x + r, y + r});
}

FigureTextRoom ReportGenerator::ModelTextRoom() const {
  // Inside the frame, below the title band's rule, clear of both.
  return FigureTextRoom(110, 510, 3990, 6190);
}

void ReportGenerator::SizeModelTables(int nodes, int members) {
  const auto nodeRows = static_cast<std::size_t>(std::max(nodes, 0));
  const auto memberRows = static_cast<std::size_t>(std::max(members, 0));
  ModelNodeX.assign(nodeRows, 0.0);
  ModelNodeY.assign(nodeRows, 0.0);
  ModelNodeSupport.assign(nodeRows, {});
  ModelNodeLoadV.assign(nodeRows, {});
  ModelNodeLoadH.assign(nodeRows, {});
  ModelMemberStart.assign(memberRows, 0);
  ModelMemberEnd.assign(memberRows, 0);
  ModelMemberLoadHStart.assign(memberRows, {});
  ModelMemberLoadHEnd.assign(memberRows, {});
  ModelMemberLoadVStart.assign(memberRows, {});
  ModelMemberLoadVEnd.assign(memberRows, {});
  ModelMemberAxialFlag.assign(memberRows, 0.0);
  ModelNodeBarred.assign(nodeRows, false);
}

void ReportGenerator::WriteModelStretchNote(printdata::FigureFile& f, FigureTextRoom& room) const {
  // A drawing stretched upwards says so under the title band.
  if (!(FigModelScaleY > FigScale * 1.05)) return;
  const std::string note = Sj("※ 鉛直方向の縮尺は水平方向の") + Real("%.1f", FigModelScaleY / FigScale) + Sj("倍");
  const int columns = static_cast<int>(note.size());
  room.Block(FigureTextRoom::TextBox(200, 590, 60, columns));
  f.Text(200, 590, 60, 60, 0, 2, note);
}

Status ReportGenerator::WriteFrameModelFigure() {
  printdata::FigureFile f(ProgramFile(printdata::kFrameModelFigure));
  f.NameLine(Sj("zm_frm.pzk    フレームモデル図"));
  f.SizeLine("46 64");

  // 2. The drawing tables.
  ModelNodeCount = 0;
  ModelMemberCount = 0;
  FigMaxLoad = 0;
  const int nodeCount = Model ? static_cast<int>(Model->Nodes.size()) : 0;
  const int memberCount = Model ? static_cast<int>(Model->Members.size()) : 0;
  SizeModelTables(nodeCount, memberCount);
  auto widen = [this](double v) {
    if (std::isfinite(v)) FigMaxLoad = std::fmax(FigMaxLoad, std::fabs(v));
  };
  for (int m = 0; m < memberCount; ++m) {
    const DatalistMember& member = Model->Members[m];
    for (int i : {member.NodeI, member.NodeJ}) {
      if (i < 0 || i >= nodeCount) continue;
      const DatalistNode& node = Model->Nodes[i];
      ModelNodeX[i] = Conditions.LeftRightLabels == 0 ? node.Coordinate[0]
                      : Conditions.LastFrameIndex == 0 ? node.Coordinate[2]
                                                       : node.Coordinate[0] + node.Coordinate[2];
      ModelNodeY[i] = node.Coordinate[1];
      ModelNodeSupport[i] = {node.Fixity[0], node.Fixity[1]};
      for (int c = 0; c < kLoadCases; ++c) {
        ModelNodeLoadV[i][c] = node.VerticalLoad[c];
        ModelNodeLoadH[i][c] = node.HorizontalLoad[c];
        widen(node.VerticalLoad[c]);
        widen(node.HorizontalLoad[c]);
      }
    }
    ModelMemberStart[m] = member.NodeI;
    ModelMemberEnd[m] = member.NodeJ;
    for (int c = 0; c < kLoadCases; ++c) {
      ModelMemberLoadHStart[m][c] = member.HorizontalLoadI[c];
      ModelMemberLoadHEnd[m][c] = member.HorizontalLoadJ[c];
      ModelMemberLoadVStart[m][c] = member.LoadI[c];
      ModelMemberLoadVEnd[m][c] = member.LoadJ[c];
      for (double v : {member.HorizontalLoadI[c], member.HorizontalLoadJ[c], member.LoadI[c], member.LoadJ[c]}) widen(v);
    }
    ModelMemberAxialFlag[m] = member.AxialLoad;
  }
  ModelNodeCount = nodeCount;
  ModelMemberCount = memberCount;

  // 3. Frame and title.
  DrawFrameWithTitleBand(f, Sj("《 解 析 モ デ ル 図 》"));

  // 4, 5. The model window over the member ends, fitted to the box.
  FigXMin = FigYMin = 999.9;
  FigXMax = FigYMax = -999.9;
  for (int m = 0; m < ModelMemberCount; ++m) {
    if (!Drawable(*this, m)) continue;
    for (int i : {ModelMemberStart[m], ModelMemberEnd[m]}) {
      FigXMin = std::fmin(FigXMin, ModelNodeX[i]);
      FigXMax = std::fmax(FigXMax, ModelNodeX[i]);
      FigYMin = std::fmin(FigYMin, ModelNodeY[i]);
      FigYMax = std::fmax(FigYMax, ModelNodeY[i]);
    }
  }
  const double bottom = FigYMin;
  FitFigureScale(false);
  FitModelHeight(bottom);
  // The box of the common rule keeps 1000 units above the model for the
  // load figures' arrows and stands it low in the frame; this figure has no
  // arrows, and its model is centred between the title band's rule and the
  // frame's foot (the model's height middle at 3350, not 3750).
  FigModelShiftY = 0;
  if (ModelMemberCount > 0 && std::isfinite(bottom) && std::isfinite(FigYMax) && FigYMax >= bottom)
    FigModelShiftY = kDrawingMiddle - (ModelFigureY(bottom) + ModelFigureY(FigYMax)) / 2;
  FigFrameModelShiftY = FigModelShiftY;
  SizeModelNodeMarks();

  // 6. Members and supports, the topmost member end; then the numbers,
  // clear of every line and symbol.
  int top = 9999;
  FigureTextRoom room = ModelTextRoom();
  for (int m = 0; m < ModelMemberCount; ++m) {
    if (!Drawable(*this, m)) continue;
    DrawModelMember(f, m);
    BlockModelMember(room, m);
    top = std::min({top, ModelFigureY(ModelNodeY[ModelMemberStart[m]]), ModelFigureY(ModelNodeY[ModelMemberEnd[m]])});
  }
  WriteModelStretchNote(f, room);
  WriteModelNumbers(f, room);

  // 7. The load-arrow scale, once a run: the longest load reaches from the
  // topmost member end, where the load figures draw it, to about y = 600.
  // Without any load it is 0.
  if (FigLoadRoom < 0) {
    FigLoadRoom = top - FigModelShiftY - 600;
    // A stretched model's load figures carry the note of the stretch under
    // the title band (down to 590): the longest arrow stops a text's height
    // short of it.
    if (FigModelScaleY > FigScale * 1.05) FigLoadRoom -= kStretchNoteClearance;
    FigLoadScale = FigMaxLoad > 0 ? FigLoadRoom / FigMaxLoad : 0.0;
  }
  // The load figures draw the model where the common rule stands it.
  FigModelShiftY = 0;
  return f.Commit();
}

}  // namespace dravik::mirolet

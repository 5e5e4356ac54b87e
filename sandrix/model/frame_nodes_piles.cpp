// GenerateNodes and GeneratePiles: the loading widths of the two study
// lines, one node per pile head (coincident heads share one), the pile-head
// nodes of the study lines, and the piles of both study lines divided into
// segments from tip to head at the corrosion-zone limits, at the joint and at
// the soil-layer limits.

#include "sandrix/model/frame_nodes_piles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/model/frame_positions.h"

namespace dravik::sandrix {

int ClassifyMergePoint(double a, double b, double c) {
  int code = 0;
  double m = a;
  if (a > b) {
    code = 1;
    m = b;
  } else if (a == b) {
    code = 3;
  }
  if (m > c) return 2;
  if (m == c) return code == 0 ? 4 : code == 1 ? 5 : 6;
  return code;
}

namespace {

double Radians(double degrees) { return -degrees * std::acos(-1.0) / 180.0; }

std::string PileCellName(int i, int j) {
  return "(" + std::to_string(i + 1) + ", " + std::to_string(j + 1) + ")";
}

// A pile at 90° or more from the vertical has no height: its length along
// the axis would follow from a division by cos θ = 0.
Status CheckInclination(const CPileCell& cell, int i, int j) {
  const double angle = cell.Inclination;
  if (!(std::fabs(angle) < 90.0)) {
    return Fail("QDM_WIN.CAL: the inclination of pile " + PileCellName(i, j) +
                " must lie below 90 degrees");
  }
  return {};
}

}  // namespace

CBuilderNode* CDataBuilderDoc::NewNode() {
  NodeStore.push_back(std::make_unique<CBuilderNode>());
  return NodeStore.back().get();
}

CBuilderMember* CDataBuilderDoc::NewMember() {
  MemberStore.push_back(std::make_unique<CBuilderMember>());
  return MemberStore.back().get();
}

Status CDataBuilderDoc::GenerateNodes() {
  const CControlHeader& c = *Control;
  const int rowsPar = c.PileRowsPar;
  const int rowsPerp = c.PileRowsPerp;

  // The study line of the parallel direction lies among the perpendicular
  // rows, the one of the perpendicular direction among the parallel rows.
  const StudyLineWidth par = WalkStudyLine(PositionsPerp, rowsPerp, StudyPar[0]);
  if (par.Found) {
    TributaryWidthPar = par.Tributary;
    NeighbourSpanPar = par.Neighbour;
  }
  if (rowsPerp == 1) TributaryWidthPar = c.PlanWidth;
  const StudyLineWidth perp = WalkStudyLine(PositionsPar, rowsPar, StudyPerp[0]);
  if (perp.Found) {
    TributaryWidthPerp = perp.Tributary;
    NeighbourSpanPerp = perp.Neighbour;
  }
  if (rowsPar == 1) TributaryWidthPerp = c.PlanLength;
  // The loads of the beam line are spread over its loading width: a study
  // position that is not among the pile rows would leave it at 0.
  const bool checkFound = c.CheckDirection == 0 ? (perp.Found || rowsPar == 1)
                                                : (par.Found || rowsPerp == 1);
  if (!checkFound) {
    return Fail("QDM_WIN.CAL: the selected study position lies beyond the pile rows");
  }

  // One node per pile head, halfway down the superstructure.
  for (int m = 0; m < rowsPar; ++m) {
    for (int u = 0; u < rowsPerp; ++u) {
      CPileCell& cell = Cell(m, u);
      if (Status s = CheckInclination(cell, m, u); !s) return s;
      CBuilderNode* node = NewNode();
      node->X = PositionsPerp[u + 1];
      node->Z = PositionsPar[m + 1];
      node->Y = (c.TopElevation + c.BottomElevation) * 0.5;
      cell.HeadNode = node;
      // The pile length counts from the underside of the superstructure:
      // the part above it lies along the axis between head and underside.
      if (c.PileLengthSetting != 0) {
        const double theta = Radians(cell.Inclination);
        cell.HeadOffset =
            batch::RoundTo(std::fabs((node->Y - c.BottomElevation) / std::cos(theta)), 3);
      }
    }
  }

  // The heads of two coincident rows are one node.
  if (par.PairMet) {
    for (int m = 0; m < rowsPar; ++m) {
      for (int v = 0; v < rowsPerp; ++v) {
        const CBuilderNode* head = Cell(m, v).HeadNode;
        for (int w = 0; w < rowsPerp; ++w) {
          CBuilderNode*& other = Cell(m, w).HeadNode;
          if (w != v && other->X == head->X && other->Y == head->Y) {
            other = Cell(m, v).HeadNode;
            break;
          }
        }
      }
    }
  }
  if (perp.PairMet) {
    for (int t = 0; t < rowsPerp; ++t) {
      for (int v = 0; v < rowsPar; ++v) {
        const CBuilderNode* head = Cell(v, t).HeadNode;
        for (int w = 0; w < rowsPar; ++w) {
          CBuilderNode*& other = Cell(w, t).HeadNode;
          if (w != v && other->Z == head->Z && other->Y == head->Y) {
            other = Cell(v, t).HeadNode;
            break;
          }
        }
      }
    }
  }

  // The distinct heads along each study line.
  StudyNodesPerp.clear();
  StudyNodesPar.clear();
  auto append = [](std::vector<CBuilderNode*>& list, CBuilderNode* node) {
    if (list.empty() || list.back() != node) list.push_back(node);
  };
  for (int v = 0; v < rowsPerp; ++v) append(StudyNodesPerp, Cell(StudyPerp[1], v).HeadNode);
  for (int m = 0; m < rowsPar; ++m) append(StudyNodesPar, Cell(m, StudyPar[1]).HeadNode);
  return {};
}

namespace {

constexpr double kNoWallLeft = 1e-6;  // m

// A pipe whose corrosion loss reaches its wall thickness has no section
// left: its area would come out negative and the frame would be nonsense.
// A rectangular section keeps its dimensions whatever the loss.
Status CheckRemainingWall(const CPileCell& cell, int i, int j, int zone, int part) {
  const CInputPile& pile = *cell.Pile;
  if (pile.CatalogueFlag == 1 || zone <= 0 || zone >= cell.CorrosionCount()) return {};
  const double wall = part == 0 ? pile.ThicknessAbove : pile.ThicknessBelow;
  const double loss = cell.Corrosion[zone]->Loss;
  // The loss is a product of decimal inputs (30 years × 0.3 mm is not
  // exactly 9 mm in binary): a wall left thinner than a micrometre is none.
  if (loss <= 0.0 || wall - loss > kNoWallLeft) return {};
  const char* where = !pile.SectionChangeNode ? "" : part == 0 ? " above the joint" : " below the joint";
  char text[160];
  std::snprintf(text, sizeof text, "a loss of %.3f mm over the service life on a wall of %.3f mm%s",
                loss * 1000.0, wall * 1000.0, where);
  return Fail("QDM_WIN.CAL: pile " + PileCellName(i, j) + ": corrosion zone " +
              std::to_string(zone) + " leaves no wall: " + text);
}

// Divides the pile of one cell into segments from its tip to its head.
Status DividePile(CDataBuilderDoc& doc, int i, int j) {
  const CControlHeader& c = *doc.Control;
  CPileCell& cell = doc.Cell(i, j);
  if (!cell.Pile || cell.HeadNode == nullptr) {
    return Fail("the pile " + PileCellName(i, j) + " has no data");
  }
  const CInputPile& pile = *cell.Pile;

  // The zones are shared with the other cells of the perpendicular row; a
  // zone from the ground surface starts at this pile's own ground, so each
  // cell resolves its own copy.
  for (std::shared_ptr<CCorrosionZone>& zone : cell.Corrosion) {
    zone = std::make_shared<CCorrosionZone>(*zone);
  }
  cell.ApplyCorrosion(c.ServiceLife, c.CathodicYears, c.CathodicRate);
  // A raked pile leans in the plane the input names: going down, its axis
  // moves across the face line (X) or along it (Z). A positive angle puts
  // the tip at the larger coordinate.
  const bool alongLine = c.InclinationDirection != 0;
  cell.MakeSectionChangeNode(alongLine);

  const CBuilderNode& h = *cell.HeadNode;
  const double theta = Radians(cell.Inclination);
  const double tanTheta = std::tan(theta);
  const double length = pile.Length + cell.HeadOffset;
  // Every node lies on the pile axis through the head node: the elevation
  // fixes the node and the lean follows from the inclination.
  auto onAxis = [&](CBuilderNode& n) {
    const double lean = (h.Y - n.Y) * tanTheta;
    n.X = alongLine ? h.X : h.X - lean;
    n.Z = alongLine ? h.Z - lean : h.Z;
  };

  cell.NodeChain.clear();
  cell.MemberChain.clear();
  CBuilderNode* tip = doc.NewNode();
  tip->Y = batch::RoundTo(h.Y - length * std::cos(theta), 3);
  onAxis(*tip);
  const int tipRestraint = c.PileTipCondition != 0 ? 1 : 0;
  tip->SupportCode = tipRestraint;
  tip->SupportVariant = 0;
  tip->SupportCode2 = tipRestraint;
  cell.NodeChain.push_back(tip);

  auto addSegment = [&](CBuilderNode* upper, int a, int b, int s, bool joint) -> Status {
    // Two division points that coincide to the millimetre of the model (a
    // soil boundary at the joint, a corrosion limit on the tip) are one
    // point: the segment between them is no segment. The member below keeps
    // the joint mark, and the head, where the pile meets the beam, stays the
    // top node of the chain.
    const CBuilderNode& lower = *cell.NodeChain.back();
    if (batch::RoundTo(std::hypot(upper->X - lower.X, upper->Y - lower.Y, upper->Z - lower.Z), 3) == 0.0) {
      if (cell.MemberChain.empty()) return {};
      CBuilderMember& below = *cell.MemberChain.back();
      if (joint) below.JointMark = 1;
      if (upper == cell.HeadNode) {
        below.NodeB = upper;
        cell.NodeChain.back() = upper;
        below.Length = batch::RoundTo(below.MemberLength(), 3);
      }
      return {};
    }
    if (Status st = CheckRemainingWall(cell, i, j, a, b); !st) return st;
    CBuilderMember* member = doc.NewMember();
    member->NodeA = cell.NodeChain.back();
    member->NodeB = upper;
    member->CorrosionCursor = a;
    member->ThicknessCursor = b;
    member->SoilCursor = s;
    member->PileAngle = cell.Inclination;
    member->JointMark = joint ? 1 : 0;
    member->Length = batch::RoundTo(member->MemberLength(), 3);
    // The frame analysis divides by the member length.
    if (member->Length == 0.0) {
      return Fail("QDM_WIN.CAL: pile " + PileCellName(i, j) +
                  " has a segment of no length at elevation " + std::to_string(upper->Y));
    }
    cell.NodeChain.push_back(upper);
    cell.MemberChain.push_back(member);
    return {};
  };

  // The lists hold the highest limit first: walked from their last entry the
  // nodes rise from the tip to the head.
  int a = std::max(cell.CorrosionCount() - 1, 0);
  int b = std::max(cell.SectionCount - 1, 0);
  int s = std::max(cell.SoilLayerCount() - 1, 0);
  if (b > 0 && !pile.SectionChangeNode) b = 0;
  while (a > 0 || b > 0 || s > 0) {
    const double A = a > 0 ? cell.Corrosion[a]->UpperLimit : kNoLimitElevation;
    const double B = b > 0 ? pile.SectionChangeNode->Y : kNoLimitElevation;
    const double C = s > 0 ? cell.SoilLayers[s].TopElevation : kNoLimitElevation;
    const int code = ClassifyMergePoint(A, B, C);
    const double y = (code == 0 || code == 3) ? A : code == 1 ? B : C;
    // A limit below the tip bounds a part of the ground (or of a zone) the
    // pile does not reach: the pile ends at its tip, in the layer above that
    // limit, and is never folded back up from a node below its tip.
    if (y >= tip->Y) {
      CBuilderNode* node = doc.NewNode();
      node->Y = y;
      onAxis(*node);
      const bool joint = code == 1 || code == 3 || code == 5 || code == 6;
      if (Status st = addSegment(node, a, b, s, joint); !st) return st;
    }

    const bool moveA = code == 0 || code == 3 || code == 4 || code == 6;
    const bool moveB = code == 1 || code == 3 || code == 5 || code == 6;
    const bool moveC = code == 2 || code == 4 || code == 5 || code == 6;
    const int before = a + b + s;
    if (moveA && a > 0) --a;
    if (moveB && b > 0) --b;
    if (moveC && s > 0) --s;
    // A limit above the highest elevation a pile can have is no limit.
    if (a + b + s == before) {
      return Fail("QDM_WIN.CAL: pile " + PileCellName(i, j) +
                  " has a limit elevation above " + std::to_string(kNoLimitElevation));
    }
  }
  return addSegment(cell.HeadNode, 0, 0, 0, false);
}

}  // namespace

Status CDataBuilderDoc::GeneratePiles() {
  const CControlHeader& c = *Control;
  if (StudyPerp[2] < 0 || StudyPerp[1] + StudyPerp[2] >= c.PileRowsPar) {
    return Fail(
        "QDM_WIN.CAL: the study position of the perpendicular direction reaches "
        "past the last pile row");
  }
  if (StudyPar[2] < 0 || StudyPar[1] + StudyPar[2] >= c.PileRowsPerp) {
    return Fail(
        "QDM_WIN.CAL: the study position of the parallel direction reaches past "
        "the last pile row");
  }
  for (int r = StudyPerp[1]; r <= StudyPerp[1] + StudyPerp[2]; ++r) {
    for (int col = 0; col < c.PileRowsPerp; ++col) {
      if (Status s = DividePile(*this, r, col); !s) return s;
    }
  }
  for (int col = StudyPar[1]; col <= StudyPar[1] + StudyPar[2]; ++col) {
    for (int r = 0; r < c.PileRowsPar; ++r) {
      // Divided with the perpendicular line already.
      if (r == StudyPerp[1] && StudyPerp[2] == 0) continue;
      if (Status s = DividePile(*this, r, col); !s) return s;
    }
  }
  return {};
}

}  // namespace dravik::sandrix

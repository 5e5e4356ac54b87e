// The model of the influence-line pass: every span of the beam line (a beam
// member group whose first member lies inside the line) is divided into ten
// equal steps, so that a unit load can stand at about ten points per span;
// then the unit-load positions, the span points and the support points are
// collected along the line.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "torvane/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

struct Point {
  double X, Y, Z;
};

Point At(const CFrameNode& n) { return {n.X, n.Y, n.Z}; }

double Distance(const Point& a, const Point& b) {
  const double dX = b.X - a.X, dY = b.Y - a.Y, dZ = b.Z - a.Z;
  return std::sqrt(dX * dX + dY * dY + dZ * dZ);
}

}  // namespace

Status CFrameAnalysisDoc::BuildInfluenceModel() {
  SegmentLength = 1.0;
  Members.clear();

  CFramePile* runPile = nullptr;  // the group of the previous divided member
  bool started = false;
  double delta = SegmentLength;  // the step of the group: a tenth of its length
  double r = delta;              // distance from node I to the first point

  for (CFrameMember* p : InputMembers) {
    CFramePile* group = p->PileIndex >= 0 ? Piles[p->PileIndex].get() : nullptr;
    if (group == nullptr || group->UsesCharacteristicValue != 0) {
      Members.push_back(p);
      if (group != nullptr) group->AddModelSegment(p);
      continue;
    }
    // A group that begins with an end member of the line (a cantilever) is
    // not divided.
    if (group->Segments.front()->InfluenceCode == 0) {
      group->LineNodes.push_back(group->Segments.front()->NodeI);
      group->LineNodes.push_back(group->Segments.front()->NodeJ);
      Members.push_back(p);
      group->AddModelSegment(p);
      continue;
    }

    if (group != runPile) {
      runPile = group;
      delta = batch::RoundTo(group->TotalLength * 0.1, 3);
      if (!(delta > 0)) {
        return Fail("the analysis input is damaged: a beam member group of length " +
                    std::to_string(group->TotalLength) + " m cannot be divided into steps");
      }
      SegmentLength = delta;
      r = delta;
      started = false;
    } else if (r == 0) {
      r = delta;
    }
    if (group->LineNodes.empty()) group->LineNodes.push_back(p->NodeI);

    const double L = p->Length;
    const Point start = At(*p->NodeI);
    const Point end = At(*p->NodeJ);
    const Point step{(end.X - start.X) / L, (end.Y - start.Y) / L, (end.Z - start.Z) / L};
    const double seismic = p->SeismicByCase[8];
    bool firstPiece = true;

    auto makePiece = [&](CFrameNode* a, CFrameNode* b, bool final) {
      CFrameMember* piece = MakeMember(a, b, p->Section, p->Soil, seismic, p->MemberKind, p->MemberInt6,
                                       p->InclinationAngle, firstPiece ? p->ReleaseI : 0, final ? p->ReleaseJ : 0);
      firstPiece = false;
      piece->PileIndex = p->PileIndex;
      // The loads vary linearly along P; each piece takes its part.
      double e = Distance(start, At(*a));
      double f = Distance(start, At(*b));
      if (final) {
        e = batch::RoundTo(e, 3);
        f = batch::RoundTo(f, 3);
      }
      CFrameLoad load({});
      for (int h = 0; h < kInfluenceCases; ++h) {
        for (int k = 0; k < 6; k += 2) {
          const double m0 = p->MemberLoads[k][h], m1 = p->MemberLoads[k + 1][h];
          load.Values[k] = m0 + (m1 - m0) * e / L;
          load.Values[k + 1] = m0 + (m1 - m0) * f / L;
        }
        piece->AddMemberLoad(load);
      }
      Members.push_back(piece);
      group->AddModelSegment(piece);
    };

    CFrameNode* u = p->NodeI;
    if (L > delta + 0.001 || L > r + 0.001) {
      started = true;
      const double minX = std::min(start.X, end.X), maxX = std::max(start.X, end.X);
      const double minY = std::min(start.Y, end.Y), maxY = std::max(start.Y, end.Y);
      const int code2 = std::max(p->NodeI->SupportCode2, p->NodeJ->SupportCode2);
      for (int k = 0; k < L / delta; ++k) {
        const double s = k * delta + r;
        const Point at{start.X + s * step.X, start.Y + s * step.Y, start.Z + s * step.Z};
        if (batch::RoundTo(Distance(at, end), 3) <= delta + 0.001) {
          // The last point of the member: the rest up to node J is the final
          // piece.
          CFrameNode* n = AppendNode(at.X, at.Y, at.Z, 3, 0, code2);
          group->LineNodes.push_back(n);
          makePiece(u, n, false);
          u = n;
          break;
        }
        if (at.X < minX || at.X > maxX || at.Y < minY || at.Y > maxY) break;
        CFrameNode* n = AppendNode(at.X, at.Y, at.Z, 3, 0, code2);
        group->LineNodes.push_back(n);
        if (!ConcentratedLoads.empty()) {
          for (int h = 0; h < kInfluenceCases; ++h) n->AddNodeLoad(*ConcentratedLoads[0]);
        }
        makePiece(u, n, false);
        u = n;
      }
    }
    makePiece(u, p->NodeJ, true);
    group->LineNodes.push_back(p->NodeJ);

    // What the final piece leaves of a whole step starts the next member.
    const double rest = batch::RoundTo(Distance(At(*u), end), 3);
    if (!started) {
      r = batch::RoundTo(r - rest, 3);
      started = true;
    } else {
      r = batch::RoundTo(delta - rest, 3);
    }
  }

  NodeCount = static_cast<int>(Nodes.size());
  MemberCount = static_cast<int>(Members.size());
  return {};
}

Status CFrameAnalysisDoc::CollectInfluencePoints() {
  InfluenceBeamMembers.clear();
  UnitLoadNodes.clear();
  SpanPointNodes.clear();
  PileHeadMembers.clear();
  SupportNodes.clear();

  for (std::size_t g = 0; g < Piles.size(); ++g) {
    CFramePile& group = *Piles[g];
    if (group.ModelSegments.empty()) {
      return Fail("the analysis input is damaged: PILE record " + std::to_string(g) + " has no members");
    }
    if (group.UsesCharacteristicValue != 0) {
      // The members of a pile run from its tip to its head.
      CFrameMember* top = group.ModelSegments.back();
      top->NodeJ->PileHeadMark = 1;
      PileHeadMembers.push_back(top);
      if (std::find(SupportNodes.begin(), SupportNodes.end(), top->NodeJ) == SupportNodes.end()) {
        SupportNodes.push_back(top->NodeJ);
      }
      continue;
    }
    for (CFrameMember* m : group.ModelSegments) {
      InfluenceBeamMembers.push_back(m);
      if (UnitLoadNodes.empty()) UnitLoadNodes.push_back(m->NodeI);
      UnitLoadNodes.push_back(m->NodeJ);
    }
    if (group.LineNodes.size() >= 3) SpanPointNodes.push_back(group.LineNodes[(group.LineNodes.size() - 1) / 2]);
  }

  // A pass without a beam line on piles would write empty tables as if they
  // were results.
  if (InfluenceBeamMembers.empty()) return Fail("the analysis input holds no beam member group for the influence lines");
  if (SupportNodes.empty()) return Fail("the analysis input holds no pile under the beam line for the influence lines");
  return {};
}

}  // namespace dravik::torvane

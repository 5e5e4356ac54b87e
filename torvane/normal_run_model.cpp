// The model of the normal analysis: the members of every beam member group
// (a PILE record analysed without a characteristic value) are divided into
// pieces of one segment length, counted along the whole group, so that the
// section forces come out at regular points of the beam line. Piles and
// members of no group are taken over as they are.

#include <algorithm>
#include <cmath>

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

void CFrameAnalysisDoc::BuildNormalRunModel() {
  SegmentLength = 1.0;
  const int nodesBefore = static_cast<int>(Nodes.size());
  Members.clear();

  CFramePile* runPile = nullptr;  // the group of the previous divided member
  bool started = false;
  double r0 = SegmentLength;  // length of the next piece of the group

  for (CFrameMember* p : InputMembers) {
    CFramePile* pile = p->PileIndex >= 0 ? Piles[p->PileIndex].get() : nullptr;
    if (pile == nullptr || pile->UsesCharacteristicValue != 0) {
      Members.push_back(p);
      FrameMembers.push_back(p);
      continue;
    }

    if (pile != runPile) {
      runPile = pile;
      started = false;
      pile->ModelSegments.clear();
      pile->ModelSegmentCount = 0;
      pile->SegmentsCopy.insert(pile->SegmentsCopy.end(), pile->Segments.begin(), pile->Segments.end());
      // The first piece takes the odd part of the group's length, so that the
      // whole pieces end at the group's far end.
      r0 = batch::RoundTo(pile->TotalLength - std::trunc(pile->TotalLength), 3);
    }
    if (r0 == 0) r0 = SegmentLength;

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
      for (int h = 0; h < p->MemberLoadCount; ++h) {
        for (int k = 0; k < 6; k += 2) {
          const double m0 = p->MemberLoads[k][h], m1 = p->MemberLoads[k + 1][h];
          load.Values[k] = m0 + (m1 - m0) * e / L;
          load.Values[k + 1] = m0 + (m1 - m0) * f / L;
        }
        piece->AddMemberLoad(load);
      }
      Members.push_back(piece);
      FrameMembers.push_back(piece);
      pile->AddModelSegment(piece);
    };

    CFrameNode* u = p->NodeI;
    if (L > 1.001 || L > r0 + 0.001) {
      started = true;
      const double minX = std::min(start.X, end.X), maxX = std::max(start.X, end.X);
      const double minY = std::min(start.Y, end.Y), maxY = std::max(start.Y, end.Y);
      const int code2 = std::max(p->NodeI->SupportCode2, p->NodeJ->SupportCode2);
      for (int k = 0; k < L / SegmentLength; ++k) {
        const double s = k * SegmentLength + r0;
        const Point at{start.X + s * step.X, start.Y + s * step.Y, start.Z + s * step.Z};
        if (batch::RoundTo(Distance(at, end), 3) <= SegmentLength) {
          // The last division point: the rest up to node J is the final piece.
          CFrameNode* n = AppendNode(at.X, at.Y, at.Z, 3, 0, code2);
          makePiece(u, n, false);
          u = n;
          break;
        }
        if (at.X < minX || at.X > maxX || at.Y < minY || at.Y > maxY) break;
        CFrameNode* n = AppendNode(at.X, at.Y, at.Z, 3, 0, code2);
        if (!ConcentratedLoads.empty()) {
          for (int h = 0; h < kMaxLoadCases; ++h) n->AddNodeLoad(*ConcentratedLoads[0]);
        }
        makePiece(u, n, false);
        u = n;
      }
    }
    makePiece(u, p->NodeJ, true);

    // What the final piece leaves of a whole segment starts the next member.
    const double rest = batch::RoundTo(Distance(At(*u), end), 3);
    if (!started) {
      r0 = batch::RoundTo(r0 - rest, 3);
      started = true;
    } else {
      r0 = batch::RoundTo(SegmentLength - rest, 3);
    }
  }

  NodeCount += static_cast<int>(Nodes.size()) - nodesBefore;
  MemberCount = static_cast<int>(Members.size());

  for (auto& pile : Piles) {
    if (pile->UsesCharacteristicValue != 0) continue;
    pile->Segments = pile->ModelSegments;
    pile->SegmentCount = static_cast<int>(pile->Segments.size());
  }
}

}  // namespace dravik::torvane

// The division of a beam member into pieces: both the normal analysis and the
// influence-line pass divide the members of a beam member group into equal
// steps counted along the whole group, each piece with its part of the
// member's loads.

#include <algorithm>
#include <cmath>

#include "common/batch_helpers.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

struct Point {
  double X, Y, Z;
};

Point PointOf(const CFrameNode& n) { return {n.X, n.Y, n.Z}; }

double Distance(const Point& a, const Point& b) {
  const double dX = b.X - a.X, dY = b.Y - a.Y, dZ = b.Z - a.Z;
  return std::sqrt(dX * dX + dY * dY + dZ * dZ);
}

}  // namespace

void CFrameAnalysisDoc::DivideGroupMember(CFrameMember& p, CFramePile& group, const MemberDivision& how,
                                          DivisionProgress& progress) {
  const double step = how.Step;
  double& r = progress.Offset;
  const double L = p.Length;
  const Point start = PointOf(*p.NodeI);
  const Point end = PointOf(*p.NodeJ);
  const Point dir{(end.X - start.X) / L, (end.Y - start.Y) / L, (end.Z - start.Z) / L};
  const double seismic = p.SeismicByCase[8];
  bool firstPiece = true;

  auto makePiece = [&](CFrameNode* a, CFrameNode* b, bool final) {
    CFrameMember* piece = MakeMember(a, b, p.Section, p.Soil, seismic, p.MemberKind, p.MemberInt6,
                                     p.InclinationAngle, firstPiece ? p.ReleaseI : 0, final ? p.ReleaseJ : 0);
    firstPiece = false;
    piece->PileIndex = p.PileIndex;
    // The loads vary linearly along P; each piece takes its part.
    double e = Distance(start, PointOf(*a));
    double f = Distance(start, PointOf(*b));
    if (final) {
      e = batch::RoundTo(e, 3);
      f = batch::RoundTo(f, 3);
    }
    CFrameLoad load({});
    for (int h = 0; h < how.MemberLoadCases; ++h) {
      for (int k = 0; k < 6; k += 2) {
        const double m0 = p.MemberLoads[k][h], m1 = p.MemberLoads[k + 1][h];
        load.Values[k] = m0 + (m1 - m0) * e / L;
        load.Values[k + 1] = m0 + (m1 - m0) * f / L;
      }
      piece->AddMemberLoad(load);
    }
    Members.push_back(piece);
    if (how.ListInFrameMembers) FrameMembers.push_back(piece);
    group.AddModelSegment(piece);
  };
  auto newNode = [&](const Point& at, int code2) {
    CFrameNode* n = AppendNode(at.X, at.Y, at.Z, 3, 0, code2);
    if (how.RecordLineNodes) group.LineNodes.push_back(n);
    return n;
  };

  CFrameNode* u = p.NodeI;
  if (L > step + 0.001 || L > r + 0.001) {
    progress.Started = true;
    const double minX = std::min(start.X, end.X), maxX = std::max(start.X, end.X);
    const double minY = std::min(start.Y, end.Y), maxY = std::max(start.Y, end.Y);
    const int code2 = std::max(p.NodeI->SupportCode2, p.NodeJ->SupportCode2);
    for (int k = 0; k < L / step; ++k) {
      const double s = k * step + r;
      const Point at{start.X + s * dir.X, start.Y + s * dir.Y, start.Z + s * dir.Z};
      if (batch::RoundTo(Distance(at, end), 3) <= step + how.EndTolerance) {
        // The last division point: the rest up to node J is the final piece.
        CFrameNode* n = newNode(at, code2);
        makePiece(u, n, false);
        u = n;
        break;
      }
      if (at.X < minX || at.X > maxX || at.Y < minY || at.Y > maxY) break;
      CFrameNode* n = newNode(at, code2);
      if (!ConcentratedLoads.empty()) {
        for (int h = 0; h < how.NodeLoadCases; ++h) n->AddNodeLoad(*ConcentratedLoads[0]);
      }
      makePiece(u, n, false);
      u = n;
    }
  }
  makePiece(u, p.NodeJ, true);
  if (how.RecordLineNodes) group.LineNodes.push_back(p.NodeJ);

  // What the final piece leaves of a whole step starts the next member.
  const double rest = batch::RoundTo(Distance(PointOf(*u), end), 3);
  if (!progress.Started) {
    r = batch::RoundTo(r - rest, 3);
    progress.Started = true;
  } else {
    r = batch::RoundTo(step - rest, 3);
  }
}

}  // namespace dravik::torvane

// WriteSectionSpecFile: rc_shgn.csv, the design data of the studied beam line
// and of its piles that the report prints beside the results.

#include "sandrix/files/section_table_file.h"

#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/records/member_sections.h"

namespace dravik::sandrix {

using batch::RoundTo;

int TopEmbeddedMember(const CPileCell& cell) {
  for (int m = static_cast<int>(cell.MemberChain.size()) - 1; m >= 0; --m) {
    const int layer = cell.MemberChain[m]->SoilCursor;
    if (layer < 0 || layer >= cell.SoilLayerCount()) continue;
    const CInputSoilLayer& s = cell.SoilLayers[layer];
    if (s.NValue != 0.0 || s.Cohesion != 0.0 || s.CohesionGradient != 0.0) return m;
  }
  return 0;
}

namespace {

// Entry k of a dimension list; the lists hold one entry per study position.
Result<double> Dimension(const std::vector<double>& list, int k, const char* direction) {
  if (k < 0 || k >= static_cast<int>(list.size())) {
    return Fail(std::string("QDM_WIN.CAL: the beam dimensions of the ") + direction +
                " direction lack study position " + std::to_string(k + 1));
  }
  return list[k];
}

Status CheckPile(const CPileCell& cell) {
  if (!cell.Pile || cell.HeadNode == nullptr || cell.MemberChain.empty()) {
    return Fail("a pile of the study line has no segments");
  }
  for (const CBuilderMember* m : cell.MemberChain) {
    if (m->SoilCursor < 0 || m->SoilCursor >= cell.SoilLayerCount()) {
      return Fail("a pile segment lies outside the soil layers of its pile");
    }
  }
  return {};
}

Status WritePileBlock(platform::TextOutFile& out, const CDataBuilderDoc& doc, CPileCell& cell) {
  if (Status s = CheckPile(cell); !s) return s;
  const int d = doc.Control->CheckDirection == 0 ? 0 : 1;
  cell.SumFreeLength();
  const CInputPile& p = *cell.Pile;
  const CBuilderNode& head = *cell.HeadNode;
  const int count = static_cast<int>(cell.MemberChain.size());
  const int E = TopEmbeddedMember(cell);

  out.Printf("%d,%d\n", count, cell.SectionCount);
  out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", p.Diameter * 1000.0, p.Length, p.FreeLength,
             p.Embedment, cell.Inclination, d == 0 ? head.X : head.Z,
             cell.MemberChain[E]->NodeB->Y);
  out.Printf("%.3f,%.3f,%.3f\n", p.SectionChange, head.X, head.Z);
  for (int s = 0; s < (cell.SectionCount > 1 ? 2 : 1); ++s) {
    out.Printf("%.3f,%.3f,%.3f,%d\n", (s == 0 ? p.ThicknessAbove : p.ThicknessBelow) * 1000.0,
               RoundTo(p.Area[s] * 10000.0, 1), RoundTo(p.Inertia[s] * 100000000.0, 1),
               s == 0 ? p.TypeAbove : p.TypeBelow);
  }
  out.Printf("%d\n", E + 1);
  for (int m = E; m >= 0; --m) {
    const CBuilderMember& member = *cell.MemberChain[m];
    const CInputSoilLayer& s = cell.SoilLayers[member.SoilCursor];
    out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", member.NodeB->Y, s.NValue, s.Cohesion,
               s.CohesionGradient, s.CohesionBaseLevel, s.SubgradeCoef, s.DeformationModulus);
  }
  for (int m = count - 1; m >= 0; --m) {
    const CBuilderMember& member = *cell.MemberChain[m];
    if (member.SectionIndex < 0 || member.SectionIndex >= static_cast<int>(doc.Sections.size())) {
      return Fail("a pile segment has no section");
    }
    const CBuilderSection& s = *doc.Sections[member.SectionIndex];
    out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.1f,%.1f\n", member.NodeB->Y, member.NodeA->Y,
               member.Length, (s.Width - 2.0 * s.CorrosionLoss) * 1000.0,
               (s.Depth - s.CorrosionLoss) * 1000.0, s.CalcArea, s.CalcInertia);
  }
  return {};
}

}  // namespace

Status CDataBuilderDoc::WriteSectionSpecFile() {
  const CControlHeader& c = *Control;
  const CSuperstructure& s = *Superstructure;
  const CExternalLoads& ext = *ExternalLoads;
  const int d = c.CheckDirection == 0 ? 0 : 1;
  if (BeamSection == nullptr || BeamMembers.empty()) {
    return Fail("the beam line has no section or no member");
  }

  // The beam of the line, and the first and the last beam of the other
  // direction.
  const int k = d == 0 ? StudyPerp[0] : StudyPar[0];
  const char* own = d == 0 ? "perpendicular" : "parallel";
  const char* other = d == 0 ? "parallel" : "perpendicular";
  const std::vector<double>& ownWidth = d == 0 ? s.ShapeA : s.ShapeG;
  const std::vector<double>& ownDepth = d == 0 ? s.ShapeB : s.ShapeH;
  const std::vector<double>& otherWidth = d == 0 ? s.ShapeG : s.ShapeA;
  const std::vector<double>& otherDepth = d == 0 ? s.ShapeH : s.ShapeB;
  const int last = (d == 0 ? c.StudyCountPar : c.StudyCountPerp) - 1;
  Result<double> a = Dimension(ownWidth, k, own);
  Result<double> b = Dimension(ownDepth, k, own);
  Result<double> firstWidth = Dimension(otherWidth, 0, other);
  Result<double> firstDepth = Dimension(otherDepth, 0, other);
  Result<double> lastWidth = Dimension(otherWidth, last, other);
  Result<double> lastDepth = Dimension(otherDepth, last, other);
  for (const Result<double>* r : {&a, &b, &firstWidth, &firstDepth, &lastWidth, &lastDepth}) {
    if (!*r) return Fail(r->error());
  }

  const std::filesystem::path path = FolderFile(kSectionSpecFile);
  platform::TextOutFile out(path);
  if (!out.IsOpen()) return Fail("cannot create " + path.string() + ": " + out.OpenFailureReason());

  if (d == 0) {
    out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", *a, *b, s.ShapeI, s.ShapeJ, s.ShapeK,
               s.ShapeL, s.ShapeF);
  } else {
    out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", *a, *b, s.ShapeC, s.ShapeD, s.ShapeE,
               s.ShapeF, s.ShapeL);
  }
  out.Printf("%d,%d,%.3f,%.3f,%.3f,%.3f\n", k,
             (d == 0 ? c.StudyCountPerp : c.StudyCountPar) - 1, *firstWidth, *firstDepth,
             *lastWidth, *lastDepth);
  out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d\n", s.NetDepth, s.SlabWeight,
             s.PavementThickness, s.PavementWeight, c.InnerSlabThickness, c.EdgeSlabThickness,
             c.SlabDivision, s.BeamShape, ext.HasWindLoad);
  out.Printf("%.3f,%.3f,%.3f\n", s.BeamWeight, s.StartEdgeBeamWeight, s.EndEdgeBeamWeight);
  out.Printf("%.3f,%.3f,%.3f\n", s.DeadLoadPerArea, ext.InfluenceSurcharge[0],
             ext.InfluenceSurcharge[1]);
  out.Printf("%d,%.3f,%.3f\n", BeamMemberCount(), s.PanelWidthBefore, s.PanelWidthAfter);
  for (const CBuilderMember* m : BeamMembers) {
    out.Printf("%.3f,%.3f\n", m->HorizontalLength, m->EquivalentWidth);
  }
  out.Printf("%.3f,%.3f\n", BeamMembers.front()->EndArea, BeamMembers.front()->EndLength);
  out.Printf("%.3f,%.3f\n", BeamMembers.back()->EndArea, BeamMembers.back()->EndLength);
  out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d\n", c.PlanLength, c.PlanWidth, c.TopElevation,
             c.BottomElevation, c.JointSlabWidth, c.JointSlabMethod, c.JointSlabSeaSide,
             c.JointSlabLandSide);
  out.Printf("%.3f,%.3f,%.3f,%.3f\n", c.WaterDepthFront, c.WaterDepthBack, c.SlopeStart,
             c.SlopeEnd);
  out.Printf("%d,%d,%f,%d,%d\n", c.PileRowsPar, c.PileRowsPerp, c.ControlConstant200,
             c.StudyCountPar, c.StudyCountPerp);

  // Corrosion of the piles of the perpendicular study row, in both
  // directions.
  for (int col = 0; col < c.PileRowsPerp; ++col) {
    const CPileCell& cell = Cell(StudyPerp[1], col);
    if (Status st = CheckPile(cell); !st) return st;
    out.Printf("%d,%.3f,%.3f\n", cell.CorrosionCount() - 1, cell.HeadNode->Y,
               cell.MemberChain.front()->NodeA->Y);
    for (int z = 1; z < cell.CorrosionCount(); ++z) {
      const CCorrosionZone& zone = *cell.Corrosion[z];
      out.Printf("%.3f,%.6f,%d,%.6f\n", zone.UpperLimit, zone.Rate * 1000.0, zone.Method,
                 zone.Loss * 1000.0);
    }
  }
  out.Printf("%d\n", c.PileTipCondition);
  out.Printf("%d\n", d == 0 ? StudyPerp[2] : StudyPar[2]);
  for (CPileCell* cell : StudyLinePiles(*this)) {
    if (Status st = WritePileBlock(out, *this, *cell); !st) return st;
  }

  const CBuilderSection& beam = *BeamSection;
  const auto& dims = beam.BeamDims;
  out.Printf("%d,%.3f,%.3f,%.3f,%.3f,%.3f\n", beam.Kind, dims[0], dims[1], dims[2], dims[3],
             dims[4]);
  out.Printf("%.3f,%.6f,%.6f\n", beam.YoungsModulus, beam.CalcArea, beam.CalcInertia);
  out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", c.JointSlabWidth, c.JointSlabThickness,
             c.JointSlabWeight, c.JointPavementThickness, c.JointPavementWeight,
             c.JointSlabApron, c.JointSlabLoad);
  out.Printf("%d,%d\n", c.PileLengthSetting, c.FatigueFlag2);
  out.Printf("%d,%d,%d\n", c.InfluenceSettlement, c.BeamForceMethod, c.CraneInfluenceOption);
  out.Printf("%d,%d\n", c.SlabDesign, c.BeamDesign);
  return out.Commit();
}

}  // namespace dravik::sandrix

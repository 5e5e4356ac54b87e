// The four writers of WIN_QDM2.CAL (normal and influence run, perpendicular
// and parallel check direction). They share the layout and differ in the
// order of the concentrated-load values, the precision of the node
// coordinates and the number of load cases, member values and pile values.

#include "sandrix/files/analysis_input_file.h"

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/model/influence_load_items.h"
#include "sandrix/records/member_sections.h"

namespace dravik::sandrix {

int AnalysisMode(int runFlag, int beamCalcMethod) {
  if (beamCalcMethod == 0) return 0;
  return runFlag == 1 ? 1 : 2;
}

namespace {

struct CaseVariant {
  int Direction = 0;  // 0 perpendicular, 1 parallel
  bool Influence = false;
  int CaseCount() const { return Influence ? kInfluenceLoadCases : kBasicLoadCases; }
};

// "%d," for each value but the last, "%d\n" for the last.
void WriteIntList(platform::TextOutFile& out, const int* values, int count) {
  for (int k = 0; k < count; ++k) out.Printf(k + 1 < count ? "%d," : "%d\n", values[k]);
}

Status WriteControlSection(platform::TextOutFile& out, const CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  const CSuperstructure& s = *doc.Superstructure;
  const CExternalLoads& ext = *doc.ExternalLoads;
  const int d = c.CheckDirection == 0 ? 0 : 1;
  const int k = d == 0 ? doc.StudyPerp[0] : doc.StudyPar[0];
  const std::vector<double>& widths = d == 0 ? s.ShapeA : s.ShapeG;
  const std::vector<double>& depths = d == 0 ? s.ShapeB : s.ShapeH;
  if (k < 0 || k >= static_cast<int>(widths.size()) || k >= static_cast<int>(depths.size())) {
    return Fail("QDM_WIN.CAL: the selected study position has no beam dimensions");
  }

  out.Printf("%d,%.1f,%d,%d,%d,%d,%d,%d,%d,%d\n", c.RoundingMethod, c.CohesiveDivisor,
             c.CheckDirection, c.LimitStateDesign, c.PileSelfWeight, c.PileRowsPar, c.PileRowsPerp,
             c.StudyCountPar, c.StudyCountPerp, c.BeamForceMethod);
  out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", c.ConcreteStrength, c.RebarYield,
             c.RebarTensile, c.ConcreteModulus, c.RebarModulus, depths[k] + s.NetDepth, widths[k],
             d == 0 ? doc.TributaryWidthPerp : doc.TributaryWidthPar);
  for (int flag : ext.SlotUpliftFlag) out.Printf("%d,", flag);
  out.Printf("%d,%d\n", ext.BerthingMode, doc.MultiPileRow);
  for (const auto& row : c.MaterialFactor) out.Printf("%.3f,%.3f,%.3f\n", row[0], row[1], row[2]);
  const auto& sf = c.StructureFactor;
  out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", sf[0], sf[1], sf[2], sf[3], sf[4], sf[5]);
  for (const auto& row : c.LoadFactor) {
    out.Printf("%.3f,%.3f,%.3f,%.3f\n", row[0], row[1], row[2], row[3]);
  }
  for (const auto& row : c.MemberFactor) {
    out.Printf("%.3f,%.3f,%.3f,%.3f\n", row[0], row[1], row[2], row[3]);
  }
  for (int side = 0; side < 2; ++side) {
    const auto& bars = s.BarsPerLayer[d][side];
    out.Printf("%d,%d,%d,%d\n", s.Layers[d][side], bars[0], bars[1], bars[2]);
  }
  out.Printf("%.0f,%.0f,%.0f,%.0f,%.0f\n", s.CoverVertical[d][0], s.CoverVertical[d][1],
             s.CoverReduction[d], s.CoverHorizontal[d][0], s.CoverHorizontal[d][1]);
  for (int group = 0; group < 2; ++group) {
    const StirrupSet& st = s.Stirrup[d][group];
    out.Printf(group == 0 ? "%d,%.0f,%.0f,%.1f,%d," : "%d,%.0f,%.0f,%.1f,%d\n", st.BarCode,
               static_cast<double>(st.Bar), st.Spacing, st.Angle, st.Sets);
  }
  out.Printf("%.3f,%.3f,%d,%.3f,%.3f,%.3f,%d,%d\n", s.FatigueK2, s.StressIncreaseLimit,
             s.TwoBarTypes, c.AllowableStressA, c.RebarAllowable, c.AllowableStressB,
             s.SmallestBarIndex, s.BarSizeChoice);
  out.Printf("%d,%.8f,%.6f,%.6f,%.3f,%.3f\n", c.CoverFromInput, c.ShrinkageCoef[1],
             c.CrackWidthCoef[0], c.CrackWidthCoef[1], c.AllowableStressC[0],
             c.AllowableStressC[1]);
  const auto& cl = c.ChlorideValues;
  out.Printf("%d,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", c.ChlorideCheck, c.ChlorideSafetyFactor, cl[0],
             cl[1], cl[2], cl[3], c.ServiceLife);
  out.Printf("%d,%.1f,%.1f,%d,%d\n", c.CraneTravel, c.CargoVolume, c.ContainerCount,
             c.FatigueFlag2, c.FatigueCheckOff);
  const std::array<int, 6>& situations =
      c.BeamCalcMethod != 0 ? c.FrameSituation : c.SituationChecked;
  WriteIntList(out, situations.data(), 6);
  return {};
}

void WriteLoadTable(platform::TextOutFile& out, int code, const std::vector<CLoadRecord>& table,
                    bool exchangeAxes) {
  out.Printf("%d,%d\n", code, static_cast<int>(table.size()));
  int number = 0;
  for (const CLoadRecord& r : table) {
    const auto& v = r.Values;
    // In the parallel direction the concentrated loads are given in the axes
    // of the frame analysis: the first and the last three values exchange.
    if (exchangeAxes) {
      out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d\n", v[2], v[1], v[0], v[5], v[4], v[3], number);
    } else {
      out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d\n", v[0], v[1], v[2], v[3], v[4], v[5], number);
    }
    ++number;
  }
}

Status WritePileRecord(platform::TextOutFile& out, int number, const CPileCell& record,
                       const char* what, bool withPileCount) {
  const int count = static_cast<int>(record.MemberChain.size());
  std::vector<int> members;
  for (const CBuilderMember* m : record.MemberChain) {
    if (m->Number < 0) return Fail(std::string(what) + " holds a member that is not numbered");
    members.push_back(m->Number);
  }
  // The frame analysis reads a record as two lines: one without members
  // would leave its member line out.
  if (count == 0) return Fail(std::string(what) + " has no member");
  if (withPileCount) {
    out.Printf("%d,%d,%d,%d\n", number, count, record.FullColumn, record.PileCount);
  } else {
    out.Printf("%d,%d,%d\n", number, count, record.FullColumn);
  }
  WriteIntList(out, members.data(), count);
  return {};
}

Status WriteAnalysisInputFile(CDataBuilderDoc& doc, const CaseVariant& v) {
  const CControlHeader& c = *doc.Control;
  const std::filesystem::path path = doc.FolderFile(kAnalysisInputFile);
  platform::TextOutFile out(path);
  if (!out.IsOpen()) return Fail("cannot create " + path.string() + ": " + out.OpenFailureReason());

  out.Printf("1110,%d\n", AnalysisMode(doc.RunFlag, c.BeamCalcMethod));
  if (Status s = WriteControlSection(out, doc); !s) return s;

  WriteLoadTable(out, 100, doc.ConcentratedLoads, v.Direction != 0);
  WriteLoadTable(out, 101, doc.DistributedLoads, false);

  // A pipe's wall goes to the micrometre, as its corrosion loss does: walls
  // come in tenths of a millimetre (6.4, 9.5 mm), and a wall rounded to the
  // millimetre would make the frame a thinner pipe than the one the input
  // check and the pile check held against the loss, or one with no wall
  // left at all.
  out.Printf("1000,%d\n", static_cast<int>(doc.Sections.size()));
  int number = 0;
  for (const std::unique_ptr<CBuilderSection>& p : doc.Sections) {
    const CBuilderSection& s = *p;
    out.Printf("%d,%.3f,%.6f,%f,%f,%f,%f,%.3f,%.3f,%.3f,%.6f,%d,%f,%f,%d,%d\n", s.Kind, s.Width,
               s.Depth, s.Area, s.Inertia, s.Modulus, s.Radius, s.UnitWeight, s.YoungsModulus,
               s.ShearModulus, s.CorrosionLoss, s.PileTypeCode, s.InertiaOther, s.TorsionConstant,
               s.BundleCount, number++);
  }

  out.Printf("1001,%d\n", static_cast<int>(doc.SoilRecords.size()));
  number = 0;
  for (const CInputSoilLayer& s : doc.SoilRecords) {
    out.Printf("%.3f,%.3f,%.3f,%d,%.3f,%.3f,%.3f,%d,%d\n", s.NValue, s.DeformationModulus,
               s.SubgradeCoef, s.KhMethod, s.Cohesion, s.CohesionGradient, s.CohesionBaseLevel,
               s.SoilFlag, number++);
  }

  const int cases = v.CaseCount();
  out.Printf("1011,%d\n", static_cast<int>(doc.Nodes.size()));
  for (const CBuilderNode* n : doc.Nodes) {
    out.Printf(v.Direction == 0 ? "%.6f,%.6f,%.6f,%d,%d,%d,%d\n" : "%.3f,%.3f,%.3f,%d,%d,%d,%d\n",
               n->X, n->Y, n->Z, n->SupportCode, n->SupportVariant, n->SupportCode2, n->Number);
    WriteIntList(out, n->CaseLoadIndex.data(), cases);
  }

  out.Printf("1111,%d\n", static_cast<int>(doc.Members.size()));
  for (const CBuilderMember* m : doc.Members) {
    if (v.Influence) {
      out.Printf("%d,%d,%d,%d,%.3f,%d,%d,%.3f,%d,%d,%d,%.1f\n", m->NodeANumber, m->NodeBNumber,
                 m->SectionIndex, m->SoilIndex, c.SeismicCoefficient, m->MemberKind, m->JointMark,
                 m->PileAngle, 0, 0, m->Number, m->InnerMember);
    } else {
      out.Printf("%d,%d,%d,%d,%.3f,%d,%d,%.3f,%d,%d,%d\n", m->NodeANumber, m->NodeBNumber,
                 m->SectionIndex, m->SoilIndex, c.SeismicCoefficient, m->MemberKind, m->JointMark,
                 m->PileAngle, 0, 0, m->Number);
    }
    WriteIntList(out, m->CaseLoadIndex.data(), cases);
  }

  // The piles of the study line, row by row, then the beam member groups.
  const std::vector<CPileCell*> piles = StudyLinePiles(doc);
  out.Printf("1101,%d\n", static_cast<int>(piles.size() + doc.MemberGroups.size()));
  number = 0;
  for (const CPileCell* pile : piles) {
    if (Status s = WritePileRecord(out, number++, *pile, "a pile of the study line", v.Influence);
        !s) {
      return s;
    }
  }
  for (const CPileCell& group : doc.MemberGroups) {
    if (Status s = WritePileRecord(out, number++, group, "a beam member group", false); !s) {
      return s;
    }
  }
  out.Printf("9999,0\n");
  return out.Commit();
}

}  // namespace

Status CDataBuilderDoc::WriteAnalysisInput() {
  return WriteAnalysisInputFile(*this, CaseVariant{0, false});
}
Status CDataBuilderDoc::WriteAnalysisInputParallel() {
  return WriteAnalysisInputFile(*this, CaseVariant{1, false});
}
Status CDataBuilderDoc::WriteInfluenceAnalysisInput() {
  return WriteAnalysisInputFile(*this, CaseVariant{0, true});
}
Status CDataBuilderDoc::WriteInfluenceAnalysisInputParallel() {
  return WriteAnalysisInputFile(*this, CaseVariant{1, true});
}

}  // namespace dravik::sandrix

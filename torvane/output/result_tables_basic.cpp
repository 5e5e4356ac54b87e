/*
 * Puts out the text tables that describe a run: its mode, its frame model with loads, and the
 * forces along the beam groups. Each writer opens its file in the document's ProgramFolder through
 * Open, prints, and ends with Finish, passing on the first failure as a Status that names the
 * file. Mode sets how many load cases are listed, except in WriteGroupForceTable, where the caller
 * gives the count.
 */
#include "torvane/output/result_tables_basic.h"

#include "common/batch_helpers.h"
#include "platform/text_file.h"

namespace dravik::torvane {

namespace {

// Mode 0 lists the nine situation cases of the normal analysis, the
// influence-line pass its twelve load cases.
int ListedCases(int mode) { return mode != 0 ? 12 : 9; }

Status Open(platform::TextOutFile& out, const CFrameAnalysisDoc& doc, const char* name) {
  if (!out.Open(doc.ProgramFolder / name)) {
    return Fail(std::string(name) + " cannot be written in " + doc.ProgramFolder.string() + ": " +
                out.OpenFailureReason());
  }
  return {};
}

Status Finish(platform::TextOutFile& out, const char* name) {
  if (auto ok = out.Commit(); !ok) return Fail(std::string(name) + " cannot be written: " + ok.error());
  return {};
}

double Round3(double x) { return batch::RoundTo(x, 3); }

}  // namespace

Status CFrameAnalysisDoc::WritePointFlag() {
  platform::TextOutFile out;
  if (auto ok = Open(out, *this, "PNT_FLG"); !ok) return ok;
  out.Printf("%d\n", Mode);
  return Finish(out, "PNT_FLG");
}

Status CFrameAnalysisDoc::WriteModelListFile() {
  constexpr const char* kName = "datalist.csv";
  platform::TextOutFile out;
  if (auto ok = Open(out, *this, kName); !ok) return ok;
  const int rows = ListedCases(Mode);
  out.Printf("%d,%d,%d\n", static_cast<int>(Nodes.size()), static_cast<int>(Members.size()), rows);
  for (const auto& n : Nodes) {
    // The Z column is written with six decimals, as the readers expect.
    out.Printf("%d,%.3f,%.3f,%3f,%d,%d,%d\n", n->NodeIndex, n->X, n->Y, n->Z, n->SupportCode, n->SupportVariant,
               n->SupportCode2);
  }
  for (const CFrameMember* m : Members) {
    // The springs of the plane in which the member bends in the frame.
    const bool inPlane = m->InFramePlane(CheckDirection);
    const auto& springs = inPlane ? m->SpringByState : m->SpringByState2;
    const auto& betas = inPlane ? m->BetaByState : m->BetaByState2;
    out.Printf("%d,%d,%.3f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m->NodeI->NodeIndex, m->NodeJ->NodeIndex, m->E, m->A,
               m->I, m->NValue, m->SpringModulus, springs[0], springs[1], betas[0], betas[1],
               SelfWeightFactor * m->Weight);
    out.Printf("%f,%d\n", m->Soil->DeformationModulus, m->Soil->SoilType);
  }
  // The second column follows the check direction: component 0 for direction 0, component 2
  // otherwise. The rows carry no labels, so row k of this block, from 0, belongs to node position
  // k / rows and case k % rows: with 9 cases, row 21 is position 2, case 3.
  for (const auto& n : Nodes) {
    for (int h = 0; h < rows; ++h) {
      out.Printf("%f,%f\n", n->NodeLoads[h][1], CheckDirection == 0 ? n->NodeLoads[h][0] : n->NodeLoads[h][2]);
    }
  }
  for (const CFrameMember* m : Members) {
    for (int h = 0; h < rows; ++h) {
      out.Printf("%f,%f,%f\n", m->MemberLoads[2][h], m->MemberLoads[3][h], m->SeismicByCase[h]);
    }
  }
  return Finish(out, kName);
}

Status WriteGroupForceTable(const CFrameAnalysisDoc& doc, int caseCount) {
  constexpr const char* kName = "jbkdata.csv";
  // The groups are counted in a pass of their own before the file is opened: an empty group fails
  // without touching the table, and front() below can rely on a first member. The message numbers
  // the groups from 0, counting only those listed.
  int groups = 0;
  for (const auto& pile : doc.Piles) {
    if (pile->UsesCharacteristicValue != 0) continue;
    if (pile->ModelSegments.empty()) {
      return Fail("the analysis input is damaged: member group " + std::to_string(groups) + " has no members");
    }
    ++groups;
  }
  platform::TextOutFile out;
  if (auto ok = Open(out, doc, kName); !ok) return ok;
  out.Printf("%d\n", groups);
  for (const auto& pile : doc.Piles) {
    if (pile->UsesCharacteristicValue != 0) continue;
    const auto& members = pile->ModelSegments;
    // The extra row is the group's first node: 3 members give 4 rows, and that many follow for
    // each case, so 9 cases print 36.
    out.Printf("%d\n", static_cast<int>(members.size()) + 1);
    for (int c = 0; c < caseCount; ++c) {
      // Displacement across the beam in mm, shear force (kN) and moment
      // (kN·m) at the group's first node, then at the end of each member.
      const CFrameMember& first = *members.front();
      out.Printf("%f,%f,%f,%f\n", 0.0, Round3(first.LocalEndDisplacements[c][1] * 1000),
                 Round3(first.EndForces[c][1]), Round3(first.EndForces[c][5]));
      double z = 0;
      for (const CFrameMember* m : members) {
        // Each length is rounded before it is added, so z is a sum of rounded values: two members
        // of 1.2344 m end at 2.468, where rounding the sum would give 2.469.
        z += Round3(m->Length);
        out.Printf("%f,%f,%f,%f\n", z, Round3(m->LocalEndDisplacements[c][7] * 1000), Round3(m->EndForces[c][7]),
                   Round3(m->EndForces[c][11]));
      }
    }
  }
  return Finish(out, kName);
}

Status CFrameAnalysisDoc::WriteCaseForceTable() { return WriteGroupForceTable(*this, ListedCases(Mode)); }

}  // namespace dravik::torvane

// The analysis model the frame analysis solved (datalist.csv) and the section
// forces along the reported beam line (jbkdata.csv), as the specifications
// and section-force chapters and their figures use them.

#include "mirolet/report_readers.h"

#include "common/batch_helpers.h"

namespace dravik::mirolet {
namespace {

// Counts the readers store line by line: the model's nodes and members, the
// member groups of the section forces and their points all grow with the
// length of the beam line, which the input leaves open. A count is only
// refused when it cannot be a count; a file shorter than its counts ends
// the read at its last line.
constexpr int kNoCountLimit = 2147483647;

}  // namespace

Status ReadAnalysisModel(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  ReportLineReader in(folder / "datalist.csv", "datalist.csv");
  r.Model = std::make_unique<DatalistModel>();
  DatalistModel& model = *r.Model;
  for (auto& counts : r.ModelCaseCounts) counts.fill(0);
  int nodes = 0, members = 0;
  {
    ReportLine line = in.Next();
    nodes = in.Count(line.Int(), kNoCountLimit, "the node count");
    members = in.Count(line.Int(), kNoCountLimit, "the member count");
    model.CaseCount = in.Count(line.Int(), kMaxModelCases, "the load-case count");
  }
  for (int k = 0; k < nodes && in.ok(); ++k) {
    DatalistNode& node = model.Nodes.emplace_back();
    ReportLine line = in.Next();
    node.Number = line.Int();
    // Nodes are listed by their index: a node line repeated or left out
    // moves every later one.
    if (in.ok() && node.Number != k)
      in.Fail("item 1: node " + std::to_string(node.Number) + " stands where node " + std::to_string(k) +
              " belongs");
    for (double& v : node.Coordinate) v = line.Real();
    for (int& v : node.Fixity) v = line.Int();
  }
  for (int k = 0; k < members && in.ok(); ++k) {
    DatalistMember& m = model.Members.emplace_back();
    ReportLine a = in.Next();
    m.NodeI = a.Int();
    m.NodeJ = a.Int();
    m.ElasticModulus = a.Real();
    m.Area = a.Real();
    m.Inertia = a.Real();
    m.NValue = a.Real();
    m.SpringKh = a.Real();
    m.SpringIn = a.Real();
    m.SpringOut = a.Real();
    m.Beta[0] = a.Real();
    m.Beta[1] = a.Real();
    m.AxialLoad = a.Real();
    ReportLine b = in.Next();
    m.E0Value = b.Real();
    m.KhMethod = b.Int();
    m.ExponentE = DecimalExponent(m.ElasticModulus);
    m.ExponentA = DecimalExponent(m.Area);
    m.ExponentI = DecimalExponent(m.Inertia);
    m.ExponentKh = DecimalExponent(m.SpringKh);
    m.ExponentIn = DecimalExponent(m.SpringIn);
    m.ExponentOut = DecimalExponent(m.SpringOut);
    // The figures draw members between listed nodes.
    if (in.ok() && (m.NodeI < 0 || m.NodeI >= nodes || m.NodeJ < 0 || m.NodeJ >= nodes))
      in.Fail("member " + std::to_string(k + 1) + " joins nodes " + std::to_string(m.NodeI) + " and " +
              std::to_string(m.NodeJ) + ", outside the " + std::to_string(nodes) + " nodes");
  }
  for (DatalistNode& node : model.Nodes)
    for (int c = 0; c < model.CaseCount; ++c) {
      ReportLine line = in.Next();
      node.VerticalLoad[c] = line.Real();
      node.HorizontalLoad[c] = line.Real();
      if (node.VerticalLoad[c] != 0.0 || node.HorizontalLoad[c] != 0.0) ++r.ModelCaseCounts[0][c];
    }
  for (DatalistMember& m : model.Members)
    for (int c = 0; c < model.CaseCount; ++c) {
      ReportLine line = in.Next();
      m.LoadI[c] = line.Real();
      m.LoadJ[c] = line.Real();
      m.LoadFactor[c] = line.Real();
      if (m.AxialLoad != 0.0) {
        // After a moving-load pass only the permanent case carries it.
        const int axialCase = run.PrintFlag != 0 ? 0 : c;
        m.LoadI[axialCase] = m.LoadJ[axialCase] = batch::RoundTo(m.AxialLoad, 3);
      }
      m.HorizontalLoadI[c] = in.Computed(batch::RoundTo(m.LoadI[c] * m.LoadFactor[c], 3), "the horizontal load");
      m.HorizontalLoadJ[c] = in.Computed(batch::RoundTo(m.LoadJ[c] * m.LoadFactor[c], 3), "the horizontal load");
      if (m.LoadFactor[c] != 0.0) m.LoadI[c] = m.LoadJ[c] = 0.0;
      if (m.SpringKh > 0.0) m.HorizontalLoadI[c] = m.HorizontalLoadJ[c] = 0.0;
      if (m.LoadI[c] != 0.0 || m.LoadJ[c] != 0.0 || m.HorizontalLoadI[c] != 0.0 || m.HorizontalLoadJ[c] != 0.0)
        ++r.ModelCaseCounts[1][c];
    }
  return in.FinishAtEnd(&r.FileEnds);
}

Status ReadSectionForces(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  ReportLineReader in(folder / "jbkdata.csv", "jbkdata.csv");
  for (auto& list : r.CaseForces) list.clear();
  const int cases = run.PrintFlag != 0 ? 12 : 9;
  const int members = in.Count(in.Next().Int(), kNoCountLimit, "the member count");
  for (int k = 0; k < members && in.ok(); ++k) {
    const int rows = in.Count(in.Next().Int(), kNoCountLimit, "the point count");
    for (int c = 0; c < cases && in.ok(); ++c) {
      JbkForceRecord& record = r.CaseForces[c].emplace_back();
      for (int row = 0; row < rows && in.ok(); ++row) {
        ReportLine line = in.Next();
        record.Position.push_back(line.Real());
        record.Displacement.push_back(line.Real());
        record.Shear.push_back(line.Real());
        record.Moment.push_back(line.Real());
      }
    }
  }
  return in.FinishAtEnd(&r.FileEnds);
}

Status ReadDesignAndResults(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  r.FileEnds.clear();
  if (Status read = ReadSlabData(folder, run, r); !read) return read;
  if (Status read = ReadBeamData(folder, run, r); !read) return read;
  if (Status read = ReadCombinations(folder, run, r); !read) return read;
  BuildActiveLoadCaseLists(r);
  if (r.Conditions.BeamCheckOn == 0) return {};
  // The beam chapters' readers run here, so a damaged file stops the report
  // before anything is written.
  if (Status read = ReadAnalysisModel(folder, run, r); !read) return read;
  if (Status read = ReadSectionForces(folder, run, r); !read) return read;
  if (run.PrintFlag != 0) return ReadMovingLoadResults(folder, r);
  return {};
}

}  // namespace dravik::mirolet

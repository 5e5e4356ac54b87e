// BuildConcentratedLoadTable and BuildDistributedLoadTable: the load tables
// of the beam line and the record of each node and member per load case.
// Pile nodes and pile members keep record 0.

#include "sandrix/records/load_tables.h"

#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {

int FindOrAppendLoad(std::vector<CLoadRecord>& table, const std::array<double, 6>& values) {
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (table[k].Values == values) return static_cast<int>(k);
  }
  // A zero that came out negative (a factor 0 times a negative value) is
  // stored as 0, so that the file never shows "-0.000".
  CLoadRecord record{values};
  for (double& v : record.Values) v += 0.0;
  table.push_back(record);
  return static_cast<int>(table.size()) - 1;
}

namespace {

template <class Record>
void IndexCaseLoads(std::vector<CLoadRecord>& table, Record& record) {
  for (int k = 0; k < kBasicLoadCases; ++k) {
    std::array<double, 6> values{};
    for (int c = 0; c < kLoadComponents; ++c) values[c] = record.CaseLoads[c][k];
    record.CaseLoadIndex[k] = FindOrAppendLoad(table, values);
  }
}

}  // namespace

Status CDataBuilderDoc::BuildConcentratedLoadTable() {
  ConcentratedLoads.assign(1, CConcentratedLoad{});
  if (BeamMembers.empty()) return Fail("the beam line has no member");
  IndexCaseLoads(ConcentratedLoads, *BeamMembers.front()->NodeA);
  for (CBuilderMember* m : BeamMembers) IndexCaseLoads(ConcentratedLoads, *m->NodeB);
  return {};
}

Status CDataBuilderDoc::BuildDistributedLoadTable() {
  DistributedLoads.assign(1, CDistributedLoad{});
  for (CBuilderMember* m : BeamMembers) IndexCaseLoads(DistributedLoads, *m);
  return {};
}

}  // namespace dravik::sandrix

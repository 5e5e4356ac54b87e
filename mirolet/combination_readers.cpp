// The combination file DATA/<name>.cmb, written by the analysis-data builder
// from the combination page, and the active load-case lists the member-force
// chapters print.

#include "mirolet/report_readers.h"

#include "common/combination_file.h"
#include "common/data_line_reader.h"

namespace dravik::mirolet {
namespace {

// Code of each load column in the beam lists; -1: a column rows 7-10 ignore.
constexpr std::array<int, 15> kUltimateCodes{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 7, 8, 12, 13, 14};
constexpr std::array<int, 15> kServiceCodes{0, 1, -1, -1, 4, 5, -1, 9, 10, -1, 7, -1, 12, 13, 14};

// The rows of a record of the file as the report keeps them.
CombinationRecord RecordOf(const batch::CombinationFile::Record& values) {
  CombinationRecord record;
  for (int row = 0; row < 11; ++row)
    for (int k = 0; k < 15; ++k) record.Flags[row][k] = values[static_cast<std::size_t>(row * 15 + k)];
  return record;
}

void SetDefaults(ReportRecords& r, int direction) {
  for (auto& row : r.UltimateCombinationTable) row.fill(0);
  for (auto& row : r.ServiceCombinationTable) row.fill(0);
  for (int i = 0; i < 4; ++i) {
    r.UltimateCombinationTable[i][0] = 1;
    r.UltimateCombinationTable[i][i + 1] = 1;
  }
  for (int i = 0; i < 3; ++i) {
    r.ServiceCombinationTable[i][0] = 1;
    r.ServiceCombinationTable[i][i + 1] = 1;
  }
  static const std::vector<std::vector<int>> kPerpendicular{
      {0, 1, 7, 10}, {0, 1, 8, 10}, {0, 1, 4, 12},     {0, 1, 5, 13},     {0, 1, 3, 10}, {0, 2, 6, 7, 11},
      {0, 2, 6, 9, 11}, {0, 1, 7, 10}, {0, 1, 8, 10}, {0, 1, 4, 12}, {0, 1, 5, 13}};
  static const std::vector<std::vector<int>> kParallel{
      {0, 1, 7, 10}, {0, 1, 8, 10}, {0, 1, 3, 10}, {0, 2, 6, 7, 11}, {0, 2, 6, 9, 11}, {}, {}, {0, 1, 7, 10},
      {0, 1, 8, 10}, {}, {}};
  r.CurrentCombination = CombinationRecord{};
  const auto& rows = direction == 0 ? kPerpendicular : kParallel;
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (int column : rows[row]) r.CurrentCombination.Flags[row][column] = 1;
}

}  // namespace

Status ReadCombinations(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  for (auto& list : r.CombinationRecords) list.clear();
  r.CombinationSelect = {};
  auto file = DataFile(folder, run, "cmb");
  if (!file) return Fail(file.error());
  std::error_code error;
  if (!std::filesystem::exists(file->first, error)) {
    SetDefaults(r, run.CalDirection);
    return {};
  }
  // The file as every program reads it: the selected record of each
  // direction is one of its list, so the run's direction finds its own.
  batch::DataLineReader in;
  if (auto opened = in.OpenFile(file->first, file->second); !opened) return opened;
  batch::CombinationFile cmb;
  if (auto read = batch::ReadCombinationLines(in, cmb); !read) return read;
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 5; ++k) r.UltimateCombinationTable[i][k] = cmb.SlabRows5[i][k];
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k) r.ServiceCombinationTable[i][k] = cmb.SlabRows4[i][k];
  r.CombinationSelect = {cmb.StudyPar, cmb.StudyPerp};
  for (const auto& values : cmb.Parallel) r.CombinationRecords[0].push_back(RecordOf(values));
  for (const auto& values : cmb.Perpendicular) r.CombinationRecords[1].push_back(RecordOf(values));
  // List 0 belongs to the parallel direction, list 1 to the perpendicular.
  const int list = run.CalDirection != 0 ? 0 : 1;
  const int select = r.CombinationSelect[list];
  const CombinationRecord& current = r.CombinationRecords[list][static_cast<std::size_t>(select)];
  // The member-force chapters print at most seven loads of a combination.
  // The records follow line 9, 11 lines each, the parallel ones first.
  const int firstLine = 10 + 11 * (list == 0 ? select : static_cast<int>(cmb.Parallel.size()) + select);
  for (int row = 0; row < 11; ++row) {
    int marked = 0;
    for (int flag : current.Flags[row])
      if (flag != 0) ++marked;
    if (marked > 7)
      return Fail(file->second + " line " + std::to_string(firstLine + row) + ": the selected combination's row " +
                  std::to_string(row + 1) + " marks " + std::to_string(marked) + " load columns, more than 7");
  }
  r.CurrentCombination = current;
  r.FileEnds.push_back({file->second, 0});
  return {};
}

void BuildActiveLoadCaseLists(ReportRecords& r) {
  for (int i = 0; i < 4; ++i) {
    ActiveCases<5>& list = r.UltimateCases[i] = {};
    for (int k = 0; k < 5; ++k)
      if (r.UltimateCombinationTable[i][k] != 0) list.Cases[list.Count++] = k;
  }
  for (int i = 0; i < 3; ++i) {
    ActiveCases<4>& list = r.ServiceCases[i] = {};
    for (int k = 0; k < 4; ++k)
      if (r.ServiceCombinationTable[i][k] != 0) list.Cases[list.Count++] = k;
  }
  // At most seven marked columns per row (the file reader refuses more; the
  // defaults mark at most five).
  for (int i = 0; i < 11; ++i) {
    ActiveCases<7>& list = i < 7 ? r.BeamCombinationCases[i] : r.BeamCombinationCases2[i - 7];
    list = {};
    for (int k = 0; k < 15 && list.Count < 7; ++k) {
      if (r.CurrentCombination.Flags[i][k] == 0) continue;
      const int code = i < 7 ? kUltimateCodes[k] : kServiceCodes[k];
      if (code >= 0) list.Cases[list.Count++] = code;
    }
  }
}

}  // namespace dravik::mirolet

// The combination file DATA/<name>.cmb, written by the analysis-data builder
// from the combination page, and the active load-case lists the member-force
// chapters print.

#include "mirolet/report_readers.h"

namespace dravik::mirolet {
namespace {

// One beam combination per study position of its direction (pier_limits.h).
constexpr int kMaxCombinationRecords = kStudyPositions;

// Code of each load column in the beam lists; -1: a column rows 7-10 ignore.
constexpr std::array<int, 15> kUltimateCodes{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 7, 8, 12, 13, 14};
constexpr std::array<int, 15> kServiceCodes{0, 1, -1, -1, 4, 5, -1, 9, 10, -1, 7, -1, 12, 13, 14};

// The flags of one line, each 0 (the load stays out of the combination) or
// 1 (it takes part), as the writers put them.
template <std::size_t N>
void ReadFlags(ReportLineReader& in, std::array<int, N>& row) {
  ReportLine line = in.Next();
  for (std::size_t k = 0; k < N; ++k) {
    row[k] = line.Int();
    if (in.ok() && row[k] != 0 && row[k] != 1)
      in.Fail("item " + std::to_string(k + 1) + ": the flag " + std::to_string(row[k]) + " is outside 0 to 1");
  }
}

void ReadRecord(ReportLineReader& in, CombinationRecord& record) {
  for (auto& row : record.Flags) ReadFlags(in, row);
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
  ReportLineReader in(file->first, file->second);
  // Line 1, the slab-designed and beams-designed flags, is not used here but
  // is held to its layout as every other line.
  std::array<int, 2> designed{};
  ReadFlags(in, designed);
  for (auto& row : r.UltimateCombinationTable) ReadFlags(in, row);
  for (auto& row : r.ServiceCombinationTable) ReadFlags(in, row);
  std::array<int, 2> counts{};
  int controlLine = 0;
  {
    ReportLine line = in.Next();
    controlLine = line.number();
    const int direction = line.Int();
    if (in.ok() && direction != 0 && direction != 1)
      in.Fail("item 1: the check direction " + std::to_string(direction) + " is outside 0 to 1");
    r.CombinationSelect[0] = line.Int();
    r.CombinationSelect[1] = line.Int();
    counts[0] = in.Count(line.Int(), kMaxCombinationRecords, "the record count of list 1");
    counts[1] = in.Count(line.Int(), kMaxCombinationRecords, "the record count of list 2");
  }
  for (int list = 0; list < 2; ++list)
    for (int k = 0; k < counts[list] && in.ok(); ++k) ReadRecord(in, r.CombinationRecords[list].emplace_back());
  // List 0 belongs to the parallel direction, list 1 to the perpendicular.
  const int list = run.CalDirection != 0 ? 0 : 1;
  const int select = r.CombinationSelect[list];
  if (in.ok() && (select < 0 || select >= static_cast<int>(r.CombinationRecords[list].size())))
    in.FailAtLine(controlLine, "the selected combination " + std::to_string(select) + " is not one of the " +
            std::to_string(r.CombinationRecords[list].size()) + " of its list");
  if (in.ok()) {
    const CombinationRecord& current = r.CombinationRecords[list][select];
    for (int row = 0; row < 11; ++row) {
      int marked = 0;
      for (int flag : current.Flags[row])
        if (flag != 0) ++marked;
      if (marked > 7)
        in.FailAtLine(controlLine, "the selected combination's row " + std::to_string(row + 1) + " marks " + std::to_string(marked) +
                " load columns, more than 7");
    }
    if (in.ok()) r.CurrentCombination = current;
  }
  return in.FinishAtEnd(&r.FileEnds);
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

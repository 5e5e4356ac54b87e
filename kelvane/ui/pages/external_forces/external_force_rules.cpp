/*
 * Works out, apart from any widget, what the load-case list, the concentrated-load grid and the
 * pile-head force grid show, and what their texts mean as input data. Stored loads become text
 * rows through ForceRowsOf and return through StoreForceRows. That return stops at the first row
 * without an x, so gaps have to be closed with CompactForceRows before it. Load and record arrays
 * count from 1, while the ForceRows vector counts from 0, hence the recurring j - 1. Case codes 0
 * to 5 belong to the perpendicular direction and 6 to 9 to the parallel one.
 */
#include "kelvane/ui/pages/external_forces/external_force_rules.h"

#include <algorithm>
#include <cmath>

#include "kelvane/data/number_field.h"
#include "kelvane/data/numeric_text.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

// Both the display and the test for an unchanged cell go through this format. If the two differed,
// untouched cells would count as edited and lose their further decimals.
std::string Fixed3(double value) { return platform::FormatNumber(value, "#0.000"); }

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// A result that is infinite or not a number becomes 0, so it never reaches the input data.
double CellValue(const std::string& text) {
  double value = platform::Val(text);
  return std::isfinite(value) ? value : 0.0;
}

// The grid shows three decimals only. A stored 1.23456 appears as 1.235, and while the cell still
// reads 1.235 the full 1.23456 is returned.
double PileHeadCellValue(double stored, const std::string& text) {
  return text == platform::FormatNumber(stored, "##0.000") ? stored : CellValue(text);
}

// ---- Load cases -----------------------------------------------------------------

std::vector<std::string> LoadCaseListTexts(Direction checkDirection, const SituationBoxes& boxes) {
  // Box order of the list: 常時 (0), 地震時 (4), クレーン (1), クレーン＋地震時 (5),
  // 牽引時 (2), 接岸時 (3); each box adds the case of the same position.
  constexpr std::array<int, 6> kBoxOfCase = {0, 4, 1, 5, 2, 3};
  std::vector<std::string> texts;
  if (checkDirection == Direction::None) return texts;
  // For the parallel direction the list ends after the fourth case, so boxes 2 and 3 have no
  // effect there.
  const int cases = checkDirection == Direction::Perpendicular ? 6 : 4;
  for (int c = 0; c < cases; ++c)
    if (boxes[At(kBoxOfCase[At(c)])] == 1) texts.emplace_back(kLoadCaseTexts[At(c)]);
  return texts;
}

// Turns a list text into the case code that indexes the load arrays. The third text gives 2 for
// perpendicular and 2 + 6 = 8 for parallel. An unknown text, or one of the first four without a
// direction, gives no code.
std::optional<int> LoadCaseOf(const std::string& text, Direction loadDirection) {
  for (int c = 0; c < 6; ++c) {
    if (text != kLoadCaseTexts[At(c)]) continue;
    if (c >= 4) return c;  // 牽引時 and 接岸時 belong to the perpendicular direction alone
    if (loadDirection == Direction::Perpendicular) return c;
    if (loadDirection == Direction::Parallel) return c + 6;
    return std::nullopt;
  }
  return std::nullopt;
}

// ---- Concentrated-load grid -----------------------------------------------------------

ForceRows ForceRowsOf(const ConcentratedLoadSet& loads, int count, int caseCode) {
  const int n = std::clamp(count, 0, kForceGridMaxLoads);
  // Short lists are padded with blank rows up to the number the grid shows.
  ForceRows rows(At(std::max(n, kForceGridShownLoads)));
  const bool crane = IsCraneCase(caseCode);
  for (int j = 1; j <= n; ++j) {
    ForceRow& row = rows[At(j - 1)];
    row[1] = Fixed3(loads.X[At(j)]);
    row[2] = Fixed3(loads.V[At(j)]);
    // Outside the crane cases columns 3 to 6 stay empty, which differs from a load marked as no
    // crane.
    if (!crane) continue;
    if (loads.IsCrane[At(j)] != 0) {
      row[3] = kCrane;
      row[4] = loads.CraneOperating[At(j)] != 0 ? kCraneWorking : kCraneAtRest;
      row[5] = Fixed3(loads.H[At(j)]);
      row[6] = Fixed3(loads.M[At(j)]);
    } else {
      for (int c = 3; c <= 6; ++c) row[At(c)] = kNoCrane;
    }
  }
  for (int j = 1; j <= n; ++j) {
    ForceRow& row = rows[At(j - 1)];
    if (row[1].empty() || row[2].empty()) break;
    row[0] = std::to_string(j);
  }
  return rows;
}

// Returns the number of loads stored and leaves setting the case's load count to the caller.
// Entries beyond that number keep their old contents.
int StoreForceRows(const ForceRows& rows, ConcentratedLoadSet& loads, bool craneColumns) {
  // A cell that still shows what ForceRowsOf wrote keeps the stored value.
  auto kept = [](double& stored, const std::string& text) {
    if (text != Fixed3(stored)) stored = CellValue(text);
  };
  // With an x in rows 1, 2 and 4 but none in row 3, m is 2 and row 4 is not stored.
  int m = 0;
  while (m < static_cast<int>(rows.size()) && m < kForceGridMaxLoads && !rows[At(m)][1].empty()) ++m;
  for (int j = 1; j <= m; ++j) {
    const ForceRow& row = rows[At(j - 1)];
    kept(loads.X[At(j)], row[1]);
    kept(loads.V[At(j)], row[2]);
    // Without crane columns the rows say nothing about cranes, so the stored flags, H and M must
    // stay as they are.
    if (!craneColumns) continue;
    const bool crane = !row[3].empty() && row[3] != kNoCrane;
    loads.IsCrane[At(j)] = crane ? 1 : 0;
    loads.CraneOperating[At(j)] = crane && row[4] != kCraneAtRest ? 1 : 0;
    if (crane) {
      kept(loads.H[At(j)], row[5]);
      kept(loads.M[At(j)], row[6]);
    } else {
      loads.H[At(j)] = 0.0;
      loads.M[At(j)] = 0.0;
    }
  }
  return m;
}

void CompactForceRows(ForceRows& rows) {
  int last = 0;
  for (int r = static_cast<int>(rows.size()); r >= 1; --r) {
    const ForceRow& row = rows[At(r - 1)];
    if (!row[1].empty() || !row[2].empty()) {
      last = r;
      break;
    }
  }
  std::vector<int> removed;
  for (int r = 1; r <= last; ++r) {
    const ForceRow& row = rows[At(r - 1)];
    // A row without x but with a nonzero V is kept, so that an entered load does not vanish.
    if (row[1].empty() && (row[2].empty() || CellValue(row[2]) == 0.0)) removed.push_back(r);
  }
  // Removal runs from the bottom up, because each one shifts the rows below it and would make
  // later indices in the list wrong.
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
    for (int l = *it; l <= last; ++l) {
      ForceRow& target = rows[At(l - 1)];
      if (l == static_cast<int>(rows.size())) {
        for (int c = 1; c < kForceGridCols; ++c) target[At(c)].clear();
      } else {
        const ForceRow& below = rows[At(l)];
        for (int c = 1; c < kForceGridCols; ++c) target[At(c)] = below[At(c)];
      }
    }
  }
  // Column 0 was left out of the shift, so the numbers are set anew from the final positions.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ForceRow& row = rows[r];
    row[0] = !row[1].empty() && !row[2].empty() ? std::to_string(r + 1) : std::string();
  }
}

void CopyForcesToAll(const CopySource& source, Direction loadDirection, ExternalLoadData& loads) {
  int n = 0;
  for (int r = static_cast<int>(source.rows.size()); r >= 1; --r) {
    const ForceRow& row = source.rows[At(r - 1)];
    if (!row[1].empty() && !row[2].empty()) {
      n = r;
      break;
    }
  }
  // Only x, V, the surcharge, berthing and traction are copied below; the crane data of each
  // target case stays. With no direction the range 0 to -1 is empty and nothing changes.
  n = std::min(n, kForceGridMaxLoads);
  int first = 0, last = -1;
  if (loadDirection == Direction::Perpendicular) {
    first = 0;
    last = 5;
  } else if (loadDirection == Direction::Parallel) {
    first = 6;
    last = 9;
  }
  for (int t = first; t <= last; ++t) {
    loads.ConcentratedLoadCount[At(t)] = static_cast<std::int16_t>(n);
    ConcentratedLoadSet& set = loads.ConcentratedLoads[At(t)];
    for (int j = 1; j <= n; ++j) {
      set.X[At(j)] = CellValue(source.rows[At(j - 1)][1]);
      set.V[At(j)] = CellValue(source.rows[At(j - 1)][2]);
    }
    loads.CaseSurcharge[At(t)] = source.surcharge;
  }
  if (last >= first) {
    loads.BerthingForce = source.berthing;
    loads.TractionForce = source.traction;
  }
}

std::optional<std::string> RefuseNumber(const std::string& text, int col, int row, const ForceRows& rows,
                                        const NumberCheck& check) {
  // x, V, H and M: "##0.000" in fields of 11 characters of the file.
  if (NumberRefusal(RealField("##0.000"), text)) return std::string(kBadNumberMessage);
  if (col != 1) return std::nullopt;
  const double value = CellValue(text);
  // An x exactly equal to the block's width or length is accepted.
  if (check.loadDirection == Direction::Perpendicular && value > check.blockWidth)
    return std::string(kBeyondWidthMessage);
  if (check.loadDirection == Direction::Parallel && value > check.blockLength)
    return std::string(kBeyondLengthMessage);
  if (check.enter && !text.empty()) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::string& x = rows[r][1];
      // Values are compared, not texts, so 5 and 5.000 count as the same position.
      if (x.empty() || CellValue(x) != value) continue;
      if (static_cast<int>(r) + 1 != row) return std::string(kDuplicateMessage);
      break;
    }
  }
  return std::nullopt;
}

// gridRows includes the heading row. Without crane columns, column 2 of row 3 leads to column 1 of
// row 4. Past the last row, a grid at its limit wraps to row 1; a smaller one asks the caller for
// another row through addRow.
CursorStep NextForceCell(int row, int col, bool craneCase, int gridRows) {
  CursorStep step{row, col + 1, false};
  const int lastCol = craneCase ? 6 : 2;
  if (step.col <= lastCol) return step;
  step.col = 1;
  step.row = row + 1;
  const int lastRow = gridRows - 1;
  if (step.row <= lastRow) return step;
  if (gridRows >= kForceGridMaxLoads + 1) {
    step.row = 1;
    return step;
  }
  step.addRow = true;
  if (gridRows + 1 >= kForceGridMaxLoads + 1) step.row = 1;
  return step;
}

// ---- Pile-head force grid -----------------------------------------------------------

int PileHeadItemCount(const PierDimensions& pier, std::int16_t checkDirection, int section) {
  // A table for one direction has its lines along that direction's check positions and its items
  // along the other's, so the index is crossed here but not in PileHeadSectionOf. Section 1 has
  // one item fewer than section 0.
  const int supports = checkDirection == 0 ? pier.CheckPositionCounts[1] : pier.CheckPositionCounts[0];
  return std::max(section == 0 ? supports : supports - 1, 0);
}

int PileHeadGridRows(const PierDimensions& pier, std::int16_t checkDirection) {
  const int rows = checkDirection == 0 ? pier.PileRowsPerp : pier.PileRowsPar;
  // Each item takes two rows, plus two more. Ten pile rows or fewer give 22, twelve give 26, and
  // 14 supports raise that to 30.
  int count = rows > 10 ? 2 * rows + 2 : 22;
  return std::max(count, 2 * PileHeadItemCount(pier, checkDirection, 0) + 2);
}

// The pointer leads into the caller's forces and holds only until those vectors are resized. It is
// null when the selected position lies outside the count or the table.
std::vector<PileHeadForceRecord>* PileHeadSectionOf(PileHeadForces& forces, const PierDimensions& pier,
                                                    std::int16_t checkDirection, int section) {
  if (section < 0 || section > 1) return nullptr;
  std::vector<PileHeadForceLine>& lines = checkDirection == 0 ? forces.PileHeadForcesPerp : forces.PileHeadForcesPar;
  const int position = checkDirection == 0 ? pier.SelectedCheckPositionPerp : pier.SelectedCheckPositionPar;
  const int count = checkDirection == 0 ? pier.CheckPositionCounts[0] : pier.CheckPositionCounts[1];
  if (position < 0 || position >= count || static_cast<std::size_t>(position) >= lines.size()) return nullptr;
  return &lines[At(position)].Sections[At(section)];
}

std::vector<std::string> PileHeadRowTexts(const std::vector<PileHeadForceRecord>* records, int items,
                                          int situations) {
  std::vector<std::string> texts;
  for (int k = 1; k <= items; ++k) {
    const PileHeadForceRecord* r =
        records && static_cast<std::size_t>(k) < records->size() ? &(*records)[At(k)] : nullptr;
    for (int g = 0; g < 2; ++g) {
      if (!r) {
        // A missing record still yields two blank texts, so item k always stands at positions 2k -
        // 2 and 2k - 1.
        texts.emplace_back();
        continue;
      }
      std::string text = std::to_string(k) + (g == 0 ? " + " : " - ");
      for (int s = 0; s < situations; ++s) {
        text += '\t';
        text += platform::FormatNumber(r->Moment[At(s)][At(g)], "##0.000");
        text += '\t';
        text += platform::FormatNumber(r->Shear[At(s)][At(g)], "##0.000");
      }
      texts.push_back(text);
    }
  }
  return texts;
}

namespace {

// A position outside the table reads as a default record, so tables of different length can be
// compared and a missing record equals an untouched one.
const PileHeadForceRecord& RecordOrZero(const std::vector<PileHeadForceLine>& table, int line, int section,
                                        int index) {
  static const PileHeadForceRecord kZero{};
  if (line < 0 || static_cast<std::size_t>(line) >= table.size()) return kZero;
  const auto& list = table[At(line)].Sections[At(section)];
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return kZero;
  return list[At(index)];
}

bool TablesDiffer(const std::vector<PileHeadForceLine>& now, const std::vector<PileHeadForceLine>& before, int lines,
                  int supports) {
  for (int i = 0; i < lines; ++i)
    for (int s = 0; s < 2; ++s) {
      const int count = s == 0 ? supports : supports - 1;
      for (int j = 1; j <= count; ++j)
        if (!(RecordOrZero(now, i, s, j) == RecordOrZero(before, i, s, j))) return true;
    }
  return false;
}

}  // namespace

// Only records within the current pier's counts are compared; leftovers beyond them do not count
// as a change.
bool PileHeadForcesDiffer(const PileHeadForces& now, const PileHeadForces& before, const PierDimensions& pier) {
  const int perp = pier.CheckPositionCounts[0];
  const int par = pier.CheckPositionCounts[1];
  return TablesDiffer(now.PileHeadForcesPar, before.PileHeadForcesPar, par, perp) ||
         TablesDiffer(now.PileHeadForcesPerp, before.PileHeadForcesPerp, perp, par);
}

}  // namespace dravik::kelvane::ui

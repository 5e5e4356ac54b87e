#pragma once
// The rules of the external-force page (他外力) that need no window: the load
// cases a situation choice lists, the rows of the concentrated-load grid for
// one case and back, the removal of empty rows, the copy to every case of a
// direction, the checks of the number editor, the rows of the pile-head force
// grid for one beam line and back, and the comparison of the pile-head forces
// with their copy.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/external_loads.h"
#include "kelvane/data/input_data.h"
#include "kelvane/data/numeric_text.h"

namespace dravik::kelvane::ui {

// ---- Load cases ---------------------------------------------------------------

// List texts of the six perpendicular cases in LoadCase order; the parallel
// cases 6..9 reuse the first four.
inline constexpr std::array<const char*, 6> kLoadCaseTexts = {"常時",   "常時＋地震時", "クレーン設置時",
                                                             "クレーン設置時＋地震時", "牽引時", "接岸時"};

enum class Direction { None, Perpendicular, Parallel };

// The values of page 1's situation boxes Chk_gm00(0..5), by box index.
using SituationBoxes = std::array<int, 6>;

// The entries of Cmb_gm50: for the check direction of page 1, the case texts
// of the situations whose box is 1, in the order 常時, 地震時, クレーン,
// クレーン＋地震時, 牽引時, 接岸時 (the last two for the perpendicular
// direction only); empty without a direction.
std::vector<std::string> LoadCaseListTexts(Direction checkDirection, const SituationBoxes& boxes);

// The LoadCase a list text stands for under the load direction of the page;
// nothing when the text names no case or the direction is needed and none is
// selected.
std::optional<int> LoadCaseOf(const std::string& text, Direction loadDirection);

inline bool IsCraneCase(int c) { return c == 2 || c == 3 || c == 8 || c == 9; }
inline bool IsSeismicCase(int c) { return c == 1 || c == 3 || c == 7 || c == 9; }
inline bool HasUpliftChoice(int c) { return c == 0 || c == 6; }

// ---- Concentrated-load grid ---------------------------------------------------------

inline constexpr int kForceGridCols = 7;
inline constexpr int kForceGridMaxLoads = 20;
inline constexpr int kForceGridShownLoads = 8;
inline constexpr std::array<int, kForceGridCols> kForceColWidths = {300, 850, 850, 850, 850, 850, 850};
inline constexpr std::array<const char*, kForceGridCols> kForceHeaders = {"",         "x (m)",  "V (kN)",
                                                                        "クレーン", "状態",   "H (kN)",
                                                                        "M (kN･m)"};
inline constexpr const char* kNoCrane = "────";
inline constexpr const char* kCrane = "クレーン";
inline constexpr const char* kCraneAtRest = "休止時";
inline constexpr const char* kCraneWorking = "作業時";
// 100 twips of border and the columns; 270 more for the scroll bar.
inline constexpr int kForceGridWidth = 5500;
inline constexpr int kScrollBarRoom = 270;

// One grid row, columns 0..6.
using ForceRow = std::array<std::string, kForceGridCols>;
// The data rows of the grid: element j − 1 is grid row j.
using ForceRows = std::vector<ForceRow>;

// The rows ShowForceGrid writes for `count` loads of case c: max(8, count)
// rows, the loads first, the rest empty. Counts outside 0..20 count as their
// nearer limit.
ForceRows ForceRowsOf(const ConcentratedLoadSet& loads, int count, int caseCode);

// StoreForceGrid: the leading rows with an x, their values into `loads` and
// their number as the count. Returns the count. A cell that still shows the
// text ForceRowsOf wrote keeps the stored value; the crane fields are stored
// only from a grid that shows the crane columns (a crane case), and are kept
// otherwise.
int StoreForceRows(const ForceRows& rows, ConcentratedLoadSet& loads, bool craneColumns = true);

// CompactForceGrid: rows without x whose V is empty or 0 are removed (the
// rows below move up, the last row left empty); then every row with x and V
// is numbered and every other row is not. The row count never changes.
void CompactForceRows(ForceRows& rows);

// The copy of 一括コピー: the rows up to the last with x and V (empty cells as
// 0) into the x and V of every case of the direction, with the surcharge,
// berthing and traction given. Nothing without a direction.
struct CopySource {
  ForceRows rows;
  double berthing = 0.0;
  double traction = 0.0;
  double surcharge = 0.0;
};
void CopyForcesToAll(const CopySource& source, Direction loadDirection, ExternalLoadData& loads);

inline constexpr const char* kBeyondWidthMessage = "ブロック幅よりも大きい値は入力しないで下さい";
inline constexpr const char* kBeyondLengthMessage = "ブロック長よりも大きい値は入力しないで下さい";
inline constexpr const char* kDuplicateMessage = "荷重作用位置は重複させないで下さい";

// The message that refuses `text` in column `col` of data row `row` (1-based),
// or nothing. The duplicate position is looked for on Enter only.
struct NumberCheck {
  Direction loadDirection = Direction::None;
  double blockWidth = 0.0;   // 幅 of page 1
  double blockLength = 0.0;  // 延長 of page 1
  bool enter = false;
};
std::optional<std::string> RefuseNumber(const std::string& text, int col, int row, const ForceRows& rows,
                                        const NumberCheck& check);

// What the Enter of the number editor leaves: the next cell, whether a row
// was added first.
struct CursorStep {
  int row = 1;
  int col = 1;
  bool addRow = false;
};
// `gridRows` counts the header row too (9..21).
CursorStep NextForceCell(int row, int col, bool craneCase, int gridRows);

// ---- Pile-head force grid -----------------------------------------------------------

inline constexpr const char* kSupportSection = "支点部";
inline constexpr const char* kSpanSection = "支間部";
inline constexpr std::array<const char*, 8> kPileHeadHelp = {
    "常時での杭頭モーメント(kN・m)を入力します", "常時での杭頭せん断力(kN)を入力します",
    "地震時での杭頭モーメント(kN・m)を入力します", "地震時での杭頭せん断力(kN)を入力します",
    "牽引時での杭頭モーメント(kN・m)を入力します", "牽引時での杭頭せん断力(kN)を入力します",
    "接岸時での杭頭モーメント(kN・m)を入力します", "接岸時での杭頭せん断力(kN)を入力します"};
inline constexpr std::array<const char*, 4> kPileHeadCaptions = {"常時", "地震時", "牽引時", "接岸時"};

// Supports (section 0) or spans (section 1) of the beam lines of the check
// direction: the check positions of the other direction, less one for spans.
int PileHeadItemCount(const PierDimensions& pier, std::int16_t checkDirection, int section);
// 22 rows, 2 × the pile rows of the check direction + 2 beyond 10 rows, and
// never fewer than the items need.
int PileHeadGridRows(const PierDimensions& pier, std::int16_t checkDirection);

// The records of the chosen beam line and section; nullptr when the study
// position or the section lies outside its list.
std::vector<PileHeadForceRecord>* PileHeadSectionOf(PileHeadForces& forces, const PierDimensions& pier,
                                                    std::int16_t checkDirection, int section);

// Rows 2k and 2k + 1 of item k as tab-separated texts, items 1..n; an item
// the list does not hold gives an empty row. `situations` is 4 for the
// perpendicular direction, else 2.
std::vector<std::string> PileHeadRowTexts(const std::vector<PileHeadForceRecord>* records, int items,
                                          int situations);

// Stores the value cells (columns 1..2·situations) of rows 2k, 2k + 1 into
// item k of `records`, k = 1..items while the list holds it; `cell(row, col)`
// gives a cell's text. A cell that still shows what PileHeadRowTexts wrote
// keeps the stored value.
template <class CellText>
void StorePileHeadRows(std::vector<PileHeadForceRecord>& records, int items, int situations, CellText cell);

// True when the values the input data file writes of the pile-head forces
// differ from `before`; a record missing on one side counts as zeros.
bool PileHeadForcesDiffer(const PileHeadForces& now, const PileHeadForces& before, const PierDimensions& pier);

double CellValue(const std::string& text);
// `stored` while `text` is the text PileHeadRowTexts shows for it, else the
// value of `text`.
double PileHeadCellValue(double stored, const std::string& text);

template <class CellText>
void StorePileHeadRows(std::vector<PileHeadForceRecord>& records, int items, int situations, CellText cell) {
  for (int k = 1; k <= items; ++k) {
    if (static_cast<std::size_t>(k) >= records.size()) break;
    PileHeadForceRecord& r = records[static_cast<std::size_t>(k)];
    for (int g = 0; g < 2; ++g) {
      const int row = 2 * k + g;
      for (int s = 0; s < situations; ++s) {
        double& moment = r.Moment[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)];
        double& shear = r.Shear[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)];
        moment = PileHeadCellValue(moment, cell(row, 1 + 2 * s));
        shear = PileHeadCellValue(shear, cell(row, 2 + 2 * s));
      }
    }
  }
}

}  // namespace dravik::kelvane::ui

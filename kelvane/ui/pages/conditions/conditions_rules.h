#pragma once
// The rules of the basic-conditions page that need no window: how its number
// boxes are checked and shown, which controls the design choices make usable,
// and how the corrosion zones of one perpendicular pile row become grid rows
// and back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/pile_grid.h"
#include "kelvane/data/numeric_text.h"

namespace dravik::kelvane::ui {

// ---- Txt_gm01: superstructure, ground, materials, seismic -------------------

// Group A cannot be negative ("#0.000"), B may be ("#0.000"), C are strengths
// that cannot be negative ("#0.0").
enum class FieldGroup { A, B, C };
FieldGroup Txt01Group(int index);
std::string Txt01Pattern(int index);

// The loss of focus of Txt_gm01(index): nothing for an empty text (no
// message, no redraw); the rewritten text when accepted; an empty optional
// inside `accepted` = false when refused.
struct Txt01Outcome {
  bool empty = false;     // the text was empty: nothing else happens
  bool accepted = false;  // rewritten into `text`; else the box is emptied with the message
  std::string text;
};
Txt01Outcome LeaveTxt01(int index, const std::string& text);

// ---- Txt_gm03: corrosion, factors, durability --------------------------------

std::string Txt03Pattern(int index);
// The loss of focus of Txt_gm03(index): letters or a negative number are
// refused and the text stays as typed; otherwise (an empty text counts as 0)
// the number in the index's pattern.
struct Txt03Outcome {
  bool accepted = false;
  std::string text;
};
Txt03Outcome LeaveTxt03(int index, const std::string& text);

// ---- The design choices of 条件その１ ----------------------------------------

// The selection of the Op_gm0 buttons (index 0..20) as the Click handler
// reads them.
using DesignChoiceSelection = std::array<bool, 21>;

// What the choices make usable on pages 1, 2 and 5. Pages 2 and 5 apply their
// part when they are built; page 1 applies its part at once.
struct DesignChoiceState {
  // Page 2: frame RC床板自重 (Frm_gm2(15)) visible and enabled.
  bool slabWeightFrame = false;
  std::int16_t SlabWeightDirection = 1;  // 1 法線直角方向, 2 法線平行方向
  // Page 1.
  bool frameSituations = false;       // Chk_gm00(0), (1), (4), (5)
  bool berthingSituations = false;    // Chk_gm00(2), (3)
  bool parallelStudyList = false;     // Cmb_gm010(0), Lbl_gm1(110)
  bool perpendicularStudyList = false;  // Cmb_gm010(1), Lbl_gm1(111)
  bool limitStateTab = false;         // sub-tab 条件その５
  // Page 5.
  bool loadDirectionPerp = false;  // 法直 Op_gm5(0)
  bool loadDirectionPar = false;   // 法平 Op_gm5(1)
  bool berthingControls = false;   // Frm_gm5(13), Lbl_gm5(24), (25), Txt_gm5(11), (12), Op_gm5(12), (13)
  std::int16_t LoadDirectionFlag = 0;  // −1 法線平行方向 selected, else 0
  bool tab0Visible = false;            // 他外力１ of the frame method (also its enabled state)
  bool influenceControls = false;      // Lbl_gm5(10), Lst_gm50(1), Frm_gm5(11); tabs 2 and 3
  std::array<std::string, 3> tabCaptions;  // tabs 0..2; an empty caption keeps the tab's own
  std::optional<int> currentTab;           // set only by a click of Op_gm0(0) or (1)
  int RoundHalfUp = 1;
  bool operator==(const DesignChoiceState&) const = default;
};

// Steps 2 to 14 of the Click of Op_gm0 for the button `clicked`.
DesignChoiceState DesignChoiceStateOf(const DesignChoiceSelection& selected, int clicked);

// The element of SituationChecked each Chk_gm00 box stands for, by box index:
// (0) 常時 0, (4) 地震時 1, (1) クレーン荷重設置時 2, (5) 3, (2) 牽引時 4, (3) 接岸時 5.
inline constexpr std::array<int, 6> kSituationElementOfBox = {0, 2, 4, 5, 1, 3};

// ---- Corrosion zones --------------------------------------------------------

inline constexpr int kCorrosionGridZones = 5;
inline constexpr const char* kCorrosionDirect = "直接入力";
inline constexpr const char* kCorrosionVirtualGround = "仮想地表面";
inline constexpr const char* kCorrosionUnderside = "上部工下端";
inline constexpr const char* kCorrosionNone = "防食なし";
inline constexpr const char* kCorrosionCathodic = "電気防食";

// Columns 0..4 of one grid row.
using CorrosionRowCells = std::array<std::string, 5>;

// The rows the grid shows for a pile row: one per stored zone (a zone of
// method 2 shows "上部工下端"), at least five rows with the rows after the
// zones empty.
std::vector<CorrosionRowCells> CorrosionGridRows(const PileCorrosionGroup& group);

// Stores the rows: the zones up to the first row with no text in columns
// 1..4; a 仮想地表面 or 上部工下端 zone keeps its level; an unknown
// protection text keeps the protection. A zone without its level (direct
// input) or its rate is kept with that value marked missing.
void StoreCorrosionRows(const std::vector<CorrosionRowCells>& rows, PileCorrosionGroup& group);

// " 杭" + the row number right-aligned in 4 characters + " 列目".
std::string CorrosionPileItem(int row);
// The row number of an item (characters 3 to 6, trimmed); 0 when none.
int CorrosionPileRowOf(const std::string& item);

// Takes zone `zone` (1-based) out of the group: the zones below move up
// with every value they hold, shown or not (the level a zone starting at
// the virtual ground keeps, digits beyond those shown).
void RemoveCorrosionZone(PileCorrosionGroup& group, int zone);

// 一括コピー: the zones of `source` to every other perpendicular row
// 1..rowCount that exists in the pile grid; zones beyond the count keep
// their values. Nothing when the count is negative or there are fewer than
// two rows.
void CopyCorrosionToAll(std::vector<PileGridRow>& grid, int source, int rowCount);

}  // namespace dravik::kelvane::ui

#pragma once
// The slab pages of the limit-state tab set Tab_gm(0): 終局限界状態 (grids 0
// bending and 3 punching shear), 使用限界状態 (grids 1 crack width, 4 shear,
// 7 chloride) and 疲労限界状態 (grids 2 stresses, 5 bending fatigue, 8
// punching fatigue), with the panel selectors Cmb_Genk0(page) and the side
// selector Cmb_GnP. They lay out and fill the grids of a ResultsView from its
// slab check records and change no record.
//
// Slot g of GridofGenk lies on page g mod 3; there is no slot 6. Every
// operation given slot 6 or a number outside 0 to 8 does nothing at all.

namespace dravik::kelvane::ui {

class ResultsView;

// The shape of GridofGenk(slot): place, columns, rows, widths, captions, the
// editable cells of slots 0 to 2 and, for the five-column grids, the header
// boxes laid over row 0.
void SetupSlabLimitGrid(ResultsView& view, int slot);
// Txt_Lbl / Txt_Dmy over the header rows of slots 0, 1, 2, 5 and 7 so that
// the direction headings read as cells merged across two columns; hides the
// boxes of slot 8. Any other slot does nothing.
void PlaceSlabLimitHeaderBoxes(ResultsView& view, int slot);

// "S1 床版" … for every panel that has a record; selects the first, which
// fills the page's grids. `page` 0 to 2; an empty list selects nothing.
void FillSlabLimitMemberList(ResultsView& view, int page);
// Empties Cmb_GnP, lists "上側", "下側", sets ResultSide to 0 and selects the
// first entry.
void FillSlabLimitSideList(ResultsView& view);

// Writes the values, verdicts and "────" of GridofGenk(slot) for panel
// (a record index) and side (0 上側, 1 下側; read by slot 0 only). A panel
// without a record, or a side other than 0 and 1 on slot 0, changes nothing.
void ShowSlabLimitResults(ResultsView& view, int slot, int panel, int side);

// Refills every slot from its own page's SlabPageMember and ResultSide, as
// after a committed reinforcement edit. Pages whose list is empty stay as
// they are.
void RefreshSlabLimitPages(ResultsView& view);

}  // namespace dravik::kelvane::ui

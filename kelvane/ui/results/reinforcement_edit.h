#pragma once
// The in-grid reinforcement editors of the results window: which editor
// serves which grid, where an open editor lies, and the cell it was opened
// on. An editor commits into the cell it opened on, whatever cell the grid
// records by the time its loss of focus arrives (a click on another cell is
// recorded first).

#include <cstdint>
#include <optional>

namespace dravik::kelvane::ui {

// The four families of result grids with editable cells.
enum class EditFamily {
  SlabLimit,  // GridofGenk(0..2): Cmb_Glist, Txt_Glist
  BeamLimit,  // GridofGnk_h(0..4): Cmb_Glist1
  SlabAllow,  // GridofKyok(0): Cmb_Klist, Txt_Klist
  BeamAllow,  // GridofKyk_h(0): Cmb_Klist1
};

enum class EditorKind { Cmb_Glist, Txt_Glist, Cmb_Klist, Txt_Klist, Cmb_Glist1, Cmb_Klist1 };

inline constexpr int kEnterKey = 13;
// The grid's border: its first cell starts this far inside its Left and Top.
inline constexpr int kGridCellOffset = 50;

inline constexpr const char* kBadSpacingMessage = "適切な数値を入力して下さい";
// A beam set whose checks cannot be recomputed: a changed bar would stand
// beside the stresses of the bars it replaced.
inline constexpr const char* kBeamNotRecheckedMessage =
    "この計算結果の形式では照査をやり直せないため、鉄筋を変更できません";

struct EditedCell {
  int row = 0;
  int col = 0;
  bool operator==(const EditedCell&) const = default;
};

// Place of an open editor in the frame of its grid, in twips. A list keeps
// its own height: Height 0.
struct EditorPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const EditorPlace&) const = default;
};

struct EditorState {
  EditorPlace Place;
  // Set while an edit opened on this cell has not been committed.
  std::optional<EditedCell> Cell;
};

// Cmb_Glist(0..2), Txt_Glist(0..2), Cmb_Klist(0), Txt_Klist(0),
// Cmb_Glist1(0..5), Cmb_Klist1(0).
inline constexpr int kEditorSlots = 15;

// The slot of an editor, or −1 for an index the array does not have.
constexpr int EditorSlot(EditorKind kind, int index) {
  switch (kind) {
    case EditorKind::Cmb_Glist: return index >= 0 && index <= 2 ? index : -1;
    case EditorKind::Txt_Glist: return index >= 0 && index <= 2 ? 3 + index : -1;
    case EditorKind::Cmb_Klist: return index == 0 ? 6 : -1;
    case EditorKind::Txt_Klist: return index == 0 ? 7 : -1;
    case EditorKind::Cmb_Glist1: return index >= 0 && index <= 5 ? 8 + index : -1;
    case EditorKind::Cmb_Klist1: return index == 0 ? 14 : -1;
  }
  return -1;
}

constexpr bool IsListEditor(EditorKind kind) {
  return kind != EditorKind::Txt_Glist && kind != EditorKind::Txt_Klist;
}

constexpr EditFamily FamilyOf(EditorKind kind) {
  switch (kind) {
    case EditorKind::Cmb_Glist:
    case EditorKind::Txt_Glist: return EditFamily::SlabLimit;
    case EditorKind::Cmb_Klist:
    case EditorKind::Txt_Klist: return EditFamily::SlabAllow;
    case EditorKind::Cmb_Glist1: return EditFamily::BeamLimit;
    case EditorKind::Cmb_Klist1: return EditFamily::BeamAllow;
  }
  return EditFamily::SlabAllow;
}

// Rows of a slab grid: the first bar, the second bar and the spacing.
struct SlabEditRows {
  int bar1 = 0;
  int bar2 = 0;
  int spacing = 0;
};
// GridofGenk(0): 6, 7, 8; (1): 5, 6, 7; (2): 4, 5, 6; GridofKyok(0): 6, 7, 8.
constexpr SlabEditRows SlabRowsOf(EditFamily family, int index) {
  if (family == EditFamily::SlabLimit) return {6 - index, 7 - index, 8 - index};
  return {6, 7, 8};
}

// The slab section an edit of columns 1 to 4 stores into and checks again:
// the direction and part of the column, the side stored and the check
// position the page shows.
struct SlabEditTarget {
  int direction = 0;
  int part = 0;
  int side = 0;
  int position = 0;
};

// The bar group (0 to 2) of a beam grid row, or −1 for a row that holds no
// designation (the count rows, the stirrup row).
constexpr int BeamBarGroupOf(EditFamily family, int index, int row) {
  const int first = family == EditFamily::BeamAllow ? 4 : 5 - index;
  const int offset = row - first;
  if (offset < 0 || offset > 4 || offset % 2 != 0) return -1;
  return offset / 2;
}

}  // namespace dravik::kelvane::ui

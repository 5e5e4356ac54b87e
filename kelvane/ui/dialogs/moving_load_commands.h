#pragma once
// The moving-load table of page 5 and its two use lists, without widgets:
// the names column, the slab and beam lists that follow each vehicle's use
// flags, the five commands of the table's pop-up menu, and the comparison
// of the vehicles with their copy taken at the last file write or read.
// The page's widgets implement MovingLoadListsView; tests fake it.

#include <array>
#include <cstdint>
#include <string>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_snapshot.h"
#include "kelvane/data/moving_load_record.h"

namespace dravik::kelvane::ui {

// The table's state besides the input data. The clipboard and the copied
// flag live as long as the program; New, Open and a recent file put the
// edit index back to 0.
struct MovingLoadSession {
  std::int16_t EditIndex = 0;        // MovingLoadEditIndex
  MovingLoad EditBackup;             // MovingLoadEditBackup
  MovingLoad Clipboard;              // MovingLoadClipboard
  std::int16_t Copied = 0;           // MovingLoadCopied
  std::int16_t EditorRequested = 0;  // MovingLoadEditorRequested
};

// The names column (rows 1..20) and the two lists (0 slab, 1 beams).
class MovingLoadListsView {
 public:
  virtual ~MovingLoadListsView() = default;
  virtual void SetTableName(int row, const std::string& name) = 0;
  virtual void ClearList(int list) = 0;
  virtual void AddListItem(int list, const std::string& name, bool selected) = 0;
  virtual int ListCount(int list) const = 0;
  virtual std::string ListText(int list, int item) const = 0;
  virtual bool ListSelected(int list, int item) const = 0;
};

// Raises MovingLoadCount to the edit index (a vehicle the definition window
// accepted), never beyond the entries MovingLoads holds nor beyond 20, and
// writes the counted names into rows 1..count, emptying the rest.
void ShowMovingLoadNames(InputData& data, const MovingLoadSession& session, MovingLoadListsView& view);
// Both lists afresh: one item per counted vehicle, selected when its use
// flag of the list is 1.
void FillMovingLoadUseLists(const InputData& data, MovingLoadListsView& view);
// Each list's marks into the use flags and list flags of the vehicles,
// items matched to vehicles by name in order; an item that does not match
// the next vehicle is passed over.
void StoreMovingLoadUseSelection(InputData& data, const MovingLoadListsView& view);

// Which items the pop-up menu offers over a row showing `rowName`.
struct MovingLoadMenuState {
  bool add = false;
  bool edit = false;
  bool remove = false;
  bool copy = false;
  bool paste = false;
  bool operator==(const MovingLoadMenuState&) const = default;
};
MovingLoadMenuState MovingLoadMenu(const InputData& data, const MovingLoadSession& session, const std::string& rowName);

// 追加: stores the selections, appends an entry (use flags 1) for the
// definition window and requests it. Refused (nothing changes) at 20.
void AddMovingLoadCommand(InputData& data, MovingLoadSession& session, const MovingLoadListsView& view);
// 編集 on the current row: stores the selections (so OK's refill keeps the
// marks the engineer set), keeps a backup of the vehicle and requests the
// window. A row without a vehicle requests nothing.
void EditMovingLoadCommand(InputData& data, MovingLoadSession& session, const MovingLoadListsView& view, int row);
// 削除 of the current row after the engineer confirmed it: the vehicles
// behind move up, each keeping its marks.
void DeleteMovingLoadCommand(InputData& data, MovingLoadSession& session, MovingLoadListsView& view, int row);
// コピー of the current row: the whole vehicle as it is held (the lists'
// marks are not stored first).
void CopyMovingLoadCommand(const InputData& data, MovingLoadSession& session, int row);
// 貼り付け: a copy of the clipboard appended, below 20 vehicles only.
void PasteMovingLoadCommand(InputData& data, MovingLoadSession& session, MovingLoadListsView& view);

// The definition window's two endings. OK: the names and lists shown again
// (an added vehicle becomes counted). Cancel: an added vehicle is dropped,
// an edited one gets its backup back.
void AcceptMovingLoadEdit(InputData& data, MovingLoadSession& session, MovingLoadListsView& view);
void CancelMovingLoadEdit(InputData& data, MovingLoadSession& session);

// The delete question.
inline constexpr const char* kDeleteMovingLoadText = "荷重データを削除します\rよろしいですか";
inline constexpr const char* kDeleteMovingLoadTitle = "データの削除";

// The vehicles against their copy: count, and per vehicle name, use flags,
// series, rated load, condition, sizes, patches and both load lines (the
// list flags are not compared). True when anything differs.
bool MovingLoadsDiffer(const InputData& data, const MovingLoadsSnapshot& snapshot);

}  // namespace dravik::kelvane::ui

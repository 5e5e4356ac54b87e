/*
 * Carries out the add, edit, delete, copy and paste commands on the moving-load vehicles and keeps
 * the name table and the two use lists in step with them. Vehicles are held from index 1, with
 * MovingLoadCount telling how many count. The ticks live in the view, so commands that change the
 * array or open an edit first store them as flags, while the lists still match the array. An edit
 * then ends in AcceptMovingLoadEdit, which redraws the view, or in CancelMovingLoadEdit, which
 * takes the change back.
 */
#include "kelvane/ui/dialogs/moving_load_commands.h"

#include <algorithm>
#include <cstddef>

namespace dravik::kelvane::ui {

namespace {

// List 0 is the slab list; any other number means the beam list.
std::int16_t& UseFlag(MovingLoad& load, int list) { return list == 0 ? load.SlabUse : load.BeamUse; }
std::int16_t UseFlag(const MovingLoad& load, int list) { return list == 0 ? load.SlabUse : load.BeamUse; }

// The vehicles 1..count that the array really holds.
int CountedVehicles(const InputData& data) {
  // Entry 0 is not a vehicle, so an array of size 4 holds 3; a stored count of 5 is then cut to 3.
  // An empty array gives -1, which the max turns into 0.
  const int held = static_cast<int>(data.MovingLoads.size()) - 1;
  return std::clamp<int>(data.MovingLoadCount, 0, std::max(held, 0));
}

bool IsVehicleRow(const InputData& data, int row) { return row >= 1 && row <= CountedVehicles(data); }

// Only the counted points are compared, so leftovers behind them make no difference. The clamp
// keeps a bad count from reading past the arrays.
bool SameLine(const LoadLine& a, const LoadLine& b) {
  if (a.Count != b.Count) return false;
  const int n = std::clamp<int>(a.Count, 0, kMaxLoadLinePoints);
  for (int i = 1; i <= n; ++i)
    if (a.Position[i] != b.Position[i] || a.Load[i] != b.Load[i]) return false;
  return true;
}

// ListSelected is not compared; the use flags stand for the ticks.
bool SameVehicle(const MovingLoad& a, const MovingLoad& b) {
  if (a.Name != b.Name || a.SlabUse != b.SlabUse || a.BeamUse != b.BeamUse || a.Series != b.Series ||
      a.RatedLoad != b.RatedLoad || a.Condition != b.Condition || a.TotalWidth != b.TotalWidth ||
      a.TotalLength != b.TotalLength || a.PatchCount != b.PatchCount)
    return false;
  const int n = std::clamp<int>(a.PatchCount, 0, kMaxPatches);
  for (int i = 1; i <= n; ++i)
    if (a.PatchX[i] != b.PatchX[i] || a.PatchY[i] != b.PatchY[i] || a.PatchWidthX[i] != b.PatchWidthX[i] ||
        a.PatchWidthY[i] != b.PatchWidthY[i] || a.PatchLoad[i] != b.PatchLoad[i])
      return false;
  return SameLine(a.Lines[0], b.Lines[0]) && SameLine(a.Lines[1], b.Lines[1]);
}

}  // namespace

// Also the place where an added vehicle starts to count: with a count of 2, EditIndex 3 and three
// vehicles held, the count becomes 3. It is never lowered here.
void ShowMovingLoadNames(InputData& data, const MovingLoadSession& session, MovingLoadListsView& view) {
  // An edit index that outlived an Import (which does not reset it) must not
  // count entries the array does not hold.
  const int held = static_cast<int>(data.MovingLoads.size()) - 1;
  const int raised = std::min<int>({session.EditIndex, held, kMaxMovingLoads});
  if (data.MovingLoadCount < raised) data.MovingLoadCount = static_cast<std::int16_t>(raised);
  const int count = CountedVehicles(data);
  // Rows behind the last vehicle get an empty name, which wipes names left from a longer list.
  for (int row = 1; row <= kMaxMovingLoads; ++row)
    view.SetTableName(row, row <= count ? data.MovingLoads[static_cast<std::size_t>(row)].Name : std::string());
}

// Items go in by vehicle order, which StoreMovingLoadUseSelection relies on to match them again.
void FillMovingLoadUseLists(const InputData& data, MovingLoadListsView& view) {
  const int count = CountedVehicles(data);
  for (int list = 0; list < 2; ++list) {
    view.ClearList(list);
    for (int j = 1; j <= count; ++j) {
      const MovingLoad& load = data.MovingLoads[static_cast<std::size_t>(j)];
      view.AddListItem(list, load.Name, UseFlag(load, list) == 1);
    }
  }
}

// Walks items and vehicles together, moving to the next vehicle only on a matching name. For
// vehicles A, B and items A, X, B, item X is passed over and B still finds its vehicle. Equal
// names pair off in order, and vehicles left unmatched keep their flags.
void StoreMovingLoadUseSelection(InputData& data, const MovingLoadListsView& view) {
  const int count = CountedVehicles(data);
  for (int list = 0; list < 2; ++list) {
    int j = 1;
    for (int k = 0; k < view.ListCount(list) && j <= count; ++k) {
      MovingLoad& load = data.MovingLoads[static_cast<std::size_t>(j)];
      if (view.ListText(list, k) != load.Name) continue;
      const std::int16_t mark = view.ListSelected(list, k) ? 1 : 0;
      UseFlag(load, list) = mark;
      load.ListSelected[static_cast<std::size_t>(list)] = mark;
      ++j;
    }
  }
}

// An empty row name means no vehicle there, which rules out edit, delete and copy; a full table
// rules out add and paste.
MovingLoadMenuState MovingLoadMenu(const InputData& data, const MovingLoadSession& session, const std::string& rowName) {
  MovingLoadMenuState menu;
  menu.edit = menu.remove = menu.copy = !rowName.empty();
  const bool full = data.MovingLoadCount >= kMaxMovingLoads;
  menu.add = !full;
  menu.paste = !full && session.Copied != 0;
  return menu;
}

// EditorRequested is cleared first, so a refused command leaves it 0.
void AddMovingLoadCommand(InputData& data, MovingLoadSession& session, const MovingLoadListsView& view) {
  session.EditorRequested = 0;
  if (data.MovingLoadCount >= kMaxMovingLoads) return;
  session.EditorRequested = 1;
  StoreMovingLoadUseSelection(data, view);
  session.EditIndex = AddMovingLoadEntry(data);
}

void EditMovingLoadCommand(InputData& data, MovingLoadSession& session, const MovingLoadListsView& view, int row) {
  session.EditorRequested = 0;
  if (!IsVehicleRow(data, row)) return;
  StoreMovingLoadUseSelection(data, view);
  session.EditorRequested = 1;
  session.EditIndex = static_cast<std::int16_t>(row);
  // Taken after the ticks are stored, so a cancelled edit brings back the vehicle with its current
  // ticks.
  session.EditBackup = data.MovingLoads[static_cast<std::size_t>(row)];
}

void DeleteMovingLoadCommand(InputData& data, MovingLoadSession& session, MovingLoadListsView& view, int row) {
  session.EditorRequested = 0;
  if (!IsVehicleRow(data, row)) return;
  session.EditIndex = static_cast<std::int16_t>(row);
  // Has to precede the deletion, since the lists still show the old set of vehicles.
  StoreMovingLoadUseSelection(data, view);
  DeleteMovingLoad(data, static_cast<std::int16_t>(row));
  // Pulled back to the new count; a higher index could make ShowMovingLoadNames raise the count
  // again.
  session.EditIndex = data.MovingLoadCount;
  ShowMovingLoadNames(data, session, view);
  FillMovingLoadUseLists(data, view);
}

// Takes a copy of the record, so later edits of the row do not reach the clipboard. Ticks not yet
// stored are not in it.
void CopyMovingLoadCommand(const InputData& data, MovingLoadSession& session, int row) {
  session.EditorRequested = 0;
  if (!IsVehicleRow(data, row)) return;
  session.Copied = 1;
  session.Clipboard = data.MovingLoads[static_cast<std::size_t>(row)];
}

void PasteMovingLoadCommand(InputData& data, MovingLoadSession& session, MovingLoadListsView& view) {
  session.EditorRequested = 0;
  if (session.Copied == 0 || data.MovingLoadCount >= kMaxMovingLoads) return;
  StoreMovingLoadUseSelection(data, view);
  // With 3 counted vehicles the new one gets index 4 and the array size 5. Entries beyond the
  // count are overwritten or cut off, so the count equals what is held and ShowMovingLoadNames
  // cannot raise it.
  const int count = CountedVehicles(data) + 1;
  data.MovingLoads.resize(static_cast<std::size_t>(count) + 1);
  data.MovingLoads[static_cast<std::size_t>(count)] = session.Clipboard;
  data.MovingLoadCount = static_cast<std::int16_t>(count);
  ShowMovingLoadNames(data, session, view);
  FillMovingLoadUseLists(data, view);
}

void AcceptMovingLoadEdit(InputData& data, MovingLoadSession& session, MovingLoadListsView& view) {
  ShowMovingLoadNames(data, session, view);
  FillMovingLoadUseLists(data, view);
}

// An index above the count marks an added vehicle not yet counted, which is removed; otherwise the
// record is restored from the backup EditMovingLoadCommand took.
void CancelMovingLoadEdit(InputData& data, MovingLoadSession& session) {
  if (session.EditIndex > data.MovingLoadCount) {
    CancelMovingLoadEntry(data, session.EditIndex);
    return;
  }
  if (session.EditIndex >= 1 && static_cast<std::size_t>(session.EditIndex) < data.MovingLoads.size())
    data.MovingLoads[static_cast<std::size_t>(session.EditIndex)] = session.EditBackup;
}

bool MovingLoadsDiffer(const InputData& data, const MovingLoadsSnapshot& snapshot) {
  if (data.MovingLoadCount != snapshot.MovingLoadsSnapshotCount) return true;
  const int count = data.MovingLoadCount;
  // Index count must exist in both arrays, so each needs count + 1 entries; a shorter one is
  // reported as a difference instead of being read past its end.
  if (static_cast<int>(data.MovingLoads.size()) <= count || static_cast<int>(snapshot.Records.size()) <= count)
    return true;
  for (int i = 1; i <= count; ++i)
    if (!SameVehicle(data.MovingLoads[static_cast<std::size_t>(i)], snapshot.Records[static_cast<std::size_t>(i)]))
      return true;
  return false;
}

}  // namespace dravik::kelvane::ui

// The moving-load table's commands and lists, the definition window's grid
// rows and the vehicles' change check, on input data with a fake table.

#include "kelvane/ui/dialogs/moving_load_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "kelvane/ui/dialogs/moving_load_grid_rows.h"

namespace dravik::kelvane::ui {
namespace {

// The names column and the two lists as plain data.
struct FakeTable : MovingLoadListsView {
  // Twenty-one strings let rows 1 to 20 be used directly as indices; entry 0 stays free for the
  // heading row. A row outside 0 to 20 makes at() throw, so a wrong index fails the test instead
  // of touching other memory.
  std::array<std::string, 21> names{};
  struct Item {
    std::string name;
    bool selected;
  };
  // Index 0 is the slab list and index 1 the beam list. Items count from 0 while vehicles count
  // from 1, so item k belongs to vehicle k + 1 as long as the list was just filled.
  std::array<std::vector<Item>, 2> lists;

  void SetTableName(int row, const std::string& name) override { names.at(static_cast<std::size_t>(row)) = name; }
  void ClearList(int list) override { lists.at(static_cast<std::size_t>(list)).clear(); }
  void AddListItem(int list, const std::string& name, bool selected) override {
    lists.at(static_cast<std::size_t>(list)).push_back({name, selected});
  }
  int ListCount(int list) const override { return static_cast<int>(lists.at(static_cast<std::size_t>(list)).size()); }
  std::string ListText(int list, int item) const override {
    return lists.at(static_cast<std::size_t>(list)).at(static_cast<std::size_t>(item)).name;
  }
  bool ListSelected(int list, int item) const override {
    return lists.at(static_cast<std::size_t>(list)).at(static_cast<std::size_t>(item)).selected;
  }
  // Collects the names of the selected items in list order, so one comparison checks both which
  // vehicles are marked and their order.
  std::vector<std::string> Marked(int list) const {
    std::vector<std::string> out;
    for (const Item& i : lists.at(static_cast<std::size_t>(list)))
      if (i.selected) out.push_back(i.name);
    return out;
  }
};

MovingLoad Vehicle(const std::string& name, int slab, int beam, double rated = 100) {
  MovingLoad v;
  v.Name = name;
  v.SlabUse = static_cast<std::int16_t>(slab);
  v.BeamUse = static_cast<std::int16_t>(beam);
  v.RatedLoad = rated;
  return v;
}

// Vehicles are counted from 1: entry 0 is a placeholder that the count leaves out. Three vehicles
// give an array of four entries and a count of 3, and the size checks below rely on that
// difference of one.
InputData WithVehicles(const std::vector<MovingLoad>& vehicles) {
  InputData data;
  data.MovingLoads = {MovingLoad{}};
  for (const MovingLoad& v : vehicles) data.MovingLoads.push_back(v);
  data.MovingLoadCount = static_cast<std::int16_t>(vehicles.size());
  return data;
}

// The marks differ on purpose: A, C and E are used for the slab, B and C for the beams, D for
// neither. A mark that ends up on a neighbour after a delete or paste therefore shows.
InputData FiveVehicles() {
  return WithVehicles({Vehicle("A", 1, 0), Vehicle("B", 0, 1), Vehicle("C", 1, 1), Vehicle("D", 0, 0),
                       Vehicle("E", 1, 0)});
}

TEST(MovingLoadMenu, OffersWhatTheRowAndTheCountAllow) {
  struct Case {
    const char* what;
    int vehicles;
    bool copied;
    std::string rowName;
    MovingLoadMenuState expected;
  };
  // The expected flags stand in the order add, edit, delete, copy, paste. Add depends on there
  // being fewer than 20 vehicles, the middle three on the row having a name, and paste on an
  // earlier copy as well as on room for one more.
  const Case cases[] = {
      {"no vehicle, nothing copied", 0, false, "", {true, false, false, false, false}},
      {"no vehicle, copied before", 0, true, "", {true, false, false, false, true}},
      {"named row", 3, false, "X", {true, true, true, true, false}},
      {"20 vehicles after a copy", 20, true, "X", {false, true, true, true, false}},
      {"20 vehicles, empty row", 20, true, "", {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    InputData data = WithVehicles(std::vector<MovingLoad>(static_cast<std::size_t>(c.vehicles), Vehicle("X", 1, 1)));
    MovingLoadSession session;
    session.Copied = c.copied ? 1 : 0;
    EXPECT_EQ(MovingLoadMenu(data, session, c.rowName), c.expected) << c.what;
  }
}

TEST(MovingLoadLists, ShowAndFillFollowTheVehicles) {
  InputData data = WithVehicles({Vehicle("T", 1, 0), Vehicle("T", 0, 1), Vehicle("F", 1, 1)});
  MovingLoadSession session;
  FakeTable table;
  // Old text in each row shows that names are also written as empty strings below the last
  // vehicle, here in rows 4 to 20.
  table.names.fill("old");
  ShowMovingLoadNames(data, session, table);
  FillMovingLoadUseLists(data, table);
  EXPECT_EQ(table.names[1], "T");
  EXPECT_EQ(table.names[3], "F");
  for (int row = 4; row <= 20; ++row) EXPECT_EQ(table.names[static_cast<std::size_t>(row)], "") << row;
  ASSERT_EQ(table.lists[0].size(), 3u);
  EXPECT_TRUE(table.lists[0][0].selected);  // slab 1, beam 0: slab list only
  EXPECT_FALSE(table.lists[1][0].selected);
  EXPECT_FALSE(table.lists[0][1].selected);
  EXPECT_TRUE(table.lists[1][1].selected);

  // Two vehicles of one name each take their own item's mark.
  table.lists[0][0].selected = false;
  // Both vehicles are called T, so a search by name alone would find the first one twice. Moving
  // the mark from item 0 to item 1 must clear vehicle 1 and set vehicle 2.
  table.lists[0][1].selected = true;
  StoreMovingLoadUseSelection(data, table);
  EXPECT_EQ(data.MovingLoads[1].SlabUse, 0);
  EXPECT_EQ(data.MovingLoads[2].SlabUse, 1);
  // Storing sets the list flag along with the use flag, so the two agree afterwards.
  EXPECT_EQ(data.MovingLoads[2].ListSelected[0], 1);
  EXPECT_EQ(data.MovingLoads[2].BeamUse, 1);
}

TEST(MovingLoadLists, StoreSkipsItemsThatNoLongerMatch) {
  InputData data = WithVehicles({Vehicle("A", 0, 0), Vehicle("B", 0, 0), Vehicle("C", 0, 0)});
  FakeTable table;
  // Items and vehicles are matched in step. A takes vehicle 1, X matches nothing and uses up no
  // vehicle, and B then still finds vehicle 2. No item is left for C.
  table.lists[0] = {{"A", true}, {"X", true}, {"B", true}};
  StoreMovingLoadUseSelection(data, table);
  EXPECT_EQ(data.MovingLoads[1].SlabUse, 1);
  EXPECT_EQ(data.MovingLoads[2].SlabUse, 1);
  EXPECT_EQ(data.MovingLoads[3].SlabUse, 0);  // left over: keeps its flag
}

TEST(MovingLoadLists, ShowNamesNeverCountsAnEntryTheArrayDoesNotHold) {
  // An edit index that survived an Import of a file with fewer vehicles.
  InputData data = WithVehicles({Vehicle("A", 1, 1)});
  MovingLoadSession session;
  // The array holds entries 0 and 1 only. Taking over the edit index unchecked would raise the
  // count to 7 and later loops would read past the end.
  session.EditIndex = 7;
  FakeTable table;
  ShowMovingLoadNames(data, session, table);
  EXPECT_EQ(data.MovingLoadCount, 1);
  // An added vehicle the window accepted is counted.
  data.MovingLoads.push_back(Vehicle("B", 1, 1));
  // Entry 2 now exists, so the edit index may raise the count from 1 to 2. This is how an added
  // vehicle becomes counted once its window is accepted.
  session.EditIndex = 2;
  ShowMovingLoadNames(data, session, table);
  EXPECT_EQ(data.MovingLoadCount, 2);
  EXPECT_EQ(table.names[2], "B");
}

TEST(MovingLoadCommands, DeleteMovesTheRestUpWithTheirMarks) {
  InputData data = FiveVehicles();
  MovingLoadSession session;
  FakeTable table;
  ShowMovingLoadNames(data, session, table);
  FillMovingLoadUseLists(data, table);
  // The engineer marks D for the beams before deleting C.
  table.lists[1][3].selected = true;
  // The mark on D exists only in the list at this point. The delete has to store the lists before
  // it moves the entries and refills them, otherwise D would come back without its beam mark.
  DeleteMovingLoadCommand(data, session, table, 3);
  ASSERT_EQ(data.MovingLoadCount, 4);
  EXPECT_EQ(data.MovingLoads.size(), 5u);
  EXPECT_EQ(table.names[3], "D");
  EXPECT_EQ(table.names[4], "E");
  EXPECT_EQ(table.names[5], "");
  EXPECT_EQ(table.Marked(0), (std::vector<std::string>{"A", "E"}));
  EXPECT_EQ(table.Marked(1), (std::vector<std::string>{"B", "D"}));
  // After the delete the edit index equals the remaining count, 4, so showing the names again does
  // not raise the count back to 5. No window is requested.
  EXPECT_EQ(session.EditIndex, 4);
  EXPECT_EQ(session.EditorRequested, 0);
}

TEST(MovingLoadCommands, DeletingTheOnlyVehicleLeavesEntryZeroAlone) {
  InputData data = WithVehicles({Vehicle("A", 1, 1)});
  MovingLoadSession session;
  FakeTable table;
  ShowMovingLoadNames(data, session, table);
  FillMovingLoadUseLists(data, table);
  // With nothing to move up, the entry is simply dropped: the size falls from 2 to 1, the
  // placeholder remains and both lists become empty.
  DeleteMovingLoadCommand(data, session, table, 1);
  EXPECT_EQ(data.MovingLoadCount, 0);
  EXPECT_EQ(data.MovingLoads.size(), 1u);
  EXPECT_EQ(table.names[1], "");
  EXPECT_TRUE(table.lists[0].empty());
  EXPECT_TRUE(table.lists[1].empty());
}

TEST(MovingLoadCommands, AddThenCancelLeavesNothing) {
  InputData data;
  MovingLoadSession session;
  FakeTable table;
  // Adding appends an entry marked for slab and beams and points the edit index at it, but leaves
  // the count at 0. The vehicle counts only once the window is accepted, so a cancel has just the
  // extra entry to remove.
  AddMovingLoadCommand(data, session, table);
  EXPECT_EQ(session.EditorRequested, 1);
  EXPECT_EQ(session.EditIndex, 1);
  ASSERT_EQ(data.MovingLoads.size(), 2u);
  EXPECT_EQ(data.MovingLoads[1].SlabUse, 1);
  EXPECT_EQ(data.MovingLoads[1].BeamUse, 1);
  EXPECT_EQ(data.MovingLoadCount, 0);
  CancelMovingLoadEdit(data, session);
  EXPECT_EQ(data.MovingLoadCount, 0);
  EXPECT_EQ(session.EditIndex, 0);
  EXPECT_EQ(data.MovingLoads.size(), 1u);
}

TEST(MovingLoadCommands, AddThenOkCountsTheVehicle) {
  InputData data = WithVehicles({Vehicle("A", 1, 1)});
  MovingLoadSession session;
  FakeTable table;
  AddMovingLoadCommand(data, session, table);
  // Writes straight into the new entry, as the window would do while it is open. Accepting then
  // counts the entry and refreshes names and lists, which is why NEW appears marked.
  data.MovingLoads[2].Name = "NEW";
  AcceptMovingLoadEdit(data, session, table);
  EXPECT_EQ(data.MovingLoadCount, 2);
  EXPECT_EQ(table.names[2], "NEW");
  EXPECT_EQ(table.Marked(0), (std::vector<std::string>{"A", "NEW"}));
}

TEST(MovingLoadCommands, EditStoresTheMarksAndCancelRestoresTheBackup) {
  InputData data = FiveVehicles();
  MovingLoadSession session;
  FakeTable table;
  ShowMovingLoadNames(data, session, table);
  FillMovingLoadUseLists(data, table);
  table.lists[0][1].selected = true;  // B for the slab, not stored yet
  // Editing stores the list marks first and takes its backup after that. The cancel below
  // therefore undoes the changes made in the window, not the marks set in the table before it
  // opened.
  EditMovingLoadCommand(data, session, table, 2);
  EXPECT_EQ(session.EditorRequested, 1);
  EXPECT_EQ(session.EditIndex, 2);
  EXPECT_EQ(data.MovingLoads[2].SlabUse, 1);  // stored before the window opens
  data.MovingLoads[2].Name = "changed";
  data.MovingLoads[2].PatchCount = 3;
  CancelMovingLoadEdit(data, session);
  EXPECT_EQ(data.MovingLoads[2].Name, "B");
  EXPECT_EQ(data.MovingLoads[2].PatchCount, 0);
  EXPECT_EQ(data.MovingLoadCount, 5);
  // Editing an empty row requests nothing.
  EditMovingLoadCommand(data, session, table, 6);
  // The request was still 1 from the edit of row 2, so the command has to reset it for an empty
  // row and not merely leave it alone.
  EXPECT_EQ(session.EditorRequested, 0);
}

TEST(MovingLoadCommands, PasteCarriesWhatTheSourceHeldAtCopy) {
  InputData data = FiveVehicles();
  MovingLoadSession session;
  FakeTable table;
  ShowMovingLoadNames(data, session, table);
  FillMovingLoadUseLists(data, table);
  // A mark set in the list but not stored is not in the copy.
  table.lists[1][0].selected = true;
  // Copying takes the vehicle's values as stored and does not read the lists. A is held with
  // BeamUse 0 although its beam item is already selected.
  CopyMovingLoadCommand(data, session, 1);
  EXPECT_EQ(session.Copied, 1);
  data.MovingLoads[1].RatedLoad = 555;  // a later edit of the source
  // Pasting stores the lists first, which gives A its beam mark, and then appends the clipboard as
  // entry 6. The copy keeps the rated load 100 and not the later 555, because the clipboard holds
  // values and no reference to row 1.
  PasteMovingLoadCommand(data, session, table);
  ASSERT_EQ(data.MovingLoadCount, 6);
  EXPECT_EQ(data.MovingLoads[6].Name, "A");
  EXPECT_EQ(data.MovingLoads[6].RatedLoad, 100);
  EXPECT_EQ(data.MovingLoads[6].SlabUse, 1);
  EXPECT_EQ(data.MovingLoads[6].BeamUse, 0);
  EXPECT_EQ(table.names[6], "A");
  // The mark set before the paste survives it.
  EXPECT_EQ(data.MovingLoads[1].BeamUse, 1);
  EXPECT_EQ(session.EditIndex, 0);  // a paste does not move the edit index
}

TEST(MovingLoadCommands, NoAddOrPasteBeyondTwenty) {
  // Twenty vehicles plus the placeholder make 21 entries, the most the table holds. Both commands
  // are called directly here, so the limit has to hold in them too and not only in the menu.
  InputData data = WithVehicles(std::vector<MovingLoad>(20, Vehicle("X", 1, 1)));
  MovingLoadSession session;
  session.Copied = 1;
  session.Clipboard = Vehicle("Y", 1, 1);
  FakeTable table;
  PasteMovingLoadCommand(data, session, table);
  AddMovingLoadCommand(data, session, table);
  EXPECT_EQ(data.MovingLoadCount, 20);
  EXPECT_EQ(data.MovingLoads.size(), 21u);
  EXPECT_EQ(session.EditorRequested, 0);
}

TEST(MovingLoadsDiffer, ComparesWhatTheEditorAndTheListsChange) {
  InputData base = FiveVehicles();
  base.MovingLoads[2].PatchCount = 1;
  base.MovingLoads[2].PatchX[1] = 0.5;
  base.MovingLoads[2].Lines[1].Count = 1;
  base.MovingLoads[2].Lines[1].Load[1] = 100;
  MovingLoadsSnapshot snapshot;
  SnapshotMovingLoads(base, snapshot);
  EXPECT_FALSE(MovingLoadsDiffer(base, snapshot));
  struct Case {
    const char* what;
    std::function<void(InputData&)> change;
    bool differs;
  };
  const Case cases[] = {
      {"count", [](InputData& d) { d.MovingLoadCount = 4; }, true},
      {"name", [](InputData& d) { d.MovingLoads[2].Name = "b"; }, true},
      {"slab use", [](InputData& d) { d.MovingLoads[2].SlabUse = 1; }, true},
      {"beam use", [](InputData& d) { d.MovingLoads[3].BeamUse = 0; }, true},
      {"rated load", [](InputData& d) { d.MovingLoads[2].RatedLoad = 101; }, true},
      {"patch x", [](InputData& d) { d.MovingLoads[2].PatchX[1] = 0.6; }, true},
      {"axle load", [](InputData& d) { d.MovingLoads[2].Lines[1].Load[1] = 99; }, true},
      {"axle count", [](InputData& d) { d.MovingLoads[2].Lines[0].Count = 1; }, true},
      {"list flag only", [](InputData& d) { d.MovingLoads[2].ListSelected[0] = 1; }, false},
      {"patch beyond the count", [](InputData& d) { d.MovingLoads[2].PatchX[5] = 9; }, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the base, so a difference found can come only from
    // that case's own change.
    InputData data = base;
    c.change(data);
    EXPECT_EQ(MovingLoadsDiffer(data, snapshot), c.differs) << c.what;
  }
}

// ---- the grids' rows ---------------------------------------------------------------

GridCellText Cells(const std::map<std::pair<int, int>, std::string>& cells) {
  // The reader keeps its own copy of the map, so it stays valid after the argument is gone. A cell
  // that was never set reads as empty text, like an untouched grid cell.
  return [cells](int r, int c) {
    auto it = cells.find({r, c});
    return it == cells.end() ? std::string() : it->second;
  };
}

TEST(MovingLoadGridRows, StoreCountsTheLeadingCompleteRows) {
  std::map<std::pair<int, int>, std::string> cells;
  // Row 3 stays empty. Counting ends there, so the complete row 4 is not stored and the count is
  // 2.
  for (int r : {1, 2, 4})
    for (int c = 1; c <= 5; ++c) cells[{r, c}] = std::to_string(r) + ".5";
  cells[{2, 1}] = "1,5";   // comma as decimal sign
  // A cell only has to be filled for its row to count as complete. Reading stops at the first
  // character that is not part of a number: "1,5" gives 1.0 and "abc" gives 0.
  cells[{2, 2}] = "abc";   // letters
  MovingLoad load;
  load.PatchX[3] = 77;  // beyond the count: kept
  StorePatchRows(load, Cells(cells));
  EXPECT_EQ(load.PatchCount, 2);
  EXPECT_DOUBLE_EQ(load.PatchX[1], 1.5);
  EXPECT_DOUBLE_EQ(load.PatchX[2], 1.0);
  EXPECT_DOUBLE_EQ(load.PatchY[2], 0.0);
  EXPECT_DOUBLE_EQ(load.PatchLoad[2], 2.5);
  EXPECT_DOUBLE_EQ(load.PatchX[3], 77);
  // A row without its "No" but with every data cell is stored; the
  // previews do not draw it.
  EXPECT_EQ(NumberedRows(kPatchGrid, Cells(cells)), 0);
}

TEST(MovingLoadGridRows, RowTextsShowTheCountedEntries) {
  LoadLine fifteen;
  fifteen.Count = 15;
  LoadLine five;
  five.Count = 5;
  five.Position[5] = 4;
  five.Load[5] = 100;
  // Counted entries are shown even when their values are zero, so row 15, at index 14, has its
  // number and two zeros. Rows beyond the count are empty texts, which is what clears old content
  // in the grid.
  EXPECT_EQ(LoadLineRowTexts(fifteen)[14], "15\t0.000\t0.000");
  const std::vector<std::string> rows = LoadLineRowTexts(five);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[4], "5\t4.000\t100.000");
  for (std::size_t r = 5; r < 20; ++r) EXPECT_EQ(rows[r], "") << r + 1;
  MovingLoad none;
  for (const std::string& row : PatchRowTexts(none)) EXPECT_EQ(row, "");
}

TEST(MovingLoadGridRows, MirrorAboutTheMiddleOfTheLength) {
  LoadLine line;
  line.Count = 2;
  line.Position[1] = 0.5;
  line.Load[1] = 10;
  line.Position[2] = 1.2;
  line.Load[2] = 20;
  // Each position becomes length minus position and the order is reversed, so positions still
  // rise: 2.0 − 1.2 = 0.8 with load 20 comes first, then 2.0 − 0.5 = 1.5 with load 10.
  MirrorLoadLine(line, 2.0);
  EXPECT_NEAR(line.Position[1], 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(line.Load[1], 20);
  EXPECT_NEAR(line.Position[2], 1.5, 1e-12);
  EXPECT_DOUBLE_EQ(line.Load[2], 10);
  LoadLine empty;
  MirrorLoadLine(empty, 2.0);
  EXPECT_EQ(empty, LoadLine{});
}

}  // namespace
}  // namespace dravik::kelvane::ui

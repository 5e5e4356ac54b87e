// The moving-load table of page 5 and the definition window 移動荷重データ on a
// main window with fake messages and file dialogs: the commands from the
// pop-up menu, the window's checks, tabs, mirror and files, its previews as
// recorded, and the pictures of both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <fstream>
#include <sstream>

#include "kelvane/data/tests/example_truck.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/cp932.h"

namespace dravik::kelvane::ui::testing {
namespace {

using Script = std::function<void(MovingLoadWindow&)>;

// Binary mode keeps line ends and code page bytes as they are in the file, which the byte-for-byte
// comparison of saved vehicles needs.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Drives the real table and window without a user: the pop-up menu and the editor are replaced by
// functions that run at once, and messages and file dialogs take their answers from prepared
// lists. A test sets the answers before the action that asks for them.
struct MovingLoadFixture : MainWindowFixture {
  void SetUp() override {
    Start({.movingLoadTable = true});
    ASSERT_TRUE(loaded);
    table = pages->MovingLoads();
    ASSERT_NE(table, nullptr);
  }
  void OpenExample(const std::string& name) {
    // NEWFILE.QDM is opened where it lies in the program folder; other examples are copied first
    // and the copy is opened.
    fs::path path = name == "NEWFILE.QDM" ? program / "NEWFILE.QDM" : CopyExample(name);
    ASSERT_EQ(window->Files().OpenInputFile(true, path.string()), OpenOutcome::Opened);
    // The table does not follow the input data by itself here. Names and lists are filled again
    // after the data has been replaced, otherwise the tests would see the previous vehicles.
    table->ShowNamesAndUseLists();
  }
  void NoVehicles() {
    // Entry 0 has to stay, because vehicles are counted from 1 and an added one becomes entry 1.
    Data().MovingLoads = {MovingLoad{}};
    Data().MovingLoadCount = 0;
    table->ShowNamesAndUseLists();
  }
  // The right button over row `row`; the menu records what it offers and
  // picks `item` (nothing: the menu is closed).
  MovingLoadMenuState RightClick(int row, const char* item = nullptr, Script script = nullptr) {
    if (row > 0) table->GridofTKList->SetRow(row);
    MovingLoadMenuState offered;
    // The states are read while the menu is up and before the item is triggered. A copy picked
    // here therefore still reports paste as it was when the menu opened.
    table->runPopup = [&](QMenu&) {
      offered = {table->MenuAction("Menu_TK_Add")->isEnabled(), table->MenuAction("Menu_TK_Edt")->isEnabled(),
                 table->MenuAction("Menu_TK_Del")->isEnabled(), table->MenuAction("Menu_TK_Cpy")->isEnabled(),
                 table->MenuAction("Menu_TK_Pst")->isEnabled()};
      if (item) table->MenuAction(item)->trigger();
    };
    // Reset before the mouse event, so that true afterwards means this very click opened the
    // window and not an earlier one.
    editorOpened = false;
    // Takes the place of the window's own modal loop: the script works on the window and has to
    // end it with OK, cancel or close itself.
    table->runEditor = [&](MovingLoadWindow& w) {
      editorOpened = true;
      if (script) script(w);
    };
    table->MouseDown(Qt::RightButton);
    return offered;
  }
  void DoubleClick(int row, Script script) {
    table->GridofTKList->SetRow(row);
    editorOpened = false;
    table->runEditor = [&](MovingLoadWindow& w) {
      editorOpened = true;
      script(w);
    };
    // The hook runs inside this call, so the script has finished and the data can be checked as
    // soon as it returns.
    table->DblClick();
  }
  std::vector<std::string> Marked(int list) {
    std::vector<std::string> out;
    for (int k = 0; k < table->ListCount(list); ++k)
      if (table->ListSelected(list, k)) out.push_back(table->ListText(list, k));
    return out;
  }

  MovingLoadTable* table = nullptr;
  bool editorOpened = false;
};

// ---- the table -------------------------------------------------------------------

TEST_F(MovingLoadFixture, MenuOffersWhatTheTableAllows) {
  NoVehicles();
  EXPECT_EQ(RightClick(1), (MovingLoadMenuState{true, false, false, false, false}));
  OpenExample("inclined_piles_crane.qdm");
  // The crane example has two vehicles, so editing, deleting and copying are offered. Paste is
  // still off because nothing was copied before this menu opened.
  EXPECT_EQ(RightClick(1, "Menu_TK_Cpy"), (MovingLoadMenuState{true, true, true, true, false}));
  EXPECT_FALSE(editorOpened);
  NoVehicles();
  // The copied vehicle outlives the data it came from: with all vehicles removed, paste is still
  // offered beside add.
  EXPECT_EQ(RightClick(1), (MovingLoadMenuState{true, false, false, false, true}));
  // A double click on an empty row does nothing.
  DoubleClick(3, [](MovingLoadWindow&) {});
  EXPECT_FALSE(editorOpened);
}

TEST_F(MovingLoadFixture, DeleteAsksAndKeepsEachVehiclesMarks) {
  OpenExample("inclined_piles_crane.qdm");
  ASSERT_EQ(Data().MovingLoadCount, 2);
  // Copies of the two vehicles make five: トラック, クレーン, トラック, クレーン, トラック.
  for (int row : {1, 2, 1}) {
    // Each paste appends at the end. Starting from two vehicles, copying rows 1, 2 and 1 gives the
    // order 1, 2, 1, 2, 1 and a count of 5.
    RightClick(row, "Menu_TK_Cpy");
    RightClick(row, "Menu_TK_Pst");
  }
  ASSERT_EQ(Data().MovingLoadCount, 5);
  // Item 3 belongs to vehicle 4. It is the only one without a beam mark, so its place after the
  // delete shows whether marks move with their vehicles.
  table->Lst_gm50[1]->SetSelected(3, false);  // vehicle 4 no longer for the beams
  // The first delete is answered with cancel and must change nothing; the second, on the same row,
  // goes through.
  messages.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
  RightClick(3, "Menu_TK_Del");
  EXPECT_EQ(Data().MovingLoadCount, 5);
  RightClick(3, "Menu_TK_Del");
  ASSERT_EQ(messages.Questions().size(), 2u);
  const testkit::ShownMessage question = messages.Questions()[0];
  EXPECT_EQ(question.text, "荷重データを削除します\rよろしいですか");
  EXPECT_EQ(question.title, "データの削除");
  EXPECT_EQ(question.icon, MessageIcon::None);
  EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(question.defaultButton, MessageAnswer::Ok);
  EXPECT_EQ(Data().MovingLoadCount, 4);
  EXPECT_EQ(table->GridofTKList->TextMatrix(3, 0), "ガントリークレーン");
  EXPECT_EQ(table->GridofTKList->TextMatrix(5, 0), "");
  EXPECT_EQ(Data().MovingLoads[3].BeamUse, 0);
  // Former vehicle 4 is now vehicle 3, so its missing mark has moved from item 3 to item 2. Former
  // vehicle 5 has taken item 3 and is still marked.
  EXPECT_EQ(table->Lst_gm50[1]->Selected(2), false);
  EXPECT_EQ(table->Lst_gm50[1]->Selected(3), true);
}

TEST_F(MovingLoadFixture, PageFiveStepsStoreAndCompare) {
  OpenExample("inclined_piles_crane.qdm");
  EXPECT_FALSE(pages->MovingLoadsChanged());
  table->Lst_gm50[0]->SetSelected(1, false);
  // The comparison stores the lists first, so a changed mark is found.
  EXPECT_TRUE(pages->MovingLoadsChanged());
  EXPECT_EQ(Data().MovingLoads[2].SlabUse, 0);
}

TEST_F(MovingLoadFixture, PageFiveSubTabPicture) {
  OpenExample("inclined_piles_crane.qdm");
  EXPECT_EQ(table->GridofTKList->TextMatrix(0, 0), "移動荷重一覧");
  EXPECT_EQ(table->GridofTKList->TextMatrix(1, 0), "トラック　２４５ｋＮ");
  EXPECT_EQ(table->GridofTKList->TextMatrix(3, 0), "");
  // Widths are given in twips but widgets have whole pixels, so a difference of up to one pixel is
  // allowed.
  EXPECT_NEAR(GeometryTwips(table->GridofTKList).width, 2865, kTwipsPerPixel);
  EXPECT_EQ(Marked(0).size(), 2u);
  window->show();
  window->PageSelector(5);
  window->Container(5)->SetTab(1);
  // Pending events are handled first, so that page 5 and its sub tab are laid out before the
  // picture is taken.
  QApplication::processEvents();
  table->Lst_gm50[1]->SetSelected(1, false);
  EXPECT_TRUE(window->SubTabFrame(5, 1)->isEnabled());
  EXPECT_FALSE(testkit::Figshot(window.get(), "moving-load-table-crane").isEmpty());
}

// ---- the definition window ---------------------------------------------------------

TEST_F(MovingLoadFixture, NewVehicleOpensEmptyAndOkChecksNameThenRatedLoad) {
  NoVehicles();
  RightClick(1, "Menu_TK_Add", [&](MovingLoadWindow& w) {
    EXPECT_EQ(w.windowTitle().toStdString(), "移動荷重データ");
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_EQ(w.Txt_gm[0]->Text(), "");
    EXPECT_EQ(w.Cmb_gm[0]->Text(), "トラック・トレーラー");
    for (int i : {1, 4, 5}) EXPECT_EQ(w.Txt_gm[static_cast<std::size_t>(i)]->Text(), "0.000") << i;
    EXPECT_TRUE(w.Op_gm0[0]->Value());
    // Asks about the frame relative to its parent frame, so the answer does not depend on whether
    // the parent or the window itself is enabled.
    EXPECT_FALSE(w.Frm_gm0[2]->isEnabledTo(w.Frm_gm[1]));
    EXPECT_EQ(w.GridofTKList[0]->TextMatrix(1, 0), "");
    EXPECT_NEAR(GeometryTwips(w.GridofTKList[0]).width, 6510, kTwipsPerPixel);
    EXPECT_NEAR(GeometryTwips(w.GridofTKList[1]).width, 3160, kTwipsPerPixel);
    w.Ok();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "名称を入力して下さい");
    w.Txt_gm[0]->SetText("X");
    // The text is set without the box losing focus, so the letters are still there when OK runs
    // its own check of the rated load.
    w.Txt_gm[1]->SetText("abc");
    w.Ok();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "定格荷重を入力して下さい");
    // OK requires a number but no positive one: −5 is accepted and stored unchanged.
    w.Txt_gm[1]->SetText("-5");
    w.C_Exit[0]->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
  });
  EXPECT_TRUE(editorOpened);
  EXPECT_EQ(Data().MovingLoadCount, 1);
  EXPECT_EQ(Data().MovingLoads[1].RatedLoad, -5);
  EXPECT_EQ(table->GridofTKList->TextMatrix(1, 0), "X");
  // An added vehicle starts out marked for the slab, so its name shows up as selected without a
  // click in the list.
  EXPECT_EQ(Marked(0), std::vector<std::string>{"X"});
}

// Letters left in a number box of the vehicle window give the box back its
// last number and say so, naming the field; a vehicle grid's number cell
// refuses them too, and an emptied cell (a wheel position emptied would put
// the wheel at x = 0, or end the patches there): the cell shows its value
// again and the vehicle keeps every patch.
TEST_F(MovingLoadFixture, NumberBoxesAndCellsRefuseLetters) {
  OpenExample("two_vehicles_influence.qdm");
  // A copy, not a reference, because the window works on the entry itself and the checks at the
  // end need the old patches.
  const MovingLoad vehicle = Data().MovingLoads[1];
  ASSERT_GE(vehicle.PatchCount, 2);
  DoubleClick(1, [&](MovingLoadWindow& w) {
    std::vector<std::string> expected;
    for (int box : {1, 4, 5}) {
      TextBox* b = w.Txt_gm[static_cast<std::size_t>(box)];
      const std::string before = b->Text();
      b->setText("abc");
      // The box never had the keyboard focus here, so the signal that starts its check is sent by
      // hand.
      emit b->LostFocus();
      EXPECT_EQ(b->Text(), before) << box;
      expected.push_back(NotANumberText(*b->Field(), "abc"));
    }
    EditGrid* grid = w.GridofTKList[0];
    w.show();
    // The grid's cell editor is a widget placed in the cell. The window is shown and laid out
    // first so that BeginEdit can create it and indexWidget can find it.
    QApplication::processEvents();
    for (int row : {1, 2}) {
      for (int c = 1; c < grid->Cols(); ++c) {
        ASSERT_TRUE(grid->IsNumberCol(c)) << c;
        for (const char* typed : {"1a", ""}) {
          const std::string before = grid->TextMatrix(row, c);
          // A filled cell is needed for the empty input to mean something: with an empty cell,
          // refusing and accepting it would look the same.
          ASSERT_FALSE(before.empty());
          grid->setCurrentCell(row, c);
          ASSERT_TRUE(grid->BeginEdit()) << c;
          auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
          ASSERT_NE(editor, nullptr);
          editor->setText(typed);
          grid->EndEdit();
          QApplication::processEvents();
          EXPECT_EQ(grid->TextMatrix(row, c), before) << row << " " << c << " [" << typed << "]";
          expected.push_back(grid->CellRefusalText(row, c, typed));
        }
      }
    }
    std::vector<std::string> shown;
    for (const auto& m : messages.shown) {
      shown.push_back(m.text);
      EXPECT_EQ(m.title, "入力値エラー");
    }
    // Both lists are compared as a whole, which checks the wording, the order and that each
    // refusal was reported exactly once.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(grid->RefusalText(1), "作用位置は -100.000〜100.000 m の範囲で入力して下さい");
    w.C_Exit[0]->click();
  });
  EXPECT_TRUE(editorOpened);
  EXPECT_EQ(Data().MovingLoads[1].PatchCount, vehicle.PatchCount);
  EXPECT_EQ(Data().MovingLoads[1].PatchX, vehicle.PatchX);
  EXPECT_EQ(Data().MovingLoads[1].PatchY, vehicle.PatchY);
}

TEST_F(MovingLoadFixture, AddThenCancelOrCloseLeavesNothing) {
  NoVehicles();
  RightClick(1, "Menu_TK_Add", [](MovingLoadWindow& w) { w.C_Cancel[0]->click(); });
  RightClick(1, "Menu_TK_Add", [](MovingLoadWindow& w) {
    w.Txt_gm[0]->SetText("half");
    // open() shows the dialog and returns at once, so close() then acts on a visible window, as
    // the title bar would.
    w.open();
    w.close();  // the title bar's close box
  });
  EXPECT_EQ(Data().MovingLoadCount, 0);
  EXPECT_EQ(table->session.EditIndex, 0);
  EXPECT_EQ(Data().MovingLoads.size(), 1u);
}

TEST_F(MovingLoadFixture, SeriesTabsAndClosingAnEdit) {
  OpenExample("NEWFILE.QDM");
  const MovingLoad before = Data().MovingLoads[1];
  DoubleClick(1, [](MovingLoadWindow& w) {
    Selector(w.Cmb_gm[0], QString::fromUtf8("ガントリークレーン"));
    EXPECT_TRUE(w.Frm_gm0[2]->isEnabledTo(w.Frm_gm[1]));
    w.Op_gm0[1]->setChecked(true);
    Selector(w.Cmb_gm[0], QString::fromUtf8("トラック・トレーラー"));
    EXPECT_FALSE(w.Frm_gm0[2]->isEnabledTo(w.Frm_gm[1]));
    // Going back to the truck disables the option frame but keeps the choice made in it; it is not
    // reset to the first option.
    EXPECT_TRUE(w.Op_gm0[1]->Value());
    w.Txt_gm[5]->SetText("12.5");
    w.Tab_gm->SetTab(1);
    // The length typed on tab 0 is carried to the box of tab 1 as it was typed, without being
    // formatted to three decimals.
    EXPECT_EQ(w.Txt_gm[7]->Text(), "12.5");
    w.open();
    w.close();
  });
  EXPECT_EQ(Data().MovingLoads[1], before);  // the close box restores the edited vehicle
  DoubleClick(1, [](MovingLoadWindow& w) {
    w.Tab_gm->SetTab(1);
    Selector(w.Cmb_gm[1], QString::fromUtf8("ガントリークレーン"));
    w.Op_gm0[1]->setChecked(true);
    // Both tabs have a name box. OK stores from the tab that is shown, so the text in box 2 wins
    // over the later one in box 0.
    w.Txt_gm[2]->SetText("tab one");
    w.Txt_gm[0]->SetText("tab zero");  // not the tab shown
    w.Ok();
  });
  EXPECT_EQ(Data().MovingLoads[1].Name, "tab one");
  EXPECT_EQ(Data().MovingLoads[1].Series, 3);
  EXPECT_EQ(Data().MovingLoads[1].Condition, 1);
}

TEST_F(MovingLoadFixture, MirrorTheLoadLineShown) {
  OpenExample("NEWFILE.QDM");
  DoubleClick(1, [](MovingLoadWindow& w) {
    w.Tab_gm->SetTab(1);
    w.Txt_gm[6]->SetText("2.0");
    EditGrid* grid = w.GridofTKList[1];
    grid->SetRowText(1, "1\t0.5\t10");
    grid->SetRowText(2, "2\t1.2\t20");
    // Box 6 gives the length to mirror in, since the line across the width is shown. 2.0 − 1.2 =
    // 0.8 and 2.0 − 0.5 = 1.5, each position taking its load along.
    w.Bt_Rvs->click();
    EXPECT_EQ(grid->RowText(1).toStdString(), "1\t0.800\t20.000");
    EXPECT_EQ(grid->RowText(2).toStdString(), "2\t1.500\t10.000");
    // An empty line: only the width and length are stored.
    w.Bt_gm1[1]->click();
    EXPECT_EQ(w.ShownLineDirection, "全長方向");
    // Blank rows make the line count as empty, so mirroring leaves no axles, yet the length 9
    // typed below still reaches the record.
    for (int r = 1; r <= 20; ++r) grid->SetRowText(r, "\t\t");
    w.Txt_gm[7]->SetText("9");
    w.Bt_Rvs->click();
    EXPECT_EQ(w.Record().Lines[1].Count, 0);
    EXPECT_EQ(w.Record().TotalLength, 9);
    EXPECT_EQ(w.Record().Lines[0].Count, 2);  // stored when the direction changed
    w.Cancel();
  });
}

TEST_F(MovingLoadFixture, DirectionChangeShowsTheOtherLine) {
  OpenExample("NEWFILE.QDM");
  DoubleClick(1, [](MovingLoadWindow& w) {
    w.Record().Lines[0].Count = 15;
    w.Record().Lines[1].Count = 5;
    // The counts were changed directly in the record, so the form has to be filled again before
    // the grid can show 15 rows.
    w.ShowTKForm();
    w.Tab_gm->SetTab(1);
    EditGrid* grid = w.GridofTKList[1];
    EXPECT_EQ(grid->TextMatrix(15, 0), "15");
    w.Bt_gm1[1]->click();
    EXPECT_EQ(w.Cmb_gm1->Text(), "全長方向");
    EXPECT_EQ(grid->TextMatrix(5, 0), "5");
    // The line shown before had 15 rows and this one has 5, so rows 6 to 15 would keep old text if
    // showing a line did not also clear what lies below it.
    for (int r = 6; r <= 20; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->TextMatrix(r, c), "") << r << "," << c;
    // Patches typed in rows 1, 2 and 4 of the patch grid store two.
    EditGrid* patches = w.GridofTKList[0];
    patches->SetRowText(1, "1\t1\t0\t0.5\t0.2\t10");
    patches->SetRowText(2, "2\t2\t0\t0.5\t0.2\t10");
    patches->SetRowText(3, "\t\t\t\t\t");
    // Row 4 has its data but comes after the blank row 3, where the count ends at 2.
    patches->SetRowText(4, "\t4\t0\t0.5\t0.2\t10");
    w.StoreTKGrid(kPatchGrid, -1);
    EXPECT_EQ(w.Record().PatchCount, 2);
    w.Cancel();
  });
}

TEST_F(MovingLoadFixture, SaveAsksBeforeReplacingAndWritesTheFileFormat) {
  OpenExample("NEWFILE.QDM");
  const fs::path truck = program / "TKDATA" / "truck.TKD";
  { std::ofstream(truck, std::ios::binary) << "old"; }
  const MovingLoad before = Data().MovingLoads[1];
  DoubleClick(1, [&](MovingLoadWindow& w) {
    // Two file names are needed because answering no leads back to the file dialog, now with the
    // refused name "truck" proposed. Cancel at the second question ends the save with the file
    // untouched.
    dialogs.results = {truck.string(), truck.string()};
    messages.answers = {MessageAnswer::No, MessageAnswer::Cancel};
    w.Bt_Save[0]->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[0].save);
    EXPECT_EQ(dialogs.shown[0].request.fileName, "トラック　２４５ｋＮ");
    EXPECT_EQ(dialogs.shown[0].request.filterCaption, "荷重データ");
    EXPECT_EQ(dialogs.shown[0].request.patterns, (std::vector<std::string>{"*.TKD", "*.tkd"}));
    EXPECT_EQ(fs::path(dialogs.shown[0].request.initialFolder), program / "TKDATA");
    EXPECT_EQ(dialogs.shown[0].request.defaultSuffix, "TKD");
    EXPECT_EQ(dialogs.shown[1].request.fileName, "truck");
    ASSERT_EQ(messages.Questions().size(), 2u);
    const testkit::ShownMessage q = messages.Questions()[0];
    EXPECT_EQ(q.text, "既存の[truck］に上書きしますか？");
    EXPECT_EQ(q.title, "CHECK");
    EXPECT_EQ(q.icon, MessageIcon::Exclamation);
    EXPECT_EQ(q.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(q.defaultButton, MessageAnswer::No);
    EXPECT_EQ(ReadAll(truck), "old");

    // The example vehicle of the file format, written byte for byte.
    w.Record() = kelvane::testing::ExampleTruck();
    // Boxes and grids are filled from the replaced record, so that they and the record agree when
    // the save runs.
    w.ShowTKForm();
    dialogs.results = {truck.string()};
    messages.answers = {MessageAnswer::Yes};
    w.Bt_Save[0]->click();
    w.C_Cancel[0]->click();
  });
  EXPECT_EQ(ReadAll(truck), kelvane::testing::kExampleTruckBytes);
  EXPECT_EQ(Data().MovingLoads[1], before);  // ｷｬﾝｾﾙ after the save
}

TEST_F(MovingLoadFixture, FailedReadAndSaveAreReported) {
  OpenExample("NEWFILE.QDM");
  DoubleClick(1, [&](MovingLoadWindow& w) {
    const MovingLoad before = w.Record();
    dialogs.results = {(program / "TKDATA" / "missing.TKD").string()};
    w.Bt_Read[0]->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, "");
    // A failed read must not leave a half-filled vehicle, so both the record and the name box are
    // compared with the state before it.
    EXPECT_EQ(w.Record(), before);
    EXPECT_EQ(w.Txt_gm[0]->Text(), before.Name);
    const fs::path nowhere = root / "no-such-folder" / "x.TKD";
    dialogs.results = {nowhere.string()};
    w.Bt_Save[0]->click();
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(fs::exists(nowhere));
    w.Cancel();
  });
}

TEST_F(MovingLoadFixture, CancelAfterReadingIntoAnAddedVehicleDropsIt) {
  OpenExample("NEWFILE.QDM");
  const fs::path file = program / "TKDATA" / "copy.TKD";
  DoubleClick(1, [&](MovingLoadWindow& w) {
    dialogs.results = {file.string()};
    // Writes the example vehicle to a file that the second half of the test reads into an added
    // vehicle.
    w.Bt_Save[0]->click();
    w.Cancel();
  });
  ASSERT_TRUE(fs::exists(file));
  RightClick(1, "Menu_TK_Add", [&](MovingLoadWindow& w) {
    dialogs.results = {file.string()};
    w.Bt_Read[0]->click();
    EXPECT_EQ(w.Txt_gm[0]->Text(), "トラック　２４５ｋＮ");
    EXPECT_EQ(w.Txt_gm[7]->Text(), "7.000");
    EXPECT_EQ(w.GridofTKList[0]->TextMatrix(4, 5), "98.000");
    w.Cancel();
  });
  // Reading filled the added entry, but only OK would count it. Cancel drops it with what was
  // read, leaving one vehicle and the placeholder.
  EXPECT_EQ(Data().MovingLoadCount, 1);
  EXPECT_EQ(Data().MovingLoads.size(), 2u);
}

TEST_F(MovingLoadFixture, PreviewsFollowTheGridAndTheBoxes) {
  OpenExample("NEWFILE.QDM");
  DoubleClick(1, [&](MovingLoadWindow& w) {
    // The recorder has the picture's size in twips, so recorded coordinates can be compared with
    // values worked out by hand.
    RecordingCanvas recorder(10425, 4335);
    w.Pic_bm[0]->SetRecorder(&recorder);
    w.GridofTKList[0]->setCurrentCell(1, 5);
    const auto green = recorder.TextsEqual(QString::fromUtf8("作用荷重"));
    ASSERT_EQ(green.size(), 1u) << recorder.Dump();
    EXPECT_EQ(w.TKListGridRow[0], 1);
    EXPECT_EQ(w.TKListGridCol[0], 5);
    testkit::Figshot(&w, "moving-load-window-truck-tab0");
    // Emptied between the steps, so that the next checks see only what the next cell change draws.
    recorder.Log().Reset();
    w.GridofTKList[0]->setCurrentCell(1, 0);
    // Cleared, drawn, then only the outline again.
    const auto& records = recorder.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().kind, DrawRecord::Kind::Box);
    EXPECT_EQ(records.back().color, QColor(255, 255, 255));
    EXPECT_TRUE(recorder.TextsEqual(QString::fromUtf8("作用荷重")).empty());

    recorder.Log().Reset();
    w.Txt_gm[5]->SetText("12.5");
    // Leaving the box formats the text to three decimals and redraws the preview; setting the text
    // alone is not enough for either check.
    w.TextLostFocus(5);
    EXPECT_EQ(w.Txt_gm[5]->Text(), "12.500");
    std::vector<DrawRecord> outline;
    for (const DrawRecord& r : recorder.Of(DrawRecord::Kind::Box))
      if (r.color == QColor(255, 255, 255)) outline.push_back(r);
    ASSERT_EQ(outline.size(), 1u);
    // 12.5 m long: −1 … 13.5 m (14.5, halves to even 14) now decides the
    // scale against the truck's 4 m of height.
    EXPECT_NEAR(outline[0].b.x() - outline[0].a.x(), 12.5 * 10425.0 / 14, 1.0);
    // The recorder is local to this script while the window lives on, so it is detached before
    // further drawing and before it goes out of scope.
    w.Pic_bm[0]->SetRecorder(nullptr);

    w.Tab_gm->SetTab(1);
    w.GridofTKList[1]->setCurrentCell(2, 1);
    testkit::Figshot(&w, "moving-load-window-truck-tab1");
    w.Cancel();
  });
}

TEST_F(MovingLoadFixture, CranePictures) {
  OpenExample("inclined_piles_crane.qdm");
  DoubleClick(2, [&](MovingLoadWindow& w) {
    EXPECT_EQ(w.Cmb_gm[0]->Text(), "ガントリークレーン");
    EXPECT_TRUE(w.Frm_gm0[2]->isEnabledTo(w.Frm_gm[1]));
    // The current cell decides what is highlighted, so it is set before each picture, on tab 1
    // after the direction has changed.
    w.GridofTKList[0]->setCurrentCell(2, 1);
    testkit::Figshot(&w, "moving-load-window-crane-tab0");
    w.Tab_gm->SetTab(1);
    w.Bt_gm1[1]->click();
    w.GridofTKList[1]->setCurrentCell(2, 2);
    testkit::Figshot(&w, "moving-load-window-crane-tab1");
    w.Cancel();
  });
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing

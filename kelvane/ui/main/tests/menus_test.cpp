// Menus, toolbars, page switching and help.

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <fstream>

#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"

namespace dravik::kelvane::ui::testing {
namespace {

using Menus = MainWindowFixture;

// The window starts without page parts here, so the captions checked are those the main window
// sets by itself.
TEST_F(Menus, EveryCaptionOfTheMenuTree) {
  MainWindow& w = Start();
  struct Item {
    const char* name;
    const char* caption;
  };
  const Item items[] = {
      {"Menu_FileNew", "新規(&N)"},
      {"Menu_FileOpen", "開く(&O)"},
      {"Menu_FileSave", "上書き保存(&S)"},
      {"Menu_FileSaveAs", "名前を付けて保存(&A)"},
      {"Menu_Inport", "QNBデータのインポート(&I)"},
      {"Menu_FilePrint", "帳票印刷(&P)"},
      {"Menu_End", "終了(&X)"},
      {"Menu_DataInput(0)", "基本条件(&A)"},
      {"Menu_DataInput(1)", "上部工(&B)"},
      {"Menu_DataInput(2)", "杭寸法(&C)"},
      {"Menu_DataInput(3)", "土質条件(&D)"},
      {"Menu_DataInput(4)", "他外力(&E)"},
      {"Menu_DataInput(5)", "検討模式図(&F)"},
      {"Menu_RunCal", "実行(&S)"},
      {"Menu_RunDisp", "結果表示(&D)"},
      {"Menu_HelpH", "Dravik　ﾍﾙﾌﾟ(&M)"},
      {"Menu_HelpV", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
      {"Menu_TK_Add", "追加"},
      {"Menu_TK_Edt", "編集"},
      {"Menu_TK_Del", "削除"},
      {"Menu_TK_Cpy", "コピー"},
      {"Menu_TK_Pst", "貼り付け"},
  };
  // A missing item stops the test before its null pointer is read, while a wrong caption is
  // reported and the loop goes on to the next item.
  for (const Item& item : items) {
    QAction* action = w.MenuItem(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text().toStdString(), item.caption) << item.name;
  }
  for (const char* separator : {"Menu_Space1", "Menu_Space2", "Menu_Space3", "Menu_Space4"}) {
    ASSERT_NE(w.MenuItem(separator), nullptr) << separator;
    EXPECT_TRUE(w.MenuItem(separator)->isSeparator()) << separator;
  }
  // The list is compared as a whole, so a missing, extra or reordered top-level menu fails. The
  // 荷重データ popup is not on the menu bar and is reached through its own accessor.
  QStringList menus;
  for (QAction* a : w.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"ファイル(&F)", "データ入力(&I)", "計算(&C)", "ヘルプ(&H)"}));
  EXPECT_EQ(w.MovingLoadPopup()->title().toStdString(), "荷重データ");
  EXPECT_FALSE(w.MenuItem("Menu_TK_Pst")->isEnabled());
  EXPECT_TRUE(w.MenuItem("Menu_TK_Add")->isEnabled());
}

TEST_F(Menus, ToolbarButtonsSeparatorsAndToolTips) {
  MainWindow& w = Start();
  struct Button {
    int index;
    const char* key;
    const char* tip;
  };
  // Toolbar indexes count from 1 and separators take an index too: six buttons here plus the
  // separators at 4 and 7 give the count of 8.
  const Button buttons1[] = {{1, "newopen", "新規"}, {2, "open", "開く"},   {3, "save", "上書き保存"},
                             {5, "Cal", "計算実行"}, {6, "print", "帳票印刷"}, {8, "help", "ヘルプ"}};
  EXPECT_EQ(w.Toolbar1()->ButtonCount(), 8);
  for (const Button& b : buttons1) {
    EXPECT_EQ(w.Toolbar1()->KeyAt(b.index).toStdString(), b.key);
    EXPECT_EQ(w.Toolbar1()->ButtonAt(b.index)->toolTip().toStdString(), b.tip);
    EXPECT_FALSE(w.Toolbar1()->ButtonAt(b.index)->icon().isNull()) << b.key;
  }
  EXPECT_TRUE(w.Toolbar1()->IsSeparator(4));
  EXPECT_TRUE(w.Toolbar1()->IsSeparator(7));
  const Button buttons2[] = {{1, "kihon", "基本条件"}, {2, "jobuko", "上部工"}, {3, "kui_sun", "杭寸法"},
                             {4, "doso", "土質条件"},  {5, "gai", "他外力"},    {6, "moshiki", "模式図"}};
  // On this toolbar the third column is compared with the button's visible text, not with its
  // tooltip as above.
  for (const Button& b : buttons2) {
    EXPECT_EQ(w.Toolbar2()->KeyAt(b.index).toStdString(), b.key);
    EXPECT_EQ(w.Toolbar2()->ButtonAt(b.index)->text().toStdString(), b.tip);
  }

  // Separators start nothing; the runs reach their hooks.
  int calculations = 0, prints = 0;
  // Counters stand in for the real runs. They must be set before the presses below, which would
  // otherwise find empty hooks.
  w.Hooks().runCalculation = [&] { ++calculations; };
  w.Hooks().printReport = [&] { ++prints; };
  w.Toolbar1Click(4);
  w.Toolbar1Click(7);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(help.calls.empty());
  EXPECT_EQ(calculations + prints, 0);
  w.Toolbar1()->Press("Cal");
  w.MenuItem("Menu_RunCal")->trigger();
  w.Runs().EnablePrintCommand();  // disabled until the first calculation request
  w.Toolbar1()->Press("print");
  w.MenuItem("Menu_FilePrint")->trigger();
  // Two of each: one from the toolbar button and one from the menu item, so a count of 1 means one
  // of the two routes no longer reaches the hook.
  EXPECT_EQ(calculations, 2);
  EXPECT_EQ(prints, 2);
}

TEST_F(Menus, DataItemOfTheShownPageDoesNothingWhileItsButtonCommitsAndRefills) {
  CountingSection section;
  // The section is registered in the prepare step, which runs before Load(). Registered after
  // Start() it would miss the start-up fill, and the count of 1 below would be 0.
  MainWindow& w = Start([&](MainWindow& m) { m.Binding().Register(1, &section); });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(section.shows, 1);  // start-up shows page 1, commits nothing
  EXPECT_EQ(section.checks, 0);

  // Menu indexes count from 0 and pages from 1, so item 0 is page 1, the page already shown.
  w.MenuItem("Menu_DataInput(0)")->trigger();
  EXPECT_EQ(section.checks, 0);
  EXPECT_EQ(section.stores, 0);
  EXPECT_EQ(section.shows, 1);

  // Unlike the menu item, the button runs the whole cycle on the current page. Check() returns
  // false here and Store() is still called once, so storing does not depend on a difference being
  // found.
  w.Toolbar2()->Press("kihon");
  EXPECT_EQ(section.checks, 1);
  EXPECT_EQ(section.stores, 1);
  EXPECT_EQ(section.shows, 2);
  EXPECT_EQ(w.Binding().CurrentPage, 1);

  // Pages 2 to 6 are out of reach until page 1 enables them.
  w.DataInput(1);
  EXPECT_EQ(w.Binding().CurrentPage, 1);
  // This call takes the page number, so page 2 here is menu item 1 on the next line.
  w.SetPageButtonEnabled(2, true);
  EXPECT_TRUE(w.MenuItem("Menu_DataInput(1)")->isEnabled());
  w.MenuItem("Menu_DataInput(1)")->trigger();
  EXPECT_EQ(w.Binding().CurrentPage, 2);
  EXPECT_EQ(w.Toolbar2()->PressedKey(), "jobuko");
  EXPECT_EQ(section.checks, 2);  // leaving page 1 commits it
  // Enabling the button from a page handler enables the menu item with it.
  w.Toolbar2()->ButtonAt(3)->setEnabled(true);
  // Button 3 belongs to page 3 and so to menu item 2. It was enabled directly, without
  // SetPageButtonEnabled, so the menu item has to follow the button's own state.
  EXPECT_TRUE(w.MenuItem("Menu_DataInput(2)")->isEnabled());
}

TEST_F(Menus, OnlyTheShownSubTabFrameIsEnabledAndViewsGoIdle) {
  MainWindow& w = Start();
  for (int page = 2; page <= 6; ++page) w.SetPageButtonEnabled(page, true);
  // Collects the indexes of a page's enabled frames. The loop relies on SubTabFrame returning null
  // past the last sub-tab. Comparing with a one-element list proves both that the shown frame is
  // enabled and that its siblings are not.
  auto enabledFrames = [&](int page) {
    std::vector<int> enabled;
    for (int s = 0; w.SubTabFrame(page, s); ++s)
      if (w.SubTabFrame(page, s)->isEnabled()) enabled.push_back(s);
    return enabled;
  };
  EXPECT_EQ(enabledFrames(1), std::vector<int>{0});
  w.Container(1)->SetTab(4);
  EXPECT_EQ(enabledFrames(1), std::vector<int>{4});
  w.Container(1)->SetTab(1);
  EXPECT_EQ(enabledFrames(1), std::vector<int>{1});

  int refills = 0;
  // Showing page 5 already counts as one sub-tab refill, and SetTab(3) makes it two.
  w.Hooks().afterSubTab[5] = [&](int) { ++refills; };
  w.Toolbar2()->Press("gai");
  EXPECT_EQ(enabledFrames(5), std::vector<int>{0});
  EXPECT_EQ(refills, 1);
  w.Container(5)->SetTab(3);
  EXPECT_EQ(enabledFrames(5), std::vector<int>{3});
  EXPECT_EQ(refills, 2);
  for (int page = 1; page <= 6; ++page) {
    // isVisibleTo asks whether the page would show if the window did, because Start() does not
    // show the window itself.
    EXPECT_EQ(w.Container(page)->isVisibleTo(&w), page == 5) << page;
    EXPECT_EQ(w.Container(page)->isEnabled(), page == 5) << page;
  }

  // Views go idle after every switch.
  w.Views = ViewModes{1, 2, 3, 4};
  // Both hooks write to one list, so the comparison proves their order as well as that each ran
  // once.
  std::vector<std::string> order;
  w.Hooks().beforeShow[6] = [&] { order.push_back("draw section"); };
  w.Hooks().afterShow[6] = [&] { order.push_back("clear zoom"); };
  w.Toolbar2()->Press("moshiki");
  EXPECT_EQ(order, (std::vector<std::string>{"draw section", "clear zoom"}));
  EXPECT_EQ(w.Views.Mouse_sw, -1);
  EXPECT_EQ(w.Views.Disp_mode, -1);
  EXPECT_EQ(w.Views.Mse_sw, -1);
  EXPECT_EQ(w.Views.Dsp_md, -1);
  // The modes are set again because the switch to page 6 left them at -1; without this, leaving
  // page 6 would prove nothing.
  w.Views = ViewModes{1, 2, 3, 4};
  w.Toolbar2()->Press("gai");
  EXPECT_EQ(w.Views.Dsp_md, -1);
  EXPECT_EQ(w.Views.Mse_sw, -1);
}

TEST_F(Menus, HelpTopicsByTheHelpTable) {
  MainWindow& w = Start();
  w.MenuItem("Menu_HelpH")->trigger();
  EXPECT_TRUE(help.calls.empty());  // no help file: nothing opens, nothing reported
  EXPECT_TRUE(messages.shown.empty());

  // The file is created after the window has started, so its presence must be looked up when help
  // is asked for. The temporary stream closes at the end of the statement, before the trigger.
  std::ofstream(program / "WIN_HVT.chm") << "help";
  w.MenuItem("Menu_HelpH")->trigger();
  w.Toolbar1()->Press("help");
  for (int i = 0; i <= 12; ++i) emit w.HelpButton(i)->Click();
  // One call from the menu, one from the toolbar and 13 from the buttons make 15. The count is
  // asserted because the lines below index up to call 14.
  ASSERT_EQ(help.calls.size(), 15u);
  EXPECT_EQ(help.calls[0].topic, 1);
  EXPECT_EQ(help.calls[1].topic, 1);
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(help.calls[2 + i].topic, i + 2) << i;
  EXPECT_EQ(help.calls[0].file, program / "WIN_HVT.chm");
  // Path comparison ignores doubled separators, so the equality above would not notice one; the
  // text is searched for it.
  EXPECT_EQ(help.calls[0].file.string().find("//"), std::string::npos);

  // The buttons sit in the help table's frames: 条件その３ topic 4, page 6
  // topic 14, none on 他外力１.
  EXPECT_EQ(w.HelpButton(2)->parent(), w.SubTabFrame(1, 2));
  EXPECT_EQ(w.HelpButton(12)->parent(), w.SubTabFrame(6, 0));
  EXPECT_EQ(w.HelpButton(9)->parent(), w.SubTabFrame(5, 1));
  EXPECT_TRUE(w.SubTabFrame(5, 0)->findChildren<CommandButton*>().empty());
  EXPECT_EQ(w.HelpButton(2)->text().toStdString(), "ヘルプ");
}

TEST_F(Menus, StatusHelpSentencesReachPanelOne) {
  MainWindow& w = Start();
  // The three calls build on each other: the first sets a sentence, so that the second can show it
  // being kept and the third show it being cleared.
  w.ShowHelpSentence(ShowHelpPage2(8, 1, 1));
  EXPECT_EQ(w.Status()->Text(), "梁に関する諸元を入力します");
  w.ShowHelpSentence(ShowHelpPage2(9, 1, 1));  // 使用鉄筋径: kept
  EXPECT_EQ(w.Status()->Text(), "梁に関する諸元を入力します");
  w.ShowHelpSentence(ShowHelpPage2(10, 1, 1));  // 鉄筋の組合せ照査: cleared
  EXPECT_EQ(w.Status()->Text(), "");
  // Qt hides a status bar's ordinary widgets while a temporary message is up, so the next help
  // sentence must leave the panel visible again.
  w.statusBar()->showMessage("temporary");
  w.ShowHelpSentence(ShowHelpPage1(0, 0, 0));
  EXPECT_TRUE(w.Status()->isVisibleTo(&w));
}

// A help sentence belongs to the page whose control set it: another page
// shown clears it, so that page 1 never reads a sentence of page 5.
TEST_F(Menus, AnotherPageShownClearsTheHelpSentence) {
  MainWindow& w = Start();
  w.PageSelector(5);
  // The text is set after the switch to page 5, so the switch back to page 1 is what has to clear
  // it.
  w.Status()->SetText("傾斜角を入力します");
  w.PageSelector(1);
  EXPECT_EQ(w.Status()->Text(), "");
}

TEST_F(Menus, VisibleButtonRunsThePageOneHook) {
  MainWindow& w = Start();
  int shown = 0;
  // The click signal is emitted directly, and a count of exactly 1 also rules out a button
  // connected twice.
  w.Hooks().showCraneInfluenceFrame = [&] { ++shown; };
  emit w.VisibleButton()->Click();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing

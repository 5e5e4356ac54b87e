// The results window's shell, selections and navigation without a widget.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "kelvane/ui/results/beam_edit_method.h"
#include "kelvane/ui/results/result_cells.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

// ---------------------------------------------------------------- toolbar

struct DesignedCase {
  const char* name;
  std::int16_t slab;
  std::int16_t beams;
  // Zero means there is no beam line, which disables the beam button even when the combination
  // flags say that beams were designed.
  std::int16_t lineFlag;
  bool slabEnabled;
  bool beamEnabled;
  const char* pressed;
  int visibleSet;  // allowable-stress design: 2 slab, 3 beam
};

// The window opens on the beams only when they alone are available. With neither designed it still
// shows the slab set and its pressed key, with both buttons disabled.
const DesignedCase kDesignedCases[] = {
    {"both", 1, 1, 1, true, true, "FB", 2},
    {"beams only", 0, 1, 1, false, true, "Bm", 3},
    {"slab only", 1, 0, 1, true, false, "FB", 2},
    {"neither", 0, 0, 1, false, false, "FB", 2},
    {"no beam line", 1, 1, 0, true, false, "FB", 2},
};

TEST(ResultsShell, TheDesignedFlagsChooseTheToolbarAndTheTabSet) {
  for (const DesignedCase& c : kDesignedCases) {
    SCOPED_TRACE(c.name);
    OpenView v(CheckPointResults(1, 1));
    // The flags are changed after the view was built but before Load, so the test relies on Load
    // reading them from the shared results rather than on a copy taken at construction.
    v.results.combinations = {c.slab, c.beams};
    v.results.beam.CurrentBeamLine.LineFlag = c.lineFlag;
    v.view.Load();
    EXPECT_EQ(v.view.SlabButtonEnabled, c.slabEnabled);
    EXPECT_EQ(v.view.BeamButtonEnabled, c.beamEnabled);
    EXPECT_EQ(v.view.PressedKey, c.pressed);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(v.view.Tab_gm[t].Visible, t == c.visibleSet) << t;
  }
}

TEST(ResultsShell, TheMainWindowIsDisabledUntilTheWindowCloses) {
  OpenView v(CheckPointResults(1, 1));
  v.view.Load();
  EXPECT_TRUE(v.host.flags[0]);
  EXPECT_FALSE(v.host.mainWindowEnabled);
  v.view.Close();
  EXPECT_FALSE(v.host.flags[0]);
  EXPECT_TRUE(v.host.mainWindowEnabled);
  // With the result list still open the main window stays disabled.
  v.view.Load();
  // Flag 1 belongs to the result list. The fake host enables the main window only when both flags
  // are down, so closing this window lowers flag 0 and changes nothing else.
  v.host.SetDialogOpenFlag(1, true);
  v.view.Close();
  EXPECT_FALSE(v.host.mainWindowEnabled);
}

TEST(ResultsShell, BarDiameterListsEndWithAnEmptyItemOnTheSlabOnly) {
  OpenView v(CheckPointResults(1, 1));
  v.view.Load();
  const std::vector<std::string> beam = {"   6", "  10", "  13", "  16", "  19", "  22", "  25",
                                         "  29", "  32", "  35", "  38", "  41", "  51"};
  // Sizes are padded to four characters, so code that looks up a diameter by its text has to use
  // the same padding.
  EXPECT_EQ(v.view.Cmb_Klist1.Items(), beam);
  std::vector<std::string> slab = beam;
  slab.push_back("");
  EXPECT_EQ(v.view.Cmb_Klist.Items(), slab);
  EXPECT_FALSE(v.view.Cmb_Klist.Visible());
  EXPECT_FALSE(v.view.Cmb_Klist1.Enabled());
}

// ---------------------------------------------------------------- limit state

ResultsData LimitStateResults(std::int16_t fatigueOff) {
  ResultsData r = CheckPointResults(3, 2);
  r.slab.Header.DesignMethod = 1;
  // A nonzero value switches the fatigue checks off, which disables the third page of both
  // limit-state tab sets; zero leaves all three pages enabled.
  r.slab.Header.FatigueCheckOff = fatigueOff;
  return r;
}

TEST(ResultsShell, LimitStateStartUpCallsTheLimitStateViewsInOrder) {
  OpenView v(LimitStateResults(0));
  v.view.Load();
  // Page p owns grids p and p + 3, and pages 1 and 2 also p + 6. A page's grids are set up before
  // its member list is filled, since selecting an entry draws into them. The side list comes once,
  // after all the slab pages; the beams have none.
  const std::vector<std::string> expected = {
      "SetupSlabLimitGrid(0)", "SetupSlabLimitGrid(3)", "FillSlabLimitMemberList(0)",
      "SetupSlabLimitGrid(1)", "SetupSlabLimitGrid(4)", "SetupSlabLimitGrid(7)",
      "FillSlabLimitMemberList(1)", "SetupSlabLimitGrid(2)", "SetupSlabLimitGrid(5)",
      "SetupSlabLimitGrid(8)", "FillSlabLimitMemberList(2)", "FillSlabLimitSideList()",
      "SetupBeamLimitGrid(0)", "SetupBeamLimitGrid(3)", "FillBeamLimitMemberList(0)",
      "SetupBeamLimitGrid(1)", "SetupBeamLimitGrid(4)", "SetupBeamLimitGrid(7)",
      "FillBeamLimitMemberList(1)", "SetupBeamLimitGrid(2)", "SetupBeamLimitGrid(5)",
      "SetupBeamLimitGrid(8)", "FillBeamLimitMemberList(2)"};
  EXPECT_EQ(v.limitState.calls, expected);
  EXPECT_TRUE(v.view.Tab_gm[0].Visible);
  EXPECT_EQ(v.view.Tab_gm[0].Captions, (std::vector<std::string>{"終局限界状態", "使用限界状態", "疲労限界状態"}));
  EXPECT_EQ(v.view.Tab_gm[0].PageEnabled, (std::vector<bool>{true, true, true}));
  // The allowable-stress pages are not set up.
  EXPECT_EQ(v.view.GridofKyok[0].Rows(), 0);
  EXPECT_EQ(v.view.Cmb_Kyok1.ListCount(), 0);
}

TEST(ResultsShell, WithoutFatigueChecksBothFatigueTabsAreVisibleAndDisabled) {
  OpenView v(LimitStateResults(1));
  v.view.Load();
  for (int t = 0; t < 2; ++t) EXPECT_EQ(v.view.Tab_gm[t].PageEnabled, (std::vector<bool>{true, true, false}));
}

TEST(ResultsShell, EachTabSetKeepsItsPageAcrossTheToolbar) {
  OpenView v(LimitStateResults(0));
  v.view.Load();
  // The two sets are left on different pages, 2 and 1, so a page number shared between them would
  // show up when the toolbar switches back.
  v.view.Tab_gm[0].Tab = 2;
  v.view.ToolbarButtonClick(2);
  EXPECT_TRUE(v.view.Tab_gm[1].Visible);
  EXPECT_FALSE(v.view.Tab_gm[0].Visible);
  EXPECT_EQ(v.view.PressedKey, "Bm");
  v.view.Tab_gm[1].Tab = 1;
  v.view.ToolbarButtonClick(1);
  EXPECT_EQ(v.view.Tab_gm[0].Tab, 2);
  EXPECT_EQ(v.view.Tab_gm[1].Tab, 1);
}

TEST(ResultsShell, TheChlorideTogglePressedTwiceRestoresTheCrackGrid) {
  OpenView v(LimitStateResults(0));
  v.view.Load();
  // The button's caption names the check it would switch to, so it is the opposite of the heading.
  // Every item is tested in both states, because a grid or header box left over from the other
  // check would be drawn over the current one.
  auto expectCrack = [&](bool crack) {
    EXPECT_EQ(v.view.Lbl_gm2Caption, crack ? "曲げひび割れの検討" : "塩化物イオン濃度の検討");
    EXPECT_EQ(v.view.Bt_ChangeCaption[0], crack ? "塩化物イオン濃度の検討" : "曲げひび割れの検討");
    EXPECT_EQ(v.view.GridofGenk[1].Visible(), crack);
    EXPECT_EQ(v.view.GridofGenk[7].Visible(), !crack);
    EXPECT_EQ(v.view.Txt_Lbl[3].Visible, crack);
    EXPECT_EQ(v.view.Txt_Dmy[5].Visible, !crack);
    EXPECT_EQ(v.view.Lbl_gm1_2Caption, crack ? "曲げひび割れの検討" : "塩化物イオン濃度の検討");
    EXPECT_EQ(v.view.GridofGnk_h[7].Enabled(), !crack);
  };
  expectCrack(true);
  // Toggles 0 and 1 are pressed as a pair before checking, because the lambda looks at the items
  // of both member kinds together.
  v.view.ChlorideToggle(0);
  v.view.ChlorideToggle(1);
  expectCrack(false);
  v.view.ChlorideToggle(0);
  v.view.ChlorideToggle(1);
  expectCrack(true);
}

TEST(ResultsNavigation, LimitStatePagesRedrawTheirGrids) {
  OpenView v(LimitStateResults(0));
  // This must be set before Load, which fills the member lists. Otherwise the beam lists stay
  // empty and the navigation buttons have nothing to select.
  v.limitState.buildBeamLists = true;
  v.view.Load();
  // Limit-state slab lists are the limit-state views'; fill one by hand.
  for (int n = 1; n <= 3; ++n) v.view.Cmb_Genk0[1].AddItem("S" + std::to_string(n) + " 床版");
  // Load and the filling of the lists may already have logged calls; clearing them leaves only
  // what the click causes.
  v.limitState.calls.clear();
  // The button index is 4 · page + button, so 7 is the last-entry button of page 1. With three
  // entries it selects position 2, and the page's three grids are redrawn for the current side, 0.
  v.view.NavigationClick(NavigationButtons::Bt_gm, 4 + 3);  // page 1 ">>"
  EXPECT_EQ(v.limitState.calls, (std::vector<std::string>{"ShowSlabLimitResults(1,2,0)",
                                                          "ShowSlabLimitResults(4,2,0)",
                                                          "ShowSlabLimitResults(7,2,0)"}));
  v.limitState.calls.clear();
  // Beam page 0 by check point: 3 supports, 2 spans; ">>" shows point 4 on grids 0 and 3.
  v.view.NavigationClick(NavigationButtons::Bt_gm1, 3);
  EXPECT_EQ(v.limitState.calls,
            (std::vector<std::string>{"ShowBeamLimitResults(0,4)", "ShowBeamLimitResults(3,4)"}));
  // Despite its name this holds the selected position, not a length: the list has five entries and
  // the last one is at 4.
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointListCount[0], 4);
}

TEST(ResultsNavigation, FatiguePageByLoadCaseShowsTheCraneCaseOfItsEntry) {
  ResultsData r = CaseResults({1, 0, 0, 1, 0, 0});
  r.slab.Header.DesignMethod = 1;
  // Cases 0 and 3 are in use, but the fatigue page lists only the crane cases flagged here. Its
  // single entry at position 0 therefore stands for crane case 1, and the calls below must carry 1
  // rather than the list position.
  r.beam.CaseResults.CraneFatigueUsed = {0, 1};  // クレーン＋地震時 only
  OpenView v(std::move(r));
  v.limitState.buildBeamLists = true;
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Genk1[2].Items(), (std::vector<std::string>{"クレーン＋地震時"}));
  v.limitState.calls.clear();
  // Index 8 is the first-entry button of page 2. The entry is already selected, yet the click
  // still redraws all three grids.
  v.view.NavigationClick(NavigationButtons::Bt_gm1, 8);
  EXPECT_EQ(v.limitState.calls,
            (std::vector<std::string>{"ShowBeamLimitResults(2,1)", "ShowBeamLimitResults(5,1)",
                                      "ShowBeamLimitResults(8,1)"}));
  // Pages 0 and 1 keep the load-case map: 常時, クレーン＋地震時.
  EXPECT_EQ(v.state.CaseOfListPos, (std::vector<std::int16_t>{0, 3}));
}

// ---------------------------------------------------------------- navigation

struct NavCase {
  int start;
  // 0 goes to the first entry, 1 back by one, 2 on by one and 3 to the last.
  int button;  // index mod 4
  int expected;
};

TEST(ResultsNavigation, ButtonsStopAtTheEndsOfTheList) {
  // Three supports and two spans give positions 0 to 4. Stepping back from 0 or on from 4 stays
  // there instead of wrapping round.
  const NavCase cases[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {3, 2, 4}, {4, 2, 4},
                           {4, 3, 4}, {2, 3, 4}, {3, 0, 0}, {2, 2, 3}};
  for (const NavCase& c : cases) {
    OpenView v(CheckPointResults(3, 2));
    v.view.Load();
    v.view.Cmb_Kyok1.Select(c.start);
    v.view.NavigationClick(NavigationButtons::Bt_gmk1, c.button);
    EXPECT_EQ(v.view.Cmb_Kyok1.ListIndex(), c.expected) << c.start << " " << c.button;
    // The stored page member has to move with the list, since it is kept in the window state
    // outside the widget.
    EXPECT_EQ(v.state.BeamPageMember[0], c.expected);
  }
}

TEST(ResultsNavigation, AListOfOneKeepsItsEntry) {
  OpenView v(CheckPointResults(1, 0));
  v.view.Load();
  for (int b = 0; b < 4; ++b) {
    v.view.NavigationClick(NavigationButtons::Bt_gmk1, b);
    EXPECT_EQ(v.view.Cmb_Kyok1.ListIndex(), 0);
  }
}

TEST(ResultsNavigation, EmptyListsLeaveTheGridsBlankAndTheButtonsIdle) {
  ResultsData r = CheckPointResults(0, 0);
  r.slab.Header.SlabCheckPointCount = 0;
  // Values that no list of this test could produce, so that any rewriting of the map is noticed at
  // the end.
  r.beam.CurrentBeamLine.CheckPointOfListPos = {7, 8};  // from an earlier opening
  OpenView v(std::move(r));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Kyok0.ListCount(), 0);
  EXPECT_EQ(v.view.Cmb_Kyok1.ListCount(), 0);
  for (int b = 0; b < 4; ++b) {
    v.view.NavigationClick(NavigationButtons::Bt_gmk, b);
    v.view.NavigationClick(NavigationButtons::Bt_gmk1, b);
  }
  v.view.SideButtonClick(SideButtons::Bt_Pmk, 1);
  EXPECT_EQ(v.state.SlabPageMember[0], 0);
  EXPECT_EQ(v.state.BeamPageMember[0], 0);
  // The side is remembered even though there is no slab entry to draw for it.
  EXPECT_EQ(v.state.ResultSide, 1);
  for (int r2 = 2; r2 < 18; ++r2)
    for (int c = 1; c < 5; ++c) EXPECT_EQ(v.view.GridofKyok[0].Text(r2, c), "") << r2 << "," << c;
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(3, 1), "");
  // An empty list leaves the map as it was.
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointOfListPos, (std::vector<std::int16_t>{7, 8}));
}

TEST(ResultsNavigation, CheckPointListMapsPositionsToPoints) {
  OpenView v(CheckPointResults(3, 2));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Kyok1.Items(),
            (std::vector<std::string>{"支点部 1", "支点部 2", "支点部 3", "支間部 1", "支間部 2"}));
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointOfListPos, (std::vector<std::int16_t>{0, 1, 2, 3, 4}));
  // The first span entry shows check point 3, whose moment is set apart.
  v.results.beam.CurrentBeamLine.CheckPoints[3].DesignMoment[0] = 77.5;
  // Selecting redraws from the current results, so the moment changed after Load appears. Position
  // 3 is the first span because the three supports come before it.
  v.view.Cmb_Kyok1.Select(3);
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(3, 1), "77.500");
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointListCount[0], 3);
  // A second initialisation lists every point once, with a map as long.
  v.view.InitResultWindow();
  EXPECT_EQ(v.view.Cmb_Kyok1.ListCount(), 5);
  // The map must be rebuilt rather than appended to; otherwise it would hold ten positions for
  // five entries after the second call.
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointOfListPos.size(), 5u);
}

TEST(ResultsNavigation, LoadCaseListMapsPositionsToCases) {
  // Any nonzero flag puts a case in the list, 2 as well as 1. Cases 0, 2 and 4 are in use, so
  // positions 0, 1 and 2 map to them, and position 2 must show the moment of case 4.
  OpenView v(CaseResults({1, 0, 2, 0, 1, 0}));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Kyok1.Items(), (std::vector<std::string>{"常時", "クレーン時", "牽引時"}));
  EXPECT_EQ(v.state.CaseOfListPos, (std::vector<std::int16_t>{0, 2, 4}));
  v.results.beam.CaseResults.CaseMoment[4][0] = 44.0;
  v.view.Cmb_Kyok1.Select(2);
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(3, 1), "44.000");
  EXPECT_EQ(v.state.CaseListCount[0], 2);
  // A save raises the format; the lists were built by load case and stay so.
  v.results.beam.BeamFileFormat = 10;
  v.view.NavigationClick(NavigationButtons::Bt_gmk1, 0);
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(3, 1), "-123.457");
}

TEST(ResultsNavigation, SlabSideButtonsSwitchBothGrids) {
  ResultsData r = CheckPointResults(1, 0);
  r.slab.Header.SlabCheckPointCount = 2;
  r.slab.SlabAllowablePoints.resize(2);
  // Only the second point's lower side is given values, so the grids show 321 and -4.500 only if
  // both the member step and the side switch took effect. The last index of each array is the
  // side.
  r.slab.SlabAllowablePoints[1].EffectiveDepth[0][0][1] = 321;
  r.slab.SlabAllowablePoints[1].ShearForce[1][1] = -4.5;
  OpenView v(std::move(r));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Kyok0.Items(), (std::vector<std::string>{"S1 床版", "S2 床版"}));
  EXPECT_EQ(v.view.Cmb_KyP.Items(), (std::vector<std::string>{"上側", "下側"}));
  v.view.NavigationClick(NavigationButtons::Bt_gmk, 2);
  v.view.SideButtonClick(SideButtons::Bt_Pmk, 1);
  EXPECT_EQ(v.state.ResultSide, 1);
  EXPECT_EQ(v.view.GridofKyok[0].Text(3, 1), "321");
  EXPECT_EQ(v.view.GridofKyok[1].Text(1, 2), "-4.500");
  v.view.SideButtonClick(SideButtons::Bt_Pmk, 0);
  // Back on the upper side the same point has no depth set, which shows that the side button
  // redraws without a new member selection.
  EXPECT_EQ(v.view.GridofKyok[0].Text(3, 1), "0");
}

// ---------------------------------------------------------------- cells

TEST(ResultCells, ValuesVerdictsAndMarks) {
  ResultGrid g;
  g.SetRows(4);
  g.SetCols(3);
  WriteValue(g, 1, 1, -123.4567, "##0.000");
  EXPECT_EQ(g.Text(1, 1), "-123.457");
  // A value that is no number is written as asterisks, so a failed calculation is not mistaken for
  // a result.
  WriteValue(g, 1, 2, std::nan(""), "##0.00");
  EXPECT_EQ(g.Text(1, 2), "*****");
  WriteValue(g, 2, 1, 0.012345, "0.0000");
  EXPECT_EQ(g.Text(2, 1), "0.0123");
  WriteVerdict(g, 3, 2, false);
  EXPECT_EQ(g.Text(3, 2), "N.G.");
  EXPECT_EQ(g.ForeColorAt(3, 2), kNgColor);
  // Writing a cell also makes it the current one, so the grid's row and column end on the last
  // cell written.
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  // Cells are reused when another member is shown, so the marker must also drop the verdict
  // colour; otherwise the dashes would keep the N.G. colour.
  WriteNotApplicable(g, 3, 2);
  EXPECT_EQ(g.Text(3, 2), "────");
  EXPECT_EQ(g.ForeColorAt(3, 2), std::nullopt);
  MarkEditable(g, 2, 2);
  EXPECT_EQ(g.BackColorAt(2, 2), kEditorBackColor);
  BlankCell(g, 2, 2);
  EXPECT_EQ(g.BackColorAt(2, 2), std::nullopt);
  EXPECT_EQ(g.Row(), 2);
}

// A ratio's note says the relation that fails, in the grid's three places
// or as many more as show it above its limit: a ratio of exactly 1 holds, a
// negative one holds where its sign counts and is judged on its magnitude
// where it does not (shear), and a ratio or capacity that is no number is
// named so.
TEST(ResultCells, RatioNotesStateTheRelationThatFails) {
  const double nan = std::nan("");
  struct Case {
    double ratio;
    bool magnitude;
    std::string_view capacitySymbol;
    double capacity;
    std::string note;
  };
  // At three places 1.0004 would read 1.000 > 1.00 and contradict itself, so it gets four, and
  // 1.0000001 gets seven. Bars appear only where a negative ratio is judged on its magnitude. With
  // a capacity symbol the capacity is judged too: a ratio of 0.5 passes, yet a capacity of 0 or
  // below, or one that is no number, still gives a note.
  const Case cases[] = {
      {0.95, false, {}, 1.0, ""},
      {1.0, false, {}, 1.0, ""},
      {1.25, false, {}, 1.0, "下側：γi・V/Vy = 1.250 > 1.00"},
      {1.0004, false, {}, 1.0, "下側：γi・V/Vy = 1.0004 > 1.00"},
      {1.0000001, false, {}, 1.0, "下側：γi・V/Vy = 1.0000001 > 1.00"},
      {-1.0004, true, {}, 1.0, "下側：|γi・V/Vy| = 1.0004 > 1.00"},
      {-1.25, false, {}, 1.0, ""},
      {-1.25, true, {}, 1.0, "下側：|γi・V/Vy| = 1.250 > 1.00"},
      {-0.75, true, {}, 1.0, ""},
      {1.25, true, {}, 1.0, "下側：γi・V/Vy = 1.250 > 1.00"},
      {nan, true, {}, 1.0, "下側：γi・V/Vy が数値になりません"},
      {0.5, true, "Vy", 0.0, "下側：Vy = 0.000 ≦ 0"},
      {0.5, true, "Vy", -12.5, "下側：Vy = -12.500 ≦ 0"},
      {0.5, true, "Vy", nan, "下側：Vy が数値になりません"},
      {0.5, true, "Vy", 300.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << (c.magnitude ? " magnitude" : "") << " " << c.capacity);
    EXPECT_EQ(RatioNote("下側", "γi・V/Vy", c.ratio, c.magnitude, c.capacitySymbol, c.capacity), c.note);
  }
  EXPECT_EQ(BendingRatioNote("上側", 9.717), "上側：γi・Md/Mud = 9.717 > 1.00");
}

// ---------------------------------------------------------------- edit method

TEST(BeamEditMethod, StoredValueAndOption) {
  // Stored values other than 0 and 1 show as option 2, including 7 and -1, so an odd value from a
  // file still selects an option that exists.
  const std::pair<std::int16_t, int> shown[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (auto [method, option] : shown) EXPECT_EQ(OptionOfEditMethod(method), option) << method;
  // The round trip is not lossless: a stored 7 comes back as 2 once the option is written again.
  EXPECT_EQ(EditMethodOfOption(OptionOfEditMethod(7)), 2);
  EXPECT_EQ(EditMethodOfOption(OptionOfEditMethod(1)), 1);
  EXPECT_EQ(BeamEditMethodOptions()[1], "支点部・支間部毎に編集");
}

}  // namespace
}  // namespace dravik::kelvane::ui

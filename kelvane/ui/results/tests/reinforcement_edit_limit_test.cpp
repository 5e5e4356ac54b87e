// The limit-state editors and commits on records built in the test, with a
// stand-in for the limit-state pages that lays out and colours the grids as
// they do and records the refreshes.

#include <gtest/gtest.h>

#include <algorithm>

#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

constexpr double kSentinel = -999.0;

// Lays the limit-state grids out as the pages do for what the editors test:
// the value columns 1 to 4 (slab) or 1 to 2 (beam), the bar rows coloured
// with the editor's colour, the stirrup rows of grids 3 and 4 too.
class PagesDouble : public RecordingLimitState {
 public:
  void SetupSlabLimitGrid(ResultsView& view, int grid) override {
    RecordingLimitState::SetupSlabLimitGrid(view, grid);
    LayOutResultGrid(view.GridofGenk[static_cast<std::size_t>(grid)], 18, 2, {1800, 900, 900, 900, 900});
  }
  void SetupBeamLimitGrid(ResultsView& view, int grid) override {
    RecordingLimitState::SetupBeamLimitGrid(view, grid);
    ResultGrid& g = view.GridofGnk_h[static_cast<std::size_t>(grid)];
    LayOutResultGrid(g, 18, 1, {1800, 1200, 1200});
    std::vector<int> rows;
    if (grid <= 2) rows = {5 - grid, 7 - grid, 9 - grid};
    if (grid == 3 || grid == 4) rows = {6};
    for (int r : rows)
      for (int c = 1; c <= 2; ++c) {
        g.SetText(r, c, "25");
        g.SetBackColorAt(r, c, kEditorBackColor);
      }
    // A count row: not coloured.
    if (grid <= 2) g.SetText(6 - grid, 1, "4");
  }
  void FillSlabLimitMemberList(ResultsView& view, int page) override {
    RecordingLimitState::FillSlabLimitMemberList(view, page);
    view.Cmb_Genk0[static_cast<std::size_t>(page)].Clear();
    view.Cmb_Genk0[static_cast<std::size_t>(page)].AddItem("S1 床版");
  }
};

ResultsData LimitResults() {
  ResultsData r = CheckPointResults(4, 5);
  r.slab.Header.DesignMethod = 1;
  r.slab.Header.SlabCheckPointCount = 1;
  r.slab.Header.ModularRatio = 15;
  SlabCheckPointLimit panel;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        panel.BarSize1[i][j][k] = 13;
        panel.BarSpacing[i][j][k] = 125;
        panel.EffectiveDepth[i][j][k] = 300;
        panel.MomentCapacity[i][j][k] = kSentinel;
      }
  r.slab.SlabLimitPoints = {panel};
  r.beam.BeamFileFormat = 12;
  for (BeamCheckPoint& p : r.beam.CurrentBeamLine.CheckPoints) p.MomentCapacity = {kSentinel, kSentinel};
  return r;
}

struct LimitView {
  LimitView() : results(LimitResults()), view(results, state, host, pages) {
    pages.buildBeamLists = true;
    view.Load();
    pages.calls.clear();
  }
  ResultsData results;
  ResultWindowState state;
  FakeHost host;
  PagesDouble pages;
  ResultsView view;
};

void Open(ResultsView& view, EditFamily family, int index, int row, int col) {
  ResultGrid& grid = view.GridOf(family, index);
  grid.SetRow(row);
  grid.SetCol(col);
  view.GridClick(family, index);
  view.GridDblClick(family, index);
}

void Pick(ResultsView& view, EditorKind kind, int index, const std::string& text) {
  ResultList& list = kind == EditorKind::Cmb_Glist ? view.Cmb_Glist[static_cast<std::size_t>(index)]
                                                   : view.Cmb_Glist1[static_cast<std::size_t>(index)];
  const auto& items = list.Items();
  const auto found = std::find(items.begin(), items.end(), text);
  ASSERT_NE(found, items.end()) << text;
  list.Select(static_cast<int>(found - items.begin()));
  view.EditorEnter(kind, index);
  view.CommitEditor(kind, index);
}

bool Called(const RecordingLimitState& pages, const std::string& call) {
  return std::find(pages.calls.begin(), pages.calls.end(), call) != pages.calls.end();
}

TEST(LimitStateEdits, ServiceabilityBarIsStoredAndCheckedForItsOwnSide) {
  LimitView v;
  v.view.SideButtonClick(SideButtons::Bt_Pmg, 1);
  ASSERT_EQ(v.state.ResultSide, 1);
  // Row 5 of GridofGenk(1) is the first bar; column 1 the support part of
  // direction 0, whose tension side is the upper one.
  Open(v.view, EditFamily::SlabLimit, 1, 5, 1);
  ASSERT_TRUE(v.view.Cmb_Glist[1].Visible());
  Pick(v.view, EditorKind::Cmb_Glist, 1, "  22");
  const SlabCheckPointLimit& panel = v.results.slab.SlabLimitPoints[0];
  EXPECT_EQ(panel.BarSize1[0][0][0], 22);
  EXPECT_EQ(panel.BarSize1[0][0][1], 13);
  EXPECT_NE(panel.MomentCapacity[0][0][0], kSentinel);  // side 0 checked
  EXPECT_EQ(panel.MomentCapacity[0][0][1], kSentinel);
  EXPECT_TRUE(Called(v.pages, "RefreshSlabLimitPages()"));
  // Row 7 of GridofGenk(1) is its spacing row; of GridofGenk(0) the second bar.
  Open(v.view, EditFamily::SlabLimit, 1, 7, 2);
  EXPECT_TRUE(v.view.Txt_Glist[1].Visible);
  v.view.CommitEditor(EditorKind::Txt_Glist, 1);
  Open(v.view, EditFamily::SlabLimit, 0, 7, 2);
  EXPECT_TRUE(v.view.Cmb_Glist[0].Visible());
  EXPECT_EQ(v.view.Cmb_Glist[0].Text(), "");
}

TEST(LimitStateEdits, StirrupCellsOpenOnADoubleClickOnly) {
  LimitView v;
  ResultGrid& grid = v.view.GridofGnk_h[3];
  grid.SetRow(6);
  grid.SetCol(1);
  v.view.GridClick(EditFamily::BeamLimit, 3);
  v.view.GridKeyPress(EditFamily::BeamLimit, 3, kEnterKey);
  EXPECT_FALSE(v.view.Cmb_Glist1[3].Visible());
  v.view.GridDblClick(EditFamily::BeamLimit, 3);
  EXPECT_TRUE(v.view.Cmb_Glist1[3].Visible());
  EXPECT_EQ(v.view.Cmb_Glist1[3].Text(), "  25");
  EXPECT_EQ(v.view.Cmb_Glist1[3].ListCount(), 13);
  // A count row is not coloured: nothing opens.
  v.view.CommitEditor(EditorKind::Cmb_Glist1, 3);
  Open(v.view, EditFamily::BeamLimit, 0, 6, 1);
  EXPECT_FALSE(v.view.Cmb_Glist1[0].Visible());
}

TEST(LimitStateEdits, EditMethodOneSpreadsOverTheSupportPoints) {
  LimitView v;
  BeamLineRecord& line = v.results.beam.CurrentBeamLine;
  line.EditMethod = 1;
  v.view.Cmb_Genk1[0].Select(3);  // 支点部 4, check point 3
  Open(v.view, EditFamily::BeamLimit, 0, 5, 2);  // group 1, lower side
  ASSERT_TRUE(v.view.Cmb_Glist1[0].Visible());
  Pick(v.view, EditorKind::Cmb_Glist1, 0, "  32");
  for (int n = 0; n < 9; ++n) {
    const BeamCheckPoint& p = line.CheckPoints[static_cast<std::size_t>(n)];
    EXPECT_EQ(p.BarSize1[1], n <= 3 ? 32 : 25) << n;
    EXPECT_EQ(p.BarSize1[0], 25) << n;
    EXPECT_EQ(p.MomentCapacity[1] != kSentinel, n <= 3) << n;
    EXPECT_EQ(p.MomentCapacity[0], kSentinel) << n;
  }
  EXPECT_TRUE(Called(v.pages, "RefreshBeamLimitPages()"));
  // With the current point a span point, the span points receive it; a
  // point without a second group (8) is given none.
  for (int n = 4; n <= 7; ++n) {
    line.CheckPoints[static_cast<std::size_t>(n)].BarSize2[0] = 19;
    line.CheckPoints[static_cast<std::size_t>(n)].BarCount2[0] = 2;
  }
  v.view.Cmb_Genk1[0].Select(6);
  Open(v.view, EditFamily::BeamLimit, 0, 7, 1);  // group 2, upper side
  Pick(v.view, EditorKind::Cmb_Glist1, 0, "  29");
  for (int n = 0; n < 9; ++n)
    EXPECT_EQ(line.CheckPoints[static_cast<std::size_t>(n)].BarSize2[0], n >= 4 && n <= 7 ? 29 : 0) << n;
}

TEST(LimitStateEdits, FatiguePageChecksBothSides) {
  LimitView v;
  BeamLineRecord& line = v.results.beam.CurrentBeamLine;
  line.EditMethod = 2;
  v.view.Cmb_Genk1[2].Select(1);
  Open(v.view, EditFamily::BeamLimit, 2, 3, 1);
  ASSERT_TRUE(v.view.Cmb_Glist1[2].Visible());
  Pick(v.view, EditorKind::Cmb_Glist1, 2, "  29");
  for (int n = 0; n < 9; ++n) {
    const BeamCheckPoint& p = line.CheckPoints[static_cast<std::size_t>(n)];
    EXPECT_EQ(p.BarSize1[0], n == 1 ? 29 : 25) << n;
    EXPECT_EQ(p.MomentCapacity[0] != kSentinel, n == 1) << n;
    EXPECT_EQ(p.MomentCapacity[1] != kSentinel, n == 1) << n;
  }
}

// Beam results read from an older working file (format 3): a stirrup edit
// checks again both sides of the point it reaches, as after a save (13);
// a negative format, which no save makes checkable, refuses it.
TEST(LimitStateEdits, StirrupsOnAnOlderWorkingFile) {
  for (const std::int16_t format : {std::int16_t{3}, std::int16_t{-1}}) {
    LimitView v;
    std::vector<std::string> messages;
    v.view.ShowMessage = [&messages](const std::string& text) { messages.push_back(text); };
    v.results.beam.BeamFileFormat = format;
    BeamLineRecord& line = v.results.beam.CurrentBeamLine;
    line.EditMethod = 2;
    v.view.Cmb_Genk1[0].Select(2);
    Open(v.view, EditFamily::BeamLimit, 3, 6, 1);
    ASSERT_TRUE(v.view.Cmb_Glist1[3].Visible());
    Pick(v.view, EditorKind::Cmb_Glist1, 3, "  16");
    const bool rechecked = format == 3;
    EXPECT_EQ(v.results.beam.BeamFileFormat, rechecked ? 13 : format);
    EXPECT_EQ(messages.size(), rechecked ? 0u : 1u) << format;
    for (int n = 0; n < 9; ++n) {
      const BeamCheckPoint& p = line.CheckPoints[static_cast<std::size_t>(n)];
      const bool reached = rechecked && n == 2;
      EXPECT_EQ(p.StirrupSize == 16, reached) << format << " " << n;
      EXPECT_EQ(p.MomentCapacity[0] != kSentinel, reached) << format << " " << n;
      EXPECT_EQ(p.MomentCapacity[1] != kSentinel, reached) << format << " " << n;
    }
  }
}

TEST(LimitStateEdits, OpenListIsRefilledAfterEachCommit) {
  LimitView v;
  EXPECT_TRUE(v.view.ShowResultList());
  const auto before = v.view.ListWindow.Generation;
  v.view.Cmb_Genk1[0].Select(0);
  Open(v.view, EditFamily::BeamLimit, 0, 5, 1);
  Pick(v.view, EditorKind::Cmb_Glist1, 0, "  32");
  EXPECT_EQ(v.view.ListWindow.Generation, before + 1);
  EXPECT_EQ(v.view.ListWindow.GridofRTList[1].Text(2, 0), "支点部 1");
  EXPECT_FALSE(v.view.ListWindow.GridofRTList[1].Text(2, 1).empty());
  v.view.CloseResultList();
  Open(v.view, EditFamily::BeamLimit, 0, 5, 1);
  Pick(v.view, EditorKind::Cmb_Glist1, 0, "  29");
  EXPECT_EQ(v.view.ListWindow.Generation, before + 1);
}

// Results by load case (format 0) are never checked again in the window: a
// bar edit is refused with the message, so that no new bar stands beside the
// stresses of the old one (σs = 100.0 of 4 D25 would read O.K. beside D32)
// and O.K. cannot write such a pair to the file the report prints.
TEST(AllowableByCaseEdits, BarEditIsRefusedAndNothingChanges) {
  OpenView v(CaseResults({1, 1, 0, 0, 0, 0}));
  std::vector<std::string> messages;
  v.view.ShowMessage = [&messages](const std::string& text) { messages.push_back(text); };
  v.view.Load();
  v.view.Cmb_Kyok1.Select(1);
  const BeamCheckData before = v.results.beam;
  ResultGrid& grid = v.view.GridofKyk_h[0];
  std::vector<std::string> shown;
  for (int row = 1; row <= 17; ++row) shown.push_back(grid.Text(row, 2));
  grid.SetRow(4);
  grid.SetCol(2);
  v.view.GridClick(EditFamily::BeamAllow, 0);
  v.view.GridDblClick(EditFamily::BeamAllow, 0);
  ASSERT_TRUE(v.view.Cmb_Klist1.Visible());
  EXPECT_EQ(v.view.Cmb_Klist1.Text(), "  25");
  const auto& items = v.view.Cmb_Klist1.Items();
  v.view.Cmb_Klist1.Select(static_cast<int>(std::find(items.begin(), items.end(), "  32") - items.begin()));
  v.view.CommitEditor(EditorKind::Cmb_Klist1, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "この計算結果の形式では照査をやり直せないため、鉄筋を変更できません\r形式 0");
  EXPECT_EQ(v.results.beam, before);
  EXPECT_EQ(v.results.beam.CaseResults.CaseBarSize1[1], 25);
  EXPECT_EQ(v.results.beam.BeamFileFormat, 0);
  EXPECT_FALSE(v.view.Cmb_Klist1.Visible());
  for (int row = 1; row <= 17; ++row) EXPECT_EQ(grid.Text(row, 2), shown[static_cast<std::size_t>(row - 1)]) << row;
  EXPECT_EQ(grid.Text(4, 2), "25");
  EXPECT_EQ(grid.Text(15, 2), "100.00");
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.Col(), 2);
  // The stirrups by load case are not offered.
  EXPECT_EQ(v.view.GridofKyk_h[1].BackColorAt(8, 1), std::nullopt);
}

// The limit-state pages by load case likewise, on every page whose bars
// are offered (ultimate, serviceability, fatigue).
TEST(LimitStateByCaseEdits, BarEditIsRefusedOnEveryPage) {
  for (int page = 0; page < 3; ++page) {
    ResultsData data = CaseResults({1, 1, 1, 1, 0, 0});
    data.slab.Header.DesignMethod = 1;
    data.beam.CaseResults.CraneFatigueUsed = {1, 1};
    ResultWindowState state;
    FakeHost host;
    PagesDouble pages;
    pages.buildBeamLists = true;
    ResultsView view(data, state, host, pages);
    std::vector<std::string> messages;
    view.ShowMessage = [&messages](const std::string& text) { messages.push_back(text); };
    view.Load();
    ASSERT_TRUE(view.BeamByCase());
    pages.calls.clear();
    const BeamCheckData before = data.beam;
    // The first bar row of GridofGnk_h(page), lower side.
    Open(view, EditFamily::BeamLimit, page, 5 - page, 2);
    ASSERT_TRUE(view.Cmb_Glist1[static_cast<std::size_t>(page)].Visible()) << page;
    Pick(view, EditorKind::Cmb_Glist1, page, "  32");
    ASSERT_EQ(messages.size(), 1u) << page;
    EXPECT_EQ(messages[0], "この計算結果の形式では照査をやり直せないため、鉄筋を変更できません\r形式 0");
    EXPECT_EQ(data.beam, before) << page;
    EXPECT_EQ(data.beam.CaseResults.CaseBarSize1[1], 25) << page;
    EXPECT_TRUE(Called(pages, "RefreshBeamLimitPages()")) << page;
    EXPECT_FALSE(view.Cmb_Glist1[static_cast<std::size_t>(page)].Visible()) << page;
  }
}

// Leaving a bar list of results by load case on the bar the set holds is no
// edit: nothing to refuse, so no message; the page is shown again and the
// edited cell is current, as after any commit. Only another bar is refused.
TEST(ByCaseEdits, LeavingTheListOnTheHeldBarShowsNoMessage) {
  struct Editor {
    EditFamily family;
    EditorKind kind;
    int index;
    int row;
  };
  const Editor editors[] = {{EditFamily::BeamAllow, EditorKind::Cmb_Klist1, 0, 4},
                            {EditFamily::BeamLimit, EditorKind::Cmb_Glist1, 0, 5},
                            {EditFamily::BeamLimit, EditorKind::Cmb_Glist1, 1, 4},
                            {EditFamily::BeamLimit, EditorKind::Cmb_Glist1, 2, 3}};
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.index);
    ResultsData data = CaseResults({1, 1, 1, 1, 0, 0});
    if (e.family == EditFamily::BeamLimit) {
      data.slab.Header.DesignMethod = 1;
      data.beam.CaseResults.CraneFatigueUsed = {1, 1};
    }
    ResultWindowState state;
    FakeHost host;
    PagesDouble pages;
    pages.buildBeamLists = true;
    ResultsView view(data, state, host, pages);
    std::vector<std::string> messages;
    view.ShowMessage = [&messages](const std::string& text) { messages.push_back(text); };
    view.Load();
    ASSERT_TRUE(view.BeamByCase());
    pages.calls.clear();
    const BeamCheckData before = data.beam;
    const auto shownBefore = view.GridOf(e.family, e.index).Revision();
    Open(view, e.family, e.index, e.row, 2);
    ResultList& list = e.kind == EditorKind::Cmb_Klist1 ? view.Cmb_Klist1 : view.Cmb_Glist1[static_cast<std::size_t>(e.index)];
    ASSERT_TRUE(list.Visible());
    ASSERT_EQ(list.Text(), "  25");
    view.CommitEditor(e.kind, e.index);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(data.beam, before);
    EXPECT_FALSE(list.Visible());
    ResultGrid& grid = view.GridOf(e.family, e.index);
    EXPECT_EQ(grid.Row(), e.row);
    EXPECT_EQ(grid.Col(), 2);
    if (e.family == EditFamily::BeamLimit)
      EXPECT_TRUE(Called(pages, "RefreshBeamLimitPages()"));
    else
      EXPECT_GT(grid.Revision(), shownBefore);
    // Another bar is still refused.
    Open(view, e.family, e.index, e.row, 2);
    const auto& items = list.Items();
    list.Select(static_cast<int>(std::find(items.begin(), items.end(), "  32") - items.begin()));
    view.CommitEditor(e.kind, e.index);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "この計算結果の形式では照査をやり直せないため、鉄筋を変更できません\r形式 0");
    EXPECT_EQ(data.beam, before);
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui

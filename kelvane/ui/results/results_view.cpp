/*
 * Drives the results window without widgets: it fills the selectors, decides which tab set and
 * grids are visible, and turns clicks into calls that fill the result grids. Load() initialises
 * the lists and grids for the run's design method and then picks the first view. After that,
 * selector handlers record the chosen position in the shared view state, translate it to a record
 * where beams are concerned, and redraw the grids of that page. Limit-state grids are delegated to
 * limitState_, while the allowable-stress ones are drawn by this class.
 */
#include "kelvane/ui/results/results_view.h"

#include <algorithm>

#include "kelvane/common/str_tool.h"
#include "kelvane/ui/common/list_steps.h"

namespace dravik::kelvane::ui {

namespace {

const char* const kLimitPages[] = {"終局限界状態", "使用限界状態", "疲労限界状態"};
constexpr const char* kAllowablePage = "許容応力度法";

// Grids of limit-state page p: p, p + 3, p + 6; there is no grid 6.
std::vector<int> GridsOfPage(int page) {
  // Page 0 gives grids 0 and 3, page 1 gives 1, 4 and 7, page 2 gives 2, 5 and 8.
  std::vector<int> grids{page, page + 3};
  if (page + 6 != 6) grids.push_back(page + 6);
  return grids;
}

}  // namespace

// Indexed by load case, so the order must match the case numbers held in CaseOfListPos; the
// fatigue list takes entries 2 and 3.
const std::array<std::string, 6>& LoadCaseNames() {
  static const std::array<std::string, 6> names = {"常時",     "地震時", "クレーン時", "クレーン＋地震時",
                                                   "牽引時", "接岸時"};
  return names;
}

// The initialiser is positional and carries two design methods, the one from CalFlag and the
// caller's; swapping them would still compile.
BeamFileContext BeamFileContextOf(const ResultFileContext& files, std::int16_t designMethod,
                                  std::int16_t chlorideCheckOn) {
  return BeamFileContext{files.ProgramFolder,      files.CalFlag.DataName, files.CalFlag.Direction,
                         files.CalFlag.DesignMethod, files.CalFlag.BeamLine, designMethod,
                         chlorideCheckOn};
}

// Tab sets 0 and 1 are the limit-state slab and beam sets, 2 and 3 the allowable-stress ones. The
// Click handlers capture `this` and the arguments are kept by reference, so the view must stay at
// its address and the referenced objects must outlive it.
ResultsView::ResultsView(ResultsData& results, ResultWindowState& state, ResultsWindowHost& host,
                         LimitStateResults& limitState)
    : results_(results), state_(state), host_(host), limitState_(limitState) {
  for (int t = 0; t < 2; ++t) {
    Tab_gm[t].Captions.assign(std::begin(kLimitPages), std::end(kLimitPages));
    Tab_gm[t].PageEnabled.assign(3, true);
  }
  for (int t = 2; t < 4; ++t) {
    Tab_gm[t].Captions = {kAllowablePage};
    Tab_gm[t].PageEnabled = {true};
  }
  for (int p = 0; p < 3; ++p) {
    Cmb_Genk0[p].Click = [this, p] { OnSlabLimitMemberClick(p); };
    Cmb_Genk1[p].Click = [this, p] { OnBeamLimitMemberClick(p); };
  }
  Cmb_GnP.Click = [this] { OnSlabLimitSideClick(); };
  Cmb_Kyok0.Click = [this] { OnSlabAllowMemberClick(); };
  Cmb_KyP.Click = [this] { OnSlabAllowSideClick(); };
  Cmb_Kyok1.Click = [this] { OnBeamAllowMemberClick(); };
  for (ResultList* editor : {&Cmb_Klist, &Cmb_Klist1}) HideEditor(*editor);
  for (ResultList& editor : Cmb_Glist) HideEditor(editor);
  for (ResultList& editor : Cmb_Glist1) HideEditor(editor);
  Lbl_gm2Caption = Lbl_gm1_2Caption = kCrackCheckCaption;
  Bt_ChangeCaption = {kChlorideCheckCaption, kChlorideCheckCaption};
}

// Limits the count in the header to the records really held for the design method, and to zero
// from below: a header saying 5 with 3 records gives 3.
int ResultsView::SlabPositionCount() const {
  const int count = results_.slab.Header.SlabCheckPointCount;
  const int held = static_cast<int>(LimitStateDesign() ? results_.slab.SlabLimitPoints.size()
                                                       : results_.slab.SlabAllowablePoints.size());
  return std::max(0, std::min(count, held));
}

int ResultsView::BeamCheckPointCount() const {
  const BeamLineRecord& line = results_.beam.CurrentBeamLine;
  return std::max(0, std::min<int>(line.CheckPointCount, static_cast<int>(line.CheckPoints.size())));
}

// ---------------------------------------------------------------- the shell

void ResultsView::Load() {
  open_ = true;
  // The lists and grids have to exist before a view is chosen. The slab view is the default, which
  // SelectInitialView() replaces when no slab was designed.
  InitResultWindow();
  ToolbarButtonClick(1);
  PressedKey = kSlabKey;
  SelectInitialView();
}

void ResultsView::PlaceTabSets() {
  for (TabSetModel& set : Tab_gm) {
    set.Left = kTabSetLeft;
    set.Top = kTabSetTop;
    set.Width = kTabSetWidth;
    set.Height = kTabSetHeight;
    set.Visible = false;
    set.Tab = 0;
  }
}

void ResultsView::HideEditor(ResultList& list) {
  list.SetVisible(false);
  list.SetEnabled(false);
}

// Entry i stands for Designation[i], so a value that can't be formatted still adds an empty entry
// to keep the indexes aligned. The bar table must be initialised first.
void ResultsView::FillDiameterList(ResultList& list, bool emptyLast) {
  list.Clear();
  for (double designation : results_.bars.Designation) {
    auto text = FormatRight(designation, "#0", 4);
    list.AddItem(text ? *text : std::string());
  }
  if (emptyLast) list.AddItem("");
}

void ResultsView::InitResultWindow() {
  open_ = true;
  host_.SetDialogOpenFlag(0, true);
  InitBarTable(results_.bars);
  BeamButtonEnabled = results_.beam.CurrentBeamLine.LineFlag != 0;
  // Must be known before the beam lists are filled below, since it decides whether their entries
  // are load cases or check points.
  beamByCase_ = results_.beam.BeamFileFormat == 0;

  if (LimitStateDesign()) {
    for (ResultList& list : Cmb_Glist) FillDiameterList(list, true);
    for (int i = 0; i < 5; ++i) FillDiameterList(Cmb_Glist1[i], false);
    PlaceTabSets();
    // The flag in the slab header switches the fatigue page of both the slab and the beam tab set.
    const bool fatigue = results_.slab.Header.FatigueCheckOff == 0;
    Tab_gm[0].PageEnabled[2] = fatigue;
    Tab_gm[1].PageEnabled[2] = fatigue;
    for (int p = 0; p < 3; ++p) {
      HideEditor(Cmb_Glist[p]);
      Txt_Glist[p] = EditorBox{};
      for (int g : GridsOfPage(p)) limitState_.SetupSlabLimitGrid(*this, g);
      limitState_.FillSlabLimitMemberList(*this, p);
    }
    limitState_.FillSlabLimitSideList(*this);
    for (int p = 0; p < 3; ++p) {
      HideEditor(Cmb_Glist1[p]);
      HideEditor(Cmb_Glist1[p + 3]);
      for (int g : GridsOfPage(p)) limitState_.SetupBeamLimitGrid(*this, g);
      limitState_.FillBeamLimitMemberList(*this, p);
    }
    // Starting both flags at 1 and toggling brings them to 0, so the crack grids show first and
    // the captions, grids and header boxes are set by the same code as a later click.
    state_.ChlorideShown = {1, 1};
    ChlorideToggle(0);
    ChlorideToggle(1);
    return;
  }

  FillDiameterList(Cmb_Klist, true);
  FillDiameterList(Cmb_Klist1, false);
  PlaceTabSets();
  Txt_Klist = EditorBox{};
  HideEditor(Cmb_Klist);
  SetupSlabAllowGrid(0);
  SetupSlabAllowGrid(1);
  FillSlabAllowMemberList(0);
  FillSlabAllowSideList();
  HideEditor(Cmb_Klist1);
  SetupBeamAllowGrid(0);
  SetupBeamAllowGrid(1);
  FillBeamAllowMemberList(0);
}

// With beams alone the beam view comes up. If neither was designed, the second block runs last:
// both buttons are disabled and the slab tab set is in front.
void ResultsView::SelectInitialView() {
  const CombinationFlags& flags = results_.combinations;
  if (flags.SlabDesigned == 0) {
    SlabButtonEnabled = false;
    PressedKey = kBeamKey;
    ToolbarButtonClick(2);
  }
  if (flags.BeamsDesigned == 0) {
    BeamButtonEnabled = false;
    PressedKey = kSlabKey;
    ToolbarButtonClick(1);
  }
}

// The four tab sets are hidden before one is shown. Index 1 is slab and 2 is beam, so the beam
// button in allowable-stress design shows set 2 + 2 - 1 = 3. Another index leaves none visible and
// PressedKey as it was.
void ResultsView::ToolbarButtonClick(int index) {
  for (TabSetModel& set : Tab_gm) {
    set.Visible = false;
    set.Enabled = false;
  }
  const int offset = LimitStateDesign() ? 0 : 2;
  if (index == 1) PressedKey = kSlabKey;
  if (index == 2) PressedKey = kBeamKey;
  if (index == 1 || index == 2) {
    TabSetModel& set = Tab_gm[static_cast<std::size_t>(offset + index - 1)];
    set.Visible = true;
    set.Enabled = true;
  }
}

// Grids 1 (crack) and 7 (chloride) take turns, and the button caption names the check it would
// switch to. The slab side also swaps the header boxes over the grid, which have to follow its
// visibility; the beam side returns before that.
void ResultsView::ChlorideToggle(int index) {
  if (index != 0 && index != 1) return;
  std::int16_t& shown = state_.ChlorideShown[static_cast<std::size_t>(index)];
  shown = shown == 0 ? 1 : 0;
  const bool chloride = shown != 0;
  std::string& label = index == 0 ? Lbl_gm2Caption : Lbl_gm1_2Caption;
  label = chloride ? kChlorideCheckCaption : kCrackCheckCaption;
  Bt_ChangeCaption[static_cast<std::size_t>(index)] = chloride ? kCrackCheckCaption : kChlorideCheckCaption;
  auto& grids = index == 0 ? GridofGenk : GridofGnk_h;
  grids[1].SetVisible(!chloride);
  grids[1].SetEnabled(!chloride);
  grids[7].SetVisible(chloride);
  grids[7].SetEnabled(chloride);
  if (index != 0) return;
  auto show = [](HeaderBox& box, bool visible) {
    box.Visible = visible;
    box.Enabled = visible;
  };
  for (int b = 3; b <= 5; ++b) show(Txt_Lbl[b], !chloride);
  for (int b = 2; b <= 3; ++b) show(Txt_Dmy[b], !chloride);
  for (int b = 6; b <= 8; ++b) show(Txt_Lbl[b], chloride);
  for (int b = 4; b <= 5; ++b) show(Txt_Dmy[b], chloride);
}

void ResultsView::Close() {
  // A repeated close does nothing, so the host's flag is cleared once per opening.
  if (!open_) return;
  open_ = false;
  host_.SetDialogOpenFlag(0, false);
}

// ---------------------------------------------------------------- navigation

void ResultsView::NavigationClick(NavigationButtons buttons, int index) {
  if (index < 0) return;
  // Buttons come in groups of four per page: index 6 is page 6 / 4 = 1 with step 6 % 4 = 2. The
  // allowable-stress sets have one page, so indexes from 4 on are ignored there.
  const int page = index / 4;
  std::int16_t* member = nullptr;
  ResultList* list = nullptr;
  switch (buttons) {
    case NavigationButtons::Bt_gm:
      if (page > 2) return;
      member = &state_.SlabPageMember[static_cast<std::size_t>(page)];
      list = &Cmb_Genk0[static_cast<std::size_t>(page)];
      break;
    case NavigationButtons::Bt_gm1:
      if (page > 2) return;
      member = &state_.BeamPageMember[static_cast<std::size_t>(page)];
      list = &Cmb_Genk1[static_cast<std::size_t>(page)];
      break;
    case NavigationButtons::Bt_gmk:
      if (page > 0) return;
      member = &state_.SlabPageMember[0];
      list = &Cmb_Kyok0;
      break;
    case NavigationButtons::Bt_gmk1:
      if (page > 0) return;
      member = &state_.BeamPageMember[0];
      list = &Cmb_Kyok1;
      break;
  }
  // An empty list has no member to step to.
  const int n = list->ListCount();
  if (n == 0) return;
  // View state outlasts the window, so the stored position may lie beyond a now shorter list;
  // clamping keeps the selection within 0 to n - 1.
  const int m = std::clamp(SteppedPosition(index % 4, *member, n), 0, n - 1);
  *member = static_cast<std::int16_t>(m);
  list->Select(m);
}

void ResultsView::SideButtonClick(SideButtons buttons, int index) {
  if (index != 0 && index != 1) return;
  state_.ResultSide = static_cast<std::int16_t>(index);
  (buttons == SideButtons::Bt_Pmg ? Cmb_GnP : Cmb_KyP).Select(index);
}

void ResultsView::OnSlabLimitMemberClick(int page) {
  const int p = ChosenPosition(Cmb_Genk0[static_cast<std::size_t>(page)]);
  if (p < 0) return;
  // Reached only with a real choice, so an empty selector leaves the remembered position
  // untouched.
  state_.SlabPageMember[static_cast<std::size_t>(page)] = static_cast<std::int16_t>(p);
  for (int g : GridsOfPage(page)) limitState_.ShowSlabLimitResults(*this, g, p, state_.ResultSide);
}

void ResultsView::OnSlabLimitSideClick() {
  const int p = ChosenPosition(Cmb_GnP);
  if (p < 0) return;
  state_.ResultSide = static_cast<std::int16_t>(p);
  // Only the ultimate bending grid shows a side; without a panel there is
  // nothing to show.
  if (Cmb_Genk0[0].ListCount() == 0) return;
  limitState_.ShowSlabLimitResults(*this, 0, state_.SlabPageMember[0], state_.ResultSide);
}

// Turns a list position into what the beam grids need: a check point, a load case, or a fatigue
// case on limit-state page 2. With cases 0 and 3 checked the map is {0, 3} and position 1 gives 3.
// A position outside the map gives -1, on which callers draw nothing.
int ResultsView::BeamMemberOf(int page, int position) const {
  const auto lookup = [position](const std::vector<std::int16_t>& map) {
    return position >= 0 && position < static_cast<int>(map.size()) ? map[static_cast<std::size_t>(position)]
                                                                     : -1;
  };
  if (!beamByCase_) return lookup(results_.beam.CurrentBeamLine.CheckPointOfListPos);
  if (page == 2 && LimitStateDesign()) return lookup(state_.FatigueCaseOfListPos);
  return lookup(state_.CaseOfListPos);
}

void ResultsView::OnBeamLimitMemberClick(int page) {
  const int p = ChosenPosition(Cmb_Genk1[static_cast<std::size_t>(page)]);
  if (p < 0) return;
  state_.BeamPageMember[static_cast<std::size_t>(page)] = static_cast<std::int16_t>(p);
  // The slot that held the number of entries while the list was built now takes the chosen
  // position. After a click it can't serve as a count: choosing the third of four entries turns 4
  // into 2.
  if (beamByCase_)
    state_.CaseListCount[static_cast<std::size_t>(page)] = static_cast<std::int16_t>(p);
  else
    results_.beam.CurrentBeamLine.CheckPointListCount[static_cast<std::size_t>(page)] =
        static_cast<std::int16_t>(p);
  const int member = BeamMemberOf(page, p);
  if (member < 0) return;
  for (int g : GridsOfPage(page)) limitState_.ShowBeamLimitResults(*this, g, member);
}

void ResultsView::OnSlabAllowMemberClick() {
  const int p = ChosenPosition(Cmb_Kyok0);
  if (p < 0) return;
  state_.SlabPageMember[0] = static_cast<std::int16_t>(p);
  ShowSlabAllowResults(0, p, state_.ResultSide);
  ShowSlabAllowResults(1, p, state_.ResultSide);
}

void ResultsView::OnSlabAllowSideClick() {
  const int p = ChosenPosition(Cmb_KyP);
  if (p < 0) return;
  state_.ResultSide = static_cast<std::int16_t>(p);
  // The side is already stored at this point, so it applies once a slab position is shown.
  if (Cmb_Kyok0.ListCount() == 0) return;  // no slab position: the grids stay empty
  ShowSlabAllowResults(0, state_.SlabPageMember[0], state_.ResultSide);
  ShowSlabAllowResults(1, state_.SlabPageMember[0], state_.ResultSide);
}

void ResultsView::OnBeamAllowMemberClick() {
  const int p = ChosenPosition(Cmb_Kyok1);
  if (p < 0) return;
  state_.BeamPageMember[0] = static_cast<std::int16_t>(p);
  if (beamByCase_)
    state_.CaseListCount[0] = static_cast<std::int16_t>(p);
  else
    results_.beam.CurrentBeamLine.CheckPointListCount[0] = static_cast<std::int16_t>(p);
  const int member = BeamMemberOf(0, p);
  if (member < 0) return;
  ShowBeamAllowResults(0, member);
  ShowBeamAllowResults(1, member);
}

// Builds the visible entries and the position map together, in the same order, because
// BeamMemberOf() later looks the position up in that map. Which map is filled depends on
// beamByCase_ and, by load case, on `fatiguePage`.
void ResultsView::FillBeamMemberEntries(ResultList& list, int page, bool fatiguePage) {
  list.Clear();
  const auto slot = static_cast<std::size_t>(page);
  state_.CaseListCount[slot] = 0;
  if (!beamByCase_) {
    BeamLineRecord& line = results_.beam.CurrentBeamLine;
    line.CheckPointListCount[slot] = 0;
    std::vector<std::int16_t> map;
    // Only points that have a record are listed.
    const int held = BeamCheckPointCount();
    // Supports take the held records first and spans get what remains: 5 records with 3 supports
    // and 4 spans list 3 and 2. Span k maps to supports + k - 1, so the first span here is record
    // 3.
    const int supports = std::clamp<int>(line.SupportPointCount, 0, held);
    const int spans = std::clamp<int>(line.SpanPointCount, 0, held - supports);
    for (int k = 1; k <= supports; ++k) {
      list.AddItem("支点部 " + std::to_string(k));
      map.push_back(static_cast<std::int16_t>(k - 1));
    }
    for (int k = 1; k <= spans; ++k) {
      list.AddItem("支間部 " + std::to_string(k));
      map.push_back(static_cast<std::int16_t>(supports + k - 1));
    }
    line.CheckPointListCount[slot] = static_cast<std::int16_t>(map.size());
    // The map is shared by the pages, so an empty list leaves the existing one in place.
    if (!map.empty()) line.CheckPointOfListPos = map;
    return;
  }
  const BeamCaseResults& cases = results_.beam.CaseResults;
  if (fatiguePage) {
    std::vector<std::int16_t> map;
    if (cases.CraneFatigueUsed[0] != 0) {
      list.AddItem(LoadCaseNames()[2]);
      map.push_back(0);
    }
    if (cases.CraneFatigueUsed[1] != 0) {
      list.AddItem(LoadCaseNames()[3]);
      map.push_back(1);
    }
    // Unlike the other maps this one is replaced even when empty. With just the second flag set it
    // becomes {1}, so position 0 shows fatigue case 1. The count of this page stays 0.
    state_.FatigueCaseOfListPos = map;
    return;
  }
  std::vector<std::int16_t> map;
  for (int c = 0; c < 6; ++c) {
    // Unchecked cases are skipped, so list positions and case numbers can differ and the map is
    // needed to get back to the case.
    if (cases.CaseChecked[static_cast<std::size_t>(c)] < 1) continue;
    list.AddItem(LoadCaseNames()[static_cast<std::size_t>(c)]);
    map.push_back(static_cast<std::int16_t>(c));
  }
  state_.CaseListCount[slot] = static_cast<std::int16_t>(map.size());
  if (!map.empty()) state_.CaseOfListPos = map;
}

}  // namespace dravik::kelvane::ui

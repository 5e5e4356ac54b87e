/*
 * Ties the controls of the pier design conditions page to the program state and reacts when the
 * user works them. The constructor builds the controls, wires their events and registers the
 * binding steps that compare, store and show the values in state_.data. Event handlers then enable
 * dependent controls, refresh the entered block size and call the optional hooks, through which
 * figures, dialogs and pile row updates are reached. Loading relies on the order of the steps in
 * Bind: outline and pile counts first, then the pile layout, the study lists and the positions
 * chosen in them. The closing accessors read the controls directly, so they report edits not yet
 * stored.
 */
#include "kelvane/ui/pages/conditions/conditions_page.h"

#include <QLabel>
#include <algorithm>

#include "kelvane/data/default_load_combinations.h"
#include "kelvane/data/input_fields.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/status_help.h"

namespace dravik::kelvane::ui {

namespace {

// The first entry equal to the shown text, or nothing.
std::optional<int> MatchedEntry(const ComboBox& combo) {
  // ChoicePosition signals a missing match with a position at or past the end. With three entries,
  // 0 to 2 are returned as they are and 3 becomes nothing.
  int position = ChoicePosition(combo);
  if (position >= combo.count()) return std::nullopt;
  return position;
}

}  // namespace

// Bind must stay behind Build: it takes the addresses of controls and option groups and keeps them
// in its steps, so these have to exist by then.
ConditionsPage::ConditionsPage(ProgramState& state, Host host) : state_(state), host_(std::move(host)) {
  // The loop variable refers to the stored pointer, so a new widget lands in host_.frames itself.
  // A plain copy would leave the empty entries null.
  for (QWidget*& frame : host_.frames)
    if (!frame) frame = new QWidget;  // a page without a window (tests) owns loose frames
  Build();
  Connect();
  ConnectFigures();
  ConnectPileRows();
  Bind();
}

ConditionsPage::~ConditionsPage() = default;

// A slot without a button counts as not selected. DesignChoiceClick leans on this when it asks for
// every index from 0 to 20.
bool ConditionsPage::Selected(const ControlArray<OptionButton>& array, int index) const {
  OptionButton* button = array[index];
  return button && button->Value();
}

// Without a container the call does nothing, so handlers can use it in a page that has no window.
void ConditionsPage::SetTabEnabled(int tab, bool enabled) {
  if (host_.container) host_.container->SetTabEnabled(tab, enabled);
}

// The index alone does not identify a control; the group tells which kind it belongs to. Callers
// here pass group 0 for Txt_gm01, 1 for Txt_gm03, 6 for Bt_gm1 and 7 for frames. The pointer flag
// is 0 when focus asks for help and 1 when the mouse does. If no sentence is found, the status
// text stays as it was.
void ConditionsPage::ShowHelp(int index, int group, int pointerFlag) {
  HelpSentence sentence = ShowHelpPage1(index, group, pointerFlag);
  if (sentence && host_.status) host_.status->SetText(*sentence);
}

void ConditionsPage::Message(const std::string& text) {
  if (host_.ui) host_.ui->ShowMessage(text, "", MessageIcon::None);
}

// ---- Wiring -------------------------------------------------------------------

void ConditionsPage::Connect() {
  Op_gm0.On(&OptionButton::Click, [this](int index) { DesignChoiceClick(index); });
  Op_gm03.On(&OptionButton::Click, [this](int) { FactorOptionClick(); });
  Op_gm1.On(&OptionButton::Click, [this](int) { SeismicOptionClick(); });
  // Hooks are tested when the event fires, not when it is wired. They can therefore be assigned
  // after the constructor has run, and an unassigned one is simply passed over.
  Op_gm02.On(&OptionButton::Click, [this](int index) {
    if (hooks.SlabPatternClick) hooks.SlabPatternClick(index);
  });
  // The widget is sender and context at once, so Qt drops the connection when the widget is
  // destroyed. The lambda holds this, which means the page must live as long as its controls can
  // still send events.
  QObject::connect(Chk_gm10, &CheckBox::Click, Chk_gm10, [this] { LoadingWidthClick(); });
  Txt_gm01.On(&TextBox::Change, [this](int index) { Txt01Change(index); });
  Txt_gm01.On(&TextBox::GotFocus, [this](int index) { Txt01GotFocus(index); });
  Txt_gm01.On(&TextBox::LostFocus, [this](int index) { Txt01LostFocus(index); });
  Txt_gm01.On(&TextBox::DblClick, [this](int index) { Txt_gm01[index]->SelectAllText(); });
  Txt_gm03.On(&TextBox::GotFocus, [this](int index) { Txt03GotFocus(index); });
  Txt_gm03.On(&TextBox::LostFocus, [this](int index) { Txt03LostFocus(index); });
  Txt_gm03.On(&TextBox::DblClick, [this](int index) { Txt_gm03[index]->SelectAllText(); });
  Txt_gm02.On(&TextBox::LostFocus, [this](int index) {
    // A count the box refused as it was left changes nothing: the box shows
    // the count in force again, and the rows stay as they are.
    if (Txt_gm02[index]->RefusedOnLeaving()) return;
    // The index gives the direction whose count was left: 0 for the box bound to PileRowsPar, 1
    // for the one bound to PileRowsPerp.
    if (hooks.PileCountLostFocus) hooks.PileCountLostFocus(index);
  });
  Cmb_gm010.On(&ComboBox::GotFocus, [this](int) { StudyListGotFocus(); });
  QObject::connect(Cmb_gm1, &ComboBox::Click, Cmb_gm1, [this] { CorrosionSelectorClick(); });
  Bt_gm11.On(&CommandButton::Click, [this](int index) { CorrosionNavigate(index); });
  QObject::connect(Bt_gm1, &CommandButton::Click, Bt_gm1, [this] { CorrosionCopyToAll(); });
  QObject::connect(Bt_gm1, &CommandButton::MouseMove, Bt_gm1, [this] { ShowHelp(0, 6, 1); });
  Frm_gm1.On(&Frame::MouseMove, [this](int index) { FrameMouseMove(index); });
  QObject::connect(Bt_Combi, &CommandButton::Click, Bt_Combi, [this] {
    if (hooks.OpenCombinationDialog) hooks.OpenCombinationDialog();
  });
  QObject::connect(Bt_KSel, &CommandButton::Click, Bt_KSel, [this] {
    if (hooks.OpenPileCountDialog) hooks.OpenPileCountDialog();
  });
}

// ---- Start-up and replaced input ---------------------------------------------

namespace {

// A box hidden for good takes its caption and unit with it: the labels on
// its line in its frame.
void HideRowOf(QWidget* box) {
  HideAndDisable(box);
  const QRect line = box->geometry();
  // Only direct children of the same parent are searched, because their geometry is in the same
  // coordinates as the box. Labels in nested frames would not compare correctly.
  for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect at = label->geometry();
    // Only the vertical overlap counts, so a label anywhere along the line is hidden, however far
    // left or right. A box at y 100 with height 20 ends at 119: a label from 103 to 115 goes, one
    // that starts at 119 stays.
    if (at.top() < line.bottom() && at.bottom() > line.top()) label->hide();
  }
}

}  // namespace

// Hiding does not unbind. Txt_gm01[9] still shows and stores SeaLevel, so a value read from a file
// survives although nobody can see it. Frame 42 can return through ShowCraneInfluenceFrame. The
// last four boxes are the ones Bind gives a number format but no datum.
void ConditionsPage::HideStartUpControls() {
  HideAndDisable(Frm_gm1[42]);
  HideRowOf(Txt_gm01[9]);
  HideAndDisable(Frm_gm1[2]);
  HideAndDisable(Frm_gm1[35]);
  for (int index : {49, 50, 55, 56}) HideAndDisable(Txt_gm03[index]);
}

// Some of these controls stay in use while hidden. Pic_bm1[0] returns when the mouse moves over
// frame 37 or 20, Op_gm02[2] remains one of the bound slab pattern options, and Chk_gm01 keeps its
// binding to AlwaysUseContainerCount.
void ConditionsPage::HideSubTabStartUpControls() {
  HideAndDisable(Pic_bm1[0]);
  for (int i = 0; i < 2; ++i) HideAndDisable(Txt_gm021[i]);
  Lbl_gm01->hide();
  HideAndDisable(Op_gm02[2]);
  HideAndDisable(Frm_gm1[24]);
  HideAndDisable(Bt_KSel);
  HideAndDisable(Chk_gm01);
}

void ConditionsPage::FillJointConditionList() {
  // The position in this list is what JointCondition stores, so the order is part of the saved
  // data. "水平ローラー" is stored as 2; inserting an entry before it would give existing projects
  // another joint condition.
  const QStringList joints = {"固定", "ピン", "水平ローラー", "剛結", "鉛直ローラー"};
  for (int i = 0; i < 2; ++i) FillCombo(Cmb_gm001[i], joints);
}

// Goes further than ResetPageSelections: the pile grids and the page layout are reset too, not
// just the selections.
void ConditionsPage::ResetForNewProject() {
  CutPileGrids();
  ResetPileLayoutPage(layout_);
  CorrosionPileRow = 0;
}

void ConditionsPage::ResetPageSelections() {
  CorrosionPileRow = 0;
  // With both counts at zero, DesignChoiceClick no longer asks for the pile rows to be laid out
  // again, until new counts have been set.
  layout_.PlanRowCounts = {0, 0};
}

// ---- Binding ------------------------------------------------------------------

void ConditionsPage::Bind() {
  BoundSection& s = section_;
  s.SetMessages(host_.ui);
  // These getters look the data up at each call instead of keeping a reference to one field.
  // Bindings therefore follow state_.data when a file load assigns new contents to it.
  auto c = [this]() -> DesignConditions& { return state_.data.conditions; };
  auto p = [this]() -> PierDimensions& { return state_.data.pier; };
  auto sup = [this]() -> SuperstructureData& { return state_.data.superstructure; };
  // Each box takes the range its field declares.
  auto num = [&s](TextBox* box, std::function<double&()> field, const char* pattern, const InputField& declared) {
    s.Number(box, std::move(field), declared.Shown(pattern));
  };
  // Only ref is used to find the group, so both buttons of a pair must belong to the same one. The
  // same holds for opt3.
  auto opt = [this, &s](int ref, int other, std::function<std::int16_t&()> field) {
    s.TwoOption(&GroupOf(Op_gm0, ref), ref, other, std::move(field));
  };
  auto opt3 = [this, &s](int ref, int other, std::function<std::int16_t&()> field) {
    s.TwoOption(&GroupOf(Op_gm03, ref), ref, other, std::move(field));
  };
  // A choice list whose shown text is no entry (nothing picked, or a stored
  // position outside the list) keeps the stored value and differs from it in
  // nothing.
  auto choice = [&s](ComboBox* combo, std::function<std::int16_t&()> field) {
    // A step takes three functions: does the control differ from the datum, store it, show it. The
    // comparison is by text, not position. With joint position 1 stored and "剛結" picked, the texts
    // of entries 1 and 3 differ, and storing writes 3.
    s.AddStep({[combo, field](PageBinding&) {
                 if (!MatchedEntry(*combo)) return false;
                 return combo->List(field()) != combo->Text();
               },
               [combo, field](PageBinding&) {
                 if (std::optional<int> position = MatchedEntry(*combo)) field() = static_cast<std::int16_t>(*position);
               },
               [combo, field](PageBinding&) { Selector(combo, QString::fromStdString(combo->List(field()))); }});
  };
  // Steps without compare and store functions never mark the page as changed. They only run work
  // that has to happen at a certain point while values are being shown.
  auto showOnly = [&s](std::function<void()> show) { s.AddStep({nullptr, nullptr, [show](PageBinding&) { show(); }}); };

  // 1. Job title, design boxes, the options of 条件その１, the situations.
  s.Text(Txt_gm00, [c]() -> std::string& { return c().JobTitle; });
  s.Check(Chk_gm0[0], [c]() -> std::int16_t& { return c().SlabDesign; });
  s.Check(Chk_gm0[1], [c]() -> std::int16_t& { return c().BeamDesign; });
  opt(0, 1, [c]() -> std::int16_t& { return c().BeamCalcMethod; });
  opt(3, 2, [c]() -> std::int16_t& { return c().CheckDirection; });
  {
    // 丸め方法: with neither option selected the datum keeps its value.
    OptionGroup* group = &GroupOf(Op_gm0, 4);
    auto code = [group, c]() -> std::int16_t {
      if (group->Selected() == 4) return 1;
      if (group->Selected() == 5) return 0;
      return c().RoundingMethod;
    };
    // Option 4 stands for 1 and option 5 for 0. Any other nonzero stored value also shows as
    // option 4, so it compares as different and is stored as 1.
    s.AddStep({[code, c](PageBinding&) { return c().RoundingMethod != code(); },
               [code, c](PageBinding&) { c().RoundingMethod = code(); },
               [group, c](PageBinding&) { group->Select(c().RoundingMethod != 0 ? 4 : 5); }});
  }
  opt(6, 7, [c]() -> std::int16_t& { return c().LimitStateDesign; });
  // The pairs link a stored value to a button index. They are spelled out because the buttons are
  // not consecutive: value 2 belongs to button 18.
  s.OptionList(&GroupOf(Op_gm0, 8), {{0, 8}, {1, 9}, {2, 18}}, 18,
               [c]() -> std::int16_t& { return c().InfluenceLinePattern; });
  opt(10, 11, [c]() -> std::int16_t& { return c().ImportLoads; });
  opt(13, 12, [c]() -> std::int16_t& { return c().InfluenceSettlement; });
  opt(14, 15, [c]() -> std::int16_t& { return c().BeamForceMethod; });
  opt(16, 17, [c]() -> std::int16_t& { return c().MovingLoadPattern; });
  opt(20, 19, [c]() -> std::int16_t& { return c().CraneInfluenceOption; });
  for (int box : {0, 4, 1, 5, 2, 3}) {
    // The box number is not the storage index; the table translates one to the other. The element
    // is captured by value, so each binding keeps its own after the loop has moved on.
    const auto element = static_cast<std::size_t>(kSituationElementOfBox[static_cast<std::size_t>(box)]);
    s.Check(Chk_gm00[box], [c, element]() -> std::int16_t& { return c().SituationChecked[element]; });
  }

  // 2. Outline, connecting slab, ground.
  num(Txt_gm01[0], [p]() -> double& { return p().PlanLength; }, "#0.000", fields::PlanLength);
  num(Txt_gm01[1], [p]() -> double& { return p().PlanWidth; }, "#0.000", fields::PlanWidth);
  num(Txt_gm01[2], [p]() -> double& { return p().TopElevation; }, "#0.000", fields::TopElevation);
  num(Txt_gm01[3], [p]() -> double& { return p().BottomElevation; }, "#0.000", fields::BottomElevation);
  num(Txt_gm01[4], [p]() -> double& { return p().ConnectingSlabWidth; }, "#0.000", fields::ConnectingSlabWidth);
  s.TwoOption(&GroupOf(Op_gm01, 0), 0, 1, [p]() -> std::int16_t& { return p().ConnectingSlabMethod; });
  num(Txt_gm01[5], [p]() -> double& { return p().DesignDepthFront; }, "#0.000", fields::DesignDepthFront);
  num(Txt_gm01[6], [p]() -> double& { return p().DesignDepthBack; }, "#0.000", fields::DesignDepthBack);
  num(Txt_gm01[7], [p]() -> double& { return p().SlopePosition[0]; }, "#0.000", fields::SlopeStart);
  num(Txt_gm01[8], [p]() -> double& { return p().SlopePosition[1]; }, "#0.000", fields::SlopeEnd);
  num(Txt_gm01[9], [p]() -> double& { return p().SeaLevel; }, "#0.000", fields::SeaLevel);
  choice(Cmb_gm001[0], [p]() -> std::int16_t& { return p().JointCondition[0]; });
  choice(Cmb_gm001[1], [p]() -> std::int16_t& { return p().JointCondition[1]; });

  // 3 to 6. Pile rows, the loaded layout, the study positions.
  // A pier has 1 to 20 pile rows each way, a whole number.
  s.Integer(Txt_gm02[0], [p]() -> std::int16_t& { return p().PileRowsPar; }, PileCountField(0));
  s.Integer(Txt_gm02[1], [p]() -> std::int16_t& { return p().PileRowsPerp; }, PileCountField(1));
  // Has to follow the two count boxes, because ShowPileLayout reads their text and not the stored
  // counts. The study lists come next, and the position steps after them select from the lists
  // just filled.
  showOnly([this] { ShowPileLayout(); });
  showOnly([this] {
    if (state_.data.pier.PileRowsPar > 0 && state_.data.pier.PileRowsPerp > 0) FillStudyLists();
  });
  for (int i = 0; i < 2; ++i) {
    ComboBox* combo = Cmb_gm010[i];
    auto position = [p, i]() -> std::int16_t& {
      return i == 0 ? p().SelectedCheckPositionPar : p().SelectedCheckPositionPerp;
    };
    auto text = [p, i]() -> std::string& {
      return i == 0 ? p().SelectedCheckPositionTextPar : p().SelectedCheckPositionTextPerp;
    };
    s.AddStep({[combo, position](PageBinding&) {
                 if (!MatchedEntry(*combo)) return false;
                 return combo->List(position()) != combo->Text();
               },
               [combo, position, text](PageBinding&) {
                 if (std::optional<int> matched = MatchedEntry(*combo)) {
                   position() = static_cast<std::int16_t>(*matched);
                   text() = combo->Text();
                 }
               },
               [this, combo, position, text, p, i](PageBinding&) {
                 // The text is refreshed only when the stored position could really be selected.
                 // With position 3 and a list of two entries, entry 0 is shown, the index differs
                 // from 3, and the stored text is left untouched.
                 ShowCheckPosition(combo, i == 0 ? p().PileRowsPar : p().PileRowsPerp, position());
                 // The text only names the entry the position selects; it
                 // follows the rebuilt list as the next commit would store it.
                 if (MatchedEntry(*combo) && combo->ListIndex() == position()) text() = combo->Text();
               }});
  }

  // 7 to 9. Loading width, slab pattern, slab thickness.
  s.Check(Chk_gm10, [p]() -> std::int16_t& { return p().UseInputWidth; });
  num(Txt_gm01[12], [p]() -> double& { return p().LoadingWidth; }, "#0.000", fields::LoadingWidth);
  // Calls the click handler directly, so the width box and its label match the loaded tick even if
  // showing the tick raises no click.
  showOnly([this] { LoadingWidthClick(); });
  s.OptionList(&GroupOf(Op_gm02, 0), {{0, 0}, {1, 1}, {2, 2}}, 2,
               [p]() -> std::int16_t& { return p().SlabCheckPattern; });
  // The pattern is taken from the data just shown, so the hook gets the loaded choice without the
  // user having clicked an option.
  showOnly([this] {
    if (hooks.SlabPatternClick) hooks.SlabPatternClick(state_.data.pier.SlabCheckPattern);
  });
  num(Txt_gm01[21], [p]() -> double& { return p().SlabThickness[0]; }, "#0.000", fields::SlabThicknessInner);
  num(Txt_gm01[22], [p]() -> double& { return p().SlabThickness[1]; }, "#0.000", fields::SlabThicknessEdge);

  // 10. Corrosion values and the factor tables.
  num(Txt_gm03[0], [p]() -> double& { return p().ProtectionRate; }, "#0.00", fields::ProtectionRate);
  num(Txt_gm03[1], [p]() -> double& { return p().ProtectionYears; }, "#0", fields::ProtectionYears);
  num(Txt_gm03[2], [p]() -> double& { return p().ServiceLife; }, "#0", fields::ServiceLife);
  // The corrosion grid: stored before its comparison, which is against the
  // copy of the last file write, read or import.
  s.AddStep({[this](PageBinding& binding) {
               // The comparison has a side effect: the grid is written to the data first, so that
               // recent edits take part in it. The mark tells the store function of this step that
               // the work is already done.
               StoreCorrosionGrid();
               binding.MarkGridStored();
               const InputData& data = state_.data;
               const InputSnapshot& snap = state_.snapshot;
               // When the snapshot has another number of perpendicular rows, no pile is compared
               // and this step reports no difference.
               if (snap.SnapshotGridSize[1] != static_cast<double>(data.pier.PileRowsPerp)) return false;
               // Piles and segments are counted from 1, so element 0 is never compared, and only
               // the first row of the grid is read. If the current grid is too short, the loop
               // ends; if only the snapshot is too short, that counts as a change.
               for (int j = 1; j <= data.pier.PileRowsPerp; ++j) {
                 const auto k = static_cast<std::size_t>(j);
                 if (data.PileGrid.empty() || k >= data.PileGrid[0].Piles.size()) break;
                 if (snap.SnapshotGrid.empty() || k >= snap.SnapshotGrid[0].size()) return true;
                 const PileCorrosionGroup& now = data.PileGrid[0].Piles[k].corrosion;
                 const PileCorrosionGroup& then = snap.SnapshotGrid[0][k].corrosion;
                 if (now.CorrosionSegmentCount != then.CorrosionSegmentCount) return true;
                 // Equal counts were checked just before, so one count serves both sides. It is
                 // capped to stay within the segment arrays: a count of 3 compares segments 1 to
                 // 3, a count of 12 stops at 8.
                 for (int n = 1; n <= std::min<int>(now.CorrosionSegmentCount, 8); ++n) {
                   const auto z = static_cast<std::size_t>(n);
                   if (now.CorrosionMissing[z] != then.CorrosionMissing[z] ||
                       now.CorrosionProtection[z] != then.CorrosionProtection[z] ||
                       now.CorrosionUpperLimit[z] != then.CorrosionUpperLimit[z] ||
                       now.CorrosionRate[z] != then.CorrosionRate[z] ||
                       now.CorrosionUpperLimitMethod[z] != then.CorrosionUpperLimitMethod[z])
                     return true;
                 }
               }
               return false;
             },
             [this](PageBinding& binding) {
               // Skips a second write when the comparison has already stored the grid. If storing
               // runs without that comparison, the grid is written here.
               if (binding.GridStoredByCheck()) return;
               StoreCorrosionGrid();
             },
             nullptr});
  for (int i = 0; i < 6; ++i)
    num(Txt_gm03[3 + i], [c, i]() -> double& { return c().StructureFactors[static_cast<std::size_t>(i)]; }, "0.00", fields::StructureFactor);
  // The two materials fill boxes 9 to 14 in blocks of three. Material 1 with column 2 gives 9 + 3
  // + 2 = 14.
  for (int m = 0; m < 2; ++m)
    for (int st = 0; st < 3; ++st)
      num(Txt_gm03[9 + 3 * m + st],
          [c, m, st]() -> double& { return c().MaterialFactors[static_cast<std::size_t>(m)][static_cast<std::size_t>(st)]; },
          "0.00", fields::MaterialFactor);
  // The ten rows do not lie in one run of boxes. Rows 0 to 7 use 15 to 46, for example row 7,
  // column 3: 15 + 28 + 3 = 46. Rows 8 and 9 continue at 71 to 78, since the boxes between belong
  // to other values.
  for (int r = 0; r < 10; ++r)
    for (int col = 0; col < 4; ++col)
      num(Txt_gm03[r < 8 ? 15 + 4 * r + col : 71 + 4 * (r - 8) + col],
          [c, r, col]() -> double& { return c().LoadFactors[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]; },
          "0.00", fields::LoadFactor);
  // A table is used instead of a formula because the numbering jumps over the hidden columns 49,
  // 50, 55 and 56.
  const int memberBoxes[2][4] = {{47, 48, 51, 52}, {53, 54, 57, 58}};
  for (int k = 0; k < 2; ++k)
    for (int st = 0; st < 4; ++st)
      num(Txt_gm03[memberBoxes[k][st]],
          [c, k, st]() -> double& { return c().MemberFactors[static_cast<std::size_t>(k)][static_cast<std::size_t>(st)]; },
          "0.00", fields::MemberFactor);
  num(Txt_gm03[59], [c]() -> double& { return c().ChlorideSafetyFactor; }, "0.00", fields::ChlorideSafetyFactor);
  // The hidden member-factor columns 牽引時 and 索引時 hold no datum; they
  // take only what a factor box takes.
  for (int index : {49, 50, 55, 56}) Txt_gm03[index]->DeclareNumber(fields::MemberFactor.Shown("#0.00"), host_.ui);
  num(Txt_gm03[60], [c]() -> double& { return c().ClayQuDivisor; }, "#0.0", fields::ClayQuDivisor);

  // 11. The load-combination tables follow the design method now selected.
  showOnly([this] {
    if (state_.data.pier.PileRowsPar > 0 && state_.data.pier.PileRowsPerp > 0) InitEmptyLoadCombinations(state_.data);
  });

  // 12. Materials, seismic coefficient, serviceability, chloride, fatigue.
  num(Txt_gm01[10], [c]() -> double& { return c().ConcreteStrength; }, "#0.0", fields::ConcreteStrength);
  num(Txt_gm01[11], [c]() -> double& { return c().ConcreteModulus; }, "##0.000", fields::ConcreteModulus);
  num(Txt_gm01[17], [c]() -> double& { return c().RebarModulus; }, "##0.000", fields::RebarModulus);
  num(Txt_gm01[18], [c]() -> double& { return c().RebarYieldStrength; }, "##0.0", fields::RebarYieldStrength);
  num(Txt_gm01[19], [c]() -> double& { return c().RebarTensileStrength; }, "##0.0", fields::RebarTensileStrength);
  num(Txt_gm01[20], [c]() -> double& { return c().RebarAllowable; }, "##0.0", fields::RebarAllowable);
  s.TwoOption(&GroupOf(Op_gm1, 0), 0, 1, [c]() -> std::int16_t& { return c().SeismicCoefficientMethod; });
  // The order must match SeismicCoefficients and boxes 13 to 16, as one index runs through all
  // three. Index 2, for instance, joins box 15, coefficient 2 and SoilTypeFactor.
  const InputField* kSeismicFields[] = {&fields::DesignSeismicCoefficient, &fields::RegionalSeismicCoefficient,
                                       &fields::SoilTypeFactor, &fields::ImportanceFactor};
  for (int i = 0; i < 4; ++i)
    num(Txt_gm01[13 + i], [c, i]() -> double& { return c().SeismicCoefficients[static_cast<std::size_t>(i)]; },
        "#0.000", *kSeismicFields[i]);
  opt3(0, 1, [c]() -> std::int16_t& { return c().CoverOption; });
  num(Txt_gm03[61], [c]() -> double& { return c().CrackWidthFactors[0]; }, "0.0000", fields::CrackWidthFactorUpper);
  num(Txt_gm03[62], [c]() -> double& { return c().CrackWidthFactors[1]; }, "0.0000", fields::CrackWidthFactorLower);
  num(Txt_gm03[63], [c]() -> double& { return c().ShrinkageCreepFactors[0]; }, "0.0000000", fields::ShrinkageSlab);
  num(Txt_gm03[64], [c]() -> double& { return c().ShrinkageCreepFactors[1]; }, "0.0000000", fields::ShrinkageBeam);
  opt3(2, 3, [c]() -> std::int16_t& { return c().ChlorideCheck; });
  num(Txt_gm03[65], [c]() -> double& { return c().CorrosionThresholdChloride; }, "0.000", fields::ChlorideLimit);
  num(Txt_gm03[66], [c]() -> double& { return c().SurfaceChloride; }, "0.000", fields::SurfaceChloride);
  num(Txt_gm03[67], [c]() -> double& { return c().ChlorideDiffusion; }, "##0.0", fields::ChlorideDiffusion);
  num(Txt_gm03[68], [c]() -> double& { return c().CrackChlorideEffect; }, "##0.0", fields::CrackChlorideEffect);
  // Option 9 is named first here, out of numeric order. It is also the button FactorOptionClick
  // reads to enable the fatigue inputs, so the two places must agree on it.
  opt3(9, 8, [c]() -> std::int16_t& { return c().SkipFatigueCheck; });
  num(Txt_gm03[69], [c]() -> double& { return c().CargoVolume; }, "####0.0", fields::CargoVolume);
  num(Txt_gm03[70], [c]() -> double& { return c().ContainerCount; }, "####0", fields::ContainerCount);
  opt3(4, 5, [c]() -> std::int16_t& { return c().CraneTravel; });
  num(Txt_gm03[79], [sup]() -> double& { return sup().FatigueFrequencyFactor; }, "0.00", fields::FatigueFrequencyFactor);
  num(Txt_gm03[80], [sup]() -> double& { return sup().StressIncreaseLimit; }, "##0.0", fields::StressIncreaseLimit);
  opt3(6, 7, [sup]() -> std::int16_t& { return sup().BarSizeRule; });
  s.Check(Chk_gm01, [c]() -> std::int16_t& { return c().AlwaysUseContainerCount; });
}

// Step 4: a file just read lays its pile rows out from the stored counts.
void ConditionsPage::ShowPileLayout() {
  // ApplyLoadedPileLayout takes the user interface by reference, so without one there is nothing
  // to pass and the layout is left as it is.
  if (!host_.ui) return;
  std::array<std::string, 2> boxes = {Text(Txt_gm02[0]), Text(Txt_gm02[1])};
  // The block size is the one last taken over by Txt01Change or Txt01LostFocus, not read from the
  // boxes here.
  const EnteredBlock entered{EnteredBlockLength, EnteredBlockWidth};
  // Both directions are worked out before either is acted on. A direction that was not applied
  // causes no further action.
  std::array<PileCountOutcome, 2> outcomes = ApplyLoadedPileLayout(boxes, entered, state_, layout_, *host_.ui);
  for (int i = 0; i < 2; ++i) {
    const PileCountOutcome& out = outcomes[static_cast<std::size_t>(i)];
    if (out.applied) ActOnPileCount(i, out, boxes[static_cast<std::size_t>(i)]);
  }
}

void ConditionsPage::FillStudyLists() {
  const StudyPositionLists lists = FillStudyPositionLists(state_.data, layout_.PlanRowCounts, StudyRows);
  auto fill = [](ComboBox* combo, const std::optional<StudyPositionItems>& items) {
    if (!items) {
      FillCombo(combo, {});
      return;
    }
    QStringList entries;
    for (const std::string& item : items->items) entries << QString::fromStdString(item);
    FillCombo(combo, entries);
    // Keeps setCurrentIndex from sending signals, so that choosing the current entry in code is
    // not taken for a pick by the user.
    QSignalBlocker block(combo);
    combo->setCurrentIndex(items->current);
  };
  fill(Cmb_gm010[0], lists.parallel);
  fill(Cmb_gm010[1], lists.perpendicular);
  // Called once, after both lists are complete, so a listener never sees one new list beside an
  // old one.
  if (hooks.StudyListsRefilled) hooks.StudyListsRefilled();
}

void ConditionsPage::ShowCheckPosition(ComboBox* combo, int rows, std::int16_t position) {
  if (rows <= 0 || combo->count() < 1) return;
  // The range test comes first, so List is asked only for a valid position. The stored position is
  // kept only if its entry is also the text now shown. With three entries, position 2 and the text
  // of entry 2 give 2; position 5, or another text, gives the first entry.
  const bool same = position >= 0 && position < combo->count() && combo->List(position) == combo->Text();
  QSignalBlocker block(combo);
  combo->setCurrentIndex(same ? position : 0);
}

std::array<int, 2> ConditionsPage::StudyPositionCounts() const {
  return {Cmb_gm010[0]->count(), Cmb_gm010[1]->count()};
}

// ---- What other windows read ---------------------------------------------------

InputBoxTexts ConditionsPage::InputBoxesToCheck() const {
  // Starts from the stored data and then overwrites the listed items with what the controls show.
  // A check therefore sees edits not yet stored, while the remaining items keep their stored
  // values.
  InputBoxTexts boxes = InputBoxTextsOf(state_.data);
  boxes.SlabDesignTicked = Chk_gm0[0]->Value() != 0;
  boxes.BeamDesignTicked = Chk_gm0[1]->Value() != 0;
  boxes.PlanLength = Text(Txt_gm01[0]);
  boxes.PlanWidth = Text(Txt_gm01[1]);
  boxes.TopElevation = Text(Txt_gm01[2]);
  boxes.BottomElevation = Text(Txt_gm01[3]);
  boxes.SlabThickness = {Text(Txt_gm01[21]), Text(Txt_gm01[22])};
  boxes.PileRowCounts = {Text(Txt_gm02[0]), Text(Txt_gm02[1])};
  return boxes;
}

CalcFlagControls ConditionsPage::CalcFlagControlsShown() const {
  // Reads the controls rather than the data, so a choice counts before it is stored. The shown
  // text is passed beside the entries because it need not match one of them.
  CalcFlagControls controls;
  controls.perpendicularSelected = Selected(Op_gm0, 3);
  controls.allowableStressSelected = Selected(Op_gm0, 6);
  auto list = [](const ComboBox* combo) {
    StudyPositionList out;
    for (int i = 0; i < combo->count(); ++i) out.entries.push_back(combo->List(i));
    out.shownText = combo->Text();
    return out;
  };
  controls.parallelList = list(Cmb_gm010[0]);
  controls.perpendicularList = list(Cmb_gm010[1]);
  return controls;
}

// ---- Handlers ---------------------------------------------------------------------

void ConditionsPage::DesignChoiceClick(int index) {
  // 1. The pile rows follow the new choice, unless a file just read waits for
  // the page fill to lay them out.
  if (layout_.PlanRowCounts[0] > 0 && layout_.PlanRowCounts[1] > 0 && state_.PileLayoutLoaded == 0 &&
      hooks.PileCountLostFocus)
    hooks.PileCountLostFocus(0);
  // The new state is derived from all the buttons and not just the clicked one, so the result is
  // consistent whichever option was clicked. The index only adds which click led here.
  DesignChoiceSelection selection{};
  for (int i = 0; i <= 20; ++i) selection[static_cast<std::size_t>(i)] = Selected(Op_gm0, i);
  DesignChoiceState next = DesignChoiceStateOf(selection, index);
  // Only a click of a method option moves page 5 to another tab.
  if (!next.currentTab) next.currentTab = choices_.currentTab;
  choices_ = next;
  for (int box : {0, 1, 4, 5}) Enable(Chk_gm00[box], choices_.frameSituations);
  for (int box : {2, 3}) Enable(Chk_gm00[box], choices_.berthingSituations);
  Enable(Cmb_gm010[0], choices_.parallelStudyList);
  Enable(Lbl_gm1[110], choices_.parallelStudyList);
  Enable(Cmb_gm010[1], choices_.perpendicularStudyList);
  Enable(Lbl_gm1[111], choices_.perpendicularStudyList);
  // These two flags are written to the state at once, without waiting for the page to be stored.
  // The hooks below run after them and so find the new values in place.
  state_.data.LoadDirectionFlag = choices_.LoadDirectionFlag;
  state_.RoundHalfUp = static_cast<std::int16_t>(choices_.RoundHalfUp);
  SetTabEnabled(4, choices_.limitStateTab);
  if (hooks.ApplyDesignChoices) hooks.ApplyDesignChoices(choices_);
  // -1 means that no outline box is singled out; Txt01GotFocus passes 0 to 8 to point at one.
  if (hooks.DrawSuperstructureFigure) hooks.DrawSuperstructureFigure(-1);
}

void ConditionsPage::Txt01Change(int index) {
  // Only length, width and joint slab width are tracked while typing. Other boxes have no effect
  // until they are left.
  if (index != 0 && index != 1 && index != 4) return;
  const std::string length = Text(Txt_gm01[0]);
  const std::string width = Text(Txt_gm01[1]);
  // Both sizes must be numeric and above zero before tab 2 opens. Nothing here closes it again: a
  // length of 20 and a width of 0 leave the tab as it was.
  if (IsNumericText(length) && IsNumericText(width) && NumberBoxValue(length) > 0.0 && NumberBoxValue(width) > 0.0)
    SetTabEnabled(2, true);
  EnteredBlockLength = NumberBoxValue(length);
  EnteredBlockWidth = NumberBoxValue(width);
  EnteredJointSlabWidth = NumberBoxValue(Text(Txt_gm01[4]));
}

void ConditionsPage::Txt01GotFocus(int index) {
  if (index >= 0 && index <= 8 && hooks.DrawSuperstructureFigure) hooks.DrawSuperstructureFigure(index);
  Txt_gm01[index]->SelectAllText();
  // Boxes 21 and 22 hold the two slab thicknesses, so subtracting 21 gives 0 or 1, the same index
  // as in SlabThickness.
  if ((index == 21 || index == 22) && hooks.DrawSlabThicknessPlan) hooks.DrawSlabThicknessPlan(index - 21);
  ShowHelp(index, 0, 0);
}

void ConditionsPage::Txt01LostFocus(int index) {
  TextBox* box = Txt_gm01[index];
  const Txt01Outcome out = LeaveTxt01(index, box->Text());
  if (out.empty) return;
  // A text the box's field refuses was replaced and said before this runs.
  if (!out.accepted) return;
  // The accepted text goes into the box before the sizes are read back, so the entered block size
  // matches what is displayed.
  box->SetText(out.text);
  EnteredBlockLength = NumberBoxValue(Text(Txt_gm01[0]));
  EnteredBlockWidth = NumberBoxValue(Text(Txt_gm01[1]));
  EnteredJointSlabWidth = NumberBoxValue(Text(Txt_gm01[4]));
  if (hooks.DrawSuperstructureFigure) hooks.DrawSuperstructureFigure(-1);
  if (hooks.DrawBlockPlan) hooks.DrawBlockPlan();
  // A changed outline can affect the rows both ways, so both directions are updated. This waits
  // until both counts are above zero, since there is no layout to update before that.
  if (NumberBoxValue(Text(Txt_gm02[0])) > 0.0 && NumberBoxValue(Text(Txt_gm02[1])) > 0.0 && hooks.PileCountLostFocus) {
    hooks.PileCountLostFocus(0);
    hooks.PileCountLostFocus(1);
  }
}

void ConditionsPage::Txt03GotFocus(int index) {
  Txt_gm03[index]->SelectAllText();
  ShowHelp(index, 1, 0);
}

void ConditionsPage::Txt03LostFocus(int index) {
  TextBox* box = Txt_gm03[index];
  const Txt03Outcome out = LeaveTxt03(index, box->Text());
  if (!out.accepted) return;  // see Txt01LostFocus
  // Unlike the outline boxes, these values feed no figure or pile layout here, so writing back the
  // accepted text is enough.
  box->SetText(out.text);
}

void ConditionsPage::FactorOptionClick() {
  // Both groups are set again on any click in the array, whichever option it was. Option 3 governs
  // the chloride inputs and option 9 the fatigue inputs, independently of each other.
  const bool chloride = Selected(Op_gm03, 3);
  for (int index : {65, 66, 67, 68}) Enable(Txt_gm03[index], chloride);
  for (int index = 80; index <= 91; ++index) Enable(Lbl_gm1[index], chloride);
  const bool fatigue = Selected(Op_gm03, 9);
  for (int index : {19, 28, 32}) Enable(Frm_gm1[index], fatigue);
  for (int index = 92; index <= 95; ++index) Enable(Lbl_gm1[index], fatigue);
  for (int index : {69, 70}) Enable(Txt_gm03[index], fatigue);
  for (int index : {4, 5, 6, 7}) Enable(Op_gm03[index], fatigue);
  Enable(Chk_gm01, fatigue);
}

void ConditionsPage::SeismicOptionClick() {
  // The two ways exclude each other: box 13 takes the coefficient itself, boxes 14 to 16 the
  // factors. If neither option is selected, all four boxes are disabled.
  const bool direct = Selected(Op_gm1, 0);
  const bool factors = Selected(Op_gm1, 1);
  Enable(Txt_gm01[13], direct);
  for (int index : {14, 15, 16}) Enable(Txt_gm01[index], factors);
  for (int index : {59, 61, 62}) Enable(Lbl_gm1[index], factors);
}

// Also run by Bind when values are shown. Only the enabled state changes; a width already entered
// stays in the box when the tick is removed.
void ConditionsPage::LoadingWidthClick() {
  const bool ticked = Chk_gm10->Value() != 0;
  Enable(Txt_gm01[12], ticked);
  Enable(Lbl_gm1[115], ticked);
}

void ConditionsPage::FrameMouseMove(int index) {
  // The two pictures replace each other. Frames 14 and 9 bring up picture 2, frames 37 and 20
  // picture 0, and any other frame leaves the last one in place while still showing its help.
  if (index == 14 || index == 9) {
    ShowAndEnable(Pic_bm1[2], true);
    ShowAndEnable(Pic_bm1[0], false);
  }
  if (index == 37 || index == 20) {
    ShowAndEnable(Pic_bm1[0], true);
    ShowAndEnable(Pic_bm1[2], false);
  }
  ShowHelp(index, 7, 1);
}

void ConditionsPage::StudyListGotFocus() {
  // Entering a study list brings up the same picture as moving over frame 14 or 9, so keyboard
  // users get it too.
  ShowAndEnable(Pic_bm1[2], true);
  ShowAndEnable(Pic_bm1[0], false);
}

// ---- What other pages read ------------------------------------------------------

std::optional<std::string> ConditionsPage::OutlineText(int index) const {
  // Nothing means there is no such box, which a caller can tell apart from a box that is empty.
  if (const TextBox* box = Txt_gm01[index]) return box->Text();
  return std::nullopt;
}

bool ConditionsPage::DesignOptionChosen(int index) const {
  const OptionButton* option = Op_gm0[index];
  return option && option->Value();
}

int ConditionsPage::SituationChosen(int box) const {
  const CheckBox* check = Chk_gm00[box];
  // A missing box reads as 0, the same as one that is not ticked.
  return check ? check->Value() : 0;
}

std::string ConditionsPage::PileRowCountText(int direction) const {
  const TextBox* box = Txt_gm02[direction];
  return box ? box->Text() : std::string();
}

int ConditionsPage::StudyListPosition(int list) const {
  const ComboBox* combo = Cmb_gm010[list];
  if (!combo) return 0;
  // The result counts from 1 so that 0 can mean no match: the third entry gives 3. If two entries
  // have the same text, the first one wins.
  for (int k = 0; k < combo->ListCount(); ++k)
    if (combo->List(k) == combo->Text()) return k + 1;
  return 0;
}

void ConditionsPage::ShowCraneInfluenceFrame() {
  // Reverses what HideStartUpControls did to this frame. Both calls are needed, as it was disabled
  // as well as hidden.
  if (Frame* frame = Frm_gm1[42]) {
    frame->show();
    frame->setEnabled(true);
  }
}

}  // namespace dravik::kelvane::ui

/*
 * Keeps the external-load controls and the input data in step, in both directions. ShowForceGrid
 * puts one load case on sub-tab 0 and StoreForceGrid takes it back, both under the index in
 * SelectedLoadCase, so a store has to come before that index changes. Values shown on two sub-tabs
 * are matched through the twin tables, with syncingTwins_ stopping the echo. Bind hands over three
 * functions that compare with the snapshot, store, and fill; the comparison itself writes sub-tab
 * 0 and the pile-head grid into the data before it looks at them.
 */
#include "kelvane/ui/pages/external_forces/external_force_page.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "kelvane/data/input_fields.h"
#include "kelvane/ui/common/list_steps.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/page_binding.h"
#include "kelvane/ui/common/status_help.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

constexpr const char* kCopyQuestion = "全部の外力データを現在表示している外力データでコピーします\rよろしいですか？";
constexpr const char* kCopyTitle = "データのコピー";

// The twin of a text box on another sub-tab: γw, H, berthing and traction
// are shown on two sub-tabs and must read the same.
int TwinBox(int index) {
  // The table has to be symmetric, so that leaving either box refreshes the other. -1 means no
  // twin; ShowTwin relies on the control array giving null for it.
  switch (index) {
    case 4: return 6;
    case 6: return 4;
    case 5: return 7;
    case 7: return 5;
    case 0: return 11;
    case 11: return 0;
    case 1: return 12;
    case 12: return 1;
    default: return -1;
  }
}

// The twin option: formula (14, 15) / (11, 10), berthing method (6, 7) /
// (12, 13).
int TwinOption(int index) {
  // Partners must stand for the same stored value: 14 and 11 both mean a nonzero formula, 15 and
  // 10 mean 0, 6 and 12 a nonzero berthing method, 7 and 13 mean 0.
  switch (index) {
    case 14: return 11;
    case 11: return 14;
    case 15: return 10;
    case 10: return 15;
    case 6: return 12;
    case 12: return 6;
    case 7: return 13;
    case 13: return 7;
    default: return -1;
  }
}

// One decimal for the unit weight on both sub-tabs, three for the other boxes.
std::string Pattern(int index) { return index == 4 || index == 6 ? "#0.0" : "#0.000"; }

// The field box Txt_gm5(index) edits.
const InputField& BoxField(int index) {
  // Twins share a field and with it the same declaration. Box 14, the wind load, is reached
  // through the default.
  switch (index) {
    case 0: case 11: return fields::BerthingForce;
    case 1: case 12: return fields::TractionForce;
    case 2: return fields::CaseSurcharge;
    case 3: return fields::CraneHorizontalLoad;
    case 4: case 6: return fields::SeaWaterUnitWeight;
    case 5: case 7: return fields::WaveHeight;
    case 8: return fields::InfluenceSurchargeNormal;
    case 9: return fields::InfluenceSurchargeSeismic;
    case 10: return fields::MomentHeight;
    default: return fields::WindLoad;
  }
}

}  // namespace

BasicConditions BasicConditionsFromData(ProgramState& state) {
  // The functions below keep this pointer and read the data at each call, so later changes are
  // seen without rebuilding them. The state has to outlive the returned object.
  ProgramState* s = &state;
  BasicConditions page1;
  page1.designOption = [s](int index) {
    const DesignConditions& c = s->data.conditions;
    switch (index) {
      // Options 0 and 1 exclude each other, as do 2 and 3, because each pair tests one stored
      // number. A CheckDirection of 0 answers true for option 3, which CheckDirection() below
      // turns into Perpendicular.
      case 0: return c.BeamCalcMethod == 0;
      case 1: return c.BeamCalcMethod != 0;
      case 2: return c.CheckDirection != 0;
      case 3: return c.CheckDirection == 0;
      default: return false;
    }
  };
  page1.situationBox = [s](int box) {
    // The box number is a position on screen; the table translates it to the element of
    // SituationChecked. A number outside 0 to 5 counts as unchecked.
    if (box < 0 || box > 5) return 0;
    const auto element = static_cast<std::size_t>(kSituationElementOfBox[static_cast<std::size_t>(box)]);
    return static_cast<int>(s->data.conditions.SituationChecked[element]);
  };
  page1.outlineText = [s](int index) {
    if (index == 0) return platform::FormatNumber(s->data.pier.PlanLength, "#0.000");
    if (index == 1) return platform::FormatNumber(s->data.pier.PlanWidth, "#0.000");
    return std::string();
  };
  page1.studyListCounts = [s] { return StudyPositionCountsOf(s->data); };
  return page1;
}

ExternalForcePage::ExternalForcePage(ProgramState& state, Host host) : state_(state), host_(std::move(host)) {
  for (QWidget*& frame : host_.frames)
    if (!frame) frame = new QWidget;  // a page without a window (tests) owns loose frames
  // Only designOption is tested. A host that supplies it has to supply the other page 1 functions
  // used here too, since none of them is filled in singly.
  if (!host_.page1.designOption) host_.page1 = BasicConditionsFromData(state_);
  Build();
  // Runs after Build, because the array is empty until then, and before Bind.
  for (int index : Txt_gm5.Indexes()) Txt_gm5[index]->DeclareNumber(BoxField(index).Shown(Pattern(index)), host_.ui);
  Connect();
  Bind();
}

ExternalForcePage::~ExternalForcePage() = default;

bool ExternalForcePage::Selected(int option) const {
  OptionButton* button = Op_gm5[option];
  // An option that does not exist counts as not selected.
  return button && button->Value();
}

Direction ExternalForcePage::LoadDirection() const {
  // With neither option chosen the direction is None, a result callers have to expect.
  if (Selected(0)) return Direction::Perpendicular;
  if (Selected(1)) return Direction::Parallel;
  return Direction::None;
}

Direction ExternalForcePage::CheckDirection() const {
  if (host_.page1.designOption(3)) return Direction::Perpendicular;
  if (host_.page1.designOption(2)) return Direction::Parallel;
  return Direction::None;
}

// Decides which sub-tab owns the shared berthing and traction values: StoreForceGrid writes them
// under option 0, the store function in Bind under option 1.
bool ExternalForcePage::InfluenceMethod() const { return host_.page1.designOption(1); }

void ExternalForcePage::ShowHelp(int index, int group, int pointerFlag) {
  HelpSentence sentence = ShowHelpPage5(index, group, pointerFlag);
  // An index without a sentence leaves the status text as it was.
  if (sentence && host_.status) host_.status->SetText(*sentence);
}

void ExternalForcePage::Message(const std::string& text) {
  if (host_.ui) host_.ui->ShowMessage(text, "", MessageIcon::None);
}

// ---- Wiring -----------------------------------------------------------------------

void ExternalForcePage::Connect() {
  QObject::connect(Cmb_gm50, &ComboBox::Click, Cmb_gm50, [this] { CaseSwitch(); });
  Bt_gm51.On(&CommandButton::Click, [this](int index) { Navigate(index); });
  QObject::connect(Bt_gm5, &CommandButton::Click, Bt_gm5, [this] { CopyToAll(); });
  // One handler serves the options of all sub-tabs and tells them apart by index, so it also runs
  // when a twin is set from code.
  Op_gm5.On(&OptionButton::Click, [this](int index) { OptionClick(index); });
  Chk_gm51.On(&CheckBox::Click, [this](int index) { ArbitraryUpliftClick(index); });
  Bt_PYat.On(&CommandButton::Click, [this](int index) { UpliftDialogClick(index); });
  Txt_gm5.On(&TextBox::DblClick, [this](int index) { Txt_gm5[index]->SelectAllText(); });
  Txt_gm5.On(&TextBox::GotFocus, [this](int index) { TextGotFocus(index); });
  Txt_gm5.On(&TextBox::LostFocus, [this](int index) { TextLostFocus(index); });
  Frm_gm5.On(&Frame::MouseMove, [this](int index) { FrameMouseMove(index); });
  QObject::connect(Cmb_gm53, &ComboBox::Click, Cmb_gm53, [this] { PileHeadSectionClick(); });

  QObject::connect(GridofGPow, &FlexGrid::Click, GridofGPow, [this] { ForceGridClick(); });
  QObject::connect(GridofGPow, &FlexGrid::DblClick, GridofGPow, [this] { ForceGridDblClick(); });
  QObject::connect(GridofGPow, &FlexGrid::KeyPress, GridofGPow, [this](int& key) { ForceGridKeyPress(key); });
  QObject::connect(Txt_gm500, &TextBox::KeyPress, Txt_gm500, [this](int& key) { NumberEditorKeyPress(key); });
  QObject::connect(Txt_gm500, &TextBox::LostFocus, Txt_gm500, [this] { NumberEditorLostFocus(); });
  QObject::connect(Cmb_gm500, &ComboBox::LostFocus, Cmb_gm500, [this] { ChoiceEditorLostFocus(); });
  // The combo box raises no KeyPress of its own: Enter is taken before the
  // box sees it.
  struct EnterFilter : QObject {
    // Passes Enter on to ChoiceEditorKeyPress and leaves other keys to the box.
    explicit EnterFilter(ExternalForcePage* page) : page_(page) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
      int key = KeyAsciiOf(static_cast<QKeyEvent*>(event));
      if (key != 13) return false;
      page_->ChoiceEditorKeyPress(key);
      // The handler takes the key by reference. Setting it to 0 marks it as used, and the combo
      // box then does not receive the event; any other value lets it through.
      return key == 0;
    }
    ExternalForcePage* page_;
  };
  // installEventFilter takes no ownership, so the page holds the filter itself.
  choiceKeys_ = std::make_unique<EnterFilter>(this);
  Cmb_gm500->installEventFilter(choiceKeys_.get());
}

// ---- Start-up --------------------------------------------------------------------

void ExternalForcePage::SetUpPage5Controls() {
  // The crane controls are children of this frame and go out of sight with it.
  HideAndDisable(Frm_gm5[4]);
  HideAndDisable(Txt_gm500);
  HideAndDisable(Cmb_gm500);
  // Qt disables the children of a disabled widget as well, so the direction is not chosen by hand
  // here; the fill selects it from LoadDirectionFlag.
  Enable(Frm_gm5[1], false);
  // 設定 is usable only while its check box is checked.
  for (int i = 0; i < 2; ++i) Enable(Bt_PYat[i], false);
}

void ExternalForcePage::ApplyDesignChoices(const DesignChoiceState& choices) {
  Enable(Op_gm5[0], choices.loadDirectionPerp);
  Enable(Op_gm5[1], choices.loadDirectionPar);
  for (QWidget* w : std::initializer_list<QWidget*>{Frm_gm5[13], Lbl_gm5[24], Lbl_gm5[25], Txt_gm5[11], Txt_gm5[12],
                                                    Op_gm5[12], Op_gm5[13]})
    Enable(w, choices.berthingControls);
  // Frame 11 carries the pile-head grid and its list, so they follow the frame's state.
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl_gm5[10], Frm_gm5[11]}) Enable(w, choices.influenceControls);
  TabControl* tab = host_.container;
  // A page without a tab control still gets its controls set; only the tab part is skipped.
  if (!tab) return;
  tab->SetTabVisible(0, choices.tab0Visible);
  tab->SetTabEnabled(0, choices.tab0Visible);
  // Sub-tabs 2 and 3 follow the influence-line choice together. Sub-tab 1 is neither shown nor
  // hidden here, though its caption may change below.
  for (int t : {2, 3}) {
    tab->SetTabVisible(t, choices.influenceControls);
    tab->SetTabEnabled(t, choices.influenceControls);
  }
  for (int t = 0; t < 3; ++t) {
    const std::string& caption = choices.tabCaptions[static_cast<std::size_t>(t)];
    // An empty caption means that the present one stays.
    if (!caption.empty()) tab->SetTabCaption(t, QString::fromStdString(caption));
  }
  // Comes last, so that the tab to be selected already has its final visibility.
  if (choices.currentTab) tab->SetTab(*choices.currentTab);
}

// ---- Load cases -------------------------------------------------------------------

void ExternalForcePage::FillLoadCaseList() {
  // The case shown so far is stored before the list selects another.
  StoreForceGrid();
  // Any nonzero value makes CaseSwitch stop after noting the list position. Without it, a click
  // raised while the list is being refilled would store and show cases halfway through.
  CaseListFilling = 10;
  SituationBoxes boxes{};
  for (int b = 0; b < 6; ++b) boxes[static_cast<std::size_t>(b)] = host_.page1.situationBox(b);
  QStringList items;
  for (const std::string& text : LoadCaseListTexts(CheckDirection(), boxes)) items << QString::fromStdString(text);
  FillCombo(Cmb_gm50, items);
  CaseListFilling = 0;
  // Selected after the flag is cleared, so a click raised here goes through the whole of
  // CaseSwitch. With an empty list nothing is selected and SelectedLoadCase keeps its value.
  if (!items.isEmpty()) Selector(Cmb_gm50, items.front());
}

void ExternalForcePage::CaseSwitch() {
  // Noted even during a refill, because Navigate steps from this position.
  CaseListIndex = ChoicePosition(*Cmb_gm50);
  if (CaseListFilling != 0) return;
  // Has to precede the new index: StoreForceGrid writes to SelectedLoadCase, and after the change
  // the old case's entries would land in the new case.
  StoreForceGrid();
  // A text that names no case for this direction leaves the index alone, and the same case is
  // shown again.
  if (std::optional<int> c = LoadCaseOf(Cmb_gm50->Text(), LoadDirection())) SelectedLoadCase = *c;
  ShowForceGrid();
}

void ExternalForcePage::Navigate(int index) {
  const int count = Cmb_gm50->count();
  // An empty list offers no position to step to, and List(next) below needs a valid one.
  if (count == 0 || index < 0 || index > 3) return;
  const int next = SteppedPosition(index, CaseListIndex, count);
  CaseListIndex = next;
  Selector(Cmb_gm50, QString::fromStdString(Cmb_gm50->List(next)));
}

void ExternalForcePage::ShowForceGrid() {
  // An editor left open would still belong to a cell of the case being replaced.
  EndOpenEditor();
  const int c = SelectedLoadCase;
  const auto k = static_cast<std::size_t>(c);
  ExternalLoadData& loads = state_.data.externalLoads;
  SetupForceGrid();
  WriteForceRows(ForceRowsOf(loads.ConcentratedLoads[k], loads.ConcentratedLoadCount[k], c));
  // From here on the controls stand for the current input, which is what allows StoreForceGrid to
  // write them back.
  caseShown_ = true;

  // Each pattern here has to match the one StoreForceGrid uses for the same box. A stored 1.23456
  // is shown as 1.235; if the text is unchanged, the store recognises it and keeps 1.23456.
  Txt_gm5[2]->SetText(NumberBoxText(loads.CaseSurcharge[k], "#0.000"));
  Chk_gm50->SetValue(loads.SeismicMomentApplied[k]);
  Txt_gm5[10]->SetText(NumberBoxText(loads.MomentHeight[k], "#0.000"));
  // Berthing, traction, γw, wave height and the formula have one value for all cases; the fields
  // indexed by k belong to this case alone.
  Txt_gm5[0]->SetText(NumberBoxText(loads.BerthingForce, "##0.000"));
  Txt_gm5[1]->SetText(NumberBoxText(loads.TractionForce, "##0.000"));
  GroupOf(6).Select(loads.BerthingMethod != 0 ? 6 : 7);
  GroupOf(14).Select(loads.InfluenceUpliftFormula != 0 ? 14 : 15);
  Chk_gm51[1]->SetValue(loads.InfluenceUpliftCoefficientsSet != 0 ? 1 : 0);
  Txt_gm5[4]->SetText(NumberBoxText(loads.SeaWaterUnitWeight, "#0.0"));
  Txt_gm5[5]->SetText(NumberBoxText(loads.WaveHeight, "#0.000"));
  const bool upliftCase = HasUpliftChoice(c);
  // A case without the uplift choice shows option 4 whatever is stored for it. StoreForceGrid
  // skips that field, so the display does not overwrite it.
  GroupOf(4).Select(upliftCase && loads.UpliftConsidered[k] != 0.0 ? 5 : 4);
  for (QWidget* w : std::initializer_list<QWidget*>{Frm_gm5[6], Op_gm5[4], Op_gm5[5], Frm_gm5[16], Op_gm5[14],
                                                    Op_gm5[15], Lbl_gm5[5], Lbl_gm5[6], Lbl_gm5[7], Txt_gm5[4],
                                                    Txt_gm5[5]})
    Enable(w, upliftCase);
  for (QWidget* w : std::initializer_list<QWidget*>{Chk_gm50, Txt_gm5[10], Lbl_gm6[10]}) Enable(w, IsSeismicCase(c));
  // Traction can be entered in case 4 alone and berthing in case 5 alone, although both values are
  // shared by all cases.
  Enable(Lbl_gm5[1], c == 4);
  Enable(Txt_gm5[1], c == 4);
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl_gm5[0], Txt_gm5[0], Frm_gm5[7], Op_gm5[6], Op_gm5[7]})
    Enable(w, c == 5);
}

void ExternalForcePage::StoreForceGrid() {
  // Only a case of the current input is written back: after New, Open or
  // Import the controls still show the previous project.
  if (!caseShown_) return;
  // Done before GridRows() is read, so that no editor is still open over the grid.
  EndOpenEditor();
  const int c = SelectedLoadCase;
  const auto k = static_cast<std::size_t>(c);
  ExternalLoadData& loads = state_.data.externalLoads;
  // The rows and their count are written together. The comparison in Bind reads only rows 1 to
  // count, so the two have to agree.
  loads.ConcentratedLoadCount[k] =
      static_cast<std::int16_t>(StoreForceRows(GridRows(), loads.ConcentratedLoads[k], IsCraneCase(c)));
  // A box that still shows the text ShowForceGrid wrote keeps the stored value.
  auto edited = [this](int box, double stored, const char* pattern) {
    Txt_gm5[box]->RefuseTypedNumber();
    return EditedNumberValue(stored, Txt_gm5[box]->Text(), pattern);
  };
  loads.CaseSurcharge[k] = edited(2, loads.CaseSurcharge[k], "#0.000");
  loads.SeismicMomentApplied[k] = static_cast<std::int16_t>(Chk_gm50->Value());
  loads.MomentHeight[k] = edited(10, loads.MomentHeight[k], "#0.000");
  // With the influence-line method these values are taken from boxes 11 and 12 and options 12 and
  // 13 of sub-tab 2; writing them here as well would let the two sub-tabs compete.
  if (host_.page1.designOption(0)) {
    loads.TractionForce = edited(1, loads.TractionForce, "##0.000");
    loads.BerthingForce = edited(0, loads.BerthingForce, "##0.000");
    // With neither option selected this gives 1, the same value as for option 6.
    loads.BerthingMethod = Selected(7) ? 0 : 1;
  }
  loads.SeaWaterUnitWeight = edited(4, loads.SeaWaterUnitWeight, "#0.0");
  loads.WaveHeight = edited(5, loads.WaveHeight, "#0.000");
  // The uplift options are disabled for a case without the choice: nothing
  // shown there was edited.
  if (HasUpliftChoice(c)) loads.UpliftConsidered[k] = Selected(4) ? 0.0 : 1.0;
  loads.InfluenceUpliftFormula = Selected(15) ? 0 : 1;
  loads.InfluenceUpliftCoefficientsSet = static_cast<std::int16_t>(Chk_gm51[1]->Value());
}

void ExternalForcePage::CopyToAll() {
  // Without a message window the question cannot be asked, and nothing is copied.
  if (!host_.ui) return;
  if (host_.ui->Ask(kCopyQuestion, kCopyTitle, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes) !=
      MessageAnswer::Yes)
    return;
  // The shown case is stored first and shown again after the copy: the
  // store before the next case switch would otherwise cut the copied rows
  // of the shown case at their first gap, or drop its unstored crane
  // entries.
  StoreForceGrid();
  CopySource source{GridRows(), NumberBoxValue(Txt_gm5[0]->Text()), NumberBoxValue(Txt_gm5[1]->Text()),
                    NumberBoxValue(Txt_gm5[2]->Text())};
  // The load direction goes along with the source, and the result is written straight into the
  // load data of the cases.
  CopyForcesToAll(source, LoadDirection(), state_.data.externalLoads);
  if (caseShown_) ShowForceGrid();
}

// ---- Options, check boxes, text boxes ------------------------------------------------

void ExternalForcePage::OptionClick(int index) {
  // Setting the twin raises its own click: option 14 sets 11, whose click would set 14 again. The
  // flag ends this after one step.
  if (!syncingTwins_) {
    if (OptionButton* twin = Op_gm5[TwinOption(index)]) {
      syncingTwins_ = true;
      twin->SetValue(true);
      syncingTwins_ = false;
    }
  }
  if (index == 0 || index == 1) {
    const bool perp = Selected(0);
    // A first setting by direction. FillLoadCaseList follows, and when it leads to ShowForceGrid
    // the load case narrows it further, so the two steps must not be swapped.
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_gm5[0], Lbl_gm5[1], Txt_gm5[0], Txt_gm5[1]}) Enable(w, perp);
    if (PictureBox* p = Pic_bm5[0]) p->setVisible(perp);
    if (PictureBox* p = Pic_bm5[1]) p->setVisible(Selected(1));
    FillLoadCaseList();
  } else if (index == 2 || index == 3) {
    // The horizontal crane load can be entered only while option 3 is selected.
    Enable(Txt_gm5[3], Selected(3));
    Enable(Lbl_gm5[3], Selected(3));
  }
}

void ExternalForcePage::ArbitraryUpliftClick(int index) {
  CheckBox* box = Chk_gm51[index];
  if (!box) return;
  if (!syncingTwins_) {
    // The twin is touched only when it differs. Its own click then runs the lower part of this
    // method for the twin's button.
    if (CheckBox* twin = Chk_gm51[1 - index]; twin && twin->Value() != box->Value()) {
      syncingTwins_ = true;
      twin->SetValue(box->Value());
      syncingTwins_ = false;
    }
  }
  // Unchecking closes the button but leaves span counts and coefficients in the data, so checking
  // again starts from them.
  if (box->Value() == 0) {
    Enable(Bt_PYat[index], false);
    return;
  }
  const std::array<int, 2> lists = host_.page1.studyListCounts();
  ExternalLoadData& loads = state_.data.externalLoads;
  const PierDimensions& pier = state_.data.pier;
  // Set 0 spans the beam lines across the face line (list 1) over the
  // spacings along it, set 1 the other way round.
  loads.SpanCount[0] = SpanCountOf(lists[1], pier.PileSpacingPar, pier.PileRowsPar);
  loads.SpanCount[1] = SpanCountOf(lists[0], pier.PileSpacingPerp, pier.PileRowsPerp);
  // One coefficient more than there are spans: 3 spans give 4 entries. resize keeps the existing
  // values, fills new places with 0.0 and cuts off what lies beyond the new length.
  loads.CoefficientsPar.resize(static_cast<std::size_t>(loads.SpanCount[0]) + 1, 0.0);
  loads.CoefficientsPerp.resize(static_cast<std::size_t>(loads.SpanCount[1]) + 1, 0.0);
  Enable(Bt_PYat[index], true);
}

void ExternalForcePage::UpliftDialogClick(int) {
  if (hooks.OpenUpliftCoefficients) hooks.OpenUpliftCoefficients();
}

void ExternalForcePage::TextGotFocus(int index) {
  Txt_gm5[index]->SelectAllText();
  // Group 0 addresses the help of the text boxes; FrameMouseMove uses group 3 with the pointer
  // flag set.
  ShowHelp(index, 0, 0);
}

void ExternalForcePage::TextLostFocus(int index) {
  TextBox* box = Txt_gm5[index];
  // The text goes through its number and back, which puts it into the box's pattern: 1.5 stays 1.5
  // in box 4 but becomes 1.500 in box 5. The twin is refreshed afterwards, so it receives the
  // finished value.
  box->SetText(NumberBoxText(NumberBoxValue(box->Text()), Pattern(index)));
  ShowTwin(index);
}

void ExternalForcePage::ShowTwin(int index) {
  TextBox* box = Txt_gm5[index];
  // Formatted with the twin's own pattern. Which of the two boxes is stored depends on the open
  // sub-tab or the method, so a stale twin could bring back the old value.
  if (TextBox* twin = Txt_gm5[TwinBox(index)]) twin->SetText(NumberBoxText(NumberBoxValue(box->Text()), Pattern(TwinBox(index))));
}

void ExternalForcePage::FrameMouseMove(int index) { ShowHelp(index, 3, 1); }

// ---- Binding ---------------------------------------------------------------------------

void ExternalForcePage::Bind() {
  // The step takes its functions in the order comparison, store, fill. They are kept beyond this
  // method, so they copy the small helper functions below instead of referring to them.
  BoundSection& s = section_;
  auto loads = [this]() -> ExternalLoadData& { return state_.data.externalLoads; };
  auto snap = [this]() -> const ExternalLoadData& { return state_.snapshot.SnapshotExternalLoads; };
  // Boxes 6 and 7 count only while sub-tab 1 is open; otherwise γw and the wave height come from
  // boxes 4 and 5. Without a tab control this is false.
  auto tab1 = [this] { return host_.container && host_.container->Tab() == 1; };
  auto il = [this] { return InfluenceMethod(); };
  // A box that still shows the text the fill wrote stands for the stored
  // value, not for that text rounded to the box's pattern.
  auto edited = [](const TextBox* box, double stored, const char* pattern) {
    return EditedNumberValue(stored, box->Text(), pattern);
  };
  auto differs = [edited](const TextBox* box, double value, const char* pattern) {
    // Unchanged text yields the stored value itself and so counts as equal: 1.23456 shown as 1.235
    // is no difference, while a typed 1.236 is.
    return edited(box, value, pattern) != value;
  };

  // The one step of the fill, the store and the comparison, in their own
  // orders.
  s.AddStep({[=, this](PageBinding& binding) {
               // Sub-tab 0 is stored before anything is compared: its
               // entries reach the input data only here and before a case
               // switch.
               StoreForceGrid();
               // Both are references; now therefore shows the values StoreForceGrid has just
               // written.
               const ExternalLoadData& now = loads();
               const ExternalLoadData& then = snap();
               bool changed = false;
               // 1.
               changed |= now.SeaWaterUnitWeight != then.SeaWaterUnitWeight;
               changed |= now.WaveHeight != then.WaveHeight;
               changed |= now.InfluenceUpliftFormula != then.InfluenceUpliftFormula;
               changed |= now.InfluenceUpliftCoefficientsSet != then.InfluenceUpliftCoefficientsSet;
               changed |= now.TractionForce != then.TractionForce;
               changed |= now.BerthingForce != then.BerthingForce;
               changed |= now.BerthingMethod != then.BerthingMethod;
               // 2.
               for (std::size_t c = 0; c < static_cast<std::size_t>(kLoadCaseCount); ++c) {
                 const int count = now.ConcentratedLoadCount[c];
                 // Different counts already prove a change, so the rows are compared only when the
                 // counts agree. They are numbered from 1, and with a count of 2 entries 1 and 2
                 // are read; leftovers behind them do not matter.
                 if (count != then.ConcentratedLoadCount[c]) {
                   changed = true;
                 } else {
                   const ConcentratedLoadSet& a = now.ConcentratedLoads[c];
                   const ConcentratedLoadSet& b = then.ConcentratedLoads[c];
                   for (int j = 1; j <= std::min(count, kForceGridMaxLoads); ++j) {
                     const auto n = static_cast<std::size_t>(j);
                     changed |= a.X[n] != b.X[n] || a.V[n] != b.V[n] || a.H[n] != b.H[n] || a.M[n] != b.M[n] ||
                                a.IsCrane[n] != b.IsCrane[n] || a.CraneOperating[n] != b.CraneOperating[n];
                   }
                 }
                 changed |= now.CaseSurcharge[c] != then.CaseSurcharge[c];
                 changed |= now.SeismicMomentApplied[c] != then.SeismicMomentApplied[c];
                 changed |= now.MomentHeight[c] != then.MomentHeight[c];
                 changed |= now.UpliftConsidered[c] != then.UpliftConsidered[c];
               }
               // 3.
               if (tab1()) {
                 changed |= differs(Txt_gm5[6], now.SeaWaterUnitWeight, "#0.0");
                 changed |= differs(Txt_gm5[7], now.WaveHeight, "##0.000");
               }
               // 4.
               changed |= differs(Txt_gm5[8], now.InfluenceSurcharge[0], "##0.000");
               changed |= differs(Txt_gm5[9], now.InfluenceSurcharge[1], "##0.000");
               // 5.
               if (il()) {
                 changed |= differs(Txt_gm5[11], now.BerthingForce, "##0.000");
                 changed |= differs(Txt_gm5[12], now.TractionForce, "##0.000");
                 changed |= differs(Txt_gm5[14], now.WindLoad, "##0.000");
                 // The same mapping from option to number as in the store function; if one changed
                 // alone, the comparison would report a difference that storing does not remove,
                 // or miss one.
                 changed |= (Selected(13) ? 0 : 1) != now.BerthingMethod;
                 changed |= (Selected(10) ? 0 : 1) != now.InfluenceUpliftFormula;
               }
               // 6.
               changed |= (Selected(9) ? 0 : 1) != now.InfluenceUpliftConsidered;
               changed |= Chk_gm51[0]->Value() != now.InfluenceUpliftCoefficientsSet;
               // 7. The pile-head forces against their copy, as the file
               // writes them.
               StorePileHeadForceGrid(PileHeadSectionPosition());
               // Tells the binding that the grid is already in the data.
               binding.MarkGridStored();
               changed |= PileHeadForcesDiffer(state_.data.pileHeadForces, state_.snapshot.SnapshotPileHeadForces,
                                               state_.data.pier);
               // 8.
               if (hooks.MovingLoadsDiffer && hooks.MovingLoadsDiffer()) changed = true;
               return changed;
             },
             [=, this](PageBinding&) {
               // The store function does not call StoreForceGrid; sub-tab 0 is written during the
               // comparison above.
               if (hooks.StoreMovingLoadUseSelection) hooks.StoreMovingLoadUseSelection();
               ExternalLoadData& l = loads();
               if (tab1()) {
                 l.SeaWaterUnitWeight = edited(Txt_gm5[6], l.SeaWaterUnitWeight, "#0.0");
                 l.WaveHeight = edited(Txt_gm5[7], l.WaveHeight, "##0.000");
               }
               l.InfluenceSurcharge[0] = edited(Txt_gm5[8], l.InfluenceSurcharge[0], "##0.000");
               l.InfluenceSurcharge[1] = edited(Txt_gm5[9], l.InfluenceSurcharge[1], "##0.000");
               // The counterpart of the designOption(0) test in StoreForceGrid. Under
               // BasicConditionsFromData exactly one of the two holds, so the shared values have
               // one source.
               if (il()) {
                 l.BerthingForce = edited(Txt_gm5[11], l.BerthingForce, "##0.000");
                 l.TractionForce = edited(Txt_gm5[12], l.TractionForce, "##0.000");
                 l.WindLoad = edited(Txt_gm5[14], l.WindLoad, "##0.000");
                 l.BerthingMethod = Selected(13) ? 0 : 1;
                 l.InfluenceUpliftFormula = Selected(10) ? 0 : 1;
               }
               l.InfluenceUpliftConsidered = Selected(9) ? 0 : 1;
               l.InfluenceUpliftCoefficientsSet = static_cast<std::int16_t>(Chk_gm51[0]->Value());
               StorePileHeadForceGrid(PileHeadSectionPosition());
             },
             [=, this](PageBinding&) {
               // Filling begins with FillLoadCaseList, which stores the shown case first. After
               // the input has been replaced, caseShown_ therefore has to be false at this point,
               // or the old controls would overwrite the new data.
               const ExternalLoadData& l = loads();
               // 1 to 3.
               FillLoadCaseList();
               GroupOf(0).Select(state_.data.LoadDirectionFlag != 0 ? 1 : 0);
               // Shows the case from the data even when the selections above raise no click.
               ShowForceGrid();
               // 4 to 6.
               Txt_gm5[11]->SetText(NumberBoxText(l.BerthingForce, "##0.000"));
               Txt_gm5[12]->SetText(NumberBoxText(l.TractionForce, "##0.000"));
               Txt_gm5[14]->SetText(NumberBoxText(l.WindLoad, "##0.000"));
               GroupOf(12).Select(l.BerthingMethod != 0 ? 12 : 13);
               ShowPileHeadForceGrid(PileHeadSectionPosition());
               // 7 to 10.
               Txt_gm5[6]->SetText(NumberBoxText(l.SeaWaterUnitWeight, "#0.0"));
               Txt_gm5[7]->SetText(NumberBoxText(l.WaveHeight, "##0.000"));
               Txt_gm5[8]->SetText(NumberBoxText(l.InfluenceSurcharge[0], "##0.000"));
               Txt_gm5[9]->SetText(NumberBoxText(l.InfluenceSurcharge[1], "##0.000"));
               GroupOf(8).Select(l.InfluenceUpliftConsidered != 0 ? 8 : 9);
               // The counterpart of options 14 and 15, which ShowForceGrid has already set from
               // the same number.
               GroupOf(10).Select(l.InfluenceUpliftFormula != 0 ? 11 : 10);
               {
                 // The click handling runs below for both boxes in turn.
                 QSignalBlocker block(Chk_gm51[0]);
                 Chk_gm51[0]->SetValue(l.InfluenceUpliftCoefficientsSet != 0 ? 1 : 0);
               }
               // Run for both boxes because each call sets only its own button when the two
               // already agree. If checked, each call also fits the coefficient lists to the
               // present span counts.
               ArbitraryUpliftClick(0);
               ArbitraryUpliftClick(1);
               // 11.
               if (hooks.ShowMovingLoads) hooks.ShowMovingLoads();
               // 12.
               if (hooks.ShowInfluenceView) hooks.ShowInfluenceView();
             }});
}

}  // namespace dravik::kelvane::ui

#include "kelvane/ui/main/page_set.h"

#include <QEvent>
#include <optional>
#include <string>

#include "kelvane/common/ground_surface.h"
#include "kelvane/data/default_load_combinations.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/dialogs/combination_steps.h"
#include "kelvane/ui/dialogs/load_combination_window.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/dialogs/twin_dialogs.h"
#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"
#include "kelvane/ui/pages/piles/pile_dimension_page.h"
#include "kelvane/ui/pages/piles/soil_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/open_results_window.h"
#include "kelvane/ui/results/result_window_state.h"
#include "kelvane/ui/results/results_window_host.h"
#include "kelvane/ui/views/influence_view.h"
#include "kelvane/ui/views/section_view.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

constexpr int kExternalForcePage = 5;
constexpr int kMovingLoadSubTab = 1;
constexpr int kInfluenceSubTab = 3;
constexpr int kSectionPage = 6;

// ---- What the other pages read of page 1 (and page 2) ----------------------------
// Each reads the page as it stands; without page 1, the input data as page 1
// would show them.

BasicConditions BasicConditionsOf(ConditionsPage* page1, ProgramState& state) {
  if (!page1) return BasicConditionsFromData(state);
  BasicConditions shown;
  shown.designOption = [page1](int index) { return page1->DesignOptionChosen(index); };
  shown.situationBox = [page1](int box) { return page1->SituationChosen(box); };
  shown.outlineText = [page1](int index) { return page1->OutlineText(index).value_or(std::string()); };
  shown.studyListCounts = [page1] { return page1->StudyPositionCounts(); };
  return shown;
}

// A box of page 1; without page 1, the stored value as it would show it.
std::string BlockBoxText(std::optional<std::string> shown, double stored) {
  return shown ? *shown : platform::FormatNumber(stored, "#0.000");
}

// The row counts page 1 has in force; without page 1, the stored ones.
RowCounts RowCountsOf(ConditionsPage* page1, const ProgramState& state) {
  if (page1) return {page1->Layout().PlanRowCounts[0], page1->Layout().PlanRowCounts[1]};
  return {state.data.pier.PileRowsPar, state.data.pier.PileRowsPerp};
}

// A box of page 1 or 2 as 地表面計算 reads it.
double GroundBox(const std::optional<std::string>& text) {
  if (!text || text->empty()) return kEmptyGroundInput;
  return NumberBoxValue(*text);
}

// The inputs of 地表面計算 as pages 1 and 2 show them; without page 1, as
// they would show the stored data.
GroundSurfaceInputs GroundInputsOf(ConditionsPage* page1, SuperstructurePage* page2, const ProgramState& state) {
  GroundSurfaceInputs in;
  if (!page1) {
    const PierDimensions& pier = state.data.pier;
    in.top = pier.TopElevation;
    in.bottom = pier.BottomElevation;
    in.front = pier.DesignDepthFront;
    in.back = pier.DesignDepthBack;
    in.start = pier.SlopePosition[0];
    in.end = pier.SlopePosition[1];
    return in;
  }
  in.top = GroundBox(page1->TopElevationText());
  in.bottom = GroundBox(page1->BottomElevationText());
  in.front = GroundBox(page1->FrontDesignDepthText());
  in.back = GroundBox(page1->BackDesignDepthText());
  in.start = GroundBox(page1->SlopeStartText());
  in.end = GroundBox(page1->SlopeEndText());
  // The apron gradient counts only for the influence-line method.
  in.apron = 0.0;
  if (page1->InfluenceLineMethodChosen() && page2)
    if (std::optional<std::string> apron = page2->ApronGradientText(); apron && !apron->empty())
      in.apron = NumberBoxValue(*apron);
  return in;
}

// A sub-tab's help button stays on top of the controls built near it.
void RaiseHelpButton(MainWindow& window, int index) {
  if (CommandButton* help = window.HelpButton(index)) help->raise();
}

}  // namespace

// The results window's host: the runs open it on the results they read; it
// keeps the main window disabled while it is open (DialogOpenFlags) and reads
// the rounding option of page 1. The view state lasts across openings.
class PageSet::ResultsWindowConnection : public ResultsWindowHost {
 public:
  explicit ResultsWindowConnection(MainWindow& window) : window_(window) {}

  void Open() {
    OpenResultsWindow(window_.Runs().Core(), window_.State(), state_, *this, limitState_, window_.Messages(),
                      &window_);
  }

  void SetDialogOpenFlag(int index, bool open) override {
    if (open) {
      window_.Runs().DialogFlags().Set(index);
    } else {
      window_.Runs().DialogFlags().Clear(index);
    }
  }
  bool RoundHalfUp() const override { return window_.State().RoundHalfUp == 1; }

 private:
  MainWindow& window_;
  ResultWindowState state_;
  LimitStateViews limitState_;
};

// ==== The set, top to bottom ========================================================

PageSet::PageSet(MainWindow& window, PageParts parts) : QObject(&window), window_(window), parts_(parts) {
  if (parts.conditions) BuildConditions();
  if (parts.superstructure) BuildSuperstructure();
  if (parts.dialogs) BuildDialogs();
  if (parts.resultsWindow) BuildResultsWindow();
  if (parts.sectionView) BuildSectionView();
  if (parts.externalForces) BuildExternalForces();
  if (parts.influenceView) BuildInfluenceView();
  if (parts.movingLoadTable) BuildMovingLoadTable();
  if (parts.pilesAndSoil) BuildPilesAndSoil();
  ConnectPages();
  ConnectMainWindow();
}

PageSet::~PageSet() { delete combination_.data(); }

// ---- The parts -------------------------------------------------------------------------

void PageSet::BuildConditions() {
  ConditionsPage::Host host;
  for (int s = 0; s < 5; ++s) host.frames[static_cast<std::size_t>(s)] = window_.SubTabFrame(1, s);
  host.container = window_.Container(1);
  host.status = window_.Status();
  host.ui = &window_;
  MainWindow* w = &window_;
  host.enablePageButtons = [w](bool enabled) {
    for (int page = 2; page <= 6; ++page) w->SetPageButtonEnabled(page, enabled);
  };
  conditions_ = std::make_unique<ConditionsPage>(window_.State(), std::move(host));
  // The pictures reach into the corner of the sub-tabs' help buttons.
  for (int s = 0; s < 5; ++s) RaiseHelpButton(window_, s);
  window_.Binding().Register(1, &conditions_->Section());
  ConditionsPage* page = conditions_.get();
  window_.Binding().SetStudyPositionCounts([page] { return page->StudyPositionCounts(); });
}

void PageSet::BuildSuperstructure() {
  SuperstructurePage::Host host;
  host.frames = {window_.SubTabFrame(2, 0), window_.SubTabFrame(2, 1)};
  host.status = window_.Status();
  host.ui = &window_;
  // Page 1 as it stands when asked.
  ProgramState* state = &window_.State();
  host.checkDirection = [this, state] {
    if (conditions_) return conditions_->PerpendicularDirectionChosen() ? 0 : 1;
    return state->data.conditions.CheckDirection == 0 ? 0 : 1;
  };
  host.blockLengthText = [this, state] {
    return BlockBoxText(conditions_ ? conditions_->BlockLengthText() : std::nullopt, state->data.pier.PlanLength);
  };
  host.blockWidthText = [this, state] {
    return BlockBoxText(conditions_ ? conditions_->BlockWidthText() : std::nullopt, state->data.pier.PlanWidth);
  };
  host.planBlock = [this, state] {
    if (conditions_)
      return std::array<double, 2>{conditions_->Layout().PlanBlockLength, conditions_->Layout().PlanBlockWidth};
    return std::array<double, 2>{state->data.pier.PlanLength, state->data.pier.PlanWidth};
  };
  superstructure_ = std::make_unique<SuperstructurePage>(window_.State(), std::move(host));
  for (int s = 5; s <= 6; ++s) RaiseHelpButton(window_, s);
  window_.Binding().Register(2, &superstructure_->Section());
}

void PageSet::BuildDialogs() {
  // A closed main window is hidden by the program: the combination window
  // closes with it (see eventFilter).
  window_.installEventFilter(this);
}

void PageSet::BuildResultsWindow() { results_ = std::make_unique<ResultsWindowConnection>(window_); }

void PageSet::BuildSectionView() {
  SectionView::Host host;
  host.frame = window_.SubTabFrame(kSectionPage, 0);
  if (!host.frame) return;
  ProgramState* state = &window_.State();
  host.input = [state] { return SectionInput{&state->data, state->SectionPointPercent, state->QnbPileGroupForm}; };
  host.bandState = &window_.Views.Mouse_sw;
  host.zoomMode = &window_.Views.Disp_mode;
  host.labelOffset = LabelOffsetPx;
  section_ = new SectionView(std::move(host));
  section_->setObjectName("SectionView");
  RaiseHelpButton(window_, 12);
}

void PageSet::BuildExternalForces() {
  ExternalForcePage::Host host;
  for (int s = 0; s < 4; ++s) host.frames[static_cast<std::size_t>(s)] = window_.SubTabFrame(kExternalForcePage, s);
  host.container = window_.Container(kExternalForcePage);
  host.status = window_.Status();
  host.ui = &window_;
  host.page1 = BasicConditionsOf(conditions_.get(), window_.State());
  externalForces_ = std::make_unique<ExternalForcePage>(window_.State(), std::move(host));
  window_.Binding().Register(kExternalForcePage, &externalForces_->Section());
}

void PageSet::BuildInfluenceView() {
  InfluenceView::Host host;
  host.frame = window_.SubTabFrame(kExternalForcePage, kInfluenceSubTab);
  if (!host.frame) return;
  ProgramState* state = &window_.State();
  MainWindow* w = &window_;
  host.programFolder = [state] { return state->ProgramFolder; };
  host.conditions = [state]() -> DesignConditions& { return state->data.conditions; };
  host.resultsLoaded = &state->InfluenceResultsLoaded;
  host.bandState = &window_.Views.Mse_sw;
  host.zoomMode = &window_.Views.Dsp_md;
  host.showHelp = [w](const HelpSentence& sentence) { w->ShowHelpSentence(sentence); };
  host.runInfluenceCalc = [w] { (void)w->Runs().InfluenceLineButton(); };
  host.focusMainWindow = [w] { w->activateWindow(); };
  influence_ = new InfluenceView(std::move(host));
  influence_->setObjectName("InfluenceView");
  RaiseHelpButton(window_, 11);
}

void PageSet::BuildMovingLoadTable() {
  QFrame* frame = window_.SubTabFrame(kExternalForcePage, kMovingLoadSubTab);
  if (!frame) return;
  MovingLoadTable::Host host;
  host.state = &window_.State();
  host.ui = &window_;
  host.popup = window_.MovingLoadPopup();
  host.window = &window_;
  movingLoads_ = new MovingLoadTable(host, frame, this);
  // The sub-tab's help button would lie on the beam list at its usual place
  // low on the right: it goes above the list, right of the label.
  if (CommandButton* help = window_.HelpButton(9)) PlaceTwips(help, 10320, 1230, 1095, 375);
}

void PageSet::BuildPilesAndSoil() {
  auto host = [this](int page) {
    PilePageHost h;
    h.frame = window_.SubTabFrame(page, 0);
    h.status = window_.Status();
    h.ui = &window_;
    ProgramState* state = &window_.State();
    h.rowCounts = [this, state] { return RowCountsOf(conditions_.get(), *state); };
    h.groundInputs = [this, state] { return GroundInputsOf(conditions_.get(), superstructure_.get(), *state); };
    return h;
  };
  piles_ = std::make_unique<PileDimensionPage>(window_.State(), host(3));
  soil_ = std::make_unique<SoilPage>(window_.State(), host(4));
  window_.Binding().Register(3, &piles_->Section());
  window_.Binding().Register(4, &soil_->Section());
}

// ---- Between the pages -------------------------------------------------------------

void PageSet::ConnectPages() {
  if (ConditionsPage* page1 = conditions_.get()) {
    // Page 1 applied a pile-row count and laid the rows out anew: the
    // pile-row lists of pages 3, 4 and 5.
    page1->hooks.FillPileRowLists = [this] {
      if (piles_) piles_->FillPileRowLists();
    };
    page1->hooks.FillSoilPileLists = [this] {
      if (soil_) soil_->FillSoilPileLists();
    };
    page1->hooks.FillPileHeadSectionList = [this] {
      if (externalForces_) externalForces_->FillPileHeadSectionList();
    };
    // Page 1 rebuilt its study-position lists: page 6's pile-row list from
    // the row counts entered and the row tables, its first entry shown. The
    // tables are named after the beam lines they list, which stand on the
    // rows of the other direction: a section across the face line takes its
    // row from the perpendicular beam lines' table (rows counted along the
    // face line), a section along it from the parallel one.
    page1->hooks.StudyListsRefilled = [this, page1] {
      if (section_) section_->RefillRowList(page1->Layout().PlanRowCounts, page1->StudyRows.Perp, page1->StudyRows.Par);
    };
    // Page 1's design choices: page 2's slab self-weight frame, then page 5.
    if (superstructure_ || externalForces_)
      page1->hooks.ApplyDesignChoices = [this](const DesignChoiceState& choices) {
        if (superstructure_) superstructure_->ApplySlabWeightChoice(choices.slabWeightFrame, choices.SlabWeightDirection);
        if (externalForces_) externalForces_->ApplyDesignChoices(choices);
      };
    // Bt_Combi and Bt_KSel open the dialogs.
    if (parts_.dialogs) {
      page1->hooks.OpenCombinationDialog = [this] { OpenCombinationWindow(); };
      page1->hooks.OpenPileCountDialog = [this] { OpenPileCountDialog(); };
    }
  }

  if (ExternalForcePage* page5 = externalForces_.get()) {
    // The vehicle steps are the moving-load table's (nothing without it);
    // the store of its use lists comes first in the store, the vehicles are
    // compared after it. Fill step 12 is the influence view's.
    page5->hooks.ShowMovingLoads = [this] {
      if (movingLoads_) movingLoads_->ShowNamesAndUseLists();
    };
    page5->hooks.StoreMovingLoadUseSelection = [this] {
      if (movingLoads_) movingLoads_->StoreUseSelection();
    };
    page5->hooks.MovingLoadsDiffer = [this] { return MovingLoadsChanged(); };
    page5->hooks.ShowInfluenceView = [this] { ShowInfluenceView(); };
    page5->hooks.OpenUpliftCoefficients = [this] { OpenUpliftCoefficients(); };
  }
}

// ---- The main window's hooks, each set once -----------------------------------------

void PageSet::ConnectMainWindow() {
  PageHooks& hooks = window_.Hooks();
  ConditionsPage* page1 = conditions_.get();
  SuperstructurePage* page2 = superstructure_.get();
  PileDimensionPage* page3 = piles_.get();
  SoilPage* page4 = soil_.get();
  ExternalForcePage* page5 = externalForces_.get();
  MovingLoadTable* table = movingLoads_;
  InfluenceView* influence = influence_;
  SectionView* section = section_;

  // The start-up's set-up procedures, in the order the start-up runs them.
  std::map<SetUpProcedure, std::function<void()>>& setUp = hooks.setUp;
  if (table) setUp[SetUpProcedure::ClearMovingLoadCopy] = [table] { table->ClearMovingLoadCopy(); };
  if (page1) {
    setUp[SetUpProcedure::HidePage1Controls] = [page1] { page1->HideStartUpControls(); };
    setUp[SetUpProcedure::HidePage1SubTabControls] = [page1] { page1->HideSubTabStartUpControls(); };
    setUp[SetUpProcedure::ResetPileArrangementEditor] = [page1] {
      page1->Layout().SelectedPileRowPar = 1;
      page1->Layout().SelectedPileRowPerp = 1;
      for (int i = 0; i < 2; ++i)
        if (FlexGrid* grid = page1->GridofPile[i]; grid && grid->Rows() > 1) grid->SetRow(1);
    };
    setUp[SetUpProcedure::FillJointConditionList] = [page1] { page1->FillJointConditionList(); };
  }
  if (page5) setUp[SetUpProcedure::FillLoadCaseList] = [page5] { page5->FillLoadCaseList(); };
  if (page1) {
    setUp[SetUpProcedure::SetupCorrosionGrid] = [page1] { page1->SetupCorrosionGrid(); };
    setUp[SetUpProcedure::SetupPileGrids] = [page1] { page1->SetupPileGrids(); };
  }
  if (page2) {
    setUp[SetUpProcedure::HidePage2Controls] = [page2] { page2->HideStartUpControls(); };
    setUp[SetUpProcedure::FillRebarDiameterLists] = [page2] { page2->FillRebarDiameterLists(); };
    setUp[SetUpProcedure::FillMinRebarDiameterList] = [page2] { page2->FillMinRebarDiameterList(); };
    setUp[SetUpProcedure::SetupSlabWeightGrid] = [page2] { page2->SetupSlabWeightGrid(); };
    setUp[SetUpProcedure::SetupShapeGrid0] = [page2] { page2->SetupShapeGrid(0); };
    setUp[SetUpProcedure::SetupShapeGrid1] = [page2] { page2->SetupShapeGrid(1); };
    setUp[SetUpProcedure::SetupRebarCountGrid0] = [page2] { page2->SetupRebarCountGrid(0); };
    setUp[SetUpProcedure::SetupRebarCountGrid1] = [page2] { page2->SetupRebarCountGrid(1); };
  }
  if (page3) {
    setUp[SetUpProcedure::HidePage3Controls] = [page3] { page3->HideStartUpControls(); };
    setUp[SetUpProcedure::FillSteelGradeList] = [page3] { page3->FillSteelGradeList(); };
    setUp[SetUpProcedure::CatalogueCheckClick] = [page3] { page3->CatalogueSwitch(); };
  }
  if (page4) setUp[SetUpProcedure::SetupSoilGrid] = [page4] { page4->SetupSoilGrid(); };
  if (page5) {
    setUp[SetUpProcedure::SetUpPage5Controls] = [page5] { page5->SetUpPage5Controls(); };
    setUp[SetUpProcedure::SetupForceGrid] = [page5] { page5->SetupForceGrid(); };
  }
  if (table) setUp[SetUpProcedure::SetupMovingLoadGrid] = [table] { table->SetupMovingLoadGrid(); };
  if (page5) setUp[SetUpProcedure::SetupPileHeadForceGrid] = [page5] { page5->SetupPileHeadForceGrid(); };
  if (influence) setUp[SetUpProcedure::SetupLoadPositionGrid] = [influence] { influence->SetupLoadPositionGrid(); };
  if (page5) setUp[SetUpProcedure::FillPileHeadSectionList] = [page5] { page5->FillPileHeadSectionList(); };
  if (section) setUp[SetUpProcedure::SelectPage6Direction] = [section] { section->Op_gm61[0]->SetValue(true); };

  // The page selector, before and after a page's container is shown, and
  // page 5's sub-tab change.
  if (parts_.dialogs) hooks.afterShow[1] = [this] { CombinationsAtPageOneShow(); };
  if (page2) hooks.afterShow[2] = [page2] { page2->DrawJointSlabFigure(-1); };
  if (influence) {
    hooks.beforeShow[kExternalForcePage] = [influence] { influence->BeforeShow(); };
    hooks.afterShow[kExternalForcePage] = [influence] { influence->AfterShow(); };
    hooks.afterSubTab[kExternalForcePage] = [influence](int) { influence->SubTabChanged(); };
  }
  if (section) {
    hooks.beforeShow[kSectionPage] = [section] { section->BeforeShow(); };
    hooks.afterShow[kSectionPage] = [section] { section->AfterShow(); };
  }

  // File New, Open, Import and a recent file. The views forget the project
  // replaced: nothing of its influence results or its section is shown
  // for the new one.
  if (page1 || page5 || page3 || influence || section) {
    auto forgetViews = [influence, section] {
      if (influence) influence->ForgetProject();
      if (section) section->ForgetProject();
    };
    hooks.resetForNewProject = [page1, page3, page4, page5, forgetViews] {
      forgetViews();
      if (page1) page1->ResetForNewProject();
      if (page5) page5->ForgetShownCase();
      if (page3) {
        page3->ResetSelections();
        page4->ResetSelections();
      }
    };
    hooks.resetPageSelections = [page1, page3, page4, page5, forgetViews] {
      forgetViews();
      if (page1) page1->ResetPageSelections();
      if (page5) page5->ForgetShownCase();
      if (page3) {
        page3->ResetSelections();
        page4->ResetSelections();
      }
    };
  }
  if (page1) {
    hooks.cutPileGrids = [page1] { page1->CutPileGrids(); };
    hooks.restorePileGrids = [page1] { page1->RestoreCutPileGrids(); };
  }
  // The definition window works on no entry.
  if (table) hooks.clearSelectedMovingLoad = [table] { table->session.EditIndex = 0; };

  // What the input checks and the runs read of pages 1 and 2: the boxes as
  // the pages show them (the pavement thickness page 2's).
  if (page1 || page2) {
    ProgramState* state = &window_.State();
    hooks.inputBoxesToCheck = [page1, page2, state] {
      InputBoxTexts texts = page1 ? page1->InputBoxesToCheck() : InputBoxTextsOf(state->data);
      if (page2) texts.PavementThickness = page2->PavementThicknessText();
      return texts;
    };
  }
  if (page1) {
    hooks.calcFlagControlsShown = [page1] { return page1->CalcFlagControlsShown(); };
    hooks.showCraneInfluenceFrame = [page1] { page1->ShowCraneInfluenceFrame(); };
  }
  if (influence) hooks.closeLoadPositionWindow = [influence] { influence->ClosePlacementWindow(); };
  if (results_) hooks.openResultsWindow = [this] { results_->Open(); };
}

// ---- The dialogs and the influence view's step ---------------------------------------

CombinationChoices PageSet::ShownCombinationChoices() const {
  CombinationChoices choices;
  if (ConditionsPage* page = conditions_.get()) {
    choices.allowableStress = page->AllowableStressChosen();
    choices.direction =
        page->PerpendicularDirectionChosen() ? CombinationDirection::Perpendicular : CombinationDirection::Parallel;
    choices.positionPerp = page->StudyListPosition(1);
    choices.positionPar = page->StudyListPosition(0);
    return choices;
  }
  const InputData& data = window_.State().data;
  choices.allowableStress = data.conditions.LimitStateDesign == 0;
  choices.direction =
      data.conditions.CheckDirection == 0 ? CombinationDirection::Perpendicular : CombinationDirection::Parallel;
  choices.positionPerp = data.pier.SelectedCheckPositionPerp + 1;
  choices.positionPar = data.pier.SelectedCheckPositionPar + 1;
  return choices;
}

int PageSet::ShownCheckDirection() const {
  if (ConditionsPage* page = conditions_.get()) return page->ParallelDirectionChosen() ? 0 : 1;
  return window_.State().data.conditions.CheckDirection == 1 ? 0 : 1;
}

LoadCombinationWindow* PageSet::OpenedCombinationWindow() const {
  if (!combination_ || !combination_->isVisible()) return nullptr;
  return combination_;
}

void PageSet::OpenCombinationWindow() {
  if (!parts_.dialogs) return;
  if (LoadCombinationWindow* open = OpenedCombinationWindow()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* combination =
      new LoadCombinationWindow(window_.State(), [this] { return ShownCombinationChoices(); }, window_.Messages());
  combination->setAttribute(Qt::WA_DeleteOnClose);
  // A text typed into a cell that is no mark is refused with the box every
  // grid shows.
  for (int g : combination->GridofCombi.Indexes()) combination->GridofCombi[g]->SetMessages(&window_);
  combination->Set_Frm_Data();
  combination_ = combination;
  OpenOver(combination, &window_);
  combination->show();
}

void PageSet::CombinationsAtPageOneShow() {
  InputData& data = window_.State().data;
  const bool rows = data.pier.PileRowsPar > 0 && data.pier.PileRowsPerp > 0;
  // The page selector is told a replaced input by no page being current.
  const bool replaced = window_.Binding().CurrentPage == -1;
  if (rows) InitEmptyLoadCombinations(data);
  // Closes the open window without storing.
  if (rows || replaced)
    if (LoadCombinationWindow* open = OpenedCombinationWindow()) open->close();
}

bool PageSet::eventFilter(QObject* watched, QEvent* event) {
  // A closed window is hidden by the program; a minimised one by the window
  // system.
  if (event->type() == QEvent::Hide && !event->spontaneous() && combination_) combination_->close();
  return QObject::eventFilter(watched, event);
}

void PageSet::OpenUpliftCoefficients() {
  if (!parts_.dialogs) return;
  UpliftCoefficientDialog dialog(window_.State(), [this] { return ShownCheckDirection(); }, &window_);
  dialog.Grid()->SetMessages(&window_);
  dialog.Load();
  dialog.exec();
}

void PageSet::OpenPileCountDialog() {
  if (!parts_.dialogs || !conditions_) return;
  ConditionsPage* page = conditions_.get();
  PileCountDialog dialog(
      window_.State(), [this] { return ShownCheckDirection(); },
      [page](int d) { return page->PileRowCountText(d); }, &window_);
  dialog.Grid()->SetMessages(&window_);
  dialog.Load();
  dialog.exec();
}

bool PageSet::MovingLoadsChanged() {
  if (movingLoads_) movingLoads_->StoreUseSelection();
  return MovingLoadsDiffer(window_.State().data, window_.State().movingLoadsSnapshot);
}

void PageSet::ShowInfluenceView() {
  ProgramState& state = window_.State();
  const bool stale = EffectResultsAreStale(state.ProgramFolder, window_.Runs().Core().flags(), state.ProjectName,
                                           state.data.conditions.CheckDirection, window_.Runs().CalcFlagControlsShown());
  if (stale) {
    state.InfluenceResultsLoaded = 0;
    if (influence_) influence_->ShowStale();
    return;
  }
  state.InfluenceResultsLoaded = -1;
  // Results that cannot be read count as none.
  if (influence_ && !influence_->ShowCurrent()) state.InfluenceResultsLoaded = 0;
}

}  // namespace dravik::kelvane::ui

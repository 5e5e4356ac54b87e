#include "kelvane/ui/views/influence_view.h"

#include <QApplication>
#include <QFont>

#include "kelvane/ui/common/list_steps.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/views/influence_extents.h"
#include "kelvane/ui/views/influence_painting.h"
#include "kelvane/ui/views/navigation_controls.h"

namespace dravik::kelvane::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QStringList Items(const std::vector<std::string>& entries) {
  QStringList items;
  for (const std::string& e : entries) items << Q(e);
  return items;
}

// The list index of the text shown: the first equal item, else the count.
int IndexOfText(const ComboBox* combo) {
  const QString text = combo->currentText();
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i) == text) return i;
  return combo->count();
}

}  // namespace

InfluenceView::InfluenceView(Host host)
    : QObject(host.frame),
      host_(std::move(host)),
      navigator_(ViewNavigation{&window_, host_.bandState, host_.zoomMode, kInfluenceScrollStep,
                                [this] {
                                  // 全　体: the picture extents stay those of the last set-up.
                                  FitInfluenceExtents(window_, Results.tables, Selection.SelectedSectionForce);
                                  SetInfluenceScale(window_);
                                },
                                [this] { Repaint(); }, [this] { ShowBand(); }, [this] { zoomGroup_.Clear(); }}) {
  Build(host_.frame);
  SetupLoadPositionGrid();
}

InfluenceView::~InfluenceView() {
  if (placementWindow_) delete placementWindow_.data();
}

void InfluenceView::Build(QWidget* frame) {
  Bt_gm52 = new CommandButton(QString::fromUtf8("影響線計算"), frame);
  Bt_gm52->setObjectName("Bt_gm52(0)");
  PlaceTwips(Bt_gm52, 9150, 90, 2055, 435);
  connect(Bt_gm52, &CommandButton::Click, this, [this] { InfluenceLineButtonClick(); });

  // The five selectors side by side above the picture, each with its label
  // and its step buttons below it.
  struct SelectorPlace {
    const char* label;
    const char* labelName;
    int left, width;
  };
  const SelectorPlace places[] = {{"断面力", "Lbl_gm5(13)", 120, 1500},
                                  {"着目点", "Lbl_gm5(14)", 1740, 2000},
                                  {"作用荷重", "Lbl_gm5(15)", 3860, 2700},
                                  {"符号", "Lbl_gm5(11)", 6680, 900},
                                  {"方向", "Lbl_gm5(26)", 7700, 1100}};
  for (int i = 0; i < 5; ++i) {
    const SelectorPlace& p = places[i];
    auto* label = new QLabel(QString::fromUtf8(p.label), frame);
    label->setObjectName(p.labelName);
    PlaceTwips(label, p.left, 60, p.width, 240);
    SelectorLabels[static_cast<std::size_t>(i)] = label;
    auto* combo = new ComboBox(frame);
    combo->setObjectName(QString("Cmb_gm52(%1)").arg(i));
    PlaceTwips(combo, p.left, 300, p.width, 330);
    connect(combo, &ComboBox::Click, this, [this, i] { SelectorClick(i); });
    connect(combo, &ComboBox::GotFocus, this, [this, i] {
      if (host_.showHelp) host_.showHelp(ShowHelpPage5(i, 5, 0));
    });
    Cmb_gm52[static_cast<std::size_t>(i)] = combo;
  }
  const char* stepCaptions[] = {"<<", "<", ">", ">>"};
  for (int i = 0; i < 8; ++i) {
    const SelectorPlace& p = places[i < 4 ? 1 : 2];
    auto* b = new CommandButton(QString::fromUtf8(stepCaptions[i % 4]), frame);
    b->setObjectName(QString("Bt_gm53(%1)").arg(i));
    PlaceTwips(b, p.left + (i % 4) * 500, 660, 480, 300);
    connect(b, &CommandButton::Click, this, [this, i] { PointStepClick(i); });
    connect(b, &CommandButton::MouseMove, this, [this, i] {
      if (host_.showHelp) host_.showHelp(ShowHelpPage5(i, 7, 1));
    });
    Bt_gm53[static_cast<std::size_t>(i)] = b;
  }
  const int endSelectors[] = {0, 3, 4};
  for (int i = 0; i < 6; ++i) {
    const SelectorPlace& p = places[endSelectors[i / 2]];
    const int width = p.width / 2 - 15;
    auto* b = new CommandButton(QString::fromUtf8(i % 2 == 0 ? "<" : ">"), frame);
    b->setObjectName(QString("Bt_gm54(%1)").arg(i));
    PlaceTwips(b, p.left + (i % 2) * (width + 30), 660, width, 300);
    connect(b, &CommandButton::Click, this, [this, i] { EndStepClick(i); });
    connect(b, &CommandButton::MouseMove, this, [this, i] {
      if (host_.showHelp) host_.showHelp(ShowHelpPage5(i, 8, 1));
    });
    Bt_gm54[static_cast<std::size_t>(i)] = b;
  }

  Frm_gm5_15 = new Frame(QString::fromUtf8("最大断面力"), frame);
  Frm_gm5_15->setObjectName("Frm_gm5(15)");
  PlaceTwips(Frm_gm5_15, 9150, 600, 2055, 780);
  Txt_gm5_13 = new TextBox(Frm_gm5_15);
  Txt_gm5_13->setObjectName("Txt_gm5(13)");
  Txt_gm5_13->setReadOnly(true);
  Txt_gm5_13->setAlignment(Qt::AlignRight);
  PlaceTwips(Txt_gm5_13, 120, 300, 1155, 330);
  Lbl_gm51 = new QLabel(QString::fromUtf8("(kN･m)"), Frm_gm5_15);
  Lbl_gm51->setObjectName("Lbl_gm51");
  PlaceTwips(Lbl_gm51, 1320, 330, 700, 270);

  Pic_bm51 = new PictureBox(frame);
  Pic_bm51->setObjectName("Pic_bm51");
  Pic_bm51->SetSizeTwips(kInfluencePictureWidth, kInfluencePictureHeight);
  PlaceTwips(Pic_bm51, 450, 1230, kInfluencePictureWidth, kInfluencePictureHeight);
  Pic_bm51->SetBackColor(QColor(0, 0, 0));
  Pic_bm51->Cls();
  const NavigationControls navigation = BuildNavigationControls(
      frame, this, navigator_, zoomGroup_, Pic_bm51,
      {.strips = {{
           {"Vsb_gm_e(up)", {450, 990, 8385, 240}},
           {"Vsb_gm_e(down)", {450, 6075, 8385, 240}},
           {"Hsb_gm_e(left)", {240, 1230, 210, 4845}},
           {"Hsb_gm_e(right)", {8835, 1230, 240, 4845}}}},
       .zoomArray = "Op_gm50",
       .zoomIn = {9150, 1470, 2055, 315},
       .zoomPitch = 450,
       .fitName = "Bt_gm50",
       .fitTop = 2370});
  ArrowStrips = navigation.arrowStrips;
  Op_gm50 = navigation.zoomOptions;
  Bt_gm50 = navigation.fitButton;

  GridofTKPos = new FlexGrid(frame);
  GridofTKPos->setObjectName("GridofTKPos");
  // The header 載荷位置(m) fits its 1100 twips at this size.
  QFont gridFont = GridofTKPos->font();
  gridFont.setPointSizeF(8.0);
  GridofTKPos->setFont(gridFont);
  connect(GridofTKPos, &FlexGrid::Click, this, [this] { PlacementGridClick(); });
  connect(GridofTKPos, &FlexGrid::LostFocus, this, [this] { PlacementGridLostFocus(); });
}

void InfluenceView::SetupLoadPositionGrid() {
  FlexGrid* g = GridofTKPos;
  g->SetCols(2);
  g->SetRows(kPlacementGridVisibleRows);
  g->SetTextMatrix(0, 0, "作用数");
  g->SetTextMatrix(0, 1, "載荷位置(m)");
  g->SetColWidth(0, 800);
  g->SetColWidth(1, 1100);
  g->SetColAlignment(0, Qt::AlignCenter);
  PlaceTwips(g, 9150, 2790, 800 + 1100 + 100, kPlacementGridVisibleRows * g->RowHeight(0) + 100);
}

// ---------------------------------------------------------------- the page

namespace {

// The files ShowCurrent reads. A run writes each of them anew, to a
// temporary file renamed over the old one: a file it wrote has a time of
// its own.
constexpr const char* kTableFiles[] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv",
                                       "fb_sss.csv", "cj_m_ek.csv", "cj_s_ek.csv"};

}  // namespace

std::optional<InfluenceView::TablesRead> InfluenceView::TablesOf(const std::filesystem::path& folder) {
  TablesRead tables;
  tables.folder = folder;
  for (const char* name : kTableFiles) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder / name, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(folder / name, error);
    if (error) return std::nullopt;
    tables.files.emplace_back(size, time);
  }
  return tables;
}

bool InfluenceView::ShowCurrent() {
  const std::filesystem::path folder = host_.programFolder ? host_.programFolder() : std::filesystem::path();
  // The tables of the largest pier's run hold some 20 MB: read at every
  // show of page 5 they took half a second. Tables unchanged since they
  // were read in full give what was read, and set in the design conditions
  // what their reading set.
  std::optional<TablesRead> tables = TablesOf(folder);
  if (tables && read_ && *tables == *read_) {
    if (host_.conditions) {
      host_.conditions().InfluenceSettlement = read_->settlement;
      host_.conditions().CraneInfluenceOption = read_->crane;
    }
  } else {
    read_.reset();
    // Every reader runs, so that each keeps what it could read; a table
    // read in part would show lines that belong to no run.
    bool read = ReadInfluenceLinesCJ(folder, Results.tables) == 0;
    read = ReadInfluenceLinesFB(folder, Results.tables) == 0 && read;
    if (host_.conditions) read = ReadMovingLoadEffects(folder, Results.effects, host_.conditions()) == 0 && read;
    if (!read) {
      ShowStale();
      return false;
    }
    // Files changed while they were read are read again next time.
    if (tables && host_.conditions && tables == TablesOf(folder)) {
      tables->settlement = host_.conditions().InfluenceSettlement;
      tables->crane = host_.conditions().CraneInfluenceOption;
      read_ = std::move(tables);
    }
  }
  EnableInfluenceView(true);
  FillSectionForceList();
  FillMovingLoadNameList();
  FillSignList();
  DrawInfluenceView();
  Repaint();
  return true;
}

// Results that do not belong to the input leave nothing of themselves on
// the page: no list item, no placement, no governing value, no line, no
// marker, no open load-position window. Only 影響線計算 stays to be used.
void InfluenceView::ShowStale() {
  ClosePlacementWindow();
  Results = InfluenceResults{};
  read_.reset();
  Selection = InfluenceSelection{};
  Selection.SelectedPlacementRow = -1;
  for (ComboBox* combo : Cmb_gm52) FillCombo(combo, {});
  const PlacementGridContent blank = PlacementGrid(Selection, Results);
  GridofTKPos->SetRows(blank.rows);
  for (int r = 1; r < blank.rows; ++r) {
    GridofTKPos->SetTextMatrix(r, 0, "");
    GridofTKPos->SetTextMatrix(r, 1, "");
  }
  // No row of the project replaced stays marked as chosen.
  GridofTKPos->ClearCurrentCell();
  Txt_gm5_13->SetText(QString());
  // The unit of the governing value goes back with the selectors: the one
  // the view starts with, not that of the last project's section force.
  Lbl_gm51->setText(Q(blank.unit));
  EnableInfluenceView(false);
  // The picture is cleared at once: a repaint draws nothing until results
  // are read again.
  Pic_bm51->Cls();
  Pic_bm51->ClearRubberBand();
  Pic_bm51->update();
}

void InfluenceView::ForgetProject() {
  if (host_.resultsLoaded) *host_.resultsLoaded = 0;
  ShowStale();
}

void InfluenceView::BeforeShow() { DrawInfluenceView(); }

void InfluenceView::AfterShow() {
  zoomGroup_.Clear();
  if (host_.bandState) *host_.bandState = -1;
  if (host_.zoomMode) *host_.zoomMode = -1;
  ShowBand();
}

void InfluenceView::SubTabChanged() {
  if (Loaded()) FillMovingLoadNameList();
}

void InfluenceView::ClosePlacementWindow() {
  if (placementWindow_) placementWindow_->close();
}

// The sign and direction selectors go with the others: without results
// their lists are empty and they would choose nothing.
void InfluenceView::EnableInfluenceView(bool enabled) {
  for (QLabel* label : SelectorLabels) label->setEnabled(enabled);
  Bt_gm50->setEnabled(enabled);
  for (CommandButton* b : Bt_gm53) b->setEnabled(enabled);
  for (CommandButton* b : Bt_gm54) b->setEnabled(enabled);
  for (ComboBox* combo : Cmb_gm52) combo->setEnabled(enabled);
  GridofTKPos->setEnabled(enabled);
  for (OptionButton* op : Op_gm50) op->setEnabled(enabled);
  for (CommandButton* b : ArrowStrips) b->setEnabled(enabled);
}

// ---------------------------------------------------------------- fills

void InfluenceView::FillSectionForceList() {
  const QStringList items{QString::fromUtf8(kSectionForceItems[0]), QString::fromUtf8(kSectionForceItems[1])};
  FillCombo(Cmb_gm52[0], items);
  Selector(Cmb_gm52[0], items.front());
}

void InfluenceView::FillInfluencePointList(int sectionForce) {
  const QStringList items = Items(InfluencePointEntries(Results.tables, sectionForce));
  FillCombo(Cmb_gm52[1], items);
  if (!items.isEmpty()) Selector(Cmb_gm52[1], items.front());
}

void InfluenceView::FillSignList() {
  const QStringList items{QString::fromUtf8(kSignItems[0]), QString::fromUtf8(kSignItems[1])};
  FillCombo(Cmb_gm52[3], items);
  Selector(Cmb_gm52[3], items.front());
}

void InfluenceView::FillLoadLineDirectionList() {
  const QString remembered = Cmb_gm52[4]->currentIndex() >= 0 ? Cmb_gm52[4]->currentText() : QString();
  const QStringList items =
      Items(LoadLineDirectionEntries(Results.effects.At(Selection.InfluenceSelectorIndex[2])));
  FillCombo(Cmb_gm52[4], items);
  if (items.isEmpty()) return;
  Selector(Cmb_gm52[4], items.contains(remembered) ? remembered : items.front());
}

void InfluenceView::FillMovingLoadNameList() {
  QStringList items;
  for (int i = 0; i < Results.effects.Count; ++i) items << Q(Results.effects.At(i).tkpNm());
  FillCombo(Cmb_gm52[2], items);
  Cmb_gm52[2]->setEnabled(!items.isEmpty());
  if (!items.isEmpty()) Selector(Cmb_gm52[2], items.front());
}

void InfluenceView::ShowLoadPositionGrid() {
  const PlacementGridContent content = PlacementGrid(Selection, Results);
  FlexGrid* g = GridofTKPos;
  g->SetRows(content.rows);
  // Other placements: none of them is chosen yet, as none is drawn.
  if (Selection.SelectedPlacementRow < 1) g->ClearCurrentCell();
  const TwipsRect place = GeometryTwips(g);
  PlaceTwips(g, place.left, place.top, content.widthTwips, place.height);
  for (int r = 1; r < content.rows; ++r) {
    const auto& cells = content.cells[static_cast<std::size_t>(r - 1)];
    g->SetTextMatrix(r, 0, cells[0]);
    g->SetTextMatrix(r, 1, cells[1]);
  }
  Txt_gm5_13->SetText(content.governing);
  Lbl_gm51->setText(Q(content.unit));
}

// ---------------------------------------------------------------- diagram

void InfluenceView::DrawInfluenceView() {
  ui::DrawInfluenceView(window_, Pic_bm51->ScaleLeft(), Pic_bm51->ScaleWidth(), Pic_bm51->ScaleTop(),
                        Pic_bm51->ScaleHeight(), Results.tables, Selection.SelectedSectionForce);
}

void InfluenceView::Repaint() {
  Pic_bm51->Cls();
  InfluencePaint paint;
  paint.results = &Results;
  paint.selection = &Selection;
  paint.window = &window_;
  paint.loaded = Loaded();
  if (host_.conditions) {
    const DesignConditions& c = host_.conditions();
    paint.influenceSettlement = c.InfluenceSettlement;
    paint.craneInfluenceOption = c.CraneInfluenceOption;
  }
  paint.sectionForceText = Cmb_gm52[0]->currentText();
  paint.pointText = Cmb_gm52[1]->currentText();
  PaintInfluenceDiagram(*Pic_bm51, paint);
  ShowBand();
  Pic_bm51->update();
}

void InfluenceView::ShowBand() {
  if (std::optional<BandCorners> band = navigator_.Band()) {
    Pic_bm51->SetRubberBox(QPointF(band->xa, band->ya), QPointF(band->xb, band->yb));
  } else {
    Pic_bm51->ClearRubberBand();
  }
}

// ---------------------------------------------------------------- handlers

void InfluenceView::SelectorClick(int index) {
  if (index < 0 || index > 4) return;
  ComboBox* combo = Cmb_gm52[static_cast<std::size_t>(index)];
  const int k = IndexOfText(combo);
  Selection.InfluenceSelectorIndex[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(k);
  // A placement chosen in the grid belongs to the line it was chosen on:
  // another line, load, sign or direction refills the grid without it.
  Selection.SelectedPlacementRow = -1;
  const std::string text = combo->currentText().toStdString();
  switch (index) {
    case 0:
      Selection.SelectedSectionForce = static_cast<std::int16_t>(k == 0 ? 0 : 1);
      DrawInfluenceView();
      FillInfluencePointList(Selection.SelectedSectionForce);
      return;
    case 1:
      SelectPointEntry(Selection, text);
      break;
    case 2:
      Selection.SelectedLoadSeries = Results.effects.At(k).tkpSrs();
      FillLoadLineDirectionList();
      return;
    case 3:
      Selection.SelectedSign = static_cast<std::int16_t>(text == "正" ? 0 : 1);
      break;
    case 4:
      Selection.SelectedDirection = static_cast<std::int16_t>(text == "全幅" ? 0 : 1);
      break;
  }
  Repaint();
  ShowLoadPositionGrid();
}

void InfluenceView::Select(int selector, int index) {
  ComboBox* combo = Cmb_gm52[static_cast<std::size_t>(selector)];
  Selection.InfluenceSelectorIndex[static_cast<std::size_t>(selector)] = static_cast<std::int16_t>(index);
  Selector(combo, combo->itemText(index));
}

void InfluenceView::PointStepClick(int index) {
  if (index < 0 || index > 7) return;
  const int a = index < 4 ? 1 : 2;
  const int count = Cmb_gm52[static_cast<std::size_t>(a)]->count();
  if (count < 1) return;  // nothing to step through
  int k = SteppedPosition(index % 4, Selection.InfluenceSelectorIndex[static_cast<std::size_t>(a)], count);
  if (k > count - 1) k = count - 1;
  Select(a, k);
}

void InfluenceView::EndStepClick(int index) {
  if (index < 0 || index > 5) return;
  const int selectors[] = {0, 3, 4};
  const int a = selectors[index / 2];
  const int count = Cmb_gm52[static_cast<std::size_t>(a)]->count();
  if (count < 1) return;  // nothing to step through
  Select(a, index % 2 == 0 ? 0 : count - 1);
}

void InfluenceView::PlacementGridClick() {
  const int row = GridofTKPos->Row();
  const int col = GridofTKPos->Col();
  if (row < 1 || col < 0 || GridofTKPos->CellText(row, col).isEmpty()) {
    // The picture follows: a placement chosen before is no longer drawn.
    Selection.SelectedPlacementRow = -1;
    Repaint();
    return;
  }
  Selection.SelectedPlacementRow = static_cast<std::int16_t>(row);
  Repaint();
  const bool wasOpen = LoadPositionWindowOpen();
  if (!wasOpen) {
    placementWindow_ = new LoadPositionWindow(placementPlace_);
    // Closed (and deleted later): open no more from this moment on.
    connect(placementWindow_, &LoadPositionWindow::Closing, this, [this](QPoint place) {
      placementPlace_ = place;
      placementWindow_ = nullptr;
    });
    placementWindow_->show();
  }
  placementWindow_->Set_FormCaption(Cmb_gm52[2]->currentText(), Cmb_gm52[4]->currentText());
  placementWindow_->Set_GridofETK_Data(LoadPositions(Selection, Results));
  if (wasOpen) {
    if (host_.focusMainWindow) host_.focusMainWindow();
  } else {
    placementWindow_->activateWindow();
  }
}

void InfluenceView::PlacementGridLostFocus() {
  Selection.SelectedPlacementRow = -1;
  Repaint();
}

void InfluenceView::InfluenceLineButtonClick() {
  if (host_.runInfluenceCalc) host_.runInfluenceCalc();
}

}  // namespace dravik::kelvane::ui

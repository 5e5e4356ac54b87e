/*
 * Builds the pile dimension page and moves one pile's dimensions between its record and the
 * controls. The two row lists select the pile: RowSelect stores the controls into the old pile,
 * changes the row number and shows the new pile. The diameter and the two wall thicknesses have
 * two sets of controls, text boxes and catalogue lists, and CatalogueSwitch decides which set is
 * visible and gets stored. StorePileRow and ShowPileRow find their pile through SelectedRowPerp
 * and SelectedRowPar, so storing must come before either number changes.
 */
#include "kelvane/ui/pages/piles/pile_dimension_page.h"

#include "kelvane/data/input_fields.h"
#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/list_steps.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/pile_soil_sections.h"
#include "kelvane/ui/common/status_help.h"
#include "kelvane/ui/pages/piles/pile_picture.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const char* text) { return QString::fromUtf8(text); }
std::string FormatValue(double value, const char* pattern) { return platform::FormatNumber(value, pattern); }

// The pattern of box Txt_gm2(index): lengths and the angle in m and degrees
// with three decimals, the diameter and wall thicknesses in mm with one, the
// joint's stress reduction in % with two.
const char* BoxPattern(int index) {
  // StorePileRow and ShowPileRow repeat these patterns as literals. They must stay equal, since an
  // untouched box is recognised by the text its stored value formats to.
  if (index >= 3 && index <= 5) return "#0.0";
  if (index == 9) return "#0.00";
  return "#0.000";
}

// The field box Txt_gm2(index) edits.
const InputField& BoxField(int index) {
  // The page creates boxes 0 to 6 and 9, so the default stands for box 9; a new box needs its own
  // case.
  switch (index) {
    case 0: return fields::PileLength;
    case 1: return fields::EmbedmentLength;
    case 2: return fields::InclinationAngle;
    case 3: return fields::PileDiameter;
    case 4: return fields::WallThicknessUpper;
    case 5: return fields::WallThicknessLower;
    case 6: return fields::SectionChangePosition;
    default: return fields::JointStressReduction;
  }
}

// The pile fields of "形状寸法": label, label x, control index (−1 a grade
// list), y.
struct FieldRow {
  const char* label;
  int labelX;
  int control;  // Txt_gm2 index, or −1 / −2 for Cmb_gm31(0) / (1)
  int y;
  int labelIndex;
};
// The rows at 2430, 2760 and 3090 share their places with the catalogue lists, which Build puts at
// 2430 + 330·k.
const FieldRow kFieldRows[] = {
    {"杭種", 420, -1, 1440, 56},
    {"杭長          　　(m)", 420, 0, 1770, 57},
    {"傾斜角          (度)", 420, 2, 2100, 58},
    {"杭径            (mm)", 420, 3, 2430, 59},
    {"杭厚さ１        (mm)", 420, 4, 2760, 60},
    {"杭厚さ２        (mm)", 420, 5, 3090, 61},
    {"断面変化位置  (m)", 390, 6, 3420, 62},
    {"杭種２", 420, -2, 3750, 63},
};

}  // namespace

// Build has to come first, because the number declarations, the handlers and the option bindings
// all refer to controls it creates.
PileDimensionPage::PileDimensionPage(ProgramState& state, PilePageHost host) : state_(state), host_(std::move(host)) {
  Build();
  for (int index : Txt_gm2.Indexes())
    Txt_gm2[index]->DeclareNumber(BoxField(index).Shown(BoxPattern(index)), host_.ui);
  Connect();
  Bind();
}

// Element 0 is the number of parallel rows and element 1 the perpendicular ones, the reverse of
// the order of the row lists. A count supplied by the host takes precedence over the stored one.
RowCounts PileDimensionPage::Counts() const {
  if (host_.rowCounts) return host_.rowCounts();
  return {state_.data.pier.PileRowsPar, state_.data.pier.PileRowsPerp};
}

// The result can be null, which StorePileRow and ShowPileRow answer by leaving pile and controls
// untouched.
PileRecord* PileDimensionPage::ShownPile() {
  return ReachablePile(state_.data, Counts(), SelectedRowPar, SelectedRowPerp);
}

// ---- Controls -------------------------------------------------------------------

void PileDimensionPage::Build() {
  // Controls are created with the page or a frame as parent, so Qt deletes them with it; the
  // arrays hold plain pointers for access by index.
  QWidget* page = host_.frame;
  for (int i = 0; i < 2; ++i) {
    auto* picture = new PictureBox(page);
    picture->setObjectName(QString("Pic_bm3(%1)").arg(i));
    PlaceTwips(picture, 330, 900, 3825, 4545);
    picture->SetSizeTwips(3825, 4545);
    picture->SetBackColor(Qt::black);
    Pic_bm3.Add(i, picture);
  }
  DrawPileDimensionPicture(*Pic_bm3[0]);
  // Both pictures occupy the same place, so the second one starts hidden.
  Pic_bm3[1]->hide();

  auto* dims = new Frame(Q("形状寸法"), page);
  dims->setObjectName("Frm_gm3(0)");
  PlaceTwips(dims, 4260, 810, 4755, 4635);
  Frm_gm3.Add(0, dims);

  for (int i = 0; i < 2; ++i) {
    auto* combo = new ComboBox(dims);
    combo->setObjectName(QString("Cmb_gm30(%1)").arg(i));
    PlaceTwips(combo, 180, i == 0 ? 270 : 600, 2805, 300);
    Cmb_gm30.Add(i, combo);
  }
  const char* arrows[] = {"<<", "<", ">", ">>"};
  // Buttons 0 to 3 stand beside the first row list and 4 to 7 beside the second; Navigate relies
  // on this numbering.
  for (int b = 0; b < 8; ++b) {
    auto* button = new CommandButton(Q(arrows[b % 4]), dims);
    button->setObjectName(QString("Bt_gm31(%1)").arg(b));
    PlaceTwips(button, 3000 + 390 * (b % 4), b < 4 ? 270 : 600, 405, 300);
    Bt_gm31.Add(b, button);
  }
  const char* copies[] = {"法線直角方向一括コピー", "法線平行方向一括コピー"};
  for (int i = 0; i < 2; ++i) {
    auto* button = new CommandButton(Q(copies[i]), dims);
    button->setObjectName(QString("Bt_gm3(%1)").arg(i));
    PlaceTwips(button, i == 0 ? 180 : 2370, 960, 2205, 300);
    Bt_gm3.Add(i, button);
  }

  for (const FieldRow& row : kFieldRows) {
    auto* label = new QLabel(Q(row.label), dims);
    label->setObjectName(QString("Lbl_gm2(%1)").arg(row.labelIndex));
    PlaceTwips(label, row.labelX, row.y + 30, 2900, 270);
    Lbl_gm2.Add(row.labelIndex, label);
    if (row.control < 0) {
      // −1 becomes list 0 and −2 list 1.
      const int j = -row.control - 1;
      auto* combo = new ComboBox(dims);
      combo->setObjectName(QString("Cmb_gm31(%1)").arg(j));
      PlaceTwips(combo, 3360, row.y, 1035, 300);
      Cmb_gm31.Add(j, combo);
    } else {
      auto* box = new TextBox(dims);
      box->setObjectName(QString("Txt_gm2(%1)").arg(row.control));
      box->setAlignment(Qt::AlignRight);
      PlaceTwips(box, 3360, row.y, 1035, 300);
      Txt_gm2.Add(row.control, box);
    }
  }
  for (int k = 0; k < 3; ++k) {
    auto* combo = new ComboBox(dims);
    combo->setObjectName(QString("Cmb_gm32(%1)").arg(k));
    PlaceTwips(combo, 3360, 2430 + 330 * k, 1035, 300);
    // The lists start hidden and disabled; CatalogueSwitch later exchanges them with text boxes 3
    // to 5.
    combo->hide();
    combo->setEnabled(false);
    Cmb_gm32.Add(k, combo);
  }
  Chk_gm03 = new CheckBox(Q("カタログ値を用いる"), dims);
  Chk_gm03->setObjectName("Chk_gm03");
  PlaceTwips(Chk_gm03, 2640, 4260, 1755, 195);
  Chk_gm03->setMinimumHeight(ToPixels(255));
  // This size replaces the 1755 × 195 twips set by the placement above.
  Chk_gm03->resize(ToPixels(1900), ToPixels(255));

  // The hidden fields: embedment length and the joint's stress reduction.
  const struct {
    const char* label;
    int labelX;
    int y;
    int labelIndex;
    int box;
  } hidden[] = {{"埋込長           (m)", 330, 4740, 64, 1}, {"継手位置許容応力度        低減率(%)", 360, 5100, 67, 9}};
  // These boxes take part in storing and showing like the visible ones, so they must exist even
  // though HideStartUpControls hides them.
  for (const auto& h : hidden) {
    auto* label = new QLabel(Q(h.label), dims);
    label->setObjectName(QString("Lbl_gm2(%1)").arg(h.labelIndex));
    PlaceTwips(label, h.labelX, h.y + 30, 1700, 270);
    Lbl_gm2.Add(h.labelIndex, label);
    auto* box = new TextBox(dims);
    box->setObjectName(QString("Txt_gm2(%1)").arg(h.box));
    box->setAlignment(Qt::AlignRight);
    PlaceTwips(box, 2100, h.y, 1035, 300);
    Txt_gm2.Add(h.box, box);
  }

  // The settings of every pile.
  const struct {
    int frame;
    const char* caption;
    int y;
    int first;
    const char* firstCaption;
    int second;
    const char* secondCaption;
    OptionGroup* group;
  } options[] = {{2, "杭先端支持条件", 810, 0, "固定", 1, "ピン", &tipGroup},
                 {3, "杭自重の考慮", 1920, 2, "考慮しない", 3, "考慮する", &weightGroup},
                 {4, "杭頭位置", 3060, 5, "上部工厚の1/2", 4, "上部工下端", &headGroup}};
  // The first caption is placed on top whatever its index: the pile head group shows option 5
  // above option 4.
  for (const auto& o : options) {
    auto* frame = new Frame(Q(o.caption), page);
    frame->setObjectName(QString("Frm_gm3(%1)").arg(o.frame));
    PlaceTwips(frame, 9210, o.y, 1815, 885);
    Frm_gm3.Add(o.frame, frame);
    auto* a = new OptionButton(Q(o.firstCaption), frame);
    a->setObjectName(QString("Op_gm3(%1)").arg(o.first));
    PlaceTwips(a, 150, 270, 1600, 255);
    auto* b = new OptionButton(Q(o.secondCaption), frame);
    b->setObjectName(QString("Op_gm3(%1)").arg(o.second));
    PlaceTwips(b, 150, 540, 1600, 255);
    Op_gm3.Add(o.first, a);
    Op_gm3.Add(o.second, b);
    o.group->Add(o.first, a);
    o.group->Add(o.second, b);
  }
}

void PileDimensionPage::Connect() {
  Cmb_gm30.On(&ComboBox::Click, [this](int i) { RowSelect(i); });
  Bt_gm31.On(&CommandButton::Click, [this](int b) { Navigate(b); });
  Bt_gm3.On(&CommandButton::Click, [this](int i) { CopyToAll(i); });
  Bt_gm3.On(&CommandButton::MouseMove, [this](int) { ShowHelp(0, 1, 1); });
  QObject::connect(Chk_gm03, &CheckBox::Click, Chk_gm03, [this] {
    // ShowPileRow sets the box itself and then calls CatalogueSwitch, so a click raised while it
    // does so is ignored here.
    if (!showing_) CatalogueSwitch();
  });
  QObject::connect(Chk_gm03, &CheckBox::MouseMove, Chk_gm03, [this] { ShowHelp(0, 2, 1); });
  Frm_gm3.On(&Frame::MouseMove, [this](int i) { ShowHelp(i, 3, 1); });
  Cmb_gm31.On(&ComboBox::GotFocus, [this](int i) { ShowHelp(i, 4, 0); });
  Cmb_gm32.On(&ComboBox::GotFocus, [this](int i) { ShowHelp(i, 5, 0); });
  Txt_gm2.On(&TextBox::GotFocus, [this](int i) { TextGotFocus(i); });
  Txt_gm2.On(&TextBox::LostFocus, [this](int i) { TextLostFocus(i); });
  Txt_gm2.On(&TextBox::DblClick, [this](int i) { Txt_gm2[i]->SelectAllText(); });
}

void PileDimensionPage::Bind() {
  // The bindings receive functions that look the options up at each use instead of a reference
  // fixed now.
  auto options = [this]() -> PileOptions& { return state_.data.pileOptions; };
  section_.TwoOption(&tipGroup, 0, 1, [options]() -> std::int16_t& { return options().TipCondition; });
  section_.TwoOption(&weightGroup, 2, 3, [options]() -> std::int16_t& { return options().PileSelfWeight; });
  section_.TwoOption(&headGroup, 5, 4, [options]() -> std::int16_t& { return options().HeadPosition; });
  // The row step gets both directions as callbacks, so it goes through the same store and show
  // code as a row selection.
  section_.AddStep(PileRowStep(state_, [this] { StorePileRow(); }, [this] { ShowPileRow(); }));
}

// ---- Start-up -------------------------------------------------------------------

void PileDimensionPage::HideStartUpControls() {
  // Labels 64 and 67 belong to boxes 1 and 9. Hiding leaves their texts in place, which
  // StorePileRow goes on reading.
  for (int i : {64, 67}) {
    Lbl_gm2[i]->hide();
    Lbl_gm2[i]->setEnabled(false);
  }
  for (int i : {1, 9}) {
    Txt_gm2[i]->hide();
    Txt_gm2[i]->setEnabled(false);
  }
}

void PileDimensionPage::FillSteelGradeList() {
  for (int i = 0; i < 2; ++i) {
    // ShowPileRow uses the stored grade code as the list index, so the order of the items must
    // match the codes.
    FillCombo(Cmb_gm31[i], {Q(kSteelGrades[0]), Q(kSteelGrades[1])});
    QSignalBlocker block(Cmb_gm31[i]);
    Cmb_gm31[i]->setCurrentIndex(0);
  }
}

// ---- The shown pile -------------------------------------------------------------

void PileDimensionPage::StorePileRow() {
  // Writes into the pile of the current row numbers, whatever the row lists display at that
  // moment.
  PileRecord* pile = ShownPile();
  if (!pile) return;
  PileDimensionGroup& d = pile->dimensions;
  for (std::size_t i = 0; i < 2; ++i) {
    // The grade is stored twice, as text and as the code derived from it, so the two have to be
    // written together.
    d.PileTypeName[i] = Cmb_gm31[static_cast<int>(i)]->Text();
    d.PileType[i] = SteelGradeCodeOf(d.PileTypeName[i]);
  }
  // A box still showing the text it was filled with keeps the stored value.
  auto kept = [this](double stored, int box, const char* pattern) {
    return EditedNumberValue(stored, Txt_gm2[box]->Text(), pattern);
  };
  d.PileLength = kept(d.PileLength, 0, "#0.000");
  d.EmbedmentLength = kept(d.EmbedmentLength, 1, "#0.000");
  d.InclinationAngle = kept(d.InclinationAngle, 2, "#0.000");
  d.UseCatalogue = static_cast<std::int16_t>(Chk_gm03->Value());
  // The order matches boxes 3 to 5 and lists 0 to 2, which lets one index address the size, its
  // box and its list.
  double* sizes[] = {&d.Diameter, &d.WallThickness[0], &d.WallThickness[1]};
  for (int k = 0; k < 3; ++k) {
    if (!CatalogueSet()) {
      *sizes[k] = kept(*sizes[k], k + 3, "#0.0");
    } else if (Cmb_gm32[k]->ListIndex() >= 0) {
      // A list that shows no item (a stored size the catalogue lacks) keeps
      // the stored size rather than storing 0 or another size.
      *sizes[k] = NumberBoxValue(Cmb_gm32[k]->Text());
    }
  }
  d.SectionChangePosition = kept(d.SectionChangePosition, 6, "#0.000");
  d.JointStressReduction = kept(d.JointStressReduction, 9, "#0.00");
}

void PileDimensionPage::ShowPileRow() {
  PileRecord* pile = ShownPile();
  if (!pile) return;
  // Working on a copy fixes the values at those found on entry, whatever happens to the record
  // while the controls are filled.
  const PileDimensionGroup d = pile->dimensions;
  for (std::size_t j = 0; j < 2; ++j) {
    const int code = d.PileType[j];
    ComboBox* grade = Cmb_gm31[static_cast<int>(j)];
    QSignalBlocker block(grade);
    // A code outside the list selects nothing instead of a wrong grade.
    grade->setCurrentIndex(code >= 0 && code < grade->count() ? code : -1);
  }
  Txt_gm2[0]->SetText(FormatValue(d.PileLength, "#0.000"));
  Txt_gm2[1]->SetText(FormatValue(d.EmbedmentLength, "#0.000"));
  Txt_gm2[2]->SetText(FormatValue(d.InclinationAngle, "#0.000"));
  // The flag holds back the click handler; the direct call below then runs the switch even when
  // the check box did not change.
  showing_ = true;
  Chk_gm03->SetValue(d.UseCatalogue);
  showing_ = false;
  // Must come before the sizes are shown: it refills the lists and restores remembered choices,
  // which the pile's own sizes then replace.
  CatalogueSwitch();
  if (CatalogueSet()) {
    ComboBox* diameter = Cmb_gm32[0];
    {
      // The diameter is chosen first, because the thickness lists are filled from the diameter
      // text shown.
      QSignalBlocker block(diameter);
      diameter->setCurrentIndex(FirstItemOfValue(Items(diameter), d.Diameter));
    }
    FillCatalogThicknessLists();
    for (int k = 1; k <= 2; ++k) {
      ComboBox* list = Cmb_gm32[k];
      QSignalBlocker block(list);
      // List 1 takes thickness 0 and list 2 thickness 1. A thickness the catalogue lacks should
      // leave no item selected, and StorePileRow then keeps the stored size.
      list->setCurrentIndex(FirstItemOfValue(Items(list), d.WallThickness[static_cast<std::size_t>(k - 1)]));
    }
  } else {
    Txt_gm2[3]->SetText(FormatValue(d.Diameter, "#0.0"));
    Txt_gm2[4]->SetText(FormatValue(d.WallThickness[0], "#0.0"));
    Txt_gm2[5]->SetText(FormatValue(d.WallThickness[1], "#0.0"));
  }
  Txt_gm2[6]->SetText(FormatValue(d.SectionChangePosition, "#0.000"));
  Txt_gm2[9]->SetText(FormatValue(d.JointStressReduction, "#0.00"));
}

// ---- The catalogue --------------------------------------------------------------

std::vector<std::string> PileDimensionPage::Items(const ComboBox* combo) const {
  std::vector<std::string> items;
  for (int i = 0; i < combo->ListCount(); ++i) items.push_back(combo->List(i));
  return items;
}

void PileDimensionPage::FillList(ComboBox* combo, const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << Q(item);
  FillCombo(combo, list);
  QSignalBlocker block(combo);
  // The first item is preselected with signals blocked, so filling a list does not act like a
  // choice by the user. Callers wanting another item select it afterwards.
  combo->setCurrentIndex(items.empty() ? -1 : 0);
}

void PileDimensionPage::FillCatalogPileLists() { FillList(Cmb_gm32[0], CatalogueDiameterTexts(state_.pileCatalogue)); }

void PileDimensionPage::FillCatalogThicknessLists() {
  // The thicknesses offered depend on the diameter list's current text, so this has to run again
  // after that text changes. Both wall sections get the same items.
  const std::vector<std::string> items = CatalogueThicknessTexts(state_.pileCatalogue, Cmb_gm32[0]->Text());
  FillList(Cmb_gm32[1], items);
  FillList(Cmb_gm32[2], items);
}

void PileDimensionPage::CatalogueSwitch() {
  // Switching on puts each list where its box stands, fills the lists and selects the texts
  // remembered from the last time the catalogue was switched off.
  if (CatalogueSet()) {
    for (int k = 0; k < 3; ++k) {
      TextBox* box = Txt_gm2[k + 3];
      ComboBox* list = Cmb_gm32[k];
      list->move(box->pos());
      box->hide();
      box->setEnabled(false);
      list->setEnabled(true);
      list->show();
    }
    FillCatalogPileLists();
    auto pick = [this](int k) {
      ComboBox* list = Cmb_gm32[k];
      const int at = FirstItemOfText(Items(list), SavedCatalogTexts[static_cast<std::size_t>(k)]);
      // A remembered text the list no longer holds leaves the first item, which FillList has
      // selected.
      if (at < 0) return;
      QSignalBlocker block(list);
      list->setCurrentIndex(at);
    };
    // The order counts: the diameter must be restored before the thickness lists are filled from
    // it, and those lists must be filled before their items can be picked.
    pick(0);
    FillCatalogThicknessLists();
    pick(1);
    pick(2);
    return;
  }
  // The choices are remembered before the lists are hidden, for the next time the catalogue is
  // switched on.
  for (int k = 0; k < 3; ++k) SavedCatalogTexts[static_cast<std::size_t>(k)] = Cmb_gm32[k]->Text();
  // The pile may be null here; a box then stays empty when its list has no selection either.
  PileRecord* pile = ShownPile();
  for (int k = 0; k < 3; ++k) {
    ComboBox* list = Cmb_gm32[k];
    TextBox* box = Txt_gm2[k + 3];
    list->setEnabled(false);
    list->hide();
    box->show();
    box->setEnabled(true);
    // A box a row selection emptied while the lists were shown takes the
    // size the list shows (or the pile's own where it shows none), so that
    // clearing the switch never stores a size of 0.
    if (!box->Text().empty()) continue;
    if (list->ListIndex() >= 0) {
      box->SetText(FormatValue(NumberBoxValue(list->Text()), "#0.0"));
    } else if (pile) {
      const double sizes[] = {pile->dimensions.Diameter, pile->dimensions.WallThickness[0],
                              pile->dimensions.WallThickness[1]};
      box->SetText(FormatValue(sizes[k], "#0.0"));
    }
  }
}

// ---- Rows -----------------------------------------------------------------------

void PileDimensionPage::ResetSelections() {
  // Zero means no row chosen yet. It makes RowSelect go on even when the list's text is unchanged,
  // so the first selection loads a pile.
  SelectedRowPerp = 0;
  SelectedRowPar = 0;
}

void PileDimensionPage::FillPileRowLists() {
  const RowCounts counts = Counts();
  for (int i = 0; i < 2; ++i) {
    // List 0 holds the perpendicular rows, so it takes element 1 of the counts.
    const int n = i == 0 ? counts[1] : counts[0];
    QStringList items;
    for (int r = 1; r <= n; ++r) items << Q(RowSelectorItem(i == 0 ? kPerpRowPrefix : kParRowPrefix, r));
    ComboBox* combo = Cmb_gm30[i];
    FillCombo(combo, items);
    Selector(combo, items.isEmpty() ? QString() : items.front());
    // RowSelect compares against this text to tell a real change from a repeated selection.
    RowSelectorTexts[static_cast<std::size_t>(i)] = combo->Text();
  }
}

void PileDimensionPage::RowSelect(int index) {
  ComboBox* combo = Cmb_gm30[index];
  const std::string text = combo->Text();
  const auto i = static_cast<std::size_t>(index);
  const int at = combo->findText(Q(text), Qt::MatchExactly);
  // A text not in the list gets the position just past the last item.
  RowSelectorPositions[i] = at >= 0 ? at : combo->ListCount();
  // The boxes are hidden now and StorePileRow reads the lists instead, so empty texts do no harm.
  // CatalogueSwitch refills them when it brings them back, even if this method returns early
  // below.
  if (CatalogueSet())
    for (int k = 3; k <= 5; ++k) Txt_gm2[k]->SetText("");
  if (text == RowSelectorTexts[i] && SelectedRowPerp != 0 && SelectedRowPar != 0) return;
  const RowCounts counts = Counts();
  // A reference, so the assignments below change the member for the direction whose list was used.
  int& selected = index == 0 ? SelectedRowPerp : SelectedRowPar;
  const int count = index == 0 ? counts[1] : counts[0];
  // A row number beyond the present count, for example 5 when 3 rows remain, is not stored to; the
  // selection starts again at 1.
  if (selected <= count) {
    // Storing first puts the edits into the pile being left; after the assignment they would go
    // into the new one.
    StorePileRow();
    selected = RowNumberOfItem(text);
  } else {
    selected = 1;
  }
  // While the other direction is still 0 there is no complete selection, so nothing is shown.
  if (SelectedRowPerp > 0 && SelectedRowPar > 0) ShowPileRow();
  RowSelectorTexts[i] = text;
}

void PileDimensionPage::Navigate(int button) {
  // Quotient and remainder split the button number: button 6 acts on list 1 with step 2, one row
  // forward.
  ComboBox* combo = Cmb_gm30[button / 4];
  const auto s = static_cast<std::size_t>(button / 4);
  const int c = combo->ListCount();
  // Without rows there is no position to step to.
  if (c == 0) return;
  const int p = SteppedPosition(button % 4, RowSelectorPositions[s], c);
  RowSelectorPositions[s] = p;
  combo->SetListIndex(p);
}

void PileDimensionPage::CopyToAll(int index) {
  // The row numbers are read again from the lists, so the pile stored and copied is the one the
  // lists name. This happens even when the question is then answered with no.
  SelectedRowPerp = RowNumberOfItem(Cmb_gm30[0]->Text());
  SelectedRowPar = RowNumberOfItem(Cmb_gm30[1]->Text());
  const char* sentence = index == 0 ? "法線直角方向の杭の寸法データを現在表示している寸法データでコピーします。"
                                    : "法線平行方向の杭の列毎の寸法データを現在表示している杭の列毎の寸法データでコピーします。";
  // Without a user interface nobody can confirm, so nothing is copied.
  if (!host_.ui) return;
  const MessageAnswer answer = host_.ui->Ask(std::string(sentence) + "\rよろしいですか？", "データのコピー",
                                             MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
  if (answer != MessageAnswer::Yes) return;
  // Edits still held in the controls go into the shown pile first; the copy would otherwise spread
  // its old values.
  StorePileRow();
  // The perpendicular copy starts from one pile and needs both row numbers; the parallel copy
  // takes just the parallel row.
  if (index == 0)
    CopyDimensionsAlongPerp(state_.data, Counts(), SelectedRowPar, SelectedRowPerp);
  else
    CopyDimensionsAlongPar(state_.data, Counts(), SelectedRowPar);
}

// ---- Field editors and help -------------------------------------------------------

void PileDimensionPage::TextGotFocus(int index) {
  // With the whole text selected, typing replaces the old number.
  Txt_gm2[index]->SelectAllText();
  ShowHelp(index, 0, 0);
}

void PileDimensionPage::TextLostFocus(int index) {
  TextBox* box = Txt_gm2[index];
  // Rewrites the entry in the box's pattern: 12.5 in the pile length becomes 12.500, and 12.34 in
  // the diameter becomes 12.3. StorePileRow reads this text later, so further decimals are lost
  // here.
  box->SetText(FormatValue(NumberBoxValue(box->Text()), BoxPattern(index)));
}

void PileDimensionPage::ShowHelp(int index, int group, int pointerFlag) {
  // `group` names the kind of control and `index` the one within it; `pointerFlag` is 1 for mouse
  // movement and 0 for focus. With no sentence the status line keeps its text.
  const HelpSentence sentence = ShowHelpPage3(index, group, pointerFlag);
  if (sentence && host_.status) host_.status->SetText(*sentence);
}

}  // namespace dravik::kelvane::ui

// The controls of page 5 on its sub-tabs, placed in twips. Sub-tab 0 holds
// the case frame 外力の設定 on the left (case list, grid, surcharge, copy)
// and the inputs of the case on the right; sub-tab 1 keeps its lower part
// free for the moving-load table and the lists of vehicles in use; sub-tab 3
// belongs to the influence-line view.

#include <QFont>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"

namespace dravik::kelvane::ui {

namespace {

// The small raised "2" or "3" of a unit written as "(kN/m  )".
void Superscript(QLabel* label) {
  label->setObjectName("Superscript");
  QFont font = label->font();
  // The size is taken from the label's own font, so a 10 point label gets a 7 point exponent. This
  // needs a font sized in points: for one sized in pixels Qt reports a point size of -1.
  font.setPointSizeF(font.pointSizeF() * 0.7);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The grids' headers ("M (kN･m)") fit their columns a size smaller.
void SmallerFont(QWidget* widget) {
  QFont font = widget->font();
  font.setPointSizeF(font.pointSizeF() - 1.0);
  widget->setFont(font);
}

}  // namespace

// Makes the controls and enters them in the page's arrays. It holds references, so it can go at
// the end of a BuildSubTab call while controls and groups stay with the page. Indexes run across
// the sub-tabs: Txt_gm5 has 2 on sub-tab 0, 6 on sub-tab 1 and 14 on sub-tab 2, so a new control
// needs an index free on all of them.
struct ExternalForceBuilder {
  ExternalForcePage& page;
  std::vector<std::unique_ptr<OptionGroup>>& groups;
  std::map<int, OptionGroup*>& groupOf;

  Frame* MakeFrame(QWidget* parent, int index, const QString& caption, int l, int t, int w, int h) {
    auto* frame = PlaceNamed(new Frame(caption, parent), ControlName("Frm_gm5", index), l, t, w, h);
    page.Frm_gm5.Add(index, frame);
    return frame;
  }
  QLabel* Label(QWidget* parent, int index, const QString& text, int l, int t, int w, int h = 270) {
    auto* label = PlaceNamed(new QLabel(text, parent), ControlName("Lbl_gm5", index), l, t, w, h);
    // A negative index places the label without entering it in the array, so the page cannot reach
    // it there afterwards.
    if (index >= 0) page.Lbl_gm5.Add(index, label);
    return label;
  }
  QLabel* Loose(QWidget* parent, const QString& text, int l, int t, int w, int h = 270) {
    auto* label = PlaceNamed(new QLabel(text, parent), "Label", l, t, w, h);
    return label;
  }
  TextBox* Box(QWidget* parent, int index, int l, int t, int w = 1100) {
    auto* box = PlaceNamed(new TextBox(parent), ControlName("Txt_gm5", index), l, t, w, 300);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The constructor declares the number format of each box in this array through BoxField and
    // Pattern. A new index needs its case there, or it is treated as the wind load with three
    // decimals.
    page.Txt_gm5.Add(index, box);
    return box;
  }
  // Two options of one frame, side by side or one above the other.
  void Pair(QWidget* frame, int first, const QString& firstCaption, int second, const QString& secondCaption,
            bool stacked, int width) {
    // The page's vector owns the group. Because it holds pointers, its growth moves no group, and
    // the raw pointers kept in groupOf stay valid.
    groups.push_back(std::make_unique<OptionGroup>());
    OptionGroup* group = groups.back().get();
    const int indexes[2] = {first, second};
    const QString captions[2] = {firstCaption, secondCaption};
    for (int k = 0; k < 2; ++k) {
      // With a width of 1000 the side-by-side options start at 150 and 1250; stacked ones both
      // start at 150, with tops 270 and 570.
      const int l = stacked ? 150 : 150 + k * (width + 100);
      const int t = stacked ? 270 + k * 300 : 270;
      auto* button = PlaceNamed(new OptionButton(captions[k], frame), ControlName("Op_gm5", indexes[k]), l, t, width, 270);
      page.Op_gm5.Add(indexes[k], button);
      group->Add(indexes[k], button);
      groupOf[indexes[k]] = group;
    }
  }
};

// Needs three non-null frames, which the constructor provides, and has to run before the wiring
// and the fill, since both reach for the controls made here.
void ExternalForcePage::Build() {
  BuildSubTab0(host_.frames[0]);
  BuildSubTab1(host_.frames[1]);
  BuildSubTab2(host_.frames[2]);
}

void ExternalForcePage::BuildSubTab0(QWidget* f) {
  ExternalForceBuilder b{*this, groups_, groupOf_};
  // 外力の設定: room for the grid widened by the scroll bar.
  Frame* cases = b.MakeFrame(f, 0, "外力の設定", 120, 60, 6240, 3660);
  Cmb_gm50 = PlaceNamed(new ComboBox(cases), "Cmb_gm50", 150, 300, 2900, 300);
  const char* arrows[] = {"<<", "<", ">", ">>"};
  for (int i = 0; i < 4; ++i) {
    // The array index travels with the click into Navigate, so the order of the captions is also
    // the order of the step codes 0 to 3.
    auto* button = PlaceNamed(new CommandButton(arrows[i], cases), ControlName("Bt_gm51", i), 3200 + 450 * i, 290, 420, 320);
    Bt_gm51.Add(i, button);
  }
  GridofGPow = PlaceNamed(new FlexGrid(cases), "GridofGPow", 150, 720, kForceGridWidth, 2260);
  SmallerFont(GridofGPow);
  for (int i = 0; i < 4; ++i) {
    auto* overlay = PlaceNamed(new TextBox(cases), ControlName("Txt_gm6D", i), 0, 0, 830, 200);
    overlay->setFrame(false);
    overlay->setReadOnly(true);
    // Frame, text margins and style-sheet padding are separate insets; all are removed so that the
    // text gets the whole height of 200 twips.
    overlay->setTextMargins(0, 0, 0, 0);
    overlay->setStyleSheet("padding: 0px");
    SmallerFont(overlay);
    Txt_gm6D.Add(i, overlay);
  }
  // Both editors are children of the frame, not of the grid, and are created after it: Qt stacks
  // later siblings on top, so they can lie over a cell.
  Txt_gm500 = PlaceNamed(new TextBox(cases), "Txt_gm500", 0, 0, 850, 240);
  Cmb_gm500 = PlaceNamed(new ComboBox(cases), "Cmb_gm500", 0, 0, 850, 300);
  b.Loose(cases, "上載荷重 (kN/m  )", 150, 3150, 1700);
  // The caption leaves two blanks before the bracket. The exponent is laid over them as a label of
  // its own, 40 twips higher, and is created second to be drawn above the caption.
  Superscript(b.Loose(cases, "2", 1410, 3110, 200, 200));
  b.Box(cases, 2, 1900, 3110, 1100);
  Bt_gm5 = PlaceNamed(new CommandButton("一括コピー", cases), "Bt_gm5", 4450, 3080, 1300, 360);

  // Made without the builder, which would enter the frame in Frm_gm5 instead of Frm_gm6; the
  // height box below does join Txt_gm5, as number 10.
  auto* moment = PlaceNamed(new Frame({}, f), ControlName("Frm_gm6", 9), 120, 3780, 6240, 660);
  Frm_gm6.Add(9, moment);
  Chk_gm50 = PlaceNamed(new CheckBox("地震時にモーメントを作用", moment), "Chk_gm50", 150, 260, 2900, 300);
  auto* height = PlaceNamed(new QLabel("作用高さ(m)", moment), ControlName("Lbl_gm6", 10), 3300, 275, 1100, 270);
  Lbl_gm6.Add(10, height);
  b.Box(moment, 10, 4450, 250, 1100);

  // The inputs of the case.
  Frame* direction = b.MakeFrame(f, 1, "荷重方向", 6480, 60, 2500, 620);
  b.Pair(direction, 0, "法直", 1, "法平", false, 1000);
  Frame* berthing = b.MakeFrame(f, 7, "接岸時の考え方", 9100, 60, 2500, 620);
  // The first option has the higher index: option 7 stands for a stored BerthingMethod of 0,
  // option 6 for any other value.
  b.Pair(berthing, 7, "常時", 6, "異常時", false, 1000);
  b.Label(f, 0, "接岸力 (kN/列)", 6530, 820, 1700);
  b.Box(f, 0, 8300, 790);
  b.Label(f, 1, "牽引力 (kN/列)", 6530, 1180, 1700);
  b.Box(f, 1, 8300, 1150);
  Frame* uplift = b.MakeFrame(f, 6, "揚圧力の考慮", 6480, 1580, 2500, 620);
  b.Pair(uplift, 5, "する", 4, "しない", false, 1000);
  Frame* formula = b.MakeFrame(f, 16, "揚圧力の計算式", 9100, 1580, 2500, 920);
  b.Pair(formula, 14, "P = 4・γw・H", 15, "P = 2・γw・H", true, 2200);
  // Number 1 sits on sub-tab 0 and number 0 on sub-tab 1; ArbitraryUpliftClick finds the partner
  // as 1 - index.
  auto* arbitrary = PlaceNamed(new CheckBox("任意指定(梁)", f), ControlName("Chk_gm51", 1), 6530, 2340, 1700, 300);
  Chk_gm51.Add(1, arbitrary);
  auto* set = PlaceNamed(new CommandButton("設定", f), ControlName("Bt_PYat", 1), 8250, 2310, 800, 340);
  Bt_PYat.Add(1, set);
  b.Label(f, 5, "γw (kN/m  )", 6530, 2780, 1700);
  // This exponent has an index, unlike the loose ones, because ShowForceGrid enables and disables
  // it together with its caption, number 5.
  Superscript(b.Label(f, 7, "3", 7330, 2740, 200, 200));
  b.Box(f, 4, 8300, 2750);
  b.Label(f, 6, "入射波高 (m)", 6530, 3140, 1700);
  b.Box(f, 5, 8300, 3110);
  for (int i = 0; i < 2; ++i) {
    // The explanatory pictures hold no figure; only the one of the load
    // direction shown is visible.
    auto* picture = PlaceNamed(new PictureBox(f), ControlName("Pic_bm5", i), 6480, 3560, 0, 0);
    Pic_bm5.Add(i, picture);
  }

  // The crane frame stays hidden: crane loads are entered per grid row.
  Frame* crane = b.MakeFrame(f, 4, {}, 6480, 3560, 5100, 1300);
  PlaceNamed(new QLabel("クレーン位置", crane), "Label", 150, 250, 1200, 270);
  Cmb_gm51 = PlaceNamed(new ComboBox(crane), "Cmb_gm51", 1400, 220, 1200, 300);
  Frame* state = b.MakeFrame(crane, 2, "クレーンの状態", 2800, 120, 2200, 620);
  b.Pair(state, 2, "休止時", 3, "作業時", false, 900);
  b.Label(crane, 3, "クレーン水平荷重         (kN)", 150, 850, 2600);
  b.Box(crane, 3, 2800, 820);
}

void ExternalForcePage::BuildSubTab1(QWidget* f) {
  // One band across the top: the moving-load table (from 1350 twips) and
  // its two lists with their labels (from 1680) take the rest of the
  // sub-tab.
  ExternalForceBuilder b{*this, groups_, groupOf_};
  // The lowest control of the band, the button at 770 with a height of 340, ends at 1110 and so
  // leaves 240 twips before the table at 1350.
  Frame* uplift = b.MakeFrame(f, 8, "揚圧力の考慮", 120, 60, 2200, 620);
  b.Pair(uplift, 8, "する", 9, "しない", false, 900);
  auto* arbitrary = PlaceNamed(new CheckBox("任意指定(梁)", f), ControlName("Chk_gm51", 0), 120, 800, 1500, 300);
  Chk_gm51.Add(0, arbitrary);
  auto* set = PlaceNamed(new CommandButton("設定", f), ControlName("Bt_PYat", 0), 1640, 770, 680, 340);
  Bt_PYat.Add(0, set);
  Frame* formula = b.MakeFrame(f, 14, "揚圧力の計算式", 2420, 60, 2600, 920);
  // Options 11 and 10 mirror 14 and 15 of sub-tab 0 in the same order, so the upper one stands for
  // a nonzero InfluenceUpliftFormula on both.
  b.Pair(formula, 11, "P = 4・γw・H", 10, "P = 2・γw・H", true, 2200);

  Frame* water = b.MakeFrame(f, 9, {}, 5120, 60, 3160, 1000);
  b.Loose(water, "γw  (kN/m  )", 150, 290, 1700);
  Superscript(b.Loose(water, "3", 1000, 250, 200, 200));
  b.Box(water, 6, 1950, 260, 1050);
  b.Loose(water, "入射波高H (m)", 150, 650, 1700);
  b.Box(water, 7, 1950, 620, 1050);
  Frame* surcharge = b.MakeFrame(f, 10, "上載荷重", 8380, 60, 3160, 1000);
  b.Loose(surcharge, "常時   (kN/m  )", 150, 290, 1700);
  Superscript(b.Loose(surcharge, "2", 1190, 250, 200, 200));
  // Box 8 holds InfluenceSurcharge[0] and box 9 InfluenceSurcharge[1]; neither has a twin.
  b.Box(surcharge, 8, 1950, 260, 1050);
  b.Loose(surcharge, "地震時(kN/m  )", 150, 650, 1700);
  Superscript(b.Loose(surcharge, "2", 1190, 610, 200, 200));
  b.Box(surcharge, 9, 1950, 620, 1050);
}

void ExternalForcePage::BuildSubTab2(QWidget* f) {
  ExternalForceBuilder b{*this, groups_, groupOf_};
  Frame* heads = b.MakeFrame(f, 11, "杭頭断面力", 120, 60, 8100, 6180);
  Cmb_gm53 = PlaceNamed(new ComboBox(heads), "Cmb_gm53", 270, 300, 1995, 300);
  GridofDMN = PlaceNamed(new EditGrid(heads), "GridofDMN", 240, 690, 7700, 5380);
  GridofDMN->SetMessages(host_.ui);
  GridofDMN->setProperty("Key", "DMN");
  SmallerFont(GridofDMN);
  // These are created before the Txt_Dmy boxes, so where the two overlap the captions are painted
  // on top.
  for (int i = 0; i < 4; ++i) {
    auto* under = PlaceNamed(new TextBox(heads), ControlName("Txt_Dmy2", i), 0, 0, 100, 100);
    under->setFrame(false);
    under->setReadOnly(true);
    Txt_Dmy2.Add(i, under);
  }
  for (int i = 0; i < 4; ++i) {
    auto* caption = PlaceNamed(new TextBox(heads), ControlName("Txt_Dmy", i), 0, 0, 100, 100);
    caption->setFrame(false);
    caption->setReadOnly(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setTextMargins(0, 0, 0, 0);
    caption->setStyleSheet("padding: 0px");
    SmallerFont(caption);
    Txt_Dmy.Add(i, caption);
  }
  Frame* wind = b.MakeFrame(f, 12, {}, 8340, 60, 3100, 620);
  b.Label(wind, 22, "風荷重 (kN/列)", 150, 270, 1600);
  b.Box(wind, 14, 1850, 240);
  // These labels and boxes stand directly on the sub-tab, outside a frame, so ApplyDesignChoices
  // has to enable each one by itself.
  b.Label(f, 25, "接岸力 (kN/列)", 8490, 880, 1600);
  b.Box(f, 11, 10190, 850);
  b.Label(f, 24, "牽引力 (kN/列)", 8490, 1240, 1600);
  b.Box(f, 12, 10190, 1210);
  Frame* berthing = b.MakeFrame(f, 13, "接岸時の考え方", 8340, 1660, 3100, 620);
  b.Pair(berthing, 13, "常時", 12, "異常時", false, 1100);
}

}  // namespace dravik::kelvane::ui

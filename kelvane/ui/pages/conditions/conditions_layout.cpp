// The controls of page 1 on its five sub-tabs, placed in twips. The pictures
// Pic_bm1 take the right half of 条件その２ and 条件その３; the pile-position
// grids of 条件その３ come with the pile layout and take the free part of the
// frame 杭配置位置.

#include <QFontMetrics>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"

namespace dravik::kelvane::ui {

namespace {

// The parent owns the label. All labels share one object name, so a label the page must reach
// later has to be kept by the caller, as those put into Lbl_gm1 are.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height = 300) {
  auto* label = new QLabel(text, parent);
  label->setObjectName("Label");
  PlaceTwips(label, left, top, width, height);
  return label;
}

// Column headers of the factor tables: a size smaller, and smaller still
// until the header leaves a few pixels either side, so that neighbouring
// four-character headers read as two words over their boxes.
QLabel* Header(QLabel* label) {
  // Widths are compared in pixels although the label was placed in twips, so the label must
  // already have its final size. The first step down is unconditional; the loop then goes down by
  // half points and stops at 6 even if the text still does not fit. The font must be given in
  // points, since Qt reports −1 for one set in pixels.
  constexpr int kSidePixels = 3;
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() - 1.0);
  while (font.pointSizeF() > 6.0 &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width() - 2 * kSidePixels)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// A figure picture: black, and with its image from the start, since the
// page draws into pictures that are hidden or not yet shown. Its top is in
// line with the frames beside it, so that its bottom ends above the
// sub-tab's ヘルプ button (5880) instead of running under it.
PictureBox* Picture(QWidget* parent, int index) {
  // The left edge at 5700 leaves 120 twips to the frames beside it, which end at 120 + 5460 =
  // 5580. The back colour is set before Cls, so that the picture is cleared to black.
  auto* picture = PlaceNamed(new PictureBox(parent), ControlName("Pic_bm1", index), 5700, 60, 5400, 5800);
  picture->SetBackColor(Qt::black);
  picture->SetSizeTwips(5400, 5800);
  picture->Cls();
  return picture;
}

}  // namespace

// Finds the group through the address of the array and the button's index, as Builder::Option
// recorded them. A button that was not made by Option throws std::out_of_range here instead of
// returning an empty group.
OptionGroup& ConditionsPage::GroupOf(const ControlArray<OptionButton>& array, int index) {
  return *groupOf_.at(&array).at(index);
}

// Fills the arrays the sub-tabs share. Txt_gm01 gets its indices 0 to 22 from sub-tabs 2 to 4 and
// Txt_gm03 its 0 to 80 from sub-tabs 4 and 5, so an index says nothing about the sub-tab and must
// be unique across them. Each call creates new controls, so one call per page is enough.
void ConditionsPage::Build() {
  BuildConditions1(host_.frames[0]);
  BuildConditions2(host_.frames[1]);
  BuildConditions3(host_.frames[2]);
  BuildConditions4(host_.frames[3]);
  BuildConditions5(host_.frames[4]);
}

// ---- helpers bound to the page's arrays -------------------------------------

namespace {

// Creates controls and enters them in the page's arrays in one step. It holds references only: the
// widgets belong to their Qt parents and the option groups to the page, so a short-lived Builder
// in each build method is enough.
struct Builder {
  ConditionsPage& page;
  std::vector<std::unique_ptr<OptionGroup>>& groups;
  // The pointers aim at groups held by unique_ptr, so they stay valid when the vector grows.
  std::map<const void*, std::map<int, OptionGroup*>>& groupOf;

  Frame* MakeFrame(QWidget* parent, int index, const QString& caption, int l, int t, int w, int h) {
    auto* frame = PlaceNamed(new Frame(caption, parent), ControlName("Frm_gm1", index), l, t, w, h);
    page.Frm_gm1.Add(index, frame);
    return frame;
  }
  TextBox* Box(ControlArray<TextBox>& array, const char* name, int index, QWidget* parent, int l, int t, int w,
               int h = 300) {
    auto* box = PlaceNamed(new TextBox(parent), ControlName(name, index), l, t, w, h);
    array.Add(index, box);
    return box;
  }
  OptionGroup* NewGroup() {
    groups.push_back(std::make_unique<OptionGroup>());
    return groups.back().get();
  }
  // Registers the button in three places: the array finds it by index, the group takes it among
  // its alternatives, and the map leads from the button back to its group for GroupOf. A button
  // left out of one of them would be only partly reachable.
  OptionButton* Option(ControlArray<OptionButton>& array, const char* name, int index, OptionGroup* group,
                       QWidget* parent, const QString& caption, int l, int t, int w, int h = 270) {
    auto* button = PlaceNamed(new OptionButton(caption, parent), ControlName(name, index), l, t, w, h);
    array.Add(index, button);
    group->Add(index, button);
    groupOf[&array][index] = group;
    return button;
  }
  // A caption, a box and a unit on one line.
  TextBox* Row(ControlArray<TextBox>& array, const char* name, int index, QWidget* parent, const QString& caption,
               int y, int labelLeft, int boxLeft, int boxWidth, const QString& unit = {}) {
    // The caption fills the space up to 60 twips before the box, and the unit starts 60 after it.
    // With labelLeft 200, boxLeft 2500 and boxWidth 1200 the caption is 2240 wide and the unit
    // stands at 3760.
    MakeLabel(parent, caption, labelLeft, y + 20, boxLeft - labelLeft - 60);
    TextBox* box = Box(array, name, index, parent, boxLeft, y, boxWidth);
    if (!unit.isEmpty()) MakeLabel(parent, unit, boxLeft + boxWidth + 60, y + 20, 1000);
    return box;
  }
};

}  // namespace

// Declares the local `b` over the page's own members, so it works only inside a ConditionsPage
// method.
#define BUILDER Builder b{*this, groups_, groupOf_}

void ConditionsPage::BuildConditions1(QWidget* f) {
  BUILDER;
  Frame* title = b.MakeFrame(f, 0, "業務名称　（半角６０文字まで）", 120, 60, 11280, 660);
  Txt_gm00 = PlaceNamed(new TextBox(title), "Txt_gm00", 150, 270, 10950, 300);

  Frame* design = b.MakeFrame(f, 1, "上部工の設計", 120, 840, 2200, 960);
  for (int i = 0; i < 2; ++i) {
    auto* box = PlaceNamed(new CheckBox(i == 0 ? "床版の設計" : "  梁 の設計", design), ControlName("Chk_gm0", i), 200,
                      300 + 300 * i, 1800, 270);
    Chk_gm0.Add(i, box);
  }
  // One frame with its alternatives. The options are listed from top to bottom and carry their
  // Op_gm0 index, which need not rise with the position: in 検討方向, index 3 stands above index 2.
  struct Pair {
    int frame;
    const char* caption;
    int l, t, w, h;
    std::vector<std::pair<int, const char*>> options;
  };
  const std::vector<Pair> pairs = {
      {3, "検討方向", 2440, 840, 2400, 960, {{3, "法線直角方向"}, {2, "法線平行方向"}}},
      {4, "丸め方法", 4960, 840, 3900, 960, {{4, "五捨五入（JIS Z8401 規則A）"}, {5, "四捨五入（JIS Z8401 規則B）"}}},
      {17, "設計法", 8980, 840, 2420, 960, {{6, "許容応力度法"}, {7, "限界状態設計法"}}},
      {16, "影響線の使用方法", 120, 1920, 2200, 1260, {{8, "パターン１"}, {9, "パターン２"}, {18, "パターン３"}}},
      {36, "影響線の計算方法", 2440, 1920, 2400, 960, {{13, "沈下を考慮しない"}, {12, "沈下を考慮する"}}},
      {15, "梁－部材力の計算方法", 4960, 1920, 3900, 960, {{14, "各諸元の最大値を採用する"}, {15, "固定荷重の値を採用する"}}},
      {33, "移動荷重の設置方法", 8980, 1920, 2420, 960, {{16, "パターン１"}, {17, "パターン２"}}},
      {2, "梁の計算方法", 2440, 3300, 2400, 960, {{0, "FRAMEで照査"}, {1, "影響線で照査"}}},
      {35, "インポート荷重・上部工の考慮", 4960, 3300, 3900, 960, {{10, "考慮しない"}, {11, "考慮する"}}},
      {42, "影響線（クレーン）の計算方法", 8980, 3300, 2420, 960, {{20, "沈下を考慮する"}, {19, "沈下を考慮しない"}}},
  };
  for (const Pair& p : pairs) {
    Frame* frame = b.MakeFrame(f, p.frame, p.caption, p.l, p.t, p.w, p.h);
    // A fresh group for each frame, because the buttons of all these frames share the array Op_gm0
    // and must exclude only their neighbours in the same frame.
    OptionGroup* group = b.NewGroup();
    // Options stand at 300, 600 and 900. A third one ends at 900 + 270 = 1170, which is why the
    // frame of three patterns is 1260 high and the others 960.
    int y = 300;
    for (const auto& [index, caption] : p.options) {
      b.Option(Op_gm0, "Op_gm0", index, group, frame, caption, 200, y, p.w - 300);
      y += 300;
    }
  }
  // Only 牽引時 and 接岸時 lie inside the frame; the other four boxes carry
  // the project's values below its visible area.
  Frame* situations = b.MakeFrame(f, 5, "検討条件", 120, 3300, 2200, 960);
  // Listed in order of placement, not of index: the two boxes to be seen come first, and the
  // indices still cover 0 to 5 without a gap.
  const std::vector<std::pair<int, const char*>> boxes = {{2, "牽引時"}, {3, "接岸時"}, {0, "常時"}, {4, "地震時"},
                                                          {1, "クレーン荷重設置時"}, {5, "クレーン荷重設置時＋地震時"}};
  int y = 300;
  for (const auto& [index, caption] : boxes) {
    // The third box would start at 900, inside the frame's height of 960, and show a strip of
    // itself. Moved to 1000 it lies below the edge, and the rest follow at 1300, 1600 and 1900.
    if (y == 900) y = 1000;
    Chk_gm00.Add(index, PlaceNamed(new CheckBox(caption, situations), ControlName("Chk_gm00", index), 200, y, 1900, 270));
    y += 300;
  }
}

void ConditionsPage::BuildConditions2(QWidget* f) {
  BUILDER;
  Frame* outline = b.MakeFrame(f, 6, "上部工形状", 120, 60, 5460, 2000);
  // The position in this list is also the index in Txt_gm01, 0 to 3, so reordering the captions
  // would relabel the boxes without moving their values.
  const char* captions[] = {"延長", "幅", "上部工天端高", "上部工下端高"};
  for (int i = 0; i < 4; ++i)
    b.Row(Txt_gm01, "Txt_gm01", i, outline, captions[i], 300 + 330 * i, 200, 2500, 1200, "(m)");
  MakeLabel(outline, "上部工の結合条件", 200, 1640, 2200);
  // Stands at 1620, which is the next step of the 330-twip row spacing after the four boxes above.
  Cmb_gm001.Add(0, PlaceNamed(new ComboBox(outline), ControlName("Cmb_gm001", 0), 2500, 1620, 1800, 300));

  Frame* slab = b.MakeFrame(f, 7, "連接版形状", 120, 2160, 5460, 660);
  b.Row(Txt_gm01, "Txt_gm01", 4, slab, "連接版幅", 270, 200, 2500, 1200, "(m)");

  Frame* method = b.MakeFrame(f, 22, "連接版の考え方", 120, 2920, 5460, 1000);
  OptionGroup* group = b.NewGroup();
  b.Option(Op_gm01, "Op_gm01", 0, group, method, "部材として計算", 200, 300, 2400);
  b.Option(Op_gm01, "Op_gm01", 1, group, method, "荷重として計算", 2700, 300, 2400);
  MakeLabel(method, "連接版の結合条件", 200, 640, 2200);
  Cmb_gm001.Add(1, PlaceNamed(new ComboBox(method), ControlName("Cmb_gm001", 1), 2500, 620, 1800, 300));

  Frame* ground = b.MakeFrame(f, 8, "地表面の設定", 120, 4020, 5460, 2000);
  // These continue Txt_gm01 at 5, after the slab width at 4, so their order is bound to the
  // indices 5 to 9.
  const char* grounds[] = {"設計水深　前面", "設計水深　背面", "法勾配開始位置", "法勾配終点位置", "海面高度"};
  for (int i = 0; i < 5; ++i)
    b.Row(Txt_gm01, "Txt_gm01", 5 + i, ground, grounds[i], 300 + 330 * i, 200, 2500, 1200, "(m)");

  Pic_bm1.Add(1, Picture(f, 1));
}

void ConditionsPage::BuildConditions3(QWidget* f) {
  BUILDER;
  Frame* piles = b.MakeFrame(f, 9, "杭配置位置", 120, 60, 5460, 3000);
  b.Row(Txt_gm02, "Txt_gm02", 0, piles, "法線平行方向の杭の本数（本）", 300, 200, 3300, 700);
  b.Row(Txt_gm02, "Txt_gm02", 1, piles, "法線直角方向の杭の本数（本）", 630, 200, 3300, 700);
  Bt_KSel = PlaceNamed(new CommandButton("杭の本数設定", piles), "Bt_KSel", 4100, 290, 1250, 330);
  // The position grids, parallel rows left and perpendicular right, each
  // sized by SetupPileGrids (two columns, seven rows) and widened for a
  // scroll bar from seven rows on; an editor is laid over the current cell.
  for (int i = 0; i < 2; ++i) {
    // The grids start at 200 and 2900. Being 2040 wide, they leave 660 twips between them and 520
    // at the right of the frame, room for the scroll bar. Two rows and columns are a starting size
    // until the grids are set up.
    auto* grid = PlaceNamed(new FlexGrid(piles), ControlName("GridofPile", i), 200 + 2700 * i, 1000, 2040, 1872);
    grid->SetRows(2);
    grid->SetCols(2);
    GridofPile.Add(i, grid);
    // Created after its grid, so that as a later sibling it lies above it when shown. It starts
    // hidden and disabled, and so cannot take the focus before a cell is edited.
    auto* editor = PlaceNamed(new TextBox(piles), ControlName("Txt_gm021", i), 200 + 2700 * i, 1240, 960, 240);
    editor->hide();
    editor->setEnabled(false);
    Txt_gm021.Add(i, editor);
  }

  Frame* study = b.MakeFrame(f, 14, "計算検討箇所", 120, 3140, 5460, 1000);
  // These two captions go into Lbl_gm1 because the page refers to them later; the captions made by
  // Row are not kept.
  Lbl_gm1.Add(110, MakeLabel(study, "法線平行方向の検討位置", 150, 320, 2150));
  Lbl_gm1.Add(111, MakeLabel(study, "法線直角方向の検討位置", 150, 650, 2150));
  for (int i = 0; i < 2; ++i)
    Cmb_gm010.Add(i, PlaceNamed(new ComboBox(study), ControlName("Cmb_gm010", i), 2350, 300 + 330 * i, 3000, 300));

  Frame* pattern = b.MakeFrame(f, 20, "床版の検討方法", 120, 4240, 2600, 1260);
  OptionGroup* group = b.NewGroup();
  const char* patterns[] = {"パターン１", "パターン２", "パターン３"};
  for (int i = 0; i < 3; ++i) b.Option(Op_gm02, "Op_gm02", i, group, pattern, patterns[i], 200, 300 + 300 * i, 2200);

  Frame* thickness = b.MakeFrame(f, 37, "床版厚（m）", 2840, 4240, 2740, 1000);
  b.Row(Txt_gm01, "Txt_gm01", 21, thickness, "内部", 300, 200, 1000, 1000);
  b.Row(Txt_gm01, "Txt_gm01", 22, thickness, "端部", 630, 200, 1000, 1000);

  Frame* width = b.MakeFrame(f, 24, "上部工幅", 120, 5600, 3000, 700);
  Chk_gm10 = PlaceNamed(new CheckBox("入力値を用いる", width), "Chk_gm10", 150, 300, 1400, 270);
  // Has no caption of its own, since the check box before it serves as one. Its index 12 lies
  // between the concrete and seismic boxes of the next sub-tab.
  b.Box(Txt_gm01, "Txt_gm01", 12, width, 1600, 280, 800);
  Lbl_gm1.Add(115, MakeLabel(width, "(m)", 2450, 300, 450));

  Pic_bm1.Add(0, Picture(f, 0));
  // Lies exactly over picture 0, so one of the two has to be hidden for the other to be seen;
  // SlabPatternGotFocus switches them that way. It must exist before the row label below, which is
  // its child.
  Pic_bm1.Add(2, Picture(f, 2));
  // The row label of the position editor, on the block plan.
  Lbl_gm01 = new QLabel(Pic_bm1[2]);
  Lbl_gm01->setObjectName("Lbl_gm01");
  Lbl_gm01->setFont(JapaneseFont(kPileRowLabelFontSize));
  // The transparent background lets the plan show through. As a child widget the label is painted
  // over the picture rather than into it, so clearing or redrawing the plan does not erase it.
  Lbl_gm01->setStyleSheet("color: rgb(0, 255, 255); background: transparent;");
  Lbl_gm01->hide();
}

void ConditionsPage::BuildConditions4(QWidget* f) {
  BUILDER;
  Frame* outer = b.MakeFrame(f, 40, "上部工コンクリート諸元", 120, 60, 5300, 2800);
  // Placed inside the outer frame, so its position counts from that frame's corner and not from
  // the sub-tab's.
  Frame* concrete = b.MakeFrame(outer, 10, "コンクリート", 100, 240, 5100, 940);
  b.Row(Txt_gm01, "Txt_gm01", 10, concrete, "設計基準強度", 280, 150, 2100, 1000, "(N/mm²)");
  b.Row(Txt_gm01, "Txt_gm01", 11, concrete, "ヤング係数", 600, 150, 2100, 1000, "(kN/mm²)");
  Frame* bars = b.MakeFrame(outer, 11, "鉄筋", 100, 1200, 5100, 1580);
  // The order matters for the units as well: the first row is written in kN/mm² and the three
  // after it in N/mm².
  const std::pair<int, const char*> barRows[] = {{17, "ヤング係数"}, {18, "引張降伏強度"}, {19, "引張強度"}, {20, "許容応力度"}};
  for (int r = 0; r < 4; ++r)
    b.Row(Txt_gm01, "Txt_gm01", barRows[r].first, bars, barRows[r].second, 280 + 320 * r, 150, 2100, 1000,
          r == 0 ? "(kN/mm²)" : "(N/mm²)");

  Frame* seismic = b.MakeFrame(f, 12, "設計震度", 120, 2940, 5300, 1960);
  OptionGroup* group = b.NewGroup();
  // The two alternatives divide the boxes of this frame: box 13 stands on the line of the direct
  // input, and boxes 14 to 16 stand under the calculation from factors.
  b.Option(Op_gm1, "Op_gm1", 0, group, seismic, "直接入力", 150, 290, 1400);
  b.Box(Txt_gm01, "Txt_gm01", 13, seismic, 2100, 280, 1000);
  b.Option(Op_gm1, "Op_gm1", 1, group, seismic, "係数より計算", 150, 610, 1900);
  // The numbers are Lbl_gm1 indices, which skip 60, while the boxes beside them run on without a
  // gap as 14, 15 and 16. The two arrays therefore cannot share one index formula.
  const std::pair<int, const char*> factors[] = {{59, "地域別震度"}, {61, "地盤種別係数"}, {62, "重要度係数"}};
  for (int r = 0; r < 3; ++r) {
    Lbl_gm1.Add(factors[r].first, MakeLabel(seismic, factors[r].second, 450, 950 + 320 * r, 1600));
    b.Box(Txt_gm01, "Txt_gm01", 14 + r, seismic, 2100, 930 + 320 * r, 1000);
  }

  Frame* clay = b.MakeFrame(f, 39, "", 120, 5000, 5300, 1200);
  QLabel* clayText = MakeLabel(clay, "粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm²)=N/X ] の分母の値（X）", 150, 200, 3800, 800);
  // The sentence is longer than the label is wide, so without wrapping it would be cut off; the
  // height of 800 leaves room for more than one line.
  clayText->setWordWrap(true);
  b.Box(Txt_gm03, "Txt_gm03", 60, clay, 4100, 450, 1000);

  Frame* corrosion = b.MakeFrame(f, 13, "腐食 ", 5560, 60, 5900, 5700);
  b.Row(Txt_gm03, "Txt_gm03", 0, corrosion, "電気防食効率", 280, 150, 3000, 900);
  b.Row(Txt_gm03, "Txt_gm03", 1, corrosion, "電気防食有効年数　（年）", 600, 150, 3000, 900);
  b.Row(Txt_gm03, "Txt_gm03", 2, corrosion, "耐用年数　（年）", 920, 150, 3000, 900);
  Cmb_gm1 = PlaceNamed(new ComboBox(corrosion), "Cmb_gm1", 150, 1320, 2000, 300);
  // Bt_gm11 indices 0 to 3 run from left to right. At a pitch of 460 the last button ends at 2250
  // + 1380 + 440 = 4070, short of the copy button at 4200.
  const char* arrows[] = {"<<", "<", ">", ">>"};
  for (int i = 0; i < 4; ++i)
    Bt_gm11.Add(i, PlaceNamed(new CommandButton(arrows[i], corrosion), ControlName("Bt_gm11", i), 2250 + 460 * i, 1310,
                         440, 330));
  Bt_gm1 = PlaceNamed(new CommandButton("一括コピー", corrosion), "Bt_gm1", 4200, 1310, 1400, 330);
  GridofFsk = PlaceNamed(new EditGrid(corrosion), "GridofFsk", 150, 1740, 4110, 2300);
  GridofFsk->SetMessages(host_.ui);
  // A zone is taken out through the pop-up of its row, as a soil layer is:
  // a value is never emptied, since the zones end at the first one left
  // unfilled.
  Menu_Fsk = new QMenu(GridofFsk);
  Menu_Fsk->setObjectName("Menu_Fsk");
  Menu_Fsk_Del = Menu_Fsk->addAction(QString::fromUtf8("削除"));
  Menu_Fsk_Del->setObjectName("Menu_Fsk_Del");
  // The row is read when the entry is chosen, not when it is connected, so corrosionMenuRow_ must
  // hold the clicked row by then. With the grid as context, the connection ends when the grid is
  // destroyed.
  QObject::connect(Menu_Fsk_Del, &QAction::triggered, GridofFsk, [this] { DeleteCorrosionZone(corrosionMenuRow_); });
  // Qt emits customContextMenuRequested under this policy only; without it the pop-up would not
  // open.
  GridofFsk->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(GridofFsk, &QWidget::customContextMenuRequested, GridofFsk, [this](const QPoint& at) {
    // A scrolling view reports the point in its viewport's coordinates, so both the row and the
    // screen position are taken from the viewport. Below the last row rowAt gives −1, which the
    // called method has to expect.
    CorrosionZoneMenuAt(GridofFsk->rowAt(at.y()), GridofFsk->viewport()->mapToGlobal(at));
  });

  Bt_Combi = PlaceNamed(new CommandButton("荷重の組み合わせ", f), "Bt_Combi", 7800, 5880, 2300, 375);
}

void ConditionsPage::BuildConditions5(QWidget* f) {
  BUILDER;
  // 荷重係数: ten rows of four boxes, columns 終局限界 (two), 使用限界, 疲労限界.
  Frame* load = b.MakeFrame(f, 26, "荷重係数", 120, 60, 4440, 3750);
  // Spans both columns of the ultimate state: from 1640 over one pitch of 680 and one box of 600,
  // that is 1280 twips.
  Header(MakeLabel(load, "終局限界", 1640, 240, 1280, 260));
  Header(MakeLabel(load, "使用限界", 2960, 240, 680, 260));
  Header(MakeLabel(load, "疲労限界", 3640, 240, 680, 260));
  const char* loadRows[] = {"自重", "常時　積載", "地震時　積載", "地震力", "常時　クレーン",
                            "地震時　クレーン", "接岸力・牽引力", "揚圧力", "杭頭　常時", "杭頭　地震時"};
  for (int r = 0; r < 10; ++r) {
    const int y = 520 + 310 * r;
    MakeLabel(load, loadRows[r], 100, y + 20, 1520);
    for (int c = 0; c < 4; ++c) {
      // Rows 0 to 7 take the indices 15 to 46. The last two rows continue at 71, because the
      // numbers between belong to other factors: row 7, column 3 gives 46, and row 8, column 0
      // gives 71.
      const int index = r < 8 ? 15 + 4 * r + c : 71 + 4 * (r - 8) + c;
      b.Box(Txt_gm03, "Txt_gm03", index, load, 1640 + 680 * c, y, 600);
    }
  }
  Frame* structure = b.MakeFrame(f, 25, "構造物係数 γi", 120, 3880, 4440, 1000);
  const char* structures[] = {"常時", "地震時", "牽引時", "接岸時", "使用限界", "疲労限界"};
  for (int i = 0; i < 6; ++i) {
    // Three boxes to a line. For i = 4, 使用限界, this gives x = 1540 and y = 630, with box index 7.
    const int x = 100 + 1440 * (i % 3);
    const int y = 300 + 330 * (i / 3);
    MakeLabel(structure, structures[i], x, y + 20, 750);
    b.Box(Txt_gm03, "Txt_gm03", 3 + i, structure, x + 780, y, 540);
  }
  Frame* material = b.MakeFrame(f, 23, "材料係数", 120, 4960, 4440, 1200);
  const char* states[] = {"終局限界", "使用限界", "疲労限界"};
  for (int s = 0; s < 3; ++s) Header(MakeLabel(material, states[s], 1300 + 900 * s, 240, 800, 260));
  const char* materials[] = {"コンクリート", "鉄筋"};
  for (int m = 0; m < 2; ++m) {
    const int y = 520 + 320 * m;
    MakeLabel(material, materials[m], 100, y + 20, 1150);
    // Indices run along a row first: concrete has 9 to 11 and reinforcement 12 to 14.
    for (int s = 0; s < 3; ++s) b.Box(Txt_gm03, "Txt_gm03", 9 + 3 * m + s, material, 1400 + 900 * s, y, 600);
  }

  // 部材係数: the columns 牽引時 and 索引時 are hidden and bound to nothing.
  Frame* member = b.MakeFrame(f, 27, "部材係数", 4680, 60, 4350, 1300);
  const char* memberCols[] = {"常時", "地震時", "使用限界", "疲労限界"};
  for (int c = 0; c < 4; ++c) Header(MakeLabel(member, memberCols[c], 1555 + 690 * c, 240, 690, 260));
  MakeLabel(member, "曲げ・軸方向耐力", 100, 540, 1480);
  MakeLabel(member, "せん断耐力", 100, 880, 1480);
  // Written out rather than computed, since both rows leave a gap of two for the unbound boxes: 49
  // and 50 here, 55 and 56 in the shear row.
  const int bending[] = {47, 48, 51, 52};
  const int shear[] = {53, 54, 57, 58};
  for (int c = 0; c < 4; ++c) {
    b.Box(Txt_gm03, "Txt_gm03", bending[c], member, 1600 + 690 * c, 520, 600);
    b.Box(Txt_gm03, "Txt_gm03", shear[c], member, 1600 + 690 * c, 860, 600);
  }
  const int unbound[] = {49, 50, 55, 56};
  // These land exactly on the boxes 51, 52, 57 and 58 and, being created later, lie above them.
  // Shown by mistake, they would cover fields the user needs.
  for (int k = 0; k < 4; ++k) b.Box(Txt_gm03, "Txt_gm03", unbound[k], member, 2980 + 690 * (k % 2), k < 2 ? 520 : 860, 600);

  Frame* service = b.MakeFrame(f, 29, "使用限界の検討", 4680, 1460, 4350, 2950);
  Frame* cover = b.MakeFrame(service, 30, "かぶり", 100, 240, 4150, 640);
  OptionGroup* coverGroup = b.NewGroup();
  // Op_gm03 serves five independent choices on this sub-tab, so a group of its own for each pair
  // is what keeps one choice from clearing another.
  b.Option(Op_gm03, "Op_gm03", 0, coverGroup, cover, "最小かぶりを使用", 150, 280, 2000);
  b.Option(Op_gm03, "Op_gm03", 1, coverGroup, cover, "入力値を使用", 2250, 280, 1850);
  Frame* crack = b.MakeFrame(service, 31, "許容ひび割れ幅の係数", 100, 920, 4150, 640);
  b.Row(Txt_gm03, "Txt_gm03", 61, crack, "上側", 270, 150, 700, 1000);
  b.Row(Txt_gm03, "Txt_gm03", 62, crack, "下側", 270, 2000, 2550, 1000);
  Frame* shrink = b.MakeFrame(service, 34, "コンクリートの乾燥収縮及び", 100, 1600, 4150, 900);
  // Continues the sentence begun in the frame's caption, so the two texts must be changed
  // together.
  MakeLabel(shrink, "クリープによるひび割れを考慮するための数値", 150, 240, 3900, 260);
  b.Row(Txt_gm03, "Txt_gm03", 63, shrink, "床版", 530, 150, 700, 1200);
  b.Row(Txt_gm03, "Txt_gm03", 64, shrink, "梁", 530, 2000, 2450, 1200);
  b.Row(Txt_gm03, "Txt_gm03", 80, service, "鉄筋応力度増加量の制限値 (N/mm²)", 2560, 150, 3200, 1000);

  Frame* chloride = b.MakeFrame(f, 38, "塩化物イオン濃度の検討", 4680, 4500, 4350, 1400);
  OptionGroup* chlorideGroup = b.NewGroup();
  b.Option(Op_gm03, "Op_gm03", 2, chlorideGroup, chloride, "しない", 150, 280, 1000);
  b.Option(Op_gm03, "Op_gm03", 3, chlorideGroup, chloride, "する", 1200, 280, 1000);
  b.Row(Txt_gm03, "Txt_gm03", 59, chloride, "γcl", 270, 2600, 3200, 900 - 170);
  const std::pair<int, const char*> chlorides[] = {
      {65, "Clim (kg/m³)"}, {66, "C0   (kg/m³)"}, {67, "Dk (cm²/年)"}, {68, "D0 (cm²/年)"}};
  for (int k = 0; k < 4; ++k) {
    // Two columns by two lines. For k = 3 the label 83 stands at 2250, 960 and the box 68 starts
    // 1280 further right.
    const int x = k % 2 == 0 ? 150 : 2250;
    const int y = 620 + 340 * (k / 2);
    Lbl_gm1.Add(80 + k, MakeLabel(chloride, chlorides[k].second, x, y + 20, 1250));
    b.Box(Txt_gm03, "Txt_gm03", chlorides[k].first, chloride, x + 1280, y, 700);
  }

  Frame* fatigue = b.MakeFrame(f, 18, "疲労限界の検討", 9160, 60, 2300, 640);
  OptionGroup* fatigueGroup = b.NewGroup();
  // Here する comes first and has the higher index 9, the reverse of the chloride choice, where しない
  // comes first as 2. Code must go by the index and not by the position.
  b.Option(Op_gm03, "Op_gm03", 9, fatigueGroup, fatigue, "する", 150, 280, 900);
  b.Option(Op_gm03, "Op_gm03", 8, fatigueGroup, fatigue, "しない", 1100, 280, 1000);
  Frame* frequency = b.MakeFrame(f, 21, "変動荷重の頻度の影響を", 9160, 760, 2300, 700);
  b.Row(Txt_gm03, "Txt_gm03", 79, frequency, "考慮する係数　k₂", 300, 150, 1760, 480);
  Frame* moving = b.MakeFrame(f, 28, "疲労限界－移動荷重", 9160, 1520, 2300, 1820);
  // The captions and units of both quantities are kept in Lbl_gm1 as 92 to 95, so the page can
  // address them along with the boxes 69 and 70.
  Lbl_gm1.Add(92, MakeLabel(moving, "取扱総貨物量", 150, 260, 1400, 270));
  b.Box(Txt_gm03, "Txt_gm03", 69, moving, 150, 540, 1300);
  Lbl_gm1.Add(93, MakeLabel(moving, "(kN)", 1500, 560, 700));
  Lbl_gm1.Add(94, MakeLabel(moving, "総取扱ｺﾝﾃﾅ数", 150, 880, 1400, 270));
  b.Box(Txt_gm03, "Txt_gm03", 70, moving, 150, 1160, 1300);
  Lbl_gm1.Add(95, MakeLabel(moving, "(個)", 1500, 1180, 700));
  Chk_gm01 = PlaceNamed(new CheckBox("常に総取扱コンテナ数を用いる", moving), "Chk_gm01", 150, 1500, 2100, 270);
  Frame* crane = b.MakeFrame(f, 32, "クレーン移動", 9160, 3400, 2300, 640);
  OptionGroup* craneGroup = b.NewGroup();
  b.Option(Op_gm03, "Op_gm03", 4, craneGroup, crane, "横行", 150, 280, 900);
  b.Option(Op_gm03, "Op_gm03", 5, craneGroup, crane, "走行", 1100, 280, 1000);
  Frame* bar = b.MakeFrame(f, 19, "鉄筋径の採用方法", 9160, 4100, 2300, 960);
  OptionGroup* barGroup = b.NewGroup();
  b.Option(Op_gm03, "Op_gm03", 6, barGroup, bar, "最大鉄筋径を使用する", 150, 300, 2100);
  b.Option(Op_gm03, "Op_gm03", 7, barGroup, bar, "最小鉄筋径を使用する", 150, 600, 2100);
}

}  // namespace dravik::kelvane::ui

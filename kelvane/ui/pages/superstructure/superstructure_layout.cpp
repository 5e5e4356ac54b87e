// The controls of page 2 on its two sub-tabs, placed in twips. The pictures
// take the upper left of each sub-tab; the frames fill the rest around them.

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

namespace dravik::kelvane::ui {

namespace {

// Factories that create a control under its parent, place it in twips relative to that parent and,
// for the indexed kinds, enter it into the page's control array. The index given here is the
// number the event handlers later switch on, so changing one means changing both sides. Qt's
// parent ownership deletes the widgets, and the arrays only refer to them.
struct Builder {
  SuperstructurePage& page;

  // A label without an index gets the shared name "Label" and is not entered into Lbl_gm2, so it
  // can't be reached through the array afterwards.
  QLabel* Label(QWidget* parent, const QString& text, int l, int t, int w, int index = -1, int h = 240) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(index >= 0 ? ControlName("Lbl_gm2", index) : QString("Label"));
    PlaceTwips(label, l, t, w, h);
    if (index >= 0) page.Lbl_gm2.Add(index, label);
    return label;
  }
  Frame* MakeFrame(QWidget* parent, int index, const QString& caption, int l, int t, int w, int h) {
    auto* frame = PlaceNamed(new Frame(caption, parent), ControlName("Frm_gm2", index), l, t, w, h);
    page.Frm_gm2.Add(index, frame);
    return frame;
  }
  TextBox* Box(QWidget* parent, int index, int l, int t, int w) {
    auto* box = PlaceNamed(new TextBox(parent), ControlName("Txt_gm11", index), l, t, w, 270);
    page.Txt_gm11.Add(index, box);
    return box;
  }
  // A caption over a box with its unit beside it.
  TextBox* Stacked(QWidget* parent, int index, const QString& caption, const QString& unit, int y,
                   int captionLabel = -1, int unitLabel = -1) {
    // For y = 280 the caption sits at 280, the box at 505 and the unit at 520. The box runs from
    // 100 to 900 across, which leaves 50 twips before the unit at 950.
    Label(parent, caption, 100, y, 1450, captionLabel, 225);
    TextBox* box = Box(parent, index, 100, y + 225, 800);
    if (!unit.isEmpty()) Label(parent, unit, 950, y + 240, 650, unitLabel, 225);
    return box;
  }
  // The button goes into two collections under one index: the control array for its events and the
  // group it shares with its alternatives.
  OptionButton* Option(ControlArray<OptionButton>& array, const char* name, int index, OptionGroup& group,
                       QWidget* parent, const QString& caption, int l, int t, int w) {
    auto* button = PlaceNamed(new OptionButton(caption, parent), ControlName(name, index), l, t, w, 225);
    array.Add(index, button);
    group.Add(index, button);
    return button;
  }
  PictureBox* Picture(QWidget* parent, int index, int l, int t, int w, int h) {
    auto* picture = PlaceNamed(new PictureBox(parent), ControlName("Pic_bm2", index), l, t, w, h);
    picture->SetSizeTwips(w, h);
    picture->SetBackColor(Qt::black);
    picture->Cls();
    page.Pic_bm2.Add(index, picture);
    return picture;
  }
  FlexGrid* Grid(QWidget* parent, const QString& name, int l, int t) {
    auto* grid = PlaceNamed(new FlexGrid(parent), name, l, t, 1000, 1000);
    return grid;
  }
  // An in-cell editor starts hidden and disabled at the parent's corner. The caller must store the
  // returned pointer, since nothing is registered here.
  TextBox* CellEditor(QWidget* parent, const QString& name) {
    auto* editor = PlaceNamed(new TextBox(parent), name, 0, 0, 600, 240);
    editor->hide();
    editor->setEnabled(false);
    return editor;
  }
};

}  // namespace

void SuperstructurePage::Build() {
  // The option groups must exist before the tabs are built, because BuildShapeTab dereferences all
  // three while it creates the buttons.
  sectionGroup_ = std::make_unique<OptionGroup>();
  beamShapeGroup_ = std::make_unique<OptionGroup>();
  depthGroup_ = std::make_unique<OptionGroup>();
  BuildShapeTab(host_.frames[0]);
  BuildSlabTab(host_.frames[1]);
}

void SuperstructurePage::BuildShapeTab(QWidget* f) {
  Builder b{*this};
  // These nine pictures share one rectangle, so at most one can be seen in full. ShowPicture
  // decides which by raising the one it shows.
  for (int index : {0, 1, 2, 3, 4, 5, 8, 9, 10}) b.Picture(f, index, 240, 330, 6825, 2715);

  Frame* pattern = b.MakeFrame(f, 3, "断面諸元のとり方", 7150, 60, 1650, 1080);
  const char* patterns[] = {"パターンＡ", "パターンB", "パターンC"};
  // The three buttons are 255 twips apart, at 270, 525 and 780. Their indexes 0 to 2 correspond to
  // pictures 2 to 4, which the pattern handlers show as 2 + index.
  for (int k = 0; k < 3; ++k) b.Option(Op_gm2, "Op_gm2", k, *sectionGroup_, pattern, patterns[k], 120, 270 + 255 * k, 1400);
  Frame* shape = b.MakeFrame(f, 17, "梁の形状", 7150, 1200, 1650, 780);
  // The two beam shapes reuse the first two pattern captions but belong to their own group, so
  // choosing a shape leaves the section pattern alone.
  for (int k = 0; k < 2; ++k) b.Option(Op_gm20, "Op_gm20", k, *beamShapeGroup_, shape, patterns[k], 120, 270 + 255 * k, 1400);

  Frame* section = b.MakeFrame(f, 2, "上部工の断面諸元", 7150, 2040, 1650, 1950);
  b.Stacked(section, 8, "床版自重", "kN/m³", 280);
  b.Stacked(section, 9, "舗装厚", "m", 810);
  b.Stacked(section, 10, "舗装自重", "kN/m³", 1340);

  Frame* joint = b.MakeFrame(f, 4, "連接版諸元", 7150, 4020, 1650, 2280);
  // The last two arguments are label indexes: box 11 has caption label 15 and unit label 22. Only
  // this frame's stacked boxes pass them, so only their labels are entered into Lbl_gm2.
  b.Stacked(joint, 11, "連接版厚さ", "m", 270, 15, 22);
  b.Stacked(joint, 12, "連接版自重", "kN/m³", 765, 16, 23);
  b.Stacked(joint, 13, "連接版舗装厚", "m", 1260, 17, 24);
  b.Stacked(joint, 14, "舗装自重", "kN/m³", 1755, 18, 25);
  // Below the visible part of the frame: filled and stored all the same.
  b.Stacked(joint, 15, "連接版勾配", "%", 2400, 19, 28);

  Frame* weight = b.MakeFrame(f, 15, "RC床板自重", 8850, 60, 2650, 4560);
  GridofJijyu = b.Grid(weight, "GridofJijyu", 40, 300);
  Txt_gm100 = b.CellEditor(weight, "Txt_gm100");

  Frame* depth = b.MakeFrame(f, 18, "上部工版厚の設定", 8850, 4700, 2650, 1000);
  OptionButton* topLessBottom =
      b.Option(Op_gm21, "Op_gm21", 0, *depthGroup_, depth, "上部工天端高－上部工下端高", 60, 300, 2560);
  // The long caption fits its frame a size smaller.
  QFont small = topLessBottom->font();
  small.setPointSizeF(small.pointSizeF() - 1.0);
  topLessBottom->setFont(small);
  b.Option(Op_gm21, "Op_gm21", 1, *depthGroup_, depth, "床版厚（内部）", 60, 600, 2560);

  const char* captions[2] = {"上部工形状 (m)－法線平行方向", "上部工形状 (m)－法線直角方向"};
  const char* letters[2][4] = {{"c", "d", "e", "f"}, {"i", "j", "k", "l"}};
  for (int i = 0; i < 2; ++i) {
    // Frame index i is also the direction: FrameMouseMove passes 0 or 1 straight on to
    // ShapePictures. The grid and its editor carry the same index, so one handler serves both
    // frames.
    Frame* frame = b.MakeFrame(f, i, captions[i], 240 + 3500 * i, 3150, 3400, 3150);
    FlexGrid* grid = b.Grid(frame, ControlName("GridofJbkSun", i), 120, 250);
    GridofJbkSun.Add(i, grid);
    Txt_gm111.Add(i, b.CellEditor(frame, ControlName("Txt_gm111", i)));
    for (int n = 0; n < 4; ++n) {
      // Four boxes in two columns and two rows. For i = 1 and n = 3 the label starts at x = 1720,
      // y = 2400 and the box gets index 7. Boxes 0 to 3 therefore belong to the first frame and 4
      // to 7 to the second, the ranges Txt11GotFocus tests.
      const int x = 120 + (n % 2) * 1600;
      const int y = 2000 + (n / 2) * 400;
      b.Label(frame, QString("%1 ：").arg(letters[i][n]), x, y + 15, 330);
      b.Box(frame, 4 * i + n, x + 350, y, 900);
    }
  }
}

void SuperstructurePage::BuildSlabTab(QWidget* f) {
  Builder b{*this};
  // Pictures 6 and 7 share a place on this tab, and the handlers hide one whenever they show the
  // other.
  for (int index : {6, 7}) b.Picture(f, index, 150, 330, 6945, 2715);

  Frame* slab = b.MakeFrame(f, 5, "床版諸元", 150, 3150, 7000, 3150);
  Frame* cover = b.MakeFrame(slab, 6, "有効かぶり (mm)", 100, 230, 3300, 1150);
  b.Label(cover, "上側", 1850, 260, 500);
  b.Label(cover, "下側", 2650, 260, 500);
  const char* rows[2] = {"法線直角方向鉄筋", "法線平行方向鉄筋"};
  // Indexed by bar direction, then by face: 16 and 18 are the upper covers, 17 and 19 the lower
  // ones. DrawDeckSlabFigure relies on this numbering.
  const int coverBoxes[2][2] = {{16, 17}, {18, 19}};
  const char* coverLetters[2][2] = {{"a", "c"}, {"b", "d"}};
  for (int r = 0; r < 2; ++r) {
    const int y = 500 + 320 * r;
    b.Label(cover, rows[r], 100, y + 15, 1500);
    for (int s = 0; s < 2; ++s) {
      b.Label(cover, coverLetters[r][s], 1620 + 800 * s, y + 15, 150);
      b.Box(cover, coverBoxes[r][s], 1780 + 800 * s, y, 600);
    }
  }
  Frame* factors = b.MakeFrame(slab, 12, "床版の断面力の算定に関する係数", 100, 1450, 3300, 900);
  b.Label(factors, "梁の考慮", 100, 300, 1100);
  b.Box(factors, 37, 1400, 280, 600);
  b.Label(factors, "補正係数η", 100, 600, 1100);
  b.Box(factors, 38, 1400, 580, 600);
  Chk_gm11 = PlaceNamed(new CheckBox("ハンチ1/3を考慮する", slab), "Chk_gm11", 150, 2450, 3000, 270);

  Frame* pitch = b.MakeFrame(slab, 19, "配筋ピッチ (mm)", 3500, 200, 3400, 2100);
  b.Label(pitch, "上側", 1900, 180, 500);
  b.Label(pitch, "下側", 2650, 180, 500);
  // Indexed by part, bar direction and face. The numbers do not run on evenly, hence the table:
  // the second part, first direction, lower face is box 36.
  const int pitchBoxes[2][2][2] = {{{20, 21}, {22, 23}}, {{32, 36}, {42, 43}}};
  const char* parts[2] = {"支点部", "支間部"};
  for (int part = 0; part < 2; ++part) {
    // The two parts are frames 7 and 16, which FrameMouseMove handles alike. Their tops are at 420
    // and 1250, 830 apart for a height of 800.
    Frame* frame = b.MakeFrame(pitch, part == 0 ? 7 : 16, parts[part], 100, 420 + 830 * part, 3200, 800);
    for (int r = 0; r < 2; ++r) {
      const int y = 230 + 270 * r;
      b.Label(frame, rows[r], 100, y + 15, 1500);
      for (int s = 0; s < 2; ++s) b.Box(frame, pitchBoxes[part][r][s], 1700 + 750 * s, y, 700);
    }
  }
  Frame* shear = b.MakeFrame(slab, 9, "せん断補強筋", 3500, 2350, 3400, 750);
  b.Label(shear, "鉄筋径", 100, 265, 550);
  // Entry 0 of the diameter lists is the slab's. The two stirrup frames further down add entries 1
  // and 2, and FillRebarDiameterLists counts on all three being there.
  Cmb_gm11.Add(0, PlaceNamed(new ComboBox(shear), ControlName("Cmb_gm11", 0), 700, 240, 750, 270));
  b.Label(shear, "間隔", 1550, 265, 400);
  b.Box(shear, 29, 1950, 240, 500);
  b.Label(shear, "組数", 2550, 265, 400);
  b.Box(shear, 30, 2950, 240, 350);
  b.Label(shear, "角度", 100, 500, 550);
  b.Box(shear, 31, 700, 480, 500);

  Frame* beams = b.MakeFrame(f, 8, "梁諸元", 7250, 60, 4250, 3150);
  b.Label(beams, "鉄筋本数 (本)", 100, 270, 2000);
  const char* faces[2] = {"上側", "下側"};
  for (int i = 0; i < 2; ++i) {
    b.Label(beams, faces[i], 100 + 1250 * i, 525, 600);
    // Index 0 is the upper face and 1 the lower, for the grid as for its editor.
    GridofTkNum.Add(i, b.Grid(beams, ControlName("GridofTkNum", i), 100 + 1250 * i, 780));
    Txt_gm110.Add(i, b.CellEditor(beams, ControlName("Txt_gm110", i)));
  }
  b.Label(beams, "上側", 2550, 1900, 500);
  b.Label(beams, "下側", 3300, 1900, 500);
  b.Label(beams, "有効かぶり(縦) (mm)", 100, 2165, 2200);
  // Boxes 24 to 28 form one unbroken range that the focus handlers use for the cover figure, box
  // 24 being its item 1.
  b.Box(beams, 24, 2400, 2150, 650);
  b.Box(beams, 25, 3150, 2150, 650);
  b.Label(beams, "有効かぶり(横) (mm)", 100, 2465, 2200);
  b.Box(beams, 26, 2400, 2450, 650);
  b.Box(beams, 27, 3150, 2450, 650);
  b.Label(beams, "有効かぶりの低減厚 (mm)", 100, 2765, 2250);
  b.Box(beams, 28, 2400, 2750, 650);

  Frame* stirrups = b.MakeFrame(f, 11, "せん断補強筋 - スターラップ", 7250, 3250, 4250, 1650);
  // Each row lists the boxes for spacing, number of sets and angle, in that order. The part index
  // also gives frames 13 and 14 and diameter lists 1 and 2.
  const int stirrupBoxes[2][3] = {{33, 34, 35}, {39, 40, 41}};
  for (int part = 0; part < 2; ++part) {
    Frame* frame = b.MakeFrame(stirrups, 13 + part, parts[part], 100 + 2050 * part, 230, 2000, 1350);
    b.Label(frame, "鉄筋径", 100, 265, 800);
    Cmb_gm11.Add(1 + part, PlaceNamed(new ComboBox(frame), ControlName("Cmb_gm11", 1 + part), 900, 240, 950, 270));
    b.Label(frame, "間隔(mm)", 60, 595, 830);
    b.Box(frame, stirrupBoxes[part][0], 900, 580, 600);
    b.Label(frame, "組数", 100, 925, 800);
    b.Box(frame, stirrupBoxes[part][1], 900, 910, 600);
    // Below the visible part of the frame: filled and stored all the same.
    b.Label(frame, "角度", 100, 1415, 800);
    b.Box(frame, stirrupBoxes[part][2], 900, 1400, 600);
  }
  Frame* combined = b.MakeFrame(f, 10, "鉄筋の組合せ照査", 7250, 4950, 2950, 600);
  Chk_gm12 = PlaceNamed(new CheckBox("複数の鉄筋を用いて照査する", combined), "Chk_gm12", 100, 250, 2750, 270);
  Frame* sizes = b.MakeFrame(f, 20, "使用鉄筋径", 7250, 5600, 2950, 650);
  b.Label(sizes, "下限値", 100, 290, 700);
  Cmb_gm12 = PlaceNamed(new ComboBox(sizes), "Cmb_gm12", 900, 260, 900, 270);
}

}  // namespace dravik::kelvane::ui

/*
 * Brings page 2 to life: it builds the controls, connects their events and decides which of the
 * overlapping pictures is on top. Focus and mouse movement over boxes, frames and options lead to
 * a small set of picture routines, which hide the rivals, show one picture and often redraw its
 * figure from the texts on the page. Visibility is itself state here, since the beam-shape handler
 * reads which picture is shown to find out which direction the user is looking at. Values
 * belonging to page 1 come through the host's callbacks, with the stored project data as fallback.
 * The controls must be built before anything is drawn, connected or bound.
 */
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

#include <algorithm>

#include "kelvane/data/bar_choice_lists.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/unused_input.h"
#include "kelvane/ui/common/status_help.h"
#include "kelvane/ui/pages/figures/cover_figure.h"
#include "kelvane/ui/pages/figures/deck_slab_figure.h"
#include "kelvane/ui/pages/figures/joint_slab_figure.h"
#include "kelvane/ui/pages/figures/shape_pictures.h"
#include "kelvane/ui/pages/figures/slab_weight_figure.h"
#include "kelvane/ui/pages/figures/superstructure_section_figure.h"
#include "kelvane/ui/pages/superstructure/superstructure_rules.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << QString::fromStdString(item);
  return list;
}

// Index 8 and indexes 5 to 7 are left out because their figures depend on the input and are drawn
// by the figure routines on demand.
bool IsFixedPicture(int index) { return (index >= 0 && index <= 4) || index == 9 || index == 10; }

}  // namespace

SuperstructurePage::SuperstructurePage(ProgramState& state, Host host) : state_(state), host_(std::move(host)) {
  // The loop takes each pointer by reference, so a replacement frame lands in host_ itself, where
  // Build reads it.
  for (QWidget*& frame : host_.frames)
    if (!frame) frame = new QWidget;  // a page without a window (tests) owns loose frames
  // Build fills the control arrays and member pointers that the lines after it use, so it has to
  // come first.
  Build();
  for (int index : {0, 1, 2, 3, 4, 9, 10}) figures::DrawShapePicture(*Pic_bm2[index], index);
  Connect();
  Bind();
  // Values the file carries and no calculation reads: every stirrup is taken
  // at 90 degrees, and the slab's self weight comes from its unit weight and
  // thickness. The change points of the self weight are still entered,
  // checked, drawn and saved with the project (the frame shows them only for
  // a design that takes the imported loads into account); the angle is not.
  ShowAsUnusedInput(Txt_gm11[31], "せん断補強筋の角度は計算に用いません（90度として計算します）", host_.status);
  NoteUnusedInput(GridofJijyu,
                  "RC床版自重の変化点は計算に用いません（床版自重は単位体積重量と版厚から計算します）",
                  host_.status);
}

SuperstructurePage::~SuperstructurePage() = default;

int SuperstructurePage::CheckDirection() const {
  // Reduces the answer to 0 or 1, so that 0 stays 0 and every other value counts as 1.
  if (host_.checkDirection) return host_.checkDirection() == 0 ? 0 : 1;
  return state_.data.conditions.CheckDirection == 0 ? 0 : 1;
}

bool SuperstructurePage::PictureShown(int index) const {
  PictureBox* picture = Pic_bm2[index];
  // Tests the picture's own flags, not whether it is on screen. A picture on a sub-tab that is not
  // in front still counts as shown, which BeamShapeClick needs.
  return picture && !picture->isHidden() && picture->isEnabledTo(picture->parentWidget());
}

void SuperstructurePage::ShowPicture(int index, bool on) {
  PictureBox* picture = Pic_bm2[index];
  if (!picture) return;
  picture->setVisible(on);
  // Both flags move together because PictureShown requires both.
  picture->setEnabled(on);
  // Pictures of one place lie on top of each other: the one shown goes on top.
  if (on) picture->raise();
}

void SuperstructurePage::ClearPicture(int index) {
  PictureBox* picture = Pic_bm2[index];
  if (!picture) return;
  // The fixed pictures keep their content through a clear.
  if (IsFixedPicture(index)) {
    figures::DrawShapePicture(*picture, index);
  } else {
    picture->Cls();
  }
}

void SuperstructurePage::ShowHelp(int index, int group, int pointerFlag) {
  // An index without a help sentence leaves the status text as it was.
  HelpSentence sentence = ShowHelpPage2(index, group, pointerFlag);
  if (sentence && host_.status) host_.status->SetText(*sentence);
}

void SuperstructurePage::Refuse(const std::string& message) {
  if (host_.ui) host_.ui->ShowMessage(message, kInputErrorTitle, MessageIcon::Critical);
}

std::string SuperstructurePage::BoundText() const {
  // Direction 1 is bounded by the block width, the other direction by the block length.
  // SlabWeightBlockEnd makes the same choice from numbers, so the two must stay in step.
  if (SlabWeightDirection == 1) {
    if (host_.blockWidthText) return host_.blockWidthText();
    return platform::FormatNumber(state_.data.pier.PlanWidth, "#0.000");
  }
  if (host_.blockLengthText) return host_.blockLengthText();
  return platform::FormatNumber(state_.data.pier.PlanLength, "#0.000");
}

std::optional<double> SuperstructurePage::SlabWeightBlockEnd() const {
  std::array<double, 2> plan = host_.planBlock ? host_.planBlock()
                                               : std::array<double, 2>{state_.data.pier.PlanLength, state_.data.pier.PlanWidth};
  // Both sizes must be positive, even though only one is returned. With length 20 and width 8,
  // direction 1 gives 8 and direction 2 gives 20; with width 0 neither direction gives an end.
  if (plan[0] <= 0.0 || plan[1] <= 0.0) return std::nullopt;
  return SlabWeightDirection == 1 ? plan[1] : plan[0];
}

// ---- Wiring --------------------------------------------------------------------------

void SuperstructurePage::Connect() {
  Txt_gm11.On(&TextBox::GotFocus, [this](int index) { Txt11GotFocus(index); });
  Txt_gm11.On(&TextBox::LostFocus, [this](int index) { Txt11LostFocus(index); });
  Txt_gm11.On(&TextBox::DblClick, [this](int index) { Txt_gm11[index]->SelectAllText(); });
  Frm_gm2.On(&Frame::MouseMove, [this](int index) { FrameMouseMove(index); });
  Op_gm2.On(&OptionButton::Click, [this](int index) { SectionPatternClick(index); });
  // Focus runs the same handler as a click, so reaching an option by keyboard changes the picture
  // too. The handlers therefore have to bear being run twice for one action.
  Op_gm2.On(&OptionButton::GotFocus, [this](int index) { SectionPatternClick(index); });
  Op_gm2.On(&OptionButton::MouseMove, [this](int index) { SectionPatternMouseMove(index); });
  Op_gm20.On(&OptionButton::Click, [this](int) { BeamShapeClick(); });
  Op_gm20.On(&OptionButton::GotFocus, [this](int) { BeamShapeClick(); });
  // The control is also the context object, so the connection ends when the control is destroyed.
  QObject::connect(Chk_gm11, &CheckBox::Click, Chk_gm11, [this] { HaunchClick(); });

  GridofJbkSun.On(&FlexGrid::GotFocus, [this](int i) { ShapeGridGotFocus(i); });
  GridofJbkSun.On(&FlexGrid::DblClick, [this](int i) { ShapeGridOpen(i, 0); });
  // The key arrives by reference. It is first passed to the opening routine and then set to 0, so
  // the grid does not get it back; a double click opens with 0, meaning no typed key.
  GridofJbkSun.On(&FlexGrid::KeyPress, [this](int i, int& key) {
    ShapeGridOpen(i, key);
    key = 0;
  });
  Txt_gm111.On(&TextBox::KeyPress, [this](int i, int& key) { ShapeEditorKeyPress(i, key); });
  Txt_gm111.On(&TextBox::LostFocus, [this](int i) { ShapeEditorLostFocus(i); });

  QObject::connect(GridofJijyu, &FlexGrid::Click, GridofJijyu, [this] { SlabWeightGridClick(); });
  QObject::connect(GridofJijyu, &FlexGrid::DblClick, GridofJijyu, [this] { SlabWeightGridOpen(0); });
  QObject::connect(GridofJijyu, &FlexGrid::KeyPress, GridofJijyu, [this](int& key) {
    SlabWeightGridOpen(key);
    key = 0;
  });
  QObject::connect(Txt_gm100, &TextBox::KeyPress, Txt_gm100, [this](int& key) { SlabWeightEditorKeyPress(key); });
  QObject::connect(Txt_gm100, &TextBox::LostFocus, Txt_gm100, [this] { SlabWeightEditorLostFocus(); });

  GridofTkNum.On(&FlexGrid::GotFocus, [this](int i) { RebarGridGotFocus(i); });
  GridofTkNum.On(&FlexGrid::DblClick, [this](int i) { RebarGridOpen(i, 0); });
  GridofTkNum.On(&FlexGrid::KeyPress, [this](int i, int& key) {
    RebarGridOpen(i, key);
    key = 0;
  });
  Txt_gm110.On(&TextBox::KeyPress, [this](int i, int& key) { RebarEditorKeyPress(i, key); });
  Txt_gm110.On(&TextBox::LostFocus, [this](int i) { RebarEditorLostFocus(i); });
}

// ---- Start-up --------------------------------------------------------------------------

void SuperstructurePage::HideStartUpControls() {
  for (QWidget* widget : std::initializer_list<QWidget*>{Frm_gm2[9], Txt_gm110[0], Txt_gm110[1], Txt_gm111[0],
                                                         Txt_gm111[1], Txt_gm100})
    HideAndDisable(widget);
  // The frame RC床板自重 waits for the design choices of page 1.
  ApplySlabWeightChoice(weightGridVisible_, SlabWeightDirection);
}

void SuperstructurePage::FillRebarDiameterLists() {
  for (int i = 0; i < 3; ++i) FillCombo(Cmb_gm11[i], Items(RebarDiameterItems()));
}

void SuperstructurePage::FillMinRebarDiameterList() { FillCombo(Cmb_gm12, Items(MinRebarDiameterItems())); }

void SuperstructurePage::ApplySlabWeightChoice(bool frameVisible, std::int16_t direction) {
  weightGridVisible_ = frameVisible;
  // Anything other than 1 becomes 2, so the rest of the page has to tell only two directions
  // apart.
  SlabWeightDirection = direction == 1 ? 1 : 2;
  if (Frame* frame = Frm_gm2[15]) {
    frame->setVisible(frameVisible);
    frame->setEnabled(frameVisible);
  }
}

// ---- Figures -------------------------------------------------------------------------------

void SuperstructurePage::DrawSuperstructureSectionFigure(int item) {
  // Picture 8 is shared with DrawSlabWeightFigure, and whichever routine ran last determines what
  // it shows.
  figures::DrawSuperstructureSectionFigure(*Pic_bm2[8], item);
}

void SuperstructurePage::DrawSlabWeightFigure() {
  const CellTable table = TableOf(*GridofJijyu);
  figures::SlabWeightRowTexts rows;
  // Row 0 is the header and column 0 the fixed column, so the data starts at row 1 with the
  // position in column 1 and the weight in column 2. Empty rows are passed on as well.
  for (std::size_t r = 1; r < table.size(); ++r) rows.emplace_back(table[r][1], table[r][2]);
  figures::DrawSlabWeightFigure(*Pic_bm2[8], rows, SlabWeightBlockEnd());
}

void SuperstructurePage::DrawJointSlabFigure(int item) {
  figures::DrawJointSlabFigure(*Pic_bm2[5], item, Txt_gm11[13]->Text());
}

void SuperstructurePage::DrawDeckSlabFigure() {
  // The order is 16, 18, 17, 19: both upper covers first, then both lower ones. It differs from
  // the order of the boxes on the page.
  figures::DrawDeckSlabFigure(*Pic_bm2[6], {Txt_gm11[16]->Text(), Txt_gm11[18]->Text(), Txt_gm11[17]->Text(),
                                            Txt_gm11[19]->Text(), Chk_gm11->Value() != 0});
}

void SuperstructurePage::DrawCoverFigure(int item) {
  // The layer counts come from ShownLayerCounts, not from the grids, so they must be brought up to
  // date before this is called.
  figures::DrawCoverFigure(*Pic_bm2[7], ShownLayerCounts[0], ShownLayerCounts[1], item, Txt_gm11[28]->Text());
}

// ---- Pictures and the handlers of boxes, frames and options ----------------------------------

void SuperstructurePage::ShapePictures(int direction) {
  for (int index : {2, 3, 4}) ShowPicture(index, false);
  const bool shapeA = Op_gm20[0]->Value();
  // Each direction has one picture per beam shape: 0 and 9 for direction 0, 1 and 10 for direction
  // 1. With the second shape in direction 1, picture 10 is shown and 1 is hidden, then 0, 5, 8 and
  // 9 are hidden from the table below.
  const int a = direction == 0 ? 0 : 1;
  const int b = direction == 0 ? 9 : 10;
  ShowPicture(shapeA ? b : a, false);
  ShowPicture(shapeA ? a : b, true);
  static constexpr std::array<int, 4> kOthers[2] = {{1, 5, 8, 10}, {0, 5, 8, 9}};
  for (int index : kOthers[direction == 0 ? 0 : 1]) ShowPicture(index, false);
}

void SuperstructurePage::SectionPictures() {
  for (int index : {2, 3, 4, 5}) ShowPicture(index, false);
  ShowPicture(8, true);
  for (int index : {9, 10, 0, 1}) ShowPicture(index, false);
}

void SuperstructurePage::Txt11GotFocus(int index) {
  if (TextBox* box = Txt_gm11[index]) box->SelectAllText();
  // The box index alone selects the picture: each range matches a group of boxes made in the
  // layout. A box outside them, such as 29, leaves the pictures alone and only updates the help.
  if (index >= 0 && index <= 3) {
    ShapePictures(0);
  } else if (index >= 4 && index <= 7) {
    ShapePictures(1);
  } else if (index >= 8 && index <= 10) {
    SectionPictures();
    DrawSuperstructureSectionFigure(index);
  } else if (index >= 11 && index <= 14) {
    for (int p : {2, 3, 4}) ShowPicture(p, false);
    ShowPicture(5, true);
    for (int p : {0, 1, 8}) ShowPicture(p, false);
    // Boxes 11 to 14 become figure items 1 to 4.
    DrawJointSlabFigure(index - 10);
  } else if (IsDeckSlabBox(index)) {
    HaunchClick();
  } else if (index >= 24 && index <= 28) {
    ShowPicture(6, false);
    ShowPicture(7, true);
    DrawCoverFigure(-1);
    // Boxes 24 to 28 become items 1 to 5. The call before it uses -1, the value passed elsewhere
    // when no box is singled out.
    DrawCoverFigure(index - 23);
  }
  ShowHelp(index, 0, 0);
}

void SuperstructurePage::Txt11LostFocus(int index) {
  TextBox* box = Txt_gm11[index];
  if (!box) return;
  if (index >= 11 && index <= 14) DrawJointSlabFigure(index - 10);
  if (index >= 24 && index <= 28) DrawCoverFigure(-1);
  // Leaving may rewrite the text, so what stays in the box is the result of LeavingText and not
  // necessarily what was typed.
  box->SetText(LeavingText(index, box->Text()));
}

void SuperstructurePage::FrameMouseMove(int index) {
  switch (index) {
    case 0:
    case 1:
      ShapePictures(index);
      break;
    case 2:
    case 15:
      SectionPictures();
      DrawSuperstructureSectionFigure(-1);
      break;
    case 3:
      for (int p : {5, 8, 9, 10, 0, 1}) ShowPicture(p, false);
      // Shows the picture of the chosen pattern, or none of the three if no option is set. This
      // also undoes the preview left by SectionPatternMouseMove.
      for (int k = 0; k < 3; ++k) ShowPicture(2 + k, Op_gm2[k]->Value());
      break;
    case 4:
      for (int p : {2, 3, 4}) ShowPicture(p, false);
      ShowPicture(5, true);
      for (int p : {0, 1, 8, 9, 10}) ShowPicture(p, false);
      break;
    case 5:
    case 6:
    case 7:
    case 16:  // the span pitches act like the support pitches
      HaunchClick();
      break;
    case 8:
      ShowPicture(6, false);
      ShowPicture(7, true);
      DrawCoverFigure(-1);
      break;
    default:
      break;
  }
  // Frame 16 borrows the help of frame 7, in line with the shared case above.
  ShowHelp(index == 16 ? 7 : index, 1, 1);
}

void SuperstructurePage::SectionPatternClick(int index) {
  if (index < 0 || index > 2) return;
  for (int p : {0, 1, 2, 3, 4, 8, 9, 10}) ShowPicture(p, false);
  ShowPicture(2 + index, true);
}

// Previews the pattern under the pointer without selecting it, which is why it goes by the index
// and not by the options' values.
void SuperstructurePage::SectionPatternMouseMove(int index) {
  if (index < 0 || index > 2) return;
  for (int p : {0, 1, 5}) ShowPicture(p, false);
  for (int k = 0; k < 3; ++k) ShowPicture(2 + k, k == index);
}

void SuperstructurePage::BeamShapeClick() {
  const bool shapeA = Op_gm20[0]->Value();
  // Taken before any swap, so the branches below judge the state the user saw.
  const bool anyShape = PictureShown(0) || PictureShown(1) || PictureShown(9) || PictureShown(10);
  auto swap = [this](int hide, int show) {
    ShowPicture(hide, false);
    ShowPicture(show, true);
  };
  if (shapeA) {
    // Swapping within a pair keeps the direction: 9 gives way to 0, and 10 to 1. If the right
    // picture is already up, no branch applies and a repeated event changes nothing. With none of
    // the four shown, the page falls back to direction 0.
    if (PictureShown(9)) {
      swap(9, 0);
    } else if (PictureShown(10)) {
      swap(10, 1);
    } else if (!anyShape) {
      for (int p : {0, 1, 2, 3, 4, 5, 8}) ShowPicture(p, false);
      ShowPicture(0, true);
    }
  } else {
    if (PictureShown(0)) {
      swap(0, 9);
    } else if (PictureShown(1)) {
      swap(1, 10);
    } else if (!anyShape) {
      for (int p : {0, 1, 2, 3, 4, 5, 8}) ShowPicture(p, false);
      ShowPicture(9, true);
    }
  }
}

// Serves as the common way to bring up the deck slab figure: the haunch check box, the slab boxes
// and the slab frames all come here. The figure is redrawn each time, so it follows the current
// texts.
void SuperstructurePage::HaunchClick() {
  ShowPicture(6, true);
  ShowPicture(7, false);
  DrawDeckSlabFigure();
}

std::optional<std::string> SuperstructurePage::ApronGradientText() const {
  // No value means that the box does not exist. An empty box gives an empty string instead, so
  // callers can tell the two apart.
  if (const TextBox* box = Txt_gm11[0]) return box->Text();
  return std::nullopt;
}

// Gives the text as it stands in the box, without checking or formatting; the input checks receive
// it through the hook set at installation.
std::string SuperstructurePage::PavementThicknessText() const { return Txt_gm11[9]->Text(); }

}  // namespace dravik::kelvane::ui

#pragma once
// Page 2 of the main window, 上部工: the superstructure shape, weights and
// connecting slab on sub-tab 上部工形状, the deck slab and beam reinforcement
// on sub-tab 床版・梁. Its 44 boxes, options, check boxes and choice lists
// edit SuperstructureData through the page's binding section; the stacked
// pictures follow the focus, the pointer and the options; five figures
// explain the focused field; three kinds of grid are edited in place through
// a text box laid over the current cell. The page works on widgets that need
// not be shown, so tests drive it without a main window.

#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/bound_section.h"
#include "kelvane/ui/pages/superstructure/superstructure_grids.h"

namespace dravik::kelvane::ui {

class SuperstructurePage {
 public:
  // Where the page lives and what it reads of page 1.
  struct Host {
    std::array<QWidget*, 2> frames{};  // Frm_gm02(0), (1)
    StatusLabel* status = nullptr;
    UserInterface* ui = nullptr;  // the refusals of the cell editors
    // 0 while 法線直角方向 is selected on page 1, else 1; without it the
    // input data's direction.
    std::function<int()> checkDirection;
    // Txt_gm01(0) and (1) of page 1 as shown (the slab self-weight bound);
    // without them the stored block length and width.
    std::function<std::string()> blockLengthText;
    std::function<std::string()> blockWidthText;
    // PlanBlockLength and PlanBlockWidth of the pile layout.
    std::function<std::array<double, 2>()> planBlock;
  };

  SuperstructurePage(ProgramState& state, Host host);
  ~SuperstructurePage();
  SuperstructurePage(const SuperstructurePage&) = delete;
  SuperstructurePage& operator=(const SuperstructurePage&) = delete;

  // The boxes other pages read, as the engineer left them: the apron
  // gradient (Txt_gm11(0)), nothing while it is not built, and the pavement
  // thickness (Txt_gm11(9)).
  std::optional<std::string> ApronGradientText() const;
  std::string PavementThicknessText() const;
  PageSection& Section() { return section_; }

  // ---- Start-up --------------------------------------------------------------
  void HideStartUpControls();  // Frm_gm2(9)'s hidden parts, Txt_gm110, Txt_gm111
  void FillRebarDiameterLists();
  void FillMinRebarDiameterList();
  void SetupSlabWeightGrid();
  void SetupShapeGrid(int d);
  void SetupRebarCountGrid(int d);
  // The design choices of page 1: the frame RC床板自重 and the record of the
  // self-weight grid.
  void ApplySlabWeightChoice(bool frameVisible, std::int16_t direction);

  // ---- Page state --------------------------------------------------------------
  std::int16_t SlabWeightDirection = 1;  // 1 法線直角方向, 2 法線平行方向
  std::array<std::int16_t, 2> ShownLayerCounts{};
  // The in-cell editors: 10 from an Enter commit until the loss of focus
  // that follows; how the last one was opened (10 double click, 20 key).
  std::int16_t EnterCommitted = 0;
  std::int16_t CellEditorOpenMode = 0;
  int CheckDirection() const;

  // ---- Handlers (the controls' events call them; tests may call them) ----------
  void Txt11GotFocus(int index);
  void Txt11LostFocus(int index);
  void FrameMouseMove(int index);
  void SectionPatternClick(int index);      // Op_gm2 Click and GotFocus
  void SectionPatternMouseMove(int index);  // Op_gm2 MouseMove
  void BeamShapeClick();                    // Op_gm20 Click and GotFocus
  void HaunchClick();                       // Chk_gm11
  void ShapeGridGotFocus(int i);
  void ShapeGridOpen(int i, int key);  // key 0: a double click
  void ShapeEditorKeyPress(int i, int& key);
  void ShapeEditorLostFocus(int i);
  void SlabWeightGridClick();
  void SlabWeightGridOpen(int key);
  void SlabWeightEditorKeyPress(int& key);
  void SlabWeightEditorLostFocus();
  void RebarGridGotFocus(int i);
  void RebarGridOpen(int i, int key);
  void RebarEditorKeyPress(int i, int& key);
  void RebarEditorLostFocus(int i);
  // Whether an emptied count of a filled layer may take the layer out: the
  // engineer is asked, No being the default.
  bool RebarLayerRemovalAgreed(int i, int row);

  // ---- Figures ------------------------------------------------------------------
  void DrawSuperstructureSectionFigure(int item);
  void DrawSlabWeightFigure();
  void DrawJointSlabFigure(int item);
  void DrawDeckSlabFigure();
  void DrawCoverFigure(int item);

  // ---- Grids as tables of cell texts ---------------------------------------------
  static CellTable TableOf(const FlexGrid& grid);
  static void WriteTable(FlexGrid& grid, const CellTable& table);
  void ShowShapeGrid(int d);
  void ShowSlabWeightGrid();
  void ShowRebarCountGrid(int d);
  // Closes any open editor of the page without writing it.
  void CloseEditors();

  // ---- Controls, by their names ------------------------------------------------
  ControlArray<TextBox> Txt_gm11;
  ControlArray<OptionButton> Op_gm2, Op_gm20, Op_gm21;
  CheckBox* Chk_gm11 = nullptr;
  CheckBox* Chk_gm12 = nullptr;
  ControlArray<ComboBox> Cmb_gm11;
  ComboBox* Cmb_gm12 = nullptr;
  ControlArray<Frame> Frm_gm2;
  ControlArray<QLabel> Lbl_gm2;
  ControlArray<PictureBox> Pic_bm2;
  ControlArray<FlexGrid> GridofJbkSun, GridofTkNum;
  FlexGrid* GridofJijyu = nullptr;
  ControlArray<TextBox> Txt_gm111, Txt_gm110;
  TextBox* Txt_gm100 = nullptr;

  OptionGroup& SectionPatternGroup() { return *sectionGroup_; }
  OptionGroup& BeamShapeGroup() { return *beamShapeGroup_; }
  OptionGroup& DepthSourceGroup() { return *depthGroup_; }

  bool PictureShown(int index) const;

 private:
  void Build();
  void BuildShapeTab(QWidget* frame);
  void BuildSlabTab(QWidget* frame);
  void Connect();
  void Bind();
  void ShowPicture(int index, bool on);
  void ClearPicture(int index);
  void ShapePictures(int direction);  // the hover over frame 0 or 1
  void SectionPictures();             // frames 2 and 15 and boxes 8 to 10
  void ShowHelp(int index, int group, int pointerFlag);
  void Refuse(const std::string& message);
  void OpenEditor(FlexGrid* grid, TextBox* editor, QWidget* frame);
  // Records how the editor just opened was opened: by a key (not 0) it
  // starts with the key's text and the caret at its end (true); by a double
  // click (key 0) its text is left to the caller (false).
  bool StartFromKey(TextBox* editor, int key);
  // Whether `editor` is the one open; closing it hides and disables it.
  bool EditorOpen(const TextBox* editor) const;
  void CloseEditor(TextBox* editor);
  void CloseSlabWeightEditor();
  void CloseRebarEditor(int i);
  std::string BoundText() const;
  std::optional<double> SlabWeightBlockEnd() const;

  ProgramState& state_;
  Host host_;
  BoundSection section_;
  std::unique_ptr<OptionGroup> sectionGroup_, beamShapeGroup_, depthGroup_;
  GridCell shapeOpen_, shapeCursor_;
  GridCell weightOpen_, weightCursor_;
  int rebarOpen_ = 1, rebarCursor_ = 1;
  TextBox* openEditor_ = nullptr;  // the in-cell editor open, if any
  bool weightGridVisible_ = false;
  bool shownOnce_ = false;
};

}  // namespace dravik::kelvane::ui

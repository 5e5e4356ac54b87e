#pragma once
// The influence-line view of page 5 (sub-tab 3, frame Frm_gm05(3)): the
// button 影響線計算, the five selectors (断面力, 着目点, 作用荷重, 符号, 方向)
// with their step buttons, the placement grid GridofTKPos with the governing
// value, the diagram Pic_bm51 with its navigation (拡　大 / 縮　小 / 全　体 and
// the four arrow strips) and the load-position window of one placement.
//
// The tables and the selection rules live in the Qt-free core of this folder
// (influence_*.h, moving_load_*.h); the window and the band machinery are
// the section view's (view_window.h, view_navigation.h). This class lays out
// the controls and forwards their events.
//
// Selecting an item of a selector, by the engineer or by code (Selector()),
// runs SelectorClick of that selector: the fills and step buttons only set
// the text and rely on it.

#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "kelvane/data/design_conditions.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/status_help.h"
#include "kelvane/ui/views/influence_selection.h"
#include "kelvane/ui/views/load_position_window.h"
#include "kelvane/ui/views/view_navigation.h"

namespace dravik::kelvane::ui {

// Pic_bm51 in twips.
inline constexpr int kInfluencePictureWidth = 8385;
inline constexpr int kInfluencePictureHeight = 4845;
inline constexpr double kInfluenceScrollStep = 30.0;

class InfluenceView : public QObject {
  Q_OBJECT

 public:
  struct Host {
    QWidget* frame = nullptr;                            // Frm_gm05(3)
    std::function<std::filesystem::path()> programFolder;
    std::function<DesignConditions&()> conditions;      // of the input data
    std::int16_t* resultsLoaded = nullptr;               // InfluenceResultsLoaded (−1 loaded)
    std::int16_t* bandState = nullptr;                   // Mse_sw
    std::int16_t* zoomMode = nullptr;                    // Dsp_md
    std::function<void(const HelpSentence&)> showHelp;   // panel 1 of the status bar
    std::function<void()> runInfluenceCalc;              // CalculationRuns::InfluenceLineButton
    std::function<void()> focusMainWindow;
  };

  explicit InfluenceView(Host host);
  ~InfluenceView() override;

  // ---- Controls ----
  CommandButton* Bt_gm52 = nullptr;             // 影響線計算
  std::array<ComboBox*, 5> Cmb_gm52{};          // 断面力, 着目点, 作用荷重, 符号, 方向
  std::array<QLabel*, 5> SelectorLabels{};       // Lbl_gm5(13), (14), (15), (11), (26)
  std::array<CommandButton*, 8> Bt_gm53{};      // <<, <, >, >> of 着目点, then of 作用荷重
  std::array<CommandButton*, 6> Bt_gm54{};      // <, > of 断面力, 符号, 方向
  FlexGrid* GridofTKPos = nullptr;
  Frame* Frm_gm5_15 = nullptr;                  // 最大断面力
  TextBox* Txt_gm5_13 = nullptr;
  QLabel* Lbl_gm51 = nullptr;
  PictureBox* Pic_bm51 = nullptr;
  std::array<CommandButton*, 4> ArrowStrips{};  // up, down, left, right
  std::array<OptionButton*, 2> Op_gm50{};       // 拡　大, 縮　小
  CommandButton* Bt_gm50 = nullptr;             // 全　体

  // ---- State ----
  InfluenceResults Results;
  InfluenceSelection Selection;
  const ViewWindow& Window() const { return window_; }
  ViewNavigator& Navigator() { return navigator_; }
  LoadPositionWindow* PlacementWindow() const { return placementWindow_; }
  bool LoadPositionWindowOpen() const { return !placementWindow_.isNull(); }
  QPoint LoadPositionWindowPlace() const { return placementPlace_; }

  // ---- What page 5 and the main window call ----
  // Fill step 12 with current results: the three readers, then enable, the
  // section-force, moving-load and sign lists, fit, repaint. False when a
  // table could not be read in full: the view then shows nothing of them,
  // as with stale results. InfluenceResultsLoaded is −1 before (the page's).
  bool ShowCurrent();
  // Fill step 12 with stale results: the view disabled and emptied (lists,
  // placement grid, governing value, picture), the load-position window
  // closed; only 影響線計算 stays enabled.
  void ShowStale();
  // File New, Open and Import: the results read for the project replaced
  // are forgotten (InfluenceResultsLoaded 0) and the view shows nothing of
  // them, as with stale results.
  void ForgetProject();
  // The page selector before page 5 is shown: fit with the tables as last
  // read; and after: both zoom options cleared.
  void BeforeShow();
  void AfterShow();
  // The sub-tab change of page 5: the moving-load list refilled while the
  // results are loaded.
  void SubTabChanged();
  // Closes the load-position window (a run starts, the main window closes).
  void ClosePlacementWindow();

  // ---- Procedures and handlers ----
  void EnableInfluenceView(bool enabled);
  void FillSectionForceList();
  void FillInfluencePointList(int sectionForce);
  void FillSignList();
  void FillLoadLineDirectionList();
  void FillMovingLoadNameList();
  void SetupLoadPositionGrid();
  void ShowLoadPositionGrid();
  void DrawInfluenceView();
  void Repaint();
  void ShowBand();
  void SelectorClick(int index);        // Cmb_gm52
  void PointStepClick(int index);       // Bt_gm53
  void EndStepClick(int index);         // Bt_gm54
  void PlacementGridClick();            // GridofTKPos
  void PlacementGridLostFocus();
  void InfluenceLineButtonClick();      // Bt_gm52

 private:
  void Build(QWidget* frame);
  void Select(int selector, int index);
  bool Loaded() const { return host_.resultsLoaded && *host_.resultsLoaded == -1; }

  // The folder and the size and time of each table file, as last read in
  // full.
  struct TablesRead {
    std::filesystem::path folder;
    std::vector<std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    // What the moving-load effects table set in the design conditions.
    std::int16_t settlement = 0, crane = 0;
    bool operator==(const TablesRead& o) const { return folder == o.folder && files == o.files; }
  };
  static std::optional<TablesRead> TablesOf(const std::filesystem::path& folder);

  Host host_;
  std::optional<TablesRead> read_;
  ViewWindow window_;
  ViewNavigator navigator_;
  OptionGroup zoomGroup_;
  QPointer<LoadPositionWindow> placementWindow_;
  QPoint placementPlace_{0, 0};
};

}  // namespace dravik::kelvane::ui

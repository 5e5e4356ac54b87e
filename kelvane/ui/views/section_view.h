#pragma once
// Page 6 of the main window (模式図): the schematic cross-section in the
// picture box Pic_bm6 with its navigation (拡　大 / 縮　小 / 全　体 and the four
// arrow strips around the picture) and the choice of the section (the
// direction options 法線直角方向 / 法線平行方向 and the pile-row list with its
// step buttons). The geometry, the window and the band live in the Qt-free
// core of this folder; this class lays out the controls and forwards their
// events. The band state (Mouse_sw) and the zoom mode (Disp_mode) are the
// main window's, which resets them on every page change.

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/views/section_geometry.h"
#include "kelvane/ui/views/section_painting.h"
#include "kelvane/ui/views/view_navigation.h"

namespace dravik::kelvane::ui {

// The picture's client area in pixels (7095 × 5775 twips).
inline constexpr int kSectionPictureWidth = 473;
inline constexpr int kSectionPictureHeight = 385;

class SectionView : public QObject {
  Q_OBJECT

 public:
  struct Host {
    QWidget* frame = nullptr;                    // the page's frame Frm_gm06(0)
    std::function<SectionInput()> input;         // the input data as it stands
    std::int16_t* bandState = nullptr;           // Mouse_sw
    std::int16_t* zoomMode = nullptr;            // Disp_mode
    int labelOffset = 12;                        // LabelOffset, pixels
  };

  explicit SectionView(Host host);

  // ---- Controls ----
  PictureBox* Pic_bm6 = nullptr;
  std::array<CommandButton*, 4> ArrowStrips{};  // up, down, left, right
  std::array<OptionButton*, 2> Op_gm6{};        // 拡　大, 縮　小
  CommandButton* Bt_gm6 = nullptr;              // 全　体
  std::array<Frame*, 3> Frm_gm06{};             // [1] direction, [2] row (0 is the page's)
  std::array<OptionButton*, 2> Op_gm61{};       // 法線直角方向, 法線平行方向
  ComboBox* Cmb_gm60 = nullptr;
  std::array<CommandButton*, 4> Bt_gm61{};      // <<, <, >, >>

  // ---- State ----
  // The 0-based entry last chosen through the controls.
  int SectionRowIndex = 0;
  // The pile row counts as entered on page 1: [0] parallel, [1] perpendicular.
  std::array<std::int16_t, 2> EnteredPileRowCounts{};
  // The pile row at each position of the two row lists, entries 1..n.
  std::vector<std::int16_t> ParRowNumbers;
  std::vector<std::int16_t> PerpRowNumbers;
  const SectionGeometry& Geometry() const { return geometry_; }
  const ViewWindow& Window() const { return window_; }
  ViewNavigator& Navigator() { return navigator_; }
  // Across the face line only while 法線直角方向 is selected.
  bool Perpendicular() const { return directionGroup_.Selected() == 0; }

  // ---- Procedures and handlers ----
  // Builds, fits and scales the section chosen now (nothing when there is
  // nothing to build); no repaint.
  void DrawSectionView();
  // Paints the whole picture from the state, band last.
  void Repaint();
  // Shows the band from the state over the picture.
  void ShowBand();
  // The page selector: before page 6 is shown and after.
  void BeforeShow();
  void AfterShow();
  // The pile row list rebuilt from the rows of page 1 (SectionRowIndex kept).
  void RefillRowList(const std::array<std::int16_t, 2>& rowCounts, const std::vector<std::int16_t>& parRows,
                     const std::vector<std::int16_t>& perpRows);
  // File New, Open and Import: the row list and the picture of the project
  // replaced are emptied; page 1 fills the list again for the new one.
  void ForgetProject();
  void DirectionClick();          // Op_gm61
  void RowListClick();            // Cmb_gm60
  void StepButtonClick(int index);  // Bt_gm61
  // The entries of the row list for the direction selected now.
  QStringList RowListEntries() const;

 private:
  void Build(QWidget* frame);
  SectionChoice Choice() const;

  Host host_;
  SectionGeometry geometry_;
  ViewWindow window_;
  ViewNavigator navigator_;
  OptionGroup zoomGroup_;
  OptionGroup directionGroup_;
};

}  // namespace dravik::kelvane::ui

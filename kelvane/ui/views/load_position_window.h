#pragma once
// frmTKPosList: one governing placement of a moving load, load by load
// (position, influence ordinate E, load P, E × P) with the sum of E × P.
// A small modeless tool window without a parent (disabling the main window
// disables its children, and the main window can be disabled while this one
// is open), fixed in size, without minimise and maximise buttons and not in
// the task bar. It is filled by the influence view on each placement click.

#include <QWidget>

#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/views/influence_selection.h"

namespace dravik::kelvane::ui {

inline constexpr int kLoadPositionWindowWidth = 4620;   // twips
inline constexpr int kLoadPositionWindowHeight = 5355;

class LoadPositionWindow : public QWidget {
  Q_OBJECT
 public:
  // Placed at `topLeft` (pixels of the screen).
  explicit LoadPositionWindow(QPoint topLeft);

  FlexGrid* GridofETK = nullptr;
  CommandButton* C_Exit = nullptr;  // OK

  // Caption: the moving load and the direction as the selectors show them.
  void Set_FormCaption(const QString& movingLoad, const QString& direction);
  void Set_GridofETK_Data(const LoadPositionContent& content);

 signals:
  // The window closes (OK, its close box or the main window): where it stood.
  void Closing(QPoint topLeft);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetupPlacementLoadGrid();
};

}  // namespace dravik::kelvane::ui

/*
 * Builds a fixed table of load rows over a sum row, with an OK button below it. The constructor
 * lays everything out once; the caption and cell texts are then replaced for each placement shown.
 * Closing reports the window's position before the window deletes itself.
 */
#include "kelvane/ui/views/load_position_window.h"

#include <QCloseEvent>
#include <algorithm>

#include "kelvane/ui/common/placement.h"

namespace dravik::kelvane::ui {

LoadPositionWindow::LoadPositionWindow(QPoint topLeft)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmTKPosList");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("移動荷重の作用"));
  GridofETK = new FlexGrid(this);
  GridofETK->setObjectName("GridofETK");
  C_Exit = new CommandButton("OK", this);
  C_Exit->setObjectName("C_Exit(0)");
  connect(C_Exit, &CommandButton::Click, this, [this] { close(); });
  SetupPlacementLoadGrid();
  // OK below the grid, whose 22 rows may need more than the design's 5055
  // twips on this screen: the sum row is never hidden behind the button.
  const int gridBottom = ToTwips(GridofETK->geometry().bottom() + 1);
  // A grid ending at 5100 twips puts the button at 5160; one ending at 4980 or higher up leaves it
  // at 5040.
  const int buttonTop = std::max(5040, gridBottom + 60);
  PlaceTwips(C_Exit, 3120, buttonTop, 1485, 315);
  // The grid's width and a narrow border; the design height or what the
  // button needs.
  setFixedSize(GridofETK->width() + ToPixels(90),
               ToPixels(std::max(kLoadPositionWindowHeight, buttonTop + 315 + 90)));
  move(topLeft);
}

void LoadPositionWindow::SetupPlacementLoadGrid() {
  FlexGrid* g = GridofETK;
  g->SetCols(5);
  g->SetRows(22);
  const char* headers[] = {"", "作用位置", "影響線E", "作用荷重P", "E×P"};
  for (int c = 0; c < 5; ++c) g->SetTextMatrix(0, c, headers[c]);
  g->SetTextMatrix(21, 0, "合計");
  g->SetColWidth(0, 600);
  // Column 4 keeps the grid's own default width, which the sum below picks up through ColWidth.
  for (int c = 1; c <= 3; ++c) g->SetColWidth(c, 1000);
  g->SetColAlignment(0, Qt::AlignCenter);
  for (int c = 0; c < 5; ++c) g->SetFixedAlignment(c, Qt::AlignCenter);
  int width = 100;
  for (int c = 0; c < 5; ++c) width += g->ColWidth(c);
  PlaceTwips(g, 0, 0, width, 22 * g->RowHeight(0) + 100);
  for (int c = 1; c <= 3; ++c) {
    g->SetTextMatrix(21, c, "────");
    if (QTableWidgetItem* item = g->item(21, c)) item->setTextAlignment(Qt::AlignCenter);
  }
}

void LoadPositionWindow::Set_FormCaption(const QString& movingLoad, const QString& direction) {
  setWindowTitle(movingLoad + QString::fromUtf8("－") + direction);
}

// Overwrites every load row, so nothing of the previous placement remains. Row 21 holds the sum,
// so kLoadPositionRows must not exceed 20.
void LoadPositionWindow::Set_GridofETK_Data(const LoadPositionContent& content) {
  for (int r = 0; r < kLoadPositionRows; ++r)
    for (int c = 0; c < 5; ++c)
      GridofETK->SetTextMatrix(r + 1, c, content.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  GridofETK->SetTextMatrix(21, 4, content.sum);
}

void LoadPositionWindow::closeEvent(QCloseEvent* event) {
  // Emitted while the object still exists, so the receiver can drop its pointer before the
  // deletion. pos() includes the window frame, as move() does, so a reopened window does not
  // drift.
  emit Closing(pos());
  QWidget::closeEvent(event);
  event->accept();
}

}  // namespace dravik::kelvane::ui

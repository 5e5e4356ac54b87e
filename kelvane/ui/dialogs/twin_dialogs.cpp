/*
 * Fills a two-column grid from the input data for one check direction and writes the edited column
 * back on OK. The base class owns the layout, the buttons and the change flags, while each derived
 * dialog supplies its row count, labels and conversion. Loading sets up the grid first and then
 * fills it; OK ends the cell edit, stores and accepts. The direction is read through a callback on
 * each use, so it must be the same at storing as at loading.
 */
#include "kelvane/ui/dialogs/twin_dialogs.h"

#include "kelvane/data/input_fields.h"

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/dialogs/twin_value_rows.h"
#include "kelvane/ui/common/bound_section.h"

namespace dravik::kelvane::ui {

// Builds the widgets at fixed twips positions, with okFirst only swapping the places of the two
// buttons. Store is virtual and is called from the click handler, not from here, so the derived
// override is the one that runs.
TwinValueDialog::TwinValueDialog(ProgramState& state, DirectionReader direction, QWidget* parent, bool okFirst)
    : QDialog(parent), state_(state), direction_(std::move(direction)) {
  setModal(true);
  grid_ = new EditGrid(this);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlaceTwips(grid_, 480, 300, 1905, 4815);
  auto* label = new QLabel(this);
  label->setObjectName("Lbl_k(0)");
  PlaceTwips(label, 360, 60, 2100, 225);
  Lbl_k.Add(0, label);
  CB_Exit = new CommandButton("OK", this);
  CB_Exit->setObjectName("CB_Exit");
  CB_Cancel = new CommandButton("ｷｬﾝｾﾙ", this);
  CB_Cancel->setObjectName("CB_Cancel");
  PlaceTwips(okFirst ? CB_Exit : CB_Cancel, 90, 5220, 1335, 315);
  PlaceTwips(okFirst ? CB_Cancel : CB_Exit, 1410, 5220, 1335, 315);
  // A grid of 22 rows or more reaches down to the buttons, which stay usable.
  CB_Exit->raise();
  CB_Cancel->raise();
  connect(CB_Exit, &CommandButton::Click, this, [this] {
    // Store reads the cell texts, so an edit still open in a cell has to be ended first or the
    // last typed value could be missed.
    grid_->EndEdit();
    Store();
    accept();
  });
  connect(CB_Cancel, &CommandButton::Click, this, [this] { reject(); });
}

// Rebuilds the grid with one header row above valueRows rows. The position is kept and only the
// size is set. Up to 21 rows the height is 21 * 225 + 100 = 4825 twips; from 22 rows on
// extraHeight is added, so 270 gives 5095.
void TwinValueDialog::SetupGrid(int valueRows, const QString& header, const std::string& format, int extraHeight) {
  EditGrid* grid = grid_;
  grid->SetRedraw(false);
  grid->Reset();
  grid->SetRows(valueRows + 1);
  grid->SetCols(2);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetColFormat(1, format);
  grid->SetTextMatrix(0, 1, header);
  for (int c = 0; c < 2; ++c) grid->SetColWidth(c, kTwinColumnWidth);
  for (int r = 0; r < grid->Rows(); ++r) grid->SetRowHeight(r, kTwinRowHeight);
  const TwipsRect place = GeometryTwips(grid);
  const int width = 2 * kTwinColumnWidth + 100;
  const int height = 21 * kTwinRowHeight + 100 + (grid->Rows() >= 22 ? extraHeight : 0);
  PlaceTwips(grid, place.left, place.top, width, height);
  grid->SetRedraw(true);
}

// Value i goes to grid row i + 1, below the header, with a tab separating label and value.
// SetupGrid must already have made enough rows. A missing label leaves the first cell empty.
void TwinValueDialog::Fill(const std::vector<std::string>& labels, const std::vector<std::string>& values) {
  grid_->SetRedraw(false);
  for (std::size_t i = 0; i < values.size(); ++i) {
    QString row = QString::fromStdString(i < labels.size() ? labels[i] : std::string()) + "\t" +
                  QString::fromStdString(values[i]);
    grid_->SetRowText(static_cast<int>(i) + 1, row);
  }
  // Centring comes after the texts are set, and cells that have no item are skipped.
  for (int r = 0; r < grid_->Rows(); ++r)
    for (int c = 0; c < grid_->Cols(); ++c)
      if (QTableWidgetItem* item = grid_->item(r, c)) item->setTextAlignment(Qt::AlignCenter);
  grid_->SetRedraw(true);
}

// The dialogs edit input as a page does: the save question and the print
// run must know.
void TwinValueDialog::MarkChanged() {
  state_.DataChanged = -1;
  state_.CalcNeeded = -1;
}

// ---- 揚圧力係数kの設定 ------------------------------------------------------------

UpliftCoefficientDialog::UpliftCoefficientDialog(ProgramState& state, DirectionReader direction, QWidget* parent)
    : TwinValueDialog(state, std::move(direction), parent, true) {
  setObjectName("frmPYat");
  setWindowTitle(QString::fromUtf8(kUpliftDialogCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(ToPixels(2835), ToPixels(5625));
  GridofPYat = grid_;
  GridofPYat->setObjectName("GridofPYat");
  GridofPYat->SetCaption(QString::fromUtf8("［") + QString::fromUtf8(kUpliftDialogCaption) + QString::fromUtf8("］"));
}

// Field and labels are set after SetupGrid, since that call resets the grid and fixes the row
// count.
void UpliftCoefficientDialog::SetupUpliftCoefficientGrid(EditGrid* grid) {
  const int rows = UpliftRowCount(state_.data, Direction());
  SetupGrid(rows, QString::fromUtf8("係数 k"), "#0.0", 270);
  grid->SetColField(1, fields::UpliftCoefficient.Shown("#0.0"));
  for (int i = 1; i <= rows; ++i) grid->SetTextMatrix(i, 0, UpliftRowLabel(i));
}

// ShowUpliftCoefficients also turns zeros in the data into 1.0, so merely opening the dialog can
// alter the input. MarkChanged is not called for that.
void UpliftCoefficientDialog::ShowUpliftCoefficientGrid(EditGrid* grid) {
  SetupUpliftCoefficientGrid(grid);
  const int d = Direction();
  Lbl_k[0]->setText(QString::fromStdString(DirectionCaption(d)));
  std::vector<std::string> labels;
  for (int i = 1; i <= UpliftRowCount(state_.data, d); ++i) labels.push_back(UpliftRowLabel(i));
  Fill(labels, ShowUpliftCoefficients(state_.data, d));
}

// Passes texts, not numbers, so that a cell left as shown can be recognised: 1.25 shown as "1.3"
// stays 1.25. The flags are set only if a stored value changed.
void UpliftCoefficientDialog::StoreUpliftCoefficientGrid(EditGrid* grid) {
  std::vector<std::string> texts;
  for (int i = 1; i < grid->Rows(); ++i) texts.push_back(grid->TextMatrix(i, 1));
  if (StoreUpliftCoefficientTexts(state_.data, Direction(), texts)) MarkChanged();
}

// ---- 杭の考慮 ------------------------------------------------------------------------

PileCountDialog::PileCountDialog(ProgramState& state, DirectionReader direction,
                                 std::function<std::string(int d)> rowCountText, QWidget* parent)
    : TwinValueDialog(state, std::move(direction), parent, false), rowCountText_(std::move(rowCountText)) {
  setObjectName("frmKSel");
  setWindowTitle(QString::fromUtf8(kPileCountDialogCaption));
  resize(ToPixels(2850), ToPixels(5640));
  GridofKSel = grid_;
  GridofKSel->setObjectName("GridofKSel");
  GridofKSel->SetCaption(QString::fromUtf8("［") + QString::fromUtf8(kPileCountDialogCaption) + QString::fromUtf8("］"));
}

// Reads the box text anew on each call and limits it to the rows the pile grid holds. Without a
// callback the text is empty, which gives no rows.
int PileCountDialog::Rows() const {
  const int d = Direction();
  return PileCountRowCount(state_.data, d, rowCountText_ ? rowCountText_(d) : std::string());
}

void PileCountDialog::SetupPileCountGrid(EditGrid* grid) {
  const int rows = Rows();
  SetupGrid(rows, QString::fromUtf8("杭本数"), "", 240);
  // The file writes each count "#0" in 11 characters, a 16-bit integer.
  grid->SetColField(1, fields::PileCount.ShownInteger("#0"));
  // These labels are provisional: the show overwrites " 杭 2列目" with "2列目" through Fill.
  for (int i = 1; i <= rows; ++i) grid->SetTextMatrix(i, 0, PileCountSetupLabel(i));
}

// Zero counts become 1 in the data while shown, again without setting the change flags.
void PileCountDialog::ShowPileCountGrid(EditGrid* grid) {
  SetupPileCountGrid(grid);
  const int d = Direction();
  Lbl_k[0]->setText(QString::fromStdString(DirectionCaption(d)));
  const int rows = Rows();
  std::vector<std::string> labels;
  for (int i = 1; i <= rows; ++i) labels.push_back(PileCountRowLabel(i));
  Fill(labels, ShowPileCounts(state_.data, d, rows));
}

// Unlike the coefficients, counts are converted before comparing: "2.5" becomes 2 and "99999"
// becomes 32767. The loop starts at 1 to skip the header, so values[0] belongs to pile row 1.
void PileCountDialog::StorePileCountGrid(EditGrid* grid) {
  // Counts are whole numbers: halves to even, within the 16-bit range.
  std::vector<std::int16_t> values;
  for (int i = 1; i < grid->Rows(); ++i) values.push_back(IntegerBoxValue(grid->TextMatrix(i, 1)));
  if (StorePileCounts(state_.data, Direction(), values)) MarkChanged();
}

}  // namespace dravik::kelvane::ui

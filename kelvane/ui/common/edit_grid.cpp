#include "kelvane/ui/common/edit_grid.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/header_band.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/twips.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

// The role of a cell that holds the typed text of a value shown formatted.
constexpr int kTypedRole = Qt::UserRole + 1;
// A cell a lock rule holds: the grey of a disabled box, its text dimmed.
const QColor kLockedCellBack(0xE0, 0xE0, 0xE0);
const QColor kLockedCellText(0x80, 0x80, 0x80);
// A cell a begun row still owes: a pale red, as a field left to fill.
const QColor kOwedCellBack(0xFF, 0xD8, 0xD8);

// Opens a choice list in list columns and a text box elsewhere, and hands
// what was typed to the grid, which formats and writes it.
class EditGridDelegate : public QStyledItemDelegate {
 public:
  explicit EditGridDelegate(EditGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStringList items = grid_->ColList(index.column());
    if (!items.isEmpty()) {
      // Typed text stays what was typed, so that a text of no entry is
      // refused rather than taken as the entry its first character finds.
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);
      combo->addItems(items);
      combo->installEventFilter(grid_);
      return combo;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) editor->installEventFilter(grid_);
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      const QString shown = grid_->CellText(index.row(), index.column());
      combo->setCurrentIndex(combo->findText(shown));
      if (combo->currentIndex() < 0) combo->setEditText(shown);
      return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(grid_->CellText(index.row(), index.column()));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (grid_->IsOwed(index.row(), index.column())) option->backgroundBrush = QBrush(kOwedCellBack);
    if (!grid_->IsLocked(index.row(), index.column())) return;
    option->backgroundBrush = QBrush(kLockedCellBack);
    option->palette.setColor(QPalette::Text, kLockedCellText);
    option->palette.setColor(QPalette::HighlightedText, kLockedCellText);
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    QString typed;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      typed = combo->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      typed = line->text();
    }
    grid_->Written(index.row(), index.column(), typed);
  }

 private:
  EditGrid* grid_;
};

EditGrid::EditGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(ToPixels(240));
  setItemDelegate(new EditGridDelegate(this));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                  QAbstractItemView::EditKeyPressed);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
    if (row < 0 || col < 0) return;
    ShowHelp(col);
    emit CellChange(row, col);
  });
  band_ = new HeaderBand(this);
  band_->SetRows(fixedRows_);
}

EditGrid::~EditGrid() {
  delete band_;
  band_ = nullptr;
}

// A row brought into view must not stand under the header rows kept in
// sight: the grid scrolls back a row at a time until it stands below them.
void EditGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid() || index.row() < fixedRows_) return;
  QScrollBar* bar = verticalScrollBar();
  while (band_ && bar->value() > bar->minimum() && rowViewportPosition(index.row()) < band_->BandHeight())
    bar->setValue(bar->value() - 1);
}

void EditGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  if (band_) band_->Place();
}

void EditGrid::Reset() {
  QSignalBlocker block(this);
  clear();
  setRowCount(0);
  setColumnCount(0);
  formats_.clear();
  ranges_.clear();
  numbers_.clear();
  shownFormats_.clear();
  fields_.clear();
  lists_.clear();
  help_.clear();
  lockRules_.clear();
  filledInOrder_.clear();
  rowCompletion_.clear();
}

void EditGrid::StyleAll() {
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* cell = item(r, c);
      if (!cell) {
        cell = new QTableWidgetItem;
        setItem(r, c, cell);
      }
      bool fixed = r < fixedRows_ || c < fixedCols_;
      cell->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
      if (fixed) cell->setBackground(QColor(0xC0, 0xC0, 0xC0));
    }
  }
}

void EditGrid::SetRows(int rows) {
  QSignalBlocker block(this);
  setRowCount(std::max(rows, 0));
  StyleAll();
}
void EditGrid::SetCols(int cols) {
  QSignalBlocker block(this);
  setColumnCount(std::max(cols, 0));
  StyleAll();
}
void EditGrid::SetFixedRows(int rows) {
  fixedRows_ = rows;
  StyleAll();
  band_->SetRows(rows);
}
void EditGrid::SetFixedCols(int cols) {
  fixedCols_ = cols;
  StyleAll();
}

int EditGrid::ColWidth(int col) const { return ToTwips(columnWidth(col)); }
void EditGrid::SetColWidth(int col, int twips) { setColumnWidth(col, ToPixels(twips)); }
int EditGrid::RowHeight(int row) const { return ToTwips(rowHeight(row)); }
void EditGrid::SetRowHeight(int row, int twips) { setRowHeight(row, ToPixels(twips)); }

QString EditGrid::CellText(int row, int col) const {
  QTableWidgetItem* cell = item(row, col);
  if (!cell) return QString();
  // A typed value shown in its column's format.
  const QVariant typed = cell->data(kTypedRole);
  return typed.isValid() ? typed.toString() : cell->text();
}
std::string EditGrid::TextMatrix(int row, int col) const { return CellText(row, col).toStdString(); }

void EditGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
  QSignalBlocker block(this);
  if (QTableWidgetItem* cell = item(row, col)) {
    cell->setData(kTypedRole, QVariant());
    cell->setText(text);
  } else {
    setItem(row, col, new QTableWidgetItem(text));
    StyleAll();
  }
}

QString EditGrid::RowText(int row) const {
  QStringList cells;
  for (int c = 0; c < columnCount(); ++c) cells << CellText(row, c);
  return cells.join('\t');
}

void EditGrid::SetRowText(int row, const QString& tabSeparated) {
  QStringList parts = tabSeparated.split('\t');
  for (int c = 0; c < parts.size() && c < columnCount(); ++c) SetTextMatrix(row, c, parts[c]);
}

void EditGrid::SetColFormat(int col, const std::string& pattern) { formats_[col] = pattern; }

void EditGrid::SetColRange(int col, double lowest, double highest) { ranges_[col] = {lowest, highest}; }

void EditGrid::SetColList(int col, const QString& items) {
  if (items.isEmpty()) {
    lists_.erase(col);
  } else {
    lists_[col] = items.split('|');
  }
}

QStringList EditGrid::ColList(int col) const {
  auto it = lists_.find(col);
  return it == lists_.end() ? QStringList() : it->second;
}

void EditGrid::SetColHelp(int col, const QString& text) { help_[col] = text; }

void EditGrid::AddLockRule(int lockedCol, int sourceCol, const QString& text) {
  lockRules_.push_back({lockedCol, sourceCol, text});
}

bool EditGrid::IsEditable(int row, int col) const {
  if (row < fixedRows_ || col < fixedCols_ || row >= rowCount() || col >= columnCount()) return false;
  if (FollowsUnfilledRow(row)) return false;
  // A value typed beside a row's first cells, before the row counts, would
  // be shown and never stored.
  if (rowCompletion_.empty() && !filledInOrder_.empty() && !IsRowFilled(row) &&
      std::find(filledInOrder_.begin(), filledInOrder_.end(), col) == filledInOrder_.end())
    return false;
  return !IsLocked(row, col);
}

bool EditGrid::IsLocked(int row, int col) const {
  for (const LockRule& rule : lockRules_)
    if (rule.lockedCol == col && CellText(row, rule.sourceCol) == rule.text) return true;
  return false;
}

bool EditGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (trigger != QAbstractItemView::NoEditTriggers && index.isValid() && !IsEditable(index.row(), index.column()))
    return false;
  return QTableWidget::edit(index, trigger, event);
}

bool EditGrid::BeginEdit() {
  QModelIndex index = currentIndex();
  if (!index.isValid() || !IsEditable(index.row(), index.column())) return false;
  return edit(index, QAbstractItemView::DoubleClicked, nullptr) && IsEditing();
}

void EditGrid::EndEdit() {
  if (!IsEditing()) return;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) editor = focusWidget();
  if (editor && editor != this) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

QString EditGrid::Formatted(int col, const QString& typed) const {
  auto it = formats_.find(col);
  QString trimmed = typed.trimmed();
  if (it == formats_.end() || trimmed.isEmpty()) return typed;
  bool isNumber = false;
  trimmed.toDouble(&isNumber);
  if (!isNumber) return typed;
  return QString::fromStdString(platform::FormatNumber(platform::Val(trimmed.toStdString()), it->second));
}

std::optional<QString> EditGrid::Accepted(int col, const QString& typed) const {
  if (auto list = lists_.find(col); list != lists_.end()) {
    // Only an entry of the list, as the list writes it.
    auto entry = std::find_if(list->second.begin(), list->second.end(),
                              [&typed](const QString& item) { return item.trimmed() == typed.trimmed(); });
    if (entry == list->second.end()) return std::nullopt;
    if (!IsNumberCol(col)) return *entry;
  }
  if (!IsNumberCol(col)) return typed;
  if (NumberRefusal(ColField(col), typed.toStdString())) return std::nullopt;
  return Formatted(col, typed);
}

std::string EditGrid::RefusalText(int col) const {
  if (!IsNumberCol(col)) return kBadNumberMessage;
  return FieldRefusalText(ColField(col));
}

namespace {

// A header as it reads in a sentence: one line, without the blanks that
// only spread its characters over the cell ("上 載 荷 重").
QString CaptionText(const QString& header) {
  const QString line = header.simplified();
  QString text;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const bool spread = line.at(i) == ' ' && i > 0 && i + 1 < line.size() && line.at(i - 1).unicode() >= 0x80 &&
                        line.at(i + 1).unicode() >= 0x80;
    if (!spread) text += line.at(i);
  }
  return text;
}

}  // namespace

QString EditGrid::ColCaption(int col) const {
  QStringList captions;
  for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
    const QString text = CaptionText(CellText(r, col));
    if (!text.isEmpty() && !captions.contains(text)) captions << text;
  }
  return captions.join(QString::fromUtf8(" "));
}

std::string EditGrid::CellName(int row, int col) const {
  QStringList rowCaptions;
  for (int c = 0; c < fixedCols_ && c < columnCount(); ++c) {
    const QString text = CaptionText(CellText(row, c));
    if (!text.isEmpty()) rowCaptions << text;
  }
  QString name = caption_;
  name += rowCaptions.isEmpty() ? QString::number(row - fixedRows_ + 1) + QString::fromUtf8(" 行目")
                                : rowCaptions.join(QString::fromUtf8(" "));
  const QString column = ColCaption(col);
  if (!column.isEmpty()) name += QString::fromUtf8("・") + column;
  return name.toStdString();
}

std::string EditGrid::CellRefusalText(int row, int col, const QString& typed) const {
  const std::string cell = CellName(row, col) + "：";
  const QStringList entries = ColList(col);
  if (!entries.isEmpty() && !IsNumberCol(col)) {
    // A choice list takes its entries only: they are named, a blank one as
    // 空欄.
    QStringList choices;
    for (const QString& entry : entries)
      choices << (entry.trimmed().isEmpty() ? QString::fromUtf8("空欄")
                                            : QString::fromUtf8("「") + entry.trimmed() + QString::fromUtf8("」"));
    const QString what = choices.size() == 1
                             ? choices[0] + QString::fromUtf8("を選んで下さい")
                             : choices.join(QString::fromUtf8("、")) + QString::fromUtf8("のいずれかを選んで下さい");
    return cell + "「" + typed.trimmed().toStdString() + "」は選択肢にありません。" + what.toStdString();
  }
  if (!IsNumberCol(col)) return cell + kBadNumberMessage;
  // A column declared without a name is named by its caption.
  NumberField field = ColField(col);
  if (field.name.empty()) field.name = ColCaption(col).toStdString();
  if (std::optional<std::string> refusal = NumberRefusal(field, typed.toStdString())) return cell + *refusal;
  return cell + FieldRefusalText(field);
}

void EditGrid::CloseRefusedEditor(int row, int col) {
  if (row >= rowCount() || col >= columnCount()) return;
  if (QWidget* editor = indexWidget(model()->index(row, col)))
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool EditGrid::IsRowFilled(int row) const {
  for (int c : filledInOrder_)
    if (CellText(row, c).trimmed().isEmpty() && !IsLocked(row, c)) return false;
  return true;
}

bool EditGrid::IsRowStarted(int row) const {
  for (int c : filledInOrder_)
    if (!CellText(row, c).trimmed().isEmpty()) return true;
  return false;
}

bool EditGrid::IsOwed(int row, int col) const {
  if (rowCompletion_.empty() || row < fixedRows_ || row >= rowCount()) return false;
  if (std::find(filledInOrder_.begin(), filledInOrder_.end(), col) == filledInOrder_.end()) return false;
  return IsRowStarted(row) && CellText(row, col).trimmed().isEmpty() && !IsLocked(row, col);
}

void EditGrid::RemoveRow(int row) {
  if (row < fixedRows_ || row >= rowCount()) return;
  for (int r = row; r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      const bool last = r + 1 >= rowCount();
      if (c < fixedCols_) {
        // The row numbers stay with their places.
        if (!last && CellText(r + 1, c).trimmed().isEmpty()) SetTextMatrix(r, c, QString());
        continue;
      }
      QTableWidgetItem* below = last ? nullptr : item(r + 1, c);
      SetTextMatrix(r, c, below ? below->text() : QString());
      QSignalBlocker block(this);
      if (QTableWidgetItem* cell = item(r, c)) cell->setData(kTypedRole, below ? below->data(kTypedRole) : QVariant());
    }
  }
  for (int c = 0; c < fixedCols_; ++c) SetTextMatrix(rowCount() - 1, c, QString());
  viewport()->update();
  emit Change();
}

bool EditGrid::FollowsUnfilledRow(int row) const {
  for (int r = fixedRows_; r < row; ++r)
    if (rowCompletion_.empty() ? !IsRowFilled(r) : !IsRowStarted(r)) return true;
  return false;
}

NumberField EditGrid::ColField(int col) const {
  auto format = formats_.find(col);
  auto declared = fields_.find(col);
  NumberField field = declared != fields_.end()    ? declared->second
                      : format != formats_.end() ? RealField(format->second)
                                                 : RealField(std::string());
  if (auto range = ranges_.find(col); range != ranges_.end()) field.Within(range->second.lowest, range->second.highest);
  return field;
}

void EditGrid::Written(int row, int col, const QString& typed) {
  // A choice left as it was shown is no edit, also where the cell shows a
  // value of no entry.
  if (lists_.count(col) && typed == CellText(row, col)) return;
  const bool blank = typed.trimmed().isEmpty();
  const bool valueCol = IsNumberCol(col) || lists_.count(col) > 0;
  // An empty number or choice cell left empty is no edit.
  if (blank && valueCol && CellText(row, col).trimmed().isEmpty()) return;
  // A value is never emptied: the rows of a grid end at the first row left
  // unfilled, so an emptied cell would drop every row below it from the
  // project while the grid still shows them. A list with an empty entry (a
  // mark and no mark) takes a blank text as that entry.
  const QStringList entries = ColList(col);
  const bool blankEntry =
      std::any_of(entries.begin(), entries.end(), [](const QString& entry) { return entry.trimmed().isEmpty(); });
  const std::optional<QString> accepted = blank && valueCol && !blankEntry ? std::nullopt : Accepted(col, typed);
  if (!accepted) {
    emit Refused(row, col);
    // Said once the editor has closed: a box taking the focus from an open
    // editor would make it commit a second time. An editor still open over
    // the refused text is closed first, so that what is typed after the box
    // goes to the grid and not into a stale editor. The box belongs to the
    // grid's window.
    QMetaObject::invokeMethod(
        this,
        [this, row, col, text = CellRefusalText(row, col, typed)] {
          CloseRefusedEditor(row, col);
          if (!messages_) return;
          MessageOwner owner(window());
          messages_->ShowMessage(text, kInputErrorTitle, MessageIcon::Critical);
        },
        Qt::QueuedConnection);
    return;
  }
  const bool begins = !rowCompletion_.empty() && !IsRowStarted(row);
  auto shown = shownFormats_.find(col);
  const QString trimmed = accepted->trimmed();
  bool isNumber = false;
  trimmed.toDouble(&isNumber);
  if (shown != shownFormats_.end() && isNumber) {
    SetTextMatrix(row, col, QString::fromStdString(platform::FormatNumber(platform::Val(trimmed.toStdString()), shown->second)));
    QSignalBlocker block(this);
    if (QTableWidgetItem* cell = item(row, col)) cell->setData(kTypedRole, *accepted);
  } else {
    SetTextMatrix(row, col, *accepted);
  }
  if (begins) {
    for (const auto& [c, text] : rowCompletion_)
      if (CellText(row, c).trimmed().isEmpty()) SetTextMatrix(row, c, text);
    if (fixedCols_ > 0 && CellText(row, 0).trimmed().isEmpty()) SetTextMatrix(row, 0, QString::number(row));
  }
  // A cell of the row that a lock rule now holds or frees is drawn anew.
  viewport()->update();
  emit Change();
}

void EditGrid::ShowHelp(int col) {
  if (!helpVisible_ || !helpLabel_) return;
  auto it = help_.find(col);
  if (it != help_.end()) helpLabel_->setText(it->second);
}

// The grid and its cell editor count as one control: focus moving between
// them raises nothing; focus entering either from outside raises GotFocus,
// leaving both raises LostFocus.
bool EditGrid::Holds(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }

// focusInside_ follows the focus whatever moved it; only a move between
// controls raises an event.
void EditGrid::FocusEntered(Qt::FocusReason reason) {
  bool was = focusInside_;
  focusInside_ = true;
  if (!was && RaisesFocusEvents(reason))
    QMetaObject::invokeMethod(this, [this] { emit GotFocus(); }, Qt::QueuedConnection);
}

void EditGrid::FocusLeft(Qt::FocusReason reason) {
  if (Holds(QApplication::focusWidget())) return;
  bool was = focusInside_;
  focusInside_ = false;
  if (was && RaisesFocusEvents(reason))
    QMetaObject::invokeMethod(this, [this] { emit LostFocus(); }, Qt::QueuedConnection);
}

void EditGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (currentColumn() >= 0) ShowHelp(currentColumn());
  FocusEntered(event->reason());
}

void EditGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  FocusLeft(event->reason());
}

bool EditGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) FocusEntered(static_cast<QFocusEvent*>(event)->reason());
  if (event->type() == QEvent::FocusOut) FocusLeft(static_cast<QFocusEvent*>(event)->reason());
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace dravik::kelvane::ui

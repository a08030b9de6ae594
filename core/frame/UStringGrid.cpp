/*
 * Presents a table widget and its two headers as one grid whose coordinates count the headers in.
 * Each access subtracts fixedCols_ and fixedRows_; a negative result means a header, and two
 * negative ones the corner, which is a label laid over the table. The label belongs to no layout,
 * so whatever changes the headers' size has to call PlaceCorner. Editing is overridden only to
 * protect texts longer than the editor can hold.
 */
#include "UStringGrid.h"

#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent), corner_(new QLabel(this)) {
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Without this the style's minimum size would keep narrow columns and low rows from getting the
  // size asked for.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setCornerButtonEnabled(false);
  corner_->setAlignment(Qt::AlignCenter);
  // Lets the mouse through to what lies beneath the label.
  corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetColCount(2);
  SetRowCount(2);
}

// Every header section holds an item, so that its text can be set.
void TStringGrid::SetColCount(int n) {
  // A count of 5 with one fixed column makes 4 table columns; a count below the fixed ones makes
  // none. SetCell relies on the header items filled in here, as it writes to them without a test.
  setColumnCount(std::max(fixedCols_, n) - fixedCols_);
  for (int c = 0; c < columnCount(); ++c)
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

void TStringGrid::SetRowCount(int n) {
  setRowCount(std::max(fixedRows_, n) - fixedRows_);
  for (int r = 0; r < rowCount(); ++r)
    if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

void TStringGrid::SetFixed(int fixedCols, int fixedRows) {
  // Read before the fixed numbers change, because both counts include them. The totals thus stay:
  // 5 columns with one fixed are 4 table columns, and 5 once none is fixed.
  const int cols = ColCount(), rows = RowCount();
  fixedCols_ = std::clamp(fixedCols, 0, 1);
  fixedRows_ = std::clamp(fixedRows, 0, 1);
  verticalHeader()->setVisible(fixedCols_ == 1);
  horizontalHeader()->setVisible(fixedRows_ == 1);
  corner_->setVisible(fixedCols_ == 1 && fixedRows_ == 1);
  SetColCount(cols);
  SetRowCount(rows);
  PlaceCorner();
}

QString TStringGrid::Cell(int col, int row) const {
  const int c = col - fixedCols_, r = row - fixedRows_;
  if (c < 0 && r < 0) return corner_->text();
  const QTableWidgetItem* it = nullptr;
  if (r < 0)
    it = horizontalHeaderItem(c);
  else if (c < 0)
    it = verticalHeaderItem(r);
  else
    it = item(r, c);
  // A cell never written has no item and reads as empty.
  return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  // Writing outside the grid does nothing; the grid does not grow.
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  const int c = col - fixedCols_, r = row - fixedRows_;
  if (c < 0 && r < 0) {
    corner_->setText(text);
  } else if (r < 0) {
    horizontalHeaderItem(c)->setText(text);
  } else if (c < 0) {
    verticalHeaderItem(r)->setText(text);
  } else if (QTableWidgetItem* it = item(r, c)) {
    it->setText(text);
  } else {
    setItem(r, c, new QTableWidgetItem(text));
  }
}

void TStringGrid::SetDefaultColWidth(int w) {
  horizontalHeader()->setDefaultSectionSize(w);
  // The default serves columns added later; the loop sets those already there, whatever width they
  // had.
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, w);
}

void TStringGrid::SetDefaultRowHeight(int h) {
  verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, h);
  // The fixed row is the header and no table row, so its height is set apart.
  horizontalHeader()->setFixedHeight(h);
  PlaceCorner();
}

void TStringGrid::SetFixedColWidth(int w) {
  verticalHeader()->setFixedWidth(w);
  PlaceCorner();
}

int TStringGrid::FixedColWidth() const { return verticalHeader()->width(); }

void TStringGrid::EditCell(int col, int row) {
  // Header cells have no editor, so they are refused along with positions outside the grid.
  if (col < fixedCols_ || row < fixedRows_ || col >= ColCount() || row >= RowCount()) return;
  const int c = col - fixedCols_, r = row - fixedRows_;
  if (!item(r, c)) setItem(r, c, new QTableWidgetItem(QString()));
  setCurrentCell(r, c);
  // Changing the current cell already opens the editor (every edit trigger is on).
  if (state() != QAbstractItemView::EditingState) edit(currentIndex());
}

QStringList TStringGrid::RowLines() const {
  QStringList lines;
  for (int r = fixedRows_; r < RowCount(); ++r) {
    QStringList cells;
    for (int c = fixedCols_; c < ColCount(); ++c) cells << Cell(c, r);
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines;
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool editing = QTableWidget::edit(index, trigger, event);
  // Remembered because commitData is given only the editor, not the cell it belongs to.
  if (editing) editing_ = index;
  return editing;
}

void TStringGrid::commitData(QWidget* editor) {
  if (const auto* line = qobject_cast<QLineEdit*>(editor); line && !line->isModified()) {
    const QString text = editing_.data(Qt::EditRole).toString();
    // The line edit cuts a text at its maximum length. With a limit of 32, a cell of 40 characters
    // shows its first 32; writing those back unedited would lose the last 8. An edited text is
    // written as it stands.
    if (text.size() > line->maxLength() && line->text() == text.left(line->maxLength())) return;
  }
  QTableWidget::commitData(editor);
}

void TStringGrid::resizeEvent(QResizeEvent* e) {
  // The base class goes first, so that the corner is placed by the headers as they are after the
  // resize.
  QTableWidget::resizeEvent(e);
  PlaceCorner();
}

void TStringGrid::PlaceCorner() {
  // A header that is not fixed counts as 0 here, since a hidden header may still report a size.
  corner_->setGeometry(frameWidth(), frameWidth(), fixedCols_ ? verticalHeader()->width() : 0,
                       fixedRows_ ? horizontalHeader()->height() : 0);
  corner_->raise();
}

/*
 * Presents a table widget as one grid whose column 0 and row 0 are the fixed cells. The two
 * headers hold the fixed cells, a label laid over their corner holds cell (0, 0), and any other
 * cell (col, row) is the table's item (row - 1, col - 1). Counts include the fixed column and row.
 * Whatever resizes the headers here must end in PlaceCorner, or the label no longer fits the
 * corner.
 */
#include "UStringGrid.h"

#include <QHeaderView>
#include <QLabel>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent), corner_(new QLabel(this)) {
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setCornerButtonEnabled(false);
  corner_->setAlignment(Qt::AlignCenter);
  corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetColCount(2);
  SetRowCount(2);
}

// Every header section holds an item, so that its text can be set.
void TStringGrid::SetColCount(int n) {
  // The table counts only the data columns: 3 becomes 2, and zero or less is taken as 1, which
  // leaves the fixed column alone.
  setColumnCount(std::max(1, n) - 1);
  for (int c = 0; c < columnCount(); ++c)
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

void TStringGrid::SetRowCount(int n) {
  setRowCount(std::max(1, n) - 1);
  for (int r = 0; r < rowCount(); ++r)
    if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

QString TStringGrid::Cell(int col, int row) const {
  if (col == 0 && row == 0) return corner_->text();
  // Stays null for a data cell never written and for an index outside the grid; both read as an
  // empty string.
  const QTableWidgetItem* it = nullptr;
  if (row == 0)
    it = horizontalHeaderItem(col - 1);
  else if (col == 0)
    it = verticalHeaderItem(row - 1);
  else
    it = item(row - 1, col - 1);
  return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  if (col == 0 && row == 0) {
    corner_->setText(text);
  } else if (row == 0) {
    horizontalHeaderItem(col - 1)->setText(text);
  } else if (col == 0) {
    verticalHeaderItem(row - 1)->setText(text);
  } else if (QTableWidgetItem* it = item(row - 1, col - 1)) {
    it->setText(text);
  } else {
    setItem(row - 1, col - 1, new QTableWidgetItem(text));
  }
}

void TStringGrid::SetDefaultColWidth(int w) {
  horizontalHeader()->setDefaultSectionSize(w);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, w);
}

void TStringGrid::SetDefaultRowHeight(int h) {
  verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, h);
  // Row 0 is the horizontal header, so it gets the same height as the data rows.
  horizontalHeader()->setFixedHeight(h);
  PlaceCorner();
}

void TStringGrid::SetFixedColWidth(int w) {
  verticalHeader()->setFixedWidth(w);
  PlaceCorner();
}

int TStringGrid::FixedColWidth() const { return verticalHeader()->width(); }

void TStringGrid::EditCell(int col, int row) {
  if (col < 1 || row < 1 || col >= ColCount() || row >= RowCount()) return;
  if (!item(row - 1, col - 1)) setItem(row - 1, col - 1, new QTableWidgetItem(QString()));
  setCurrentCell(row - 1, col - 1);
  // Changing the current cell already opens the editor (every edit trigger is on).
  if (state() != QAbstractItemView::EditingState) edit(currentIndex());
}

QStringList TStringGrid::RowLines() const {
  QStringList lines;
  for (int r = 1; r < RowCount(); ++r) {
    QStringList cells;
    for (int c = 1; c < ColCount(); ++c) cells << Cell(c, r);
    // One line per data row, without the fixed cells: a grid of 3 columns and 2 rows gives a
    // single line with one tab.
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines;
}

void TStringGrid::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  PlaceCorner();
}

void TStringGrid::PlaceCorner() {
  corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
  // Raised so that the table's own child widgets do not cover it.
  corner_->raise();
}

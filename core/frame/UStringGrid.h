// A string grid with a fixed row and a fixed column, addressed as the worksheets count:
// Cell(col, row) with column 0 and row 0 the fixed headers, data cells from (1, 1).
//
// The fixed row and column are the table's header sections, so they stay in view when the grid
// scrolls; the corner cell (0, 0) shows its own text. ColCount and RowCount include the fixed
// column and row. SetFixed drops the fixed column or row: the data cells then start at column
// 0 or row 0, and the header that is not fixed is hidden.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QLabel;

class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  int ColCount() const { return columnCount() + fixedCols_; }
  int RowCount() const { return rowCount() + fixedRows_; }
  void SetColCount(int n);  // at least the fixed column
  void SetRowCount(int n);  // at least the fixed row

  // The number of fixed columns and rows, each 0 or 1 (1 and 1 at creation); set before the
  // counts and the texts.
  void SetFixed(int fixedCols, int fixedRows);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);

  void SetDefaultColWidth(int w);   // width of every data column
  void SetDefaultRowHeight(int h);  // height of every row, the fixed row included
  void SetFixedColWidth(int w);     // width of column 0
  int FixedColWidth() const;
  static constexpr int GridLineWidth = 1;

  // Makes (col, row) the current data cell and opens its editor.
  void EditCell(int col, int row);
  using QTableWidget::edit;
  int CurrentCol() const { return currentColumn() + fixedCols_; }
  int CurrentRow() const { return currentRow() + fixedRows_; }

  // The data rows as text, the cells of a row joined by a tab.
  QStringList RowLines() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A cell whose text is longer than its editor holds keeps that text when the editor closes
  // without an edit: only a changed editor writes back.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void commitData(QWidget* editor) override;

 private:
  void PlaceCorner();
  QLabel* corner_;
  QPersistentModelIndex editing_;  // the cell of the editor opened last
  int fixedCols_ = 1, fixedRows_ = 1;
};

// Draws a grid's data cells with their text centred both ways.
class TCentredCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignCenter;
  }
};

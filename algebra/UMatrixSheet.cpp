/*
 * Gives matrix worksheets their grids, popup menus, input check and file handling. Grid cells hold
 * text that may be a term: CheckMatrixGrid comes first, then ReadGrid or ReadTypedGrid turns the
 * text into numbers, and the computed matrix goes to SetResult, from where the result popup copies
 * or exports it. Data cells count from 1, since row 0 and column 0 are the fixed ones, and the
 * grid takes the column first while matrices take the row first. Menu items are created without
 * captions and stay blank until LayoutMenus runs.
 */
#include "UMatrixSheet.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <algorithm>

#include "core/calc/UCheck.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "core/frame/uMatExport.h"

namespace {

// Draws every data cell with its text centred; after the separator column a black line two
// pixels wide runs down the right edge of the cell.
class TMatrixCellDelegate : public TCentredCells {
 public:
  using TCentredCells::TCentredCells;
  // Counted from 1 like the data columns, whereas the model's columns count from 0: with separator
  // 3 the line is drawn in model column 2.
  int separator = 0;

 protected:
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The cell is painted first so that its background cannot cover the line.
    QStyledItemDelegate::paint(painter, option, index);
    if (separator <= 0 || index.column() + 1 != separator) return;
    // The view paints its cells with one shared painter, so the pen must not leak into the next
    // cell.
    painter->save();
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine));
    const int x = option.rect.right();
    // QRect::bottom() is the last pixel row inside the cell; going one further lets the pieces of
    // neighbouring rows join into one line.
    painter->drawLine(x, option.rect.top(), x, option.rect.bottom() + 1);
    painter->restore();
  }
};

}  // namespace

TMatrixSheet::TMatrixSheet(QWidget* owner, TTextIndex topic, std::string section)
    : TWorksheet(owner, topic, std::move(section)) {}

// The padding keeps keys unambiguous: without it row 1, column 11 and row 11, column 1 would both
// end in "111", whereas now they end in "0111" and "1101".
std::string TMatrixSheet::CellKey(char letter, int row, int col) {
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::string(1, letter) + two(row) + two(col);
}

TStringGrid* TMatrixSheet::AddMatrixGrid(QWidget* parent, bool withTranspose,
                                         bool menuOnInputGroup, bool leftToRight) {
  auto* grid = new TStringGrid(parent);
  if (leftToRight) grid->setLayoutDirection(Qt::LeftToRight);
  grid->setItemDelegate(new TMatrixCellDelegate(grid));
  auto* menu = new QMenu(grid);
  GridMenuInfo info{grid, menu, {}};
  auto add = [&](GridCommand command, int textIndex) {
    QAction* a = menu->addAction(QString());
    // The slot outlives this call, so it takes grid and command by value; only the outer lambda,
    // used just below, may capture by reference.
    connect(a, &QAction::triggered, this, [this, grid, command] { RunGridCommand(grid, command); });
    info.items.emplace_back(a, textIndex);
  };
  add(GridCommand::Cut, 1);
  add(GridCommand::Copy, 2);
  add(GridCommand::Paste, 3);
  menu->addSeparator();
  if (withTranspose) {
    add(GridCommand::Transpose, 4);
    menu->addSeparator();
  }
  add(GridCommand::Export, 5);
  add(GridCommand::Import, 6);
  gridMenus_.push_back(std::move(info));

  auto popup = [menu](QWidget* w) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context object of the connection and a child of the grid, so the connection
    // ends with the grid even if w, such as the input group, lives on.
    connect(w, &QWidget::customContextMenuRequested, menu,
            [menu, w](const QPoint& p) { menu->popup(w->mapToGlobal(p)); });
  };
  popup(grid);
  // The viewport covers the cells and receives the clicks on them, so it needs the popup as well
  // as the grid itself.
  popup(grid->viewport());
  if (menuOnInputGroup) popup(parent);
  return grid;
}

// Works only on a grid that still has the delegate from AddMatrixGrid; with another one the call
// does nothing. An unchanged column causes no repaint.
void TMatrixSheet::SetSeparatorColumn(TStringGrid* grid, int col) {
  if (auto* d = dynamic_cast<TMatrixCellDelegate*>(grid->itemDelegate())) {
    if (d->separator == col) return;
    d->separator = col;
    grid->viewport()->update();
  }
}

QMenu* TMatrixSheet::GridMenu(const TStringGrid* grid) const {
  for (const auto& m : gridMenus_)
    if (m.grid == grid) return m.menu;
  return nullptr;
}

void TMatrixSheet::RunGridCommand(TStringGrid* grid, GridCommand command) {
  switch (command) {
    case GridCommand::Cut: CutGrid(grid); break;
    case GridCommand::Copy: CopyGrid(grid); break;
    case GridCommand::Paste: PasteGrid(grid); break;
    case GridCommand::Transpose:
      TransposeGrid(grid);
      // The worksheet's size controls take over the swapped sizes before the new layout is made.
      GridResized(grid);
      relayout();
      break;
    case GridCommand::Export: {
      const QString name = AskCsvSaveName(this);
      if (!name.isEmpty()) ExportGridCsv(grid, name);
      break;
    }
    case GridCommand::Import: {
      const QString name = AskCsvOpenName(this);
      // ImportFile has already called GridResized when it returns true; after an empty name or a
      // refused import the layout stays as it is.
      if (!name.isEmpty() && ImportFile(grid, name)) relayout();
      break;
    }
  }
}

// The counts include the fixed row and column, hence the minus 1. An override has to call
// GridResized itself, because RunGridCommand only lays out anew after an import.
bool TMatrixSheet::ImportFile(TStringGrid* grid, const QString& fileName) {
  int rows = grid->RowCount() - 1, cols = grid->ColCount() - 1;
  if (!ImportGridCsv(grid, rows, cols, fileName, MaxSize, MaxSize)) return false;
  GridResized(grid);
  return true;
}

// Both actions read result_ and its sizes when they are clicked, so a later SetResult needs no new
// connection. The popup starts disabled through the closing ClearResult.
void TMatrixSheet::AddResultMenu(QPlainTextEdit* memo, std::function<QString()> resultName) {
  resultName_ = std::move(resultName);
  resultMenu_ = new QMenu(memo);
  resultCopy_ = resultMenu_->addAction(QString());
  resultExport_ = resultMenu_->addAction(QString());
  connect(resultCopy_, &QAction::triggered, this,
          [this] { CopyMatrix(result_, resultRows_, resultCols_); });
  connect(resultExport_, &QAction::triggered, this, [this] {
    const QString name = AskCsvSaveName(this);
    if (!name.isEmpty()) ExportMatrixCsv(result_, resultRows_, resultCols_, name, this);
  });
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo, &QWidget::customContextMenuRequested, resultMenu_,
          [this, memo](const QPoint& p) { resultMenu_->popup(memo->mapToGlobal(p)); });
  ClearResult();
}

// Keeps its own copy of the matrix, so the caller's may change afterwards. Sizes are forced into
// the store, for example 35 rows become 30. The pointer tests let a worksheet without a result
// popup call this too.
void TMatrixSheet::SetResult(const Matrix& m, int rows, int cols) {
  result_ = m;
  resultRows_ = std::clamp(rows, 0, MaxSize);
  resultCols_ = std::clamp(cols, 0, MaxSize);
  if (resultCopy_) resultCopy_->setEnabled(true);
  if (resultExport_) resultExport_->setEnabled(true);
}

// Only the sizes are reset and the actions disabled; the old numbers stay in result_ until the
// next SetResult.
void TMatrixSheet::ClearResult() {
  resultRows_ = resultCols_ = 0;
  if (resultCopy_) resultCopy_->setEnabled(false);
  if (resultExport_) resultExport_->setEnabled(false);
}

bool TMatrixSheet::CheckMatrixGrid(TStringGrid* grid, int page) {
  int ok = 1;
  // CheckGrid has shown message 22 for each bad cell and left the focus on the last of them;
  // a second box for the whole grid would only move the focus away from it.
  CheckGrid(grid, Tabulator(), page, ok);
  return ok >= 1;
}

// The block is cut to what the grid and the store hold: 5 rows asked of a grid with RowCount 4
// give 3. Elements of m outside the block keep their former values.
void TMatrixSheet::ReadGrid(const TStringGrid* grid, Matrix& m, int rows, int cols) {
  rows = std::min({rows, grid->RowCount() - 1, MaxSize});
  cols = std::min({cols, grid->ColCount() - 1, MaxSize});
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) {
      // The outcome is not looked at here, which is why the grid check has to come before.
      int ok = 1;
      EvalCheck(grid->Cell(j, i).toStdString(), m[i][j], 'f', ok);
    }
}

TTypedMatrix TMatrixSheet::ReadTypedGrid(const TStringGrid* grid, int rows, int cols) {
  rows = std::min({rows, grid->RowCount() - 1, MaxSize});
  cols = std::min({cols, grid->ColCount() - 1, MaxSize});
  // The matrix takes the sizes after the cut, so it can be smaller than the caller asked for.
  TTypedMatrix m(rows, cols);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) m(i, j) = TypedField(grid->Cell(j, i).toStdString());
  return m;
}

void TMatrixSheet::LoadSheet() {
  const IniFile ini(SheetFileName);
  // An unreadable file leaves the worksheet as it was.
  if (!SheetFileReadable(this, ini)) return;
  ReadSheet(ini);
  relayout();
}

void TMatrixSheet::SaveSheet() {
  SaveSheetFile(this, [this](IniFile& ini) {
    // Without this, saving a 3 x 3 matrix over a 4 x 4 one would leave keys such as "a0404"
    // behind.
    ini.EraseSection(Section());
    WriteSheet(ini);
  });
}

// Writes the text of the cells, not their values, so a term comes back as it was typed. The sizes
// are not cut here; the caller passes those of the grid.
void TMatrixSheet::WriteGridKeys(IniFile& ini, char letter, const TStringGrid* grid, int rows,
                                 int cols) const {
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j)
      ini.WriteString(Section(), CellKey(letter, i, j), grid->Cell(j, i).toStdString());
}

void TMatrixSheet::ReadGridKeys(const IniFile& ini, char letter, TStringGrid* grid, int rows,
                                int cols) const {
  // A key missing from the file empties its cell, so no text of the previous matrix remains within
  // the block.
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j)
      grid->SetCell(j, i, QString::fromStdString(ini.ReadString(Section(), CellKey(letter, i, j), "")));
}

int TMatrixSheet::ReadSize(const IniFile& ini, const std::string& key, int min, int max) const {
  int v = 3;
  // A missing key and an unparsable text both end at 3, and the clamp then applies to that default
  // too: for a range of 1 to 30, "45" gives 30 and "abc" gives 3.
  if (!ParseInt(ini.ReadString(Section(), key, "3"), v)) v = 3;
  return std::clamp(v, min, max);
}

void TMatrixSheet::LayoutMenus() {
  for (const auto& m : gridMenus_)
    for (const auto& [action, index] : m.items) action->setText(T(IMat, index));
  if (resultMenu_) {
    // The name is asked for anew at each call, so the captions follow a result name that depends
    // on the worksheet's state.
    const QString name = resultName_ ? resultName_() + QLatin1Char(' ') : QString();
    resultCopy_->setText(name + T(IMat, 7));
    resultExport_->setText(name + T(IMat, 8));
  }
}

QPlainTextEdit* TMatrixSheet::AddMatrixMemo(int page, const QString& name) {
  QPlainTextEdit* memo = AddMemo(page);
  memo->setObjectName(name);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return memo;
}

TMatrixSheet::TSizeSpin TMatrixSheet::AddSizeSpin(QWidget* parent, int min, int max,
                                                  bool editable, const QString& suffix,
                                                  std::function<void()> changed) {
  TSizeSpin s{new QLabel(parent), new QLineEdit(parent), new TUpDown(parent)};
  s.label->setObjectName(QStringLiteral("Lbl") + suffix);
  s.edit->setObjectName(QStringLiteral("edSpin") + suffix);
  s.upDown->setObjectName(QStringLiteral("udSpin") + suffix);
  s.edit->setReadOnly(!editable);
  s.upDown->SetRange(min, max);
  s.upDown->SetBuddy(s.edit);
  s.upDown->SetPosition(3);
  // Connected last, so that setting the range and the start position cannot run changed while the
  // worksheet is still being built.
  connect(s.upDown, &TUpDown::Click, this, std::move(changed));
  return s;
}

void TMatrixSheet::LayoutSizeSpin(const TSizeSpin& spin, int left, int top, const QString& caption) {
  ApplyFont(spin.label, CaptionFont);
  ApplyFont(spin.edit, CaptionFont);
  SetSpinRow(spin.label, spin.edit, spin.upDown, left, top, RowHeight, caption);
}

/*
 * Moves numbers between grids or matrices and the outside world as CSV text, through the clipboard
 * or through files. Outgoing data first becomes a list of lines, which CsvText joins for either
 * target; incoming text is split by ReadCsvTable and then written cell by cell. The grid code
 * works from row 1 and column 1 onwards and leaves row 0 and column 0 alone. File errors are shown
 * to the user where they occur, so callers just get false.
 */
#include "uMatExport.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>

#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/ui/UMessage.h"
#include "core/ui/UStringGrid.h"

namespace {

CsvFileAsker& Asker() {
  // Constructed on first use, so it is ready even if another static initialiser asks for it.
  static CsvFileAsker asker;
  return asker;
}

QString Text(TTextIndex topic, int index) { return QString::fromStdString(GetText(topic, index)); }

void ShowFileError(QWidget* parent, const QString& fileName, const QString& reason) {
  ShowMessage(parent, QStringLiteral("Zifferon"), fileName + QLatin1Char('\n') + reason,
              TMsgDlgType::mtError);
}

bool SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString t = QString::fromStdString(text);
  clipboard->setText(t);
  // Reading the text back tells whether the clipboard took it; CutGrid relies on this before it
  // empties the cells.
  return clipboard->text() == t;
}

bool SaveLines(const std::vector<std::string>& lines, const QString& fileName, QWidget* parent) {
  return SaveCsvFile(lines, QString::fromStdString(ForceCsvExt(fileName.toStdString())), parent);
}

QString AskCsvName(QWidget* parent, bool save) {
  if (Asker()) return Asker()(save);
  const QString dir = QString::fromStdString(DataDir);
  return save ? QFileDialog::getSaveFileName(parent, QString(), dir, CsvFileFilter())
              : QFileDialog::getOpenFileName(parent, QString(), dir, CsvFileFilter());
}

}  // namespace

QString CsvFileFilter() {
  return Text(IDatei, 13) + QStringLiteral(" (*.csv *.CSV);;") + Text(IDatei, 12) +
         QStringLiteral(" (*)");
}

QString AskCsvSaveName(QWidget* parent) { return AskCsvName(parent, true); }
QString AskCsvOpenName(QWidget* parent) { return AskCsvName(parent, false); }

// Hands back the previous callable so that a caller can restore it; an empty one brings the file
// dialogs back.
CsvFileAsker SetCsvFileAsker(CsvFileAsker asker) {
  CsvFileAsker old = std::move(Asker());
  Asker() = std::move(asker);
  return old;
}

std::vector<std::string> GridLines(const TStringGrid* grid) {
  std::vector<std::string> lines;
  for (int r = 1; r < grid->RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 1; c < grid->ColCount(); ++c) cells.push_back(grid->Cell(c, r).toStdString());
    lines.push_back(JoinCsvLine(cells));
  }
  return lines;
}

bool CopyGrid(const TStringGrid* grid) { return SetClipboardText(CsvText(GridLines(grid))); }

bool CutGrid(TStringGrid* grid) {
  if (!CopyGrid(grid)) return false;
  for (int r = 1; r < grid->RowCount(); ++r)
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetCell(c, r, QString());
  return true;
}

// The grid keeps its size: surplus items are dropped, and cells the text does not reach keep their
// content. Three items pasted into a grid with two data columns fill two cells.
void PasteGrid(TStringGrid* grid) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return;
  const TCsvTable table = ReadCsvTable(data->text().toStdString(), true);
  for (int r = 1; r < grid->RowCount() && r <= static_cast<int>(table.rows.size()); ++r) {
    const auto& items = table.rows[r - 1];
    for (int c = 1; c < grid->ColCount() && c <= static_cast<int>(items.size()); ++c)
      grid->SetCell(c, r, QString::fromStdString(items[c - 1]));
  }
}

void TransposeGrid(TStringGrid* grid) {
  const int rows = grid->RowCount() - 1, cols = grid->ColCount() - 1;
  // The cells are copied before the resize, since shrinking may lose some. With 2 rows and 3
  // columns, the cell in row 2, column 1 is stored at index (2 - 1) * 3 + 0 = 3 and goes to row 1,
  // column 2.
  std::vector<QString> cells;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) cells.push_back(grid->Cell(c, r));
  grid->SetRowCount(cols + 1);
  grid->SetColCount(rows + 1);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) grid->SetCell(r, c, cells[(r - 1) * cols + (c - 1)]);
}

bool ExportGridCsv(TStringGrid* grid, const QString& fileName) {
  return SaveLines(GridLines(grid), fileName, grid);
}

bool SaveCsvFile(const std::vector<std::string>& lines, const QString& fileName, QWidget* parent) {
  // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
  // write leaves the former file intact.
  QSaveFile file(fileName);
  const std::string text = CsvText(lines);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.commit()) {
    ShowFileError(parent, fileName, file.errorString());
    return false;
  }
  return true;
}

bool ReadCsvText(const QString& fileName, std::string& text, QWidget* parent) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowFileError(parent, fileName, file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  // readAll reports no failure of its own, so the error state tells a broken read from an empty
  // file; text is unchanged then.
  if (file.error() != QFileDevice::NoError) {
    ShowFileError(parent, fileName, file.errorString());
    return false;
  }
  text = DecodeTextFile(std::string_view(bytes.constData(), bytes.size()));
  return true;
}

bool ReadCsvFile(const QString& fileName, TCsvTable& table, QWidget* parent) {
  std::string text;
  if (!ReadCsvText(fileName, text, parent)) return false;
  table = ReadCsvTable(text, false);
  return true;
}

bool ImportGridCsv(TStringGrid* grid, int& rows, int& cols, const QString& fileName, int maxRows,
                   int maxCols) {
  TCsvTable table;
  if (!ReadCsvFile(fileName, table, grid)) return false;
  // The limits are checked before anything is changed, so a refused file leaves the grid, rows and
  // cols as they were.
  if (static_cast<int>(table.rows.size()) > maxRows || table.MaxItems() > maxCols) {
    ShowMessage(grid, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(21)),
                TMsgDlgType::mtError);
    return false;
  }
  rows = static_cast<int>(table.rows.size());
  if (rows > 0) cols = static_cast<int>(table.rows.back().size());
  grid->SetRowCount(rows + 1);
  // Without rows there is no column count to take, so cols and the grid's columns stay, and just
  // row 0 remains.
  if (rows > 0) grid->SetColCount(cols + 1);
  for (int r = 1; r <= rows; ++r) {
    const auto& items = table.rows[r - 1];
    for (int c = 1; c < grid->ColCount(); ++c)
      grid->SetCell(c, r, c <= static_cast<int>(items.size())
                              ? QString::fromStdString(items[c - 1]) : QString());
  }
  return true;
}

bool CopyMatrix(const Matrix& m, int rows, int cols) {
  return SetClipboardText(CsvText(MatrixCsvLines(m, rows, cols)));
}

bool ExportMatrixCsv(const Matrix& m, int rows, int cols, const QString& fileName,
                     QWidget* parent) {
  return SaveLines(MatrixCsvLines(m, rows, cols), fileName, parent);
}

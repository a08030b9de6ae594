/*
 * Moves the data cells of string grids, and blocks of matrices, out to the clipboard or CSV files
 * and back in again. Outgoing cells first become one joined line per row, which the clipboard
 * takes as a single text and a file takes through a whole-file save. Incoming text is first split
 * into a separate table under row and column limits, and the grid is touched only once that has
 * succeeded. Row 0 and column 0 of a grid are left out of the exchange, so grid indices start at 1
 * and table indices at 0. The one state kept between calls is the replaceable function that
 * answers the file dialogs.
 */
#include "uMatExport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>

#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UFileDialog.h"
#include "core/frame/UMessage.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/UStringGrid.h"

namespace {

CsvFileAsker& Asker() {
  static CsvFileAsker asker;
  return asker;
}

QString Text(TTextIndex topic, int index) { return QString::fromStdString(GetText(topic, index)); }

void ShowFileError(QWidget* parent, const QString& fileName, const QString& reason) {
  ShowMessage(parent, QStringLiteral("Zifferon"), fileName + QLatin1Char('\n') + reason,
              TMsgDlgType::mtError);
}

// Reads the clipboard back after setting it, because setText itself reports nothing. CutGrid
// relies on this result before it empties cells.
bool SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString t = QString::fromStdString(text);
  clipboard->setText(t);
  return clipboard->text() == t;
}

bool SaveLines(const std::vector<std::string>& lines, const QString& fileName, QWidget* parent) {
  return SaveCsvFile(lines, QString::fromStdString(ForceCsvExt(fileName.toStdString())), parent);
}

// An installed asker replaces both dialogs; while it is empty, the Qt dialogs run. Either way the
// name, also the empty one of a cancelled dialog, goes through RememberDialogFile.
QString AskCsvName(QWidget* parent, bool save) {
  QString name;
  if (Asker()) {
    name = Asker()(save);
  } else {
    const QString dir = DialogFolder();
    name = save ? QFileDialog::getSaveFileName(parent, QString(), dir, CsvFileFilter())
                : QFileDialog::getOpenFileName(parent, QString(), dir, CsvFileFilter());
  }
  RememberDialogFile(name);
  return name;
}

}  // namespace

QString CsvFileFilter() {
  return Text(IDatei, 13) + QStringLiteral(" (*.csv *.CSV);;") + Text(IDatei, 12) +
         QStringLiteral(" (*)");
}

QString AskCsvSaveName(QWidget* parent) { return AskCsvName(parent, true); }
QString AskCsvOpenName(QWidget* parent) { return AskCsvName(parent, false); }

// Hands back the previous asker so that the caller can restore it. Setting an empty function
// brings the real dialogs back.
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

bool PasteGrid(TStringGrid* grid) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // A clipboard without text counts as success, so no error box appears and the grid stays as it
  // is.
  if (!data || !data->hasText()) return true;
  TCsvTable table;
  // Only as many lines and items as the grid shows are read.
  if (!ReadCsvTableWithin(data->text().toStdString(), true, grid->RowCount() - 1, grid->ColCount() - 1,
                          table, true)) {
    ShowMessage(grid, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(21)),
                TMsgDlgType::mtError);
    return false;
  }
  // The table may be smaller than the grid, so both loops stop at whichever ends first; cells past
  // a short line keep their text.
  for (int r = 1; r < grid->RowCount() && r <= static_cast<int>(table.rows.size()); ++r) {
    const auto& items = table.rows[r - 1];
    for (int c = 1; c < grid->ColCount() && c <= static_cast<int>(items.size()); ++c)
      grid->SetCell(c, r, QString::fromStdString(items[c - 1]));
  }
  return true;
}

// All cells are copied out before the resize, since the new size and the writes would otherwise
// destroy values still to be read. The copy is row by row: with 2 rows and 3 columns, the cell in
// row 2, column 1 has index (2 - 1) * 3 + 0 = 3 and lands in row 1, column 2.
void TransposeGrid(TStringGrid* grid) {
  const int rows = grid->RowCount() - 1, cols = grid->ColCount() - 1;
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

bool ReadCsvFile(const QString& fileName, TCsvTable& table, QWidget* parent, int maxRows,
                 int maxCols, bool dropBeyond) {
  // Read piece by piece into lines; the reader refuses what goes beyond the grid at once.
  TCsvReader reader(false, maxRows, maxCols, dropBeyond);
  std::string line;  // the bytes of the line not yet ended
  bool first = true, afterCr = false;
  enum { kBytes, kUtf16Le, kUtf16Be } encoding = kBytes;
  std::string carry;  // UTF-16 bytes held back: an odd byte or a high surrogate
  // Cuts text into lines at CR, LF or CR LF. The state lives outside the lambda, so a line, or a
  // CR LF pair, may be split between two pieces. A false result means that the reader takes no
  // more.
  auto addText = [&](std::string_view text, bool decoded) {
    for (char c : text) {
      if (afterCr && c == '\n') {
        afterCr = false;
        continue;
      }
      afterCr = c == '\r';
      if (c == '\r' || c == '\n') {
        // Bytes are decoded only when the line is whole, since a piece may end inside a UTF-8
        // character. UTF-8 or Windows-1252 is thus chosen line by line.
        if (!reader.AddLine(decoded ? line : DecodeTextLine(line))) return false;
        line.clear();
      } else if (dropBeyond || line.size() < reader.MaxLineBytes()) {
        line += c;
      } else {
        reader.Refuse();
        return false;
      }
    }
    return true;
  };
  const TFileFault fault = ReadRegularFilePieces(fileName.toStdString(), [&](std::string_view piece) {
    if (first) {
      first = false;
      if (piece.substr(0, 3) == "\xEF\xBB\xBF") {
        piece.remove_prefix(3);
      } else if (piece.substr(0, 2) == "\xFF\xFE" || piece.substr(0, 2) == "\xFE\xFF") {
        encoding = piece[0] == '\xFF' ? kUtf16Le : kUtf16Be;
        piece.remove_prefix(2);
      }
    }
    if (encoding == kBytes) return addText(piece, false);
    carry.append(piece);
    // Only whole 16-bit units are converted. With 5 bytes held, units is 2 and the last byte
    // waits; if the second unit is 0xD83D, a high surrogate, units drops to 1 and 3 bytes wait for
    // the next piece.
    std::size_t units = carry.size() / 2;
    if (units > 0) {  // a pair's first half waits for its second
      const unsigned char a = carry[2 * units - 2], b = carry[2 * units - 1];
      const unsigned unit = encoding == kUtf16Le ? (b << 8 | a) : (a << 8 | b);
      if (unit >= 0xD800 && unit <= 0xDBFF) --units;
    }
    const bool ok = addText(Utf16ToUtf8(std::string_view(carry).substr(0, 2 * units), encoding == kUtf16Be), true);
    carry.erase(0, 2 * units);
    return ok;
  });
  // The last line may lack a line end, so what is left is added here. UTF-16 bytes still held back
  // must come first, as they belong to that line. After a refusal, or once the reader is full, the
  // rest is not wanted.
  if (fault == TFileFault::None && !reader.Failed() && !reader.Full()) {
    if (!carry.empty()) addText(Utf16ToUtf8(carry, encoding == kUtf16Be), true);
    if (!line.empty() && !reader.Failed()) reader.AddLine(encoding == kBytes ? DecodeTextLine(line) : line);
  }
  if (fault != TFileFault::None && fault != TFileFault::TooLarge) {
    ShowFileError(parent, fileName, QString::fromStdString(MessageText(fault == TFileFault::Missing ? 28 : 31)));
    return false;
  }
  // A file that is too large gets the same message 21 as one beyond the row, column or cell
  // limits.
  if (fault == TFileFault::TooLarge || reader.Failed()) {
    ShowMessage(parent, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(21)),
                TMsgDlgType::mtError);
    return false;
  }
  // The caller's table is replaced only here, so each failure above leaves it as it was.
  table = std::move(reader.Table());
  return true;
}

bool SaveCsvFile(const std::vector<std::string>& lines, const QString& fileName, QWidget* parent) {
  const std::string name = fileName.toStdString();
  try {
    // While another program holds the file, the window paints; nothing the user does reaches
    // the save meanwhile.
    SaveWholeFile(name, CsvText(lines), [] {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      // False lets the wait for the lock go on; true would end it as cancelled. The wait is still
      // bounded by the time limit of SaveWholeFile, after which the error is caught below.
      return false;
    });
  } catch (const IniFileError& e) {
    ShowSaveError(parent, e, fileName);
    return false;
  }
  return true;
}

bool ReadCsvText(const QString& fileName, std::string& text, QWidget* parent) {
  std::string bytes;
  const TFileFault fault = ReadRegularFile(fileName.toStdString(), bytes);
  if (fault != TFileFault::None) {
    // Missing is handled apart because FileFaultMessage gives 0 for it.
    ShowFileError(parent, fileName,
                  QString::fromStdString(MessageText(fault == TFileFault::Missing ? 28 : FileFaultMessage(fault))));
    return false;
  }
  text = DecodeTextFile(bytes);
  return true;
}

bool ImportGridCsv(TStringGrid* grid, int& rows, int& cols, const QString& fileName, int maxRows,
                   int maxCols) {
  TCsvTable table;
  if (!ReadCsvFile(fileName, table, grid, maxRows, maxCols)) return false;
  // rows and cols change only after a successful read. Lines of 2 and 3 items give rows 2 and cols
  // 3, hence a grid of 3 by 4 with its headers, and the third data cell of the first line is
  // emptied. Without lines, rows becomes 0 and only the header row remains, with the columns
  // unchanged.
  rows = static_cast<int>(table.rows.size());
  if (rows > 0) cols = table.MaxItems();
  grid->SetRowCount(rows + 1);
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

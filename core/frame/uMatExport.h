// Grid and matrix exchange through the clipboard and CSV files.
//
// The matrix worksheets keep their input matrices in string grids; their grid menus cut, copy,
// paste, transpose, export and import the data cells, and their result menus copy or export a
// result matrix. The text is the one of core/calc/UCsv.h: one line per row, the cells joined by
// ";" as typed, lines ended by CR LF. CSV files are written as UTF-8 without a byte-order mark
// and replaced in one step; on reading, a byte-order mark (UTF-8, UTF-16) is honoured, and text
// that is not UTF-8 is read as Windows-1252.
//
// File errors and refused imports are shown in an error box (through ShowMessage, so tests can
// intercept them) and reported by a false result; the grid is then unchanged.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/UCsv.h"
#include "core/calc/ZfTypes.h"

class QWidget;
class TStringGrid;

// The filter of the CSV file dialogs: CSV files ("Kommasepariert") and all files.
QString CsvFileFilter();

// The file dialogs of the CSV commands, starting in DialogFolder (UFileDialog.h); "" when
// cancelled. A chosen name becomes the folder the next file dialog starts in.
QString AskCsvSaveName(QWidget* parent);
QString AskCsvOpenName(QWidget* parent);
// Tests answer the dialogs: the function gets true for a save dialog and returns the name.
using CsvFileAsker = std::function<QString(bool save)>;
CsvFileAsker SetCsvFileAsker(CsvFileAsker asker);

// The exchange lines of the grid's data rows.
std::vector<std::string> GridLines(const TStringGrid* grid);

// The exchange lines of the data rows to the clipboard; false when the clipboard did not take
// them. CutGrid empties the data cells only after the clipboard took the lines.
bool CopyGrid(const TStringGrid* grid);
bool CutGrid(TStringGrid* grid);
// Clipboard text into the grid: the lines with items, each cleaned by NormalizeCsvLine, in turn
// to data rows 1, 2, ..., item k to data column k + 1. The grid keeps its size; lines and items
// beyond it are dropped, and cells without an item keep their text. Nothing happens when the
// clipboard holds no text. The reading ends once the grid's rows are filled; a cell longer than
// a field holds is refused with message 21 before anything changes: false.
bool PasteGrid(TStringGrid* grid);
// Mirrors the data cells at the diagonal; a grid of r rows and c columns becomes one of c rows
// and r columns.
void TransposeGrid(TStringGrid* grid);

// The exchange lines saved to ForceCsvExt(fileName).
bool ExportGridCsv(TStringGrid* grid, const QString& fileName);
// The file read into the grid, which is resized: rows := the number of lines with items (blank
// lines are ignored), cols := the item count of the widest line (cols is kept when the file has
// no such lines); each line's items go to its row, and cells without an item are emptied. A
// file of more than maxRows lines or with a line of more than maxCols items or a cell longer
// than a field holds is refused with message 21 as soon as the reading meets it.
bool ImportGridCsv(TStringGrid* grid, int& rows, int& cols, const QString& fileName,
                   int maxRows = MaxDim, int maxCols = MaxDim);
// The lines of a CSV file split into items, blank lines ignored; false (after an error box) when
// it cannot be read, and with message 21 when it goes beyond the limits (checked while reading).
// With dropBeyond, lines beyond maxRows and items beyond maxCols are dropped instead.
bool ReadCsvFile(const QString& fileName, TCsvTable& table, QWidget* parent, int maxRows = MaxDim,
                 int maxCols = MaxDim, bool dropBeyond = false);
// The lines saved to the file as named, and the whole text of a file decoded as a CSV file is
// read (a regular file of at most kMaxTextFileSize bytes); false (after an error box) when that
// fails.
bool SaveCsvFile(const std::vector<std::string>& lines, const QString& fileName, QWidget* parent);
bool ReadCsvText(const QString& fileName, std::string& text, QWidget* parent);

// The leading rows x cols block of a matrix, each entry with 15 significant digits, to the
// clipboard or to ForceCsvExt(fileName).
bool CopyMatrix(const Matrix& m, int rows, int cols);
bool ExportMatrixCsv(const Matrix& m, int rows, int cols, const QString& fileName,
                     QWidget* parent = nullptr);

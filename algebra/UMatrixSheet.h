// The frame of the worksheets that take a whole matrix as input (linear systems, matrix
// inversion, matrix product, pseudo-inverse), on top of the worksheet frame.
//
// It adds string grids whose cells are drawn centred (with an optional separator line after a
// column), the grid popup menu with cut, copy, paste, transpose, CSV export and CSV import, the
// result popup on the memo that copies or exports a result matrix, the grid check before a
// computation, and the worksheet file layout of grids: saving erases the section first and then
// writes the sizes and one key per data cell ("a0103": matrix a, row 1, column 3).
//
// A matrix worksheet derives from TMatrixSheet:
//
//   class TFMatInv : public TMatrixSheet {
//     TFMatInv(QWidget* owner) : TMatrixSheet(owner, IMatInv, "matinv") {
//       AddPage(IPage, 1); AddPage(IPage, 2); Memo = AddMemo(1);
//       Matrix1 = AddMatrixGrid(Eingabe(), /*withTranspose=*/true, /*menuOnInputGroup=*/true);
//       AddResultMenu(Memo, [this] { return T(5); });
//       FinishCreate();
//     }
//     void GridResized(TStringGrid* grid) override;          // sizes after transpose/import
//     void WriteSheet(IniFile& ini) override;               // sizes and WriteGridKeys
//     void ReadSheet(const IniFile& ini) override;          // ReadSize and ReadGridKeys
//   };
//
// Sizes are bounded by the 30 x 30 matrix store: imports are refused beyond MaxSize, and
// ReadSize clamps what a worksheet file holds.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/UMatrix.h"
#include "core/calc/ZfTypes.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UWorksheet.h"

class IniFile;
class QAction;
class QMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TUpDown;

class TMatrixSheet : public TWorksheet {
  Q_OBJECT

 public:
  TMatrixSheet(QWidget* owner, TTextIndex topic, std::string section);

  // The largest number of rows or columns an input matrix may have.
  static constexpr int MaxSize = MaxDim;

  // The worksheet-file key of a cell: the letter, then row and column, each with a leading "0"
  // below 10 ("a0103", "a1012").
  static std::string CellKey(char letter, int row, int col);

  // The grid commands, as the grid popup runs them.
  enum class GridCommand { Cut, Copy, Paste, Transpose, Export, Import };
  void RunGridCommand(TStringGrid* grid, GridCommand command);
  // The popup menu of a grid and the result popup (nullptr when there is none).
  QMenu* GridMenu(const TStringGrid* grid) const;
  QMenu* ResultMenu() const { return resultMenu_; }

  void LoadSheet() override;
  void SaveSheet() override;

 protected:
  // A new grid in `parent` with one fixed row and column and its popup menu: cut, copy, paste,
  // (transpose), export, import. With menuOnInputGroup a right click anywhere in the parent
  // opens the same menu. With leftToRight the grid keeps that direction whatever the
  // interface's reading direction.
  TStringGrid* AddMatrixGrid(QWidget* parent, bool withTranspose, bool menuOnInputGroup,
                             bool leftToRight = true);
  // A separator line is drawn after data column col of the grid (0: none).
  void SetSeparatorColumn(TStringGrid* grid, int col);

  // The result popup of the memo: copy and export of the result matrix, captioned with the
  // result's name and T(IMat, 7) or T(IMat, 8). Disabled until SetResult.
  void AddResultMenu(QPlainTextEdit* memo, std::function<QString()> resultName);
  void SetResult(const Matrix& m, int rows, int cols);
  void ClearResult();

  // After a transpose or an import changed a grid's size: the worksheet takes the sizes into
  // its size controls. The default does nothing.
  virtual void GridResized(TStringGrid* grid) {}
  // Reads the chosen CSV file into the grid; the default is ImportGridCsv within MaxSize.
  // Returns whether the grid changed.
  virtual bool ImportFile(TStringGrid* grid, const QString& fileName);

  // The input check of a grid before a computation: every data cell a term within +-1e15 (one
  // box of message 22 per bad cell, the grid's page shown and the last bad cell in its editor).
  // Returns whether all passed.
  bool CheckMatrixGrid(TStringGrid* grid, int page);
  // The rows x cols block of the grid's values into m (the cells have passed the check).
  static void ReadGrid(const TStringGrid* grid, Matrix& m, int rows, int cols);
  // The same block as typed (UExact.h): each cell exact, or a term with its rounding bound.
  static TTypedMatrix ReadTypedGrid(const TStringGrid* grid, int rows, int cols);

  // The section (erased before) is written by WriteSheet and read by ReadSheet.
  virtual void WriteSheet(IniFile& ini) = 0;
  virtual void ReadSheet(const IniFile& ini) = 0;
  // The cells of the rows x cols block as keys CellKey(letter, row, col).
  void WriteGridKeys(IniFile& ini, char letter, const TStringGrid* grid, int rows, int cols) const;
  void ReadGridKeys(const IniFile& ini, char letter, TStringGrid* grid, int rows, int cols) const;
  // A size key read as a whole number (default 3), clamped to min..max.
  int ReadSize(const IniFile& ini, const std::string& key, int min, int max) const;

  // The captions of the popup items, from topic IMat (call in LayoutForm).
  void LayoutMenus();

  // A size row: label, buddy edit and up-down (range min..max, position 3). A read-only edit
  // takes no typing; an editable one takes a typed size, clamped to the range. The objects are
  // named "Lbl" + suffix, "edSpin" + suffix and "udSpin" + suffix; a click (or a typed size)
  // runs changed.
  struct TSizeSpin {
    QLabel* label;
    QLineEdit* edit;
    TUpDown* upDown;
  };
  // The result memo of the page, named name: matrix columns stand aligned, lines never wrap.
  QPlainTextEdit* AddMatrixMemo(int page, const QString& name);
  TSizeSpin AddSizeSpin(QWidget* parent, int min, int max, bool editable, const QString& suffix,
                        std::function<void()> changed);
  // SetSpinRow with RowHeight and the caption, in CaptionFont.
  static void LayoutSizeSpin(const TSizeSpin& spin, int left, int top, const QString& caption);

 private:
  struct GridMenuInfo {
    TStringGrid* grid;
    QMenu* menu;
    std::vector<std::pair<QAction*, int>> items;  // action, IMat index
  };
  std::vector<GridMenuInfo> gridMenus_;
  QMenu* resultMenu_ = nullptr;
  QAction* resultCopy_ = nullptr;
  QAction* resultExport_ = nullptr;
  std::function<QString()> resultName_;
  Matrix result_{};
  int resultRows_ = 0, resultCols_ = 0;
};

/*
 * Keeps the two factors of a matrix product in step and shows the product. The fields nz, mz and
 * lz are the common record of the sizes: up-downs, import and loading write them, and SetGridSizes
 * and LayoutForm carry them back to the grids and up-downs. Because mz serves both as the columns
 * of the first factor and as the rows of the second, the product is defined for whatever sizes are
 * set. Calculate runs only after both grids have passed their check.
 */
#include "Umatmul.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "algebra/calc/UmatmulCalc.h"
#include "core/settings/IniFile.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"

namespace {
const bool registered = RegisterSheet({"MMatMul", "matmul", [](QWidget* owner) { return new TFMatMul(owner); }});
}  // namespace

TFMatMul::TFMatMul(QWidget* owner) : TMatrixSheet(owner, IMatMul, "matmul") {
  AddPage(IMatMul, 5);
  AddPage(IMatMul, 6);
  AddPage(IMatMul, 7);
  Memo = AddMatrixMemo(2, QStringLiteral("Memo"));
  QGroupBox* eingabe2 = Content(1);
  Aufgabe2 = new QLabel(eingabe2);
  Aufgabe2->setObjectName(QStringLiteral("Aufgabe2"));
  Aufgabe2->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  // Shared by the four up-downs. The third is not read, since it is disabled and merely shows mz;
  // the fields must be set before the grids and the layout use them.
  auto sizes = [this] {
    nz = spin1.upDown->Position();
    mz = spin2.upDown->Position();
    lz = spin4.upDown->Position();
    SetGridSizes();
    relayout();
  };
  spin1 = AddSizeSpin(Eingabe(), MinSize, MaxMulSize, false, QStringLiteral("1"), sizes);
  spin2 = AddSizeSpin(Eingabe(), MinSize, MaxMulSize, false, QStringLiteral("2"), sizes);
  spin3 = AddSizeSpin(eingabe2, MinSize, MaxMulSize, false, QStringLiteral("3"), sizes);
  spin4 = AddSizeSpin(eingabe2, MinSize, MaxMulSize, false, QStringLiteral("4"), sizes);
  spin3.upDown->setEnabled(false);  // the rows of A2 are the columns of A1
  spin3.edit->setEnabled(false);
  Matrix1 = AddMatrixGrid(Eingabe(), /*withTranspose=*/true, /*menuOnInputGroup=*/true);
  Matrix2 = AddMatrixGrid(eingabe2, /*withTranspose=*/true, /*menuOnInputGroup=*/true);
  Matrix1->setObjectName(QStringLiteral("Matrix1"));
  Matrix2->setObjectName(QStringLiteral("Matrix2"));
  AddResultMenu(Memo, [this] { return T(7); });
  SetResult(c, nz, lz);  // always enabled: a zero matrix before the first product
  SetGridSizes();
  FinishCreate();
}

TUpDown* TFMatMul::Spin(int k) const {
  // k counts from 1 and must lie in 1 to 4, as the index is not checked: Spin(3) takes s[2], the
  // up-down of spin3.
  const TSizeSpin* s[4] = {&spin1, &spin2, &spin3, &spin4};
  return s[k - 1]->upDown;
}

void TFMatMul::SetGridSizes() {
  // Each grid has an extra row and column. With nz = 2, mz = 3 and lz = 4 the first grid is 3 by 4
  // and the second 4 by 5.
  Matrix1->SetRowCount(nz + 1);
  Matrix1->SetColCount(mz + 1);
  Matrix2->SetRowCount(mz + 1);
  Matrix2->SetColCount(lz + 1);
}

void TFMatMul::LayoutForm() {
  // Matrix2 is assigned after the up-downs and Matrix1, so once it is set they exist too.
  if (!Matrix2) return;  // still being built
  LayoutMenus();
  // Two input pages: the frame's result font belongs to the third page.
  ApplyFont(Content(1), CaptionFont);
  ApplyFont(Content(2), ResultFont);
  // The fields win over the up-downs here, which is how sizes from an import or a saved sheet come
  // to be shown.
  spin1.upDown->SetPosition(nz);
  spin2.upDown->SetPosition(mz);
  spin3.upDown->SetPosition(mz);
  spin4.upDown->SetPosition(lz);
  SetLabel(Aufgabe2, ColLeft[1], RowTop[1], Content(1)->width() - 2 * ColLeft[1], ColLeft[2], T(1),
           CommentFont);
  const int top = RowTop[2] + RowTop[1] / 2;
  const QString rows = T(2) + QStringLiteral(":  "), cols = T(3) + QStringLiteral(":  ");
  LayoutSizeSpin(spin1, ColLeft[1], top, rows);
  LayoutSizeSpin(spin2, ColLeft[4], top, cols);
  LayoutSizeSpin(spin3, ColLeft[1], top, rows);
  LayoutSizeSpin(spin4, ColLeft[4], top, cols);
  SetMatrixGrid(Matrix1, ColLeft[1], RowTop[4], nz, mz, QStringLiteral("A1"));
  SetMatrixGrid(Matrix2, ColLeft[1], RowTop[4], mz, lz, QStringLiteral("A2"));
}

void TFMatMul::ShowPage(int page) {
  if (page == 1) {
    SetGridSizes();
    // The second input page gets the focus only when the first factor is sound.
    if (CheckMatrixGrid(Matrix1, 0)) FocusGrid2(Matrix2);
    return;
  }
  if (page != 2) return;
  // The product page may be entered by its tab: both factors are checked, each on its page.
  SetGridSizes();
  // The second argument is the page of the grid. The test stops at the first bad grid, so only one
  // error is dealt with at a time.
  if (!CheckMatrixGrid(Matrix1, 0) || !CheckMatrixGrid(Matrix2, 1)) return;
  Trap([this] { Calculate(); });
}

void TFMatMul::Calculate() {
  // c receives the product here, so SetResult has to come after this call.
  ShowLines(Memo, MatMulLines(ReadTypedGrid(Matrix1, nz, mz), ReadTypedGrid(Matrix2, mz, lz), c));
  SetResult(c, nz, lz);
}

void TFMatMul::GridResized(TStringGrid* grid) {
  // An import may bring a size out of range: a grid with 31 columns would mean 30 and is held at
  // 25.
  const auto clampSize = [](int v) { return std::clamp(v, MinSize, MaxMulSize); };
  if (grid == Matrix1) {
    nz = clampSize(grid->RowCount() - 1);
    mz = clampSize(grid->ColCount() - 1);
  } else {
    lz = clampSize(grid->ColCount() - 1);  // the rows of A2 stay tied to the columns of A1
  }
  // Undoes a row count of the second grid that does not fit: with mz = 3 it goes back to 4 rows. A
  // new first grid changes the rows of the second in the same way.
  SetGridSizes();
}

void TFMatMul::WriteSheet(IniFile& ini) {
  ini.WriteInteger(Section(), "n", nz);
  ini.WriteInteger(Section(), "m", mz);
  ini.WriteInteger(Section(), "l", lz);
  WriteGridKeys(ini, 'a', Matrix1, nz, mz);
  WriteGridKeys(ini, 'b', Matrix2, mz, lz);
}

void TFMatMul::ReadSheet(const IniFile& ini) {
  nz = ReadSize(ini, "n", MinSize, MaxMulSize);
  mz = ReadSize(ini, "m", MinSize, MaxMulSize);
  lz = ReadSize(ini, "l", MinSize, MaxMulSize);
  // Sizes first, then cells: the grids must have their final size before the values are read into
  // them.
  SetGridSizes();
  ReadGridKeys(ini, 'a', Matrix1, nz, mz);
  ReadGridKeys(ini, 'b', Matrix2, mz, lz);
}

/*
 * Reads a square matrix from the grid, inverts it as interruptible work and shows the lines in the
 * memo. The up-down holds the order: layout, page change and saving take it from there, and import
 * and loading write it back there. The grid has one row and one column more than the matrix, so
 * order 3 means a grid of 4 by 4.
 */
#include "Umatinv.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/UmatinvCalc.h"
#include "core/settings/IniFile.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"

namespace {
const bool registered = RegisterSheet({"MMatInv", "matinv", [](QWidget* owner) { return new TFMatInv(owner); }});
}  // namespace

TFMatInv::TFMatInv(QWidget* owner) : TMatrixSheet(owner, IMatInv, "matinv") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo1 = AddMatrixMemo(1, QStringLiteral("Memo1"));
  spin = AddSizeSpin(Eingabe(), MinOrder, MaxSize, /*editable=*/true, QString(), [this] { relayout(); });
  Matrix1 = AddMatrixGrid(Eingabe(), /*withTranspose=*/true, /*menuOnInputGroup=*/true);
  Matrix1->setObjectName(QStringLiteral("Matrix1"));
  // The text is passed as a function, so it is fetched when the menu asks for it and not fixed at
  // construction.
  AddResultMenu(Memo1, [this] { return T(4); });
  FinishCreate();
}

void TFMatInv::LayoutForm() {
  if (!Matrix1) return;  // still being built
  LayoutMenus();
  LayoutSizeSpin(spin, ColLeft[1], RowTop[2] + RowTop[1] / 2, T(2) + QStringLiteral(":  "));
  const int k = spin.upDown->Position();
  SetMatrixGrid(Matrix1, ColLeft[1], RowTop[4], k, k, QStringLiteral("A"));
}

void TFMatInv::ShowPage(int page) {
  if (page != 1) return;
  const int n = spin.upDown->Position();
  // The grid is brought to the current order before it is checked, because Calculate takes n back
  // from its row count.
  Matrix1->SetRowCount(n + 1);
  Matrix1->SetColCount(n + 1);
  if (!CheckMatrixGrid(Matrix1, 0)) return;
  Trap([this] { Calculate(); });
}

void TFMatInv::Calculate() {
  const int n = Matrix1->RowCount() - 1;
  const TTypedMatrix a = ReadTypedGrid(Matrix1, n, n);
  // Filled by reference inside the work. Both the return of RunLongWork and r.done must be true
  // before the result or the memo is touched.
  TMatInvResult r;
  // ESC stops a long inversion: the input page, the memo and the result as they were.
  if (!RunLongWork([&](const TPoll& poll) { r = MatInvCalc(a, n, poll); }) || !r.done) return ShowInputPage();
  if (r.regular)
    SetResult(r.inverse, n, n);
  else
    ClearResult();
  ShowLines(Memo1, r.lines);
}

void TFMatInv::GridResized(TStringGrid* grid) {
  // The order is the item count of the file's last line: the grid becomes square of it.
  spin.upDown->SetPosition(grid->ColCount() - 1);
}

void TFMatInv::WriteSheet(IniFile& ini) {
  const int n = spin.upDown->Position();
  ini.WriteInteger(Section(), "n", n);
  WriteGridKeys(ini, 'a', Matrix1, n, n);
}

void TFMatInv::ReadSheet(const IniFile& ini) {
  const int n = ReadSize(ini, "n", MinOrder, MaxSize);
  spin.upDown->SetPosition(n);
  // The grid gets its size before the cells are read, so that there is a place for each of the n
  // by n values.
  Matrix1->SetRowCount(n + 1);
  Matrix1->SetColCount(n + 1);
  ReadGridKeys(ini, 'a', Matrix1, n, n);
}

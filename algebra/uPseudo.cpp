/*
 * Connects the matrix grid and its two size spins with PseudoCalc. Sizes travel both ways: a spin
 * change lays out the form again, and GridResized carries the grid's size back to the spins.
 * Opening the result page checks the entries and starts Calculate, which replaces the memo and the
 * stored result only when the work was completed.
 */
#include "uPseudo.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <algorithm>

#include "algebra/calc/uPseudoCalc.h"
#include "core/settings/IniFile.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"

namespace {
// The constant exists for its initialiser, which registers the sheet during static initialisation.
const bool registered = RegisterSheet({"MPseudo", "pseudo", [](QWidget* owner) { return new TFPseudo(owner); }});
}  // namespace

TFPseudo::TFPseudo(QWidget* owner) : TMatrixSheet(owner, IPseudo, "pseudo") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo1 = AddMatrixMemo(1, QStringLiteral("Memo1"));
  spin1 = AddSizeSpin(Eingabe(), MinSize, MaxSize, /*editable=*/true, QStringLiteral("1"),
                      [this] { relayout(); });
  spin2 = AddSizeSpin(Eingabe(), MinSize, MaxColumns, /*editable=*/false, QStringLiteral("2"),
                      [this] { relayout(); });
  Matrix1 = AddMatrixGrid(Eingabe(), /*withTranspose=*/true, /*menuOnInputGroup=*/true);
  Matrix1->setObjectName(QStringLiteral("Matrix1"));
  AddResultMenu(Memo1, [this] { return T(6); });
  FinishCreate();
}

void TFPseudo::LayoutForm() {
  if (!Matrix1) return;  // still being built
  LayoutMenus();
  LayoutSizeSpin(spin1, ColLeft[1], RowTop[3], T(2) + QStringLiteral(":  "));
  LayoutSizeSpin(spin2, ColLeft[3], RowTop[3], T(3) + QStringLiteral(":  "));
  SetMatrixGrid(Matrix1, ColLeft[1], RowTop[4], spin1.upDown->Position(),
                spin2.upDown->Position(), QStringLiteral("A"));
}

void TFPseudo::ShowPage(int page) {
  if (page != 1) return;
  // The grid counts one row and one column more than the matrix, so a 2 x 3 matrix needs 3 rows
  // and 4 columns. Calculate subtracts them again.
  Matrix1->SetRowCount(spin1.upDown->Position() + 1);
  Matrix1->SetColCount(spin2.upDown->Position() + 1);
  // A failed check returns before the calculation, so the memo and the result keep their contents.
  if (!CheckMatrixGrid(Matrix1, 0)) return;
  Trap([this] { Calculate(); });
}

void TFPseudo::Calculate() {
  const int n = Matrix1->RowCount() - 1, m = Matrix1->ColCount() - 1;
  const TTypedMatrix a = ReadTypedGrid(Matrix1, n, m);
  TPseudoResult r;
  // ESC stops a long computation: the input page, the memo and the result as they were.
  if (!RunLongWork([&](const TPoll& poll) { r = PseudoCalc(a, n, m, poll); }) || !r.done) return ShowInputPage();
  // The pseudo-inverse has the transposed size, hence m before n: a 3 x 2 matrix gives a 2 x 3
  // result.
  if (r.HasInverse())
    SetResult(r.inverse, m, n);
  else
    ClearResult();
  ShowLines(Memo1, r.lines);
}

void TFPseudo::GridResized(TStringGrid* grid) {
  spin1.upDown->SetPosition(grid->RowCount() - 1);
  spin2.upDown->SetPosition(grid->ColCount() - 1);
}

void TFPseudo::WriteSheet(IniFile& ini) {
  const int n = spin1.upDown->Position(), m = spin2.upDown->Position();
  ini.WriteInteger(Section(), "n", n);
  ini.WriteInteger(Section(), "m", m);
  WriteGridKeys(ini, 'a', Matrix1, n, m);
}

void TFPseudo::ReadSheet(const IniFile& ini) {
  // Both sizes are read with the limits of their spins and applied to the grid before the entries,
  // so that the cells exist when ReadGridKeys fills them.
  const int n = ReadSize(ini, "n", MinSize, MaxSize), m = ReadSize(ini, "m", MinSize, MaxColumns);
  spin1.upDown->SetPosition(n);
  spin2.upDown->SetPosition(m);
  Matrix1->SetRowCount(n + 1);
  Matrix1->SetColCount(m + 1);
  ReadGridKeys(ini, 'a', Matrix1, n, m);
}

/*
 * Runs the worksheet that multiplies and divides two polynomials. The constructor builds the input
 * grid and the result memo and ties the cells to keys, LayoutForm places and labels the input
 * controls, and ShowPage turns cells into coefficients and hands them to PolyDivLines. No result
 * is kept: each ShowPage call for page 1 reads the grid anew.
 */
#include "uPolyDiv.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "analysis/calc/uPolyDivCalc.h"
#include "core/calc/UCheck.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "platform/HtmlLab.h"

namespace {

const bool registered = RegisterSheet({"MPolynom", "poldiv", [](QWidget* owner) { return new TFPolyDiv(owner); }});

constexpr int GridRows = 20;

}  // namespace

TFPolyDiv::TFPolyDiv(QWidget* owner) : TWorksheet(owner, IPolDiv, "poldiv") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  Memo->setObjectName(QStringLiteral("Memo"));
  Parameter = new TStringGrid(Eingabe());
  Parameter->setObjectName(QStringLiteral("Parameter"));
  Parameter->SetColCount(3);
  Parameter->SetRowCount(GridRows + 1);
  HtmlLab1 = new HtmlLab(Eingabe());
  HtmlLab2 = new HtmlLab(Eingabe());
  for (int row = 1; row <= GridRows; ++row) {
    for (int col = 1; col <= 2; ++col) {
      // The number in the key is the grid row, not the degree: x1 holds the coefficient of x^0 in
      // p1, y3 that of x^2 in p2.
      BindKey((col == 1 ? "x" : "y") + std::to_string(row),
              [this, col, row] { return Parameter->Cell(col, row).toStdString(); },
              [this, col, row](const std::string& v) { Parameter->SetCell(col, row, QString::fromStdString(v)); });
    }
  }
  SetEraseSectionOnSave(true);
  SetSaveFilledKeysOnly(true);
  FinishCreate();
}

void TFPolyDiv::LayoutForm() {
  const int top = RowTop[2] + HalfRow;
  SetXYGrid(Parameter, ColLeft[1], top, std::max(Eingabe()->height() - RowTop[2] - RowHeight, 2 * RowHeight - 1));
  Parameter->SetCell(1, 0, QStringLiteral("a"));
  Parameter->SetCell(2, 0, QStringLiteral("b"));
  for (int row = 1; row <= GridRows; ++row) Parameter->SetCell(0, row, QString::number(row - 1));
  StyleGrid(Parameter);
  // Taken after the grid is placed and styled, because the captions stand to the right of it.
  const int left = 2 * ColLeft[1] + Parameter->width();
  HtmlLab* labels[2] = {HtmlLab1, HtmlLab2};
  const QString captions[2] = {
      QStringLiteral("p<sub>1</sub>(x) = a<sub>0</sub> + a<sub>1</sub>·x + a<sub>2</sub>·x<sup>2</sup> + ..."),
      QStringLiteral("p<sub>2</sub>(x) = b<sub>0</sub> + b<sub>1</sub>·x + b<sub>2</sub>·x<sup>2</sup> + ...")};
  for (int i = 0; i < 2; ++i) {
    ApplyFont(labels[i], CommentFont);
    labels[i]->SetCaption(captions[i]);
    // The width hint depends on font and caption, so both are set first.
    labels[i]->setGeometry(left, RowTop[2 + i] + HalfRow, labels[i]->sizeHint().width(), RowHeight);
  }
}

void TFPolyDiv::ShowPage(int page) {
  if (page != 1) return;
  Tkoeff a{}, b{};
  int badCol = 0, badRow = 0;
  for (int i = 0; i <= PolyDivMaxDegree; ++i) {
    for (int col = 1; col <= 2; ++col) {
      int ok = 1;
      EvalCheck(Parameter->Cell(col, i + 1).toStdString(), (col == 1 ? a : b)[i], 'f', ok);
      if (!ok) {
        // A later bad cell replaces an earlier one, so the last gets the focus. Columns count from
        // 1, which leaves badCol = 0 for no error.
        badCol = col;
        badRow = i + 1;
      }
    }
  }
  if (badCol) {
    ShowError(22, Parameter);
    FocusGridCell(Parameter, badCol, badRow);
    return;
  }
  // PolyDivLines can throw, for instance when p2 is zero, so it runs inside Trap; the memo is
  // filled only once all lines exist.
  if (!Trap([&] { ShowLines(Memo, PolyDivLines(a, b)); }, 21)) FocusGridCell(Parameter, 1, 1);
}

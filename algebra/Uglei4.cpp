/*
 * Finds the real roots of a polynomial of degree up to four whose coefficients are typed into a
 * grid. The constructor builds the grid and ties each coefficient cell to a file key. Opening page
 * 1 evaluates the five cells into a to e, and Calculate appends one block to the memo unless the
 * equation repeats the last one.
 */
#include "Uglei4.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>

#include "algebra/calc/Uglei4Calc.h"
#include "core/calc/UCheck.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "platform/HtmlLab.h"

namespace {
const bool registered = RegisterSheet({"MGlei4", "glei4", [](QWidget* owner) { return new TFGlei4(owner); }});
const char* const Keys[5] = {"a", "b", "c", "d", "e"};
}  // namespace

TFGlei4::TFGlei4(QWidget* owner) : TWorksheet(owner, IGlei4, "glei4") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo1 = AddMemo(1);
  HtmlGleichung = new HtmlLab(Eingabe());
  HtmlGleichung->setAttribute(Qt::WA_TransparentForMouseEvents);
  HtmlGleichung->SetAlignment(Qt::AlignHCenter);
  HtmlGleichung->SetCaption(QStringLiteral(
      "a·x<sup>4</sup> + b·x<sup>3</sup> + c·x<sup>2</sup> + d·x + e = 0"));
  Parameter = new TStringGrid(Eingabe());
  // The count includes header column 0, which is hidden below; the coefficients sit in columns 1
  // to 5 of row 1.
  Parameter->SetColCount(6);
  Parameter->SetRowCount(2);
  Parameter->verticalHeader()->hide();  // no fixed column
  Parameter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Parameter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* prototype = new QTableWidgetItem;
  prototype->setTextAlignment(Qt::AlignCenter);
  // The table takes ownership of the prototype and clones it for items it creates itself, so they
  // are centred too.
  Parameter->setItemPrototype(prototype);
  for (int col = 1; col <= 5; ++col) {
    Parameter->SetCell(col, 0, QString::fromLatin1(Keys[col - 1]));
    // setItem counts row first and without the headers: (0, col - 1) is the cell that Cell and
    // SetCell call (col, 1).
    Parameter->setItem(0, col - 1, prototype->clone());
    // col is captured by value, so each pair of functions keeps its own column after the loop has
    // ended.
    BindKey(
        Keys[col - 1], [this, col] { return Parameter->Cell(col, 1).toStdString(); },
        [this, col](const std::string& v) { Parameter->SetCell(col, 1, QString::fromStdString(v)); });
  }
  Parameter->setObjectName(QStringLiteral("Parameter"));
  FinishCreate();
}

QWidget* TFGlei4::FirstInput() const { return Parameter; }

void TFGlei4::LayoutForm() {
  if (!Parameter) return;  // still being built
  StyleGrid(Parameter);
  Parameter->SetDefaultColWidth(Zoomed(76));
  Parameter->SetDefaultRowHeight(Zoomed(24));
  const int width = 5 * Zoomed(76) + 9 * TStringGrid::GridLineWidth;
  Parameter->setGeometry(ColLeft[1], RowTop[3], width, 2 * Zoomed(24) + 3 * TStringGrid::GridLineWidth);
  ApplyFont(HtmlGleichung, CommentFont);
  HtmlGleichung->setGeometry(ColLeft[1], RowTop[2], width, RowHeight);
  HtmlGleichung->SetPosY(Zoomed(12));
}

void TFGlei4::ShowPage(int page) {
  if (page != 1) return;
  Extended* values[5] = {&a, &b, &c, &d, &e};
  int firstBad = 0;
  // Runs from right to left, so firstBad ends at the leftmost bad cell. With c and e bad it is
  // first 5, then 3, and the focus goes to column 3.
  for (int col = 5; col >= 1; --col) {
    int ok = 0;
    EvalCheck(Parameter->Cell(col, 1).toStdString(), *values[col - 1], 'f', ok);
    if (!ok) firstBad = col;
  }
  if (firstBad) {
    ShowError(22, Parameter);
    return FocusGridCell(Parameter, firstBad, 1);
  }
  Trap([this] { Calculate(); });
}

void TFGlei4::Calculate() {
  // With five zeros there is nothing to solve. This returns before the record is touched.
  if (a == 0 && b == 0 && c == 0 && d == 0 && e == 0)
    return AppendLines(Memo1, {"0 = 0  " + M(37).toStdString(), ""});
  const std::string header = Glei4Header(a, b, c, d, e);
  if (!Glei4Alt.Changed(header)) return;  // the memo shows this equation already
  AppendLines(Memo1, {header, Glei4RootsLine(SolvePolynomial(a, b, c, d, e)), ""});
}

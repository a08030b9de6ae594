/*
 * Plots the terms typed into a grid and shows a colour key for the first nine. A visit of the
 * chart page copies the cells to f_, has them written out into curves_ and returns to the input
 * page if a row is unreadable; only after that is the chart set up or redrawn. RedrawChart hands
 * f_ and curves_ to the drawing and does not look at the cells, so f_ must be filled first.
 * ColorRange and the printed list of terms read the cells directly, while the colour keys follow
 * f_.
 */
#include "Ufplot1.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

#include "core/calc/Umath.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/uFormChart.h"
#include "platform/RChart.h"
#include "platform/ZfColor.h"

namespace {

// The initialiser of this constant makes the registration, so nothing has to call it. In a static
// library the linker may drop the whole object if no other code refers to it.
const bool registered = RegisterSheet({"MFplot1", "fplot1", [](QWidget* owner) { return new TFFPlot1(owner); }});

constexpr int GraphPage = 1;

// Counts rows from 1. The two-digit name gives up the blank before the bracket, so " f1 (x) =" and
// " f10(x) =" both have nine characters.
QString RowName(int row) {
  return row < FPlot1Rows ? QStringLiteral(" f%1 (x) =").arg(row) : QStringLiteral(" f10(x) =");
}

}  // namespace

TFFPlot1::TFFPlot1(QWidget* owner) : TChartSheet(owner, IFPlot1, "fplot1") {
  AddPage(IPage, 1);
  RChart1 = AddChartPage(IPage, 4);
  Funktionen = new TStringGrid(Eingabe());
  Funktionen->setObjectName(QStringLiteral("Funktionen"));
  Funktionen->SetFixed(1, 0);
  Funktionen->SetColCount(2);
  Funktionen->SetRowCount(FPlot1Rows);
  for (int r = 0; r < FPlot1Rows; ++r) {
    Funktionen->SetCell(0, r, RowName(r + 1));
    Funktionen->SetCell(1, r, QString());
    // Keys count from 0 and captions from 1: the row shown as f1 is stored under "f0". Renumbering
    // the keys would shift stored terms to other rows.
    const std::string key = "f" + std::to_string(r);
    BindKey(key, [this, r] { return Funktionen->Cell(1, r).toStdString(); },
            [this, r](const std::string& v) { Funktionen->SetCell(1, r, QString::fromStdString(v)); });
  }
  rbWinkel = new TRadioGroup(Eingabe());
  rbWinkel->setObjectName(QStringLiteral("rbWinkel"));
  rbWinkel->setItems({QStringLiteral("  DEG"), QStringLiteral("  RAD"), QStringLiteral("  GON")});
  rbWinkel->setItemIndex(1);
  for (int i = 0; i < 9; ++i) {
    Edit[i] = new QLineEdit(QStringLiteral(" f%1").arg(i + 1), Content(GraphPage));
    Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    Edit[i]->setReadOnly(true);
    Edit[i]->setFocusPolicy(Qt::NoFocus);
  }
  FinishCreate();
}

QWidget* TFFPlot1::FirstInput() const { return Funktionen; }

void TFFPlot1::LayoutForm() {
  TChartSheet::LayoutForm();
  constexpr int lw = TStringGrid::GridLineWidth;
  const int gridWidth = Eingabe()->width() - 2 * ColLeft[1];
  const int gridHeight = FPlot1Rows * RowHeight + (FPlot1Rows + 1) * lw;
  StyleGrid(Funktionen);
  Funktionen->setGeometry(ColLeft[1], RowTop[2] + HalfRow, gridWidth, gridHeight);
  Funktionen->SetDefaultRowHeight(RowHeight);
  Funktionen->SetFixedColWidth(static_cast<int>(RowHeight * 2.5));
  Funktionen->SetDefaultColWidth(gridWidth);
  ApplyFont(rbWinkel, OptionFont);
  rbWinkel->setTitle(T(4));
  rbWinkel->setGeometry(ColLeft[1], RowTop[3] + gridHeight, gridWidth / 2, 2 * RowHeight);
  rbWinkel->layoutItems(RowHeight - Zoomed(4), 3);

  // The chart leaves a column at its right for the keys, one below the other.
  const QRect area = Content(GraphPage)->contentsRect();
  const int chartWidth = area.width() - static_cast<int>(RowHeight * 1.5);
  RChart1->setGeometry(area.left(), area.top(), chartWidth, area.height());
  for (int i = 0; i < 9; ++i) {
    ApplyFont(Edit[i], CaptionFont);
    Edit[i]->setGeometry(area.left() + chartWidth + Zoomed(2), area.top() + RChart1->TRim + i * RowHeight,
                         RowHeight - 2, RowHeight - 2);
  }
  ShowKeys();
}

TFPlot1Terms TFFPlot1::Terms() const {
  TFPlot1Terms t;
  for (int r = 0; r < FPlot1Rows; ++r) t[r] = Trim(Funktionen->Cell(1, r).toStdString());
  return t;
}

void TFFPlot1::ShowKeys() {
  for (int i = 0; i < 9; ++i) {
    QPalette p = Edit[i]->palette();
    p.setColor(QPalette::Text, ReadableColor(ToQColor(GraphColors[i + 1]), p.color(QPalette::Base)));
    Edit[i]->setPalette(p);
    // Follows f_, the terms last read, so a cell edited on the input page changes its key only
    // after the next reading.
    Edit[i]->setVisible(!f_[i].empty());
  }
}

void TFFPlot1::ShowPage(int page) {
  if (page != GraphPage) return;
  f_ = Terms();
  // Rows that cannot be read are refused before anything is drawn (writing the rows out asks
  // the symbolic library, so it runs as long work; the drawing keeps what it wrote).
  const int angle = rbWinkel->itemIndex();
  if (!RunLongWork([&](const TPoll& poll) { KeptExpansion(curves_, f_, angle, poll); })) return;
  if (const int row = FirstUnreadableRow(curves_.expansion); row >= 0) {
    // The grid is on the input page, so that page has to come up before a cell can get the focus.
    SetPage(0);
    ShowCatalogueMessage(this, 22);
    FocusGridCell(Funktionen, 1, row);
    return;
  }
  // Only the first visit sets the chart up; later visits skip NewFPlot1Chart and just draw the new
  // terms into the chart as it stands.
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

void TFFPlot1::ResetChart() {
  // Reads the cells itself, so it does not depend on ShowPage having run just before.
  f_ = Terms();
  NewFPlot1Chart(*RChart1);
  neuzeichnen = false;
  RedrawChart();
}

void TFFPlot1::RedrawChart() {
  const int angle = rbWinkel->itemIndex();
  RunDrawing([&](const TPoll& poll) { DrawFPlot1(*RChart1, f_, angle, poll, &curves_); });
  RChart1->ShowGraf();
  ShowKeys();
}

// The range ends at the last filled row, and gaps before it count: terms in f1 and f4 alone give
// {1, 4}, an empty grid gives {1, 1}.
std::pair<int, int> TFFPlot1::ColorRange() const {
  int last = 1;
  for (int r = 0; r < FPlot1Rows; ++r)
    if (!Trim(Funktionen->Cell(1, r).toStdString()).empty()) last = r + 1;
  return {1, last};
}

void TFFPlot1::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  QStringList lines;
  for (int r = 0; r < FPlot1Rows; ++r)
    if (!Trim(Funktionen->Cell(1, r).toStdString()).empty())
      lines << Funktionen->Cell(0, r) + QLatin1Char(' ') + Funktionen->Cell(1, r);
  PrintLines(printer, x, y, lineHeight, lines);
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
  const int w = printer.fontMetrics().horizontalAdvance(QStringLiteral("f1 "));
  int left = x + 2 * w;
  for (int j = 0; j < 9; ++j) {
    // An empty term takes no space: with f1 and f3 filled, f1 stands at x + 2w and f3 right after
    // it at x + 3w.
    if (f_[j].empty()) continue;
    printer.setPen(ToQColor(GraphColors[j + 1]));
    PrintText(printer, left, y - lineHeight, QStringLiteral("f%1").arg(j + 1));
    left += w;
  }
  printer.setPen(Qt::black);
}

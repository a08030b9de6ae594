/*
 * Plots a function given piece by piece, with the terms and interval ends in one grid and the
 * brackets in a second one whose rows run parallel. On a visit of the chart page the member
 * ReadSections gathers both grids into sections_, and the chart is prepared and drawn from that.
 * ResetChart and RedrawChart use sections_ as it was last read and never return to the grids,
 * though RedrawChart takes the angle mode and the end marks from their controls each time. Row 0
 * is the header in both grids, so section r is stored at index r - 1.
 */
#include "Ufplot2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>

#include "core/calc/Uformat.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/URadioGroup.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MFplot2", "fplot2", [](QWidget* owner) { return new TFFPLot2(owner); }});

constexpr int GraphPage = 1;
constexpr int Rows = FPlot2Sections + 1;  // the header row and the sections

}  // namespace

TFFPLot2::TFFPLot2(QWidget* owner) : TChartSheet(owner, IFPLot2, "fplot2") {
  AddPage(IPage, 1);
  RChart1 = AddChartPage(IPage, 4);
  funktionen = new TStringGrid(Eingabe());
  funktionen->setObjectName(QStringLiteral("funktionen"));
  funktionen->SetColCount(4);
  funktionen->SetRowCount(Rows);
  intervalle = new TStringGrid(Eingabe());
  intervalle->setObjectName(QStringLiteral("intervalle"));
  intervalle->SetFixed(0, 1);
  intervalle->SetColCount(2);
  intervalle->SetRowCount(Rows);
  for (int r = 1; r < Rows; ++r) {
    funktionen->SetCell(0, r, QStringLiteral(" f%1 (x) =").arg(r));
    for (int c = 1; c < 4; ++c) funktionen->SetCell(c, r, QString());
    intervalle->SetCell(0, r, QStringLiteral(" ["));
    intervalle->SetCell(1, r, QStringLiteral(" ["));
  }
  // Leaves the double click out of the edit triggers: it must toggle the bracket through
  // intervalleClick and not open a cell editor. Typing or the edit key still opens one.
  intervalle->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  connect(intervalle, &QTableWidget::cellClicked, this, &TFFPLot2::intervalleClick);
  connect(intervalle, &QTableWidget::cellDoubleClicked, this, &TFFPLot2::intervalleClick);
  gbRandpunkt = new QGroupBox(Eingabe());
  cbRandpunkt = new QCheckBox(gbRandpunkt);
  cbRandpunkt->setObjectName(QStringLiteral("cbRandpunkt"));
  rbWinkel = new TRadioGroup(Eingabe());
  rbWinkel->setObjectName(QStringLiteral("rbWinkel"));
  rbWinkel->setItems({QStringLiteral("  DEG"), QStringLiteral("  RAD"), QStringLiteral("  GON")});
  rbWinkel->setItemIndex(1);

  // Rows 0 to 9 are saved, the header row included; the header row is never read back.
  const std::pair<const char*, int> cells[] = {{"", 1}, {"von", 2}, {"bis", 3}};
  for (int r = 0; r < Rows; ++r) {
    const std::string row = "f" + std::to_string(r);
    // Row 3, for example, uses the keys f3, f3von and f3bis for the term and its ends, and f3li
    // and f3re for the brackets. The capture col = col makes a plain copy, since a structured
    // binding could not be captured by name before C++20.
    for (const auto& [suffix, col] : cells)
      BindKey(row + suffix, [this, r, col = col] { return funktionen->Cell(col, r).toStdString(); },
              [this, r, col = col](const std::string& v) {
                // The headings are set by LayoutForm from T(4) and T(5), and a stored one must not
                // replace them.
                if (r > 0) funktionen->SetCell(col, r, QString::fromStdString(v));
              });
    for (int c = 0; c < 2; ++c)
      BindKey(row + (c == 0 ? "li" : "re"), [this, r, c] { return intervalle->Cell(c, r).toStdString(); },
              [this, r, c](const std::string& v) {
                if (r > 0) intervalle->SetCell(c, r, QString::fromStdString(v));
              });
  }
  FinishCreate();
}

QWidget* TFFPLot2::FirstInput() const { return funktionen; }

void TFFPLot2::intervalleClick() {
  const int c = intervalle->CurrentCol(), r = intervalle->CurrentRow();
  if (r < 1) return;
  // Only the exact text "[" turns into "]". A cell still holding the initial " [" with its blank
  // becomes "[" first and "]" at the next call.
  intervalle->SetCell(c, r, intervalle->Cell(c, r) == QStringLiteral("[") ? QStringLiteral("]") : QStringLiteral("["));
}

void TFFPLot2::LayoutForm() {
  TChartSheet::LayoutForm();
  constexpr int lw = TStringGrid::GridLineWidth;
  // The four row heights kept free at the right hold the gap of one row height and the bracket
  // grid, which is a little over two wide.
  const int gridWidth = Eingabe()->width() - 2 * ColLeft[1] - 4 * RowHeight;
  const int gridHeight = Rows * RowHeight + (Rows + 1) * lw;
  const int top = RowTop[2] + HalfRow;
  StyleGrid(funktionen);
  funktionen->setGeometry(ColLeft[1], top, gridWidth, gridHeight);
  funktionen->SetDefaultRowHeight(RowHeight);
  const int nameWidth = static_cast<int>(RowHeight * 2.5);
  funktionen->SetFixedColWidth(nameWidth);
  // setColumnWidth counts without the fixed name column: 0 is the term (cell column 1), 1 and 2
  // are the interval ends (cell columns 2 and 3). The term gets what the others leave, but at
  // least one row height.
  funktionen->setColumnWidth(0, std::max(RowHeight, gridWidth - nameWidth - EditWidth - 7 * lw));
  funktionen->setColumnWidth(1, EditWidth / 2);
  funktionen->setColumnWidth(2, EditWidth / 2);
  funktionen->SetCell(2, 0, QStringLiteral("  ") + T(4));
  funktionen->SetCell(3, 0, QStringLiteral("  ") + T(5));
  ApplyFont(intervalle, CaptionFont);
  intervalle->setShowGrid(true);
  intervalle->setTabKeyNavigation(true);
  intervalle->setSelectionMode(QAbstractItemView::SingleSelection);
  intervalle->setGeometry(funktionen->x() + gridWidth + RowHeight, top, 2 * RowHeight + 3 * lw + 2, gridHeight);
  intervalle->SetDefaultRowHeight(RowHeight);
  intervalle->SetDefaultColWidth(RowHeight);

  const int boxTop = top + gridHeight + RowTop[3] - RowTop[2];
  const int half = (funktionen->width() + intervalle->width() + RowHeight) / 2;
  gbRandpunkt->setGeometry(ColLeft[1], boxTop, half - RowHeight, 2 * RowHeight);
  ApplyFont(gbRandpunkt, OptionFont);
  ApplyFont(cbRandpunkt, OptionFont);
  cbRandpunkt->setText(T(6));
  cbRandpunkt->setGeometry(ColLeft[1], RowHeight * 3 / 4, gbRandpunkt->width() - 2 * ColLeft[1], RowHeight);
  ApplyFont(rbWinkel, OptionFont);
  rbWinkel->setTitle(T(7));
  rbWinkel->setGeometry(ColLeft[1] + half, boxTop, half - RowHeight, 2 * RowHeight);
  rbWinkel->layoutItems(RowHeight - Zoomed(4), 3);
}

bool TFFPLot2::ReadSections() {
  std::array<TFPlot2Row, FPlot2Sections> rows;
  for (int r = 1; r < Rows; ++r) {
    TFPlot2Row& row = rows[r - 1];
    row.term = funktionen->Cell(1, r).toStdString();
    row.left = funktionen->Cell(2, r).toStdString();
    row.right = funktionen->Cell(3, r).toStdString();
    row.leftBracket = intervalle->Cell(0, r).toStdString();
    row.rightBracket = intervalle->Cell(1, r).toStdString();
  }
  // The leading :: is needed because this method hides the free function of the same name. On
  // failure sections_ still carries badCol and badRow, which are used below as grid coordinates.
  if (::ReadSections(rows, DecimalSeparator, sections_)) return true;
  SetPage(0);
  ShowCatalogueMessage(this, 22);
  FocusGridCell(funktionen, sections_.badCol, sections_.badRow);
  return false;
}

void TFFPLot2::ShowPage(int page) {
  if (page != GraphPage || !ReadSections()) return;
  // Runs on each visit because the sections may have changed; the last argument is true only until
  // the chart has been set up once.
  NewFPlot2Chart(*RChart1, sections_, neuzeichnen);
  neuzeichnen = false;
  RedrawChart();
}

void TFFPLot2::ResetChart() {
  NewFPlot2Chart(*RChart1, sections_, true);
  neuzeichnen = false;
  RedrawChart();
}

void TFFPLot2::RedrawChart() {
  const int angle = rbWinkel->itemIndex();
  const bool ends = cbRandpunkt->isChecked();
  // Both options are read before the drawing starts, so one run works with the same angle mode and
  // end marks throughout.
  RunDrawing([&](const TPoll& poll) { DrawFPlot2(*RChart1, sections_, angle, ends, poll); });
  RChart1->ShowGraf();
}

void TFFPLot2::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  QStringList lines;
  for (int r = 1; r < Rows; ++r)
    if (!funktionen->Cell(1, r).trimmed().isEmpty())
      lines << funktionen->Cell(0, r) + QLatin1Char(' ') + funktionen->Cell(1, r);
  PrintLines(printer, x, y, lineHeight, lines);
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
}

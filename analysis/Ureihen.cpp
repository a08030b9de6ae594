/*
 * Reads a term f(x, k) with three rows of k bounds and shifts, and draws the series on the chart
 * page. ShowPage lets ReadInput fill givens_ and then calls ResetChart for a first drawing or
 * RedrawChart for a later one. Mouse actions on the chart also end in RedrawChart, which works
 * from givens_ and hands over summands_ for reuse, so a pan or zoom does not read the fields
 * again.
 */
#include "Ureihen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MReihen", "reihen", [](QWidget* owner) { return new TFReihen(owner); }});

constexpr int GraphPage = 1;

}  // namespace

TFReihen::TFReihen(QWidget* owner) : TChartSheet(owner, IReihen, "reihen") {
  AddPage(IPage, 1);
  RChart1 = AddChartPage(IPage, 4);
  Lbl1 = new QLabel(Eingabe());
  ed_fkt = new QLineEdit(Eingabe());
  ed_fkt->setObjectName(QStringLiteral("ed_fkt"));
  BindKey("fkt", ed_fkt);
  static const char* const columns[3] = {"von", "bis", "dy"};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      Lbl[r][c] = new QLabel(Eingabe());
      Edit[r][c] = new QLineEdit(Eingabe());
      Edit[r][c]->setObjectName(QStringLiteral("Edit%1%2").arg(r + 1).arg(c + 1));
      // Row and column make the names: r = 0 with c = 2 gives the key f1_dy and the object name
      // Edit13. A changed key would no longer match worksheets saved before.
      BindKey("f" + std::to_string(r + 1) + "_" + columns[c], Edit[r][c]);
    }
  }
  FinishCreate();
}

void TFReihen::LayoutForm() {
  TChartSheet::LayoutForm();
  SetLabelEdit2(Lbl1, ed_fkt, ColLeft[1], RowTop[4], 0, QStringLiteral("f(x,k) = "));
  ed_fkt->resize(std::max(EditWidth, Eingabe()->width() - ColLeft[1] - ed_fkt->x()), ed_fkt->height());
  const QString blanks = QStringLiteral("   ");
  for (int r = 0; r < 3; ++r) {
    const int top = RowTop[4] + (r + 1) * RowTop[2];
    // Each label keeps a blank before its field ("dy = " brings its own).
    const QString captions[3] = {QStringLiteral("f%1:  ").arg(r + 1) + T(11) + QStringLiteral(" "),
                                 blanks + T(12) + QStringLiteral(" "), blanks + T(13)};
    int left = ColLeft[1];
    // Each label starts where the field before it ended, so the columns shift with the width of
    // the captions.
    for (int c = 0; c < 3; ++c) {
      SetLabelEdit2(Lbl[r][c], Edit[r][c], left, top, 0, captions[c]);
      Edit[r][c]->resize(EditWidth / 2, Edit[r][c]->height());
      left = Edit[r][c]->x() + Edit[r][c]->width();
    }
  }
}

// The checks stop at the first refusal, which leaves the chart as it is because ShowPage then
// returns.
bool TFReihen::ReadInput() {
  givens_.fkt = ed_fkt->text().trimmed().toStdString();
  TReihenGivens& g = givens_;
  // A blank term draws nothing; one that cannot be read is refused.
  if (!g.fkt.empty() && !CheckTerm(g.fkt, ed_fkt)) return false;
  if (!CheckFields({{Edit[0][0], &g.rows[0].kmin, 'i'}, {Edit[0][1], &g.rows[0].kmax, 'i'},
                    {Edit[0][2], &g.rows[0].dy, 'f'}, {Edit[1][0], &g.rows[1].kmin, 'i'},
                    {Edit[1][1], &g.rows[1].kmax, 'i'}, {Edit[1][2], &g.rows[1].dy, 'f'},
                    {Edit[2][0], &g.rows[2].kmin, 'i'}, {Edit[2][1], &g.rows[2].kmax, 'i'},
                    {Edit[2][2], &g.rows[2].dy, 'f'}}))
    return false;
  // The row number counts from 1 and 0 means none, hence the row - 1. A result of 2 puts the error
  // on Edit[1][1], the upper bound of the second row.
  if (const int row = OverlongSeriesRow(g)) {
    ShowError(22, Edit[row - 1][1]);
    return false;
  }
  return true;
}

void TFReihen::ShowPage(int page) {
  if (page != GraphPage || !ReadInput()) return;
  emptyRowSaid_ = false;
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

// After a fault neuzeichnen stays true, so the next OK tries the set-up again.
void TFReihen::ResetChart() {
  if (!Trap([&] { ResetReihenChart(*RChart1); }, 22)) {
    ed_fkt->setFocus();
    return;
  }
  neuzeichnen = false;
  RedrawChart();
}

void TFReihen::RedrawChart() {
  TReihenDrawn drawn;
  // Stays false when the drawing is stopped or fails, so the message about an empty row comes only
  // after a complete drawing.
  bool done = false;
  if (!Trap([&] {
        done = RunDrawing([&](const TPoll& poll) { drawn = DrawReihenChart(*RChart1, givens_, poll, &summands_); });
      }, 22))
    ed_fkt->setFocus();
  RChart1->ShowGraf();
  // A row that was to draw but has no point that evaluates (a summand beyond the range
  // everywhere, as fak(k) beyond 1754): said on the chart page, once after OK (not again at
  // every pan or zoom).
  if (done && drawn.emptyRow && !emptyRowSaid_) {
    emptyRowSaid_ = true;
    ShowCatalogueMessage(this, 42);
  }
}

void TFReihen::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  y += 2 * lineHeight;
  PrintText(printer, x, y, Lbl1->text() + ed_fkt->text());
  y += lineHeight;
  for (int r = 0; r < 3; ++r) {
    QString line;
    for (int c = 0; c < 3; ++c) line += Lbl[r][c]->text() + Edit[r][c]->text();
    PrintText(printer, x, y, line);
    // The last row is followed by a blank line, which sets off what the base class prints next.
    y += r == 2 ? 2 * lineHeight : lineHeight;
  }
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
}

/*
 * Draws the curve given by x(k) and y(k) for k between two bounds. ShowPage copies the terms into
 * x_fkt and y_fkt, checks them, reads the bounds into kmin and kmax and then calls ResetChart,
 * which prepares the chart and draws. A later RedrawChart, such as the one after a mouse release,
 * works from these members and not from the edits. There is no flag for a first visit: each
 * successful one goes through ResetChart.
 */
#include "Ufplot3.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "analysis/calc/Ufplot3Calc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MFplot3", "fplot3", [](QWidget* owner) { return new TFFPLot3(owner); }});

constexpr int GraphPage = 1;

}  // namespace

TFFPLot3::TFFPLot3(QWidget* owner) : TChartSheet(owner, IFPLot3, "fplot3") {
  AddPage(IPage, 1);
  RChart1 = AddChartPage(IPage, 4);
  RChart1->SetRange(1, FPlot3XLo, FPlot3YLo, FPlot3XHi, FPlot3YHi);
  auto edit = [this](const char* name) { return NewEdit(Eingabe(), name); };
  edx_fktLbl = new QLabel(Eingabe());
  edx_fkt = edit("edx_fkt");
  edy_fktLbl = new QLabel(Eingabe());
  edy_fkt = edit("edy_fkt");
  edkminLbl = new QLabel(Eingabe());
  edkmin = edit("edkmin");
  edkmaxLbl = new QLabel(Eingabe());
  edkmax = edit("edkmax");
  // The bounds are kept as text so that they can name a constant; CheckFields turns them into
  // numbers when the chart page is shown.
  edkmin->setText(QStringLiteral("-pi"));
  edkmax->setText(QStringLiteral("pi"));
  BindKey("x_fkt", edx_fkt);
  BindKey("y_fkt", edy_fkt);
  BindKey("k_min", edkmin);
  BindKey("k_max", edkmax);
  FinishCreate();
}

QWidget* TFFPLot3::FirstInput() const { return edx_fkt; }

void TFFPLot3::LayoutForm() {
  TChartSheet::LayoutForm();
  const int right = Eingabe()->width() - ColLeft[1];
  SetLabelEdit2(edx_fktLbl, edx_fkt, ColLeft[1], RowTop[3], 0, QStringLiteral("x(k) = "));
  // The field reaches to the right margin, but on a narrow page it keeps at least EditWidth.
  edx_fkt->resize(std::max(EditWidth, right - edx_fkt->x()), edx_fkt->height());
  SetLabelEdit2(edy_fktLbl, edy_fkt, ColLeft[1], RowTop[5], 0, QStringLiteral("y(k) = "));
  edy_fkt->resize(std::max(EditWidth, right - edy_fkt->x()), edy_fkt->height());
  const int top = RowTop[5] + RowTop[2];
  SetLabelEdit2(edkminLbl, edkmin, ColLeft[1], top, 0, T(21));
  SetLabelEdit2(edkmaxLbl, edkmax, edkmin->x() + EditWidth, top, 0,
                QStringLiteral("  ") + T(22) + QStringLiteral("  "));
}

void TFFPLot3::ShowPage(int page) {
  if (page != GraphPage) return;
  x_fkt = edx_fkt->text().toStdString();
  y_fkt = edy_fkt->text().toStdString();
  // A blank term draws nothing; one that cannot be read is refused.
  for (QLineEdit* e : {edx_fkt, edy_fkt})
    if (!e->text().trimmed().isEmpty() && !CheckTerm(e->text().toStdString(), e)) return;
  // Comes after the terms, so a faulty term is reported before a faulty bound. Either way the
  // method ends before the chart is touched.
  if (!CheckFields({{edkmin, &kmin, 'f'}, {edkmax, &kmax, 'f'}})) return;
  ResetChart();
}

void TFFPLot3::ResetChart() {
  Trap([this] {
    NewFPlot3Chart(*RChart1);
    RedrawChart();
  }, 22);
}

void TFFPLot3::RedrawChart() {
  RunDrawing([&](const TPoll& poll) { DrawFPlot3(*RChart1, x_fkt, y_fkt, kmin, kmax, poll); });
  RChart1->ShowGraf();
}

void TFFPLot3::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  // The inputs fill three lines, with both bounds sharing the last, and an empty line before and
  // after sets them off from the rest.
  y += lineHeight;
  PrintLines(printer, x, y, lineHeight,
             {edx_fktLbl->text() + edx_fkt->text(), edy_fktLbl->text() + edy_fkt->text(),
              edkminLbl->text() + edkmin->text() + edkmaxLbl->text() + edkmax->text()});
  y += lineHeight;
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
}

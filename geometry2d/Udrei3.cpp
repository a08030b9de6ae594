/*
 * Computes a triangle from three vertices typed into a grid and shows the report and the chart.
 * ShowPage runs CheckPoints on each call, and only a valid triangle replaces result_ and the memo
 * text. The chart methods draw from result_, whose empty lines mean that nothing has been computed
 * yet.
 */
#include "Udrei3.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "core/calc/UCheck.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/Usetup.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MDrei3", "drei3", [](QWidget* owner) { return new TFDrei3(owner); }});

constexpr int ResultPage = 1, GrafikPage = 2;

}  // namespace

TFDrei3::TFDrei3(QWidget* owner) : TChartSheet(owner, IDrei3, "drei3") {
  SetSnapshotBlackWhite(true);  // plane charts always copy in black and white
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  Content(GrafikPage)->setObjectName(QStringLiteral("Grafik"));
  Parameter = new TStringGrid(Eingabe());
  Parameter->setObjectName(QStringLiteral("Parameter"));
  Parameter->SetColCount(3);
  Parameter->SetRowCount(4);
  const char* keys[6] = {"x1", "y1", "x2", "y2", "x3", "y3"};
  for (int i = 0; i < 6; ++i) {
    // Column 0 and row 0 hold no coordinates, so both indices start at 1: i = 3, the key y2, gives
    // column 2 and row 2. CheckPoints uses the same mapping.
    const int col = i % 2 + 1, row = i / 2 + 1;
    BindKey(keys[i], [this, col, row] { return Parameter->Cell(col, row).toStdString(); },
            [this, col, row](const std::string& v) { Parameter->SetCell(col, row, QString::fromStdString(v)); });
  }
  RChart1->MouseAction = maPan;
  SetPageOnActivate(true);
  FinishCreate();
}

QWidget* TFDrei3::FirstInput() const { return Parameter; }

void TFDrei3::LayoutForm() {
  TChartSheet::LayoutForm();
  SetPointGrid(Parameter, ColLeft[1], RowTop[4]);
  StyleGrid2(Parameter);
}

// Cells are checked row by row, x before y, and the first refused one ends the check. Any failure
// leaves result_ as it was.
bool TFDrei3::CheckPoints() {
  Extended v[6];
  for (int i = 0; i < 6; ++i) {
    const int col = i % 2 + 1, row = i / 2 + 1;
    int ok = 1;
    EvalCheck(Parameter->Cell(col, row).toStdString(), v[i], 'f', ok);
    if (!ok) {
      ShowError(22, Parameter);
      FocusGridCell(Parameter, col, row);
      return false;
    }
  }
  const TDrei3Result r = SolveDrei3({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
  if (r.message != 0) {
    SetPage(0);
    ShowCatalogueMessage(this, r.message);
    return false;
  }
  result_ = r;
  ShowLines(Memo, r.lines);
  return true;
}

void TFDrei3::ShowPage(int page) {
  if (!CheckPoints() || page != GrafikPage) return;
  // The flag stays true until ResetChart has run with a computed triangle; later visits redraw the
  // new triangle without setting the chart up again.
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

void TFDrei3::ResetChart() {
  if (result_.lines.empty()) return;
  ResetTriangleChart(*RChart1, result_.t, 1);
  neuzeichnen = false;
  RedrawChart();
}

void TFDrei3::RedrawChart() {
  if (result_.lines.empty()) return;
  DrawTriangleChart(*RChart1, result_.t);
  RChart1->ShowGraf();
}

/*
 * Reads polygon vertices from a grid, reports on them and draws their outline. ShowPage goes
 * through ReadPolygon whichever page is asked for, and polygon_ is replaced only once both the
 * reading and the report have succeeded. The flag neuzeichnen starts true and sends the first
 * successful chart visit through ResetChart; later visits only redraw.
 */
#include "Upoly2.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/Usetup.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MPoly2", "poly2", [](QWidget* owner) { return new TFPoly2(owner); }});

constexpr int ResultPage = 1, GrafikPage = 2;

}  // namespace

TVertexCells GridVertexCells(const TStringGrid* grid) {
  TVertexCells cells;
  // Row 0 and column 0 of the grid are skipped, so the cell in column 2, row 5 lands in
  // cells[4][1].
  for (int row = 1; row <= MaxVertices; ++row)
    for (int col = 1; col <= 2; ++col) cells[row - 1][col - 1] = grid->Cell(col, row).toStdString();
  return cells;
}

std::vector<TCellKey> VertexKeys(int rows, bool xFirst) {
  std::vector<TCellKey> keys;
  // With xFirst each pass takes one column, otherwise a single pass takes both. Two rows give x1,
  // x2, y1, y2 in the first case and x1, y1, x2, y2 in the second.
  for (int pass = 0; pass < (xFirst ? 2 : 1); ++pass)
    for (int row = 1; row <= rows; ++row)
      for (int col = 1; col <= 2; ++col)
        if (!xFirst || col == pass + 1) keys.push_back({(col == 1 ? "x" : "y") + std::to_string(row), col, row});
  return keys;
}

TFPoly2::TFPoly2(QWidget* owner) : TChartSheet(owner, IPoly2, "poly2") {
  SetSnapshotBlackWhite(true);  // plane charts always copy in black and white
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  Parameter = new TStringGrid(Eingabe());
  Parameter->setObjectName(QStringLiteral("Parameter"));
  Parameter->SetColCount(3);
  Parameter->SetRowCount(21);
  // The lambdas capture k by value because they run after the loop variable is gone. Grid rows
  // beyond MaxVertices get no key.
  for (const TCellKey& k : VertexKeys(MaxVertices, false))
    BindKey(k.key, [this, k] { return Parameter->Cell(k.col, k.row).toStdString(); },
            [this, k](const std::string& v) { Parameter->SetCell(k.col, k.row, QString::fromStdString(v)); });
  SetEraseSectionOnSave(true);
  SetSaveFilledKeysOnly(true);
  SetPageOnActivate(true);
  FinishCreate();
}

QWidget* TFPoly2::FirstInput() const { return Parameter; }

void TFPoly2::LayoutForm() {
  TChartSheet::LayoutForm();
  const int top = RowTop[2] + HalfRow;
  SetXYGrid2(Parameter, ColLeft[1], top, std::max(Eingabe()->height() - RowTop[2] - RowHeight, 2 * RowHeight - 1));
  StyleGrid2(Parameter);
}

bool TFPoly2::ReadPolygon() {
  const TPolygonInput in = ReadVertexCells(GridVertexCells(Parameter));
  if (in.message != 0) {
    ShowError(in.message, Parameter);
    FocusGridCell(Parameter, in.badCol, in.badRow);
    return false;
  }
  const TPoly2Result r = ReportPolygon(in.p, in.anz);
  if (r.message != 0) {
    ShowError(r.message, Parameter);
    FocusGridCell(Parameter, 1, 1);
    return false;
  }
  polygon_ = in;
  ShowLines(Memo, r.lines);
  return true;
}

void TFPoly2::ShowPage(int page) {
  if (!ReadPolygon() || page != GrafikPage) return;
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

void TFPoly2::ResetChart() {
  ResetPoly2Chart(*RChart1, polygon_.p, polygon_.anz);
  // Cleared here and not in ShowPage, so a reset started from elsewhere also counts as the first
  // set-up.
  neuzeichnen = false;
  RedrawChart();
}

void TFPoly2::RedrawChart() {
  DrawPoly2Chart(*RChart1, polygon_.p, polygon_.anz);
  RChart1->ShowGraf();
}

#include "Uxkreis.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/ui/SheetRegistry.h"
#include "core/ui/ULayout.h"
#include "core/ui/Usetup.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MXKK2d", "xkreis", [](QWidget* owner) { return new TFXKreis(owner); }});

constexpr int ResultPage = 1, GrafikPage = 2;

}  // namespace

TFXKreis::TFXKreis(QWidget* owner) : TChartSheet(owner, IXKreis, "xkreis") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  QLineEdit** edits[6] = {&Edit11, &Edit12, &Edit13, &Edit21, &Edit22, &Edit23};
  const char* names[6] = {"Edit11", "Edit12", "Edit13", "Edit21", "Edit22", "Edit23"};
  const char* keys[6] = {"x1", "y1", "r1", "x2", "y2", "r2"};
  for (int i = 0; i < 6; ++i) {
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QLatin1String(names[i]));
    BindKey(keys[i], *edits[i]);
  }
  for (QLabel*& l : RowLbl) l = new QLabel(Eingabe());
  FinishCreate();
}

void TFXKreis::LayoutForm() {
  TChartSheet::LayoutForm();
  SetCircleRow(RowLbl[0], RowLbl[1], Edit11, Edit12, Edit13, QStringLiteral("k1"), ColLeft[1], RowTop[4]);
  SetCircleRow(RowLbl[2], RowLbl[3], Edit21, Edit22, Edit23, QStringLiteral("k2"), ColLeft[1], RowTop[4] + RowTop[2]);
  SetScrollRanges(Edit23, Edit23);
}

void TFXKreis::ReadInput() {
  TXKreisGivens g;
  if (!CheckFields({{Edit11, &g.m1.x, 'f'}, {Edit12, &g.m1.y, 'f'}, {Edit13, &g.r1, 'p'},
                    {Edit21, &g.m2.x, 'f'}, {Edit22, &g.m2.y, 'f'}, {Edit23, &g.r2, 'p'}}))
    return;
  const TXKreisResult r = SolveXKreis(g);
  if (r.message != 0) {
    ShowError(r.message, Edit11);
    return;
  }
  givens_ = g;
  ShowLines(Memo, r.lines);
}

void TFXKreis::ShowPage(int page) {
  ReadInput();
  if (page != GrafikPage) return;
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

void TFXKreis::ResetChart() {
  ResetXKreisChart(*RChart1, givens_);
  neuzeichnen = false;
  RedrawChart();
}

void TFXKreis::RedrawChart() {
  DrawXKreisChart(*RChart1, givens_);
  RChart1->ShowGraf();
}

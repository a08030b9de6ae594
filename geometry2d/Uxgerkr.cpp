#include "Uxgerkr.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/settings/Uinit.h"
#include "core/ui/SheetRegistry.h"
#include "core/ui/ULayout.h"
#include "core/ui/Usetup.h"
#include "geometry2d/Ugetab2d.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MXGK2d", "xgerkr", [](QWidget* owner) { return new TFXGerKr(owner); }});

constexpr int ResultPage = 1, GrafikPage = 2;

}  // namespace

TFXGerKr::TFXGerKr(QWidget* owner) : TChartSheet(owner, IXGerKr, "xgerkr") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  QLineEdit** edits[6] = {&Edit11, &Edit12, &Edit13, &Edit21, &Edit22, &Edit23};
  const char* names[6] = {"Edit11", "Edit12", "Edit13", "Edit21", "Edit22", "Edit23"};
  const char* keys[6] = {"a", "b", "c", "x", "y", "r"};
  for (int i = 0; i < 6; ++i) {
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QLatin1String(names[i]));
    BindKey(keys[i], *edits[i]);
  }
  for (QLabel*& l : RowLbl) l = new QLabel(Eingabe());
  Btn1 = new QPushButton(Eingabe());
  Btn1->setObjectName(QStringLiteral("Btn1"));
  connect(Btn1, &QPushButton::clicked, this, &TFXGerKr::Btn1Click);
  FinishCreate();
}

void TFXGerKr::LayoutForm() {
  TChartSheet::LayoutForm();
  SetLineRow(RowLbl[0], RowLbl[1], RowLbl[2], Edit11, Edit12, Edit13, QStringLiteral("g : "), ColLeft[1], RowTop[4]);
  SetCircleRow(RowLbl[3], RowLbl[4], Edit21, Edit22, Edit23, QStringLiteral("k"), ColLeft[1], RowTop[4] + RowTop[2]);
  const int width = Edit11->geometry().right() + 1 - RowLbl[0]->x();
  SetButton(Btn1, RowLbl[1]->x() - width, RowTop[4] + 2 * RowTop[2], width, Zoom * 28 / 100, T(2), CaptionFont);
  SetScrollRanges(Edit23, Btn1);
}

void TFXGerKr::Btn1Click() { AskLineThroughPoints(this, Edit11, Edit12, Edit13, 10, Edit11); }

void TFXGerKr::ReadInput() {
  TXGerKrGivens g;
  if (!CheckFields({{Edit11, &g.a, 'f'}, {Edit12, &g.b, 'f'}, {Edit13, &g.c, 'f'},
                    {Edit21, &g.m.x, 'f'}, {Edit22, &g.m.y, 'f'}, {Edit23, &g.r, 'p'}}))
    return;
  const TXGerKrResult r = SolveXGerKr(g);
  if (r.message != 0) {
    ShowError(r.message, Edit11);
    return;
  }
  givens_ = g;
  ShowLines(Memo, r.lines);
}

void TFXGerKr::ShowPage(int page) {
  ReadInput();
  if (page != GrafikPage) return;
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

void TFXGerKr::ResetChart() {
  ResetXGerKrChart(*RChart1, givens_);
  neuzeichnen = false;
  RedrawChart();
}

void TFXGerKr::RedrawChart() {
  DrawXGerKrChart(*RChart1, givens_);
  RChart1->ShowGraf();
}

#include "Uxger2d.h"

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

const bool registered = RegisterSheet({"MXGG2d", "xger2d", [](QWidget* owner) { return new TFXGer2d(owner); }});

constexpr int ResultPage = 1, GrafikPage = 2;

}  // namespace

TFXGer2d::TFXGer2d(QWidget* owner) : TChartSheet(owner, IXGer2d, "xger2d") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  QLineEdit** edits[6] = {&Edit11, &Edit12, &Edit13, &Edit21, &Edit22, &Edit23};
  const char* names[6] = {"Edit11", "Edit12", "Edit13", "Edit21", "Edit22", "Edit23"};
  const char* keys[6] = {"a1", "b1", "c1", "a2", "b2", "c2"};
  for (int i = 0; i < 6; ++i) {
    RowLbl[i] = new QLabel(Eingabe());
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QLatin1String(names[i]));
    BindKey(keys[i], *edits[i]);
  }
  Btn1 = new QPushButton(Eingabe());
  Btn1->setObjectName(QStringLiteral("Btn1"));
  Btn2 = new QPushButton(Eingabe());
  Btn2->setObjectName(QStringLiteral("Btn2"));
  connect(Btn1, &QPushButton::clicked, this, &TFXGer2d::Btn1Click);
  connect(Btn2, &QPushButton::clicked, this, &TFXGer2d::Btn2Click);
  FinishCreate();
}

void TFXGer2d::LayoutForm() {
  TChartSheet::LayoutForm();
  SetLineRow2(RowLbl[0], RowLbl[1], RowLbl[2], Edit11, Edit12, Edit13, QStringLiteral("g : "), ColLeft[1], RowTop[4]);
  SetLineRow2(RowLbl[3], RowLbl[4], RowLbl[5], Edit21, Edit22, Edit23, QStringLiteral("h : "), ColLeft[1],
              RowTop[4] + RowTop[2]);
  const int top = RowTop[4] + 2 * RowTop[2];
  const int width = Edit11->geometry().right() + 1 - RowLbl[0]->x();
  const int height = Zoom * 28 / 100;
  SetButton2(Btn1, RowLbl[4]->x() - width, top, width, height, T(5), CaptionFont);
  SetButton2(Btn2, RowLbl[5]->x() - width, top, width, height, T(6), CaptionFont);
  SetScrollRanges(Edit23, Btn1);
}

void TFXGer2d::Btn1Click() { AskLineThroughPoints(this, Edit11, Edit12, Edit13, 10, Edit11); }
void TFXGer2d::Btn2Click() { AskLineThroughPoints(this, Edit21, Edit22, Edit23, 11, Edit21); }

void TFXGer2d::ReadInput() {
  TXGer2dGivens g;
  if (!CheckFields({{Edit11, &g.a1, 'f'}, {Edit12, &g.b1, 'f'}, {Edit13, &g.c1, 'f'},
                    {Edit21, &g.a2, 'f'}, {Edit22, &g.b2, 'f'}, {Edit23, &g.c2, 'f'}}))
    return;
  const TXGer2dResult r = SolveXGer2d(g);
  if (r.message != 0) {
    ShowError(r.message, Edit11);
    return;
  }
  givens_ = g;
  s_ = r.s;
  ShowLines(Memo, r.lines);
}

void TFXGer2d::ShowPage(int page) {
  ReadInput();
  if (page == GrafikPage) ResetChart();
}

void TFXGer2d::ResetChart() {
  ResetXGer2dChart(*RChart1, s_);
  RedrawChart();
}

void TFXGer2d::RedrawChart() {
  DrawXGer2dChart(*RChart1, givens_);
  RChart1->ShowGraf();
}

/*
 * Lets the user enter two lines by their coefficients or through two points each, solves for their
 * intersection and draws both. A successful Compute leaves the givens and the point s_ behind for
 * the chart: ResetFigures works from s_ alone, DrawFigures from the givens alone.
 */
#include "Uxger2d.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry2d/Ugetab2d.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MXGG2d", "xger2d", [](QWidget* owner) { return new TFXGer2d(owner); }});

}  // namespace

TFXGer2d::TFXGer2d(QWidget* owner)
    : TPlaneCutSheet(owner, IXGer2d, "xger2d", {"a1", "b1", "c1", "a2", "b2", "c2"}, "ffffff", true) {
  for (QLabel*& l : RowLbl) l = new QLabel(Eingabe());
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
  // QRect::right() is the last column inside the rectangle, hence the + 1 for the full width from
  // the first label to the end of the third edit.
  const int width = Edit11->geometry().right() + 1 - RowLbl[0]->x();
  const int height = Zoom * 28 / 100;
  // Subtracting the width makes the button end where the row's second label begins; the rows must
  // already be laid out for that.
  SetButton2(Btn1, RowLbl[4]->x() - width, top, width, height, T(5), CaptionFont);
  SetButton2(Btn2, RowLbl[5]->x() - width, top, width, height, T(6), CaptionFont);
}

void TFXGer2d::Btn1Click() { AskLineThroughPoints(this, Edit11, Edit12, Edit13, 10, Edit11); }
void TFXGer2d::Btn2Click() { AskLineThroughPoints(this, Edit21, Edit22, Edit23, 11, Edit21); }

int TFXGer2d::Compute(const std::array<TTypedValue, 6>& g, std::vector<std::string>& lines) {
  TXGer2dResult r = SolveXGer2d(g);
  // A message leaves lines, givens_ and s_ untouched, so the chart data stay those of the last
  // success and always belong together.
  if (r.message == 0) {
    givens_ = r.givens;
    s_ = r.s;
    lines = std::move(r.lines);
  }
  return r.message;
}

void TFXGer2d::ResetFigures() { ResetXGer2dChart(*RChart1, s_); }
void TFXGer2d::DrawFigures() { DrawXGer2dChart(*RChart1, givens_); }

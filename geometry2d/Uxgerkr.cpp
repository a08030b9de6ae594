/*
 * Sets up the input rows for a line and a circle, solves for their common points and draws both.
 * Compute stores the givens only when the solver reports no message, and both chart methods draw
 * from that stored copy.
 */
#include "Uxgerkr.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry2d/Ugetab2d.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MXGK2d", "xgerkr", [](QWidget* owner) { return new TFXGerKr(owner); }});

}  // namespace

TFXGerKr::TFXGerKr(QWidget* owner)
    : TPlaneCutSheet(owner, IXGerKr, "xgerkr", {"a", "b", "c", "x", "y", "r"}, "fffffp", false) {
  for (QLabel*& l : RowLbl) l = new QLabel(Eingabe());
  Btn1 = new QPushButton(Eingabe());
  Btn1->setObjectName(QStringLiteral("Btn1"));
  connect(Btn1, &QPushButton::clicked, this, &TFXGerKr::Btn1Click);
  FinishCreate();
}

void TFXGerKr::LayoutForm() {
  TChartSheet::LayoutForm();
  // The line row takes three labels and the circle row two, which accounts for the five in RowLbl.
  SetLineRow(RowLbl[0], RowLbl[1], RowLbl[2], Edit11, Edit12, Edit13, QStringLiteral("g : "), ColLeft[1], RowTop[4]);
  SetCircleRow(RowLbl[3], RowLbl[4], Edit21, Edit22, Edit23, QStringLiteral("k"), ColLeft[1], RowTop[4] + RowTop[2]);
  const int width = Edit11->geometry().right() + 1 - RowLbl[0]->x();
  // Placed from the finished first row: the button is as wide as that row and ends where its
  // second label begins.
  SetButton(Btn1, RowLbl[1]->x() - width, RowTop[4] + 2 * RowTop[2], width, Zoom * 28 / 100, T(2), CaptionFont);
}

void TFXGerKr::Btn1Click() { AskLineThroughPoints(this, Edit11, Edit12, Edit13, 10, Edit11); }

int TFXGerKr::Compute(const std::array<TTypedValue, 6>& g, std::vector<std::string>& lines) {
  TXGerKrResult r = SolveXGerKr(g);
  if (r.message == 0) {
    givens_ = r.givens;
    // The lines are moved out of the local result, which is afterwards read only for its message.
    lines = std::move(r.lines);
  }
  return r.message;
}

void TFXGerKr::ResetFigures() { ResetXGerKrChart(*RChart1, givens_); }
void TFXGerKr::DrawFigures() { DrawXGerKrChart(*RChart1, givens_); }

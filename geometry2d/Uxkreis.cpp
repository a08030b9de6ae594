/*
 * Sets up two rows of centre and radius, solves for the common points of the circles and draws
 * them. Compute keeps the givens of the last success for both chart methods.
 */
#include "Uxkreis.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MXKK2d", "xkreis", [](QWidget* owner) { return new TFXKreis(owner); }});

}  // namespace

TFXKreis::TFXKreis(QWidget* owner)
    : TPlaneCutSheet(owner, IXKreis, "xkreis", {"x1", "y1", "r1", "x2", "y2", "r2"}, "ffpffp", false) {
  for (QLabel*& l : RowLbl) l = new QLabel(Eingabe());
  FinishCreate();
}

void TFXKreis::LayoutForm() {
  TChartSheet::LayoutForm();
  // Each circle row uses two labels and three edits, so the second row starts at RowLbl[2].
  SetCircleRow(RowLbl[0], RowLbl[1], Edit11, Edit12, Edit13, QStringLiteral("k1"), ColLeft[1], RowTop[4]);
  SetCircleRow(RowLbl[2], RowLbl[3], Edit21, Edit22, Edit23, QStringLiteral("k2"), ColLeft[1], RowTop[4] + RowTop[2]);
}

int TFXKreis::Compute(const std::array<TTypedValue, 6>& g, std::vector<std::string>& lines) {
  TXKreisResult r = SolveXKreis(g);
  // On a message the caller gets the number back with lines unchanged.
  if (r.message == 0) {
    givens_ = r.givens;
    lines = std::move(r.lines);
  }
  return r.message;
}

void TFXKreis::ResetFigures() { ResetXKreisChart(*RChart1, givens_); }
void TFXKreis::DrawFigures() { DrawXKreisChart(*RChart1, givens_); }

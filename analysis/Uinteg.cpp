/*
 * Integrates over an interval with two terms and shows the results as text on one page and as a
 * chart on another. ShowPage starts with ReadInput, which checks the terms and fills a and b; a
 * failure there ends the visit. Givens then bundles the texts of the edits with these two numbers
 * for both the result lines and the chart, so ReadInput has to come first.
 */
#include "Uinteg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "analysis/calc/UintegCalc.h"
#include "core/calc/UCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MInteg", "integ", [](QWidget* owner) { return new TFInteg(owner); }});

// These numbers follow the order in which the constructor adds the pages, with the input page as
// 0; a page inserted there shifts them.
constexpr int ResultPage = 1, GraphPage = 2;

TIntegGivens Givens(const TFInteg& s, Extended a, Extended b) {
  return {s.Editf1->text().toStdString(), s.Editf2->text().toStdString(), s.Edita->text().toStdString(),
          s.Editb->text().toStdString(), a, b};
}

}  // namespace

TFInteg::TFInteg(QWidget* owner) : TChartSheet(owner, IInteg, "integ") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  Memo->setObjectName(QStringLiteral("Memo"));
  RChart1 = AddChartPage(IPage, 4);
  auto edit = [this](const char* name) { return NewEdit(Eingabe(), name); };
  Lblf1 = new QLabel(Eingabe());
  Editf1 = edit("Editf1");
  Lblf2 = new QLabel(Eingabe());
  Editf2 = edit("Editf2");
  Lbla = new QLabel(Eingabe());
  Edita = edit("Edita");
  Lblb = new QLabel(Eingabe());
  Editb = edit("Editb");
  BindKey("f1", Editf1);
  BindKey("f2", Editf2);
  BindKey("a", Edita);
  BindKey("b", Editb);
  FinishCreate();
  AngleMode = 1;  // the terms are integrated in radians
}

void TFInteg::LayoutForm() {
  TChartSheet::LayoutForm();
  const int right = Eingabe()->width() - ColLeft[1];
  SetLabelEdit2(Lblf1, Editf1, ColLeft[1], RowTop[3], 0, QStringLiteral("f1(x) = "));
  Editf1->resize(std::max(EditWidth, right - Editf1->x()), Editf1->height());
  SetLabelEdit2(Lblf2, Editf2, ColLeft[1], RowTop[4], 0, QStringLiteral("f2(x) = "));
  Editf2->resize(std::max(EditWidth, right - Editf2->x()), Editf2->height());
  SetLabelEdit2(Lbla, Edita, ColLeft[1], RowTop[6], 0, T(2) + QStringLiteral("  "));
  Edita->resize(EditWidth / 2, Edita->height());
  SetLabelEdit2(Lblb, Editb, Edita->x() + Edita->width(), RowTop[6], 0,
                QStringLiteral("  ") + T(3) + QStringLiteral("  "));
  Editb->resize(EditWidth / 2, Editb->height());
}

bool TFInteg::ReadInput() {
  // The checks stop at the first failure, so one fault is reported at a time and a and b are read
  // only when both terms have passed.
  return CheckTerm(IntegTerm(Editf1->text().toStdString()), Editf1) &&
         CheckTerm(IntegTerm(Editf2->text().toStdString()), Editf2) &&
         CheckFields({{Edita, &a, 'e'}, {Editb, &b, 'e'}});
}

void TFInteg::ShowPage(int page) {
  if (!ReadInput()) return;
  if (page == ResultPage) {
    // When the computation fails the memo is emptied, so that results of earlier inputs do not
    // stand beside the new ones.
    if (!Trap([&] { ShowLines(Memo, IntegLines(Givens(*this, a, b))); }, 22)) Memo->clear();
  } else if (page == GraphPage) {
    if (neuzeichnen)
      ResetChart();
    else
      RedrawChart();
  }
}

void TFInteg::ResetChart() {
  ResetIntegChart(*RChart1);
  neuzeichnen = false;
  RedrawChart();
}

void TFInteg::RedrawChart() {
  // The texts come from the edits at this moment, a and b from the last ReadInput. ShowGraf
  // follows outside the Trap and so runs even when the drawing fails.
  Trap([&] { DrawIntegChart(*RChart1, Givens(*this, a, b)); }, 22);
  RChart1->ShowGraf();
}

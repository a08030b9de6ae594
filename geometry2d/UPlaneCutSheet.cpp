/*
 * Runs the common flow of a sheet with two plane figures: ShowPage reads and checks the six
 * fields, hands them to the derived Compute and shows its lines or a message. The chart page then
 * draws what the derived class kept, either afresh through ResetFigures or straight through
 * DrawFigures. ResetChart leads on to RedrawChart, so a reset ends with a drawn chart too.
 */
#include "UPlaneCutSheet.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "core/calc/MathFault.h"
#include "platform/RChart.h"

namespace {

constexpr int ResultPage = 1, GrafikPage = 2;

}  // namespace

TPlaneCutSheet::TPlaneCutSheet(QWidget* owner, TTextIndex topic, std::string section,
                               const std::array<const char*, 6>& keys, const char* classes, bool resetOnEveryVisit)
    : TChartSheet(owner, topic, std::move(section)), classes_(classes), resetOnEveryVisit_(resetOnEveryVisit) {
  SetSnapshotBlackWhite(true);  // plane charts always copy in black and white
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  QLineEdit** edits[6] = {&Edit11, &Edit12, &Edit13, &Edit21, &Edit22, &Edit23};
  // Index 4 gives the name Edit22, since 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2; keys and classes follow
  // the same order.
  for (int i = 0; i < 6; ++i) {
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QStringLiteral("Edit%1%2").arg(i / 3 + 1).arg(i % 3 + 1));
    BindKey(keys[i], *edits[i]);
  }
}

void TPlaneCutSheet::ReadInput() {
  std::array<Extended, 6> v{};
  if (!CheckFields({{Edit11, &v[0], classes_[0]}, {Edit12, &v[1], classes_[1]}, {Edit13, &v[2], classes_[2]},
                    {Edit21, &v[3], classes_[3]}, {Edit22, &v[4], classes_[4]}, {Edit23, &v[5], classes_[5]}}))
    return;
  // The givens as typed (the fields have passed their check).
  std::array<TTypedValue, 6> typed;
  int message = 0;
  std::vector<std::string> lines;
  try {
    QLineEdit* const edits[6] = {Edit11, Edit12, Edit13, Edit21, Edit22, Edit23};
    for (int k = 0; k < 6; ++k) typed[k] = TypedField(edits[k]->text().toStdString());
    message = Compute(typed, lines);
  } catch (const MathFault&) {
    // A calculation that breaks off is reported like a refused input, and the memo keeps its
    // former lines.
    message = 22;
  }
  if (message != 0) {
    ShowError(message, Edit11);
    return;
  }
  ShowLines(Memo, lines);
}

void TPlaneCutSheet::ShowPage(int page) {
  ReadInput();
  if (page != GrafikPage) return;
  if (neuzeichnen || resetOnEveryVisit_)
    ResetChart();
  else
    RedrawChart();
}

void TPlaneCutSheet::ResetChart() {
  ResetFigures();
  neuzeichnen = false;
  RedrawChart();
}

void TPlaneCutSheet::RedrawChart() {
  DrawFigures();
  RChart1->ShowGraf();
}

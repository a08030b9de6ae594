/*
 * Shows a distribution as a table or as bars. Each page change reads the input first and stops if
 * that fails; the chart page then resets the view, sets the axis ranges and draws.
 */
#include "core/frame/ULayout.h"
#include "UDistSheet.h"

#include <QGroupBox>
#include <QGroupBox>
#include <QScrollBar>

#include "platform/RChart.h"

TDistSheet::TDistSheet(QWidget* owner, TTextIndex topic, std::string section, int barWidthNum,
                       int barWidthDen)
    : TBarSheet(owner, topic, std::move(section), barWidthNum, barWidthDen) {
  SBarDepth->setMaximum(50);
}

QLineEdit* TDistSheet::NewEdit(const char* name) { return ::NewEdit(Eingabe(), name); }

void TDistSheet::ShowPage(int page) {
  if (!ReadInput()) return;
  if (page == 1) {
    ShowLines(Memo, TableLines());
    return;
  }
  {
    // Blocked signals keep setValue from calling DrawChart through the scroll bars before the new
    // ranges are set; the single draw follows below.
    const QSignalBlocker depth(SBarDepth), angle(SBarAngle);
    SBarDepth->setValue(10);
    SBarAngle->setValue(30);
  }
  TRange x, y;
  DistRanges(probs_, n_, kmin_, kmax_, x, y);
  RChart1->SetRange(1, x.lo, y.lo, x.hi, y.hi);
  RChart1->Scale1Y().DecPlaces = 2;
  DrawChart();
}

void TDistSheet::DrawChart() {
  RChart1->ClearGraf();
  DrawBars(*RChart1, DistBars(probs_, n_, kmin_, kmax_, SBarAngle->value()), SBarDepth->value(),
           SBarAngle->value());
  RChart1->ShowGraf();
}

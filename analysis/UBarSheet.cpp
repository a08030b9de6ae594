/*
 * Builds the memo and chart pages and keeps two scroll bars beside the chart. Moving either bar
 * calls DrawChart, which the derived class supplies.
 */
#include "UBarSheet.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "core/frame/Usetup.h"
#include "platform/RChart.h"

TBarSheet::TBarSheet(QWidget* owner, TTextIndex topic, std::string section, int barWidthNum,
                     int barWidthDen)
    : TChartSheet(owner, topic, std::move(section)), barWidthNum_(barWidthNum), barWidthDen_(barWidthDen) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Memo->setObjectName(QStringLiteral("Memo"));
  RChart1 = AddChartPage(IPage, 4, false);
  auto bar = [this](const char* name, int max, int position) {
    auto* b = new QScrollBar(Qt::Vertical, Content(2));
    b->setObjectName(QString::fromLatin1(name));
    b->setRange(0, max);
    // The start value is set before the connection: DrawChart is pure virtual and must not be
    // called while this constructor runs.
    b->setValue(position);
    connect(b, &QScrollBar::valueChanged, this, [this] { DrawChart(); });
    return b;
  };
  SBarDepth = bar("SBarDepth", 100, 10);
  SBarAngle = bar("SBarAngle", 180, 30);
}

void TBarSheet::LayoutForm() {
  TChartSheet::LayoutForm();
  const QRect area = Content(2)->contentsRect();
  // Multiplying first keeps the fraction in integer arithmetic: a row height of 20 with 3/4 gives
  // 15, while 3/4 alone would be 0.
  const int w = RowHeight * barWidthNum_ / barWidthDen_;
  const int top = area.top() + RChart1->TRim, height = area.height() - RChart1->TRim - RChart1->BRim;
  const int angleLeft = area.right() + 1 - w - RChart1->RRim;
  SBarAngle->setGeometry(angleLeft, top, w, height);
  SBarDepth->setGeometry(angleLeft - w - 4, top, w, height);
  RChart1->setGeometry(area.left(), area.top(), SBarDepth->x() - 1 - area.left(), area.height());
}

// A fault of a chart's drawing, wherever the frame starts the drawing (the chart page shown,
// "1 : 1", a mouse release over the chart), shows the input page with the fault's message and
// leaves the program running, as a fault of the results does.
#include <QTabWidget>
#include <QtTest>

#include "core/calc/MathFault.h"
#include "core/frame/UChartSheet.h"
#include "core/frame/UMessage.h"
#include "core/text/UText.h"
#include "platform/RChart.h"

namespace {

class TFaultySheet : public TChartSheet {
 public:
  TFaultySheet() : TChartSheet(nullptr, IFPlot1, "") {
    AddPage(IPage, 1);
    chart = AddChartPage(IPage, 4);
    FinishCreate();
  }
  RChart* chart;
  int drawings = 0;
  using TChartSheet::Tabulator;

 protected:
  void ShowPage(int) override { RedrawChart(); }
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  void RedrawChart() override {
    ++drawings;
    throw MathFault(39, "drawing fails");
  }
};

}  // namespace

class ChartTrapTest : public QObject {
  Q_OBJECT

 private slots:
  void drawingFaultsShowTheirMessage() {
    QStringList shown;
    const MessageInterceptor before = SetMessageInterceptor(
        [&shown](const QString&, const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
          shown << text;
          return int(QMessageBox::Ok);
        });
    TFaultySheet sheet;
    sheet.show();
    const QString message = QString::fromStdString(MessageText(39));
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(shown, QStringList{message});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    sheet.miAspectRatioClick();
    emit sheet.chart->mouseReleased(Qt::LeftButton, QPoint(10, 10));
    QCOMPARE(shown, QStringList({message, message, message}));
    QCOMPARE(sheet.drawings, 3);
    SetMessageInterceptor(before);
  }
};

QTEST_MAIN(ChartTrapTest)
#include "ChartTrapTest.moc"

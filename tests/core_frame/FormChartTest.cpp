// The chart settings dialog: filled from a chart and the shared settings, checked as a whole
// before anything is applied, and applied on OK only (the resolution, colour printing and print
// factor act at once).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "tests/ChartSettingsGuard.h"
#include "core/calc/UCalc.h"
#include "core/settings/Uinit.h"
#include "core/frame/UMessage.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/Usetup.h"
#include "core/frame/uFormChart.h"

namespace {

// The chart settings kept and given back; message boxes answered and their numbers recorded.
class SharedGuard : public ChartSettingsGuard {
 public:
  SharedGuard() {
    previous_ = SetMessageInterceptor([this](const QString&, const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
      messages.push_back(LastCatalogueMessage());
      return static_cast<int>(QMessageBox::Ok);
    });
  }
  ~SharedGuard() { SetMessageInterceptor(previous_); }
  std::vector<int> messages;

 private:
  MessageInterceptor previous_;
};

RChartModel Chart() {
  RChartModel c;
  c.SetSize(470, 380);
  c.SetRange(1, -10, -8, 10, 8);
  c.GridDx = c.GridDy = 1;
  c.GridStyle = gsLines;
  return c;
}

void ClickItem(TRadioGroup* group, int index) {
  group->findChildren<QRadioButton*>().at(index)->click();
}

}  // namespace

class FormChartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetSharedFonts();
    ApplyZoomLayout();
  }

  void fillsAndAppliesUnchanged() {
    SharedGuard guard;
    PrintScale = 0.7;
    PrintBlackWhite = false;
    AngleMode = 0;
    SetColorRange(1, 3);
    RChartModel c = Chart();
    c.SetRange(1, -32.0 / 3, -8, 32.0 / 3, 8);
    TFFormChart d;
    d.FillFrom(c);
    QCOMPARE(d.edxvon->text(), QStringLiteral("-10.6666666666667"));
    QCOMPARE(d.edybis->text(), QStringLiteral("8"));
    QCOMPARE(d.cbFaktor->currentText(), QStringLiteral("70 %"));
    QVERIFY(d.cbFarbe->isChecked());
    QCOMPARE(d.rbWinkel->itemIndex(), 0);
    QCOMPARE(d.rblinestyle->itemIndex(), 3);
    QCOMPARE(d.rgaufloesung->itemIndex(), 1);  // "mittel" every time
    for (int i = 0; i <= 10; ++i) {
      QCOMPARE(!d.panCol[i]->isHidden(), i >= 1 && i <= 3);
      QCOMPARE(!d.edWid[i]->isHidden(), i >= 1 && i <= 3);
    }
    QVERIFY(d.CheckInputs());
    d.ApplyTo(c);
    QCOMPARE(PrintScale, 0.7);
    QCOMPARE(PrintBlackWhite, false);
    QVERIFY(qAbs(c.Scale1X().RangeLow + 32.0 / 3) < 1e-13);
    QCOMPARE(c.GridStyle, gsLines);
    QCOMPARE(GraphColors[2], clRed);
  }

  void logarithmicAxesStartAtOneTenth() {
    SharedGuard guard;
    LogScaleX = 1;  // chosen in an earlier use of the dialog
    LogScaleY = 0;
    RChartModel c = Chart();
    TFFormChart d;
    d.FillFrom(c);
    QCOMPARE(d.rbxAchse->itemIndex(), 1);  // though this chart is linear
    d.edxbis->setText(QStringLiteral("5"));
    QVERIFY(d.CheckInputs());
    d.ApplyTo(c);
    QVERIFY(c.Scale1X().Logarithmic);
    QCOMPARE(c.Scale1X().RangeLow, 0.1);
    QCOMPARE(c.Scale1X().RangeHigh, 5.0);
    d.edxbis->setText(QStringLiteral("0.05"));
    QVERIFY(d.CheckInputs());
    d.ApplyTo(c);
    QCOMPARE(c.Scale1X().RangeHigh, 10.0);
    QVERIFY(!c.Scale1Y().Logarithmic);
  }

  // Every field is checked before anything is applied; a bad one keeps the dialog open with
  // message 22 and the focus on it.
  void badFieldsApplyNothing() {
    SharedGuard guard;
    const struct {
      const char* name;
      QLineEdit* TFFormChart::*field;
      const char* text;
      int page;
    } cases[] = {
        {"not a term", &TFFormChart::edxvon, "3+", 0},
        {"x range reversed", &TFFormChart::edxbis, "-20", 0},
        {"y range empty", &TFFormChart::edybis, "-8", 0},
        {"spacing 0", &TFFormChart::eddx, "0", 1},
        {"negative spacing", &TFFormChart::eddy, "-1", 1},
    };
    for (const auto& k : cases) {
      RChartModel c = Chart();
      TFFormChart d;
      d.FillFrom(c);
      d.show();
      (d.*k.field)->setText(QString::fromLatin1(k.text));
      guard.messages.clear();
      d.BtnOk1Click();
      QVERIFY2(d.isVisible(), k.name);
      QCOMPARE(guard.messages, std::vector<int>{22});
      QCOMPARE(d.Tabulator->currentIndex(), k.page);
    }
    // A bad width: none of the widths, colours or print settings change.
    GraphWidths.fill(1);
    RChartModel c = Chart();
    TFFormChart d;
    d.FillFrom(c);
    d.edWid[0]->setText(QStringLiteral("4"));
    d.edWid[2]->setText(QStringLiteral("2.5"));
    d.panCol[1]->SetColor(clLime);
    d.panChartColor->SetColor(clYellow);
    QVERIFY(!d.CheckInputs());
    QCOMPARE(d.Tabulator->currentIndex(), 2);
    QCOMPARE(GraphWidths[0], 1);
    QCOMPARE(GraphColors[1], clBlue);
    QCOMPARE(c.ChartColor, clWhite);
    d.edWid[2]->setText(QStringLiteral("51"));
    QVERIFY(!d.CheckInputs());
    d.edWid[2]->setText(QStringLiteral(" 3 "));
    QVERIFY(d.CheckInputs());
    d.ApplyTo(c);
    QCOMPARE(GraphWidths[0], 4);
    QCOMPARE(GraphWidths[2], 3);
    QCOMPARE(GraphColors[1], clLime);
    QCOMPARE(c.ChartColor, clYellow);
  }

  // The modal path: a bad field keeps the dialog open until it is corrected; ESC applies nothing
  // but the settings that act at once.
  void modalOkAndEscape() {
    SharedGuard guard;
    PlotResolution = 1;
    PrintScale = 1.0;
    RChartModel c = Chart();
    {
      TFFormChart d;
      QTimer::singleShot(0, &d, [&] {
        d.edyvon->setText(QStringLiteral("2*5"));  // above the high end
        d.BtnOk1Click();
        QVERIFY(d.isVisible());
        d.edyvon->setText(QStringLiteral("-2*5"));
        ClickItem(d.rbWinkel, 2);
        d.BtnOk1Click();
      });
      d.SetGrid(c);
    }
    QCOMPARE(guard.messages, std::vector<int>{22});
    QCOMPARE(c.Scale1Y().RangeLow, -10.0);
    QCOMPARE(AngleMode, 2);
    {
      TFFormChart d;
      QTimer::singleShot(0, &d, [&] {
        ClickItem(d.rgaufloesung, 3);
        d.cbFaktor->activated(4);
        d.panCol[1]->SetColor(clLime);
        d.edxvon->setText(QStringLiteral("-1"));
        d.btnESC1Click();
      });
      d.SetGrid(c);
    }
    QCOMPARE(PlotResolution, 3);
    QCOMPARE(PrintScale, 0.6);
    QCOMPARE(GraphColors[1], clBlue);
    QCOMPARE(c.Scale1X().RangeLow, -10.0);
  }
};

QTEST_MAIN(FormChartTest)
#include "FormChartTest.moc"

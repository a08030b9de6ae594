// Every analysis worksheet refuses a term it cannot read: the input page, message 22 and the
// focus on the field or grid cell that holds it; a term that reads but has no value keeps the
// worksheet going.
#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "SheetTestUtil.h"
#include "analysis/Ufplot1.h"
#include "analysis/Ufplot2.h"
#include "analysis/Ufplot3.h"
#include "analysis/Uinteg.h"
#include "analysis/Uiter.h"
#include "analysis/Ukudis.h"
#include "analysis/Uplot3d.h"
#include "analysis/Ureihen.h"
#include "analysis/Uschar.h"
#include "core/frame/UStringGrid.h"

namespace {

using Factory = std::function<TWorksheet*()>;

Factory SheetOf(const QString& section) {
  if (section == QStringLiteral("iter")) return [] { return new TFIter; };
  if (section == QStringLiteral("kudis")) return [] { return new TFKudis; };
  if (section == QStringLiteral("integ")) return [] { return new TFInteg; };
  if (section == QStringLiteral("fplot1")) return [] { return new TFFPlot1; };
  if (section == QStringLiteral("fplot2")) return [] { return new TFFPLot2; };
  if (section == QStringLiteral("fplot3")) return [] { return new TFFPLot3; };
  if (section == QStringLiteral("schar")) return [] { return new TFSchar; };
  if (section == QStringLiteral("reihen")) return [] { return new TFReihen; };
  return [] { return new TFPlot3d; };
}

// Fills "name=text" (an edit) or "grid:col:row=text" (a cell).
void Fill(TWorksheet& sheet, const QStringList& fields) {
  for (const QString& f : fields) {
    const int eq = f.indexOf(QLatin1Char('='));
    const QStringList target = f.left(eq).split(QLatin1Char(':'));
    if (target.size() == 3)
      sheet.findChild<TStringGrid*>(target[0])->SetCell(target[1].toInt(), target[2].toInt(), f.mid(eq + 1));
    else
      sheet.findChild<QLineEdit*>(target[0])->setText(f.mid(eq + 1));
  }
}

}  // namespace

class TermFieldsFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void unreadableTermIsRefused_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("focus");  // the field, or grid:col:row
    QTest::newRow("Newton") << "iter" << QStringList{"Edit1=x^2+", "Edit2=1"} << "Edit1";
    QTest::newRow("Newton, blank") << "iter" << QStringList{"Edit1= ", "Edit2=1"} << "Edit1";
    QTest::newRow("curve sketching") << "kudis" << QStringList{"Edit11=x(x+1", "edxmin=-1", "edxmax=1"} << "Edit11";
    QTest::newRow("integration, f2") << "integ" << QStringList{"Editf1=x", "Editf2=2^3^2", "Edita=0", "Editb=1"}
                                     << "Editf2";
    QTest::newRow("function plotter, row 3") << "fplot1" << QStringList{"Funktionen:1:0=x", "Funktionen:1:2=y1'''"}
                                             << "Funktionen:1:2";
    QTest::newRow("function plotter, row below") << "fplot1" << QStringList{"Funktionen:1:0=f2(x)", "Funktionen:1:1=x"}
                                                 << "Funktionen:1:0";
    QTest::newRow("piecewise") << "fplot2" << QStringList{"funktionen:1:1=x", "funktionen:2:1=0", "funktionen:3:1=1",
                                                          "funktionen:1:2=sin x)", "funktionen:2:2=1", "funktionen:3:2=2"}
                               << "funktionen:1:2";
    QTest::newRow("parametric, y") << "fplot3" << QStringList{"edx_fkt=cos(k)", "edy_fkt=sin(k", "edkmin=0", "edkmax=1"}
                                   << "edy_fkt";
    QTest::newRow("family") << "schar" << QStringList{"ed_fkt=k*x+", "edkmin=1", "edkmax=2", "edkStep=1"} << "ed_fkt";
    QTest::newRow("series") << "reihen" << QStringList{"ed_fkt=x^k/fak(k", "Edit11=0", "Edit12=3"} << "ed_fkt";
    QTest::newRow("surface") << "plot3d" << QStringList{"Editf1=x*y+u#", "Editf2=1", "Editx1=-1", "Editx2=1",
                                                        "Edity1=-1", "Edity2=1", "Editz1=-1", "Editz2=1"}
                             << "Editf1";
  }
  void unreadableTermIsRefused() {
    QFETCH(QString, section);
    QFETCH(QStringList, fields);
    QFETCH(QString, focus);
    MessageLog log;
    std::unique_ptr<TWorksheet> sheet(SheetOf(section)());
    ShowActive(sheet.get());
    Fill(*sheet, fields);
    sheet->Legende1BtnOkClick();
    QCOMPARE(sheet->Tabulator()->currentIndex(), 0);
    QCOMPARE(log.numbers, (std::vector<int>{22}));
    const QStringList cell = focus.split(QLatin1Char(':'));
    if (cell.size() == 3) {
      auto* grid = sheet->findChild<TStringGrid*>(cell[0]);
      QVERIFY(grid->isAncestorOf(QApplication::focusWidget()) || grid->hasFocus());
      QCOMPARE(grid->CurrentCol(), cell[1].toInt());
      QCOMPARE(grid->CurrentRow(), cell[2].toInt());
    } else {
      QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }
  }

  // The surface's u is checked at x = y = 0 every time, not at the y the last drawing ended on.
  void surfaceUCheckedAtTheOrigin() {
    MessageLog log;
    std::unique_ptr<TWorksheet> sheet(SheetOf("plot3d")());
    ShowActive(sheet.get());
    Fill(*sheet, {"Editf1=x+u", "Editf2=1", "Editx1=-1", "Editx2=1", "Edity1=1", "Edity2=2", "Editz1=-1",
                  "Editz2=1"});
    sheet->Legende1BtnOkClick();
    QCOMPARE(sheet->Tabulator()->currentIndex(), 1);
    sheet->Tabulator()->setCurrentIndex(0);
    Fill(*sheet, {"Editf2=1/y"});
    sheet->Legende1BtnOkClick();
    QCOMPARE(sheet->Tabulator()->currentIndex(), 0);
    QCOMPARE(log.numbers, (std::vector<int>{22}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Editf2"));
  }

  // Terms that read but have no value somewhere (or anywhere) are no input error.
  void undefinedTermIsComputed_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("curve sketching") << "kudis" << QStringList{"Edit11=ln(x-x)", "edxmin=-1", "edxmax=1"};
    QTest::newRow("function plotter") << "fplot1" << QStringList{"Funktionen:1:0=sqrt(-1-x^2)", "Funktionen:1:1=1/x"};
    QTest::newRow("parametric") << "fplot3" << QStringList{"edx_fkt=ln(k)", "edy_fkt=k", "edkmin=-1", "edkmax=1"};
  }
  void undefinedTermIsComputed() {
    QFETCH(QString, section);
    QFETCH(QStringList, fields);
    MessageLog log;
    std::unique_ptr<TWorksheet> sheet(SheetOf(section)());
    ShowActive(sheet.get());
    Fill(*sheet, fields);
    sheet->Legende1BtnOkClick();
    QCOMPARE(sheet->Tabulator()->currentIndex(), 1);
    QCOMPARE(log.numbers, std::vector<int>{});
  }
};

QTEST_MAIN(TermFieldsFormTest)
#include "TermFieldsFormTest.moc"

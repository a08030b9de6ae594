// The pocket calculator windows offscreen: key events reach the calculator whatever has the
// focus (but for the base edits of the number-base window), Tab switches the column on release, Enter acts as "=", letters count as capitals,
// the separator follows the program's, and the window has a fixed size.
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "SheetTestUtil.h"
#include "algebra/Ubruch.h"
#include "algebra/Ucomplex.h"
#include "algebra/Usysteme.h"
#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/frame/UUpDown.h"
#include "core/shell/Umenu.h"

namespace {
QString Text(QWidget* form, const char* label) { return Child<QLabel>(form, label)->text(); }

// Types the keys into whatever has the focus, as the keyboard does.
void Type(const QString& keys) {
  for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
}  // namespace

class PocketFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void keysReachTheCalculatorWhateverHasTheFocus() {
    TFBruch form(nullptr);
    ShowActive(&form);
    form.btnESC1->setFocus();
    Type(QStringLiteral("7"));
    QCOMPARE(Text(&form, "lbZaehler"), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), form.ButtonEq);  // after the release
    form.findChildren<QRadioButton*>().at(2)->setFocus();  // a choice of the display mode
    Type(QStringLiteral("3+"));
    QCOMPARE(Text(&form, "lbZaehler"), QStringLiteral("73"));
    QCOMPARE(form.Calc().Pending(), 1);
    QCOMPARE(form.findChildren<QRadioButton*>().at(2)->isChecked(), false);

    // Key buttons never take the focus; a click returns it to "=".
    for (QPushButton* b : form.paTastenfeld->findChildren<QPushButton*>())
      QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    form.btnHelp1->setFocus();
    QTest::mouseClick(form.Button[2], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.ButtonEq);
    QCOMPARE(Text(&form, "lbZaehler"), QStringLiteral("2"));

  }

  // In the number-base window the keys typed into a base edit are the edit's: a base is taken
  // as it is typed, a text that is none goes back to the base, and the display is left alone.
  void baseEditsTakeOnlyBases() {
    TFsysteme bases(nullptr);
    ShowActive(&bases);
    const int beeps = BeepCount();
    bases.edBase2->setFocus();
    bases.edBase2->selectAll();
    Type(QStringLiteral("1"));
    QCOMPARE(bases.edBase2->text(), QStringLiteral("1"));  // the start of 10 to 16
    Type(QStringLiteral("6"));
    QCOMPARE(bases.udBase2->Position(), 16);
    QCOMPARE(Text(&bases, "lbResult1"), QStringLiteral("0"));
    for (const char* typed : {"x", "7", "-", " "}) {  // 167, 16x, ... are no bases
      Type(QString::fromLatin1(typed));
      QCOMPARE(bases.edBase2->text(), QStringLiteral("16"));
    }
    bases.edBase2->selectAll();
    Type(QStringLiteral("0"));
    QCOMPARE(bases.edBase2->text(), QStringLiteral("16"));
    QCOMPARE(bases.udBase2->Position(), 16);
    // A waiting "1" goes back when editing ends, by Enter or by leaving the edit.
    bases.edBase1->setFocus();
    bases.edBase1->selectAll();
    Type(QStringLiteral("1"));
    QTest::keyClick(bases.edBase1, Qt::Key_Return);
    QCOMPARE(bases.edBase1->text(), QStringLiteral("2"));
    bases.edBase1->selectAll();
    Type(QStringLiteral("1"));
    bases.ButtonEq->setFocus();
    QCOMPARE(bases.edBase1->text(), QStringLiteral("2"));
    QCOMPARE(bases.udBase1->Position(), 2);
    QCOMPARE(Text(&bases, "lbResult1"), QStringLiteral("0"));
    QCOMPARE(BeepCount(), beeps);
    // Typed with the focus elsewhere, a digit reaches the display.
    Type(QStringLiteral("1"));
    QCOMPARE(Text(&bases, "lbResult1"), QStringLiteral("1"));
  }

  void tabSwitchesTheColumnOnRelease() {
    TFComplex form(nullptr);
    ShowActive(&form);
    QCOMPARE(QApplication::focusWidget(), form.ButtonEq);  // from the start
    Type(QStringLiteral("3"));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.Calc().Spalte(), 0);
    QCOMPARE(QApplication::focusWidget(), form.ButtonEq);  // Tab moves no focus
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.Calc().Spalte(), 1);
    Type(QStringLiteral("4"));
    QCOMPARE(Text(&form, "lbIm"), QStringLiteral("4"));
    QCOMPARE(Child<QLabel>(&form, "lbIm")->palette().color(QPalette::Window), QColor(Qt::yellow));
    QCOMPARE(Text(&form, "lbRho"), QStringLiteral("ρ=5"));
    QTest::mouseClick(Child<QLabel>(&form, "lbRe"), Qt::LeftButton);
    QCOMPARE(form.Calc().Spalte(), 0);
  }

  void enterActsAsEqualsAndLettersAsCapitals() {
    const int angle = AngleMode;
    {
      TFComplex form(nullptr);
      ShowActive(&form);
      Type(QStringLiteral("2+3"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(Text(&form, "lbRe"), QStringLiteral("5"));
      QCOMPARE(form.Calc().Pending(), 0);
      Type(QStringLiteral("4q"));  // x^2
      QCOMPARE(Text(&form, "lbRe"), QStringLiteral("16"));
      Type(QStringLiteral("x"));  // CE
      QCOMPARE(Text(&form, "lbRe"), QStringLiteral("0"));
      form.btnOK1->click();
      QCOMPARE(form.Calc().Status(), TCalcStatus::CS_FIRST);
    }
    AngleMode = angle;
    TFsysteme form(nullptr);
    ShowActive(&form);
    form.udBase1->SetPosition(16);
    emit form.udBase1->Click();
    form.ButtonEq->setFocus();
    Type(QStringLiteral("af"));
    QCOMPARE(Text(&form, "lbResult1"), QStringLiteral("AF"));
    QCOMPARE(Text(&form, "lbResult2"), QStringLiteral("175"));
  }

  void theSeparatorIsTheProgramsOne() {
    const std::string separator = DecimalSeparator;
    const int angle = AngleMode;
    DecimalSeparator = ",";
    {
      TFComplex form(nullptr);
      ShowActive(&form);
      QCOMPARE(form.ButtonKomma->text(), QStringLiteral(","));
      Type(QStringLiteral("1,5*2="));
      QCOMPARE(Text(&form, "lbRe"), QStringLiteral("3"));
      Type(QStringLiteral("0.25"));
      QCOMPARE(Text(&form, "lbRe"), QStringLiteral("0,25"));
      QTest::mouseClick(form.ButtonKehrwert, Qt::LeftButton);
      QCOMPARE(Text(&form, "lbRe"), QStringLiteral("4"));
    }
    {
      TFBruch form(nullptr);
      ShowActive(&form);
      Type(QStringLiteral("1,2"));  // no separator in fractions
      QCOMPARE(Text(&form, "lbZaehler"), QStringLiteral("12"));
      QTest::mouseClick(form.findChildren<QRadioButton*>().at(2), Qt::LeftButton);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      Type(QStringLiteral("5"));
      QCOMPARE(Text(&form, "lbDezimal"), QStringLiteral("2,4"));
    }
    DecimalSeparator = separator;
    AngleMode = angle;
  }

  void errorsBeepOnce() {
    TFBruch form(nullptr);
    ShowActive(&form);
    const int before = BeepCount();
    Type(QStringLiteral("5/0="));
    QCOMPARE(BeepCount(), before + 1);
    QCOMPARE(form.Calc().Status(), TCalcStatus::CS_ERROR);
  }

  void theWindowHasAFixedSizeAndOnlyTheMinimiseButton() {
    SettingsGuard guard;
    const int angle = AngleMode;
    TFMenu menu;
    menu.show();
    menu.resize(1200, 900);
    for (const char* command : {"MSysteme", "MBruch", "MComplex"}) {
      QVERIFY(menu.CalcItems.at(command)->isEnabled());
      QMdiSubWindow* window = menu.OpenCalculator(command);
      QVERIFY(window);
      QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
      QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
      QCOMPARE(window->widget()->size(), QSize(Zoomed(430), Zoomed(254)));
      const QSize size = window->size();
      window->resize(size + QSize(50, 40));
      QCOMPARE(window->size(), size);
      window->showMinimized();
      QVERIFY(window->height() < size.height() / 2);
      window->showNormal();
      QCOMPARE(window->size(), size);
      // Load, save and print of the main window are ignored.
      dynamic_cast<TWorksheetCalls*>(window->widget())->SendWorksheetMessage(WM_SAVESHEET);
    }
    AngleMode = angle;
  }
};

QTEST_MAIN(PocketFormTest)
#include "PocketFormTest.moc"

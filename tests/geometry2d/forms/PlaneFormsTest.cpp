// The worksheets of the circle, the regular polygon and the right-angled triangle offscreen:
// their worksheet files, the polygon's vertex count and activation, the triangle's refusal box
// and the circle's chart page and menu.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "SheetTestUtil.h"
#include "core/frame/UUpDown.h"
#include "core/frame/uFormChart.h"
#include "geometry2d/Udrei1.h"
#include "geometry2d/Ukreis.h"
#include "geometry2d/Upoly1.h"
#include "platform/RChart.h"

namespace {

QStringList Texts(const QList<QLineEdit*>& edits) {
  QStringList out;
  for (QLineEdit* e : edits) out << e->text();
  return out;
}

// A list shorter than edits clears the rest, because value(i) past the end is an empty string:
// {"1", "120"} sets two fields of the circle and empties the other five.
void SetTexts(const QList<QLineEdit*>& edits, const QStringList& texts) {
  for (int i = 0; i < edits.size(); ++i) edits[i]->setText(texts.value(i));
}

// The position in this list is what the tests' text lists rely on: index 0 is stored as r, 1 as
// alpha and 5 as d.
QList<QLineEdit*> KreisEdits(TFKreis& s) {
  return {s.Edit1, s.Edit2, s.EDit3, s.Edit4, s.Edit5, s.Edit6, s.Edit7};
}
// Index 6 is q and index 7 is h, which the refusal test needs for its two bad entries.
QList<QLineEdit*> Drei1Edits(TFDrei1& s) {
  return {s.ed_a, s.ed_b, s.ed_c, s.ed_alpha, s.ed_beta, s.ed_p, s.ed_q, s.ed_h, s.ed_F};
}

void GoTo(TWorksheet& sheet, int page) { sheet.Tabulator()->setCurrentIndex(page); }

}  // namespace

// The tests that use files share one path in dir_, so each writes the file itself before reading
// it and does not depend on the order of the slots.
class PlaneFormsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString File() const { return dir_.filePath(QStringLiteral("sheet.dat")); }

 private slots:
  void initTestCase() { InitLook(); }

  void circleRoundTripKeepsDistanceAndHeight() {
    SettingsGuard settings;
    SheetFileName = File().toStdString();
    // The foreign section is there to show that saving [kreis] leaves the rest of the file alone.
    WriteFile(File(), "[other]\nx=1\n");
    // Terms such as 2*pi must come back as typed, not as their value, and the gaps must stay gaps.
    const QStringList texts = {"1", "90", "", "2*pi", "", "0.5", "sqrt(2)"};
    {
      // This sheet is gone before the second one loads, so the texts can only come from the file.
      TFKreis sheet;
      SetTexts(KreisEdits(sheet), texts);
      sheet.SaveSheet();
    }
    TFKreis back;
    back.LoadSheet();
    QCOMPARE(Texts(KreisEdits(back)), texts);
    QVERIFY(ReadFile(File()).contains("d=0.5"));
    QVERIFY(ReadFile(File()).contains("[other]"));
    // A section without d and h empties them.
    WriteFile(File(), "[kreis]\nr=3\nalpha=45\n");
    // The same sheet loads again with its fields still filled, so loading has to clear what the
    // section lacks.
    back.LoadSheet();
    QCOMPARE(Texts(KreisEdits(back)), (QStringList{"3", "45", "", "", "", "", ""}));
  }

  void polygonRoundTripAndStoredCounts() {
    SettingsGuard settings;
    MessageLog log;
    SheetFileName = File().toStdString();
    WriteFile(File(), "");
    {
      TFPoly1 sheet;
      sheet.udSpin->SetPosition(12);
      sheet.Edit3->setText(QStringLiteral("2.5"));
      sheet.SaveSheet();
    }
    TFPoly1 back;
    back.LoadSheet();
    QCOMPARE(back.udSpin->Position(), 12);
    QCOMPARE(back.Edit3->text(), QStringLiteral("2.5"));
    // Text, a fraction and a missing n all give 3; whole numbers are held to 3 to 99, so 150
    // becomes 99 and -4 becomes 3.
    const std::pair<QByteArray, int> counts[] = {{"n=abc", 3}, {"n=7.5", 3}, {"n=150", 99}, {"n=-4", 3}, {"a=1", 3}};
    for (const auto& [line, n] : counts) {
      // 50 is none of the expected counts, so a load that leaves the spin box alone fails.
      back.udSpin->SetPosition(50);
      WriteFile(File(), "[poly1]\n" + line + "\n");
      back.LoadSheet();
      QCOMPARE(back.udSpin->Position(), n);
      QCOMPARE(back.edSpin->text(), QString::number(n));
    }
    QVERIFY(log.numbers.empty());
  }

  void polygonSketchFollowsTheCount() {
    TFPoly1 sheet;
    sheet.show();
    const QImage before = sheet.Image1->pixmap().toImage();
    sheet.udSpin->Step(1);
    QCOMPARE(sheet.udSpin->Position(), 4);
    QVERIFY(sheet.Image1->pixmap().toImage() != before);
  }

  void polygonComputesAgainWhenActivated() {
    MessageLog log;
    QMdiArea area;
    area.resize(900, 700);
    // The subwindows take over both sheets and the area destroys them with itself, hence no
    // delete.
    auto* poly = new TFPoly1;
    auto* tri = new TFDrei1;
    QMdiSubWindow* polyWindow = area.addSubWindow(poly);
    QMdiSubWindow* triWindow = area.addSubWindow(tri);
    ShowActive(&area);
    area.setActiveSubWindow(polyWindow);
    poly->Edit1->setText(QStringLiteral("1"));
    poly->udSpin->SetPosition(4);
    GoTo(*poly, 1);
    QVERIFY(poly->PageLines(1).join(QLatin1Char('\n')).contains(QStringLiteral("Umfang  u = 4")));
    area.setActiveSubWindow(triWindow);
    poly->Edit1->setText(QStringLiteral("2"));
    area.setActiveSubWindow(polyWindow);
    // No page change precedes this check: activating the window alone must recompute, 4 sides of
    // length 2 giving 8.
    QVERIFY(poly->PageLines(1).join(QLatin1Char('\n')).contains(QStringLiteral("Umfang  u = 8")));
    // Not valid any more: the message, and the input page.
    area.setActiveSubWindow(triWindow);
    // Edit1 still holds 2, so two values are now given besides the count, which is message 4.
    poly->Edit2->setText(QStringLiteral("1"));
    area.setActiveSubWindow(polyWindow);
    QCOMPARE(log.numbers, std::vector<int>{4});
    QCOMPARE(poly->Tabulator()->currentIndex(), 0);
  }

  void triangleRefusalBoxAndFile() {
    SettingsGuard settings;
    QStringList captions;
    // The interceptor answers in place of a modal box, which would block the test. It holds a
    // reference to captions, so the previous one must be put back before this function ends.
    const MessageInterceptor previous = SetMessageInterceptor(
        [&captions](const QString& caption, const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
          captions << caption;
          return static_cast<int>(QMessageBox::Ok);
        });
    TFDrei1 sheet;
    ShowActive(&sheet);
    // Both q and h are unusable here, yet only one box may appear and the focus tells which field
    // was refused.
    SetTexts(Drei1Edits(sheet), {"3", "", "", "", "", "", "x", "-1"});
    GoTo(sheet, 1);
    SetMessageInterceptor(previous);
    QCOMPARE(captions, QStringList{QStringLiteral("Achtung")});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), sheet.ed_h);  // h is read before p and q

    SheetFileName = File().toStdString();
    WriteFile(File(), "[drei1]\nc=7\nq=2\n");
    // The short list also wipes the x and -1 from above; the blanks around 3 must not reach the
    // file.
    SetTexts(Drei1Edits(sheet), {" 3 ", "4"});
    sheet.SaveSheet();
    // The old c and q have to vanish, since empty fields are not written. Dropping '\r' makes the
    // comparison hold for either line ending.
    QCOMPARE(ReadFile(File()).replace('\r', ""), QByteArray("[drei1]\na=3\nb=4\n"));
    TFDrei1 back;
    back.LoadSheet();
    QCOMPARE(Texts(Drei1Edits(back)), (QStringList{"3", "4", "", "", "", "", "", "", ""}));
  }

  void circleChartPage() {
    MessageLog log;
    TFKreis sheet;
    ShowActive(&sheet);
    SetTexts(KreisEdits(sheet), {"1", "120"});
    // The results page comes first because the chart needs a computed result; going straight to
    // page 2 gives message 32.
    GoTo(sheet, 1);
    GoTo(sheet, 2);
    QVERIFY(!sheet.RChart1->Items().empty());
    // Panned away, the next visit sets the chart up again.
    const double xLo = sheet.RChart1->Scale1X().RangeLow;
    sheet.RChart1->SetRange(1, 5, 5, 6, 6);
    GoTo(sheet, 0);
    GoTo(sheet, 2);
    QCOMPARE(sheet.RChart1->Scale1X().RangeLow, xLo);
    // No sector fits: message 5 and nothing drawn.
    SetTexts(KreisEdits(sheet), {"1", "", "", "", "", "2"});
    GoTo(sheet, 1);
    GoTo(sheet, 2);
    // Both page changes report the fault once. The whole list is compared, so the valid visits
    // before must have raised nothing.
    QCOMPARE(log.numbers, (std::vector<int>{5, 5}));
    QVERIFY(sheet.RChart1->Items().empty());
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
  }

  void circleChartBeforeAnyResult() {
    MessageLog log;
    TFKreis sheet;
    ShowActive(&sheet);
    // Skips page 1, so nothing has been computed when the chart is asked for.
    GoTo(sheet, 2);
    QCOMPARE(log.numbers, std::vector<int>{32});
    QVERIFY(sheet.RChart1->Items().empty());
    QCOMPARE(sheet.PageLines(1).mid(2), (QStringList{"Ergebnisse:  ", "    Kreisfläche A = 0", "    Kreisumfang u = 0"}));
  }

  void circleMenuSpeaksTheLanguage() {
    SettingsGuard settings;
    TFKreis sheet;
    sheet.show();
    // The menu opens anywhere on the worksheet, in the language of the program.
    const struct {
      int language;
      const char *pan, *zoom, *settings;
    } menus[] = {{1, "panning", "zooming", "Options"}, {2, "déplacer", "zoom", "Options"},
                 {0, "verschieben", "zoomen", "Einstellungen"}};
    // Language 0 comes last, so its texts must replace the French ones and cannot simply be left
    // from the start.
    for (const auto& m : menus) {
      Language = m.language;
      sheet.relayout();
      QCOMPARE(sheet.miPanning->text(), QString::fromUtf8(m.pan));
      QCOMPARE(sheet.miZooming->text(), QString::fromUtf8(m.zoom));
      QCOMPARE(sheet.miKoord->text(), QString::fromUtf8(m.settings));
    }
    QCOMPARE(sheet.contextMenuPolicy(), Qt::CustomContextMenu);
    // The chart settings offer the sector's colour only.
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) static_cast<QDialog*>(dialog)->reject();
    });
    sheet.SetGrid();
    QCOMPARE(ChartColorFirst, 1);
    QCOMPARE(ChartColorLast, 1);
  }
};

// Creates the QApplication that the widgets need before running the slots.
QTEST_MAIN(PlaneFormsTest)
#include "PlaneFormsTest.moc"

// The solid worksheets offscreen: the sketches as painted (colours, redrawn at a new zoom, never
// changed by the input), the focus after a message, and every section saved and loaded again.
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "EvaluatorGuard.h"
#include "SheetTestUtil.h"
#include "core/calc/UCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"
#include "geometry3d/Ukosys.h"
#include "geometry3d/Ukugel1.h"
#include "geometry3d/Uprisma.h"
#include "geometry3d/Upyra.h"
#include "geometry3d/Udodeka.h"
#include "geometry3d/Uhexa.h"
#include "geometry3d/Uikosa.h"
#include "geometry3d/Ukegel.h"
#include "geometry3d/Uokta.h"
#include "geometry3d/Utetra.h"
#include "geometry3d/Uzyl.h"

namespace {

// Returns the painted sketch as an image of its own, so a copy taken before an action can be
// compared with the label's state after it.
QImage Sketch(const QLabel* image) { return image->pixmap().toImage(); }

// Whether a pixel within one of (x, y) has the colour.
bool ColourNear(const QImage& image, int x, int y, QColor colour) {
  // The match is exact, so a blended pixel does not count. The nine pixels must lie inside the
  // image, since pixelColor outside it yields an invalid colour and a warning.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixelColor(x + dx, y + dy) == colour) return true;
  return false;
}

// Every solid worksheet, so that each registers its command and section in this test.
const std::function<QWidget*()> Solids[] = {
    [] { return new TFTetra; },  [] { return new TFHexa; }, [] { return new TFOkta; },
    [] { return new TFDodeka; }, [] { return new TFIkosa; }, [] { return new TFKugel1; },
    [] { return new TFKoSys; },  [] { return new TFPrisma; }, [] { return new TFZyl; },
    [] { return new TFPyra; },   [] { return new TFKegel; }};

// The sheet is created without a parent, so the returned pointer is its only owner. An
// unregistered section gives null, which callers check before use where it matters.
std::unique_ptr<TWorksheet> Open(const char* section) {
  const SheetKind* kind = FindSheetBySection(section);
  if (!kind) return nullptr;
  return std::unique_ptr<TWorksheet>(dynamic_cast<TWorksheet*>(kind->create(nullptr)));
}

}  // namespace

// The slots share one temporary directory but use different file names in it, so no slot reads
// what another has saved. Those that load or save must point the global SheetFileName at their
// file first.
class SolidsFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  // Qt Test runs this slot once before the others, so the look is set up before the first
  // worksheet is built.
  void initTestCase() { InitLook(); }

  void everyCommandOpensItsWorksheet() {
    const char* commands[][2] = {{"MTetra", "tetra"}, {"MHexa", "hexa"},     {"MOkta", "okta"},
                                 {"MDodeka", "dodeka"}, {"MIkosa", "ikosa"}, {"MKugel1", "kugel1"},
                                 {"MKoSys", "kosys"},  {"MPrisma", "prisma"}, {"MZyli", "zyl"},
                                 {"MPyra", "pyra"},    {"MKegel", "kegel"}};
    EvaluatorGuard guard;
    for (const auto& c : commands) {
      const SheetKind* kind = FindSheetByCommand(c[0]);
      // Checked before the pointer is used: a command that no worksheet registered ends the test
      // here and is named in the message.
      QVERIFY2(kind, c[0]);
      QCOMPARE(kind->section, std::string(c[1]));
      std::unique_ptr<QWidget> w(kind->create(nullptr));
      auto* sheet = dynamic_cast<TWorksheet*>(w.get());
      QVERIFY(sheet);
      QCOMPARE(sheet->PageCount(), 2);
      QCOMPARE(sheet->PageLines(1), QStringList());  // every result page starts empty
      int width = 0, height = 0;
      DefaultFormSize(sheet->Topic(), width, height);
      QCOMPARE(sheet->size(), QSize(width, height));  // every one at the default size
    }
  }

  void sketchShowsTheRowColoursAndFollowsTheZoom() {
    SettingsGuard settings;
    TFTetra sheet;
    sheet.show();
    QCOMPARE(sheet.SketchSide(), 176);
    const QImage image = Sketch(sheet.Image1);
    QCOMPARE(image.size(), QSize(176, 176));
    // The edge A-B from (17, 95) to (29, 158) red, the altitude at x = 70 blue, the face height
    // from B to the middle of A-C green (dotted, so somewhere near its middle).
    QVERIFY(ColourNear(image, 23, 126, Qt::red));
    // Two overlapping neighbourhoods, around y = 60 and y = 61, cover the four rows 59 to 62, so a
    // gap in the line's pattern at one height does not decide the result.
    QVERIFY(ColourNear(image, 70, 60, Qt::blue) || ColourNear(image, 70, 61, Qt::blue));
    bool green = false;
    // Walks from 40 % to 49 % of the way from B (29, 158) to the middle of A-C (90, 95). In whole
    // numbers that is from (53, 133) to (58, 128), and one green hit is enough, as a dot may fall
    // anywhere on this stretch.
    for (int t = 0; t < 10 && !green; ++t) green = ColourNear(image, 29 + (90 - 29) * (40 + t) / 100, 158 - 63 * (40 + t) / 100, QColor(0, 128, 0));
    QVERIFY(green);
    // Typing and computing never change it.
    sheet.Edit[1]->setText(QStringLiteral("7"));
    // OK on page 0 computes and turns to page 1. The image is compared only after OK has been
    // pressed on page 1 too, so neither step may repaint the sketch.
    sheet.BtnOK(0)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    sheet.BtnOK(1)->click();
    QCOMPARE(Sketch(sheet.Image1), image);
    // A zoom change lays the worksheet out anew at the new side.
    Zoom = 150;
    // The new zoom must reach the shared layout values before relayout places this sheet by them.
    ApplyZoomLayout();
    sheet.relayout();
    // At 150 % the side of 176 grows to about 264, so 250 leaves room for rounding in the layout.
    QVERIFY(sheet.SketchSide() > 250);
    QCOMPARE(Sketch(sheet.Image1).size(), QSize(sheet.SketchSide(), sheet.SketchSide()));
    // The point on edge A-B moves with the zoom: (23, 126) becomes (34, 189) in whole-number
    // division, and the one-pixel neighbourhood takes up the part cut off.
    QVERIFY(ColourNear(Sketch(sheet.Image1), 23 * 3 / 2, 126 * 3 / 2, Qt::red));
  }

  void twoGivensLayout() {
    TFZyl zyl;
    zyl.show();
    QCOMPARE(zyl.Edit[1]->y(), 68);
    QCOMPARE(zyl.Edit[2]->y() - zyl.Edit[1]->y(), 25);
    // The sketch reaches from the top of the first row to the bottom of the seventh: six steps of
    // 25 and one row height.
    QCOMPARE(zyl.SketchSide(), 6 * 25 + RowHeight);
    TFPrisma prisma;
    prisma.show();
    QCOMPARE(prisma.Edit[2]->y() - prisma.Edit[1]->y(), 26);
    // Taken before the step, because the step repaints the label.
    const QImage before = Sketch(prisma.Image1);
    prisma.udSpin->Step(1);  // the up-down redraws the sketch at once
    QVERIFY(Sketch(prisma.Image1) != before);
  }

  void focusAfterMessages() {
    MessageLog log;
    TFKugel1 sphere;
    // Keyboard focus needs an active window, so the sheet is shown and activated before the click.
    ShowActive(&sphere);
    sphere.Edit[1]->setText(QStringLiteral("1"));
    // A latitude of 91° lies beyond the pole. The radius in Edit[1] is valid, so message 22 can
    // only concern Edit[7].
    sphere.Edit[7]->setText(QStringLiteral("91"));
    sphere.BtnOK(0)->click();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(QApplication::focusWidget(), sphere.Edit[7]);
    TFPyra pyra;
    ShowActive(&pyra);
    pyra.Edit[2]->setText(QStringLiteral("1"));
    pyra.Edit[5]->setText(QStringLiteral("1"));
    // Two valid givens come first, then two negative fields, with row 7 filled before row 6. The
    // focus must land on row 6: the order of the rows decides, not the order of typing.
    pyra.Edit[7]->setText(QStringLiteral("-3"));
    pyra.Edit[6]->setText(QStringLiteral("-2"));
    pyra.BtnOK(0)->click();
    QCOMPARE(log.numbers.back(), 22);
    QCOMPARE(pyra.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), pyra.Edit[6]);
  }

  void everySectionRoundTrips() {
    SettingsGuard settings;
    EvaluatorGuard guard;
    const QString file = dir_.filePath(QStringLiteral("round.dat"));
    // The file is emptied once, ahead of the loop, so the sections saved one after another gather
    // in it and can be looked up together at the end.
    WriteFile(file, "");
    SheetFileName = file.toStdString();
    // The coordinate sheet is left out: it has only three fields, fewer than the six required
    // here, and has its own load and save test below.
    for (const char* section : {"tetra", "hexa", "okta", "dodeka", "ikosa", "kugel1", "prisma", "zyl", "pyra", "kegel"}) {
      auto first = Open(section);
      QVERIFY(first);
      const QList<QLineEdit*> edits = first->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Edit\\d$")));
      QVERIFY(edits.size() >= 6);
      // Each field gets its own name as its text, for example Edit3*2, so two fields that swapped
      // keys or shared one would come back with the wrong text. It is no valid term either, which
      // shows that saving keeps texts without evaluating them.
      for (QLineEdit* e : edits) e->setText(e->objectName() + QStringLiteral("*2"));
      first->SaveSheet();
      auto second = Open(section);
      second->LoadSheet();
      for (QLineEdit* e : edits)
        QCOMPARE(second->findChild<QLineEdit*>(e->objectName())->text(), e->text());
    }
    // The pyramid keeps its edge a and its face area apart.
    const QByteArray saved = ReadFile(file);
    QVERIFY(saved.contains("a=Edit1*2"));
    QVERIFY(saved.contains("F=Edit7*2"));
  }

  void prismNumberOfVertices() {
    SettingsGuard settings;
    const QString file = dir_.filePath(QStringLiteral("prism.dat"));
    SheetFileName = file.toStdString();
    const struct {
      const char* stored;
      int n;
    } cases[] = {{"7", 7}, {"abc", 3}, {"150", 99}, {"2", 3}, {"4.5", 3}, {"", 3}};
    // The number of vertices is held to 3 to 99: 150 comes down to 99 and 2 goes up to 3. Texts
    // that are no whole number, such as 4.5, abc or nothing, give 3.
    for (const auto& c : cases) {
      WriteFile(file, QByteArray("[prisma]\nn=") + c.stored + "\n");
      TFPrisma prisma;
      prisma.LoadSheet();
      QCOMPARE(prisma.udSpin->Position(), c.n);
    }
    TFPrisma prisma;
    // The file still holds the empty n of the last case, which loads as 3, so a 12 in the new
    // sheet must come from this save.
    prisma.udSpin->SetPosition(12);
    prisma.SaveSheet();
    TFPrisma again;
    again.LoadSheet();
    QCOMPARE(again.udSpin->Position(), 12);
  }

  void coordinatesStartAtTheOrigin() {
    EvaluatorGuard guard;
    // Set to another unit first, so the 1 read after construction is the constructor's doing.
    AngleMode = 0;
    TFKoSys kosys;
    QCOMPARE(AngleMode, 1);
    QCOMPARE(kosys.rbWinkel->itemIndex(), 1);
    for (QLineEdit* e : {kosys.Edit1, kosys.Edit2, kosys.Edit3}) QCOMPARE(e->text(), QStringLiteral("0"));
    QCOMPARE(kosys.Edit1Lbl->text(), QStringLiteral("x = "));
    // Another system converts the point in place, and back.
    kosys.Edit1->setText(QStringLiteral("1"));
    kosys.Edit2->setText(QStringLiteral("0"));
    kosys.Edit3->setText(QStringLiteral("-1"));
    // Degrees are chosen first, so the angles below are in degrees. The point (1, 0, -1) then has
    // r = √2, φ = 0 and an elevation of -45°, which is written as 315.
    kosys.rbWinkelClick(0);
    kosys.rbAuswahlClick(1);
    QCOMPARE((QStringList{kosys.Edit1->text(), kosys.Edit2->text(), kosys.Edit3->text()}),
             (QStringList{"1.4142136", "0", "315"}));
    kosys.rbAuswahlClick(0);
    QCOMPARE((QStringList{kosys.Edit1->text(), kosys.Edit2->text(), kosys.Edit3->text()}),
             (QStringList{"1", "0", "-1"}));
    // Another unit converts the angles.
    kosys.rbAuswahlClick(1);
    kosys.Edit2->setText(QStringLiteral("90"));
    kosys.Edit3->setText(QStringLiteral("0"));
    // Only the angles change with the unit: 90° becomes π/2 = 1.5707963, while the length in Edit1
    // keeps its text.
    kosys.rbWinkelClick(1);
    QCOMPARE((QStringList{kosys.Edit1->text(), kosys.Edit2->text(), kosys.Edit3->text()}),
             (QStringList{"1.4142136", "1.5707963", "0"}));
    QCOMPARE(kosys.Edit2Lbl->text(), QStringLiteral("φ = "));
  }

  void coordinatesLoadAsStored() {
    SettingsGuard settings;
    EvaluatorGuard guard;
    const QString file = dir_.filePath(QStringLiteral("kosys.dat"));
    SheetFileName = file.toStdString();
    // Spherical, in degrees: the texts stay as typed and mean that point.
    WriteFile(file, "[kosys]\na=1\nb=90\nc=0\nsystem=1\nwinkel=0\n");
    {
      TFKoSys kosys;
      kosys.LoadSheet();
      QCOMPARE((QStringList{kosys.Edit1->text(), kosys.Edit2->text(), kosys.Edit3->text()}),
               (QStringList{"1", "90", "0"}));
      QCOMPARE(kosys.Auswahl(), 1);
      // A new sheet starts with unit 1, as the test above shows, so the 0 here was taken from the
      // file.
      QCOMPARE(AngleMode, 0);
      kosys.BtnOK(0)->click();
      // r = 1, φ = 90° and θ = 0 mean the point (0, 1, 0). Its x is cos 90°, hence the tiny
      // tolerance instead of an exact zero.
      QVERIFY(std::abs(kosys.Point().x) < 1e-18L);
      QCOMPARE(static_cast<double>(kosys.Point().y), 1.0);
      // Saved again as loaded.
      kosys.SaveSheet();
      const QByteArray saved = ReadFile(file);
      QVERIFY(saved.contains("system=1"));
      QVERIFY(saved.contains("winkel=0"));
    }
    // A system or unit that is no whole number from 0 to 2 counts as 0.
    for (const QByteArray& bad : {QByteArray("3"), QByteArray("x"), QByteArray("-1"), QByteArray("1.5")}) {
      // The same bad text stands for both keys, while a, b and c stay valid: the fallback must not
      // cost the coordinates, so Edit3 still reads 4.
      WriteFile(file, "[kosys]\na=2\nb=3\nc=4\nsystem=" + bad + "\nwinkel=" + bad + "\n");
      TFKoSys kosys;
      kosys.LoadSheet();
      QCOMPARE(kosys.Auswahl(), 0);
      QCOMPARE(kosys.rbAuswahl->itemIndex(), 0);
      QCOMPARE(AngleMode, 0);
      QCOMPARE(kosys.Edit3->text(), QStringLiteral("4"));
    }
  }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(SolidsFormTest)
#include "SolidsFormTest.moc"

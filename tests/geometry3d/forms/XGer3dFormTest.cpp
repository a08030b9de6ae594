// The worksheet of two lines in space on the scene frame: pages, messages, the two-point
// dialog, the scene and its view, file, clipboard and printer.
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "SheetTestUtil.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "geometry3d/Uxger3d.h"
#include "geometry3d/uGetAB3D.h"
#include "platform/Rot3D.h"

namespace {

// Drives the worksheet as a user would, through its fields, buttons, tabs and mouse, and reads
// back the memo lines, the scene's items and the logged message numbers. Input goes in on page 0;
// moving to page 1 or 2, by button or by tab, computes the memo and the scene from the fields, and
// refused input leads back to page 0. The field order here, p, u, q, v with x, y, z each, is the
// order of the number lists in the tests.
QList<QLineEdit*> Edits(TFXGer3d& s) {
  return {s.EDitpx, s.Editpy, s.Editpz, s.Editux, s.Edituy, s.Edituz,
          s.Editqx, s.Editqy, s.Editqz, s.Editvx, s.Editvy, s.Editvz};
}

// Fields beyond the end of the list are emptied, so nothing typed earlier in a test is left over.
void Enter(TFXGer3d& s, const QStringList& texts) {
  const auto edits = Edits(s);
  for (int i = 0; i < edits.size(); ++i) edits[i]->setText(i < texts.size() ? texts[i] : QString());
}

// Lines g and h as p, u, q, v: Skew has the distance 2.138, Meet the common point (3|3|2), reached
// at r = 1 and s = 2.
const QStringList Skew = {"1", "2", "3", "2", "1", "-1", "0", "-1", "4", "1", "1", "1"};
const QStringList Meet = {"1", "2", "3", "2", "1", "-1", "1", "9", "-2", "1", "-3", "2"};

// Counts differing pixels over the area of a, so b must be at least as large as a.
int Differences(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Answers the next two-point dialog with the given cells and OK.
void AnswerTwoPoints(const QStringList& cells) {
  // The dialog blocks the click that opens it, so the answer is queued beforehand and runs in the
  // dialog's own event loop. Call this before the click, once for each dialog.
  QTimer::singleShot(0, [cells] {
    auto* d = qobject_cast<TFGetAB3D*>(QApplication::activeModalWidget());
    QVERIFY(d);
    // Three cells to a point: index 3 goes to SetCell(1, 2), the x of the second point. An empty
    // list leaves the grid as it opened.
    for (int i = 0; i < cells.size(); ++i) d->Grid()->SetCell(i % 3 + 1, i / 3 + 1, cells[i]);
    d->OKBtnClick();
  });
}

}  // namespace

class XGer3dFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void bothMenuCommandsOpenTheWorksheet() {
    // Both commands must find the same section, or a file saved from one would not load in the
    // other.
    for (const char* command : {"MXGG3d", "MAbstGG"}) {
      const SheetKind* kind = FindSheetByCommand(command);
      QVERIFY(kind);
      QCOMPARE(kind->section, std::string("xger3d"));
      std::unique_ptr<QWidget> w(kind->create(nullptr));
      auto* sheet = qobject_cast<TFXGer3d*>(w.get());
      QVERIFY(sheet);
      QCOMPARE(sheet->PageCount(), 3);
      QCOMPARE(sheet->Tabulator()->tabText(1), QString::fromStdString(GetText(IPage, 3)));
      QCOMPARE(sheet->Tabulator()->tabText(2), QString::fromStdString(GetText(IPage, 4)));
    }
  }

  void resultsAndSceneOfSkewAndIntersectingLines() {
    MessageLog log;
    TFXGer3d sheet;
    ShowActive(&sheet);
    Enter(sheet, Skew);
    sheet.BtnOK(0)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    const QStringList lines = sheet.PageLines(1);
    QCOMPARE(lines.value(1), QStringLiteral("g : x = | 2 | + r·| 1 |"));
    QCOMPARE(lines.value(8), QString::fromStdString(GetText(IXGer3d, 8)));

    sheet.BtnOK(1)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 2);
    const Rot3D* scene = sheet.Scene();
    // The sizes below are taken from the laid out scene; a scene without a real height would make
    // them meaningless.
    QVERIFY(scene->height() > 100);
    const int L = scene->height() / 2;
    QCOMPARE(scene->BoundBoxSize, 2 * L);
    QCOMPARE(scene->CentX, scene->width() / 2);
    QCOMPARE(scene->CentY, scene->height() * 4 / 7);
    QCOMPARE(scene->ViewAngleX(), 100.0);
    QCOMPARE(scene->ViewAngleZ(), 240.0);
    auto items = scene->Items();
    QCOMPARE(items.size(), size_t(6));  // g, h, the perpendicular, three negative half-axes
    QCOMPARE(items[0].color, clBlue);
    QCOMPARE(items[1].color, clGreen);
    QCOMPARE(items[2].color, clRed);
    QCOMPARE(items[2].kind, Rot3DItem::kLine);
    QCOMPARE(items[2].width, 2);
    // The perpendicular from F1 to F2 at the scale L / extent, extent = 4·|F2|.
    const double f2 = std::sqrt(0.4285714285714286 * 0.4285714285714286 + 0.5714285714285714 * 0.5714285714285714 +
                                4.428571428571429 * 4.428571428571429);
    // F2 is the foot farther from the origin, 4.486 against 4.086 for F1, so it sets the extent of
    // about 17.94; its z is then drawn at roughly a quarter of L.
    const double s = L / (4 * f2);
    QVERIFY(std::fabs(items[2].z2 - s * 4.428571428571429) < 1e-9);
    QCOMPARE(items[5].x2, 0.0);
    QCOMPARE(items[5].z2, -double(L));
    QCOMPARE(items[5].color, scene->ColorCubeHidLin);

    Enter(sheet, Meet);
    // No OK button is pressed after the new input: changing the tab alone has to compute again,
    // otherwise the memo would still describe the skew lines.
    sheet.Tabulator()->setCurrentIndex(1);  // a click on the page tab
    QCOMPARE(sheet.PageLines(1).value(8).left(26), QStringLiteral("Schnittpunkt von g und h: "));
    sheet.Tabulator()->setCurrentIndex(2);
    items = scene->Items();
    QCOMPARE(items.size(), size_t(6));
    // The mark at the intersection takes the place of the perpendicular, so the count stays at six
    // and the half-axes keep their indices.
    QCOMPARE(items[2].kind, Rot3DItem::kMark);
    QCOMPARE(items[2].color, clRed);
    QVERIFY(log.numbers.empty());
  }

  void refusedInputAndZeroDirectionKeepTheLastResults() {
    MessageLog log;
    TFXGer3d sheet;
    ShowActive(&sheet);
    Enter(sheet, Skew);
    sheet.BtnOK(0)->click();
    sheet.BtnOK(1)->click();
    const QStringList memo = sheet.PageLines(1);
    const size_t items = sheet.Scene()->Items().size();

    // Two fields are changed, but reading stops at qy, the earlier one in field order: one
    // message, and the focus on that field.
    sheet.Editqy->setText(QStringLiteral("2*"));
    sheet.Editvz->setText(QStringLiteral("1e16"));
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), sheet.Editqy);

    // Every number here can be read, but u is the zero vector. That is message 21 instead of 22,
    // and the focus goes to the first field; the log keeps the earlier 22.
    Enter(sheet, {"1", "2", "3", "0", "0", "0", "0", "-1", "4", "1", "1", "1"});
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(log.numbers, (std::vector<int>{22, 21}));
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), sheet.EDitpx);
    // Memo and scene still belong to the last valid input, although the fields now hold something
    // else.
    QCOMPARE(sheet.PageLines(1), memo);
    QCOMPARE(sheet.Scene()->Items().size(), items);
    sheet.relayout();  // a layout redraws the last computed scene
    QCOMPARE(sheet.Scene()->Items().size(), items);
  }

  void aRotationSurvivesRepaintsAndALayoutRebuildsTheScene() {
    TFXGer3d sheet;
    ShowActive(&sheet);
    Enter(sheet, Skew);
    sheet.Tabulator()->setCurrentIndex(2);
    Rot3D* scene = sheet.Scene();
    // Pending layout and paint events are handled first, so that the picture compared later shows
    // the settled start view.
    QCoreApplication::processEvents();
    const QImage start = scene->grab().toImage();

    QTest::mousePress(scene, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(scene, QPoint(160, 120));
    QTest::mouseRelease(scene, Qt::LeftButton, {}, QPoint(160, 120));
    // The drag of 60 pixels to the right turns the start angle of 240 by 30 degrees, half a degree
    // for each pixel.
    QCOMPARE(scene->ViewAngleZ(), 270.0);
    const QImage rotated = scene->grab().toImage();
    QVERIFY(Differences(start, rotated) > 100);

    // Painting must not set up the scene again, since that would put the angle back to 240 and
    // lose the user's rotation.
    sheet.update();
    sheet.repaint();
    scene->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(scene->ViewAngleZ(), 270.0);
    QCOMPARE(Differences(rotated, scene->grab().toImage()), 0);

    sheet.relayout();  // language or zoom change: the scene is built anew in its start view
    QCOMPARE(scene->ViewAngleZ(), 240.0);
    QCOMPARE(Differences(start, scene->grab().toImage()), 0);

    const int before = scene->BoundBoxSize;
    sheet.resize(sheet.width(), sheet.height() + 100);
    QCoreApplication::processEvents();
    // L is half the height in whole numbers, so an odd height loses one: 301 gives 300.
    QCOMPARE(scene->BoundBoxSize, 2 * (scene->height() / 2));
    QVERIFY(scene->BoundBoxSize > before);
  }

  void linesThroughTwoPoints() {
    MessageLog log;
    TFXGer3d sheet;
    ShowActive(&sheet);
    // The first point becomes p and the difference of the points becomes the direction, for x 1 -
    // 4 = -3. The term 1/3 arrives in the field as a decimal number of 15 digits.
    AnswerTwoPoints({"1", "2", "1/3", "4", "0", "1"});
    sheet.Btn1->click();
    QCOMPARE(sheet.EDitpx->text(), QStringLiteral("1"));
    QCOMPARE(sheet.Editpz->text(), QStringLiteral("0.333333333333333"));
    QCOMPARE(sheet.Editux->text(), QStringLiteral("-3"));  // A - B
    QCOMPARE(sheet.Edituy->text(), QStringLiteral("2"));
    QCOMPARE(sheet.Edituz->text(), QStringLiteral("-0.666666666666667"));
    QCOMPARE(sheet.focusWidget(), sheet.EDitpx);  // the focus once the window is active again

    // A marker text: if the refused dialog wrote anything to the fields of h, it would be gone.
    sheet.Editqx->setText(QStringLiteral("keep"));
    // Equal points give the direction zero and no line, hence message 11; the empty grid further
    // down gives message 10.
    AnswerTwoPoints({"1", "1", "1", "1", "1", "1"});
    sheet.Btn2->click();
    QCOMPARE(log.numbers, std::vector<int>{11});
    QCOMPARE(sheet.Editqx->text(), QStringLiteral("keep"));
    AnswerTwoPoints({});
    sheet.Btn1->click();
    QCOMPARE(log.numbers, (std::vector<int>{11, 10}));
  }

  void fileClipboardAndPrinter() {
    SettingsGuard guard;
    QTemporaryDir dir;
    TFXGer3d sheet;
    ShowActive(&sheet);
    // A term and an empty field among the numbers: the file has to keep what was typed, 2*pi and
    // not its value, and an empty field has to come back empty.
    Enter(sheet, {"1", "2*pi", "", "2", "1", "-1", "0", "-1", "4", "1", "1", "1"});
    // SheetFileName is shared by all sheets, so the second sheet loads exactly the file that the
    // first one saved.
    SheetFileName = dir.filePath(QStringLiteral("sheet.dat")).toStdString();
    sheet.SaveSheet();
    const QByteArray file = ReadFile(QString::fromStdString(SheetFileName));
    QVERIFY(file.contains("[xger3d]"));
    QVERIFY(file.contains("py=2*pi"));
    QVERIFY(file.contains("vz=1"));
    TFXGer3d loaded;
    loaded.LoadSheet();
    QCOMPARE(loaded.Editpy->text(), QStringLiteral("2*pi"));
    QCOMPARE(loaded.Editpz->text(), QString());
    QCOMPARE(loaded.Editvz->text(), QStringLiteral("1"));

    // The empty pz does not stop the calculation; the print below still names the lines skew.
    sheet.BtnOK(0)->click();
    sheet.BtnOK(1)->click();
    sheet.Snapshot();
    // The snapshot is taken on the scene page and has the scene's pixel size, not that of the
    // whole window.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), sheet.Scene()->size());

    // Print: title and memo, then the scene in the same job.
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    const QStringList page = PrintedText(sheet, pdf);
    QVERIFY(ReadFile(pdf).startsWith("%PDF"));
    // Without the tool there is no text to compare, but the file has already been checked to be a
    // PDF.
    if (page.isEmpty()) QSKIP("pdftotext is not installed");
    // The text and, below it, the scene with its axis names, in one job (a job of its own would
    // have replaced the text in the file). indexOf matches whole lines.
    const int title = page.indexOf(QRegularExpression(QStringLiteral("\\s*Schnitt von zwei Geraden.*")));
    const int skew = page.indexOf(QRegularExpression(QStringLiteral("\\s*Windschiefe Geraden\\s*")));
    const int z = page.indexOf(QRegularExpression(QStringLiteral("\\s*Z\\s*")));
    QVERIFY(title >= 0);
    QVERIFY(skew > title);
    // The axis name Z stands alone on its line and comes from the scene, so finding it after the
    // result text shows that the drawing follows the memo.
    QVERIFY(z > skew);
  }
};

QTEST_MAIN(XGer3dFormTest)
#include "XGer3dFormTest.moc"

// The spatial worksheets' forms offscreen: every menu command opens its worksheet, a failed
// input leaves the result page and the scene as they were, the point dialogs fill the fields,
// the distance worksheets focus the last refused field, and the plane's scene is rebuilt in its
// start view.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "SheetTestUtil.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UStringGrid.h"
#include "geometry3d/Uabstpg.h"
#include "geometry3d/Uabstpp.h"
#include "geometry3d/Uebene.h"
#include "geometry3d/Ugetabc.h"
#include "geometry3d/Uxebku.h"
#include "geometry3d/Uxgereb.h"
#include "geometry3d/Uxgerk.h"
#include "geometry3d/Uxkugel.h"
#include "geometry3d/uGetAB3D.h"
#include "platform/Rot3D.h"

namespace {

// The split keeps empty parts, so two spaces in a row leave a field empty: "0 0 0  ( 0 0 3" clears
// the fourth field and puts "(" in the fifth. Fields beyond the end of the list are cleared as
// well, since value() returns an empty string there.
void Enter(const QList<QLineEdit*>& edits, const QString& values) {
  const QStringList v = values.split(QLatin1Char(' '));
  for (int i = 0; i < edits.size(); ++i) edits[i]->setText(v.value(i));
}

QStringList Texts(const QList<QLineEdit*>& edits) {
  QStringList t;
  for (const QLineEdit* e : edits) t << e->text();
  return t;
}

// Answers the next point dialog with the given cells (row by row) and OK.
template <typename Dialog>
void AnswerPoints(const QStringList& cells) {
  // The answer must be queued before the click that opens the dialog, because the click does not
  // return until the modal dialog closes. The zero timer fires in the dialog's own event loop,
  // when it is the active modal widget. The cells are captured by value since the lambda outlives
  // this call.
  QTimer::singleShot(0, [cells] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY(d);
    for (int i = 0; i < cells.size(); ++i) d->Grid()->SetCell(i % 3 + 1, i / 3 + 1, cells[i]);
    d->OKBtnClick();
  });
}

}  // namespace

// Qt Test runs the private slots in the order declared, initTestCase first.
// KeepsResultsAfterFailure stands above that section, so it is a plain helper and not a test of
// its own.
class SpaceFormsTest : public QObject {
  Q_OBJECT

  // Computes `good` on the result and the scene page, then `bad` (which fails with `message`):
  // the result page, the scene and, after a new layout, the scene again are those of `good`.
  void KeepsResultsAfterFailure(TSceneWorksheet& sheet, const QList<QLineEdit*>& edits, const QString& good,
                                const QString& bad, int message) {
    MessageLog log;
    ShowActive(&sheet);
    Enter(edits, good);
    sheet.Tabulator()->setCurrentIndex(1);
    const QStringList memo = sheet.PageLines(1);
    sheet.Tabulator()->setCurrentIndex(2);
    // This is a copy, as the scene is rebuilt further down and a reference would then show the new
    // items.
    const std::vector<Rot3DItem> items = sheet.Scene()->Items();
    const double scale = sheet.SceneScale();
    QVERIFY(items.size() > 3);
    QVERIFY(log.numbers.empty());

    Enter(edits, bad);
    // Both pages are tried with the bad input. Each attempt must fall back to the input page and
    // report once, which gives the message twice in the log.
    for (int page : {1, 2}) {
      sheet.Tabulator()->setCurrentIndex(page);
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    }
    QCOMPARE(log.numbers, (std::vector<int>{message, message}));
    QCOMPARE(sheet.PageLines(1), memo);
    // The new size can change the scene's scale, so the comparison below divides each coordinate
    // by the scale of its own layout.
    sheet.resize(sheet.width() + 40, sheet.height() + 30);
    sheet.relayout();
    const std::vector<Rot3DItem>& redrawn = sheet.Scene()->Items();
    QCOMPARE(redrawn.size(), items.size());
    // The last three items, the negative half-axes, are left out; the check for more than three
    // items above makes sure something is compared.
    for (size_t i = 0; i + 3 < items.size(); ++i)  // the same objects in world coordinates
      QVERIFY(std::fabs(redrawn[i].x1 / sheet.SceneScale() - items[i].x1 / scale) < 1e-9);
  }

 private slots:
  void initTestCase() { InitLook(); }

  void everyMenuCommandOpensItsWorksheet() {
    const struct {
      const char* command;
      const char* section;
      int pages;
      TTextIndex topic;
    } commands[] = {{"MXGE3d", "xgereb", 3, IXGerEb},  {"MAbstGE", "xgereb", 3, IXGerEb},
                    {"MXEE3d", "xebene", 3, IXEbene},  {"MAbstEE", "xebene", 3, IXEbene},
                    {"MXGK3d", "xgerk", 3, IXGerK},    {"MXEK3d", "xebku", 3, IXEbKu},
                    {"MXKK3d", "xkugel", 3, IXKugel},  {"MEbene", "ebene", 3, IEbene},
                    {"MGerade", "gerade", 2, IGerade}, {"MKugel2", "kugel2", 2, IKugel2},
                    {"MAbstPP", "abstandPP", 2, IAbstPP}, {"MAbstPG", "abstandPG", 2, IAbstPG},
                    {"MAbstPE", "abstandPG", 2, IAbstPE}};
    for (const auto& c : commands) {
      // Several commands lead to one section: MXGE3d and MAbstGE both open xgereb with the same
      // topic, while MAbstPG and MAbstPE share abstandPG but differ in their topic.
      const SheetKind* kind = FindSheetByCommand(c.command);
      QVERIFY2(kind, c.command);
      QCOMPARE(kind->section, std::string(c.section));
      std::unique_ptr<QWidget> w(kind->create(nullptr));
      auto* sheet = dynamic_cast<TWorksheet*>(w.get());
      QVERIFY2(sheet, c.command);
      QCOMPARE(sheet->PageCount(), c.pages);
      QCOMPARE(sheet->Topic(), c.topic);
      QCOMPARE(sheet->Section(), std::string(c.section));
    }
    // The section shared by two worksheets opens the point-line worksheet.
    QVERIFY(FindSheetBySection("abstandPG") == FindSheetByCommand("MAbstPG"));
  }

  void failedInputKeepsResultsAndScene() {
    {
      TFXGerK s;
      // The good line runs through the centre of the unit sphere. With y = 2 it passes at distance
      // 2, more than the radius 1, hence message 19.
      KeepsResultsAfterFailure(s, {s.Edit21, s.Edit22, s.Edit23, s.Edit24, s.EDitpx, s.Editpy, s.Editpz, s.Editux,
                                   s.Edituy, s.Edituz},
                               "0 0 0 1 -2 0 0 1 0 0", "0 0 0 1 -2 2 0 1 0 0", 19);
    }
    {
      TFXEbKu s;
      // The plane z = 1 cuts the sphere of radius 2 about the origin; z = 3 lies beyond it and
      // gives message 16.
      KeepsResultsAfterFailure(s, {s.Edit11, s.Edit12, s.Edit13, s.Edit14, s.Edit21, s.Edit22, s.Edit23, s.Edit24},
                               "0 0 1 1 0 0 0 2", "0 0 1 3 0 0 0 2", 16);
    }
    {
      TFXKugel s;
      // Radii 5 and 3 meet for centre distances from 2 to 8: 4 works, 10 gives message 15.
      KeepsResultsAfterFailure(s, {s.Edit11, s.Edit12, s.Edit13, s.Edit14, s.Edit21, s.Edit22, s.Edit23, s.Edit24},
                               "0 0 0 5 4 0 0 3", "0 0 0 5 10 0 0 3", 15);
    }
  }

  void dialogsFillTheFields() {
    MessageLog log;
    TFXGerEb plane;
    ShowActive(&plane);
    // Here the point is A and the direction B - A, so (1, 1, 1) and (3, 3, 3) give the direction
    // (2, 2, 2).
    AnswerPoints<TFGetAB3D>({"1", "1", "1", "3", "3", "3"});
    plane.Btn3->click();
    QCOMPARE(Texts({plane.EDitpx, plane.Editpy, plane.Editpz, plane.Editux, plane.Edituy, plane.Edituz}),
             (QStringList{"1", "1", "1", "2", "2", "2"}));
    // The points on the three axes at 1 span x + y + z = 1, hence four ones.
    AnswerPoints<TFGetABC>({"1", "0", "0", "0", "1", "0", "0", "0", "1"});
    plane.Btn2->click();
    QCOMPARE(Texts({plane.Edit11, plane.Edit12, plane.Edit13, plane.Edit14}), (QStringList{"1", "1", "1", "1"}));
    // Three points on one line span no plane: message 8, and the coefficients of the previous
    // answer stay.
    AnswerPoints<TFGetABC>({"0", "0", "0", "1", "1", "1", "2", "2", "2"});
    plane.Btn2->click();
    QCOMPARE(log.numbers, std::vector<int>{8});
    QCOMPARE(Texts({plane.Edit11, plane.Edit12, plane.Edit13, plane.Edit14}), (QStringList{"1", "1", "1", "1"}));

    TFAbstPG line;
    ShowActive(&line);
    // The same two points as above, but this worksheet takes the direction as A - B, so the signs
    // are reversed.
    AnswerPoints<TFGetAB3D>({"1", "1", "1", "3", "3", "3"});
    line.Btn2->click();
    QCOMPARE(Texts({line.edqx, line.edqy, line.edqz, line.edvx, line.edvy, line.edvz}),
             (QStringList{"1", "1", "1", "-2", "-2", "-2"}));
    // Equal points give no direction, so message 10 joins the earlier 8 in the shared log and the
    // fields keep their values.
    AnswerPoints<TFGetAB3D>({"1", "1", "1", "1", "1", "1"});
    line.Btn2->click();
    QCOMPARE(log.numbers, (std::vector<int>{8, 10}));
    QCOMPARE(line.edvx->text(), QStringLiteral("-2"));
  }

  void distanceFocusesTheLastRefusedField() {
    MessageLog log;
    TFAbstPP sheet;
    ShowActive(&sheet);
    // Both "2*" in A.y and 1e16 in B.z are refused, with one message. The focus goes to B.z, the
    // last of them, unlike the spheres worksheet below, which goes to the first.
    Enter({sheet.edAx, sheet.edAy, sheet.edAz, sheet.edBx, sheet.edBy, sheet.edBz}, "1 2* 3 4 5 1e16");
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), sheet.edBz);
  }

  // An empty radius counts as 0 and is refused as a typed 0 is, in its place among the
  // fields: one message, and the first refused field has the focus.
  void emptyRadiusIsRefusedInItsPlace() {
    MessageLog log;
    TFXKugel spheres;
    ShowActive(&spheres);
    // The double space leaves Edit14 empty and puts "(" in Edit21. Both are refused, and the empty
    // radius comes first.
    Enter({spheres.Edit11, spheres.Edit12, spheres.Edit13, spheres.Edit14, spheres.Edit21, spheres.Edit22,
           spheres.Edit23, spheres.Edit24},
          "0 0 0  ( 0 0 3");
    spheres.Tabulator()->setCurrentIndex(1);
    QCOMPARE(QApplication::focusWidget(), spheres.Edit14);
    TFXGerK line;
    ShowActive(&line);
    Enter({line.Edit21, line.Edit22, line.Edit23, line.Edit24, line.EDitpx, line.Editpy, line.Editpz, line.Editux,
           line.Edituy, line.Edituz},
          "0 0 0  -2 0 0 1 0 0");
    line.Tabulator()->setCurrentIndex(1);
    QCOMPARE(QApplication::focusWidget(), line.Edit24);
    QCOMPARE(log.numbers, (std::vector<int>{22, 22}));
  }

  // The parameter of the line has one name on the input page and in the result lines.
  void pointLineNamesItsParameterOnce() {
    TFAbstPG line;
    Enter({line.edpx, line.edpy, line.edpz, line.edqx, line.edqy, line.edqz, line.edvx, line.edvy, line.edvz},
          "1 0 0 0 0 0 0 0 1");
    line.relayout();
    QCOMPARE(Child<QLabel>(&line, "Lblvy")->text(), QStringLiteral(" + t · "));
    line.Tabulator()->setCurrentIndex(1);
    // Index 3 is the middle row of the vector equation, so its two zeros are the y components of
    // the point and of the direction (0, 0, 1).
    QCOMPARE(line.PageLines(1).value(3), QStringLiteral("g : x = | 0 | + t·| 0 |"));
  }

  void planeSceneIsRebuiltInItsStartView() {
    MessageLog log;
    TFEbene sheet;
    ShowActive(&sheet);
    const size_t empty = sheet.Scene()->Items().size();
    QCOMPARE(empty, size_t(3));  // before any input: the negative half-axes only
    const QStringList cells = {"1", "0", "0", "0", "1", "0", "0", "0", "1"};
    for (int i = 0; i < 9; ++i) sheet.Punkte->SetCell(i % 3 + 1, i / 3 + 1, cells[i]);
    sheet.Tabulator()->setCurrentIndex(2);
    const size_t items = sheet.Scene()->Items().size();
    QVERIFY(items > empty + 3);
    sheet.Scene()->SetViewAngles(10, 20, 30);
    sheet.relayout();
    // An unchanged count shows that the rebuild replaces the items instead of adding to them.
    QCOMPARE(sheet.Scene()->Items().size(), items);
    // The angles set above are dropped by relayout, and the view is back at 100 and 240.
    QCOMPARE(sheet.Scene()->ViewAngleX(), 100.0);
    QCOMPARE(sheet.Scene()->ViewAngleZ(), 240.0);
    QVERIFY(log.numbers.empty());
  }
};

QTEST_MAIN(SpaceFormsTest)
#include "SpaceFormsTest.moc"

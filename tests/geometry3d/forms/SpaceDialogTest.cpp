// The point and plane dialogs: values, refusals with the focus on the first bad input, cancel.
#include <QLineEdit>
#include <QPushButton>

#include "SheetTestUtil.h"
#include "core/frame/UStringGrid.h"
#include "geometry3d/Ugetabc.h"
#include "geometry3d/Ugetvgl.h"
#include "geometry3d/uGetAB3D.h"

namespace {

// Cells run row by row, x then y then z. Index i goes to column i % 3 + 1 and row i / 3 + 1
// because column 0 and row 0 hold the headings, so i = 4 lands in column 2, row 2, the y of B. A
// shorter list leaves the remaining cells as they are.
void Fill(TStringGrid* grid, const QStringList& cells) {
  for (int i = 0; i < cells.size(); ++i) grid->SetCell(i % 3 + 1, i / 3 + 1, cells[i]);
}

}  // namespace

class SpaceDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void pointsAreReadAsTermsEmptyCellsAsZero() {
    MessageLog log;
    TFGetAB3D dialog;
    dialog.show();
    QCOMPARE(dialog.Grid()->ColCount(), 4);
    QCOMPARE(dialog.Grid()->RowCount(), 3);
    QCOMPARE(dialog.Grid()->Cell(1, 0), QStringLiteral("x"));
    QCOMPARE(dialog.Grid()->Cell(0, 2), QStringLiteral("B"));
    Fill(dialog.Grid(), {"1", "2*pi", "", "-4", "1/4", "1e15"});
    dialog.OKBtnClick();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(log.numbers.empty());
    QCOMPARE(dialog.p1.x, 1.0L);
    // 1e-18 is about two steps of an 80-bit long double near 6.28. A value that passed through
    // double would be off by about 2.4e-16 and fail here.
    QVERIFY(fabsl(dialog.p1.y - 2 * 3.14159265358979323846L) < 1e-18L);
    QCOMPARE(dialog.p1.z, 0.0L);
    QCOMPARE(dialog.p2.x, -4.0L);
    QCOMPARE(dialog.p2.y, 0.25L);
    // 1e15 is accepted here and 2e15 refused in the next test, so the two together bracket the
    // limit for a cell.
    QCOMPARE(dialog.p2.z, 1e15L);

    TFGetABC empty;  // all cells empty: the origin three times
    empty.show();
    empty.OKBtnClick();
    QCOMPARE(empty.result(), int(QDialog::Accepted));
    QCOMPARE(empty.p3.z, 0.0L);
  }

  void refusedCellsShowOneMessageAndTheFirstBecomesCurrent() {
    const struct {
      QStringList cells;
      int col, row;
    } cases[] = {
        {{"1", "2", "3", "x+", "5", "6"}, 1, 2},                 // B.x
        {{"1", "1/0", "3", "4", "5", "6", "7", "8", "2e15"}, 2, 1},  // A.y and C.z
    };
    for (const auto& c : cases) {
      MessageLog log;
      TFGetABC dialog;
      ShowActive(&dialog);
      Fill(dialog.Grid(), c.cells);
      dialog.OKBtnClick();
      // Rejected is also the result a fresh QDialog starts with, so it proves little alone; that
      // the dialog is still visible shows that OK was refused.
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QVERIFY(dialog.isVisible());
      // The second case has two bad cells but expects a single 22: the message comes once per OK,
      // not once per cell.
      QCOMPARE(log.numbers, std::vector<int>{22});
      QCOMPARE(dialog.Grid()->CurrentCol(), c.col);
      QCOMPARE(dialog.Grid()->CurrentRow(), c.row);
    }
  }

  void planeInVectorForm() {
    MessageLog log;
    TFGetVGl dialog;
    ShowActive(&dialog);
    QLineEdit* edits[] = {dialog.Epx, dialog.Epy, dialog.Epz, dialog.Eux, dialog.Euy,
                          dialog.Euz, dialog.Evx, dialog.Evy, dialog.Evz};
    // The fields get 1 to 9, so p = (1, 2, 3), u = (4, 5, 6) and v = (7, 8, 9); indices 4 and 7
    // spoiled below are u.y and v.y.
    for (int i = 0; i < 9; ++i) edits[i]->setText(QString::number(i + 1));
    edits[4]->setText(QStringLiteral("sqrt(-1)"));
    edits[7]->setText(QStringLiteral("("));
    dialog.OKBtnClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(QApplication::focusWidget(), edits[4]);
    edits[4]->setText(QStringLiteral("3^2"));
    edits[7]->clear();
    // OK is pressed again on the same dialog, so a refusal must leave no trace once the fields are
    // corrected: 3^2 reads as 9, the cleared v.y as 0.
    dialog.OKBtnClick();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.p.z, 3.0L);
    QCOMPARE(dialog.u.y, 9.0L);
    QCOMPARE(dialog.v.y, 0.0L);
    QCOMPARE(dialog.v.z, 9.0L);
    QVERIFY(dialog.Evz->x() + dialog.Evz->width() <= dialog.width());
    QVERIFY(dialog.ESCBtn->x() + dialog.ESCBtn->width() <= dialog.width());
  }

  void escapeCancels() {
    TFGetAB3D dialog;
    ShowActive(&dialog);
    Fill(dialog.Grid(), {"7"});
    dialog.ESCBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The 7 typed for A.x must not reach p1 when the dialog is cancelled.
    QCOMPARE(dialog.p1.x, 0.0L);
    TFGetVGl plane;
    ShowActive(&plane);
    QTest::keyClick(&plane, Qt::Key_Escape);
    QVERIFY(!plane.isVisible());
    QCOMPARE(plane.result(), int(QDialog::Rejected));
  }
};

QTEST_MAIN(SpaceDialogTest)
#include "SpaceDialogTest.moc"

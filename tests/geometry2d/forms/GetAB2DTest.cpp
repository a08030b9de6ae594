// The dialog of a line through two points and what the worksheets of lines do with it.
#include <QLineEdit>
#include <QTimer>

#include "SheetTestUtil.h"
#include "core/frame/UStringGrid.h"
#include "geometry2d/Ugetab2d.h"

namespace {

// Fills the cells A.x, A.y, B.x, B.y of the dialog that opens next and presses OK, or ESC when
// cells is empty.
void AnswerDialog(const QStringList& cells) {
  // The call that opens the dialog blocks until it closes, so the answer is queued beforehand and
  // runs in the dialog's event loop. The cells are captured by copy, as this function has returned
  // by then.
  QTimer::singleShot(0, [cells] {
    auto* dialog = qobject_cast<TFGetAB2D*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    if (cells.isEmpty()) {
      dialog->ESCBtnClick();
      return;
    }
    // Column and row 0 hold the headings; i = 2 goes to column 1, row 2, which is B.x.
    for (int i = 0; i < 4; ++i) dialog->Punkte->SetCell(i % 2 + 1, i / 2 + 1, cells[i]);
    dialog->OKBtnClick();
  });
}

}  // namespace

class GetAB2DTest : public QObject {
  Q_OBJECT

  QWidget owner_;
  // Children of owner_, which deletes them.
  QLineEdit *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;

  QStringList Fields() const { return {a_->text(), b_->text(), c_->text()}; }
  void SetFields(const QStringList& t) {
    a_->setText(t[0]);
    b_->setText(t[1]);
    c_->setText(t[2]);
  }

 private slots:
  void initTestCase() {
    InitLook();
    a_ = new QLineEdit(&owner_);
    b_ = new QLineEdit(&owner_);
    c_ = new QLineEdit(&owner_);
    ShowActive(&owner_);
  }

  // The fields hold a, b, c of a·x + b·y = c. The points (1|2) and (1|5) give a = 2 - 5 = -3, b =
  // 1 - 1 = 0 and c = -3 · 1 = -3.
  void linesThroughTwoPoints() {
    const struct {
      QStringList cells;
      QStringList fields;
    } cases[] = {
        {{"0", "0", "1", "1"}, {"-1", "1", "0"}},
        {{"1", "2", "1", "5"}, {"-3", "0", "-3"}},                      // the vertical x = 1
        {{"", "", "sqrt(2)", "1"}, {"-1", "1.4142135623731", "0"}},  // terms; empty is 0
    };
    for (const auto& c : cases) {
      MessageLog log;
      // Values that no case yields, so fields left unwritten would show.
      SetFields({"7", "8", "9"});
      AnswerDialog(c.cells);
      QVERIFY(AskLineThroughPoints(&owner_, a_, b_, c_, 10, a_));
      QCOMPARE(Fields(), c.fields);
      QVERIFY(log.numbers.empty());
      QCOMPARE(owner_.focusWidget(), a_);
    }
  }

  void equalPointsLeaveTheFields() {
    // The caller chooses the message for equal points; two numbers show that the argument is used
    // and not a fixed one.
    for (int message : {10, 11}) {
      MessageLog log;
      SetFields({"7", "8", "9"});
      AnswerDialog({"2", "3", "2", "3"});
      QVERIFY(!AskLineThroughPoints(&owner_, a_, b_, c_, message, b_));
      QCOMPARE(log.numbers, std::vector<int>{message});
      QCOMPARE(Fields(), (QStringList{"7", "8", "9"}));
      QCOMPARE(owner_.focusWidget(), b_);
    }
  }

  void cancelChangesNothing() {
    MessageLog log;
    SetFields({"7", "8", "9"});
    // The empty list makes AnswerDialog press ESC.
    AnswerDialog({});
    QVERIFY(!AskLineThroughPoints(&owner_, a_, b_, c_, 10, a_));
    QCOMPARE(Fields(), (QStringList{"7", "8", "9"}));
    QVERIFY(log.numbers.empty());
  }

  void refusedCellStaysSelected() {
    MessageLog log;
    // The dialog is driven directly here, without AskLineThroughPoints, so that its state after
    // the refused OK can be examined.
    TFGetAB2D dialog;
    ShowActive(&dialog);
    QCOMPARE(dialog.Punkte->Cell(2, 0), QStringLiteral("y"));
    QCOMPARE(dialog.Punkte->Cell(0, 2), QStringLiteral("B"));
    const QStringList cells = {"1", "2", "1+", "4"};
    for (int i = 0; i < 4; ++i) dialog.Punkte->SetCell(i % 2 + 1, i / 2 + 1, cells[i]);
    dialog.OKBtnClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QVERIFY(dialog.isVisible());
    // Rejected is also the initial result of a QDialog; with the dialog still visible it shows
    // that OK did not accept.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cell index 2, the unfinished term 1+, lies in column 1, row 2; it stays selected with its
    // text unchanged for correction.
    QCOMPARE(dialog.Punkte->CurrentCol(), 1);
    QCOMPARE(dialog.Punkte->CurrentRow(), 2);
    QCOMPARE(dialog.Punkte->Cell(1, 2), QStringLiteral("1+"));
  }
};

QTEST_MAIN(GetAB2DTest)
#include "GetAB2DTest.moc"

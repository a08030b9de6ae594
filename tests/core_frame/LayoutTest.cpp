// The form layout kit: default sizes, the legend, label and edit pairs in both reading
// directions, the grid sizes, and the result memo's horizontal scroll bar.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "core/settings/Uinit.h"
#include "core/frame/ULayout.h"
#include "core/frame/UWorksheet.h"

namespace {
// A worksheet with a result page.
class MemoSheet : public TWorksheet {
 public:
  // The memo is added with index 1, the same index the scroll bar test selects on the tabulator
  // before it measures.
  MemoSheet() : TWorksheet(nullptr, IXGer3d, "") {
    AddPage(IPage, 1);
    AddPage(IPage, 3);
    Memo = AddMemo(1);
    FinishCreate();
  }
  QPlainTextEdit* Memo;
  using TWorksheet::ShowLines;
};
}  // namespace

// Zoom and BiDi are globals that the tests overwrite freely. Qt Test calls init before and cleanup
// after each test slot, so the values found at the start are put back and no test depends on the
// one before it.
class LayoutTest : public QObject {
  Q_OBJECT

  int savedZoom_ = 100, savedBiDi_ = 0;

 private slots:
  void init() {
    savedZoom_ = Zoom;
    savedBiDi_ = BiDi;
    SetSharedFonts();
    ApplyZoomLayout();
  }
  // The values are restored here and not at the end of each test, because a failed QCOMPARE or
  // QVERIFY returns from the test at once, while cleanup still runs.
  void cleanup() {
    Zoom = savedZoom_;
    BiDi = savedBiDi_;
    ApplyZoomLayout();
  }

  // A result memo shows its horizontal scroll bar for a line wider than the memo, not for one
  // that fits beside the left margin and leaves less than the margin at the right.
  void resultMemoScrollsOnlyForWideLines() {
    MemoSheet sheet;
    sheet.show();
    // A widget on a hidden tab page is never visible, so the isVisible checks below need the
    // memo's page in front.
    sheet.Tabulator()->setCurrentIndex(1);
    QPlainTextEdit* memo = sheet.Memo;
    const std::string line(40, '8');
    MemoSheet::ShowLines(memo, {"Abstand", line, "x"});
    // The width is measured in the memo's own font, so the test holds for whatever font is
    // installed.
    const int text = QFontMetrics(memo->font()).horizontalAdvance(QString::fromStdString(line));
    const int margin = static_cast<int>(memo->document()->documentMargin());
    // With a margin of 1, the margin + 1 used below would already cover both sides. From 2 on it
    // falls short: a margin of 4 gives 5 spare pixels where both sides need 8.
    QVERIFY(margin >= 2);
    // What the memo's width loses to its frame is added back, so that the viewport gets exactly
    // text + margin + 1 pixels.
    const int frame = memo->width() - memo->viewport()->width();
    memo->setFixedWidth(frame + text + margin + 1);  // room for the left margin, not the right
    QCoreApplication::processEvents();
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    // Two more digits need far more than the single spare pixel, so this line has to scroll.
    MemoSheet::ShowLines(memo, {"Abstand", line + "88", "x"});
    QCoreApplication::processEvents();
    QVERIFY(memo->horizontalScrollBar()->maximum() > 0);
    QVERIFY(memo->horizontalScrollBar()->isVisible());
  }

  // The sizes scale with Zoom: IPrim is 560 x 270 at 100 and 560 * 80 / 100 = 448 by 270 * 80 /
  // 100 = 216 at 80.
  void defaultFormSizes() {
    struct Case {
      TTextIndex topic;
      int zoom, width, height;
    } cases[] = {{IPlot3d, 100, 600, 520}, {IWinCalc, 100, 520, 260}, {IPrim, 100, 560, 270},
                 {IKombi, 100, 560, 340}, {IIter, 100, 600, 340}, {IPrim, 80, 448, 216},
                 {IRegr, 150, 960, 600}};
    for (const auto& c : cases) {
      Zoom = c.zoom;
      int w = 0, h = 0;
      DefaultFormSize(c.topic, w, h);
      QCOMPARE(QSize(w, h), QSize(c.width, c.height));
    }
  }

  void legendBoxAtZoom80() {
    Zoom = 80;
    ApplyZoomLayout();
    QWidget page;
    page.resize(500, 300);
    auto* input = new QGroupBox(QStringLiteral("x"), &page);
    auto* legend = new QGroupBox(&page);
    // The buttons are locals declared after page, so they are destroyed first and leave legend
    // before page deletes it. Declared earlier, they would be deleted twice.
    QPushButton ok(legend), esc(legend), help(legend);
    SetLegendBox(500, input, legend, &ok, &esc, &help);
    QCOMPARE(legend->geometry(), QRect(500 - 64, 0, 64, 300));
    // The input box ends at 439 while the legend starts at 436, so the two overlap by 3 pixels.
    QCOMPARE(input->geometry(), QRect(0, 0, 500 - 61, 300));
    QCOMPARE(input->title(), QString());
    QCOMPARE(esc.geometry(), QRect(3, 28, 57, 16));
    QCOMPARE(ok.text(), QStringLiteral("OK"));
    QVERIFY(ok.isDefault());
  }

  void labelEditFollowsTheReadingDirectionOnlyInSetA() {
    QWidget parent;
    QLabel label(&parent);
    QLineEdit edit(&parent);
    BiDi = 1;
    SetLabelEdit(&label, &edit, 16, 40, 50, QStringLiteral("a = "));
    // With BiDi set, SetLabelEdit puts the edit at 16 and the label behind it. SetLabelEdit2
    // ignores BiDi and keeps the label first, so its edit starts at 16 + 50 = 66.
    QCOMPARE(edit.geometry(), QRect(16, 40, EditWidth, RowHeight));
    QCOMPARE(label.geometry(), QRect(16 + EditWidth, 40, 50, RowHeight));
    SetLabelEdit2(&label, &edit, 16, 40, 50, QStringLiteral("a = "));
    QCOMPARE(label.geometry(), QRect(16, 40, 50, RowHeight));
    QCOMPARE(edit.geometry(), QRect(66, 40, EditWidth, RowHeight));
    QVERIFY(label.alignment() & Qt::AlignRight);
  }

  void rowRoutinesRestoreTheEditWidth() {
    QWidget parent;
    QLabel l1(&parent), l2(&parent), l3(&parent), l4(&parent);
    QLineEdit a(&parent), b(&parent), c(&parent), d(&parent);
    SetPlaneRow(&l1, &l2, &l3, &l4, &a, &b, &c, &d, QStringLiteral("E : "), 16, 40);
    QCOMPARE(a.width(), 96);
    QCOMPARE(b.x(), l2.x() + l2.width());
    // The row routines use narrower edits, 96 and 80 wide, yet the shared EditWidth must still be
    // 120 afterwards, or every pair laid out later would shrink.
    QCOMPARE(EditWidth, 120);
    SetSphereRow(&l1, &l2, &a, &b, &c, &d, QStringLiteral("M( "), QStringLiteral(" ) r = "), 16, 40);
    QCOMPARE(b.geometry(), QRect(a.x() + 80, 40, 80, RowHeight));
    QCOMPARE(EditWidth, 120);
  }

  void matrixGridShowsAtMostFiveByFive() {
    TStringGrid grid;
    SetMatrixGrid(&grid, 10, 20, 3, 5, QStringLiteral("A"));
    const QSize plain = grid.size();
    // Three data rows and the header make 4 * 20; five data columns of 80 stand beside a header
    // column of 20.
    QCOMPARE(plain, QSize(20 + 5 * 80 + 7 + 2, 4 * 20 + 5 + 2));
    QCOMPARE(grid.Cell(0, 0), QStringLiteral("A"));
    QCOMPARE(grid.Cell(5, 0), QStringLiteral("5"));
    QCOMPARE(grid.Cell(0, 3), QStringLiteral("3"));
    SetMatrixGrid(&grid, 10, 20, 3, 7, QStringLiteral("A"));
    QCOMPARE(grid.ColCount(), 8);
    // Seven columns keep the width of five; the grid only grows by 18 in height for the horizontal
    // scroll bar.
    QCOMPARE(grid.size(), plain + QSize(0, 18));
    QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void pointGridHeaders() {
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(3);
    SetPointGrid(&grid, 0, 0);
    QCOMPARE(grid.Cell(1, 0) + grid.Cell(2, 0) + grid.Cell(3, 0), QStringLiteral("xyz"));
    QCOMPARE(grid.Cell(0, 1) + grid.Cell(0, 2), QStringLiteral("AB"));
    QCOMPARE(grid.size(), QSize(5 + 3 * 100 + 20 + 2, 4 + 3 * 20 + 2));
    grid.SetCell(1, 1, QStringLiteral("1"));
    grid.SetCell(3, 2, QStringLiteral("-2.5"));
    // RowLines leaves out the fixed row and column and joins the cells with tabs; empty cells keep
    // their tabs, so three columns always give two.
    QCOMPARE(grid.RowLines(), (QStringList{QStringLiteral("1\t\t"), QStringLiteral("\t\t-2.5")}));
  }

  // Without a fixed row the data cells start at row 0, without a fixed column at column 0; the
  // header that is not fixed is hidden.
  void gridWithoutFixedRowOrColumn() {
    TStringGrid names;
    // The first argument counts fixed columns, the second fixed rows.
    names.SetFixed(1, 0);
    names.SetRowCount(3);
    QCOMPARE(names.rowCount(), 3);
    QVERIFY(names.horizontalHeader()->isHidden());
    names.SetCell(0, 0, QStringLiteral(" f1"));
    names.SetCell(1, 0, QStringLiteral("x"));
    names.SetCell(1, 2, QStringLiteral("x^2"));
    QCOMPARE(names.verticalHeaderItem(0)->text(), QStringLiteral(" f1"));
    QCOMPARE(names.RowLines(), (QStringList{QStringLiteral("x"), QString(), QStringLiteral("x^2")}));

    TStringGrid brackets;
    brackets.SetFixed(0, 1);
    brackets.SetColCount(2);
    brackets.SetRowCount(3);
    QCOMPARE(brackets.columnCount(), 2);
    QVERIFY(brackets.verticalHeader()->isHidden());
    brackets.SetCell(0, 1, QStringLiteral(" ["));
    brackets.SetCell(1, 0, QStringLiteral("re"));
    QCOMPARE(brackets.horizontalHeaderItem(1)->text(), QStringLiteral("re"));
    // Column comes before row, and the fixed row counts: row 2 is the second data row.
    brackets.EditCell(0, 2);
    QCOMPARE(brackets.CurrentCol(), 0);
    QCOMPARE(brackets.CurrentRow(), 2);
    QCOMPARE(brackets.RowLines(), (QStringList{QStringLiteral(" [\t"), QStringLiteral("\t")}));
  }
};

// QTEST_MAIN creates the QApplication that widgets need; the moc file is included because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

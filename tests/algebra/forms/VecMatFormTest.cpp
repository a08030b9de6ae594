// The vector and matrix worksheets as forms: worksheet files, sizes, result popups, the product
// page entered by its tab, and the pseudo-inverse memo as it is drawn.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>

#include "LongWorkUtil.h"
#include "SheetTestUtil.h"
#include "algebra/Ulinkom.h"
#include "algebra/Umatinv.h"
#include "algebra/Umatmul.h"
#include "algebra/Uspat.h"
#include "algebra/Usprod.h"
#include "algebra/uPseudo.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "core/shell/Umenu.h"
#include "core/frame/uMatExport.h"

namespace {

// Answers the CSV file dialogs with one name.
struct FileAnswer {
  // The constructor installs the new asker and keeps the one it replaces, which the destructor
  // puts back. The answer therefore holds for the scope of the object. The lambda ignores its
  // argument, so one name serves whatever kind of dialog asks.
  explicit FileAnswer(const QString& name)
      : previous(SetCsvFileAsker([name](bool) { return name; })) {}
  ~FileAnswer() { SetCsvFileAsker(previous); }
  CsvFileAsker previous;
};

// Line ends may be CR LF in a saved file; without the CR the text can be compared with plain
// literals.
QByteArray WithoutCr(QByteArray s) { return s.replace('\r', ""); }

}  // namespace

// These tests work on the widgets inside the test process. The usual path is to set the sizes,
// call relayout, fill the grid, click the button of page 0 and read the result through PageLines
// or the clipboard. A MessageLog collects the numbers of the messages shown meanwhile, so a test
// can tell a silent refusal from a reported one.
class VecMatFormTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Loads the section into its worksheet and saves it into a new file; returns that file.
  QByteArray RoundTrip(const QByteArray& section, const std::string& name) {
    SettingsGuard guard;
    const QString in = dir_.filePath(QStringLiteral("in.dat")), out = dir_.filePath(QStringLiteral("out.dat"));
    WriteFile(in, section);
    // A file left by an earlier call would otherwise pass for the result if nothing were saved.
    QFile::remove(out);
    std::unique_ptr<QWidget> w(FindSheetBySection(name)->create(nullptr));
    auto* sheet = dynamic_cast<TWorksheet*>(w.get());
    // LoadSheet and SaveSheet take no path but use SheetFileName, so it has to be changed between
    // the two calls, or the input would be overwritten.
    SheetFileName = in.toStdString();
    sheet->LoadSheet();
    SheetFileName = out.toStdString();
    sheet->SaveSheet();
    return WithoutCr(ReadFile(out));
  }

 private slots:
  void initTestCase() { InitLook(); }

  // Bad fields of the vector worksheets: one message box, the input page, and the focus on the
  // first bad field in the order of the blocks; the memo keeps what it showed.
  void badVectorFieldsGiveOneMessage() {
    struct Case {
      std::function<TVectorSheet*()> make;
      std::vector<std::pair<int, int>> bad;  // (block, component) holding "("
      std::pair<int, int> focused;
    };
    // Blocks and components count from 0. In the second case the field of block 2 is set first,
    // yet the focus belongs to (1, 2), because block 1 comes before block 2. In the third case (0,
    // 2) wins over (2, 2) and (3, 0).
    const Case cases[] = {
        {[] { return new TFSpat; }, {{0, 0}, {0, 1}, {0, 2}}, {0, 0}},
        {[] { return new TFSpat; }, {{2, 1}, {1, 2}}, {1, 2}},
        {[] { return new TFLinKom; }, {{3, 0}, {0, 2}, {2, 2}}, {0, 2}},
        {[] { return new TFSProd; }, {{1, 1}}, {1, 1}},
    };
    for (const Case& c : cases) {
      std::unique_ptr<TVectorSheet> sheet(c.make());
      ShowActive(sheet.get());
      for (auto [b, k] : c.bad) sheet->Edit(b, k)->setText(QStringLiteral("("));
      MessageLog log;
      sheet->BtnOK(0)->click();
      // Exactly one entry, even where three fields are bad.
      QCOMPARE(log.numbers, std::vector<int>{22});
      QCOMPARE(sheet->Tabulator()->currentIndex(), 0);
      // The application has a focus widget only while one of its windows is active, hence
      // ShowActive instead of a plain show.
      QCOMPARE(QApplication::focusWidget(), sheet->Edit(c.focused.first, c.focused.second));
      QVERIFY(sheet->PageLines(1).isEmpty());
    }
  }

  void theMenuCommandsOpenTheWorksheets() {
    SettingsGuard guard;
    TFMenu menu;
    menu.show();
    for (const char* command : {"MSProd", "MVProd", "MSpat", "MLinKomb", "MMatInv", "MMatMul", "MPseudo"}) {
      QVERIFY2(menu.CalcItems.at(command)->isEnabled(), command);
      QMdiSubWindow* window = menu.OpenCalculator(command);
      QVERIFY2(window && qobject_cast<TWorksheet*>(window->widget()), command);
    }
  }

  void sizesStayWithinTheStore() {
    // Loaded sizes are clamped to the ranges; so are typed ones.
    QCOMPARE(RoundTrip("[matinv]\nn=99\n", "matinv").left(13), QByteArray("[matinv]\nn=30"));
    QCOMPARE(RoundTrip("[pseudo]\nn=99\nm=99\n", "pseudo").left(18), QByteArray("[pseudo]\nn=30\nm=25"));
    QCOMPARE(RoundTrip("[matmul]\nn=1\nm=26\nl=-4\n", "matmul").left(22), QByteArray("[matmul]\nn=2\nm=25\nl=2\n"));
    // Setting the text from code does not emit editingFinished, so the lambda emits it to imitate
    // a user who leaves the field.
    auto type = [](TUpDown* spin, const char* text) {
      spin->Buddy()->setText(QString::fromLatin1(text));
      emit spin->Buddy()->editingFinished();
    };
    TFMatInv inv;
    inv.show();
    type(inv.SpinControl(), "99");
    QCOMPARE(inv.SpinControl()->Position(), 30);
    // The grid has a heading row and a heading column besides the 30 of the matrix; for this
    // reason cells are addressed from 1.
    QCOMPARE(inv.Grid()->RowCount(), 31);
    QCOMPARE(inv.Grid()->ColCount(), 31);
    TFPseudo pseudo;
    pseudo.show();
    type(pseudo.RowSpin(), "45");
    QCOMPARE(pseudo.RowSpin()->Position(), 30);
    QCOMPARE(pseudo.Grid()->RowCount(), 31);
  }

  void inverseResultPopup() {
    MessageLog log;
    TFMatInv sheet;
    sheet.show();
    QMenu* menu = sheet.ResultMenu();
    QVERIFY(menu);
    QAction* copy = menu->actions().at(0);
    QCOMPARE(copy->text(), QStringLiteral("Inverse Matrix kopieren"));
    sheet.SpinControl()->SetPosition(2);
    sheet.relayout();
    auto fill = [&](const QStringList& cells) {
      // SetCell takes the column first. The four texts therefore run row by row: k = 1 is column 2
      // of row 1, k = 2 is column 1 of row 2.
      for (int k = 0; k < 4; ++k) sheet.Grid()->SetCell(k % 2 + 1, k / 2 + 1, cells[k]);
      sheet.BtnOK(0)->click();
      QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
      // Leaves the result page, so that the next fill starts from the input again.
      sheet.BtnOK(1)->click();
    };
    // A singular matrix still leads to the result page, but there is no inverse to copy.
    fill({"1", "2", "2", "4"});
    QVERIFY(!copy->isEnabled());
    fill({"3", "0", "1", "7"});
    QVERIFY(copy->isEnabled());
    copy->trigger();
    // The matrix (3 0; 1 7) has determinant 21, so its inverse is (7 0; -1 3) / 21. The clipboard
    // carries 15 digits, semicolons between columns and CR LF after each row, finer than the memo
    // shows.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("0.333333333333333;0\r\n-0.0476190476190476;0.142857142857143\r\n"));
    // Going back to a singular matrix must disable the command again, or it would offer the
    // inverse of the matrix before.
    fill({"1", "2", "2", "4"});
    QVERIFY(!copy->isEnabled());
    QVERIFY(log.numbers.empty());
  }

  // A long inversion (30 x 30 decimals from 1E-300 to 1E15: whole numbers of thousands of
  // digits) runs as long work: ESC stops it, the input page shows and the results stay as they
  // were; the worksheet inverts afterwards.
  void escStopsALongInversion() {
    MessageLog log;
    TFMatInv sheet;
    ShowActive(&sheet);
    sheet.SpinControl()->SetPosition(30);
    sheet.relayout();
    // The mantissa always has 15 digits, because the remainder is added to 1E14 and stays below
    // 9E14. The exponent runs from -300 to 15. Cell (1, 1) becomes 0.100000000112648e-252.
    for (int i = 1; i <= 30; ++i)
      for (int j = 1; j <= 30; ++j)
        sheet.Grid()->SetCell(j, i, QStringLiteral("0.%1e%2")
                                        .arg(100000000000000LL + (7919LL * i + 104729LL * j * j) % 900000000000000LL)
                                        .arg((37 * i + 11 * j) % 316 - 300));
    const QStringList before = sheet.PageLines(1);
    // The key press has to be arranged before the click, since the click returns only when the
    // inversion has ended.
    WhenBusy(&sheet, [&sheet] { QTest::keyClick(&sheet, Qt::Key_Escape); });
    sheet.BtnOK(0)->click();
    QVERIFY(!sheet.Busy());
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(sheet.PageLines(1), before);
    QVERIFY(!sheet.ResultMenu()->actions().at(0)->isEnabled());
    // Stopping is the user's own wish and gives no message.
    QVERIFY2(log.numbers.empty(), qPrintable(log.texts.join(QLatin1Char('|'))));

    sheet.SpinControl()->SetPosition(2);
    sheet.relayout();
    for (int k = 0; k < 4; ++k) sheet.Grid()->SetCell(k % 2 + 1, k / 2 + 1, QStringList{"1", "2", "3", "4"}[k]);
    sheet.BtnOK(0)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QCOMPARE(sheet.PageLines(1).back(), QStringLiteral("Ordnung = 2,  Rang = 2,  Determinante = -2"));
  }

  void pseudoPopupCopiesTheInverseComputedLast() {
    TFPseudo sheet;
    sheet.show();
    sheet.ColSpin()->SetPosition(2);
    sheet.relayout();
    const QStringList cells{"2", "1", "1", "1", "0", "0"};  // 3 x 2: columns independent only
    for (int k = 0; k < 6; ++k) sheet.Grid()->SetCell(k % 2 + 1, k / 2 + 1, cells[k]);
    sheet.BtnOK(0)->click();
    QAction* copy = sheet.ResultMenu()->actions().at(0);
    QVERIFY(copy->isEnabled());
    copy->trigger();
    // With A = (2 1; 1 1; 0 0) the product of the transpose with A is (5 3; 3 2), whose inverse is
    // (2 -3; -3 5). Multiplied by the transpose this gives (1 -1 0; -1 2 0), the left inverse; the
    // zero row of A becomes its zero column.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1;-1;0\r\n-1;2;0\r\n"));
    for (int k = 0; k < 6; ++k) sheet.Grid()->SetCell(k % 2 + 1, k / 2 + 1, QStringLiteral("0"));
    sheet.BtnOK(1)->click();
    sheet.BtnOK(0)->click();
    QVERIFY(!copy->isEnabled());
  }

  void productPageByItsTabChecksBothFactors() {
    MessageLog log;
    TFMatMul sheet;
    ShowActive(&sheet);
    sheet.Grid1()->SetCell(2, 2, QStringLiteral("1/0"));
    // Choosing the tab directly skips the buttons, so the factors are checked at this point. A bad
    // first factor sends the user back to page 0, a bad second one to page 1.
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.PageLines(2), QStringList());

    sheet.Grid1()->SetCell(2, 2, QStringLiteral("2"));
    sheet.Grid2()->SetCell(1, 2, QStringLiteral("x+"));
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    // The log is not cleared in between: the first 22 belongs to the first factor, the second to
    // the other.
    QCOMPARE(log.numbers, (std::vector<int>{22, 22}));

    sheet.Grid2()->SetCell(1, 2, QStringLiteral("3"));
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 2);
    QCOMPARE(sheet.PageLines(2).back(), QStringLiteral("  0  0  0"));
    // The entry 2 in row 2, column 2 of the first factor meets the 3 in row 2, column 1 of the
    // second, so row 2 of the product starts with 6. Empty cells count as 0.
    QCOMPARE(sheet.PageLines(2).at(sheet.PageLines(2).size() - 2), QStringLiteral("  6  0  0"));
    sheet.BtnOK(2)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
  }

  void importsTakeTheirSizes() {
    const QString file = dir_.filePath(QStringLiteral("m.csv"));
    // Lines of different length are deliberate: the first has two items, the last has four. The
    // square matrix takes order 4 although there are just three lines.
    WriteFile(file, "1;2\n3;4;5;6\n7;8;9;10\n");
    FileAnswer answer(file);
    TFMatInv inv;
    inv.show();
    inv.RunGridCommand(inv.Grid(), TMatrixSheet::GridCommand::Import);
    QCOMPARE(inv.SpinControl()->Position(), 4);  // the last line's items
    QCOMPARE(inv.Grid()->RowCount(), 5);
    TFMatMul mul;
    mul.show();
    mul.RunGridCommand(mul.Grid2(), TMatrixSheet::GridCommand::Import);
    QCOMPARE(mul.Spin(4)->Position(), 4);
    QCOMPARE(mul.Spin(3)->Position(), 3);  // the rows of A2 stay the columns of A1
    QCOMPARE(mul.Grid2()->RowCount(), 4);
    QCOMPARE(mul.Grid2()->ColCount(), 5);
  }

  // The headings of the pseudo-inverse use U+1D40, U+1428 and U+00B9: every glyph of the memo's
  // layout is a real glyph of its font or a fallback, and the matrix columns stand at whole
  // multiples of one character width.
  void pseudoMemoDrawsItsHeadings() {
    TFPseudo sheet;
    sheet.resize(900, 700);
    sheet.show();
    // The term k % 4 == 0 picks the diagonal of the 3 x 3 grid and adds 5. The matrix is (5 1 4; 2
    // 7 4; 1 0 6) with determinant 174, so it is regular and both one-sided inverses appear with
    // all their headings.
    for (int k = 0; k < 9; ++k) sheet.Grid()->SetCell(k % 3 + 1, k / 3 + 1, QString::number(k * k % 7 + (k % 4 == 0 ? 5 : 0)));
    sheet.BtnOK(0)->click();
    QPlainTextEdit* memo = sheet.ResultMemo();
    QVERIFY(memo->toPlainText().contains(QStringLiteral("( Aᵀ· A )ᐨ¹")));
    QImage image(memo->viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    memo->viewport()->render(&image);
    QVERIFY(image.pixelColor(0, 0).isValid());

    const qreal cell = QFontMetricsF(memo->font()).horizontalAdvance(QLatin1Char('0'));
    const QRegularExpression matrixLine(QStringLiteral("^[ 0-9.E-]+$"));
    int headings = 0, matrixLines = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
      QTextLayout* layout = b.layout();
      QVERIFY(layout && layout->lineCount() > 0);
      const QString text = b.text();
      if (text.contains(QChar(0x1428)) || text.contains(QChar(0x1D40))) {
        ++headings;
        // Glyph index 0 is the box a font draws for a character it lacks.
        for (const QGlyphRun& run : layout->glyphRuns())
          for (quint32 g : run.glyphIndexes()) QVERIFY2(g != 0, qPrintable(text));
      } else if (!text.isEmpty() && matrixLine.match(text).hasMatch()) {
        ++matrixLines;
        // Positions are checked where a number ends, that is before a blank or at the end of the
        // line. A character of another width earlier in the line would shift these by more than
        // the half pixel allowed.
        const QTextLine line = layout->lineAt(0);
        for (int i = 1; i <= text.size(); ++i)
          if (i == text.size() || text[i] == QLatin1Char(' '))
            QVERIFY2(qAbs(line.cursorToX(i) - line.cursorToX(0) - i * cell) < 0.5, qPrintable(text));
      }
    }
    // Both products, their two inverses and the left and right inverse have one heading each; the
    // heading of A itself contains neither character.
    QCOMPARE(headings, 6);
    QVERIFY(matrixLines >= 9);
  }
};

QTEST_MAIN(VecMatFormTest)
#include "VecMatFormTest.moc"

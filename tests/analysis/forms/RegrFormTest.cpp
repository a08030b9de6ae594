// The regression worksheet in the window: the grid menu through the clipboard and CSV files,
// the messages with the cell or field they point at, pages emptied after a failed reading,
// the value-table fields and the worksheet section's fallbacks.
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "SheetTestUtil.h"
#include "analysis/Uregr.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/uMatExport.h"
#include "platform/RChart.h"

namespace {

// List entry 0 goes to row 1 and column 1, so row 0 and column 0 of the grid stay untouched. An
// empty inner list leaves its row as it is, while an empty string clears its cell.
void Fill(TStringGrid* grid, const QList<QStringList>& rows) {
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) grid->SetCell(c + 1, r + 1, rows[r][c]);
}

QStringList Row(const TStringGrid* grid, int row) { return {grid->Cell(1, row), grid->Cell(2, row)}; }

// Answers the CSV file dialogs with one name while it lives.
class CsvAnswer {
 public:
  // The name is captured by value, because the lambda outlives the constructor's argument. It
  // ignores its bool, so an export and an import get the same answer.
  explicit CsvAnswer(const QString& name)
      : previous_(SetCsvFileAsker([name](bool) { return name; })) {}
  // Putting the former asker back at the end of the block keeps one test's file name out of the
  // next dialog.
  ~CsvAnswer() { SetCsvFileAsker(previous_); }

 private:
  CsvFileAsker previous_;
};

}  // namespace

// Each test builds its own TFRegr. The slots share dir_, so they use different file names in it.
class RegrFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void initTestCase() { InitLook(); }

  // The steps depend on each other: copy is checked by the clipboard text, cut by the emptied row,
  // and paste by the cells coming back from what cut left on the clipboard.
  void clipboard() {
    TFRegr sheet;
    Fill(sheet.sgWerte, {{"1", "2"}, {"", ""}, {"3,5", "x^2"}});
    sheet.pmCopyClick();
    QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), RegrGridRows + 1);  // each line ends in CR LF
    // Blank rows are copied as a bare separator. Without it row 3 would move up when the text is
    // pasted.
    QCOMPARE(lines.mid(0, 4), (QStringList{"1;2", ";", "3,5;x^2", ";"}));
    sheet.pmCutClick();
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"", ""}));
    sheet.pmPasteClick();
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"1", "2"}));
    QCOMPARE(Row(sheet.sgWerte, 3), (QStringList{"3,5", "x^2"}));

    // Blank-separated values, a third column and rows beyond the grid are dropped.
    QString text = QStringLiteral("1,5  2,5\r\n7;8;9\n");
    // The two lines above fill rows 1 and 2, so line i lands in row i and the last five lines fall
    // outside the grid. The last row must therefore hold RegrGridRows and twice that number.
    for (int i = 3; i <= RegrGridRows + 5; ++i) text += QStringLiteral("%1;%2\n").arg(i).arg(2 * i);
    QGuiApplication::clipboard()->setText(text);
    sheet.pmPasteClick();
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"1,5", "2,5"}));
    QCOMPARE(Row(sheet.sgWerte, 2), (QStringList{"7", "8"}));
    QCOMPARE(Row(sheet.sgWerte, RegrGridRows), (QStringList{QString::number(RegrGridRows), QString::number(2 * RegrGridRows)}));
    QCOMPARE(sheet.sgWerte->RowCount(), RegrGridRows + 1);
    QCOMPARE(sheet.sgWerte->ColCount(), 3);
  }

  void exportAndImport() {
    TFRegr sheet;
    // Just the rows with both cells filled are exported, here the first and the fourth. The blanks
    // around 1 are dropped and the decimal comma of 6,5 is kept.
    Fill(sheet.sgWerte, {{" 1 ", "2"}, {"3", ""}, {"", "4"}, {"5", "6,5"}});
    {
      CsvAnswer answer(dir_.filePath(QStringLiteral("pts.txt")));
      sheet.pmExportClick();
    }
    // The name given ends in .txt, and the export appends .csv to it rather than replacing the
    // ending.
    QCOMPARE(ReadFile(dir_.filePath(QStringLiteral("pts.txt.csv"))), QByteArray("1;2\r\n5;6,5\r\n"));

    // A byte-order mark, Windows-1252 text, LF and CR LF, a line of one field and one of three,
    // and more lines than the grid has rows.
    QByteArray file = "\xEF\xBB\xBF" "1;2\r\n3\n4;5;6\n";
    // A lone byte B5 is not valid UTF-8, so this file must be read as Windows-1252, where it is
    // the micro sign.
    QByteArray legacy = "7;\xB5\r\n";
    // The first line takes row 1, so the line starting with 5 goes to row 2 and row r holds r + 3.
    // That is why the last grid row is expected to show RegrGridRows + 3.
    for (int i = 5; i <= RegrGridRows + 10; ++i) legacy += QByteArray::number(i) + ";1\r\n";
    const QString utf8Name = dir_.filePath(QStringLiteral("in.csv")), legacyName = dir_.filePath(QStringLiteral("in2.csv"));
    // This fourth line has two cells of 300 digits, which must arrive without being cut.
    WriteFile(utf8Name, file + QByteArray(300, '9') + ";" + QByteArray(300, '8') + "\n");
    WriteFile(legacyName, legacy);
    // The line of one field leaves its row as it was.
    Fill(sheet.sgWerte, {{}, {"held", "kept"}, {}, {}, {}, {"old", "old"}});
    {
      CsvAnswer answer(utf8Name);
      sheet.pmImportClick();
    }
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"1", "2"}));
    QCOMPARE(Row(sheet.sgWerte, 2), (QStringList{"held", "kept"}));
    QCOMPARE(Row(sheet.sgWerte, 3), (QStringList{"4", "5"}));
    QCOMPARE(sheet.sgWerte->Cell(1, 4).size(), 300);
    QCOMPARE(sheet.sgWerte->Cell(2, 4).size(), 300);
    // The file has four lines, so row 6 lies after its end and loses its old text.
    QCOMPARE(Row(sheet.sgWerte, 6), (QStringList{"", ""}));
    {
      CsvAnswer answer(legacyName);
      sheet.pmImportClick();
    }
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"7", QStringLiteral("\u00B5")}));
    QCOMPARE(Row(sheet.sgWerte, RegrGridRows), (QStringList{QString::number(RegrGridRows + 3), "1"}));
  }

  // Loading a worksheet CSV file: a line without the separator (also an empty one) leaves its
  // row as it was; the rows after the last line are emptied.
  void csvLoadKeepsRowsOfLinesWithoutSeparator() {
    SettingsGuard settings;
    const QString name = dir_.filePath(QStringLiteral("keep.csv"));
    // Lines map to rows by position: "bad" stands for row 2, the empty line for row 3, and "4;8"
    // still lands in row 4. Row 5 has no line.
    WriteFile(name, "1;2\nbad\n\n4;8\n");
    SheetFileName = name.toStdString();
    const std::string separator = CsvSeparator;
    CsvSeparator = ";";
    TFRegr sheet;
    Fill(sheet.sgWerte, {{"o1", "p1"}, {"o2", "p2"}, {"o3", "p3"}, {"o4", "p4"}, {"o5", "p5"}});
    sheet.LoadSheet();
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"1", "2"}));
    QCOMPARE(Row(sheet.sgWerte, 2), (QStringList{"o2", "p2"}));
    QCOMPARE(Row(sheet.sgWerte, 3), (QStringList{"o3", "p3"}));
    QCOMPARE(Row(sheet.sgWerte, 4), (QStringList{"4", "8"}));
    QCOMPARE(Row(sheet.sgWerte, 5), (QStringList{"", ""}));
    CsvSeparator = separator;
  }

  // Three wrong inputs are tried in turn on one sheet: a bad cell, bad shift and stretch fields,
  // and too few points. The log keeps growing, so the later checks look at its last number.
  void messagesPointAtTheirInput() {
    MessageLog log;
    TFRegr sheet;
    // The window has to be active, because QApplication::focusWidget() is checked further down.
    ShowActive(&sheet);
    Fill(sheet.sgWerte, {{"1", "1"}, {"2", "2"}, {"3", "(("}, {"4", "5"}});
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, (std::vector<int>{22}));
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    // The unreadable "((" is the y of the third point, so the grid cursor must stand in column 2,
    // row 3.
    QCOMPARE(sheet.sgWerte->CurrentCol(), 2);
    QCOMPARE(sheet.sgWerte->CurrentRow(), 3);

    sheet.sgWerte->SetCell(2, 3, QStringLiteral("3"));
    sheet.edsy->setText(QStringLiteral("1/"));
    sheet.eddx->setText(QStringLiteral("*"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers.back(), 22);
    // Both fields are wrong here; the focus tells that edsy is the one reported.
    QCOMPARE(QApplication::focusWidget(), sheet.edsy);

    sheet.edsy->clear();
    sheet.eddx->clear();
    // This leaves one point, (4, 5), in row 4, which is too few for a fit.
    Fill(sheet.sgWerte, {{"", ""}, {"", ""}, {"", ""}});
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers.back(), 3);
    QCOMPARE(sheet.sgWerte->CurrentRow(), 1);
  }

  void failedReadingEmptiesThePages() {
    MessageLog log;
    TFRegr sheet;
    sheet.show();
    Fill(sheet.sgWerte, {{"1", "2"}, {"2", "4.5"}, {"3", "5"}});
    // Each press moves one page on: the first fills the results, the second the chart, the third
    // the value table.
    sheet.Legende1BtnOkClick();
    QVERIFY(!sheet.Memo1->toPlainText().isEmpty());
    sheet.Legende1BtnOkClick();
    QVERIFY(!sheet.RChart1->Items().empty());
    sheet.Legende1BtnOkClick();
    QVERIFY(!sheet.Memo2->toPlainText().isEmpty());
    QVERIFY(log.numbers.empty());

    sheet.Tabulator()->setCurrentIndex(0);
    sheet.rgRegrTyp->setItemIndex(rtGeometric);
    // A geometric regression works with logarithms, and x = 0 has none.
    sheet.sgWerte->SetCell(1, 1, QStringLiteral("0"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, (std::vector<int>{21}));
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    // All three pages are emptied although the input page alone is in front, so no result remains
    // that belongs to the former points.
    QVERIFY(sheet.Memo1->toPlainText().isEmpty());
    QVERIFY(sheet.RChart1->Items().empty());
    QVERIFY(sheet.Memo2->toPlainText().isEmpty());
  }

  void valueTableFields() {
    MessageLog log;
    TFRegr sheet;
    sheet.show();
    sheet.rgRegrTyp->setItemIndex(rtPolynomial);
    sheet.udSpin->SetPosition(2);
    // The points lie on (x - 1)^2, so degree 2 fits them exactly. Degree 1 would give another
    // table, which makes the comparison after the spin change meaningful.
    Fill(sheet.sgWerte, {{"0", "1"}, {"1", "0"}, {"2", "1"}, {"3", "4"}});
    for (int i = 0; i < 3; ++i) sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 3);
    const QString table = sheet.Memo2->toPlainText();
    // The fitted degree counts, not where the spin stands now.
    sheet.udSpin->SetPosition(1);
    sheet.BtnNeu->click();
    QCOMPARE(sheet.Memo2->toPlainText(), table);

    sheet.Edit43->setText(QStringLiteral("0"));
    sheet.BtnNeu->click();
    QCOMPARE(log.numbers, (std::vector<int>{22}));
    QCOMPARE(sheet.Tabulator()->currentIndex(), 3);
    sheet.Edit41->setText(QStringLiteral("0"));
    // From 0 to 1e9 in steps of 0.001 would take about 1e12 rows. The request is refused with
    // message 39 and the former table stays.
    sheet.Edit42->setText(QStringLiteral("1e9"));
    sheet.Edit43->setText(QStringLiteral("0.001"));
    sheet.BtnNeu->click();
    QCOMPARE(log.numbers.back(), 39);
    QCOMPARE(sheet.Memo2->toPlainText(), table);
    sheet.Edit43->setText(QStringLiteral("x("));
    sheet.BtnNeu->click();
    QCOMPARE(log.numbers.back(), 22);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 3);
  }

  void sectionFallbacks() {
    SettingsGuard settings;
    const QString name = dir_.filePath(QStringLiteral("s.dat"));
    const QByteArray longCell(600, '7');
    WriteFile(name, "[regr]\ntyp=9\nn=abc\ndx=1\nx1=5\ny1=" + longCell + "\n");
    SheetFileName = name.toStdString();
    TFRegr sheet;
    // The type and the cell in row 7 are set beforehand, so the checks can tell a fallback or an
    // emptied cell from one that loading left alone.
    sheet.rgRegrTyp->setItemIndex(rtPolynomial);
    sheet.sgWerte->SetCell(1, 7, QStringLiteral("stale"));
    sheet.LoadSheet();
    QCOMPARE(sheet.rgRegrTyp->itemIndex(), int(rtLine));
    QCOMPARE(sheet.udSpin->Position(), 2);
    QCOMPARE(sheet.eddx->text(), QStringLiteral("1"));
    QCOMPARE(Row(sheet.sgWerte, 1), (QStringList{"5", QString::fromLatin1(longCell)}));
    QCOMPARE(sheet.sgWerte->Cell(1, 7), QString());
    // isHidden() is asked because the sheet is not shown: isVisible() would be false for its
    // children in either case.
    QVERIFY(sheet.gbGrad->isHidden());

    WriteFile(name, "[regr]\ntyp=5\nn=7\n");
    sheet.LoadSheet();
    QCOMPARE(sheet.rgRegrTyp->itemIndex(), int(rtPolynomial));
    QCOMPARE(sheet.udSpin->Position(), 7);
    QVERIFY(!sheet.gbGrad->isHidden());
  }
};

QTEST_MAIN(RegrFormTest)
#include "RegrFormTest.moc"

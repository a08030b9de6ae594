// Grid and matrix exchange through the clipboard and CSV files.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "core/text/UText.h"
#include "core/frame/UMessage.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/uMatExport.h"

namespace {

// A grid of rows x cols data cells filled from `cells` row by row.
std::unique_ptr<TStringGrid> MakeGrid(int rows, int cols, const QStringList& cells = {}) {
  // Row 0 and column 0 are the headers, hence one more row and column than there are data cells.
  auto g = std::make_unique<TStringGrid>();
  g->SetRowCount(rows + 1);
  g->SetColCount(cols + 1);
  // With 3 columns, cell 5 goes to column 5 % 3 + 1 = 3 and row 5 / 3 + 1 = 2. Surplus cells are
  // dropped, and data cells without a value stay empty.
  for (int i = 0; i < cells.size() && i < rows * cols; ++i)
    g->SetCell(i % cols + 1, i / cols + 1, cells[i]);
  return g;
}

// Reads the data cells in the order in which MakeGrid fills them, so a result can be compared
// directly with the list that built a grid.
QStringList Cells(const TStringGrid& g) {
  QStringList cells;
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 1; c < g.ColCount(); ++c) cells << g.Cell(c, r);
  return cells;
}

// A file that cannot be opened gives "<missing>", which a comparison can tell from an empty file.
QByteArray ReadAll(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY leaves only this helper; the test is marked as failed but the caller runs on.
// The file is closed on return, so the bytes are on hand for the next reader.
void WriteAll(const QString& name, const QByteArray& bytes) {
  QFile f(name);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Answers message boxes with OK and keeps their texts.
struct Messages {
  // The interceptor captures this, so the object must stay where it was built and must not be
  // copied. Returning OK straight away keeps a message box from waiting for a click.
  Messages() {
    previous = SetMessageInterceptor([this](const QString&, const QString& text, TMsgDlgType,
                                            QMessageBox::StandardButtons) {
      texts << text;
      return static_cast<int>(QMessageBox::Ok);
    });
  }
  // Putting the previous interceptor back here also covers a test that returns early on a failed
  // check; otherwise the callback would point to a dead object.
  ~Messages() { SetMessageInterceptor(previous); }
  QStringList texts;
  MessageInterceptor previous;
};

// A long row: 30 cells of 17 characters, far beyond 256 characters in all.
QStringList LongRow() {
  // The letter at the end differs between neighbours, so swapped or cut cells show. With
  // separators a line has 30 * 17 + 29 = 539 characters.
  QStringList row;
  for (int i = 0; i < 30; ++i) row << QStringLiteral("1234567890.12345") + QChar('a' + i % 26);
  return row;
}

}  // namespace

// All tests share one temporary folder, removed with the test object, so each test uses file names
// of its own. The clipboard is shared too: a test fills it before it pastes.
class MatExportTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QString Path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  // Language 0 selects the German texts that the file filter test expects.
  void initTestCase() { Language = 0; }

  void copyAndPasteRestoreTheGrid() {
    auto g = MakeGrid(3, 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    QVERIFY(CopyGrid(g.get()));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1;2;3\r\n4;5;6\r\n7;8;9\r\n"));
    // The target has the size of the source because pasting never resizes a grid.
    auto empty = MakeGrid(3, 3);
    PasteGrid(empty.get());
    QCOMPARE(Cells(*empty), Cells(*g));
    // Terms come back as typed.
    auto terms = MakeGrid(2, 2, {"sin(0)", "2/3", "-1,5", "x^2"});
    QVERIFY(CopyGrid(terms.get()));
    auto back = MakeGrid(2, 2);
    PasteGrid(back.get());
    QCOMPARE(Cells(*back), Cells(*terms));
  }

  void cutKeepsEveryCharacterOfLongRows() {
    const QStringList row = LongRow();
    auto g = MakeGrid(2, 30, row + row);
    QVERIFY(CutGrid(g.get()));
    const QString line = row.join(QLatin1Char(';'));
    QVERIFY(line.size() > 256);
    QCOMPARE(QApplication::clipboard()->text(), line + "\r\n" + line + "\r\n");
    // Two rows of 30 cells are empty after the cut, so what the paste brings back can only come
    // from the clipboard.
    QCOMPARE(Cells(*g), QStringList(60, QString()));
    PasteGrid(g.get());
    QCOMPARE(Cells(*g), row + row);
  }

  void pasteCleansLinesAndKeepsTheGridSize() {
    // Each line uses another separator (blank, bar, tab, run of blanks) and the line ends are
    // mixed as well. The decimal comma in 1,5 does not separate. The fourth line finds no row in
    // the grid and is dropped.
    QApplication::clipboard()->setText(QStringLiteral("1,5 2,5\r\n| 7 | 8 |\n3\t4\t5\rx  y  z  w\r\n"));
    auto g = MakeGrid(3, 3, QStringList(9, QStringLiteral("k")));
    PasteGrid(g.get());
    QCOMPARE(g->RowCount(), 4);
    QCOMPARE(g->ColCount(), 4);
    QCOMPARE(Cells(*g), (QStringList{"1,5", "2,5", "k",  // a cell without an item keeps its text
                                      "7", "8", "k",     // bars framing blanks keep the columns
                                      "3", "4", "5"}));
    // No text on the clipboard: nothing changes.
    QApplication::clipboard()->setMimeData(new QMimeData);
    PasteGrid(g.get());
    QCOMPARE(g->Cell(1, 1), QStringLiteral("1,5"));
    // Blank lines are passed over; a cell longer than a field is refused before anything changes.
    QApplication::clipboard()->setText(QStringLiteral("\r\n| 2 1 -1 |\r\n\r\n|4 5 6|\r\n"));
    PasteGrid(g.get());
    // Only two lines are left once the blank ones are skipped, so the third row still holds 3, 4,
    // 5 from the first paste.
    QCOMPARE(Cells(*g), (QStringList{"2", "1", "-1", "4", "5", "6", "3", "4", "5"}));
    {
      Messages messages;
      // The first line is valid and only the second is one character too long. Cell (1, 1) keeping
      // its 2 shows that all lines are checked before the first cell is written.
      QApplication::clipboard()->setText(QStringLiteral("9\n") + QString(kMaxCellChars + 1, QLatin1Char('9')));
      QVERIFY(!PasteGrid(g.get()));
      QCOMPARE(messages.texts, QStringList{QString::fromStdString(MessageText(21))});
      QCOMPARE(g->Cell(1, 1), QStringLiteral("2"));
    }
  }

  void transposeMirrorsAndResizes() {
    auto square = MakeGrid(3, 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    TransposeGrid(square.get());
    QCOMPARE(Cells(*square), (QStringList{"1", "4", "7", "2", "5", "8", "3", "6", "9"}));
    auto wide = MakeGrid(2, 4, {"a", "b", "c", "d", "e", "f", "g", "h"});
    TransposeGrid(wide.get());
    QCOMPARE(wide->RowCount() - 1, 4);
    QCOMPARE(wide->ColCount() - 1, 2);
    // In the 2 x 4 grid b stands in row 1, column 2; in the 4 x 2 result it stands in row 2,
    // column 1, the third place of the list.
    QCOMPARE(Cells(*wide), (QStringList{"a", "e", "b", "f", "c", "g", "d", "h"}));
    TransposeGrid(wide.get());
    QCOMPARE(Cells(*wide), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}));
  }

  void exportWritesTheLinesAndForcesTheExtension() {
    auto g = MakeGrid(2, 2, {"1", "Ä", "x^2", ""});
    // Only a lower-case .csv counts as the extension. Any other ending stays in the name and .csv
    // is added, so m.CSV becomes m.CSV.csv.
    struct Case {
      QString chosen, written;
    } cases[] = {{"m", "m.csv"}, {"m.txt", "m.txt.csv"}, {"m.CSV", "m.CSV.csv"}, {"n.csv", "n.csv"}};
    for (const auto& c : cases) {
      QVERIFY(ExportGridCsv(g.get(), Path(c.chosen)));
      // The file is UTF-8 without a byte order mark, and the empty last cell still leaves its
      // separator, as in "x^2;".
      QCOMPARE(ReadAll(Path(c.written)), QByteArray("1;\xC3\x84\r\nx^2;\r\n"));
    }
    QVERIFY(!QFile::exists(Path("m.CSV")));
  }

  void fileRoundTripKeepsLongRows() {
    const QStringList row = LongRow();
    auto g = MakeGrid(3, 30, row + row + row);
    QVERIFY(ExportGridCsv(g.get(), Path("long")));
    // The target starts at 2 x 2, so the import has to enlarge it. Thirty columns is also the
    // widest file accepted by default, as the test with 31 shows.
    auto back = MakeGrid(2, 2);
    int rows = 0, cols = 0;
    QVERIFY(ImportGridCsv(back.get(), rows, cols, Path("long.csv")));
    QCOMPARE(rows, 3);
    QCOMPARE(cols, 30);
    QCOMPARE(Cells(*back), row + row + row);
  }

  void importTakesTheWidestLineAndIgnoresBlankLines() {
    WriteAll(Path("ragged.csv"), "1;2;3\r\n4;5\r\n\r\n\r\n");
    auto g = MakeGrid(3, 3, QStringList(9, QStringLiteral("old")));
    int rows = 0, cols = 0;
    QVERIFY(ImportGridCsv(g.get(), rows, cols, Path("ragged.csv")));
    QCOMPARE(rows, 2);
    QCOMPARE(cols, 3);
    QCOMPARE(g->ColCount(), 4);
    // The last cell held "old" and is now empty: unlike a paste, an import resizes the grid and
    // clears cells for which the line has no item.
    QCOMPARE(Cells(*g), (QStringList{"1", "2", "3", "4", "5", ""}));
    // Quotes group, blanks split, a short line leaves empty cells, the name is read as chosen.
    WriteAll(Path("quoted.txt"), "\"a;b\" c;\"say \"\"hi\"\"\"\n7\n8 9 10\n");
    QVERIFY(ImportGridCsv(g.get(), rows, cols, Path("quoted.txt")));
    QCOMPARE(rows, 3);
    QCOMPARE(cols, 3);
    // The semicolon inside quotes belongs to the cell, the blank after the closing quote
    // separates, and a doubled quote stands for one.
    QCOMPARE(Cells(*g), (QStringList{"a;b", "c", "say \"hi\"", "7", "", "", "8", "9", "10"}));
  }

  void importOfAnEmptyFileKeepsTheColumns() {
    WriteAll(Path("empty.csv"), "");
    auto g = MakeGrid(3, 4);
    // The two counts start at different values to show what happens to each: rows is overwritten
    // with 0, cols keeps its 4. The one remaining row is the header.
    int rows = 7, cols = 4;
    QVERIFY(ImportGridCsv(g.get(), rows, cols, Path("empty.csv")));
    QCOMPARE(rows, 0);
    QCOMPARE(cols, 4);
    QCOMPARE(g->RowCount(), 1);
  }

  void importHonoursByteOrderMarksAndOldCodePages() {
    const struct {
      const char* name;
      QByteArray bytes;
    } files[] = {
        {"utf8bom.csv", QByteArray("\xEF\xBB\xBF\xC3\x84;1\r\n")},
        {"utf16.csv", QByteArray("\xFF\xFE\xC4\x00;\x00" "1\x00\r\x00\n\x00", 12)},
        {"cp1252.csv", QByteArray("\xC4;1\r\n")},
    };
    for (const auto& f : files) {
      WriteAll(Path(f.name), f.bytes);
      auto g = MakeGrid(1, 1);
      int rows = 0, cols = 0;
      QVERIFY(ImportGridCsv(g.get(), rows, cols, Path(f.name)));
      QCOMPARE(Cells(*g), (QStringList{QStringLiteral("Ä"), "1"}));
    }
  }

  void importBeyondTheStoreIsRefused() {
    QByteArray tall, wide;
    // 31 is one more than the 30 rows or columns that an import takes by default.
    for (int i = 0; i < 31; ++i) tall += "1;2\r\n";
    for (int i = 0; i < 31; ++i) wide += (i ? ";" : "") + QByteArray::number(i);
    WriteAll(Path("tall.csv"), tall);
    // The wide line stands between two short ones, so looking at the first line alone would not
    // find it.
    WriteAll(Path("wide.csv"), "1;2\r\n" + wide + "\r\n3;4\r\n");
    for (const char* name : {"tall.csv", "wide.csv"}) {
      Messages messages;
      auto g = MakeGrid(2, 2, {"1", "2", "3", "4"});
      int rows = 2, cols = 2;
      QVERIFY(!ImportGridCsv(g.get(), rows, cols, Path(name)));
      QCOMPARE(messages.texts, QStringList{QString::fromStdString(MessageText(21))});
      // A refused import leaves the caller's counts and the cells as they were.
      QCOMPARE(rows, 2);
      QCOMPARE(Cells(*g), (QStringList{"1", "2", "3", "4"}));
    }
    // A smaller bound of the caller counts too.
    WriteAll(Path("three.csv"), "1;2;3\r\n1;2;3\r\n1;2;3\r\n");
    Messages messages;
    auto g = MakeGrid(2, 2);
    int rows = 2, cols = 2;
    QVERIFY(!ImportGridCsv(g.get(), rows, cols, Path("three.csv"), 2, 30));
    // The bounds are inclusive: three lines of three cells fit 3 and 3, while the bound of 2 above
    // refuses them.
    QVERIFY(ImportGridCsv(g.get(), rows, cols, Path("three.csv"), 3, 3));
  }

  void fileErrorsAreReportedAndChangeNothing() {
    Messages messages;
    auto g = MakeGrid(1, 2, {"1", "2"});
    int rows = 1, cols = 2;
    QVERIFY(!ImportGridCsv(g.get(), rows, cols, Path("missing.csv")));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts[0].contains(QStringLiteral("missing.csv")));
    QCOMPARE(Cells(*g), (QStringList{"1", "2"}));
    QVERIFY(!ExportGridCsv(g.get(), Path("no/such/folder/m.csv")));
    QCOMPARE(messages.texts.size(), 2);
    // The file on a line of its own, the reason on the next.
    const QStringList lines = messages.texts[1].split(QLatin1Char('\r'));
    // The message parts are separated by carriage returns; at least three are expected, the file
    // name among them and the reason last.
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.contains(Path("no/such/folder/m.csv")));
    QVERIFY(!lines.last().isEmpty());
  }

  // An export over a file keeps what the file's owners gave it: its owner, group and mode when
  // another user's file is shared with a group, and its other names.
  void exportKeepsOwnerGroupAndLinks() {
    auto g = MakeGrid(1, 2, {"1", "2"});
    const QString linked = Path("linked.csv"), other = Path("other-name.csv");
    WriteAll(linked, "old\r\n");
    // A hard link gives the same file a second name. If the export replaced the file instead of
    // writing into it, the other name would keep the old text.
    QVERIFY(::link(QFile::encodeName(linked).constData(), QFile::encodeName(other).constData()) == 0);
    QVERIFY(ExportGridCsv(g.get(), linked));
    QCOMPARE(ReadAll(other), ReadAll(linked));
    QVERIFY(ReadAll(linked).startsWith("1"));

    // The link check above has already run for every user; only the part about owner and group is
    // skipped.
    if (geteuid() != 0) QSKIP("giving a file to another user needs root");
    const QString shared = Path("shared.csv");
    WriteAll(shared, "old\r\n");
    const QByteArray n = QFile::encodeName(shared);
    QVERIFY(::chown(n.constData(), 4242, 4343) == 0);
    QVERIFY(::chmod(n.constData(), 0664) == 0);
    QVERIFY(ExportGridCsv(g.get(), shared));
    struct stat st;
    QVERIFY(::stat(n.constData(), &st) == 0);
    QCOMPARE(st.st_uid, uid_t{4242});
    QCOMPARE(st.st_gid, gid_t{4343});
    // The mask drops the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    QCOMPARE(st.st_mode & 07777, mode_t{0664});
    QVERIFY(ReadAll(shared).startsWith("1"));
  }

  void matrixExchangeWritesFifteenDigits() {
    Matrix m{};
    m[1][1] = 1;
    m[1][2] = 1.0L / 3;
    m[2][1] = -2.5e-7L;
    m[2][2] = 1e20L;
    QVERIFY(CopyMatrix(m, 2, 2));
    // Numbers carry 15 significant digits, and the exponent has a capital E with neither plus sign
    // nor padding: 1E20, not 1e+20.
    const QString text = QStringLiteral("1;0.333333333333333\r\n-2.5E-7;1E20\r\n");
    QCOMPARE(QApplication::clipboard()->text(), text);
    QVERIFY(ExportMatrixCsv(m, 2, 2, Path("result")));
    QCOMPARE(QString::fromUtf8(ReadAll(Path("result.csv"))), text);
  }

  void filterNamesCsvAndAllFiles() {
    QCOMPARE(CsvFileFilter(), QStringLiteral("Kommasepariert (*.csv *.CSV);;Alle Dateien (*)"));
  }

  // A file the program writes opens in LibreOffice with every cell in place, and the
  // ";"-separated file LibreOffice writes from it imports into the same cells.
  void libreOfficeRoundTrip() {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) QSKIP("libreoffice is not installed: the round trip through it is skipped");
    // Twenty long cells and the eight short ones below fill the 2 x 14 grid exactly.
    QStringList row = LongRow().mid(0, 20);
    const QStringList cells =
        QStringList{"1", "2.5", "-3", "sin(x)", "2/3", "1,5", "x^2", "Ä"} + row;
    auto g = MakeGrid(2, 14, cells);
    Matrix m{};
    // Matrix rows and columns count from 1, so the first element is a filler that is not exported.
    m[1] = {0, 1.0L / 3, -2.5e-7L, 1e20L};
    m[2] = {0, 4, 5, 6};
    // An export does not create missing folders, so both levels are made first.
    QDir().mkpath(Path("lo/out"));
    QVERIFY(ExportGridCsv(g.get(), Path("lo/grid.csv")));
    QVERIFY(ExportMatrixCsv(m, 2, 3, Path("lo/matrix.csv")));

    QProcess p;
    // A profile inside the temporary folder keeps the user's own settings and a running office out
    // of the test. In the filter options 59 is the semicolon, 34 the double quote and 76 UTF-8.
    p.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     "-env:UserInstallation=file://" + Path("lo/profile"),
                     QStringLiteral("--infilter=CSV:59,34,76,1,,1033,false,false"),
                     QStringLiteral("--convert-to"),
                     QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"),
                     QStringLiteral("--outdir"), Path("lo/out"), Path("lo/grid.csv"),
                     Path("lo/matrix.csv")});
    // The limit is three minutes, since a first start with a new profile can be slow.
    QVERIFY2(p.waitForFinished(180000), "libreoffice did not finish");
    // The result is checked before the import so that a failure shows what the office wrote to its
    // error output.
    QVERIFY2(QFile::exists(Path("lo/out/grid.csv")), p.readAllStandardError().constData());

    auto back = MakeGrid(1, 1);
    int rows = 0, cols = 0;
    QVERIFY(ImportGridCsv(back.get(), rows, cols, Path("lo/out/grid.csv")));
    QCOMPARE(rows, 2);
    QCOMPARE(cols, 14);
    QCOMPARE(Cells(*back), cells);

    QVERIFY(ImportGridCsv(back.get(), rows, cols, Path("lo/out/matrix.csv")));
    QCOMPARE(rows, 2);
    QCOMPARE(cols, 3);
    const QStringList got = Cells(*back);
    const double expected[] = {1.0 / 3, -2.5e-7, 1e20, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
      bool ok = false;
      const double v = got[i].toDouble(&ok);
      QVERIFY2(ok, qPrintable(got[i]));
      // The tolerance is absolute up to 1 and relative above it. For 1/3, cutting to 15 digits
      // loses about 3.3e-16, well within 1e-14; for 1e20 a difference of 1e6 is allowed.
      QVERIFY2(qAbs(v - expected[i]) <= 1e-14 * qMax(1.0, qAbs(expected[i])), qPrintable(got[i]));
    }
  }
};

// The clipboard and the grids need the QApplication that this macro creates.
QTEST_MAIN(MatExportTest)
#include "MatExportTest.moc"

// The linear-systems worksheet on the matrix grid frame: grid size, result page, echelon forms,
// bad cells, grid menu, import, and its worksheet-file section.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "SheetTestUtil.h"
#include "algebra/Ulgs.h"
#include "core/settings/IniFile.h"
#include "core/frame/UUpDown.h"
#include "core/frame/uMatExport.h"

namespace {

// Fills the grid row by row.
void Fill(TStringGrid* g, const QStringList& cells) {
  // Row 0 and column 0 hold the headings, so data starts at 1. With four data columns, the item at
  // index 5 goes to column 5 % 4 + 1 = 2 and row 5 / 4 + 1 = 2. Cells past the end of the list
  // keep their text.
  const int cols = g->ColCount() - 1;
  for (int i = 0; i < cells.size(); ++i) g->SetCell(i % cols + 1, i / cols + 1, cells[i]);
}

// The inverse of Fill: data cells in the same row-by-row order without the headings, so a grid can
// be compared with the list that filled it.
QStringList Cells(const TStringGrid* g) {
  QStringList cells;
  for (int r = 1; r < g->RowCount(); ++r)
    for (int c = 1; c < g->ColCount(); ++c) cells << g->Cell(c, r);
  return cells;
}

// Answers the CSV file dialogs with a fixed name while it lives.
struct FileAnswer {
  // Installing the new asker returns the old one, which is kept for the destructor. The lambda
  // holds its own copy of the name and ignores the flag, so every dialog gets the same answer.
  explicit FileAnswer(QString name)
      : previous(SetCsvFileAsker([name](bool) { return name; })) {}
  // Puts the former asker back, so the fixed answer ends with the enclosing block and later
  // dialogs don't see it.
  ~FileAnswer() { SetCsvFileAsker(previous); }
  CsvFileAsker previous;
};

// A matrix worksheet of the frame with a transpose item and a result menu, as the inversion
// worksheets use them.
class TTestMatrixSheet : public TMatrixSheet {
 public:
  TTestMatrixSheet() : TMatrixSheet(nullptr, IMatInv, "matinv") {
    AddPage(IPage, 1);
    AddPage(IPage, 2);
    Memo = AddMemo(1);
    Grid = AddMatrixGrid(Eingabe(), true, true);
    AddResultMenu(Memo, [] { return QStringLiteral("A⁻¹"); });
    FinishCreate();
  }
  QPlainTextEdit* Memo;
  TStringGrid* Grid;
  // Counts the frame's GridResized calls, so a test can tell how often a command reported a new
  // size.
  int resized = 0;
  using TMatrixSheet::ClearResult;
  using TMatrixSheet::SetResult;

 protected:
  void LayoutForm() override { LayoutMenus(); }
  void GridResized(TStringGrid*) override { ++resized; }
  void WriteSheet(IniFile&) override {}
  void ReadSheet(const IniFile&) override {}
};

// Separators become "-", so one list comparison checks the items, their order and their grouping.
QStringList MenuTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

}  // namespace

class LgsFormTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Computes from the input page and reads the memo on page 1. A successful run leaves the result
  // page in front, so tests click BtnOK(1) before they enter more input.
  static QStringList Result(TFLGS& sheet) {
    sheet.BtnOK(0)->click();
    return sheet.PageLines(1);
  }

 private slots:
  void initTestCase() {
    InitLook();
    // The expected menu and result texts in this class are the German ones.
    Language = 0;
  }

  void freshWorksheetIsTheAllZeroSystem() {
    TFLGS sheet;
    ShowActive(&sheet);
    // One heading row plus three equations; the five columns are the heading, three unknowns and
    // the right-hand side.
    QCOMPARE(sheet.Grid()->RowCount(), 4);
    QCOMPARE(sheet.Grid()->ColCount(), 5);
    QCOMPARE(sheet.SpinControl()->Position(), 3);
    const QStringList lines = Result(sheet);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    // Untouched cells count as 0, so each equation reads 0 = 0 and every x is a solution.
    QCOMPARE(lines.back(), QStringLiteral("allgemeingültig"));
    QCOMPARE(lines[1], QStringLiteral("    0·x1 + 0·x2 + 0·x3 =    0"));
  }

  void twoEquations() {
    TFLGS sheet;
    ShowActive(&sheet);
    sheet.SpinControl()->Step(-1);
    QCOMPARE(sheet.Grid()->RowCount(), 3);
    QCOMPARE(sheet.Grid()->ColCount(), 4);
    Fill(sheet.Grid(), {"1", "1", "3", "1", "-1", "1"});
    // Adding the equations gives 2·x1 = 4, so x1 = 2 and x2 = 3 - 2 = 1.
    QCOMPARE(Result(sheet), (QStringList{"", "    1·x1 + 1·x2 =    3", "    1·x1 - 1·x2 =    1", "",
                                         "L = { ( 2; 1)}"}));
  }

  void signsAndEchelonFormsOnRequest() {
    TFLGS sheet;
    ShowActive(&sheet);
    sheet.SpinControl()->Step(-1);
    // Terms are evaluated for display: sqrt(16) appears as 4 and -1/2 as -0.5. The wider 2.5 and
    // the minus sign also test the column alignment.
    Fill(sheet.Grid(), {"-2", "-2", "sqrt(16)", "1", "2.5", "-1/2"});
    QCOMPARE(Result(sheet).mid(1, 2),
             (QStringList{"   -2·x1 -   2·x2 =      4", "    1·x1 + 2.5·x2 =   -0.5"}));
    sheet.BtnOK(1)->click();
    Child<QCheckBox>(&sheet, "cb_rref")->setChecked(true);
    QStringList lines = Result(sheet);
    // The list's contains compares whole lines, so the heading "rref(A) :" does not count as a
    // match for "ref(A) :".
    QVERIFY(!lines.contains(QStringLiteral("ref(A) :")));
    const int at = lines.indexOf(QStringLiteral("rref(A) :"));
    QVERIFY(at > 0);
    // The first row divided by -2 gives x1 + x2 = -2. Subtracting it from the second leaves 1.5·x2
    // = 1.5, so x2 = 1 and x1 = -3.
    QCOMPARE(lines.mid(at + 1, 2), (QStringList{"  1  0 |  -3", "  0  1 |   1"}));
    QCOMPARE(lines.back(), QStringLiteral("L = { ( -3; 1)}"));
    sheet.BtnOK(1)->click();
    Child<QCheckBox>(&sheet, "cb_ref")->setChecked(true);
    lines = Result(sheet);
    const int ref = lines.indexOf(QStringLiteral("ref(A) :"));
    // The rref box is still ticked from the step before, so both forms appear, ref first. The test
    // for > 0 also rules out -1, the index of a missing line.
    QVERIFY(ref > 0 && ref < lines.indexOf(QStringLiteral("rref(A) :")));
    // Half the first row is added to the second: 1 - 1 = 0, 2.5 - 1 = 1.5 and -0.5 + 2 = 1.5. The
    // first row is not scaled to a leading 1.
    QCOMPARE(lines.mid(ref + 1, 2), (QStringList{" -2   -2 |     4", "  0  1.5 |   1.5"}));
  }

  void badCellsKeepTheMemo() {
    MessageLog log;
    TFLGS sheet;
    ShowActive(&sheet);
    // Puts a valid result in the memo first, so that the refused run has something it could
    // overwrite.
    Result(sheet);
    const QStringList before = sheet.PageLines(1);
    sheet.BtnOK(1)->click();
    sheet.Grid()->SetCell(2, 2, QStringLiteral("1+"));
    sheet.BtnOK(0)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(log.numbers, (std::vector<int>{22}));  // one box, the focus on the bad cell
    QCOMPARE(sheet.Grid()->CurrentCol(), 2);
    QCOMPARE(sheet.Grid()->CurrentRow(), 2);
    QCOMPARE(sheet.PageLines(1), before);
  }

  void gridSizeAndScrollBars() {
    TFLGS sheet;
    ShowActive(&sheet);
    TStringGrid* g = sheet.Grid();
    for (int i = 0; i < 2; ++i) sheet.SpinControl()->Step(1);
    QCOMPARE(g->RowCount() - 1, 5);
    QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // All 5 x 6 data cells are in view.
    const QRect last = g->visualRect(g->model()->index(4, 5));
    // The model counts data cells from 0 without the headings, so index (4, 5) is the fifth
    // equation's right-hand side, the bottom right cell.
    QVERIFY(g->viewport()->rect().contains(last));
    sheet.SpinControl()->Step(1);
    QCOMPARE(g->RowCount() - 1, 6);
    QCOMPARE(g->ColCount() - 1, 7);
    QCOMPARE(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(g->Cell(7, 0), QStringLiteral("b"));
    QCOMPARE(g->Cell(0, 6), QStringLiteral("6"));
    // Thirty more steps from 6 would reach 36; the size stops at 25.
    for (int i = 0; i < 30; ++i) sheet.SpinControl()->Step(1);
    QCOMPARE(g->RowCount() - 1, 25);
  }

  // Changing n keeps every coefficient in its row and column and the right-hand sides in the b
  // column, also the one still being typed; a new unknown's column starts empty.
  void changingNKeepsTheCellsInPlace() {
    TFLGS sheet;
    ShowActive(&sheet);
    TStringGrid* g = sheet.Grid();
    sheet.SpinControl()->Step(-1);
    Fill(g, {"1", "2", "3", "4", "5", "6"});
    sheet.SpinControl()->Step(1);
    // The new x3 column goes in before b, so the right-hand sides 3 and 6 move one column right
    // and the third row is empty.
    QCOMPARE(Cells(g), (QStringList{"1", "2", "", "3", "4", "5", "", "6", "", "", "", ""}));
    g->SetCell(3, 3, QStringLiteral("7"));
    g->EditCell(4, 3);
    // The 8 exists only in the open cell editor when n changes, so the step has to take it over
    // before it rearranges the grid.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
    sheet.SpinControl()->Step(1);
    QCOMPARE(Cells(g), (QStringList{"1", "2", "", "", "3", "4", "5", "", "", "6", "", "", "7", "", "8",
                                    "", "", "", "", ""}));
    // Shrinking to two drops the third and fourth equations and unknowns, with the 7 and 8, and
    // moves b back beside x2.
    for (int i = 0; i < 2; ++i) sheet.SpinControl()->Step(-1);
    QCOMPARE(Cells(g), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // From x1 = 3 - 2·x2, the second equation becomes 12 - 3·x2 = 6, which gives x2 = 2 and x1 =
    // -1.
    QCOMPARE(Result(sheet).back(), QStringLiteral("L = { ( -1; 2)}"));
  }

  void gridMenuHasNoTranspose() {
    TFLGS sheet;
    ShowActive(&sheet);
    QCOMPARE(MenuTexts(sheet.GridMenu(sheet.Grid())),
             (QStringList{"Matrix ausschneiden", "Matrix kopieren", "Matrix einfügen", "-",
                          "Matrix exportieren", "Matrix importieren"}));
    Fill(sheet.Grid(), {"1", "2", "3", "4"});
    sheet.RunGridCommand(sheet.Grid(), TMatrixSheet::GridCommand::Cut);
    // The whole 3 x 4 grid is copied, so empty rows keep their three separators and pasting
    // restores the same shape.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1;2;3;4\r\n;;;\r\n;;;\r\n"));
    QCOMPARE(sheet.Grid()->Cell(1, 1), QString());
    sheet.RunGridCommand(sheet.Grid(), TMatrixSheet::GridCommand::Paste);
    QCOMPARE(sheet.Grid()->Cell(4, 1), QStringLiteral("4"));
  }

  void importSetsTheNumberOfEquations() {
    const QString file = dir_.filePath(QStringLiteral("four.csv"));
    // The last line has four items instead of five, so the fourth right-hand side is missing.
    WriteFile(file, "1;0;0;0;1\r\n0;2;0;0;4\r\n0;0;4;0;12\r\n0;0;0;8\r\n");
    SettingsGuard guard;
    TFLGS sheet;
    ShowActive(&sheet);
    {
      FileAnswer answer(file);
      sheet.RunGridCommand(sheet.Grid(), TMatrixSheet::GridCommand::Import);
    }
    QCOMPARE(sheet.Grid()->RowCount(), 5);
    QCOMPARE(sheet.Grid()->ColCount(), 6);
    QCOMPARE(sheet.SpinControl()->Position(), 4);
    QCOMPARE(sheet.Grid()->Cell(5, 4), QString());  // the short line's missing item
    // The system is diagonal: 1/1, 4/2, 12/4 and 0/8, the empty right-hand side counting as 0.
    QCOMPARE(Result(sheet).back(), QStringLiteral("L = { ( 1; 2; 3; 0)}"));
    // A later save writes the imported system.
    SheetFileName = dir_.filePath(QStringLiteral("four.dat")).toStdString();
    sheet.SendWorksheetMessage(WM_SAVESHEET);
    const IniFile ini(SheetFileName);
    QCOMPARE(ini.ReadString("lgs", "n", ""), std::string("4"));
    // Coefficient keys carry row and column with two digits each, while right-hand side keys use
    // the plain row number.
    QCOMPARE(ini.ReadString("lgs", "a0303", ""), std::string("4"));
    QCOMPARE(ini.ReadString("lgs", "b3", ""), std::string("12"));
  }

  void importOutsideTheRangeIsRefused() {
    QByteArray big;
    // Twenty-six lines are one more than the largest size. The other file has the n by n+1 shape
    // for n = 1, so there the size alone is the reason for refusal.
    for (int i = 0; i < 26; ++i) big += "1;2\r\n";
    const QString tooMany = dir_.filePath(QStringLiteral("big.csv"));
    const QString one = dir_.filePath(QStringLiteral("one.csv"));
    WriteFile(tooMany, big);
    WriteFile(one, "1;2\r\n");
    for (const QString& file : {tooMany, one}) {
      MessageLog log;
      TFLGS sheet;
      ShowActive(&sheet);
      FileAnswer answer(file);
      sheet.RunGridCommand(sheet.Grid(), TMatrixSheet::GridCommand::Import);
      QCOMPARE(log.numbers, std::vector<int>{21});
      // A refused import leaves the grid and the spin control at the starting size.
      QCOMPARE(sheet.Grid()->RowCount(), 4);
      QCOMPARE(sheet.SpinControl()->Position(), 3);
    }
  }

  void worksheetFileSection() {
    SettingsGuard guard;
    SheetFileName = dir_.filePath(QStringLiteral("sheet.dat")).toStdString();
    {
      TFLGS sheet;
      // Saves a 5 x 6 system first and then a smaller one to the same file, so that keys left over
      // from the larger save would show.
      for (int i = 0; i < 2; ++i) sheet.SpinControl()->Step(1);
      Fill(sheet.Grid(), QStringList(30, QStringLiteral("9")));
      sheet.SendWorksheetMessage(WM_SAVESHEET);
      for (int i = 0; i < 2; ++i) sheet.SpinControl()->Step(-1);
      Fill(sheet.Grid(), {"1", "2", "3", "sin(0)", "4", "5", "6", "7", "8", "9", "10", "11"});
      sheet.SendWorksheetMessage(WM_SAVESHEET);
    }
    const IniFile ini(SheetFileName);
    QCOMPARE(ini.ReadString("lgs", "n", ""), std::string("3"));
    QCOMPARE(ini.ReadString("lgs", "a0101", ""), std::string("1"));
    // The file keeps the term as typed, not its value 0, so loading brings back the same text.
    QCOMPARE(ini.ReadString("lgs", "b1", ""), std::string("sin(0)"));
    QCOMPARE(ini.ReadString("lgs", "a0302", ""), std::string("9"));
    for (const char* key : {"a0404", "a0105", "b4", "b5"})
      QVERIFY2(!ini.ValueExists("lgs", key), key);

    TFLGS loaded;
    loaded.SendWorksheetMessage(WM_LOADSHEET);
    QCOMPARE(loaded.SpinControl()->Position(), 3);
    QCOMPARE(Cells(loaded.Grid()),
             (QStringList{"1", "2", "3", "sin(0)", "4", "5", "6", "7", "8", "9", "10", "11"}));

    // No size key: three equations with empty cells; a size beyond the range is clamped.
    WriteFile(QString::fromStdString(SheetFileName), "[lgs]\na0101=5\n");
    loaded.SendWorksheetMessage(WM_LOADSHEET);
    QCOMPARE(loaded.Grid()->RowCount(), 4);
    // The form still holds the twelve cells loaded before, so a key missing from the file must
    // clear its cell. Only the first cell has a key here.
    QCOMPARE(Cells(loaded.Grid()).mid(1), QStringList(11, QString()));
    WriteFile(QString::fromStdString(SheetFileName), "[lgs]\nn=99\n");
    loaded.SendWorksheetMessage(WM_LOADSHEET);
    QCOMPARE(loaded.SpinControl()->Position(), 25);
    QCOMPARE(loaded.Grid()->RowCount(), 26);
  }

  // The frame's transpose item and result menu, as the matrix worksheets use them.
  void frameTransposeAndResultMenu() {
    TTestMatrixSheet sheet;
    sheet.Grid->SetRowCount(3);
    sheet.Grid->SetColCount(5);
    Fill(sheet.Grid, {"1", "2", "3", "4", "5", "6", "7", "8"});
    QCOMPARE(MenuTexts(sheet.GridMenu(sheet.Grid)).mid(3, 3),
             (QStringList{"-", "Matrix transponieren", "-"}));
    sheet.RunGridCommand(sheet.Grid, TMatrixSheet::GridCommand::Transpose);
    QCOMPARE(sheet.Grid->RowCount() - 1, 4);
    QCOMPARE(sheet.Grid->ColCount() - 1, 2);
    // Both dimensions change, yet the transpose reports once, and the direct SetRowCount and
    // SetColCount calls above add nothing to the count.
    QCOMPARE(sheet.resized, 1);
    QCOMPARE(Cells(sheet.Grid), (QStringList{"1", "5", "2", "6", "3", "7", "4", "8"}));

    QMenu* result = sheet.ResultMenu();
    QCOMPARE(MenuTexts(result), (QStringList{"A⁻¹ kopieren", "A⁻¹ exportieren"}));
    // Copy stays disabled until there is a result; the same menu object then follows SetResult and
    // ClearResult.
    QVERIFY(!result->actions()[0]->isEnabled());
    Matrix m{};
    // Matrix entries are read from index 1, so these two form the single row of the 1 x 2 result.
    m[1][1] = 0.5;
    m[1][2] = -1;
    sheet.SetResult(m, 1, 2);
    QVERIFY(result->actions()[0]->isEnabled());
    result->actions()[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.5;-1\r\n"));
    const QString file = dir_.filePath(QStringLiteral("inverse"));
    {
      FileAnswer answer(file);
      result->actions()[1]->trigger();
    }
    // The name was answered without an ending, and the export adds ".csv" to it.
    QCOMPARE(ReadFile(file + ".csv"), QByteArray("0.5;-1\r\n"));
    sheet.ClearResult();
    QVERIFY(!result->actions()[1]->isEnabled());
  }
};

QTEST_MAIN(LgsFormTest)
#include "LgsFormTest.moc"

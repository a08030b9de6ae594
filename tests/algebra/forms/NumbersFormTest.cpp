// The number worksheets as forms: the running records append a block per new input and nothing
// for a repeated one; save then load gives back every key of each section as typed.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "SheetTestUtil.h"
#include "algebra/Ubino.h"
#include "algebra/Ubr2dez.h"
#include "algebra/Udez2br.h"
#include "algebra/Udio.h"
#include "algebra/Uggt.h"
#include "algebra/Uglei4.h"
#include "algebra/Upyth.h"
#include "core/settings/IniFile.h"
#include "core/frame/UStringGrid.h"

namespace {
// The text of a named edit, or of data cell col of the degree-four grid ("Parameter:col").
QString Field(QWidget* sheet, const QString& name) {
  if (name.startsWith(QStringLiteral("Parameter:")))
    return Child<TStringGrid>(sheet, "Parameter")->Cell(name.mid(10).toInt(), 1);
  return sheet->findChild<QLineEdit*>(name)->text();
}
void SetField(QWidget* sheet, const QString& name, const QString& text) {
  if (name.startsWith(QStringLiteral("Parameter:")))
    return Child<TStringGrid>(sheet, "Parameter")->SetCell(name.mid(10).toInt(), 1, text);
  sheet->findChild<QLineEdit*>(name)->setText(text);
}

struct SheetCase {
  std::function<TWorksheet*()> create;
  const char* section;
  QStringList fields, keys, values;  // values: terms as typed
};
}  // namespace

class NumbersFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Enters the values, computes, and returns the memo lines.
  static QStringList Compute(TWorksheet& sheet, const QStringList& fields, const QStringList& values) {
    if (sheet.Tabulator()->currentIndex() == 1) sheet.BtnOK(1)->click();  // back to the input page
    for (int i = 0; i < fields.size(); ++i) SetField(&sheet, fields[i], values[i]);
    sheet.BtnOK(0)->click();
    return sheet.PageLines(1);
  }

  static std::vector<SheetCase> Cases() {
    const QStringList cells{"Parameter:1", "Parameter:2", "Parameter:3", "Parameter:4", "Parameter:5"};
    return {
        {[] { return new TFPyth; }, "pyth", {"Edit1", "Edit2"}, {"upper", "lower"}, {"2*3", "10^2"}},
        {[] { return new TFggT; }, "ggt",
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "k"},
         {"12", "3*6", "4", "", "2^5", "7", "8", "9", "10", "11+1"}},
        {[] { return new TFBino; }, "bino", {"Edit1", "Edit2", "Edit3"}, {"a", "b", "n"}, {"1/2", "-3", "2+2"}},
        {[] { return new TFDio; }, "dio", {"Edit1", "Edit2", "Edit3"}, {"a", "b", "c"}, {"6", "3*3", "-15"}},
        {[] { return new TFDez2Br; }, "Dez2Br", {"Edit1", "Edit2"}, {"nichtperiodisch", "periodisch"}, {"0,1", "6"}},
        {[] { return new TFBr2Dez; }, "Br2Dez", {"Edit1", "Edit2"}, {"zaehler", "nenner"}, {"1", "2+5"}},
        {[] { return new TFGlei4; }, "glei4", cells, {"a", "b", "c", "d", "e"}, {"1", "", "-5", "0", "2*2"}},
    };
  }

 private slots:
  void initTestCase() { InitLook(); }

  void runningRecordsAppendNewBlocksOnly() {
    struct Record {
      std::function<TWorksheet*()> create;
      QStringList fields, first, second;
      int blockLines;
    };
    const QStringList cells{"Parameter:1", "Parameter:2", "Parameter:3", "Parameter:4", "Parameter:5"};
    const Record records[] = {
        {[] { return new TFDio; }, {"Edit1", "Edit2", "Edit3"}, {"6", "9", "-15"}, {"2", "4", "1"}, 3},
        {[] { return new TFDez2Br; }, {"Edit1", "Edit2"}, {"0,1", "6"}, {"0", "3"}, 3},
        {[] { return new TFBr2Dez; }, {"Edit1", "Edit2"}, {"1", "7"}, {"1", "4"}, 3},
        {[] { return new TFGlei4; }, cells, {"1", "0", "-5", "0", "4"}, {"0", "0", "1", "-3", "2"}, 3},
    };
    for (const auto& r : records) {
      std::unique_ptr<TWorksheet> sheet(r.create());
      ShowActive(sheet.get());
      const QStringList one = Compute(*sheet, r.fields, r.first);
      QVERIFY(one.size() >= r.blockLines);
      QCOMPARE(Compute(*sheet, r.fields, r.first), one);  // the same input adds nothing
      const QStringList two = Compute(*sheet, r.fields, r.second);
      QVERIFY(two.size() > one.size());
      QCOMPARE(two.mid(0, one.size()), one);                // the new block goes below
      QCOMPARE(Compute(*sheet, r.fields, r.second), two);
    }
    // The first fraction 0/1 equals the start of the record and shows nothing.
    TFBr2Dez sheet;
    ShowActive(&sheet);
    QCOMPARE(Compute(sheet, {"Edit1", "Edit2"}, {"", "1"}), QStringList());
    // An empty denominator reads as 0 and is refused on every OK, and the memo stays as it is.
    const QStringList shown = Compute(sheet, {"Edit1", "Edit2"}, {"1", "7"});
    MessageLog log;
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(Compute(sheet, {"Edit1", "Edit2"}, {"1", ""}), shown);
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    }
    QCOMPARE(log.numbers, (std::vector<int>{22, 22}));
  }

  // The coefficient grid: centred cells, and a bad term selects the first bad cell.
  void coefficientGrid() {
    TFGlei4 sheet;
    ShowActive(&sheet);
    MessageLog log;
    TStringGrid* grid = sheet.Grid();
    for (int col = 1; col <= 5; ++col) QCOMPARE(grid->item(0, col - 1)->textAlignment(), int(Qt::AlignCenter));
    const QStringList cells{"Parameter:1", "Parameter:2", "Parameter:3", "Parameter:4", "Parameter:5"};
    Compute(sheet, cells, {"1", "x+", "0", "2//", "1"});
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(grid->CurrentCol(), 2);
    QCOMPARE(grid->CurrentRow(), 1);
  }

  void saveAndLoadKeepEveryKey() {
    SettingsGuard guard;
    for (const auto& c : Cases()) {
      const QString file = dir_.filePath(QStringLiteral("%1.dat").arg(QString::fromLatin1(c.section)));
      WriteFile(file, "[other]\nx=1\n");
      SheetFileName = file.toStdString();
      {
        std::unique_ptr<TWorksheet> sheet(c.create());
        for (int i = 0; i < c.fields.size(); ++i) SetField(sheet.get(), c.fields[i], c.values[i]);
        sheet->SaveSheet();
      }
      const IniFile ini(SheetFileName);
      for (int i = 0; i < c.keys.size(); ++i)
        QCOMPARE(QString::fromStdString(ini.ReadString(c.section, c.keys[i].toStdString(), "?")), c.values[i]);
      QCOMPARE(QString::fromStdString(ini.ReadString("other", "x", "")), QStringLiteral("1"));
      std::unique_ptr<TWorksheet> loaded(c.create());
      loaded->LoadSheet();
      for (int i = 0; i < c.fields.size(); ++i) QCOMPARE(Field(loaded.get(), c.fields[i]), c.values[i]);
    }
    // A key missing from the file leaves its field empty.
    WriteFile(QString::fromStdString(SheetFileName), "[ggt]\na=4\nb=6\n");
    TFggT sheet;
    Child<QLineEdit>(&sheet, "Edit3")->setText(QStringLiteral("5"));
    sheet.LoadSheet();
    QCOMPARE(Child<QLineEdit>(&sheet, "Edit3")->text(), QString());
  }
};

QTEST_MAIN(NumbersFormTest)
#include "NumbersFormTest.moc"

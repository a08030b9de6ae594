// A CSV file far beyond the grid's limit is refused while it is read: the import stops with
// message 21 and the peak memory of the process hardly grows. Its own executable, so that the
// peak it measures is not set by other tests.
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/text/UText.h"
#include "core/frame/UMessage.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/uMatExport.h"

namespace {

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A file of about 45 MB made of `piece` repeated, written without holding it in memory.
void WriteLarge(const QString& name, const QByteArray& piece) {
  QFile f(name);
  QVERIFY(f.open(QIODevice::WriteOnly));
  const QByteArray block = piece.repeated((1 << 20) / piece.size());
  for (int i = 0; i < 45; ++i) QCOMPARE(f.write(block), block.size());
}

}  // namespace

class CsvLimitTest : public QObject {
  Q_OBJECT

 private slots:
  void oversizedFilesStopEarly() {
    QTemporaryDir dir;
    const struct {
      const char* name;
      QByteArray piece;
    } files[] = {
        {"lines.csv", "1;2;3\r\n"},         // 30 lines are the limit
        {"one line.csv", "1234567890 "},    // a line far beyond 30 items
        {"one cell.csv", "1234567890"},     // a cell far beyond a field
    };
    for (const auto& f : files) WriteLarge(dir.filePath(f.name), f.piece);
    QStringList texts;
    const MessageInterceptor previous = SetMessageInterceptor(
        [&texts](const QString&, const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
          texts << text;
          return static_cast<int>(QMessageBox::Ok);
        });
    for (const auto& f : files) {
      TStringGrid grid;
      grid.SetRowCount(3);
      grid.SetColCount(3);
      grid.SetCell(1, 1, QStringLiteral("kept"));
      int rows = 2, cols = 2;
      texts.clear();
      const long before = PeakKiB();
      QVERIFY2(!ImportGridCsv(&grid, rows, cols, dir.filePath(f.name)), f.name);
      const long grown = PeakKiB() - before;
      QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("%1: %2 KiB").arg(f.name).arg(grown)));
      QCOMPARE(texts, QStringList{QString::fromStdString(MessageText(21))});
      QCOMPARE(rows, 2);
      QCOMPARE(grid.Cell(1, 1), QStringLiteral("kept"));
    }
    SetMessageInterceptor(previous);
  }
};

QTEST_MAIN(CsvLimitTest)
#include "CsvLimitTest.moc"

// The worksheet test driver reproduces the examples of the prime and factorisation worksheets.
#include <QProcess>
#include <QTemporaryDir>

#include "SheetTestUtil.h"

// Writes small worksheet files, runs the driver program on them as a separate process and compares
// its output lines or exit code. Run puts the content into one file of the temporary directory,
// which the next call overwrites, and passes on the section name with optional page and options.
// Most wording that must appear comes from the program's own text tables, so a reworded text does
// not break these cases. The data slots feed the slot of the same name, row by row.
class SheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Runs the driver on a file holding `content`; returns its output lines.
  QStringList Run(const QByteArray& content, const QStringList& args, int* exitCode = nullptr,
                  const QStringList& options = {}) {
    // Options go before the file name on the command line, the section and page after it.
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, content);
    return DriverLines(QStringLiteral(ZF_SHEETRUN), options + QStringList{file} + args, exitCode);
  }

  static QString De(TTextIndex topic, int n) { return QString::fromStdString(GetTextDe(topic, n)); }

  // The numbers of a prime list, between header and count line.
  static QString Numbers(const QStringList& lines) {
    // The lines are joined without a separator, so numbers at a line break stay apart only by the
    // blanks the lines bring with them.
    return lines.mid(1, lines.size() - 2).join(QString()).simplified();
  }

 private slots:
  void primes_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("count");
    QTest::newRow("1 to 100") << QByteArray("a=1\nb=100") << "1 100" << "2" << "97" << "25";
    // Bounds in the wrong order are swapped; the header names the smaller one first.
    QTest::newRow("exchanged") << QByteArray("a=100\nb=1") << "1 100" << "2" << "97" << "25";
    // A range that is too long ends 40000 above its start: 1 to 1000000 becomes 1 to 40001.
    QTest::newRow("cut") << QByteArray("a=1\nb=10^6") << "1 40001" << "2" << "39989" << "4203";
    QTest::newRow("one") << QByteArray("a=13\nb=13") << "13 13" << "13" << "13" << "1";
    QTest::newRow("segment") << QByteArray("a=147450\nb=147460") << "147450 147460" << "147451" << "147457" << "2";
  }
  void primes() {
    QFETCH(QByteArray, section);
    QFETCH(QString, header);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, count);
    const QStringList lines = Run("[prim]\n" + section + "\n", {QStringLiteral("prim")});
    QVERIFY(lines.size() >= 3);
    const QStringList bounds = header.split(QLatin1Char(' '));
    QCOMPARE(lines.front(), De(IPrim, 6) + " " + De(IPrim, 10) + " " + bounds[0] + " " + De(IPrim, 11) + " " + bounds[1]);
    const QStringList numbers = Numbers(lines).split(QLatin1Char(' '));
    QCOMPARE(numbers.front(), first);
    QCOMPARE(numbers.back(), last);
    QCOMPARE(QString::number(numbers.size()), count);
    // A single prime takes text 8 as its noun, other counts take text 6.
    QCOMPARE(lines.back(), count + " " + De(IPrim, count == "1" ? 8 : 6));
  }

  void factorisation_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("60") << "60" << "2^2 * 3 * 5";
    QTest::newRow("prime") << "97" << De(IPrfz, 3);
    QTest::newRow("table factors") << "9998000099" << "99989 * 99991";
    QTest::newRow("prime above the table") << "100003" << De(IPrfz, 3);
    QTest::newRow("square above the table") << "10000600009" << "100003^2";
    // The square is just below 2^63 and its root needs 32 bits, so an intermediate product in 32
    // bits would fail here.
    QTest::newRow("two 32-bit primes") << "9223371994482243049" << "3037000493^2";
  }
  void factorisation() {
    QFETCH(QString, n);
    QFETCH(QString, text);
    const QStringList lines = Run("[primfz]\nn=" + n.toLatin1() + "\n", {QStringLiteral("primfz")});
    // The number is right-aligned in 18 places: 97 gets 16 blanks. For the 19-digit case the count
    // is -1, which gives an empty string.
    QCOMPARE(lines, QStringList{QString(18 - n.size(), QLatin1Char(' ')) + n + " = " + text});
  }

  void refusedInputsShowTheMessage() {
    const QString m22 = "MESSAGE 22: " + De(IMeldung, 22);
    // Terms such as 2*3 are refused here, although the prime range accepts 10^6 as a bound.
    for (const char* n : {"1e3", "2*3", "-12", "0", "1", ""})
      QCOMPARE(Run(QByteArray("[primfz]\nn=") + n + "\n", {QStringLiteral("primfz")}), QStringList{m22});
    QCOMPARE(Run("[prim]\na=x+\nb=1\n", {QStringLiteral("prim")}), QStringList{m22});
  }

  void otherLanguageAndPages() {
    QCOMPARE(Run("[primfz]\nn=97\n", {QStringLiteral("primfz")}, nullptr,
                 {QStringLiteral("--lang"), QStringLiteral("1")}),
             QStringList{QStringLiteral("                97 = ") + QString::fromStdString(GetTextEn(IPrfz, 3))});
    // Page 1 is the input page: nothing to print.
    QCOMPARE(Run("[primfz]\nn=97\n", {QStringLiteral("primfz"), QStringLiteral("1")}), QStringList{});
  }

  void unknownSectionOrFileFails() {
    int code = 0;
    Run("[primfz]\nn=97\n", {QStringLiteral("nosuch")}, &code);
    QCOMPARE(code, 2);
    // Reset, so that the second check cannot pass on the code left by the first call.
    code = 0;
    DriverLines(QStringLiteral(ZF_SHEETRUN), {dir_.filePath(QStringLiteral("missing.dat")), QStringLiteral("prim")},
                &code);
    QCOMPARE(code, 2);
  }
};

QTEST_MAIN(SheetrunTest)
#include "SheetrunTest.moc"

// The worksheet test driver on the Newton-iteration and curve-sketching worksheets: their
// result pages against values computed independently (50-digit iterates; derivatives by a
// computer algebra system and roots to 40 digits), their messages and the demonstration
// worksheet.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "algebra/SheetTestUtil.h"

namespace {

// The numbers of a line after its first "=" (x0 = ..., x1 = ...).
QList<double> Numbers(const QString& line) {
  static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(E-?\\d+)?"));
  QList<double> out;
  for (auto it = number.globalMatch(line.mid(line.indexOf(QLatin1Char('=')) + 1)); it.hasNext();)
    out << it.next().captured().toDouble();
  return out;
}

// Eight significant digits, or a value below the last decimal shown.
bool Near(double shown, double exact) {
  return qAbs(shown - exact) <= 5.01e-8 * qAbs(exact) + 1e-6 * (qAbs(exact) < 1e-5);
}

}  // namespace

class AnalysisSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QStringList Run(const QByteArray& content, const QStringList& args) {
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, content);
    QProcess p;
    p.start(QStringLiteral(ZF_SHEETRUN), QStringList{file} + args);
    if (!p.waitForFinished(60000)) return {QStringLiteral("timeout")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
  }

  static QString Message(int n) {
    return QStringLiteral("MESSAGE %1: ").arg(n) + QString::fromStdString(GetTextDe(IMeldung, n));
  }

 private slots:
  // Each row: the new iterate beside f and f' at the iterate before it.
  void newtonTables_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QList<QList<double>>>("rows");
    QTest::newRow("x^2-2 from 1") << QByteArray("fkt=x^2-2\nx0=1")
        << QList<QList<double>>{{1.5, -1, 2},
                                {1.41666666666666667, 0.25, 3},
                                {1.41421568627450980, 0.00694444444444444, 2.83333333333333333},
                                {1.41421356237468991, 6.00730488273741e-6, 2.82843137254901961},
                                {1.41421356237309505, 4.51095044494277e-12, 2.82842712474937982},
                                {1.41421356237309505, 0, 2.8284271247461901},
                                {1.41421356237309505, 0, 2.8284271247461901}};
    QTest::newRow("cos(x)-x from 0") << QByteArray("fkt=cos(x)-x\nx0=0")
        << QList<QList<double>>{{1, 1, -1},
                                {0.750363867840243893, -0.45969769413186, -1.8414709848079},
                                {0.73911289091136167, -0.0189230738221174, -1.68190495294149},
                                {0.73908513338528397, -4.64558989907944e-5, -1.6736325442243},
                                {0.739085133215160642, -2.84720448371593e-10, -1.67361202930895},
                                {0.739085133215160642, 0, -1.67361202918321},
                                {0.739085133215160642, 0, -1.67361202918321}};
  }
  void newtonTables() {
    QFETCH(QByteArray, section);
    QFETCH(QList<QList<double>>, rows);
    const QStringList lines = Run("[iter]\n" + section + "\n", {QStringLiteral("iter")});
    QCOMPARE(lines.size(), 5 + rows.size());
    for (int i = 0; i < rows.size(); ++i) {
      const QString& line = lines[5 + i];
      QVERIFY2(line.startsWith(QStringLiteral("   x%1").arg(i + 1)), qPrintable(line));
      const QList<double> shown = Numbers(line);
      QCOMPARE(shown.size(), 3);
      for (int c = 0; c < 3; ++c) QVERIFY2(Near(shown[c], rows[i][c]), qPrintable(line));
    }
  }

  void newtonFailures_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");
    QTest::newRow("start not a number") << QByteArray("fkt=x^2-2\nx0=1+") << 1 << Message(22);
    QTest::newRow("empty start: 0") << QByteArray("fkt=x^2\nx0=") << 5 << "   x0  = 0              ";
    QTest::newRow("f'(x0) = 0") << QByteArray("fkt=x^2-1\nx0=0") << 6 << "   divergent";
    QTest::newRow("pole at the start") << QByteArray("fkt=1/x\nx0=0") << 6 << "   divergent";
    QTest::newRow("outside the domain") << QByteArray("fkt=ln(x)\nx0=0") << 6 << "   divergent";
    QTest::newRow("no real zero") << QByteArray("fkt=x^2+1\nx0=2") << 35 << "   x30 =  ...";
  }
  void newtonFailures() {
    QFETCH(QByteArray, section);
    QFETCH(int, count);
    QFETCH(QString, last);
    const QStringList lines = Run("[iter]\n" + section + "\n", {QStringLiteral("iter")});
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.back(), last);
  }

  void demonstrationWorksheet() {
    QProcess p;
    p.start(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("iter")});
    QVERIFY(p.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 6);
    QCOMPARE(lines[0], QStringLiteral("  f(x) = cos(x)-x"));
  }
};

QTEST_MAIN(AnalysisSheetrunTest)
#include "AnalysisSheetrunTest.moc"

// The worksheet test driver on linear systems: small systems of each kind and a 25 x 25 system
// whose solution is checked against its known solution and an independent solver.
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "LinearCases.h"
#include "SheetTestUtil.h"
#include "core/calc/UMatrix.h"

namespace {

using Rows = std::vector<std::vector<int>>;

// The "lgs" section of the system.
QByteArray Section(const Rows& rows) {
  const int n = static_cast<int>(rows.size());
  QByteArray s = "[lgs]\nn=" + QByteArray::number(n) + "\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j)
      s += QString::asprintf("a%02d%02d=%d\n", i, j, rows[i - 1][j - 1]).toLatin1();
    s += "b" + QByteArray::number(i) + "=" + QByteArray::number(rows[i - 1][n]) + "\n";
  }
  return s;
}

}  // namespace

class LgsSheetrunTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QStringList Run(const QByteArray& content) {
    const QString file = dir_.filePath(QStringLiteral("lgs.dat"));
    WriteFile(file, content);
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {file, QStringLiteral("lgs")});
  }

 private slots:
  void twoByTwo() {
    QCOMPARE(Run(Section({{1, 1, 3}, {1, -1, 1}})),
             (QStringList{"", "    1·x1 + 1·x2 =    3", "    1·x1 - 1·x2 =    1", "",
                          "L = { ( 2; 1)}"}));
  }

  // Coefficients far below 1 are shown as they are beside the solution they give.
  void tinyCoefficients() {
    QCOMPARE(Run("[lgs]\nn=2\na0101=1e-20\na0102=0\nb1=1e-20\na0201=0\na0202=1e-20\nb2=2e-20\n"),
             (QStringList{"", "    1E-20·x1 +     0·x2 =    1E-20", "        0·x1 + 1E-20·x2 =    2E-20", "",
                          "L = { ( 1; 2)}"}));
  }

  // A singular system is singular at any scale: the third equation is the sum of the first two
  // (up to the rounding of the terms), times 1E9 and times 1E-9. Solved with fractions: with
  // b3 = b1 + b2 the solution set is x1 = 119/3 + 161/33·t, x2 = -55/3 - 130/33·t, x3 = t.
  void singularAtAnyScale_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("b3");
    QTest::addColumn<QString>("line");
    const QString oneParameter =
        QStringLiteral("L = { ( 39.6666666666667+4.87878788t; -18.3333333333333-3.93939394t; t ) | t ϵ R }");
    QTest::newRow("1E9, consistent") << "e9" << "3" << oneParameter;
    QTest::newRow("1E9, inconsistent") << "e9" << "4" << "L = { }";
    QTest::newRow("1, consistent") << "" << "3" << oneParameter;
    QTest::newRow("1E-9, consistent") << "e-9" << "3" << oneParameter;
    QTest::newRow("1E-9, inconsistent") << "e-9" << "4" << "L = { }";
  }
  void singularAtAnyScale() {
    QFETCH(QString, scale);
    QFETCH(QString, b3);
    const auto cell = [&](const QString& v) { return "(" + v + ")*1" + scale; };
    const QStringList r1{"1/3", "2/3", "1", "1"}, r2{"1/7", "1/5", "1/11", "2"};
    QStringList rows[3];
    for (int j = 0; j < 4; ++j) {
      rows[0] << cell(r1[j]);
      rows[1] << cell(r2[j]);
      rows[2] << (j < 3 ? cell(r1[j]) + "+" + cell(r2[j]) : cell(b3));
    }
    QString s = QStringLiteral("[lgs]\nn=3\n");
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) s += QString::asprintf("a%02d%02d=", i, j) + rows[i - 1][j - 1] + "\n";
      s += QStringLiteral("b%1=").arg(i) + rows[i - 1][3] + "\n";
    }
    QTEST(Run(s.toUtf8()).back(), "line");
  }

  // Rows that are combinations of others at very different sizes, rows scaled from 1E-9 to
  // 1E12, dependent rows of decimals and ten equations of rank 2 and 5: the solution line the
  // exact fractions give.
  void sharedSystems() {
    for (const linear_cases::TSystem& sys : linear_cases::kSystems) {
      const QString last = Run(QByteArray::fromStdString(linear_cases::LgsSection(sys.rows))).back();
      if (sys.line)
        QVERIFY2(last == QString::fromUtf8(sys.line), qPrintable(QString::fromUtf8(sys.name) + ": " + last));
      else
        QVERIFY2(last.startsWith(QStringLiteral("L = { ( ")) && last.endsWith(QStringLiteral(" ) | t ϵ R }")),
                 qPrintable(QString::fromUtf8(sys.name) + ": " + last));
    }
  }

  void threeByThree_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("line");
    QTest::newRow("one solution") << Section({{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}})
                                  << "L = { ( 2; 3; -1)}";
    QTest::newRow("dependent") << Section({{1, 2, 3, 6}, {2, 4, 6, 12}, {1, 1, 1, 3}})
                               << "L = { ( 0+t; 3-2t; t ) | t ϵ R }";
    QTest::newRow("inconsistent") << Section({{1, 1, 1, 1}, {1, 1, 1, 2}, {0, 1, 0, 0}})
                                  << "L = { }";
    QTest::newRow("empty worksheet") << QByteArray("[lgs]\n") << "allgemeingültig";
  }
  void threeByThree() {
    QFETCH(QByteArray, section);
    QFETCH(QString, line);
    const QStringList lines = Run(section);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.back(), line);
  }

  void twentyFiveEquations() {
    constexpr int n = 25;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> coef(-20, 20);
    Rows rows(n, std::vector<int>(n + 1));
    std::vector<int> x(n);
    for (int& v : x) v = coef(rng);
    Matrix a{};
    Vektor b{};
    for (int i = 0; i < n; ++i) {
      long long sum = 0;
      for (int j = 0; j < n; ++j) {
        rows[i][j] = coef(rng);
        sum += static_cast<long long>(rows[i][j]) * x[j];
        a[i + 1][j + 1] = rows[i][j];
      }
      rows[i][n] = static_cast<int>(sum);
      b[i + 1] = static_cast<Extended>(sum);
    }
    Vektor reference{};
    int status = 0;
    GaussSolve(a, b, n, reference, status);
    QCOMPARE(status, 1);

    const QStringList lines = Run(Section(rows));
    QCOMPARE(lines.size(), n + 3);
    QString last = lines.back();
    QVERIFY2(last.startsWith(QStringLiteral("L = { ( ")) && last.endsWith(QStringLiteral(")}")),
             qPrintable(last));
    const QStringList values = last.mid(8, last.size() - 10).split(QStringLiteral("; "));
    QCOMPARE(values.size(), n);
    for (int j = 0; j < n; ++j) {
      bool ok = false;
      const double v = values[j].toDouble(&ok);
      QVERIFY2(ok, qPrintable(values[j]));
      QVERIFY2(std::fabs(v - x[j]) < 1e-9, qPrintable(values[j]));
      QVERIFY2(std::fabs(v - static_cast<double>(reference[j + 1])) < 1e-9, qPrintable(values[j]));
    }
  }
};

QTEST_MAIN(LgsSheetrunTest)
#include "LgsSheetrunTest.moc"

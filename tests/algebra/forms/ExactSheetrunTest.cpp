// The worksheet test driver on the linear worksheets with typed numbers that agree in many
// digits: matrices of determinant ±1 whose rows agree in 7 or 8 digits, decimals that differ in
// their 12th to 16th digit, a term whose value is 0, Hilbert matrices typed as 1/k. Every line
// was worked out in exact fractions (sympy) and rounded once to the digits shown.
#include <QTemporaryDir>

#include "LinearCases.h"
#include "SheetTestUtil.h"

namespace {

// A section of key=value lines (values may hold no "\n").
QByteArray Section(const char* name, const QStringList& keys) {
  QByteArray s = QByteArray("[") + name + "]\n";
  for (const QString& k : keys) s += k.toUtf8() + "\n";
  return s;
}

// The keys of a matrix "a" + row + column (two digits each).
QStringList MatrixKeys(const std::vector<std::vector<const char*>>& rows, int cols) {
  QStringList keys;
  for (size_t i = 0; i < rows.size(); ++i)
    for (int j = 0; j < cols; ++j) keys << QString::asprintf("a%02d%02d=%s", int(i + 1), j + 1, rows[i][j]);
  return keys;
}

// The vector keys letter + x, y, z of the letters in order, values three at a time.
QStringList VectorKeys(const char* letters, const QStringList& values) {
  QStringList keys;
  for (int i = 0; i < values.size(); ++i)
    keys << QString(QChar(letters[i / 3])) + QChar("xyz"[i % 3]) + "=" + values[i];
  return keys;
}

}  // namespace

class ExactSheetrunTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QStringList Run(const QByteArray& content, const char* section) {
    const QString file = dir_.filePath(QStringLiteral("exact.dat"));
    WriteFile(file, content);
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {file, QString::fromLatin1(section)});
  }

 private slots:
  // [[39088169, 24157817], [24157817, 14930352]] has determinant -1: its inverse is whole.
  void inversionOfDeterminantMinusOne() {
    QCOMPARE(Run(Section("matinv", QStringList{"n=2"} + MatrixKeys({{"39088169", "24157817"}, {"24157817", "14930352"}}, 2)),
                 "matinv"),
             (QStringList{"", "Matrix:  ", "", "  39088169  24157817", "  24157817  14930352", "", "Inverse Matrix", "",
                          " -14930352  24157817", "  24157817 -39088169", "", "Ordnung = 2,  Rang = 2,  Determinante = -1"}));
    QCOMPARE(Run(Section("matinv", QStringList{"n=2"} + MatrixKeys({{"30000000", "29999999"}, {"29999999", "29999998"}}, 2)),
                 "matinv")
                 .back(),
             QStringLiteral("Ordnung = 2,  Rang = 2,  Determinante = -1"));
    // The third entry 9 + 9E-12: the determinant -2.7E-10 to every digit, as the triple product.
    QCOMPARE(Run(Section("matinv", QStringList{"n=3"} + MatrixKeys({{"100000", "400000", "700000"},
                                                                     {"200000", "500000", "800000"},
                                                                     {"300000", "600000", "900000.000000009"}},
                                                                    3)),
                 "matinv")
                 .back(),
             QStringLiteral("Ordnung = 3,  Rang = 3,  Determinante = -270"));
  }

  // Linear systems: the exact solution, whole where it is whole.
  void linearSystems_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("line");
    using namespace linear_cases;
    for (const TSystem& s : kUnimodular)
      QTest::newRow(s.name) << QByteArray::fromStdString(LgsSection(s.rows)) << QString::fromUtf8(s.line);
    for (const TSystem& s : kThreeByThree)
      if (QByteArray(s.name).startsWith("9.0"))
        QTest::newRow(s.name) << QByteArray::fromStdString(LgsSection(s.rows)) << QString::fromUtf8(s.line);
    QTest::newRow("sin(pi)·x1 = 1") << QByteArray::fromStdString(LgsSection(kSinPi.rows)) << QString::fromUtf8(kSinPi.line);
    QTest::newRow("Hilbert 12")
        << QByteArray::fromStdString(LgsSection(HilbertTexts(12)))
        << QStringLiteral("L = { ( -12; 1716; -60060; 900900; -7207200; 34306272; -102918816; 199536480; "
                          "-249420600; 193993800; -85357272; 16224936)}");
  }
  void linearSystems() {
    QFETCH(QByteArray, section);
    QTEST(Run(section, "lgs").back(), "line");
  }

  // The Hilbert matrix of order 12 typed as 1/k: its whole inverse and its determinant.
  void hilbertInverse() {
    std::vector<std::vector<std::string>> texts = linear_cases::HilbertTexts(12);
    QStringList keys{"n=12"};
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) keys << QString::asprintf("a%02d%02d=", i + 1, j + 1) + QString::fromStdString(texts[i][j]);
    const QStringList lines = Run(Section("matinv", keys), "matinv");
    QCOMPARE(lines.size(), 32);
    QCOMPARE(lines[18], QStringLiteral("          144        -10296        240240      -2702700      17297280     -68612544   "
                                       "1.7643226E8  -2.9930472E8    3.325608E8  -2.3279256E8      93117024     -16224936"));
    QCOMPARE(lines.back(), QStringLiteral("Ordnung = 12,  Rang = 12,  Determinante = 2.6377807E-78"));
  }

  // Linear combination and triple product give the same answer whatever the order of the
  // vectors.
  void vectorsInEveryOrder_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("line");
    const QStringList u{"1", "2", "3"}, v{"4", "5", "6"}, w{"7", "8", "9.00000000000009"}, d{"12", "15", "18.00000000000009"};
    QTest::newRow("u, v, w") << Section("linkom", VectorKeys("abcd", u + v + w + d)) << "  a = 1  b = 1  c = 1";
    QTest::newRow("v, w, u") << Section("linkom", VectorKeys("abcd", v + w + u + d)) << "  a = 1  b = 1  c = 1";
    const QStringList w2{"7", "8", "9.00000000000002"};
    QTest::newRow("(u x v)·w") << Section("spat", VectorKeys("abc", u + v + w2)) << "  ( a x b ) · c = -6E-14";
    QTest::newRow("(v x w)·u") << Section("spat", VectorKeys("abc", v + w2 + u)) << "  ( a x b ) · c = -6E-14";
    // The Fibonacci matrix's columns and (0, 0, 1).
    const QStringList f1{"39088169", "24157817", "0"}, f2{"24157817", "14930352", "0"}, e3{"0", "0", "1"};
    QTest::newRow("Fibonacci, combination") << Section("linkom", VectorKeys("abcd", f1 + f2 + e3 + QStringList{"1", "0", "1"}))
                                            << "  a = -14930352  b = 24157817  c = 1";
    QTest::newRow("Fibonacci, triple product") << Section("spat", VectorKeys("abc", f1 + f2 + e3)) << "  ( a x b ) · c = -1";
    // Decimals whose products cancel exactly.
    QTest::newRow("scalar product 0")
        << Section("sprod", VectorKeys("ab", {"0.1", "0.2", "0.3", "0.3", "0.3", "-0.3"})) << "eingeschlossener Winkel    = 90°";
  }
  void vectorsInEveryOrder() {
    QFETCH(QByteArray, section);
    const char* name = section.startsWith("[linkom]") ? "linkom" : section.startsWith("[spat]") ? "spat" : "sprod";
    QTEST(Run(section, name).back(), "line");
  }

  // The pseudo-inverse of columns apart in their 9th and 10th digit: Aᵀ·A formed exactly.
  void pseudoInverse() {
    const QStringList apart8 =
        Run(Section("pseudo", QStringList{"n=3", "m=2"} + MatrixKeys({{"1", "1"}, {"1", "1.00000001"}, {"1", "1"}}, 2)),
            "pseudo");
    const qsizetype left = apart8.indexOf(QStringLiteral("Linksinverse:  ( Aᵀ· A )ᐨ¹· Aᵀ :"));
    QVERIFY(left > 0);
    QCOMPARE(apart8.mid(left + 2, 2), (QStringList{"  50000001 -1E8  50000001", " -50000000  1E8 -50000000"}));
    const QStringList apart9 =
        Run(Section("pseudo", QStringList{"n=3", "m=2"} + MatrixKeys({{"1", "1"}, {"1", "1.000000001"}, {"1", "1"}}, 2)),
            "pseudo");
    const qsizetype left9 = apart9.indexOf(QStringLiteral("Linksinverse:  ( Aᵀ· A )ᐨ¹· Aᵀ :"));
    QVERIFY(left9 > 0);
    QCOMPARE(apart9.mid(left9 + 2, 2), (QStringList{"  5E8 -1E9  5E8", " -5E8  1E9 -5E8"}));
  }

  // Two lines of the plane whose coefficients form a matrix of determinant -1 intersect.
  void nearlyParallelLines() {
    const QStringList lines = Run(Section("xger2d", {"a1=39088169", "b1=24157817", "c1=1", "a2=24157817", "b2=14930352", "c2=0"}),
                                  "xger2d");
    QCOMPARE(lines.mid(3, 3), (QStringList{"Schnittpunkt von g und h  S(-14930352|24157817)", "",
                                           "Winkel zwischen g und h  α = 4.3905837E-14°"}));
  }

  // The sphere through (0|0|0), (1|0|0), (0|1|0), (1|1|1E-12), whose edge vectors every other
  // worksheet finds independent.
  void sphereThroughPointsOffTheirPlane() {
    const QStringList lines = Run(Section("kugel2", {"x1=0", "y1=0", "z1=0", "x2=1", "y2=0", "z2=0", "x3=0", "y3=1", "z3=0",
                                                     "x4=1", "y4=1", "z4=1e-12"}),
                                  "kugel2");
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"  M(0.5|0.5|5E-13)", "  r = 0.70710678"}));
  }
};

QTEST_MAIN(ExactSheetrunTest)
#include "ExactSheetrunTest.moc"

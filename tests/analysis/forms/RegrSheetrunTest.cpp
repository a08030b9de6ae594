// The worksheet test driver on the regression worksheet: its pages against least squares
// computed independently (40 digits), its messages, value tables and chart items, and the
// round trips of its points through the worksheet section, CSV files in every separator and
// decimal sign, and a spreadsheet program.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SheetTestUtil.h"

namespace {

// The numbers of a line after its first "=", a sign written apart (" + 2", " - 2") included.
QList<double> Numbers(QString line) {
  // Without a "=" indexOf gives -1, so the whole line is kept. From " y = 1.5 x  - 0.25" the
  // result is 1.5 and -0.25; without joining the sign to its digits the second number would come
  // out positive.
  line = line.mid(line.indexOf(QLatin1Char('=')) + 1);
  line.replace(QStringLiteral(" + "), QStringLiteral(" +")).replace(QStringLiteral(" - "), QStringLiteral(" -"));
  // The exponent needs a capital E, so "8e-1" would be read as the two numbers 8 and -1. A power
  // such as the 2 in x^2 counts as a number too.
  static const QRegularExpression number(QStringLiteral("[-+]?\\d+(\\.\\d+)?(E[-+]?\\d+)?"));
  QList<double> out;
  for (auto it = number.globalMatch(line); it.hasNext();) out << it.next().captured().toDouble();
  return out;
}

// Eight significant digits.
bool Near(double shown, double exact) { return qAbs(shown - exact) <= 5.01e-8 * qAbs(exact); }

// The counts are compared first, so a missing or extra number fails before any index is used. A
// failing check returns from this helper alone; the calling test goes on with its next line.
void CheckNumbers(const QString& line, const QList<double>& exact) {
  const QList<double> shown = Numbers(line);
  QCOMPARE(shown.size(), exact.size());
  // Near allows a relative error. Half a unit in the eighth digit of 1.0000000 is 5e-8, the worst
  // case, and the bound lies just above it. An expected 0 would match nothing but an exact 0.
  for (int i = 0; i < shown.size(); ++i)
    QVERIFY2(Near(shown[i], exact[i]), qPrintable(line + QStringLiteral(" / %1").arg(exact[i], 0, 'g', 12)));
}

// The keys of the points as a worksheet section holds them.
QByteArray Points(const QList<double>& xs, const QList<double>& ys) {
  // Points({1, 2}, {3, 4}) gives x1=1, y1=3, x2=2, y2=4, each on its own line. Fifteen digits
  // write 2.1 as 2.1, where seventeen would give 2.1000000000000001. ys must be at least as long
  // as xs.
  QByteArray s;
  for (int i = 0; i < xs.size(); ++i)
    s += QByteArray("x") + QByteArray::number(i + 1) + "=" + QByteArray::number(xs[i], 'g', 15) + "\ny" +
         QByteArray::number(i + 1) + "=" + QByteArray::number(ys[i], 'g', 15) + "\n";
  return s;
}

// The text comes from the program's own message table, so a changed wording does not break the
// tests; the number is what they check.
QString Message(int n) {
  return QStringLiteral("MESSAGE %1: ").arg(n) + QString::fromStdString(GetTextDe(IMeldung, n));
}

}  // namespace

// These tests see the worksheet from outside: they hand files to the driver program and compare
// the lines it prints. All their files lie in dir_, which lasts for the whole run.
class RegrSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Every call uses the same case.dat, so compare the returned lines and do not rely on the file
  // after another call.
  QStringList Run(const QByteArray& content, const QString& page, const QStringList& options = {}) {
    return DriverOnSection(QStringLiteral(ZF_SHEETRUN), Path(QStringLiteral("case.dat")), "regr", content, options,
                           page);
  }

  // A settings file with the separator and decimal sign of the worksheet's CSV files.
  QString Settings(char separator, char decimal) {
    // Both letters are part of the name, so the four combinations do not overwrite each other: S
    // with P gives zf_SP.ini. S is the semicolon and C the comma as separator; P is the point and
    // C the comma as decimal sign.
    const QString name = Path(QStringLiteral("zf_%1%2.ini").arg(separator).arg(decimal));
    WriteFile(name, QByteArray("[regression]\nseperator=") + separator + "\ndecimal=" + decimal + "\n");
    return name;
  }

 private slots:
  void demonstrationExample() {
    const QStringList lines = DriverLines(QStringLiteral(ZF_SHEETRUN),
                                          {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("regr"), QStringLiteral("all")});
    // All pages are printed one after the other here, so each is found by its heading line.
    const int results = lines.indexOf(QStringLiteral("PAGE 2 Ergebnisse"));
    QVERIFY(results > 0);
    // The inverse can be checked from the line above it: 1 / 1.997619 = 0.50059595, and
    // -0.035714286 times that is -0.017878427.
    QCOMPARE(lines.mid(results + 1, 12),
             (QStringList{" Lineare Regression", "", " y = 1.997619 x  + 0.035714286", "", "", "8 Werte ",
                          "Bestimmtheitsmaß = 0.99883929", "Korrelationskoeff. = 0.99941947",
                          "Standardabweichung = 0.18016747", "", "Umkehrfunktion",
                          " y = 0.50059595 x  - 0.017878427"}));
    // The value table runs over the chart's range, 0 to 9, in steps of 0.1.
    const int table = lines.indexOf(QStringLiteral("PAGE 4 Wertetabelle"));
    QVERIFY(table > results);
    // Two heading lines come before the 91 values of x. Row k of the table is at table + 3 + k, so
    // x = 0.5 is at table + 8, with 0.5 * 1.997619 + 0.035714286 = 1.0345238.
    QCOMPARE(lines.size() - table - 1, 2 + 91);
    QCOMPARE(lines[table + 1], QStringLiteral("  x:        f(x):     "));
    QCOMPARE(lines[table + 3], QStringLiteral("  0         0.035714286 "));
    QCOMPARE(lines[table + 8], QStringLiteral("  0.5       1.0345238 "));
    QCOMPARE(lines.last(), QStringLiteral("  9         18.014286 "));
  }

  void resultPages_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<double>>("equation");
    QTest::addColumn<QList<double>>("inverse");
    QTest::addColumn<QList<double>>("stats");  // R², its root, the standard deviation
    QTest::addColumn<int>("count");
    // The slope through the origin is the sum of xy over the sum of x squared, 59.7 / 30 = 1.99,
    // and the inverse slope is 1 / 1.99.
    QTest::newRow("origin") << "typ=0\n" + Points({1, 2, 3, 4}, {2.1, 3.9, 6.2, 7.8}) << " Ursprungsgerade"
                            << QList<double>{1.99} << QList<double>{5.025125628141e-1}
                            << QList<double>{9.991841883936e-1, 9.995920109693e-1, 2.202271554555e-1} << 4;
    // The two numbers are factor and exponent. The inverse has the exponent 1 / 1.49608 = 0.668412
    // and the factor 2.01839 to the power -0.668412 = 0.625361.
    QTest::newRow("geometric") << "typ=2\n" + Points({1, 2, 3, 4, 5}, {2.0, 5.8, 10.5, 15.7, 22.6})
                               << " Geometrische Regression"
                               << QList<double>{2.018391145977e+0, 1.496083481773e+0}
                               << QList<double>{6.253610192509e-1, 6.684118982549e-1}
                               << QList<double>{9.997147792326e-1, 9.998573794460e-1, 1.854384195339e-2} << 5;
    // The second number is the base: y is about 1.144 * 1.932^x. Solved for x this gives ln y / ln
    // 1.932 - ln 1.144 / ln 1.932, hence 1.518 and -0.2045.
    QTest::newRow("exponential") << "typ=3\n" + Points({0, 1, 2, 3, 4, 5}, {1.2, 2.1, 4.3, 7.9, 16.5, 31.0})
                                 << " Exponentielle Regression"
                                 << QList<double>{1.144184066105e+0, 1.932076968610e+0}
                                 << QList<double>{-2.045136382843e-1, 1.518382509310e+0}
                                 << QList<double>{9.989381635018e-1, 9.994689407389e-1, 4.491251324402e-2} << 6;
    // y = 0.1 + 0.95218 ln x. The inverse is a power of e with the exponent (y - 0.1) / 0.95218,
    // which gives -0.10502 and 1.05022.
    QTest::newRow("logarithmic") << "typ=4\n" + Points({1, 2, 4, 8, 16}, {0.1, 0.8, 1.3, 2.2, 2.7})
                                 << " Logarithmische Regression" << QList<double>{0.1, 9.521787269867e-1}
                                 << QList<double>{-1.050223000848e-1, 1.050223000848e+0}
                                 << QList<double>{9.927073837739e-1, 9.963470197546e-1, 1.032795558989e-1} << 5;
    // The shift is applied before the stretch: x becomes 2(x + 1) and y becomes (y - 2) / 2. The
    // plain slope -1.02 turns into -1.02 * 0.5 / 2 = -0.255, and the means 3 and 1.06 turn into 8
    // and -0.47, so the constant is -0.47 + 0.255 * 8 = 1.57. The other order would give 0.315.
    QTest::newRow("shifted and stretched")
        << "typ=1\ndx=1\ndy=-2\nsx=2\nsy=1/2\n" + Points({1, 2, 3, 4, 5}, {3.0, 2.1, 1.2, 0.1, -1.1})
        << " Lineare Regression" << QList<double>{-0.255, 1.57} << QList<double>{-3.921568627451e+0, 6.156862745098e+0}
        << QList<double>{9.954075774971e-1, -9.977011463846e-1, 6.324555320337e-2} << 5;
    // Row 2 has no x and is left out; row 3 has no y, which counts as 0.
    QTest::newRow("row without x, row without y")
        << QByteArray("typ=1\nx1=1\ny1=2\ny2=100\nx3=2\nx4=3\ny4=6\nx5=4\ny5=8\n") << " Lineare Regression"
        << QList<double>{2.4, -2} << QList<double>{4.166666666667e-1, 8.333333333333e-1}
        << QList<double>{0.72, 8.485281374239e-1, 2.366431913240e+0} << 4;
  }

  void resultPages() {
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QList<double>, equation);
    QFETCH(QList<double>, inverse);
    QFETCH(QList<double>, stats);
    QFETCH(int, count);
    const QStringList lines = Run(content, QStringLiteral("2"));
    // The size is checked first because the lines below are taken by fixed position: equation in
    // 2, count in 5, statistics in 6 to 8, inverse in 11.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], title);
    QVERIFY(lines[2].startsWith(QStringLiteral(" y = ")));
    CheckNumbers(lines[2], equation);
    QCOMPARE(lines[5], QStringLiteral("%1 Werte ").arg(count));
    // The standard deviation divides by the number of points less two. For the points (1, 2), (2,
    // 0), (3, 6), (4, 8) the squares left over sum to 11.2, and the root of 11.2 / 2 is 2.3664.
    for (int i = 0; i < 3; ++i) CheckNumbers(lines[6 + i], {stats[i]});
    QCOMPARE(lines[10], QStringLiteral("Umkehrfunktion"));
    CheckNumbers(lines[11], inverse);
  }

  // The correlation coefficient of the line types is that of the pairs the line is fitted to,
  // with the sign of the slope; the polynomial's is the multiple correlation coefficient √R².
  // Values computed independently (40 digits).
  void correlationCoefficients_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("correlation");
    QTest::newRow("falling line, y about -2x")
        << "typ=1\n" + Points({1, 2, 3, 4, 5, 6, 7, 8}, {-2.1, -3.9, -6.2, -7.8, -10.1, -12.2, -13.8, -16.1})
        << -0.99941947479581308254;
    QTest::newRow("through the origin") << "typ=0\n" + Points({1, 2, 3, 4}, {-2.1, -3.9, -6.2, -7.8})
                                        << -0.99959201096927944286;
    // Reversing the y values changes the size here, not just the sign, because the logarithms of 1
    // to 5 are not evenly spaced.
    QTest::newRow("geometric") << "typ=2\n" + Points({1, 2, 3, 4, 5}, {22.6, 15.7, 10.5, 5.8, 2.0})
                               << -0.90015510343715201436;
    // With evenly spaced x the reversed y values mirror the fit, so this is the value behind
    // resultPages' exponential row with a minus. The logarithmic row below behaves the same way,
    // as the logarithms of 1, 2, 4, 8, 16 are evenly spaced.
    QTest::newRow("exponential") << "typ=3\n" + Points({0, 1, 2, 3, 4, 5}, {31.0, 16.5, 7.9, 4.3, 2.1, 1.2})
                                 << -0.99946894073890970843;
    QTest::newRow("logarithmic") << "typ=4\n" + Points({1, 2, 4, 8, 16}, {2.7, 2.2, 1.3, 0.8, 0.1})
                                 << -0.99634701975462790913;
    // The value is positive although the data fall: a polynomial has no single slope whose sign it
    // could take.
    QTest::newRow("polynomial of falling data")
        << "typ=5\nn=2\n" + Points({0, 1, 2, 3, 4, 5}, {9.1, 3.8, 1.2, 0.1, -0.9, -4.2}) << 0.97654677077697449721;
  }

  void correlationCoefficients() {
    QFETCH(QByteArray, content);
    QFETCH(double, correlation);
    const QStringList lines = Run(content, QStringLiteral("2"));
    // The line is searched by its label, because a polynomial's page has one line for each power
    // and so no fixed place for it.
    const QStringList found = lines.filter(QStringLiteral("Korrelationskoeff. = "));
    QCOMPARE(found.size(), 1);
    CheckNumbers(found[0], {correlation});
  }

  void polynomialPages() {
    QStringList lines = Run("typ=5\nn=2\n" + Points({-2, -1, 0, 1, 2, 3}, {4.2, 0.9, 0.1, 1.2, 3.8, 9.1}),
                            QStringLiteral("2"));
    // Title, blank line, three coefficients, blank line and three statistics make nine lines; a
    // polynomial page ends without an inverse function.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QStringLiteral(" Polynom-Regression"));
    QCOMPARE(lines[2], QStringLiteral(" y =  + 0.031428571"));
    QCOMPARE(lines[3], QStringLiteral("      - 0.030714286 x"));
    QCOMPARE(lines[4], QStringLiteral("      + 1.0107143 x^2"));
    const double stats[3] = {9.977534405306e-1, 9.988760886770e-1, 2.030716505032e-1};
    for (int i = 0; i < 3; ++i) CheckNumbers(lines[6 + i], {stats[i]});

    // Degree 5 on 4 points: degree 3, through every point.
    lines = Run("typ=5\nn=5\n" + Points({1, 2, 3, 4}, {-1, 6, 25, 62}), QStringLiteral("2"));
    // The points lie on x^3 - 2: 1 - 2 = -1, 8 - 2 = 6, 27 - 2 = 25, 64 - 2 = 62. Powers with the
    // coefficient 0 get no line, so x and x^2 are missing from the page.
    QCOMPARE(lines, (QStringList{" Polynom-Regression", "", " y =  - 2", "      + 1 x^3", "",
                                 "Bestimmtheitsmaß = 1", "Korrelationskoeff. = 1", "Standardabweichung = 0"}));
  }

  // Typed points are the numbers they write: points on a polynomial give that polynomial and no
  // other power, at every size; a quotient is one (exact fractions).
  void exactFits_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    const QStringList exact{"Bestimmtheitsmaß = 1", "Korrelationskoeff. = 1", "Standardabweichung = 0"};
    QTest::newRow("y = x, degree 3")
        << QByteArray("typ=5\nn=3\nx1=0\ny1=0\nx2=1\ny2=1\nx3=2\ny3=2\nx4=3\ny4=3\nx5=4\ny5=4\nx6=5\ny6=5\n")
        << QStringList{" Polynom-Regression", "", " y =  + 1 x", ""} + exact;
    // Fourth powers of x are near 1e48 while a double holds about 16 digits. Fitted in plain
    // doubles, the small differences between these points would be lost and other powers would
    // appear.
    QTest::newRow("y = x far out, degree 4")
        << QByteArray("typ=5\nn=4\nx1=1e12\ny1=1e12\nx2=1e12+1\ny2=1e12+1\nx3=1e12+2\ny3=1e12+2\nx4=1e12+3\ny4=1e12+3\n"
                      "x5=1e12+5\ny5=1e12+5\nx6=1e12+8\ny6=1e12+8\n")
        << QStringList{" Polynom-Regression", "", " y =  + 1 x", ""} + exact;
    // The points lie on x^2 / 3 - 1/7; at x = 1/2 that is 1/12 - 1/7. Five points allow degree 4,
    // yet the odd powers and x^4 must come out as exactly 0.
    QTest::newRow("quotients")
        << QByteArray("typ=5\nn=4\nx1=-1\ny1=1/3-1/7\nx2=0\ny2=-1/7\nx3=1/2\ny3=1/12-1/7\nx4=2\ny4=4/3-1/7\nx5=3\ny5=3-1/7\n")
        << QStringList{" Polynom-Regression", "", " y =  - 0.14285714", "      + 0.33333333 x^2", ""} + exact;
  }

  void exactFits() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    // The whole page is compared, since any extra power would show as an extra line.
    QCOMPARE(Run(content, QStringLiteral("2")), lines);
  }

  void messages_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("message");
    // Three points are the least a fit accepts, so two bring message 3.
    QTest::newRow("two points") << Points({1, 2}, {1, 2}) << 3;
    QTest::newRow("power function at 0") << "typ=2\n" + Points({0, 1, 2}, {1, 2, 3}) << 21;
    // With equal x no slope is determined. With equal y, in the next row, the spread of y is 0 and
    // the coefficient of determination would be 0 / 0.
    QTest::newRow("all x equal") << "typ=1\n" + Points({2, 2, 2}, {1, 2, 3}) << 21;
    QTest::newRow("all y equal") << "typ=1\n" + Points({1, 2, 3}, {4, 4, 4}) << 21;
    QTest::newRow("bad cell") << QByteArray("x1=1\ny1=2\nx2=2\ny2=3+\nx3=3\ny3=4\n") << 22;
    QTest::newRow("bad shift") << "dx=(\n" + Points({1, 2, 3}, {1, 2, 4}) << 22;
    // One point is also too few, but the unreadable cell wins: cells are read before points are
    // counted.
    QTest::newRow("bad cell before too few points") << QByteArray("x1=1\ny1=(\n") << 22;
  }

  void messages() {
    QFETCH(QByteArray, content);
    QFETCH(int, message);
    // The results page and the chart page must both give way to the message, which is then the
    // sole line printed.
    for (const QString& page : {QStringLiteral("2"), QStringLiteral("3")})
      QCOMPARE(Run(content, page), QStringList{Message(message)});
  }

  void valueTables() {
    // Data from 0 to 100: the table runs from -1 to 101 in steps of 1.
    QStringList lines = Run("typ=1\n" + Points({0, 25, 50, 75, 100}, {1.0, 2.2, 2.9, 4.1, 5.0}), QStringLiteral("4"));
    // Two heading lines and the 103 whole numbers from -1 to 101. The fitted line is 0.0396 x +
    // 1.06, so the table starts with 1.0204 and ends with 5.0596.
    QCOMPARE(lines.size(), 2 + 103);
    QCOMPARE(lines[2], QStringLiteral("  -1        1.0204    "));
    QCOMPARE(lines[3], QStringLiteral("  0         1.06      "));
    QCOMPARE(lines.last(), QStringLiteral("  101       5.0596    "));
    // The logarithmic table starts at its step, 1, where the range starts at 0.
    lines = Run("typ=4\n" + Points({1, 2, 4, 8, 16}, {0.1, 0.8, 1.3, 2.2, 2.7}), QStringLiteral("4"));
    // The logarithm of 0 does not exist, so the rows run from 1 to 17. At x = 1 the logarithm is 0
    // and the constant 0.1 is left.
    QCOMPARE(lines.size(), 2 + 17);
    QCOMPARE(lines[2], QStringLiteral("  1         0.1       "));
    // The first twelve characters are the x column; the value behind it is not checked.
    QCOMPARE(lines.last().left(12), QStringLiteral("  17        "));
  }

  void chartItems() {
    const QStringList lines = DriverLines(
        QStringLiteral(ZF_SHEETRUN), {QStringLiteral("--items"), QStringLiteral(ZF_DEMO_DAT), QStringLiteral("regr"),
                                      QStringLiteral("3")});
    QCOMPARE(lines.first(), QStringLiteral("ITEMS"));
    QStringList marks;
    int onLine = 0;
    for (const QString& l : lines) {
      const QStringList f = l.split(QLatin1Char(' '));
      if (f[0] == QStringLiteral("mark")) marks << l;
      if (f[0] != QStringLiteral("line")) continue;
      const double x1 = f[2].toDouble(), y1 = f[3].toDouble();
      // Axes and other strokes are "line" items as well. A piece counts as part of the curve when
      // its first point lies on the regression line.
      if (qAbs(y1 - (1.997619047619047619 * x1 + 0.03571428571428571)) < 1e-9) ++onLine;
    }
    QCOMPARE(marks.size(), 8);
    // The items are written with 17 digits, which tell every double apart, so 2.1 appears as
    // 2.1000000000000001.
    QCOMPARE(marks[0], QStringLiteral("mark 1 1 2.1000000000000001 1 2.1000000000000001"));
    QCOMPARE(marks[7], QStringLiteral("mark 1 8 16.100000000000001 8 16.100000000000001"));
    // The curve is drawn as many short pieces, so a handful of chance hits would not be enough.
    QVERIFY2(onLine > 300, qPrintable(QString::number(onLine)));
    QVERIFY(lines.last().startsWith(QStringLiteral("RANGE ")));
  }

  void sectionRoundTrip() {
    // The rows have gaps: row 4 is missing, row 5 has just a y and does not count as a point, and
    // the fourth point stands in row 9.
    const QByteArray content("typ=4\nsx=1\nn=4\nx1=1\ny1=0.1\nx2=2\ny2=0.8\nx3=4\ny3=1.3\ny5=100\nx9=16\ny9=2.7\n");
    const QString out = Path(QStringLiteral("out.dat"));
    // The target file already holds another section, which must survive, and old points in row 20,
    // which must vanish with the replaced section.
    WriteFile(out, "[other]\nk=v\n\n[regr]\nx20=5\ny20=6\n");
    const QStringList first = Run(content, QStringLiteral("2"), {QStringLiteral("--save"), out});
    QCOMPARE(first.size(), 12);
    // Row 5 has a y, so its empty x is written too, while wholly empty rows are left out. Removing
    // CR makes the comparison independent of the line ends.
    QCOMPARE(QString::fromUtf8(ReadFile(out)).remove(QLatin1Char('\r')),
             QStringLiteral("[other]\nk=v\n\n[regr]\ntyp=4\nsx=1\nn=4\nx1=1\ny1=0.1\nx2=2\ny2=0.8\nx3=4\ny3=1.3\n"
                            "x5=\ny5=100\nx9=16\ny9=2.7\n"));
    // No page is named here, and the output must equal page 2 of the first run.
    QCOMPARE(DriverLines(QStringLiteral(ZF_SHEETRUN), {out, QStringLiteral("regr")}), first);
  }

  void csvRoundTrip_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    // The names differ in the case of their ending, so .csv, .CSV and .Csv must each be taken as a
    // CSV file.
    QTest::newRow("; .") << 'S' << 'P' << "out.csv" << QByteArray("1.5;2.25\r\n2;3.5\r\n3;-1\r\n4;8e-1\r\n");
    QTest::newRow("; ,") << 'S' << 'C' << "out.CSV" << QByteArray("1,5;2,25\r\n2;3,5\r\n3;-1\r\n4;8e-1\r\n");
    QTest::newRow(", .") << 'C' << 'P' << "out.csv" << QByteArray("1.5,2.25\r\n2,3.5\r\n3,-1\r\n4,8e-1\r\n");
    // With a comma between the fields a decimal comma would split the numbers, so the point is
    // written despite the setting. The expected file is the same as in the row above.
    QTest::newRow(", ,") << 'C' << 'C' << "out.Csv" << QByteArray("1.5,2.25\r\n2,3.5\r\n3,-1\r\n4,8e-1\r\n");
  }

  void csvRoundTrip() {
    QFETCH(char, separator);
    QFETCH(char, decimal);
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    const QString settings = Settings(separator, decimal), out = Path(name);
    // Two of the data rows use the same name, and a file left by the earlier one could pass for
    // the new one.
    QFile::remove(out);
    // Row 3 is missing and the CSV file closes the gap, giving four lines. "3,5" takes on the
    // chosen decimal sign, while 8e-1 keeps its form.
    const QByteArray content("typ=1\ndx=1\nx1=1.5\ny1=2.25\nx2=2\ny2=3,5\nx4=3\ny4=-1\nx5=4\ny5=8e-1\n");
    const QStringList first = Run(content, QStringLiteral("2"), {QStringLiteral("--settings"), settings,
                                                                 QStringLiteral("--save"), out});
    QCOMPARE(first.size(), 12);
    QCOMPARE(ReadFile(out), file);
    // Read back: the same points (the shift is not in the file).
    const QStringList back = DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral("--settings"), settings, out,
                                                                      QStringLiteral("regr")});
    // The equation is compared with a run without the shift. The copy is needed because replace()
    // changes its object and content is const; mid() gives an empty list on short output where an
    // index would fail.
    QCOMPARE(back.mid(2, 1), Run(QByteArray(content).replace("dx=1\n", ""), QStringLiteral("2")).mid(2, 1));
    QCOMPARE(back[5], QStringLiteral("4 Werte "));
  }

  void csvFileReadAsTheGridImportReads() {
    // A byte-order mark, LF line ends, lines without separator and an empty line: those leave
    // their rows as they were (here empty), so neither "bad" nor 3 becomes a point.
    const QString file = Path(QStringLiteral("in.csv"));
    // The literal is split after \xBF because a hex escape takes every hex digit that follows, the
    // 1 included.
    WriteFile(file, "\xEF\xBB\xBF" "1;2\n2;4.5\nbad\n3\n\n4;8\n");
    const QStringList lines = DriverLines(QStringLiteral(ZF_SHEETRUN), {file, QStringLiteral("regr")});
    QCOMPARE(lines.value(5), QStringLiteral("3 Werte "));
    // The points are (1, 2), (2, 4.5) and (4, 8). The slope is (43 - 7 * 14.5 / 3) / (21 - 49 / 3)
    // = 55 / 28, and the constant 14.5 / 3 - 55 / 28 * 7 / 3 = 0.25.
    CheckNumbers(lines.value(2), {55.0 / 28, 0.25});
  }

  void spreadsheetProgram() {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) QSKIP("LibreOffice is not installed: the exchange with it is not tested");
    // The office program gets a profile of its own in dir_, apart from the user's. The checks
    // inside return from the lambda alone, so after a failed conversion the test goes on to the
    // next statement.
    auto convert = [&](const QString& in, const QString& filter, const QString& to, const QString& outDir) {
      QProcess p;
      p.start(office, {QStringLiteral("-env:UserInstallation=file://") + Path(QStringLiteral("office")),
                       QStringLiteral("--headless"), QStringLiteral("--infilter=") + filter,
                       QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir, in});
      // The limit is two minutes, as the first start also has to set up the new profile.
      QVERIFY(p.waitForFinished(120000));
      QCOMPARE(p.exitCode(), 0);
    };
    const QByteArray content("typ=1\nx1=1.5\ny1=2.25\nx2=2\ny2=3,5\nx3=-3\ny3=-1e-3\nx4=4\ny4=8\n");
    // Written with each decimal sign, every cell opens as a number (a comma in a German sheet).
    for (char decimal : {'P', 'C'}) {
      const QString out = Path(QStringLiteral("lo_%1.csv").arg(decimal));
      Run(content, QStringLiteral("2"), {QStringLiteral("--settings"), Settings('S', decimal), QStringLiteral("--save"), out});
      const QString flat = Path(QStringLiteral("flat"));
      convert(out, QStringLiteral("CSV:59,34,76,1,,%1").arg(decimal == 'P' ? 1033 : 1031), QStringLiteral("fods"), flat);
      const QString sheet = QString::fromUtf8(ReadFile(flat + QStringLiteral("/lo_%1.fods").arg(decimal)));
      // Four points make eight cells. A number whose decimal sign was misread would turn up as a
      // string cell, which the next check rules out.
      QCOMPARE(sheet.count(QStringLiteral("office:value-type=\"float\"")), 8);
      QCOMPARE(sheet.count(QStringLiteral("office:value-type=\"string\"")), 0);
      QVERIFY(sheet.contains(QStringLiteral("office:value=\"-0.001\"")));
    }
    // A file the spreadsheet program writes with ";" loads.
    const QString again = Path(QStringLiteral("again"));
    convert(Path(QStringLiteral("lo_P.csv")), QStringLiteral("CSV:59,34,76,1,,1033"),
            QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"), again);
    // The file is read without a settings file, so the default settings must cope with ";" as
    // separator. Its whole results page must match that of the points it started from.
    const QStringList back = DriverLines(QStringLiteral(ZF_SHEETRUN), {again + QStringLiteral("/lo_P.csv"), QStringLiteral("regr")});
    QCOMPARE(back, Run(content, QStringLiteral("2")));
  }
};

QTEST_MAIN(RegrSheetrunTest)
#include "RegrSheetrunTest.moc"

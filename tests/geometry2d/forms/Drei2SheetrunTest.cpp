// The worksheet test driver on the triangle worksheet: each kind of givens against values of an
// independent construction (mpmath, 30 digits: the vertex C as the intersection of two circles,
// angles from the edge vectors, the circumcentre from equal distances), and the messages.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "SheetTestUtil.h"

namespace {

// The tables and CheckReport calls fill this by position, so the order of the fields is part of
// each row: sides, angles in degrees, area, then the radii of the circumcircle and the incircle.
struct Solution {
  double a, b, c, alpha, beta, gamma, area, R, r;
};

}  // namespace

// QVariant must know the type before addColumn<Solution> and QFETCH can carry it. The macro has to
// stand at global scope, which is why the unnamed namespace is closed and opened again around it.
Q_DECLARE_METATYPE(Solution)

namespace {

// The numbers of a result line after its label.
QList<double> Numbers(const QString& line) {
  // The exponent belongs to the match, so 8.66025E8 is one number and not two. Brackets, bars and
  // degree signs fall between matches: (1|1) gives two numbers.
  static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(E-?\\d+)?"));
  QList<double> out;
  // Only the text up to the first colon is dropped; a later colon, as before the perimeter, stays
  // in the searched part. Without a colon indexOf gives -1 and the whole line is searched.
  const int colon = line.indexOf(QLatin1Char(':'));
  for (auto it = number.globalMatch(line.mid(colon + 1)); it.hasNext();) out << it.next().captured().toDouble();
  return out;
}

// The number texts of a result line after its label.
QStringList NumberTexts(const QString& line) {
  static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(E-?\\d+)?"));
  QStringList out;
  const int colon = line.indexOf(QLatin1Char(':'));
  for (auto it = number.globalMatch(line.mid(colon + 1)); it.hasNext();) out << it.next().captured();
  return out;
}

// log10 of a positive number text of any exponent ("4.33013E-601").
double Log10(const QString& text) {
  // Upper case first, because the expected values are written with e and the report with E.
  // 4.33013E-601 gives 0.63650 - 601 = -600.36350. A shown 0 gives minus infinity and so fails any
  // comparison with a finite logarithm.
  const QStringList parts = text.toUpper().split(QLatin1Char('E'));
  return std::log10(parts[0].toDouble()) + (parts.size() > 1 ? parts[1].toInt() : 0);
}

// Six significant digits.
bool Near(double shown, double exact) { return qAbs(shown - exact) <= 5.01e-6 * qAbs(exact) + 1e-12; }

}  // namespace

class Drei2SheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Every call writes the givens to the same case.dat and passes it to the driver ahead of args,
  // so the runs must follow one another.
  QStringList Run(const QByteArray& section, const QStringList& args = {"drei2"}) {
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, "[drei2]\n" + section + "\n");
    return DriverLines(QStringLiteral(ZF_SHEETRUN), QStringList{file} + args);
  }

  // The report starting at line `first` shows the solution.
  static void CheckReport(const QStringList& lines, int first, const Solution& s) {
    // The highest index read below is first + 10. A failed check returns from this helper only and
    // the calling test goes on, so callers check the line count themselves.
    QVERIFY(lines.size() >= first + 11);
    const QList<double> sides = Numbers(lines[first + 1]), angles = Numbers(lines[first + 2]);
    const QList<double> circum = Numbers(lines[first + 7]), in = Numbers(lines[first + 8]);
    const QList<double> area = Numbers(lines[first + 10]);
    QCOMPARE(sides.size(), 3);
    QCOMPARE(angles.size(), 3);
    // Sides at i and angles at 3 + i, so that one loop checks both lines.
    const double expected[] = {s.a, s.b, s.c, s.alpha, s.beta, s.gamma};
    for (int i = 0; i < 3; ++i) {
      QVERIFY2(Near(sides[i], expected[i]), qPrintable(lines[first + 1]));
      QVERIFY2(Near(angles[i], expected[3 + i]), qPrintable(lines[first + 2]));
    }
    // The coordinates of the centre come before the radius on this line and the next; only the
    // radius, the last number, is compared here.
    QVERIFY2(Near(circum.back(), s.R), qPrintable(lines[first + 7]));
    QVERIFY2(Near(in.back(), s.r), qPrintable(lines[first + 8]));
    QVERIFY2(Near(area.front(), s.area), qPrintable(lines[first + 10]));
    // The perimeter has no field of its own and is the sum of the sides, 3 + 4 + 5 = 12 in the
    // first row.
    QVERIFY2(Near(area.back(), s.a + s.b + s.c), qPrintable(lines[first + 10]));
  }

 private slots:
  void oneSolution_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<Solution>("s");
    QTest::newRow("SSS") << QByteArray("a=3\nb=4\nc=5")
                         << Solution{3, 4, 5, 36.869897645844, 53.130102354156, 90, 6, 2.5, 1};
    QTest::newRow("SWS") << QByteArray("a=5\nb=7\ngamma=40")
                         << Solution{5, 7, 4.51407675850462, 45.3963453979708, 94.6036546020292, 40,
                                     11.2487831695144, 3.51132838474122, 1.36232661795294};
    QTest::newRow("WSW") << QByteArray("c=6\nalpha=50\nbeta=60")
                         << Solution{4.89124481457543, 5.52962991064126, 6, 50, 60, 70, 12.7078267966537,
                                     3.19253331742774, 1.54776490403875};
    // sin beta = 6 * 0.5 / 8 = 0.375 gives 22.02° or 157.98°; the second exceeds 180° together
    // with alpha, so one triangle is left.
    QTest::newRow("SSW, larger side opposite") << QByteArray("a=8\nb=6\nalpha=30")
                         << Solution{8, 6, 12.6123509098023, 30, 22.0243128370422, 127.975687162958,
                                     18.9185263647034, 8, 1.42178542803861};
    // The height 8 * sin 30° = 4 equals a, so the two possible triangles fall together into one
    // with beta = 90°.
    QTest::newRow("SSW, right angle") << QByteArray("a=4\nb=8\nalpha=30")
                         << Solution{4, 8, 6.92820323027551, 30, 90, 60, 13.8564064605510, 4, 1.46410161513775};
  }
  void oneSolution() {
    QFETCH(QByteArray, section);
    QFETCH(Solution, s);
    const QStringList lines = Run(section);
    // An empty line and the eleven lines of one report, without a heading for the solution.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], QString());
    CheckReport(lines, 1, s);
  }

  void bothSolutionsOfTheAmbiguousCase() {
    const QStringList lines = Run("a=6\nb=8\nalpha=30");
    QCOMPARE(lines.size(), 28);
    QCOMPARE(lines[1], De(IDrei2, 2));
    CheckReport(lines, 2, {6, 8, 11.4003391852751, 30, 41.8103148957786, 108.189685104221,
                           22.8006783705502, 6, 1.79530503149879});
    QCOMPARE(lines[14], QString(61, QLatin1Char('-')));
    QCOMPARE(lines[16], De(IDrei2, 3));
    CheckReport(lines, 17, {6, 8, 2.45606727527593, 30, 138.189685104221, 11.8103148957786,
                            4.91213455055186, 6, 0.596999813914469});
    // The opposite side 1e-6 longer than the height: the two triangles differ in the third
    // decimal of their third sides and are both listed.
    const QStringList near = Run("a=4.000001\nb=8\nalpha=30");
    // c = 8 * cos 30° ± sqrt(a² - 16) = 6.928203 ± 0.002828, far enough apart for six digits to
    // tell the solutions apart.
    QCOMPARE(near.size(), 28);
    CheckReport(near, 2, {4.000001, 8, 6.93103165757703, 30, 89.9594857699932, 60.0405142300068, 13.8620633151541,
                          4.000001, 1.4644804185688});
    CheckReport(near, 17, {4.000001, 8, 6.92537480297399, 30, 90.0405142300068, 59.9594857699932, 13.850749605948,
                           4.000001, 1.46372254375751});
    // The example of the demonstration worksheet is this case.
    QCOMPARE(DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("drei2")})
                 .value(16),
             De(IDrei2, 3));
  }

  // Small triangles keep every value at their own size: nothing is cut to 0 and the vertices
  // do not vanish in the digits of (1|1). Each number of the report, from the vertices to the
  // perimeter, against mpmath (the circumcentre from equal distances), to the six digits shown
  // (five for the vertices); compared as logarithms, as 1E-601 is beyond a double.
  void smallTriangles_data() {
    QTest::addColumn<QByteArray>("section");
    // In the order of the report: six vertex coordinates, sides, angles, three lines of three
    // lengths, both circles as centre and radius, area and perimeter, 29 numbers in all. They are
    // texts because the area 4.33E-601 would be 0 as a double.
    QTest::addColumn<QStringList>("values");
    QTest::newRow("sides 1E-10") << QByteArray("a=1e-10\nb=1e-10\nc=1e-10")
        << QStringList{"1e-10", "1e-10", "2e-10", "1e-10", "1.5e-10", "1.86602540378444e-10", "1e-10", "1e-10",
                       "1e-10", "60", "60", "60", "8.66025403784439e-11", "8.66025403784439e-11",
                       "8.66025403784439e-11", "8.66025403784439e-11", "8.66025403784439e-11", "8.66025403784439e-11",
                       "8.66025403784439e-11", "8.66025403784439e-11", "8.66025403784439e-11", "1.5e-10",
                       "1.28867513459481e-10", "5.77350269189626e-11", "1.5e-10", "1.28867513459481e-10",
                       "2.88675134594813e-11", "4.33012701892219e-21", "3e-10"};
    QTest::newRow("sides 3E-10, 4E-10, 5E-10") << QByteArray("a=3e-10\nb=4e-10\nc=5e-10")
        << QStringList{"1e-9", "1e-9", "1.5e-9", "1e-9", "1.32e-9", "1.24e-9", "3e-10", "4e-10", "5e-10",
                       "36.869897645844", "53.130102354156", "90", "4e-10", "3e-10", "2.4e-10", "4.27200187265877e-10",
                       "3.60555127546399e-10", "2.5e-10", "4.21637021355784e-10", "3.35410196624968e-10",
                       "2.42436610692531e-10", "1.25e-9", "1e-9", "2.5e-10", "1.3e-9", "1.1e-9", "1e-10", "6e-20",
                       "1.2e-9"};
    QTest::newRow("sides 1E-300") << QByteArray("a=1e-300\nb=1e-300\nc=1e-300")
        << QStringList{"1e-300", "1e-300", "2e-300", "1e-300", "1.5e-300", "1.86602540378444e-300", "1e-300",
                       "1e-300", "1e-300", "60", "60", "60", "8.66025403784439e-301", "8.66025403784439e-301",
                       "8.66025403784439e-301", "8.66025403784439e-301", "8.66025403784439e-301",
                       "8.66025403784439e-301", "8.66025403784439e-301", "8.66025403784439e-301",
                       "8.66025403784439e-301", "1.5e-300", "1.28867513459481e-300", "5.77350269189626e-301",
                       "1.5e-300", "1.28867513459481e-300", "2.88675134594813e-301", "4.33012701892219e-601",
                       "3e-300"};
  }
  void smallTriangles() {
    QFETCH(QByteArray, section);
    QFETCH(QStringList, values);
    const QStringList lines = Run(section);
    QCOMPARE(lines.size(), 12);
    QStringList shown;
    // The indices left out carry no values of the table; a change in the layout of the report has
    // to be followed here and in CheckReport.
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 11}) shown << NumberTexts(lines[i]);
    QCOMPARE(shown.size(), values.size());
    for (int i = 0; i < shown.size(); ++i) {
      // The first six numbers are the vertices. Half a unit in the last digit is at most 0.5 *
      // 10^(1 - digits) of the value, and dividing by ln 10 turns this into a difference of
      // logarithms: about 2.2e-6 for six digits, 2.2e-5 for five.
      const double digits = i < 6 ? 5 : 6;
      QVERIFY2(std::fabs(Log10(shown[i]) - Log10(values[i])) <= 0.51 * std::pow(10.0, 1 - digits) / std::log(10.0),
               qPrintable(shown[i] + " for " + values[i] + " in\n" + lines.join(QLatin1Char('\n'))));
    }
  }

  void messages_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("message");
    QTest::newRow("opposite side below the height") << QByteArray("a=3\nb=8\nalpha=30") << 5;
    QTest::newRow("no triangle") << QByteArray("a=1\nb=1\nc=3") << 5;
    // Angles that add up to 180° fix the shape but not the size, hence a message of its own; the
    // next row, with a sum of 190°, has no triangle at all.
    QTest::newRow("angles of 180") << QByteArray("alpha=50\nbeta=60\ngamma=70") << 6;
    QTest::newRow("other angles") << QByteArray("alpha=50\nbeta=60\ngamma=80") << 5;
    QTest::newRow("one given") << QByteArray("a=5") << 3;
    QTest::newRow("four given") << QByteArray("a=3\nb=4\nc=5\nalpha=90") << 4;
    QTest::newRow("negative") << QByteArray("a=-1\nb=4\nc=5") << 22;
    QTest::newRow("not a term") << QByteArray("a=3\nb=4*\nc=5") << 22;
    QTest::newRow("angles above 180") << QByteArray("c=5\nalpha=100\nbeta=90") << 5;
    // An obtuse angle must face the longest side, but a = 3 is shorter than b = 5.
    QTest::newRow("obtuse opposite the shorter side") << QByteArray("a=3\nb=5\nalpha=120") << 5;
  }
  void messages() {
    QFETCH(QByteArray, section);
    QFETCH(int, message);
    const QStringList lines = Run(section);
    // The message is the whole output: no part of a report may come with it.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0], QStringLiteral("MESSAGE %1: ").arg(message) + QString::fromStdString(GetTextDe(IMeldung, message)));
  }

 private:
  // The expected wording comes from the program's text table, so it is not repeated in the tests.
  static QString De(TTextIndex topic, int n) { return QString::fromStdString(GetTextDe(topic, n)); }
};

QTEST_MAIN(Drei2SheetrunTest)
#include "Drei2SheetrunTest.moc"

// The worksheet test driver on the integration, series, polynomial and surface worksheets:
// result pages against values computed independently (integrals to 30 digits, exact rational
// division), chart and surface items against the terms, the messages, the demonstration
// worksheet and the load and save round trip of each section.
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "SheetTestUtil.h"

namespace {

// The numbers of a text ("A1 = -9", "S(2.25|2.7)").
QList<double> Numbers(const QString& text) {
  // Digits inside labels match too: "A1 = -9" yields 1 and -9. Callers therefore cut such a line
  // at the equals sign first. The expression is static, so it is compiled once.
  static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(E[-+]?\\d+)?"));
  QList<double> out;
  for (auto it = number.globalMatch(text); it.hasNext();) out << it.next().captured().toDouble();
  return out;
}

// Builds the complete line the driver prints for message n. Comparing it with the whole output
// also proves that nothing else was printed.
QString Message(int n) {
  return QStringLiteral("MESSAGE %1: ").arg(n) + QString::fromStdString(GetTextDe(IMeldung, n));
}

// One printed item: its kind, then its numbers in printed order. For a chart line v[1], v[2] is
// one end and v[3], v[4] the other; for a surface edge v[0] to v[2] and v[3] to v[5] are the two
// end points in space.
struct Item {
  QString kind;
  QList<double> v;
};

// The items after "ITEMS" (without RANGE).
QList<Item> Items(const QStringList& lines) {
  // Without an ITEMS line indexOf gives -1 and the loop never runs, so output that holds just a
  // message becomes an empty list.
  QList<Item> out;
  const int start = lines.indexOf(QStringLiteral("ITEMS"));
  for (int i = start + 1; start >= 0 && i < lines.size(); ++i) {
    const QStringList parts = lines[i].split(QLatin1Char(' '));
    if (parts[0] == QStringLiteral("RANGE")) break;
    Item it{parts[0], {}};
    for (int p = 1; p < parts.size(); ++p) it.v << parts[p].toDouble();
    out << it;
  }
  return out;
}

// A chart line that is neither an axis nor a grid line over the whole plot height.
bool IsCurve(const Item& it) { return it.kind == QStringLiteral("line") && std::fabs(it.v[2]) < 1e9 && std::fabs(it.v[1]) < 1e9 && std::fabs(it.v[3]) < 1e9 && std::fabs(it.v[4]) < 1e9; }

// Returns double because the product leaves the range of int from 13! on; k = 0 gives 1, as the
// first summand of the series needs.
double Fak(int k) { return k < 2 ? 1 : k * Fak(k - 1); }

// Exact values for one row: A1 is the integral of f1 - f2, A2 that of its absolute value, Mx of
// (f1² - f2²)/2, My of x(f1 - f2); Vx and Vy are 2 pi times Mx and My, and the centroid is
// (My/A1|Mx/A1). For x^2 on 0 to 3: A1 = 9, Mx = 243/10 = 24.3, My = 81/4 = 20.25, centroid
// (2.25|2.7). With centroid false, xs and ys are not looked at.
struct Integral {
  double A1, A2, Mx, My, Vx, Vy;
  bool centroid;
  double xs, ys;
  double tol;  // what the midpoint rule may be off by (absolute)
};

}  // namespace

// Lets QtTest carry the struct through a QVariant in addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Integral)

class CalculusSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Runs the driver on a single section and returns its output lines. The same case.dat in the
  // temporary directory serves all calls, so a result must be taken from the returned lines, not
  // from the file later.
  QStringList Run(const QByteArray& section, const QByteArray& content, const QStringList& options = {},
                  const QString& page = {}) {
    return DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("case.dat")), section,
                           content, options, page);
  }

 private slots:
  void integrals_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<Integral>("exact");
    const double pi = 3.14159265358979323846;
    QTest::newRow("polynomial, f2 blank") << QByteArray("f1=x^2\nf2=\na=0\nb=3")
        << Integral{9, 9, 24.3, 20.25, 152.68140296446395, 127.23450247038663, true, 2.25, 2.7, 3e-5};
    // Swapping the bounds flips the sign of all six integrals, but the centroid stays, since
    // -20.25 / -9 is still 2.25.
    QTest::newRow("a > b: everything negated, A2 too") << QByteArray("f1=x^2\na=3\nb=0")
        << Integral{-9, -9, -24.3, -20.25, -152.68140296446395, -127.23450247038663, true, 2.25, 2.7, 3e-5};
    // The curves cross at pi/4, so A1 = 2 while the absolute pieces add up to (sqrt(2) - 1) +
    // (sqrt(2) + 1). Where A1 and A2 differ, no centroid is expected.
    QTest::newRow("trigonometric pair that crosses") << QByteArray("f1=sin(x)\nf2=cos(x)\na=0\nb=pi")
        << Integral{2, 2 * std::sqrt(2.0), 0, 5.1415926535897932, 0, 32.305579416537890, false, 0, 0, 1e-5};
    QTest::newRow("exponential") << QByteArray("f1=e^x\na=0\nb=1")
        << Integral{1.7182818284590452, 1.7182818284590452, 1.5972640247326626, 1, 10.035905851886797,
                    2 * pi, true, 0.58197670686932642, 0.92957045711476131, 1e-6};
    // Area 2/3 - 1/2 = 1/6 and My = 1/15, hence xs = 6/15 = 0.4.
    QTest::newRow("root above a line") << QByteArray("f1=sqrt(x)\nf2=x\na=0\nb=1")
        << Integral{1.0 / 6, 1.0 / 6, 1.0 / 12, 1.0 / 15, 0.52359877559829887, 0.41887902047863910, true, 0.4,
                    0.5, 2e-5};
    // Zeros at 0 and 1 split the area into 0.25, -0.25 and 2.25: the signed sum is 2.25, the
    // absolute one 2.75.
    QTest::newRow("polynomial that crosses twice") << QByteArray("f1=x^3-x\na=-1\nb=2")
        << Integral{2.25, 2.75, 4.1142857142857143, 3.6, 25.850819549538870, 22.619467105846511, false, 0, 0,
                    1e-4};
    // peaks that are no poles keep their numbers: steep but bounded, a removable gap, the
    // largest value at an end
    QTest::newRow("steep bounded peak") << QByteArray("f1=1/(x^2+0.01)\na=-1\nb=1")
        << Integral{29.422553486074692, 29.422553486074692, 785.06878764691680, 0, 4932.7326716683985, 0, true, 0,
                    26.682551125906851, 0.05};
    // sin(x)/x has no value at 0, the exact middle of the interval, yet it stays bounded near it;
    // the expected result is a number, not a message.
    QTest::newRow("removable gap") << QByteArray("f1=sin(x)/x\na=-1\nb=1")
        << Integral{1.8921661407343660, 1.8921661407343660, 0.89733955852912366, 0, 5.6381507297012063, 0, true, 0,
                    0.47423930658692498, 1e-6};
    // The integrand of My is x * 1/x = 1, so My = 1, Vy = 2 pi and xs = 1/ln 2 = 1.4427.
    QTest::newRow("largest at an end") << QByteArray("f1=1/x\na=1\nb=2")
        << Integral{0.69314718055994531, 0.69314718055994531, 0.25, 1, 1.5707963267948966, 6.2831853071795865, true,
                    1.4426950408889634, 0.36067376022224085, 1e-6};
    // bounded cusps are no poles; a narrow finite peak gets its whole area (adaptive
    // refinement), at 1, at 1e-6 and far from 0 (mpmath, 30 digits)
    QTest::newRow("cusp x^0.01") << QByteArray("f1=x^0.01\na=0\nb=1")
        << Integral{0.99009900990099010, 0.99009900990099010, 0.49019607843137255, 0.49751243781094527,
                    3.0799927976370522, 3.1259628393928291, true, 0.50248756218905473, 0.49509803921568627, 0};
    // A1 and A2 differ in sign because the curve lies below the axis, so this row has no centroid
    // either.
    QTest::newRow("cusp -abs(x)^0.01") << QByteArray("f1=-abs(x)^0.01\na=-1\nb=1")
        << Integral{-1.9801980198019802, 1.9801980198019802, 0.98039215686274510, 0, 6.1599855952741044, 0, false,
                    0, 0, 0};
    // With e = 1e-5 the area is 2/e * atan(1/e), about pi * 1e5 - 2 = 314157.265. A fixed grid
    // wider than the peak would miss nearly all of it. The tolerance 0 leaves room for the
    // rounding of the display alone.
    QTest::newRow("narrow peak") << QByteArray("f1=1/(x^2+1e-10)\na=-1\nb=1")
        << Integral{314157.26535897939, 314157.26535897939, 785398163397447.98, 0, 4934802200544677.2, 0, true, 0,
                    2500015915.5956294, 0};
    QTest::newRow("narrow peak at 1e-6") << QByteArray("f1=1/(x^2+1e-22)\na=-1e-6\nb=1e-6")
        << Integral{314157265358.97939, 314157265358.97939, 7.8539816339744798e32, 0, 4.9348022005446772e33, 0,
                    true, 0, 2500015915595629426647.8, 0};
    // The peak of the row "narrow peak" moved by 1e6: A1 and Mx are unchanged, and My becomes 1e6
    // * A1.
    QTest::newRow("narrow peak far from 0") << QByteArray("f1=1/((x-1e6)^2+1e-10)\na=1e6-1\nb=1e6+1")
        << Integral{314157.26535897939, 314157.26535897939, 785398163397447.98, 314157265358.97939,
                    4934802200544677.2, 1973908313847.2578, true, 1e6, 2500015915.5956294, 0};
  }
  void integrals() {
    QFETCH(QByteArray, givens);
    QFETCH(Integral, exact);
    const QStringList lines = Run("integ", givens);
    // The centroid line is the fourteenth; without it the output ends with the blank line at index
    // 12.
    QCOMPARE(lines.size(), exact.centroid ? 14 : 13);
    // Six significant digits are shown, so rounding may cost up to 5e-6 of the value; the extra
    // 0.01e-6 absorbs the conversion. For 152.681403 shown as 152.681 the error is 0.0004 and the
    // allowance about 0.0008. For an exact 0 nothing but tol remains, so with tol 0 the output
    // must be 0 itself.
    auto near = [&](double shown, double value) {
      return std::fabs(shown - value) <= 5.01e-6 * std::fabs(value) + exact.tol;
    };
    // The text is cut at the equals sign because the 1 of "A1" and the 2 of "A2" would count as
    // numbers.
    const QList<double> a1 = Numbers(lines[6].mid(lines[6].indexOf(QLatin1Char('=')))),
                        a2 = Numbers(lines[7].mid(lines[7].indexOf(QLatin1Char('='))));
    // These lines hold two values each, Mx with My and Vx with Vy, and their labels contain no
    // digits.
    const QList<double> m = Numbers(lines[9].mid(lines[9].indexOf(QLatin1Char('=')))),
                        v = Numbers(lines[11].mid(lines[11].indexOf(QLatin1Char('='))));
    QVERIFY2(a1.size() == 1 && near(a1[0], exact.A1), qPrintable(lines[6]));
    QVERIFY2(a2.size() == 1 && near(a2[0], exact.A2), qPrintable(lines[7]));
    QVERIFY2(m.size() == 2 && near(m[0], exact.Mx) && near(m[1], exact.My), qPrintable(lines[9]));
    QVERIFY2(v.size() == 2 && near(v[0], exact.Vx) && near(v[1], exact.Vy), qPrintable(lines[11]));
    QVERIFY(lines[6].startsWith(QStringLiteral("  Orientierter Inhalt :  A1 = ")));
    QVERIFY(lines[11].startsWith(QStringLiteral("  Rotationsvolumen    :  Vx = ")));
    if (exact.centroid) {
      QVERIFY(lines[13].startsWith(QStringLiteral("  Schwerpunkt         :  S(")));
      const QList<double> s = Numbers(lines[13]);
      QVERIFY2(s.size() == 2 && near(s[0], exact.xs) && near(s[1], exact.ys), qPrintable(lines[13]));
    }
  }

  // An integrand that is unbounded in the interval gets no numbers: a pole of order 1 or more
  // says that the integral does not exist, a weaker one (integrable) that it is improper; at
  // every scale and far from 0, at an end of the interval too.
  void integralPoles_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<QString>("line");
    const QString none = QStringLiteral("  Das Integral existiert nicht: Polstelle bei x = ");
    const QString improper = QStringLiteral("  Uneigentliches Integral, hier nicht berechnet: unbeschränkt bei x = ");
    QTest::newRow("1/x^2") << QByteArray("f1=1/x^2\na=-1\nb=1") << none + "0";
    QTest::newRow("1/x") << QByteArray("f1=1/x\na=-1\nb=1") << none + "0";
    // The pole is at pi/2 = 1.570796..., which six digits show as 1.5708.
    QTest::newRow("tan across pi/2") << QByteArray("f1=tan(x)\na=0\nb=3") << none + "1.5708";
    // f1 is harmless here; the pole comes from f2 alone.
    QTest::newRow("third order at 0.3") << QByteArray("f1=x\nf2=1/(x-0.3)^3\na=0\nb=1") << none + "0.3";
    QTest::newRow("1/x from 0") << QByteArray("f1=1/x\na=0\nb=1") << none + "0";
    // With a > b the pole lies at the starting bound, and the message is the same as for bounds in
    // ascending order.
    QTest::newRow("1/x to 0, a > b") << QByteArray("f1=-1/x\na=0\nb=-2") << none + "0";
    // 0 lies a quarter of the way into the interval, so the pole is not at its middle, and the
    // whole interval is far narrower than 1.
    QTest::newRow("1e-12 wide") << QByteArray("f1=1/x^2\na=-1e-12\nb=3e-12") << none + "0";
    QTest::newRow("1e12 wide") << QByteArray("f1=1/(x-1e11)^2\na=-1e12\nb=1e12") << none + "1E11";
    QTest::newRow("far from 0") << QByteArray("f1=1/(x-1e12)^2\na=1e12-1\nb=1e12+1") << none + "1E12";
    // The power -1/2 has a finite integral, which is why the text speaks of an improper integral
    // instead of a missing one.
    QTest::newRow("1/sqrt(abs(x))") << QByteArray("f1=1/sqrt(abs(x))\na=-1\nb=1") << improper + "0";
    QTest::newRow("1/sqrt(x) from 0") << QByteArray("f1=1/sqrt(x)\na=0\nb=1") << improper + "0";
    QTest::newRow("ln(abs(x))") << QByteArray("f1=ln(abs(x))\na=-1\nb=1") << improper + "0";
  }
  void integralPoles() {
    QFETCH(QByteArray, givens);
    QFETCH(QString, line);
    const QStringList lines = Run("integ", givens);
    // Six head lines and the pole line: no area, moment or volume may be printed.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QString());
    QVERIFY(lines[4].startsWith(QStringLiteral("  Integrationsintervall [a;b]  von ")));
    QCOMPARE(lines[6], line);
  }

  // Each line gets the pole test its own integrand needs: f1 - f2 = 1 is bounded (A1, A2,
  // My, Vy), (f1² - f2²)/2 = 1/x² + 1/2 is not (Mx, Vx, no centroid).
  void integralLinePoles() {
    const QStringList lines = Run("integ", "f1=1/x^2+1\nf2=1/x^2\na=-1\nb=1");
    // A1 = 1 * (1 - (-1)) = 2, and x * 1 integrates to 0 over the symmetric interval. Dashes stand
    // in for the two unbounded values, and the pole line takes the place of the centroid at index
    // 13.
    QCOMPARE(lines.mid(6), QStringList({"  Orientierter Inhalt :  A1 = 2", "  Absoluter Inhalt    :  A2 = 2", "",
                                        "  Drehmomente         :  Mx = ---          My = 0", "",
                                        "  Rotationsvolumen    :  Vx = ---          Vy = 0", "",
                                        "  Das Integral existiert nicht: Polstelle bei x = 0"}));
  }

  // The cusp's strips are refined: every shown digit right (1/1.01 = 0.990099..., 1/2.04).
  void integralCuspDigits() {
    // Compared as text, so digits and column padding both count; My is 1/2.01 = 0.497512.
    const QStringList lines = Run("integ", "f1=x^0.01\na=0\nb=1");
    QCOMPARE(lines.mid(6, 4), QStringList({"  Orientierter Inhalt :  A1 = 0.990099", "  Absoluter Inhalt    :  A2 = 0.990099",
                                           "", "  Drehmomente         :  Mx = 0.490196     My = 0.497512"}));
  }

  // Blanks around the givens are dropped, and an f2 made of a blank is shown as 0.
  void integralHead() {
    const QStringList lines = Run("integ", "f1=x\nf2= \na= 0 \nb=1");
    QCOMPARE(lines.mid(0, 6), (QStringList{"", "  f1(x) = x", "  f2(x) = 0", "",
                                           "  Integrationsintervall [a;b]  von  0 bis 1", ""}));
    // The area is the triangle under y = x, whose centroid is at 2/3 and 1/3.
    QCOMPARE(lines[13], QStringLiteral("  Schwerpunkt         :  S(0.666667|0.333333)"));
  }

  void integralFailures_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("lines");
    // ln(x) reads well but has no value left of 0, hence message 20; the rows expecting 22 fail
    // for other reasons.
    QTest::newRow("undefined at a sample") << QByteArray("f1=ln(x)\na=-1\nb=1") << QString() << QStringList{Message(20)};
    QTest::newRow("sum beyond range") << QByteArray("f1=10^4931\na=0\nb=1") << QString() << QStringList{Message(22)};
    QTest::newRow("bound not a term") << QByteArray("f1=x\na=1+\nb=2") << QString() << QStringList{Message(22)};
    // A digit after the variable (3x^2 meant) and a function followed by "^" cannot be read.
    QTest::newRow("digit after x") << QByteArray("f1=3x2\na=0\nb=1") << QString() << QStringList{Message(22)};
    QTest::newRow("sin^2") << QByteArray("f1=sin^2(x)\na=0\nb=1") << QString() << QStringList{Message(22)};
    QTest::newRow("bound not a term, chart") << QByteArray("f1=x\na=0\nb=(") << QStringLiteral("3")
                                             << QStringList{Message(22)};
    // f1 = f2 at every sample: area 0 and no centroid line.
    QTest::newRow("equal terms") << QByteArray("f1=x\nf2=x\na=0\nb=1") << QString()
        << QStringList{"", "  f1(x) = x", "  f2(x) = x", "", "  Integrationsintervall [a;b]  von  0 bis 1", "",
                       "  Orientierter Inhalt :  A1 = 0", "  Absoluter Inhalt    :  A2 = 0", "",
                       "  Drehmomente         :  Mx = 0            My = 0", "",
                       "  Rotationsvolumen    :  Vx = 0            Vy = 0", ""};
  }
  void integralFailures() {
    QFETCH(QByteArray, givens);
    QFETCH(QString, page);
    QFETCH(QStringList, lines);
    // The whole output is compared, so a failed computation must not print the head or any part of
    // the results.
    QCOMPARE(Run("integ", givens, {}, page), lines);
  }

  // Hatching only between a and b, each line from f1(x) to f2(x); none for a > b.
  void integralChart() {
    // 4-x^2 and x+2 meet at -2 and 1, the two bounds. Both directions describe the same area, but
    // the reversed one must come out without hatching.
    for (const bool reversed : {false, true}) {
      const QList<Item> items =
          Items(Run("integ", reversed ? "f1=4-x^2\nf2=x+2\na=1\nb=-2" : "f1=4-x^2\nf2=x+2\na=-2\nb=1",
                    {QStringLiteral("--items")}, QStringLiteral("3")));
      int hatch = 0, curves = 0;
      for (const Item& it : items) {
        if (!IsCurve(it)) continue;
        // Different x at the two ends means a piece of a curve; vertical lines are either hatching
        // or grid.
        if (it.v[1] != it.v[3]) {
          ++curves;
          continue;
        }
        const double x = it.v[1];
        // A hatch line runs from 4-x² to x+2, at x = 0 from 4 to 2. Verticals with other ends are
        // passed over.
        if (std::fabs(it.v[2] - (4 - x * x)) > 1e-9 || std::fabs(it.v[4] - (x + 2)) > 1e-9) continue;  // grid
        ++hatch;
        QVERIFY2(x >= -2 && x <= 1, qPrintable(QString::number(x)));
      }
      // Guards against an empty or unreadable item list, with which the loop above would pass
      // without checking anything.
      QVERIFY(curves > 100);
      if (reversed)
        QCOMPARE(hatch, 0);
      else
        QVERIFY(hatch > 20);
    }
  }

  // Each curve point is dy plus the partial sum over the rounded k range.
  void seriesRows_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<int>("k1");
    QTest::addColumn<int>("k2");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("kind");  // 0 e^x, 1 sine, 2 the sum of k
    // At x = 1 the expected height is 1 + 1 + 1/2 + 1/6 = 2.6667.
    QTest::newRow("e^x to 3") << QByteArray("fkt=x^k/fak(k)\nf1_von=0\nf1_bis=3") << 0 << 3 << 0.0 << 0;
    // 2.5 is rounded up to 3, so four summands count: at x = 1 the curve is at 1 + 1 - 1/6 + 1/120
    // - 1/5040 = 1.84147. The row also uses the second set of fields.
    QTest::newRow("sine to 2.5 = 3, shifted") << QByteArray("fkt=(-1)^k*x^(2k+1)/fak(2k+1)\nf2_von=0\nf2_bis=2.5\nf2_dy=1")
                                              << 0 << 3 << 1.0 << 1;
    // Halves round away from zero, so -2.5 becomes -3. The sum -3 - 2 - 1 + 0 plus 0.5 gives the
    // constant height -5.5.
    QTest::newRow("from -2.5 = -3") << QByteArray("fkt=k\nf3_von=-2.5\nf3_bis=0\nf3_dy=0.5") << -3 << 0 << 0.5 << 2;
  }
  void seriesRows() {
    QFETCH(QByteArray, givens);
    QFETCH(int, k1);
    QFETCH(int, k2);
    QFETCH(double, dy);
    QFETCH(int, kind);
    // Recomputes the summand without the program's own evaluator, so an error in reading the term
    // cannot cancel out.
    auto summand = [kind](double x, int k) {
      if (kind == 0) return std::pow(x, k) / Fak(k);
      if (kind == 1) return (k % 2 ? -1 : 1) * std::pow(x, 2 * k + 1) / Fak(2 * k + 1);
      return double(k);
    };
    int curves = 0;
    for (const Item& it : Items(Run("reihen", givens, {QStringLiteral("--items")}))) {
      if (!IsCurve(it)) continue;
      ++curves;
      double s = dy;
      for (int k = k1; k <= k2; ++k) s += summand(it.v[1], k);
      // The tolerance is relative for sums above 1 and absolute below, where a relative one would
      // become too strict near a zero.
      QVERIFY2(std::fabs(it.v[2] - s) <= 1e-12 * std::max(1.0, std::fabs(s)), qPrintable(QString::number(it.v[1])));
    }
    QVERIFY(curves > 100);
  }

  // A row draws nothing if its upper bound is not above the lower one, even when 3 to 3 would
  // leave a single summand, or if the term is blank. None of these cases gives a message.
  void seriesWithoutCurve() {
    for (const QByteArray& g : {QByteArray("fkt=x^k\nf1_von=3\nf1_bis=3"), QByteArray("fkt=x^k\nf1_von=5\nf1_bis=2"),
                                QByteArray("fkt=\nf1_von=0\nf1_bis=5")}) {
      const QList<Item> items = Items(Run("reihen", g, {QStringLiteral("--items")}));
      QCOMPARE(items.size(), 2);  // the axes
    }
    // 0 to 10000 makes 10001 summands. The fault in the second row stops the output of the valid
    // first row as well.
    QCOMPARE(Run("reihen", "fkt=x^k\nf1_von=0\nf1_bis=5\nf2_von=0\nf2_bis=10000"), QStringList{Message(22)});
    // The shift of the third row is read although that row has no range.
    QCOMPARE(Run("reihen", "fkt=x^k\nf1_von=0\nf1_bis=5\nf3_dy=a"), QStringList{Message(22)});
  }

  // A summand that overflows leaves out the points where it does and keeps the others;
  // a row none of whose points evaluates (fak(k) beyond 1754 everywhere) is said.
  void seriesWithOverflowingSummands() {
    // exp(k*x)*exp(-k*x) = 1 for k = 2000 .. 2010 where exp(2010*x) stays in range: |x| < 5.6500
    QList<Item> items = Items(Run("reihen", "fkt=exp(k*x)*exp(-k*x)\nf1_von=2000\nf1_bis=2010", {QStringLiteral("--items")}));
    // Both start at 0, which lies inside the drawn part, so they can only move outwards to its
    // ends.
    double lo = 0, hi = 0;
    int curves = 0;
    for (const Item& it : items) {
      if (!IsCurve(it)) continue;
      ++curves;
      // 2000 to 2010 are 11 summands of 1 each, so both ends of a piece must be at 11, also next
      // to the points left out.
      QCOMPARE(it.v[2], 11.0);
      QCOMPARE(it.v[4], 11.0);
      lo = std::min(lo, it.v[1]);
      hi = std::max(hi, it.v[3]);
    }
    QVERIFY(curves > 100);
    // Checked from both sides: the curve must not pass the overflow limit near 5.65, nor stop
    // noticeably before it.
    QVERIFY2(lo > -5.6501 && lo < -5.5 && hi < 5.6501 && hi > 5.5, qPrintable(QStringLiteral("%1 %2").arg(lo).arg(hi)));

    // The first row reaches fak(1760) at every x, so none of its points has a value. Message 42
    // then replaces the chart, although the second row could be drawn.
    QCOMPARE(Run("reihen", "fkt=x^k/fak(k)\nf1_von=0\nf1_bis=1760\nf2_von=0\nf2_bis=3"), QStringList{Message(42)});
  }

  // Keys x1, x2, ... are the coefficients of x^0, x^1, ... of the first polynomial, y1, y2, ...
  // those of the second; absent ones count as 0. In the output a factor 1 is dropped before a
  // power after a plus sign, but written after a minus sign, as in "- 1x".
  void polynomialDivision_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<QStringList>("lines");
    // Check: (x + 2)(2x^2 - x + 1) = 2x^3 + 3x^2 - x + 2, and the rest 3 makes the constant 5.
    QTest::newRow("integer") << QByteArray("x1=5\nx2=-1\nx3=3\nx4=2\ny1=2\ny2=1")
        << QStringList{"1. Polynom:  2x^3 + 3x^2 - 1x + 5", "2. Polynom:  x + 2", "",
                       "   Produkt:  2x^4 + 7x^3 + 5x^2 + 3x + 10", "  Quotient:  2x^2 - 1x + 1", "      Rest:  3"};
    // Cells take terms such as 1/2. Here (0.5x - 1)(x^2 + 2x + 1) = 0.5x^3 - 1.5x - 1, so the rest
    // is 2.5 + 1 = 3.5.
    QTest::newRow("half-integer") << QByteArray("x1=2.5\nx2=-1.5\nx4=0.5\ny1=-1\ny2=1/2")
        << QStringList{"1. Polynom:  0.5x^3 - 1.5x + 2.5", "2. Polynom:  0.5x - 1", "",
                       "   Produkt:  0.25x^4 - 0.5x^3 - 0.75x^2 + 2.75x - 2.5", "  Quotient:  x^2 + 2x + 1",
                       "      Rest:  3.5"};
    // The highest degree read for both: 0.5 * (2x^9 + 1) removes x^9 and half of the constant, and
    // the product reaches degree 18.
    QTest::newRow("degree 9 by 9") << QByteArray("x1=1\nx2=1\nx3=1\nx4=1\nx5=1\nx6=1\nx7=1\nx8=1\nx9=1\nx10=1\ny1=1\ny10=2")
        << QStringList{"1. Polynom:  x^9 + x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 1", "2. Polynom:  2x^9 + 1", "",
                       "   Produkt:  2x^18 + 2x^17 + 2x^16 + 2x^15 + 2x^14 + 2x^13 + 2x^12 + 2x^11 + 2x^10 + 3x^9 + "
                       "x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 1",
                       "  Quotient:  0.5", "      Rest:  x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 0.5"};
    // With a divisor of higher degree the division does no step: quotient 0, and p1 itself is the
    // rest.
    QTest::newRow("deg p2 > deg p1") << QByteArray("x1=1\nx2=1\ny3=1")
        << QStringList{"1. Polynom:  x + 1", "2. Polynom:  x^2", "", "   Produkt:  x^3 + x^2", "  Quotient:  0",
                       "      Rest:  x + 1"};
    // x11 and y20 belong to degrees 10 and 19. Neither the 7 nor the unreadable text may change
    // the result or raise a message.
    QTest::newRow("rows above degree 9 not read") << QByteArray("x1=-1\nx3=1\ny1=-1\ny2=1\nx11=7\ny20=abc")
        << QStringList{"1. Polynom:  x^2 - 1", "2. Polynom:  x - 1", "", "   Produkt:  x^3 - 1x^2 - 1x + 1",
                       "  Quotient:  x + 1", "      Rest:  0"};
    QTest::newRow("p2 = 0") << QByteArray("x1=1\nx2=2\ny1=0") << QStringList{Message(21)};
    QTest::newRow("bad cell") << QByteArray("x1=1\ny3=a") << QStringList{Message(22)};
  }
  void polynomialDivision() {
    QFETCH(QByteArray, givens);
    QFETCH(QStringList, lines);
    QCOMPARE(Run("poldiv", givens), lines);
  }

  // The grid points at x1 + i dx, y1 + j dy (i, j = 1 .. n, at least 10) on z = f after the u
  // substitution, neighbours joined.
  void surfacePoints_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("dy");
    // n is raised to 10, so the step is 2 / 10 = 0.2 on both axes, and the first grid point is at
    // x = -0.8, y = 0.2.
    QTest::newRow("upper-case U, n 5 gives 10") << QByteArray("f(x,y)=U*2\nu(x,y)=x+y\nx1=-1\nx2=1\ny1=0\ny2=2\nn=5")
                                                << 10 << -1.0 << 0.2 << 0.0 << 0.2;
    // An empty range gets the step 1 instead of 0, so x runs from 3 to 14; for y the step is 6 /
    // 12 = 0.5.
    QTest::newRow("empty x range") << QByteArray("f(x,y)=2*u\nu(x,y)=x+y\nx1=2\nx2=2\ny1=-3\ny2=3\nn=12") << 12 << 2.0
                                   << 1.0 << -3.0 << 0.5;
  }
  void surfacePoints() {
    QFETCH(QByteArray, givens);
    QFETCH(int, n);
    QFETCH(double, x1);
    QFETCH(double, dx);
    QFETCH(double, y1);
    QFETCH(double, dy);
    const QList<Item> items = Items(Run("plot3d", givens, {QStringLiteral("--items")}));
    // n rows and n columns with n - 1 edges each: 2 * 10 * 9 = 180 for the first case, 2 * 12 * 11
    // = 264 for the second.
    QCOMPARE(items.size(), 2 * n * (n - 1));
    QSet<int> is, js;
    for (const Item& it : items) {
      // p = 0 and p = 3 are the starts of the two end points of an edge.
      for (int p = 0; p < 6; p += 3) {
        // Solves x = x1 + i dx and y = y1 + j dy for i and j; a point off the grid gives an index
        // that is not whole.
        const double i = (it.v[p] - x1) / dx, j = (it.v[p + 1] - y1) / dy;
        QVERIFY(std::fabs(i - std::round(i)) < 1e-9 && std::fabs(j - std::round(j)) < 1e-9);
        is << int(std::round(i));
        js << int(std::round(j));
        // Both data rows amount to z = 2(x + y), so the single formula serves them.
        QVERIFY(std::fabs(it.v[p + 2] - 2 * (it.v[p] + it.v[p + 1])) < 1e-12);
      }
    }
    // The indices start at 1, not 0: the corner x1, y1 itself is no grid point, while the far
    // corner is.
    QCOMPARE(is.size(), n);
    QCOMPARE(*std::min_element(is.begin(), is.end()), 1);
    QCOMPARE(*std::max_element(js.begin(), js.end()), n);
  }

  // Where f is undefined the grid point is left out with its edges.
  void surfaceHoles() {
    const QList<Item> items = Items(Run("plot3d", "f(x,y)=sqrt(x-y)\nx1=-1\nx2=1\ny1=-1\ny2=1\nn=10\nz1=0\nz2=2",
                                        {QStringLiteral("--items")}));
    // x - y = 0.2 (i - j), so the root exists on and below the diagonal.
    auto defined = [](int i, int j) { return i >= j; };  // x = -1 + 0.2 i, y = -1 + 0.2 j
    int expected = 0;
    // Looks from each defined point to its next neighbour in i and in j, so an edge is counted
    // once. Here 45 + 45 = 90 edges remain of the 180 of a full grid.
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 10; ++j)
        if (defined(i, j)) expected += (i < 10 && defined(i + 1, j)) + (j < 10 && defined(i, j + 1));
    QCOMPARE(items.size(), expected);
    for (const Item& it : items) {
      QVERIFY(it.v[0] >= it.v[1] - 1e-12 && it.v[3] >= it.v[4] - 1e-12);
      // On the diagonal the difference may come out slightly below 0 from rounding; max keeps the
      // expected root from becoming NaN.
      QVERIFY(std::fabs(it.v[2] - std::sqrt(std::max(0.0, it.v[0] - it.v[1]))) < 1e-12);
    }
  }

  void surfaceInputs_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<int>("edges");  // -1: message 22
    // The u term may not contain u itself.
    QTest::newRow("u term with u") << QByteArray("f(x,y)=u\nu(x,y)=u+1\nn=10") << -1;
    // ln gets at most -1 here, so no point is left; that is reported instead of showing an empty
    // surface.
    QTest::newRow("f nowhere defined") << QByteArray("f(x,y)=ln(-1-x^2)\nx1=-1\nx2=1\nn=10") << -1;
    QTest::newRow("range not a term") << QByteArray("f(x,y)=x\ny2=2+\nn=10") << -1;
    // A count that is not whole falls back to 20, which means 2 * 20 * 19 = 760 edges.
    QTest::newRow("n not whole: 20") << QByteArray("f(x,y)=x\nn=2.5") << 2 * 20 * 19;
    QTest::newRow("n missing: 20") << QByteArray("f(x,y)=x") << 2 * 20 * 19;
    // Too large a count is cut to 99 and still drawn, unlike an unreadable range, which is
    // refused.
    QTest::newRow("n above 99") << QByteArray("f(x,y)=x\nn=500") << 2 * 99 * 98;
    // All heights are equal, so the z range found has no extent; the surface must still appear,
    // with n raised from 3 to 10.
    QTest::newRow("flat, no z range") << QByteArray("f(x,y)=3\nn=3") << 2 * 10 * 9;
  }
  void surfaceInputs() {
    QFETCH(QByteArray, givens);
    QFETCH(int, edges);
    const QStringList lines = Run("plot3d", givens, {QStringLiteral("--items")});
    if (edges < 0)
      QCOMPARE(lines, QStringList{Message(22)});
    else
      QCOMPARE(Items(lines).size(), edges);
  }

  // Save writes each section's keys; "poldiv" and "plot3d" are erased first, "integ" and
  // "reihen" are not. Text in the rows above degree 9 is kept.
  void roundTrips_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("saved");
    // old=1 survives in front of the new keys, and the blank before the 3 is gone after saving.
    QTest::newRow("integ") << QByteArray("integ") << QByteArray("f1=x^2\nf2=\na=0\nb= 3")
                           << QByteArray("old=1\nf1=x^2\nf2=\na=0\nb=3");
    // Fields without text are written too, as empty keys.
    QTest::newRow("reihen") << QByteArray("reihen") << QByteArray("fkt=x^k\nf1_von=0\nf1_bis=4")
        << QByteArray("old=1\nfkt=x^k\nf1_von=0\nf1_bis=4\nf1_dy=\nf2_von=\nf2_bis=\nf2_dy=\nf3_von=\nf3_bis=\nf3_dy=");
    // Here blank cells leave no key behind, and old=1 has vanished with the erased section.
    QTest::newRow("poldiv") << QByteArray("poldiv") << QByteArray("x1=1\ny1=2\ny15=text")
                            << QByteArray("x1=1\ny1=2\ny15=text");
    // n is saved as the limited value 99, not as the 500 that was loaded.
    QTest::newRow("plot3d") << QByteArray("plot3d") << QByteArray("f(x,y)=x*y\nx1=-1\nx2=1\nn=500")
        << QByteArray("f(x,y)=x*y\nu(x,y)=\nx1=-1\nx2=1\ny1=\ny2=\nz1=\nz2=\nn=99");
  }
  void roundTrips() {
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, saved);
    const QString out = dir_.filePath(QStringLiteral("out.dat"));
    // The target already holds a foreign section and an old key, to tell erasing a section from
    // adding to it.
    WriteFile(out, "[other]\nk=v\n[" + section + "]\nold=1\n");
    Run(section, content, {QStringLiteral("--save"), out}, QStringLiteral("1"));
    QByteArray text = ReadFile(out);
    // Line ends are made uniform so that the comparison does not depend on which kind was written.
    text.replace("\r\n", "\n");
    // The expected keys must follow the section header directly and in this order, so a leftover
    // key at the front would be noticed.
    QVERIFY2(text.contains("[" + section + "]\n" + saved + "\n"), text.constData());
    // The foreign section has to stay first and unchanged.
    QVERIFY(text.startsWith("[other]\nk=v\n"));
  }

  // Runs all four sections of the supplied worksheet. For the surface a full 40 by 40 grid has 2 *
  // 40 * 39 = 3120 edges; the undefined origin is an inner point, which takes its four edges with
  // it and leaves 3116.
  void demonstrationWorksheet() {
    const QString driver = QStringLiteral(ZF_SHEETRUN), demo = QStringLiteral(ZF_DEMO_DAT);
    const QStringList integ = DriverLines(driver, {demo, QStringLiteral("integ")});
    QCOMPARE(integ.size(), 14);
    QCOMPARE(integ[6], QStringLiteral("  Orientierter Inhalt :  A1 = 4.5"));
    QCOMPARE(integ[13], QStringLiteral("  Schwerpunkt         :  S(-0.5|2.4)"));
    QCOMPARE(DriverLines(driver, {demo, QStringLiteral("poldiv")}).value(4), QStringLiteral("  Quotient:  x^2 - 2x + 1"));
    QVERIFY(Items(DriverLines(driver, {QStringLiteral("--items"), demo, QStringLiteral("reihen")})).size() > 300);
    // sin(u)/u with u the distance from the origin: undefined at the origin only.
    QCOMPARE(Items(DriverLines(driver, {QStringLiteral("--items"), demo, QStringLiteral("plot3d")})).size(),
             2 * 40 * 39 - 4);
  }
};

// The generated moc source is included after this because the Q_OBJECT class is defined in a
// source file; without it the meta-object code would be missing at link time.
QTEST_MAIN(CalculusSheetrunTest)
#include "CalculusSheetrunTest.moc"

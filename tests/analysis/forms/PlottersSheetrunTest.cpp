// The worksheet test driver on the four plotters: every drawn point against the functions worked
// out by hand (compositions, values and derivatives of the rows above), the rows and members
// that must draw nothing, the sections on their intervals, the parametric points at the 401
// parameter values, the family members, the first ranges, the messages and the worksheet keys.
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "SheetTestUtil.h"
#include "core/settings/IniFile.h"

namespace {

using Fn = std::function<double(double)>;
const double Pi = 3.14159265358979323846;

struct Segment {
  double x1, y1, x2, y2;
};

struct Chart {
  QList<QList<Segment>> curves;  // the lines after the two axes, a new curve where x runs back
  QList<Segment> marks;
  double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
  QString message;
};

Chart ReadChart(const QStringList& lines) {
  Chart c;
  const int start = lines.indexOf(QStringLiteral("ITEMS"));
  if (start < 0) {
    c.message = lines.isEmpty() ? QStringLiteral("no output") : lines.back();
    return c;
  }
  int axes = 0;
  for (int i = start + 1; i < lines.size(); ++i) {
    const QStringList f = lines[i].split(QLatin1Char(' '));
    if (f[0] == QStringLiteral("RANGE")) {
      c.xLo = f[1].toDouble();
      c.xHi = f[2].toDouble();
      c.yLo = f[3].toDouble();
      c.yHi = f[4].toDouble();
      continue;
    }
    const Segment s{f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble()};
    if (f[0] == QStringLiteral("mark")) {
      c.marks << s;
    } else if (f[0] == QStringLiteral("line") && axes < 2) {
      ++axes;
    } else if (f[0] == QStringLiteral("line")) {
      if (c.curves.isEmpty() || s.x1 < c.curves.back().back().x2) c.curves << QList<Segment>{};
      c.curves.back() << s;
    }
  }
  return c;
}

bool On(double y, double expected) { return std::fabs(y - expected) <= 1e-12 * (1 + std::fabs(expected)); }

// Every point of each curve on its function, and each curve across the range.
void CheckCurves(const Chart& c, const QList<Fn>& f) {
  QCOMPARE(c.message, QString());
  QCOMPARE(c.curves.size(), f.size());
  for (int i = 0; i < f.size(); ++i) {
    QVERIFY2(c.curves[i].size() > 100, qPrintable(QString::number(i)));
    for (const Segment& s : c.curves[i]) {
      QVERIFY2(On(s.y1, f[i](s.x1)), qPrintable(QStringLiteral("curve %1 at %2: %3").arg(i).arg(s.x1).arg(s.y1)));
      QVERIFY2(On(s.y2, f[i](s.x2)), qPrintable(QStringLiteral("curve %1 at %2: %3").arg(i).arg(s.x2).arg(s.y2)));
    }
  }
}

// The first range made isometric: one axis keeps its bounds, the other keeps its middle.
void CheckFirstRange(const Chart& c, double xLo, double xHi, double yLo, double yHi) {
  const bool xKept = c.xLo == xLo && c.xHi == xHi && On((c.yLo + c.yHi) / 2, (yLo + yHi) / 2);
  const bool yKept = c.yLo == yLo && c.yHi == yHi && On((c.xLo + c.xHi) / 2, (xLo + xHi) / 2);
  QVERIFY2(xKept || yKept, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(c.xLo).arg(c.xHi).arg(c.yLo).arg(c.yHi)));
}

// The first range of a piecewise function: the given ranges shown whole, the one axis kept as
// given and the other widened about its centre.
void CheckWholeRange(const Chart& c, double xLo, double xHi, double yLo, double yHi) {
  const QString shown = QStringLiteral("%1 %2 %3 %4").arg(c.xLo).arg(c.xHi).arg(c.yLo).arg(c.yHi);
  QVERIFY2(c.xLo <= xLo && c.xHi >= xHi && c.yLo <= yLo && c.yHi >= yHi, qPrintable(shown));
  CheckFirstRange(c, xLo, xHi, yLo, yHi);
}

}  // namespace

class PlottersSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  Chart Draw(const QByteArray& section, const QByteArray& keys) {
    return ReadChart(DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("case.dat")), section,
                                     keys, {QStringLiteral("--items")}));
  }

  static QString Message22() {
    return QStringLiteral("MESSAGE 22: ") + QString::fromStdString(GetTextDe(IMeldung, 22));
  }

 private slots:
  void functionPlotter() {
    // f1 = x^2, f2 = f1(x-2), f3 = 2*y1, f4 = y1', f5 = y1", f6 = f1(x)+y1', f7 = y6',
    // f8 = exp(x/4)+x, f9 = f8(x-1); "f0" is the key of f1.
    const Chart c = Draw("fplot1",
                         "f0=x^2\nf1=f1(x-2)\nf2=2*y1\nf3=y1'\nf4=y1\"\nf5=f1(x)+y1'\nf6=y6'\n"
                         "f7=exp(x/4)+x\nf8=f8(x-1)");
    CheckCurves(c, {[](double x) { return x * x; }, [](double x) { return (x - 2) * (x - 2); },
                    [](double x) { return 2 * x * x; }, [](double x) { return 2 * x; },
                    [](double) { return 2.0; }, [](double x) { return x * x + 2 * x; },
                    [](double x) { return 2 * x + 2; }, [](double x) { return std::exp(x / 4) + x; },
                    [](double x) { return std::exp((x - 1) / 4) + x - 1; }});
    CheckFirstRange(c, -10, 10, -5, 5);
  }

  // A row whose text grows past its bound draws nothing; a long text after a composition is kept
  // whole; the other rows draw, and so do rows without a value anywhere (nothing to see).
  void functionPlotterRowsThatDrawNothing() {
    QByteArray tail;
    for (int i = 0; i < 60; ++i) tail += "+0.01";
    const Chart c = Draw("fplot1",
                         "f0=exp(x)+x\nf1=f1(x/2)\nf2=f1(x)" + tail + "\nf3=ln(x-x)\n"
                         "f5=x*x*x*x*x\nf6=\nf8=f6(f6(f6(f6(f6(f6(f6(x)))))))\nf9=y1-2*y2+1");
    CheckCurves(c, {[](double x) { return std::exp(x) + x; }, [](double x) { return std::exp(x / 2) + x / 2; },
                    [](double x) { return std::exp(x) + x + 0.6; }, [](double x) { return std::pow(x, 5); },
                    [](double x) { return std::exp(x) - 2 * std::exp(x / 2) + 1; }});
  }

  // Two apostrophes are the second derivative, as the quotation mark is; a variable before "("
  // multiplies, in a row and in the derivatives of it.
  void functionPlotterSecondDerivative() {
    const Chart c = Draw("fplot1", "f0=x(x^2-3)/4\nf1=y1''\nf2=y1\"-y1''+y1'\nf3=x e^(x/4)");
    CheckCurves(c, {[](double x) { return x * (x * x - 3) / 4; }, [](double x) { return 1.5 * x; },
                    [](double x) { return (3 * x * x - 3) / 4; },
                    [](double x) { return x * std::exp(x / 4); }});
  }

  // Rows the evaluator cannot read are refused: a reference to the row itself, to a row below or
  // to an empty row, a third apostrophe, a text that is no term.
  void functionPlotterRefusesRows_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::newRow("itself") << QByteArray("f0=x\nf1=f2(x)");
    QTest::newRow("below") << QByteArray("f0=y2'\nf1=x");
    QTest::newRow("empty row") << QByteArray("f0=\nf1=y1");
    QTest::newRow("third apostrophe") << QByteArray("f0=x^3\nf1=y1'''");
    QTest::newRow("no term") << QByteArray("f0=x^2\nf1=2*y1+");
  }
  void functionPlotterRefusesRows() {
    QFETCH(QByteArray, keys);
    QCOMPARE(Draw("fplot1", keys).message, Message22());
  }

  void piecewiseSections() {
    // f1 = x on [-2;0[, f2 = 2-x on [0;2], f3 = x^2 on [3;2] (reversed: nothing).
    const Chart c = Draw("fplot2",
                         "f1=x\nf1von=-2\nf1bis=0\nf2=2-x\nf2von=0\nf2bis=2\nf2li=[\nf2re=]\n"
                         "f3=x^2\nf3von=3\nf3bis=2");
    QCOMPARE(c.message, QString());
    int counts[2] = {0, 0};
    for (const QList<Segment>& curve : c.curves)
      for (const Segment& s : curve) {
        const int i = s.x1 < 0 ? 0 : 1;  // every point inside its own interval, on its own term
        const double lo = i == 0 ? -2 : 0, hi = i == 0 ? 0 : 2;
        QVERIFY(s.x1 >= lo && s.x2 <= hi);
        QVERIFY(On(s.y1, i == 0 ? s.x1 : 2 - s.x1) && On(s.y2, i == 0 ? s.x2 : 2 - s.x2));
        ++counts[i];
      }
    QVERIFY(counts[0] > 50 && counts[1] > 50);
    QVERIFY(c.marks.isEmpty());  // the end marks are not ticked
  }

  void piecewiseFirstRanges_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QList<double>>("range");
    QTest::newRow("x^2 on [2;5] starts at 1") << QByteArray("f1=x^2\nf1von=2\nf1bis=5") << QList<double>{1, 5, -1, 1};
    QTest::newRow("[-5;-2] ends at -1") << QByteArray("f1=x\nf1von=-5\nf1bis=-2") << QList<double>{-5, -1, -1, 1};
    QTest::newRow("no section") << QByteArray("f1=\nf1von=\nf1bis=") << QList<double>{-10, 10, -5, 5};
    QTest::newRow("decimal point") << QByteArray("f1=x\nf1von=-0.5\nf1bis=1.5E1") << QList<double>{-0.5, 15, -3.875, 3.875};
    QTest::newRow("demonstration [-2;4]")
        << QByteArray("f1=x\nf1von=-2\nf1bis=0\nf2=2-x\nf2von=0\nf2bis=2\nf3=1\nf3von=2\nf3bis=4")
        << QList<double>{-2, 4, -1.5, 1.5};
  }
  void piecewiseFirstRanges() {
    QFETCH(QByteArray, keys);
    QFETCH(QList<double>, range);
    const Chart c = Draw("fplot2", keys);
    QCOMPARE(c.message, QString());
    CheckWholeRange(c, range[0], range[1], range[2], range[3]);
  }

  void piecewiseBadEnds_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::newRow("empty left end") << QByteArray("f1=x\nf1von=\nf1bis=1");
    QTest::newRow("term as an end") << QByteArray("f1=x\nf1von=0\nf1bis=2*3");
    QTest::newRow("decimal comma") << QByteArray("f1=x\nf1von=0\nf1bis=1,5");
    QTest::newRow("second row") << QByteArray("f1=x\nf1von=0\nf1bis=1\nf2=x\nf2von=pi\nf2bis=4");
    QTest::newRow("term not readable") << QByteArray("f1=x*\nf1von=0\nf1bis=1");
  }
  void piecewiseBadEnds() {
    QFETCH(QByteArray, keys);
    QCOMPARE(Draw("fplot2", keys).message, Message22());
  }

  // The unit circle at k = -pi + n * 2pi / 400; the k of fak is no parameter.
  void parametricCurves() {
    const Chart c = Draw("fplot3", "x_fkt=cos(k)\ny_fkt=sin(k)\nk_min=-pi\nk_max=pi");
    QCOMPARE(c.message, QString());
    QCOMPARE(c.curves.size(), 1);
    QCOMPARE(c.curves[0].size(), 400);
    for (int n = 0; n <= 400; ++n) {
      const Segment& s = c.curves[0][n == 400 ? 399 : n];
      const double x = n == 400 ? s.x2 : s.x1, y = n == 400 ? s.y2 : s.y1;
      QVERIFY2(std::fabs(x - std::cos(-Pi + n * Pi / 200)) < 1e-14 && std::fabs(y - std::sin(-Pi + n * Pi / 200)) < 1e-14,
               qPrintable(QString::number(n)));
    }
    CheckFirstRange(c, -3, 3, -1.5, 1.5);
    const Chart fak = Draw("fplot3", "x_fkt=k\ny_fkt=fak(3)+k\nk_min=0\nk_max=2");
    QCOMPARE(fak.curves.size(), 1);
    QCOMPARE(fak.curves[0].size(), 400);
    for (const Segment& s : fak.curves[0]) QVERIFY(On(s.y2, 6 + s.x2));
  }

  void parametricBadBounds() {
    QCOMPARE(Draw("fplot3", "x_fkt=k\ny_fkt=k\nk_min=1+\nk_max=2").message, Message22());
    QCOMPARE(Draw("fplot3", "x_fkt=k\ny_fkt=k\nk_min=0\nk_max=abc").message, Message22());
  }

  void families_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QList<double>>("ks");  // y = x + k for each member drawn
    QTest::newRow("range") << QByteArray("fkt=x+k\nk_min=-2\nk_max=2\nk_step=1") << QList<double>{-2, -1, 0, 1, 2};
    QList<double> thirty;
    for (int k = 0; k < 30; ++k) thirty << k;
    QTest::newRow("30 members at most") << QByteArray("fkt=x+k\nk_min=0\nk_max=100\nk_step=1") << thirty;
    QTest::newRow("step 0 is 1") << QByteArray("fkt=x+k\nk_min=-1\nk_max=1\nk_step=0") << QList<double>{-1, 0, 1};
    QTest::newRow("empty lower bound, list")
        << QByteArray("fkt=x+k\nk_aus=5\nk_min=\nk_max=3\nk_step=1") << QList<double>{5};
    QTest::newRow("blanks, ; and \\") << QByteArray("fkt=x+k\nk_aus=1 2;3\\4") << QList<double>{1, 2, 3, 4};
    QTest::newRow("an empty item") << QByteArray("fkt=x+k\nk_aus=1;;2") << QList<double>{1, 2};
    QTest::newRow("range, then list") << QByteArray("fkt=x+k\nk_aus=-3\nk_min=7\nk_max=8\nk_step=1")
                                      << QList<double>{7, 8, -3};
    QTest::newRow("an item holding k") << QByteArray("fkt=x+K\nk_aus=2k 1") << QList<double>{1};
    QTest::newRow("the k of fak") << QByteArray("fkt=x+fak(3)+k\nk_aus=-6") << QList<double>{0};
  }
  void families() {
    QFETCH(QByteArray, keys);
    QFETCH(QList<double>, ks);
    const Chart c = Draw("schar", keys);
    QList<Fn> f;
    for (double k : ks) f << [k](double x) { return x + k; };
    CheckCurves(c, f);
    CheckFirstRange(c, -8, 8, -4, 4);
  }

  void familyBadBounds() {
    QCOMPARE(Draw("schar", "fkt=x+k\nk_min=2*\nk_max=3").message, Message22());
    QCOMPARE(Draw("schar", "fkt=x+k\nk_min=1\nk_max=(").message, Message22());
  }

  void demonstrationWorksheet() {
    const QString demo = QStringLiteral(ZF_DEMO_DAT);
    for (const char* section : {"fplot1", "fplot2", "fplot3", "schar"}) {
      const Chart c = ReadChart(
          DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral("--items"), demo, QString::fromLatin1(section)}));
      QVERIFY2(c.message.isEmpty() && !c.curves.isEmpty(), section);
    }
  }

  // Load, then save: the keys come back as they were read (values are trimmed). The function
  // plotter's "f0" holds the row of f1; the piecewise plotter writes its header row 0 ("von",
  // "bis") and never reads it.
  void loadAndSave_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("fplot1") << QByteArray("fplot1") << QByteArray("f0= x^2 \nf9=y1'")
                            << QByteArray("f0=x^2|f1=|f8=|f9=y1'");
    QTest::newRow("fplot2") << QByteArray("fplot2")
                            << QByteArray("f0von=junk\nf1=x\nf1von=-1,5\nf1bis=2\nf1li=[\nf1re=]\nf9re=x")
                            << QByteArray("f0=|f0von=von|f0bis=bis|f1=x|f1von=-1,5|f1bis=2|f1li=[|f1re=]|f2li=|"
                                          "f9re=x");
    QTest::newRow("fplot3") << QByteArray("fplot3") << QByteArray("x_fkt=cos(k)\ny_fkt=sin(2k)\nk_min=0")
                            << QByteArray("x_fkt=cos(k)|y_fkt=sin(2k)|k_min=0|k_max=");
    QTest::newRow("schar") << QByteArray("schar") << QByteArray("fkt=k*x\nk_aus=1 2\nk_min=1\nk_max=3\nk_step=0.5")
                           << QByteArray("fkt=k*x|k_aus=1 2|k_min=1|k_max=3|k_step=0.5");
  }
  void loadAndSave() {
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, saved);
    const QString out = dir_.filePath(QStringLiteral("out.dat"));
    QFile::remove(out);
    DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("case.dat")), section, keys,
                    {QStringLiteral("--save"), out}, QStringLiteral("1"));
    const IniFile ini(out.toStdString());
    for (const QByteArray& pair : saved.split('|')) {
      const int eq = pair.indexOf('=');
      QCOMPARE(QString::fromStdString(ini.ReadString(section.toStdString(), pair.left(eq).toStdString(), "missing")),
               QString::fromUtf8(pair.mid(eq + 1)));
    }
  }
};

QTEST_MAIN(PlottersSheetrunTest)
#include "PlottersSheetrunTest.moc"

// The worksheet test driver on the Newton-iteration and curve-sketching worksheets: their
// result pages against values computed independently (50-digit iterates; derivatives by a
// computer algebra system and roots to 40 digits), their messages and the demonstration
// worksheet.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "SheetTestUtil.h"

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

struct Finding {
  const char* name;
  double x, y, m;
};

// The lines of a result section: from its heading and underline to the empty line.
QStringList Section(const QStringList& lines, int heading) {
  const int start = lines.indexOf(QString::fromStdString(GetTextDe(IKudis, heading)));
  if (start < 0) return {QStringLiteral("no section")};
  QStringList out;
  for (int i = start + 2; i < lines.size() && !lines[i].isEmpty(); ++i) out << lines[i];
  return out;
}

// Six significant digits; values below 1e-7 are shown as 0.
bool Near6(double shown, double exact) { return qAbs(shown - exact) <= 5.01e-6 * qAbs(exact) + 1e-7; }

// Each line is "  " + the point padded to 22 characters + " m =" + the signed slope ("---" where
// f' has none there: a slope of NaN).
void CheckFindings(const QStringList& lines, const QList<Finding>& expected) {
  QVERIFY2(lines.size() == expected.size(), qPrintable(lines.join(QLatin1Char('\n'))));
  static const QRegularExpression form(
      QStringLiteral("^  (([A-Z]\\d+)\\(([-.\\dE]+)\\|([-.\\dE]+)\\)) * m = ([-+] )?([.\\dE-]+|---)$"));
  for (int i = 0; i < lines.size(); ++i) {
    const QRegularExpressionMatch m = form.match(lines[i]);
    QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
    QCOMPARE(lines[i].indexOf(QStringLiteral(" m =")), 24);
    const Finding& f = expected[i];
    QCOMPARE(m.captured(2), QString::fromLatin1(f.name));
    QVERIFY2(Near6(m.captured(3).toDouble(), f.x), qPrintable(lines[i]));
    QVERIFY2(Near6(m.captured(4).toDouble(), f.y), qPrintable(lines[i]));
    if (std::isnan(f.m)) {
      QCOMPARE(m.captured(6), QStringLiteral("---"));
      continue;
    }
    const double slope = (m.captured(5) == QStringLiteral("- ") ? -1 : 1) * m.captured(6).toDouble();
    QVERIFY2(Near6(slope, f.m), qPrintable(lines[i]));
  }
}

}  // namespace

Q_DECLARE_METATYPE(QList<Finding>)

class AnalysisSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QStringList Run(const QByteArray& content, const QStringList& args) {
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, content);
    return DriverLines(QStringLiteral(ZF_SHEETRUN), QStringList{file} + args);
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
                                {1.41421356237309505, 4.51095044494277e-12, 2.82842712474937982}};
    QTest::newRow("cos(x)-x from 0") << QByteArray("fkt=cos(x)-x\nx0=0")
        << QList<QList<double>>{{1, 1, -1},
                                {0.750363867840243893, -0.45969769413186, -1.8414709848079},
                                {0.73911289091136167, -0.0189230738221174, -1.68190495294149},
                                {0.73908513338528397, -4.64558989907944e-5, -1.6736325442243},
                                {0.739085133215160642, -2.84720448371593e-10, -1.67361202930895}};
    // A variable before "(" multiplies: x(x-2) is x^2-2x, in f and in f'.
    QTest::newRow("x(x-2) from 3") << QByteArray("fkt=x(x-2)\nx0=3")
        << QList<QList<double>>{{2.25, 3, 4},
                                {2.025, 0.5625, 2.5},
                                {2.0003048780487804878, 0.050625, 2.05},
                                {2.0000000464611473302, 0.00060984904818560380726, 2.0006097560975609756},
                                {2.0000000000000010793, 9.2922296818951470874e-8, 2.0000000929222946603}};
    // Settled at x4: f there flips between ±1.7E-18 from row to row, x stays.
    QTest::newRow("x^3-2x-5 from 2") << QByteArray("fkt=x^3-2x-5\nx0=2")
        << QList<QList<double>>{{2.1, -1, 10},
                                {2.0945681211041852182, 0.061, 11.23},
                                {2.0945514816981993029, 0.00018572317327274746, 11.161646841837750143},
                                {2.0945514815423265915, 1.7397635617194985125e-9, 11.161437728452366388}};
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

  // Every row keeps its columns: each starts at its place after a blank, whatever its width
  // (the demonstration's f(x4) takes 15 characters).
  void newtonColumnsLineUp() {
    const QStringList lines = DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("iter")});
    QVERIFY(lines.size() > 8);
    const int starts[3] = {9, 25, 41};
    for (int i = 5; i < lines.size(); ++i) {
      const QString& line = lines[i];
      for (int start : starts) {
        QVERIFY2(line.size() > start && line[start] != QLatin1Char(' ') && line[start - 1] == QLatin1Char(' '),
                 qPrintable(line));
      }
    }
    QVERIFY(lines.contains(QStringLiteral("   x4  = 0.73908513      -0.000046455899 -1.6736325      ")));
  }

  void newtonFailures_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");
    QTest::newRow("start not a number") << QByteArray("fkt=x^2-2\nx0=1+") << 1 << Message(22);
    QTest::newRow("empty start: 0") << QByteArray("fkt=x^2\nx0=") << 5 << "   x0  = 0               ";
    QTest::newRow("f'(x0) = 0") << QByteArray("fkt=x^2-1\nx0=0") << 6 << "   divergent";
    QTest::newRow("pole at the start") << QByteArray("fkt=1/x\nx0=0") << 6 << "   divergent";
    QTest::newRow("outside the domain") << QByteArray("fkt=ln(x)\nx0=0") << 6 << "   divergent";
    QTest::newRow("no real zero") << QByteArray("fkt=x^2+1\nx0=2") << 35 << "   x30 =  ...";
    // A term that cannot be read is no function; one without a value at the start is.
    QTest::newRow("term not readable") << QByteArray("fkt=x^2-2)\nx0=1") << 1 << Message(22);
    QTest::newRow("blank term") << QByteArray("fkt=\nx0=1") << 1 << Message(22);
    QTest::newRow("no value anywhere") << QByteArray("fkt=ln(x-x)\nx0=1") << 6 << "   divergent";
  }
  void newtonFailures() {
    QFETCH(QByteArray, section);
    QFETCH(int, count);
    QFETCH(QString, last);
    const QStringList lines = Run("[iter]\n" + section + "\n", {QStringLiteral("iter")});
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.back(), last);
  }

  // The findings of each section: name, x, y and the slope (extrema: 0), from the independent
  // values.
  void sketches_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QList<Finding>>("zeros");
    QTest::addColumn<QList<Finding>>("extrema");
    QTest::addColumn<QList<Finding>>("inflections");
    const double r3 = 1.7320508075688772935, r2 = 1.4142135623730950488, i3 = 0.57735026918962576451;
    const double pi = 3.1415926535897932385;
    QTest::newRow("x^3-3x") << QByteArray("fkt=x^3-3x\nxmin=-10\nxmax=10")
        << QList<Finding>{{"N1", -r3, 0, 6}, {"N2", 0, 0, -3}, {"N3", r3, 0, 6}}
        << QList<Finding>{{"H1", -1, 2, 0}, {"T1", 1, -2, 0}}
        << QList<Finding>{{"W1", 0, 0, -3}};
    QTest::newRow("x^4-2x^2") << QByteArray("fkt=x^4-2x^2\nxmin=-10\nxmax=10")
        << QList<Finding>{{"N1", -r2, 0, -4 * r2}, {"N2", 0, 0, 0}, {"N3", r2, 0, 4 * r2}}
        << QList<Finding>{{"T1", -1, -1, 0}, {"H1", 0, 0, 0}, {"T2", 1, -1, 0}}
        << QList<Finding>{{"W1", -i3, -5.0 / 9, 8 / (3 * 1.7320508075688772935)},
                          {"W2", i3, -5.0 / 9, -8 / (3 * 1.7320508075688772935)}};
    QTest::newRow("sin(x) on [-5; 5]") << QByteArray("fkt=sin(x)\nxmin=-5\nxmax=5")
        << QList<Finding>{{"N1", -pi, 0, -1}, {"N2", 0, 0, 1}, {"N3", pi, 0, -1}}
        << QList<Finding>{{"H1", -1.5 * pi, 1, 0}, {"T1", -pi / 2, -1, 0}, {"H2", pi / 2, 1, 0}, {"T2", 1.5 * pi, -1, 0}}
        << QList<Finding>{{"W1", -pi, 0, -1}, {"W2", 0, 0, 1}, {"W3", pi, 0, -1}};
    QTest::newRow("(x^2-1)/(x^2+1)") << QByteArray("fkt=(x^2-1)/(x^2+1)\nxmin=-10\nxmax=10")
        << QList<Finding>{{"N1", -1, 0, -1}, {"N2", 1, 0, 1}}
        << QList<Finding>{{"T1", 0, -1, 0}}
        << QList<Finding>{{"W1", -i3, -0.5, -1.2990381056766579701}, {"W2", i3, -0.5, 1.2990381056766579701}};
    QTest::newRow("x*e^(-x)") << QByteArray("fkt=x*e^(-x)\nxmin=-10\nxmax=10")
        << QList<Finding>{{"N1", 0, 0, 1}}
        << QList<Finding>{{"H1", 1, 0.36787944117144232160, 0}}
        << QList<Finding>{{"W1", 2, 0.27067056647322538378, -0.13533528323661269189}};
    // 1,803 characters: the derivatives are longer than a first exchange buffer holds.
    QTest::newRow("x^3-3x written out long") << "fkt=x^3" + QByteArray("-0.01x").repeated(300) + "\nxmin=-10\nxmax=10"
        << QList<Finding>{{"N1", -r3, 0, 6}, {"N2", 0, 0, -3}, {"N3", r3, 0, 6}}
        << QList<Finding>{{"H1", -1, 2, 0}, {"T1", 1, -2, 0}}
        << QList<Finding>{{"W1", 0, 0, -3}};
    // A minus after "*" negates the whole power: -2x^2+8, a parabola open downwards.
    QTest::newRow("2*-x^2+8") << QByteArray("fkt=2*-x^2+8\nxmin=-10\nxmax=10")
        << QList<Finding>{{"N1", -2, 0, 8}, {"N2", 2, 0, -8}}
        << QList<Finding>{{"H1", 0, 8, 0}}
        << QList<Finding>{};
    QTest::newRow("no zeros: x^2+1") << QByteArray("fkt=x^2+1\nxmin=-10\nxmax=10")
        << QList<Finding>{} << QList<Finding>{{"T1", 0, 1, 0}} << QList<Finding>{};
    QTest::newRow("pole: (x+1)/(x-1)") << QByteArray("fkt=(x+1)/(x-1)\nxmin=-10\nxmax=10")
        << QList<Finding>{{"N1", -1, 0, -0.5}} << QList<Finding>{} << QList<Finding>{};
  }
  void sketches() { CheckSketch(); }

 private:
  // The three sections of the row's sketch.
  void CheckSketch() {
    QFETCH(QByteArray, section);
    QFETCH(QList<Finding>, zeros);
    QFETCH(QList<Finding>, extrema);
    QFETCH(QList<Finding>, inflections);
    const QStringList lines = Run("[kudis]\n" + section + "\n", {QStringLiteral("kudis")});
    CheckFindings(Section(lines, 31), zeros);
    CheckFindings(Section(lines, 32), extrema);
    CheckFindings(Section(lines, 33), inflections);
  }

 private slots:
  // Rounding noise is no sign change, a removable gap no zero, and a point's value and slope are
  // those at its place: derivatives the library leaves unsimplified (constant or 0 to within
  // rounding), identities, removable gaps, roots of even functions, at every scale and far from
  // the origin; poles are never zeros.
  void sketchesWithoutNoise_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QList<Finding>>("zeros");
    QTest::addColumn<QList<Finding>>("extrema");
    QTest::addColumn<QList<Finding>>("inflections");
    const double none = NAN, r75 = 8.66025403784438646763723170753;
    using F = QList<Finding>;
    QTest::newRow("(x^2-1)/(x-1) on [-3; 3]") << QByteArray("fkt=(x^2-1)/(x-1)\nxmin=-3\nxmax=3")
        << F{{"N1", -1, 0, 1}} << F{} << F{};
    QTest::newRow("(x^2-9)/(x-3)") << QByteArray("fkt=(x^2-9)/(x-3)\nxmin=-10\nxmax=10")
        << F{{"N1", -3, 0, 1}} << F{} << F{};
    QTest::newRow("(x+1)^2-x^2-2x: the constant 1") << QByteArray("fkt=(x+1)^2-x^2-2x\nxmin=-10\nxmax=10")
        << F{} << F{} << F{};
    QTest::newRow("sqrt(x^2): a kink") << QByteArray("fkt=sqrt(x^2)\nxmin=-3\nxmax=3")
        << F{{"N1", 0, 0, none}} << F{{"T1", 0, 0, 0}} << F{};
    // 0 wherever it is defined, as the term 0: no single zero to list.
    QTest::newRow("ln(x^2)-2ln(abs(x))") << QByteArray("fkt=ln(x^2)-2ln(abs(x))\nxmin=-10\nxmax=10")
        << F{} << F{} << F{};
    QTest::newRow("(x^2-2x+1)/(x-1): gap at 1") << QByteArray("fkt=(x^2-2x+1)/(x-1)\nxmin=-10\nxmax=10")
        << F{} << F{} << F{};
    QTest::newRow("sqrt(x) on [0; 4]") << QByteArray("fkt=sqrt(x)\nxmin=0\nxmax=4")
        << F{{"N1", 0, 0, none}} << F{} << F{};
    QTest::newRow("sqrt(x-1) on [1; 4]") << QByteArray("fkt=sqrt(x-1)\nxmin=1\nxmax=4")
        << F{{"N1", 1, 0, none}} << F{} << F{};
    QTest::newRow("x^3-75x on [-100; 100]") << QByteArray("fkt=x^3-75x\nxmin=-100\nxmax=100")
        << F{{"N1", -r75, 0, 150}, {"N2", 0, 0, -75}, {"N3", r75, 0, 150}}
        << F{{"H1", -5, 250, 0}, {"T1", 5, -250, 0}} << F{{"W1", 0, 0, -75}};
    QTest::newRow("x^3-75x on [-99; 101]") << QByteArray("fkt=x^3-75x\nxmin=-99\nxmax=101")
        << F{{"N1", -r75, 0, 150}, {"N2", 0, 0, -75}, {"N3", r75, 0, 150}}
        << F{{"H1", -5, 250, 0}, {"T1", 5, -250, 0}} << F{{"W1", 0, 0, -75}};
    QTest::newRow("x^2/x: gap at 0") << QByteArray("fkt=x^2/x\nxmin=-10\nxmax=10") << F{} << F{} << F{};
    QTest::newRow("(x^3-8)/(x-2)") << QByteArray("fkt=(x^3-8)/(x-2)\nxmin=-10\nxmax=10")
        << F{} << F{{"T1", -1, 3, 0}} << F{};
    QTest::newRow("sin(x)^2+cos(x)^2") << QByteArray("fkt=sin(x)^2+cos(x)^2\nxmin=-10\nxmax=10")
        << F{} << F{} << F{};
    QTest::newRow("(x+1)^2-(x-1)^2") << QByteArray("fkt=(x+1)^2-(x-1)^2\nxmin=-10\nxmax=10")
        << F{{"N1", 0, 0, 4}} << F{} << F{};
    QTest::newRow("gap at -1e-12") << QByteArray("fkt=(x^2-1E-24)/(x-1E-12)\nxmin=-3E-12\nxmax=3E-12")
        << F{{"N1", -1e-12, 0, 1}} << F{} << F{};
    QTest::newRow("gap at 1e12") << QByteArray("fkt=(x^2-1E24)/(x-1E12)\nxmin=-3E12\nxmax=3E12")
        << F{{"N1", -1e12, 0, 1}} << F{} << F{};
    QTest::newRow("gap far out") << QByteArray("fkt=((x-1E6)^2-1)/(x-1E6-1)\nxmin=999997\nxmax=1000003")
        << F{{"N1", 999999, 0, 1}} << F{} << F{};
    // Controls.
    QTest::newRow("(x^3-1)/(x-1)") << QByteArray("fkt=(x^3-1)/(x-1)\nxmin=-3\nxmax=3")
        << F{} << F{{"T1", -0.5, 0.75, 0}} << F{};
    QTest::newRow("poles: x/(x^2-1)") << QByteArray("fkt=x/(x^2-1)\nxmin=-3\nxmax=3")
        << F{{"N1", 0, 0, -1}} << F{} << F{{"W1", 0, 0, -1}};
    const double pi = 3.1415926535897932385;
    QTest::newRow("poles: tan(x)") << QByteArray("fkt=tan(x)\nxmin=-5\nxmax=5")
        << F{{"N1", -pi, 0, 1}, {"N2", 0, 0, 1}, {"N3", pi, 0, 1}} << F{}
        << F{{"W1", -pi, 0, 1}, {"W2", 0, 0, 1}, {"W3", pi, 0, 1}};
  }
  void sketchesWithoutNoise() { CheckSketch(); }

  // A variable before "(" multiplies, in f and in its derivatives alike.
  void valueTableOfAProduct() {
    const QStringList lines =
        Run("[kudis]\nfkt=x(x+1)(x-2)\nxmin=-2\nxmax=2\n", {QStringLiteral("kudis"), QStringLiteral("4")});
    QCOMPARE(lines[7], QStringLiteral("  -2        -8          14          -14         "));
    QCOMPARE(lines[8], QStringLiteral("  -1.9      -6.669      12.63       -13.4       "));
  }

  // A term with no value in the interval: the page says so, and lists no derivatives.
  void kudisNowhereDefined_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::newRow("1/(x-x)") << QByteArray("fkt=1/(x-x)\nxmin=-10\nxmax=10");
    QTest::newRow("ln(x-x)") << QByteArray("fkt=ln(x-x)\nxmin=-10\nxmax=10");
    QTest::newRow("ln(x) left of 1") << QByteArray("fkt=ln(x)\nxmin=-10\nxmax=0");
  }
  void kudisNowhereDefined() {
    QFETCH(QByteArray, section);
    const QStringList lines = Run("[kudis]\n" + section + "\n", {QStringLiteral("kudis")});
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[2].startsWith(QStringLiteral("  f (x) = ")));
    QCOMPARE(lines.mid(4), (QStringList{"", "  " + QString::fromStdString(GetTextDe(IKudis, 40)), ""}));
  }

  // Derivatives the library cannot give (an expression deeper than it takes): the zeros have no
  // slope, and the extrema and inflection points cannot be determined, which the page says.
  void kudisWithoutDerivatives() {
    const QStringList lines =
        Run("[kudis]\nfkt=x^2-1" + QByteArray("+0*x").repeated(1100) + "\nxmin=-10\nxmax=10\n", {QStringLiteral("kudis")});
    QVERIFY(lines.contains(QStringLiteral("  f'(x) = Fehler")));
    QCOMPARE(Section(lines, 31), (QStringList{"  N1(-1|0)               m = ---", "  N2(1|0)                m = ---"}));
    const QStringList cannot{"  " + QString::fromStdString(GetTextDe(IKudis, 41))};
    QCOMPARE(Section(lines, 32), cannot);
    QCOMPARE(Section(lines, 33), cannot);
  }

  // The value table for the bounds -10 and 10: the step 1 and 21 rows.
  void valueTable() {
    const QStringList lines =
        Run("[kudis]\nfkt=x^2-1\nxmin=-10\nxmax=10\n", {QStringLiteral("kudis"), QStringLiteral("4")});
    QCOMPARE(lines.size(), 7 + 21);
    QCOMPARE(lines[3], QStringLiteral("  von -10 bis 10"));
    QCOMPARE(lines[7], QStringLiteral("  -10       99          -20         2           "));
    QCOMPARE(lines[17], QStringLiteral("  0         -1          0           2           "));
  }

  void kudisMessages_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("message");
    QTest::newRow("bound not a number") << QByteArray("fkt=x\nxmin=a\nxmax=1") << 22;
    QTest::newRow("empty interval") << QByteArray("fkt=x\nxmin=1\nxmax=1") << 22;
    QTest::newRow("grid cannot advance") << QByteArray("fkt=x\nxmin=9E14\nxmax=9E14+2^-13") << 39;
    QTest::newRow("term not readable") << QByteArray("fkt=x^2+\nxmin=-1\nxmax=1") << 22;
    QTest::newRow("digit after x") << QByteArray("fkt=3x2-3\nxmin=-2\nxmax=2") << 22;
    // 2e - 3 is 2.4366 (no exponent after an e with a blank): above the right end.
    QTest::newRow("e with a blank after it") << QByteArray("fkt=x\nxmin=2e - 3\nxmax=2.4") << 22;
  }
  void kudisMessages() {
    QFETCH(QByteArray, section);
    QFETCH(int, message);
    QCOMPARE(Run("[kudis]\n" + section + "\n", {QStringLiteral("kudis")}), QStringList{Message(message)});
  }

  void demonstrationWorksheet() {
    const QString driver = QStringLiteral(ZF_SHEETRUN), demo = QStringLiteral(ZF_DEMO_DAT);
    const QStringList lines = DriverLines(driver, {demo, QStringLiteral("iter")});
    QVERIFY(lines.size() > 6);
    QCOMPARE(lines[0], QStringLiteral("  f(x) = cos(x)-x"));
    CheckFindings(Section(DriverLines(driver, {demo, QStringLiteral("kudis")}), 32),
                  {{"H1", -1, 2, 0}, {"T1", 1, -2, 0}});
  }
};

QTEST_MAIN(AnalysisSheetrunTest)
#include "AnalysisSheetrunTest.moc"

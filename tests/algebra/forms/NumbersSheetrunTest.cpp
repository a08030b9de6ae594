// The number worksheets through the worksheet test driver: the demonstration examples and
// cases worked out independently (exact integers and fractions, roots to 40 digits).
#include <QTemporaryDir>

#include "SheetTestUtil.h"

// Runs the sheet driver on one section of a data file and compares the lines it returns with
// expected text. Demo reads sections of the demonstration file, while Run first writes the given
// keys to a file in the temporary directory. Refused input comes back as a single line, which
// Message rebuilds for the comparison. Expected words are fetched from the program's text tables
// through De, so the tests fix numbers and layout but not the wording.
class NumbersSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // The section name goes both into the file's header and to the driver, so the two cannot differ.
  // Several keys are separated by newlines; the last newline is added here.
  QStringList Run(const QByteArray& section, const QByteArray& keys) {
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, "[" + section + "]\n" + keys + "\n");
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {file, QString::fromLatin1(section)});
  }
  static QStringList Demo(const char* section) {
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QString::fromLatin1(section)});
  }
  static QString De(TTextIndex topic, int n) { return QString::fromStdString(GetTextDe(topic, n)); }
  static QString Message(int n) { return "MESSAGE " + QString::number(n) + ": " + De(IMeldung, n); }

 private slots:
  void demonstrationExamples() {
    // Joining the lines keeps their breaks out of the comparison. Multiples such as (6, 8, 10) are
    // not listed.
    QCOMPARE(Demo("pyth").join(QString()),
             QStringLiteral("(   3,   4,   5 )    (   5,  12,  13 )    (   8,  15,  17 )    "
                            "(   7,  24,  25 )    (  20,  21,  29 )    (   9,  40,  41 )    "
                            "(  12,  35,  37 )    (  11,  60,  61 )    (  28,  45,  53 )    "
                            "(  33,  56,  65 )    (  13,  84,  85 )    (  16,  63,  65 )    "
                            "(  48,  55,  73 )    (  39,  80,  89 )    (  36,  77,  85 )    "
                            "(  65,  72,  97 )    "));
    QCOMPARE(Demo("ggt"), (QStringList{"a = 12", "b = 18", "", De(IggT, 4) + " = 6", De(IggT, 5) + " = 36", "",
                                       De(IggT, 6) + " : ", "T(a) = { 1 2 3 4 6 12}", "T(b) = { 1 2 3 6 9 18}"}));
    // "(1·x + 1·y)^3 = " is 16 characters wide, so the further terms line up under the first.
    const QString pad(16, QLatin1Char(' '));
    QCOMPARE(Demo("bino"), (QStringList{"(1·x + 1·y)^3 = + 1 · x^3", pad + "+ 3 · x^2 · y",
                                        pad + "+ 3 · x · y^2", pad + "+ 1 · y^3"}));
    // For t = 0 the solution is (-5 | 5), and 6·(-5) + 9·5 = 15. The steps 3 and 2 are 9 and 6
    // divided by their gcd 3.
    QCOMPARE(Demo("dio"), (QStringList{"6·x + 9·y - 15 = 0 ;   x,y " + De(IDio, 2),
                                       "L = { ( - 5 + 3t | 5 - 2t ) }", ""}));
    // The bar stands over the periodic 6: 1/10 + 6/90 = 15/90 = 1/6.
    QCOMPARE(Demo("Dez2Br"), (QStringList{"         _", "      0.16 = 1/10 + 6/90", "           = 1/6"}));
    QCOMPARE(Demo("Br2Dez"), (QStringList{QString(8, QLatin1Char(' ')) + "______", "1/7 = 0.142857",
                                          De(IBr2Dez, 4) + " 1" + De(IBr2Dez, 5),
                                          De(IBr2Dez, 6) + " 6 " + De(IBr2Dez, 7)}));
    QCOMPARE(Demo("glei4"), (QStringList{"x^4 - 5x^2 + 4 = 0", "L = {1; -1; 2; -2}", ""}));
  }

  void triples() {
    // Up to 10^15: the list stops after 10000 triples and says so.
    QStringList lines = Run("pyth", "upper=0\nlower=10^15");
    // A triple has one closing parenthesis, so counting them counts the triples.
    QCOMPARE(lines.join(QString()).count(QLatin1Char(')')), 10000);
    QVERIFY(lines.back().endsWith(QStringLiteral("( 14315, 83028, 84253 )     ...")));
    // The key "upper" holds the start of the range and "lower" its end.
    lines = Run("pyth", "upper=10^14\nlower=10^15");
    QVERIFY(lines.front().startsWith(QStringLiteral("( 100000015424763, 100000016541916, 141421378841165 )")));
    // An end below the start and a range without a triple give the same text: from 4 to 5 the
    // triple (3, 4, 5) drops out because of its 3.
    QCOMPARE(Run("pyth", "upper=0\nlower=-100"), QStringList{De(IMeldung, 5)});
    QCOMPARE(Run("pyth", "upper=4\nlower=5"), QStringList{De(IMeldung, 5)});
    QCOMPARE(Run("pyth", "upper=1.5\nlower=5"), QStringList{Message(22)});
  }

  void gcdAndLcm() {
    const QStringList lines = Run("ggt", "a=304250263527210\nb=1833822011059\nc=43");
    QCOMPARE(lines.mid(2, 3), (QStringList{"c = 43", "", De(IggT, 4) + " = 1"}));
    // b is 43 · 42647023513, so c adds nothing to the lcm. It is a · b, too long to be written out
    // and shown with 15 digits.
    QCOMPARE(lines[5], De(IggT, 5) + " = 5.57940830126699E26");
    QCOMPARE(lines.back(), QStringLiteral("T(c) = { 1 43}"));
    for (const char* required : {"a=12\nb=0", "a=12\nb=", "a=\nb=18\nc=7", "a=\nb="})  // empty reads as 0
      QCOMPARE(Run("ggt", required), QStringList{Message(22)});
    QCOMPARE(Run("ggt", "a=12\nb=18\nk=-4"), QStringList{Message(22)});
  }

  void binomials() {
    // The first coefficient would be 10^7500.
    QCOMPARE(Run("bino", "a=10^15\nb=1\nn=500"), QStringList{Message(44)});
    QCOMPARE(Run("bino", "a=2\nb=3\nn=-1"), QStringList{Message(22)});
    QCOMPARE(Run("bino", "a=2\nb=3\nn=501"), QStringList{Message(22)});
    const QStringList lines = Run("bino", "a=1\nb=1\nn=500");
    QCOMPARE(lines.size(), 501);
    QVERIFY(lines[250].endsWith(QStringLiteral("+ 1.16744315788E149 · x^250 · y^250")));
  }

  void diophantineEquations() {
    QCOMPARE(Run("dio", "a=123456789012345\nb=987654321098765\nc=-555555555555555")[1],
             QStringLiteral("L = { ( 133707964141619 + 197530864219753t | - 16713495365400 - 24691357802469t ) }"));
    // c stands on the left side: 2·(-1) + 4·0 + 2 = 0. With c = 1 the gcd 2 does not divide c, so
    // the set is empty.
    QCOMPARE(Run("dio", "a=2\nb=4\nc=2")[1], QStringLiteral("L = { ( - 1 - 2t | t ) }"));
    QCOMPARE(Run("dio", "a=2\nb=4\nc=1")[1], QStringLiteral("L = {}"));
    QCOMPARE(Run("dio", "a=2.5\nb=4\nc=1"), QStringList{Message(22)});
  }

  void decimalsToFractions() {
    // An empty period counts as 0 but still takes a digit under the bar, hence 2.750 and the
    // denominator 900.
    QCOMPARE(Run("Dez2Br", "nichtperiodisch=2.75\nperiodisch="),
             (QStringList{"         _", "     2.750 = 275/100 + 0/900", "           = 11/4"}));
    for (const char* bad : {"pi", "1/4", "1.2.3", "-1"})
      QCOMPARE(Run("Dez2Br", QByteArray("nichtperiodisch=") + bad + "\nperiodisch=3"), QStringList{Message(22)});
    QCOMPARE(Run("Dez2Br", "nichtperiodisch=1\nperiodisch=12a"), QStringList{Message(22)});
    // 123456789/999999999 is reduced by 9. value() gives an empty string if the line is absent, so
    // the comparison fails instead of the access.
    QCOMPARE(Run("Dez2Br", "nichtperiodisch=0.123456789\nperiodisch=123456789").value(2),
             QStringLiteral("                      = 13717421/111111111"));
    QCOMPARE(Run("Dez2Br", "nichtperiodisch=0.00000000000000001\nperiodisch=12"), QStringList{Message(44)});
  }

  void fractionsToDecimals() {
    // 10^15 has only the prime factors 2 and 5, so the decimal ends and the bar line is blank.
    QCOMPARE(Run("Br2Dez", "zaehler=1\nnenner=10^15"),
             (QStringList{QString(9, QLatin1Char(' ')), "1/1E15 = 0.000000000000001", De(IBr2Dez, 8)}));
    QCOMPARE(Run("Br2Dez", "zaehler=1\nnenner=999999999999989").back(), De(IBr2Dez, 9));
    for (const char* denominator : {"0", "", "1/0"})  // an empty field reads as 0
      QCOMPARE(Run("Br2Dez", QByteArray("zaehler=1\nnenner=") + denominator), QStringList{Message(22)});
  }

  void equations_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("roots");
    // The keys a to e are the coefficients from x^4 down to the constant, and those left out count
    // as 0. Here x^3 = 2.
    QTest::newRow("cubic") << QByteArray("b=100000000\ne=-200000000") << "1E8x^3 - 2E8 = 0" << "L = {1.25992}";
    QTest::newRow("quartic") << QByteArray("a=1\nb=2\nd=-1\ne=-1") << "x^4 + 2x^3 - x - 1 = 0"
                             << "L = {-1.86676; 0.86676}";
    QTest::newRow("small quadratic") << QByteArray("c=0.0001\ne=-0.0001") << "0.0001x^2 - 0.0001 = 0"
                                     << "L = {-1; 1}";
    QTest::newRow("no root") << QByteArray("a=1\nc=1\ne=1") << "x^4 + x^2 + 1 = 0" << "L = {}";
    // An equation that holds for every x has no root line, which the empty roots column stands
    // for.
    QTest::newRow("all zero") << QByteArray("a=0") << "0 = 0  " + De(IMeldung, 37) << QString();
  }
  void equations() {
    QFETCH(QByteArray, keys);
    QFETCH(QString, header);
    QFETCH(QString, roots);
    const QStringList lines = Run("glei4", keys);
    const QStringList expected = roots.isEmpty() ? QStringList{header, ""} : QStringList{header, roots, ""};
    QCOMPARE(lines, expected);
  }

  // x^4 + 2x^3 - x - 1 with every coefficient multiplied by 10^-4 to 10^8.
  void quarticAtEveryScale() {
    // A common factor leaves the roots unchanged, so small coefficients must not be taken for 0.
    // The factor is part of the key's text, as in "2*10^-4".
    for (int p = -4; p <= 8; ++p) {
      const QString f = "*10^" + QString::number(p);
      const QByteArray keys = ("a=1" + f + "\nb=2" + f + "\nd=-1" + f + "\ne=-1" + f).toLatin1();
      QCOMPARE(Run("glei4", keys).value(1), QStringLiteral("L = {-1.86676; 0.86676}"));
    }
  }

  void badCoefficient() { QCOMPARE(Run("glei4", "a=1\nc=x+"), QStringList{Message(22)}); }
};

// The .moc file has to be included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(NumbersSheetrunTest)
#include "NumbersSheetrunTest.moc"

// The pocket calculator driver on the examples of the three calculators and on the cases that
// must neither wrap, loop nor show a wrong value. Expected values were worked out independently
// (exact integers and fractions; complex values in double precision, shown to 9 digits;
// modulus and argument from the parts as shown).
#include "SheetTestUtil.h"

namespace {
// The driver's lines for the calculator and tokens (English texts).
QStringList Run(const QStringList& args, int* exitCode = nullptr) {
  // The options precede the calculator's name, so a case may begin its own arguments with another
  // option such as --decimal. The language is fixed because the expected lines contain the words
  // Error and Overflow.
  return DriverLines(QStringLiteral(ZF_POCKETRUN), QStringList{QStringLiteral("--lang"), QStringLiteral("1")} + args,
                     exitCode);
}
}  // namespace

// Feeds key tokens to the calculator driver and compares its output lines, which show the
// displays, the state, the depth of the stack and the beeps so far. One test checks every line of
// a short run and the exit codes for bad arguments. The table in cases_data then compares only the
// last line of each run, while cases also checks that no token was left without its line.
class PocketrunTest : public QObject {
  Q_OBJECT

 private slots:
  void linesShowEveryToken() {
    // Starts at a value that is neither of the expected exit codes, so the 0 below must come from
    // the driver.
    int code = -1;
    const QStringList lines = Run({"MSysteme", "1", "0", "1", "base1=16", "@ButtonCE"}, &code);
    QCOMPARE(code, 0);
    // START shows the display before the first token. Changing base1 keeps the value and rewrites
    // it: binary 101 becomes 5 in base 16.
    QCOMPARE(lines, (QStringList{
        "START\tlbResult1=0\tlbResult2=0\tstate=CS_FIRST\tstack=0\tbeeps=0",
        "1\tlbResult1=1\tlbResult2=1\tstate=CS_VALID\tstack=0\tbeeps=0",
        "0\tlbResult1=10\tlbResult2=2\tstate=CS_VALID\tstack=0\tbeeps=0",
        "1\tlbResult1=101\tlbResult2=5\tstate=CS_VALID\tstack=0\tbeeps=0",
        "base1=16\tlbResult1=5\tlbResult2=5\tstate=CS_VALID\tstack=0\tbeeps=0",
        "@ButtonCE\tlbResult1=0\tlbResult2=0\tstate=CS_FIRST\tstack=0\tbeeps=0"}));
    // An unknown calculator, a setting or button that belongs to another one, a mode out of range
    // and an unknown token are all refused with exit code 2.
    for (const QStringList& bad : {QStringList{"MPrim"}, QStringList{"MBruch", "base1=3"},
                                   QStringList{"MSysteme", "mode=1"}, QStringList{"MBruch", "mode=4"},
                                   QStringList{"MComplex", "@ButtonA"}, QStringList{"MBruch", "TWO"}}) {
      Run(bad, &code);
      QCOMPARE(code, 2);
    }
  }

  void cases_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("last");
    // The expected line is read as UTF-8 because it may contain ρ, φ and °.
    const auto row = [](const char* name, const QStringList& args, const char* last) {
      QTest::newRow(name) << args << QString::fromUtf8(last);
    };
    // A digit its base has not: refused with a beep, the state unchanged; a digit of the base
    // after it is taken.
    row("2 in base 2", {"MSysteme", "1", "2"}, "2\tlbResult1=1\tlbResult2=1\tstate=CS_VALID\tstack=0\tbeeps=1");
    row("refused digits each beep", {"MSysteme", "9", "A", "1"},
        "1\tlbResult1=1\tlbResult2=1\tstate=CS_VALID\tstack=0\tbeeps=2");
    // The line repeats the token as given, in lower case, although it counts as the digit F.
    row("F in base 10", {"MSysteme", "base1=10", "7", "f"}, "f\tlbResult1=7\tlbResult2=7\tstate=CS_VALID\tstack=0\tbeeps=1");
    row("F in base 16", {"MSysteme", "base1=16", "f"}, "f\tlbResult1=F\tlbResult2=15\tstate=CS_VALID\tstack=0\tbeeps=0");
    // Number bases (base 1 = 10 for the arithmetic).
    row("binary 18th digit", QStringList{"MSysteme"} + QString(18, '1').split("", Qt::SkipEmptyParts),
        "1\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // Whole-number division drops the remainder.
    row("7 / 2", {"MSysteme", "base1=10", "7", "/", "2", "="},
        "=\tlbResult1=3\tlbResult2=3\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // The division is done first: 3 / 2 = 1, then 2 * 1 = 2. From left to right the result would
    // be 3.
    row("2 * 3 / 2", {"MSysteme", "base1=10", "2", "*", "3", "/", "2", "="},
        "=\tlbResult1=2\tlbResult2=2\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // 2147483647 is the largest signed 32-bit value; a wrapped sum would show as -2147483648.
    row("2147483647 + 1", {"MSysteme", "base1=10", "2", "1", "4", "7", "4", "8", "3", "6", "4", "7", "+", "1", "="},
        "=\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // Hexadecimal 80000000 is 2147483648, one more than the largest value, so the eighth digit
    // overflows.
    row("80000000 typed in base 16", {"MSysteme", "base1=16", "8", "0", "0", "0", "0", "0", "0", "0"},
        "0\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // The lowest value cannot be typed, so it is reached as -7FFFFFFF - 1. Its quotient by -1
    // would be 2147483648, which has no 32-bit form.
    row("-2147483648 / -1", {"MSysteme", "base1=16", "7", "F", "F", "F", "F", "F", "F", "F", "#", "-", "1", "=", "/", "1", "#", "="},
        "=\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    row("± on -2147483648", {"MSysteme", "base1=16", "7", "F", "F", "F", "F", "F", "F", "F", "#", "-", "1", "=", "#"},
        "#\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // Later base changes must neither replace the text nor beep again.
    row("base change keeps the overflow text",
        {"MSysteme", "base1=10", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "base1=2", "base2=16"},
        "base2=16\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // Beside the error or overflow text the upper display shows no number.
    row("2147483647 * 2", {"MSysteme", "base1=10", "2", "1", "4", "7", "4", "8", "3", "6", "4", "7", "*", "2", "="},
        "=\tlbResult1=Overflow\tlbResult2=\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    row("9 / 0", {"MSysteme", "base1=10", "9", "/", "0", "="},
        "=\tlbResult1=Error\tlbResult2=\tstate=CS_ERROR\tstack=0\tbeeps=1");
    // CE ends the error state, but the beep count runs on.
    row("9 / 0, then CE", {"MSysteme", "base1=10", "9", "/", "0", "=", "@ButtonCE", "5"},
        "5\tlbResult1=5\tlbResult2=5\tstate=CS_VALID\tstack=0\tbeeps=1");
    // The closing parentheses neither evaluate the sum nor beep; the "+" stays pending.
    row("unopened parenthesis", {"MSysteme", "base1=10", "2", "+", "3", ")", ")"},
        ")\tlbResult1=3\tlbResult2=3\tstate=CS_VALID\tstack=1\tbeeps=0");
    // AC does not end the error state, and the 7 after it is ignored without a beep.
    row("only CE after an error", {"MSysteme", "base1=10", "5", "/", "0", "=", "@ButtonAC", "7"},
        "7\tlbResult1=Error\tlbResult2=\tstate=CS_ERROR\tstack=0\tbeeps=1");
    // Only 3 * 4 is worked out, so the display shows 12 and not 14, with nothing left pending.
    row("'=' stops at an open parenthesis", {"MComplex", "2", "+", "(", "3", "*", "4", "="},
        "=\tlbRe=12\tlbIm=0\tlbRho=ρ=12\tlbPhi=φ=0\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // The "+" and 98 parentheses fill 99 entries; the last parenthesis would be the 100th.
    row("the 100th pending entry", QStringList{"MBruch", "1", "+"} + QStringList(99, "("),
        "(\tlbZaehler=1\tlbNenner=Overflow\tlbDezimal=\tspalte=0\tstate=CS_OVERFLOW\tstack=99\tbeeps=1");
    // Fractions.
    row("1/2 + 1/3", {"MBruch", "1", "TAB", "2", "+", "1", "TAB", "3", "=", "mode=2"},
        "mode=2\tlbZaehler=5\tlbNenner=6\tlbDezimal=0.833333333333333\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    row("7/2 mixed", {"MBruch", "7", "TAB", "2", "mode=1"},
        "mode=1\tlbZaehler=7\tlbNenner=2\tlbDezimal=3   1 / 2\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    row("-7/2 mixed", {"MBruch", "7", "#", "TAB", "2", "mode=1"},
        "mode=1\tlbZaehler=-7\tlbNenner=2\tlbDezimal=-3   1 / 2\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    // The whole part is 0, so the minus must be written before it or the sign would be lost.
    row("-1/2 mixed", {"MBruch", "1", "#", "TAB", "2", "mode=1"},
        "mode=1\tlbZaehler=-1\tlbNenner=2\tlbDezimal=-0   1 / 2\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    row("7/2 percent", {"MBruch", "7", "TAB", "2", "mode=3"},
        "mode=3\tlbZaehler=7\tlbNenner=2\tlbDezimal=350 %\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    // A denominator of 0 is only an error of the third display while typing: the state stays valid
    // and nothing beeps.
    row("denominator 0 in dez", {"MBruch", "5", "TAB", "0", "mode=2"},
        "mode=2\tlbZaehler=5\tlbNenner=0\tlbDezimal=Error\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    // 5/0 is reduced by 5 to 1/0.
    row("denominator 0 in b/c", {"MBruch", "5", "TAB", "0"},
        "0\tlbZaehler=5\tlbNenner=0\tlbDezimal=1 / 0\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    // 3/4 becomes 4/3, then 16/9, then -16/9.
    row("1/x, x^2, ±", {"MBruch", "3", "TAB", "4", "@BtnKehrw", "q", "#"},
        "#\tlbZaehler=-16\tlbNenner=9\tlbDezimal=-16 / 9\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // The exponent is the fraction -2/1, and (2/3)^-2 = (3/2)^2 = 9/4.
    row("2/3 ^ -2", {"MBruch", "2", "TAB", "3", "^", "2", "#", "TAB", "1", "="},
        "=\tlbZaehler=9\tlbNenner=4\tlbDezimal=9 / 4\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // An exponent that is not whole is an error. The text takes the denominator's place, while the
    // numerator keeps the last number typed.
    row("2/3 ^ 7/2", {"MBruch", "2", "TAB", "3", "^", "7", "TAB", "2", "="},
        "=\tlbZaehler=7\tlbNenner=Error\tlbDezimal=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    row("huge whole exponent", {"MBruch", "2", "TAB", "3", "^", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "TAB", "1", "="},
        "=\tlbZaehler=9999999999\tlbNenner=Overflow\tlbDezimal=\tspalte=0\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // The product 12345600000 has 11 digits, as many characters as the numerator refused in the
    // 11-character row below.
    row("123456 * 100000", {"MBruch", "1", "2", "3", "4", "5", "6", "*", "1", "0", "0", "0", "0", "0", "="},
        "=\tlbZaehler=100000\tlbNenner=Overflow\tlbDezimal=\tspalte=0\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // The numerator of the difference is only -1, but the common denominator is about 10^20, and
    // 2^64 is about 1.8 · 10^19.
    row("difference beyond 2^64",
        QStringList{"MBruch"} + QString("9999999999").split("", Qt::SkipEmptyParts) + QStringList{"TAB"} +
            QString("9999999998").split("", Qt::SkipEmptyParts) + QStringList{"-"} +
            QString("9999999998").split("", Qt::SkipEmptyParts) + QStringList{"TAB"} +
            QString("9999999997").split("", Qt::SkipEmptyParts) + QStringList{"="},
        "=\tlbZaehler=9999999998\tlbNenner=Overflow\tlbDezimal=\tspalte=0\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    row("20 typed digits", QStringList{"MBruch"} + QString(20, '7').split("", Qt::SkipEmptyParts),
        "7\tlbZaehler=7777777777777777777\tlbNenner=Overflow\tlbDezimal=\tspalte=0\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // Deleting the 5 of -5 leaves a sign without a digit.
    row("lone minus", {"MBruch", "5", "#", "BS"},
        "BS\tlbZaehler=-\tlbNenner=Error\tlbDezimal=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    // 9236/71174 - 56259/75709 = -1652464871/2694256183: no room for the numerator, and
    // beside the overflow text no number.
    row("difference with an 11-character numerator",
        {"MBruch", "mode=2", "9", "2", "3", "6", "TAB", "7", "1", "1", "7", "4", "-", "5", "6", "2", "5", "9", "TAB",
         "7", "5", "7", "0", "9", "="},
        "=\tlbZaehler=56259\tlbNenner=Overflow\tlbDezimal=\tspalte=0\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    // 0/5 is a valid fraction but no divisor.
    row("division by 0/5", {"MBruch", "1", "TAB", "2", "/", "0", "TAB", "5", "=", "@ButtonAC"},
        "@ButtonAC\tlbZaehler=0\tlbNenner=Error\tlbDezimal=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    // Complex numbers.
    row("(1 + 2i)(3 + 4i)", {"MComplex", "1", "TAB", "2", "*", "3", "TAB", "4", "=", "@lbPhi"},
        "@lbPhi\tlbRe=-5\tlbIm=10\tlbRho=ρ=11.1803399\tlbPhi=φ=116.565051°\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // The sign change acts on the active column only. The angle is given as 7π/4, not as -π/4.
    row("1 - 1i", {"MComplex", "1", "TAB", "1", "#"},
        "#\tlbRe=1\tlbIm=-1\tlbRho=ρ=1.41421356\tlbPhi=φ=5.49778714\tspalte=1\tstate=CS_VALID\tstack=0\tbeeps=0");
    row("sin(1 + 2i)", {"MComplex", "1", "TAB", "2", "@ButtonSin"},
        "@ButtonSin\tlbRe=3.16577851\tlbIm=1.95960104\tlbRho=ρ=3.72319618\tlbPhi=φ=0.554269448\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    row("(1 + i)^(1 + i)", {"MComplex", "1", "TAB", "1", "@ButtonHoch", "1", "TAB", "1", "ENTER"},
        "ENTER\tlbRe=0.273957254\tlbIm=0.583700759\tlbRho=ρ=0.644793884\tlbPhi=φ=1.13197175\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
    // The first token acts on the starting 0. After the error the click and the next key change
    // nothing and do not beep.
    row("ln 0, then a click on phi", {"MComplex", "L", "@lbPhi", "Y"},
        "Y\tlbRe=\tlbIm=Error\tlbRho=\tlbPhi=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    // e^7000 is about 10^3040, far above the range of a double, yet it is accepted. Squaring it
    // with Q ends in Error, while "*" and "=" in the next row end in Overflow.
    row("e^7000 squared", {"MComplex", "7", "0", "0", "0", "E", "Q"},
        "Q\tlbRe=\tlbIm=Error\tlbRho=\tlbPhi=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    row("e^7000 times itself", {"MComplex", "7", "0", "0", "0", "E", "*", "="},
        "=\tlbRe=\tlbIm=Overflow\tlbRho=\tlbPhi=\tspalte=0\tstate=CS_OVERFLOW\tstack=0\tbeeps=1");
    row("1/x on 3 + 4i, then on 0", {"MComplex", "3", "TAB", "4", "@ButtonKehrwert", "X", "I"},
        "I\tlbRe=\tlbIm=Error\tlbRho=\tlbPhi=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    row("5 / 0", {"MComplex", "5", "/", "0", "="},
        "=\tlbRe=\tlbIm=Error\tlbRho=\tlbPhi=\tspalte=0\tstate=CS_ERROR\tstack=0\tbeeps=1");
    // The second separator is ignored: the number is 1,52, and its root is 1,2328828.
    row("separator of a ',' locale", {"--decimal", ",", "MComplex", "1", ",", "5", ".", "2", "W"},
        "W\tlbRe=1,2328828\tlbIm=0\tlbRho=ρ=1,2328828\tlbPhi=φ=0\tspalte=0\tstate=CS_FIRST\tstack=0\tbeeps=0");
  }
  void cases() {
    QFETCH(QStringList, args);
    QFETCH(QString, last);
    const QStringList lines = Run(args);
    // The calculator's name, and --decimal with its value, are no tokens; the START line adds one.
    const int tokens = static_cast<int>(args.size()) - 1 - (args.first() == "--decimal" ? 2 : 0);
    QCOMPARE(lines.size(), tokens + 1);
    QCOMPARE(lines.last(), last);
  }
};

QTEST_MAIN(PocketrunTest)
#include "PocketrunTest.moc"

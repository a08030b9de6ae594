// The worksheet test driver on the stochastics worksheets: combinatorics, statistics, binomial,
// hypergeometric and normal distribution against values worked out independently (Python
// integers and fractions, 40-digit normal distribution), their messages, their drawn items,
// the demonstration worksheet, and every section saved and loaded again.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "SheetTestUtil.h"

namespace {

// QStringLiteral needs a string literal at compile time, so the build has to define ZF_SHEETRUN
// and ZF_DEMO_DAT as quoted strings.
const QString kDriver = QStringLiteral(ZF_SHEETRUN);
const QString kDemo = QStringLiteral(ZF_DEMO_DAT);

// The one output line expected for message n. The text is appended after arg() has run, so a
// percent sign in it is not taken as a placeholder. Tests compare it as a list of one element: a
// refused input must print the message and nothing else.
QString Message(int n) {
  return QStringLiteral("MESSAGE %1: ").arg(n) + QString::fromStdString(GetTextDe(IMeldung, n));
}

// The whole table for μ = 0, σ = 1: 32 rows from -4 in steps of 0.25, so the upper end 4 is no
// row. The columns can be checked against each other: f(x) is the same at x and -x, and the two Φ
// values add up to 1, as 0.02275013 and 0.97724987 do at ∓2.
const QStringList kStdNormal = {
    "  -4        0.00013383     0.00003167", "  -3.75     0.00035260     0.00008842",
    "  -3.5      0.00087268     0.00023263", "  -3.25     0.00202905     0.00057703",
    "  -3        0.00443185     0.00134990", "  -2.75     0.00909356     0.00297976",
    "  -2.5      0.01752830     0.00620967", "  -2.25     0.03173965     0.01222447",
    "  -2        0.05399097     0.02275013", "  -1.75     0.08627732     0.04005916",
    "  -1.5      0.12951760     0.06680720", "  -1.25     0.18264909     0.10564977",
    "  -1        0.24197072     0.15865525", "  -0.75     0.30113743     0.22662735",
    "  -0.5      0.35206533     0.30853754", "  -0.25     0.38666812     0.40129367",
    "  0         0.39894228     0.50000000", "  0.25      0.38666812     0.59870633",
    "  0.5       0.35206533     0.69146246", "  0.75      0.30113743     0.77337265",
    "  1         0.24197072     0.84134475", "  1.25      0.18264909     0.89435023",
    "  1.5       0.12951760     0.93319280", "  1.75      0.08627732     0.95994084",
    "  2         0.05399097     0.97724987", "  2.25      0.03173965     0.98777553",
    "  2.5       0.01752830     0.99379033", "  2.75      0.00909356     0.99702024",
    "  3         0.00443185     0.99865010", "  3.25      0.00202905     0.99942297",
    "  3.5       0.00087268     0.99976737", "  3.75      0.00035260     0.99991158"};

}  // namespace

// Each test hands the driver a worksheet section as a data file and compares the printed lines, or
// with --items the drawn items, with fixed values. QtTest calls a slot once for each row that the
// slot of the same name with _data appended has set up. Most pages start with four lines of givens
// and head, which is why the results are so often read from index 4.
class StochSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Every call uses the same case.dat, so calls have to follow one another and only the latest
  // content can be read back. The args come after the file name: options such as --items, then the
  // section, then the page, which counts from 1.
  QStringList Run(const QByteArray& content, const QStringList& args) {
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, content);
    return DriverLines(kDriver, QStringList{file} + args);
  }

 private slots:
  // The demonstration file holds all five sections; the section name on the command line picks the
  // one to run.
  void demonstration() {
    // These are the counts for n = 49 and k = 6: 49·48·47·46·45·44, 49^6, C(49, 6) and C(54, 6).
    QCOMPARE(DriverLines(kDriver, {kDemo, QStringLiteral("kombi")}).mid(4, 4),
             QStringList({"Geordnete Auswahl ohne Wiederh. = 10,068,347,520",
                          "Geordnete Auswahl mit  Wiederh. = 13,841,287,201",
                          "Ungeordnete Ausw. ohne Wiederh. = 13,983,816",
                          "Ungeordnete Ausw. mit  Wiederh. = 25,827,165"}));
    // twenty scores from 8 to 19: mean 13.8, sample variance 157.2/19
    const QStringList stat = DriverLines(kDriver, {kDemo, QStringLiteral("stat")});
    // Seven values with an empty line between each two make 13 lines; joined with "|", every empty
    // line shows up as "||", so a missing or extra one fails too.
    QCOMPARE(stat.mid(4, 13).join(QLatin1Char('|')),
             QStringLiteral("Anzahl der Daten    n = 20||Maximum           max = 19||Minimum           min = 8||"
                            "Mittelwert          m = 13.8||Zentralwert         c = 14||"
                            "Varianz             v = 8.2736842||Standardabweichung  s = 2.8764013"));
    // The scores 8 to 19 fill twelve classes of width 1. Their rows begin at index 21 and the
    // closing frame is index 33, hence 34 lines.
    QCOMPARE(stat.size(), 34);
    // Index 28 is the eighth class row, 21 + 7, so it starts at 8 + 7 = 15. Four of the twenty
    // scores give 4/20 = 0.2.
    QCOMPARE(stat[28], QStringLiteral("|      15 <= x < 16       |       4       |      0.2      |"));
    // b(k; 20; 0.3) as exact fractions, rows from k = 0 until the probabilities show no digit
    const QStringList binver = DriverLines(kDriver, {kDemo, QStringLiteral("binver")});
    // The slice covers k = 0 to 18; what stands between it and the sum line is not compared. The
    // last column is the running sum: 0.00079792 + 0.00683934 = 0.00763726.
    QCOMPARE(binver.mid(4, 19),
             QStringList({"  0         0.00079792     0.00079792", "  1         0.00683934     0.00763726",
                          "  2         0.02784587     0.03548313", "  3         0.07160367     0.10708680",
                          "  4         0.13042097     0.23750778", "  5         0.17886305     0.41637083",
                          "  6         0.19163898     0.60800981", "  7         0.16426199     0.77227180",
                          "  8         0.11439674     0.88666854", "  9         0.06536957     0.95203810",
                          "  10        0.03081708     0.98285518", "  11        0.01200665     0.99486184",
                          "  12        0.00385928     0.99872112", "  13        0.00101783     0.99973895",
                          "  14        0.00021811     0.99995706", "  15        0.00003739     0.99999445",
                          "  16        0.00000501     0.99999946", "  17        0.00000050     0.99999996",
                          "  18        0.00000004     1.00000000"}));
    // The sum runs over every possible k from 0 to 20, so it has to be 1.
    QCOMPARE(binver.last(), QStringLiteral("  P(0<=k<=20) =            1.00000000"));
    // h(k, 6, 49, 6)
    const QStringList hypver = DriverLines(kDriver, {kDemo, QStringLiteral("hypver")});
    // The first row is C(43, 6)/C(49, 6) = 6096454/13983816 and the last 1/13983816, which still
    // shows one digit at eight decimals.
    QCOMPARE(hypver.mid(4, 7),
             QStringList({"    0            0.43596498     0.43596498", "    1            0.41301945     0.84898443",
                          "    2            0.13237803     0.98136245", "    3            0.01765040     0.99901286",
                          "    4            0.00096862     0.99998148", "    5            0.00001845     0.99999993",
                          "    6            0.00000007     1.00000000"}));
    // Page 3 of the normal distribution is the value table; page 2 is the chart.
    const QStringList normver = DriverLines(kDriver, {kDemo, QStringLiteral("normver"), QStringLiteral("3")});
    // 40 to 160 in steps of 15/4 rounded down to 2.5
    QCOMPARE(normver.size(), 4 + 48);
    // The first row is μ - 4σ = 100 - 60 = 40.
    QCOMPARE(normver[4], QStringLiteral("  40        0.00000892     0.00003167"));
    // Row 24 of the table is the mean: 40 + 24·2.5 = 100, where Φ is one half and the density has
    // its peak 0.39894228/15.
    QCOMPARE(normver[28], QStringLiteral("  100       0.02659615     0.50000000"));
    // The upper end 160 is left out: the last of the 48 rows is 40 + 47·2.5 = 157.5.
    QCOMPARE(normver.last(), QStringLiteral("  157.5     0.00001714     0.99993679"));
  }

  // The four cases separate an exact large result, a result beyond the number range, an undefined
  // one and plain small numbers.
  void combinatorics_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<QStringList>("lines");  // lines 2, 3, 5 to 8 and 10
    // C(169, 157) = C(169, 12) has 18 digits, more than a double can hold for every integer. It
    // must come out to the last digit although the other four results of the same input overflow,
    // so each result has to be judged on its own.
    QTest::newRow("exact 18 digits") << QByteArray("n=169\nk=157\n")
        << QStringList({"n = 169", "k = 157", "Geordnete Auswahl ohne Wiederh. = overflow",
                        "Geordnete Auswahl mit  Wiederh. = overflow",
                        "Ungeordnete Ausw. ohne Wiederh. = 759,825,846,558,448,488",
                        "Ungeordnete Ausw. mit  Wiederh. = overflow", "Permutationen von k:         k! = overflow"});
    // C(n, n) is 1 even where n! is far out of range, so the count must not be formed from whole
    // factorials.
    QTest::newRow("n = k") << QByteArray("n=20000\nk=20000\n")
        << QStringList({"n = 20000", "k = 20000", "Geordnete Auswahl ohne Wiederh. = overflow",
                        "Geordnete Auswahl mit  Wiederh. = overflow", "Ungeordnete Ausw. ohne Wiederh. = 1",
                        "Ungeordnete Ausw. mit  Wiederh. = overflow", "Permutationen von k:         k! = overflow"});
    // k is given as a term and printed as its value. Choosing more than n = 1 things without
    // repetition is undefined, while 1^k and C(1 + k - 1, k) are both 1. Stepping through 10^15
    // factors would never finish in a usable time.
    QTest::newRow("huge k") << QByteArray("n=1\nk=10^15\n")
        << QStringList({"n = 1", "k = 1000000000000000", "Geordnete Auswahl ohne Wiederh. = nicht definiert",
                        "Geordnete Auswahl mit  Wiederh. = 1", "Ungeordnete Ausw. ohne Wiederh. = nicht definiert",
                        "Ungeordnete Ausw. mit  Wiederh. = 1", "Permutationen von k:         k! = overflow"});
    // Small enough to check by hand: 123·122 = 15006, 123² = 15129, 15006/2 = 7503 and 123·124/2 =
    // 7626. Results are grouped with commas.
    QTest::newRow("n = 123") << QByteArray("n=123\nk=2\n")
        << QStringList({"n = 123", "k = 2", "Geordnete Auswahl ohne Wiederh. = 15,006",
                        "Geordnete Auswahl mit  Wiederh. = 15,129", "Ungeordnete Ausw. ohne Wiederh. = 7,503",
                        "Ungeordnete Ausw. mit  Wiederh. = 7,626", "Permutationen von k:         k! = 2"});
  }
  // The givens columns hold only the entries; the section line is put in front here.
  void combinatorics() {
    QFETCH(QByteArray, givens);
    QFETCH(QStringList, lines);
    const QStringList out = Run("[kombi]\n" + givens, {QStringLiteral("kombi")});
    // A failed QCOMPARE leaves the function, so the fixed indices up to 9 below are only reached
    // when those lines exist.
    QCOMPARE(out.size(), 10);
    QCOMPARE(QStringList({out[1], out[2], out[4], out[5], out[6], out[7], out[9]}), lines);
  }

  // A negative k and a term that breaks off both end in message 22, with no partial results before
  // it.
  void combinatoricsMessages() {
    QCOMPARE(Run("[kombi]\nn=5\nk=-1\n", {QStringLiteral("kombi")}), QStringList{Message(22)});
    QCOMPARE(Run("[kombi]\nn=5\nk=x+\n", {QStringLiteral("kombi")}), QStringList{Message(22)});
  }

  // The variance divides by n - 1: for 1 to 10 the squared deviations add up to 82.5, and 82.5/9 =
  // 9.1666667. A class includes its lower edge but not its upper one, so the largest value 10
  // needs a tenth class of its own, 10 <= x < 11.
  void statistics_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("values");  // n, max, min, mean, median, variance, deviation
    QTest::addColumn<QStringList>("rows");    // the class rows
    QTest::newRow("1 to 10") << QByteArray("kb=1\nz0=1 2 3 4 5 6 7 8 9 10\n")
        << QStringList({"10", "10", "1", "5.5", "5.5", "9.1666667", "3.0276504"})
        << QStringList({"|       1 <= x < 2        |       1       |      0.1      |",
                        "|       2 <= x < 3        |       1       |      0.1      |",
                        "|       3 <= x < 4        |       1       |      0.1      |",
                        "|       4 <= x < 5        |       1       |      0.1      |",
                        "|       5 <= x < 6        |       1       |      0.1      |",
                        "|       6 <= x < 7        |       1       |      0.1      |",
                        "|       7 <= x < 8        |       1       |      0.1      |",
                        "|       8 <= x < 9        |       1       |      0.1      |",
                        "|       9 <= x < 10       |       1       |      0.1      |",
                        "|      10 <= x < 11       |       1       |      0.1      |"});
    // several lines, every separator, a term and a decimal comma: 1, 2, 3, 4, 8, 1.5, 5
    QTest::newRow("separators") << QByteArray("kb=2\nz0=1 2;3\\4\nz1=2^3\t1,5\nz2= 5 \n")
        << QStringList({"7", "8", "1", "3.5", "3", "5.9166667", "2.4324199"})
        << QStringList({"|       1 <= x < 3        |       3       |    0.428571   |",
                        "|       3 <= x < 5        |       2       |    0.285714   |",
                        "|       5 <= x < 7        |       1       |    0.142857   |",
                        "|       7 <= x < 9        |       1       |    0.142857   |"});
    // The class between the two values is empty and must still be listed, with 0 for both the
    // count and the share.
    QTest::newRow("two values") << QByteArray("kb=1\nz0=1 3\n")
        << QStringList({"2", "3", "1", "2", "2", "2", "1.4142136"})
        << QStringList({"|       1 <= x < 2        |       1       |      0.5      |",
                        "|       2 <= x < 3        |       0       |       0       |",
                        "|       3 <= x < 4        |       1       |      0.5      |"});
    // 100000.01 .. 100000.99: the variance of 1 .. 99 times 0.01²; 50 values below 100000.51
    QByteArray large = "kb=0.5\n";
    // The entries are written with two decimals, so the file holds the exact hundredths and not
    // the digits of the nearest double. They start at z1; there is no z0.
    for (int i = 1; i <= 99; ++i) large += QByteArray("z") + QByteArray::number(i) + "=" + QByteArray::number(100000 + i / 100.0, 'f', 2) + "\n";
    // The variance of 1 to 99 is 99·100/12 = 825, times 0.0001 gives 0.0825. The common part
    // 100000 must not cost any of these digits. With 50 of 99 values below the edge, the shares
    // are 50/99 and 49/99.
    QTest::newRow("large common part") << large
        << QStringList({"99", "100000.99", "100000.01", "100000.5", "100000.5", "0.0825", "0.28722813"})
        << QStringList({"|100000.01 <= x < 100000.51 |       50      |    0.505051   |",
                        "|100000.51 <= x < 100001.01 |       49      |    0.494949   |"});
    // Typed values are the numbers they write (exact fractions): 5.999999999 lies in the class
    // below 6, two values a tenth apart near 1e14 lie in two classes of width 0.1, and values
    // that differ in their last digits keep their variance 0.0168²/2.
    QTest::newRow("5 and 5.999999999") << QByteArray("kb=1\nz0=5 5.999999999\n")
        << QStringList({"2", "6", "5", "5.5", "5.5", "0.5", "0.70710678"})
        << QStringList({"|       5 <= x < 6        |       2       |       1       |"});
    // The summary shows eight significant digits, so both values read 1E14, yet the variance is
    // 0.1²/2 = 0.005 and the class edges show every digit. The columns grow to fit them.
    QTest::newRow("a tenth apart near 1e14") << QByteArray("kb=0.1\nz0=99999999999999.9 100000000000000\n")
        << QStringList({"2", "1E14", "1E14", "1E14", "1E14", "0.005", "0.070710678"})
        << QStringList({"|99999999999999.9 <= x < 100000000000000   |       1       |      0.5      |",
                        "| 100000000000000 <= x < 100000000000000.1 |       1       |      0.5      |"});
    // The squares of these values are near 5.93e17, where neighbouring doubles lie 128 apart. A
    // variance taken as a difference of such squares in doubles would lose 0.00014112 altogether.
    QTest::newRow("last digits") << QByteArray("kb=1\nz0=770081263.8045 770081263.7877\n")
        << QStringList({"2", "7.7008126E8", "7.7008126E8", "7.7008126E8", "7.7008126E8", "0.00014112", "0.011879394"})
        << QStringList({"|770081263.7877 <= x < 770081264.7877 |       2       |       1       |"});
    // the largest accepted values: one class, its edges told apart, holding all three
    QTest::newRow("largest values") << QByteArray("kb=1\nz0=1e15 1e15 1e15\n")
        << QStringList({"3", "1E15", "1E15", "1E15", "1E15", "0", "0"})
        << QStringList({"|1000000000000000 <= x < 1000000000000001 |       3       |       1       |"});
  }
  // Class edges min + i·width with the digits that make them exact and tell them apart, at
  // every magnitude; counts and edges worked out in exact fractions.
  void statisticsEdges_data() {
    // These cases check only the class rows; the summary values above them are the business of the
    // statistics test.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("rows");
    // Six significant digits would turn both edges into whole numbers. The second value 123457.6
    // lies just below the upper edge 123457.7, so one class holds both.
    QTest::newRow("6 digits and a decimal") << QByteArray("kb=1\nz0=123456.7 123457.6\n")
        << QStringList({"|123456.7 <= x < 123457.7 |       2       |       1       |"});
    // The classes start at the smallest value, not at a multiple of the width: 123456789.5 + 2 =
    // 123456791.5. The middle class is empty, and 123456795 falls into the third.
    QTest::newRow("9 digits and a half") << QByteArray("kb=2\nz0=123456789.5 123456790.5 123456795\n")
        << QStringList({"|123456789.5 <= x < 123456791.5 |       2       |    0.666667   |",
                        "|123456791.5 <= x < 123456793.5 |       0       |       0       |",
                        "|123456793.5 <= x < 123456795.5 |       1       |    0.333333   |"});
    // The second and third value lie exactly on a class edge and count in the class that starts
    // there, so each class gets one value.
    QTest::newRow("quarters beyond a million") << QByteArray("kb=0.5\nz0=1000000.25 1000000.75 1000001.25\n")
        << QStringList({"|1000000.25 <= x < 1000000.75 |       1       |    0.333333   |",
                        "|1000000.75 <= x < 1000001.25 |       1       |    0.333333   |",
                        "|1000001.25 <= x < 1000001.75 |       1       |    0.333333   |"});
    // tenths that are no doubles: the edge between -0.1 and 0.1 is 0, not rounding noise
    QTest::newRow("tenths across 0") << QByteArray("kb=0.1\nz0=-0.3 -0.1 0.2\n")
        << QStringList({"|    -0.3 <= x < -0.2     |       1       |    0.333333   |",
                        "|    -0.2 <= x < -0.1     |       0       |       0       |",
                        "|    -0.1 <= x < 0        |       1       |    0.333333   |",
                        "|       0 <= x < 0.1      |       0       |       0       |",
                        "|     0.1 <= x < 0.2      |       0       |       0       |",
                        "|     0.2 <= x < 0.3      |       1       |    0.333333   |"});
    // Small edges are written with an exponent. 1.5e-12 + 1e-12 gives the edge 2.5E-12, and
    // 2.7e-12 lies above it.
    QTest::newRow("1e-12") << QByteArray("kb=1e-12\nz0=1.5e-12 2.7e-12\n")
        << QStringList({"| 1.5E-12 <= x < 2.5E-12  |       1       |      0.5      |",
                        "| 2.5E-12 <= x < 3.5E-12  |       1       |      0.5      |"});
    // The second value equals the edge 1000000000000.5 + 1 and so opens the second class; both
    // halves must survive after 13 digits before the point.
    QTest::newRow("1e12 and a half") << QByteArray("kb=1\nz0=1000000000000.5 1000000000001.5\n")
        << QStringList({"|1000000000000.5 <= x < 1000000000001.5 |       1       |      0.5      |",
                        "|1000000000001.5 <= x < 1000000000002.5 |       1       |      0.5      |"});
    // Adding 0.05 changes only the second decimal; the other digits have to be carried unchanged
    // into every edge.
    QTest::newRow("15 digits") << QByteArray("kb=0.05\nz0=0.123456789012345 0.2\n")
        << QStringList({"|0.123456789012345 <= x < 0.173456789012345 |       1       |      0.5      |",
                        "|0.173456789012345 <= x < 0.223456789012345 |       1       |      0.5      |"});
  }
  // The rows are located from the end of the output: the last line is the closing frame and the
  // class rows stand directly before it. This works whatever the number of data lines at the top.
  void statisticsEdges() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, rows);
    const QStringList out = Run("[stat]\n" + list, {QStringLiteral("stat")});
    QVERIFY(out.size() > rows.size() + 1);
    // With 3 class rows, the slice starts at size - 4 and leaves out just the closing frame.
    QCOMPARE(out.mid(out.size() - rows.size() - 1, rows.size()), rows);
    // the frame and the head as wide as the rows
    const QString frame = out.last();
    // Long edges widen the first column, so the frame is measured against an actual row instead of
    // a fixed width.
    QCOMPARE(frame.size(), rows[0].size());
    QCOMPARE(out[out.size() - rows.size() - 2], frame);
    // The search starts at 1 to skip the left border. The next bar ends the first column and has
    // to stand at the same place in the head and in the rows.
    QCOMPARE(out[out.size() - rows.size() - 3].indexOf(QLatin1Char('|'), 1), rows[0].indexOf(QLatin1Char('|'), 1));
  }

  // The number of data lines printed first differs from case to case, so everything is counted
  // from the line that starts with "Anzahl".
  void statistics() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, values);
    QFETCH(QStringList, rows);
    const QStringList out = Run("[stat]\n" + list, {QStringLiteral("stat")});
    int at = 0;
    while (at < out.size() && !out[at].startsWith(QStringLiteral("Anzahl"))) ++at;
    // If the driver printed a message instead of results, the failure shows the whole output, and
    // the indices below are not used.
    QVERIFY2(at < out.size(), qPrintable(out.join(QLatin1Char('\n'))));
    QStringList shown;
    // The seven values stand on every second line; the mean, for i = 3, is on line at + 6. Only
    // the text behind " = " is kept, so the labels play no part here.
    for (int i = 0; i < 7; ++i) shown << out[at + 2 * i].mid(out[at + 2 * i].indexOf(QStringLiteral(" = ")) + 3);
    QCOMPARE(shown, values);
    // The class rows begin 17 lines after the "Anzahl" line: 13 lines of values, then the lines up
    // to and including the upper frame.
    QCOMPARE(out.mid(at + 17, rows.size()), rows);
    // One closing frame is all that may follow the rows, which also catches a surplus class at the
    // end.
    QCOMPARE(out.size(), at + 18 + rows.size());
  }

  // The data lines show the decimal sign of the numbers below them, in every language: the
  // driver's is ".".
  void statisticsDecimalSign() {
    // The input mixes a decimal comma with a decimal point, so a passing run shows that the sign
    // is made uniform and not just copied.
    for (const char* lang : {"0", "1", "2"}) {
      const QStringList out =
          Run("[stat]\nkb=1\nz0=1,5 2.25\nz1=3,0\n", {QStringLiteral("--lang"), QString::fromLatin1(lang), QStringLiteral("stat")});
      // Protects the fixed index 8 below.
      QVERIFY(out.size() > 12);
      QCOMPARE(out.mid(1, 2), (QStringList{"1.5 2.25", "3.0"}));
      // After the heading, two data lines and an empty line, the values start at index 4 and stand
      // on every second line, which puts the minimum at 8.
      QVERIFY2(out[8].startsWith(QStringLiteral("Minimum")) && out[8].endsWith(QStringLiteral("1.5")), qPrintable(out[8]));
      // Joined with "|", so that a comma in the joined text can only come from the driver.
      QVERIFY(!out.join(QLatin1Char('|')).contains(QLatin1Char(',')));
    }
  }

  // Message 3 stands for a list that yields no value; a bad width or a refused value gives 22.
  void statisticsMessages_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("message");
    // A fragment such as "x+" that is no term leaves the list empty, unlike 1/0 below, which is a
    // complete term and is refused for having no value.
    QTest::newRow("empty list") << QByteArray("kb=1\nz0=\nz1=x+ ;\n") << 3;
    QTest::newRow("width 0") << QByteArray("kb=0\nz0=1 2\n") << 22;
    QTest::newRow("width below 0") << QByteArray("kb=-1\nz0=1 2\n") << 22;
    QTest::newRow("no term") << QByteArray("kb=1/\nz0=1 2\n") << 22;
    // The largest value 500 needs the class from 500 to 501, so the values 0 to 500 at width 1
    // make 501 classes, not 500.
    QTest::newRow("501 classes") << QByteArray("kb=1\nz0=0 500\n") << 22;
    // values beyond the accepted range are refused, not left out
    QTest::newRow("value above 1e15") << QByteArray("kb=1\nz0=1 2\nz1=2e15 3\n") << 22;
    // The refused value stands behind a semicolon on the same line as an accepted one; a single
    // bad value rejects the whole list.
    QTest::newRow("value below -1e15") << QByteArray("kb=1\nz0=1;-1e16\n") << 22;
    QTest::newRow("value without a value") << QByteArray("kb=1\nz0=5 1/0\n") << 22;
  }
  // Both runs, the results page by default and page 3, the bar chart, must give exactly one line,
  // so the message may not be repeated on the way to the later page.
  void statisticsMessages() {
    QFETCH(QByteArray, list);
    QFETCH(int, message);
    QCOMPARE(Run("[stat]\n" + list, {QStringLiteral("stat")}), QStringList{Message(message)});
    QCOMPARE(Run("[stat]\n" + list, {QStringLiteral("stat"), QStringLiteral("3")}), QStringList{Message(message)});
  }

  // The second number column accumulates from k = 0 even if the table starts later, while the last
  // line adds up only the range from kmin to kmax.
  void distributions_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");  // the rows, the frame and the sum
    // Empty limits leave the range to the worksheet, here 1 to 2. The first row accumulates b(0) +
    // b(1) = 0.25 + 0.5 = 0.75; the sum line leaves b(0) out and reaches 0.75 as 0.5 + 0.25.
    QTest::newRow("b(k; 2; 0.5), k from 1") << QByteArray("[binver]\nn=2\np=0.5\nkmin=\nkmax=\n")
        << QStringList({"  1         0.50000000     0.75000000", "  2         0.25000000     1.00000000",
                        "  ------    ----------     ----------", "  P(1<=k<=2) =             0.75000000"});
    // With p = 1 only k = 3 is possible. The rows for 0 to 2 have probability 0 and are not
    // listed, but the sum line still names the full range.
    QTest::newRow("p = 1") << QByteArray("[binver]\nn=3\np=1\nkmin=0\nkmax=3\n")
        << QStringList({"  3         1.00000000     1.00000000", "  ------    ----------     ----------",
                        "  P(0<=k<=3) =             1.00000000"});
    // C(50000, k)/2^50000 exactly: no running product could hold it
    QTest::newRow("b(k; 50000; 0.5)") << QByteArray("[binver]\nn=50000\np=0.5\nkmin=24999\nkmax=25001\n")
        << QStringList({"  24999     0.00356809     0.49821588", "  25000     0.00356823     0.50178412",
                        "  25001     0.00356809     0.50535220", "  ------    ----------     ----------",
                        "  P(24999<=k<=25001) =     0.01070441"});
    // The exact values are 28/45, 16/45 and 1/45, with 45 = C(10, 2).
    QTest::newRow("h(k, 2, 10, 2)") << QByteArray("[hypver]\nn=2\nm=10\nr=2\nkmin=\nkmax=\n")
        << QStringList({"    0            0.62222222     0.62222222", "    1            0.35555556     0.97777778",
                        "    2            0.02222222     1.00000000", "  ----------     ----------     ----------",
                        "  P(0<=k<=2) =   1.00000000"});
    // windows of one value: three sigma collapse to nothing
    QTest::newRow("h(k, 1, 100, 1)") << QByteArray("[hypver]\nn=1\nm=100\nr=1\nkmin=0\nkmax=1\n")
        << QStringList({"    0            0.99000000     0.99000000", "    1            0.01000000     1.00000000",
                        "  ----------     ----------     ----------", "  P(0<=k<=1) =   1.00000000"});
    // With r = 0 only k = 0 can occur, so one row remains, again with the asked range 0 to 6 in
    // the sum line.
    QTest::newRow("h(k, 6, 49, 0)") << QByteArray("[hypver]\nn=6\nm=49\nr=0\nkmin=0\nkmax=6\n")
        << QStringList({"    0            1.00000000     1.00000000", "  ----------     ----------     ----------",
                        "  P(0<=k<=6) =   1.00000000"});
  }
  // The section name is cut out of the file text as the six characters after the bracket. That
  // fits binver and hypver; a section name of another length would need a column of its own.
  void distributions() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    const QString section = QString::fromLatin1(file.mid(1, 6));
    const QStringList out = Run(file, {section});
    // Everything after the four head lines is compared, so a row too many or a missing frame fails
    // as well.
    QCOMPARE(out.mid(4), rows);
  }

  // The cases mark the accepted ranges: p from 0 to 1, counts up to a million, r not below 0, and
  // both n and r strictly below m. The files leave out kmin and kmax, since the refusal does not
  // depend on them.
  void distributionMessages_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("p above 1") << QByteArray("[binver]\nn=5\np=1.5\n");
    QTest::newRow("p below 0") << QByteArray("[binver]\nn=5\np=-0.1\n");
    QTest::newRow("n above a million") << QByteArray("[binver]\nn=1000001\np=0.5\n");
    // Drawing all of them is refused like drawing more than there are; n has to be smaller than m.
    QTest::newRow("n = m") << QByteArray("[hypver]\nn=5\nm=5\nr=2\n");
    QTest::newRow("r = m") << QByteArray("[hypver]\nn=2\nm=5\nr=5\n");
    QTest::newRow("r below 0") << QByteArray("[hypver]\nn=2\nm=5\nr=-1\n");
    QTest::newRow("m above a million") << QByteArray("[hypver]\nn=2\nm=1000001\nr=1\n");
  }
  // Asking for the chart page directly must not get past the check or report the same input twice.
  void distributionMessages() {
    QFETCH(QByteArray, file);
    const QString section = QString::fromLatin1(file.mid(1, 6));
    QCOMPARE(Run(file, {section}), QStringList{Message(22)});
    QCOMPARE(Run(file, {section, QStringLiteral("3")}), QStringList{Message(22)});
  }

  // Rows are compared in full text, so the spacing and the number of decimals are part of the
  // expectation.
  void normal_data() {
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<QStringList>("rows");
    // σ is left empty, and the rows expected are those of σ = 1, so an empty entry has to count as
    // 1.
    QTest::newRow("standard") << QByteArray("my=0\nsigma=\n") << kStdNormal;
    // the step 0.5/4 rounded down to 0.1
    QTest::newRow("sigma 0.5") << QByteArray("my=0\nsigma=0.5\n")
        << QStringList({"  -2        0.00026766     0.00003167", "  -1.9      0.00058389     0.00007235",
                        "  -1.8      0.00122380     0.00015911", "  -1.7      0.00246444     0.00033693",
                        "  -1.6      0.00476818     0.00068714", "  -1.5      0.00886370     0.00134990",
                        "  -1.4      0.01583090     0.00255513", "  -1.3      0.02716594     0.00466119",
                        "  -1.2      0.04478906     0.00819754", "  -1.1      0.07094919     0.01390345",
                        "  -1        0.10798193     0.02275013", "  -0.9      0.15790032     0.03593032",
                        "  -0.8      0.22184167     0.05479929", "  -0.7      0.29945493     0.08075666",
                        "  -0.6      0.38837211     0.11506967", "  -0.5      0.48394145     0.15865525",
                        "  -0.4      0.57938311     0.21185540", "  -0.3      0.66644921     0.27425312",
                        "  -0.2      0.73654028     0.34457826", "  -0.1      0.78208539     0.42074029",
                        "  0         0.79788456     0.50000000", "  0.1       0.78208539     0.57925971",
                        "  0.2       0.73654028     0.65542174", "  0.3       0.66644921     0.72574688",
                        "  0.4       0.57938311     0.78814460", "  0.5       0.48394145     0.84134475",
                        "  0.6       0.38837211     0.88493033", "  0.7       0.29945493     0.91924334",
                        "  0.8       0.22184167     0.94520071", "  0.9       0.15790032     0.96406968",
                        "  1         0.10798193     0.97724987", "  1.1       0.07094919     0.98609655",
                        "  1.2       0.04478906     0.99180246", "  1.3       0.02716594     0.99533881",
                        "  1.4       0.01583090     0.99744487", "  1.5       0.00886370     0.99865010",
                        "  1.6       0.00476818     0.99931286", "  1.7       0.00246444     0.99966307",
                        "  1.8       0.00122380     0.99984089", "  1.9       0.00058389     0.99992765"});
  }
  // The table is reached in two ways, directly and after the other pages, and must come out the
  // same.
  void normal() {
    QFETCH(QByteArray, givens);
    QFETCH(QStringList, rows);
    // the table page straight from the input page reads μ and σ
    QStringList out = Run("[normver]\n" + givens, {QStringLiteral("normver"), QStringLiteral("3")});
    QCOMPARE(out.mid(4), rows);
    // With "all" the table is the last thing printed, so it is compared from the end of the
    // output.
    out = Run("[normver]\n" + givens, {QStringLiteral("normver"), QStringLiteral("all")});
    QCOMPARE(out.mid(out.size() - rows.size()), rows);
  }

  // σ = 10 gives a step of exactly 2.5, so nothing is rounded down, and 80/2.5 makes the 32 rows.
  void normalWideAndMessages() {
    const QStringList out = Run("[normver]\nmy=0\nsigma=10\n", {QStringLiteral("normver"), QStringLiteral("3")});
    QCOMPARE(out.size(), 4 + 32);  // -40 to 37.5 in steps of 10/4
    QCOMPARE(out[4], QStringLiteral("  -40       0.00001338     0.00003167"));
    // Row 16 is the mean: -40 + 16·2.5 = 0, with the density 0.39894228/10.
    QCOMPARE(out[20], QStringLiteral("  0         0.03989423     0.50000000"));
    QCOMPARE(out.last(), QStringLiteral("  37.5      0.00003526     0.99991158"));
    // Zero, a negative number and a term that breaks off are refused alike, on the input page and
    // when the table is asked for directly.
    for (const char* sigma : {"0", "-1", "x+"}) {
      const QByteArray file = QByteArray("[normver]\nmy=0\nsigma=") + sigma + "\n";
      QCOMPARE(Run(file, {QStringLiteral("normver")}), QStringList{Message(22)});
      QCOMPARE(Run(file, {QStringLiteral("normver"), QStringLiteral("3")}), QStringList{Message(22)});
    }
    // a σ whose density (or whose rows around μ) the numbers cannot form: message 22 on the
    // input page, on the chart page and the table page alike
    for (const char* sigma : {"2^(-16384)", "e^(-11390)", "1e-4950"}) {
      // These σ are above 0 as written, so a test of the sign would let them through. 1/σ is
      // already about 1.2e4932 for the first one and larger for the other two.
      const QByteArray file = QByteArray("[normver]\nmy=100\nsigma=") + sigma + "\n";
      QCOMPARE(Run(file, {QStringLiteral("normver")}), QStringList{Message(22)});
      QCOMPARE(Run(file, {QStringLiteral("normver"), QStringLiteral("3")}), QStringList{Message(22)});
    }
    // a bell too narrow for the chart's numbers (its table is made, as the computation's own
    // tests show): the chart's drawing fails behind the worksheet's error trap with message 22
    const QByteArray narrow("[normver]\nmy=100\nsigma=1e-14\n");
    // Near 100, neighbouring doubles are about 1.4e-14 apart, more than σ itself, so the whole
    // width of 8σ has room for only a handful of different x values.
    QCOMPARE(Run(narrow, {QStringLiteral("normver"), QStringLiteral("2")}), QStringList{Message(22)});
  }

  // The value table at every σ: 32 to 64 rows from μ - 4σ in steps of σ/4 rounded down to 1,
  // 2, 2.5 or 5 times a power of ten; x with the digits that tell the rows apart, the density
  // with 6 significant digits where its peak is small. Values to 50 digits (mpmath).
  void normalEverySigma_data() {
    // The row numbers in "at" count from the first table row, without the four head lines.
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("at");           // rows checked
    QTest::addColumn<QList<QStringList>>("cells");  // their x, f(x), Φ(x); no f, Φ: x only
    // The step is 0.0025, so row 16 is -0.04 + 16·0.0025 = 0; it must print as plain 0 and not as
    // a tiny remainder of the additions.
    QTest::newRow("sigma 0.01") << QByteArray("my=0\nsigma=0.01\n") << 32 << QList<int>{0, 1, 16, 31}
        << QList<QStringList>{{"-0.04", "0.01338302", "0.00003167"}, {"-0.0375", "0.03525957", "0.00008842"},
                              {"0", "39.89422804", "0.50000000"}, {"0.0375", "0.03525957", "0.99991158"}};
    // The peak of the density changes to an exponent, while the values near 1e8 keep eight
    // decimals, so both forms occur in one table.
    QTest::newRow("sigma 1e-12") << QByteArray("my=0\nsigma=1e-12\n") << 32 << QList<int>{0, 1, 16, 31}
        << QList<QStringList>{{"-4E-12", "133830225.76488535", "0.00003167"},
                              {"-3.75E-12", "352595682.36744539", "0.00008842"},
                              {"0", "3.989422804E11", "0.50000000"},
                              {"3.75E-12", "352595682.36744539", "0.99991158"}};
    // With eight decimals the peak would shrink to 0.00000040. Twelve decimals give it six
    // significant digits, and the smaller values in the column use the same twelve.
    QTest::newRow("sigma 1e6") << QByteArray("my=0\nsigma=1e6\n") << 32 << QList<int>{0, 1, 16, 31}
        << QList<QStringList>{{"-4000000", "0.000000000134", "0.00003167"},
                              {"-3750000", "0.000000000353", "0.00008842"},
                              {"0", "0.000000398942", "0.50000000"},
                              {"3750000", "0.000000000353", "0.99991158"}};
    // far from 0: the rows differ in the 16th and 17th digit
    QTest::newRow("mu 100, sigma 1e-12") << QByteArray("my=100\nsigma=1e-12\n") << 32 << QList<int>{0, 1, 16, 31}
        << QList<QStringList>{{"99.999999999996"}, {"99.99999999999625"}, {"100"}, {"100.00000000000375"}};
    // σ small against μ: x − μ from the decimals the rows and μ stand for, so the density and
    // Φ keep every digit shown
    QTest::newRow("mu 5, sigma 3e-12") << QByteArray("my=5\nsigma=3e-12\n") << 48 << QList<int>{0, 1, 47}
        << QList<QStringList>{{"4.999999999988", "44610075.25496178", "0.00003167"},
                              {"4.9999999999885", "85690118.35410219", "0.00006321"},
                              {"5.0000000000115", "85690118.35410219", "0.99993679"}};
    // Doubles near 1e6 are about 1.2e-10 apart. Rounding x to one could move it by 5.8e-5 σ, which
    // at 4σ already changes the density by about 0.02 percent and so the printed digits.
    QTest::newRow("mu 1e6, sigma 1e-6") << QByteArray("my=1e6\nsigma=1e-6\n") << 32 << QList<int>{0, 1, 16}
        << QList<QStringList>{{"999999.999996", "133.83022576", "0.00003167"},
                              {"999999.99999625", "352.59568237", "0.00008842"},
                              {"1000000", "398942.28040143", "0.50000000"}};
    // 3/4 = 0.75 is rounded down to 0.5, which makes 24/0.5 = 48 rows and puts the mean at row 24.
    QTest::newRow("mu 1e12, sigma 3") << QByteArray("my=1e12\nsigma=3\n") << 48 << QList<int>{0, 1, 24, 47}
        << QList<QStringList>{{"999999999988", "0.00004461", "0.00003167"},
                              {"999999999988.5", "0.00008569", "0.00006321"},
                              {"1000000000000", "0.13298076", "0.50000000"},
                              {"1000000000011.5", "0.00008569", "0.99993679"}};
  }
  // A row is split at its spaces into x, f(x) and Φ(x). Where the expected list holds x alone,
  // only that first cell is compared.
  void normalEverySigma() {
    QFETCH(QByteArray, givens);
    QFETCH(int, rows);
    QFETCH(QList<int>, at);
    QFETCH(QList<QStringList>, cells);
    const QStringList out = Run("[normver]\n" + givens, {QStringLiteral("normver"), QStringLiteral("3")});
    QCOMPARE(out.size(), 4 + rows);
    for (int i = 0; i < at.size(); ++i) {
      const QStringList shown = out[4 + at[i]].split(QLatin1Char(' '), Qt::SkipEmptyParts);
      QCOMPARE(shown.mid(0, cells[i].size()), cells[i]);
    }
    // x strictly ascending: no two rows alike
    for (int i = 5; i < out.size(); ++i)
      QVERIFY2(out[i].split(QLatin1Char(' '), Qt::SkipEmptyParts)[0] != out[i - 1].split(QLatin1Char(' '), Qt::SkipEmptyParts)[0],
               qPrintable(out[i]));
  }

  // The chart lays its classes on multiples of the width, so -3.5 counts from -4, whereas the
  // table starts its classes at the smallest value itself.
  void statisticsBars() {
    // -3.5 opens the class from -4; classes of width 1 up to 6, two beyond on each side
    const QList<DriverItem> items =
        DriverItems(Run("[stat]\nkb=1\nz0=-3.5 1 2 2 5\n", {QStringLiteral("--items"), QStringLiteral("stat"), QStringLiteral("3")}));
    // Four bars and the closing RANGE item: the empty classes in between draw nothing.
    QCOMPARE(items.size(), 5);
    // Left edge, right edge and height. A bar is 0.8 wide and centred on the lower class edge, so
    // the class from -4 reaches from -4.4 to -3.6. Heights are percentages: one of five values is
    // 20, two are 40.
    const double bars[4][3] = {{-4.4, -3.6, 20}, {0.6, 1.4, 20}, {1.6, 2.4, 40}, {4.6, 5.4, 20}};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(items[i].kind, QStringLiteral("bar"));
      // The first number of an item is skipped; the next four are the corners x1, y1, x2, y2, with
      // every bar standing on 0.
      QCOMPARE(items[i].v.mid(1), QList<double>({bars[i][0], 0, bars[i][1], bars[i][2]}));
    }
    QCOMPARE(items[4].kind, QStringLiteral("RANGE"));
    // x runs from -4 - 2 to 6 + 2.
    QCOMPARE(items[4].v, QList<double>({-6, 8, -5, 50}));
  }

  void distributionBars() {
    // b(k; 40; 0.5): the 27 bars above 1e-5 (k = 7 .. 33); the k range a tenth wider on each
    // side, the probabilities up to 1.5 times the largest
    const QList<DriverItem> items = DriverItems(Run("[binver]\nn=40\np=0.5\nkmin=0\nkmax=40\n",
                                        {QStringLiteral("--items"), QStringLiteral("binver"), QStringLiteral("3")}));
    // 27 bars and the RANGE item. C(40, 7)/2^40 is about 1.7e-5 and is drawn; C(40, 6)/2^40 is
    // about 3.5e-6 and is not.
    QCOMPARE(items.size(), 28);
    // The first bar is centred on k = 7, the last one on k = 33.
    QCOMPARE(items.first().v.mid(1, 3), QList<double>({6.6, 0, 7.4}));
    QCOMPARE(items[26].v.mid(1, 3), QList<double>({32.6, 0, 33.4}));
    for (int i = 0; i < 27; ++i) QVERIFY(items[i].v[4] > 1e-5);
    const double top = 1.5 * 137846528820.0 / 1099511627776.0;  // 1.5 C(40, 20)/2^40
    // The x range follows the typed limits 0 and 40, not the bars drawn: a tenth of 40 on each
    // side gives -4 and 44.
    QCOMPARE(items.last().v.mid(0, 3), QList<double>({-4, 44, 0}));
    QVERIFY(std::abs(items.last().v[3] - top) < 1e-15);
    // h(k, 2, 10, 2): three bars, the highest at 0
    const QList<DriverItem> hyp = DriverItems(Run("[hypver]\nn=2\nm=10\nr=2\nkmin=0\nkmax=2\n",
                                      {QStringLiteral("--items"), QStringLiteral("hypver"), QStringLiteral("3")}));
    QCOMPARE(hyp.size(), 4);
    // h(0) = C(8, 2)/C(10, 2) = 28/45 is the highest bar, so the range checked next ends at 1.5
    // times this value.
    QVERIFY(std::abs(hyp[0].v[4] - 28.0 / 45) < 1e-15);
    QVERIFY(std::abs(hyp.last().v[3] - 1.5 * 28 / 45) < 1e-15);
  }

  // Every plotted point is recomputed from the formulas for the density and Φ. The items carry no
  // label of their curve, so the change is found from x: the density is drawn from left to right,
  // then Φ starts at the left again.
  void normalCurves() {
    const QList<DriverItem> items = DriverItems(Run("[normver]\nmy=0\nsigma=1\n", {QStringLiteral("--items"), QStringLiteral("normver")}));
    int f = 0, phi = 0;
    // Lower than any x drawn, so the first moveto is not mistaken for the start of Φ.
    double lastX = -1e300;
    bool density = true;
    for (const DriverItem& item : items) {
      // Once cleared, the flag stays cleared, so this relies on the density being drawn completely
      // before Φ.
      if (item.kind == QStringLiteral("moveto") && item.v[1] < lastX) density = false;  // Φ starts again
      if (item.kind != QStringLiteral("moveto") && item.kind != QStringLiteral("drawto")) continue;
      const double x = item.v[1], y = item.v[2];
      lastX = x;
      // Φ is formed with erfc, since 1 + erf(x/√2) would cancel most digits far to the left.
      const double expected = density ? std::exp(-x * x / 2) / std::sqrt(2 * M_PI) : 0.5 * std::erfc(-x / std::sqrt(2.0));
      QVERIFY2(std::abs(y - expected) < 1e-15, qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
      QCOMPARE(item.v[0], density ? 1.0 : 2.0);  // Φ on the layer of its own scale
      ++(density ? f : phi);
    }
    // Without this check the loop would also pass if no point had been drawn at all.
    QVERIFY(f > 100);
    // Both curves must have the same number of points, so neither may break off early.
    QCOMPARE(phi, f);
  }

  // The first drawing shows the bell: x from μ − 4σ to μ + 4σ, y from 0 to a tenth above the
  // density's peak 1/(σ√(2π)) at every σ (Φ has a scale of its own); the units of the axes are
  // not made equal. Peaks computed independently (30 digits).
  void normalChartRange_data() {
    // The four numbers are the limits in the order of the RANGE item: x low, x high, y low, y
    // high.
    QTest::addColumn<QByteArray>("givens");
    QTest::addColumn<QList<double>>("range");
    // 100 ± 4·15 gives 40 and 160.
    QTest::newRow("mu 100, sigma 15") << QByteArray("my=100\nsigma=15\n")
                                      << QList<double>{40, 160, 0, 1.1 * 0.026596152026762178529};
    QTest::newRow("mu 0, sigma 2") << QByteArray("my=0\nsigma=2\n")
                                   << QList<double>{-8, 8, 0, 1.1 * 0.19947114020071633897};
    QTest::newRow("standard") << QByteArray("my=0\nsigma=1\n") << QList<double>{-4, 4, 0, 1.1 * 0.39894228040143267794};
    QTest::newRow("mu 0, sigma 0.01") << QByteArray("my=0\nsigma=0.01\n")
                                      << QList<double>{-0.04, 0.04, 0, 1.1 * 39.894228040143267794};
    // tiny σ: the bell itself, not a range widened to ±1
    QTest::newRow("mu 0, sigma 1e-12") << QByteArray("my=0\nsigma=1e-12\n")
                                       << QList<double>{-4e-12, 4e-12, 0, 1.1 * 398942280401.43267794};
    // μ is large against σ here: the whole width is 8e-6 beside 1e6, and the limits must still
    // keep both sides apart.
    QTest::newRow("mu 1e6, sigma 1e-6") << QByteArray("my=1e6\nsigma=1e-6\n")
                                        << QList<double>{999999.999996, 1000000.000004, 0, 1.1 * 398942.28040143267794};
  }
  // The tolerance is relative for limits above 1 and absolute, 1e-14, for smaller ones, so the
  // expected 0 at the foot of the y axis can be compared as well.
  void normalChartRange() {
    QFETCH(QByteArray, givens);
    QFETCH(QList<double>, range);
    const QList<DriverItem> items =
        DriverItems(Run("[normver]\n" + givens, {QStringLiteral("--items"), QStringLiteral("normver")}));
    // last() may not be called on an empty list.
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.last().kind, QStringLiteral("RANGE"));
    for (int i = 0; i < 4; ++i)
      QVERIFY2(std::abs(items.last().v[i] - range[i]) <= 1e-14 * std::max(1.0, std::abs(range[i])),
               qPrintable(QString::number(items.last().v[i], 'g', 17)));
  }

  // σ = 1.5 steps by 0.25 from -6, and a typed step of 1/6 from -1 reaches 0 as exactly 0:
  // whole and fractional x; every row keeps the columns of the head.
  void normalColumnsLineUp() {
    // The step is 1.5/4 = 0.375 rounded down to 0.25, so there are 12/0.25 = 48 rows.
    QStringList out = Run("[normver]\nmy=0\nsigma=1.5\n", {QStringLiteral("normver"), QStringLiteral("3")});
    QCOMPARE(out.size(), 4 + 48);
    const QString& rule = out[3];
    // The column starts are read from the line of dashes under the head: a space followed by a
    // dash begins a group. Searching from 3 passes over the group of the x column.
    const int f = rule.indexOf(QStringLiteral(" -"), 3) + 1;
    const int phi = rule.indexOf(QStringLiteral(" -"), f) + 1;
    // indexOf gives -1 if a group is missing, which makes f or phi 0; the check then fails before
    // the two are used as positions.
    QVERIFY(f > 10 && phi > f + 14);
    QCOMPARE(out[2].indexOf(QStringLiteral("f(x)")), f + 2);
    // In every row a blank has to stand before each column start and a digit on it, and the ten
    // characters of Φ must end the line.
    for (int i = 4; i < out.size(); ++i) {
      const QString& row = out[i];
      QVERIFY2(row[f - 1] == QLatin1Char(' ') && row[f] != QLatin1Char(' ') && row[phi - 1] == QLatin1Char(' ') &&
                   row[phi] != QLatin1Char(' ') && row.size() == phi + 10,
               qPrintable(row));
    }
    QCOMPARE(out[4], QStringLiteral("  -6        0.00008922     0.00003167"));
    // Row 24 is -6 + 24·0.25 = 0.
    QCOMPARE(out[28], QStringLiteral("  0         0.26596152     0.50000000"));
    QCOMPARE(out.last(), QStringLiteral("  5.75      0.00017138     0.99993679"));
  }

  void roundTrip_data() {
    QTest::addColumn<QString>("section");
    for (const char* s : {"kombi", "stat", "binver", "hypver", "normver"}) QTest::newRow(s) << QString::fromLatin1(s);
  }
  // The demonstration section is computed and saved, then the saved file is run by itself. Equal
  // output shows that saving has lost nothing that this page prints.
  void roundTrip() {
    QFETCH(QString, section);
    const QString out = dir_.filePath(QStringLiteral("saved.dat"));
    // All sections save under the same name. Without the removal, a save that failed could be
    // hidden by the file of the section before.
    QFile::remove(out);
    // Page 2 of the normal distribution is the chart, so its value table on page 3 is taken for
    // the comparison.
    const QString page = section == QStringLiteral("normver") ? QStringLiteral("3") : QStringLiteral("2");
    const QStringList first = DriverLines(kDriver, {QStringLiteral("--save"), out, kDemo, section, page});
    QCOMPARE(DriverLines(kDriver, {out, section, page}), first);
  }

  // An empty data line is not shown among the data, but it has to remain in the file so that the
  // numbering of the z entries stays as it was.
  void emptyLineSurvives() {
    const QString out = dir_.filePath(QStringLiteral("gap.dat"));
    QFile::remove(out);
    Run("[stat]\nkb=1\nz0=1 2\nz1=\nz2=3\n", {QStringLiteral("--save"), out, QStringLiteral("stat")});
    const QStringList again = DriverLines(kDriver, {out, QStringLiteral("stat")});
    // The two lines shown stand directly below each other, and the empty string is the usual gap
    // before the results.
    QCOMPARE(again.mid(0, 4), QStringList({"Daten:", "1 2", "3", ""}));
    QCOMPARE(again[4], QStringLiteral("Anzahl der Daten    n = 3"));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ends arrive unchanged and the carriage
    // return before the line feed is checked too.
    QVERIFY(f.readAll().contains("z1=\r\nz2=3"));
  }
};

// No widget is created in this program, so an application without a GUI is enough. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(StochSheetrunTest)
#include "StochSheetrunTest.moc"

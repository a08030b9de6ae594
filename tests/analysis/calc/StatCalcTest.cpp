// Descriptive statistics: reading the list, the result memo with its class table, the chart's
// classes, bars and ranges, and the messages.
#include "analysis/calc/UstatCalc.h"

#include <gtest/gtest.h>

#include "FaultMessage.h"
#include "core/calc/UExact.h"
#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

using Lines = std::vector<std::string>;

struct Stat {
  TCurveFit daten;
  TVector vec1;
  explicit Stat(const Lines& lines) { ReadStatData(lines, daten, vec1); }
};

// A class width as typed.
TTypedValue W(const std::string& text) {
  TTypedValue w;
  int code = 0;
  EXPECT_TRUE(ReadTypedValue(text, w, code)) << text;
  return w;
}


TEST(StatCalc, ReadsEverySeparatorTermsAndDecimalCommas) {
  const Stat s({"1 2;3\\4\t5", "", "  2^3  1,5 ;; x+ 7 "});
  ASSERT_EQ(s.daten.NumData(), 8);
  const double expected[] = {1, 2, 3, 4, 5, 8, 1.5, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.vec1.GetElement(i + 1), expected[i]);
}

TEST(StatCalc, OneToTen) {
  const Lines input = {"1 2 3 4 5 6 7 8 9 10"};
  const Stat s(input);
  const Lines lines = StatLines(input, s.daten, s.vec1, W("1"));
  const Lines head = {"Daten:",
                      "1 2 3 4 5 6 7 8 9 10",
                      "",
                      "Anzahl der Daten    n = 10",
                      "",
                      "Maximum           max = 10",
                      "",
                      "Minimum           min = 1",
                      "",
                      "Mittelwert          m = 5.5",
                      "",
                      "Zentralwert         c = 5.5",
                      "",
                      "Varianz             v = 9.1666667",
                      "",
                      "Standardabweichung  s = 3.0276504",
                      "",
                      "+-------------------------+---------------+---------------+",
                      "|            x            |       H       |       h       |",
                      "+-------------------------+---------------+---------------+",
                      "|       1 <= x < 2        |       1       |      0.1      |"};
  ASSERT_EQ(lines.size(), head.size() + 10);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + head.size()), head);
  EXPECT_EQ(lines[29], "|      10 <= x < 11       |       1       |      0.1      |");
  EXPECT_EQ(lines[30], lines[17]);
}

TEST(StatCalc, TwoValuesGiveTheSampleVariance) {
  const Stat s({"1 3"});
  const Lines lines = StatLines({"1 3"}, s.daten, s.vec1, W("1"));
  EXPECT_EQ(lines[13], "Varianz             v = 2");
  EXPECT_EQ(lines[15], "Standardabweichung  s = 1.4142136");
}

TEST(StatCalc, LargeCommonPartKeepsVarianceAndClasses) {
  Lines input;
  for (int i = 1; i <= 99; ++i) input.push_back("100000." + std::string(i < 10 ? "0" : "") + std::to_string(i));
  const Stat s(input);
  const Lines lines = StatLines(input, s.daten, s.vec1, W("0.5"));
  const std::size_t n = input.size() + 1;
  EXPECT_EQ(lines[n + 1], "Anzahl der Daten    n = 99");
  EXPECT_EQ(lines[n + 7], "Mittelwert          m = 100000.5");
  EXPECT_EQ(lines[n + 11], "Varianz             v = 0.0825");
  EXPECT_EQ(lines[n + 18], "|100000.01 <= x < 100000.51 |       50      |    0.505051   |");
  EXPECT_EQ(lines[n + 19], "|100000.51 <= x < 100001.01 |       49      |    0.494949   |");
  EXPECT_EQ(lines.size(), n + 21);
}

TEST(StatCalc, EdgeValuesOpenTheirClass) {
  const Stat s({"0.1 0.2 0.3"});
  const Lines lines = StatLines({"0.1 0.2 0.3"}, s.daten, s.vec1, W("0.1"));
  ASSERT_EQ(lines.size(), 24u);
  for (int i = 20; i <= 22; ++i) EXPECT_EQ(lines[i].substr(26, 17), "|       1       |") << lines[i];
}

TEST(StatCalc, Messages) {
  const Stat empty({"", "x+"});
  EXPECT_EQ(FaultMessage([&] { StatLines({}, empty.daten, empty.vec1, W("1")); }), 3);
  EXPECT_EQ(FaultMessage([&] { StatChart(empty.daten, empty.vec1, W("1")); }), 3);
  const Stat s({"0 1000"});
  for (const char* width : {"0", "-1", "1"}) {
    EXPECT_EQ(FaultMessage([&] { StatLines({}, s.daten, s.vec1, W(width)); }), 22) << width;
    EXPECT_EQ(FaultMessage([&] { StatChart(s.daten, s.vec1, W(width)); }), 22) << width;
  }
  EXPECT_EQ(FaultMessage([&] { StatLines({}, s.daten, s.vec1, W("2.5")); }), 0);
}

TEST(StatCalc, ChartClassesBarsAndColours) {
  const Stat s({"-3.5 1 2 2 5"});
  const TStatChart c = StatChart(s.daten, s.vec1, W("1"));
  EXPECT_EQ(c.mini1, -4);
  EXPECT_EQ(c.maxi1, 6);
  EXPECT_EQ(c.maxCnt, 2);
  EXPECT_EQ(c.x.lo, -6);
  EXPECT_EQ(c.x.hi, 8);
  EXPECT_EQ(c.y.hi, 50);
  EXPECT_EQ(c.y.lo, -5);
  std::vector<TBar> bars = StatBars(c, true, 30);
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(bars[0].llx, -4.4);
  EXPECT_EQ(bars[0].ury, 20);
  EXPECT_EQ(bars[0].colour, 2);   // class 1
  EXPECT_EQ(bars[1].colour, 7);   // class 6 holds 1
  EXPECT_EQ(bars[2].ury, 40);     // class 7 holds 2, 2
  EXPECT_EQ(bars[3].colour, 1);   // class 10 holds 5
  bars = StatBars(c, false, 90);  // from the last class, all white
  EXPECT_EQ(bars[0].llx, 4.6);
  EXPECT_EQ(bars[3].llx, -4.4);
  for (const TBar& b : bars) EXPECT_EQ(b.colour, -1);
}

}  // namespace

// Values at the largest accepted magnitude keep their class: three values 1e15 with the width 1
// fill one class whose edges are told apart, and the chart has its bar.
TEST(StatCalc, LargestValuesKeepTheirClass) {
  const Lines input = {"1e15 1e15 1e15"};
  const Stat s(input);
  const Lines lines = StatLines(input, s.daten, s.vec1, W("1"));
  ASSERT_EQ(lines.size(), 22u);
  const std::string frame = "+" + std::string(41, '-') + "+---------------+---------------+";
  EXPECT_EQ(lines[17], frame);
  EXPECT_EQ(lines[18], "|" + std::string(20, ' ') + "x" + std::string(20, ' ') + "|       H       |       h       |");
  EXPECT_EQ(lines[20], "|1000000000000000 <= x < 1000000000000001 |       3       |       1       |");
  EXPECT_EQ(lines[21], frame);
  const TStatChart c = StatChart(s.daten, s.vec1, W("1"));
  EXPECT_EQ(c.maxCnt, 3);
  const std::vector<TBar> bars = StatBars(c, false, 30);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].ury, 100);
}

// A value beyond the accepted range (a term read to its end whose value exceeds 1e15 in
// magnitude or has none) is refused with its place, and nothing is read; a token that cannot
// be read as a term is still left out without a word.
TEST(StatCalc, ValuesBeyondTheRangeAreRefused) {
  const struct {
    Lines lines;
    int line;
    std::size_t start, length;
  } cases[] = {{{"1 2", "3 2e15 4"}, 1, 2, 4},
               {{"1;-1e16"}, 0, 2, 5},
               {{"5 1/0"}, 0, 2, 3},
               {{"fak(1800)"}, 0, 0, 9}};
  for (const auto& c : cases) {
    TCurveFit daten;
    TVector vec1;
    daten.EnterStatValue(9, 0);
    const TStatRead r = ReadStatData(c.lines, daten, vec1);
    ASSERT_TRUE(r.Refused()) << c.lines.back();
    EXPECT_EQ(r.badLine, c.line);
    EXPECT_EQ(r.badStart, c.start);
    EXPECT_EQ(r.badLength, c.length);
    EXPECT_EQ(daten.NumData(), 1);
  }
  const Stat s({"1 x+ 2 )( 1e15"});
  EXPECT_EQ(s.daten.NumData(), 3);
}

// A reading the poll stops leaves the values read before as they were.
TEST(StatCalc, StoppedReadingKeepsTheValues) {
  const Stat s({"1 2 3"});
  TCurveFit daten = s.daten;
  TVector vec1 = s.vec1;
  std::string line;
  for (int i = 0; i < 30000; ++i) line += "1.5 ";
  const TStatRead r = ReadStatData({line}, daten, vec1, [] { return true; });
  EXPECT_FALSE(r.done);
  EXPECT_EQ(daten.NumData(), 3);
  EXPECT_EQ(vec1.GetElement(3), 3);
  EXPECT_TRUE(ReadStatData({line}, daten, vec1).done);
  EXPECT_EQ(daten.NumData(), 30000);
}

namespace {

// The rows of the class table: each class's edges as shown and its count H.
struct TableRow {
  std::string edges;
  int count;
  bool operator==(const TableRow&) const = default;
  friend void PrintTo(const TableRow& r, std::ostream* os) { *os << "{" << r.edges << ", " << r.count << "}"; }
};
std::vector<TableRow> Table(const Lines& lines) {
  std::vector<TableRow> rows;
  int frames = 0;
  for (const std::string& l : lines) {
    if (l.rfind("+-", 0) == 0) {
      ++frames;
      continue;
    }
    if (frames != 2) continue;
    const std::size_t a = l.find('|', 1), b = l.find('|', a + 1);
    rows.push_back({Trim(l.substr(1, a - 1)), std::stoi(l.substr(a + 1, b - a - 1))});
  }
  return rows;
}

// The line of a figure by its label's index (22 max ... 27 deviation).
std::string Figure(const Lines& lines, int index) {
  const std::string label = GetText(IStat, index);
  for (const std::string& l : lines)
    if (l.rfind(label, 0) == 0) return l.substr(label.size());
  return "(none)";
}

}  // namespace

// Typed values are the numbers they write: a value is placed in its class, and mean, median,
// variance and deviation are formed, exactly, each shown rounded once. Every answer below is
// the exact rational one (python3 fractions), rounded to the digits shown; the cases repeat at
// 1e-12 and 1e12.
TEST(StatCalc, TypedValuesAreExact) {
  struct Case {
    Lines data;
    const char* width;
    std::vector<TableRow> table;
    const char *mean, *median, *variance, *deviation;
  } cases[] = {
      {{"5 5.999999999"}, "1", {{"5 <= x < 6", 2}}, "5.5", "5.5", "0.5", "0.70710678"},
      {{"5E-12 5.999999999E-12"}, "1E-12", {{"0.000000000005 <= x < 0.000000000006", 2}}, "5.5E-12", "5.5E-12", "5E-25", "7.0710678E-13"},
      {{"5E12 5.999999999E12"}, "1E12", {{"5000000000000 <= x < 6000000000000", 2}}, "5.5E12", "5.5E12", "5E23", "7.0710678E11"},
      {{"99999999999999.9 100000000000000"}, "0.1",
       {{"99999999999999.9 <= x < 100000000000000", 1}, {"100000000000000 <= x < 100000000000000.1", 1}},
       "1E14", "1E14", "0.005", "0.070710678"},
      {{"770081263.8045 770081263.7877"}, "1", {{"770081263.7877 <= x < 770081264.7877", 2}},
       "7.7008126E8", "7.7008126E8", "0.00014112", "0.011879394"},
      {{"0.000000000001 0.000000000001000000001"}, "1E-21",
       {{"0.000000000001 <= x < 1.000000001E-12", 1}, {"1.000000001E-12 <= x < 1.000000002E-12", 1}},
       "0.000000000001", "0.000000000001", "5E-43", "7.0710678E-22"},
      // Quotients: 1/3, 2/3, 1 have the mean and median 2/3 and the variance 1/9.
      {{"1/3 2/3 1"}, "1/3", {{"0.333333333333333 <= x < 0.666666666666667", 1},
                              {"0.666666666666667 <= x < 1", 1}, {"1 <= x < 1.33333333333333", 1}},
       "0.66666667", "0.66666667", "0.11111111", "0.33333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data[0]);
    const Stat s(c.data);
    const Lines lines = StatLines(c.data, s.daten, s.vec1, W(c.width));
    EXPECT_EQ(Table(lines), c.table);
    EXPECT_EQ(Figure(lines, 24), c.mean);
    EXPECT_EQ(Figure(lines, 25), c.median);
    EXPECT_EQ(Figure(lines, 26), c.variance);
    EXPECT_EQ(Figure(lines, 27), c.deviation);
  }
}

// Values of terms with functions carry their rounding: two values that are one at their
// rounding have no variance, and a value on a class edge at its rounding opens that class.
TEST(StatCalc, ComputedValuesAreDecidedAtTheirRounding) {
  const Lines equal = {"sqrt(2) 2/sqrt(2)"};
  Stat s(equal);
  Lines lines = StatLines(equal, s.daten, s.vec1, W("1"));
  EXPECT_EQ(Figure(lines, 26), "0");
  EXPECT_EQ(Figure(lines, 27), "0");
  const Lines edge = {"0.1 sqrt(0.09)"};
  s = Stat(edge);
  lines = StatLines(edge, s.daten, s.vec1, W("0.1"));
  EXPECT_EQ(Table(lines), (std::vector<TableRow>{{"0.1 <= x < 0.2", 1}, {"0.2 <= x < 0.3", 0}, {"0.3 <= x < 0.4", 1}}));
  const TStatChart c = StatChart(s.daten, s.vec1, W("0.1"));
  EXPECT_EQ(c.mini1, 0.1);               // the classes from 0.1: 0.1 in the first, 0.3 in the third
  EXPECT_EQ(c.histo.GetElement(1), 1);
  EXPECT_EQ(c.histo.GetElement(3), 1);
}

// The data lines show the user's decimal sign, as every number on the page does.
TEST(StatCalc, DataLinesTakeTheUsersDecimalSign) {
  const Lines input = {"1.5 2,25", "x+ 3"};
  const Stat s(input);
  const std::string saved = DecimalSeparator;
  for (const char* sign : {".", ","}) {
    DecimalSeparator = sign;
    const Lines lines = StatLines(input, s.daten, s.vec1, W("1"));
    EXPECT_EQ(lines[1], std::string("1") + sign + "5 2" + sign + "25");
    EXPECT_EQ(lines[2], "x+ 3");
    EXPECT_EQ(Figure(lines, 23), std::string("1") + sign + "5");
  }
  DecimalSeparator = saved;
}

// A plain decimal is read without the evaluator as the evaluator reads it; any other text is
// left to the evaluator.
TEST(StatCalc, PlainDecimalsReadAsTheEvaluatorReadsThem) {
  for (const char* text : {"0", "-0", "12.5", "1,5", "-007.250", "1e15", "2,5E-3", "1.5e+3", "123456789012345678",
                           "0.000000000000000000000000000000000001", "9E-40", "5e3"}) {
    std::int64_t m = 0;
    int k = 0;
    ASSERT_TRUE(PlainDecimalValue(text, m, k)) << text;
    const std::optional<mpq_class> q = TypedRational(text);
    ASSERT_TRUE(q.has_value()) << text;
    mpq_class v(m);
    for (int i = 0; i < k; ++i) v /= 10;
    for (int i = 0; i > k; --i) v *= 10;
    EXPECT_EQ(v, *q) << text;
  }
  for (const char* text : {"", "-", "1.", ".5", "1e", "1e+", "+1", "1.2.3", "1,5,3", "2x", "1e5x", "1234567890123456789",
                           "1e-100", "--1", "0x10"}) {
    std::int64_t m = 0;
    int k = 0;
    EXPECT_FALSE(PlainDecimalValue(text, m, k)) << text;
  }
}

// Descriptive statistics: reading the list, the result memo with its class table, the chart's
// classes, bars and ranges, and the messages.
#include "analysis/calc/UstatCalc.h"

#include <gtest/gtest.h>

#include "FaultMessage.h"

namespace {

using Lines = std::vector<std::string>;

struct Stat {
  TCurveFit daten;
  TVector vec1;
  explicit Stat(const Lines& lines) { ReadStatData(lines, daten, vec1); }
};


TEST(StatCalc, ReadsEverySeparatorTermsAndDecimalCommas) {
  const Stat s({"1 2;3\\4\t5", "", "  2^3  1,5 ;; x+ 7 "});
  ASSERT_EQ(s.daten.NumData(), 8);
  const double expected[] = {1, 2, 3, 4, 5, 8, 1.5, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.vec1.GetElement(i + 1), expected[i]);
}

TEST(StatCalc, OneToTen) {
  const Lines input = {"1 2 3 4 5 6 7 8 9 10"};
  const Stat s(input);
  const Lines lines = StatLines(input, s.daten, s.vec1, 1);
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
  const Lines lines = StatLines({"1 3"}, s.daten, s.vec1, 1);
  EXPECT_EQ(lines[13], "Varianz             v = 2");
  EXPECT_EQ(lines[15], "Standardabweichung  s = 1.4142136");
}

TEST(StatCalc, LargeCommonPartKeepsVarianceAndClasses) {
  Lines input;
  for (int i = 1; i <= 99; ++i) input.push_back("100000." + std::string(i < 10 ? "0" : "") + std::to_string(i));
  const Stat s(input);
  const Lines lines = StatLines(input, s.daten, s.vec1, 0.5);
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
  const Lines lines = StatLines({"0.1 0.2 0.3"}, s.daten, s.vec1, 0.1);
  ASSERT_EQ(lines.size(), 24u);
  for (int i = 20; i <= 22; ++i) EXPECT_EQ(lines[i].substr(26, 17), "|       1       |") << lines[i];
}

TEST(StatCalc, Messages) {
  const Stat empty({"", "x+"});
  EXPECT_EQ(FaultMessage([&] { StatLines({}, empty.daten, empty.vec1, 1); }), 3);
  EXPECT_EQ(FaultMessage([&] { StatChart(empty.daten, empty.vec1, 1); }), 3);
  const Stat s({"0 1000"});
  for (double width : {0.0, -1.0, 1.0}) {
    EXPECT_EQ(FaultMessage([&] { StatLines({}, s.daten, s.vec1, width); }), 22) << width;
    EXPECT_EQ(FaultMessage([&] { StatChart(s.daten, s.vec1, width); }), 22) << width;
  }
  EXPECT_EQ(FaultMessage([&] { StatLines({}, s.daten, s.vec1, 2.5); }), 0);
}

TEST(StatCalc, ChartClassesBarsAndColours) {
  const Stat s({"-3.5 1 2 2 5"});
  const TStatChart c = StatChart(s.daten, s.vec1, 1);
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
  const Lines lines = StatLines(input, s.daten, s.vec1, 1);
  ASSERT_EQ(lines.size(), 22u);
  const std::string frame = "+" + std::string(41, '-') + "+---------------+---------------+";
  EXPECT_EQ(lines[17], frame);
  EXPECT_EQ(lines[18], "|" + std::string(20, ' ') + "x" + std::string(20, ' ') + "|       H       |       h       |");
  EXPECT_EQ(lines[20], "|1000000000000000 <= x < 1000000000000001 |       3       |       1       |");
  EXPECT_EQ(lines[21], frame);
  const TStatChart c = StatChart(s.daten, s.vec1, 1);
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

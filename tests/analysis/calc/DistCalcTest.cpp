// The binomial and hypergeometric distributions against exact fractions and 40-digit values,
// from small cases to a million trials; the shared table, bars and ranges; the normal
// distribution's proposal, value table and curves.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calc/UbinverCalc.h"
#include "analysis/calc/UhypverCalc.h"
#include "analysis/calc/UnormverCalc.h"
#include "FaultMessage.h"
#include "platform/model/ChartModel.h"

namespace {

struct Point {
  long long k;
  double p;
};

void ExpectPoints(const TVector& v, std::initializer_list<Point> points, double rel = 1e-13) {
  for (const Point& pt : points)
    EXPECT_NEAR(v.GetElement(static_cast<int>(pt.k + 1)), pt.p, pt.p * rel) << "k = " << pt.k;
}

double Sum(const TVector& v) {
  long double s = 0;
  for (int i = 1; i <= v.NrOfElem(); ++i) s += v.GetElement(i);
  return static_cast<double>(s);
}


TEST(Binomial, SmallCasesExactly) {
  ExpectPoints(BinomialProbabilities(2, 0.5L), {{0, 0.25}, {1, 0.5}, {2, 0.25}}, 1e-18);
  ExpectPoints(BinomialProbabilities(3, 1), {{3, 1}}, 0);
  EXPECT_EQ(Sum(BinomialProbabilities(3, 1)), 1);
  ExpectPoints(BinomialProbabilities(3, 0), {{0, 1}}, 0);
  EXPECT_EQ(Sum(BinomialProbabilities(3, 0)), 1);
  const TVector v = BinomialProbabilities(1, 0.9L);
  EXPECT_EQ(DistMode(v, 1), 1);
  TRange x, y;
  DistRanges(v, 1, 1, 1, x, y);
  EXPECT_NEAR(y.hi, 1.35, 1e-15);
}

TEST(Binomial, LargeNAgainstExactValues) {
  // C(n, k) 2^-n for n = 50000 overflows any running product of the coefficient.
  const TVector half = BinomialProbabilities(50000, 0.5L);
  ExpectPoints(half, {{25000, 0.003568230391108984919}, {24000, 1.501017926833519425e-20},
                      {26500, 2.774897263380765643e-42}, {23000, 9.826977967937023757e-73}});
  EXPECT_EQ(half.GetElement(1), 0);  // 3.2e-15052 is below the doubles
  EXPECT_NEAR(Sum(half), 1, 1e-13);
  const TVector million = BinomialProbabilities(1000000, 0.3L);
  ExpectPoints(million, {{300000, 0.000870563154636680781557}, {299000, 0.0000804494106861885491},
                         {302500, 3.063808939393017479e-10}});
  EXPECT_NEAR(Sum(million), 1, 1e-12);
}

TEST(Binomial, Table) {
  const TVector v = BinomialProbabilities(2, 0.5L);
  const std::vector<std::string> expected = {
      "n = 2              p = 0.5",
      "",
      "    k         P(X=k)       P(0<=X<=k) ",
      "  ------    ----------     ----------",
      "  1         0.50000000     0.75000000",
      "  2         0.25000000     1.00000000",
      "  ------    ----------     ----------",
      "  P(1<=k<=2) =             0.75000000"};
  EXPECT_EQ(BinVerLines("2", "0.5", v, 2, 1, 2), expected);
  // rows stop at n while the sum covers the range typed; a far tail has no row but counts
  const std::vector<std::string> far = BinVerLines("2", "0.5", v, 2, 0, 1000000000000000LL);
  ASSERT_EQ(far.size(), 9u);
  EXPECT_EQ(far.back(), "  P(0<=k<=1000000000000000) =1.00000000");
  const TVector tail = BinomialProbabilities(100, 0.5L);
  const std::vector<std::string> t = BinVerLines("100", "0.5", tail, 100, 0, 100);
  // P(22) = 5.8e-9 is the first shown, and the rows before it count (7.95e-9)
  EXPECT_EQ(t[4], "  22        0.00000001     0.00000001");
}

TEST(Hypergeometric, SmallCasesExactly) {
  ExpectPoints(HypergeometricProbabilities(2, 10, 2), {{0, 28.0 / 45}, {1, 16.0 / 45}, {2, 1.0 / 45}}, 1e-15);
  // windows of a single k
  ExpectPoints(HypergeometricProbabilities(1, 100, 1), {{0, 0.99}, {1, 0.01}}, 1e-15);
  ExpectPoints(HypergeometricProbabilities(6, 49, 0), {{0, 1}}, 1e-15);
  EXPECT_EQ(Sum(HypergeometricProbabilities(6, 49, 0)), 1);
  ExpectPoints(HypergeometricProbabilities(3, 4, 3), {{2, 0.75}, {3, 0.25}}, 1e-15);
  EXPECT_EQ(HypergeometricProbabilities(3, 4, 3).GetElement(1), 0);
  ExpectPoints(HypergeometricProbabilities(20, 100, 30),
               {{3, 0.05967425103844773767}, {10, 0.02223761787918497884}, {20, 5.605587161662141916e-14}});
}

TEST(Hypergeometric, LargePopulation) {
  const TVector v = HypergeometricProbabilities(500000, 1000000, 500000);
  ExpectPoints(v, {{250000, 0.001595767924779338318}, {249000, 5.353176465179648386e-7},
                   {251500, 2.430176335848282593e-11}});
  EXPECT_NEAR(Sum(v), 1, 1e-12);
}

TEST(Hypergeometric, Table) {
  const TVector v = HypergeometricProbabilities(2, 10, 2);
  const std::vector<std::string> lines = HypVerLines(" 2", "10 ", "2", v, 2, 0, 2);
  EXPECT_EQ(lines[0], "  n = 2;    m = 10;    r = 2");
  EXPECT_EQ(lines[2], "    k              P(X=k)       P(0<=X<=k) ");
  EXPECT_EQ(lines[4], "    0            0.62222222     0.62222222");
  EXPECT_EQ(lines[6], "    2            0.02222222     1.00000000");
  EXPECT_EQ(lines[8], "  P(0<=k<=2) =   1.00000000");
}

TEST(DistChart, BarsOrderColoursAndRanges) {
  const TVector v = HypergeometricProbabilities(2, 10, 2);
  std::vector<TBar> bars = DistBars(v, 2, 0, 2, 30);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].llx, -0.4);
  EXPECT_EQ(bars[0].urx, 0.4);
  EXPECT_DOUBLE_EQ(bars[0].ury, 28.0 / 45);
  EXPECT_EQ(bars[0].colour, 2);  // the j-th bar: (j mod 10) + 1
  bars = DistBars(v, 2, 0, 2, 90);
  EXPECT_EQ(bars[0].llx, 1.6);   // from k-max down
  EXPECT_EQ(bars[0].colour, 3);  // (k mod 10) + 1
  // only probabilities above 1e-5, and no bar beyond n
  EXPECT_EQ(DistBars(BinomialProbabilities(40, 0.5L), 40, 0, 1000, 0).size(), 27u);
  TRange x, y;
  DistRanges(v, 2, 0, 10, x, y);
  EXPECT_EQ(x.lo, -1);
  EXPECT_EQ(x.hi, 11);
  EXPECT_DOUBLE_EQ(y.hi, 1.5 * 28 / 45);
  DistRanges(v, 2, 5, 5, x, y);  // one k: widened
  EXPECT_EQ(x.lo, 4);
  EXPECT_EQ(x.hi, 6);
  DistRanges(v, 2, 10, 0, x, y);  // reversed: put in order
  EXPECT_EQ(x.lo, -1);
  EXPECT_EQ(x.hi, 11);
}

TEST(Normal, ProposalAndTable) {
  const TNormRange r = NormalProposal(0, 1);
  EXPECT_EQ(r.x1, -4);
  EXPECT_EQ(r.x2, 4);
  EXPECT_EQ(r.dx, 0.25L);
  EXPECT_EQ(NormalProposal(0, 10).dx, 0.1L);
  EXPECT_EQ(FaultMessage([] { NormalProposal(0, 0); }), 22);
  std::vector<std::string> t = NormalTable("0", "1", 0, 1, -4, 4, 0.25L);
  ASSERT_EQ(t.size(), 4u + 32);
  EXPECT_EQ(t[0], "  My = 0              Sigma = 1");
  EXPECT_EQ(t[4], "  -4        0.00013383     0.00003167");
  EXPECT_EQ(t[20], "  0         0.39894228     0.50000000");
  EXPECT_EQ(t.back().substr(0, 7), "  3.75 ");
  EXPECT_EQ(NormalTable("0", "0.5", 0, 0.5L, -2, 2, 0.5L).size(), 4u + 8);
  t = NormalTable("0", "10", 0, 10, -40, 40, 0.1L);
  ASSERT_EQ(t.size(), 4u + 800);
  EXPECT_EQ(t[404].substr(0, 12), "  0         ");  // no -0 nor a rounding remainder
  EXPECT_EQ(t.back().substr(0, 8), "  39.9  ");
  EXPECT_EQ(FaultMessage([] { NormalTable("", "", 0, 1, 0, 1, 0); }), 22);
  EXPECT_EQ(FaultMessage([] { NormalTable("", "", 0, 1, 0, 1, 1e-6L); }), 39);
  EXPECT_EQ(NormalTable("", "", 0, 1, 1, 0, 1).size(), 4u);
}

TEST(Normal, CurvesFollowTheDensityAndDistribution) {
  RChartModel chart;
  chart.SetSize(470, 380);
  ResetNormalChart(chart, 92, 108, 100, 2);
  DrawNormalChart(chart, 100, 2);
  int red = 0, blue = 0;
  for (const RChartItem& item : chart.Items()) {
    if (item.kind != RChartItem::kDrawTo && item.kind != RChartItem::kMoveTo) continue;
    const double z = (item.x1 - 100) / 2;
    if (item.color == 0x0000FF) {
      ++red;
      EXPECT_NEAR(item.y1, std::exp(-z * z / 2) / (2 * std::sqrt(2 * M_PI)), 1e-15) << item.x1;
    } else if (item.color == 0xFF0000) {
      ++blue;
      EXPECT_NEAR(item.y1, 0.5 * std::erfc(-z / std::sqrt(2.0)), 1e-15) << item.x1;
    }
  }
  EXPECT_GE(red, 400);  // one point a pixel column
  EXPECT_EQ(blue, red);
  EXPECT_EQ(chart.Scale1Y().RangeLow, 0);
}

}  // namespace

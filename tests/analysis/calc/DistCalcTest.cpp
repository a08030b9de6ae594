// The binomial and hypergeometric distributions against exact fractions and 40-digit values,
// from small cases to a million trials; the shared table, bars and ranges; the normal
// distribution's proposal, value table and curves.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calc/UDistCalc.h"
#include "analysis/calc/UbinverCalc.h"
#include "analysis/calc/UhypverCalc.h"
#include "analysis/calc/UnormverCalc.h"
#include "FaultMessage.h"
#include "core/calc/Uformat.h"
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

// start + k·step on the grid of the finer last digit of the two, with its digits: exact where
// the doubles and k·step are not, at every magnitude; beyond 18 digits rounded to 18.
TEST(Grid, PointsWithTheDigitsThatShowThemExactly) {
  const struct {
    double start, step;
    Extended k;
    const char* text;
  } cases[] = {{123456.7, 1, 1, "123457.7"},
               {-0.3, 0.1, 3, "0"},                // not 5.55E-17
               {0.1, 0.2, 4, "0.9"},
               {123456789.5, 2, 3, "123456795.5"},
               {1e15, 1, 1, "1000000000000001"},
               {0.123456789012345, 0.000123456789012345, 499, "0.185061726729505155"},
               {1.5e-12, 1e-12, 2, "3.5E-12"},
               {1e20, 1e19, 2, "1.2E20"},
               {-7, 2.5, -2, "-12"},
               {1.0 / 3, 1, 2, "2.333333333333333"},  // the start's 15-digit form
               {1e20, 1e-5, 1, "1E20"}};               // 26 digits: 18 of them
  for (const auto& c : cases) {
    const TGridValue g = GridValue(c.start, c.step, c.k);
    EXPECT_EQ(GeneralFloatText(g.digits, g.value), c.text) << c.start << " " << c.step;
  }
  EXPECT_EQ(GridValue(0.25, 0.75, 1).digits, 3);  // 1.00: trailing zeros dropped in the text
  EXPECT_EQ(GridValue(0.25, 0.75, 1).value, 1);
}

TEST(Normal, ProposalAndTable) {
  const TNormRange r = NormalProposal(0, 1);
  EXPECT_EQ(r.x1, -4);
  EXPECT_EQ(r.x2, 4);
  EXPECT_EQ(r.dx, 0.25L);
  EXPECT_EQ(r.x1Text, "-4.00000000");
  EXPECT_EQ(r.dxText, "0.25000000");
  // σ/4 rounded down to 1, 2, 2.5 or 5 times a power of ten, at every σ; the fields show the
  // values exactly
  const struct {
    Extended mu, sigma;
    const char *x1, *x2, *dx;
  } proposals[] = {{0, 10, "-40.00000000", "40.00000000", "2.50000000"},
                   {100, 15, "40.00000000", "160.00000000", "2.50000000"},
                   {0, 0.5L, "-2.00000000", "2.00000000", "0.10000000"},
                   {0, 4, "-16.00000000", "16.00000000", "1.00000000"},
                   {0, 0.8L, "-3.20000000", "3.20000000", "0.20000000"},
                   {0.3L, 0.01L, "0.26000000", "0.34000000", "0.00250000"},
                   {0, 1e-12L, "-4E-12", "4E-12", "2.5E-13"},
                   {100, 1e-12L, "99.999999999996", "100.000000000004", "2.5E-13"},
                   {0, 3e20L, "-1.2E21", "1.2E21", "5E19"}};
  for (const auto& p : proposals) {
    const TNormRange n = NormalProposal(p.mu, p.sigma);
    EXPECT_EQ(n.x1Text, p.x1) << p.sigma;
    EXPECT_EQ(n.x2Text, p.x2) << p.sigma;
    EXPECT_EQ(n.dxText, p.dx) << p.sigma;
  }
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
  EXPECT_EQ(t[405].substr(0, 12), "  0.1       ");
  EXPECT_EQ(t.back().substr(0, 8), "  39.9  ");
  EXPECT_EQ(FaultMessage([] { NormalTable("", "", 0, 1, 0, 1, 0); }), 22);
  EXPECT_EQ(FaultMessage([] { NormalTable("", "", 0, 1, 0, 1, 1e-6L); }), 39);
  EXPECT_EQ(NormalTable("", "", 0, 1, 1, 0, 1).size(), 4u);
}

// A σ the program cannot show is refused with message 22, never carried into a fault: a
// density whose peak is beyond the numbers (σ = 4e-4951, 1e-4950, e^-11390), σ/4 below the
// numbers of full precision (2^-16384), rows that 18 digits cannot tell apart around μ
// (μ = 100, σ = 1e-17). A bell the chart's numbers cannot draw (its peak beyond 1.8e308, or a
// width of 8e-14 at 100) is refused by the chart alone.
TEST(Normal, SigmaTheProgramCannotShow) {
  for (const Extended mu : {0.0L, 100.0L})
    for (const Extended sigma : {4e-4951L, 1e-4950L, expl(-11390), ldexpl(1, -16384)})
      EXPECT_EQ(FaultMessage([&] { NormalProposal(mu, sigma); }), 22)
          << static_cast<double>(mu) << " " << static_cast<double>(logl(sigma));
  EXPECT_EQ(FaultMessage([] { NormalProposal(100, 1e-17L); }), 22);
  EXPECT_EQ(FaultMessage([] { NormalProposal(0, 1e-4930L); }), 0);
  RChartModel chart;
  chart.SetSize(470, 380);
  for (const auto& [mu, sigma] : {std::pair{0.0L, 1e-4900L}, {100.0L, 1e-14L}}) {
    const TNormRange r = NormalProposal(mu, sigma);
    EXPECT_EQ(FaultMessage([&] { ResetNormalChart(chart, r.x1, r.x2, mu, sigma); }), 22);
    EXPECT_EQ(FaultMessage([&] { NormalTable("", "", mu, sigma, r.x1, r.x2, r.dx); }), 0);
  }
  EXPECT_EQ(FaultMessage([&] { DrawNormalChart(chart, 0, 1e-4900L); }), 22);
  const TNormRange r = NormalProposal(0, 1e-300L);
  EXPECT_EQ(FaultMessage([&] { ResetNormalChart(chart, r.x1, r.x2, 0, 1e-300L); }), 0);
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

// Φ keeps a scale of its own at every σ: the x range of layer 1 and its y range in units of the
// density's peak, so Φ = 1 stands as high as the peak (1.1 of the chart's height at first),
// also after layer 1 was set anew; labelled on the right in Φ's colour.
TEST(Normal, DistributionFunctionHasItsOwnScale) {
  for (const Extended sigma : {1e-12L, 0.01L, 1.0L, 15.0L, 1e12L}) {
    RChartModel chart;
    chart.SetSize(470, 380);
    const Extended mu = 100;
    const TNormRange r = NormalProposal(mu, sigma);
    ResetNormalChart(chart, r.x1, r.x2, mu, sigma);
    DrawNormalChart(chart, mu, sigma);
    const RLayer& cdf = chart.Layer(NormalCdfLayer);
    EXPECT_EQ(chart.RightScaleLayer, NormalCdfLayer);
    EXPECT_EQ(chart.RightScaleColor, 0xFF0000u);
    EXPECT_EQ(cdf.X.RangeLow, chart.Scale1X().RangeLow);
    EXPECT_EQ(cdf.X.RangeHigh, chart.Scale1X().RangeHigh);
    EXPECT_EQ(cdf.Y.RangeLow, 0);
    EXPECT_NEAR(cdf.Y.RangeHigh, 1.1, 1e-12) << static_cast<double>(sigma);
    // every Φ point on that layer, inside its range
    for (const RChartItem& item : chart.Items())
      if (item.color == 0xFF0000 && item.kind != RChartItem::kLine) {
        EXPECT_EQ(item.layer, NormalCdfLayer);
        EXPECT_TRUE(item.y1 >= 0 && item.y1 <= 1);
      }
    chart.Scale1Y().RangeHigh *= 2;  // set anew, as the chart settings may
    chart.Scale1Y().RangeLow = -chart.Scale1Y().RangeHigh / 10;
    chart.Scale1X().RangeLow -= static_cast<double>(sigma);
    DrawNormalChart(chart, mu, sigma);
    EXPECT_NEAR(cdf.Y.RangeHigh, 2.2, 1e-12);
    EXPECT_NEAR(cdf.Y.RangeLow, -0.22, 1e-12);
    EXPECT_EQ(cdf.X.RangeLow, chart.Scale1X().RangeLow);
  }
}

}  // namespace

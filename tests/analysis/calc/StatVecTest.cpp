// The statistics vectors and the accumulator: sizes and element rules, minimum and maximum,
// quartiles, the histogram (class edges, refusals) and the sample variance.
#include "analysis/calc/UStatVec.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/calc/MathFault.h"

namespace {

TVector Of(const std::vector<double>& values) {
  TVector v;
  v.Resize(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) v.SetElement(static_cast<int>(i) + 1, values[i]);
  return v;
}

TEST(StatVec, NewVectorAndElementRules) {
  TVector v;
  EXPECT_EQ(v.NrOfElem(), 1);
  EXPECT_EQ(v.GetElement(1), 0);
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_FALSE(v.Resize(0));
  EXPECT_EQ(v.NrOfElem(), 1);
  int changes = 0;
  v.OnChange = [&] { ++changes; };
  EXPECT_TRUE(v.Resize(3));
  v.SetElement(2, 5);
  v.SetElement(4, 9);  // outside: ignored
  EXPECT_FALSE(v.IsEmpty());
  EXPECT_EQ(v.GetElement(2), 5);
  EXPECT_EQ(v.GetElement(0), 0);
  EXPECT_EQ(v.GetElement(4), 0);
  EXPECT_TRUE(v.Resize(2));
  EXPECT_EQ(v.GetElement(2), 5);
  v.Clear();
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_EQ(v.GetElement(2), 0);
  EXPECT_EQ(changes, 4);
}

TEST(StatVec, MinMaxClampsTheRange) {
  double lo, hi;
  Of({3, -1, 7}).MinMax(5, 0, lo, hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 7);
}

TEST(StatVec, Quartiles) {
  struct Case {
    std::vector<double> values;
    double q1, q2, q3;
  } cases[] = {
      {{4, 1, 3, 2}, 1.25, 2.5, 3.75},
      {{1, 2}, 1, 1.5, 2},
      {{1, 2, 3}, 1, 2, 3},
      {{7}, 7, 7, 7},
  };
  for (const Case& c : cases) {
    double q1, q2, q3;
    EXPECT_TRUE(Of(c.values).Quartiles(1, static_cast<int>(c.values.size()), q1, q2, q3));
    EXPECT_EQ(q1, c.q1);
    EXPECT_EQ(q2, c.q2);
    EXPECT_EQ(q3, c.q3);
  }
}

TEST(StatVec, HistogramCountsClasses) {
  TIntVector h;
  int under = -1, over = -1, maxCnt = -1;
  ASSERT_TRUE(Of({1, 2, 2, 3, 0.5, 9}).Histogram(1, 6, 1, 4, 1, h, under, over, maxCnt));
  EXPECT_EQ(h.NrOfElem(), 3);
  EXPECT_EQ(h.GetElement(1), 1);
  EXPECT_EQ(h.GetElement(2), 2);
  EXPECT_EQ(h.GetElement(3), 1);
  EXPECT_EQ(maxCnt, 2);
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
}

TEST(StatVec, HistogramPutsEdgeValuesIntoTheClassTheyOpen) {
  // (0.3 - 0.1)/0.1 is 1.9999999999999998 in doubles; 100000.51 opens the second class of
  // width 0.5 from 100000.01.
  TIntVector h;
  int under, over, maxCnt;
  ASSERT_TRUE(Of({0.1, 0.2, 0.3}).Histogram(1, 3, 0.1, 0.4, 0.1, h, under, over, maxCnt));
  EXPECT_EQ(h.GetElement(1), 1);
  EXPECT_EQ(h.GetElement(2), 1);
  EXPECT_EQ(h.GetElement(3), 1);
  ASSERT_TRUE(Of({100000.01, 100000.5, 100000.51, 100000.99})
                  .Histogram(1, 4, 100000.01, 100001.01, 0.5, h, under, over, maxCnt));
  EXPECT_EQ(h.GetElement(1), 2);
  EXPECT_EQ(h.GetElement(2), 2);
}

TEST(StatVec, HistogramRefusesMoreThan500ClassesAndNoWidth) {
  TIntVector h;
  h.Resize(2);
  h.SetElement(1, 4);
  int under = 7, over = 8, maxCnt = 9;
  const TVector v = Of({1, 2});
  EXPECT_FALSE(v.Histogram(1, 2, 0, 600, 1, h, under, over, maxCnt));
  EXPECT_FALSE(v.Histogram(1, 2, 0, 6, 0, h, under, over, maxCnt));
  EXPECT_EQ(h.NrOfElem(), 2);
  EXPECT_EQ(h.GetElement(1), 4);
  EXPECT_EQ(under + over + maxCnt, 24);
}

TEST(CurveFit, MeanAndSampleDeviation) {
  TCurveFit f;
  EXPECT_EQ(f.NumData(), 0);
  EXPECT_EQ(f.StoredX(1), 0);
  EXPECT_THROW(f.MeanX(), MathFault);
  f.EnterStatValue(5, 0);
  EXPECT_EQ(f.StdDevX(), 0);
  f.Init();
  f.EnterStatValue(1, 0);
  f.EnterStatValue(3, 0);
  EXPECT_EQ(f.MeanX(), 2);
  EXPECT_DOUBLE_EQ(f.StdDevX() * f.StdDevX(), 2);  // two values: the sample variance
  f.EnterStatValue(2, 0);
  EXPECT_DOUBLE_EQ(f.StdDevX(), 1);
  EXPECT_EQ(f.StoredX(3), 2);
  EXPECT_EQ(f.MinX, 1);
  EXPECT_EQ(f.MaxX, 3);
}

TEST(CurveFit, LargeCommonPartKeepsTheVariance) {
  // 100000.01, 100000.02, ..., 100000.99: the variance of 1 .. 99 times 0.01², 8.25.
  TCurveFit f;
  for (int i = 1; i <= 99; ++i) f.EnterStatValue(100000 + i / 100.0, 0);
  EXPECT_NEAR(f.StdDevX() * f.StdDevX(), 0.0825, 1e-12);
  EXPECT_NEAR(f.MeanX(), 100000.5, 1e-9);
  // 2500 values: the store grows past its first thousand.
  f.Init();
  for (int i = 0; i < 2500; ++i) f.EnterStatValue(i % 2, 0);
  EXPECT_EQ(f.NumData(), 2500);
  EXPECT_EQ(f.StoredX(2500), 1);
}

}  // namespace

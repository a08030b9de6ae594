// The statistics vectors and the accumulator: sizes and element rules, minimum and maximum,
// quartiles, the histogram (class edges, refusals) and the sample variance.
#include "analysis/calc/UStatVec.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/calc/MathFault.h"
#include "core/calc/UExact.h"

namespace {

// Builds small samples in TVector and TCurveFit from doubles, decimals or rationals and checks the
// figures against hand-worked values. Of and Decimals size the vector first and then fill it,
// shifting the 0-based source index to the vector's 1-based one; Q supplies exact bounds and
// expected values. Results computed in doubles are compared directly or within a tolerance,
// rational ones for exact equality. The later tests load one sample into a decimal and a rational
// object and compare the two, then interrupt the rational computations with a poll.
TVector Of(const std::vector<double>& values) {
  TVector v;
  v.Resize(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) v.SetElement(static_cast<int>(i) + 1, values[i]);
  return v;
}

// The result is dereferenced unchecked, so the text must be one that TypedRational can read.
mpq_class Q(const char* text) { return *TypedRational(text); }

TVector Decimals(const std::vector<const char*>& texts) {
  TVector v;
  v.Resize(static_cast<int>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::int64_t m = 0;
    int k = 0;
    // ASSERT_TRUE cannot be used in a function that returns a value, so an unreadable text is
    // reported here and the loop goes on.
    EXPECT_TRUE(PlainDecimalValue(texts[i], m, k)) << texts[i];
    v.SetDecimal(static_cast<int>(i) + 1, m, k);
  }
  return v;
}

TEST(StatVec, NewVectorAndElementRules) {
  TVector v;
  EXPECT_EQ(v.NrOfElem(), 1);
  EXPECT_EQ(v.GetElement(1), 0);
  // Emptiness is about the values, not the size: one element holding 0 still counts as empty.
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
  // The four are Resize(3), SetElement(2, 5), Resize(2) and Clear. The ignored write to element 4
  // does not notify, and the refused Resize(0) came before the handler was set.
  EXPECT_EQ(changes, 4);
}

TEST(StatVec, MinMaxClampsTheRange) {
  double lo, hi;
  // Both bounds lie outside 1..3 and are in reverse order, yet all three elements are searched.
  Of({3, -1, 7}).MinMax(5, 0, lo, hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 7);
}

TEST(StatVec, Quartiles) {
  // The expected values fit the position p(n + 1) in the sorted sample, interpolated and held
  // within its ends. For n = 4, q1 lies at 1.25, a quarter of the way from 1 to 2; for n = 2, its
  // position 0.75 is held at the first value, 1.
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
  // Elements 1 to 6 go into the classes [1, 2), [2, 3) and [3, 4); 0.5 falls below them and 9
  // above.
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
  // Typed decimals are the numbers they write: 0.3 opens the third class of width 0.1 from 0.1,
  // 100000.51 the second of width 0.5 from 100000.01. A double is the binary number it is: the
  // double nearest 0.3 lies below the double edge 0.1 + 2·0.1.
  TIntVector h;
  int under, over, maxCnt;
  ASSERT_TRUE(Decimals({"0.1", "0.2", "0.3"}).Histogram(1, 3, Q("0.1"), Q("0.4"), {Q("0.1"), 0}, h, under, over, maxCnt));
  EXPECT_EQ(h.GetElement(1), 1);
  EXPECT_EQ(h.GetElement(2), 1);
  EXPECT_EQ(h.GetElement(3), 1);
  ASSERT_TRUE(Decimals({"100000.01", "100000.5", "100000.51", "100000.99"})
                  .Histogram(1, 4, Q("100000.01"), Q("100001.01"), {Q("0.5"), 0}, h, under, over, maxCnt));
  // The second class opens at 100000.01 + 0.5 = 100000.51, so 100000.5 still belongs to the first.
  EXPECT_EQ(h.GetElement(1), 2);
  EXPECT_EQ(h.GetElement(2), 2);
  ASSERT_TRUE(Of({0.1, 0.2, 0.3}).Histogram(1, 3, 0.1, 0.4, 0.1, h, under, over, maxCnt));
  EXPECT_EQ(h.GetElement(2), 2);
  EXPECT_EQ(h.GetElement(3), 0);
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
  // 7 + 8 + 9 = 24: a refusal leaves the three counts as they were, like the vector h.
  EXPECT_EQ(under + over + maxCnt, 24);
}

TEST(CurveFit, MeanAndSampleDeviation) {
  TCurveFit f;
  EXPECT_EQ(f.NumData(), 0);
  EXPECT_EQ(f.StoredX(1), 0);
  EXPECT_THROW(f.MeanX(), MathFault);
  f.EnterStatValue(5, 0);
  // A single value gives 0 here, although the divisor n - 1 would be 0.
  EXPECT_EQ(f.StdDevX(), 0);
  // Init drops the 5, otherwise the mean below would be 3 instead of 2.
  f.Init();
  f.EnterStatValue(1, 0);
  f.EnterStatValue(3, 0);
  EXPECT_EQ(f.MeanX(), 2);
  EXPECT_DOUBLE_EQ(f.StdDevX() * f.StdDevX(), 2);  // two values: the sample variance
  f.EnterStatValue(2, 0);
  EXPECT_DOUBLE_EQ(f.StdDevX(), 1);
  // Values are stored in the order of entry, not sorted.
  EXPECT_EQ(f.StoredX(3), 2);
  EXPECT_EQ(f.MinX, 1);
  EXPECT_EQ(f.MaxX, 3);
}

TEST(CurveFit, LargeCommonPartKeepsTheVariance) {
  // 100000.01, 100000.02, ..., 100000.99: the variance of 1 .. 99 times 0.01², 8.25.
  TCurveFit f;
  for (int i = 1; i <= 99; ++i) f.EnterStatValue(100000 + i / 100.0, 0);
  // 825 · 0.0001 = 0.0825. Squares near 1e10 are about 2e-6 apart in double, so a difference of
  // plain double sums of squares could not meet this tolerance.
  EXPECT_NEAR(f.StdDevX() * f.StdDevX(), 0.0825, 1e-12);
  EXPECT_NEAR(f.MeanX(), 100000.5, 1e-9);
  // 2500 values: the store grows past its first thousand.
  f.Init();
  for (int i = 0; i < 2500; ++i) f.EnterStatValue(i % 2, 0);
  EXPECT_EQ(f.NumData(), 2500);
  EXPECT_EQ(f.StoredX(2500), 1);
}

// The fast path (decimals at one power of ten in whole numbers) and the rational path give the
// same exact figures: the same values once as decimals and once as rationals, including values
// whose common power of ten leaves 63 bits (then both are rational).
TEST(StatVec, FastAndRationalPathsAgree) {
  struct Case {
    const char* name;
    std::vector<std::string> values;
  };
  std::vector<std::string> many, wide;
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same sample on every
  // run.
  unsigned v = 12345;
  for (int i = 0; i < 2001; ++i) {
    v = v * 1103515245u + 12345u;
    const int x = static_cast<int>((v >> 8) % 2000001) - 1000000;
    // Adding 1000 and dropping the first digit keeps leading zeros: a remainder of 7 becomes 1007,
    // then "007".
    many.push_back(std::to_string(x / 1000) + "." + std::to_string(std::abs(x % 1000) + 1000).substr(1));
    // For x = -5 the whole part prints as "0" and loses the sign, which is put back to give
    // "-0.005".
    if (x < 0 && x / 1000 == 0) many.back() = "-" + many.back();
  }
  // In units of 0.000001, 1e15 becomes 1e21, beyond the 63-bit limit of about 9.2e18.
  wide = {"1e15", "-0.000001", "123456789.123456", "-999999999999999", "0.5"};
  for (const auto& values : {many, wide}) {
    TVector fast, slow;
    TCurveFit fastFit, slowFit;
    fast.Resize(static_cast<int>(values.size()));
    slow.Resize(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
      std::int64_t m = 0;
      int k = 0;
      ASSERT_TRUE(PlainDecimalValue(values[i], m, k)) << values[i];
      fast.SetDecimal(static_cast<int>(i) + 1, m, k);
      fastFit.EnterDecimal(m, k);
      slow.SetRational(static_cast<int>(i) + 1, {Q(values[i].c_str()), 0});
      slowFit.EnterRational({Q(values[i].c_str()), 0});
    }
    const int n = static_cast<int>(values.size());
    TTypedValue lo1, hi1, lo2, hi2;
    fast.MinMax(1, n, lo1, hi1);
    slow.MinMax(1, n, lo2, hi2);
    EXPECT_EQ(lo1.q, lo2.q);
    EXPECT_EQ(hi1.q, hi2.q);
    mpq_class a[3], b[3];
    ASSERT_TRUE(fast.Quartiles(1, n, a[0], a[1], a[2]));
    ASSERT_TRUE(slow.Quartiles(1, n, b[0], b[1], b[2]));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(a[j], b[j]) << j;
    mpq_class m1, m2, v1, v2;
    ASSERT_TRUE(fastFit.MeanX(m1));
    ASSERT_TRUE(slowFit.MeanX(m2));
    EXPECT_EQ(m1, m2);
    ASSERT_TRUE(fastFit.VarianceX(v1));
    ASSERT_TRUE(slowFit.VarianceX(v2));
    EXPECT_EQ(v1, v2);
    std::vector<int> c1, c2;
    int u1, o1, u2, o2;
    // Twenty classes of 0.7 from -0.35 end at 13.65. In wide, -0.000001 falls into the first class
    // and 0.5 into the second, with values left over on both sides.
    const TTypedValue width{Q("0.7"), 0}, from{Q("-0.35"), 0};
    ASSERT_TRUE(fast.ClassCounts(1, n, from, width, 20, c1, u1, o1));
    ASSERT_TRUE(slow.ClassCounts(1, n, from, width, 20, c2, u2, o2));
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(u1, u2);
    EXPECT_EQ(o1, o2);
  }
  // Quartiles of (4, 1, 3, 2) exactly: 5/4, 5/2, 15/4.
  mpq_class q1, q2, q3;
  ASSERT_TRUE(Decimals({"4", "1", "3", "2"}).Quartiles(1, 4, q1, q2, q3));
  EXPECT_EQ(q1, mpq_class(5, 4));
  EXPECT_EQ(q2, mpq_class(5, 2));
  EXPECT_EQ(q3, mpq_class(15, 4));
}

// A poll that says stop ends the rational computations, which then say so.
TEST(StatVec, RationalPathStopsWhenThePollSaysSo) {
  TVector v;
  TCurveFit f;
  const int n = 10000;
  v.Resize(n);
  for (int i = 1; i <= n; ++i) {
    // Not every third has a finite decimal form, so these values have to be entered as rationals.
    const TTypedValue third{mpq_class(i) / 3, 0};
    v.SetRational(i, third);
    f.EnterRational(third);
  }
  const TPoll stop = [] { return true; };
  mpq_class a, b, c;
  EXPECT_FALSE(v.Quartiles(1, n, a, b, c, stop));
  EXPECT_FALSE(f.MeanX(a, stop));
  EXPECT_FALSE(f.VarianceX(a, stop));
  std::vector<int> counts;
  int under, over;
  EXPECT_FALSE(v.ClassCounts(1, n, {0, 0}, {1, 0}, 10, counts, under, over, stop));
  TTypedValue lo, hi;
  EXPECT_FALSE(v.MinMax(1, n, lo, hi, stop));

  // The stopped calls leave the stored values usable: without the poll the mean is (10001 / 2) / 3
  // = 10001/6.
  ASSERT_TRUE(f.MeanX(a));
  EXPECT_EQ(a, mpq_class(10001) / 6);
}

}  // namespace

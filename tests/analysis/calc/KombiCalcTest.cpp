// Combinatorics: the five counts against exact values (Python integers and 60-digit gamma
// quotients), exact to 18 digits whatever the intermediate products, huge k at once, and the
// result lines.
#include "analysis/calc/UkombiCalc.h"

#include <gtest/gtest.h>

#include "core/calc/MathFault.h"
#include "core/calc/Uformat.h"
#include "core/settings/Uinit.h"

namespace {

// German digit groups: blanks.
class KombiCalc : public testing::Test {
 protected:
  // ThousandSeparator outlives a single test, so it is set before each one; with "." the expected
  // texts below have blanks between groups of three digits.
  void SetUp() override { ThousandSeparator = "."; }
  // Sets "," again so that tests run later in the same process do not inherit the blank grouping.
  void TearDown() override { ThousandSeparator = ","; }
};

// Compares result texts, not numbers, so rounding, digit grouping and the words for undefined or
// overflowing counts are checked together.
TEST_F(KombiCalc, Counts) {
  struct Case {
    Extended n, k;
    // In order: n(n-1)...(n-k+1), n^k, that first product over k!, n(n+1)...(n+k-1) over k!, and
    // k!. Fractional n uses the same products, rounded only for display: n = 5.5, k = 2 gives
    // 24.75, 30.25, 12.375, 17.875 and 2, shown as 25, 30, 12, 18 and 2.
    const char *ordered, *orderedRep, *unordered, *unorderedRep, *factorial;
  } cases[] = {
      {49, 6, "10 068 347 520", "13 841 287 201", "13 983 816", "25 827 165", "720"},
      {7, 0, "1", "1", "1", "1", "1"},
      {5, 7, "nicht definiert", "78 125", "nicht definiert", "330", "5 040"},
      {2000, 2000, "overflow", "overflow", "1", "overflow", "overflow"},
      {10, 18, "nicht definiert", "overflow", "nicht definiert", "4 686 825", "6 402 373 705 728 000"},
      {5.5, 2, "25", "30", "12", "18", "2"},
      // exact whatever the intermediate products
      {169, 157, "overflow", "overflow", "759 825 846 558 448 488", "overflow", "overflow"},
      {20000, 20000, "overflow", "overflow", "1", "overflow", "overflow"},
      {1000000, 2, "999 999 000 000", "1 000 000 000 000", "499 999 500 000", "500 000 500 000", "2"},
      {62, 31, "overflow", "overflow", "465 428 353 255 261 088", "overflow", "overflow"},
      {19, 19, "121 645 100 408 832 000", "overflow", "1", "17 672 631 900", "121 645 100 408 832 000"},
      // huge k answers at once
      {1, 1e15L, "nicht definiert", "1", "nicht definiert", "1", "overflow"},
      {0, 1e15L, "nicht definiert", "0", "nicht definiert", "0", "overflow"},
      {-1, 1e15L + 1, "nicht definiert", "-1", "nicht definiert", "0", "overflow"},
      {0.5, 1e15L, "nicht definiert", "0", "nicht definiert", "0", "overflow"},
      {1.5, 1e15L, "nicht definiert", "overflow", "nicht definiert", "35 682 482", "overflow"},
      {2.5, 1e7L, "nicht definiert", "overflow", "nicht definiert", "23 788 326 009", "overflow"},
      {3.25, 2e6L, "nicht definiert", "overflow", "nicht definiert", "59 007 154 116 485", "overflow"},
      {1e15L + 0.5L, 1e15L, "overflow", "overflow", "overflow", "overflow", "overflow"},
      // negative n
      {-3, 2, "nicht definiert", "9", "nicht definiert", "3", "2"},
      {-3, 5, "nicht definiert", "-243", "nicht definiert", "0", "120"},
  };
  for (const Case& c : cases) {
    const TKombiCounts r = KombiCounts(c.n, c.k);
    // Names the row in each failure message, since all rows share the five checks below; the casts
    // affect only this label.
    SCOPED_TRACE(testing::Message() << "n = " << static_cast<double>(c.n) << ", k = " << static_cast<double>(c.k));
    EXPECT_EQ(r.ordered, c.ordered);
    EXPECT_EQ(r.orderedRep, c.orderedRep);
    EXPECT_EQ(r.unordered, c.unordered);
    EXPECT_EQ(r.unorderedRep, c.unorderedRep);
    EXPECT_EQ(r.factorial, c.factorial);
  }
}

TEST_F(KombiCalc, NegativeKIsRefused) {
  try {
    KombiCounts(5, -1);
    // Reached only when nothing was thrown; without it a negative k that is accepted would pass
    // unnoticed.
    FAIL();
  } catch (const MathFault& f) {
    EXPECT_EQ(f.message(), 22);
  }
}

TEST_F(KombiCalc, LinesEchoTheInputsInFull) {
  const std::vector<std::string> lines = KombiLines(123, 2);
  // Stops the test here on a wrong count, because the checks below index up to lines[9].
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], "n = 123");
  EXPECT_EQ(lines[2], "k = 2");
  // 123 · 122 = 15006.
  EXPECT_EQ(lines[4], "Geordnete Auswahl ohne Wiederh. = 15 006");
  // 123 · 124 / 2 = 7626.
  EXPECT_EQ(lines[7], "Ungeordnete Ausw. mit  Wiederh. = 7 626");
  EXPECT_EQ(lines[9], "Permutationen von k:         k! = 2");
  // The first equals sign must stand in the same column in both lines, so changing a label's
  // length means adjusting its padding.
  EXPECT_EQ(lines[9].find(" = "), lines[4].find(" = "));
}

}  // namespace

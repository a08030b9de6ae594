/*
 * Checks the search for primes and twin primes through the finished list it returns: a header with
 * the bounds, rows of numbers and a closing count line. Search() supplies the German words and a
 * default row length, and Numbers() splits the rows back into words so that tests can compare the
 * numbers apart from the layout. The cases cover ranges inside the prime table, across its end and
 * far above it, where survivors of the sieve need a further test, as well as stopping through the
 * poll callback. The last test covers GeneralText15, which writes whole numbers with at most 15
 * significant digits.
 */
#include <gtest/gtest.h>

#include "algebra/calc/UPrimeMath.h"
#include "algebra/calc/UprimCalc.h"
#include "core/calc/MathFault.h"

namespace {
const TPrimTexts kGerman{"Primzahlen", "Primzahlzwillinge", "Primzahl", "Paar Primzahlzwillinge",
                         "zwischen", "und"};

// The bounds come by value, so the changes PrimSearch makes to its arguments stay in here; the
// test of exchanged bounds calls PrimSearch itself to see them.
TPrimSearch Search(Extended a, Extended b, TPrimSel sel, int lineLength = 60,
                   const TPrimPoll& poll = {}) {
  return PrimSearch(a, b, sel, lineLength, kGerman, poll);
}

// Every number listed in the rows between header and count line.
std::vector<std::string> Numbers(const TPrimSearch& r) {
  std::vector<std::string> out;
  // Written as i + 1 < size, since size - 1 would wrap round for an empty list. The blank added to
  // each row ends its last word, and the " ..." of a stopped search comes out as a word too.
  for (std::size_t i = 1; i + 1 < r.lines.size(); ++i) {
    std::string word;
    for (char c : r.lines[i] + " ") {
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        out.push_back(word);
        word.clear();
      }
    }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}
}  // namespace

TEST(PrimSearch, PrimesUpToHundredInRowsShorterThanTheLineLength) {
  const auto r = Search(1, 100, psPrimes, 30);
  ASSERT_EQ(r.lines.size(), 5u);
  EXPECT_EQ(r.lines[0], "Primzahlen zwischen 1 und 100");
  EXPECT_EQ(r.lines[1], "2 3 5 7 11 13 17 19 23 29 31 ");  // 29 characters, one more would not fit
  EXPECT_EQ(r.lines[2], "37 41 43 47 53 59 61 67 71 ");  // 30 would not be shorter than 30
  EXPECT_EQ(r.lines[3], "73 79 83 89 97 ");
  EXPECT_EQ(r.lines[4], "25 Primzahlen");
  EXPECT_EQ(r.count, 25);
  EXPECT_FALSE(r.stopped);
}

TEST(PrimSearch, TwinsUpToHundredListFiveTwice) {
  // 5 belongs to both (3, 5) and (5, 7) and is listed for each, so 16 numbers make 8 pairs.
  const auto r = Search(1, 100, psTwins);
  EXPECT_EQ(r.lines.front(), "Primzahlzwillinge zwischen 1 und 100");
  EXPECT_EQ(Joined(Numbers(r)), "3 5 5 7 11 13 17 19 29 31 41 43 59 61 71 73");
  EXPECT_EQ(r.lines.back(), "8 Primzahlzwillinge");
}

TEST(PrimSearch, BoundsAreExchangedAndCut) {
  Extended a = 100, b = 1;
  PrimSearch(a, b, psPrimes, 60, kGerman, {});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 100);

  // The upper bound is cut to 40000 above the lower one, and the header names the bound really
  // used: 1 + 40000 = 40001.
  const auto r = Search(1, 1e6, psPrimes);
  EXPECT_EQ(r.lines.front(), "Primzahlen zwischen 1 und 40001");
  EXPECT_EQ(Numbers(r).back(), "39989");
  EXPECT_EQ(r.lines.back(), "4203 Primzahlen");

  EXPECT_EQ(Search(1e15, 1e15, psPrimes).lines.front(), "Primzahlen zwischen 1E15 und 1E15");
}

TEST(PrimSearch, SingularCountWords) {
  EXPECT_EQ(Search(13, 13, psPrimes).lines.back(), "1 Primzahl");
  EXPECT_EQ(Search(11, 13, psTwins).lines.back(), "1 Paar Primzahlzwillinge");
  const auto none = Search(24, 28, psPrimes);
  // With nothing found there is no empty row between header and count line.
  EXPECT_EQ(none.lines.size(), 2u);
  EXPECT_EQ(none.lines.back(), "0 Primzahlen");
}

TEST(PrimSearch, SegmentAboveTheTable) {
  // 147451 is the last prime of the table, so 147457 has to come from the search beyond it.
  const auto r = Search(147450, 147460, psPrimes);
  EXPECT_EQ(Joined(Numbers(r)), "147451 147457");
  EXPECT_EQ(r.lines.back(), "2 Primzahlen");
}

TEST(PrimSearch, TwinPairsAtTheBoundsAreWholeOrAbsent) {
  // (5, 7): 7 alone would be half a pair at the lower bound.
  EXPECT_EQ(Joined(Numbers(Search(6, 19, psTwins))), "11 13 17 19");
  // Above the table as well: a pair ending at the upper bound is listed, one starting below
  // the lower bound is not.
  std::uint64_t p = 200000;
  while (!(IsPrime64(p) && IsPrime64(p + 2))) ++p;
  const std::string pair = std::to_string(p) + " " + std::to_string(p + 2);
  EXPECT_EQ(Joined(Numbers(Search(p - 20, p + 2, psTwins))), pair);
  EXPECT_EQ(Joined(Numbers(Search(p, p + 2, psTwins))), pair);
  // From p + 1 only the second prime of the pair lies in the range, and up to p + 1 only the
  // first; half a pair is not listed.
  EXPECT_EQ(Numbers(Search(p + 1, p + 2, psTwins)).size(), 0u);
  EXPECT_EQ(Numbers(Search(p, p + 1, psTwins)).size(), 0u);
}

TEST(PrimSearch, FarAboveTheTableOnlyPrimesAreListed) {
  // Beyond 147451^2 a survivor of the table primes can be a product of two larger primes.
  const std::uint64_t a = 999999999960000ull, b = 1000000000000000ull;
  bool stopped = false;
  const auto primes = SievePrimes(psPrimes, a, b, {}, stopped);
  EXPECT_EQ(primes.size(), 1144u);
  std::size_t k = 0;
  // Walks both sequences side by side: k moves on only when n is the next listed number, so a
  // missing prime, an extra composite or a wrong order fails at that n.
  for (std::uint64_t n = a; n <= b; ++n) {
    const bool listed = k < primes.size() && primes[k] == n;
    ASSERT_EQ(listed, IsPrime64(n)) << n;
    k += listed;
  }
  const std::uint64_t semiprime = 147457ull * 147463ull;  // both factors above the table
  const auto near = SievePrimes(psPrimes, semiprime - 10, semiprime + 10, {}, stopped);
  for (auto v : near) EXPECT_NE(v, semiprime);
}

TEST(PrimSearch, StopEndsTheListWithDots) {
  // Stopped while rows are written: the rows so far, " ..." at the end, the numbers shown.
  int polls = 0;
  // The third poll asks for the stop, late enough for some rows to be written.
  const auto r = Search(1, 40000, psPrimes, 40, [&] { return ++polls >= 3; });
  EXPECT_TRUE(r.stopped);
  const auto shown = Numbers(r);
  EXPECT_EQ(shown.back(), "...");
  // The dots count as one word, hence the minus one.
  EXPECT_EQ(static_cast<int>(shown.size()) - 1, r.count);
  EXPECT_EQ(r.lines[r.lines.size() - 2].substr(r.lines[r.lines.size() - 2].size() - 4), " ...");
  EXPECT_EQ(r.lines.back(), std::to_string(r.count) + " Primzahlen");

  // Stopped while sieving: nothing is listed.
  const auto s = Search(1e12, 1e12 + 40000, psPrimes, 60, [] { return true; });
  ASSERT_EQ(s.lines.size(), 3u);
  EXPECT_EQ(s.lines[1], " ...");
  EXPECT_EQ(s.lines[2], "0 Primzahlen");
}

TEST(PrimSearch, TableRangesDoNotPoll) {
  int polls = 0;
  // The comma operator counts the poll and returns false, so the search would never be stopped by
  // it.
  Search(1, 1000, psPrimes, 1000, [&] { return ++polls, false; });
  EXPECT_EQ(polls, 0);
}

TEST(PrimSearch, BoundsOutsideTheRangeAreRefused) {
  // Negative, fractional and too large bounds throw. The last pair shows that a bound above 1e15
  // is refused and not cut to the permitted width.
  for (auto [a, b] : {std::pair<Extended, Extended>{-1, 5}, {1, 1.5}, {0, 1e15 + 1}})
    EXPECT_THROW(Search(a, b, psPrimes), MathFault);
}

TEST(GeneralText15, WholeNumbers) {
  EXPECT_EQ(GeneralText15(0), "0");
  EXPECT_EQ(GeneralText15(999999999999999ull), "999999999999999");
  EXPECT_EQ(GeneralText15(1000000000000000ull), "1E15");
  EXPECT_EQ(GeneralText15(1000000000040000ull), "1.00000000004E15");
  // Rounding to 15 digits can carry through all the nines and raise the exponent: sixteen nines
  // become 1E16.
  EXPECT_EQ(GeneralText15(9999999999999999ull), "1E16");
  // Beyond 64 bits, and negative.
  EXPECT_EQ(GeneralText15(mpz_class("557940830126698960967415390")), "5.57940830126699E26");
  EXPECT_EQ(GeneralText15(mpz_class("999999999999999")), "999999999999999");
  EXPECT_EQ(GeneralText15(-mpz_class("1000000000000000")), "-1E15");
  EXPECT_EQ(GeneralText15(mpz_class("-999999999999999500000")), "-1E21");
}

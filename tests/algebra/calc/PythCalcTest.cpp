#include <gtest/gtest.h>

#include <numeric>

#include "algebra/calc/UpythCalc.h"

namespace {
const std::string None = "Keine Lösung";

// The triples of memo lines, as "(a,b,c)" texts without blanks.
std::vector<std::string> Triples(const std::vector<std::string>& lines) {
  std::vector<std::string> t;
  std::string all;
  for (const auto& l : lines) all += l;
  std::string cur;
  for (char ch : all) {
    if (ch == ' ') continue;
    cur += ch;
    if (ch == ')') {
      t.push_back(cur);
      cur.clear();
    }
  }
  return t;
}
}  // namespace

TEST(Pyth, TriplesUpToHundredInTheOrderOfMAndN) {
  const auto lines = PythLines(0, 100, 100, None);
  const std::vector<std::string> expected{
      "(3,4,5)",     "(5,12,13)",   "(8,15,17)",  "(7,24,25)",  "(20,21,29)", "(9,40,41)",
      "(12,35,37)",  "(11,60,61)",  "(28,45,53)", "(33,56,65)", "(13,84,85)", "(16,63,65)",
      "(48,55,73)",  "(39,80,89)",  "(36,77,85)", "(65,72,97)"};
  EXPECT_EQ(Triples(lines), expected);
  // w = 3: each text is 21 characters, four to a line of 100.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 21), "(   3,   4,   5 )    ");
  EXPECT_EQ(lines[0].size(), 84u);
}

TEST(Pyth, BoundsAndLineWidths) {
  EXPECT_EQ(PythLines(3, 5, 100, None), std::vector<std::string>{"( 3, 4, 5 )    "});
  EXPECT_EQ(PythLines(4, 5, 100, None), std::vector<std::string>{None});  // leg 3 below 4
  EXPECT_EQ(PythLines(0, 0, 100, None), std::vector<std::string>{None});
  EXPECT_EQ(PythLines(0, -100, 100, None), std::vector<std::string>{None});
  EXPECT_EQ(PythLines(50, 10, 100, None), std::vector<std::string>{None});
  EXPECT_EQ(PythLines(0, 30, 10, None).size(), 1u);  // no text fits: all on one line
  EXPECT_EQ(PythLines(0, 30, 44, None).size(), 3u);  // five texts of 18 characters, two to a line
}

TEST(Pyth, ListStopsAfterTenThousandTriples) {
  // The 10000th and 10001st triple below 10^15, found by a search over all pairs (m, n).
  bool more = false;
  auto list = PythSearch(0, 1000000000000000, PythMaxTriples, more);
  ASSERT_EQ(list.size(), 10000u);
  EXPECT_TRUE(more);
  EXPECT_EQ(list.back(), (TPythTriple{14315, 83028, 84253}));
  list = PythSearch(0, 1000000000000000, PythMaxTriples + 1, more);
  EXPECT_EQ(list.back(), (TPythTriple{12803, 84804, 85765}));

  const auto lines = PythLines(0, 1e15L, 100, None);
  EXPECT_EQ(lines.back().substr(lines.back().size() - 4), " ...");
  EXPECT_EQ(lines.front().substr(0, 20), "(    3,    4,    5 )");  // w = 4 ("1E15")
  EXPECT_EQ(PythLines(0, 100, 100, None).back().find("..."), std::string::npos);
}

TEST(Pyth, HighBoundsSkipThePairsThatCannotMeetThem) {
  bool more = false;
  const auto list = PythSearch(100000000000000, 1000000000000000, PythMaxTriples, more);
  ASSERT_EQ(list.size(), 10000u);
  EXPECT_TRUE(more);
  EXPECT_EQ(list.front(), (TPythTriple{100000015424763, 100000016541916, 141421378841165}));
  EXPECT_EQ(list[1], (TPythTriple{100000028296649, 100000047617400, 141421409916649}));
  EXPECT_EQ(list.back(), (TPythTriple{100001191923333, 100005318005356, 141425959482125}));
  for (const auto& t : list) {
    ASSERT_GE(t.a, 100000000000000);
    ASSERT_LE(t.c, 1000000000000000);
    ASSERT_EQ(std::gcd(t.a, t.b), 1);
    ASSERT_EQ(static_cast<__int128>(t.a) * t.a + static_cast<__int128>(t.b) * t.b,
              static_cast<__int128>(t.c) * t.c);
  }
  // Nothing lies between two bounds this close: the search ends without a triple.
  EXPECT_TRUE(PythSearch(999999999999990, 1000000000000000, PythMaxTriples, more).empty());
}

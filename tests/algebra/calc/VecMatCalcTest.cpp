// The computations of the vector and matrix worksheets, with no display. Expected values were
// worked out in exact fractions (sympy) and rounded once to the digits shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "LinearCases.h"
#include "algebra/calc/UlgsCalc.h"
#include "algebra/calc/UlinkomCalc.h"
#include "algebra/calc/UmatinvCalc.h"
#include "algebra/calc/UspatCalc.h"
#include "algebra/calc/UsprodCalc.h"
#include "algebra/calc/UvprodCalc.h"
#include "algebra/calc/uPseudoCalc.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "tests/core/calc/ExtendedNear.h"

namespace {

using linear_cases::Texts;
using linear_cases::TypedRows;

TTypedVec3 V(const char* x, const char* y, const char* z) { return {TypedField(x), TypedField(y), TypedField(z)}; }

// Column j of the rows as a vector (3 rows).
TTypedVec3 Column(const Texts& rows, int j) {
  return V(rows[0][j], rows[1][j], rows[2][j]);
}

// The leading n x n block of the rows.
TTypedMatrix Square(const Texts& rows) {
  const int n = static_cast<int>(rows.size());
  Texts square;
  for (const auto& r : rows) square.emplace_back(r.begin(), r.begin() + n);
  return TypedRows(square);
}

std::string Det(const TMatInvResult& r) { return ScaledFloatText(8, ShownValue(r.det, 8), 0); }

}  // namespace

TEST(ScalarProduct, AnglesOverTheWholeRange) {
  struct Case {
    TTypedVec3 a, b;
    bool hasAngle;
    Extended angle;  // degrees
  };
  const Case cases[] = {
      {V("1", "0", "0"), V("0", "1", "0"), true, 90},
      {V("1", "0", "0"), V("2", "0", "0"), true, 0},
      {V("1", "0", "0"), V("-1", "0", "0"), true, 180},
      {V("1", "1", "3"), V("-2", "-2", "-6"), true, 180},
      {V("1", "2", "3"), V("4", "5", "6"), true, 12.933154491899119370L},
      {V("1", "0", "0"), V("1", "0.001", "0"), true, 0.057295760414500608997L},
      {V("0", "0", "0"), V("1", "2", "3"), false, 0},
      // Parallel but for their rounding: 0°.
      {V("sqrt(2)", "sqrt(3)", "0"), V("sqrt(6)", "3", "0"), true, 0},
  };
  for (const Case& c : cases) {
    const TSProdResult r = ScalarProduct(c.a, c.b);
    EXPECT_EQ(r.hasAngle, c.hasAngle);
    if (c.hasAngle) EXPECT_EXT_NEAR(r.angle, c.angle, 4e-18L * (c.angle + 1));
  }
  const TSProdResult r = ScalarProduct(V("1", "1", "3"), V("-2", "-2", "-6"));
  EXPECT_EQ(r.product, -22);
  EXPECT_EQ(FloatText(8, r.lengthA), "3.3166248");
  EXPECT_EQ(FloatText(8, r.lengthB), "6.6332496");
  // Exact products of decimals: (0.1, 0.2, 0.3)·(0.3, 0.3, -0.3) is 0, not its rounding.
  EXPECT_EQ(ScalarProduct(V("0.1", "0.2", "0.3"), V("0.3", "0.3", "-0.3")).product, 0);
  EXPECT_EQ(ScalarProduct(V("0.1", "0.2", "0.3"), V("0.3", "0.3", "-0.3")).angle, 90);
}

TEST(VectorProducts, CrossAndTriple) {
  const TTypedVec3 c = Cross(V("3", "-1", "2"), V("-5", "4", "1"));
  EXPECT_EQ(c[0].q, -9);
  EXPECT_EQ(c[1].q, -13);
  EXPECT_EQ(c[2].q, 7);
  EXPECT_EQ(TripleProduct(V("3", "-1", "2"), V("-5", "4", "1"), V("2", "7", "-3")), -130);
  EXPECT_EQ(TripleProduct(V("1", "0", "0"), V("0", "1", "0"), V("0", "0", "1")), 1);
  EXPECT_EQ(TripleProduct(V("1", "2", "3"), V("2", "4", "6"), V("0", "0", "1")), 0);
  // The length of (1E-8, 0, 0) × (0, 1E-8, 0): 1E-16, shown as it is.
  EXPECT_EQ(VProdLines(V("1e-8", "0", "0"), V("0", "1e-8", "0")).back(), "         | 1E-16 |");
}

// The order of the vectors changes only the sign: u = (1, 2, 3), v = (4, 5, 6),
// w = (7, 8, 9.00000000000002) give -6E-14 in every cyclic order and 6E-14 in the others.
TEST(VectorProducts, TripleProductInEveryOrder) {
  const TTypedVec3 u = V("1", "2", "3"), v = V("4", "5", "6"), w = V("7", "8", "9.00000000000002");
  const mpq_class exact = TypedField("-6e-14").q;
  EXPECT_EQ(TripleProduct(u, v, w), exact);
  EXPECT_EQ(TripleProduct(v, w, u), exact);
  EXPECT_EQ(TripleProduct(w, u, v), exact);
  EXPECT_EQ(TripleProduct(v, u, w), -exact);
  EXPECT_EQ(SpatLines(v, w, u).back(), "  ( a x b ) · c = -6E-14");
  EXPECT_EQ(SpatLines(w, v, u).back(), "  ( a x b ) · c = 6E-14");
  // sin(pi) for 0: dependent vectors by the decision, in every order.
  const TTypedVec3 s = V("1", "sin(pi)", "0"), t = V("0", "0", "1");
  EXPECT_EQ(TripleProduct(s, V("1", "0", "0"), t), 0);
  EXPECT_EQ(TripleProduct(t, s, V("1", "0", "0")), 0);
}

TEST(LinearCombination, SolutionOrDependence) {
  EXPECT_EQ(LinKomLines(V("2", "1", "0"), V("1", "3", "1"), V("0", "1", "4"), V("4", "10", "14")).back(),
            "  a = 1  b = 2  c = 3");
  // d in the plane of two equal vectors still has no unique combination.
  const auto dependent = LinKomLines(V("1", "2", "3"), V("1", "2", "3"), V("0", "1", "0"), V("2", "5", "6"));
  ASSERT_EQ(dependent.size(), 6u);
  EXPECT_EQ(dependent.back(), GetText(ILinKom, 2));
  // w = 2v - u but for 9E-14 in its last component and d = u + v + w: a = b = c = 1 in every
  // order of the vectors.
  const TTypedVec3 u = V("1", "2", "3"), v = V("4", "5", "6"), w = V("7", "8", "9.00000000000009"),
                   d = V("12", "15", "18.00000000000009");
  EXPECT_EQ(LinKomLines(u, v, w, d).back(), "  a = 1  b = 1  c = 1");
  EXPECT_EQ(LinKomLines(v, w, u, d).back(), "  a = 1  b = 1  c = 1");
  EXPECT_EQ(LinKomLines(w, u, v, d).back(), "  a = 1  b = 1  c = 1");
}

TEST(MatInvCalc, RankAndDeterminantOfTheExactElimination) {
  struct Case {
    const char* name;
    Texts a;
    bool regular;
    int rank;
    const char* det;
  };
  const Case cases[] = {
      {"order 2", {{"1", "2"}, {"3", "4"}}, true, 2, "-2"},
      {"singular", {{"1", "2"}, {"2", "4"}}, false, 1, "0"},
      {"cyclic", {{"0", "1", "0"}, {"0", "0", "1"}, {"1", "0", "0"}}, true, 3, "1"},
      {"nilpotent", {{"0", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}}, false, 2, "0"},
      {"zero", {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}, false, 0, "0"},
      {"third row the first plus a third of the second",
       {{"0.3", "0.2", "0.5"}, {"0.2", "0.8", "0.8"}, {"0.3+0.2/3", "0.2+0.8/3", "0.5+0.8/3"}}, false, 2, "0"},
      {"1 and 1+1E-15", {{"1", "1"}, {"1", "1.000000000000001"}}, true, 2, "1E-15"},
      {"1 and 1+1E-17", {{"1", "1"}, {"1", "1.00000000000000001"}}, true, 2, "1E-17"},
      {"Fibonacci 24157817", {{"24157817", "14930352"}, {"14930352", "9227465"}}, true, 2, "1"},
      {"sqrt(2) rows", {{"sqrt(2)", "1"}, {"2", "sqrt(2)"}}, false, 1, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.a.size());
    const TMatInvResult r = MatInvCalc(TypedRows(c.a), n);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.regular, c.regular);
    EXPECT_EQ(r.rank, c.rank);
    EXPECT_EQ(Det(r), c.det);
    EXPECT_EQ(r.lines.back(), "Ordnung = " + std::to_string(n) + ",  Rang = " + std::to_string(c.rank) +
                                  ",  Determinante = " + c.det);
  }
  // The inverse of the Fibonacci matrix, whole, and what the result popup copies.
  const TMatInvResult r = MatInvCalc(TypedRows({{"24157817", "14930352"}, {"14930352", "9227465"}}), 2);
  EXPECT_EQ(r.lines[8], "   9227465 -14930352");
  EXPECT_EQ(r.lines[9], " -14930352  24157817");
  EXPECT_EQ(r.inverse[1][2], -14930352);
}

// Hilbert matrices typed as 1/k up to order 12: the inverse (whole numbers) and the
// determinant to every shown digit. Values from exact fractions.
TEST(MatInvCalc, HilbertInverseToEveryDigit) {
  const struct {
    int n;
    const char* firstRow;
    const char* summary;
  } cases[] = {
      {4, "   16  -120   240  -140", "Ordnung = 4,  Rang = 4,  Determinante = 1.6534392E-7"},
      {8, "      64     -2016        20160       -92400       221760      -288288       192192       -51480",
       "Ordnung = 8,  Rang = 8,  Determinante = 2.7370501E-33"},
      {12,
       "          144        -10296        240240      -2702700      17297280     -68612544   1.7643226E8  "
       "-2.9930472E8    3.325608E8  -2.3279256E8      93117024     -16224936",
       "Ordnung = 12,  Rang = 12,  Determinante = 2.6377807E-78"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    TTypedMatrix h(c.n, c.n);
    for (int i = 1; i <= c.n; ++i)
      for (int j = 1; j <= c.n; ++j) h(i, j) = TypedField("1/" + std::to_string(i + j - 1));
    const TMatInvResult r = MatInvCalc(h, c.n);
    ASSERT_TRUE(r.regular);
    EXPECT_EQ(r.lines[c.n + 6], c.firstRow);
    EXPECT_EQ(r.lines.back(), c.summary);
  }
}

// Every line of the inverse of the Hilbert matrix of order 12 typed as 1/k (exact fractions).
TEST(MatInvCalc, HilbertTwelveEveryLine) {
  const std::vector<std::string> expected = {
      "          144        -10296        240240      -2702700      17297280     -68612544   1.7643226E8  -2.9930472E8    3.325608E8  -2.3279256E8      93117024     -16224936",
      "       -10296        981552     -25765740   3.0918888E8  -2.0612592E9   8.4099375E9 -2.2076086E10  3.8044956E10 -4.2800575E10  3.0263033E10  -1.220609E10   2.1416916E9",
      "       240240     -25765740   7.2144072E8   -9.018009E9  6.1837776E10 -2.5755434E11  6.8681157E11 -1.1984161E12  1.3618365E12 -9.7093897E11   3.943506E11 -6.9604975E10",
      "     -2702700   3.0918888E8   -9.018009E9  1.1594583E11 -8.1162081E11  3.4340578E12 -9.2719561E12  1.6342038E13 -1.8725252E13   1.344377E13 -5.4927405E12  9.7446966E11",
      "     17297280  -2.0612592E9  6.1837776E10 -8.1162081E11  5.7715258E12 -2.4725216E13  6.7432408E13 -1.1984161E14  1.3827878E14 -9.9868008E13  4.1012462E13 -7.3085224E12",
      "    -68612544   8.4099375E9 -2.5755434E11  3.4340578E12 -2.4725216E13  1.0699275E14 -2.9423007E14   5.265656E14 -6.1119221E14  4.4368027E14 -1.8301811E14   3.274218E13",
      "  1.7643226E8 -2.2076086E10  6.8681157E11 -9.2719561E12  6.7432408E13 -2.9423007E14  8.1479098E14 -1.4668613E15  1.7113382E15 -1.2478508E15  5.1675702E14 -9.2769511E13",
      " -2.9930472E8  3.8044956E10 -1.1984161E12  1.6342038E13 -1.1984161E14   5.265656E14 -1.4668613E15  2.6543205E15 -3.1105318E15  2.2769906E15 -9.4621609E14  1.7039298E14",
      "   3.325608E8 -4.2800575E10  1.3618365E12 -1.8725252E13  1.3827878E14 -6.1119221E14  1.7113382E15 -3.1105318E15  3.6594492E15 -2.6881139E15  1.1205191E15 -2.0234166E14",
      " -2.3279256E8  3.0263033E10 -9.7093897E11   1.344377E13 -9.9868008E13  4.4368027E14 -1.2478508E15  2.2769906E15 -2.6881139E15  1.9807155E15 -8.2793908E14  1.4988271E14",
      "     93117024  -1.220609E10   3.943506E11 -5.4927405E12  4.1012462E13 -1.8301811E14  5.1675702E14 -9.4621609E14  1.1205191E15 -8.2793908E14   3.469459E14  -6.295074E13",
      "    -16224936   2.1416916E9 -6.9604975E10  9.7446966E11 -7.3085224E12   3.274218E13 -9.2769511E13  1.7039298E14 -2.0234166E14  1.4988271E14  -6.295074E13  1.1445589E13",
  };
  TTypedMatrix h(12, 12);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) h(i, j) = TypedField("1/" + std::to_string(i + j - 1));
  const TMatInvResult r = MatInvCalc(h, 12);
  ASSERT_TRUE(r.regular);
  EXPECT_EQ(std::vector<std::string>(r.lines.begin() + 18, r.lines.begin() + 30), expected);
}

TEST(PseudoCalc, LeftAndRightInverses) {
  struct Case {
    const char* name;
    Texts a;
    bool left, right;
  };
  const Case cases[] = {
      {"wide", {{"1", "2", "3"}, {"4", "5", "6"}}, false, true},
      {"tall", {{"1", "4"}, {"2", "5"}, {"3", "6"}}, true, false},
      {"square", {{"2", "1"}, {"1", "1"}}, true, true},
      {"zero", {{"0", "0"}, {"0", "0"}}, false, false},
      {"dependent rows", {{"1", "1", "3"}, {"1/7", "1/7", "3/7"}}, false, false},
      {"columns apart in the 9th digit", {{"1", "1"}, {"1", "1.00000001"}, {"1", "1"}}, true, false},
      {"columns apart in the 10th digit", {{"1", "1"}, {"1", "1.000000001"}, {"1", "1"}}, true, false},
      {"Fibonacci", {{"39088169", "24157817"}, {"24157817", "14930352"}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPseudoResult r = PseudoCalc(TypedRows(c.a), static_cast<int>(c.a.size()), static_cast<int>(c.a[0].size()));
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.hasLeft, c.left);
    EXPECT_EQ(r.hasRight, c.right);
  }
  // The square case: the result is the right inverse, here the inverse of A.
  const TPseudoResult r = PseudoCalc(TypedRows({{"2", "1"}, {"1", "1"}}), 2, 2);
  EXPECT_EQ(r.inverse[1][1], 1);
  EXPECT_EQ(r.inverse[1][2], -1);
  EXPECT_EQ(r.inverse[2][2], 2);
  // The left inverse of the columns apart by 1E-8: (100000001/2, -100000000, 100000001/2) and
  // (-50000000, 100000000, -50000000), rounded once.
  const TPseudoResult apart = PseudoCalc(TypedRows({{"1", "1"}, {"1", "1.00000001"}, {"1", "1"}}), 3, 2);
  const auto heading = std::find(apart.lines.begin(), apart.lines.end(), "Linksinverse:  ( Aᵀ· A )ᐨ¹· Aᵀ :");
  ASSERT_NE(heading, apart.lines.end());
  EXPECT_EQ(heading[2], "  50000001 -1E8  50000001");
  EXPECT_EQ(heading[3], " -50000000  1E8 -50000000");
  EXPECT_EQ(apart.inverse[1][1], 50000000.5L);
}

namespace {

// The rank and solvability a linear-systems line states: rank -1 for no solution.
int RankOfLine(const std::string& line, int n) {
  if (line == MessageText(37)) return 0;
  if (line == "L = { }") return -1;
  const size_t bar = line.find(" | ");
  if (bar == std::string::npos) return n;
  const std::string names = line.substr(bar + 3, line.find(" ϵ") - bar - 3);
  return n - 1 - static_cast<int>(std::count(names.begin(), names.end(), ','));
}

}  // namespace

// The same 3x3 matrix and right-hand side in linear systems, linear combination (its columns as
// u, v, w and the right-hand side as d), triple product and matrix inversion: one rank, one
// solvability, one determinant.
TEST(OneDecision, EveryLinearWorksheetAgrees) {
  using namespace linear_cases;
  std::vector<TSystem> all = ThreeByThreeSystems();
  for (const TSystem& s : kUnimodular) all.push_back(WithThirdUnknown(s));
  all.push_back(WithThirdUnknown(kSinPi));
  for (const TSystem& c : all) {
    SCOPED_TRACE(c.name);
    const TTypedMatrix ab = TypedRows(c.rows);
    const std::vector<std::string> lgs = LgsResultLines(ab, 3, false, false);
    const int lgsRank = RankOfLine(lgs.back(), 3);
    const bool combination =
        LinKomLines(Column(c.rows, 0), Column(c.rows, 1), Column(c.rows, 2), Column(c.rows, 3)).back() !=
        GetText(ILinKom, 2);
    const TMatInvResult inv = MatInvCalc(Square(c.rows), 3);
    const mpq_class triple = TripleProduct(Column(c.rows, 0), Column(c.rows, 1), Column(c.rows, 2));

    EXPECT_EQ(inv.rank, c.rank);
    EXPECT_EQ(inv.regular, c.rank == 3);
    EXPECT_EQ(combination, c.rank == 3);
    EXPECT_EQ(triple == 0, c.rank < 3);
    EXPECT_EQ(triple, inv.det);
    EXPECT_EQ(lgsRank, c.solvable ? c.rank : -1);
    if (c.rows.size() == 3 && c.det) EXPECT_EQ(Det(inv), c.det);
  }
}

// The Fibonacci matrix of determinant -1 typed at the sizes 1E-12, 1 and 1E12, and with the
// solution moved 1E9 out: the same rank and the exact determinant and solution everywhere.
TEST(OneDecision, DeterminantMinusOneAtEverySize) {
  const struct {
    const char* scale;
    const char* det;
  } sizes[] = {{"e-12", "-1E-24"}, {"", "-1"}, {"e12", "-1E24"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.scale);
    const std::string s = size.scale;
    const Texts rows = {{"39088169", "24157817", "1"}, {"24157817", "14930352", "0"}};
    TTypedMatrix ab(2, 3);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j) ab(i, j) = TypedField(rows[i - 1][j - 1] + s);
    EXPECT_EQ(LgsResultLines(ab, 2, false, false).back(), "L = { ( -14930352; 24157817)}");
    TTypedMatrix a(2, 2);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) a(i, j) = ab(i, j);
    const TMatInvResult r = MatInvCalc(a, 2);
    EXPECT_EQ(r.rank, 2);
    EXPECT_EQ(Det(r), size.det);
    // Far out: the right-hand side 1E9 times the matrix's first column plus (1, 0).
    for (int i = 1; i <= 2; ++i) ab(i, 3).q += mpq_class(1000000000) * ab(i, 1).q;
    EXPECT_EQ(LgsResultLines(ab, 2, false, false).back(), "L = { ( 985069648; 24157817)}");
  }
}

// Random whole matrices of determinant ±1 (L·U of random whole entries), conditioned up to
// 1E30 and beyond: every worksheet finds them regular, the determinant is ±1 and the linear
// system's solution and the inverse are whole, every digit shown.
TEST(OneDecision, UnimodularMatricesInEveryWorksheet) {
  std::mt19937 rng(2859);
  for (int n : {3, 5, 8}) {
    for (int k : {2, 30, 3000}) {
      SCOPED_TRACE(std::to_string(n) + ", " + std::to_string(k));
      const TTypedMatrix a = linear_cases::UnimodularMatrix(n, k, rng);
      TTypedMatrix ab(n, n + 1);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          ab(i, j) = a(i, j);
          ab(i, n + 1).q += a(i, j).q * (j % 2 ? j : -j);
        }
      std::string expected = "L = { ( ";
      for (int j = 1; j <= n; ++j) expected += std::to_string(j % 2 ? j : -j) + (j < n ? "; " : ")}");
      EXPECT_EQ(LgsResultLines(ab, n, false, false).back(), expected);
      const TMatInvResult r = MatInvCalc(a, n);
      EXPECT_EQ(r.lines.back(), "Ordnung = " + std::to_string(n) + ",  Rang = " + std::to_string(n) +
                                    ",  Determinante = 1");
      if (n == 3) {
        const auto col = [&](int j) { return TTypedVec3{a(1, j), a(2, j), a(3, j)}; };
        const TTypedVec3 d{ab(1, 4), ab(2, 4), ab(3, 4)};
        EXPECT_EQ(TripleProduct(col(1), col(2), col(3)), 1);
        EXPECT_EQ(LinKomLines(col(1), col(2), col(3), d).back(), "  a = 1  b = -2  c = 3");
      }
    }
  }
}

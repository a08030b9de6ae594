// The computations of the vector and matrix worksheets, with no display.
#include <gtest/gtest.h>

#include <algorithm>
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

using Rows = std::vector<std::vector<Extended>>;

Matrix Make(const Rows& rows) {
  Matrix m{};
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = rows[i][j];
  return m;
}

}  // namespace

TEST(ScalarProduct, AnglesOverTheWholeRange) {
  struct Case {
    TVec3 a, b;
    bool hasAngle;
    Extended angle;  // degrees
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, true, 90},
      {{1, 0, 0}, {2, 0, 0}, true, 0},
      {{1, 0, 0}, {-1, 0, 0}, true, 180},
      // The cosine of these rounds beyond -1: still exactly 180°.
      {{1, 1, 3}, {-2, -2, -6}, true, 180},
      {{1, 2, 3}, {4, 5, 6}, true, 12.933154491899119370L},
      {{1, 0, 0}, {1, 0.001L, 0}, true, 0.057295760414500608997L},
      {{0, 0, 0}, {1, 2, 3}, false, 0},
  };
  for (const Case& c : cases) {
    const TSProdResult r = ScalarProduct(c.a, c.b);
    EXPECT_EQ(r.hasAngle, c.hasAngle);
    if (c.hasAngle) EXPECT_EXT_NEAR(r.angle, c.angle, 4e-18L * (c.angle + 1));
  }
  const TSProdResult r = ScalarProduct({1, 1, 3}, {-2, -2, -6});
  EXPECT_EQ(r.product, -22);
  EXPECT_EQ(FloatText(8, r.lengthA), "3.3166248");
  EXPECT_EQ(FloatText(8, r.lengthB), "6.6332496");
}

TEST(VectorProducts, CrossAndTriple) {
  const TVec3 c = VectorProduct({3, -1, 2}, {-5, 4, 1});
  EXPECT_EQ(c.x, -9);
  EXPECT_EQ(c.y, -13);
  EXPECT_EQ(c.z, 7);
  EXPECT_EQ(TripleProduct({3, -1, 2}, {-5, 4, 1}, {2, 7, -3}), -130);
  EXPECT_EQ(TripleProduct({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1);
  EXPECT_EQ(TripleProduct({1, 2, 3}, {2, 4, 6}, {0, 0, 1}), 0);
}

TEST(LinearCombination, SolutionOrDependence) {
  EXPECT_EQ(LinKomLines({2, 1, 0}, {1, 3, 1}, {0, 1, 4}, {4, 10, 14}).back(),
            "  a = 1  b = 2  c = 3");
  // d in the plane of two equal vectors still has no unique combination.
  const auto dependent = LinKomLines({1, 2, 3}, {1, 2, 3}, {0, 1, 0}, {2, 5, 6});
  ASSERT_EQ(dependent.size(), 6u);
  EXPECT_EQ(dependent.back(), GetText(ILinKom, 2));
  // w = u + v but for 1E-14 and d = u + v + w: exactly a = b = c = 1, but at 15 digits the
  // vectors are dependent, and the coefficients would be the rounding of the typed numbers.
  EXPECT_EQ(LinKomLines({1, 1, 1}, {1, 2, 3}, {2, 3, 4.00000000000001L}, {4, 6, 8.00000000000001L}).back(),
            GetText(ILinKom, 2));
}

TEST(MatInvCalc, DecisionRankAndDeterminantAgree) {
  struct Case {
    const char* name;
    Rows a;
    bool regular;
    int rank;
    const char* det;
  };
  Rows third = {{0.3L, 0.2L, 0.5L}, {0.2L, 0.8L, 0.8L}, {0, 0, 0}};
  for (int j = 0; j < 3; ++j) third[2][j] = third[0][j] + third[1][j] / 3;
  Rows small(5, std::vector<Extended>(5, 0));
  for (int i = 0; i < 5; ++i) small[i][i] = 0.001L;
  const Case cases[] = {
      {"order 2", {{1, 2}, {3, 4}}, true, 2, "-2"},
      {"singular", {{1, 2}, {2, 4}}, false, 1, "0"},
      {"cyclic", {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, true, 3, "1"},
      {"nilpotent", {{0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, false, 2, "0"},
      {"zero", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false, 0, "0"},
      {"dependent up to rounding", third, false, 2, "0"},
      {"small entries", small, true, 5, "1E-15"},
      // Beyond 15 digits: the pivot 1E-15 would come out as 9.9995966E-16, its 5th digit the
      // rounding of the typed 1.000000000000001.
      {"1 and 1+1E-15", {{1, 1}, {1, 1.000000000000001L}}, false, 1, "0"},
      {"1 and 1+1E-17", {{1, 1}, {1, 1.00000000000000001L}}, false, 1, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.a.size());
    const TMatInvResult r = MatInvCalc(Make(c.a), n);
    EXPECT_EQ(r.regular, c.regular);
    EXPECT_EQ(r.rank, c.rank);
    EXPECT_EQ(FloatText(8, r.det), c.det);
    EXPECT_EQ(r.lines.back().find(GetText(IMatInv, 8) + " = " + c.det) != std::string::npos, true);
  }
  EXPECT_EXT_NEAR(MatInvCalc(Make(small), 5).det, 1e-15L, 1e-32L);
}

TEST(PseudoCalc, LeftAndRightInverses) {
  struct Case {
    const char* name;
    Rows a;
    bool left, right;
  };
  Rows smallTall = {{2, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}, {1, 0, 0, 0}};
  for (auto& row : smallTall)
    for (auto& v : row) v *= 0.001L;
  const Case cases[] = {
      {"wide", {{1, 2, 3}, {4, 5, 6}}, false, true},
      {"tall", {{1, 4}, {2, 5}, {3, 6}}, true, false},
      {"square", {{2, 1}, {1, 1}}, true, true},
      {"zero", {{0, 0}, {0, 0}}, false, false},
      {"dependent rows up to rounding", {{1, 1, 3}, {1.0L / 7, 1.0L / 7, 3.0L / 7}}, false, false},
      {"small entries, full column rank", smallTall, true, false},
      // Columns apart in their 9th digit: Aᵀ·A's last pivot, 7E-17 of its entries, is far
      // beyond the typed digits but no rounding of the arithmetic.
      {"columns apart in the 9th digit", {{1, 1}, {1, 1.00000001L}, {1, 1}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPseudoResult r =
        PseudoCalc(Make(c.a), static_cast<int>(c.a.size()), static_cast<int>(c.a[0].size()));
    EXPECT_EQ(r.hasLeft, c.left);
    EXPECT_EQ(r.hasRight, c.right);
  }
  // The square case: the result is the right inverse, here the inverse of A.
  const TPseudoResult r = PseudoCalc(Make({{2, 1}, {1, 1}}), 2, 2);
  EXPECT_EXT_NEAR(r.inverse[1][1], 1, 1e-18L);
  EXPECT_EXT_NEAR(r.inverse[1][2], -1, 1e-18L);
  EXPECT_EXT_NEAR(r.inverse[2][2], 2, 1e-18L);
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
// u, v, w and the right-hand side as d) and matrix inversion: one rank, one solvability.
TEST(OneDecision, LinearSystemsCombinationAndInversionAgree) {
  using namespace linear_cases;
  for (const TSystem& c : ThreeByThreeSystems()) {
    SCOPED_TRACE(c.name);
    Matrix a{};
    Vektor b{};
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 4; ++j) {
        const std::string t = c.rows[i - 1][j - 1];
        const size_t slash = t.find('/');  // a third: as the term 1/3 gives it
        a[i][j] = slash == std::string::npos ? std::stold(t) : std::stold(t.substr(0, slash)) / std::stold(t.substr(slash + 1));
      }
      b[i] = a[i][4];
    }
    const int lgsRank = RankOfLine(LgsResultLines(a, 3, false, false).back(), 3);
    const auto column = [&](int j) { return TVec3{a[1][j], a[2][j], a[3][j]}; };
    const bool combination = LinKomLines(column(1), column(2), column(3), column(4)).back() != GetText(ILinKom, 2);
    const TMatInvResult inv = MatInvCalc(a, 3);
    Vektor x{};
    int status = 99;
    GaussSolve(a, b, 3, x, status);

    EXPECT_EQ(inv.rank, c.rank);
    EXPECT_EQ(MatRank(a, 3), c.rank);
    EXPECT_EQ(inv.regular, c.rank == 3);
    EXPECT_EQ(MatDet(a, 3) == 0, c.rank < 3);
    EXPECT_EQ(combination, c.rank == 3);
    EXPECT_EQ(lgsRank, c.solvable ? c.rank : -1);
    EXPECT_EQ(status, !c.solvable ? 0 : c.rank < 3 ? -1 : 1);
  }
}

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ExtendedNear.h"
#include "LinearCases.h"
#include "core/calc/MathFault.h"
#include "core/calc/UMatrix.h"
#include "core/calc/UPoll.h"

namespace {

using Rows = std::vector<std::vector<Extended>>;

// A matrix whose leading block holds rows; every other entry holds fill.
Matrix Make(const Rows& rows, Extended fill = 0) {
  Matrix m;
  for (auto& r : m) r.fill(fill);
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = rows[i][j];
  return m;
}

struct SolveCase {
  const char* name;
  Rows a;
  std::vector<Extended> b;
  int status;
  std::vector<Extended> x;  // expected solution for status 1
};

}  // namespace

TEST(GaussSolve, ClassifiesAndSolves) {
  const Extended tiny = ldexpl(1, -60);
  const SolveCase cases[] = {
      {"unique", {{2, 1}, {1, 3}}, {3, 5}, 1, {0.8L, 1.4L}},
      {"dependent rows", {{1, 1}, {2, 2}}, {2, 4}, -1, {}},
      {"inconsistent rows", {{1, 1}, {2, 2}}, {2, 5}, 0, {}},
      // A zero first column with consistent rows: rank(A) = rank([A|b]) = 1.
      {"zero column, consistent", {{0, 1}, {0, 1}}, {1, 1}, -1, {}},
      {"zero column, inconsistent", {{0, 1}, {0, 1}}, {1, 2}, 0, {}},
      {"1x1 zero, zero rhs", {{0}}, {0}, -1, {}},
      {"1x1 zero, rhs", {{0}}, {3}, 0, {}},
      {"1x1", {{4}}, {2}, 1, {0.5L}},
      {"3x3 rank 1, consistent", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 2, 3}, -1, {}},
      {"3x3 rank 1, inconsistent", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 2, 4}, 0, {}},
      {"3x3 middle column free", {{1, 0, 1}, {2, 0, 1}, {3, 0, 2}}, {2, 3, 5}, -1, {}},
      {"3x3 middle column free, inconsistent", {{1, 0, 1}, {2, 0, 1}, {3, 0, 2}}, {2, 3, 6}, 0, {}},
      {"zero matrix, zero rhs", {{0, 0}, {0, 0}}, {0, 0}, -1, {}},
      {"zero matrix, rhs", {{0, 0}, {0, 0}}, {0, 1}, 0, {}},
      // 179/411, 196/411, 112/411, 83/411
      {"4x4",
       {{2, -1, 0, 3}, {1, 4, -2, 1}, {0, 5, 3, -1}, {7, 1, 1, 1}},
       {1, 2, 3, 4},
       1,
       {0.43552311435523114355L, 0.47688564476885644769L, 0.27250608272506082725L,
        0.20194647201946472019L}},
      // Entries are the numbers they are: rows apart by 2^-60 are independent.
      {"rows apart by 2^-60", {{1, 1}, {1, 1 + tiny}}, {2, 2 + tiny}, 1, {1, 1}},
      {"Fibonacci, determinant -1", {{39088169, 24157817}, {24157817, 14930352}}, {1, 0}, 1, {-14930352, 24157817}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.a.size());
    Vektor b{};
    for (int i = 0; i < n; ++i) b[i + 1] = c.b[i];
    Vektor x;
    x.fill(-7);
    int status = 99;
    GaussSolve(Make(c.a, 1e30L), b, n, x, status);
    EXPECT_EQ(status, c.status);
    for (int i = 0; i < n; ++i) {
      if (c.status == 1)
        EXPECT_EXT_NEAR(x[i + 1], c.x[i], 1e-18L * std::max<Extended>(1, fabsl(c.x[i])));
      else
        EXPECT_EQ(x[i + 1], -7) << "x written without a unique solution";
    }
    EXPECT_EQ(x[n + 1], -7);
  }
}

TEST(MatDet, ExactDeterminants) {
  const struct {
    const char* name;
    Rows a;
    Extended det;
  } cases[] = {
      {"4x4 identity, rows 1 and 2 exchanged",
       {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
       -1},
      {"4x4 zero first column", {{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 1, 1, 1}}, 0},
      {"4x4", {{2, -1, 0, 3}, {1, 4, -2, 1}, {0, 5, 3, -1}, {7, 1, 1, 1}}, -411},
      {"1x1", {{1e-7L}}, 1e-7L},
      {"1x1 small, no cut", {{1e-13L}}, 1e-13L},
      {"2x2 small", {{1e-7L, 0}, {0, 1e-7L}}, 1e-14L},
      {"3x3", {{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 6},
      {"Fibonacci", {{39088169, 24157817}, {24157817, 14930352}}, -1},
      {"30000000 and its neighbours", {{30000000, 29999999}, {29999999, 29999998}}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXT_NEAR(MatDet(Make(c.a, 5), static_cast<int>(c.a.size())), c.det, 1e-18L * fabsl(c.det));
  }
}

TEST(MatRank, RowEchelonRank) {
  const struct {
    const char* name;
    Rows a;
    int rank;
  } cases[] = {
      {"largest entry of the last column above", {{1, 0, 0}, {0, 0, 5}, {0, 0, 0}}, 2},
      {"zero first column", {{0, 0}, {1, 0}}, 1},
      {"zero block", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0},
      {"invertible", {{2, -1, 0, 3}, {1, 4, -2, 1}, {0, 5, 3, -1}, {7, 1, 1, 1}}, 4},
      {"rank 1", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, 1},
      {"4x4 rank 2",
       {{0, 1, 2, 3}, {0, 2, 4, 6}, {0, 1, 1, 1}, {0, 3, 5, 7}},
       2},
      {"rank 3 with a free middle column",
       {{1, 2, 0, 1}, {2, 4, 1, 0}, {3, 6, 1, 2}, {0, 0, 0, 0}},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatRank(Make(c.a, 9), static_cast<int>(c.a.size())), c.rank);
  }
}

TEST(MatInverse, KnownInverses) {
  Matrix b = Make({}, 42);
  MatInverse(Make({{4, 7}, {2, 6}}), 2, b);
  const Extended expect[2][2] = {{0.6L, -0.7L}, {-0.2L, 0.4L}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(b[i][j], expect[i - 1][j - 1]);  // rounded once
  EXPECT_EQ(b[1][3], 42);
  EXPECT_EQ(b[3][1], 42);

  // Widely different row scales are no sign of singularity.
  MatInverse(Make({{1e15L, 0}, {0, 1e-15L}}), 2, b);
  EXPECT_EQ(b[1][1], 1e-15L);
  EXPECT_EQ(b[2][2], 1e15L);
  EXPECT_EQ(b[1][2], 0);

  MatInverse(Make({{39088169, 24157817}, {24157817, 14930352}}), 2, b);
  EXPECT_EQ(b[1][1], -14930352);
  EXPECT_EQ(b[1][2], 24157817);
  EXPECT_EQ(b[2][2], -39088169);
}

TEST(MatInverse, TimesMatrixGivesIdentityUpTo30) {
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> entry(-1, 1);
  for (int n : {1, 2, 3, 7, 16, 30}) {
    SCOPED_TRACE(n);
    Matrix a{};
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) a[i][j] = entry(rng);
      a[i][i] += n;  // diagonally dominant: well conditioned
    }
    Matrix inv{}, prod{};
    MatInverse(a, n, inv);
    MatProduct(a, inv, n, n, n, prod);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) EXPECT_EXT_NEAR(prod[i][j], i == j ? 1 : 0, 1e-17L);
  }
}

TEST(MatInverse, SingularBlockThrowsAndLeavesResult) {
  for (const Rows& a : {Rows{{1, 2}, {2, 4}}, Rows{{0, 0}, {0, 0}}, Rows{{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}}) {
    Matrix b = Make({}, 3);
    EXPECT_THROW(MatInverse(Make(a), static_cast<int>(a.size()), b), MathFault);
    for (const auto& row : b)
      for (Extended v : row) EXPECT_EQ(v, 3);
  }
}

TEST(MatProductTranspose, LeadingBlocksOnly) {
  const Matrix a = Make({{1, 2, 3}, {4, 5, 6}}, 8);
  Matrix t = Make({}, 9);
  MatTranspose(a, 2, 3, t);
  for (int i = 0; i <= MaxDim; ++i)
    for (int j = 0; j <= MaxDim; ++j) {
      const bool inside = i >= 1 && i <= 3 && j >= 1 && j <= 2;
      EXPECT_EQ(t[i][j], inside ? a[j][i] : 0) << i << "," << j;
    }
  Matrix c = Make({}, 5);
  MatProduct(a, t, 2, 3, 2, c);  // A·Aᵀ = [[14, 32], [32, 77]]
  EXPECT_EQ(c[1][1], 14);
  EXPECT_EQ(c[1][2], 32);
  EXPECT_EQ(c[2][1], 32);
  EXPECT_EQ(c[2][2], 77);
  EXPECT_EQ(c[1][3], 5);
  EXPECT_EQ(c[3][1], 5);
}

TEST(MatInverseRank, RankAndDeterminant) {
  struct Case {
    const char* name;
    Rows a;
    int rank;
    Extended det;
  };
  const Case cases[] = {
      {"rows 1 and 2 exchanged", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 4, -1},
      {"cyclic", {{0, 0, 2}, {3, 0, 0}, {0, 5, 0}}, 3, 30},
      {"tiny scale", {{1e-200L, 2e-200L}, {3e-200L, 4e-200L}}, 2, -2e-400L},
      {"two equal rows and a small one", {{1, 1, 0}, {1, 1, 0}, {0, 0, 1e-20L}}, 2, 0},
      {"zero", {{0, 0}, {0, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.a.size());
    Matrix b = Make({}, 7);
    int rank = -1;
    Extended det = 99;
    const bool regular = MatInverseRank(Make(c.a), n, b, rank, det);
    EXPECT_EQ(regular, c.rank == n);
    EXPECT_EQ(rank, c.rank);
    EXPECT_EXT_NEAR(det, c.det, 1e-15L * fabsl(c.det));
    if (!regular) EXPECT_EQ(b[1][1], 7);
  }
  // A block formed by computation names the rounding of its entries: a pivot within it is 0.
  Matrix b{};
  int rank = 0;
  Extended det = 0;
  const Matrix gram = Make({{1, 1}, {1, 1 + 1e-18L}});
  EXPECT_TRUE(MatInverseRank(gram, 2, b, rank, det));
  EXPECT_FALSE(MatInverseRank(gram, 2, b, rank, det, ComputedResolution));
  EXPECT_EQ(rank, 1);
}

namespace {

using namespace linear_cases;

// The coefficients of a system as typed (its leading n columns).
TTypedMatrix Coefficients(const Texts& rows) {
  const TTypedMatrix all = TypedRows(rows);
  const int n = all.Rows();
  TTypedMatrix a(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a(i, j) = all(i, j);
  return a;
}

// The rank and determinant of the elimination, and the status of the solve.
struct TVerdict {
  int rank = -1;
  mpq_class det;
  int status = 99;
};

TVerdict Verdict(const TTypedMatrix& ab) {
  const int n = ab.Rows();
  TVerdict v;
  TEchelon e(n, n, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) e.Set(i, j, ab(i, j));
  e.Eliminate();
  v.rank = e.Rank();
  v.det = e.Determinant();
  std::vector<TTypedValue> x;
  v.status = TypedSolve(ab, x);
  return v;
}

// mpq_class of a whole number given as text.
mpq_class Whole(long long v) { return mpq_class(mpz_class(std::to_string(v))); }

}  // namespace

// Every routine finds the same rank: the elimination, the inverse's verdict, the determinant's
// 0 and the solve of the typed system.
TEST(TEchelon, EverySharedSystem) {
  std::vector<TSystem> all = kSystems;
  all.insert(all.end(), kThreeByThree.begin(), kThreeByThree.end());
  all.insert(all.end(), kUnimodular.begin(), kUnimodular.end());
  all.push_back(kSinPi);
  for (const TSystem& s : all) {
    SCOPED_TRACE(s.name);
    const int n = static_cast<int>(s.rows.size());
    const TVerdict v = Verdict(TypedRows(s.rows));
    EXPECT_EQ(v.rank, s.rank);
    EXPECT_EQ(v.det == 0, s.rank < n);
    EXPECT_EQ(v.status, !s.solvable ? 0 : s.rank < n ? -1 : 1);
    TTypedMatrix inv;
    int rank = -1;
    mpq_class det;
    EXPECT_EQ(TypedInverse(Coefficients(s.rows), inv, rank, det) == TInverse::Regular, s.rank == n);
    EXPECT_EQ(rank, s.rank);
  }
}

// The exact solution of typed decimals: x = (1, 1, 1) where the third column is 2v - u but for
// 9E-15; and the Fibonacci system to the last digit.
TEST(TEchelon, ExactSolutions) {
  std::vector<TTypedValue> x;
  ASSERT_EQ(TypedSolve(TypedRows({{"1", "4", "7", "12"},
                                  {"2", "5", "8", "15"},
                                  {"3", "6", "9.000000000000009", "18.000000000000009"}}),
                       x),
            1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(x[i].q, 1);
  ASSERT_EQ(TypedSolve(TypedRows(kUnimodular[1].rows), x), 1);
  EXPECT_EQ(x[1].q, 9227465);
  EXPECT_EQ(x[2].q, -14930352);
  // The rows scaled 1E-9 to 1E12: x1 = 1083/2858.
  ASSERT_EQ(TypedSolve(TypedRows(kScaled), x), 1);
  EXPECT_EQ(x[1].q, mpq_class(1083, 2858));
  EXPECT_TRUE(x[1].Exact());
}

// Integer matrices of determinant ±1, L·U with random whole entries, conditioned up to beyond
// 1E30: regular, the inverse whole, A·A⁻¹ = I and the solution of A·x = A·(1, ..., n) exactly.
TEST(TEchelon, UnimodularMatricesAtAnyCondition) {
  std::mt19937 rng(59);
  double largest = 0;
  for (int n : {2, 3, 4, 6, 8, 10, 12}) {
    for (int k : {1, 3, 10, 100, 1000}) {
      SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n) + ", entries to " + std::to_string(k));
      const int sign = rng() % 2 ? -1 : 1;
      TTypedMatrix a = UnimodularMatrix(n, k, rng), ab(n, n + 1);
      for (int j = 1; j <= n; ++j) a(1, j).q *= sign;
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          ab(i, j) = a(i, j);
          ab(i, n + 1).q += a(i, j).q * j;
        }
      TTypedMatrix inv;
      int rank = 0;
      mpq_class det;
      ASSERT_EQ(TypedInverse(a, inv, rank, det), TInverse::Regular);
      EXPECT_EQ(det, sign);
      const TTypedMatrix prod = TypedProduct(a, inv);
      mpq_class normA = 0, normInv = 0;
      for (int i = 1; i <= n; ++i) {
        mpq_class rowA = 0, rowInv = 0;
        for (int j = 1; j <= n; ++j) {
          EXPECT_EQ(prod(i, j).q, i == j ? 1 : 0);
          EXPECT_EQ(inv(i, j).q.get_den(), 1);
          rowA += abs(a(i, j).q);
          rowInv += abs(inv(i, j).q);
        }
        normA = std::max(normA, rowA);
        normInv = std::max(normInv, rowInv);
      }
      largest = std::max(largest, mpq_class(normA * normInv).get_d());
      std::vector<TTypedValue> x;
      ASSERT_EQ(TypedSolve(ab, x), 1);
      for (int j = 1; j <= n; ++j) EXPECT_EQ(x[j].q, j);
    }
  }
  EXPECT_GT(largest, 1e30);
}

// Typed as 1/k, the Hilbert matrices are regular at every order; the solution of H·x = 1 is
// whole (worked out in rational arithmetic).
TEST(TEchelon, HilbertMatricesTypedAsFractions) {
  for (int n = 2; n <= 12; ++n) {
    SCOPED_TRACE(n);
    TTypedMatrix h(n, n + 1);
    const auto texts = HilbertTexts(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n + 1; ++j) h(i, j) = TypedText(texts[i - 1][j - 1]);
    std::vector<TTypedValue> x;
    ASSERT_EQ(TypedSolve(h, x), 1);
    if (n >= 8)
      for (int i = 1; i <= n; ++i) EXPECT_EQ(x[i].q, Whole(kHilbertSolutions[n - 8][i - 1]));
  }
}

// Entries that are terms with functions carry their rounding: sin(pi) is 0 by the decision,
// sqrt(2)·sqrt(2) - 2 is a rank decision at the rounding, and a regular block of such entries
// stays regular.
TEST(TEchelon, BoundedEntriesDecideAtTheirRounding) {
  struct Case {
    const char* name;
    Texts rows;
    int rank;
    int status;
  };
  const Case cases[] = {
      {"sin(pi)·x1 = 1", kSinPi.rows, 1, 0},
      {"sin(pi)·x1 = sin(pi)", {{"sin(pi)", "0", "sin(pi)"}, {"0", "1", "0"}}, 1, -1},
      {"rows (sqrt(2), 1) and (2, sqrt(2))", {{"sqrt(2)", "1", "1"}, {"2", "sqrt(2)", "sqrt(2)"}}, 1, -1},
      {"rows (sqrt(2), 1) and (2, sqrt(3))", {{"sqrt(2)", "1", "1"}, {"2", "sqrt(3)", "1"}}, 2, 1},
      {"cos(pi/3) and 1/2", {{"cos(pi/3)", "1", "0"}, {"1/2", "1", "1"}}, 1, 0},
      {"tiny terms", {{"sqrt(2)*1e-20", "0", "0"}, {"0", "sqrt(3)*1e-20", "0"}}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TVerdict v = Verdict(TypedRows(c.rows));
    EXPECT_EQ(v.rank, c.rank);
    EXPECT_EQ(v.status, c.status);
  }
  // A result within its rounding of 0 is 0: x1 = sin(pi) solves x1 = sin(pi).
  std::vector<TTypedValue> x;
  ASSERT_EQ(TypedSolve(TypedRows({{"1", "0", "sin(pi)"}, {"0", "1", "sqrt(2)"}}), x), 1);
  EXPECT_EQ(x[1].q, 0);
  EXPECT_GT(x[2].bound, 0);
  EXPECT_EXT_NEAR(ToExtended(x[2].q), sqrtl(2), 2e-19L);
}

// The echelon form of the usual elimination (row pivoting by the largest entry relative to its
// row, the upper row on ties), and the reduced form, exactly.
TEST(TEchelon, EchelonAndReducedForms) {
  const TTypedMatrix ab = TypedRows({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
  TEchelon e(3, 3, 1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) e.Set(i, j, ab(i, j));
  ASSERT_TRUE(e.Eliminate());
  // Column 1: every entry is its row's largest, the upper row is the pivot. Column 2: 2 of the
  // third row (its largest) before 1/2 of the second (a sixth of its largest): an exchange.
  const long long ref[3][4] = {{2, 1, -1, 8}, {0, 2, 1, 5}, {0, 0, 0, 0}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(e.Value(i, j), Whole(ref[i - 1][j - 1])) << i << "," << j;
  EXPECT_EQ(e.Value(3, 2), 0);
  EXPECT_EQ(e.Value(3, 3), mpq_class(1, 4));
  EXPECT_EQ(e.Value(3, 4), mpq_class(-1, 4));
  EXPECT_EQ(e.Sign(), -1);
  EXPECT_EQ(e.Determinant(), -1);
  ASSERT_TRUE(e.Reduce());
  const long long x[3] = {2, 3, -1};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(e.Value(i, j), i == j ? 1 : 0);
    EXPECT_EQ(e.Value(i, 4), Whole(x[i - 1]));
  }
  EXPECT_EQ(e.Determinant(), -1);
}

// A long elimination (the inverse of 25x25 decimals of 15 digits) asks its poll and stops when
// told.
TEST(TEchelon, StopsWhenThePollSaysSo) {
  constexpr int n = 25;
  TEchelon e(n, n, n);
  std::mt19937_64 rng(25);
  const mpz_class digits15("1000000000000000");
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) e.Set(i, j, mpq_class(mpz_class(std::to_string(rng() % 1000000000000000)), digits15));
    e.Set(i, n + i, mpq_class(1));
  }
  int asked = 0;
  const TPoll stop = [&asked] { return ++asked >= 2; };
  EXPECT_FALSE(e.Eliminate(stop));
  EXPECT_EQ(asked, 2);
  asked = 0;
  const TPoll go = [&asked] { ++asked; return false; };
  EXPECT_TRUE(e.Eliminate(go));
  EXPECT_TRUE(e.Reduce(go));
  EXPECT_GT(asked, 0);
}

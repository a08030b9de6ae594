#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ExtendedNear.h"
#include "core/calc/MathFault.h"
#include "core/calc/UMatrix.h"
#include "LinearCases.h"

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
      // The update 1 + 1e-16 - 1 falls below 1e-15 and counts as 0, and so does the right side.
      {"entry cut to 0", {{1, 1}, {1, 1 + 1e-16L}}, {2, 2 + 1e-16L}, -1, {}},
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
        EXPECT_EXT_NEAR(x[i + 1], c.x[i], 1e-18L);
      else
        EXPECT_EQ(x[i + 1], -7) << "x written without a unique solution";
    }
    EXPECT_EQ(x[n + 1], -7);
  }
}

TEST(MatDet, ClosedFormsAndElimination) {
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
      {"1x1 small, no absolute cut", {{1e-13L}}, 1e-13L},
      {"2x2 is not cut", {{1e-7L, 0}, {0, 1e-7L}}, 1e-14L},
      {"3x3 Sarrus", {{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 6},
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
    for (int j = 1; j <= 2; ++j) EXPECT_EXT_NEAR(b[i][j], expect[i - 1][j - 1], 1e-18L);
  EXPECT_EQ(b[1][3], 42);
  EXPECT_EQ(b[3][1], 42);

  // Widely different row scales are no sign of singularity.
  MatInverse(Make({{1e15L, 0}, {0, 1e-15L}}), 2, b);
  EXPECT_EQ(b[1][1], 1e-15L);
  EXPECT_EQ(b[2][2], 1e15L);
  EXPECT_EQ(b[1][2], 0);

  // The inverse of the 5x5 Hilbert matrix is integral.
  const Rows hilbertInverse = {{25, -300, 1050, -1400, 630},
                               {-300, 4800, -18900, 26880, -12600},
                               {1050, -18900, 79380, -117600, 56700},
                               {-1400, 26880, -117600, 179200, -88200},
                               {630, -12600, 56700, -88200, 44100}};
  Matrix h{};
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) h[i][j] = 1.0L / (i + j - 1);
  MatInverse(h, 5, b);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      EXPECT_EXT_NEAR(b[i][j], hilbertInverse[i - 1][j - 1], 1e-11L * fabsl(hilbertInverse[i - 1][j - 1]));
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
      for (int j = 1; j <= n; ++j) EXPECT_EXT_NEAR(prod[i][j], i == j ? 1 : 0, 1e-16L);
  }
}

TEST(MatInverse, SingularBlockThrowsAndLeavesResult) {
  // The last two leave a pivot of rounding noise instead of an exact 0.
  for (const Rows& a : {Rows{{1, 2}, {2, 4}}, Rows{{0, 0}, {0, 0}},
                        Rows{{1, 2, 3}, {4, 5, 6}, {5, 7, 9}},
                        Rows{{0.1L, 0.2L, 0.3L}, {0.4L, 0.5L, 0.6L}, {0.7L, 0.8L, 0.9L}}}) {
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

TEST(MatInverseRank, RankAndDeterminantWithTheDecision) {
  struct Case {
    const char* name;
    Rows a;
    int rank;
    Extended det;
  };
  Rows hilbert(5, std::vector<Extended>(5));
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) hilbert[i][j] = 1.0L / (i + j + 1);
  const Case cases[] = {
      {"rows 1 and 2 exchanged", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 4, -1},
      {"cyclic", {{0, 0, 2}, {3, 0, 0}, {0, 5, 0}}, 3, 30},
      {"Hilbert 5", hilbert, 5, 1.0L / 266716800000.0L},
      {"tiny scale", {{1e-200L, 2e-200L}, {3e-200L, 4e-200L}}, 2, -2e-400L},
      {"two equal rows and a small one", {{1, 1, 0}, {1, 1, 0}, {0, 0, 1e-20L}}, 2, 0},
      {"rounding noise", {{0.1L, 0.2L, 0.3L}, {0.4L, 0.5L, 0.6L}, {0.7L, 0.8L, 0.9L}}, 2, 0},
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
    EXPECT_EXT_NEAR(det, c.det, 1e-12L * fabsl(c.det));  // Hilbert: its entries are rounded
    if (!regular) EXPECT_EQ(b[1][1], 7);
  }
}

namespace {

using namespace linear_cases;

// The leading n columns of the rows (the coefficients of a system).
Rows Coefficients(const Rows& rows) {
  Rows a = rows;
  for (auto& r : a) r.resize(rows.size());
  return a;
}

Rows Hilbert(int n) {
  Rows h(n, std::vector<Extended>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) h[i][j] = 1.0L / (i + j + 1);
  return h;
}

}  // namespace

// One decision for every routine: the rank, MatInverseRank's verdict, the determinant's 0 and
// the status of GaussSolve for a consistent right-hand side (A·(1, 2, ..., n)) agree.
TEST(RankDecision, EveryRoutineFindsTheSameRank) {
  struct Case {
    std::string name;
    Rows a;
    int rank;
  };
  std::vector<Case> cases = {
      {"1 and 1+1E-15: the difference is beyond 15 digits", Typed({{"1", "1"}, {"1", "1.000000000000001"}}), 1},
      {"1 and 1+1E-17", Typed({{"1", "1"}, {"1", "1.00000000000000001"}}), 1},
      {"1 and 1+1E-14: at the 15th digit", Typed({{"1", "1"}, {"1", "1.00000000000001"}}), 2},
      {"rows of 1E-200", {{1e-200L, 2e-200L}, {3e-200L, 4e-200L}}, 2},
      {"zero", {{0, 0}, {0, 0}}, 0},
  };
  for (const TSystem& s : kSystems) cases.push_back({s.name, Coefficients(Typed(s.rows)), s.rank});
  // Typed as 1/(i+j-1), the Hilbert matrices of order 2 to 10 are regular: their condition
  // (at most 3.5E13) times the rounding of 15 digits stays far below 1, and their smallest pivot
  // is at least 700 times the bound. (From order 13 on the rank falls short of the order.)
  for (int n = 2; n <= 10; ++n) cases.push_back({"Hilbert " + std::to_string(n), Hilbert(n), n});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.a.size());
    const Matrix a = Make(c.a, 3);
    EXPECT_EQ(MatRank(a, n), c.rank);
    Matrix inv = Make({}, 7);
    int rank = -1;
    Extended det = 99;
    EXPECT_EQ(MatInverseRank(a, n, inv, rank, det), c.rank == n);
    EXPECT_EQ(rank, c.rank);
    EXPECT_EQ(det == 0, c.rank < n);
    EXPECT_EQ(MatDet(a, n) == 0, c.rank < n);
    Vektor b{}, x{};
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) b[i] += a[i][j] * j;
    int status = 99;
    GaussSolve(a, b, n, x, status);
    EXPECT_EQ(status, c.rank == n ? 1 : -1);
  }
}

TEST(GaussSolve, SolvabilityAtAnyScale) {
  for (const TSystem& s : kSystems) {
    SCOPED_TRACE(s.name);
    const Rows rows = Typed(s.rows);
    const int n = static_cast<int>(rows.size());
    Vektor b{}, x{};
    for (int i = 1; i <= n; ++i) b[i] = rows[i - 1][n];
    int status = 99;
    GaussSolve(Make(Coefficients(rows)), b, n, x, status);
    EXPECT_EQ(status, !s.solvable ? 0 : s.rank < n ? -1 : 1);
  }
  // The regular system of rows scaled 1E-9 to 1E12, to the digits of Extended.
  const Rows rows = Typed(kScaled);
  Vektor b{}, x{};
  for (int i = 1; i <= 4; ++i) b[i] = rows[i - 1][4];
  int status = 0;
  GaussSolve(Make(Coefficients(rows)), b, 4, x, status);
  ASSERT_EQ(status, 1);
  const Extended exact[] = {0.378936319104268719384184744577L, 0.531035689293212036389083275017L,
                            0.428061581525542337298810356893L, 0.353044086773967809657102869139L};
  for (int i = 1; i <= 4; ++i) EXPECT_EXT_NEAR(x[i], exact[i - 1], 1e-17L * exact[i - 1]);
}

// A caller that forms its entries from typed values passes their size: differences of
// coordinates near 1E12 carry the rounding of the coordinates. The third row is the sum of the
// first two up to 1E-4, which the coordinates do not resolve.
TEST(GaussSolve, EntriesFormedFromLargerValues) {
  const Matrix a = Make({{1, 0, 0}, {0, 1, 0}, {1, 1, 1e-4L}});
  Vektor b{}, x{};
  b[1] = 1;
  b[2] = 1;
  b[3] = 2;
  int status = 0;
  GaussSolve(a, b, 3, x, status);
  EXPECT_EQ(status, 1);
  Matrix aSize{};
  Vektor bSize{};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) aSize[i][j] = 2e12L;
    bSize[i] = 2e12L;
  }
  GaussSolve(a, b, 3, x, status, aSize, bSize);
  EXPECT_EQ(status, -1);
  b[3] = 3;  // now 1 off the sum: a contradiction at any size
  GaussSolve(a, b, 3, x, status, aSize, bSize);
  EXPECT_EQ(status, 0);
}

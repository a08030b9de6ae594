#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "LinearCases.h"
#include "algebra/calc/uGauss.h"
#include "core/text/UText.h"

namespace {

using Rows = std::vector<std::vector<Extended>>;

// The augmented matrix of the rows, each holding n coefficients and the right-hand side.
Matrix Augmented(const Rows& rows) {
  Matrix a{};
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) a[i + 1][j + 1] = rows[i][j];
  return a;
}

std::string Solve(const Rows& rows, Matrix* ref = nullptr, Matrix* rref = nullptr) {
  Matrix r1{}, r2{};
  std::string L;
  GaussJordan(Augmented(rows), static_cast<int>(rows.size()), r1, L, r2);
  if (ref) *ref = r1;
  if (rref) *rref = r2;
  return L;
}

class GaussJordanTest : public ::testing::Test {
 protected:
  void SetUp() override { Language = 0; }
  void TearDown() override { Language = 0; }
};

}  // namespace

TEST_F(GaussJordanTest, SolutionLines) {
  struct Case {
    const char* what;
    Rows rows;
    const char* line;
  } cases[] = {
      {"unique", {{1, 1, 3}, {1, -1, 1}}, "L = { ( 2; 1)}"},
      {"dependent", {{1, 2, 3}, {2, 4, 6}}, "L = { ( 3-2t; t ) | t ϵ R }"},
      {"inconsistent", {{1, 2, 3}, {2, 4, 7}}, "L = { }"},
      {"every digit right", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}},
       "L = { ( 2; 3; -1)}"},
      {"two parameters",
       {{1, 2, -3, 1}, {2, 4, -6, 2}, {3, 6, -9, 3}},
       "L = { ( 1-2s+3t; s; t ) | s,t ϵ R }"},
      {"x1 does not occur", {{0, 1, 0, 5}, {0, 0, 1, 7}, {0, 0, 0, 0}},
       "L = { ( t; 5; 7 ) | t ϵ R }"},
      {"zero row on top", {{0, 0, 0, 0}, {0, 1, 0, 5}, {0, 0, 1, 7}},
       "L = { ( t; 5; 7 ) | t ϵ R }"},
      {"contradiction on top", {{0, 0, 0, 1}, {0, 1, 0, 5}, {0, 0, 1, 7}}, "L = { }"},
      {"zero row in the middle", {{1, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 1, 4}},
       "L = { ( 2; t; 4 ) | t ϵ R }"},
      {"15 digits for values", {{3, 0, 1}, {0, 1, 2}}, "L = { ( 0.333333333333333; 2)}"},
      {"9 digits for coefficients", {{1, 1.0L / 3, 1}, {2, 2.0L / 3, 2}},
       "L = { ( 1-0.333333333t; t ) | t ϵ R }"},
      {"unit coefficients", {{1, -1, 0, 1}, {0, 0, 1, 2}, {2, -2, 0, 2}},
       "L = { ( 1+t; t; 2 ) | t ϵ R }"},
      // 0 = 1E-16 is a contradiction: a typed right-hand side is no rounding, however small.
      {"all coefficients 0, tiny right-hand side", {{0, 0, 1e-16L}, {0, 0, 0}}, "L = { }"},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve(c.rows), c.line) << c.what;
}

TEST_F(GaussJordanTest, AllZeroSystemGivesTheMessageAndLeavesTheFormsAlone) {
  Matrix ref{}, rref{};
  ref[1][1] = 42;
  std::string L;
  GaussJordan(Matrix{}, 3, ref, L, rref);
  EXPECT_EQ(L, "allgemeingültig");
  EXPECT_EQ(ref[1][1], 42);
  Language = 1;
  GaussJordan(Matrix{}, 3, ref, L, rref);
  EXPECT_EQ(L, MessageText(37));
  EXPECT_FALSE(L.empty());
}

TEST_F(GaussJordanTest, EchelonFormsKeepTheOrderOfTheUnknowns) {
  Matrix ref{}, rref{};
  // The first column is empty, so the columns are exchanged twice; the forms show x1..x3.
  Solve({{0, 1, 0, 5}, {0, 0, 1, 7}, {0, 0, 0, 0}}, &ref, &rref);
  const Extended expected[3][4] = {{0, 1, 0, 5}, {0, 0, 1, 7}, {0, 0, 0, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(ref[i + 1][j + 1], expected[i][j]) << i << "," << j;
      EXPECT_EQ(rref[i + 1][j + 1], expected[i][j]) << i << "," << j;
    }
}

TEST_F(GaussJordanTest, UpperRowWinsATieForThePivot) {
  Matrix ref{}, rref{};
  EXPECT_EQ(Solve({{1, 1, 3}, {-1, 1, 1}}, &ref, &rref), "L = { ( 1; 2)}");
  // Row 1 stays the pivot row; row 2 becomes (0, 2 | 4).
  EXPECT_EQ(ref[1][1], 1);
  EXPECT_EQ(ref[1][2], 1);
  EXPECT_EQ(ref[1][3], 3);
  EXPECT_EQ(ref[2][1], 0);
  EXPECT_EQ(ref[2][2], 2);
  EXPECT_EQ(ref[2][3], 4);
  EXPECT_EQ(rref[1][3], 1);
  EXPECT_EQ(rref[2][3], 2);
  EXPECT_EQ(rref[1][1], 1);
  EXPECT_EQ(rref[1][2], 0);
}

TEST_F(GaussJordanTest, MoreThanFiveParameters) {
  Rows same(7, std::vector<Extended>(8, 1));
  EXPECT_EQ(Solve(same), "L = {  Dimension > 5 }");
  // A contradiction above the five lowest zero rows still means no solution.
  Rows contradiction = same;
  contradiction[1][7] = 2;
  EXPECT_EQ(Solve(contradiction), "L = { }");
}

TEST_F(GaussJordanTest, LargeSystemMatchesItsKnownSolution) {
  constexpr int n = 25;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coef(-9, 9);
  Matrix a{};
  std::vector<Extended> x(n + 1);
  for (int j = 1; j <= n; ++j) x[j] = coef(rng);
  for (int i = 1; i <= n; ++i) {
    Extended b = 0;
    for (int j = 1; j <= n; ++j) {
      a[i][j] = coef(rng) + (i == j ? 40 : 0);  // diagonally dominant, well conditioned
      b += a[i][j] * x[j];
    }
    a[i][n + 1] = b;
  }
  Matrix ref{}, rref{};
  std::string L;
  GaussJordan(a, n, ref, L, rref);
  ASSERT_EQ(L.rfind("L = { ( ", 0), 0u) << L;
  ASSERT_EQ(L.substr(L.size() - 2), ")}");
  std::string body = L.substr(8, L.size() - 10);
  std::vector<Extended> got;
  size_t pos = 0;
  while (pos <= body.size()) {
    size_t end = body.find("; ", pos);
    if (end == std::string::npos) end = body.size();
    got.push_back(std::stold(body.substr(pos, end - pos)));
    pos = end + 2;
  }
  ASSERT_EQ(got.size(), static_cast<size_t>(n)) << L;
  for (int j = 1; j <= n; ++j) EXPECT_NEAR(static_cast<double>(got[j - 1]), double(x[j]), 1e-9);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_EQ(rref[i][j], i == j ? 1 : 0) << i << "," << j;
}

// The pivot test follows the scale of the rows and columns: a system of tiny coefficients is
// solved as the same system times 1e15 would be.
TEST_F(GaussJordanTest, TinyCoefficientsKeepTheirSolutionSet) {
  struct Case {
    const char* what;
    Rows rows;
    const char* line;
  } cases[] = {
      {"unique", {{1e-15L, 1e-15L, 3e-15L}, {1e-15L, -1e-15L, 1e-15L}}, "L = { ( 2; 1)}"},
      {"dependent", {{1e-15L, 2e-15L, 3e-15L}, {2e-15L, 4e-15L, 6e-15L}},
       "L = { ( 3-2t; t ) | t ϵ R }"},
      {"inconsistent", {{1e-15L, 2e-15L, 3e-15L}, {2e-15L, 4e-15L, 7e-15L}}, "L = { }"},
      {"one tiny equation", {{1, 1, 3}, {1e-20L, -1e-20L, 1e-20L}}, "L = { ( 2; 1)}"},
      {"one tiny unknown", {{1e-18L, 1, 2}, {1e-18L, -1, 0}}, "L = { ( 1E18; 1)}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve(c.rows), c.line) << c.what;
}

// Hilbert systems H x = (1, ..., 1) of order 8 to 12: their exact solutions are whole numbers
// (worked out in rational arithmetic); the relative error may reach the condition number
// (maximum norm) times the unit roundoff of Extended.
TEST_F(GaussJordanTest, HilbertSystemsToTheDigitsTheirConditionAllows) {
  const std::vector<std::vector<long long>> exact = {
      {-8, 504, -7560, 46200, -138600, 216216, -168168, 51480},
      {9, -720, 13860, -110880, 450450, -1009008, 1261260, -823680, 218790},
      {-10, 990, -23760, 240240, -1261260, 3783780, -6726720, 7001280, -3938220, 923780},
      {11, -1320, 38610, -480480, 3153150, -12108096, 28588560, -42007680, 37413090, -18475600,
       3879876},
      {-12, 1716, -60060, 900900, -7207200, 34306272, -102918816, 199536480, -249420600,
       193993800, -85357272, 16224936}};
  const double condition[] = {3.39e10, 1.10e12, 3.54e13, 1.24e15, 4.12e16};
  for (int n = 8; n <= 12; ++n) {
    Rows rows(n, std::vector<Extended>(n + 1, 1));
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) rows[i][j] = 1.0L / (i + j + 1);
    Matrix rref{};
    const std::string L = Solve(rows, nullptr, &rref);
    ASSERT_EQ(L.rfind("L = { ( ", 0), 0u) << n << ": " << L;
    const std::vector<long long>& x = exact[n - 8];
    Extended largest = 0, error = 0;
    for (int i = 1; i <= n; ++i) {
      largest = std::max<Extended>(largest, std::fabs(static_cast<Extended>(x[i - 1])));
      error = std::max(error, std::fabs(rref[i][n + 1] - x[i - 1]));
    }
    EXPECT_LE(error / largest, condition[n - 8] * 1.0842e-19) << "order " << n;
  }
}

namespace {

// The solution a line shows: the constants and, per parameter, its coefficients.
struct TShownSolution {
  std::vector<Extended> constant;
  std::map<char, std::vector<Extended>> coefficient;
};

bool ParseShownSolution(const std::string& line, int n, TShownSolution& s) {
  const std::string open = "L = { ( ";
  if (line.rfind(open, 0) != 0) return false;
  const size_t end = line.find_first_of(")", open.size());
  std::string body = line.substr(open.size(), end - open.size());
  s.constant.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    const size_t next = body.find("; ");
    std::string entry = body.substr(0, next);
    while (!entry.empty() && entry.back() == ' ') entry.pop_back();
    body = next == std::string::npos ? "" : body.substr(next + 2);
    const char* p = entry.c_str();
    if (std::isalpha(static_cast<unsigned char>(*p))) {  // a parameter itself
      auto& c = s.coefficient[*p];
      c.resize(n);
      c[i] = 1;
      continue;
    }
    char* after = nullptr;
    s.constant[i] = std::strtold(p, &after);
    for (p = after; *p;) {
      const Extended sign = *p++ == '-' ? -1 : 1;
      Extended factor = 1;
      if (std::isdigit(static_cast<unsigned char>(*p))) {
        factor = std::strtold(p, &after);
        p = after;
      }
      auto& c = s.coefficient[*p++];
      c.resize(n);
      c[i] = sign * factor;
    }
  }
  return true;
}

}  // namespace

// Every system of the shared cases gives its solution line; substituted back, the solution it
// shows satisfies each equation to the digits shown, relative to the size of the equation's
// terms: to 15 digits with every parameter 0, to 9 digits with one parameter 1.
TEST_F(GaussJordanTest, SharedSystemsAndTheirSolutions) {
  using namespace linear_cases;
  for (const TSystem& sys : kSystems) {
    SCOPED_TRACE(sys.name);
    const Values rows = Typed(sys.rows);
    const int n = static_cast<int>(rows.size());
    const std::string L = Solve(rows);
    if (sys.line) {
      EXPECT_EQ(L, sys.line);
    }
    if (!sys.solvable) {
      EXPECT_EQ(L, "L = { }");
      continue;
    }
    TShownSolution shown;
    if (n - sys.rank > 5) continue;  // no parameters to show
    ASSERT_TRUE(ParseShownSolution(L, n, shown)) << L;
    EXPECT_EQ(static_cast<int>(shown.coefficient.size()), n - sys.rank) << L;
    std::vector<std::pair<std::vector<Extended>, Extended>> points{{shown.constant, 1e-14L}};
    for (const auto& [name, c] : shown.coefficient) {
      std::vector<Extended> x = shown.constant;
      for (int j = 0; j < n; ++j) x[j] += c[j];
      points.push_back({x, 1e-8L});
    }
    for (const auto& [x, tolerance] : points)
      for (const auto& row : rows) {
        Extended sum = -row[n], size = std::fabs(row[n]);
        for (int j = 0; j < n; ++j) {
          sum += row[j] * x[j];
          size += std::fabs(row[j] * x[j]);
        }
        EXPECT_LE(std::fabs(sum), tolerance * size) << L;
      }
  }
}

TEST(ParamTerm, Texts) {
  struct Case {
    Extended x;
    const char* plain;
    const char* sign;
  } cases[] = {
      {-1, "-t", "-t"},
      {1, "t", "+t"},
      {0, "", ""},
      {1e-15L, "1E-15t", "+1E-15t"},  // small is not 0: the unknowns may be of any scale
      {0.99999999999999999L, "t", "+t"},  // 1 to 15 digits
      {0.999999999999999L, "1t", "+1t"},
      {2.5, "2.5t", "+2.5t"},
      {-2.5, "-2.5t", "-2.5t"},
      {1.0L / 3, "0.333333333t", "+0.333333333t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParamTerm("t", c.x), c.plain) << static_cast<double>(c.x);
    EXPECT_EQ(SignedParamTerm("t", c.x), c.sign) << static_cast<double>(c.x);
  }
}

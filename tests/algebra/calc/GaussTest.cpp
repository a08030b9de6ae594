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
using linear_cases::Texts;
using linear_cases::TypedRows;

// The augmented matrix of the rows, each holding n coefficients and the right-hand side, each
// entry the exact number it is.
TTypedMatrix Augmented(const Rows& rows) {
  TTypedMatrix a(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) a(i + 1, j + 1).q = ExtendedRational(rows[i][j]);
  return a;
}

std::string Solve(const TTypedMatrix& a, TTypedMatrix* ref = nullptr, TTypedMatrix* rref = nullptr) {
  TTypedMatrix r1, r2;
  std::string L;
  EXPECT_TRUE(GaussJordan(a, a.Rows(), r1, L, r2));
  if (ref) *ref = r1;
  if (rref) *rref = r2;
  return L;
}
std::string Solve(const Rows& rows, TTypedMatrix* ref = nullptr, TTypedMatrix* rref = nullptr) {
  return Solve(Augmented(rows), ref, rref);
}
std::string Solve(const Texts& rows) { return Solve(TypedRows(rows)); }

mpq_class Whole(long long v) { return mpq_class(mpz_class(std::to_string(v))); }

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
  TTypedMatrix ref(3, 4), rref;
  ref(1, 1).q = 42;
  std::string L;
  const TTypedMatrix zero(3, 4);
  GaussJordan(zero, 3, ref, L, rref);
  EXPECT_EQ(L, "allgemeingültig");
  EXPECT_EQ(ref(1, 1).q, 42);
  Language = 1;
  GaussJordan(zero, 3, ref, L, rref);
  EXPECT_EQ(L, MessageText(37));
  EXPECT_FALSE(L.empty());
  // A term whose value is 0 (sin(pi) in Extended is -5E-20) counts as 0.
  Language = 0;
  EXPECT_EQ(Solve(Texts{{"sin(pi)", "0", "0"}, {"0", "0", "0"}}), "allgemeingültig");
}

TEST_F(GaussJordanTest, EchelonFormsKeepTheOrderOfTheUnknowns) {
  TTypedMatrix ref, rref;
  // The first column is empty, so it is passed over; the forms show x1..x3.
  Solve({{0, 1, 0, 5}, {0, 0, 1, 7}, {0, 0, 0, 0}}, &ref, &rref);
  const int expected[3][4] = {{0, 1, 0, 5}, {0, 0, 1, 7}, {0, 0, 0, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(ref(i + 1, j + 1).q, expected[i][j]) << i << "," << j;
      EXPECT_EQ(rref(i + 1, j + 1).q, expected[i][j]) << i << "," << j;
    }
}

TEST_F(GaussJordanTest, UpperRowWinsATieForThePivot) {
  TTypedMatrix ref, rref;
  EXPECT_EQ(Solve({{1, 1, 3}, {-1, 1, 1}}, &ref, &rref), "L = { ( 1; 2)}");
  // Row 1 stays the pivot row; row 2 becomes (0, 2 | 4).
  const int echelon[2][3] = {{1, 1, 3}, {0, 2, 4}}, reduced[2][3] = {{1, 0, 1}, {0, 1, 2}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(ref(i + 1, j + 1).q, echelon[i][j]);
      EXPECT_EQ(rref(i + 1, j + 1).q, reduced[i][j]);
    }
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
  Rows a(n, std::vector<Extended>(n + 1));
  std::vector<long long> x(n + 1);
  for (int j = 1; j <= n; ++j) x[j] = coef(rng);
  for (int i = 0; i < n; ++i) {
    Extended b = 0;
    for (int j = 0; j < n; ++j) {
      a[i][j] = coef(rng);
      b += a[i][j] * x[j + 1];
    }
    a[i][n] = b;
  }
  TTypedMatrix rref;
  const std::string L = Solve(a, nullptr, &rref);
  std::string expected = "L = { ( ";
  for (int j = 1; j <= n; ++j) expected += std::to_string(x[j]) + (j < n ? "; " : ")}");
  EXPECT_EQ(L, expected);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) EXPECT_EQ(rref(i, j).q, i == j ? 1 : 0) << i << "," << j;
    EXPECT_EQ(rref(i, n + 1).q, Whole(x[i]));
  }
}

// The pivot follows the scale of the rows: a system of tiny coefficients is solved as the same
// system times 1e15 would be.
TEST_F(GaussJordanTest, TinyCoefficientsKeepTheirSolutionSet) {
  struct Case {
    const char* what;
    Texts rows;
    const char* line;
  } cases[] = {
      {"unique", {{"1e-15", "1e-15", "3e-15"}, {"1e-15", "-1e-15", "1e-15"}}, "L = { ( 2; 1)}"},
      {"dependent", {{"1e-15", "2e-15", "3e-15"}, {"2e-15", "4e-15", "6e-15"}}, "L = { ( 3-2t; t ) | t ϵ R }"},
      {"inconsistent", {{"1e-15", "2e-15", "3e-15"}, {"2e-15", "4e-15", "7e-15"}}, "L = { }"},
      {"one tiny equation", {{"1", "1", "3"}, {"1e-20", "-1e-20", "1e-20"}}, "L = { ( 2; 1)}"},
      {"one tiny unknown", {{"1e-18", "1", "2"}, {"1e-18", "-1", "0"}}, "L = { ( 1E18; 1)}"},
      // 0 = 1E-16 is a contradiction: a typed right-hand side is exact, however small.
      {"all coefficients 0, tiny right-hand side", {{"0", "0", "1e-16"}, {"0", "0", "0"}}, "L = { }"},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve(c.rows), c.line) << c.what;
}

// Hilbert systems H x = (1, ..., 1) of order 8 to 12 typed as 1/k: their exact solutions are
// whole numbers (worked out in rational arithmetic), every digit of them shown.
TEST_F(GaussJordanTest, HilbertSystemsToEveryDigit) {
  for (int n = 8; n <= 12; ++n) {
    const auto texts = linear_cases::HilbertTexts(n);
    TTypedMatrix h(n, n + 1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n + 1; ++j) h(i, j) = TypedField(texts[i - 1][j - 1]);
    std::string expected = "L = { ( ";
    for (int i = 0; i < n; ++i)
      expected += std::to_string(linear_cases::kHilbertSolutions[n - 8][i]) + (i + 1 < n ? "; " : ")}");
    EXPECT_EQ(Solve(h), expected) << "order " << n;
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
    const std::string L = Solve(sys.rows);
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
    const char* x;
    const char* plain;
    const char* sign;
  } cases[] = {
      {"-1", "-t", "-t"},
      {"1", "t", "+t"},
      {"0", "", ""},
      {"1e-15", "1E-15t", "+1E-15t"},  // small is not 0: the unknowns may be of any scale
      {"0.9999999999999999", "t", "+t"},  // 1 to 15 digits
      {"0.999999999999999", "1t", "+1t"},
      {"2.5", "2.5t", "+2.5t"},
      {"-2.5", "-2.5t", "-2.5t"},
      {"1/3", "0.333333333t", "+0.333333333t"},
      {"-0.0000000012345678951", "-1.2345679E-9t", "-1.2345679E-9t"},
  };
  for (const auto& c : cases) {
    const mpq_class x = TypedField(c.x).q;
    EXPECT_EQ(ParamTerm("t", x), c.plain) << c.x;
    EXPECT_EQ(SignedParamTerm("t", x), c.sign) << c.x;
  }
}

// The solution line of each shared system and of the Fibonacci systems, every digit right.
TEST_F(GaussJordanTest, ExactSolutionLines) {
  using namespace linear_cases;
  std::vector<TSystem> all = kThreeByThree;
  all.insert(all.end(), kUnimodular.begin(), kUnimodular.end());
  all.push_back(kSinPi);
  for (const TSystem& sys : all) EXPECT_EQ(Solve(sys.rows), sys.line) << sys.name;
}

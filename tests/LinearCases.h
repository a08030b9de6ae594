// Linear systems shared by the tests of the solvers and of their worksheets: the numbers as a
// user types them, each row holding the coefficients and, last, the right-hand side. Ranks,
// determinants and solution lines were worked out once in exact fractions of the typed numbers
// (constants to 15 significant digits, parameter coefficients to 9, determinants to 8).
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/calc/UMatrix.h"

namespace linear_cases {

using Texts = std::vector<std::vector<const char*>>;
using Values = std::vector<std::vector<long double>>;

// The value of a typed text as the program reads it: exact, or a term with its bound.
inline TTypedValue TypedText(const std::string& text) { return TypedField(text); }

// The rows as typed, in a matrix of as many rows and columns.
inline TTypedMatrix TypedRows(const Texts& texts) {
  TTypedMatrix m(static_cast<int>(texts.size()), texts.empty() ? 0 : static_cast<int>(texts[0].size()));
  for (int i = 1; i <= m.Rows(); ++i)
    for (int j = 1; j <= m.Cols(); ++j) m(i, j) = TypedText(texts[i - 1][j - 1]);
  return m;
}

// The rows' values rounded to the nearest Extended.
inline Values Typed(const Texts& texts) {
  Values rows;
  for (const auto& r : texts) {
    rows.emplace_back();
    for (const char* t : r) rows.back().push_back(ToExtended(TypedText(t).q));
  }
  return rows;
}

struct TSystem {
  const char* name;
  Texts rows;
  int rank;          // of the coefficients
  bool solvable;
  const char* line;  // the solution line
  const char* det = nullptr;  // the determinant to 8 digits (square systems)
};

// Row 1 is 1000001·row 2 - 1000000·row 3 in its coefficients and 1 off in its right-hand side.
inline const Texts kOffByOne = {{"1", "-15800007.5", "12400004.1", "12900005.5"},
                                {"1", "-7.5", "4.1", "4.5"},
                                {"1", "8.3", "-8.3", "-8.4"}};
// Row 1 is 1000001·row 2 - 1000000·row 3, right-hand side included: a line of solutions.
inline const Texts kLine = {{"1", "3100005.9", "-12200004.7", "2700003.7"},
                            {"1", "5.9", "-4.7", "3.7"},
                            {"1", "2.8", "7.5", "1"}};
// Four equations with their rows scaled by 1E-9, 1, 1E6 and 1E12 (x1 = 1083/2858); then the
// last row replaced by the sum of the first two at its scale; then that row 1E9 off.
inline const Texts kScaled = {{"2e-9", "-1e-9", "0.5e-9", "3e-9", "1.5e-9"},
                              {"1", "4", "-2", "1", "2"},
                              {"0.3e6", "5e6", "3e6", "-1e6", "3.7e6"},
                              {"7e12", "1e12", "1e12", "1.1e12", "4e12"}};
inline const Texts kScaledDependent = {{"2e-9", "-1e-9", "0.5e-9", "3e-9", "1.5e-9"},
                                       {"1", "4", "-2", "1", "2"},
                                       {"0.3e6", "5e6", "3e6", "-1e6", "3.7e6"},
                                       {"3e12", "3e12", "-1.5e12", "4e12", "3.5e12"}};
inline const Texts kScaledContradiction = {{"2e-9", "-1e-9", "0.5e-9", "3e-9", "1.5e-9"},
                                           {"1", "4", "-2", "1", "2"},
                                           {"0.3e6", "5e6", "3e6", "-1e6", "3.7e6"},
                                           {"3e12", "3e12", "-1.5e12", "4e12", "3.501e12"}};
// The third row typed as the sum of the first two; then with its right-hand side 0.1 off.
inline const Texts kDecimalSum = {{"0.1", "0.2", "0.3", "0.4"},
                                  {"0.7", "1.1", "1.3", "0.9"},
                                  {"0.8", "1.3", "1.6", "1.3"}};
inline const Texts kDecimalSumOff = {{"0.1", "0.2", "0.3", "0.4"},
                                     {"0.7", "1.1", "1.3", "0.9"},
                                     {"0.8", "1.3", "1.6", "1.4"}};
// Ten equations of rank 2, combinations of the first two rows; rows 3 and 7 are a million times
// a combination. Then the first right-hand side 1 off.
inline const Texts kTenRankTwo = {
    {"1.5", "-2.3", "0.7", "4.1", "-3.3", "2.9", "0.6", "-1.8", "5.2", "-0.4", "3.1"},
    {"-0.9", "3.7", "2.2", "-1.6", "0.8", "-4.4", "1.9", "2.5", "-0.3", "1.2", "-2.6"},
    {"600000", "1400000", "2900000", "2500000", "-2500000", "-1500000", "2500000", "700000", "4900000", "800000", "500000"},
    {"3.9", "-8.3", "-0.8", "9.8", "-7.4", "10.2", "-0.7", "-6.1", "10.7", "-2", "8.8"},
    {"-4.2", "13.4", "5.9", "-8.9", "5.7", "-16.1", "5.1", "9.3", "-6.1", "4", "-10.9"},
    {"2.7", "0.5", "6.5", "9.1", "-8.3", "-0.1", "5.6", "-0.4", "15", "1.2", "4.1"},
    {"3300000", "-9700000", "-3700000", "7300000", "-4900000", "11700000", "-3200000", "-6800000", "5800000", "-2800000", "8300000"},
    {"-2.1", "0.9", "-3.6", "-6.6", "5.8", "-1.4", "-3.1", "1.1", "-10.1", "-0.4", "-3.6"},
    {"5.1", "-5.5", "5", "14.8", "-12.4", "7.2", "4.3", "-4.7", "20.5", "-0.4", "9.8"},
    {"-2.1", "12.5", "9.5", "-2.3", "-0.1", "-14.7", "8.2", "8.2", "4", "4.4", "-7.3"}};
inline const Texts kTenRankTwoOff = [] {
  Texts t = kTenRankTwo;
  t[0][10] = "4.1";
  return t;
}();
// Ten equations of rank 5: five rows and five combinations of them.
inline const Texts kTenRankFive = {
    {"6.9", "-2.5", "0.1", "8.6", "7.6", "4.5", "-8.3", "2.9", "-2.7", "7.6", "-7.7"},
    {"8.4", "-9.6", "-9.2", "23.1", "20.5", "-13.7", "21.4", "26.2", "-19", "18.3", "16.2"},
    {"-5", "-6.2", "0.5", "3", "-2.7", "0.7", "4.9", "-6.4", "5.6", "-2.7", "-8.7"},
    {"-13.4", "15.5", "-8.3", "-37.5", "-10.3", "-15.1", "-27", "-17", "14.5", "6", "19.5"},
    {"-3.5", "1.4", "-1.9", "-4.4", "0.9", "-5", "-7.2", "-5.5", "6.8", "6.8", "2.3"},
    {"-49.1", "-15.6", "-28.6", "-45.6", "-26.7", "-38.4", "9.8", "-36.5", "25.5", "-5.4", "10.8"},
    {"-5.8", "-5.7", "-9", "-8.9", "-3.7", "-3.5", "-4.8", "-4.8", "-1.6", "-1", "-4"},
    {"-34.4", "-13.1", "-32.9", "-47.3", "-27.7", "-28.3", "16.8", "-12", "-7.7", "-21.4", "17.3"},
    {"4.8", "8.3", "7", "-3.8", "-4.4", "8.6", "-4", "0.8", "-1.4", "-8.5", "0.2"},
    {"5.1", "-2.4", "20.9", "28.2", "1.1", "13.4", "26.6", "2.3", "7.6", "-10.2", "-11.7"}};
// The columns u = (1, 1, 1), v = (1, 2, 3), w = (2, 3, 4.00000000000001) and d = u + v + w:
// w is u + v but for 1E-14, and exactly a = b = c = 1.
inline const Texts kNearlyDependent = {{"1", "1", "2", "4"},
                                       {"1", "2", "3", "6"},
                                       {"1", "3", "4.00000000000001", "8.00000000000001"}};

inline const std::vector<TSystem> kSystems = {
    {"right-hand side 1 off a combination", kOffByOne, 2, false, "L = { }", "0"},
    {"combination of the other rows", kLine, 2, true,
     "L = { ( -1.43870967741935-18.5193548t; 0.870967741935484+3.93548387t; t ) | t ϵ R }", "0"},
    {"rows scaled 1E-9 to 1E12", kScaled, 4, true,
     "L = { ( 0.378936319104269; 0.531035689293212; 0.428061581525542; 0.353044086773968)}"},
    {"rows scaled 1E-9 to 1E12, dependent", kScaledDependent, 3, true,
     "L = { ( 0.888888888888889-1.44444444t; 0.463636363636364+0.190909091t; "
     "0.371717171717172+0.15959596t; t ) | t ϵ R }", "0"},
    {"rows scaled 1E-9 to 1E12, contradiction", kScaledContradiction, 3, false, "L = { }", "0"},
    {"dependent rows of decimals", kDecimalSum, 2, true,
     "L = { ( -8.66666666666667+2.33333333t; 6.33333333333333-2.66666667t; t ) | t ϵ R }", "0"},
    {"dependent rows of decimals, contradiction", kDecimalSumOff, 2, false, "L = { }", "0"},
    {"10x10 of rank 2", kTenRankTwo, 2, true, "L = {  Dimension > 5 }", "0"},
    {"10x10 of rank 2, contradiction", kTenRankTwoOff, 2, false, "L = { }", "0"},
    {"10x10 of rank 5", kTenRankFive, 5, true,
     "L = { ( -1.24267034240848-1.37472497p+1.27097814q-0.430200607r+1.15392005s+0.592308028t; "
     "4.4940660303832+1.75531347p-4.17427775q-2.68005093r+1.71882849s+0.773158722t; "
     "-3.95247354891981-1.78843818p+4.56482109q+3.24097801r-3.02070807s-1.11715481t; "
     "3.19863928440666+1.25465574p-5.07732111q-2.71812494r+1.99845728s+1.25314835t; "
     "-1.97413948058274-0.162803901p+4.25039946q+2.16053073r-2.3486367s-2.6867617t; "
     "p; q; r; s; t ) | p,q,r,s,t ϵ R }", "0"},
    {"nearly dependent vectors", kNearlyDependent, 3, true, "L = { ( 1; 1; 1)}", "1E-14"},
};

// Whole-number matrices of determinant -1 or 1 whose rows agree in their first 7 or 8 digits
// (consecutive Fibonacci numbers; 30000000 and its neighbours), with b = (1, 0).
inline const std::vector<TSystem> kUnimodular = {
    {"Fibonacci 39088169", {{"39088169", "24157817", "1"}, {"24157817", "14930352", "0"}}, 2, true,
     "L = { ( -14930352; 24157817)}", "-1"},
    {"Fibonacci 24157817", {{"24157817", "14930352", "1"}, {"14930352", "9227465", "0"}}, 2, true,
     "L = { ( 9227465; -14930352)}", "1"},
    {"30000000 and its neighbours", {{"30000000", "29999999", "1"}, {"29999999", "29999998", "0"}}, 2, true,
     "L = { ( -29999998; 29999999)}", "-1"},
};

// A coefficient typed as a term whose value is 0 (sin(pi) is -5E-20 in Extended): 0 by the
// decision, so sin(pi)·x1 = 1 has no solution.
inline const TSystem kSinPi = {"sin(pi)·x1 = 1", {{"sin(pi)", "0", "1"}, {"0", "1", "0"}}, 1, false, "L = { }", "0"};

// Systems of three equations for the worksheets that take 3x3 only (Hilbert's typed as 1/k).
inline const std::vector<TSystem> kThreeByThree = {
    {"1 and 1+1E-15, contradiction", {{"1", "1", "0", "1"}, {"1", "1.000000000000001", "0", "2"}, {"0", "0", "1", "3"}},
     3, true, "L = { ( -999999999999999; 1E15; 3)}", "1E-15"},
    {"1 and 1+1E-14", {{"1", "1", "0", "2"}, {"1", "1.00000000000001", "0", "2"}, {"0", "0", "1", "3"}}, 3, true,
     "L = { ( 2; 0; 3)}", "1E-14"},
    {"rows scaled 1E-9, 1, 1E12",
     {{"2e-9", "-1e-9", "0.5e-9", "1.5e-9"}, {"1", "4", "-2", "2"}, {"0.3e12", "5e12", "3e12", "3.7e12"}}, 3, true,
     "L = { ( 0.888888888888889; 0.463636363636364; 0.371717171717172)}", "49500"},
    {"rows scaled 1E-9, 1, 1E12, dependent",
     {{"2e-9", "-1e-9", "0.5e-9", "1.5e-9"}, {"1", "4", "-2", "2"}, {"3e12", "3e12", "-1.5e12", "3.5e12"}}, 2, true,
     "L = { ( 0.888888888888889; 0.277777777777778+0.5t; t ) | t ϵ R }", "0"},
    {"Hilbert 3", {{"1", "1/2", "1/3", "1"}, {"1/2", "1/3", "1/4", "1"}, {"1/3", "1/4", "1/5", "1"}}, 3, true,
     "L = { ( 3; -24; 30)}", "0.00046296296"},
    {"tiny entries", {{"1e-20", "0", "0", "1e-20"}, {"0", "2e-20", "0", "0"}, {"0", "0", "3e-20", "1"}}, 3, true,
     "L = { ( 1; 0; 3.33333333333333E19)}", "6E-60"},
    {"zero", {{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}, 0, true, "allgemeingültig", "0"},
    // The third column 2·v - u but for a change in its 12th to 16th digit; d = u + v + w.
    {"9.00000000009", {{"1", "4", "7", "12"}, {"2", "5", "8", "15"}, {"3", "6", "9.00000000009", "18.00000000009"}}, 3,
     true, "L = { ( 1; 1; 1)}", "-0.00000000027"},
    {"9.00000000000009", {{"1", "4", "7", "12"}, {"2", "5", "8", "15"}, {"3", "6", "9.00000000000009", "18.00000000000009"}},
     3, true, "L = { ( 1; 1; 1)}", "-2.7E-13"},
    {"9.000000000000009",
     {{"1", "4", "7", "12"}, {"2", "5", "8", "15"}, {"3", "6", "9.000000000000009", "18.000000000000009"}}, 3, true,
     "L = { ( 1; 1; 1)}", "-2.7E-14"},
    {"900000.000000009",
     {{"100000", "400000", "700000", "1200000"},
      {"200000", "500000", "800000", "1500000"},
      {"300000", "600000", "900000.000000009", "1800000.000000009"}},
     3, true, "L = { ( 1; 1; 1)}", "-270"},
    {"u, v and w = 2v - u + 2E-14 e3", {{"1", "4", "7", "12"}, {"2", "5", "8", "15"}, {"3", "6", "9.00000000000002", "18.00000000000002"}},
     3, true, "L = { ( 1; 1; 1)}", "-6E-14"},
};

// Every system of three equations above.
inline std::vector<TSystem> ThreeByThreeSystems() {
  std::vector<TSystem> all = kThreeByThree;
  for (const TSystem& s : kSystems)
    if (s.rows.size() == 3) all.push_back(s);
  return all;
}

// A 2x2 system as one of three equations: x3 = 1 added (the determinant stays).
inline TSystem WithThirdUnknown(const TSystem& s) {
  TSystem t = s;
  t.rows = {{s.rows[0][0], s.rows[0][1], "0", s.rows[0][2]},
            {s.rows[1][0], s.rows[1][1], "0", s.rows[1][2]},
            {"0", "0", "1", "1"}};
  t.rank = s.rank + 1;
  return t;
}

// The Hilbert system of order n typed as 1/(i+j-1), right-hand side 1 in every row.
inline std::vector<std::vector<std::string>> HilbertTexts(int n) {
  std::vector<std::vector<std::string>> rows(n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) rows[i - 1].push_back("1/" + std::to_string(i + j - 1));
    rows[i - 1].push_back("1");
  }
  return rows;
}

// The exact solutions of the Hilbert systems of order 8 to 12 with right-hand side 1 (whole
// numbers).
inline const std::vector<std::vector<long long>> kHilbertSolutions = {
    {-8, 504, -7560, 46200, -138600, 216216, -168168, 51480},
    {9, -720, 13860, -110880, 450450, -1009008, 1261260, -823680, 218790},
    {-10, 990, -23760, 240240, -1261260, 3783780, -6726720, 7001280, -3938220, 923780},
    {11, -1320, 38610, -480480, 3153150, -12108096, 28588560, -42007680, 37413090, -18475600, 3879876},
    {-12, 1716, -60060, 900900, -7207200, 34306272, -102918816, 199536480, -249420600, 193993800,
     -85357272, 16224936}};

// A whole matrix of order n and determinant 1: L·U of a unit lower and a unit upper triangular
// matrix with random whole entries from -k to k (the larger k and n, the worse its condition).
inline TTypedMatrix UnimodularMatrix(int n, int k, std::mt19937& rng) {
  std::uniform_int_distribution<int> entry(-k, k);
  std::vector<std::vector<mpz_class>> l(n, std::vector<mpz_class>(n)), u = l;
  for (int i = 0; i < n; ++i) {
    l[i][i] = u[i][i] = 1;
    for (int j = 0; j < i; ++j) l[i][j] = entry(rng);
    for (int j = i + 1; j < n; ++j) u[i][j] = entry(rng);
  }
  TTypedMatrix a(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int m = 0; m < n; ++m) a(i, j).q += l[i - 1][m] * u[m][j - 1];
  return a;
}

// The linear-systems worksheet section "lgs" of a system (keys "a" + row + column, "b" + row).
template <typename Rows>
inline std::string LgsSection(const Rows& rows) {
  std::string s = "[lgs]\nn=" + std::to_string(rows.size()) + "\n";
  char key[16];
  for (size_t i = 1; i <= rows.size(); ++i) {
    for (size_t j = 1; j <= rows.size(); ++j) {
      std::snprintf(key, sizeof key, "a%02zu%02zu=", i, j);
      s += key + std::string(rows[i - 1][j - 1]) + "\n";
    }
    s += "b" + std::to_string(i) + "=" + std::string(rows[i - 1][rows.size()]) + "\n";
  }
  return s;
}

}  // namespace linear_cases

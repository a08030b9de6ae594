#include "uGauss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

// Entries below Tiny times the scale of their row and column become 0 during elimination; the
// scale is the smaller of the largest coefficient magnitudes of the row and of the column, so
// that the rounding noise of a singular system is recognised whatever the size of its numbers
// (a system and the same system times 1e9 or times 1e-9 give the same solution set).
constexpr Extended Tiny = 1e-14L;
constexpr int MaxParams = 5;
const char* const ParamNames[MaxParams] = {"t", "s", "r", "q", "p"};  // from the last position

// One solve: the working copy of the augmented matrix and the order of its columns.
class TGaussJordan {
 public:
  TGaussJordan(const Matrix& a, int n) : A(a), n(n) {
    for (int k = 0; k <= MaxDim; ++k) ColumnOrder[k] = k;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const Extended m = std::fabs(A[i][j]);
        RowScale[i] = std::max(RowScale[i], m);
        ColScale[j] = std::max(ColScale[j], m);
      }
    ColScale[n + 1] = std::numeric_limits<Extended>::max();  // right-hand sides: their row alone
  }

  void ForwardEliminate() {
    for (int a = 1; a <= n - 1; ++a) EliminateColumn(a);
  }

  void BackSubstitute() {
    for (int i = n; i >= 1; --i) {
      if (A[i][i] != 0) {
        DivideRow(i, A[i][i]);
        EliminateAbove(i);
      }
    }
    // A divisor may leave a diagonal entry a hair away from 1.
    for (int i = n; i >= 1; --i)
      if (A[i][i] != 0) DivideRow(i, A[i][i]);
  }

  // The echelon form with its columns put back in the order of the unknowns.
  void CopyInUnknownOrder(Matrix& m) const {
    for (int i = 1; i <= n; ++i) {
      for (int p = 1; p <= n; ++p) m[i][ColumnOrder[p]] = A[i][p];
      m[i][n + 1] = A[i][n + 1];
    }
  }

  // The entries of the solution list: "( ", one per column position, the closing text.
  // False when the system has no solution.
  bool SolutionList(std::vector<std::string>& list) const;

  // The zero bound of entry (i, j).
  Extended Tolerance(int i, int j) const {
    return Tiny * std::min(RowScale[i], ColScale[j]);
  }

  // The unknown whose coefficients stand in column position p.
  int Unknown(int p) const { return ColumnOrder[p]; }

 private:
  bool ZeroCoefficients(int row, int from) const {
    for (int j = from; j <= n; ++j)
      if (A[row][j] != 0) return false;
    return true;
  }

  void SwapRows(int r1, int r2) {
    std::swap(A[r1], A[r2]);
    std::swap(RowScale[r1], RowScale[r2]);
  }

  void PivotRow(int a) {
    int p = a;
    for (int i = a + 1; i <= n; ++i)
      if (std::fabs(A[i][a]) > std::fabs(A[p][a])) p = i;
    if (p != a) SwapRows(a, p);
    if (std::fabs(A[a][a]) < Tolerance(a, a)) A[a][a] = 0;
  }

  // Rows a..n without a coefficient left in columns a..n move below the others, keeping the
  // order of both groups, so that the column exchange finds a pivot in row a whenever any row
  // below still has one. True when rows moved.
  bool LowerZeroRows(int a) {
    if (!ZeroCoefficients(a, a)) return false;
    std::vector<int> rows;
    for (int i = a; i <= n; ++i)
      if (!ZeroCoefficients(i, a)) rows.push_back(i);
    if (rows.empty()) return false;
    for (int i = a; i <= n; ++i)
      if (ZeroCoefficients(i, a)) rows.push_back(i);
    const Matrix old = A;
    const std::array<Extended, MaxDim + 2> oldScale = RowScale;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
      A[a + k] = old[rows[k]];
      RowScale[a + k] = oldScale[rows[k]];
    }
    return true;
  }

  void SubtractRow(int i, int k, Extended f) {
    for (int j = 1; j <= n + 1; ++j) {
      A[i][j] -= A[k][j] * f;
      if (std::fabs(A[i][j]) < Tolerance(i, j)) A[i][j] = 0;
    }
    A[i][k] = 0;
  }

  void SwapColumns(int a, int b) {
    if (a == b) return;
    for (int i = 1; i <= n; ++i) std::swap(A[i][a], A[i][b]);
    std::swap(ColumnOrder[a], ColumnOrder[b]);
    std::swap(ColScale[a], ColScale[b]);
  }

  void EliminateColumn(int a) {
    PivotRow(a);
    if (LowerZeroRows(a)) PivotRow(a);
    for (int f = a + 1; f <= n; ++f) {
      if (A[a][a] == 0) {
        int l = a;
        for (int m = a; m <= n; ++m)
          if (std::fabs(A[a][m]) > std::fabs(A[a][l])) l = m;
        SwapColumns(a, l);
      }
      if (A[a][a] != 0) SubtractRow(f, a, A[f][a] / A[a][a]);
    }
  }

  void DivideRow(int i, Extended d) {
    for (int j = 1; j <= n + 1; ++j) A[i][j] /= d;
    RowScale[i] /= std::fabs(d);
  }

  void EliminateAbove(int k) {
    for (int i = k - 1; i >= 1; --i) SubtractRow(i, k, A[i][k]);
  }

  Matrix A;
  int n;
  std::array<int, MaxDim + 1> ColumnOrder{};
  // The largest coefficient magnitude of each row (following its divisions) and column.
  std::array<Extended, MaxDim + 2> RowScale{}, ColScale{};
};

bool TGaussJordan::SolutionList(std::vector<std::string>& list) const {
  list.assign(1, "( ");
  if (RoundTo14(A[n][n]) == 1) {
    for (int i = 1; i <= n; ++i) list.push_back(GeneralFloatText(15, A[i][n + 1]));
    list.push_back(")");
    return true;
  }
  // Count the rows without a pivot from the bottom; each must read 0 = 0. All of them are
  // checked, also beyond the five parameters that can be written.
  int k = 1;
  while (true) {
    const int row = n - k + 1;
    // Measured against the coefficients the row had; a row without any keeps the absolute bound.
    const Extended scale = RowScale[row] > 0 ? RowScale[row] : 1;
    if (RoundTo14(A[row][n + 1] / scale) != 0) return false;
    if (k == n || RoundTo14(A[n - k][n - k]) == 1) break;
    ++k;
  }
  if (k > MaxParams) {
    list.push_back(" Dimension > 5 ");
    return true;
  }
  auto name = [&](int position) { return std::string(ParamNames[n - position]); };
  for (int i = 1; i <= n - k; ++i) {
    std::string entry = GeneralFloatText(15, A[i][n + 1]);
    for (int p = n - k + 1; p <= n; ++p) entry += SignedParamTerm(name(p), -A[i][p]);
    list.push_back(entry);
  }
  std::string names;
  for (int p = n - k + 1; p <= n; ++p) {
    list.push_back(name(p));
    names += (names.empty() ? "" : ",") + name(p);
  }
  list.push_back(" ) | " + names + " ϵ R ");
  return true;
}

}  // namespace

Extended RoundTo14(Extended x) { return std::trunc(x * 1e14L + 0.5L) / 1e14L; }

std::string ParamTerm(const std::string& name, Extended x) {
  const double c = static_cast<double>(std::trunc(x * 1e14L) / 1e14L);
  if (c == -1) return "-" + name;
  if (c == 1) return name;
  if (c == 0) return "";
  return GeneralFloatText(9, c) + name;
}

std::string SignedParamTerm(const std::string& name, Extended x) {
  std::string s = ParamTerm(name, x);
  return !s.empty() && s[0] != '-' ? "+" + s : s;
}

void GaussJordan(Matrix A, int n, Matrix& Ref, std::string& L, Matrix& Rref) {
  if (n < 1 || n >= MaxDim) throw std::invalid_argument("GaussJordan: size out of range");
  bool allZero = true;
  for (int i = 1; i <= n && allZero; ++i)
    for (int j = 1; j <= n + 1; ++j)
      if (A[i][j] != 0) {
        allZero = false;
        break;
      }
  if (allZero) {
    L = MessageText(37);
    return;
  }
  TGaussJordan g(A, n);
  g.ForwardEliminate();
  g.CopyInUnknownOrder(Ref);
  g.BackSubstitute();
  g.CopyInUnknownOrder(Rref);

  std::vector<std::string> list;
  L = "L = { ";
  if (g.SolutionList(list)) {
    if (list.size() == 2) {  // more free parameters than names
      L += list[1];
    } else {
      L += list[0];
      for (int i = 1; i <= n; ++i) {
        int p = 1;
        while (g.Unknown(p) != i) ++p;
        if (i > 1) L += "; ";
        L += list[p];
      }
      L += list[n + 1];
    }
  }
  L += "}";
}

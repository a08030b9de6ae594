/*
 * Solves a square linear system and writes its solution set as text. GaussJordan eliminates and
 * then reduces one TEchelon, copying each form out with CopyForm. SolutionSet reads the reduced
 * form: its pivots decide between an empty set, a single solution and one with parameters. The
 * caller's matrices and text change only once no stop can follow.
 */
#include "uGauss.h"

#include <stdexcept>
#include <vector>

#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

constexpr int MaxParams = 5;
const char* const ParamNames[MaxParams] = {"t", "s", "r", "q", "p"};  // from the last one

void CopyForm(const TEchelon& e, int n, TTypedMatrix& m) {
  m = TTypedMatrix(n, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) m(i, j) = e.Typed(i, j);
}

// A constant of the solution: 15 significant digits.
std::string Constant(const mpq_class& q) { return GeneralFloatText(15, ShownValue(q, 15)); }

// What stands between "L = { " and "}" for the reduced form e of n equations.
std::string SolutionSet(const TEchelon& e, int n) {
  if (!e.Consistent()) return "";
  std::vector<int> pivotRow(n + 1, 0);  // by unknown; 0 for a free one
  for (int k = 1; k <= e.Rank(); ++k) pivotRow[e.PivotCol(k)] = k;
  std::string set = "( ";
  if (e.Rank() == n) {
    for (int i = 1; i <= n; ++i) set += (i > 1 ? "; " : "") + Constant(e.Value(i, n + 1));
    return set + ")";
  }
  const int k = n - e.Rank();
  if (k > MaxParams) return " Dimension > 5 ";
  std::vector<int> free;
  for (int j = 1; j <= n; ++j)
    if (pivotRow[j] == 0) free.push_back(j);
  std::vector<std::string> name(n + 1);
  std::string names;
  for (int m = 0; m < k; ++m) {
    // Names are given out backwards: with two free unknowns the first gets ParamNames[1], "s", and
    // the last gets "t".
    name[free[m]] = ParamNames[k - 1 - m];
    names += (m > 0 ? "," : "") + name[free[m]];
  }
  for (int i = 1; i <= n; ++i) {
    if (i > 1) set += "; ";
    if (pivotRow[i] == 0) {
      set += name[i];
      continue;
    }
    set += Constant(e.Value(pivotRow[i], n + 1));
    // Moving a free unknown to the right-hand side flips its sign: the row x1 + 2·x2 = 3 with x2
    // free gives "3-2t".
    for (int f : free) set += SignedParamTerm(name[f], -e.Value(pivotRow[i], f));
  }
  return set + " ) | " + names + " ϵ R ";
}

}  // namespace

std::string ParamTerm(const std::string& name, const mpq_class& x) {
  if (sgn(x) == 0) return "";
  // A coefficient of 1 is left out, so the term reads "t" and not "1t".
  if (ShownValue(abs(x), 15) == 1) return (sgn(x) < 0 ? "-" : "") + name;
  return GeneralFloatText(9, ShownValue(x, 9)) + name;
}

std::string SignedParamTerm(const std::string& name, const mpq_class& x) {
  std::string s = ParamTerm(name, x);
  return !s.empty() && s[0] != '-' ? "+" + s : s;
}

bool GaussJordan(const TTypedMatrix& A, int n, TTypedMatrix& Ref, std::string& L, TTypedMatrix& Rref,
                 const TPoll& poll) {
  if (n < 1 || n >= MaxDim || A.Rows() < n || A.Cols() < n + 1)
    throw std::invalid_argument("GaussJordan: size out of range");
  bool allZero = true;
  for (int i = 1; i <= n && allZero; ++i)
    for (int j = 1; j <= n + 1 && allZero; ++j) allZero = TypedZero(A(i, j));
  if (allZero) {
    L = MessageText(37);
    return true;
  }
  TEchelon e(n, n, 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) e.Set(i, j, A(i, j));
  if (!e.Eliminate(poll)) return false;
  // Reduce works on e in place, so the echelon form must be copied before it. The copy stays local
  // because a stop in Reduce must leave Ref untouched.
  TTypedMatrix ref;
  CopyForm(e, n, ref);
  if (!e.Reduce(poll)) return false;
  Ref = std::move(ref);
  CopyForm(e, n, Rref);
  L = "L = { " + SolutionSet(e, n) + "}";
  return true;
}

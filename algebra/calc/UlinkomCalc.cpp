/*
 * Finds the coefficients that combine three vectors into a fourth by solving a 3 x 4 system
 * exactly, and writes the vector equation above the answer. The equation appears whether or not
 * the system has a single solution.
 */
#include "UlinkomCalc.h"

#include "UsprodCalc.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

std::vector<std::string> LinKomLines(const TTypedVec3& u, const TTypedVec3& v, const TTypedVec3& w,
                                     const TTypedVec3& d) {
  TTypedMatrix ab(3, 4);
  const TTypedVec3* cols[4] = {&u, &v, &w, &d};
  // Each vector fills one column, so row i is the equation for coordinate i and column 4 is the
  // right-hand side.
  for (int j = 1; j <= 4; ++j)
    for (int i = 1; i <= 3; ++i) ab(i, j) = (*cols[j - 1])[i - 1];
  std::vector<TTypedValue> x;
  const int status = TypedSolve(ab, x);

  const auto U = VectorCells(u), V = VectorCells(v), W = VectorCells(w), D = VectorCells(d);
  std::vector<std::string> lines{"",
                                 "    " + U[0] + "     " + V[0] + "     " + W[0] + "   " + D[0],
                                 "  a·" + U[1] + " + b·" + V[1] + " + c·" + W[1] + " = " + D[1],
                                 "    " + U[2] + "     " + V[2] + "     " + W[2] + "   " + D[2],
                                 ""};
  // Any status but 1 ends here, before x is read.
  if (status != 1) {
    lines.push_back(GetText(ILinKom, 2));
    return lines;
  }
  const auto coefficient = [&](int i) { return ScaledFloatText(8, ShownValue(x[i], 8), 0); };
  lines.push_back(GetText(ILinKom, 3));
  lines.push_back("  a = " + coefficient(1) + "  b = " + coefficient(2) + "  c = " + coefficient(3));
  return lines;
}

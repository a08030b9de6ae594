#include "UlinkomCalc.h"

#include "UsprodCalc.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

std::vector<std::string> LinKomLines(const TVec3& u, const TVec3& v, const TVec3& w,
                                     const TVec3& d) {
  Matrix a{};
  Vektor b{}, x{};
  const TVec3* cols[3] = {&u, &v, &w};
  for (int j = 1; j <= 3; ++j) {
    a[1][j] = cols[j - 1]->x;
    a[2][j] = cols[j - 1]->y;
    a[3][j] = cols[j - 1]->z;
  }
  b[1] = d.x;
  b[2] = d.y;
  b[3] = d.z;
  int status = 0;
  GaussSolve(a, b, 3, x, status);

  const auto U = VectorCells(u), V = VectorCells(v), W = VectorCells(w), D = VectorCells(d);
  std::vector<std::string> lines{"",
                                 "    " + U[0] + "     " + V[0] + "     " + W[0] + "   " + D[0],
                                 "  a·" + U[1] + " + b·" + V[1] + " + c·" + W[1] + " = " + D[1],
                                 "    " + U[2] + "     " + V[2] + "     " + W[2] + "   " + D[2],
                                 ""};
  if (status != 1) {
    lines.push_back(GetText(ILinKom, 2));
    return lines;
  }
  lines.push_back(GetText(ILinKom, 3));
  lines.push_back("  a = " + FloatText(8, x[1]) + "  b = " + FloatText(8, x[2]) + "  c = " + FloatText(8, x[3]));
  return lines;
}

/*
 * Supplies the shared helpers of the space worksheets: vector measures, tolerance decisions, the
 * section circle of a sphere, and text rows for the result pages. The functions keep no state
 * between calls. One ColumnRows turns its point into three cells and hands them to the other,
 * which lays out the rows.
 */
#include "USpaceCalc.h"

#include <cmath>

#include "core/calc/UFigure.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"

namespace {
// The sine below which two directions count as parallel (as DirectionsParallel decides).
constexpr Extended ParallelSine = 1e-16L;
}  // namespace

Extended VecNorm(TVec3 a) { return sqrtl(VecDot(a, a)); }

// Compares exactly, without a tolerance: a tiny vector that is not zero still counts as a
// direction or a normal.
bool IsZeroVec(TVec3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }

Extended TouchBound(Extended lengths, Extended places) { return FigureTolerance(lengths, places); }

TCutCircle CutCircle(const std::array<mpq_class, 3>& m, const mpq_class& q, int count, Extended rounded) {
  constexpr int kDigits = (27 - 4) / 3;
  TCutCircle c;
  c.m = {CheckFinite(ToExtended(m[0])), CheckFinite(ToExtended(m[1])), CheckFinite(ToExtended(m[2]))};
  c.shownM = {ShownValue(m[0], kDigits), ShownValue(m[1], kDigits), ShownValue(m[2], kDigits)};
  if (count == 2) {
    // The root is taken only of a positive q; with count 1 this block is skipped and both radii
    // keep their initial 0.
    c.r = sgn(q) > 0 ? CheckFinite(ShownSqrt(q, 18)) : rounded;
    c.shownR = sgn(q) > 0 ? CheckFinite(ShownSqrt(q, 8)) : rounded;
  }
  return c;
}

bool Negligible(Extended x, Extended size, Extended places) {
  return fabsl(x) <= TouchTolerance * fabsl(size) + FigureTolerance(0, places);
}

Extended Places(TVec3 a) { return fabsl(a.x) + fabsl(a.y) + fabsl(a.z); }

Extended Place(TVec3 a) { return FMax3(fabsl(a.x), fabsl(a.y), fabsl(a.z)); }

bool ParallelToPlane(TVec3 n, TVec3 u) {
  const Extended k = VecDot(n, u);
  // Comparing squares spares the roots and the sign of k: n = (0, 0, 1) and u = (1, 0, 1) give 1
  // <= 1e-32·2, so not parallel.
  return k * k <= ParallelSine * ParallelSine * VecDot(n, n) * VecDot(u, u);
}

std::vector<std::string> ColumnRows(const std::string& head, TVec3 point,
                                    const std::vector<std::pair<std::string, TVec3>>& terms, Extended scale) {
  std::string cells[3];
  ColumnCells(cells[0], cells[1], cells[2], point.x, point.y, point.z, scale);
  return ColumnRows(head, cells, terms);
}

std::vector<std::string> ColumnRows(const std::string& head, const std::string (&point)[3],
                                    const std::vector<std::pair<std::string, TVec3>>& terms) {
  const std::string &top = point[0], &middle = point[1], &bottom = point[2];
  const int indent = static_cast<int>(head.size());
  // The arrow and its blanks fill four columns, so head needs at least four characters; "g : x = "
  // has eight, which puts four blanks before the arrow.
  std::vector<std::string> rows = {Blanks(indent - 4) + "->  " + top, head + middle, Blanks(indent) + bottom};
  for (const auto& [param, v] : terms) {
    std::string c1, c2, c3;
    ColumnCells(c1, c2, c3, v.x, v.y, v.z);
    // Five blanks match " + ", a one-letter parameter and the dot; a longer name would shift the
    // middle row.
    rows[0] += "     " + c1;
    rows[1] += " + " + param + "·" + c2;
    rows[2] += "     " + c3;
  }
  return rows;
}

std::string TypedPointText(const std::string& name, const std::string (&texts)[3]) {
  return " " + name + "(" + texts[0] + "|" + texts[1] + "|" + texts[2] + ")";
}

void AddHeading(std::vector<std::string>& lines, TTextIndex topic, int n) {
  lines.push_back(GetText(topic, n));
  lines.push_back(GetTextUnderline(topic, n));
}

Extended SphereExtent(TVec3 M, Extended r) {
  const Extended a = fabsl(r);
  return FMax3(fabsl(M.x) + a, fabsl(M.y) + a, fabsl(M.z) + a);
}

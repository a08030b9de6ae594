// Pieces shared by the intersection, distance and through-points worksheets in space: vector
// lengths, the tolerance that tells touching and coplanar givens from rounding, the column
// vector rows of lines and planes in the result pages, and the extent of a sphere in a scene.
// Standard C++ only.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"

// Four points lie in one plane when the volume they span is at most this part of the product of
// their distances (Negligible): rounding of typed values and terms (1/3, sqrt(2)) and the 15
// digits the point dialogs fill in stay far below it at every scale.
inline constexpr Extended TouchTolerance = 1e-12L;

Extended VecNorm(TVec3 a);
bool IsZeroVec(TVec3 a);
// The bound within which two lengths of a figure agree: touching lines, planes and spheres. It is
// the rounding of the figure's own lengths and of its coordinates (FigureTolerance of the core,
// the bound the plane worksheets decide by): `lengths` is the sum of the lengths a length was
// formed from (radii, distances), `places` that of the coordinates that entered it (a typed
// coordinate is exact only to a unit of its own last place). A figure far from the origin
// decides as the same figure at the origin, up to the rounding of where it lies.
Extended TouchBound(Extended lengths, Extended places = 0);
// The circle in which a sphere meets a plane or a sphere, from its exact centre m and the square
// q of its radius: where they cross (count 2) the radius is sqrt(q), or `rounded` where the
// rounding of the givens decided against q; touching (count 1), 0. The nearest Extended for the
// scene, and what the page shows: m with 7 digits (PointText3 at the width 27), the radius
// with 8, each rounded once. Throws MathFault 22 beyond the range.
struct TCutCircle {
  TVec3 m{}, shownM{};
  Extended r = 0, shownR = 0;
};
TCutCircle CutCircle(const std::array<mpq_class, 3>& m, const mpq_class& q, int count, Extended rounded);
// Whether x, the volume four points span, is negligible against the product `size` of their
// distances: |x| <= TouchTolerance·size plus the rounding that coordinates of the magnitude
// `places` carry into it.
bool Negligible(Extended x, Extended size, Extended places = 0);
// The sum of the magnitudes of a point's coordinates: what a length formed from them rounds by.
Extended Places(TVec3 a);
// The largest magnitude of a point's coordinates.
Extended Place(TVec3 a);
// Whether a line with the direction u runs parallel to a plane with the normal n: n·u is
// negligible against |n|·|u| in the sense in which two lines decide that their directions are
// parallel. A zero vector counts as parallel.
bool ParallelToPlane(TVec3 n, TVec3 u);

// The rows of "head point + p1·v1 + p2·v2 ..." with the point and the vectors as column vectors
// (cells of ColumnCells): the arrow row above the head, the head row, the third row, so that the
// arrow stands over the x:
//   "    ->  | 1 |     | 2 |"
//   "g : x = | 2 | + r·| 1 |"
//   "        | 3 |     |-1 |"
// The point's cells are written at the size `scale` (ScaledFloatText; 0: as they are).
std::vector<std::string> ColumnRows(const std::string& head, TVec3 point,
                                    const std::vector<std::pair<std::string, TVec3>>& terms, Extended scale = 1);
// The same with the point's three cells made beforehand (fractions, for example).
std::vector<std::string> ColumnRows(const std::string& head, const std::string (&point)[3],
                                    const std::vector<std::pair<std::string, TVec3>>& terms);

// A point with its coordinates as typed: " name(x|y|z)".
std::string TypedPointText(const std::string& name, const std::string (&texts)[3]);

// Appends text n of the topic and its underline of "=".
void AddHeading(std::vector<std::string>& lines, TTextIndex topic, int n);

// The extent of a sphere in a scene: the largest of |M.x| + |r|, |M.y| + |r|, |M.z| + |r|.
Extended SphereExtent(TVec3 M, Extended r);

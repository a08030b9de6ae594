/*
 * Cuts lines and planes to the cube and samples spheres and circles as polylines, all in scene
 * units. Points and radii are scaled by s first, while directions and normals are not, since their
 * length does not matter. Lines are tested against the cube with the rounded excess of CubeExcess,
 * planes by a direct comparison with L.
 */
#include "Ugeo3dCalc.h"

#include <cmath>
#include <cstdlib>

#include "core/calc/Umath.h"

namespace {

TVec3 Scaled(TVec3 p, Extended s) { return {s * p.x, s * p.y, s * p.z}; }

Extended Coord(const TVec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

void SetCoord(TVec3& p, int axis, Extended v) { (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v; }

// The negated comparison also rejects a NaN coordinate, which would slip through a test for an
// excess above 0.
bool InCube(const TVec3& p, Extended L) {
  for (int axis = 0; axis < 3; ++axis)
    if (!(CubeExcess(Coord(p, axis), L) <= 0)) return false;
  return true;
}

// Two crossing points closer than the cube's tolerance are one point (an edge or a corner met
// through two faces).
bool SamePoint(const TVec3& a, const TVec3& b) {
  constexpr Extended tol = 1e-7L;
  return fabsl(a.x - b.x) <= tol && fabsl(a.y - b.y) <= tol && fabsl(a.z - b.z) <= tol;
}

// The polyline of 121 points at 3-degree steps, point(φ in degrees) for φ = 0 .. 360.
template <typename F>
TPolyline3 Round121(F point) {
  TPolyline3 line;
  line.reserve(121);
  for (int j = 0; j <= 120; ++j) line.push_back(point(Extended(3 * j)));
  return line;
}

}  // namespace

Extended CubeExcess(Extended v, Extended L) { return nearbyintl((fabsl(v) - L) * 1e7L) / 1e7L; }

bool LineInCube(TVec3 A, TVec3 u, Extended L, Extended s, TVec3& p1, TVec3& p2) {
  A = Scaled(A, s);
  TVec3 found[2];
  int count = 0;
  auto addCubePoint = [&](Extended t) {
    const TVec3 p{A.x + t * u.x, A.y + t * u.y, A.z + t * u.z};
    // Take s = 1, L = 100, A = (100, 100, 0) and u = (1, 2, 0): x = L and y = L both give A, which
    // counts once, and y = -L then gives the other end (0, -100, 0).
    if (!InCube(p, L) || (count == 1 && SamePoint(found[0], p))) return;
    found[count++] = p;
  };
  for (int axis = 0; axis < 3; ++axis) {
    const Extended a = Coord(A, axis), d = Coord(u, axis);
    // A line parallel to this pair of faces has no single crossing with them, and the division
    // below would fail; a zero u skips all three axes and leaves count at 0.
    if (d == 0) continue;
    for (int side : {1, -1})
      if (count < 2) addCubePoint((side * L - a) / d);
  }
  if (count < 2) return false;
  p1 = found[0];
  p2 = found[1];
  return true;
}

std::vector<TPolyline3> PlaneInCube(TVec4 E, Extended L, Extended s) {
  const Extended T = s * E.t;
  const TVec3 n{E.x, E.y, E.z};
  std::vector<TPolyline3> faces;
  for (int i : {-3, -2, -1, 1, 2, 3}) {
    const int faceAxis = std::abs(i) - 1;
    TPolyline3 face;
    for (int j = -3; j <= 3; ++j) {
      if (j == 0 || std::abs(j) == std::abs(i)) continue;
      const int edgeAxis = std::abs(j) - 1;
      // The axis numbers 0, 1 and 2 add up to 3, so the face z (2) and the edge x (0) leave c = 1,
      // the y axis.
      const int c = 3 - faceAxis - edgeAxis;  // the axis along the edge
      const Extended ec = Coord(n, c);
      // The plane runs parallel to this edge. For z = 50 with L = 100 and s = 1, the faces z = -L
      // and z = L get no points, and each of the other four gets two, from its edges along z.
      if (ec == 0) continue;
      TVec3 p;
      SetCoord(p, faceAxis, i < 0 ? -L : L);
      SetCoord(p, edgeAxis, j < 0 ? -L : L);
      const Extended value =
          (T - Coord(n, faceAxis) * Coord(p, faceAxis) - Coord(n, edgeAxis) * Coord(p, edgeAxis)) / ec;
      if (!(fabsl(value) <= L)) continue;
      SetCoord(p, c, value);
      // A corner can be found through two edges: x - y = 0 gives on z = L the point (-L, -L, L)
      // twice, then (L, L, L) twice, which still draws one segment.
      face.push_back(p);
    }
    if (!face.empty()) faces.push_back(std::move(face));
  }
  return faces;
}

std::vector<TPolyline3> SpherePolylines(TVec3 M, Extended r, Extended s) {
  M = Scaled(M, s);
  r *= s;
  std::vector<TPolyline3> lines;
  for (int i = 0; i <= 12; ++i) {
    const Extended ca = CosDeg(15 * i), sa = SinDeg(15 * i);
    lines.push_back(Round121([&](Extended b) {
      const Extended cb = CosDeg(b);
      return TVec3{M.x + r * cb * ca, M.y + r * cb * sa, M.z + r * SinDeg(b)};
    }));
  }
  for (int i = -6; i <= 6; ++i) {
    // At latitude 60 degrees (i = 4) the circle has half the sphere's radius.
    const Extended z = M.z + r * SinDeg(15 * i), rho = r * CosDeg(15 * i);
    lines.push_back(Round121([&](Extended e) {
      return TVec3{M.x + rho * CosDeg(e), M.y + rho * SinDeg(e), z};
    }));
  }
  return lines;
}

TPolyline3 CirclePolyline(TVec3 M, Extended r, TVec3 n, Extended s) {
  M = Scaled(M, s);
  r *= s;
  return Round121([&](Extended phi) {
    const Extended c = CosDeg(phi), sn = SinDeg(phi);
    TVec3 d;
    if (n.z != 0)
      d = {c, sn, -(n.x * c + n.y * sn) / n.z};
    else if (n.y != 0)
      d = {c, -(n.x * c + n.z * sn) / n.y, sn};
    else
      d = {0, c, sn};
    // Stretches d to the length r. Two components of d are the cosine and sine of phi, so its
    // length is at least 1 and the division is sound even for a zero normal.
    const Extended k = r / sqrtl(d.x * d.x + d.y * d.y + d.z * d.z);
    return TVec3{M.x + k * d.x, M.y + k * d.y, M.z + k * d.z};
  });
}

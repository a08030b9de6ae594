// Geometry of the rotatable scenes of the spatial worksheets: the parts of lines and planes that
// lie inside the scene's cube, and the polylines of wire spheres and circles. Standard C++ only;
// Ugeo3d.h puts the results into a scene.
//
// Scene units: every routine takes world coordinates (the worksheet's values) and a scale
// factor s, and returns s times the world coordinates. The visible region is the cube [-L, L]
// in x, y and z (L is half the cube edge in scene units).
#pragma once

#include <vector>

#include "core/calc/ZfTypes.h"

// A polyline: the first point starts it, each further point continues it.
using TPolyline3 = std::vector<TVec3>;

// How far the coordinate v lies outside [-L, L], rounded to seven decimals (halves to even):
// Round((|v| - L)·10^7)/10^7. A point counts as inside the cube when no coordinate has an
// excess above 0, that is when each lies within L plus half a unit of the seventh decimal.
// NaN for a NaN coordinate.
Extended CubeExcess(Extended v, Extended L);

// The chord of the line X = s·A + t·u (u is not scaled) inside the cube: its two ends in p1 and
// p2, found on the faces x = L, x = -L, y = L, y = -L, z = L, z = -L in this order. A crossing
// point found twice (where the line passes an edge or a corner of the cube) counts once, so such
// a line keeps its whole chord. False, with p1 and p2 unspecified, when the line misses the
// cube, only touches it in one point, or u is the zero vector.
bool LineInCube(TVec3 A, TVec3 u, Extended L, Extended s, TVec3& p1, TVec3& p2);

// The trace of the plane E.x·X + E.y·Y + E.z·Z = s·E.t (the coefficients are not scaled) on the
// six faces of the cube, one polyline per face that the plane crosses, in the face order
// z = -L, y = -L, x = -L, x = L, y = L, z = L. On each face the points are where the plane meets
// the face's four edges, in the edge order x = -L, y = -L, z = -L, x = L, y = L, z = L without
// the face's own axis. Empty when the plane misses the cube or its coefficients are all zero.
std::vector<TPolyline3> PlaneInCube(TVec4 E, Extended L, Extended s);

// The wire sphere of centre s·M and radius s·r: first 13 meridians (longitudes 0, 15, ..., 180
// degrees, so 0 and 180 give the same circle; each a full great circle of 121 points 3 degrees
// apart, from the equator over the north pole round to the equator again), then 13 latitude
// circles (latitudes -90, -75, ..., 90 degrees, 121 points each from longitude 0 round to 360;
// the poles are circles of radius 0).
std::vector<TPolyline3> SpherePolylines(TVec3 M, Extended r, Extended s);

// The circle of centre s·M and radius s·r in the plane through M perpendicular to n (n need not
// be a unit vector), as a closed polyline of 121 points. The point for φ = 0, 3, ..., 360
// degrees lies in the direction d = (cos φ, sin φ, -(n.x·cos φ + n.y·sin φ)/n.z) from the
// centre; for n.z = 0, d = (cos φ, -(n.x·cos φ + n.z·sin φ)/n.y, sin φ); for n.y = n.z = 0,
// d = (0, cos φ, sin φ). The points are therefore not evenly spaced in angle. A zero normal
// gives the circle in the y-z plane of the centre.
TPolyline3 CirclePolyline(TVec3 M, Extended r, TVec3 n, Extended s);

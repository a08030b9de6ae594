// Closed-form geometry of the plane- and space-geometry calculators: the quantities of a
// triangle given by its vertices and sides, and vector, line and plane helpers in space.
// A plane TVec4 (x, y, z, t) is x·X + y·Y + z·Z = t. Angles are degrees whatever AngleMode is.
// Degenerate data (a zero direction or normal, sides that form no triangle) throw MathFault.
#pragma once

#include "ZfTypes.h"

// The quantities of the triangle A, B, C with the sides s.a = |BC|, s.b = |CA|, s.c = |AB|
// (the caller passes sides that fit the points): the angles α, β, γ in degrees; the heights,
// medians and angle bisectors on a, b, c; circum and incircle with the centre in x, y and the
// radius in z; areaPerim.x the area, areaPerim.y the perimeter.
void CalcTriangle(TDrei s, TVec2 A, TVec2 B, TVec2 C, TDrei& angles, TDrei& heights,
                  TDrei& medians, TDrei& bisectors, TVec3& circum, TVec3& incircle,
                  TVec2& areaPerim);

TVec3 VecSub(TVec3 a, TVec3 b);
TVec3 VecCross(TVec3 a, TVec3 b);
Extended VecDot(TVec3 a, TVec3 b);
// The distance |a - b|.
Extended PointDist(TVec3 a, TVec3 b);

// Whether u and v point along one line: their cross product is zero, or so small against
// |u|·|v| (below 1e-16 of it) that only the rounding of computed terms can have made it.
// A zero vector counts as parallel to everything.
bool DirectionsParallel(TVec3 u, TVec3 v);

// n := the normal (e.x, e.y, e.z) of the plane e.
void PlaneNormal(TVec4 e, TVec3& n);
// The plane through p1, p2, p3: u := p2 - p1 and v := p3 - p1, each made whole by ScaleToInt3;
// the normal u × v made whole likewise; e.t := p1·normal. Collinear points give a zero normal.
void PlaneFrom3Points(TVec3 p1, TVec3 p2, TVec3 p3, TVec3& u, TVec3& v, TVec4& e);
// The plane through p spanned by u and v: normal u × v made whole by ScaleToInt3; e.t := p·normal.
void PlaneFromPointDirs(TVec3 p, TVec3 u, TVec3 v, TVec4& e);

// The angle between two lines with the directions u and v, 0 to 90 degrees (0 for directions
// that DirectionsParallel calls parallel).
Extended LineAngle(TVec3 u, TVec3 v);
// The distance of the origin from the line X = p + t·u.
Extended LineOriginDist(TVec3 p, TVec3 u);
// The distance of q from the line X = p0 + t·u.
Extended PointLineDist(TVec3 p0, TVec3 u, TVec3 q);
// (p·n - e.t)/|n| with n the normal of e: signed, positive on the side n points to.
Extended PointPlaneDist(TVec3 p, TVec4 e);

// The closest points f1 = a1 + r·u1 and f2 = a2 + s·u2 of two lines and their distance d.
// For parallel directions (DirectionsParallel) parallel := true, r := 0 and f2 is the foot of
// a1 on the second line.
void CommonPerpendicular(TVec3 a1, TVec3 u1, TVec3 a2, TVec3 u2, TVec3& f1, TVec3& f2,
                         Extended& r, Extended& s, Extended& d, bool& parallel);

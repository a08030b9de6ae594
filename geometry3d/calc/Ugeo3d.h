// The scene helpers of the spatial worksheets: points, segments, lines and planes cut to the
// cube, wire spheres and circles put into the scene model (Rot3DModel), and the scene set up
// around them. Standard C++: they run and are tested without a display; a form passes its scene
// widget Rot3D, which is a model. The geometry is Ugeo3dCalc.h's; these routines only hand it to
// the scene.
//
// Every routine takes world coordinates and the scale factor s; what goes into the scene is s
// times the world coordinate. The visible region is the cube [-L, L]^3 in scene units. The items
// stay in the scene until its Clear. A worksheet draws a scene so:
//
//   Rot3D1->Clear();
//   const Extended L = Rot3D1->Height() / 2, s = L / extent;
//   DrawLineInCube(*Rot3D1, 2, clBlue, p, u, L, s);
//   ...
//   InitScene(*Rot3D1, L);   // last: cube, axes, view angles
#pragma once

#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

// Sets the scene up around the items already added: rotation and zoom by the mouse, the cube of
// edge 2L with its faces, the positive axes of length L with their names and the negative
// half-axes in the hidden-line colour, the origin at (Width / 2, Height·4/7), the view angles
// (100, 0, 240); then shows it (MakeVisible).
void InitScene(Rot3DModel& scene, Extended L);

// A mark (a small square) at s·(x, y, z).
void DrawMark3D(Rot3DModel& scene, TColor colour, TVec3 p, Extended s);

// The segment from s·a to s·b.
void DrawSegment3D(Rot3DModel& scene, int width, TColor colour, TVec3 a, TVec3 b, Extended s);

// The part of the line X = s·A + t·u inside the cube (u is not scaled); nothing when the line
// misses the cube or u is zero.
void DrawLineInCube(Rot3DModel& scene, int width, TColor colour, TVec3 A, TVec3 u, Extended L, Extended s);

// The outline of the plane's section with the cube, face by face; nothing when the plane misses
// the cube or its normal is zero.
void DrawPlaneInCube(Rot3DModel& scene, TVec4 E, int width, Extended L, Extended s, TColor colour);

// The wire sphere of centre s·M and radius s·r (13 meridians, 13 latitude circles) in the
// current line width.
void DrawSphere3D(Rot3DModel& scene, TVec3 M, TColor colour, Extended r, Extended s);

// The circle of centre s·M and radius s·r in the plane through M perpendicular to n.
void DrawCircle3D(Rot3DModel& scene, int width, TColor colour, TVec3 M, Extended r, TVec3 n, Extended s);

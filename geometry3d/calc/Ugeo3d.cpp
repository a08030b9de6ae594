/*
 * Puts the polylines and chords computed by Ugeo3dCalc into the scene model, narrowing Extended to
 * double on the way. The drawing routines set the scene's colour and, except for marks and
 * spheres, its line width, which they put back to 1 afterwards. The colour stays as last set, so
 * each routine sets its own before adding items.
 */
#include "Ugeo3d.h"

#include <cmath>

#include "geometry3d/calc/Ugeo3dCalc.h"

namespace {

double D(Extended v) { return static_cast<double>(v); }

// The first point only moves the pen, so separate polylines are not joined; a line of one point
// draws no stroke.
void Polyline(Rot3DModel& scene, const TPolyline3& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const TVec3& p = line[i];
    if (i == 0)
      scene.Moveto(D(p.x), D(p.y), D(p.z));
    else
      scene.Drawto(D(p.x), D(p.y), D(p.z));
  }
}

void Segment(Rot3DModel& scene, TVec3 a, TVec3 b) {
  scene.Line(D(a.x), D(a.y), D(a.z), D(b.x), D(b.y), D(b.z));
}

}  // namespace

void InitScene(Rot3DModel& scene, Extended L) {
  scene.MouseAction = maRotAndZoom;
  scene.BoundBoxStyle = bbFaces;
  scene.ShowAxes = true;
  // The cube is as large as the control allows; a huge or invalid L leaves no cube.
  const Extended edge = 2 * L;
  // The range test comes before the cast because converting a NaN or a value too large for int is
  // undefined. L = 150.5 gives the edge 301.
  scene.AxSize = std::isfinite(edge) && edge > 0 && edge < 1e9L ? static_cast<int>(edge) : 0;
  scene.BoundBoxSize = scene.AxSize;
  scene.ColorData = scene.ColorCubeHidLin;
  const double l = D(L);
  scene.Line(0, 0, 0, -l, 0, 0);
  scene.Line(0, 0, 0, 0, -l, 0);
  scene.Line(0, 0, 0, 0, 0, -l);
  scene.CentX = scene.Width() / 2;
  // Multiplies before dividing: a height of 350 puts the origin at 200.
  scene.CentY = scene.Height() * 4 / 7;
  scene.SetViewAngles(100, 0, 240);
  scene.MakeVisible();
}

void DrawMark3D(Rot3DModel& scene, TColor colour, TVec3 p, Extended s) {
  scene.ColorData = colour;
  scene.MarkAt(D(s * p.x), D(s * p.y), D(s * p.z), 10);
  scene.MakeVisible();
}

void DrawSegment3D(Rot3DModel& scene, int width, TColor colour, TVec3 a, TVec3 b, Extended s) {
  scene.ColorData = colour;
  scene.LineWidth = width;
  Segment(scene, {s * a.x, s * a.y, s * a.z}, {s * b.x, s * b.y, s * b.z});
  // DrawSphere3D draws in the current width, so a width left over from here would thicken its
  // wires.
  scene.LineWidth = 1;
}

void DrawLineInCube(Rot3DModel& scene, int width, TColor colour, TVec3 A, TVec3 u, Extended L, Extended s) {
  scene.ColorData = colour;
  scene.LineWidth = width;
  TVec3 p1, p2;
  // The ends are unspecified when LineInCube returns false, so they are used only on success.
  if (LineInCube(A, u, L, s, p1, p2)) Segment(scene, p1, p2);
  scene.LineWidth = 1;
}

void DrawPlaneInCube(Rot3DModel& scene, TVec4 E, int width, Extended L, Extended s, TColor colour) {
  scene.ColorData = colour;
  scene.LineWidth = width;
  for (const TPolyline3& face : PlaneInCube(E, L, s)) Polyline(scene, face);
  scene.LineWidth = 1;
  scene.MakeVisible();
}

void DrawSphere3D(Rot3DModel& scene, TVec3 M, TColor colour, Extended r, Extended s) {
  scene.ColorData = colour;
  for (const TPolyline3& line : SpherePolylines(M, r, s)) Polyline(scene, line);
}

void DrawCircle3D(Rot3DModel& scene, int width, TColor colour, TVec3 M, Extended r, TVec3 n, Extended s) {
  scene.ColorData = colour;
  scene.LineWidth = width;
  Polyline(scene, CirclePolyline(M, r, n, s));
  scene.LineWidth = 1;
}

// The scene helpers put the cube geometry into a scene model as its items, and set the scene
// up, with no display.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry3d/calc/Ugeo3d.h"

TEST(SceneHelpers, ItemsOfLinesPlanesSpheresAndCircles) {
  Rot3DModel scene;
  scene.SetSize(300, 200);
  const Extended L = 100;
  DrawLineInCube(scene, 2, clBlue, {0, 0, 0}, {1, 0, 0}, L, 1);
  // With half-edge 100 and scale 1, the line along x is cut at the cube's faces x = 100 and x =
  // -100, which makes one item.
  EXPECT_EQ(scene.Items().size(), size_t(1));
  const Rot3DItem line = scene.Items()[0];
  EXPECT_EQ(line.kind, Rot3DItem::kLine);
  EXPECT_EQ(line.color, clBlue);
  EXPECT_EQ(line.width, 2);
  EXPECT_EQ(line.x1, 100.0);
  EXPECT_EQ(line.x2, -100.0);
  EXPECT_EQ(scene.LineWidth, 1);
  DrawLineInCube(scene, 2, clBlue, {0, 3, 0}, {1, 0, 0}, L, 50);  // misses
  DrawPlaneInCube(scene, {0, 0, 1, 5}, 1, L, 50, clRed);           // misses
  // Scaled by 50, the line lies at y = 3·50 = 150 and the plane 5·50 = 250 from the origin, both
  // beyond the half-edge 100, so neither adds an item and the count stays 1.
  EXPECT_EQ(scene.Items().size(), size_t(1));

  scene.Clear();
  DrawPlaneInCube(scene, {0, 0, 1, 0}, 2, L, 1, clRed);
  EXPECT_EQ(scene.Items().size(), size_t(8));  // four faces, a move and a draw each
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(scene.Items()[i].kind, i % 2 ? Rot3DItem::kDrawTo : Rot3DItem::kMoveTo);
    EXPECT_EQ(scene.Items()[i].z1, 0.0);
    EXPECT_EQ(scene.Items()[i].width, 2);
  }

  scene.Clear();
  DrawSphere3D(scene, {1, 0, 0}, clTeal, 2, 10);
  // The sphere is 26 polylines of 121 points. Each begins with a move, so item 121 opens the
  // second polyline.
  EXPECT_EQ(scene.Items().size(), size_t(26 * 121));
  EXPECT_EQ(scene.Items()[0].kind, Rot3DItem::kMoveTo);
  EXPECT_EQ(scene.Items()[0].x1, 30.0);  // centre 10 + radius 20, on the equator
  EXPECT_EQ(scene.Items()[121].kind, Rot3DItem::kMoveTo);

  scene.Clear();
  DrawCircle3D(scene, 2, clNavy, {0, 0, 0}, 1, {0, 0, 1}, 10);
  EXPECT_EQ(scene.Items().size(), size_t(121));
  // 121 points close the circle in 120 steps of 3°, so item 30 is a quarter turn on, at y = 1·10.
  // The cosine and sine there are rounded, hence the tolerance.
  EXPECT_TRUE(std::fabs(scene.Items()[30].y1 - 10) < 1e-12);

  scene.Clear();
  DrawMark3D(scene, clRed, {1, 2, 3}, 10);
  DrawSegment3D(scene, 2, clRed, {0, 0, 0}, {1, 1, 1}, 10);
  EXPECT_EQ(scene.Items()[0].kind, Rot3DItem::kMark);
  EXPECT_EQ(scene.Items()[0].z1, 30.0);
  EXPECT_EQ(scene.Items()[1].x2, 10.0);
  EXPECT_EQ(scene.LineWidth, 1);
}

TEST(SceneHelpers, InitSceneSetsUpCubeAxesAndView) {
  Rot3DModel scene;
  scene.SetSize(301, 200);
  // The view angles, the mouse action and the axes flag start at other values, so the checks below
  // can pass only if InitScene sets them.
  scene.SetViewAngles(10, 20, 30);
  scene.MouseAction = maNone;
  scene.ShowAxes = false;
  InitScene(scene, 100);
  EXPECT_EQ(scene.MouseAction, maRotAndZoom);
  EXPECT_TRUE(scene.ShowAxes);
  EXPECT_EQ(scene.BoundBoxStyle, bbFaces);
  EXPECT_EQ(scene.BoundBoxSize, 200);
  EXPECT_EQ(scene.AxSize, 200);
  // The odd width 301 shows that the centre is a whole number, 301 / 2 cut down to 150.
  EXPECT_EQ(scene.CentX, 150);
  EXPECT_EQ(scene.CentY, 114);
  EXPECT_EQ(scene.ViewAngleX(), 100.0);
  EXPECT_EQ(scene.ViewAngleY(), 0.0);
  EXPECT_EQ(scene.ViewAngleZ(), 240.0);
  EXPECT_EQ(scene.Items().size(), size_t(3));  // the negative half-axes
  EXPECT_EQ(scene.Items()[2].z2, -100.0);
  EXPECT_EQ(scene.Items()[2].color, scene.ColorCubeHidLin);
}

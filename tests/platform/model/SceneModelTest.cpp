#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/model/SceneModel.h"

namespace {

TEST(SceneProjection, AxesAtZeroAnglesAndAtTheWorksheetView) {
  Rot3DModel s;
  s.Magnification = 4;  // one pixel per unit
  s.CentX = 100;
  s.CentY = 100;
  s.SetViewAngles(0, 0, 0);
  ScreenPoint p = s.Project(10, 0, 0);
  EXPECT_NEAR(p.x, 110, 1e-12);
  EXPECT_NEAR(p.y, 100, 1e-12);
  p = s.Project(0, 10, 0);
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 110, 1e-12);
  p = s.Project(0, 0, 10);
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 100, 1e-12);
  EXPECT_NEAR(p.depth, 10, 1e-12);

  s.SetViewAngles(100, 0, 240);
  const ScreenPoint x = s.Project(1, 0, 0), y = s.Project(0, 1, 0), z = s.Project(0, 0, 1);
  EXPECT_LT(z.y, 100 - 0.9);  // z up
  EXPECT_NEAR(z.x, 100, 1e-12);
  EXPECT_LT(x.x, 100);  // x to the left, y to the right
  EXPECT_GT(y.x, 100);
  EXPECT_LT(x.depth, 0);  // all three towards the viewer
  EXPECT_LT(y.depth, 0);
  EXPECT_LT(z.depth, 0);
  // Seen from the front, x, y, z turn like a right-handed system: x cross y points along z.
  const double cx = (x.x - 100) * (y.y - 100) - (x.y - 100) * (y.x - 100);
  EXPECT_LT(cx, 0);  // screen y runs down, so the turn from x to y is clockwise as drawn
  EXPECT_TRUE(s.IsBackFace(2, -1));  // the floor, and the walls at x = -L and y = -L, lie behind
  EXPECT_TRUE(s.IsBackFace(0, -1));
  EXPECT_TRUE(s.IsBackFace(1, -1));
  EXPECT_FALSE(s.IsBackFace(2, 1));
  EXPECT_FALSE(s.IsBackFace(0, 1));
  EXPECT_FALSE(s.IsBackFace(1, 1));
}

TEST(SceneProjection, EqualScaleOnAllAxesInEveryView) {
  const double views[][3] = {{0, 0, 0}, {100, 0, 240}, {33, 71, 190}, {-45, 300, 12.5}, {90, 90, 90}};
  Rot3DModel s;
  s.Magnification = 2;  // half a pixel per unit
  for (const auto& v : views) {
    s.SetViewAngles(v[0], v[1], v[2]);
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
      double e[3] = {0, 0, 0};
      e[axis] = 1;
      const ScreenPoint p = s.Project(e[0], e[1], e[2]);
      const double len2 = p.x * p.x + p.y * p.y;
      EXPECT_LE(len2, 0.25 + 1e-12);
      EXPECT_NEAR(len2 + p.depth * p.depth * 0.25, 0.25, 1e-12);  // a rotation keeps lengths
      sum += len2;
    }
    EXPECT_NEAR(sum, 2 * 0.25, 1e-12);  // orthographic: the screen plane takes two of three
  }
}

TEST(SceneView, MouseStepsAndClearKeepOrChangeTheView) {
  Rot3DModel s;
  s.SetViewAngles(100, 0, 240);
  s.MarkAt(1, 2, 3, 10);
  s.RotateByPixels(20, 10);
  EXPECT_DOUBLE_EQ(s.ViewAngleZ(), 250);
  EXPECT_DOUBLE_EQ(s.ViewAngleX(), 105);
  s.Clear();
  EXPECT_TRUE(s.Items().empty());
  EXPECT_DOUBLE_EQ(s.ViewAngleZ(), 250);  // the view outlives the items

  s.SetViewAngles(-90, 720, 360.5);
  EXPECT_DOUBLE_EQ(s.ViewAngleX(), 270);
  EXPECT_DOUBLE_EQ(s.ViewAngleY(), 0);
  EXPECT_DOUBLE_EQ(s.ViewAngleZ(), 0.5);

  s.Magnification = 2;
  s.ZoomBy(0);
  s.ZoomBy(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(s.Magnification, 2);
  s.ZoomBy(1e9);
  EXPECT_DOUBLE_EQ(s.Magnification, 200);
}

TEST(SceneItems, KeepColourAndWidthOfTheirTime) {
  Rot3DModel s;
  s.ColorData = clRed;
  s.LineWidth = 2;
  s.Moveto(0, 0, 0);
  s.ColorData = clGreen;
  s.Drawto(1, 1, 1);
  s.LineWidth = 1;
  s.Line(0, 0, 0, -5, 0, 0);
  ASSERT_EQ(s.Items().size(), 3u);
  EXPECT_EQ(s.Items()[0].color, clRed);
  EXPECT_EQ(s.Items()[1].color, clGreen);
  EXPECT_EQ(s.Items()[1].width, 2);
  EXPECT_EQ(s.Items()[2].kind, Rot3DItem::kLine);
  EXPECT_EQ(s.Items()[2].x2, -5);
}

}  // namespace

// The computations of the integration, series, polynomial and surface worksheets where the
// worksheet test driver cannot reach: the empty interval, the summation cap, exact
// cancellation in the division, and the surface grid with its colour scale.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calc/UintegCalc.h"
#include "analysis/calc/Uplot3dCalc.h"
#include "analysis/calc/UreihenCalc.h"
#include "analysis/calc/uPolyDivCalc.h"
#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "tests/EvaluatorGuard.h"

namespace {

TEST(Integration, EmptyIntervalHasNoCentroid) {
  TIntegResult r;
  r.centroid = true;
  ASSERT_TRUE(Integrate("x^2", " ", 2, 2, r));
  EXPECT_EQ(r.A1, 0);
  EXPECT_EQ(r.A2, 0);
  EXPECT_FALSE(r.centroid);
  EXPECT_FALSE(Integrate("x", "sqrt(x)", -1, 1, r));
}

TEST(Series, RowsBeyondTheSummationCap) {
  TReihenGivens g;
  g.fkt = "x";
  g.rows[1] = {0, 9999, 0};
  EXPECT_EQ(OverlongSeriesRow(g), 0);
  g.rows[2] = {-1, 9999, 0};
  EXPECT_EQ(OverlongSeriesRow(g), 3);
  g.rows[0] = {1e15, -1e15, 0};  // reversed: drawn as nothing
  EXPECT_EQ(OverlongSeriesRow(g), 3);
  g.rows[0] = {-1e15, 1e15, 0};
  EXPECT_EQ(OverlongSeriesRow(g), 1);
}

TEST(PolynomialDivision, RemainderCancelsExactly) {
  // (x - 0.1)(x - 0.2)(x + 0.3) : (x - 0.1): the remainder is exactly 0, not rounding noise.
  Tkoeff a{}, b{}, q{}, r{};
  a[0] = 0.006L;
  a[1] = -0.07L;
  a[2] = 0;
  a[3] = 1;
  b[0] = -0.1L;
  b[1] = 1;
  PolyDivide(a, b, q, r);
  EXPECT_NEAR(static_cast<double>(q[0]), -0.06, 1e-15);
  EXPECT_NEAR(static_cast<double>(q[1]), 0.1, 1e-15);
  EXPECT_EQ(q[2], 1);
  for (Extended c : r) EXPECT_EQ(c, 0);
  b = Tkoeff{};
  b[12] = 5;  // beyond the degrees read: p2 = 0
  EXPECT_THROW(PolyDivide(a, b, q, r), MathFault);
  Tkoeff huge{};
  huge[9] = 1e4000L;
  huge[0] = 1;
  EXPECT_THROW(PolyMul(huge, huge, q), MathFault);
}

TEST(Surface, TermAndGrid) {
  EvaluatorGuard guard;
  EXPECT_EQ(SurfaceTerm("sin(u)*U", "x^2+y^2"), "sin((x^2+y^2))*(x^2+y^2)");
  EXPECT_EQ(SurfaceTerm("x*y", ""), "x*y");
  EXPECT_TRUE(UsableUTerm("x+y"));
  EXPECT_FALSE(UsableUTerm("2U"));
  EXPECT_EQ(SurfaceGridSize(3), 10);
  EXPECT_EQ(SurfaceGridSize(99), 99);

  // Auto scale: from 0 (not 5) to the largest value, at x = y = 1.
  Plot3DModel plot;
  plot.SetSize(600, 520);
  TPlot3dGivens g;
  g.f = "x^2+y^2+5";
  g.x1 = g.y1 = -1;
  g.x2 = g.y2 = 1;
  g.n = 10;
  g.autoScale = true;
  g.colour = true;
  ComputeSurface(g, plot);
  EXPECT_EQ(plot.ZLow, 0);
  EXPECT_DOUBLE_EQ(plot.ZHigh, 7);
  EXPECT_EQ(plot.ColorLow, 0x808080u);
  EXPECT_EQ(plot.ColorHigh, 0xF0FBFFu);
  EXPECT_EQ(plot.CentX, 300);
  EXPECT_DOUBLE_EQ(plot.Value(9, 9), 7);
  EXPECT_DOUBLE_EQ(plot.Value(4, 4), 5);  // x = y = 0
  EXPECT_EQ(plot.LabelDistance[2], 50);

  // Points where the term fails are holes; the colour scale comes from the others.
  g.f = "1/x+y";
  g.autoScale = false;
  g.colour = false;
  g.z1 = -3;
  g.z2 = 3;
  ComputeSurface(g, plot);
  for (int j = 0; j < 10; ++j) EXPECT_FALSE(plot.HasValue(4, j));
  EXPECT_TRUE(plot.HasValue(3, 0));
  EXPECT_DOUBLE_EQ(plot.ColorScaleHigh, 1 / 0.2 + 1);
  EXPECT_EQ(plot.ZLow, -3);
  EXPECT_EQ(plot.ColorHigh, static_cast<TColor>(clWhite));
  g.f = "";
  EXPECT_THROW(ComputeSurface(g, plot), MathFault);
}

}  // namespace

// The surface plot model: where the view angles put the box, the box ranges that replace a
// range of no width, the ticks and their labels, the painter's order with holes, the mesh and
// the floor of the magnification.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/model/SurfaceModel.h"

namespace {

Plot3DModel Grid(int n) {
  Plot3DModel m;
  m.SetSize(200, 100);  // s = Magnification * 50
  m.CentX = 100;
  m.CentY = 50;
  m.SetGridSize(n);
  m.SetRanges(0, 1, 0, 1, 0, 1);
  m.GridX0 = m.GridY0 = 0;
  m.GridDx = m.GridDy = 1.0 / (n - 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m.SetValue(i, j, m.GridX(i));
  return m;
}

TEST(SurfaceView, AnglesTurnAboutZAndTiltTheLineOfSight) {
  Plot3DModel m = Grid(3);
  m.SetViewAngles(0, 0);  // from above: x right, y up, z towards the viewer
  ScreenPoint p = m.Project(1, 0.5, 0.5);
  EXPECT_NEAR(p.x, 125, 1e-12);
  EXPECT_NEAR(p.y, 50, 1e-12);
  p = m.Project(0.5, 1, 0.5);
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 25, 1e-12);
  EXPECT_LT(m.Project(0.5, 0.5, 1).depth, m.Project(0.5, 0.5, 0).depth);
  m.SetViewAngles(90, 0);  // from the front: z up, y away
  p = m.Project(0.5, 0.5, 1);
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 25, 1e-12);
  EXPECT_GT(m.Project(0.5, 1, 0.5).depth, m.Project(0.5, 0, 0.5).depth);
  m.SetViewAngles(0, 90);  // turned a quarter about z: x points up
  p = m.Project(1, 0.5, 0.5);
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 25, 1e-12);
  EXPECT_TRUE(m.IsBackFace(2, -1));
  EXPECT_FALSE(m.IsBackFace(2, 1));
}

TEST(SurfaceView, MagnificationNeverBelowTheFloor) {
  Plot3DModel m;
  m.ZoomBy(1e-3);
  EXPECT_EQ(m.Magnification(), Plot3DModel::MinMagnification);
  m.SetMagnification(0.1);
  EXPECT_EQ(m.Magnification(), 0.2);
  m.SetMagnification(std::nan(""));
  EXPECT_EQ(m.Magnification(), 1);
  m.SetMagnification(3);
  m.RotateByPixels(20, -10);
  EXPECT_EQ(m.ViewAngleZ(), 25);
  EXPECT_EQ(m.ViewAngleX(), 55);
  EXPECT_EQ(m.Magnification(), 3);
}

TEST(SurfaceBox, RangesOfNoWidthAreReplaced) {
  Plot3DModel m;
  m.SetGridSize(10);
  m.GridX0 = 3;  // x from 2 to 2: the points at 3 .. 12
  m.GridDx = 1;
  m.SetRanges(2, 2, -1, 1, 0, 0);
  m.ColorScaleLow = -4;
  m.ColorScaleHigh = 6;
  double lo = 0, hi = 0;
  m.BoxRange(0, lo, hi);
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 12);
  m.BoxRange(1, lo, hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 1);
  m.BoxRange(2, lo, hi);  // the colour scale
  EXPECT_EQ(lo, -4);
  EXPECT_EQ(hi, 6);
  m.ColorScaleLow = m.ColorScaleHigh = 5;  // a flat surface
  m.BoxRange(2, lo, hi);
  EXPECT_EQ(lo, 4);
  EXPECT_EQ(hi, 6);
  EXPECT_EQ(m.ColorFraction(5), 0.5);
  EXPECT_TRUE(std::isfinite(m.Project(7, 0, 5).x));
}

TEST(SurfaceBox, TicksAndLabels) {
  struct Case {
    double lo, hi;
    std::vector<double> ticks;
  };
  const Case cases[] = {{0, 1, {0, 0.5, 1}},
                        {-2, 2, {-2, 0, 2}},
                        {0, 0.07, {0, 0.02, 0.04, 0.06}},
                        {10, -10, {-10, 0, 10}},
                        {-0.3, 17, {0, 5, 10, 15}}};
  Plot3DModel m;
  for (const Case& c : cases) {
    m.SetRanges(c.lo, c.hi, 0, 1, 0, 1);
    const std::vector<double> t = m.Ticks(0);
    ASSERT_EQ(t.size(), c.ticks.size()) << c.lo << " " << c.hi;
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.ticks[i], 1e-15);
  }
  m.DecimalSign = ",";
  // One decimal on x, two on z; decimal ties away from zero, no "-" on a shown 0.
  const struct {
    int axis;
    double v;
    const char* text;
  } labels[] = {{0, 2.25, "2,3"},   {0, 0.15, "0,2"},   {0, -0.25, "-0,3"}, {0, 9.96, "10,0"},
                {0, -99.95, "-100,0"}, {0, 7, "7,0"},  {2, -0.001, "0,00"}, {2, -1.5, "-1,50"},
                {2, 1e-300, "0,00"}};
  for (const auto& l : labels) EXPECT_EQ(m.TickLabel(l.axis, l.v), l.text) << l.v;
  m.Decimals[1] = 0;
  EXPECT_EQ(m.TickLabel(1, 2.5), "3");
}

// Ranges one rounding step wide, or of subnormal width, get no ticks at once (the count of
// multiples there exceeds what doubles count exactly); every axis has at most 100 ticks.
TEST(SurfaceBox, RangesDoublesBarelyResolveGetNoTicks) {
  const struct {
    double lo, hi;
    bool ticks;
  } cases[] = {{1 - 1e-16, 1, false}, {1, 1 + 2.3e-16, false}, {-1e300, std::nextafter(-1e300, 0.0), false},
               {0, 5e-324, false},    {-5e-324, 5e-324, false}, {1e-310, 3e-310, false},
               {1 - 1e-12, 1, true},  {0, 1e-300, true}};
  Plot3DModel m;
  for (const auto& c : cases) {
    for (int axis = 0; axis < 3; ++axis) {
      double r[3][2] = {{0, 1}, {0, 1}, {0, 1}};
      r[axis][0] = c.lo;
      r[axis][1] = c.hi;
      m.SetRanges(r[0][0], r[0][1], r[1][0], r[1][1], r[2][0], r[2][1]);
      const std::size_t n = m.Ticks(axis).size();
      EXPECT_EQ(n >= 3, c.ticks) << c.lo << " " << c.hi << " axis " << axis;
      EXPECT_LE(n, 100u);
    }
  }
  m.SetRanges(0, 1, 0, 1, 0, 1);
  m.MinTicks = 1000;
  EXPECT_LE(m.Ticks(0).size(), 100u);
}

// The surface of the demonstration, sin(r)/r over [-10; 10]^2 in a picture 523 x 471.
Plot3DModel Hat() {
  Plot3DModel m;
  m.SetSize(523, 471);
  m.CentX = 261;
  m.CentY = 235;
  const int n = 40;
  m.SetGridSize(n);
  m.GridX0 = m.GridY0 = -10 + 0.5;
  m.GridDx = m.GridDy = 0.5;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double r = std::hypot(m.GridX(i), m.GridY(j));
      m.SetValue(i, j, r == 0 ? 1 : std::sin(r) / r);
    }
  m.SetRanges(-10, 10, -10, 10, -1, 1);
  m.LabelDistance[2] = 50;
  return m;
}

// Whether the segment crosses the rectangle (Liang-Barsky).
bool SegmentMeets(double x1, double y1, double x2, double y2, const Plot3DModel::AxisLabel& r) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.left, r.left + r.width - x1, y1 - r.top, r.top + r.height - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
    } else {
      const double t = q[k] / p[k];
      if (p[k] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

// Texts of 7 pixels a character and 13 high.
void Measure(const std::string& text, double& w, double& h) {
  w = 7.0 * text.size() + 2;
  h = 13;
}

// In every view the scales' texts stand clear of the mesh and the box and of one another, and
// no corner is labelled twice with one value ("-10.0" where the x and y scales meet).
TEST(SurfaceLabels, ClearOfTheDrawingAndOfEachOther) {
  const double views[][3] = {{60, 15, 1}, {30, 100, 1}, {80, 200, 1}, {120, 45, 1}, {10, 300, 0.6}, {-40, 70, 0.8}};
  for (const auto& v : views) {
    Plot3DModel m = Hat();
    m.SetViewAngles(v[0], v[1]);
    m.SetMagnification(v[2]);
    SCOPED_TRACE(testing::Message() << "view " << v[0] << " " << v[1] << " " << v[2]);
    const std::vector<Plot3DModel::AxisLabel> labels = m.AxisLabels(Measure);
    std::vector<Plot3DModel::AxisLabel> texts;
    int names = 0, shown[3] = {0, 0, 0};
    for (const auto& l : labels) {
      if (l.text.empty()) continue;
      texts.push_back(l);
      names += l.name;
      if (!l.name) ++shown[l.axis];
    }
    EXPECT_EQ(names, 3);
    for (int axis = 0; axis < 3; ++axis) EXPECT_GE(shown[axis], 2) << "axis " << axis;
    for (std::size_t a = 0; a < texts.size(); ++a)
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        const auto &p = texts[a], &q = texts[b];
        EXPECT_FALSE(p.left < q.left + q.width && q.left < p.left + p.width && p.top < q.top + q.height &&
                     q.top < p.top + p.height)
            << p.text << " over " << q.text;
        if (!p.name && !q.name && p.text == q.text) {
          EXPECT_GT(std::hypot(p.tickX - q.tickX, p.tickY - q.tickY), 1) << p.text << " twice";
        }
      }
    for (const auto& t : texts) {
      for (const auto& e : m.MeshEdges()) {
        const ScreenPoint a = m.Project(e.x1, e.y1, e.z1), b = m.Project(e.x2, e.y2, e.z2);
        ASSERT_FALSE(SegmentMeets(a.x, a.y, b.x, b.y, t)) << t.text << " on the mesh";
      }
      for (int k = 0; k < 8; ++k)
        for (int axis = 0; axis < 3; ++axis) {
          if (k & (1 << axis)) continue;
          auto corner = [&m](int c) {
            return m.ProjectUnit(c & 1 ? 0.5 : -0.5, c & 2 ? 0.5 : -0.5, c & 4 ? 0.5 : -0.5);
          };
          const ScreenPoint a = corner(k), b = corner(k | (1 << axis));
          ASSERT_FALSE(SegmentMeets(a.x, a.y, b.x, b.y, t)) << t.text << " on the box";
        }
    }
  }
  // The demonstration's view labels the corner where x and y meet once.
  Plot3DModel m = Hat();
  int corner = 0;
  for (const auto& l : m.AxisLabels(Measure)) corner += l.text == "-10.0";
  EXPECT_EQ(corner, 1);
}

TEST(SurfaceCells, BackToFrontWithoutHoles) {
  Plot3DModel m = Grid(4);
  m.ClearValue(1, 1);  // leaves out the four cells around it
  m.SetViewAngles(60, 15);
  const std::vector<Plot3DModel::Cell> cells = m.CellsBackToFront();
  EXPECT_EQ(cells.size(), 9u - 4u);
  for (std::size_t k = 1; k < cells.size(); ++k) EXPECT_GE(cells[k - 1].depth, cells[k].depth);
  for (const auto& c : cells) EXPECT_FALSE(c.i <= 1 && c.i + 1 >= 1 && c.j <= 1 && c.j + 1 >= 1);
  // The mesh: 2 * 4 * 3 edges less the four at the hole.
  const std::vector<Plot3DModel::Edge> edges = m.MeshEdges();
  EXPECT_EQ(edges.size(), 24u - 4u);
  EXPECT_DOUBLE_EQ(edges[0].x2, 1.0 / 3);
  EXPECT_DOUBLE_EQ(edges[0].z2, 1.0 / 3);
}

}  // namespace

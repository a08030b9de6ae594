/*
 * Computes a Platonic solid from any one of its seven quantities and draws its sketch.
 * PlatonCalculate does this in two steps through the solid's table: an edge function turns the
 * given value into the edge, then a complete function derives the remaining rows from that edge.
 * Each edge function inverts the formulas of its complete function, so the two have to be changed
 * together. The sketches are independent of the values and depend only on the side in pixels.
 */
#include "UPlatonCalc.h"

#include <cmath>

#include "core/calc/Umath.h"

namespace {

const Extended Sqrt2 = std::sqrt(2.0L), Sqrt3 = std::sqrt(3.0L), Sqrt5 = std::sqrt(5.0L),
               Sqrt6 = std::sqrt(6.0L), Sqrt12 = std::sqrt(12.0L);
constexpr Extended Pi03 = 0.3L * Pi, Pi01 = 0.1L * Pi;  // 54 and 18 degrees
// Used in DodekaRi, whose root is four times the inradius for edge 1: √(4.4·√5 + 10) ≈ 4.45407, so
// ri ≈ 1.11352·a.
constexpr Extended C44 = 4.4L;

// The square roots of the dodecahedron and icosahedron.
Extended DodekaRi() { return std::sqrt(C44 * Sqrt5 + 10); }
// The surface for edge 1, about 20.6457; edge 2 has four times that, about 82.583.
Extended DodekaO() { return std::sqrt(90 * Sqrt5 + 225); }
// Four times the circumradius for edge 1, about 3.80423, so ru ≈ 0.95106·a.
Extended IkosaRu() { return std::sqrt(10 + 2 * Sqrt5); }

// q[k] := value unless the row was given.
void Fill(TSolidValues& q, int k, Extended value) {
  // A 0 marks an open row. The given row therefore keeps its exact value instead of one that has
  // been rounded on the way through the edge and back.
  if (q[k] == 0) q[k] = value;
}

// ---- Edge from the given row ----

Extended TetraEdge(int row, Extended v) {
  // The default takes row 7, the surface. Row 1 has no case, since PlatonCalculate handles it
  // itself. For the volume 18·√2 row 6 gives the cube root of 12·18 = 216, the edge 6.
  switch (row) {
    case 2: return 2 * v / Sqrt3;
    case 3: return 3 * v / Sqrt6;
    case 4: return 4 * v / Sqrt6;
    case 5: return 12 * v / Sqrt6;
    case 6: return CubeRoot(12 * v / Sqrt2);
    default: return std::sqrt(v / Sqrt3);
  }
}

Extended HexaEdge(int row, Extended v) {
  switch (row) {
    case 2: return v / Sqrt2;
    case 3: return v / Sqrt3;
    case 4: return 2 * v / Sqrt3;
    case 5: return 2 * v;
    case 6: return CubeRoot(v);
    // The surface is 6·a², so 54 gives √9 = 3.
    default: return std::sqrt(v / 6);
  }
}

Extended OktaEdge(int row, Extended v) {
  switch (row) {
    case 2: return 2 * v / Sqrt3;
    case 3: return v / Sqrt2;
    case 4: return 2 * v / Sqrt2;
    case 5: return 6 * v / Sqrt6;
    case 6: return CubeRoot(3 * v / Sqrt2);
    // Sqrt12 equals 2·√3, the factor of a² in OktaComplete.
    default: return std::sqrt(v / Sqrt12);
  }
}

Extended DodekaEdge(int row, Extended v) {
  switch (row) {
    // Rows 2 and 3 are the diagonal and the height of the pentagonal face: 2·a·sin 54° ≈ 1.618·a
    // and a / (2·tan 18°) ≈ 1.539·a.
    case 2: return v / (2 * std::sin(Pi03));
    case 3: return 2 * v * TanRad(Pi01);
    case 4: return 4 * v / ((Sqrt5 + 1) * Sqrt3);
    case 5: return 4 * v / DodekaRi();
    case 6: return CubeRoot(4 * v / (7 * Sqrt5 + 15));
    default: return std::sqrt(v / DodekaO());
  }
}

Extended IkosaEdge(int row, Extended v) {
  switch (row) {
    case 2: return 2 * v / Sqrt3;
    // Row 3 is twice row 4, hence the factor 2 here and 4 in the next case.
    case 3: return 2 * v / IkosaRu();
    case 4: return 4 * v / IkosaRu();
    case 5: return 12 * v / ((Sqrt5 + 3) * Sqrt3);
    case 6: return CubeRoot(12 * v / (5 * Sqrt5 + 15));
    default: return std::sqrt(v / (5 * Sqrt3));
  }
}

// ---- The other quantities from the edge ----

void TetraComplete(TSolidValues& q) {
  const Extended a = q[1];
  Fill(q, 2, Sqrt3 * a / 2);
  Fill(q, 3, Sqrt6 * a / 3);
  Fill(q, 4, Sqrt6 * a / 4);
  Fill(q, 5, Sqrt6 * a / 12);
  Fill(q, 6, Sqrt2 * a * a * a / 12);
  Fill(q, 7, Sqrt3 * a * a);
}

void HexaComplete(TSolidValues& q) {
  const Extended a = q[1];
  Fill(q, 2, Sqrt2 * a);
  Fill(q, 3, Sqrt3 * a);
  Fill(q, 4, Sqrt3 * a / 2);
  Fill(q, 5, a / 2);
  Fill(q, 6, a * a * a);
  Fill(q, 7, 6 * a * a);
}

void OktaComplete(TSolidValues& q) {
  const Extended a = q[1];
  Fill(q, 2, Sqrt3 * a / 2);
  Fill(q, 3, Sqrt2 * a);
  Fill(q, 4, Sqrt2 * a / 2);
  Fill(q, 5, Sqrt6 * a / 6);
  Fill(q, 6, Sqrt2 * a * a * a / 3);
  Fill(q, 7, 2 * Sqrt3 * a * a);
}

void DodekaComplete(TSolidValues& q) {
  const Extended a = q[1];
  Fill(q, 2, 2 * a * std::sin(Pi03));
  Fill(q, 3, a / (2 * TanRad(Pi01)));
  Fill(q, 4, a / 4 * Sqrt3 * (Sqrt5 + 1));
  Fill(q, 5, a / 4 * DodekaRi());
  Fill(q, 6, a * a * a / 4 * (7 * Sqrt5 + 15));
  Fill(q, 7, DodekaO() * a * a);
}

void IkosaComplete(TSolidValues& q) {
  const Extended a = q[1];
  Fill(q, 2, Sqrt3 * a / 2);
  // Row 4 comes before row 3, which reads q[4]. In the other order h2 would become 0 unless it was
  // given. Edge 2 gives ru ≈ 1.90211 and h2 ≈ 3.80423.
  Fill(q, 4, IkosaRu() * a / 4);
  Fill(q, 3, 2 * q[4]);  // twice the circumradius, computed or given
  Fill(q, 5, a / 12 * Sqrt3 * (Sqrt5 + 3));
  Fill(q, 6, a * a * a / 12 * (5 * Sqrt5 + 15));
  Fill(q, 7, 5 * Sqrt3 * a * a);
}

// ---- Sketches ----

// The tetrahedron and the cube: x to the right, y up, in twelfths of the side from (0.1·s, 0.9·s).
struct TetraMap {
  // For s = 250, X(10) is 25 + 208.33, cut to 233, and Y(10) is 225 - 208.33, cut to 16.
  Extended s;
  int X(Extended x) const { return SketchTrunc(0.1L * s + x * s / 12); }
  int Y(Extended y) const { return SketchTrunc(0.9L * s - y * s / 12); }
};

TSketch TetraSketch(int side) {
  const TetraMap m{static_cast<Extended>(side)};
  TSketchCanvas c;
  const int ax = m.X(0), ay = m.Y(4.3L), bx = m.X(0.8L), by = m.Y(0), cx = m.X(10), cy = m.Y(4.3L),
            dx = m.X(3.6L), dy = m.Y(10);
  // No Pen call is needed for the visible edges, because a new canvas starts red and solid.
  c.MoveTo(ax, ay);
  c.LineTo(bx, by);
  c.LineTo(cx, cy);
  c.LineTo(dx, dy);
  c.LineTo(ax, ay);
  c.Line(bx, by, dx, dy);
  c.Pen(clRed, TSketchPen::Dot);
  c.Line(ax, ay, cx, cy);
  c.Pen(clGreen, TSketchPen::Dot);
  // The medians of the base, each from a corner to the middle of the opposite side.
  c.Line(bx, by, (ax + cx) / 2, (ay + cy) / 2);
  c.Line(ax, ay, (bx + cx) / 2, (by + cy) / 2);
  c.Line(cx, cy, (ax + bx) / 2, (ay + by) / 2);
  c.Pen(clBlue, TSketchPen::Dot);
  // The height stands at x = 3.6, the mean of the base corners (0 + 0.8 + 10) / 3 and also the x
  // of the apex.
  c.Line(m.X(3.6L), m.Y(2.7L), dx, dy);
  return c.items;
}

TSketch HexaSketch(int side) {
  const TetraMap m{static_cast<Extended>(side)};
  TSketchCanvas c;
  auto path = [&](std::initializer_list<std::pair<int, int>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
      if (first)
        c.MoveTo(m.X(x), m.Y(y));
      else
        c.LineTo(m.X(x), m.Y(y));
      first = false;
    }
  };
  // One stroke covers eight of the nine visible edges; the ninth, from (7, 7) to (10, 10), needs
  // its own path. The three dashed edges meet at the hidden corner (3, 3).
  path({{0, 7}, {0, 0}, {7, 0}, {7, 7}, {0, 7}, {3, 10}, {10, 10}, {10, 3}, {7, 0}});
  path({{7, 7}, {10, 10}});
  c.Pen(clRed, TSketchPen::Dash);
  path({{0, 0}, {3, 3}, {10, 3}});
  path({{3, 3}, {3, 10}});
  c.Pen(clGreen, TSketchPen::Dot);
  path({{3, 3}, {7, 0}});
  c.Pen(clBlue, TSketchPen::Dot);
  path({{3, 3}, {7, 7}});
  return c.items;
}

TSketch OktaSketch(int side) {
  const Extended s = side;
  auto X = [s](Extended x) { return SketchTrunc(x * s / 12 + s / 2); };
  auto Y = [s](Extended y) { return SketchTrunc(s / 2 - y * s / 12); };
  struct P {
    Extended x, y;
  };
  // Coordinates are relative to the centre of the sketch, and opposite vertices are negatives of
  // each other: T and U, L and R, F and K.
  const P T{0, 4.2L}, U{0, -4.2L}, L{-4.5L, -0.5L}, R{4.5L, 0.5L}, F{1.5L, -2.0L}, K{-1.5L, 2.0L};
  TSketchCanvas c;
  auto path = [&](std::initializer_list<P> points) {
    bool first = true;
    for (const P& p : points) {
      if (first)
        c.MoveTo(X(p.x), Y(p.y));
      else
        c.LineTo(X(p.x), Y(p.y));
      first = false;
    }
  };
  path({L, T, R, U, L});
  path({L, F, R});
  path({U, F, T});
  c.Pen(clRed, TSketchPen::Dot);
  path({L, K, R});
  path({U, K, T});
  c.Pen(clGreen, TSketchPen::Dot);
  // (3, -0.75) is the middle of the edge from F to R, so this line is the height of a face.
  path({{3.0L, -0.75L}, T});
  c.Pen(clBlue, TSketchPen::Dot);
  path({U, T});
  path({L, R});
  path({K, F});
  return c.items;
}

struct TSketchPoint {
  Extended x, y;
};

// Vertices count from 1 and entry 0 is a filler: 1 to 10 form the outline, 11 to 15 the front
// face, 16 to 20 the back face.
const TSketchPoint DodekaPunkte[21] = {
    {0, 0},          {1.6L, 2.6L},   {4.5L, 0.6L},  {8.4L, 0.5L},  {11.1L, 3.0L}, {12.6L, 6.0L},
    {11.2L, 10.0L},  {8.5L, 11.7L},  {4.5L, 12.0L}, {1.7L, 9.4L},  {0.1L, 6.4L},  {4.0L, 3.3L},
    {8.1L, 2.0L},    {11.2L, 5.5L},  {8.1L, 9.0L},  {4.0L, 7.6L},  {4.7L, 3.5L},  {8.8L, 4.9L},
    {8.9L, 9.1L},    {4.8L, 10.5L},  {2.2L, 7.0L}};

// Also counted from 1: 1 to 5 are the lower ring, 6 to 10 the upper ring, 11 the bottom and 12 the
// top vertex.
const TSketchPoint IkosaPunkte[13] = {
    {0, 0},        {0.2L, 3.5L},  {5.4L, 3.0L},   {11.7L, 3.4L}, {10.5L, 4.2L},
    {3.5L, 4.2L},  {0.7L, 10.0L}, {2.0L, 9.1L},   {9.0L, 9.1L},  {12.2L, 10.0L},
    {7.0L, 10.5L}, {6.3L, 0.0L},  {6.3L, 13.5L}};

TSketch DodekaSketch(int side) {
  const Extended s = side;
  auto X = [s](Extended x) { return SketchTrunc(s / 15 + x * s / 15); };
  auto Y = [s](Extended y) { return SketchTrunc(0.9L * s - y * s / 15); };
  TSketchCanvas c;
  auto move = [&](int k) { c.MoveTo(X(DodekaPunkte[k].x), Y(DodekaPunkte[k].y)); };
  auto line = [&](int k) { c.LineTo(X(DodekaPunkte[k].x), Y(DodekaPunkte[k].y)); };
  auto path = [&](std::initializer_list<int> ks) {
    bool first = true;
    for (int k : ks) {
      first ? move(k) : line(k);
      first = false;
    }
  };
  path({10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  path({15, 11, 12, 13, 14, 15});
  // The front face joins the odd outline vertices, the back face the even ones. With the outline
  // and both faces that makes 10 + 5 + 5 + 5 + 5 = 30 edges.
  for (const auto& [from, to] : {std::pair{11, 1}, {12, 3}, {13, 5}, {14, 7}, {15, 9}}) path({from, to});
  c.Pen(clRed, TSketchPen::Dot);
  path({20, 16, 17, 18, 19, 20});
  for (const auto& [from, to] : {std::pair{16, 2}, {17, 4}, {18, 6}, {19, 8}, {20, 10}}) path({from, to});
  c.Pen(clGreen, TSketchPen::Dot);
  path({12, 14});
  c.Pen(clBlue, TSketchPen::Dot);
  // Vertex 14 lies opposite the edge from 11 to 12, so this is the height of the front face.
  c.MoveTo(X((DodekaPunkte[11].x + DodekaPunkte[12].x) / 2), Y((DodekaPunkte[11].y + DodekaPunkte[12].y) / 2));
  line(14);
  return c.items;
}

TSketch IkosaSketch(int side) {
  const Extended s = side;
  auto X = [s](Extended x) { return SketchTrunc(s / 15 + x * s / 15); };
  // Divides by 16, not 15: the top vertex at 13.5 would otherwise land on the upper border, as 0.9
  // - 13.5/15 = 0. Now it stays about 0.056·s below.
  auto Y = [s](Extended y) { return SketchTrunc(0.9L * s - y * s / 16); };
  TSketchCanvas c;
  int last = 0;
  // The hidden vertices 4, 5 and 10 make every edge at them dotted.
  auto hidden = [](int k) { return k == 4 || k == 5 || k == 10; };
  auto move = [&](int k) {
    c.MoveTo(X(IkosaPunkte[k].x), Y(IkosaPunkte[k].y));
    last = k;
  };
  auto line = [&](int k) {
    // Needs the index of the previous vertex, so move and line both have to update last. From 2 to
    // 3 the edge is solid, from 3 to 4 dotted.
    c.pen = hidden(k) || hidden(last) ? TSketchPen::Dot : TSketchPen::Solid;
    c.LineTo(X(IkosaPunkte[k].x), Y(IkosaPunkte[k].y));
    last = k;
  };
  auto path = [&](std::initializer_list<int> ks) {
    bool first = true;
    for (int k : ks) {
      first ? move(k) : line(k);
      first = false;
    }
  };
  path({5, 1, 2, 3, 4, 5});
  path({10, 6, 7, 8, 9, 10});
  // The zigzag between the rings supplies ten edges.
  path({1, 7, 2, 8, 3, 9, 4, 10, 5, 6, 1});
  for (int k = 1; k <= 5; ++k) path({11, k});
  for (int k = 6; k <= 10; ++k) path({12, k});
  c.Pen(clGreen, TSketchPen::Dot);
  c.MoveTo(X((IkosaPunkte[8].x + IkosaPunkte[9].x) / 2), Y((IkosaPunkte[8].y + IkosaPunkte[9].y) / 2));
  c.LineTo(X(IkosaPunkte[12].x), Y(IkosaPunkte[12].y));
  c.Pen(clBlue, TSketchPen::Dot);
  c.Line(X(IkosaPunkte[11].x), Y(IkosaPunkte[11].y), X(IkosaPunkte[12].x), Y(IkosaPunkte[12].y));
  return c.items;
}

}  // namespace

// The extern declarations in the header give these const tables external linkage, although the
// functions they point to are local to this file.
const TPlatonSolid TetraSolid{ITetra, {"", "a", "h1", "h2", "ru", "ri", "V", "O"}, TetraEdge, TetraComplete, TetraSketch};
const TPlatonSolid HexaSolid{IHexa, {"", "a", "d1", "d2", "ru", "ri", "V", "O"}, HexaEdge, HexaComplete, HexaSketch};
const TPlatonSolid OktaSolid{IOkta, {"", "a", "h1", "h2", "ru", "ri", "V", "O"}, OktaEdge, OktaComplete, OktaSketch};
const TPlatonSolid DodekaSolid{IDodeka, {"", "a", "d", "h", "ru", "ri", "V", "O"}, DodekaEdge, DodekaComplete, DodekaSketch};
const TPlatonSolid IkosaSolid{IIkosa, {"", "a", "h1", "h2", "ru", "ri", "V", "O"}, IkosaEdge, IkosaComplete, IkosaSketch};

TPlatonResult PlatonCalculate(const TPlatonSolid& solid, int row, Extended value) {
  TPlatonResult r;
  r.q[row] = value;
  // Row 1 must bypass the edge function, which would treat it as a surface. A cube with row 7 = 54
  // gets the edge 3 here, then V = 27, while q[7] stays 54.
  r.q[1] = row == 1 ? value : solid.edge(row, value);
  solid.complete(r.q);
  static constexpr char kinds[] = "lllllva";  // five lengths, the volume, the surface
  const TSolidScale scale = SolidScale(r.q.data(), kinds, 7);
  r.lines = {GetText(solid.topic, 0), ""};
  for (int k = 1; k <= 7; ++k) r.lines.push_back(WriteQuantity(solid.topic, k + 1, r.q[k], scale.Of(kinds[k - 1])));
  return r;
}

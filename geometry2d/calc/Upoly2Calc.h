// A polygon of 3 to 14 vertices in the order they are joined: the signed area, the perimeter,
// the centroid of the vertices and that of the area; the closed outline on a chart. The
// vertex table and its reading are shared with the mappings of polygons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int MaxVertices = 14;

// The x and y texts of the vertex rows 1 to 14 (index 0 is row 1).
using TVertexCells = std::array<std::array<std::string, 2>, MaxVertices>;

struct TPolygonInput {
  // 0 when read; 22 for a bad cell (badCol 1 for x, 2 for y; badRow 1 to 14): the last cell
  // that is no term, else the x cell of the first row without an x value above the last row
  // that has one.
  int message = 0;
  int badCol = 0, badRow = 0;
  std::array<TVec2, MaxVertices> p{};  // every row as read (an empty cell is 0)
  int anz = 0;                         // the rows 1 .. anz hold the vertices
};

// Reads the cells as terms ('f'); the vertices are the rows with an x value, which must follow
// one another from row 1.
TPolygonInput ReadVertexCells(const TVertexCells& cells);

struct TPolygonFigures {
  Extended area = 0;  // signed: positive counter-clockwise
  Extended perimeter = 0;
  TVec2 es{0, 0};  // centroid of the vertices
  TVec2 fs{0, 0};  // centroid of the area; none for the area 0 (left at (0|0))
};

// The figures of the polygon p[0 .. anz - 1], closed from the last vertex to the first. An area
// within the rounding of what it was formed from (vertices on one line, typed in decimals) is 0.
TPolygonFigures PolygonFigures(const std::array<TVec2, MaxVertices>& p, int anz);

struct TPoly2Result {
  int message = 0;  // 3 for fewer than 3 vertices, 21 for a fault of the computation
  std::vector<std::string> lines;
};

// The result page: the vertex column beside the area, perimeter and centroids; the column is
// as wide as the longest text of any of the 14 rows needs. An area of 0 has no centroid: its
// line says so.
TPoly2Result ReportPolygon(const std::array<TVec2, MaxVertices>& p, int anz);

// The closed outline p[0 .. n - 1] (the closing edge first) in the colour and width, nothing
// in the plot-area colour; the chart's pen is kept.
void DrawOutline(RChartModel& chart, const TVec2* p, int n, TColor colour, int width);
// The bounds of the points shown whole at equal units on layer 1.
void ResetOutlineChart(RChartModel& chart, const std::vector<TVec2>& points);

// The chart of the polygon: its bounds, then the axes and the outline in graph colour 1.
void ResetPoly2Chart(RChartModel& chart, const std::array<TVec2, MaxVertices>& p, int anz);
void DrawPoly2Chart(RChartModel& chart, const std::array<TVec2, MaxVertices>& p, int anz);

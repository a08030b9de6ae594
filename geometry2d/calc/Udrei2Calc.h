// The triangle from three of its six outer quantities: the sides a, b, c and the angles α, β, γ
// in degrees (a lies opposite A and α, and so on). Two sides and an angle opposite one of them
// can give two triangles; both are solved. The triangle report and the solution type are shared
// with the triangle from three points, and so is the triangle's chart, drawn into the chart
// model.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// One solved triangle, placed with A = (o, o) and B = (o + c, o), C above the x axis, where o
// is 1, or for a triangle whose longest side is at most 0.1 the smallest power of ten not below
// that side (a triangle with the sides 1E-10 has A = (1E-10, 1E-10)).
struct TTriangle {
  TDrei s;           // sides a, b, c
  TDrei w;           // angles α, β, γ in degrees
  TVec2 p1, p2, p3;  // vertices A, B, C
  TDrei h, sh, wh;   // heights, medians, angle bisectors on a, b, c
  TDrei ku, ki;      // circumcircle and incircle: centre (a, b), radius c
  TDrei uf;          // a the area, b the perimeter
};

// The triangle with the sides s, placed as above, its angles from the sides in a form that keeps
// the digits of slim and flat triangles. Sides that form no triangle (one not above 0, or one
// not below the sum of the others by more than their rounding) throw MathFault.
TTriangle TriangleFromSides(TDrei s);
// The triangle with the sides s and the angles w (degrees) that fit them, placed as above: the
// other quantities from the sides and the sines and cosines of the angles, so that the angles
// come back as they are and a flat triangle keeps its area and heights.
TTriangle TriangleFromSidesAngles(TDrei s, TDrei w);
// The triangle with the vertices A, B, C and the sides s that fit them (s.a = |BC|, ...).
TTriangle TriangleAt(TDrei s, TVec2 A, TVec2 B, TVec2 C);

// The eleven report lines of a triangle: vertices, sides, angles, heights, medians, bisectors,
// an empty line, circumcircle, incircle, an empty line, area and perimeter, labelled with the
// texts of the current language and aligned in columns of 15 characters. Lengths are cut to 0
// only below 1e-18 of the longest side (if that is below 1), the area below 1e-18 of its square.
std::vector<std::string> TriangleReport(const TTriangle& t);

struct TDrei2Result {
  // 0 when solved; otherwise the message to show and nothing solved: 3 too few givens, 4 too
  // many, 5 no solution, 6 no unique solution (three angles that add up to 180).
  int message = 0;
  std::vector<std::string> lines;    // the result page
  std::vector<TTriangle> solutions;  // one or two, in the order of the report
};

// Solves the triangle of the givens: sides and angles of 0 count as not given (the input check
// has made sure none is negative). The givens come back as typed; the rest is worked out from
// them without taking angles back from sides. A given angle of 180 or more, angles that leave
// none for the third, a third side that is not above 0 and sides that form no triangle give
// message 5, so only real triangles are listed. Two sides with an angle opposite one of them
// give two triangles where the opposite side is shorter than the other given side and longer
// than the height on the third side, each beyond their rounding: sides that agree up to the
// rounding of their terms (3/sqrt(3) and sqrt(3)) give one isosceles triangle.
TDrei2Result SolveDrei2(TDrei sides, TDrei angles);

// The triangle chart of a solved triangle: the ranges 1.1 circumradii about the circumcentre
// on the given layer (0: all layers), equal scaling, the default scale and colours.
void ResetTriangleChart(RChartModel& chart, const TTriangle& t, int layer);
// The axes, the triangle in graph colour 1, the circumcircle in colour 2 and the incircle in
// colour 3, each with the width of its colour.
void DrawTriangleChart(RChartModel& chart, const TTriangle& t);

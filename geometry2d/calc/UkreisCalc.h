// The circle and one of its sectors: from the radius alone the circle's area and perimeter; from
// any two of the seven quantities of a sector (radius r, central angle α in degrees, arc b,
// chord s, sector area A1, distance d of the chord from the centre, arrow height h of the
// sector's segment) the other five and the segment area A2.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// The givens as read; a value counts as given when it is greater than 0.
struct TKreisGivens {
  Extended r = 0, w = 0, b = 0, s = 0, A = 0, d = 0, h = 0;
};

// The bits of the given quantities in the mask (ausw).
enum : int { KreisR = 1, KreisW = 2, KreisB = 4, KreisS = 8, KreisA = 16, KreisD = 32, KreisH = 64 };

// A solved sector: x is the central angle in radians; d is negative for angles above 180
// degrees (the chord then lies beyond the centre) and h = r - d is the height of the sector's
// own segment.
struct TKreis {
  Extended r = 0, w = 0, x = 0, b = 0, s = 0, A = 0, A2 = 0, d = 0, h = 0;
};

struct TKreisResult {
  // 0 when solved; 3 too few givens, 4 too many, 5 no sector fits the givens, 32 no givens read
  // yet (the lines then hold the headings and the circle of the radius as read).
  int message = 0;
  int ausw = 0;                    // the mask of the givens
  std::vector<std::string> lines;  // the result page (with message 5: the givens only)
  bool sector = false;             // whether k holds a sector to draw
  TKreis k;
};

// The mask of the givens and how many there are.
int KreisMask(const TKreisGivens& g, int& count);

// The result page: counts the givens, then solves: the radius alone, or two givens.
TKreisResult KreisResultPage(const TKreisGivens& g);
// Solves for the mask of an earlier reading (the chart page): message 32 for a mask that is
// neither the radius alone nor two givens.
TKreisResult SolveKreis(const TKreisGivens& g, int ausw);

// The chart of a sector, centre at the origin, from the positive x axis counter-clockwise: the
// bounds by the angle (up to 90 degrees from -0.1 r to 1.1 r and up to 1.1 r·sin α; then to the
// left as far as 1.1 r·|cos α|; above 180 degrees down to -1.1 r·|sin α|; from 270 degrees the
// square of 1.1 r), shown whole at equal units, the default scale and colours, then the drawing.
void ResetKreisChart(RChartModel& chart, const TKreis& k);
// The axes, the sector and then its chord, both in graph colour 1 and width 1.
void DrawKreisChart(RChartModel& chart, const TKreis& k);

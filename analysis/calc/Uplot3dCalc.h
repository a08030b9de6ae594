// Surface plot: the values of z = f(x, y) on an n x n grid over a rectangle, put into the
// surface plot model. The term f may contain u, which stands for a second term u(x, y).
#pragma once

#include <string>

#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/SurfaceModel.h"

struct TPlot3dGivens {
  std::string f, u;                                  // as typed
  Extended x1 = 0, x2 = 0, y1 = 0, y2 = 0, z1 = 0, z2 = 0;
  int n = 20;                                        // the number of lines
  bool colour = false;                               // grey to warm white over the height
  bool autoScale = false;                            // the z range from the values found
};

// f with every "u" and "U" replaced by "(" + u + ")".
std::string SurfaceTerm(const std::string& f, const std::string& u);
// Whether a u term can stand for u: it must not contain u itself.
bool UsableUTerm(const std::string& u);
// The grid size of a number of lines: below 10 gives 10.
int SurfaceGridSize(int lines);

// Fills the model: the grid of SurfaceGridSize(n) points per side at x1 + i dx, y1 + j dy
// (i, j = 1 .. n; dx = (x2 - x1) / n, 1 when that is 0; dy the same), each with the value of the
// term there (Y read as y) or none where it cannot be evaluated; the ranges, the colours and the
// colour scale from the least to the largest value found, 0 always included. With autoScale the
// z range is that scale. Throws MathFault(22) when the term cannot be evaluated at any point.
// The poll is asked now and then (UPoll.h); false, with the plot as it was, when it stopped the
// computation.
bool ComputeSurface(const TPlot3dGivens& g, Plot3DModel& plot, const TPoll& poll = {});

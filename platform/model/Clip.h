// Clipping of segments to a rectangle. Standard C++ only.
#pragma once

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle [xmin, xmax] x [ymin, ymax] and returns
// true when a part of it (possibly a single point) lies inside. A segment with an infinite or
// NaN coordinate is rejected. The work is done in long double, so ends far outside the double
// range of pixels (a line to 1e300 on a chart) still clip exactly, and the ends come back
// inside the rectangle, where conversions to pixels cannot overflow.
bool ClipSegment(long double& x1, long double& y1, long double& x2, long double& y2,
                 long double xmin, long double ymin, long double xmax, long double ymax);

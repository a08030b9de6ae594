#include "platform/model/Clip.h"

#include <algorithm>
#include <cmath>

bool ClipSegment(long double& x1, long double& y1, long double& x2, long double& y2,
                 long double xmin, long double ymin, long double xmax, long double ymax) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return false;
  // P(t) = P1 + t (P2 - P1), t in [0, 1]; each edge of the rectangle narrows [t0, t1].
  const long double dx = x2 - x1;
  const long double dy = y2 - y1;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  long double t0 = 0, t1 = 1;
  int edge0 = -1, edge1 = -1;  // the edge that set t0 and t1
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t0) {
        t0 = t;
        edge0 = i;
      }
    } else if (t < t1) {
      t1 = t;
      edge1 = i;
    }
    if (t0 > t1) return false;
  }
  const long double edges[4] = {xmin, xmax, ymin, ymax};
  const long double ax = x1, ay = y1, bx = x2, by = y2;
  // A point at t measured from the nearer end, so that an end close to the rectangle keeps
  // its precision; the coordinate of the edge that cut there is set exactly.
  auto at = [&](long double t, int edge, long double& x, long double& y) {
    if (edge < 0) return;
    if (t <= 0.5L) {
      x = ax + t * dx;
      y = ay + t * dy;
    } else {
      x = bx - (1 - t) * dx;
      y = by - (1 - t) * dy;
    }
    (edge < 2 ? x : y) = edges[edge];
  };
  at(t0, edge0, x1, y1);
  at(t1, edge1, x2, y2);
  // Rounding can leave a computed end a hair outside; it is pulled onto the edge.
  x1 = std::clamp(x1, xmin, xmax);
  y1 = std::clamp(y1, ymin, ymax);
  x2 = std::clamp(x2, xmin, xmax);
  y2 = std::clamp(y2, ymin, ymax);
  return true;
}

/*
 * Provides the steps the solid worksheets share: counting the givens, choosing a message,
 * accepting or rejecting a solved solid, and writing its values at a common scale. The canvas
 * methods turn pen movements into a list of sketch items, each of which records the colour and
 * style current at that moment.
 */
#include "USolidCalc.h"

#include <cmath>

#include "core/calc/Uformat.h"

TGivens CountGivens(const Extended* values, const int* ok, int rows) {
  TGivens g;
  for (int k = 1; k <= rows; ++k) {
    if (values[k] > 0) {
      ++g.count;
      // Rows 2 and 5 above 0 give mask 2 + 16 = 18, count 2 and row 5.
      g.mask |= 1 << (k - 1);
      g.row = k;
    }
    // Tested apart from the value, so a failed field is noted even when it counts as not given.
    if (!ok[k] && g.firstFailed == 0) g.firstFailed = k;
  }
  return g;
}

int GivensMessage(const TGivens& g, int needed) {
  if (g.count < needed) return 3;
  if (g.count > needed) return 4;
  return g.firstFailed != 0 ? 22 : 0;
}

std::string WriteQuantity(TTextIndex topic, int index, Extended value, Extended scale) {
  return PadLeft(GetTextEq(topic, index), 30) + ScaledFloatText(8, value, scale);
}

Extended TSolidScale::Of(char kind) const {
  switch (kind) {
    case 'l': return length;
    case 'a': return area;
    case 'v': return volume;
    default: return 1;
  }
}

TSolidScale SolidScale(const Extended* values, const char* kinds, int rows) {
  Extended length = 0, area = 0;
  for (int k = 1; k <= rows; ++k) {
    const Extended v = std::fabs(values[k]);
    if (kinds[k - 1] == 'l') length = std::fmax(length, v);
    if (kinds[k - 1] == 'a') area = std::fmax(area, v);
  }
  return {length, area, length * area};
}

int GivenMask(const TSolidValues& givens) {
  int mask = 0;
  for (int k = 1; k <= 7; ++k)
    if (givens[k] > 0) mask |= 1 << (k - 1);
  return mask;
}

TSolid2Result Solid2Result(TTextIndex topic, const TSolidValues& full, const TSolidValues& givens,
                           const char* kinds) {
  for (int k = 1; k <= 7; ++k) {
    if (!std::isfinite(full[k]) || !(full[k] > 0)) return Solid2Message(5);
    // The tolerance is relative: a given 3 must come back within 3e-9.
    if (givens[k] > 0 && !(std::fabs(full[k] - givens[k]) <= 1e-9L * givens[k])) return Solid2Message(5);
  }
  TSolid2Result r;
  r.lines = {GetText(topic, 0), ""};
  for (int k = 1; k <= 7; ++k) r.q[k] = givens[k] > 0 ? givens[k] : full[k];
  // Scales are taken from the values shown, after the givens have replaced their computed
  // counterparts.
  const TSolidScale scale = SolidScale(r.q.data(), kinds, 7);
  for (int k = 1; k <= 7; ++k) r.lines.push_back(WriteQuantity(topic, k + 1, r.q[k], scale.Of(kinds[k - 1])));
  return r;
}

TSolid2Result Solid2Message(int message) {
  TSolid2Result r;
  r.message = message;
  return r;
}

void TSketchCanvas::LineTo(int x, int y) {
  // Uses the old current point, so the item must be stored before MoveTo overwrites it.
  items.push_back({TSketchKind::Line, color, pen, px_, py_, x, y});
  MoveTo(x, y);
}

void TSketchCanvas::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  items.push_back({TSketchKind::Arc, color, pen, x1, y1, x2, y2, sx, sy, ex, ey});
}

void TSketchCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Arc(x1, y1, x2, y2, x2, (y1 + y2) / 2, x2, (y1 + y2) / 2);
  // Arc has just appended the item, so back() is the one to relabel.
  items.back().kind = TSketchKind::Ellipse;
}

void TSketchCanvas::BaseEllipse(const TPartsMap& m, TColor c) {
  Pen(c, TSketchPen::Solid);
  // Counter-clockwise from the left end to the right runs through the bottom of the screen, the
  // front half; swapping the rays gives the back half.
  Arc(m.X(1), m.Y(3), m.X(11), m.Y(1), m.X(1), m.Y(2), m.X(11), m.Y(2));
  pen = TSketchPen::Dot;
  Arc(m.X(1), m.Y(3), m.X(11), m.Y(1), m.X(11), m.Y(2), m.X(1), m.Y(2));
}

int SketchTrunc(Extended v) { return static_cast<int>(std::trunc(v)); }

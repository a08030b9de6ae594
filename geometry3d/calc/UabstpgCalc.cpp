/*
 * Builds the page for the distance of a point from a line: it checks the direction, computes the
 * distance, then appends the three column rows of g between the givens and the result. A distance
 * that is not finite raises the same fault as a zero direction.
 */
#include "UabstpgCalc.h"

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

std::vector<std::string> AbstPGLines(const std::string (&pointTexts)[3], TVec3 p, TVec3 q, TVec3 v) {
  CheckMath(!IsZeroVec(v), 10);
  const Extended d = CheckFinite(PointLineDist(q, v, p), 10);
  std::vector<std::string> lines = {GetText(IMeldung, 26) + TypedPointText("P", pointTexts), ""};
  for (const std::string& row : ColumnRows("g : x = ", q, {{"t", v}})) lines.push_back(row);
  lines.insert(lines.end(), {"", GetText(IAbstPG, 2), GetTextUnderline(IAbstPG, 2), "  d(P,g) = " + FloatText(8, d)});
  return lines;
}

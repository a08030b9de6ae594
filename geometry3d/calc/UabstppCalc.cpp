/*
 * Builds the page for the distance of two points, splitting the six typed texts into three for A
 * and three for B. The texts serve only the display; the distance comes from the numeric points.
 */
#include "UabstppCalc.h"

#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

std::vector<std::string> AbstPPLines(const std::string (&texts)[6], TVec3 a, TVec3 b) {
  const std::string ta[3] = {texts[0], texts[1], texts[2]}, tb[3] = {texts[3], texts[4], texts[5]};
  return {GetText(IMeldung, 26) + TypedPointText("A", ta) + "," + TypedPointText("B", tb), "",
          GetText(IAbstPP, 2), GetTextUnderline(IAbstPP, 2), "  d(A,B) = " + FloatText(8, PointDist(a, b))};
}

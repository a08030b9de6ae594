/*
 * Builds the page for the distance of a point from a plane: it rejects a zero normal first, then
 * computes the distance, and only then assembles the lines. A distance that is not finite ends in
 * the same fault 18.
 */
#include "UabstpeCalc.h"

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

std::vector<std::string> AbstPELines(const std::string (&pointTexts)[3], TVec3 p, TVec4 e) {
  CheckMath(!IsZeroVec({e.x, e.y, e.z}), 18);
  const Extended d = CheckFinite(PointPlaneDist(p, e), 18);
  return {GetText(IMeldung, 26) + TypedPointText("P", pointTexts), "", "E : " + PlaneEqText(e), "",
          GetText(IAbstPE, 2), GetTextUnderline(IAbstPE, 2), "  d(P,E) = " + FloatText(8, d)};
}

#include "Upyra.h"

#include "core/frame/SheetRegistry.h"
#include "geometry3d/calc/UpyraCalc.h"

namespace {
const bool registered = RegisterSheet({"MPyra", "pyra", [](QWidget* owner) { return new TFPyra(owner); }});
// The face area is stored under "F": worksheet keys ignore case, so "A" would be the edge's "a".
const TSolidRows PyraRows{{"", "a", "s", "h1", "h2", "V", "O", "F"},
                           {clBlack, clRed, clGreen, clBlue, clFuchsia, clBlack, clBlack, clBlack}};
}  // namespace

TFPyra::TFPyra(QWidget* owner) : TFSolid2(owner, IPyra, "pyra", PyraRows) { FinishCreate(); }

TSolid2Result TFPyra::Calculate(const TSolidValues& givens) { return PyraCalculate(givens); }

TSketch TFPyra::Sketch(int side) const { return PyraSketch(side); }

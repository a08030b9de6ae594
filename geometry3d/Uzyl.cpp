/*
 * Registers the cylinder's worksheet and supplies what sets it apart from its base class: the row
 * table, the calculation and the sketch.
 */
#include "Uzyl.h"

#include "core/frame/SheetRegistry.h"
#include "geometry3d/calc/UzylCalc.h"

namespace {
const bool registered = RegisterSheet({"MZyli", "zyl", [](QWidget* owner) { return new TFZyl(owner); }});
// Keys and colours are matched by index; entry 0 is a filler, as rows count from 1.
const TSolidRows ZylRows{{"", "r", "h", "u", "V", "G", "M", "O"},
                          {clBlack, clRed, clGreen, clBlue, clBlack, clBlack, clBlack, clBlack}};
}  // namespace

TFZyl::TFZyl(QWidget* owner) : TFSolid2(owner, IZyl, "zyl", ZylRows) { FinishCreate(); }

TSolid2Result TFZyl::Calculate(const TSolidValues& givens) { return ZylCalculate(givens); }

TSketch TFZyl::Sketch(int side) const { return ZylSketch(side); }

/*
 * Connects the two-quantity solid sheet to the cone's own calculation and sketch, which the base
 * reaches through the two overrides.
 */
#include "Ukegel.h"

#include "core/frame/SheetRegistry.h"
#include "geometry3d/calc/UkegelCalc.h"

namespace {
const bool registered = RegisterSheet({"MKegel", "kegel", [](QWidget* owner) { return new TFKegel(owner); }});
// Slot 0 is blank, so a key's index is its row number: r is 1 and O is 7.
const TSolidRows KegelRows{{"", "r", "h", "s", "V", "M", "G", "O"},
                            {clBlack, clRed, clGreen, clBlue, clBlack, clBlack, clBlack, clBlack}};
}  // namespace

TFKegel::TFKegel(QWidget* owner) : TFSolid2(owner, IKegel, "kegel", KegelRows) { FinishCreate(); }

TSolid2Result TFKegel::Calculate(const TSolidValues& givens) { return KegelCalculate(givens); }

TSketch TFKegel::Sketch(int side) const { return KegelSketch(side); }

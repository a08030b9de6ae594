/*
 * Supplies the four-point grid sheet with its calculation, working from the typed texts in the
 * grid and leaving the numeric points unused.
 */
#include "Ukugel2.h"

#include "core/frame/SheetRegistry.h"
#include "core/frame/UStringGrid.h"
#include "geometry3d/calc/Ukugel2Calc.h"

namespace {
const bool registered = RegisterSheet({"MKugel2", "kugel2", [](QWidget* owner) { return new TFKugel2(owner); }});
}  // namespace

TFKugel2::TFKugel2(QWidget* owner) : TPointGridSheet(owner, IKugel2, "kugel2", 4) {}

std::vector<std::string> TFKugel2::Compute(const std::vector<TVec3>&) const {
  // The points as typed (the cells have passed their check).
  std::array<TTypedVec3, 4> p;
  // Cells count from 1 and p from 0, so column 3 of row 4 goes to p[3][2], the z of D.
  for (int row = 1; row <= 4; ++row)
    for (int col = 1; col <= 3; ++col) p[row - 1][col - 1] = TypedField(Punkte->Cell(col, row).toStdString());
  return Kugel2Lines(p);
}

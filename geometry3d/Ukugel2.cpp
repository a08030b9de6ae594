#include "Ukugel2.h"

#include "core/frame/SheetRegistry.h"
#include "geometry3d/calc/Ukugel2Calc.h"

namespace {
const bool registered = RegisterSheet({"MKugel2", "kugel2", [](QWidget* owner) { return new TFKugel2(owner); }});
}  // namespace

TFKugel2::TFKugel2(QWidget* owner) : TPointGridSheet(owner, IKugel2, "kugel2", 4) {}

std::vector<std::string> TFKugel2::Compute(const std::vector<TVec3>& p) const {
  return Kugel2Lines({p[0], p[1], p[2], p[3]});
}

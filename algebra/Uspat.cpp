/*
 * Hands the three vectors a, b and c, in this order, to SpatLines, while TVectorSheet supplies the
 * rest of the sheet.
 */
#include "Uspat.h"

#include "algebra/calc/UspatCalc.h"
#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MSpat", "spat", [](QWidget* owner) { return new TFSpat(owner); }});
}  // namespace

TFSpat::TFSpat(QWidget* owner)
    : TVectorSheet(owner, ISpat, "spat", "abc", QStringLiteral(" a = "), 1) {}

std::vector<std::string> TFSpat::ResultLines(const std::vector<TTypedVec3>& v) const {
  return SpatLines(v[0], v[1], v[2]);
}

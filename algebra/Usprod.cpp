/*
 * Hands the two vectors a and b to SProdLines for the result text, while TVectorSheet supplies the
 * rest of the sheet.
 */
#include "Usprod.h"

#include "algebra/calc/UsprodCalc.h"
#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MSProd", "sprod", [](QWidget* owner) { return new TFSProd(owner); }});
}  // namespace

TFSProd::TFSProd(QWidget* owner)
    : TVectorSheet(owner, ISProd, "sprod", "ab", QStringLiteral(" a = "), 2) {}

std::vector<std::string> TFSProd::ResultLines(const std::vector<TTypedVec3>& v) const {
  return SProdLines(v[0], v[1]);
}

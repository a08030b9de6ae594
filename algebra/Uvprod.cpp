/*
 * Registers the worksheet during static initialisation and turns the vectors handed over by the
 * base class, v[0] × v[1], into result lines.
 */
#include "Uvprod.h"

#include "algebra/calc/UvprodCalc.h"
#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MVProd", "vprod", [](QWidget* owner) { return new TFVProd(owner); }});
}  // namespace

TFVProd::TFVProd(QWidget* owner)
    : TVectorSheet(owner, IVProd, "vprod", "ab", QStringLiteral(" a = "), 2) {}

std::vector<std::string> TFVProd::ResultLines(const std::vector<TTypedVec3>& v) const {
  return VProdLines(v[0], v[1]);
}

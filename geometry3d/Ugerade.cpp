/*
 * Registers the worksheet of the line through two points; TPointGridSheet is told to take two,
 * which Compute uses as p[0] and p[1].
 */
#include "Ugerade.h"

#include "core/frame/SheetRegistry.h"
#include "geometry3d/calc/UgeradeCalc.h"

namespace {
const bool registered = RegisterSheet({"MGerade", "gerade", [](QWidget* owner) { return new TFGerade(owner); }});
}  // namespace

TFGerade::TFGerade(QWidget* owner) : TPointGridSheet(owner, IGerade, "gerade", 2) {}

std::vector<std::string> TFGerade::Compute(const std::vector<TVec3>& p) const { return GeradeLines(p[0], p[1]); }

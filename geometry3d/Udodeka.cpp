/*
 * Registers the dodecahedron's worksheet, which is TFPlaton set up with DodekaSolid and its own
 * section.
 */
#include "Udodeka.h"

#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MDodeka", "dodeka", [](QWidget* owner) { return new TFDodeka(owner); }});
}  // namespace

TFDodeka::TFDodeka(QWidget* owner) : TFPlaton(owner, DodekaSolid, "dodeka") {}

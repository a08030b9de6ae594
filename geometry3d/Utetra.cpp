/*
 * Registers the sheet during static initialisation and gives the shared base TetraSolid to work
 * on.
 */
#include "Utetra.h"

#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MTetra", "tetra", [](QWidget* owner) { return new TFTetra(owner); }});
}  // namespace

TFTetra::TFTetra(QWidget* owner) : TFPlaton(owner, TetraSolid, "tetra") {}

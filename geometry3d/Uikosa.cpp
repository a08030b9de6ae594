/*
 * Registers the sheet during static initialisation and gives the shared base IkosaSolid to work
 * on.
 */
#include "Uikosa.h"

#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MIkosa", "ikosa", [](QWidget* owner) { return new TFIkosa(owner); }});
}  // namespace

TFIkosa::TFIkosa(QWidget* owner) : TFPlaton(owner, IkosaSolid, "ikosa") {}

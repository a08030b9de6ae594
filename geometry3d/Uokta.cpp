/*
 * Registers the sheet during static initialisation and gives the shared base OktaSolid to work on.
 */
#include "Uokta.h"

#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MOkta", "okta", [](QWidget* owner) { return new TFOkta(owner); }});
}  // namespace

TFOkta::TFOkta(QWidget* owner) : TFPlaton(owner, OktaSolid, "okta") {}

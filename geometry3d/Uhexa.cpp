/*
 * Registers the sheet during static initialisation and gives the shared base HexaSolid to work on.
 */
#include "Uhexa.h"

#include "core/frame/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MHexa", "hexa", [](QWidget* owner) { return new TFHexa(owner); }});
}  // namespace

TFHexa::TFHexa(QWidget* owner) : TFPlaton(owner, HexaSolid, "hexa") {}

#include "Uhexa.h"

#include "core/ui/SheetRegistry.h"

namespace {
const bool registered = RegisterSheet({"MHexa", "hexa", [](QWidget* owner) { return new TFHexa(owner); }});
}  // namespace

TFHexa::TFHexa(QWidget* owner) : TFPlaton(owner, HexaSolid, "hexa") {}

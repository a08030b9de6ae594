// The calculator commands of the main menu: for each menu item the menu it sits in, the text
// topic whose entry 0 is its caption and entry -1 its hint, and whether a separator comes before
// it. A command opens the worksheet registered under the item's name (SheetRegistry.h); the
// desktop calculator item (MWinCalc) opens no worksheet.
#pragma once

#include <vector>

#include "core/text/UText.h"

struct TCalcCommand {
  const char* item;   // menu item name, e.g. "MPrim"; also the worksheet's command
  const char* menu;   // "MAlg", "MGeo2d", "MGeo3d", "MAna", "MSto", "MLin"
  TTextIndex topic;   // caption (entry 0) and hint (entry -1)
  bool inPlaton;      // in the submenu of the Platonic solids
  bool separated;     // a separator line comes before the item
};

// Every calculator command in menu order.
const std::vector<TCalcCommand>& CalculatorCommands();

// The item that starts the desktop's calculator.
constexpr const char* DesktopCalcItem = "MWinCalc";

// The calculators' worksheets as the main window's commands and the worksheet test driver
// create them. Each form unit registers its commands once, at static initialisation:
//
//   static const bool registered = RegisterSheet({"MPrim", "prim", [](QWidget* owner) {
//     return new TFPrim(owner); }});
//
// (The program and the test driver link the form libraries whole, so these objects are kept.)
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

struct SheetKind {
  std::string command;  // the main window's menu command, e.g. "MPrim"
  std::string section;  // the worksheet-file section it reads and writes ("" if none)
  std::function<QWidget*(QWidget* owner)> create;  // a new worksheet form
};

// Adds a kind; returns true so that it can initialise a static.
bool RegisterSheet(SheetKind kind);
const std::vector<SheetKind>& RegisteredSheets();
// nullptr when no worksheet answers the command or section (sections compare ignoring case).
const SheetKind* FindSheetByCommand(const std::string& command);
const SheetKind* FindSheetBySection(const std::string& section);

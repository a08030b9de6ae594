/*
 * Keeps the worksheet kinds in one list in registration order; both lookups scan it from the
 * front, so the earliest of several matching kinds answers.
 */
#include "SheetRegistry.h"

#include <algorithm>
#include <cctype>

namespace {
// The function-local static is built on first use, so registrations from other units' static
// initialisers find a constructed list whatever order those units start in.
std::vector<SheetKind>& Kinds() {
  static std::vector<SheetKind> kinds;
  return kinds;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

bool RegisterSheet(SheetKind kind) {
  Kinds().push_back(std::move(kind));
  return true;
}

const std::vector<SheetKind>& RegisteredSheets() { return Kinds(); }

const SheetKind* FindSheetByCommand(const std::string& command) {
  for (const auto& k : Kinds())
    if (k.command == command) return &k;
  return nullptr;
}

const SheetKind* FindSheetBySection(const std::string& section) {
  // A kind without a section stores "", which an empty request would otherwise match.
  if (section.empty()) return nullptr;
  for (const auto& k : Kinds())
    if (SameIgnoringCase(k.section, section)) return &k;
  return nullptr;
}

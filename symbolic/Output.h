// Output forms of the symbolic library: plain infix text (read back by the program's term
// evaluator), LaTeX, and a two-dimensional character layout with fraction bars and box
// parentheses drawn with code page 437 characters.
#pragma once

#include <string>

#include "Knoten.h"

namespace zfs {

// parent: the kind of the parent node, 1 for none; right: n is the right operand of its parent.
void print_plain(const Knoten* n, std::string& text, int parent, bool right);
void print_latex(const Knoten* n, std::string& text, bool wrap);
void print_pretty(Knoten* n, std::string& text);

}  // namespace zfs

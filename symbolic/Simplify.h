// The simplifier: rewrites every node, children first, until nothing changes. It evaluates "IF"
// lazily, carries out "APPROX", keeps products in a canonical order, flattens nested sums and
// products and searches their chains for operand pairs the rules can combine. Normal forms are
// remembered on the shared nodes.
#pragma once

#include <vector>

#include "Knoten.h"
#include "Rules.h"

namespace zfs {

inline constexpr int kMaxNesting = 2000;     // nested simplifications
inline constexpr long kMaxSteps = 200000;    // rule steps of one simplification, remembered ones too

class Simplifier {
 public:
  explicit Simplifier(s_interpreter& interp);
  Ref simplify(Knoten* n);

 private:
  Ref reduce_if(Knoten* cur);
  Ref simplify_children(Knoten* cur);
  Ref rewrite_step(Knoten* cur);
  Ref combine(Knoten* a, int op, Knoten* b);
  Ref table(Knoten* l, int op, Knoten* r);
  Ref apply(Knoten* n);

  s_interpreter& interp_;
  // The nodes whose rule step results are remembered on them, and those results: held, so
  // that no address is reused while this simplification runs.
  std::vector<Ref> held_;
  uint32_t run_;
  int nesting_ = 0;
  long steps_ = 0;
};

Ref flatten(Knoten* p);
Ref insert_operand(int op, Knoten* x, Knoten* y);
// True when b goes before a in a product.
bool precedes_first(const Knoten* a, const Knoten* b);

}  // namespace zfs

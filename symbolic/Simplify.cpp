/*
 * Brings an expression to its normal form by repeating small rewrites until a step hands back the
 * same node, which is why changes are detected by comparing pointers. simplify tries the lazy
 * conditional first, then the children, and only then rewrite_step. That step flattens the node,
 * lets table and combine call each other to try operand pairs along the chain, and finally asks
 * apply for a rule on the whole node. Normal forms stay on the nodes with a counted reference,
 * while rule results count only for the run that stored them.
 */
#include "Simplify.h"

#include <vector>

#include "Numeric.h"

namespace zfs {

namespace {

Ref Make(const Knoten* in, int kind, Knoten* l, Knoten* r) { return MakeLike(in, kind, l, r); }

bool IsProductOrQuotient(const Knoten* n) { return n->kind == kMul || n->kind == kDiv; }
bool IsSumOrDifference(const Knoten* n) { return n->kind == kAdd || n->kind == kSub; }

}  // namespace

// Integers go before everything else, and identifiers before whatever is neither a number nor an
// identifier. Calls of the same name are ordered by their arguments. Pairs without an order, such
// as two integers, give false, so a new operand stays behind those already there.
bool precedes_first(const Knoten* a, const Knoten* b) {
  if (b->kind == kInt && a->kind != kInt) return true;
  if (a->kind == kCall && b->kind == kCall) {
    int c = NameCmp(a->name, b->name);
    if (c != 0) return c > 0;
    return a->right && b->right && precedes_first(a->right, b->right);
  }
  if (a->kind == kIdent && b->kind == kIdent) return NameCmp(a->name, b->name) > 0;
  return b->kind == kIdent && a->kind != kInt && a->kind != kDec && a->kind != kIdent;
}

// Only products are sorted; any other operator is simply appended. Inserting 3 into x*y moves it
// past y and then past x, giving (3*x)*y.
Ref insert_operand(int op, Knoten* x, Knoten* y) {
  if (op != kMul) return Make(x, op, x, y);
  if (x->kind == kMul) {
    if (precedes_first(x->right, y)) {
      Ref inner = insert_operand(kMul, x->left, y);
      return Make(x, kMul, inner.get(), x->right);
    }
    return Make(x, kMul, x, y);
  }
  // The factor joins the numerator, so the quotient stays outermost: (a/b)*y becomes (a*y)/b.
  if (x->kind == kDiv) {
    Ref inner = insert_operand(kMul, x->left, y);
    return Make(x, kDiv, inner.get(), x->right);
  }
  return precedes_first(x, y) ? Make(x, kMul, y, x) : Make(x, kMul, x, y);
}

// Each operand keeps its own operator when the right-hand chain is opened: a+(b-c) collects -c
// with b left over, and gives (a-c)+b.
Ref flatten(Knoten* p) {
  Knoten* l = p->left;
  Knoten* r = p->right;
  const bool product = p->kind == kMul && IsProductOrQuotient(r);
  if (product || (p->kind == kAdd && IsSumOrDifference(r))) {
    // r = (...((rk op_k b_k) ... op_2 b_2) op_1 b_1): insert b_1 ... b_k, then rk.
    std::vector<std::pair<int, Knoten*>> ops;
    Knoten* rk = r;
    while (product ? IsProductOrQuotient(rk) : IsSumOrDifference(rk)) {
      ops.emplace_back(rk->kind, rk->right);
      rk = rk->left;
    }
    Ref x(l);
    for (const auto& [op, operand] : ops) x = insert_operand(op, x.get(), operand);
    return insert_operand(product ? kMul : kAdd, x.get(), rk);
  }
  // Dividing by a quotient multiplies by its divisor: a/(b/c) becomes (a*c)/b.
  if (p->kind == kDiv && r->kind == kDiv) {
    Ref num = Make(p, kMul, l, r->right);
    return Make(p, kDiv, num.get(), r->left);
  }
  if (p->kind == kMul) return insert_operand(kMul, l, r);
  return Ref(p);
}

Simplifier::Simplifier(s_interpreter& interp) : interp_(interp) {
  static uint32_t runs = 0;
  // Skips 0 when the counter wraps, so no run has that number. The plain static counter relies on
  // calls being serialised.
  if (++runs == 0) ++runs;
  run_ = runs;
  held_.reserve(256);
}

Ref Simplifier::apply(Knoten* n) {
  // Every step counts, also one whose result is remembered: rules that lead back to where they
  // started (a macro defined through another that is defined through it) end here.
  if (++steps_ > kMaxSteps) throw LimitError{"too many steps"};
  if (n->appliedRun == run_) return Ref(n->applied);
  // A result equal to n is remembered too, so a node without a matching rule is not searched again
  // in this run.
  Ref r = interp_.apply_rules(n);
  held_.push_back(Ref(n));
  held_.push_back(r);
  n->appliedRun = run_;
  n->applied = r.get();
  return r;
}

Ref Simplifier::simplify(Knoten* n) {
  NestingGuard guard(nesting_, kMaxNesting);
  Ref cur(n);
  for (;;) {
    while (!IsAtom(cur.get()) && !cur->normalFlag) {
      // A remembered normal form needs no further pass.
      if (cur->normal) {
        cur = Ref(cur->normal);
        break;
      }
      // The conditional comes before the children, so a decided condition discards the other
      // branch unsimplified. Rules see a node only once its children no longer change.
      Ref r = reduce_if(cur.get());
      if (r.get() == cur.get()) r = simplify_children(cur.get());
      if (r.get() == cur.get() && cur->kind != kList) {
        if (Ref w = rewrite_step(cur.get())) r = std::move(w);
      }
      if (r.get() == cur.get()) break;
      cur = std::move(r);
    }
    Knoten* arg = cur->right;
    if (IsCallNamed(cur.get(), "approx") && arg && arg->kind != kList) {
      Ref r = approximate(arg);
      // An unchanged argument is already in normal form and replaces the call; a new value goes
      // through the loop again.
      bool same = r.get() == arg;
      cur = std::move(r);
      if (!same) continue;
    }
    break;
  }
  cur->normalFlag = 1;
  if (cur.get() != n) {
    // The new reference is counted before the old one is released, so the node survives even if
    // both are the same.
    Knoten* old = n->normal;
    n->normal = cur.get();
    ++cur->refs;
    release(old);
  }
  return cur;
}

Ref Simplifier::reduce_if(Knoten* cur) {
  Knoten* parts[3];
  if (!match_call("if", cur, 3, parts)) return Ref(cur);
  Ref c = simplify(parts[0]);
  if (IsInt(c.get(), "1")) return Ref(parts[1]);
  if (IsInt(c.get(), "0")) return Ref(parts[2]);
  // With the condition undecided and already normal, the node is returned as it is, and simplify
  // goes on to simplify all its arguments, both branches included.
  if (c.get() == parts[0]) return Ref(cur);
  Ref ca = Make(cur, kList, c.get(), parts[1]);
  Ref cab = Make(cur, kList, ca.get(), parts[2]);
  return MakeCall(cur, cur->name, cab.get());
}

Ref Simplifier::simplify_children(Knoten* cur) {
  Ref l = cur->left ? simplify(cur->left) : Ref();
  Ref r = cur->right ? simplify(cur->right) : Ref();
  if (l.get() == cur->left && r.get() == cur->right) return Ref(cur);
  return find_or_create(cur->store, cur->name, cur->kind, l.get(), r.get());
}

// Returns an empty Ref when nothing changed. A flattened node counts as a change even if no rule
// applied, so simplify takes another pass over it.
Ref Simplifier::rewrite_step(Knoten* cur) {
  if (cur->kind == kSub && IsInt(cur->right, "0")) return Ref(cur->left);
  if (cur->kind != kAdd && cur->kind != kSub && cur->kind != kMul && cur->kind != kDiv) {
    Ref r = apply(cur);
    return r.get() != cur ? r : Ref();
  }
  Ref p = flatten(cur);
  if (Ref c = table(p->left, p->kind, p->right)) return c;
  Ref r = apply(p.get());
  if (r.get() != p.get()) return r;
  if (p.get() != cur) return p;
  return Ref();
}

// Looks for a partner deeper in the chain first and tries a and b as a direct pair only when that
// fails. The trial node is dropped if no rule changes it.
Ref Simplifier::combine(Knoten* a, int op, Knoten* b) {
  if (Ref r = table(a, op, b)) return r;
  Ref t = Make(a, op, a, b);
  Ref r = apply(t.get());
  return r.get() != t.get() ? r : Ref();
}

// The combination table: tries to combine r with one operand of the chain that l heads (and,
// for / and -, l with the operands of r); returns the rebuilt expression or none.
Ref Simplifier::table(Knoten* l, int op, Knoten* r) {
  // Take (x+2)+3: x with 3 is tried first; if that fails and a rule turns 2+3 into 5, the result
  // is x+5.
  Knoten* l1 = l->left;
  Knoten* l2 = l->right;
  Ref c;
  switch (op) {
    case kMul:
      if (l->kind == kMul) {
        if ((c = combine(l1, kMul, r))) return Make(l, kMul, c.get(), l2);
        if ((c = combine(l2, kMul, r))) return Make(l, kMul, l1, c.get());
      } else if (l->kind == kDiv) {
        if ((c = combine(l1, kMul, r))) return Make(l, kDiv, c.get(), l2);
        if ((c = combine(r, kDiv, l2))) return Make(l, kMul, l1, c.get());
      }
      break;
    case kDiv:
      if (l->kind == kMul) {
        if ((c = combine(l1, kDiv, r))) return Make(l, kMul, c.get(), l2);
        if ((c = combine(l2, kDiv, r))) return Make(l, kMul, c.get(), l1);
      } else if (l->kind == kDiv) {
        if ((c = combine(l1, kDiv, r))) return Make(l, kDiv, c.get(), l2);
        // Two divisions in a row multiply their divisors: (x/2)/3 tries 2*3, and with 6 gives x/6.
        if ((c = combine(l2, kMul, r))) return Make(l, kDiv, l1, c.get());
      }
      if (r->kind == kMul) {
        if ((c = combine(l, kDiv, r->left))) return Make(l, kDiv, c.get(), r->right);
        if ((c = combine(l, kDiv, r->right))) return Make(l, kDiv, c.get(), r->left);
      }
      break;
    case kAdd:
      if (l->kind == kAdd) {
        if ((c = combine(l1, kAdd, r))) return Make(l, kAdd, c.get(), l2);
        if ((c = combine(l2, kAdd, r))) return Make(l, kAdd, l1, c.get());
      } else if (l->kind == kSub) {
        if ((c = combine(l1, kAdd, r))) return Make(l, kSub, c.get(), l2);
        if ((c = combine(r, kSub, l2))) return Make(l, kAdd, l1, c.get());
      }
      break;
    case kSub:
      if (l->kind == kAdd) {
        if ((c = combine(l1, kSub, r))) return Make(l, kAdd, c.get(), l2);
        if ((c = combine(l2, kSub, r))) return Make(l, kAdd, l1, c.get());
      } else if (l->kind == kSub) {
        if ((c = combine(l1, kSub, r))) return Make(l, kSub, c.get(), l2);
        // The operator flips because both operands are subtracted: (x-2)-3 tries 2+3, and with 5
        // gives x-5.
        if ((c = combine(l2, kAdd, r))) return Make(l, kSub, l1, c.get());
      }
      // Subtracting a sum takes away its operands one by one: l-(a+b) becomes (l-a)-b if l-a
      // combines, otherwise (l-b)-a is tried.
      if (r->kind == kAdd) {
        if ((c = combine(l, kSub, r->left))) return Make(l, kSub, c.get(), r->right);
        if ((c = combine(l, kSub, r->right))) return Make(l, kSub, c.get(), r->left);
      }
      break;
    default:
      break;
  }
  return Ref();
}

}  // namespace zfs

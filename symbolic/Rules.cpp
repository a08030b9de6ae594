/*
 * Rewrites an expression by one step. The interpreter parses the rule table into buckets;
 * apply_rules first tries exact arithmetic, then subst, then the rules of the bucket of the node,
 * where match binds pattern variables and instantiate builds the replacement. Variables and
 * repeated operands are compared by node address, so the code relies on equal terms in one store
 * being one node. Bindings hold plain pointers and are valid only while the subject lives. Each
 * marked walk needs a fresh NextMark.
 */
#include "Rules.h"

#include <unordered_map>

#include "Numeric.h"
#include "Output.h"
#include "Parser.h"

namespace zfs {

namespace {

// A variable seen before must meet the same node again, which is how x-x demands equal operands. A
// full table counts as no match.
bool Bind(Knoten* p, Knoten* s, Bindings& b) {
  for (int i = 0; i < b.count; ++i)
    if (b.pattern[i] == p) return b.subject[i] == s;
  if (b.count == kMaxBindings) return false;
  b.pattern[b.count] = p;
  b.subject[b.count] = s;
  ++b.count;
  return true;
}

// Compares addresses, so the condition and replacement must be parsed into the same store as their
// pattern.
Knoten* BoundTo(Knoten* p, const Bindings& b) {
  for (int i = 0; i < b.count; ++i)
    if (b.pattern[i] == p) return b.subject[i];
  return nullptr;
}

// The call bound to the function variable of this name.
Knoten* BoundFunction(std::string_view name, const Bindings& b) {
  // Searched by name because the call nodes differ: the pattern holds $f(u), the condition
  // $f(sgn,int,fak).
  for (int i = 0; i < b.count; ++i)
    if (b.pattern[i]->kind == kCall && NameEq(b.pattern[i]->name, name)) return b.subject[i];
  return nullptr;
}

bool IsFunctionVariable(const Knoten* p) {
  return p->kind == kCall && !p->name.empty() && p->name[0] == '$';
}

// True when an identifier among the (possibly nested) list items is named name.
bool ListNames(const Knoten* items, std::string_view name) {
  if (!items) return false;
  if (items->kind == kList) return ListNames(items->left, name) || ListNames(items->right, name);
  return items->kind == kIdent && NameEq(items->name, name);
}

// 2*pi+1 is constant, but sin(1) is not, since calls are refused. Only constant nodes are marked;
// the first refusal ends the whole walk.
bool NumericallyConstant(Knoten* v, uint32_t mark) {
  if (v->mark == mark) return true;
  bool ok;
  switch (v->kind) {
    case kInt:
    case kDec:
    case kConst:
      ok = true;
      break;
    case kAdd:
    case kSub:
    case kMul:
    case kDiv:
    case kPow:
      ok = NumericallyConstant(v->left, mark) && NumericallyConstant(v->right, mark);
      break;
    default:
      ok = false;
  }
  if (ok) v->mark = mark;
  return ok;
}

// True when w occurs as a subexpression of v.
bool Occurs(Knoten* w, Knoten* v, uint32_t mark) {
  if (!v || v->mark == mark) return false;
  if (v == w) return true;
  // A marked node was searched already without finding w, so shared parts are visited once.
  v->mark = mark;
  return Occurs(w, v->left, mark) || Occurs(w, v->right, mark);
}

// True when v holds no mark of a failure (the identifier not_implemented, a call of
// __singularity__) and no quotient by the integer 0: a term with a value wherever its
// variables have one.
bool Defined(Knoten* v, uint32_t mark) {
  if (!v || v->mark == mark) return true;
  v->mark = mark;
  if (v->kind == kIdent && NameEq(v->name, "not_implemented")) return false;
  if (IsCallNamed(v, "__singularity__")) return false;
  if (v->kind == kDiv && IsInt(v->right, "0")) return false;
  return Defined(v->left, mark) && Defined(v->right, mark);
}

bool IndependentTest(Knoten* v, const Bindings& b) {
  // A number is independent even if another variable is bound to the same number.
  if (NumericallyConstant(v, NextMark())) return true;
  // Two variables on one node are not independent. For diff(x,x) both u and x are bound to x, so
  // the rule giving 0 is passed over and the one giving 1 is reached.
  for (int i = 0; i < b.count; ++i)
    for (int j = i + 1; j < b.count; ++j)
      if (b.subject[i] == b.subject[j]) return false;
  if (v->kind == kIdent) return true;
  for (int i = 0; i < b.count; ++i)
    if (b.subject[i] != v && Occurs(b.subject[i], v, NextMark())) return false;
  return true;
}

bool RunTest(char test, Knoten* v, const Bindings& b) {
  switch (test) {
    case 'a': return v->kind == kInt || v->kind == kIdent || v->kind == kDec;
    case 'c': return NumericallyConstant(v, NextMark());
    case 'd': return Defined(v, NextMark());
    case 'h': return IndependentTest(v, b);
    case 'k': return v->kind == kList;
    case 'p': return v->kind == kPow;
    case 'u': return !IsInt(v, "0");
    case 'v': return v->kind == kIdent;
    case 'z': return v->kind == kInt;
    default: return false;
  }
}

// Names the functions whose single argument subst may enter. A call with several arguments is not
// entered, whatever its name.
bool Enters(const Knoten* call) {
  static const char* const kNames[] = {
      "sin",    "cos",    "tan",    "cot",    "asin",   "acos", "atan", "acot", "sinh",
      "cosh",   "tanh",   "coth",   "arsinh", "arcosh", "artanh", "arcoth", "ln", "exp",
      "int",    "abs",    "sign",   "sqrt",   "ceil",   "floor", "approx"};
  if (call->right && call->right->kind == kList) return false;
  for (const char* name : kNames)
    if (NameEq(call->name, name)) return true;
  return false;
}

Ref Substitute(Knoten* e, Knoten* a, Knoten* b, std::unordered_map<Knoten*, Ref>& memo) {
  // Tested first, so a may be any subexpression, not just an identifier. The inserted b is not
  // searched again, so replacing x by x+1 ends.
  if (e == a) return Ref(b);
  if (!e->left && !e->right) return Ref(e);
  auto it = memo.find(e);
  if (it != memo.end()) return it->second;
  Ref result;
  if (e->kind == kCall) {
    if (!Enters(e)) {
      // A call that is not entered stays as an open substitution: with x replaced by 2, g(x)
      // becomes subst(g(x),x,2), while sin(x) becomes sin(2).
      Ref ea = MakeLike(e, kList, e, a);
      Ref eab = MakeLike(e, kList, ea.get(), b);
      result = MakeCall(e, "subst", eab.get());
    } else {
      Ref arg = Substitute(e->right, a, b, memo);
      result = arg.get() == e->right ? Ref(e) : MakeCall(e, e->name, arg.get());
    }
  } else {
    Ref r = e->right ? Substitute(e->right, a, b, memo) : Ref();
    Ref l = e->left ? Substitute(e->left, a, b, memo) : Ref();
    // Unchanged operands give back the same node, which lets callers detect by address that
    // nothing happened.
    if (l.get() == e->left && r.get() == e->right)
      result = Ref(e);
    else
      result = find_or_create(e->store, e->name, e->kind, l.get(), r.get());
  }
  memo.emplace(e, result);
  return result;
}

// Lists nest to the left, so ((a,b),c) takes two steps down and counts 3.
int Arity(const Knoten* arg) {
  int n = 1;
  for (; arg && arg->kind == kList; arg = arg->left) ++n;
  return n;
}

const Knoten* FirstArgument(const Knoten* arg) {
  while (arg && arg->kind == kList) arg = arg->left;
  return arg;
}

bool IsBinary(const Knoten* n) { return n && n->left && n->right; }
bool HasChild(const Knoten* n, const Knoten* c) {
  return IsBinary(n) && (n->left == c || n->right == c);
}
bool ShareChild(const Knoten* a, const Knoten* b) {
  return IsBinary(a) && IsBinary(b) &&
         (a->left == b->left || a->left == b->right || a->right == b->left || a->right == b->right);
}
// A shared variable child: true when a is an identifier that is a child of b.
bool VariableChildOf(const Knoten* a, const Knoten* b) {
  return a && a->kind == kIdent && HasChild(b, a);
}

// One variable in both operands of a pattern (x^a*x, x-a*x, a*x+b*x) needs one node in both
// operands of the subject.
bool SharedVariablesAgree(const Knoten* p, const Knoten* s) {
  const bool commutative = p->kind == kMul || p->kind == kAdd;
  // One operand is itself the shared variable, as in a*x+x: one subject operand must then be a
  // child of the other, in either order if the operator commutes.
  if (VariableChildOf(p->left, p->right) || VariableChildOf(p->right, p->left)) {
    const bool leftInRight = VariableChildOf(p->left, p->right);
    if (HasChild(leftInRight ? s->right : s->left, leftInRight ? s->left : s->right)) return true;
    return commutative && HasChild(leftInRight ? s->left : s->right, leftInRight ? s->right : s->left);
  }
  if (IsBinary(p->left) && IsBinary(p->right)) {
    // Both operands are compound, as in a*x+b*x. Any common child is enough here; match decides
    // whether it fits the variable.
    for (const Knoten* c : {p->left->left, p->left->right})
      if (VariableChildOf(c, p->right)) return ShareChild(s->left, s->right);
  }
  return true;
}

// A quick look at the top levels of pattern and subject, without bindings or conditions: false
// when the pattern cannot match.
bool MayMatch(const Knoten* p, const Knoten* s, int depth) {
  // This may accept too much but must not reject what match would accept, or a rule would be lost.
  // Below the given depth everything is accepted.
  if (!p || !s) return p == s;
  switch (p->kind) {
    case kIdent:
      return s->kind != kList;
    case kCall:
      if (s->kind != kCall || (!IsFunctionVariable(p) && !NameEq(p->name, s->name))) return false;
      return depth == 0 || MayMatch(p->right, s->right, depth - 1);
    case kConst:
    case kInt:
    case kDec:
      return s->kind == p->kind && s->name == p->name;
    default:
      if (s->kind != p->kind) return false;
      // x*x, x-x, diff(x,x): one variable on both sides needs one node on both sides.
      if (p->left == p->right && p->left && p->left->kind == kIdent && s->left != s->right)
        return false;
      if (IsBinary(p) && IsBinary(s) && !SharedVariablesAgree(p, s)) return false;
      if (depth == 0) return true;
      if (MayMatch(p->left, s->left, depth - 1) && MayMatch(p->right, s->right, depth - 1))
        return true;
      return (p->kind == kMul || p->kind == kAdd) && MayMatch(p->left, s->right, depth - 1) &&
             MayMatch(p->right, s->left, depth - 1);
  }
}

// Distinct pattern variables (identifiers and function variables) of a pattern.
int CountVariables(Knoten* p, uint32_t mark) {
  // Counts nodes, not names, because Bind uses one slot per pattern node; the mark keeps a
  // repeated variable from counting twice.
  if (!p || p->mark == mark) return 0;
  p->mark = mark;
  int own = (p->kind == kIdent || IsFunctionVariable(p)) ? 1 : 0;
  return own + CountVariables(p->left, mark) + CountVariables(p->right, mark);
}

size_t PlainLength(Knoten* n) {
  std::string text;
  print_plain(n, text, 1, false);
  return text.size();
}

}  // namespace

void Slot::Set(const Knoten* p) {
  // An identifier matches nearly anything, so the slot keeps its unset kind, which Admits reads as
  // no demand.
  if (!p || p->kind == kIdent) return;
  kind = p->kind;
  // A function variable fixes only the kind, as any function name may stand there.
  if (IsAtom(p) || (p->kind == kCall && !IsFunctionVariable(p))) name = p->name;
}

// Derives from the pattern the cheap features that Admits compares. arity stays unset unless the
// pattern is a call with a fixed name, so it also tells the two sorts of rule apart.
Rule::Rule(Ref p, Ref r, Ref c)
    : pattern(std::move(p)), replacement(std::move(r)), condition(std::move(c)) {
  const Knoten* pat = pattern.get();
  if (pat->kind == kCall && !IsFunctionVariable(pat)) {
    arity = Arity(pat->right);
    first.Set(FirstArgument(pat->right));
  } else if (IsBinary(pat)) {
    left.Set(pat->left);
    right.Set(pat->right);
    sameOperands = pat->left == pat->right && pat->left->kind == kIdent;
  }
}

bool Rule::Admits(const Knoten* n, int nArity, const Knoten* nFirst) const {
  // A subject that is not a call comes with nArity 0 and fails here. The function name is left to
  // MayMatch and match.
  if (arity) return nArity == arity && first.Fits(nFirst);
  if (sameOperands && n->left != n->right) return false;
  if (!IsBinary(n) || (!left.kind && !right.kind)) return true;
  if (left.Fits(n->left) && right.Fits(n->right)) return true;
  // Operands of a sum or product may stand the other way round, as they may in match.
  return (n->kind == kMul || n->kind == kAdd) && left.Fits(n->right) && right.Fits(n->left);
}

// Pattern and subject must land in the same bucket, or the rule is never tried. Names go by their
// first character, so sin and sqrt share bucket 115; the mask keeps the index below 128.
int rule_bucket(const Knoten* n) {
  switch (n->kind) {
    case kAdd: return 0;
    case kSub: return 1;
    case kMul: return 2;
    case kDiv: return 3;
    case kPow: return 4;
    case kList: return 5;
    case kCall:
    case kIdent:
    case kConst:
    case kInt:
      return n->name.empty() ? 6 : (static_cast<unsigned char>(n->name[0]) & 127);
    default:
      return 6;
  }
}

// The condition is tested after each new binding, so a bad choice fails early and the last test
// sees all variables. After a failure b may hold leftovers; the enclosing operator cuts them off.
bool match(Knoten* p, Knoten* s, Knoten* condition, Bindings& b) {
  if (!p) return !s;
  if (!s) return false;
  switch (p->kind) {
    case kCall:
      if (s->kind != kCall) return false;
      if (IsFunctionVariable(p)) {
        if (!Bind(p, s, b)) return false;
        if (condition && !check_condition(condition, b)) return false;
      } else if (!NameEq(p->name, s->name)) {
        return false;
      }
      return match(p->right, s->right, condition, b);
    case kIdent:
      if (s->kind == kList || !Bind(p, s, b)) return false;
      return !condition || check_condition(condition, b);
    case kConst:
    case kInt:
    case kDec:
      return s->kind == p->kind && s->name == p->name;
    default:
      break;
  }
  if (s->kind != p->kind) return false;
  const int saved = b.count;
  auto pair = [&](Knoten* p1, Knoten* s1, Knoten* p2, Knoten* s2) {
    // Every attempt starts from the bindings that existed before this node.
    b.count = saved;
    return match(p1, s1, condition, b) && match(p2, s2, condition, b);
  };
  bool ok;
  if (p->kind == kMul || p->kind == kAdd) {
    // Both arrangements are tried in both orders, since an operand once matched is not
    // reconsidered. For x+0 against y+0 the first two attempts fail; the third matches 0 with 0,
    // then binds x to y.
    ok = pair(p->right, s->left, p->left, s->right) || pair(p->left, s->right, p->right, s->left) ||
         pair(p->right, s->right, p->left, s->left) || pair(p->left, s->left, p->right, s->right);
  } else {
    // The operands keep their sides; only the order in which they are matched changes.
    ok = pair(p->left, s->left, p->right, s->right) || pair(p->right, s->right, p->left, s->left);
  }
  if (!ok) b.count = saved;
  return ok;
}

// A test on a variable not yet bound counts as true, so that matching can go on. Inside n(...)
// this turns into false, so a negated test holds only once its variable is bound: in diff(u,x) the
// left operand u is matched first, and n(d(u)) can be decided.
bool check_condition(Knoten* c, const Bindings& b) {
  if (!c) return true;
  if (c->kind == kAdd) return check_condition(c->right, b) && check_condition(c->left, b);
  if (c->kind == kDiv) return check_condition(c->right, b) || check_condition(c->left, b);
  if (c->kind != kCall || c->name.empty()) return false;
  // Only the first letter of a test name counts.
  const char test = Lower(c->name[0]);
  if (test == '$') {
    Knoten* call = BoundFunction(c->name, b);
    return !call || ListNames(c->right, call->name);
  }
  if (test == 'n') return !check_condition(c->right, b);
  Knoten* v = BoundTo(c->right, b);
  return !v || RunTest(test, v, b);
}

// The replacement belongs to the store of the rules, but new nodes are created in the store of the
// subject s. Bound values are inserted as they are, so x*x with x bound to sin(y) gives sin(y)^2
// around the same sin(y) node.
Ref instantiate(Knoten* r, Knoten* s, const Bindings& b) {
  if (!r) return Ref();
  switch (r->kind) {
    case kCall: {
      Ref arg = instantiate(r->right, s, b);
      std::string_view name = r->name;
      if (IsFunctionVariable(r)) {
        // A function variable takes the name of the call it was bound to.
        if (Knoten* f = BoundFunction(r->name, b)) name = f->name;
      }
      return find_or_create(s->store, name, kCall, nullptr, arg.get());
    }
    case kIdent:
      if (Knoten* v = BoundTo(r, b)) return Ref(v);
      // An identifier that the pattern did not bind, such as not_implemented, is carried over by
      // name.
      return MakeAtom(s, kIdent, r->name);
    case kConst:
    case kInt:
    case kDec:
      return MakeAtom(s, r->kind, r->name);
    default: {
      Ref right = instantiate(r->right, s, b);
      Ref left = instantiate(r->left, s, b);
      return find_or_create(s->store, {}, r->kind, left.get(), right.get());
    }
  }
}

Ref substitute(Knoten* e, Knoten* a, Knoten* b) {
  // The memo depends on a and b, so it lasts for one substitution only.
  std::unordered_map<Knoten*, Ref> memo;
  return Substitute(e, a, b, memo);
}

// All rules are parsed into the store of holder_, in table order. An empty condition becomes a
// null one, which always holds.
s_interpreter::s_interpreter() : holder_(new_store_node("0", kInt, nullptr, nullptr)) {
  Parsertyp parser;
  parser.set_rule_syntax(true);
  for (size_t i = 0; i < kRuleLibrarySize; ++i) {
    const RuleText& t = kRuleLibrary[i];
    Ref pattern = parser.parse(t.pattern, holder_.get());
    Ref replacement = parser.parse(t.replacement, holder_.get());
    Ref condition = *t.condition ? parser.parse(t.condition, holder_.get()) : Ref();
    buckets_[rule_bucket(pattern.get())].emplace_back(pattern, replacement, condition);
  }
  // Remembers where the built-in rules end in each bucket; forget_macros cuts back to these sizes.
  for (int i = 0; i < 128; ++i) builtins_[i] = buckets_[i].size();
}

void s_interpreter::forget_macros() {
  // Macros are only ever appended, so everything behind the built-in count is a macro.
  for (int i = 0; i < 128; ++i)
    buckets_[i].erase(buckets_[i].begin() + static_cast<std::ptrdiff_t>(builtins_[i]),
                      buckets_[i].end());
  macros_ = 0;
}

s_interpreter::~s_interpreter() {
  // The rules refer to nodes in the store of holder_, so they are released while holder_ still
  // exists.
  for (auto& bucket : buckets_) bucket.clear();
}

// Makes one step at the top of n and does not descend into operands. Getting n itself back means
// that nothing applied.
Ref s_interpreter::apply_rules(Knoten* n) {
  if (Ref r = builtin_eval(n)) return r;
  Knoten* parts[3];
  if (match_call("subst", n, 3, parts)) {
    Ref r = substitute(parts[0], parts[1], parts[2]);
    // Substituting into a call that is not entered yields the same subst call again. Such a result
    // is no progress, so the rules are tried instead.
    if (r.get() != n) return r;
  }
  const bool call = n->kind == kCall;
  const int nArity = call ? Arity(n->right) : 0;
  const Knoten* nFirst = call ? FirstArgument(n->right) : nullptr;
  for (const Rule& rule : buckets_[rule_bucket(n)]) {
    // The two filters spare most rules the full match with its bindings and conditions.
    if (!rule.Admits(n, nArity, nFirst) || !MayMatch(rule.pattern.get(), n, 3)) continue;
    Bindings b;
    if (match(rule.pattern.get(), n, rule.condition.get(), b))
      return instantiate(rule.replacement.get(), n, b);
  }
  return Ref(n);
}

// Expects _add_macro(pattern,replacement) with a call as pattern. Bad syntax is thrown by the
// parser, even when the macro table is full; other refusals return false.
bool s_interpreter::add_macro(std::string_view text, bool insert) {
  Parsertyp parser;
  parser.set_rule_syntax(true);
  Ref root = parser.parse(text, holder_.get());
  Knoten* parts[2];
  if (macros_ >= kMaxMacros) return false;
  if (!match_call("_add_macro", root.get(), 2, parts) || parts[0]->kind != kCall) return false;
  Knoten* pattern = parts[0];
  Knoten* replacement = parts[1];
  std::vector<Rule>& bucket = buckets_[rule_bucket(pattern)];
  // The bucket also holds built-in rules, so a name that heads one, such as diff or sin, is
  // refused as well as a macro defined twice.
  for (const Rule& rule : bucket)
    if (rule.pattern->kind == kCall && NameEq(rule.pattern->name, pattern->name)) return false;
  // Ensures that Bind cannot run out of slots when the macro is matched.
  if (CountVariables(pattern, NextMark()) > kMaxBindings) return false;
  if (PlainLength(pattern) > kMaxPatternText || PlainLength(replacement) > kMaxReplacementText)
    return false;
  // Without insert this is a trial: true means that the macro would be accepted, and nothing is
  // stored.
  if (!insert) return true;
  bucket.emplace_back(Ref(pattern), Ref(replacement), Ref());
  ++macros_;
  return true;
}

}  // namespace zfs

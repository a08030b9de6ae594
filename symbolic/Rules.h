// The rule base: rewrite rules in 128 buckets, the pattern matcher with its conditions, the
// substitution command and user macros.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Knoten.h"

namespace zfs {

inline constexpr int kMaxBindings = 40;
inline constexpr size_t kMaxPatternText = 999;
inline constexpr size_t kMaxReplacementText = 999;
inline constexpr int kMaxMacros = 1000;  // user macros held at once

// What a pattern demands of one subject node at a glance: its kind (0: anything) and, for
// numbers, constants and named calls, its name (empty: any name).
struct Slot {
  int32_t kind = 0;
  std::string name;
  void Set(const Knoten* p);
  bool Fits(const Knoten* s) const {
    if (!kind) return true;
    if (!s || s->kind != kind) return false;
    return name.empty() || (kind == kCall ? NameEq(s->name, name) : s->name == name);
  }
};

struct Rule {
  Rule(Ref p, Ref r, Ref c);
  Ref pattern;
  Ref replacement;
  Ref condition;  // null: no condition
  // Quick filters: for a call pattern the number of arguments and its first argument, for an
  // operator pattern its two operands (operands of + and * in either order) and whether they
  // are one variable (x*x).
  int arity = 0;
  bool sameOperands = false;
  Slot first, left, right;
  // n with its number of arguments and its first argument (0 and null unless n is a call).
  bool Admits(const Knoten* n, int nArity, const Knoten* nFirst) const;
};

// The variables bound during one match attempt: pairs (pattern node, subject node).
struct Bindings {
  Knoten* pattern[kMaxBindings];
  Knoten* subject[kMaxBindings];
  int count = 0;
};

// One rule of the built-in table: pattern, replacement and condition ("" for none).
struct RuleText {
  const char* pattern;
  const char* replacement;
  const char* condition;
};
// The built-in rule table, in the order the rules of a bucket are tried.
extern const RuleText kRuleLibrary[];
extern const size_t kRuleLibrarySize;

class s_interpreter {
 public:
  s_interpreter();  // load_rule_library
  ~s_interpreter();
  s_interpreter(const s_interpreter&) = delete;
  s_interpreter& operator=(const s_interpreter&) = delete;

  // The node that replaces n, or n itself when nothing applies.
  Ref apply_rules(Knoten* n);
  // Inserts a user rule from the whole _ADD_MACRO text; false when it is refused (also when
  // kMaxMacros are held). With insert false it only tells whether the rule would be taken.
  bool add_macro(std::string_view text, bool insert = true);
  // Removes every user macro; the built-in rules stay.
  void forget_macros();

 private:
  std::vector<Rule> buckets_[128];
  size_t builtins_[128] = {};  // built-in rules at the front of each bucket
  int macros_ = 0;
  Ref holder_;  // keeps the rule store alive
};

int rule_bucket(const Knoten* n);
bool match(Knoten* p, Knoten* s, Knoten* condition, Bindings& b);
bool check_condition(Knoten* c, const Bindings& b);
Ref instantiate(Knoten* r, Knoten* s, const Bindings& b);
Ref substitute(Knoten* e, Knoten* a, Knoten* b);

// Removes the user macros of the library's rule base, so that the next call sees the built-in
// rules only.
void forget_user_macros();

}  // namespace zfs

// Expression nodes and node stores of the symbolic library.
//
// Every expression is a graph of shared, reference-counted nodes. Nodes are hash-consed: a store
// holds at most one node per distinct subexpression, so two subexpressions are equal exactly when
// they are the same node. Each node keeps its store alive; a store dies with its last node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

namespace zfs {

// Node kinds; the codes are shared with the parser's token codes.
enum Kind : int32_t {
  kList = 2,
  kEq = 20,
  kGt = 21,
  kLt = 22,
  kCall = 23,
  kIdent = 24,
  kConst = 25,
  kInt = 26,
  kDec = 27,
  kBracket = 28,
  kMul = 31,
  kDiv = 32,
  kAdd = 33,
  kSub = 34,
  kPow = 37,
};

// Bounds that keep every call finite in time and stack.
inline constexpr int kMaxDepth = 1000;          // height of any expression tree
inline constexpr int kMaxDigits = 10000;        // digits of an exact integer result
inline constexpr size_t kMaxText = 1000000;     // characters of a rendered result

// Errors raised inside the library; all are caught at its entry.
struct ParserMessage {  // a syntax error, with the parser's exact message
  const char* text;
};
struct NumericError {  // 9: no numeric value or a math-library error; 10: a floating-point fault
  int code;
};
struct LimitError {  // a bound of the library was reached
  const char* text;
};

// The work budget of one call: the exact arithmetic charges its limb operations (products and
// sums of nine-digit limbs), and a call whose charges pass kMaxWork ends with LimitError
// "too much work", so that every call ends within about a second whatever its numbers.
inline constexpr long long kMaxWork = 200000000;
void StartWork();                  // at the start of every call
void ChargeWork(long long units);  // throws LimitError past the budget
long long WorkDone();

struct node_managertype;

struct Knoten {
  // Nodes come and go by the thousand in one call: they are recycled through a free list.
  static void* operator new(size_t size);
  static void operator delete(void* p, size_t size);

  int32_t refs = 0;
  // Scratch fields of the two-dimensional layout, valid during one layout only.
  int32_t width = 0, height = 0, baseline = 0;
  uint32_t mark = 0;  // visit mark of graph walks (see NextMark)
  // The rule step's result for this node during the simplification numbered appliedRun; that
  // simplification holds both nodes, so the pointer is valid while the numbers agree. Once the
  // node has lost its last reference, the field links the nodes waiting to be destroyed.
  uint32_t appliedRun = 0;
  Knoten* applied = nullptr;
  Knoten* left = nullptr;
  Knoten* right = nullptr;
  Knoten* normal = nullptr;  // the normal form found by the simplifier (counted)
  int32_t normalFlag = 0;    // 1 once this node is known to be in normal form
  std::string name;          // identifier, function name, digits, constant; empty for operators
  node_managertype* store = nullptr;
  int32_t kind = 0;
  int32_t depth = 1;
  size_t hash = 0;
};

// Case-insensitive (ASCII) comparisons of names.
inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool NameEqSlow(std::string_view a, std::string_view b);
inline bool NameEq(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a == b || NameEqSlow(a, b));
}
int NameCmp(std::string_view a, std::string_view b);

// A node store: the lookup table of its nodes (open addressing on the node keys). It holds no
// references to them.
struct node_managertype {
  int32_t refs = 0;
  std::vector<Knoten*> slots;  // empty, a node, or the removed-entry mark
  size_t used = 0;             // slots that are not empty
  size_t live = 0;             // slots that hold a node
};

void destroy(Knoten* n);
// Drops one reference; the node goes with its last one.
inline void release(Knoten* n) {
  if (n && --n->refs <= 0) destroy(n);
}

// A counted reference to a node.
class Ref {
 public:
  Ref() = default;
  explicit Ref(Knoten* n) : p_(n) {
    if (p_) ++p_->refs;
  }
  Ref(const Ref& o) : p_(o.p_) {
    if (p_) ++p_->refs;
  }
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~Ref() { release(p_); }
  Knoten* get() const { return p_; }
  Knoten* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  Knoten* p_ = nullptr;
};

// The node of the store with this kind and key, created when there is none.
Ref find_or_create(node_managertype* store, std::string_view name, int32_t kind, Knoten* left,
                   Knoten* right);
// A new, empty store seeded with one node.
Ref new_store_node(std::string_view name, int32_t kind, Knoten* left, Knoten* right);
// Shorthands building in the store of an existing node.
Ref MakeLike(const Knoten* in, int32_t kind, Knoten* left, Knoten* right);
Ref MakeAtom(const Knoten* in, int32_t kind, std::string_view name);
Ref MakeCall(const Knoten* in, std::string_view name, Knoten* arg);

// True when node is a list of exactly n elements; out receives them in order.
bool split_list(Knoten* node, int n, Knoten** out);

inline bool IsAtom(const Knoten* n) {
  return n->kind == kIdent || n->kind == kConst || n->kind == kInt || n->kind == kDec;
}
inline bool IsInt(const Knoten* n, std::string_view digits) {
  return n && n->kind == kInt && n->name == digits;
}
inline bool IsCallNamed(const Knoten* n, std::string_view name) {
  return n && n->kind == kCall && NameEq(n->name, name);
}
// True when node is a call of that name whose argument splits into exactly n elements.
inline bool match_call(std::string_view name, Knoten* node, int n, Knoten** out) {
  return IsCallNamed(node, name) && split_list(node->right, n, out);
}
// Counts one level of a recursion and refuses to go deeper than limit.
class NestingGuard {
 public:
  NestingGuard(int& level, int limit) : level_(level) {
    if (++level_ > limit) {
      --level_;
      throw LimitError{"expression too deep"};
    }
  }
  ~NestingGuard() { --level_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& level_;
};

// A fresh mark for a graph walk that visits each node once.
uint32_t NextMark();

}  // namespace zfs

#include "Knoten.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zfs {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NameEq(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int NameCmp(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(Lower(a[i]));
    unsigned char y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool NodeEq::operator()(const NodeKey& k, const Knoten* n) const {
  return n->kind == k.kind && n->left == k.left && n->right == k.right && NameEq(n->name, k.name);
}

namespace {

size_t KeyHash(std::string_view name, int32_t kind, const Knoten* l, const Knoten* r) {
  size_t h = 1469598103934665603ull ^ static_cast<size_t>(kind);
  for (char c : name) h = (h ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
  h ^= std::hash<const void*>()(l) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= std::hash<const void*>()(r) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

void ReleaseStore(node_managertype* s) {
  if (s && --s->refs <= 0) delete s;
}

// Nodes waiting to be destroyed; destruction runs as a loop, never as deep recursion. The list
// outlives every static object, since the rule base releases its nodes at unload.
std::vector<Knoten*>& Dying() {
  static auto* dying = new std::vector<Knoten*>;
  return *dying;
}
bool g_releasing = false;

void Drop(Knoten* k) {
  if (k && --k->refs <= 0) Dying().push_back(k);
}

}  // namespace

uint32_t NextMark() {
  static uint32_t mark = 0;
  if (++mark == 0) ++mark;
  return mark;
}

void release(Knoten* n) {
  if (!n || --n->refs > 0) return;
  std::vector<Knoten*>& dying = Dying();
  dying.push_back(n);
  if (g_releasing) return;
  g_releasing = true;
  while (!dying.empty()) {
    Knoten* k = dying.back();
    dying.pop_back();
    Drop(k->left);
    Drop(k->right);
    Drop(k->normal);
    node_managertype* s = k->store;
    if (s) s->nodes.erase(k);
    delete k;
    ReleaseStore(s);
  }
  g_releasing = false;
}

Ref find_or_create(node_managertype* store, std::string_view name, int32_t kind, Knoten* left,
                   Knoten* right) {
  NodeKey key{name, kind, left, right, KeyHash(name, kind, left, right)};
  auto it = store->nodes.find(key);
  if (it != store->nodes.end()) return Ref(*it);
  int32_t depth = 1 + std::max(left ? left->depth : 0, right ? right->depth : 0);
  if (depth > kMaxDepth) throw LimitError{"expression too deep"};
  Knoten* k = new Knoten;
  k->name.assign(name);
  k->kind = kind;
  k->depth = depth;
  k->hash = key.hash;
  k->left = left;
  k->right = right;
  if (left) ++left->refs;
  if (right) ++right->refs;
  k->store = store;
  ++store->refs;
  store->nodes.insert(k);
  return Ref(k);
}

Ref new_store_node(std::string_view name, int32_t kind, Knoten* left, Knoten* right) {
  node_managertype* s = new node_managertype;
  s->refs = 1;  // held until the seed node holds it
  Ref seed = find_or_create(s, name, kind, left, right);
  ReleaseStore(s);
  return seed;
}

Ref MakeLike(const Knoten* in, int32_t kind, Knoten* left, Knoten* right) {
  return find_or_create(in->store, {}, kind, left, right);
}

Ref MakeAtom(const Knoten* in, int32_t kind, std::string_view name) {
  return find_or_create(in->store, name, kind, nullptr, nullptr);
}

Ref MakeCall(const Knoten* in, std::string_view name, Knoten* arg) {
  return find_or_create(in->store, name, kCall, nullptr, arg);
}

bool split_list(Knoten* node, int n, Knoten** out) {
  if (!node || n < 1) return false;
  Knoten* cur = node;
  for (int i = n; i >= 2; --i) {
    if (cur->kind != kList) return false;
    out[i - 1] = cur->right;
    cur = cur->left;
    if (!cur) return false;
  }
  if (cur->kind == kList) return false;
  out[0] = cur;
  return true;
}

bool match_call(std::string_view name, Knoten* node, int n, Knoten** out) {
  return IsCallNamed(node, name) && split_list(node->right, n, out);
}

}  // namespace zfs

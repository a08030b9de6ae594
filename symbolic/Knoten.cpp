/*
 * Creates, shares and destroys expression nodes and counts the work of a call. find_or_create
 * probes the store's hash table for the same name, kind and children and adds a node just when
 * none matches, so equal subexpressions share one address. Nodes hold counted references to
 * children and store, but the table's pointers are uncounted, so destroy must unlink a node before
 * its memory is reused. The free list, dying list and work counter are unlocked globals, so calls
 * must not overlap.
 */
#include "Knoten.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace zfs {

bool NameEqSlow(std::string_view a, std::string_view b) {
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

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ZF_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZF_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ZF_ADDRESS_SANITIZER
constexpr size_t kFreeListMax = 0;  // every node goes back to the allocator, where ASan sees it
#else
constexpr size_t kFreeListMax = 8192;
#endif
// The free list links the recycled blocks through their first bytes. Plain zero-initialised
// globals: they are ready before any static constructor runs and outlive every static object.
struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* g_free = nullptr;
size_t g_freeCount = 0;

// The removed-entry mark of the store tables; never dereferenced.
char g_removedByte;
Knoten* const kRemoved = reinterpret_cast<Knoten*>(&g_removedByte);
// Slots of a new table: one call's store mostly stays below a quarter of this.
constexpr size_t kFirstCapacity = 128;

bool SameKey(const Knoten* n, std::string_view name, int32_t kind, const Knoten* l,
             const Knoten* r) {
  return n->kind == kind && n->left == l && n->right == r && NameEq(n->name, name);
}

// Capacity must be a power of two for the mask to work. The nodes are distinct already, so no keys
// are compared; dropping the removed marks makes used equal live again.
void Rehash(node_managertype* s, size_t capacity) {
  std::vector<Knoten*> old = std::move(s->slots);
  s->slots.assign(capacity, nullptr);
  const size_t mask = capacity - 1;
  for (Knoten* k : old) {
    if (!k || k == kRemoved) continue;
    size_t i = k->hash & mask;
    while (s->slots[i]) i = (i + 1) & mask;
    s->slots[i] = k;
  }
  s->used = s->live;
}

// A larger table, or a clean one when removed entries fill it.
void Grow(node_managertype* s) {
  // 65 live nodes give 512 slots, the first doubling of 128 to reach 66 * 4 = 264; 10 live nodes
  // among many marks give a clean 128.
  size_t capacity = kFirstCapacity;
  while (capacity < (s->live + 1) * 4) capacity *= 2;
  Rehash(s, capacity);
}

// k must be in the table, as the walk does not stop at an empty slot. A null in place of the mark
// would cut the probe path to nodes stored beyond it.
void Unlink(node_managertype* s, Knoten* k) {
  const size_t mask = s->slots.size() - 1;
  size_t i = k->hash & mask;
  while (s->slots[i] != k) i = (i + 1) & mask;
  s->slots[i] = kRemoved;
  --s->live;
}

size_t KeyHash(std::string_view name, int32_t kind, const Knoten* l, const Knoten* r) {
  size_t h = 1469598103934665603ull ^ static_cast<size_t>(kind);
  // Lowered letters give names that SameKey treats as equal the same hash; otherwise "Sin" and
  // "sin" would become two nodes.
  for (char c : name) h = (h ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
  h ^= reinterpret_cast<uintptr_t>(l) * 0x9e3779b97f4a7c15ull;
  h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ull;
  h ^= reinterpret_cast<uintptr_t>(r) * 0xc2b2ae3d27d4eb4full;
  h = (h ^ (h >> 32)) * 0x94d049bb133111ebull;
  return h ^ (h >> 31);
}

void ReleaseStore(node_managertype* s) {
  if (s && --s->refs <= 0) delete s;
}

// Nodes waiting to be destroyed, linked through their applied fields (last in, first out);
// destruction runs as a loop, never as deep recursion.
Knoten* g_dying = nullptr;
bool g_releasing = false;

inline void Drop(Knoten* k) {
  if (k && --k->refs <= 0) {
    k->applied = g_dying;
    g_dying = k;
  }
}

}  // namespace

void* Knoten::operator new(size_t size) {
  if (!g_free) return ::operator new(size);
  FreeBlock* p = g_free;
  g_free = p->next;
  --g_freeCount;
  return p;
}

void Knoten::operator delete(void* p, size_t) {
  if (g_freeCount < kFreeListMax) {
    static_assert(sizeof(Knoten) >= sizeof(FreeBlock));
    g_free = ::new (p) FreeBlock{g_free};
    ++g_freeCount;
  } else {
    ::operator delete(p);
  }
}

uint32_t NextMark() {
  static uint32_t mark = 0;
  // Zero is skipped at the wrap because new nodes start with mark 0.
  if (++mark == 0) ++mark;
  return mark;
}

void destroy(Knoten* n) {
  n->applied = g_dying;
  g_dying = n;
  if (g_releasing) return;
  g_releasing = true;
  while (Knoten* k = g_dying) {
    // Read the link first: the drops below push children onto the same list.
    g_dying = k->applied;
    Drop(k->left);
    Drop(k->right);
    Drop(k->normal);
    // The store is released last, since Unlink needs its table and k is gone by then.
    node_managertype* s = k->store;
    if (s) Unlink(s, k);
    delete k;
    ReleaseStore(s);
  }
  g_releasing = false;
}

Ref find_or_create(node_managertype* store, std::string_view name, int32_t kind, Knoten* left,
                   Knoten* right) {
  const size_t hash = KeyHash(name, kind, left, right);
  if (store->slots.empty()) Rehash(store, kFirstCapacity);
  size_t mask = store->slots.size() - 1;
  size_t i = hash & mask;
  size_t freeSlot = SIZE_MAX;
  // Grow keeps at most half the slots used, so an empty one ends each probe. The search goes on
  // past a removed slot because the key may lie behind it. A match keeps its first spelling.
  for (Knoten* k; (k = store->slots[i]) != nullptr; i = (i + 1) & mask) {
    if (k == kRemoved) {
      if (freeSlot == SIZE_MAX) freeSlot = i;
    } else if (k->hash == hash && SameKey(k, name, kind, left, right)) {
      return Ref(k);
    }
  }
  int32_t depth = 1 + std::max(left ? left->depth : 0, right ? right->depth : 0);
  if (depth > kMaxDepth) throw LimitError{"expression too deep"};
  Knoten* k = new Knoten;
  if (!name.empty()) k->name.assign(name);
  k->kind = kind;
  k->depth = depth;
  k->hash = hash;
  k->left = left;
  k->right = right;
  if (left) ++left->refs;
  if (right) ++right->refs;
  k->store = store;
  ++store->refs;
  ++store->live;
  // A reused slot is already counted in used, so only a fresh one can call for Grow.
  if (freeSlot != SIZE_MAX) {
    store->slots[freeSlot] = k;
  } else {
    store->slots[i] = k;
    if (++store->used * 2 > store->slots.size()) Grow(store);
  }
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

// Lists nest to the left: for ((a, b), c) and n = 3, out receives c, b, then a. With n = 2 the
// rest (a, b) is still a list, so the answer is false with out partly written.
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

namespace {
long long g_work = 0;  // charged in the current call (the library has one caller at a time)
}  // namespace

void StartWork() { g_work = 0; }

// A total of exactly kMaxWork passes; once past it, the count stays there until StartWork.
void ChargeWork(long long units) {
  g_work += units;
  if (g_work > kMaxWork) throw LimitError{"too much work"};
}

long long WorkDone() { return g_work; }

}  // namespace zfs

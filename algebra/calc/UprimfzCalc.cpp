#include "UprimfzCalc.h"

#include <algorithm>

#include "UPrimeMath.h"
#include "core/calc/MathFault.h"
#include "uPrimFak1.h"

namespace {
using u64 = std::uint64_t;

// Division tests by the odd table primes without a division: m is a multiple of p exactly
// when m * p^-1 (mod 2^64) <= (2^64 - 1) / p.
struct TDivisor {
  u64 inverse;
  u64 limit;
};

const std::array<TDivisor, PrimFakCount>& Divisors() {
  static const std::array<TDivisor, PrimFakCount> table = [] {
    std::array<TDivisor, PrimFakCount> t{};
    for (int i = 1; i < PrimFakCount; ++i) {
      u64 p = PrimFak[i], inv = p;
      for (int k = 0; k < 5; ++k) inv *= 2 - p * inv;
      t[i] = {inv, ~u64(0) / p};
    }
    return t;
  }();
  return table;
}

void Append(std::vector<TPrimFactor>& f, u64 p, int e) {
  for (auto& x : f)
    if (x.p == p) {
      x.e += e;
      return;
    }
  f.push_back({p, e});
}

// Adds the prime factors of m, which has no prime factor below 100000, each e times.
void SplitLarge(std::vector<TPrimFactor>& f, u64 m, int e, int depth) {
  if (m == 1) return;
  if (IsPrime64(m)) return Append(f, m, e);
  const u64 r = ISqrt64(m);
  if (r * r == m) return SplitLarge(f, r, 2 * e, depth + 1);
  u64 d = depth < 64 ? PollardBrent(m) : 0;
  if (d == 0) {  // not expected; plain trial division always ends
    for (d = 100001; d <= r && m % d != 0; d += 2) {
    }
    if (d > r) return Append(f, m, e);
  }
  SplitLarge(f, d, e, depth + 1);
  SplitLarge(f, m / d, e, depth + 1);
}
}  // namespace

std::vector<TPrimFactor> Factorize(std::uint64_t n) {
  std::vector<TPrimFactor> f;
  if (n < 2) return f;
  u64 m = n;
  int e = 0;
  while (m % 2 == 0) {
    m /= 2;
    ++e;
  }
  if (e) f.push_back({2, e});
  const auto& div = Divisors();
  bool large = true;  // m may still hold factors above the table
  for (int i = 1; i < PrimFakCount; ++i) {
    const u64 p = PrimFak[i];
    if (p * p > m) {  // m is 1 or a prime
      if (m > 1) f.push_back({m, 1});
      large = false;
      break;
    }
    if (m * div[i].inverse <= div[i].limit) {
      e = 0;
      do {
        m *= div[i].inverse;  // exact division
        ++e;
      } while (m * div[i].inverse <= div[i].limit);
      f.push_back({p, e});
    }
    if (i == 168 && IsPrime64(m)) {  // past the primes below 1000 a large prime stops early
      f.push_back({m, 1});
      large = false;
      break;
    }
  }
  if (large) SplitLarge(f, m, 1, 0);
  std::sort(f.begin(), f.end(), [](const TPrimFactor& a, const TPrimFactor& b) { return a.p < b.p; });
  return f;
}

std::string FactorText(const std::vector<TPrimFactor>& factors) {
  std::string s;
  for (const auto& x : factors) {
    if (!s.empty()) s += " * ";
    s += std::to_string(x.p);
    if (x.e > 1) s += "^" + std::to_string(x.e);
  }
  return s;
}

std::string PrimFzLine(std::int64_t n, const std::string& primeText) {
  if (n < 2) throw MathFault(22, "no prime factorisation below 2");
  const std::string s = std::to_string(n);
  std::string f = FactorText(Factorize(static_cast<u64>(n)));
  if (f == s) f = primeText;
  return std::string(s.size() < 18 ? 18 - s.size() : 0, ' ') + s + " = " + f;
}

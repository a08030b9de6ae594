#include "UPrimeMath.h"

#include <algorithm>
#include <cmath>

namespace {
using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Arithmetic modulo an odd n in Montgomery form (R = 2^64).
class Montgomery {
 public:
  explicit Montgomery(u64 n) : n_(n) {
    u64 inv = n;  // Newton's iteration doubles the correct low bits: 3, 6, 12, 24, 48, 96
    for (int i = 0; i < 5; ++i) inv *= 2 - n * inv;
    inv_ = inv;
    one_ = (0 - n) % n;  // R mod n
    r2_ = static_cast<u64>(static_cast<u128>(one_) * one_ % n);
  }
  u64 one() const { return one_; }
  u64 to(u64 a) const { return mul(a % n_, r2_); }
  u64 mul(u64 a, u64 b) const { return reduce(static_cast<u128>(a) * b); }
  u64 add(u64 a, u64 b) const {
    u64 s = a + b;
    return (s < a || s >= n_) ? s - n_ : s;
  }
  u64 sub(u64 a, u64 b) const { return a >= b ? a - b : a - b + n_; }

 private:
  // t / R mod n for t < n * R.
  u64 reduce(u128 t) const {
    u64 m = static_cast<u64>(t) * inv_;
    u64 hi = static_cast<u64>(t >> 64);
    u64 mh = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
    return hi >= mh ? hi - mh : hi - mh + n_;
  }
  u64 n_, inv_, one_, r2_;
};

// One Miller-Rabin round to base a (a mod n != 0); d odd with n - 1 = d * 2^s.
bool StrongProbablePrime(const Montgomery& m, u64 n, u64 a, u64 d, int s) {
  u64 x = m.one();
  u64 b = m.to(a);
  for (u64 e = d; e; e >>= 1) {  // x := a^d
    if (e & 1) x = m.mul(x, b);
    b = m.mul(b, b);
  }
  const u64 one = m.one(), minusOne = m.sub(0, one);
  if (x == one || x == minusOne) return true;
  for (int i = 1; i < s; ++i) {
    x = m.mul(x, x);
    if (x == minusOne) return true;
    if (x == one) return false;
  }
  return false;
}
}  // namespace

std::uint64_t Gcd64(std::uint64_t a, std::uint64_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  int shift = __builtin_ctzll(a | b);
  a >>= __builtin_ctzll(a);
  while (b) {  // ends: b strictly decreases in bits
    b >>= __builtin_ctzll(b);
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << shift;
}

bool IsPrime64(std::uint64_t n) {
  if (n < 2) return false;
  static constexpr u64 small[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (u64 p : small) {
    if (n == p) return true;
    if (n % p == 0) return false;
  }
  if (n < 41 * 41) return true;
  u64 d = n - 1;
  int s = __builtin_ctzll(d);
  d >>= s;
  Montgomery m(n);
  // These seven bases decide primality for every n below 2^64.
  static constexpr u64 bases[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
  for (u64 a : bases) {
    u64 r = a % n;
    if (r == 0) continue;
    if (!StrongProbablePrime(m, n, r, d, s)) return false;
  }
  return true;
}

std::uint64_t ISqrt64(std::uint64_t n) {
  u64 r = static_cast<u64>(sqrtl(static_cast<long double>(n)));
  while (r > 0 && (r > 0xFFFFFFFFull || r * r > n)) --r;
  while (r < 0xFFFFFFFFull && (r + 1) * (r + 1) <= n) ++r;
  return r;
}

std::uint64_t PollardBrent(std::uint64_t n) {
  if (n % 2 == 0) return 2;
  Montgomery m(n);
  const u64 batch = 128;
  const u64 maxRun = u64(1) << 26;  // steps per polynomial; the expected count is about n^(1/4)
  for (u64 c = 1; c <= 48; ++c) {
    const u64 cm = m.to(c);
    auto f = [&](u64 v) { return m.add(m.mul(v, v), cm); };
    u64 y = m.to(2), x = y, ys = y, q = m.one(), g = 1;
    for (u64 r = 1; g == 1 && r <= maxRun; r *= 2) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = f(y);
      for (u64 k = 0; k < r && g == 1; k += batch) {
        ys = y;
        const u64 steps = std::min(batch, r - k);
        for (u64 i = 0; i < steps; ++i) {
          y = f(y);
          q = m.mul(q, x > y ? x - y : y - x);
        }
        g = Gcd64(q, n);
      }
    }
    if (g == n) {  // the batch overshot: repeat its steps one at a time
      g = 1;
      for (u64 i = 0; i < batch && g == 1; ++i) {
        ys = f(ys);
        g = Gcd64(x > ys ? x - ys : ys - x, n);
      }
    }
    if (g != 1 && g != n) return g;
  }
  return 0;
}

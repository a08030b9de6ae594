#include "Digits.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Knoten.h"

namespace zfs {

namespace {

// Internally a number is a vector of base-10^9 limbs, least significant first, without leading
// zero limbs (zero is the empty vector).
using Limbs = std::vector<uint32_t>;
constexpr uint32_t kBase = 1000000000u;
constexpr size_t kLimbDigits = 9;

const char* const kTooLarge = "number too large";

void Trim(Limbs& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

Limbs FromDigits(std::string_view s) {
  Limbs r;
  r.reserve(s.size() / kLimbDigits + 1);
  size_t end = s.size();
  while (end > 0) {
    size_t start = end >= kLimbDigits ? end - kLimbDigits : 0;
    uint32_t v = 0;
    for (size_t i = start; i < end; ++i) v = v * 10 + static_cast<uint32_t>(s[i] - '0');
    r.push_back(v);
    end = start;
  }
  Trim(r);
  return r;
}

std::string ToDigits(const Limbs& a) {
  if (a.empty()) return "0";
  std::string s = std::to_string(a.back());
  for (size_t i = a.size() - 1; i-- > 0;) {
    std::string part = std::to_string(a[i]);
    s.append(kLimbDigits - part.size(), '0');
    s += part;
  }
  return s;
}

int Cmp(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

Limbs Add(const Limbs& a, const Limbs& b) {
  const Limbs& x = a.size() >= b.size() ? a : b;
  const Limbs& y = a.size() >= b.size() ? b : a;
  Limbs r(x.size() + 1, 0);
  uint32_t carry = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    uint32_t s = x[i] + (i < y.size() ? y[i] : 0) + carry;
    carry = s >= kBase;
    r[i] = carry ? s - kBase : s;
  }
  r[x.size()] = carry;
  Trim(r);
  return r;
}

// a := a - b, a >= b.
void SubInPlace(Limbs& a, const Limbs& b) {
  int64_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int64_t t = static_cast<int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
    borrow = t < 0;
    a[i] = static_cast<uint32_t>(borrow ? t + kBase : t);
  }
  Trim(a);
}

Limbs Mul(const Limbs& a, const Limbs& b) {
  if (a.empty() || b.empty()) return {};
  std::vector<uint64_t> acc(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.size(); ++j) {
      uint64_t cur = acc[i + j] + static_cast<uint64_t>(a[i]) * b[j] + carry;
      acc[i + j] = cur % kBase;
      carry = cur / kBase;
    }
    size_t k = i + b.size();
    while (carry) {
      uint64_t cur = acc[k] + carry;
      acc[k++] = cur % kBase;
      carry = cur / kBase;
    }
  }
  Limbs r(acc.begin(), acc.end());
  Trim(r);
  return r;
}

Limbs MulSmall(const Limbs& a, uint32_t m) {
  Limbs r(a.size() + 1, 0);
  uint64_t carry = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t cur = static_cast<uint64_t>(a[i]) * m + carry;
    r[i] = static_cast<uint32_t>(cur % kBase);
    carry = cur / kBase;
  }
  r[a.size()] = static_cast<uint32_t>(carry);
  return r;  // not trimmed: the division relies on the extra limb
}

uint32_t DivSmallInPlace(Limbs& a, uint32_t d) {
  uint64_t rem = 0;
  for (size_t i = a.size(); i-- > 0;) {
    uint64_t cur = rem * kBase + a[i];
    a[i] = static_cast<uint32_t>(cur / d);
    rem = cur % d;
  }
  Trim(a);
  return static_cast<uint32_t>(rem);
}

// q := a div b, r := a mod b (long division with normalised divisor), b != 0.
void DivMod(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
  if (Cmp(a, b) < 0) {
    q.clear();
    r = a;
    return;
  }
  if (b.size() == 1) {
    q = a;
    uint32_t rem = DivSmallInPlace(q, b[0]);
    r.clear();
    if (rem) r.push_back(rem);
    return;
  }
  const size_t n = b.size();
  const size_t m = a.size() - n;
  const uint32_t d = kBase / (b[n - 1] + 1);
  Limbs u = MulSmall(a, d);  // m + n + 1 limbs
  Limbs v = MulSmall(b, d);
  v.resize(n);
  q.assign(m + 1, 0);
  for (size_t j = m + 1; j-- > 0;) {
    uint64_t num = static_cast<uint64_t>(u[j + n]) * kBase + u[j + n - 1];
    uint64_t qhat = num / v[n - 1];
    uint64_t rhat = num % v[n - 1];
    while (qhat >= kBase || qhat * v[n - 2] > rhat * kBase + u[j + n - 2]) {
      --qhat;
      rhat += v[n - 1];
      if (rhat >= kBase) break;
    }
    int64_t borrow = 0;
    uint64_t carry = 0;
    for (size_t i = 0; i < n; ++i) {
      uint64_t p = qhat * v[i] + carry;
      carry = p / kBase;
      int64_t t = static_cast<int64_t>(u[i + j]) - static_cast<int64_t>(p % kBase) - borrow;
      borrow = t < 0;
      u[i + j] = static_cast<uint32_t>(borrow ? t + kBase : t);
    }
    int64_t t = static_cast<int64_t>(u[j + n]) - static_cast<int64_t>(carry) - borrow;
    if (t < 0) {
      // qhat was one too large: add the divisor back.
      --qhat;
      uint64_t c = 0;
      for (size_t i = 0; i < n; ++i) {
        uint64_t s = static_cast<uint64_t>(u[i + j]) + v[i] + c;
        u[i + j] = static_cast<uint32_t>(s % kBase);
        c = s / kBase;
      }
      u[j + n] = 0;
    } else {
      u[j + n] = static_cast<uint32_t>(t);
    }
    q[j] = static_cast<uint32_t>(qhat);
  }
  Trim(q);
  u.resize(n);
  Trim(u);
  DivSmallInPlace(u, d);
  r = std::move(u);
}

// x := x mod y when y has at least three limbs and the quotient is below kBase; false, with x
// untouched, otherwise. The quotient comes from the leading limbs: their ratio lies within
// 1e-8 of x / y, so after taking off 1e-6 its whole part is the true quotient or one less, and
// one subtraction of y at most completes the remainder. This is Euclid's usual step, without the normalised copies
// and the divisions of the general long division.
bool ReduceBySmallQuotient(Limbs& x, const Limbs& y) {
  const size_t n = y.size();
  if (n < 3 || x.size() < n || x.size() > n + 1) return false;
  const long double top = x.size() > n ? x[n] : 0;
  const long double xs = ((top * kBase + x[n - 1]) * kBase + x[n - 2]) * kBase + x[n - 3];
  const long double ys = (static_cast<long double>(y[n - 1]) * kBase + y[n - 2]) * kBase + y[n - 3];
  const long double estimate = xs / ys - 1e-6L;
  if (!(estimate < kBase - 1)) return false;
  const uint64_t q = estimate > 0 ? static_cast<uint64_t>(estimate) : 0;
  uint64_t carry = 0;
  int64_t borrow = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const uint64_t p = (i < n ? q * y[i] : 0) + carry;
    carry = p / kBase;
    const int64_t t = static_cast<int64_t>(x[i]) - static_cast<int64_t>(p % kBase) - borrow;
    borrow = t < 0;
    x[i] = static_cast<uint32_t>(borrow ? t + kBase : t);
  }
  Trim(x);
  if (Cmp(x, y) >= 0) SubInPlace(x, y);
  return true;
}

// Numbers of up to 18 digits, and sums and products that stay below 10^19, are worked out in
// one machine word.
constexpr size_t kWordDigits = 18;

bool Word(std::string_view s, uint64_t& v) {
  if (s.size() > kWordDigits) return false;
  v = 0;
  for (char c : s) v = v * 10 + static_cast<uint64_t>(c - '0');
  return true;
}

void CheckSize(size_t digits) {
  if (digits > static_cast<size_t>(kMaxDigits)) throw LimitError{kTooLarge};
}

// Limbs of a digit string.
long long LimbCount(std::string_view s) { return static_cast<long long>(s.size() / kLimbDigits + 1); }
long long LimbCount(const Limbs& a) { return static_cast<long long>(a.size()) + 1; }

// The work of a long division of a by b (and of reading and writing its numbers).
long long DivisionWork(long long a, long long b) { return (a > b ? a - b + 1 : 1) * b + a + b; }

}  // namespace

bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int compare_digits(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string add_digits(std::string_view a, std::string_view b) {
  uint64_t x, y;
  if (Word(a, x) && Word(b, y)) return std::to_string(x + y);
  CheckSize(std::max(a.size(), b.size()) + 1);
  ChargeWork(LimbCount(a) + LimbCount(b));
  return ToDigits(Add(FromDigits(a), FromDigits(b)));
}

void subtract_digits_in_place(std::string& a, std::string_view b) {
  uint64_t wa, wb;
  if (Word(a, wa) && Word(b, wb)) {
    a = std::to_string(wa - wb);
    return;
  }
  ChargeWork(LimbCount(a) + LimbCount(b));
  Limbs x = FromDigits(a);
  SubInPlace(x, FromDigits(b));
  a = ToDigits(x);
}

std::string mul_digits(std::string_view a, std::string_view b) {
  if (a == "0" || b == "0") return "0";
  uint64_t x, y;
  if (a.size() + b.size() <= kWordDigits + 1 && Word(a, x) && Word(b, y))
    return std::to_string(x * y);
  CheckSize(a.size() + b.size() - 1);
  ChargeWork(LimbCount(a) * LimbCount(b) + LimbCount(a) + LimbCount(b));
  return ToDigits(Mul(FromDigits(a), FromDigits(b)));
}

void divmod_digits(std::string& q, std::string& a, std::string_view b) {
  uint64_t x, y;
  if (Word(a, x) && Word(b, y)) {
    q = std::to_string(x / y);
    a = std::to_string(x % y);
    return;
  }
  ChargeWork(DivisionWork(LimbCount(a), LimbCount(b)));
  Limbs lq, lr;
  DivMod(FromDigits(a), FromDigits(b), lq, lr);
  q = ToDigits(lq);
  a = ToDigits(lr);
}

void div_digits_in_place(std::string& a, std::string_view b) {
  std::string q;
  divmod_digits(q, a, b);
  a = std::move(q);
}

std::string gcd_digits(std::string_view a, std::string_view b) {
  uint64_t wx, wy;
  if (Word(a, wx) && Word(b, wy)) {
    while (wy) wx = std::exchange(wy, wx % wy);
    return std::to_string(wx);
  }
  Limbs x = FromDigits(a), y = FromDigits(b), q, r;
  if (Cmp(x, y) < 0) std::swap(x, y);
  ChargeWork(LimbCount(a) + LimbCount(b));
  while (!y.empty()) {
    if (ReduceBySmallQuotient(x, y)) {
      ChargeWork(LimbCount(x));
    } else {
      ChargeWork(DivisionWork(LimbCount(x), LimbCount(y)));
      DivMod(x, y, q, r);
      x = std::move(r);
    }
    std::swap(x, y);
  }
  return ToDigits(x);
}

std::string pow_digits(std::string_view a, std::string_view e) {
  if (e == "0") return "1";
  if (a == "0" || a == "1") return std::string(a);
  if (e == "1") return std::string(a);
  // a >= 2: the result has about e * log10(a) digits; refuse what would exceed the bound.
  if (e.size() > 7) throw LimitError{kTooLarge};
  uint64_t n = 0;
  for (char c : e) n = n * 10 + static_cast<uint64_t>(c - '0');
  size_t lead = std::min<size_t>(a.size(), 15);
  double leading = 0;
  for (size_t i = 0; i < lead; ++i) leading = leading * 10 + (a[i] - '0');
  double log10a = static_cast<double>(a.size() - lead) + std::log10(leading);
  if (log10a * static_cast<double>(n) > kMaxDigits) throw LimitError{kTooLarge};
  Limbs base = FromDigits(a), result{1};
  for (uint64_t bit = uint64_t{1} << 63; bit; bit >>= 1) {
    if (result.size() > 1 || result[0] != 1) {
      ChargeWork(LimbCount(result) * LimbCount(result));
      result = Mul(result, result);
    }
    if (n & bit) {
      ChargeWork(LimbCount(result) * LimbCount(base));
      result = Mul(result, base);
    }
  }
  return ToDigits(result);
}

std::optional<std::string> isqrt_exact(std::string_view n) {
  Limbs v = FromDigits(n);
  if (v.size() <= 1 && (v.empty() || v[0] < 2)) return std::string(n);
  // Newton's iteration from above: x starts at a power of ten no smaller than the root.
  Limbs x = FromDigits("1" + std::string((n.size() + 1) / 2, '0'));
  Limbs q, r;
  for (int i = 0; i < 10000; ++i) {
    ChargeWork(DivisionWork(LimbCount(v), LimbCount(x)));
    DivMod(v, x, q, r);
    Limbs y = Add(x, q);
    DivSmallInPlace(y, 2);
    if (Cmp(y, x) >= 0) break;
    x = std::move(y);
  }
  ChargeWork(LimbCount(x) * LimbCount(x));
  if (Cmp(Mul(x, x), v) != 0) return std::nullopt;
  return ToDigits(x);
}

}  // namespace zfs

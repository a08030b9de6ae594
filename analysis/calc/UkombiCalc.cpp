#include "UkombiCalc.h"

#include <cmath>
#include <optional>

#include "core/calc/MathFault.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

using u128 = unsigned __int128;
constexpr u128 Limit = 1000000000000000000ULL;  // 10^18: the first count with 19 digits

// A whole count, or nothing when it has more than 18 digits.
struct Exact {
  bool negative = false;
  std::optional<u128> magnitude;
};

Exact Fits(u128 v, bool negative = false) {
  if (v >= Limit) return {};
  return {negative, v};
}

bool IsWhole(Extended x) { return x == floorl(x); }

// C(N, K) for 0 <= K <= N: from the smaller side, each step C(N-K'+i, i) exact and growing.
Exact ExactBinomial(u128 N, u128 K) {
  if (N - K < K) K = N - K;
  u128 p = 1;
  for (u128 i = 1; i <= K; ++i) {
    p = p * (N - K + i) / i;
    if (p >= Limit) return {};
  }
  return Fits(p);
}

// N (N - 1) ... (N - K + 1).
Exact ExactFalling(u128 N, u128 K) {
  u128 p = 1;
  for (u128 i = 0; i < K; ++i) {
    p *= N - i;
    if (p >= Limit) return {};
  }
  return Fits(p);
}

// n^K for a whole n.
Exact ExactPower(Extended n, u128 K) {
  const bool negative = n < 0 && K % 2 == 1;
  const u128 b = static_cast<u128>(static_cast<unsigned long long>(fabsl(n)));
  if (K == 0) return Fits(1);
  if (b <= 1) return Fits(b, negative);
  u128 p = 1;
  for (u128 i = 0; i < K; ++i) {
    p *= b;
    if (p >= Limit) return {};
  }
  return Fits(p, negative);
}

std::string Text(const Exact& e) {
  if (!e.magnitude) return MessageText(44);
  Extended v = static_cast<Extended>(static_cast<unsigned long long>(*e.magnitude));
  return GroupedIntText(e.negative ? -v : v);
}

std::string Text(Extended v) { return std::isfinite(v) ? GroupedIntText(v) : MessageText(44); }

constexpr Extended Big = 1e18L;

// A running product of `count` factors, factor(i) for i = 0 .. count-1. Stops as "overflow"
// when it leaves the Extended range, and when it has passed 18 digits while `grows` says that
// every later factor is at least 1 in magnitude.
template <class Factor, class Grows>
Extended RunProduct(long double count, Factor factor, Grows grows) {
  Extended p = 1;
  for (long double i = 0; i < count; ++i) {
    p *= factor(i);
    if (!std::isfinite(p)) return p;
    if (fabsl(p) >= Big && grows(i + 1)) return INFINITY;
    if (p == 0) return 0;
  }
  return p;
}

constexpr long double TailStart = 1e6L;

// Π (n + i - 1)/i for i = 1 .. K with a non-whole n.
Extended RisingQuotient(Extended n, long double K) {
  auto factor = [n](long double i) { return (n + i) / (i + 1); };
  auto grows = [n](long double) { return n >= 1; };
  if (K <= TailStart) return RunProduct(K, factor, grows);
  const Extended head = RunProduct(TailStart, factor, grows);
  if (!std::isfinite(head) || head == 0) return head;
  // The factors from TailStart + 1 to K: Γ(K + n) Γ(T + 1) / (Γ(T + n) Γ(K + 1)).
  const long double d = n - 1;
  const long double lnTail = LnGammaRatio(K + 1, d) - LnGammaRatio(TailStart + 1, d);
  return head * expl(lnTail);
}

}  // namespace

long double LnGammaRatio(long double a, long double d) {
  // (a + d - 1/2) ln(a + d) - (a - 1/2) ln a - d and the difference of the Stirling series.
  const long double b = a + d;
  long double r = (a - 0.5L) * log1pl(d / a) + d * logl(b) - d;
  static const long double coef[] = {1.0L / 12, -1.0L / 360, 1.0L / 1260, -1.0L / 1680};
  long double pb = 1 / b, pa = 1 / a;
  const long double b2 = pb * pb, a2 = pa * pa;
  for (long double c : coef) {
    r += c * (pb - pa);
    pb *= b2;
    pa *= a2;
  }
  return r;
}

TKombiCounts KombiCounts(Extended n, Extended k) {
  CheckMath(k >= 0, 22);
  const long double K = floorl(k);  // the number of factors of each running product
  const u128 k128 = static_cast<u128>(static_cast<unsigned long long>(K));
  const bool wholeN = IsWhole(n);
  TKombiCounts c;
  const std::string undefined = MessageText(42);

  // n!/(n-k)!: the factors n-k+1, n-k+2, ... up to n; they grow from at least 1.
  if (k > n)
    c.ordered = undefined;
  else if (wholeN && IsWhole(k))
    c.ordered = Text(ExactFalling(static_cast<u128>(static_cast<unsigned long long>(n)), k128));
  else
    c.ordered = Text(RunProduct(
        K, [&](long double i) { return n - k + 1 + i; }, [](long double) { return true; }));

  // n^k
  if (wholeN)
    c.orderedRep = Text(ExactPower(n, k128));
  else
    c.orderedRep = Text(powl(n, K));

  // C(n, k)
  if (k > n)
    c.unordered = undefined;
  else if (wholeN)
    c.unordered = Text(ExactBinomial(static_cast<u128>(static_cast<unsigned long long>(n)), k128));
  else  // grows to C(n, n/2) and back: at most about 16500 factors before the range ends
    c.unordered = Text(RunProduct(
        K, [&](long double i) { return (n - i) / (i + 1); }, [](long double) { return false; }));

  // C(n+k-1, k)
  if (wholeN && n >= 1) {
    const u128 N = static_cast<u128>(static_cast<unsigned long long>(n)) + k128 - 1;
    c.unorderedRep = Text(ExactBinomial(N, k128));
  } else if (wholeN) {
    // the factors n, n+1, ..., 0, ...: (-1)^k C(-n, k), or 0 once a factor is 0
    const u128 m = static_cast<u128>(static_cast<unsigned long long>(-n));
    if (k128 > m)
      c.unorderedRep = Text(Fits(0));
    else {
      Exact e = ExactBinomial(m, k128);
      e.negative = k128 % 2 == 1;
      c.unorderedRep = Text(e);
    }
  } else {
    c.unorderedRep = Text(RisingQuotient(n, K));
  }

  // k!
  c.factorial = Text(ExactFalling(k128, k128));
  return c;
}

std::vector<std::string> KombiLines(Extended n, Extended k) {
  const TKombiCounts c = KombiCounts(n, k);
  int w = 0;
  for (int i = 2; i <= 5; ++i) w = std::max(w, static_cast<int>(Utf8Length(GetText(IKombi, i))));
  std::vector<std::string> lines = {"", "n = " + FloatText(18, n), "k = " + FloatText(18, k), ""};
  const std::string* counts[4] = {&c.ordered, &c.orderedRep, &c.unordered, &c.unorderedRep};
  for (int i = 0; i < 4; ++i) lines.push_back(PadRight(GetText(IKombi, i + 2), w) + " = " + *counts[i]);
  lines.push_back("");
  lines.push_back(PadRight(GetTextColon(IKombi, 6), w - 2) + "k! = " + c.factorial);
  return lines;
}

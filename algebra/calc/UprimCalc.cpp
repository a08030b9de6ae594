/*
 * Lists primes or twin primes in a range and lays them out as text rows. PrimSearch checks and
 * trims the bounds, SievePrimes takes small primes from the table and sieves the rest in chunks,
 * and GeneralText15 writes the numbers. One stopped flag runs through all the steps, so a stop
 * during sieving also ends the listing.
 */
#include "UprimCalc.h"

#include <algorithm>
#include <cmath>

#include "UPrimeMath.h"
#include "core/calc/MathFault.h"

namespace {
using u64 = std::uint64_t;

// The sieve of Eratosthenes over 2 .. PrimTabLimit.
std::vector<std::uint32_t> BuildPrimTab() {
  std::vector<char> composite(PrimTabLimit + 1, 0);
  // Crossing out can start at i * i, because smaller multiples of i have a smaller prime factor
  // and are already marked.
  for (std::uint32_t i = 2; i * i <= PrimTabLimit; ++i)
    if (!composite[i])
      for (std::uint32_t k = i * i; k <= PrimTabLimit; k += i) composite[k] = 1;
  std::vector<std::uint32_t> tab;
  for (std::uint32_t i = 2; i < PrimTabLimit; ++i)
    if (!composite[i]) tab.push_back(i);
  return tab;
}

constexpr u64 kChunk = 1 << 16;           // odd numbers sieved at a time
constexpr int kPrimesPerPoll = 512;       // sieving primes between two polls
constexpr int kTestsPerPoll = 64;         // primality tests between two polls
constexpr u64 kMaxBound = u64(1) << 62;   // far beyond what the worksheet accepts

// The flag is only ever set here, not cleared, so an earlier stop persists; an empty poll function
// never stops the work.
bool Poll(const TPrimPoll& poll, bool& stopped) {
  if (poll && poll()) stopped = true;
  return stopped;
}

// Appends the primes among the odd numbers start, start + 2, ..., end (start odd, above the
// table). Returns false when the search was stopped.
bool SieveChunk(u64 start, u64 end, const TPrimPoll& poll, bool& stopped, std::vector<u64>& out) {
  const auto& tab = PrimTab();
  const u64 count = (end - start) / 2 + 1;
  std::vector<char> composite(count, 0);
  const u64 root = ISqrt64(end);
  // Index 0 is the prime 2, skipped because the chunk holds odd numbers only. Primes above the
  // root of end are not needed: a composite up to end has a prime factor no larger than that root.
  for (std::size_t i = 1; i < tab.size() && tab[i] <= root; ++i) {
    const u64 p = tab[i];
    // Finds the first odd multiple of p in the chunk, but not below p * p, so that p itself is not
    // crossed out. For p = 7 and start = 147457 the first multiple is 147462; being even it moves
    // on to 147469, which is index 6.
    u64 m = std::max(p * p, (start + p - 1) / p * p);
    if (m % 2 == 0) m += p;
    // A step of p in the index is 2p in value, which passes over the even multiples.
    for (u64 k = (m - start) / 2; k < count; k += p) composite[k] = 1;
    if (i % kPrimesPerPoll == 0 && Poll(poll, stopped)) return false;
  }
  // A survivor below the square of the next odd number after the table is prime; beyond it a
  // survivor may be the product of primes above the table.
  const u64 next = u64(tab.back()) + 2;
  // The last table prime is 147451, so this is 147453 squared, 21742387209; only survivors from
  // there on need the primality test.
  const u64 exactBelow = next * next;
  int tests = 0;
  for (u64 k = 0; k < count; ++k) {
    if (composite[k]) continue;
    const u64 x = start + 2 * k;
    if (x >= exactBelow) {
      if (++tests % kTestsPerPoll == 0 && Poll(poll, stopped)) return false;
      if (!IsPrime64(x)) continue;
    }
    out.push_back(x);
  }
  return true;
}
}  // namespace

const std::vector<std::uint32_t>& PrimTab() {
  static const std::vector<std::uint32_t> tab = BuildPrimTab();
  return tab;
}

std::vector<std::uint64_t> SievePrimes(TPrimSel sel, std::uint64_t a, std::uint64_t b,
                                       const TPrimPoll& poll, bool& stopped) {
  stopped = false;
  std::vector<u64> primes;
  // Keeps start + 2 * kChunk and the other 64-bit sums from overflowing. The test comes first, so
  // too large a b throws even when the range is empty.
  if (b >= kMaxBound) throw MathFault(22, "bound out of range");
  if (a > b || b < 2) return primes;
  const auto& tab = PrimTab();
  for (auto it = std::lower_bound(tab.begin(), tab.end(), a); it != tab.end() && *it <= b; ++it)
    primes.push_back(*it);
  // Above the table: one segment of odd numbers, sieved a chunk at a time.
  if (b >= PrimTabLimit) {
    // Setting the lowest bit makes the start odd, as SieveChunk requires; an even bound moves up
    // by one and loses no prime.
    const u64 first = std::max<u64>(a, PrimTabLimit) | 1;
    for (u64 start = first; start <= b && !stopped; start += 2 * kChunk) {
      const u64 end = std::min(b, start + 2 * kChunk - 2);
      if (Poll(poll, stopped) || !SieveChunk(start, end, poll, stopped, primes)) break;
    }
  }
  if (sel == psPrimes) return primes;
  std::vector<u64> twins;
  // The list holds consecutive primes, so comparing neighbours finds each pair. From 3, 5, 7 it
  // makes 3, 5, 5, 7.
  for (std::size_t i = 0; i + 1 < primes.size(); ++i)
    if (primes[i + 1] - primes[i] == 2) {
      twins.push_back(primes[i]);
      twins.push_back(primes[i + 1]);
    }
  return twins;
}

std::string GeneralText15(std::uint64_t v) { return GeneralDigitText15(std::to_string(v)); }

std::string GeneralText15(const mpz_class& v) { return GeneralDigitText15(v.get_str()); }

std::string GeneralDigitText15(const std::string& digits) {
  if (!digits.empty() && digits[0] == '-') return "-" + GeneralDigitText15(digits.substr(1));
  const std::string& d = digits;
  if (d.size() <= 15) return d;
  int exponent = static_cast<int>(d.size()) - 1;
  std::string m = d.substr(0, 15);
  if (d[15] >= '5') {  // round the 15 digits half up
    // The carry runs left through the nines. If all 15 digits are nines, the number becomes 1 with
    // the next exponent: 9999999999999996 gives "1E16".
    int i = 14;
    while (i >= 0 && m[i] == '9') m[i--] = '0';
    if (i >= 0) {
      ++m[i];
    } else {
      m = "1";
      ++exponent;
    }
  }
  while (m.size() > 1 && m.back() == '0') m.pop_back();
  std::string s = m.substr(0, 1);
  if (m.size() > 1) s += "." + m.substr(1);
  return s + "E" + std::to_string(exponent);
}

TPrimSearch PrimSearch(Extended& a, Extended& b, TPrimSel sel, int lineLength,
                       const TPrimTexts& texts, const TPrimPoll& poll) {
  // NaN fails the first comparison and is refused too. The upper limit also keeps the later casts
  // to 64 bits exact.
  const auto whole = [](Extended x) { return x >= 0 && x <= 1e15L && x == floorl(x); };
  if (!whole(a) || !whole(b)) throw MathFault(22, "bounds must be whole numbers from 0 to 1e15");
  if (b < a) std::swap(a, b);
  // The cut must follow the exchange, since it counts from the smaller bound: 100000 and 10 become
  // 10 and 40010.
  b = std::min(a + PrimSpan, b);
  const u64 ua = static_cast<u64>(a), ub = static_cast<u64>(b);

  TPrimSearch r;
  const std::vector<u64> list = SievePrimes(sel, ua, ub, poll, r.stopped);
  r.lines.push_back((sel == psTwins ? texts.twins : texts.primes) + " " + texts.between + " " +
                    GeneralText15(ua) + " " + texts.andWord + " " + GeneralText15(ub));
  std::string line;
  for (u64 v : list) {
    if (r.stopped) break;
    const std::string s = GeneralText15(v) + " ";
    // The size includes the trailing blank. A number that does not fit starts the next row, so
    // even a lineLength of 0 gives one number per row.
    if (line.size() + s.size() < static_cast<std::size_t>(std::max(lineLength, 0))) {
      line += s;
    } else {
      if (!line.empty()) {
        r.lines.push_back(line);
        Poll(poll, r.stopped);
      }
      line = s;
    }
    ++r.count;
  }
  if (r.stopped) line += " ...";
  if (!line.empty()) r.lines.push_back(line);
  if (sel == psTwins)
    r.lines.push_back(std::to_string(r.count / 2) + " " + (r.count == 2 ? texts.onePair : texts.twins));
  else
    r.lines.push_back(std::to_string(r.count) + " " + (r.count == 1 ? texts.onePrime : texts.primes));
  return r;
}

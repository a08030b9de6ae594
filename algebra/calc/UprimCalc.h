// Primes and twin primes between two bounds: the computation of the prime worksheet.
//
// Ranges below 147455 are answered from the table of the primes below 147456, which is built
// once by a sieve of Eratosthenes and kept for the run. Higher ranges are sieved as one segment
// of odd numbers with the table primes; what survives beyond the reach of the table is decided
// by an exact primality test. A search owns all its working memory, so nothing it uses can be
// freed or changed by another worksheet while it lets events run.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

constexpr std::uint32_t PrimTabLimit = 147456;  // the table holds the primes below it
constexpr int PrimSpan = 40000;                  // a range is cut to a ... a + PrimSpan

// Called between the steps of a long search to let pending events run; returns true when the
// search is to stop (the user pressed ESC).
using TPrimPoll = std::function<bool()>;

// The primes below PrimTabLimit in ascending order (13631 of them, the last 147451); built on
// first use and kept.
const std::vector<std::uint32_t>& PrimTab();

// What the search lists: every prime, or the pairs of twin primes.
enum TPrimSel { psPrimes = 0, psTwins = 1 };

// The primes in [a, b] in ascending order, or for psTwins each pair p, p + 2 with a <= p and
// p + 2 <= b (a number in two pairs is listed twice). A search above the table calls poll
// between its steps; when poll returns true it ends at once with stopped set and the list
// so far.
std::vector<std::uint64_t> SievePrimes(TPrimSel sel, std::uint64_t a, std::uint64_t b,
                                       const TPrimPoll& poll, bool& stopped);

// The catalogue texts a search writes (the words of the worksheet's own topic).
struct TPrimTexts {
  std::string primes;    // header and count word for primes ("Primzahlen")
  std::string twins;     // header and count word for twin pairs
  std::string onePrime;  // count word for exactly one prime ("Primzahl")
  std::string onePair;   // count word for exactly one pair
  std::string between;   // "zwischen"
  std::string andWord;   // "und"
};

struct TPrimSearch {
  std::vector<std::string> lines;  // the result memo: header, number rows, count line
  int count = 0;                   // the numbers listed
  bool stopped = false;            // the list was cut short
};

// The whole search of the worksheet for the bounds a and b (whole numbers from 0 to 1e15):
// b < a exchanges them and b is cut to a + PrimSpan (the bounds are written back). The numbers
// are written into rows shorter than lineLength characters (the width of the memo); poll is
// also called after each full row, and once it returns true no further number is listed and
// the list ends with " ...".
TPrimSearch PrimSearch(Extended& a, Extended& b, TPrimSel sel, int lineLength,
                       const TPrimTexts& texts, const TPrimPoll& poll);

// A whole number as the general format with 15 significant digits writes it: plain up to 15
// digits, longer ones rounded half up to 15 digits in exponent form ("1E15",
// "5.57940830126699E26"); a leading "-" is kept.
std::string GeneralText15(std::uint64_t v);
std::string GeneralText15(const mpz_class& v);
// The same for a whole number given by its decimal digits (an optional "-" before them).
std::string GeneralDigitText15(const std::string& digits);

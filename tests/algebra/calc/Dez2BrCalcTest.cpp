/*
 * Checks the conversion of a periodic decimal to a fraction. The first argument holds the number
 * up to the period, the second the period's digits; the result is a line of marks, the sum of two
 * fractions and the reduced fraction. With k decimals and p period digits the second denominator
 * is (10^p - 1)·10^k, and its size decides which inputs still fit.
 */
#include <gtest/gtest.h>

#include "algebra/calc/Udez2brCalc.h"
#include "core/calc/MathFault.h"

namespace {
// Returns the message number of the MathFault, or 0 if the conversion succeeds; the lines
// themselves are dropped.
int Fault(const std::string& ns, const std::string& ps) {
  try {
    Dez2BrLines(ns, ps);
  } catch (const MathFault& f) {
    return f.message();
  }
  return 0;
}
}  // namespace

TEST(Dez2Br, Conversions) {
  struct Case { const char *ns, *ps, *l1, *l2, *l3; };
  // For 0.12 with period 345 the sum is (12·999 + 345)/99900 = 12333/99900, reduced by 3 to
  // 4111/33300. A whole result such as 1.999... = 2 is shown without a denominator.
  const Case cases[] = {
      {"0,1", "6", "         _", "      0.16 = 1/10 + 6/90", "           = 1/6"},
      {"0", "3", "         _", "       0.3 = 0/1 + 3/9", "           = 1/3"},
      {"2.75", "0", "         _", "     2.750 = 275/100 + 0/900", "           = 11/4"},
      {"1", "9", "         _", "       1.9 = 1/1 + 9/9", "           = 2"},
      {"0.12", "345", "       ___", "   0.12345 = 12/100 + 345/99900", "           = 4111/33300"},
      {"0.000000000001", "1234", "               ____",
       " 0.0000000000011234 = 1/1000000000000 + 1234/9999000000000000",
       "                    = 11233/9999000000000000"},
      // Numbers of up to 19 digits, as far as the 64-bit integers reach.
      {"0.123456789", "123456789", "            _________",
       " 0.123456789123456789 = 123456789/1000000000 + 123456789/999999999000000000",
       "                      = 13717421/111111111"},
      {"0", "123456789012345678", "  __________________",
       "0.123456789012345678 = 0/1 + 123456789012345678/999999999999999999",
       "                     = 4572473667123914/37037037037037037"},
      {"0.0000000000001", "1234", "                ____",
       " 0.00000000000011234 = 1/10000000000000 + 1234/99990000000000000",
       "                     = 11233/99990000000000000"},
      {"9223372036854775807", "0", "                    _", "9223372036854775807.0 = 9223372036854775807/1 + 0/9",
       "                      = 9223372036854775807"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Dez2BrLines(c.ns, c.ps), (std::vector<std::string>{c.l1, c.l2, c.l3})) << c.ns;
}

TEST(Dez2Br, RefusedAndOverlongInput) {
  EXPECT_EQ(Fault("pi", "0"), 22);
  EXPECT_EQ(Fault("1/4", "0"), 22);
  EXPECT_EQ(Fault("1.2.3", "0"), 22);
  EXPECT_EQ(Fault("1,2", "12a"), 22);
  EXPECT_EQ(Fault(".", "0"), 22);
  // A number beyond 2^63 - 1 = 9223372036854775807 in a line: message 44 instead of rounded
  // numbers, also where the reduced result would fit.
  EXPECT_EQ(Fault("9223372036854775808", "0"), 44);
  EXPECT_EQ(Fault("0", "1234567890123456789"), 44);         // the denominator 10^19 - 1
  // 99·10^17 is above 2^63 - 1, about 9.22·10^18; one decimal less gives 99·10^16, which fits.
  EXPECT_EQ(Fault("0.00000000000000001", "12"), 44);       // 99·10^17
  EXPECT_EQ(Fault("0.0000000000000001", "12"), 0);         // 99·10^16
  EXPECT_EQ(Fault("12345678901234567890", "0"), 44);
  EXPECT_EQ(Fault(std::string(30000, '7'), "0"), 44);
  EXPECT_EQ(Fault("0.5", std::string(30000, '3')), 44);
  // Leading zeros do not count toward the limit, however many there are.
  EXPECT_EQ(Fault(std::string(30000, '0') + "1.5", "0"), 0);
  EXPECT_EQ(Fault(".5", "0"), 0);
}

/*
 * Checks the conversion of a fraction to a decimal by long division, both as finished lines and as
 * the raw TLongDivision. The lines are the marks over the period, the equation, and then either
 * the start and length of the period or the word for a terminating decimal. Texts supplies the
 * wording, so the expected lines depend on it.
 */
#include <gtest/gtest.h>

#include "algebra/calc/Ubr2dezCalc.h"
#include "core/calc/MathFault.h"

namespace {
const TBr2DezTexts Texts{"ab der", ". Stelle", "Periode", "Ziffern", "abbrechend", "keine"};
}

TEST(Br2Dez, PeriodsAndTerminatingDecimals) {
  EXPECT_EQ(Br2DezLines(1, 6, Texts), (std::vector<std::string>{
      std::string(9, ' ') + "_", "1/6 = 0.16", "ab der 2. Stelle", "Periode 1 Ziffern"}));
  EXPECT_EQ(Br2DezLines(1, 7, Texts), (std::vector<std::string>{
      std::string(8, ' ') + "______", "1/7 = 0.142857", "ab der 1. Stelle", "Periode 6 Ziffern"}));
  EXPECT_EQ(Br2DezLines(1, 4, Texts),
            (std::vector<std::string>{std::string(6, ' '), "1/4 = 0.25", "abbrechend"}));
  EXPECT_EQ(Br2DezLines(4, 2, Texts),
            (std::vector<std::string>{std::string(6, ' '), "4/2 = 2.0", "abbrechend"}));
  // 1/97: 96 period digits, both lines cut.
  const auto lines = Br2DezLines(1, 97, Texts);
  EXPECT_EQ(lines[0], std::string(9, ' ') + std::string(61, '_'));
  EXPECT_EQ(lines[1], "1/97 = 0.010309278350515463917525773195876288659793814432989690721...");
  // The cut shortens only what is displayed; the period length is still the full 96.
  EXPECT_EQ(lines[3], "Periode 96 Ziffern");
}

TEST(Br2Dez, DenominatorsUpToTenToTheFifteen) {
  // A terminating decimal with fifteen decimals.
  EXPECT_EQ(Br2DezLines(1, 1000000000000000, Texts)[1], "1/1E15 = 0.000000000000001");
  // 1/999999999999989 (a prime): the period starts at once and runs beyond 100000 digits.
  TLongDivision d = LongDivision(1, 999999999999989);
  // A length of -1 stands for a period not closed within Br2DezMaxDigits decimals; the 2 added to
  // the size is for "0.".
  EXPECT_EQ(d.length, -1);
  EXPECT_EQ(d.digits.size(), 2u + Br2DezMaxDigits);
  // 1/(3·333667·10^9): the period 000000000...
  d = LongDivision(123, 1001001000000000);  // 1001001·10^9 = 3·333667·10^9
  // 123/1001001 = 122877/999999999 has the period 000122877, and the factor 10^9 puts nine
  // decimals before it.
  EXPECT_EQ(d.start, 10);
  EXPECT_EQ(d.length, 9);
  // 1/(2^10·3) = 0.000325520833...: period 3 from decimal 11.
  d = LongDivision(1, 3072);
  EXPECT_EQ(d.start, 11);
  EXPECT_EQ(d.length, 1);
  EXPECT_EQ(d.digits, "0.00032552083");
  // Two characters for "0." and ten decimals before the period put the mark over the eleventh.
  EXPECT_EQ(d.marks, std::string(12, ' ') + "_");
}

TEST(Br2Dez, DenominatorZeroIsRefused) {
  for (std::uint64_t z : {0ULL, 1ULL}) {
    try {
      Br2DezLines(z, 0, Texts);
      ADD_FAILURE() << z << "/0 gave lines";
    } catch (const MathFault& f) {
      EXPECT_EQ(f.message(), 22);
    }
  }
}

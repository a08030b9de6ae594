#include <gtest/gtest.h>

#include "algebra/calc/Udez2brCalc.h"
#include "core/calc/MathFault.h"

namespace {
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
  const Case cases[] = {
      {"0,1", "6", "         _", "      0.16 = 1/10 + 6/90", "           = 1/6"},
      {"0", "3", "         _", "       0.3 = 0/1 + 3/9", "           = 1/3"},
      {"2.75", "0", "         _", "     2.750 = 275/100 + 0/900", "           = 11/4"},
      {"1", "9", "         _", "       1.9 = 1/1 + 9/9", "           = 2"},
      {"0.12", "345", "       ___", "   0.12345 = 12/100 + 345/99900", "           = 4111/33300"},
      // 16 digits in the largest denominator still fit.
      {"0.000000000001", "1234", "               ____",
       " 0.0000000000011234 = 1/1000000000000 + 1234/9999000000000000",
       "                    = 11233/9999000000000000"},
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
  // More than 16 digits: message 44 instead of rounded numbers.
  EXPECT_EQ(Fault("0.0000000000001", "1234"), 44);
  EXPECT_EQ(Fault("0", "12345678901234567"), 44);
  EXPECT_EQ(Fault("123456789012345678", "0"), 44);
  EXPECT_EQ(Fault(std::string(30000, '7'), "0"), 44);
  EXPECT_EQ(Fault(std::string(30000, '0') + "1.5", "0"), 0);
  EXPECT_EQ(Fault(".5", "0"), 0);
}

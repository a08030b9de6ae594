/*
 * Checks the text, real-number and bit-array helpers against fixed inputs, including the bounds
 * where they fall back to a value, throw MathFault or do nothing. Text helpers hand their result
 * back directly or through a string of the caller, while the fraction and division helpers fill
 * two output references. The bit-array calls take no buffer argument: they work on the globals
 * BitArrayBuf and BitArrayBufWords, which the fixture points at its own words before a test and
 * resets afterwards. Tests of those calls therefore need TEST_F with that fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/core/calc/ExtendedNear.h"
#include "core/calc/UBitArray.h"
#include "core/calc/Umath.h"

TEST(UmathText, PositionsAndCase) {
  // The result is the 1-based position of the first character outside the set, so 0 is free to
  // mean that there is none.
  EXPECT_EQ(PosNotIn("12a4", "0123456789"), 3);
  EXPECT_EQ(PosNotIn("", "0123456789"), 0);
  EXPECT_EQ(PosNotIn("1234", "0123456789"), 0);
  // Positions count characters: the umlaut is one character, and a byte of it is no match.
  EXPECT_EQ(PosNotIn("äx", "äöü"), 2);
  EXPECT_EQ(PosNotIn("ä", "\xc3"), 1);

  // One string serves all the calls below, so each must replace the old content entirely.
  std::string r;
  AsciiLower("E#Ab", r);
  EXPECT_EQ(r, "e#ab");
  AsciiUpper("grüße", r);
  EXPECT_EQ(r, "GRüßE");
  LeftChars("äbc", 2, r);
  EXPECT_EQ(r, "äb");
  LeftChars("ab", 5, r);
  EXPECT_EQ(r, "ab");
  CommaToPoint("1,5,2", r);
  EXPECT_EQ(r, "1.5.2");
  PointToComma("1.5", r);
  EXPECT_EQ(r, "1,5");
  EXPECT_EQ(CharCount("a·b°"), 4);

  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("ä"), "ä");
}

TEST(UmathText, ReplaceAllNeverSearchesWhatItInserted) {
  std::string s = "U+u";
  // The inserted text contains the pattern itself; searching it again would never end. "U" is
  // replaced too, so case is ignored.
  ReplaceAll(s, "u", "(u-1)");
  EXPECT_EQ(s, "(u-1)+(u-1)");
  s = "abc";
  ReplaceAll(s, "", "x");
  EXPECT_EQ(s, "abc");
  // A name counts only with its parenthesis: "SQR(" becomes "sqrt(", while "sqr 3" stays.
  s = "ArcSin(x)+SQR(2)+sqr 3+Fac(4)+ATN(1)+arctan(2)";
  ApplyTermAliases(s);
  EXPECT_EQ(s, "asin(x)+sqrt(2)+sqr 3+fak(4)+atan(1)+atan(2)");
}

TEST(UmathReal, AnglesAndTrigonometry) {
  struct Case {
    Extended got, want;
  } cases[] = {
      {ArcCosDeg(-1), 180},          {ArcCosDeg(1.5L), 0},          {ArcCosDeg(1), 0},
      {ArcCosDeg(0), 90},            {ArcCosDeg(0.5L), 60},         {ArcCosDeg(-0.5L), 120},
      {ArcSinRad(0), 0},             {ArcSinRad(1), Pi / 2},        {ArcSinRad(-1), -Pi / 2},
      {ArcSinRad(2), 0},             {ArcSinRad(0.5L), Pi / 6},     {ArcCosRad(-1), Pi},
      {ArcCosRad(-0.5L), 2 * Pi / 3}, {ArcCosRad(2), 0},            {SinDeg(30), 0.5L},
      {CosDeg(60), 0.5L},            {TanDeg(45), 1},               {ArcTanDeg(1), 45},
      {ToDegrees(Pi), 180},          {ToRadians(90), Pi / 2},       {CubeRoot(-27), -3},
      {CubeRoot(8), 2},              {CubeRoot(0), 0},
  };
  // The tolerance is relative above 1 and absolute below: 1.8e-16 for 180, but 1e-18 for 0.5. Arc
  // functions outside -1 .. 1 give 0 instead of a fault.
  for (const Case& c : cases) EXPECT_EXT_NEAR(c.got, c.want, 1e-18L * fmaxl(1, fabsl(c.want)));
  EXPECT_THROW(CubeRoot(std::numeric_limits<Extended>::infinity()), MathFault);
  // Right angles in degrees are exact, and the tangent of one divides by zero.
  for (const Case& c : {Case{SinDeg(180), 0}, Case{CosDeg(90), 0}, Case{CosDeg(-270), 0}, Case{SinDeg(-90), -1},
                        Case{TanDeg(180), 0}, Case{CosDeg(3600), 1}})
    EXPECT_EQ(c.got, c.want);
  EXPECT_THROW(TanDeg(90), MathFault);
  EXPECT_THROW(TanDeg(-270), MathFault);
}

TEST(UmathReal, RemaindersSignsAndMaxima) {
  EXPECT_EQ(RealMod(7, 3), 1);
  EXPECT_EQ(RealMod(3, 7), 3);
  EXPECT_EQ(RealMod(4, 4), 0);
  EXPECT_EQ(RealMod(-3, 0), -3);  // the divisor is larger: no division
  // 3 is not below the divisor 0, so here the division is reached.
  EXPECT_THROW(RealMod(3, 0), MathFault);
  Extended q, r;
  RealDivMod(q, r, 17, 5);
  EXPECT_EQ(q, 3);
  EXPECT_EQ(r, 2);
  EXPECT_THROW(RealDivMod(q, r, 1, 0), MathFault);
  EXPECT_THROW(TanRad(std::numeric_limits<Extended>::quiet_NaN()), MathFault);
  EXPECT_EQ(Sgn(-0.1L), -1);
  EXPECT_EQ(Sgn(0), 0);
  EXPECT_EQ(Sgn(5), 1);
  EXPECT_EQ(FMax4(1, 7, 3, 5), 7);
  EXPECT_EQ(FMax3(-1, -7, -3), -1);
  EXPECT_EQ(FMin(2, -2), -2);
  EXPECT_EQ(IMax(2, 9), 9);
  Extended a = 1, b = 2;
  SwapExt(a, b);
  EXPECT_EQ(a, 2);
  int i = 1, j = 2;
  SwapInt(i, j);
  EXPECT_EQ(j, 1);
}

TEST(UmathReal, DivisorsAndMultiples) {
  // The fraction and the sign drop out: 12.4 and -18 count as 12 and 18, which gives 6.
  EXPECT_EQ(ggT(12.4L, -18), 6);
  EXPECT_EQ(ggT(0, 0), 1);
  EXPECT_EQ(ggT(0, 6), 6);
  EXPECT_EQ(ggT(1e18L, 3e17L), 1e17L);
  EXPECT_EQ(kgV(4, 6), 12);
  // The sign of the product survives: -4 * 6 / 2 = -12.
  EXPECT_EQ(kgV(-4, 6), -12);
  EXPECT_EQ(kgV(0, 6), 0);
  EXPECT_THROW(ggT(std::numeric_limits<Extended>::infinity(), 2), MathFault);
  // Huge values end (found or not) without hanging.
  try {
    ggT(1e4000L, 3.3e3999L);
  } catch (const MathFault&) {
  }
}

TEST(UmathReal, Powers) {
  EXPECT_EQ(PowerExt(-2, 3), -8);
  EXPECT_EQ(PowerExt(-2, 2), 4);
  EXPECT_EQ(PowerExt(0, 0), 1);
  EXPECT_EQ(PowerExt(0, 3), 0);
  EXPECT_EQ(PowerExt(10, 15), 1e15L);  // exact, as the 1e15 input bound needs
  EXPECT_EQ(PowerExt(2, 0.5L), sqrtl(2));
  EXPECT_THROW(PowerExt(0, -1), MathFault);
  // A negative base needs a whole exponent; the real root -2 is left to CubeRoot.
  EXPECT_THROW(PowerExt(-8, 1.0L / 3), MathFault);
  EXPECT_THROW(PowerExt(10, 5000), MathFault);
}

TEST(UmathReal, Binomials) {
  EXPECT_EQ(Binomial(5, 2), 10);
  EXPECT_EQ(Binomial(3, 5), 0);
  EXPECT_EQ(Binomial(5, 0), 1);
  EXPECT_EQ(Binomial(5, -3), 1);
  // The falling product also serves a negative upper number: (-3)(-4) / (1 * 2) = 6.
  EXPECT_EQ(Binomial(-3, 2), 6);
  EXPECT_EQ(Binomial(60, 30), 118264581564861424.0L);
  // Huge counts end at once with the value of the shorter product, or overflow.
  EXPECT_EQ(Binomial(2000000000, 1999999999), 2000000000);
  // For -1 the value is 1 with the sign of the parity of k, here odd; for -2 it is k + 1 with that
  // sign.
  EXPECT_EQ(Binomial(-1, 2000000001), -1);
  EXPECT_EQ(Binomial(-2, 2000000000), 2000000001);
  EXPECT_EQ(Binomial(3, 2000000000), 0);
  EXPECT_THROW(Binomial(2000000000, 1000000000), MathFault);
  EXPECT_THROW(Binomial(-1000000000, 1000000000), MathFault);
}

// Halves go away from zero on both sides, 2.5 to 3 and -2.5 to -3. A digit count as large as 5000
// returns the number itself, although 10^5000 is beyond the type's range.
TEST(UmathReal, RoundDecIsSymmetric) {
  struct Case {
    int digits;
    Extended x, want;
  } cases[] = {
      {0, 2.5L, 3},     {0, -2.5L, -3},   {0, -2.7L, -3}, {0, -2.2L, -2},
      {2, 1.2349L, 1.23L}, {1, -0.04L, 0}, {1, -0.06L, -0.1L},
      {3, 0, 0},        {5000, 1.25L, 1.25L},
  };
  for (const Case& c : cases) EXPECT_EXT_NEAR(RoundDec(c.digits, c.x), c.want, 1e-18L) << c.x;
  EXPECT_THROW(RoundDec(-1, 5), MathFault);
}

// Results come out reduced with a positive denominator: 2/4 * 2/-3 = 4/-12 becomes -1/3. An
// exponent is a fraction too, so 2/-1 means -2 and turns 2/3 into 9/4.
TEST(UmathReal, FractionArithmetic) {
  struct Case {
    char op;
    Extended z1, n1, z2, n2, z, n;
  } cases[] = {
      {'+', 1, 2, 1, 3, 5, 6},   {'-', 1, 2, 1, 3, 1, 6},  {'*', 2, 4, 2, -3, -1, 3},
      {'/', 1, 2, -1, 4, -2, 1}, {'^', 2, 3, -2, 1, 9, 4}, {'^', 2, 3, 3, 1, 8, 27},
      {'^', 2, 3, 2, -1, 9, 4},  {'^', 5, 7, 0, 1, 1, 1},  {'+', 0, 5, 0, 3, 0, 1},
  };
  for (const Case& c : cases) {
    // No case expects -99, so an output left unwritten shows up.
    Extended z = -99, n = -99;
    BruchCalc(c.op, z, n, c.z1, c.n1, c.z2, c.n2);
    EXPECT_EQ(z, c.z) << c.op << " " << c.z1 << "/" << c.n1;
    EXPECT_EQ(n, c.n) << c.op << " " << c.z1 << "/" << c.n1;
  }
  Extended z = 7, n = 8;
  // An unknown operator leaves both outputs as they were.
  BruchCalc('?', z, n, 1, 2, 1, 3);
  EXPECT_EQ(z, 7);
  EXPECT_EQ(n, 8);
  // Faults that throw instead of giving a value: a fractional exponent, zero denominators, and
  // results outside the 64-bit integers.
  EXPECT_THROW(BruchCalc('^', z, n, 2, 3, 1, 2), MathFault);
  EXPECT_THROW(BruchCalc('+', z, n, 1, 0, 1, 3), MathFault);
  EXPECT_THROW(BruchCalc('*', z, n, 1, 2, 1, 0), MathFault);
  // Both denominators are valid here; the divisor 0/3 is what is zero.
  EXPECT_THROW(BruchCalc('/', z, n, 1, 2, 0, 3), MathFault);
  EXPECT_THROW(BruchCalc('^', z, n, 0, 1, -1, 1), MathFault);
  // The product 1e20 exceeds the 64-bit limit of about 9.2e18.
  EXPECT_THROW(BruchCalc('*', z, n, 1e10L, 1, 1e10L, 1), MathFault);
}

class BitArrayFixture : public ::testing::Test {
 protected:
  // One word more than the array may use, to see that it stays untouched.
  std::vector<std::uint16_t> buf = std::vector<std::uint16_t>(BitArrayMaxWords + 1, 0xFFFF);
  // Each test gets a new fixture object, so its words start as 0xFFFF and cleared ones stand out.
  // The global points into buf, which must not be resized during a test.
  void SetUp() override {
    BitArrayBuf = buf.data();
    BitArrayBufWords = buf.size();
  }
  // The buffer dies with the fixture, so the globals must not keep pointing at it.
  void TearDown() override {
    BitArrayBuf = nullptr;
    BitArrayBufWords = 0;
  }
};

// The argument is the highest bit number, not a count: 40960 / 16 = 2560, and word 2560 is cleared
// as well.
TEST_F(BitArrayFixture, InitClearsTheWordsOfItsBits) {
  EXPECT_TRUE(BitArrayInit(40960));
  EXPECT_EQ(buf[2560], 0);
  EXPECT_EQ(buf[2561], 0xFFFF);
  EXPECT_TRUE(BitArrayInit(262143));
  EXPECT_EQ(buf[16383], 0);
  EXPECT_EQ(buf[16384], 0xFFFF);
}

TEST_F(BitArrayFixture, TooBigInitFailsAndClearsTheWholeArray) {
  // Bit 262144 would lie in word 16384, one past the last allowed word 16383.
  EXPECT_FALSE(BitArrayInit(262144));
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(buf[16383], 0);
  EXPECT_EQ(buf[16384], 0xFFFF);
}

TEST_F(BitArrayFixture, BitsAndWords) {
  BitArrayInit(1000);
  BitArraySet(0);
  BitArraySet(17);
  BitArraySet(999);
  EXPECT_TRUE(BitArrayTest(17));
  EXPECT_FALSE(BitArrayTest(16));
  // Bit 17 is bit 1 of word 1, which has the value 2.
  EXPECT_EQ(buf[1], 2);
  BitArrayClear(17);
  EXPECT_FALSE(BitArrayTest(17));
  EXPECT_TRUE(BitArrayTest(999));
  // Word 6399 lies far beyond the 1000 bits of the init: the array bounds writes, not the last
  // init. In 0xAAAA the odd bits are set.
  BitArrayPutWord(6399, 0xAAAA);
  EXPECT_TRUE(BitArrayTest(6399 * 16 + 1));
  EXPECT_FALSE(BitArrayTest(6399 * 16));
}

TEST_F(BitArrayFixture, NothingIsWrittenPastTheArray) {
  BitArrayInit(0);
  // -1 / 16 truncates to 0 in C++, so a negative number must be refused before it is turned into a
  // word index.
  for (int i : {-1, 262144, 1 << 30, std::numeric_limits<int>::max()}) {
    BitArraySet(i);
    BitArrayClear(i);
    BitArrayPutWord(i, 0);
    EXPECT_FALSE(BitArrayTest(i));
  }
  // The buffer does have this word, so the array's own maximum has to stop the write.
  BitArrayPutWord(16384, 0);
  EXPECT_EQ(buf[16384], 0xFFFF);
  // A smaller buffer bounds the array too; no buffer at all makes every call harmless.
  BitArrayBufWords = 10;
  // Bit 1000 needs words 0 to 62 and ten exist; the failing init must not clear beyond word 9.
  EXPECT_FALSE(BitArrayInit(1000));
  BitArraySet(160);
  EXPECT_EQ(buf[10], 0xFFFF);
  // The word count stays 10, so the null pointer has to be noticed by itself.
  BitArrayBuf = nullptr;
  EXPECT_FALSE(BitArrayInit(10));
  BitArraySet(1);
  EXPECT_FALSE(BitArrayTest(1));
}

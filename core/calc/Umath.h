// Small helpers shared by the evaluator, the formatting unit and the calculators: string
// helpers for terms and result texts, and Extended helpers (signs, angles, remainders, greatest
// common divisor, powers, binomial coefficients, rounding, fraction arithmetic).
//
// Where the arithmetic itself fails (a zero divisor, an invalid operation, a result beyond the
// Extended range) the routines throw MathFault; ordinary values never do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MathFault.h"
#include "ZfTypes.h"

// pi in full Extended precision.
inline constexpr Extended Pi = 3.1415926535897932385L;

// ---- Texts (UTF-8; positions and lengths count characters, not bytes) ----

// Number of characters of S.
int CharCount(const std::string& S);
// R := the first Count characters of S.
void LeftChars(const std::string& S, unsigned Count, std::string& R);
// The 1-based position of the first character of S that does not occur in Chars; 0 when all do.
int PosNotIn(const std::string& S, const std::string& Chars);
// R := S with only "a".."z" turned into "A".."Z" (or back); every other character unchanged.
void AsciiUpper(const std::string& S, std::string& R);
void AsciiLower(const std::string& S, std::string& R);
// Replaces every occurrence of Old (compared without regard to case) by New. The search goes on
// behind the inserted text, so New is never searched again. An empty Old changes nothing.
void ReplaceAll(std::string& S, const std::string& Old, const std::string& New);
void CommaToPoint(const std::string& S, std::string& R);
void PointToComma(const std::string& S, std::string& R);
// The aliases of terms: atn, arctan -> atan; arcsin -> asin; arccos -> acos; sqr( -> sqrt(;
// fac -> fak (case-insensitive; the inserted names are lower case).
void ApplyTermAliases(std::string& S);
// The lines of a text, split at CR LF, CR or LF. A line break at the very end closes the last
// line and starts no new one; "" gives no lines.
std::vector<std::string> SplitTextLines(std::string_view Text);
// S without the blanks, tabs and line breaks at its start and end.
std::string Trim(const std::string& S);

// ---- Extended helpers ----

int Sgn(Extended X);
Extended ToRadians(Extended X);
Extended ToDegrees(Extended X);
// Y > X: X; Y = X: 0; otherwise X - Y*trunc(X/Y) (a remainder for positive values).
Extended RealMod(Extended X, Extended Y);
// Q := trunc(X/Y); R := X - Y*Q.
void RealDivMod(Extended& Q, Extended& R, Extended X, Extended Y);
// The real cube root (negative for negative X).
Extended CubeRoot(Extended X);
// sin X / cos X, X in radians.
Extended TanRad(Extended X);
// Arc sine in radians for |X| <= 1; 0 for |X| > 1.
Extended ArcSinRad(Extended X);
// Arc cosine in radians for -1 <= X < 1; 0 for X = 1 and for |X| > 1.
Extended ArcCosRad(Extended X);
// Tangent, cosine and sine of X in degrees; whole quarter turns are exact (cos 90 = 0, and
// the tangent of an odd number of quarter turns divides by zero).
Extended TanDeg(Extended X);
Extended CosDeg(Extended X);
Extended SinDeg(Extended X);
// Arc cosine in degrees for -1 <= X < 1; 0 for X >= 1 and for X < -1.
Extended ArcCosDeg(Extended X);
Extended ArcTanDeg(Extended X);
Extended FMax(Extended A, Extended B);
Extended FMin(Extended A, Extended B);
Extended FMax3(Extended A, Extended B, Extended C);
Extended FMax4(Extended A, Extended B, Extended C, Extended D);
int IMax(int A, int B);
// Greatest common divisor of A and B rounded to whole numbers; when one is 0, the larger of
// their sum and 1 (so ggT(0, 0) = 1).
Extended ggT(Extended A, Extended B);
// Least common multiple with the sign of A*B; 0 when A or B is 0.
Extended kgV(Extended A, Extended B);
// Base^Exponent: 1 for Exponent 0 (0^0 too); 0 for base 0 and a positive exponent; a negative
// base under a whole exponent gives |Base|^Exponent, negated for odd exponents. 0 under a
// negative exponent and a negative base under a fractional one throw MathFault.
Extended PowerExt(Extended Base, Extended Exponent);
// The product over i = 1..K of (N - K + i)/i; 1 for K <= 0.
Extended Binomial(int N, int K);
// X rounded to Digits decimals, halves away from zero.
Extended RoundDec(int Digits, Extended X);
// Z/N := (Z1/N1) Op (Z2/N2) in lowest terms with the sign in Z, for Op '+', '-', '*', '/' and
// '^' (a whole exponent Z2/N2). Any other Op leaves Z and N as they are. A zero denominator, a
// fractional exponent or a result outside the 64-bit integers throws MathFault.
void BruchCalc(char Op, Extended& Z, Extended& N, Extended Z1, Extended N1, Extended Z2,
               Extended N2);
void SwapExt(Extended& A, Extended& B);
void SwapInt(int& A, int& B);

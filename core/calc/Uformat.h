// Numbers and the recurring shapes of the result pages as text: numbers with a fixed count of
// significant digits, signed terms, padded columns, points, equations of lines and planes with
// whole coefficients, column vectors and polynomials. Every routine writes its text into a
// string parameter; the ones listed at the end also return it. Lengths and widths count
// characters ("·" is one).
//
// Numbers are written by our own code, whatever the process locale: exact decimal ties round
// half away from zero, and the separators are the two below.
#pragma once

#include <string>

#include "ZfTypes.h"

// The decimal and thousands separators of shown numbers; "." and "," until the program sets
// those of the user's locale.
extern std::string DecimalSeparator;
extern std::string ThousandSeparator;

// Count blanks, at most 30 (none for Count <= 0).
void Blanks(int Count, std::string& S);

// X with Digits significant digits (2 to 18): magnitudes below 1e-18 count as 0; plain decimal
// notation up to Digits places before the separator and down to 0.00001; smaller values keep
// their significant digits, trailing zeros dropped, in plain notation while that takes at most
// 12 decimals (1.7e-6 with 8 digits: 0.0000017), else in scientific notation (1.2345E-9);
// larger ones in scientific notation (1.5E20).
void FloatText(int Digits, std::string& S, Extended X);
// FloatText with the cut to 0 taken relative to the size of what the page shows: magnitudes
// below 1e-18·Scale count as 0 when Scale is below 1 (a Scale of 0 cuts nothing), so that the
// values of small givens keep their digits; with a Scale of 1 or more it is FloatText.
void ScaledFloatText(int Digits, std::string& S, Extended X, Extended Scale);
// X in the general format with Digits significant digits (2 to 18), tiny values kept: plain
// notation from 0.00001 up to Digits places before the separator, else scientific ("1E15",
// "-2.5E-7"; with MinExpDigits 2: "1E15", "-2.5E-07"). The result lines of the linear systems
// and the exchange text of matrices.
void GeneralFloatText(int Digits, std::string& S, Extended X, int MinExpDigits = 0);
// X rounded to Decimals decimals (0 to 18) with at least one digit before the separator; the
// general scientific notation when more than Precision digits stand before it. No "-" when
// every shown digit is 0.
void FixedFloatText(int Precision, int Decimals, std::string& S, Extended X);
// " + " and X, or " - " and -X, with Digits significant digits (" + 1.5E-7"); tiny values are
// kept.
void SignedFloatText(int Digits, std::string& S, Extended X);
// FloatText, in parentheses when it begins with "-".
void ParenFloatText(int Digits, std::string& S, Extended X);
// X rounded to a whole number, its digits grouped by three with the thousands separator (a
// "." becomes a blank); "overflow" for more than 18 digits.
void GroupedIntText(std::string& S, Extended X);

// S followed (PadRight) or preceded (PadLeft) by the blanks up to Width; never cut.
void PadRight(const std::string& S, int Width, std::string& R);
void PadLeft(const std::string& S, int Width, std::string& R);
// A table cell: PadRight, with at least one blank after S, so that a number as wide as its
// column does not run into the next one.
void PadColumn(const std::string& S, int Width, std::string& R);
// S centred in Width characters (cut to Width when longer).
void PadCenter(const std::string& S, int Width, std::string& R);
// S written Count times (empty for Count <= 0).
void RepeatStr(const std::string& S, int Count, std::string& R);

// A·N1 + B·N2 + C·N3 without multiplication signs ("5 + 3k + 2t", "- k"); "0" when all are 0.
void LinearExprText(const std::string& N1, const std::string& N2, const std::string& N3,
                    Extended A, Extended B, Extended C, std::string& S);
// Name(x|y) and Name(x|y|z), each coordinate with (Width - 4) div 2 (or div 3) digits (by
// ScaledFloatText with the Scale given).
void PointText2(const std::string& Name, const TVec2& P, int Width, std::string& S, Extended Scale = 1);
void PointText3(const std::string& Name, const TVec3& P, int Width, std::string& S, Extended Scale = 1);
// A later term of an equation: "", " + Name", " - Name" or " - 2.5·Name".
void SignedCoefTerm(const std::string& Name, std::string& S, Extended X);
// The first term of an equation: "", "Name", "- Name" or "2.5·Name".
void LeadingCoefTerm(const std::string& Name, std::string& S, Extended X);
// The line A·NX + B·NY = C ("x - 2·y = 3") and the plane E.x·x + E.y·y + E.z·z = E.t
// ("x - 2·y + 3·z = -4"; "0 = t" for a zero normal), each in the shortest of its exact forms:
// all in coprime whole numbers; the coefficients whole and the constant with Digits digits
// ("3·x + 4·y = 0.007000000025"); the coefficients brought near 1 by a power of ten. On
// equal length a line takes the first form ("2·x = 1"), a plane the second ("x = 0.5").
// A form is exact where the values rounded to Digits significant digits are its multiples, so
// that an equation is written at its own size (1E-20 three times: "x + y = 1") with the digits
// it was typed with (given equations: 15). Signs: at most one negative among the coefficients
// and, for a line, the constant, and a lone one positive. A constant below 1e-18·Scale counts
// as 0 (ScaledFloatText; Scale 0: never); whole numbers have at most 15 digits.
void LineEqText(const std::string& NX, const std::string& NY, std::string& S, Extended A,
                Extended B, Extended C, int Digits = 8, Extended Scale = 1);
void LineEqTextXY(std::string& S, Extended A, Extended B, Extended C, int Digits = 8, Extended Scale = 1);
void PlaneEqText(const TVec4& E, std::string& S, Extended Scale = 1, int Digits = 8);
// The three cells "| value |" of a column vector, padded to one width; values by
// ScaledFloatText with the Scale given.
void ColumnCells(std::string& S1, std::string& S2, std::string& S3, Extended A, Extended B,
                 Extended C, Extended Scale = 1);
// The same for three fractions Z/N (their quotient where a fraction is longer than 12).
void FracColumnCells(std::string& S1, std::string& S2, std::string& S3, Extended Z1,
                     Extended N1, Extended Z2, Extended N2, Extended Z3, Extended N3);
// Scales coefficients to coprime whole numbers, with at most one negative (three: at most two),
// and a lone non-zero value made 1: exactly where the values rounded to 15 significant digits
// are multiples of such numbers of at most 15 digits, whatever their size ((1E-20, 2E-20, 0)
// gives (1, 2, 0)); otherwise to ten decimals. Three zeros stay; four zeros become (1, 0, 0, 0).
void ScaleToInt3(Extended& A, Extended& B, Extended& C);
void ScaleToInt4(Extended& A, Extended& B, Extended& C, Extended& D);
// The polynomial K[30]x^30 + ... + K[0] ("x^2 - 1x + 1"); "0" for the zero polynomial.
void PolyText(const Tkoeff& K, std::string& S);

// ---- The same texts returned ----
// Each returns what the routine of the same name above writes into its string parameter.
std::string Blanks(int Count);
std::string FloatText(int Digits, Extended X);
std::string ScaledFloatText(int Digits, Extended X, Extended Scale);
std::string GeneralFloatText(int Digits, Extended X, int MinExpDigits = 0);
std::string FixedFloatText(int Precision, int Decimals, Extended X);
std::string SignedFloatText(int Digits, Extended X);
std::string ParenFloatText(int Digits, Extended X);
std::string GroupedIntText(Extended X);
std::string PadRight(const std::string& S, int Width);
std::string PadLeft(const std::string& S, int Width);
std::string PadColumn(const std::string& S, int Width);
std::string PadCenter(const std::string& S, int Width);
std::string RepeatStr(const std::string& S, int Count);
std::string LinearExprText(const std::string& N1, const std::string& N2, const std::string& N3,
                           Extended A, Extended B, Extended C);
std::string PointText2(const std::string& Name, const TVec2& P, int Width, Extended Scale = 1);
std::string PointText3(const std::string& Name, const TVec3& P, int Width, Extended Scale = 1);
std::string SignedCoefTerm(const std::string& Name, Extended X);
std::string LeadingCoefTerm(const std::string& Name, Extended X);
std::string LineEqText(const std::string& NX, const std::string& NY, Extended A, Extended B,
                       Extended C, int Digits = 8, Extended Scale = 1);
std::string LineEqTextXY(Extended A, Extended B, Extended C, int Digits = 8, Extended Scale = 1);
std::string PlaneEqText(const TVec4& E, Extended Scale = 1, int Digits = 8);
std::string PolyText(const Tkoeff& K);

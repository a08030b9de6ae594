// The derivative bridge: first and second derivatives in x of a term as the user typed it, from
// the symbolic library, as term text the evaluator reads. "Fehler" when the library cannot give
// one; "0" for an empty term.
//
// The term is read with the evaluator's own rules (aliases, implicit products, names that take
// the following factor as their argument, numbers with exponents) and handed to the library with
// that meaning, fully written out. In degree and gon mode the angle functions carry the chain
// factor of the angle unit, so the derivative is the slope of the term as the evaluator computes
// it in the current AngleMode.
#pragma once

#include <string>

std::string FirstDerivative(const std::string& term);
std::string SecondDerivative(const std::string& term);
// True for the text a derivative has when the library could not give one.
bool DerivativeFailed(const std::string& derivative);

// Rewrites function names into the library's (in place), case-insensitively, one pass per pair:
// atn, arctan -> atan; arcsin -> asin; arccos -> acos; sqr( -> sqrt(; fac -> fak; exp -> e^;
// and the decimal comma to a point.
void SymbolicAliases(std::string& term);
// Inserts the multiplication signs that may be left out (2x, 3sin(x), x(x+1), )().
void InsertExplicitStars(std::string& text);
// One question to the library: the answer, or "Fehler" when the library reports an error. An
// answer longer than the first answer buffer (1023 bytes) is asked for again with the size the
// library names, so that no derivative fails for its length alone.
std::string SymbolicText(const std::string& text);

// The term as the evaluator reads it in the given angle mode (0 degrees, 1 radians, 2 gon),
// written in the library's syntax; false when the evaluator cannot read it.
bool LibraryTerm(const std::string& term, int angleMode, std::string& out);

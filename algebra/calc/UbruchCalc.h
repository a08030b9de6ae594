// The pocket calculator for fractions: numerator and denominator are typed into two entry
// labels; the upper display shows the fraction reduced, as a mixed number, as a decimal number
// or as a percentage.
//
// Every numerator and denominator is a whole number held exactly (below 2^64). A typed number
// of 20 or more digits, a result beyond 2^64 and a computed label text of more than 10
// characters give the overflow state; a zero divisor, a result or operand with denominator 0,
// a fractional exponent and a label that holds no number give the error state.
#pragma once

#include <string>

#include "UPocketCalc.h"
#include "core/calc/ZfTypes.h"

// The modes of the upper display.
enum TBruchMode { BM_FRACTION = 0, BM_MIXED = 1, BM_DECIMAL = 2, BM_PERCENT = 3 };

// The decimal text of scale·z/n (n != 0; z and n whole and below 2^64 in magnitude) with
// Digits (2 to 18) significant digits in the general format, the exact quotient rounded half
// away from zero.
std::string ExactQuotientText(int Digits, Extended z, Extended n, unsigned scale = 1);

class TBruchCalc : public TPocketCalc<TBruch> {
 public:
  static constexpr int MaxChars = 10;     // a written numerator or denominator
  static constexpr int MaxDigits = 19;    // a typed one

  TBruchCalc();

  const std::string& Zaehler() const { return zaehler_; }
  const std::string& Nenner() const { return nenner_; }
  const std::string& Dezimal() const { return dezimal_; }
  int Mode() const { return mode_; }
  // Chooses the mode of the upper display (0..3) and shows it.
  void SetMode(int mode);

 protected:
  TBruch Read() const override;
  void Write(const TBruch& v) override;
  void StartTexts() override;
  std::string& ActiveText() override { return Spalte() == 1 ? nenner_ : zaehler_; }
  void TypeText(const std::string& text) override;
  void Refresh() override;
  // Beside the error or overflow text the upper display shows no number.
  void ShowErrorText(const std::string& text) override {
    nenner_ = text;
    dezimal_.clear();
  }
  void ApplyOperator(const TBruch& v, Toperator op, TBruch& x) override;
  void CalcKey(char32_t key) override;
  void ResultWritten(const TBruch& x) override;

 private:
  // label := the text of v, unless it is longer than MaxChars (then the overflow state).
  void WriteLabel(std::string& label, Extended v);

  std::string zaehler_ = "0", nenner_ = "1", dezimal_;
  int mode_ = BM_FRACTION;
};

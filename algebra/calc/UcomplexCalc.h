// The pocket calculator for complex numbers: real and imaginary part are typed into two entry
// labels; the upper row shows modulus and argument; function keys apply the complex functions.
//
// A click on the argument toggles its unit between radians and degrees through the program's
// AngleMode; opening the calculator and every binary operation set radians. A function that
// fails and an entry that is no number give the error state, an arithmetic fault of an
// operation the overflow state; no infinite or undefined value is ever shown.
#pragma once

#include <string>

#include "UPocketCalc.h"
#include "core/calc/ZfTypes.h"

// The value of an entry text: an optional "-", digits, the decimal separator with digits and
// an exponent "E" with an optional "-" and digits. Throws MathFault for any other text and for
// a value beyond the Extended range (a value too small for it is 0).
Extended ComplexEntryValue(const std::string& text);

class TComplexCalc : public TPocketCalc<TComplex> {
 public:
  TComplexCalc();  // sets AngleMode to radians

  const std::string& Re() const { return re_; }
  const std::string& Im() const { return im_; }
  const std::string& Rho() const { return rho_; }
  const std::string& Phi() const { return phi_; }
  // A click on the argument: degrees become radians and radians degrees; ignored while the
  // error or overflow text shows.
  void PhiClick();

 protected:
  TComplex Read() const override;
  void Write(const TComplex& v) override;
  void StartTexts() override;
  std::string& ActiveText() override { return Spalte() == 1 ? im_ : re_; }
  void Refresh() override;
  void ShowErrorText(const std::string& text) override {
    im_ = text;
    re_.clear();
    rho_.clear();
    phi_.clear();
  }
  void ApplyOperator(const TComplex& v, Toperator op, TComplex& x) override;
  void CalcKey(char32_t key) override;
  char32_t DecimalKey() const override { return ','; }
  char32_t CEKey() const override { return 'X'; }
  char32_t ACKey() const override { return 'Y'; }

 private:
  std::string re_ = "0", im_ = "0", rho_, phi_;
};

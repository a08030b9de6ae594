// The pocket calculator for whole numbers in the bases 2 to 16: the value is typed in display 1
// in base 1 and shown in display 2 in base 2 at the same time.
//
// Values are 32-bit signed whole numbers. A typed or computed value outside that range, and a
// display-1 text of more than 17 characters, give the overflow state; division truncates
// toward zero. The digits are "0123456789ABCDEF"; the letter keys are digits where the base
// allows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "UPocketCalc.h"

// The value of a text in base b (a leading "-" negates); nullopt when a character is no digit
// of the base or the value lies outside the 32-bit range. "" and "-" are 0.
std::optional<std::int32_t> BaseValue(const std::string& text, int b);
// v written in base b, with a leading "-" for a negative value.
std::string BaseText(std::int64_t v, int b);

class TSystemeCalc : public TPocketCalc<std::int32_t> {
 public:
  static constexpr int MaxChars = 17;  // display 1

  TSystemeCalc();

  const std::string& Display1() const { return display1_; }
  const std::string& Display2() const { return display2_; }
  int Base1() const { return base1_; }
  int Base2() const { return base2_; }
  // A new base 1 (2..16): display 1 shows the value in it. The error and overflow texts stay.
  void SetBase1(int b);
  // A new base 2 (2..16): display 2 shows its value in it (nothing while the error or overflow
  // text shows).
  void SetBase2(int b);

 protected:
  std::int32_t Read() const override;
  void Write(const std::int32_t& v) override;
  void StartTexts() override;
  std::string& ActiveText() override { return display1_; }
  void TypeText(const std::string& text) override { WriteDisplay1(text); }
  void Refresh() override;
  void ShowErrorText(const std::string& text) override {
    display1_ = text;
    display2_.clear();
  }
  void ApplyOperator(const std::int32_t& v, Toperator op, std::int32_t& x) override;
  void CalcKey(char32_t key) override;
  bool IsDigit(char32_t key) const override;
  bool TakesDigit(char32_t key) const override;
  bool HasPower() const override { return false; }

 private:
  // Display 1 := text and display 2 from it, unless the text is too long or its value lies
  // outside the range: then the overflow state, and both displays stay.
  void WriteDisplay1(const std::string& text);

  std::string display1_ = "0", display2_ = "0";
  int base1_ = 2, base2_ = 10;
  std::int32_t shown2_ = 0;  // the value display 2 shows
};

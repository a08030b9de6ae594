// The gcd worksheet: greatest common divisor, least common multiple and divisor sets of up to
// ten natural numbers a, b, c, d, e, f, g, h, i, k (a and b required).
#pragma once

#include <array>

#include "algebra/UFieldSheet.h"

class QPlainTextEdit;

class TFggT : public TFieldSheet {
  Q_OBJECT
 public:
  explicit TFggT(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;

 private:
  void Calculate();

  std::array<QLineEdit*, 10> Edit{};  // Edit1 to Edit10
  QPlainTextEdit* Memo;
  std::array<Extended, 10> value{};
};

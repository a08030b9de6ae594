// The gcd worksheet: greatest common divisor, least common multiple and divisor sets of up to
// ten natural numbers a, b, c, d, e, f, g, h, i, k (a and b required).
#pragma once

#include <array>

#include <QLineEdit>

#include "core/ui/UWorksheet.h"

class QLabel;

class QPlainTextEdit;

class TFggT : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFggT(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit[0]; }

 private:
  void Calculate();

  std::array<QLabel*, 10> EditLbl{};
  std::array<QLineEdit*, 10> Edit{};  // Edit1 to Edit10
  QPlainTextEdit* Memo;
  std::array<Extended, 10> value{};
};

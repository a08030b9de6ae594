// The Pythagorean-triples worksheet: the primitive triples whose smaller leg reaches a lower
// bound and whose hypotenuse stays within an upper bound, several to a memo line.
#pragma once

#include "algebra/UFieldSheet.h"

class QPlainTextEdit;

class TFPyth : public TFieldSheet {
  Q_OBJECT
 public:
  explicit TFPyth(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;

 private:
  void Calculate();

  QLineEdit *Edit1, *Edit2;  // lower and upper bound
  QPlainTextEdit* Memo1;
  Extended minside = 0, maxside = 0;
};

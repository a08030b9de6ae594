// The fraction-to-decimal worksheet: z/n by long division with its period overlined, one block
// per distinct fraction since the worksheet was opened.
#pragma once

#include "algebra/UFieldSheet.h"

class QPlainTextEdit;

class TFBr2Dez : public TFieldSheet {
  Q_OBJECT
 public:
  explicit TFBr2Dez(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;

 private:
  void Calculate();

  QLineEdit *Edit1, *Edit2;  // numerator and denominator
  QPlainTextEdit* Memo1;
  Extended z = 0, n = 0;
  TRunningRecord BrAlt{"0/1"};  // the key of the last fraction
};

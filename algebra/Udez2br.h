// The decimal-to-fraction worksheet: a decimal number with a repeating part as a reduced
// fraction, one block per distinct conversion since the worksheet was opened.
#pragma once

#include "algebra/UFieldSheet.h"

class QPlainTextEdit;

class TFDez2Br : public TFieldSheet {
  Q_OBJECT
 public:
  explicit TFDez2Br(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;

 private:
  void Calculate();

  QLineEdit *Edit1, *Edit2;  // the non-repeating part and the period digits
  QPlainTextEdit* Memo1;
  std::string ns, ps;        // as typed, "0" for an empty field
  TRunningRecord Dez2BrAlt;  // ns + "_" + ps of the last conversion
};

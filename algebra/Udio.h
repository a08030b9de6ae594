// The Diophantine worksheet: all integer solutions of a·x + b·y + c = 0, one block per distinct
// equation solved since the worksheet was opened.
#pragma once

#include "algebra/UFieldSheet.h"

class QPlainTextEdit;

class TFDio : public TFieldSheet {
  Q_OBJECT
 public:
  explicit TFDio(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  QString TaskText() const override;
  void ShowPage(int page) override;

 private:
  void Calculate();

  QLineEdit *Edit1, *Edit2, *Edit3;  // a, b, c
  QPlainTextEdit* Memo1;
  Extended a = 0, b = 0, c = 0;
  TRunningRecord DioAlt;  // the header of the last equation
};

// The binomial worksheet: (a·x + b·y)^n multiplied out, one term per memo line.
#pragma once

#include "algebra/UFieldSheet.h"

class QPlainTextEdit;

class TFBino : public TFieldSheet {
  Q_OBJECT
 public:
  explicit TFBino(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  QString TaskText() const override;
  void ShowPage(int page) override;

 private:
  void Calculate();

  QLineEdit *Edit1, *Edit2, *Edit3;  // a, b, n
  QPlainTextEdit* Memo1;
  Extended a = 0, b = 0, c = 0;
};

// The Diophantine worksheet: all integer solutions of a·x + b·y + c = 0, one block per distinct
// equation solved since the worksheet was opened.
#pragma once

#include <QLineEdit>

#include "core/ui/UWorksheet.h"

class QLabel;

class QPlainTextEdit;

class TFDio : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFDio(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  QString TaskText() const override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  void Calculate();

  QLabel *Edit1Lbl, *Edit2Lbl, *Edit3Lbl;
  QLineEdit *Edit1, *Edit2, *Edit3;  // a, b, c
  QPlainTextEdit* Memo1;
  Extended a = 0, b = 0, c = 0;
  TRunningRecord DioAlt;  // the header of the last equation
};

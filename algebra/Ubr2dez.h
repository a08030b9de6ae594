// The fraction-to-decimal worksheet: z/n by long division with its period overlined, one block
// per distinct fraction since the worksheet was opened.
#pragma once

#include <QLineEdit>

#include "core/ui/UWorksheet.h"

class QLabel;

class QPlainTextEdit;

class TFBr2Dez : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFBr2Dez(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  void Calculate();

  QLabel *Edit1Lbl, *Edit2Lbl;
  QLineEdit *Edit1, *Edit2;  // numerator and denominator
  QPlainTextEdit* Memo1;
  Extended z = 0, n = 0;
  TRunningRecord BrAlt{"0/1"};  // the key of the last fraction
};

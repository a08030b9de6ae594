// The Pythagorean-triples worksheet: the primitive triples whose smaller leg reaches a lower
// bound and whose hypotenuse stays within an upper bound, several to a memo line.
#pragma once

#include <QLineEdit>

#include "core/ui/UWorksheet.h"

class QLabel;

class QPlainTextEdit;

class TFPyth : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFPyth(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  void Calculate();

  QLabel *Edit1Lbl, *Edit2Lbl;
  QLineEdit *Edit1, *Edit2;  // lower and upper bound
  QPlainTextEdit* Memo1;
  Extended minside = 0, maxside = 0;
};

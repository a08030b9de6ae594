// The binomial worksheet: (a·x + b·y)^n multiplied out, one term per memo line.
#pragma once

#include <QLineEdit>

#include "core/ui/UWorksheet.h"

class QLabel;

class QPlainTextEdit;

class TFBino : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFBino(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  QString TaskText() const override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  void Calculate();

  QLabel *Edit1Lbl, *Edit2Lbl, *Edit3Lbl;
  QLineEdit *Edit1, *Edit2, *Edit3;  // a, b, n
  QPlainTextEdit* Memo1;
  Extended a = 0, b = 0, c = 0;
};

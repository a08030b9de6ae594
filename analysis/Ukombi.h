// The combinatorics worksheet: n and k on the input page; the counts of the four kinds of
// k-selections from n elements and k! on the result page.
#pragma once

#include <QLineEdit>

#include "core/frame/UWorksheet.h"

class QLabel;

class TFKombi : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFKombi(QWidget* owner = nullptr);

  QLineEdit *Edit1, *Edit2;
  QLabel *Lbl1, *Lbl2;
  QPlainTextEdit* Memo;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }
};

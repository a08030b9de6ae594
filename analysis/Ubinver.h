// The binomial distribution worksheet: n, p, k-min and k-max; the table of P(X = k) with the
// cumulative probability and the sum over k-min .. k-max; the bars.
#pragma once

#include "analysis/UDistSheet.h"

class QLabel;

class TFBinVer : public TDistSheet {
  Q_OBJECT

 public:
  explicit TFBinVer(QWidget* owner = nullptr);

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
  QLabel *Lbl1, *Lbl2, *Lbl3, *Lbl4, *Label2;

 protected:
  void LayoutForm() override;
  QString TaskText() const override;
  QWidget* FirstInput() const override { return Edit1; }
  bool ReadInput() override;
  std::vector<std::string> TableLines() const override;
};

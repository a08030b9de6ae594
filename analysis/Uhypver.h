// The hypergeometric distribution worksheet: n drawn out of m with r hits, k-min and k-max; the
// table of P(X = k) with the cumulative probability and the sum over k-min .. k-max; the bars.
#pragma once

#include "analysis/UDistSheet.h"

class QLabel;

class TFHypVer : public TDistSheet {
  Q_OBJECT

 public:
  explicit TFHypVer(QWidget* owner = nullptr);

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QLabel *Lbl1, *Lbl2, *Lbl3, *Lbl4, *Lbl5;

 protected:
  void LayoutForm() override;
  QString TaskText() const override;
  QWidget* FirstInput() const override { return Edit1; }
  bool ReadInput() override;
  std::vector<std::string> TableLines() const override;
};

// The pocket calculator for fractions: numerator and denominator in two entry labels, the
// upper display in the mode chosen beside it (fraction, mixed number, decimal, percent).
#pragma once

#include "algebra/UPocketForm.h"
#include "algebra/calc/UbruchCalc.h"

class TRadioGroup;

class TFBruch : public TPocketForm {
  Q_OBJECT

 public:
  explicit TFBruch(QWidget* owner);

  void rgDezimalClick();

  QLabel *lbZaehler, *lbNenner, *lbDezimal, *lbCapZaehler, *lbCapNenner;
  TRadioGroup* rgDezimal;
  QPushButton *BtnTAB, *BtnHoch, *BtnKehrw, *BtnQuadrat;

 protected:
  void LayoutForm() override;
  void ShowDisplay() override;
  void LabelClick(QLabel* label) override;

 private:
  TBruchCalc calc_;
};

// The pocket calculator for complex numbers: real and imaginary part in two entry labels,
// modulus and argument above them, function keys for the complex functions.
#pragma once

#include "algebra/UPocketForm.h"
#include "algebra/calc/UcomplexCalc.h"

class TFComplex : public TPocketForm {
  Q_OBJECT

 public:
  explicit TFComplex(QWidget* owner);

  QLabel *lbRe, *lbIm, *lbRho, *lbPhi, *lbSchraegstrich;
  QPushButton *ButtonKomma, *ButtonTab, *ButtonVzw, *ButtonKonj, *ButtonPi, *ButtonSqr,
      *ButtonQuadrat, *ButtonKehrwert, *ButtonSin, *ButtonCos, *ButtonTan, *ButtonAtn, *ButtonLn,
      *ButtonExp, *ButtonHoch;

 protected:
  void LayoutForm() override;
  void ShowDisplay() override;
  void LabelClick(QLabel* label) override;

 private:
  TComplexCalc calc_;
};

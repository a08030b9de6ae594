// The worksheet of the regular prism: any two of its seven quantities and the number of
// vertices n of its base (3 to 99, an up-down control) on the input page beside its sketch.
#pragma once

#include "geometry3d/USolidSheet.h"

class TUpDown;

class TFPrisma : public TFSolid2 {
  Q_OBJECT

 public:
  explicit TFPrisma(QWidget* owner = nullptr);

  QLabel* SpinLbl;
  QLineEdit* edSpin;
  TUpDown* udSpin;

 protected:
  // n is taken from the up-down control on every entry of the result page.
  TSolid2Result Calculate(const TSolidValues& givens) override;
  TSketch Sketch(int side) const override;
  void LayoutForm() override;
};

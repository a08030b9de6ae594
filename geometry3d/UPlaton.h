// The worksheet of a Platonic solid: seven input rows of which one is given, the result page,
// and the solid's sketch beside the rows. The five solids are TFPlaton with their tables
// (UPlatonCalc.h): TFTetra, TFHexa, TFOkta, TFDodeka, TFIkosa.
#pragma once

#include "geometry3d/USolidSheet.h"
#include "geometry3d/calc/UPlatonCalc.h"

class TFPlaton : public TSolidSheet {
  Q_OBJECT

 public:
  TFPlaton(QWidget* owner, const TPlatonSolid& solid, std::string section);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;

 private:
  const TPlatonSolid& solid_;
};

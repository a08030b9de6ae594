// The worksheet of a Platonic solid: seven input rows of which one is given, the result page,
// and the solid's sketch beside the rows. The five solids are TFPlaton with their tables
// (UPlatonCalc.h): TFTetra, TFHexa, TFOkta, TFDodeka, TFIkosa.
#pragma once

#include "geometry3d/USolidSheet.h"
#include "geometry3d/calc/UPlatonCalc.h"

class TFPlaton : public TWorksheet {
  Q_OBJECT

 public:
  TFPlaton(QWidget* owner, const TPlatonSolid& solid, std::string section);

  QLineEdit* Edit[8] = {};  // rows 1..7
  QLabel* EditLbl[8] = {};
  QWidget* Panel1;
  QLabel* Image1;
  QPlainTextEdit* Memo;

  int SketchSide() const;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit[1]; }

 private:
  const TPlatonSolid& solid_;
};

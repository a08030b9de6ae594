// The worksheet of the sphere: one of radius, diameter, circumference, surface and volume, and
// a latitude in degrees on the input page beside the sphere's sketch; the other quantities and
// the circle of latitude on the result page.
#pragma once

#include "geometry3d/USolidSheet.h"

class TFKugel1 : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFKugel1(QWidget* owner = nullptr);

  QLineEdit* Edit[8] = {};  // rows 1..5 and the latitude in 7
  QLabel* EditLbl[8] = {};
  QWidget* Panel1;
  QLabel* Image1;
  QPlainTextEdit* Memo;

  int SketchSide() const;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit[1]; }
};

// The worksheet of the sphere: one of radius, diameter, circumference, surface and volume, and
// a latitude in degrees on the input page beside the sphere's sketch; the other quantities and
// the circle of latitude on the result page.
#pragma once

#include "geometry3d/USolidSheet.h"

class TFKugel1 : public TSolidSheet {
  Q_OBJECT

 public:
  explicit TFKugel1(QWidget* owner = nullptr);  // rows 1..5 and the latitude in Edit[7]

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
};

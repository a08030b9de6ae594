// The worksheet of the line through two points A and B in space (typed into a grid): its
// parametric form, distance from the origin and position to the coordinate planes.
#pragma once

#include "geometry3d/UPointGridSheet.h"

class TFGerade : public TPointGridSheet {
  Q_OBJECT

 public:
  explicit TFGerade(QWidget* owner = nullptr);

 protected:
  std::vector<std::string> Compute(const std::vector<TVec3>& p) const override;
};

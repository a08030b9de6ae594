// The worksheet of the sphere through four points A, B, C, D in space (typed into a grid): its
// normal form, centre and radius.
#pragma once

#include "geometry3d/UPointGridSheet.h"

class TFKugel2 : public TPointGridSheet {
  Q_OBJECT

 public:
  explicit TFKugel2(QWidget* owner = nullptr);

 protected:
  std::vector<std::string> Compute(const std::vector<TVec3>& p) const override;
};

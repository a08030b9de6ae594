// The worksheet of the right circular cylinder: any two of its seven quantities beside its
// sketch.
#pragma once

#include "geometry3d/USolidSheet.h"

class TFZyl : public TFSolid2 {
  Q_OBJECT

 public:
  explicit TFZyl(QWidget* owner = nullptr);

 protected:
  TSolid2Result Calculate(const TSolidValues& givens) override;
  TSketch Sketch(int side) const override;
};

// The worksheet of the regular square pyramid: any two of its seven quantities beside its
// sketch.
#pragma once

#include "geometry3d/USolidSheet.h"

class TFPyra : public TFSolid2 {
  Q_OBJECT

 public:
  explicit TFPyra(QWidget* owner = nullptr);

 protected:
  TSolid2Result Calculate(const TSolidValues& givens) override;
  TSketch Sketch(int side) const override;
};

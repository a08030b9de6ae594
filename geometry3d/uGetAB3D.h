// The dialog for a line through two points in space: the points A and B in a grid.
#pragma once

#include "geometry3d/USpaceDialog.h"

class TFGetAB3D : public TPointsDialog {
  Q_OBJECT

 public:
  explicit TFGetAB3D(QWidget* owner = nullptr);

  TVec3 p1;  // A
  TVec3 p2;  // B
};

// The dialog for a plane through three points: the points A, B and C in a grid.
#pragma once

#include "geometry3d/USpaceDialog.h"

class TFGetABC : public TPointsDialog {
  Q_OBJECT

 public:
  explicit TFGetABC(QWidget* owner = nullptr);

  TVec3 p1;  // A
  TVec3 p2;  // B
  TVec3 p3;  // C
};

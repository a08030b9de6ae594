// The worksheet of the cube (hexahedron).
#pragma once

#include "geometry3d/UPlaton.h"

class TFHexa : public TFPlaton {
 public:
  explicit TFHexa(QWidget* owner = nullptr);
};

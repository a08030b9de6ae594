// The worksheet of the tetrahedron.
#pragma once

#include "geometry3d/UPlaton.h"

class TFTetra : public TFPlaton {
 public:
  explicit TFTetra(QWidget* owner = nullptr);
};

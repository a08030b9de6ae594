// The worksheet of the dodecahedron.
#pragma once

#include "geometry3d/UPlaton.h"

class TFDodeka : public TFPlaton {
 public:
  explicit TFDodeka(QWidget* owner = nullptr);
};

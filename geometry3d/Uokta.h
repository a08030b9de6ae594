// The worksheet of the octahedron.
#pragma once

#include "geometry3d/UPlaton.h"

class TFOkta : public TFPlaton {
 public:
  explicit TFOkta(QWidget* owner = nullptr);
};

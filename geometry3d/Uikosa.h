// The worksheet of the icosahedron.
#pragma once

#include "geometry3d/UPlaton.h"

class TFIkosa : public TFPlaton {
 public:
  explicit TFIkosa(QWidget* owner = nullptr);
};

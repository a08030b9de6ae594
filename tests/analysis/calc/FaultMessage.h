// The catalogue message of the MathFault a computation throws; 0 when it runs through.
#pragma once

#include <functional>

#include "core/calc/MathFault.h"

inline int FaultMessage(const std::function<void()>& compute) {
  try {
    compute();
  } catch (const MathFault& e) {
    return e.message();
  }
  return 0;
}

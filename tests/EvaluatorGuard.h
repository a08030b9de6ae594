// Keeps the evaluator's globals (the angle mode and the variables Y, Z and K) as a test found
// them and gives them back when the guard ends, also when an assertion has failed, so that no
// mode or value leaks into the next test.
#pragma once

#include "core/calc/UCalc.h"

class EvaluatorGuard {
 public:
  EvaluatorGuard() = default;
  // Also sets the angle mode for the guard's lifetime.
  explicit EvaluatorGuard(int angleMode) { AngleMode = angleMode; }
  ~EvaluatorGuard() {
    AngleMode = mode_;
    VarY = y_;
    VarZ = z_;
    VarK = k_;
  }
  EvaluatorGuard(const EvaluatorGuard&) = delete;
  EvaluatorGuard& operator=(const EvaluatorGuard&) = delete;

 private:
  int mode_ = AngleMode;
  Extended y_ = VarY, z_ = VarZ, k_ = VarK;
};

// The triple-product worksheet: (a × b) · c of three vectors.
#pragma once

#include "algebra/UVectorSheet.h"

class TFSpat : public TVectorSheet {
  Q_OBJECT
 public:
  explicit TFSpat(QWidget* owner = nullptr);

 protected:
  std::vector<std::string> ResultLines(const std::vector<TTypedVec3>& v) const override;
};

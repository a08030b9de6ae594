// The vector-product worksheet: a × b and its length.
#pragma once

#include "algebra/UVectorSheet.h"

class TFVProd : public TVectorSheet {
  Q_OBJECT
 public:
  explicit TFVProd(QWidget* owner = nullptr);

 protected:
  std::vector<std::string> ResultLines(const std::vector<TTypedVec3>& v) const override;
};

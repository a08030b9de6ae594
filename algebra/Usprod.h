// The scalar-product worksheet: a·b, both lengths and the enclosed angle of two vectors.
#pragma once

#include "algebra/UVectorSheet.h"

class TFSProd : public TVectorSheet {
  Q_OBJECT
 public:
  explicit TFSProd(QWidget* owner = nullptr);

 protected:
  std::vector<std::string> ResultLines(const std::vector<TTypedVec3>& v) const override;
};

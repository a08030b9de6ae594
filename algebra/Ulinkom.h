// The linear-combination worksheet: d = a·u + b·v + c·w for three given vectors u, v, w of
// space, typed as the equation with four columns of edits.
#pragma once

#include "algebra/UVectorSheet.h"

class TFLinKom : public TVectorSheet {
  Q_OBJECT
 public:
  explicit TFLinKom(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  std::vector<std::string> ResultLines(const std::vector<TTypedVec3>& v) const override;
};

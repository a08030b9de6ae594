// The dialog for a plane in vector form, x = p + r·u + s·v: nine edits, p, u and v as column
// vectors.
#pragma once

#include "geometry3d/USpaceDialog.h"

class QLineEdit;

class TFGetVGl : public TSpaceDialog {
  Q_OBJECT

 public:
  explicit TFGetVGl(QWidget* owner = nullptr);

  TVec3 p, u, v;

  QLineEdit *Epx, *Epy, *Epz, *Eux, *Euy, *Euz, *Evx, *Evy, *Evz;

 protected:
  void LayoutDialog() override;
  bool ReadInputs() override;

 private:
  QLabel *Lpx, *Lpy, *Luy, *Lvy;
};

// The worksheet of the distance between two points A and B in space.
#pragma once

#include <QLineEdit>

#include "geometry3d/UDistanceSheet.h"

class QLabel;

class TFAbstPP : public TDistanceSheet {
  Q_OBJECT

 public:
  explicit TFAbstPP(QWidget* owner = nullptr);

  QLineEdit *edAx, *edAy, *edAz, *edBx, *edBy, *edBz;

 protected:
  void LayoutForm() override;
  QWidget* FirstInput() const override { return edAx; }
  bool ReadInput() override;
  std::vector<std::string> ResultLines() const override;

 private:
  QLabel *lbA1, *lbA2, *lbB1, *lbB2;
  TVec3 a, b;
};

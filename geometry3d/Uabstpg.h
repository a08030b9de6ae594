// The worksheet of the distance between a point P and a line g: x = q + t·v in space. The line
// can come from two points (the dialog).
#pragma once

#include <QLineEdit>

#include "geometry3d/UDistanceSheet.h"

class QLabel;
class QPushButton;

class TFAbstPG : public TDistanceSheet {
  Q_OBJECT

 public:
  explicit TFAbstPG(QWidget* owner = nullptr);

  void Btn2Click();  // g through two points

  QLineEdit *edpx, *edpy, *edpz, *edqx, *edqy, *edqz, *edvx, *edvy, *edvz;
  QPushButton* Btn2;

 protected:
  void LayoutForm() override;
  QWidget* FirstInput() const override { return edpx; }
  bool ReadInput() override;
  std::vector<std::string> ResultLines() const override;

 private:
  QLabel *lbA1, *lbA2, *Lblqx, *Lblqy, *Lblvy;
  TVec3 p, q, v;
};

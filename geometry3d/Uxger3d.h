// The worksheet of two lines in space, g: x = p + r·u and h: x = q + s·v: their position
// (identical, parallel, skew or intersecting), intersection point and angle or distance and
// feet of the common perpendicular, their distances from the origin, and both lines in the
// scene. Opened by the intersection and by the distance menu.
#pragma once

#include <QLineEdit>

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/Uxger3dCalc.h"

class QLabel;
class QPushButton;

class TFXGer3d : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFXGer3d(QWidget* owner = nullptr);

  // g through two points and h through two points (the point dialog).
  void Btn1Click();
  void Btn2Click();

  QLineEdit *EDitpx, *Editpy, *Editpz, *Editux, *Edituy, *Edituz;
  QLineEdit *Editqx, *Editqy, *Editqz, *Editvx, *Editvy, *Editvz;
  QPushButton *Btn1, *Btn2;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override { return EDitpx; }
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  bool SceneReady() const override { return berechnet; }
  bool PrintSceneBlackWhite() const override { return true; }
  bool PrintSceneFrame() const override { return true; }

 private:
  // Sets the point and direction edits of a line from the two points of the dialog; message
  // `degenerate` when they coincide.
  void LineByTwoPoints(QLineEdit* const edits[6], int degenerate);

  QLabel *Lblpx, *Lblpy, *Lbluy, *Lblqx, *Lblqy, *Lblvy;
  TXGer3d lines;           // givens and results of the last computation
  bool berechnet = false;  // a computation has finished
};

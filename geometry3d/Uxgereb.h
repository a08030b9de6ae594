// The worksheet of a plane E: a·x + b·y + c·z = d and a line g: x = p + t·u: their intersection
// point and angle, or the distance of a parallel line, and the scene. Opened by the intersection
// and by the distance menu. The plane can come from its vector equation or three points, the
// line from two points (the dialogs).
#pragma once

#include <QLineEdit>

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/UxgerebCalc.h"

class QLabel;
class QPushButton;

class TFXGerEb : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFXGerEb(QWidget* owner = nullptr);

  void Btn1Click();  // E from its vector equation
  void Btn2Click();  // E through three points
  void Btn3Click();  // g through two points

  QLineEdit *Edit11, *Edit12, *Edit13, *Edit14;
  QLineEdit *EDitpx, *Editpy, *Editpz, *Editux, *Edituy, *Edituz;
  QPushButton *Btn1, *Btn2, *Btn3;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override { return Edit11; }
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  // Drawn on every layout, before any input too (a red mark at the origin).
  bool SceneReady() const override { return true; }

 private:
  QLabel *Lbl11, *Lbl12, *Lbl13, *Lbl14, *Lblpx, *Lblpy, *Lbluy;
  TXGerEb result;  // givens and results of the last computation that succeeded
};

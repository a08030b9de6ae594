// The worksheet of two spheres K1 (M1, r1) and K2 (M2, r2): the circle in which they meet and
// its plane, and the scene.
#pragma once

#include <QLineEdit>

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/UxkugelCalc.h"

class QLabel;

class TFXKugel : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFXKugel(QWidget* owner = nullptr);

  QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit21, *Edit22, *Edit23, *Edit24;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override { return Edit11; }
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  bool SceneReady() const override { return berechnet; }

 private:
  QLabel *Lbl11, *Lbl14, *Lbl21, *Lbl24;
  TXKugel result;          // givens and results of the last computation that succeeded
  bool berechnet = false;  // a computation has succeeded
};

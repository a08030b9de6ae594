// The worksheet of a plane E: a·x + b·y + c·z = d and a sphere K (centre M, radius r): the
// circle in which they meet, and the scene. The plane can come from three points or its vector
// equation (the dialogs).
#pragma once

#include <QLineEdit>

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/UxebkuCalc.h"

class QLabel;
class QPushButton;

class TFXEbKu : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFXEbKu(QWidget* owner = nullptr);

  void Btn1Click();  // E through three points
  void Btn2Click();  // E from its vector equation

  QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit21, *Edit22, *Edit23, *Edit24;
  QPushButton *Btn1, *Btn2;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override { return Edit11; }
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  bool SceneReady() const override { return berechnet; }

 private:
  QLabel *Lbl11, *Lbl12, *Lbl13, *Lbl14, *Lbl21, *Lbl24;
  TXEbKu result;           // givens and results of the last computation that succeeded
  bool berechnet = false;  // a computation has succeeded
};

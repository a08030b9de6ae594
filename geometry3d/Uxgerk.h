// The worksheet of a sphere K (centre M, radius r) and a line g: x = p + t·u: the intersection
// points and the chord, or the point of tangency, and the scene. The line can come from two
// points (the dialog).
#pragma once

#include <QLineEdit>

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/UxgerkCalc.h"

class QLabel;
class QPushButton;

class TFXGerK : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFXGerK(QWidget* owner = nullptr);

  void Btn1Click();  // g through two points

  QLineEdit *Edit21, *Edit22, *Edit23, *Edit24;
  QLineEdit *EDitpx, *Editpy, *Editpz, *Editux, *Edituy, *Edituz;
  QPushButton* Btn1;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override { return Edit21; }
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  // Drawn on every layout, before any input too (a red mark at the origin).
  bool SceneReady() const override { return true; }

 private:
  QLabel *Lbl21, *Lbl24, *Lblpx, *Lblpy, *Lbluy;
  TXGerK result;  // givens and results of the last computation that succeeded
};

// The worksheet of two planes E1, E2 in coordinate form: their line of intersection, its
// distance from the origin and the angle between the planes, or the distance of parallel
// planes, and the scene. Opened by the intersection and by the distance menu. Each plane can
// come from three points or its vector equation (the dialogs).
#pragma once

#include <QLineEdit>

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/UxebeneCalc.h"

class QLabel;
class QPushButton;

class TFXEbene : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFXEbene(QWidget* owner = nullptr);

  void Btn1Click();  // E1 through three points
  void Btn2Click();  // E2 through three points
  void Btn3Click();  // E1 from its vector equation
  void Btn4Click();  // E2 from its vector equation

  QLineEdit *E1x, *E1y, *E1z, *E1t, *E2x, *E2y, *E2z, *E2t;
  QPushButton *Btn1, *Btn2, *Btn3, *Btn4;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override { return E1x; }
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  // Drawn on every layout; before any input only the cube and the axes.
  bool SceneReady() const override { return true; }

 private:
  QLabel *L1x, *L1y, *L1z, *L1t, *L2x, *L2y, *L2z, *L2t;
  TXEbene result;  // givens and results of the last computation that succeeded
};

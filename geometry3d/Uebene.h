// The worksheet of the plane through three points A, B, C in space (typed into a grid): its
// point-direction form, coordinate equation, distance from the origin and trace points, and the
// scene with the plane and its trace points.
#pragma once

#include "geometry3d/USceneSheet.h"
#include "geometry3d/calc/UebeneCalc.h"

class TStringGrid;

class TFEbene : public TSceneWorksheet {
  Q_OBJECT

 public:
  explicit TFEbene(QWidget* owner = nullptr);

  TStringGrid* Punkte;

 protected:
  void LayoutInputs() override;
  QWidget* FirstInput() const override;
  bool ReadInput() override;
  void ShowResults() override;
  void DrawScene() override;
  // Drawn on every layout; before any input only the cube and the axes.
  bool SceneReady() const override { return true; }

 private:
  TEbene result;  // givens and results of the last computation that succeeded
};

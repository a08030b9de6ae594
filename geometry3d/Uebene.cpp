/*
 * Computes the plane through three points typed into a grid and draws it. ReadInput leaves its
 * outcome in result, from which both ShowResults and DrawScene work.
 */
#include "Uebene.h"

#include <QGroupBox>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"
#include "platform/Rot3D.h"

namespace {
const bool registered = RegisterSheet({"MEbene", "ebene", [](QWidget* owner) { return new TFEbene(owner); }});
}  // namespace

TFEbene::TFEbene(QWidget* owner) : TSceneWorksheet(owner, IEbene, "ebene") {
  Punkte = NewPointGrid(Eingabe(), 3);
  for (const TGridKey& k : PointGridKeys(Punkte)) BindKey(k.key, k.get, k.set);
  Rot3D1->AxisNames = {"x", "y", "z"};
  FinishCreate();
}

void TFEbene::LayoutInputs() {
  SetPointGrid(Punkte, ColLeft[1], RowTop[4]);
}

QWidget* TFEbene::FirstInput() const { return Punkte; }

bool TFEbene::ReadInput() {
  // The work is done on a local copy, so bad input or a failed calculation leaves the last good
  // result for the scene, which may be redrawn at each layout.
  TEbene x;
  TVec3 p[3];
  if (!ReadPointGrid(Punkte, Tabulator(), p, 3)) return false;
  x.a = p[0], x.b = p[1], x.c = p[2];
  if (!Trap([&] { EbeneCalculate(x); }, 8)) return false;
  result = x;
  return true;
}

void TFEbene::ShowResults() { ShowLines(Memo, EbeneLines(result)); }

void TFEbene::DrawScene() {
  const Extended s = BeginScene(EbeneExtent(result));
  DrawEbene(*Rot3D1, result, SceneL(), s);
  EndScene();
}

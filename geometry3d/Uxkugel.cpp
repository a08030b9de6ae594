/*
 * Takes the centres and radii of two spheres from eight fields, computes how they meet, and shows
 * the outcome as text and as a scene. ReadInput stores the finished computation in result and sets
 * berechnet, which SceneReady reports; ShowResults and DrawScene read result.
 */
#include "Uxkugel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"
#include "platform/Rot3D.h"

namespace {
const bool registered = RegisterSheet({"MXKK3d", "xkugel", [](QWidget* owner) { return new TFXKugel(owner); }});
}  // namespace

TFXKugel::TFXKugel(QWidget* owner) : TSceneWorksheet(owner, IXKugel, "xkugel") {
  QWidget* in = Eingabe();
  Edit11 = NewEdit(in, "Edit11"), Edit12 = NewEdit(in, "Edit12"), Edit13 = NewEdit(in, "Edit13");
  Edit14 = NewEdit(in, "Edit14");
  Edit21 = NewEdit(in, "Edit21"), Edit22 = NewEdit(in, "Edit22"), Edit23 = NewEdit(in, "Edit23");
  Edit24 = NewEdit(in, "Edit24");
  const char* keys[] = {"x1", "y1", "z1", "r1", "x2", "y2", "z2", "r2"};
  QLineEdit* edits[] = {Edit11, Edit12, Edit13, Edit14, Edit21, Edit22, Edit23, Edit24};
  // Each key belongs to the edit at the same index; the bound 8 is the length of both arrays.
  for (int i = 0; i < 8; ++i) BindKey(keys[i], edits[i]);
  Lbl11 = NewLabel(in, "Lbl11"), Lbl14 = NewLabel(in, "Lbl14");
  Lbl21 = NewLabel(in, "Lbl21"), Lbl24 = NewLabel(in, "Lbl24");
  FinishCreate();
}

void TFXKugel::LayoutInputs() {
  SetSphereRow(Lbl11, Lbl14, Edit11, Edit12, Edit13, Edit14, QStringLiteral("K1 : M1( "),
               QStringLiteral(")    r1 = "), ColLeft[1], RowTop[4]);
  SetSphereRow(Lbl21, Lbl24, Edit21, Edit22, Edit23, Edit24, QStringLiteral("K2 : M2( "),
               QStringLiteral(")    r2 = "), ColLeft[1], RowTop[6]);
}

bool TFXKugel::ReadInput() {
  TXKugel x;
  if (!CheckFields({{Edit11, &x.m1.x, 'e'}, {Edit12, &x.m1.y, 'e'}, {Edit13, &x.m1.z, 'e'}, {Edit14, &x.r1, 'p'},
                    {Edit21, &x.m2.x, 'e'}, {Edit22, &x.m2.y, 'e'}, {Edit23, &x.m2.z, 'e'}, {Edit24, &x.r2, 'p'}}))
    return false;
  // The givens as typed (the fields have passed their check).
  const auto compute = [&] {
    // The typed texts follow the field order, first sphere before second, and are complete before
    // the calculation receives x.
    for (QLineEdit* e : {Edit11, Edit12, Edit13, Edit14, Edit21, Edit22, Edit23, Edit24})
      x.typed.push_back(TypedField(e->text().toStdString()));
    XKugelCalculate(x);
  };
  if (!Trap(compute, 22)) return false;
  result = x;
  // Set only after result holds a full computation. It is not cleared when a later input fails, so
  // the scene stays available with the last good result.
  berechnet = true;
  return true;
}

void TFXKugel::ShowResults() { ShowLines(Memo, XKugelLines(result)); }

void TFXKugel::DrawScene() {
  const Extended s = BeginScene(XKugelExtent(result));
  DrawXKugel(*Rot3D1, result, SceneL(), s);
  EndScene();
}

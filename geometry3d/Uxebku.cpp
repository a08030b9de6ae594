/*
 * Reads a plane and a sphere, computes their intersection, and shows it as text and as a scene.
 * The edits are taken twice, as numbers through CheckFields and as typed texts for the
 * calculation. Both go into a local copy that replaces result only after success, and berechnet
 * then allows the scene to be drawn. Text and scene are made from result alone, so a failed input
 * changes neither.
 */
#include "Uxebku.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"
#include "platform/Rot3D.h"

namespace {
const bool registered = RegisterSheet({"MXEK3d", "xebku", [](QWidget* owner) { return new TFXEbKu(owner); }});
}  // namespace

TFXEbKu::TFXEbKu(QWidget* owner) : TSceneWorksheet(owner, IXEbKu, "xebku") {
  QWidget* in = Eingabe();
  Edit11 = NewEdit(in, "Edit11"), Edit12 = NewEdit(in, "Edit12"), Edit13 = NewEdit(in, "Edit13");
  Edit14 = NewEdit(in, "Edit14");
  Edit21 = NewEdit(in, "Edit21"), Edit22 = NewEdit(in, "Edit22"), Edit23 = NewEdit(in, "Edit23");
  Edit24 = NewEdit(in, "Edit24");
  // Paired with the edits by index: a to d are the plane, x, y, z the centre and r the radius.
  const char* keys[] = {"a", "b", "c", "d", "x", "y", "z", "r"};
  QLineEdit* edits[] = {Edit11, Edit12, Edit13, Edit14, Edit21, Edit22, Edit23, Edit24};
  for (int i = 0; i < 8; ++i) BindKey(keys[i], edits[i]);
  // The sphere row needs just two labels, one in front of the centre and one that closes the
  // bracket and introduces the radius.
  Lbl11 = NewLabel(in, "Lbl11"), Lbl12 = NewLabel(in, "Lbl12"), Lbl13 = NewLabel(in, "Lbl13");
  Lbl14 = NewLabel(in, "Lbl14"), Lbl21 = NewLabel(in, "Lbl21"), Lbl24 = NewLabel(in, "Lbl24");
  Btn1 = NewButton(in, "Btn1"), Btn2 = NewButton(in, "Btn2");
  connect(Btn1, &QPushButton::clicked, this, &TFXEbKu::Btn1Click);
  connect(Btn2, &QPushButton::clicked, this, &TFXEbKu::Btn2Click);
  FinishCreate();
}

void TFXEbKu::LayoutInputs() {
  SetPlaneRow2(Lbl11, Lbl12, Lbl13, Lbl14, Edit11, Edit12, Edit13, Edit14, QStringLiteral("E : "), ColLeft[1],
               RowTop[4]);
  SetSphereRow(Lbl21, Lbl24, Edit21, Edit22, Edit23, Edit24, QStringLiteral("K : M( "),
               QStringLiteral(" )    r =  "), ColLeft[1], RowTop[6]);
  // Measured from controls placed by the two calls above, so the buttons have to come last.
  const int w = Lbl12->width() + Edit11->width() - 1, h = Zoom * 28 / 100, top = Lbl21->y() + RowTop[2];
  SetButton2(Btn1, Edit11->x(), top, w, h, "E " + T(11), CaptionFont);
  SetButton2(Btn2, Edit12->x(), top, w, h, "E " + T(12), CaptionFont);
}

bool TFXEbKu::ReadInput() {
  TXEbKu x;
  if (!CheckFields({{Edit11, &x.e.x, 'e'}, {Edit12, &x.e.y, 'e'}, {Edit13, &x.e.z, 'e'}, {Edit14, &x.e.t, 'e'},
                    {Edit21, &x.M.x, 'e'}, {Edit22, &x.M.y, 'e'}, {Edit23, &x.M.z, 'e'}, {Edit24, &x.r, 'e'}}))
    return false;
  // The givens as typed (the fields have passed their check).
  const auto compute = [&] {
    // The order fixes the meaning of typed: entries 0 to 3 are the plane's a to d, 4 to 6 the
    // centre and 7 the radius. x is new on every call, so the entries do not pile up from one
    // computation to the next.
    for (QLineEdit* e : {Edit11, Edit12, Edit13, Edit14, Edit21, Edit22, Edit23, Edit24})
      x.typed.push_back(TypedField(e->text().toStdString()));
    // Runs after the loop because the calculation gets the typed texts as part of x.
    XEbKuCalculate(x);
  };
  // Both the collecting of the texts and the calculation run inside Trap, so an error in either
  // ends here with result and berechnet unchanged.
  if (!Trap(compute, 22)) return false;
  result = x;
  // Stays true from now on: a later failed input keeps the scene of the last good one.
  berechnet = true;
  return true;
}

void TFXEbKu::ShowResults() { ShowLines(Memo, XEbKuLines(result)); }

void TFXEbKu::DrawScene() {
  // The scale s comes from the extent of this result and is passed on, so that plane and sphere
  // are drawn to the same measure.
  const Extended s = BeginScene(XEbKuExtent(result));
  DrawXEbKu(*Rot3D1, result, SceneL(), s);
  EndScene();
}

void TFXEbKu::Btn1Click() {
  PlaneByThreePoints(this, {Edit11, Edit12, Edit13, Edit14});
  // Done after a cancelled dialog as well, so typing can go on at the first coefficient.
  Edit11->setFocus();
}

void TFXEbKu::Btn2Click() {
  PlaneByVectors(this, {Edit11, Edit12, Edit13, Edit14});
  Edit11->setFocus();
}

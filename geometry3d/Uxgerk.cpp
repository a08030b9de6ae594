/*
 * Takes a sphere and a line from ten fields, computes their common points, and shows the outcome
 * as text and as a scene. ReadInput checks the fields, adds their typed text to the givens and
 * stores into result only on success. ShowResults and DrawScene then work from result alone, so
 * edits made since then do not affect them.
 */
#include "Uxgerk.h"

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
const bool registered = RegisterSheet({"MXGK3d", "xgerk", [](QWidget* owner) { return new TFXGerK(owner); }});
}  // namespace

TFXGerK::TFXGerK(QWidget* owner) : TSceneWorksheet(owner, IXGerK, "xgerk") {
  QWidget* in = Eingabe();
  Edit21 = NewEdit(in, "Edit21"), Edit22 = NewEdit(in, "Edit22"), Edit23 = NewEdit(in, "Edit23");
  Edit24 = NewEdit(in, "Edit24");
  EDitpx = NewEdit(in, "EDitpx"), Editpy = NewEdit(in, "Editpy"), Editpz = NewEdit(in, "Editpz");
  Editux = NewEdit(in, "Editux"), Edituy = NewEdit(in, "Edituy"), Edituz = NewEdit(in, "Edituz");
  const char* keys[] = {"x", "y", "z", "r", "px", "py", "pz", "ux", "uy", "uz"};
  QLineEdit* edits[] = {Edit21, Edit22, Edit23, Edit24, EDitpx, Editpy, Editpz, Editux, Edituy, Edituz};
  // Binds by index: the order of keys has to match that of edits.
  for (int i = 0; i < 10; ++i) BindKey(keys[i], edits[i]);
  Lbl21 = NewLabel(in, "Lbl21"), Lbl24 = NewLabel(in, "Lbl24");
  Lblpx = NewLabel(in, "Lblpx"), Lblpy = NewLabel(in, "Lblpy"), Lbluy = NewLabel(in, "Lbluy");
  Btn1 = NewButton(in, "Btn1");
  connect(Btn1, &QPushButton::clicked, this, &TFXGerK::Btn1Click);
  FinishCreate();
}

void TFXGerK::LayoutInputs() {
  SetSphereRow(Lbl21, Lbl24, Edit21, Edit22, Edit23, Edit24, QStringLiteral("K : M( "), QStringLiteral(" )  r = "),
               ColLeft[1], RowTop[2]);
  // Reads the position of Lbl21, which SetSphereRow sets just before.
  SetLineVectorRows2(Lblpx, Lblpy, Lbluy, EDitpx, Editpy, Editpz, Editux, Edituy, Edituz, QStringLiteral("g"),
                     QStringLiteral("t"), ColLeft[1], Lbl21->y() + RowTop[2]);
  // Beside the direction's column, below the radius where there is room.
  const int buttonLeft = std::max(Lbl24->x(), Editux->x() + Editux->width() + ColLeft[1] / 2);
  // With the radius label at x = 200 and ColLeft[1] = 20, a direction column ending at 230 puts
  // the button at 240; one ending at 120 leaves it at 200, under the label.
  SetButton2(Btn1, buttonLeft, Editux->y(), Edit24->width(), Zoom * 28 / 100, "g " + T(2), CaptionFont);
}

bool TFXGerK::ReadInput() {
  TXGerK x;
  if (!CheckFields({{Edit21, &x.m.x, 'e'}, {Edit22, &x.m.y, 'e'}, {Edit23, &x.m.z, 'e'}, {Edit24, &x.r, 'p'},
                    {EDitpx, &x.p.x, 'e'}, {Editpy, &x.p.y, 'e'}, {Editpz, &x.p.z, 'e'},
                    {Editux, &x.u.x, 'e'}, {Edituy, &x.u.y, 'e'}, {Edituz, &x.u.z, 'e'}}))
    return false;
  // The givens as typed (the fields have passed their check).
  const auto compute = [&] {
    // Appends in the order centre, radius, point, direction. x is new on each call, so typed holds
    // exactly these ten entries when the calculation starts.
    for (QLineEdit* e : {Edit21, Edit22, Edit23, Edit24, EDitpx, Editpy, Editpz, Editux, Edituy, Edituz})
      x.typed.push_back(TypedField(e->text().toStdString()));
    XGerKCalculate(x);
  };
  // The conversion of the typed text runs inside Trap as well, so a failure there also ends under
  // message 22 and keeps the old result.
  if (!Trap(compute, 22)) return false;
  result = x;
  return true;
}

void TFXGerK::ShowResults() { ShowLines(Memo, XGerKLines(result)); }

void TFXGerK::DrawScene() {
  const Extended s = BeginScene(XGerKExtent(result));
  DrawXGerK(*Rot3D1, result, SceneL(), s);
  EndScene();
}

void TFXGerK::Btn1Click() {
  LineByTwoPoints(this, {EDitpx, Editpy, Editpz, Editux, Edituy, Edituz}, true);
  EDitpx->setFocus();
}

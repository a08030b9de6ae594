/*
 * Takes a plane and a line from ten fields, computes how they lie to each other, and shows the
 * outcome as text and as a scene. ReadInput is the only place that stores into result; ShowResults
 * and DrawScene take their data from there, not from the fields. The three button handlers pass
 * groups of fields to dialogs for other ways of giving the plane or the line.
 */
#include "Uxgereb.h"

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
QWidget* Create(QWidget* owner) { return new TFXGerEb(owner); }
// Both menu keys open the same kind of sheet. The && means that the second key is registered only
// if the first call yields true.
const bool registered = RegisterSheet({"MXGE3d", "xgereb", Create}) && RegisterSheet({"MAbstGE", "xgereb", Create});
}  // namespace

TFXGerEb::TFXGerEb(QWidget* owner) : TSceneWorksheet(owner, IXGerEb, "xgereb") {
  QWidget* in = Eingabe();
  Edit11 = NewEdit(in, "Edit11"), Edit12 = NewEdit(in, "Edit12"), Edit13 = NewEdit(in, "Edit13");
  Edit14 = NewEdit(in, "Edit14");
  EDitpx = NewEdit(in, "EDitpx"), Editpy = NewEdit(in, "Editpy"), Editpz = NewEdit(in, "Editpz");
  Editux = NewEdit(in, "Editux"), Edituy = NewEdit(in, "Edituy"), Edituz = NewEdit(in, "Edituz");
  // keys and edits are paired by index, so a new field needs its entry at the same place in both
  // arrays and a higher loop bound.
  const char* keys[] = {"a", "b", "c", "d", "px", "py", "pz", "ux", "uy", "uz"};
  QLineEdit* edits[] = {Edit11, Edit12, Edit13, Edit14, EDitpx, Editpy, Editpz, Editux, Edituy, Edituz};
  for (int i = 0; i < 10; ++i) BindKey(keys[i], edits[i]);
  Lbl11 = NewLabel(in, "Lbl11"), Lbl12 = NewLabel(in, "Lbl12"), Lbl13 = NewLabel(in, "Lbl13");
  Lbl14 = NewLabel(in, "Lbl14");
  Lblpx = NewLabel(in, "Lblpx"), Lblpy = NewLabel(in, "Lblpy"), Lbluy = NewLabel(in, "Lbluy");
  Btn1 = NewButton(in, "Btn1"), Btn2 = NewButton(in, "Btn2"), Btn3 = NewButton(in, "Btn3");
  connect(Btn1, &QPushButton::clicked, this, &TFXGerEb::Btn1Click);
  connect(Btn2, &QPushButton::clicked, this, &TFXGerEb::Btn2Click);
  connect(Btn3, &QPushButton::clicked, this, &TFXGerEb::Btn3Click);
  Rot3D1->AxisNames = {"x", "y", "z"};
  FinishCreate();
}

void TFXGerEb::LayoutInputs() {
  SetPlaneRow(Lbl11, Lbl12, Lbl13, Lbl14, Edit11, Edit12, Edit13, Edit14, QStringLiteral("E : "), ColLeft[1],
              RowTop[3]);
  // Placed relative to Edit12, so the plane's row has to be laid out first.
  SetLineVectorRows(Lblpx, Lblpy, Lbluy, EDitpx, Editpy, Editpz, Editux, Edituy, Edituz, QStringLiteral("g"),
                    QStringLiteral("t"), ColLeft[1], Edit12->y() + 2 * RowHeight);
  // Three equal buttons with gaps of one pixel fill the width of the plane's row: a width of 302
  // gives w = (302 - 2) / 3 = 100 and offsets 0, 101 and 202.
  const int w = (Edit14->x() + Edit14->width() - Lbl11->x() - 2) / 3, h = Zoom * 32 / 100;
  const int top = Editpz->y() + 2 * RowHeight;
  SetButton(Btn1, ColLeft[1], top, w, h, T(2), CaptionFont);
  SetButton(Btn2, ColLeft[1] + w + 1, top, w, h, T(3), CaptionFont);
  SetButton(Btn3, ColLeft[1] + 2 * w + 2, top, w, h, T(4), CaptionFont);
}

bool TFXGerEb::ReadInput() {
  TXGerEb x;
  if (!CheckFields({{Edit11, &x.n.x, 'e'}, {Edit12, &x.n.y, 'e'}, {Edit13, &x.n.z, 'e'}, {Edit14, &x.n.t, 'e'},
                    {EDitpx, &x.p.x, 'e'}, {Editpy, &x.p.y, 'e'}, {Editpz, &x.p.z, 'e'},
                    {Editux, &x.u.x, 'e'}, {Edituy, &x.u.y, 'e'}, {Edituz, &x.u.z, 'e'}}))
    return false;
  // The work is done on the local x, so a failed check or calculation leaves the previous result
  // in place for the text and the scene.
  if (!Trap([&] { XGerEbCalculate(x); }, 17)) {
    EDitpx->setFocus();  // after the message, on the line
    return false;
  }
  result = x;
  return true;
}

void TFXGerEb::ShowResults() { ShowLines(Memo, XGerEbLines(result)); }

void TFXGerEb::DrawScene() {
  const Extended s = BeginScene(XGerEbExtent(result), XGerEbSceneL);
  DrawXGerEb(*Rot3D1, result, SceneL(), s);
  EndScene();
}

void TFXGerEb::Btn1Click() {
  PlaneByVectors(this, {Edit11, Edit12, Edit13, Edit14});
  Edit11->setFocus();
}

void TFXGerEb::Btn2Click() {
  PlaneByThreePoints(this, {Edit11, Edit12, Edit13, Edit14});
  Edit11->setFocus();
}

void TFXGerEb::Btn3Click() {
  // The edits go in the order point, then direction, as in the key list.
  LineByTwoPoints(this, {EDitpx, Editpy, Editpz, Editux, Edituy, Edituz}, true);
  Edit11->setFocus();
}

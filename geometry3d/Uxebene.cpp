/*
 * Reads two planes from eight edits, computes how they lie to each other, and shows the outcome as
 * text and as a scene. ReadInput works on a local copy and stores it in result only after success;
 * ShowResults and DrawScene use nothing but result, so a failed input leaves both with the
 * previous data. The four buttons hand one plane's edits to a dialog helper, and the coefficients
 * are then read from the edits like typed ones.
 */
#include "Uxebene.h"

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
// One factory serves both menu entries, so each of them opens the same kind of sheet under the
// name "xebene".
QWidget* Create(QWidget* owner) { return new TFXEbene(owner); }
// Because of the &&, the second entry is registered only if the first call returned true.
const bool registered = RegisterSheet({"MXEE3d", "xebene", Create}) && RegisterSheet({"MAbstEE", "xebene", Create});
}  // namespace

TFXEbene::TFXEbene(QWidget* owner) : TSceneWorksheet(owner, IXEbene, "xebene") {
  QWidget* in = Eingabe();
  E1x = NewEdit(in, "E1x"), E1y = NewEdit(in, "E1y"), E1z = NewEdit(in, "E1z"), E1t = NewEdit(in, "E1t");
  E2x = NewEdit(in, "E2x"), E2y = NewEdit(in, "E2y"), E2z = NewEdit(in, "E2z"), E2t = NewEdit(in, "E2t");
  // Keys and edits are paired by index: a1 to d1 belong to E1, a2 to d2 to E2. Stored sheets use
  // these keys, so renaming one would lose its value on loading.
  const char* keys[] = {"a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2"};
  QLineEdit* edits[] = {E1x, E1y, E1z, E1t, E2x, E2y, E2z, E2t};
  for (int i = 0; i < 8; ++i) BindKey(keys[i], edits[i]);
  L1x = NewLabel(in, "L1x"), L1y = NewLabel(in, "L1y"), L1z = NewLabel(in, "L1z"), L1t = NewLabel(in, "L1t");
  L2x = NewLabel(in, "L2x"), L2y = NewLabel(in, "L2y"), L2z = NewLabel(in, "L2z"), L2t = NewLabel(in, "L2t");
  Btn1 = NewButton(in, "Btn1"), Btn2 = NewButton(in, "Btn2"), Btn3 = NewButton(in, "Btn3");
  Btn4 = NewButton(in, "Btn4");
  connect(Btn1, &QPushButton::clicked, this, &TFXEbene::Btn1Click);
  connect(Btn2, &QPushButton::clicked, this, &TFXEbene::Btn2Click);
  connect(Btn3, &QPushButton::clicked, this, &TFXEbene::Btn3Click);
  connect(Btn4, &QPushButton::clicked, this, &TFXEbene::Btn4Click);
  FinishCreate();
}

void TFXEbene::LayoutInputs() {
  SetPlaneRow(L1x, L1y, L1z, L1t, E1x, E1y, E1z, E1t, QStringLiteral("E1 : "), ColLeft[1], RowTop[4]);
  SetPlaneRow(L2x, L2y, L2z, L2t, E2x, E2y, E2z, E2t, QStringLiteral("E2 : "), ColLeft[1], RowTop[4] + RowTop[2]);
  // The buttons hang below the second row and take their width from its first label and edit, so
  // both rows must be placed before this line.
  const int w = L2x->width() + E2x->width(), h = Zoom * 28 / 100, top = L2x->y() + RowTop[2];
  const QString threePoints = T(6), vectors = T(7);
  const struct {
    QPushButton* button;
    QLineEdit* under;
    QString caption;
  } buttons[] = {{Btn1, E2x, "E1 " + threePoints}, {Btn2, E2y, "E2 " + threePoints},
                 {Btn3, E2z, "E1 " + vectors}, {Btn4, E2t, "E2 " + vectors}};
  // Each button ends at the right edge of its edit and extends to the left. With an edit at x =
  // 100, 60 wide, and a label of 40, w is 100 and the button runs from 60 to 160.
  for (const auto& b : buttons)
    SetButton(b.button, b.under->x() + b.under->width() - w, top, w, h, b.caption, CaptionFont);
}

bool TFXEbene::ReadInput() {
  TXEbene x;
  if (!CheckFields({{E1x, &x.e1.x, 'e'}, {E1y, &x.e1.y, 'e'}, {E1z, &x.e1.z, 'e'}, {E1t, &x.e1.t, 'e'},
                    {E2x, &x.e2.x, 'e'}, {E2y, &x.e2.y, 'e'}, {E2z, &x.e2.z, 'e'}, {E2t, &x.e2.t, 'e'}}))
    return false;
  // The calculation works on x in place, so an error partway through leaves result whole.
  if (!Trap([&] { XEbeneCalculate(x); }, 23)) return false;
  result = x;
  return true;
}

void TFXEbene::ShowResults() { ShowLines(Memo, XEbeneLines(result)); }

void TFXEbene::DrawScene() {
  // Since SceneReady is always true, this can run before any input, with result still as it was
  // constructed.
  const Extended s = BeginScene(result.extent);
  DrawXEbene(*Rot3D1, result, SceneL(), s);
  EndScene();
}

void TFXEbene::Btn1Click() {
  PlaneByThreePoints(this, {E1x, E1y, E1z, E1t});
  // The focus returns to the first input whether or not the dialog was accepted, and also after
  // the buttons for E2.
  E1x->setFocus();
}

void TFXEbene::Btn2Click() {
  PlaneByThreePoints(this, {E2x, E2y, E2z, E2t});
  E1x->setFocus();
}

void TFXEbene::Btn3Click() {
  PlaneByVectors(this, {E1x, E1y, E1z, E1t});
  E1x->setFocus();
}

void TFXEbene::Btn4Click() {
  PlaneByVectors(this, {E2x, E2y, E2z, E2t});
  E1x->setFocus();
}

/*
 * Takes a point and a plane from seven edits and lists their distance. The constructor creates the
 * edits and binds them to keys, ReadInput stores the checked values in p and e, and ResultLines
 * computes from these, so it needs a successful ReadInput before it.
 */
#include "Uabstpe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"
#include "geometry3d/calc/UabstpeCalc.h"

// Registered with the point-line worksheet (Uabstpg.cpp), whose section it shares.
TFAbstPE::TFAbstPE(QWidget* owner) : TDistanceSheet(owner, IAbstPE, "abstandPG") {
  QWidget* in = Eingabe();
  edpx = NewEdit(in, "edpx"), edpy = NewEdit(in, "edpy"), edpz = NewEdit(in, "edpz");
  edex = NewEdit(in, "edex"), edey = NewEdit(in, "edey"), edez = NewEdit(in, "edez"), edet = NewEdit(in, "edet");
  const char* keys[] = {"x", "y", "z", "ex", "ey", "ez", "et"};
  QLineEdit* edits[] = {edpx, edpy, edpz, edex, edey, edez, edet};
  // Both arrays must keep the same order. The section also holds the point-line worksheet's keys,
  // "x1" to "z3", so a key added here must differ from those.
  for (int i = 0; i < 7; ++i) BindKey(keys[i], edits[i]);
  lbA1 = NewLabel(in, "lbA1"), lbA2 = NewLabel(in, "lbA2");
  L1x = NewLabel(in, "L1x"), L1y = NewLabel(in, "L1y"), L1z = NewLabel(in, "L1z"), L1t = NewLabel(in, "L1t");
  FinishCreate();
}

void TFAbstPE::LayoutForm() {
  SetPointRow(lbA1, lbA2, edpx, edpy, edpz, QStringLiteral("P"), ColLeft[1], RowTop[3]);
  SetPlaneRow(L1x, L1y, L1z, L1t, edex, edey, edez, edet, QStringLiteral("E : "), ColLeft[1], RowTop[5]);
}

bool TFAbstPE::ReadInput() {
  // e.t takes the right-hand side d of the plane's equation.
  return CheckInOrder({{edpx, &p.x, 'f'}, {edpy, &p.y, 'f'}, {edpz, &p.z, 'f'},
                       {edex, &e.x, 'f'}, {edey, &e.y, 'f'}, {edez, &e.z, 'f'}, {edet, &e.t, 'f'}});
}

std::vector<std::string> TFAbstPE::ResultLines() const {
  // The point's coordinates go along as typed, beside their values in p.
  const std::string texts[3] = {edpx->text().toStdString(), edpy->text().toStdString(), edpz->text().toStdString()};
  return AbstPELines(texts, p, e);
}

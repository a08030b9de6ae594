/*
 * Takes a point P and a line, given by a point q and a direction v, and lists their distance; it
 * also registers this worksheet and the point-plane one. ReadInput turns the nine edits into p, q
 * and v, which ResultLines then uses, so a successful ReadInput must come first. The button's
 * dialog writes only the edits of the line, and its values reach q and v at the next ReadInput.
 */
#include "Uabstpg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"
#include "geometry3d/Uabstpe.h"
#include "geometry3d/calc/UabstpgCalc.h"

namespace {
// The point-line and the point-plane worksheet share the section "abstandPG" (each with its own
// keys). They register here together, the point-line worksheet first, so that the section finds it.
const bool registered =
    RegisterSheet({"MAbstPG", "abstandPG", [](QWidget* owner) { return new TFAbstPG(owner); }}) &&
    RegisterSheet({"MAbstPE", "abstandPG", [](QWidget* owner) { return new TFAbstPE(owner); }});
}  // namespace

TFAbstPG::TFAbstPG(QWidget* owner) : TDistanceSheet(owner, IAbstPG, "abstandPG") {
  QWidget* in = Eingabe();
  edpx = NewEdit(in, "edpx"), edpy = NewEdit(in, "edpy"), edpz = NewEdit(in, "edpz");
  edqx = NewEdit(in, "edqx"), edqy = NewEdit(in, "edqy"), edqz = NewEdit(in, "edqz");
  edvx = NewEdit(in, "edvx"), edvy = NewEdit(in, "edvy"), edvz = NewEdit(in, "edvz");
  const char* keys[] = {"x1", "y1", "z1", "x2", "y2", "z2", "x3", "y3", "z3"};
  QLineEdit* edits[] = {edpx, edpy, edpz, edqx, edqy, edqz, edvx, edvy, edvz};
  // Keys and edits are paired by position: the digit 1 stands for P, 2 for q and 3 for v. Changing
  // one array alone would load stored values into the wrong edits.
  for (int i = 0; i < 9; ++i) BindKey(keys[i], edits[i]);
  lbA1 = NewLabel(in, "lbA1"), lbA2 = NewLabel(in, "lbA2");
  Lblqx = NewLabel(in, "Lblqx"), Lblqy = NewLabel(in, "Lblqy"), Lblvy = NewLabel(in, "Lblvy");
  Btn2 = NewButton(in, "Btn2");
  connect(Btn2, &QPushButton::clicked, this, &TFAbstPG::Btn2Click);
  FinishCreate();
}

void TFAbstPG::LayoutForm() {
  SetPointRow(lbA1, lbA2, edpx, edpy, edpz, QStringLiteral("P"), ColLeft[1], RowTop[3]);
  SetLineVectorRows(Lblqx, Lblqy, Lblvy, edqx, edqy, edqz, edvx, edvy, edvz, QStringLiteral("g"),
                    QStringLiteral("t"), ColLeft[1], RowTop[5]);
  // The button takes its place and width from edvx, so the line's rows must be laid out first.
  SetButton(Btn2, edvx->x() + edvx->width() + ColLeft[1], edvx->y(), edvx->width(), Zoomed(28), T(3), CaptionFont);
}

bool TFAbstPG::ReadInput() {
  return CheckInOrder({{edpx, &p.x, 'f'}, {edpy, &p.y, 'f'}, {edpz, &p.z, 'f'},
                       {edqx, &q.x, 'f'}, {edqy, &q.y, 'f'}, {edqz, &q.z, 'f'},
                       {edvx, &v.x, 'f'}, {edvy, &v.y, 'f'}, {edvz, &v.z, 'f'}});
}

std::vector<std::string> TFAbstPG::ResultLines() const {
  const std::string texts[3] = {edpx->text().toStdString(), edpy->text().toStdString(), edpz->text().toStdString()};
  return AbstPGLines(texts, p, q, v);
}

void TFAbstPG::Btn2Click() {
  // With false the direction is A - B: A = (1, 0, 0) and B = (3, 0, 0) give q = (1, 0, 0) and v =
  // (-2, 0, 0), the same line run through the other way. The focus moves to the line's first edit
  // even after a cancelled dialog.
  LineByTwoPoints(this, {edqx, edqy, edqz, edvx, edvy, edvz}, false);
  edqx->setFocus();
}

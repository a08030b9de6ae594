/*
 * Builds nine edits and four labels, places them as three column vectors and evaluates the texts
 * into p, u and v. ReadInputs gives the verdict: after false, an error has been shown and the
 * vectors may hold a mix of new and old numbers.
 */
#include "Ugetvgl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/calc/UCheck.h"
#include "core/frame/ULayout.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"

TFGetVGl::TFGetVGl(QWidget* owner) : TSpaceDialog(owner, IGetVGl) {
  // Names and pointers are paired by index, so both arrays must keep the same order.
  const char* edits[] = {"Epx", "Epy", "Epz", "Eux", "Euy", "Euz", "Evx", "Evy", "Evz"};
  QLineEdit** fields[] = {&Epx, &Epy, &Epz, &Eux, &Euy, &Euz, &Evx, &Evy, &Evz};
  for (int i = 0; i < 9; ++i) {
    *fields[i] = new QLineEdit(this);
    (*fields[i])->setObjectName(QString::fromLatin1(edits[i]));
  }
  const char* labels[] = {"Lpx", "Lpy", "Luy", "Lvy"};
  QLabel** lbls[] = {&Lpx, &Lpy, &Luy, &Lvy};
  for (int i = 0; i < 4; ++i) {
    *lbls[i] = new QLabel(this);
    (*lbls[i])->setObjectName(QString::fromLatin1(labels[i]));
  }
}

void TFGetVGl::LayoutDialog() {
  SetPlaneVectorRows(Lpx, Lpy, Luy, Lvy, Epx, Epy, Epz, Eux, Euy, Euz, Evx, Evy, Evz, QStringLiteral("E"),
                     QStringLiteral("r"), QStringLiteral("s"), ColLeft[1], RowTop[3]);
  // The comment line takes its width from Evz, so the rows have to be placed first.
  SetLabel(Label1, ColLeft[1], RowTop[1], Evz->x(), RowHeight, QString::fromStdString(GetText(tx, 1)),
           CommentFont);
  const int width = Evz->x() + Evz->width() + 2 * ColLeft[1];
  const int top = Epz->y() + RowTop[2];
  PlaceButtons(top, ColLeft[3], width);
  setFixedSize(width, top + 3 * Zoomed(24));
}

bool TFGetVGl::ReadInputs() {
  QLineEdit* const edits[] = {Epx, Epy, Epz, Eux, Euy, Euz, Evx, Evy, Evz};
  Extended* const values[] = {&p.x, &p.y, &p.z, &u.x, &u.y, &u.z, &v.x, &v.y, &v.z};
  QLineEdit* failed = nullptr;
  for (int i = 0; i < 9; ++i) {
    // Set back to 1 for each field, so that one failure does not mark the fields after it.
    int ok = 1;
    EvalCheck(edits[i]->text().toStdString(), *values[i], 'e', ok);
    // Evaluation goes on after a failure but the first bad field is kept: with Epy and Evz both
    // wrong, the focus goes to Epy.
    if (!ok && !failed) failed = edits[i];
  }
  if (!failed) return true;
  ShowCatalogueMessage(this, 22);
  failed->setFocus();
  return false;
}

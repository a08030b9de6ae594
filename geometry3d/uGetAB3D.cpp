/*
 * Hands both points to the grid dialog and stays on top.
 */
#include "uGetAB3D.h"

TFGetAB3D::TFGetAB3D(QWidget* owner) : TPointsDialog(owner, IGetAB, {&p1, &p2}) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
}

/*
 * Hands the shared grid dialog the addresses of p1, p2 and p3, which are themselves constructed
 * only after that base.
 */
#include "Ugetabc.h"

TFGetABC::TFGetABC(QWidget* owner) : TPointsDialog(owner, IGetABC, {&p1, &p2, &p3}) {}

#include "Usysteme.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"
#include "core/frame/Usetup.h"

namespace {
TUpDown* BaseUpDown(QWidget* parent, QLineEdit* edit, const char* name, int position) {
  auto* ud = new TUpDown(parent);
  ud->setObjectName(QString::fromLatin1(name));
  ud->SetRange(2, 16);
  ud->SetBuddy(edit);
  ud->SetPosition(position);
  return ud;
}
}  // namespace

TFsysteme::TFsysteme(QWidget* owner) : TPocketForm(owner, ISysteme, calc_) {
  lbResult2 = AddDisplay(paDisplay2, "paResult2", "lbResult2");
  lbResult1 = AddDisplay(paDisplay1, "paResult1", "lbResult1");
  paResult2 = static_cast<QFrame*>(lbResult2->parentWidget());
  paResult1 = static_cast<QFrame*>(lbResult1->parentWidget());
  for (QLabel* l : {lbResult1, lbResult2}) SetColors(l, DisplayGrey(), CaptionFont.color);
  edBase1 = new QLineEdit(Eingabe);
  edBase1->setObjectName(QStringLiteral("edBase1"));
  edBase2 = new QLineEdit(Eingabe);
  edBase2->setObjectName(QStringLiteral("edBase2"));
  udBase1 = BaseUpDown(Eingabe, edBase1, "udBase1", calc_.Base1());
  udBase2 = BaseUpDown(Eingabe, edBase2, "udBase2", calc_.Base2());
  lbBasis = new QLabel(Eingabe);
  lbBasis->setObjectName(QStringLiteral("lbBasis"));
  ButtonA = AddKey("ButtonA", QStringLiteral("A"), 'A');
  ButtonB = AddKey("ButtonB", QStringLiteral("B"), 'B');
  ButtonC = AddKey("ButtonC", QStringLiteral("C"), 'C');
  ButtonD = AddKey("ButtonD", QStringLiteral("D"), 'D');
  ButtonE = AddKey("ButtonE", QStringLiteral("E"), 'E');
  ButtonF = AddKey("ButtonF", QStringLiteral("F"), 'F');
  connect(udBase1, &TUpDown::Click, this, &TFsysteme::seBase1Change);
  connect(udBase2, &TUpDown::Click, this, &TFsysteme::seBase2Change);
  FinishCreate();
}

TFsysteme::~TFsysteme() {
  udBase1->disconnect(this);
  udBase2->disconnect(this);
}

void TFsysteme::seBase1Change() {
  calc_.SetBase1(udBase1->Position());
  ShowDisplay();
}

void TFsysteme::seBase2Change() {
  calc_.SetBase2(udBase2->Position());
  ShowDisplay();
}

void TFsysteme::LayoutForm() {
  Place(paDisplay2, 4, 12, 288, 32);
  Place(paDisplay1, 4, 44, 288, 32);
  Place(paTastenfeld, 4, 76, 288, 152);
  Place(paResult2, 8, 6, 272, 20);
  Place(paResult1, 8, 6, 272, 20);
  Place(edBase2, 294, 17, 20, 20);
  Place(udBase2, 314, 17, 20, 20);
  Place(edBase1, 294, 49, 20, 20);
  Place(udBase1, 314, 49, 20, 20);
  SetLabel2(lbBasis, Zoomed(294), Zoomed(76), Zoomed(50), RowHeight,
            QString::fromStdString(GetText(ISysteme, 1)), CaptionFont);
  LayoutKeyPad(2, 12,
               {{{{ButtonE, ButtonF}, {Button[7], Button[8], Button[9]}, {ButtonCE, ButtonAC}}},
                {{{ButtonC, ButtonD}, {Button[4], Button[5], Button[6]}, {ButtonMult, ButtonDiv}}},
                {{{ButtonA, ButtonB}, {Button[1], Button[2], Button[3]}, {ButtonAdd, ButtonSub}}},
                {{{ButtonAuf, ButtonZu}, {Button[0], ButtonSign}, {ButtonEq}}}});
}

void TFsysteme::ShowDisplay() {
  lbResult1->setText(QString::fromStdString(calc_.Display1()));
  lbResult2->setText(QString::fromStdString(calc_.Display2()));
}

static const bool registered = RegisterSheet({"MSysteme", "", [](QWidget* owner) {
                                                return new TFsysteme(owner);
                                              }});

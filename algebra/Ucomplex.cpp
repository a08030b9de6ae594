/*
 * Builds the form of a calculator for complex numbers on top of the shared pocket form. The keys
 * carry character codes, calc_ holds the number, and ShowDisplay copies its four texts into the
 * labels. The real and imaginary labels are the two entry columns; modulus and argument are
 * display only, except that a click on the argument is passed to calc_. Keys are created in the
 * constructor and arranged in LayoutForm.
 */
#include "Ucomplex.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/calc/Uformat.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"

// calc_ is constructed after the base class, so the base constructor must not use it yet.
TFComplex::TFComplex(QWidget* owner) : TPocketForm(owner, IComplex, calc_) {
  lbRho = AddDisplay(paDisplay2, "paRho", "lbRho");
  lbPhi = AddDisplay(paDisplay2, "paPhi", "lbPhi");
  lbRe = AddDisplay(paDisplay1, "paRe", "lbRe");
  lbIm = AddDisplay(paDisplay1, "paIm", "lbIm");
  lbSchraegstrich = new QLabel(paDisplay1);
  lbSchraegstrich->setObjectName(QStringLiteral("lbSchraegstrich"));
  lbSchraegstrich->setAlignment(Qt::AlignCenter);
  for (QLabel* l : {lbRho, lbPhi}) SetColors(l, DisplayGrey(), QColor(0, 0, 0x80));
  // No new key: ButtonVzw is a second pointer to the sign key of the base form, which is renamed
  // here.
  ButtonVzw = ButtonSign;
  ButtonVzw->setObjectName(QStringLiteral("ButtonVzw"));
  // On this form the codes 'C' and 'A' belong to COS and ATN, while CE and AC carry 'X' and 'Y'. A
  // new key needs a code that none of the others has.
  ButtonCE->setProperty("Tag", static_cast<uint>('X'));
  ButtonAC->setProperty("Tag", static_cast<uint>('Y'));
  ButtonKomma = AddKey("ButtonKomma", QStringLiteral(","), ',');
  ButtonTab = AddKey("ButtonTab", QStringLiteral("TAB"), KeyTab);
  ButtonKonj = AddKey("ButtonKonj", QStringLiteral("KON"), 'K');
  ButtonPi = AddKey("ButtonPi", QStringLiteral("PI"), 'P');
  ButtonSqr = AddKey("ButtonSqr", QStringLiteral("SQR"), 'W');
  ButtonQuadrat = AddKey("ButtonQuadrat", QStringLiteral("x^2"), 'Q');
  ButtonKehrwert = AddKey("ButtonKehrwert", QStringLiteral("1/x"), 'I');
  ButtonSin = AddKey("ButtonSin", QStringLiteral("SIN"), 'S');
  ButtonCos = AddKey("ButtonCos", QStringLiteral("COS"), 'C');
  ButtonTan = AddKey("ButtonTan", QStringLiteral("TAN"), 'T');
  ButtonAtn = AddKey("ButtonAtn", QStringLiteral("ATN"), 'A');
  ButtonLn = AddKey("ButtonLn", QStringLiteral("LN"), 'L');
  ButtonExp = AddKey("ButtonExp", QStringLiteral("EXP"), 'E');
  ButtonHoch = AddKey("ButtonHoch", QStringLiteral("y^x"), '^');
  FinishCreate();
}

// A click on the modulus label matches no case and leaves calc_ as it is.
void TFComplex::LabelClick(QLabel* label) {
  if (label == lbRe) calc_.SetColumn(0);
  if (label == lbIm) calc_.SetColumn(1);
  if (label == lbPhi) calc_.PhiClick();
}

void TFComplex::LayoutForm() {
  // w is 345 and h is 148 (297 / 2, rounded down). The 48 stands for two margins of 8 and the
  // middle gap of 32: the left display covers 8 to 156, the separator 156 to 188, the right
  // display 188 to 336.
  const int w = 430 - 77 - 8, h = (w - 48) / 2;
  Place(paDisplay2, 4, 12, w, 32);
  Place(paDisplay1, 4, 44, w, 32);
  Place(paTastenfeld, 4, 76, w, 148);
  for (QLabel* l : {lbRe, lbRho}) Place(l->parentWidget(), 8, 6, h, 20);
  for (QLabel* l : {lbIm, lbPhi}) Place(l->parentWidget(), 8 + h + 32, 6, h, 20);
  // Place is given design units, but SetLabel2 is given lengths that are already zoomed.
  SetLabel2(lbSchraegstrich, Zoomed(8 + h), Zoomed(6), Zoomed(32), Zoomed(20),
            QStringLiteral("+ i·"), CaptionFont);
  for (QLabel* l : {lbRe, lbIm}) l->setFont(CaptionFont.font);
  for (QLabel* l : {lbRho, lbPhi}) l->setFont(CaptionFont.font);
  // Only the caption follows DecimalSeparator, renewed at each layout; the code of the key stays
  // ','.
  ButtonKomma->setText(QString::fromStdString(DecimalSeparator));
  LayoutKeyPad(4, 12,
               {{{{ButtonTab, ButtonLn, ButtonExp, ButtonHoch}, {Button[7], Button[8], Button[9]},
                  {ButtonCE, ButtonAC}}},
                {{{ButtonSin, ButtonCos, ButtonTan, ButtonAtn}, {Button[4], Button[5], Button[6]},
                  {ButtonMult, ButtonDiv}}},
                {{{ButtonPi, ButtonSqr, ButtonQuadrat, ButtonKehrwert}, {Button[1], Button[2], Button[3]},
                  {ButtonAdd, ButtonSub}}},
                {{{ButtonKonj, ButtonVzw, ButtonAuf, ButtonZu}, {Button[0], ButtonKomma}, {ButtonEq}}}});
}

void TFComplex::ShowDisplay() {
  lbRe->setText(QString::fromStdString(calc_.Re()));
  lbIm->setText(QString::fromStdString(calc_.Im()));
  lbRho->setText(QString::fromStdString(calc_.Rho()));
  lbPhi->setText(QString::fromStdString(calc_.Phi()));
  ShowColumns(lbRe, lbIm);
}

static const bool registered = RegisterSheet({"MComplex", "", [](QWidget* owner) {
                                                return new TFComplex(owner);
                                              }});

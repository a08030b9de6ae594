/*
 * Builds the form of a fraction calculator around calc_, which holds the entry and the display
 * mode. The constructor creates displays and keys, LayoutForm places them, and ShowDisplay copies
 * the texts of calc_ into the labels. Clicks on the radio group or the entry labels change calc_
 * first; the labels hold no state of their own.
 */
#include "Ubruch.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/Usetup.h"

// The base class is constructed before the member calc_, so its constructor must not use the
// calculator yet.
TFBruch::TFBruch(QWidget* owner) : TPocketForm(owner, IBruch, calc_) {
  lbDezimal = AddDisplay(paDisplay2, "paDezimal", "lbDezimal");
  lbZaehler = AddDisplay(paDisplay1, "paZaehler", "lbZaehler");
  lbNenner = AddDisplay(paDisplay1, "paNenner", "lbNenner");
  lbCapZaehler = new QLabel(paDisplay1);
  lbCapZaehler->setObjectName(QStringLiteral("lbCapZaehler"));
  lbCapNenner = new QLabel(paDisplay1);
  lbCapNenner->setObjectName(QStringLiteral("lbCapNenner"));
  SetColors(lbDezimal, palette().color(QPalette::Button), CaptionFont.color);
  rgDezimal = new TRadioGroup(Eingabe);
  rgDezimal->setObjectName(QStringLiteral("rgDezimal"));
  // rgDezimalClick passes the item index to SetMode unchanged, so the order of these items must
  // match the calculator's mode numbers.
  rgDezimal->setItems({QStringLiteral(" b/c"), QStringLiteral(" a b/c"), QStringLiteral(" dez"),
                       QStringLiteral(" %")});
  // The selection starts from the calculator's own mode, so the two agree before the first click.
  rgDezimal->setItemIndex(calc_.Mode());
  BtnTAB = AddKey("BtnTAB", QStringLiteral("TAB"), KeyTab);
  BtnHoch = AddKey("BtnHoch", QStringLiteral("y^x"), '^');
  BtnKehrw = AddKey("BtnKehrw", QStringLiteral("1/x"), 'K');
  BtnQuadrat = AddKey("BtnQuadrat", QStringLiteral("x^2"), 'Q');
  connect(rgDezimal, &TRadioGroup::clicked, this, &TFBruch::rgDezimalClick);
  // Must follow the last widget: LayoutForm and ShowDisplay use the labels and keys without
  // testing for null.
  FinishCreate();
}

void TFBruch::rgDezimalClick() {
  calc_.SetMode(rgDezimal->itemIndex());
  ShowDisplay();
}

// A click on a label other than the two entry labels, such as the decimal display, changes
// nothing.
void TFBruch::LabelClick(QLabel* label) {
  if (label == lbZaehler) calc_.SetColumn(0);
  if (label == lbNenner) calc_.SetColumn(1);
}

void TFBruch::LayoutForm() {
  // The choice of display at the right grows to show its items; the displays and the key pad
  // take the room left of it.
  Place(rgDezimal, 292, 0, 56, 100);
  ApplyFont(rgDezimal, OptionFont);
  rgDezimal->layoutItems(RowHeight);
  // Pulls the group left if it would pass the right edge. With a zoom of 1, an Eingabe 350 wide
  // and a group 80 wide, x becomes min(292, 350 - 4 - 80) = 266, and the panels below get a width
  // of 262. The group must have its final width by now.
  rgDezimal->move(std::min(rgDezimal->x(), Eingabe->width() - Zoomed(4) - rgDezimal->width()), rgDezimal->y());
  const int panelWidth = rgDezimal->x() - Zoomed(4);
  Place(paDisplay2, 4, 4, 288, 28);
  Place(paDisplay1, 4, 32, 288, 50);
  Place(paTastenfeld, 4, 84, 288, 152);
  // Place has set the design width of 288; only the width is replaced here.
  for (QWidget* panel : {paDisplay2, paDisplay1, paTastenfeld}) panel->resize(panelWidth, panel->height());
  Place(lbDezimal->parentWidget(), 8, 4, 272, 20);
  lbDezimal->parentWidget()->resize(panelWidth - Zoomed(12), lbDezimal->parentWidget()->height());
  // The captions are texts 2 and 3 of the IBr2Dez topic, so a change to those texts shows here
  // too.
  SetLabel2(lbCapZaehler, Zoomed(4), Zoomed(4), Zoomed(88), Zoomed(20),
            QString::fromStdString(GetText(IBr2Dez, 2)), CaptionFont);
  Place(lbZaehler->parentWidget(), 96, 4, 184, 20);
  SetLabel2(lbCapNenner, Zoomed(4), Zoomed(24), Zoomed(88), Zoomed(20),
            QString::fromStdString(GetText(IBr2Dez, 3)), CaptionFont);
  Place(lbNenner->parentWidget(), 96, 24, 184, 20);
  // 104 is the left offset of 96 plus a margin of 8 at the right.
  for (QLabel* l : {lbZaehler, lbNenner}) l->parentWidget()->resize(panelWidth - Zoomed(104), l->parentWidget()->height());
  for (QLabel* l : {lbZaehler, lbNenner, lbDezimal}) l->setFont(CaptionFont.font);
  LayoutKeyPad(2, 6,
               {{{{nullptr, nullptr}, {Button[7], Button[8], Button[9]}, {ButtonCE, ButtonAC}}},
                {{{BtnTAB, BtnHoch}, {Button[4], Button[5], Button[6]}, {ButtonMult, ButtonDiv}}},
                {{{BtnKehrw, BtnQuadrat}, {Button[1], Button[2], Button[3]}, {ButtonAdd, ButtonSub}}},
                {{{ButtonAuf, ButtonZu}, {Button[0], ButtonSign}, {ButtonEq}}}});
}

void TFBruch::ShowDisplay() {
  lbZaehler->setText(QString::fromStdString(calc_.Zaehler()));
  lbNenner->setText(QString::fromStdString(calc_.Nenner()));
  lbDezimal->setText(QString::fromStdString(calc_.Dezimal()));
  ShowColumns(lbZaehler, lbNenner);
}

static const bool registered = RegisterSheet({"MBruch", "", [](QWidget* owner) {
                                                return new TFBruch(owner);
                                              }});

/*
 * Puts two displays with a number base each on top of the pocket calculator form and adds the
 * digit keys A to F. A base changes by its up-down or by typing in the edit; both ways end in
 * seBase1Change or seBase2Change, which pass the position to calc_ and redraw both displays. The
 * position of the up-down is the valid base throughout, and the text of the edit may differ from
 * it only while a number is being typed.
 */
#include "Usysteme.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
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
  // The edit is attached and the range set before the position, so that the first position is
  // already written to the edit.
  ud->SetBuddy(edit);
  ud->SetPosition(position);
  return ud;
}
}  // namespace

TFsysteme::TFsysteme(QWidget* owner) : TPocketForm(owner, ISysteme, calc_) {
  lbResult2 = AddDisplay(paDisplay2, "paResult2", "lbResult2");
  lbResult1 = AddDisplay(paDisplay1, "paResult1", "lbResult1");
  // The cast relies on AddDisplay giving the label a QFrame as its parent.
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
  // Qt emits textEdited for typing but not for text set by the program, so the edit being
  // rewritten in edBaseEdited does not call the handler again.
  connect(edBase1, &QLineEdit::textEdited, this, [this] { edBaseEdited(udBase1); });
  connect(edBase2, &QLineEdit::textEdited, this, [this] { edBaseEdited(udBase2); });
  FinishCreate();
}

namespace {
// The base a text names (2 to 16), else 0.
int BaseOf(const QString& text) {
  bool ok = false;
  const int b = text.trimmed().toInt(&ok);
  // Zero can stand for no base because bases start at 2: "16" gives 16, while "17", "x" and an
  // empty text give 0.
  return ok && b >= 2 && b <= 16 ? b : 0;
}

// Whether a text may still become a base by typing on: nothing yet, or the "1" of 10 to 16.
bool BaseToCome(const QString& text) { return text.trimmed().isEmpty() || text.trimmed() == QStringLiteral("1"); }
}  // namespace

void TFsysteme::edBaseEdited(TUpDown* ud) {
  // Typing "1" and then "6" leaves the base alone at first and then sets 16. Typing "1" and then
  // "7" puts the old base back, and "2" takes effect at once.
  const QString text = ud->Buddy()->text();
  if (const int b = BaseOf(text)) {
    const int old = ud->Position();
    ud->SetPosition(b);  // the edit shows the base as the up-down writes it
    // The same base again, such as "08" for 8, needs only the edit tidied, not a new display.
    if (b == old) return;
    if (ud == udBase1)
      seBase1Change();
    else
      seBase2Change();
  } else if (!BaseToCome(text)) {
    ud->SetPosition(ud->Position());  // the edit shows the base again
  }
}

bool TFsysteme::eventFilter(QObject* watched, QEvent* e) {
  if (watched == edBase1 || watched == edBase2) {
    TUpDown* ud = watched == edBase1 ? udBase1 : udBase2;
    switch (e->type()) {
      case QEvent::KeyPress: {
        // Editing ends with Enter as with the focus leaving.
        const int key = static_cast<QKeyEvent*>(e)->key();
        // An unfinished "1" or an empty edit is replaced by the current base when Enter is
        // pressed.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !BaseOf(ud->Buddy()->text()))
          ud->SetPosition(ud->Position());
        // Returning here lets the edit have the key and bypasses the filter of TPocketForm, so
        // typing a base does not also pass through the calculator's key handling there.
        return false;
      }
      case QEvent::KeyRelease:
        return false;
      case QEvent::FocusOut:
        // A text that did not become a base goes back before the up-down reads it.
        if (!BaseOf(ud->Buddy()->text())) ud->SetPosition(ud->Position());
        // Unlike the keys, the loss of focus goes on to the base class.
        break;
      default: break;
    }
  }
  return TPocketForm::eventFilter(watched, e);
}

TFsysteme::~TFsysteme() {
  // The up-downs still exist after this body has run. Without the disconnect a late Click could
  // call a handler while the form is being taken apart.
  udBase1->disconnect(this);
  udBase2->disconnect(this);
}

void TFsysteme::seBase1Change() {
  // The calculator must know the new base before the displays are read from it.
  calc_.SetBase1(udBase1->Position());
  ShowDisplay();
}

void TFsysteme::seBase2Change() {
  calc_.SetBase2(udBase2->Position());
  ShowDisplay();
}

void TFsysteme::LayoutForm() {
  // The parts are stacked without gaps: 12 + 32 = 44 is the top of the lower display, and 44 + 32
  // = 76 the top of the keypad. Each up-down starts where its edit ends, at 294 + 20 = 314.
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
  // Both texts are fetched each time, so a change to either base leaves no display out of date.
  lbResult1->setText(QString::fromStdString(calc_.Display1()));
  lbResult2->setText(QString::fromStdString(calc_.Display2()));
}

static const bool registered = RegisterSheet({"MSysteme", "", [](QWidget* owner) {
                                                return new TFsysteme(owner);
                                              }});

/*
 * Turns mouse clicks and key strokes into key codes for one calculator object and shows its state
 * afterwards. Button clicks come through CalcButtonClick and keyboard input through the event
 * filter; both end in Key, which passes the code on and then calls ShowDisplay. Tab in a
 * two-column calculator goes to KeyRelease instead. The sign of calc_.Spalte() tells the two kinds
 * of calculator apart: negative means no entry columns, 0 or 1 names the active one. A derived
 * form creates its widgets first and then calls FinishCreate.
 */
#include "UPocketForm.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/settings/Uinit.h"
#include "core/frame/UHelp.h"
#include "core/frame/ULayout.h"
#include "core/frame/UMessage.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"

// The calculator is only bound here and not called: if it is a member of the derived form, it is
// not constructed until this constructor has returned.
TPocketForm::TPocketForm(QWidget* owner, TTextIndex topic, TPocketKeys& calc)
    : QWidget(owner),
      Eingabe(new QGroupBox(this)),
      Legende1(new QGroupBox(this)),
      btnOK1(new QPushButton(Legende1)),
      btnESC1(new QPushButton(Legende1)),
      btnHelp1(new QPushButton(Legende1)),
      paDisplay2(new QFrame(Eingabe)),
      paDisplay1(new QFrame(Eingabe)),
      paTastenfeld(new QFrame(Eingabe)),
      tx(topic),
      calc_(calc) {
  // Closing the window destroys the form, so no pointer to it may be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  setWindowTitle(QStringLiteral("Rechner"));
  Eingabe->setObjectName(QStringLiteral("Eingabe"));
  Legende1->setObjectName(QStringLiteral("Legende1"));
  btnOK1->setObjectName(QStringLiteral("btnOK1"));
  btnESC1->setObjectName(QStringLiteral("btnESC1"));
  btnHelp1->setObjectName(QStringLiteral("btnHelp1"));
  paDisplay2->setObjectName(QStringLiteral("paDisplay2"));
  paDisplay1->setObjectName(QStringLiteral("paDisplay1"));
  paTastenfeld->setObjectName(QStringLiteral("paTastenfeld"));
  for (QFrame* row : {paDisplay2, paDisplay1}) row->setFrameStyle(QFrame::Panel | QFrame::Raised);
  connect(btnOK1, &QPushButton::clicked, this, &TPocketForm::OkBtnClick);
  connect(btnESC1, &QPushButton::clicked, this, &TPocketForm::Legende1BtnEscClick);
  connect(btnHelp1, &QPushButton::clicked, this, &TPocketForm::Legende1BtnHelpClick);
  for (int i = 0; i < 10; ++i) {
    const QByteArray name = "Button" + QByteArray::number(i);
    // The code is the character of the digit itself, so button 7 sends the same code as typing 7.
    Button[i] = AddKey(name.constData(), QString::number(i), U'0' + i);
  }
  ButtonSign = AddKey("ButtonSign", QStringLiteral("±"), '#');
  ButtonAdd = AddKey("ButtonAdd", QStringLiteral("+"), '+');
  ButtonSub = AddKey("ButtonSub", QStringLiteral("--"), '-');
  ButtonMult = AddKey("ButtonMult", QStringLiteral("×"), '*');
  ButtonDiv = AddKey("ButtonDiv", QStringLiteral("÷"), '/');
  ButtonAuf = AddKey("ButtonAuf", QStringLiteral("("), '(');
  ButtonZu = AddKey("ButtonZu", QStringLiteral(")"), ')');
  ButtonEq = AddKey("ButtonEq", QStringLiteral("="), '=');
  ButtonCE = AddKey("ButtonCE", QStringLiteral("CE"), KeyCE);
  ButtonAC = AddKey("ButtonAC", QStringLiteral("AC"), KeyAC);
}

QPushButton* TPocketForm::AddKey(const char* name, const QString& caption, char32_t code) {
  auto* b = new QPushButton(caption, paTastenfeld);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  // CalcButtonClick reads the code back from this property, so one handler serves all the keys.
  b->setProperty("Tag", static_cast<uint>(code));
  connect(b, &QPushButton::clicked, this, [this, b] { CalcButtonClick(b); });
  return b;
}

QLabel* TPocketForm::AddDisplay(QFrame* row, const char* panelName, const char* labelName) {
  auto* panel = new QFrame(row);
  panel->setObjectName(QString::fromLatin1(panelName));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* label = new QLabel(panel);
  label->setObjectName(QString::fromLatin1(labelName));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Without this the label would not paint the background colour that SetColors puts into its
  // palette.
  label->setAutoFillBackground(true);
  return label;
}

// Has to run in the derived constructor after the last widget is made: the filter reaches only
// children that exist by now, and relayout and ShowDisplay call hooks that are pure virtual in
// this class.
void TPocketForm::FinishCreate() {
  calc_.Beep = [] { MessageBeep(MB_ICONHAND); };
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  relayout();
  ShowDisplay();
}

void TPocketForm::relayout() {
  setWindowTitle(QString::fromStdString(GetText(tx, 0)));
  calc_.UpdateTexts();
  // The size is fixed before the legend is placed, because SetLegendBox works from width().
  setFixedSize(Zoomed(430), Zoomed(254));
  SetLegendBox(width(), Eingabe, Legende1, btnOK1, btnESC1, btnHelp1);
  ApplyFont(Eingabe, CaptionFont);
  LayoutForm();
  // A label panel holds its label whole.
  for (QLabel* l : Eingabe->findChildren<QLabel*>())
    if (auto* panel = qobject_cast<QFrame*>(l->parentWidget()); panel && panel->frameShadow() == QFrame::Sunken)
      l->setGeometry(panel->contentsRect());
}

void TPocketForm::Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Zoomed(left), Zoomed(top), Zoomed(width), Zoomed(height));
}

void TPocketForm::LayoutKeyPad(int functionColumns, int top, const std::vector<TKeyRow>& rows) {
  const int key = Zoomed(32);
  // The digit group is always three keys wide, which gives the 3 in the last term. With two
  // function columns and no zoom the groups start at 12, 12 + 64 + 16 = 92 and 12 + 160 + 32 =
  // 204. The gaps of 16 are not zoomed.
  const int groupLeft[3] = {Zoomed(12), Zoomed(12) + functionColumns * key + 16,
                            Zoomed(12) + (functionColumns + 3) * key + 32};
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int g = 0; g < 3; ++g) {
      int left = groupLeft[g];
      for (QPushButton* b : rows[r][g]) {
        // A nullptr matches neither wide key and so counts as one column.
        const int span = b == Button[0] || b == ButtonEq ? 2 : 1;
        if (b) {
          b->setGeometry(left, Zoomed(top) + static_cast<int>(r) * key, span * key, key);
          ApplyFont(b, CaptionFont);
        }
        // Stands outside the test for b, so that an empty place still moves the following keys to
        // the right.
        left += span * key;
      }
    }
}

const QColor& TPocketForm::DisplayGrey() {
  static const QColor grey(238, 238, 238);
  return grey;
}

void TPocketForm::SetColors(QLabel* label, const QColor& background, const QColor& text) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, ReadableColor(text, background));
  label->setPalette(p);
}

void TPocketForm::ShowColumns(QLabel* column0, QLabel* column1) {
  // A calculator without entry columns reports a negative value, which would leave both labels
  // grey.
  const int active = calc_.Spalte();
  SetColors(column0, active == 0 ? Qt::yellow : DisplayGrey(), active == 0 ? Qt::red : Qt::black);
  SetColors(column1, active == 1 ? Qt::yellow : DisplayGrey(), active == 1 ? Qt::red : Qt::black);
}

void TPocketForm::CalcButtonClick(QPushButton* sender) {
  // The NoFocus policy keeps clicks and Tab from focusing a key button, but an explicit setFocus
  // still works.
  ButtonEq->setFocus(Qt::OtherFocusReason);
  Key(sender->property("Tag").toUInt());
}

void TPocketForm::Key(char32_t key) {
  calc_.KeyPress(key);
  ShowDisplay();
}

void TPocketForm::Legende1BtnEscClick() {
  // Within an MDI area the surrounding subwindow is closed, so that no empty frame stays behind.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void TPocketForm::Legende1BtnHelpClick() { ShowHelpContext(this, HelpContextOf(tx)); }

void TPocketForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  ButtonEq->setFocus(Qt::OtherFocusReason);
}

// Returning true swallows the event; returning false lets the watched widget handle it as usual.
bool TPocketForm::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      return KeyDown(watched, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
      // An unhandled release travels up through the parents, which carry this filter too; only the
      // focused widget's turn counts.
      return watched == QApplication::focusWidget() && KeyUp(static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonRelease:
      if (auto* label = qobject_cast<QLabel*>(watched)) {
        LabelClick(label);
        ShowDisplay();
      }
      return false;
    default:
      return false;
  }
}

bool TPocketForm::KeyDown(QObject* receiver, QKeyEvent* e) {
  // The key goes to the dispatcher once, where it arrives first: at the focused child.
  QWidget* focus = QApplication::focusWidget();
  // An unhandled key is offered to each parent in turn, and without this test one "5" could be
  // entered several times. The form itself accepts a key only when it has the focus or when the
  // focus lies outside it.
  if (receiver != focus && !(receiver == this && (!focus || !isAncestorOf(focus)))) return false;
  if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Key('=');
      // Swallowed, so that the focused widget does not act on Enter as well.
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // True keeps Qt from moving the focus with Tab; with a single entry the key keeps its usual
      // effect.
      return calc_.Spalte() >= 0;  // two columns: the column switches on release
    case Qt::Key_Backspace:
      Key(KeyBackspace);
      return false;
    default:
      // A key such as Shift alone has an empty text, so nothing is sent for it.
      for (char32_t c : e->text().toUcs4()) Key(c);
      return false;
  }
}

bool TPocketForm::KeyUp(QKeyEvent* e) {
  // Holding Tab down produces repeated releases, which would flip the column back and forth.
  if (calc_.Spalte() < 0 || e->isAutoRepeat()) return false;
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    calc_.KeyRelease(KeyTab);
    ShowDisplay();
  }
  ButtonEq->setFocus(Qt::OtherFocusReason);
  return false;
}

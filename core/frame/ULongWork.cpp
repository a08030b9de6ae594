/*
 * Keeps a long computation on the window's thread by running the pending events from inside the
 * poll the computation calls. Run installs an application-wide event filter, hands the work that
 * poll and repeats the work while a restart is asked for; its finish step then takes the filter
 * off again. Event handlers reach the running work only through the flags stop_, again_ and
 * close_, which the poll's answer or the end of Run turns into action, so a work that seldom polls
 * reacts late.
 */
#include "ULongWork.h"

#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "core/calc/UCalc.h"
#include "core/frame/UWorksheet.h"
#include "platform/Plot3D.h"
#include "platform/RChart.h"
#include "platform/Rot3D.h"

namespace {

// The evaluator's globals as they are now, to be put back after the events of a slice.
struct TEvaluatorState {
  // The initializers read the globals, so creating the object is what saves them.
  int angleMode = AngleMode;
  Extended y = VarY, z = VarZ, k = VarK;
  void Restore() const {
    AngleMode = angleMode;
    VarY = y;
    VarZ = z;
    VarK = k;
  }
};

bool IsKey(QEvent::Type t) {
  return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
}

bool IsClick(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

TLongWork::TLongWork(TWorksheet* sheet) : QObject(sheet), sheet_(sheet) {}

void TLongWork::StopAndClose() {
  stop_ = true;
  close_ = true;
}

bool TLongWork::Run(const TWork& work, const std::function<void()>& show) {
  // This call comes from an event handled inside Poll, with the first Run still on the stack. Its
  // own work and show are dropped; the first Run repeats the ones it was given.
  if (running_) {
    again_ = true;
    return false;
  }
  running_ = true;
  stop_ = again_ = close_ = false;
  show_ = show;
  busyCursor_ = false;
  qApp->installEventFilter(this);
  sinceEvents_.start();
  sinceShow_.start();
  // Needed on both ways out, the normal one and the exception, or the filter would go on
  // swallowing the worksheet's input.
  auto finish = [this] {
    stoppedByEsc_ = stop_ && !close_;
    qApp->removeEventFilter(this);
    if (busyCursor_) QApplication::restoreOverrideCursor();
    show_ = nullptr;
    running_ = again_ = false;
    // Closed once the caller has left the worksheet's code.
    if (close_) QMetaObject::invokeMethod(sheet_, [s = sheet_] { s->CloseSheet(); }, Qt::QueuedConnection);
  };
  const TPoll poll = [this] { return Poll(); };
  bool done = false;
  try {
    do {
      // Cleared before each pass, so only a request made during the pass repeats it. A stop wins
      // over a restart.
      again_ = false;
      work(poll);
      done = !stop_ && !again_;
    } while (again_ && !stop_);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return done;
}

bool TLongWork::Poll() {
  if (sinceEvents_.elapsed() >= EventInterval) {
    // Work that ends within a slice never changes the cursor.
    if (!busyCursor_) {
      QApplication::setOverrideCursor(Qt::BusyCursor);
      busyCursor_ = true;
    }
    if (show_ && sinceShow_.elapsed() >= ShowInterval) {
      show_();
      sinceShow_.start();
    }
    const TEvaluatorState kept;
    QCoreApplication::processEvents();
    kept.Restore();
    // Started after the events, so the time their handlers took does not shorten the next slice of
    // work.
    sinceEvents_.start();
  }
  return stop_ || again_;
}

bool TLongWork::InputPasses(const QObject* target, const QEvent* e) const {
  if (IsKey(e->type())) return false;
  for (int p = 0; p < sheet_->PageCount(); ++p)
    if (target == sheet_->BtnESC(p) || target == sheet_->BtnHelp(p)) return true;
  // The mouse event may go to a child inside a chart or scroll bar, so the parents are searched up
  // to the worksheet.
  for (const QObject* o = target; o && o != sheet_; o = o->parent())
    if (qobject_cast<const RChart*>(o) || qobject_cast<const Rot3D*>(o) || qobject_cast<const Plot3D*>(o) ||
        qobject_cast<const QScrollBar*>(o))
      return true;
  return false;
}

bool TLongWork::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type t = e->type();
  if (!IsKey(t) && !IsClick(t)) return false;
  const auto* w = qobject_cast<const QWidget*>(watched);
  // The filter sees the events of the whole program; objects that are no widgets and widgets
  // outside the worksheet's window pass untouched.
  if (!w || (w != sheet_ && !sheet_->isAncestorOf(w))) return false;
  if (t == QEvent::KeyPress && static_cast<const QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    Stop();
    return true;
  }
  return !InputPasses(watched, e);
}

// Acting on a long work while it runs, without racing a clock: the action runs at the first
// pass of the events at which its condition holds (checked at every pass), so it happens during
// the work however fast or slow the machine is.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <functional>

// Whether a long work runs and has let the events run (it shows the busy cursor from its first
// slice on).
inline bool LongWorkShowsBusy() {
  return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

// Runs `act` once, at the first pass of the events at which `ready` holds; the check ends with
// `context`.
inline void WhenReady(QObject* context, std::function<bool()> ready, std::function<void()> act) {
  auto* check = new QTimer(context);
  check->setInterval(0);
  QObject::connect(check, &QTimer::timeout, context, [check, ready = std::move(ready), act = std::move(act)] {
    if (!ready()) return;
    check->stop();
    check->deleteLater();
    act();
  });
  check->start();
}

// Runs `act` once the long work that starts next lets the events run.
inline void WhenBusy(QObject* context, std::function<void()> act) {
  WhenReady(context, LongWorkShowsBusy, std::move(act));
}

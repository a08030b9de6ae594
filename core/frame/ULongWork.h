// Work of a worksheet that can take longer than a frame (a drawing of long terms or of many
// summands, a surface of long terms, a list of many values) runs on the window's thread in
// slices, so the window stays responsive: the computation (standard C++, core/calc/UPoll.h) asks
// its poll now and then, and the poll lets the events run every few milliseconds.
//
// While the work runs
//   - the busy cursor shows (from the first slice on: work that ends within one leaves the
//     cursor alone);
//   - the window paints, and every tenth of a second the worksheet's show hook runs (a chart
//     shows what is drawn so far);
//   - ESC (the key or the worksheet's ESC button) stops it, and so does closing the worksheet,
//     which then closes once the work has ended;
//   - input to the worksheet's fields, buttons and pages is not taken (the givens stay as the
//     work read them); its charts, scenes and surfaces keep their mouse, its scroll bars and
//     Help button work, and every other window of the program works as always;
//   - the evaluator's angle mode and its variables Y, Z and K are the work's own: what other
//     windows do with them between two slices is undone before the work goes on.
// A second Run while the work runs (a redraw asked for by the chart's mouse, its menu or the
// chart settings) stops the work and runs it once more from its start, with what is current
// then.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

#include "core/calc/UPoll.h"

class TWorksheet;

class TLongWork : public QObject {
 public:
  using TWork = std::function<void(const TPoll& poll)>;

  // Milliseconds of work between two passes of the events, and between two shows.
  static constexpr int EventInterval = 15;
  static constexpr int ShowInterval = 100;

  explicit TLongWork(TWorksheet* sheet);

  // Runs the work until it ends or is stopped; true when it ran to its end. While the work
  // runs, a second call runs it again from its start and returns false at once. Exceptions of
  // the work pass on after the worksheet is put back.
  bool Run(const TWork& work, const std::function<void()>& show = {});
  bool Running() const { return running_; }
  // Stops the work at its next poll, for good (ESC).
  void Stop() { stop_ = true; }
  // Stops the work and closes the worksheet once it has ended.
  void StopAndClose();
  // Whether the work runs and the worksheet closes once it has ended.
  bool ClosesAfterwards() const { return running_ && close_; }
  // Whether the last run ended by ESC (not by closing the worksheet).
  bool StoppedByEsc() const { return stoppedByEsc_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool Poll();
  // Whether an input event for w may reach it while the work runs.
  bool InputPasses(const QObject* w, const QEvent* e) const;

  TWorksheet* sheet_;
  std::function<void()> show_;
  QElapsedTimer sinceEvents_, sinceShow_;
  bool running_ = false;
  bool stop_ = false;     // ESC or closing
  bool again_ = false;    // a second Run: start over
  bool close_ = false;    // close the worksheet when the work has ended
  bool busyCursor_ = false;
  bool stoppedByEsc_ = false;
};

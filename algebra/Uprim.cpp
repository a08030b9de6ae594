/*
 * Searches for primes or twin primes between two bounds in the GUI thread and stays responsive by
 * polling. Calculate hands PrimSearch a poll function that lets events run; an ESC among them sets
 * stopped, and the next answer of the poll ends the search. The flag running tells Busy and
 * EscClicked that a search is under way, so it must be reset on each way out that leaves the form
 * alive.
 */
#include "Uprim.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "algebra/calc/UprimCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/URadioGroup.h"

namespace {
const bool registered = RegisterSheet({"MPrim", "prim", [](QWidget* owner) { return new TFPrim(owner); }});

constexpr int kEventInterval = 20;  // milliseconds between two event passes of a search
}  // namespace

TFPrim::TFPrim(QWidget* owner) : TWorksheet(owner, IPrim, "prim") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  Edit1Lbl = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2Lbl = new QLabel(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  Auswahl = new TRadioGroup(Eingabe());
  Auswahl->setItems({T(4), T(5)});
  Auswahl->setItemIndex(0);
  BindKey("a", Edit1);
  BindKey("b", Edit2);
  Edit1Lbl->setObjectName(QStringLiteral("Edit1Lbl"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2Lbl->setObjectName(QStringLiteral("Edit2Lbl"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Auswahl->setObjectName(QStringLiteral("Auswahl"));
  FinishCreate();
}

void TFPrim::LayoutForm() {
  Auswahl->setItems({T(4), T(5)});
  ApplyFont(Auswahl, OptionFont);
  const QString caption1 = T(2) + QStringLiteral(" a = "), caption2 = T(3) + QStringLiteral(" b = ");
  // One width for both captions, so that the two edits line up.
  const int labelWidth = std::max(TextWidth(this, caption1), TextWidth(this, caption2));
  SetLabelEdit(Edit1Lbl, Edit1, ColLeft[1], RowTop[4], labelWidth, caption1);
  SetLabelEdit(Edit2Lbl, Edit2, ColLeft[1], RowTop[5] + HalfRow, labelWidth, caption2);
  Auswahl->setGeometry(ColLeft[5], RowTop[3], ColLeft[3], RowTop[4]);
  Auswahl->layoutItems((RowTop[4] - QFontMetrics(Auswahl->font()).height()) / 2 - 2);
}

void TFPrim::ShowPage(int page) {
  if (page != 1) return;
  // CheckFields fills a and b, which Calculate then reads.
  if (!CheckFields({{Edit1, &a, 'N'}, {Edit2, &b, 'N'}})) return;
  Trap([this] { Calculate(); });
}

void TFPrim::EscClicked() {
  // During a search ESC only leaves a request for the poll to find; otherwise it closes the sheet.
  if (running)
    stopped = true;
  else
    CloseSheet();
}

void TFPrim::LetEventsRun() {
  // A poll 5 ms after the last pass returns at once, one after 25 ms lets events run. An invalid
  // timer counts as due.
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventInterval) return;
  // Started before the pass, so the time spent on events counts too: after a pass of 30 ms the
  // next poll is due immediately.
  sinceEvents_.start();
  QCoreApplication::processEvents();  // touches nothing of the form afterwards
}

void TFPrim::Calculate() {
  running = true;
  stopped = false;
  ShowLines(Memo, {M(1).toStdString()});
  const TPrimTexts texts{T(6).toStdString(), T(7).toStdString(), T(8).toStdString(),
                         T(9).toStdString(), T(10).toStdString(), T(11).toStdString()};
  // Index 1 selects twins; any other index, even none, means primes.
  const TPrimSel sel = Auswahl->itemIndex() == 1 ? psTwins : psPrimes;
  const int lineLength = MemoLineLength(Memo);
  // Events that run during the search may not free the worksheet (it refuses to close while
  // running), but the search checks anyway before it touches the form again.
  QPointer<TFPrim> self(this);
  // Makes the first poll of this search run events without waiting.
  sinceEvents_.invalidate();
  const TPrimPoll poll = [this, self] {
    LetEventsRun();
    // self is tested first, so that stopped is not read from a form that has been freed.
    return !self || stopped;
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TPrimSearch result;
  try {
    result = PrimSearch(a, b, sel, lineLength, texts, poll);
  } catch (...) {
    // Override cursors are stacked, so the one set above needs its own restore on this path as
    // well.
    QApplication::restoreOverrideCursor();
    // Left set, the flag would keep the sheet busy and ESC would no longer close it.
    if (self) running = false;
    throw;
  }
  QApplication::restoreOverrideCursor();
  if (!self) return;
  ShowLines(Memo, result.lines);
  running = false;
}

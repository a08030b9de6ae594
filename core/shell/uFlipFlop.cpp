/*
 * Runs a colour-flipping puzzle in which the board alone holds the game state and the buttons only
 * mirror it. A cell button passes its code to pan11Click, which has the board flip its flags, and
 * ShowBoard then copies them to the button colours. A change to the board is therefore invisible
 * until ShowBoard runs. Showing the dialog scrambles the board, and solving it enables the button
 * for another game.
 */
#include "uFlipFlop.h"

#include <QEvent>
#include <QShowEvent>
#include <QLabel>
#include <QPushButton>
#include <chrono>

#include "core/text/UText.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"

void TFlipBoard::Toggle(int code) {
  if (IsCell(code)) white_[code] = !white_[code];
}

// Clicks undo themselves and their order does not matter, so repeating the same ones restores a
// board. At corner 11 the codes 1 and 10 drop out, and 11, 12 and 21 turn.
void TFlipBoard::Click(int code) {
  // Neighbours across the edge have codes that name no cell (0x, x0, x5, 5x).
  for (int k : {code - 10, code - 1, code, code + 1, code + 10}) Toggle(k);
}

void TFlipBoard::Scramble(std::mt19937& random) {
  std::uniform_int_distribution<int> index(0, 3);
  for (int i = 0; i < 100; ++i) {
    const int a = index(random);
    const int b = index(random);
    Click(10 * (a + 1) + b + 1);
  }
}

bool TFlipBoard::White(int code) const { return IsCell(code) && white_[code]; }

// Either colour wins, since the cells are compared with cell 11 and not with a fixed colour.
bool TFlipBoard::Solved() const {
  const bool first = white_[11];
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c)
      if (white_[10 * r + c] != first) return false;
  return true;
}

TFlipFlop::TFlipFlop(QWidget* parent)
    : QDialog(parent),
      random_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {
  setWindowTitle(QStringLiteral("Flip Flop"));
  setFixedSize(269, 279);
  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Label3 = new QLabel(this);
  int top = 8;
  for (QLabel* l : {Label1, Label2, Label3}) {
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(8, top, 253, 17);
    top += 17;
  }
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) {
      auto* cell = new QPushButton(this);
      cell->setGeometry(56 + 40 * (c - 1), 72 + 40 * (r - 1), 40, 40);
      cell->setFlat(true);
      cell->setAutoFillBackground(true);
      cell->setFocusPolicy(Qt::NoFocus);
      const int code = 10 * r + c;
      connect(cell, &QPushButton::clicked, this, [this, code] { pan11Click(code); });
      Cells[(r - 1) * 4 + (c - 1)] = cell;
    }
  }
  Button1 = new QPushButton(this);
  Button1->setGeometry(56, 238, 160, 25);
  Button1->setEnabled(false);
  connect(Button1, &QPushButton::clicked, this, &TFlipFlop::belegen);
  relayout();
  ShowBoard();
}

void TFlipFlop::relayout() {
  // The external language has no texts for the puzzle: it keeps the English ones.
  auto text = [](int i) {
    return QString::fromStdString(Language == 3 ? GetTextEn(IFlipFlop, i) : GetText(IFlipFlop, i));
  };
  Label1->setText(text(1));
  Label2->setText(text(2));
  Label3->setText(text(3));
  Button1->setText(text(4));
}

void TFlipFlop::ShowBoard() {
  for (int i = 0; i < 16; ++i) {
    // Inverse of the index used to fill Cells: i = 6 gives row 2, column 3, code 23.
    const int code = 10 * (i / 4 + 1) + i % 4 + 1;
    QPalette p = Cells[i]->palette();
    p.setColor(QPalette::Button, Board.White(code) ? Qt::white : ToQColor(clRed));
    Cells[i]->setPalette(p);
  }
}

void TFlipFlop::belegen() {
  Board.Scramble(random_);
  ShowBoard();
  Button1->setEnabled(false);
}

void TFlipFlop::pan11Click(int code) {
  Board.Click(code);
  ShowBoard();
  // Later clicks leave the button enabled even if they break the solution; only belegen disables
  // it.
  if (Board.Solved()) Button1->setEnabled(true);
}

void TFlipFlop::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window, and must not discard a running game.
  if (!e->spontaneous()) belegen();
}

void TFlipFlop::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) relayout();
  QDialog::changeEvent(e);
}

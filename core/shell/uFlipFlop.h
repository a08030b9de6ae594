// The hidden 4 x 4 colour puzzle of the status line: a click turns a cell and its four
// neighbours; the board is solved when all sixteen cells have one colour.
#pragma once

#include <QDialog>
#include <array>
#include <random>

class QLabel;
class QPushButton;

// The board: cells addressed by the code 10 * row + column (rows and columns 1 to 4).
class TFlipBoard {
 public:
  // Turns one cell between red and white; codes that name no cell do nothing.
  void Toggle(int code);
  // A click: the cell and its neighbours above, below, left and right.
  void Click(int code);
  // 100 random clicks, so the board stays solvable.
  void Scramble(std::mt19937& random);
  bool White(int code) const;
  bool Solved() const;

 private:
  static bool IsCell(int code) { return code / 10 >= 1 && code / 10 <= 4 && code % 10 >= 1 && code % 10 <= 4; }
  std::array<bool, 45> white_{};  // by code; all red at the start
};

class TFlipFlop : public QDialog {
  Q_OBJECT

 public:
  explicit TFlipFlop(QWidget* parent = nullptr);

  TFlipBoard Board;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QPushButton* Button1 = nullptr;
  std::array<QPushButton*, 16> Cells{};  // row by row

 public slots:
  void belegen();                // a new game
  void pan11Click(int code);     // a click on a cell
  void relayout();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void ShowBoard();
  std::mt19937 random_;
};

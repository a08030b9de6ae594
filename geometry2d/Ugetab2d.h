// The dialog for a line through two points of the plane: the points A and B in a grid of x and
// y. OK checks the four cells as terms (an empty cell is 0), in the order A.x, A.y, B.x, B.y;
// when all pass the dialog closes with Accepted and p1, p2 hold the points; otherwise message 22
// shows, the first refused cell is selected and the dialog stays open. ESC, the Escape key and
// closing the window leave with Rejected.
#pragma once

#include <QDialog>

#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TStringGrid;

class TFGetAB2D : public QDialog {
  Q_OBJECT

 public:
  explicit TFGetAB2D(QWidget* owner = nullptr);

  Q_INVOKABLE void relayout();
  void OKBtnClick();
  void ESCBtnClick() { reject(); }

  TVec2 p1{0, 0};  // A, valid after OK
  TVec2 p2{0, 0};  // B

  QLabel* Label1;
  TStringGrid* Punkte;
  QPushButton* OKBtn;
  QPushButton* ESCBtn;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TTextIndex tx = IGetAB;
};

// What the worksheets of lines do with the dialog: opens it with `owner` as owner; after OK
// writes the line through the two points into the fields a, b, c, or, when the points
// coincide, shows message `indeterminate` and leaves the fields alone; then focuses `focus`.
// Returns whether the fields were written.
bool AskLineThroughPoints(QWidget* owner, QLineEdit* a, QLineEdit* b, QLineEdit* c, int indeterminate,
                          QWidget* focus);

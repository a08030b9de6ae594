// The small modal input dialogs of the spatial worksheets: points (TFGetAB3D, TFGetABC) and a
// plane in vector form (TFGetVGl). A worksheet creates one for each use with itself as owner,
// shows it with exec() and, when that returns QDialog::Accepted, reads its public result fields:
//
//   TFGetAB3D dlg(this);
//   if (dlg.exec() == QDialog::Accepted) { ... dlg.p1 ... dlg.p2 ... }
//
// OK checks every input as a term (an empty one counts as 0) in reading order and writes the
// values into the result fields whether or not they pass; when all pass, the dialog closes with
// Accepted; otherwise message 22 shows once and the first refused input gets the focus, and the
// dialog stays open. ESC (and the Escape key) closes it with Rejected. The dialogs lay
// themselves out from the layout metrics whenever they are shown or the zoom or language
// changes.
#pragma once

#include <QDialog>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"

class QLabel;
class QPushButton;
class TStringGrid;

class TSpaceDialog : public QDialog {
  Q_OBJECT

 public:
  // Lays the dialog out anew.
  Q_INVOKABLE void relayout();

  void OKBtnClick();
  void ESCBtnClick() { reject(); }

  QLabel* Label1;
  QPushButton* OKBtn;
  QPushButton* ESCBtn;

 protected:
  TSpaceDialog(QWidget* owner, TTextIndex topic);

  // Places the inputs, Label1 and the buttons and sets the dialog's size.
  virtual void LayoutDialog() = 0;
  // Reads every input into the result fields; true when all pass, else shows the refusal.
  virtual bool ReadInputs() = 0;
  // The two buttons Zoomed(80) x Zoomed(24) at the given top, OK `inset` from the left and ESC
  // `inset` from the right edge of a dialog `width` wide.
  void PlaceButtons(int top, int inset, int width);

  void showEvent(QShowEvent* e) override;

  TTextIndex tx;
};

// The dialogs that take points in a grid: columns x, y, z, one row per point (A, B, ...).
class TPointsDialog : public TSpaceDialog {
  Q_OBJECT

 public:
  TStringGrid* Grid() const { return Punkte; }

 protected:
  // The points are written to the given result fields, in row order.
  TPointsDialog(QWidget* owner, TTextIndex topic, std::vector<TVec3*> points);

  void LayoutDialog() override;
  bool ReadInputs() override;

  TStringGrid* Punkte;

 private:
  std::vector<TVec3*> points_;
};

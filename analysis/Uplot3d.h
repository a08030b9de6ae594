// The surface worksheet: a term f(x, y) that may contain u, the term u(x, y), the ranges in x,
// y and z and the number of lines on the input page; the surface, rotatable and zoomable with
// the mouse, on the plot page.
#pragma once

#include <QLineEdit>

#include "core/frame/UWorksheet.h"

class Plot3D;
class QCheckBox;
class QLabel;
class TUpDown;

class TFPlot3d : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFPlot3d(QWidget* owner = nullptr);

  QLineEdit *Editf1, *Editf2, *Editx1, *Editx2, *Edity1, *Edity2, *Editz1, *Editz2, *edSpin;
  QCheckBox *cbSymmetrisch, *cbGitter, *cbAutoScale;
  TUpDown* udSpin;
  Plot3D* Plot3D1;

  // While "symmetric" is checked, a valid x from of value v sets the x and y ranges to
  // -|v| .. |v|.
  void Editx1Change();
  // A click on any of the three check boxes: with "symmetric" checked the x and y ranges become
  // -v .. v for the largest magnitude v among the valid range fields (10 when that is 0).
  void cbSymmetrischClick();

  void Snapshot() override;
  void PrintSheet() override;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Editf1; }

 private:
  QLabel *Lblf1, *Lblf2, *Lblx1, *Lblx2, *Lbly1, *Lbly2, *lblz1, *lblz2, *LblLinien;
  void SetSymmetric(Extended v);
};

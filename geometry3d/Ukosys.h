// The worksheet of the coordinate systems: one point typed in the chosen system (cartesian,
// spherical or cylindrical) and angle unit (degrees, radians or gon, the program's AngleMode);
// a change of system or unit converts the fields in place; the result page lists the point in
// all three systems.
#pragma once

#include <QGroupBox>
#include <QLineEdit>

#include "core/frame/UWorksheet.h"
#include "core/frame/URadioGroup.h"

class TFKoSys : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFKoSys(QWidget* owner = nullptr);

  QLineEdit *Edit1, *Edit2, *Edit3;
  QLabel *Edit1Lbl, *Edit2Lbl, *EDit3Lbl;
  TRadioGroup *rbAuswahl, *rbWinkel;
  QPlainTextEdit* Memo;

  // The stored point in cartesian coordinates and the chosen system.
  TVec3 Point() const { return point_; }
  int Auswahl() const { return auswahl; }

  // A click on a system or on an angle unit.
  void rbAuswahlClick(int index);
  void rbWinkelClick(int index);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  // Reads the fields (empty as 0) in the chosen system and unit into the stored point; a field
  // that fails shows message 22 and leaves the point as it was.
  bool ReadPoint();
  // Shows the stored point in the chosen system, with its labels.
  void ShowPoint();
  void ShowLabels();

  TVec3 point_{0, 0, 0};
  int auswahl = 0;
};

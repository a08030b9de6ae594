// The worksheet of the signed distance between a point P and a plane E: a·x + b·y + c·z = d in
// space. Its keys live in the section "abstandPG", beside those of the point-line worksheet.
#pragma once

#include <QLineEdit>

#include "geometry3d/UDistanceSheet.h"

class QLabel;

class TFAbstPE : public TDistanceSheet {
  Q_OBJECT

 public:
  explicit TFAbstPE(QWidget* owner = nullptr);

  QLineEdit *edpx, *edpy, *edpz, *edex, *edey, *edez, *edet;

 protected:
  void LayoutForm() override;
  QWidget* FirstInput() const override { return edpx; }
  bool ReadInput() override;
  std::vector<std::string> ResultLines() const override;

 private:
  QLabel *lbA1, *lbA2, *L1x, *L1y, *L1z, *L1t;
  TVec3 p;
  TVec4 e;
};

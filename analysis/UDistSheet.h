// The worksheet of a discrete distribution (binomial, hypergeometric): its givens on the input
// page, the probability table on the result page and the probabilities above 0.00001 as
// three-dimensional bars on the chart page. Every visit of the result or chart page reads the
// fields and computes anew; every chart visit sets the ranges and the scroll bars (depth 10 of
// 50, angle 30 of 180) back.
#pragma once

#include <QLineEdit>

#include "analysis/UBarSheet.h"
#include "analysis/calc/UDistCalc.h"

class TDistSheet : public TBarSheet {
  Q_OBJECT

 public:
  TDistSheet(QWidget* owner, TTextIndex topic, std::string section, int barWidthNum, int barWidthDen);

 protected:
  // Reads and checks the fields (after the message, on the input page, false) and computes the
  // probabilities into probs_ with n_, kmin_ and kmax_.
  virtual bool ReadInput() = 0;
  // The probability table.
  virtual std::vector<std::string> TableLines() const = 0;

  void ShowPage(int page) override;
  void DrawChart() override;
  // An edit named `name` on the input page.
  QLineEdit* NewEdit(const char* name);

  TVector probs_;
  long long n_ = 0, kmin_ = 0, kmax_ = 0;
};

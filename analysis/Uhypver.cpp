/*
 * Reads n, m, r and the bounds k-min and k-max, and computes the hypergeometric probabilities that
 * the base sheet shows as table and bars. ReadInput checks the fields one by one, then against
 * each other, and only afterwards stores n_, kmin_, kmax_ and probs_. The values of m and r are
 * not kept as members, so TableLines takes their texts from the edits and the numbers from the
 * last successful ReadInput.
 */
#include "Uhypver.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "analysis/calc/UhypverCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"

namespace {
const bool registered = RegisterSheet({"MHypVer", "hypver", [](QWidget* owner) { return new TFHypVer(owner); }});
}  // namespace

TFHypVer::TFHypVer(QWidget* owner) : TDistSheet(owner, IHypVer, "hypver", 2, 3) {
  Edit1 = NewEdit("Edit1");
  Edit2 = NewEdit("Edit2");
  Edit3 = NewEdit("Edit3");
  Edit4 = NewEdit("Edit4");
  Edit5 = NewEdit("Edit5");
  for (QLabel** l : {&Lbl1, &Lbl2, &Lbl3, &Lbl4, &Lbl5}) *l = new QLabel(Eingabe());
  BindKey("n", Edit1);
  BindKey("m", Edit2);
  BindKey("r", Edit3);
  BindKey("kmin", Edit4);
  BindKey("kmax", Edit5);
  FinishCreate();
}

QString TFHypVer::TaskText() const {
  return T(1) + QStringLiteral("\n\n") + T(2) + QLatin1Char('\n') + T(3) + QLatin1Char('\n') + T(4) +
         QStringLiteral("\n\n") + T(5);
}

void TFHypVer::LayoutForm() {
  TDistSheet::LayoutForm();
  Aufgabe->resize(Aufgabe->width(), RowTop[5]);
  const int w = TextWidth(this, QStringLiteral("k-max = ")), w2 = TextWidth(this, QStringLiteral(" r = "));
  const int top = RowTop[5] + RowTop[2], top2 = RowTop[5] + RowTop[4];
  SetLabelEditFont2(Lbl1, Edit1, ColLeft[1], top, w, EditWidth, QStringLiteral("n = "), CaptionFont);
  SetLabelEditFont2(Lbl2, Edit2, ColLeft[4], top, w, EditWidth, QStringLiteral("m = "), CaptionFont);
  SetLabelEditFont2(Lbl3, Edit3, ColLeft[4] + ColLeft[3] + 2 * w2, top, w2, EditWidth, QStringLiteral(" r = "),
                    CaptionFont);
  SetLabelEditFont2(Lbl4, Edit4, ColLeft[1], top2, w, EditWidth, QStringLiteral("k-min = "), CaptionFont);
  SetLabelEditFont2(Lbl5, Edit5, ColLeft[4], top2, w, EditWidth, QStringLiteral("k-max = "), CaptionFont);
}

bool TFHypVer::ReadInput() {
  if (Edit4->text().trimmed().isEmpty()) Edit4->setText(QStringLiteral("0"));
  // An empty k-max takes the text of n: with n = 5 and both bounds empty the range is 0 to 5.
  if (Edit5->text().trimmed().isEmpty()) Edit5->setText(Edit1->text());
  Extended n, m, r, kmin, kmax;
  // the last invalid one of n, m, r, k-min keeps the focus
  if (!CheckFields({{Edit4, &kmin, 'N'}, {Edit3, &r, 'e'}, {Edit2, &m, 'e'}, {Edit1, &n, 'n'}, {Edit5, &kmax, 'n'}}))
    return false;
  const long long nn = static_cast<long long>(n), mm = static_cast<long long>(m), rr = static_cast<long long>(r);
  if (mm > MaxHypergeometricPopulation) {
    ShowError(22, Edit2);
    return false;
  }
  if (rr < 0) {
    ShowError(22, Edit3);
    return false;
  }
  // Both n and r must be below m: for m = 10 the largest accepted value of each is 9. An m of zero
  // or less needs no test of its own, because r is at least 0 here and rr >= mm then holds.
  if (nn >= mm || rr >= mm) {
    ShowError(22, BtnOK(0));  // no field is wrong by itself
    return false;
  }
  // Stored only after the last check, so refused input leaves the members of the previous
  // computation unchanged.
  n_ = nn;
  kmin_ = static_cast<long long>(kmin);
  kmax_ = static_cast<long long>(kmax);
  return Trap([&] { probs_ = HypergeometricProbabilities(nn, mm, rr); });
}

std::vector<std::string> TFHypVer::TableLines() const {
  return HypVerLines(Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
                     probs_, n_, kmin_, kmax_);
}

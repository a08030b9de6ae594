/*
 * Takes n, p, k-min and k-max from the input page, turns them into binomial probabilities and
 * supplies the base sheet with them for its table and bars. ReadInput is the gate: it fills empty
 * bounds, checks the fields and leaves probs_, n_, kmin_ and kmax_ behind. TableLines works from
 * that state, so it relies on a successful ReadInput before it.
 */
#include "Ubinver.h"

#include <QGroupBox>
#include <QLabel>

#include "analysis/calc/UbinverCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"

namespace {
const bool registered = RegisterSheet({"MBinVer", "binver", [](QWidget* owner) { return new TFBinVer(owner); }});
}  // namespace

TFBinVer::TFBinVer(QWidget* owner) : TDistSheet(owner, IBinVer, "binver", 3, 4) {
  Edit1 = NewEdit("Edit1");
  Edit2 = NewEdit("Edit2");
  Edit3 = NewEdit("Edit3");
  Edit4 = NewEdit("Edit4");
  for (QLabel** l : {&Lbl1, &Lbl2, &Lbl3, &Lbl4, &Label2}) *l = new QLabel(Eingabe());
  BindKey("n", Edit1);
  BindKey("p", Edit2);
  BindKey("kmin", Edit3);
  BindKey("kmax", Edit4);
  FinishCreate();
}

QString TFBinVer::TaskText() const {
  return T(1) + QLatin1Char('\n') + T(2) + QLatin1Char('\n') + T(3) + QLatin1Char('\n') + T(4);
}

void TFBinVer::LayoutForm() {
  TDistSheet::LayoutForm();
  Aufgabe->resize(Aufgabe->width(), ColLeft[4]);
  const int w = std::max(TextWidth(this, QStringLiteral("n = ")), TextWidth(this, QStringLiteral("k-max = ")));
  const int top = RowTop[6], top2 = RowTop[6] + RowTop[2];
  SetLabelEditFont2(Lbl1, Edit1, ColLeft[1], top, w, EditWidth, QStringLiteral("n = "), CaptionFont);
  SetLabelEditFont2(Lbl2, Edit2, ColLeft[4], top, w, EditWidth, QStringLiteral("p = "), CaptionFont);
  SetLabelEditFont2(Lbl3, Edit3, ColLeft[1], top2, w, EditWidth, QStringLiteral("k-min = "), CaptionFont);
  SetLabelEditFont2(Lbl4, Edit4, ColLeft[4], top2, w, EditWidth, QStringLiteral("k-max = "), CaptionFont);
  SetLabel2(Label2, Edit2->x() + Edit2->width() + ColLeft[1], top, 0, RowHeight,
            QStringLiteral("( 0 < p < 1 )"), CaptionFont);
}

bool TFBinVer::ReadInput() {
  if (Edit3->text().trimmed().isEmpty()) Edit3->setText(QStringLiteral("1"));
  // An empty k-max takes the text of n, so with n = 10 and both bounds empty the range is 1 to 10.
  if (Edit4->text().trimmed().isEmpty()) Edit4->setText(Edit1->text());
  Extended n, p, kmin, kmax;
  // the last invalid one of n, p, k-min, k-max keeps the focus
  if (!CheckFields({{Edit4, &kmax, 'n'}, {Edit3, &kmin, 'N'}, {Edit2, &p, 'e'}, {Edit1, &n, 'n'}}))
    return false;
  // Tested while n is still an Extended, because casting a value too large for long long would
  // have no defined result.
  if (n > MaxBinomialTrials) {
    ShowError(22, Edit1);
    return false;
  }
  if (p < 0 || p > 1) {
    ShowError(22, Edit2);
    return false;
  }
  n_ = static_cast<long long>(n);
  kmin_ = static_cast<long long>(kmin);
  kmax_ = static_cast<long long>(kmax);
  // The lambda reads n_, so n_ has to be set first. Trap's result is passed on, which makes a
  // failed computation count as failed input.
  return Trap([&] { probs_ = BinomialProbabilities(n_, p); });
}

std::vector<std::string> TFBinVer::TableLines() const {
  return BinVerLines(Edit1->text().toStdString(), Edit2->text().toStdString(), probs_, n_, kmin_, kmax_);
}

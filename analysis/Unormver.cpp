/*
 * Shows the normal density and its distribution function for a typed μ and σ, as a chart and as a
 * table. Opening either page goes through ReadInput, which accepts or refuses the two values and
 * keeps them in my and sig together with a proposed range; the chart and the table work from these
 * members. The values of the last chart set-up are remembered to decide between a fresh chart and
 * a mere redraw. A small widget paints the two formulas on the input page.
 */
#include "Unormver.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/calc/MathFault.h"
#include "core/calc/UCheck.h"
#include "core/calc/Uformat.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MNormVer", "normver", [](QWidget* owner) { return new TFNormVer(owner); }});

constexpr int GraphPage = 1, TablePage = 2;

// The formula of the density (1/(σ√(2π))·e^(−½((x − μ)/σ)²)) or of the distribution function
// (the integral of f(t) dt from −∞ to x), drawn in the comment colour.
class TFormulaPicture : public QWidget {
 public:
  TFormulaPicture(QWidget* parent, bool density) : QWidget(parent), density_(density) {
    // Clicks on the formula go through to the page beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // The size at the zoom, and the ink that reads on the group the formula stands in.
  void Fit() {
    // paintEvent does not test whether its text fits, so a longer formula or a larger font factor
    // needs a larger size here as well.
    resize(density_ ? QSize(Zoomed(212), Zoomed(76)) : QSize(Zoomed(165), Zoomed(50)));
    // The ink is worked out only here, so a changed comment colour shows after the next Fit, which
    // LayoutForm calls.
    ink_ = ReadableColor(CommentFont.color, TextBackground(this));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = CommentFont.font;
    font.setBold(false);
    // Both sizes derive from the comment font: 12 points give 14.4 for the main text and 10.8 for
    // the small one. The font must be set in points, since pointSizeF returns -1 for one set in
    // pixels.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.75);
    p.setPen(ink_);
    p.setFont(font);
    const QFontMetrics fm(font), sm(small);
    const int mid = height() / 2;
    int x = 2;
    // Draws at x and then moves x past the text, so successive calls form a line. The direct
    // drawText calls below leave x where it is and need their own step.
    auto text = [&](const QString& s, int baseline, const QFont& f) {
      p.setFont(f);
      p.drawText(x, baseline, s);
      x += QFontMetrics(f).horizontalAdvance(s);
    };
    if (density_) {
      text(QStringLiteral("f(x) = "), mid + fm.ascent() / 2 - 1, font);
      const QString den = QStringLiteral("σ·√(2π)");
      // The fraction is as wide as its denominator, with the 1 centred above the bar. The call of
      // text before has left the painter on the normal font, the one this width is measured with.
      const int w = fm.horizontalAdvance(den);
      p.drawLine(x, mid, x + w, mid);
      p.drawText(x + (w - fm.horizontalAdvance(QStringLiteral("1"))) / 2, mid - 3, QStringLiteral("1"));
      p.drawText(x, mid + fm.ascent() + 1, den);
      x += w + 4;
      text(QStringLiteral("· e"), mid + fm.ascent() / 2 - 1, font);
      text(QStringLiteral("−½·((x − μ)/σ)²"), mid - fm.ascent() / 2 + 2, small);
    } else {
      text(QStringLiteral("Φ(x) = "), mid + fm.ascent() / 2 - 1, font);
      QFont big = font;
      big.setPointSizeF(font.pointSizeF() * 2);
      // The left edge of the sign is kept because text moves x on, and both limits are placed from
      // this edge.
      const int integral = x;
      text(QStringLiteral("∫"), mid + QFontMetrics(big).ascent() / 2 - 2, big);
      p.setFont(small);
      p.drawText(integral + QFontMetrics(big).horizontalAdvance(QStringLiteral("∫")) - 2, sm.ascent(),
                 QStringLiteral("x"));
      p.drawText(integral, height() - 1, QStringLiteral("−∞"));
      // Leaves room for the lower limit, so that the integrand does not run into it.
      x += sm.horizontalAdvance(QStringLiteral("−∞"));
      text(QStringLiteral(" f(t)·dt"), mid + fm.ascent() / 2 - 1, font);
    }
  }

 private:
  bool density_;
  QColor ink_ = CommentFont.color;
};

}  // namespace

TFNormVer::TFNormVer(QWidget* owner) : TChartSheet(owner, INormVer, "normver") {
  AddPage(IPage, 1);
  RChart1 = AddChartPage(IPage, 4);
  RChart1->RRim = RChart1->LRim;  // room for the labels of Φ's scale on the right
  AddPage(IPage, 5);
  Memo = AddMemo(TablePage);
  Memo->setObjectName(QStringLiteral("Memo"));
  Content(TablePage)->setObjectName(QStringLiteral("tabelle"));
  MenuTextsFromCatalogue = false;
  miPanning->setText(QStringLiteral("Verschieben"));
  miZooming->setText(QStringLiteral("Zoomen"));

  Label1 = new QLabel(Eingabe());
  Label2 = new QLabel(Eingabe());
  Image1 = new TFormulaPicture(Eingabe(), true);
  Image2 = new TFormulaPicture(Eingabe(), false);
  Lbl1 = new QLabel(Eingabe());
  Lbl2 = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));

  QWidget* table = Content(TablePage);
  Lbl41 = new QLabel(table);
  Lbl42 = new QLabel(table);
  Lbl43 = new QLabel(table);
  Edit41 = new QLineEdit(table);
  Edit42 = new QLineEdit(table);
  Edit43 = new QLineEdit(table);
  Edit41->setObjectName(QStringLiteral("Edit41"));
  Edit42->setObjectName(QStringLiteral("Edit42"));
  Edit43->setObjectName(QStringLiteral("Edit43"));
  BtnNeu = new QPushButton(table);
  BtnNeu->setObjectName(QStringLiteral("BtnNeu"));
  connect(BtnNeu, &QPushButton::clicked, this, &TFNormVer::ShowTable);

  // Back on the input page the fields show what they held when the chart was last drawn.
  connect(Tabulator(), &QTabWidget::currentChanged, this, [this](int page) {
    // stored_ keeps the still empty texts from wiping the fields before the chart was first
    // opened. reading_ holds the restore back if a refused value leads back to the input page
    // during ReadInput, so the faulty text stays there to be corrected.
    if (page == 0 && stored_ && !reading_) {
      Edit1->setText(ed1);
      Edit2->setText(ed2);
    }
  });
  BindKey("my", Edit1);
  BindKey("sigma", Edit2);
  FinishCreate();
}

void TFNormVer::LayoutForm() {
  TChartSheet::LayoutForm();
  const int x0 = TextWidth(this, T(3)) + 2 * ColLeft[1];
  SetLabel2(Label1, ColLeft[1], RowTop[3] + RowHeight, 0, RowHeight, T(2), CommentFont);
  // The members are plain QWidget pointers because the picture class is local to this file; the
  // cast relies on the constructor having made both of that class. Fit has to come before the
  // heights are read for the rows below.
  static_cast<TFormulaPicture*>(Image1)->Fit();
  static_cast<TFormulaPicture*>(Image2)->Fit();
  Image1->move(x0, RowTop[3] - RowHeight);
  int y = RowTop[3] + Image1->height();
  SetLabel2(Label2, ColLeft[1], y + RowHeight / 2, 0, RowHeight, T(3), CommentFont);
  Image2->move(x0, y);
  y += Image2->height() + RowHeight;
  SetLabelEditFont2(Lbl1, Edit1, ColLeft[1], y, 0, EditWidth, QStringLiteral("μ = "), CaptionFont);
  SetLabelEditFont2(Lbl2, Edit2, ColLeft[4], y, 0, EditWidth, QStringLiteral("σ = "), CaptionFont);

  const int w = EditWidth, h = RowHeight;
  QLabel* labels[3] = {Lbl41, Lbl42, Lbl43};
  QLineEdit* edits[3] = {Edit41, Edit42, Edit43};
  for (int i = 0; i < 3; ++i) {
    // The second and third columns are shifted by one pixel: with a margin of 10 and a width of
    // 100 they start at 10, 111 and 211.
    const int left = ColLeft[1] + i * w + (i > 0 ? 1 : 0);
    SetLabel2(labels[i], left, RowTop[1], w, h, T(ITabelle, i + 1), CaptionFont);
    edits[i]->setGeometry(left, RowTop[1] + h, w, h);
    ApplyFont(edits[i], CaptionFont);
  }
  SetButton(BtnNeu, Edit43->x() + w + ColLeft[1], RowTop[1], 2 * h, 2 * h, T(ITabelle, 4), CaptionFont);
  const QRect area = Content(TablePage)->contentsRect();
  ApplyFont(Memo, ResultFont);  // the table's columns need the fixed-width result font
  Memo->setGeometry(area.left(), RowTop[3], area.width(), area.bottom() - RowTop[3]);
}

bool TFNormVer::ReadInput(bool chartPage) {
  reading_ = true;
  // An empty σ is turned into a visible 1 before the check, so the field, the number and the text
  // handed to the table agree.
  if (Edit2->text().isEmpty()) Edit2->setText(QStringLiteral("1"));
  Extended mu = 0, sigma = 0;
  bool ok = CheckFields({{Edit1, &mu, 'e'}, {Edit2, &sigma, 'e'}});
  // A σ whose distribution cannot be shown (not above 0, a density beyond the numbers, rows
  // too close to tell apart) is refused like a σ that is no number.
  TNormRange range;
  if (ok) {
    try {
      range = NormalProposal(mu, sigma);
    } catch (const MathFault&) {
      ShowError(22, Edit2);
      ok = false;
    }
  }
  // Cleared ahead of both returns; if it stayed set, the input page would no longer restore its
  // texts.
  reading_ = false;
  if (!ok) return false;
  // Must be formed before my and sig are overwritten. neuausgeben makes the first accepted input
  // count as new even when it equals the initial 0 and 1.
  const bool changed = neuausgeben || mu != my || sigma != sig;
  my = mu;
  sig = sigma;
  // The proposal and the three fields are replaced together. With unchanged values, reopening the
  // table page keeps a typed range, while a visit to the chart page overwrites it.
  if (chartPage || changed) {
    range_ = range;
    Edit41->setText(QString::fromStdString(range_.x1Text));
    Edit42->setText(QString::fromStdString(range_.x2Text));
    Edit43->setText(QString::fromStdString(range_.dxText));
  }
  neuausgeben = false;
  return true;
}

void TFNormVer::ShowPage(int page) {
  if (!ReadInput(page == GraphPage)) return;
  if (page == GraphPage) {
    // Stored only after ReadInput has accepted them, so a refused text is never brought back
    // later.
    ed1 = Edit1->text();
    ed2 = Edit2->text();
    stored_ = true;
    // Other μ or σ start the chart anew, so that both curves fill it again; the same ones keep
    // the user's zoom.
    if (neuzeichnen || my != drawnMy_ || sig != drawnSig_)
      ResetChart();
    else
      RedrawChart();
  } else {
    ShowTable();
  }
}

void TFNormVer::ShowTable() {
  Extended from = range_.x1, to = range_.x2, step = 1;
  // A field that holds no valid term falls back to the proposal (the step to 1).
  auto read = [](QLineEdit* e, Extended& v) {
    // A separate variable, so that v keeps its fallback whatever EvalCheck writes for a term that
    // is not valid.
    Extended x;
    int ok;
    EvalCheck(e->text().toStdString(), x, 'e', ok);
    if (ok) v = x;
  };
  read(Edit41, from);
  read(Edit42, to);
  read(Edit43, step);
  // The table is built completely before ShowLines is entered. If it throws, the memo keeps its
  // former lines, and the focus goes to the step field after the message.
  try {
    ShowLines(Memo, NormalTable(Edit1->text().toStdString(), Edit2->text().toStdString(), my, sig, from,
                                to, step));
  } catch (const MathFault& f) {
    ShowCatalogueMessage(this, f.message());
    Edit43->setFocus();
  }
}

void TFNormVer::ResetChart() {
  // The chart is set up from the proposed range, not from the bounds typed on the table page.
  ResetNormalChart(*RChart1, range_.x1, range_.x2, my, sig);
  neuzeichnen = false;
  // Remembered for ShowPage: reopening the chart with the same pair only redraws, while a σ
  // changed from 1 to 2 leads here again.
  drawnMy_ = my;
  drawnSig_ = sig;
  RedrawChart();
}

void TFNormVer::RedrawChart() {
  DrawNormalChart(*RChart1, my, sig);
  RChart1->ShowGraf();
}

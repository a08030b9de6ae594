/*
 * Implements the modal chart settings dialog, with three tab pages for axis ranges, grid and
 * colours, and resolution, printing and curves, together with the colour button it uses. SetGrid
 * drives one run: FillFrom copies the chart and the program-wide settings into the controls, exec
 * waits, and ApplyTo writes them back after an accepted close. Between the two, accept lets the
 * dialog close only when CheckInputs has parsed all number fields and stored them in checked_,
 * from which ApplyTo takes its numbers. The resolution, print colour and print factor controls
 * also write their settings directly when clicked. Geometry is computed in relayout from the zoom
 * metrics, in the constructor and again at each show.
 */
#include "uFormChart.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/calc/UCalc.h"
#include "core/calc/UChartCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Umath.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UHelp.h"
#include "core/frame/ULayout.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"

// ---- TColorPanel ----

TColorPanel::TColorPanel(QWidget* parent) : QPushButton(parent) {
  setAutoFillBackground(true);
  connect(this, &QPushButton::clicked, this, &TColorPanel::ChooseColor);
}

// Keeps the TColor itself for reading back and shows it through a style sheet. The caption turns
// white on dark colours and black on light ones: navy (0, 0, 128) has lightness 64 and gets white
// text, a grey of 192 gets black.
void TColorPanel::SetColor(TColor color) {
  color_ = color;
  const QColor c = ToQColor(color);
  const QColor text = c.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid gray;")
                    .arg(c.name(), text.name()));
}

// The choice changes only this button; chart and settings receive it when ApplyTo reads the
// panels. A cancelled colour dialog returns an invalid colour, so the old one stays.
void TColorPanel::ChooseColor() {
  const QColor c = QColorDialog::getColor(ToQColor(color_), this);
  if (c.isValid()) SetColor(FromQColor(c));
}

// ---- TFFormChart ----

namespace {

// Runs parallel to PrintFactorTexts, and the combo box items are added in the same order, so one
// index serves all three. FillFrom finds the current factor with an exact comparison, which works
// for values assigned from this table.
constexpr double PrintFactors[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5};
const char* const PrintFactorTexts[] = {"100 %", "90 %", "80 %", "70 %", "60 %", "50 %"};
// Largest curve width CheckInputs accepts: 50 passes, 51 is refused.
constexpr int MaxLineWidth = 50;

QString Range(int index) { return QString::fromStdString(GetText(IRange, index)); }

// A number as the edits show it: general format with 15 significant digits, "." as the
// decimal sign.
QString NumberText(double v) {
  // Fifteen digits with sign, point and exponent fit easily into 64 characters, so the conversion
  // result needs no error check. to_chars ignores the locale and drops trailing zeros: 0.1 gives
  // "0.1" and 1e20 gives "1E+20" after the replacement.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  QString s = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
  return s.replace(QLatin1Char('e'), QLatin1Char('E'));
}

// The range an axis gets from its edits: a logarithmic axis starts at 0.1 and ends at 10 when its
// end lies below that.
void AxisRange(bool logarithmic, Extended lo, Extended hi, double& low, double& high) {
  low = static_cast<double>(lo);
  high = static_cast<double>(hi);
  if (!logarithmic) return;
  // The entered start is not used on a logarithmic axis: 1 to 100 becomes 0.1 to 100, and -5 to 0
  // becomes 0.1 to 10. An end of exactly 0.1 is kept, and CheckInputs then refuses the empty
  // range.
  low = 0.1;
  if (low > high) high = 10;
}

}  // namespace

TFFormChart::TFFormChart(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no border icons
  Tabulator = new QTabWidget(this);
  for (int i = 0; i < 3; ++i) {
    // A reference, so that the page built here stays in pages_ for relayout, which sizes it later.
    TLegendPage& p = pages_[i];
    p = NewLegendPage();
    p.sheet->setObjectName(QStringLiteral("Tabsheet%1").arg(i + 1));
    p.legend->setObjectName(QStringLiteral("Legende%1").arg(i + 1));
    Tabulator->addTab(p.sheet, QString());
    connect(p.ok, &QPushButton::clicked, this, &TFFormChart::BtnOk1Click);
    connect(p.esc, &QPushButton::clicked, this, &TFFormChart::btnESC1Click);
    connect(p.help, &QPushButton::clicked, this, &TFFormChart::BtnHelp1Click);
  }
  QWidget* page1 = pages_[0].content;
  lblxvon = new QLabel(page1);
  lblxbis = new QLabel(page1);
  lblyvon = new QLabel(page1);
  lblybis = new QLabel(page1);
  edxvon = new QLineEdit(page1);
  edxbis = new QLineEdit(page1);
  edyvon = new QLineEdit(page1);
  edybis = new QLineEdit(page1);
  rbxAchse = new TRadioGroup(page1);
  rbyAchse = new TRadioGroup(page1);
  rbWinkel = new TRadioGroup(page1);

  QWidget* page2 = pages_[1].content;
  rblinestyle = new TRadioGroup(page2);
  gblinespace = new QGroupBox(page2);
  lbldx = new QLabel(gblinespace);
  lbldy = new QLabel(gblinespace);
  eddx = new QLineEdit(gblinespace);
  eddy = new QLineEdit(gblinespace);
  gbcolors = new QGroupBox(page2);
  // The pairs hold the addresses of the member pointers, so the loop stores each new widget in its
  // member.
  for (auto [label, panel] : {std::pair{&lblGridColor, &panGridColor}, {&lblChartColor, &panChartColor},
                              {&lblWindColor, &panWindColor}, {&lblAxisColor, &panAxisColor},
                              {&lblFontColor, &panFontColor}}) {
    *label = new QLabel(gbcolors);
    *panel = new TColorPanel(gbcolors);
  }

  // Catalogue texts as they stand.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

  QWidget* page3 = pages_[2].content;
  rgaufloesung = new TRadioGroup(page3);
  gbAusdruck = new QGroupBox(page3);
  cbFaktor = new QComboBox(gbAusdruck);
  cbFaktor->setEditable(true);
  for (const char* t : PrintFactorTexts) cbFaktor->addItem(QString::fromLatin1(t));
  cbFarbe = new QCheckBox(gbAusdruck);
  gbgrafcolor = new QGroupBox(page3);
  gbgrafwidth = new QGroupBox(page3);
  for (int i = 0; i < 11; ++i) {
    panCol[i] = new TColorPanel(gbgrafcolor);
    panCol[i]->setText(QString::number(i));
    edWid[i] = new QLineEdit(gbgrafwidth);
  }

  // The item order carries meaning: index 1 is the logarithmic axis for CheckInputs and ApplyTo,
  // the angle index goes straight into AngleMode, and the line style index selects from the styles
  // table in ApplyTo.
  rbxAchse->setItems({Range(18), QStringLiteral(" logar.")});
  rbyAchse->setItems({Range(18), QStringLiteral(" logar.")});
  rbWinkel->setItems({QStringLiteral(" DEG"), QStringLiteral(" RAD"), QStringLiteral(" GON")});
  rblinestyle->setItems({Range(210), Range(211), Range(212), Range(213)});
  rgaufloesung->setItems({Range(401), Range(402), Range(403), Range(404)});
  rblinestyle->setItemIndex(GridStyleSetting);
  rgaufloesung->setItemIndex(1);

  connect(rgaufloesung, &TRadioGroup::clicked, this, &TFFormChart::rgaufloesungClick);
  // QCheckBox::clicked and QComboBox::activated fire on user action only, so FillFrom can set both
  // controls without writing the print settings back.
  connect(cbFarbe, &QCheckBox::clicked, this, &TFFormChart::cbFarbeClick);
  connect(cbFaktor, &QComboBox::activated, this, &TFFormChart::cbFaktorChange);

  setFont(CaptionFont.font);
  resize(Zoomed(440), Zoomed(300));
  // Needs every widget to exist, so it comes last.
  relayout();
}

// Lays out again because zoom, fonts or metrics may have changed since the constructor or the last
// show. The centring follows, as it depends on the dialog's size and screen.
void TFFormChart::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  relayout();
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TFFormChart::relayout() {
  setFont(CaptionFont.font);
  setWindowTitle(Range(0));
  Tabulator->setGeometry(rect());
  ApplyFont(Tabulator->tabBar(), CaptionFont);
  const int captions[3] = {10, 20, 30};
  for (int i = 0; i < 3; ++i) {
    TLegendPage& p = pages_[i];
    Tabulator->setTabText(i, Range(captions[i]));
    // A tab widget sizes only its current page. The hidden pages are given the same size here,
    // because SetLegendBox works from the sheet's width.
    p.sheet->resize(Tabulator->currentWidget()->size());
    SetLegendBox(p.sheet->width(), p);
    ApplyFont(p.content, CaptionFont);
  }

  // Page 1: the range rows, then the axis kinds and the angle unit as squares side by side.
  const int editWidth = EditWidth * 3 / 4;
  // Both rows share the wider of the two labels, so their edits line up in columns.
  const int labelWidth = std::max(TextWidth(lblxvon, Range(12)), TextWidth(lblyvon, Range(13)));
  const int bisLeft = ColLeft[1] + labelWidth + editWidth + Zoomed(8);
  const int bisWidth = TextWidth(lblxbis, Range(14));
  SetLabelEditShort(lblxvon, edxvon, ColLeft[1], RowTop[1], labelWidth, Range(12));
  SetLabelEditShort(lblxbis, edxbis, bisLeft, RowTop[1], bisWidth, Range(14));
  SetLabelEditShort(lblyvon, edyvon, ColLeft[1], RowTop[2], labelWidth, Range(13));
  SetLabelEditShort(lblybis, edybis, bisLeft, RowTop[2], bisWidth, Range(14));
  const int side = editWidth;
  const std::pair<TRadioGroup*, int> groups[3] = {{rbxAchse, 16}, {rbyAchse, 17}, {rbWinkel, 19}};
  for (int i = 0; i < 3; ++i) {
    TRadioGroup* g = groups[i].first;
    g->setTitle(Range(groups[i].second));
    ApplyFont(g, OptionFont);
    // At zoom 100 the side is 120 * 3 / 4 = 90, which puts the three squares at x = 16, 114 and
    // 212.
    g->setGeometry(ColLeft[1] + i * (side + Zoomed(8)), RowTop[4], side, side);
    g->layoutItems(RowHeight);
  }

  // Page 2: line style, spacing and the chart colours.
  rblinestyle->setTitle(Range(21));
  ApplyFont(rblinestyle, OptionFont);
  rblinestyle->setGeometry(Zoomed(16), Zoomed(16), Zoomed(108), Zoomed(124));
  rblinestyle->layoutItems(RowHeight);
  gblinespace->setTitle(Range(23));
  gblinespace->setGeometry(Zoomed(128), Zoomed(16), Zoomed(100), Zoomed(124));
  const int spaceLabel = std::max(TextWidth(lbldx, QStringLiteral("dx = ")), TextWidth(lbldy, QStringLiteral("dy = ")));
  SetLabelEditFont2(lbldx, eddx, Zoomed(8), Zoomed(24), spaceLabel, Zoomed(56), QStringLiteral("dx = "), CaptionFont);
  SetLabelEditFont2(lbldy, eddy, Zoomed(8), Zoomed(56), spaceLabel, Zoomed(56), QStringLiteral("dy = "), CaptionFont);
  gbcolors->setTitle(Range(25));
  gbcolors->setGeometry(Zoomed(232), Zoomed(16), Zoomed(112), Zoomed(208));
  // The order must match the catalogue texts 250 to 254, which are fetched by the same index.
  const std::pair<QLabel*, TColorPanel*> colours[5] = {{lblGridColor, panGridColor}, {lblChartColor, panChartColor},
                                                       {lblWindColor, panWindColor}, {lblAxisColor, panAxisColor},
                                                       {lblFontColor, panFontColor}};
  for (int i = 0; i < 5; ++i) {
    auto [label, panel] = colours[i];
    const int top = Zoomed(24 + 32 * i);
    panel->setGeometry(Zoomed(64), top, Zoomed(24), Zoomed(24));
    ApplyFont(label, CaptionFont);
    label->setText(QString::fromStdString(GetTextColon(IRange, 250 + i)));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Zoomed(2), top, Zoomed(60), Zoomed(24));
  }

  // Page 3: resolution, printing, the curve colours and their widths.
  rgaufloesung->setTitle(Range(40));
  ApplyFont(rgaufloesung, OptionFont);
  rgaufloesung->setGeometry(Zoomed(16), Zoomed(16), Zoomed(112), Zoomed(100));
  rgaufloesung->layoutItems(RowHeight);
  gbAusdruck->setTitle(Range(43));
  gbAusdruck->setGeometry(Zoomed(136), Zoomed(16), Zoomed(200), Zoomed(100));
  cbFaktor->setGeometry(Zoomed(16), Zoomed(24), Zoomed(96), RowHeight + Zoomed(4));
  cbFarbe->setText(Range(44));
  cbFarbe->setGeometry(Zoomed(16), Zoomed(60), Zoomed(160), RowHeight);
  gbgrafcolor->setTitle(Range(41));
  gbgrafcolor->setGeometry(Zoomed(16), Zoomed(128), Zoomed(320), Zoomed(48));
  gbgrafwidth->setTitle(Range(42));
  gbgrafwidth->setGeometry(Zoomed(16), Zoomed(184), Zoomed(320), Zoomed(48));
  for (int i = 0; i < 11; ++i) {
    // A panel and the width edit of the same curve share one x position in their two boxes. At
    // zoom 100 the last starts at 8 + 28 * 10 = 288 and ends at 312, inside the box width of 320.
    panCol[i]->setGeometry(Zoomed(8 + 28 * i), Zoomed(16), Zoomed(24), Zoomed(24));
    edWid[i]->setGeometry(Zoomed(8 + 28 * i), Zoomed(16), Zoomed(24), Zoomed(24));
  }
  KeepGroupsClearOfTitles(this);
}

// Shows or hides the colour panel and the width edit of one curve together; an index outside 0 to
// 10 is ignored.
void TFFormChart::SetColorVisible(int index, bool visible) {
  if (index < 0 || index > 10) return;
  panCol[index]->setVisible(visible);
  edWid[index]->setVisible(visible);
}

void TFFormChart::FillFrom(const RChartModel& chart) {
  // Long numbers show from their first digit.
  auto show = [](QLineEdit* edit, double v) {
    edit->setText(NumberText(v));
    edit->setCursorPosition(0);
  };
  show(edxvon, chart.Scale1X().RangeLow);
  show(edxbis, chart.Scale1X().RangeHigh);
  show(edyvon, chart.Scale1Y().RangeLow);
  show(edybis, chart.Scale1Y().RangeHigh);
  // The axis kinds last chosen in this dialog, in any worksheet, not the chart's own.
  rbxAchse->setItemIndex(LogScaleX);
  rbyAchse->setItemIndex(LogScaleY);
  rbWinkel->setItemIndex(AngleMode);
  // The enum value serves directly as item index, while ApplyTo maps back through its styles
  // table. TGridStyle, the radio items and that table must therefore keep the same order.
  rblinestyle->setItemIndex(static_cast<int>(chart.GridStyle));
  show(eddx, chart.GridDx);
  show(eddy, chart.GridDy);
  panGridColor->SetColor(chart.GridColor);
  panChartColor->SetColor(chart.ChartColor);
  panWindColor->SetColor(chart.WindColor);
  panAxisColor->SetColor(chart.ChartFrameColor);
  panFontColor->SetColor(chart.FontColor);
  // A PrintScale that matches no table entry shows as 100 %.
  int factor = 0;
  for (int i = 0; i < 6; ++i)
    if (PrintScale == PrintFactors[i]) factor = i;
  cbFaktor->setCurrentIndex(factor);
  // The box means printing in colour, the opposite of the stored flag.
  cbFarbe->setChecked(!PrintBlackWhite);
  for (int i = 0; i < 11; ++i) {
    edWid[i]->setText(QString::number(GraphWidths[i]));
    panCol[i]->SetColor(GraphColors[i]);
    SetColorVisible(i, i >= ChartColorFirst && i <= ChartColorLast);
  }
}

// Checks the fields page by page and stops at the first bad one. The values collect in a local and
// reach checked_ only when all have passed, so a refused attempt leaves the earlier contents
// untouched.
bool TFFormChart::CheckInputs() {
  // The first bad field: its page, the message and the focus; false.
  auto fail = [this](int page, QLineEdit* edit) {
    Tabulator->setCurrentIndex(page);
    ShowCatalogueMessage(this, 22);
    edit->setFocus();
    edit->selectAll();
    return false;
  };
  // A field counts as a number only when EvalCheck sets ok to exactly 1.
  auto term = [](QLineEdit* edit, Extended& value) {
    int ok = 0;
    EvalCheck(edit->text().toStdString(), value, 'f', ok);
    return ok == 1;
  };
  Checked c;
  Extended xLo = 0, xHi = 0, yLo = 0, yHi = 0, dx = 0, dy = 0;
  for (auto [edit, value] : {std::pair{edxvon, &xLo}, {edxbis, &xHi}, {edyvon, &yLo}, {edybis, &yHi}})
    if (!term(edit, *value)) return fail(0, edit);
  // The ranges are adjusted before they are compared, so a logarithmic axis entered as -5 to 5
  // passes as 0.1 to 5.
  AxisRange(rbxAchse->itemIndex() == 1, xLo, xHi, c.xLo, c.xHi);
  AxisRange(rbyAchse->itemIndex() == 1, yLo, yHi, c.yLo, c.yHi);
  // Written as a negated "less than" so that NaN fails too, as do equal limits. The message points
  // to the end field.
  if (!(c.xLo < c.xHi)) return fail(0, edxbis);
  if (!(c.yLo < c.yHi)) return fail(0, edybis);
  for (auto [edit, value] : {std::pair{eddx, &dx}, {eddy, &dy}})
    if (!term(edit, *value) || !(*value > 0)) return fail(1, edit);
  c.dx = static_cast<double>(dx);
  c.dy = static_cast<double>(dy);
  // Tested again after the conversion, since a tiny positive value may round to 0 in a double.
  if (!(c.dx > 0)) return fail(1, eddx);
  if (!(c.dy > 0)) return fail(1, eddy);
  // All eleven widths must be whole numbers from 0 to 50, including those of curves currently
  // hidden.
  for (int i = 0; i < 11; ++i) {
    int w = 0;
    if (!ParseInt(edWid[i]->text().trimmed().toStdString(), w) || w < 0 || w > MaxLineWidth) return fail(2, edWid[i]);
    c.widths[i] = w;
  }
  checked_ = c;
  return true;
}

// Relies on a successful CheckInputs for the numbers in checked_; colours and choices are read
// from the controls. Besides the chart it writes program-wide settings: axis kinds, angle unit,
// curve widths and colours, and print options.
void TFFormChart::ApplyTo(RChartModel& chart) const {
  RScale& sx = chart.Scale1X();
  RScale& sy = chart.Scale1Y();
  sx.RangeLow = checked_.xLo;
  sx.RangeHigh = checked_.xHi;
  sy.RangeLow = checked_.yLo;
  sy.RangeHigh = checked_.yHi;
  // No selection (-1) counts as linear.
  LogScaleX = rbxAchse->itemIndex() == 1 ? 1 : 0;
  LogScaleY = rbyAchse->itemIndex() == 1 ? 1 : 0;
  sx.Logarithmic = LogScaleX == 1;
  sy.Logarithmic = LogScaleY == 1;
  // With no item selected the setting keeps its value; the same guard keeps -1 from indexing the
  // styles table below.
  if (rbWinkel->itemIndex() >= 0) AngleMode = rbWinkel->itemIndex();
  static constexpr TGridStyle styles[] = {gsNone, gsPoints, gsDotLines, gsLines};
  if (rblinestyle->itemIndex() >= 0) chart.GridStyle = styles[rblinestyle->itemIndex()];
  chart.GridDx = checked_.dx;
  chart.GridDy = checked_.dy;
  chart.GridColor = panGridColor->Color();
  chart.ChartColor = panChartColor->Color();
  chart.WindColor = panWindColor->Color();
  chart.ChartFrameColor = panAxisColor->Color();
  chart.FontColor = panFontColor->Color();
  GraphWidths = checked_.widths;
  for (int i = 0; i < 11; ++i) GraphColors[i] = panCol[i]->Color();
  // Compares the text because the combo box is editable: typed text that equals none of the six
  // entries leaves PrintScale as it was.
  for (int i = 0; i < 6; ++i)
    if (cbFaktor->currentText() == QLatin1String(PrintFactorTexts[i])) PrintScale = PrintFactors[i];
  PrintBlackWhite = !cbFarbe->isChecked();
}

// Blocks until the dialog closes, so the chart must outlive the call. After a cancel the chart is
// unchanged.
void TFFormChart::SetGrid(RChartModel& chart) {
  FillFrom(chart);
  if (exec() == QDialog::Accepted) ApplyTo(chart);
}

// Overrides the dialog's own accept, so each accepting close passes the check first. When it fails
// the dialog stays open with the bad field selected.
void TFFormChart::accept() {
  if (CheckInputs()) QDialog::accept();
}

void TFFormChart::BtnOk1Click() { accept(); }

void TFFormChart::btnESC1Click() { reject(); }

void TFFormChart::BtnHelp1Click() { ShowHelpContext(this, HelpContextOf(IRange)); }

// Takes effect at the click; ApplyTo does not write the resolution.
void TFFormChart::rgaufloesungClick(int item) { PlotResolution = item; }

void TFFormChart::cbFarbeClick() { PrintBlackWhite = !cbFarbe->isChecked(); }

// An editable combo box can add typed text as new items, whose indexes from 6 upwards have no
// factor in the table and are ignored.
void TFFormChart::cbFaktorChange(int item) {
  if (item >= 0 && item < 6) PrintScale = PrintFactors[item];
}

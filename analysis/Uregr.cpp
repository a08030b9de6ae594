/*
 * Fits a curve to the value pairs of a grid and shows the fit as an equation, a chart and a value
 * table. ShowPage drives the work: it calls ReadData, which turns the grid and the fields into a
 * TRegrGivens, fits, and stores the outcome in fit_ with fitted_ as its mark of validity. The
 * chart and table methods work from fit_ and do nothing while fitted_ is false. neuzeichnen tells
 * whether the chart still has to be set up by ResetChart before RedrawChart can be used alone.
 * Loading, saving, import and export go through GridRows and SetGridRows, the text form of the
 * grid.
 */
#include "Uregr.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include "analysis/calc/UkudisCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/uMatExport.h"
#include "platform/HtmlLab.h"
#include "platform/RChart.h"

namespace {

// The registration is a side effect of initialising this constant. The lambda creates the form
// only when it is run.
const bool registered = RegisterSheet({"MRegr", "regr", [](QWidget* owner) { return new TFRegr(owner); }});

// Page indexes follow the order of the AddPage and AddChartPage calls in the constructor, with the
// input page at 0. A page inserted there shifts these numbers.
constexpr int ResultPage = 1, GraphPage = 2, TablePage = 3;
const char* const kSection = "regr";

// Indexed by the item of rgRegrTyp, so the order has to agree with the captions T(11) to T(16) and
// with the type handed to FitRegression.
const char* const kFormulas[6] = {
    "y = b x", "y = a + b x", "y = a x<sup>b</sup>", "y = a b<sup>X</sup>", "y = a + b ln(x)",
    "y = a<sub>0</sub> + a<sub>1</sub> x + . . . + a<sub>n</sub> x<sup>n</sup>"};

// A whole number read from the worksheet file, or def when it is none or outside lo..hi.
int KeyInt(const IniFile& ini, const char* key, int lo, int hi, int def) {
  // The conversion stands first in the chain, so v is compared only after it has succeeded. With
  // lo 0 and hi 5, a stored 9 gives def.
  int v = 0;
  return ParseInt(Trim(ini.ReadString(kSection, key, "")), v) && v >= lo && v <= hi ? v : def;
}

}  // namespace

TFRegr::TFRegr(QWidget* owner) : TChartSheet(owner, IRegr, kSection) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo1 = AddMemo(ResultPage);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  RChart1 = AddChartPage(IPage, 4);
  AddPage(IPage, 5);

  sgWerte = new TStringGrid(Eingabe());
  sgWerte->setObjectName(QStringLiteral("sgWerte"));
  sgWerte->setLayoutDirection(Qt::LeftToRight);
  sgWerte->setItemDelegate(new TCentredCells(sgWerte));
  sgWerte->SetColCount(3);
  sgWerte->SetRowCount(RegrGridRows + 1);
  sgWerte->SetCell(1, 0, QStringLiteral("x"));
  sgWerte->SetCell(2, 0, QStringLiteral("y"));
  for (int r = 1; r <= RegrGridRows; ++r) sgWerte->SetCell(0, r, QString::number(r));

  rgRegrTyp = new TRadioGroup(Eingabe());
  rgRegrTyp->setObjectName(QStringLiteral("rgRegrTyp"));
  // Six blank items make the choices exist before an index is set; LayoutForm puts in their
  // captions.
  rgRegrTyp->setItems({QString(), QString(), QString(), QString(), QString(), QString()});
  rgRegrTyp->setItemIndex(rtLine);
  connect(rgRegrTyp, &TRadioGroup::clicked, this, [this](int) { rgRegrTypClick(); });

  gbFormel = new QGroupBox(Eingabe());
  HtmFormel = new HtmlLab(gbFormel);
  gbVerschiebung = new QGroupBox(Eingabe());
  Lbldx = new QLabel(gbVerschiebung);
  eddx = NewEdit(gbVerschiebung, "eddx");
  Lbldy = new QLabel(gbVerschiebung);
  eddy = NewEdit(gbVerschiebung, "eddy");
  gbStreckung = new QGroupBox(Eingabe());
  Lblsx = new QLabel(gbStreckung);
  edsx = NewEdit(gbStreckung, "edsx");
  Lblsy = new QLabel(gbStreckung);
  edsy = NewEdit(gbStreckung, "edsy");
  gbGrad = new QGroupBox(Eingabe());
  LblGrad = new QLabel(gbGrad);
  edSpin = NewEdit(gbGrad, "edSpin");
  udSpin = new TUpDown(gbGrad);
  udSpin->setObjectName(QStringLiteral("udSpin"));
  udSpin->SetRange(1, RegrMaxDegree);
  udSpin->SetBuddy(edSpin);
  udSpin->SetPosition(3);

  AddValueTable(*this, TablePage, [this] { BtnNeuClick(); });

  // The grid menu, on the grid, the choice of type and the input group.
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  const std::pair<void (TFRegr::*)(), const char*> items[] = {
      {&TFRegr::pmCutClick, "pmCut"},       {&TFRegr::pmCopyClick, "pmCopy"},
      {&TFRegr::pmPasteClick, "pmPaste"},   {nullptr, nullptr},
      {&TFRegr::pmExportClick, "pmExport"}, {&TFRegr::pmImportClick, "pmImport"}};
  // An entry without a handler becomes the separator. It still takes a place in actions(), which
  // the number table at the end of LayoutForm counts on.
  for (const auto& [handler, name] : items) {
    if (!handler) {
      PopupMenu2->addSeparator();
      continue;
    }
    QAction* a = PopupMenu2->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
  }
  // The viewport is listed beside the grid because a scroll area receives the clicks on its
  // contents there. Each signal gives the point in the coordinates of its own widget, hence the
  // capture of w for the mapping to the screen.
  for (QWidget* w : {static_cast<QWidget*>(sgWerte), sgWerte->viewport(), static_cast<QWidget*>(rgRegrTyp),
                     static_cast<QWidget*>(Eingabe())}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, PopupMenu2,
            [this, w](const QPoint& p) { PopupMenu2->popup(w->mapToGlobal(p)); });
  }

  // Brings the formula and the degree box in line with the initial type before the form is
  // finished.
  rgRegrTypClick();
  FinishCreate();
}

QWidget* TFRegr::FirstInput() const { return sgWerte; }

void TFRegr::LayoutForm() {
  TChartSheet::LayoutForm();
  // The grid at the left, from below the task text to the bottom of the input group.
  const int rowHeight = Zoom * 16 / 100, colWidth = Zoom * 72 / 100;
  ApplyFont(sgWerte, CaptionFont);
  StyleGrid(sgWerte);
  sgWerte->SetDefaultColWidth(colWidth);
  sgWerte->SetDefaultRowHeight(rowHeight);
  sgWerte->SetFixedColWidth(2 * rowHeight);
  const int gridTop = RowTop[3] + HalfRow;
  // Fixed column, two data columns, grid lines and scroll bar, so that both data columns show in
  // full beside the bar. At Zoom 100 the columns alone take 2 * 16 + 2 * 72 = 176 pixels.
  const int gridWidth = 2 * rowHeight + 2 * colWidth + 4 * TStringGrid::GridLineWidth +
                        sgWerte->verticalScrollBar()->sizeHint().width();
  // The height does not fall below four rows, even when the input group is too low to hold them.
  sgWerte->setGeometry(ColLeft[1], gridTop, gridWidth,
                       std::max(4 * rowHeight, Eingabe()->contentsRect().bottom() - gridTop - HalfRow));

  // Right of it the choice of type with the formula below; right of that shift, stretch and
  // the degree.
  const int boxLeft = sgWerte->x() + sgWerte->width() + HalfRow;
  ApplyFont(rgRegrTyp, OptionFont);
  rgRegrTyp->setTitle(T(31));
  QStringList types;
  // Starts from a least width and grows with the widest caption plus a margin. The groups to the
  // right take their position from the result.
  int boxWidth = Zoomed(150);
  for (int i = 0; i < 6; ++i) {
    types << QStringLiteral("  ") + T(11 + i).trimmed();
    boxWidth = std::max(boxWidth, QFontMetrics(OptionFont.font).horizontalAdvance(types.back()) + Zoomed(36));
  }
  rgRegrTyp->setItems(types);
  const int itemTop = QFontMetrics(OptionFont.font).height() + 2;
  const int itemHeight = RowHeight;
  rgRegrTyp->setGeometry(boxLeft, gridTop, boxWidth, itemTop + 6 * itemHeight + Zoomed(6));
  rgRegrTyp->layoutItems(itemHeight);
  gbFormel->setGeometry(boxLeft, rgRegrTyp->y() + rgRegrTyp->height() + HalfRow, rgRegrTyp->width(), 3 * RowHeight);
  HtmFormel->setGeometry(Zoomed(6), RowHeight, rgRegrTyp->width() - Zoomed(12), RowHeight + Zoomed(4));

  const int groupLeft = rgRegrTyp->x() + rgRegrTyp->width() + HalfRow;  // right of the grown choice
  const int labelWidth = TextWidth(Lbldx, QStringLiteral("dx = ")) + Zoomed(4);
  const int groupWidth = labelWidth + EditWidth * 3 / 4 + Zoomed(12);
  const int groupHeight = 3 * RowHeight + HalfRow;
  QGroupBox* groups[2] = {gbVerschiebung, gbStreckung};
  QLabel* labels[4] = {Lbldx, Lbldy, Lblsx, Lblsy};
  QLineEdit* edits[4] = {eddx, eddy, edsx, edsy};
  const char* captions[4] = {"dx = ", "dy = ", "sx = ", "sy = "};
  // g picks the group and i the row in it, so 2 * g + i runs through the four labels and fields: g
  // = 1 with i = 0 gives 2, the row of sx.
  for (int g = 0; g < 2; ++g) {
    ApplyFont(groups[g], CaptionFont);
    groups[g]->setTitle(T(32 + g));
    groups[g]->setGeometry(groupLeft, gridTop + g * (groupHeight + HalfRow), groupWidth, groupHeight);
    for (int i = 0; i < 2; ++i)
      SetLabelEditShort(labels[2 * g + i], edits[2 * g + i], Zoomed(6), RowHeight * (2 * i + 2) / 2 + Zoomed(2) * i,
                    labelWidth, QString::fromLatin1(captions[2 * g + i]));
  }
  gbGrad->setGeometry(groupLeft, gridTop + 2 * (groupHeight + HalfRow), groupWidth, 2 * RowHeight + HalfRow);
  ApplyFont(edSpin, CaptionFont);
  ApplyFont(LblGrad, CaptionFont);
  SetSpinRow(LblGrad, edSpin, udSpin, Zoomed(6), RowHeight, RowHeight, QStringLiteral("n = "));

  // The value table: the three fields in one row with "Berechnen", the table below.
  Content(TablePage)->setTitle(QString());
  const QString tableCaptions[4] = {T(41), T(42), T(43), T(44)};
  LayoutValueTable(*this, tableCaptions, /*labelsAbove=*/false, /*memoInRow=*/true);
  ApplyFont(Memo1, ResultFont);

  const auto actions = PopupMenu2->actions();
  // Catalogue numbers by position in the menu. The 0 at index 3 falls on the separator, which gets
  // no text. A new menu entry needs its number here at the same position.
  const int texts[] = {1, 2, 3, 0, 5, 6};
  for (int i = 0; i < actions.size() && i < 6; ++i)
    if (texts[i]) actions[i]->setText(T(IMat, texts[i]));
}

void TFRegr::rgRegrTypClick() {
  // The clamp keeps the index within kFormulas, also when it is below 0 because no item is chosen.
  const int type = std::clamp(rgRegrTyp->itemIndex(), 0, 5);
  HtmFormel->SetCaption(QString::fromLatin1(kFormulas[type]));
  gbGrad->setVisible(type == rtPolynomial);
}

// Gives one entry for each row below the header, blank ones included, so entry r - 1 belongs to
// grid row r. SaveSheet builds its key numbers on that.
std::vector<TRegrRow> TFRegr::GridRows() const {
  std::vector<TRegrRow> rows;
  for (int r = 1; r < sgWerte->RowCount(); ++r)
    rows.push_back({sgWerte->Cell(1, r).toStdString(), sgWerte->Cell(2, r).toStdString()});
  return rows;
}

// Overwrites the whole grid: rows without an entry are blanked, and entries beyond the last grid
// row are dropped. With two entries, rows 1 and 2 are filled and row 3 onwards is emptied.
void TFRegr::SetGridRows(const std::vector<TRegrRow>& rows) {
  for (int r = 1; r < sgWerte->RowCount(); ++r) {
    const bool has = r <= static_cast<int>(rows.size());
    sgWerte->SetCell(1, r, has ? QString::fromStdString(rows[r - 1].x) : QString());
    sgWerte->SetCell(2, r, has ? QString::fromStdString(rows[r - 1].y) : QString());
  }
}

// Leaves fit_ as it is; dropping fitted_ is what keeps the old fit from being drawn or tabulated
// again.
void TFRegr::ClearResults() {
  fitted_ = false;
  Memo1->clear();
  Memo2->clear();
  RChart1->ClearGraf();
  RChart1->ShowGraf();
}

// Reports one problem at a time, in a fixed order: a bad grid cell, then a bad shift or stretch
// field, then too few points. The fit runs only when none of these is found.
bool TFRegr::ReadData() {
  ClearResults();
  TRegrGivens g;
  g.type = std::clamp(rgRegrTyp->itemIndex(), 0, 5);
  g.degree = udSpin->Position();
  const TRegrPoints read = ReadRegrRows(GridRows());
  g.points = read.points;
  QLineEdit* fields[4] = {eddx, eddy, edsx, edsy};
  TTypedValue* values[4] = {&g.dx, &g.dy, &g.sx, &g.sy};
  QLineEdit* badField = nullptr;
  // The loop goes on after a failure, so with several unreadable fields the last one in the order
  // dx, dy, sx, sy is named.
  for (int i = 0; i < 4; ++i)
    if (!ReadRegrField(fields[i]->text().toStdString(), *values[i])) badField = fields[i];
  // Row 0 of the grid is the header, so a badRow of 0 can mean that no row was refused.
  if (read.badRow > 0) {
    SetPage(0);
    FocusGridCell(sgWerte, read.badCol, read.badRow);
    ShowCatalogueMessage(this, 22);
    FocusGridCell(sgWerte, read.badCol, read.badRow);
    return false;
  }
  if (!badField && static_cast<int>(g.points.size()) < RegrMinPoints) {
    ShowError(3, sgWerte);
    FocusGridCell(sgWerte, 1, 1);
    return false;
  }
  if (badField) {
    ShowError(22, badField);
    return false;
  }
  // A fit of high degree to many long numbers takes a while: a long work, ESC stops it.
  TRegrFit fit;
  bool ran = false;
  fitted_ = Trap([&] { ran = RunLongWork([&](const TPoll& poll) { fit = FitRegression(g, poll); }); });
  // Trap can succeed although the work was stopped, so a stop is tested apart from a fault. A stop
  // goes back to the input page, a fault puts the focus in the first cell.
  if (fitted_ && (!ran || !fit.complete)) {
    fitted_ = false;
    ShowInputPage();
    return false;
  }
  if (!fitted_) {
    FocusGridCell(sgWerte, 1, 1);
    return false;
  }
  fit_ = std::move(fit);
  // The result page and a chart drawn before follow the new fit, so that a print shows them
  // together.
  ShowLines(Memo1, RegrResultLines(fit_));
  // Until ResetChart has set the chart up there is no drawing to renew. The calls are made here
  // and not through RedrawChart, because that would move the focus to the button of the chart
  // page.
  if (!neuzeichnen) {
    DrawRegrChart(*RChart1, fit_);
    RChart1->ShowGraf();
  }
  return true;
}

// The result page needs no branch of its own, since ReadData has already filled Memo1.
void TFRegr::ShowPage(int page) {
  if (!ReadData()) return;
  if (page == GraphPage) {
    if (neuzeichnen)
      ResetChart();
    else
      RedrawChart();
  } else if (page == TablePage) {
    Edit41->setText(QString::fromStdString(FloatText(8, fit_.x1)));
    Edit42->setText(QString::fromStdString(FloatText(8, fit_.x2)));
    // Puts the bounds in rising order whichever way the fit gives them: x1 = 5 and x2 = 2 make the
    // table run from 2 to 5. The step is then derived from the ordered bounds.
    wvon = std::min(fit_.x1, fit_.x2);
    wbis = std::max(fit_.x1, fit_.x2);
    dw = KudisTableStep(wvon, wbis);
    Edit43->setText(QString::fromStdString(FloatText(8, dw)));
    ShowValueTable(wvon, wbis, dw);
    Edit41->setFocus();
  }
}

void TFRegr::ShowValueTable(Extended lo, Extended hi, Extended step) {
  if (fitted_) ShowValueTableLines(*this, [&] { return RegrValueTable(fit_, lo, hi, step); });
}

void TFRegr::BtnNeuClick() {
  // Works from the last fit without reading the grid again. When a field is refused, no table is
  // computed.
  if (ReadValueTableFields(*this, wvon, wbis, dw)) ShowValueTable(wvon, wbis, dw);
}

// neuzeichnen is dropped only after the chart has been set up, so later visits to the page go
// straight to RedrawChart.
void TFRegr::ResetChart() {
  if (!fitted_) return;
  ResetRegrChart(*RChart1, fit_);
  neuzeichnen = false;
  RedrawChart();
}

// Also runs after a mouse action on the chart, through ChartMouseUp, and then draws the stored fit
// without a new reading.
void TFRegr::RedrawChart() {
  if (!fitted_) return;
  DrawRegrChart(*RChart1, fit_);
  RChart1->ShowGraf();
  BtnOK(GraphPage)->setFocus();
}

// x and y are references that the base class moves on, so its part has to be printed before the
// table lines.
void TFRegr::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
  PrintLines(printer, x, y, lineHeight, PageLines(TablePage));
}

// ---- The grid menu ----

void TFRegr::pmCutClick() { CutGrid(sgWerte); }
void TFRegr::pmCopyClick() { CopyGrid(sgWerte); }
void TFRegr::pmPasteClick() { PasteGrid(sgWerte); }

void TFRegr::pmExportClick() {
  const QString name = AskCsvSaveName(this);
  if (!name.isEmpty())
    SaveCsvFile(RegrExportLines(GridRows()), QString::fromStdString(ForceCsvExt(name.toStdString())), this);
}

void TFRegr::pmImportClick() {
  const QString name = AskCsvOpenName(this);
  TCsvTable table;
  // An empty name is tested first, so no reading is tried without a file. After a failed reading
  // the grid keeps its rows.
  if (name.isEmpty() || !ReadCsvFile(name, table, this, RegrGridRows, 2, true)) return;
  SetGridRows(RegrImportRows(table, GridRows()));
  sgWerte->viewport()->update();
}

// ---- The worksheet file ----

bool TFRegr::IsCsvFile() const {
  // Only the part after the last dot counts, so a name such as werte.alt.Csv is a CSV file too.
  return QFileInfo(QString::fromStdString(SheetFileName)).suffix().toUpper() == QStringLiteral("CSV");
}

// A CSV file carries the points alone, so type, shift, stretch and degree stay as they are on the
// form. If the file cannot be read, the form is left unchanged in either format.
void TFRegr::LoadSheet() {
  if (IsCsvFile()) {
    std::string text;
    if (ReadCsvText(QString::fromStdString(SheetFileName), text, this))
      SetGridRows(RegrCsvRows(SplitTextLines(text), CsvSeparator, GridRows()));
    return;
  }
  const IniFile ini(SheetFileName);
  if (!SheetFileReadable(this, ini)) return;
  rgRegrTyp->setItemIndex(KeyInt(ini, "typ", 0, 5, rtLine));
  rgRegrTypClick();
  QLineEdit* fields[4] = {eddx, eddy, edsx, edsy};
  const char* keys[4] = {"dx", "dy", "sx", "sy"};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromStdString(ini.ReadString(kSection, keys[i], "")));
  // A missing or unusable degree gives 2, not the 3 a new sheet starts with.
  udSpin->SetPosition(KeyInt(ini, "n", 1, RegrMaxDegree, 2));
  std::vector<TRegrRow> rows;
  // Every row number is asked for, and a missing key reads as blank text. That restores the gaps
  // which SaveSheet leaves for blank rows.
  for (int r = 1; r <= RegrGridRows; ++r) {
    const std::string n = std::to_string(r);
    rows.push_back({ini.ReadString(kSection, "x" + n, ""), ini.ReadString(kSection, "y" + n, "")});
  }
  SetGridRows(rows);
}

void TFRegr::SaveSheet() {
  const std::vector<TRegrRow> rows = GridRows();
  if (IsCsvFile()) {
    SaveCsvFile(RegrCsvLines(rows, CsvSeparator, DecimalSign), QString::fromStdString(SheetFileName), this);
    return;
  }
  SaveSheetFile(this, [&](IniFile& ini) {
    // Blank fields and blank rows are not written below, so without this their keys from an
    // earlier save would remain and be loaded again.
    ini.EraseSection(kSection);
    ini.WriteString(kSection, "typ", std::to_string(rgRegrTyp->itemIndex()));
    QLineEdit* fields[4] = {eddx, eddy, edsx, edsy};
    const char* keys[4] = {"dx", "dy", "sx", "sy"};
    for (int i = 0; i < 4; ++i) {
      const std::string v = Trim(fields[i]->text().toStdString());
      if (!v.empty()) ini.WriteString(kSection, keys[i], v);
    }
    ini.WriteString(kSection, "n", std::to_string(udSpin->Position()));
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
      // Skipping does not renumber: with rows 1 and 4 filled, the keys are x1, y1, x4 and y4, and
      // each pair returns to its own row.
      if (rows[r - 1].Blank()) continue;
      ini.WriteString(kSection, "x" + std::to_string(r), rows[r - 1].x);
      ini.WriteString(kSection, "y" + std::to_string(r), rows[r - 1].y);
    }
  });
}

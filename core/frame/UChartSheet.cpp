/*
 * Builds chart pages and turns mouse, menu and settings actions into redraws by the derived
 * worksheet. The list charts_ ties each chart to its page and to whether it has the menu; layout,
 * menu handlers, printing and the display of a half-finished drawing go through it. User actions
 * reach the virtual ResetChart, RedrawChart and ChartMouseUp hooks under Trap, and drawings that
 * go through RunDrawing can be stopped or started over. The notice of a stopped drawing is shared
 * by all chart worksheets, so another one in the same window can withdraw or translate it.
 */
#include "UChartSheet.h"

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QCoreApplication>

#include "core/calc/MathFault.h"
#include "core/settings/Uinit.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/uFormChart.h"
#include "platform/RChart.h"

namespace {

// The notice that a drawing was stopped by ESC, while the status line of a window shows it: the
// window, and the language the notice is in.
struct TStopNotice {
  // Becomes null when the window is destroyed, so the tests in RunDrawing and LayoutForm then find
  // no notice.
  QPointer<QWidget> window;
  int language = 0;
};

// There is one notice for the whole program: a drawing stopped in a second window replaces the
// record of the first.
TStopNotice& StopNotice() {
  static TStopNotice notice;
  return notice;
}

// Hints go up to the window that shows them (the main window's status line).
void SendHint(QWidget* from, const QString& text) {
  // sendEvent delivers before it returns, so the event can live on the stack. An empty text
  // withdraws the hint.
  QStatusTipEvent hint(text);
  QCoreApplication::sendEvent(from, &hint);
}

}  // namespace

TChartSheet::TChartSheet(QWidget* owner, TTextIndex topic, std::string section)
    : TWorksheet(owner, topic, std::move(section)), PopupMenu1(new QMenu(this)) {
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->setToolTipsVisible(true);
  miPanning = PopupMenu1->addAction(QStringLiteral("verschieben"), this, &TChartSheet::miPanningClick);
  miZooming = PopupMenu1->addAction(QStringLiteral("zoomen"), this, &TChartSheet::miZoomingClick);
  PopupMenu1->addSeparator();
  miAspectRatio = PopupMenu1->addAction(QStringLiteral("1 : 1"), this, &TChartSheet::miAspectRatioClick);
  PopupMenu1->addSeparator();
  miKoord = PopupMenu1->addAction(QStringLiteral("Koordinaten"), this, &TChartSheet::miKoordClick);
  miPanning->setCheckable(true);
  miZooming->setCheckable(true);
  // Only a starting state: PopupMenu1Popup sets both checks from the clicked chart before the menu
  // is shown.
  miPanning->setChecked(true);
}

RChart* TChartSheet::AddChartPage(TTextIndex captionTopic, int captionIndex, bool chartMenu) {
  const int page = AddPage(captionTopic, captionIndex);
  QGroupBox* group = Content(page);
  // size() still counts the charts before this one, so the first page gets "grafik" and "RChart1",
  // the second "grafik2" and "RChart2".
  group->setObjectName(charts_.empty() ? QStringLiteral("grafik") : QStringLiteral("grafik%1").arg(charts_.size() + 1));
  auto* chart = new RChart(group);
  chart->setObjectName(QStringLiteral("RChart%1").arg(charts_.size() + 1));
  chart->LRim = 50;
  chart->RRim = 20;
  chart->TRim = 20;
  chart->BRim = 40;
  chart->GridStyle = gsNone;
  chart->MouseAction = maNone;
  for (RScale* s : {&chart->Scale1X(), &chart->Scale1Y()}) {
    s->Logarithmic = false;
    s->LabelType = ftNum;
    s->DecPlaces = -2;
    s->MinTicks = 3;
    s->ShortTicks = true;
    s->MinRange = 1e-10;
  }
  connect(chart, &RChart::mouseReleased, this, [this, chart] { Trap([&] { ChartMouseUp(chart); }); });
  charts_.push_back({page, chart, chartMenu});
  // Returning here leaves out the connections below, so such a chart gets neither the menu nor the
  // double-click toggle.
  if (!chartMenu) {
    chart->MouseAction = maZoomDrag;
    chart->setContextMenuPolicy(Qt::NoContextMenu);
    return chart;
  }
  chart->setContextMenuPolicy(Qt::CustomContextMenu);
  // The checks are set first because exec returns only when the menu has closed. The position
  // arrives in the chart's coordinates, while exec wants screen coordinates.
  connect(chart, &QWidget::customContextMenuRequested, this, [this, chart](const QPoint& pos) {
    PopupMenu1Popup(chart);
    PopupMenu1->exec(chart->mapToGlobal(pos));
  });
  connect(chart, &RChart::doubleClicked, this, [chart] { ToggleMouseAction(chart); });
  return chart;
}

int TChartSheet::ChartPage(const RChart* chart) const {
  for (const auto& c : charts_)
    if (c.chart == chart) return c.page;
  return -1;
}

void TChartSheet::AddValueTable(TValueTablePage& t, int page, std::function<void()> onNew) {
  t.TablePageIndex = page;
  t.Memo2 = AddMemo(page);
  t.Memo2->setObjectName(QStringLiteral("Memo2"));
  QGroupBox* group = Content(page);
  group->setObjectName(QStringLiteral("Tabelle"));
  // The loops run over the addresses of the struct's pointers, so that each new control is stored
  // in t itself.
  for (QLabel** label : {&t.Lbl41, &t.Lbl42, &t.Lbl43}) *label = new QLabel(group);
  const std::pair<QLineEdit**, const char*> edits[3] = {{&t.Edit41, "Edit41"}, {&t.Edit42, "Edit42"}, {&t.Edit43, "Edit43"}};
  for (const auto& [edit, name] : edits) {
    *edit = new QLineEdit(group);
    (*edit)->setObjectName(QString::fromLatin1(name));
  }
  t.BtnNeu = new QPushButton(group);
  t.BtnNeu->setObjectName(QStringLiteral("BtnNeu"));
  connect(t.BtnNeu, &QPushButton::clicked, this, std::move(onNew));
}

void TChartSheet::LayoutValueTable(const TValueTablePage& t, const QString (&captions)[4], bool labelsAbove,
                                   bool memoInRow) {
  QLabel* labels[3] = {t.Lbl41, t.Lbl42, t.Lbl43};
  QLineEdit* edits[3] = {t.Edit41, t.Edit42, t.Edit43};
  // Fields in one row with their labels become narrower where the row would not fit the group.
  if (!labelsAbove) {
    int labelsWidth = 0;
    for (int i = 0; i < 3; ++i) labelsWidth += TextWidth(labels[i], captions[i]);
    // The row must hold the left margin, the labels, three fields, a gap and the button, which
    // keeps the full EditWidth. With room 420, labels of 180 in all and EditWidth 100, a field
    // gets (420 - 180) / 3 = 80; it never falls below half, here 50, nor rises above 100.
    const int room = Content(t.TablePageIndex)->width() - 2 * ColLeft[1] - EditWidth - Zoomed(8);
    EditWidth = std::clamp((room - labelsWidth) / 3, EditWidth / 2, EditWidth);
  }
  int left = ColLeft[1];
  for (int i = 0; i < 3; ++i) {
    if (labelsAbove) {
      SetLabel2(labels[i], left, RowTop[1], 0, RowHeight, captions[i], CaptionFont);
      edits[i]->setGeometry(left, RowTop[2], EditWidth, RowHeight);
      ApplyFont(edits[i], CaptionFont);
    } else {
      SetLabelEdit2(labels[i], edits[i], left, RowTop[1], 0, captions[i]);
    }
    // A label after the field before it keeps the gap in its own text.
    left = edits[i]->x() + edits[i]->width() + (labelsAbove ? ColLeft[1] : 0);
  }
  // SetLabelEdit2 reads the global EditWidth, which was narrowed above for this row. It goes back
  // to its zoomed base before the button is placed, since the button takes the full width and
  // later layouts use the same global.
  EditWidth = Zoomed(EditWidthBase);
  SetButton(t.BtnNeu, edits[2]->x() + edits[2]->width() + ColLeft[1], edits[2]->y(), EditWidth, RowHeight,
            captions[3], CaptionFont);
  const QRect table = Content(t.TablePageIndex)->contentsRect();
  // adjusted() shifts edges by differences: adding ColLeft[1] - table.left() puts the left edge
  // exactly at ColLeft[1], and the top lands on RowTop[3] the same way. The right and bottom edges
  // stay on the group's.
  t.Memo2->setGeometry(table.adjusted(memoInRow ? ColLeft[1] - table.left() : 0, RowTop[3] - table.top(), 0, 0));
  ApplyFont(t.Memo2, ResultFont);
}

bool TChartSheet::ReadValueTableFields(const TValueTablePage& t, Extended& from, Extended& to, Extended& step) {
  // Each later field is checked only while ok is nonzero, so after a failure the remaining outputs
  // keep the values they came with.
  int ok = 1;
  CheckEdit(t.Edit41, from, 'e', Tabulator(), t.TablePageIndex, ok);
  if (ok) CheckEdit(t.Edit42, to, 'e', Tabulator(), t.TablePageIndex, ok);
  if (ok) CheckEdit(t.Edit43, step, 'e', Tabulator(), t.TablePageIndex, ok);
  return ok != 0;
}

void TChartSheet::ShowValueTableLines(const TValueTablePage& t,
                                      const std::function<std::vector<std::string>()>& table) {
  try {
    // table() finishes before ShowLines is entered, so a MathFault it throws leaves the earlier
    // lines standing.
    ShowLines(t.Memo2, table());
  } catch (const MathFault& f) {
    ShowCatalogueMessage(this, f.message());
    (f.message() == 22 ? t.Edit43 : t.Edit42)->setFocus();
  }
}

bool TChartSheet::RunDrawing(const TLongWork::TWork& draw) {
  const bool again = LongWorkRunning();  // starts the running drawing over, which then ends
  // A drawing that starts takes back the notice of one stopped before, in any worksheet of the
  // window.
  TStopNotice& notice = StopNotice();
  // A call made while a drawing runs leaves the notice alone; the outer call that started the
  // drawing looks after it.
  if (!again && notice.window && notice.window == window()) {
    SendHint(this, QString());
    notice.window = nullptr;
  }
  const bool done = RunLongWork(draw, [this] {
    for (const auto& c : charts_) c.chart->ShowGraf();
  });
  // An unfinished drawing alone does not prove that ESC was pressed, so the cause is asked for as
  // well. The language is kept with the window so that LayoutForm can tell when the hint needs
  // translating.
  if (!again && !done && LongWorkStoppedByEsc()) {
    SendHint(this, T(IRange, 50));
    notice = {window(), Language};
  }
  return done;
}

RChart* TChartSheet::CurrentChart() const {
  if (charts_.empty()) return nullptr;
  const int page = Tabulator()->currentIndex();
  for (const auto& c : charts_)
    if (c.page == page) return c.chart;
  return charts_.front().chart;
}

// Switches every chart that has the menu, not just the one clicked; a double click changes a
// single chart, so charts can differ until the next menu choice.
void TChartSheet::miPanningClick() {
  for (const auto& c : charts_)
    if (c.menu) c.chart->MouseAction = maPan;
}

void TChartSheet::miZoomingClick() {
  for (const auto& c : charts_)
    if (c.menu) c.chart->MouseAction = maZoomDrag;
}

void TChartSheet::miAspectRatioClick() {
  // All axes are equalized before the single redraw, which draws inside the ranges it finds.
  for (const auto& c : charts_)
    if (c.menu) EqualizeAxes(*c.chart);
  Trap([this] { RedrawChart(); });
}

void TChartSheet::PopupMenu1Popup(const RChart* chart) {
  const bool pan = chart && chart->MouseAction == maPan;
  miPanning->setChecked(pan);
  miZooming->setChecked(!pan);
}

// A chart that starts with maNone goes to maPan on the first double click, then to maZoomDrag,
// then back to maPan.
void TChartSheet::ToggleMouseAction(RChart* chart) {
  chart->MouseAction = chart->MouseAction == maPan ? maZoomDrag : maPan;
}

void TChartSheet::Snapshot() {
  if (RChart* chart = CurrentChart()) chart->CopyToClipboard(snapshotBlackWhite_.value_or(CopyBlackWhite));
}

void TChartSheet::SetGrid() {
  RChart* chart = CurrentChart();
  if (!chart) return;
  TFFormChart dialog(this);
  // ColorRange is virtual, so the derived worksheet's colours are in place before the dialog works
  // on the chart.
  const auto [first, last] = ColorRange();
  SetColorRange(first, last);
  dialog.SetGrid(*chart);
  Trap([this] { RedrawChart(); });
}

std::vector<RChart*> TChartSheet::PrintedCharts() const {
  std::vector<RChart*> all;
  for (const auto& c : charts_) all.push_back(c.chart);
  return all;
}

void TChartSheet::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  // Asks the virtual PrintedCharts rather than charts_, so an override decides what is printed.
  for (RChart* chart : PrintedCharts()) PrintChart(printer, x, y, lineHeight, *chart);
}

void TChartSheet::LayoutForm() {
  // The notice of a stopped drawing speaks the language now shown.
  TStopNotice& notice = StopNotice();
  if (notice.window && notice.window == window() && notice.language != Language) {
    SendHint(this, T(IRange, 50));
    // Recording the new language keeps later layouts from sending the same hint again.
    notice.language = Language;
  }
  for (const auto& c : charts_) {
    c.chart->setGeometry(Content(c.page)->contentsRect());
    if (MenuTextsFromCatalogue && c.menu) c.chart->setToolTip(T(IRange, 1));
  }
  if (!MenuTextsFromCatalogue) return;
  const std::pair<QAction*, int> items[] = {{miPanning, 2}, {miZooming, 3}, {miAspectRatio, 4}, {miKoord, 5}};
  for (auto [action, index] : items) {
    // The entry at a positive index is the caption, the one at its negative the hint: zooming
    // takes 3 and -3. "1 : 1" keeps its fixed caption and takes only the hint.
    if (action != miAspectRatio) action->setText(T(IRange, index));
    action->setToolTip(T(IRange, -index));
    action->setStatusTip(T(IRange, -index));
  }
}

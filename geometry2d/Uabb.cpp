/*
 * Lets the user enter a polygon, build a chain of mappings and see the images as text and as a
 * chart. Data flows one way: ReadPolygon fills polygon_ from the grid, MapPolygon applies chain_
 * to it and stores images_, and Memo2 and the chart are filled from images_. ShowPage starts the
 * part of this path that the chosen page needs, and a failed step ends it with a message. The
 * chain lives in chain_, not in the widgets; the add and delete buttons change it and Memo1 merely
 * lists it.
 */
#include "Uabb.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <charconv>

#include "core/calc/UCheck.h"
#include "core/calc/Umath.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/Usetup.h"
#include "geometry2d/Upoly2.h"
#include "platform/RChart.h"

namespace {

// The sheet enters itself in the registry during static initialisation; the constant is there to
// run that call.
const bool registered = RegisterSheet({"MAbbilden", "abb", [](QWidget* owner) { return new TFAbb(owner); }});

constexpr int MappingPage = 1, ImagePage = 2, GrafikPage = 3;
constexpr int GridRows = 20;

// The pieces of a line, broken after ", " where the whole does not fit the width.
QStringList Wrapped(const QString& line, const QFontMetrics& fm, int width) {
  QStringList out;
  QString current;
  const QStringList parts = line.split(QStringLiteral(", "));
  for (int i = 0; i < parts.size(); ++i) {
    const QString piece = i + 1 < parts.size() ? parts[i] + QStringLiteral(", ") : parts[i];
    // A piece wider than the page gets a line of its own and is not broken further; the check for
    // an empty line keeps a blank one from being put out before it.
    if (!current.isEmpty() && fm.horizontalAdvance(current + piece) > width) {
      out << current;
      current.clear();
    }
    current += piece;
  }
  // An empty input still gives one empty line, so blank lines survive in print.
  if (!current.isEmpty() || out.isEmpty()) out << current;
  return out;
}

}  // namespace

TFAbb::TFAbb(QWidget* owner) : TChartSheet(owner, IAbb, "abb") {
  SetSnapshotBlackWhite(true);  // plane charts always copy in black and white
  AddPage(IAbb, 100);
  AddPage(IAbb, 200);
  AddPage(IAbb, 300);
  Memo2 = AddMemo(ImagePage);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  RChart1 = AddChartPage(IAbb, 400);
  for (int i = 0; i < 4; ++i) Content(i)->setObjectName(QStringLiteral("Rahmen%1").arg(i + 1));

  Punkte = new TStringGrid(Eingabe());
  Punkte->setObjectName(QStringLiteral("Punkte"));
  Punkte->SetColCount(3);
  Punkte->SetRowCount(GridRows + 1);

  Tabulator2 = new QTabWidget(Content(MappingPage));
  Tabulator2->setObjectName(QStringLiteral("Tabulator2"));
  const char* sheetNames[6] = {"TabSheetV", "TabSheetG", "TabSheetP", "TabSheetD", "TabSheetZ", "TabSheetS"};
  const char* kindNames = "VGPDZS";
  // Tab i holds the inputs of mapping kind i + 1, a relation BtnAddVClick relies on, so the order
  // of the tabs must not change alone. The captions step by ten: tab 2 has text 230.
  for (int i = 0; i < 6; ++i) {
    TabSheet[i] = new QWidget;
    TabSheet[i]->setObjectName(QLatin1String(sheetNames[i]));
    Tabulator2->addTab(TabSheet[i], T(210 + 10 * i));  // the default size makes room for them
    PageLbl[i] = new QLabel(TabSheet[i]);
    BtnAdd[i] = new QPushButton(TabSheet[i]);
    BtnAdd[i]->setObjectName(QStringLiteral("BtnAdd") + QLatin1Char(kindNames[i]));
    BtnDel[i] = new QPushButton(TabSheet[i]);
    BtnDel[i]->setObjectName(QStringLiteral("BtnDel") + QLatin1Char(kindNames[i]));
    connect(BtnAdd[i], &QPushButton::clicked, this, &TFAbb::BtnAddVClick);
    connect(BtnDel[i], &QPushButton::clicked, this, &TFAbb::BtnDelVClick);
  }
  auto edit = [](QWidget* parent, const char* name, QLabel*& label) {
    label = new QLabel(parent);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
  };
  EditV1 = edit(TabSheet[0], "EditV1", LblV1);
  EditV2 = edit(TabSheet[0], "EditV2", LblV2);
  EditD1 = edit(TabSheet[3], "EditD1", LblD1);
  EditZ1 = edit(TabSheet[4], "EditZ1", LblZ1);
  EditS1 = edit(TabSheet[5], "EditS1", LblS1);
  auto grid = [](QWidget* parent, const char* name) {
    auto* g = new TStringGrid(parent);
    g->setObjectName(QLatin1String(name));
    return g;
  };
  SpAx = grid(TabSheet[1], "SpAx");
  SpZtr = grid(TabSheet[2], "SpZtr");
  DrehZtr = grid(TabSheet[3], "DrehZtr");
  StreckZtr = grid(TabSheet[4], "StreckZtr");
  ScherAx = grid(TabSheet[5], "ScherAx");
  // Two data rows hold two points here, while the next three grids have one row for a centre;
  // BtnAddVClick takes its number of parameters from these row counts.
  for (TStringGrid* g : {SpAx, ScherAx}) {
    g->SetColCount(3);
    g->SetRowCount(3);
  }
  for (TStringGrid* g : {SpZtr, DrehZtr, StreckZtr}) {
    g->SetColCount(3);
    g->SetRowCount(2);
  }
  for (int i = 0; i < 3; ++i) SecondLbl[i] = new QLabel(TabSheet[3 + i]);
  // Connected after the tabs and fields exist, because adding the first tab already emits
  // currentChanged and the slot uses EditV1.
  connect(Tabulator2, &QTabWidget::currentChanged, this, &TFAbb::Tabulator2Click);
  Memo1 = new QPlainTextEdit(Content(MappingPage));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLayoutDirection(Qt::LeftToRight);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

  for (const TCellKey& k : VertexKeys(MaxVertices, true))
    BindKey(k.key, [this, k] { return Punkte->Cell(k.col, k.row).toStdString(); },
            [this, k](const std::string& v) { Punkte->SetCell(k.col, k.row, QString::fromStdString(v)); });
  BindKey("AbbZahl", [this] { return std::to_string(chain_.count); },
          [this](const std::string& v) {
            const std::string t = Trim(v);
            int n = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
            // The whole text must be a number that fits an int: "3x", an empty text or an overflow
            // gives 0. The count is not yet limited here; LoadSheet passes it to CleanChain.
            chain_.count = ec == std::errc() && end == t.data() + t.size() ? n : 0;
          });
  // Each mapping has six stored numbers, param0 to param5, for i from 0 up to and including
  // MaxMappings. A zero is handed out as an empty text. The lambdas capture i and j by value since
  // they outlive the loops.
  for (int i = 0; i <= MaxMappings; ++i)
    for (int j = 0; j <= 5; ++j)
      BindKey("abb" + std::to_string(i) + "_param" + std::to_string(j),
              [this, i, j] { return chain_.map[i][j] == 0 ? std::string() : ParamText(chain_.map[i][j]); },
              [this, i, j](const std::string& v) { chain_.map[i][j] = ParamValue(v); });
  SetEraseSectionOnSave(true);
  SetSaveFilledKeysOnly(true);
  SetPageOnActivate(true);
  FinishCreate();
}

QWidget* TFAbb::FirstInput() const { return Punkte; }

QSize TFAbb::sizeHint() const {
  // Wide enough for the tabs of the mappings in one row. The room around the pages is read off
  // the tab widget's page stack, laid out once the worksheet shows: the pages themselves may be
  // laid out at a trial size just now (the frame measures the room they need at the default size,
  // whatever the window's size).
  QSize size = TChartSheet::sizeHint();
  if (!Tabulator2) return size;
  const QWidget* stack = Tabulator()->currentWidget()->parentWidget();
  const int chrome = Tabulator()->isVisible() ? Tabulator()->width() - stack->width() : 0;
  const int inner = size.width() - std::max(0, chrome) - Zoomed(77) - 2 * ColLeft[1];
  // Only the shortfall is added: tabs that need 700 with 640 available widen the hint by 60, and
  // with 720 available by nothing.
  size.rwidth() += std::max(0, Tabulator2->tabBar()->sizeHint().width() + 2 * Zoomed(4) - inner);
  return size;
}

void TFAbb::LayoutForm() {
  TChartSheet::LayoutForm();
  QGroupBox* const rahmen1 = Content(0);
  QGroupBox* const rahmen2 = Content(MappingPage);
  ApplyFont(Tabulator2, CommentFont);
  ApplyFont(Memo1, ResultFont);
  ApplyFont(Memo2, ResultFont);
  SetXYGrid2(Punkte, ColLeft[1], RowTop[2], std::max(rahmen1->height() - RowTop[2] - RowHeight, 2 * Zoomed(48) - 1));
  StyleGrid2(Punkte);

  const int inner = rahmen2->width() - 2 * ColLeft[1];
  for (int i = 0; i < 6; ++i) Tabulator2->setTabText(i, T(210 + 10 * i));
  // As wide as the group, at least as wide as its tabs.
  const int tabsWidth = Tabulator2->tabBar()->sizeHint().width() + 2 * Zoomed(4);
  Tabulator2->setGeometry(ColLeft[1] / 2, RowTop[1] / 2, std::max(inner, tabsWidth), Zoomed(160) + RowHeight + 8);
  const int memoTop = Tabulator2->geometry().bottom() + RowTop[1] / 2;
  Memo1->setGeometry(ColLeft[1] / 2, memoTop, Tabulator2->width(), std::max(rahmen2->height() - memoTop - 8, RowHeight));

  SetTwoPointGrid(SpAx);
  SetTwoPointGrid(ScherAx);
  for (TStringGrid* g : {SpZtr, DrehZtr, StreckZtr}) SetCentreGrid(g);
  for (TStringGrid* g : {SpAx, SpZtr, DrehZtr, StreckZtr, ScherAx}) StyleGrid2(g);
  const int pageWidth = Tabulator2->width() - 8;
  for (int i = 0; i < 6; ++i)
    SetLabel2(PageLbl[i], ColLeft[1], RowTop[1] / 4, pageWidth, RowHeight, T(211 + 10 * i) + QStringLiteral(":"),
              CaptionFont);
  // The second column starts right of the centre grid, so DrehZtr must have its width by now. The
  // captions follow the tabs: i = 1 labels tab 4 with text 252, next to that tab's own 251.
  const int second = 2 * ColLeft[1] + DrehZtr->width();
  for (int i = 0; i < 3; ++i)
    SetLabel2(SecondLbl[i], second, RowTop[1] / 4, pageWidth - second, RowHeight, T(242 + 10 * i) + QStringLiteral(":"),
              CaptionFont);
  const int labelWidth = ColLeft[2] - ColLeft[1];
  SetLabelEdit2(LblV1, EditV1, ColLeft[1], RowTop[2], labelWidth, QStringLiteral("dx = "));
  SetLabelEdit2(LblV2, EditV2, ColLeft[1], RowTop[3], labelWidth, QStringLiteral("dy = "));
  const int greek = TextWidth(this, QStringLiteral("w = "));
  const int editTop = qRound(1.5 * RowTop[1]);
  SetLabelEditShort(LblD1, EditD1, second, editTop, greek, QStringLiteral("α = "));
  SetLabelEditShort(LblZ1, EditZ1, second, editTop, greek, QStringLiteral("k = "));
  SetLabelEditShort(LblS1, EditS1, second, editTop, greek, QStringLiteral("α = "));
  const int bw = qRound(0.75 * EditWidth), bh = qRound(1.5 * RowHeight);
  for (int i = 0; i < 6; ++i) {
    SetButton2(BtnAdd[i], pageWidth - bw - 8, RowTop[1], bw, bh, T(201), CaptionFont);
    SetButton2(BtnDel[i], pageWidth - bw - 8, RowTop[1] + bh + 4, bw, bh, T(202), CaptionFont);
  }
  ListMappings();  // in the language of the layout
  RedrawChart();
}

QStringList TFAbb::PageLines(int page) const {
  if (page == MappingPage) {
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives one empty string, which would otherwise count as a line.
    if (lines.size() == 1 && lines[0].isEmpty()) lines.clear();
    return lines;
  }
  return TChartSheet::PageLines(page);
}

void TFAbb::LoadSheet() {
  TChartSheet::LoadSheet();
  // The grid's rows beyond the vertex table are read as well.
  const IniFile ini(SheetFileName);
  if (!ini.Readable()) return;  // reported by the frame; the grid keeps its cells
  for (int row = MaxVertices + 1; row <= GridRows; ++row) {
    Punkte->SetCell(1, row, QString::fromStdString(ini.ReadString("abb", "x" + std::to_string(row), "")));
    Punkte->SetCell(2, row, QString::fromStdString(ini.ReadString("abb", "y" + std::to_string(row), "")));
  }
  // The count and the parameters arrive as separate keys, so the chain can be put in order only
  // after they have all been read.
  CleanChain(chain_, chain_.count);
  ListMappings();
}

void TFAbb::ListMappings() {
  std::vector<std::string> lines = ChainLines(chain_);
  ShowLines(Memo1, lines);
}

void TFAbb::Tabulator2Click() {
  const int i = Tabulator2->currentIndex();
  if (i == 0) {
    EditV1->setFocus();
    return;
  }
  TStringGrid* const grids[6] = {nullptr, SpAx, SpZtr, DrehZtr, StreckZtr, ScherAx};
  if (i > 0 && i < 6) FocusGrid2(grids[i]);
}

// Builds one mapping from the current tab and appends it to the chain. For kind 4 the inputs are
// the two cells of DrehZtr and then EditD1, three parameters; kind 6 gives four cells and EditS1,
// filling all five. Nothing is appended until every input has been evaluated, and a full chain
// ignores the click.
void TFAbb::BtnAddVClick() {
  if (chain_.count >= MaxMappings) return;
  const int kind = Tabulator2->currentIndex() + 1;
  TStringGrid* const grids[7] = {nullptr, nullptr, SpAx, SpZtr, DrehZtr, StreckZtr, ScherAx};
  QLineEdit* const edits[7] = {nullptr, nullptr, nullptr, nullptr, EditD1, EditZ1, EditS1};
  // The inputs in the order of the parameters: the grid's rows (x, then y), then the edit.
  std::vector<std::pair<QString, QWidget*>> inputs;
  if (kind == 1) {
    inputs = {{EditV1->text(), EditV1}, {EditV2->text(), EditV2}};
  } else {
    TStringGrid* g = grids[kind];
    for (int row = 1; row < g->RowCount(); ++row)
      for (int col = 1; col <= 2; ++col) inputs.emplace_back(g->Cell(col, row), g);
    if (edits[kind]) inputs.emplace_back(edits[kind]->text(), edits[kind]);
  }
  std::array<Extended, 5> params{};
  for (std::size_t j = 0; j < inputs.size() && j < params.size(); ++j) {
    int ok = 1;
    EvalCheck(inputs[j].first.toStdString(), params[j], 'f', ok);
    if (!ok) {
      ShowCatalogueMessage(this, 22);
      inputs[j].second->setFocus();
      return;
    }
  }
  if (AppendMapping(chain_, kind, params) == 22) {
    ShowCatalogueMessage(this, 22);
    inputs.front().second->setFocus();
    return;
  }
  ListMappings();
}

void TFAbb::BtnDelVClick() {
  RemoveMapping(chain_);
  ListMappings();
}

// polygon_ changes only after a reading without a message, and takes just the first anz points. On
// failure the focus goes to the cell that the reading names.
bool TFAbb::ReadPolygon() {
  const TPolygonInput in = ReadVertexCells(GridVertexCells(Punkte));
  if (in.message != 0) {
    ShowError(in.message, Punkte);
    FocusGridCell(Punkte, in.badCol, in.badRow);
    return false;
  }
  polygon_.assign(in.p.begin(), in.p.begin() + in.anz);
  return true;
}

// Reads the grid anew on each call, so edits to the points or the chain take effect on the next
// visit to a result page. The result stays in r until it is known to be good; on failure images_
// keeps the last valid result, which RedrawChart can still draw.
bool TFAbb::MapPolygon() {
  if (!ReadPolygon()) return false;
  TAbbResult r = ComputeImages(polygon_, chain_);
  if (r.message != 0) {
    ShowError(r.message, Punkte);
    FocusGrid2(Punkte);
    return false;
  }
  images_ = std::move(r);
  ShowLines(Memo2, images_.lines);
  return true;
}

void TFAbb::ShowPage(int page) {
  if (page == MappingPage) {
    if (!ReadPolygon()) return;
    // If the first tab is already current, no currentChanged comes, so the focus is set here as
    // well.
    Tabulator2->setCurrentIndex(0);
    EditV1->setFocus();
  } else if (page == ImagePage) {
    MapPolygon();
  } else if (page == GrafikPage) {
    // After a failure the chart stays as it is, and neuzeichnen keeps its value for the next
    // visit.
    if (!MapPolygon()) return;
    if (neuzeichnen)
      ResetChart();
    else
      RedrawChart();
  }
}

// Sets the chart up for the current images and clears neuzeichnen, so that later visits go
// straight to RedrawChart.
void TFAbb::ResetChart() {
  ResetAbbChart(*RChart1, images_.images);
  neuzeichnen = false;
  RedrawChart();
}

void TFAbb::RedrawChart() {
  DrawAbbChart(*RChart1, images_.images);
  RChart1->ShowGraf();
}

void TFAbb::PrintSheet() {
  if (!ExecPrintDialog(this)) return;
  QPainter canvas(&AppPrinter());
  if (!canvas.isActive()) return;
  int x = 0, y = 0, lineHeight = 0;
  PrintTitle(canvas, x, y, lineHeight, T(0));
  // Measured after the title with the painter's own font and device, so that the line breaks fit
  // the printed widths and not those of the screen.
  const QFontMetrics fm(canvas.font(), canvas.device());
  const int width = canvas.device()->width() - 2 * PrintMargin;
  QStringList lines;
  for (const QString& line : PageLines(ImagePage)) lines << Wrapped(line, fm, width);
  PrintLines(canvas, x, y, lineHeight, lines);
  // The chart in colour and at full size, whatever the print settings say.
  const double scale = PrintScale;
  const bool blackWhite = PrintBlackWhite;
  PrintScale = 1.0;
  PrintBlackWhite = false;
  PrintChart(canvas, x, y, lineHeight, *RChart1);
  // Both are shared settings, so the former values go back in place for later prints.
  PrintScale = scale;
  PrintBlackWhite = blackWhite;
  canvas.end();
}

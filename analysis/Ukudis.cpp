/*
 * Turns the term, the interval and the options of the input page into one discussion, result_,
 * which feeds the result memo, the chart and the value table. ShowPage runs that discussion first,
 * whichever page is opened, and goes no further when it fails, so the drawing and table code can
 * rely on result_ being current at that point. The value table then keeps bounds and a step of its
 * own, which its button reads again without a new discussion.
 */
#include "Ukudis.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/uFormChart.h"
#include "platform/RChart.h"
#include "platform/ZfColor.h"

namespace {

const bool registered = RegisterSheet({"MKudis", "kudis", [](QWidget* owner) { return new TFKudis(owner); }});

// These indices follow the order in which the constructor adds the pages, with the input page at
// 0; a page inserted there shifts them.
constexpr int ResultPage = 1, GraphPage = 2, TablePage = 3;

}  // namespace

TFKudis::TFKudis(QWidget* owner) : TChartSheet(owner, IKudis, "kudis") {
  AddPage(IKudis, 1);
  AddPage(IKudis, 2);
  Memo1 = AddMemo(ResultPage);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  RChart1 = AddChartPage(IKudis, 3);
  AddPage(IKudis, 4);

  Edit11Lbl = new QLabel(Eingabe());
  Edit11 = NewEdit(Eingabe(), "Edit11");
  edxminLbl = new QLabel(Eingabe());
  edxmin = NewEdit(Eingabe(), "edxmin");
  edxmaxLbl = new QLabel(Eingabe());
  edxmax = NewEdit(Eingabe(), "edxmax");
  edxmin->setText(QStringLiteral("-10"));
  edxmax->setText(QStringLiteral("10"));
  Genau = new TRadioGroup(Eingabe());
  Genau->setObjectName(QStringLiteral("Genau"));
  // Four empty items are enough for an index to be set now; LayoutForm puts in the captions.
  Genau->setItems({QString(), QString(), QString(), QString()});
  Genau->setItemIndex(1);  // "mittel"; the user's choice then stays
  Modus = new TRadioGroup(Eingabe());
  Modus->setObjectName(QStringLiteral("Modus"));
  Modus->setItems({QStringLiteral("  DEG"), QStringLiteral("  RAD"), QStringLiteral("  GON")});
  Modus->setItemIndex(1);
  Zeichnen = new QGroupBox(Eingabe());
  cbFkt = new QCheckBox(QStringLiteral("   f(x)"), Zeichnen);
  cbFkt1 = new QCheckBox(QStringLiteral("   f'(x)"), Zeichnen);
  cbFkt2 = new QCheckBox(QStringLiteral("   f\"(x)"), Zeichnen);
  for (QCheckBox* cb : {cbFkt, cbFkt1, cbFkt2}) cb->setChecked(true);

  const char* keys[3] = {" f", " f'", " f\""};
  // Pointers to the members themselves, so that the loop stores each new field in Edit1, Edit2 or
  // Edit3 and not in a copy of the pointer.
  QLineEdit** keyEdits[3] = {&Edit1, &Edit2, &Edit3};
  for (int i = 0; i < 3; ++i) {
    *keyEdits[i] = NewEdit(Content(GraphPage), i == 0 ? "Edit1" : i == 1 ? "Edit2" : "Edit3");
    (*keyEdits[i])->setText(QString::fromLatin1(keys[i]));
    (*keyEdits[i])->setReadOnly(true);
    (*keyEdits[i])->setFocusPolicy(Qt::NoFocus);
  }

  AddValueTable(*this, TablePage, [this] { BtnNeuClick(); });

  BindKey("fkt", Edit11);
  BindKey("xmin", edxmin);
  BindKey("xmax", edxmax);
  FinishCreate();
}

void TFKudis::LayoutForm() {
  TChartSheet::LayoutForm();
  // The input page; the rows leave half a row more to the task text, which takes two lines.
  SetLabelEdit2(Edit11Lbl, Edit11, ColLeft[1], RowTop[3] + HalfRow, 0, QStringLiteral("f(x) = "));
  // The term field takes the rest of the page's width, less a right margin equal to the left one,
  // but never falls below EditWidth.
  Edit11->resize(std::max(EditWidth, Eingabe()->width() - Edit11->x() - ColLeft[1]), Edit11->height());
  const int top = RowTop[3] + HalfRow + RowTop[2];
  SetLabelEdit2(edxminLbl, edxmin, ColLeft[1], top, 0, T(12) + QStringLiteral("  "));
  SetLabelEdit2(edxmaxLbl, edxmax, edxmin->x() + edxmin->width(), top, 0,
                QStringLiteral("  ") + T(13) + QStringLiteral("  "));
  const int boxTop = top + RowTop[4], boxWidth = Zoomed(128), boxHeight = Zoomed(96);
  QGroupBox* boxes[3] = {Genau, Modus, Zeichnen};
  for (int i = 0; i < 3; ++i) {
    ApplyFont(boxes[i], OptionFont);
    // One margin goes before each box: for i = 1 the left edge lies two margins and one box width
    // from the page's edge.
    boxes[i]->setGeometry((i + 1) * ColLeft[1] + i * boxWidth, boxTop, boxWidth, boxHeight);
  }
  Genau->setTitle(T(14));
  Genau->setItems({QStringLiteral("  ") + T(16), QStringLiteral("  ") + T(17),
                   QStringLiteral("  ") + T(18), QStringLiteral("  ") + T(19)});
  Modus->setTitle(T(15));
  Zeichnen->setTitle(T(21));
  const int itemTop = QFontMetrics(OptionFont.font).height() + 2;
  // A quarter of the height left under the title, because Genau has four items. The groups with
  // three entries use the same height, so the rows line up across the boxes.
  const int itemHeight = (boxHeight - itemTop - Zoomed(4)) / 4;
  Genau->layoutItems(itemHeight);
  Modus->layoutItems(itemHeight);
  QCheckBox* checks[3] = {cbFkt, cbFkt1, cbFkt2};
  for (int i = 0; i < 3; ++i)
    checks[i]->setGeometry(Zoomed(8), itemTop + i * itemHeight, boxWidth - Zoomed(12), itemHeight);

  // The chart page: the chart leaves a column at its right for the three colour keys.
  const QRect area = Content(GraphPage)->contentsRect();
  const int key = Zoomed(40);
  RChart1->setGeometry(area.adjusted(0, 0, -(key + Zoomed(8)), 0));
  QLineEdit* keys[3] = {Edit1, Edit2, Edit3};
  for (int i = 0; i < 3; ++i) {
    ApplyFont(keys[i], CaptionFont);
    // The squares stand inside the column kept free above. With Zoomed returning its argument
    // unchanged, they start 8, 56 and 104 pixels below the top of the area.
    keys[i]->setGeometry(area.right() - key - Zoomed(2), area.top() + Zoomed(8) + i * (key + Zoomed(8)),
                         key, key);
  }
  ShowKeys();

  // The value table page: three labels in a row with their edits under them, "Neu" at their
  // right, the table below.
  QString captions[4];
  for (int i = 0; i < 3; ++i) captions[i] = QStringLiteral("  ") + T(51 + i) + QStringLiteral("  ");
  captions[3] = T(54);
  LayoutValueTable(*this, captions, /*labelsAbove=*/true, /*memoInRow=*/false);
}

void TFKudis::ShowKeys() {
  QLineEdit* keys[3] = {Edit1, Edit2, Edit3};
  QCheckBox* checks[3] = {cbFkt, cbFkt1, cbFkt2};
  for (int i = 0; i < 3; ++i) {
    QPalette p = keys[i]->palette();
    // The graph colours are taken from index 1 on, as in PrintExtras. Each is passed through
    // ReadableColor with the field's own background, so the text of a key may differ a little from
    // the pure graph colour.
    p.setColor(QPalette::Text, ReadableColor(ToQColor(GraphColors[i + 1]), p.color(QPalette::Base)));
    keys[i]->setPalette(p);
    keys[i]->setVisible(checks[i]->isChecked());
  }
}

bool TFKudis::CheckAndDiscuss() {
  // The term comes first, so a faulty one is reported at Edit11 before the bounds are looked at.
  // The check sees the text as KudisTerm returns it, while the discussion below is handed the text
  // as typed.
  if (!CheckTerm(KudisTerm(Edit11->text().toStdString()), Edit11) ||
      !CheckFields({{edxmin, &xvon, 'e'}, {edxmax, &xbis, 'e'}}))
    return false;
  TKudisGivens g;
  g.term = Edit11->text().toStdString();
  g.fromText = edxmin->text().toStdString();
  g.toText = edxmax->text().toStdString();
  g.xvon = xvon;
  g.xbis = xbis;
  g.accuracy = Genau->itemIndex();
  g.angleMode = Modus->itemIndex();
  // When Discuss throws, neither the assignment nor ShowLines is reached: result_ and Memo1 keep
  // the previous discussion, and the false result keeps ShowPage from drawing with it.
  return Trap([&] {
    result_ = Discuss(g);
    ShowLines(Memo1, result_.lines);
  });
}

void TFKudis::ShowPage(int page) {
  if (!CheckAndDiscuss()) return;
  if (page == GraphPage) {
    // The first opening goes through ResetChart, which clears the flag; later openings only redraw
    // and leave alone what ResetKudisChart has set up.
    if (neuzeichnen)
      ResetChart();
    else
      RedrawChart();
  } else if (page == TablePage) {
    // The bounds are copied as typed, so a term stays a term in the table's fields; a blank bound
    // is written out as 0.
    Edit41->setText(edxmin->text().isEmpty() ? QStringLiteral("0") : edxmin->text());
    Edit42->setText(edxmax->text().isEmpty() ? QStringLiteral("0") : edxmax->text());
    // Each opening of the table page starts again from the interval of the input page, so a range
    // or step typed there earlier is replaced.
    wvon = xvon;
    wbis = xbis;
    dw = KudisTableStep(wvon, wbis);
    Edit43->setText(QString::fromStdString(FloatText(8, dw)));
    FillValueTable(wvon, wbis, dw);
  }
}

void TFKudis::FillValueTable(Extended start, Extended end, Extended step) {
  TKudisTable t;
  // If the discussion left no f0, the term is prepared from the input field instead; f1 and f2
  // have no such fallback and are passed on as they are.
  t.f0 = result_.f0.empty() ? KudisTerm(Edit11->text().toStdString()) : result_.f0;
  t.f1 = result_.f1;
  t.f2 = result_.f2;
  t.fromText = Edit41->text().toStdString();
  t.toText = Edit42->text().toStdString();
  t.start = start;
  t.end = end;
  t.step = step;
  t.angleMode = Modus->itemIndex();
  ShowValueTableLines(*this, [&] { return ValueTable(t); });
}

void TFKudis::BtnNeuClick() {
  // The new bounds and step are combined with the functions of the last discussion. When the
  // fields cannot be read, the table stays as it is.
  if (ReadValueTableFields(*this, wvon, wbis, dw)) FillValueTable(wvon, wbis, dw);
}

void TFKudis::ResetChart() {
  ResetKudisChart(*RChart1, result_);
  neuzeichnen = false;
  RedrawChart();
}

void TFKudis::RedrawChart() {
  // The check boxes are read at each drawing, and ShowKeys below reads the same ones, so a graph
  // and its colour key appear or vanish together.
  DrawKudisChart(*RChart1, result_, Modus->itemIndex(),
                 {cbFkt->isChecked(), cbFkt1->isChecked(), cbFkt2->isChecked()});
  RChart1->ShowGraf();
  ShowKeys();
  BtnOK(GraphPage)->setFocus();
}

void TFKudis::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
  // The width of this sample is the unit for placing the keys: they start 1, 3 and 5 units to the
  // right of x, on the line above y.
  const int w = printer.fontMetrics().horizontalAdvance(QStringLiteral("--- f"));
  const QString keys[3] = {QStringLiteral("--- f(x)   "), QStringLiteral("--- f'(x)   "),
                           QStringLiteral("--- f\"(x)   ")};
  for (int i = 0; i < 3; ++i) {
    printer.setPen(ToQColor(GraphColors[i + 1]));
    PrintText(printer, x + (2 * i + 1) * w, y - lineHeight, keys[i]);
  }
  // The pen would otherwise still have the colour of the third key when the value table is
  // printed.
  printer.setPen(Qt::black);
  PrintLines(printer, x, y, lineHeight, PageLines(TablePage));
}

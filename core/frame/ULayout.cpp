/*
 * Places and styles the worksheets' controls at pixel positions taken from zoomed globals such as
 * EditWidth, RowHeight, ColLeft and RowTop. Rows grow from left to right: PlacePair returns the
 * position after a label and its field, and the next pair starts there. Some rows change the
 * global EditWidth while they run and then set it to its zoomed base, so a width a caller put
 * there does not survive them. ApplyFont picks colours that stay readable, and
 * KeepGroupsClearOfTitles corrects the finished placement, so it has to run after the children
 * have their positions.
 */
#include "ULayout.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "core/settings/Uinit.h"
#include "platform/ZfColor.h"

void DefaultFormSize(TTextIndex topic, int& width, int& height) {
  width = 520;
  height = 260;
  switch (topic) {
    case IPrim: case IPrfz: case IggT: case IDez2Br: case IBr2Dez: case IBino: case IGlei4:
    case IDio: case IPyth: case IKoSys: case IAbstPP:
      width = 560; height = 270; break;
    case IDrei: case IDrei1: case IDrei2: case IDrei3: case IPoly1: case IPoly2: case IAbb:
    case IAbb2: case IKreis: case IPolDiv: case ILGS:
      width = 640; height = 360; break;
    case ITetra: case IHexa: case IOkta: case IDodeka: case IIkosa: case IXGer2d: case IXGerKr:
    case IXKreis: case IXGer3d: case IAbstPG: case IKombi:
      width = 560; height = 340; break;
    case IPrisma: case IZyl: case IPyra: case IKegel: case IKugel1: case IGerade: case IEbene:
    case IKugel2:
      width = 540; height = 340; break;
    case IXGerEb: case IXEbene: case IXGerK: case IXEbKu: case IXKugel: case IAbstPE: case IIter:
    case ILinKom: case ISProd: case IVProd: case ISpat: case IMatInv: case IMatMul: case IPseudo:
      width = 600; height = 340; break;
    case IFPlot1: case IFPLot2: case IFPLot3: case ISchar: case IKudis: case IReihen: case IInteg:
    case IStat: case IRegr: case IBinVer: case IHypVer: case INormVer:
      width = 640; height = 400; break;
    case IPlot3d:
      width = 600; height = 520; break;
    default: break;
  }
  // The sizes above are unzoomed and are scaled once here, so a new case must give plain numbers
  // too. A topic without a case gets 520 by 260.
  width = Zoomed(width);
  height = Zoomed(height);
}

void ApplyFont(QWidget* w, const TSharedFont& font) {
  w->setFont(font.font);
  // Each text role in the font's colour, kept readable on the background it is really drawn
  // on: the widget's own text where it stands, the text of the children that take the colour
  // from it on the widget's surface (inside a group's frame, on a tab page). A font whose
  // colour is black takes the palette's own text colours instead.
  const QWidget* top = w->window();
  // A window's own palette may already carry colours from an earlier call, so for the window
  // itself the application's palette supplies the plain text colours; any other widget takes them
  // from its window.
  const QPalette own = top == w ? QApplication::palette(w) : top->palette();
  // rgb() leaves the alpha value out, so every black counts as plain, however transparent.
  const bool plain = font.color.rgb() == qRgb(0, 0, 0);
  QPalette p = w->palette();
  auto set = [&](QPalette::ColorRole text, std::initializer_list<QColor> backs) {
    const QColor palette = own.color(text);
    // The palette's colour must reach the contrast limit on every background listed. If it misses
    // on one, even a black font goes through ReadableColor.
    const bool paletteReads = std::all_of(backs.begin(), backs.end(), [&palette](const QColor& back) {
      return ContrastRatio(palette, back) >= kReadableContrast;
    });
    p.setColor(text, plain && paletteReads ? palette : ReadableColor(font.color, backs));
  };
  set(QPalette::WindowText, {TextBackground(w), SurfaceColor(w)});
  set(QPalette::Text, {p.color(QPalette::Base)});
  set(QPalette::ButtonText, {p.color(QPalette::Button)});
  // The roles are changed in a copy and set together. Only text roles change, so the Base and
  // Button backgrounds used for the checks stay those of the widget.
  w->setPalette(p);
}

QRect GroupTitleBand(const QGroupBox* box) {
  // The empty rectangle means that no band has to be kept free; GroupContentTop turns it into 0. A
  // checkable group has a band even without a title, because its check box stands there.
  if (!box || (box->title().isEmpty() && !box->isCheckable())) return {};
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = box->title();
  opt.textAlignment = box->alignment();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  // The style is asked where it would draw the title, and the check box's rectangle is united with
  // it below, so the lower of the two sets the band.
  QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
  if (box->isCheckable())
    title |= box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, box);
  // At least the text's height in the group's font, whatever the style reports.
  const int bottom = std::max(title.bottom() + 1, QFontMetrics(box->font()).height());
  // QRect::bottom() is one less than top plus height, hence the + 1 above. A title at 0 with
  // height 14, in a font 16 high, gives max(14, 16) = 16, and the band covers rows 0 to 15 over
  // the full width.
  return QRect(0, 0, box->width(), bottom);
}

int GroupFrameTop(const QGroupBox* box) {
  if (!box || (box->title().isEmpty() && !box->isCheckable())) return 0;
  // A style may draw the frame lower than its title (one that leaves room for a check box
  // beside any title): a stand-in of the group, drawn without background or contents, shows
  // where, down a column near its right edge, clear of the title.
  const QString key = QString::fromLatin1(box->style()->metaObject()->className()) + box->style()->name() +
                      box->font().key() + QString::number(box->isFlat()) + QString::number(box->isCheckable());
  static QHash<QString, int> measured;
  if (const auto found = measured.constFind(key); found != measured.cend()) return *found;
  QGroupBox probe(QStringLiteral("x"));
  probe.setAttribute(Qt::WA_DontShowOnScreen);
  probe.setStyle(box->style());
  probe.setFont(box->font());
  probe.setFlat(box->isFlat());
  probe.setCheckable(box->isCheckable());
  probe.resize(160, 4 * QFontMetrics(box->font()).height() + 80);
  QImage image(probe.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  probe.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  int top = 0;
  // The image starts fully transparent, so the first pixel with any alpha in this column belongs
  // to the frame. With the probe 160 wide the column is 148, far right of the one-letter title. If
  // nothing is found, top stays 0, which GroupShownTop treats as having no frame to clear.
  for (int y = 0, x = image.width() - 12; y < image.height(); ++y)
    if (qAlpha(image.pixel(x, y)) > 0) {
      top = y;
      break;
    }
  measured.insert(key, top);
  return top;
}

namespace {
// At least one pixel, even where a small zoom rounds the gap to 0.
int GroupGap() { return std::max(1, Zoomed(2)); }
}  // namespace

int GroupContentTop(const QGroupBox* box) {
  const QRect band = GroupTitleBand(box);
  // For a band 16 high, bottom() is 15, so with a gap of 2 the content starts at 15 + 1 + 2 = 18.
  return band.isEmpty() ? 0 : band.bottom() + 1 + GroupGap();
}

int GroupShownTop(const QGroupBox* box) {
  const int frame = GroupFrameTop(box);
  // The content must clear both the title band and the frame line. With a content top of 18, a gap
  // of 2 and the frame at row 20, the result is max(18, 20 + 1 + 2) = 23.
  return frame <= 0 ? GroupContentTop(box) : std::max(GroupContentTop(box), frame + 1 + GroupGap());
}

// Tells how far below its own upper edge a widget begins to paint, so that KeepGroupsClearOfTitles
// need not count the empty space above centred text. Check boxes, radio buttons and text labels
// are worked out; all other widgets count as painting from their first row.
int PaintedTop(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w);
      b && (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool check = qobject_cast<const QCheckBox*>(w);
    const QRect indicator = b->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
    // The text is taken as centred in the button: height 24 and font height 16 leave 4 rows above
    // it. Without text the full height stands in, so that the indicator alone decides the minimum.
    const int text = b->text().isEmpty() ? b->height() : (b->height() - QFontMetrics(b->font()).height()) / 2;
    return std::max(0, std::min(indicator.top(), text));
  }
  if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty() && l->pixmap().isNull()) {
    int flags = static_cast<int>(l->alignment());
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    // The text is laid out with the label's alignment and wrapping to find its upper edge. Text
    // taller than the label can start above it, and the negative value then becomes 0.
    return std::max(0, QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text()).top());
  }
  return 0;
}

void KeepGroupsClearOfTitles(QWidget* root) {
  if (!root) return;
  QList<QGroupBox*> boxes = root->findChildren<QGroupBox*>();
  // findChildren leaves out the widget it is called on, so a root that is a group itself is added
  // by hand. Nested groups are found too, and each is handled with its own direct children.
  if (auto* self = qobject_cast<QGroupBox*>(root)) boxes.prepend(self);
  for (QGroupBox* box : boxes) {
    const int top = GroupContentTop(box);
    if (top <= 0) continue;
    const int shown = GroupShownTop(box);
    const QList<QWidget*> children = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Each child has to start below the title band and paint below the frame; the largest
    // shortfall counts. With top 18 and shown 23, a field at y 10 lacks max(8, 13) = 13, while a
    // label at 15 that paints from row 4 lacks max(3, 4) = 4. Both move down by 13, so their
    // spacing stays, and a second run finds nothing left to move.
    int below = 0;
    for (const QWidget* c : children)
      if (!c->isHidden() && !c->isWindow())
        below = std::max({below, top - c->y(), shown - c->y() - PaintedTop(c)});
    if (below <= 0) continue;
    // Uses the same test as the measuring loop above: hidden children and separate windows neither
    // count nor move.
    for (QWidget* c : children)
      if (!c->isHidden() && !c->isWindow()) c->move(c->x(), c->y() + below);
  }
}

int TextWidth(const QWidget* w, const QString& caption) {
  return QFontMetrics(w->font()).horizontalAdvance(caption);
}

void SetLegendBox(int formWidth, QGroupBox* inputBox, QGroupBox* legendBox, QPushButton* btnOK,
                  QPushButton* btnESC, QPushButton* btnHelp) {
  const QWidget* page = inputBox->parentWidget();
  const int height = page ? page->height() : inputBox->height();
  const bool mirrored = page && page->isRightToLeft();
  // The two boxes overlap by 3 unzoomed pixels. In a form 520 wide at unit zoom the legend covers
  // 440 to 520 and the input box 0 to 443; mirrored, the legend covers 0 to 80 and the input box
  // starts at 77.
  const int legendWidth = Zoomed(80), inputWidth = formWidth - Zoomed(77);
  legendBox->setTitle(QString());
  inputBox->setTitle(QString());
  legendBox->setGeometry(mirrored ? 0 : formWidth - legendWidth, 0, legendWidth, height);
  inputBox->setGeometry(mirrored ? formWidth - inputWidth : 0, 0, inputWidth, height);
  inputBox->raise();  // where the boxes meet, the content (a memo, a chart) lies over the legend's frame
  const QString captions[3] = {QStringLiteral("OK"), QString::fromStdString(GetText(IQuit, 3)),
                               QString::fromStdString(GetText(IHelp, 0))};
  QPushButton* buttons[3] = {btnOK, btnESC, btnHelp};
  // Before zooming the buttons start at 12, 36 and 60, each 20 high, so 4 stay free between them.
  // A left edge of 4 and a width of 72 leave the same margin on both sides of the 80-wide legend.
  for (int i = 0; i < 3; ++i)
    SetButton(buttons[i], Zoomed(4), Zoomed(12 + 24 * i), Zoomed(72), Zoomed(20), captions[i], CaptionFont);
  btnOK->setDefault(true);
}

// The sheet is created without a parent, so it belongs to the caller until it is given one. The
// boxes and buttons hang below it and are deleted with it.
TLegendPage NewLegendPage() {
  TLegendPage p;
  p.sheet = new QWidget;
  p.content = new QGroupBox(p.sheet);
  p.legend = new QGroupBox(p.sheet);
  p.ok = new QPushButton(p.legend);
  p.esc = new QPushButton(p.legend);
  p.help = new QPushButton(p.legend);
  return p;
}

void SetLegendBox(int formWidth, const TLegendPage& page) {
  SetLegendBox(formWidth, page.content, page.legend, page.ok, page.esc, page.help);
}

namespace {
void PlaceLabel(QLabel* label, int left, int top, int width, int height, const QString& caption,
                const TSharedFont& font, bool wrap) {
  // Wrapping is switched on but never off: a label once placed by SetLabel goes on wrapping after
  // a later SetLabel2.
  if (wrap) label->setWordWrap(true);
  // A width of 0 asks for the caption's own width, so a caller that wants an empty label of no
  // width cannot get it with a non-empty caption.
  if (width == 0) width = TextWidth(label, caption);
  ApplyFont(label, font);
  label->setGeometry(left, top, width, height);
  // Without this Qt would guess the format, and a caption that looks like markup would be rendered
  // instead of shown as written.
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
}

// A label and edit pair; returns the left position after it. mirrored puts the edit first.
int PlacePair(QLabel* label, QWidget* control, int left, int top, int labelWidth, int editWidth,
              const QString& caption, const TSharedFont& font, bool mirrored) {
  if (labelWidth == 0) labelWidth = TextWidth(label, caption);
  ApplyFont(label, font);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  // The field takes CaptionFont even where the label is given another font.
  ApplyFont(control, CaptionFont);
  // With left 10, a label of 40 and a field of 100, the label stands at 10 and the field at 50;
  // mirrored, the field stands at 10 and the label at 110. Both orders return 150, so whatever
  // follows need not know which was used.
  if (mirrored) {
    control->setGeometry(left, top, editWidth, RowHeight);
    label->setGeometry(left + editWidth, top, labelWidth, RowHeight);
  } else {
    label->setGeometry(left, top, labelWidth, RowHeight);
    control->setGeometry(left + labelWidth, top, editWidth, RowHeight);
  }
  return left + labelWidth + editWidth;
}

// Reads EditWidth at the moment of the call, which is how PlaneRow and SetSphereRow give their
// fields another width.
int Pair(QLabel* label, QWidget* control, int left, int top, const QString& caption) {
  return PlacePair(label, control, left, top, 0, EditWidth, caption, CaptionFont, false);
}

void ForceLeftToRight(QWidget* w) { w->setLayoutDirection(Qt::LeftToRight); }
}  // namespace

void SetLabel(QLabel* label, int left, int top, int width, int height, const QString& caption,
              const TSharedFont& font) {
  PlaceLabel(label, left, top, width, height, caption, font, true);
}

void SetLabel2(QLabel* label, int left, int top, int width, int height, const QString& caption,
               const TSharedFont& font) {
  PlaceLabel(label, left, top, width, height, caption, font, false);
}

void SetLabelEdit(QLabel* label, QWidget* control, int left, int top, int labelWidth,
                  const QString& caption) {
  // Only this variant swaps label and field for BiDi 1; the other pair functions keep the label on
  // the left.
  PlacePair(label, control, left, top, labelWidth, EditWidth, caption, CaptionFont, BiDi == 1);
}

void SetLabelEdit2(QLabel* label, QWidget* control, int left, int top, int labelWidth,
                   const QString& caption) {
  PlacePair(label, control, left, top, labelWidth, EditWidth, caption, CaptionFont, false);
}

void SetLabelEditShort(QLabel* label, QWidget* edit, int left, int top, int labelWidth,
                       const QString& caption) {
  PlacePair(label, edit, left, top, labelWidth, EditWidth * 3 / 4, caption, CaptionFont, false);
}

void SetLabelEditFont(QLabel* label, QWidget* edit, int left, int top, int labelWidth,
                      int editWidth, const QString& caption, const TSharedFont& font) {
  PlacePair(label, edit, left, top, labelWidth, editWidth, caption, font, false);
}

void SetLabelEditFont2(QLabel* label, QWidget* edit, int left, int top, int labelWidth,
                       int editWidth, const QString& caption, const TSharedFont& font) {
  SetLabelEditFont(label, edit, left, top, labelWidth, editWidth, caption, font);
}

void SetButton(QPushButton* button, int left, int top, int width, int height,
               const QString& caption, const TSharedFont& font) {
  ApplyFont(button, font);
  button->setGeometry(left, top, width, height);
  button->setText(caption);
}

void SetButton2(QPushButton* button, int left, int top, int width, int height,
                const QString& caption, const TSharedFont& font) {
  SetButton(button, left, top, width, height, caption, font);
}

void SetPointRow(QLabel* lblOpen, QLabel* lblClose, QWidget* edX, QWidget* edY, QWidget* edZ,
                 const QString& name, int left, int top) {
  // With EditWidth 100 the fields are 80 wide. If the first pair ends at 120, the second field
  // covers 121 to 201 and the third 202 to 282, one pixel apart, and the closing bracket starts at
  // 282.
  const int w = EditWidth * 4 / 5;
  int x = PlacePair(lblOpen, edX, left, top, 0, w, name + QStringLiteral(" ( "), CaptionFont, false);
  for (QWidget* ed : {edY, edZ}) {
    ApplyFont(ed, CaptionFont);
    ed->setGeometry(x + 1, top, w, RowHeight);
    x += w + 1;
  }
  PlaceLabel(lblClose, x, top, 0, RowHeight, QStringLiteral(" )"), CaptionFont, false);
}

namespace {
void PlaneRow(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QLabel* lbl4, QWidget* edA, QWidget* edB,
              QWidget* edC, QWidget* edD, const QString& caption, int left, int top, int editWidth) {
  // Pair takes its width from the global, so it is replaced for the four calls and set to the
  // zoomed base at the end. Callers work out editWidth beforehand, so SetPlaneRow's four fifths
  // still refer to the width they had set.
  EditWidth = editWidth;
  int x = Pair(lbl1, edA, left, top, caption);
  x = Pair(lbl2, edB, x, top, QStringLiteral(" ·x + "));
  x = Pair(lbl3, edC, x, top, QStringLiteral(" ·y + "));
  Pair(lbl4, edD, x, top, QStringLiteral(" ·z = "));
  EditWidth = Zoomed(EditWidthBase);
}

void LineVectorRows(QLabel* lblArrow, QLabel* lblName, const std::initializer_list<QLabel*>& plus,
                    const std::initializer_list<QWidget*>& edits, const QString& name,
                    const std::initializer_list<QString>& params, int left, int top) {
  const QString nameCaption = name + QStringLiteral(" : x = ");
  const int nameWidth = TextWidth(lblName, nameCaption);
  PlaceLabel(lblName, left, top + RowHeight, nameWidth, RowHeight, nameCaption, CaptionFont, false);
  // The arrow's label is as wide as the name's and right-aligned; the trailing spaces put the
  // arrow above the x in the row below.
  PlaceLabel(lblArrow, left, top, nameWidth, RowHeight, QStringLiteral("->   "), CaptionFont, false);
  lblArrow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  int x = left + nameWidth;
  auto ed = edits.begin();
  auto param = params.begin();
  // The fields come column by column, three to a column: first the point, then each direction
  // vector. There is one column more than there are plus labels, so one label needs 6 fields and
  // two need 9, with one parameter name for each label. The iterators are not checked, so the
  // lists passed in must have these lengths.
  for (std::size_t column = 0; column <= plus.size(); ++column) {
    for (int row = 0; row < 3; ++row, ++ed) {
      ApplyFont(*ed, CaptionFont);
      (*ed)->setGeometry(x, top + row * RowHeight, EditWidth, RowHeight);
    }
    x += EditWidth;
    if (column < plus.size()) {
      QLabel* lbl = plus.begin()[column];
      const QString caption = QStringLiteral(" + ") + *param++ + QStringLiteral(" · ");
      const int w = TextWidth(lbl, caption);
      PlaceLabel(lbl, x, top + RowHeight, w, RowHeight, caption, CaptionFont, false);
      x += w;
    }
  }
}
}  // namespace

void SetPlaneRow(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QLabel* lbl4, QWidget* edA,
                 QWidget* edB, QWidget* edC, QWidget* edD, const QString& caption, int left, int top) {
  PlaneRow(lbl1, lbl2, lbl3, lbl4, edA, edB, edC, edD, caption, left, top, EditWidth * 4 / 5);
}

void SetPlaneRow2(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QLabel* lbl4, QWidget* edA,
                  QWidget* edB, QWidget* edC, QWidget* edD, const QString& caption, int left, int top) {
  PlaneRow(lbl1, lbl2, lbl3, lbl4, edA, edB, edC, edD, caption, left, top, Zoomed(80));
}

void SetCircleRow(QLabel* lblM, QLabel* lblR, QWidget* edX, QWidget* edY, QWidget* edR,
                  const QString& name, int left, int top) {
  int x = Pair(lblM, edX, left, top, name + QStringLiteral(" :  M( "));
  ApplyFont(edY, CaptionFont);
  // The second coordinate has no label of its own; it stands right at the end of the first pair,
  // and the radius label follows after its width.
  edY->setGeometry(x, top, EditWidth, RowHeight);
  Pair(lblR, edR, x + EditWidth, top, QStringLiteral(" )    r = "));
}

void SetLineRow(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QWidget* edA, QWidget* edB,
                QWidget* edC, const QString& caption, int left, int top) {
  int x = Pair(lbl1, edA, left, top, caption);
  x = Pair(lbl2, edB, x, top, QStringLiteral(" · x + "));
  Pair(lbl3, edC, x, top, QStringLiteral(" · y = "));
}

void SetLineRow2(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QWidget* edA, QWidget* edB,
                 QWidget* edC, const QString& caption, int left, int top) {
  SetLineRow(lbl1, lbl2, lbl3, edA, edB, edC, caption, left, top);
}

void SetLineVectorRows(QLabel* lblArrow, QLabel* lblName, QLabel* lblPlus, QWidget* edPx,
                       QWidget* edPy, QWidget* edPz, QWidget* edUx, QWidget* edUy, QWidget* edUz,
                       const QString& name, const QString& param, int left, int top) {
  LineVectorRows(lblArrow, lblName, {lblPlus}, {edPx, edPy, edPz, edUx, edUy, edUz}, name, {param},
                 left, top);
}

void SetLineVectorRows2(QLabel* lblArrow, QLabel* lblName, QLabel* lblPlus, QWidget* edPx,
                        QWidget* edPy, QWidget* edPz, QWidget* edUx, QWidget* edUy, QWidget* edUz,
                        const QString& name, const QString& param, int left, int top) {
  SetLineVectorRows(lblArrow, lblName, lblPlus, edPx, edPy, edPz, edUx, edUy, edUz, name, param,
                    left, top);
}

void SetPlaneVectorRows(QLabel* lblArrow, QLabel* lblName, QLabel* lblPlus1, QLabel* lblPlus2,
                        QWidget* edPx, QWidget* edPy, QWidget* edPz, QWidget* edUx, QWidget* edUy,
                        QWidget* edUz, QWidget* edVx, QWidget* edVy, QWidget* edVz,
                        const QString& name, const QString& param1, const QString& param2,
                        int left, int top) {
  // Two plus labels make three columns, so nine fields go in: the point, then the two direction
  // vectors, each in the order x, y, z.
  LineVectorRows(lblArrow, lblName, {lblPlus1, lblPlus2},
                 {edPx, edPy, edPz, edUx, edUy, edUz, edVx, edVy, edVz}, name, {param1, param2},
                 left, top);
}

void SetSphereRow(QLabel* lblM, QLabel* lblR, QWidget* edX, QWidget* edY, QWidget* edZ,
                  QWidget* edR, const QString& mCaption, const QString& rCaption, int left, int top) {
  // As in PlaneRow, the global width is changed for the Pair calls and set to the zoomed base at
  // the end. The fields in between touch without a gap.
  EditWidth = Zoomed(80);
  int x = Pair(lblM, edX, left, top, mCaption);
  for (QWidget* ed : {edY, edZ}) {
    ApplyFont(ed, CaptionFont);
    ed->setGeometry(x, top, EditWidth, RowHeight);
    x += EditWidth;
  }
  Pair(lblR, edR, x, top, rCaption);
  EditWidth = Zoomed(EditWidthBase);
}

void SetSpinRow(QLabel* label, QWidget* edit, QWidget* upDown, int left, int top, int size,
                const QString& caption) {
  // No font is applied here, so the label is measured and shown in the font it already has. The
  // field and its spin control are squares of the given size, standing slightly higher than the
  // label.
  const int w = TextWidth(label, caption);
  label->setGeometry(left, top, w, size);
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  edit->setGeometry(left + w, top - Zoomed(2), size, size);
  upDown->setGeometry(left + w + size, top - Zoomed(2), size, size);
}

namespace {
// Letters from `first` over the fixed row (columns) or fixed column (rows).
void LetterHeaders(TStringGrid* grid, char firstCol, char firstRow) {
  // Index 0 is the header, so column 1 gets the first letter: from 'x' come x, y and z, from 'A'
  // rows A, B and so on. More than three columns from 'x' or 26 rows from 'A' would run past the
  // letters.
  for (int c = 1; c < grid->ColCount(); ++c) grid->SetCell(c, 0, QString(QChar(firstCol + c - 1)));
  for (int r = 1; r < grid->RowCount(); ++r) grid->SetCell(0, r, QString(QChar(firstRow + r - 1)));
}

void Metrics(TStringGrid* grid, int colWidth, int col0Width) {
  grid->SetDefaultColWidth(colWidth);
  grid->SetDefaultRowHeight(RowHeight);
  grid->SetFixedColWidth(col0Width);
}

void XYGrid(TStringGrid* grid, int left, int top, int height) {
  grid->SetColCount(3);
  grid->SetRowCount(21);
  LetterHeaders(grid, 'x', 'A');
  Metrics(grid, EditWidth, RowHeight);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  constexpr int lw = TStringGrid::GridLineWidth;
  // Three columns have four grid lines around them. With RowHeight 20, EditWidth 100 and lines of
  // 1 the width is 20 + 200 + 4 + 20 = 244, where the last 20 leaves space for the scroll bar that
  // is always on.
  grid->setGeometry(left, top, RowHeight + 2 * EditWidth + 4 * lw + 20, height);
}

void TwoPointGrid(TStringGrid* grid, const QString& rows, int height) {
  ForceLeftToRight(grid);
  grid->SetColCount(3);
  grid->SetRowCount(rows.size() + 1);
  LetterHeaders(grid, 'x', 'A');
  // Overwrites the row letters A, B that LetterHeaders has just set: "PQ" names row 1 P and row 2
  // Q.
  for (int r = 0; r < rows.size(); ++r) grid->SetCell(0, r + 1, rows.mid(r, 1));
  Metrics(grid, Zoom, RowHeight);
  constexpr int lw = TStringGrid::GridLineWidth;
  grid->setGeometry(ColLeft[1], RowTop[1] * 3 / 2, RowHeight + 2 * Zoom + 4 * lw + 2, height);
}
}  // namespace

void SetPointGrid(TStringGrid* grid, int left, int top) {
  LetterHeaders(grid, 'x', 'A');
  Metrics(grid, GridColWidth, RowHeight);
  constexpr int lw = TStringGrid::GridLineWidth;
  // The grid must already have its column and row counts, as the size follows from them. With 3
  // columns and 5 rows, c is 2 and r is 4: the width takes 4 lines, two data columns and the
  // header column, the height 6 lines and 5 rows, so the whole grid fits.
  const int c = grid->ColCount() - 1, r = grid->RowCount() - 1;
  grid->setGeometry(left, top, (c + 2) * lw + c * GridColWidth + RowHeight + 2,
           (r + 2) * lw + (r + 1) * RowHeight + 2);
}

void SetXYGrid(TStringGrid* grid, int left, int top, int height) { XYGrid(grid, left, top, height); }

void SetXYGrid2(TStringGrid* grid, int left, int top, int height) {
  ForceLeftToRight(grid);
  XYGrid(grid, left, top, height);
  StyleGrid(grid);
}

void SetTwoPointGrid(TStringGrid* grid) {
  constexpr int lw = TStringGrid::GridLineWidth;
  // Three rows, the header and two points, have four lines; SetCentreGrid has one point and so
  // counts two rows and three lines.
  TwoPointGrid(grid, QStringLiteral("PQ"), 3 * RowHeight + 4 * lw + 2);
}

void SetCentreGrid(TStringGrid* grid) {
  constexpr int lw = TStringGrid::GridLineWidth;
  TwoPointGrid(grid, QStringLiteral("Z"), 2 * RowHeight + 3 * lw);
}

void SetMatrixGrid(TStringGrid* grid, int left, int top, int rows, int cols, const QString& corner) {
  ForceLeftToRight(grid);
  grid->SetRowCount(rows + 1);
  grid->SetColCount(cols + 1);
  grid->SetCell(0, 0, corner);
  for (int c = 1; c <= cols; ++c) grid->SetCell(c, 0, QString::number(c));
  for (int r = 1; r <= rows; ++r) grid->SetCell(0, r, QString::number(r));
  const int colWidth = EditWidth * 2 / 3;
  Metrics(grid, colWidth, RowHeight);
  constexpr int lw = TStringGrid::GridLineWidth;
  // At most 5 rows and 5 columns are visible, and larger matrices scroll. For 8 rows and 3 columns
  // the height covers the header and 5 rows, the vertical bar is on and the horizontal one is off.
  const int r = std::min(rows, 5), c = std::min(cols, 5);
  int height = (r + 1) * RowHeight + (r + 2) * lw + 2;
  int width = RowHeight + c * colWidth + (c + 2) * lw + 2;
  grid->setVerticalScrollBarPolicy(rows > 5 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(cols > 5 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The extra space goes crosswise: too many rows bring a vertical bar, which takes width, and too
  // many columns a horizontal one, which takes height.
  if (rows > 5) width += 18;
  if (cols > 5) height += 18;
  grid->setGeometry(left, top, width, height);
}

void StyleGrid(TStringGrid* grid) {
  ApplyFont(grid, CaptionFont);
  grid->setShowGrid(true);
  // Editing starts on any trigger, including a mere change of the current cell, and with the Tab
  // setting below the user can type from cell to cell.
  grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grid->setTabKeyNavigation(true);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

void StyleGrid2(TStringGrid* grid) {
  ForceLeftToRight(grid);
  StyleGrid(grid);
}

void FocusGrid(TStringGrid* grid) {
  StyleGrid(grid);
  // Cell indexes include the fixed header cells, so the counts of fixed columns and rows are the
  // indexes of the first data cell.
  FocusGridCell(grid, grid->FixedCols(), grid->FixedRows());
}

void FocusGrid2(TStringGrid* grid) {
  FocusGridCell(grid, grid->FixedCols(), grid->FixedRows());
  StyleGrid2(grid);
}

void FocusGridCell(TStringGrid* grid, int col, int row) {
  // The grid gets the focus before the cell is edited; afterwards it would draw the focus away
  // from the cell's editor.
  grid->setFocus();
  grid->EditCell(col, row);
}

void ClearMemo(QPlainTextEdit* memo) { memo->clear(); }

void ClearMemo2(QPlainTextEdit* memo) { ClearMemo(memo); }

void AppendLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  // Each line is added as a paragraph below what the memo already holds, so a caller that wants
  // only the new lines clears it first.
  for (const auto& line : lines) memo->appendPlainText(QString::fromStdString(line));
}

int MemoLineLength(const QPlainTextEdit* memo) {
  // At least 1, so that the division below cannot be by zero.
  const int charWidth = std::max(1, QFontMetrics(memo->font()).horizontalAdvance(QLatin1Char(' ')));
  const int margin = static_cast<int>(memo->document()->documentMargin());
  // The scroll bar's width is taken off whether or not the bar shows, so the line length does not
  // change when it appears. A memo 500 wide with frame 1, bar 16 and margin 4 leaves 500 - 2 - 16
  // - 8 = 474, and with spaces 8 wide that is 59 characters. A memo too narrow for its own borders
  // gives 0, and 100 is the upper limit.
  const int width = memo->width() - 2 * memo->frameWidth() -
                    memo->verticalScrollBar()->sizeHint().width() - 2 * margin;
  return std::clamp(width / charWidth, 0, 100);
}

QLineEdit* NewEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QPushButton* NewButton(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  // In a dialog a push button is auto-default by itself and would answer Enter while it has the
  // focus; switched off, Enter is left to the default button.
  b->setAutoDefault(false);
  return b;
}

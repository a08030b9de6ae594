// What a user sees of a laid-out form, checked offscreen: every input, button and tab shows
// whole (inside each of its parents and inside the frame of every group around it, its caption
// inside the part of the control that draws it), no other control, group frame or label text
// lies over it, labels and group titles show their text whole, no label's text runs up against
// the field after it, and no check box, radio button or label of a group sits on the top line of
// its frame.
//
// LayoutFaults walks the widgets under a root (a worksheet's page, a dialog) and returns one line
// per fault, naming the widget by its object name or class and text.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "GroupBoxOption.h"
#include "core/frame/UUpDown.h"

namespace layoutcheck {

inline QString Describe(const QWidget* w) {
  QString text;
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  else if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  else if (const auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  if (!text.isEmpty()) name += QStringLiteral(" \"") + text.left(40) + QLatin1Char('"');
  return name;
}

inline bool IsInput(const QWidget* w) {
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const TUpDown*>(w);
}

// Widgets whose children are laid out by the form (and are walked): groups, pages, panels.
inline bool IsContainer(const QWidget* w) {
  if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
      qobject_cast<const QStackedWidget*>(w))
    return true;
  const char* cls = w->metaObject()->className();
  return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0;
}

// The part of a container its children may take without covering its frame or title.
inline QRect InnerArea(const QWidget* w) {
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
    QRect inner = box->rect().adjusted(1, 1, -1, -1);  // the frame's line
    if (!box->title().isEmpty() || box->isCheckable()) {
      QStyleOptionGroupBox opt = GroupBoxOption(box);
      if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
      QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
      if (box->isCheckable())
        title |= box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, box);
      inner.setTop(std::max(inner.top(), title.bottom() + 1));
    }
    return inner;
  }
  if (const auto* frame = qobject_cast<const QFrame*>(w)) return frame->contentsRect();
  return w->rect();
}

// Where the label's text is drawn, in the label's coordinates (clipped to the label).
inline QRect LabelTextRect(const QLabel* l) {
  if (l->text().isEmpty() || l->pixmap().isNull() == false) return l->rect();
  const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  int flags = static_cast<int>(l->alignment());
  if (l->wordWrap()) flags |= Qt::TextWordWrap;
  return QFontMetrics(l->font()).boundingRect(cr, flags, l->text());
}

// The width and height a control needs for its caption, against the part that draws it.
inline QString CaptionFault(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  if (!b || b->text().isEmpty() || qobject_cast<const QToolButton*>(w)) return {};
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (const auto* p = qobject_cast<const QPushButton*>(w)) {
    if (p->autoDefault() || p->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  } else if (qobject_cast<const QRadioButton*>(w)) {
    element = QStyle::SE_RadioButtonContents;
  } else if (qobject_cast<const QCheckBox*>(w)) {
    element = QStyle::SE_CheckBoxContents;
  } else {
    return {};
  }
  const QRect area = b->style()->subElementRect(element, &opt, b);
  QString text = b->text();
  text.remove(QLatin1Char('&'));
  const QFontMetrics fm(b->font());
  const int need = fm.horizontalAdvance(text);
  if (need > area.width() || fm.height() > area.height() + 2)
    return QStringLiteral("caption needs %1 x %2, has %3 x %4").arg(need).arg(fm.height()).arg(area.width()).arg(area.height());
  return {};
}

// Whether the label shows its text whole: the lines as wide and high as the kit measures them
// (the advance of the text in the label's font).
inline QString LabelCut(const QLabel* l) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
  const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const QFontMetrics fm(l->font());
  QSize need;
  if (l->wordWrap()) {
    // A word wider than the label sticks out of the wrapped lines.
    need = fm.boundingRect(QRect(0, 0, cr.width(), 1 << 20), Qt::TextWordWrap, l->text()).size();
  } else {
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) need.setWidth(std::max(need.width(), fm.horizontalAdvance(line)));
    need.setHeight(static_cast<int>(lines.size()) * fm.height());
  }
  if (need.width() <= cr.width() && need.height() <= cr.height()) return {};
  return QStringLiteral("text %1 x %2 cut to %3 x %4").arg(need.width()).arg(need.height()).arg(cr.width()).arg(cr.height());
}

// Whether a group's title shows whole: it ends inside the group.
inline QString TitleCut(const QGroupBox* box) {
  if (box->title().isEmpty()) return {};
  const QStyleOptionGroupBox opt = GroupBoxOption(box);
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
  QString text = box->title();
  text.remove(QLatin1Char('&'));
  const int end = label.left() + QFontMetrics(box->font()).horizontalAdvance(text);
  if (end <= box->width() - 1) return {};
  return QStringLiteral("title ends at %1 beyond the group's width %2").arg(end).arg(box->width());
}

// The top line of the frame a titled group draws: the first row the group paints, without its
// contents and background, down a column near its right edge (clear of the title); -1 for none.
inline int FrameTop(const QGroupBox* box) {
  if (box->title().isEmpty() || box->width() < 24) return -1;
  QImage image(box->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const_cast<QGroupBox*>(box)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  for (int y = 0, x = image.width() - 12; y < image.height(); ++y)
    if (qAlpha(image.pixel(x, y)) > 0) return y;
  return -1;
}

// How far below its top edge a check box, radio button or label shows its indicator or text.
inline int ShownTop(const QWidget* w) {
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    const auto* b = static_cast<const QAbstractButton*>(w);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect indicator = b->style()->subElementRect(
        qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
    return std::min(indicator.top(), (b->height() - QFontMetrics(b->font()).height()) / 2);
  }
  if (const auto* l = qobject_cast<const QLabel*>(w)) return LabelTextRect(l).top();
  return 0;
}

struct Item {
  const QWidget* w;
  QRect full;     // in root coordinates
  QRect shown;    // the part inside every parent's inner area
  QString clippedBy;
};

inline void Collect(const QWidget* parent, const QWidget* root, const QRect& clip, std::vector<Item>& items,
                    QStringList& faults) {
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden() || w->size().isEmpty()) continue;
    if (auto* stack = qobject_cast<const QStackedWidget*>(parent); stack && stack->currentWidget() != w) continue;
    const QRect full(w->mapTo(root, QPoint(0, 0)), w->size());
    const QRect shown = full & clip;
    QString clippedBy;
    if (shown != full) clippedBy = Describe(parent);
    if (qobject_cast<const QTabBar*>(w)) {
      const auto* bar = static_cast<const QTabBar*>(w);
      for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (!arrow->isHidden()) faults << QStringLiteral("tabs of %1 need scroll arrows").arg(Describe(parent));
      for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QRect tab(bar->mapTo(root, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
        if ((tab & clip) != tab || !bar->rect().contains(bar->tabRect(i)))
          faults << QStringLiteral("tab \"%1\" clipped").arg(bar->tabText(i));
      }
      continue;
    }
    items.push_back({w, full, shown, clippedBy});
    if (IsContainer(w)) {
      const QRect inner = InnerArea(w).translated(full.topLeft()) & shown;
      Collect(w, root, inner, items, faults);
    }
  }
}

inline bool Related(const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

// Whether a is painted over b: of the two branches below their nearest common parent, a's comes
// later among the parent's children.
inline bool Above(const QWidget* a, const QWidget* b) {
  for (const QWidget* pa = a; pa->parentWidget(); pa = pa->parentWidget())
    for (const QWidget* pb = b; pb->parentWidget(); pb = pb->parentWidget())
      if (pa->parentWidget() == pb->parentWidget()) {
        const QObjectList& order = pa->parentWidget()->children();
        return order.indexOf(const_cast<QWidget*>(pa)) > order.indexOf(const_cast<QWidget*>(pb));
      }
  return false;
}

// A field a label names: it takes typed text (an edit, a spin box, a choice list, a grid).
inline bool IsField(const QWidget* w) {
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// The room a label's text keeps before the field that follows it in its row: half a blank of
// its font, at least 2 pixels.
inline int TextGap(const QLabel* l) { return std::max(2, QFontMetrics(l->font()).horizontalAdvance(QLatin1Char(' ')) / 2); }

// The faults of the widgets under root, as shown now (hidden widgets and pages not shown count
// not).
inline QStringList LayoutFaults(const QWidget* root) {
  std::vector<Item> items;
  QStringList faults;
  Collect(root, root, root->rect(), items, faults);
  for (const Item& it : items) {
    const bool input = IsInput(it.w);
    if (input && !it.clippedBy.isEmpty())
      faults << QStringLiteral("%1 clipped by %2").arg(Describe(it.w), it.clippedBy);
    if (input) {
      const QString caption = CaptionFault(it.w);
      if (!caption.isEmpty()) faults << QStringLiteral("%1: %2").arg(Describe(it.w), caption);
    }
    if (const auto* l = qobject_cast<const QLabel*>(it.w)) {
      const QString cut = LabelCut(l);
      if (!cut.isEmpty()) faults << QStringLiteral("%1: %2").arg(Describe(l), cut);
      // The nearest field right of the text in its row keeps its distance from where the text's
      // last character ends (blanks at its end keep it too).
      QRect text = (LabelTextRect(l) & l->rect()).translated(l->mapTo(root, QPoint(0, 0)));
      const QString shown = l->text();
      qsizetype kept = shown.size();
      while (kept > 0 && shown[kept - 1].isSpace()) --kept;
      if (!l->wordWrap() && !shown.contains(QLatin1Char('\n')))
        text.setRight(text.right() - QFontMetrics(l->font()).horizontalAdvance(shown.mid(kept)));
      const Item* next = nullptr;
      if (!l->text().isEmpty() && l->pixmap().isNull() && !text.isEmpty())
        for (const Item& other : items) {
          const QRect f = other.shown;
          if (!IsField(other.w) || f.isEmpty() || f.left() < text.left() + text.width() / 2) continue;
          const int overlap = std::min(f.bottom(), text.bottom()) - std::max(f.top(), text.top()) + 1;
          if (overlap < text.height() / 2) continue;
          if (!next || f.left() < next->shown.left()) next = &other;
        }
      if (next && next->shown.left() - (text.right() + 1) < TextGap(l))
        faults << QStringLiteral("%1: text ends %2 pixels before %3").arg(Describe(l)).arg(next->shown.left() - (text.right() + 1)).arg(Describe(next->w));
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(it.w)) {
      const QString cut = TitleCut(box);
      if (!cut.isEmpty()) faults << QStringLiteral("%1: %2").arg(Describe(box), cut);
      // Check boxes, radio buttons and labels show below the frame's top line, not on it.
      const int frame = FrameTop(box);
      if (frame >= 0)
        for (const QObject* o : box->children()) {
          const auto* c = qobject_cast<const QWidget*>(o);
          if (!c || c->isHidden() || c->isWindow() || !(qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLabel*>(c)))
            continue;
          if (qobject_cast<const QPushButton*>(c)) continue;
          if (c->y() + ShownTop(c) <= frame + 1)
            faults << QStringLiteral("%1 sits on the frame of %2").arg(Describe(c), Describe(box));
        }
    }
    if (!input) continue;
    for (const Item& other : items) {
      if (other.w == it.w || Related(other.w, it.w)) continue;
      QRect over = other.shown;
      if (const auto* l = qobject_cast<const QLabel*>(other.w)) {
        if (l->text().isEmpty() && l->pixmap().isNull()) continue;
        const QRect text = LabelTextRect(l) & l->rect();
        over = text.translated(l->mapTo(root, QPoint(0, 0))) & other.shown;
      } else if (IsContainer(other.w) && !qobject_cast<const QGroupBox*>(other.w)) {
        continue;  // a page or panel without frame
      } else if (!Above(other.w, it.w)) {
        continue;  // hidden below the input (a label's text shows through nothing)
      }
      if (over.intersects(it.shown))
        faults << QStringLiteral("%1 covered by %2").arg(Describe(it.w), Describe(other.w));
    }
  }
  faults.removeDuplicates();
  return faults;
}

}  // namespace layoutcheck

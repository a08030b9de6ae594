// Whether the texts of a form read on what is really drawn behind them: a picture of the shown
// form is taken, and each text's colour (the palette colour its widget draws it with) is held
// against the colour of the most pixels where the text stands (the background, since the
// glyphs take the fewer): labels, check boxes and radio buttons, group titles, tabs, buttons
// and edits, on tab pages, inside group frames, anywhere.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QWidget>

#include "GroupBoxOption.h"
#include "platform/ZfColor.h"

namespace contrastcheck {

// The colour of the most pixels of the area (in the picture's coordinates).
inline QColor Background(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> count;
  const QRect inside = area & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++count[shot.pixel(x, y) | 0xFF000000u];
  QRgb most = 0;
  int seen = -1;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > seen) {
      seen = it.value();
      most = it.key();
    }
  return QColor::fromRgb(most);
}

// The part of the widget its text takes, in the widget's coordinates; empty for no text.
inline QRect TextArea(const QWidget* w, QPalette::ColorRole& role) {
  role = QPalette::WindowText;
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    role = l->foregroundRole();
    return l->contentsRect();
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    const QStyleOptionGroupBox opt = GroupBoxOption(g);
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (qobject_cast<const QCheckBox*>(w))
      return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    if (qobject_cast<const QRadioButton*>(w))
      return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    if (qobject_cast<const QPushButton*>(w)) {
      role = QPalette::ButtonText;
      return b->rect().adjusted(4, 4, -4, -4);
    }
    return {};
  }
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) {
    role = QPalette::Text;
    return w->rect().adjusted(3, 3, -3, -3);
  }
  return {};
}

// The texts under root (root shown) that fall below 4.5:1 on their background in the picture,
// one line each: class, text, colours and ratio.
inline QStringList Unreadable(QWidget* root) {
  QStringList found;
  const QImage shot = root->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = shot.devicePixelRatio();
  auto check = [&](const QWidget* w, const QRect& area, QPalette::ColorRole role, const QString& what) {
    // The part of the area inside the widget and every parent up to root, in root's coordinates.
    QRect shown = area.translated(w->mapTo(root, QPoint(0, 0))) & QRect(w->mapTo(root, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
      shown &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
    if (shown.width() < 2 || shown.height() < 2) return;
    const QRect inShot(shown.topLeft() * scale, shown.size() * scale);
    const QColor back = Background(shot, inShot);
    const QColor text = w->palette().color(w->isActiveWindow() ? QPalette::Active : QPalette::Inactive, role);
    const double ratio = ContrastRatio(text, back);
    if (ratio < kReadableContrast)
      found << QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
                   .arg(QString::fromLatin1(w->metaObject()->className()), what.left(30), text.name(), back.name())
                   .arg(ratio, 0, 'f', 2);
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || w->isWindow()) continue;
    if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i) && !bar->tabText(i).isEmpty())
          check(w, bar->tabRect(i).adjusted(4, 4, -4, -3), QPalette::WindowText, bar->tabText(i));
      continue;
    }
    QPalette::ColorRole role;
    const QRect area = TextArea(w, role);
    if (area.isEmpty()) continue;
    QString what;
    if (const auto* l = qobject_cast<const QLabel*>(w)) what = l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w)) what = g->title();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) what = b->text();
    else what = w->objectName();
    check(w, area, role, what);
  }
  return found;
}

}  // namespace contrastcheck

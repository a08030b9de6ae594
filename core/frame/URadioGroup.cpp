/*
 * Keeps a list of radio buttons whose position in the list is also their id in the button group,
 * so the checked id serves directly as the chosen index. Buttons are made when a longer list first
 * needs them and afterwards only hidden or shown. Layout is a separate step: setItems places
 * nothing, so layoutItems has to follow it.
 */
#include "URadioGroup.h"

#include <algorithm>

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>

#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
  // idClicked comes from a user's click and not from setChecked, which keeps a choice made in code
  // silent.
  connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

void TRadioGroup::setItems(const QStringList& items) {
  while (buttons_.size() < items.size()) {
    auto* b = new QRadioButton(this);
    group_->addButton(b, static_cast<int>(buttons_.size()));
    buttons_.append(b);
  }
  for (int i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setVisible(i < items.size());
    if (i < items.size()) buttons_[i]->setText(items[i]);
  }
}

QString TRadioGroup::item(int index) const {
  return index >= 0 && index < buttons_.size() ? buttons_[index]->text() : QString();
}

int TRadioGroup::itemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < buttons_.size()) {
    buttons_[index]->setChecked(true);
  } else if (QAbstractButton* checked = group_->checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // for the moment of clearing.
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
}

void TRadioGroup::layoutItems(int itemHeight, int columns) {
  // The items below the title, and their circles and captions below the frame's top line.
  int top = std::max(QFontMetrics(font()).height() + 2, GroupContentTop(this));
  if (!buttons_.isEmpty()) {
    // The first button gets its final height before it is measured.
    buttons_.front()->resize(buttons_.front()->width(), itemHeight);
    top = std::max(top, GroupShownTop(this) - PaintedTop(buttons_.front()));
  }
  columns = std::max(1, columns);
  // The group grows to hold its shown items whole: each caption beside its circle, every row.
  int itemWidth = 0, shown = 0;
  for (const QRadioButton* b : buttons_)
    if (!b->isHidden()) {
      itemWidth = std::max(itemWidth, b->sizeHint().width());
      ++shown;
    }
  // Rounded up: 5 shown items in 2 columns take (5 + 2 - 1) / 2 = 3 rows.
  const int rows = (shown + columns - 1) / columns;
  resize(std::max(width(), Zoomed(12) + columns * itemWidth), std::max(height(), top + rows * itemHeight + Zoomed(4)));
  const int w = (width() - Zoomed(12)) / columns;
  // Rows fill from left to right: in 2 columns, item 3 goes to column 1, row 1. setItems hides
  // only the tail of the list, so hidden buttons leave no gaps.
  for (int i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setGeometry(Zoomed(8) + (i % columns) * w, top + (i / columns) * itemHeight, w, itemHeight);
}

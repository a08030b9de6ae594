/*
 * Keeps a column of radio buttons whose positions in buttons_ are the item indices, so that
 * building, reading, choosing and placing them all work from that one vector.
 */
#include "URadioGroup.h"

#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::SetItems(const QStringList& items) {
  if (static_cast<int>(buttons_.size()) != items.size()) {
    // Read before the buttons are deleted: the choice survives a rebuild if its index still
    // exists, so with item 3 checked and two new captions nothing is checked afterwards.
    const int index = ItemIndex();
    for (auto* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
      auto* b = new QRadioButton(this);
      connect(b, &QRadioButton::clicked, this, [this, i] { emit clicked(i); });
      buttons_.push_back(b);
      b->show();
    }
    if (index >= 0 && index < items.size()) buttons_[index]->setChecked(true);
  }
  for (int i = 0; i < items.size(); ++i) buttons_[i]->setText(items[i]);
  PlaceButtons();
}

int TRadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) {
    for (auto* b : buttons_) {
      // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is lifted
      // for the moment. This path emits no clicked.
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(true);
    }
    return;
  }
  buttons_[index]->setChecked(true);
  emit clicked(index);
}

void TRadioGroup::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  PlaceButtons();
}

// The buttons share the room below the caption in equal rows.
void TRadioGroup::PlaceButtons() {
  if (buttons_.empty()) return;
  const QRect r = contentsRect();
  const int rowHeight = r.height() / static_cast<int>(buttons_.size());
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setGeometry(r.left() + 4, r.top() + static_cast<int>(i) * rowHeight, r.width() - 8, rowHeight);
}

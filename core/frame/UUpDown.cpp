/*
 * Holds a whole number within a range and keeps the text of an attached line edit in step with it.
 * Arrow clicks and the Up and Down keys go through Step, typed text through TakeBuddyText; both
 * end in SetPosition, which clamps and rewrites the text, and they emit Click only if the number
 * really changed.
 */
#include "UUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    // An arrow held down goes on sending clicked, one step each.
    b->setAutoRepeat(true);
    // The focus stays in the buddy while the arrows are used.
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  // A maximum below the minimum is raised to it: (5, 2) gives the range 5 to 5.
  max_ = std::max(min, max);
  SetPosition(position_);
}

void TUpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  ShowPosition();
}

void TUpDown::SetBuddy(QLineEdit* buddy) {
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (!buddy_) return;
  buddy_->installEventFilter(this);
  connect(buddy_, &QLineEdit::editingFinished, this, &TUpDown::TakeBuddyText);
  ShowPosition();
}

void TUpDown::Step(int delta) {
  const int old = position_;
  SetPosition(position_ + delta);
  if (position_ != old) emit Click();
}

void TUpDown::ShowPosition() {
  if (buddy_) buddy_->setText(QString::number(position_));
}

void TUpDown::TakeBuddyText() {
  if (!buddy_ || buddy_->isReadOnly()) return;
  bool ok = false;
  const int typed = buddy_->text().trimmed().toInt(&ok);
  const int old = position_;
  // Called even when the number stays the same, because it also rewrites the text: in 0 to 100,
  // "250" becomes 100 and "abc" turns back into the old number.
  SetPosition(ok ? typed : position_);
  if (position_ != old) emit Click();
}

void TUpDown::resizeEvent(QResizeEvent*) {
  const int h = height() / 2;
  up_->setGeometry(0, 0, width(), h);
  // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
  down_->setGeometry(0, h, width(), height() - h);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* e) {
  if (watched == buddy_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      // The key is used up here and does not reach the line edit.
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

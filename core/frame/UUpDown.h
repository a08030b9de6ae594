// An up-down control: two small arrow buttons that step a whole-number position within
// Min..Max and show it in a buddy edit.
//
// A click on an arrow, or the Up and Down keys in the buddy, moves the position by one and
// then emits Click. Setting the position in code clamps it to the range, updates the buddy
// and emits nothing. An editable buddy takes a typed number when editing finishes (clamped;
// text that is no number puts the position back).
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position);
  void SetBuddy(QLineEdit* buddy);
  QLineEdit* Buddy() const { return buddy_; }

  // Steps as a click on the up (+1) or down (-1) arrow does.
  void Step(int delta);

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ShowPosition();
  void TakeBuddyText();

  QToolButton* up_;
  QToolButton* down_;
  QLineEdit* buddy_ = nullptr;
  int min_ = 0, max_ = 100, position_ = 0;
};

// A group of radio buttons chosen by index, as the worksheets' choice boxes are: the items are
// captions (set on every layout), ItemIndex the checked one (-1 none). Setting the index in
// code emits clicked as a click does, since the forms rely on their click handler running.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  // Sets the captions; a change of their number creates the buttons anew.
  void SetItems(const QStringList& items);
  int ItemCount() const { return static_cast<int>(buttons_.size()); }
  int ItemIndex() const;
  void SetItemIndex(int index);

 signals:
  void clicked(int index);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlaceButtons();
  std::vector<QRadioButton*> buttons_;
};

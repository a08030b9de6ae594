// The choices of the worksheets and dialogs: a titled group of radio buttons.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A group of radio buttons, one below the other, chosen by index (-1: none). Choosing in code
// emits nothing; a click by the user emits clicked.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TRadioGroup(QWidget* parent = nullptr);
  void setItems(const QStringList& items);
  QString item(int index) const;
  int itemIndex() const;
  void setItemIndex(int index);
  // Places the items from the top, each itemHeight high, in `columns` columns side by side; the
  // group grows where it is too small to show them whole.
  void layoutItems(int itemHeight, int columns = 1);

 signals:
  void clicked(int index);

 private:
  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
};

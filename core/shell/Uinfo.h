// The about box of the Help menu: product, version, maker and a link to the help contents.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TFInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TFInfo(QWidget* parent = nullptr);

  QLabel *ProgramIcon = nullptr, *ProductName = nullptr, *Version = nullptr, *Label1 = nullptr;
  QPushButton* Button1 = nullptr;

 public slots:
  void Label1Click();  // opens the contents page of the help
};

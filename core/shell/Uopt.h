// The options dialog: language, zoom, window layout, four shared fonts, installation kind and the
// chart print factor act at once for the running program; "Save" writes them with the grid style
// and colour printing to the settings file, when the program may write it, or else, in a local
// installation, to the user's own settings file, and closes the dialog. A save refused (message
// 49) or failed leaves the dialog open with the choices made.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QStringList>
#include <string>

#include "core/frame/URadioGroup.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFOpt : public QDialog {
  Q_OBJECT

 public:
  explicit TFOpt(QWidget* parent = nullptr);
  ~TFOpt() override;

  QGroupBox *Eingabe = nullptr, *Legende1 = nullptr, *OptLay = nullptr, *gbFarbe = nullptr,
            *OptFont = nullptr, *OptDir = nullptr;
  QPushButton *BtnOk1 = nullptr, *BtnEsc1 = nullptr, *BtnHelp1 = nullptr, *BtnDefault = nullptr,
              *btnSave = nullptr;
  TRadioGroup *OptSpr = nullptr, *OptSize = nullptr, *rgPrintSize = nullptr, *rgLineStyle = nullptr;
  QCheckBox *CheckMDI = nullptr, *CheckMax = nullptr, *CheckFarbe = nullptr;
  QLabel *FontLbl1 = nullptr, *FontLbl2 = nullptr, *FontLbl4 = nullptr, *FontLbl6 = nullptr,
         *lblAccessverz = nullptr, *lblDatenverz = nullptr;
  QRadioButton *rbLocal = nullptr, *rbPortable = nullptr;

 public slots:
  // Lays the dialog out and shows the settings and the choices made in it.
  void relayout();
  void OptSprClick(int item);
  void OptSizeClick(int item);
  void CheckMDIClick();
  void CheckMaxClick();
  void rgPrintSizeClick(int item);
  void rbLocalClick();
  void rbPortableClick();
  void BtnDefaultClick();
  void btnSaveClick();
  void BtnHelp1Click();
  // Closes the dialog (OK, ESC, the close box); after a save that failed, with the installation
  // kind of the last save or of the dialog's opening.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void SaveOptions();
  // After a save that failed: the installation kind and folders of the last save or opening.
  void RestoreSavedKind();
  void FontLblClick(QLabel* label);
  void ResizeDialog();
  // The choices that only matter when saving; set from the settings when the dialog opens and
  // kept through every layout.
  int lineStyleChoice_ = -1;
  bool colourChoice_ = false;
  // The installation kind and folders when the dialog opened or last saved, and whether the
  // last save failed.
  bool openPortable_ = false;
  bool saveFailed_ = false;
  std::string openAccessoryDir_, openDataDir_;
  bool laying_ = false;
};

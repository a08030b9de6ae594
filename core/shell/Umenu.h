// The main window: the frame that holds the worksheets as child windows, with the main menu, the
// tool bar, the status line with the hints and the four language buttons. It passes the worksheet
// commands (load, save, snapshot, print, chart settings) to the active worksheet and switches the
// language of the whole interface at run time.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStyle;
class QToolButton;
class TWorksheetCalls;

class TFMenu : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFMenu(QWidget* parent = nullptr);
  ~TFMenu() override;

  // Shows a newly created worksheet form as a child window (every calculator command calls it).
  // A form of fixed size gets a window without sizing frame and with only the minimise button.
  // Returns its child window.
  QMdiSubWindow* TestMDI(QWidget* form);

  // The program folder (with a trailing "/").
  static QString applicationpfad();

  // Opens the worksheet registered for a calculator command (e.g. "MPrim"); nullptr when none is.
  QMdiSubWindow* OpenCalculator(const std::string& command);

  // The number of open worksheets and the active one (nullptr when none is open).
  int WorksheetCount() const;
  QMdiSubWindow* ActiveWorksheet() const;

  // The buffer of the bit array (BitArrayBuf), from the window's creation to a confirmed close.
  std::vector<std::uint16_t> BitArrayStore;

  // Components, named as the menus and tool bar show them.
  QMdiArea* Area = nullptr;
  QMenu *MDatei = nullptr, *MAlg = nullptr, *MGeo2d = nullptr, *MGeo3d = nullptr, *MAna = nullptr,
        *MSto = nullptr, *MLin = nullptr, *MFenster = nullptr, *MHilfe = nullptr, *MPlaton = nullptr;
  QAction *MLoad = nullptr, *MSave = nullptr, *MClose = nullptr, *MPrint = nullptr, *MSetup = nullptr,
          *MOpt = nullptr, *MQuit = nullptr, *MCascade = nullptr, *MTile = nullptr, *MArrange = nullptr,
          *MIndex = nullptr, *MAbout = nullptr;
  std::map<std::string, QAction*> CalcItems;  // by item name, MWinCalc included
  QWidget* SpeedPanel = nullptr;
  QToolButton *BtnOpen = nullptr, *BtnSave = nullptr, *BtnCut = nullptr, *BtnCopy = nullptr,
              *BtnPaste = nullptr, *BtnPrint = nullptr, *BtnSnap = nullptr, *BtnGrid = nullptr,
              *BtnQuit = nullptr, *BtnHelp = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* StatusLine = nullptr;
  QFrame* Panel2 = nullptr;
  QToolButton *BitBtnDE = nullptr, *BitBtnUK = nullptr, *BitBtnFR = nullptr, *BitBtnX = nullptr;

 public slots:
  void UpdateMenuItems();
  void BtnOpenClick();
  void BtnSaveClick();
  void BtnSnapClick();
  void BtnGridClick();
  void BtnPrintClick();
  void BtnCutClick();
  void BtnCopyClick();
  void BtnPasteClick();
  void BtnQuitClick();
  void MCloseClick();
  void MSetupClick();
  void MCascadeClick();
  void MTileClick();
  void MArrangeClick();
  void MOptClick();
  void MAboutClick();
  void MIndexClick();
  // F1: the help of the active worksheet, the contents when none is open.
  void HelpKey();
  void MWinCalcClick();
  void BitBtnDEClick();
  void BitBtnUKClick();
  void BitBtnFRClick();
  void BitBtnXClick();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreateMenus();
  void CreatePanels();
  void SwitchLanguage(int language);
  // The glyphs of the buttons and the status line's colour, readable on the current palette;
  // the worksheets are laid out anew in it.
  void ApplyPalette();
  bool palettePending_ = false;
  // Quitting was confirmed while worksheets still stopped their work: the program ends once
  // the last of them has closed.
  bool quitPending_ = false;
  bool quitConfirmed_ = false;
  // A worksheet window has closed: the menu items follow, and a pending quit goes on.
  void SheetClosed();
  // The style of the worksheet windows (their title bar stays in the window when maximised).
  QStyle* sheetStyle_ = nullptr;
  // Hands the bit array's buffer back and frees it.
  void ReleaseBuffers();
  // The active worksheet's calls, or nullptr after the no-worksheet message has been shown.
  TWorksheetCalls* SheetCalls(int noSheetMessage);
  enum class TEditAction { Cut, Copy, Paste };
  void EditCommand(TEditAction action);
  // The file dialog of load and save; returns false when cancelled.
  bool ChooseSheetFile(bool save);
};

// The main window while it exists.
extern TFMenu* FMenu;

// Gives the main window's menus and tool buttons the texts of the current language, sets the
// reading direction (BiDi), gives Qt's own dialogs the language (LoadQtTranslations) and refreshes
// every open worksheet in it. The argument is not used:
// the catalogue reads Language.
void TranslateMainMenu(int language);

// Asks for the worksheet file of load (save = false) or save; returns "" when cancelled. Tests
// set their own chooser; the default shows the file dialog starting in DialogFolder
// (UFileDialog.h). A chosen name becomes the folder the next file dialog starts in.
using TFileChooser = std::function<QString(QWidget* parent, bool save)>;
// Sets the chooser (an empty function restores the dialog); returns the previous one.
TFileChooser SetFileChooser(TFileChooser chooser);

// Whether a save may write the chosen file: a worksheet file (*.dat) is updated in place, any
// other existing file is only overwritten after the user agrees.
bool ConfirmSaveTarget(QWidget* parent, const QString& fileName);

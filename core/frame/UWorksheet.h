// The worksheet frame: the base class of every calculator form.
//
// A worksheet is a page control (Tabulator) whose pages each hold a content group at the left
// and a legend group at the right with OK (next page, wrapping round), ESC (close) and Help.
// Page 0 is the input page; leaving it checks the inputs and computes the page shown. The
// layout is rebuilt by relayout() on every resize and show and whenever the main window
// refreshes the worksheet after a language or zoom change, so every text and size comes fresh
// from the catalogue and the layout metrics; a result page shown with valid results is computed
// anew when the language has changed since.
//
// A calculator form derives from TWorksheet:
//
//   class TFPyth : public TWorksheet {
//    public:
//     explicit TFPyth(QWidget* owner) : TWorksheet(owner, IPyth, "pyth") {
//       AddPage(IPage, 1);                    // input page: Content(0) is Eingabe
//       AddPage(IPage, 2);                    // result page: Content(1) is Ausgabe
//       Memo = AddMemo(1);
//       Edit1 = new QLineEdit(Eingabe());  Edit1Lbl = new QLabel(Eingabe());
//       BindKey("a", Edit1);                  // worksheet-file key of the field
//       FinishCreate();                       // default size, page 0, memos cleared
//     }
//    protected:
//     void LayoutForm() override;            // task text is laid out by the frame; inputs here
//     void ShowPage(int page) override;      // check with CheckFields, then compute under Trap
//     QWidget* FirstInput() const override { return Edit1; }
//   };
//   static const bool registered = RegisterSheet({"MPyth", "pyth", [](QWidget* owner) {
//     return new TFPyth(owner); }});           // menu command and section (SheetRegistry.h)
//
// The five calls of the main window (TWorksheetCalls): load and save read and write the keys
// bound with BindKey in the worksheet's section of SheetFileName; print prints the title, the
// result memo and PrintExtras; snapshot and chart settings are ignored unless overridden.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"
#include "core/frame/ULayout.h"
#include "core/frame/ULongWork.h"
#include "core/frame/UMessage.h"
#include "core/frame/WorksheetCalls.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TStringGrid;

// Shows message n of the catalogue in a box of the given type and window caption (every
// catalogue message of the worksheets goes through here) and returns the button pressed.
int ShowCatalogueMessage(QWidget* parent, int n, TMsgDlgType type = TMsgDlgType::mtError,
                         const QString& caption = QString());
// The number of the last message shown through ShowCatalogueMessage (0 before any).
int LastCatalogueMessage();

class IniFile;
class IniFileError;
// Shows why a file could not be saved in an error box with the caption: its catalogue message,
// the file's name on the next line and the reason, in the interface language, on the line after
// (IniFileError::FileText; a bare window manager shows no caption).
void ShowSaveError(QWidget* parent, const IniFileError& e, const QString& caption);
// Whether the worksheet file was read (or does not exist yet); otherwise shows the file's error
// message (30 beyond the size cap, else 31), its name and why it could not be read, with the
// file name as caption too, and returns false.
bool SheetFileReadable(QWidget* parent, const IniFile& ini);
// Saves into SheetFileName: opens it, lets `write` change it and writes it back, while other
// saves of the file wait. While another program holds the file, a worksheet waits for it as a
// long work (RunLongWork; ESC gives the save up) for a few seconds at most (SaveLockWait), then
// says that the file is in use. A file that could not be read is left as it is; every failure
// shows its message and reason with the file name.
void SaveSheetFile(QWidget* parent, const std::function<void(IniFile&)>& write);
// For tests: a call made on the reading thread of TWorksheet::ReadSheetFile before it reads
// (one that waits holds the reading there); none by default.
void SetSheetFileReadHook(std::function<void()> hook);

// The input check of one edit: EvalCheck of its text with the class letter into value; when it
// fails, the page control goes to page tabIndex, message 22 is shown, the edit is focused and
// ok := 0 (ok is left as it is otherwise, so several edits can be checked in a row).
void CheckEdit(QLineEdit* edit, Extended& value, char cls, QTabWidget* pages, int tabIndex, int& ok);
// The check of every data cell of a grid as a term; each bad cell goes to page tabIndex, shows
// message 22 and becomes the current cell; ok := 1 when all pass, else 0.
void CheckGrid(TStringGrid* grid, QTabWidget* pages, int tabIndex, int& ok);

// The running record of a worksheet that appends each new result to its memo: the header text
// of the last computation (PrimFzAlt of the prime factorisation, for example).
struct TRunningRecord {
  std::string alt;
  // False when header equals the last one (nothing is to be added); otherwise keeps it.
  bool Changed(const std::string& header) {
    if (header == alt) return false;
    alt = header;
    return true;
  }
};

class TWorksheet : public QWidget, public TWorksheetCalls {
  Q_OBJECT

 public:
  // owner: the main window's worksheet area (or nullptr); topic: the form's text topic tx;
  // section: its worksheet-file section ("" for none).
  TWorksheet(QWidget* owner, TTextIndex topic, std::string section);
  ~TWorksheet() override;

  // Lays every page out anew (on language and zoom changes, changes of the form's controls and
  // showing) and sets the room the pages need: a window smaller than that scrolls. Resizing the
  // window lays the pages out at the new size.
  Q_INVOKABLE void relayout();

  TTextIndex Topic() const { return tx; }
  const std::string& Section() const { return section_; }
  QTabWidget* Tabulator() const { return tabulator_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  QPushButton* BtnOK(int page) const { return pages_[page].ok; }
  QPushButton* BtnESC(int page) const { return pages_[page].esc; }
  QPushButton* BtnHelp(int page) const { return pages_[page].help; }
  QGroupBox* Legend(int page) const { return pages_[page].legend; }
  QGroupBox* Content(int page) const { return pages_[page].content; }

  // The lines a page shows in its result memo or value table (for printing and the test
  // driver); by default the lines of the page's memo, or the data rows of the first string
  // grid on a page without one (cells joined by a tab).
  virtual QStringList PageLines(int page) const;
  // Whether a computation that lets events run is in progress; the worksheet then starts no
  // other computation, and closing it waits for the computation to end (a long work, see
  // RunLongWork, is stopped first).
  virtual bool Busy() const;

  // The worksheet calls of the main window.
  void LoadSheet() override;
  void SaveSheet() override;
  void PrintSheet() override;

  // OK of any page: the next page (after the last the input page), then TabulatorClick.
  void Legende1BtnOkClick();
  // ESC of any page: stops a long work that runs, else closes the worksheet (EscClicked may do
  // otherwise).
  void Legende1BtnEscClick();
  // Help of any page: the help page of the topic.
  void Legende1BtnHelpClick();
  bool ShowHelp() override {
    Legende1BtnHelpClick();
    return true;
  }
  bool ClosesAfterWork() const override;
  // The page driver: on the input page focus the first input, on another page ShowPage (Trap).
  void TabulatorClick();
  // The default size of the topic unless the window is maximised or minimised.
  void ApplyDefaultSize();
  // Closes the window that holds the worksheet.
  void CloseSheet();


 protected:
  // ---- Building (in the derived constructor) ----
  // Adds a page captioned with the text (topic, index); returns its number.
  int AddPage(TTextIndex captionTopic, int captionIndex);
  // A memo filling the content group of the page, in the group's font, with a vertical scroll
  // bar, left to right in every language; its lines are the page's lines. Lines are not wrapped:
  // one wider than the memo scrolls sideways (the blank margin right of the widest line never
  // calls for the scroll bar).
  QPlainTextEdit* AddMemo(int page);
  // Clears the memo, then fills it with the lines (a result page).
  static void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
  // The same for a text that can be large (a list of a million values): the lines go into a
  // new document a part at a time as a long work (RunLongWork), which then takes the memo's
  // place; false, with the memo as it was, when ESC or closing the worksheet stopped it.
  bool ShowManyLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
  // The input group (content of page 0) and the result group (content of page 1).
  QGroupBox* Eingabe() const { return Content(0); }
  QGroupBox* Ausgabe() const { return Content(1); }
  // Binds a worksheet-file key to an edit: load sets its text, save writes it as typed. A loaded
  // value longer than the field holds is saved whole; until the field is edited below its limit,
  // leaving the input page stops with message 22 naming the field (its key) and computes
  // nothing. Typed or pasted text the field had to cut is refused the same way.
  void BindKey(std::string key, QLineEdit* edit);
  // Binds a key to any value of the form (spin positions, choices as decimal integers).
  void BindKey(std::string key, std::function<std::string()> get,
               std::function<void(const std::string&)> set);
  // Save erases the whole section before writing the keys.
  void SetEraseSectionOnSave(bool erase) { eraseSection_ = erase; }
  // Save writes only the keys whose text, trimmed, is not empty (the trimmed text).
  void SetSaveFilledKeysOnly(bool filled) { filledKeysOnly_ = filled; }
  // The page handler (TabulatorClick) also runs whenever the worksheet's window becomes the
  // active worksheet of the main window, coming from another worksheet (not when a message
  // box or dialog of the program closes).
  void SetPageOnActivate(bool on) { pageOnActivate_ = on; }
  // The frame's part of creation: default size, captions emptied, input page, memos cleared.
  void FinishCreate();

  // ---- Hooks ----
  // The form's own layout, after the frame's (legends, captions, fonts, task text).
  virtual void LayoutForm() {}
  // The task text shown at the top of the input group; T(1) by default, "" hides it.
  virtual QString TaskText() const { return T(1); }
  // Fills the page (1 and up) that has just been entered.
  virtual void ShowPage(int page) {}
  // The field that gets the focus on the input page (a grid: its first data cell in the editor).
  virtual QWidget* FirstInput() const { return nullptr; }
  // Printing after the title and the result lines (charts).
  virtual void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {}
  virtual void EscClicked() { CloseSheet(); }
  // The page OK moves on to from `page`: the next one, after the last the input page.
  virtual int NextPage(int page) const { return (page + 1) % PageCount(); }

  // ---- Services ----
  // T(n): text n of the form's topic; T(topic, n): of another topic; Te(n): T(n) + " = ";
  // M(n): message n.
  QString T(int n) const;
  QString T(TTextIndex topic, int n) const;
  QString Te(int n) const;
  QString M(int n) const;
  // One field of an input check.
  struct TFieldCheck {
    QLineEdit* edit;
    Extended* value;  // receives the value whether or not the check passes
    char cls;         // the class letter of EvalCheck
  };
  // Checks the fields with EvalCheck; an empty field counts as 0 and so fails class 'p' (above
  // 0), as a typed 0 does. When any fails: the input page, one box with message 22 (with the
  // window caption given), and the focus on the first failed field. Returns whether all passed.
  bool CheckFields(std::initializer_list<TFieldCheck> fields, const QString& caption = QString());
  // A term field's check: when the evaluator cannot read term at all (TermReadable), the input
  // page, one box with message 22 and the focus on field, and false. A term that reads but has
  // no value at some or every point passes.
  bool CheckTerm(const std::string& term, QWidget* field);
  // Shows the input page, message n in an error box, and focuses `field` (default the first
  // input).
  void ShowError(int message, QWidget* field = nullptr, const QString& caption = QString());
  // Runs the computation; a MathFault (or another error) shows the input page with the fault's
  // message, else err, else defaultMessage. Returns whether it ran through.
  bool Trap(const std::function<void()>& compute, int defaultMessage = 21);
  // Runs work that can take longer than a frame so that the window stays responsive and ESC
  // or closing the worksheet stops it (ULongWork.h); show runs every tenth of a second (a chart
  // shows what is drawn so far). True when the work ran to its end. Called again while the
  // work runs, it starts the running work over and returns false.
  bool RunLongWork(const TLongWork::TWork& work, const std::function<void()>& show = {});
  bool LongWorkRunning() const;
  // Whether the last long work ended by ESC.
  bool LongWorkStoppedByEsc() const;
  // The worksheet file (SheetFileName), read on a worker thread while the window's events run
  // (a file of a million lines takes a while); nullptr when ESC or closing the worksheet
  // stopped the reading (the page then stays as it was).
  std::unique_ptr<const IniFile> ReadSheetFile();
  // Shows the input page without computing and focuses the first input.
  void ShowInputPage();
  // Shows the page without running TabulatorClick.
  void SetPage(int index);
  // Focuses the first input when the input page shows.
  void FocusFirstInput();

  // The default size of the topic.
  QSize sizeHint() const override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  TTextIndex tx;      // the form's text topic
  int err = 0;        // message number of an impossible case found by the computation
  QLabel* Aufgabe = nullptr;  // the task text on the input page

 private:
  friend void SaveSheetFile(QWidget* parent, const std::function<void(IniFile&)>& write);
  struct Page : TLegendPage {
    TTextIndex captionTopic;
    int captionIndex;
    QPlainTextEdit* memo = nullptr;
  };
  struct Key {
    std::string key;
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  struct Field {
    std::string key;
    QLineEdit* edit;
  };
  // False, after message 22 on the first field that holds a cut value, when there is one.
  bool FieldsWhole();

  std::string section_;
  QScrollArea* scroll_;
  QTabWidget* tabulator_;
  std::vector<Page> pages_;
  std::vector<Key> keys_;
  std::vector<Field> fields_;
  bool eraseSection_ = false;
  bool filledKeysOnly_ = false;
  bool pageOnActivate_ = false;
  bool activationHooked_ = false;
  bool isActiveSheet_ = false;
  void HookActivation();
  bool settingPage_ = false;
  bool inLayout_ = false;
  TLongWork* longWork_;
  // The language the shown result page was computed in; -1 while the input page or a page that
  // failed is shown.
  int pageLanguage_ = -1;
  int taskWidth_ = 0;  // the narrowest width of the task text that keeps it above the inputs
  // Lays every page out at the given page size.
  void LayoutPages(QSize size);
  // Widens the task text where it would run into the controls below it and keeps it above them.
  void FitTaskText();
  // The page size that holds every control (with the pages laid out as they are).
  QSize NeededPageSize() const;
};

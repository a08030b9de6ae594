// The calls the main window makes on the active worksheet.
//
// The main window finds the active worksheet's content widget, casts it to TWorksheetCalls and
// calls it synchronously; a worksheet that does not answer a call keeps the default, which
// ignores it. The message numbers name the calls where a number is needed (menus, tests).
#pragma once

constexpr int WM_LOADSHEET = 1124;   // load the worksheet's section from SheetFileName
constexpr int WM_SAVESHEET = 1125;   // save the worksheet's section to SheetFileName
constexpr int WM_SNAPSHOT = 1127;    // copy the drawing to the clipboard
constexpr int WM_PRINTSHEET = 1129;  // print title, result lines and drawing
constexpr int WM_SETGRID = 1131;     // open the chart settings dialog

class TWorksheetCalls {
 public:
  virtual ~TWorksheetCalls() = default;

  virtual void LoadSheet() {}
  virtual void SaveSheet() {}
  virtual void Snapshot() {}
  virtual void PrintSheet() {}
  virtual void SetGrid() {}
  // Shows the worksheet's own help (F1); false when it has none (the main window then shows the
  // contents).
  virtual bool ShowHelp() { return false; }
  // Whether the worksheet, asked to close while a work of its ran, stops the work and closes
  // on its own once it has ended (rather than refusing to close).
  virtual bool ClosesAfterWork() const { return false; }

  // Runs the call of a message number; unknown numbers are ignored.
  void SendWorksheetMessage(int message) {
    switch (message) {
      case WM_LOADSHEET: LoadSheet(); break;
      case WM_SAVESHEET: SaveSheet(); break;
      case WM_SNAPSHOT: Snapshot(); break;
      case WM_PRINTSHEET: PrintSheet(); break;
      case WM_SETGRID: SetGrid(); break;
      default: break;
    }
  }
};

// Runs a worksheet offscreen as a user would: opens it, loads a worksheet file into it, presses
// OK page by page and reads the lines each page shows, answering every message box with OK and
// recording it. The worksheet test driver sheetrun and the help generator (which puts each
// worksheet's demonstration result into its help page) both run worksheets through it, so a
// help page shows exactly what sheetrun prints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/frame/UMessage.h"

class TWorksheet;

// Gives the program's shared state the values of a fresh start: the settings are read from
// `settingsFolder` (which holds a settings file ZF82.INI or nothing), the language is
// `language`, the evaluator's variables are 0, and the shared fonts and layout metrics are set.
// A run that follows another in the same process starts from the same state as the first.
void StartSheetRun(const std::string& settingsFolder, int language);

class TSheetRun {
 public:
  // Records message boxes from here on.
  TSheetRun();
  // Deletes the worksheet and shows message boxes again as before.
  ~TSheetRun();
  TSheetRun(const TSheetRun&) = delete;
  TSheetRun& operator=(const TSheetRun&) = delete;

  // Creates and shows the worksheet of a worksheet-file section or of a main-window menu
  // command. False, with the reason in `error`, when there is none or it has no pages.
  bool Open(const std::string& sectionOrCommand, std::string& error);
  // Loads the file into the worksheet as the main window's Load does.
  void Load(const std::string& file);
  // Presses OK: the worksheet moves on to its next page and fills it.
  void Ok();
  // Saves the worksheet into the file as the main window's Save does; false when a message
  // box answered the save (the messages say which).
  bool Save(const std::string& file);

  TWorksheet& Sheet() const { return *sheet_; }
  int CurrentPage() const;  // 0 is the input page
  int PageCount() const;
  std::string PageCaption(int page) const;
  // The lines the page shows, one a line.
  std::vector<std::string> PageLines(int page) const;

  // "MESSAGE n: text" for every message box since the start or since ClearMessages.
  const std::vector<std::string>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 private:
  TWorksheet* sheet_ = nullptr;
  std::vector<std::string> messages_;
  MessageInterceptor previous_;
};

// What sheetrun prints for FILE SECTION PAGE (page 1 being the input page) without options: the
// lines of that page, or the "MESSAGE n: text" lines where the worksheet shows a message box on
// the way. False, with the reason in `error`, for an unknown section.
bool RunSheetPage(const std::string& file, const std::string& sectionOrCommand, int page,
                  std::vector<std::string>& lines, std::string& error);

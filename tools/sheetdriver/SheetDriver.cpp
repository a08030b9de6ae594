/*
 * Runs a worksheet form without a user, diverting its message boxes into a list. StartSheetRun
 * resets the global state; a TSheetRun then needs a successful Open before Load, Ok, Save or the
 * page queries, since these dereference sheet_. RunSheetPage chains the steps for one page.
 */
#include "SheetDriver.h"

#include <QApplication>
#include <QTabWidget>

#include "core/calc/UCalc.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"

void StartSheetRun(const std::string& settingsFolder, int language) {
  InitSettings({settingsFolder, settingsFolder, settingsFolder, ""});
  Language = language;
  VarY = 0;
  VarZ = 0;
  VarK = 0;
  GraphColors = DefaultGraphColors;
  GraphWidths.fill(DefaultGraphWidth);
  SetSharedFonts();
  ApplyZoomLayout();
}

TSheetRun::TSheetRun() {
  // The handler captures this and appends to messages_, so it must not outlive the object; the
  // destructor puts the previous one back.
  previous_ = SetMessageInterceptor([this](const QString&, const QString& text, TMsgDlgType,
                                           QMessageBox::StandardButtons) {
    messages_.push_back("MESSAGE " + std::to_string(LastCatalogueMessage()) + ": " + text.toStdString());
    return static_cast<int>(QMessageBox::Ok);
  });
}

TSheetRun::~TSheetRun() {
  // Deleted while the interceptor is still installed, so a box raised during destruction is
  // recorded too.
  delete sheet_;
  SetMessageInterceptor(previous_);
}

bool TSheetRun::Open(const std::string& sectionOrCommand, std::string& error) {
  const SheetKind* kind = FindSheetByCommand(sectionOrCommand);
  // A menu command takes precedence over a section of the same name.
  if (!kind) kind = FindSheetBySection(sectionOrCommand);
  if (!kind) {
    error = "no worksheet has the section " + sectionOrCommand;
    return false;
  }
  QWidget* form = kind->create(nullptr);
  sheet_ = dynamic_cast<TWorksheet*>(form);
  if (!sheet_) {
    delete form;
    error = "the section " + sectionOrCommand + " belongs to no worksheet with pages";
    return false;
  }
  sheet_->show();
  QApplication::processEvents();
  return true;
}

void TSheetRun::Load(const std::string& file) {
  // The message carries no file name, so the global must be set first.
  SheetFileName = file;
  sheet_->SendWorksheetMessage(WM_LOADSHEET);
}

void TSheetRun::Ok() {
  sheet_->Legende1BtnOkClick();
  QApplication::processEvents();
}

bool TSheetRun::Save(const std::string& file) {
  // Comparing counts keeps messages from earlier steps from failing this save.
  const std::size_t before = messages_.size();
  SheetFileName = file;
  sheet_->SendWorksheetMessage(WM_SAVESHEET);
  return messages_.size() == before;
}

int TSheetRun::CurrentPage() const { return sheet_->Tabulator()->currentIndex(); }

int TSheetRun::PageCount() const { return sheet_->PageCount(); }

std::string TSheetRun::PageCaption(int page) const { return sheet_->Tabulator()->tabText(page).toStdString(); }

std::vector<std::string> TSheetRun::PageLines(int page) const {
  std::vector<std::string> lines;
  for (const QString& line : sheet_->PageLines(page)) lines.push_back(line.toStdString());
  return lines;
}

bool RunSheetPage(const std::string& file, const std::string& sectionOrCommand, int page,
                  std::vector<std::string>& lines, std::string& error) {
  TSheetRun run;
  if (!run.Open(sectionOrCommand, error)) return false;
  run.Load(file);
  // Number of OK presses: with 5 pages, page 3 gives 2 and page 9 is capped to 4, the last page.
  const int target = std::min(page, run.PageCount()) - 1;
  // A message from Load or any OK ends the paging.
  for (int i = 0; i < target && run.Messages().empty(); ++i) run.Ok();
  lines = run.Messages().empty() ? run.PageLines(run.CurrentPage()) : run.Messages();
  return true;
}

// The folder the program's file dialogs (worksheets and CSV files, open and save) start in.
#pragma once

#include <QString>

// The folder of the file last chosen in one of the dialogs during this run; the data folder
// (DataDir) before the first choice and when that folder is gone.
QString DialogFolder();

// Remembers the folder of a file chosen in a dialog (a name without a folder counts as the
// current folder's).
void RememberDialogFile(const QString& fileName);

// Forgets the folder, so the dialogs start in the data folder again (as at the start of a run).
void ForgetDialogFolder();

// The user's base folders (XDG) and private folders in them: shared by the settings, which find
// the user's settings and data there, and by the saves, which keep their rollback copies there.
#pragma once

#include <filesystem>
#include <string>

// $HOME, else the user's home from the password database; "" when neither is absolute.
std::string HomeFolder();
// An XDG base folder without a trailing "/": the variable's value when it is absolute, else
// `fallback` under the home folder; "" when there is neither.
std::string XdgFolder(const char* variable, const char* fallback);
// Makes the folder and its missing parents, each open to the user alone. The system's error
// number of the first that could not be made (ENOTDIR where something else has its name), 0
// when the folder is there.
int MakePrivateFolder(const std::filesystem::path& dir);

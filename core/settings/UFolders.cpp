/*
 * Finds per-user folders from environment variables, with the home folder as fallback, and creates
 * missing folders that only their owner can enter.
 */
#include "UFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // A relative or empty HOME counts as unset; the password database then decides.
  if (!home || home[0] != '/') {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  return home && home[0] == '/' ? std::string(home) : std::string();
}

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  fs::path folder;
  if (value && value[0] == '/') {
    folder = value;
  } else {
    std::string home = HomeFolder();
    if (home.empty()) return {};
    folder = fs::path(home) / fallback;
  }
  // "/a/b/../c/" becomes "/a/c/" here and loses its last slash below; "/" stays.
  std::string normal = folder.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

int MakePrivateFolder(const fs::path& dir) {
  std::error_code ec;
  if (dir.empty() || fs::is_directory(dir, ec)) return 0;
  // mkdir makes one level only, so parents come first; a path that is its own parent is passed on
  // as empty, which ends the recursion.
  if (int err = MakePrivateFolder(dir.parent_path() == dir ? fs::path() : dir.parent_path()); err != 0)
    return err;
  if (mkdir(dir.c_str(), 0700) == 0) return 0;
  const int err = errno;
  if (err != EEXIST) return err;
  return fs::is_directory(dir, ec) ? 0 : ENOTDIR;  // made meanwhile, or no folder
}

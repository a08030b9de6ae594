// INI files: the settings file and the worksheet files.
//
// Section and key names compare ignoring ASCII case; where a name occurs twice the first one
// counts. Values are read trimmed of blanks and tabs and otherwise exactly as they stand
// ("1,5" and "sin(x)" stay as typed). A write replaces the one key in place (or appends it to
// its section, or appends the section at the end) and keeps every other line byte for byte.
//
// Reading honours a byte-order mark (UTF-8, UTF-16 LE or BE), else takes UTF-8, and reads a file
// that is not valid UTF-8 as Windows-1252. Writing is UTF-8 (a UTF-8 byte-order mark is kept);
// new lines end with CR LF unless the file already ends its lines with LF alone.
//
// Writes are kept in memory until UpdateFile(), which replaces the file through a temporary file
// in the same folder, so an interrupted save leaves the old file intact. The destructor writes
// what is still pending but cannot report a failure: call UpdateFile() to learn of it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IniFile {
 public:
  // Reads the file; a file that is missing or cannot be read gives an empty one.
  explicit IniFile(std::string fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  // The value of the key, or `def` when the section or key is missing. A key that is present
  // with nothing after "=" gives "".
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // The value read as a decimal integer (optional sign); `def` when it is missing, is no
  // integer or lies outside the int range.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool SectionExists(std::string_view section) const;
  // The keys of the section with their values, in file order (none when it is missing).
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Line breaks in a value would split the line: they are written as blanks.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  // Removes the section, each heading of that name with every line up to the next heading.
  void EraseSection(std::string_view section);

  // Writes pending changes to the file; throws IniFileError when that fails (the old file then
  // stays as it was).
  void UpdateFile();

 private:
  struct Line {
    std::string text;  // without its line end
    std::string eol;   // "\r\n", "\n", "\r" or "" (last line)
  };
  std::size_t FindSection(std::string_view section) const;  // npos when missing
  // The line of the key within the section starting at `head`; npos when missing.
  std::size_t FindKey(std::size_t head, std::string_view key) const;
  std::size_t SectionEnd(std::size_t head) const;  // first line after the section

  std::string fileName_;
  std::vector<Line> lines_;
  std::string bom_;         // a UTF-8 byte-order mark to keep
  std::string newLine_ = "\r\n";
  bool dirty_ = false;
};

// Parses a whole decimal integer with an optional sign ("+5", "-1", "007"); false for anything
// else (blanks included) and outside the int range.
bool ParseInt(std::string_view text, int& value);

// Replaces `fileName` by `content` through a temporary file in the same folder; throws
// IniFileError when it fails, leaving the old file as it was.
void ReplaceFileContents(const std::string& fileName, std::string_view content);

// Converts file bytes to UTF-8 text as INI files are read: byte-order mark, else UTF-8, else
// Windows-1252.
std::string DecodeTextFile(std::string_view bytes);

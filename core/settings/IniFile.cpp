#include "IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/text/UText.h"

namespace fs = std::filesystem;

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The section name of a heading line "[name]" (blanks around it allowed); false for other lines.
bool HeadingName(std::string_view line, std::string_view& name) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return false;
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = TrimBlanks(line.substr(1, close - 1));
  return true;
}

// The key and value of a line "key=value", both trimmed; false for lines without "=" or key.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = TrimBlanks(line.substr(0, eq));
  value = TrimBlanks(line.substr(eq + 1));
  return !key.empty();
}

bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t code, min;
    if (c < 0x80) { ++i; continue; }
    if (c >= 0xC2 && c <= 0xDF) { n = 1; code = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; code = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; code = c & 0x07; min = 0x10000; }
    else return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if (i + k >= s.size()) return false;
      unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      code = (code << 6) | (t & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// Windows-1252 characters 0x80 to 0x9F; the five undefined ones keep their code.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::string DecodeTextFile(std::string_view bytes) {
  if (bytes.substr(0, 3) == kUtf8Bom) return std::string(bytes.substr(3));
  if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(bytes.substr(2), true);
  if (ValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char32_t(c));
  }
  return out;
}

bool ParseInt(std::string_view text, int& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

void ReplaceFileContents(const std::string& fileName, std::string_view content) {
  // Write through a symbolic link to the file it names, so that the link stays.
  std::error_code ec;
  fs::path target = fileName;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  fs::path folder = target.parent_path();
  std::string tmpl = (folder.empty() ? fs::path(".") : folder).string() + "/." +
                     target.filename().string() + ".XXXXXX";
  std::vector<char> tmpName(tmpl.begin(), tmpl.end());
  tmpName.push_back('\0');

  int fd = mkstemp(tmpName.data());
  if (fd < 0) throw IniFileError("cannot write " + fileName + ": " + std::strerror(errno));
  auto fail = [&](int err) {
    close(fd);
    unlink(tmpName.data());
    throw IniFileError("cannot write " + fileName + ": " + std::strerror(err));
  };
  // Keep the permissions of the file replaced; a new file gets the usual ones.
  struct stat st;
  mode_t mode = 0666;
  if (stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  if (fchmod(fd, mode) != 0) fail(errno);

  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    p += n;
    left -= std::size_t(n);
  }
  if (fsync(fd) != 0) fail(errno);
  if (close(fd) != 0) {
    int err = errno;
    unlink(tmpName.data());
    throw IniFileError("cannot write " + fileName + ": " + std::strerror(err));
  }
  if (rename(tmpName.data(), target.c_str()) != 0) {
    int err = errno;
    unlink(tmpName.data());
    throw IniFileError("cannot write " + fileName + ": " + std::strerror(err));
  }
}

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (std::string_view(bytes).substr(0, 3) == kUtf8Bom) bom_ = kUtf8Bom;
  std::string text = DecodeTextFile(bytes);

  bool newLineSet = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines_.push_back({text.substr(start), ""});
      break;
    }
    std::size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    lines_.push_back({text.substr(start, end - start), text.substr(end, next - end)});
    if (!newLineSet) {
      newLine_ = lines_.back().eol;
      newLineSet = true;
    }
    start = next;
  }
}

IniFile::~IniFile() {
  if (!dirty_) return;
  try {
    UpdateFile();
  } catch (...) {
    // Nothing to report to here; UpdateFile() tells callers that ask.
  }
}

std::size_t IniFile::FindSection(std::string_view section) const {
  section = TrimBlanks(section);
  std::string_view name;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (HeadingName(lines_[i].text, name) && SameName(name, section)) return i;
  return std::string::npos;
}

std::size_t IniFile::SectionEnd(std::size_t head) const {
  std::string_view name;
  std::size_t i = head + 1;
  while (i < lines_.size() && !HeadingName(lines_[i].text, name)) ++i;
  return i;
}

std::size_t IniFile::FindKey(std::size_t head, std::string_view key) const {
  key = TrimBlanks(key);
  std::size_t end = SectionEnd(head);
  std::string_view k, v;
  for (std::size_t i = head + 1; i < end; ++i)
    if (KeyValue(lines_[i].text, k, v) && SameName(k, key)) return i;
  return std::string::npos;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
  std::size_t head = FindSection(section);
  if (head == std::string::npos) return std::string(def);
  std::size_t line = FindKey(head, key);
  if (line == std::string::npos) return std::string(def);
  std::string_view k, v;
  KeyValue(lines_[line].text, k, v);
  return std::string(v);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  int value;
  return ParseInt(ReadString(section, key, ""), value) ? value : def;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> values;
  const std::size_t head = FindSection(section);
  if (head == std::string::npos) return values;
  std::string_view k, v;
  for (std::size_t i = head + 1, end = SectionEnd(head); i < end; ++i)
    if (KeyValue(lines_[i].text, k, v)) values.emplace_back(k, v);
  return values;
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != std::string::npos;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  std::size_t head = FindSection(section);
  return head != std::string::npos && FindKey(head, key) != std::string::npos;
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) {
  std::string text = std::string(TrimBlanks(key)) + "=";
  for (char c : value) text += (c == '\r' || c == '\n') ? ' ' : c;
  dirty_ = true;

  std::size_t head = FindSection(section);
  if (head == std::string::npos) {
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = newLine_;
    lines_.push_back({"[" + std::string(TrimBlanks(section)) + "]", newLine_});
    lines_.push_back({std::move(text), newLine_});
    return;
  }
  std::size_t line = FindKey(head, key);
  if (line != std::string::npos) {
    lines_[line].text = std::move(text);
    return;
  }
  // After the section's last line that is not blank.
  std::size_t at = SectionEnd(head);
  while (at > head + 1 && TrimBlanks(lines_[at - 1].text).empty()) --at;
  if (lines_[at - 1].eol.empty()) lines_[at - 1].eol = newLine_;
  lines_.insert(lines_.begin() + std::ptrdiff_t(at), Line{std::move(text), newLine_});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::EraseSection(std::string_view section) {
  // Every section of that name goes: a later one would otherwise come to light.
  for (std::size_t head; (head = FindSection(section)) != std::string::npos;) {
    lines_.erase(lines_.begin() + std::ptrdiff_t(head),
                 lines_.begin() + std::ptrdiff_t(SectionEnd(head)));
    dirty_ = true;
  }
}

void IniFile::UpdateFile() {
  if (!dirty_) return;
  std::string content = bom_;
  for (const Line& l : lines_) {
    content += l.text;
    content += l.eol;
  }
  ReplaceFileContents(fileName_, content);
  dirty_ = false;
}

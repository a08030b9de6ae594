// Reading the external language file: UTF-16 little-endian text into UTF-8 lines.
#include <fstream>
#include <iterator>

#include "UText.h"

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::vector<std::string> SplitUtf16Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t units = bytes.size() / 2;  // an odd last byte is no character
  auto unit = [&](std::size_t i) -> char16_t {
    return char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  std::size_t i = 0;
  if (units > 0 && unit(0) == 0xFEFF) i = 1;
  if (i == units) return lines;

  std::string line;
  bool open = false;  // a line has begun that no line end has closed yet
  while (i < units) {
    char16_t c = unit(i++);
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i < units && unit(i) == u'\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
      open = false;
      continue;
    }
    open = true;
    char32_t code = c;
    if (c >= 0xD800 && c <= 0xDBFF && i < units && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
      code = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(unit(i++)) - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      code = 0xFFFD;  // a lone surrogate
    }
    AppendUtf8(line, code);
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

bool LoadUtf16Lines(const std::string& fileName, std::vector<std::string>& lines) {
  lines.clear();
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  lines = SplitUtf16Lines(bytes);
  return true;
}

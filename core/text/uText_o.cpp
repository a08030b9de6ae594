// Text encodings, reading files whole and the reader of the external language file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "UText.h"
#include "core/calc/Umath.h"

// The code point's size selects one to four bytes; U+20AC takes three, E2 82 AC. Surrogates are
// not filtered here, so Utf16ToUtf8 replaces lone ones before calling.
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

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  const std::size_t units = bytes.size() / 2;  // an odd last byte is no character
  auto unit = [&](std::size_t i) -> char32_t {
    unsigned char a = static_cast<unsigned char>(bytes[2 * i]);
    unsigned char b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? char32_t((a << 8) | b) : char32_t((b << 8) | a);
  };
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
        unit(i + 1) <= 0xDFFF) {
      // Each half supplies 10 bits, and ++i consumes the second one. D83D DE00 gives 0x10000 +
      // 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::vector<std::string> SplitUtf16Lines(std::string_view bytes) {
  // The mark must go before decoding, or it would become the first character of the first line and
  // hide a "[" there.
  if (bytes.substr(0, 2) == "\xFF\xFE") bytes.remove_prefix(2);
  return SplitTextLines(Utf16ToUtf8(bytes, false));
}

// Pieces already handed to take are not withdrawn when a later read fails or passes the cap, so
// the caller must discard them unless the result is None.
TFileFault ReadRegularFilePieces(const std::string& fileName,
                                 const std::function<bool(std::string_view)>& take,
                                 std::size_t cap) {
  // Not blocking: opening a FIFO for reading would otherwise wait for a writer.
  int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? TFileFault::Missing : TFileFault::Unreadable;
  struct stat st;
  TFileFault fault = TFileFault::None;
  int error = 0;  // of a step that failed, for errno on return
  // The checks use the open descriptor, so they describe the very file that is read even if the
  // name is replaced meanwhile.
  if (fstat(fd, &st) != 0)
    error = errno, fault = TFileFault::Unreadable;
  else if (!S_ISREG(st.st_mode))
    fault = TFileFault::NotRegular;
  else if (std::uintmax_t(st.st_size) > cap)
    fault = TFileFault::TooLarge;
  std::size_t total = 0;
  std::vector<char> buf(fault == TFileFault::None ? std::size_t(1) << 16 : 0);
  while (fault == TFileFault::None) {
    ssize_t n = read(fd, buf.data(), buf.size());
    // A signal interrupted the read before any data arrived; that is no failure, so it is tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      fault = TFileFault::Unreadable;
    } else if (n == 0) {
      break;
    } else if ((total += std::size_t(n)) > cap) {  // the file grew while it was read
      fault = TFileFault::TooLarge;
    } else if (!take(std::string_view(buf.data(), std::size_t(n)))) {
      break;
    }
  }
  close(fd);
  // close may overwrite errno, so the number saved at the failing step is put back afterwards.
  if (fault == TFileFault::Unreadable) errno = error;
  return fault;
}

TFileFault ReadRegularFile(const std::string& fileName, std::string& bytes, std::size_t cap) {
  bytes.clear();
  const TFileFault fault = ReadRegularFilePieces(
      fileName, [&bytes](std::string_view piece) { bytes.append(piece); return true; }, cap);
  const int error = errno;
  // Drops a partly read text and, unlike clear, gives back its memory too. Freeing may change
  // errno, hence the copy kept around it.
  if (fault != TFileFault::None) std::string().swap(bytes);
  errno = error;
  return fault;
}

bool LoadUtf16Lines(const std::string& fileName, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  // A missing file counts as a failure here, while an existing empty one succeeds.
  if (ReadRegularFile(fileName, bytes) != TFileFault::None) return false;
  lines = SplitUtf16Lines(bytes);
  return true;
}

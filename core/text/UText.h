// The text catalogue: every text a window shows, fetched by topic and index in the current
// language.
//
// Index conventions: 0 is a topic's caption (menu item, window caption, menu title), -1 its hint
// (status line), 1 a calculator's task description, higher indices labels and result words.
// A pair that a built-in language does not hold gives "". Texts are UTF-8 and are used exactly as
// they stand, blanks included (they align result columns); "\r" breaks a message box line.
//
// Language 3 takes the texts from the external language file (ExternTexts, loaded at start):
// a topic without a section there gives "###", a missing entry "xxx", and every text found
// carries one trailing blank. While no external file is loaded (ExternName "None") language 3
// shows the English texts.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text topics, in catalogue order. Each worksheet form keeps its own in its field tx.
enum TTextIndex : int {
  IVorlage, ITool, IPage, IDatei, IPrint, IOpt, IQuit, IAlg, IPrim, IPrfz, IggT, IDez2Br,
  IBr2Dez, IBino, IGlei4, IDio, IPyth, IHuge, ISysteme, IBruch, IComplex, IWinCalc, IGeo, IDrei,
  IDrei1, IDrei2, IDrei3, IPoly1, IPoly2, IAbb, IAbb2, IKreis, IKoSys, IPLaton, ITetra, IHexa,
  IOkta, IDodeka, IIkosa, IKoerp, IPrisma, IZyl, IPyra, IKegel, IKugel1, IGetAB, IGetABC,
  IGetVGl, IGerade, IEbene, IKugel2, IX2d, IXGer2d, IXGerKr, IXKreis, IX3d, IXGer3d, IXGerEb,
  IXEbene, IXGerK, IXEbKu, IXKugel, IAbstand, IAbstPP, IAbstPG, IAbstPE, IAbstGG, IAbstGE,
  IAbstEE, IAna, IPolDiv, IFPlot1, IFPLot2, IFPLot3, ISchar, IKudis, IIter, IReihen, IInteg,
  IPlot3d, ISto, IStat, IRegr, IKombi, IBinVer, IHypVer, INormVer, ILinAlg, ILGS, ILinKom,
  ISProd, IVProd, ISpat, IMatInv, IMatMul, IPseudo, IMat, ITabelle, IRange, IFenster, IHelp,
  IFlipFlop, IMeldung
};
constexpr int TextTopicCount = IMeldung + 1;  // 103

// The topic's name ("IPrim"), which is also its section name in the external language file;
// "" for the topics without a section there (IVorlage, IAbb2, ITabelle, IFlipFlop).
std::string_view TopicName(TTextIndex topic);
// The topic's identifier ("IAbb2" too), for messages and tests; "" outside the enumeration.
std::string_view TopicIdentifier(TTextIndex topic);

// ---- Shared state of the catalogue (set at start, see core/settings/Uinit.h) ----

// 0 German, 1 English, 2 French, 3 the external language file.
extern int Language;
// Base name of the external language file; "None" when none is loaded.
extern std::string ExternName;
// The lines of the external language file (UTF-8). Every assignment indexes them once, so a
// lookup does not depend on the length of the file.
class TExternTexts {
 public:
  TExternTexts& operator=(std::vector<std::string> lines);
  operator const std::vector<std::string>&() const { return lines_; }
  bool empty() const { return lines_.empty(); }
  std::size_t size() const { return lines_.size(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }
  void clear() { *this = std::vector<std::string>(); }
  void shrink_to_fit() { lines_.shrink_to_fit(); }

  // The text of the entry `key` (trimmed) in the first section whose name, upper-cased (ASCII),
  // is `upperSection`; nullptr when there is none. `sectionFound` says whether the section is.
  const std::string* Find(std::string_view upperSection, std::string_view key,
                          bool& sectionFound) const;

 private:
  std::vector<std::string> lines_;
  // Section name (upper-cased) -> entry key -> text with its trailing blank.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> index_;
};
extern TExternTexts ExternTexts;

// ---- Lookups ----

std::string GetText(TTextIndex topic, int index);     // in the current Language
std::string GetTextDe(TTextIndex topic, int index);   // German table; "" when not held
std::string GetTextEn(TTextIndex topic, int index);   // English table
std::string GetTextFr(TTextIndex topic, int index);   // French table
std::string GetTextExtern(TTextIndex topic, int index);  // external language file
// The external-file search over ExternTexts: the entry `key` of section `section`; "###" when
// the section is missing, `missing` when the entry is.
std::string FindExternText(std::string_view section, std::string_view key,
                           std::string_view missing);

std::string GetTextEq(TTextIndex topic, int index);         // text + " = "
std::string GetTextColon(TTextIndex topic, int index);      // text + ":  "
std::string GetTextPadded(TTextIndex topic, int index);     // " " + text + " "
std::string GetTextBlank(TTextIndex topic, int index);      // text + " "
std::string GetTextUnderline(TTextIndex topic, int index);  // "=" for every character of text
std::string Underline(std::string_view text);               // "=" for every character of text
// Message n (1 to 49) of topic IMeldung; "" for a number without a message.
std::string MessageText(int n);

// Number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// ---- Text encodings ----

// Appends the character's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t c);
// UTF-16 bytes (no byte-order mark) as UTF-8; a lone surrogate becomes U+FFFD and an odd last
// byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// ---- Reading files ----

// Why a file could not be read.
enum class TFileFault {
  None,        // read whole
  Missing,     // no such file (reads as an empty file)
  NotRegular,  // a folder, FIFO, device or socket
  Unreadable,  // opening or reading failed
  TooLarge,    // more than the size cap
};

// The size cap of the files read whole: settings, worksheet and language files.
constexpr std::size_t kMaxTextFileSize = std::size_t(64) << 20;

// Reads a regular file whole into bytes, never waiting on a FIFO or device and never reading
// more than cap + 1 bytes; bytes is empty unless the result is None. After Unreadable, errno
// holds the system's error number of the step that failed.
TFileFault ReadRegularFile(const std::string& fileName, std::string& bytes,
                           std::size_t cap = kMaxTextFileSize);
// The same in pieces of at most 64 KiB, each handed to `take` as it is read; `take` returning
// false ends the reading early (the result is then None).
TFileFault ReadRegularFilePieces(const std::string& fileName,
                                 const std::function<bool(std::string_view)>& take,
                                 std::size_t cap = kMaxTextFileSize);

// ---- The external language file ----

// Reads a UTF-16 little-endian text file (a byte-order mark FF FE at its start is skipped; lines
// end with CR LF, LF or CR) into UTF-8 lines. False, with `lines` emptied, when the file cannot
// be read (ReadRegularFile).
bool LoadUtf16Lines(const std::string& fileName, std::vector<std::string>& lines);
// The same over bytes already in memory.
std::vector<std::string> SplitUtf16Lines(std::string_view bytes);

// ---- Table format of the built-in languages ----

struct TextEntry {
  TTextIndex topic;
  int index;
  const char* text;  // UTF-8
};

// The shared texts (main window, dialogs, pages, chart and grid menus, messages).
std::span<const TextEntry> SharedTextsDe();
std::span<const TextEntry> SharedTextsEn();
std::span<const TextEntry> SharedTextsFr();
// The calculators' texts.
std::span<const TextEntry> CalcTextsDe();
std::span<const TextEntry> CalcTextsEn();
std::span<const TextEntry> CalcTextsFr();

/*
 * Looks up display texts by topic and index, in built-in tables or in an external language file
 * held in memory. GetText reads Language on every call, so a new value takes effect at the next
 * lookup, but texts already fetched stay as they are. Each built-in language merges its two tables
 * into a hash map when first used. Assigning lines to ExternTexts parses them into sections and
 * entries, which FindExternText then searches. GetText goes there only when ExternName is not
 * "None" as well.
 */
#include "UText.h"

#include <array>
#include <cstdint>
#include <unordered_map>

int Language = 0;
std::string ExternName = "None";
TExternTexts ExternTexts;

namespace {

// The position is the topic's enum value, so a new topic must be inserted here and in TTextIndex
// at the same place. Too few names still compile and leave empty identifiers at the end.
constexpr std::array<std::string_view, TextTopicCount> kTopicIdentifiers = {
    "IVorlage", "ITool",    "IPage",    "IDatei",   "IPrint",   "IOpt",     "IQuit",
    "IAlg",     "IPrim",    "IPrfz",    "IggT",     "IDez2Br",  "IBr2Dez",  "IBino",
    "IGlei4",   "IDio",     "IPyth",    "IHuge",    "ISysteme", "IBruch",   "IComplex",
    "IWinCalc", "IGeo",     "IDrei",    "IDrei1",   "IDrei2",   "IDrei3",   "IPoly1",
    "IPoly2",   "IAbb",     "IAbb2",    "IKreis",   "IKoSys",   "IPLaton",  "ITetra",
    "IHexa",    "IOkta",    "IDodeka",  "IIkosa",   "IKoerp",   "IPrisma",  "IZyl",
    "IPyra",    "IKegel",   "IKugel1",  "IGetAB",   "IGetABC",  "IGetVGl",  "IGerade",
    "IEbene",   "IKugel2",  "IX2d",     "IXGer2d",  "IXGerKr",  "IXKreis",  "IX3d",
    "IXGer3d",  "IXGerEb",  "IXEbene",  "IXGerK",   "IXEbKu",   "IXKugel",  "IAbstand",
    "IAbstPP",  "IAbstPG",  "IAbstPE",  "IAbstGG",  "IAbstGE",  "IAbstEE",  "IAna",
    "IPolDiv",  "IFPlot1",  "IFPLot2",  "IFPLot3",  "ISchar",   "IKudis",   "IIter",
    "IReihen",  "IInteg",   "IPlot3d",  "ISto",     "IStat",    "IRegr",    "IKombi",
    "IBinVer",  "IHypVer",  "INormVer", "ILinAlg",  "ILGS",     "ILinKom",  "ISProd",
    "IVProd",   "ISpat",    "IMatInv",  "IMatMul",  "IPseudo",  "IMat",     "ITabelle",
    "IRange",   "IFenster", "IHelp",    "IFlipFlop", "IMeldung"};

// One language's texts, indexed by (topic, index). Built once, at the first lookup.
class TextIndex {
 public:
  TextIndex(std::span<const TextEntry> shared, std::span<const TextEntry> calc) {
    map_.reserve(shared.size() + calc.size());
    // Shared texts go in first and so win over a calculator text with the same topic and index.
    // Only the pointers are stored, so the tables' strings must outlive the map.
    for (auto table : {shared, calc})
      for (const TextEntry& e : table) map_.emplace(Key(e.topic, e.index), e.text);  // first wins
  }
  std::string Find(TTextIndex topic, int index) const {
    auto it = map_.find(Key(topic, index));
    return it == map_.end() ? std::string() : std::string(it->second);
  }

 private:
  static std::uint64_t Key(TTextIndex topic, int index) {
    // The topic fills the upper 32 bits and the index the lower. Converting the index to 32
    // unsigned bits first keeps -1 at 0xFFFFFFFF; widened directly, its sign would overwrite the
    // topic.
    return (std::uint64_t(std::uint32_t(topic)) << 32) | std::uint32_t(index);
  }
  std::unordered_map<std::uint64_t, const char*> map_;
};

// Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is signed,
// and would be trimmed as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Removes every character of code 32 and below from both ends.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The first `count` characters of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view s, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character, so only other bytes count. Cutting just
    // before the next lead byte never splits a character: a two-byte "ä" followed by "b", with
    // count 1, yields both bytes of "ä".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == count) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}

constexpr std::size_t kMaxExternText = 255;

}  // namespace

std::string_view TopicIdentifier(TTextIndex topic) {
  return (topic >= 0 && topic < TextTopicCount) ? kTopicIdentifiers[topic] : std::string_view();
}

std::string_view TopicName(TTextIndex topic) {
  switch (topic) {
    case IVorlage: case IAbb2: case ITabelle: case IFlipFlop: return {};
    default: return TopicIdentifier(topic);
  }
}

std::string GetTextDe(TTextIndex topic, int index) {
  static const TextIndex texts(SharedTextsDe(), CalcTextsDe());
  return texts.Find(topic, index);
}

std::string GetTextEn(TTextIndex topic, int index) {
  static const TextIndex texts(SharedTextsEn(), CalcTextsEn());
  return texts.Find(topic, index);
}

std::string GetTextFr(TTextIndex topic, int index) {
  static const TextIndex texts(SharedTextsFr(), CalcTextsFr());
  return texts.Find(topic, index);
}

TExternTexts& TExternTexts::operator=(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // Entries of the previous file must go first, because try_emplace below would keep them and
  // ignore the new sections.
  index_.clear();
  // A section runs from its line up to a line that begins with "[" or holds no "="; only the
  // first section of a name counts, and in it the first entry of a key.
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view line = Trim(lines_[i]);
    // The length test comes first because front() and back() need a non-empty line.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    std::string name(line.substr(1, line.size() - 2));
    for (char& c : name) c = UpperAscii(c);
    auto [section, added] = index_.try_emplace(std::move(name));
    if (!added) continue;
    for (std::size_t j = i + 1; j < lines_.size(); ++j) {
      const std::string_view entry = Trim(lines_[j]);  // the appended blank follows below
      const std::size_t eq = entry.find('=');
      // An empty line has no "=" and therefore ends the section; entries after it are not indexed.
      if ((!entry.empty() && entry.front() == '[') || eq == std::string_view::npos) break;
      const std::string_view key = Trim(entry.substr(0, eq));
      if (section->second.count(std::string(key))) continue;
      // Only the first "=" separates, so "3=a = b" gives key "3" and text "a = b ". Blanks right
      // after that "=" stay in the text.
      std::string text(entry.substr(eq + 1));
      text += ' ';
      // The limit counts characters, not bytes, and includes the appended blank.
      section->second.emplace(std::string(key), std::string(Utf8Prefix(text, kMaxExternText)));
    }
  }
  return *this;
}

// The caller must pass the section name trimmed and upper-cased, as FindExternText does. The
// pointer returned is valid only until ExternTexts is assigned or cleared.
const std::string* TExternTexts::Find(std::string_view upperSection, std::string_view key,
                                      bool& sectionFound) const {
  const auto section = index_.find(std::string(upperSection));
  sectionFound = section != index_.end();
  if (!sectionFound) return nullptr;
  const auto entry = section->second.find(std::string(Trim(key)));
  return entry == section->second.end() ? nullptr : &entry->second;
}

std::string FindExternText(std::string_view section, std::string_view key,
                           std::string_view missing) {
  std::string upper(Trim(section));
  for (char& c : upper) c = UpperAscii(c);
  bool sectionFound = false;
  const std::string* text = ExternTexts.Find(upper, key, sectionFound);
  if (!sectionFound) return "###";
  return text ? *text : std::string(missing);
}

std::string GetTextExtern(TTextIndex topic, int index) {
  // The index is searched as decimal text, so a hint stands in the file under the key "-1".
  return FindExternText(TopicName(topic), std::to_string(index), "xxx");
}

std::string GetText(TTextIndex topic, int index) {
  switch (Language) {
    case 0: return GetTextDe(topic, index);
    case 1: return GetTextEn(topic, index);
    case 2: return GetTextFr(topic, index);
    // Any value outside 0 to 2 lands here, not just 3.
    default:
      return ExternName == "None" ? GetTextEn(topic, index) : GetTextExtern(topic, index);
  }
}

std::string GetTextEq(TTextIndex topic, int index) { return GetText(topic, index) + " = "; }
std::string GetTextColon(TTextIndex topic, int index) { return GetText(topic, index) + ":  "; }
std::string GetTextPadded(TTextIndex topic, int index) {
  return " " + GetText(topic, index) + " ";
}
std::string GetTextBlank(TTextIndex topic, int index) { return GetText(topic, index) + " "; }
std::string GetTextUnderline(TTextIndex topic, int index) {
  return Underline(GetText(topic, index));
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Counting characters keeps the line as long as the text: "Größe" has 7 bytes but gets 5 signs.
std::string Underline(std::string_view text) { return std::string(Utf8Length(text), '='); }

std::string MessageText(int n) { return GetText(IMeldung, n); }

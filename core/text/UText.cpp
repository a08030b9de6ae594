#include "UText.h"

#include <array>
#include <cstdint>
#include <unordered_map>

int Language = 0;
std::string ExternName = "None";
std::vector<std::string> ExternTexts;

namespace {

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
    for (auto table : {shared, calc})
      for (const TextEntry& e : table) map_.emplace(Key(e.topic, e.index), e.text);  // first wins
  }
  std::string Find(TTextIndex topic, int index) const {
    auto it = map_.find(Key(topic, index));
    return it == map_.end() ? std::string() : std::string(it->second);
  }

 private:
  static std::uint64_t Key(TTextIndex topic, int index) {
    return (std::uint64_t(std::uint32_t(topic)) << 32) | std::uint32_t(index);
  }
  std::unordered_map<std::uint64_t, const char*> map_;
};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Removes every character of code 32 and below from both ends.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Whether the trimmed line, upper-cased (ASCII), equals "[" + name + "]" (name already upper).
bool IsSectionLine(std::string_view line, std::string_view upperName) {
  line = Trim(line);
  if (line.size() != upperName.size() + 2 || line.front() != '[' || line.back() != ']')
    return false;
  for (std::size_t i = 0; i < upperName.size(); ++i)
    if (UpperAscii(line[i + 1]) != upperName[i]) return false;
  return true;
}

// The first `count` characters of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view s, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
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

std::string FindExternText(std::string_view section, std::string_view key,
                           std::string_view missing) {
  std::string upper(Trim(section));
  for (char& c : upper) c = UpperAscii(c);
  key = Trim(key);

  std::size_t i = 0;
  while (i < ExternTexts.size() && !IsSectionLine(ExternTexts[i], upper)) ++i;
  if (i == ExternTexts.size()) return "###";

  for (++i; i < ExternTexts.size(); ++i) {
    std::string_view line = Trim(ExternTexts[i]);  // the appended blank follows below
    std::size_t eq = line.find('=');
    if ((!line.empty() && line.front() == '[') || eq == std::string_view::npos)
      return std::string(missing);
    if (Trim(line.substr(0, eq)) == key) {
      std::string text(line.substr(eq + 1));
      text += ' ';
      return std::string(Utf8Prefix(text, kMaxExternText));
    }
  }
  return std::string(missing);
}

std::string GetTextExtern(TTextIndex topic, int index) {
  return FindExternText(TopicName(topic), std::to_string(index), "xxx");
}

std::string GetText(TTextIndex topic, int index) {
  switch (Language) {
    case 0: return GetTextDe(topic, index);
    case 1: return GetTextEn(topic, index);
    case 2: return GetTextFr(topic, index);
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

std::string Underline(std::string_view text) { return std::string(Utf8Length(text), '='); }

std::string MessageText(int n) { return GetText(IMeldung, n); }

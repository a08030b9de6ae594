// The built-in tables: every listed (topic, index) pair has its text in each language, no table
// holds a pair that is not listed or holds one twice, and the texts that matter stand exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/text/UText.h"

namespace {

// Both ends belong to the range, since the loops run while i <= last. A single index is therefore
// written with the same number twice, such as {30, 30}, and a range with last below first would
// silently list nothing.
struct IndexRange {
  int first, last;
};
// A topic needs several ranges because its indices have gaps. IPrfz with {-1, 1} and {3, 3} stands
// for the indices -1, 0, 1 and 3; an entry at 2 would be reported as not listed.
struct TopicIndices {
  TTextIndex topic;
  std::vector<IndexRange> ranges;
};

// Every topic that holds texts, with the indices its texts have.
const std::vector<TopicIndices> kListedPairs = {
    {ITool, {{1, 4}}},
    {IPage, {{1, 5}}},
    {IDatei, {{-20, -20}, {-10, -10}, {-1, -1}, {0, 0}, {10, 13}, {20, 20}, {30, 30}, {40, 47}}},
    {IPrint, {{0, 0}, {1, 1}}},
    {IOpt, {{0, 12}, {14, 14}, {16, 21}}},
    {IQuit, {{0, 3}}},
    {IAlg, {{-1, -1}, {0, 0}}},
    {IPrim, {{-1, 11}}},
    {IPrfz, {{-1, 1}, {3, 3}}},
    {IggT, {{-1, 1}, {4, 6}}},
    {IDez2Br, {{-1, 3}}},
    {IBr2Dez, {{-1, 9}}},
    {IBino, {{-1, 2}}},
    {IGlei4, {{-1, 2}}},
    {IDio, {{-1, 2}}},
    {IPyth, {{-1, 3}}},
    {ISysteme, {{-1, 3}}},
    {IBruch, {{-1, -1}, {0, 0}, {2, 2}, {3, 3}}},
    {IComplex, {{-1, -1}, {0, 0}, {2, 2}, {3, 3}}},
    {IWinCalc, {{-1, -1}, {0, 0}, {2, 2}}},
    {IGeo, {{-1, -1}, {0, 0}}},
    {IDrei, {{1, 10}}},
    {IDrei1, {{-1, 8}}},
    {IDrei2, {{-1, 4}}},
    {IDrei3, {{-1, 1}}},
    {IPoly1, {{-1, 7}}},
    {IPoly2, {{-1, 9}}},
    {IAbb, {{-1, -1}, {0, 0}, {100, 100}, {101, 101}, {200, 202}, {210, 210}, {211, 211}, {220, 220}, {221, 221}, {230, 230}, {231, 231}, {240, 242}, {250, 252}, {260, 262}, {300, 300}, {301, 301}, {400, 400}}},
    {IKreis, {{-1, 11}}},
    {IKoSys, {{-1, 5}}},
    {IPLaton, {{0, 0}}},
    {ITetra, {{-1, 8}}},
    {IHexa, {{-1, 8}}},
    {IOkta, {{-1, 8}}},
    {IDodeka, {{-1, 8}}},
    {IIkosa, {{-1, 8}}},
    {IPrisma, {{-1, 9}}},
    {IZyl, {{-1, 8}}},
    {IPyra, {{-1, 8}}},
    {IKegel, {{-1, 8}}},
    {IKugel1, {{-1, 10}}},
    {IGetAB, {{0, 0}, {1, 1}}},
    {IGetABC, {{0, 0}, {1, 1}}},
    {IGetVGl, {{0, 0}, {1, 1}}},
    {IGerade, {{-1, 10}}},
    {IEbene, {{-1, 6}}},
    {IKugel2, {{-1, 4}}},
    {IXGer2d, {{-1, 6}}},
    {IXGerKr, {{-1, 3}, {5, 8}}},
    {IXKreis, {{-1, 7}}},
    {IXGer3d, {{-1, 11}}},
    {IXGerEb, {{-1, 9}}},
    {IXEbene, {{-1, 7}, {9, 9}}},
    {IXGerK, {{-1, 7}}},
    {IXEbKu, {{-1, 4}, {11, 11}, {12, 12}}},
    {IXKugel, {{-1, 4}}},
    {IAbstPP, {{0, 2}}},
    {IAbstPG, {{0, 3}}},
    {IAbstPE, {{0, 2}}},
    {IAbstGG, {{0, 0}}},
    {IAbstGE, {{0, 0}}},
    {IAbstEE, {{0, 0}}},
    {IAna, {{-1, -1}, {0, 0}}},
    {IPolDiv, {{-1, 5}}},
    {IFPlot1, {{-1, 4}}},
    {IFPLot2, {{-1, 7}}},
    {IFPLot3, {{-1, 3}, {21, 21}, {22, 22}}},
    {ISchar, {{-1, 2}, {21, 24}}},
    {IKudis, {{-1, 4}, {11, 21}, {31, 41}, {51, 54}}},
    {IIter, {{-1, 1}}},
    {IReihen, {{-1, 1}, {11, 13}}},
    {IInteg, {{-1, 10}}},
    {IPlot3d, {{-1, 11}}},
    {ISto, {{-1, -1}, {0, 0}}},
    {IStat, {{-1, 4}, {20, 27}, {31, 31}}},
    {IRegr, {{-1, 1}, {11, 16}, {31, 38}, {41, 44}}},
    {IKombi, {{-1, 6}}},
    {IBinVer, {{-1, 4}}},
    {IHypVer, {{-1, 5}}},
    {INormVer, {{-1, 3}}},
    {ILinAlg, {{-1, -1}, {0, 0}}},
    {ILGS, {{-1, 3}}},
    {ILinKom, {{-1, 3}}},
    {ISProd, {{-1, 5}}},
    {IVProd, {{-1, 1}}},
    {ISpat, {{-1, 1}}},
    {IMatInv, {{-1, 8}}},
    {IMatMul, {{-1, 7}}},
    {IPseudo, {{0, 8}}},
    {IMat, {{1, 8}}},
    {ITabelle, {{1, 4}}},
    {IRange, {{-5, -2}, {0, 3}, {5, 5}, {10, 10}, {12, 14}, {16, 21}, {23, 23}, {25, 25}, {30, 30}, {40, 44}, {50, 50}, {210, 213}, {250, 254}, {401, 404}}},
    {IFenster, {{0, 3}}},
    {IHelp, {{0, 0}, {1, 1}, {3, 3}}},
    {IFlipFlop, {{1, 4}}},
    {IMeldung, {{1, 49}}},
};

// Topics whose texts the main window, dialogs and shared worksheet elements show.
const std::set<TTextIndex> kSharedTopics = {
    ITool, IPage, IDatei, IPrint, IOpt, IQuit, IAlg, IWinCalc, IGeo, IPLaton, IAna, ISto,
    ILinAlg, IMat, ITabelle, IRange, IFenster, IHelp, IFlipFlop, IMeldung};

// Topics with a hint (index -1) in English and in French; German has every listed hint.
const std::set<TTextIndex> kEnglishHints = {
    IDatei, IAlg, IPrim, IPrfz, IggT, IDez2Br, IBr2Dez, IBino, IGlei4, IDio, IPyth,
    ISysteme, IBruch, IComplex, IGeo, IDrei1, IDrei2, IDrei3, IPoly1, IPoly2, IAbb};
// A hint added to the French tables needs its topic here as well: ExpectComplete also fails when a
// text turns up that these sets rule out.
const std::set<TTextIndex> kFrenchHints = {IDatei, IAlg, IPrim, IGeo};

using Lookup = std::string (*)(TTextIndex, int);
// The tests reach the texts in two ways. The lookup shows what a caller gets for a pair, but
// returns one string and so cannot reveal a second entry for it; the spans give the raw entries,
// where duplicates and unlisted pairs can be seen.
struct LanguageTables {
  const char* name;
  Lookup get;
  std::span<const TextEntry> shared, calc;
  const std::set<TTextIndex>* hints;  // nullptr: every hint
};
// A row added here is covered by the completeness and duplicate tests without further change. The
// skip condition of the calculator test and the exact texts at the end name the three languages
// themselves and have to be extended by hand.
const LanguageTables kLanguages[] = {
    {"German", GetTextDe, SharedTextsDe(), CalcTextsDe(), nullptr},
    {"English", GetTextEn, SharedTextsEn(), CalcTextsEn(), &kEnglishHints},
    {"French", GetTextFr, SharedTextsFr(), CalcTextsFr(), &kFrenchHints},
};

// Expands the ranges into single pairs, so that membership is one set lookup. Ranges that overlap
// by mistake collapse here and go unnoticed.
std::set<std::pair<int, int>> ListedPairs() {
  std::set<std::pair<int, int>> pairs;
  for (const auto& t : kListedPairs)
    for (const auto& r : t.ranges)
      for (int i = r.first; i <= r.last; ++i) pairs.insert({t.topic, i});
  return pairs;
}

// Labels a failure, for example "IMeldung 22". It uses the identifier because TopicName is empty
// for some topics, such as IAbb2.
std::string PairName(TTextIndex topic, int index) {
  return std::string(TopicIdentifier(topic)) + " " + std::to_string(index);
}

// Checks that the language holds exactly the listed pairs of the chosen topics.
void ExpectComplete(const LanguageTables& lang, bool sharedTopics) {
  // Walks the list and not the tables, so this finds texts that are missing. Entries outside the
  // list are found by HoldOnlyListedPairsEachOnceWithAText.
  for (const auto& t : kListedPairs) {
    // count on a set gives 0 or 1, so this skips the topics of the other half. Between them the
    // two calls, with true and with false, cover each listed topic once.
    if (kSharedTopics.count(t.topic) != (sharedTopics ? 1u : 0u)) continue;
    for (const auto& r : t.ranges)
      for (int i = r.first; i <= r.last; ++i) {
        // Only index -1 may be absent, and only in a language that has a hint set without the
        // topic. For IPoly1 at -1, German (null set) and English (topic in the set) must have a
        // text, while French must give an empty string.
        bool held = i != -1 || !lang.hints || lang.hints->count(t.topic);
        // Compares both ways, so an unexpected hint fails just as a missing text does. EXPECT lets
        // the loop go on, and one run names all the pairs that are wrong.
        EXPECT_EQ(!lang.get(t.topic, i).empty(), held)
            << lang.name << " " << PairName(t.topic, i);
      }
  }
}

}  // namespace

// The topic count itself, cast to a topic, must give an empty identifier. IAbb2 shows that a topic
// can have an identifier and still no name.
TEST(TextTables, TopicsAreTheHundredAndThreeInOrder) {
  EXPECT_EQ(TextTopicCount, 103);
  EXPECT_EQ(TopicIdentifier(IMeldung), "IMeldung");
  EXPECT_EQ(TopicIdentifier(IAbb2), "IAbb2");
  EXPECT_EQ(TopicName(IAbb2), "");
  EXPECT_EQ(TopicName(IFPLot2), "IFPLot2");
  EXPECT_EQ(TopicIdentifier(TTextIndex(TextTopicCount)), "");
}

TEST(TextTables, SharedTopicsHaveEveryTextInEveryLanguage) {
  for (const auto& lang : kLanguages) ExpectComplete(lang, true);
}

TEST(TextTables, CalculatorTopicsHaveEveryTextInEveryLanguage) {
  // Skips only while all three calculator tables are empty. As soon as one language has an entry,
  // the gaps in the others count as failures.
  if (CalcTextsDe().empty() && CalcTextsEn().empty() && CalcTextsFr().empty())
    GTEST_SKIP() << "the calculators' texts are not in yet";
  for (const auto& lang : kLanguages) ExpectComplete(lang, false);
}

TEST(TextTables, HoldOnlyListedPairsEachOnceWithAText) {
  const auto listed = ListedPairs();
  for (const auto& lang : kLanguages) {
    // Starts afresh for each language but spans its shared and calculator tables, so a pair held
    // once in both is reported as held twice.
    std::set<std::pair<int, int>> seen;
    for (auto table : {lang.shared, lang.calc})
      for (const TextEntry& e : table) {
        std::string name = std::string(lang.name) + " " + PairName(e.topic, e.index);
        EXPECT_TRUE(listed.count({e.topic, e.index})) << name << " is not a listed pair";
        EXPECT_TRUE(seen.insert({e.topic, e.index}).second) << name << " is held twice";
        // The pointer is tested before its first character is read. A text that a language lacks
        // must have no entry at all, not an empty one; the lookup then answers with an empty
        // string.
        EXPECT_TRUE(e.text && e.text[0]) << name << " has an empty text";
      }
  }
}

// Trailing blanks differ between languages and are part of the text, as is the \r that breaks a
// line within a message, so neither may be tidied in the tables.
TEST(TextTables, TextsStandExactlyBlanksIncluded) {
  struct Case {
    TTextIndex topic;
    int index;
    // An expected absence is written "" and not nullptr, because comparing a std::string with a
    // null pointer is undefined. IAna at -1 is such a case: neither the English nor the French
    // hint set has that topic.
    const char *de, *en, *fr;
  };
  const Case cases[] = {
      {IMeldung, 2, "Fertig      ", "Ready      ", "Terminé        "},
      {IMeldung, 22, "Unzulässige Eingabe", "Improper input", "Entrées irrecevables"},
      {IMeldung, 28, "Datei nicht gefunden   ", "File not found     ", "Fichier non trouvé"},
      {IMeldung, 29, "Datei bereits vorhanden", "File already exists", "Fichier déjâ existant"},
      {IMeldung, 47, "Diese Funktion ist nur möglich, wenn\rein Programmfenster geöffnet ist.",
       "No program window is opened", "Aucun window est ouvert"},
      {IMeldung, 49,
       "Eine portable Installation speichert ihre Einstellungen im Programmordner:\rstarten Sie das "
       "Programm als ein Benutzer, der dort schreiben darf, etwa als Administrator.",
       "A portable installation saves its settings in the program's folder:\rstart the program as a user "
       "who may write there, such as the administrator.",
       "Une installation portable enregistre ses réglages dans le dossier du logiciel :\rlancez le "
       "logiciel en tant qu'utilisateur qui peut y écrire, par exemple l'administrateur."},
      {IAlg, 0, "Algebra", "&Algebra", "&Algèbre"},
      {IAna, -1, "Probleme aus der Analysis", "", ""},
      {IRange, 12, "in x-Richtung  von ", "x-range from ", "en direction de x de "},
      {IRange, 210, "keine", " none", " pas des lignes"},
      {IRange, 213, "Linien", " Lines", " des lignes"},
      {IRange, 254, "Schrift", "Fonts  ", "Caract."},
      {IPrint, 1, "Drucker einrichten", "Printer setup", "Installer l´imprimeur"},
      {IQuit, 1, "Wollen Sie Zifferon beenden?", "Do you want to quit Zifferon?",
       "Voulez vous terminer Zifferon ?"},
      {ITabelle, 2, " bis ", " to ", " à "},
      {IFlipFlop, 1, " Beim Anklicken eines Feldes ändert es  ",
       "    Clicking a square changes its color ", "Cliquer sur un carré change sa couleur    "},
      {IPage, 0, "", "", ""},  // the built-in languages read left to right
  };
  for (const Case& c : cases) {
    // Adds the pair to the failure output; the three comparisons below would otherwise not tell
    // which case they belong to.
    SCOPED_TRACE(PairName(c.topic, c.index));
    // Each language's lookup is called directly, so the test neither sets nor has to restore the
    // shared Language.
    EXPECT_EQ(GetTextDe(c.topic, c.index), c.de);
    EXPECT_EQ(GetTextEn(c.topic, c.index), c.en);
    EXPECT_EQ(GetTextFr(c.topic, c.index), c.fr);
  }
}

// The built-in tables of the catalogue as a whole, and the calculators' texts in particular:
// every language holds the same entries, hints only where the language has them, no placeholder
// text, and the quoted forms (blanks included) come back through GetText.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/UText.h"

namespace {

using IndexSets = std::map<int, std::set<int>>;  // topic -> indexes

struct Tables {
  const char* name;
  std::span<const TextEntry> shared, calc;
};

const Tables kLanguages[] = {
    {"German", SharedTextsDe(), CalcTextsDe()},
    {"English", SharedTextsEn(), CalcTextsEn()},
    {"French", SharedTextsFr(), CalcTextsFr()},
};

// Index sets per topic over both tables; index -1 (the hint) only when `hints` is set.
IndexSets Indexes(const Tables& t, bool hints) {
  IndexSets sets;
  for (auto table : {t.shared, t.calc})
    for (const TextEntry& e : table)
      if (hints || e.index != -1) sets[e.topic].insert(e.index);
  return sets;
}

std::set<int> HintTopics(const Tables& t) {
  std::set<int> topics;
  for (auto table : {t.shared, t.calc})
    for (const TextEntry& e : table)
      if (e.index == -1) topics.insert(e.topic);
  return topics;
}

// Whether every character is a complete UTF-8 sequence (no stray single-byte code page text).
bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t tail = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2
                             : (c & 0xF8) == 0xF0 ? 3 : 4;
    if (tail == 4 || s.size() - i <= tail) return false;
    for (std::size_t k = 1; k <= tail; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += tail + 1;
  }
  return true;
}

std::string Name(int topic) { return std::string(TopicIdentifier(TTextIndex(topic))); }

class CalcTexts : public ::testing::Test {
 protected:
  void TearDown() override { Language = saved_; }
  int saved_ = Language;
};

}  // namespace

TEST(CatalogueTables, EveryTopicHoldsTheSameIndexesInEveryLanguage) {
  const IndexSets de = Indexes(kLanguages[0], false);
  for (const Tables& t : {kLanguages[1], kLanguages[2]}) {
    const IndexSets other = Indexes(t, false);
    for (int topic = 0; topic < TextTopicCount; ++topic) {
      auto a = de.count(topic) ? de.at(topic) : std::set<int>();
      auto b = other.count(topic) ? other.at(topic) : std::set<int>();
      EXPECT_EQ(a, b) << Name(topic) << " in German and " << t.name;
    }
  }
  // The topics that no window reads hold nothing.
  for (TTextIndex topic : {IVorlage, IHuge, IAbb2, IKoerp, IX2d, IX3d, IAbstand})
    EXPECT_EQ(de.count(topic), 0u) << Name(topic);
}

TEST(CatalogueTables, HintsStandOnlyWhereTheLanguageHasThem) {
  // German: every topic with a status-line hint, that is every calculator and menu topic but
  // the dialogs, the menu commands of the distances and the shared groups.
  std::set<int> german;
  for (int topic = 0; topic < TextTopicCount; ++topic) german.insert(topic);
  for (TTextIndex none :
       {IVorlage, ITool, IPage, IPrint, IOpt, IQuit, IHuge, IDrei, IAbb2, IPLaton, IKoerp,
        IGetAB, IGetABC, IGetVGl, IX2d, IX3d, IAbstand, IAbstPP, IAbstPG, IAbstPE, IAbstGG,
        IAbstGE, IAbstEE, IPseudo, IMat, ITabelle, IRange, IFenster, IHelp, IFlipFlop, IMeldung})
    german.erase(none);
  const std::set<int> english = {IDatei, IAlg, IPrim, IPrfz, IggT, IDez2Br, IBr2Dez,
                                 IBino, IGlei4, IDio, IPyth, ISysteme, IBruch, IComplex,
                                 IGeo, IDrei1, IDrei2, IDrei3, IPoly1, IPoly2, IAbb};
  const std::set<int> french = {IDatei, IAlg, IPrim, IGeo};
  EXPECT_EQ(HintTopics(kLanguages[0]), german);
  EXPECT_EQ(HintTopics(kLanguages[1]), english);
  EXPECT_EQ(HintTopics(kLanguages[2]), french);
}

TEST(CatalogueTables, NoPlaceholderEmptyRepeatedOrMalformedText) {
  for (const Tables& t : kLanguages) {
    std::set<std::pair<int, int>> seen;
    for (auto table : {t.shared, t.calc}) {
      for (const TextEntry& e : table) {
        const std::string where = std::string(t.name) + " " + Name(e.topic) + " " +
                                  std::to_string(e.index);
        ASSERT_NE(e.text, nullptr) << where;
        const std::string_view text = e.text;
        EXPECT_FALSE(text.empty()) << where;
        EXPECT_NE(text, "xxx") << where;
        EXPECT_NE(text, "###") << where;
        EXPECT_TRUE(ValidUtf8(text)) << where;
        // The lookup keeps the first of two equal keys, so a repeat would hide a text.
        EXPECT_TRUE(seen.insert({e.topic, e.index}).second) << "repeated " << where;
      }
    }
  }
}

// English and French forms as the worksheets show them, blanks included.
TEST_F(CalcTexts, QuotedFormsComeBackThroughGetText) {
  struct Case {
    TTextIndex topic;
    int index;
    const char* english;
    const char* french;
  };
  const Case cases[] = {
      // Labels that carry their abbreviation at the end, lined up by blanks.
      {IggT, 0, "G.C.F. and L.C.M.", "PGCD et PPCM"},
      {IggT, 4, "Greatest common factor      GCF", "Le plus grand commun diviseur    PGCD"},
      {IggT, 5, "Least common multiple       LCM", "Le plus petit commun multiple    PPCM"},
      // The words around the number of the first periodic digit.
      {IBr2Dez, 4, "Periodical from the", "Périodique à partir de la"},
      {IBr2Dez, 5, "th decimal digit.", "e décimale."},
      {IBr2Dez, 0, "Fractions to Decimals ", "Fractions -> Nombres décimaux"},
      {IPrim, 10, " between ", " entre "},
      {IPrim, 11, " and ", " et "},
      // A language without its own text of a prime entry shows the topic's default.
      {IPrim, 4, "all prime numbers", "nombres premiers"},
      {IPrim, -1, "Prime numbers between two given numbers", "nombres premiers"},
      {ISysteme, 2, "Error", "Erreur"},
      {ISysteme, 3, "Overflow", "Overflow"},
      {ISProd, 2, "Scalar product of the vec.  = ", "Produit scalaire        = "},
      {ISProd, 5, "Included angle        Alpha = ", "Angle compris     Alpha = "},
      {IMatInv, 3, "Matrix", "Matrice :"},
      // Symbols follow the language.
      {IPoly1, 3, "Circumcircle rc", "Cercle circon. rc"},
      {IPoly1, 5, "Perimeter  p", "Périmètre  p"},
      {IPoly1, -1, "Elements of regular Polygons", ""},
      {ITetra, 8, "Surface S", "Surface S"},
      {IZyl, 7, "Lateral Surface L", "Face lateral  L"},
      {IKegel, 6, "Lateral Surface L", "Surface latérale L"},
      {IKreis, -1, "", ""},
      {IXGer2d, 5, "g by 2 pts", "g  par 2 pts"},
      {IXGerEb, 2, "E  vectorial", "E  vectorielle"},
      {IKoSys, 0, "Coordinate Systems", "Systèmes de coordonnées "},
      {IGerade, 7, "Orthogonal projection", "  Projection orthogon.: "},
      {IGerade, 9, "Angel of intersection", "  Angle d'intersection: "},
      {IAbstPG, 3, "g bye 2 pts", "g par 2 Pts"},
      // The input dialogs' captions start with three blanks in French, with none in English.
      {IGetAB, 0, "Enter a line", "   Entrée d'une droite"},
      {IGetABC, 0, "Enter a plane", "   Entrée un plan"},
      {IGetVGl, 0, "Enter a plane", "   Entrée un plan"},
      // Regression types: no leading blank in English, one in French.
      {IRegr, 12, "Linear regression", " Régression linéaire"},
      {IStat, 20, "Dates:", "Données:"},
      {IStat, 21, "Number of dates    n = ", "Nombre des dates   n"},
      {IStat, 27, "Standard deviation  s = ", "Écart type         s"},
  };
  for (const Case& c : cases) {
    Language = 1;
    EXPECT_EQ(GetText(c.topic, c.index), c.english) << Name(c.topic) << " " << c.index;
    Language = 2;
    EXPECT_EQ(GetText(c.topic, c.index), c.french) << Name(c.topic) << " " << c.index;
  }
  Language = 1;
  const std::vector<std::string> accuracy = {GetText(IKudis, 16), GetText(IKudis, 17),
                                             GetText(IKudis, 18), GetText(IKudis, 19)};
  EXPECT_EQ(accuracy, (std::vector<std::string>{"  raw", "  median", "  fine", "  very fine"}));
  const std::vector<std::string> stat = {GetText(IStat, 22), GetText(IStat, 23),
                                         GetText(IStat, 24), GetText(IStat, 25),
                                         GetText(IStat, 26)};
  EXPECT_EQ(stat, (std::vector<std::string>{"Maximum           max = ", "Minimum           min = ",
                                            "Mean               m = ", "Median             c = ",
                                            "Variance           v = "}));
  // The line worksheet's task text speaks of its two points.
  Language = 2;
  EXPECT_EQ(GetText(IGerade, 1).rfind("Deux points", 0), 0u) << GetText(IGerade, 1);
}

TEST_F(CalcTexts, GermanFormsKeepTheirOwnWording) {
  Language = 0;
  EXPECT_EQ(GetText(IPrim, 5), "Primzahlzwillinge");
  EXPECT_EQ(GetText(IPrim, 7), "Primzahlzwillinge");
  EXPECT_EQ(GetText(IGetAB, 0), "   Gerade eingeben");
  EXPECT_EQ(GetText(IDrei1, -1), "Berechnung der aller Größen eines rechtwinkligen Dreiecks");
  EXPECT_EQ(GetText(IBinVer, 4), "- die Wahrscheinlichlichkeit P( k-min <= X <= k-max)");
  EXPECT_EQ(GetText(IStat, 2), "Zulässige Trennzeichen sind   ;   \\  und Leerzeichen.");
  for (TTextIndex pocket : {ISysteme, IBruch, IComplex}) {
    EXPECT_EQ(GetText(pocket, 2), "Fehler") << Name(pocket);
    EXPECT_EQ(GetText(pocket, 3), "Überlauf") << Name(pocket);
  }
}

// Labels that the result memos print one under the other have one length per language, so
// that the values (or the abbreviations) start in one column.
TEST(CatalogueTables, ResultLabelsLineUp) {
  using Group = std::tuple<TTextIndex, int, int>;
  const Group everywhere[] = {{IggT, 4, 5}, {ISProd, 2, 5}, {IKombi, 2, 5}};
  const std::vector<std::string (*)(TTextIndex, int)> lookups = {GetTextDe, GetTextEn,
                                                                 GetTextFr};
  for (auto lookup : lookups) {
    for (auto [topic, first, last] : everywhere)
      for (int i = first + 1; i <= last; ++i)
        EXPECT_EQ(Utf8Length(lookup(topic, i)), Utf8Length(lookup(topic, first)))
            << Name(topic) << " " << i;
  }
  for (int i = 21; i <= 27; ++i) {
    EXPECT_EQ(Utf8Length(GetTextDe(IStat, i)), 24u) << i;
    EXPECT_EQ(Utf8Length(GetTextFr(IStat, i)), 20u) << i;
  }
}

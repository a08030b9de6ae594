// Choosing the language, the wrappers, and the external language file.
#include <gtest/gtest.h>

#include "core/text/UText.h"

namespace {

// Restores the catalogue's shared state after each test.
class Catalogue : public ::testing::Test {
 protected:
  void TearDown() override {
    Language = savedLanguage_;
    ExternName = savedName_;
    ExternTexts = savedTexts_;
  }
  void UseExtern(std::vector<std::string> lines) {
    Language = 3;
    ExternName = "Extern";
    ExternTexts = std::move(lines);
  }
  void UseFixture() {
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadUtf16Lines(ZF_TEST_DATA_DIR "/text/extern.txt", lines));
    UseExtern(std::move(lines));
  }

 private:
  int savedLanguage_ = Language;
  std::string savedName_ = ExternName;
  std::vector<std::string> savedTexts_ = ExternTexts;
};

std::string Utf16(std::u16string_view s, bool bom) {
  std::string bytes = bom ? "\xFF\xFE" : "";
  for (char16_t c : s) {
    bytes += char(c & 0xFF);
    bytes += char(c >> 8);
  }
  return bytes;
}

}  // namespace

TEST_F(Catalogue, LanguageChoosesTheTable) {
  Language = 0;
  EXPECT_EQ(MessageText(22), "Unzulässige Eingabe");
  Language = 1;
  EXPECT_EQ(MessageText(22), "Improper input");
  Language = 2;
  EXPECT_EQ(MessageText(22), "Entrées irrecevables");
  EXPECT_EQ(MessageText(0), "");
  EXPECT_EQ(MessageText(50), "");
  // The external language without a loaded file shows English.
  Language = 3;
  ExternName = "None";
  ExternTexts = {"[IMeldung]", "22=extern"};
  EXPECT_EQ(MessageText(22), "Improper input");
  ExternName = "Extern";
  EXPECT_EQ(MessageText(22), "extern ");
}

TEST_F(Catalogue, WrappersAddTheirSeparators) {
  Language = 0;
  EXPECT_EQ(GetTextEq(IOpt, 8), "Größe = ");
  EXPECT_EQ(GetTextColon(IOpt, 18), "Zubehör:  ");
  EXPECT_EQ(GetTextPadded(IOpt, 1), " Sprache ");
  EXPECT_EQ(GetTextBlank(IOpt, 1), "Sprache ");
  // One "=" per character, not per byte.
  EXPECT_EQ(GetTextUnderline(IOpt, 8), "=====");
  EXPECT_EQ(Underline("Résultats"), "=========");
  EXPECT_EQ(Underline(""), "");
}

TEST_F(Catalogue, ExternalFileRules) {
  UseFixture();
  struct Case {
    TTextIndex topic;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {IDatei, 0, "  &File=x "},   // blanks after "=" and further "=" belong to the text
      {IDatei, 10, "Open "},       // the upper of two equal keys wins
      {IDatei, -1, "Hint "},       // a line ended by CR alone
      {IDatei, 20, "xxx"},         // "+20" does not answer 20; the second section is not searched
      {IDatei, 30, "xxx"},         // nor does "030"
      {IDatei, 12, "xxx"},         // an empty line ends the section
      {IPage, 0, " right "},       // section name in any case, blanks around the brackets
      {IQuit, 0, "Beenden äöü 𝐀 "},
      {IOpt, 0, "###"},            // blanks inside the brackets open no section
      {IFlipFlop, 1, "###"},       // topics without a section name
      {ITabelle, 1, "###"},
      {IMeldung, 22, "on the last line "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetText(c.topic, c.index), c.text) << TopicIdentifier(c.topic) << " " << c.index;

  // A text of 255 characters or more is cut to 255 and loses its appended blank.
  EXPECT_EQ(GetText(IQuit, 1), std::string(255, 'L'));
  // The appended blank is underlined too.
  EXPECT_EQ(GetTextUnderline(IDatei, 10), "=====");
}

TEST_F(Catalogue, ExternalSectionsAndKeys) {
  UseExtern({"[IPage]", "0=Right", "-1 = hint", "[IHelp]", "0=Hilfe"});
  EXPECT_EQ(GetText(IPage, 0), "Right ");
  EXPECT_EQ(GetText(IPage, -1), " hint ");
  EXPECT_EQ(GetText(IHelp, 0), "Hilfe ");  // on the very last line
  EXPECT_EQ(GetText(IHelp, 1), "xxx");
  EXPECT_EQ(FindExternText(" ipage ", " 0 ", "missing"), "Right ");
  EXPECT_EQ(FindExternText("IPage", "7", "missing"), "missing");
  UseExtern({});
  EXPECT_EQ(GetText(IPage, 1), "###");
}

TEST(ExternalFile, Utf16LinesWithAndWithoutByteOrderMark) {
  for (bool bom : {true, false}) {
    auto lines = SplitUtf16Lines(Utf16(u"a\r\nb\nc\rd", bom));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"})) << bom;
  }
  EXPECT_EQ(SplitUtf16Lines(Utf16(u"x\r\n", true)), std::vector<std::string>{"x"});
  EXPECT_EQ(SplitUtf16Lines(Utf16(u"\r\n\r\n", false)), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(SplitUtf16Lines(Utf16(u"", true)).empty());
  // A lone surrogate becomes U+FFFD; an odd last byte is dropped.
  EXPECT_EQ(SplitUtf16Lines(Utf16(u"\xD800z", false) + "q"),
            std::vector<std::string>{"\xEF\xBF\xBDz"});

  std::vector<std::string> lines{"stale"};
  EXPECT_FALSE(LoadUtf16Lines(ZF_TEST_DATA_DIR "/text/no such file.txt", lines));
  EXPECT_TRUE(lines.empty());
}

/*
 * Follows CSV text in both directions: pasted lines are cleaned, split into items and gathered
 * into a table, with or without limits, while cells and matrix rows are joined back into lines and
 * text. Number output depends on the global DecimalSeparator, so the test that changes it must put
 * the old value back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/UCsv.h"
#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"

using Items = std::vector<std::string>;

TEST(SplitCsvItems, ReadingRule) {
  using namespace std::string_literals;
  // line is a std::string because one case holds a zero byte: the s literal keeps all five
  // characters, and the splitter itself has to stop after "a". A const char* would already end
  // there.
  struct Case {
    std::string line;
    Items items;
  } cases[] = {
      {"1;2;3", {"1", "2", "3"}},
      {"1;;3", {"1", "", "3"}},
      {"1;", {"1", ""}},
      {";1", {"", "1"}},
      {"1 2", {"1", "2"}},
      {"", {}},
      {"   ", {}},
      {"  1 ;  2 ", {"1", "2"}},
      {"1; ", {"1"}},  // the ";" is not the last character
      {"1\t2", {"1", "2"}},
      {"\"a;b c\";d", {"a;b c", "d"}},
      {"\"say \"\"hi\"\"\";x", {"say \"hi\"", "x"}},
      {"\"ab\"cd", {"ab", "cd"}},
      {"\"open", {"open"}},
      {"sin(x);2/3;1,5", {"sin(x)", "2/3", "1,5"}},
      {"a\0b;c"s, {"a"}},
      {"Ä;ö", {"Ä", "ö"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCsvItems(c.line), c.items) << c.line;
  // At most so many items: the rest of the line is not read.
  EXPECT_EQ(SplitCsvItems("1;2;3", 2), (Items{"1", "2"}));
  // A closing ";" adds an empty item only while there is room: the limit 1 is used up by "1", the
  // limit 2 is not.
  EXPECT_EQ(SplitCsvItems("1;", 1), (Items{"1"}));
  EXPECT_EQ(SplitCsvItems("1;", 2), (Items{"1", ""}));
  EXPECT_EQ(SplitCsvItems(";;;", 0), Items{});
}

// Bars vanish without a replacement and a run of blanks becomes one ";": "1 | 2" turns into "1  2"
// and then "1;2", while "|1|2|" has no blanks and closes up to "12". Inner tabs stay, since
// SplitCsvItems separates at them too.
TEST(NormalizeCsvLine, PastedLinesAreCleaned) {
  struct Case {
    const char* line;
    const char* clean;
  } cases[] = {
      {"1  2   3", "1;2;3"},
      {" \t 1 2 \r", "1;2"},
      {"1 | 2 | 3", "1;2;3"},
      {"| 1 | 2 |", "1;2"},  // the bars go before the blanks are trimmed
      {"| 2 1 -1 8 |", "2;1;-1;8"},
      {"|1|2|", "12"},
      {"1,5 2,5", "1,5;2,5"},
      {"1\t2\t3", "1\t2\t3"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeCsvLine(c.line), c.clean) << c.line;
  // Items separated by blanks, or by bars and blanks, land where ";" would put them.
  for (const char* line : {"1;2;3", "1 2 3", "1 | 2 | 3", "1\t2\t3"})
    EXPECT_EQ(SplitCsvItems(NormalizeCsvLine(line)), (Items{"1", "2", "3"})) << line;
  EXPECT_EQ(SplitCsvItems(NormalizeCsvLine("| 1 | 2 |")), (Items{"1", "2"}));
}

TEST(NormalizeCsvLine, LongLinesKeepTheirTail) {
  std::string line, clean;
  // The numbers 0 to 599 have 1690 digits, and 599 separators of four characters bring the line to
  // 4086.
  for (int i = 0; i < 600; ++i) {
    line += (i ? " |  " : "") + std::to_string(i);
    clean += (i ? ";" : "") + std::to_string(i);
  }
  ASSERT_GT(line.size(), 2000u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
  EXPECT_TRUE(NormalizeCsvLine(line) == clean);
}

TEST(CsvLines, JoinSplitAndLineBreaks) {
  EXPECT_EQ(JoinCsvLine({"1", "2", "3"}), "1;2;3");
  EXPECT_EQ(JoinCsvLine({}), "");
  EXPECT_EQ(JoinCsvLine({"", ""}), ";");
  EXPECT_EQ(CsvText({"1;2", "3;4"}), "1;2\r\n3;4\r\n");
  // CR LF, a lone CR and a lone LF each count as one break. A break at the end opens no further
  // line, but an empty line between two others is kept.
  EXPECT_EQ(SplitTextLines("a\r\nb\rc\nd"), (Items{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines("a;b\r\n"), (Items{"a;b"}));
  EXPECT_EQ(SplitTextLines("a\n\nb\n"), (Items{"a", "", "b"}));
  EXPECT_TRUE(SplitTextLines("").empty());
}

TEST(CsvLines, LongRowsAreKeptWhole) {
  std::vector<std::string> cells;
  for (int i = 0; i < 30; ++i) cells.push_back("1234567890.123456" + std::to_string(i));
  // Thirty cells of 18 or 19 characters and 29 separators make 589 characters.
  const std::string line = JoinCsvLine(cells);
  ASSERT_GT(line.size(), 256u);
  const TCsvTable t = ReadCsvTable(CsvText({line, line}), false);
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0], cells);
  EXPECT_EQ(t.rows[1], cells);
  EXPECT_EQ(t.MaxItems(), 30);
}

// Only the end of the whole name counts, and case matters: "m.CSV" gets a second extension, and a
// folder called "d.csv" does not satisfy the check.
TEST(CsvLines, ForceCsvExt) {
  struct Case {
    const char* name;
    const char* forced;
  } cases[] = {
      {"/d/m.csv", "/d/m.csv"},   {"/d/m", "/d/m.csv"},           {"/d/m.txt", "/d/m.txt.csv"},
      {"/d/m.CSV", "/d/m.CSV.csv"}, {"/d.csv/m", "/d.csv/m.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(ForceCsvExt(c.name), c.forced) << c.name;
}

TEST(CsvLines, MatrixLinesUseFifteenDigits) {
  Matrix m{};
  // Rows and columns count from 1, so the leading 0 fills column 0, which is not written.
  m[1] = {0, 1, 0.5, 1.0L / 3};
  m[2] = {0, -2, 1e20L, 0};
  m[3] = {0, 9, 9, 9};  // outside the block
  EXPECT_EQ(MatrixCsvLines(m, 2, 3), (Items{"1;0.5;0.333333333333333", "-2;1E20;0"}));
  // Without columns there is still one line for each row, an empty one.
  EXPECT_EQ(MatrixCsvLines(m, 2, 0), (Items{"", ""}));
}

// With 15 digits, 123456789012345 is written out, but 1E15 would need a sixteenth and switches to
// the exponent; small numbers switch between 0.00001 and 1E-6. Rounding comes first, so
// 9.9999999999999999 shows as 10.
TEST(GeneralFloatText, Formats) {
  struct Case {
    Extended x;
    int digits;
    const char* text;
  } cases[] = {
      {1.0L / 3, 15, "0.333333333333333"},
      {-1.0L / 3, 9, "-0.333333333"},
      {2.5, 15, "2.5"},
      {-0.0L, 15, "0"},
      {0.00001L, 15, "0.00001"},
      {0.000001L, 15, "1E-6"},
      {-2.5e-7L, 15, "-2.5E-7"},
      {123456789012345.0L, 15, "123456789012345"},
      {1e15L, 15, "1E15"},
      {9.9999999999999999L, 15, "10"},
      {1234.5L, 3, "1.23E3"},
      {1e-300L, 15, "1E-300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GeneralFloatText(c.digits, c.x), c.text) << static_cast<double>(c.x);
  // The checks up to the restoring line are EXPECT, which carries on after a mismatch. An ASSERT
  // would leave the test early and hand the comma on to later tests.
  const std::string separator = DecimalSeparator;
  DecimalSeparator = ",";
  EXPECT_EQ(GeneralFloatText(15, -2.5e-7L), "-2,5E-7");
  EXPECT_EQ(GeneralFloatText(15, 0.5L), "0,5");
  EXPECT_EQ(GeneralFloatText(15, 12), "12");
  DecimalSeparator = separator;
}

// Lines without items are ignored; a text beyond the limits is refused at the first line that
// shows it, an overlong text before anything is split.
TEST(CsvLines, ReadingWithinLimits) {
  TCsvTable t;
  ASSERT_TRUE(ReadCsvTableWithin("1;2;3\r\n\r\n4;5\r\n  \r\n\r\n", false, 2, 3, t));
  EXPECT_EQ(t.rows, (std::vector<Items>{{"1", "2", "3"}, {"4", "5"}}));
  EXPECT_EQ(t.MaxItems(), 3);
  ASSERT_TRUE(ReadCsvTableWithin("| 2 1 -1 8 |\n|1 2 3 4|\n", true, 2, 4, t));
  EXPECT_EQ(t.rows, (std::vector<Items>{{"2", "1", "-1", "8"}, {"1", "2", "3", "4"}}));

  // One character over the limit, so the nearest refused length is tested.
  const std::string longCell(kMaxCellChars + 1, '7');
  // The "size" text is all blanks and holds no items, so nothing but its length can cause the
  // refusal.
  struct Case {
    const char* name;
    std::string text;
  } refused[] = {
      {"rows", "1\n2\n3\n"},
      {"items", "1;2;3;4\n"},
      {"cell", "1;" + longCell + "\n"},
      {"size", std::string(4 * TCsvReader(false, 2, 3).MaxLineBytes(), ' ')},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(ReadCsvTableWithin(c.text, false, 2, 3, t)) << c.name;
    // A refusal must also clear t, which could otherwise keep rows of an earlier reading or those
    // gathered before the bad line.
    EXPECT_TRUE(t.rows.empty()) << c.name;
  }
  // Dropping instead of refusing: the reading ends when the rows are full, extra items go.
  ASSERT_TRUE(ReadCsvTableWithin("1;2;3\n\n4\n5\n" + longCell, false, 2, 2, t, true));
  // The 3 is dropped, the blank line is no row, and "4" fills the second row, so neither "5" nor
  // the overlong cell is reached.
  EXPECT_EQ(t.rows, (std::vector<Items>{{"1", "2"}, {"4"}}));
  EXPECT_FALSE(ReadCsvTableWithin("1;" + longCell, false, 2, 2, t, true));

  TCsvReader reader(false, 1, 1);
  EXPECT_TRUE(reader.AddLine("1"));
  EXPECT_FALSE(reader.AddLine("2"));
  // A blank line counts towards no limit, so only the earlier refusal can make this false.
  EXPECT_FALSE(reader.AddLine(""));  // refused stays refused
  EXPECT_TRUE(reader.Failed());
}

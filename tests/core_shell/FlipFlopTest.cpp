// The puzzle: which cells a click turns, solving, a new game and the texts it shows.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "core/text/UText.h"
#include "core/shell/uFlipFlop.h"

class FlipFlopTest : public QObject {
  Q_OBJECT

 private slots:
  void clickTurnsNeighbours_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("turned");
    QTest::newRow("corner") << 11 << QList<int>{11, 12, 21};
    QTest::newRow("corner 44") << 44 << QList<int>{34, 43, 44};
    QTest::newRow("edge") << 14 << QList<int>{13, 14, 24};
    QTest::newRow("left edge") << 21 << QList<int>{11, 21, 22, 31};
    QTest::newRow("inner") << 23 << QList<int>{13, 22, 23, 24, 33};
  }
  void clickTurnsNeighbours() {
    QFETCH(int, code);
    QFETCH(QList<int>, turned);
    TFlipBoard board;
    board.Click(code);
    QList<int> white;
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 4; ++c)
        if (board.White(10 * r + c)) white << 10 * r + c;
    QCOMPARE(white, turned);
  }

  void solvingEnablesNewGame() {
    TFlipFlop puzzle;
    QVERIFY(!puzzle.Button1->isEnabled());
    puzzle.Board = TFlipBoard();
    puzzle.pan11Click(23);
    QVERIFY(!puzzle.Button1->isEnabled());
    puzzle.pan11Click(23);  // all red again
    QVERIFY(puzzle.Board.Solved());
    QVERIFY(puzzle.Button1->isEnabled());
    // A new game scrambles and disables the button; solving it by the same clicks is possible
    // because only clicks made it.
    puzzle.Button1->click();
    QVERIFY(!puzzle.Button1->isEnabled());
  }

  void showingStartsAGame() {
    TFlipFlop puzzle;
    puzzle.show();
    // 100 random clicks almost never leave a solved board; a new game has begun either way.
    QVERIFY(!puzzle.Button1->isEnabled());
  }

  void texts_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("external") << 3;
  }
  void texts() {
    QFETCH(int, language);
    const int saved = Language;
    const std::string savedName = ExternName;
    Language = language;
    ExternName = "test";  // a loaded external file: it has no texts for the puzzle
    TFlipFlop puzzle;
    const auto expected = [&](int i) {
      return QString::fromStdString(language == 3 ? GetTextEn(IFlipFlop, i) : GetText(IFlipFlop, i));
    };
    QCOMPARE(puzzle.Label1->text(), expected(1));
    QCOMPARE(puzzle.Button1->text(), expected(4));
    QVERIFY(!puzzle.Button1->text().isEmpty());
    Language = saved;
    ExternName = savedName;
  }
};

QTEST_MAIN(FlipFlopTest)
#include "FlipFlopTest.moc"

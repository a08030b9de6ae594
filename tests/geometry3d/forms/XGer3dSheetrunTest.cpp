// The worksheet test driver on the section "xger3d": the result pages of identical, parallel,
// intersecting and skew lines, skew lines far out and tiny distances. The numbers were computed once, independently, with 40-digit
// arithmetic (mpmath): the feet of the common perpendicular by solving
// p + r·u + k·(u × v) = q + s·v, the distance of parallel lines as |(q - p) × u|/|u|, the angle as
// the arc cosine of |u·v|/(|u|·|v|), the origin distances from the foot of the perpendicular from O.
#include <QTemporaryDir>

#include "SheetTestUtil.h"

// Runs the test driver as a separate program on small worksheet files and compares the memo it
// prints with expected German text. Run writes the twelve fields as a section, starts the driver
// and returns its output lines. The table of memos fixes whole pages for the four positions of two
// lines; the other tests look only at the lines that decide between meeting and skew, or at the
// message that replaces the memo.
class XGer3dSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // The values are split at single spaces, so a term must not contain one; sqrt(2) is fine.
  // Missing values are written as empty fields. Each call overwrites the same case file, which
  // works because the driver's output is collected before the next call.
  QStringList Run(const QString& values) {
    const QStringList keys = {"px", "py", "pz", "ux", "uy", "uz", "qx", "qy", "qz", "vx", "vy", "vz"};
    const QStringList v = values.split(QLatin1Char(' '));
    QByteArray content = "[xger3d]\n";
    for (int i = 0; i < keys.size(); ++i) content += (keys[i] + "=" + v.value(i) + "\n").toUtf8();
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, content);
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {file, QStringLiteral("xger3d")});
  }

  // Fixed words come from the German catalogue, so a change of wording there does not break the
  // tests; numbers and layout are written out in full.
  static QString De(int n) { return QString::fromStdString(GetTextDe(IXGer3d, n)); }

 private slots:
  void memos_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("memo");
    const QString origin = De(11) + ":  ";
    // The direction (2, 0, 0) of h is shown shortened to (1, 0, 0). The point (5|0|0) lies on g,
    // so the lines are identical and the memo gives neither a distance nor an angle.
    QTest::newRow("identical") << "0 0 0 1 0 0 5 0 0 2 0 0"
                               << QStringList{"    ->  | 0 |     | 1 |",
                                              "g : x = | 0 | + r·| 0 |",
                                              "        | 0 |     | 0 |",
                                              "",
                                              "    ->  | 5 |     | 1 |",
                                              "h : x = | 0 | + s·| 0 |",
                                              "        | 0 |     | 0 |",
                                              "",
                                              De(6),
                                              "",
                                              origin,
                                              "  d(O,g)=0  d(O,h)=0"};
    // v is -2 times u, and the memo shows it shortened to the same (1, -2, 2). The distance is |(q
    // - p) × u|/|u| = sqrt(260)/3 = 5.3748385.
    QTest::newRow("parallel") << "1 2 3 1 -2 2 4 0 -1 -2 4 -4"
                              << QStringList{"    ->  | 1 |     | 1 |",
                                             "g : x = | 2 | + r·|-2 |",
                                             "        | 3 |     | 2 |",
                                             "",
                                             "    ->  | 4 |     | 1 |",
                                             "h : x = | 0 | + s·|-2 |",
                                             "        |-1 |     | 2 |",
                                             "",
                                             De(7),
                                             De(9) + " d(g,h) = 5.3748385",
                                             "",
                                             origin,
                                             "  d(O,g)=3.6055513  d(O,h)=4.0688519"};
    // u·v is -3, but the angle between lines is the acute one: the arc cosine of 3/sqrt(6·14)
    // gives 70.89 degrees, not 109.11.
    QTest::newRow("intersecting") << "1 2 3 2 1 -1 1 9 -2 1 -3 2"
                                  << QStringList{"    ->  | 1 |     | 2 |",
                                                 "g : x = | 2 | + r·| 1 |",
                                                 "        | 3 |     |-1 |",
                                                 "",
                                                 "    ->  | 1 |     | 1 |",
                                                 "h : x = | 9 | + s·|-3 |",
                                                 "        |-2 |     | 2 |",
                                                 "",
                                                 De(4) + ":  S(3|3|2)",
                                                 "",
                                                 De(5) + ":  70.893395°",
                                                 "",
                                                 origin,
                                                 "  d(O,g)=3.7193189  d(O,h)=4.659859"};
    // The distance is |(q - p)·(u × v)|/|u × v|, with u × v = (2, -3, 1) here 8/sqrt(14) =
    // 2.1380899. F1 lies on g and F2 on h.
    QTest::newRow("skew") << "1 2 3 2 1 -1 0 -1 4 1 1 1"
                          << QStringList{"    ->  | 1 |     | 2 |",
                                         "g : x = | 2 | + r·| 1 |",
                                         "        | 3 |     |-1 |",
                                         "",
                                         "    ->  | 0 |     | 1 |",
                                         "h : x = |-1 | + s·| 1 |",
                                         "        | 4 |     | 1 |",
                                         "",
                                         De(8),
                                         De(9) + " d(g,h) = 2.1380899",
                                         "",
                                         De(10) + ":  ",
                                         "  F1(-0.71429|1.1429|3.8571)   F2(0.42857|-0.57143|4.4286)",
                                         "",
                                         origin,
                                         "  d(O,g)=3.7193189  d(O,h)=3.7416574"};
  }
  void memos() {
    QFETCH(QString, values);
    QFETCH(QStringList, memo);
    // The whole page is compared, so an added, missing or moved line fails as well.
    QCOMPARE(Run(values), memo);
  }

  void nearlyMeetingLinesAreSkewWithTheirDistance() {
    // h runs parallel to the y axis at height 0.08 and passes over the origin at s = -1. So F1 is
    // the origin and F2 lies straight above it.
    const QStringList memo = Run("0 0 0 1 0 0 0 1 0.08 0 1 0");
    QCOMPARE(memo.value(8), De(8));
    QCOMPARE(memo.value(9), De(9) + " d(g,h) = 0.08");
    QCOMPARE(memo.value(12), QStringLiteral("  F1(0|0|0)   F2(0|0|0.08)"));
  }

  // Lines 1e-7 apart are skew far from the origin as at it, and through points typed far along
  // them; lines 5e-19 apart show that distance and the typed 5e-19.
  void skewAtTheirOwnSize_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("lines");
    // Both points lie at x = 1e6, and the distance is only 1e-13 of that. A tolerance that grew
    // too generously with the coordinates would report an intersection.
    QTest::newRow("far out") << "1e6 0 0 1 0 0 1e6 0 1e-7 0 1 0"
                             << QStringList{De(8), De(9) + " d(g,h) = 0.0000001", "  F1(1E6|0|0)   F2(1E6|0|0.0000001)"};
    // The same gap near the origin, but h is given by a point 1e6 along itself: the size of the
    // typed point must not decide the result either. The feet are left out of the comparison.
    QTest::newRow("point typed far along h") << "0 0 0 1 0 0 0 1e6 1e-7 0 1 0"
                                             << QStringList{De(8), De(9) + " d(g,h) = 0.0000001"};
    QTest::newRow("a billion out, 1e-4 apart") << "1e9 0 0 1 0 0 1e9 0 1e-4 0 1 0"
                                               << QStringList{De(8), De(9) + " d(g,h) = 0.0001"};
    // The first expected line is the z row of h, where the column grows to hold 5E-19 instead of
    // showing 0.
    QTest::newRow("5e-19 apart") << "0 0 0 1 0 0 0 0 5e-19 0 1 0"
                                 << QStringList{"        | 5E-19 |     | 0 |", De(8), De(9) + " d(g,h) = 5E-19",
                                                "  F1(0|0|0)   F2(0|0|5E-19)"};
  }
  void skewAtTheirOwnSize() {
    QFETCH(QString, values);
    QFETCH(QStringList, lines);
    const QStringList memo = Run(values);
    // Looks for each line anywhere in the memo, whatever its order, and prints the whole memo on
    // failure.
    for (const QString& line : lines) QVERIFY2(memo.contains(line), qPrintable(line + "\n" + memo.join('\n')));
  }

  void termsThatMeetStayMeeting() {
    // g through O along (sqrt(2), 1, 0) meets h, the vertical through (3·sqrt(2), 3, 0).
    const QStringList memo = Run("0 0 0 sqrt(2) 1 0 3*sqrt(2) 3 5 0 0 1");
    QCOMPARE(memo.value(8), De(4) + ":  S(4.2426|3|0)");
    // u·v is exactly zero because h is vertical and g horizontal.
    QCOMPARE(memo.value(10), De(5) + ":  90°");
  }

  void demonstrationWorksheet() {
    // The demonstration file comes out skew with the same distance as the "skew" row above.
    const QStringList memo = DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("xger3d")});
    QCOMPARE(memo.value(8), De(8));
    QCOMPARE(memo.value(9), De(9) + " d(g,h) = 2.1380899");
  }

  void zeroDirectionIsImproperData() {
    // The message is the entire output: with u = 0 there is no line g, so no part of a memo may be
    // printed before it.
    QCOMPARE(Run("1 2 3 0 0 0 0 -1 4 1 1 1"),
             QStringList{"MESSAGE 21: " + QString::fromStdString(GetTextDe(IMeldung, 21))});
  }
};

QTEST_MAIN(XGer3dSheetrunTest)
#include "XGer3dSheetrunTest.moc"

// The worksheet test driver on the regular polygon and the right-angled triangle: their memos,
// the demonstration examples and the messages.
#include <QTemporaryDir>

#include "SheetTestUtil.h"

namespace {

// Fills with blanks on the left to 30 columns, so the values line up: "Seite  a = " has 11
// characters and gets 19 blanks. A longer label is not cut.
QString Padded(const QString& label, const QString& value) { return label.rightJustified(30) + value; }

// The wording comes from the German message table, so the tests pin the message number and not its
// text.
QString Message(int n) {
  return QStringLiteral("MESSAGE %1: ").arg(n) + QString::fromStdString(GetTextDe(IMeldung, n));
}

}  // namespace

class Poly1Drei1SheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // The section's lines go in without their header; the name is passed separately and also selects
  // the worksheet.
  QStringList Run(const QByteArray& section, const QByteArray& name) {
    return DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("case.dat")), name, section);
  }

 private slots:
  void squareOfSideOne() {
    QCOMPARE(Run("n=4\na=1", "poly1"),
             (QStringList{"Gegeben:  ", Padded("Eckenzahl  n = ", "4"), Padded("Seite  a = ", "1"), " ",
                          "Ergebnisse:  ", Padded("Umkreisradius ru = ", "0.70710678"),
                          Padded("Inkreisradius ri = ", "0.5"), Padded("Umfang  u = ", "4"),
                          Padded("Fläche  A = ", "1")}));
    // The demonstration example: the hexagon of circumradius 2.
    const QStringList demo =
        DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("poly1")});
    // The first five lines are the given values, the blank line and the results heading. The rest
    // follows from ru = 2: side 2, ri = 2·cos 30° = √3, u = 6·2 = 12 and A = 6·√3.
    QCOMPARE(demo.mid(5), (QStringList{Padded("Seite  a = ", "2"), Padded("Inkreisradius ri = ", "1.7320508"),
                                       Padded("Umfang  u = ", "12"), Padded("Fläche  A = ", "10.392305")}));
  }

  void polygonMessages() {
    // A count alone is too little (3), a and u together are too much (4), and a negative radius is
    // refused as an entry (22).
    QCOMPARE(Run("n=5", "poly1"), QStringList{Message(3)});
    QCOMPARE(Run("n=5\na=1\nu=5", "poly1"), QStringList{Message(4)});
    QCOMPARE(Run("n=5\nri=-2", "poly1"), QStringList{Message(22)});
  }

  void triangle345() {
    // From c = 5 follow p = 9/5 = 1.8, q = 16/5 = 3.2, h = 3·4/5 = 2.4 and A = 3·4/2 = 6.
    const QStringList memo = {"Gegeben:  ",
                              Padded("Kathete a = ", "3"),
                              Padded("Kathete b = ", "4"),
                              " ",
                              "Ergebnisse:  ",
                              Padded("Hypotenuse c = ", "5"),
                              Padded("Winkel α = ", "36.869898°"),
                              Padded("Winkel β = ", "53.130102°"),
                              Padded("Hypotenusenabschnitt p = ", "1.8"),
                              Padded("Hypotenusenabschnitt q = ", "3.2"),
                              Padded("Höhe h = ", "2.4"),
                              Padded("Flächeninhalt A = ", "6")};
    QCOMPARE(Run("a=3\nb=4", "drei1"), memo);
    QCOMPARE(DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("drei1")}), memo);
  }

  void triangleMessages_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("message");
    // Two angles fix the shape but not the size, so this pair has its own message.
    QTest::newRow("alpha and beta") << QByteArray("alpha=30\nbeta=60") << 6;
    // p = c would leave q = 0, a triangle without area; the next two rows sit on the same kind of
    // limit.
    QTest::newRow("segment as long as the hypotenuse") << QByteArray("c=5\np=5") << 5;
    QTest::newRow("height as long as the leg") << QByteArray("a=3\nh=3") << 5;
    QTest::newRow("right angle") << QByteArray("c=5\nalpha=90") << 5;
    // The height is at most c/2, here 2.5, so 2.6 lies just above the limit.
    QTest::newRow("height above half the hypotenuse") << QByteArray("c=5\nh=2.6") << 5;
    QTest::newRow("one given") << QByteArray("a=3") << 3;
    // The three sides fit together, yet the number of entries alone decides.
    QTest::newRow("three given") << QByteArray("a=3\nb=4\nc=5") << 4;
    // An unreadable q is reported as such and not treated as empty, which would give message 3
    // instead.
    QTest::newRow("not a term") << QByteArray("a=3\nq=)") << 22;
  }
  // Runs once for each row above; the names and types fetched must match the columns declared
  // there.
  void triangleMessages() {
    QFETCH(QByteArray, section);
    QFETCH(int, message);
    QCOMPARE(Run(section, "drei1"), QStringList{Message(message)});
  }
};

QTEST_MAIN(Poly1Drei1SheetrunTest)
#include "Poly1Drei1SheetrunTest.moc"

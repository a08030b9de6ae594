// The worksheet test driver on the intersections of lines and circles, the triangle from three
// points, the arbitrary polygon and the mappings of polygons: the demonstration examples, the
// cases and messages of each, their chart items, and their sections saved back.
#include <QTemporaryDir>
#include <cmath>

#include "SheetTestUtil.h"

namespace {

// One line segment of the chart, with its end points in the chart's coordinates.
struct Item {
  QString kind;
  double x1, y1, x2, y2;
};

// Stays empty with a range of zeros when the driver printed no items, for example because it
// answered with a message.
struct Items {
  QList<Item> items;  // without the two axes
  double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
};

// The chart items after "ITEMS" (the axes left out) and the range.
Items ParseItems(const QStringList& lines) {
  Items out;
  // Without the marker the index is -1, and the loop condition then stops before the first line is
  // read.
  const int start = lines.indexOf(QStringLiteral("ITEMS"));
  for (int i = start + 1; start >= 0 && i < lines.size(); ++i) {
    // An item has six fields: the kind, a number that is not kept here, and the two end points.
    // The axes are told apart by their size alone: an item with a coordinate of 2e9 or more is
    // dropped, so the figures of a test must stay below that.
    const QStringList f = lines[i].split(QLatin1Char(' '));
    if (f[0] == QLatin1String("RANGE")) {
      // The order is xlo, xhi, ylo, yhi: both x limits come before the y limits.
      out.xlo = f[1].toDouble();
      out.xhi = f[2].toDouble();
      out.ylo = f[3].toDouble();
      out.yhi = f[4].toDouble();
    } else if (f.size() == 6 && qAbs(f[2].toDouble()) < 2e9 && qAbs(f[4].toDouble()) < 2e9 &&
               qAbs(f[3].toDouble()) < 2e9 && qAbs(f[5].toDouble()) < 2e9) {
      out.items << Item{f[0], f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble()};
    }
  }
  return out;
}

// Whether the segment reaches across the range along x (or along y when vertical) and passes
// through (x, y).
bool Crosses(const Item& it, const Items& c, double x, double y) {
  // The cross product is the segment's length times the distance of (x, y) from its line. For the
  // segment from (0|0) to (10|10) and the point (5|6) it is 10 · 6 - 10 · 5 = 10, and 10 / 14.142
  // = 0.707 is the distance.
  const double cross = (it.x2 - it.x1) * (y - it.y1) - (it.y2 - it.y1) * (x - it.x1);
  const double length = std::hypot(it.x2 - it.x1, it.y2 - it.y1);
  // A segment may be drawn in either direction, hence min and max. A vertical one has no extent
  // along x and is measured along y.
  const bool across = it.x1 == it.x2 ? std::min(it.y1, it.y2) <= c.ylo && std::max(it.y1, it.y2) >= c.yhi
                                     : std::min(it.x1, it.x2) <= c.xlo && std::max(it.x1, it.x2) >= c.xhi;
  // Multiplying by the length avoids a division. The distance allowed grows with the coordinates:
  // at (500|0) it is 1e-9 · 501, about 5e-7.
  return across && std::fabs(cross) <= 1e-9 * length * (1 + std::fabs(x) + std::fabs(y));
}

// The 36 chords of the circle about (x, y) with radius r.
bool Circle(const QList<Item>& items, double x, double y, double r) {
  if (items.size() != 36) return false;
  // The start of each chord is measured against the radius, with a tolerance relative to r: 5e-9
  // for r = 5.
  for (const Item& it : items)
    if (std::fabs(std::hypot(it.x1 - x, it.y1 - y) - r) > 1e-9 * r) return false;
  return true;
}

// The items form the closed outline of the points, the closing edge first.
bool Outline(const QList<Item>& items, const QList<QPointF>& p) {
  if (items.size() != p.size()) return false;
  for (int i = 0; i < p.size(); ++i) {
    // For i = 0 the index (0 + n - 1) % n is the last point, so the first item has to run from the
    // last point to the first. Adding the size keeps the index from going negative.
    const QPointF a = p[(i + p.size() - 1) % p.size()], b = p[i];
    const Item& it = items[i];
    // An absolute tolerance, which suits the coordinates of a few units used here but would be too
    // strict for large ones.
    if (std::fabs(it.x1 - a.x()) > 1e-12 || std::fabs(it.y1 - a.y()) > 1e-12 || std::fabs(it.x2 - b.x()) > 1e-12 ||
        std::fabs(it.y2 - b.y()) > 1e-12)
      return false;
  }
  return true;
}

// The limits themselves count as inside.
bool InRange(const Items& c, double x, double y) { return c.xlo <= x && x <= c.xhi && c.ylo <= y && y <= c.yhi; }

}  // namespace

// Each test starts the driver program on a worksheet section and compares the lines it prints, so
// no widget is touched here.
class Plane2SheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // The page is a number counted from 1, given as text: "2" is the page that the form tests reach
  // as index 1.
  QStringList Run(const QByteArray& section, const QByteArray& content, const QString& page = {},
                  const QStringList& options = {}) {
    return DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("p2.dat")), section, content,
                           options, page);
  }
  // Takes a section of the demonstration file, by default with the page that follows the input.
  QStringList Demo(const QString& section, const QString& page = QStringLiteral("2")) {
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), section, page});
  }

 private slots:
  void demonstrationExamples() {
    // The distance of g from the origin is 2 / √(1² + 1²) = 1.4142136; h passes through it.
    QCOMPARE(Demo(QStringLiteral("xger2d")),
             (QStringList{"g : x + y = 2", "h : x - y = 0", "", "Schnittpunkt von g und h  S(1|1)", "",
                          "Winkel zwischen g und h  α = 90°", "", "Abstände zum Ursprung", "  d(g,O) = 1.4142136",
                          "  d(h,O) = 0"}));
    // At y = 3 the circle leaves x = ±√(25 - 9) = ±4.
    QCOMPARE(Demo(QStringLiteral("xgerkr")),
             (QStringList{"Kreis und Gerade", "================", "  k : M(0|0)   r = 5", "  g : y = 3", "",
                          "Schnittpunkte", "=============", "  S1(4|3)", "  S2(-4|3)"}));
    // Subtracting the two circle equations gives 14x + 2y = 50, that is 7x + y = 25, the line
    // through both intersections: 7 · 4 - 3 = 25 and 7 · 3 + 4 = 25.
    QCOMPARE(Demo(QStringLiteral("xkreis")),
             (QStringList{"Gegeben sind die Kreise", "=======================", "  k1 : M1(0|0)   r1 = 5",
                          "  k2 : M2(7|1)   r2 = 5", "", "Schnittpunkte", "=============", "  S1(4|-3)", "  S2(3|4)", "",
                          "Verbindungsgerade", "=================", "  7·x + y = 25"}));
    // A right triangle with the sides 3, 4 and 5: the height on the longest side is 2 · 6 / 5 =
    // 2.4, the circumradius 5 / 2 and the inradius 2 · 6 / 12 = 1.
    QCOMPARE(Demo(QStringLiteral("drei3")),
             (QStringList{"",
                          "     Ecken : A(0|0)         B(4|0)         C(0|3)         ",
                          "    Seiten : 5              3              4              ",
                          "    Winkel : 90°            36.8699°       53.1301°       ",
                          "     Höhen : 2.4            4              3              ",
                          "  Seitenh. : 2.5            4.272          3.60555        ",
                          "  Winkelh. : 2.42437        4.21637        3.3541         ",
                          "",
                          "   Umkreis : M(2|1.5)                 ru = 2.5",
                          "   Inkreis : O(1|1)                   ri = 1",
                          "",
                          "    Fläche : A = 6            Umfang : u = 12"}));
    QCOMPARE(Demo(QStringLiteral("poly2")).mid(0, 3),
             (QStringList{"Ecken:      Fläche  A = 1", " A(0|0)     ", " B(1|0)     Umfang  u = 4"}));
    QCOMPARE(Demo(QStringLiteral("abb")), (QStringList{"1. Verschiebung: dx = 2, dy = 1", "2. Drehung: Z(0/0), alpha = 90°",
                                                       "3. Geradenspiegelung: a=(PQ), P(0/0), Q(0/1)"}));
    QCOMPARE(Demo(QStringLiteral("abb"), QStringLiteral("3")).mid(9, 2),
             (QStringList{"3. Geradenspiegelung: a=(PQ), P(0/0), Q(0/1)", "A(1|2), B(1|3), C(2|2), "}));
  }

  void linesAndTheirMessages() {
    // With nothing given the message names h, and g is named only once h is determined, so h is
    // checked first. Parallel and identical lines share one message. The value 2e15 is a valid
    // number but larger than a field takes.
    const struct {
      QByteArray content;
      QString expected;  // the last line
    } cases[] = {
        {"a1=0\nb1=1\nc1=0\na2=1\nb2=-1\nc2=0", "Winkel zwischen g und h  α = 45°"},
        {"", "MESSAGE 11: Gerade h unbestimmt"},
        {"a2=1\nb2=1", "MESSAGE 10: Gerade g unbestimmt"},
        {"a1=1\nb1=1\nc1=1\na2=2\nb2=2\nc2=5", "MESSAGE 12: Die Geraden sind parallel"},
        {"a1=1\nb1=1\nc1=1\na2=2\nb2=2\nc2=2", "MESSAGE 12: Die Geraden sind parallel"},
        {"a1=1\nb1=sqrt(\na2=1", "MESSAGE 22: Unzulässige Eingabe"},
        {"a1=1\nb1=2e15\na2=1", "MESSAGE 22: Unzulässige Eingabe"},
    };
    for (const auto& c : cases) {
      // The expected line may stand anywhere in the output: after the angle of 45° the distances
      // to the origin still follow.
      const QStringList lines = Run("xger2d", c.content);
      QVERIFY2(lines.contains(c.expected), qPrintable(c.content + "\n" + lines.join(QLatin1Char('\n'))));
    }
  }

  // Points whose coordinates are a square root of a small difference, from the typed decimals
  // exactly (values from a 40-digit reference), at the sizes 1e-12, 1 and 1e12 and far out.
  void shortChordsKeepTheirDigits() {
    // In the first case x = √(1 - c²) with 1 - c = 1e-13, about √2e-13 = 4.47e-7. Rounding c to a
    // double moves it by up to 5.5e-17, which is 5.5e-4 of that small difference, so the ten
    // digits expected here cannot come from plain doubles. The next two cases are the same figure
    // scaled by 1e-12 and 1e12.
    const struct {
      QByteArray section, content;
      QStringList points;
    } cases[] = {
        {"xgerkr", "b=1\nc=0.9999999999999\nr=1", {"  S1(4.472135955E-7|1)", "  S2(-4.472135955E-7|1)"}},
        {"xgerkr", "b=1\nc=0.9999999999999e-12\nr=1e-12",
         {"  S1(4.472135955E-19|0.000000000001)", "  S2(-4.472135955E-19|0.000000000001)"}},
        {"xgerkr", "b=1\nc=999999999999.9\nr=1e12", {"  S1(447213.5955|1E12)", "  S2(-447213.5955|1E12)"}},
        {"xgerkr", "a=3\nb=4\nc=-999995.0000000005\nx=1e6\ny=-1e6\nr=1",
         {"  S1(1000000.6|-999999.20001)", "  S2(1000000.6|-999999.19999)"}},
        // Exact givens cross however close to touching; a term with a function touches at its rounding.
        {"xgerkr", "b=1\nc=0.99999999999999999999\nr=1", {"  S1(1.4142135624E-10|1)", "  S2(-1.4142135624E-10|1)"}},
        {"xgerkr", "a=3\nb=4\nc=sqrt(4)*5\nr=2", {"===========", "  B(1.2|1.6)"}},
        {"xkreis", "r1=1\nx2=1.9999999999999\nr2=1", {"  S1(1|3.1622776602E-7)", "  S2(1|-3.1622776602E-7)"}},
        {"xkreis", "r1=1e-12\nx2=1.9999999999999e-12\nr2=1e-12",
         {"  S1(0.000000000001|3.1622776602E-19)", "  S2(0.000000000001|-3.1622776602E-19)"}},
        {"xkreis", "r1=1e12\nx2=1999999999999.9\nr2=1e12", {"  S1(1E12|316227.76602)", "  S2(1E12|-316227.76602)"}},
        {"xkreis", "x1=1e6\ny1=-1e6\nr1=3\nx2=1000003.2\ny2=-999997.6\nr2=1.9999999999999",
         {"  S1(1000002.9714|-999999.5869)", "  S2(1000001.2286|-999997.2631)"}},
        {"xkreis", "r1=sqrt(2)\nx2=2\ny2=2\nr2=sqrt(2)", {"===========", "  B(1|1)"}},
    };
    for (const auto& c : cases) {
      const QStringList lines = Run(c.section, c.content);
      // A single point stands under a line of 11 signs and a pair under one of 13, so finding the
      // shorter line also shows that the case was taken as touching. The points must follow
      // directly after it.
      const qsizetype at = lines.indexOf(c.points.first());
      // The index is tested first, since it is -1 when the first expected line is missing.
      QVERIFY2(at >= 0 && lines.mid(at, c.points.size()) == c.points,
               qPrintable(c.content + "\n" + lines.join(QLatin1Char('\n'))));
    }
  }

  void circlesAndTheirCases() {
    // The circles touch where the distance equals the sum of the radii: 5 = 2 + 3 in one case, and
    // √(36 + 64) = 10 = 5 + 5 in the next, with the tangent 6x + 8y = 50. Circles with one centre
    // either miss each other or, with equal radii, coincide, which has its own message.
    const struct {
      QByteArray section, content;
      QStringList tail;
    } cases[] = {
        {"xgerkr", "b=1\nc=5\nr=5", {"Berührpunkt", "===========", "  B(0|5)"}},
        {"xgerkr", "b=1\nc=6\nr=5", {"Kreis und Gerade schneiden sich nicht"}},
        {"xgerkr", "a=1\nc=3\nr=5", {"  S1(3|4)", "  S2(3|-4)"}},
        {"xgerkr", "c=3\nr=5", {"MESSAGE 10: Gerade g unbestimmt"}},
        {"xgerkr", "b=1\nr=0", {"MESSAGE 22: Unzulässige Eingabe"}},
        {"xgerkr", "b=1\nr=-2", {"MESSAGE 22: Unzulässige Eingabe"}},
        {"xkreis", "r1=2\ny2=5\nr2=3", {"Tangente", "========", "  y = 2"}},
        {"xkreis", "r1=5\nx2=6\ny2=8\nr2=5", {"Tangente", "========", "  y = -0.75x + 6.25"}},
        {"xkreis", "r1=5\nx2=6\nr2=5", {"Verbindungsgerade", "=================", "  x = 3"}},
        {"xkreis", "r1=1\nx2=5\nr2=1", {"Die beiden Kreise schneiden sich nicht"}},
        {"xkreis", "x1=1\ny1=1\nr1=1\nx2=1\ny2=1\nr2=2", {"", "Die beiden Kreise schneiden sich nicht"}},
        {"xkreis", "x1=1\ny1=1\nr1=2\nx2=1\ny2=1\nr2=2", {"MESSAGE 6: Keine eindeutige Lösung"}},
        {"xkreis", "r1=1\nr2=0", {"MESSAGE 22: Unzulässige Eingabe"}},
        // An empty radius is 0, refused as a typed 0 is.
        {"xgerkr", "b=1\nc=3\nr=", {"MESSAGE 22: Unzulässige Eingabe"}},
        {"xgerkr", "b=1\nc=3", {"MESSAGE 22: Unzulässige Eingabe"}},
        {"xkreis", "r1=5\nx2=6\nr2= ", {"MESSAGE 22: Unzulässige Eingabe"}},
        {"xkreis", "x2=6\nr2=5", {"MESSAGE 22: Unzulässige Eingabe"}},
    };
    for (const auto& c : cases) {
      // Only the end of the output is compared, so the headings and the repeated givens need not
      // be listed for each case.
      const QStringList lines = Run(c.section, c.content);
      QVERIFY2(lines.mid(lines.size() - c.tail.size()) == c.tail,
               qPrintable(c.content + "\n" + lines.join(QLatin1Char('\n'))));
    }
  }

  void trianglesAndPolygonsRefused() {
    // The points (0|0), (0.1|0.3) and (0.3|0.9) lie on y = 3x, but these decimals have no exact
    // double, so the line must be recognised in spite of rounding. Fewer than three vertices count
    // as too little input, while an incomplete row before a complete one is an invalid input.
    const struct {
      QByteArray section, content, page;
      QString message;
    } cases[] = {
        {"drei3", "x2=1\ny2=1\nx3=2\ny3=2", "2", "MESSAGE 8: Die Punkte liegen auf einer Geraden"},
        {"drei3", "x1=3\ny1=3\nx2=3\ny2=3\nx3=3\ny3=3", "2", "MESSAGE 8: Die Punkte liegen auf einer Geraden"},
        {"drei3", "x2=0.1\ny2=0.3\nx3=0.3\ny3=0.9", "2", "MESSAGE 8: Die Punkte liegen auf einer Geraden"},
        {"drei3", "x2=(1\ny2=1\nx3=2", "2", "MESSAGE 22: Unzulässige Eingabe"},
        {"poly2", "x1=0\nx2=1", "2", "MESSAGE 3: Zu wenig Eingaben"},
        {"poly2", "x1=0\nx2=1\ny3=5\nx4=2\ny4=2", "2", "MESSAGE 22: Unzulässige Eingabe"},  // row C has no x
        {"poly2", "x1=0\nx2=1\nx3=1+", "2", "MESSAGE 22: Unzulässige Eingabe"},
        {"abb", "", "3", "MESSAGE 3: Zu wenig Eingaben"},
        {"abb", "x1=0\nx2=1\ny3=1\nx4=0", "2", "MESSAGE 22: Unzulässige Eingabe"},
        // A stored reflection whose axis is one point.
        {"abb", "x1=0\nx2=1\nx3=0\ny3=1\nAbbZahl=1\nabb1_param0=2\nabb1_param1=1\nabb1_param3=1", "3",
         "MESSAGE 21: Unzulässige Daten"},
    };
    for (const auto& c : cases) {
      const QStringList lines = Run(c.section, c.content, QString::fromLatin1(c.page));
      // The message has to be the whole output: a refused input may not leave part of a result in
      // front of it.
      QVERIFY2(lines.size() == 1 && lines[0] == c.message, qPrintable(c.content + "\n" + lines.join(QLatin1Char('\n'))));
    }
  }

  // A chain read from a file: a right angle turns exactly; a parameter beyond what a field
  // takes (1e15 in size) ends the chain there, as a term the field refuses does; a parameter
  // written as a term counts with its value; a negative count keeps the stored mappings, also
  // in the file saved next.
  void mappingsFromAFile() {
    // The y of B and C is left out and counts as 0. The large y of A makes rounding visible: a
    // cosine of 90° computed in doubles is about 6e-17, and 1000 times that would show in place of
    // the 0 expected below.
    const QByteArray triangle = "x1=0\ny1=1000\nx2=1\nx3=0\n";
    QCOMPARE(Run("abb", triangle + "AbbZahl=1\nabb1_param0=4\nabb1_param3=90", QStringLiteral("3")),
             (QStringList{"Urbild", "A(0|1000), B(1|0), C(0|0), ", "", "1. Drehung: Z(0/0), alpha = 90°",
                          "A(-1000|0), B(0|1), C(0|0), ", ""}));
    // The count says two mappings, but the second has a parameter beyond the range of a double, so
    // only the first remains.
    QCOMPARE(Run("abb", triangle + "AbbZahl=2\nabb1_param0=3\nabb2_param0=1\nabb2_param2=1e4000", QStringLiteral("2")),
             QStringList{"1. Punktspiegelung: Z(0/0)"});
    // A parameter written as a term is evaluated as its field would evaluate it (a half turn);
    // a large angle reads as every other number (9E14° is 2.5E12 whole turns); a term the field
    // refuses ends the chain there.
    QCOMPARE(Run("abb",
                 triangle + "AbbZahl=3\nabb1_param0=4\nabb1_param3=90+90\nabb2_param0=4\nabb2_param3=9e14\n"
                            "abb3_param0=1\nabb3_param1=1+",
                 QStringLiteral("3")),
             (QStringList{"Urbild", "A(0|1000), B(1|0), C(0|0), ", "", "1. Drehung: Z(0/0), alpha = 180°",
                          "A(0|-1000), B(-1|0), C(0|0), ", "", "2. Drehung: Z(0/0), alpha = 9E14°",
                          "A(0|-1000), B(-1|0), C(0|0), ", ""}));
    const QString out = dir_.filePath(QStringLiteral("out.dat"));
    // Emptied first, so that the ending checked below can only come from this save. The tests
    // share the name out.dat.
    WriteFile(out, "");
    const QByteArray chain = "abb1_param0=1\nabb1_param1=2\nabb2_param0=5\nabb2_param3=3\n";
    QCOMPARE(Run("abb", triangle + "AbbZahl=-1\n" + chain, QStringLiteral("2"), {QStringLiteral("--save"), out}),
             (QStringList{"1. Verschiebung: dx = 2, dy = 0", "2. Zentr. Streckung: Z(0/0), k = 3"}));
    // The file gets the real number of mappings, 2, in place of the stored -1. Carriage returns
    // are removed, so the comparison does not depend on the line ends written.
    QVERIFY2(ReadFile(out).replace('\r', "").endsWith("AbbZahl=2\n" + chain), ReadFile(out).constData());
  }

  void polygonOfTenVertices() {
    // The fifteenth row lies beyond the last vertex that is read, N, so it neither adds a vertex
    // nor counts as a gap after the tenth.
    const QStringList lines = Run("poly2",
                                  "x1=0\ny1=0\nx2=4\ny2=0\nx3=4\ny3=3\nx4=2.5\ny4=1.5\nx5=2\ny5=4\nx6=1\ny6=2.5\n"
                                  "x7=-1\ny7=3.5\nx8=-0.5\ny8=1\nx9=-2\ny9=0.5\nx10=-1\ny10=-1.5\nx15=99\ny15=99");
    // The heading line with the area and one line for each of the ten vertices.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[0], QStringLiteral("Ecken:       Fläche  A = 15.25"));
    QCOMPARE(lines[2], QStringLiteral(" B(4|0)      Umfang  u = 23.879166"));
    // ES is the mean of the vertices: the x add up to 9 and the y to 14.5, each divided by 10.
    QCOMPARE(lines[5], QStringLiteral(" E(2|4)      ES(0.9|1.45)"));
    // 419/366 and 451/366.
    QCOMPARE(lines[8], QStringLiteral(" H(-0.5|1)   FS(1.14481|1.23224)"));
    // The tenth vertex ends the list.
    QCOMPARE(lines[10], QStringLiteral(" J(-1|-1.5)  "));
  }

  void chartItems() {
    const QStringList items = {QStringLiteral("--items")};
    // Lines meeting at (500|0): the chart is centred there and both cross it.
    Items c = ParseItems(Run("xger2d", "b1=1\na2=1\nb2=-1\nc2=500", "3", items));
    QCOMPARE(c.items.size(), 2);
    // The lines meet on the x axis, so the y limits have to cancel out, and the middle of the x
    // limits is the intersection's x.
    QVERIFY(std::fabs((c.xlo + c.xhi) / 2 - 500) < 1e-9 && std::fabs(c.ylo + c.yhi) < 1e-9);
    QVERIFY(Crosses(c.items[0], c, 500, 0) && Crosses(c.items[1], c, 500, 0));
    // A second point of x - y = 500 fixes the slope of this line, which the common point alone
    // would leave open.
    QVERIFY(Crosses(c.items[1], c, 501, 1));

    // A line through the centre of a circle about (800|-600).
    c = ParseItems(Run("xgerkr", "a=1\nb=1\nc=200\nx=800\ny=-600\nr=5", "3", items));
    // The line comes first, followed by the 36 chords of the circle.
    QCOMPARE(c.items.size(), 37);
    QVERIFY(Crosses(c.items[0], c, 800, -600));
    QVERIFY(Circle(c.items.mid(1), 800, -600, 5));
    // The corners lie 10 from the centre in x and y, twice the radius, so the chart has to leave
    // room around the circle.
    QVERIFY(InRange(c, 790, -610) && InRange(c, 810, -590));

    c = ParseItems(Run("xkreis", "r1=5\nx2=7\ny2=1\nr2=5", "3", items));
    QCOMPARE(c.items.size(), 72);
    QVERIFY(Circle(c.items.mid(0, 36), 0, 0, 5) && Circle(c.items.mid(36), 7, 1, 5));
    // Together the circles reach from -5 to 12 in x and from -5 to 6 in y; the corners tested
    // leave a margin of 1.
    QVERIFY(InRange(c, -6, -6) && InRange(c, 13, 7));

    c = ParseItems(Run("drei3", "x2=4\nx3=0\ny3=3", "3", items));
    // Three sides and two circles of 36 chords each: 3 + 36 + 36.
    QCOMPARE(c.items.size(), 75);
    // The list starts with B because the closing edge comes first: this first item runs from
    // A(0|0) to B(4|0).
    QVERIFY(Outline(c.items.mid(0, 3), {{4, 0}, {0, 3}, {0, 0}}));
    // The circumcircle about (2|1.5) is drawn before the incircle about (1|1).
    QVERIFY(Circle(c.items.mid(3, 36), 2, 1.5, 2.5) && Circle(c.items.mid(39), 1, 1, 1));

    c = ParseItems(Run("poly2", "x1=0\ny1=0\nx2=2\nx3=3\ny3=2\nx4=1\ny4=3", "3", items));
    QVERIFY(Outline(c.items, {{0, 0}, {2, 0}, {3, 2}, {1, 3}}));
    QVERIFY(InRange(c, 0, 0) && InRange(c, 3, 3));

    const QStringList abb = DriverLines(QStringLiteral(ZF_SHEETRUN), {"--items", QStringLiteral(ZF_DEMO_DAT), "abb", "4"});
    c = ParseItems(abb);
    // The original and its three images, with three edges each.
    QCOMPARE(c.items.size(), 12);
    QVERIFY(Outline(c.items.mid(0, 3), {{0, 0}, {1, 0}, {0, 1}}));
    QVERIFY(Outline(c.items.mid(3, 3), {{2, 1}, {3, 1}, {2, 2}}));
    // The quarter turn about the origin takes (x|y) to (-y|x), so (2|1) becomes (-1|2). The
    // reflection after it only changes the sign of x.
    QVERIFY(Outline(c.items.mid(6, 3), {{-1, 2}, {-1, 3}, {-2, 2}}));
    QVERIFY(Outline(c.items.mid(9, 3), {{1, 2}, {1, 3}, {2, 2}}));
    // The range has to hold the original and all images together, from x = -2 of the turned
    // triangle to x = 3 of the shifted one.
    QVERIFY(InRange(c, -2, 0) && InRange(c, 3, 3));
  }

  // Each section loaded and saved again gives its keys back (the polygon's empty rows and the
  // mappings' zero parameters are not written).
  void sectionsSavedBack() {
    // The content is compared as one piece of text, so its keys must stand in the order in which
    // the sheet writes them. Terms such as 2*pi and sqrt(2) come back as typed, not as values, and
    // the empty a2 keeps its key.
    const struct {
      QByteArray section, content;
    } cases[] = {
        {"xger2d", "a1=1\nb1=2*pi\nc1=3\na2=\nb2=-1\nc2=0"},
        {"xgerkr", "a=1\nb=1\nc=200\nx=800\ny=-600\nr=sqrt(2)"},
        {"xkreis", "x1=0\ny1=0\nr1=5\nx2=7\ny2=1\nr2=5"},
        {"drei3", "x1=0\ny1=0\nx2=4\ny2=0\nx3=0\ny3=3"},
        {"poly2", "x1=0\ny1=0\nx2=1\ny2=0\nx3=1\ny3=1\nx4=0\ny4=1"},
        {"abb",
         "x1=0\nx2=1\nx3=0\ny1=0\ny2=0\ny3=1\nAbbZahl=3\nabb1_param0=1\nabb1_param1=0.1\nabb1_param2=-2.5\n"
         "abb2_param0=4\nabb2_param3=90\nabb3_param0=6\nabb3_param3=1\nabb3_param5=30"},
    };
    for (const auto& c : cases) {
      const QString out = dir_.filePath(QStringLiteral("out.dat"));
      // The foreign section has to survive the save, unchanged and still at the start of the file.
      WriteFile(out, "[other]\nk=1\n");
      Run(c.section, c.content, QStringLiteral("1"), {QStringLiteral("--save"), out});
      const QByteArray saved = ReadFile(out).replace('\r', "");
      // The section name and the final line end are part of the text searched for, so a key added
      // between them or a longer last value would fail.
      QVERIFY2(saved.contains("[" + c.section + "]\n" + c.content + "\n"), saved.constData());
      QVERIFY(saved.startsWith("[other]\nk=1\n"));
    }
    // The polygon's rows beyond N are neither read nor saved.
    {
      const QString out = dir_.filePath(QStringLiteral("out.dat"));
      WriteFile(out, "");
      // The input has y3 before x3 and the file gets them the other way round: the saved order is
      // the sheet's own.
      Run("poly2", "x1=0\nx2=1\ny3=1\nx3=0\nx15=7\ny20=8", QStringLiteral("1"), {QStringLiteral("--save"), out});
      QCOMPARE(ReadFile(out).replace('\r', ""), QByteArray("[poly2]\nx1=0\nx2=1\nx3=0\ny3=1\n"));
    }
    // A stored chain from a decimal-comma system with a bad count and a bad parameter.
    const QString out = dir_.filePath(QStringLiteral("out.dat"));
    WriteFile(out, "");
    // The comma in 0,5 is read as a decimal point, and the parameter x counts as 0. The chain ends
    // at the second mapping, whose param0 of 9 is not accepted, so the valid third one is not
    // reached and the count of 12 has no effect.
    const QStringList lines = Run("abb",
                                  "x1=0\nx2=1\nx3=0\ny3=1\nAbbZahl=12\nabb1_param0=1\nabb1_param1=0,5\nabb1_param2=x\n"
                                  "abb2_param0=9\nabb3_param0=1\nabb11_param0=1",
                                  QStringLiteral("2"), {QStringLiteral("--save"), out});
    QCOMPARE(lines, QStringList{"1. Verschiebung: dx = 0.5, dy = 0"});
    // The save writes what was understood: the count 1, the parameter with a decimal point, and no
    // key for the parameter that became 0.
    QVERIFY2(ReadFile(out).replace('\r', "").endsWith("AbbZahl=1\nabb1_param0=1\nabb1_param1=0.5\n"),
             ReadFile(out).constData());
  }
};

QTEST_MAIN(Plane2SheetrunTest)
#include "Plane2SheetrunTest.moc"

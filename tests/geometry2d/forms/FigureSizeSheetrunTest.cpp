// The worksheet test driver on plane figures at every size and place: two circles and line and
// circle whose centres or lines are nearly level or upright, the same figures at 1e-20, 1e-12,
// 1e12 and far from the origin, the second triangle, isosceles, flat and needle triangles, the
// right-angled triangle, flat arcs and sectors, small circles and polygons whose values used to
// show as 0, and given lines written as typed. Values by mpmath (40 digits), as the result
// pages show them.
#include <QTemporaryDir>

#include "SheetTestUtil.h"

namespace {

// The value column of the circle and polygon pages.
QString Padded(const QString& label, int width, const QString& value) {
  return (label + QStringLiteral(" = ")).rightJustified(width) + value;
}

}  // namespace

class FigureSizeSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QStringList Run(const QByteArray& section, const QByteArray& content) {
    return DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("figures.dat")), section, content);
  }

 private slots:
  // The last lines of each result page.
  void resultPagesEnd() {
    const QStringList demoTail = {"", "Verbindungsgerade", "================="};
    const struct {
      QByteArray section, content;
      QStringList tail;
    } cases[] = {
        // Centres one rounding step apart in height: two points, the chord upright.
        {"xkreis", "y1=sqrt(2)*sqrt(2)\nr1=5\nx2=8\ny2=2\nr2=5", QStringList{"  S1(4|5)", "  S2(4|-1)"} + demoTail + QStringList{"  x = 4"}},
        // The second circle inside the first, its centre 1e-12 higher.
        {"xkreis", "r1=5\nx2=1\ny2=1e-12\nr2=3", {"Die beiden Kreise schneiden sich nicht"}},
        {"xkreis", "r1=5\nx2=8\ny2=1e-9\nr2=5",
         QStringList{"  S1(4.0000000004|-2.9999999995)", "  S2(3.9999999996|3.0000000005)"} + demoTail +
             QStringList{"  y = -8E9x + 3.2E10"}},
        // The demonstration at 1e-9, 1e-12, 1e12 and a million units from the origin.
        {"xkreis", "r1=5e-9\nx2=7e-9\ny2=1e-9\nr2=5e-9",
         QStringList{"  S1(0.000000004|-0.000000003)", "  S2(0.000000003|0.000000004)"} + demoTail +
             QStringList{"  y = -7x + 2.5E-8"}},
        {"xkreis", "r1=5e-12\nx2=7e-12\ny2=1e-12\nr2=5e-12",
         QStringList{"  S1(0.000000000004|-0.000000000003)", "  S2(0.000000000003|0.000000000004)"} + demoTail +
             QStringList{"  y = -7x + 2.5E-11"}},
        {"xkreis", "r1=5e12\nx2=7e12\ny2=1e12\nr2=5e12",
         QStringList{"  S1(4E12|-3E12)", "  S2(3E12|4E12)"} + demoTail + QStringList{"  7·x + y = 2.5E13"}},
        {"xkreis", "x1=1e6\ny1=-1e6\nr1=5\nx2=1e6+7\ny2=-1e6+1\nr2=5",
         QStringList{"  S1(1000004|-1000003)", "  S2(1000003|-999996)"} + demoTail + QStringList{"  7·x + y = 6000025"}},
        // Touching and apart at 1e-12, 1e12 and far from the origin.
        {"xkreis", "r1=2e-12\ny2=5e-12\nr2=3e-12",
         {"Berührpunkt", "===========", "  B(0|0.000000000002)", "", "Tangente", "========", "  y = 0.000000000002"}},
        {"xkreis", "r1=5e12\nx2=6e12\ny2=8e12\nr2=5e12",
         {"Berührpunkt", "===========", "  B(3E12|4E12)", "", "Tangente", "========", "  y = -0.75x + 6.25E12"}},
        {"xkreis", "x1=1e6\ny1=-1e6\nr1=2\nx2=1e6\ny2=-1e6+5\nr2=3",
         {"Berührpunkt", "===========", "  B(1000000|-999998)", "", "Tangente", "========", "  y = -999998"}},
        {"xkreis", "x1=1e6\ny1=-1e6\nr1=1\nx2=1e6+5\ny2=-1e6\nr2=1", {"Die beiden Kreise schneiden sich nicht"}},
        {"xkreis", "r1=1e-12\nx2=5e-12\nr2=1e-12", {"Die beiden Kreise schneiden sich nicht"}},
        // Nearly vertical lines: the points keep their digits.
        {"xgerkr", "a=1\nb=1e-15\nc=4\nr=5", {"  S1(4|-3)", "  S2(4|3)"}},
        {"xgerkr", "a=1\nb=sqrt(2)*sqrt(2)-2\nc=4\nr=5", {"  S1(4|3)", "  S2(4|-3)"}},
        // Line and circle at 1e-12, 1e12 and far from the origin.
        {"xgerkr", "b=1\nc=3e-12\nr=5e-12", {"  S1(0.000000000004|0.000000000003)", "  S2(-0.000000000004|0.000000000003)"}},
        {"xgerkr", "b=1\nc=3e12\nr=5e12", {"  S1(4E12|3E12)", "  S2(-4E12|3E12)"}},
        {"xgerkr", "b=1\nc=-1e6+3\nx=1e6\ny=-1e6\nr=5", {"  S1(1000004|-999997)", "  S2(999996|-999997)"}},
        {"xgerkr", "a=3\nb=4\nc=2.5e-11\nr=5e-12", {"Berührpunkt", "===========", "  B(0.000000000003|0.000000000004)"}},
        {"xgerkr", "b=1\nc=6e-12\nr=5e-12", {"Kreis und Gerade schneiden sich nicht"}},
        // The right-angled triangle at its own size.
        {"drei1", "a=3e-10\nb=4e-10", {"            Flächeninhalt A = 6E-20"}},
        {"drei1", "a=3e-12\nb=4e-12", {"            Flächeninhalt A = 6E-24"}},
        {"drei1", "a=3e12\nb=4e12", {"            Flächeninhalt A = 6E24"}},
        // Small circles and polygons.
        {"kreis", "r=1e-12", {Padded("Kreisfläche A", 20, "3.1415927E-24"), Padded("Kreisumfang u", 20, "6.2831853E-12")}},
        {"poly1", "n=4\na=1e-10", {Padded("Fläche  A", 30, "1E-20")}},
        {"poly1", "n=4\na=1e-12", {Padded("Fläche  A", 30, "1E-24")}},
        // Vertices on one line typed in decimals: the area 0 and no centroid of the area.
        {"poly2", "x1=0.1\ny1=0.1\nx2=0.4\ny2=0.2\nx3=0.7\ny3=0.3",
         {"             Flächenschwerpunkt: ", "             keiner, denn die Fläche ist 0"}},
        // The demonstration's circles at 1e-20: the chord at their size.
        {"xkreis", "r1=5e-20\nx2=7e-20\ny2=1e-20\nr2=5e-20",
         QStringList{"  S1(4E-20|-3E-20)", "  S2(3E-20|4E-20)"} + demoTail + QStringList{"  7·x + y = 2.5E-19"}},
        // A line 3e-19 above the centre of a circle of radius 5e-19, written as typed.
        {"xgerkr", "b=1\nc=3e-19\nr=5e-19",
         {"  g : y = 3E-19", "", "Schnittpunkte", "=============", "  S1(4E-19|3E-19)", "  S2(-4E-19|3E-19)"}},
    };
    for (const auto& c : cases) {
      const QStringList lines = Run(c.section, c.content);
      QVERIFY2(lines.mid(lines.size() - c.tail.size()) == c.tail,
               qPrintable(c.section + "\n" + c.content + "\n" + lines.join(QLatin1Char('\n'))));
    }
  }

  // Lines each result page holds.
  void resultPagesHold() {
    const struct {
      QByteArray section, content;
      QStringList lines;
    } cases[] = {
        // The opposite side 1e-5 longer than the height: two triangles, at 1 and at 1e-12.
        {"drei2", "a=1.00001\nb=2\nalpha=30",
         {"2. Lösung", "    Seiten : 1.00001        2              1.73652        ",
          "    Seiten : 1.00001        2              1.72758        "}},
        {"drei2", "a=1.00001e-12\nb=2e-12\nalpha=30",
         {"2. Lösung", "    Seiten : 1.00001E-12    0.000000000002 1.73652E-12    ",
          "    Seiten : 1.00001E-12    0.000000000002 1.72758E-12    "}},
        // The opposite side as long as the height: one right triangle.
        {"drei2", "a=sqrt(3)/2*1e9\nc=1e9\nalpha=60",
         {"    Seiten : 8.66025E8      5E8            1E9            ",
          "    Winkel : 60°            30°            90°            "}},
        // Flat triangles: the given angles as typed, the area with its digits.
        {"drei2", "c=2\nalpha=0.001\nbeta=0.001",
         {"    Winkel : 0.001°         0.001°         179.998°       ", "    Fläche : A = 0.0000174533  Umfang : u = 4"}},
        {"drei2", "a=1\nb=1\ngamma=179.999999",
         {"    Winkel : 0.0000005°     0.0000005°     180°           ", "    Fläche : A = 8.72665E-9   Umfang : u = 4"}},
        {"drei2", "c=2\nalpha=1e-6\nbeta=1e-6",
         {"    Winkel : 0.000001°      0.000001°      180°           ", "    Fläche : A = 1.74533E-8   Umfang : u = 4"}},
        // A flat arc: b = 1 with h = 1e-4 (r = 1249.99998333), a 10-m arc with a 4-mm rise.
        {"kreis", "b=1\nh=1e-4", {Padded("Radius r", 20, "1250"), Padded("Winkel α", 20, "0.045836624°")}},
        {"kreis", "b=10\nh=0.004", {Padded("Radius r", 20, "3124.9993"), Padded("Winkel α", 20, "0.18334653°")}},
        // A sector of a circle of radius 1e-10.
        {"kreis", "r=1e-10\nalpha=60",
         {Padded("Kreissektor A1", 20, "5.2359878E-21"), Padded("Kreissegment A2", 20, "9.0586074E-22"),
          Padded("Kreisfläche A", 20, "3.1415927E-20")}},
        // Sides equal up to the rounding of their terms: one isosceles triangle.
        {"drei2", "a=3/sqrt(3)\nb=sqrt(3)\nalpha=30",
         {"    Seiten : 1.73205        1.73205        3              ",
          "    Winkel : 30°            30°            120°           "}},
        // A needle from its points: a triangle with its digits.
        {"drei3", "x1=0\ny1=0\nx2=2\ny2=0\nx3=1\ny3=1e-10",
         {"    Winkel : 5.72958E-9°    5.72958E-9°    180°           ", "    Fläche : A = 0.0000000001  Umfang : u = 4"}},
        // Flat sectors (mpmath: α = 5.72957795E-9° with r = 1; α = 2.03031687E-4°, b = 22.5760936).
        {"kreis", "b=1e-10\nd=1", {Padded("Radius r", 20, "1"), Padded("Winkel α", 20, "5.729578E-9°")}},
        {"kreis", "r=6371000\nh=0.00001", {Padded("Winkel α", 20, "0.00020303169°"), Padded("Bogen b", 20, "22.576094")}},
        // Given lines as typed.
        {"xgerkr", "a=3\nb=4\nc=0.007000000025\nx=0.001\ny=0.001\nr=5e-12", {"  g : 3·x + 4·y = 0.007000000025"}},
        {"xger2d", "a1=3\nb1=4\nc1=7000.000025\na2=1\nb2=-1", {"g : 3·x + 4·y = 7000.000025"}},
        // A square of side 1e-10 as a polygon.
        {"poly2", "x1=0\ny1=0\nx2=1e-10\ny2=0\nx3=1e-10\ny3=1e-10\nx4=0\ny4=1e-10",
         {"Ecken:                         Fläche  A = 1E-20", "                               FS(0.00000000005|0.00000000005)"}},
    };
    for (const auto& c : cases) {
      const QStringList lines = Run(c.section, c.content);
      for (const QString& line : c.lines)
        QVERIFY2(lines.contains(line), qPrintable(c.content + "\nmissing: " + line + "\n" + lines.join(QLatin1Char('\n'))));
    }
    // One triangle only where the opposite side is as long as the height, or as the other side.
    QVERIFY(!Run("drei2", "a=sqrt(3)/2*1e9\nc=1e9\nalpha=60").contains(QStringLiteral("2. Lösung")));
    QVERIFY(!Run("drei2", "a=sqrt(2)*sqrt(2)\nb=2\nalpha=45").contains(QStringLiteral("2. Lösung")));
  }
};

QTEST_MAIN(FigureSizeSheetrunTest)
#include "FigureSizeSheetrunTest.moc"

// The worksheet test driver on the solids, against values computed independently (mpmath, 40
// digits): the Platonic solids from each of their rows, the sphere, the coordinate table, and
// the solids from two givens for every pair (the pair solved by Newton's method on the defining
// relations from a grid of starts, every positive solution kept), at three sizes and a few at
// 1e-12 and 1e12; small solids with every value at its own size.
#include <QRegularExpression>
#include <QTemporaryDir>

#include "SheetTestUtil.h"

namespace {

// The number of a result line: the text after its last " = ", without a unit.
QString Value(const QString& line) {
  // The last " = " is taken, so a line with several equations gives its final number: "α = -37°"
  // gives -37. An empty line gives an empty text, so a missing line fails the comparison instead
  // of crashing the test.
  QString v = line.mid(line.lastIndexOf(QStringLiteral(" = ")) + 3).trimmed();
  for (const char* unit : {"°", "rad", "gon"}) v.remove(QString::fromUtf8(unit));
  return v;
}

// The shown number is the exact one to the 8 significant digits it shows (a value shown as 0
// where it is not passes for no size).
bool Shows(const QString& shown, double exact) {
  // A text that is no number fails here, whatever value is expected.
  bool ok = false;
  const double v = shown.toDouble(&ok);
  // Rounding to 8 digits is off by at most half a unit of the last one. That weighs most for a
  // leading 1, where it is 5e-8 of the value, and the small excess allows for double arithmetic.
  // For √2, 1.4142136 is off by 3.8e-8 and the limit is 7.1e-8. An exact 0 accepts only 0.
  return ok && std::abs(v - exact) <= 5.00001e-8 * std::abs(exact);
}

// The three arrays run in parallel: index k is the same quantity in each, and also the k-th value
// line of the result page. A new solid must keep that order.
struct Platon {
  const char* section;
  const char* keys[7];
  const char* typed[7];  // each quantity of the solid with the edge 2.5, to 22 digits
  const char* shown[7];  // the same to 8 significant digits
};

// Trailing zeros are not shown, so some expected texts have fewer than 8 digits: the cube's space
// diagonal 4.3301270 stands as 4.330127.
const Platon Platonic[] = {
    {"tetra", {"a", "h1", "h2", "ru", "ri", "V", "O"},
     {"2.5", "2.165063509461096616909", "2.041241452319315081831", "1.530931089239486311373",
      "0.5103103630798287704578", "1.841423909339967511461", "10.82531754730548308455"},
     {"2.5", "2.1650635", "2.0412415", "1.5309311", "0.51031036", "1.8414239", "10.825318"}},
    {"hexa", {"a", "d1", "d2", "ru", "ri", "V", "O"},
     {"2.5", "3.535533905932737622004", "4.330127018922193233819", "2.165063509461096616909", "1.25",
      "15.625", "37.5"},
     {"2.5", "3.5355339", "4.330127", "2.1650635", "1.25", "15.625", "37.5"}},
    {"okta", {"a", "h1", "h2", "ru", "ri", "V", "O"},
     {"2.5", "2.165063509461096616909", "3.535533905932737622004", "1.767766952966368811002",
      "1.020620726159657540916", "7.365695637359870045842", "21.65063509461096616909"},
     {"2.5", "2.1650635", "3.5355339", "1.767767", "1.0206207", "7.3656956", "21.650635"}},
    {"dodeka", {"a", "d", "h", "ru", "ri", "V", "O"},
     {"2.5", "4.045084971874737120511", "3.847104421469066753213", "3.503146346110183861692",
      "2.783790911029016837986", "119.7362337597598745112", "129.0358050441725192069"},
     {"2.5", "4.045085", "3.8471044", "3.5031463", "2.7837909", "119.73623", "129.03581"}},
    {"ikosa", {"a", "h1", "h2", "ru", "ri", "V", "O"},
     {"2.5", "2.165063509461096616909", "4.755282581475767860582", "2.377641290737883930291",
      "1.8894032851904268262", "34.088984228514255836", "54.12658773652741542273"},
     {"2.5", "2.1650635", "4.7552826", "2.3776413", "1.8894033", "34.088984", "54.126588"}},
};

}  // namespace

// Each test writes a small worksheet file, runs the driver program on it and reads the lines it
// prints. The data slots, whose names end in _data, supply the rows for the slot of the same name.
class SolidsSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // The body holds key=value lines, and the section names both the header and the sheet the driver
  // is asked for. The file is written anew for each call, so no key of an earlier case remains.
  QStringList Run(const QString& section, const QByteArray& body) {
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, "[" + section.toUtf8() + "]\n" + body + "\n");
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {file, section});
  }

 private slots:
  void platonicFromEachRow() {
    // Every row describes the solid with edge 2.5, so whichever quantity is given, the same seven
    // values must come out: 5 solids by 7 rows, 35 runs.
    for (const Platon& p : Platonic) {
      for (int row = 0; row < 7; ++row) {
        const QStringList lines =
            Run(QString::fromLatin1(p.section), QByteArray(p.keys[row]) + "=" + p.typed[row]);
        const QString where = QStringLiteral("%1 from %2").arg(p.section, p.keys[row]);
        // A result has 9 lines: a heading, an empty line and the seven values. The count is
        // checked first because the indexing below relies on it.
        QVERIFY2(lines.size() == 9, qPrintable(where + ": " + lines.join(QLatin1Char('|'))));
        QCOMPARE(lines[1], QString());
        for (int k = 0; k < 7; ++k) QVERIFY2(Value(lines[2 + k]) == QLatin1String(p.shown[k]), qPrintable(where + ": " + lines[2 + k]));
      }
    }
  }

  void smallSolidsShowTheirValues() {
    // A cube of edge 1e-7 and a sphere of radius 1e-10: the volume 1E-21, not 0, and the
    // sphere's surface and volume.
    QStringList lines = Run(QStringLiteral("hexa"), "a=1e-7");
    QStringList values;
    for (const QString& line : lines.mid(2)) values << Value(line);
    // The exact texts are compared, since the notation matters too: 1e-7 and 5e-8 are written out
    // as decimals, while longer numbers such as 8.660254E-8 take an exponent. The surface is
    // 6·(1e-7)² = 6E-14.
    QCOMPARE(values, (QStringList{"0.0000001", "1.4142136E-7", "1.7320508E-7", "8.660254E-8", "0.00000005", "1E-21", "6E-14"}));
    lines = Run(QStringLiteral("kugel1"), "r=1e-10\nalpha=60");
    QCOMPARE(lines.size(), 11);
    // For r = 1e-10 these are r, 2·r, 2π·r, 4π·r² and 4/3·π·r³, in the order shown.
    const double shown[] = {1e-10, 2e-10, 6.283185307179586477e-10, 1.256637061435917295e-19, 4.188790204786390985e-30};
    for (int k = 0; k < 5; ++k) QVERIFY2(Shows(Value(lines[2 + k]), shown[k]), qPrintable(lines[2 + k]));
    QVERIFY2(Shows(Value(lines[9]), 5e-11), qPrintable(lines[9]));                      // r·cos 60°
    QVERIFY2(Shows(Value(lines[10]), 3.141592653589793238e-10), qPrintable(lines[10]));  // 2π·r'
    // A sphere of radius 2.5e12 from its diameter: its volume.
    lines = Run(QStringLiteral("kugel1"), "d=5e12");
    // The volume is the fifth value, at index 6. value() gives an empty text when the line is
    // missing, so a message in place of a result fails here with its text printed.
    QVERIFY2(Shows(Value(lines.value(6)), 6.544984694978735913e37), qPrintable(lines.join(QLatin1Char('|'))));
  }

  void sphere_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("latitude");
    const char* rows[5] = {"r=2.5", "d=5", "u=15.70796326794896619231", "O=78.53981633974483096157",
                           "V=65.44984694978735913464"};
    // Each of the five quantities describes the sphere with r = 2.5 and runs twice, without and
    // with a latitude. The southern latitude -37° has the same circle as 37°.
    for (const char* row : rows) {
      QTest::newRow(row) << QByteArray(row) << false;
      QTest::newRow((QByteArray(row) + " alpha").constData()) << QByteArray(row) + "\nalpha=-37" << true;
    }
  }
  void sphere() {
    QFETCH(QByteArray, body);
    QFETCH(bool, latitude);
    const QStringList lines = Run(QStringLiteral("kugel1"), body);
    // A heading, an empty line and five values make 7 lines. A latitude adds another empty line,
    // the angle, the radius of its circle and that circle's circumference.
    QCOMPARE(lines.size(), latitude ? 11 : 7);
    const char* shown[5] = {"2.5", "5", "15.707963", "78.539816", "65.449847"};
    for (int k = 0; k < 5; ++k) QCOMPARE(Value(lines[2 + k]), QLatin1String(shown[k]));
    if (latitude) {
      QCOMPARE(lines[7], QString());
      QVERIFY(lines[8].endsWith(QStringLiteral("α = -37°")));
      QCOMPARE(Value(lines[9]), QStringLiteral("1.9965888"));  // 2.5·cos 37°
      QCOMPARE(Value(lines[10]), QStringLiteral("12.544937"));
    }
  }

  void coordinates_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("values");  // x, r, ρ; y, φ, φ; z, θ, z
    auto Row = [](const char* name, const char* body, int unit, QStringList values) {
      QTest::newRow(name) << QByteArray(body) << unit << values;
    };
    // a, b and c are x, y, z here. r = √14 = 3.7416574 and ρ = √5 = 2.236068. The azimuth of (1,
    // -2) is -63.43495°, shown as 296.56505 because angles are brought into one positive turn. θ
    // is the elevation above the xy plane, the arc sine of 3/√14.
    Row("cartesian DEG", "a=1\nb=-2\nc=3\nsystem=0\nwinkel=0", 0, {"1", "3.7416574", "2.236068", "-2", "296.56505", "296.56505", "3", "53.300775", "3"});
    Row("cartesian RAD", "a=1\nb=-2\nc=3\nsystem=0\nwinkel=1", 1, {"1", "3.7416574", "2.236068", "-2", "5.1760366", "5.1760366", "3", "0.93027401", "3"});
    Row("cartesian GON", "a=1\nb=-2\nc=3\nsystem=0\nwinkel=2", 2, {"1", "3.7416574", "2.236068", "-2", "329.51672", "329.51672", "3", "59.223083", "3"});
    // a, b and c are r, φ, θ here. ρ = 2·cos 30° = 1.7320508, which turned by 120° gives x =
    // -0.8660254 and y = 1.5. z = 2·sin(-30°) = -1, and the typed -30° comes out as 330.
    Row("spherical DEG", "a=2\nb=120\nc=-30\nsystem=1\nwinkel=0", 0, {"-0.8660254", "2", "1.7320508", "1.5", "120", "120", "-1", "330", "-1"});
    Row("spherical RAD", "a=2\nb=2\nc=1\nsystem=1\nwinkel=1", 1, {"-0.44969019", "2", "1.0806046", "0.98259099", "2", "2", "1.682942", "1", "1.682942"});
    // a, b and c are ρ, φ, z here. 50 gon are 45°, so x = y = 3/√2, and r = √(3² + 4²) = 5. The
    // elevation of about -59.03 gon becomes 340.96655.
    Row("cylindrical GON", "a=3\nb=50\nc=-4\nsystem=2\nwinkel=2", 2, {"2.1213203", "5", "3", "2.1213203", "50", "50", "-4", "340.96655", "-4"});
    // On the z axis every azimuth would fit, and 0 is shown. Straight down is three quarters of a
    // turn, 3π/2 = 4.712389.
    Row("z axis down RAD", "a=0\nb=0\nc=-2\nsystem=0\nwinkel=1", 1, {"0", "2", "0", "0", "0", "0", "-2", "4.712389", "-2"});
    Row("z axis up DEG", "a=0\nb=0\nc=5\nsystem=0\nwinkel=0", 0, {"0", "5", "0", "0", "0", "0", "5", "90", "5"});
    Row("z axis spherical GON", "a=5\nb=0\nc=100\nsystem=1\nwinkel=2", 2, {"0", "5", "0", "0", "0", "0", "5", "100", "5"});
    // Right angles are exact: x is 0, not -1.0033115E-18, and the azimuth stays where it was.
    Row("cylindrical DEG, right angle", "a=40\nb=90\nc=3\nsystem=2\nwinkel=0", 0,
        {"0", "40.112342", "40", "40", "90", "90", "3", "4.2891533", "3"});
    Row("spherical GON, right angle", "a=2\nb=100\nc=0\nsystem=1\nwinkel=2", 2, {"0", "2", "2", "2", "100", "100", "0", "0", "0"});
    Row("spherical DEG, three right angles", "a=1\nb=270\nc=0\nsystem=1\nwinkel=0", 0, {"0", "1", "1", "-1", "270", "270", "0", "0", "0"});
    // Terms in the fields follow the angle unit, whole quarter turns exactly.
    Row("terms at right angles DEG", "a=1000*cos(90)\nb=1000*sin(180)\nc=1000*cos(-270)+1\nsystem=0\nwinkel=0", 0,
        {"0", "1", "0", "0", "0", "0", "1", "90", "1"});
    // All three functions are 0 at these angles, so the point is (0, 0, 1). The factor 1000 would
    // enlarge a rounding remainder, which would show in x or y and turn the azimuth away from 0.
    Row("terms at right angles GON", "a=1000*cos(100)\nb=1000*sin(-200)\nc=1000*cos(300)+1\nsystem=0\nwinkel=2", 2,
        {"0", "1", "0", "0", "0", "0", "1", "100", "1"});
  }
  void coordinates() {
    QFETCH(QByteArray, body);
    QFETCH(int, unit);
    QFETCH(QStringList, values);
    const QStringList lines = Run(QStringLiteral("kosys"), body);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("kartesisch"), QStringLiteral("polar"), QStringLiteral("zylinderisch")}));
    // A cell reaches up to the next blank, so an angle is captured together with its unit.
    static const QRegularExpression cell(QStringLiteral("= (\\S+)"));
    QStringList shown;
    // Three lines of three cells give nine texts in reading order, the order of the expected
    // values.
    for (int i = 1; i < 4; ++i)
      for (auto it = cell.globalMatch(lines[i]); it.hasNext();) shown << it.next().captured(1);
    const QString name = QString::fromUtf8(unit == 0 ? "°" : unit == 1 ? "rad" : "gon");
    // Indices 4 and 5 are the two azimuths in the second line, and 7 is the elevation in the
    // third. Each must end in its unit, which is then cut off so that the bare numbers can be
    // compared.
    for (int k : {4, 5, 7}) {  // the angles carry their unit
      QVERIFY2(shown[k].endsWith(name), qPrintable(shown[k]));
      shown[k].chop(name.size());
    }
    QCOMPARE(shown, values);
  }

  void twoGivens_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<double>>("values");  // the seven quantities shown, by row
    // Row has to be declared ahead of the #include, whose text is compiled inside this function
    // and can therefore call it.
    auto Row = [](const char* name, const char* section, const char* body, QList<double> values) {
      QTest::newRow(name) << QString::fromLatin1(section) << QByteArray(body) << values;
    };
#include "SolidsPairs.inc"
    // A few of them at 1e-12 and 1e12 (every pair at every size: SolidsCalcTest), the cubic
    // pairs among them: volumes of 1E-36 shown as such.
    Row("prisma V,O tiny", "prisma", "n=5\nV=7.850538378887456068549e-36\nO=2.336521361399070819893e-23", {1.3e-12, 2.7e-12, 1.1058460508576519e-12, 8.946482483062628e-13, 7.8505383788874561e-36, 2.9076068069953541e-24, 2.3365213613990708e-23});
    // The seven values are a, h, ru, ri, V, G and O. The lengths grow by 1e12, the areas by 1e24
    // and the volume by 1e36.
    Row("prisma a,h huge", "prisma", "n=5\na=1.3e12\nh=2.7e12", {1.3e12, 2.7e12, 1.1058460508576519e12, 8.946482483062628e11, 7.8505383788874561e36, 2.9076068069953541e24, 2.3365213613990708e25});
    // With h eliminated, the pair gives 2π·r³ - O·r + 2·V = 0, which has a second positive root: r
    // about 0.504e-12 with h about 4.65e-12. The expected solution is the one with the larger
    // radius.
    Row("zyl V,O tiny", "zyl", "V=3.716504109196725401101e-36\nO=1.633628179866692484001e-23", {1.3e-12, 7e-13, 8.1681408993334624e-12, 3.7165041091967254e-36, 5.3092915845667506e-24, 5.7176986295334237e-24, 1.6336281798666925e-23});
    // The edge 1.6e-12 with height 0.9e-12 has the same s and V. The expected solution is the
    // flatter one with the larger base edge.
    Row("pyra s,V tiny", "pyra", "s=1.445683229480096030349e-12\nV=7.68e-37", {1.7325250991369406e-12, 1.445683229480096e-12, 7.6757956618859205e-13, 1.1574062360360487e-12, 7.68e-37, 7.0121139267996025e-24, 1.0026176769150342e-24});
    // Here r = 1.1e-12 with h = 2.3e-12 would fit V and M as well. Again the solution with the
    // larger radius is expected.
    Row("kegel V,M tiny", "kegel", "V=2.914350784980131527547e-36\nM=8.810473234427751528253e-24", {1.4129159174858222e-12, 1.3940571260368708e-12, 1.984874469718169e-12, 2.9143507849801315e-36, 8.8104732344277515e-24, 6.2716600285927978e-24, 1.5082133263020549e-23});
  }

  void twoGivens() {
    QFETCH(QString, section);
    QFETCH(QByteArray, body);
    QFETCH(QList<double>, values);
    const QStringList lines = Run(section, body);
    const int first = section == QLatin1String("prisma") ? 3 : 2;  // the prism shows n first
    // A message gives a single line, so the count is checked before any line is indexed, and
    // whatever the driver printed appears in the failure.
    QVERIFY2(lines.size() == first + 7, qPrintable(lines.join(QLatin1Char('|'))));
    for (int k = 0; k < 7; ++k)
      QVERIFY2(Shows(Value(lines[first + k]), values[k]),
               qPrintable(lines[first + k] + QStringLiteral(" expected %1").arg(values[k], 0, 'g', 12)));
  }

  void messages_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("message");
    auto Row = [](const char* name, const char* section, const char* body, int message) {
      QTest::newRow(name) << QString::fromLatin1(section) << QByteArray(body) << message;
    };
    Row("solid without givens", "tetra", "", 3);
    // For these solids a negative value counts as not given, hence the same message as for an
    // empty sheet.
    Row("solid with a negative value", "okta", "h1=-2", 3);
    Row("solid above the limit", "hexa", "V=10^16", 22);
    // The number of givens is judged before their size: O = 10^16 gives 4 here, although a lone V
    // = 10^16 gives 22 in the row above.
    Row("solid, two values", "dodeka", "a=2\nO=10^16", 4);
    Row("sphere, latitude only", "kugel1", "alpha=30", 3);
    Row("sphere, latitude beyond", "kugel1", "r=1\nalpha=91", 22);
    Row("sphere, two values", "kugel1", "d=2\nV=5", 4);
    Row("coordinates, no term", "kosys", "a=1\nb=abc\nc=0", 22);
    Row("prism, one given", "prisma", "a=1", 3);
    Row("prism, three given", "prisma", "a=1\nh=1\nV=1", 4);
    // Here a negative third value is reported as a bad value. It is neither ignored, which would
    // leave a solvable pair, nor counted as a third given.
    Row("prism, two given and a negative one", "prisma", "a=1\nh=1\nV=-1", 22);
    // a and ru both fix the base alone, so the height would stay open. The next two rows do the
    // same with u and G, and with r and G.
    Row("prism, two of the base", "prisma", "a=1\nru=1", 6);
    Row("cylinder, two of the base", "zyl", "u=1\nG=1", 6);
    Row("cone, r and G", "kegel", "r=1\nG=1", 6);
    // V and O are refused as a pair for the pyramid and the cone only; the prism and the cylinder
    // are solved from them.
    Row("pyramid, V and O", "pyra", "V=1\nO=10", 32);
    Row("cone, V and O", "kegel", "V=1\nO=10", 32);
    // Givens that fit no solid.
    Row("prism, a and O too small", "prisma", "n=4\na=1\nO=1", 5);
    // A square with circumradius 1 has area 2, so the two bases alone need 4, more than the whole
    // surface of 1.
    Row("prism, ru and O too small", "prisma", "n=4\nru=1\nO=1", 5);
    // A square with inradius 1 has side 2 and area 4, so the two bases need 8.
    Row("prism, ri and O too small", "prisma", "n=4\nri=1\nO=1", 5);
    Row("prism, G and O too small", "prisma", "n=4\nG=1\nO=1.5", 5);
    // Among square prisms of volume 10 the cube has the least surface, 6·10^(2/3), about 27.8.
    Row("prism, V and O of no prism", "prisma", "n=4\nV=10\nO=1", 5);
    // A cylinder of volume 10 has its least surface at h = 2·r, about 25.7.
    Row("cylinder, V and O of no cylinder", "zyl", "V=10\nO=1", 5);
    // The lateral edge must be longer than half the diagonal of the base, which is √2 for a = 2.
    Row("pyramid, edge above its lateral edge", "pyra", "a=2\ns=1", 5);
    // With s = 1 the volume is largest at the height 1/√3 and reaches only about 0.257.
    Row("pyramid, s and V too large", "pyra", "s=1\nV=10", 5);
    Row("pyramid, h2 and V too large", "pyra", "h2=1\nV=10", 5);
    // Four faces of area 0.1 enclose at most a volume of about 0.026.
    Row("pyramid, V too large for F", "pyra", "V=10\nF=0.1", 5);
    Row("cone, r above s", "kegel", "r=5\ns=3", 5);
    // With s = 1 a cone holds at most about 0.403, again at the height 1/√3.
    Row("cone, s and V too large", "kegel", "s=1\nV=10", 5);
    Row("cone, V and M of no cone", "kegel", "V=10\nM=0.1", 5);
    // The tangent of a right angle is undefined, not a huge number.
    Row("coordinates, tan 90°", "kosys", "a=tan(90)/1e10\nsystem=0\nwinkel=0", 22);
    // The division by 1e10 would bring a large finite tangent back into the accepted range, so
    // message 22 has to come from the tangent itself.
    Row("coordinates, tan 300 gon", "kosys", "b=tan(300)/1e10\nsystem=0\nwinkel=2", 22);
  }
  void messages() {
    QFETCH(QString, section);
    QFETCH(QByteArray, body);
    QFETCH(int, message);
    const QStringList lines = Run(section, body);
    // A message is the only output, with no part of a result. The colon after the number keeps 3
    // from matching 32.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("MESSAGE %1: ").arg(message)), qPrintable(lines[0]));
  }

  void smallCylindersKeepTheirRadius() {
    // V and O of r = 0.02, h = 0.01, and the double root of h = 2·r.
    QStringList lines = Run(QStringLiteral("zyl"), "V=pi*0.02^2*0.01\nO=2*pi*0.02^2+2*pi*0.02*0.01");
    // A second cylinder, with r about 0.0073 and h about 0.0746, has the same V and O. The one
    // with the larger radius is expected.
    QCOMPARE(Value(lines.value(2)), QStringLiteral("0.02"));
    QCOMPARE(Value(lines.value(3)), QStringLiteral("0.01"));
    // V = 2π and O = 6π lead to r³ - 3·r + 2 = (r - 1)²·(r + 2) = 0. The curve only touches zero
    // at r = 1, without a change of sign, so a slight rounding could lose the root. The height is
    // then V/(π·r²) = 2.
    lines = Run(QStringLiteral("zyl"), "V=2*pi\nO=6*pi");
    QCOMPARE(Value(lines.value(2)), QStringLiteral("1"));
    QCOMPARE(Value(lines.value(3)), QStringLiteral("2"));
  }

  void savedAsLoaded() {
    // A worksheet saves what it loaded: the pyramid's edge and face area under their own keys,
    // the coordinates' texts with their system and unit, the prism's n.
    const struct {
      const char* section;
      QByteArray body;
    } cases[] = {{"pyra", "a=1\nF=0.55901699"},
                 {"kosys", "a=1\nb=90\nc=0\nsystem=1\nwinkel=0"},
                 {"prisma", "n=17\na=2\nh=3"}};
    for (const auto& c : cases) {
      const QString file = dir_.filePath(QStringLiteral("in.dat")), out = dir_.filePath(QStringLiteral("out.dat"));
      WriteFile(file, "[" + QByteArray(c.section) + "]\n" + c.body + "\n");
      WriteFile(out, "");
      // Starts at -1, so the check for 0 passes only if the driver really reported success.
      int code = -1;
      DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral("--save"), out, file, QString::fromLatin1(c.section)}, &code);
      QCOMPARE(code, 0);
      const QByteArray saved = ReadFile(out);
      // Lines are saved with CR LF although the input had LF alone. Including the line end also
      // keeps a=1 from matching a longer value such as a=10.
      for (const QByteArray& line : c.body.split('\n')) QVERIFY2(saved.contains(line + "\r\n"), saved.constData());
    }
  }

  void demonstrationExamples() {
    const struct {
      const char* section;
      int line;
      const char* value;
    } examples[] = {{"tetra", 2, "1"},      {"hexa", 2, "1.8171206"}, {"okta", 2, "1"},
                    {"dodeka", 8, "20.645729"}, {"ikosa", 2, "1.0514622"}, {"kugel1", 9, "0.5"},
                    {"prisma", 3, "1"},     {"zyl", 2, "1"},          {"pyra", 2, "1.6528917"},
                    {"kegel", 3, "1.6055513"}};
    // The index counts from the heading at 0, so 2 is the first value. The prism's first value is
    // at 3, after its n, and the sphere's 9 is the radius of the latitude circle.
    for (const auto& e : examples) {
      const QStringList lines =
          DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QString::fromLatin1(e.section)});
      QVERIFY2(Value(lines.value(e.line)) == QLatin1String(e.value), qPrintable(lines.join(QLatin1Char('|'))));
    }
    const QStringList kosys = DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("kosys")});
    // This is the elevation of a point with three equal positive coordinates, the arc tangent of
    // 1/√2, with its trailing zero dropped. It stands in the third table line, between the two z
    // values.
    QVERIFY2(kosys.value(3).contains(QStringLiteral("θ = 35.26439°")), qPrintable(kosys.join(QLatin1Char('|'))));
  }
};

QTEST_MAIN(SolidsSheetrunTest)
#include "SolidsSheetrunTest.moc"

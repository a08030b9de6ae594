// The worksheet test driver on the circle worksheet: the memo of the radius alone and of a
// quarter circle, every pair of givens against the closed forms of one sector (mpmath, 21
// digits: b = r·x, s = 2r·sin(x/2), A1 = r²x/2, d = r·cos(x/2), h = r - d, A2 = r²(x - sin x)/2),
// the impossible pairs and the input messages.
#include <QMap>
#include <cmath>
#include <QTemporaryDir>

#include "SheetTestUtil.h"

namespace {

// r, α, b, s, A1, d, h, A2 of one sector, as text.
struct Sector {
  const char* v[8];
};
const Sector Sector100 = {{"2", "100", "3.49065850398865915385", "3.06417777247591214081", "3.49065850398865915385",
                           "1.28557521937307865265", "0.714424780626921347355", "1.52104299796424303511"}};
const Sector Sector270 = {{"1", "270", "4.71238898038468985769", "1.4142135623730950488", "2.35619449019234492885",
                           "-0.707106781186547524401", "1.7071067811865475244", "2.85619449019234492885"}};

// The keys of the quantities in the worksheet file and their labels on the result page.
const char* const Keys[7] = {"r", "alpha", "b", "s", "F", "d", "h"};
const char* const Labels[8] = {"Radius r",       "Winkel α",  "Bogen b",   "Sehne s",
                               "Kreissektor A1", "Abstand d", "Pfeilhöhe h", "Kreissegment A2"};

// label -> value of the result lines.
QMap<QString, double> Values(const QStringList& lines) {
  QMap<QString, double> out;
  for (const QString& line : lines) {
    const int eq = line.indexOf(QStringLiteral(" = "));
    if (eq < 0) continue;
    QString value = line.mid(eq + 3);
    value.remove(QStringLiteral("°"));
    out.insert(line.left(eq).trimmed(), value.toDouble());
  }
  return out;
}

QString Padded(const QString& label, const QString& value) {
  return (label + QStringLiteral(" = ")).rightJustified(20) + value;
}

}  // namespace

class KreisSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QStringList Run(const QByteArray& section, const QStringList& options = {}, const QString& page = {}) {
    return DriverOnSection(QStringLiteral(ZF_SHEETRUN), dir_.filePath(QStringLiteral("kreis.dat")), "kreis", section,
                           options, page);
  }

  // Every pair i < j of the sector's quantities listed in `pairs` gives back all of them.
  void CheckPairs(const Sector& sector, const QList<QPair<int, int>>& pairs) {
    for (const auto& [i, j] : pairs) {
      const QByteArray section = QByteArray(Keys[i]) + "=" + sector.v[i] + "\n" + Keys[j] + "=" + sector.v[j];
      const QStringList lines = Run(section);
      const QMap<QString, double> values = Values(lines);
      QVERIFY2(values.size() == 10, qPrintable(section + "\n" + lines.join(QLatin1Char('\n'))));
      for (int k = 0; k < 8; ++k) {
        const double expected = QByteArray(sector.v[k]).toDouble();
        const double shown = values.value(QString::fromUtf8(Labels[k]));
        QVERIFY2(qAbs(shown - expected) <= 5.01e-8 * qAbs(expected),
                 qPrintable(section + " -> " + Labels[k] + " " + QString::number(shown, 'g', 10)));
      }
    }
  }

 private slots:
  void radiusAloneAndQuarterCircle() {
    QCOMPARE(Run("r=2"), (QStringList{"Gegeben:  ", Padded("Radius r", "2"), "", "Ergebnisse:  ",
                                      Padded("Kreisfläche A", "12.566371"), Padded("Kreisumfang u", "12.566371")}));
    // A second given of 0 leaves the radius alone.
    QCOMPARE(Run("r=2\nb=0").size(), 6);
    const QStringList quarter = {"Gegeben:  ",
                                 Padded("Radius r", "1"),
                                 Padded("Winkel α", "90°"),
                                 "",
                                 "Ergebnisse:  ",
                                 Padded("Bogen b", "1.5707963"),
                                 Padded("Sehne s", "1.4142136"),
                                 Padded("Kreissektor A1", "0.78539816"),
                                 Padded("Abstand d", "0.70710678"),
                                 Padded("Pfeilhöhe h", "0.29289322"),
                                 Padded("Kreissegment A2", "0.28539816"),
                                 "",
                                 Padded("Kreisfläche A", "3.1415927"),
                                 Padded("Kreisumfang u", "6.2831853")};
    QCOMPARE(Run("r=1\nalpha=90"), quarter);
    QCOMPARE(DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), QStringLiteral("kreis")}), quarter);
    // The arc and arrow height of the quarter circle, as shown, give it back.
    const QMap<QString, double> back = Values(Run("b=1.5707963\nh=0.29289322"));
    QVERIFY(qAbs(back.value(QStringLiteral("Winkel α")) - 90) < 1e-5);
    QVERIFY(qAbs(back.value(QStringLiteral("Radius r")) - 1) < 1e-7);
  }

  void everyPairBelow120Degrees() {
    QList<QPair<int, int>> pairs;
    for (int i = 0; i < 7; ++i)
      for (int j = i + 1; j < 7; ++j) pairs << qMakePair(i, j);
    CheckPairs(Sector100, pairs);
  }

  // Above 180 degrees d is negative (not a given) and h the height of the sector's own segment;
  // a radius with a chord, and a chord with the sector area, mean the smaller sector.
  void pairsBeyond180Degrees() {
    CheckPairs(Sector270, {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4},
                           {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}});
    QCOMPARE(Run("r=1\nalpha=270").value(9), Padded("Pfeilhöhe h", "1.7071068"));
  }

  void angleAbove360IsTheFullCircle() {
    const QStringList lines = Run("r=1\nalpha=400");
    QCOMPARE(lines.value(2), Padded("Winkel α", "360°"));
    QCOMPARE(Values(lines).value(QStringLiteral("Sehne s")), 0.0);
  }

  // The chart page: the sector with the chord from (1|0) to the end of the arc, and the whole
  // of a narrow sector in view.
  void chartPage() {
    auto items = [&](const QByteArray& section) {
      const QStringList lines = Run(section, {QStringLiteral("--items")}, QStringLiteral("3"));
      return lines.mid(lines.indexOf(QStringLiteral("ITEMS")) + 1);
    };
    auto numbers = [](const QString& line) {
      QList<double> out;
      for (const QString& part : line.split(QLatin1Char(' ')).mid(1)) out << part.toDouble();
      return out;
    };
    auto near = [](const QList<double>& a, const QList<double>& b) {
      if (a.size() != b.size()) return false;
      for (int i = 0; i < a.size(); ++i)
        if (qAbs(a[i] - b[i]) > 1e-12) return false;
      return true;
    };
    const QStringList sector = items("r=1\nalpha=120");
    QVERIFY(sector.size() > 4);
    QVERIFY(sector.back().startsWith(QStringLiteral("RANGE")));
    const QString chord = sector[sector.size() - 2];
    QVERIFY2(chord.startsWith(QStringLiteral("line")) && near(numbers(chord), {1, 1, 0, -0.5, std::sqrt(3.0) / 2}),
             qPrintable(chord));
    bool radius = false;
    for (const QString& item : sector) radius = radius || near(numbers(item), {1, 0, 0, 1, 0});
    QVERIFY(radius);

    const QList<double> range = numbers(items("r=1\nalpha=10").back());  // xlo xhi ylo yhi
    QCOMPARE(range.size(), 4);
    QVERIFY(range[0] <= -0.1 + 1e-12 && range[1] >= 1.1 - 1e-12);
    QVERIFY(range[2] <= -0.1 + 1e-12 && range[3] >= 1.1 * std::sin(10 * M_PI / 180) - 1e-12);
  }

  void impossiblePairs_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::newRow("d = r") << QByteArray("r=1\nd=1");
    QTest::newRow("d > r") << QByteArray("r=1\nd=2");
    QTest::newRow("s > 2r") << QByteArray("r=1\ns=2.5");
    QTest::newRow("s = b") << QByteArray("b=1\ns=1");
    QTest::newRow("s > b") << QByteArray("b=1\ns=1.5");
    QTest::newRow("h > 2r") << QByteArray("r=1\nh=2.5");
    QTest::newRow("360 with s") << QByteArray("alpha=360\ns=1");
    QTest::newRow("180 with d") << QByteArray("alpha=180\nd=1");
    QTest::newRow("200 with d") << QByteArray("alpha=200\nd=1");
    QTest::newRow("400 with d") << QByteArray("alpha=400\nd=1");
    QTest::newRow("s, A1 beyond the peak") << QByteArray("s=1.71\nF=1");
    QTest::newRow("A1, h beyond the peak") << QByteArray("F=1\nh=1.17");
    QTest::newRow("b, h below the least ratio") << QByteArray("b=2.7\nh=1");
    QTest::newRow("b > 2 pi r") << QByteArray("r=1\nb=7");
    QTest::newRow("A1 > pi r^2") << QByteArray("r=1\nF=3.2");
  }
  void impossiblePairs() {
    QFETCH(QByteArray, section);
    QCOMPARE(Run(section), QStringList{QStringLiteral("MESSAGE 5: Keine Lösung")});
  }

  void inputMessages_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("message");
    QTest::newRow("nothing") << QByteArray("") << 3;
    QTest::newRow("an angle alone") << QByteArray("alpha=90") << 3;
    QTest::newRow("three") << QByteArray("r=1\nalpha=90\nh=1") << 4;
    QTest::newRow("negative") << QByteArray("r=-1\nalpha=90") << 22;
    QTest::newRow("not a term") << QByteArray("r=1\nh=1+") << 22;
  }
  void inputMessages() {
    QFETCH(QByteArray, section);
    QFETCH(int, message);
    QCOMPARE(Run(section), QStringList{QStringLiteral("MESSAGE %1: ").arg(message) +
                                       QString::fromStdString(GetTextDe(IMeldung, message))});
  }
};

QTEST_MAIN(KreisSheetrunTest)
#include "KreisSheetrunTest.moc"

// The help pages the build writes beside the program: a page for every help context number in
// each language, the written pages in all three languages, every link leading to a page (and a
// place on it) that exists, every worked example holding exactly the lines the worksheet test
// driver prints for the demonstration worksheet or the case file it names, every message a page
// names as the worksheet shows it, the statements about what the evaluator reads as it reads them,
// and the generator's answer to wrong sources.
#include <QDir>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UCommands.h"
#include "core/frame/UHelp.h"
#include "core/frame/UWorksheet.h"
#include "platform/RChart.h"
#include "tools/sheetdriver/SheetDriver.h"

namespace {

const QString kHelp = QStringLiteral(ZF_HELP_DIR);
const QString kDriver = QStringLiteral(ZF_SHEETRUN);
const QString kGenerator = QStringLiteral(ZF_HELPGEN);
const QString kDemo = QStringLiteral(ZF_DEMO_DAT);
const QString kCases = QStringLiteral(ZF_HELP_CASES);
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")};

QString ReadText(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Unescaped(QString html) {
  return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// "written" for a page written by hand, "catalogue" for one made from the catalogue.
QString Kind(const QString& html) {
  static const QRegularExpression meta(QStringLiteral("<meta name=\"zf-page\" content=\"(\\w+)\">"));
  return meta.match(html).captured(1);
}

QString PageOf(TTextIndex topic) { return QString::number(HelpContextOf(topic)) + QStringLiteral(".html"); }

QString PageText(const QString& language, const QString& file) {
  return ReadText(kHelp + QLatin1Char('/') + language + QLatin1Char('/') + file);
}

// A worked example on a page: the worksheet (menu command or section) and page it was run on,
// the worksheet file (the demonstration file, or a case file), and the lines shown.
struct Example {
  QString language, file, sheet, page, worksheetFile, lines;
};

// The worksheet file a marker names: "@name" for a case file, nothing for the demonstration file.
QString WorksheetFile(const QString& caseName) {
  return caseName.isEmpty() ? kDemo : kCases + QLatin1Char('/') + caseName.mid(1) + QStringLiteral(".dat");
}

QList<Example> ExamplesOf(const QString& language, const QString& file) {
  static const QRegularExpression example(
      QStringLiteral("<!-- example (\\S+) (\\d+)( @\\S+)? -->\\n<pre class=\"example\">(.*?)</pre>"),
      QRegularExpression::DotMatchesEverythingOption);
  QList<Example> out;
  for (auto it = example.globalMatch(PageText(language, file)); it.hasNext();) {
    const auto m = it.next();
    out << Example{language, file, m.captured(1), m.captured(2), WorksheetFile(m.captured(3).trimmed()), Unescaped(m.captured(4))};
  }
  return out;
}

// The example of a case on a page, as lines; empty when the page shows none.
QStringList CaseExample(const QString& language, const QString& file, const QString& caseName) {
  for (const Example& e : ExamplesOf(language, file))
    if (e.worksheetFile == WorksheetFile(caseName)) return e.lines.split(QLatin1Char('\n'));
  return {};
}

// A generated statement: <!--KIND:ARGUMENTS-->SHOWN<!--/-->.
struct Statement {
  QString language, file, kind, arguments, shown;
};

QList<Statement> StatementsOf(const QString& language, const QString& file) {
  static const QRegularExpression statement(QStringLiteral("<!--(value|reads|limit):(.*?)-->(.*?)<!--/-->"));
  QList<Statement> out;
  for (auto it = statement.globalMatch(PageText(language, file)); it.hasNext();) {
    const auto m = it.next();
    out << Statement{language, file, m.captured(1), Unescaped(m.captured(2)), Unescaped(m.captured(3))};
  }
  return out;
}

// The evaluator's value of the term in an angle mode (0 degrees, 1 radians, 2 gon);
// nullopt when it is refused.
std::optional<Extended> Read(const QString& term, int mode = 1, Extended x = 0) {
  const int oldMode = AngleMode;
  AngleMode = mode;
  VarY = VarZ = VarK = 0;
  Extended value = 0;
  int code = 0;
  Evaluate(term.toStdString(), value, code, x);
  AngleMode = oldMode;
  return code == 0 ? std::optional<Extended>(value) : std::nullopt;
}

QString Nested(int depth, const QString& inner) {
  return QString(depth, QLatin1Char('(')) + inner + QString(depth, QLatin1Char(')'));
}

QString Bold(int message) { return QStringLiteral("<b>") + QString::fromStdString(MessageText(message)).simplified() + QStringLiteral("</b>"); }

struct Run {
  int code = -1;
  QString out, err;
};

// Runs the program with each argument list, a few at a time.
QList<Run> RunAll(const QString& program, const QList<QStringList>& argLists,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QList<Run> runs(argLists.size());
  constexpr int kAtOnce = 4;
  for (int first = 0; first < argLists.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<QProcess>> batch;
    for (int i = first; i < std::min<int>(first + kAtOnce, argLists.size()); ++i) {
      batch.push_back(std::make_unique<QProcess>());
      batch.back()->setProcessEnvironment(env);
      batch.back()->start(program, argLists[i]);
    }
    for (std::size_t k = 0; k < batch.size(); ++k) {
      QProcess& p = *batch[k];
      Run& r = runs[first + int(k)];
      if (!p.waitForFinished(180000)) continue;
      r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
      r.out = QString::fromUtf8(p.readAllStandardOutput());
      r.err = QString::fromUtf8(p.readAllStandardError());
    }
  }
  return runs;
}

// The chart of a page's picture: the worksheet and file its marker names, run to the marker's
// page in the current language (StartSheetRun); nullptr when the page has no picture or the
// worksheet none at that page.
const RChart* PictureChart(TSheetRun& run, const QString& language, TTextIndex topic) {
  static const QRegularExpression chartMarker(QStringLiteral("<!-- chart (\\S+) (\\d+)( @\\S+)? -->"));
  const auto chart = chartMarker.match(PageText(language, PageOf(topic)));
  std::string error;
  if (!chart.hasMatch() || !run.Open(chart.captured(1).toStdString(), error)) return nullptr;
  run.Load(WorksheetFile(chart.captured(3).trimmed()).toStdString());
  while (run.CurrentPage() + 1 < chart.captured(2).toInt() && run.Messages().empty()) run.Ok();
  return run.Sheet().Content(run.CurrentPage())->findChild<const RChart*>();
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every topic's context number has a page in each language (the external language uses the
  // English pages), but for a topic of no text that no page is written for (a page would be a
  // title and nothing else) and for the windows that the pages of their worksheets explain. Once
  // every page is written, the pages the program opens (each calculator's, the options and chart
  // settings dialogs', the start page) and the menu groups' pages that the contents lead to are
  // written by hand; topics no window shows may keep the catalogue's page. No two pages of a
  // language have one title, so no two entries of the contents read alike.
  void pageForEveryContextNumber() {
    QStringList required = {QStringLiteral("index.html")};
    for (TTextIndex t : {IOpt, IRange, IHelp, IAlg, IGeo, IAna, ISto, ILinAlg, IPLaton}) required << PageOf(t);
    for (const TCalcCommand& c : CalculatorCommands())
      if (c.item != std::string(DesktopCalcItem)) required << PageOf(c.topic);
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      QVERIFY2(folder.exists(QStringLiteral("index.html")), qPrintable(folder.path()));
      Language = int(kLanguages.indexOf(language));
      for (int t = 0; t < TextTopicCount; ++t) {
        const QString page = PageOf(TTextIndex(t));
        if (HelpOnWorksheetPage(TTextIndex(t))) {
          QVERIFY2(!folder.exists(page), qPrintable(language + QLatin1Char('/') + page));
          continue;
        }
        QVERIFY2(folder.exists(page) || GetText(TTextIndex(t), 0).empty(), qPrintable(language + QLatin1Char('/') + page));
      }
      Language = 0;
      for (const QString& page : required)
        QVERIFY2(Kind(ReadText(folder.filePath(page))) == QStringLiteral("written"), qPrintable(language + QLatin1Char('/') + page));
      // No page is a title and nothing else, and each has a title of its own.
      static const QRegularExpression afterTitle(QStringLiteral("</h1>(.*)</body>"), QRegularExpression::DotMatchesEverythingOption);
      static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
      static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
      QMap<QString, QString> titles;
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString html = ReadText(folder.filePath(file));
        const QString body = afterTitle.match(html).captured(1);
        QVERIFY2(QString(body).remove(tag).simplified().size() > 0, qPrintable(language + QLatin1Char('/') + file));
        const QString name = title.match(html).captured(1).simplified();
        QVERIFY2(!titles.contains(name), qPrintable(language + QStringLiteral(": ") + file + QStringLiteral(" and ") +
                                                    titles.value(name) + QStringLiteral(" are both ") + name));
        titles.insert(name, file);
      }
    }
  }

  // A page written in one language is written in the others.
  void writtenPagesInEveryLanguage() {
    QMap<QString, QStringList> written;
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        if (Kind(ReadText(folder.filePath(file))) == QStringLiteral("written")) written[language] << file;
    }
    QVERIFY(!written[QStringLiteral("de")].isEmpty());
    QCOMPARE(written[QStringLiteral("en")], written[QStringLiteral("de")]);
    QCOMPARE(written[QStringLiteral("fr")], written[QStringLiteral("de")]);
  }

  // Every link leads to a page of the same folder and, with "#name", to a place on it; every
  // picture is a file of the folder.
  void linksResolve() {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    static const QRegularExpression src(QStringLiteral("src=\"([^\"]*)\""));
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        for (auto it = src.globalMatch(ReadText(folder.filePath(file))); it.hasNext();) {
          const QString picture = it.next().captured(1);
          QVERIFY2(!picture.contains(QLatin1Char('/')) && folder.exists(picture),
                   qPrintable(language + QLatin1Char('/') + file + QStringLiteral(": ") + picture));
        }
        for (auto it = href.globalMatch(ReadText(folder.filePath(file))); it.hasNext();) {
          const QString link = it.next().captured(1);
          const QString where = language + QLatin1Char('/') + file + QStringLiteral(": ") + link;
          const int hash = link.indexOf(QLatin1Char('#'));
          const QString target = hash < 0 ? link : link.left(hash);
          const QString place = hash < 0 ? QString() : link.mid(hash + 1);
          QVERIFY2(!target.contains(QLatin1Char('/')) && !target.contains(QLatin1Char(':')), qPrintable(where));
          const QString page = target.isEmpty() ? file : target;
          QVERIFY2(folder.exists(page), qPrintable(where));
          if (!place.isEmpty()) {
            const QString html = ReadText(folder.filePath(page));
            QVERIFY2(html.contains(QStringLiteral("name=\"") + place + QLatin1Char('"')) ||
                         html.contains(QStringLiteral("id=\"") + place + QLatin1Char('"')),
                     qPrintable(where));
          }
        }
      }
    }
  }

  // Every worked example shows exactly what the worksheet test driver prints for it (for the
  // demonstration file or the case file it names), and every
  // written page of a calculator with a demonstration section holds that calculator's example
  // (its result lines, or the picture of its chart for a worksheet that only draws).
  void examplesAsTheDriverPrintsThem() {
    QList<Example> examples;
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        examples << ExamplesOf(language, file);
    }
    QVERIFY(!examples.isEmpty());
    QList<QStringList> args;
    for (const Example& e : examples)
      args << QStringList{QStringLiteral("--lang"), QString::number(kLanguages.indexOf(e.language)), e.worksheetFile, e.sheet, e.page};
    const QList<Run> runs = RunAll(kDriver, args);
    for (int i = 0; i < examples.size(); ++i) {
      const Example& e = examples[i];
      const QString where = e.language + QLatin1Char('/') + e.file + QLatin1Char(' ') + e.sheet;
      QVERIFY2(runs[i].code == 0, qPrintable(where + QLatin1Char(' ') + runs[i].err));
      QString printed = runs[i].out;
      if (printed.endsWith(QLatin1Char('\n'))) printed.chop(1);
      QCOMPARE(e.lines, printed);
    }

    const IniFile demo(kDemo.toStdString());
    for (const TCalcCommand& c : CalculatorCommands()) {
      const SheetKind* kind = FindSheetByCommand(c.item);
      if (!kind || kind->section.empty() || !demo.SectionExists(kind->section)) continue;
      for (const QString& language : kLanguages) {
        const QString file = PageOf(c.topic);
        const QString where = language + QLatin1Char('/') + file + QLatin1Char(' ') + QString::fromLatin1(c.item);
        static const QRegularExpression marker(QStringLiteral("<!-- (?:example|chart) (\\S+) \\d+ -->"));
        bool found = false;
        for (auto it = marker.globalMatch(ReadText(kHelp + QLatin1Char('/') + language + QLatin1Char('/') + file));
             it.hasNext() && !found;) {
          const std::string sheet = it.next().captured(1).toStdString();
          found = sheet == c.item || (!FindSheetByCommand(sheet) && FindSheetBySection(sheet) == kind);
        }
        QVERIFY2(found, qPrintable(where));
      }
    }
  }

  // Every message a page names as a worksheet's answer to an input is the message box the
  // worksheet shows for it.
  void messagesAsTheWorksheetsShowThem() {
    static const QRegularExpression marker(QStringLiteral("<!-- message (\\S+) (\\d+)( @\\S+)? (\\d+) --><b>(.*?)</b>"));
    struct Named {
      QString where, number, text;
    };
    QList<Named> named;
    QList<QStringList> args;
    for (int language = 0; language < kLanguages.size(); ++language) {
      const QDir folder(kHelp + QLatin1Char('/') + kLanguages[language]);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        for (auto it = marker.globalMatch(ReadText(folder.filePath(file))); it.hasNext();) {
          const auto m = it.next();
          named << Named{kLanguages[language] + QLatin1Char('/') + file + QLatin1Char(' ') + m.captured(3), m.captured(4),
                         Unescaped(m.captured(5))};
          args << QStringList{QStringLiteral("--lang"), QString::number(language), WorksheetFile(m.captured(3).trimmed()),
                              m.captured(1), m.captured(2)};
        }
    }
    QVERIFY(!named.isEmpty());
    const QList<Run> runs = RunAll(kDriver, args);
    for (int i = 0; i < named.size(); ++i) {
      QVERIFY2(runs[i].code == 0, qPrintable(named[i].where + QLatin1Char(' ') + runs[i].err));
      const QString first = runs[i].out.section(QLatin1Char('\n'), 0, 0);
      QCOMPARE(first.section(QLatin1Char(':'), 0, 0), QStringLiteral("MESSAGE ") + named[i].number);
      QCOMPARE(first.section(QLatin1Char(':'), 1).simplified(), named[i].text);
    }
  }

  // What the terms page says the evaluator does with a term is what it does: each value shown,
  // each reading (the term and its reading alike at a few points, or both refused), and each
  // limit (the limit read, one step beyond it not).
  void termStatementsAsTheEvaluatorReadsThem() {
    QList<Statement> statements;
    for (const QString& language : kLanguages) statements << StatementsOf(language, QStringLiteral("terms.html"));
    QVERIFY(!statements.isEmpty());
    for (const Statement& s : statements) {
      Language = int(kLanguages.indexOf(s.language));  // the language of a refusal's message
      const QString where = s.language + QStringLiteral("/terms.html ") + s.kind + QLatin1Char(' ') + s.arguments;
      const QChar decimal = s.language == QStringLiteral("en") ? QLatin1Char('.') : QLatin1Char(',');
      if (s.kind == QStringLiteral("value")) {
        const int colon = s.arguments.indexOf(QLatin1Char(':'));
        const QString mode = s.arguments.left(colon);
        const std::optional<Extended> v = Read(s.arguments.mid(colon + 1), mode == QStringLiteral("deg") ? 0 : mode == QStringLiteral("gon") ? 2 : 1);
        const QString expected = v ? QString::fromStdString(GeneralFloatText(8, *v)).replace(QLatin1Char('.'), decimal) : Bold(22);
        QVERIFY2(s.shown == expected, qPrintable(where + QStringLiteral(": ") + s.shown));
      } else if (s.kind == QStringLiteral("reads")) {
        const int colon = s.arguments.lastIndexOf(QLatin1Char(':'));
        const QString term = s.arguments.left(colon), reading = s.arguments.mid(colon + 1);
        for (Extended x : {0.5L, 1.7L, 2.9L}) {
          const std::optional<Extended> a = Read(term, 1, x);
          const std::optional<Extended> b = reading == QStringLiteral("!") ? std::nullopt : Read(reading, 1, x);
          QVERIFY2(a.has_value() == b.has_value(), qPrintable(where));
          if (a) QVERIFY2(fabsl(*a - *b) <= 1e-15L * std::max(fabsl(*a), fabsl(*b)), qPrintable(where));
        }
        QCOMPARE(s.shown, reading == QStringLiteral("!") ? Bold(22) : QStringLiteral("<code>") + reading + QStringLiteral("</code>"));
      } else if (s.arguments == QStringLiteral("depth")) {
        const int n = s.shown.toInt();
        QVERIFY2(Read(Nested(n, QStringLiteral("1"))).has_value() && !Read(Nested(n + 1, QStringLiteral("1"))).has_value(), qPrintable(where));
      } else if (s.arguments == QStringLiteral("smallest") || s.arguments == QStringLiteral("largest")) {
        // Two (three) significant digits: one unit of the last digit less (more) is past the limit.
        QString typed = s.shown;
        typed.remove(QStringLiteral("<code>")).remove(QStringLiteral("</code>")).replace(decimal, QLatin1Char('.'));
        const bool smallest = s.arguments == QStringLiteral("smallest");
        const std::optional<Extended> at = Read(typed);
        QVERIFY2(at && *at != 0, qPrintable(where));
        const int e = typed.indexOf(QLatin1Char('E'));
        const double mantissa = typed.left(e).toDouble() + (smallest ? -0.1 : 0.01);
        const QString beyond = QString::number(mantissa, 'f', smallest ? 1 : 2) + typed.mid(e);
        const std::optional<Extended> past = Read(beyond);
        QVERIFY2(smallest ? past && *past == 0 : !past.has_value(), qPrintable(where + QStringLiteral(" beyond: ") + beyond));
      } else if (s.arguments.startsWith(QStringLiteral("depth:"))) {
        // A worksheet's term field: the demonstration section with the term nested that deep
        // runs, one level deeper it is refused.
        const QStringList parts = s.arguments.split(QLatin1Char(':'));
        const SheetKind* kind = FindSheetByCommand(parts[1].toStdString());
        QVERIFY2(kind, qPrintable(where));
        const IniFile demo(kDemo.toStdString());
        const QString term = QString::fromStdString(demo.ReadString(kind->section, parts[2].toStdString(), ""));
        QTemporaryDir dir;
        QList<QStringList> args;
        for (int depth : {s.shown.toInt(), s.shown.toInt() + 1}) {
          const QString file = dir.filePath(QStringLiteral("depth%1.dat").arg(depth));
          QFile out(file);
          QVERIFY(out.open(QIODevice::WriteOnly));
          out.write(QByteArray("[") + kind->section.c_str() + "]\n");
          for (const auto& [key, value] : demo.ReadSectionValues(kind->section))
            out.write(QByteArray::fromStdString(key) + "=" +
                      (key == parts[2].toStdString() ? Nested(depth, term).toUtf8() : QByteArray::fromStdString(value)) + "\n");
          out.close();
          args << QStringList{file, parts[1], QStringLiteral("2")};
        }
        const QList<Run> runs = RunAll(kDriver, args);
        QVERIFY2(runs[0].code == 0 && !runs[0].out.startsWith(QStringLiteral("MESSAGE")), qPrintable(where));
        QVERIFY2(runs[1].code == 0 && runs[1].out.startsWith(QStringLiteral("MESSAGE")), qPrintable(where));
      } else {
        // The largest whole N for which the term is read.
        const int n = s.shown.toInt();
        QString at = s.arguments, beyond = s.arguments;
        at.replace(QLatin1Char('N'), QString::number(n));
        beyond.replace(QLatin1Char('N'), QString::number(n + 1));
        QVERIFY2(Read(at).has_value() && !Read(beyond).has_value(), qPrintable(where));
      }
    }
    Language = 0;
  }

  // The page on files says, in every language, how long a save waits for a file another program
  // holds: the wait of the program.
  void filesPageStatesTheWaitForAFileInUse() {
    for (const QString& language : kLanguages) {
      const QList<Statement> statements = StatementsOf(language, QStringLiteral("files.html"));
      const auto wait = std::find_if(statements.begin(), statements.end(), [](const Statement& s) {
        return s.kind == QStringLiteral("limit") && s.arguments == QStringLiteral("savewait");
      });
      QVERIFY2(wait != statements.end(), qPrintable(language + QStringLiteral("/files.html lacks the wait")));
      QCOMPARE(wait->shown.toLongLong(), std::chrono::duration_cast<std::chrono::seconds>(SaveLockWait).count());
    }
  }

  // The statements the pages make about what a worksheet does with an input stand on an example
  // the program made, in every language: each page shows its case, and the case shows what the
  // page says of it.
  void statementsStandOnTheirExamples() {
    // The generated statements of the terms page: the readings its text states, as the program
    // gives them (a reading shown is one of several a page allows; the text around it names one),
    // and the limits.
    const QStringList termStatements = {
        QStringLiteral("reads:2e^x:2*e^x"), QStringLiteral("reads:2int(x):2*int(x)"), QStringLiteral("reads:x(x+1):x*(x+1)"),
        QStringLiteral("reads:x e^x:x*e^x"), QStringLiteral("reads:xsin(x):x*sin(x)"), QStringLiteral("reads:xx:x*x"),
        QStringLiteral("reads:xy:x*y"), QStringLiteral("reads:x2:!"), QStringLiteral("reads:pi2:!"),
        QStringLiteral("reads:3x2-3:!"), QStringLiteral("reads:sin^2(x):!"), QStringLiteral("reads:2e - 3:2*e-3"),
        QStringLiteral("value:rad:2*-3^2"), QStringLiteral("value:rad:8/-2^2"), QStringLiteral("value:rad:2e - 3"),
        QStringLiteral("value:rad:1E13*sinh(1E-13)"), QStringLiteral("value:rad:1E16*acoth(1E16)"),
        QStringLiteral("reads:ex:e^x"), QStringLiteral("reads:e2:e^2"), QStringLiteral("reads:2e3:2000"),
        QStringLiteral("reads:sqr x:x^2"), QStringLiteral("reads:sqr4:4^2"), QStringLiteral("reads:w:e"),
        QStringLiteral("value:deg:tan(90)"), QStringLiteral("value:gon:tan(100)"), QStringLiteral("limit:depth"),
        QStringLiteral("limit:depth:MInteg:f1"), QStringLiteral("limit:smallest"), QStringLiteral("limit:largest")};
    const IniFile demo(kDemo.toStdString());
    for (int language = 0; language < kLanguages.size(); ++language) {
      const QString& lang = kLanguages[language];
      Language = language;
      QStringList made;
      for (const Statement& s : StatementsOf(lang, QStringLiteral("terms.html"))) made << s.kind + QLatin1Char(':') + s.arguments;
      for (const QString& statement : termStatements)
        QVERIFY2(made.contains(statement), qPrintable(lang + QStringLiteral("/terms.html lacks ") + statement));

      // Falling data: the correlation coefficient is negative.
      const QStringList regr = CaseExample(lang, PageOf(IRegr), QStringLiteral("@regr-falling"));
      const QString r = QString::fromStdString(GetText(IRegr, 35)).trimmed();
      const auto rLine = std::find_if(regr.begin(), regr.end(), [&](const QString& l) { return l.trimmed().startsWith(r); });
      QVERIFY2(rLine != regr.end(), qPrintable(lang + QStringLiteral(" regression: ") + regr.join(QLatin1Char('|'))));
      QVERIFY2(rLine->section(QLatin1Char('='), 1).trimmed().startsWith(QLatin1Char('-')), qPrintable(*rLine));

      // Newton's method ends with the row whose x repeats the row before to the shown digits.
      QStringList newton;
      for (const Example& e : ExamplesOf(lang, PageOf(IIter)))
        if (e.worksheetFile == kDemo) newton = e.lines.split(QLatin1Char('\n'));
      QVERIFY(newton.size() >= 2);
      const auto xOf = [](const QString& row) { return row.section(QLatin1Char('='), 1).simplified().section(QLatin1Char(' '), 0, 0); };
      QVERIFY2(xOf(newton.last()) == xOf(newton[newton.size() - 2]), qPrintable(newton.join(QLatin1Char('|'))));

      // A small triangle from two sides and an opposite angle: both triangles.
      const QString small = CaseExample(lang, PageOf(IDrei2), QStringLiteral("@drei2-small")).join(QLatin1Char('\n'));
      QVERIFY2(small.contains(QString::fromStdString(GetText(IDrei2, 2)).trimmed()) &&
                   small.contains(QString::fromStdString(GetText(IDrei2, 3)).trimmed()),
               qPrintable(lang + QStringLiteral(" triangle: ") + small));

      // Decimal to fraction: 18 decimals and a period of one digit, 19 digits, convert.
      const QStringList fraction = CaseExample(lang, PageOf(IDez2Br), QStringLiteral("@dez2br-19-digits"));
      QVERIFY2(fraction.size() == 3 && fraction[2].contains(QStringLiteral("= 123456789012345679/1000000000000000000")),
               qPrintable(fraction.join(QLatin1Char('|'))));

      // A function defined nowhere in the interval is said to be so.
      const QStringList undefined = CaseExample(lang, PageOf(IKudis), QStringLiteral("@kudis-undefined"));
      QVERIFY2(undefined.contains(QStringLiteral("  ") + QString::fromStdString(GetText(IKudis, 40))),
               qPrintable(undefined.join(QLatin1Char('|'))));

      // A gap in the domain where f changes its sign is no zero: the case lists no point.
      const QStringList gap = CaseExample(lang, PageOf(IKudis), QStringLiteral("@kudis-gap"));
      static const QRegularExpression point(QStringLiteral("^  [NHTW]\\d+\\("));
      QVERIFY2(gap.size() > 5 && std::none_of(gap.begin(), gap.end(), [](const QString& l) { return point.match(l).hasMatch(); }),
               qPrintable(gap.join(QLatin1Char('|'))));

      // The picture of curve sketching shows the extrema its example lists: the chart of the case
      // the page draws reaches them.
      QTemporaryDir settings;  // the settings of a fresh installation, as the pages are made
      StartSheetRun(settings.path().toStdString() + "/", language);
      TSheetRun run;
      const RChart* drawn = PictureChart(run, lang, IKudis);
      QVERIFY(drawn);
      QStringList demoLines;
      for (const Example& e : ExamplesOf(lang, PageOf(IKudis)))
        if (e.worksheetFile == kDemo) demoLines = e.lines.split(QLatin1Char('\n'));
      static const QRegularExpression extremum(QStringLiteral("^  [HT]\\d+\\((\\S+)\\|(\\S+)\\)"));
      int extrema = 0;
      for (const QString& line : demoLines) {
        const auto m = extremum.match(line);
        if (!m.hasMatch()) continue;
        ++extrema;
        const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        const RScale &sx = drawn->Scale1X(), &sy = drawn->Scale1Y();
        QVERIFY2(x > sx.RangeLow && x < sx.RangeHigh && y > sy.RangeLow && y < sy.RangeHigh, qPrintable(lang + QLatin1Char(' ') + line));
      }
      QCOMPARE(extrema, 2);

      // The first view of the piecewise function shows the stretch its pieces span, x from -2 to
      // 4, and y a quarter of its width up and down, whole, one axis as it is and the other
      // widened (more where the chart has room to spare).
      TSheetRun pieces;
      const RChart* view = PictureChart(pieces, lang, IFPLot2);
      QVERIFY(view);
      const RScale &vx = view->Scale1X(), &vy = view->Scale1Y();
      const QString range = QStringLiteral("%1 %2 %3 %4").arg(vx.RangeLow).arg(vx.RangeHigh).arg(vy.RangeLow).arg(vy.RangeHigh);
      QVERIFY2(vx.RangeLow <= -2 && vx.RangeHigh >= 4 && vy.RangeLow <= -1.5 && vy.RangeHigh >= 1.5 &&
                   ((vx.RangeLow == -2 && vx.RangeHigh == 4) || (vy.RangeLow == -1.5 && vy.RangeHigh == 1.5)),
               qPrintable(lang + QStringLiteral(" piecewise: ") + range));

      // The refusals: a page names the message the worksheet shows for its case (the messages
      // themselves are checked against the worksheets above).
      const struct {
        TTextIndex topic;
        const char* caseName;
        int message;
      } refusals[] = {{IDez2Br, "@dez2br-too-large", 44}, {IXGerKr, "@xgerkr-no-radius", 22},
                      {IXKreis, "@xkreis-no-radius", 22}, {IAbb, "@abb-shear-90", 21},
                      {IReihen, "@reihen-no-point", 42}, {IIter, "@iter-not-readable", 22},
                      {IKudis, "@kudis-not-readable", 22}, {IInteg, "@integ-not-readable", 22},
                      {IInteg, "@integ-outside-domain", 20}, {IFPlot1, "@fplot1-row-below", 22},
                      {IFPlot1, "@fplot1-third-apostrophe", 22}, {IFPLot2, "@fplot2-not-readable", 22},
                      {IPlot3d, "@plot3d-not-readable", 22}};
      for (const auto& refusal : refusals) {
        const QRegularExpression marker(QStringLiteral("<!-- message \\S+ \\d+ %1 %2 -->")
                                            .arg(QRegularExpression::escape(QLatin1String(refusal.caseName)))
                                            .arg(refusal.message));
        QVERIFY2(marker.match(PageText(lang, PageOf(refusal.topic))).hasMatch(),
                 qPrintable(lang + QLatin1Char('/') + PageOf(refusal.topic) + QLatin1Char(' ') + QLatin1String(refusal.caseName)));
      }
    }
    Language = 0;
  }

  // Until a calculator's page is written, the page made from the catalogue is about that
  // calculator: its caption is the page's heading, or a section's on a page that several
  // calculators share.
  void cataloguePagesNameTheirCalculator() {
    for (const TCalcCommand& c : CalculatorCommands()) {
      if (!FindSheetByCommand(c.item)) continue;
      for (int language = 0; language < kLanguages.size(); ++language) {
        const QString html = ReadText(kHelp + QLatin1Char('/') + kLanguages[language] + QLatin1Char('/') + PageOf(c.topic));
        if (Kind(html) != QStringLiteral("catalogue")) continue;
        Language = language;
        const QString caption = QString::fromStdString(GetText(c.topic, 0)).remove(QLatin1Char('&')).toHtmlEscaped();
        QVERIFY2(html.contains(QStringLiteral("<h1>") + caption + QStringLiteral("</h1>")) ||
                     html.contains(QStringLiteral("<h2>") + caption + QStringLiteral("</h2>")),
                 qPrintable(caption));
      }
    }
    Language = 0;
  }

  // A wrong source stops the generator with its file, line and reason, and nothing is written.
  void generatorReportsWrongSources() {
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sources")), out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(sources + QStringLiteral("/de")));
    auto write = [&](const QString& name, const QByteArray& text) {
      QFile f(sources + QStringLiteral("/de/") + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(text);
    };
    write(QStringLiteral("IInteg.html"),
          "<h1>{{caption}}</h1>\n<p>{{ui:IInteg:99}}</p>\n<p>{{link:nowhere}} {{frobnicate}}</p>\n"
          "{{example:nosuch}}\n{{demo:MInteg:nokey}}\n");
    write(QStringLiteral("Iwrong.html"), "<h1>x</h1>\n");
    write(QStringLiteral("plain.html"), "<p>no heading</p>\n");
    // The generator leaves Qt's own allocations to the end of the process, as the build runs it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const QList<Run> runs = RunAll(kGenerator, {{sources, kDemo, out}}, env);
    QCOMPARE(runs[0].code, 1);
    const QStringList expected = {
        QStringLiteral("de/IInteg.html:2: the catalogue holds no text IInteg 99"),
        QStringLiteral("de/IInteg.html:3: {{link:nowhere}}: no page nowhere"),
        QStringLiteral("de/IInteg.html:3: unknown placeholder {{frobnicate}}"),
        QStringLiteral("de/IInteg.html:4: the demonstration file holds no section for the worksheet nosuch"),
        QStringLiteral("de/IInteg.html:5: the demonstration section integ has no key nokey"),
        QStringLiteral("de/Iwrong.html:0: names no text topic"),
        QStringLiteral("de/plain.html:1: a page begins with its heading"),
    };
    for (const QString& fault : expected) QVERIFY2(runs[0].err.contains(fault), qPrintable(runs[0].err));
    QVERIFY(!QDir(out).exists());
  }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"

// Writes the help pages of the built-in languages:
//   <out>/de/, <out>/en/, <out>/fr/: index.html (contents) and <number>.html for every help
//   context number, plus the general pages.
// The pages are written by hand in <sources>/<de|en|fr>/ (AUTHORING.md there says how): a page
// named after a text topic ("IInteg.html") becomes the page of that topic's context number,
// any other name ("terms.html") keeps its name. Placeholders in a source name controls and
// messages with the catalogue's texts of the page's language, link other pages, and put in the
// demonstration example: the worksheet's section of the demonstration worksheet file and the
// lines the worksheet shows for it, produced here by running the worksheet as the worksheet
// test driver does. Beside the pages, <sources>/cases/ holds small worksheet files, each with one
// worksheet's section: a page runs the worksheet on one of them to show what the program does
// with that input (a result, a refusal, a limit), and the statements of the terms page about
// what the evaluator reads are made by the evaluator itself. A context number without a written
// page gets a page made from the catalogue: the worksheet's title, task text and the names of
// its inputs; a window that the pages of its worksheets explain (HelpOnWorksheetPage) gets none.
// Usage: zf_helpgen <sources folder> <demonstration worksheet file> <output folder>
// Exit code 0; 1 when a source is wrong (each fault is reported as file:line: reason) or a
// page cannot be written; 2 for wrong arguments.
#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UCommands.h"
#include "core/frame/UHelp.h"
#include "core/frame/UWorksheet.h"
#include "platform/Plot3D.h"
#include "platform/RChart.h"
#include "platform/Rot3D.h"
#include "tools/sheetdriver/SheetDriver.h"

namespace fs = std::filesystem;

namespace {

const std::pair<int, const char*> kLanguages[] = {{0, "de"}, {1, "en"}, {2, "fr"}};
const std::string kProgram = "Zifferon";

// Menu captions carry "&" before the underlined letter; "&&" stands for "&" itself.
std::string Plain(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    else if (caption[i] == '&') continue;
    out += caption[i];
  }
  return out;
}

// Runs of blanks, tabs and line breaks become one blank; none at either end.
std::string Simplified(const std::string& text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

std::string Html(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\r': out += "<br>"; break;
      default: out += c;
    }
  }
  return out;
}

// The text of an HTML fragment without its tags, entities of the generator's own escaping
// undone.
std::string TextOf(const std::string& html) {
  std::string out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) out += c;
  }
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, c] : entities)
    for (std::size_t at; (at = out.find(entity)) != std::string::npos;) out.replace(at, std::string(entity).size(), c);
  return Simplified(out);
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t i; (i = text.find(at, from)) != std::string::npos; from = i + 1) parts.push_back(text.substr(from, i - from));
  parts.push_back(text.substr(from));
  return parts;
}

bool ParseIndex(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

std::string Page(const std::string& lang, const std::string& title, const std::string& kind,
                 const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"" + lang + "\"><head><meta charset=\"utf-8\">"
         "<meta name=\"zf-page\" content=\"" + kind + "\"><title>" + Html(title) +
         "</title>\n<style>\n"
         // The shaded examples keep dark text on whatever palette the window has.
         "pre.example, pre.demo { background-color: #f2f2e8; color: #000000; }\n"
         "h2 { margin-top: 14px; }\n"
         "p.contents { margin-top: 18px; }\n"
         "p.formula { margin-left: 24px; }\n"
         "</style></head>\n<body>\n" + body + "</body></html>\n";
}

bool Write(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

bool HasLetterOrDigit(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// ---- The worksheets ----

// A registered worksheet: the menu command that opens it and its file section.
struct SheetOf {
  std::string command, section;
};

// The first registered worksheet of every topic.
std::map<int, SheetOf> SheetsByTopic() {
  std::map<int, SheetOf> sheets;
  for (const SheetKind& kind : RegisteredSheets()) {
    QWidget* form = kind.create(nullptr);
    if (const auto* sheet = dynamic_cast<TWorksheet*>(form)) sheets.emplace(sheet->Topic(), SheetOf{kind.command, kind.section});
    delete form;
  }
  return sheets;
}

// What a worksheet shows a user on its input page, for the pages made from the catalogue.
struct SheetFacts {
  std::string title;
  std::string task;
  std::string inputsHeading;  // the input page's caption
  std::vector<std::string> inputs;
};

SheetFacts ReadSheet(const std::string& command) {
  SheetFacts f;
  const SheetKind* kind = FindSheetByCommand(command);
  QWidget* form = kind ? kind->create(nullptr) : nullptr;
  auto* sheet = dynamic_cast<TWorksheet*>(form);
  if (!sheet) {
    delete form;
    return f;
  }
  sheet->show();
  QApplication::processEvents();
  f.title = sheet->windowTitle().toStdString();
  const auto* task = sheet->findChild<QLabel*>(QStringLiteral("Aufgabe"));
  if (task && !task->isHidden()) f.task = task->text().simplified().toStdString();
  f.inputsHeading = sheet->Tabulator()->tabText(0).toStdString();
  // The labels and choices of the input page, top to bottom and left to right, a group's
  // after its title.
  QWidget* page = task ? task->parentWidget() : sheet->Tabulator()->widget(0);
  std::function<void(QWidget*)> collect = [&](QWidget* parent) {
    QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* w : children) {
      if (w == task || !w->isVisibleTo(page)) continue;
      QString text;
      if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
      else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      else if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
      text = text.remove(QLatin1Char('&')).simplified();
      const std::string name = text.toStdString();
      if (HasLetterOrDigit(text) && std::find(f.inputs.begin(), f.inputs.end(), name) == f.inputs.end())
        f.inputs.push_back(name);
      collect(w);
    }
  };
  collect(page);
  delete form;
  return f;
}

// ---- The sources ----

struct Source {
  std::string name;   // the file name without ".html"
  std::string out;    // the page it becomes: "<number>.html" or "<name>.html"
  std::optional<TTextIndex> topic;  // the text topic it is named after
  std::string text;   // the file's content
  std::string title;  // its first heading's text, once known
};

class Generator {
 public:
  Generator(fs::path sources, std::string demo, fs::path output, std::string settings)
      : sources_(std::move(sources)), demo_(std::move(demo)), output_(std::move(output)), settings_(std::move(settings)),
        demoFile_(demo_) {}

  int Run();

 private:
  fs::path sources_;
  std::string demo_;
  fs::path output_;
  std::string settings_;
  IniFile demoFile_;
  std::map<int, std::vector<TTextIndex>> topicsByNumber_;
  std::map<std::string, TTextIndex> topicByName_;
  std::map<int, SheetOf> sheets_;
  bool failed_ = false;

  // The page being expanded.
  std::string lang_;
  const Source* page_ = nullptr;
  std::map<std::string, Source>* langSources_ = nullptr;
  int line_ = 0;
  std::vector<std::pair<std::string, std::string>>* keywords_ = nullptr;  // word, page

  void Fault(const std::string& file, int line, const std::string& reason) {
    std::cerr << "zf_helpgen: " << file << ':' << line << ": " << reason << '\n';
    failed_ = true;
  }
  void Fault(const std::string& reason) { Fault(lang_ + "/" + page_->name + ".html", line_, reason); }

  void ReadSources(const std::string& lang, std::map<std::string, Source>& out);
  std::string Expand(const std::string& text, bool headingOnly);
  std::string Placeholder(const std::string& inside, bool headingOnly);
  std::string CatalogueText(const std::vector<std::string>& args);
  std::string Example(const std::vector<std::string>& args);
  std::string Chart(const std::vector<std::string>& args);
  std::string Message(const std::vector<std::string>& args);
  // What a placeholder runs: a worksheet (menu command or section) on a worksheet file, and the
  // page to read; page 0 when the placeholder names none.
  struct Target {
    std::string sheet, file;
    std::string caseName;  // "@name" for a file of cases/, empty for the demonstration file
    int page = 0;
    // The marker's words after the kind: "<sheet> <page>" and " @name" for a case.
    std::string Marker() const { return sheet + " " + std::to_string(page) + (caseName.empty() ? "" : " " + caseName); }
  };
  // The run a placeholder names: "@name" (a file of cases/ and its worksheet), a worksheet on
  // the demonstration file, or the page's own worksheet on it; then an optional page number.
  // False after reporting the fault.
  bool RunOf(const std::vector<std::string>& args, Target& run);
  // The lines of the page the placeholder's run reaches (page 2 unless named), from a fresh
  // program state as the worksheet test driver starts. False after reporting the fault.
  bool PageLinesOf(const std::vector<std::string>& args, Target& run, std::vector<std::string>& lines);
  // The worksheet section that a case file holds; empty after reporting the fault.
  std::string CaseSection(const std::string& name, std::string& file);
  std::string Demo(const std::vector<std::string>& args);
  std::string Value(const std::vector<std::string>& args);
  std::string Reads(const std::vector<std::string>& args);
  std::string Limit(const std::vector<std::string>& args);
  // The deepest nesting of parentheses the worksheet accepts around the term of a key of its
  // demonstration section; 0 after reporting the fault.
  int SheetDepth(const std::string& sheet, const std::string& key, int fieldDepth);
  std::string Link(const std::vector<std::string>& args);
  std::string Index() const;
  std::string Menu(const std::string& menu);
  std::string CataloguePage(int number, const std::vector<TTextIndex>& topics, std::string& title);

  std::vector<std::pair<std::string, std::string>> titles_;  // title, page (of the language)
  std::map<std::string, QImage>* images_ = nullptr;  // the pictures of the language's pages
  std::map<std::string, std::string> limits_;  // limits found once for all languages
};

void Generator::ReadSources(const std::string& lang, std::map<std::string, Source>& out) {
  const fs::path folder = sources_ / lang;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  std::map<std::string, std::string> outputs;  // output page -> source name
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
    Source s;
    s.name = entry.path().stem().string();
    std::string bytes;
    if (ReadRegularFile(entry.path().string(), bytes) != TFileFault::None) {
      Fault(lang + "/" + s.name + ".html", 0, "cannot be read");
      continue;
    }
    s.text = bytes;
    const auto topic = topicByName_.find(s.name);
    if (topic != topicByName_.end()) {
      s.topic = topic->second;
      s.out = std::to_string(HelpContextOf(topic->second)) + ".html";
    } else if (s.name.empty() || s.name[0] == 'I' || std::isdigit(static_cast<unsigned char>(s.name[0]))) {
      Fault(lang + "/" + s.name + ".html", 0, "names no text topic (a general page's name starts with a small letter)");
      continue;
    } else {
      s.out = s.name + ".html";
    }
    if (!outputs.emplace(s.out, s.name).second) {
      Fault(lang + "/" + s.name + ".html", 0, "becomes " + s.out + " as " + outputs[s.out] + ".html does");
      continue;
    }
    out.emplace(s.name, std::move(s));
  }
}

std::string Generator::CatalogueText(const std::vector<std::string>& args) {
  // text:TOPIC:INDEX, ui:TOPIC:INDEX
  int index = 0;
  const auto topic = args.size() == 3 ? topicByName_.find(args[1]) : topicByName_.end();
  if (topic == topicByName_.end() || !ParseIndex(args[2], index)) {
    Fault("{{" + args[0] + ":TOPIC:INDEX}} names no topic and index");
    return {};
  }
  std::string text = Simplified(Plain(GetText(topic->second, index)));
  if (text.empty()) {
    Fault("the catalogue holds no text " + args[1] + " " + args[2] + " in this language");
    return {};
  }
  if (args[0] == "text") return Html(text);
  // A control's name without the " =" or ":" that leads to its field.
  while (!text.empty() && (text.back() == '=' || text.back() == ':' || text.back() == ' ')) text.pop_back();
  return "<b>" + Html(text) + "</b>";
}

std::string Generator::CaseSection(const std::string& name, std::string& file) {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  file = (sources_ / "cases" / (name + ".dat")).string();
  std::error_code ec;
  if (!plain || !fs::is_regular_file(file, ec)) {
    Fault("no case file cases/" + name + ".dat");
    return {};
  }
  const IniFile cases(file);
  std::string section;
  for (const SheetKind& kind : RegisteredSheets()) {
    if (kind.section.empty() || !cases.SectionExists(kind.section)) continue;
    if (!section.empty() && section != kind.section) {
      Fault("the case file cases/" + name + ".dat holds sections of several worksheets");
      return {};
    }
    section = kind.section;
  }
  if (section.empty()) Fault("the case file cases/" + name + ".dat holds no worksheet's section");
  return section;
}

bool Generator::RunOf(const std::vector<std::string>& args, Target& run) {
  run = {};
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (!rest.empty() && ParseIndex(rest.back(), run.page)) rest.pop_back();
  if (rest.size() > 1 || run.page < 0) {
    Fault("{{" + args[0] + "}} takes a worksheet or a case and a page number");
    return false;
  }
  if (!rest.empty() && rest[0].rfind('@', 0) == 0) {
    run.caseName = rest[0];
    run.sheet = CaseSection(rest[0].substr(1), run.file);
    return !run.sheet.empty();
  }
  run.file = demo_;
  if (!rest.empty()) {
    run.sheet = rest[0];
  } else {
    const auto own = page_->topic ? sheets_.find(*page_->topic) : sheets_.end();
    if (own == sheets_.end()) {
      Fault("{{" + args[0] + "}} on a page of no worksheet: name the worksheet ({{" + args[0] + ":MInteg}})");
      return false;
    }
    run.sheet = own->second.command;
  }
  const SheetKind* kind = FindSheetByCommand(run.sheet);
  if (!kind) kind = FindSheetBySection(run.sheet);
  if (!kind || kind->section.empty() || !demoFile_.SectionExists(kind->section)) {
    Fault("the demonstration file holds no section for the worksheet " + run.sheet);
    return false;
  }
  return true;
}

bool Generator::PageLinesOf(const std::vector<std::string>& args, Target& r, std::vector<std::string>& lines) {
  if (!RunOf(args, r)) return false;
  if (r.page == 0) r.page = 2;
  StartSheetRun(settings_, Language);
  std::string error;
  if (!RunSheetPage(r.file, r.sheet, r.page, lines, error)) {
    Fault(error);
    return false;
  }
  return true;
}

std::string Generator::Example(const std::vector<std::string>& args) {
  // example, example:PAGE, example:SHEET, example:SHEET:PAGE, example:@CASE, example:@CASE:PAGE
  Target r;
  std::vector<std::string> lines;
  if (!PageLinesOf(args, r, lines)) return {};
  for (const std::string& l : lines) {
    if (l.rfind("MESSAGE ", 0) != 0) continue;
    // A case is there to show its lines; a refusal is shown by {{message}}.
    if (!r.caseName.empty()) {
      Fault("the case " + r.caseName + " shows a message: " + l + " (show it with {{message:" + r.caseName + "}})");
      return {};
    }
    std::cerr << "zf_helpgen: warning: " << lang_ << "/" << page_->name << ".html:" << line_
              << ": the demonstration of " << r.sheet << " shows a message: " << l << '\n';
  }
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + Html(lines[i]);
  return "<!-- example " + r.Marker() + " -->\n<pre class=\"example\">" + joined + "</pre>";
}

std::string Generator::Message(const std::vector<std::string>& args) {
  // message:@CASE, message:@CASE:PAGE (and the same for a worksheet on the demonstration file):
  // the message box the worksheet shows on the way to the page (2 unless named), in bold.
  Target r;
  std::vector<std::string> lines;
  if (!PageLinesOf(args, r, lines)) return {};
  int n = 0;
  const std::size_t colon = lines.empty() ? std::string::npos : lines[0].find(':');
  if (lines.empty() || lines[0].rfind("MESSAGE ", 0) != 0 || colon == std::string::npos ||
      !ParseIndex(lines[0].substr(8, colon - 8), n)) {
    Fault("the worksheet " + r.sheet + " shows no message on the way to page " + std::to_string(r.page) +
          (r.caseName.empty() ? std::string() : " for the case " + r.caseName));
    return {};
  }
  return "<!-- message " + r.Marker() + " " + std::to_string(n) + " --><b>" + Html(Simplified(MessageText(n))) + "</b>";
}

namespace {
// The picture of the chart, scene or surface a worksheet's page shows; null when it shows none.
QImage DrawingOf(const TWorksheet& sheet, int page) {
  const QWidget* content = sheet.Content(page);
  if (const auto* chart = content->findChild<const RChart*>()) return chart->ToImage(false);
  if (const auto* scene = content->findChild<const Rot3D*>()) return scene->ToImage(false, true);
  if (const auto* surface = content->findChild<const Plot3D*>()) return surface->ToImage(false);
  return {};
}
}  // namespace

std::string Generator::Chart(const std::vector<std::string>& args) {
  // chart, chart:PAGE, chart:SHEET, chart:SHEET:PAGE, chart:@CASE[:PAGE]; without a page the
  // first page OK reaches that shows a drawing.
  Target r;
  if (!RunOf(args, r)) return {};
  StartSheetRun(settings_, Language);
  TSheetRun run;
  std::string error;
  if (!run.Open(r.sheet, error)) {
    Fault(error);
    return {};
  }
  run.Load(r.file);
  QImage image;
  int page = r.page;
  for (int i = 1; i < run.PageCount() && run.Messages().empty() && image.isNull(); ++i) {
    run.Ok();
    const int shown = run.CurrentPage() + 1;
    if (page == 0 || shown == page) {
      image = DrawingOf(run.Sheet(), shown - 1);
      if (!image.isNull()) page = shown;
    }
  }
  if (image.isNull()) {
    Fault("the worksheet " + r.sheet + " shows no drawing" + (page ? " on page " + std::to_string(page) : std::string()));
    return {};
  }
  r.page = page;
  const std::string file = (r.caseName.empty() ? r.sheet : "case-" + r.caseName.substr(1)) + "-" + std::to_string(page) + ".png";
  (*images_)[file] = image;
  return "<!-- chart " + r.Marker() + " -->\n<p class=\"chart\"><img src=\"" + file + "\"></p>";
}

std::string Generator::Demo(const std::vector<std::string>& args) {
  // demo, demo:KEY, demo:SHEET:KEY, demo:@CASE, demo:@CASE:KEY
  std::string section, file = demo_;
  const bool isCase = args.size() >= 2 && args.size() <= 3 && args[1].rfind('@', 0) == 0;
  if (isCase) {
    section = CaseSection(args[1].substr(1), file);
    if (section.empty()) return {};
  } else if (args.size() == 3) {
    const SheetKind* kind = FindSheetByCommand(args[1]);
    if (!kind) kind = FindSheetBySection(args[1]);
    if (kind) section = kind->section;
  } else if (args.size() <= 2) {
    const auto own = page_->topic ? sheets_.find(*page_->topic) : sheets_.end();
    if (own != sheets_.end()) section = own->second.section;
  }
  const IniFile source(file);
  if (section.empty() || !source.SectionExists(section)) {
    Fault("{{demo}} finds no demonstration section for this worksheet");
    return {};
  }
  if (args.size() == 1 || (isCase && args.size() == 2)) {
    std::string text = "[" + section + "]";
    for (const auto& [key, value] : source.ReadSectionValues(section)) text += "\n" + Html(key + "=" + value);
    return "<pre class=\"demo\">" + text + "</pre>";
  }
  const std::string& key = args.back();
  if (!source.ValueExists(section, key)) {
    Fault("the " + std::string(isCase ? "case " + args[1] : "demonstration") + " section " + section + " has no key " + key);
    return {};
  }
  return "<code>" + Html(source.ReadString(section, key, "")) + "</code>";
}

// ---- What the evaluator reads ----

namespace {

// The evaluator's value of a term (X = 0 unless given, the other variables 0) in an angle mode;
// nullopt when it refuses the term.
std::optional<Extended> ReadTerm(const std::string& term, int mode, Extended x = 0) {
  const int oldMode = AngleMode;
  AngleMode = mode;
  VarY = VarZ = VarK = 0;
  Extended value = 0;
  int code = 0;
  Evaluate(term, value, code, x);
  AngleMode = oldMode;
  if (code != 0) return std::nullopt;
  return value;
}

// The points at which two readings of a term are compared.
constexpr Extended kSamplePoints[] = {0.5L, 1.7L, 2.9L};

// Whether two terms are read alike: refused at the same sample points and equal (to rounding)
// at the others. "!" stands for a term refused everywhere.
bool ReadAlike(const std::string& term, const std::string& other) {
  for (Extended x : kSamplePoints) {
    const std::optional<Extended> a = ReadTerm(term, 1, x);
    const std::optional<Extended> b = other == "!" ? std::nullopt : ReadTerm(other, 1, x);
    if (a.has_value() != b.has_value()) return false;
    if (a && fabsl(*a - *b) > 64 * LDBL_EPSILON * std::max(fabsl(*a), fabsl(*b))) return false;
  }
  return true;
}

// A text may stand in an HTML comment.
bool CommentSafe(const std::string& text) { return text.find("--") == std::string::npos && text.find('>') == std::string::npos; }

// The angle modes by name.
int ModeOf(const std::string& name) { return name == "deg" ? 0 : name == "rad" ? 1 : name == "gon" ? 2 : -1; }

// The largest whole n from 0 up to 2^30 for which Accepts(n) holds, Accepts being true from 0 up to
// some bound and false beyond it; -1 when it fails at 0 or holds at 2^30.
int LargestAccepted(const std::function<bool(int)>& accepts) {
  if (!accepts(0)) return -1;
  int ok = 0, bad = 1;
  while (accepts(bad)) {
    if (bad >= (1 << 30)) return -1;
    ok = bad;
    bad *= 2;
  }
  while (bad - ok > 1) {
    const int mid = ok + (bad - ok) / 2;
    (accepts(mid) ? ok : bad) = mid;
  }
  return ok;
}

// The smallest positive number with two significant digits that is not read as 0, or the
// largest with three that is read at all, as typed ("3.4E-4932"); empty when there is none near
// the ends of the evaluator's range (10^±4932).
std::string TypedNumberLimit(bool smallest) {
  std::string limit;
  for (int e = 4900; e < 5000; ++e) {
    // The smallest mantissa read at this exponent (1.0 up to 9.9), or the largest (9.99 down).
    std::string atExponent;
    for (int m = 0; m < (smallest ? 90 : 900) && atExponent.empty(); ++m) {
      const std::string digits = std::to_string(smallest ? 10 + m : 999 - m);
      const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + (smallest ? "E-" : "E") + std::to_string(e);
      const std::optional<Extended> v = ReadTerm(text, 1);
      if (v && (!smallest || *v != 0)) atExponent = text;
    }
    if (atExponent.empty()) return limit;  // nothing at this exponent: the one before held the limit
    limit = atExponent;
  }
  return {};
}

std::string Nested(int depth, const std::string& inner) {
  return std::string(static_cast<std::size_t>(depth), '(') + inner + std::string(static_cast<std::size_t>(depth), ')');
}

}  // namespace

// The number the program shows, with the page's decimal sign.
std::string Generator::Value(const std::vector<std::string>& args) {
  // value:TERM, value:TERM:MODE (deg, rad, gon; rad when none is named): the evaluator's value
  // of the term (x = 0), or the message a field shows for a term it refuses.
  const int mode = args.size() == 3 ? ModeOf(args[2]) : 1;
  if (args.size() < 2 || args.size() > 3 || mode < 0 || !CommentSafe(args[1])) {
    Fault("{{value:TERM}} or {{value:TERM:deg|rad|gon}}, the term without \"--\" and \">\"");
    return {};
  }
  const std::optional<Extended> v = ReadTerm(args[1], mode);
  std::string shown = "<b>" + Html(Simplified(MessageText(22))) + "</b>";
  if (v) {
    shown = GeneralFloatText(8, *v);
    if (lang_ != "en") std::replace(shown.begin(), shown.end(), '.', ',');
    shown = Html(shown);
  }
  const std::string modeName = args.size() == 3 ? args[2] : "rad";
  return "<!--value:" + modeName + ":" + Html(args[1]) + "-->" + shown + "<!--/-->";
}

std::string Generator::Reads(const std::vector<std::string>& args) {
  // reads:TERM:READING|READING|...: the first reading the evaluator gives the term, as code; "!"
  // is a term it refuses (shown as the message of a refused field).
  if (args.size() != 3 || !CommentSafe(args[1]) || !CommentSafe(args[2])) {
    Fault("{{reads:TERM:READING|READING|...}}, the terms without \"--\" and \">\"");
    return {};
  }
  for (const std::string& reading : Split(args[2], '|')) {
    if (!ReadAlike(args[1], reading)) continue;
    const std::string shown = reading == "!" ? "<b>" + Html(Simplified(MessageText(22))) + "</b>" : "<code>" + Html(reading) + "</code>";
    return "<!--reads:" + Html(args[1]) + ":" + Html(reading) + "-->" + shown + "<!--/-->";
  }
  Fault("the evaluator reads " + args[1] + " as none of " + args[2]);
  return {};
}

int Generator::SheetDepth(const std::string& sheet, const std::string& key, int fieldDepth) {
  const SheetKind* kind = FindSheetByCommand(sheet);
  if (!kind) kind = FindSheetBySection(sheet);
  if (!kind || kind->section.empty() || !demoFile_.ValueExists(kind->section, key)) {
    Fault("the demonstration file has no key " + key + " for the worksheet " + sheet);
    return 0;
  }
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("depth.dat")).toStdString();
  const std::string term = demoFile_.ReadString(kind->section, key, "");
  // No worksheet reads deeper than a number field; a few levels less at most.
  for (int depth = fieldDepth; depth > 0 && depth > fieldDepth - 8; --depth) {
    {
      IniFile out(file, TIniAccess::Update);
      for (const auto& [k, v] : demoFile_.ReadSectionValues(kind->section)) out.WriteString(kind->section, k, k == key ? Nested(depth, term) : v);
      out.UpdateFile();
    }
    StartSheetRun(settings_, Language);
    std::vector<std::string> lines;
    std::string error;
    if (!RunSheetPage(file, sheet, 2, lines, error)) {
      Fault(error);
      return 0;
    }
    if (lines.empty() || lines[0].rfind("MESSAGE ", 0) != 0) return depth;
  }
  Fault("the worksheet " + sheet + " takes no term in parentheses in its key " + key);
  return 0;
}

std::string Generator::Limit(const std::vector<std::string>& args) {
  // limit:depth                 the deepest nesting of parentheses a number field reads
  // limit:depth:SHEET:KEY       the same for the term of a worksheet's key (demonstration section)
  // limit:smallest, limit:largest  the smallest positive and the largest number one may type
  //                             (two and three significant digits) that are not read as 0 or
  //                             refused
  // limit:TERM                  the largest whole N for which the term with N in it is read
  // limit:savewait              the seconds a save waits at most for a file another program holds
  std::string what;
  for (std::size_t i = 1; i < args.size(); ++i) what += (i > 1 ? ":" : "") + args[i];
  if (args.size() < 2 || !CommentSafe(what)) {
    Fault("{{limit:depth}}, {{limit:depth:SHEET:KEY}}, {{limit:smallest}}, {{limit:largest}}, {{limit:savewait}} or "
          "{{limit:TERM with N}}");
    return {};
  }
  auto found = limits_.find(what);
  if (found == limits_.end()) {
    const auto fieldDepth = [] { return LargestAccepted([](int n) { return ReadTerm(Nested(n, "1"), 1).has_value(); }); };
    std::string value;
    if (what == "depth") {
      value = std::to_string(fieldDepth());
    } else if (what == "savewait") {
      value = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(SaveLockWait).count());
    } else if (args[1] == "depth" && args.size() == 4) {
      const int depth = SheetDepth(args[2], args[3], fieldDepth());
      if (depth == 0) return {};
      value = std::to_string(depth);
    } else if (what == "smallest" || what == "largest") {
      value = what == "smallest" ? TypedNumberLimit(true) : TypedNumberLimit(false);
      if (value.empty()) {
        Fault("no limit of typed numbers found");
        return {};
      }
    } else {
      const std::string& term = what;
      const int n = term.find('N') == std::string::npos ? -1 : LargestAccepted([&](int k) {
        std::string t = term;
        for (std::size_t at; (at = t.find('N')) != std::string::npos;) t.replace(at, 1, std::to_string(k));
        return ReadTerm(t, 1).has_value();
      });
      if (n < 0) {
        Fault("{{limit:" + term + "}}: no largest N for which the term is read");
        return {};
      }
      value = std::to_string(n);
    }
    found = limits_.emplace(what, value).first;
  }
  std::string shown = found->second;
  const bool number = what == "smallest" || what == "largest";
  if (number && lang_ != "en") std::replace(shown.begin(), shown.end(), '.', ',');
  return "<!--limit:" + Html(what) + "-->" + (number ? "<code>" + Html(shown) + "</code>" : Html(shown)) + "<!--/-->";
}

std::string Generator::Link(const std::vector<std::string>& args) {
  // link:NAME, link:NAME#ANCHOR
  if (args.size() != 2) {
    Fault("{{link:NAME}} names one page");
    return {};
  }
  const std::size_t hash = args[1].find('#');
  const std::string name = args[1].substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : args[1].substr(hash);
  const auto written = langSources_->find(name);
  if (name == "index" && written == langSources_->end())
    return "<a href=\"index.html" + anchor + "\">" + Html(kProgram + " - " + Plain(GetText(IHelp, 1))) + "</a>";
  if (written != langSources_->end())
    return "<a href=\"" + written->second.out + anchor + "\">" + Html(written->second.title) + "</a>";
  const auto topic = topicByName_.find(name);
  if (topic != topicByName_.end() && !anchor.empty()) {
    Fault("the page of " + name + " is not written yet: it has no anchor " + anchor);
    return {};
  }
  if (topic != topicByName_.end()) {
    const std::string caption = Simplified(Plain(GetText(topic->second, 0)));
    return "<a href=\"" + std::to_string(HelpContextOf(topic->second)) + ".html\">" +
           Html(caption.empty() ? name : caption) + "</a>";
  }
  Fault("{{link:" + args[1] + "}}: no page " + name + " in this language");
  return {};
}

std::string Generator::Placeholder(const std::string& inside, bool headingOnly) {
  const std::vector<std::string> args = Split(inside, ':');
  const std::string& kind = args[0];
  if (kind == "caption" && args.size() == 1) {
    if (!page_->topic) {
      Fault("{{caption}} on a page named after no topic");
      return {};
    }
    return Html(Simplified(Plain(GetText(*page_->topic, 0))));
  }
  if (kind == "text" || kind == "ui") return CatalogueText(args);
  if (kind == "msg" && args.size() == 2) {
    int n = 0;
    const std::string text = ParseIndex(args[1], n) ? Simplified(MessageText(n)) : std::string();
    if (text.empty()) {
      Fault("{{msg:" + args[1] + "}} names no message");
      return {};
    }
    return "<b>" + Html(text) + "</b>";
  }
  if (headingOnly) return {};
  if (kind == "example") return Example(args);
  if (kind == "chart") return Chart(args);
  if (kind == "message") return Message(args);
  if (kind == "demo") return Demo(args);
  if (kind == "value") return Value(args);
  if (kind == "reads") return Reads(args);
  if (kind == "limit") return Limit(args);
  if (kind == "link") return Link(args);
  if (kind == "keywords" && args.size() == 2) {
    for (const std::string& word : Split(args[1], ';'))
      if (!Simplified(word).empty()) keywords_->emplace_back(Simplified(word), page_->out);
    return {};
  }
  if (kind == "index" && args.size() == 1) return Index();
  if (kind == "menu" && args.size() == 2) return Menu(args[1]);
  Fault("unknown placeholder {{" + inside + "}}");
  return {};
}

// Replaces every placeholder; with headingOnly, only those a heading may hold.
std::string Generator::Expand(const std::string& text, bool headingOnly) {
  std::string out;
  line_ = 1;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find("{{", from);
    const std::size_t stop = open == std::string::npos ? text.size() : open;
    line_ += static_cast<int>(std::count(text.begin() + from, text.begin() + stop, '\n'));
    out.append(text, from, stop - from);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("}}", open + 2);
    if (close == std::string::npos) {
      Fault("{{ without }}");
      break;
    }
    out += Placeholder(text.substr(open + 2, close - open - 2), headingOnly);
    line_ += static_cast<int>(std::count(text.begin() + open, text.begin() + close, '\n'));
    from = close + 2;
  }
  return out;
}

// Every page's title and the keywords of the written pages in alphabetical order, each a link;
// a word that leads to several pages names each of them by its title.
std::string Generator::Index() const {
  std::vector<std::pair<std::string, std::string>> entries = titles_;
  entries.insert(entries.end(), keywords_->begin(), keywords_->end());
  QCollator collator{QLocale(QString::fromLatin1(lang_.c_str()))};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // By word, then by page: the entries of one word and page stand together, a title first.
  std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
    const int c = collator.compare(QString::fromStdString(a.first), QString::fromStdString(b.first));
    return c != 0 ? c < 0 : a.second < b.second;
  });
  // Words that differ only in case are one entry ("Newton's Method", the title, and "Newton's
  // method", a keyword of the same page); each page once under it.
  const auto sameWord = [&](const std::string& a, const std::string& b) {
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) == 0;
  };
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [&](const auto& a, const auto& b) { return a.second == b.second && sameWord(a.first, b.first); }),
                entries.end());
  auto titleOf = [this](const std::string& page) {
    const auto t = std::find_if(titles_.begin(), titles_.end(), [&](const auto& e) { return e.second == page; });
    return t != titles_.end() ? t->first : page;
  };
  std::string out = "<ul class=\"index\">\n";
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t end = i + 1;
    while (end < entries.size() && sameWord(entries[end].first, entries[i].first)) ++end;
    if (end == i + 1) {
      out += "<li><a href=\"" + entries[i].second + "\">" + Html(entries[i].first) + "</a></li>\n";
    } else {
      out += "<li>" + Html(entries[i].first) + ": ";
      for (std::size_t k = i; k < end; ++k)
        out += std::string(k > i ? ", " : "") + "<a href=\"" + entries[k].second + "\">" + Html(titleOf(entries[k].second)) + "</a>";
      out += "</li>\n";
    }
    i = end;
  }
  return out + "</ul>";
}

// The calculators of a main-menu group in menu order, each a link to its page; the Platonic
// solids under the submenu's caption.
std::string Generator::Menu(const std::string& menu) {
  std::string out;
  bool inPlaton = false;
  for (const TCalcCommand& c : CalculatorCommands()) {
    if (menu != c.menu || c.item == std::string(DesktopCalcItem)) continue;
    if (c.inPlaton && !inPlaton) out += "<li>" + Html(Simplified(Plain(GetText(IPLaton, 0)))) + "\n<ul>\n";
    if (!c.inPlaton && inPlaton) out += "</ul></li>\n";
    inPlaton = c.inPlaton;
    out += "<li>" + Link({"link", std::string(TopicIdentifier(c.topic))}) + "</li>\n";
  }
  if (inPlaton) out += "</ul></li>\n";
  if (out.empty()) {
    Fault("{{menu:" + menu + "}} names no menu with calculators (MAlg, MGeo2d, MGeo3d, MAna, MSto, MLin)");
    return {};
  }
  return "<ul class=\"menu\">\n" + out + "</ul>";
}

// The page of a context number without a written page: from the catalogue and the worksheets;
// the title is the program's name when no topic of the number has a text.
std::string Generator::CataloguePage(int number, const std::vector<TTextIndex>& topics, std::string& title) {
  std::string body;
  title.clear();
  for (TTextIndex t : topics) {
    const auto kind = sheets_.find(t);
    const SheetFacts f = kind != sheets_.end() ? ReadSheet(kind->second.command) : SheetFacts{};
    const std::string caption = !f.title.empty() ? f.title : Plain(GetText(t, 0));
    if (caption.empty()) continue;
    if (title.empty()) title = caption;
    else body += "<h2>" + Html(caption) + "</h2>\n";
    if (!f.title.empty()) {
      if (!f.task.empty()) body += "<p>" + Html(f.task) + "</p>\n";
      if (!f.inputs.empty()) {
        body += "<h3>" + Html(f.inputsHeading) + "</h3>\n<ul>\n";
        for (const std::string& name : f.inputs) body += "<li>" + Html(name) + "</li>\n";
        body += "</ul>\n";
      }
      continue;
    }
    // Index 1 of a calculator's topic is its task.
    const std::string task = t >= IPrim && t <= IPseudo ? GetText(t, 1) : std::string();
    if (!task.empty()) body += "<p>" + Html(task) + "</p>\n";
  }
  if (title.empty()) title = kProgram;
  return "<h1>" + Html(title) + "</h1>\n" + body;
}

int Generator::Run() {
  for (int t = 0; t < TextTopicCount; ++t) {
    topicsByNumber_[HelpContextOf(TTextIndex(t))].push_back(TTextIndex(t));
    const std::string_view name = TopicIdentifier(TTextIndex(t));
    if (!name.empty()) topicByName_.emplace(std::string(name), TTextIndex(t));
  }
  if (!demoFile_.Readable() || demoFile_.Fault() == TFileFault::Missing) {
    std::cerr << "zf_helpgen: cannot read the demonstration file " << demo_ << '\n';
    return 1;
  }
  StartSheetRun(settings_, 0);
  sheets_ = SheetsByTopic();

  std::map<std::string, std::map<std::string, std::string>> pagesOf;  // language -> file -> content
  std::map<std::string, std::map<std::string, QImage>> imagesOf;      // language -> file -> picture
  for (const auto& [language, code] : kLanguages) {
    lang_ = code;
    StartSheetRun(settings_, language);
    std::map<std::string, Source> sources;
    ReadSources(code, sources);
    langSources_ = &sources;
    std::vector<std::pair<std::string, std::string>> keywords;
    keywords_ = &keywords;
    images_ = &imagesOf[code];
    titles_.clear();

    // Every page's title first, so that links can name the page they lead to.
    std::set<std::string> written;
    for (auto& [name, s] : sources) {
      page_ = &s;
      const std::size_t open = s.text.find("<h1>"), close = s.text.find("</h1>");
      if (open == std::string::npos || close == std::string::npos || close < open) {
        line_ = 1;
        Fault("a page begins with its heading <h1>...</h1>");
        continue;
      }
      s.title = TextOf(Expand(s.text.substr(open + 4, close - open - 4), true));
      written.insert(s.out);
      if (s.out != "index.html") titles_.emplace_back(s.title, s.out);
    }
    // The written pages but the contents, whose index lists the others' keywords.
    std::map<std::string, std::string>& pages = pagesOf[code];
    const std::string contentsTitle = kProgram + " - " + Plain(GetText(IHelp, 1));
    const std::string backLink = "<p class=\"contents\"><a href=\"index.html\">" + Html(Plain(GetText(IHelp, 1))) + "</a></p>\n";
    for (auto& [name, s] : sources) {
      if (s.out == "index.html" || s.title.empty()) continue;
      page_ = &s;
      pages[s.out] = Page(code, s.title, "written", Expand(s.text, false) + backLink);
    }
    if (failed_) continue;  // the faults of the other languages are still reported

    // The pages made from the catalogue, where none is written (none for the windows that the
    // pages of their worksheets explain).
    for (const auto& [number, topics] : topicsByNumber_) {
      const std::string out = std::to_string(number) + ".html";
      if (written.count(out) || std::all_of(topics.begin(), topics.end(), HelpOnWorksheetPage)) continue;
      std::string title;
      const std::string body = CataloguePage(number, topics, title);
      // Topics without a text of their own (no window shows them) would get a title and
      // nothing else: no page.
      if (title == kProgram) continue;
      pages[out] = Page(code, title, "catalogue", body);
      if (number != 1000) titles_.emplace_back(Simplified(title), out);
    }
    // The contents: written, or a list of the pages.
    const auto contents = std::find_if(sources.begin(), sources.end(), [](const auto& e) { return e.second.out == "index.html"; });
    if (contents != sources.end()) {
      page_ = &contents->second;
      pages["index.html"] = Page(code, contents->second.title, "written", Expand(contents->second.text, false));
    } else {
      std::string list = "<h1>" + Html(contentsTitle) + "</h1>\n<ul>\n";
      for (const auto& [number, topics] : topicsByNumber_) {
        const std::string out = std::to_string(number) + ".html";
        const auto title = std::find_if(titles_.begin(), titles_.end(), [&](const auto& e) { return e.second == out; });
        if (number != 1000 && title != titles_.end())
          list += "<li><a href=\"" + out + "\">" + Html(title->first) + "</a></li>\n";
      }
      pages["index.html"] = Page(code, contentsTitle, "catalogue", list + "</ul>\n");
    }
  }
  if (failed_) return 1;

  // Each folder holds the pages of this run only.
  for (const auto& [code, pages] : pagesOf) {
    const fs::path folder = output_ / code;
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    for (const auto& [file, content] : pages) {
      if (!Write(folder / file, content)) {
        std::cerr << "zf_helpgen: cannot write " << (folder / file) << '\n';
        return 1;
      }
    }
    for (const auto& [file, image] : imagesOf[code]) {
      if (!image.save(QString::fromStdString((folder / file).string()), "PNG")) {
        std::cerr << "zf_helpgen: cannot write " << (folder / file) << '\n';
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: zf_helpgen <sources folder> <demonstration worksheet file> <output folder>\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The settings of a fresh installation, from a folder of their own.
  QTemporaryDir settingsDir;
  if (!settingsDir.isValid()) {
    std::cerr << "zf_helpgen: no folder for the settings\n";
    return 1;
  }
  // A worksheet that has something to say while it opens says it to nobody here.
  SetMessageInterceptor([](const QString&, const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
    return static_cast<int>(QMessageBox::Ok);
  });
  Generator generator(argv[1], argv[2], argv[3], settingsDir.path().toStdString() + "/");
  const int result = generator.Run();
  FreeSettings();
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (result == 0) std::cout << "zf_helpgen: help pages written in " << seconds << " s\n";
  return result;
}

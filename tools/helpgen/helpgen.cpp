// Writes the help pages of the built-in languages from the catalogue's texts:
//   <out>/de/, <out>/en/, <out>/fr/: index.html (contents) and <number>.html for every help
//   context number, holding the caption and the task text of each topic with that number; a
//   calculator's page holds its worksheet's title, task text and the names of its inputs, read
//   from the worksheet itself (created offscreen in each language).
// Usage: zf_helpgen <output folder>
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UMessage.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"

namespace fs = std::filesystem;

namespace {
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

std::string Page(const std::string& lang, const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"" + lang + "\"><head><meta charset=\"utf-8\"><title>" + Html(title) +
         "</title></head>\n<body>\n" + body + "</body></html>\n";
}

// What a worksheet shows a user on its input page.
struct SheetFacts {
  std::string title;
  std::string task;
  std::string inputsHeading;  // the input page's caption
  std::vector<std::string> inputs;
};

bool HasLetterOrDigit(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The facts of every registered worksheet in the current language, by its topic.
std::map<int, SheetFacts> ReadSheets() {
  std::map<int, SheetFacts> facts;
  for (const SheetKind& kind : RegisteredSheets()) {
    QWidget* form = kind.create(nullptr);
    auto* sheet = dynamic_cast<TWorksheet*>(form);
    if (!sheet || facts.count(sheet->Topic())) {
      delete form;
      continue;
    }
    sheet->show();
    QApplication::processEvents();
    SheetFacts f;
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
    facts[sheet->Topic()] = f;
    delete form;
  }
  return facts;
}

bool Write(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zf_helpgen <output folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The settings of a fresh installation, from a folder of their own.
  QTemporaryDir settingsDir;
  const std::string settings = settingsDir.path().toStdString() + "/";
  InitSettings({settings, settings, settings});
  // A worksheet that has something to say while it opens says it to nobody here.
  SetMessageInterceptor([](const QString&, const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
    return static_cast<int>(QMessageBox::Ok);
  });
  const fs::path root = argv[1];
  // Topics by context number, in catalogue order.
  std::map<int, std::vector<TTextIndex>> pages;
  for (int t = 0; t < TextTopicCount; ++t) pages[HelpContextOf(TTextIndex(t))].push_back(TTextIndex(t));

  const std::pair<int, const char*> languages[] = {{0, "de"}, {1, "en"}, {2, "fr"}};
  for (const auto& [language, code] : languages) {
    Language = language;
    SetSharedFonts();
    ApplyZoomLayout();
    const std::map<int, SheetFacts> sheets = ReadSheets();
    const fs::path folder = root / code;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string program = "Zifferon";
    const std::string contentsTitle = program + " - " + Plain(GetText(IHelp, 1));

    std::string contents = "<h1>" + Html(contentsTitle) + "</h1>\n<ul>\n";
    for (const auto& [number, topics] : pages) {
      std::string body;
      std::string title;
      for (TTextIndex t : topics) {
        const auto sheet = sheets.find(t);
        const std::string caption = sheet != sheets.end() ? sheet->second.title : Plain(GetText(t, 0));
        if (caption.empty()) continue;
        if (title.empty()) title = caption;
        else body += "<h2>" + Html(caption) + "</h2>\n";
        if (sheet != sheets.end()) {
          const SheetFacts& f = sheet->second;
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
      if (title.empty()) title = program;
      body = "<h1>" + Html(title) + "</h1>\n" + body + "<p><a href=\"index.html\">" + Html(contentsTitle) + "</a></p>\n";
      if (!Write(folder / (std::to_string(number) + ".html"), Page(code, title, body))) {
        std::cerr << "zf_helpgen: cannot write " << (folder / (std::to_string(number) + ".html")) << "\n";
        return 1;
      }
      if (number != 1000 && title != program)
        contents += "<li><a href=\"" + std::to_string(number) + ".html\">" + Html(title) + "</a></li>\n";
    }
    contents += "</ul>\n";
    if (!Write(folder / "index.html", Page(code, contentsTitle, contents))) {
      std::cerr << "zf_helpgen: cannot write " << (folder / "index.html") << "\n";
      return 1;
    }
  }
  FreeSettings();
  return 0;
}

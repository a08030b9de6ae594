// Writes the help pages of the built-in languages from the catalogue's texts:
//   <out>/de/, <out>/en/, <out>/fr/: index.html (contents) and <number>.html for every help
//   context number, holding the caption and the task text of each topic with that number.
// Usage: zf_helpgen <output folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/settings/Uinit.h"
#include "core/text/UText.h"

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
  const fs::path root = argv[1];
  // Topics by context number, in catalogue order.
  std::map<int, std::vector<TTextIndex>> pages;
  for (int t = 0; t < TextTopicCount; ++t) pages[HelpContextOf(TTextIndex(t))].push_back(TTextIndex(t));

  const std::pair<int, const char*> languages[] = {{0, "de"}, {1, "en"}, {2, "fr"}};
  for (const auto& [language, code] : languages) {
    Language = language;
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
        const std::string caption = Plain(GetText(t, 0));
        if (caption.empty()) continue;
        if (title.empty()) title = caption;
        else body += "<h2>" + Html(caption) + "</h2>\n";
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
  return 0;
}

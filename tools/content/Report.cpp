/*
 * Turns a finished report into readable text. write prints the totals, then the problems kind by
 * kind through problemsOf, then the assets grouped under their section headings, and last the
 * texts. It only reads the report, so it can be called repeatedly.
 */
#include <algorithm>
#include <map>
#include <ostream>

#include "tools/content/Content.h"

namespace content {

namespace {

const char* title(Problem::Kind kind) {
  switch (kind) {
    case Problem::Kind::Missing: return "missing (a reference to something that does not exist)";
    case Problem::Kind::Unused: return "unused (nothing refers to it)";
    case Problem::Kind::Language: return "language (a text without both languages)";
    case Problem::Kind::Glyph: return "glyph (a character the font cannot draw)";
  }
  return "";
}

// "sprite", or "data StageData", or "template Enemy": the report's sections.
std::string section(const Asset& asset) { return asset.group.empty() ? asset.kind : asset.kind + " " + asset.group; }

}  // namespace

// The lines keep the order in which the scan added them.
std::vector<std::string> Report::problemsOf(Problem::Kind kind) const {
  std::vector<std::string> lines;
  for (const Problem& problem : problems)
    if (problem.kind == kind) lines.push_back(problem.line);
  return lines;
}

void Report::write(std::ostream& out) const {
  out << "Content report: " << assets.size() << " assets, " << texts.size() << " texts, " << problems.size() << " problems\n";
  // The kinds are listed by hand: a new one needs an entry here and in title, or it is counted in
  // the first line but never printed.
  for (Problem::Kind kind : {Problem::Kind::Missing, Problem::Kind::Unused, Problem::Kind::Language, Problem::Kind::Glyph}) {
    const std::vector<std::string> lines = problemsOf(kind);
    if (lines.empty()) continue;
    out << "\n== problems: " << title(kind) << "\n";
    for (const std::string& line : lines) out << "  " << line << "\n";
  }
  // The map sorts the headings, so "data StageData" comes before "sprite"; within a section the
  // assets keep their order in the report.
  std::map<std::string, std::vector<const Asset*>> sections;
  for (const Asset& asset : assets) sections[section(asset)].push_back(&asset);
  for (const auto& [name, list] : sections) {
    out << "\n== " << name << " (" << list.size() << ")\n";
    for (const Asset* asset : list) {
      out << "  " << asset->name << "  [" << asset->file << "]\n";
      for (const std::string& user : asset->usedBy) out << "      used by " << user << "\n";
    }
  }
  out << "\n== texts (" << texts.size() << ")\n";
  for (const Text& text : texts) {
    out << "  " << text.where << "\n      en: " << text.en << "\n";
    // A fixed label has only the one text to show.
    if (text.localized) out << "      jp: " << text.jp << "\n";
  }
}

}  // namespace content

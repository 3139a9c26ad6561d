/*
 * Gathers the strings that may name assets, and the texts a player may read, from parsed data
 * files and C++ sources. The four public walkers each append to the caller's Found and clear
 * nothing, so one Found can collect many files. Components, data assets and Tiled properties all
 * hand their field values to walkValue, which recurses through arrays and objects, while source
 * files are matched line by line with regular expressions. Nothing is looked up here: each entry
 * only carries where it was found.
 */
#include "tools/content/Walk.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

namespace content {

namespace {

// A LocalizedString in data: an object of "en" and "jp" texts and nothing else.
bool isText(const eng::Value& v) {
  // The size test matters because all_of is true for an empty range, so {} would otherwise count
  // as a text. One language is enough: {"en": "Hi"} passes, while {"en": "Hi", "size": 2} does
  // not.
  if (!v.isObject() || v.size() == 0) return false;
  return std::all_of(v.members().begin(), v.members().end(), [](const auto& member) {
    return (member.first == "en" || member.first == "jp") && member.second.isString();
  });
}

// A string ending in the extension of an asset file is a path to it.
bool isPath(const std::string& text) {
  static const char* const extensions[] = {".png", ".json", ".tmj", ".tsj", ".wav", ".ogg", ".ttf", ".ttc", ".otf"};
  return std::any_of(std::begin(extensions), std::end(extensions), [&](const char* ext) {
    const std::size_t length = std::strlen(ext);
    // The strict comparison keeps the subtraction from wrapping and means a bare ".png" is no
    // path. For "a.png" the last 4 of 5 characters are compared, case included.
    return text.size() > length && text.compare(text.size() - length, length, ext) == 0;
  });
}

// Any value of a field: strings may name assets, texts are collected, the rest is walked.
void walkValue(const eng::Value& v, const std::string& file, const std::string& field, Found& found,
               const std::string& self = {}) {
  // Every non-empty string is recorded, even an ordinary word; the isPath flag only tells file
  // paths from possible names.
  if (v.isString() && !v.asString().empty()) found.references.push_back({v.asString(), file, field, isPath(v.asString()), self});
  if (isText(v)) {
    // Returning here keeps the two translations from being walked as members and recorded as
    // references.
    found.texts.push_back({file + ": " + field, v.getString("en"), v.getString("jp"), true});
    return;
  }
  // Items share the field name of their array, while object members extend it: a list "drops" of
  // {"item": "coin"} under "Chest" gives "Chest.drops.item".
  if (v.isArray())
    for (const eng::Value& item : v.items()) walkValue(item, file, field, found, self);
  if (v.isObject())
    for (const auto& [key, member] : v.members()) walkValue(member, file, field + "." + key, found, self);
}

bool hasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so Japanese counts as letters. The
    // cast is needed because isalpha is undefined for negative values. "12/30" has no letters.
    return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
  });
}

bool isLabel(const std::string& type) { return type == "UIText" || type == "TextMesh"; }

bool hasComponent(const eng::Value& node, const std::string& type) {
  const eng::Value* components = node.find("components");
  if (!components || !components->isArray()) return false;
  return std::any_of(components->items().begin(), components->items().end(),
                     [&](const eng::Value& c) { return c.isObject() && c.getString("type") == type; });
}

// A label's own text shows in every language: only one a `SetTextByLanguage` fills, or one
// without letters (a count), is fine for players.
void walkLabel(const eng::Value& node, const eng::Value& text, const std::string& where, bool developer, Found& found) {
  if (!text.isString() || !hasLetter(text.asString()) || hasComponent(node, "SetTextByLanguage")) return;
  // The same string is stored for both languages, since the label shows it whichever is chosen.
  found.texts.push_back({where, text.asString(), text.asString(), false, developer});
}

void walkNode(const eng::Value& node, const std::string& file, const std::string& at, bool developer, Found& found) {
  if (!node.isObject()) return;
  if (const eng::Value* base = node.find("template"); base && base->isString())
    found.references.push_back({base->asString(), file, "template", false, {}});
  if (const eng::Value* components = node.find("components"); components && components->isArray())
    for (const eng::Value& component : components->items()) {
      if (!component.isObject()) continue;
      const std::string type = component.getString("type");
      for (const auto& [key, value] : component.members()) {
        // The component's type is already the prefix of the field name; walked as a value, it
        // would be recorded as a reference.
        if (key == "type" || key == "enabled") continue;
        if (isLabel(type) && key == "text") walkLabel(node, value, file + ": " + at + type + ".text", developer, found);
        else walkValue(value, file, type + "." + key, found);
      }
    }
  // The path grows by one name per level, with the template's name for a child that has none: a
  // UIText on "Title" inside "Panel" is reported at "Panel/Title/UIText.text".
  if (const eng::Value* children = node.find("children"); children && children->isArray())
    for (const eng::Value& child : children->items())
      walkNode(child, file, at + child.getString("name", child.getString("template")) + "/", developer, found);
}

void walkProperties(const eng::Value& properties, const std::string& owner, const std::string& file, Found& found) {
  for (const eng::Value& property : properties.items()) {
    // In Tiled an "object" property holds the id of another placed object, which names no asset.
    if (!property.isObject() || property.getString("type") == "object") continue;
    std::string name = property.getString("name");
    // Without a dot, find returns npos and adding 1 wraps to 0, so the whole name is kept. Only
    // the part up to the first dot is cut.
    name = name.substr(name.find('.') + 1);  // "Hopper.speed" and "speed" set the same field
    if (const eng::Value* value = property.find("value")) walkValue(*value, file, owner + "." + name, found);
  }
}

// Tiled: "source" and "image" are paths, a placed object's type names a template ("water"
// makes a water volume), properties are designer fields of what the object places.
void walkTiledValue(const eng::Value& v, const std::string& file, bool mapObject, Found& found) {
  // The flag passes through the array to its items, so the entries of "objects" count as placed
  // objects. A layer's own type, such as "objectgroup", is met with the flag false and is not
  // recorded.
  if (v.isArray())
    for (const eng::Value& item : v.items()) walkTiledValue(item, file, mapObject, found);
  if (!v.isObject()) return;
  const std::string type = v.getString("type");
  if (mapObject && !type.empty() && type != "water") found.references.push_back({type, file, "object type", false, {}});
  for (const auto& [key, member] : v.members()) {
    if ((key == "source" || key == "image") && member.isString()) found.references.push_back({member.asString(), file, key, true, {}});
    else if (key == "properties" && member.isArray()) walkProperties(member, mapObject ? type : "tileset", file, found);
    else if (member.isArray() || member.isObject()) walkTiledValue(member, file, key == "objects", found);
  }
}

std::string unescape(const std::string& literal) {
  std::string out;
  // The increment inside the expression consumes the escaped character, so an escaped backslash
  // yields one backslash and does not escape what follows it.
  for (std::size_t i = 0; i < literal.size(); ++i) out += literal[i] == '\\' && i + 1 < literal.size() ? literal[++i] : literal[i];
  return out;
}

void walkSourceFile(const std::filesystem::path& file, const std::string& name, Found& found) {
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  // Both patterns run over the same line, so the strings of a LocalizedString are recorded as
  // references as well as a text.
  static const std::regex text(R"re(LocalizedString\s*\w*\s*\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\})re");
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::size_t code = line.find_first_not_of(" \t");
    // Skipped lines still advance the number in the loop header, so reported line numbers match
    // the file.
    if (code == std::string::npos || line.compare(code, 2, "//") == 0) continue;
    const std::string where = name + ":" + std::to_string(number);
    for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
      found.references.push_back({unescape((*m)[1]), where, "code", false, {}});
    for (std::sregex_iterator m(line.begin(), line.end(), text), end; m != end; ++m)
      found.texts.push_back({where, unescape((*m)[1]), unescape((*m)[2]), true});
  }
}

}  // namespace

void walkObjectTree(const eng::Value& root, const std::string& file, bool developer, Found& found) {
  walkNode(root, file, "", developer, found);
  if (const eng::Value* objects = root.find("objects"); objects && objects->isArray())
    for (const eng::Value& object : objects->items())
      walkNode(object, file, object.getString("name", object.getString("template")) + "/", developer, found);
}

void walkDataAsset(const eng::Value& asset, const std::string& file, Found& found) {
  const std::string kind = asset.getString("kind");
  const std::string self = asset.getString("name");
  for (const auto& [key, value] : asset.members())
    if (key != "kind" && key != "name") walkValue(value, file, kind + "." + key, found, self);
}

void walkTiled(const eng::Value& root, const std::string& file, Found& found) { walkTiledValue(root, file, false, found); }

void walkCode(const std::filesystem::path& folder, const std::filesystem::path& base, Found& found) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an end iterator and so no files,
  // instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the order of the findings
  // repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    walkSourceFile(file, std::filesystem::relative(file, base).generic_string(), found);
}

}  // namespace content

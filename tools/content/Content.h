#pragma once
// The content report: every asset the game ships (sprites, sounds, music, stage maps, tilesets,
// templates, scenes, data assets, any other file) with where it is used, every text the player
// reads, and what is wrong with them: a reference to something that does not exist, an asset
// nothing refers to, a text without both languages, a character the game's font cannot draw.
// References are recognised by their form, never by a list of assets: a file path, or a name
// of a sprite, clip, template, scene or data asset, in any field of any data file, or a string
// literal in the game's code. A field that names assets elsewhere names one everywhere, so a
// value of it that names nothing is a dangling reference.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace content {

struct Asset {
  std::string kind;   // "sprite", "sound", "music", "map", "tileset", "template", "scene", "data", "file"
  std::string name;   // how data names it: "enemies/green_slime", "Balloon", "Meadow Path"
  std::string file;   // relative to the assets folder
  std::string group;  // a data asset's kind ("StageData"), "Enemy" for a template tagged so
  std::vector<std::string> usedBy;  // "templates/Coin.json: SpriteRenderer.sprite", "game/x.cpp:12"
};

struct Text {
  std::string where;  // file and field
  std::string en;
  std::string jp;
  bool localized = true;  // false: a fixed label that shows `en` in both languages
  bool developer = false;  // in a scene for developers, not for players
};

struct Problem {
  enum class Kind { Missing, Unused, Language, Glyph };
  Kind kind;
  std::string line;
};

struct Sources {
  std::filesystem::path assets;
  std::vector<std::filesystem::path> code;  // folders whose string literals name assets
  std::filesystem::path font;               // the face the game draws with; empty: no glyph check
  std::vector<std::string> developerScenes;  // scenes whose fixed labels are not for players
};

struct Report {
  std::vector<Asset> assets;
  std::vector<Text> texts;
  std::vector<Problem> problems;

  std::vector<std::string> problemsOf(Problem::Kind kind) const;
  /// Readable text: the problems first, then every asset by kind with its users, then the texts.
  void write(std::ostream& out) const;
};

Report scan(const Sources& sources);

/// The font file the game opens for these assets: the render settings' "font", else the
/// system's Japanese-capable face; empty when there is none.
std::filesystem::path gameFont(const std::filesystem::path& assets);

}  // namespace content

#pragma once
// Reading the data files and the code for references and texts.
#include <string>
#include <vector>

#include "engine/data/Value.h"
#include "tools/content/Content.h"

namespace content {

/// A string that may name an asset: where it was found and in which field.
struct Reference {
  std::string text;
  std::string from;   // the file, relative to the assets folder, or "game/x.cpp:12"
  std::string field;  // "SpriteRenderer.sprite", "StageData.pattern.template", "code"
  bool isPath = false;  // a file path ("stages/stage1a.tmj", "../sprites/tiles/top.png")
  std::string self;     // the name of the data asset it was found in, which it does not use
};

struct Found {
  std::vector<Reference> references;
  std::vector<Text> texts;
};

/// A template's or a scene's object tree.
void walkObjectTree(const eng::Value& root, const std::string& file, bool developer, Found& found);
/// One data asset {"kind": .., "name": .., ...}.
void walkDataAsset(const eng::Value& asset, const std::string& file, Found& found);
/// A Tiled map or tileset.
void walkTiled(const eng::Value& root, const std::string& file, Found& found);
/// The string literals of the C++ files under a folder, and the texts they build.
void walkCode(const std::filesystem::path& folder, const std::filesystem::path& base, Found& found);

}  // namespace content

/*
 * Sorts the files under the assets folder into assets by folder and extension, and records the
 * names that can refer to them. The constructor does all the filling, and add is the one way in:
 * it stores the asset and enters its file and name. The name and file maps hold positions in
 * assets_, so that vector must not be reordered or shortened while the index is in use. The
 * lookups only read what the constructor left.
 */
#include "tools/content/Index.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/render/SpriteLibrary.h"

namespace content {

namespace fs = std::filesystem;

// Indexed files and looked-up paths both pass through here, so they compare as equal strings. A
// path outside root keeps its leading ".." and matches no indexed file.
std::string relativeTo(const fs::path& root, const fs::path& file) {
  return fs::relative(file, root).lexically_normal().generic_string();
}

namespace {

// Drops only the last extension: "music/a.b.ogg" gives "music/a.b".
std::string withoutExtension(const std::string& relative) {
  return fs::path(relative).replace_extension().generic_string();
}

// A path without a slash is returned whole, because substr takes npos as "to the end".
std::string firstFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

// The part of a relative path after its first folder: "templates/a/B.json" gives "a/B.json".
std::string belowFirstFolder(const std::string& relative) {
  const std::size_t slash = relative.find('/');
  return slash == std::string::npos ? relative : relative.substr(slash + 1);
}

// A sprite's sidecar JSON describes its frames and belongs to the PNG.
bool isSpriteSidecar(const fs::path& file) {
  // replace_extension changes the path it is called on, hence the copy.
  fs::path png = file;
  return file.extension() == ".json" && fs::exists(png.replace_extension(".png"));
}

}  // namespace

Index::Index(const fs::path& root) : root_(root) {
  std::vector<fs::path> files;
  // With the error code, a root that cannot be opened gives an empty index instead of an
  // exception.
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps asset positions, and with them the report, the
  // same from run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = relativeTo(root, file);
    const std::string folder = firstFolder(relative);
    const std::string ext = file.extension().string();
    const std::string stem = file.stem().string();
    // The packed sheet and its index are the art tool's copy of the other sprites, not assets.
    if (relative == "sprites/packed.png" || relative == "sprites/packed.index.json") continue;
    // The order of the branches matters: a JSON file under sprites/ is skipped only when its PNG
    // exists, otherwise it falls through to the later branches and can end as a plain "file".
    if (folder == "sprites" && ext == ".png") addSprite(file, relative);
    else if (folder == "sprites" && isSpriteSidecar(file)) continue;
    else if ((folder == "sounds" || folder == "music") && (ext == ".wav" || ext == ".ogg")) {
      // A clip answers to two names: "sounds/ui/click.wav" is found as "sounds/ui/click" and as
      // "click".
      const std::size_t clip = add({folder == "sounds" ? "sound" : "music", withoutExtension(relative), relative, {}, {}});
      name(stem, clip);
    } else if (folder == "templates" && ext == ".json") name(stem, add({"template", stem, relative, {}, {}}));
    else if (folder == "scenes" && ext == ".json") name(stem, add({"scene", stem, relative, {}, {}}));
    else if (folder == "data" && ext == ".json") addDataFile(file, relative);
    else if (ext == ".tmj") add({"map", relative, relative, {}, {}});
    else if (ext == ".tsj") add({"tileset", relative, relative, {}, {}});
    else add({"file", relative, relative, {}, {}});
  }
}

std::size_t Index::add(Asset asset) {
  // emplace keeps the first entry, so for a data file with several assets byFile gives the first
  // of them.
  files_.emplace(asset.file, assets_.size());
  assets_.push_back(std::move(asset));
  const std::size_t at = assets_.size() - 1;
  name(assets_[at].name, at);
  return at;
}

// Several assets may share a name; the same asset is listed under it once, even when its stem and
// its name are equal.
void Index::name(const std::string& text, std::size_t asset) {
  std::vector<std::size_t>& list = names_[text];
  if (std::find(list.begin(), list.end(), asset) == list.end()) list.push_back(asset);
}

// A PNG is one sprite named by its path under sprites/, or a sheet whose frames are named
// in the sheet's folder.
void Index::addSprite(const fs::path& file, const std::string& relative) {
  const std::string spriteName = withoutExtension(belowFirstFolder(relative));
  // Remembers "enemies" from "enemies/slime", so that looksLikeAssetName recognises
  // "enemies/ghost" even though no such sprite exists.
  spriteFolders_.insert(firstFolder(spriteName));
  const std::size_t sprite = add({"sprite", spriteName, relative, {}, {}});
  fs::path sidecar = file;
  eng::SheetLayout layout;
  // The first condition also turns sidecar into the .json path that readSheetLayout then reads, so
  // the two cannot be swapped.
  if (!fs::exists(sidecar.replace_extension(".json")) || !eng::readSheetLayout(sidecar, layout)) return;
  const std::size_t slash = spriteName.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : spriteName.substr(0, slash + 1);
  // A frame "walk_0" of the sheet "enemies/slime" becomes "enemies/walk_0" and stands for the
  // whole sheet, so using one frame uses the sheet.
  for (const eng::SheetFrameLayout& frame : layout.frames) name(folder + frame.name, sprite);
}

// A data file holds one asset or an array of them, each {"kind": .., "name": ..}.
void Index::addDataFile(const fs::path& file, const std::string& relative) {
  const std::optional<eng::Value> data = eng::loadJsonFile(file);
  // The pointers refer into data, which has to outlive the loop below.
  std::vector<const eng::Value*> assets;
  if (data && data->isArray())
    for (const eng::Value& item : data->items()) assets.push_back(&item);
  else if (data) assets.push_back(&*data);
  for (const eng::Value* asset : assets) {
    if (!asset->isObject()) continue;
    const std::string name = asset->getString("name", fs::path(relative).stem().string());
    add({"data", name, relative, asset->getString("kind"), {}});
  }
  // A file that did not load, or holds an empty array, is still listed, as a plain file.
  if (assets.empty()) add({"file", relative, relative, {}, {}});
}

std::vector<std::size_t> Index::byName(const std::string& text) const {
  const auto found = names_.find(text);
  return found == names_.end() ? std::vector<std::size_t>{} : found->second;
}

std::size_t Index::byFile(const std::string& file) const {
  const auto found = files_.find(file);
  return found == files_.end() ? npos : found->second;
}

bool Index::looksLikeAssetName(const std::string& text) const {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0) return false;
  const std::string folder = text.substr(0, slash);
  return folder == "sounds" || folder == "music" || spriteFolders_.count(folder) != 0;
}

}  // namespace content

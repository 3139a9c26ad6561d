/*
 * Turns the JSON files of the asset folder into engine templates, scene sources and library
 * entries. Templates and data assets are parsed while loadAssets runs, but a scene only registers
 * a function that reads its file when it is prepared, so a broken scene file shows up then and
 * still counts as a scene here. A file that fails is skipped and loading goes on with the next.
 */
#include "engine/data/AssetLoader.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StartupTimes.h"
#include "engine/data/Json.h"
#include "engine/data/MemberReader.h"
#include "engine/data/ObjectTree.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// File system errors go into ec instead of being thrown: a missing folder gives an empty list, and
// an error while walking ends the walk with the files found so far. The extension must be exactly
// ".json" in lower case. The directory walk has no specified order, hence the sort.
std::vector<fs::path> jsonFilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// path is empty when the file holds a single asset, else it is the item's place in the array.
// Array items come with an empty defaultName, as the file name cannot serve several assets, so
// each must name itself.
bool addDataAsset(AssetLibrary& library, const Value& asset, const std::string& file, const std::string& path,
                  const std::string& defaultName) {
  MemberReader reader(asset, file, path);
  if (!asset.isObject()) {
    reader.error("", log::concat("expected a data asset object, found ", asset.typeName(), "; skipped"));
    return false;
  }
  const std::string kind = reader.string("kind");
  const std::string name = reader.string("name", defaultName);
  if (kind.empty() || name.empty()) {
    // One message per asset: when both are empty, the kind is the one reported.
    reader.error(kind.empty() ? "kind" : "name", "a data asset needs a \"kind\" and a \"name\"; skipped");
    return false;
  }
  return library.add(kind, name, asset, path.empty() ? file : file + ": " + path);
}

// Builds nothing, so a scene whose file is unusable can still be opened.
SceneBuilder emptyScene() {
  return [](Engine&) {};
}

}  // namespace

bool loadTemplateFile(Engine& engine, const ComponentRegistry& registry, const fs::path& file) {
  std::optional<Value> tree = loadJsonFile(file);
  if (!tree) return false;
  const std::string source = file.string();
  MemberReader reader(*tree, source, "");
  if (!tree->isObject()) {
    reader.error("", log::concat("a template must be an object, found ", tree->typeName(), "; skipped"));
    return false;
  }
  std::string name = reader.string("name", file.stem().string());
  if (engine.hasTemplate(name)) {
    log::error(source, ": template \"", name, "\" is already defined; the first is kept");
    return false;
  }
  // This has to come before the next line, which moves the tree into the builder and leaves
  // nothing here to read.
  TemplateReadAhead readAhead = makeTemplateReadAhead(registry, *tree);
  engine.defineTemplate(name, makeTemplateBuilder(registry, name, std::move(*tree), source), std::move(readAhead));
  return true;
}

SceneSource sceneFileSource(const ComponentRegistry& registry, fs::path file) {
  // The returned function owns its copy of the path but holds the registry by reference.
  return [&registry, file = std::move(file)]() -> SceneBuilder {
    // Reports from its destructor, so the early returns are timed as well as the full read.
    StartupPhase timed("scene files read");
    std::optional<Value> scene = loadJsonFile(file);
    if (!scene) return emptyScene();
    const std::string source = file.string();
    MemberReader reader(*scene, source, "");
    if (!scene->isObject()) {
      reader.error("", log::concat("a scene must be an object, found ", scene->typeName(), "; opened empty"));
      return emptyScene();
    }
    const std::string name = reader.string("name", file.stem().string());
    // The scene goes by its file name, so a different "name" inside changes nothing and just earns
    // a warning.
    if (name != file.stem().string())
      reader.warn("name", log::concat("\"", name, "\" differs from the file name; the scene is called \"",
                                      file.stem().string(), "\""));
    return makeSceneBuilder(registry, std::move(*scene), source);
  };
}

std::optional<std::size_t> loadDataAssetFile(AssetLibrary& library, const fs::path& file) {
  std::optional<Value> root = loadJsonFile(file);
  if (!root) return std::nullopt;
  const std::string source = file.string();
  std::size_t added = 0;
  // Anything but an array is taken as one asset. A value of the wrong shape is refused by
  // addDataAsset and gives 0, while nullopt is kept for a file that did not load.
  if (!root->isArray()) return addDataAsset(library, *root, source, "", file.stem().string()) ? 1 : 0;
  // Items stand alone: in an array of three where the second has no name, the first and third are
  // added and the answer is 2.
  for (std::size_t i = 0; i < root->size(); ++i)
    if (addDataAsset(library, (*root)[i], source, itemPath("", i), "")) ++added;
  return added;
}

AssetCounts loadAssets(Engine& engine, const ComponentRegistry& registry, AssetLibrary& library,
                       const fs::path& assetsRoot) {
  AssetCounts counts;
  std::error_code ec;
  if (!fs::is_directory(assetsRoot, ec)) {
    log::warn("no asset folder at ", assetsRoot.string(), "; no templates, scenes or data assets loaded");
    return counts;
  }
  // The conditional picks one of the two counters itself, not a copy, and the increment applies to
  // it.
  for (const fs::path& file : jsonFilesUnder(assetsRoot / "templates"))
    ++(loadTemplateFile(engine, registry, file) ? counts.templates : counts.skippedFiles);
  for (const fs::path& file : jsonFilesUnder(assetsRoot / "scenes")) {
    const std::string name = file.stem().string();
    // Sub-folders are not part of the name: scenes/a/x.json and scenes/b/x.json both claim x, and
    // the one in a wins because it sorts first.
    if (engine.hasScene(name)) {
      log::error(file.string(), ": scene \"", name, "\" is already defined; the first is kept");
      ++counts.skippedFiles;
      continue;
    }
    engine.defineScene(name, sceneFileSource(registry, file));
    ++counts.scenes;
  }
  for (const fs::path& file : jsonFilesUnder(assetsRoot / "data")) {
    // A file that loaded adds its count, which may be 0; nullopt makes it a skipped file.
    std::optional<std::size_t> added = loadDataAssetFile(library, file);
    if (added)
      counts.dataAssets += *added;
    else
      ++counts.skippedFiles;
  }
  log::info("assets from ", assetsRoot.string(), ": ", counts.templates, " templates, ", counts.scenes,
            " scenes, ", counts.dataAssets, " data assets, ", counts.skippedFiles, " files skipped");
  return counts;
}

}  // namespace eng

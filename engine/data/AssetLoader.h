#pragma once
// Loading the asset folder: templates (templates/<Name>.json), scenes (scenes/<name>.json)
// and data assets (data/**/*.json, each file one asset or an array of them).
#include <cstddef>
#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/ComponentRegistry.h"

namespace eng {

struct AssetCounts {
  std::size_t templates = 0;
  std::size_t scenes = 0;
  std::size_t dataAssets = 0;
  std::size_t skippedFiles = 0;  // unreadable, malformed, of the wrong shape, or a repeated name
};

/// Reads a template file once and defines the template (named by its "name" member, else by
/// the file name) from the parsed tree. A name already defined is logged and the first one
/// kept. The registry must outlive the engine's use of the template. Answers false when
/// nothing was defined.
bool loadTemplateFile(Engine& engine, const ComponentRegistry& registry, const std::filesystem::path& file);

/// A scene that reads its file each time it is prepared; the scene is named by the file.
/// Preparing touches no engine state; a file that cannot be read opens an empty scene.
SceneSource sceneFileSource(const ComponentRegistry& registry, std::filesystem::path file);

/// Adds the data assets of one file to the library; answers how many were added, or
/// nullopt when the file could not be read or parsed. A single asset without a "name"
/// is named by the file.
std::optional<std::size_t> loadDataAssetFile(AssetLibrary& library, const std::filesystem::path& file);

/// Loads everything under the assets folder (sub-folders included) and reports the counts in
/// one info line. Files are taken in name order, so the first of two equal names is the same
/// on every machine. The registry must outlive the engine's use of templates and scenes.
AssetCounts loadAssets(Engine& engine, const ComponentRegistry& registry, AssetLibrary& library,
                       const std::filesystem::path& assetsRoot);

}  // namespace eng

#pragma once
// The assets found on disk and the names by which data and code can refer to them.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content/Content.h"

namespace content {

class Index {
 public:
  explicit Index(const std::filesystem::path& root);

  const std::filesystem::path& root() const { return root_; }
  std::vector<Asset>& assets() { return assets_; }
  const std::vector<Asset>& assets() const { return assets_; }
  /// The assets a name stands for (several kinds may share one name); empty when none.
  std::vector<std::size_t> byName(const std::string& name) const;
  /// The asset of a file, relative to the assets folder; npos when none.
  std::size_t byFile(const std::string& file) const;
  /// Whether a name is written as a sprite or clip would be ("enemies/x", "sounds/x").
  bool looksLikeAssetName(const std::string& name) const;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::size_t add(Asset asset);
  void name(const std::string& name, std::size_t asset);
  void addSprite(const std::filesystem::path& file, const std::string& relative);
  void addDataFile(const std::filesystem::path& file, const std::string& relative);

  std::filesystem::path root_;
  std::vector<Asset> assets_;
  std::map<std::string, std::vector<std::size_t>> names_;
  std::map<std::string, std::size_t> files_;
  std::set<std::string> spriteFolders_;
};

/// A path as data writes it, relative to the assets folder, with '/' separators.
std::string relativeTo(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace content

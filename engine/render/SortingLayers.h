#pragma once
// The ordered list of sorting layer names (data: the render settings); later layers draw on top.
// Until the list is set there is only "Default".
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

class SortingLayers {
 public:
  SortingLayers() : names_{"Default"} {}
  void set(std::vector<std::string> names);
  const std::vector<std::string>& names() const { return names_; }
  /// The layer's index; an unknown name logs once and answers the index of "Default".
  int index(std::string_view name);
  /// Changes whenever the list does, so callers can cache indices.
  unsigned version() const { return version_; }

 private:
  std::vector<std::string> names_;
  std::unordered_set<std::string> reported_;
  unsigned version_ = 1;
};

/// A sorting layer name with its index cached against the list's version.
class SortingLayerRef {
 public:
  SortingLayerRef() = default;
  explicit SortingLayerRef(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void set(std::string name) {
    name_ = std::move(name);
    version_ = 0;
  }
  int index(SortingLayers& layers) {
    if (version_ != layers.version()) {
      index_ = layers.index(name_);
      version_ = layers.version();
    }
    return index_;
  }

 private:
  std::string name_ = "Default";
  unsigned version_ = 0;
  int index_ = 0;
};

}  // namespace eng

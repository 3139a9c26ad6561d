#pragma once
// Places rectangles on a square page row by row (shelves), with padding around each one.
#include <optional>
#include <vector>

namespace eng {

struct PackedRect {
  int x = 0, y = 0;  // top-left corner of the content (inside the padding)
};

class ShelfPacker {
 public:
  ShelfPacker(int pageSize, int padding) : size_(pageSize), padding_(padding) {}
  /// Finds room for a w×h rectangle plus padding, or nothing when the page is full.
  std::optional<PackedRect> insert(int w, int h);
  void reset() { shelves_.clear(); }
  /// Makes the page larger; what is placed keeps its place.
  void grow(int pageSize) { size_ = pageSize > size_ ? pageSize : size_; }
  int pageSize() const { return size_; }
  bool fits(int w, int h) const { return w + 2 * padding_ <= size_ && h + 2 * padding_ <= size_; }

 private:
  struct Shelf {
    int y, height, usedWidth;
  };
  int size_;
  int padding_;
  std::vector<Shelf> shelves_;
};

}  // namespace eng

#include "engine/render/AtlasPacker.h"

namespace eng {

std::optional<PackedRect> ShelfPacker::insert(int w, int h) {
  int pw = w + 2 * padding_, ph = h + 2 * padding_;
  if (w <= 0 || h <= 0 || pw > size_ || ph > size_) return std::nullopt;
  // The lowest shelf tall enough that wastes little height, else a new shelf.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= ph && s.height <= ph * 2 && s.usedWidth + pw <= size_)
      if (best == nullptr || s.height < best->height) best = &s;
  if (best == nullptr) {
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + ph > size_) {
      // No new shelf fits: take any shelf with room, even if it wastes height.
      for (Shelf& s : shelves_)
        if (s.height >= ph && s.usedWidth + pw <= size_) best = &s;
      if (best == nullptr) return std::nullopt;
    } else {
      shelves_.push_back({top, ph, 0});
      best = &shelves_.back();
    }
  }
  PackedRect r{best->usedWidth + padding_, best->y + padding_};
  best->usedWidth += pw;
  return r;
}

}  // namespace eng
